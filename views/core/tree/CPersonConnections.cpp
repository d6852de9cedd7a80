/*
 * Draws the dotted lines between two partners or from a couple to its children, and finds the
 * marker in the gap between partners. A children's connection holds only the children as targets
 * and reaches the parents' boxes through its source connection, which Couple hides from the rest.
 * Draw first settles the start point from the connection's type, then runs one line to the partner
 * or a three-part line to each child shown. Boxes keep unscrolled coordinates, so drawing and hit
 * testing both subtract the scroll position.
 */
#include "views/core/tree/CPersonConnections.h"

#include "views/core/tree/CPersonObject.h"
#include "views/core/tree/TreePictures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr gfx::Colour kLineColour{128, 128, 128};
constexpr int kMarkerWidth = 15;
constexpr int kMarkerHeight = 10;
constexpr int kChildOffset = 5; // a child's line meets it this far towards the parents' axis

bool Shows(const CPersonObject* box) {
    return box && box->HasPerson() && box->IsPlaced();
}

// Half the width is added to the left edge so that rounding does not change with scrolling: 5 to
// 10 gives 7, and the same box scrolled by 10, -5 to 0, gives -3. Halving the sum would give -2
// there, one pixel off.
int MiddleX(const gfx::Rect& r) {
    return r.left + (r.right - r.left) / 2;
}
int MiddleY(const gfx::Rect& r) {
    return r.top + (r.bottom - r.top) / 2;
}

// Only the direction of from matters, not its distance. For a line down to (50, 40), dx is 0 and
// dy is 1, so the base lies at y 34 with corners at x 47 and 53. The brush set by the caller fills
// it.
void DrawArrowHead(gfx::IDrawingSurface& s, gfx::Point from, gfx::Point to) {
    const int dx = to.x == from.x ? 0 : (to.x > from.x ? 1 : -1);
    const int dy = to.y == from.y ? 0 : (to.y > from.y ? 1 : -1);
    const int length = 6;
    const int half = 3;
    const gfx::Point back{to.x - dx * length, to.y - dy * length};
    const std::array<gfx::Point, 3> head = {to, gfx::Point{back.x - dy * half, back.y - dx * half},
                                            gfx::Point{back.x + dy * half, back.y + dx * half}};
    s.DrawPolygon(head);
}

} // namespace

// Null for a children's connection without a source connection; FirstBox and SecondBox then return
// null too, and Draw stops because Shows rejects null.
const CPersonConnections* CPersonConnections::Couple() const {
    return IsPartnerConnection() ? this : m_pSourceConnection;
}

CPersonObject* CPersonConnections::FirstBox() const {
    const CPersonConnections* couple = Couple();
    return couple ? couple->m_pSourceBox : nullptr;
}

CPersonObject* CPersonConnections::SecondBox() const {
    const CPersonConnections* couple = Couple();
    return couple && !couple->m_arrTargets.empty() ? couple->m_arrTargets.front() : nullptr;
}

void CPersonConnections::Draw(gfx::IDrawingSurface& surface, int scrollX, int scrollY, int boxWidth,
                              int boxHeight, int spaceX, int spaceY, bool compact) {
    if (m_arrTargets.empty() || m_bHidden || !Shows(m_arrTargets.front()))
        return;
    const bool partners = IsPartnerConnection();
    const CPersonObject* first = FirstBox();
    const CPersonObject* second = SecondBox();
    if (partners && !Shows(first))
        return;
    if (!partners) {
        // The lines start at the couple; a partner that is not drawn (the placeholder of a
        // missing partner) leaves the visible one to start from.
        if (!Shows(first))
            std::swap(first, second);
        if (!Shows(first))
            return;
    }
    // Taken only now, because the swap above may have changed which partner the lines start from.
    const gfx::Rect a = first->m_rcBox.Offset(-scrollX, -scrollY);
    const gfx::Rect b = m_arrTargets.front()->m_rcBox.Offset(-scrollX, -scrollY);
    const bool bothPartners = Shows(second);
    const gfx::Rect other = bothPartners ? second->m_rcBox.Offset(-scrollX, -scrollY) : gfx::Rect{};
    const CPersonConnections* couple = Couple();
    const int coupleType = couple ? couple->m_nType : 0;

    int x0 = 0;
    int y0 = 0;
    switch (m_nType) {
    case CONNECTION_PARTNERS_ROW:
        // The start is on the edge of the first box that faces the partner, so the line does not
        // cross the box.
        x0 = b.right < a.left ? a.left : a.right;
        y0 = MiddleY(a);
        break;
    case CONNECTION_PARTNERS_COLUMN:
        x0 = MiddleX(a);
        y0 = b.top < a.bottom ? a.top : a.bottom;
        break;
    case CONNECTION_CHILDREN_BELOW:
        if (!bothPartners) {
            x0 = MiddleX(a);
            y0 = a.bottom;
        } else {
            // The gap may be negative when the other partner is on the left. With a at 200 to 300
            // and other at 50 to 150 it is -250, and x0 becomes 300 - 125 = 175, still the middle
            // between the boxes as long as both are equally wide.
            const int gap = coupleType == CONNECTION_PARTNERS_ROW ? other.left - a.right : spaceX;
            x0 = a.right + gap / 2;
            y0 = a.top + boxHeight / 2;
        }
        break;
    case CONNECTION_CHILDREN_RIGHT:
        if (!bothPartners) {
            x0 = a.right;
            y0 = MiddleY(a);
        } else {
            x0 = a.left + boxWidth / 2;
            if (coupleType == CONNECTION_PARTNERS_COLUMN) {
                // The middle between the upper partner's top and the lower one's bottom.
                const int top = std::min(a.top, other.top);
                y0 = top + (std::max(a.bottom, other.bottom) - top) / 2;
            } else {
                y0 = MiddleY(a);
            }
        }
        break;
    default:
        return;
    }

    // Unknown types have returned before this point, so each path from here on has to reach a
    // Restore.
    surface.Save();
    surface.SetPen(gfx::Pen{kLineColour, 1, gfx::PenStyle::Dot});
    surface.SetBrush(gfx::Brush::Solid(kLineColour));
    if (partners) {
        if (m_arrTargets.size() == 1) {
            int x1 = 0;
            int y1 = 0;
            bool aligned = false;
            if (m_nType == CONNECTION_PARTNERS_ROW) {
                x1 = b.right < a.left ? b.right : b.left;
                y1 = MiddleY(b);
                aligned = y1 == y0;
            } else {
                x1 = MiddleX(b);
                y1 = b.top < a.bottom ? b.bottom : b.top;
                aligned = x1 == x0;
            }
            // The partners are joined by a single straight line, so nothing is drawn unless their
            // middles agree exactly.
            if (aligned) {
                surface.DrawLine(gfx::Point{x0, y0}, gfx::Point{x1, y1});
                const bool room = m_nType == CONNECTION_PARTNERS_ROW ? std::abs(x1 - x0) > kMarkerWidth
                                                                     : std::abs(y1 - y0) > kMarkerHeight;
                if (room)
                    DrawTreePicture(surface, TREE_PICTURE_COUPLE,
                                    gfx::Rect::FromXYWH(x0 + (x1 - x0) / 2 - 7, y0 + (y1 - y0) / 2 - 5,
                                                        kMarkerWidth, kMarkerHeight));
            }
        }
        surface.Restore();
        return;
    }

    for (const CPersonObject* child : m_arrTargets) {
        if (!Shows(child))
            continue;
        const gfx::Rect c = child->m_rcBox.Offset(-scrollX, -scrollY);
        if (m_nType == CONNECTION_CHILDREN_BELOW) {
            int xc = MiddleX(c);
            int bus = a.bottom + spaceY / 2;
            if (compact) {
                const int step = spaceY / (m_nLanes + 1);
                if (xc > x0) {
                    xc -= kChildOffset;
                    // The flag chooses the edge the lanes are counted from: up from this child's
                    // top if set, otherwise down from the parents' bottom.
                    bus = m_bLeftSide ? c.top - (m_nLanes - m_nLane) * step
                                      : a.bottom + (m_nLanes - m_nLane) * step;
                } else if (xc < x0) {
                    xc += kChildOffset;
                    bus = !m_bLeftSide ? a.bottom + m_nLane * step : c.top - m_nLane * step;
                }
            }
            surface.DrawLine(gfx::Point{x0, y0}, gfx::Point{x0, bus});
            surface.DrawLine(gfx::Point{x0, bus}, gfx::Point{xc, bus});
            surface.DrawLine(gfx::Point{xc, c.top}, gfx::Point{xc, bus});
            if (m_bArrows)
                DrawArrowHead(surface, gfx::Point{xc, bus}, gfx::Point{xc, c.top});
        } else {
            int yc = MiddleY(c);
            int bus = a.right + spaceX / 2;
            if (compact) {
                const int step = spaceX / (m_nLanes + 1);
                if (yc > y0) {
                    yc -= kChildOffset;
                    // Here the flag works the other way round from children below: if set, lanes
                    // count from the parents' right edge, otherwise back from the child's left
                    // edge.
                    bus = !m_bLeftSide ? c.left - (m_nLanes - m_nLane) * step
                                       : a.right + (m_nLanes - m_nLane) * step;
                } else if (yc < y0) {
                    yc += kChildOffset;
                    bus = m_bLeftSide ? a.right + m_nLane * step : c.left - m_nLane * step;
                }
            }
            surface.DrawLine(gfx::Point{x0, y0}, gfx::Point{bus, y0});
            surface.DrawLine(gfx::Point{bus, y0}, gfx::Point{bus, yc});
            surface.DrawLine(gfx::Point{c.left, yc}, gfx::Point{bus, yc});
            if (m_bArrows)
                DrawArrowHead(surface, gfx::Point{bus, yc}, gfx::Point{c.left, yc});
        }
    }
    surface.Restore();
}

// The result is in unscrolled coordinates, and an empty rectangle means there is no marker to hit.
gfx::Rect CPersonConnections::MarkerRect() const {
    if (!IsPartnerConnection() || m_arrTargets.empty())
        return gfx::Rect{};
    const CPersonObject* first = m_pSourceBox;
    const CPersonObject* second = m_arrTargets.front();
    if (!Shows(first) || !Shows(second))
        return gfx::Rect{};
    const gfx::Rect& a = first->m_rcBox;
    const gfx::Rect& b = second->m_rcBox;
    gfx::Rect gap;
    gfx::Rect marker;
    if (m_nType == CONNECTION_PARTNERS_ROW) {
        // The gap between the partners, whichever side the second one is on.
        const int g1 = b.right < a.left ? b.right : a.right;
        const int g2 = b.right < a.left ? a.left : b.left;
        if (g2 - g1 <= kMarkerWidth)
            return gfx::Rect{};
        gap = gfx::Rect{g1, a.top, g2, a.bottom};
        marker = gfx::Rect::FromXYWH(g1 + (g2 - g1) / 2 - 7, MiddleY(a) + (MiddleY(b) - MiddleY(a)) / 2 - 5,
                                     kMarkerWidth, kMarkerHeight);
    } else {
        const int h1 = b.bottom < a.top ? b.bottom : a.bottom;
        const int h2 = b.bottom < a.top ? a.top : b.top;
        if (h2 - h1 <= kMarkerHeight)
            return gfx::Rect{};
        gap = gfx::Rect{a.left, h1, a.right, h2};
        marker = gfx::Rect::FromXYWH(MiddleX(a) + (MiddleX(b) - MiddleX(a)) / 2 - 7, h1 + (h2 - h1) / 2 - 5,
                                     kMarkerWidth, kMarkerHeight);
    }
    // The marker's height follows both boxes but the gap only the first, so partners at different
    // heights may have it cut or emptied.
    return marker.Intersect(gap);
}

// The point is in view coordinates, so the marker is moved by the scroll position just as Draw
// moves the boxes.
bool CPersonConnections::HitTestMarker(int x, int y, int scrollX, int scrollY) const {
    const gfx::Rect marker = MarkerRect();
    return !marker.IsEmpty() && marker.Offset(-scrollX, -scrollY).Contains(gfx::Point{x, y});
}
