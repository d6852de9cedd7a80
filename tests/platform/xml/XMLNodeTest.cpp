/*
 * Checks the nodes of an XML document: finding, adding, renaming and copying children, attribute
 * lookup and defaults, and values packed into attributes as hex digits. Tests start either from a
 * new document or from markup parsed out of a scratch file, act through the node methods, and then
 * often print the DOM to text. That printed text matters because nodes wrap a pugi tree: a change
 * has to appear both in what the nodes report and in the tree that gets saved.
 */
#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "platform/xml/CArchive.h"
#include "platform/xml/ISerializable.h"
#include "platform/xml/XMLDocument.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A document read from text, for the node tests.
std::unique_ptr<XMLDocument> Parse(ScratchFolder& scratch, const std::string& body) {
    // The declaration is put in front because the reader gives no root without one. The file name
    // is fixed, so a second call with the same folder overwrites the first file.
    auto path = scratch.WriteFile("n.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body);
    return std::make_unique<XMLDocument>(FromUtf8(path.string()));
}

std::string Serialized(XMLDocument& document) {
    std::string text;
    struct Writer : pugi::xml_writer {
        std::string& out;
        explicit Writer(std::string& o) : out(o) {}
        // pugi may deliver its output in several pieces, so each is appended.
        void write(const void* data, size_t size) override {
            out.append(static_cast<const char*>(data), size);
        }
    } writer(text);
    // Printing starts at the root element, which leaves the declaration out, and the raw format
    // adds no white space that the expected strings would have to repeat.
    document.GetRoot()->GetDomNode().print(writer, "", pugi::format_raw);
    return text;
}

// A list of ids archived as a count followed by the values.
struct IdList : ISerializable {
    std::vector<std::uint32_t> ids;
    void Serialize(CArchive& archive) override {
        if (archive.IsStoring()) {
            // The count goes first so that reading knows how many values follow.
            archive << static_cast<std::uint32_t>(ids.size());
            for (auto id : ids)
                archive << id;
            return;
        }
        std::uint32_t count = 0;
        archive >> count;
        // Reading replaces the list, so one object can be read into repeatedly.
        ids.clear();
        // The count comes from the data and may be wrong. Checking the archive on every turn ends
        // the loop at the first failed read instead of running up to the promised count.
        for (std::uint32_t i = 0; i < count && !archive.IsFailed(); ++i) {
            std::uint32_t id = 0;
            archive >> id;
            // The value is added before the failure is checked again, so a read that breaks off
            // leaves one extra entry.
            ids.push_back(id);
        }
    }
};

} // namespace

TEST(XMLNodeChildren, FindChildIgnoresAsciiCaseOnlyAndTakesTheFirst) {
    ScratchFolder scratch;
    // The last element's name is a capital A with diaeresis in UTF-8, for the check that only
    // ASCII letters are folded.
    auto document = Parse(scratch, "<r><Settings/><A n=\"1\"/><a n=\"2\"/><\xC3\x84/></r>");
    XMLNode* root = document->GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindChild(L"SETTINGS"), root->GetChild(0));
    // Both A and a match; the first in document order wins.
    EXPECT_EQ(root->FindChild(L"a")->GetAttributeInt(L"n", 0), 1);
    EXPECT_EQ(root->FindChild(L"\u00E4"), nullptr);
    EXPECT_EQ(root->FindChild(L"\u00C4"), root->GetChild(3));
    EXPECT_EQ(root->FindChild(L"Missing"), nullptr);
    EXPECT_EQ(root->GetChildCount(), 4);
    // An index outside 0 to 3 gives null.
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(root->GetChild(4), nullptr);
}

TEST(XMLNodeChildren, AddChildByKind) {
    XMLDocument document;
    XMLNode* root = document.GetRoot();
    XMLNode* element = root->AddChild(L"Recent", 1);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetNodeType(), XML_NODE_ELEMENT);
    EXPECT_EQ(element->GetNodeTypeString(), L"element");
    // Kind 4 makes a CDATA section and kind 6 a comment; neither needs a name.
    XMLNode* cdata = root->AddChild(L"", 4);
    ASSERT_NE(cdata, nullptr);
    EXPECT_EQ(cdata->GetNodeType(), XML_NODE_CDATA);
    XMLNode* comment = root->AddChild(L"", 6);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->GetName(), L"#comment");
    // Kinds 5 and 7 are refused, as are element names that are empty or contain a blank. A refusal
    // returns null and adds nothing, which the child count of 3 confirms below.
    EXPECT_EQ(root->AddChild(L"pi", 5), nullptr);
    EXPECT_EQ(root->AddChild(L"text", 7), nullptr);
    EXPECT_EQ(root->AddChild(L"two words", 1), nullptr);
    EXPECT_EQ(root->AddChild(L"", 1), nullptr);
    EXPECT_EQ(element->AddChild(L"Inner", 1)->GetName(), L"Inner");
    EXPECT_EQ(root->GetChildCount(), 3);
    EXPECT_EQ(Serialized(document), "<Document><Recent><Inner/></Recent><![CDATA[]]><!----></Document>");
    // The name lookup knows kind 5 although no such child can be added.
    EXPECT_EQ(XMLNode::GetNodeTypeName(5), L"ProcessingInstruction");
    EXPECT_EQ(XMLNode::GetNodeTypeName(2), L"None");
}

TEST(XMLNodeChildren, RemoveChildrenTakesTheContentOutOfTheDocument) {
    ScratchFolder scratch;
    auto document = Parse(scratch, "<r a=\"1\"><x><y/></x>text<!--c--></r>");
    XMLNode* root = document->GetRoot();
    // Only the content goes; the element keeps its attributes and can take new children
    // afterwards.
    root->RemoveChildren();
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_EQ(Serialized(*document), "<r a=\"1\"/>");
    root->AddChild(L"z", 1);
    EXPECT_EQ(Serialized(*document), "<r a=\"1\"><z/></r>");
}

TEST(XMLNodeChildren, SetNameRenamesAnElementButNotForCaseAlone) {
    XMLDocument document;
    XMLNode* root = document.GetRoot();
    XMLNode* child = root->AddChild(L"Keep", 1);
    // A name that differs only in case counts as the same name, so the old spelling stays. An
    // invalid name is ignored too.
    root->SetName(L"document");
    EXPECT_EQ(root->GetName(), L"Document");
    root->SetName(L"not valid");
    EXPECT_EQ(root->GetName(), L"Document");
    root->SetName(L"FAMILY");
    EXPECT_EQ(root->GetName(), L"FAMILY");
    // The pointer to the child was taken before the rename and must still be valid after it.
    EXPECT_EQ(child->GetName(), L"Keep");
    EXPECT_EQ(Serialized(document), "<FAMILY><Keep/></FAMILY>");
}

TEST(XMLNodeChildren, CopyFromCopiesAttributesAndChildrenTextOnce) {
    ScratchFolder scratch;
    auto document =
        Parse(scratch, "<r><src A=\"1\" b=\"2\">text<c d=\"3\">inner</c><!--note--></src><dst a=\"0\"/></r>");
    XMLNode* root = document->GetRoot();
    XMLNode* target = root->GetChild(1);
    // The target keeps its own name. Its attribute a matches the source's A without regard to
    // case, so it takes the value 1 under its old spelling, while b is added as new.
    target->CopyFrom(*root->GetChild(0), true);
    EXPECT_EQ(target->GetName(), L"dst");
    // Text, element and comment, with the text present once. The printed form below checks the
    // same for the tree.
    ASSERT_EQ(target->GetChildCount(), 3);
    EXPECT_EQ(target->GetChild(1)->GetChild(0)->GetNodeType(), XML_NODE_TEXT);
    EXPECT_EQ(Serialized(*document), "<r><src A=\"1\" b=\"2\">text<c d=\"3\">inner</c><!--note--></src>"
                                     "<dst a=\"1\" b=\"2\">text<c d=\"3\">inner</c><!--note--></dst></r>");
}

TEST(XMLNodeAttributes, LookupPrefersTheExactSpellingThenTheFirstInOrder) {
    ScratchFolder scratch;
    auto document = Parse(
        scratch, "<r><e Name=\"upper\"/><e NAME=\"first\" Name=\"second\" name=\"exact\"/><e x=\"\"/></r>");
    XMLNode* root = document->GetRoot();
    EXPECT_EQ(root->GetChild(0)->GetAttribute(L"name", L"default"), L"upper");
    // The exact spelling wins although it comes last of the three. With no exact match, as for
    // nAmE, the first in order is taken.
    EXPECT_EQ(root->GetChild(1)->GetAttribute(L"name", L"default"), L"exact");
    EXPECT_EQ(root->GetChild(1)->GetAttribute(L"nAmE", L"default"), L"first");
    // An attribute that is present but empty counts as found, so the default isn't used.
    EXPECT_EQ(root->GetChild(2)->GetAttribute(L"x", L"default"), L"");
    EXPECT_EQ(root->GetChild(2)->GetAttribute(L"y", L"default"), L"default");
}

TEST(XMLNodeAttributes, SetAttributeKeepsTheFoundSpellingOrAddsLast) {
    ScratchFolder scratch;
    auto document = Parse(scratch, "<r Name=\"old\" other=\"o\"/>");
    XMLNode* root = document->GetRoot();
    // The attribute found keeps both its spelling and its place. A name with a blank is ignored,
    // so only one attribute is added.
    root->SetAttribute(L"name", L"new");
    root->SetAttribute(L"added", L"1");
    root->SetAttribute(L"bad name", L"2");
    EXPECT_EQ(Serialized(*document), "<r Name=\"new\" other=\"o\" added=\"1\"/>");
    std::wstring name, value;
    ASSERT_TRUE(root->GetAttributeAt(2, name, value));
    EXPECT_EQ(name, L"added");
    // Positions count from 0, so 3 is past the end. The call fails and leaves the name from the
    // previous call as it was.
    EXPECT_FALSE(root->GetAttributeAt(3, name, value));
    EXPECT_EQ(name, L"added");
}

TEST(XMLNodeAttributes, WriterPatternLeavesDefaultsAbsent) {
    XMLDocument document;
    XMLNode* group = document.GetRoot()->AddChild(L"General", 1);
    group->SetAttributeInt(L"Zoom", 5);
    group->SetAttribute(L"Face", L"Tahoma");
    // Clearing first is what makes the pattern work: a value equal to its default is not written,
    // and without the clearing the old Zoom of 5 would remain and be read back.
    group->RemoveAttributes();
    group->SetAttributeIntIfChanged(L"Zoom", 0, 0);
    group->SetAttributeIfChanged(L"Face", L"Tahoma", L"Tahoma");
    // Values are compared with case, so "tahoma" differs from the default and is stored, whereas
    // the removal below finds the attribute's name in any case.
    group->SetAttributeIfChanged(L"Case", L"tahoma", L"Tahoma");
    EXPECT_EQ(group->GetAttributeCount(), 1);
    EXPECT_EQ(group->GetAttributeInt(L"Zoom", 0), 0);
    EXPECT_EQ(group->GetAttribute(L"Case", L""), L"tahoma");
    group->RemoveAttribute(L"CASE");
    EXPECT_EQ(group->GetAttributeCount(), 0);
}

TEST(XMLNodeAttributes, GetAttributeIntTakesOnlyWholeNumbers) {
    XMLDocument document;
    XMLNode* node = document.GetRoot();
    // Blanks around the number, a sign and leading zeros are accepted. Everything else falls back
    // to the default of 99: empty text, trailing letters, fractions, and numbers outside the range
    // of int, such as 2147483648, one above the largest.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"12", 12},
        {L" -7 ", -7},
        {L"+3", 3},
        {L"007", 7},
        {L"2147483647", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"", 99},
        {L"abc", 99},
        {L"12abc", 99},
        {L"1.5", 99},
        {L"2147483648", 99},
        {L"-", 99},
        {L"99999999999999999999", 99},
    };
    for (const auto& [text, expected] : cases) {
        node->SetAttribute(L"v", text);
        EXPECT_EQ(node->GetAttributeInt(L"v", 99), expected) << ToUtf8(text);
    }
    EXPECT_EQ(node->GetAttributeInt(L"missing", 42), 42);
}

TEST(XMLNodeAttributes, NonElementNodesHaveNoAttributes) {
    ScratchFolder scratch;
    auto document = Parse(scratch, "<r>text</r>");
    XMLNode* text = document->GetRoot()->GetChild(0);
    // Setting an attribute on a text node does nothing, and reading one gives the default.
    text->SetAttribute(L"a", L"1");
    EXPECT_EQ(text->GetAttribute(L"a", L"d"), L"d");
    EXPECT_EQ(text->GetAttributeInt(L"a", 5), 5);
    EXPECT_EQ(text->GetAttributeCount(), 0);
    // This node is made for the document but not placed in its tree. It has a name, but no
    // attributes, and it can't take children.
    XMLNode detached(document.get(), L"Loose", 1);
    EXPECT_EQ(detached.GetName(), L"Loose");
    EXPECT_EQ(detached.GetAttribute(L"a", L"d"), L"d");
    EXPECT_EQ(detached.AddChild(L"x", 1), nullptr);
}

TEST(XMLNodeValues, RectanglesAsThirtyTwoHexDigits) {
    XMLDocument document;
    XMLNode* node = document.GetRoot();
    RECT rect{1, -1, 1920, 1080};
    node->SetAttributeRect(L"Rect", rect);
    // Each side is a 32-bit number with its low byte first: 1 gives 01000000, -1 gives FFFFFFFF,
    // 1920 (0x780) gives 80070000 and 1080 (0x438) gives 38040000.
    EXPECT_EQ(node->GetAttribute(L"Rect", L""), L"01000000FFFFFFFF8007000038040000");
    RECT read;
    ASSERT_TRUE(node->GetAttributeRect(L"Rect", read));
    EXPECT_EQ(read, rect);

    RECT untouched{5, 6, 7, 8};
    // Thirty digits make 15 bytes, one short of the 16 a rectangle needs. A failed read must leave
    // the caller's rectangle unchanged.
    node->SetAttribute(L"Short", std::wstring(30, L'0'));
    EXPECT_FALSE(node->GetAttributeRect(L"Short", untouched));
    EXPECT_FALSE(node->GetAttributeRect(L"Missing", untouched));
    EXPECT_EQ(untouched, (RECT{5, 6, 7, 8}));
}

TEST(XMLNodeValues, ByteBuffers) {
    XMLDocument document;
    XMLNode* node = document.GetRoot();
    node->SetAttribute(L"Odd", L"0A0B0");
    std::vector<unsigned char> bytes{1, 2, 3};
    ASSERT_TRUE(node->GetAttributeBytes(L"Odd", bytes));
    // Five digits hold two full pairs; the single digit at the end is dropped.
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0x0A, 0x0B}));
    // Unlike with rectangles, a missing attribute is no failure here: the result is true and the
    // buffer is emptied.
    ASSERT_TRUE(node->GetAttributeBytes(L"Missing", bytes));
    EXPECT_TRUE(bytes.empty());

    const unsigned char data[] = {0x00, 0xFF, 0x7F, 0xab};
    // A null pointer, a length of zero and an empty name are each refused, and nothing is written.
    EXPECT_FALSE(node->SetAttributeBytes(L"B", nullptr, 4));
    EXPECT_FALSE(node->SetAttributeBytes(L"B", data, 0));
    EXPECT_FALSE(node->SetAttributeBytes(L"", data, 4));
    EXPECT_EQ(node->GetAttribute(L"B", L"none"), L"none");
    ASSERT_TRUE(node->SetAttributeBytes(L"B", data, 4));
    EXPECT_EQ(node->GetAttribute(L"B", L""), L"00FF7FAB");
    ASSERT_TRUE(node->GetAttributeBytes(L"b", bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>(data, data + 4)));
}

TEST(XMLNodeValues, ArchivedObjectsRoundTripAndDamagedOnesFail) {
    XMLDocument document;
    XMLNode* node = document.GetRoot();
    IdList list;
    list.ids = {7, 0x12345678};
    ASSERT_TRUE(node->SetAttributeObject(L"Panes", list));
    // The count 2, then 7 and 0x12345678, each as four bytes with the low byte first.
    EXPECT_EQ(node->GetAttribute(L"Panes", L""), L"020000000700000078563412");
    IdList read;
    ASSERT_TRUE(node->GetAttributeObject(L"Panes", read));
    EXPECT_EQ(read.ids, list.ids);

    // A count that promises more than the bytes hold: the read stops at the end and fails.
    node->SetAttribute(L"Damaged", L"FFFFFFFF07000000");
    EXPECT_FALSE(node->GetAttributeObject(L"Damaged", read));
    // The bytes hold the count and one value, 7. The next read fails but still adds its entry, so
    // the list may reach two and no more.
    EXPECT_LE(read.ids.size(), 2u);
    EXPECT_FALSE(node->GetAttributeObject(L"Missing", read));

    struct Nothing : ISerializable {
        void Serialize(CArchive&) override {}
    } nothing;
    // An object that writes no bytes gives nothing to store, so the call fails and adds no
    // attribute. The two counted below are Panes and Damaged.
    EXPECT_FALSE(node->SetAttributeObject(L"Nothing", nothing));
    EXPECT_EQ(node->GetAttributeCount(), 2);
}
