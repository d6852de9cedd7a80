#pragma once
// A sortable list's question to its parent for the tooltip of a row: the parent answers with a
// description, "##" and a title, and may set the tip's picture on the list beforehand.

#include <wx/event.h>

class CListGetPictureEvent : public wxCommandEvent {
public:
    CListGetPictureEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new CListGetPictureEvent(*this); }

    // The item data of the row under the mouse.
    long GetItemData() const { return m_nItemData; }
    void SetItemData(long data) { m_nItemData = data; }
    // The answer; empty when the parent has none.
    const wxString& GetTipText() const { return m_strTipText; }
    void SetTipText(const wxString& text) { m_strTipText = text; }

private:
    long m_nItemData = 0;
    wxString m_strTipText;
};

wxDECLARE_EVENT(WM_LIST_GETPICTURE, CListGetPictureEvent);
