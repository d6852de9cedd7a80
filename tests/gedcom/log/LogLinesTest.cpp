#include "gedcom/log/GedcomLog.h"
#include "gedcom/log/LogLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GEDCOMParser;

namespace {

// The lines of a tree in file order, each with its count of children.
std::vector<std::pair<GEDCOMLine, std::size_t>> Flatten(const GEDCOMLineNode& root) {
    std::vector<std::pair<GEDCOMLine, std::size_t>> lines;
    std::vector<const GEDCOMLineNode*> pending{&root};
    while (!pending.empty()) {
        const GEDCOMLineNode* node = pending.back();
        pending.pop_back();
        lines.emplace_back(node->Line(), node->Children().size());
        for (auto child = node->Children().rbegin(); child != node->Children().rend(); ++child)
            pending.push_back(child->get());
    }
    return lines;
}

// A record with lines of every shape: nested children, a pointer, texts beyond ASCII, empty
// parts, a level the line reader rejects and a line number beyond 16 bits.
std::unique_ptr<GEDCOMLineNode> SampleTree() {
    auto root = std::make_unique<GEDCOMLineNode>(GEDCOMLine(0, L"@I1@", L"INDI", L"", 1));
    auto* birth = root->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(1, L"", L"BIRT", L"", 2)));
    birth->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(2, L"", L"DATE", L"1 JAN 1900", 3)));
    auto* place = birth->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(2, L"", L"PLAC", L"K\u00f6ln", 4)));
    place->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(3, L"", L"_X", L"\u4e2d\u6587 \U0001F600", 5)));
    root->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(1, L"", L"FAMS", L"@F1@", 70000, true)));
    root->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(-3, L"", L"", L"", 0)));
    return root;
}

} // namespace

TEST(PackedLogLines, GivesBackTheSameLinesAndTree) {
    auto store = std::make_shared<LogLineStore>();
    const auto tree = SampleTree();
    const GEDCOMLineNode leaf(GEDCOMLine(2, L"", L"PAGE", std::wstring(100000, L'p'), 12));
    PackedLogLines packed(store, *tree);
    PackedLogLines packedLeaf(store, leaf);
    EXPECT_FALSE(PackedLogLines());
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed.FirstLine(), tree->Line());
    EXPECT_EQ(packedLeaf.FirstLine(), leaf.Line());
    EXPECT_EQ(Flatten(*packed), Flatten(*tree));
    EXPECT_EQ(Flatten(*packedLeaf), Flatten(leaf));
    // The tree is made once and stays where it is.
    EXPECT_EQ(&*packed, packed.operator->());
    EXPECT_EQ(packed.FirstLine(), tree->Line());
}

TEST(PackedLogLines, ManyEntriesAndADeepTreeInOneStore) {
    auto store = std::make_shared<LogLineStore>();
    // Enough lines to fill several blocks of the store: earlier entries must not move.
    std::vector<PackedLogLines> packed;
    for (int i = 0; i < 20000; ++i)
        packed.emplace_back(store, GEDCOMLineNode(GEDCOMLine(2, L"", L"TIME", std::to_wstring(i), i + 1)));
    for (int i = 0; i < 20000; i += 997)
        EXPECT_EQ(packed[i].FirstLine(), GEDCOMLine(2, L"", L"TIME", std::to_wstring(i), i + 1));
    // A chain far deeper than a recursive walk could take.
    GEDCOMLineNode deep(GEDCOMLine(0, L"", L"NOTE", L"", 1));
    GEDCOMLineNode* last = &deep;
    for (int i = 1; i < 200000; ++i)
        last = last->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(i, L"", L"CONC", L"x", i + 1)));
    PackedLogLines chain(store, deep);
    EXPECT_EQ(Flatten(*chain), Flatten(deep));
}

TEST(GedcomLog, EntriesShareTheirLabelsAndOutliveTheLog) {
    LogMessageList unfilled;
    {
        GedcomLog log(1);
        const auto tree = SampleTree();
        log.AddMessageUnfilledTag(*tree);
        log.AddMessageUnfilledTag(*tree->Children()[1]);
        unfilled = *log.GetUnfilledTags();
        ASSERT_EQ(unfilled.size(), 2u);
        EXPECT_EQ(&unfilled[0]->label.Get(), &unfilled[1]->label.Get());
        EXPECT_EQ(Flatten(*unfilled[0]->lines), Flatten(*tree));
        // Emptied lists and a fresh store: the entries already handed out keep theirs.
        log.Clear();
        log.AddMessageUnfilledTag(*tree->Children()[0]);
    }
    EXPECT_EQ(unfilled[1]->Message(), L"line \"70000\"; level \"1\"; tag \"FAMS\"; value \"@F1@\"; ");
    EXPECT_TRUE(unfilled[1]->lines->Line().IsPointer());
    EXPECT_EQ(unfilled[0]->label, L"Unfilled tag");
}
