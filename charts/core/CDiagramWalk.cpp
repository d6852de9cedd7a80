// The family walk of the charts: which persons get a box, in which order, with which generation,
// and the connectors between them with their kinds, levels, lanes and line sides.

#include <algorithm>
#include <unordered_set>

#include "charts/core/CDiagramView.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

namespace {

// Anything but male, an unknown gender included, gives male.
int OppositeGender(int gender) {
    return gender == GENDER_MALE ? GENDER_FEMALE : GENDER_MALE;
}

} // namespace

// Takes ownership and enters the connector in the fan, lane and child-line indexes. Level, line
// side, source box and source connection must be final before the call, since a later change would
// not reach the indexes; targets may still be added afterwards.
CPersonConnectionsDiagram* CDiagramView::AddConnector(std::unique_ptr<CPersonConnectionsDiagram> connector) {
    CPersonConnectionsDiagram* c = connector.get();
    c->m_nIndex = static_cast<int>(m_arrConnectors.size());
    m_arrConnectors.push_back(std::move(connector));
    if (c->IsFan() && c->m_pSourceBox)
        m_fansOf[c->m_pSourceBox].push_back(c);
    // A line with a side counts twice, once for its side and once under 0 for the whole level.
    // After one line of level 2 on side 1, the next lane is 2 for side 1 and for side 0, but still
    // 1 for side 2.
    if (!c->IsCouple()) {
        ++m_laneCounts[{c->m_nLevel, 0}];
        if (c->m_nLineSide != 0)
            ++m_laneCounts[{c->m_nLevel, c->m_nLineSide}];
    }
    // The first child line of a couple stays the indexed one; siblings are added to its targets
    // rather than given a line of their own.
    if (c->m_pSourceConnection)
        m_childConnectorOf.try_emplace(c->m_pSourceConnection, c);
    return c;
}

// Children may hang on the box itself or on a partner's box, depending on how the walk chose the
// owner, so both places are collected.
std::vector<CPersonConnectionsDiagram*> CDiagramView::FansOf(const CPersonObjectDiagram* box) const {
    std::vector<CPersonConnectionsDiagram*> fans;
    auto add = [&](const CPersonObject* owner) {
        const auto it = m_fansOf.find(owner);
        if (it != m_fansOf.end())
            fans.insert(fans.end(), it->second.begin(), it->second.end());
    };
    add(box);
    for (const CPersonObject* partner : box->m_arrPartners)
        add(partner);
    // The index is the position in the connector list, so sorting by it restores the order of
    // creation and brings duplicates together for the erase.
    std::sort(fans.begin(), fans.end(), [](auto* a, auto* b) { return a->m_nIndex < b->m_nIndex; });
    fans.erase(std::unique(fans.begin(), fans.end()), fans.end());
    return fans;
}

// Must be asked before the new line is added, because the line would otherwise count itself: the
// first line of a level gets lane 1, the next lane 2.
int CDiagramView::GetConnectorLane(int level, int side) const {
    const auto it = m_laneCounts.find({level, side});
    return 1 + (it == m_laneCounts.end() ? 0 : it->second);
}

// Placeholders are indexed under a null person, so null returns the first placeholder made and not
// null. Code that needs a placeholder of its own must therefore force a new box.
CPersonObjectDiagram* CDiagramView::FindBox(const CPerson* person) const {
    const auto it = m_firstBoxOf.find(person);
    return it == m_firstBoxOf.end() ? nullptr : it->second;
}

// Two persons are a couple here only if their first boxes share the same connector; a pair drawn
// through later, duplicated boxes is not found.
CPersonConnectionsDiagram* CDiagramView::FindCoupleConnector(const CPerson* p, const CPerson* q) const {
    const CPersonObjectDiagram* b = FindBox(p);
    const CPersonObjectDiagram* c = FindBox(q);
    if (b && c && b->m_pPartnerConnection && b->m_pPartnerConnection == c->m_pPartnerConnection)
        return b->CoupleConnector();
    return nullptr;
}

CPersonConnectionsDiagram* CDiagramView::FindChildConnector(const CPersonConnectionsDiagram* couple) const {
    const auto it = m_childConnectorOf.find(couple);
    return it == m_childConnectorOf.end() ? nullptr : it->second;
}

// The ancestor walk starts from a pair of boxes, and the start person is the second of them when
// the placeholder comes first.
CPersonObjectDiagram* CDiagramView::RootBox() const {
    if (m_arrBoxes.empty())
        return nullptr;
    if (m_arrBoxes[0]->m_pPerson || m_arrBoxes.size() < 2)
        return m_arrBoxes[0].get();
    return m_arrBoxes[1].get();
}

std::unique_ptr<CPersonObjectDiagram> CDiagramView::NewBox() {
    return std::make_unique<CPersonObjectDiagram>();
}

// Without forceNew an existing first box is returned unchanged, and gender and level are ignored.
// Otherwise the level becomes a generation: with 3 generations each way, the start person at level
// 3 gets 0, parents at level 2 get 1, and children at level -1 keep -1.
CPersonObjectDiagram* CDiagramView::CreateBox(CPerson* person, int gender, int level, bool forceNew) {
    if (!forceNew)
        if (CPersonObjectDiagram* found = FindBox(person))
            return found;
    std::unique_ptr<CPersonObjectDiagram> box = NewBox();
    box->m_pPerson = person;
    box->m_nGender = gender;
    // Every box of the ancestor walk counts its generation from the level: also the top row, whose
    // level is 0 and would otherwise share the start person's generation.
    box->m_nGeneration = (level <= 0 && !m_bWalkingAncestors) ? level : m_nGenerationsEachWay - level;
    box->m_pView = this;
    box->m_pDiagramOptions = m_pDiagramOptions;
    if (person) {
        box->m_bUnknown = person->m_bUnknownPerson;
        SetBoxPicture(person, box.get());
        SetBoxCaption(person, box.get());
        SetBoxLifeText(person, box.get());
    } else {
        box->m_strName = EscapeMarkup(LoadLocalizedString(TextId::UnknownPerson));
        box->m_bUnknown = 1;
        box->m_strPhoto.clear();
        box->m_bShowPicture = 0;
    }
    CPersonObjectDiagram* b = box.get();
    m_arrBoxes.push_back(std::move(box));
    // Keeps the first box of a person; forced duplicates never replace it. The returned pointer
    // stays valid while the list grows, since the list holds owning pointers and the boxes
    // themselves do not move.
    m_firstBoxOf.try_emplace(person, b);
    return b;
}

// Sets the generation counts and the direction first, because CreateBox and both walks read them,
// then walks upwards and after that downwards from the start person's box.
void CDiagramView::BuildBoxes() {
    if (!m_pRootPerson || !m_pFamily)
        return;
    CFamily& family = *m_pFamily;
    m_nGenerationsAvailable = AvailableGenerations(m_nReportType);
    int n;
    if (m_nReportType == CHART_ANCESTORS && m_bThreeGenerations)
        n = 7;
    else if ((m_nReportType == CHART_BOTH && m_bThreeGenerations) || m_nReportType == CHART_FAMILY)
        n = 3;
    else if (m_bAllGenerations)
        n = m_nGenerationsAvailable;
    else
        n = std::min(m_pDoc ? m_pDoc->GetGenerations() : 5, m_nGenerationsAvailable);
    // n counts the rows in both directions plus the start row, so n = 7 gives 3 generations each
    // way and n = 3 gives 1.
    const int d = n / 2;
    m_nGenerationsEachWay = d;
    m_nGenerationRows = (m_nReportType == CHART_ANCESTORS || m_nReportType == CHART_DESCENDANTS) ? d : n;
    m_bUpward = (m_bVertical == 1 || m_bMirror == 0) ? 1 : 0;

    // For another chart type the counts and the direction are set, but no box is made.
    if (m_nReportType != CHART_ANCESTORS && m_nReportType != CHART_DESCENDANTS &&
        m_nReportType != CHART_BOTH && m_nReportType != CHART_FAMILY)
        return;

    CPersonObjectDiagram* root = nullptr;
    if (m_nReportType != CHART_DESCENDANTS) {
        CPersonObjectDiagram* a;
        CPersonObjectDiagram* b;
        // The start person is paired with an empty placeholder, on the side that the partner role
        // gives. WalkAncestors skips the placeholder because it has no person.
        if (m_pRootPerson->m_nPartnerSide == PARTNER_SIDE_FROM) {
            a = CreateBox(m_pRootPerson, m_pRootPerson->m_nGender, d, true);
            b = CreateBox(nullptr, GENDER_FEMALE, d, true);
            root = a;
        } else {
            a = CreateBox(nullptr, GENDER_MALE, d, true);
            b = CreateBox(m_pRootPerson, m_pRootPerson->m_nGender, d, true);
            root = b;
        }
        if (d > 0) {
            // The flag must be cleared again before the partner boxes are made: they also use
            // level 0 but belong to the start person's generation, not to the top row.
            m_bWalkingAncestors = true;
            WalkAncestors(a, b, d - 1, 0);
            m_bWalkingAncestors = false;
        }
        if (m_nReportType == CHART_ANCESTORS)
            return;
    } else {
        root = CreateBox(m_pRootPerson, m_pRootPerson->m_nGender, 0, true);
    }

    const std::vector<unsigned> partners = PartnersByDate(m_pRootPerson);
    std::vector<CPerson*> reached;
    for (unsigned id : partners) {
        CPerson* p = family.GetPersonByID(static_cast<int>(id));
        CPersonObjectDiagram* pb = AddPartnerBox(root, p, 0);
        if (d > 0) {
            const std::vector<CPerson*> children = ChildrenOfCouple(m_pRootPerson, p);
            reached.insert(reached.end(), children.begin(), children.end());
            // With partners shown, each marriage's children hang on that partner's box, which
            // keeps the marriages apart; with partners hidden or unknown they hang on the start
            // person's box.
            CPersonObjectDiagram* owner = (m_bNoPartners == 0 && !pb->m_bUnknown) ? pb : root;
            WalkDescendants(owner, children, 0);
        }
    }
    // Children already reached through a partner are left out here, so none gets a second box from
    // the same parent.
    if (d > 0)
        WalkDescendants(root, SingleParentChildren(m_pRootPerson, reached), 0);
}

// Returns the person's children that are not in reached, each once and without null entries, in
// the order the family gives them.
std::vector<CPerson*> CDiagramView::SingleParentChildren(CPerson* person,
                                                         const std::vector<CPerson*>& reached) {
    std::vector<CPerson*> out;
    if (!m_pFamily || !person)
        return out;
    CFamily::IDArray ids;
    m_pFamily->GetChildren(person, ids, -1);
    if (ids.empty())
        return out;
    const std::unordered_set<const CPerson*> seen(reached.begin(), reached.end());
    for (unsigned id : ids) {
        CPerson* child = m_pFamily->GetPersonByID(static_cast<int>(id));
        if (child && !seen.contains(child) && std::find(out.begin(), out.end(), child) == out.end())
            out.push_back(child);
    }
    return out;
}

// Adds the parents of both boxes, depth first. The level falls by one per generation and the walk
// ends after level 0, which also bounds it when a person is recorded as the own ancestor.
void CDiagramView::WalkAncestors(CPersonObjectDiagram* a, CPersonObjectDiagram* b, int level, int side) {
    const int d = m_nGenerationsEachWay;
    for (int which = 0; which < 2; ++which) {
        CPersonObjectDiagram* box = which == 0 ? a : b;
        if (!box || !box->m_pPerson)
            continue;
        int s = side;
        CPerson* person = box->m_pPerson;
        CPerson* father = m_pFamily->GetParent(person, 1);
        CPerson* mother = m_pFamily->GetParent(person, 0);
        if (!father && !mother)
            continue;
        m_ancestorPath.push_back(person);
        // When a parent is already on the path, reusing the drawn couple would put a box above
        // itself, so the look-up is skipped and CreateCoupleConnector makes new boxes.
        const bool ring = OnAncestorPath(father) || OnAncestorPath(mother);
        if (CPersonConnectionsDiagram* couple = ring ? nullptr : FindCoupleConnector(father, mother))
            if (CPersonConnectionsDiagram* pc = FindChildConnector(couple)) {
                // The couple and its ancestry are already drawn, as for siblings, so this box only
                // joins the existing child line. The path entry must be removed on this exit too.
                pc->m_arrTargets.push_back(box);
                box->m_pParentConnection = pc;
                m_ancestorPath.pop_back();
                continue;
            }
        // The side is chosen once, at the lines from the start person's parents to the
        // grandparents: 1 for the first parent's branch, 2 for the second's. Everything above
        // inherits it.
        if (d - level == 2 && s == 0)
            s = which == 0 ? 1 : 2;
        // This call walks all further ancestors before it returns, so their connectors come
        // earlier in the list than this child line.
        CPersonConnectionsDiagram* couple = CreateCoupleConnector(father, mother, level, true, s);
        auto pc = std::make_unique<CPersonConnectionsDiagram>();
        pc->m_pSourceConnection = couple;
        pc->m_arrTargets.push_back(box);
        pc->m_nLineSide = s;
        pc->m_nDirection = m_bUpward;
        pc->m_nLevel = d - level;
        pc->m_nType = m_bVertical ? (m_bUpward ? CHART_PARENTS_ROWS : CHART_PARENTS_ROWS_DOWN)
                                  : (m_bUpward ? CHART_PARENTS_COLUMNS : CHART_PARENTS_COLUMNS_MIRRORED);
        // With 3 generations each way, the lines of two grandparents on side 1 have level 3 and
        // get lanes 1 and 2; those on side 2 start again at 1.
        pc->m_nLane = GetConnectorLane(pc->m_nLevel, s);
        pc->m_bArrows = 1;
        pc->m_bNotLegitimate = m_pFamily->IsLegitimateChildOfEither(father, mother, person) ? 0 : 1;
        pc->m_pDiagramOptions = m_pDiagramOptions;
        box->m_pParentConnection = AddConnector(std::move(pc));
        m_ancestorPath.pop_back();
    }
}

bool CDiagramView::OnAncestorPath(const CPerson* person) const {
    return person && std::find(m_ancestorPath.begin(), m_ancestorPath.end(), person) != m_ancestorPath.end();
}

// Finds or makes the two boxes, links them by one connector and, if asked, continues with their
// parents. A missing mother needs a forced box, or the first placeholder of the chart would be
// reused.
CPersonConnectionsDiagram* CDiagramView::CreateCoupleConnector(CPerson* father, CPerson* mother, int level,
                                                               bool walkFurther, int side) {
    CPersonObjectDiagram* first;
    CPersonObjectDiagram* second;
    auto genderOf = [](CPerson* p, int fallback) { return p ? p->m_nGender : fallback; };
    const bool fatherOnPath = OnAncestorPath(father);
    const bool motherOnPath = OnAncestorPath(mother);
    if (father && father->m_nPartnerSide == PARTNER_SIDE_FROM) {
        first = CreateBox(father, father->m_nGender, level, fatherOnPath);
        second = CreateBox(mother, genderOf(mother, GENDER_FEMALE), level, mother == nullptr || motherOnPath);
    } else if (father) {
        first = CreateBox(mother, genderOf(mother, GENDER_UNKNOWN), level, mother == nullptr || motherOnPath);
        second = CreateBox(father, father->m_nGender, level, fatherOnPath);
    } else {
        // A missing father: a hidden placeholder beside the mother, whose box and ancestry stay.
        first = CreateBox(nullptr, GENDER_MALE, level, true);
        second = mother ? CreateBox(mother, mother->m_nGender, level, motherOnPath)
                        : CreateBox(nullptr, GENDER_FEMALE, level, true);
    }
    bool firstDuplicated = false;
    bool secondDuplicated = false;
    // A box holds only one couple connector. A person already paired, for example through another
    // marriage, therefore gets a further box for this couple.
    if (first->m_pPartnerConnection && first->m_pPerson) {
        first = CreateBox(first->m_pPerson, first->m_pPerson->m_nGender, level, true);
        firstDuplicated = true;
    }
    if (second->m_pPartnerConnection && second->m_pPerson) {
        second = CreateBox(second->m_pPerson, second->m_pPerson->m_nGender, level, true);
        secondDuplicated = true;
    }
    // The partner link is stored in one direction only, on the known box, and the connector starts
    // at the same box. If both are unknown, the second one holds it.
    if (!first->m_bUnknown)
        first->m_arrPartners.push_back(second);
    else
        second->m_arrPartners.push_back(first);
    auto couple = std::make_unique<CPersonConnectionsDiagram>();
    CPersonObjectDiagram* source = !first->m_bUnknown ? first : second;
    couple->m_pSourceBox = source;
    couple->m_arrTargets.push_back(source == first ? second : first);
    couple->m_nLevel = source->m_nGeneration;
    couple->m_nType = m_bVertical ? CHART_COUPLE_ROWS : CHART_COUPLE_COLUMNS;
    couple->m_nDirection = m_bUpward;
    couple->m_pDiagramOptions = m_pDiagramOptions;
    CPersonConnectionsDiagram* c = AddConnector(std::move(couple));
    // Both boxes must carry the connector before the walk goes on, because deeper steps use it to
    // recognise a person who is already paired.
    first->m_pPartnerConnection = c;
    second->m_pPartnerConnection = c;
    // A duplicated second box is passed as null, which WalkAncestors skips.
    if (walkFurther && level > 0 && !firstDuplicated)
        WalkAncestors(first, secondDuplicated ? nullptr : second, level - 1, side);
    return c;
}

// Makes one fan from the owner to the children, then a box for each child with its partners, and
// recurses. Depth 0 makes the children at level -1; with 2 generations each way, depth 1 adds the
// grandchildren and stops. The list must hold no null.
void CDiagramView::WalkDescendants(CPersonObjectDiagram* owner, const std::vector<CPerson*>& children,
                                   int depth) {
    if (children.empty())
        return;
    const int d = m_nGenerationsEachWay;
    auto fan = std::make_unique<CPersonConnectionsDiagram>();
    fan->m_pSourceBox = owner;
    fan->m_nType = m_bVertical ? ((m_nReportType == CHART_ANCESTORS || m_nReportType == CHART_DESCENDANTS)
                                      ? CHART_FAN_ROWS
                                      : CHART_FAN_ROWS_BOTH)
                               : (m_bUpward ? CHART_FAN_COLUMNS : CHART_FAN_COLUMNS_BOTH);
    fan->m_bArrows = 1;
    fan->m_nDirection = m_bUpward;
    fan->m_nLevel = -depth;
    fan->m_nLane = GetConnectorLane(-depth, 0);
    fan->m_pDiagramOptions = m_pDiagramOptions;
    CPersonConnectionsDiagram* f = AddConnector(std::move(fan));
    // An owner with several fans keeps only the last one here; FansOf returns them all.
    owner->m_pChildConnection = f;
    for (CPerson* c : children) {
        // Always a new box: a person who descends through two lines appears once in each, with the
        // descendants repeated.
        CPersonObjectDiagram* cb = CreateBox(c, c->m_nGender, -(depth + 1), true);
        f->m_arrTargets.push_back(cb);
        const std::vector<unsigned> partners = PartnersByDate(c);
        std::vector<CPerson*> reached;
        cb->m_arrChildren.clear();
        for (unsigned id : partners) {
            CPerson* p = m_pFamily->GetPersonByID(static_cast<int>(id));
            CPersonObjectDiagram* pb =
                CreateBox(p, p ? p->m_nGender : OppositeGender(cb->m_nGender), -(depth + 1), true);
            // Marking the partner unknown also moves the children to the child's own box, through
            // the choice of the next owner below.
            if (m_nReportType == CHART_DESCENDANTS && m_bNoPartners)
                pb->m_bUnknown = 1;
            if (!cb->m_bUnknown)
                cb->m_arrPartners.push_back(pb);
            else
                pb->m_arrPartners.push_back(cb);
            if (depth < d - 1) {
                const std::vector<CPerson*> grandchildren = ChildrenOfCouple(c, p);
                reached.insert(reached.end(), grandchildren.begin(), grandchildren.end());
                // Overwritten for each partner, so the last partner's children remain. The list is
                // passed on by reference, which works because deeper steps write only to the new
                // boxes they make.
                cb->m_arrChildren.assign(grandchildren.begin(), grandchildren.end());
                CPersonObjectDiagram* next = (m_bNoPartners == 0 && !pb->m_bUnknown) ? pb : cb;
                WalkDescendants(next, cb->m_arrChildren, depth + 1);
            }
        }
        if (depth < d - 1)
            WalkDescendants(cb, SingleParentChildren(c, reached), depth + 1);
    }
}

// Does for the start person what WalkDescendants does for a child: always a new box, linked from
// the owner unless the owner is unknown, and then from the partner.
CPersonObjectDiagram* CDiagramView::AddPartnerBox(CPersonObjectDiagram* owner, CPerson* partner, int level) {
    const int gender = partner ? partner->m_nGender : OppositeGender(owner->m_nGender);
    CPersonObjectDiagram* pb = CreateBox(partner, gender, level, true);
    if (m_nReportType == CHART_DESCENDANTS && m_bNoPartners)
        pb->m_bUnknown = 1;
    if (!owner->m_bUnknown)
        owner->m_arrPartners.push_back(pb);
    else
        pb->m_arrPartners.push_back(owner);
    return pb;
}
