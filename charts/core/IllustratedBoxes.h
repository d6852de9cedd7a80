#pragma once
// The person boxes of the illustrated graphics. Each box holds up to three texts (the given names;
// the surname with the Sosa number in brackets, drawn bold; the birth and death lines) and a
// picture (the photo, or the grey silhouette when it is missing). A box has no font size of its
// own: it shrinks its texts until they fit the rectangle the graphic gives it, and the view then
// draws every box at one common size.
//
// CPersonObjectDiagramIllustr is the box of the A4 graphic, laid out in the graphic's coordinates.
// CPersonImageObjectDiagram is the box of the large graphic: it lays out inside the inner rectangle
// of a frame tile, keeps its text rectangles relative to its own top-left corner, and has the
// frame's four connection points, where the connectors end.

#include <array>
#include <string>

#include "charts/core/ChartBoxes.h"
#include "platform/graphics/Geometry.h"

class CEventF;
class CFamily;
class CPerson;
class CPersonNames;
class CPersonObjectDiagramIllustr;

// The given-names part and the surname part of a name record, kept apart so that a character in a
// name can never split it in the wrong place: given = the prefix and a blank (with given names)
// and the given names; surname = the surname prefix and a blank, the surname, a blank and the
// suffix, each part when present.
struct NameCaptionParts {
    std::wstring given;
    std::wstring surname;
};
NameCaptionParts FormatNameCaptionParts(const CPersonNames* name);

// The size in pixels of the picture at path, read once per path and process; (0, 0) when the path
// names no regular file below the size limit for pictures, or no readable picture.
gfx::Size IllustratedPictureSize(const std::wstring& path);
// The largest picture file the illustrated graphics open (bytes).
constexpr unsigned long long kIllustratedPictureFileLimit = 64ull << 20;
// Whether path names a regular file not larger than kIllustratedPictureFileLimit.
bool IsUsablePictureFile(const std::wstring& path);

// The smallest font size a text is ever measured or drawn at (points).
constexpr int kIllustratedMinFontSize = 1;

class CPersonObjectDiagramIllustr : public CPersonObjectDiagram {
public:
    ~CPersonObjectDiagramIllustr() override = default;

    // Lays the texts and the picture out in rect (scale applies to the gap beside the picture) and
    // returns the size of the contents. With fixed the sizes stay as set; otherwise the size falls
    // one point at a time from the start size until the texts fit the width and all fits the
    // height, never below the floor. dc measures; face is the face of all texts.
    virtual gfx::Size LayoutTexts(CReportDevice& dc, const gfx::Rect& rect, const std::wstring& face,
                                  double scale, bool fixed);
    // Every text at size, laid out again without fitting.
    virtual void FitTexts(CReportDevice& dc, const std::wstring& face, int size, double scale);
    // Draws texts and picture in their rectangles; false when a picture that was to be drawn
    // could not be drawn at all (neither the photo nor the placeholder).
    virtual bool DrawContent(CReportDevice& dc, const std::wstring& face);
    virtual void SaveGeometry();
    virtual void RestoreGeometry();
    // Empties every rectangle and sets the sizes to 20; returns 20.
    virtual int ResetGeometry();

    // The font of a text at a size.
    gfx::FontSpec TextFont(const std::wstring& face, int size, bool bold) const;

    std::wstring m_strFirst;  // the given names
    std::wstring m_strSecond; // the surname, a line break and "(Sosa)"
    std::wstring m_strThird;  // "* birth" and "† death" lines
    std::wstring m_strSosa;   // the Sosa number as text
    gfx::Rect m_rcContent;
    gfx::Rect m_rcFirst;
    gfx::Rect m_rcSecond;
    gfx::Rect m_rcThird;
    int m_nFirstSize = 20;
    int m_nSecondSize = 20;
    int m_nThirdSize = 20;
    int m_nFontSize = 20;
    int m_nStartSize = 20;
    CPersonObjectDiagramIllustr* m_pPartnerBox = nullptr;

protected:
    // How the two kinds of box differ in the layout.
    struct FitRules {
        int gap = 0;    // between picture and texts
        int start = 20; // size the fit starts from
        bool boldFirst = false;
        int widthFloor = 1;     // the width fit of one text stops below it
        int heightFloor = 4;    // the height fit stops below it
        bool sameSizes = false; // every text takes the final size
    };
    gfx::Size DoLayout(CReportDevice& dc, const gfx::Rect& rect, const std::wstring& face, bool fixed,
                       const FitRules& rules);
    // The present texts in their rectangles moved by offset, centred.
    void DrawTexts(gfx::IDrawingSurface& surface, const std::wstring& face, gfx::Point offset, bool boldFirst,
                   bool ellipsis) const;

private:
    struct Saved {
        gfx::Rect box, content, first, second, third, picture;
        int first_ = 20, second_ = 20, third_ = 20, font = 20, start = 20;
    } m_saved;
};

class CPersonImageObjectDiagram : public CPersonObjectDiagramIllustr {
public:
    // Lays out in rect (the inner rectangle, relative to the box).
    gfx::Size LayoutTexts(CReportDevice& dc, const gfx::Rect& rect, const std::wstring& face, double scale,
                          bool fixed) override;
    // On the inner rectangle.
    void FitTexts(CReportDevice& dc, const std::wstring& face, int size, double scale) override;
    void SaveGeometry() override;
    void RestoreGeometry() override;
    // Draws texts and picture moved onto the box; false when a picture could not be drawn.
    bool DrawInCell(CReportDevice& dc, const std::wstring& face);
    // Scales the box rectangle about (x0, y0) (unless keepBox), the inner rectangle and the
    // connection points by zoom alone.
    void ScaleBy(double zoom, int x0, int y0, bool keepBox);
    // The frame geometry of a cell tile: inner rectangle, size and the eight connection values
    // (top x, y, right x, y, bottom x, y, left x, y). Nothing for a box of an unknown person.
    void SetCellGeometry(const gfx::Rect& inner, int width, int height, const std::array<int, 8>& points);
    // The frame between the connection points, moved onto the box: where connectors end.
    gfx::Rect ConnectorRect() const override;

    gfx::Rect m_rcInner;
    std::array<gfx::Point, 4> m_ptAnchors{}; // top, right, bottom, left
    gfx::Rect m_rcFrame;
    int m_bEllipsis = 1;
    int m_bBoldFirst = 0;
    int m_bKeepTextColor = 0;
    int m_bMeasuring = 0;
    int m_nLayoutDpiY = 96; // the resolution the gap is taken at

private:
    void FrameFromAnchors();
    struct SavedCell {
        std::array<gfx::Point, 4> anchors{};
        gfx::Rect frame, box, inner, first, second, third, content, picture;
        int font = 0, firstPage = 1, lastPage = 1;
    } m_savedCell;
};

// The texts of a person's box: the given names; the surname, a line break and the Sosa text in
// brackets; "* birth" and "† death" lines from the two events (either may be null).
void SetIllustratedBoxTexts(CPersonObjectDiagramIllustr& box, CFamily& family, CPerson& person,
                            const std::wstring& sosa, const CEventF* birth, const CEventF* death);
// The picture of a person's box: with photos on, the person's current portrait when its file is a
// usable picture file, else the placeholder when asked for; with photos off none.
void SetIllustratedBoxPicture(CPersonObjectDiagramIllustr& box, CFamily& family, CPerson& person, int photos,
                              int placeholder);
