/*
 * Lays out charts of small, generated and imported families and checks who gets a box, where boxes
 * and lines go and how the chart is spread over sheets. The tests set the shared chart options or
 * the session's options first and then build a view, since the layout takes its choices from them.
 * CheckChart judges the general soundness, while the tests add what is special to their family. A
 * few tests also draw pages onto a recording surface and look at the text of the recording.
 */
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "session/family/CFamilySession.h"
#include "session/settings/CTriboraOptions.h"
#include "charts/core/ChartOptions.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Utf8.h"
#include "reports/core/CSessionReportDocument.h"
#include "platform/graphics/CRecordingSurface.h"
#include "tests/charts/core/ChartTestSupport.h"
#include "tests/reports/support/ReportTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/TestData.h"

namespace {

// The chart options are global, so the fixture resets them on both sides of a test; the session's
// own options live in the family and go with it.
class ChartTest : public ::testing::Test {
protected:
    void SetUp() override { GetChartOptionFields() = ChartOptionFields{}; }
    void TearDown() override { GetChartOptionFields() = ChartOptionFields{}; }

    // A laid-out chart of the selected person.
    std::unique_ptr<CDiagramView> Chart(int type) {
        // Each call builds a new view, so an option changed between two calls shows in the second.
        // Pointers to boxes of the replaced view are then no longer valid.
        auto view = std::make_unique<CDiagramView>(&adler.Document());
        view->SetReportType(type, false);
        LayOutChart(*view, measurer);
        return view;
    }

    CAdlerFamily adler;
    gfx::CFixedTextMeasurer measurer;
};

} // namespace

// The ancestors of Hans: his parents, and Erna's mother Lena, whose husband is not recorded. The
// mother of a couple without a father keeps her box; the father's place stays hidden.
TEST_F(ChartTest, AncestorsShowAMotherWhoseHusbandIsMissing) {
    GetChartOptionFields().m_bAllGenerations = 1;
    // Arrangement 1 puts the generations in rows one above the other, which the comparisons of top
    // and bottom below depend on.
    GetChartOptionFields().m_nArrangement = 1;
    auto view = Chart(CDiagramView::CHART_ANCESTORS);
    ASSERT_NE(BoxOf(*view, adler.lena), nullptr) << DescribeBoxes(*view);
    // Ancestors count upwards from the selected person: Hans is 0, his parents are 1 and Lena, the
    // mother of Erna, is 2.
    EXPECT_EQ(BoxOf(*view, adler.lena)->m_nGeneration, 2);
    EXPECT_TRUE(BoxOf(*view, adler.lena)->IsVisible());
    EXPECT_FALSE(BoxOf(*view, adler.lena)->m_rcBox.IsEmpty());
    EXPECT_EQ(BoxOf(*view, adler.otto)->m_nGeneration, 1);
    EXPECT_EQ(view->RootBox()->m_pPerson, adler.hans);
    EXPECT_EQ(CheckChart(*view), "");
    // The line to Erna is on her mother's side, the parents' line on neither.
    const CPersonConnectionsDiagram* toErna = BoxOf(*view, adler.erna)->ParentConnector();
    ASSERT_NE(toErna, nullptr);
    EXPECT_EQ(toErna->m_nLineSide, 2);
    EXPECT_EQ(BoxOf(*view, adler.hans)->ParentConnector()->m_nLineSide, 0);
    // Lena's box sits above Erna's row, the parents above Hans.
    EXPECT_LT(BoxOf(*view, adler.lena)->m_rcBox.bottom, BoxOf(*view, adler.erna)->m_rcBox.top);
    EXPECT_LT(BoxOf(*view, adler.otto)->m_rcBox.bottom, BoxOf(*view, adler.hans)->m_rcBox.top);
}

TEST_F(ChartTest, GenerationCountsFollowTheOptions) {
    // The document's setting 5 gives parents and grandparents; three generations go one further.
    auto view = Chart(CDiagramView::CHART_ANCESTORS);
    // Half of the setting goes each way, in whole numbers: 5 / 2 = 2, and if the family had just
    // three generations, 3 / 2 = 1.
    EXPECT_EQ(view->m_nGenerationsEachWay, std::min(5, view->m_nGenerationsAvailable) / 2);
    GetChartOptionFields().m_bThreeGenerations = 1;
    view = Chart(CDiagramView::CHART_ANCESTORS);
    EXPECT_EQ(view->m_nGenerationsEachWay, 3);
    // Rows count the generations that were found. Hans, his parents and Lena fill three, although
    // three steps up would leave room for a fourth.
    EXPECT_EQ(view->m_nGenerationRows, 3);
    view = Chart(CDiagramView::CHART_FAMILY);
    // The option for three generations is still set, but the family chart keeps to one step each
    // way: parents, the person's own row and children, 1 + 1 + 1 = 3.
    EXPECT_EQ(view->m_nGenerationsEachWay, 1);
    EXPECT_EQ(view->m_nGenerationRows, 3);
}

TEST_F(ChartTest, DescendantsShowPartnersAndChildrenOfASingleParent) {
    GetChartOptionFields().m_bAllGenerations = 1;
    GetChartOptionFields().m_nArrangement = 1;
    // A child recorded to Hans alone (the model gives him an unknown partner for it).
    CPerson* karl = adler.AddPerson(L"Karl", L"Adler", GENDER_MALE);
    adler.Family().AddChildToPerson(adler.hans, karl, 0);
    auto view = Chart(CDiagramView::CHART_DESCENDANTS);
    for (const CPerson* p :
         std::initializer_list<const CPerson*>{adler.hans, adler.maria, adler.jan, adler.eva, karl})
        ASSERT_NE(BoxOf(*view, p), nullptr) << DescribeBoxes(*view);
    // Descendants count downwards, so children have generation -1.
    EXPECT_EQ(BoxOf(*view, adler.jan)->m_nGeneration, -1);
    EXPECT_EQ(BoxOf(*view, karl)->m_nGeneration, -1);
    // Otto is an ancestor of Hans and has no place in a chart of descendants.
    EXPECT_EQ(BoxOf(*view, adler.otto), nullptr);
    EXPECT_EQ(CheckChart(*view), "");
    // Maria stands beside Hans, the children one row below.
    EXPECT_EQ(BoxOf(*view, adler.maria)->m_rcBox.top, BoxOf(*view, adler.hans)->m_rcBox.top);
    EXPECT_GT(BoxOf(*view, adler.jan)->m_rcBox.top, BoxOf(*view, adler.hans)->m_rcBox.bottom);

    // Without partners their boxes are hidden and the children hang from Hans.
    GetChartOptionFields().m_nPartners = 1;
    view = Chart(CDiagramView::CHART_DESCENDANTS);
    // The box is hidden, not removed, so BoxOf still finds it.
    EXPECT_FALSE(BoxOf(*view, adler.maria)->IsVisible());
    // With the partner hidden, the line to the children must not start from a box that is not
    // drawn.
    EXPECT_EQ(BoxOf(*view, adler.hans)->ChildConnector()->SourceBox()->m_pPerson, adler.hans);
    EXPECT_EQ(CheckChart(*view), "");
}

// Two cousins' child: the great-grandparents appear once, and their two children share one line.
TEST_F(ChartTest, PedigreeCollapseDrawsACommonCoupleOnce) {
    CFamily& f = adler.Family();
    CPerson* a = adler.AddPerson(L"A", L"X", GENDER_MALE);
    CPerson* b = adler.AddPerson(L"B", L"X", GENDER_FEMALE);
    CPerson* c = adler.AddPerson(L"C", L"X", GENDER_MALE);
    CPerson* d = adler.AddPerson(L"D", L"X", GENDER_FEMALE);
    CPerson* x = adler.AddPerson(L"Xa", L"Y", GENDER_FEMALE);
    CPerson* y = adler.AddPerson(L"Ya", L"Z", GENDER_MALE);
    CPerson* e = adler.AddPerson(L"E", L"X", GENDER_MALE);
    CPerson* g = adler.AddPerson(L"F", L"Z", GENDER_FEMALE);
    CPerson* child = adler.AddPerson(L"G", L"X", GENDER_MALE);
    // A and B have the children C and D; E comes from C and F from D, so E and F are cousins and G
    // is their child. G therefore reaches A and B by two paths.
    CRelationship* ab = f.AddPartnerToPerson(a, b, 0);
    f.AddChildToPartnership(ab, c, 0);
    f.AddChildToPartnership(ab, d, 0);
    f.AddChildToPartnership(f.AddPartnerToPerson(c, x, 0), e, 0);
    f.AddChildToPartnership(f.AddPartnerToPerson(y, d, 0), g, 0);
    f.AddChildToPartnership(f.AddPartnerToPerson(e, g, 0), child, 0);
    // The chart starts at the selected person, so G must be selected before any view is built.
    adler.Session().SetSelectedPerson(child);
    GetChartOptionFields().m_bAllGenerations = 1;
    // The two ways of placing boxes must both merge the common couple.
    for (int dense : {0, 1}) {
        GetChartOptionFields().m_nDenseBoxes = dense;
        auto view = Chart(CDiagramView::CHART_ANCESTORS);
        int boxesOfA = 0;
        for (const auto& box : view->m_arrBoxes)
            boxesOfA += box->m_pPerson == a ? 1 : 0;
        // A walk that made a box for each path would count two here, one through C and one through
        // D.
        EXPECT_EQ(boxesOfA, 1) << DescribeBoxes(*view);
        const CPersonConnectionsDiagram* line = BoxOf(*view, c)->ParentConnector();
        ASSERT_NE(line, nullptr);
        // The same connector object for both, not two lines that happen to lie on each other.
        EXPECT_EQ(line, BoxOf(*view, d)->ParentConnector());
        EXPECT_EQ(line->m_arrTargets.size(), 2u);
        EXPECT_EQ(CheckChart(*view), "") << "dense " << dense;
    }
}

// Generated families under every placement: boxes never overlap, lines join the right boxes and
// the sheets cover the chart once.
TEST_F(ChartTest, GeneratedFamiliesLayOutSoundlyUnderEveryOption) {
    CFamily& f = adler.Family();
    // The fixed seed gives the same families on every run, so a failure can be repeated. The
    // standard defines the numbers of mt19937 but not those of its distributions, hence the plain
    // remainders below. Adding or moving a draw changes every family after it.
    std::mt19937 random(7);
    std::vector<CPerson*> generation{adler.hans};
    CPerson* start = adler.hans;
    // Descendants: four generations, each person with up to two partners and three children.
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<CPerson*> next;
        for (CPerson* person : generation) {
            // 0 to 2 partners; the count of children below runs from 0 to 3.
            const int partners = static_cast<int>(random() % 3);
            for (int k = 0; k < partners; ++k) {
                CPerson* partner = adler.AddPerson(
                    L"P", L"Q", person->m_nGender == GENDER_MALE ? GENDER_FEMALE : GENDER_MALE);
                CRelationship* r = f.AddPartnerToPerson(person, partner, 0);
                const int children = static_cast<int>(random() % 4);
                for (int n = 0; n < children; ++n) {
                    CPerson* c =
                        adler.AddPerson(L"K" + std::to_wstring(n), L"Q", 1 + static_cast<int>(random() % 2));
                    f.AddChildToPartnership(r, c, 0);
                    // Children alone carry on to the next round; partners get no further family of
                    // their own.
                    next.push_back(c);
                }
            }
        }
        generation = next;
    }
    // Ancestors: five generations above Otto and Erna, some parents missing.
    std::vector<CPerson*> line{adler.otto, adler.erna};
    for (int depth = 0; depth < 5; ++depth) {
        std::vector<CPerson*> above;
        for (CPerson* person : line) {
            // One draw decides the parents: 0 adds none, 1 just the mother, and 2 to 4 add both.
            // The gaps bring in lines that end early and couples with an empty place.
            const unsigned roll = random() % 5;
            if (roll == 0)
                continue;
            CPerson* father = roll == 1 ? nullptr : adler.AddPerson(L"V", L"R", GENDER_MALE);
            CPerson* mother = adler.AddPerson(L"M", L"R", GENDER_FEMALE);
            if (father) {
                f.AddChildToPartnership(f.AddPartnerToPerson(father, mother, 0), person, 0);
                above.push_back(father);
            } else {
                // A lone mother is added without a partnership made here, which tests the place of
                // a missing father.
                f.AddParentToPerson(person, mother, 0);
            }
            // The mother's line is followed whether or not there is a father.
            above.push_back(mother);
        }
        line = above;
    }
    adler.Session().SetSelectedPerson(start);
    // Four chart types with four two-way options make 4 * 16 = 64 layouts of the same family.
    for (int type : {0, 1, 5, 12})
        for (int dense : {0, 1})
            for (int vertical : {0, 1})
                for (int mirror : {0, 1})
                    for (int compression : {0, 1}) {
                        ChartOptionFields& o = GetChartOptionFields();
                        // Starts each round from defaults, so nothing carries over from the round
                        // before.
                        o = ChartOptionFields{};
                        o.m_bAllGenerations = 1;
                        o.m_nDenseBoxes = dense;
                        o.m_nArrangement = vertical;
                        o.m_nDirection = mirror;
                        // Compression is kept in the session's options and not in the chart
                        // options, so the reset above does not touch it and it is set in every
                        // round.
                        adler.Session().ChangeOptions([&](CTriboraOptions& options) {
                            options.m_DiagramOptions.m_bCompression = compression;
                        });
                        auto view = Chart(type);
                        const std::string problem = CheckChart(*view);
                        EXPECT_EQ(problem, "")
                            << "type " << type << " dense " << dense << " vertical " << vertical << " mirror "
                            << mirror << " one page " << compression;
                        // Compression means fitting the chart on one page, however large the
                        // family is.
                        if (compression) {
                            EXPECT_EQ(view->m_nPages, 1);
                        }
                    }
}

TEST_F(ChartTest, MosaicSheetsAndOnePageFit) {
    GetChartOptionFields().m_bAllGenerations = 1;
    // A wide family: twenty children of Hans and Maria.
    for (int n = 0; n < 20; ++n)
        adler.Family().AddChildToPartnership(
            adler.hansMaria, adler.AddPerson(L"Kind" + std::to_wstring(n), L"Adler", GENDER_MALE), 0);
    GetChartOptionFields().m_nArrangement = 1;
    auto view = Chart(CDiagramView::CHART_DESCENDANTS);
    // The twenty new children stand in one row with Jan and Eva, which is wider than a sheet.
    EXPECT_GT(view->m_nPagesAcross, 1);
    // Here all sheets of the mosaic are pages; compare RoyalChartTest below, where the empty ones
    // are left out.
    EXPECT_EQ(view->m_nPages, view->m_nPagesAcross * view->m_nPagesDown);
    EXPECT_EQ(view->m_dScale, 1.0);
    EXPECT_EQ(CheckChart(*view), "");
    // Kept for the comparison with the zoomed chart, as the view is replaced below.
    const int fullAcross = view->m_nPagesAcross;

    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_DiagramOptions.m_bCompression = 1; });
    view = Chart(CDiagramView::CHART_DESCENDANTS);
    EXPECT_EQ(view->m_nPages, 1);
    EXPECT_LT(view->m_dScale, 1.0);
    // The shrinking is held in the scale of the view; the zoom chosen by the user stays at 100.
    EXPECT_EQ(view->m_nZoom, 100);
    for (const auto& b : view->m_arrBoxes) {
        if (b->m_pPerson && b->IsVisible()) {
            EXPECT_GE(b->m_rcBox.left, view->m_rcBody.left);
            EXPECT_LE(b->m_rcBox.right, view->m_rcBody.right);
        }
    }

    // A zoom of 50 % halves the boxes' distances and fits on fewer sheets.
    adler.Session().ChangeOptions(
        [&](CTriboraOptions& options) { options.m_DiagramOptions.m_bCompression = 0; });
    // Compression is off again by now, as it would put the chart on one page and hide the effect
    // of the zoom.
    adler.Session().ChangeOptions([&](CTriboraOptions& options) { options.m_DiagramOptions.m_nScale = 50; });
    auto half = Chart(CDiagramView::CHART_DESCENDANTS);
    EXPECT_LT(half->m_nPagesAcross, fullAcross);
    EXPECT_EQ(CheckChart(*half), "");
}

// Victoria's ancestors in royal92.ged reach back seventy generations along a few lines: most
// sheets of the mosaic would be empty, and only those that boxes lie on are pages, each labelled
// with its place in the mosaic.
TEST(RoyalChartTest, AMosaicLeavesOutTheSheetsThatNoBoxLiesOn) {
    // This test does without the fixture, so it resets the shared options itself, before the first
    // view and at the end.
    RecordingUserInterface ui;
    ShippedTexts english;
    ScratchFolder folder;
    // The settings go into the scratch folder, away from those of a real user.
    CFamilySession session((folder.Path() / "settings").wstring());
    ASSERT_TRUE(session.OpenSystemDatabase());
    // Built from the source folder, so the test does not depend on the directory it is started in.
    const std::filesystem::path royal = std::filesystem::path(TestSourceDir()) / "tests/data/gedcom/royal92.ged";
    ASSERT_NE(session.ImportGEDCOMPath(royal.wstring()), nullptr) << royal;
    for (IFamilyObject* record : *session.COpenFamily::GetFamily()->m_pPersonArray) {
        auto* person = static_cast<CPerson*>(record);
        CPersonNames* name = person->GetActualName();
        // The given names may go on after the first one, so their start is compared; the surname
        // must match in full.
        if (name && name->GetGivenNames().starts_with(L"Victoria") && name->GetSurname() == L"Hanover")
            session.SetSelectedPerson(person);
    }
    ASSERT_NE(session.GetSelectedPerson(), nullptr);
    CSessionReportDocument document(session);
    GetChartOptionFields() = ChartOptionFields{};
    GetChartOptionFields().m_bAllGenerations = 1;
    gfx::CFixedTextMeasurer measurer;
    for (const int dense : {0, 1}) {
        SCOPED_TRACE(dense);
        GetChartOptionFields().m_nDenseBoxes = dense;
        CDiagramView view(&document);
        view.SetReportType(CDiagramView::CHART_ANCESTORS, false);
        LayOutChart(view, measurer);
        EXPECT_GT(view.m_nGenerationRows, 50);
        const int sheets = view.m_nPagesAcross * view.m_nPagesDown;
        // Fewer than half of the sheets may be pages, for instance at most 49 of 100.
        EXPECT_LT(view.m_nPages * 2, sheets) << "most sheets hold nothing";
        EXPECT_EQ(CheckChart(view), "");
        // The last page says where in the mosaic it belongs.
        const int sheet = view.SheetOfPage(view.m_nPages);
        // Row and column count from 1 in the label: with three sheets across, sheet 5 gives 4 / 3
        // + 1 = 2 and 4 % 3 + 1 = 2, so "(2, 2)".
        const std::string label = "(" + std::to_string((sheet - 1) / view.m_nPagesAcross + 1) + ", " +
                                  std::to_string((sheet - 1) % view.m_nPagesAcross + 1) + ")";
        EXPECT_NE(RecordPage(view, view.m_nPages, measurer).find(label), std::string::npos) << label;
    }
    GetChartOptionFields() = ChartOptionFields{};
}

TEST_F(ChartTest, SmallChartIsCentredAndTheBodyStartsBelowTheHeader) {
    auto view = Chart(CDiagramView::CHART_FAMILY);
    EXPECT_EQ(view->m_nPages, 1);
    EXPECT_GT(view->m_rcBody.top, view->m_rcHeader.bottom);
    view->m_strTitle.clear();
    LayOutChart(*view, measurer);
    // Set again by the build: clear it after and lay out only.
    view->m_strTitle.clear();
    // From here the steps of the layout are called one by one, without the build that would put
    // the title back. The printable area comes first, as the body and header are placed within it.
    CReportDevice device(A4At300(), measurer);
    CPrintInfo info;
    view->CalcPrintableRect(device, &info, false);
    view->RecalcLayout(device, &info, 0, 0);
    // Without a title the header shrinks to no height.
    EXPECT_EQ(view->m_rcHeader.bottom, view->m_rcHeader.top);
    EXPECT_GE(view->m_rcBody.top, view->m_rcPage.top);
    // Centred: equal room left and right of the graphic, within the margins.
    const gfx::Rect& body = view->m_rcBody;
    // The extremes start at opposite ends, so the first drawn box replaces both.
    int left = 1 << 30, right = 0;
    for (const auto& b : view->m_arrBoxes) {
        if (b->m_pPerson && b->IsVisible()) {
            left = std::min(left, b->m_rcBox.left);
            right = std::max(right, b->m_rcBox.right);
        }
    }
    // 60 dots at 300 dpi are a fifth of an inch, about 5 mm, which leaves room for rounding and
    // for the lines beside the boxes.
    EXPECT_NEAR(left - body.left, body.right - right, 60);
}

TEST_F(ChartTest, NamesAreShownLiterallyEvenWithMarkupCharacters) {
    CPersonNames* name = adler.hans->GetActualName();
    // The name imitates the font and line codes that the box texts use themselves. It is set
    // before the chart is built, because the box texts are made then.
    name->SetGivenNames(L"Hans <f2>\n<l9>");
    auto view = Chart(CDiagramView::CHART_FAMILY);
    gfx::CRecordingSurface surface(300, 300, measurer);
    CReportDevice device(A4At300(), measurer, &surface);
    CPrintInfo info;
    // The page number must be set before the two calls below, which prepare and draw the page it
    // names.
    info.m_nCurPage = 1;
    view->OnPrepareDC(device, &info);
    view->OnPrint(device, &info);
    // The codes come out as plain characters, and the line break becomes a space so that the name
    // stays on one line.
    EXPECT_NE(surface.GetRecording().find("Hans <f2> <l9>"), std::string::npos) << surface.GetRecording();
}

TEST_F(ChartTest, BoxTextsFollowTheDisplayChoice) {
    auto view = Chart(CDiagramView::CHART_FAMILY);
    const CPersonObjectDiagram* hans = BoxOf(*view, adler.hans);
    // The short form has the date of birth alone, after the code for its font.
    EXPECT_EQ(hans->m_strInfo, L"<f1>(*01.02.1950)");
    EXPECT_NE(BoxOf(*view, adler.maria)->m_strName.find(L"<f1>geb. <f2>Brandt"), std::wstring::npos)
        << BoxOf(*view, adler.maria)->m_strName;
    GetChartOptionFields().m_nDisplay = 1;
    view = Chart(CDiagramView::CHART_FAMILY);
    // The box is looked up again, since the earlier pointer went with the replaced view. The 37
    // characters reach just into the next font code: the birth entry is compared in full, and of
    // what follows only that another entry begins.
    EXPECT_EQ(BoxOf(*view, adler.hans)->m_strInfo.substr(0, 37), L"<f1>Geboren:  01.02.1950, Kassel\n\n<f1");
}

// Golden pages of each chart of the Adler family, as the recording surface draws them.
TEST_F(ChartTest, AdlerChartsDrawAsTheGoldenFilesSay) {
    GetChartOptionFields().m_bAllGenerations = 1;
    GetChartOptionFields().m_nArrangement = 1;
    const std::pair<int, const char*> charts[] = {
        {CDiagramView::CHART_ANCESTORS, "adler-ancestors.txt"},
        {CDiagramView::CHART_DESCENDANTS, "adler-descendants.txt"},
        {CDiagramView::CHART_BOTH, "adler-both.txt"},
        {CDiagramView::CHART_FAMILY, "adler-family.txt"},
    };
    for (const auto& [type, file] : charts) {
        auto view = Chart(type);
        // With a single page the recording of page 1 holds the whole chart; a second page would
        // otherwise go unchecked.
        ASSERT_EQ(view->m_nPages, 1);
        const std::string page = RecordPage(*view, 1, measurer);
        // The path climbs out of the folder the helper starts from, as these golden files are kept
        // with the charts. An empty answer means the page matches.
        EXPECT_EQ(CompareWithGolden(std::string("../../../charts/core/golden/") + file, page), "");
    }
}
