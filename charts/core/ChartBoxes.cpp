/*
 * Turns a person's marked-up texts into a measured box, draws that box, and draws the lines that
 * join boxes. LayoutText does both the measuring and the writing with one walk over the text. A
 * measuring call sets m_rcBox to a size at the origin, the caller moves that rectangle to its
 * place, and only then can DrawBox and DrawConnector use it, since both skip a box whose rectangle
 * is empty. Placed rectangles are in chart coordinates, and subtracting dx and dy turns them into
 * surface coordinates. Connectors read the rectangles of the boxes they point to, so those boxes
 * must be placed first.
 */
#include "charts/core/ChartBoxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>

#include "session/settings/CDiagramOptions.h"
#include "session/settings/CTriboraOptions.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "reports/core/CReportDevice.h"
#include "reports/core/CReportViewBase.h"
#include "reports/core/IReportServices.h"
#include "charts/core/ChartCommon.h"

namespace {

using chart_common::kPlaceholderPicture;
using chart_common::Ref;

constexpr int kRingsPicture = 253;       // two rings on a couple's line
// Both sizes are tenths of a millimetre, so 20 is 2 mm. They are converted with the device's
// resolution and then multiplied by the drawing scale.
constexpr int kShadowOffsetTenthMm = 20;
constexpr int kArrowTenthMm = 15;

// One tag of the markup at text[i] ('<' letter digits '>'); false when text[i] starts none.
bool ReadTag(std::wstring_view text, std::size_t i, wchar_t* letter, int* number, std::size_t* end) {
    // The shortest text that passes here still needs a digit and '>', which the later tests check
    // with their own bounds.
    if (i + 2 >= text.size() || text[i] != L'<' || !std::iswalpha(text[i + 1]))
        return false;
    std::size_t j = i + 2;
    // A minus is accepted after the letter, so "<l-1>" is a tag with the number -1.
    bool negative = false;
    if (j < text.size() && text[j] == L'-') {
        negative = true;
        ++j;
    }
    long long value = 0;
    const std::size_t digits = j;
    // The limit stops the loop long before a long long could overflow. A twelve-digit number is
    // still read and then clamped to the int range. With a thirteenth digit the loop stops on that
    // digit instead of '>', and the text is no tag.
    while (j < text.size() && std::iswdigit(text[j]) && value < 100000000000LL)
        value = value * 10 + (text[j++] - L'0');
    // The outputs are written only after this test, so a failed call leaves the caller's values
    // unchanged. For "<l2>" at i = 0, j stops at 3 on '>' and end becomes 4.
    if (j == digits || j >= text.size() || text[j] != L'>')
        return false;
    *letter = text[i + 1];
    *number = static_cast<int>(std::clamp<long long>(negative ? -value : value, -0x7FFFFFFF, 0x7FFFFFFF));
    *end = j + 1;
    return true;
}

// The registered service gets both the path and the resource number. Without a service only a file
// can be drawn, so a call with an empty path, as for the rings and the placeholder, returns false
// and draws nothing.
bool DrawPicture(gfx::IDrawingSurface& surface, const std::wstring& path, int resource,
                 const gfx::Rect& rect) {
    if (IReportServices* services = TRegistry<IReportServices>::Get())
        return services->DrawPicture(surface, path, resource, rect);
    return !path.empty() && surface.DrawPictureFile(path, rect);
}

// A filled arrow head with its point at 'to', pointing away from 'from'.
void DrawArrowHead(gfx::IDrawingSurface& surface, gfx::Point from, gfx::Point to, int dpi, double scale,
                   gfx::Colour colour) {
    const int s = static_cast<int>(TenthMmToPixels(dpi, kArrowTenthMm) * scale);
    // Equal points give no direction to aim the head, and a scale that shrinks the size to zero
    // leaves nothing to draw.
    if (s <= 0 || (from.x == to.x && from.y == to.y))
        return;
    // The angle runs from the tip back towards 'from'. The two rear corners lie s pixels back
    // along it and half of s to either side. With s = 10, from (0,0) and to (0,40), they are
    // (5,30) and (-5,30).
    const double a = std::atan2(static_cast<double>(from.y - to.y), static_cast<double>(from.x - to.x));
    const double c = std::cos(a), n = std::sin(a), half = s / 2.0;
    const std::array<gfx::Point, 3> corners{
        to,
        gfx::Point{to.x + static_cast<int>(std::lround(s * c - half * n)),
                   to.y + static_cast<int>(std::lround(s * n + half * c))},
        gfx::Point{to.x + static_cast<int>(std::lround(s * c + half * n)),
                   to.y + static_cast<int>(std::lround(s * n - half * c))}};
    // Saving here gives the connector its own brush back afterwards. The pen is not changed, so
    // the head is outlined with the pen of the line it ends.
    surface.Save();
    surface.SetBrush(gfx::Brush::Solid(colour));
    surface.DrawPolygon(corners);
    surface.Restore();
}

} // namespace

// Works character by character, so "a<b" becomes "a<<b", and a "\r\n" pair becomes two blanks.
// LayoutText turns the doubled sign back into one. Apply it once to raw text and not to finished
// markup, or the tags themselves would be printed.
std::wstring EscapeMarkup(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        if (c == L'<')
            out += L"<<";
        else if (c == L'\n' || c == L'\r' || c == L'\t')
            out += L' ';
        else
            out += c;
    }
    return out;
}

// The three casts are unchecked: the base pointers must hold connectors of the derived class. A
// null pointer stays null, so callers have to test the result.
CPersonConnectionsDiagram* CPersonObjectDiagram::CoupleConnector() const {
    return static_cast<CPersonConnectionsDiagram*>(m_pPartnerConnection);
}
CPersonConnectionsDiagram* CPersonObjectDiagram::ParentConnector() const {
    return static_cast<CPersonConnectionsDiagram*>(m_pParentConnection);
}
CPersonConnectionsDiagram* CPersonObjectDiagram::ChildConnector() const {
    return static_cast<CPersonConnectionsDiagram*>(m_pChildConnection);
}

// The text is collected in runs of one font and colour, and each run is measured and, when
// drawing, written before the style changes. Measuring and drawing share this code so that line
// heights and positions agree. A change to the walk must keep both modes in step.
int CPersonObjectDiagram::LayoutText(CReportDevice& dc, const gfx::Rect& box, bool draw, int page, double s) {
    // These early exits leave m_rcBox as it was, also in a measuring call.
    if (!m_pPerson || !IsVisible() || !m_pView)
        return 0;
    if (draw && (page < m_nFirstPage || page > m_nLastPage))
        return 0;
    // From here on a null surface means measuring, and every surface call is guarded by it.
    gfx::IDrawingSurface* surface = draw ? dc.Surface() : nullptr;
    if (draw && !surface)
        return 0;
    const auto& fonts = m_pView->m_arrFonts;
    const int indent = static_cast<int>(m_nIndent * s);
    const int padX = static_cast<int>(m_nPadX * s);
    const int padY = static_cast<int>(m_nPadY * s);
    const int pw = static_cast<int>(m_nPictureWidth * s);
    const int ph = static_cast<int>(m_nPictureHeight * s);
    const int gap = static_cast<int>(m_nPictureGap * s);
    // The line width is used only to centre text. It neither wraps nor cuts a line. With a box
    // width of 200, padX 10, gap 5 and a picture width of 40 it is 200 - 10 - 45 = 145.
    int lw = m_nTextWidth != 0 ? static_cast<int>(m_nTextWidth * s) : box.Width() - padX;
    if (m_bShowPicture)
        lw -= gap + pw;

    // Text before the first font tag uses font 1, but in the surface's current colour, because
    // only a tag sets colours. With fewer than two fonts a default font is used unscaled.
    gfx::FontSpec font = fonts.size() > 1 ? fonts[1] : gfx::FontSpec{};
    if (fonts.size() > 1 && s != 1.0)
        font.points = fonts[1].points * s;
    if (surface) {
        surface->Save();
        surface->SetFont(font);
    }
    // x0 is where a line starts, x where the next run goes, and y the top of the line. h is the
    // height of the current line, W the widest line, H the tallest line and E the number of empty
    // lines or texts.
    int x0 = box.left + padX;
    int x = x0;
    int y = box.top + padY;
    int h = 0, W = 0, H = 0, E = 0;
    std::wstring run;
    // Must run before font, colour, x or y change, because the run is measured and written with
    // their current values. An empty run does nothing, so calling it twice is harmless.
    auto flushRun = [&]() {
        if (run.empty())
            return;
        const gfx::Size extent = dc.TextExtent(font, run);
        if (surface) {
            if (m_bCenter) {
                const gfx::Rect line{box.left + padX, y, box.left + padX + lw, y + extent.cy};
                surface->DrawTextInRect(run, line,
                                        gfx::DT_CENTER | gfx::DT_BOTTOM | gfx::DT_SINGLELINE |
                                            gfx::DT_NOPREFIX | gfx::DT_NOCLIP);
            } else {
                surface->DrawText(run, gfx::Point{x, y});
            }
        }
        x += extent.cx;
        h = std::max(h, extent.cy);
        W = std::max(W, x - x0);
        H = std::max(H, h);
        run.clear();
    };
    // Each text closes its last line after the loop, so the life data starts on a new line even
    // when the name block has no final "\n".
    for (const std::wstring* text : {&m_strName, &m_strInfo}) {
        if (text->empty()) {
            ++E;
            continue;
        }
        const std::wstring_view t = *text;
        for (std::size_t i = 0; i < t.size();) {
            const wchar_t c = t[i];
            if (c == L'\n') {
                flushRun();
                // An empty line does not move y. It is only counted, and the measured box grows at
                // its bottom by H for each one, since H is final only after both texts are walked.
                if (h == 0)
                    ++E;
                y += h;
                W = std::max(W, x - x0);
                H = std::max(H, h);
                // x0 keeps the value of the last "<l>" tag, so an indent holds for the following
                // lines and for the second text until another tag changes it.
                x = x0;
                h = 0;
                ++i;
                continue;
            }
            if (c == L'<') {
                // Undoes EscapeMarkup. The sign joins the current run, so the text around it is
                // still measured and drawn in one piece.
                if (i + 1 < t.size() && t[i + 1] == L'<') {
                    run += L'<';
                    i += 2;
                    continue;
                }
                wchar_t letter = 0;
                int n = 0;
                std::size_t end = 0;
                // A '<' that starts no tag falls through and is printed as ordinary text. A
                // well-formed tag with an unknown letter is swallowed without effect.
                if (ReadTag(t, i, &letter, &n, &end)) {
                    flushRun();
                    i = end;
                    if (letter == L'c') {
                        if (surface)
                            surface->SetTextColour(Ref(n));
                    } else if (letter == L'f') {
                        // A font number outside the list is ignored and the current font stays.
                        if (n >= 0 && static_cast<std::size_t>(n) < fonts.size()) {
                            font = fonts[static_cast<std::size_t>(n)];
                            // The font was just copied afresh from the view's list, so the scale
                            // is applied once and does not build up over several tags. This
                            // happens when measuring too, because TextExtent needs the scaled
                            // font.
                            font.points *= s;
                            int text = 0, back = -1;
                            m_pView->GetStyleColors(n, &text, &back);
                            if (surface) {
                                surface->SetFont(font);
                                surface->SetTextColour(Ref(text));
                                // The value -1 means the style has no background of its own, and
                                // the surface's text background is left as it is.
                                if (back != -1)
                                    surface->SetTextBackground(Ref(back));
                            }
                        }
                    } else if (letter == L'l') {
                        // The start is counted from the box edge and padX is not added: with an
                        // indent of 12, "<l2>" starts 24 pixels from box.left. Centred text
                        // ignores the tag.
                        if (!m_bCenter)
                            x0 = x = box.left + n * indent;
                    }
                    continue;
                }
            }
            run += c == L'\t' ? std::wstring(L"    ") : std::wstring(1, c);
            ++i;
        }
        flushRun();
        y += h;
        W = std::max(W, x - x0);
        H = std::max(H, h);
        x = x0;
        h = 0;
    }
    if (!draw) {
        // Taking box.top and padY off y makes the height independent of where box lies. With one
        // name line of 20 pixels, an empty m_strInfo and padY 4, the height is 20 + 1 * 20 + 8 =
        // 48.
        m_rcBox = gfx::Rect{0, 0, std::max(W, 0) + 2 * padX, (y - (box.top + padY)) + E * H + 2 * padY};
        if (m_bShowPicture) {
            m_rcBox.right += gap + pw;
            // A picture taller than the text sets the height, so it keeps its margin above and
            // below.
            m_rcBox.bottom = std::max(m_rcBox.bottom, 2 * padY + ph);
        }
    }
    if (surface) {
        surface->Restore();
        if (m_bShowPicture) {
            // The picture stands against the right margin. Since box is already moved when DrawBox
            // calls, m_rcPicture is in surface coordinates, unlike m_rcBox.
            m_rcPicture =
                gfx::Rect{box.right - padX - pw, box.top + padY, box.right - padX, box.top + padY + ph};
            // The placeholder appears both when no photo is named and when the named one could not
            // be drawn.
            if (m_strPhoto.empty() || !DrawPicture(*surface, m_strPhoto, 0, m_rcPicture))
                DrawPicture(*surface, std::wstring(), kPlaceholderPicture, m_rcPicture);
        }
    }
    return std::max(H, 0);
}

// The page number matters only to LayoutText. The shadow and the frame are drawn on every call, so
// for a page outside the box's range they appear without texts and picture.
void CPersonObjectDiagram::DrawBox(CReportDevice& dc, int dx, int dy, int page, double s) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || !m_pPerson || m_rcBox.IsEmpty() || !IsVisible())
        return;
    const gfx::Rect r = m_rcBox.Offset(-dx, -dy);
    const CDiagramOptions defaults;
    const CDiagramOptions& o = m_pDiagramOptions ? *m_pDiagramOptions : defaults;
    surface->Save();
    if (!o.m_bNoShadow) {
        const int n = std::max(1, static_cast<int>(o.m_nShadowWidth * s));
        surface->SetPen(gfx::Pen::Solid(Ref(o.m_crShadow), 1));
        surface->SetBrush(gfx::Brush::Solid(Ref(o.m_crShadow)));
        gfx::Rect shadow = r.Offset(static_cast<int>(TenthMmToPixels(dc.DpiX(), kShadowOffsetTenthMm) * s),
                                    static_cast<int>(TenthMmToPixels(dc.DpiY(), kShadowOffsetTenthMm) * s));
        // Each pass adds one pixel at the right and bottom while the top left corner stays, which
        // makes the shadow n outlines wide. It comes before the frame so that the card covers it.
        for (int i = 0; i < n; ++i) {
            surface->DrawRoundedRectangle(shadow, 2);
            ++shadow.right;
            ++shadow.bottom;
        }
    }
    // The product is cut to a whole number, so a width of 1 at scale 0.5 gives 0 and is raised to
    // one pixel. Without that the loop below would neither frame nor fill the card.
    int width = static_cast<int>(o.m_nLineWidth * s);
    if (width <= 0)
        width = 1;
    int fill = o.m_crCardBackground;
    // A non-zero m_bNoBackground selects the gender colours here and does not remove the fill. An
    // unknown person is tested first, and any gender other than 1 gets the woman's colour.
    if (o.m_bNoBackground != 0 && m_bGenderColors != 0)
        fill = m_bUnknown ? o.m_crOther : (m_nGender == 1 ? o.m_crMan : o.m_crWoman);
    // The frame is drawn inside the box: one pass per pixel of its width, the first one filling.
    surface->SetPen(gfx::Pen::Solid(Ref(o.m_crLine), 1));
    surface->SetBrush(gfx::Brush::Solid(Ref(fill)));
    gfx::Rect frame = r;
    // The test for an empty frame ends the loop early when the line is wider than half of a small
    // box.
    for (int i = 0; i < width && !frame.IsEmpty(); ++i) {
        surface->DrawRoundedRectangle(frame, 2);
        if (i == 0)
            surface->SetBrush(gfx::Brush::None());
        frame = frame.Deflated(1, 1);
    }
    LayoutText(dc, r, true, page, s);
    surface->Restore();
}

// Works in three branches: couples, children of a couple, and fans for whatever remains. Each
// computes a start point, then the line to each visible member. bw, bh, gx and gy must already be
// scaled; m_dScale is applied only to the pen width and the arrow heads.
void CPersonConnectionsDiagram::DrawConnector(CReportDevice& dc, CFamily* family, int treeDensity, int dx,
                                              int dy, int bw, int bh, int gx, int gy) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_arrTargets.empty())
        return;
    CPersonObjectDiagram* m0 = Member(0);
    if (!m0 || !m0->m_pPerson)
        return;
    CPersonObjectDiagram* source = SourceBox();
    // Children of a couple have their start taken from the couple's connector, so only the other
    // kinds need a source box with a person.
    if (!IsParentChild() && (!source || !source->m_pPerson))
        return;
    auto rectOf = [&](const CPersonObjectDiagram* b) { return b->ConnectorRect().Offset(-dx, -dy); };
    // An empty rectangle counts as hidden, which keeps lines away from boxes that have not been
    // measured.
    auto visible = [](const CPersonObjectDiagram* b) { return b && b->IsVisible() && !b->m_rcBox.IsEmpty(); };
    const CDiagramOptions defaults;
    const CDiagramOptions& o = m_pDiagramOptions ? *m_pDiagramOptions : defaults;
    const int w = std::max(1, static_cast<int>(o.m_nConnectionWidth * m_dScale));
    const gfx::Colour colour = Ref(o.m_crConnection);
    // This pen dots the whole connector, while dotPen marks single children. Both need the m_bDot
    // option.
    const gfx::Pen mainPen{colour, w,
                           m_bNotLegitimate == 1 && o.m_bDot ? gfx::PenStyle::Dot : gfx::PenStyle::Solid};
    const gfx::Pen dotPen{colour, w, gfx::PenStyle::Dot};
    // Every return below this point needs its own Restore, or the pen and brush would leak into
    // later drawing.
    surface->Save();
    surface->SetPen(mainPen);
    // This brush fills the small circle of a fan, hiding the end of the line beneath it.
    surface->SetBrush(gfx::Brush::Solid(Ref(o.m_crTreeBackground)));
    auto line = [&](int x1, int y1, int x2, int y2) {
        surface->DrawLine(gfx::Point{x1, y1}, gfx::Point{x2, y2});
    };
    auto arrow = [&](int x1, int y1, int x2, int y2) {
        if (m_bArrows)
            DrawArrowHead(*surface, gfx::Point{x1, y1}, gfx::Point{x2, y2}, dc.DpiX(), m_dScale, colour);
    };
    // A gap is divided into lanes + 1 equal steps, so connectors with different lane numbers run
    // side by side. A gap of 40 with 3 lanes gives steps of 10.
    const int lanes = m_nLanes;
    const int lane = m_nLane;

    if (IsCouple()) {
        const gfx::Rect S = rectOf(source);
        const gfx::Rect M = rectOf(m0);
        int x0, y0, xe, ye;
        if (m_nType == CHART_COUPLE_ROWS) {
            // The line joins the two edges that face each other. With the source at 100 to 180 and
            // the partner at 200 to 280, 280 < 100 is false, so it runs from 180 to 200.
            x0 = M.right < S.left ? S.left : S.right;
            y0 = S.top + (S.bottom - S.top) / 2;
            xe = M.right < S.left ? M.right : M.left;
            ye = M.top + (M.bottom - M.top) / 2;
        } else {
            x0 = S.left + (S.right - S.left) / 2;
            y0 = M.top < S.bottom ? S.top : S.bottom;
            xe = M.left + (M.right - M.left) / 2;
            ye = M.top < S.bottom ? M.bottom : M.top;
        }
        if (visible(m0) && visible(source)) {
            line(x0, y0, xe, ye);
            // The rings measure 15 by 10 pixels and are drawn only when the line is longer than
            // they are in its direction, so they do not cover it whole. For x0 = 100 and xe = 140
            // they span 113 to 128.
            const bool longLine =
                m_nType == CHART_COUPLE_ROWS ? std::abs(xe - x0) > 15 : std::abs(ye - y0) > 10;
            if (longLine) {
                const int left = x0 + (xe - x0) / 2 - 7;
                const int top = y0 + (ye - y0) / 2 - 5;
                DrawPicture(*surface, std::wstring(), kRingsPicture,
                            gfx::Rect{left, top, left + 15, top + 10});
            }
        }
        surface->Restore();
        return;
    }

    if (IsParentChild()) {
        // The source is a couple's connector, whose source box and first member are the two
        // parents.
        const CPersonConnectionsDiagram* couple = SourceCouple();
        if (!couple || !couple->SourceBox() || couple->m_arrTargets.empty()) {
            surface->Restore();
            return;
        }
        CPersonObjectDiagram* b1 = couple->SourceBox();
        CPersonObjectDiagram* b2 = couple->Member(0);
        // A couple whose first box is hidden starts from its visible partner, as one whose second
        // box is hidden starts from the first.
        if (!visible(b1) && visible(b2))
            std::swap(b1, b2);
        if (!visible(b1)) {
            surface->Restore();
            return;
        }
        const gfx::Rect B1 = rectOf(b1);
        const bool both = visible(b2);
        const gfx::Rect B2 = both ? rectOf(b2) : gfx::Rect{};
        const gfx::Rect& first =
            both && (m_nType == CHART_PARENTS_ROWS ? B2.left < B1.left : B2.top < B1.top) ? B2 : B1;
        // Compares addresses and not values, so two parents with equal rectangles still give two
        // different references. When only one parent is visible, second is empty and is not read
        // below.
        const gfx::Rect& second = &first == &B1 ? B2 : B1;
        int x0, y0;
        // With two visible parents the line starts in the middle of the gap between them, on the
        // couple's line. With first.right = 100 and second.left = 140, x0 is 120. A single parent
        // starts at the middle of its bottom edge.
        if (m_nType == CHART_PARENTS_ROWS || m_nType == CHART_PARENTS_ROWS_DOWN) {
            if (both) {
                x0 = first.right + (second.left - first.right) / 2;
                y0 = first.top + bh / 2;
            } else {
                x0 = B1.right - bw / 2;
                y0 = B1.top + bh;
            }
        } else if (both) {
            x0 = first.left + bw / 2;
            y0 = first.bottom + (second.top - first.bottom) / 2;
        } else {
            // A single parent starts at the side facing the children: right for the normal
            // columns, left for the mirrored ones.
            x0 = m_nType == CHART_PARENTS_COLUMNS ? B1.left + bw : B1.left;
            y0 = B1.bottom - bh / 2;
        }
        const gfx::Rect& P = first;
        for (std::size_t i = 0; i < m_arrTargets.size(); ++i) {
            CPersonObjectDiagram* m = Member(i);
            if (!visible(m))
                continue;
            const gfx::Rect R = rectOf(m);
            // The family is asked about b1 only, which after the swap is a visible parent. Without
            // a family or either person the link stays solid.
            const bool dotted = o.m_bDot && family && b1->m_pPerson && m->m_pPerson &&
                                !family->IsLegitimateChildOf(b1->m_pPerson, m->m_pPerson);
            if (dotted)
                surface->SetPen(dotPen);
            const bool side1 = m_nLineSide == 1;
            if (m_nType == CHART_PARENTS_ROWS || m_nType == CHART_PARENTS_ROWS_DOWN) {
                int xm = R.left + R.Width() / 2;
                // A difference of one pixel from rounding would show as a small step in the line,
                // so the child's end is moved onto the start.
                if (std::abs(xm - x0) < 2)
                    xm = x0;
                int yb = P.bottom + gy / 2;
                // With lanes the end moves 5 pixels towards the start, so connectors reaching one
                // child from the left and the right do not share their last piece.
                if (treeDensity == 0) {
                    const int step = gy / (lanes + 1);
                    if (x0 < xm) {
                        xm -= 5;
                        // The father's side counts lanes in the reverse order. With gy = 40, 3
                        // lanes and lane 1, the bar lies 20 below the parents for side 1 and 10
                        // above the child otherwise.
                        yb = side1 ? P.bottom + (lanes - lane) * step : R.top - lane * step;
                    } else if (xm < x0) {
                        xm += 5;
                        yb = side1 ? R.top - (lanes - lane) * step : P.bottom + lane * step;
                    }
                }
                // Three pieces: out of the parents to the bar, along the bar, and from the bar to
                // the child's top edge. Both ends of the bar must use the same yb, or the pieces
                // come apart.
                line(x0, y0, x0, yb);
                line(x0, yb, xm, yb);
                line(xm, R.top, xm, yb);
                arrow(xm, yb, xm, R.top);
            } else if (m_nType == CHART_PARENTS_COLUMNS) {
                // The same scheme with the axes exchanged: the bar is vertical at xb, and the step
                // divides the horizontal gap gx.
                int ym = R.top + R.Height() / 2;
                if (std::abs(ym - y0) < 2)
                    ym = y0;
                int xb = P.right + gx / 2;
                if (treeDensity == 0) {
                    const int step = gx / (lanes + 1);
                    if (y0 < ym) {
                        ym -= 5;
                        xb = side1 ? R.left - (lanes - lane) * step : P.right + lane * step;
                    } else if (ym < y0) {
                        ym += 5;
                        xb = side1 ? P.right + (lanes - lane) * step : R.left - lane * step;
                    }
                }
                // Direction 0 ends at the child's right edge, any other value at its left.
                const int xe = m_nDirection == 0 ? R.right : R.left;
                line(x0, y0, xb, y0);
                line(xb, y0, xb, ym);
                line(xe, ym, xb, ym);
                arrow(xb, ym, xe, ym);
            } else {
                int ym = R.top + R.Height() / 2;
                if (std::abs(ym - y0) < 2)
                    ym = y0;
                // Without lanes the bar stands at the start point itself, so the first piece has
                // no length. With lanes and a child level with the start, it moves half a gap left
                // of the parents.
                int xb = x0;
                if (treeDensity == 0) {
                    const int step = gx / (lanes + 1);
                    if (y0 < ym) {
                        ym -= 5;
                        xb = side1 ? R.right + (lanes - lane) * step : P.left - lane * step;
                    } else if (ym < y0) {
                        ym += 5;
                        xb = side1 ? R.right + lane * step : P.left - (lanes - lane) * step;
                    } else {
                        xb = P.left - gx / 2;
                    }
                }
                line(x0, y0, xb, y0);
                line(xb, y0, xb, ym);
                line(R.right, ym, xb, ym);
                arrow(xb, ym, R.right, ym);
            }
            if (dotted)
                surface->SetPen(mainPen);
        }
        surface->Restore();
        return;
    }

    // Fans.
    if (!visible(source)) {
        surface->Restore();
        return;
    }
    const gfx::Rect S = rectOf(source);
    const gfx::Rect M0 = rectOf(m0);
    const bool rows = m_nType == CHART_FAN_ROWS || m_nType == CHART_FAN_ROWS_BOTH;
    int x0, y0;
    if (rows) {
        x0 = S.left + bw / 2;
        const int step = gy / (lanes + 1);
        // The bar's distance is measured from the first member and shared by all children. With
        // M0.top = 200, gy = 40, 3 lanes and lane 1, it lies at 190; for direction 0 it lies below
        // the children instead.
        y0 = m_nDirection == 0 ? M0.bottom + lane * step : M0.top - lane * step;
        line(x0, m_nDirection == 1 ? S.bottom : S.top, x0, y0);
    } else {
        y0 = S.top + bh / 2;
        const int step = gx / (lanes + 1);
        x0 = m_nDirection == 0 ? M0.right + lane * step : M0.left - lane * step;
        line(m_nDirection == 1 ? S.right : S.left, y0, x0, y0);
    }
    // The circle marks a fork. It counts all targets, hidden ones included, and is drawn after the
    // stem so that its fill covers the stem's end.
    if (m_arrTargets.size() > 1)
        surface->DrawEllipse(gfx::Rect{x0 - 3, y0 - 3, x0 + 3, y0 + 3});
    for (std::size_t i = 0; i < m_arrTargets.size(); ++i) {
        CPersonObjectDiagram* m = Member(i);
        if (!visible(m))
            continue;
        const gfx::Rect R = rectOf(m);
        const bool dotted = o.m_bDot && family && source->m_pPerson && m->m_pPerson &&
                            !family->IsLegitimateChildOf(source->m_pPerson, m->m_pPerson);
        if (dotted)
            surface->SetPen(dotPen);
        if (rows) {
            int xm = R.left + R.Width() / 2;
            if (std::abs(xm - x0) < 2)
                xm = x0;
            else if (treeDensity == 0 && R == S)
                xm += x0 < xm ? -5 : 5;
            const int ye = m_nDirection == 0 ? R.bottom : R.top;
            // Each child draws its own stretch of the bar from the start point, so stretches
            // overlap and a dotted child also dots its part.
            line(x0, y0, xm, y0);
            line(xm, ye, xm, y0);
            arrow(xm, y0, xm, ye);
        } else {
            int ym = R.top + R.Height() / 2;
            if (std::abs(ym - y0) < 2)
                ym = y0;
            else if (treeDensity == 0 && R == S)
                ym += y0 < ym ? -5 : 5;
            const int xe = m_nDirection == 0 ? R.right : R.left;
            line(x0, y0, x0, ym);
            line(xe, ym, x0, ym);
            arrow(x0, ym, xe, ym);
        }
        // The main pen has to return before the next child, which may be a solid link.
        if (dotted)
            surface->SetPen(mainPen);
    }
    surface->Restore();
}
