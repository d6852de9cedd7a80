/*
 * Prints the fixture report into a PDF file and reads it back with pdfinfo and pdftotext, so both
 * tools must be installed. PrintLines does a whole round: it builds a view, prints it, reports the
 * page counts of view and file and returns the text. Which pages are printed, and in what order,
 * comes from print settings shared by the whole process. A test therefore changes them before it
 * calls PrintLines, and the fixture resets them before and after each test.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "reports/ReportPrinting.h"
#include "reports/core/AppPrintSettings.h"
#include "tests/reports/support/CFixtureReportView.h"
#include "tests/reports/support/RunCommand.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace {

int PdfPages(const std::string& file) {
    // The quotes keep a path with blanks together, and the tool's error text is taken into the
    // output too.
    const std::string info = RunCommandOutput("pdfinfo '" + file + "' 2>&1");
    const std::size_t at = info.find("Pages:");
    // Without a page count the result is -1, which matches no real count. "Pages:" has six
    // characters and stoi skips the blanks after it, so "Pages:   3" gives 3.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override { GetAppPrintSettings() = AppPrintSettings{}; }
    void TearDown() override { GetAppPrintSettings() = AppPrintSettings{}; }

    // Prints the fixture report of lines into a PDF file; its text as pdftotext reads it.
    std::string PrintLines(int lines, int* pages, int* reportPages) {
        CFixtureReportView view(&document, CFixtureReportView::SampleLines(lines));
        view.SetReportType(0, false);
        ReportPrintRequest request;
        request.kind = ReportPrintRequest::Kind::ExportPdf;
        const std::string file = (folder.Path() / "report.pdf").string();
        request.pdfPath = wxString::FromUTF8(file);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method gives
        // back a string.
        EXPECT_TRUE(PrintReport(view, nullptr, request));
        *reportPages = view.m_nPages;
        *pages = PdfPages(file);
        return RunCommandOutput("pdftotext -layout '" + file + "' - 2>&1");
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    CFixtureDocument document;
};

} // namespace

TEST_F(PrintToPdf, WritesEveryPageWithItsTextsWithoutAPrinter) {
    int pages = 0, reportPages = 0;
    const std::string text = PrintLines(120, &pages, &reportPages);
    // The footer of a second page is looked for below, so one page would not be enough.
    EXPECT_GT(reportPages, 1);
    EXPECT_EQ(pages, reportPages);
    EXPECT_NE(text.find("Familie Adler"), std::string::npos) << text;
    EXPECT_NE(text.find("Testbericht für: Hans Adler"), std::string::npos);
    EXPECT_NE(text.find("Grüße aus Fulda"), std::string::npos);
    EXPECT_NE(text.find("Ελληνικά"), std::string::npos);
    EXPECT_NE(text.find("Борис"), std::string::npos);
    EXPECT_NE(text.find("日本語のテキスト"), std::string::npos);
    EXPECT_NE(text.find("Seite 2 von " + std::to_string(reportPages)), std::string::npos);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintToPdf, PrintsOnlyThePagesAndInTheOrderChosen) {
    // Of three pages the odd ones are 1 and 3, and the reverse order puts 3 first.
    GetAppPrintSettings().m_nPagePasses = AppPrintSettings::OddPages;
    GetAppPrintSettings().m_bReverse = 1;
    int pages = 0, reportPages = 0;
    const std::string text = PrintLines(200, &pages, &reportPages);
    ASSERT_EQ(reportPages, 3);
    EXPECT_EQ(pages, 2);
    // The footers tell which pages were printed; their total stays 3, the length of the report,
    // though the file holds two pages.
    const std::size_t third = text.find("Seite 3 von 3");
    const std::size_t first = text.find("Seite 1 von 3");
    EXPECT_EQ(text.find("Seite 2 von 3"), std::string::npos);
    ASSERT_NE(third, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(third, first) << "reverse order";

    // Manual duplex into a file: no paper to turn, so one run with every page and no prompt.
    GetAppPrintSettings() = AppPrintSettings{};
    GetAppPrintSettings().m_nPagePasses = AppPrintSettings::ManualDuplex;
    PrintLines(200, &pages, &reportPages);
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(ui.messages.empty());
}
