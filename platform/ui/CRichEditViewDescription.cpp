#include "platform/ui/CRichEditViewDescription.h"

#include "platform/ui/TextConversions.h"

CRichEditViewDescription::CRichEditViewDescription(wxWindow* parent, wxWindowID id, const wxString& value,
                                                   const wxPoint& pos, const wxSize& size) {
    Create(parent, id, value, pos, size);
}

bool CRichEditViewDescription::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                                      const wxPoint& pos, const wxSize& size) {
    if (!wxRichTextCtrl::Create(parent, id, value, pos, size, wxRE_MULTILINE | wxBORDER_NONE | wxWANTS_CHARS))
        return false;
    // A right click does nothing: no context menu.
    SetContextMenu(nullptr);
    Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
    Bind(wxEVT_RIGHT_UP, [](wxMouseEvent&) {});
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
    // Half an inch of margin when printed.
    SetMargins(wxPoint(FromDIP(4), FromDIP(2)));
    return true;
}

void CRichEditViewDescription::SetPlainText(const wxString& text) {
    Clear();
    if (!text.empty())
        WriteText(text);
    SetInsertionPoint(0);
    ShowPosition(0);
    DiscardEdits();
}

std::string CRichEditViewDescription::GetRtf() const {
    wxString text = GetValue();
    return PlainTextToRtf(text.ToStdWstring());
}
