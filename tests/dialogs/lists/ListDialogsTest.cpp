// The pair and list dialogs under a display: the couples of a person with their sort and find,
// OK and Cancel, the relation list, the dialog that ends at once without a couple; the list
// dialog's rows and its sort by a column's kind.

#include <gtest/gtest.h>

#include <functional>

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

#include "dialogs/lists/CDialogFamilyPair.h"
#include "dialogs/lists/CDialogList.h"
#include "model/attributes/CAttributeValue.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "tests/support/ShippedTexts.h"
#include "tests/support/wx/RunDialog.h"

namespace {

wxString Cell(wxListCtrl* list, long row, int column) {
    return list->GetItemText(row, column);
}

// Supplies a small family: Hans has two couples, with Maria and then Anna, and one person has
// none. Maria is added first, so the unsorted list is not alphabetical and a sort becomes visible.
// Attribute 2 gets three values, which fill the relation choice in the order they are added.
class PairDialogTest : public ::testing::Test {
protected:
    PairDialogTest() : family(*open.CreateFamily()) {
        hans = family.CreatePerson(L"Hans", L"Berg", GENDER_MALE);
        anna = family.CreatePerson(L"Anna", L"Tal", GENDER_FEMALE);
        maria = family.CreatePerson(L"Maria", L"Ost", GENDER_FEMALE);
        alone = family.CreatePerson(L"Solo", L"Weg", GENDER_MALE);
        family.AddPartnerToPerson(hans, maria, 0);
        family.AddPartnerToPerson(hans, anna, 0);
        for (const wchar_t* text : {L"legitimate", L"adopted", L"foster"})
            family.m_Attributes.FindOrAddValue(2, text);
    }

    ShippedTexts texts;
    // Must stay declared before family: members are initialised in declaration order, and the
    // reference is bound to a family that this object creates.
    COpenFamily open;
    CFamily& family;
    CPerson* hans = nullptr;
    CPerson* anna = nullptr;
    CPerson* maria = nullptr;
    CPerson* alone = nullptr;
};

TEST_F(PairDialogTest, ASubjectWithoutCouplesEndsAtOnceWithCancel) {
    CDialogFamilyPair dialog(&family, alone, nullptr);
    // Init returns false when there is no couple to offer. ShowModal may still be called and then
    // returns Cancel without waiting for input.
    EXPECT_FALSE(dialog.Init());
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(dialog.GetData().GetChosenCouple(), nullptr);
}

TEST_F(PairDialogTest, ListsSortsFindsAndEndsWithTheChosenCouple) {
    CDialogFamilyPair dialog(&family, hans, nullptr);
    // Set before Init, so that the relation list is already shown and filled with the three values
    // of attribute 2 when Init returns.
    dialog.GetData().SetRelationAttribute(2, L"Relation");
    ASSERT_TRUE(dialog.Init());
    wxListCtrl* list = dialog.GetList();
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(Cell(list, 0, 1), "Maria Ost");
    // The first click on a column sorts it upwards, and a second click on the same column turns
    // the order round.
    dialog.OnColumnClick(1);
    EXPECT_EQ(Cell(list, 0, 1), "Anna Tal");
    dialog.OnColumnClick(1);
    EXPECT_EQ(Cell(list, 0, 1), "Maria Ost");
    ASSERT_TRUE(dialog.GetRelationList()->IsShown());
    EXPECT_EQ(dialog.GetRelationList()->GetCount(), 3u);

    // Up from the first row starts at the last one; a find selects the row it found.
    FindRequest request;
    request.strText = L"anna";
    request.nStart = -1;
    request.nDirection = 0;
    // The rows now read Maria, Anna, so the upward search meets Anna at once in row 1. The
    // lower-case request also shows that the match ignores case.
    EXPECT_EQ(dialog.OnFindRequest(request), 1);
    request.strText = L"nobody";
    request.nStart = 0;
    request.nDirection = 1;
    EXPECT_EQ(dialog.OnFindRequest(request), -1);

    // SetSelection sends no event in wxWidgets, so the choice event is built by hand and passed to
    // the control's handler, as a user's click would do.
    dialog.GetRelationList()->SetSelection(1);
    wxCommandEvent choice(wxEVT_CHOICE, CDialogFamilyPair::IDC_RELATION);
    choice.SetEventObject(dialog.GetRelationList());
    choice.SetInt(1);
    dialog.GetRelationList()->GetEventHandler()->ProcessEvent(choice);
    EXPECT_EQ(RunDialog(dialog, [&] { dialog.OnOK(); }), wxID_OK);
    const CRelationship* chosen = dialog.GetData().GetChosenCouple();
    ASSERT_NE(chosen, nullptr);
    // The row was selected by the find and never clicked. The failed search for nobody did not
    // move it, so OK returns the couple with Anna.
    EXPECT_TRUE(chosen->HasPartner(anna->m_nID));
    EXPECT_EQ(dialog.GetData().GetRelationIndex(), 1);
}

TEST_F(PairDialogTest, WithoutARelationAttributeTheListIsHiddenAndCancelEnds) {
    CDialogFamilyPair dialog(&family, nullptr, nullptr);
    ASSERT_TRUE(dialog.Init());
    EXPECT_FALSE(dialog.GetRelationList()->IsShown());
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 2); // every couple of the family
    EXPECT_EQ(RunDialog(dialog, [&] { dialog.EndModal(wxID_CANCEL); }), wxID_CANCEL);
    // Without a relation attribute there is nothing to choose from, and the index stays at -1.
    EXPECT_EQ(dialog.GetData().GetRelationIndex(), -1);
}

TEST(ListDialog, ShowsTheRowsAndSortsTheDateColumnByDate) {
    ShippedTexts texts;
    CDialogList dialog("Events for pair", nullptr);
    // The first three strings describe the couple; the other nine form three rows of event, date
    // and place. The column titles are separated by bars, and #4 gives the second column its date
    // kind.
    dialog.SetItems({L"Husband: Hans Berg", L"Wife: Anna Tal", L"Kind of union: ", L"Marriage", L"1900",
                     L"Köln", L"Engagement", L"1850", L"Bonn", L"Contract", L"03.05.1870", L"Aachen"},
                    3, L"Event|Date#4|Place", 0);
    wxListCtrl* list = dialog.GetList();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(Cell(list, 0, 0), "Contract");
    // By date the order is 1850, 1870, 1900. Compared as text, 03.05.1870 would come first because
    // it starts with 0.
    dialog.OnColumnClick(1);
    EXPECT_EQ(Cell(list, 0, 1), "1850");
    EXPECT_EQ(Cell(list, 2, 1), "1900");
    dialog.OnColumnClick(1);
    EXPECT_EQ(Cell(list, 0, 1), "1900");
    EXPECT_EQ(RunDialog(dialog, [&] { dialog.EndModal(wxID_CANCEL); }), wxID_CANCEL);
}

} // namespace
