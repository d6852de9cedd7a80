// The chart layout: box metrics and one common box size, the placement (aligned to the family
// tree or rows packed outward), centring in the page body, the zoom, and the mosaic of sheets or
// the fit onto one sheet.

#include <algorithm>
#include <climits>

#include "session/settings/CDiagramOptions.h"
#include "charts/core/CDiagramView.h"
#include "reports/core/CReportDevice.h"

namespace {

// RecalcLayout empties every rectangle before it measures, so a non-empty one belongs to the
// current pass. Visibility is tested as well because the placement can write a rectangle for a
// hidden root.
bool Placed(const CPersonObjectDiagram& b) {
    return b.m_pPerson && b.IsVisible() && !b.m_rcBox.IsEmpty();
}

// Goes from a box's parent connector to the couple it springs from. A null connector or a missing
// couple gives null, so callers need test only the result.
CPersonObjectDiagram* CoupleFirst(const CPersonConnectionsDiagram* pc) {
    const CPersonConnectionsDiagram* couple = pc ? pc->SourceCouple() : nullptr;
    return couple ? couple->SourceBox() : nullptr;
}
// The couple's first target is the second parent. A couple without targets gives null, which the
// placement treats as a single parent.
CPersonObjectDiagram* CoupleSecond(const CPersonConnectionsDiagram* pc) {
    const CPersonConnectionsDiagram* couple = pc ? pc->SourceCouple() : nullptr;
    return couple && !couple->m_arrTargets.empty() ? couple->Member(0) : nullptr;
}
bool Shown(const CPersonObjectDiagram* b) {
    return b && b->IsVisible();
}

} // namespace

// Writes only the two edges along the row and leaves the other two as they were. A rectangle is
// complete only after both SetRow and SetGeneration have run on it.
void CDiagramView::SetRow(gfx::Rect& r, int start, int end) const {
    if (m_bVertical) {
        r.left = start;
        r.right = end;
    } else {
        r.top = start;
        r.bottom = end;
    }
}

void CDiagramView::SetGeneration(gfx::Rect& r, int start, int end) const {
    if (m_bVertical) {
        r.top = start;
        r.bottom = end;
    } else {
        r.left = start;
        r.right = end;
    }
}

// Width and height are maximised separately, so the common size need not be that of any one box:
// 120 x 40 and 90 x 60 give 120 x 60. With no visible person the result is 0 x 0. The rectangles
// left here are provisional; the placement overwrites their edges.
gfx::Size CDiagramView::MeasureBoxes(CReportDevice& dc) {
    int w = 0, h = 0;
    for (auto& box : m_arrBoxes) {
        if (!box->m_pPerson || !box->IsVisible())
            continue;
        box->LayoutText(dc, m_rcBody, false, 0, 1.0);
        w = std::max(w, box->m_rcBox.Width());
        h = std::max(h, box->m_rcBox.Height());
    }
    return gfx::Size{w, h};
}

// Parents are placed before the box, because its row is derived from theirs; the return value is
// its row start. The whole recursion shares running. With Wa() 100 and Ga() 20, two parents
// without ancestors take 0..100 and 120..220, and the child gets 0 + 220 / 2 - 50 = 60, so
// 60..160.
int CDiagramView::PositionAncestors(CPersonObjectDiagram* box, int& running, int depth, int upward) {
    int a = running;
    if (const CPersonConnectionsDiagram* pc = box->ParentConnector()) {
        CPersonObjectDiagram* f = CoupleFirst(pc);
        CPersonObjectDiagram* m = CoupleSecond(pc);
        const bool fv = Shown(f), mv = Shown(m);
        if (fv) {
            PositionAncestors(f, running, depth + 1, upward);
            // A box without parents does not move running itself, so the caller steps past the
            // father here before the mother's branch starts.
            running += Wa();
        }
        if (mv) {
            if (fv)
                running += Ga();
            PositionAncestors(m, running, depth + 1, upward);
        }
        if (fv && mv)
            a = RowStart(f->m_rcBox) + (RowEnd(m->m_rcBox) - RowStart(f->m_rcBox)) / 2 - Wa() / 2;
        else if (fv)
            a = RowStart(f->m_rcBox);
        else if (mv)
            a = RowStart(m->m_rcBox);
        // Neither parent shown: placed like a box without parents.
    }
    SetRow(box->m_rcBox, a, a + Wa());
    // The two directions mirror each other about 0. With Gg() 20, Wg() 50 and depth 2, g is 140:
    // the box spans 140..190, or -190..-140 when upward is set.
    const int g = (Gg() + Wg()) * depth;
    if (upward == 0)
        SetGeneration(box->m_rcBox, g, g + Wg());
    else
        SetGeneration(box->m_rcBox, -g - Wg(), -g);
    return a;
}

// Children are placed first, from the same start the box then takes, so a parent is flush with its
// first child instead of centred. Unlike in PositionAncestors, running comes back at the end of
// the occupied stretch, and the caller adds only the gap.
void CDiagramView::PositionDescendants(CPersonObjectDiagram* box, int& running, int base) {
    const int s = running;
    bool first = true;
    for (const CPersonConnectionsDiagram* fan : FansOf(box)) {
        for (std::size_t i = 0; i < fan->m_arrTargets.size(); ++i) {
            if (!first)
                running += Ga();
            first = false;
            PositionDescendants(fan->Member(i), running, base);
        }
    }
    SetRow(box->m_rcBox, s, s + Wa());
    // Descendants have negative generations, each child one lower than its parent, so subtracting
    // step * k moves them forward. With step 70 and base 0, generation -1 starts at 70. In the
    // last branch base is the far edge of generation 0, and the children run towards smaller
    // coordinates.
    const int k = box->m_nGeneration;
    const int step = Gg() + Wg();
    if (m_bVertical)
        SetGeneration(box->m_rcBox, base - step * k, base - step * k + Wg());
    else if (m_bUpward)
        SetGeneration(box->m_rcBox, base - step * k, base - step * k + Wg());
    else
        SetGeneration(box->m_rcBox, base + step * k - Wg(), base + step * k);
    // Partners may reach further than the children. With boxes of 100, a childless person with one
    // partner ends at 200, and the next sibling must start after that.
    const int b = PositionPartners(box);
    running = std::max(running, b);
}

// Visible partners follow the box without a gap and share its generation edges, so the box must
// have its full rectangle first. A box at 0..100 with two partners returns 300; without a visible
// partner its own end is returned.
int CDiagramView::PositionPartners(CPersonObjectDiagram* box) {
    int b = RowEnd(box->m_rcBox);
    for (CPersonObject* p : box->m_arrPartners) {
        auto* partner = static_cast<CPersonObjectDiagram*>(p);
        if (!partner->IsVisible())
            continue;
        SetRow(partner->m_rcBox, b, b + Wa());
        SetGeneration(partner->m_rcBox, GenStart(box->m_rcBox), GenEnd(box->m_rcBox));
        b += Wa();
    }
    return b;
}

// Side 2 is the call for the root and splits the parents to both sides of def; side 1 then packs
// towards larger row coordinates and side 0 towards smaller ones. A generation coordinate is taken
// from the child's rectangle, so the child must be placed before its parents.
void CDiagramView::PackAncestorRows(CPersonObjectDiagram* box, int side, int def, int upward) {
    const CPersonConnectionsDiagram* pc = box->ParentConnector();
    if (!pc)
        return;
    CPersonObjectDiagram* f = CoupleFirst(pc);
    CPersonObjectDiagram* m = CoupleSecond(pc);
    if (!f)
        return;
    // The mark is kept per level, not per branch: couples of one generation continue where the
    // previous couple stopped, whoever their children are. def applies only when a level is first
    // reached.
    const auto found = m_mapLevelPos.find(f->m_nLevel);
    int p = found != m_mapLevelPos.end() ? found->second : def;
    const gfx::Rect& r = box->m_rcBox;
    auto placeGeneration = [&](CPersonObjectDiagram* parent) {
        if (m_bVertical) {
            if (upward)
                SetGeneration(parent->m_rcBox, r.top - Gg() - Wg(), r.top - Gg());
            else
                SetGeneration(parent->m_rcBox, r.bottom + Gg(), r.bottom + Gg() + Wg());
        } else if (upward) {
            SetGeneration(parent->m_rcBox, r.left - Gg() - Wg(), r.left - Gg());
        } else {
            SetGeneration(parent->m_rcBox, r.right + Gg(), r.right + Gg() + Wg());
        }
    };
    const int wa = Wa(), ga = Ga();
    if (side == 2) {
        if (m_bVertical) {
            if (Shown(f)) {
                SetRow(f->m_rcBox, def - ga / 2 - wa, def - ga / 2);
                placeGeneration(f);
            }
            if (Shown(m)) {
                SetRow(m->m_rcBox, def + ga / 2, def + ga / 2 + wa);
                placeGeneration(m);
            }
            // The new starts count from row coordinate 0, which is where the centred root puts
            // def. With a gap of 20 and boxes of 100 the father takes -110..-10, and his ancestors
            // start at -10 and run outward.
            PackAncestorRows(f, 0, -(ga / 2), upward);
            // Both sides use the same level keys. Without clearing, the mother's ancestors would
            // start from the marks the father's side left.
            m_mapLevelPos.clear();
            if (m)
                PackAncestorRows(m, 1, ga / 2, upward);
        } else {
            if (Shown(f)) {
                SetRow(f->m_rcBox, p + ga / 2, p + ga / 2 + wa);
                placeGeneration(f);
            }
            if (Shown(m)) {
                SetRow(m->m_rcBox, p - ga / 2 - wa, p - ga / 2);
                placeGeneration(m);
            }
            PackAncestorRows(f, 1, ga / 2, upward);
            m_mapLevelPos.clear();
            if (m)
                PackAncestorRows(m, 0, -(ga / 2), upward);
        }
        return;
    }
    CPersonObjectDiagram* order[2];
    // Chooses which parent lies nearest the middle, so that the father keeps the smaller row
    // coordinate in a vertical chart and the larger one in a horizontal chart on either side.
    // Vertical with side 0 therefore places the mother first.
    const bool fatherFirst = (side == 1) == (m_bVertical != 0);
    order[0] = fatherFirst ? f : m;
    order[1] = fatherFirst ? m : f;
    for (CPersonObjectDiagram* parent : order) {
        if (!Shown(parent))
            continue;
        if (side == 1) {
            SetRow(parent->m_rcBox, p, p + wa);
            p = p + wa + ga;
        } else {
            SetRow(parent->m_rcBox, p - wa, p);
            p = p - wa - ga;
        }
        placeGeneration(parent);
        // Stored after each shown parent, so the next couple on this level starts one gap beyond.
        // A hidden parent uses no room.
        m_mapLevelPos[parent->m_nLevel] = p;
    }
    for (CPersonObjectDiagram* parent : order)
        if (parent)
            PackAncestorRows(parent, side, def, upward);
}

// Packs each level without regard to where the parents stand. With def 0, boxes of 100 and gaps of
// 20, two children without partners take 0..100 and 120..220 and leave the mark at 240, where the
// children of the parent's next sibling begin.
void CDiagramView::PackDescendantRows(CPersonObjectDiagram* box, int def) {
    const int lvl = box->m_nLevel - 1;
    const auto found = m_mapLevelPos.find(lvl);
    int p = found != m_mapLevelPos.end() ? found->second : def;
    const std::vector<CPersonConnectionsDiagram*> fans = FansOf(box);
    for (const CPersonConnectionsDiagram* fan : fans) {
        // Only the generation edges of S are used. A source with an empty rectangle has no usable
        // edges, so box stands in for it.
        const gfx::Rect S = fan->SourceBox()->m_rcBox.IsEmpty() ? box->m_rcBox : fan->SourceBox()->m_rcBox;
        for (std::size_t i = 0; i < fan->m_arrTargets.size(); ++i) {
            CPersonObjectDiagram* c = fan->Member(i);
            SetRow(c->m_rcBox, p, p + Wa());
            if (m_bVertical)
                SetGeneration(c->m_rcBox, S.bottom + Gg(), S.bottom + Gg() + Wg());
            else if (m_bUpward)
                SetGeneration(c->m_rcBox, S.right + Gg(), S.right + Gg() + Wg());
            else
                SetGeneration(c->m_rcBox, S.left - Gg() - Wg(), S.left - Gg());
            p = RowEnd(c->m_rcBox) + Ga();
            // PositionPartners copies the child's generation edges, so it can run only after both
            // setters above.
            if (!c->m_arrPartners.empty())
                p = PositionPartners(c) + Ga();
        }
    }
    // Must be stored before the recursion below, which works on lower levels, and before a sibling
    // of box looks up this level.
    m_mapLevelPos[lvl] = p;
    for (const CPersonConnectionsDiagram* fan : fans)
        for (std::size_t i = 0; i < fan->m_arrTargets.size(); ++i)
            if (!FansOf(fan->Member(i)).empty())
                PackDescendantRows(fan->Member(i), def);
}

void CDiagramView::PlaceAlongTree(CPersonObjectDiagram* root) {
    int running = 0;
    switch (m_nReportType) {
    case CHART_ANCESTORS:
        PositionAncestors(root, running, 0, m_bUpward);
        break;
    case CHART_DESCENDANTS:
        PositionDescendants(root, running, 0);
        break;
    case CHART_BOTH:
    case CHART_FAMILY: {
        PositionAncestors(root, running, 0, m_bUpward);
        // The descendant pass places the root again as the top of its own tree. The rectangle from
        // the ancestor pass is put back afterwards, and the partners are then laid out from it
        // once more.
        const gfx::Rect saved = root->m_rcBox;
        running = RowStart(root->m_rcBox);
        int base = GenStart(root->m_rcBox);
        // In this direction PositionDescendants takes base as the far edge of generation 0, so the
        // box width is added to the start edge.
        if (!m_bVertical && !m_bUpward)
            base += m_nBoxWidth;
        PositionDescendants(root, running, base);
        root->m_rcBox = saved;
        PositionPartners(root);
        break;
    }
    default:
        break;
    }
}

// The right and bottom edges start at 0 and so never come out negative. When no box is placed the
// result is inverted, with left greater than right.
gfx::Rect CDiagramView::PlacedExtent() const {
    gfx::Rect e{99999, 99999, 0, 0};
    for (const auto& box : m_arrBoxes) {
        if (!Placed(*box))
            continue;
        e.left = std::min(e.left, box->m_rcBox.left);
        e.top = std::min(e.top, box->m_rcBox.top);
        e.right = std::max(e.right, box->m_rcBox.right);
        e.bottom = std::max(e.bottom, box->m_rcBox.bottom);
    }
    return e;
}

// Boxes are first placed around coordinate 0 and only then moved into the body, so the order is
// fixed: gaps and common size, placement, extent, shift, and last the pages. Without a family or
// boxes it stops after the page rectangles, with one page.
void CDiagramView::RecalcLayout(CReportDevice& dc, CPrintInfo* info, int redraw, int) {
    m_nPages = 1;
    m_nCurPage = 1;
    m_nPagesAcross = m_nPagesDown = 1;
    CalcPageRects(dc, info);
    if (!m_pFamily || m_arrBoxes.empty())
        return;
    const int dpiX = dc.DpiX(), dpiY = dc.DpiY();
    const bool compression = Compression() != 0;
    // Only reductions count here: 75 gives 0.75, while 150 gives 1.0. With compression on,
    // FinishLayout derives the factor from the body instead.
    const double z = (!compression && m_nZoom < 100) ? m_nZoom / 100.0 : 1.0;
    m_nGapX = TenthMmToPixels(dpiX, 50);
    m_nGapY = TenthMmToPixels(dpiY, 100);
    for (auto& box : m_arrBoxes) {
        box->m_rcBox = gfx::Rect{};
        box->m_nIndent = TenthMmToPixels(dpiX, 30);
        box->m_nPadX = TenthMmToPixels(dpiX, 30);
        box->m_nPadY = TenthMmToPixels(dpiY, 30);
        box->m_nPictureWidth = TenthMmToPixels(dpiX, 150);
        box->m_nPictureHeight = TenthMmToPixels(dpiY, 150);
        box->m_nPictureGap = TenthMmToPixels(dpiY, 10);
        box->m_nTextWidth = TenthMmToPixels(dpiX, 600);
        box->m_nFirstPage = box->m_nLastPage = 1;
        // The row packing looks up its marks by level, so the level must be reset before any
        // placement.
        box->m_nLevel = box->m_nGeneration;
    }
    int lanes = 0;
    for (auto& c : m_arrConnectors) {
        if (c->IsCouple())
            continue;
        if (m_nDenseBoxes == 0) {
            c->m_nLanes = c->m_nLineSide == 0
                              ? GetConnectorLane(c->m_nLevel, 0)
                              : std::max(GetConnectorLane(c->m_nLevel, 1), GetConnectorLane(c->m_nLevel, 2));
        } else {
            c->m_nLanes = 1;
            c->m_nLane = 1;
        }
        lanes = std::max(lanes, c->m_nLanes);
    }
    // The gap between generations must hold all connector lanes side by side. If one lane needs 4
    // pixels and the gap is 40, 12 lanes widen it to 48, while 8 lanes leave it alone.
    if (m_bVertical)
        m_nGapY = std::max(m_nGapY, TenthMmToPixels(dpiY, 10) * lanes);
    else
        m_nGapX = std::max(m_nGapX, TenthMmToPixels(dpiX, 10) * lanes);
    m_nPictureSize = m_bPictures ? TenthMmToPixels(dpiX, 150) : 0;
    const gfx::Size measured = MeasureBoxes(dc);
    m_nBoxWidth = measured.cx;
    // A box with little text must still be tall enough for the picture.
    m_nBoxHeight = std::max(measured.cy, m_nPictureSize);

    m_mapLevelPos.clear();
    CPersonObjectDiagram* root = RootBox();
    auto centre = [&](CPersonObjectDiagram* b) {
        b->m_rcBox.left = -(m_nBoxWidth / 2);
        b->m_rcBox.right = b->m_rcBox.left + m_nBoxWidth;
        b->m_rcBox.top = -(m_nBoxHeight / 2);
        b->m_rcBox.bottom = b->m_rcBox.top + m_nBoxHeight;
    };
    if (root) {
        switch (m_nReportType) {
        case CHART_ANCESTORS:
            if (m_nDenseBoxes == 1) {
                PlaceAlongTree(root);
            } else {
                centre(root);
                PackAncestorRows(root, 2, RowStart(root->m_rcBox) + Wa() / 2, m_bUpward);
            }
            break;
        case CHART_DESCENDANTS:
            if (m_nDenseBoxes == 1) {
                PlaceAlongTree(root);
            } else {
                root->m_rcBox = gfx::Rect{0, 0, m_nBoxWidth, m_nBoxHeight};
                PositionPartners(root);
                PackDescendantRows(root, RowStart(root->m_rcBox));
            }
            break;
        case CHART_BOTH:
        case CHART_FAMILY:
            if (m_nDenseBoxes == 1) {
                PlaceAlongTree(root);
            } else {
                centre(root);
                PackAncestorRows(root, 2, RowStart(root->m_rcBox) + Wa() / 2, m_bUpward);
                PositionPartners(root);
                // The descendants start from the root's far edge passed as def, not from a mark
                // left by the ancestors.
                m_mapLevelPos.clear();
                PackDescendantRows(root, RowEnd(root->m_rcBox));
            }
            break;
        default:
            break;
        }
    }

    const gfx::Rect e = PlacedExtent();
    const int bodyW = m_rcBody.Width(), bodyH = m_rcBody.Height();
    int gw = TenthMmToPixels(dpiX, 2 * m_nMarginX) + e.right - e.left;
    int gh = TenthMmToPixels(dpiY, 2 * m_nMarginY) + e.bottom - e.top;
    if (!compression && z != 1.0) {
        gw = static_cast<int>(z * gw);
        gh = static_cast<int>(z * gh);
    }
    // A graphic smaller than the body gets half the free space in front; a larger one starts at
    // the body edge. With a body of 1000 starting at 50, gw 600 and e.left -200, the shift is 200
    // + 200 + 50 = 450 and the leftmost box lands at 250.
    const int sx = (gw < bodyW ? (bodyW - gw) / 2 : 0) - e.left + m_rcBody.left;
    const int sy = (gh < bodyH ? (bodyH - gh) / 2 : 0) - e.top + m_rcBody.top;
    // The corner of the shifted boxes is the fixed point for the scaling in FinishLayout, so it
    // must be known before that call.
    m_nBoxesLeft = m_nBoxesTop = INT_MAX;
    for (auto& box : m_arrBoxes) {
        if (!Placed(*box))
            continue;
        box->m_rcBox = box->m_rcBox.Offset(sx, sy);
        m_nBoxesLeft = std::min(m_nBoxesLeft, box->m_rcBox.left);
        m_nBoxesTop = std::min(m_nBoxesTop, box->m_rcBox.top);
    }
    FinishLayout(dc, info, gw, gh, z);
    // The window that asked for the layout (preview or view window) repaints after it.
    (void)redraw;
}

void CDiagramView::KeepSheetsWithBoxes(CPrintInfo* info) {
    // A sparse graphic (a long line of ancestors) leaves most sheets of its mosaic empty: only the
    // sheets a box lies on are printed, each still labelled with its row and column.
    const int bodyW = std::max(1, m_rcBody.Width()), bodyH = std::max(1, m_rcBody.Height());
    std::vector<bool> used(static_cast<std::size_t>(m_nPagesAcross) * static_cast<std::size_t>(m_nPagesDown));
    // Clamping counts a box that reaches beyond the mosaic to its nearest sheet, which also keeps
    // the index within used.
    auto index = [&](int x, int length, int count, int origin) {
        return std::clamp((x - origin) / length, 0, count - 1);
    };
    for (const auto& box : m_arrBoxes) {
        if (!Placed(*box))
            continue;
        const gfx::Rect& r = box->m_rcBox;
        // The bottom and right edges are exclusive, hence the - 1: with sheets 1000 high and
        // origin 0, a box ending at 1000 stays on row 0.
        for (int row = index(r.top, bodyH, m_nPagesDown, m_rcBody.top);
             row <= index(r.bottom - 1, bodyH, m_nPagesDown, m_rcBody.top); ++row)
            for (int col = index(r.left, bodyW, m_nPagesAcross, m_rcBody.left);
                 col <= index(r.right - 1, bodyW, m_nPagesAcross, m_rcBody.left); ++col)
                used[static_cast<std::size_t>(row * m_nPagesAcross + col)] = true;
    }
    for (std::size_t i = 0; i < used.size(); ++i)
        if (used[i])
            m_arrSheets.push_back(static_cast<int>(i) + 1);
    // An empty list stands for the full mosaic, so m_nPages keeps the value FinishLayout gave it.
    if (m_arrSheets.empty() || m_arrSheets.size() == used.size()) {
        m_arrSheets.clear();
        return;
    }
    // Only the page count shrinks; the sheet numbers still refer to the full mosaic. With 3 across
    // and 2 down and boxes on sheets 1 and 5, two pages are printed, and 5 still means second row,
    // second column.
    m_nPages = static_cast<int>(m_arrSheets.size());
    if (info)
        info->SetMaxPage(static_cast<unsigned>(m_nPages));
}

void CDiagramView::FinishLayout(CReportDevice& dc, CPrintInfo* info, int gw, int gh, double z) {
    const bool compression = Compression() != 0;
    // At least 1, because both are divisors below.
    const int bodyW = std::max(1, m_rcBody.Width()), bodyH = std::max(1, m_rcBody.Height());
    m_dScale = 1.0;
    m_nPagesAcross = m_nPagesDown = 1;
    m_arrSheets.clear();
    // Scales about the corner of the boxes, moves that corner to (ox, oy), and returns the scaled
    // extent measured from it. Equal edges are truncated equally, so partners that touch still
    // touch. The corner members keep their unscaled values, so it may run only once per layout;
    // the two calls below exclude each other.
    auto scaleAbout = [&](double f, int ox, int oy) {
        int mr = 0, mb = 0;
        for (auto& box : m_arrBoxes) {
            if (!Placed(*box))
                continue;
            gfx::Rect& r = box->m_rcBox;
            r = gfx::Rect{static_cast<int>((r.left - m_nBoxesLeft) * f),
                          static_cast<int>((r.top - m_nBoxesTop) * f),
                          static_cast<int>((r.right - m_nBoxesLeft) * f),
                          static_cast<int>((r.bottom - m_nBoxesTop) * f)};
            mr = std::max(mr, r.right);
            mb = std::max(mb, r.bottom);
            r = r.Offset(ox, oy);
        }
        return gfx::Size{mr, mb};
    };
    if (!compression && m_nZoom < 100) {
        // Passing the corner itself as the target leaves the top left box edge where RecalcLayout
        // put it.
        const gfx::Size m = scaleAbout(z, m_nBoxesLeft, m_nBoxesTop);
        gw = std::max(gw, m.cx + TenthMmToPixels(dc.DpiX(), m_nMarginX));
        gh = std::max(gh, m.cy + TenthMmToPixels(dc.DpiY(), m_nMarginY));
    }
    if (bodyH < gh || bodyW < gw || m_nZoom < 100) {
        if (!compression) {
            if (gw > bodyW)
                m_nPagesAcross = (gw + bodyW - 1) / bodyW;
            // Rounds up: a height of 2100 on a body of 1000 gives 3099 / 1000 = 3 sheets.
            if (gh > bodyH)
                m_nPagesDown = (gh + bodyH - 1) / bodyH;
            m_nPages = m_nPagesAcross * m_nPagesDown;
            if (info)
                info->SetMaxPage(static_cast<unsigned>(m_nPages));
            for (auto& box : m_arrBoxes) {
                if (!Placed(*box))
                    continue;
                const gfx::Rect& r = box->m_rcBox;
                auto sheet = [&](int x, int y) {
                    const int row = std::clamp((y - m_rcBody.top) / bodyH, 0, m_nPagesDown - 1);
                    const int col = std::clamp((x - m_rcBody.left) / bodyW, 0, m_nPagesAcross - 1);
                    return row * m_nPagesAcross + col + 1;
                };
                // First and last are the sheets of two opposite corners, not a run of sheets. With
                // 3 across, a box over columns 2 and 3 of both rows gets 2 and 6, although sheet 4
                // between them is untouched.
                box->m_nFirstPage = sheet(r.left, r.top);
                box->m_nLastPage = sheet(r.right - 1, r.bottom - 1);
            }
            KeepSheetsWithBoxes(info);
        } else {
            // The tighter direction decides: a body of 1000 x 1400 and a graphic of 2000 x 1750
            // give 0.5 and 0.8, so 0.5. The height then takes 875, and oy is 525 / 2 = 262.
            const double f = std::min(static_cast<double>(bodyH) / gh, static_cast<double>(bodyW) / gw);
            m_dScale = f;
            const int ox = (bodyW - static_cast<int>(f * gw)) / 2;
            const int oy = (bodyH - static_cast<int>(f * gh)) / 2;
            scaleAbout(f, ox + m_rcBody.left, oy + m_rcBody.top);
        }
    }
}
