// The layout of the family tree: the box size fitted to the texts, the lanes of the child lines,
// the compact and the expanded placement in both orientations, and the move into the window with
// the scroll area and the start box in the middle.

#include "views/core/tree/CFamilyTree.h"

#include "session/family/CFamilySession.h"
#include "model/persons/CPerson.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

void SetRect(CPersonObject* box, int left, int top, int right, int bottom) {
    box->m_rcBox = gfx::Rect{left, top, right, bottom};
}

} // namespace

CPersonObject* CFamilyTree::FirstBox() const {
    return m_arrPersonObjects.empty() ? nullptr : m_arrPersonObjects.front().get();
}

CPersonObject* CFamilyTree::PartnerBoxOf(const CPersonObject* box) const {
    if (!box || !box->m_pPartnerConnection)
        return nullptr;
    const CPersonConnections* couple = box->m_pPartnerConnection;
    // A partner connector holds one partner as its source and the other as its first target, so
    // the other box is found from either end.
    if (couple->m_pSourceBox == box)
        return couple->m_arrTargets.empty() ? nullptr : couple->m_arrTargets.front();
    return couple->m_pSourceBox;
}

void CFamilyTree::RecalcLayoutPersonLinkedObjects() {
    // Setting the scroll area can bring a new window size, which arrives in SetClientSize and
    // calls this method again. The flag ends that inner call before it clears the rectangles the
    // outer one is working on.
    static bool s_inLayout = false; // the scroll area set below may resize the window
    if (!Family() || m_arrPersonObjects.empty() || s_inLayout)
        return;
    s_inLayout = true;
    if (m_pCanvas)
        m_pCanvas->BeginWaitCursor();
    // The old places must go first: the steps below treat a placed box as settled, and
    // LayoutGenerationRows would leave it where the last layout put it.
    for (const auto& box : m_arrPersonObjects)
        box->m_rcBox = gfx::Rect{};
    // Worked out afresh for each layout, because CountLanes only ever widens the gaps. Starting
    // from the old values, a gap once widened would never shrink again.
    m_metrics = CalcMetrics(Settings(), m_dDisplayScale, m_dZoom, true);
    const gfx::Size text = MeasureObjectTexts();
    if (text.cx == 0 || text.cy == 0) {
        EmptyLayout();
    } else {
        const bool compact = IsCompact();
        // This pass comes before any box is placed since it may widen the gap between generations,
        // from which the placement calculates every row.
        if (compact)
            CountLanes(true);
        // All boxes share one size. With a text gap of 5, a photo of 40 and a largest text of 120
        // by 50, a box becomes 5 + 40 + 120 + 10 = 175 wide and max(40, 50) + 10 = 60 high.
        m_metrics.boxWidth = m_metrics.textGap + m_metrics.photoSize + text.cx + 10;
        m_metrics.boxHeight = std::max(m_metrics.photoSize, text.cy) + 10;
        if (compact)
            LayoutCompact();
        else
            LayoutExpanded();
        PlaceIntoWindow();
    }
    if (m_pCanvas)
        m_pCanvas->EndWaitCursor();
    // Each path through the layout must get here. A return added above would leave the flag set
    // and stop all later layouts.
    s_inLayout = false;
}

gfx::Size CFamilyTree::MeasureObjectTexts() {
    // The lines of all boxes first, one batch per font: the measurer keeps their extents, and
    // the batch lets it share the toolkit's work out over several threads.
    std::vector<std::wstring_view> names, unknownNames, infos;
    names.reserve(m_arrPersonObjects.size());
    infos.reserve(2 * m_arrPersonObjects.size());
    for (const auto& box : m_arrPersonObjects)
        box->CollectTextLines(m_dZoom, m_nDpiY, names, unknownNames, infos);
    // One buffer serves the three batches and its contents are not read here; the sizes come back
    // out of the measurer in CalcTextRect below.
    std::vector<gfx::Size> extents;
    const auto measure = [&](const gfx::FontSpec& font, const std::vector<std::wstring_view>& lines) {
        extents.resize(lines.size());
        m_measurer.GetTextExtents(font, m_nDpiY, lines, extents);
    };
    measure(CPersonObject::NameFont(false, m_dZoom, m_nDpiY), names);
    measure(CPersonObject::NameFont(true, m_dZoom, m_nDpiY), unknownNames);
    measure(CPersonObject::InfoFont(m_dZoom, m_nDpiY), infos);

    gfx::Size largest;
    for (const auto& box : m_arrPersonObjects) {
        const gfx::Size size = box->CalcTextRect(m_measurer, m_nDpiY, m_dZoom, m_metrics.textWidth);
        // Width and height are maximised separately and may come from different boxes: texts of
        // 100 by 30 and 80 by 50 give 100 by 50.
        largest.cx = std::max(largest.cx, size.cx);
        largest.cy = std::max(largest.cy, size.cy);
    }
    return largest;
}

void CFamilyTree::CountLanes(bool prePass) {
    // The connectors of the orientation's type in groups of the same key and side, in list
    // order; a connector's lane is its rank from the first (side 0) or from the last (side 1).
    const int type = ChildrenType();
    std::map<std::pair<int, int>, std::vector<CPersonConnections*>> groups;
    for (const auto& connection : m_arrConnections)
        if (connection->m_nType == type)
            groups[{connection->m_nKey, connection->m_bLeftSide ? 1 : 0}].push_back(connection.get());
    const auto count = [&](int key, int side) {
        const auto found = groups.find({key, side});
        return found == groups.end() ? 0 : static_cast<int>(found->second.size());
    };
    // Three connectors of one group get lanes 1, 2, 3 on side 0 and 3, 2, 1 on side 1, so the two
    // sides are numbered in opposite directions and their lines nest the same way.
    for (const auto& [group, members] : groups) {
        const int size = static_cast<int>(members.size());
        for (int i = 0; i < size; ++i)
            members[static_cast<std::size_t>(i)]->m_nLane = group.second ? size - i : i + 1;
    }
    int most = 0;
    for (const auto& connection : m_arrConnections) {
        if (prePass) {
            if (connection->IsPartnerConnection())
                continue;
            // RecalcLayoutParentsForPerson sets the sides of the ancestors' connectors only later,
            // so this pass takes the fuller of the two sides. Two connectors on one side and one
            // on the other give 2 + 1 = 3 lanes, the extra one keeping the last line off the
            // boxes.
            connection->m_nLanes = std::max(count(connection->m_nKey, 1), count(connection->m_nKey, 0)) + 1;
            most = std::max(most, connection->m_nLanes);
        } else {
            // After the placement the sides are known and each connector gets the count of its own
            // side. Connectors of another type have a single lane.
            connection->m_nLanes = connection->m_nType == type
                                       ? count(connection->m_nKey, connection->m_bLeftSide ? 1 : 0) + 1
                                       : 1;
        }
    }
    if (!prePass)
        return;
    // At least a millimetre between the lines of one gap.
    int pitch = TenthMmToPixels(IsVertical() ? m_nDpiY : m_nDpiX, 10);
    if (m_dZoom != 1.0)
        pitch = static_cast<int>(pitch * m_dZoom);
    // The lines lie one beside the other across the gap between generations, which is spaceY in a
    // vertical tree and spaceX in a horizontal one. With a pitch of 4 pixels and 6 lanes the gap
    // becomes at least 24.
    if (IsVertical())
        m_metrics.spaceY = std::max(m_metrics.spaceY, pitch * most);
    else
        m_metrics.spaceX = std::max(m_metrics.spaceX, pitch * most);
}

// --- Compact -------------------------------------------------------------------------------------------

void CFamilyTree::LayoutCompact() {
    // The start couple is placed around the origin, each partner's ancestors grow away from the
    // other partner, and the descendants follow last. Coordinates may be negative here;
    // PlaceIntoWindow moves the finished tree.
    const bool vertical = IsVertical();
    const int w = m_metrics.boxWidth;
    const int h = m_metrics.boxHeight;
    const int x = m_metrics.spaceX;
    const int y = m_metrics.spaceY;
    CPersonObject* d = FirstBox();
    CPersonObject* f = PartnerBoxOf(d);
    m_mapGenerationPos.clear();
    int pos = 0;
    if (d && f && d->HasPerson() && f->HasPerson()) {
        if (vertical) {
            // With w = 100, h = 40 and x = 20 the first box spans -110 to -10 and its partner, set
            // below, 10 to 110, so the middle of the gap is at 0.
            SetRect(d, -(x / 2) - w, -(h / 2), -(x / 2), -(h / 2) + h);
            pos = d->m_rcBox.right;
            RecalcLayoutParentsForPerson(d, 0, &pos, 0);
            // Both partners' parents share one row band. Without this, the second partner's
            // parents would continue from the first one's position and land on the wrong side.
            m_mapGenerationPos.clear();
            SetRect(f, d->m_rcBox.right + x, d->m_rcBox.top, d->m_rcBox.right + x + w, d->m_rcBox.bottom);
            pos = f->m_rcBox.left;
        } else {
            // In a horizontal tree the first partner is the lower one: with h = 40 and y = 20 it
            // spans 10 to 50 and the other -50 to -10. Its ancestors are stacked downwards, the
            // other's upwards.
            SetRect(d, w / 2 - w, y / 2, w / 2, y / 2 + h);
            pos = y / 2;
            RecalcLayoutParentsForPerson(d, 0, &pos, 0);
            m_mapGenerationPos.clear();
            SetRect(f, d->m_rcBox.left, -(y / 2) - h, d->m_rcBox.right, -(y / 2));
            pos = f->m_rcBox.bottom;
        }
        RecalcLayoutParentsForPerson(f, 1, &pos, 0);
    } else if (d) {
        // Only one of the two boxes shows a person here. The start person's box is chosen and
        // centred on the origin, and side 2 spreads its ancestors to both sides.
        CPersonObject* single = d->m_pPerson == m_pStartPerson || !f ? d : f;
        SetRect(single, -(w / 2), -(h / 2), w / 2, -(h / 2) + h);
        pos = 0;
        RecalcLayoutParentsForPerson(single, 2, &pos, 0);
    }
    // Has to follow the placement of the ancestors, which decides on which side each of their
    // connectors lies.
    CountLanes(false);

    // The selected box: the selected person's, else the start person's of the couple.
    CPersonObject* selected = FindObjectByPerson(m_pSelectedPerson);
    if (!selected) {
        for (CPersonObject* candidate : {d, f})
            if (candidate && candidate->m_pPerson && candidate->m_pPerson == m_pStartPerson) {
                selected = candidate;
                break;
            }
        // Falling back on the start person changes only the tree's own selection; the document is
        // not told.
        if (selected)
            m_pSelectedPerson = selected->m_pPerson;
    }
    if (selected) {
        m_pSelectedObject = selected;
        selected->m_bSelected = 1;
    }
    if (d && d->m_pChildConnection) {
        m_mapGenerationRows.clear();
        // Filled in list order, which becomes the order of the boxes within each row.
        for (const auto& owned : m_arrPersonObjects)
            m_mapGenerationRows[owned->m_nGeneration].boxes.push_back(owned.get());
        LayoutGenerationRows(d->m_pChildConnection, 0);
        // The rows hold plain pointers to boxes the tree owns, so they are dropped as soon as the
        // pass is over and cannot outlive a rebuild.
        m_mapGenerationRows.clear();
    }
}

// Places the parents of one box and, by recursion, their ancestors. Side 0 grows to the left
// (downwards in a horizontal tree), side 1 the other way, and side 2 sets one parent on each side.
// On entry pos is where the parents may start; on return from sides 0 and 1 it is one gap past
// their outer box.
void CFamilyTree::RecalcLayoutParentsForPerson(CPersonObject* box, int side, int* pos, int depth) {
    CPersonConnections* parents = box ? box->m_pParentConnection : nullptr;
    // Cyclic data (a person among its own ancestors) ends at the number of rows.
    if (!parents || !parents->m_pSourceConnection || depth > m_nGenerations)
        return;
    const CPersonConnections* couple = parents->m_pSourceConnection;
    CPersonObject* f = couple->m_pSourceBox;
    CPersonObject* m = couple->m_arrTargets.empty() ? nullptr : couple->m_arrTargets.front();
    if (!f || !m)
        return;
    const bool vertical = IsVertical();
    const int w = m_metrics.boxWidth;
    const int h = m_metrics.boxHeight;
    const int x = m_metrics.spaceX;
    const int y = m_metrics.spaceY;
    const gfx::Rect child = box->m_rcBox;
    // CountLanes groups the connectors by this flag in its second pass. Side 2 counts as not left.
    parents->m_bLeftSide = side == 0 ? 1 : 0;
    // The row band the parents go into; its next free position is kept per band, so a person
    // shown twice in a row (pedigree collapse) does not overlap the boxes already there.
    const int band = vertical ? child.top - y - h : child.left - x - w;
    const auto known = m_mapGenerationPos.find(band);
    // A band used before continues where its last couple ended; a new band starts at the caller's
    // position. If an earlier couple ended with its outer box at -230 and x is 20, the next one
    // starts at -250, whatever pos says.
    const int a = known != m_mapGenerationPos.end() ? known->second : *pos;
    switch (side) {
    case 0:
        if (vertical) {
            // On the left the target box m is the inner one. From a = -10 with w = 100 and x = 20,
            // m spans -110 to -10 and f -230 to -130.
            SetRect(m, a - w, child.top - y - h, a, child.top - y);
            SetRect(f, m->m_rcBox.left - x - w, m->m_rcBox.top, m->m_rcBox.left - x, m->m_rcBox.bottom);
        } else {
            SetRect(m, child.left - x - w, a, child.left - x, a + h);
            SetRect(f, m->m_rcBox.left, m->m_rcBox.bottom + y, m->m_rcBox.right, m->m_rcBox.bottom + y + h);
        }
        break;
    case 1:
        if (vertical) {
            // The mirror image of side 0: f is now the inner box and m the outer one, so f stays
            // left of m on both sides.
            SetRect(f, a, child.top - y - h, a + w, child.top - y);
            SetRect(m, f->m_rcBox.right + x, f->m_rcBox.top, f->m_rcBox.right + x + w, f->m_rcBox.bottom);
        } else {
            SetRect(f, child.left - x - w, a - h, child.left - x, a);
            SetRect(m, f->m_rcBox.left, f->m_rcBox.top - y - h, f->m_rcBox.right, f->m_rcBox.top - y);
        }
        break;
    default:
        if (vertical) {
            // The parents straddle pos, and the position kept for the band is not used. At 0 with
            // w = 100 and x = 20, f spans -110 to -10 and m 10 to 110.
            SetRect(f, *pos - x / 2 - w, child.top - y - h, *pos - x / 2, child.top - y);
            SetRect(m, *pos + x / 2, child.top - y - h, *pos + x / 2 + w, child.top - y);
        } else {
            SetRect(f, child.left - x - w, *pos + y / 2, child.left - x, *pos + y / 2 + h);
            SetRect(m, f->m_rcBox.left, *pos - y / 2 - h, f->m_rcBox.right, *pos - y / 2);
        }
        break;
    }
    int v = *pos;
    switch (side) {
    case 0:
        // The inner parent goes first, so its ancestors take the inner places of the rows beyond
        // and the outer parent's follow them. What they use up is tracked in v and in the bands;
        // pos itself moves past this couple only.
        RecalcLayoutParentsForPerson(m, 0, &v, depth + 1);
        RecalcLayoutParentsForPerson(f, 0, &v, depth + 1);
        *pos = vertical ? f->m_rcBox.left - x : f->m_rcBox.bottom + y;
        break;
    case 1:
        RecalcLayoutParentsForPerson(f, 1, &v, depth + 1);
        RecalcLayoutParentsForPerson(m, 1, &v, depth + 1);
        *pos = vertical ? m->m_rcBox.right + x : m->m_rcBox.top - y;
        break;
    default:
        v = vertical ? -(x / 2) : y / 2;
        RecalcLayoutParentsForPerson(f, 0, &v, depth + 1);
        // The ancestors of m start afresh on their own side. Positions left from those of f would
        // draw them over to the left.
        m_mapGenerationPos.clear();
        v = vertical ? x / 2 : -(y / 2);
        RecalcLayoutParentsForPerson(m, 1, &v, depth + 1);
        break;
    }
    // Written after the recursion, when pos already lies past this couple, so the next couple of
    // the same band starts clear of it.
    m_mapGenerationPos[band] = *pos;
}

int CFamilyTree::CountObjectsInGeneration(int row) const {
    const auto found = m_mapRowCount.find(row);
    return found == m_mapRowCount.end() ? 0 : found->second;
}

// Lays out a whole generation as one centred row rather than family by family, then goes down from
// those boxes that are children of the couple it came from.
void CFamilyTree::LayoutGenerationRows(CPersonConnections* children, int depth) {
    if (!children || children->m_arrTargets.empty() || depth > m_nGenerations)
        return;
    const CPersonConnections* couple = children->m_pSourceConnection;
    CPersonObject* q = couple ? couple->m_pSourceBox : nullptr;
    // A couple of which only one box was placed, as when the start person stands alone, is
    // measured from the target box instead.
    if ((!q || !q->IsPlaced()) && couple && !couple->m_arrTargets.empty())
        q = couple->m_arrTargets.front();
    if (!q)
        return;
    const bool vertical = IsVertical();
    const int w = m_metrics.boxWidth;
    const int h = m_metrics.boxHeight;
    const int x = m_metrics.spaceX;
    const int y = m_metrics.spaceY;
    // The edge at which the row starts, one gap past the parent's box. The parent must therefore
    // have its place before its children's row is laid out.
    const int a = vertical ? q->m_rcBox.bottom + y : q->m_rcBox.right + x;
    const CPersonConnections* siblings = q->m_pChildConnection;
    const int row = children->m_arrTargets.front()->m_nGeneration;
    const auto found = m_mapGenerationRows.find(row);
    if (found == m_mapGenerationRows.end())
        return;
    GenerationRow& generation = found->second; // stays valid: the recursion adds no rows
    const auto isSibling = [siblings](const CPersonObject* box) {
        return siblings && box->m_pChildConnection &&
               std::find(siblings->m_arrTargets.begin(), siblings->m_arrTargets.end(), box) !=
                   siblings->m_arrTargets.end();
    };
    // Once a row is placed, a further pass over it only goes down from the siblings, so it
    // takes them in row order instead of walking the whole row again for every couple.
    if (generation.placed) {
        // A box's index in its row is its place in the row list: both follow the order of creation.
        std::vector<std::pair<int, CPersonObject*>> down;
        if (siblings)
            for (CPersonObject* box : siblings->m_arrTargets)
                if (box && box->m_nGeneration == row && box->m_pChildConnection)
                    down.emplace_back(box->m_nIndexInGeneration, box);
        // Taking the boxes by their index keeps the order of a full walk over the row, and unique
        // then drops a box that the connector lists twice.
        std::sort(down.begin(), down.end());
        down.erase(std::unique(down.begin(), down.end()), down.end());
        for (const auto& [index, box] : down)
            LayoutGenerationRows(box->m_pChildConnection, depth + 1);
        return;
    }
    const int n = CountObjectsInGeneration(row);
    // With n = 3, w = 100 and x = 20 the row is 340 long and starts at -170, giving -170 to -70,
    // -50 to 50 and 70 to 170. A horizontal tree starts at the lower end and works upwards: h = 40
    // and y = 20 start at 80.
    int c = vertical ? -((n * (x + w) - x) / 2) : (n * (y + h) - y) / 2;
    for (CPersonObject* box : generation.boxes) {
        // A box that already has its place keeps it, but c still moves on below, so its slot in
        // the row stays free.
        if (!box->IsPlaced()) {
            if (vertical)
                SetRect(box, c, a, c + w, a + h);
            else
                SetRect(box, a, c - h, a + w, c);
        }
        // The row below takes its edge from this box, so the descent comes only after the box is
        // placed.
        if (isSibling(box))
            LayoutGenerationRows(box->m_pChildConnection, depth + 1);
        c += vertical ? x + w : -(y + h);
    }
    generation.placed = std::all_of(generation.boxes.begin(), generation.boxes.end(),
                                    [](const CPersonObject* box) { return box->IsPlaced(); });
}

// --- Expanded ------------------------------------------------------------------------------------------

void CFamilyTree::LayoutExpanded() {
    const bool vertical = IsVertical();
    CPersonObject* d = FirstBox();
    CPersonObject* f = PartnerBoxOf(d);
    if (!d)
        return;
    int pos = 0;
    int extent = 0;
    // The extent is the outermost edge used so far, the right one in a vertical tree and the top
    // one in a horizontal tree. The partner's ancestors start one gap past it, so the two ancestor
    // trees cannot overlap.
    LayoutAncestorsExpanded(d, &pos, 0, &extent);
    pos = vertical ? extent + m_metrics.spaceX : extent - m_metrics.spaceY;
    if (f)
        LayoutAncestorsExpanded(f, &pos, 0, &extent);
    if (!(f && d->HasPerson() && f->HasPerson() && f->m_pChildConnection))
        return;
    // LayoutCoupleExpanded starts at 0 and places the couple anew above its children. The places
    // found with the ancestors are kept here and put back at the end.
    const gfx::Rect d0 = d->m_rcBox;
    const gfx::Rect f0 = f->m_rcBox;
    pos = 0;
    LayoutCoupleExpanded(d, f, &pos, 0, 0, 0);
    // The children's row centred on the middle of the gap between the two partners.
    const int row = d->m_nGeneration;
    // Starts inside out, so the first box sets all four edges. If no child is placed, left stays
    // greater than right and nothing is moved.
    gfx::Rect bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                     std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const auto& box : m_arrPersonObjects) {
        if (box->m_nGeneration != row + 1 || !box->IsPlaced())
            continue;
        bounds.left = std::min(bounds.left, box->m_rcBox.left);
        bounds.top = std::min(bounds.top, box->m_rcBox.top);
        bounds.right = std::max(bounds.right, box->m_rcBox.right);
        bounds.bottom = std::max(bounds.bottom, box->m_rcBox.bottom);
    }
    if (bounds.left <= bounds.right) {
        // With a gap from 100 to 160 between the partners its middle is 130. A children's row from
        // 0 to 300 is then moved by 130 - 150 - 0 = -20 and has its own middle at 130. Along the
        // other axis the couple stood at 0, so its real edge is the distance to move.
        const int dx =
            vertical ? d0.right + (f0.left - d0.right) / 2 - bounds.Width() / 2 - bounds.left : d0.left;
        const int dy =
            vertical ? d0.top : d0.top + (f0.bottom - d0.top) / 2 - bounds.Height() / 2 - bounds.top;
        // The distance was measured on the children's row, but it applies to all later
        // generations, so the descendants keep their places relative to each other.
        for (const auto& box : m_arrPersonObjects)
            if (box->m_nGeneration > row && box->IsPlaced())
                box->m_rcBox = box->m_rcBox.Offset(dx, dy);
    }
    d->m_rcBox = d0;
    f->m_rcBox = f0;
}

int CFamilyTree::LayoutAncestorsExpanded(CPersonObject* box, int* pos, int depth, int* extent) {
    const bool vertical = IsVertical();
    const int w = m_metrics.boxWidth;
    const int h = m_metrics.boxHeight;
    const int x = m_metrics.spaceX;
    const int y = m_metrics.spaceY;
    int r = *pos;
    const CPersonConnections* parents = box->m_pParentConnection;
    const CPersonConnections* couple = parents ? parents->m_pSourceConnection : nullptr;
    CPersonObject* f = couple ? couple->m_pSourceBox : nullptr;
    CPersonObject* m = couple && !couple->m_arrTargets.empty() ? couple->m_arrTargets.front() : nullptr;
    if (f && m && depth < m_nGenerations) {
        // Parents are placed before their child, as the child's place is derived from theirs. A
        // box without a pair of parents simply takes the position it was given.
        LayoutAncestorsExpanded(f, pos, depth + 1, extent);
        *pos = vertical ? *extent + x : *extent - y;
        LayoutAncestorsExpanded(m, pos, depth + 1, extent);
        // Centres the box on its parents: with f starting at 0, m ending at 220 and w = 100 the
        // result is 0 + 110 - 50 = 60, so the box spans 60 to 160. In a horizontal tree r is the
        // lower edge instead.
        r = vertical ? f->m_rcBox.left + (m->m_rcBox.right - f->m_rcBox.left) / 2 - w / 2
                     : f->m_rcBox.bottom - (f->m_rcBox.bottom - m->m_rcBox.top) / 2 + h / 2;
    }
    if (vertical) {
        // The start couple's row ends at 0 and each generation back lies one box and one gap
        // further: with y = 30 and h = 40, depth 2 ends at -140.
        const int bottom = -(depth * (y + h));
        SetRect(box, r, bottom - h, r + w, bottom);
        *extent = std::max(*extent, box->m_rcBox.right);
    } else {
        const int right = -(depth * (x + w));
        SetRect(box, right - w, r - h, right, r);
        *extent = std::min(*extent, box->m_rcBox.top);
    }
    return r;
}

// Places the children first and then centres the couple over the stretch they used. The row
// argument is a coordinate, not a generation number, and siblings is the number of children in the
// family the box belongs to. The depth limit also ends the recursion on cyclic data.
void CFamilyTree::LayoutCoupleExpanded(CPersonObject* first, CPersonObject* second, int* pos, int row,
                                       int siblings, int depth) {
    if (!first || depth > m_nGenerations)
        return;
    const bool vertical = IsVertical();
    const int w = m_metrics.boxWidth;
    const int h = m_metrics.boxHeight;
    const int x = m_metrics.spaceX;
    const int y = m_metrics.spaceY;
    // Children are passed in alone. One who has a partner is replaced by the couple in its
    // connector's order, so the child may end up in the second place.
    if (!second && first->m_pPartnerConnection) {
        const CPersonConnections* couple = first->m_pPartnerConnection;
        first = couple->m_pSourceBox;
        second = couple->m_arrTargets.empty() ? nullptr : couple->m_arrTargets.front();
        if (!first)
            return;
    }
    int c = *pos;
    if (second) {
        // An unknown partner keeps no place of its own: the known one takes the second place.
        if (second->m_bUnknown)
            second = first;
        if (const CPersonConnections* children = second->m_pChildConnection) {
            const int count = static_cast<int>(children->m_arrTargets.size());
            const int childRow = row + (vertical ? y + h : x + w);
            for (int i = 0; i < count; ++i) {
                LayoutCoupleExpanded(children->m_arrTargets[static_cast<std::size_t>(i)], nullptr, pos,
                                     childRow, count, depth + 1);
                // The gap goes between children only; after the last one pos stays at the end of
                // the row, where the width is taken.
                if (i + 1 < count)
                    *pos += vertical ? x : -y;
            }
        }
    }
    const int e = *pos;
    const int span = vertical ? x + 2 * w : y + 2 * h;
    if (second) {
        // Children from 0 to 460 under a couple of span 220 move the couple by 120, to 120 to 340,
        // with both middles at 230. When the children need less than the couple does, it stays at
        // the start.
        const int across = std::abs(e - c);
        if (across > 0 && span < across)
            c += vertical ? (across - span) / 2 : -((across - span) / 2);
        if (vertical) {
            SetRect(first, c, row, c + w, row + h);
            // For an unknown partner both names mean the same box, so this second call overrides
            // the first and the box ends up in the second place.
            SetRect(second, c + w + x, row, c + 2 * w + x, row + h);
            c = second->m_rcBox.right;
        } else {
            SetRect(first, row, c - h, row + w, c);
            SetRect(second, row, first->m_rcBox.top - y - h, row + w, first->m_rcBox.top - y);
            c = second->m_rcBox.top;
        }
    } else {
        // An only child without a partner is centred under its parents: with w = 100 and x = 20
        // the span is 220, so the box moves by 60 and spans 60 to 160.
        if (siblings == 1)
            c += vertical ? (span - w) / 2 : -((span - h) / 2);
        if (vertical) {
            SetRect(first, c, row, c + w, row + h);
            c = first->m_rcBox.right;
        } else {
            SetRect(first, row, c - h, row + w, c);
            c = first->m_rcBox.top;
        }
    }
    // The position only moves outwards. Whichever reaches further, the couple or its children,
    // decides where the next family may start.
    if (vertical ? c > *pos : c < *pos)
        *pos = c;
}

// --- Into the window ---------------------------------------------------------------------------------

void CFamilyTree::PlaceIntoWindow() {
    gfx::Rect bounds{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                     std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const auto& box : m_arrPersonObjects) {
        if (!box->IsPlaced())
            continue;
        bounds.left = std::min(bounds.left, box->m_rcBox.left);
        bounds.top = std::min(bounds.top, box->m_rcBox.top);
        bounds.right = std::max(bounds.right, box->m_rcBox.right);
        bounds.bottom = std::max(bounds.bottom, box->m_rcBox.bottom);
    }
    // The edges are still inside out, so not a single box was placed.
    if (bounds.left > bounds.right) {
        EmptyLayout();
        return;
    }
    const int cw = m_sizeClient.cx;
    const int ch = m_sizeClient.cy;
    const int tw = bounds.right - bounds.left + m_metrics.marginX;
    const int th = bounds.bottom - bounds.top + 2 * m_metrics.marginY;
    CPersonObject* anchor = FirstBox();
    // The scroll position is centred on the start person, whose box need not be the first of the
    // couple.
    if (anchor && (!anchor->m_pPerson || anchor->m_pPerson != m_pStartPerson))
        anchor = PartnerBoxOf(anchor);
    // A tree wider than the window starts at its left edge, a narrower one is centred: a tw of 600
    // in a client width of 1000 starts at 200. Vertically a tall tree keeps one margin above it.
    const int dx = tw > cw ? -bounds.left : (cw - tw) / 2 - bounds.left;
    const int dy = th > ch ? m_metrics.marginY - bounds.top : (ch - th) / 2 - bounds.top;
    for (const auto& box : m_arrPersonObjects)
        if (box->IsPlaced())
            box->m_rcBox = box->m_rcBox.Offset(dx, dy);
    int cx = m_sizeScroll.cx == tw ? tw : std::max(cw, tw);
    int cy = m_sizeScroll.cy == th ? th : std::max(ch, th);
    // A tree too wide for the window brings a horizontal scroll bar, which covers some of the
    // height, so the area grows downwards by the bar's height. The vertical bar does the same to
    // the width.
    if (cw < tw)
        cy += m_nScrollBarHeight;
    if (ch < th)
        cx += m_nScrollBarWidth;
    m_sizeScroll = gfx::Size{cx, cy};
    // The start box in the middle of the window, never before the start nor past the end.
    m_ptScroll = gfx::Point{};
    if (anchor && anchor->IsPlaced()) {
        const gfx::Rect& r = anchor->m_rcBox;
        // The comparison also protects std::clamp, whose upper bound must not lie below the lower
        // one. A box from 900 to 1000 in a window of 800 and an area of 2000 gives 950 - 400 =
        // 550.
        if (cx > cw)
            m_ptScroll.x = std::clamp(r.left + (r.right - r.left) / 2 - cw / 2, 0, cx - cw);
        if (cy > ch)
            m_ptScroll.y = std::clamp(r.top + (r.bottom - r.top) / 2 - ch / 2, 0, cy - ch);
    }
    if (m_pCanvas)
        m_pCanvas->SetScrollArea(m_sizeScroll, m_ptScroll);
    Invalidate(false);
}

void CFamilyTree::EmptyLayout() {
    // Nothing to scroll: the scroll area is the window itself.
    m_sizeScroll = m_sizeClient;
    m_ptScroll = gfx::Point{};
    if (m_pCanvas)
        m_pCanvas->SetScrollArea(m_sizeScroll, m_ptScroll);
    Invalidate(true);
}

void CFamilyTree::SetClientSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    if (gfx::Size{width, height} != m_sizeClient) {
        // Stored before the layout, which reads it to centre the tree and to size the scroll area.
        m_sizeClient = gfx::Size{width, height};
        if (Family() && !m_arrPersonObjects.empty())
            RecalcLayoutPersonLinkedObjects();
        else
            EmptyLayout();
    }
    Invalidate(false);
}

void CFamilyTree::SetScrollBarSizes(int verticalWidth, int horizontalHeight) {
    // Negative sizes count as no bar. The values are used at the next layout; setting them does
    // not start one.
    m_nScrollBarWidth = std::max(0, verticalWidth);
    m_nScrollBarHeight = std::max(0, horizontalHeight);
}
