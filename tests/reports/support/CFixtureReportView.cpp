/*
 * A plain report view that prints a given list of lines, enough to run what it inherits from
 * CReportViewBase without real report contents. CreatePersonReport makes the fonts and then the
 * layout, which divides the lines evenly into pages and notes the first line of each page in
 * m_pageStarts. OnDraw takes the lines of the current page from there, so it needs a layout first.
 * BuildRtfParts goes another way: it writes all lines in one run, from the fonts and styles alone,
 * without regard to pages.
 */
#include "tests/reports/support/CFixtureReportView.h"

#include "session/settings/CReportOptions.h"
#include "reports/core/RtfWriter.h"

CFixtureDocument::CFixtureDocument() : m_pOptions(std::make_unique<CTriboraOptions>()) {}

CFixtureReportView::CFixtureReportView(IReportDocument* document, std::vector<std::wstring> lines)
    : CReportViewBase(document), m_lines(std::move(lines)) {}

std::vector<std::wstring> CFixtureReportView::SampleLines(int count) {
    static const std::vector<std::wstring> texts = {
        L"Hans Adler, Schlosser in Kassel, Grüße aus Fulda",
        L"Ωμέγα και άλφα: Ελληνικά",
        L"Борис и Анна",
        L"שלום עליכם",
        L"日本語のテキスト",
        L"Braces {Nord} and a\\b back, %FOOTER% stays",
        L"Euro € and “quotes” – dash",
    };
    std::vector<std::wstring> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_wstring(i + 1) + L". " + texts[static_cast<std::size_t>(i) % texts.size()]);
    return lines;
}

bool CFixtureReportView::SetReportType(int type, bool showOptions) {
    CReportViewBase::SetReportType(type, showOptions);
    m_strTitle = L"Familie Adler";
    m_strSubtitle = L"Testbericht für: Hans Adler";
    return true;
}

// Appends one font for each style in order, so that a style number is also the index into
// m_arrFonts. This holds as long as the list is empty after the call to the base class.
void CFixtureReportView::CreateFonts(CReportDevice& dc) {
    CReportViewBase::CreateFonts(dc);
    for (int style = 0; style < CReportOptions::STYLE_COUNT; ++style)
        m_arrFonts.push_back(MakeStyleFont(m_pReportOptions->m_Styles[static_cast<std::size_t>(style)]));
}

bool CFixtureReportView::CreatePersonReport(CReportDevice& dc, CPrintInfo* info, int type) {
    CReportViewBase::CreatePersonReport(dc, info, type);
    ++m_nBuilds;
    // Fonts come before the layout, which measures the line height with one of them.
    CreateFonts(dc);
    RecalcLayout(dc, info, 1, 1);
    return true;
}

void CFixtureReportView::RecalcLayout(CReportDevice& dc, CPrintInfo* info, int, int) {
    if (m_arrFonts.empty())
        CreateFonts(dc);
    CalcPageRects(dc, info);
    m_nLineHeight = dc.Metrics(m_arrFonts[CReportOptions::TEXT]).LineHeight();
    // The inner maximum avoids a division by zero, the outer one keeps the loop below moving when
    // the body is lower than a line. With a height of 1000 and lines of 45 a page takes 22 lines,
    // so 50 lines start pages at 0, 22 and 44.
    const int perPage = std::max(1, m_rcBody.Height() / std::max(1, m_nLineHeight));
    m_pageStarts.clear();
    for (int i = 0; i < static_cast<int>(m_lines.size()); i += perPage)
        m_pageStarts.push_back(i);
    // Without lines there is still one page, which gets its header and footer.
    if (m_pageStarts.empty())
        m_pageStarts.push_back(0);
    m_nPages = static_cast<int>(m_pageStarts.size());
    if (info)
        info->SetMaxPage(static_cast<unsigned>(m_nPages));
}

void CFixtureReportView::OnDraw(CReportDevice& dc) {
    CReportViewBase::OnDraw(dc);
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_nCurPage < 1 || m_nCurPage > m_nPages)
        return;
    DrawHeader(dc);
    const int first = m_pageStarts[static_cast<std::size_t>(m_nCurPage - 1)];
    const int last = m_nCurPage < m_nPages ? m_pageStarts[static_cast<std::size_t>(m_nCurPage)]
                                           : static_cast<int>(m_lines.size());
    surface->Save();
    surface->SetFont(m_arrFonts[CReportOptions::TEXT]);
    surface->SetTextColour(gfx::kBlack);
    int y = m_rcBody.top;
    for (int i = first; i < last; ++i) {
        surface->DrawText(m_lines[static_cast<std::size_t>(i)], gfx::Point{m_rcBody.left, y});
        y += m_nLineHeight;
    }
    // Takes back font and colour before the footer is drawn.
    surface->Restore();
    DrawFooter(dc);
}

// For an unknown style, or without options, the four outputs stay untouched, so callers have to
// give them values beforehand.
void CFixtureReportView::GetStyleFont(int style, int* size, int* bold, int* italic, int* underline) const {
    if (!m_pReportOptions || style < 0 || style >= CReportOptions::STYLE_COUNT)
        return;
    const TextStyle& s = m_pReportOptions->m_Styles[static_cast<std::size_t>(style)];
    *size = s.nSize;
    *bold = s.bBold;
    *italic = s.bItalic;
    *underline = s.bUnderline;
}

int CFixtureReportView::BuildRtfParts(std::wstring* fontTable, std::wstring* colorTable, std::wstring* header,
                                      std::wstring* objects, std::wstring* footer) {
    // Font numbers in the table start at 1: the font of style 0 is entry 1. All parts are appended
    // to the strings passed in, not assigned.
    for (std::size_t i = 0; i < m_arrFonts.size(); ++i)
        *fontTable += FormatRtfFontEntry(static_cast<int>(i) + 1, m_arrFonts[i]);
    BuildRtfColorTable(colorTable);
    int size = 10, bold = 0, italic = 0, underline = 0;
    GetStyleFont(0, &size, &bold, &italic, &underline);
    *header += L"{\\header " + FormatRtfRun(m_strTitle, 0, size, 0, bold, italic, underline, 6) + L"\\par ";
    // The header group opened with the title is closed at the end of the subtitle; changing one
    // half without the other would leave the braces unbalanced.
    GetStyleFont(1, &size, &bold, &italic, &underline);
    *header += FormatRtfRun(m_strSubtitle, 1, size, 1, bold, italic, underline, 6) + L"\\par}";
    GetStyleFont(5, &size, &bold, &italic, &underline);
    for (const std::wstring& line : m_lines)
        *objects += FormatRtfRun(line, 5, size, 5, bold, italic, underline, 0) + L"\\par ";
    BuildRtfFooter(footer);
    return 11909;
}

bool CFixtureReportView::OnGetHelp(std::wstring* topic) {
    *topic = L"fixture-help";
    return true;
}
