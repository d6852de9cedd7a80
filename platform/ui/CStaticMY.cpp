/*
 * Styles a static label from one call to SetParams, which stores colours, flags and scale, and
 * then has ApplyFont pick the font from them. m_pFont is a borrowed pointer, either to a global
 * font or to the scaled copy that m_pScaledFont owns.
 */
#include "platform/ui/CStaticMY.h"

#include "platform/ui/Fonts.h"

CStaticMY::CStaticMY(bool transparent, const wxColour& background, const wxColour& text)
    : m_clrBackground(background), m_clrText(text), m_bTransparent(transparent) {}

CStaticMY::CStaticMY(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                     const wxSize& size, long style)
    : CStaticMY() {
    Create(parent, id, label, pos, size, style);
}

CStaticMY::~CStaticMY() = default;

void CStaticMY::ApplyFont() {
    if (m_dFontScale == 1.0 && m_pFont)
        return;
    int index = m_bBold && m_bItalic ? 3 : m_bBold ? 1 : m_bItalic ? 2 : 0;
    // A missing font falls back to the next plainer one, then to the control's own.
    const int order[4][4] = {{0, -1, -1, -1}, {1, 0, -1, -1}, {2, 0, -1, -1}, {3, 1, 2, 0}};
    // For bold italic (3) the order is 3, 1, 2, 0. If none exists, the font stays null and SetFont
    // is not called.
    for (int candidate : order[index]) {
        if (candidate >= 0 && GetGlobalFont(candidate)) {
            index = candidate;
            break;
        }
    }
    wxFont* font = GetGlobalFont(index);
    if (font && m_dFontScale != 1.0) {
        m_pScaledFont = CreateScaledGlobalFont(m_dFontScale, index);
        font = m_pScaledFont.get();
    }
    m_pFont = font;
    if (m_pFont)
        SetFont(*m_pFont);
    Refresh();
}

void CStaticMY::SetParams(bool transparent, const wxColour& background, const wxColour& text, bool bold,
                          bool italic, const wxString& label, double scale) {
    m_bTransparent = transparent;
    m_clrBackground = background;
    m_clrText = text;
    m_bBold = bold;
    m_bItalic = italic;
    m_strText = label;
    m_dFontScale = scale;
    if (!transparent && background.IsOk())
        SetBackgroundColour(background);
    else
        SetBackgroundColour(GetParent() ? GetParent()->GetBackgroundColour() : wxNullColour);
    SetForegroundColour(text);
    ApplyFont();
    // Set after the font, so an auto-sizing label is measured with it. SetLabelText shows "&"
    // literally.
    SetLabelText(label);
}
