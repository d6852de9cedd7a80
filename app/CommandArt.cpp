/*
 * Draws the command pictures from simple shapes at whatever size is asked for, so none is stored
 * as an image. GetCommandBitmap prepares a transparent square image and a graphics context on it,
 * and Paint picks the shapes for the requested picture. Paint works through CArt, whose helpers
 * take positions and sizes as fractions of the square and turn them into pixels. Shapes are laid
 * over one another, so the order of the calls within a picture decides what covers what.
 */
#include "app/CommandArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

namespace {

// The palette the pictures share; changing a colour here changes it in each picture that uses it.
// Lighter and darker shades are derived with ChangeLightness, where 100 keeps the colour, less
// darkens it and more lightens it.
const wxColour kInk(60, 66, 78);
const wxColour kPaper(252, 252, 250);
const wxColour kBlue(58, 112, 190);
const wxColour kLightBlue(150, 190, 235);
const wxColour kGreen(54, 150, 76);
const wxColour kRed(206, 62, 52);
const wxColour kGold(226, 172, 40);
const wxColour kBrown(160, 110, 60);
const wxColour kGrey(130, 138, 150);
const wxColour kMan(86, 132, 200);
const wxColour kWoman(212, 108, 150);
const wxColour kPurple(128, 88, 176);

// Draws in a square of side s with coordinates from 0 to 1.
class CArt {
public:
    // The context is kept by reference and must outlive this object. The side s is in pixels.
    CArt(wxGraphicsContext& gc, double s) : m_gc(gc), m_s(s) {}

    // The normal line width, already in pixels, so it must not go through X again. At side 36 it
    // is 2; at side 16 it would be 0.89, which wxPen's whole-number width would cut to 0, hence
    // the lower limit of 1.
    double Line() const { return std::max(1.0, m_s / 18); }

    // The point (x, y) is the top left corner, and r is the corner radius in the same fractions, 0
    // for square corners. A fully transparent colour leaves out the fill or the outline.
    void Rect(double x, double y, double w, double h, const wxColour& fill, const wxColour& line,
              double r = 0) {
        Brush(fill);
        Pen(line);
        if (r > 0)
            m_gc.DrawRoundedRectangle(X(x), X(y), X(w), X(h), X(r));
        else
            m_gc.DrawRectangle(X(x), X(y), X(w), X(h));
    }
    void Ellipse(double cx, double cy, double rx, double ry, const wxColour& fill, const wxColour& line) {
        Brush(fill);
        Pen(line);
        // The context wants the surrounding box, not the centre. Centre 0.5 and radius 0.4 at side
        // 32 give a left edge of 3.2 and a width of 25.6.
        m_gc.DrawEllipse(X(cx - rx), X(cy - ry), X(2 * rx), X(2 * ry));
    }
    // Width is a fraction of the square, and 0 stands for the normal line width. At side 32 a
    // width of 0.08 scales to 2.56, of which wxPen keeps 2.
    void Stroke(std::initializer_list<std::pair<double, double>> points, const wxColour& colour,
                double width = 0) {
        wxGraphicsPath path = Path(points);
        m_gc.SetPen(wxPen(colour, width > 0 ? X(width) : Line()));
        m_gc.StrokePath(path);
    }
    void Polygon(std::initializer_list<std::pair<double, double>> points, const wxColour& fill,
                 const wxColour& line) {
        wxGraphicsPath path = Path(points);
        // Closing the path gives the outline its last edge, so callers do not repeat the first
        // point.
        path.CloseSubpath();
        Brush(fill);
        Pen(line);
        m_gc.DrawPath(path);
    }
    // The text is centred on (x, y), and height is a fraction of the square like the other sizes.
    void Text(const wxString& text, double x, double y, double height, const wxColour& colour,
              bool bold = true) {
        // The pixel height is kept at 4 or more: 0.2 at side 16 is 3.2, cut to 3 and raised to 4.
        // A width of 0 leaves the letter width to the font.
        wxFont font(wxFontInfo(wxSize(0, std::max(4, static_cast<int>(X(height)))))
                        .Family(wxFONTFAMILY_SWISS)
                        .Bold(bold));
        m_gc.SetFont(font, colour);
        double w = 0, h = 0;
        // DrawText places the top left corner, so the measured extent is needed to move the text
        // back by half its size.
        m_gc.GetTextExtent(text, &w, &h);
        m_gc.DrawText(text, X(x) - w / 2, X(y) - h / 2);
    }

    // A sheet of paper with a folded corner and lines of text.
    void Sheet(double x, double y, double w, double h, bool lines = true) {
        // Three tenths of the shorter side, so a narrow sheet does not lose its whole top edge:
        // 0.54 by 0.8 gives a fold of 0.162.
        const double fold = std::min(w, h) * 0.3;
        // The outline cuts off the top right corner; the triangle after it is the flap folded into
        // that gap.
        Polygon({{x, y}, {x + w - fold, y}, {x + w, y + fold}, {x + w, y + h}, {x, y + h}}, kPaper, kInk);
        Polygon({{x + w - fold, y}, {x + w - fold, y + fold}, {x + w, y + fold}}, wxColour(214, 220, 230),
                kInk);
        if (lines)
            for (int i = 0; i < 3; ++i) {
                // The lines lie at 42, 60 and 78 percent of the height, and the third is shorter,
                // like the end of a paragraph.
                const double ly = y + h * (0.42 + i * 0.18);
                Stroke({{x + w * 0.18, ly}, {x + w * (i == 2 ? 0.6 : 0.82), ly}}, kGrey);
            }
    }
    void Folder(double x, double y, double w, double h) {
        // The back of the folder, raised along the right part of its top edge. The front is drawn
        // second and covers it from 30 percent of the height down.
        Polygon({{x, y + h * 0.12},
                 {x + w * 0.38, y + h * 0.12},
                 {x + w * 0.48, y},
                 {x + w, y},
                 {x + w, y + h},
                 {x, y + h}},
                wxColour(236, 196, 92), wxColour(170, 126, 30));
        Rect(x, y + h * 0.3, w, h * 0.7, wxColour(248, 214, 120), wxColour(170, 126, 30));
    }
    void Disk(double x, double y, double w) {
        Rect(x, y, w, w, kBlue, wxColour(36, 70, 130), w * 0.08);
        Rect(x + w * 0.2, y, w * 0.6, w * 0.36, kPaper, wxColour(36, 70, 130));
        Rect(x + w * 0.24, y + w * 0.58, w * 0.52, w * 0.36, wxColour(220, 226, 236), wxColour(36, 70, 130));
    }
    // Takes up a square of side w. The body is drawn over the lower end of the upper sheet, so the
    // paper seems to go in, and the lower sheet is drawn over the body, so it seems to come out.
    void Printer(double x, double y, double w) {
        Rect(x + w * 0.2, y, w * 0.6, w * 0.4, kPaper, kInk);
        Rect(x, y + w * 0.3, w, w * 0.45, kGrey, kInk, w * 0.08);
        Rect(x + w * 0.2, y + w * 0.6, w * 0.6, w * 0.4, kPaper, kInk);
        Ellipse(x + w * 0.85, y + w * 0.42, w * 0.04, w * 0.04, kGreen, kGreen);
    }
    // Head and shoulders whose head centre is at (cx, cy) with head radius r.
    void Person(double cx, double cy, double r, const wxColour& colour) {
        const wxColour dark = colour.ChangeLightness(70);
        wxGraphicsPath body = m_gc.CreatePath();
        // Two mirrored curves meet under the head. The body reaches 1.7 r to either side and 3 r
        // below the head centre, and a caller must leave that room: a head at height 0.3 with
        // radius 0.16 ends at 0.78.
        body.MoveToPoint(X(cx - r * 1.7), X(cy + r * 3.0));
        body.AddCurveToPoint(X(cx - r * 1.7), X(cy + r * 1.3), X(cx - r), X(cy + r * 1.1), X(cx),
                             X(cy + r * 1.1));
        body.AddCurveToPoint(X(cx + r), X(cy + r * 1.1), X(cx + r * 1.7), X(cy + r * 1.3), X(cx + r * 1.7),
                             X(cy + r * 3.0));
        body.CloseSubpath();
        Brush(colour);
        Pen(dark);
        m_gc.DrawPath(body);
        Ellipse(cx, cy, r, r, colour.ChangeLightness(125), dark);
    }
    // The arms and their thickness are parts of r, so the sign keeps its proportions at each badge
    // size.
    void Plus(double cx, double cy, double r) {
        Ellipse(cx, cy, r, r, kGreen, kGreen.ChangeLightness(70));
        Stroke({{cx - r * 0.55, cy}, {cx + r * 0.55, cy}}, *wxWHITE, r * 0.3);
        Stroke({{cx, cy - r * 0.55}, {cx, cy + r * 0.55}}, *wxWHITE, r * 0.3);
    }
    void Cross(double cx, double cy, double r) {
        Ellipse(cx, cy, r, r, kRed, kRed.ChangeLightness(70));
        // The arms reach 0.45 r along both axes, about 0.64 r on the diagonal, which keeps them
        // inside the disc.
        Stroke({{cx - r * 0.45, cy - r * 0.45}, {cx + r * 0.45, cy + r * 0.45}}, *wxWHITE, r * 0.3);
        Stroke({{cx + r * 0.45, cy - r * 0.45}, {cx - r * 0.45, cy + r * 0.45}}, *wxWHITE, r * 0.3);
    }
    // An arrow from (x1, y1) to (x2, y2) with a filled head.
    void Arrow(double x1, double y1, double x2, double y2, const wxColour& colour, double width = 0.1) {
        // Working with the angle instead of a slope lets vertical arrows through without a
        // division by zero.
        const double angle = std::atan2(y2 - y1, x2 - x1);
        const double head = width * 2.4;
        // The shaft stops where the head begins; drawn to the tip, its blunt end would show on
        // both sides of the point.
        const double bx = x2 - std::cos(angle) * head, by = y2 - std::sin(angle) * head;
        Stroke({{x1, y1}, {bx, by}}, colour, width);
        // The offset at right angles to the shaft that gives the two rear corners of the head. The
        // default width of 0.1 makes a head 0.24 long and 0.336 wide.
        const double px = -std::sin(angle) * head * 0.7, py = std::cos(angle) * head * 0.7;
        Polygon({{x2, y2}, {bx + px, by + py}, {bx - px, by - py}}, colour, colour);
    }
    void Link(double cx, double cy, double r) {
        // DrawRoundedRectangle also fills, so without the transparent brush the second ring would
        // hide part of the first. The rings overlap by 0.4 r around the centre, and a corner
        // radius of half the height makes their ends round.
        Brush(wxTransparentColour);
        m_gc.SetPen(wxPen(kGrey.ChangeLightness(70), X(r * 0.28)));
        m_gc.DrawRoundedRectangle(X(cx - r * 1.1), X(cy - r * 0.45), X(r * 1.3), X(r * 0.9), X(r * 0.45));
        m_gc.DrawRoundedRectangle(X(cx - r * 0.2), X(cy - r * 0.45), X(r * 1.3), X(r * 0.9), X(r * 0.45));
    }
    // A small tree of boxes: rows of boxes joined by lines; up = ancestors above.
    void Boxes(std::initializer_list<std::pair<double, double>> boxes, double w, double h,
               const wxColour& fill) {
        // The points are box centres, unlike Rect's corners. Nothing but the boxes is drawn here;
        // the callers add the joining lines with Stroke.
        for (auto [x, y] : boxes)
            Rect(x - w / 2, y - h / 2, w, h, fill, fill.ChangeLightness(65), w * 0.15);
    }
    void Magnifier(double cx, double cy, double r) {
        Ellipse(cx, cy, r, r, wxColour(220, 236, 250), kInk);
        // An offset of 0.7 r on both axes lies almost on the rim, so the handle starts at the
        // glass. It ends 1.7 r out: a glass at 0.4 with radius 0.28 reaches 0.876.
        Stroke({{cx + r * 0.7, cy + r * 0.7}, {cx + r * 1.7, cy + r * 1.7}}, kInk, r * 0.35);
    }
    void CalendarSheet(double x, double y, double w, double h) {
        Rect(x, y, w, h, kPaper, kInk, w * 0.06);
        Rect(x, y, w, h * 0.28, kRed, kRed.ChangeLightness(70), w * 0.06);
        // Three rows of four day cells below the red band. The last column ends at 90 percent of
        // the width and the last row at 89 percent of the height, so both stay on the sheet.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                Rect(x + w * (0.1 + col * 0.22), y + h * (0.4 + row * 0.19), w * 0.14, h * 0.11, kGrey,
                     wxTransparentColour);
    }

private:
    // Serves for x, y, widths and heights alike, as the picture is square.
    double X(double v) const { return v * m_s; }
    // The points joined by lines, open.
    wxGraphicsPath Path(std::initializer_list<std::pair<double, double>> points) {
        // The context makes the path, because a path has to come from the same renderer that draws
        // it.
        wxGraphicsPath path = m_gc.CreatePath();
        bool first = true;
        for (auto [x, y] : points) {
            if (first)
                path.MoveToPoint(X(x), X(y));
            else
                path.AddLineToPoint(X(x), X(y));
            first = false;
        }
        return path;
    }
    void Brush(const wxColour& colour) {
        // An alpha of 0 is the agreed sign for no fill, and Pen reads it the same way for no
        // outline.
        m_gc.SetBrush(colour.Alpha() == 0 ? *wxTRANSPARENT_BRUSH : wxBrush(colour));
    }
    void Pen(const wxColour& colour) {
        m_gc.SetPen(colour.Alpha() == 0 ? *wxTRANSPARENT_PEN : wxPen(colour, Line()));
    }

    wxGraphicsContext& m_gc;
    double m_s;
};

// Each case builds its picture from back to front. There is no default, so a value without a case
// draws nothing and its bitmap stays fully transparent.
void Paint(CArt& a, EPicture picture) {
    using P = EPicture;
    switch (picture) {
    case P::None:
        break;
    case P::FamilyNew:
        a.Person(0.36, 0.3, 0.13, kMan);
        a.Person(0.6, 0.3, 0.13, kWoman);
        // The badge fills the lower right corner from 0.56 to 0.96. PersonNew, PersonDelete and
        // Unlink put theirs in the same place at the same size, so the variants look alike.
        a.Plus(0.76, 0.76, 0.2);
        break;
    case P::FamilyOpen:
        a.Folder(0.06, 0.2, 0.88, 0.7);
        a.Person(0.5, 0.48, 0.09, kMan);
        break;
    case P::Rename:
        a.Rect(0.06, 0.3, 0.88, 0.4, kPaper, kInk, 0.05);
        a.Text("ab", 0.36, 0.5, 0.3, kInk, false);
        a.Stroke({{0.7, 0.22}, {0.7, 0.78}}, kBlue, 0.06);
        break;
    case P::Save:
        a.Disk(0.12, 0.12, 0.76);
        break;
    case P::SaveAs:
        a.Disk(0.06, 0.06, 0.66);
        // A thick diagonal stroke over the disk's corner, given a dark tip at its lower end by the
        // triangle that follows.
        a.Stroke({{0.5, 0.94}, {0.94, 0.5}}, kGold, 0.12);
        a.Polygon({{0.44, 0.98}, {0.46, 0.86}, {0.56, 0.96}}, kInk, kInk);
        break;
    case P::Import:
        a.Sheet(0.38, 0.08, 0.54, 0.8);
        // The direction tells import from export: this arrow starts outside the sheet and ends on
        // it, while the one for Export starts on the sheet and points away.
        a.Arrow(0.04, 0.55, 0.5, 0.55, kGreen, 0.12);
        break;
    case P::Export:
        a.Sheet(0.08, 0.08, 0.54, 0.8);
        a.Arrow(0.4, 0.55, 0.96, 0.55, kBlue, 0.12);
        break;
    case P::Archive:
        a.Rect(0.1, 0.25, 0.8, 0.65, wxColour(196, 150, 96), kBrown, 0.04);
        // The lid reaches from 0.12 to 0.32 and the box starts at 0.25, so the lid has to come
        // second to cover the box's top edge.
        a.Rect(0.05, 0.12, 0.9, 0.2, wxColour(214, 170, 110), kBrown, 0.04);
        a.Rect(0.38, 0.42, 0.24, 0.1, kPaper, kBrown);
        break;
    case P::Print:
        a.Printer(0.08, 0.1, 0.84);
        break;
    case P::PrintSetup:
        a.Printer(0.04, 0.04, 0.7);
        a.Ellipse(0.76, 0.76, 0.18, 0.18, kGrey, kInk);
        a.Ellipse(0.76, 0.76, 0.07, 0.07, kPaper, kInk);
        break;
    case P::PrintQuick:
        a.Printer(0.04, 0.16, 0.7);
        a.Polygon(
            {{0.8, 0.05}, {0.62, 0.45}, {0.78, 0.45}, {0.7, 0.8}, {0.96, 0.34}, {0.8, 0.34}, {0.9, 0.05}},
            kGold, kGold.ChangeLightness(70));
        break;
    case P::Mail:
        a.Rect(0.06, 0.22, 0.88, 0.58, kPaper, kInk, 0.04);
        a.Stroke({{0.06, 0.24}, {0.5, 0.56}, {0.94, 0.24}}, kInk);
        break;
    case P::Options:
        a.Ellipse(0.5, 0.5, 0.34, 0.34, kGrey, kInk);
        for (int i = 0; i < 8; ++i) {
            // Eight teeth, 45 degrees apart. They start at radius 0.3, inside the disc of 0.34, so
            // that no gap shows between disc and tooth.
            const double angle = i * M_PI / 4;
            a.Stroke({{0.5 + std::cos(angle) * 0.3, 0.5 + std::sin(angle) * 0.3},
                      {0.5 + std::cos(angle) * 0.44, 0.5 + std::sin(angle) * 0.44}},
                     kGrey.ChangeLightness(80), 0.12);
        }
        a.Ellipse(0.5, 0.5, 0.13, 0.13, kPaper, kInk);
        break;
    case P::Exit:
        a.Rect(0.1, 0.08, 0.48, 0.84, wxColour(196, 150, 96), kBrown, 0.03);
        a.Arrow(0.42, 0.5, 0.96, 0.5, kRed, 0.12);
        break;
    case P::Recent:
        a.Ellipse(0.5, 0.5, 0.4, 0.4, kPaper, kInk);
        // Both clock hands are one stroke that bends at the centre.
        a.Stroke({{0.5, 0.22}, {0.5, 0.5}, {0.7, 0.62}}, kInk, 0.08);
        break;
    case P::Style:
        a.Ellipse(0.5, 0.5, 0.42, 0.36, wxColour(236, 220, 190), kBrown);
        a.Ellipse(0.32, 0.38, 0.08, 0.08, kRed, kRed);
        a.Ellipse(0.52, 0.3, 0.08, 0.08, kBlue, kBlue);
        a.Ellipse(0.7, 0.42, 0.08, 0.08, kGreen, kGreen);
        break;
    case P::PersonNew:
        a.Person(0.42, 0.26, 0.16, kMan);
        a.Plus(0.76, 0.76, 0.2);
        break;
    case P::PersonDelete:
        a.Person(0.42, 0.26, 0.16, kMan);
        a.Cross(0.76, 0.76, 0.2);
        break;
    case P::StartPerson:
        a.Boxes({{0.5, 0.2}}, 0.36, 0.22, kGold);
        // The ends of the lines are box edges: the upper box ends at 0.2 + 0.11 = 0.31 and the
        // lower ones begin at 0.78 - 0.1 = 0.68. Moving a box means moving these points too. The
        // second stroke starts at the fork, so the stem is drawn once.
        a.Stroke({{0.5, 0.31}, {0.5, 0.5}, {0.22, 0.5}, {0.22, 0.68}}, kInk);
        a.Stroke({{0.5, 0.5}, {0.78, 0.5}, {0.78, 0.68}}, kInk);
        a.Boxes({{0.22, 0.78}, {0.78, 0.78}}, 0.3, 0.2, kLightBlue);
        break;
    case P::MainPerson:
        a.Person(0.5, 0.3, 0.16, kMan);
        // The crown's lower edge at 0.2 lies below the top of the head at 0.14, so it is drawn
        // after the person.
        a.Polygon(
            {{0.5, 0.02}, {0.56, 0.12}, {0.68, 0.1}, {0.62, 0.2}, {0.38, 0.2}, {0.32, 0.1}, {0.44, 0.12}},
            kGold, kGold.ChangeLightness(70));
        break;
    case P::PersonData:
        a.Rect(0.06, 0.16, 0.88, 0.68, kPaper, kInk, 0.06);
        a.Person(0.3, 0.38, 0.1, kMan);
        for (int i = 0; i < 3; ++i)
            a.Stroke({{0.52, 0.34 + i * 0.14}, {0.84, 0.34 + i * 0.14}}, kGrey);
        break;
    case P::Birth:
        a.Ellipse(0.5, 0.56, 0.3, 0.36, wxColour(250, 244, 226), kBrown);
        a.Polygon({{0.5, 0.04}, {0.58, 0.2}, {0.42, 0.2}}, kGold, kGold.ChangeLightness(70));
        // An asterisk is the usual sign for birth in genealogy.
        a.Text("*", 0.5, 0.6, 0.4, kBrown);
        break;
    case P::Marriage:
        // The rings share the strip from 0.40 to 0.60; without fill, each stays visible through
        // the other.
        a.Ellipse(0.36, 0.55, 0.24, 0.24, wxTransparentColour, kGold);
        a.Ellipse(0.64, 0.55, 0.24, 0.24, wxTransparentColour, kGold.ChangeLightness(80));
        break;
    case P::Events:
        a.CalendarSheet(0.08, 0.1, 0.84, 0.8);
        // A five-pointed star whose ten points alternate between outer tips and inner corners,
        // laid over the lower right of the calendar.
        a.Polygon({{0.72, 0.52},
                   {0.77, 0.64},
                   {0.9, 0.64},
                   {0.8, 0.72},
                   {0.84, 0.86},
                   {0.72, 0.78},
                   {0.6, 0.86},
                   {0.64, 0.72},
                   {0.54, 0.64},
                   {0.67, 0.64}},
                  kGold, kGold.ChangeLightness(70));
        break;
    case P::Death:
        a.Stroke({{0.5, 0.08}, {0.5, 0.92}}, kInk, 0.12);
        a.Stroke({{0.24, 0.32}, {0.76, 0.32}}, kInk, 0.12);
        break;
    case P::Addresses:
        a.Polygon({{0.5, 0.08}, {0.92, 0.46}, {0.8, 0.46}, {0.8, 0.9}, {0.2, 0.9}, {0.2, 0.46}, {0.08, 0.46}},
                  wxColour(240, 226, 200), kBrown);
        a.Rect(0.42, 0.6, 0.16, 0.3, kBrown, kBrown);
        break;
    case P::Father:
        a.Person(0.5, 0.26, 0.17, kMan);
        break;
    case P::Mother:
        a.Person(0.5, 0.26, 0.17, kWoman);
        break;
    case P::Children:
        a.Person(0.3, 0.36, 0.12, kMan);
        a.Person(0.7, 0.36, 0.12, kWoman);
        // Drawn last, so the smaller figure stands in front of the other two.
        a.Person(0.5, 0.56, 0.1, kGreen);
        break;
    case P::Partners:
        a.Person(0.34, 0.3, 0.14, kMan);
        a.Person(0.66, 0.3, 0.14, kWoman);
        break;
    case P::Siblings:
        a.Person(0.26, 0.34, 0.12, kGreen);
        a.Person(0.5, 0.3, 0.12, kMan);
        a.Person(0.74, 0.34, 0.12, kWoman);
        break;
    case P::GoTo:
        a.Arrow(0.1, 0.5, 0.9, 0.5, kBlue, 0.14);
        break;
    case P::New:
        a.Plus(0.5, 0.5, 0.34);
        break;
    case P::Link:
        a.Link(0.5, 0.5, 0.4);
        break;
    case P::Unlink:
        a.Link(0.5, 0.5, 0.4);
        a.Cross(0.76, 0.76, 0.2);
        break;
    case P::Picture:
        a.Rect(0.06, 0.16, 0.88, 0.68, wxColour(190, 220, 245), kInk, 0.04);
        // The hills rest on the picture's lower edge, 0.16 + 0.68 = 0.84.
        a.Polygon({{0.06, 0.84}, {0.36, 0.46}, {0.58, 0.7}, {0.72, 0.56}, {0.94, 0.84}}, kGreen, kGreen);
        a.Ellipse(0.72, 0.34, 0.08, 0.08, kGold, kGold);
        break;
    case P::Document:
        a.Sheet(0.18, 0.06, 0.64, 0.88);
        break;
    case P::Audio:
        a.Stroke({{0.42, 0.74}, {0.42, 0.16}, {0.8, 0.08}, {0.8, 0.64}}, kPurple, 0.08);
        a.Ellipse(0.32, 0.76, 0.13, 0.1, kPurple, kPurple);
        a.Ellipse(0.7, 0.68, 0.13, 0.1, kPurple, kPurple);
        break;
    case P::Video:
        a.Rect(0.06, 0.24, 0.6, 0.52, kInk, kInk, 0.06);
        a.Polygon({{0.66, 0.5}, {0.94, 0.28}, {0.94, 0.72}}, kInk, kInk);
        break;
    case P::Scan:
        a.Rect(0.06, 0.46, 0.88, 0.36, kGrey, kInk, 0.04);
        // The paper reaches down to 0.5 and so overlaps the device, which begins at 0.46.
        a.Rect(0.16, 0.14, 0.68, 0.36, kPaper, kInk);
        a.Stroke({{0.12, 0.62}, {0.88, 0.62}}, kGreen);
        break;
    case P::CoatOfArms:
        a.Polygon({{0.16, 0.1}, {0.84, 0.1}, {0.84, 0.5}, {0.5, 0.92}, {0.16, 0.5}}, kBlue, kInk);
        // The gold half is laid over the full blue shield and shares its right-hand corners.
        a.Polygon({{0.5, 0.1}, {0.84, 0.1}, {0.84, 0.5}, {0.5, 0.92}}, kGold, kInk);
        break;
    case P::PersonList:
        for (int i = 0; i < 4; ++i) {
            // Rows 0 and 2 take the first colour of the pair for men, rows 1 and 3 the one for
            // women. Rows are 0.23 apart, and the text line sits 0.06 below the head centre.
            a.Person(0.14, 0.14 + i * 0.23, 0.06, i % 2 ? kWoman : kMan);
            a.Stroke({{0.32, 0.2 + i * 0.23}, {0.92, 0.2 + i * 0.23}}, kGrey);
        }
        break;
    case P::IndividualList:
        for (int i = 0; i < 4; ++i) {
            a.Person(0.14, 0.14 + i * 0.23, 0.06, kGreen);
            a.Stroke({{0.32, 0.2 + i * 0.23}, {0.92, 0.2 + i * 0.23}}, kGrey);
        }
        break;
    case P::Background:
        a.Rect(0.06, 0.1, 0.88, 0.8, wxColour(210, 232, 200), kInk, 0.04);
        a.Polygon({{0.2, 0.8}, {0.5, 0.2}, {0.8, 0.8}}, kGreen, kGreen.ChangeLightness(70));
        break;
    case P::ZoomIn:
        a.Magnifier(0.4, 0.4, 0.28);
        a.Stroke({{0.26, 0.4}, {0.54, 0.4}}, kInk, 0.08);
        a.Stroke({{0.4, 0.26}, {0.4, 0.54}}, kInk, 0.08);
        break;
    case P::ZoomOut:
        a.Magnifier(0.4, 0.4, 0.28);
        a.Stroke({{0.26, 0.4}, {0.54, 0.4}}, kInk, 0.08);
        break;
    case P::Vertical:
        a.Boxes({{0.5, 0.14}, {0.26, 0.82}, {0.74, 0.82}}, 0.34, 0.2, kLightBlue);
        // The lines meet the box edges at 0.24 and 0.72. Horizontal is the same plan turned on its
        // side, with edges at 0.29 and 0.69.
        a.Stroke({{0.5, 0.24}, {0.5, 0.5}, {0.26, 0.5}, {0.26, 0.72}}, kInk);
        a.Stroke({{0.5, 0.5}, {0.74, 0.5}, {0.74, 0.72}}, kInk);
        break;
    case P::Horizontal:
        a.Boxes({{0.16, 0.5}, {0.82, 0.24}, {0.82, 0.76}}, 0.26, 0.24, kLightBlue);
        a.Stroke({{0.29, 0.5}, {0.5, 0.5}, {0.5, 0.24}, {0.69, 0.24}}, kInk);
        a.Stroke({{0.5, 0.5}, {0.5, 0.76}, {0.69, 0.76}}, kInk);
        break;
    case P::Compact:
        // The generations drawn close together.
        a.Boxes({{0.5, 0.2}, {0.35, 0.56}, {0.65, 0.56}}, 0.26, 0.18, kLightBlue);
        a.Stroke({{0.5, 0.29}, {0.5, 0.38}, {0.35, 0.38}, {0.35, 0.47}}, kInk);
        a.Stroke({{0.5, 0.38}, {0.65, 0.38}, {0.65, 0.47}}, kInk);
        // Arrows point from their first position to their second, so these two run towards each
        // other; those of Expand run outwards.
        a.Arrow(0.04, 0.86, 0.3, 0.86, kBlue, 0.07);
        a.Arrow(0.96, 0.86, 0.7, 0.86, kBlue, 0.07);
        break;
    case P::Expand:
        // The generations drawn apart.
        a.Boxes({{0.5, 0.14}, {0.16, 0.62}, {0.84, 0.62}}, 0.26, 0.18, kLightBlue);
        a.Stroke({{0.5, 0.23}, {0.5, 0.38}, {0.16, 0.38}, {0.16, 0.53}}, kInk);
        a.Stroke({{0.5, 0.38}, {0.84, 0.38}, {0.84, 0.53}}, kInk);
        a.Arrow(0.38, 0.88, 0.06, 0.88, kBlue, 0.07);
        a.Arrow(0.62, 0.88, 0.94, 0.88, kBlue, 0.07);
        break;
    case P::ChartAncestors:
        // In the ancestor, descendant and combined charts the lines come before the boxes, which
        // hide the line ends. The gold box is at the bottom here, at the top for descendants and
        // in the middle when both are shown.
        a.Stroke({{0.5, 0.82}, {0.5, 0.52}, {0.26, 0.52}, {0.26, 0.3}}, kInk);
        a.Stroke({{0.5, 0.52}, {0.74, 0.52}, {0.74, 0.3}}, kInk);
        a.Boxes({{0.26, 0.2}, {0.74, 0.2}}, 0.34, 0.2, kLightBlue);
        a.Boxes({{0.5, 0.84}}, 0.34, 0.2, kGold);
        break;
    case P::ChartDescendants:
        a.Stroke({{0.5, 0.2}, {0.5, 0.5}, {0.26, 0.5}, {0.26, 0.72}}, kInk);
        a.Stroke({{0.5, 0.5}, {0.74, 0.5}, {0.74, 0.72}}, kInk);
        a.Boxes({{0.5, 0.16}}, 0.34, 0.2, kGold);
        a.Boxes({{0.26, 0.82}, {0.74, 0.82}}, 0.34, 0.2, kLightBlue);
        break;
    case P::ChartBoth:
        a.Stroke({{0.26, 0.14}, {0.26, 0.3}, {0.74, 0.3}, {0.74, 0.14}}, kInk);
        a.Stroke({{0.5, 0.3}, {0.5, 0.7}}, kInk);
        a.Stroke({{0.26, 0.86}, {0.26, 0.7}, {0.74, 0.7}, {0.74, 0.86}}, kInk);
        a.Boxes({{0.26, 0.12}, {0.74, 0.12}, {0.26, 0.88}, {0.74, 0.88}}, 0.3, 0.18, kLightBlue);
        a.Boxes({{0.5, 0.5}}, 0.34, 0.2, kGold);
        break;
    case P::ChartFamily:
        a.Boxes({{0.28, 0.2}, {0.72, 0.2}}, 0.34, 0.22, kLightBlue);
        // Joins the facing edges of the upper boxes, 0.28 + 0.17 = 0.45 and 0.72 - 0.17 = 0.55.
        // The next line drops from its middle to the bar over the lower row.
        a.Stroke({{0.45, 0.2}, {0.55, 0.2}}, kInk);
        a.Stroke({{0.5, 0.2}, {0.5, 0.56}}, kInk);
        a.Stroke({{0.2, 0.68}, {0.2, 0.56}, {0.8, 0.56}, {0.8, 0.68}}, kInk);
        a.Boxes({{0.2, 0.8}, {0.5, 0.8}, {0.8, 0.8}}, 0.24, 0.2, kGold);
        a.Stroke({{0.5, 0.56}, {0.5, 0.7}}, kInk);
        break;
    case P::ChartPedigree:
        a.Rect(0.06, 0.08, 0.88, 0.84, kPaper, kInk, 0.03);
        a.Stroke({{0.06, 0.5}, {0.94, 0.5}}, kInk);
        a.Stroke({{0.5, 0.08}, {0.5, 0.92}}, kInk);
        // The grey lines halve the upper left and the lower right quarter: 0.29 is midway between
        // 0.08 and 0.5, and 0.71 between 0.5 and 0.92.
        a.Stroke({{0.06, 0.29}, {0.5, 0.29}}, kGrey);
        a.Stroke({{0.5, 0.71}, {0.94, 0.71}}, kGrey);
        break;
    case P::Illustrated:
        a.Rect(0.06, 0.08, 0.88, 0.84, wxColour(236, 226, 200), kBrown, 0.04);
        // The trunk goes up to 0.46 and the crown comes down to 0.6, so the crown, drawn second,
        // hides the trunk's end.
        a.Stroke({{0.5, 0.92}, {0.5, 0.46}}, kBrown, 0.1);
        a.Ellipse(0.5, 0.36, 0.3, 0.24, kGreen, kGreen.ChangeLightness(70));
        break;
    case P::Relationships:
        a.Ellipse(0.24, 0.3, 0.14, 0.14, kMan, kInk);
        a.Ellipse(0.76, 0.3, 0.14, 0.14, kWoman, kInk);
        a.Ellipse(0.5, 0.76, 0.14, 0.14, kGreen, kInk);
        a.Stroke({{0.36, 0.36}, {0.44, 0.64}}, kInk);
        a.Stroke({{0.64, 0.36}, {0.56, 0.64}}, kInk);
        a.Stroke({{0.38, 0.3}, {0.62, 0.3}}, kInk);
        break;
    case P::Timeline:
        a.Stroke({{0.06, 0.5}, {0.94, 0.5}}, kInk, 0.08);
        for (double x : {0.22, 0.5, 0.78})
            a.Ellipse(x, 0.5, 0.08, 0.08, kBlue, kInk);
        break;
    case P::ReportList:
        a.Sheet(0.14, 0.06, 0.72, 0.88);
        break;
    case P::ReportHierarchy:
        // The sheet's own text lines are switched off to make room for three lines that each start
        // 0.1 further in than the one before.
        a.Sheet(0.14, 0.06, 0.72, 0.88, false);
        a.Stroke({{0.26, 0.34}, {0.6, 0.34}}, kBlue);
        a.Stroke({{0.36, 0.5}, {0.7, 0.5}}, kGrey);
        a.Stroke({{0.46, 0.66}, {0.76, 0.66}}, kGrey);
        break;
    case P::ReportSheet:
        a.Sheet(0.14, 0.06, 0.72, 0.88, false);
        a.Person(0.5, 0.36, 0.1, kMan);
        break;
    case P::Biography:
        a.Rect(0.12, 0.08, 0.76, 0.84, kBlue, kInk, 0.04);
        // The darker strip has no outline, so it reads as part of the cover.
        a.Rect(0.2, 0.08, 0.06, 0.84, kBlue.ChangeLightness(70), wxTransparentColour);
        a.Rect(0.36, 0.26, 0.4, 0.16, kPaper, kInk);
        break;
    case P::Statistics:
        // The bars share a base at 0.9, so y plus height must come to that in each: 0.5 + 0.4, 0.2
        // + 0.7, 0.38 + 0.52.
        a.Rect(0.14, 0.5, 0.16, 0.4, kBlue, kInk);
        a.Rect(0.42, 0.2, 0.16, 0.7, kGreen, kInk);
        a.Rect(0.7, 0.38, 0.16, 0.52, kGold, kInk);
        break;
    case P::AddressList:
        a.Sheet(0.14, 0.06, 0.72, 0.88, false);
        a.Polygon(
            {{0.5, 0.3}, {0.7, 0.48}, {0.64, 0.48}, {0.64, 0.68}, {0.36, 0.68}, {0.36, 0.48}, {0.3, 0.48}},
            wxColour(240, 226, 200), kBrown);
        break;
    case P::Places:
        a.Polygon({{0.5, 0.92}, {0.24, 0.44}, {0.3, 0.22}, {0.5, 0.1}, {0.7, 0.22}, {0.76, 0.44}}, kRed,
                  kRed.ChangeLightness(70));
        a.Ellipse(0.5, 0.36, 0.1, 0.1, kPaper, kPaper);
        break;
    case P::Search:
        a.Magnifier(0.4, 0.4, 0.28);
        a.Person(0.4, 0.34, 0.07, kMan);
        break;
    case P::Album:
        a.Rect(0.1, 0.08, 0.8, 0.84, kBrown, kInk, 0.04);
        a.Rect(0.24, 0.2, 0.52, 0.4, wxColour(190, 220, 245), kPaper);
        a.Polygon({{0.24, 0.6}, {0.42, 0.38}, {0.54, 0.52}, {0.62, 0.44}, {0.76, 0.6}}, kGreen, kGreen);
        break;
    case P::Calendar:
        a.CalendarSheet(0.08, 0.1, 0.84, 0.8);
        break;
    case P::DateCheck:
        // The calendar is smaller than the one for Calendar, which leaves the lower right corner
        // to the tick badge.
        a.CalendarSheet(0.04, 0.06, 0.7, 0.68);
        a.Ellipse(0.74, 0.74, 0.22, 0.22, kGreen, kGreen.ChangeLightness(70));
        a.Stroke({{0.63, 0.74}, {0.71, 0.83}, {0.86, 0.64}}, *wxWHITE, 0.07);
        break;
    case P::Comment:
        a.Rect(0.06, 0.12, 0.88, 0.6, wxColour(255, 244, 170), kBrown, 0.1);
        a.Polygon({{0.24, 0.72}, {0.2, 0.92}, {0.42, 0.72}}, wxColour(255, 244, 170), kBrown);
        break;
    case P::Lock:
        // The shackle's ends at 0.46 disappear under the body, which begins at 0.44 and is
        // therefore drawn second.
        a.Stroke({{0.3, 0.46}, {0.3, 0.3}, {0.34, 0.16}, {0.5, 0.1}, {0.66, 0.16}, {0.7, 0.3}, {0.7, 0.46}},
                 kGrey, 0.1);
        a.Rect(0.16, 0.44, 0.68, 0.5, kGold, kGold.ChangeLightness(65), 0.06);
        a.Ellipse(0.5, 0.64, 0.06, 0.06, kInk, kInk);
        break;
    case P::Help:
        a.Ellipse(0.5, 0.5, 0.42, 0.42, kBlue, kBlue.ChangeLightness(70));
        a.Text("?", 0.5, 0.5, 0.62, *wxWHITE);
        break;
    case P::About:
        a.Ellipse(0.5, 0.5, 0.42, 0.42, kBlue, kBlue.ChangeLightness(70));
        a.Text("i", 0.5, 0.52, 0.6, *wxWHITE);
        break;
    case P::Website:
        a.Ellipse(0.5, 0.5, 0.42, 0.42, kLightBlue, kBlue);
        // Without fill, the narrow ellipse becomes a meridian on the globe behind it.
        a.Ellipse(0.5, 0.5, 0.18, 0.42, wxTransparentColour, kBlue);
        a.Stroke({{0.08, 0.5}, {0.92, 0.5}}, kBlue);
        break;
    case P::Pdf:
        a.Sheet(0.14, 0.06, 0.72, 0.88, false);
        a.Rect(0.08, 0.52, 0.62, 0.3, kRed, kRed.ChangeLightness(70), 0.04);
        // Centred on the label: 0.08 + 0.62 / 2 = 0.39 and 0.52 + 0.3 / 2 = 0.67. Rtf uses the
        // same place.
        a.Text("PDF", 0.39, 0.67, 0.2, *wxWHITE);
        break;
    case P::Rtf:
        a.Sheet(0.14, 0.06, 0.72, 0.88, false);
        a.Rect(0.08, 0.52, 0.62, 0.3, kBlue, kBlue.ChangeLightness(70), 0.04);
        a.Text("RTF", 0.39, 0.67, 0.2, *wxWHITE);
        break;
    case P::SavePicture:
        a.Rect(0.06, 0.16, 0.7, 0.56, wxColour(190, 220, 245), kInk, 0.04);
        a.Polygon({{0.06, 0.72}, {0.3, 0.42}, {0.5, 0.62}, {0.76, 0.72}}, kGreen, kGreen);
        a.Arrow(0.82, 0.3, 0.82, 0.94, kBlue, 0.1);
        break;
    case P::Close:
        a.Cross(0.5, 0.5, 0.4);
        break;
    case P::Paper:
        a.Rect(0.08, 0.2, 0.4, 0.62, kPaper, kInk);
        // An upright and a lying sheet on one base line at 0.82; the second covers a little of the
        // first.
        a.Rect(0.44, 0.4, 0.5, 0.42, kPaper, kInk);
        break;
    case P::FirstPage:
        // The four page pictures are mirrored pairs about 0.5. The bar at 0.2 and the tip at 0.28
        // become 0.8 and 0.72 in LastPage, so a change to one side needs its counterpart.
        a.Stroke({{0.2, 0.2}, {0.2, 0.8}}, kBlue, 0.1);
        a.Polygon({{0.28, 0.5}, {0.8, 0.16}, {0.8, 0.84}}, kBlue, kBlue);
        break;
    case P::PreviousPage:
        a.Polygon({{0.22, 0.5}, {0.74, 0.16}, {0.74, 0.84}}, kBlue, kBlue);
        break;
    case P::NextPage:
        a.Polygon({{0.78, 0.5}, {0.26, 0.16}, {0.26, 0.84}}, kBlue, kBlue);
        break;
    case P::LastPage:
        a.Stroke({{0.8, 0.2}, {0.8, 0.8}}, kBlue, 0.1);
        a.Polygon({{0.72, 0.5}, {0.2, 0.16}, {0.2, 0.84}}, kBlue, kBlue);
        break;
    case P::TwoPages:
        a.Sheet(0.04, 0.14, 0.42, 0.72, false);
        a.Sheet(0.54, 0.14, 0.42, 0.72, false);
        break;
    }
}

} // namespace

// The bitmap has size times scale pixels a side and carries the scale, so it still counts as size
// units wide: 24 at 1.5 is drawn with 36 pixels. The result is an invalid bitmap for None, for a
// size of 0 or less and when no graphics context can be made, so callers have to allow for one.
wxBitmap GetCommandBitmap(EPicture picture, int size, double scale) {
    if (picture == EPicture::None || size <= 0)
        return wxBitmap();
    if (scale <= 0)
        scale = 1.0;
    // Rounds to the nearest pixel, 17 at 1.25 being 21.25 and so 21. The limit of 1 matters for
    // tiny scales, where rounding could give an image without pixels.
    const int side = std::max(1, static_cast<int>(std::lround(size * scale)));
    wxImage image(side, side);
    image.InitAlpha();
    // InitAlpha makes the image opaque, and a new image is black, so without this the parts no
    // shape covers would show as a black square. The alpha channel has one byte for each pixel.
    std::fill_n(image.GetAlpha(), side * side, static_cast<unsigned char>(0));
    {
        // The context is sure to have written its drawing into the image once it is destroyed. The
        // inner block ends it before the bitmap is made from that image.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (!gc)
            return wxBitmap();
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // The side is in real pixels, so the shapes are drawn at the final resolution and not
        // enlarged afterwards.
        CArt art(*gc, side);
        Paint(art, picture);
    }
    return wxBitmap(image, wxBITMAP_SCREEN_DEPTH, scale);
}
