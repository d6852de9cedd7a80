// Which persons the family tree shows around its start person, in which rows and boxes, and how
// the document's changes reach it.

#include "model/family/CFamily.h"
#include "tests/views/core/tree/TreeFixture.h"

namespace {

using Names = std::vector<std::wstring>;

// Four generations: Anna (the start person) and Paul with their parents and grandparents,
// their children Clara (married to Felix, with Gerd) and David (single).
class AdlerTreeTest : public TreeTest {
protected:
    AdlerTreeTest() {
        gustav = f.Man(L"Gustav");
        hilde = f.Woman(L"Hilde");
        karl = f.Man(L"Karl");
        lena = f.Woman(L"Lena");
        otto = f.Man(L"Otto");
        maria = f.Woman(L"Maria");
        ernst = f.Man(L"Ernst");
        frieda = f.Woman(L"Frieda");
        paul = f.Man(L"Paul");
        anna = f.Woman(L"Anna");
        clara = f.Woman(L"Clara");
        david = f.Man(L"David");
        felix = f.Man(L"Felix");
        gerd = f.Man(L"Gerd");
        f.Parents(gustav, hilde, {otto});
        f.Parents(karl, lena, {maria});
        f.Parents(otto, maria, {anna});
        f.Parents(ernst, frieda, {paul});
        f.Parents(paul, anna, {clara, david});
        f.Parents(felix, clara, {gerd});
    }
    CPerson *gustav, *hilde, *karl, *lena, *otto, *maria, *ernst, *frieda, *paul, *anna, *clara, *david,
        *felix, *gerd;
};

TEST_F(AdlerTreeTest, FiveGenerationsShowGrandparentsToGrandchildren) {
    Show(anna);
    EXPECT_EQ(tree.GetGenerations(), 5);
    EXPECT_EQ(Row(0), (Names{L"Gustav", L"Hilde", L"Karl", L"Lena"}));
    EXPECT_EQ(Row(1), (Names{L"Ernst", L"Frieda", L"Otto", L"Maria"}));
    EXPECT_EQ(Row(2), (Names{L"Paul", L"Anna"}));
    EXPECT_EQ(Row(3), (Names{L"Felix", L"Clara", L"David"}));
    EXPECT_EQ(Row(4), (Names{L"Gerd"}));
    EXPECT_EQ(tree.GetMaxPerGeneration(), 4);
    // The start flag is on Anna's box only; the man stands first in the couple.
    for (const auto& box : tree.GetObjects())
        EXPECT_EQ(box->m_bStart != 0, box->m_pPerson == anna);
    EXPECT_EQ(Box(paul)->m_pPartnerConnection->m_pSourceBox, Box(paul));
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
}

TEST_F(AdlerTreeTest, TheSliderPositionGivesTheRows) {
    f.session.SetGenerations(5, f.session.GetMaxGenerations());
    EXPECT_EQ(tree.SetGenerations(0, false), 1);
    EXPECT_EQ(f.session.GetGenerations(), 1);
    Show(anna, 1);
    EXPECT_EQ(Row(0), (Names{L"Paul", L"Anna"}));
    EXPECT_EQ(tree.GetObjects().size(), 2u);

    Show(anna, 3);
    EXPECT_EQ(Row(0), (Names{L"Ernst", L"Frieda", L"Otto", L"Maria"}));
    EXPECT_EQ(Row(1), (Names{L"Paul", L"Anna"}));
    EXPECT_EQ(Row(2), (Names{L"Felix", L"Clara", L"David"}));
    EXPECT_EQ(tree.GetObjects().size(), 9u);

    EXPECT_EQ(CFamilyTree::GenerationsToSliderPos(5), 2);
    EXPECT_EQ(CFamilyTree::SliderPosToGenerations(2), 5);
    EXPECT_EQ(tree.SetGenerations(-3, false), 1);
}

TEST_F(AdlerTreeTest, ASelectedPartnerIsTheStartPersonsPartner) {
    CPerson* second = f.Man(L"Xaver");
    f.Marry(second, anna);
    Show(anna, 3, second);
    EXPECT_EQ(Row(1), (Names{L"Xaver", L"Anna"}));
    // Their partnership has no children.
    EXPECT_TRUE(Row(2).empty());
    // Otherwise the current partner.
    tree.SelectPerson(anna);
    tree.UpdateView();
    const CPersonNames* current = f.family.GetActualPartner(anna)->GetActualName();
    EXPECT_EQ(Row(1), (Names{current->GetGivenNames(), L"Anna"}));
}

TEST_F(TreeTest, AStartPersonWithoutPartnerStandsBesideAPlaceholder) {
    CPerson* ida = f.Woman(L"Ida");
    Show(ida, 3);
    // The placeholder comes first (the woman's side), has no person and is never placed.
    EXPECT_EQ(Row(1), (Names{L"-", L"Ida"}));
    const CPersonObject* placeholder = tree.GetObjects().front().get();
    EXPECT_EQ(placeholder->m_strName, L"Unknown Person");
    EXPECT_TRUE(placeholder->m_bUnknown);
    EXPECT_FALSE(placeholder->IsPlaced());
    ASSERT_NE(placeholder->m_pPartnerConnection, nullptr);
    // Ida alone is centred in the window (with the margin on the right).
    const gfx::Rect& r = Box(ida)->m_rcBox;
    EXPECT_EQ(r.left, (800 - (r.Width() + tree.GetMetrics().marginX)) / 2);
    EXPECT_EQ(tree.GetScrollSize(), (gfx::Size{800, 600}));
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
}

TEST_F(TreeTest, ChildrenWithAnUnknownPartnerHangUnderThePairWithThePlaceholderPerson) {
    CPerson* ida = f.Woman(L"Ida");
    CPerson* unknown = f.Unknown(GENDER_MALE);
    CPerson* jan = f.Man(L"Jan");
    f.Parents(unknown, ida, {jan});
    Show(ida, 3);
    EXPECT_EQ(Row(1), (Names{L"", L"Ida"})); // the placeholder person has no given names
    EXPECT_EQ(Row(2), (Names{L"Jan"}));
    EXPECT_TRUE(Box(unknown)->m_bUnknown);
    EXPECT_TRUE(Box(unknown)->IsPlaced());
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
}

TEST_F(TreeTest, AnOnlyUnknownPartnerWithoutChildrenLeavesASingleBoxWithItsAncestors) {
    CPerson* ida = f.Woman(L"Ida");
    CPerson* father = f.Man(L"Olaf");
    CPerson* mother = f.Woman(L"Olga");
    f.Parents(father, mother, {ida});
    f.Marry(f.Unknown(GENDER_MALE), ida);
    Show(ida, 3);
    EXPECT_EQ(Row(1), (Names{L"Ida"}));
    EXPECT_EQ(Row(0), (Names{L"Olaf", L"Olga"}));
    EXPECT_EQ(Box(ida)->m_pPartnerConnection, nullptr);
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
}

TEST_F(TreeTest, AChildWithoutKnownFatherStillShowsItsMother) {
    CPerson* ida = f.Woman(L"Ida");
    CPerson* mother = f.Woman(L"Olga");
    CPerson* placeholderFather = f.Nameless(0);
    f.Parents(placeholderFather, mother, {ida});
    // The father's record is gone: the partnership names nobody on his side.
    placeholderFather->ForceState(STATE_DELETED);
    Show(ida, 3);
    EXPECT_EQ(Row(0), (Names{L"-", L"Olga"}));
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
}

TEST_F(TreeTest, APersonWithTwoPartnersIsShownOnceWithTheCurrentOne) {
    // Nora, the start couple's daughter, married twice; only her current partner is shown.
    CPerson* ida = f.Woman(L"Ida");
    CPerson* jan = f.Man(L"Jan");
    CPerson* nora = f.Woman(L"Nora");
    f.Parents(jan, ida, {nora});
    CPerson* olaf = f.Man(L"Olaf");
    CPerson* piet = f.Man(L"Piet");
    f.Parents(olaf, nora, {f.Man(L"Rolf")});
    f.Parents(piet, nora, {f.Man(L"Sven")});
    CPerson* current = f.family.GetActualPartner(nora);
    ASSERT_TRUE(current == olaf || current == piet);
    Show(ida, 5);
    int noras = 0;
    for (const auto& box : tree.GetObjects())
        noras += box->m_pPerson == nora;
    EXPECT_EQ(noras, 1);
    EXPECT_TRUE(tree.ContainsPerson(current));
    EXPECT_FALSE(tree.ContainsPerson(current == olaf ? piet : olaf));
    EXPECT_EQ(Row(4), (Names{current == olaf ? L"Rolf" : L"Sven"}));
    EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "");
}

TEST_F(TreeTest, PedigreeCollapseSharesTheAncestorsBoxes) {
    // Cousins marry: both descend from Adam and Berta.
    CPerson* adam = f.Man(L"Adam");
    CPerson* berta = f.Woman(L"Berta");
    CPerson* carl = f.Man(L"Carl");
    CPerson* dora = f.Woman(L"Dora");
    f.Parents(adam, berta, {carl, dora});
    CPerson* emil = f.Man(L"Emil");
    CPerson* fine = f.Woman(L"Fine");
    CPerson* gert = f.Man(L"Gert");
    CPerson* hanna = f.Woman(L"Hanna");
    f.Parents(carl, fine, {emil});
    f.Parents(gert, dora, {hanna});
    CPerson* ida = f.Woman(L"Ida");
    f.Parents(emil, hanna, {ida});
    for (int direction : {TREE_VERTICAL, TREE_HORIZONTAL}) {
        for (int density : {TREE_COMPACT, TREE_EXPANDED}) {
            Orient(direction, density);
            Show(ida, 7);
            int adams = 0;
            for (const auto& box : tree.GetObjects())
                adams += box->m_pPerson == adam;
            EXPECT_EQ(adams, 1);
            // Both of Adam's children hang from the one couple's partner line.
            EXPECT_EQ(Box(carl)->m_pParentConnection->m_pSourceConnection,
                      Box(dora)->m_pParentConnection->m_pSourceConnection);
            EXPECT_EQ(CheckLayout(tree, f.family, {800, 600}), "") << direction << density;
        }
    }
}

TEST_F(AdlerTreeTest, ADeletedStartPersonGivesWayToTheDocumentsTreePerson) {
    Show(anna);
    anna->ForceState(STATE_DELETED);
    f.session.StartTreeFrom(clara);
    tree.UpdateView();
    EXPECT_EQ(tree.GetStartPerson(), clara);
    EXPECT_NE(Box(clara), nullptr);
    EXPECT_EQ(Box(anna), nullptr);
    // Without a live tree person nothing is built.
    clara->ForceState(STATE_DELETED);
    tree.UpdateView();
    EXPECT_TRUE(tree.GetObjects().empty());
}

TEST_F(AdlerTreeTest, BoxesShowNameSosaLineAndLifeDataAndThePhotoByTheInfoSetting) {
    f.Born(anna, L"1950");
    f.Died(anna, L"2020");
    anna->SetSosaTextField(L"1");
    anna->m_nSosaNumber = 1;
    const std::wstring photo = (f.settings / "anna.png").wstring();
    f.settings.WriteFile("anna.png", "not really a picture");
    f.Picture(anna, photo);
    Show(anna);
    EXPECT_EQ(Box(anna)->m_strName, L"Anna Tal");
    EXPECT_EQ(Box(anna)->m_strInfo, L"Sosa no. 1\n*1950, \u20202020");
    EXPECT_EQ(Box(anna)->m_strPhoto, photo);
    // A picture whose file is missing shows no photo.
    f.Picture(paul, (f.settings / "missing.png").wstring());
    EXPECT_EQ(Box(paul)->m_strPhoto, L"");

    f.session.ChangeOptions([&](CTriboraOptions& options) { options.m_nInfo = 1; });
    tree.UpdateView();
    EXPECT_EQ(Box(anna)->m_strInfo, L"*1950, \u20202020");
    EXPECT_EQ(Box(anna)->m_strPhoto, L"");
    EXPECT_EQ(tree.GetMetrics().photoSize, 0);
    EXPECT_EQ(tree.GetMetrics().textGap, 0);
}

TEST_F(AdlerTreeTest, ChangeHintsRebuildResetAndSelect) {
    Show(anna);
    EXPECT_FALSE(tree.NeedsUpdate());
    // Another selected person: its box is selected at once.
    tree.OnFamilyChange({EFamilyChange::SelectedPerson, clara});
    EXPECT_EQ(tree.GetSelectedObject(), Box(clara));
    // An edited person: rebuilt at the next paint, with the new name.
    clara->GetActualName()->SetGivenNames(L"Klara");
    tree.OnFamilyChange({EFamilyChange::PersonChanged, clara});
    EXPECT_TRUE(tree.NeedsUpdate());
    EXPECT_EQ(Box(clara)->m_strName, L"Clara Tal");
    tree.UpdateIfNeeded();
    EXPECT_EQ(Box(clara)->m_strName, L"Klara Tal");
    // Another tree person.
    tree.OnFamilyChange({EFamilyChange::TreePerson, clara});
    tree.UpdateIfNeeded();
    EXPECT_EQ(tree.GetStartPerson(), clara);
    EXPECT_NE(Box(gerd), nullptr);
    // Another family: nothing of the old one is kept.
    tree.OnFamilyChange({EFamilyChange::Reload, nullptr});
    EXPECT_TRUE(tree.GetObjects().empty());
    EXPECT_EQ(tree.GetStartPerson(), nullptr);
    EXPECT_EQ(tree.GetSelectedPerson(), nullptr);
}

TEST_F(AdlerTreeTest, SelectingAPersonNotShownMakesItsPartnershipTheCurrentOne) {
    CPerson* xaver = f.Man(L"Xaver");
    CRelationship* second = f.Marry(xaver, anna);
    Show(anna, 3, anna);
    EXPECT_FALSE(tree.ContainsPerson(xaver));
    tree.SelectPerson(xaver);
    EXPECT_EQ(tree.GetSelectedObject(), nullptr);
    EXPECT_TRUE(second->m_bCurrent);
    tree.UpdateView();
    EXPECT_TRUE(tree.ContainsPerson(xaver));
}

} // namespace
