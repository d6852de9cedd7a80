// What the user does with the family tree: hit tests, hovering, clicks and double clicks, the
// person menu and the view's commands, with the person commands recorded.

#include "session/commands/CommandIds.h"
#include "session/commands/PersonContextMenu.h"
#include "model/family/CFamily.h"
#include "platform/graphics/CRecordingSurface.h"
#include "tests/views/core/tree/TreeFixture.h"

namespace {

class TreeInteractionTest : public TreeTest {
protected:
    TreeInteractionTest() {
        paul = f.Man(L"Paul");
        anna = f.Woman(L"Anna");
        couple = f.Parents(paul, anna, {});
        kid = f.Man(L"Kurt");
        f.Child(couple, kid);
        f.Married(couple, L"1970", L"Bonn");
        f.session.TakeMainPerson(anna);
        Orient(TREE_VERTICAL, TREE_COMPACT);
        Show(anna, 3);
    }
    gfx::Point MarkerPoint() const {
        const gfx::Rect marker = Box(paul)->m_pPartnerConnection->MarkerRect();
        return gfx::Point{(marker.left + marker.right) / 2 - tree.GetScrollPosition().x,
                          (marker.top + marker.bottom) / 2 - tree.GetScrollPosition().y};
    }
    std::vector<std::wstring> Texts(const CMenuModel& menu) {
        std::vector<std::wstring> texts;
        for (const CMenuItem& item : menu.Items())
            texts.push_back(item.IsSeparator() ? L"-" : item.text);
        return texts;
    }

    CPerson *paul, *anna, *kid;
    CRelationship* couple;
};

TEST_F(TreeInteractionTest, HitTestsFindBoxesAndTheCoupleMarkerButNeverThePlaceholder) {
    EXPECT_EQ(tree.HitTestObject(Centre(Box(anna))), Box(anna));
    const gfx::Rect& r = Box(anna)->m_rcBox;
    const gfx::Point scroll = tree.GetScrollPosition();
    // Right and bottom edges lie outside.
    EXPECT_EQ(tree.HitTestObject({r.right - scroll.x, r.top - scroll.y}), nullptr);
    EXPECT_EQ(tree.HitTestObject({r.left - scroll.x, r.bottom - 1 - scroll.y}), Box(anna));
    EXPECT_EQ(tree.HitTestCoupleMarker(MarkerPoint()), Box(paul)->m_pPartnerConnection);
    EXPECT_EQ(tree.HitTestObject(MarkerPoint()), nullptr);
    EXPECT_TRUE(tree.IsOverObject(MarkerPoint()));
    EXPECT_FALSE(tree.IsOverObject({1, 1}));

    // A start person without partner: the placeholder beside it answers nothing, even placed.
    CPerson* ida = f.Woman(L"Ida");
    Show(ida, 1);
    CPersonObject* placeholder = tree.GetObjects().front().get();
    ASSERT_EQ(placeholder->m_pPerson, nullptr);
    placeholder->m_rcBox = gfx::Rect{0, 0, 50, 50};
    EXPECT_EQ(tree.HitTestObject({10, 10}), nullptr);
    EXPECT_FALSE(tree.ContextMenuAt({10, 10}).has_value());
    EXPECT_EQ(tree.OnLeftClick({10, 10}, true), nullptr);
    EXPECT_TRUE(commands.calls.empty());
}

TEST(CoupleMarker, NeedsRoomBetweenThePartnersAndWorksWhicheverSideTheSecondIsOn) {
    CPerson a, b;
    CPersonObject first, second;
    first.m_pPerson = &a;
    second.m_pPerson = &b;
    CPersonConnections couple;
    couple.m_pSourceBox = &first;
    couple.m_arrTargets.push_back(&second);
    couple.m_nType = CONNECTION_PARTNERS_ROW;
    first.m_rcBox = gfx::Rect{0, 0, 100, 50};
    // A gap of 15 pixels is too narrow, 16 is enough.
    second.m_rcBox = gfx::Rect{115, 0, 215, 50};
    EXPECT_TRUE(couple.MarkerRect().IsEmpty());
    second.m_rcBox = gfx::Rect{116, 0, 216, 50};
    EXPECT_EQ(couple.MarkerRect(), (gfx::Rect{101, 20, 116, 30}));
    EXPECT_TRUE(couple.HitTestMarker(108, 25, 0, 0));
    EXPECT_TRUE(couple.HitTestMarker(118, 35, -10, -10));
    EXPECT_FALSE(couple.HitTestMarker(99, 25, 0, 0));
    // The second partner on the left: the marker lies in that gap.
    second.m_rcBox = gfx::Rect{-130, 0, -30, 50};
    EXPECT_TRUE(couple.HitTestMarker(-15, 25, 0, 0));
    // One above the other: 10 pixels are too few, 11 enough.
    couple.m_nType = CONNECTION_PARTNERS_COLUMN;
    second.m_rcBox = gfx::Rect{0, 60, 100, 110};
    EXPECT_TRUE(couple.MarkerRect().IsEmpty());
    second.m_rcBox = gfx::Rect{0, 61, 100, 111};
    EXPECT_EQ(couple.MarkerRect(), (gfx::Rect{43, 50, 58, 60}));
    second.m_rcBox = gfx::Rect{0, -61, 100, -11};
    EXPECT_TRUE(couple.HitTestMarker(50, -5, 0, 0));
    // No marker for a partner without person.
    second.m_pPerson = nullptr;
    EXPECT_TRUE(couple.MarkerRect().IsEmpty());
}

TEST_F(TreeInteractionTest, HoverShowsTheBoxOrCoupleInformationOnceAndHidesOffThem) {
    CFamilyTree::HoverResult hover = tree.ShowHoverInfo(Centre(Box(anna)));
    EXPECT_EQ(hover.action, CFamilyTree::HoverResult::EAction::Show);
    EXPECT_EQ(hover.heading, L"Person information");
    EXPECT_EQ(hover.body, L"Given names:  Anna\nSurname:      Tal");
    // Moving within the same box does not fetch the text again.
    EXPECT_EQ(tree.ShowHoverInfo(Centre(Box(anna))).action, CFamilyTree::HoverResult::EAction::Keep);
    hover = tree.ShowHoverInfo(MarkerPoint());
    EXPECT_EQ(hover.action, CFamilyTree::HoverResult::EAction::Show);
    EXPECT_EQ(hover.heading.substr(0, 17), L"Husband: Paul Ber");
    EXPECT_EQ(hover.body, L"Event: Marriage\n        Date:  1970\n        Place: Bonn");
    EXPECT_EQ(tree.ShowHoverInfo(MarkerPoint()).action, CFamilyTree::HoverResult::EAction::Keep);
    EXPECT_EQ(tree.ShowHoverInfo({1, 1}).action, CFamilyTree::HoverResult::EAction::Hide);
    // After leaving, the same box shows again.
    EXPECT_EQ(tree.ShowHoverInfo(Centre(Box(anna))).action, CFamilyTree::HoverResult::EAction::Show);
    tree.ClearHover();
    EXPECT_EQ(tree.ShowHoverInfo(Centre(Box(anna))).action, CFamilyTree::HoverResult::EAction::Show);
}

TEST_F(TreeInteractionTest, AClickSelectsTheBoxAndTheDocumentsSelectedPerson) {
    std::vector<CFamilyChange> hints;
    struct Observer : IFamilyObserver {
        std::vector<CFamilyChange>* hints;
        void OnFamilyChange(const CFamilyChange& change) override { hints->push_back(change); }
    } observer;
    observer.hints = &hints;
    f.session.AddObserver(&observer);
    EXPECT_EQ(tree.OnLeftClick(Centre(Box(kid)), false), nullptr);
    f.session.RemoveObserver(&observer);
    EXPECT_EQ(tree.GetSelectedObject(), Box(kid));
    EXPECT_TRUE(Box(kid)->m_bSelected);
    EXPECT_FALSE(Box(anna)->m_bSelected);
    EXPECT_EQ(f.session.GetSelectedPerson(), kid);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].kind, EFamilyChange::SelectedPerson);
    EXPECT_EQ(hints[0].person, kid);
    EXPECT_TRUE(commands.calls.empty());
}

TEST_F(TreeInteractionTest, DoubleClicksOpenTheEditorOrTheMediaOfThePhoto) {
    // Drawing places the photo squares.
    gfx::CRecordingSurface surface(96, 96, measurer);
    tree.Draw(surface, gfx::Rect{0, 0, 800, 600});
    const gfx::Rect photo = Box(kid)->m_rcPhoto;
    ASSERT_FALSE(photo.IsEmpty());
    EXPECT_EQ(tree.OnLeftClick(Centre(Box(kid)) /* right of the photo */, true), nullptr);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"edit Kurt page 99"});
    const gfx::Point onPhoto{photo.left + 2, photo.top + 2};
    ASSERT_EQ(tree.OnLeftClick(onPhoto, true), kid);
    // The window edits the photo after the click; a new photo is taken.
    commands.newPhoto = L"/photos/kurt.jpg";
    EXPECT_TRUE(tree.EditBoxPhoto(kid));
    EXPECT_EQ(Box(kid)->m_strPhoto, L"/photos/kurt.jpg");
    // The same path in other capitals changes nothing.
    commands.newPhoto = L"/PHOTOS/KURT.JPG";
    EXPECT_FALSE(tree.EditBoxPhoto(kid));
    EXPECT_EQ(Box(kid)->m_strPhoto, L"/photos/kurt.jpg");

    // On the couple marker: a click lists the couple's events, a double click opens the first
    // partner at the partners page.
    commands.calls.clear();
    EXPECT_TRUE(tree.IsClickDeferred(MarkerPoint()));
    EXPECT_FALSE(tree.IsClickDeferred(Centre(Box(kid))));
    tree.OnLeftClick(MarkerPoint(), false);
    tree.OnLeftClick(MarkerPoint(), true);
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"list 6 rows, 3 columns", "edit Paul page 4"}));
    EXPECT_EQ(commands.listTitle, L"Events of the couple");
    EXPECT_EQ(commands.listHeaders, L"Event|Date#4|Place");
    EXPECT_EQ(commands.listPicture, 230);
    EXPECT_EQ(tree.GetSelectedObject(), Box(paul));
}

TEST_F(TreeInteractionTest, TheContextMenuGreysByThePersonAndNeedsABox) {
    // The start person, who is also the main person, without picture.
    std::optional<CMenuModel> menu = tree.ContextMenuAt(Centre(Box(anna)));
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(f.session.GetSelectedPerson(), anna);
    EXPECT_FALSE(menu->Find(Cmd::MenuStartPerson)->enabled);
    EXPECT_FALSE(menu->Find(Cmd::MenuMainPerson)->enabled);
    EXPECT_FALSE(menu->Find(Cmd::MenuShowPicture)->enabled);
    // Another person with a picture.
    commands.withPicture = kid;
    menu = tree.ContextMenuAt(Centre(Box(kid)));
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(f.session.GetSelectedPerson(), kid);
    EXPECT_TRUE(menu->Find(Cmd::MenuStartPerson)->enabled);
    EXPECT_TRUE(menu->Find(Cmd::MenuShowPicture)->enabled);
    // From the keyboard: the selected person's box.
    menu = tree.ContextMenuForSelection();
    ASSERT_TRUE(menu.has_value());
    EXPECT_TRUE(menu->Find(Cmd::MenuShowPicture)->enabled);
    // Off the boxes nothing.
    EXPECT_FALSE(tree.ContextMenuAt({1, 1}).has_value());
    // An unknown placeholder person keeps person data only.
    CPerson* ida = f.Woman(L"Ida");
    CPerson* unknown = f.Unknown(GENDER_MALE);
    f.Parents(unknown, ida, {f.Man(L"Jan")});
    Show(ida, 3);
    menu = tree.ContextMenuAt(Centre(Box(unknown)));
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(Texts(*menu), (std::vector<std::wstring>{L"&Person data...", L"-"}));
    // The keyboard menu without a box of the selected person shows nothing.
    tree.SetSelectedObject(nullptr, false);
    EXPECT_FALSE(tree.ContextMenuForSelection().has_value());
}

// The tree's own commands are its orientation and density; the person menu's commands are the
// main window's, which carries them out on the selected person.
TEST_F(TreeInteractionTest, TheTreesOwnCommandsAreItsOrientationAndDensity) {
    tree.OnLeftClick(Centre(Box(kid)), false);
    f.session.StartTreeFrom(kid);
    tree.SetStartPerson(kid);
    // Orientation and density change the settings and keep start and selected person. The
    // windows hear of the tree's layout alone, so the person panes are not filled anew for it.
    struct Hints : IFamilyObserver {
        void OnFamilyChange(const CFamilyChange& change) override { kinds.push_back(change.kind); }
        std::vector<EFamilyChange> kinds;
    } hints;
    f.session.AddObserver(&hints);
    EXPECT_TRUE(tree.OnCommand(Cmd::TreeHorizontal));
    EXPECT_EQ(hints.kinds, std::vector<EFamilyChange>{EFamilyChange::TreeLayout});
    f.session.RemoveObserver(&hints);
    EXPECT_EQ(f.session.GetOptions().m_nTreeDirection, 0);
    EXPECT_FALSE(tree.IsVertical());
    EXPECT_TRUE(tree.OnCommand(Cmd::TreeExpand));
    EXPECT_EQ(f.session.GetOptions().m_nTreeDensity, 1);
    EXPECT_EQ(tree.GetStartPerson(), kid);
    EXPECT_EQ(tree.GetSelectedPerson(), kid);

    // Another command is not the tree's.
    EXPECT_FALSE(tree.OnCommand(Cmd::MenuStartPerson));
    EXPECT_FALSE(tree.OnCommand(12345));
    EXPECT_EQ(CFamilyTree::GetHelpTopic(), L"Velmora 8 Help.pdf Tree");
}

// A person deleted by the document leaves the tree: built again on the hint, it starts from the
// document's tree person.
TEST_F(TreeInteractionTest, ADeletedPersonLeavesTheTreeToTheDocumentsTreePerson) {
    tree.OnLeftClick(Centre(Box(anna)), false);
    f.session.DeletePerson(anna);
    tree.OnFamilyChange(CFamilyChange{EFamilyChange::PersonRemoved, anna});
    tree.UpdateIfNeeded();
    ASSERT_NE(f.session.GetTreePerson(), nullptr);
    EXPECT_NE(f.session.GetTreePerson(), anna);
    EXPECT_EQ(tree.GetStartPerson(), f.session.GetTreePerson());
    EXPECT_EQ(Box(anna), nullptr);
    EXPECT_NE(Box(f.session.GetTreePerson()), nullptr);
}

} // namespace
