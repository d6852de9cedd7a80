/*
 * Checks the text, number, code and path conversions of the import and export by calling each
 * function directly and comparing its result with fixed expectations. The tests are independent of
 * one another; just the last one touches the disk, through its own scratch folder. Where there are
 * many inputs, a table of cases runs through one loop, and the failing input is streamed into the
 * message. Several checks pair two functions that undo each other, such as escaping and unescaping
 * at signs, or the two directions of the code tables.
 */
#include "gedcom/format/ValueConversions.h"

#include "tests/support/ScratchFolder.h"

#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace GEDCOMParser;

TEST(ValueConversionsTest, IntegersSaturateAndReportOverflow) {
    struct Case {
        const wchar_t* text;
        int value;
        bool overflow;
    };
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so "  -17xyz" gives -17. Text without digits gives 0 and is no overflow. Both limits
    // of int are still exact; one step past either clamps to that limit and sets the flag.
    const Case cases[] = {
        {L"42", 42, false},
        {L"  -17xyz", -17, false},
        {L"+8", 8, false},
        {L"abc", 0, false},
        {L"", 0, false},
        {L"2147483647", INT_MAX, false},
        {L"-2147483648", INT_MIN, false},
        {L"2147483648", INT_MAX, true},
        {L"-2147483649", INT_MIN, true},
        {L"99999999999999999999999999", INT_MAX, true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a call that leaves it unwritten fails in
        // both directions.
        bool overflow = !c.overflow;
        EXPECT_EQ(StringToInt(c.text, &overflow), c.value) << c.text;
        EXPECT_EQ(overflow, c.overflow) << c.text;
    }
    EXPECT_EQ(IntToString(-5), L"-5");
}

TEST(ValueConversionsTest, SmallTextConversions) {
    EXPECT_EQ(TrimText(L" \t a b \r\n"), L"a b");
    EXPECT_EQ(TrimText(L""), L"");
    EXPECT_EQ(BoolToGEDCOM(3), L"TRUE");
    EXPECT_EQ(BoolToGEDCOM(0), L"FALSE");
    EXPECT_TRUE(IsTrueText(L"TRUE"));
    EXPECT_FALSE(IsTrueText(L"true"));
    // Line breaks are counted plus one: empty text is one line, and "a\nb\n" with two breaks is
    // three.
    EXPECT_EQ(CountLines(L""), 1);
    EXPECT_EQ(CountLines(L"a\nb\n"), 3);

    // The flag decides about empty text alone: it passes when the flag is false and fails when it
    // is true. Other text must fit the range whatever the flag says, so "abc" fails 5 to 10 both
    // ways.
    EXPECT_TRUE(IsValidFieldLength(L"", false, 1, 60));
    EXPECT_FALSE(IsValidFieldLength(L"", true, 1, 60));
    EXPECT_FALSE(IsValidFieldLength(std::wstring(61, L'x'), false, 1, 60));
    EXPECT_FALSE(IsValidFieldLength(L"abc", false, 5, 10));
    EXPECT_FALSE(IsValidFieldLength(L"abc", true, 5, 10));
    EXPECT_TRUE(IsValidFieldLength(L"abcde", true, 5, 10));
}

TEST(ValueConversionsTest, SplitAtCommaSkipsOnlyBlanks) {
    std::wstring first;
    // Filled beforehand to show that text without a comma leaves the second part untouched instead
    // of clearing it.
    std::wstring second = L"kept";
    SplitAtComma(L"Berlin", first, second);
    EXPECT_EQ(first, L"Berlin");
    EXPECT_EQ(second, L"kept");
    SplitAtComma(L"a, b", first, second);
    EXPECT_EQ(first, L"a");
    EXPECT_EQ(second, L"b");
    SplitAtComma(L"Mitte,Berlin", first, second);
    EXPECT_EQ(first, L"Mitte");
    EXPECT_EQ(second, L"Berlin");
}

TEST(ValueConversionsTest, NameParts) {
    // The given names keep the blank before the slash, so callers that compare them must allow for
    // it.
    EXPECT_EQ(GetGivenNamesOfName(L"John /Smith/"), L"John ");
    EXPECT_EQ(GetSurnameOfName(L"John /Smith/"), L"Smith");
    EXPECT_EQ(GetGivenNamesOfName(L"/Smith/"), L"");
    EXPECT_EQ(GetSurnameOfName(L"/Smith/"), L"Smith");
    EXPECT_EQ(GetGivenNamesOfName(L"John Smith"), L"John Smith");
    EXPECT_EQ(GetSurnameOfName(L"John Smith"), L"");
    // A surname needs both slashes; an unclosed one gives an empty surname.
    EXPECT_EQ(GetSurnameOfName(L"John /Smith"), L"");
}

TEST(ValueConversionsTest, OnlyXRefShapedTextsArePointers) {
    for (const wchar_t* text : {L"@I1@", L"@F12@", L"@N01@", L"@SUBMITTER@"})
        EXPECT_TRUE(IsXRef(text)) << text;
    // Inner at signs, inner blanks, a missing end and the calendar escape form "@#...@" all rule a
    // pointer out, as does an empty pair.
    for (const wchar_t* text : {L"@@", L"@", L"", L"I1", L"@I1", L"@home@ sweet @home@", L"@a b@",
                                L"@#DJULIAN@", L"@@I1@@", L"@I@1@"})
        EXPECT_FALSE(IsXRef(text)) << text;
    EXPECT_EQ(UnescapeAtSigns(L"h.eichmann@@gmx.de"), L"h.eichmann@gmx.de");
    // Pairs are taken from the left: the first two of the three signs become one and the third
    // stays, which leaves two. The lone sign later on is kept.
    EXPECT_EQ(UnescapeAtSigns(L"@@@ single @ stays"), L"@@ single @ stays");
    EXPECT_EQ(EscapeAtSigns(L"a@b"), L"a@@b");
    EXPECT_EQ(UnescapeAtSigns(EscapeAtSigns(L"@@x@")), L"@@x@");
}

TEST(ValueConversionsTest, CodeTables) {
    // Each row is the input followed by the expected result. Both 9 and 0 read as 10, so this
    // direction loses information.
    const int utypToValue[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                                  {6, 8}, {7, 7}, {8, 9}, {9, 10}, {0, 10}};
    for (const auto& pair : utypToValue)
        EXPECT_EQ(UTYPToValueId(pair[0]), pair[1]) << pair[0];
    const int valueToUtyp[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5},
                                  {6, 1}, {7, 7}, {8, 6}, {9, 8}, {10, 9}};
    for (const auto& pair : valueToUtyp)
        EXPECT_EQ(ValueIdToUTYP(pair[0]), pair[1]) << pair[0];
    // Every value the export writes reads back as itself, except 6, which shares UTYP 1.
    for (int value = 1; value <= 10; ++value) {
        // 6 is written as 1 and 1 reads back as 1, so the round trip cannot return 6.
        if (value == 6)
            continue;
        EXPECT_EQ(UTYPToValueId(ValueIdToUTYP(value)), value) << value;
    }

    EXPECT_EQ(PedigreeToCode(L"Adopted"), 3);
    EXPECT_EQ(PedigreeToCode(L"FOSTER"), 2);
    EXPECT_EQ(PedigreeToCode(L"sealing"), 4);
    EXPECT_EQ(PedigreeToCode(L"step"), 1);

    // The lookup is case-sensitive and knows upper case, the form in which SplitFilePath and
    // FileExtensionOf hand out extensions.
    EXPECT_EQ(MediaTypeFromExtension(L"JPG"), L"photo");
    EXPECT_EQ(MediaTypeFromExtension(L"jpg"), L"");
    EXPECT_EQ(MediaTypeFromExtension(L"DIVX"), L"video");
    EXPECT_EQ(MediaTypeFromExtension(L"MIDI"), L"audio");
    EXPECT_EQ(MediaTypeFromExtension(L"PDF"), L"electronic");
    EXPECT_EQ(MediaTypeFromExtension(L"EXE"), L"");
}

TEST(ValueConversionsTest, SplitFilePathTakesBothSeparators) {
    struct Case {
        const wchar_t* path;
        // The parts are folder, bare name, upper-case extension, the path as given, and the name
        // with the upper-case extension.
        FilePathParts parts;
    };
    const Case cases[] = {
        {L"C:\\Fotos\\bild.jpg", {L"C:\\Fotos", L"bild", L"JPG", L"C:\\Fotos\\bild.jpg", L"bild.JPG"}},
        {L"/home/anna/fotos/bild.jpeg",
         {L"/home/anna/fotos", L"bild", L"JPEG", L"/home/anna/fotos/bild.jpeg", L"bild.JPEG"}},
        {L"C:\\data/mixed\\f.ged", {L"C:\\data/mixed", L"f", L"GED", L"C:\\data/mixed\\f.ged", L"f.GED"}},
        {L"bild", {L"", L"bild", L"", L"bild", L"bild"}},
        {L"bild.png", {L"", L"bild", L"PNG", L"bild.png", L"bild.PNG"}},
        // A dotted folder name is no extension.
        {L"/home/a.b/bild", {L"/home/a.b", L"bild", L"", L"/home/a.b/bild", L"bild"}},
        {L"C:\\my.folder\\bild", {L"C:\\my.folder", L"bild", L"", L"C:\\my.folder\\bild", L"bild"}},
        {L"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFilePath(c.path), c.parts) << c.path;
}

// The extension of the file a FILE value names: an address's comes from its path alone.
TEST(ValueConversionsTest, FileExtensionOfPathsAndAddresses) {
    // The query and fragment are cut off first, and a host name gives no extension although
    // "example.com" has a dot. Of several dots the last counts, so "file.tar.gz" gives GZ.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\Fotos\\bild.jpg", L"JPG"},
        {L"/home/a.b/bild", L""},
        {L"https://example.org/pictures/a.jpg?size=2#top", L"JPG"},
        {L"http://example.com?with=args#and-frags", L""},
        {L"http://example.com", L""},
        {L"ftp://host/dir.d/file.tar.gz", L"GZ"},
        {L"mailto:someone@example.org", L""},
        {L"urn:isbn:0451450523", L""},
    };
    for (const auto& [file, extension] : cases)
        EXPECT_EQ(FileExtensionOf(file), extension) << file;
}

TEST(ValueConversionsTest, ReadableFileIsARegularFileOnly) {
    ScratchFolder folder;
    const auto file = folder.WriteFile("a.txt", "x");
    EXPECT_TRUE(IsReadableFile(file.wstring()));
    EXPECT_FALSE(IsReadableFile((folder / "missing.txt").wstring()));
    EXPECT_FALSE(IsReadableFile(folder.Path().wstring()));
    EXPECT_FALSE(IsReadableFile(L""));
    const auto fifo = folder / "pipe";
    // Without the pipe the check below would pass merely because nothing exists there, so a
    // failure here ends the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A pipe with no writer would block a plain open.
    EXPECT_FALSE(IsReadableFile(fifo.wstring()));
}
