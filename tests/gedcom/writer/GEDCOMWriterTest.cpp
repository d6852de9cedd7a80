/*
 * Tests the writer on its own: calls append level, tag and value to a wide text that GetText
 * returns, with a plain line feed at each line end. WriteLine keeps a value on one line, while
 * WriteText breaks it into CONT lines at line breaks and CONC lines where it grows too long. Tags
 * carry their own leading blank, since the level number is put straight before them. The last test
 * joins the written lines again to show that the value survives.
 */
#include "gedcom/writer/GEDCOMWriter.h"

#include "tests/gedcom/writer/WrittenLines.h"

#include <gtest/gtest.h>

using namespace GEDCOMParser;

namespace {

std::wstring Line(int level, const std::wstring& tag, const std::wstring& value, bool writeIfEmpty = false) {
    GEDCOMWriter writer;
    writer.WriteLine(level, tag, value, writeIfEmpty);
    return writer.GetText();
}

std::wstring Text(int level, const std::wstring& tag, const std::wstring& value, bool writeIfEmpty = false) {
    GEDCOMWriter writer;
    writer.WriteText(level, tag, value, writeIfEmpty);
    return writer.GetText();
}

std::wstring Repeat(wchar_t c, std::size_t count) {
    return std::wstring(count, c);
}

} // namespace

TEST(GEDCOMWriter, SingleLineValues) {
    struct Case {
        int level;
        const wchar_t* tag;
        std::wstring value;
        bool writeIfEmpty;
        std::wstring expected;
    };
    // CR LF counts as one break and gives one blank; a lone CR or LF gives one each. So a value of
    // one line feed yields two blanks after ABBR, the separator and the replaced break. An at sign
    // in a value is doubled, while the pointer inside a tag stays as it is.
    const Case cases[] = {
        {2, L" GIVN", L"Anna", false, L"2 GIVN Anna\n"},
        {0, L" HEAD", L"", true, L"0 HEAD\n"},
        {1, L" SEX", L"", false, L""},
        {0, L" @INDIVIDUAL1000@ INDI", L"", true, L"0 @INDIVIDUAL1000@ INDI\n"},
        {-1, L" NOTE", L"x", false, L"-1 NOTE x\n"},
        // A line break never reaches the file inside a value.
        {1, L" PLAC", L"Berlin\nMitte", false, L"1 PLAC Berlin Mitte\n"},
        {1, L" PLAC", L"Berlin\r\nMitte\rWest\n", false, L"1 PLAC Berlin Mitte West \n"},
        {1, L" ABBR", L"\n", false, L"1 ABBR  \n"},
        {1, L" EMAIL", L"anna@home.de", false, L"1 EMAIL anna@@home.de\n"},
        {1, L" NOTE", L"@I1@", false, L"1 NOTE @@I1@@\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Line(c.level, c.tag, c.value, c.writeIfEmpty), c.expected) << c.tag;
}

TEST(GEDCOMWriter, PointersDatesAndListsKeepTheirForm) {
    GEDCOMWriter writer;
    // The return value tells whether a line was written. Pointers keep single at signs, unlike the
    // text values above.
    EXPECT_TRUE(writer.WriteXRef(1, L" FAMC", L"@FAMILY1000@", false));
    EXPECT_FALSE(writer.WriteXRef(1, L" FAMS", L"", false));
    EXPECT_TRUE(writer.WriteXRef(1, L" ASSO", L"", true));
    EXPECT_FALSE(writer.WriteDate(2, L" DATE", nullptr));
    EXPECT_FALSE(writer.WriteDate(2, L" DATE", std::make_shared<DateManagement::DateValue>(L"")));
    // The calendar escape at the start keeps its single at signs, but the one inside the phrase
    // below is doubled.
    EXPECT_TRUE(
        writer.WriteDate(2, L" DATE", std::make_shared<DateManagement::DateValue>(L"@#DHEBREW@ 1 TSH 5760")));
    EXPECT_TRUE(
        writer.WriteDate(2, L" DATE", std::make_shared<DateManagement::DateValue>(L"INT 1900 (at @home)")));
    // Empty entries are skipped and a null list writes nothing, so neither leaves a bare tag.
    writer.WriteLines(1, L" LANG", std::make_shared<TextList>(TextList{L"German", L"", L"English"}));
    writer.WriteXRefs(1, L" ALIA", std::make_shared<TextList>(TextList{L"@I2@", L"", L"@I3@"}));
    writer.WriteLines(1, L" LANG", nullptr);
    EXPECT_EQ(writer.GetText(), L"1 FAMC @FAMILY1000@\n"
                                L"1 ASSO\n"
                                L"2 DATE @#DHEBREW@ 1 TSH 5760\n"
                                L"2 DATE INT 1900 (at @@home)\n"
                                L"1 LANG German\n"
                                L"1 LANG English\n"
                                L"1 ALIA @I2@\n"
                                L"1 ALIA @I3@\n");
    writer.Clear();
    EXPECT_EQ(writer.GetText(), L"");
}

TEST(GEDCOMWriter, ContinuedValues) {
    // With the 7 characters of "1 NOTE " this fills a line to 255. "2 CONC " takes 7 as well, so
    // 600 characters split into 248, 248 and 104.
    const std::wstring a248 = Repeat(L'a', 248);
    std::wstring alternating; // "a a a ... a " of 248 characters
    for (int i = 0; i < 124; ++i)
        alternating += L"a ";
    struct Case {
        const char* name;
        int level;
        std::wstring value;
        bool writeIfEmpty;
        std::wstring expected;
    };
    // A line break at either end still gets its CONT line, or it would be lost on reading. At
    // level 10 the prefix takes 8 characters and 247 remain. 125 at signs become 250 characters,
    // of which 124 pairs fit in 248. With 247 letters and then a blank, cuts at 248 and 247 both
    // touch the blank, so the cut goes back to 246.
    const Case cases[] = {
        {"empty", 1, L"", false, L""},
        {"empty, always", 1, L"", true, L"1 NOTE\n"},
        {"Windows line end", 1, L"First line\r\nSecond line", false,
         L"1 NOTE First line\n2 CONT Second line\n"},
        {"lone CR", 1, L"a\rb", false, L"1 NOTE a\n2 CONT b\n"},
        {"ends with a line feed", 1, L"a\n", false, L"1 NOTE a\n2 CONT\n"},
        {"begins with a line feed", 1, L"\na", false, L"1 NOTE\n2 CONT a\n"},
        {"paragraph break", 1, L"a\n\nb", false, L"1 NOTE a\n2 CONT\n2 CONT b\n"},
        {"exactly one line", 1, a248, false, L"1 NOTE " + a248 + L"\n"},
        {"one character more", 1, a248 + L"b", false, L"1 NOTE " + a248 + L"\n2 CONC b\n"},
        {"600 characters", 1, Repeat(L'x', 600), false,
         L"1 NOTE " + Repeat(L'x', 248) + L"\n2 CONC " + Repeat(L'x', 248) + L"\n2 CONC " +
             Repeat(L'x', 104) + L"\n"},
        {"long CONT piece", 1, L"a\n" + Repeat(L'y', 300), false,
         L"1 NOTE a\n2 CONT " + Repeat(L'y', 248) + L"\n2 CONC " + Repeat(L'y', 52) + L"\n"},
        // The cut would fall next to the blank: it moves back into the word.
        {"blank at the cut", 1, Repeat(L'a', 247) + L" bbb", false,
         L"1 NOTE " + Repeat(L'a', 246) + L"\n2 CONC a bbb\n"},
        {"blank after the cut", 1, Repeat(L'a', 248) + L" bbb", false,
         L"1 NOTE " + Repeat(L'a', 247) + L"\n2 CONC a bbb\n"},
        // Every cut touches a blank: the blank goes to the start of the next line.
        {"words of one letter", 1, alternating + L"b c", false,
         L"1 NOTE " + alternating.substr(0, 247) + L"\n2 CONC  b c\n"},
        // "@" counts twice and its pair is never torn apart.
        {"at signs", 1, Repeat(L'@', 125), false, L"1 NOTE " + Repeat(L'@', 248) + L"\n2 CONC @@\n"},
        {"deep level", 10, Repeat(L'z', 250), false, L"10 NOTE " + Repeat(L'z', 247) + L"\n11 CONC zzz\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.level, L" NOTE", c.value, c.writeIfEmpty), c.expected) << c.name;
}

TEST(GEDCOMWriter, ContinuedValuesComeBackWhole) {
    std::wstring alternating;
    for (int i = 0; i < 200; ++i)
        alternating += L"a ";
    alternating += L"z";
    std::wstring mixed;
    for (int i = 0; i < 90; ++i)
        mixed += L"word@mail, \u00e9t\u00e9 e\u0301t\u0301e\u0301 ";
    mixed += L"end\n\n" + Repeat(L'b', 500) + L"\r\nlast";
    // The last two values aim at hard cuts: 300 blanks are more than a line holds, so some cut
    // must touch a blank, and the 248th character of the last value is an e whose two combining
    // marks must stay with it.
    const std::wstring values[] = {
        alternating,
        mixed,
        Repeat(L'@', 1000) + L"x",
        L"x" + Repeat(L' ', 300) + L"y",
        Repeat(L'e', 247) + L"e\u0301\u0301xyz",
    };
    for (const std::wstring& tag : {std::wstring(L" NOTE"), std::wstring(L" @NOTE1000@ NOTE")}) {
        for (const std::wstring& value : values) {
            // The bare tag has 5 characters and goes out at level 1; the longer one holds a record
            // pointer, goes out at level 0 and leaves less room on its first line.
            const std::wstring text = Text(tag.size() > 5 ? 0 : 1, tag, value);
            std::wstring expected = value;
            // CR LF comes back as a single line feed, because a CONT line records only that there
            // was a break.
            for (std::size_t pos; (pos = expected.find(L"\r\n")) != std::wstring::npos;)
                expected.replace(pos, 2, L"\n");
            EXPECT_EQ(JoinContinuedValue(text), expected);
            for (const std::wstring& line : SplitWrittenLines(text)) {
                EXPECT_LE(line.size(), GEDCOMWriter::kMaxLineLength);
                EXPECT_EQ(line.find(L'\r'), std::wstring::npos);
                const GEDCOMLine parsed = ParseTagLine(line);
                // A CONT line starts where the value itself has a break; only a CONC line shows a
                // cut made for length.
                if (parsed.GetTag() == L"CONC") {
                    EXPECT_NE(std::wstring(parsed.GetValue().substr(0, 1)), L"\u0301")
                        << "a line begins with a mark";
                }
            }
        }
    }
    // Where a word has room, no cut touches a blank.
    for (const std::wstring& line : SplitWrittenLines(Text(1, L" NOTE", mixed)))
        EXPECT_NE(line.back(), L' ') << "trailing blank in: " << line.size();
}
