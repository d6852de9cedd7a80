// The metrics and the layouts of the family tree: the sizes by orientation, density, zoom and
// the "Info" setting, and over generated families (second marriages, unknown partners, cousins
// who marry) that no two boxes overlap, that every connector joins the right boxes and that the
// start box is scrolled to the middle but never before the start of the scroll area.

#include "model/family/CFamily.h"
#include "tests/views/core/tree/TreeFixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

TEST(TreeMetrics, TableOfOrientationAndDensity) {
    struct Case {
        bool settings;
        int direction, density;
        int x, y;
    };
    const Case cases[] = {
        {true, TREE_HORIZONTAL, TREE_COMPACT, 70, 50}, {true, TREE_HORIZONTAL, TREE_EXPANDED, 50, 30},
        {true, TREE_VERTICAL, TREE_COMPACT, 50, 70},   {true, TREE_VERTICAL, TREE_EXPANDED, 50, 30},
        {false, TREE_VERTICAL, TREE_EXPANDED, 70, 50},
    };
    for (const Case& c : cases) {
        TreeSettings settings{c.settings, c.direction, c.density, 0};
        const TreeMetrics m = CalcMetrics(settings, 1.0, 1.0, true);
        EXPECT_EQ(m.spaceX, c.x);
        EXPECT_EQ(m.spaceY, c.y);
        EXPECT_EQ(m.boxWidth, 200);
        EXPECT_EQ(m.boxHeight, 100);
        EXPECT_EQ(m.markerSize, 32);
        EXPECT_EQ(m.textWidth, 150);
        // Without settings there is no photo area.
        EXPECT_EQ(m.photoSize, c.settings ? 50 : 0);
        EXPECT_EQ(m.textGap, c.settings ? 5 : 0);
    }
}

TEST(TreeMetrics, ZoomAndDisplayScale) {
    const TreeSettings vertical{true, TREE_VERTICAL, TREE_COMPACT, 0};
    // 150 % zooms box, spacing, photo, marker and text width, not the margins or the gap.
    TreeMetrics m = CalcMetrics(vertical, 1.0, 1.5, true);
    EXPECT_EQ(m.boxWidth, 300);
    EXPECT_EQ(m.boxHeight, 150);
    EXPECT_EQ(m.spaceX, 75);
    EXPECT_EQ(m.spaceY, 105);
    EXPECT_EQ(m.photoSize, 75);
    EXPECT_EQ(m.markerSize, 48);
    EXPECT_EQ(m.textWidth, 225);
    EXPECT_EQ(m.textGap, 5);
    EXPECT_EQ(m.marginX, 10);
    EXPECT_EQ(m.marginY, 20);
    // The zoom is not applied unless asked.
    EXPECT_EQ(CalcMetrics(vertical, 1.0, 1.5, false).boxWidth, 200);
    // Display scale 1.25 scales everything, margins and gap too, truncated.
    m = CalcMetrics(vertical, 1.25, 1.0, true);
    EXPECT_EQ(m.spaceY, 87);
    EXPECT_EQ(m.textGap, 6);
    EXPECT_EQ(m.marginX, 12);
    // "Info" 1 (and any other value) leaves no photo area.
    EXPECT_EQ(CalcMetrics({true, TREE_VERTICAL, TREE_COMPACT, 1}, 1.0, 1.0, true).photoSize, 0);
    EXPECT_EQ(CalcMetrics({true, TREE_VERTICAL, TREE_COMPACT, 2}, 1.0, 1.0, true).textGap, 0);
}

TEST(TreeMetrics, ZoomNeverReachesZero) {
    EXPECT_EQ(ClampTreeZoom(0.0), kMinTreeZoom);
    EXPECT_EQ(ClampTreeZoom(-2.0), kMinTreeZoom);
    EXPECT_EQ(ClampTreeZoom(1.5), 1.5);
    EXPECT_EQ(ClampTreeZoom(100.0), kMaxTreeZoom);
    EXPECT_GT(TreeFont(kMinTreeZoom, TREE_FONT_BOLD, 96).pixelHeight, 0);
}

// --- Generated families ------------------------------------------------------------------------------

// Six founding couples and five generations of descendants: some single, some with an unknown
// partner, some marrying a cousin, others an outsider (with or without parents), some a second
// time. Returns a person of the middle generation with parents.
CPerson* GenerateFamily(PersonFamily& f, unsigned seed) {
    std::mt19937 rng(seed);
    const auto chance = [&](unsigned percent) { return rng() % 100 < percent; };
    int counter = 0;
    const auto person = [&](int gender) {
        const std::wstring name = L"P" + std::to_wstring(counter++);
        return gender == GENDER_MALE ? f.Man(name) : f.Woman(name);
    };
    const auto other = [](int gender) { return gender == GENDER_MALE ? GENDER_FEMALE : GENDER_MALE; };
    const auto marry = [&](CPerson* a, CPerson* b) {
        return a->m_nGender == GENDER_MALE ? f.Marry(a, b) : f.Marry(b, a);
    };
    std::vector<CRelationship*> couples;
    for (int i = 0; i < 6; ++i)
        couples.push_back(marry(person(GENDER_MALE), person(GENDER_FEMALE)));
    std::vector<CPerson*> middle;
    std::map<CPerson*, CRelationship*> parentsOf;
    for (int generation = 1; generation <= 5; ++generation) {
        std::vector<CPerson*> kids;
        for (CRelationship* couple : couples) {
            const unsigned count = rng() % 4;
            for (unsigned k = 0; k < count; ++k) {
                CPerson* kid = person(chance(50) ? GENDER_MALE : GENDER_FEMALE);
                f.Child(couple, kid);
                parentsOf[kid] = couple;
                kids.push_back(kid);
            }
        }
        if (generation == 3)
            middle = kids;
        std::shuffle(kids.begin(), kids.end(), rng);
        couples.clear();
        std::vector<CPerson*> married;
        for (CPerson* kid : kids) {
            if (std::find(married.begin(), married.end(), kid) != married.end())
                continue;
            const unsigned roll = rng() % 100;
            if (roll < 15)
                continue; // single
            if (roll < 25) {
                couples.push_back(marry(kid, f.Unknown(other(kid->m_nGender))));
                continue;
            }
            CPerson* spouse = nullptr;
            if (roll < 45) {
                // A cousin (or a more distant relative) of the other gender, not a sibling.
                for (CPerson* candidate : kids)
                    if (candidate != kid && candidate->m_nGender != kid->m_nGender &&
                        parentsOf[candidate] != parentsOf[kid] &&
                        std::find(married.begin(), married.end(), candidate) == married.end()) {
                        spouse = candidate;
                        break;
                    }
            }
            if (!spouse) {
                spouse = person(other(kid->m_nGender));
                if (chance(40)) {
                    CRelationship* inLaws = marry(person(GENDER_MALE), person(GENDER_FEMALE));
                    f.Child(inLaws, spouse);
                }
            }
            married.push_back(kid);
            married.push_back(spouse);
            couples.push_back(marry(kid, spouse));
            if (chance(15))
                couples.push_back(marry(kid, person(other(kid->m_nGender))));
        }
        if (couples.empty())
            couples.push_back(marry(person(GENDER_MALE), person(GENDER_FEMALE)));
    }
    return middle.empty() ? nullptr : middle[rng() % middle.size()];
}

TEST(TreeProperties, GeneratedFamiliesLayOutWithoutOverlapInEveryOrientationAndDensity) {
    gfx::CFixedTextMeasurer measurer;
    int trees = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        PersonFamily generated;
        CPerson* start = GenerateFamily(generated, seed);
        if (!start)
            continue;
        CFamilyTree local{measurer, 96, 96, 1.0};
        RecordingCanvas localCanvas;
        local.SetCanvas(&localCanvas);
        local.SetDocument(&generated.session);
        for (const gfx::Size client : {gfx::Size{800, 600}, gfx::Size{300, 200}}) {
            local.SetClientSize(client.cx, client.cy);
            for (int direction : {TREE_VERTICAL, TREE_HORIZONTAL}) {
                for (int density : {TREE_COMPACT, TREE_EXPANDED}) {
                    for (int generations : {5, 7}) {
                        generated.session.ChangeOptions(
                            [&](CTriboraOptions& options) { options.m_nTreeDirection = direction; });
                        generated.session.ChangeOptions(
                            [&](CTriboraOptions& options) { options.m_nTreeDensity = density; });
                        generated.session.StartTreeFrom(start);
                        generated.session.SetSelectedPerson(start);
                        generated.session.SetGenerations(generations, generated.session.GetMaxGenerations());
                        local.SetStartPerson(start);
                        ASSERT_FALSE(local.GetObjects().empty());
                        const std::string failures = CheckLayout(local, generated.family, client);
                        EXPECT_EQ(failures, "")
                            << "seed " << seed << " direction " << direction << " density " << density
                            << " generations " << generations << " client " << client.cx;
                        // The scroll area holds every placed box.
                        for (const auto& box : local.GetObjects()) {
                            if (box->IsPlaced()) {
                                EXPECT_TRUE(box->m_rcBox.left >= 0 && box->m_rcBox.top >= 0 &&
                                            box->m_rcBox.right <= local.GetScrollSize().cx &&
                                            box->m_rcBox.bottom <= local.GetScrollSize().cy)
                                    << "seed " << seed;
                            }
                        }
                        ++trees;
                    }
                }
            }
        }
    }
    EXPECT_GT(trees, 100);
}

// --- Particular layouts ------------------------------------------------------------------------------------

TEST_F(TreeTest, CompactVerticalStartCoupleSitsEitherSideOfTheAxisAndAncestorsGrowOutwards) {
    CPerson* paul = f.Man(L"Paul");
    CPerson* anna = f.Woman(L"Anna");
    f.Marry(paul, anna);
    CPerson* ernst = f.Man(L"Ernst");
    CPerson* frieda = f.Woman(L"Frieda");
    CPerson* otto = f.Man(L"Otto");
    CPerson* maria = f.Woman(L"Maria");
    f.Parents(ernst, frieda, {paul});
    f.Parents(otto, maria, {anna});
    Orient(TREE_VERTICAL, TREE_COMPACT);
    Show(anna, 3);
    const int x = tree.GetMetrics().spaceX;
    // Paul left of the gap, Anna right of it; Paul's parents above him to the left, Anna's
    // above her to the right.
    EXPECT_EQ(Box(anna)->m_rcBox.left - Box(paul)->m_rcBox.right, x);
    EXPECT_EQ(Box(frieda)->m_rcBox.right, Box(paul)->m_rcBox.right);
    EXPECT_EQ(Box(ernst)->m_rcBox.right + x, Box(frieda)->m_rcBox.left);
    EXPECT_EQ(Box(otto)->m_rcBox.left, Box(anna)->m_rcBox.left);
    EXPECT_EQ(Box(maria)->m_rcBox.left, Box(otto)->m_rcBox.right + x);
    EXPECT_EQ(Box(paul)->m_rcBox.top - Box(ernst)->m_rcBox.bottom, tree.GetMetrics().spaceY);
    // Lanes: each side's parents line is alone in its group.
    EXPECT_TRUE(Box(paul)->m_pParentConnection->m_bLeftSide);
    EXPECT_FALSE(Box(anna)->m_pParentConnection->m_bLeftSide);
    EXPECT_EQ(Box(paul)->m_pParentConnection->m_nLanes, 2);
    EXPECT_EQ(Box(paul)->m_pParentConnection->m_nLane, 1);
}

TEST_F(TreeTest, ManyChildLinesWidenTheGapToAMillimetrePerLane) {
    // Twelve children, each with a child: twelve lines in the one gap below them.
    CPerson* paul = f.Man(L"Paul");
    CPerson* anna = f.Woman(L"Anna");
    CRelationship* couple = f.Marry(paul, anna);
    for (int i = 0; i < 12; ++i) {
        CPerson* kid = f.Man(L"K" + std::to_wstring(i));
        f.Child(couple, kid);
        f.Parents(kid, f.Woman(L"W" + std::to_wstring(i)), {f.Man(L"G" + std::to_wstring(i))});
    }
    Orient(TREE_VERTICAL, TREE_COMPACT);
    tree.SetZoom(100);
    Show(anna, 5);
    // 13 lanes in the children's gap; at 96 dpi a millimetre is 3 pixels.
    int most = 0;
    for (const auto& connection : tree.GetConnections())
        most = std::max(most, connection->m_nLanes);
    EXPECT_EQ(most, 13);
    EXPECT_EQ(tree.GetMetrics().spaceY, std::max(70, 3 * 13));
    tree.SetZoom(400);
    EXPECT_EQ(tree.GetMetrics().spaceY, std::max(280, 12 * 13));
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
}

TEST_F(TreeTest, EveryCoupleOfACrowdedDescendantRowPlacesItsChildren) {
    // Four generations of three children per couple, each married, some twice: rows where many
    // couples each go down to their own children.
    CPerson* root = f.Man(L"Root");
    std::vector<CRelationship*> couples{f.Marry(root, f.Woman(L"Rose"))};
    int n = 0;
    for (int generation = 0; generation < 4; ++generation) {
        std::vector<CRelationship*> next;
        for (CRelationship* couple : couples)
            for (int k = 0; k < 3; ++k) {
                const bool daughter = k % 2 != 0;
                const std::wstring name = std::to_wstring(n++);
                CPerson* kid = daughter ? f.Woman(L"D" + name) : f.Man(L"S" + name);
                f.Child(couple, kid);
                next.push_back(daughter ? f.Marry(f.Man(L"H" + name), kid)
                                        : f.Marry(kid, f.Woman(L"W" + name)));
                if (k == 2 && generation < 2)
                    next.push_back(f.Marry(kid, f.Woman(L"V" + name)));
            }
        couples = next;
    }
    for (const int direction : {TREE_VERTICAL, TREE_HORIZONTAL}) {
        Orient(direction, TREE_COMPACT);
        for (const int generations : {5, 9}) {
            Show(root, generations);
            SCOPED_TRACE(testing::Message() << "direction " << direction << ", generations " << generations);
            const auto& boxes = tree.GetObjects();
            EXPECT_GT(boxes.size(), generations == 9 ? 200u : 20u);
            EXPECT_TRUE(
                std::all_of(boxes.begin(), boxes.end(), [](const auto& box) { return box->IsPlaced(); }));
            EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
        }
    }
}

TEST_F(TreeTest, ExpandedLayoutCentresTheChildrenOnTheGapBetweenThePartners) {
    CPerson* paul = f.Man(L"Paul");
    CPerson* anna = f.Woman(L"Anna");
    CPerson* a = f.Man(L"A");
    CPerson* b = f.Woman(L"B");
    CPerson* c = f.Man(L"C");
    f.Parents(paul, anna, {a, b, c});
    for (int direction : {TREE_VERTICAL, TREE_HORIZONTAL}) {
        Orient(direction, TREE_EXPANDED);
        Show(anna, 3);
        const gfx::Rect& p = Box(paul)->m_rcBox;
        const gfx::Rect& q = Box(anna)->m_rcBox;
        const gfx::Rect first = Box(a)->m_rcBox;
        const gfx::Rect last = Box(c)->m_rcBox;
        if (direction == TREE_VERTICAL) {
            const int gapMiddle = p.right + (q.left - p.right) / 2;
            EXPECT_LE(std::abs((first.left + last.right) / 2 - gapMiddle), 1);
            EXPECT_EQ(first.top - p.bottom, tree.GetMetrics().spaceY);
        } else {
            const int gapMiddle =
                std::min(p.bottom, q.bottom) + (std::max(p.top, q.top) - std::min(p.bottom, q.bottom)) / 2;
            EXPECT_LE(std::abs((std::min(first.top, last.top) + std::max(first.bottom, last.bottom)) / 2 -
                               gapMiddle),
                      1);
            EXPECT_EQ(first.left - p.right, tree.GetMetrics().spaceX);
        }
        EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
    }
}

TEST_F(TreeTest, ExpandedLayoutLeavesAnUnknownPartnerOfADescendantUnplaced) {
    // The unknown wife of a son: the son takes the second place, her box stays unplaced.
    CPerson* paul = f.Man(L"Paul");
    CPerson* anna = f.Woman(L"Anna");
    CPerson* kid = f.Man(L"Kim");
    f.Parents(paul, anna, {kid});
    CPerson* unknown = f.Unknown(GENDER_FEMALE);
    f.Parents(kid, unknown, {f.Man(L"Grandson")});
    Orient(TREE_HORIZONTAL, TREE_EXPANDED);
    Show(anna, 5);
    EXPECT_FALSE(Box(unknown)->IsPlaced());
    EXPECT_TRUE(Box(kid)->IsPlaced());
    Orient(TREE_HORIZONTAL, TREE_COMPACT);
    tree.UpdateView();
    EXPECT_TRUE(Box(unknown)->IsPlaced());
}

TEST_F(TreeTest, ALargeTreeStartsScrolledToTheStartBoxAndASmallOneIsCentred) {
    CPerson* paul = f.Man(L"Paul");
    CPerson* anna = f.Woman(L"Anna");
    CRelationship* couple = f.Marry(paul, anna);
    for (int i = 0; i < 20; ++i)
        f.Child(couple, f.Man(L"K" + std::to_wstring(i)));
    Orient(TREE_VERTICAL, TREE_COMPACT);
    tree.SetScrollBarSizes(15, 15);
    Show(anna, 3);
    // Twenty children are wider than the window: Anna's box is in its middle.
    EXPECT_GT(tree.GetScrollSize().cx, 800);
    EXPECT_EQ(canvas.scrollSize, tree.GetScrollSize());
    EXPECT_EQ(canvas.scrollPosition, tree.GetScrollPosition());
    EXPECT_LE(std::abs(Centre(Box(anna)).x - 400), 1);
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
    // A window wider than the tree: no scrolling, the tree centred.
    tree.SetClientSize(20000, 3000);
    EXPECT_EQ(tree.GetScrollPosition(), (gfx::Point{0, 0}));
    EXPECT_LE(tree.GetScrollSize().cx, 20000);
    const gfx::Rect& p = Box(paul)->m_rcBox;
    const gfx::Rect& a = Box(anna)->m_rcBox;
    EXPECT_LE(std::abs((p.left + a.right) / 2 + tree.GetMetrics().marginX / 2 - 10000), 2);
}

TEST_F(TreeTest, ZoomZeroAndTinyWindowsDoNotBreakTheLayout) {
    CPerson* paul = f.Man(L"Paul");
    CPerson* anna = f.Woman(L"Anna");
    f.Parents(paul, anna, {f.Man(L"Kid")});
    Show(anna);
    tree.SetZoom(0);
    EXPECT_EQ(tree.GetZoomPercent(), 10);
    EXPECT_GT(tree.GetMetrics().boxWidth, 0);
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
    tree.SetZoom(-50);
    EXPECT_EQ(tree.GetZoomPercent(), 10);
    tree.SetZoom(100);
    EXPECT_EQ(tree.GetZoom(), 1.0);
    // A window of no size is ignored.
    tree.SetClientSize(0, 0);
    tree.SetClientSize(1, 1);
    EXPECT_EQ(CheckLayout(tree, f.family, {1, 1}), "");
}

TEST_F(TreeTest, NamesWiderThanTheTextWidthAreCutAndMarked) {
    CPerson* long_ = f.Man(L"Maximilian Alexander Friedrich Wilhelm", L"von Hohenzollern-Sigmaringen");
    CPerson* anna = f.Woman(L"Anna");
    f.Marry(long_, anna);
    Show(anna, 1);
    const CPersonObject* box = Box(long_);
    EXPECT_TRUE(box->m_bTextCut == 0); // the information text decides, and it fits
    EXPECT_NE(box->m_strNameShown, box->m_strName);
    EXPECT_EQ(box->m_strNameShown.substr(box->m_strNameShown.size() - 3), L"...");
    // Every box is as wide as the widest text allows.
    EXPECT_EQ(Box(anna)->m_rcBox.Width(), box->m_rcBox.Width());
    EXPECT_LE(box->m_rcBox.Width(),
              tree.GetMetrics().textWidth + tree.GetMetrics().photoSize + tree.GetMetrics().textGap + 10);
}

TEST(PersonObjectTexts, ReturnsTabsAndCutsAreHandled) {
    gfx::CFixedTextMeasurer measurer;
    const int textWidth = CalcMetrics({true, TREE_VERTICAL, TREE_COMPACT, 0}, 1.0, 1.0, true).textWidth;
    CPersonObject box;
    box.m_strName = L"Short";
    box.m_strInfo = L"a\r\n\tb";
    const gfx::Size size = box.CalcTextRect(measurer, 96, 1.0, textWidth);
    EXPECT_EQ(box.m_strInfo, L"a\n    b");
    EXPECT_EQ(box.m_strInfoShown, L"a\n    b");
    EXPECT_FALSE(box.m_bTextCut);
    EXPECT_GT(size.cy, 0);
    // Without information text the name decides whether the box's texts were cut.
    box.m_strInfo.clear();
    box.m_strName = std::wstring(80, L'x');
    box.CalcTextRect(measurer, 96, 1.0, textWidth);
    EXPECT_TRUE(box.m_bTextCut);
    EXPECT_LE(measurer.GetTextExtent(TreeFont(1.0, TREE_FONT_BOLD, 96), 96, box.m_strNameShown).cx,
              textWidth);
}

// The lines measured in one batch ahead of the layout are the lines the layout measures: each
// collected line with the font CalcTextRect then asks for, and each line it asks for in full
// (not a shortened try, not one that had a carriage return) among those collected.
TEST(PersonObjectTexts, CollectedLinesAreTheLinesCalcTextRectMeasures) {
    using Line = std::pair<std::wstring, int>; // text, font style
    const auto styleOf = [](const gfx::FontSpec& font) {
        return font.italic ? TREE_FONT_BOLD_ITALIC : font.bold ? TREE_FONT_BOLD : TREE_FONT_NORMAL;
    };
    class Recording : public gfx::CFixedTextMeasurer {
    public:
        explicit Recording(std::function<int(const gfx::FontSpec&)> style) : m_style(std::move(style)) {}
        gfx::Size GetTextExtent(const gfx::FontSpec& font, int dpi, std::wstring_view text) const override {
            lines.emplace(std::wstring(text), m_style(font));
            return CFixedTextMeasurer::GetTextExtent(font, dpi, text);
        }
        mutable std::set<Line> lines;

    private:
        std::function<int(const gfx::FontSpec&)> m_style;
    };
    struct Case {
        const wchar_t* name;
        bool unknown;
        const wchar_t* info;
        std::set<Line> collected;
    };
    const Case cases[] = {
        {L"Anna Maria",
         false,
         L"Sosa no. 1\n*1950",
         {{L"Anna Maria", TREE_FONT_BOLD}, {L"Sosa no. 1", TREE_FONT_NORMAL}, {L"*1950", TREE_FONT_NORMAL}}},
        {L"N.N.", true, L"", {{L"N.N.", TREE_FONT_BOLD_ITALIC}}},
        // A name line with a carriage return is measured by the layout alone; empty lines by none.
        {L"Anna\r\nMaria\n",
         false,
         L"a\r\n\tb\n\n",
         {{L"Maria", TREE_FONT_BOLD}, {L"a", TREE_FONT_NORMAL}, {L"    b", TREE_FONT_NORMAL}}},
        // Too wide: the full line is collected, the shortened tries are not.
        {L"Maximilian Alexander Friedrich Wilhelm von Hohenzollern",
         false,
         L"*1950",
         {{L"Maximilian Alexander Friedrich Wilhelm von Hohenzollern", TREE_FONT_BOLD},
          {L"*1950", TREE_FONT_NORMAL}}},
    };
    const int textWidth = CalcMetrics({true, TREE_VERTICAL, TREE_COMPACT, 0}, 1.0, 1.0, true).textWidth;
    for (const Case& c : cases) {
        CPersonObject box;
        box.m_strName = c.name;
        box.m_bUnknown = c.unknown ? 1 : 0;
        box.m_strInfo = c.info;
        std::vector<std::wstring_view> names, unknownNames, infos;
        box.CollectTextLines(1.0, 96, names, unknownNames, infos);
        std::set<Line> collected;
        for (const auto& [lines, style] :
             {std::pair{&names, TREE_FONT_BOLD}, std::pair{&unknownNames, TREE_FONT_BOLD_ITALIC},
              std::pair{&infos, TREE_FONT_NORMAL}})
            for (const std::wstring_view line : *lines)
                collected.emplace(std::wstring(line), style);
        EXPECT_EQ(collected, c.collected) << c.name;

        const Recording measurer(styleOf);
        box.CalcTextRect(measurer, 96, 1.0, textWidth);
        for (const Line& line : collected)
            EXPECT_TRUE(measurer.lines.count(line)) << line.first;
        for (const Line& line : measurer.lines) {
            const bool tried = line.first.ends_with(L"...");
            const bool hadReturn =
                std::wstring_view(c.name).find(line.first + L"\r") != std::wstring_view::npos;
            if (!tried && !hadReturn) {
                EXPECT_TRUE(collected.count(line)) << line.first;
            }
        }
    }
}

} // namespace
