#pragma once
// The body of a text report: paragraphs of line records in the report markup (ReportMarkup.h),
// with the measuring, wrapping and drawing of one paragraph. Measuring breaks every line record
// into drawn pieces once (each word measured once, so a long paragraph is not measured again cut
// after cut); drawing puts the pieces of the records of one page at their places.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Colour.h"
#include "platform/graphics/FontSpec.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/IDrawingSurface.h"

class CPerson;
class CPersonNames;

// One piece of text as it is drawn: its pen position relative to the line start of the
// paragraph box and to the baseline of the record's first line, its style font and colours.
struct CReportRun {
    int x = 0;
    int dy = 0;
    int font = 5;
    int colour = 0; // 0x00BBGGRR
    std::wstring text;
};

// One line record of a paragraph.
struct CReportLine {
    std::wstring text;
    // After measuring: (left, 0, right, height); after pagination: top = the baseline of its first
    // drawn line, bottom = top + height.
    gfx::Rect rect;
    int page = 0; // 1-based; 0 until paginated (or when it is skipped)
    std::vector<CReportRun> runs;
};

class CReportParagraph {
public:
    enum Kind : int { TEXT = 0, SEPARATOR = 1, SPACER = 2 };

    std::vector<CReportLine> lines;
    int kind = TEXT;
    int align = 0; // 0 left, 2 right, 6 centred
    int separatorX = 0;
    int separatorY = 0;
    int level = 0;
    std::wstring picturePath;
    int placeholder = 0; // picture resource drawn without a picture file; 0 none
    gfx::Rect textRect;
    gfx::Rect pictureRect;
    int firstPage = 0;
    int lastPage = 0;
    int value = 0; // generation of the person, or depth in the hierarchical list
    CPerson* person = nullptr;
    CPersonNames* name = nullptr;
    bool HasPicture() const { return placeholder != 0 || !picturePath.empty(); }
};

// What measuring and drawing need of the view: the style fonts, the text colour of a style, and
// the device's measurer and resolution (and, when drawing, its surface). Texts are drawn on the
// page's own background, so the styles' background colours play no part.
struct CParagraphContext {
    const std::vector<gfx::FontSpec>* fonts = nullptr;
    std::function<int(int style)> styleColour;
    const gfx::ITextMeasurer* measurer = nullptr;
    int dpiX = 300;
    int dpiY = 300;
    gfx::IDrawingSurface* surface = nullptr;
};

// The first style of every paragraph: TEXT.
inline constexpr int kParagraphStartFont = 5;

// Measures the paragraph in area: breaks each line record into pieces (wrapping at the right
// edge with a hanging indent), sets the records' heights and the paragraph's text rectangle.
// Returns the height of the tallest text run met.
int MeasureParagraph(const CParagraphContext& context, const gfx::Rect& area, CReportParagraph& paragraph);
// Draws the measured records of the paragraph that lie on page, at their paginated places.
void DrawParagraphText(const CParagraphContext& context, const CReportParagraph& paragraph, int page);
// The height of an empty line record (the text "hy" in the TEXT font).
int EmptyLineHeight(const CParagraphContext& context);
