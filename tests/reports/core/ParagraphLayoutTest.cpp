// The markup and the measuring of the text reports' paragraphs: wrapping at the right edge,
// hanging indents, columns, empty and tag-only records, words wider than a line, escaped texts
// and styles the view has no font for.

#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "reports/core/CReportParagraph.h"
#include "reports/core/ReportMarkup.h"

namespace {

// Measures like the fixed measurer and counts the characters it was asked to measure.
class CCountingMeasurer : public gfx::ITextMeasurer {
public:
    gfx::Size GetTextExtent(const gfx::FontSpec& font, int dpi, std::wstring_view text) const override {
        m_characters += text.size();
        return m_fixed.GetTextExtent(font, dpi, text);
    }
    gfx::FontMetrics GetFontMetrics(const gfx::FontSpec& font, int dpi) const override {
        return m_fixed.GetFontMetrics(font, dpi);
    }
    mutable std::size_t m_characters = 0;

private:
    gfx::CFixedTextMeasurer m_fixed;
};

// Ten styles with an em of 20 pixels: a narrow character is 10 pixels wide (11 in bold), a line
// 24 pixels high; at 254 dpi an indentation level (3 mm) is 30 pixels.
class ParagraphLayout : public ::testing::Test {
protected:
    ParagraphLayout() {
        for (int style = 0; style < 10; ++style) {
            gfx::FontSpec font;
            font.pixelHeight = 20;
            font.bold = style == 6;
            m_fonts.push_back(font);
        }
        m_context.fonts = &m_fonts;
        m_context.measurer = &m_measurer;
        m_context.dpiX = m_context.dpiY = 254;
        m_context.styleColour = [](int style) { return style == 7 ? 0x0000FF : 0; };
    }

    // The paragraph of the records measured in a box of width 100 (or width).
    CReportParagraph Measure(std::vector<std::wstring> records, int width = 100) {
        CReportParagraph paragraph;
        for (std::wstring& text : records) {
            CReportLine line;
            line.text = std::move(text);
            paragraph.lines.push_back(std::move(line));
        }
        m_tallest = MeasureParagraph(m_context, gfx::Rect{0, 0, width, 10000}, paragraph);
        return paragraph;
    }

    // The pieces of a record as "x,dy:text" joined by blanks.
    static std::string Pieces(const CReportLine& line) {
        std::string out;
        for (const CReportRun& run : line.runs)
            out += (out.empty() ? "" : " ") + std::to_string(run.x) + "," + std::to_string(run.dy) + ":" +
                   ToUtf8(run.text);
        return out;
    }

    std::vector<gfx::FontSpec> m_fonts;
    CCountingMeasurer m_measurer;
    CParagraphContext m_context;
    int m_tallest = 0;
};

TEST_F(ParagraphLayout, WrapsAtTheLastBlankThatEndsStrictlyLeftOfTheEdge) {
    struct Case {
        const wchar_t* text;
        const char* pieces;
    };
    const Case cases[] = {
        // Exactly as wide as the box: not wrapped.
        {L"aaaaaaaaaa", "0,0:aaaaaaaaaa"},
        // The first part would end on the edge, so the cut goes one word further back.
        {L"aaaa bbbbb ccc", "0,0:aaaa 30,24:bbbbb 30,48:ccc"},
        {L"aaaa bbbb cccc", "0,0:aaaa bbbb 30,24:cccc"},
        // Continuation lines hang one level (30 pixels) in.
        {L"aa bb cc dd ee ff gg hh", "0,0:aa bb cc 30,24:dd ee 30,48:ff gg 30,72:hh"},
    };
    for (const Case& c : cases) {
        const CReportParagraph paragraph = Measure({c.text});
        EXPECT_EQ(Pieces(paragraph.lines[0]), c.pieces) << ToUtf8(c.text);
    }
}

TEST_F(ParagraphLayout, LevelsColumnsAndTheNoHangTag) {
    // A level-2 line hangs its continuation at 2 x 3 mm + 3 mm; after <i> at 2 x 3 mm.
    EXPECT_EQ(Pieces(Measure({L"<l2>aaa bbb ccc"}, 150).lines[0]), "60,0:aaa bbb 90,24:ccc");
    EXPECT_EQ(Pieces(Measure({L"<l2><i>aaa bbb ccc"}, 150).lines[0]), "60,0:aaa bbb 60,24:ccc");
    // A column of 10 blanks, then the tab as four blanks.
    EXPECT_EQ(Pieces(Measure({L"Vater:<a10>\tOtto"}, 400).lines[0]), "0,0:Vater: 100,0:    Otto");
    // A label wider than its column (wide characters here) is never written over.
    EXPECT_EQ(Pieces(Measure({L"\u7236\u89AA:<a3>\tOtto"}, 400).lines[0]), "0,0:\u7236\u89AA: 50,0:    Otto");
    // A line feed breaks the line; the next record starts one step in unless <i> came before.
    const CReportParagraph paragraph = Measure({L"aa\nbb", L"cc", L"<i>dd", L"ee"}, 400);
    EXPECT_EQ(Pieces(paragraph.lines[0]), "0,0:aa 30,24:bb");
    EXPECT_EQ(Pieces(paragraph.lines[1]), "30,0:cc");
    EXPECT_EQ(Pieces(paragraph.lines[2]), "30,0:dd");
    EXPECT_EQ(Pieces(paragraph.lines[3]), "0,0:ee");
}

TEST_F(ParagraphLayout, HeightsOfEmptyTagOnlyAndWrappedRecords) {
    const CReportParagraph paragraph = Measure({L"", L"<l0><f5>", L"aaaa bbbb cccc", L"x\n"});
    EXPECT_EQ(paragraph.lines[0].rect.Height(), 24) << "an empty record is one line of \"hy\"";
    EXPECT_EQ(paragraph.lines[1].rect.Height(), 0) << "tags only";
    EXPECT_EQ(paragraph.lines[2].rect.Height(), 72) << "starts one step in after the record before";
    EXPECT_EQ(paragraph.lines[3].rect.Height(), 24) << "a closing line feed adds no line";
    EXPECT_EQ(paragraph.textRect.Height(), 120);
    EXPECT_EQ(m_tallest, 24);
    // A paragraph without any height is still one empty line high.
    EXPECT_EQ(Measure({L"<f5>"}).textRect.Height(), 24);
}

TEST_F(ParagraphLayout, AWordWiderThanTheLineIsBrokenNeverDropped) {
    const std::wstring word = L"abcdefghijklmnopqrstuvwxyz";
    const CReportParagraph paragraph = Measure({L"<l1>" + word + L" end"});
    std::wstring drawn;
    for (const CReportRun& run : paragraph.lines[0].runs) {
        EXPECT_LT(run.x + 10 * static_cast<int>(run.text.size()), 100 + 1) << ToUtf8(run.text);
        drawn += run.text;
    }
    EXPECT_EQ(drawn, word + L"end");
    // Even a box too narrow for a single character advances by one character a line.
    const CReportParagraph narrow = Measure({L"abc"}, 5);
    EXPECT_EQ(narrow.lines[0].runs.size(), 3u);
}

TEST_F(ParagraphLayout, WrappingMeasuresEachWordAboutOnce) {
    std::wstring text;
    for (int i = 0; i < 4000; ++i)
        text += L"word" + std::to_wstring(i % 10) + L" ";
    m_measurer.m_characters = 0;
    const CReportParagraph paragraph = Measure({text}, 600);
    EXPECT_GT(paragraph.lines[0].rect.Height(), 24 * 100);
    // The words, then each line's part once more: a small multiple of the text, never the
    // text again for every cut.
    EXPECT_LT(m_measurer.m_characters, 4 * text.size());
}

TEST_F(ParagraphLayout, StylesFontsAndColoursOfTheTags) {
    const CReportParagraph paragraph = Measure({L"a<f6>b<f12>c<f7>d<c255>e"}, 400);
    const auto& runs = paragraph.lines[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].font, 5);
    EXPECT_EQ(runs[1].font, 6);
    EXPECT_EQ(runs[2].font, 6) << "a style without a font keeps the font in effect";
    EXPECT_EQ(runs[3].font, 7);
    EXPECT_EQ(runs[3].colour, 0x0000FF) << "the style's text colour";
    EXPECT_EQ(runs[4].colour, 255);
}

TEST(ReportMarkup, UserTextsCannotActAsMarkup) {
    const wchar_t* texts[] = {
        L"Grab {Nord} <f12> a\\b \u03A9 \u0411 \u20AC",
        L"<l99>deep",
        L"<c255>red",
        L"a < b",
        L"<",
        L"<<x>>",
        L"x<f",
    };
    for (const wchar_t* text : texts) {
        const std::wstring escaped = markup::Escape(text);
        EXPECT_EQ(markup::PlainText(escaped), text) << ToUtf8(text);
        for (std::size_t p = escaped.find(L'<'); p != std::wstring::npos; p = escaped.find(L'<', p + 1)) {
            const auto tag = markup::ReadTag(escaped, p);
            ASSERT_TRUE(tag.has_value()) << ToUtf8(escaped);
            EXPECT_EQ(tag->letter, L'x') << ToUtf8(escaped);
        }
    }
    // A "<" without its ">" in the line is text; the scan never runs past the line feed.
    EXPECT_FALSE(markup::ReadTag(L"<f5\n>", 0).has_value());
    EXPECT_FALSE(markup::ReadTag(L"<5>", 0).has_value());
    EXPECT_EQ(markup::ReadTag(L"<f>", 0)->argument, 0);
    EXPECT_EQ(markup::ReadTag(L"<a12x>", 0)->argument, 12);
    EXPECT_EQ(markup::CollapseBlanks(L"a    b  c "), L"a b c ");
}

} // namespace
