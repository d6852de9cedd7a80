/*
 * Builds a dialog with title, subtitle and display rows, then hides the rows and the button that
 * the controller's flags turn off. The values go in through TransferDataToWindow and come back
 * through TransferDataFromWindow. wxWidgets calls the first as the dialog opens and the second on
 * OK, since no handler here takes over that button. The controller is held by reference and must
 * outlive the dialog.
 */
#include "reports/CDialogReportShortOptions.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/loc/Localization.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/Fonts.h"
#include "reports/ReportPictures.h"
#include "resources/texts/TextIds.h"
#include "platform/ui/DialogHelpers.h"

namespace {

const wxColour kPageWhite(255, 255, 255);
const wxColour kRuleGrey(0xC0, 0xC0, 0xC0);

} // namespace

CDialogReportShortOptions::CDialogReportShortOptions(wxWindow* parent,
                                                     CShortReportOptionsController& controller)
    : wxDialog(parent, wxID_ANY, UiText(TextId::ReportOptions)), m_controller(controller) {
    SetBackgroundColour(kPageWhite);
    // Needed by the buffered paint DC; OnPaint fills the whole background.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Comes before the controls are created, so that they inherit the font and are measured with
    // it.
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    const int gap = FromDIP(7);
    auto* top = new wxBoxSizer(wxVERTICAL);
    const ReportDialogHead head =
        AddReportDialogHead(this, top, IDC_PICTURE, IDC_HEADING, m_controller.FamilyHeading(), gap);
    m_pPicture = head.picture;
    m_pHeading = head.heading;

    auto* grid = new wxFlexGridSizer(2, gap / 2, gap);
    grid->AddGrowableCol(1, 1);
    grid->Add(new wxStaticText(this, wxID_ANY, UiText(TextId::Title)), 0, wxALIGN_CENTER_VERTICAL);
    m_pTitle = new wxTextCtrl(this, IDC_TITLE, wxString(), wxDefaultPosition, FromDIP(wxSize(360, -1)));
    grid->Add(m_pTitle, 1, wxEXPAND);
    m_pSubtitleLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::Subtitle));
    grid->Add(m_pSubtitleLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_pSubtitle = new wxTextCtrl(this, IDC_SUBTITLE);
    grid->Add(m_pSubtitle, 1, wxEXPAND);
    m_pDisplayLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::Display));
    grid->Add(m_pDisplayLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_pDisplay = new wxChoice(this, IDC_DISPLAY);
    for (const std::wstring& entry : CShortReportOptionsController::DisplayEntries())
        m_pDisplay->Append(entry);
    grid->Add(m_pDisplay, 1, wxEXPAND);
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_pOptions = new wxButton(this, IDC_OPTIONS, UiText(TextId::OptionsButton));
    m_pOptions->Disable();
    buttons->Add(m_pOptions, 0);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    auto* cancel = new wxButton(this, wxID_CANCEL, UiText(TextId::Close));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, gap);
    buttons->Add(cancel, 0);
    top->Add(buttons, 0, wxEXPAND | wxALL, 2 * gap);

    // Hidden rows leave no gap: the rows below move up and the dialog becomes shorter.
    if (!m_controller.m_bShowOptionsButton)
        m_pOptions->Hide();
    // Label and field are hidden together, as a grid row closes up only when both its cells are
    // hidden.
    if (!m_controller.m_bShowDisplay) {
        m_pDisplayLabel->Hide();
        m_pDisplay->Hide();
    }
    if (!m_controller.m_bShowSubtitle) {
        m_pSubtitleLabel->Hide();
        m_pSubtitle->Hide();
    }
    // Fitting comes after the hiding, so that the size counts only the visible rows.
    SetSizerAndFit(top);
    Bind(wxEVT_PAINT, &CDialogReportShortOptions::OnPaint, this);
    CentreOnParent();
}

bool CDialogReportShortOptions::TransferDataToWindow() {
    m_pTitle->ChangeValue(m_controller.m_strTitle);
    m_pSubtitle->ChangeValue(m_controller.m_strSubtitle);
    m_pDisplay->SetSelection(m_controller.DisplaySelection());
    return true;
}

// Reads hidden fields too. They still hold what TransferDataToWindow loaded, so a subtitle that is
// not shown returns to the controller unchanged. The result is always true, so nothing typed here
// keeps the dialog open.
bool CDialogReportShortOptions::TransferDataFromWindow() {
    m_controller.m_strTitle = m_pTitle->GetValue().ToStdWstring();
    m_controller.m_strSubtitle = m_pSubtitle->GetValue().ToStdWstring();
    m_controller.SetDisplaySelection(m_pDisplay->GetSelection());
    return true;
}

void CDialogReportShortOptions::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(kPageWhite));
    dc.Clear();
    // The picture's bottom edge decides where the rule is drawn, so the line follows the picture's
    // height.
    const int y = m_pPicture->GetRect().GetBottom() + 2;
    dc.SetPen(wxPen(kRuleGrey));
    dc.DrawLine(0, y, GetClientSize().x, y);
}
