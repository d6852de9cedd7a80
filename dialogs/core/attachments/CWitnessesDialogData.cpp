/*
 * Lets the user edit a list of witnesses on private copies and carries the results back into the
 * caller's list in OnOK. SetData makes the copies, m_rows maps the visible rows to them, and
 * ShowWitness loads one row into the form. While m_bSaveWitness is 0 the form holds an edit that
 * no copy has yet, and AskStorePendingEdit settles it through Add or Update before a click, a list
 * key or OK goes on. m_bChanged tells OnOK whether to write back, and the state of a copy tells it
 * whether that copy takes part.
 */
#include "dialogs/core/attachments/CWitnessesDialogData.h"

#include "dialogs/core/attachments/CWitnessDialogData.h"
#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "model/events/EventTypes.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/Registry.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/Localization.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonPicker.h"

#include <algorithm>
#include <cwctype>

namespace {

// The result points into the given string, so it must be used before that string changes or dies.
// A temporary passed within a setter call lives until the call is over.
const wchar_t* TextOrNone(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

// Text of nothing but blanks gives an empty string. For two spaces, "Anna" and a tab, first is 2
// and last is 5, so four characters are kept.
std::wstring Trimmed(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    const auto last = text.find_last_not_of(L" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The person's first event of the type with that tag; none when the family has no such type.
CEventF* PersonEventByTag(CFamily& family, const wchar_t* tag, int personID) {
    const int type = FindEventTypeByTag(tag, OBJECT_PERSON);
    return type != 0 ? family.GetPersonEvent(type, personID) : nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only declares CWitness, and
// destroying the unique_ptr elements needs the complete type.
CWitnessesDialogData::CWitnessesDialogData() = default;
CWitnessesDialogData::~CWitnessesDialogData() = default;

void CWitnessesDialogData::SetData(const std::wstring& name, const std::wstring& object, int objectType,
                                   int objectID, IFamilyGroup::ObjectArray* witnesses, CFamily* family,
                                   CPerson* person, const std::wstring& eventDate, bool hideGodparent) {
    m_strName = name;
    m_strObject = object;
    m_nObjectType = objectType;
    m_nObjectID = objectID;
    m_pWitnesses = witnesses;
    m_pFamily = family;
    m_pPerson = person;
    m_strEventDate = eventDate;
    m_bHideGodparent = hideGodparent ? 1 : 0;
    // Clearing frees the earlier copies, so pointers taken from GetRowWitness before this call are
    // no longer valid.
    m_arrWitnesses.clear();
    m_rows.clear();
    if (!witnesses)
        return;
    for (IFamilyObject* record : *witnesses) {
        auto* witness = static_cast<CWitness*>(record);
        if (!witness || witness->IsDeleted())
            continue;
        if (family) {
            // The family's name record is used only when all three name texts are empty. A single
            // text of the witness's own is enough to keep the record's names out.
            if (witness->GetGivenNames().empty() && witness->GetSurname().empty() &&
                witness->GetAlias().empty() && witness->m_nNameID != 0)
                if (CPersonNames* names = family->m_Names.GetByID(witness->m_nNameID, true)) {
                    witness->SetGivenNames(TextOrNone(names->GetGivenNames()));
                    witness->SetSurname(TextOrNone(names->GetSurname()));
                    witness->SetAlias(TextOrNone(names->GetAlias()));
                }
            if (witness->GetSubmitterText().empty() && witness->m_nSubmitterID != 0)
                if (CSubmitter* submitter = family->GetSubmitterByID(witness->m_nSubmitterID))
                    witness->SetSubmitterText(submitter->GetName());
            if (witness->GetPlaceText().empty() && witness->m_nAddressID != 0)
                if (CAddress* address = family->m_Addresses.GetByID(witness->m_nAddressID, true))
                    witness->SetPlaceText(TextOrNone(family->m_Addresses.GetPlaceText(address)));
            if (witness->GetDateText().empty() && witness->m_nDate1ID != 0)
                if (CDate* first = family->GetDateByID(witness->m_nDate1ID))
                    witness->SetDateText(
                        TextOrNone(FormatDatePair(first, family->GetDateByID(witness->m_nDate2ID))));
        }
        auto copy = std::make_unique<CWitness>();
        copy->CopyFrom(witness);
        // OnOK skips copies in this state, so filling in missing texts above does not count as an
        // edit of the witness.
        copy->ForceState(STATE_UNCHANGED);
        m_arrWitnesses.push_back(std::move(copy));
        m_rows.push_back(static_cast<int>(m_arrWitnesses.size()) - 1);
    }
    m_nCurrent = -1;
    m_bFieldsEnabled = false;
}

// Goes from the row through m_rows to the copy, because deleting and sorting change m_rows alone.
// After the first of three witnesses is deleted, m_rows holds 1 and 2, and row 0 gives the copy at
// index 1. A row outside the list, including the -1 of no current row, gives null, and callers
// rely on that.
CWitness* CWitnessesDialogData::GetRowWitness(int row) const {
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    return m_arrWitnesses[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])].get();
}

// Separators appear only between parts that exist: "Anna", "Berg" and "Nan" give "Anna Berg,
// [Nan]", while the alias alone gives "[Nan]".
std::wstring CWitnessesDialogData::NameLine(const CWitness& witness) {
    std::wstring line = witness.GetGivenNames();
    if (!witness.GetSurname().empty()) {
        if (!line.empty())
            line += L' ';
        line += witness.GetSurname();
    }
    if (!witness.GetAlias().empty()) {
        if (!line.empty())
            line += L", ";
        line += L"[" + witness.GetAlias() + L"]";
    }
    return line;
}

std::wstring CWitnessesDialogData::GetRowText(int row, int column) const {
    const CWitness* witness = GetRowWitness(row);
    if (!witness)
        return std::wstring();
    switch (column) {
    case COLUMN_CODE:
        // A linked witness reaches its person through the name record. If one of these lookups
        // finds nothing, the label of the stored kind code is shown instead.
        if (witness->m_nPersonLink == WITNESS_PERSON_OF_FAMILY && m_pFamily)
            if (CPersonNames* names = m_pFamily->m_Names.GetByID(witness->m_nNameID, true))
                if (CPerson* person = m_pFamily->GetPersonByID(names->m_nIndividualID))
                    return person->GetSosaText();
        return SosaCodeLabel(witness->GetKindCode());
    case COLUMN_NAME:
        return NameLine(*witness);
    case COLUMN_DATE:
        return witness->GetDateText();
    case COLUMN_PLACE:
        return witness->GetPlaceText();
    default:
        return std::wstring();
    }
}

int CWitnessesDialogData::GetRowImage(int row) const {
    const CWitness* witness = GetRowWitness(row);
    return witness ? GenderToComboIndex(witness->m_nGender) : 2;
}

// Two tests are needed: a person linked in this dialog stands in m_linkedPersons and gets the
// family link only in OnOK, while a witness linked earlier carries it already. The pending link
// says nothing here, since Add gives it to typed witnesses too.
bool CWitnessesDialogData::IsEditable(const CWitness& witness) const {
    return !m_linkedPersons.contains(&witness) && witness.m_nPersonLink != WITNESS_PERSON_OF_FAMILY;
}

bool CWitnessesDialogData::IsCurrentEditable() const {
    const CWitness* witness = GetRowWitness(m_nCurrent);
    // Without a current row the form stands for a new witness, and the flag that ActionNew sets
    // decides.
    return witness ? IsEditable(*witness) : m_bFieldsEnabled;
}

void CWitnessesDialogData::UpdateAge() {
    // Cleared first, so a missing date or a pair that yields no number of years leaves no stale
    // age behind.
    m_strAge.clear();
    if (!m_strEventDate.empty() && !m_strDate.empty())
        if (const auto years = YearsBetweenPhrases(m_strDate, m_strEventDate))
            m_strAge = std::to_wstring(*years);
}

// Loads a row into the form and makes it current. A row outside the list, such as the -1 that
// DeleteWitness passes after the last row is gone, empties the texts and leaves no row current.
void CWitnessesDialogData::ShowWitness(int row) {
    if (const CWitness* witness = GetRowWitness(row)) {
        m_strFirstNames = witness->GetGivenNames();
        m_strLastNames = witness->GetSurname();
        m_strAlias = witness->GetAlias();
        m_strDate = witness->GetDateText();
        m_strResidence = witness->GetPlaceText();
        m_strNotedBy = witness->GetSubmitterText();
        m_nGender = GenderToComboIndex(witness->m_nGender);
        m_nCurrent = row;
        // Reads m_strDate, so it has to follow the assignment of the date above.
        UpdateAge();
        m_bGodparent = witness->m_bGodparent;
        m_bFieldsEnabled = IsEditable(*witness);
    } else {
        m_strFirstNames.clear();
        m_strLastNames.clear();
        m_strAlias.clear();
        m_strDate.clear();
        m_strResidence.clear();
        m_strNotedBy.clear();
        m_nGender = 0;
        m_nCurrent = -1;
        m_bGodparent = 0;
    }
}

// The new text is compared but not stored here. UpdateAge works from m_strDate, so the caller must
// have put an edited date there before the call.
void CWitnessesDialogData::OnFieldEdited(const std::wstring& before, const std::wstring& after) {
    if (EqualTextNoCase(before, after))
        return;
    m_bChanged = 1;
    m_bSaveWitness = 0;
    UpdateAge();
}

void CWitnessesDialogData::OnGenderOrGodparentClicked() {
    m_bChanged = 1;
    m_bSaveWitness = 0;
}

bool CWitnessesDialogData::OnDateChosen(const std::wstring& phrase) {
    if (EqualTextNoCase(phrase, m_strDate))
        return false;
    m_strDate = phrase;
    m_bSaveWitness = 0;
    UpdateAge();
    return true;
}

bool CWitnessesDialogData::Validate(bool show) {
    // The same two checks as the witness dialog's, with the same field numbers.
    const int field = CheckWitnessFields(m_strFirstNames, m_strLastNames, m_strAlias, m_strDate, show);
    // The result is mapped, not copied, because the enumerations differ: the date field is 3 in
    // the witness dialog and 1 here. A failure other than the date is a missing name and goes to
    // the given names field.
    m_nFocusField = field == CWitnessDialogData::FIELD_DATE   ? FIELD_DATE
                    : field == CWitnessDialogData::FIELD_NONE ? FIELD_NONE
                                                              : FIELD_GIVEN_NAMES;
    return m_nFocusField == FIELD_NONE;
}

// The trimmed texts go back into the form members as well, so the form and the copy agree
// afterwards. The caller runs Validate first; no check is made here.
void CWitnessesDialogData::StoreFields(CWitness& witness) {
    m_strFirstNames = Trimmed(m_strFirstNames);
    m_strLastNames = Trimmed(m_strLastNames);
    m_strAlias = Trimmed(m_strAlias);
    m_strDate = Trimmed(m_strDate);
    m_strNotedBy = Trimmed(m_strNotedBy);
    m_strResidence = Trimmed(m_strResidence);
    witness.SetGivenNames(TextOrNone(m_strFirstNames));
    witness.SetSurname(TextOrNone(m_strLastNames));
    witness.SetAlias(TextOrNone(m_strAlias));
    witness.SetDateText(TextOrNone(m_strDate));
    witness.SetSubmitterText(TextOrNone(m_strNotedBy));
    witness.SetPlaceText(TextOrNone(m_strResidence));
    witness.m_nGender = GenderFromComboIndex(m_nGender);
    // With the godparent choice hidden the witness keeps its own flag, since the form's value was
    // not the user's to set.
    if (!m_bHideGodparent)
        witness.m_bGodparent = m_bGodparent;
}

// The witness must already be in m_arrWitnesses, because its position there becomes the row's
// index. The new row goes to the end whatever the sort order is, becomes current and is loaded
// into the form.
void CWitnessesDialogData::AppendRow(CWitness* witness) {
    const auto at = std::find_if(m_arrWitnesses.begin(), m_arrWitnesses.end(),
                                 [&](const auto& copy) { return copy.get() == witness; });
    m_rows.push_back(static_cast<int>(at - m_arrWitnesses.begin()));
    m_nCurrent = GetRowCount() - 1;
    m_bSaveWitness = 1;
    ShowWitness(m_nCurrent);
}

bool CWitnessesDialogData::Add() {
    if (!Validate(true))
        return false;
    auto witness = std::make_unique<CWitness>();
    witness->ForceState(STATE_NEW);
    witness->SetObject(m_nObjectType, m_nObjectID);
    StoreFields(*witness);
    witness->m_nPersonLink = WITNESS_PERSON_PENDING;
    witness->SetKindCode(WITNESS_ATTACHED);
    m_arrWitnesses.push_back(std::move(witness));
    // The local pointer is empty after the move, so the address is taken from the vector.
    AppendRow(m_arrWitnesses.back().get());
    m_bChanged = 1;
    m_bSaveWitness = 1;
    return true;
}

bool CWitnessesDialogData::Update() {
    if (!Validate(true))
        return false;
    CWitness* witness = GetRowWitness(m_nCurrent);
    if (!witness) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoWitnessSelected);
        return false;
    }
    // Without this state OnOK would skip a copy that came unchanged from the caller, and the edit
    // would be lost.
    witness->SetState(STATE_CHANGED);
    StoreFields(*witness);
    m_bChanged = 1;
    m_bSaveWitness = 1;
    return true;
}

bool CWitnessesDialogData::DeleteWitness(int row) {
    CWitness* witness = GetRowWitness(row);
    if (!witness)
        return false;
    std::wstring question = LoadLocalizedFormat(TextId::DeleteWitnessQuestion);
    // The number shown counts from one: row 0 is asked about as witness 1. A text without the
    // placeholder is used as it is.
    const auto at = question.find(L"%i");
    if (at != std::wstring::npos)
        question.replace(at, 2, std::to_wstring(row + 1));
    if (ShowMessageBox(MB_YESNO, question) != IDYES)
        return false;
    // The copy stays in m_arrWitnesses and only loses its row, so OnOK can still carry the
    // deletion to the caller's record.
    witness->SetState(STATE_DELETED);
    m_rows.erase(m_rows.begin() + row);
    // The row that moves up becomes current. With three rows, deleting row 0 keeps 0, deleting row
    // 2 gives 1, and deleting a sole row gives -1.
    m_nCurrent = m_rows.empty() ? -1 : std::min(row, GetRowCount() - 1);
    ShowWitness(m_nCurrent);
    m_bSaveWitness = 1;
    return true;
}

bool CWitnessesDialogData::DeleteSelected() {
    if (m_nCurrent < 0) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoWitnessSelected);
        return false;
    }
    const bool deleted = DeleteWitness(m_nCurrent);
    m_bChanged = 1;
    return deleted;
}

// False means that the user wanted the edit stored and it could not be, so the caller must stay
// where it is. After No the edit counts as settled although no copy received it.
bool CWitnessesDialogData::AskStorePendingEdit() {
    if (m_bSaveWitness == 0 &&
        ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SaveWitnessQuestion) == IDYES) {
        if (!Validate(true))
            return false;
        // With no current row the form describes a new witness, otherwise it belongs to the
        // current one.
        if (!(m_nCurrent < 0 ? Add() : Update()))
            return false;
    }
    m_bSaveWitness = 1;
    return true;
}

bool CWitnessesDialogData::ClickRow(int row) {
    if (m_bSaveWitness == 0 && !AskStorePendingEdit())
        return false;
    // Settling the edit may have appended a row, but only at the end, so the clicked index still
    // means the same witness. A click outside the rows keeps the form as it is.
    if (row >= 0 && row < GetRowCount())
        ShowWitness(row);
    return true;
}

bool CWitnessesDialogData::OnListKey(EListKey key, int rowsPerPage) {
    if (m_bSaveWitness == 0 && !AskStorePendingEdit())
        return false;
    // Worked out after the pending edit is settled, because Add may have changed both the current
    // row and the row count.
    const int row = RowAfterListKey(m_nCurrent, GetRowCount(), key, rowsPerPage);
    if (row >= 0)
        ShowWitness(row);
    return true;
}

// Differs from DeleteSelected in giving no message when no row is current and in raising
// m_bChanged only after a deletion.
bool CWitnessesDialogData::RemoveCurrent() {
    if (m_nCurrent < 0 || !DeleteWitness(m_nCurrent))
        return false;
    m_bChanged = 1;
    return true;
}

std::wstring CWitnessesDialogData::ContextEventLine() const {
    std::wstring given, surname, alias, birth, death;
    if (m_pPerson) {
        if (CPersonNames* names = m_pPerson->GetActualName()) {
            given = names->GetGivenNames();
            surname = names->GetSurname();
            alias = names->GetAlias();
        }
        if (m_pFamily) {
            auto dateOf = [&](const wchar_t* tag) {
                CEventF* event = PersonEventByTag(*m_pFamily, tag, m_pPerson->m_nID);
                if (!event)
                    return std::wstring();
                // The event's own date text wins; the date records are read only when it is empty.
                if (!event->GetDateText().empty())
                    return event->GetDateText();
                CDate* first = m_pFamily->GetDateByID(event->date1_id);
                return first ? FormatDatePair(first, m_pFamily->GetDateByID(event->date2_id))
                             : std::wstring();
            };
            birth = dateOf(L"BIRT");
            death = dateOf(L"DEAT");
        }
    }
    std::wstring line = given + L' ' + surname + L" [" + alias + L"]";
    if (!birth.empty() && !death.empty())
        line += L" (" + birth + L" - " + death + L")";
    else if (!birth.empty())
        line += L" (" + birth + L")";
    else if (!death.empty())
        line += L" (??? - " + death + L")";
    return line + L" : " + m_strObject;
}

void CWitnessesDialogData::ActionNew() {
    m_strFirstNames.clear();
    m_strLastNames.clear();
    m_strAlias.clear();
    m_strDate.clear();
    m_strResidence.clear();
    m_strNotedBy.clear();
    m_nGender = 2;
    m_bGodparent = 0;
    // With no current row a later store goes to Add, so the witness shown before is not
    // overwritten.
    m_nCurrent = -1;
    m_bFieldsEnabled = true;
}

// Takes both the identifiers and the texts of the person's name, birth date and birth place. The
// person must not be null and should be the family's own record, because the map keeps the pointer
// until OnOK.
void CWitnessesDialogData::AddWitnessFromPerson(CPerson* person) {
    auto witness = std::make_unique<CWitness>();
    witness->ForceState(STATE_NEW);
    // Until OnOK sets the family link, GetRowText shows the kind code, so the Sosa text is stored
    // there.
    witness->SetKindCode(person->GetSosaText().c_str());
    witness->SetObject(m_nObjectType, m_nObjectID);
    if (CPersonNames* names = person->GetActualName()) {
        witness->m_nNameID = names->m_nID;
        witness->SetGivenNames(TextOrNone(names->GetGivenNames()));
        witness->SetSurname(TextOrNone(names->GetSurname()));
        witness->SetAlias(TextOrNone(names->GetAlias()));
    }
    if (m_pFamily) {
        if (CEventF* birth = PersonEventByTag(*m_pFamily, L"BIRT", person->m_nID)) {
            witness->m_nDate1ID = birth->date1_id;
            witness->m_nDate2ID = birth->date2_id;
            if (CDate* first = m_pFamily->GetDateByID(birth->date1_id))
                witness->SetDateText(
                    TextOrNone(FormatDatePair(first, m_pFamily->GetDateByID(birth->date2_id))));
            if (birth->address_id != 0)
                if (CAddress* address = m_pFamily->m_Addresses.GetByID(birth->address_id, true)) {
                    witness->m_nAddressID = birth->address_id;
                    witness->SetPlaceText(TextOrNone(m_pFamily->m_Addresses.GetPlaceText(address)));
                }
        }
    }
    witness->m_nGender = person->m_nGender;
    witness->m_nPersonLink = WITNESS_PERSON_PENDING;
    // Must come before the move, which empties the local pointer, and before AppendRow, which asks
    // IsEditable through ShowWitness. The key stays valid because moving a unique_ptr does not
    // move the witness itself.
    m_linkedPersons[witness.get()] = person;
    m_arrWitnesses.push_back(std::move(witness));
    AppendRow(m_arrWitnesses.back().get());
}

bool CWitnessesDialogData::CanLink() {
    return TRegistry<IPersonPicker>::Get() != nullptr;
}

bool CWitnessesDialogData::ActionLink() {
    // Any gender, nobody left out, persons and witness records alike.
    PersonPickRequest request;
    request.excludeIds = std::vector<int>();
    request.rows = PersonPickRequest::ERows::Both;
    const PersonPickResult pick = PickPerson(request);
    if (pick.outcome == PersonPickResult::EOutcome::Person && pick.person) {
        // The picker shows the family to read; the witness links the family's own record.
        if (CPerson* person = m_pFamily ? m_pFamily->GetPersonByID(pick.person->m_nID) : nullptr)
            AddWitnessFromPerson(person);
    } else if (pick.outcome == PersonPickResult::EOutcome::Witness && pick.witness) {
        // Always a copy with an identifier of its own: the picked record stays where it is, and
        // two attachments never share one identifier.
        auto witness = std::make_unique<CWitness>();
        witness->CopyFrom(pick.witness);
        witness->m_nID = 0;
        witness->SetID(-1);
        witness->SetObject(m_nObjectType, m_nObjectID);
        witness->SetKindCode(WITNESS_ATTACHED);
        witness->m_nPersonLink = WITNESS_PERSON_OWN;
        witness->ForceState(STATE_NEW);
        m_arrWitnesses.push_back(std::move(witness));
        AppendRow(m_arrWitnesses.back().get());
    } else {
        // A picker that gives nothing (cancelled, or names typed without a row) changes nothing.
        return false;
    }
    m_bChanged = 1;
    // Comes after AppendRow, whose ShowWitness turns the fields on for a copied witness.
    m_bFieldsEnabled = false;
    return true;
}

// Reorders m_rows and leaves the copies in place, so the stored indexes stay correct. For the
// reverse order the two operands are swapped instead of the result being negated; equal rows thus
// compare as equal both ways and keep their order.
void CWitnessesDialogData::Sort(int column, bool reverse) {
    CWitness* current = GetRowWitness(m_nCurrent);
    auto key = [&](int index) { return m_arrWitnesses[static_cast<std::size_t>(index)].get(); };
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
        const CWitness* first = key(reverse ? b : a);
        const CWitness* second = key(reverse ? a : b);
        switch (column) {
        case COLUMN_CODE:
            return CompareByAlphabet(Lower(first->GetKindCode()).c_str(),
                                     Lower(second->GetKindCode()).c_str()) < 0;
        case COLUMN_NAME:
            return CompareByAlphabet(Lower(first->GetGivenNames()).c_str(),
                                     Lower(second->GetGivenNames()).c_str()) < 0;
        case COLUMN_DATE:
            return CompareDatePhrases(first->GetDateText(), second->GetDateText()) == 2;
        case COLUMN_PLACE:
            return CompareByAlphabet(Lower(first->GetPlaceText()).c_str(),
                                     Lower(second->GetPlaceText()).c_str()) < 0;
        default:
            return false;
        }
    });
    // The current row is found again by the address of its witness. Without one the search is for
    // null, which no listed row returns, and -1 stays.
    m_nCurrent = -1;
    for (int row = 0; row < GetRowCount(); ++row)
        if (GetRowWitness(row) == current)
            m_nCurrent = row;
}

// A pending edit is enough for a new witness or an editable row. For a row linked to a person
// m_bChanged has to be set as well.
bool CWitnessesDialogData::CanAdd() const {
    if (m_nCurrent >= 0 && !IsCurrentEditable())
        return m_bChanged == 1 && m_bSaveWitness == 0;
    return m_bSaveWitness == 0;
}

bool CWitnessesDialogData::CanUpdate() const {
    return m_nCurrent >= 0 && CanAdd();
}

bool CWitnessesDialogData::OnOK() {
    if (m_bSaveWitness == 0 && !AskStorePendingEdit())
        return false;
    if (!m_bChanged || !m_pWitnesses)
        return true;
    for (const auto& copy : m_arrWitnesses) {
        if (copy->GetState() == STATE_UNCHANGED)
            continue;
        // A witness added and removed again before OK never reaches the caller.
        if (copy->m_nID == 0 && copy->IsDeleted())
            continue;
        CWitness* written = nullptr;
        if (copy->m_nID == 0) {
            // The new record is handed over to the caller's list; the dialog's copy stays with the
            // dialog.
            written = new CWitness();
            written->CopyFrom(copy.get());
            written->SetID(-1);
            m_pWitnesses->push_back(written);
        } else {
            // The identifier ties a copy to the caller's record, which is overwritten in place so
            // that the list keeps its pointer.
            for (IFamilyObject* record : *m_pWitnesses)
                if (record && record->m_nID == copy->m_nID) {
                    written = static_cast<CWitness*>(record);
                    break;
                }
            if (written) {
                written->CopyFrom(copy.get());
            } else {
                // No record in the list has this identifier, so the copy joins it as a further
                // record.
                written = new CWitness();
                written->CopyFrom(copy.get());
                m_pWitnesses->push_back(written);
            }
        }
        // The link to the person is made final only here. Up to this point the copy was pending,
        // and the map alone marked it as linked.
        if (m_linkedPersons.contains(copy.get()))
            written->m_nPersonLink = WITNESS_PERSON_OF_FAMILY;
    }
    return true;
}
