/*
 * Edits the couples of one person: each row pairs a partnership with its partner, and one set of
 * entry fields (names, union kind, current flag) serves both adding and updating. LoadRow fills
 * the fields from a row, the edit methods mark the entry pending, and CommitEntry sends it to Add
 * when no row is selected or to Update when one is. Changes go straight into the working objects,
 * so the journal is told of an object before it is altered or once it is made. OnApplied forgets
 * that record, while OnClose uses it to undo whatever was not applied.
 */
#include "editor/core/PartnersPageData.h"

#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/EventGroupData.h"
#include "editor/core/PersonSheetData.h"
#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeValue.h"
#include "model/attributes/CAttributes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationships.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/NumberHelpers.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "session/family/CPersonCommands.h"
#include "session/family/IPersonEditor.h"
#include "session/family/PersonTexts.h"
#include "session/family/SessionHelpers.h"

#include <algorithm>

namespace {

// The attribute kind used twice here: for the list of union kinds offered, and for the attribute a
// partnership refers to through m_nAttribute.
constexpr int kAttributeUnionKind = 19;

// Drops every occurrence of the identifier and keeps the order of the others; a list without it
// stays as it is.
void RemoveID(std::vector<unsigned>& ids, unsigned id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

} // namespace

CPartnersPageData::CPartnersPageData(CPersonSheetData& sheet) : CCouplePageData(sheet) {}

CPartnersPageData::~CPartnersPageData() = default;

int CPartnersPageData::GetCode() const {
    return PERSON_PAGE_PARTNERS;
}

CRelationships* CPartnersPageData::Relationships() const {
    return static_cast<CRelationships*>(Person().m_pRelationships);
}

CAttributes* CPartnersPageData::Attributes() const {
    return static_cast<CAttributes*>(Person().m_pAttributes);
}

// Rebuilds the offered union kinds before the rows. The first entry has identifier 0 and no text,
// so choosing it stands for "no kind"; without an attribute container it is the only entry.
void CPartnersPageData::Load() {
    m_kinds.clear();
    m_kinds.emplace_back(0, std::wstring());
    if (CAttributes* attributes = Attributes()) {
        CAttributes::ValueList values;
        attributes->GetValuesForType(kAttributeUnionKind, values);
        for (CAttributeValue* value : values)
            if (value)
                m_kinds.emplace_back(value->m_nID,
                                     attributes->GetValueText(kAttributeUnionKind, value->m_nID));
    }
    FillRows();
}

void CPartnersPageData::FillRows() {
    m_couples = CollectCouples(Person(), Family(), m_nCouple);
    LoadRow(m_nCouple);
}

void CPartnersPageData::OnSetActive() {
    // The couple chosen on the couple events page.
    const int couple = Sheet().GetSelectedCouple();
    // The row is left alone when no couple was chosen elsewhere, when that couple is already
    // shown, or when an entry is pending, because LoadRow would overwrite the typed fields.
    if (couple <= 0 || (m_nCouple >= 0 && GetCouple(m_nCouple).partnership->m_nID == couple) || IsPending())
        return;
    for (int row = 0; row < GetCoupleCount(); ++row)
        if (GetCouple(row).partnership->m_nID == couple)
            LoadRow(row);
}

bool CPartnersPageData::OnKillActive() {
    // While the sheet itself is switching pages, leaving is allowed at once, with no question and
    // with the pending entry untouched.
    if (Sheet().IsSwitchingPage())
        return true;
    if (IsPending()) {
        // Only a Yes whose commit fails keeps the user on the page. After No, the reload below
        // replaces the typed values with those of the selected row.
        if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePendingChanges) == IDYES &&
            !CommitEntry())
            return false;
        ClearEntry();
        LoadRow(m_nCouple);
    }
    // Hands the couple over to the sheet, where OnSetActive looks for it when the page is shown
    // again.
    if (CRelationship* partnership = GetCurrentPartnership())
        Sheet().SetSelectedCouple(partnership->m_nID);
    return CPersonPageData::OnKillActive();
}

// Ends the pending state without touching the fields, so callers that want the stored values shown
// must call LoadRow afterwards.
void CPartnersPageData::ClearEntry() {
    m_bStored = true;
    m_pPicked = nullptr;
}

// Selects a row and copies it into the entry fields, dropping the pending mark and any picked
// person. A row outside the list becomes -1: with 3 couples, both 3 and -1 select nothing.
// Anything still needed from the fields must be saved before this call.
void CPartnersPageData::LoadRow(int row) {
    m_nCouple = row >= 0 && row < GetCoupleCount() ? row : -1;
    m_bStored = true;
    m_pPicked = nullptr;
    if (m_nCouple < 0)
        return; // the fields keep what they show, so Add can take them again
    const Row& shown = GetCouple(m_nCouple);
    m_bCurrent = shown.partnership->m_bActual != 0;
    m_strGivenNames.clear();
    m_strSurname.clear();
    if (CPersonNames* name = shown.partner->GetActualName()) {
        m_strGivenNames = name->GetGivenNames();
        m_strSurname = name->GetSurname();
    }
    m_strUnionKind = CoupleText(m_nCouple, COUPLE_UNION_KIND);
    // Stays 0 when the partnership has no kind attribute or when the kind is free text; only a
    // kind from the list carries a value identifier.
    m_nUnionValue = 0;
    if (CAttributes* attributes = Attributes(); attributes && shown.partnership->m_nAttribute)
        if (CAttribute* kind = attributes->GetByID(shown.partnership->m_nAttribute, true))
            m_nUnionValue = kind->m_nValueID;
}

void CPartnersPageData::OnNamesEdited(const std::wstring& givenNames, const std::wstring& surname) {
    // A call that repeats the present names changes nothing, which also keeps the picked person;
    // otherwise Add would take the names as typed and ask to create somebody.
    if (givenNames == m_strGivenNames && surname == m_strSurname)
        return;
    m_strGivenNames = givenNames;
    m_strSurname = surname;
    // Typed names are no longer the picked person's.
    m_pPicked = nullptr;
    m_bStored = false;
    MarkChanged();
}

// Takes a kind by its identifier and ignores one that is not offered. The text is compared as well
// as the identifier, because free text also has identifier 0: choosing the empty entry after
// typing a kind of one's own must still clear the text.
void CPartnersPageData::ChooseUnionKind(int valueID) {
    for (const auto& [id, text] : m_kinds)
        if (id == valueID) {
            if (id == m_nUnionValue && text == m_strUnionKind)
                return;
            m_nUnionValue = id;
            m_strUnionKind = text;
            m_bStored = false;
            MarkChanged();
            return;
        }
}

void CPartnersPageData::TypeUnionKind(const std::wstring& text) {
    if (text == m_strUnionKind)
        return;
    m_strUnionKind = text;
    // Starts from 0, meaning free text, and takes an identifier only when the text equals an
    // offered kind exactly, including case. SaveUnionKind later decides by this number whether to
    // store a value or the text.
    m_nUnionValue = 0;
    for (const auto& [id, kind] : m_kinds)
        if (id && kind == text)
            m_nUnionValue = id;
    m_bStored = false;
    MarkChanged();
}

// Makes the entry pending on each call, even when the flag already had this value.
void CPartnersPageData::SetCurrentFlag(bool current) {
    m_bCurrent = current;
    m_bStored = false;
    MarkChanged();
}

bool CPartnersPageData::CanAdd() const {
    if (m_strGivenNames.empty() && m_strSurname.empty())
        return false;
    // With no row selected, a name is enough. With a row selected the entry must also have been
    // edited, so a freshly loaded couple cannot simply be added again.
    return m_nCouple < 0 || !m_bStored;
}

bool CPartnersPageData::CanUpdate() const {
    return m_nCouple >= 0 && !m_bStored && !(m_strGivenNames.empty() && m_strSurname.empty());
}

// Trims the fields in place, then returns 0 or the control that refuses. An entry with all three
// texts empty is accepted and marked as stored, so CommitEntry has nothing to write; a union kind
// without any name is refused.
int CPartnersPageData::Validate(bool report) {
    m_strUnionKind = TrimmedText(m_strUnionKind);
    m_strGivenNames = TrimmedText(m_strGivenNames);
    m_strSurname = TrimmedText(m_strSurname);
    if (m_strUnionKind.empty() && m_strGivenNames.empty() && m_strSurname.empty()) {
        m_bStored = true;
        return 0;
    }
    if (m_strGivenNames.empty() && m_strSurname.empty()) {
        if (report)
            ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::FillNames);
        return CTRL_GIVEN_NAMES;
    }
    return 0;
}

bool CPartnersPageData::CommitEntry() {
    if (const int bad = Validate(true)) {
        SetBadControl(bad);
        return false;
    }
    // Tested after Validate, since Validate itself may have just marked an empty entry as stored.
    if (m_bStored)
        return true;
    return m_nCouple < 0 ? Add() : Update();
}

// Returns true when the caller may go on: nothing was pending, the entry was committed, or the
// user declined to save it. False means the commit failed and the entry is still in the fields.
bool CPartnersPageData::AskSavePending(int textID) {
    if (!IsPending())
        return true;
    if (ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, textID) == IDYES && !CommitEntry())
        return false;
    ClearEntry();
    return true;
}

bool CPartnersPageData::SelectRow(int row) {
    // The question comes before LoadRow, which would otherwise replace the fields that the commit
    // has to read.
    if (!AskSavePending(TextId::SavePendingPair))
        return false;
    LoadRow(row);
    return true;
}

bool CPartnersPageData::PickPartner() {
    CFamily* family = Family();
    if (!family)
        return false;
    // Partners already in the list are kept out of the picker, so the same person is not offered
    // twice.
    std::vector<unsigned> excluded;
    for (const Row& row : m_couples)
        AddUniqueUInt(static_cast<unsigned>(row.partner->m_nID), excluded);
    CPersonCommands commands(Sheet().GetSession());
    // A picker that ends with OK but without a person is a cancelled pick.
    CPerson* chosen = commands.PickRelative(&Person(), 3, true, excluded);
    if (!chosen)
        return false;
    const int kinship = family->GetKinship(Person().m_nID, chosen->m_nID);
    // Here -1 means that neither person descends from the other. Any other result refuses the
    // choice, with 1 selecting the ancestor wording and the rest the descendant wording, and
    // leaves the entry as it was.
    if (kinship != -1) {
        ShowMessageBox(MB_ICONERROR, session::FormatWithTexts(
                                         LoadLocalizedFormat(kinship == 1 ? TextId::IsAnAncestorOf
                                                                          : TextId::IsADescendantOf),
                                         {GetPersonDisplayName(&Person()), GetPersonDisplayName(chosen)}) +
                                         LoadLocalizedFormat(TextId::SelectAnotherPerson));
        return false;
    }
    // Only remembers the person and shows the names; the partnership is made or changed later, by
    // Add or Update.
    m_pPicked = chosen;
    m_strGivenNames.clear();
    m_strSurname.clear();
    if (CPersonNames* name = chosen->GetActualName()) {
        m_strGivenNames = name->GetGivenNames();
        m_strSurname = name->GetSurname();
    }
    m_bStored = false;
    MarkChanged();
    return true;
}

// Turns the entry into a partnership: finds or creates the partner, settles the sides, gets the
// partnership, then writes flag and kind. The refusals that depend on the user or on missing
// containers come before the first change to the person.
bool CPartnersPageData::Add() {
    if (const int bad = Validate(true)) {
        SetBadControl(bad);
        return false;
    }
    CFamily* family = Family();
    CRelationships* relationships = Relationships();
    // The names are tested again because Validate accepts a completely empty entry, from which no
    // partner can be made.
    if (!family || !relationships || (m_strGivenNames.empty() && m_strSurname.empty()))
        return false;
    CPerson& person = Person();
    CPerson* partner = m_pPicked;
    bool created = false;
    // A picked person is used without a question; typed names create a new person only after a
    // Yes.
    if (!partner) {
        if (Message(MB_YESNO | MB_ICONQUESTION, TextId::AddPerson, m_strGivenNames + L" " + m_strSurname) !=
            IDYES)
            return false;
        const int gender = person.m_nGender == GENDER_MALE     ? GENDER_FEMALE
                           : person.m_nGender == GENDER_FEMALE ? GENDER_MALE
                                                               : GENDER_UNKNOWN;
        // Made in the edit: the family takes the partner with the edit's Apply.
        CFamilyEdit* edit = Sheet().GetEdit();
        if (!edit)
            return false;
        partner = &edit->NewPerson(m_strGivenNames, m_strSurname, gender);
        // Remembered in the row: Update may rename such a partner in place, and Delete marks it
        // deleted together with the couple.
        created = true;
    }
    m_journal.KeepPerson(&person);
    m_journal.KeepPerson(partner);
    // A person without a side gets FROM when male and TO otherwise, unknown gender included. A
    // partner without a side then gets the opposite one: for a person of unknown gender that is
    // TO, and FROM for the partner.
    if (person.m_nPartnerSide == PARTNER_SIDE_NONE)
        person.m_nPartnerSide = person.m_nGender == GENDER_MALE ? PARTNER_SIDE_FROM : PARTNER_SIDE_TO;
    // A partner whose side is known keeps it.
    if (partner->m_nPartnerSide == PARTNER_SIDE_NONE)
        partner->m_nPartnerSide =
            person.m_nPartnerSide == PARTNER_SIDE_FROM ? PARTNER_SIDE_TO : PARTNER_SIDE_FROM;
    // The count tells whether the next call created a partnership or returned an existing one. If
    // it goes from 2 to 3, the journal records a made object; if it stays at 2, the existing
    // partnership is kept for undoing.
    const int before = relationships->GetCount();
    CRelationship* partnership =
        relationships->GetOrCreatePartnership(&person, person.m_nPartnerSide, partner);
    if (!partnership)
        return false;
    if (relationships->GetCount() != before)
        m_journal.Made(relationships, partnership);
    else
        m_journal.Keep(partnership);
    // Setting the flag goes through the relationships object, while clearing it touches this
    // partnership alone. An unchanged flag leaves the state as it is.
    if ((partnership->m_bActual != 0) != m_bCurrent) {
        if (m_bCurrent)
            relationships->SetActual(partnership, 1, 1);
        else
            partnership->m_bActual = 0;
        partnership->SetState(STATE_CHANGED);
    }
    // Must run before LoadRow, which overwrites the union kind fields with the stored ones.
    SaveUnionKind(partnership);
    // The partnership returned may already be listed, in which case its row is selected instead of
    // adding a second one.
    int row = -1;
    for (int i = 0; i < GetCoupleCount(); ++i)
        if (GetCouple(i).partnership == partnership)
            row = i;
    if (row < 0) {
        m_couples.push_back(
            {partnership, partner, created, GetCoupleCount() + 1, PartnerBirthText(family, partner)});
        row = GetCoupleCount() - 1;
    }
    LoadRow(row);
    MarkChanged();
    return true;
}

// Writes the entry into the selected couple. A picked person replaces the partner; otherwise typed
// names that differ either rename a partner made on this page or bring in a new person. Names that
// differ only in case count as the same.
bool CPartnersPageData::Update() {
    if (m_nCouple < 0)
        return false;
    if (const int bad = Validate(true)) {
        SetBadControl(bad);
        return false;
    }
    CFamily* family = Family();
    CRelationships* relationships = Relationships();
    if (!family || !relationships)
        return false;
    Row& row = m_couples[static_cast<std::size_t>(m_nCouple)];
    CRelationship* partnership = row.partnership;
    CPerson* oldPartner = row.partner;
    CPerson* partner = oldPartner;
    m_journal.Keep(partnership);
    if (m_pPicked) {
        partner = m_pPicked;
        // The picked person was not made by this page, so a later Update must not rename it and a
        // later Delete must not mark it deleted.
        row.created = false;
    } else {
        CPersonNames* name = oldPartner->GetActualName();
        const bool same = name && !DiffersIgnoringCase(name->GetGivenNames(), m_strGivenNames) &&
                          !DiffersIgnoringCase(name->GetSurname(), m_strSurname);
        if (!same) {
            if (Message(MB_YESNO | MB_ICONQUESTION, TextId::AddPerson,
                        m_strGivenNames + L" " + m_strSurname) != IDYES)
                return false;
            if (row.created && name) {
                // The page's own partner is renamed.
                m_journal.Keep(name);
                m_journal.KeepPerson(oldPartner);
                name->SetSurname(m_strSurname);
                name->SetGivenNames(m_strGivenNames);
                name->SetState(STATE_CHANGED);
                oldPartner->SetState(STATE_CHANGED);
            } else {
                // A person of the family keeps its names: the couple gets a new partner.
                CFamilyEdit* edit = Sheet().GetEdit();
                if (!edit)
                    return false;
                CPerson& made = edit->NewPerson(m_strGivenNames, m_strSurname, oldPartner->m_nGender);
                // The new partner takes over the old one's gender and side, so it fits the same
                // end of the couple.
                made.m_nPartnerSide = oldPartner->m_nPartnerSide;
                partner = &made;
                row.created = true;
            }
        }
    }
    if ((partnership->m_bActual != 0) != m_bCurrent) {
        if (m_bCurrent)
            relationships->SetActual(partnership, 1, 1);
        else
            partnership->m_bActual = 0;
        partnership->SetState(STATE_CHANGED);
    }
    if (partner != oldPartner) {
        // The partner's side of the couple changes hands, wherever the person stands in it; the
        // couple's and its children's link identifiers move with it.
        m_journal.KeepPerson(oldPartner);
        m_journal.KeepPerson(partner);
        if (partnership->m_nIndividualFrom == oldPartner->m_nID)
            partnership->m_nIndividualFrom = partner->m_nID;
        else
            partnership->m_nIndividualTo = partner->m_nID;
        partnership->SetState(STATE_CHANGED);
        const unsigned id = static_cast<unsigned>(partnership->m_nID);
        // Both persons hold lists of identifiers that must match the partnership. For partnership
        // 7 with child links 12 and 13, the number 7 moves between the partnership lists, and 12
        // and 13 move between the child link lists.
        RemoveID(oldPartner->m_arrPartnerships, id);
        AddUniqueUInt(id, partner->m_arrPartnerships);
        CRelationships::RelationshipArray links;
        relationships->GetChildLinks(partnership->m_nID, links);
        for (CRelationship* link : links) {
            RemoveID(oldPartner->m_arrChildLinks, static_cast<unsigned>(link->m_nID));
            AddUniqueUInt(static_cast<unsigned>(link->m_nID), partner->m_arrChildLinks);
        }
        row.partner = partner;
        row.birth = PartnerBirthText(family, partner);
    }
    SaveUnionKind(partnership);
    LoadRow(m_nCouple);
    MarkChanged();
    return true;
}

// Brings the partnership's kind attribute in line with the entry: creates it when there is none,
// otherwise switches it between a listed value and free text, or marks it deleted when the field
// is empty.
void CPartnersPageData::SaveUnionKind(CRelationship* partnership) {
    CAttributes* attributes = Attributes();
    if (!attributes || !partnership)
        return;
    CAttribute* kind =
        partnership->m_nAttribute ? attributes->GetByID(partnership->m_nAttribute, true) : nullptr;
    const std::wstring text = TrimmedText(m_strUnionKind);
    if (!kind) {
        // No kind chosen, no attribute.
        if (!m_nUnionValue && text.empty())
            return;
        m_journal.Keep(partnership);
        kind = m_nUnionValue
                   ? CAttributes::AddAttributeWithValue(attributes, kAttributeUnionKind, m_nUnionValue,
                                                        OBJECT_RELATIONSHIP, partnership->m_nID, 0)
                   : CAttributes::AddAttribute(attributes, kAttributeUnionKind, text, OBJECT_RELATIONSHIP,
                                               partnership->m_nID, 0);
        if (!kind)
            return;
        m_journal.Made(attributes, kind);
        partnership->m_nAttribute = kind->m_nID;
        partnership->SetState(STATE_CHANGED);
        return;
    }
    m_journal.Keep(kind);
    // A listed value and free text exclude each other: storing the identifier clears the user
    // text, and storing text sets the identifier to 0.
    if (m_nUnionValue) {
        if (kind->m_nValueID != m_nUnionValue) {
            kind->m_nValueID = m_nUnionValue;
            kind->SetUserText(std::wstring_view());
            kind->SetState(STATE_CHANGED);
        }
    } else if (text.empty()) {
        kind->SetState(STATE_DELETED);
    } else {
        const wchar_t* user = kind->GetUserText();
        // Text replaces a listed value even if the words are equal; against earlier free text, a
        // change of case alone is not written.
        if (kind->m_nValueID || DiffersIgnoringCase(user ? user : L"", text)) {
            kind->m_nValueID = 0;
            kind->SetUserText(text);
            kind->SetState(STATE_CHANGED);
        }
    }
}

// Gives each row from this position on its place plus one. After the second of three couples is
// removed, the former third stands at index 1 and gets number 2.
void CPartnersPageData::Renumber(int from) {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < m_couples.size(); ++i)
        m_couples[i].number = static_cast<int>(i) + 1;
}

bool CPartnersPageData::Delete() {
    if (m_nCouple < 0)
        return false;
    // Whatever the answer, a pending entry is kept: it is neither stored nor dropped here.
    MarkChanged();
    if (ShowMessageBox(MB_YESNO, FormatTwoNumbers(LoadLocalizedFormat(TextId::DeletePartner), m_nCouple + 1,
                                                  0)) != IDYES)
        return false;
    CRelationships* relationships = Relationships();
    CFamily* family = Family();
    if (!relationships || !family)
        return false;
    const int position = m_nCouple;
    Row row = GetCouple(position);
    CPerson& person = Person();
    m_journal.KeepPerson(&person);
    m_journal.KeepPerson(row.partner);
    m_journal.Keep(row.partnership);
    // The child links, and the person at the From end of each, are recorded while the partnership
    // still exists, since the links are looked up by its identifier.
    CRelationships::RelationshipArray links;
    relationships->GetChildLinks(row.partnership->m_nID, links);
    for (CRelationship* link : links) {
        m_journal.Keep(link);
        m_journal.KeepPerson(family->GetPersonByID(link->m_nIndividualFrom));
    }
    relationships->RemovePartnership(row.partner->m_nID, person.m_nID);
    // A partner made on this page goes away with the couple; a person who came from the family
    // stays.
    if (row.created)
        row.partner->ForceState(STATE_DELETED);
    m_couples.erase(m_couples.begin() + position);
    Renumber(position);
    // Selects the row that moved into the gap, or the new last one: removing index 2 of 3 gives
    // min(2, 1) = 1. Removing the only couple gives -1, so nothing is selected.
    LoadRow(std::min(position, GetCoupleCount() - 1));
    m_pPicked = nullptr;
    return true;
}

void CPartnersPageData::SortBy(int column) {
    if (column < 0 || column >= COUPLE_COLUMNS)
        return;
    // The same column again reverses the order, and a different column starts unreversed. The
    // selected index is replaced by the one the sort returns, without LoadRow, so a pending entry
    // survives sorting.
    m_bSortReverse = column == m_nSortColumn ? !m_bSortReverse : false;
    m_nSortColumn = column;
    m_nCouple = SortCoupleRows(m_couples, Person(), Family(), column, m_bSortReverse, m_nCouple);
}

// Counts the child links of the selected couple, and gives 0 when no couple is selected.
int CPartnersPageData::CountChildren() const {
    CRelationships* relationships = Relationships();
    CRelationship* partnership = GetCurrentPartnership();
    if (!relationships || !partnership)
        return 0;
    CRelationships::RelationshipArray links;
    relationships->GetChildLinks(partnership->m_nID, links);
    return static_cast<int>(links.size());
}

int CPartnersPageData::CountNotes() const {
    CRelationship* partnership = GetCurrentPartnership();
    return partnership && Person().m_pNotes ? CountAttachmentsIn(*Person().m_pNotes, EAttachmentKind::Notes,
                                                                 OBJECT_RELATIONSHIP, partnership->m_nID)
                                            : 0;
}

std::wstring CPartnersPageData::SourcesTip() const {
    CRelationship* partnership = GetCurrentPartnership();
    // With no couple selected, the identifier passed is 0.
    return Person().m_pSources
               ? SourcesTipIn(*Person().m_pSources, OBJECT_RELATIONSHIP, partnership ? partnership->m_nID : 0)
               : std::wstring();
}

int CPartnersPageData::CountSources() const {
    CRelationship* partnership = GetCurrentPartnership();
    return partnership && Person().m_pSources
               ? CountAttachmentsIn(*Person().m_pSources, EAttachmentKind::Sources, OBJECT_RELATIONSHIP,
                                    partnership->m_nID)
               : 0;
}

int CPartnersPageData::CountMedia() const {
    CRelationship* partnership = GetCurrentPartnership();
    return partnership && Person().m_pMedia ? CountAttachmentsIn(*Person().m_pMedia, EAttachmentKind::Media,
                                                                 OBJECT_RELATIONSHIP, partnership->m_nID)
                                            : 0;
}

void CPartnersPageData::OnChildrenChanged(bool changed) {
    // The dialog wrote into the edit's working copies: the page's Apply takes them with the rest.
    if (changed)
        MarkChanged();
}

// Turns kinds typed as free text into values of the list, so that they are offered for other
// couples too. Empty texts and texts already known are skipped.
void CPartnersPageData::TakeNewKindValues() {
    CAttributes* attributes = Attributes();
    if (!attributes)
        return;
    for (int i = 0; i < GetCoupleCount(); ++i) {
        const std::wstring text = CoupleText(i, COUPLE_UNION_KIND);
        if (text.empty() || attributes->FindValueByText(kAttributeUnionKind, text))
            continue;
        if (CAttributeValue* value = attributes->FindOrAddValue(kAttributeUnionKind, text))
            m_kinds.emplace_back(value->m_nID, text);
    }
}

bool CPartnersPageData::Save() {
    if (const int bad = Validate(true)) {
        SetBadControl(bad);
        return false;
    }
    if (IsPending() && !CommitEntry())
        return false;
    // Comes after the commit so that a kind typed in the entry just stored is picked up as well.
    TakeNewKindValues();
    m_bChanged = false;
    SetModified(false);
    Sheet().SetChangedData(true);
    return true;
}

void CPartnersPageData::OnApplied() {
    // From here on OnClose can undo only what is changed after this Apply.
    m_journal.Forget();
}

void CPartnersPageData::OnClose() {
    // What no Apply took into the family is put back.
    m_journal.Restore();
}
