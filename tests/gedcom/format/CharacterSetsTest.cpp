/*
 * Checks the conversion between bytes and wide text for the character sets of GEDCOM files, and
 * how a file's own set is found. Small tables of bytes and text go through MultiByteToCString and
 * back through Encode, so that most cases test both directions. Two tests also read sample files:
 * one compares the decoded places with the letters they should hold, the other asks
 * ReadGEDCOMCharSet for the set named in the header.
 */
#include "gedcom/format/CharacterSets.h"
#include "gedcom/format/TagLines.h"

#include "tests/gedcom/format/GedcomTestFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace GEDCOMParser;

namespace {

// CStringToBytes without the NUL byte that ends every non-empty result.
std::string Encode(std::wstring_view text, int codePage) {
    std::string bytes = CStringToBytes(text, codePage);
    // An empty text gives no bytes at all, not even the NUL, so there is nothing to take off.
    if (!bytes.empty()) {
        EXPECT_EQ(bytes.back(), '\0');
        bytes.pop_back();
    }
    return bytes;
}

// The value of the first line with this tag below the record whose NAME starts with name.
std::wstring ValueUnder(const GEDCOMRecordList& records, const std::wstring& name, const std::wstring& event,
                        const std::wstring& tag) {
    // Looks three levels deep: record, event, tag. A record that matches the name but lacks the
    // event or tag does not end the search; the next match is tried. The text at the end differs
    // from an empty value, so a failed search shows up in the comparison.
    for (const auto& record : records) {
        bool match = false;
        // One NAME among several is enough, and it need only begin with name.
        for (const auto& child : record->Children())
            match =
                match || (child->Line().GetTag() == L"NAME" && child->Line().GetValue().rfind(name, 0) == 0);
        if (!match)
            continue;
        for (const auto& child : record->Children())
            if (child->Line().GetTag() == event)
                for (const auto& grandchild : child->Children())
                    if (grandchild->Line().GetTag() == tag)
                        return std::wstring(grandchild->Line().GetValue());
    }
    return L"<missing>";
}

} // namespace

TEST(CharacterSetsTest, NamesCodePagesAndDialogList) {
    EXPECT_EQ(CharSetToCodePage(L"UTF-8"), CP_UTF8);
    EXPECT_EQ(CharSetToCodePage(L"ANSEL"), CP_ANSEL);
    EXPECT_EQ(CharSetToCodePage(L"ASCII"), CP_US_ASCII);
    EXPECT_EQ(CharSetToCodePage(L"IBMPC"), CP_IBMPC);
    EXPECT_EQ(CharSetToCodePage(L"UNICODE"), CP_UTF16LE);
    // No name gives 0 and an unknown name gives -1. Names are compared with their case, so utf-8
    // is unknown though UTF-8 is not.
    EXPECT_EQ(CharSetToCodePage(L""), 0);
    EXPECT_EQ(CharSetToCodePage(L"ANSI"), -1);
    EXPECT_EQ(CharSetToCodePage(L"utf-8"), -1);

    // Goes from list index to code page and back, so two entries sharing a code page would fail
    // here.
    for (int index = 0; index < 4; ++index) {
        const int codePage = CodePageOfComboIndex(index);
        EXPECT_EQ(ComboIndexOfCodePage(codePage), index);
        EXPECT_EQ(CharSetNameOfComboIndex(index), CharSetNameOfCodePage(codePage));
    }
    EXPECT_EQ(CharSetNameOfCodePage(CP_ANSEL), L"ANSEL");
    // An index or code page outside the list falls back to a usable choice, but its name is empty.
    EXPECT_EQ(CodePageOfComboIndex(9), CP_UTF8);
    EXPECT_EQ(ComboIndexOfCodePage(12345), 0);
    EXPECT_EQ(CharSetNameOfComboIndex(9), L"");
    EXPECT_EQ(CharSetNameOfCodePage(12345), L"");

    // Each part is followed by a blank, the last one too.
    EXPECT_EQ(JoinWithBlanks({L"a", L"b"}), L"a b ");
    EXPECT_EQ(JoinWithBlanks({}), L"");
}

TEST(CharacterSetsTest, SingleByteCodePages) {
    EXPECT_EQ(MultiByteToCString("\xE4", CP_WINDOWS_1252), L"\u00E4");
    EXPECT_EQ(Encode(L"\u00E4", CP_WINDOWS_1252), "\xE4");
    // The Windows range 0x80-0x9F, its free places included, round-trips.
    for (int b = 0x80; b <= 0xFF; ++b) {
        // b is an int so that the loop can step past 0xFF and end; an unsigned char would wrap to
        // 0.
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Encode(MultiByteToCString(byte, CP_WINDOWS_1252), CP_WINDOWS_1252), byte) << b;
        EXPECT_EQ(Encode(MultiByteToCString(byte, CP_IBMPC), CP_IBMPC), byte) << b;
    }
    // 0x80 is the euro sign, while 0x81 is a free place in Windows-1252 and becomes the control
    // character of the same number, which is what lets it round-trip. In the IBM set below, the
    // same 0x81 is a u with diaeresis.
    EXPECT_EQ(MultiByteToCString("\x80", CP_WINDOWS_1252), L"\u20AC");
    EXPECT_EQ(MultiByteToCString("\x81", CP_WINDOWS_1252), L"\u0081");
    EXPECT_EQ(MultiByteToCString("\x84\x94\x81", CP_IBMPC), L"\u00E4\u00F6\u00FC");
    // A character the set lacks becomes one question mark, and its neighbours stay as they are.
    EXPECT_EQ(Encode(L"\u00E4x\u4E2D", CP_US_ASCII), "?x?");
    EXPECT_EQ(Encode(L"\u4E2D", CP_WINDOWS_1252), "?");

    // The length 4 is given because a string made from the literal alone would stop at the NUL and
    // lose it.
    EXPECT_EQ(CStringToBytes(L"abc", CP_WINDOWS_1252), std::string("abc\0", 4));
    EXPECT_EQ(CStringToBytes(L"", CP_WINDOWS_1252), "");
    EXPECT_EQ(MultiByteToCString("", CP_UTF8), L"");
    // Only the part before a NUL byte is text.
    EXPECT_EQ(MultiByteToCString(std::string("ab\0cd", 5), CP_UTF8), L"ab");
}

TEST(CharacterSetsTest, UnicodeForms) {
    // The last character lies above U+FFFF, so it takes four bytes in UTF-8 and a surrogate pair
    // in UTF-16.
    const std::wstring text = L"K\u00F6nig \u4E2D \U0001F600";
    EXPECT_EQ(MultiByteToCString(Encode(text, CP_UTF8), CP_UTF8), text);
    EXPECT_EQ(MultiByteToCString(Encode(text, CP_UTF16LE), CP_UTF16LE), text);
    EXPECT_EQ(MultiByteToCString(Encode(text, CP_UTF16BE), CP_UTF16BE), text);
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue it. The first byte alone is
    // replaced, and 0x28 is still read as a bracket.
    EXPECT_EQ(MultiByteToCString("\xC3\x28", CP_UTF8), L"\uFFFD(");
    // An unknown code page reads valid UTF-8 as UTF-8 and anything else as Windows-1252.
    EXPECT_EQ(MultiByteToCString("K\xC3\xB6nig", 0), L"K\u00F6nig");
    // 0xF6 followed by n is not valid UTF-8, so the whole text is read as Windows-1252, where 0xF6
    // is an o with diaeresis.
    EXPECT_EQ(MultiByteToCString("K\xF6nig", -1), L"K\u00F6nig");
}

TEST(CharacterSetsTest, AnselPutsDiacriticsBeforeTheLetterAndComposes) {
    struct Case {
        std::string ansel;
        std::wstring text;
    };
    // Some literals are split because a hex escape takes in all hex digits after it: "\xE2e" would
    // be one escape, not a byte and the letter e. An o is no hex digit, so "K\xE8onig" can stay
    // whole.
    const Case cases[] = {
        {"\xE2"
         "e",
         L"\u00E9"},                  // acute e
        {"K\xE8onig", L"K\u00F6nig"}, // diaeresis o
        {"\xF2\xE3"
         "a",
         L"\u1EAD"}, // dot below, circumflex: one letter
        {"\xE0"
         "b",
         L"b\u0309"}, // hook above b: no composed letter
        {"\xEB"
         "t\xEC"
         "s",
         L"t\uFE20s\uFE21"}, // ligature halves
        {"\xA1\xB1\xA5\xB8\xCF", L"\u0141\u0142\u00C6\u0131\u00DF"},
        {"\xC3 \xB9", L"\u00A9 \u00A3"},
    };
    // Reading moves the marks behind their letter and composes them where a letter exists; writing
    // undoes both. For F2 E3 a, the two marks and the a become U+1EAD, and writing has to give the
    // marks back in the same order.
    for (const Case& c : cases) {
        EXPECT_EQ(MultiByteToCString(c.ansel, CP_ANSEL), c.text);
        EXPECT_EQ(Encode(c.text, CP_ANSEL), c.ansel);
    }
    // Decomposed input is written in ANSEL order too; 0xC7 is read as sharp s as well.
    EXPECT_EQ(Encode(L"e\u0301", CP_ANSEL), "\xE2"
                                            "e");
    // Tested for reading alone: sharp s is written as 0xCF, as in the table above, so 0xC7 does
    // not come back.
    EXPECT_EQ(MultiByteToCString("\xC7", CP_ANSEL), L"\u00DF");
    EXPECT_EQ(Encode(L"\u4E2D", CP_ANSEL), "?");
}

TEST(CharacterSetsTest, AnselFileGivesTheLettersItsNotesName) {
    GEDCOMRecordList records;
    ASSERT_GT(ReadGEDCOMLines(GedcomTestFile("ansel-lf.ged").wstring(), CP_ANSEL, records, nullptr), 0);
    EXPECT_EQ(ValueUnder(records, L"/Special Characters 0/", L"BIRT", L"PLAC"),
              L"slash l - uppercase (\u0141), slash o - uppercase (\u00D8), slash d - uppercase (\u0110), "
              L"thorn - uppercase (\u00DE)");
    EXPECT_EQ(ValueUnder(records, L"/Special Characters 3/", L"DEAT", L"PLAC"),
              L"musical sharp (\u266F), inverted question mark (\u00BF), inverted exclamation mark (\u00A1), "
              L"es zet (\u00DF)");
    // The letters A to Z, each with an acute accent. Where Unicode has a composed letter, as for
    // A, one character is expected; where it has none, as for B, the letter is followed by U+0301.
    EXPECT_EQ(
        ValueUnder(records, L"code: E2", L"BIRT", L"PLAC"),
        L"\u00C1B\u0301\u0106D\u0301\u00C9F\u0301\u01F4H\u0301\u00CDJ\u0301\u1E30\u0139\u1E3E\u0143\u00D3"
        L"\u1E54Q\u0301\u0154\u015AT\u0301\u00DAV\u0301\u1E82X\u0301\u00DD\u0179");
    // Which letters compose depends on the mark and the case: small t with diaeresis has a letter
    // of its own, U+1E97, while small b keeps its mark apart.
    EXPECT_EQ(
        ValueUnder(records, L"code: E8", L"DEAT", L"PLAC"),
        L"\u00E4b\u0308c\u0308d\u0308\u00EBf\u0308g\u0308\u1E27\u00EFj\u0308k\u0308l\u0308m\u0308n\u0308"
        L"\u00F6p\u0308q\u0308r\u0308s\u0308\u1E97\u00FCv\u0308\u1E85\u1E8D\u00FFz\u0308");
    EXPECT_EQ(
        ValueUnder(records, L"code: F0", L"BIRT", L"PLAC"),
        L"A\u0327B\u0327\u00C7\u1E10\u0228F\u0327\u0122\u1E28I\u0327J\u0327\u0136\u013BM\u0327\u0145O\u0327"
        L"P\u0327Q\u0327\u0156\u015E\u0162U\u0327V\u0327W\u0327X\u0327Y\u0327Z\u0327");
    // The submitter's doubled at sign is one.
    std::wstring address;
    for (const auto& record : records)
        if (record->Line().GetXRef() == L"@SUBMITTER@")
            for (const auto& child : record->Children())
                if (child->Line().GetTag() == L"ADDR")
                    address = std::wstring(child->Line().GetValue());
    EXPECT_EQ(address, L"email: h.eichmann@gmx.de");

    // Writing the file's text as ANSEL again gives the file's bytes.
    const std::string bytes = ReadFileBytes(GedcomTestFile("ansel-lf.ged"));
    // An unread file would give empty text and empty bytes, and the comparison below would pass
    // without testing anything.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(Encode(MultiByteToCString(bytes, CP_ANSEL), CP_ANSEL), bytes);
}

TEST(CharacterSetsTest, SniffsTheCharLineOfTheFirstRecordOnly) {
    ScratchFolder folder;
    struct Case {
        const char* content;
        int codePage;
        const wchar_t* name;
    };
    // A name that is not known gives -1 and is returned as written; no CHAR line gives 0 and no
    // name. A CHAR line without a value is passed over for the next one, and one below the INDI
    // record does not count. Line ends may be LF, CR LF or CR alone, and a UTF-8 byte order mark
    // may come first.
    const Case cases[] = {
        {"0 HEAD\n1 CHAR UTF-8\n0 TRLR\n", CP_UTF8, L"UTF-8"},
        {"0 HEAD\r\n1 SOUR X\r\n1 CHAR ANSEL\r\n", CP_ANSEL, L"ANSEL"},
        {"0 HEAD\r1 CHAR ANSI\r", -1, L"ANSI"},
        {"0 HEAD\n1 CHAR utf-8\n", -1, L"utf-8"},
        {"0 HEAD\n1 CHAR\n1 CHAR ASCII\n", CP_US_ASCII, L"ASCII"},
        {"0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 CHAR UTF-8\n", 0, L""},
        {"\xEF\xBB\xBF"
         "0 HEAD\n1 CHAR UTF-8\n",
         CP_UTF8, L"UTF-8"},
        {"", 0, L""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto path = folder.WriteFile("f" + std::to_string(n++) + ".ged", c.content);
        const GEDCOMCharSetInfo info = ReadGEDCOMCharSet(path.wstring());
        EXPECT_EQ(info.codePage, c.codePage) << c.content;
        EXPECT_EQ(info.name, c.name) << c.content;
    }
    // A file that does not exist gives the same 0 as an empty one.
    EXPECT_EQ(ReadGEDCOMCharSet((folder / "missing.ged").wstring()).codePage, 0);
    const GEDCOMCharSetInfo utf16 = ReadGEDCOMCharSet(GedcomTestFile("utf16be.ged").wstring());
    // The name UNICODE stands for CP_UTF16LE, as in CharSetToCodePage, and that is the answer for
    // this file too, so the code page alone does not tell a caller the byte order.
    EXPECT_EQ(utf16.codePage, CP_UTF16LE);
    EXPECT_EQ(utf16.name, L"UNICODE");
}
