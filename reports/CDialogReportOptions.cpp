/*
 * Builds the report options dialog and moves values between its controls and a
 * CReportOptionsController, held by reference, which must outlive the window. The constructor
 * initializes the controller before building the controls, since the layout already asks it for
 * the heading and for whether sorting is hidden. wxWidgets calls TransferDataToWindow as the
 * dialog opens; after that the event handlers pass each action to the controller and redraw what
 * it may have changed. The person list stores no rows: it reads texts and ticks from the
 * controller's items while painting. OK closes the dialog only when the controller accepts the
 * choices.
 */
#include "reports/CDialogReportOptions.h"

#include <algorithm>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/loc/Localization.h"
#include "platform/ui/CStaticMY.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "reports/ReportPictures.h"
#include "resources/texts/TextIds.h"

namespace {

const wxColour kWhite(255, 255, 255);
// Background of the list while its ticks cannot be changed; see ShowPersonList.
const wxColour kReadOnlyList(0xF0, 0xF0, 0xF0);
const wxColour kRule(0xC0, 0xC0, 0xC0);

// The persons of the controller's list, drawn on demand: a family of any size opens at once.
class CPersonCheckList : public wxListCtrl {
public:
    // A wxLC_VIRTUAL list asks for its rows through the overrides below and learns their number
    // only from SetItemCount, which ShowPersonList calls.
    CPersonCheckList(wxWindow* parent, CReportOptionsController& controller)
        : wxListCtrl(parent, CDialogReportOptions::IDC_PERSONS, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxBORDER_SUNKEN),
          m_controller(controller) {
        EnableCheckBoxes(true);
    }
    // The list's row count is set apart from the controller's items, so a paint between a refill
    // and SetItemCount may ask for a row that is gone: with 10 items left, row 30 gives an empty
    // text. The sign is tested first because a negative row cast to size_t would become a huge
    // index. The column is ignored, as there is only one.
    wxString OnGetItemText(long item, long) const override {
        const auto& items = m_controller.Items();
        return item >= 0 && static_cast<std::size_t>(item) < items.size()
                   ? wxString(items[static_cast<std::size_t>(item)].text)
                   : wxString();
    }
    // Takes the tick straight from the controller, with the same bounds test as the text; a row
    // out of range counts as unticked.
    bool OnGetItemIsChecked(long item) const override {
        const auto& items = m_controller.Items();
        return item >= 0 && static_cast<std::size_t>(item) < items.size() &&
               items[static_cast<std::size_t>(item)].checked;
    }

private:
    CReportOptionsController& m_controller;
};

} // namespace

CDialogReportOptions::CDialogReportOptions(wxWindow* parent, CReportOptionsController& controller)
    : wxDialog(parent, wxID_ANY, UiText(TextId::ReportOptions), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_controller(controller) {
    SetBackgroundColour(kWhite);
    // OnPaint draws the whole background itself, and wxAutoBufferedPaintDC requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Set before any control is created, so that the children inherit the font and the layout is
    // measured with it. Without a global font the system's default stays.
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    m_controller.Initialize();
    BuildControls();
    // Bound only after BuildControls, because OnPaint reads the position of m_pPicture.
    Bind(wxEVT_PAINT, &CDialogReportOptions::OnPaint, this);
    CentreOnParent();
}

// Creates the controls from top to bottom, which also gives the tab order, then hides what the
// report does not use, fits the window and binds the events. The values are not filled in here but
// in TransferDataToWindow.
void CDialogReportOptions::BuildControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(7);

    // Picture and family heading.
    const ReportDialogHead head =
        AddReportDialogHead(this, top, IDC_PICTURE, IDC_HEADING, m_controller.FamilyHeading(), gap);
    m_pPicture = head.picture;
    m_pHeading = head.heading;

    // Display, title, subtitle and grouping.
    auto* grid = new wxFlexGridSizer(2, gap / 2, gap);
    grid->AddGrowableCol(1, 1);
    // Adds the left cell of a grid row; the caller must add the field right after it, or the two
    // columns get out of step. The control is returned for the one label that may be hidden later.
    const auto label = [this, grid](int text) {
        auto* control = new wxStaticText(this, wxID_ANY, UiText(text));
        grid->Add(control, 0, wxALIGN_CENTER_VERTICAL);
        return control;
    };
    label(TextId::Display);
    m_pDisplay = new wxChoice(this, IDC_DISPLAY);
    for (const std::wstring& entry : CReportOptionsController::DisplayEntries())
        m_pDisplay->Append(entry);
    grid->Add(m_pDisplay, 1, wxEXPAND);
    label(TextId::Title);
    m_pTitle = new wxTextCtrl(this, IDC_TITLE);
    grid->Add(m_pTitle, 1, wxEXPAND);
    label(TextId::Subtitle);
    m_pSubtitle = new wxTextCtrl(this, IDC_SUBTITLE);
    grid->Add(m_pSubtitle, 1, wxEXPAND);
    m_pGroupingLabel = label(TextId::Grouping);
    m_pGrouping = new wxChoice(this, IDC_GROUPING);
    for (const std::wstring& entry : CReportOptionsController::GroupingEntries())
        m_pGrouping->Append(entry);
    grid->Add(m_pGrouping, 1, wxEXPAND);
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 2 * gap);

    // Sorting and direction.
    auto* band = new wxPanel(this);
    band->SetBackgroundColour(kWhite);
    m_pSortingBand = band;
    auto* bandSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* sorting = new wxStaticBoxSizer(wxVERTICAL, band, UiText(TextId::Sorting));
    // The position in these arrays is the value kept in m_nSorting: 0 none, 1 alphabetical, 2
    // Sosa, 3 birth. Both arrays must keep the same order, and the transfer methods rely on it.
    const int sortIds[] = {IDC_SORT_NONE, IDC_SORT_ALPHABETICAL, IDC_SORT_SOSA, IDC_SORT_BIRTH};
    const int sortTexts[] = {TextId::SortNone, TextId::SortAlphabetical, TextId::SortSosa, TextId::SortBirth};
    auto* sortGrid = new wxGridSizer(2, gap / 2, gap);
    for (int i = 0; i < 4; ++i) {
        // wxRB_GROUP on the first button alone makes the four exclude each other; the direction
        // buttons start a second group, so that choosing one leaves the sorting as it is.
        m_pSort[i] = new wxRadioButton(sorting->GetStaticBox(), sortIds[i], UiText(sortTexts[i]),
                                       wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        sortGrid->Add(m_pSort[i]);
    }
    sorting->Add(sortGrid, 0, wxALL, gap / 2);
    bandSizer->Add(sorting, 1, wxEXPAND | wxRIGHT, gap);
    auto* direction = new wxStaticBoxSizer(wxVERTICAL, band, UiText(TextId::Direction));
    m_pDirection[0] = new wxRadioButton(direction->GetStaticBox(), IDC_ASCENDING, UiText(TextId::Ascending),
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pDirection[1] = new wxRadioButton(direction->GetStaticBox(), IDC_DESCENDING, UiText(TextId::Descending));
    direction->Add(m_pDirection[0], 0, wxALL, gap / 2);
    direction->Add(m_pDirection[1], 0, wxALL, gap / 2);
    bandSizer->Add(direction, 0, wxEXPAND);
    band->SetSizer(bandSizer);
    top->Add(band, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    m_pExcludeUnknown = new wxCheckBox(this, IDC_EXCLUDE_UNKNOWN, UiText(TextId::ExcludeUnknown));
    // Though hidden, the box is filled and read by the transfer methods, so it carries the
    // controller's value through unchanged, apart from any nonzero value becoming 1.
    m_pExcludeUnknown->Hide();
    top->Add(m_pExcludeUnknown, 0, wxLEFT | wxRIGHT, 2 * gap);

    // Filter and date range.
    auto* filterGrid = new wxFlexGridSizer(2, gap / 2, gap);
    filterGrid->AddGrowableCol(1, 1);
    auto* filterLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::Filter));
    filterGrid->Add(filterLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_pFilter = new wxChoice(this, IDC_FILTER);
    for (const std::wstring& entry : CReportOptionsController::FilterEntries())
        m_pFilter->Append(entry);
    filterGrid->Add(m_pFilter, 1, wxEXPAND);
    m_pDateLabel = new wxStaticText(this, wxID_ANY, UiText(TextId::ReportDate));
    filterGrid->Add(m_pDateLabel, 0, wxALIGN_CENTER_VERTICAL);
    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    // Read-only because the text comes from the controller's date range, which is changed through
    // the calendar; TransferDataFromWindow does not read it.
    m_pDate = new wxTextCtrl(this, IDC_DATE, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    dateRow->Add(m_pDate, 1, wxALIGN_CENTER_VERTICAL);
    m_pCalendar = new wxBitmapButton(this, IDC_CALENDAR, LoadCalendarButtonBitmap());
    m_pCalendar->SetToolTip(CReportOptionsController::CalendarToolTip());
    dateRow->Add(m_pCalendar, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, gap / 2);
    filterGrid->Add(dateRow, 1, wxEXPAND);
    top->Add(filterGrid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    // The labels of both grids take one width, so that their fields line up.
    int labelWidth = 0;
    for (wxSizerItem* item : grid->GetChildren())
        if (item->GetWindow() && dynamic_cast<wxStaticText*>(item->GetWindow()))
            labelWidth = std::max(labelWidth, item->GetWindow()->GetBestSize().x);
    // The filter labels are measured into the same maximum: widths of 40 and 55 above with 70 and
    // 30 below give 70 for all. The grouping label counts too, even if it is hidden further down.
    for (wxWindow* text : {static_cast<wxWindow*>(filterLabel), static_cast<wxWindow*>(m_pDateLabel)})
        labelWidth = std::max(labelWidth, text->GetBestSize().x);
    for (wxSizerItem* item : grid->GetChildren())
        if (item->GetWindow() && dynamic_cast<wxStaticText*>(item->GetWindow()))
            item->GetWindow()->SetMinSize(wxSize(labelWidth, -1));
    filterLabel->SetMinSize(wxSize(labelWidth, -1));
    m_pDateLabel->SetMinSize(wxSize(labelWidth, -1));

    // The persons.
    top->Add(new wxStaticText(this, wxID_ANY, UiText(TextId::Persons)), 0, wxLEFT | wxRIGHT | wxTOP, 2 * gap);
    m_pList = new CPersonCheckList(this, m_controller);
    m_pList->SetMinSize(FromDIP(wxSize(420, 200)));
    m_pList->AppendColumn(UiText(TextId::Persons), wxLIST_FORMAT_LEFT, FromDIP(380));
    // The one column fills the list, however wide the dialog is made.
    m_pList->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipping lets the list do its own resizing as well.
        event.Skip();
        // The lower bound keeps the column usable while the list is still very narrow, as it can
        // be before the first layout.
        m_pList->SetColumnWidth(0, std::max(FromDIP(100), m_pList->GetClientSize().x));
    });
    top->Add(m_pList, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * gap);

    // Buttons.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_pSelectAll = new wxButton(this, IDC_SELECT_ALL, UiText(TextId::SelectAll));
    m_pResetAll = new wxButton(this, IDC_RESET_ALL, UiText(TextId::ResetAll));
    buttons->Add(m_pSelectAll, 0, wxRIGHT, gap);
    buttons->Add(m_pResetAll, 0);
    buttons->AddStretchSpacer();
    m_pOptions = new wxButton(this, IDC_OPTIONS, UiText(TextId::OptionsButton));
    m_pOptions->Disable();
    auto* ok = new wxButton(this, wxID_OK, UiText(TextId::Ok));
    auto* cancel = new wxButton(this, wxID_CANCEL, UiText(TextId::Close));
    ok->SetDefault();
    buttons->Add(m_pOptions, 0, wxRIGHT, gap);
    buttons->Add(ok, 0, wxRIGHT, gap);
    buttons->Add(cancel, 0);
    top->Add(buttons, 0, wxEXPAND | wxALL, 2 * gap);

    // Must come before SetSizerAndFit, so that the fitted size leaves out the hidden rows. The
    // hidden controls still exist and take part in both transfers, so their values survive.
    if (m_controller.HidesSortingBand()) {
        m_pGroupingLabel->Hide();
        m_pGrouping->Hide();
        m_pSortingBand->Hide();
    }
    SetSizerAndFit(top);

    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnFilterChanged(); }, IDC_FILTER);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalendar(); }, IDC_CALENDAR);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectAll(); }, IDC_SELECT_ALL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnResetAll(); }, IDC_RESET_ALL);
    // This handler takes the place of wxDialog's own treatment of OK, which would transfer the
    // data and close at once. OnOK therefore has to do both itself. Cancel keeps the default
    // treatment.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    m_pList->Bind(wxEVT_LIST_ITEM_CHECKED,
                  [this](wxListEvent& event) { OnItemChecked(event.GetIndex(), true); });
    m_pList->Bind(wxEVT_LIST_ITEM_UNCHECKED,
                  [this](wxListEvent& event) { OnItemChecked(event.GetIndex(), false); });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent&) { OnHeaderClick(); });
    // A click into the date field opens the calendar, as the button does.
    m_pDate->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        if (m_controller.IsDateRangeEnabled())
            CallAfter([this] { OnCalendar(); });
    });
}

// Tells whether the band itself is hidden, not whether it is visible on screen, so the answer
// holds even before the dialog is shown.
bool CDialogReportOptions::SortingBandShown() const {
    return m_pSortingBand && m_pSortingBand->IsShown();
}

// Fills the controls from the controller. ChangeValue is used for the texts because, unlike
// SetValue, it sends no change event.
bool CDialogReportOptions::TransferDataToWindow() {
    m_pTitle->ChangeValue(m_controller.m_strTitle);
    m_pSubtitle->ChangeValue(m_controller.m_strSubtitle);
    m_pDisplay->SetSelection(m_controller.DisplaySelection());
    const int grouping = m_controller.m_nGrouping;
    // An index outside the entries selects nothing: with 3 entries a stored 5 gives wxNOT_FOUND,
    // and TransferDataFromWindow then leaves the 5 in the controller.
    m_pGrouping->SetSelection(
        grouping >= 0 && grouping < static_cast<int>(m_pGrouping->GetCount()) ? grouping : wxNOT_FOUND);
    for (int i = 0; i < 4; ++i)
        m_pSort[i]->SetValue(m_controller.m_nSorting == i);
    m_pDirection[0]->SetValue(m_controller.m_nDirection == 0);
    // Any direction other than 0 shows as descending and is saved back as 1.
    m_pDirection[1]->SetValue(m_controller.m_nDirection != 0);
    const int filter = m_controller.m_nFilter;
    m_pFilter->SetSelection(filter >= 0 && filter < static_cast<int>(m_pFilter->GetCount()) ? filter
                                                                                            : wxNOT_FOUND);
    m_pExcludeUnknown->SetValue(m_controller.m_bExcludeUnknown != 0);
    m_pDate->ChangeValue(m_controller.m_strDateRange);
    UpdateDateControls();
    ShowPersonList();
    return true;
}

// Saves the fields that have no handler of their own. The filter, the date range and the ticks are
// left out, since they reach the controller through OnFilterChanged, OnCalendar and the list
// handlers. It always returns true; the choices are validated in the controller's OnOK.
bool CDialogReportOptions::TransferDataFromWindow() {
    m_controller.m_strTitle = m_pTitle->GetValue().ToStdWstring();
    m_controller.m_strSubtitle = m_pSubtitle->GetValue().ToStdWstring();
    m_controller.SetDisplaySelection(m_pDisplay->GetSelection());
    if (m_pGrouping->GetSelection() != wxNOT_FOUND)
        m_controller.m_nGrouping = m_pGrouping->GetSelection();
    // With no button set, the controller keeps its sorting.
    for (int i = 0; i < 4; ++i)
        if (m_pSort[i]->GetValue())
            m_controller.m_nSorting = i;
    m_controller.m_nDirection = m_pDirection[1]->GetValue() ? 1 : 0;
    m_controller.m_bExcludeUnknown = m_pExcludeUnknown->GetValue() ? 1 : 0;
    return true;
}

// Depends on the controller's current filter, so it must run after every change of it.
void CDialogReportOptions::UpdateDateControls() {
    const bool enabled = m_controller.IsDateRangeEnabled();
    m_pDateLabel->Enable(enabled);
    m_pDate->Enable(enabled);
    m_pCalendar->Enable(enabled);
    const wxString tip = m_controller.ListToolTip();
    m_pFilter->SetToolTip(tip);
    m_pList->SetToolTip(tip);
}

// Must follow each refill of the controller's items, as the list would otherwise keep the old row
// count. The refresh is needed as well: 12 persons replaced by 12 others leave the count unchanged
// but not the texts.
void CDialogReportOptions::ShowPersonList() {
    const bool editable = m_controller.IsListEditable();
    m_pList->SetBackgroundColour(editable ? kWhite : kReadOnlyList);
    m_pList->SetItemCount(static_cast<long>(m_controller.Items().size()));
    m_pList->Refresh();
    m_pSelectAll->Enable(editable);
    m_pResetAll->Enable(editable);
}

// EFocus::None leaves the focus where it is.
void CDialogReportOptions::FocusOn(CReportOptionsController::EFocus focus) {
    if (focus == CReportOptionsController::EFocus::DateRange)
        m_pDate->SetFocus();
    else if (focus == CReportOptionsController::EFocus::PersonList)
        m_pList->SetFocus();
}

void CDialogReportOptions::OnFilterChanged() {
    // The edits in the other fields are saved first, so that the controller acts on what the user
    // sees.
    TransferDataFromWindow();
    m_controller.OnFilterChanged(m_pFilter->GetSelection());
    UpdateDateControls();
    ShowPersonList();
    m_pList->SetFocus();
}

void CDialogReportOptions::OnCalendar() {
    // Tested again because the call deferred from the date field runs later, and the handler can
    // also be called directly.
    if (!m_controller.IsDateRangeEnabled())
        return;
    TransferDataFromWindow();
    const CReportOptionsController::EFocus focus = m_controller.OnCalendar();
    // The controller owns the text of the range, so the field is reloaded from it, and the list is
    // shown anew in case the range changed its persons.
    m_pDate->ChangeValue(m_controller.m_strDateRange);
    ShowPersonList();
    FocusOn(focus);
}

void CDialogReportOptions::OnSelectAll() {
    m_controller.SelectAll();
    // Repainting is enough: the ticks are read from the controller as the rows are drawn.
    m_pList->Refresh();
}

void CDialogReportOptions::OnResetAll() {
    m_controller.ResetAll();
    m_pList->Refresh();
}

void CDialogReportOptions::OnItemChecked(long item, bool checked) {
    // The list of a filter other than the chosen persons only shows who is in the report.
    if (item >= 0)
        m_controller.SetChecked(static_cast<std::size_t>(item), checked);
    // The row is drawn from the controller's state, so a tick that it did not take disappears
    // again.
    m_pList->RefreshItem(item);
}

void CDialogReportOptions::OnHeaderClick() {
    // The list has a single column, hence the fixed 0. Refreshing without a new count suffices
    // only as long as a header click does not change the number of items.
    m_controller.OnHeaderClick(0);
    m_pList->Refresh();
}

// Saves the fields, then lets the controller validate. On refusal the dialog stays open and the
// focus goes to the control the controller names.
void CDialogReportOptions::OnOK() {
    TransferDataFromWindow();
    CReportOptionsController::EFocus focus = CReportOptionsController::EFocus::None;
    if (!m_controller.OnOK(&focus)) {
        FocusOn(focus);
        return;
    }
    EndModal(wxID_OK);
}

void CDialogReportOptions::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(kWhite));
    dc.Clear();
    // GetBottom is the last row inside the picture: one at y 0 with a height of 60 ends at 59,
    // which puts the line at 61.
    const int y = m_pPicture->GetRect().GetBottom() + 2;
    dc.SetPen(wxPen(kRule));
    dc.DrawLine(0, y, GetClientSize().x, y);
}
