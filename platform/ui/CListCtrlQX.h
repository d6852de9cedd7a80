#pragma once
// The report list of the person panes: marks the sorted column in its header and lets its owner
// reorder the rows, shows a picture tooltip for every row whose texts the parent supplies, and
// reports clicks, double clicks and keys on rows to its parent (WM_LIST_NOTIFY).

#include <memory>
#include <vector>

#include <wx/listctrl.h>
#include <wx/timer.h>

#include "platform/ui/CListGetPictureEvent.h"
#include "platform/ui/CListNotifyEvent.h"

class CToolTipHeaderCtrl;

class CListCtrlQX : public wxListCtrl {
public:
    CListCtrlQX();
    CListCtrlQX(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL);
    ~CListCtrlQX() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL);

    // WM_LIST_SORTED goes to the owner; without one to the parent.
    void SetOwner(wxEvtHandler* owner) { m_pOwner = owner; }

    long InsertColumn(long column, const wxString& heading, int format = wxLIST_FORMAT_LEFT, int width = -1);
    // The columns inserted through InsertColumn.
    int GetColumnCount() const override { return m_nColumnCount; }
    bool DeleteAllColumns() override;
    bool SetItemImage(long row, int column, int image);
    // kind 1: the first row whose item data is *key; -1 for none or any other kind.
    long FindItemByData(const int* key, int kind) const;
    // The data of a row that the notifications and tooltip requests carry: its item data, or
    // what a virtual list's subclass keeps for the row.
    virtual long GetRowData(long row) const;

    // The shared tooltip's picture: an image of a picture resource, or a file.
    void SetHeaderTipImage(int resourceId, int imageIndex);
    void SetHeaderTipImageFile(const wxString& path);
    // The tooltip every list shares, the user interface's run's; null while none runs.
    static CToolTipHeaderCtrl* GetSharedHeader();
    // The tooltip this list uses.
    CToolTipHeaderCtrl* GetHeader() const { return m_pHeader; }

    // One column the rows are sorted by, in its direction.
    struct SortKey {
        int column;
        bool ascending;
        bool operator==(const SortKey&) const = default;
    };
    // Marks the column sorted (the rows are not moved). add keeps the columns sorted so far and
    // sorts by this one after them (a column click with Shift); otherwise it alone is sorted.
    void Sort(int column, bool ascending, bool add);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsAscending() const { return m_bAscending; }
    // The columns the rows are sorted by, the first deciding first.
    const std::vector<SortKey>& GetSortKeys() const { return m_sortKeys; }
    // 0 unsorted, 1 ascending, -1 descending.
    int GetColumnState(int column) const;

    // The background of a cell: grey for the focused row, darker while the list has the focus.
    static wxColour CellBackground(bool focusedRow, bool listEnabled, bool listHasFocus,
                                   const wxColour& listColour);
    // The row last clicked, double-clicked or confirmed with Enter or Backspace.
    int GetCurrentRow() const { return m_nCurrentRow; }

    // The tooltip texts of a row as the parent gives them: the description before the first
    // "##", the title after it; without "##" all of it is the description.
    static void SplitTipText(const wxString& text, wxString& description, wxString& title);
    // Asks the parent for the row's tooltip and shows it at the cursor; false when there is no
    // text for it.
    bool ShowRowTip(long row, long column, const wxPoint& screenPoint);
    void HideRowTip();

protected:
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    void InitHeader();
    void ShowSortMarks();
    void SendListNotify(int code, long itemData, int row, int key);
    void UpdateRowColours();
    int SelectionMark() const;
    void OnColumnClick(wxListEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void AfterKeyDown(int key);
    void OnSetFocus(wxFocusEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void OnItemFocused(wxListEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnTipTimer(wxTimerEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void ScrollByWheel();

    int m_nColumnCount = 0;
    int m_nCurrentRow = -1;
    CToolTipHeaderCtrl* m_pHeader = nullptr;
    // Made only while no user interface runs (see InitHeader).
    std::unique_ptr<CToolTipHeaderCtrl> m_pOwnHeader;
    bool m_bDoubleClick = false;
    int m_nSortColumn = 0;
    bool m_bAscending = true;
    std::vector<SortKey> m_sortKeys;
    // The captions as inserted; the marks of several sorted columns are added to them.
    std::vector<wxString> m_captions;
    mutable wxItemAttr m_attrFocused;
    wxEvtHandler* m_pOwner = nullptr;
    long m_nColouredRow = -1;
    // The row under the mouse and the place the tip is asked for.
    long m_nTipRow = -1;
    long m_nTipColumn = -1;
    wxPoint m_ptTip;
    wxTimer m_timerTip;
    // What the wheel turned short of a whole line (in the wheel's units times its lines a notch)
    // and the lines not yet scrolled; they are scrolled once the events that came with them are
    // handled.
    int m_nWheelRotation = 0;
    int m_nWheelLines = 0;
    bool m_bWheelScrollPending = false;
};
