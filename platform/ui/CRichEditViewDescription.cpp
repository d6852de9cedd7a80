/*
 * Wraps wxRichTextCtrl so that text enters and leaves as plain text in one regular format. Create
 * sets the format before it inserts the first text, and SetPlainText then writes in that default
 * style. GetRtf builds its document from GetPlainText, so formatting held by the control does not
 * reach it.
 */
#include "platform/ui/CRichEditViewDescription.h"

#include "platform/ui/TextConversions.h"

#include <wx/settings.h>

CRichEditViewDescription::CRichEditViewDescription(wxWindow* parent, wxWindowID id, const wxString& value,
                                                   const wxPoint& pos, const wxSize& size) {
    Create(parent, id, value, pos, size);
}

bool CRichEditViewDescription::Create(wxWindow* parent, wxWindowID id, const wxString& value,
                                      const wxPoint& pos, const wxSize& size) {
    if (!wxRichTextCtrl::Create(parent, id, wxString(), pos, size,
                                wxRE_MULTILINE | wxBORDER_NONE | wxWANTS_CHARS))
        return false;
    // A right click does nothing: no context menu.
    SetContextMenu(nullptr);
    // These handlers do not call Skip, so the control's own right-click handling does not run.
    Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
    Bind(wxEVT_RIGHT_UP, [](wxMouseEvent&) {});
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
    // Half an inch of margin when printed.
    SetMargins(wxPoint(FromDIP(4), FromDIP(2)));
    SetCharacterFormat(parent && parent->GetFont().IsOk() ? parent->GetFont() : *wxNORMAL_FONT);
    if (!value.empty())
        SetPlainText(value);
    return true;
}

void CRichEditViewDescription::SetCharacterFormat(const wxFont& font) {
    // Works on a copy, so the caller's font keeps its weight and style.
    wxFont regular = font;
    regular.SetWeight(wxFONTWEIGHT_NORMAL);
    regular.SetStyle(wxFONTSTYLE_NORMAL);
    regular.SetUnderlined(false);
    regular.SetStrikethrough(false);
    wxRichTextAttr format;
    format.SetFont(regular);
    format.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    SetFont(regular);
    SetBasicStyle(format);
    SetDefaultStyle(format);
    // The basic and default styles do not replace attributes already set on existing text, so that
    // range is restyled explicitly.
    if (GetLastPosition() > 0)
        SetStyle(0, GetLastPosition(), format);
}

void CRichEditViewDescription::SetPlainText(const wxString& text) {
    Clear();
    if (!text.empty())
        WriteText(text);
    SetInsertionPoint(0);
    ShowPosition(0);
    // Comes last, so that loading a text does not count as an edit by the user.
    DiscardEdits();
}

wxString CRichEditViewDescription::GetPlainText() const {
    wxString text = GetValue();
    // Shift+Enter stores a special break character inside a paragraph, which plain text would
    // otherwise carry along.
    text.Replace(wxString(wxRichTextLineBreakChar), wxS("\n"));
    return text;
}

std::string CRichEditViewDescription::GetRtf() const {
    wxString text = GetPlainText();
    return PlainTextToRtf(text.ToStdWstring());
}
