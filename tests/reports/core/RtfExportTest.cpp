/*
 * Checks the RTF of the reports at three depths: single fragments such as escaped text, runs and
 * pictures, the whole document as a string, and the file written to disk. The fixture lays out a
 * sample report anew before each of its tests, and the test then turns that layout into RTF. One
 * test compares the document with a golden file from the source tree, which must be present at run
 * time; another lets pandoc read the exported file back as an independent reader.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "reports/core/RtfWriter.h"
#include "tests/reports/support/CFixtureReportView.h"
#include "tests/reports/support/RunCommand.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

namespace {

bool BracesBalanced(const std::string& rtf) {
    int depth = 0;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        // Skipping the character after a backslash keeps the escaped braces of the text out of the
        // count: "{\}}" is balanced.
        if (rtf[i] == '\\') {
            ++i; // an escaped character or the first letter of a control word
            continue;
        }
        // A closing brace before its opening one fails at once, so "}{" is refused although its
        // counts are equal.
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

bool SevenBit(const std::string& text) {
    // Plain char may be signed, which would make bytes above 0x7F negative and let them pass;
    // hence unsigned char.
    for (unsigned char c : text)
        if (c > 0x7F)
            return false;
    return true;
}

std::string GoldenPath(const char* name) {
    return TestSourceDir() + "/tests/reports/core/golden/" + name;
}

// Compares with the golden file; VELMORA_UPDATE_GOLDEN=1 writes it anew.
void ExpectGolden(const std::string& actual, const char* name) {
    const std::string path = GoldenPath(name);
    // Only the presence of the variable counts, whatever its value, and a run that writes the file
    // compares nothing.
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(actual, ReadFileBytes(path)) << "differs from " << path;
}

} // namespace

TEST(RtfWriter, EscapesEveryCharacterAndDropsNone) {
    struct Case {
        std::wstring text;
        std::wstring rtf;
    };
    const Case cases[] = {
        {L"a\\b {x}", L"a\\\\b \\{x\\}"},
        {L"Б а", L"\\u1041\\'3f \\u1072\\'3f"},
        {L"€", L"\\'80"},
        {L"ä ß", L"\\'e4 \\'df"},
        {L"Ω", L"\\u937\\'3f"},
        {L"שלום", L"\\u1513\\'3f\\u1500\\'3f\\u1493\\'3f\\u1501\\'3f"},
        {L"日", L"\\u26085\\'3f"},
        {L"\uFF21", L"\\u-223\\'3f"},
        {L"\U0001F600", L"\\u-10179\\'3f\\u-8704\\'3f"},
        {L"%FOOTER%", L"%FOOTER%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfEscapeText(c.text), c.rtf) << ToUtf8(c.text);
}

TEST(RtfWriter, RunsFontsColoursAndPictures) {
    // The font number goes up by one (5 to \f6), the size is doubled into half points (10 to
    // \fs20) and the colour number goes up by two (5 to \cf7).
    EXPECT_EQ(FormatRtfRun(L"one\ntwo", 5, 10, 5, 1, 0, 1, 6),
              L"{\\f6\\fs20\\cf7\\qc{\\b\\ul one\\par two}}");
    EXPECT_EQ(FormatRtfRun(L"x", 0, 12, 0, 0, 0, 0, 2), L"{\\f1\\fs24\\cf2\\qr{x}}");
    gfx::FontSpec font;
    font.face = L"Arial";
    font.pitchAndFamily = gfx::kFamilySwiss;
    EXPECT_EQ(FormatRtfFontEntry(3, font), L"{\\f3\\fswiss\\fcharset0 Arial;}");
    font.pitchAndFamily = gfx::kFamilyModern;
    EXPECT_EQ(FormatRtfFontEntry(1, font), L"{\\f1\\fmodern\\fcharset0 Arial;}");
    font.pitchAndFamily = gfx::kFamilyRoman;
    EXPECT_EQ(FormatRtfFontEntry(1, font).substr(0, 11), L"{\\f1\\froman");
    font.pitchAndFamily = 0;
    EXPECT_EQ(FormatRtfFontEntry(1, font), L"{\\f1\\fnil\\fcharset0 Arial;}");
    EXPECT_EQ(FormatRtfColor(0x0080FF), L"\\red255\\green128\\blue0;");

    // The sizes fit 96 pixels to the inch, cut off at each step: 100 * 2540 / 96 gives 2645
    // hundredths of a millimetre, and 2645 * 1440 / 2540 gives 1499 twips, not the 1500 of a
    // direct conversion.
    const RtfPictureSize size = RtfPictureSizeOf(100, 50);
    EXPECT_EQ(size.picw, 2645);
    EXPECT_EQ(size.pich, 1322);
    EXPECT_EQ(size.picwgoal, 1499);
    EXPECT_EQ(size.pichgoal, 749);
    std::vector<std::uint8_t> pixels(2 * 2 * 4, 0xFF);
    const std::wstring picture = PixelsToRtfPicture(gfx::PixelImage{2, 2, 8, pixels.data()});
    EXPECT_EQ(picture.rfind(L"{{\\pict\\wmetafile8\\picw52\\pich52", 0), 0u) << ToUtf8(picture);
    EXPECT_TRUE(picture.ends_with(L"030000000000}}\\par "));
    EXPECT_TRUE(BracesBalanced(ToUtf8(picture)));
    // The buffer holds 16 bytes only, so the width has to be refused before a pixel is read.
    EXPECT_EQ(PixelsToRtfPicture(gfx::PixelImage{40000, 1, 160000, pixels.data()}), L"")
        << "too wide for the metafile";
}

TEST(RtfExport, BaseViewWritesAnEmptyA4Document) {
    CFixtureDocument document;
    CReportViewBase view(&document);
    gfx::CFixedTextMeasurer measurer;
    const std::string rtf = view.BuildRtfDocument(measurer, 96, 96);
    EXPECT_EQ(
        rtf,
        "{\\rtf1\\ansi\\deff0\\deflang1033{\\fonttbl}{\\colortbl;}\\paperw11909\\paperh16834\\margl840"
        "\\margr749\\margt489\\margb1134 \\pgbrdropt32\\pgbrdrt\\brdrs\\brdrw10\\brsp240 \\pgbrdrl\\brdrs"
        "\\brdrw10\\brsp240 \\pgbrdrb\\brdrs\\brdrw10\\brsp0 \\pgbrdrr\\brdrs\\brdrw10\\brsp240 "
        "\\f0{{}\\par}}");
}

class RtfFixture : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetReportType(0, false);
        DeviceCaps caps;
        caps.horzRes = 2330;
        caps.vertRes = 3358;
        CReportDevice dc(caps, measurer);
        CPrintInfo info;
        view.CreatePersonReport(dc, &info, 0);
    }

    // The document stands before the view that points to it, so it is built first and destroyed
    // last.
    CFixtureDocument document;
    CFixtureReportView view{&document, CFixtureReportView::SampleLines(7)};
    gfx::CFixedTextMeasurer measurer;
};

TEST_F(RtfFixture, DocumentMatchesTheGoldenFileAndIsSevenBitAndBalanced) {
    const std::string rtf = view.BuildRtfDocument(measurer, 96, 96);
    EXPECT_TRUE(SevenBit(rtf));
    EXPECT_TRUE(BracesBalanced(rtf));
    EXPECT_NE(rtf.find("%FOOTER% stays"), std::string::npos) << "a placeholder in the text stays text";
    EXPECT_NE(rtf.find("{\\footer"), std::string::npos);
    ExpectGolden(rtf, "fixture-report.rtf");
}

TEST_F(RtfFixture, ARealReaderGetsEveryCharacterBack) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "report.rtf";
    ASSERT_TRUE(view.ExportRtfToFile(file.wstring(), measurer, 96, 96));
    // Without wrapping each sample line stays whole and can be searched for; the joined error
    // output shows pandoc's own message when a line is missing.
    const std::string text =
        RunCommandOutput("pandoc --from=rtf --to=plain --wrap=none '" + file.string() + "' 2>&1");
    ASSERT_FALSE(text.empty()) << "pandoc (scripts/install-deps.sh) reads the file";
    for (const std::wstring& line : CFixtureReportView::SampleLines(7))
        EXPECT_NE(text.find(ToUtf8(line)), std::string::npos) << "missing: " << ToUtf8(line) << "\nin:\n"
                                                              << text;
}

TEST_F(RtfFixture, AFileThatCannotBeWrittenIsReported) {
    ScratchFolder folder;
    RecordingUserInterface ui;
    // The folder is never created, so opening the file fails, and the export must not create the
    // folder itself.
    const std::filesystem::path file = folder.Path() / "missing-folder" / "report.rtf";
    EXPECT_FALSE(view.ExportRtfToFile(file.wstring(), measurer, 96, 96));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, L"Failed to create file " + file.wstring());
    EXPECT_EQ(ui.messages[0].flags & MB_ICONMASK, MB_ICONERROR);
}
