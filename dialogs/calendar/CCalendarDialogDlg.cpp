/*
 * Shows three calendar groups side by side, each with a format list and two date rows, next to a
 * month calendar, and keeps them in step with m_data. The constructor creates the controls,
 * OnInitDialog fills them from m_data, and the event handlers read the controls back into m_data,
 * correct it and refill the lists that depend on it. Years come first in that cycle, because month
 * names and day counts are worked out from them. Convert carries rows from one group to another,
 * and Validate decides whether OK may close the dialog.
 */
#include "dialogs/calendar/CCalendarDialogDlg.h"

#include <optional>

#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/calendar/CalendarDialogLogic.h"
#include "model/calendar/CalendarArithmetic.h"
#include "model/checks/CheckTexts.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/dates/ICalendarDialog.h"
#include "model/dates/IDateContext.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/ui/DialogHelpers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureResources.h"
#include "platform/ui/Pictures.h"
#include "resources/texts/TextIds.h"

namespace {


// Control identifiers: per group the Format list, per row Type, Day, Month and Year, the row
// labels, the conversion and Clear buttons and the group box.
const int kFormatIds[3] = {3017, 3018, 3019};
const int kRowIds[3][2][4] = {{{3014, 3003, 3004, 3005}, {3023, 3020, 3021, 3022}},
                              {{3015, 3006, 3007, 3008}, {3027, 3024, 3025, 3026}},
                              {{3016, 3010, 3011, 3002}, {3031, 3028, 3029, 3030}}};
const int kFormatLabelIds[3] = {3034, 3042, 3059};
const int kRowLabelIds[3][2][4] = {{{3033, 3035, 3036, 3037}, {3038, 3039, 3040, 3041}},
                                   {{3043, 3044, 3045, 3046}, {3047, 3048, 3049, 3050}},
                                   {{3051, 3052, 3053, 3054}, {3055, 3056, 3057, 3058}}};
// Per group, the first two buttons convert into the other calendars, in the order of
// kButtonTextIds, and the third clears the group: 3064 and 3065 convert from Gregorian, 3032
// clears it. OnButton and Validate rely on these positions.
const int kButtonIds[3][3] = {{3064, 3065, 3032}, {3066, 3067, 3063}, {3068, 3069, 3060}};
const int kButtonTextIds[3][2] = {{TextId::CalendarToJewish, TextId::CalendarToFrench},
                                  {TextId::CalendarToGregorian, TextId::CalendarToFrench},
                                  {TextId::CalendarToGregorian, TextId::CalendarToJewish}};
const int kGroupBoxIds[3] = {3071, 3072, 3073};
const int kGroupTextIds[3] = {TextId::CalendarGregorian, TextId::CalendarJewish, TextId::CalendarFrench};
const int kColumnTextIds[4] = {TextId::CalendarTypeColumn, TextId::CalendarDayColumn,
                               TextId::CalendarMonthColumn, TextId::CalendarYearColumn};

using Conversion = std::optional<CalendarDate> (*)(int, int, int);

// Source and target must differ. There is no check for it: Gregorian to Gregorian would return
// GregorianToFrench, the fallback of the first branch.
Conversion ConversionFor(int source, int target) {
    if (source == CAL_GREGORIAN)
        return target == CAL_JEWISH ? GregorianToJewish : GregorianToFrench;
    if (source == CAL_JEWISH)
        return target == CAL_GREGORIAN ? JewishToGregorian : JewishToFrench;
    return target == CAL_GREGORIAN ? FrenchToGregorian : FrenchToJewish;
}

// The dialog as the editing of date phrases sees it.
class CCalendarDialogAdapter : public ICalendarDialog {
public:
    // The dialog is a member, so it lives exactly as long as the adapter and can still be asked
    // for its dates after ShowModal has returned. Mode and dates have to be set before ShowModal,
    // because OnInitDialog fills the controls as the dialog opens.
    CCalendarDialogAdapter() : m_dialog(DialogParent()) {}
    void SetFormatMode(int mode) override { m_dialog.SetFormatMode(mode); }
    void LoadDates(CDate* first, CDate* second) override { m_dialog.LoadDates(first, second); }
    bool ShowModal() override { return m_dialog.ShowModal() == wxID_OK; }
    void StoreDates(CDate* first, CDate* second) override { m_dialog.StoreDates(first, second); }

private:
    CCalendarDialogDlg m_dialog;
};

} // namespace

std::unique_ptr<ICalendarDialog> CCalendarDialogFactory::CreateCalendarDialog() {
    return std::make_unique<CCalendarDialogAdapter>();
}

std::unique_ptr<TLentService<ICalendarDialogFactory>> RegisterCalendarDialog() {
    return std::make_unique<TLentService<ICalendarDialogFactory>>(std::make_unique<CCalendarDialogFactory>());
}

// Creates the controls with fixed English labels and empty lists; OnInitDialog puts in the
// localized texts and the data later, when the dialog is shown. The handlers capture group and row
// by value, since the loop variables are gone by the time an event arrives.
CCalendarDialogDlg::CCalendarDialogDlg(wxWindow* parent) {
    Create(parent, wxID_ANY, "CalendarDialog", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    SetBackgroundColour(DialogFaceColour());
    // The font is set before any control exists, so that the controls can inherit it. Without a
    // global font the dialog keeps the toolkit's default.
    if (wxFont* font = GetGlobalFont(0))
        SetFont(*font);
    const int gap = FromDIP(4);

    auto* left = new wxBoxSizer(wxVERTICAL);
    m_wndPicture = new wxWindow(this, 3001, wxDefaultPosition, FromDIP(wxSize(48, 48)));
    // wxAutoBufferedPaintDC in OnPaint requires this background style, which also means that
    // OnPaint has to clear the whole area itself.
    m_wndPicture->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_wndPicture->Bind(wxEVT_PAINT, &CCalendarDialogDlg::OnPaint, this);
    left->Add(m_wndPicture, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 2 * gap);
    m_calendar = new wxCalendarCtrl(this, 3000, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                    wxCAL_SHOW_HOLIDAYS | wxCAL_MONDAY_FIRST);
    left->Add(m_calendar, 0, wxEXPAND);
    left->AddStretchSpacer();
    auto* okCancel = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    okCancel->Add(ok, 1, wxRIGHT, gap);
    okCancel->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 1);
    left->Add(okCancel, 0, wxEXPAND | wxTOP, 2 * gap);

    auto* main = new wxBoxSizer(wxHORIZONTAL);
    main->Add(left, 0, wxEXPAND | wxALL, 3 * gap);
    for (int group = 0; group < 3; ++group) {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(this, kGroupBoxIds[group], "Calendar"), wxVERTICAL);
        wxWindow* boxWindow = box->GetStaticBox();
        auto* formatRow = new wxBoxSizer(wxHORIZONTAL);
        formatRow->Add(new wxStaticText(boxWindow, kFormatLabelIds[group], "Format"), 0,
                       wxALIGN_CENTER_VERTICAL | wxRIGHT, 2 * gap);
        m_choiceFormat[group] = new wxChoice(boxWindow, kFormatIds[group]);
        formatRow->Add(m_choiceFormat[group], 1);
        box->Add(formatRow, 0, wxEXPAND | wxALL, gap);
        for (int row = 0; row < 2; ++row) {
            // Four labels followed by four fields fill this grid as two lines of four columns.
            // Column 2, the month, takes the spare width.
            auto* grid = new wxFlexGridSizer(2, 4, gap / 2, gap);
            grid->AddGrowableCol(2);
            for (int column = 0; column < 4; ++column) {
                m_labelRow[group][row][column] =
                    new wxStaticText(boxWindow, kRowLabelIds[group][row][column], "Type");
                grid->Add(m_labelRow[group][row][column], 0, wxALIGN_BOTTOM);
            }
            m_choiceType[group][row] = new wxChoice(boxWindow, kRowIds[group][row][0]);
            m_choiceDay[group][row] = new wxChoice(boxWindow, kRowIds[group][row][1]);
            m_choiceMonth[group][row] = new wxChoice(boxWindow, kRowIds[group][row][2]);
            // What is typed stays as typed: OK says what it cannot read as a year.
            m_editYear[group][row] = new wxTextCtrl(boxWindow, kRowIds[group][row][3], wxString(),
                                                    wxDefaultPosition, wxSize(FromDIP(64), -1));
            m_choiceType[group][row]->SetMinSize(wxSize(FromDIP(90), -1));
            m_choiceDay[group][row]->SetMinSize(wxSize(FromDIP(56), -1));
            m_choiceMonth[group][row]->SetMinSize(wxSize(FromDIP(118), -1));
            grid->Add(m_choiceType[group][row], 0, wxEXPAND);
            grid->Add(m_choiceDay[group][row], 0, wxEXPAND);
            grid->Add(m_choiceMonth[group][row], 0, wxEXPAND);
            grid->Add(m_editYear[group][row], 0, wxEXPAND);
            box->Add(grid, 0, wxEXPAND | wxALL, gap);

            m_choiceMonth[group][row]->Bind(
                wxEVT_CHOICE, [this, group, row](wxCommandEvent&) { OnMonthSelected(group, row); });
            m_choiceDay[group][row]->Bind(
                wxEVT_CHOICE, [this, group, row](wxCommandEvent&) { OnDaySelected(group, row); });
            // Leaving the field and typing in it both reach OnYearChanged, told apart by the last
            // argument. Skip is needed here because the native control has to see the loss of
            // focus too.
            m_editYear[group][row]->Bind(wxEVT_KILL_FOCUS, [this, group, row](wxFocusEvent& event) {
                event.Skip();
                OnYearChanged(group, row, true);
            });
            m_editYear[group][row]->Bind(
                wxEVT_TEXT, [this, group, row](wxCommandEvent&) { OnYearChanged(group, row, false); });
        }
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        for (int b = 0; b < 3; ++b) {
            auto* button = new wxButton(boxWindow, kButtonIds[group][b], "Convert");
            buttons->Add(button, 1, b < 2 ? wxRIGHT : 0, gap);
            // The buttons towards the French calendar are kept because UpdateToFrench switches
            // them on and off with the date. The French group has no such button.
            if (kButtonIds[group][b] == IDC_TO_FRENCH_FROM_GREGORIAN)
                m_btnToFrench[CAL_GREGORIAN] = button;
            else if (kButtonIds[group][b] == IDC_TO_FRENCH_FROM_JEWISH)
                m_btnToFrench[CAL_JEWISH] = button;
        }
        box->AddStretchSpacer();
        box->Add(buttons, 0, wxEXPAND | wxALL, gap);
        m_choiceFormat[group]->Bind(wxEVT_CHOICE,
                                    [this, group](wxCommandEvent&) { OnFormatSelected(group); });
        main->Add(box, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 3 * gap);
    }
    SetSizer(main);

    Bind(wxEVT_INIT_DIALOG, &CCalendarDialogDlg::OnInitDialog, this);
    // Button clicks travel up from the boxes to the dialog, so this one handler sees the
    // conversion and Clear buttons of each group as well as OK and Cancel.
    Bind(wxEVT_BUTTON, &CCalendarDialogDlg::OnButton, this);
    Bind(wxEVT_CALENDAR_SEL_CHANGED, &CCalendarDialogDlg::OnCalendar, this);
    Bind(wxEVT_CHILD_FOCUS, &CCalendarDialogDlg::OnChildFocus, this);
}

CCalendarDialogDlg::~CCalendarDialogDlg() = default;

void CCalendarDialogDlg::OnInitDialog(wxInitDialogEvent&) {
    SetDialogIcon(this);
    SetTitle(UiText(TextId::CalendarCaption));
    FindWindow(wxID_OK)->SetLabel(UiText(TextId::Ok));
    FindWindow(wxID_CANCEL)->SetLabel(UiText(TextId::Cancel));
    for (int group = 0; group < 3; ++group) {
        FindWindow(kGroupBoxIds[group])->SetLabel(UiText(kGroupTextIds[group]));
        FindWindow(kFormatLabelIds[group])->SetLabel(UiText(TextId::CalendarFormat));
        FindWindow(kButtonIds[group][0])->SetLabel(UiText(kButtonTextIds[group][0]));
        FindWindow(kButtonIds[group][1])->SetLabel(UiText(kButtonTextIds[group][1]));
        FindWindow(kButtonIds[group][2])->SetLabel(UiText(TextId::CalendarClear));
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column)
                m_labelRow[group][row][column]->SetLabel(UiText(kColumnTextIds[column]));
    }
    // While this is set OnYearChanged returns at once, so a focus change during filling cannot
    // read half-filled controls back into m_data.
    m_bFilling = true;
    for (int group = 0; group < 3; ++group) {
        for (int row = 0; row < 2; ++row) {
            CalendarRow& data = m_data.groups[group].rows[row];
            if (data.month < 0)
                data.month = 1;
            // The month list goes first: it may correct a Jewish month that the year does not
            // have, and the length of the day list follows from the month.
            FillMonthList(group, row);
            FillDayList(group, row);
        }
        FillFormatList(group);
    }
    FillTypeLists();
    WriteYears();
    m_bFilling = false;
    // Runs after the format lists have their selection, because GroupFormat reads it. This enables
    // the rows in use, labels them and sets the buttons towards the French calendar.
    for (int group = 0; group < 3; ++group)
        OnFormatSelected(group);
    // In format 4 the date stands in the second row, so the calendar and the focus start there.
    const int firstRow = m_data.groups[CAL_GREGORIAN].format == 4 ? 1 : 0;
    ShowInCalendar(firstRow);
    // The lists and labels are filled: the dialog takes the size they need.
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    // Typing goes into the year of the date that is handed back.
    m_editYear[CAL_GREGORIAN][firstRow]->SetFocus();
    m_editYear[CAL_GREGORIAN][firstRow]->SelectAll();
}

void CCalendarDialogDlg::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(m_wndPicture);
    dc.SetBackground(wxBrush(DialogFaceColour()));
    dc.Clear();
    DrawPngResource(dc, wxRect(m_wndPicture->GetClientSize()), IDB_CALENDAR_PICTURE, true, true);
}

// Reads the year fields of both rows in all three groups. An empty field leaves the 0 that the
// variable starts with, and WriteYears turns 0 back into an empty field. Handlers call this before
// ReadRow, which does not read the year itself.
void CCalendarDialogDlg::ReadYears() {
    for (int group = 0; group < 3; ++group)
        for (int row = 0; row < 2; ++row) {
            long year = 0;
            m_editYear[group][row]->GetValue().ToLong(&year);
            m_data.groups[group].rows[row].year = static_cast<int>(year);
        }
}

void CCalendarDialogDlg::WriteYears() {
    for (int group = 0; group < 3; ++group)
        for (int row = 0; row < 2; ++row) {
            // Year 0 is no year: the field stays empty.
            const int year = m_data.groups[group].rows[row].year;
            // ChangeValue sends no text event, unlike SetValue. With SetValue, each write from
            // code would run OnYearChanged and mark the group as edited by the user.
            m_editYear[group][row]->ChangeValue(year == 0 ? wxString() : wxString::Format("%d", year));
        }
}

// Needs an up-to-date data.year, so ReadYears comes first: the position of a Jewish month is
// translated with the year. A list without a selection returns -1, which max turns into 0, the
// blank entry and the value for "not given".
void CCalendarDialogDlg::ReadRow(int group, int row) {
    CalendarRow& data = m_data.groups[group].rows[row];
    data.day = std::max(0, m_choiceDay[group][row]->GetSelection());
    const int position = std::max(0, m_choiceMonth[group][row]->GetSelection());
    data.month = group == CAL_JEWISH ? JewishMonthFromPosition(position, data.year) : position;
    data.type = std::max(0, m_choiceType[group][row]->GetSelection());
}

// The format is stored as item data, because a mode that offers a selection of formats makes list
// positions differ from format numbers. If nothing is selected, the format in m_data counts.
int CCalendarDialogDlg::GroupFormat(int group) const {
    const int selection = m_choiceFormat[group]->GetSelection();
    return selection < 0 ? m_data.groups[group].format
                         : static_cast<int>(ComboGetItemData(m_choiceFormat[group], selection));
}

// Rebuilds the month names for the row's year and selects the stored month again. The blank entry
// at position 0 guarantees at least one item, so the clamp has a valid range. For the Jewish
// calendar the position is translated back into data.month, so that number and shown name still
// agree when the clamp had to move the selection.
void CCalendarDialogDlg::FillMonthList(int group, int row) {
    CalendarRow& data = m_data.groups[group].rows[row];
    wxChoice* list = m_choiceMonth[group][row];
    list->Clear();
    list->Append(wxString());
    for (int id : MonthTextIds(group, data.year))
        list->Append(UiText(id));
    int position = group == CAL_JEWISH ? JewishPositionFromMonth(data.month, data.year) : data.month;
    position = std::clamp(position, 0, static_cast<int>(list->GetCount()) - 1);
    list->SetSelection(position);
    if (group == CAL_JEWISH)
        data.month = JewishMonthFromPosition(position, data.year);
}

// The blank entry at position 0 makes position and day equal: day 17 is item 17. The clamp affects
// the selection and not data.day, so a caller that must also correct the stored day runs
// KeepDayInMonth before this.
void CCalendarDialogDlg::FillDayList(int group, int row) {
    const CalendarRow& data = m_data.groups[group].rows[row];
    wxChoice* list = m_choiceDay[group][row];
    list->Clear();
    list->Append(wxString());
    const int days = DayListLength(group, data.month, data.year);
    for (int day = 1; day <= days; ++day)
        list->Append(wxString::Format("%d", day));
    list->SetSelection(std::clamp(data.day, 0, days));
}

void CCalendarDialogDlg::FillTypeLists() {
    const auto* words = GetCurrentDateTypes();
    for (int group = 0; group < 3; ++group)
        for (int row = 0; row < 2; ++row) {
            wxChoice* list = m_choiceType[group][row];
            list->Clear();
            // Type identifiers 1 to 4 land on positions 0 to 3, the form in which CalendarRow
            // keeps the type. A type without a word in the current list shows its symbol instead.
            for (int id = 1; id <= 4; ++id) {
                const wchar_t* word = FindDateWord(words, id);
                list->Append(word ? wxString(word) : wxString(QualifierSymbol(id)));
            }
            list->SetSelection(std::clamp(m_data.groups[group].rows[row].type, 0, 3));
        }
}

void CCalendarDialogDlg::FillFormatList(int group) {
    wxChoice* list = m_choiceFormat[group];
    list->Clear();
    for (int format : FormatsForMode(m_data.formatMode)) {
        int index = list->Append(UiText(TextId::CalendarFormatFirst + format));
        ComboSetItemData(list, index, format);
    }
    list->SetSelection(ComboFindItemData(list, m_data.groups[group].format));
}

// Takes over the chosen format, enables the rows it uses and renames their type labels. Disabled
// rows keep their values, so switching back brings them up again. Also called by OnInitDialog to
// set the first state.
void CCalendarDialogDlg::OnFormatSelected(int group) {
    const int format = GroupFormat(group);
    m_data.groups[group].format = format;
    const auto [first, second] = RowsInUse(format);
    const auto [firstLabel, secondLabel] = RowLabelIds(format);
    for (int row = 0; row < 2; ++row) {
        const bool use = row == 0 ? first : second;
        for (wxWindow* window : std::initializer_list<wxWindow*>{
                 m_labelRow[group][row][0], m_labelRow[group][row][1], m_labelRow[group][row][2],
                 m_labelRow[group][row][3], m_choiceType[group][row], m_choiceDay[group][row],
                 m_choiceMonth[group][row], m_editYear[group][row]})
            window->Enable(use);
        m_labelRow[group][row][0]->SetLabel(UiText(row == 0 ? firstLabel : secondLabel));
    }
    if (group != CAL_FRENCH)
        UpdateToFrench(group);
}

// Moves the month calendar to a Gregorian row and fills gaps for display without changing the row:
// day 0, month 0, year 1850 shows 1 January 1850. The day is clamped to the month's length.
// Without a positive year the calendar stays where it is.
void CCalendarDialogDlg::ShowInCalendar(int row) {
    const CalendarRow& data = m_data.groups[CAL_GREGORIAN].rows[row];
    if (data.year <= 0)
        return;
    const int month = data.month >= 1 && data.month <= 12 ? data.month : 1;
    const int day = std::clamp(data.day, 1, GregorianMonthLength(month, data.year));
    // wxDateTime counts months from 0, the rows from 1.
    wxDateTime date(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
                    data.year);
    if (date.IsValid())
        m_calendar->SetDate(date);
}

// Judges the dates by m_data and not by the controls, so callers have to read the changed row or
// year first. The format comes from the list.
void CCalendarDialogDlg::UpdateToFrench(int group) {
    if (group == CAL_FRENCH || !m_btnToFrench[group])
        return;
    const int format = GroupFormat(group);
    auto inPeriod = [this, group](int row) {
        const CalendarRow& data = m_data.groups[group].rows[row];
        if (group == CAL_GREGORIAN)
            return IsInFrenchPeriod(data.day, data.month, data.year);
        // The French period is tested on Gregorian dates, so a Jewish date is converted first; one
        // that cannot be converted counts as outside.
        std::optional<CalendarDate> gregorian = JewishToGregorian(data.day, data.month, data.year);
        return gregorian && IsInFrenchPeriod(gregorian->day, gregorian->month, gregorian->year);
    };
    m_btnToFrench[group]->Enable(ToFrenchEnabled(format, inPeriod(0), inPeriod(1)));
}

// Typing only stores the years, marks the group as edited and updates the calendar and the French
// button. Correcting the day and refilling the lists waits until the field is left, since a
// half-typed year would give wrong answers: on the way to 29 February 1904 the text passes through
// 19 and 190, neither a leap year, and the user would be told that the day does not exist.
void CCalendarDialogDlg::OnYearChanged(int group, int row, bool focusLost) {
    if (m_bFilling)
        return;
    ReadYears();
    const int format = GroupFormat(CAL_GREGORIAN);
    if (!focusLost)
        m_bEdited[group] = true;
    if (focusLost) {
        ReadRow(group, row);
        if (group != CAL_JEWISH)
            KeepDayInMonth(group, row);
        // The months of a Jewish year depend on the year, so the list is rebuilt before the day is
        // checked: FillMonthList may change data.month, which decides how many days there are.
        if (group == CAL_JEWISH) {
            FillMonthList(group, row);
            KeepDayInMonth(group, row);
        }
        FillDayList(group, row);
        if (group == CAL_GREGORIAN && (row == 0 || format == 4))
            ShowInCalendar(row);
        return;
    }
    if (group == CAL_GREGORIAN) {
        if (m_data.groups[group].rows[row].year != 0 && (row == 0 || format == 4))
            ShowInCalendar(row);
        UpdateToFrench(CAL_GREGORIAN);
    } else if (group == CAL_JEWISH) {
        UpdateToFrench(CAL_JEWISH);
    }
}

// Year, then month, then day: ReadRow needs the year to translate a Jewish month, and
// KeepDayInMonth needs both to find the last day. FillDayList comes after it, so that the list
// shows the corrected day.
void CCalendarDialogDlg::OnMonthSelected(int group, int row) {
    ReadYears();
    ReadRow(group, row);
    m_bEdited[group] = true;
    if (group == CAL_JEWISH)
        FillMonthList(group, row);
    KeepDayInMonth(group, row);
    FillDayList(group, row);
    if (group == CAL_GREGORIAN) {
        if (row == 0 || GroupFormat(CAL_GREGORIAN) == 4)
            ShowInCalendar(row);
        UpdateToFrench(CAL_GREGORIAN);
    }
    WriteYears();
}

void CCalendarDialogDlg::OnDaySelected(int group, int row) {
    m_bEdited[group] = true;
    // For the Jewish and French groups the chosen day stays in the list until a later ReadRow
    // picks it up, for instance in Convert.
    if (group != CAL_GREGORIAN)
        return;
    ReadYears();
    ReadRow(group, row);
    if (row == 0 || GroupFormat(CAL_GREGORIAN) == 4)
        ShowInCalendar(row);
    UpdateToFrench(CAL_GREGORIAN);
    WriteYears();
}

// Converts the rows in use of the button's source group into the same rows of its target group.
// The source's format decides which rows take part, and a year below the rule's minimum stops with
// the message for that row. Type and format of the target are left alone.
void CCalendarDialogDlg::Convert(int button) {
    const ConversionRule* rule = FindConversionRule(button);
    if (!rule)
        return;
    ReadYears();
    const int format = GroupFormat(rule->source);
    const auto [first, second] = RowsInUse(format);
    const Conversion convert = ConversionFor(rule->source, rule->target);
    for (int row = 0; row < 2; ++row) {
        // The first row takes part in formats 0 to 3 and the second where RowsInUse says so; in
        // format 4 the date is in the second row alone.
        if (!(row == 0 ? format <= 3 : second))
            continue;
        CalendarRow& source = m_data.groups[rule->source].rows[row];
        if (source.year < rule->minYear) {
            ShowMessageBoxById(MB_OK | MB_ICONEXCLAMATION,
                               row == 0 ? rule->firstMessageId : rule->secondMessageId);
            return;
        }
        // The list may still show the months of an earlier year. Rebuilding it places the
        // selection for the year just read, the one ReadRow uses to translate the position back.
        if (rule->source == CAL_JEWISH)
            FillMonthList(rule->source, row);
        ReadRow(rule->source, row);
        std::optional<CalendarDate> result = convert(source.day, source.month, source.year);
        if (!result) {
            // Beyond the span the calendars are known for: the target row stays as it was.
            wxBell();
            continue;
        }
        CalendarRow& target = m_data.groups[rule->target].rows[row];
        // Validate refuses OK while a Jewish or French group is marked as edited; after the
        // conversion its date is no longer waiting to be carried over.
        m_bEdited[rule->source] = m_bEdited[rule->target] = false;
        target.day = result->day;
        target.month = result->month;
        target.year = result->year;
        FillMonthList(rule->target, row);
        FillDayList(rule->target, row);
    }
    WriteYears();
    (void)first;
    if (rule->target == CAL_GREGORIAN) {
        // The last call decides what the calendar shows, so in format 4 the second row replaces
        // the first.
        ShowInCalendar(0);
        if (format == 4)
            ShowInCalendar(1);
    }
    // After a conversion between Gregorian and Jewish, the French button of the target is judged
    // by the new date. A date that came from the French calendar can go back there, so its button
    // is enabled without a test.
    if (button == IDC_TO_GREGORIAN_FROM_JEWISH)
        UpdateToFrench(CAL_GREGORIAN);
    else if (button == IDC_TO_JEWISH_FROM_GREGORIAN)
        UpdateToFrench(CAL_JEWISH);
    else if (button == IDC_TO_GREGORIAN_FROM_FRENCH)
        m_btnToFrench[CAL_GREGORIAN]->Enable();
    else if (button == IDC_TO_JEWISH_FROM_FRENCH)
        m_btnToFrench[CAL_JEWISH]->Enable();
}

// Empties day, month and year of both rows but keeps type and format. The years are read first
// because WriteYears at the end rewrites the fields of all groups. Dropping the edited mark means
// that a cleared Jewish or French group no longer holds up OK.
void CCalendarDialogDlg::ClearGroup(int group) {
    ReadYears();
    m_bEdited[group] = false;
    for (int row = 0; row < 2; ++row) {
        CalendarRow& data = m_data.groups[group].rows[row];
        data.day = data.month = data.year = 0;
        FillMonthList(group, row);
        FillDayList(group, row);
    }
    WriteYears();
}

bool CCalendarDialogDlg::RowBelongsTo(wxWindow* window, int group, int row) const {
    return window && (window == m_choiceType[group][row] || window == m_choiceDay[group][row] ||
                      window == m_choiceMonth[group][row] || window == m_editYear[group][row]);
}

// Puts a whole date into a Gregorian row and refreshes what depends on it. Callers run ReadYears
// before this, because WriteYears rewrites the year fields of the other rows too.
void CCalendarDialogDlg::PutDate(int row, int day, int month, int year) {
    CalendarRow& data = m_data.groups[CAL_GREGORIAN].rows[row];
    data.day = day;
    data.month = month;
    data.year = year;
    FillMonthList(CAL_GREGORIAN, row);
    FillDayList(CAL_GREGORIAN, row);
    WriteYears();
    UpdateToFrench(CAL_GREGORIAN);
}

// Format 4 takes the day into the second row. In formats 1 and 2 it goes there if the focus was in
// that row before the click, and otherwise into the first row. With format 1 and the cursor in the
// second year field, a click on 14 July 1850 sets that row to 14, 7, 1850 and returns the focus to
// the field; GetMonth gives 6 for July, hence the + 1.
void CCalendarDialogDlg::PickCalendarDay(const wxDateTime& date, wxWindow* focusBefore) {
    if (!date.IsValid())
        return;
    ReadYears();
    const int day = date.GetDay(), month = date.GetMonth() + 1, year = date.GetYear();
    const int format = GroupFormat(CAL_GREGORIAN);
    if (format == 4) {
        PutDate(1, day, month, year);
    } else if ((format == 1 || format == 2) && RowBelongsTo(focusBefore, CAL_GREGORIAN, 1)) {
        PutDate(1, day, month, year);
        focusBefore->SetFocus();
    } else {
        PutDate(0, day, month, year);
    }
    m_pLastFocus = nullptr;
}

void CCalendarDialogDlg::OnCalendar(wxCalendarEvent& event) {
    PickCalendarDay(event.GetDate(), m_pLastFocus);
}

// A click in the calendar moves the focus there before the day is reported. Ignoring the calendar
// and its child windows keeps the entry field used before, which PickCalendarDay needs to choose
// the row. Skip passes the event on to the toolkit's own focus handling.
void CCalendarDialogDlg::OnChildFocus(wxChildFocusEvent& event) {
    event.Skip();
    wxWindow* window = event.GetWindow();
    if (window && window != static_cast<wxWindow*>(m_calendar) && !m_calendar->IsDescendant(window))
        m_pLastFocus = window;
}

void CCalendarDialogDlg::OnButton(wxCommandEvent& event) {
    const int id = event.GetId();
    if (FindConversionRule(id)) {
        Convert(id);
        return;
    }
    for (int group = 0; group < 3; ++group)
        if (id == kButtonIds[group][2]) {
            ClearGroup(group);
            return;
        }
    // OK and Cancel get to wxDialog's own handler through this Skip; without it neither would
    // close the dialog.
    event.Skip();
}

// Lowers a day that the month does not have, with a message: day 31 after a change to a month of
// 30 days becomes 30. Day 0, not given, passes silently. The change is made in m_data alone, so
// callers refill the day list afterwards.
void CCalendarDialogDlg::KeepDayInMonth(int group, int row) {
    CalendarRow& data = m_data.groups[group].rows[row];
    const int days = DayListLength(group, data.month, data.year);
    if (data.day <= days)
        return;
    // The month or year chosen has no such day: the user is told which day the row shows now.
    ShowMessageBox(MB_OK | MB_ICONEXCLAMATION,
                   FormatLocalized(TextId::CalendarNoSuchDay, {data.day, days}));
    data.day = days;
}

// Called by wxDialog when OK is pressed; false keeps the dialog open, with the focus moved to
// where the user has to act. The year texts are checked before ReadYears, because afterwards an
// unreadable text is just a number. After the checks for unconverted dates and future dates comes
// the order of the two dates.
bool CCalendarDialogDlg::Validate() {
    const int format = GroupFormat(CAL_GREGORIAN);
    const auto [firstInUse, secondInUse] = RowsInUse(format);
    for (int row = 0; row < 2; ++row) {
        wxTextCtrl* field = m_editYear[CAL_GREGORIAN][row];
        if (!(row == 0 ? firstInUse : secondInUse) || IsYearText(field->GetValue().ToStdWstring()))
            continue;
        ShowMessageBoxById(MB_OK | MB_ICONEXCLAMATION, TextId::CalendarYearNotANumber);
        field->SetFocus();
        field->SelectAll();
        return false;
    }
    // Only the Gregorian date is handed back: a date entered in another calendar would be lost.
    for (const int group : {CAL_JEWISH, CAL_FRENCH})
        if (m_bEditsDate && m_bEdited[group]) {
            ShowMessageBoxById(MB_OK | MB_ICONEXCLAMATION, TextId::CalendarNotConverted);
            // The first button of the Jewish and of the French group is the one that converts to
            // Gregorian.
            FindWindow(kButtonIds[group][0])->SetFocus();
            return false;
        }
    ReadYears();
    m_data.groups[CAL_GREGORIAN].format = format;
    ReadRow(CAL_GREGORIAN, 0);
    const CalendarRow& first = m_data.groups[CAL_GREGORIAN].rows[0];
    if (!IsDateNotInFuture(first.year, first.month, first.day)) {
        ShowMessageBoxById(MB_OK | MB_ICONEXCLAMATION, TextId::YearNotCorrect);
        m_editYear[CAL_GREGORIAN][0]->SetFocus();
        return false;
    }
    if (format == 1 || format == 2 || format == 4) {
        ReadRow(CAL_GREGORIAN, 1);
        const CalendarRow& second = m_data.groups[CAL_GREGORIAN].rows[1];
        if (!IsDateNotInFuture(second.year, second.month, second.day)) {
            ShowMessageBoxById(MB_OK | MB_ICONEXCLAMATION, TextId::YearNotCorrect);
            m_editYear[CAL_GREGORIAN][1]->SetFocus();
            return false;
        }
        // Formats 1 and 2 hold a start and an end. A start later than the end is refused, while
        // equal dates pass; in format 4 the second row is a date of its own and is not compared.
        if (format == 1 || format == 2) {
            CDate start, end;
            start.SetDate(first.year, first.month, first.day);
            end.SetDate(second.year, second.month, second.day);
            if (CompareDates(&start, &end) == DATE_CMP_LATER) {
                ShowMessageBoxById(MB_OK | MB_ICONEXCLAMATION, TextId::StartAfterEnd);
                m_editYear[CAL_GREGORIAN][1]->SetFocus();
                return false;
            }
        }
    }
    // ReadRow has stored types for Gregorian rows at most, so the types of all groups are taken
    // from the lists here, with no selection counting as position 0.
    for (int group = 0; group < 3; ++group)
        for (int row = 0; row < 2; ++row)
            m_data.groups[group].rows[row].type = std::max(0, m_choiceType[group][row]->GetSelection());
    return true;
}
