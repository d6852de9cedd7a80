#pragma once
// The calendar dialog: one date or a pair of dates in three groups side by side (Gregorian,
// Jewish, French Republican) with conversions between them and a month calendar. When it edits
// a date it hands back the dates of the Gregorian group.

#include <wx/calctrl.h>
#include <wx/dialog.h>

#include "dialogs/calendar/CCalendarDialogData.h"
#include "model/dates/ICalendarDialog.h"

class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CCalendarDialogDlg : public wxDialog {
public:
    explicit CCalendarDialogDlg(wxWindow* parent);
    ~CCalendarDialogDlg() override;

    // Set before the dialog is shown: the formats offered (0 all, 4 all but "Date" ...).
    void SetFormatMode(int mode) { m_data.formatMode = mode; }
    void LoadDates(const CDate* first, const CDate* second) {
        m_data.LoadDates(first, second);
        m_bEditsDate = first != nullptr;
    }
    // After wxID_OK.
    void StoreDates(CDate* first, CDate* second) const { m_data.StoreDates(first, second); }
    const CCalendarDialogData& GetData() const { return m_data; }

    // The controls of a group's row, for the tests.
    wxChoice* GetFormatList(int group) const { return m_choiceFormat[group]; }
    wxChoice* GetTypeList(int group, int row) const { return m_choiceType[group][row]; }
    wxChoice* GetDayList(int group, int row) const { return m_choiceDay[group][row]; }
    wxChoice* GetMonthList(int group, int row) const { return m_choiceMonth[group][row]; }
    wxTextCtrl* GetYearField(int group, int row) const { return m_editYear[group][row]; }
    wxStaticText* GetTypeLabel(int group, int row) const { return m_labelRow[group][row][0]; }
    wxCalendarCtrl* GetCalendar() const { return m_calendar; }

    // What the handlers do, callable as the controls call them.
    void OnFormatSelected(int group);
    void OnYearChanged(int group, int row, bool focusLost);
    void OnMonthSelected(int group, int row);
    void OnDaySelected(int group, int row);
    void Convert(int button);
    void ClearGroup(int group);
    void PickCalendarDay(const wxDateTime& date, wxWindow* focusBefore);
    bool Validate() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnCalendar(wxCalendarEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);

    void ReadYears();
    void WriteYears();
    void ReadRow(int group, int row);
    int GroupFormat(int group) const;
    void FillMonthList(int group, int row);
    void FillDayList(int group, int row);
    void FillTypeLists();
    void FillFormatList(int group);
    void ShowInCalendar(int row);
    void UpdateToFrench(int group);
    bool RowBelongsTo(wxWindow* window, int group, int row) const;
    // A day beyond the row's month is told and becomes the month's last day.
    void KeepDayInMonth(int group, int row);
    void PutDate(int row, int day, int month, int year);

    CCalendarDialogData m_data;
    wxChoice* m_choiceFormat[3] = {};
    wxChoice* m_choiceType[3][2] = {};
    wxChoice* m_choiceDay[3][2] = {};
    wxChoice* m_choiceMonth[3][2] = {};
    wxTextCtrl* m_editYear[3][2] = {};
    wxStaticText* m_labelRow[3][2][4] = {};
    wxButton* m_btnToFrench[2] = {};
    wxCalendarCtrl* m_calendar = nullptr;
    wxWindow* m_wndPicture = nullptr;
    // The control of the dialog that last had the focus before the month calendar took it.
    wxWindow* m_pLastFocus = nullptr;
    bool m_bFilling = false;
    // A group the user changed since it was last converted or cleared.
    bool m_bEdited[3] = {};
    // The dialog edits a date (else it only converts, and OK hands nothing back).
    bool m_bEditsDate = false;
};

// Makes the dialog for the date fields' calendar buttons (model/dates).
class CCalendarDialogFactory final : public ICalendarDialogFactory {
public:
    std::unique_ptr<ICalendarDialog> CreateCalendarDialog() override;
};

// The factory, lent for as long as the object it gives back lives (the application holds it for
// its run).
[[nodiscard]] std::unique_ptr<TLentService<ICalendarDialogFactory>> RegisterCalendarDialog();
