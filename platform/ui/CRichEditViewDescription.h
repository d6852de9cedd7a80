#pragma once
// The formatted-text view that the notes, source and message dialogs embed: a flat multi-line
// rich-text editor without a context menu; its text is read back plain or as RTF.

#include <wx/richtext/richtextctrl.h>

class CRichEditViewDescription : public wxRichTextCtrl {
public:
    CRichEditViewDescription() = default;
    CRichEditViewDescription(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Takes a plain text in the view's default style.
    void SetPlainText(const wxString& text);
    // The text as an RTF document (empty for an empty text).
    std::string GetRtf() const;
};
