/*
 * Edits the print options held by a CPrintSetupController through two choice lists and three check
 * boxes. The constructor fills the lists from the controller's entry tables, builds the layout and
 * loads the current values. Confirming with OK makes wxDialog call TransferDataFromWindow, which
 * writes the values back into the same controller; Cancel leaves it untouched. The controller is
 * held by reference, so it must outlive the dialog.
 */
#include "reports/CQXSetupPrint.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"
#include "platform/ui/DialogHelpers.h"

namespace QUORLEX::PrintPreview {

// Any value without a case of its own, not just the high setting, gives high quality.
int CQXSetupPrint::ToolkitQuality(int quality) {
    switch (quality) {
    case CPrintSetupController::QUALITY_MEDIUM:
        return wxPRINT_QUALITY_MEDIUM;
    case CPrintSetupController::QUALITY_LOW:
        return wxPRINT_QUALITY_LOW;
    case CPrintSetupController::QUALITY_DRAFT:
        return wxPRINT_QUALITY_DRAFT;
    default:
        return wxPRINT_QUALITY_HIGH;
    }
}

CQXSetupPrint::CQXSetupPrint(wxWindow* parent, CPrintSetupController& controller, bool printerHasDuplex)
    : wxDialog(parent, wxID_ANY, UiText(TextId::PrintCaption)), m_controller(controller),
      m_passes(CPrintSetupController::PagePassEntries(printerHasDuplex)),
      m_qualities(CPrintSetupController::QualityEntries()) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, UiText(TextId::PrintPageHandling));
    // The controls placed in the box are created as children of the static box itself, while the
    // buttons below belong to the dialog.
    wxWindow* boxWindow = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(12, 8)));
    grid->AddGrowableCol(1);
    wxArrayString passes;
    // The texts are added in the order of m_passes, so a list selection can later index that
    // vector directly; the quality list relies on the same rule.
    for (const PrintSetupEntry& entry : m_passes)
        passes.Add(UiText(entry.textId));
    grid->Add(new wxStaticText(boxWindow, wxID_ANY, UiText(TextId::PrintPages)), 0, wxALIGN_CENTER_VERTICAL);
    m_pPasses = new wxChoice(boxWindow, 2005, wxDefaultPosition, wxDefaultSize, passes);
    grid->Add(m_pPasses, 1, wxEXPAND);
    wxArrayString qualities;
    for (const PrintSetupEntry& entry : m_qualities)
        qualities.Add(UiText(entry.textId));
    grid->Add(new wxStaticText(boxWindow, wxID_ANY, UiText(TextId::PrintQuality)), 0, wxALIGN_CENTER_VERTICAL);
    m_pQuality = new wxChoice(boxWindow, 2006, wxDefaultPosition, wxDefaultSize, qualities);
    grid->Add(m_pQuality, 1, wxEXPAND);
    box->Add(grid, 0, wxALL | wxEXPAND, FromDIP(8));
    m_pReverse = new wxCheckBox(boxWindow, 2008, UiText(TextId::PrintReverse));
    m_pIgnoreMargins = new wxCheckBox(boxWindow, 2001, UiText(TextId::PrintIgnoreMargins));
    m_pCenter = new wxCheckBox(boxWindow, 2010, UiText(TextId::PrintCenter));
    for (wxCheckBox* check : {m_pReverse, m_pIgnoreMargins, m_pCenter})
        box->Add(check, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, UiText(TextId::Cancel)));
    // Realize arranges the added buttons in the platform's usual order, so it has to follow the
    // last AddButton.
    buttons->Realize();
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(box, 1, wxALL | wxEXPAND, FromDIP(12));
    top->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, FromDIP(12));
    SetSizerAndFit(top);
    TransferDataToWindow();
    CentreOnParent();
}

bool CQXSetupPrint::TransferDataToWindow() {
    // The stored value serves directly as a list position, whereas TransferDataFromWindow stores
    // the entry's data, so the two agree only while each entry's data equals its position. A value
    // past the end picks the last entry: with three entries, 5 becomes 2.
    m_pPasses->SetSelection(std::clamp(m_controller.m_nPagePasses, 0, static_cast<int>(m_passes.size()) - 1));
    // Quality values are negative and cannot be positions, so the entry is searched by its data.
    // If none matches, the first entry stays selected.
    int quality = 0;
    for (std::size_t i = 0; i < m_qualities.size(); ++i)
        if (m_qualities[i].data == m_controller.m_nPrintQuality)
            quality = static_cast<int>(i);
    m_pQuality->SetSelection(quality);
    m_pReverse->SetValue(m_controller.m_bReverse != 0);
    m_pIgnoreMargins->SetValue(m_controller.m_bIgnoreMargins != 0);
    m_pCenter->SetValue(m_controller.m_bCenter != 0);
    return true;
}

bool CQXSetupPrint::TransferDataFromWindow() {
    // With no selection GetSelection returns -1, which must not index the vector: the passes then
    // fall back to 0, while the quality below keeps the controller's old value.
    const int pass = m_pPasses->GetSelection();
    m_controller.m_nPagePasses = pass >= 0 ? m_passes[static_cast<std::size_t>(pass)].data : 0;
    const int quality = m_pQuality->GetSelection();
    if (quality >= 0)
        m_controller.m_nPrintQuality = m_qualities[static_cast<std::size_t>(quality)].data;
    m_controller.m_bReverse = m_pReverse->GetValue() ? 1 : 0;
    m_controller.m_bIgnoreMargins = m_pIgnoreMargins->GetValue() ? 1 : 0;
    m_controller.m_bCenter = m_pCenter->GetValue() ? 1 : 0;
    return true;
}

} // namespace QUORLEX::PrintPreview
