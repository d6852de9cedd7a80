/*
 * Measures and paints one person box. CalcTextRect goes first: it cuts copies of the name and the
 * information text to the text width and returns the size of the block. Draw then paints those
 * copies, so a box drawn before its texts were laid out shows none. CollectTextLines hands out the
 * uncut lines for measuring ahead of CalcTextRect. Both share TidyInfo, which changes the stored
 * information text itself, so that they measure the same characters.
 */
#include "views/core/tree/CPersonObject.h"

#include "model/persons/CPerson.h"
#include "views/core/tree/TreeMetrics.h"
#include "views/core/tree/TreePictures.h"

#include <algorithm>

namespace {

constexpr gfx::Colour kFrameColour{128, 128, 128};
// Inner margin of the box and also the gap above and below the line under the name. CalcTextRect
// adds these gaps to the block and Draw steps over them again, so both must use the same value.
constexpr int kPadding = 5;
constexpr int kCornerRadius = 2; // corner ellipses of 5 x 5 pixels

// The longest start of line that fits into limit with "..." after it, found by halving: the
// texts of the boxes are measured by the toolkit, which is what a layout spends its time on.
std::wstring Ellipsize(const gfx::ITextMeasurer& measurer, const gfx::FontSpec& font, int dpi,
                       const std::wstring& line, int limit) {
    // fits is a length known to fit (or 0), tooLong one that does not; they close in until they
    // are neighbours. With 7 characters the search starts at 0 and 8 and tries 4; if that fits it
    // tries 6, and if that is too wide, 5. The start value size + 1 is never measured itself.
    std::size_t fits = 0;
    std::size_t tooLong = line.size() + 1;
    while (tooLong - fits > 1) {
        const std::size_t mid = (fits + tooLong) / 2;
        if (measurer.GetTextExtent(font, dpi, line.substr(0, mid) + L"...").cx <= limit)
            fits = mid;
        else
            tooLong = mid;
    }
    // When not even one character fits beside the dots, fits is still 0 and the result is "..."
    // alone, which was not checked against limit.
    return line.substr(0, fits) + L"...";
}

// Each line of text cut to limit with "..." where it is wider ("\r" removed); cut tells whether
// a line was. The widest line's width and the height of the lines that are not empty.
gfx::Size CutTextLinesToWidth(const gfx::ITextMeasurer& measurer, const gfx::FontSpec& font, int dpi,
                              std::wstring& text, int limit, int& cut) {
    std::wstring output;
    gfx::Size size;
    std::size_t start = 0;
    // The comparison is <=, so that an empty text and the empty line after a final "\n" are
    // handled too: "a\n" has size 2, and its second round starts at 2, finds nothing and ends the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        std::erase(line, L'\r');
        if (!line.empty()) {
            gfx::Size extent = measurer.GetTextExtent(font, dpi, line);
            // A negative limit turns cutting off; the lines are then just measured.
            if (limit >= 0 && extent.cx > limit) {
                line = Ellipsize(measurer, font, dpi, line, limit);
                extent = measurer.GetTextExtent(font, dpi, line);
                // Set to 1 here but not cleared when nothing is cut, so the caller has to reset it
                // before the call.
                cut = 1;
            }
            size.cx = std::max(size.cx, extent.cx);
            size.cy += extent.cy;
        }
        output += line;
        if (end == text.size())
            break;
        // Empty lines and line breaks are kept in the output, so the cut text has as many lines as
        // the original and LinesHeight can count them.
        output += L'\n';
        start = end + 1;
    }
    text = std::move(output);
    return size;
}

// The height of a text whose lines CutTextLinesToWidth made no wider than the block: none of
// them breaks, so it is one line height per line, without measuring the words again.
int LinesHeight(const gfx::ITextMeasurer& measurer, const gfx::FontSpec& font, int dpi,
                const std::wstring& text) {
    // Empty lines count as well: "a\n\nb" gives 3 lines, and an empty text still takes one.
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), L'\n')) + 1;
    return measurer.GetFontMetrics(font, dpi).height * lines;
}

// The height of the text laid out in width with word breaks.
int MeasureHeight(const gfx::ITextMeasurer& measurer, const gfx::FontSpec& font, int dpi,
                  const std::wstring& text, int width, int height) {
    // DT_CALCRECT makes this a measurement; nothing is painted.
    return gfx::LayOutText(measurer, font, dpi, text, gfx::Rect{0, 0, width, height},
                           gfx::DT_WORDBREAK | gfx::DT_CALCRECT)
        .height;
}

// The lines of text that are not empty and have no carriage return.
void AppendPlainLines(std::wstring_view text, std::vector<std::wstring_view>& lines) {
    while (true) {
        const std::size_t end = text.find(L'\n');
        const std::wstring_view line = text.substr(0, end);
        // A line with "\r" cannot be offered as a view, because CutTextLinesToWidth measures it
        // without that character, which is a different string.
        if (!line.empty() && line.find(L'\r') == std::wstring_view::npos)
            lines.push_back(line);
        if (end == std::wstring_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

} // namespace

gfx::FontSpec CPersonObject::NameFont(bool unknown, double zoom, int dpi) {
    return TreeFont(zoom, unknown ? TREE_FONT_BOLD_ITALIC : TREE_FONT_BOLD, dpi);
}

// CalcTextRect measures with this font, but Draw writes the information text in the font the
// surface already has. Whoever calls Draw must have set a matching one, or the text will not fit
// the measured block.
gfx::FontSpec CPersonObject::InfoFont(double zoom, int dpi) {
    return TreeFont(zoom, TREE_FONT_NORMAL, dpi);
}

// Just the male code is tested, so female and unknown gender share the second colour of each pair.
gfx::Colour CPersonObject::FillColour() const {
    if (m_bUnknown)
        return m_nGender == GENDER_MALE ? gfx::Colour{230, 240, 240} : gfx::Colour{240, 235, 235};
    return m_nGender == GENDER_MALE ? gfx::Colour{198, 240, 255} : gfx::Colour{255, 216, 216};
}

void CPersonObject::Draw(gfx::IDrawingSurface& surface, int scrollX, int scrollY, const TreeMetrics& metrics,
                         double zoom) {
    const int photoSize = metrics.photoSize;
    const int markerSize = metrics.markerSize;
    if (!m_pPerson || m_rcBox.IsEmpty())
        return;
    const gfx::Rect r = m_rcBox.Offset(-scrollX, -scrollY);
    surface.SetPen(gfx::Pen::Solid(kFrameColour, m_bStart ? 3 : 1));
    surface.SetBrush(gfx::Brush::Solid(FillColour()));
    surface.DrawRoundedRectangle(r, kCornerRadius);

    // A photoSize of 0 makes this square empty: no photo or placeholder is drawn and the text
    // moves left. With the box at 100, a photo of 50 and a gap of 5, the text starts at 160;
    // without photo and gap it starts at 105.
    const gfx::Rect p{r.left + kPadding, r.top + kPadding, r.left + kPadding + photoSize,
                      r.top + kPadding + photoSize};
    m_rcPhoto = p;
    // The placeholder also steps in when the photo file is given but cannot be drawn.
    if (!p.IsEmpty() && (m_strPhoto.empty() || !surface.DrawPictureFile(m_strPhoto, p)))
        DrawTreePicture(surface, TREE_PICTURE_NO_PHOTO, p);
    // The marker starts 8 pixels above the lower edge and hangs out below the box: one of 32
    // pixels reaches 24 below it. An area repainted for a selection must therefore be larger than
    // m_rcBox.
    if (m_bSelected)
        DrawTreePicture(surface, TREE_PICTURE_SELECTED,
                        gfx::Rect{p.left, r.bottom - 8, p.left + markerSize, r.bottom - 8 + markerSize});

    const gfx::Rect t{p.right + metrics.textGap, p.top, r.right - kPadding, r.bottom - kPadding};
    const int dpi = surface.GetDpiY();
    const gfx::FontSpec bold = NameFont(m_bUnknown != 0, zoom, dpi);
    // At a zoom too small for a font, the frame, photo and marker are already drawn and just the
    // texts are left out.
    if (bold.pixelHeight <= 0)
        return;
    // Kept so that the information text further down is written in the caller's font again and not
    // in the bold one.
    const gfx::FontSpec base = surface.GetFont();
    surface.SetFont(bold);
    const int h = MeasureHeight(surface.GetMeasurer(), bold, dpi, m_strNameShown, t.Width(), t.Height());
    if (t.top + h < r.bottom)
        surface.DrawTextInRect(m_strNameShown, gfx::Rect{t.left, t.top, t.right, t.top + h}, gfx::DT_LEFT);
    surface.SetFont(base);

    // Everything below the name hangs on its height. With the box top at 0 and a name 13 high, the
    // text starts at 5, the line lies at 23 and the information text begins at 28. Parts that
    // would start at or below the lower edge are skipped.
    const int y = t.top + h + kPadding;
    if (y < r.bottom) {
        surface.SetPen(gfx::Pen::Solid(kFrameColour));
        surface.DrawLine(gfx::Point{t.left, y}, gfx::Point{r.right - kPadding, y});
    }
    // The test looks at m_strInfo and not at the shown copy: CalcTextRect leaves the copy alone
    // when there is no information text, so it may still hold an older one.
    if (!m_strInfo.empty() && y + kPadding < r.bottom)
        surface.DrawTextInRect(
            m_strInfoShown,
            gfx::Rect{p.right + metrics.textGap, y + kPadding, r.right - kPadding, r.bottom - kPadding},
            gfx::DT_LEFT);
}

gfx::Size CPersonObject::CalcTextRect(const gfx::ITextMeasurer& measurer, int dpi, double zoom,
                                      int textWidth) {
    const gfx::FontSpec bold = NameFont(m_bUnknown != 0, zoom, dpi);
    // Leaves the shown texts of the previous layout as they are.
    if (bold.pixelHeight <= 0)
        return gfx::Size{};
    m_bTextCut = 0;
    // The cut is made in a copy; the full name stays in m_strName, so that a later layout with
    // more width can show more of it.
    m_strNameShown = m_strName;
    gfx::Size cut = CutTextLinesToWidth(measurer, bold, dpi, m_strNameShown, textWidth, m_bTextCut);
    gfx::Size block{cut.cx, LinesHeight(measurer, bold, dpi, m_strNameShown)};
    block.cy += kPadding;
    if (!m_strInfo.empty()) {
        block.cy += kPadding;
        m_bTextCut = 0;
        TidyInfo();
        m_strInfoShown = m_strInfo;
        const gfx::FontSpec base = InfoFont(zoom, dpi);
        cut = CutTextLinesToWidth(measurer, base, dpi, m_strInfoShown, textWidth, m_bTextCut);
        block.cy += LinesHeight(measurer, base, dpi, m_strInfoShown);
        block.cx = std::max(block.cx, cut.cx);
    }
    return block;
}

void CPersonObject::CollectTextLines(double zoom, int dpi, std::vector<std::wstring_view>& nameLines,
                                     std::vector<std::wstring_view>& unknownLines,
                                     std::vector<std::wstring_view>& infoLines) {
    if (NameFont(m_bUnknown != 0, zoom, dpi).pixelHeight <= 0)
        return;
    AppendPlainLines(m_strName, m_bUnknown ? unknownLines : nameLines);
    if (m_strInfo.empty())
        return;
    // Must come before the views are taken, as changing the string could move its characters away
    // from under them. The TidyInfo call in a later CalcTextRect finds nothing left to change, so
    // the views outlast it.
    TidyInfo();
    AppendPlainLines(m_strInfo, infoLines);
}

void CPersonObject::TidyInfo() {
    std::erase(m_strInfo, L'\r');
    // The search goes on from the replaced place; the spaces put there hold no tab, so the loop
    // ends after the last one.
    for (std::size_t at = m_strInfo.find(L'\t'); at != std::wstring::npos; at = m_strInfo.find(L'\t', at))
        m_strInfo.replace(at, 1, L"    ");
}
