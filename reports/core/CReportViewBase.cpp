/*
 * Divides a page into header, body and footer, draws the parts around the body, runs the printing
 * sequence and assembles the RTF document; the body itself is left to derived views through
 * methods that do little or nothing here. Printing goes from OnBeginPrinting, which creates the
 * report, through OnPrint for each page to OnEndPrinting, which drops the report's objects. The
 * font list, indexed by style number, is shared by measuring, drawing and export, so it must be
 * filled before the page is divided. The document's family and options are reached through cached
 * pointers that RefreshDocumentPointers renews.
 */
#include "reports/core/CReportViewBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <filesystem>

#include "platform/core/FileSystemPath.h"
#include "platform/core/UserInterface.h"
#include "platform/files/CAtomicFile.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "reports/core/AppPrintSettings.h"
#include "reports/core/PageUnits.h"
#include "reports/core/ReportFormat.h"
#include "reports/core/RtfWriter.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CReportOptions.h"
#include "session/settings/CTriboraOptions.h"

namespace {

constexpr int kMarginTenthMm = 20;    // 2 mm around the page and between its parts
constexpr int kHeaderGapTenthMm = 50; // 5 mm between the header lines
// Index of the footer's style in the font list. The footer is measured and drawn only when the
// list holds at least ten fonts.
constexpr int kFooterStyle = 9;
constexpr gfx::Colour kHeaderRule{192, 192, 192};

} // namespace

CReportViewBase::CReportViewBase(IReportDocument* document) : m_pDoc(document) {
    // Must come before the orientation is read, which looks into the options this call finds.
    RefreshDocumentPointers();
    m_nOrientation = GetSettingsOrientation();
}

CReportViewBase::~CReportViewBase() = default;

// Each pointer is derived from the one before: without a document all three are null, and without
// options the report options are null as well. Call it again before using them whenever the
// document may have changed its family or options.
void CReportViewBase::RefreshDocumentPointers() {
    m_pFamily = m_pDoc ? m_pDoc->GetFamily() : nullptr;
    m_pOptions = m_pDoc ? m_pDoc->GetOptions() : nullptr;
    m_pReportOptions = m_pOptions ? &m_pOptions->m_ReportOptions : nullptr;
}

int CReportViewBase::GetSettingsOrientation() const {
    // CalcPrintableRect treats 1 as upright and 2 as sideways; without options the page is
    // upright.
    return m_pOptions ? m_pOptions->m_nPrintOrient : 1;
}

gfx::FontSpec CReportViewBase::MakeStyleFont(const TextStyle& style, int pitchAndFamily) {
    gfx::FontSpec font;
    // Incomplete styles still give a usable font: an empty name becomes Tahoma, and a size of 0 or
    // less becomes 10 points.
    font.face = style.strName.empty() ? std::wstring(L"Tahoma") : style.strName;
    font.points = style.nSize > 0 ? style.nSize : 10;
    font.bold = style.bBold != 0;
    font.italic = style.bItalic != 0;
    font.underline = style.bUnderline != 0;
    font.pitchAndFamily = pitchAndFamily;
    return font;
}

// Only empties the list. A derived view calls this first and then appends one font per style.
void CReportViewBase::CreateFonts(CReportDevice&) {
    RemoveAllObjects();
}

void CReportViewBase::RemoveAllObjects() {
    m_arrFonts.clear();
}

void CReportViewBase::GetStyleColors(int style, int* text, int* back) const {
    // On an unknown style, or without settings, the outputs keep the values the caller gave them,
    // which is why callers preset the colour to 0.
    if (!m_pReportOptions || style < 0 || style >= CReportOptions::STYLE_COUNT)
        return;
    const TextStyle& s = m_pReportOptions->m_Styles[static_cast<std::size_t>(style)];
    if (text)
        *text = s.crText;
    if (back)
        *back = s.crBack;
}

// Drops what was built but builds nothing new; OnRecalcPreview follows it with CreatePersonReport.
void CReportViewBase::Refresh() {
    ResetObjects();
    if (m_invalidate)
        m_invalidate();
}

bool CReportViewBase::SetReportType(int type, bool) {
    m_nReportType = type;
    LoadOptions();
    return true;
}

bool CReportViewBase::CreatePersonReport(CReportDevice&, CPrintInfo*, int) {
    RefreshDocumentPointers();
    m_nPages = 1;
    return true;
}

void CReportViewBase::ResetObjects() {
    RemoveAllObjects();
}

// Kinds 0 and 2 throw the report away and build it again, for changes of content. Kind 1 only
// repeats the layout and keeps fonts and persons. The address of dc is kept in the member, so the
// device has to outlive its use as preview device.
void CReportViewBase::OnRecalcPreview(CReportDevice& dc, int kind) {
    m_pPreviewDC = &dc;
    if (kind == 0 || kind == 2) {
        Refresh();
        m_nPages = 1;
        CreatePersonReport(*m_pPreviewDC, m_pPreviewInfo, m_nReportType);
    } else if (kind == 1) {
        RecalcLayout(dc, m_pPreviewInfo, 1, 1);
    }
}

bool CReportViewBase::OnGetHelp(std::wstring* topic) {
    if (topic)
        topic->clear();
    return false;
}

// Finds the rectangle to draw in and, when printing, moves the viewport origin to suit the paper.
// The steps build on each other: orientation, then margins, then scaling, then centring. OnPrint
// saves the origin before this call and puts it back after the page.
void CReportViewBase::CalcPrintableRect(CReportDevice& dc, CPrintInfo* info, bool printing) {
    if (!info)
        return;
    const DeviceCaps& caps = dc.Caps();
    gfx::Rect r{0, 0, caps.horzRes, caps.vertRes};
    const int orientation = GetSettingsOrientation();
    // The sides are swapped when the device's format contradicts the setting: 2400 by 3300 with
    // orientation 2 becomes 3300 by 2400. A square area fits both.
    if ((orientation == 2 && r.Height() > r.Width()) || (orientation == 1 && r.Width() > r.Height()))
        r = gfx::Rect{0, 0, caps.vertRes, caps.horzRes};
    const AppPrintSettings& settings = GetAppPrintSettings();
    if (settings.m_bIgnoreMargins) {
        // Replaces the rectangle found above with the whole sheet. The device counts from the
        // corner of its printable area, so the origin moves back by the offset to bring (0, 0) to
        // the corner of the paper.
        r = dc.GetPhysicalPageRect();
        if (printing && (caps.physicalOffsetX != 0 || caps.physicalOffsetY != 0))
            dc.SetViewportOrigin(gfx::Point{-caps.physicalOffsetX, -caps.physicalOffsetY});
    }
    // A scale of 0 counts as no scaling, like 100; otherwise a missing value would shrink the page
    // to nothing.
    const bool scaled = caps.scalePercent != 0 && caps.scalePercent != 100;
    if (scaled) {
        r.right = static_cast<int>(r.right * static_cast<double>(caps.scalePercent) / 100.0);
        r.bottom = static_cast<int>(r.bottom * static_cast<double>(caps.scalePercent) / 100.0);
    }
    // Centring only moves the origin and leaves the rectangle as it is. With paper 2480 wide, a
    // printable width of 2400 and an offset of 30, dx is (2480 - 2400) / 2 = 40, and the origin
    // moves by 40 - 30 = 10, because the offset already lies between the paper's edge and the
    // origin. The size is scaled first so that the reduced page is the one centred.
    if (printing && settings.m_bCenter) {
        int w = std::abs(caps.horzRes);
        int h = std::abs(caps.vertRes);
        if (scaled) {
            w = static_cast<int>(w * static_cast<double>(caps.scalePercent) / 100.0);
            h = static_cast<int>(h * static_cast<double>(caps.scalePercent) / 100.0);
        }
        const int dx = (caps.physicalWidth - w) / 2;
        const int dy = (caps.physicalHeight - h) / 2;
        if (dx != 0 || dy != 0) {
            const gfx::Point o = dc.GetViewportOrigin();
            dc.SetViewportOrigin(
                gfx::Point{o.x - caps.physicalOffsetX + dx, o.y - caps.physicalOffsetY + dy});
        }
    }
    info->m_rectDraw = r;
}

// Divides the page from the outside in. Fonts must exist: without them the header and footer keep
// the full height they start with, and no room is left for the body. A null info falls back to
// that of the preview, and if there is none either, the drawn rectangle is empty.
void CReportViewBase::CalcPageRects(CReportDevice& dc, CPrintInfo* info) {
    CPrintInfo* pageInfo = info ? info : m_pPreviewInfo;
    // Not printing, so the viewport origin stays where it is while the page is only measured.
    CalcPrintableRect(dc, pageInfo, false);
    const int m = TenthMmToPixels(dc.DpiX(), kMarginTenthMm);
    const gfx::Rect drawn = pageInfo ? pageInfo->m_rectDraw : gfx::Rect{};
    m_rcPage = drawn.Deflated(m, m);
    // Starts with the full height of the page; CalcHeaderRect then pulls the bottom up to the end
    // of the text. The footer below works the other way round, by lowering its top.
    m_rcHeader = gfx::Rect{m_rcPage.left + m, m_rcPage.top, m_rcPage.right - m, m_rcPage.bottom};
    CalcHeaderRect(dc, &m_rcHeader);
    m_rcFooter = gfx::Rect{m_rcPage.left + m, m_rcPage.top, m_rcPage.right - m, m_rcPage.bottom};
    CalcFooterRect(dc, &m_rcFooter, pageInfo);
    m_rcBody = gfx::Rect{m_rcPage.left + m, m_rcHeader.bottom + m, m_rcPage.right - m, m_rcFooter.top - m};
    // Has to come last, since the footer and the body were derived from the full page. Afterwards
    // the page ends where the footer begins, so the frame drawn around it leaves the footer
    // outside.
    m_rcPage.bottom = m_rcFooter.top;
}

void CReportViewBase::CalcHeaderRect(CReportDevice& dc, gfx::Rect* rect) {
    if (m_arrFonts.empty() || !rect)
        return;
    if (m_strTitle.empty() && m_strSubtitle.empty()) {
        rect->bottom = rect->top;
        return;
    }
    const std::wstring* lines[3] = {&m_strTitle, &m_strSubtitle, &m_strSubtitle2};
    int height = 0;
    int previous = 0;
    // Line i is measured in the font of style i, and empty lines take no room. The space before a
    // line equals the height of the line before it: heights of 60, 40 and 40 give 60, then 60 + 60
    // + 40 = 160, then 160 + 40 + 40 = 240.
    for (std::size_t i = 0; i < 3 && i < m_arrFonts.size(); ++i) {
        if (lines[i]->empty())
            continue;
        const int lineHeight = dc.TextExtent(m_arrFonts[i], *lines[i]).cy;
        if (height > 0)
            height += previous; // one empty line between two lines
        height += lineHeight;
        previous = lineHeight;
    }
    rect->bottom = rect->top + height;
}

void CReportViewBase::DrawHeader(CReportDevice& dc) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_arrFonts.empty())
        return;
    if (m_strTitle.empty() && m_strSubtitle.empty() && m_strSubtitle2.empty())
        return;
    const int gap = TenthMmToPixels(dc.DpiY(), kHeaderGapTenthMm);
    const std::wstring* lines[3] = {&m_strTitle, &m_strSubtitle, &m_strSubtitle2};
    int y = m_rcHeader.top;
    // The outer pair of Save and Restore covers the pen of the rule; the inner pair in the loop
    // keeps the font and colour of one line from reaching the next.
    surface->Save();
    for (std::size_t i = 0; i < 3 && i < m_arrFonts.size(); ++i) {
        if (lines[i]->empty())
            continue;
        surface->Save();
        surface->SetFont(m_arrFonts[i]);
        const int height = dc.TextExtent(m_arrFonts[i], *lines[i]).cy;
        int text = 0;
        int back = -1;
        GetStyleColors(static_cast<int>(i), &text, &back);
        // The text goes on the page's own background: the settings hold 0 (black) as the styles'
        // background, which no dialog edits, and a device draws texts transparently by default.
        surface->SetTextColour(gfx::Colour::FromColorRef(static_cast<std::uint32_t>(text)));
        // The first two boxes are one line plus the gap high, and y advances by the same amount.
        // The third line takes what remains down to the bottom of the header.
        const gfx::Rect box = i < 2 ? gfx::Rect{m_rcHeader.left, y, m_rcHeader.right, y + height + gap}
                                    : gfx::Rect{m_rcHeader.left, y, m_rcHeader.right, m_rcHeader.bottom};
        surface->DrawTextInRect(*lines[i], box, gfx::DT_CENTER | gfx::DT_SINGLELINE | gfx::DT_NOPREFIX);
        if (i < 2)
            y += height + gap;
        surface->Restore();
    }
    // The rule lies on the bottom edge that CalcHeaderRect found, a body margin above the text of
    // the report.
    surface->SetPen(gfx::Pen::Solid(kHeaderRule, 1));
    surface->DrawLine(gfx::Point{m_rcHeader.left, m_rcHeader.bottom},
                      gfx::Point{m_rcHeader.right, m_rcHeader.bottom});
    surface->Restore();
}

void CReportViewBase::CalcFooterRect(CReportDevice& dc, gfx::Rect* rect, CPrintInfo* info) {
    if (m_arrFonts.empty() || !rect)
        return;
    // Loaded here and kept for DrawFooter and BuildRtfFooter. DrawFooter draws nothing while it is
    // empty, so the page must have been divided before.
    m_strPageFormat = LoadLocalizedFormat(TextId::PageFormat);
    if (info)
        info->m_strPageDesc = m_strPageFormat;
    if (m_arrFonts.size() <= static_cast<std::size_t>(kFooterStyle))
        return;
    // Two line heights are reserved. DrawFooter puts its text at the top of the rectangle, which
    // leaves the second line blank below it.
    const int h = dc.TextExtent(m_arrFonts[kFooterStyle], m_strPageFormat).cy;
    rect->top = rect->bottom - 2 * h;
}

void CReportViewBase::DrawFooter(CReportDevice& dc) {
    gfx::IDrawingSurface* surface = dc.Surface();
    const bool page1 = m_pReportOptions && m_pReportOptions->m_bPage1;
    // The first page carries a footer only when the settings ask for it; without settings it has
    // none.
    if (!surface || (m_nCurPage == 1 && !page1) || m_strPageFormat.empty() ||
        m_arrFonts.size() <= static_cast<std::size_t>(kFooterStyle))
        return;
    // The page count is the one known at this moment, so the layout should be complete before the
    // text is relied on for the total.
    const std::wstring text =
        FormatReportText(m_strPageFormat, {std::to_wstring(m_nCurPage), std::to_wstring(m_nPages)});
    const gfx::FontSpec& font = m_arrFonts[kFooterStyle];
    int colour = 0;
    int back = -1;
    GetStyleColors(kFooterStyle, &colour, &back);
    surface->Save();
    surface->SetFont(font);
    surface->SetTextColour(gfx::Colour::FromColorRef(static_cast<std::uint32_t>(colour)));
    // The start is moved left by the measured width, so the text ends at the right edge however
    // many digits the numbers have.
    surface->DrawText(text, gfx::Point{m_rcFooter.right - dc.TextExtent(font, text).cx, m_rcFooter.top});
    surface->Restore();
}

void CReportViewBase::PrepareOutput(CReportDevice&, gfx::Rect*, int) {}

void CReportViewBase::RecalcLayout(CReportDevice&, CPrintInfo*, int, int) {}

void CReportViewBase::DrawPageFrame(CReportDevice& dc, CPrintInfo* info) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface)
        return;
    gfx::Rect saved;
    if (info) {
        saved = info->m_rectDraw;
        info->m_rectDraw = m_rcPage;
    }
    const int l = m_rcPage.left, t = m_rcPage.top, r = m_rcPage.right, b = m_rcPage.bottom;
    // The outline runs one pixel outside the page rectangle, so it does not cover what is drawn at
    // its edge. The first corner is repeated as the fifth point to close the line.
    const gfx::Point outline[] = {
        {l - 1, t - 1}, {r + 1, t - 1}, {r + 1, b + 1}, {l - 1, b + 1}, {l - 1, t - 1}};
    surface->Save();
    surface->SetPen(gfx::Pen::Solid(gfx::kBlack, 1));
    surface->DrawPolyline(outline);
    surface->Restore();
    if (info)
        info->m_rectDraw = saved;
}

void CReportViewBase::StoreOptions() {}

// Does nothing without a document or options. Changes go through the document rather than straight
// into the settings it handed out.
void CReportViewBase::ChangeOptions(const std::function<void(CTriboraOptions&)>& change) {
    if (m_pDoc && m_pOptions)
        m_pDoc->ChangeOptions(change);
}

void CReportViewBase::GetPaperSize(int orientation, int* w, int* h, double* wPt, double* hPt) const {
    // No list of paper formats is kept, so every page is A4.
    const bool landscape = m_nReportType == 8 || orientation != 1;
    // Sizes are in tenths of a millimetre. The factor for points is 72 / 254, so 2100 gives about
    // 595.3 and 2970 about 841.9. Report type 8 is sideways whatever orientation is passed.
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    if (w)
        *w = width;
    if (h)
        *h = height;
    if (wPt)
        *wPt = width * 0.28346456692913385;
    if (hPt)
        *hPt = height * 0.28346456692913385;
}

void CReportViewBase::LoadOptions() {}

void CReportViewBase::SetZoom(int percent) {
    m_nZoom = percent;
    InitMetrics();
}

void CReportViewBase::InitMetrics() {}

// Leaves the strings as they are and still returns a paper width, so a view without an export of
// its own gives a document with an empty body.
int CReportViewBase::BuildRtfParts(std::wstring*, std::wstring*, std::wstring*, std::wstring*,
                                   std::wstring*) {
    return 11909;
}

void CReportViewBase::GetStyleFont(int, int*, int*, int*, int*) const {}

void CReportViewBase::BuildRtfColorTable(std::wstring* colors) {
    if (!colors)
        return;
    *colors += FormatRtfColor(0);
    // The style colours follow in the order of the fonts. BuildRtfDocument opens the table with an
    // empty entry 0, and the black above is entry 1, so style s stands at s + 2. The footer's
    // style 9 is therefore colour 11, the number written in BuildRtfFooter.
    for (std::size_t s = 0; s < m_arrFonts.size(); ++s) {
        int text = 0;
        int back = -1;
        GetStyleColors(static_cast<int>(s), &text, &back);
        *colors += FormatRtfColor(text);
    }
}

void CReportViewBase::BuildRtfFooter(std::wstring* footer) {
    if (!footer)
        return;
    const std::wstring page = LoadLocalizedString(TextId::RtfPage);
    const std::wstring from = LoadLocalizedString(TextId::RtfFrom);
    int points = 10, bold = 0, italic = 0, underline = 0;
    GetStyleFont(kFooterStyle, &points, &bold, &italic, &underline);
    int charWidth = 0;
    int lineHeight = 0;
    // The measurer is set only while BuildRtfDocument runs. Without it, or without the footer
    // font, both sizes stay 0 and the footer is placed as if it had no extent.
    if (m_pRtfMeasurer && m_arrFonts.size() > static_cast<std::size_t>(kFooterStyle)) {
        const gfx::FontMetrics metrics = m_pRtfMeasurer->GetFontMetrics(m_arrFonts[kFooterStyle], m_nRtfDpiY);
        charWidth = metrics.averageCharWidth;
        lineHeight = metrics.LineHeight();
    }
    // The page count stands in for both numbers, so the width is estimated for the last page,
    // whose number has the most digits.
    const std::wstring sample =
        FormatReportText(m_strPageFormat, {std::to_wstring(m_nPages), std::to_wstring(m_nPages)});
    // The width is an estimate, characters times average width. With 12 characters of 6 pixels at
    // 96 dpi it is 72 pixels or 1080 twips, and the footer starts at 12749 - 1080 = 11669. A line
    // of 16 pixels is 240 twips, which puts it at 18457 - 360 = 18097 from the top.
    const int w = PixelsToTwips(m_nRtfDpiX, static_cast<int>(sample.size()) * charWidth);
    const int h = PixelsToTwips(m_nRtfDpiY, lineHeight);
    const int align = m_pReportOptions ? m_pReportOptions->m_Styles[kFooterStyle].nAlign : 0;
    const std::wstring pageRun =
        FormatRtfRun(page, kFooterStyle, points, kFooterStyle, bold, italic, underline, align);
    const std::wstring fromRun =
        FormatRtfRun(from, kFooterStyle, points, kFooterStyle, bold, italic, underline, align);
    // RTF gives font sizes in half points, hence the doubling. Font 10 and colour 11 are the table
    // entries of style 9; they must follow if the tables gain or lose an entry before the styles.
    const std::wstring field = L"\\f10\\fs" + std::to_wstring(points * 2) + L"\\cf11";
    // The page number and the page count are fields the reader fills in; the footer group closes
    // where it opened, so the document's braces stay balanced.
    *footer += L"{\\footer\\pard\\plain\\li0\\ri0\\widctlpar\\pvpara\\phpg\\posx" +
               std::to_wstring(12749 - w) + L"\\posy" + std::to_wstring(18457 - (3 * h) / 2) + L"{\\qr " +
               pageRun + L" {\\field{\\*\\fldinst {" + field + L"  PAGE  }}{\\fldrslt {" + field +
               L"  1}}}} " + fromRun + L" {\\field{\\*\\fldinst {" + field + L"  NUMPAGES }}{\\fldrslt {" +
               field + L"  1}}}\\par}";
}

// Keeps a single copy, so a second call replaces the first and calls cannot be nested. Only the
// page numbers, rectangles and resolution are covered, not fonts or paragraphs. The values are
// given by position and must stay in the order of the LayoutBackup fields; a new field also needs
// a line in RestoreLayoutState.
void CReportViewBase::SaveLayoutState() {
    m_layoutBackup =
        LayoutBackup{m_nCurPage, m_nPages, m_nPagesDown, m_nPagesAcross, m_rcPage,     m_rcHeader,
                     m_rcFooter, m_rcBody, m_rcOutput,   m_nLayoutDpiX,  m_nLayoutDpiY};
}

void CReportViewBase::RestoreLayoutState() {
    m_nCurPage = m_layoutBackup.nCurPage;
    m_nPages = m_layoutBackup.nPages;
    m_nPagesDown = m_layoutBackup.nPagesDown;
    m_nPagesAcross = m_layoutBackup.nPagesAcross;
    m_rcPage = m_layoutBackup.rcPage;
    m_rcHeader = m_layoutBackup.rcHeader;
    m_rcFooter = m_layoutBackup.rcFooter;
    m_rcBody = m_layoutBackup.rcBody;
    m_rcOutput = m_layoutBackup.rcOutput;
    m_nLayoutDpiX = m_layoutBackup.nDpiX;
    m_nLayoutDpiY = m_layoutBackup.nDpiY;
}

gfx::Size CReportViewBase::GetPrintableSize(const CReportDevice& dc) const {
    return gfx::Size{dc.Caps().horzRes, dc.Caps().vertRes};
}

void CReportViewBase::OnDraw(CReportDevice&) {
    m_bDrawFailed = 0;
}

void CReportViewBase::OnPrepareDC(CReportDevice& dc, CPrintInfo*) {
    m_nLayoutDpiX = dc.DpiX();
    m_nLayoutDpiY = dc.DpiY();
}

void CReportViewBase::OnBeginPrinting(CReportDevice& dc, CPrintInfo* info) {
    const bool preview = info && info->m_bPreview;
    // A real print clears both pointers, so nothing left from an earlier preview is used by
    // CalcPageRects or the next recalculation.
    m_pPreviewDC = preview ? &dc : nullptr;
    m_pPreviewInfo = preview ? info : nullptr;
    m_nLayoutDpiX = dc.DpiX();
    m_nLayoutDpiY = dc.DpiY();
    OnPrepareDC(dc, info);
    // Builds with the type that SetReportType stored, so the type has to be chosen before printing
    // begins.
    CreatePersonReport(dc, info, m_nReportType);
}

void CReportViewBase::OnPrint(CReportDevice& dc, CPrintInfo* info) {
    if (!info)
        return;
    m_nLayoutDpiX = dc.DpiX();
    m_nLayoutDpiY = dc.DpiY();
    gfx::IDrawingSurface* surface = dc.Surface();
    if (surface)
        surface->Save();
    // The origin is kept apart from the surface's saved state because it is set through the
    // device, and the surface may be null.
    const gfx::Point origin = dc.GetViewportOrigin();
    CalcPrintableRect(dc, info, true);
    // Set before OnDraw and the footer, which depend on the current page.
    m_nCurPage = static_cast<int>(info->m_nCurPage);
    DrawPageFrame(dc, info);
    // With 7 pages known and page 9 asked for, page 7 is drawn and both counters are corrected;
    // the lower limit of 1 covers a count of 0. Fixing the maximum here ends the open state, so
    // later pages skip this step.
    if (info->GetMaxPage() == kOpenPageCount) {
        // The page count became known while printing: a page past the end is the last page.
        if (m_nPages < m_nCurPage) {
            m_nCurPage = std::max(1, m_nPages);
            info->m_nCurPage = static_cast<unsigned>(m_nCurPage);
        }
        info->SetMaxPage(static_cast<unsigned>(m_nPages));
    }
    OnDraw(dc);
    dc.SetViewportOrigin(origin);
    if (surface)
        surface->Restore();
}

void CReportViewBase::OnEndPrinting(CReportDevice&, CPrintInfo*) {
    // Releases the fonts and, in derived views, what they built; the next print creates everything
    // anew in OnBeginPrinting.
    ResetObjects();
}

std::string CReportViewBase::BuildRtfDocument(const gfx::ITextMeasurer& measurer, int screenDpiX,
                                              int screenDpiY) {
    // Kept only for the duration of this call, for the parts that need text sizes. The fonts are
    // not created here, so the report must have been created before.
    m_pRtfMeasurer = &measurer;
    // A resolution of 0 or less is replaced by 96, since the conversions to twips divide by it.
    m_nRtfDpiX = screenDpiX > 0 ? screenDpiX : 96;
    m_nRtfDpiY = screenDpiY > 0 ? screenDpiY : 96;
    std::wstring fontTable, colorTable, header, objects, footer;
    const int paperWidth = BuildRtfParts(&fontTable, &colorTable, &header, &objects, &footer);
    int footerLines = 0;
    // Twice the footer's line height, used as the distance of the bottom page border so that the
    // border leaves room for the footer. A line of 16 pixels at 96 dpi gives 32 pixels, or 480
    // twips. Without a footer font it is 0.
    if (m_arrFonts.size() > static_cast<std::size_t>(kFooterStyle))
        footerLines = PixelsToTwips(
            m_nRtfDpiY, 2 * measurer.GetFontMetrics(m_arrFonts[kFooterStyle], m_nRtfDpiY).LineHeight());
    wchar_t paper[512];
    std::swprintf(
        paper, sizeof paper / sizeof paper[0],
        L"\\paperw%i\\paperh%i\\margl%i\\margr%i\\margt%i\\margb%i \\pgbrdropt32\\pgbrdrt\\brdrs\\brdrw10"
        L"\\brsp240 \\pgbrdrl\\brdrs\\brdrw10\\brsp240 \\pgbrdrb\\brdrs\\brdrw10\\brsp%i \\pgbrdrr\\brdrs"
        L"\\brdrw10\\brsp240 \\f0",
        paperWidth, 16834, 840, 749, 489, 1134, footerLines);
    // Assembled piece by piece: a placeholder inside a part is text, never replaced.
    std::wstring document = L"{\\rtf1\\ansi\\deff0\\deflang1033{\\fonttbl";
    document += fontTable;
    // The semicolon right after the keyword is an empty entry 0, the reader's automatic colour,
    // which shifts the entries that follow by one.
    document += L"}{\\colortbl;";
    document += colorTable;
    document += L"}";
    document += paper;
    document += header;
    // Opens two groups that are closed again after the objects; the last brace below closes the
    // document. Each part must have balanced braces of its own, or the groups after it end in the
    // wrong place.
    document += L"{{";
    document += objects;
    document += L"}\\par}";
    document += footer;
    document += L"}";
    // The measurer belongs to the caller and may be gone after this call, so the pointer is not
    // kept.
    m_pRtfMeasurer = nullptr;
    return RtfToBytes(document);
}

bool CReportViewBase::ExportRtfToFile(const std::wstring& path, const gfx::ITextMeasurer& measurer,
                                      int screenDpiX, int screenDpiY) {
    // Remembered before writing, so the path is set even when the export fails.
    m_strRtfPath = path;
    const std::string bytes = BuildRtfDocument(measurer, screenDpiX, screenDpiY);
    // The whole document is built in memory before the file is touched. A failed write is reported
    // to the user here, so the caller only needs the result.
    if (CAtomicFile::WriteWhole(PathFromText(path), bytes))
        return true;
    ShowMessageBox(MB_ICONERROR, FormatReportTextId(TextId::FailedCreateFile, {path}));
    return false;
}
