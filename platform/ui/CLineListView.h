#pragma once
// The lines of a long text, drawn as they scroll into sight: one row per line, wrapped to the
// width of the view and built only when it is measured or drawn, so that a report of a hundred
// thousand lines opens at once and takes no more memory than its line index. Lines are selected
// as in a list (click, Shift, Ctrl, Ctrl+A); Ctrl+C copies the selected lines.

#include <wx/vlbox.h>

#include <string>
#include <vector>

#include "platform/text/CLineText.h"

class CLineListView : public wxVListBox {
public:
    CLineListView(wxWindow* parent, wxWindowID id);

    void SetLines(CLineText text);
    const CLineText& GetLines() const { return m_text; }
    // The selected lines in list order joined by line feeds; empty without a selection.
    std::wstring GetSelectedText() const;
    // The selected lines onto the clipboard; false when nothing is selected or the clipboard is
    // not to be had.
    bool CopySelection();
    // The rows line n takes at the view's width now.
    std::vector<std::wstring> RowsOfLine(size_t n) const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    int TextWidth() const;

    CLineText m_text;
    int m_nLastWidth = -1;
    // The height of each line at the text width m_nHeightsWidth; 0 while not measured.
    mutable std::vector<wxCoord> m_heights;
    mutable int m_nHeightsWidth = -1;
};
