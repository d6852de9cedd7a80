/*
 * Works the controls of the print setup dialog by their ids and checks that the choices arrive in
 * the settings. Values go from the settings into the controller and on into the controls, then
 * back through TransferDataFromWindow and StoreInto.
 */
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>

#include "reports/CQXSetupPrint.h"
#include "resources/texts/TextIds.h"

TEST(PrintSetupDialog, ShowsAndTakesTheChoices) {
    AppPrintSettings settings;
    settings.m_bIgnoreMargins = 1;
    CPrintSetupController controller(settings);
    QUORLEX::PrintPreview::CQXSetupPrint dialog(nullptr, controller);
    EXPECT_EQ(dialog.GetTitle(), "Drucken");
    // wxDynamicCast gives null for a missing window as well as for one of another class, so the
    // assertion below checks both id and type.
    auto* passes = wxDynamicCast(dialog.FindWindow(2005), wxChoice);
    auto* quality = wxDynamicCast(dialog.FindWindow(2006), wxChoice);
    auto* ignore = wxDynamicCast(dialog.FindWindow(2001), wxCheckBox);
    auto* reverse = wxDynamicCast(dialog.FindWindow(2008), wxCheckBox);
    ASSERT_TRUE(passes && quality && ignore && reverse);
    EXPECT_EQ(passes->GetCount(), 4u) << "manual duplex offered";
    EXPECT_EQ(passes->GetString(3), wxString::FromUTF8("Manueller Duplex"));
    EXPECT_TRUE(ignore->GetValue());
    passes->SetSelection(2);
    quality->SetSelection(3);
    reverse->SetValue(true);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    // A fresh object, so that the values checked below other than defaults can only come from the
    // controller.
    AppPrintSettings stored;
    controller.StoreInto(stored);
    EXPECT_EQ(stored.m_nPagePasses, AppPrintSettings::EvenPages);
    EXPECT_EQ(stored.m_bReverse, 1);
    // Not touched in the dialog, so the 1 set at the start has to come through unchanged.
    EXPECT_EQ(stored.m_bIgnoreMargins, 1);
    EXPECT_EQ(controller.m_nPrintQuality, CPrintSetupController::QUALITY_DRAFT);
    EXPECT_EQ(QUORLEX::PrintPreview::CQXSetupPrint::ToolkitQuality(CPrintSetupController::QUALITY_DRAFT),
              wxPRINT_QUALITY_DRAFT);
}
