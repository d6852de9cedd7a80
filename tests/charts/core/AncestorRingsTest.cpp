// A family in which persons are their own ancestors, as a file can bring one: the numbering, the
// kinship questions, every report and every chart end on it, and the rings are found.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "charts/core/CDiagramIllustrFullView.h"
#include "charts/core/CDiagramIllustrView.h"
#include "charts/core/CDiagramTriboraView.h"
#include "charts/core/CDiagramView.h"
#include "charts/core/ChartOptions.h"
#include "charts/core/IllustratedOptions.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CRelationship.h"
#include "reports/core/ReportFactory.h"
#include "tests/charts/core/ChartTestSupport.h"
#include "tests/reports/support/ReportTestSupport.h"
#include "tests/support/RecordingUserInterface.h"

namespace {

// The Adler family with two rings: Otto is the father of Hans and a child of Hans and Maria too,
// and Lena is her own daughter. Hans's children Jan and Eva lead on into the ring.
class AncestorRingsTest : public ::testing::Test {
protected:
    // The chart options are shared by the whole process, so they start from defaults here and are
    // put back in TearDown.
    void SetUp() override {
        GetChartOptionFields() = ChartOptionFields{};
        GetIllustratedOptionFields() = IllustratedOptionFields{};
        // Without a limit on generations the charts must stop at the ring by themselves, not
        // because a count ran out.
        GetChartOptionFields().m_bAllGenerations = 1;
        CFamily& family = adler.Family();
        // Otto is already the father of Hans; as a child of Hans he closes a ring of two.
        ASSERT_NE(family.AddChildToPartnership(adler.hansMaria, adler.otto, 0), nullptr);
        // Lena is a parent in the partnership Erna comes from, so adding her as its child makes
        // her a ring of one.
        CRelationship* lenas = family.GetLegitimateParentsPartnership(adler.erna);
        ASSERT_NE(lenas, nullptr);
        ASSERT_NE(family.AddChildToPartnership(lenas, adler.lena, 0), nullptr);
        // The family was changed after it was built, so the numbers are worked out again, this
        // time over the rings.
        adler.Renumber();
    }
    void TearDown() override {
        GetChartOptionFields() = ChartOptionFields{};
        GetIllustratedOptionFields() = IllustratedOptionFields{};
    }

    // Members are built in this order and destroyed in reverse, so the user interface outlives the
    // family.
    RecordingUserInterface ui;
    CAdlerFamily adler;
    gfx::CFixedTextMeasurer measurer;
};

} // namespace

TEST_F(AncestorRingsTest, TheRingsAreFoundAndTheKinshipQuestionsEnd) {
    CFamily& family = adler.Family();
    std::vector<std::vector<int>> rings = family.FindAncestorRings();
    // A ring may be reported from any of its members. Turning the smallest number to the front
    // keeps the order round the ring and makes it comparable; for instance 7, 3 becomes 3, 7.
    // Sorting the list then removes the order of discovery.
    for (auto& ring : rings)
        std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
    std::sort(rings.begin(), rings.end());
    std::vector<std::vector<int>> expected{
        {std::min(adler.hans->m_nID, adler.otto->m_nID), std::max(adler.hans->m_nID, adler.otto->m_nID)},
        {adler.lena->m_nID}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rings, expected);

    EXPECT_EQ(family.GetKinship(adler.hans->m_nID, adler.otto->m_nID), 2);
    // Within her ring Lena counts as a descendant of herself.
    EXPECT_TRUE(family.IsDescendant(adler.lena->m_nID, adler.lena->m_nID));
    CFamily::PersonArray ancestors, descendants, cousins;
    family.GetAncestors(adler.jan, ancestors);
    family.GetDescendants(adler.otto, descendants);
    family.GetCousins(adler.jan, cousins);
    // Otto is met again on each turn of the ring, yet must be listed once; the descendants are
    // held to the same rule, even though he is the starting person there.
    EXPECT_TRUE(std::count(ancestors.begin(), ancestors.end(), adler.otto) == 1);
    EXPECT_TRUE(std::count(descendants.begin(), descendants.end(), adler.otto) == 1);
    CFamily::IDArray line;
    family.GetLineRelatives(adler.hans, line);
    EXPECT_FALSE(line.empty());
    // The numbering gave the main person 1 and ended.
    EXPECT_EQ(adler.hans->m_nSosaNumber, 1);
}

TEST_F(AncestorRingsTest, EveryReportEnds) {
    // The main check is that each layout returns at all, since a walk that follows the ring
    // without a stop would never finish. The page count then shows that something was laid out.
    for (EReportKind kind :
         {EReportKind::Ancestors, EReportKind::Descendants, EReportKind::DescendantsHierarchy,
          EReportKind::AllPersons, EReportKind::Biography, EReportKind::Cousins, EReportKind::Statistics}) {
        std::unique_ptr<CReportViewBase> view = CreateReportView(kind, &adler.Document());
        ASSERT_TRUE(view->SetReportType(ReportTypeOf(kind), false));
        LayOutForPrint(*view, measurer);
        EXPECT_GE(view->m_nPages, 1) << ReportTypeOf(kind);
    }
}

TEST_F(AncestorRingsTest, EveryChartEnds) {
    // A new view for each type keeps boxes of an earlier chart out of the check.
    for (int type : {CDiagramView::CHART_ANCESTORS, CDiagramView::CHART_DESCENDANTS, CDiagramView::CHART_BOTH,
                     CDiagramView::CHART_FAMILY}) {
        CDiagramView view(&adler.Document());
        view.SetReportType(type, false);
        LayOutChart(view, measurer);
        EXPECT_FALSE(view.m_arrBoxes.empty()) << type;
    }
    CDiagramTriboraView pedigree(&adler.Document());
    pedigree.SetReportType(0, false);
    LayOutChart(pedigree, measurer);
    EXPECT_FALSE(pedigree.m_arrBoxes.empty());
    ASSERT_TRUE(adler.Session().OpenSystemDatabase());
    CDiagramIllustrView illustrated(&adler.Document());
    illustrated.SetReportType(0, false);
    LayOutForPrint(illustrated, measurer);
    for (int type : {0, 1}) {
        // The type is set both in the shared options and on the view, so the two agree for the
        // layout.
        GetIllustratedOptionFields().m_nChartType = type;
        GetIllustratedOptionFields().m_nTileSet = 1;
        CDiagramIllustrFullView large(&adler.Document());
        large.SetReportType(type, false);
        LayOutForPrint(large, measurer);
        EXPECT_GE(large.m_nPages, 1) << type;
    }
}
