#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/graphics/CRecordingSurface.h"
#include "tests/reports/support/CFixtureReportView.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

namespace {

// An A4 page at 300 dpi without unprintable edges, as printing to a file gives.
DeviceCaps A4File() {
    DeviceCaps caps;
    caps.physicalWidth = caps.horzRes = 2480;
    caps.physicalHeight = caps.vertRes = 3508;
    caps.printer = true;
    return caps;
}

} // namespace

// What a page of the fixture report draws: frame, header lines with their rule, the body lines
// and the footer, compared call by call with a golden file (VELMORA_UPDATE_GOLDEN=1 rewrites it).
TEST(ReportPageRecording, PagesDrawAsTheGoldenFilesSay) {
    CFixtureDocument document;
    CFixtureReportView view(&document, CFixtureReportView::SampleLines(80));
    view.SetReportType(0, false);
    gfx::CFixedTextMeasurer measurer;
    CReportDevice layout(A4File(), measurer);
    CPrintInfo info;
    view.OnBeginPrinting(layout, &info);
    ASSERT_EQ(view.m_nPages, 2);
    for (int page : {1, 2}) {
        gfx::CRecordingSurface surface(300, 300, measurer);
        CReportDevice dc(A4File(), measurer, &surface);
        info.m_nCurPage = static_cast<unsigned>(page);
        view.OnPrepareDC(dc, &info);
        view.OnPrint(dc, &info);
        const std::string name = "fixture-page" + std::to_string(page) + ".txt";
        const std::string path = TestSourceDir() + "/tests/reports/core/golden/" + name;
        if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
            std::ofstream(path, std::ios::binary) << surface.GetRecording();
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(surface.GetRecording(), ReadFileBytes(path)) << "page " << page << " differs from " << path;
    }
}
