#include "gedcom/format/TagLines.h"
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/GEDCOMLineReader.h"
#include "gedcom/format/TagName.h"

#include "platform/core/Utf8.h"

#include "tests/gedcom/format/GedcomTestFiles.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace GEDCOMParser;

namespace {

struct ReadResult {
    GEDCOMRecordList records;
    RecordingLineLog log;
    int total = 0;
};

std::unique_ptr<ReadResult> ReadText(const std::string& content, int codePage = CP_UTF8) {
    ScratchFolder folder;
    auto result = std::make_unique<ReadResult>();
    result->total = ReadGEDCOMLines(folder.WriteFile("t.ged", content).wstring(), codePage, result->records,
                                    &result->log);
    return result;
}

int Depth(const GEDCOMLineNode& root) {
    int depth = 0;
    const GEDCOMLineNode* node = &root;
    while (!node->Children().empty()) {
        node = node->Children().back().get();
        ++depth;
    }
    return depth;
}

// Every line of the two trees, pointer mark included, and their shapes are the same.
bool SameTree(const GEDCOMLineNode& a, const GEDCOMLineNode& b) {
    std::vector<std::pair<const GEDCOMLineNode*, const GEDCOMLineNode*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (!(x->Line() == y->Line()) || x->Children().size() != y->Children().size())
            return false;
        // The number of each tag is that of its text.
        for (const GEDCOMLineNode* node : {x, y})
            if (node->Line().Tag().Key() != PackTag(node->Line().TagUtf8()))
                return false;
        for (std::size_t i = 0; i < x->Children().size(); ++i)
            pending.emplace_back(x->Children()[i].get(), y->Children()[i].get());
    }
    return true;
}

} // namespace

TEST(TagLinesTest, ParsesTheLineGrammar) {
    struct Case {
        const wchar_t* text;
        GEDCOMLine line;
    };
    const Case cases[] = {
        {L"0 @I1@ INDI", GEDCOMLine(0, L"@I1@", L"INDI", L"", 0, false)},
        {L"1 FAMS @F1@", GEDCOMLine(1, L"", L"FAMS", L"@F1@", 0, true)},
        {L"1 NAME John /Doe/", GEDCOMLine(1, L"", L"NAME", L"John /Doe/", 0, false)},
        {L"2 CONC  two", GEDCOMLine(2, L"", L"CONC", L" two", 0, false)},
        {L"0", GEDCOMLine(0, L"", L"", L"0", 0, false)},
        {L"0 @X@", GEDCOMLine(0, L"@X@", L"", L"0 @X@", 0, false)},
        {L"HEAD", GEDCOMLine(0, L"", L"", L"HEAD", 0, false)},
        {L"x NOTE text", GEDCOMLine(0, L"", L"NOTE", L"text", 0, false)},
        {L"-1 NOTE a", GEDCOMLine(-1, L"", L"NOTE", L"a", 0, false)},
        {L"99999999999 NOTE a", GEDCOMLine(INT_MAX, L"", L"NOTE", L"a", 0, false)},
        {L"1\tNOTE x", GEDCOMLine(1, L"", L"x", L"", 0, false)}, // a tab is part of a word
        {L"1  NOTE x", GEDCOMLine(1, L"", L"NOTE", L"x", 0, false)},
        {L"12 NOTE a", GEDCOMLine(12, L"", L"NOTE", L"a", 0, false)},
        {L"+3 NOTE a", GEDCOMLine(3, L"", L"NOTE", L"a", 0, false)},
        {L"7", GEDCOMLine(7, L"", L"", L"7", 0, false)},
        {L"1 NOTE mail@@host.de", GEDCOMLine(1, L"", L"NOTE", L"mail@host.de", 0, false)},
        {L"1 NOTE @@I1@@", GEDCOMLine(1, L"", L"NOTE", L"@I1@", 0, false)},
        {L"1 NOTE @#DJULIAN@ 1700", GEDCOMLine(1, L"", L"NOTE", L"@#DJULIAN@ 1700", 0, false)},
        {L"0 @I1 INDI", GEDCOMLine(0, L"", L"@I1", L"INDI", 0, false)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTagLine(c.text), c.line) << c.text;
}

TEST(TagLinesTest, AllFourLineEndsGiveTheSameTree) {
    const std::string lines[] = {"0 HEAD",       "1 CHAR UTF-8", "",        "0 @I1@ INDI",
                                 "1 NAME A /B/", "2 GIVN A",     "1 SEX M", "0 TRLR"};
    std::wstring expected;
    for (const char* end : {"\n", "\r\n", "\r", "\n\r"}) {
        std::string content;
        for (const std::string& line : lines)
            content += line + end;
        const auto result = ReadText(content);
        const std::wstring tree = DumpTree(result->records);
        if (expected.empty())
            expected = tree;
        EXPECT_EQ(tree, expected) << "line end " << (end[0] == '\r' ? "CR" : "LF") << (end[1] ? "+" : "");
        // Eight lines and their line ends are nine reads.
        EXPECT_EQ(result->total, 10);
        EXPECT_TRUE(result->log.warnings.empty());
    }
    EXPECT_EQ(expected, L"0|1|0||HEAD|\n1|2|1||CHAR|UTF-8\n0|4|0|@I1@|INDI|\n1|5|1||NAME|A /B/\n"
                        L"2|6|2||GIVN|A\n1|7|1||SEX|M\n0|8|0||TRLR|\n");
}

TEST(TagLinesTest, CountsLinesAsTextModeReadsDo) {
    EXPECT_EQ(ReadText("0 HEAD\n0 TRLR\n")->total, 4);
    EXPECT_EQ(ReadText("0 HEAD\n0 TRLR")->total, 3);
    EXPECT_EQ(ReadText("")->total, 2);
    const auto blank = ReadText("0 HEAD\n\n   \n1 CHAR UTF-8  \n");
    EXPECT_EQ(DumpTree(blank->records), L"0|1|0||HEAD|\n1|4|1||CHAR|UTF-8\n");
    // A byte 0x1A ends the input.
    EXPECT_EQ(DumpTree(ReadText("0 HEAD\n1 SOUR X\x1A\n0 TRLR\n")->records),
              L"0|1|0||HEAD|\n1|2|1||SOUR|X\n");
    ScratchFolder folder;
    GEDCOMRecordList records;
    EXPECT_EQ(ReadGEDCOMLines((folder / "missing.ged").wstring(), CP_UTF8, records, nullptr), -1);
    EXPECT_TRUE(records.empty());
}

TEST(TagLinesTest, HangsLinesByLevelAndReportsWhatItChanges) {
    const auto result = ReadText("1 NOTE before\n"
                                 "0 HEAD\n"
                                 "1 SOUR X\n"
                                 "3 DATE jump\n"
                                 "2 VERS 1\n"
                                 "-1 NOTE negative\n"
                                 "xyz\n"
                                 "0 @I1@ INDI\n"
                                 "1 BIRT\n"
                                 "100 CONT deep\n");
    EXPECT_EQ(DumpTree(result->records),
              L"0|2|0||HEAD|\n1|3|1||SOUR|X\n2|4|3||DATE|jump\n2|5|2||VERS|1\n"
              L"0|7|0|||xyz\n0|8|0|@I1@|INDI|\n1|9|1||BIRT|\n2|10|99||CONT|deep\n");
    EXPECT_EQ(result->log.Count(GW_LINE_BEFORE_FIRST_RECORD), 1);
    EXPECT_EQ(result->log.Count(GW_LINE_LEVEL_JUMP), 2);
    EXPECT_EQ(result->log.Count(GW_LINE_NEGATIVE_LEVEL), 1);
    EXPECT_EQ(result->log.Count(GW_LINE_WITHOUT_LEVEL), 1);
    EXPECT_EQ(result->log.Count(GW_LINE_LEVEL_ABOVE_99), 1);
    // The file ends without its trailer: cut off after its last line, reported last.
    EXPECT_EQ(result->log.Count(GW_LINE_FILE_CUT), 1);
    EXPECT_EQ(result->log.warnings.size(), 7u);
    EXPECT_EQ(result->log.warnings.front().second.GetLineNumber(), 1);
    EXPECT_EQ(result->log.warnings.back().second.GetLineNumber(), 10);
    EXPECT_EQ(result->log.warnings.back().second.ValueUtf8(), "deep");
}

TEST(TagLinesTest, ValueThatACONCContinuesKeepsItsTrailingBlanks) {
    // Kept on the line that the CONC continues, also across a record's end; never on a pointer,
    // an empty value, or a line that the CONC does not continue.
    const auto result = ReadText("0 HEAD\n1 NOTE a b \n2 CONC c\n1 NOTE @N1@ \n2 CONC d\n1 NOTE \n2 CONC e\n"
                                 "1 NOTE f \n3 CONC g\n1 NOTE x@@y \t\n2 CONC h\n0 CONC i \n0 CONC j\n");
    EXPECT_EQ(DumpTree(result->records, false),
              L"0||0||HEAD|\n1||1||NOTE|a b \n2||2||CONC|c\n1||1||NOTE|@N1@\n2||2||CONC|d\n1||1||NOTE|\n"
              L"2||2||CONC|e\n1||1||NOTE|f\n2||3||CONC|g\n1||1||NOTE|x@y \t\n2||2||CONC|h\n0||0||CONC|i \n"
              L"0||0||CONC|j\n");
}

TEST(TagLinesTest, ACharacterCutBeforeAContinuationIsJoinedFromItsBytes) {
    // Only where the continuation goes on with the line and begins with the bytes that are missing;
    // every other line keeps its bytes, read as Windows-1252 and named.
    const auto result = ReadText("0 HEAD\r\n1 NOTE Stra\xC3\r\n2 CONC \x9F" "e\r\n1 NOTE a\xE2\x82\r\n2 CONT \xAC b\r\n"
                                 "1 NOTE x\xC3\r\n2 CONC y\r\n1 NOTE z\xC3\r\n3 CONC \xBC\r\n");
    EXPECT_EQ(DumpTree(result->records, false),
              L"0||0||HEAD|\n1||1||NOTE|Stra\u00DF\n2||2||CONC|e\n1||1||NOTE|a\u20AC\n2||2||CONT| b\n"
              L"1||1||NOTE|x\u00C3\n2||2||CONC|y\n1||1||NOTE|z\u00C3\n2||3||CONC|\uFFFD\n");
    std::vector<int> named;
    for (const auto& [code, line] : result->log.warnings)
        if (code == GW_LINE_BYTES_NOT_UTF8)
            named.push_back(line.GetLineNumber());
    EXPECT_EQ(named, (std::vector<int>{6, 8, 9}));
}

TEST(TagLinesTest, RisingLevelsStopAt99) {
    std::string content = "0 HEAD\n";
    for (int level = 1; level <= 100000; ++level)
        content += std::to_string(level) + " _X\n";
    const auto result = ReadText(content);
    ASSERT_EQ(result->records.size(), 1u);
    // Every line deeper than 99 is read as level 99: a sibling of the first level-99 line.
    EXPECT_EQ(Depth(*result->records.front()), 99);
    const GEDCOMLineNode* node = result->records.front().get();
    for (int depth = 0; depth < 98; ++depth)
        node = node->Children().back().get();
    EXPECT_EQ(node->Children().size(), 100000u - 98);
    EXPECT_EQ(result->log.Count(GW_LINE_LEVEL_ABOVE_99), 100000 - 99);
    EXPECT_EQ(result->log.Count(GW_LINE_FILE_CUT), 1) << "no trailer";
    EXPECT_EQ(result->log.warnings.size(), 100000u - 99 + 1);
}

TEST(TagLinesTest, CutsLongLinesAndReadsOn) {
    std::string content = "0 HEAD\n1 NOTE ";
    content.append(1 << 20, 'x');
    content += "\n1 CHAR UTF-8\n";
    const auto result = ReadText(content);
    ASSERT_EQ(result->records.size(), 1u);
    const auto& children = result->records.front()->Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->Line().GetValue().size(), GEDCOMLineReader::kMaxLineBytes - 7);
    EXPECT_EQ(children[1]->Line().GetTag(), L"CHAR");
    EXPECT_EQ(children[1]->Line().GetLineNumber(), 3);
    EXPECT_EQ(result->log.Count(GW_LINE_TOO_LONG), 1);

    // A cut through a character drops the half character, not the line.
    std::string wide = "0 HEAD\n1 NOTE ";
    for (int i = 0; i < 40000; ++i)
        wide += "\xC3\xA4";
    const auto cut = ReadText(wide + "\n");
    const std::wstring value = cut->records.front()->Children().front()->Line().GetValue();
    EXPECT_EQ(value.find(L'\uFFFD'), std::wstring::npos);
    EXPECT_EQ(value.find_first_not_of(L'\u00E4'), std::wstring::npos);
}

TEST(TagLinesTest, LinesAcrossTheReadBlocksEnd) {
    // The reader takes a file of more than one MiB in blocks of one MiB. The end of the first
    // block falls inside a line, right after it, and inside a two-byte line end.
    constexpr std::size_t kBlock = 1u << 20;
    const std::string marker = "1 NOTE marker";
    for (const std::string end : {"\n", "\r\n", "\r", "\n\r"}) {
        for (const std::ptrdiff_t overhang : {-6, -1, 0, 1, 2}) {
            // The marker's text ends overhang bytes after the block's end.
            std::string content = "0 HEAD" + end;
            int fillers = 0;
            const std::size_t markerStart = kBlock + overhang - marker.size();
            while (content.size() + 40 < markerStart) {
                content += "1 NOTE abcdefghijklmnop" + end;
                ++fillers;
            }
            const std::size_t rest = markerStart - content.size() - end.size() - 7;
            content += "1 NOTE " + std::string(rest, 'x') + end;
            ASSERT_EQ(content.size(), markerStart);
            content += marker + end + "1 NOTE after" + end + "0 TRLR" + end;
            const auto result = ReadText(content);
            const std::string where = "line end " + std::to_string(end.size()) + "/" +
                                      std::to_string(static_cast<int>(end[0])) + ", overhang " +
                                      std::to_string(overhang);
            ASSERT_EQ(result->records.size(), 2u) << where;
            const auto& children = result->records[0]->Children();
            ASSERT_EQ(children.size(), static_cast<std::size_t>(fillers) + 3) << where;
            const GEDCOMLine& line = children[children.size() - 2]->Line();
            EXPECT_EQ(line.GetValue(), L"marker") << where;
            EXPECT_EQ(line.GetLineNumber(), fillers + 3) << where;
            EXPECT_EQ(children.back()->Line().GetValue(), L"after") << where;
            EXPECT_EQ(result->records[1]->Line().GetLineNumber(), fillers + 5) << where;
            EXPECT_EQ(result->total, fillers + 7) << where;
            EXPECT_TRUE(result->log.warnings.empty()) << where;
        }
    }
}

TEST(TagLinesTest, LinesToDecodeAmongPlainOnesAnywhereInTheFile) {
    // Lines that cannot be taken as they are (a malformed sequence, a NUL byte, text of another
    // code page) among thousands of plain and UTF-8 lines: near the start, past the first tens
    // of KiB, right before and after the end of the first MiB block, and at the very end.
    struct Case {
        int codePage;
        std::string bytes;
        std::wstring value;
        int warning; // the report on each such line; 0 for none
    };
    const Case cases[] = {
        // A stray byte of UTF-8 text is the Windows-1252 letter it most likely is, where it is one.
        {CP_UTF8, "caf\xE9", L"caf\u00E9", GW_LINE_BYTES_NOT_UTF8},
        {CP_UTF8, "\x80uro", L"\uFFFDuro", GW_LINE_BYTES_NOT_UTF8},
        // NUL bytes are dropped and the rest of the line read.
        {CP_UTF8, std::string("ab\0cd", 5), L"abcd", GW_LINE_NUL_BYTES},
        {CP_UTF8, "M\xC3\xBCller", L"M\u00FCller", 0},
        {CP_WINDOWS_1252, "caf\xE9", L"caf\u00E9", 0},
        {CP_WINDOWS_1252, "M\xC3\xBCller", L"M\u00C3\u00BCller", 0},
        {CP_WINDOWS_1252, std::string("x\0y", 3), L"xy", GW_LINE_NUL_BYTES},
    };
    const std::string plain = "1 NOTE plain \xC3\xA4 text\n";
    for (const Case& c : cases) {
        std::string content = "0 HEAD\n";
        std::vector<std::size_t> special;
        for (int i = 0; content.size() < (1u << 20) + 200000; ++i) {
            const bool mark = i == 3 || i == 3000 || i == 3001 || i == 40000 ||
                              (content.size() < (1u << 20) && content.size() + 2 * plain.size() >= (1u << 20));
            if (mark) {
                special.push_back(static_cast<std::size_t>(i));
                content += "1 NOTE " + c.bytes + "\n";
            } else {
                content += plain;
            }
        }
        content += "1 NOTE " + c.bytes;
        const auto result = ReadText(content, c.codePage);
        ASSERT_EQ(result->records.size(), 1u);
        const auto& children = result->records.front()->Children();
        const std::wstring plainValue =
            c.codePage == CP_UTF8 ? L"plain \u00E4 text" : L"plain \u00C3\u00A4 text";
        std::size_t next = 0;
        for (std::size_t i = 0; i + 1 < children.size(); ++i) {
            const bool mark = next < special.size() && special[next] == i;
            next += mark ? 1 : 0;
            ASSERT_EQ(children[i]->Line().GetValue(), mark ? c.value : plainValue)
                << "code page " << c.codePage << ", line " << i + 2;
        }
        EXPECT_EQ(next, special.size());
        EXPECT_EQ(children.back()->Line().GetValue(), c.value);
        // Every such line is named once, the last one too; besides, the file is cut (no TRLR).
        EXPECT_EQ(result->log.Count(GW_LINE_FILE_CUT), 1);
        EXPECT_EQ(result->log.warnings.size(), (c.warning ? special.size() + 1 : 0u) + 1) << c.codePage;
        if (c.warning) {
            EXPECT_EQ(result->log.Count(static_cast<EGedcomLineWarning>(c.warning)),
                      static_cast<int>(special.size()) + 1);
        }
    }
}

TEST(TagLinesTest, CarriageReturnOnlyFile) {
    std::string content;
    for (int i = 0; i < 500; ++i)
        content += "0 @I" + std::to_string(i) + "@ INDI\r1 NAME N" + std::to_string(i) + "\r";
    const auto result = ReadText(content);
    ASSERT_EQ(result->records.size(), 500u);
    EXPECT_EQ(result->records[499]->Children().front()->Line().GetValue(), L"N499");
    EXPECT_EQ(result->records[499]->Children().front()->Line().GetLineNumber(), 1000);
}

TEST(TagLinesTest, DeepTreesAreFreedAndCopiedWithoutRecursion) {
    auto root = std::make_unique<GEDCOMLineNode>(GEDCOMLine(0, L"@I1@", L"INDI", L"", 1));
    GEDCOMLineNode* node = root.get();
    for (int i = 1; i <= 300000; ++i)
        node = node->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(i, L"", L"_X", L"v", i + 1)));
    node->AddChild(std::make_unique<GEDCOMLineNode>(GEDCOMLine(1, L"", L"_LEAF", L"")));
    const std::unique_ptr<GEDCOMLineNode> copy = root->Clone();
    EXPECT_EQ(Depth(*copy), 300001);
    EXPECT_EQ(copy->Line().GetXRef(), L"@I1@");
    FreeLineNode(*root);
    EXPECT_TRUE(root->Children().empty());
    EXPECT_EQ(root->Line(), GEDCOMLine());
    // The copy goes with its destructor.
}

TEST(TagLinesTest, SameTextInEveryUnicodeFormGivesTheSameTree) {
    GEDCOMRecordList utf8;
    GEDCOMRecordList le;
    GEDCOMRecordList be;
    // The byte-order mark or the zero bytes decide, whatever code page the run chose.
    ASSERT_GT(ReadGEDCOMLines(GedcomTestFile("555SAMPLE.GED").wstring(), CP_WINDOWS_1252, utf8, nullptr), 0);
    ASSERT_GT(ReadGEDCOMLines(GedcomTestFile("utf16le.ged").wstring(), CP_ANSEL, le, nullptr), 0);
    ASSERT_GT(ReadGEDCOMLines(GedcomTestFile("utf16be.ged").wstring(), CP_UTF8, be, nullptr), 0);
    const std::wstring tree = DumpTree(utf8);
    EXPECT_EQ(tree.rfind(L"0|1|0||HEAD|", 0), 0u);
    // The UTF-16 files name their set UNICODE where the UTF-8 one says UTF-8.
    std::wstring expected = tree;
    expected.replace(expected.find(L"|CHAR|UTF-8"), 11, L"|CHAR|UNICODE");
    EXPECT_EQ(DumpTree(le), expected);
    EXPECT_EQ(DumpTree(be), expected);

    // Without a byte-order mark the zero bytes tell UTF-16 apart.
    ScratchFolder folder;
    const std::string bytes = ReadFileBytes(GedcomTestFile("utf16le.ged"));
    GEDCOMRecordList noBom;
    ReadGEDCOMLines(folder.WriteFile("nobom.ged", bytes.substr(2)).wstring(), CP_ANSEL, noBom, nullptr);
    EXPECT_EQ(DumpTree(noBom), expected);
}

TEST(TagLinesTest, Utf16SurrogatePairAcrossTheReadBlocks) {
    // The reader takes the file in blocks of one MiB: the emoji's two code units straddle the
    // first block's end.
    std::u16string units = u"0 HEAD\r\n";
    const std::size_t blockUnits = (1u << 20) / 2 - 1; // after the byte-order mark
    while (units.size() + 20 < blockUnits)
        units += u"1 NOTE abcdefgh\r\n";
    units += u"1 NOTE ";
    units.append(blockUnits - 1 - units.size(), u'y');
    units += u"\U0001F600z\r\n0 TRLR\r\n";
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    const auto result = ReadText(bytes, CP_ANSEL);
    ASSERT_EQ(result->records.size(), 2u);
    const std::wstring value = result->records[0]->Children().back()->Line().GetValue();
    EXPECT_EQ(value.substr(value.size() - 2), L"\U0001F600z");
    EXPECT_EQ(value.find(L'\uFFFD'), std::wstring::npos);
}

TEST(TagLinesTest, CorpusFilesReadAndAgreeAcrossLineEnds) {
    for (const auto& path : GedcomCorpusFiles()) {
        const auto info = ReadGEDCOMCharSet(path.wstring());
        GEDCOMRecordList records;
        RecordingLineLog log;
        const int codePage = info.codePage > 0 ? info.codePage : CP_WINDOWS_1252;
        EXPECT_GT(ReadGEDCOMLines(path.wstring(), codePage, records, &log), 0) << path;
        EXPECT_FALSE(records.empty()) << path;
    }
    GEDCOMRecordList cr;
    GEDCOMRecordList lf;
    ReadGEDCOMLines(GedcomTestFile("TGC551.ged").wstring(), CP_ANSEL, cr, nullptr);
    ReadGEDCOMLines(GedcomTestFile("TGC551LF.ged").wstring(), CP_ANSEL, lf, nullptr);
    EXPECT_GT(cr.size(), 10u);
    EXPECT_EQ(DumpTree(cr), DumpTree(lf));

    GEDCOMRecordList deep;
    RecordingLineLog log;
    ReadGEDCOMLines(GedcomTestFile("level-over-99.ged").wstring(), CP_UTF8, deep, &log);
    EXPECT_EQ(log.Count(GW_LINE_LEVEL_ABOVE_99), 2);
}

// The walk that refills the nodes of the record before gives every record exactly as the walk
// that makes new trees: a shallow record after a deep one keeps no line of it, a short value
// after a long one keeps none of its text. Checked on a file of such records and on the corpus.
TEST(TagLinesTest, RecordsBuiltInPlaceMatchNewTrees) {
    ScratchFolder folder;
    const std::string longValue(300, 'x');
    const std::string shapes = "0 HEAD\n1 SOUR A\n2 VERS 1\n3 X @@y\n"
                               "0 @I1@ INDI\n1 NAME " +
                               longValue + "\n2 GIVN " + longValue +
                               "\n3 A\n4 B\n5 C\n"
                               "1 BIRT\n2 DATE 1900\n"
                               "0 @N1@ NOTE short\n"
                               "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
                               "0 @I2@ INDI\n1 NAME B\n"
                               "0 @I3@ INDI\n1 BIRT\n2 DATE 1\n2 PLAC P\n3 MAP\n4 LATI N1\n1 NAME C\n2 GIVN C\n"
                               "0 @I4@ INDI\n1 NAME D\n2 GIVN D\n2 SURN D\n3 X\n1 SEX F\n"
                               "0 TRLR\n";
    std::vector<std::filesystem::path> files{folder.WriteFile("shapes.ged", shapes)};
    for (const auto& path : GedcomCorpusFiles())
        files.push_back(path);
    for (const auto& file : files) {
        const int codePage = CP_UTF8;
        GEDCOMLineStore owned;
        GEDCOMLineStore inPlace;
        ASSERT_EQ(owned.Read(file.wstring(), codePage, nullptr),
                  inPlace.Read(file.wstring(), codePage, nullptr));
        std::size_t records = 0;
        for (;;) {
            std::unique_ptr<GEDCOMLineNode> expected = owned.NextRecord();
            const GEDCOMLineNode* built = inPlace.NextRecordInPlace();
            ASSERT_EQ(expected == nullptr, built == nullptr) << file << " record " << records;
            if (!expected)
                break;
            ASSERT_TRUE(SameTree(*built, *expected)) << file << " record " << records;
            ++records;
        }
        EXPECT_GT(records, 0u) << file;
        EXPECT_EQ(inPlace.NextRecordInPlace(), nullptr);
    }
}

// A copy of a line of a record built in place, a line assigned from it and a clone of the record
// keep their texts after the store is cleared, and a setter on such a line keeps the line's other
// texts.
TEST(TagLinesTest, CopiesOfLinesBuiltInPlaceOutliveTheStore) {
    ScratchFolder folder;
    const std::filesystem::path file =
        folder.WriteFile("lend.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Berg/\n2 NOTE a@@b\n0 TRLR\n");
    GEDCOMLineStore store;
    ASSERT_GT(store.Read(file.wstring(), CP_UTF8, nullptr), 0);
    ASSERT_NE(store.NextRecordInPlace(), nullptr);
    const GEDCOMLineNode* record = store.NextRecordInPlace();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->Children().size(), 1u);

    GEDCOMLine copied = record->Children()[0]->Line();
    GEDCOMLine assigned = GEDCOMLine::FromUtf8(3, "", "OLD", "a much longer value than the name");
    assigned = record->Children()[0]->Line();
    std::unique_ptr<GEDCOMLineNode> clone = record->Clone();
    GEDCOMLine& changed = const_cast<GEDCOMLineNode*>(record)->Children()[0]->Line();
    changed.SetValue(L"Carl /Dahl/");
    EXPECT_EQ(changed.ValueUtf8(), "Carl /Dahl/");
    EXPECT_EQ(changed.TagUtf8(), "NAME");
    changed.SetTag(L"");
    EXPECT_EQ(changed.TagUtf8(), "");
    EXPECT_EQ(changed.ValueUtf8(), "Carl /Dahl/");

    GEDCOMLineStore again;
    ASSERT_GT(again.Read(file.wstring(), CP_UTF8, nullptr), 0);
    again.NextRecord();
    std::unique_ptr<GEDCOMLineNode> expected = again.NextRecord();
    store.Clear();

    EXPECT_EQ(copied, expected->Children()[0]->Line());
    EXPECT_EQ(assigned, expected->Children()[0]->Line());
    EXPECT_TRUE(SameTree(*clone, *expected));
    EXPECT_EQ(clone->Children()[0]->Children()[0]->Line().ValueUtf8(), "a@b");
}

// The store keeps the blank between tag and value and takes most lines in one piece: every
// shape of line comes out of it as the grammar parses it, the last line of the file included,
// whose tag ends too near the end of the texts to be read eight bytes at a time.
TEST(TagLinesTest, StoredLinesAreParsedAsTheGrammarSays) {
    const std::vector<std::string> lines = {
        "0 @I1@ INDI",         "1 NOTE  two blanks before", "1 NOTE a@@b",    "1 NOTE @@I1@@",
        "1 FAMS @F1@",         "1    NAME   x  y",          "1 EIGHTCHR v",   "1 _NINECHARS value",
        "1 _CHANDATE",         "0 @X@",                     "1",              "0 @N1@ NOTE first text",
        "1 CONC more",         "0 @A1@ _ATTR @@",           "0 TRLR",         "1 SEX"};
    std::string content;
    for (const std::string& line : lines)
        content += line + "\n";
    ScratchFolder folder;
    const std::filesystem::path file = folder.WriteFile("shapes.ged", content);
    for (const bool inPlace : {false, true}) {
        GEDCOMLineStore store;
        ASSERT_GT(store.Read(file.wstring(), CP_UTF8, nullptr), 0);
        std::vector<GEDCOMLine> read;
        std::unique_ptr<GEDCOMLineNode> owned;
        while (const GEDCOMLineNode* record = inPlace ? store.NextRecordInPlace() : (owned = store.NextRecord()).get()) {
            std::vector<const GEDCOMLineNode*> pending{record};
            while (!pending.empty()) {
                const GEDCOMLineNode* node = pending.back();
                pending.pop_back();
                read.push_back(node->Line());
                EXPECT_EQ(node->Line().Tag().Key(), PackTag(node->Line().TagUtf8())) << node->Line().GetLineNumber();
                for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it)
                    pending.push_back(it->get());
            }
        }
        ASSERT_EQ(read.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            GEDCOMLine expected = ParseTagLineUtf8(lines[i]);
            expected.SetLineNumber(static_cast<int>(i) + 1);
            EXPECT_EQ(read[i], expected) << lines[i] << (inPlace ? " in place" : "");
        }
    }
}

// A tag matches a known tag by its number when it is eight bytes or shorter, by its text when
// it is longer; a longer tag never matches a shorter one that it begins with.
TEST(TagLinesTest, TagsMatchKnownTagsByNumberAndText) {
    struct Case {
        std::string_view tag;
        bool isDate, isEmpty, isEightBytes, isLong;
    };
    const Case cases[] = {
        {"DATE", true, false, false, false},          {"DAT", false, false, false, false},
        {"DATEX", false, false, false, false},        {"date", false, false, false, false},
        {"", false, true, false, false},              {"_ABCDEFG", false, false, true, false},
        {"_ABCDEFGH", false, false, false, false},    {"_CHANDATE", false, false, false, true},
        {"_CHANDATF", false, false, false, false},    {"_CHANDATE_", false, false, false, false},
    };
    for (const Case& c : cases) {
        const TagName tag(c.tag);
        EXPECT_EQ(tag == "DATE", c.isDate) << c.tag;
        EXPECT_EQ(tag == "", c.isEmpty) << c.tag;
        EXPECT_EQ(tag == "_ABCDEFG", c.isEightBytes) << c.tag;
        EXPECT_EQ(tag == "_CHANDATE", c.isLong) << c.tag;
        EXPECT_EQ(tag.Text(), c.tag);
        EXPECT_TRUE(tag == TagName(std::string(c.tag)));
    }
    EXPECT_EQ(PackTag("_CHANDATE"), kLongTagKey);
    EXPECT_FALSE(TagName("_CHANDATE") == TagName("_CHANDATF"));
}

namespace {

std::string_view TrimmedLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\v\f");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\v\f") + 1 - first);
}

// A plain reference for the store on UTF-8 text that holds no line the reader changes or
// drops: the pieces between line ends (CR, LF, CR LF, LF CR), each non-empty one parsed by the
// grammar and numbered. reads gets the number of pieces, the empty one after a last line end
// included.
std::vector<GEDCOMLine> ParsedLines(std::string_view text, int& reads) {
    std::vector<GEDCOMLine> lines;
    reads = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        ++reads;
        if (const std::string_view line = TrimmedLine(text.substr(pos, end - pos)); !line.empty()) {
            lines.push_back(ParseTagLineUtf8(line));
            lines.back().SetLineNumber(reads);
        }
        if (end == text.size())
            return lines;
        pos = end + 1;
        if (pos < text.size() && text[pos] == (text[end] == '\r' ? '\n' : '\r'))
            ++pos;
    }
}

// UTF-8 text as UTF-16 with a byte-order mark.
std::string Utf16Bytes(std::string_view utf8, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    auto put = [&](unsigned unit) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    for (const wchar_t c : FromUtf8(utf8)) {
        const auto code = static_cast<unsigned>(c);
        if (code < 0x10000) {
            put(code);
        } else {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// Reads the file with the store, each record's tree in turn either new or built in place, and
// checks the lines, their order and the records' xrefs against the reference lines.
void ExpectStoreGives(const std::filesystem::path& file, int codePage, const std::vector<GEDCOMLine>& expected,
                      int total, const std::string& where) {
    for (const bool inPlace : {false, true}) {
        GEDCOMLineStore store;
        ASSERT_EQ(store.Read(file.wstring(), codePage, nullptr), total) << where;
        std::vector<std::string> xrefs;
        store.ForEachRecordXRef([&xrefs](std::string_view xref) { xrefs.emplace_back(xref); });
        EXPECT_EQ(store.RecordXRefCount(), xrefs.size()) << where;
        std::vector<std::string> recordXRefs;
        std::size_t next = 0;
        std::unique_ptr<GEDCOMLineNode> owned;
        while (const GEDCOMLineNode* record = inPlace ? store.NextRecordInPlace() : (owned = store.NextRecord()).get()) {
            if (!record->Line().XRefUtf8().empty())
                recordXRefs.emplace_back(record->Line().XRefUtf8());
            std::vector<std::pair<const GEDCOMLineNode*, int>> pending{{record, 0}};
            while (!pending.empty()) {
                const auto [node, depth] = pending.back();
                pending.pop_back();
                ASSERT_LT(next, expected.size()) << where;
                ASSERT_EQ(node->Line(), expected[next]) << where << ", line " << expected[next].GetLineNumber();
                ASSERT_EQ(node->Line().GetLevel(), depth) << where;
                ++next;
                for (auto it = node->Children().rbegin(); it != node->Children().rend(); ++it)
                    pending.emplace_back(it->get(), depth + 1);
            }
        }
        EXPECT_EQ(next, expected.size()) << where;
        EXPECT_EQ(xrefs, recordXRefs) << where;
    }
}

} // namespace

// Records that run across the ends of the read blocks come out whole, whatever the line ends,
// the characters cut by a block's end, the encoding and the end of the file.
TEST(TagLinesTest, RecordsAcrossTheReadBlocksComeOutWhole) {
    const char* const ends[] = {"\n", "\r", "\r\n", "\n\r"};
    const char* const pieces[] = {"abc", " ", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "@@", "xyz 123"};
    const char* const tags[] = {"NOTE", "NAME", "DATE", "_LONGERTAG", "PLAC"};
    ScratchFolder folder;
    std::uint32_t random = 12345;
    auto next = [&random](std::uint32_t below) {
        random = random * 1103515245u + 12345u;
        return (random >> 8) % below;
    };
    for (int file = 0; file < 3; ++file) {
        // Mixed line ends, lines from empty to a few hundred bytes, over more than two blocks.
        std::string text = "0 HEAD";
        int records = 0;
        while (text.size() < (9u << 18)) {
            const std::string end = ends[file == 0 ? next(4) : file];
            if (next(20) == 0)
                text += end + std::string(next(3), ' ');
            text += end + "0 @R" + std::to_string(++records) + "@ INDI";
            int level = 0;
            for (std::uint32_t lines = next(12); lines > 0; --lines) {
                level = 1 + static_cast<int>(next(static_cast<std::uint32_t>(level) + 1));
                text += end + std::to_string(level) + " " + tags[next(5)];
                if (next(4) != 0)
                    text += " ";
                for (std::uint32_t count = next(40); count > 0; --count)
                    text += pieces[next(7)];
            }
        }
        text += std::string(ends[file]) + "0 TRLR";
        // With and without a last line end.
        for (const bool lastEnd : {true, false}) {
            const std::string content = lastEnd ? text + ends[file] : text;
            int reads = 0;
            const std::vector<GEDCOMLine> expected = ParsedLines(content, reads);
            ASSERT_GT(expected.size(), 20000u);
            const std::string where = "file " + std::to_string(file) + (lastEnd ? "" : " without last line end");
            ExpectStoreGives(folder.WriteFile("utf8.ged", content), CP_UTF8, expected, reads + 1, where);
            if (file != 0)
                continue;
            ExpectStoreGives(folder.WriteFile("le.ged", Utf16Bytes(content, true)), CP_ANSEL, expected, reads + 1,
                             where + " UTF-16 LE");
            ExpectStoreGives(folder.WriteFile("be.ged", Utf16Bytes(content, false)), CP_UTF8, expected, reads + 1,
                             where + " UTF-16 BE");
        }
    }
}

// A record's line that the end of the first block cuts anywhere, its line end included, or that
// ends the file without a line end.
TEST(TagLinesTest, RecordLineAtTheEndOfTheFirstBlock) {
    constexpr std::size_t kBlock = 1u << 20;
    const std::string record = "0 @E\xC3\xA4@ NOTE \xE2\x82\xAC";
    ScratchFolder folder;
    for (const std::string end : {"\n", "\r", "\r\n", "\n\r"}) {
        // At the line's start, in the xref's two-byte and the value's three-byte character, right
        // before the line end, inside it and after it.
        const std::size_t size = record.size();
        for (const std::size_t overhang : {std::size_t{0}, std::size_t{1}, std::size_t{5}, size - 2, size, size + 1,
                                           size + end.size()}) {
            std::string content = "0 HEAD" + end;
            while (content.size() + 3000 < kBlock)
                content += "1 NOTE " + std::string(2000, 'a') + end;
            // The record's line starts overhang bytes before the block's end.
            content += "1 NOTE " + std::string(kBlock - overhang - content.size() - 7 - end.size(), 'x') + end;
            content += record + end + "1 CONT after" + end + "0 @L@ NOTE last";
            int reads = 0;
            const std::vector<GEDCOMLine> expected = ParsedLines(content, reads);
            ExpectStoreGives(folder.WriteFile("edge.ged", content), CP_UTF8, expected, reads + 1,
                             "line end " + std::to_string(end.size()) + "/" + std::to_string(end[0]) + ", overhang " +
                                 std::to_string(overhang));
        }
    }
}

// The reports on lines and the records' xrefs are all known once the file is read, before the
// first record is asked for, in every shape of a record's line and in other code pages.
TEST(TagLinesTest, ReportsAndXRefsComeBeforeTheRecords) {
    std::string content = "1 NOTE before the first record\n"
                          "0 @A@ INDI\n"
                          "3 NOTE jump\n"
                          "+0 @B@ NOTE\n"
                          "00 @C@ FAM\n"
                          "   0   @D@ SOUR\n"
                          "0 @E@\n"
                          "x @F@ NOTE without a level\n"
                          "-0 @G@ INDI\n"
                          "1 @H@ INDI\n"
                          "-1 @I@ INDI\n"
                          "0 @\xE9@ NOTE\n"
                          "0 HEAD\n"
                          "100 NOTE deep\n"
                          "0 @K@ NOTE ";
    content.append(70000, 'k');
    content += "\n0 @L@ INDI";
    ScratchFolder folder;
    const std::filesystem::path file = folder.WriteFile("shapes.ged", content);
    GEDCOMLineStore store;
    RecordingLineLog log;
    ASSERT_GT(store.Read(file.wstring(), CP_WINDOWS_1252, &log), 0);
    std::vector<std::string> xrefs;
    store.ForEachRecordXRef([&xrefs](std::string_view xref) { xrefs.emplace_back(xref); });
    const std::vector<std::string> expected = {"@A@", "@B@", "@C@", "@D@", "@E@", "@F@",
                                               "@G@", "@\xC3\xA9@", "@K@", "@L@"};
    EXPECT_EQ(xrefs, expected);
    const std::vector<EGedcomLineWarning> codes = {
        GW_LINE_BEFORE_FIRST_RECORD, GW_LINE_LEVEL_JUMP, GW_LINE_WITHOUT_LEVEL, GW_LINE_NEGATIVE_LEVEL,
        GW_LINE_LEVEL_ABOVE_99,      GW_LINE_LEVEL_JUMP, GW_LINE_TOO_LONG,      GW_LINE_FILE_CUT};
    std::vector<EGedcomLineWarning> reported;
    for (const auto& warning : log.warnings)
        reported.push_back(warning.first);
    EXPECT_EQ(reported, codes);
    EXPECT_EQ(log.warnings[2].second.GetLineNumber(), 8);
    EXPECT_EQ(log.warnings[2].second.TagUtf8(), "NOTE");
    // The last line, without a line end: the file was cut there.
    EXPECT_EQ(log.warnings.back().second.XRefUtf8(), "@L@");
    EXPECT_EQ(log.warnings.back().second.TagUtf8(), "INDI");

    std::vector<std::string> recordXRefs;
    while (const GEDCOMLineNode* record = store.NextRecordInPlace())
        if (!record->Line().XRefUtf8().empty())
            recordXRefs.emplace_back(record->Line().XRefUtf8());
    EXPECT_EQ(recordXRefs, expected);
    EXPECT_EQ(log.warnings.size(), codes.size());
}
