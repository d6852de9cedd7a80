/*
 * Keeps a text control in step with an input template by handling its key and paste events itself.
 * An empty m_strTemplate means no mask: the handlers then skip their events and the control acts
 * as a plain text field. With a mask, the handlers find an input position, check the character
 * against template, mask and valid list, and write through PutChar or SetMaskedValue. Both use
 * ChangeValue, so edits made this way send no wxEVT_TEXT.
 */
#include "platform/ui/CMaskedEdit.h"

#include <wx/clipbrd.h>

CMaskedEdit::CMaskedEdit(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                         const wxSize& size, long style) {
    Create(parent, id, value, pos, size, style);
}

bool CMaskedEdit::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                         const wxSize& size, long style) {
    if (!wxTextCtrl::Create(parent, id, value, pos, size, style))
        return false;
    Bind(wxEVT_CHAR, &CMaskedEdit::OnChar, this);
    Bind(wxEVT_KEY_DOWN, &CMaskedEdit::OnKeyDown, this);
    Bind(wxEVT_TEXT_PASTE, &CMaskedEdit::OnPaste, this);
    return true;
}

// Discards the current text and shows the blank template: "__:__" with default '0' appears as
// "00:00". m_strTemplate keeps its '_' marks, because the position searches depend on them.
void CMaskedEdit::EnableMask(const wxString& mask, const wxString& inputTemplate, wxChar defaultChar) {
    m_strMask = mask;
    m_strTemplate = inputTemplate;
    m_chDefault = defaultChar;
    wxString shown = inputTemplate;
    shown.Replace("_", wxString(defaultChar));
    ChangeValue(shown);
}

void CMaskedEdit::DisableMask() {
    // The shown text and the valid-character list stay as they are; the empty template is what
    // switches the handlers off.
    m_strMask.clear();
    m_strTemplate.clear();
}

void CMaskedEdit::SetValidChars(const wxString& chars) {
    m_strValid = chars;
}

bool CMaskedEdit::IsAllowed(wxChar letter, wxChar c) {
    const bool digit = c >= '0' && c <= '9';
    const bool alpha = wxIsalpha(c);
    switch (letter) {
    case 'd':
        return digit || c == ' ';
    case 'D':
        return digit;
    case 'c':
        return alpha || c == ' ';
    case 'C':
        return alpha;
    case 'a':
        return digit || alpha || c == ' ';
    case 'A':
        return digit || alpha;
    case '+':
        return c == '+' || c == '-' || c == ' ';
    case '*':
        return wxIsprint(c);
    default:
        return false;
    }
}

bool CMaskedEdit::IsCharValid(int position, wxChar c) const {
    if (position < 0 || position >= static_cast<int>(m_strTemplate.length()) ||
        m_strTemplate[static_cast<size_t>(position)] != '_')
        return false;
    // The mask spells the whole field, the fixed characters included ("dd:dd").
    if (position >= static_cast<int>(m_strMask.length()) ||
        !IsAllowed(m_strMask[static_cast<size_t>(position)], c))
        return false;
    // The valid list narrows the mask and cannot widen it, since the mask letter has already
    // accepted c.
    return m_strValid.empty() || m_strValid.Find(c) != wxNOT_FOUND;
}

// In "__:__" a search from 2 passes the colon and gives 3, while one from 5 gives -1.
int CMaskedEdit::NextInputPosition(int position) const {
    for (int i = std::max(position, 0); i < static_cast<int>(m_strTemplate.length()); ++i)
        if (m_strTemplate[static_cast<size_t>(i)] == '_')
            return i;
    return -1;
}

int CMaskedEdit::PreviousInputPosition(int position) const {
    for (int i = std::min(position, static_cast<int>(m_strTemplate.length()) - 1); i >= 0; --i)
        if (m_strTemplate[static_cast<size_t>(i)] == '_')
            return i;
    return -1;
}

// The position must lie inside the template; the callers get it from the position searches. Text
// whose length no longer matches the template is replaced by the blank one first, so the index
// stays valid.
void CMaskedEdit::PutChar(int position, wxChar c) {
    wxString value = GetValue();
    if (value.length() != m_strTemplate.length()) {
        value = m_strTemplate;
        value.Replace("_", wxString(m_chDefault));
    }
    value[static_cast<size_t>(position)] = c;
    ChangeValue(value);
}

void CMaskedEdit::OnChar(wxKeyEvent& event) {
    if (m_strTemplate.empty()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    const wxChar c = event.GetUnicodeKey();
    // Backspace has to be caught before the control-character test below, which would pass it on
    // to the native control. In "12:34" with the caret at 3 the search starts at 2, passes the
    // colon and resets position 1.
    if (key == WXK_BACK) {
        int position = PreviousInputPosition(static_cast<int>(GetInsertionPoint()) - 1);
        if (position >= 0) {
            PutChar(position, m_chDefault);
            SetInsertionPoint(position);
        }
        return;
    }
    if (c == WXK_NONE || c < ' ' || event.HasModifiers()) {
        event.Skip(); // navigation and shortcuts
        return;
    }
    int position = NextInputPosition(static_cast<int>(GetInsertionPoint()));
    if (position < 0 || !IsCharValid(position, c)) {
        wxBell();
        return;
    }
    // Overwrites instead of inserting, so the length stays that of the template. Typing 5 in
    // "12:34" with the caret at 2 gives "12:54" and moves the caret to 4.
    PutChar(position, c);
    int next = NextInputPosition(position + 1);
    // ChangeValue may move the caret to the start, so it is set again after the write.
    SetInsertionPoint(next < 0 ? GetLastPosition() : next);
}

void CMaskedEdit::OnKeyDown(wxKeyEvent& event) {
    if (!m_strTemplate.empty() && event.GetKeyCode() == WXK_DELETE) {
        int position = NextInputPosition(static_cast<int>(GetInsertionPoint()));
        if (position >= 0) {
            PutChar(position, m_chDefault);
            SetInsertionPoint(position);
        }
        // Not skipped even when no input position follows: the native delete would shorten the
        // text and shift the fixed characters.
        return;
    }
    // Skipping lets the key go on to become the wxEVT_CHAR that OnChar handles.
    event.Skip();
}

void CMaskedEdit::SetMaskedValue(const wxString& text) {
    if (m_strTemplate.empty()) {
        ChangeValue(text);
        return;
    }
    wxString value = m_strTemplate;
    value.Replace("_", wxString(m_chDefault));
    size_t from = 0;
    for (size_t i = 0; i < m_strTemplate.length() && from < text.length(); ++i) {
        if (m_strTemplate[i] != '_') {
            if (text[from] == m_strTemplate[i])
                ++from;
            continue;
        }
        // A refused character still uses up its position, which keeps the default: with mask
        // "dd:dd" and default '0', "1x:34" becomes "10:34". Both "1234" and "12:34" give "12:34".
        if (IsCharValid(static_cast<int>(i), text[from]))
            value[i] = text[from];
        ++from;
    }
    ChangeValue(value);
}

void CMaskedEdit::OnPaste(wxClipboardTextEvent& event) {
    if (m_strTemplate.empty()) {
        event.Skip();
        return;
    }
    wxString pasted;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            pasted = data.GetText();
        wxTheClipboard->Close();
    }
    // The pasted text fills the field from its first position, wherever the caret is. Without Skip
    // the native paste does not run as well.
    SetMaskedValue(pasted);
}
