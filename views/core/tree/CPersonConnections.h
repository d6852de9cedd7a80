#pragma once
// One connector of the family tree: the line of a couple (with the couple marker between the
// partners), or the lines from a couple to a child box (parents) or to its children. The
// connectors of the charts derive from it: they draw with their own operations and use the
// members the tree leaves empty (m_nLevel, m_pDiagramOptions, and types of their own).

#include "platform/graphics/IDrawingSurface.h"

#include <vector>

class CDiagramOptions;
class CPersonObject;

// Connector types.
enum : int {
    CONNECTION_PARTNERS_ROW = 1,    // partners side by side (vertical tree)
    CONNECTION_PARTNERS_COLUMN = 2, // partners one above the other (horizontal tree)
    CONNECTION_CHILDREN_BELOW = 8,  // couple to children, the children below
    CONNECTION_CHILDREN_RIGHT = 16, // couple to children, the children to the right
};

class CPersonConnections {
public:
    CPersonConnections() = default;
    virtual ~CPersonConnections() = default;
    CPersonConnections(const CPersonConnections&) = delete;
    CPersonConnections& operator=(const CPersonConnections&) = delete;

    // Draws the connector moved by minus the scroll position with a dotted grey pen; box size
    // and spacing are those of the layout; compact staggers the child lines by lanes. Nothing
    // without targets, when hidden, or when the boxes it joins show no person.
    virtual void Draw(gfx::IDrawingSurface& surface, int scrollX, int scrollY, int boxWidth, int boxHeight,
                      int spaceX, int spaceY, bool compact);

    // Whether the client point lies on the couple marker of a partner connector (only where
    // the partners are far enough apart for the marker to be drawn).
    bool HitTestMarker(int x, int y, int scrollX, int scrollY) const;
    // Where the couple marker of a partner connector lies in tree coordinates; empty for other
    // types, missing boxes or partners too close for it.
    gfx::Rect MarkerRect() const;

    bool IsPartnerConnection() const {
        return m_nType == CONNECTION_PARTNERS_ROW || m_nType == CONNECTION_PARTNERS_COLUMN;
    }
    // The couple's two boxes: the source and first target of a partner connector, or of the
    // couple a parents or children connector starts at. Null when missing.
    CPersonObject* FirstBox() const;
    CPersonObject* SecondBox() const;
    // The couple's partner connector: this one, or the source of a parents or children connector.
    const CPersonConnections* Couple() const;

    // Where the connector starts: a partner connector at the couple's first box, a parents or
    // children connector at the couple's partner connector (the other one stays null).
    CPersonObject* m_pSourceBox = nullptr;
    CPersonConnections* m_pSourceConnection = nullptr;
    std::vector<CPersonObject*> m_arrTargets; // the second partner, or the children
    int m_nType = CONNECTION_PARTNERS_ROW;
    int m_bChildren = 0; // made for a couple's children (descendants), 0 for a box's parents
    int m_bHidden = 0;
    int m_nLevel = 0; // left 0 by the tree; the charts' row key
    int m_bArrows = 0;
    int m_nLanes = 0; // the lane count of its group plus 1
    int m_nLane = 0;  // its own lane, from 1
    int m_nKey = 0;   // the group: the first box's row, the child's row, or minus the children's row
    int m_bLeftSide = 0;
    const CDiagramOptions* m_pDiagramOptions = nullptr; // left null by the tree; the charts' settings
};
