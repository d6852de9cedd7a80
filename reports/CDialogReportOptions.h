#pragma once
// The report options dialog of the person lists (ancestors, descendants, the hierarchical list,
// all persons, cousins): title, subtitle, display, grouping, sorting, direction and the person
// filter with its date range and the list of persons to tick. A thin window over
// CReportOptionsController, which holds the choices, fills the list and validates them.

#include <wx/dialog.h>

#include "reports/core/CReportOptionsController.h"

class CStaticMY;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxPanel;
class wxRadioButton;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class CDialogReportOptions : public wxDialog {
public:
    // The control ids of the dialog.
    enum : int {
        IDC_PICTURE = 1271,
        IDC_HEADING = 1541,
        IDC_DISPLAY = 1518,
        IDC_TITLE = 1538,
        IDC_SUBTITLE = 1540,
        IDC_GROUPING = 1536,
        IDC_SORT_NONE = 1528,
        IDC_SORT_ALPHABETICAL = 1507,
        IDC_SORT_SOSA = 1508,
        IDC_SORT_BIRTH = 1509,
        IDC_ASCENDING = 1501,
        IDC_DESCENDING = 1502,
        IDC_EXCLUDE_UNKNOWN = 9040,
        IDC_FILTER = 1515,
        IDC_DATE = 1522,
        IDC_CALENDAR = 1520,
        IDC_PERSONS = 1526,
        IDC_SELECT_ALL = 1794,
        IDC_RESET_ALL = 1795,
        IDC_OPTIONS = 1606,
    };

    CDialogReportOptions(wxWindow* parent, CReportOptionsController& controller);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The handlers, called by the events and by the tests.
    void OnFilterChanged();
    void OnCalendar();
    void OnSelectAll();
    void OnResetAll();
    // Ticks or clears the list's item (the list takes it only for the chosen persons).
    void OnItemChecked(long item, bool checked);
    void OnHeaderClick();
    // OK: the controller validates; the dialog closes only when it agrees.
    void OnOK();

    CReportOptionsController& Controller() { return m_controller; }
    wxListCtrl* PersonList() const { return m_pList; }
    wxTextCtrl* DateField() const { return m_pDate; }
    wxChoice* FilterList() const { return m_pFilter; }
    wxChoice* DisplayList() const { return m_pDisplay; }
    wxButton* SelectAllButton() const { return m_pSelectAll; }
    bool SortingBandShown() const;

private:
    void BuildControls();
    // The list, its colours and buttons after the controller refilled it.
    void ShowPersonList();
    void UpdateDateControls();
    void FocusOn(CReportOptionsController::EFocus focus);
    void OnPaint(wxPaintEvent& event);

    CReportOptionsController& m_controller;
    wxWindow* m_pPicture = nullptr;
    CStaticMY* m_pHeading = nullptr;
    wxChoice* m_pDisplay = nullptr;
    wxTextCtrl* m_pTitle = nullptr;
    wxTextCtrl* m_pSubtitle = nullptr;
    wxStaticText* m_pGroupingLabel = nullptr;
    wxChoice* m_pGrouping = nullptr;
    wxRadioButton* m_pSort[4] = {};
    wxRadioButton* m_pDirection[2] = {};
    wxWindow* m_pSortingBand = nullptr;
    wxCheckBox* m_pExcludeUnknown = nullptr;
    wxChoice* m_pFilter = nullptr;
    wxStaticText* m_pDateLabel = nullptr;
    wxTextCtrl* m_pDate = nullptr;
    wxButton* m_pCalendar = nullptr;
    wxListCtrl* m_pList = nullptr;
    wxButton* m_pSelectAll = nullptr;
    wxButton* m_pResetAll = nullptr;
    wxButton* m_pOptions = nullptr;
};
