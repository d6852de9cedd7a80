#pragma once
// The caption label of the program's dialogs: its own text colour, its own or a transparent
// background, and one of the four global fonts chosen by a bold and an italic flag.

#include <memory>

#include <wx/stattext.h>

class CStaticMY : public wxStaticText {
public:
    // The program makes every label opaque white with black text and styles it with SetParams.
    CStaticMY(bool transparent = false, const wxColour& background = *wxWHITE,
              const wxColour& text = *wxBLACK);
    CStaticMY(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);
    ~CStaticMY() override;

    // Restyles the label and sets its text. background not valid: none of its own; scale other
    // than 1.0 takes a scaled copy of the chosen global font.
    void SetParams(bool transparent, const wxColour& background, const wxColour& text, bool bold, bool italic,
                   const wxString& label, double scale);

    bool IsTransparent() const { return m_bTransparent; }
    const wxFont* GetLabelFont() const { return m_pFont; }

private:
    void ApplyFont();

    wxColour m_clrBackground;
    wxColour m_clrText;
    bool m_bTransparent;
    wxString m_strText;
    bool m_bItalic = false;
    bool m_bBold = false;
    wxFont* m_pFont = nullptr;
    double m_dFontScale = 1.0;
    std::unique_ptr<wxFont> m_pScaledFont;
};
