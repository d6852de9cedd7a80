/*
 * Edits a person's names, gender, living state and the summary of birth and death. LoadRow copies
 * a name into m_fields; OnNameEdited then lowers m_bSaveNames, which rises again when AddName or
 * UpdateName has written the fields through FillNameFromFields, when another row is loaded, or
 * when the user declines to save. Validity, birth and death dates are checked against each other
 * before names are stored. Leaving the page writes the summary into the person through
 * SaveBirthDeathInformation, while DoUpdate stores a pending name first and then the summary.
 */
#include "editor/core/NamesPageData.h"

#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "editor/core/PersonSheetData.h"
#include "model/attributes/CAttributes.h"
#include "model/base/CType.h"
#include "model/dates/CDate.h"
#include "model/dates/DateChecks.h"
#include "model/dates/DateTexts.h"
#include "model/events/CEventF.h"
#include "model/events/CEvents.h"
#include "model/family/CFamily.h"
#include "model/persons/CNamesPrefixSuffix.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "platform/core/UserInterface.h"
#include "platform/loc/MessageBoxes.h"
#include "platform/text/Collation.h"
#include "resources/texts/TextIds.h"
#include "session/family/IPersonEditor.h"

#include <algorithm>

namespace {

constexpr int kAttributeCauseOfDeath = 29;

CPersonNames* NameAt(CPerson& person, int index) {
    return static_cast<CPersonNames*>(person.m_Names.GetAt(index));
}

} // namespace

CNamesPageData::CNamesPageData(CPersonSheetData& sheet) : CPersonPageData(sheet) {}

int CNamesPageData::GetCode() const {
    return PERSON_PAGE_NAMES;
}

// --- Loading -----------------------------------------------------------------------------------

void CNamesPageData::Load() {
    CPerson& person = Person();
    // Kept for OnCancel, because leaving the page already writes m_bLiving into the person.
    m_nLivingKept = person.m_bLiving;
    m_nGenderIndex = GenderToComboIndex(person.m_nGender);
    // Showing the page makes no event: the birth event is made by the first entry.
    m_birth.Load(person, Sheet());
    m_death.Load(person, Sheet());
    // A death event with content outweighs the living flag: a person marked living who has a place
    // of death is shown as deceased.
    m_bDeceased = !person.m_bLiving || DeathShowsDeceased();
    FillRows();
}

// A date, a place or a cause of death counts as content. A bare death event answers false.
bool CNamesPageData::DeathShowsDeceased() const {
    CEventF* death = m_death.GetEvent();
    if (!death)
        return false;
    if (!death->GetDateText().empty() || !death->GetPlaceText().empty())
        return true;
    CPerson& person = Person();
    auto* attributes = static_cast<CAttributes*>(person.m_pAttributes);
    return attributes && attributes->FindAttribute(kAttributeCauseOfDeath, OBJECT_EVENT, death->m_nID);
}

// Rows leave out null and deleted names, so a row number is not an index in person.m_Names. Of
// three names with the first deleted and the third actual, the rows are the second and third, and
// row 1 is loaded. Without an actual name row 0 is loaded, and without names the row is -1.
void CNamesPageData::FillRows() {
    CPerson& person = Person();
    m_rows.clear();
    int actual = -1;
    for (int i = 0; i < person.m_Names.GetCount(); ++i) {
        CPersonNames* name = NameAt(person, i);
        if (!name || name->IsDeleted())
            continue;
        if (name->m_bActual && actual < 0)
            actual = static_cast<int>(m_rows.size());
        m_rows.push_back(name);
    }
    LoadRow(m_rows.empty() ? -1 : std::max(actual, 0));
}

std::wstring CNamesPageData::RowText(const CPersonNames& name, int column) {
    switch (column) {
    case COL_PREFIX:
        return name.GetPrefix();
    case COL_GIVEN:
        return name.GetGivenNames();
    case COL_SURNAME:
        // The joining space is added just when there is a prefix, so a plain surname does not
        // start with a blank.
        return name.GetSurnamePrefix().empty() ? name.GetSurname()
                                               : name.GetSurnamePrefix() + L" " + name.GetSurname();
    case COL_ALIAS:
        return name.GetAlias();
    case COL_SUFFIX:
        return name.GetSuffix();
    default:
        return std::wstring();
    }
}

// Without a from date the phrase is empty, even if the name has a to date.
std::wstring CNamesPageData::ValidityPhrase(const CPersonNames& name) const {
    const CDate* from = Sheet().ReadDate(name.m_nValidFromID);
    if (!from)
        return std::wstring();
    return FormatDatePair(from, Sheet().ReadDate(name.m_nValidToID));
}

// A row outside the list, -1 included, gives blank fields for a new birth name. Edits still in
// m_fields are overwritten, so a caller that must not lose them asks first, as SelectRow does.
void CNamesPageData::LoadRow(int row) {
    m_fields = NameFields();
    if (row >= 0 && row < GetRowCount()) {
        const CPersonNames& name = *m_rows[static_cast<std::size_t>(row)];
        m_fields.typeID = name.m_nNameTypeID;
        m_fields.actual = name.m_bActual != 0;
        m_fields.prefix = name.GetPrefix();
        m_fields.givenNames = name.GetGivenNames();
        m_fields.surnamePrefix = name.GetSurnamePrefix();
        m_fields.surname = name.GetSurname();
        m_fields.suffix = name.GetSuffix();
        m_fields.fatherName = name.GetFatherName();
        m_fields.callName = name.GetOtherNames();
        m_fields.nickname = name.GetNickname();
        m_fields.alias = name.GetAlias();
        m_fields.validity = ValidityPhrase(name);
        // The time belongs to the from date; if that has none, the default set by NameFields
        // stays.
        if (const CDate* from = Sheet().ReadDate(name.m_nValidFromID))
            if (!from->GetTimeText().empty())
                m_fields.validityTime = from->GetTimeText();
        m_nSelected = row;
    } else {
        m_fields.typeID = NAME_TYPE_BIRTH;
        m_nSelected = -1;
    }
    m_bSaveNames = true;
}

std::vector<std::pair<int, std::wstring>> CNamesPageData::GetNameTypes() const {
    std::vector<std::pair<int, std::wstring>> types;
    if (CFamily* family = Family())
        if (auto* list = family->m_Names.GetTypeArray())
            for (CType* type : *list)
                if (type && type->IsLive())
                    types.emplace_back(type->m_nID, TypeText(type->m_nID));
    // A family without its list of name types (not attached to the reference database) still
    // offers the types every family knows.
    if (types.empty())
        for (int type = NAME_TYPE_BIRTH; type <= NAME_TYPE_OTHER; ++type)
            types.emplace_back(type, TypeText(type));
    return types;
}

std::vector<std::wstring> CNamesPageData::GetNameParts(int kind) const {
    std::vector<std::wstring> parts;
    if (CFamily* family = Family()) {
        CNamesPrefixSuffix::ValueArray values;
        family->m_NamesPrefixSuffix.GetValuesOfKind(kind, values);
        for (CValue* value : values)
            if (value && !value->GetName().empty())
                parts.push_back(value->GetName());
    }
    return parts;
}

std::wstring CNamesPageData::TypeText(int typeID) const {
    CFamily* family = Family();
    return family ? family->m_Names.GetTypeName(typeID) : std::wstring();
}

// --- The list ----------------------------------------------------------------------------------

bool CNamesPageData::SelectRow(int row) {
    // The current row answers true without a question, and so does -1 when nothing is selected.
    // Other rows outside the list answer false.
    if (row < 0 || row >= GetRowCount() || row == m_nSelected)
        return row == m_nSelected;
    if (!AskSavePendingName())
        return false;
    LoadRow(row);
    return true;
}

void CNamesPageData::SortRows(int column, bool ascending) {
    // m_nSelected is a position, so the selected record is remembered by pointer and found again
    // after the sort. Otherwise the fields would be stored into whichever name moved to that
    // position.
    CPersonNames* selected = m_nSelected >= 0 ? m_rows[static_cast<std::size_t>(m_nSelected)] : nullptr;
    std::stable_sort(m_rows.begin(), m_rows.end(), [column, ascending](CPersonNames* a, CPersonNames* b) {
        // The surname column orders by the surname without its prefix.
        const std::wstring left = LowerAll(column == COL_SURNAME ? a->GetSurname() : RowText(*a, column));
        const std::wstring right = LowerAll(column == COL_SURNAME ? b->GetSurname() : RowText(*b, column));
        const int order = CompareByAlphabet(left.c_str(), right.c_str());
        // Both directions compare strictly, as std::stable_sort requires, and equal names keep
        // their order either way.
        return ascending ? order < 0 : order > 0;
    });
    if (selected)
        m_nSelected = static_cast<int>(std::find(m_rows.begin(), m_rows.end(), selected) - m_rows.begin());
}

// --- Editing a name ----------------------------------------------------------------------------

void CNamesPageData::OnNameEdited() {
    // False means that m_fields hold edits no record has yet. CanUpdate, AskSavePendingName and
    // DoUpdate all rely on it.
    m_bSaveNames = false;
    SetChangedData(true);
}

// Returns the control at fault or 0; report decides just whether a message appears. Given names,
// surname or alias is enough for a name, so a prefix or nickname alone is refused.
int CNamesPageData::VerifyData(bool report) {
    const unsigned icon = MB_ICONEXCLAMATION;
    const bool noName = m_fields.givenNames.empty() && m_fields.surname.empty() && m_fields.alias.empty();
    if (m_rows.empty() && noName && m_fields.validity.empty()) {
        if (report)
            ShowMessageBoxById(icon, TextId::FillNameOrList);
        return CTRL_GIVEN_NAMES;
    }
    if (noName) {
        if (report)
            ShowMessageBoxById(icon, TextId::FillName);
        return CTRL_GIVEN_NAMES;
    }
    if (!CheckNameValidityDate(m_fields.validity, report))
        return CTRL_VALIDITY_DATE;
    if (!IsValidTimeText(m_fields.validityTime)) {
        if (report)
            ShowMessageBoxById(icon, TextId::TimeNotCorrect);
        return CTRL_VALIDITY_TIME;
    }
    return 0;
}

// Tests the validity against the other names, then the birth, then the death. Birth and death are
// the texts now in the summary, so edits not yet saved count as well. An empty phrase passes.
bool CNamesPageData::CheckNameValidityDate(const std::wstring& phrase, bool report) {
    const unsigned icon = MB_ICONEXCLAMATION;
    if (phrase.empty())
        return true;
    if (!IsValidDatePhrase(phrase.c_str())) {
        if (report)
            ShowMessageBoxById(icon, TextId::DateNotCorrect);
        return false;
    }
    CPerson& person = Person();
    CFamily* family = Family();
    const std::wstring typeText = TypeText(m_fields.typeID);
    // A birth name is tested against the person's other names, while a name of another type is
    // tested against the birth name.
    if (family && m_fields.typeID == NAME_TYPE_BIRTH) {
        const int other = person.m_Names.FindNameByDateOrder(phrase, NAME_TYPE_BIRTH, family->m_Dates, 1);
        if (CPersonNames* name = other >= 0 ? NameAt(person, other) : nullptr) {
            if (report)
                Message(icon, TextId::ValidityOrder, typeText, phrase, TypeText(name->m_nNameTypeID),
                        ValidityPhrase(*name));
            return false;
        }
    } else if (family) {
        CPersonNames* birthName = person.GetNameOfType(NAME_TYPE_BIRTH, true);
        if (birthName && birthName->m_nValidFromID) {
            const CDate* from = Sheet().ReadDate(birthName->m_nValidFromID);
            const CDate* to = Sheet().ReadDate(birthName->m_nValidToID);
            // With a birth name valid from 1900, a married name valid from 1890 is earlier and is
            // refused. Without a from date on the birth name there is nothing to compare.
            if (from && CompareDatePhraseToDates(phrase, from, to) == DATE_CMP_EARLIER) {
                if (report)
                    Message(icon, TextId::ValidityOrder, TypeText(NAME_TYPE_BIRTH),
                            ValidityPhrase(*birthName), typeText, phrase);
                return false;
            }
        }
    }
    const std::wstring birth = TrimmedText(m_birth.m_strDate);
    // A birth in 1900 refuses a validity of 1895, for names of all types.
    if (!birth.empty() && CompareDatePhrases(birth, phrase) == DATE_CMP_LATER) {
        if (report)
            Message(icon, TextId::ValidityOrder, TypeText(NAME_TYPE_BIRTH), birth, typeText, phrase);
        return false;
    }
    const std::wstring death = TrimmedText(m_death.m_strDate);
    // Applies while the person is marked deceased and the death date can be read. With a death in
    // 1950, a validity of 1960 is refused; it passes when the death compares as later or as
    // DATE_CMP_PARTIAL.
    if (m_bDeceased && !death.empty() && IsValidDateText(death.c_str())) {
        const int order = CompareDatePhrases(death, phrase);
        if (order != DATE_CMP_LATER && order != DATE_CMP_PARTIAL) {
            if (report)
                Message(icon, TextId::ValidityAfterDeath, typeText, phrase, death);
            return false;
        }
    }
    return true;
}

// The leading :: is needed, because the class has a TakeCalendarDate of its own that would hide
// the free function. The lambda turns the yes or no of the check into the 0 or fault code expected
// there.
bool CNamesPageData::TakeValidityDate(const std::wstring& phrase) {
    // The check shows its own message and names no control.
    return ::TakeCalendarDate(
        phrase, m_fields.validity,
        [this](const std::wstring& date) { return CheckNameValidityDate(date, true) ? 0 : -1; }, [](int) {},
        [this] { OnNameEdited(); });
}

// except is the record being updated, which may stay the birth name; null is passed when a new
// name is added.
bool CNamesPageData::HasOtherBirthName(const CPersonNames* except) const {
    CPerson& person = Person();
    for (int i = 0; i < person.m_Names.GetCount(); ++i) {
        const CPersonNames* name = NameAt(person, i);
        if (name && name != except && name->IsLive() && name->m_nNameTypeID == NAME_TYPE_BIRTH)
            return true;
    }
    return false;
}

// The same three fields as in VerifyData, so a name that could not pass for lack of content is not
// offered for adding.
bool CNamesPageData::CanAdd() const {
    return !m_fields.givenNames.empty() || !m_fields.surname.empty() || !m_fields.alias.empty();
}

bool CNamesPageData::CanUpdate() const {
    return m_nSelected >= 0 && !m_bSaveNames;
}

bool CNamesPageData::CanDelete() const {
    return m_nSelected >= 0;
}

// The validity was measured against the summary's birth and death, so these are checked too before
// a name is added.
bool CNamesPageData::AddName() {
    int bad = VerifyData(true);
    if (!bad)
        bad = CheckBirthDate(m_birth.m_strDate, true);
    if (!bad)
        bad = CheckDeathDate(m_death.m_strDate, true);
    if (!bad && m_fields.typeID == NAME_TYPE_BIRTH && HasOtherBirthName(nullptr)) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::OneBirthName);
        bad = CTRL_NAME_TYPE;
    }
    if (bad) {
        SetBadControl(bad);
        return false;
    }
    CPerson& person = Person();
    // Made after the last check, so a refusal leaves no half-filled record behind.
    auto* record = new CPersonNames(1);
    record->m_nIndividualID = person.m_nID;
    record->ForceState(STATE_NEW);
    FillNameFromFields(*record);
    // Filling calls SetState(STATE_CHANGED) for each field that differs, so the state is forced
    // again to make sure the record goes in as new.
    record->ForceState(STATE_NEW);
    person.m_Names.Add(record);
    m_rows.push_back(record);
    m_nSelected = GetRowCount() - 1;
    m_bSaveNames = true;
    SetChangedData(true);
    return true;
}

// An update without a selected row is refused with a message, after the fields themselves have
// passed.
bool CNamesPageData::UpdateName() {
    if (const int bad = VerifyData(true)) {
        SetBadControl(bad);
        return false;
    }
    if (m_nSelected < 0) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoNameSelected);
        return false;
    }
    CPersonNames& record = *m_rows[static_cast<std::size_t>(m_nSelected)];
    // Only one birth name: an Update may not make a second one either.
    if (m_fields.typeID == NAME_TYPE_BIRTH && HasOtherBirthName(&record)) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::OneBirthName);
        SetBadControl(CTRL_NAME_TYPE);
        return false;
    }
    FillNameFromFields(record);
    m_bSaveNames = true;
    SetChangedData(true);
    return true;
}

bool CNamesPageData::DeleteName() {
    if (m_nSelected < 0) {
        ShowMessageBoxById(MB_ICONEXCLAMATION, TextId::NoNameSelected);
        return false;
    }
    if (Message(MB_YESNO, TextId::DeleteName, m_fields.givenNames, m_fields.surname) != IDYES)
        return false;
    CPerson& person = Person();
    CPersonNames* record = m_rows[static_cast<std::size_t>(m_nSelected)];
    // What refers to the name (its notes, sources and media) goes with it; the person's other
    // names stay.
    person.MarkDeletedLinkedObjects(record->m_nID, OBJECT_NAME);
    // The record stays in person.m_Names with its deleted state; just its row is removed.
    record->ForceState(STATE_DELETED);
    m_rows.erase(m_rows.begin() + m_nSelected);
    // The row that moves up into the gap is loaded, or the new last row. Deleting row 2 of three
    // loads row 1, deleting row 0 loads the former row 1, and deleting the last remaining name
    // gives -1.
    const int row = m_rows.empty() ? -1 : std::min(m_nSelected, GetRowCount() - 1);
    LoadRow(row);
    SetChangedData(true);
    return true;
}

// Writes just what differs, so storing unchanged fields does not mark the record as changed.
// Without a family it returns after the texts, and the validity is not stored.
void CNamesPageData::FillNameFromFields(CPersonNames& record) {
    CPerson& person = Person();
    CFamily* family = Family();
    // Without a chosen type the name keeps its own.
    if (m_fields.typeID > 0 && record.m_nNameTypeID != m_fields.typeID) {
        record.m_nNameTypeID = m_fields.typeID;
        record.SetState(STATE_CHANGED);
    }
    if ((record.m_bActual != 0) != m_fields.actual) {
        record.SetState(STATE_CHANGED);
        person.m_Names.SetActualName(&record, m_fields.actual ? 1 : 0);
    }
    // Compares first and calls the setter for a real difference.
    auto text = [&record](std::wstring current, const std::wstring& field,
                          void (CPersonNames::*set)(const std::wstring&)) {
        if (current != field) {
            (record.*set)(field);
            record.SetState(STATE_CHANGED);
        }
    };
    text(record.GetGivenNames(), m_fields.givenNames, &CPersonNames::SetGivenNames);
    text(record.GetSurname(), m_fields.surname, &CPersonNames::SetSurname);
    text(record.GetAlias(), m_fields.alias, &CPersonNames::SetAlias);
    text(record.GetOtherNames(), m_fields.callName, &CPersonNames::SetOtherNames);
    text(record.GetNickname(), m_fields.nickname, &CPersonNames::SetNickname);
    text(record.GetFatherName(), m_fields.fatherName, &CPersonNames::SetFatherName);
    text(record.GetSurnamePrefix(), m_fields.surnamePrefix, &CPersonNames::SetSurnamePrefix);
    text(record.GetSuffix(), m_fields.suffix, &CPersonNames::SetSuffix);
    text(record.GetPrefix(), m_fields.prefix, &CPersonNames::SetPrefix);
    if (!family)
        return;
    if (!m_fields.validity.empty()) {
        CDate first, second;
        DatePhraseToDates(m_fields.validity, &first, &second);
        auto store = [&](const CDate& parsed, int& id, bool withTime) {
            // No date record is made for a half of the phrase that gave no valid date.
            if (parsed.m_nValidity != DATE_VALID)
                return;
            // The family's dates change through the edit's working copies; a new one is made there.
            const CDate* shown = Sheet().ReadDate(id);
            CDate* date = nullptr;
            // An existing date is staged for change when its value differs. Where the id leads to
            // no date, a new one is made and its id goes into the record, which then counts as
            // changed itself.
            if (shown) {
                if (shown->CompareValues(parsed) != 0) {
                    date = Sheet().StageDate(id);
                    date->Assign(parsed);
                    date->SetState(STATE_CHANGED);
                }
            } else {
                date = &Sheet().NewDate();
                date->Assign(parsed);
                id = date->m_nID;
                record.SetState(STATE_CHANGED);
                shown = date;
            }
            // When the time alone differs, no working copy has been staged yet, so that happens
            // here. A date just made keeps STATE_NEW.
            if (withTime && shown->CompareTimeText(m_fields.validityTime) != 0) {
                if (!date)
                    date = Sheet().StageDate(id);
                SetDateTime(*date, m_fields.validityTime);
                if (date->GetState() != STATE_NEW)
                    date->SetState(STATE_CHANGED);
            }
        };
        // The name has one validity time, and it goes with the from date.
        store(first, record.m_nValidFromID, true);
        store(second, record.m_nValidToID, false);
    } else if (Sheet().ReadDate(record.m_nValidFromID)) {
        // An emptied validity cuts the record off from both dates by setting the ids to 0; the
        // date records themselves are not touched here.
        record.m_nValidFromID = 0;
        record.m_nValidToID = 0;
        record.SetState(STATE_CHANGED);
    }
    family->m_NamesPrefixSuffix.AddNameParts(m_fields.prefix.c_str(), m_fields.surnamePrefix.c_str(),
                                             m_fields.suffix.c_str());
}

// Without a selected row the pending fields are a new name, otherwise they change the selected
// one.
bool CNamesPageData::StorePendingName() {
    if (const int bad = VerifyData(true)) {
        SetBadControl(bad);
        return false;
    }
    return m_nSelected < 0 ? AddName() : UpdateName();
}

// False means that the user wanted to save and the name was refused, so the caller must stay where
// it is. After "no" the flag is raised although the fields still hold the edits; SelectRow then
// loads over them.
bool CNamesPageData::AskSavePendingName() {
    if (m_bSaveNames)
        return true;
    const int answer = ShowMessageBoxById(MB_YESNO | MB_ICONQUESTION, TextId::SavePendingName);
    if (answer == IDYES && !StorePendingName())
        return false;
    m_bSaveNames = true;
    return true;
}

// --- Gender, birth and death -------------------------------------------------------------------

void CNamesPageData::SetGenderIndex(int index) {
    if (index == m_nGenderIndex)
        return;
    m_nGenderIndex = index;
    SetChangedData(true);
}

// The death event follows the switch at once: it is made when missing, or marked deleted and
// forgotten. Forgetting it keeps later steps from working on a deleted event.
void CNamesPageData::SetDeceased(bool deceased) {
    if (deceased == m_bDeceased)
        return;
    m_bDeceased = deceased;
    CPerson& person = Person();
    if (deceased) {
        if (!m_death.GetEvent())
            m_death.MakeEvent(person);
    } else if (CEventF* death = m_death.GetEvent()) {
        death->ForceState(STATE_DELETED);
        m_death.Forget();
    }
    SetChangedData(true);
}

// An accepted birth date makes the birth event if there is none yet, since loading the page does
// not. For the death date this is left to SetDeceased and the save.
bool CNamesPageData::TakeBirthDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_birth.m_strDate, [this](const std::wstring& date) { return CheckBirthDate(date, true); },
        [this] {
            m_birth.EnsureEvent(Person());
            SetChangedData(true);
        });
}

bool CNamesPageData::TakeDeathDate(const std::wstring& phrase) {
    return TakeCalendarDate(
        phrase, m_death.m_strDate, [this](const std::wstring& date) { return CheckDeathDate(date, true); },
        [this] { SetChangedData(true); });
}

void CNamesPageData::OnSummaryEdited() {
    SetChangedData(true);
}

// Returns the birth date or time control, or 0. An empty date passes, but the time is still
// checked.
int CNamesPageData::CheckBirthDate(const std::wstring& text, bool report) {
    const std::wstring phrase = TrimmedText(text);
    const unsigned icon = MB_ICONEXCLAMATION;
    if (!phrase.empty() && !IsValidDatePhrase(phrase.c_str())) {
        if (report)
            ShowMessageBoxById(icon, TextId::BirthNotCorrect);
        return CTRL_BIRTH_DATE;
    }
    CFamily* family = Family();
    if (!phrase.empty() && family) {
        CPersonNames* birthName = Person().GetNameOfType(NAME_TYPE_BIRTH, true);
        const CDate* from = birthName ? Sheet().ReadDate(birthName->m_nValidFromID) : nullptr;
        // A birth name without a usable validity date says nothing about the birth; the time is
        // still checked below.
        if (from && from->m_nValidity == DATE_VALID) {
            const CDate* to = Sheet().ReadDate(birthName->m_nValidToID);
            // With a birth name valid from 1900, a birth in 1905 is refused: the name cannot be
            // older than the person.
            if (CompareDatePhraseToDates(phrase, from, to) == DATE_CMP_LATER) {
                if (report)
                    Message(icon, TextId::BirthAfterBirthName, phrase, from->GetDateText());
                return CTRL_BIRTH_DATE;
            }
        }
    }
    // The time check runs on a copy with the trimmed date, so the summary keeps the text as the
    // user typed it.
    CEventGroupData check = m_birth;
    check.m_strDate = phrase;
    return check.CheckTime(report) ? CTRL_BIRTH_TIME : 0;
}

// The date is tested just while the person is marked deceased, the time in either case. With a
// birth in 1900, a death in 1890 is refused.
int CNamesPageData::CheckDeathDate(const std::wstring& text, bool report) {
    const std::wstring phrase = TrimmedText(text);
    const unsigned icon = MB_ICONEXCLAMATION;
    if (!phrase.empty() && m_bDeceased) {
        if (!IsValidDatePhrase(phrase.c_str())) {
            if (report)
                ShowMessageBoxById(icon, TextId::DeathNotCorrect);
            return CTRL_DEATH_DATE;
        }
        const std::wstring birth = TrimmedText(m_birth.m_strDate);
        if (!birth.empty() && CompareDatePhrases(phrase, birth) == DATE_CMP_EARLIER) {
            if (report)
                Message(icon, TextId::BirthAfterDeath, birth, phrase);
            return CTRL_DEATH_DATE;
        }
    }
    CEventGroupData check = m_death;
    check.m_strDate = phrase;
    return check.CheckTime(report) ? CTRL_DEATH_TIME : 0;
}

// Writes gender, birth, death and living flag in that order. If an event refuses, false is
// returned and what came before it stays written, so OnKillActive and OnApply check the dates
// beforehand.
bool CNamesPageData::SaveBirthDeathInformation() {
    CPerson& person = Person();
    if (GenderToComboIndex(person.m_nGender) != m_nGenderIndex) {
        // The edit's working copy takes the gender; its Apply moves the partner sides with it.
        person.SetState(STATE_CHANGED);
        m_bChanged = true;
        person.m_nGender = GenderFromComboIndex(m_nGenderIndex);
    }
    // An event counts as written when its state is new or changed; an untouched one does not raise
    // m_bChanged.
    auto wrote = [](const CEventF* event) {
        return event && (event->GetState() == STATE_CHANGED || event->GetState() == STATE_NEW);
    };
    if (!m_birth.Save(person, Sheet()))
        return false;
    if (wrote(m_birth.GetEvent()))
        m_bChanged = true;
    if (m_bDeceased) {
        if (!m_death.Save(person, Sheet()))
            return false;
        // A deceased person has its death event, also before anything of the death is known.
        if (!m_death.GetEvent())
            m_death.MakeEvent(person);
        if (wrote(m_death.GetEvent()))
            m_bChanged = true;
    } else if (CEventF* death = m_death.GetEvent()) {
        // SetDeceased has usually done this already. It is still needed when a living person was
        // loaded with a bare death event, which does not show the person as deceased.
        death->ForceState(STATE_DELETED);
        m_death.Forget();
        m_bChanged = true;
    }
    // The person stores the opposite of m_bDeceased, and is marked changed just when the value
    // differs.
    const int living = m_bDeceased ? 0 : 1;
    if (person.m_bLiving != living) {
        m_bChanged = true;
        person.SetState(STATE_CHANGED);
        person.m_bLiving = living;
    }
    return true;
}

// --- Page protocol -----------------------------------------------------------------------------

void CNamesPageData::OnSetActive() {
    CPerson& person = Person();
    bool changed = m_birth.TakeOver(person, Sheet());
    // TakeOver stands before || so that it also runs when the birth has already changed; the other
    // way round it would be skipped.
    changed = m_death.TakeOver(person, Sheet()) || changed;
    // What the death page entered shows the person as deceased here, so that this page's save
    // does not undo it.
    if (!m_bDeceased && DeathShowsDeceased()) {
        m_bDeceased = true;
        changed = true;
    }
    if (changed)
        SetChangedData(true);
}

bool CNamesPageData::OnKillActive() {
    // While the sheet is switching pages, nothing is checked or written here.
    if (Sheet().IsSwitchingPage())
        return true;
    // The summary is checked before it is written: nothing invalid reaches the events unseen.
    int bad = CheckBirthDate(m_birth.m_strDate, true);
    if (!bad)
        bad = CheckDeathDate(m_death.m_strDate, true);
    if (bad) {
        SetBadControl(bad);
        return false;
    }
    // The person now holds the summary although nothing is applied yet, which is why OnCancel has
    // the living flag to restore.
    return SaveBirthDeathInformation();
}

// Hands the first faulty control back without marking it; OnApply does that with the result.
int CNamesPageData::Validate(bool report) {
    int bad = VerifyData(report);
    if (!bad)
        bad = CheckBirthDate(m_birth.m_strDate, report);
    if (!bad)
        bad = CheckDeathDate(m_death.m_strDate, report);
    return bad;
}

// Stores the pending name before the summary, and does not go on to the summary if the name is
// refused.
bool CNamesPageData::DoUpdate() {
    if (!m_bSaveNames) {
        if (const int bad = VerifyData(true)) {
            SetBadControl(bad);
            return false;
        }
        if (!(m_nSelected < 0 ? AddName() : UpdateName()))
            return false;
        m_bChanged = true;
    }
    // The name is in its record by now. If the summary fails below, the next attempt does not add
    // the same name a second time.
    m_bSaveNames = true;
    if (!SaveBirthDeathInformation())
        return false;
    // Passes the change on to the sheet and clears the page's own mark.
    if (m_bChanged) {
        Sheet().SetChangedData(true);
        m_bChanged = false;
    }
    return true;
}

bool CNamesPageData::Save() {
    return DoUpdate();
}

bool CNamesPageData::OnApply() {
    // Clears the control marked by an earlier attempt.
    SetBadControl(0);
    if (!m_bChanged) {
        // A new person needs a name before the sheet may close.
        if (Sheet().IsNewPerson() && m_rows.empty()) {
            // VerifyData looks at the fields and adds no row, so the answer is false here even if
            // it finds no fault: a name has to be in the list first.
            SetBadControl(VerifyData(true));
            return GetBadControl() == 0 && !m_rows.empty();
        }
        return true;
    }
    if (const int bad = Validate(true)) {
        SetBadControl(bad);
        return false;
    }
    if (!DoUpdate())
        return false;
    // The applied living state becomes the one a later cancel goes back to.
    m_nLivingKept = Person().m_bLiving;
    SetChangedData(false);
    return true;
}

// Puts back the living flag from the last load or apply, since leaving the page may have
// overwritten it.
void CNamesPageData::OnCancel() {
    Person().m_bLiving = m_nLivingKept;
    CPersonPageData::OnCancel();
}

// A person without a notes collection counts as having 0 notes; sources and media are handled the
// same way.
int CNamesPageData::CountPersonNotes() const {
    CPerson& person = Person();
    return person.m_pNotes
               ? CountAttachmentsIn(*person.m_pNotes, EAttachmentKind::Notes, OBJECT_PERSON, person.m_nID)
               : 0;
}

int CNamesPageData::CountPersonSources() const {
    CPerson& person = Person();
    return person.m_pSources
               ? CountAttachmentsIn(*person.m_pSources, EAttachmentKind::Sources, OBJECT_PERSON, person.m_nID)
               : 0;
}

std::wstring CNamesPageData::PersonSourcesTip() const {
    CPerson& person = Person();
    return person.m_pSources ? SourcesTipIn(*person.m_pSources, OBJECT_PERSON, person.m_nID) : std::wstring();
}

int CNamesPageData::CountPersonMedia() const {
    CPerson& person = Person();
    return person.m_pMedia
               ? CountAttachmentsIn(*person.m_pMedia, EAttachmentKind::Media, OBJECT_PERSON, person.m_nID)
               : 0;
}
