#pragma once
// The formatted-text view that the notes, source and message dialogs embed: a flat multi-line
// rich-text editor without a context menu. Its text goes in and out plain, since notes and
// source texts are stored and exported as plain text; it shows in one regular character format,
// the parent window's font unless another is set. The message dialog can also read it as RTF.

#include <wx/richtext/richtextctrl.h>

class CRichEditViewDescription : public wxRichTextCtrl {
public:
    CRichEditViewDescription() = default;
    CRichEditViewDescription(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The default character format: the font's face and size, neither bold, italic nor
    // underlined. The whole text takes it, and so does what is typed or set afterwards.
    void SetCharacterFormat(const wxFont& font);
    // Takes a plain text in the view's default character format.
    void SetPlainText(const wxString& text);
    // The text as it is stored: plain, paragraphs and the breaks inside them (Shift+Enter) as
    // line breaks.
    wxString GetPlainText() const;
    // The text as an RTF document (empty for an empty text).
    std::string GetRtf() const;
};
