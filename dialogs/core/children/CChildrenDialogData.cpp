/*
 * Edits the children of one partnership as rows and turns them into child links and staged person
 * changes when OK runs. Load builds the rows, ShowRow copies one into the form, and an edit of the
 * form clears m_bSaved until Add or Update takes it into a row. Links to existing children stay
 * untouched in the meantime, because Delete just collects them. Persons made by Add enter the edit
 * at once, so m_madePersons tracks them until OK keeps them or Cancel or the destructor drops
 * them.
 */
#include "dialogs/core/children/CChildrenDialogData.h"

#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeValue.h"
#include "model/attributes/CAttributes.h"
#include "model/checks/CDateCheck.h"
#include "model/checks/CPersonSelection.h"
#include "model/events/CEventF.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationships.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "platform/text/NumberHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "session/family/CPersonCommands.h"
#include "session/family/PersonTexts.h"
#include "session/family/SessionHelpers.h"

#include <algorithm>
#include <cwctype>

namespace {

// The attribute type whose values Load offers as kinds of child link and under which
// StoreRelationKind saves the chosen one.
constexpr int kAttributeRelation = 2;

bool SameNoCase(const std::wstring& a, const std::wstring& b) {
    // The sizes are compared first because std::equal takes no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

std::wstring Display(CPerson* person) {
    return person ? GetPersonDisplayName(person) : std::wstring();
}

} // namespace

CChildrenDialogData::CChildrenDialogData(CFamilyEdit& edit, int partnershipID)
    : m_edit(edit), m_session(edit.GetSession()), m_person(edit.GetPerson()),
      m_nPartnershipID(partnershipID) {}

// Covers a dialog that goes away without OK or Cancel. After either of them the list is empty and
// nothing is dropped. The edit must outlive this object, since it is called here.
CChildrenDialogData::~CChildrenDialogData() {
    DropMadePersons();
}

void CChildrenDialogData::DropMadePersons() {
    for (const CPerson* person : m_madePersons)
        m_edit.DropNew(person);
    m_madePersons.clear();
}

CFamily* CChildrenDialogData::Family() const {
    return m_session.FamilyForEdit();
}

CRelationships* CChildrenDialogData::Relationships() const {
    return static_cast<CRelationships*>(m_person.m_pRelationships);
}

CAttributes* CChildrenDialogData::Attributes() const {
    return static_cast<CAttributes*>(m_person.m_pAttributes);
}

// Looked up by identifier on each call instead of being held. Null means that the person has no
// relationships or that none has this identifier, and the callers check for it.
CRelationship* CChildrenDialogData::Partnership() const {
    CRelationships* relationships = Relationships();
    return relationships ? relationships->GetByID(m_nPartnershipID, true) : nullptr;
}

// Reads through the edit, so a name that is staged but not yet applied is the one returned. A
// person without an actual name gives an empty text.
std::wstring CChildrenDialogData::GivenNamesOf(CPerson& person) const {
    const CPersonNames* name = person.GetActualName();
    return name ? m_edit.Read(*name).GetGivenNames() : std::wstring();
}

std::wstring CChildrenDialogData::SurnameOf(CPerson& person) const {
    const CPersonNames* name = person.GetActualName();
    return name ? m_edit.Read(*name).GetSurname() : std::wstring();
}

int CChildrenDialogData::GenderOf(const CPerson& person) const {
    return m_edit.Read(person).m_nGender;
}

// The family is asked first. A child made during this edit is not in it yet and is found among the
// edit's new persons.
CPerson* CChildrenDialogData::PersonOf(int id) const {
    CFamily* family = Family();
    CPerson* person = family ? family->GetPersonByID(id) : nullptr;
    return person ? person : m_edit.FindNewPerson(id);
}

CPerson* CChildrenDialogData::GetPartner() const {
    CRelationship* partnership = Partnership();
    CFamily* family = Family();
    return partnership && family ? family->GetPersonByID(partnership->GetOtherPerson(m_person.m_nID))
                                 : nullptr;
}

void CChildrenDialogData::Load() {
    m_rows.clear();
    m_relations.clear();
    if (CAttributes* attributes = Attributes()) {
        CAttributes::ValueList values;
        attributes->GetValuesForType(kAttributeRelation, values);
        for (CAttributeValue* value : values)
            if (value)
                m_relations.emplace_back(value->m_nID,
                                         attributes->GetValueText(kAttributeRelation, value->m_nID));
    }
    // The first listed kind is the preset, so a child added without a choice gets that kind.
    if (!m_relations.empty()) {
        m_nRelationValue = m_relations.front().first;
        m_strRelation = m_relations.front().second;
    }
    CFamily* family = Family();
    CRelationships* relationships = Relationships();
    if (!family || !relationships)
        return;
    CRelationships::RelationshipArray links;
    relationships->GetChildLinks(m_nPartnershipID, links);
    std::unordered_map<CPerson*, CRelationship*> linkOf;
    std::vector<CPerson*> children;
    for (CRelationship* link : links) {
        CPerson* child = PersonOf(link->m_nIndividualFrom);
        // Counting the child in linkOf gives it one row even when two links name it; the first
        // link is the one that row keeps.
        if (!child || child->IsDeleted() || child->m_bUnknownPerson || linkOf.count(child))
            continue;
        linkOf[child] = link;
        children.push_back(child);
    }
    const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                &family->m_Witnesses};
    // One index of the family's events serves the order and the birth dates of all rows.
    const CPersonSelection selection(records);
    // Sorting comes before the rows are made, so the numbers given below follow the order of
    // birth.
    selection.SortPersons(children, SORT_BY_BIRTH, 0);
    const int birthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    for (CPerson* child : children) {
        // The birth is left out here and filled in from the shared index, which saves a search of
        // the family for each child.
        m_rows.push_back(MakeRow(child, false, linkOf[child], false));
        CEventF* birth = selection.Lookup().FindPersonEvent(birthType, child->m_nID);
        m_rows.back().birth = birth ? birth->GetDateText() : std::wstring();
        m_rows.back().number = m_nNextNumber++;
    }
}

std::wstring CChildrenDialogData::BirthText(CPerson* child) const {
    CFamily* family = Family();
    CEventF* birth = family && child
                         ? family->GetPersonEvent(FindEventTypeByTag(L"BIRT", OBJECT_PERSON), child->m_nID)
                         : nullptr;
    return birth ? birth->GetDateText() : std::wstring();
}

// Returns the text of a link's kind and its value identifier. An identifier of 0 goes with a typed
// text, or with an empty one when the link has no kind.
std::pair<std::wstring, int> CChildrenDialogData::LinkKind(const CRelationship* link) const {
    CAttributes* attributes = Attributes();
    if (!attributes || !link || !link->m_nAttribute)
        return {};
    CAttribute* kind = attributes->GetByID(link->m_nAttribute, true);
    return kind ? std::make_pair(attributes->GetAttributeText(kind), kind->m_nValueID)
                : std::pair<std::wstring, int>{};
}

// Builds the row from what the edit currently shows, without changing the child or the link. A
// null link gives an empty kind, which is how Add starts a new row.
CChildrenDialogData::Row CChildrenDialogData::MakeRow(CPerson* child, bool created, CRelationship* link,
                                                      bool withBirth) const {
    Row row;
    row.person = child;
    row.created = created;
    row.link = link;
    // A child the edit renamed or gave another gender shows what waits for the edit's Apply.
    row.givenNames = GivenNamesOf(*child);
    row.surname = SurnameOf(*child);
    row.gender = GenderToComboIndex(GenderOf(*child));
    std::tie(row.relation, row.relationValue) = LinkKind(link);
    if (withBirth)
        row.birth = BirthText(child);
    return row;
}

std::wstring CChildrenDialogData::RowText(int index, int column) const {
    const Row& row = GetRow(index);
    switch (column) {
    case COL_NUMBER:
        return std::to_wstring(row.number);
    case COL_GIVEN_NAMES:
        return row.givenNames;
    case COL_SURNAME:
        return row.surname;
    case COL_RELATION:
        return row.relation;
    default:
        return row.birth;
    }
}

// A row outside the list, such as the -1 after the last deletion, leaves no current row and keeps
// the form's texts as they are.
void CChildrenDialogData::ShowRow(int row) {
    m_nCurrent = row >= 0 && row < GetRowCount() ? row : -1;
    if (m_nCurrent < 0)
        return;
    const Row& shown = GetRow(m_nCurrent);
    m_strGivenNames = shown.givenNames;
    m_strSurname = shown.surname;
    m_strRelation = shown.relation;
    // The value is found again by its text. A typed kind that is not in the list stays at 0, which
    // TakeRelation and StoreRelationKind read as free text.
    m_nRelationValue = 0;
    for (const auto& [id, text] : m_relations)
        if (text == shown.relation)
            m_nRelationValue = id;
    m_nGender = shown.gender;
}

// The comparison is exact, so a change of letter case counts as a pending edit here, although
// Update then stores no new name for it.
void CChildrenDialogData::OnNamesEdited(const std::wstring& givenNames, const std::wstring& surname) {
    if (givenNames == m_strGivenNames && surname == m_strSurname)
        return;
    m_strGivenNames = givenNames;
    m_strSurname = surname;
    m_bSaved = false;
    m_bChanged = true;
}

void CChildrenDialogData::OnGenderEdited(int gender) {
    if (gender == m_nGender)
        return;
    m_nGender = gender;
    m_bSaved = false;
    m_bChanged = true;
}

// An identifier that is not in the list changes nothing, and choosing the kind already shown does
// not start a pending edit.
void CChildrenDialogData::ChooseRelation(int valueID) {
    for (const auto& [id, text] : m_relations)
        if (id == valueID && (id != m_nRelationValue || text != m_strRelation)) {
            m_nRelationValue = id;
            m_strRelation = text;
            m_bSaved = false;
            m_bChanged = true;
        }
}

bool CChildrenDialogData::CanAdd() const {
    if (m_strGivenNames.empty() && m_strSurname.empty())
        return false;
    // With a row on show an edit must be pending, so an unchanged child cannot be added a second
    // time. An empty form needs only a name.
    return m_nCurrent < 0 || !m_bSaved;
}

bool CChildrenDialogData::CanUpdate() const {
    return m_nCurrent >= 0 && !m_bSaved && !(m_strGivenNames.empty() && m_strSurname.empty());
}

// The edit is over after this call, whether it was stored or dropped. Clearing m_pPicked matters
// after No: otherwise the next Add would take the person picked for the dropped edit.
void CChildrenDialogData::AskSavePending() {
    if (m_bSaved)
        return;
    if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePendingChanges) == IDYES)
        StorePending();
    m_bSaved = true;
    m_pPicked = nullptr;
}

bool CChildrenDialogData::StorePending() {
    // Without a current row the form describes a new child, otherwise it belongs to the current
    // row.
    return m_nCurrent < 0 ? Add() : Update();
}

void CChildrenDialogData::SelectRow(int row) {
    // Settled before the new row is shown, since ShowRow overwrites the form. A child added on the
    // way goes to the end, so the wanted index still means the same row.
    AskSavePending();
    ShowRow(row);
}

// Decides whether the picked person may become a child of this couple and tells the user why not.
// It changes no state, so PickPerson can give up without undoing anything.
bool CChildrenDialogData::CheckKinship(CPerson* chosen) {
    CFamily* family = Family();
    CRelationship* couple = Partnership();
    if (!family || !couple)
        return false;
    CPerson* first = family->GetPersonByID(couple->m_nIndividualFrom);
    CPerson* second = family->GetPersonByID(couple->m_nIndividualTo);
    CPerson* father = family->GetParent(chosen, 1);
    CPerson* mother = family->GetParent(chosen, 0);
    // Relationships() cannot be null at this point, because the couple above was found through it.
    const bool parentsAreCouple =
        father && mother && Relationships()->GetPartnershipOfPersons(father, mother);
    if (parentsAreCouple) {
        const bool fatherFirst = father->m_nID == couple->m_nIndividualFrom;
        const bool motherSecond = mother->m_nID == couple->m_nIndividualTo;
        // Refuses when exactly one parent stands in its place in this couple. For a couple of 10
        // and 11, a person with father 10 and mother 12 gives true and false and is refused; with
        // parents 20 and 21 both tests are false, and the kinship check below decides.
        if (fatherFirst != motherSecond) {
            ShowMessageBox(MB_ICONERROR,
                           session::FormatWithTexts(LoadLocalizedFormat(TextId::OwnChild),
                                                    {Display(chosen), Display(father), Display(mother)}) +
                               LoadLocalizedFormat(TextId::SelectAnotherPerson));
            return false;
        }
    }
    for (CPerson* partner : {first, second}) {
        if (!partner)
            continue;
        const int kinship = family->GetKinship(partner->m_nID, chosen->m_nID);
        // A partner's ancestor made their child would close a circle that the walks over the
        // lines of descent never leave: refused whoever the chosen person's parents are. A
        // partner's descendant is refused when the couple of its parents is known here.
        const bool ancestor = kinship == 2;
        const bool descendant = kinship == 1 && parentsAreCouple;
        if (!ancestor && !descendant)
            continue;
        // The partner is named first in both texts, so an ancestor picked as a child is reported
        // as the partner descending from that person.
        ShowMessageBox(MB_ICONERROR,
                       session::FormatWithTexts(
                           LoadLocalizedFormat(ancestor ? TextId::IsADescendantOf : TextId::IsAnAncestorOf),
                           {Display(partner), Display(chosen)}) +
                           LoadLocalizedFormat(TextId::SelectAnotherPerson));
        return false;
    }
    return true;
}

// Offers the family's persons without the two partners, the children whose dates conflict with the
// other partner, and the persons already in a row. The last exclusion keeps a person to one row,
// which SortBy needs to find the current row again.
bool CChildrenDialogData::PickPerson() {
    CFamily* family = Family();
    CRelationship* couple = Partnership();
    if (!family || !couple)
        return false;
    std::vector<unsigned> excluded;
    for (int partnerID : couple->Partners()) {
        AddUniqueUInt(static_cast<unsigned>(partnerID), excluded);
        if (partnerID != m_person.m_nID) {
            const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                        &family->m_Witnesses};
            CDateCheck(records).GetDateConflictingChildren(partnerID, excluded);
        }
    }
    for (const Row& row : m_rows)
        AddUniqueUInt(static_cast<unsigned>(row.person->m_nID), excluded);
    CPersonCommands commands(m_session);
    // A picker that ends with OK but without a person is a cancelled pick.
    CPerson* chosen = commands.PickRelative(&m_person, 2, true, excluded);
    // Checked before the form is touched, so a cancelled or refused pick leaves the earlier input
    // and any earlier pick in place.
    if (!chosen || !CheckKinship(chosen))
        return false;
    // The person is only remembered here. Add makes a row of it, Update puts it in place of the
    // current row's child, and AskSavePending forgets it when the user declines.
    m_pPicked = chosen;
    m_strGivenNames = GivenNamesOf(*chosen);
    m_strSurname = SurnameOf(*chosen);
    m_nGender = GenderToComboIndex(GenderOf(*chosen));
    m_bSaved = false;
    m_bChanged = true;
    return true;
}

std::wstring CChildrenDialogData::TrimmedRelation() const {
    const auto first = m_strRelation.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return std::wstring();
    // The search from the end cannot fail, since a character that is no blank was found above. For
    // " foster " first is 1 and last is 6, so six characters remain.
    return m_strRelation.substr(first, m_strRelation.find_last_not_of(L" \t") - first + 1);
}

// Takes the form's kind into the row and marks it for OK. If the row has value 3 and the form a
// typed text with value 0, that is a change even when both texts read the same.
void CChildrenDialogData::TakeRelation(Row& row) {
    // A listed kind is another one when its value differs; a typed one when its text does
    // (letter case aside) or a listed one stood there.
    const bool differs = m_nRelationValue
                             ? row.relationValue != m_nRelationValue
                             : row.relationValue != 0 || !SameNoCase(row.relation, TrimmedRelation());
    if (!differs)
        return;
    // Value and text are set together: with a value the text is the listed one, without it the
    // trimmed input.
    row.relationValue = m_nRelationValue;
    row.relation = m_nRelationValue ? m_strRelation : TrimmedRelation();
    row.kindChanged = true;
    m_bChanged = true;
}

// Writes the row's kind into the attribute of the link, and makes that attribute first if the link
// has none.
void CChildrenDialogData::StoreRelationKind(const Row& row, CRelationship& link) {
    CAttributes* attributes = Attributes();
    if (!attributes)
        return;
    CAttribute* kind = link.m_nAttribute ? attributes->GetByID(link.m_nAttribute, true) : nullptr;
    if (!kind) {
        // No attribute and no kind in the row means there is nothing to store, so no empty
        // attribute is made.
        if (row.relationValue == 0 && row.relation.empty())
            return;
        // The new attribute records the link's m_nID as the object it belongs to, so the link must
        // carry its identifier by now.
        kind = row.relationValue
                   ? CAttributes::AddAttributeWithValue(attributes, kAttributeRelation, row.relationValue,
                                                        OBJECT_RELATIONSHIP, link.m_nID, 0)
                   : CAttributes::AddAttribute(attributes, kAttributeRelation, row.relation,
                                               OBJECT_RELATIONSHIP, link.m_nID, 0);
        if (!kind)
            return;
        link.m_nAttribute = kind->m_nID;
    } else if (row.relationValue == 0) {
        // Text and value replace each other: a typed kind sets the value to 0, and a listed one in
        // the branch below empties the text.
        kind->SetUserText(row.relation);
        kind->m_nValueID = 0;
        kind->SetState(STATE_CHANGED);
    } else {
        kind->m_nValueID = row.relationValue;
        kind->SetUserText(std::wstring_view());
        kind->SetState(STATE_CHANGED);
    }
    // A link made here stays new.
    if (link.GetState() != STATE_NEW)
        link.SetState(STATE_CHANGED);
}

void CChildrenDialogData::DropMade(const CPerson* person) {
    // The pointer leaves the list as well, or DropMadePersons would hand the same person to the
    // edit again.
    std::erase(m_madePersons, person);
    m_edit.DropNew(person);
}

bool CChildrenDialogData::Add() {
    CFamily* family = Family();
    CRelationships* relationships = Relationships();
    CRelationship* couple = Partnership();
    if (!family || !relationships || !couple)
        return false;
    // A picked person is used as it is and needs no further question. Only without one is a new
    // person made from the form, after the user agrees.
    CPerson* child = m_pPicked;
    bool created = false;
    if (!child) {
        if (m_strGivenNames.empty() && m_strSurname.empty())
            return false;
        if (ShowMessageBox(MB_YESNO | MB_ICONQUESTION,
                           session::FormatWithTexts(LoadLocalizedFormat(TextId::AddPerson),
                                                    {m_strGivenNames + L" " + m_strSurname})) != IDYES)
            return false;
        CPerson& person = m_edit.NewPerson(m_strGivenNames, m_strSurname, GenderFromComboIndex(m_nGender));
        // A child stands one generation below the edited person: a parent with 0 gives -1.
        person.m_nGeneration = m_person.m_nGeneration - 1;
        child = &person;
        // Recorded at once, because the person already exists in the edit and must go again if the
        // dialog ends without OK.
        m_madePersons.push_back(child);
        created = true;
    }
    // A picked person joins with its own names and gender, whatever the fields say.
    Row row = MakeRow(child, created, nullptr, !created);
    // The fresh row has no kind, so a kind in the form counts as a change and is stored with the
    // link at OK.
    TakeRelation(row);
    row.number = GetRowCount() + 1;
    m_rows.push_back(std::move(row));
    m_nCurrent = GetRowCount() - 1;
    m_pPicked = nullptr;
    // Loads the row back into the form, which replaces names edited after a pick by those of the
    // picked person.
    ShowRow(m_nCurrent);
    m_bSaved = true;
    m_bChanged = true;
    return true;
}

// Takes the form into the current row. Records of the family are not written here; the flags set
// on the row tell OK what to stage.
bool CChildrenDialogData::Update() {
    if (m_nCurrent < 0)
        return false;
    Row& row = m_rows[static_cast<std::size_t>(m_nCurrent)];
    if (m_pPicked && m_pPicked != row.person) {
        // The row's child is replaced: OK moves the link to the new child, with its own names,
        // gender and birth.
        if (row.created)
            DropMade(row.person);
        // The old child had to be dropped first, as its pointer is lost here.
        row.person = m_pPicked;
        row.created = false;
        // Only an existing link has to be moved to the new child. A row without one gets its link
        // at OK, made from row.person.
        row.childReplaced = row.link != nullptr;
        row.givenNames = GivenNamesOf(*m_pPicked);
        row.surname = SurnameOf(*m_pPicked);
        row.gender = GenderToComboIndex(GenderOf(*m_pPicked));
        row.birth = BirthText(m_pPicked);
        // These changes belonged to the child that was replaced. Left set, they would make OK
        // stage a name and gender for the new one.
        row.namesChanged = false;
        row.genderChanged = false;
        m_bChanged = true;
    } else {
        // A change of letter case alone stores no new name.
        if (!SameNoCase(row.givenNames, m_strGivenNames) || !SameNoCase(row.surname, m_strSurname)) {
            row.givenNames = m_strGivenNames;
            row.surname = m_strSurname;
            row.namesChanged = true;
            m_bChanged = true;
        }
        if (!m_pPicked && row.gender != m_nGender) {
            row.gender = m_nGender;
            row.genderChanged = true;
            m_bChanged = true;
        }
    }
    TakeRelation(row);
    m_bSaved = true;
    m_pPicked = nullptr;
    ShowRow(m_nCurrent);
    return true;
}

bool CChildrenDialogData::Delete() {
    if (m_nCurrent < 0)
        return false;
    m_bChanged = true;
    if (ShowMessageBox(MB_YESNO, session::FormatWithTexts(LoadLocalizedFormat(TextId::DeletePerson),
                                                          {m_strGivenNames, m_strSurname})) != IDYES)
        return false;
    const int position = m_nCurrent;
    const Row row = m_rows[static_cast<std::size_t>(position)];
    // Only this couple's link goes (at OK); the child keeps its other parents.
    if (row.link)
        m_deletedLinks.push_back(row.link);
    if (row.created)
        DropMade(row.person);
    m_rows.erase(m_rows.begin() + position);
    // Closes the gap in the numbers: if the second of four rows goes, the rows with 3 and 4 become
    // 2 and 3.
    for (std::size_t i = static_cast<std::size_t>(position); i < m_rows.size(); ++i)
        m_rows[i].number = static_cast<int>(i) + 1;
    m_bSaved = true;
    m_pPicked = nullptr;
    // The row that moved up is shown, or the new last one. After the sole row is deleted, the
    // smaller of 0 and -1 leaves no current row.
    ShowRow(std::min(position, GetRowCount() - 1));
    return true;
}

void CChildrenDialogData::SortBy(int column) {
    if (column < 0 || column >= COLUMNS)
        return;
    // A second click on the same column turns the direction and another column starts ascending,
    // so this must run before m_nSortColumn is replaced.
    m_bSortReverse = column == m_nSortColumn ? !m_bSortReverse : false;
    m_nSortColumn = column;
    CPerson* current = m_nCurrent >= 0 ? GetRow(m_nCurrent).person : nullptr;
    // Birth dates are not compared as text. SortPersons puts the persons in order and their places
    // become the sort keys, so the third person gets rank 2. Without a family the ranks follow the
    // present order.
    std::unordered_map<CPerson*, int> birthRank;
    if (column == COL_BIRTH) {
        std::vector<CPerson*> persons;
        for (const Row& row : m_rows)
            persons.push_back(row.person);
        if (CFamily* family = Family()) {
            const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                        &family->m_Witnesses};
            CPersonSelection(records).SortPersons(persons, SORT_BY_BIRTH, 0);
        }
        for (std::size_t i = 0; i < persons.size(); ++i)
            birthRank[persons[i]] = static_cast<int>(i);
    }
    auto key = [column](const Row& row) {
        switch (column) {
        case COL_GIVEN_NAMES:
            return LowerAll(row.givenNames);
        case COL_SURNAME:
            return LowerAll(row.surname);
        default:
            return LowerAll(row.relation);
        }
    };
    auto compare = [&](const Row& a, const Row& b) {
        int result = 0;
        if (column == COL_NUMBER)
            result = a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
        else if (column == COL_BIRTH)
            result = birthRank[a.person] - birthRank[b.person];
        else
            result = CompareByAlphabet(key(a).c_str(), key(b).c_str());
        // Reversing tests for greater instead of negating the smaller test, so equal rows still
        // count as equal, as std::stable_sort requires, and keep their order.
        return m_bSortReverse ? result > 0 : result < 0;
    };
    std::stable_sort(m_rows.begin(), m_rows.end(), compare);
    // Row indexes have changed, so the current row is found again by its person. With none current
    // the search is for null and -1 remains.
    m_nCurrent = -1;
    for (int i = 0; i < GetRowCount(); ++i)
        if (GetRow(i).person == current)
            m_nCurrent = i;
}

// Carries the rows into the relationships and the edit. Deleted links go first, then a row gets a
// new link or has its old one updated, and names and genders are staged last.
void CChildrenDialogData::OK() {
    // A pending edit is stored here without the question that AskSavePending would put.
    if (!m_bSaved)
        StorePending();
    m_bSaved = true;
    m_pPicked = nullptr;
    CRelationships* relationships = Relationships();
    // Without the partnership there is nothing to link a child to, so the persons made for it are
    // removed from the edit again.
    if (!relationships || !Partnership()) {
        DropMadePersons();
        return;
    }
    for (CRelationship* link : m_deletedLinks) {
        link->SetState(STATE_DELETED);
        // A child an earlier dialog of this edit made goes with its link.
        if (CPerson* child = m_edit.FindNewPerson(link->m_nIndividualFrom))
            m_edit.DropNew(child);
    }
    m_deletedLinks.clear();
    for (Row& row : m_rows) {
        if (!row.link) {
            // The link of a child added here: the persons' identifier lists take it when the
            // edit is merged into the family.
            auto* link = new CRelationship(1);
            link->m_nRelationshipType = RELATIONSHIP_CHILD;
            link->m_nIndividualFrom = row.person->m_nID;
            link->m_nRelationshipTo = m_nPartnershipID;
            link->ForceState(STATE_NEW);
            relationships->Add(link);
            // The row keeps its new link, so a further call of OK finds it and makes no second
            // one.
            row.link = link;
            StoreRelationKind(row, *link);
        } else {
            if (row.childReplaced) {
                row.link->m_nIndividualFrom = row.person->m_nID;
                row.link->m_nRelationshipTo = m_nPartnershipID;
                row.link->SetState(STATE_CHANGED);
            }
            if (row.kindChanged)
                StoreRelationKind(row, *row.link);
        }
        // A person made here stays in the edit.
        if (row.created) {
            // Off the list, the person is spared by the DropMadePersons call at the end.
            std::erase(m_madePersons, row.person);
            row.created = false;
        }
        if (row.namesChanged)
            if (CPersonNames* name = row.person->GetActualName()) {
                // The names go into the edit's staged record, not straight into the one the row's
                // person holds, and wait there until the edit is applied.
                CPersonNames& staged = m_edit.Stage(*name);
                staged.SetGivenNames(row.givenNames);
                staged.SetSurname(row.surname);
            }
        if (row.genderChanged)
            m_edit.Stage(*row.person).m_nGender = GenderFromComboIndex(row.gender);
        // Reset so that a further call of OK does not write the same changes twice.
        row.childReplaced = row.namesChanged = row.genderChanged = row.kindChanged = false;
    }
    DropMadePersons();
}

// Drops the new persons and forgets the collected links, whose state was never changed, so they
// stay as they were. The rows are cleared too, since they may point to dropped persons.
void CChildrenDialogData::Cancel() {
    DropMadePersons();
    m_deletedLinks.clear();
    m_rows.clear();
    m_bChanged = false;
}
