#include <gtest/gtest.h>

#include "charts/core/CDiagramTriboraView.h"
#include "charts/core/ChartOptions.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "tests/charts/core/ChartTestSupport.h"
#include "tests/reports/support/ReportTestSupport.h"

namespace {

class PedigreeTest : public ::testing::Test {
protected:
    void SetUp() override { GetChartOptionFields() = ChartOptionFields{}; }
    void TearDown() override { GetChartOptionFields() = ChartOptionFields{}; }
    CAdlerFamily adler;
    gfx::CFixedTextMeasurer measurer;
};

} // namespace

// Every cell is as wide as its parents' cells together, the rows touch, the root row is at the
// bottom, and the cells hold the name and the life lines.
TEST_F(PedigreeTest, CellsAreAsWideAsTheirParents) {
    GetChartOptionFields().m_bAllGenerations = 1;
    CDiagramTriboraView view(&adler.Document());
    view.SetReportType(0, false);
    LayOutChart(view, measurer);
    const CPersonObjectDiagram* hans = BoxOf(view, adler.hans);
    const CPersonObjectDiagram* otto = BoxOf(view, adler.otto);
    const CPersonObjectDiagram* erna = BoxOf(view, adler.erna);
    const CPersonObjectDiagram* lena = BoxOf(view, adler.lena);
    ASSERT_TRUE(hans && otto && erna && lena);
    EXPECT_EQ(otto->m_rcBox.Width() + erna->m_rcBox.Width(), hans->m_rcBox.Width());
    EXPECT_EQ(otto->m_rcBox.bottom, hans->m_rcBox.top);
    EXPECT_EQ(lena->m_rcBox.bottom, erna->m_rcBox.top);
    EXPECT_EQ(otto->m_rcBox.left, hans->m_rcBox.left);
    EXPECT_EQ(erna->m_rcBox.left, otto->m_rcBox.right);
    EXPECT_EQ(view.m_nPages, 1);
    EXPECT_EQ(view.m_strTitle, L"Tribora for: Hans Adler");
    EXPECT_NE(hans->m_strInfo.find(L"Schlosser"), std::wstring::npos) << hans->m_strInfo;
    EXPECT_NE(hans->m_strInfo.find(L"<f1>*01.02.1950 Kassel\n"), std::wstring::npos) << hans->m_strInfo;
    // No lines are drawn: the recorded page has boxes and texts only.
    const std::string page = RecordPage(view, 1, measurer);
    EXPECT_EQ(page.find("polygon"), std::string::npos);
    EXPECT_EQ(CompareWithGolden("../../../charts/core/golden/adler-pedigree.txt", page), "");
}
