#pragma once
// What a sortable list tells its parent about a row: a click, the release after a double click,
// a key, or the Delete key, with the row's item data, its index and the key.

#include <wx/event.h>

// The codes of the list's row notifications.
enum : int { LN_ROWCLICK = 1000, LN_ROWDBLCLK = 1001, LN_ROWKEY = 1003, LN_ROWDELETE = 1004 };

// The record a list hands its parent.
struct LIST_NOTIFY {
    int code = 0;
    long itemData = 0;
    int row = -1;
    // Key code for key notifications, 0 for mouse notifications.
    unsigned short key = 0;
};

class CListNotifyEvent : public wxCommandEvent {
public:
    CListNotifyEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new CListNotifyEvent(*this); }

    LIST_NOTIFY& GetNotify() { return m_notify; }
    const LIST_NOTIFY& GetNotify() const { return m_notify; }

private:
    LIST_NOTIFY m_notify;
};

// A row notification; the list is the event object and its id the event's id.
wxDECLARE_EVENT(WM_LIST_NOTIFY, CListNotifyEvent);
// After a column click: GetInt() the sorted column, GetExtraLong() 1 when ascending. The owner
// reorders the rows.
wxDECLARE_EVENT(WM_LIST_SORTED, wxCommandEvent);
