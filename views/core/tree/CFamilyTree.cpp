/*
 * Builds the boxes and connections of a family tree around one start person and keeps its zoom,
 * selection and number of generations. UpdateView drops the old objects, computes the metrics and
 * lets BuildTree add the start couple; the layout follows once all boxes exist. From that couple
 * AddCouple and AddParents call each other upwards, while AddDescendants calls itself downwards.
 * The two arrays own the boxes and connections; the links between them, the person map and the
 * selected object are plain pointers that end with RemoveAllObjects.
 */
#include "views/core/tree/CFamilyTree.h"

#include "model/attachments/CMedia.h"
#include "model/checks/CPersonSelection.h"
#include "model/family/CFamily.h"
#include "platform/core/Registry.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilySession.h"
#include "session/family/PersonTexts.h"

#include <algorithm>
#include <cmath>

CFamilyTree::CFamilyTree(const gfx::ITextMeasurer& measurer, int dpiX, int dpiY, double displayScale)
    : m_measurer(measurer), m_nDpiX(dpiX), m_nDpiY(dpiY),
      m_dDisplayScale(displayScale > 0 ? displayScale : 1.0) {
    // Runs last, because it computes the metrics from the scale set just above.
    ResetView();
}

CFamilyTree::~CFamilyTree() = default;

void CFamilyTree::SetResolution(int dpiX, int dpiY, double displayScale) {
    // A resolution of zero or less falls back to 96 dpi. The metrics are not computed again here;
    // that comes with the next UpdateView, SetZoom or ResetView.
    m_nDpiX = dpiX > 0 ? dpiX : 96;
    m_nDpiY = dpiY > 0 ? dpiY : 96;
    m_dDisplayScale = displayScale > 0 ? displayScale : 1.0;
}

// Asks the document each time. m_pFamily holds the answer from the last build, reset or change of
// start person.
CFamily* CFamilyTree::Family() const {
    CFamilySession* doc = GetDocument();
    return doc ? doc->FamilyForEdit() : nullptr;
}

const CTriboraOptions* CFamilyTree::Options() const {
    const CFamilySession* doc = GetDocument();
    return doc ? &doc->GetOptions() : nullptr;
}

// Read from the options at each call, so a changed option counts from the next call on. Only 1
// means vertical and only 0 compact; other values give horizontal and expanded. Without a document
// the tree is horizontal, and the rest keeps the defaults of TreeSettings.
TreeSettings CFamilyTree::Settings() const {
    TreeSettings settings;
    if (const CTriboraOptions* options = Options()) {
        settings.direction = options->m_nTreeDirection == 1 ? TREE_VERTICAL : TREE_HORIZONTAL;
        settings.density = options->m_nTreeDensity == 0 ? TREE_COMPACT : TREE_EXPANDED;
        settings.info = options->m_nInfo;
    } else {
        settings.hasSettings = false;
        settings.direction = TREE_HORIZONTAL;
    }
    return settings;
}

bool CFamilyTree::IsVertical() const {
    return Settings().direction == TREE_VERTICAL;
}

bool CFamilyTree::IsCompact() const {
    return Settings().density == TREE_COMPACT;
}

int CFamilyTree::ChildrenType() const {
    return IsVertical() ? CONNECTION_CHILDREN_BELOW : CONNECTION_CHILDREN_RIGHT;
}

// FillObjectTexts renews this cache by itself only when the family pointer differs. This call
// makes it do so for the same family too.
void CFamilyTree::InvalidateFamilyData() {
    m_pLifeTexts.reset();
    m_pLifeTextsFamily = nullptr;
}

void CFamilyTree::Invalidate(bool redrawNow) {
    if (m_pCanvas)
        m_pCanvas->Invalidate(redrawNow);
}

// --- Operations -----------------------------------------------------------------------------------

void CFamilyTree::UpdateView() {
    // A refused call changes nothing: the old boxes stay and m_bNeedsUpdate keeps its value.
    if (!m_bCanUpdate)
        return;
    m_bNeedsUpdate = false;
    RemoveAllObjects();
    CFamilySession* doc = GetDocument();
    m_pFamily = Family();
    if (!doc || !m_pFamily)
        return;
    // Keeps a nested UpdateView out while BuildTree calls the frame, since it would delete the
    // boxes that are just being linked. The early returns stand before this line, so they cannot
    // leave the flag cleared.
    m_bCanUpdate = false;
    ++m_nBuilds;
    if (!m_pStartPerson)
        m_pStartPerson = doc->GetTreePerson();
    m_metrics = CalcMetrics(Settings(), m_dDisplayScale, m_dZoom, true);
    BuildTree();
    m_bCanUpdate = true;
    // Remembers the reload during which this build ran, as ResetView does for a reset.
    m_nBuiltForReload = doc->ReloadBeingTold();
    // Asked only after the build, because BuildTree may have replaced a deleted start person or
    // found none to take its place.
    if (m_pStartPerson) {
        RecalcLayoutPersonLinkedObjects();
        Invalidate(true);
    } else {
        Invalidate(false);
    }
}

void CFamilyTree::ResetView() {
    RemoveAllObjects();
    const CFamilySession* doc = GetDocument();
    m_nResetForReload = doc ? doc->ReloadBeingTold() : 0;
    m_nBuiltForReload = 0;
    // Has to be reset before CalcMetrics, which works with it.
    m_dZoom = 1.0;
    m_nGenerations = 5;
    m_metrics = CalcMetrics(Settings(), m_dDisplayScale, m_dZoom, false);
    m_nMaxPerGeneration = 0;
    m_pFamily = Family();
    // Left null, both persons come from the document at the next build: the start person in
    // UpdateView, the selected one in BuildTree.
    m_pStartPerson = nullptr;
    m_pSelectedPerson = nullptr;
    m_pSelectedObject = nullptr;
    m_pHoverObject = nullptr;
    InvalidateFamilyData();
    // The empty layout needs a canvas and a client area that is not empty; before that only the
    // state is reset.
    if (m_pCanvas && m_sizeClient.cx > 0 && m_sizeClient.cy > 0) {
        EmptyLayout();
        Invalidate(true);
    }
}

// A null person is ignored and the old start person stays. The new tree comes by way of
// ApplyGenerationsAfterChange.
void CFamilyTree::SetStartPerson(CPerson* person) {
    m_pFamily = Family();
    if (!m_pFamily || !person)
        return;
    m_pStartPerson = person;
    ApplyGenerationsAfterChange();
}

void CFamilyTree::ApplyGenerationsAfterChange() {
    if (!m_pFamily)
        return;
    // The number of generations found around the start person, or 1 without one, becomes the range
    // of the splitter.
    const int span =
        m_pStartPerson ? m_pFamily->CalculateNumberGenerations(m_pStartPerson, 0, 1, 0, 0, nullptr) : 1;
    // With a frame, the range is set before the position, so that the position meets the new
    // range, and no rebuild is made here. Without a frame the tree is rebuilt at once.
    if (ITreeViewFrame* frame = TRegistry<ITreeViewFrame>::Get()) {
        frame->ChangeMaxGenerationsSplitter(span, 0);
        frame->SetGenerationPosition(m_nGenerations, true);
    } else {
        UpdateView();
    }
}

int CFamilyTree::SetGenerations(int sliderPosition, bool update) {
    // Positions below 0 count as 0.
    m_nGenerations = SliderPosToGenerations(std::max(0, sliderPosition));
    if (CFamilySession* doc = GetDocument()) {
        // The tree is built with the document's generations.
        doc->SetGenerations(m_nGenerations, doc->GetMaxGenerations());
        // The next build prefers the selected person as the start person's partner, so the
        // document's current choice is taken over first.
        m_pSelectedPerson = doc->GetSelectedPerson();
    }
    if (update)
        UpdateView();
    return m_nGenerations;
}

// Keeps the boxes and only computes their metrics and layout anew. 100 gives exactly 1.0; other
// values are divided by 100 and clamped, so 150 gives 1.5 if the limits allow it.
void CFamilyTree::SetZoom(int percent) {
    m_dZoom = percent == 100 ? 1.0 : ClampTreeZoom(percent / 100.0);
    m_metrics = CalcMetrics(Settings(), m_dDisplayScale, m_dZoom, percent != 100);
    RecalcLayoutPersonLinkedObjects();
    Invalidate(false);
}

int CFamilyTree::GetZoomPercent() const {
    // Rounds, because a cast alone would cut off: 1.15 * 100 is slightly below 115 in binary and
    // would give 114.
    return static_cast<int>(std::lround(m_dZoom * 100));
}

bool CFamilyTree::ContainsPerson(const CPerson* person) const {
    return person && m_mapFirstBox.count(person) != 0;
}

// A person can have several boxes, for instance one with each of two partners; this finds the one
// made first.
CPersonObject* CFamilyTree::FindObjectByPerson(const CPerson* person) const {
    if (!person)
        return nullptr;
    const auto found = m_mapFirstBox.find(person);
    return found == m_mapFirstBox.end() ? nullptr : found->second;
}

// Selects the box of a person who is shown. For one who is not, it asks the document to show the
// partnership with the selected person and leaves no box selected. It does not rebuild the tree
// itself.
void CFamilyTree::SelectPerson(CPerson* person) {
    CFamily* family = Family();
    if (!family || person == m_pSelectedPerson)
        return;
    // Fetched so that the link further down has a person to start from.
    if (!m_pSelectedPerson)
        if (CFamilySession* doc = GetDocument())
            m_pSelectedPerson = doc->GetSelectedPerson();
    if (CPersonObject* box = FindObjectByPerson(person)) {
        SetSelectedObject(box, true);
        return;
    }
    // A person not shown: the next build shows it beside the selected person where they are linked.
    if (CPerson* selected = m_pSelectedPerson; selected && person)
        if (CFamilySession* doc = GetDocument())
            doc->ShowPartnershipBetween(selected, person);
    // If a box was selected, m_pSelectedPerson becomes null with it, and the next build asks the
    // document for the selected person.
    SetSelectedObject(nullptr, false);
}

void CFamilyTree::SetSelectedObject(CPersonObject* box, bool selected) {
    const bool hadPrevious = m_pSelectedObject != nullptr;
    bool changed = false;
    // The old box is cleared before the new one is marked, so passing the same box again still
    // ends with its mark and person set.
    if (m_pSelectedObject) {
        changed = m_pSelectedObject->m_bSelected != 0;
        m_pSelectedObject->m_bSelected = 0;
        m_pSelectedPerson = nullptr;
    }
    m_pSelectedObject = box;
    if (box) {
        changed = changed || (box->m_bSelected != 0) != selected;
        // Even with selected false the box becomes the current one and its person the selected
        // person; only the mark is missing.
        box->m_bSelected = selected ? 1 : 0;
        m_pSelectedPerson = box->m_pPerson;
    }
    if (hadPrevious || changed)
        Invalidate(false);
}

void CFamilyTree::UpdatePersonObject(const IFamilyObject* object) {
    for (const auto& box : m_arrPersonObjects) {
        if (box->m_pPerson && static_cast<const IFamilyObject*>(box->m_pPerson) == object) {
            FillObjectTexts(*box);
            Invalidate(true);
            return;
        }
    }
}

void CFamilyTree::RebasePhotoPaths(const std::wstring& oldFolder, const std::wstring& newFolder) {
    if (!Family() || m_arrPersonObjects.empty())
        return;
    for (const auto& box : m_arrPersonObjects) {
        if (box->m_strPhoto.empty())
            continue;
        // With old folder X and new folder Y, X\pics\a.jpg becomes Y\pics\a.jpg. Only the path in
        // the box changes; FillObjectTexts takes it from the media link again.
        box->m_strPhoto = JoinPath(MakeRelativePath(box->m_strPhoto, oldFolder), newFolder);
    }
    Invalidate(true);
}

// --- Building ------------------------------------------------------------------------------------

void CFamilyTree::RemoveAllObjects() {
    m_arrPersonObjects.clear();
    m_arrConnections.clear();
    m_mapFirstBox.clear();
    // Without this the indices in a new tree would go on from the counts of the old one.
    m_mapRowCount.clear();
    // Both point to boxes that were just deleted. m_pSelectedPerson stays, so that the next build
    // can mark that person's box again.
    m_pSelectedObject = nullptr;
    m_pHoverObject = nullptr;
}

void CFamilyTree::BuildTree() {
    CFamilySession* doc = GetDocument();
    if (!m_pFamily || !doc)
        return;
    m_nMaxPerGeneration = 0;
    if (!m_pStartPerson)
        return;
    // Asks the kept pointer itself, so the object of a deleted person must still exist at this
    // point.
    if (!m_pStartPerson->IsLive()) {
        // A deleted start person gives way to the document's tree person.
        m_pStartPerson =
            doc->GetTreePerson() && doc->GetTreePerson()->IsLive() ? doc->GetTreePerson() : nullptr;
        if (!m_pStartPerson)
            return;
    }
    if (m_pSelectedPerson && !m_pSelectedPerson->IsLive()) {
        m_pSelectedPerson = nullptr;
        m_pSelectedObject = nullptr;
    }
    if (!m_pSelectedPerson)
        m_pSelectedPerson = doc->GetSelectedPerson();
    if (m_pCanvas)
        m_pCanvas->BeginWaitCursor();
    m_nGenerations = std::max(1, doc->GetGenerations());
    if (ITreeViewFrame* frame = TRegistry<ITreeViewFrame>::Get()) {
        frame->ChangeMaxGenerationsSplitter(doc->GetMaxGenerations(), 0);
        // Read again, since the frame may have changed the document's number when it took the new
        // range.
        m_nGenerations = std::max(1, doc->GetGenerations());
    }
    CPerson* partner = nullptr;
    // The selected person wins over the actual partner if the two are a couple, so that selecting
    // another partner shows that couple. The partner may end up null.
    if (m_pSelectedPerson && m_pSelectedPerson != m_pStartPerson &&
        m_pFamily->IsPartnerOf(m_pStartPerson, m_pSelectedPerson))
        partner = m_pSelectedPerson;
    else
        partner = m_pFamily->GetActualPartner(m_pStartPerson);
    // The start couple stands in the middle row. With 5 generations that is row 2, with ancestors
    // in rows 1 and 0 and descendants in rows 3 and 4.
    AddStartCouple(m_pStartPerson, true, partner, m_nGenerations / 2, true);
    // Until here this is the highest index in a row; one more makes it a count, so index 3 means 4
    // boxes.
    ++m_nMaxPerGeneration;
    if (m_pCanvas)
        m_pCanvas->EndWaitCursor();
}

std::vector<CPerson*> CFamilyTree::ChildrenOfCouple(CPerson* person, CPerson* partner) const {
    CFamily::PersonArray kids;
    if (m_pFamily)
        m_pFamily->GetChildrenOfCouple(person, partner, kids);
    return kids;
}

void CFamilyTree::AddStartCouple(CPerson* person, bool start, CPerson* partner, int row, bool ancestors) {
    const std::vector<CPerson*> kids = ChildrenOfCouple(person, partner);
    // A partner who is null does not count as unknown here; that couple goes to AddCouple, which
    // gives it a placeholder box.
    const bool unknown = person->m_bUnknownPerson || (partner && partner->m_bUnknownPerson);
    if (unknown && kids.empty()) {
        // A couple with an unknown placeholder and no children: each known one on its own.
        for (CPerson* single : {person, partner}) {
            if (!single || single->m_bUnknownPerson)
                continue;
            CPersonObject* box = GetOrAddPersonObject(single, single->m_nGender, false, row, true);
            if (ancestors && row > 0)
                AddParents(box, nullptr, row - 1);
        }
        return;
    }
    CPersonConnections* couple = AddCouple(person, start, partner, false, row, ancestors);
    // With one generation the couple stands alone. AddDescendants itself returns on a null couple.
    if (m_nGenerations > 1)
        AddDescendants(couple, kids, row + 1);
}

// Pairs two persons in a row and returns their connection, or null if the first box is already
// paired with someone else. With ancestors set it goes on to the parents of both, one row up,
// until row 0.
CPersonConnections* CFamilyTree::AddCouple(CPerson* first, bool firstStart, CPerson* second, bool secondStart,
                                           int row, bool ancestors) {
    if (!m_pFamily || !first)
        return nullptr;
    // The man first, where the partner sides and genders tell.
    const int side = first->m_nPartnerSide;
    const int otherSide = second ? second->m_nPartnerSide : 0;
    // The stored partner side decides first, then the other person's side, and only without both
    // the gender. A woman without a side and without a partner is swapped, so the placeholder box
    // comes first and hers second.
    const bool swap = (side != PARTNER_SIDE_FROM && side != PARTNER_SIDE_NONE) ||
                      (side == PARTNER_SIDE_NONE && second && otherSide == PARTNER_SIDE_FROM) ||
                      (side == PARTNER_SIDE_NONE &&
                       (!second || (otherSide != PARTNER_SIDE_FROM && otherSide != PARTNER_SIDE_TO)) &&
                       first->m_nGender == GENDER_FEMALE);
    CPerson* p1 = swap ? second : first;
    CPerson* p2 = swap ? first : second;
    const bool start1 = swap ? secondStart : firstStart;
    const bool start2 = swap ? firstStart : secondStart;

    CPersonObject* box1 = GetOrAddPersonObject(p1, p1 ? p1->m_nGender : GENDER_UNKNOWN, start1, row, false);
    CPersonObject* box2 = nullptr;
    const bool existing = box1->m_pPartnerConnection != nullptr;
    bool secondBox = false;
    if (existing) {
        // The couple is there already; a person is shown with one partner only.
        CPersonConnections* couple = box1->m_pPartnerConnection;
        if (couple->m_pSourceBox && couple->m_pSourceBox != box1 && couple->m_pSourceBox->m_pPerson == p2)
            box2 = couple->m_pSourceBox;
        else if (!couple->m_arrTargets.empty() && couple->m_arrTargets.front() != box1 &&
                 couple->m_arrTargets.front()->m_pPerson == p2)
            box2 = couple->m_arrTargets.front();
        // The callers then leave out what would have hung on this couple: the parents' line in
        // AddParents, the child in AddDescendants.
        if (!box2)
            return nullptr;
    } else {
        box2 = GetOrAddPersonObject(p2, p2 ? p2->m_nGender : GENDER_UNKNOWN, start2, row, false);
        // The second person already stands beside another partner, or is the first person too, and
        // so gets a further box for this couple.
        if (box2->m_pPartnerConnection || box2 == box1) {
            box2 = GetOrAddPersonObject(p2, p2 ? p2->m_nGender : GENDER_UNKNOWN, start2, row, true);
            secondBox = true;
        }
    }
    CPersonConnections* couple = box1->m_pPartnerConnection;
    if (!existing) {
        // The key is the row in which the first box really stands; a box reused from another
        // branch may have a different row from the one asked for.
        couple = NewConnection(IsVertical() ? CONNECTION_PARTNERS_ROW : CONNECTION_PARTNERS_COLUMN,
                               box1->m_nGeneration);
        couple->m_pSourceBox = box1;
        couple->m_arrTargets.push_back(box2);
        couple->m_nLane = 1;
        // Both boxes point to the one connection, which is how later calls notice that either
        // person is already paired.
        box1->m_pPartnerConnection = couple;
        box2->m_pPartnerConnection = couple;
    }
    // Row 0 ends the way up. The further box of a second person is not passed on, because the
    // parents belong to that person's first box.
    if (ancestors && row > 0) {
        if (existing)
            AddParents(nullptr, box2, row - 1);
        else if (secondBox)
            AddParents(box1, nullptr, row - 1);
        else
            AddParents(box1, box2, row - 1);
    }
    return couple;
}

// Here row is the row of the parents, one above the boxes. Each couple made brings its own parents
// through AddCouple, so one call climbs the whole branch.
void CFamilyTree::AddParents(CPersonObject* first, CPersonObject* second, int row) {
    for (CPersonObject* box : {first, second}) {
        if (!box || !box->m_pPerson)
            continue;
        CPerson* father = m_pFamily->GetParent(box->m_pPerson, 1);
        CPerson* mother = m_pFamily->GetParent(box->m_pPerson, 0);
        if (!father && !mother)
            continue;
        if (box->m_pParentConnection) {
            box->m_pParentConnection->m_arrTargets.push_back(box);
            continue;
        }
        // A child whose father is not known still shows its mother (beside the placeholder of
        // the missing father).
        CPersonConnections* parents = father ? AddCouple(father, false, mother, false, row, true)
                                             : AddCouple(mother, false, nullptr, false, row, true);
        if (!parents)
            continue;
        CPersonConnections* connection = NewConnection(ChildrenType(), box->m_nGeneration);
        // The line starts at the couple's connection, not at a box, so the couple has to exist
        // first.
        connection->m_pSourceConnection = parents;
        connection->m_arrTargets.push_back(box);
        box->m_pParentConnection = connection;
    }
}

// Adds the children in the given row, each with the actual partner, and goes down from there until
// the last row.
void CFamilyTree::AddDescendants(CPersonConnections* couple, const std::vector<CPerson*>& kids, int row) {
    if (!m_pFamily || !couple || kids.empty())
        return;
    CPersonObject* first = couple->m_pSourceBox;
    CPersonObject* second = couple->m_arrTargets.empty() ? nullptr : couple->m_arrTargets.front();
    // The couple's children are shown once.
    if ((first && first->m_pChildConnection) || (second && second->m_pChildConnection))
        return;
    // The key is the negative row, such as -3, while AddParents uses the child's positive row.
    // Lines down from the start couple and lines up to it thus keep different keys.
    CPersonConnections* children = NewConnection(ChildrenType(), -row);
    children->m_pSourceConnection = couple;
    children->m_bChildren = 1;
    // Noted at both boxes, so the check above works from either partner.
    if (first)
        first->m_pChildConnection = children;
    if (second)
        second->m_pChildConnection = children;
    for (CPerson* kid : kids) {
        CPerson* partner = m_pFamily->GetActualPartner(kid);
        if (!partner) {
            children->m_arrTargets.push_back(GetOrAddPersonObject(kid, kid->m_nGender, false, row, true));
            continue;
        }
        const std::vector<CPerson*> common = ChildrenOfCouple(kid, partner);
        if ((kid->m_bUnknownPerson || partner->m_bUnknownPerson) && common.empty()) {
            // Only the child itself hangs on its parents' line, never its partner.
            if (!kid->m_bUnknownPerson)
                children->m_arrTargets.push_back(GetOrAddPersonObject(kid, kid->m_nGender, false, row, true));
            continue;
        }
        // Ancestors are off: the child's parents are the couple being expanded, and those of the
        // partner are not shown on the way down.
        CPersonConnections* kidCouple = AddCouple(kid, false, partner, false, row, false);
        if (!kidCouple)
            continue;
        // AddCouple may have put the child on either side, so its box is looked up by person.
        CPersonObject* kidBox = kidCouple->m_pSourceBox && kidCouple->m_pSourceBox->m_pPerson == kid
                                    ? kidCouple->m_pSourceBox
                                    : kidCouple->m_arrTargets.front();
        children->m_arrTargets.push_back(kidBox);
        // With 5 generations the last row is 4, and children in it get no descendants of their
        // own.
        if (row < m_nGenerations - 1)
            AddDescendants(kidCouple, common, row + 1);
    }
}

// A box found for the person is returned as it is; gender, start and row count only for a new one.
CPersonObject* CFamilyTree::GetOrAddPersonObject(CPerson* person, int gender, bool start, int row,
                                                 bool forceNew) {
    // Every missing partner gets a placeholder of its own, so that no couple is left out for
    // sharing one.
    if (person && !forceNew)
        if (CPersonObject* box = FindObjectByPerson(person))
            return box;
    auto box = std::make_unique<CPersonObject>();
    box->m_pPerson = person;
    box->m_nGender = gender;
    box->m_bStart = start ? 1 : 0;
    box->m_nGeneration = row;
    // Without the test for a person, each placeholder would be marked while nobody is selected,
    // since null equals null.
    box->m_bSelected = person && person == m_pSelectedPerson ? 1 : 0;
    // Takes the count so far as the index and then raises it, so the first box in a row has index
    // 0.
    box->m_nIndexInGeneration = m_mapRowCount[row]++;
    m_nMaxPerGeneration = std::max(m_nMaxPerGeneration, box->m_nIndexInGeneration);
    if (person) {
        FillObjectTexts(*box);
        // Does not replace an entry that is there, so the map stays with the person's first box.
        m_mapFirstBox.emplace(person, box.get());
    } else {
        box->m_strName = box->m_strNameShown = LoadLocalizedString(TextId::UnknownPerson);
        box->m_bUnknown = 1;
    }
    // The array holds pointers, so its growth does not move the boxes, and the plain pointers to
    // them stay valid.
    m_arrPersonObjects.push_back(std::move(box));
    return m_arrPersonObjects.back().get();
}

void CFamilyTree::FillObjectTexts(CPersonObject& box) {
    CFamily* family = m_pFamily ? m_pFamily : Family();
    if (!family || !box.m_pPerson)
        return;
    CPerson& person = *box.m_pPerson;
    box.m_bUnknown = person.m_bUnknownPerson;
    const int info = Settings().info;
    // Cleared first, since this also refreshes boxes that were filled before.
    box.m_strPhoto.clear();
    if (info == 0) {
        if (const CMedia* picture =
                family->m_Multimedia.GetPersonActualMedia(person.m_nID, MEDIA_KIND_PICTURE)) {
            box.m_strPhoto = picture->GetLink();
            // A link to a file that is not there leaves the box without a photo.
            if (!box.m_strPhoto.empty() && !IsFilePresent(box.m_strPhoto))
                box.m_strPhoto.clear();
        }
    }
    box.m_strName = box.m_strNameShown = GetPersonDisplayName(&person, true, false);
    if (!m_pLifeTexts || m_pLifeTextsFamily != family) {
        // Holds pointers into the family, so the cached selection belongs to this family alone.
        const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                    &family->m_Witnesses};
        // The boxes shown ask for their persons' events: no grouping of the whole family's.
        m_pLifeTexts = std::make_unique<CPersonSelection>(records, false);
        m_pLifeTextsFamily = family;
    }
    const std::wstring life = m_pLifeTexts->GetLifeDataText(&person, 0);
    // With info 1 the box shows the life data alone. Other values put the Sosa text on a line
    // before it, and only 0 adds the photo.
    box.m_strInfo = info == 1 ? life : person.GetSosaText() + L"\n" + life;
    box.m_strInfoShown = box.m_strInfo;
}

// The array owns the connection; the caller gets a plain pointer and fills in both ends.
CPersonConnections* CFamilyTree::NewConnection(int type, int key) {
    auto connection = std::make_unique<CPersonConnections>();
    connection->m_nType = type;
    connection->m_nKey = key;
    m_arrConnections.push_back(std::move(connection));
    return m_arrConnections.back().get();
}
