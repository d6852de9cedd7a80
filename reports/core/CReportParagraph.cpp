#include "reports/core/CReportParagraph.h"

#include <algorithm>

#include "reports/core/PageUnits.h"
#include "reports/core/ReportMarkup.h"

namespace {

constexpr int kLevelStepTenthMm = 30; // one indentation level: 3 mm

// Breaks the line records of one paragraph into pieces. The tags stay in effect from one record
// to the next, as the markup says.
class CParagraphBreaker {
public:
    CParagraphBreaker(const CParagraphContext& context, const gfx::Rect& box)
        : m_context(context), m_x0(box.left), m_right(box.right), m_s(box.left), m_x(box.left),
          m_step(TenthMmToPixels(context.dpiX, kLevelStepTenthMm)) {
        m_colour = 0;
    }

    // Measures one record: its pieces and its height.
    int MeasureRecord(CReportLine& line) {
        line.runs.clear();
        const std::wstring text = markup::ReplaceAll(line.text, L"\t", L"    ");
        m_h = 0;
        m_dy = 0;
        m_noHang = false;
        bool endedWithBreak = false;
        for (std::size_t p = 0; p < text.size();) {
            if (text[p] == L'\n') {
                LineBreak();
                endedWithBreak = true;
                ++p;
                continue;
            }
            if (text[p] == L'<') {
                const std::optional<markup::Tag> tag = markup::ReadTag(text, p);
                if (tag && tag->letter != L'x') {
                    ApplyTag(*tag);
                    p = tag->end;
                    continue;
                }
            }
            // A run: up to the next line feed or tag; escaped "<" belong to it.
            std::wstring run;
            while (p < text.size() && text[p] != L'\n') {
                if (text[p] == L'<') {
                    const std::optional<markup::Tag> tag = markup::ReadTag(text, p);
                    if (tag && tag->letter != L'x')
                        break;
                    run += L'<';
                    p = tag ? tag->end : p + 1;
                    continue;
                }
                run += text[p++];
            }
            endedWithBreak = false;
            PlaceRun(run, line.runs);
        }
        if (!endedWithBreak)
            m_dy += m_h;
        m_widest = std::max(m_widest, m_x - m_s);
        m_tallest = std::max(m_tallest, m_h);
        m_x = m_noHang ? m_s : m_s + m_step;
        return m_dy;
    }

    int Widest() const { return std::max(m_widest, m_x - m_s); }
    int Tallest() const { return m_tallest; }

private:
    const gfx::FontSpec& Font() const { return (*m_context.fonts)[static_cast<std::size_t>(m_font)]; }
    int Width(std::wstring_view text) const {
        return m_context.measurer->GetTextExtent(Font(), m_context.dpiY, text).cx;
    }
    int CellHeight() const { return m_context.measurer->GetTextExtent(Font(), m_context.dpiY, L"").cy; }

    void ApplyTag(const markup::Tag& tag) {
        switch (tag.letter) {
        case L'f':
            // A style the view has no font for keeps the font in effect.
            if (tag.argument >= 0 && static_cast<std::size_t>(tag.argument) < m_context.fonts->size()) {
                m_font = tag.argument;
                if (m_context.styleColour)
                    m_colour = m_context.styleColour(m_font);
            }
            break;
        case L'l':
            m_s = m_x0 + tag.argument * m_step;
            m_x = m_s;
            break;
        case L'a':
            // A column of that many characters, measured by a digit (wider than a blank, about
            // the width of a letter), so that labels of that length end before it; a longer label
            // is never written over.
            m_x = std::max(m_x, m_s + tag.argument * Width(L"0"));
            break;
        case L'c':
            m_colour = tag.argument;
            break;
        case L'i':
            m_noHang = true;
            break;
        default:
            break;
        }
    }

    void LineBreak() {
        m_dy += m_h;
        m_widest = std::max(m_widest, m_x - m_s);
        m_tallest = std::max(m_tallest, m_h);
        m_x = m_noHang ? m_s : m_s + m_step;
        m_h = 0;
    }

    void Emit(std::wstring text, int width, std::vector<CReportRun>& runs) {
        if (!text.empty())
            runs.push_back(CReportRun{m_x - m_x0, m_dy, m_font, m_colour, std::move(text)});
        m_x += width;
        m_h = std::max(m_h, CellHeight());
    }

    // Places a run at the pen, wrapping it at its blanks where it does not fit: the longest part
    // up to a blank that ends left of the right edge stays on the line, the blank becomes a line
    // break. A part that fits nowhere moves to the next line; a word wider than a whole line is
    // broken between its characters. Each word is measured once; only the part chosen for a line
    // is measured again as a whole, so the wrapping grows with the run's length.
    void PlaceRun(const std::wstring& run, std::vector<CReportRun>& runs) {
        struct Token {
            std::size_t begin, end;
            bool blank;
        };
        std::vector<Token> tokens;
        for (std::size_t i = 0; i < run.size();) {
            if (run[i] == L' ') {
                tokens.push_back({i, i + 1, true});
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < run.size() && run[j] != L' ')
                ++j;
            tokens.push_back({i, j, false});
            i = j;
        }
        std::vector<int> sum(tokens.size() + 1, 0); // widths of the tokens before each token
        const int blank = Width(L" ");
        for (std::size_t t = 0; t < tokens.size(); ++t)
            sum[t + 1] = sum[t] + (tokens[t].blank ? blank
                                                   : Width(std::wstring_view(run).substr(
                                                         tokens[t].begin, tokens[t].end - tokens[t].begin)));
        const auto text = [&run, &tokens](std::size_t from, std::size_t to) {
            const std::size_t begin = from < tokens.size() ? tokens[from].begin : run.size();
            const std::size_t end = to > 0 ? tokens[to - 1].end : 0;
            return end > begin ? run.substr(begin, end - begin) : std::wstring();
        };

        std::size_t t0 = 0;
        while (t0 < tokens.size()) {
            // The sums of the measured words may differ from a measured line by about a pixel a
            // token: they only choose the candidates, the measured text decides. The slack is
            // bounded by the tokens of one line, so no line is measured beyond it.
            const auto lastFitting = [&sum, &tokens, t0](int room) {
                return static_cast<std::size_t>(
                    std::upper_bound(sum.begin() + static_cast<std::ptrdiff_t>(t0),
                                     sum.begin() + static_cast<std::ptrdiff_t>(tokens.size()) + 1, room - 1) -
                    sum.begin());
            };
            const int room = m_right - m_x + sum[t0];
            const int slack = static_cast<int>(lastFitting(room) - t0) + 2;
            // The whole rest fits when it does not pass the right edge.
            if (m_x + (sum[tokens.size()] - sum[t0]) <= m_right + slack) {
                std::wstring rest = text(t0, tokens.size());
                const int w = Width(rest);
                if (m_x + w <= m_right) {
                    Emit(std::move(rest), w, runs);
                    return;
                }
            }
            // The longest part up to a blank that ends strictly left of the edge: the candidates
            // start at the last token whose sum can still fit.
            const std::size_t last = std::min(lastFitting(room + slack), tokens.size());
            bool placed = false;
            for (std::size_t b = std::min(last, tokens.size()); b-- > t0;) {
                if (!tokens[b].blank)
                    continue;
                std::wstring part = text(t0, b);
                const int w = Width(part);
                if (m_x + w >= m_right)
                    continue;
                Emit(std::move(part), w, runs);
                LineBreak();
                t0 = b + 1;
                placed = true;
                break;
            }
            if (placed)
                continue;
            if (m_h > 0) {
                // Text stands on this line already: the run goes on at the next.
                LineBreak();
                continue;
            }
            // A word wider than the line: as many of its characters as fit, at least one.
            Token& word = tokens[t0];
            const std::wstring_view chars = std::wstring_view(run).substr(word.begin, word.end - word.begin);
            std::size_t low = 1, high = chars.size();
            while (low < high) {
                const std::size_t mid = (low + high + 1) / 2;
                if (m_x + Width(chars.substr(0, mid)) < m_right)
                    low = mid;
                else
                    high = mid - 1;
            }
            Emit(std::wstring(chars.substr(0, low)), Width(chars.substr(0, low)), runs);
            LineBreak();
            word.begin += low;
            if (word.begin >= word.end) {
                ++t0;
                continue;
            }
            const int rest = Width(std::wstring_view(run).substr(word.begin, word.end - word.begin));
            const int delta = (sum[t0 + 1] - sum[t0]) - rest;
            for (std::size_t t = t0 + 1; t < sum.size(); ++t)
                sum[t] -= delta;
        }
    }

    const CParagraphContext& m_context;
    int m_x0;
    int m_right;
    int m_s;
    int m_x;
    int m_step;
    int m_font = kParagraphStartFont;
    int m_colour = 0;
    int m_h = 0;
    int m_dy = 0;
    bool m_noHang = false;
    int m_widest = 0;
    int m_tallest = 0;
};

} // namespace

int EmptyLineHeight(const CParagraphContext& context) {
    if (!context.fonts || context.fonts->size() <= static_cast<std::size_t>(kParagraphStartFont))
        return 0;
    return context.measurer->GetTextExtent((*context.fonts)[kParagraphStartFont], context.dpiY, L"hy").cy;
}

int MeasureParagraph(const CParagraphContext& context, const gfx::Rect& area, CReportParagraph& paragraph) {
    if (!context.fonts || !context.measurer ||
        context.fonts->size() <= static_cast<std::size_t>(kParagraphStartFont))
        return 0;
    const int e = EmptyLineHeight(context);
    CParagraphBreaker breaker(context, area);
    int y = 0;
    for (CReportLine& line : paragraph.lines) {
        if (line.text.empty()) {
            line.runs.clear();
            line.rect = gfx::Rect{area.left, 0, area.right, e};
            y += e;
            continue;
        }
        const int height = breaker.MeasureRecord(line);
        line.rect = gfx::Rect{area.left, 0, area.right, height};
        y += height;
    }
    if (y == 0)
        y = e; // a paragraph is at least one empty line high
    const int widest = breaker.Widest();
    int left = area.left;
    if (paragraph.align == 2)
        left = area.right - widest;
    else if (paragraph.align == 6)
        left = area.left + (area.right - widest - area.left) / 2;
    paragraph.textRect = gfx::Rect{left, 0, area.right, y};
    if (paragraph.align == 0 || paragraph.align == 2)
        for (CReportLine& line : paragraph.lines) {
            line.rect.left = left;
            line.rect.right = area.right;
        }
    return std::max(breaker.Tallest(), 0);
}

void DrawParagraphText(const CParagraphContext& context, const CReportParagraph& paragraph, int page) {
    gfx::IDrawingSurface* surface = context.surface;
    if (!surface || !context.fonts)
        return;
    int font = -1;
    int colour = -1;
    surface->Save();
    for (const CReportLine& line : paragraph.lines) {
        if (line.page != page)
            continue;
        for (const CReportRun& run : line.runs) {
            if (run.font != font) {
                font = run.font;
                surface->SetFont((*context.fonts)[static_cast<std::size_t>(font)]);
            }
            if (run.colour != colour) {
                colour = run.colour;
                surface->SetTextColour(gfx::Colour::FromColorRef(static_cast<std::uint32_t>(colour)));
            }
            surface->DrawTextAtBaseline(run.text,
                                        gfx::Point{paragraph.textRect.left + run.x, line.rect.top + run.dy});
        }
    }
    surface->Restore();
}
