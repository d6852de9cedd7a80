/*
 * Checks table rows and text objects in layout, drawing and RTF export, with a measurer of fixed
 * character widths so that the expected pixels can be worked out by hand. Row builds the rows and
 * At300 describes the device. Measure places the cells of a row, and Offset then moves them.
 */
#include <gtest/gtest.h>

#include "platform/graphics/CRecordingSurface.h"
#include "reports/core/ReportObjects.h"

namespace {

DeviceCaps At300() {
    DeviceCaps caps;
    caps.horzRes = 2000;
    caps.vertRes = 3000;
    return caps;
}

// The cells are given the caller's font by pointer, so the font must outlive the row; the cells
// themselves pass into the row's ownership.
std::unique_ptr<CReportTableObjects> Row(int cells, const gfx::FontSpec* font) {
    auto row = std::make_unique<CReportTableObjects>();
    row->m_nColumns = cells;
    for (int i = 0; i < cells; ++i) {
        auto text = std::make_unique<CReportObject>();
        text->m_pFont = font;
        text->m_strText = L"cell " + std::to_wstring(i);
        row->AddCell(std::make_unique<CReportTypeObject>(std::move(text)));
    }
    return row;
}

} // namespace

TEST(ReportObjects, CellsFillTheRowExactly) {
    gfx::FontSpec font;
    struct Case {
        std::vector<unsigned> percents;
        std::vector<int> widths;
    };
    // Without percentages the width is split evenly and the last cell takes the remainder, 1000 -
    // 2 * 333 = 334. A last cell without a percentage gets what is left, 1000 - 500 - 300 = 200.
    const Case cases[] = {
        {{}, {333, 333, 334}},
        {{50, 30, 20}, {500, 300, 200}},
        {{50, 30}, {500, 300, 200}},
        {{33, 33, 34}, {330, 330, 340}},
    };
    for (const Case& c : cases) {
        auto row = Row(3, &font);
        row->m_arrColumnPercents = c.percents;
        EXPECT_EQ(row->CellWidths(1000), c.widths);
    }
}

TEST(ReportObjects, MeasureGivesTheTallestCellAndMarkersNothing) {
    gfx::CFixedTextMeasurer measurer;
    CReportDevice dc(At300(), measurer);
    gfx::FontSpec font;
    font.points = 12; // an em of 50 pixels, a cell of 60
    auto row = Row(2, &font);
    row->m_arrCells[1]->Text()->m_bSingleLine = 0;
    row->m_arrCells[1]->Text()->m_strText = L"a long text that wraps onto more lines";
    const int margins = 2 * 23;
    // The tallest cell sets the row's height, 180 + 46 = 226, but the first cell's rectangle keeps
    // the height of its one line, 60 + 46 = 106.
    EXPECT_EQ(row->Measure(dc, 1000, 0, 100), 3 * 60 + margins) << "three lines at 500 pixels";
    EXPECT_EQ(row->m_arrCells[0]->Text()->m_rect, (gfx::Rect{100, 0, 600, 60 + margins}));
    EXPECT_EQ(row->m_arrCells[1]->Text()->m_rect.left, 600);
    row->Offset(10, 20);
    EXPECT_EQ(row->m_arrCells[0]->Text()->m_rect, (gfx::Rect{110, 20, 610, 80 + margins}));

    auto marker = Row(2, &font);
    // A marker takes no room in the layout and leaves nothing in export or drawing, although this
    // one has two cells with text.
    marker->m_nRowKind = CReportTableObjects::ROW_MARKER_START;
    EXPECT_EQ(marker->Measure(dc, 1000, 0, 0), 0);
    EXPECT_EQ(marker->ToRtf(96), L"");
    gfx::CRecordingSurface surface(300, 300, measurer);
    CReportDevice drawing(At300(), measurer, &surface);
    marker->Draw(drawing, 0, 0);
    EXPECT_TRUE(surface.GetLines().empty());
}

TEST(ReportObjects, DrawsCentredTextInTheMiddleAndOnlyTheBordersSet) {
    gfx::CFixedTextMeasurer measurer;
    gfx::CRecordingSurface surface(300, 300, measurer);
    CReportDevice dc(At300(), measurer, &surface);
    gfx::FontSpec font;
    font.points = 12;
    CReportObject text;
    text.m_pFont = &font;
    text.m_strText = L"ab";
    text.m_nAlign = 6;
    text.m_bBorder = 1;
    text.m_nBorderTop = 1;
    text.m_nBorderBottom = 1;
    text.m_rect = gfx::Rect{0, 0, 200, 300};
    text.Draw(dc, 0, 0);
    // The two characters are 50 pixels wide together and centred on 100, which gives x = 100 - 25
    // = 75; half the line height off the middle gives y = 150 - 30 = 120.
    const std::string recorded = surface.GetRecording();
    // The text rectangle is 11..289 (1 mm off each end); the 60-pixel line sits in its middle.
    EXPECT_NE(recorded.find("text 75,120 \"ab\""), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("line 0,0 200,0"), std::string::npos);
    EXPECT_NE(recorded.find("line 200,300 0,300"), std::string::npos);
    EXPECT_EQ(recorded.find("line 200,0 200,300"), std::string::npos) << "no right side";
    EXPECT_EQ(recorded.find("line 0,300 0,0"), std::string::npos) << "no left side";
}

TEST(ReportObjects, RtfRowsWithCellDefinitionsAndBorders) {
    gfx::FontSpec font;
    auto row = Row(2, &font);
    row->m_rect = gfx::Rect{0, 0, 96, 10}; // one inch at 96 dpi: 1440 twips
    row->m_arrCells[0]->Text()->m_nBorderTop = 1;
    row->m_arrCells[0]->Text()->m_nBorderRight = 1;
    row->m_arrCells[1]->Text()->m_nAlign = 2;
    // Each cell is defined by its right edge, counted from the row's start: 48 pixels make 720
    // twips and 96 make 1440, at 15 twips a pixel. Border codes appear just for the two sides set
    // on the first cell.
    EXPECT_EQ(row->ToRtf(96), L"{\\trowd\\trgaph108\\trleft6 "
                              L"\\clvertalc \\clbrdrt\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 \\cellx720"
                              L"\\clvertalc \\cellx1440"
                              L"{{{\\ql{\\f6\\fs20\\cf2\\ql{cell 0}}\\cell\\pard"
                              L"\\qr{\\f6\\fs20\\cf2\\qr{cell 1}}\\cell\\pard\\row\\pard}}}}\\pard\\plain");
}
