#pragma once
// The person box and the connector of the charts and the pedigree table, derived from the tree
// view's box and connector. A box keeps its texts in a small markup ("<f1>" selects the chart's
// font 1 and its colours, "<c255>" a text colour, "<l2>" moves the line start two indent steps
// from the left edge, "\n" ends a line) and measures and draws them through the report device;
// text that comes from the family goes in through EscapeMarkup, so a name is never read as a tag.
// The connector joins a couple, a couple and its children in the ancestry, or a parent box and
// its children in the descent, each in its own lane of the gap between two generations.

#include <string>
#include <string_view>

#include "platform/graphics/Geometry.h"
#include "views/core/tree/CPersonConnections.h"
#include "views/core/tree/CPersonObject.h"

class CDiagramOptions;
class CFamily;
class CReportDevice;
class CReportViewBase;

// The text as literal markup: "<" doubled, line breaks and tabs become blanks.
std::wstring EscapeMarkup(std::wstring_view text);

class CPersonConnectionsDiagram;

class CPersonObjectDiagram : public CPersonObject {
public:
    // The box is drawn and placed: a known person, or an unknown one the view shows anyway.
    bool IsVisible() const { return m_bUnknown == 0 || m_bShowUnknown != 0; }
    // The couple, parents and children connectors of the box (the base's pointers, typed).
    CPersonConnectionsDiagram* CoupleConnector() const;
    CPersonConnectionsDiagram* ParentConnector() const;
    CPersonConnectionsDiagram* ChildConnector() const;

    // Measures (draw false: m_rcBox becomes (0, 0, width, height)) or draws the two texts in box at
    // scale; drawing happens only for a page within the box's pages. The tallest line's height.
    int LayoutText(CReportDevice& dc, const gfx::Rect& box, bool draw, int page, double scale);
    // The shadow, the rounded frame filled by gender, the texts and the picture, moved by
    // (-dx, -dy).
    void DrawBox(CReportDevice& dc, int dx, int dy, int page, double scale);
    // Where the connectors end: the box rectangle (a framed box narrows it to its frame).
    virtual gfx::Rect ConnectorRect() const { return m_rcBox; }

    // The texts: m_strName holds the caption and name block, m_strInfo the life data, m_strPhoto
    // the picture file (the base's fields).
    int m_nFirstPage = 1;
    int m_nLastPage = 1;
    gfx::Rect m_rcPicture;
    CReportViewBase* m_pView = nullptr; // fonts and style colours
    int m_bShowPicture = 1;
    int m_nIndent = 0;
    int m_nPadX = 0;
    int m_nPadY = 0;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    int m_nPictureGap = 0;
    int m_nTextWidth = 0; // 0: the box width less the margin
    int m_bShowUnknown = 0;
    int m_bKey = 0;     // pedigree table: the key flag
    int m_bGrouped = 0; // pedigree table: taken into a row
    int m_bPlaced = 0;  // pedigree table: placed along its row
    int m_bCenter = 0;  // lines centred instead of written from the left
    int m_bGenderColors = 1;
};

// Connector kinds.
enum : int {
    CHART_COUPLE_ROWS = 1,
    CHART_COUPLE_COLUMNS = 2,
    CHART_PARENTS_ROWS_DOWN = 4,
    CHART_PARENTS_ROWS = 8,
    CHART_PARENTS_COLUMNS = 16,
    CHART_PARENTS_COLUMNS_MIRRORED = 32,
    CHART_FAN_ROWS = 64,
    CHART_FAN_COLUMNS = 128,
    CHART_FAN_ROWS_BOTH = 256,
    CHART_FAN_COLUMNS_BOTH = 512,
};

class CPersonConnectionsDiagram : public CPersonConnections {
public:
    bool IsCouple() const { return m_nType == CHART_COUPLE_ROWS || m_nType == CHART_COUPLE_COLUMNS; }
    bool IsParentChild() const {
        return m_nType == CHART_PARENTS_ROWS || m_nType == CHART_PARENTS_ROWS_DOWN ||
               m_nType == CHART_PARENTS_COLUMNS || m_nType == CHART_PARENTS_COLUMNS_MIRRORED;
    }
    bool IsFan() const { return !IsCouple() && !IsParentChild(); }
    // The members: the couple's second box, or the child boxes.
    CPersonObjectDiagram* Member(std::size_t i) const {
        return static_cast<CPersonObjectDiagram*>(m_arrTargets[i]);
    }
    CPersonObjectDiagram* SourceBox() const { return static_cast<CPersonObjectDiagram*>(m_pSourceBox); }
    CPersonConnectionsDiagram* SourceCouple() const {
        return static_cast<CPersonConnectionsDiagram*>(m_pSourceConnection);
    }

    // Draws the lines moved by (-dx, -dy) with the box size and the gaps of the drawing scale.
    // family decides which child links are drawn dotted; treeDensity 0 uses lanes.
    void DrawConnector(CReportDevice& dc, CFamily* family, int treeDensity, int dx, int dy, int bw, int bh,
                       int gx, int gy);

    double m_dScale = 1.0;
    int m_bNotLegitimate = 0;
    int m_nDirection = 0; // the view's upward flag at creation
    int m_nLineSide = 0;  // 0, 1 father's side, 2 mother's side
    int m_nIndex = 0;     // place in the view's list
};
