/*
 * Provides the shared means of the chart tests: laying a view out, finding or listing its boxes
 * and checking a finished layout. CheckChart reads the boxes, connectors and sheet figures left in
 * the view by the layout, so LayOutChart must run first. It returns the first problem as text,
 * which a test compares with the empty string, so a failure prints its own reason. Nothing here
 * changes the view apart from the layout call.
 */
#include "tests/charts/core/ChartTestSupport.h"

#include <algorithm>
#include <set>
#include <vector>

#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Utf8.h"
#include "tests/reports/support/ReportTestSupport.h"

namespace {

// Tells an empty place ("-") from a person without a name record ("?"), so messages can be built
// for either.
std::string NameOf(const CPerson* person) {
    if (!person)
        return "-";
    CPersonNames* name = const_cast<CPerson*>(person)->GetActualName();
    return name ? ToUtf8(name->GetGivenNames()) : "?";
}

// Hidden places and boxes without area stay in the view's list but take no part in the overlap and
// sheet checks.
bool Drawn(const CPersonObjectDiagram& b) {
    return b.m_pPerson && b.IsVisible() && !b.m_rcBox.IsEmpty();
}

} // namespace

void LayOutChart(CDiagramView& view, const gfx::ITextMeasurer& measurer) {
    LayOutForPrint(view, measurer);
}

std::string CheckChart(const CDiagramView& view) {
    std::vector<const CPersonObjectDiagram*> drawn;
    for (const auto& b : view.m_arrBoxes)
        if (Drawn(*b))
            drawn.push_back(b.get());
    // Sorted by left edge, the inner loop can stop at the first box that starts at or beyond the
    // current right edge, since later ones start no further left. Without the sort it would miss
    // overlaps.
    std::sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->m_rcBox.left < b->m_rcBox.left; });
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size() && drawn[j]->m_rcBox.left < drawn[i]->m_rcBox.right;
             ++j) {
            const gfx::Rect& a = drawn[i]->m_rcBox;
            const gfx::Rect& b = drawn[j]->m_rcBox;
            // Strict comparisons: boxes that just touch do not overlap.
            if (a.top < b.bottom && b.top < a.bottom)
                return "boxes of " + NameOf(drawn[i]->m_pPerson) + " and " + NameOf(drawn[j]->m_pPerson) +
                       " overlap";
        }
    CFamily* family = view.m_pFamily;
    for (const auto& c : view.m_arrConnectors) {
        if (c->IsParentChild()) {
            const CPersonConnectionsDiagram* couple = c->SourceCouple();
            // A place in the couple may be empty. That does no harm, as a child's missing parent
            // is not looked up.
            std::set<const CPerson*> parents{couple->SourceBox()->m_pPerson, couple->Member(0)->m_pPerson};
            for (std::size_t i = 0; i < c->m_arrTargets.size(); ++i) {
                CPerson* child = c->Member(i)->m_pPerson;
                const CPerson* father = family->GetParent(child, 1);
                const CPerson* mother = family->GetParent(child, 0);
                // A missing or unknown parent is accepted; a known one must belong to the couple
                // the line starts from.
                if ((father && !father->m_bUnknownPerson && !parents.contains(father)) ||
                    (mother && !mother->m_bUnknownPerson && !parents.contains(mother)))
                    return "the parents' line of " + NameOf(child) + " starts at another couple";
            }
        } else if (c->IsFan()) {
            const CPerson* parent = c->SourceBox()->m_pPerson;
            for (std::size_t i = 0; i < c->m_arrTargets.size(); ++i) {
                CPerson* child = c->Member(i)->m_pPerson;
                // A fan starts at one person, so it is enough that this person is either parent of
                // the child.
                if (parent && family->GetParent(child, 1) != parent && family->GetParent(child, 0) != parent)
                    return "the fan to " + NameOf(child) + " starts at " + NameOf(parent) + ", not a parent";
            }
        }
    }
    const gfx::Rect& body = view.m_rcBody;
    const int w = body.Width(), h = body.Height();
    const int sheets = view.m_nPagesAcross * view.m_nPagesDown;
    // Sheets count from 1, along a row and then down. With three across, sheet 5 has row 4 / 3 = 1
    // and column 4 % 3 = 1, so its window is the body moved by one width and one height.
    auto window = [&](int sheet) {
        const int row = (sheet - 1) / view.m_nPagesAcross;
        const int col = (sheet - 1) % view.m_nPagesAcross;
        return body.Offset(col * w, row * h);
    };
    auto meets = [](const gfx::Rect& r, const gfx::Rect& window) {
        return r.left < window.right && r.right > window.left && r.top < window.bottom && r.bottom > window.top;
    };
    // The pages are the sheets a box lies on, in order; each sheet a box lies on is a page.
    std::vector<int> pages;
    // A chart of one sheet has that page even when no box is drawn.
    for (int sheet = 1; sheet <= sheets; ++sheet)
        if (sheets == 1 || std::any_of(drawn.begin(), drawn.end(),
                                       [&](const auto* b) { return meets(b->m_rcBox, window(sheet)); }))
            pages.push_back(sheet);
    // A view may leave out empty sheets or print all of them; both counts are accepted.
    if (view.m_nPages != static_cast<int>(pages.size()) && view.m_nPages != sheets)
        return "page count is neither the sheets with boxes nor all sheets";
    for (int page = 1; page <= view.m_nPages; ++page) {
        const int sheet = view.SheetOfPage(page);
        // Pages are matched with their sheets just when the count equals that of the sheets with
        // boxes.
        if (view.m_nPages == static_cast<int>(pages.size()) && sheet != pages[static_cast<std::size_t>(page - 1)])
            return "page " + std::to_string(page) + " shows sheet " + std::to_string(sheet);
    }
    for (const auto* b : drawn) {
        const gfx::Rect& r = b->m_rcBox;
        // A single page at scale 1 is exempt from the bounds check.
        if (view.m_nPages > 1 || view.m_dScale != 1.0) {
            if (r.left < body.left || r.top < body.top || r.right > body.left + view.m_nPagesAcross * w ||
                r.bottom > body.top + view.m_nPagesDown * h)
                return "box of " + NameOf(b->m_pPerson) + " lies outside the sheets";
        }
        // A box across a sheet border meets several sheets, and its page range must take in all of
        // them. The range is compared with sheet numbers, not with numbers of printed pages.
        for (int sheet = 1; sheet <= sheets; ++sheet)
            if (meets(r, window(sheet)) && (sheet < b->m_nFirstPage || sheet > b->m_nLastPage))
                return "box of " + NameOf(b->m_pPerson) + " lies on sheet " + std::to_string(sheet) +
                       " outside its pages";
    }
    return std::string();
}

std::string DescribeBoxes(const CDiagramView& view) {
    std::string out;
    for (const auto& b : view.m_arrBoxes) {
        out += NameOf(b->m_pPerson) + " " + std::to_string(b->m_nGeneration);
        if (!b->IsVisible())
            out += " hidden";
        out += "\n";
    }
    return out;
}

// The box belongs to the view, so the pointer must not be used after the view is gone.
const CPersonObjectDiagram* BoxOf(const CDiagramView& view, const CPerson* person) {
    for (const auto& b : view.m_arrBoxes)
        if (b->m_pPerson == person)
            return b.get();
    return nullptr;
}
