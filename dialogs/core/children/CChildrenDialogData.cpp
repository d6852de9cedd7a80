#include "dialogs/core/children/CChildrenDialogData.h"

#include "dialogs/core/children/NewPerson.h"

#include "app/session/CFamilySession.h"
#include "app/session/CPersonCommands.h"
#include "app/session/PersonTexts.h"
#include "app/session/SessionHelpers.h"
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

#include <algorithm>
#include <cwctype>

namespace {

constexpr int kAttributeRelation = 2;
constexpr int kTextAddPerson = 1488;
constexpr int kTextSavePending = 1489;
constexpr int kTextDeletePerson = 1084;
constexpr int kTextIsAncestor = 1648;
constexpr int kTextIsDescendant = 1649;
constexpr int kTextOwnChild = 1689;
constexpr int kTextSelectOther = 1690;

bool SameNoCase(const std::wstring& a, const std::wstring& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

std::wstring Lower(std::wstring text) {
    MakeLowerAll(text);
    return text;
}

std::wstring Display(CPerson* person) {
    return person ? GetPersonDisplayName(person) : std::wstring();
}

} // namespace

CChildrenDialogData::CChildrenDialogData(CFamilySession& session, CPerson& person, int partnershipID)
    : m_session(session), m_person(person), m_nPartnershipID(partnershipID) {}

CChildrenDialogData::~CChildrenDialogData() {
    if (!m_bClosed)
        Cancel();
}

CFamily* CChildrenDialogData::Family() const {
    return m_session.GetFamily();
}

CRelationships* CChildrenDialogData::Relationships() const {
    return static_cast<CRelationships*>(m_person.m_pRelationships);
}

CAttributes* CChildrenDialogData::Attributes() const {
    return static_cast<CAttributes*>(m_person.m_pAttributes);
}

CRelationship* CChildrenDialogData::Partnership() const {
    CRelationships* relationships = Relationships();
    return relationships ? relationships->GetByID(m_nPartnershipID, true) : nullptr;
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
        CPerson* child = family->GetPersonByID(link->m_nIndividualFrom);
        if (!child || child->m_bUnknownPerson || linkOf.count(child))
            continue;
        linkOf[child] = link;
        children.push_back(child);
    }
    const FamilyRecords records{family, &family->m_Events, &family->m_Dates, &family->m_Addresses,
                                &family->m_Witnesses};
    // One index of the family's events serves the order and the birth dates of all rows.
    const CPersonSelection selection(records);
    selection.SortPersons(children, SORT_BY_BIRTH, 0);
    const int birthType = FindEventTypeByTag(L"BIRT", OBJECT_PERSON);
    for (CPerson* child : children) {
        m_rows.push_back(MakeRow(child, false, linkOf[child], false));
        CEventF* birth = selection.Lookup().FindPersonEvent(birthType, child->m_nID);
        m_rows.back().birth = birth ? birth->GetDateText() : std::wstring();
        m_rows.back().number = m_nNextNumber++;
    }
}

void CChildrenDialogData::RefreshRowTexts(Row& row, bool withBirth) const {
    row.givenNames.clear();
    row.surname.clear();
    if (CPersonNames* name = row.person->GetActualName()) {
        row.givenNames = name->GetGivenNames();
        row.surname = name->GetSurname();
    }
    row.relation.clear();
    if (CAttributes* attributes = Attributes(); attributes && row.link && row.link->m_nAttribute)
        if (CAttribute* kind = attributes->GetByID(row.link->m_nAttribute, true))
            row.relation = attributes->GetAttributeText(kind);
    if (!withBirth)
        return;
    row.birth.clear();
    if (CFamily* family = Family())
        if (CEventF* birth =
                family->GetPersonEvent(FindEventTypeByTag(L"BIRT", OBJECT_PERSON), row.person->m_nID))
            row.birth = birth->GetDateText();
}

CChildrenDialogData::Row CChildrenDialogData::MakeRow(CPerson* child, bool created, CRelationship* link,
                                                      bool withBirth) const {
    Row row;
    row.person = child;
    row.created = created;
    row.link = link;
    RefreshRowTexts(row, withBirth);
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

int CChildrenDialogData::RowGender(int row) const {
    return GenderToComboIndex(GetRow(row).person->m_nGender);
}

void CChildrenDialogData::ShowRow(int row) {
    m_nCurrent = row >= 0 && row < GetRowCount() ? row : -1;
    if (m_nCurrent < 0)
        return;
    const Row& shown = GetRow(m_nCurrent);
    m_strGivenNames = shown.givenNames;
    m_strSurname = shown.surname;
    m_strRelation = shown.relation;
    m_nRelationValue = 0;
    for (const auto& [id, text] : m_relations)
        if (text == shown.relation)
            m_nRelationValue = id;
    m_nGender = GenderToComboIndex(shown.person->m_nGender);
}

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
    return m_nCurrent < 0 || !m_bSaved;
}

bool CChildrenDialogData::CanUpdate() const {
    return m_nCurrent >= 0 && !m_bSaved && !(m_strGivenNames.empty() && m_strSurname.empty());
}

void CChildrenDialogData::AskSavePending() {
    if (m_bSaved)
        return;
    if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, kTextSavePending) == IDYES)
        StorePending();
    m_bSaved = true;
    m_pPicked = nullptr;
}

bool CChildrenDialogData::StorePending() {
    return m_nCurrent < 0 ? Add() : Update();
}

void CChildrenDialogData::SelectRow(int row) {
    AskSavePending();
    ShowRow(row);
}

bool CChildrenDialogData::CheckKinship(CPerson* chosen) {
    CFamily* family = Family();
    CRelationship* couple = Partnership();
    if (!family || !couple)
        return false;
    CPerson* first = family->GetPersonByID(couple->m_nIndividualFrom);
    CPerson* second = family->GetPersonByID(couple->m_nIndividualTo);
    CPerson* father = family->GetParent(chosen, 1);
    CPerson* mother = family->GetParent(chosen, 0);
    const bool parentsAreCouple =
        father && mother && Relationships()->GetPartnershipOfPersons(father, mother);
    if (parentsAreCouple) {
        const bool fatherFirst = father->m_nID == couple->m_nIndividualFrom;
        const bool motherSecond = mother->m_nID == couple->m_nIndividualTo;
        if (fatherFirst != motherSecond) {
            ShowMessageBox(MB_ICONERROR,
                           session::FormatWithTexts(LoadLocalizedFormat(kTextOwnChild),
                                                    {Display(chosen), Display(father), Display(mother)}) +
                               LoadLocalizedFormat(kTextSelectOther));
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
        ShowMessageBox(MB_ICONERROR, session::FormatWithTexts(
                                         LoadLocalizedFormat(ancestor ? kTextIsDescendant : kTextIsAncestor),
                                         {Display(partner), Display(chosen)}) +
                                         LoadLocalizedFormat(kTextSelectOther));
        return false;
    }
    return true;
}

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
    if (!chosen || !CheckKinship(chosen))
        return false;
    m_pPicked = chosen;
    m_strGivenNames.clear();
    m_strSurname.clear();
    if (CPersonNames* name = chosen->GetActualName()) {
        m_strGivenNames = name->GetGivenNames();
        m_strSurname = name->GetSurname();
    }
    m_nGender = GenderToComboIndex(chosen->m_nGender);
    m_bSaved = false;
    m_bChanged = true;
    return true;
}

void CChildrenDialogData::StoreRelationKind(CRelationship* link) {
    CAttributes* attributes = Attributes();
    if (!attributes || !link)
        return;
    CAttribute* kind = link->m_nAttribute ? attributes->GetByID(link->m_nAttribute, true) : nullptr;
    if (!kind) {
        if (m_nRelationValue == 0 && TrimmedRelation().empty())
            return;
        m_journal.Keep(link);
        kind = m_nRelationValue
                   ? CAttributes::AddAttributeWithValue(attributes, kAttributeRelation, m_nRelationValue,
                                                        OBJECT_RELATIONSHIP, link->m_nID, 0)
                   : CAttributes::AddAttribute(attributes, kAttributeRelation, TrimmedRelation(),
                                               OBJECT_RELATIONSHIP, link->m_nID, 0);
        if (!kind)
            return;
        m_journal.Made(attributes, kind);
        link->m_nAttribute = kind->m_nID;
    } else if (m_nRelationValue == 0) {
        const wchar_t* user = kind->GetUserText();
        if (!SameNoCase(user ? user : L"", TrimmedRelation()) || kind->m_nValueID != 0) {
            m_journal.Keep(kind);
            m_journal.Keep(link);
            kind->SetUserText(TrimmedRelation());
            kind->m_nValueID = 0;
            kind->SetState(STATE_CHANGED);
        } else {
            return;
        }
    } else {
        if (kind->m_nValueID == m_nRelationValue)
            return;
        m_journal.Keep(kind);
        m_journal.Keep(link);
        kind->m_nValueID = m_nRelationValue;
        kind->SetUserText(std::wstring_view());
        kind->SetState(STATE_CHANGED);
    }
    link->SetState(STATE_CHANGED);
    m_bChanged = true;
}

std::wstring CChildrenDialogData::TrimmedRelation() const {
    const auto first = m_strRelation.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return std::wstring();
    return m_strRelation.substr(first, m_strRelation.find_last_not_of(L" \t") - first + 1);
}

bool CChildrenDialogData::Add() {
    CFamily* family = Family();
    CRelationships* relationships = Relationships();
    CRelationship* couple = Partnership();
    if (!family || !relationships || !couple)
        return false;
    CPerson* child = m_pPicked;
    bool created = false;
    if (!child) {
        if (m_strGivenNames.empty() && m_strSurname.empty())
            return false;
        if (ShowMessageBox(MB_YESNO | MB_ICONQUESTION,
                           session::FormatWithTexts(LoadLocalizedFormat(kTextAddPerson),
                                                    {m_strGivenNames + L" " + m_strSurname})) != IDYES)
            return false;
        std::unique_ptr<CPerson> person(
            MakeNamedPerson(m_strGivenNames, m_strSurname, GenderFromComboIndex(m_nGender)));
        person->m_nGeneration = m_person.m_nGeneration - 1;
        child = person.get();
        m_madePersons.push_back(std::move(person));
        created = true;
    }
    for (int partnerID : couple->Partners())
        m_journal.KeepPerson(family->GetPersonByID(partnerID));
    m_journal.KeepPerson(child);
    CRelationship* link = relationships->CreateChildLink(couple, child);
    if (!link)
        return false;
    m_journal.Made(relationships, link);
    StoreRelationKind(link);
    m_rows.push_back(MakeRow(child, created, link));
    m_rows.back().number = static_cast<int>(m_rows.size());
    m_nCurrent = GetRowCount() - 1;
    m_pPicked = nullptr;
    ShowRow(m_nCurrent);
    m_bSaved = true;
    m_bChanged = true;
    return true;
}

void CChildrenDialogData::MovePartnershipID(CPerson* from, CPerson* to) {
    m_journal.KeepPerson(from);
    m_journal.KeepPerson(to);
    const unsigned id = static_cast<unsigned>(m_nPartnershipID);
    if (from)
        from->m_arrParentsPartnerships.erase(
            std::remove(from->m_arrParentsPartnerships.begin(), from->m_arrParentsPartnerships.end(), id),
            from->m_arrParentsPartnerships.end());
    if (to)
        AddUniqueUInt(id, to->m_arrParentsPartnerships);
}

bool CChildrenDialogData::Update() {
    if (m_nCurrent < 0)
        return false;
    Row& row = m_rows[static_cast<std::size_t>(m_nCurrent)];
    CPerson* person = row.person;
    if (m_pPicked && m_pPicked != row.person) {
        // The row's child is replaced: the link and the couple's identifier move to the new child.
        MovePartnershipID(row.person, m_pPicked);
        if (row.created) {
            auto made = std::find_if(m_madePersons.begin(), m_madePersons.end(),
                                     [&row](const auto& owned) { return owned.get() == row.person; });
            if (made != m_madePersons.end())
                m_madePersons.erase(made);
        }
        row.created = false;
        row.person = m_pPicked;
        person = m_pPicked;
        m_bChanged = true;
    } else if (CPersonNames* name = person->GetActualName()) {
        if (!SameNoCase(name->GetGivenNames(), m_strGivenNames) ||
            !SameNoCase(name->GetSurname(), m_strSurname)) {
            m_journal.Keep(name);
            m_journal.KeepPerson(person);
            name->SetSurname(m_strSurname);
            name->SetGivenNames(m_strGivenNames);
            name->SetState(STATE_CHANGED);
            person->SetState(STATE_CHANGED);
            m_bChanged = true;
        }
    }
    if (!m_pPicked && GenderToComboIndex(person->m_nGender) != m_nGender) {
        m_journal.KeepPerson(person);
        person->m_nGender = GenderFromComboIndex(m_nGender);
        person->SetState(STATE_CHANGED);
        m_bChanged = true;
    }
    m_journal.Keep(row.link);
    row.link->m_nRelationshipTo = m_nPartnershipID;
    row.link->m_nIndividualFrom = person->m_nID;
    row.link->SetState(STATE_CHANGED);
    StoreRelationKind(row.link);
    // The birth date is looked up again only for another child.
    RefreshRowTexts(row, row.person == m_pPicked && m_pPicked);
    m_bSaved = true;
    m_pPicked = nullptr;
    ShowRow(m_nCurrent);
    return true;
}

bool CChildrenDialogData::Delete() {
    if (m_nCurrent < 0)
        return false;
    m_bChanged = true;
    if (ShowMessageBox(MB_YESNO, session::FormatWithTexts(LoadLocalizedFormat(kTextDeletePerson),
                                                          {m_strGivenNames, m_strSurname})) != IDYES)
        return false;
    const int position = m_nCurrent;
    Row row = m_rows[static_cast<std::size_t>(position)];
    CFamily* family = Family();
    CRelationship* couple = Partnership();
    // Only this couple's link goes; the child keeps its other parents.
    m_journal.Keep(row.link);
    if (couple && family) {
        for (int partnerID : couple->Partners()) {
            CPerson* partner = family->GetPersonByID(partnerID);
            m_journal.KeepPerson(partner);
            if (partner)
                partner->m_arrChildLinks.erase(std::remove(partner->m_arrChildLinks.begin(),
                                                           partner->m_arrChildLinks.end(),
                                                           static_cast<unsigned>(row.link->m_nID)),
                                               partner->m_arrChildLinks.end());
        }
    }
    MovePartnershipID(row.person, nullptr);
    row.link->SetState(STATE_DELETED);
    if (row.created) {
        auto made = std::find_if(m_madePersons.begin(), m_madePersons.end(),
                                 [&row](const auto& owned) { return owned.get() == row.person; });
        if (made != m_madePersons.end())
            m_madePersons.erase(made);
    }
    m_rows.erase(m_rows.begin() + position);
    for (std::size_t i = static_cast<std::size_t>(position); i < m_rows.size(); ++i)
        m_rows[i].number = static_cast<int>(i) + 1;
    m_bSaved = true;
    m_pPicked = nullptr;
    ShowRow(std::min(position, GetRowCount() - 1));
    return true;
}

void CChildrenDialogData::SortBy(int column) {
    if (column < 0 || column >= COLUMNS)
        return;
    m_bSortReverse = column == m_nSortColumn ? !m_bSortReverse : false;
    m_nSortColumn = column;
    CPerson* current = m_nCurrent >= 0 ? GetRow(m_nCurrent).person : nullptr;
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
            return Lower(row.givenNames);
        case COL_SURNAME:
            return Lower(row.surname);
        default:
            return Lower(row.relation);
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
        return m_bSortReverse ? result > 0 : result < 0;
    };
    std::stable_sort(m_rows.begin(), m_rows.end(), compare);
    m_nCurrent = -1;
    for (int i = 0; i < GetRowCount(); ++i)
        if (GetRow(i).person == current)
            m_nCurrent = i;
}

void CChildrenDialogData::OK() {
    if (!m_bSaved)
        StorePending();
    m_bSaved = true;
    for (Row& row : m_rows) {
        if (!row.created)
            continue;
        auto made = std::find_if(m_madePersons.begin(), m_madePersons.end(),
                                 [&row](const auto& owned) { return owned.get() == row.person; });
        if (made == m_madePersons.end())
            continue;
        made->release();
        m_madePersons.erase(made);
        row.created = false;
        m_session.AddPerson(row.person);
        m_journal.AddedToFamily(row.person);
    }
    m_madePersons.clear();
    m_bClosed = true;
}

void CChildrenDialogData::Cancel() {
    m_journal.Restore(m_session);
    m_madePersons.clear();
    m_rows.clear();
    m_bChanged = false;
    m_bClosed = true;
}
