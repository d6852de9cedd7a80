#include "reports/core/ReportObjects.h"

#include <numeric>

#include "reports/core/PageUnits.h"
#include "reports/core/RtfWriter.h"

namespace {

constexpr int kMarginTenthMm = 20;

} // namespace

// ---- CReportObject ----

unsigned CReportObject::TextFlags() const {
    unsigned flags = m_bSingleLine ? gfx::DT_SINGLELINE : gfx::DT_WORDBREAK;
    if (m_nAlign == 2)
        flags |= gfx::DT_RIGHT;
    else if (m_nAlign == 6)
        flags |= gfx::DT_CENTER;
    return flags;
}

std::wstring CReportObject::ToRtf() const {
    return FormatRtfRun(m_strText, m_nRtfFont, m_nRtfSize, m_nRtfColor, m_bRtfBold, m_bRtfItalic,
                        m_bRtfUnderline, m_nAlign);
}

int CReportObject::Measure(const CReportDevice& dc, int width, int top, int x) {
    int textHeight = 0;
    if (m_pFont) {
        const unsigned flags = (m_bSingleLine ? gfx::DT_SINGLELINE : gfx::DT_WORDBREAK) | gfx::DT_CALCRECT;
        textHeight =
            gfx::LayOutText(dc.Measurer(), *m_pFont, dc.DpiY(), m_strText, gfx::Rect{0, 0, width, top}, flags)
                .height;
    }
    m_rect = gfx::Rect{x, 0, x + width, textHeight + 2 * TenthMmToPixels(dc.DpiY(), kMarginTenthMm)};
    return m_rect.Height();
}

void CReportObject::Draw(CReportDevice& dc, int dx, int dy) const {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface)
        return;
    const gfx::Rect r = m_rect.Offset(dx, dy);
    const int inset = TenthMmToPixels(dc.DpiY(), kMarginTenthMm) / 2;
    gfx::Rect text{r.left, r.top + inset, r.right, r.bottom - inset};
    surface->Save();
    surface->SetTextColour(gfx::Colour::FromColorRef(static_cast<std::uint32_t>(m_crText)));
    surface->SetTextBackground(gfx::ColourFromSetting(m_crBack));
    if (m_pFont) {
        surface->SetFont(*m_pFont);
        if (m_nAlign == 6) {
            const int h =
                gfx::LayOutText(dc.Measurer(), *m_pFont, dc.DpiY(), m_strText, text, TextFlags()).height;
            text.top += (text.Height() - h) / 2;
        }
        surface->DrawTextInRect(m_strText, text, TextFlags());
    }
    if (m_bBorder) {
        surface->SetPen(
            gfx::Pen::Solid(gfx::Colour::FromColorRef(static_cast<std::uint32_t>(m_crBorder)), 1));
        const gfx::Point corners[] = {
            {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        const int sides[] = {m_nBorderTop, m_nBorderRight, m_nBorderBottom, m_nBorderLeft};
        for (int i = 0; i < 4; ++i) {
            if (sides[i] == 1)
                surface->DrawLine(corners[i], corners[(i + 1) % 4]);
        }
    }
    surface->Restore();
}

// ---- CReportTypeObject ----

CReportTypeObject::CReportTypeObject(std::unique_ptr<CReportObject> text)
    : m_bTable(0), m_pText(std::move(text)) {}

CReportTypeObject::CReportTypeObject(std::unique_ptr<CReportTableObjects> row)
    : m_bTable(1), m_pRow(std::move(row)) {}

CReportTypeObject::~CReportTypeObject() = default;

void CReportTypeObject::SetTextColor(int colorRef) {
    if (m_bTable && m_pRow)
        m_pRow->SetTextColor(colorRef);
    else if (m_pText)
        m_pText->SetTextColor(colorRef);
}

std::wstring CReportTypeObject::ToRtf(int twipsDpi) const {
    if (m_bTable)
        return m_pRow ? m_pRow->ToRtf(twipsDpi) : std::wstring();
    return m_pText ? m_pText->ToRtf() : std::wstring();
}

// ---- CReportTableObjects ----

std::vector<int> CReportTableObjects::CellWidths(int width) const {
    const std::size_t n = m_arrCells.size();
    std::vector<int> widths(n, 0);
    if (n == 0)
        return widths;
    const int columns = m_nColumns > 0 ? m_nColumns : static_cast<int>(n);
    const int equal = width / columns;
    int used = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        widths[i] = i < m_arrColumnPercents.size()
                        ? static_cast<int>(static_cast<unsigned>(width) * m_arrColumnPercents[i] / 100u)
                        : equal;
        used += widths[i];
    }
    widths[n - 1] = width - used;
    return widths;
}

int CReportTableObjects::Measure(const CReportDevice& dc, int width, int top, int x) {
    if (IsMarker())
        return 0;
    const std::vector<int> widths = CellWidths(width);
    int height = 0;
    for (std::size_t i = 0; i < m_arrCells.size(); ++i) {
        CReportTypeObject& cell = *m_arrCells[i];
        int h = 0;
        if (CReportTableObjects* row = cell.Row())
            h = row->Measure(dc, widths[i], top, x);
        else if (CReportObject* text = cell.Text())
            h = text->Measure(dc, widths[i], top, x);
        height = std::max(height, h);
        x += widths[i];
    }
    m_rect = gfx::Rect{0, 0, width, height};
    return height;
}

void CReportTableObjects::Draw(CReportDevice& dc, int dx, int dy) const {
    if (IsMarker())
        return;
    for (const auto& cell : m_arrCells) {
        if (const CReportTableObjects* row = cell->Row())
            row->Draw(dc, dx, dy);
        else if (const CReportObject* text = cell->Text())
            text->Draw(dc, dx, dy);
    }
}

void CReportTableObjects::Offset(int dx, int dy) {
    if (IsMarker())
        return;
    for (const auto& cell : m_arrCells) {
        if (CReportTableObjects* row = cell->Row())
            row->Offset(dx, dy);
        else if (CReportObject* text = cell->Text())
            text->m_rect = text->m_rect.Offset(dx, dy);
    }
    m_rect = m_rect.Offset(dx, dy);
}

void CReportTableObjects::SetTextColor(int colorRef) {
    if (IsMarker())
        return;
    for (const auto& cell : m_arrCells)
        cell->SetTextColor(colorRef);
}

std::wstring CReportTableObjects::CellDefinitions(int twipsDpi, int left, int width) const {
    const std::vector<int> widths = CellWidths(width);
    std::wstring defs;
    int x = left;
    for (std::size_t i = 0; i < m_arrCells.size(); ++i) {
        const int previous = x;
        x += widths[i];
        const CReportTypeObject& cell = *m_arrCells[i];
        if (const CReportTableObjects* row = cell.Row()) {
            defs += row->GetRtfCellDefs(twipsDpi, previous, x);
        } else if (const CReportObject* text = cell.Text()) {
            defs += L"\\clvertalc ";
            if (text->m_nBorderTop)
                defs += L"\\clbrdrt\\brdrs\\brdrw10 ";
            if (text->m_nBorderBottom)
                defs += L"\\clbrdrb\\brdrs\\brdrw10 ";
            if (text->m_nBorderLeft)
                defs += L"\\clbrdrl\\brdrs\\brdrw10 ";
            if (text->m_nBorderRight)
                defs += L"\\clbrdrr\\brdrs\\brdrw10 ";
            defs += L"\\cellx" + std::to_wstring(x);
        }
    }
    return defs;
}

std::wstring CReportTableObjects::GetRtfCellDefs(int twipsDpi, int left, int right) const {
    return CellDefinitions(twipsDpi, left, right - left);
}

std::wstring CReportTableObjects::GetRtfCells(int twipsDpi) const {
    std::wstring cells;
    for (const auto& cell : m_arrCells) {
        if (const CReportTableObjects* row = cell->Row()) {
            cells += row->GetRtfCells(twipsDpi);
        } else if (const CReportObject* text = cell->Text()) {
            cells += L"\\q";
            cells += static_cast<wchar_t>(RtfAlignChar(text->m_nAlign));
            cells += text->ToRtf() + L"\\cell\\pard";
        }
    }
    return cells;
}

std::wstring CReportTableObjects::ToRtf(int twipsDpi) const {
    if (IsMarker())
        return std::wstring();
    const int width = static_cast<int>(PixelsToTwips(twipsDpi, m_rect.Width()) * m_dRtfWidthScale);
    const std::wstring defs = CellDefinitions(twipsDpi, 0, width);
    const std::wstring row = L"{{" + GetRtfCells(twipsDpi) + L"\\row\\pard}}";
    return L"{\\trowd\\trgaph108\\trleft6 " + defs + L"{" + row + L"}}\\pard\\plain";
}
