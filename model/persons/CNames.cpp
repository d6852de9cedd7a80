/*
 * Keeps name records in m_arrItems and the name types in a separate list, m_arrTypes, and moves
 * both between memory and the database. Loading accepts two table layouts: where surname_prefix or
 * other_names has no column of its own, the part is split off the surname or nickname column, and
 * Save packs it back in the same way. The remaining methods are linear scans that return the first
 * match in stored order, or that change the actual flag or the state of the names of one person.
 * Some scans include deleted records and others do not, so check this before swapping one for
 * another.
 */
#include "model/persons/CNames.h"

#include "model/base/Comparisons.h"
#include "model/base/TextComparison.h"
#include "model/base/TypeTables.h"
#include "model/dates/CDates.h"
#include "model/dates/DateChecks.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextFields.h"
#include "model/base/FamilyTables.h"
#include "resources/texts/TextIds.h"

#include <string_view>

namespace {

constexpr std::string_view kNamesTable = "INDIVIDUAL_NAMES";
// Older tables keep two name parts in one column, joined by this sign.
constexpr wchar_t kPackSign = L'#';

// A fixed set of characters, so the result does not depend on the C locale as iswspace would. The
// no-break space counts as blank too.
bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\u00A0';
}

// Finds the end first and then the beginning, which may not pass it. For "  Ann " the end is 5 and
// the beginning 2, so substr(2, 3) gives "Ann"; a text of blanks only has its end at 0 and becomes
// empty.
void Trim(std::wstring& text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    std::size_t begin = 0;
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    text = text.substr(begin, end - begin);
}

std::wstring ReadText(CADORecordset& cursor, std::string_view column) {
    std::wstring text;
    // A failed read counts as an empty text, whatever the call may have left in the buffer.
    if (!cursor.GetFieldString(column, text))
        text.clear();
    return text;
}

// Reads a name part that older tables pack into the column of another: from its own column
// when the table has it and it reads, else split off the packed column at the first sign.
void ReadPackedPair(CADORecordset& cursor, bool hasOwnColumn, std::string_view ownColumn, std::wstring& front,
                    std::wstring& packed) {
    // When the part has its own column, the other text is left untouched, even if it contains the
    // sign.
    if (hasOwnColumn && cursor.GetFieldString(ownColumn, front))
        return;
    front.clear();
    const std::size_t sign = packed.find(kPackSign);
    // Without a sign the whole text belongs to the packed column's own part, and the front part
    // stays empty.
    if (sign == std::wstring::npos)
        return;
    // The front must be copied before the erase shortens the text. "van#Berg" gives "van" and
    // "Berg"; in "a#b#c" only the first sign splits, which leaves "b#c".
    front = packed.substr(0, sign);
    packed.erase(0, sign + 1);
}

// The packed form of two parts for a table without the column of the front part.
std::wstring PackPair(const wchar_t* front, const wchar_t* back) {
    std::wstring text;
    // The sign is written only after a front part that is not empty: "van" and "Berg" give
    // "van#Berg", but an empty front gives plain "Berg", which ReadPackedPair then reads as a text
    // without a front part.
    if (front && *front) {
        text = front;
        text += kPackSign;
    }
    if (back)
        text += back;
    return text;
}

} // namespace

bool LoadNameTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list, int shared) {
    return LoadTypeTable(database, {"NAME_TYPES", "name_type_id", "name_type", "name_type_ged"}, list,
                         shared);
}

CNames::CNames() = default;

CNames::~CNames() {
    // Has to happen in this destructor, while m_arrTypes still exists; once the base destructor
    // runs, a virtual call no longer reaches this override.
    CNames::RemoveAll();
}

void CNames::RemoveAll() {
    // The types are not part of m_arrItems, so the base class cannot free them.
    FreeTypeList(m_arrTypes);
    IFamilyGroup::RemoveAll();
}

bool CNames::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // The result is not checked on purpose of the flow below: names load even when no types could
    // be read.
    LoadNameTypes(database, m_arrTypes, 0);
    // An already open recordset makes the table check unnecessary. Otherwise a missing table is
    // created first, so that a family without one loads as empty rather than failing.
    if (!m_pRecordset && !EnsureTable(database))
        return false;
    bool hasSurnamePrefix = false;
    bool hasOtherNames = false;
    bool hasActual = false;
    return LoadRows(
        database, kNamesTable, progress,
        [&](CADORecordset& cursor) {
            // The layout is looked up in the opening callback and shared by reference with the row
            // callback, which needs the three flags to choose between own and packed columns.
            hasSurnamePrefix = cursor.HasField("surname_prefix");
            hasOtherNames = cursor.HasField("other_names");
            hasActual = cursor.HasField("actual");
        },
        [&](CADORecordset& cursor) {
            int id = 0;
            if (!cursor.GetFieldInt("name_id", id) || id < FIRST_FAMILY_ID)
                return;
            // Zero is the starting value of every number here. For the two date identifiers it
            // means "no date", which FindNameByDateOrder relies on.
            int type = 0, individual = 0, validFrom = 0, validTo = 0, actual = 0;
            cursor.GetFieldInt("name_type_id", type);
            cursor.GetFieldInt("individual_id", individual);
            cursor.GetFieldInt("valid_from_id", validFrom);
            cursor.GetFieldInt("valid_to_id", validTo);
            if (hasActual)
                cursor.GetFieldInt("actual", actual);
            std::wstring surname = ReadText(cursor, "surname");
            std::wstring nickname = ReadText(cursor, "nickname");
            std::wstring surnamePrefix;
            std::wstring otherNames;
            // The surname must have been read before this call, since the prefix may have to be
            // cut off its front. The nickname and the other names depend on each other in the same
            // way below.
            ReadPackedPair(cursor, hasSurnamePrefix, "surname_prefix", surnamePrefix, surname);
            ReadPackedPair(cursor, hasOtherNames, "other_names", otherNames, nickname);
            std::wstring givenNames = ReadText(cursor, "given_names");
            // Trimming comes after the split, so that blanks between the sign and the surname go
            // as well: "van# Berg" ends as "Berg".
            Trim(givenNames);
            Trim(surname);

            // The 0 asks for no new identifier, because the stored one is set on the next line.
            auto* name = new CPersonNames(0);
            name->SetID(id);
            name->m_nNameTypeID = type;
            name->m_nIndividualID = individual;
            name->m_nValidFromID = validFrom;
            name->m_nValidToID = validTo;
            name->m_bActual = actual;
            name->SetGivenNames(givenNames);
            name->SetSurname(surname);
            name->SetSurnamePrefix(surnamePrefix);
            name->SetOtherNames(otherNames);
            name->SetNickname(nickname);
            name->SetPrefix(ReadText(cursor, "prefix"));
            name->SetSuffix(ReadText(cursor, "suffix"));
            name->SetAlias(ReadText(cursor, "alias"));
            name->SetFatherName(ReadText(cursor, "fathername"));
            name->m_dtChange = CChangeDate::Read(cursor, "change_date");
            // Comes after all the setters, so that a freshly read record ends up as unchanged
            // whatever they did to its state.
            name->ForceState(STATE_UNCHANGED);
            // Every row is kept, an empty one too: it is the only name of a person or witness
            // known by none, and a person or witness without its name record leaves the family
            // at the next save with everything it owns.
            Add(name);
        });
}

bool CNames::EnsureTable(CDatabaseCommon* database) {
    return database && (database->TableExists(kNamesTable) || database->Execute(family_tables::INDIVIDUAL_NAMES));
}

bool CNames::Save(CDatabaseCommon* database, const Progress& progress) {
    return SaveRows(
        database, kNamesTable, family_tables::INDIVIDUAL_NAMES, {}, progress, "name_id",
        [](CRowColumns& cursor, IFamilyObject& record) {
            const auto& name = static_cast<const CPersonNames&>(record);
            // The calls are chained with &&, so the first field that cannot be written stops the
            // rest, and the callback reports false for the record.
            bool ok = cursor.SetFieldInt("name_id", name.m_nID) &&
                      cursor.SetFieldInt("name_type_id", name.m_nNameTypeID) &&
                      cursor.SetFieldInt("individual_id", name.m_nIndividualID) &&
                      cursor.SetFieldString("prefix", FieldView(name.m_pszPrefix)) &&
                      cursor.SetFieldString("given_names", FieldView(name.m_pszGivenNames));
            // Must mirror Load: with a column of its own the prefix is written separately,
            // otherwise both parts go into surname. Changing one side alone would make saved names
            // read back differently.
            if (cursor.HasField("surname_prefix"))
                ok = ok && cursor.SetFieldString("surname_prefix", FieldView(name.m_pszSurnamePrefix)) &&
                     cursor.SetFieldString("surname", FieldView(name.m_pszSurname));
            else
                ok = ok &&
                     cursor.SetFieldString("surname", PackPair(name.m_pszSurnamePrefix, name.m_pszSurname));
            ok = ok && cursor.SetFieldString("suffix", FieldView(name.m_pszSuffix));
            if (cursor.HasField("other_names"))
                ok = ok && cursor.SetFieldString("other_names", FieldView(name.m_pszOtherNames)) &&
                     cursor.SetFieldString("nickname", FieldView(name.m_pszNickname));
            else
                ok = ok &&
                     cursor.SetFieldString("nickname", PackPair(name.m_pszOtherNames, name.m_pszNickname));
            ok = ok && cursor.SetFieldString("alias", FieldView(name.m_pszAlias)) &&
                 cursor.SetFieldString("fathername", FieldView(name.m_pszFatherName)) &&
                 cursor.SetFieldInt("valid_from_id", name.m_nValidFromID) &&
                 cursor.SetFieldInt("valid_to_id", name.m_nValidToID);
            // An older table may lack this column. The flag is then left out and the record still
            // counts as written.
            if (cursor.HasField("actual"))
                ok = ok && cursor.SetFieldInt("actual", name.m_bActual);
            return ok;
        });
}

void CNames::SynchronizeFrom(IFamilyGroup* other) {
    if (!other || other->GetCount() == 0)
        return;
    // The second argument selects the direction; CIndividuals passes true for the opposite order.
    MergeRecords(other, false);
}

int CNames::IndexOfType(int typeID) {
    for (std::size_t i = 0; i < m_arrTypes.size(); ++i)
        if (m_arrTypes[i]->m_nID == typeID)
            return static_cast<int>(i);
    return -1;
}

std::wstring CNames::GetTypeName(int typeID) {
    // The type is used as an offset from the first text, so type 0 gives TextId::NotGiven itself.
    // The texts in m_arrTypes are not consulted, and adding a type needs a localised text at the
    // matching place.
    return LoadLocalizedString(TextId::NotGiven + typeID);
}

int CNames::MarkDeletedForObject(int objectID, int objectType) {
    // Identifiers of other owners (events, name records ...) come from other counters and
    // may equal a person's identifier: only a person owns names.
    if (objectType != OBJECT_PERSON)
        return 0;
    int marked = 0;
    for (IFamilyObject* record : m_arrItems) {
        // There is no test for live records, so the returned count also includes names of the
        // person that were deleted before.
        if (static_cast<CPersonNames*>(record)->m_nIndividualID == objectID) {
            record->SetState(STATE_DELETED);
            ++marked;
        }
    }
    return marked;
}

IFamilyObject* CNames::FindByDate(int dateID) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CPersonNames* name = Item(i);
        // Either end of the period is enough for a match. Since 0 stands for "no date" in both
        // fields, callers need to pass a real identifier.
        if (name->IsLive() && (name->m_nValidFromID == dateID || name->m_nValidToID == dateID))
            return name;
    }
    return nullptr;
}

int CNames::GetRecordCount(CDatabaseCommon* database) {
    if (!database)
        return 0;
    return CountRows(database, kNamesTable) + GetTypeRowCount(database);
}

int CNames::GetTypeRowCount(CDatabaseCommon* database) {
    return CountRowsOnce(database, "NAME_TYPES");
}

CPersonNames* CNames::GetFirstActualItem() {
    CPersonNames* firstLive = nullptr;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CPersonNames* name = Item(i);
        if (!name->IsLive())
            continue;
        if (name->m_bActual)
            return name;
        // The scan goes on after the first live name, because a flagged one further back takes
        // precedence over it.
        if (!firstLive)
            firstLive = name;
    }
    return firstLive;
}

void CNames::SetActualName(CPersonNames* record, int value) {
    if (!record)
        return;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CPersonNames* name = Item(i);
        // Only names of the same person lose the flag, so each person in the family's list can
        // keep a main name. The record itself is skipped and gets its value after the loop.
        if (name != record && name->IsLive() && name->m_bActual &&
            name->m_nIndividualID == record->m_nIndividualID) {
            name->m_bActual = 0;
            name->SetState(STATE_CHANGED);
        }
    }
    record->m_bActual = value;
}

CPersonNames* CNames::GetFirstOfType(int typeID, bool skipDeleted) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CPersonNames* name = Item(i);
        if (name->m_nNameTypeID == typeID && (!skipDeleted || name->IsLive()))
            return name;
    }
    return nullptr;
}

CPersonNames* CNames::GetNextName(int& position, int individualID, int typeID) {
    const int count = GetCount();
    // Call it with position 0 and repeat until it returns null. If the person's names stand at
    // indexes 1 and 3 of four records, the calls return index 1 with position 2, index 3 with
    // position 4, and then null with position 4. Removing records between calls shifts the indexes
    // and would make the walk skip some.
    for (int i = position < 0 ? 0 : position; i < count; ++i) {
        CPersonNames* name = Item(static_cast<std::size_t>(i));
        if (name->m_nIndividualID == individualID && (typeID == -1 || name->m_nNameTypeID == typeID)) {
            position = i + 1;
            return name;
        }
    }
    position = count;
    return nullptr;
}

CPersonNames* CNames::FindName(int typeID, int individualID, const wchar_t* givenNames,
                               const wchar_t* surname, const wchar_t* alias) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CPersonNames* name = Item(i);
        // The identifiers are compared first, so the texts are compared only for names of the
        // right person and type.
        if (name->m_nNameTypeID == typeID && name->m_nIndividualID == individualID &&
            EqualTextNoCase(name->m_pszSurname, surname) &&
            EqualTextNoCase(name->m_pszGivenNames, givenNames) && EqualTextNoCase(name->m_pszAlias, alias))
            return name;
    }
    return nullptr;
}

int CNames::FindNameByDateOrder(const std::wstring& phrase, int excludedTypeID, CDates& dates, int order) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        const CPersonNames* name = Item(i);
        // A name without a start date has no period to compare and cannot match, even if it has an
        // end date.
        if (name->m_nNameTypeID == excludedTypeID || name->m_nValidFromID == 0)
            continue;
        const CDate* from = dates.GetLiveByID(name->m_nValidFromID);
        if (!from)
            continue;
        const int result = CompareDatePhraseToDates(phrase, from, nullptr);
        // A partial comparison is accepted in place of the wanted order, here and for the end
        // date.
        if (result != order && result != DATE_CMP_PARTIAL)
            continue;
        if (name->m_nValidToID == 0)
            return static_cast<int>(i);
        // An end date that is set but no longer live rules the name out, unlike a missing one,
        // which leaves the start date to decide alone.
        if (const CDate* to = dates.GetLiveByID(name->m_nValidToID)) {
            const int toResult = CompareDatePhraseToDates(phrase, to, nullptr);
            if (toResult == order || toResult == DATE_CMP_PARTIAL)
                return static_cast<int>(i);
        }
    }
    return -1;
}

bool CNames::HasUnknownPersonSurname() {
    const std::wstring unknown = LoadLocalizedString(TEXT_UNKNOWN_PERSON);
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        const CPersonNames* name = Item(i);
        // The pointer must be tested before a wstring_view is built from it, as a null pointer is
        // not allowed there. Empty surnames are left out, so they cannot match even if the
        // localised text were empty.
        if (name->IsLive() && name->m_pszSurname && *name->m_pszSurname &&
            EqualTextNoCase(std::wstring_view(name->m_pszSurname), unknown))
            return true;
    }
    return false;
}

CPersonNames* CNames::AddName(int takeNewID, int typeID, const wchar_t* givenNames, const wchar_t* surname,
                              const wchar_t* alias) {
    auto* name = new CPersonNames(takeNewID);
    name->m_nNameTypeID = typeID;
    CopyStringField(givenNames, &name->m_pszGivenNames);
    CopyStringField(surname, &name->m_pszSurname);
    CopyStringField(alias, &name->m_pszAlias);
    // Set after the fields are filled, so that the record enters the collection as new. The
    // collection owns it from Add on; the caller gets the pointer to set the individual and other
    // fields.
    name->ForceState(STATE_NEW);
    Add(name);
    return name;
}

void CNames::MergeNameTypes(const TypeArray& list) {
    // The list must not be m_arrTypes itself, which changes during the walk. Afterwards the same
    // objects stand in both lists, so the caller must not delete those that this collection will
    // free.
    for (CType* entry : list) {
        for (auto it = m_arrTypes.begin(); it != m_arrTypes.end(); ++it) {
            if ((*it)->m_nID != entry->m_nID)
                continue;
            // An entry that another list owns is only dropped from this one.
            if (!(*it)->m_bSystemType && *it != entry)
                delete *it;
            // Erasing invalidates the iterator, so the loop has to end right here.
            m_arrTypes.erase(it);
            break;
        }
        m_arrTypes.push_back(entry);
    }
    // Replaced types were appended at the end: merging type 2 into 1, 2, 3 leaves 1, 3, 2 until
    // this sort restores the order.
    SortByID(m_arrTypes);
}
