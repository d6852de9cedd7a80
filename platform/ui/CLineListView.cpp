#include "platform/ui/CLineListView.h"

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include "platform/graphics/TextLayout.h"

namespace {

const int kMargin = 4;

// Measures with the font a context holds: the rows are wrapped as they are drawn.
class CDcMeasurer : public gfx::ITextMeasurer {
public:
    explicit CDcMeasurer(const wxDC& dc) : m_dc(dc) {}
    gfx::Size GetTextExtent(const gfx::FontSpec&, int, std::wstring_view text) const override {
        const wxSize size = m_dc.GetTextExtent(wxString(text.data(), text.size()));
        return {size.x, size.y};
    }
    gfx::FontMetrics GetFontMetrics(const gfx::FontSpec&, int) const override {
        gfx::FontMetrics metrics;
        metrics.height = m_dc.GetCharHeight();
        return metrics;
    }

private:
    const wxDC& m_dc;
};

} // namespace

CLineListView::CLineListView(wxWindow* parent, wxWindowID id)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxLB_MULTIPLE | wxBORDER_NONE) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // Set, not inherited: every device context made for measuring asks the window for its colour,
    // and the toolkit's default colour of a list box costs a widget of its own each time.
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    Bind(wxEVT_KEY_DOWN, &CLineListView::OnKeyDown, this);
    Bind(wxEVT_SIZE, &CLineListView::OnSize, this);
}

void CLineListView::SetLines(CLineText text) {
    m_text = std::move(text);
    m_heights.assign(m_text.LineCount(), 0);
    SetItemCount(m_text.LineCount());
    Refresh();
}

int CLineListView::TextWidth() const {
    return std::max(GetClientSize().x - 2 * kMargin, 1);
}

std::vector<std::wstring> CLineListView::RowsOfLine(size_t n) const {
    wxClientDC dc(const_cast<CLineListView*>(this));
    dc.SetFont(GetFont());
    return gfx::WrapText(CDcMeasurer(dc), gfx::FontSpec(), 96, m_text.Line(n), TextWidth());
}

wxCoord CLineListView::OnMeasureItem(size_t n) const {
    // The list asks for the same rows again and again as it scrolls and estimates its length;
    // another width wraps them anew.
    const int width = TextWidth();
    if (width != m_nHeightsWidth) {
        std::fill(m_heights.begin(), m_heights.end(), 0);
        m_nHeightsWidth = width;
    }
    if (n < m_heights.size() && m_heights[n] > 0)
        return m_heights[n];
    wxClientDC dc(const_cast<CLineListView*>(this));
    dc.SetFont(GetFont());
    const std::wstring line = m_text.Line(n);
    std::size_t rows = 1;
    // Most lines fit: one measure then, instead of one per word.
    if (line.find(L'\n') != std::wstring::npos || dc.GetTextExtent(wxString(line)).x > width)
        rows =
            std::max<std::size_t>(gfx::WrapText(CDcMeasurer(dc), gfx::FontSpec(), 96, line, width).size(), 1);
    const wxCoord height = static_cast<wxCoord>(rows) * dc.GetCharHeight();
    if (n < m_heights.size())
        m_heights[n] = height;
    return height;
}

void CLineListView::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                       : GetForegroundColour());
    const int height = dc.GetCharHeight();
    int y = rect.y;
    for (const std::wstring& row :
         gfx::WrapText(CDcMeasurer(dc), gfx::FontSpec(), 96, m_text.Line(n), TextWidth())) {
        dc.DrawText(row, rect.x + kMargin, y);
        y += height;
    }
}

std::wstring CLineListView::GetSelectedText() const {
    std::wstring text;
    bool any = false;
    const size_t count = GetItemCount();
    for (size_t n = 0; n < count;) {
        if (!IsSelected(n)) {
            ++n;
            continue;
        }
        // A run of selected lines is read as one stretch of the text.
        size_t last = n;
        while (last + 1 < count && IsSelected(last + 1))
            ++last;
        if (any)
            text += L'\n';
        text += m_text.Lines(n, last);
        any = true;
        n = last + 1;
    }
    return text;
}

bool CLineListView::CopySelection() {
    if (GetSelectedCount() == 0)
        return false;
    wxClipboardLocker locker;
    if (!locker)
        return false;
    return wxTheClipboard->SetData(new wxTextDataObject(GetSelectedText()));
}

void CLineListView::OnKeyDown(wxKeyEvent& event) {
    if (event.GetModifiers() == wxMOD_CONTROL) {
        if (event.GetKeyCode() == 'C' || event.GetKeyCode() == WXK_INSERT) {
            CopySelection();
            return;
        }
        if (event.GetKeyCode() == 'A') {
            SelectAll();
            return;
        }
    }
    event.Skip();
}

void CLineListView::OnSize(wxSizeEvent& event) {
    event.Skip();
    // Another width wraps the lines anew: the rows' heights are measured again.
    if (GetClientSize().x != m_nLastWidth) {
        m_nLastWidth = GetClientSize().x;
        RefreshAll();
    }
}
