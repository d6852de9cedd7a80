/*
 * Fills, fits and draws the person boxes of the illustrated graphics. The two setters turn a
 * person's names, dates and portrait into box texts and a picture path; LayoutTexts then picks the
 * rules of its kind of box and hands over to DoLayout, which chooses font sizes and places
 * rectangles. Drawing relies on those stored rectangles and sizes, so a layout has to come before
 * it, and another after a change of text, picture or box size. Picture sizes are kept in a table
 * for the whole process, guarded by a mutex.
 */
#include "charts/core/IllustratedBoxes.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "session/settings/CDiagramOptions.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CMultimedia.h"
#include "model/dates/CDate.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Registry.h"
#include "platform/graphics/TextLayout.h"
#include "platform/image/ImageFiles.h"
#include "platform/image/PictureLoader.h"
#include "reports/core/CReportDevice.h"
#include "reports/core/IReportServices.h"
#include "views/core/tree/TreePictures.h"
#include "charts/core/ChartCommon.h"

#include <unistd.h>

namespace {

using chart_common::kPlaceholderPicture;
using chart_common::RoundToInt;

// Also stands in for a photo of unknown size in DoLayout, so that room for a square picture is
// kept.
constexpr int kPlaceholderSide = 480; // the silhouette is square

// The photo if it can be drawn, else the silhouette; false when neither was drawn.
bool DrawPhotoOrPlaceholder(gfx::IDrawingSurface& surface, const std::wstring& path, const gfx::Rect& rect) {
    // An empty rectangle leaves nothing to draw and counts as success, so the caller reports no
    // failure for it.
    if (rect.IsEmpty())
        return true;
    if (!path.empty()) {
        // A size of (0, 0) means the file could not be used or read. In that case, and when
        // drawing the photo itself fails, control falls through to the silhouette.
        const gfx::Size size = IllustratedPictureSize(path);
        if (size.cx > 0 && size.cy > 0 &&
            surface.DrawPictureFile(path, gfx::PlacePicture(size, rect, true, true)))
            return true;
    }
    // With report services registered, their answer becomes the result; this is the one path that
    // can return false. Without them the tree picture is drawn and the result is true.
    if (IReportServices* services = TRegistry<IReportServices>::Get())
        return services->DrawPicture(surface, std::wstring(), kPlaceholderPicture, rect);
    DrawTreePicture(surface, TREE_PICTURE_NO_PHOTO,
                    gfx::PlacePicture(gfx::Size{kPlaceholderSide, kPlaceholderSide}, rect, true, true));
    return true;
}

// The colour of the TEXT style with its top byte masked off, or black when the box has no options
// attached.
gfx::Colour TextColour(const CDiagramOptions* options) {
    if (!options)
        return gfx::Colour{0, 0, 0};
    const TextStyle& s = options->m_Styles[CDiagramOptions::TEXT];
    return gfx::Colour::FromColorRef(static_cast<std::uint32_t>(s.crText) & 0xFFFFFFu);
}

} // namespace

// A null name gives two empty parts. With prefix "Dr.", given name "Anna", surname prefix "von",
// surname "Berg" and suffix "Jr." the parts are "Dr. Anna" and "von Berg Jr.".
NameCaptionParts FormatNameCaptionParts(const CPersonNames* name) {
    NameCaptionParts parts;
    if (!name)
        return parts;
    const std::wstring given = name->GetGivenNames();
    // The prefix appears only together with given names; without them it is dropped and the given
    // part stays empty.
    if (!given.empty()) {
        const std::wstring prefix = name->GetPrefix();
        parts.given = prefix.empty() ? given : prefix + L" " + given;
    }
    const std::wstring surnamePrefix = name->GetSurnamePrefix();
    if (!surnamePrefix.empty())
        parts.surname = surnamePrefix + L" ";
    parts.surname += name->GetSurname();
    const std::wstring suffix = name->GetSuffix();
    if (!suffix.empty())
        parts.surname += L" " + suffix;
    return parts;
}

// Opens the file just to learn that it is a regular one and how large it is, and closes it before
// judging the size, so no return path leaves the descriptor open. An empty file is refused; one of
// exactly 64 MiB is still accepted.
bool IsUsablePictureFile(const std::wstring& path) {
    if (path.empty())
        return false;
    std::uint64_t size = 0;
    const int fd = OpenRegularFile(path, &size);
    if (fd < 0)
        return false;
    ::close(fd);
    return size > 0 && size <= kIllustratedPictureFileLimit;
}

// Failures are remembered too: a path that gave (0, 0) once keeps that answer until the program
// ends, even if the file appears or changes later.
gfx::Size IllustratedPictureSize(const std::wstring& path) {
    static std::mutex lock;
    static std::unordered_map<std::wstring, gfx::Size> sizes;
    {
        // The lock covers the lookup alone and is free while the picture is loaded, so a slow file
        // does not hold up other callers. Two threads may therefore load the same path at once;
        // each stores its result and the later one stays.
        const std::lock_guard<std::mutex> guard(lock);
        const auto it = sizes.find(path);
        if (it != sizes.end())
            return it->second;
    }
    gfx::Size size;
    CPixelBuffer pixels;
    if (IsUsablePictureFile(path) && LoadPictureFile(path, pixels))
        size = gfx::Size{pixels.GetWidth(), pixels.GetHeight()};
    const std::lock_guard<std::mutex> guard(lock);
    sizes[path] = size;
    return size;
}

// The second text holds at least the line break and the bracketed Sosa text, so it is present even
// for a person without a surname: surname "Berg" and sosa "6" give "Berg", a line break and "(6)".
void SetIllustratedBoxTexts(CPersonObjectDiagramIllustr& box, CFamily& family, CPerson& person,
                            const std::wstring& sosa, const CEventF* birth, const CEventF* death) {
    const NameCaptionParts parts = FormatNameCaptionParts(person.GetActualName());
    box.m_strSosa = sosa;
    box.m_strFirst = parts.given;
    box.m_strSecond = parts.surname + L"\n(" + sosa + L")";
    // An event without a first date yields an empty text, just as a missing event does, so its
    // line is left out. The time of the first date follows after a blank when there is one.
    auto dateText = [&](const CEventF* e) {
        if (!e)
            return std::wstring();
        const CDate* first = family.GetDateByID(e->date1_id);
        if (!first)
            return std::wstring();
        std::wstring t = FormatDatePairShort(first, family.GetDateByID(e->date2_id));
        if (!first->IsTimeEmpty())
            t += L" " + first->GetTimeText();
        return t;
    };
    const std::wstring born = dateText(birth), died = dateText(death);
    if (!born.empty() && !died.empty())
        box.m_strThird = L"* " + born + L"\n\u2020 " + died;
    else if (!born.empty())
        box.m_strThird = L"* " + born;
    else if (!died.empty())
        box.m_strThird = L"\u2020 " + died;
    else
        box.m_strThird.clear();
}

// The old path is cleared first, so a box that is filled again cannot keep the photo of an earlier
// person.
void SetIllustratedBoxPicture(CPersonObjectDiagramIllustr& box, CFamily& family, CPerson& person, int photos,
                              int placeholder) {
    box.m_strPhoto.clear();
    if (photos != 1) {
        box.m_bShowPicture = 0;
        return;
    }
    // Set before the portrait is looked up: the early returns below, and an unusable file, leave
    // the box with this choice. An empty path together with a set flag is what makes
    // DrawPhotoOrPlaceholder show the silhouette.
    box.m_bShowPicture = placeholder ? 1 : 0;
    CMedia* media = family.m_Multimedia.GetPersonActualMedia(person.m_nID, 1);
    if (!media)
        return;
    const std::wstring link = media->GetLink();
    if (link.empty())
        return;
    // Only a regular file of a sensible size is opened: a link may name a device, a pipe or a
    // file far too large for a portrait.
    if (IsUsablePictureFile(link)) {
        box.m_strPhoto = link;
        box.m_bShowPicture = 1;
    }
}

// --- The A4 box ---------------------------------------------------------------------------------

gfx::FontSpec CPersonObjectDiagramIllustr::TextFont(const std::wstring& face, int size, bool bold) const {
    gfx::FontSpec font;
    font.face = face;
    font.points = std::max(size, kIllustratedMinFontSize);
    font.bold = bold;
    font.pitchAndFamily = 0x22; // variable pitch, swiss
    return font;
}

// Works in coordinates that start at (0, 0) and moves everything to rect at the end. The steps
// build on each other: the picture's size sets the width left for texts, the width fit sets a size
// per text, the height fit may lower them all, and only then are the rectangles stacked and
// centred.
gfx::Size CPersonObjectDiagramIllustr::DoLayout(CReportDevice& dc, const gfx::Rect& rect,
                                                const std::wstring& face, bool fixed, const FitRules& rules) {
    const int W = rect.Width(), H = rect.Height();
    // A wide box puts the picture to the right of the texts, any other, a square one included,
    // puts it between the names and the dates.
    const bool wide = H < W;
    int textWidth = W;
    int pw = 0, ph = 0, gap = 0;
    if (m_bShowPicture) {
        gap = rules.gap;
        ph = wide ? H : H / 2;
        gfx::Size photo = m_strPhoto.empty() ? gfx::Size{} : IllustratedPictureSize(m_strPhoto);
        if (photo.cx <= 0 || photo.cy <= 0)
            photo = gfx::Size{kPlaceholderSide, kPlaceholderSide};
        // The picture starts at full height in a wide box and half height in a tall one, then
        // shrinks to its width limit. With the square silhouette, a 200 by 100 box first gives 100
        // by 100, over the limit of 40 percent, so 80 by 80 and 120 left for texts. A 100 by 300
        // box goes from 150 by 150 down to 100 by 100.
        const double aspect = static_cast<double>(photo.cx) / photo.cy;
        pw = RoundToInt(aspect * ph);
        if (!wide && pw > W) {
            pw = W;
            ph = RoundToInt(W / aspect);
        } else if (wide && pw > 0.4 * W) {
            pw = static_cast<int>(0.4 * W);
            ph = RoundToInt(pw / aspect);
        }
        if (wide)
            textWidth = W - pw;
    }
    int size = fixed ? m_nFontSize : rules.start;
    if (!fixed)
        m_nFontSize = size;
    const std::wstring* texts[3] = {&m_strFirst, &m_strSecond, &m_strThird};
    gfx::Rect* rects[3] = {&m_rcFirst, &m_rcSecond, &m_rcThird};
    int* sizes[3] = {&m_nFirstSize, &m_nSecondSize, &m_nThirdSize};
    const unsigned flags[3] = {gfx::DT_SINGLELINE, 0u, gfx::DT_WORDBREAK};
    const gfx::Rect origin{0, 0, W, H};
    // Overwrites the text's rectangle with its extent at this size. After a search the rectangle
    // belongs to the last size tried, not to the one chosen, so the chosen size must be measured
    // once more.
    auto measure = [&](int i, int at) {
        const bool bold = i == 1 || (i == 0 && rules.boldFirst);
        const gfx::TextLayout layout = gfx::LayOutText(dc.Measurer(), TextFont(face, at, bold), dc.DpiY(),
                                                       *texts[i], origin, flags[i] | gfx::DT_CALCRECT);
        *rects[i] = gfx::Rect{0, 0, layout.bounds.Width(), layout.height};
        return layout.bounds.Width();
    };
    // Side by side, the taller of picture and texts counts; stacked, their heights add up with a
    // gap above and below the picture.
    auto neededHeight = [&]() {
        const int textsHeight = m_rcFirst.Height() + m_rcSecond.Height() + m_rcThird.Height();
        return wide ? std::max(ph, textsHeight) : textsHeight + (pw > 0 ? ph + 2 * gap : 0);
    };
    for (int i = 0; i < 3; ++i)
        *rects[i] = gfx::Rect{};
    if (fixed) {
        for (int i = 0; i < 3; ++i)
            if (!texts[i]->empty())
                measure(i, *sizes[i]);
    } else {
        // The largest size from lo to hi for which fits holds, else lo. Wider and taller texts come
        // with larger sizes, so the sizes are searched by halves instead of one point at a time.
        auto largest = [](int lo, int hi, auto&& fits) {
            // The lower bound is returned even when it does not fit either, so the contents can
            // still be too large afterwards. From 4 to 19 with 13 as the largest that fits, the
            // sizes tried are 11, 15, 13 and 14.
            int best = lo;
            while (lo <= hi) {
                const int mid = lo + (hi - lo) / 2;
                if (fits(mid)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            return best;
        };
        // Width: each text at the largest size up to the size of the text before it that fits the
        // width, never below the floor.
        for (int i = 0; i < 3; ++i) {
            if (texts[i]->empty())
                continue;
            // The size carries over from text to text and only falls: if the first text needs 14
            // and the second 10, the third starts at 10. The search ends at size - 1 because size
            // itself has just failed.
            if (size > rules.widthFloor && measure(i, size) > textWidth)
                size =
                    largest(rules.widthFloor, size - 1, [&](int at) { return measure(i, at) <= textWidth; });
            *sizes[i] = size;
            // Holds the smallest size reached, while the texts before may keep larger ones of
            // their own.
            m_nFontSize = std::min(m_nFontSize, size);
            measure(i, size);
        }
        // Height: when all does not fit, every text at the largest smaller size at which it does,
        // never below the floor.
        if (neededHeight() > H && size > rules.heightFloor) {
            auto allAt = [&](int at) {
                for (int i = 0; i < 3; ++i)
                    if (!texts[i]->empty())
                        measure(i, at);
            };
            // By now size is the smallest of the three, so every present text ends at one common
            // size below it. Texts at 14, 10 and 10 that are too high together are tried at 9 and
            // less.
            size = largest(rules.heightFloor, size - 1, [&](int at) {
                allAt(at);
                return neededHeight() <= H;
            });
            allAt(size);
            for (int i = 0; i < 3; ++i)
                if (!texts[i]->empty())
                    *sizes[i] = size;
            m_nFontSize = std::min(m_nFontSize, size);
        }
    }
    // The last size is also the smallest, so texts fitted at 14, 12 and 9 all take 9.
    if (rules.sameSizes && !fixed)
        m_nFirstSize = m_nSecondSize = m_nThirdSize = m_nFontSize = size;
    const int textsHeight = m_rcFirst.Height() + m_rcSecond.Height() + m_rcThird.Height();
    m_rcPicture = m_bShowPicture ? gfx::Rect{0, 0, pw, ph} : gfx::Rect{};
    // Texts are drawn centred in their rectangles, so each one is widened to the whole text
    // column; otherwise it would be centred on its own width only.
    for (int i = 0; i < 3; ++i)
        if (!texts[i]->empty())
            rects[i]->right = textWidth;
    const bool f = !m_strFirst.empty(), s = !m_strSecond.empty(), t = !m_strThird.empty();
    const bool p = m_bShowPicture != 0;
    auto down = [](gfx::Rect& r, int by) { r = r.Offset(0, by); };
    if (wide) {
        // Rectangles start at the top, so each present text is moved below the last present one
        // before it; absent texts take no room.
        if (f && s)
            down(m_rcSecond, m_rcFirst.bottom);
        if (t)
            down(m_rcThird, s ? m_rcSecond.bottom : (f ? m_rcFirst.bottom : 0));
        if (p)
            m_rcPicture = gfx::Rect{W - pw, 0, W, ph};
        // Texts higher than the box start at its top edge instead of being moved above it.
        const int dy = std::max(0, (H - textsHeight) / 2);
        const int dx = std::max(0, (W - (textWidth + pw)) / 2);
        for (int i = 0; i < 3; ++i)
            if (!texts[i]->empty())
                *rects[i] = rects[i]->Offset(dx, dy);
        if (p)
            m_rcPicture = m_rcPicture.Offset(dx, dy);
    } else {
        if (f && s)
            down(m_rcSecond, m_rcFirst.bottom);
        // From top to bottom come the names, the picture and the dates. With names 20 and 40 high,
        // a gap of 5 and a picture 100 high, the picture runs from 60 + 5 = 65 to 165 and the
        // third text starts at 170.
        if (p)
            down(m_rcPicture, s ? m_rcSecond.bottom + gap
                                : (f ? m_rcFirst.bottom + gap : (t ? m_rcThird.bottom + gap : 0)));
        if (t)
            down(m_rcThird,
                 p ? m_rcPicture.bottom + gap : (s ? m_rcSecond.bottom : (f ? m_rcFirst.bottom : 0)));
        const int total = textsHeight + (p ? ph + 2 * gap : 0);
        const int dy = (H - total) / 2;
        for (int i = 0; i < 3; ++i)
            if (!texts[i]->empty())
                *rects[i] = rects[i]->Offset((W - rects[i]->Width()) / 2, dy);
        if (p)
            m_rcPicture = m_rcPicture.Offset((W - m_rcPicture.Width()) / 2, dy);
    }
    for (int i = 0; i < 3; ++i)
        if (!texts[i]->empty())
            *rects[i] = rects[i]->Offset(rect.left, rect.top);
    if (p)
        m_rcPicture = m_rcPicture.Offset(rect.left, rect.top);
    // The contents: the present texts, widened by the picture.
    gfx::Rect c;
    // The first rectangle is taken as it is; joining it with the empty c would stretch the
    // contents to the point (0, 0).
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (texts[i]->empty())
            continue;
        c = any ? gfx::Rect{std::min(c.left, rects[i]->left), std::min(c.top, rects[i]->top),
                            std::max(c.right, rects[i]->right), std::max(c.bottom, rects[i]->bottom)}
                : *rects[i];
        any = true;
    }
    if (p && !m_rcPicture.IsEmpty()) {
        c = any ? gfx::Rect{std::min(c.left, m_rcPicture.left), std::min(c.top, m_rcPicture.top),
                            std::max(c.right, m_rcPicture.right), std::max(c.bottom, m_rcPicture.bottom)}
                : m_rcPicture;
        // The contents have already been joined with the fitted picture height. The rectangle
        // itself now takes the full height of the box, which replaces the shift by dy, and the
        // photo is placed inside it when drawn.
        if (wide) {
            m_rcPicture.top = rect.top;
            m_rcPicture.bottom = rect.bottom;
        }
    }
    m_rcContent = c;
    return gfx::Size{c.Width(), c.Height()};
}

// Stores rect as the box, which FitTexts and DrawContent use later. The gap is 2 mm at the
// device's resolution, times scale.
gfx::Size CPersonObjectDiagramIllustr::LayoutTexts(CReportDevice& dc, const gfx::Rect& rect,
                                                   const std::wstring& face, double scale, bool fixed) {
    m_rcBox = rect;
    FitRules rules;
    rules.gap = RoundToInt(TenthMmToPixels(dc.DpiY(), 20) * scale);
    rules.start = m_nStartSize;
    // The width fit of one text stops at the smallest size a font is made at; the height fit
    // stops below 5 points.
    rules.widthFloor = kIllustratedMinFontSize;
    rules.heightFloor = 4;
    return DoLayout(dc, rect, face, fixed, rules);
}

// Needs an earlier LayoutTexts, since it lays out in the box stored there. The sizes must be set
// before the call because a fixed layout reads them instead of searching.
void CPersonObjectDiagramIllustr::FitTexts(CReportDevice& dc, const std::wstring& face, int size,
                                           double scale) {
    m_nFirstSize = m_nSecondSize = m_nThirdSize = m_nFontSize = size;
    LayoutTexts(dc, m_rcBox, face, scale, true);
}

void CPersonObjectDiagramIllustr::DrawTexts(gfx::IDrawingSurface& surface, const std::wstring& face,
                                            gfx::Point offset, bool boldFirst, bool ellipsis) const {
    const std::wstring* texts[3] = {&m_strFirst, &m_strSecond, &m_strThird};
    const gfx::Rect* rects[3] = {&m_rcFirst, &m_rcSecond, &m_rcThird};
    const int sizes[3] = {m_nFirstSize, m_nSecondSize, m_nThirdSize};
    const unsigned cut = ellipsis ? gfx::DT_WORD_ELLIPSIS : 0u;
    // The first text stays on one line; the second must not be single-line, as its line break puts
    // the Sosa number on a line of its own.
    const unsigned flags[3] = {gfx::DT_CENTER | gfx::DT_SINGLELINE | cut, gfx::DT_CENTER | cut,
                               gfx::DT_CENTER | cut};
    for (int i = 0; i < 3; ++i) {
        if (texts[i]->empty())
            continue;
        // The rule for bold has to match the one in DoLayout, or the text would be drawn wider or
        // narrower than measured.
        surface.SetFont(TextFont(face, sizes[i], i == 1 || (i == 0 && boldFirst)));
        surface.DrawTextInRect(*texts[i], rects[i]->Offset(offset.x, offset.y), flags[i]);
    }
}

// A device without a surface, or a box without an area, counts as success. Colour, background and
// font are set between Save and Restore, so the caller's surface state comes back.
bool CPersonObjectDiagramIllustr::DrawContent(CReportDevice& dc, const std::wstring& face) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_rcBox.IsEmpty())
        return true;
    surface->Save();
    surface->SetTextBackground(std::nullopt);
    surface->SetTextColour(TextColour(m_pDiagramOptions));
    DrawTexts(*surface, face, gfx::Point{}, false, true);
    bool ok = true;
    if (m_bShowPicture)
        ok = DrawPhotoOrPlaceholder(*surface, m_strPhoto, m_rcPicture);
    surface->Restore();
    return ok;
}

// There is one slot: a second save replaces the first. The values are listed in the order of the
// members of Saved, so both must be changed together.
void CPersonObjectDiagramIllustr::SaveGeometry() {
    m_saved = Saved{m_rcBox,      m_rcContent,   m_rcFirst,    m_rcSecond,  m_rcThird,   m_rcPicture,
                    m_nFirstSize, m_nSecondSize, m_nThirdSize, m_nFontSize, m_nStartSize};
}

void CPersonObjectDiagramIllustr::RestoreGeometry() {
    m_rcBox = m_saved.box;
    m_rcContent = m_saved.content;
    m_rcFirst = m_saved.first;
    m_rcSecond = m_saved.second;
    m_rcThird = m_saved.third;
    m_rcPicture = m_saved.picture;
    m_nFirstSize = m_nSecondSize = m_nThirdSize = m_nFontSize = m_saved.font;
    m_nStartSize = m_saved.start;
}

int CPersonObjectDiagramIllustr::ResetGeometry() {
    m_rcBox = m_rcContent = m_rcFirst = m_rcSecond = m_rcThird = m_rcPicture = gfx::Rect{};
    m_nFirstSize = m_nSecondSize = m_nThirdSize = m_nFontSize = m_nStartSize = 20;
    return 20;
}

// --- The framed box of the large graphic --------------------------------------------------------

gfx::Size CPersonImageObjectDiagram::LayoutTexts(CReportDevice& dc, const gfx::Rect& rect,
                                                 const std::wstring& face, double scale, bool fixed) {
    FitRules rules;
    rules.gap = RoundToInt(TenthMmToPixels(m_nLayoutDpiY, 10) * scale);
    // A measuring pass starts at 40 to find the largest size that fits; otherwise the current size
    // is the upper limit, so repeated layouts can only keep or lower it.
    rules.start = m_bMeasuring ? 40 : std::max(m_nFontSize, kIllustratedMinFontSize);
    rules.boldFirst = m_bBoldFirst != 0;
    rules.widthFloor = kIllustratedMinFontSize;
    rules.heightFloor = kIllustratedMinFontSize;
    rules.sameSizes = true;
    if (!fixed)
        m_nFontSize = rules.start;
    // The rectangles stay relative to the box.
    const gfx::Rect keep = m_rcBox;
    const gfx::Size size = DoLayout(dc, rect, face, fixed, rules);
    m_rcBox = keep;
    if (!m_bShowPicture)
        m_rcPicture = gfx::Rect{};
    return size;
}

// Uses the inner rectangle from SetCellGeometry or ScaleBy, so one of these has to come first.
void CPersonImageObjectDiagram::FitTexts(CReportDevice& dc, const std::wstring& face, int size,
                                         double scale) {
    m_nFirstSize = m_nSecondSize = m_nThirdSize = m_nFontSize = size;
    LayoutTexts(dc, m_rcInner, face, scale, true);
}

bool CPersonImageObjectDiagram::DrawInCell(CReportDevice& dc, const std::wstring& face) {
    gfx::IDrawingSurface* surface = dc.Surface();
    if (!surface || m_rcBox.IsEmpty())
        return true;
    const int x = m_rcBox.left, y = m_rcBox.top;
    surface->Save();
    surface->SetTextBackground(std::nullopt);
    // At size 1 the texts are left out, and further down the picture takes the whole inner
    // rectangle instead of its share of the layout.
    if (m_nFontSize > 1) {
        if (!m_bKeepTextColor)
            surface->SetTextColour(TextColour(m_pDiagramOptions));
        // The text rectangles are relative to the box, so its corner is added here; moving the box
        // needs no new layout.
        DrawTexts(*surface, face, gfx::Point{x, y}, m_bBoldFirst != 0, m_bEllipsis != 0);
    }
    bool ok = true;
    if (m_bShowPicture)
        ok = DrawPhotoOrPlaceholder(*surface, m_strPhoto,
                                    (m_nFontSize <= 1 ? m_rcInner : m_rcPicture).Offset(x, y));
    surface->Restore();
    return ok;
}

// Left and right come from the x of the left and right points, top and bottom from the y of the
// top and bottom points. Must run after every change of the points.
void CPersonImageObjectDiagram::FrameFromAnchors() {
    m_rcFrame = gfx::Rect{m_ptAnchors[3].x, m_ptAnchors[0].y, m_ptAnchors[1].x, m_ptAnchors[2].y};
}

// The inner rectangle and the points are relative to the box, so they scale about zero. Products
// are cut toward zero: with zoom 0.5 and x0 = 10, a left edge of 31 becomes 10 + 10 = 20. Text
// rectangles and font sizes stay as they were, so a new layout has to follow.
void CPersonImageObjectDiagram::ScaleBy(double zoom, int x0, int y0, bool keepBox) {
    auto t = [zoom](int v) { return static_cast<int>(v * zoom); };
    if (!keepBox)
        m_rcBox = gfx::Rect{t(m_rcBox.left - x0) + x0, t(m_rcBox.top - y0) + y0, t(m_rcBox.right - x0) + x0,
                            t(m_rcBox.bottom - y0) + y0};
    m_rcInner = gfx::Rect{t(m_rcInner.left), t(m_rcInner.top), t(m_rcInner.right), t(m_rcInner.bottom)};
    for (gfx::Point& p : m_ptAnchors)
        p = gfx::Point{t(p.x), t(p.y)};
    FrameFromAnchors();
}

// Puts the box at (0, 0) with the tile's size and empties the text and picture rectangles, so it
// must be positioned and laid out afterwards.
void CPersonImageObjectDiagram::SetCellGeometry(const gfx::Rect& inner, int width, int height,
                                                const std::array<int, 8>& points) {
    if (m_bUnknown)
        return;
    m_rcInner = inner;
    m_rcBox = gfx::Rect{0, 0, width, height};
    m_rcFirst = m_rcSecond = m_rcThird = m_rcPicture = m_rcContent = gfx::Rect{};
    for (std::size_t i = 0; i < 4; ++i)
        m_ptAnchors[i] = gfx::Point{points[i * 2], points[i * 2 + 1]};
    FrameFromAnchors();
    m_nFirstPage = m_nLastPage = 1;
}

gfx::Rect CPersonImageObjectDiagram::ConnectorRect() const {
    // Without a frame tile the box itself.
    if (m_rcFrame.IsEmpty())
        return m_rcBox;
    return m_rcFrame.Offset(m_rcBox.left, m_rcBox.top);
}

// Uses a slot of its own, apart from that of the base class. The order of values follows the
// members of SavedCell.
void CPersonImageObjectDiagram::SaveGeometry() {
    m_savedCell = SavedCell{m_ptAnchors, m_rcFrame,   m_rcBox,     m_rcInner,   m_rcFirst,    m_rcSecond,
                            m_rcThird,   m_rcContent, m_rcPicture, m_nFontSize, m_nFirstPage, m_nLastPage};
}

void CPersonImageObjectDiagram::RestoreGeometry() {
    m_ptAnchors = m_savedCell.anchors;
    m_rcFrame = m_savedCell.frame;
    m_rcBox = m_savedCell.box;
    m_rcInner = m_savedCell.inner;
    m_rcFirst = m_savedCell.first;
    m_rcSecond = m_savedCell.second;
    m_rcThird = m_savedCell.third;
    m_rcContent = m_savedCell.content;
    m_rcPicture = m_savedCell.picture;
    // One saved size is enough, since both a fitting layout and FitTexts leave the three texts of
    // this box at the same size. Without an earlier save the size would be 0, at which DrawInCell
    // draws no texts.
    m_nFirstSize = m_nSecondSize = m_nThirdSize = m_nFontSize = m_savedCell.font;
    m_nFirstPage = m_savedCell.firstPage;
    m_nLastPage = m_savedCell.lastPage;
}
