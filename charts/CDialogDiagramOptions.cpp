/*
 * Builds the options window in code and keeps it in step with a controller that holds the values
 * and the rules. wxDialog calls TransferDataToWindow when the dialog is first shown and
 * TransferDataFromWindow when OK is pressed. A click on a generations box makes the full round
 * trip: controls into the controller, the controller's rule, controller back into the controls.
 * The controller is held by reference and has to outlive the dialog.
 */
#include "charts/CDialogDiagramOptions.h"

#include <wx/button.h>
#include <wx/checkbox.h>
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

const wxColour kWhite(255, 255, 255);
const wxColour kRule(0xC0, 0xC0, 0xC0);

// A row of a two-column grid: its label and its control.
void AddRow(wxFlexGridSizer* grid, wxWindow* label, wxWindow* control) {
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 1, wxEXPAND);
}

// The order of the entries carries meaning: the transfer methods store the index of the chosen
// entry as the controller's value, so reordering a list changes what a stored 0 or 1 stands for.
wxChoice* NewList(wxWindow* parent, int id, std::initializer_list<int> entries) {
    auto* list = new wxChoice(parent, id);
    for (int entry : entries)
        list->Append(UiText(entry));
    return list;
}

} // namespace

CDialogDiagramOptions::CDialogDiagramOptions(wxWindow* parent, CDiagramOptionsController& controller)
    : wxDialog(parent, wxID_ANY, UiText(TextId::ReportOptions)), m_controller(controller) {
    SetBackgroundColour(kWhite);
    // Leaves the background to OnPaint, which clears the whole client area itself;
    // wxAutoBufferedPaintDC requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Set before the controls are made, because a child window takes over its parent's font when
    // it is created.
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    const int gap = FromDIP(7);
    auto* top = new wxBoxSizer(wxVERTICAL);
    const ReportDialogHead head =
        AddReportDialogHead(this, top, IDC_PICTURE, IDC_HEADING, m_controller.Heading(), gap);
    m_pPicture = head.picture;
    m_pHeading = head.heading;

    auto* grid = new wxFlexGridSizer(2, gap / 2, gap);
    grid->AddGrowableCol(1, 1);
    auto row = [&](wxWindow* label, wxWindow* control) { AddRow(grid, label, control); };
    m_pTitle = new wxTextCtrl(this, IDC_TITLE, wxString(), wxDefaultPosition, FromDIP(wxSize(360, -1)));
    row(new wxStaticText(this, wxID_ANY, UiText(TextId::Title)), m_pTitle);
    // With a single entry, the fixed selection 0 in TransferDataToWindow is valid.
    m_pDisplay = NewList(this, IDC_DISPLAY, {TextId::ChartDisplayShort});
    row(new wxStaticText(this, wxID_ANY, UiText(TextId::Display)), m_pDisplay);
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);

    m_pAll = new wxCheckBox(this, IDC_ALL_GENERATIONS, UiText(TextId::ChartAllGenerations));
    m_pThree = new wxCheckBox(this, IDC_THREE_GENERATIONS, UiText(TextId::ChartThreeGenerations));
    top->AddSpacer(gap);
    top->Add(m_pAll, 0, wxLEFT | wxRIGHT, 2 * gap);
    top->Add(m_pThree, 0, wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    top->AddSpacer(gap);

    auto* grid2 = new wxFlexGridSizer(2, gap / 2, gap);
    grid2->AddGrowableCol(1, 1);
    auto row2 = [&](wxWindow* label, wxWindow* control) { AddRow(grid2, label, control); };
    m_pPictures = NewList(this, IDC_PICTURES, {TextId::ChartNoPictures, TextId::ChartShowPictures});
    row2(new wxStaticText(this, wxID_ANY, UiText(TextId::ChartPictures)), m_pPictures);
    m_pArrangement = NewList(this, IDC_ARRANGEMENT, {TextId::ChartHorizontal, TextId::ChartVertical});
    row2(new wxStaticText(this, wxID_ANY, UiText(TextId::ChartArrangement)), m_pArrangement);
    m_pDirectionLabel = new wxStaticText(this, wxID_ANY, wxString());
    m_pDirection = NewList(this, IDC_DIRECTION, {TextId::ChartParentLeft, TextId::ChartParentRight});
    row2(m_pDirectionLabel, m_pDirection);
    m_pDense = NewList(this, IDC_DENSE, {TextId::ChartYes, TextId::ChartNo});
    row2(new wxStaticText(this, wxID_ANY, UiText(TextId::ChartDenseBoxes)), m_pDense);
    m_pPartnersLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::ChartSpouses));
    m_pPartners = NewList(this, IDC_PARTNERS, {TextId::ChartShowSpouses, TextId::ChartNoSpouses});
    row2(m_pPartnersLabel, m_pPartners);
    top->Add(grid2, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);
    m_pOnePage = new wxCheckBox(this, IDC_ONE_PAGE, UiText(TextId::ChartOnOnePage));
    top->Add(m_pOnePage, 0, wxLEFT | wxRIGHT | wxTOP, 2 * gap);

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

    // Rows that do not belong to the chart type are left out for good.
    if (!m_controller.ShowSpouses()) {
        m_pPartnersLabel->Hide();
        m_pPartners->Hide();
    }
    if (!m_controller.ShowThreeGenerations())
        m_pThree->Hide();
    if (!m_controller.ShowAllGenerations())
        m_pAll->Hide();
    // Fitted after the hiding, since a sizer leaves hidden windows out of its minimum size. The
    // direction row is still visible here, so its space is counted even if ApplyRules hides it
    // later.
    SetSizerAndFit(top);
    m_pAll->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAllGenerations(); });
    m_pThree->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnThreeGenerations(); });
    m_pArrangement->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnArrangement(); });
    Bind(wxEVT_PAINT, &CDialogDiagramOptions::OnPaint, this);
    CentreOnParent();
}

void CDialogDiagramOptions::ApplyRules() {
    m_pArrangement->Enable(m_controller.ArrangementEnabled());
    m_pDirectionLabel->Show(m_controller.ShowDirection());
    m_pDirection->Show(m_controller.ShowDirection());
    // Closes or opens the gap of the direction row within the present size of the dialog; the
    // window itself is not fitted again.
    Layout();
}

bool CDialogDiagramOptions::TransferDataToWindow() {
    // Comes before the fields are copied, so that whatever the controller changes here reaches the
    // controls.
    m_controller.UpdateControls();
    const CDiagramOptionsController& c = m_controller;
    // ChangeValue sends no text event, unlike SetValue, so filling the window does not look like
    // typing.
    m_pTitle->ChangeValue(c.m_strTitle);
    m_pDisplay->SetSelection(0);
    m_pAll->SetValue(c.m_bAllGenerations != 0);
    m_pThree->SetValue(c.m_bThreeGenerations != 0);
    // A nonzero value selects the second entry, and reading back gives 1, so a stored 2 would
    // return as 1.
    m_pPictures->SetSelection(c.m_nPictures ? 1 : 0);
    m_pArrangement->SetSelection(c.m_nArrangement ? 1 : 0);
    m_pDirection->SetSelection(c.m_nDirection ? 1 : 0);
    m_pDense->SetSelection(c.m_nDenseBoxes ? 1 : 0);
    m_pPartners->SetSelection(c.m_nPartners ? 1 : 0);
    m_pOnePage->SetValue(c.m_bOnePage != 0);
    ApplyRules();
    return true;
}

bool CDialogDiagramOptions::TransferDataFromWindow() {
    CDiagramOptionsController& c = m_controller;
    c.m_strTitle = m_pTitle->GetValue().ToStdWstring();
    // GetSelection gives -1 when nothing is selected; the maximum turns that into 0. The
    // comparisons with 1 below have the same effect for the other lists.
    c.m_nDisplay = std::max(0, m_pDisplay->GetSelection());
    c.m_bAllGenerations = m_pAll->GetValue() ? 1 : 0;
    c.m_bThreeGenerations = m_pThree->GetValue() ? 1 : 0;
    c.m_nPictures = m_pPictures->GetSelection() == 1 ? 1 : 0;
    c.m_nArrangement = m_pArrangement->GetSelection() == 1 ? 1 : 0;
    c.m_nDirection = m_pDirection->GetSelection() == 1 ? 1 : 0;
    c.m_nDenseBoxes = m_pDense->GetSelection() == 1 ? 1 : 0;
    c.m_nPartners = m_pPartners->GetSelection() == 1 ? 1 : 0;
    c.m_bOnePage = m_pOnePage->GetValue() ? 1 : 0;
    return true;
}

void CDialogDiagramOptions::OnAllGenerations() {
    // Saves the current state of the window first. Without it the write-back at the end would
    // replace a title just typed with the controller's older one.
    TransferDataFromWindow();
    m_controller.OnAllGenerationsClicked(m_pAll->GetValue());
    TransferDataToWindow();
}

void CDialogDiagramOptions::OnThreeGenerations() {
    TransferDataFromWindow();
    m_controller.OnThreeGenerationsClicked(m_pThree->GetValue());
    TransferDataToWindow();
}

void CDialogDiagramOptions::OnArrangement() {
    TransferDataFromWindow();
    m_controller.OnArrangementChanged(m_pArrangement->GetSelection() == 1 ? 1 : 0);
    // Refreshes just the enabled and visible state of the rows; the values in the controls stay as
    // the user left them.
    ApplyRules();
}

void CDialogDiagramOptions::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(kWhite));
    dc.Clear();
    // GetBottom is the last pixel row inside the picture: a top of 10 and a height of 40 give 49,
    // so the rule is drawn at 51 with one blank row between.
    const int y = m_pPicture->GetRect().GetBottom() + 2;
    dc.SetPen(wxPen(kRule));
    dc.DrawLine(0, y, GetClientSize().x, y);
}
