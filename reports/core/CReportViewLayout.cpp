// The pages of the text reports: the paragraphs of the entries and headings, their pagination
// (which can run in steps, so that a long report shows its first pages early) and the drawing of
// a page.

#include <algorithm>

#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/files/PathHelpers.h"
#include "reports/core/CPersonEntryTexts.h"
#include "reports/core/CReportView.h"
#include "reports/core/IReportServices.h"
#include "reports/core/PageUnits.h"
#include "reports/core/ReportFormat.h"
#include "reports/core/ReportMarkup.h"
#include "resources/texts/TextIds.h"
#include "session/settings/CReportOptions.h"

namespace {

// Report content passes through three stages here. The Add methods append text, spacer and
// separator paragraphs to m_arrParagraphs. RecalcLayout and ContinueLayout then run Paginate over
// that list, and it writes page numbers and rectangles into the paragraphs themselves. OnDraw
// reads those results to draw page m_nCurPage. m_layout keeps the position between pagination
// steps, so a layout can stop after some paragraphs and go on later with the same device;
// RemoveAllParagraphs resets it together with the list.
constexpr int kPictureGapTenthMm = 20;   // 2 mm beside the portraits
constexpr int kPictureSizeTenthMm = 300; // 30 mm
constexpr gfx::Colour kSeparator{192, 192, 192};
constexpr int kLayoutStep = 64;       // paragraphs paginated at a time in the preview
constexpr int kPreviewFirstPages = 2; // two pages side by side

} // namespace

// The context holds pointers into this view (fonts, colour callback) and into the device
// (measurer, surface), so it must not outlive either. The methods here build a new one for each
// call.
CParagraphContext CReportView::MakeContext(const CReportDevice& dc) const {
    CParagraphContext context;
    context.fonts = &m_arrFonts;
    context.styleColour = [this](int style) {
        int text = 0, back = -1;
        GetStyleColors(style, &text, &back);
        return text;
    };
    context.measurer = &dc.Measurer();
    context.dpiX = dc.DpiX();
    context.dpiY = dc.DpiY();
    context.surface = dc.Surface();
    return context;
}

// Starts again from page 1. Clearing done matters because ContinueLayout returns at once while it
// is set. Without info, or outside the preview, everything is placed in one call.
void CReportView::RecalcLayout(CReportDevice& dc, CPrintInfo* info, int, int) {
    m_layout = LayoutState{};
    m_layout.done = false;
    // The loop ends early only once page 3 has begun, which means that pages 1 and 2 are complete.
    // A shorter report ends it when ContinueLayout returns false.
    if (info && info->m_bPreview) {
        // The preview shows the first pages at once and asks for the rest step by step.
        while (ContinueLayout(dc, info, kLayoutStep) && m_layout.page <= kPreviewFirstPages) {
        }
        return;
    }
    ContinueLayout(dc, info, -1);
}

bool CReportView::ContinueLayout(CReportDevice& dc, CPrintInfo* info, int paragraphs) {
    if (m_layout.done)
        return false;
    // Both values at zero mark a layout that has not started. Later steps must skip this setup, or
    // they would go back to the top of page 1 and place paragraphs over those already there.
    if (m_layout.next == 0 && m_layout.firstBaseline == 0) {
        CalcPageRects(dc, info);
        const CParagraphContext context = MakeContext(dc);
        // The first baseline lies one line of the text style below the body's top.
        m_layout.lineHeight = m_arrFonts.size() > static_cast<std::size_t>(kParagraphStartFont)
                                  ? dc.TextExtent(m_arrFonts[kParagraphStartFont], L"Ayqj").cy
                                  : 0;
        m_layout.firstBaseline = m_rcBody.top + m_layout.lineHeight;
        m_layout.y = m_layout.firstBaseline;
        m_layout.page = 1;
        m_rcText = m_rcBody;
        m_rcPicture = gfx::Rect{};
        if (HasPictureColumn()) {
            const int g = TenthMmToPixels(dc.DpiX(), kPictureGapTenthMm);
            const int w = TenthMmToPixels(dc.DpiX(), kPictureSizeTenthMm);
            // The column is measured back from the page's right edge. At 254 dpi, where a tenth of
            // a millimetre is one pixel, the picture spans right - 320 to right - 20 and the text
            // ends at right - 340. The top of 0 is provisional: only the height and the horizontal
            // edges are used, and Paginate sets the vertical position for each paragraph.
            m_rcPicture = gfx::Rect{m_rcPage.right - g - g - w, 0, m_rcPage.right - g, w};
            m_rcText.right = m_rcPicture.left - g;
        }
    }
    Paginate(dc, paragraphs);
    // While steps remain this counts only the pages reached so far, so the maximum given to info
    // can grow with each step.
    m_nPages = m_layout.page;
    if (info)
        info->SetMaxPage(static_cast<unsigned>(m_nPages));
    return !m_layout.done;
}

void CReportView::Paginate(CReportDevice& dc, int paragraphs) {
    // Without the paragraph font nothing can be measured, so the layout counts as finished and the
    // page number stays as it was.
    if (m_arrFonts.size() <= static_cast<std::size_t>(kParagraphStartFont)) {
        m_layout.done = true;
        return;
    }
    const CParagraphContext context = MakeContext(dc);
    const int a = m_layout.lineHeight;
    const int firstBaseline = m_layout.firstBaseline;
    const int bottom = m_rcBody.bottom;
    int y = m_layout.y;
    int page = m_layout.page;
    std::size_t i = m_layout.next;
    // The entries are composed as the pages reach them.
    const std::size_t end =
        paragraphs < 0 ? static_cast<std::size_t>(-1) : i + static_cast<std::size_t>(paragraphs);
    for (; i < end && HasParagraph(i); ++i) {
        CReportParagraph& paragraph = *m_arrParagraphs[i];
        switch (paragraph.kind) {
        case CReportParagraph::SPACER:
            // A spacer at the top of a page takes no room.
            if (y + a > bottom) {
                // With a line height of 40, a first baseline of 140 and a bottom of 1000, a spacer
                // at 970 would end at 1010. The page changes and y becomes 140, with no blank line
                // added there.
                ++page;
                y = firstBaseline;
            } else if (y != firstBaseline) {
                y += a;
            }
            paragraph.firstPage = paragraph.lastPage = page;
            break;
        case CReportParagraph::SEPARATOR:
            if (y + a > bottom) {
                ++page;
                y = firstBaseline;
            }
            paragraph.separatorX = m_rcBody.left;
            paragraph.separatorY = y;
            // A separator at the top of a page is never drawn.
            paragraph.firstPage = paragraph.lastPage = y == firstBaseline ? 0 : page;
            y += a;
            break;
        default: {
            const int pictureHeight = m_rcPicture.Height();
            const bool picture = paragraph.HasPicture() && !m_rcPicture.IsEmpty();
            // Moves the whole paragraph on when its picture would not fit below y. At the top of a
            // page it stays, since another page would offer no more room.
            if (picture && y + pictureHeight > m_rcText.bottom && y != firstBaseline) {
                ++page;
                y = firstBaseline;
            }
            const int tallest = MeasureParagraph(context, m_rcText, paragraph);
            paragraph.firstPage = page;
            paragraph.textRect.top = y;
            for (CReportLine& line : paragraph.lines) {
                int h = line.rect.Height();
                if (h == 0) {
                    // Tags only: a line of the paragraph's tallest text, but none at the top of
                    // a page the paragraph continues on.
                    if (y == firstBaseline && page > paragraph.firstPage) {
                        line.page = 0;
                        continue;
                    }
                    h = tallest;
                }
                // A line taller than the page is placed at the top anyway; without the second
                // condition it would leave an empty page before it.
                if (y + h > m_rcText.bottom && y != firstBaseline) {
                    ++page;
                    y = firstBaseline;
                }
                line.rect.top = y;
                y += h;
                line.rect.bottom = y;
                line.page = page;
            }
            // A paragraph whose first line went on to the next page begins there.
            for (const CReportLine& line : paragraph.lines)
                if (line.page != 0) {
                    paragraph.firstPage = line.page;
                    paragraph.textRect.top = line.rect.top;
                    break;
                }
            paragraph.lastPage = page;
            // A picture taller than its text pushes y down so that the next paragraph starts below
            // it. When the text runs on to another page, the picture stays behind on the first one
            // and y needs no correction.
            if (picture && paragraph.firstPage == paragraph.lastPage)
                y = std::max(y, paragraph.textRect.top + pictureHeight);
            // For a paragraph over several pages the top belongs to firstPage and the bottom to
            // lastPage, so the two do not form one rectangle on a single page.
            paragraph.textRect.bottom = y;
            if (picture)
                paragraph.pictureRect = gfx::Rect{m_rcPicture.left, paragraph.textRect.top, m_rcPicture.right,
                                                  paragraph.textRect.top + pictureHeight};
            break;
        }
        }
    }
    m_layout.next = i;
    m_layout.y = y;
    m_layout.page = page;
    // Asking for the next paragraph here lets a step that ends exactly on the last one report
    // completion at once.
    m_layout.done = !HasParagraph(i);
}

// Needs a finished or partial pagination, since it selects paragraphs purely by their stored page
// range.
void CReportView::OnDraw(CReportDevice& dc) {
    CReportViewBase::OnDraw(dc);
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_arrFonts.empty())
        return;
    DrawHeader(dc);
    DrawFooter(dc);
    const CParagraphContext context = MakeContext(dc);
    IReportServices* services = TRegistry<IReportServices>::Get();
    surface->Save();
    for (const auto& paragraph : m_arrParagraphs) {
        if (paragraph->firstPage == 0 || paragraph->firstPage > m_nCurPage ||
            paragraph->lastPage < m_nCurPage)
            continue;
        if (paragraph->kind == CReportParagraph::TEXT) {
            DrawParagraphText(context, *paragraph, m_nCurPage);
            // Text is drawn on each page the paragraph touches, its picture only on the first.
            if (paragraph->firstPage == m_nCurPage && paragraph->HasPicture() &&
                !paragraph->pictureRect.IsEmpty()) {
                bool drawn = false;
                // The services get the first try, with the placeholder value mattering when there
                // is no path. If they are absent or draw nothing, a picture with a path is drawn
                // directly from its file.
                if (services)
                    drawn = services->DrawPicture(*surface, paragraph->picturePath,
                                                  paragraph->picturePath.empty() ? paragraph->placeholder
                                                                                 : kPlaceholderPicture,
                                                  paragraph->pictureRect);
                if (!drawn && !paragraph->picturePath.empty())
                    surface->DrawPictureFile(paragraph->picturePath, paragraph->pictureRect);
            }
        } else if (paragraph->kind == CReportParagraph::SEPARATOR) {
            surface->SetPen(gfx::Pen::Solid(kSeparator, 1));
            surface->DrawLine(gfx::Point{m_rcBody.left, paragraph->separatorY},
                              gfx::Point{m_rcBody.right, paragraph->separatorY});
        }
    }
    surface->Restore();
}

// --- Paragraphs ---------------------------------------------------------------------------------------

void CReportView::AddPersonParagraph(const std::wstring& text, int align, int value, int level,
                                     CPerson* person, bool addSpacer) {
    // A person who is left out adds nothing at all, neither spacer nor separator.
    if (!IsPersonIncluded(person, -1))
        return;
    auto paragraph = std::make_unique<CReportParagraph>();
    // Runs of three, four or five line breaks all end as two, which leaves at most one blank line
    // between texts. For five, the first pass leaves three and the second two.
    std::wstring copy = markup::ReplaceAll(text, L"\n\n\n\n", L"\n\n");
    copy = markup::ReplaceAll(std::move(copy), L"\n\n\n", L"\n\n");
    copy = markup::CollapseBlanks(std::move(copy));
    std::size_t start = 0;
    // Each line break closes a line, so "A\n\nB" gives "A", an empty line and "B". A break at the
    // very end adds no further line, because start then equals the size.
    for (std::size_t at = copy.find(L'\n'); at != std::wstring::npos; at = copy.find(L'\n', start)) {
        CReportLine line;
        line.text = copy.substr(start, at - start);
        paragraph->lines.push_back(std::move(line));
        start = at + 1;
    }
    if (start < copy.size()) {
        CReportLine line;
        line.text = markup::CollapseBlanks(copy.substr(start));
        paragraph->lines.push_back(std::move(line));
    }
    paragraph->align = align;
    paragraph->value = value;
    paragraph->level = level;
    if (HasPictureColumn() && person) {
        const std::wstring link =
            m_pEntries ? m_pEntries->Selection().GetPersonPictureLink(person->m_nID) : L"";
        // A link counts only if its file is present. Otherwise the placeholder is used, but only
        // with report options whose m_nFotos is 0; in the remaining cases the paragraph gets
        // neither.
        if (!link.empty() && IsFilePresent(link))
            paragraph->picturePath = link;
        else if (m_pReportOptions && m_pReportOptions->m_nFotos == 0)
            paragraph->placeholder = kPlaceholderPicture;
    }
    paragraph->person = person;
    paragraph->name = person ? person->GetActualName() : nullptr;
    m_arrParagraphs.push_back(std::move(paragraph));
    if (addSpacer) {
        auto spacer = std::make_unique<CReportParagraph>();
        spacer->kind = CReportParagraph::SPACER;
        spacer->value = value;
        m_arrParagraphs.push_back(std::move(spacer));
    }
    // The separator depends on m_nDisplay alone and follows the spacer if there is one.
    if (m_nDisplay != 0) {
        auto separator = std::make_unique<CReportParagraph>();
        separator->kind = CReportParagraph::SEPARATOR;
        separator->value = value;
        m_arrParagraphs.push_back(std::move(separator));
    }
}

namespace {

// The text becomes a single line without being split at line breaks, unlike in AddPersonParagraph.
std::unique_ptr<CReportParagraph> OneLineParagraph(std::wstring text, int value) {
    auto paragraph = std::make_unique<CReportParagraph>();
    paragraph->value = value;
    CReportLine line;
    line.text = markup::CollapseBlanks(std::move(text));
    paragraph->lines.push_back(std::move(line));
    return paragraph;
}

std::unique_ptr<CReportParagraph> Spacer(int value) {
    auto spacer = std::make_unique<CReportParagraph>();
    spacer->kind = CReportParagraph::SPACER;
    spacer->value = value;
    return spacer;
}

} // namespace

// Unless forced, the heading is left out when a text paragraph with this generation as its value
// and level 0 is already in the list, whether a heading or a person's entry. The level passed in
// goes into the text as markup and is not stored in the paragraph's level field.
void CReportView::AddGenerationHeading(int generation, int level, bool spacers, int font, bool force) {
    if (!force)
        for (const auto& paragraph : m_arrParagraphs)
            if (paragraph->kind == CReportParagraph::TEXT && paragraph->value == generation &&
                paragraph->level == 0)
                return;
    if (spacers)
        m_arrParagraphs.push_back(Spacer(generation));
    const std::wstring text = entry_markup::Format(TextId::Generation, {std::to_wstring(generation)});
    m_arrParagraphs.push_back(OneLineParagraph((level != 0 ? entry_markup::Level(level) : std::wstring()) +
                                                   entry_markup::Font(font) + text,
                                               generation));
    if (spacers)
        m_arrParagraphs.push_back(Spacer(generation));
}

// The name is escaped because the line's text carries markup, and characters in a name must not be
// read as tags.
void CReportView::AddSurnameHeading(const std::wstring& name, int value, int font) {
    m_arrParagraphs.push_back(OneLineParagraph(
        entry_markup::Font(font) + entry_markup::Format(TextId::SurnameHeading, {markup::Escape(name)}),
        value));
    m_arrParagraphs.push_back(Spacer(value));
}

void CReportView::AddGivenNameHeading(const std::wstring& name, int value, int font) {
    m_arrParagraphs.push_back(OneLineParagraph(
        entry_markup::Font(font) + entry_markup::Format(TextId::GivenNameHeading, {markup::Escape(name)}),
        value));
    m_arrParagraphs.push_back(Spacer(value));
}

// The layout position is an index into the list, so it has to be reset with it; otherwise a later
// step would resume at an index that belonged to the old paragraphs.
void CReportView::RemoveAllParagraphs() {
    m_arrParagraphs.clear();
    m_composeNext = nullptr;
    m_nComposedEntries = 0;
    m_layout = LayoutState{};
}
