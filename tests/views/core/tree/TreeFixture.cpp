/*
 * Reads a laid-out family tree back as text that tests can compare. Row collects the given names
 * of one generation's boxes, while CheckLayout holds boxes, connectors and scroll position against
 * the family data. It gathers its findings line by line instead of stopping at the first, so an
 * empty result means a pass. The tree must already be built for the wanted start person and window
 * size, since nothing here changes it.
 */
#include "tests/views/core/tree/TreeFixture.h"

#include "model/family/CFamily.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

std::string Describe(const CPersonObject* box) {
    if (!box)
        return "(none)";
    const CPersonNames* name = box->m_pPerson ? box->m_pPerson->GetActualName() : nullptr;
    return (name ? Narrow(name->GetGivenNames()) : std::string("-")) + " row " +
           std::to_string(box->m_nGeneration);
}

} // namespace

std::string RecordingPersonCommands::Name(const CPerson* person) {
    const CPersonNames* name = person ? person->GetActualName() : nullptr;
    return name ? Narrow(name->GetGivenNames()) : std::string("-");
}

// Names come in the order of the tree's box list, not sorted by position. A box without a person
// gives "-", while a person whose given names are empty gives an empty string.
std::vector<std::wstring> TreeTest::Row(int row) const {
    std::vector<std::wstring> names;
    for (const auto& box : tree.GetObjects()) {
        if (box->m_nGeneration != row)
            continue;
        const CPersonNames* name = box->m_pPerson ? box->m_pPerson->GetActualName() : nullptr;
        names.push_back(name ? name->GetGivenNames() : L"-");
    }
    return names;
}

std::string CheckLayout(const CFamilyTree& tree, CFamily& family, gfx::Size client) {
    std::ostringstream failures;
    const auto& boxes = tree.GetObjects();
    // No two placed boxes share a pixel.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]->IsPlaced())
            continue;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[j]->IsPlaced() && !boxes[i]->m_rcBox.Intersect(boxes[j]->m_rcBox).IsEmpty())
                failures << "overlap: " << Describe(boxes[i].get()) << " and " << Describe(boxes[j].get())
                         << "\n";
    }
    // Every connector joins the boxes of the persons it stands for.
    for (const auto& connection : tree.GetConnections()) {
        CPersonObject* first = connection->FirstBox();
        CPersonObject* second = connection->SecondBox();
        if (!first || !second) {
            failures << "connector without its couple\n";
            continue;
        }
        CPerson* a = first->m_pPerson;
        CPerson* b = second->m_pPerson;
        if (connection->IsPartnerConnection()) {
            // A side without a person has no partnership to look up, so such a couple passes.
            if (a && b && !family.m_Relationships.GetPartnershipOfPersons(a, b))
                failures << "partner line between " << Describe(first) << " and " << Describe(second) << "\n";
            continue;
        }
        for (CPersonObject* target : connection->m_arrTargets) {
            CPerson* child = target->m_pPerson;
            if (!child) {
                failures << "line to a placeholder\n";
                continue;
            }
            if (connection->m_bChildren) {
                CFamily::PersonArray kids;
                if (a && b)
                    family.GetChildrenOfCouple(a, b, kids);
                // The list stays empty when either partner has no person, so a child line from
                // such a couple is a failure.
                if (std::find(kids.begin(), kids.end(), child) == kids.end())
                    failures << "child line from " << Describe(first) << " to " << Describe(target) << "\n";
            } else {
                const std::set<CPerson*> parents{family.GetParent(child, 1), family.GetParent(child, 0)};
                // Only persons actually shown must be parents; an empty side is skipped, so a
                // child with one known parent passes.
                for (CPerson* shown : {a, b})
                    if (shown && !parents.count(shown))
                        failures << "parents line from " << Describe(first) << " to " << Describe(target)
                                 << "\n";
            }
        }
    }
    // The start box in the middle of the window unless the scroll area ends first; the scroll
    // position never before the start nor past the end.
    const gfx::Point scroll = tree.GetScrollPosition();
    const gfx::Size area = tree.GetScrollSize();
    // An area smaller than the window allows only position 0: 600 in a window of 800 gives max(0,
    // -200) = 0.
    if (scroll.x < 0 || scroll.y < 0 || scroll.x > std::max(0, area.cx - client.cx) ||
        scroll.y > std::max(0, area.cy - client.cy))
        failures << "scroll position " << scroll.x << "," << scroll.y << " outside the area\n";
    if (const CPersonObject* start = tree.FindObjectByPerson(tree.GetStartPerson())) {
        const gfx::Rect& r = start->m_rcBox;
        const int midX = (r.left + r.right) / 2 - scroll.x;
        const int midY = (r.top + r.bottom) / 2 - scroll.y;
        // At either end of the range the box may lie off centre. With an area of 1000 and a window
        // of 800, scroll 100 is neither 0 nor 200, so the box's middle must lie within 1 pixel of
        // 400; that pixel allows for integer halving.
        const bool clampedX = scroll.x == 0 || scroll.x == area.cx - client.cx;
        const bool clampedY = scroll.y == 0 || scroll.y == area.cy - client.cy;
        if (area.cx > client.cx && !clampedX && std::abs(midX - client.cx / 2) > 1)
            failures << "start box not centred across: " << midX << "\n";
        if (area.cy > client.cy && !clampedY && std::abs(midY - client.cy / 2) > 1)
            failures << "start box not centred down: " << midY << "\n";
    }
    return failures.str();
}
