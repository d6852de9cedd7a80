/*
 * Builds the couple dialog and the list dialog with sample data and saves a picture of each
 * window. The DISABLED_ prefix makes GoogleTest skip both tests unless disabled tests are asked
 * for. Data is set first, then the window is shown, captured and hidden.
 */
#include <gtest/gtest.h>

#include "dialogs/lists/CDialogFamilyPair.h"
#include "dialogs/lists/CDialogList.h"
#include "model/family/CFamily.h"
#include "model/family/COpenFamily.h"
#include "platform/loc/CLocalization.h"
#include "tests/platform/ui/ScreenshotSupport.h"
#include "tests/support/ShippedTexts.h"

// Run by docs/screenshots/make-screenshots.sh; skipped in the ordinary test run.
namespace {

TEST(DISABLED_Screenshots, FamilyPairDialog) {
    ShippedTexts english;
    COpenFamily open;
    CFamily& family = *open.CreateFamily();
    CPerson* hans = family.CreatePerson(L"Hans", L"Berg", GENDER_MALE);
    // The pairs deduce to plain string pointers, not arrays of different lengths, so all three
    // have the one type that the braced list needs.
    for (const auto& [given, surname] : {std::pair{L"Anna", L"Tal"}, std::pair{L"Maria", L"Ost"},
                                         std::pair{L"Katharina Elisabeth", L"von Hohenstein"}})
        family.AddPartnerToPerson(hans, family.CreatePerson(given, surname, GENDER_FEMALE), 0);
    for (const wchar_t* text : {L"legitimate", L"adopted", L"foster child"})
        family.m_Attributes.FindOrAddValue(2, text);
    CDialogFamilyPair dialog(&family, hans, nullptr);
    // The prompt and the attribute are set before Init, which builds the dialog's contents from
    // this data.
    dialog.GetData().SetPrompt(L"Select the parents' couple for 'Paul Berg'");
    dialog.GetData().SetRelationAttribute(2, L"Parent-child relation");
    ASSERT_TRUE(dialog.Init());
    dialog.Move(40, 40);
    // Show returns at once, whereas ShowModal would block the test before the picture could be
    // taken.
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "family-pair-dialog"));
    dialog.Hide();
}

TEST(DISABLED_Screenshots, ListDialog) {
    ShippedTexts english;
    CDialogList dialog("Events for pair", nullptr);
    // This dialog needs no Init; SetItems supplies the couple's lines, the rows and the columns in
    // one call.
    dialog.SetItems({L"Husband: Hans Berg", L"Wife: Anna Tal", L"Kind of union: civil marriage", L"Marriage",
                     L"12 June 1890", L"Köln", L"Engagement", L"about 1889", L"Bonn", L"Marriage contract",
                     L"3 May 1890", L"Aachen"},
                    3, L"Event|Date#4|Place", 230);
    dialog.Move(40, 40);
    dialog.Show();
    EXPECT_TRUE(SaveWindowPicture(&dialog, "list-dialog"));
    dialog.Hide();
}

} // namespace
