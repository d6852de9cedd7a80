/*
 * Loads and saves the Witnesses table and searches the witnesses by name, address, date, owner or
 * likeness. Rows hold identifiers only; the display texts of a witness are neither read nor
 * written here. Most searches rest on FindNext, which walks the array from a position that the
 * caller carries from call to call. The free functions at the end do similar work on any array of
 * witnesses, such as one outside this collection.
 */
#include "model/attachments/CWitnesses.h"

#include "model/base/TextComparison.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "model/base/FamilyTables.h"

#include <functional>

namespace {

constexpr std::string_view kWitnessesTable = "Witnesses";

constexpr int kObjectName = OBJECT_NAME;
// Witnesses name their place by an address; its removal reaches them under this kind.
constexpr int kObjectAddress = 8;

CWitness* AsWitness(IFamilyObject* record) {
    // The cast is unchecked, so the arrays given to the functions here must hold nothing but
    // witnesses. Null stays null.
    return static_cast<CWitness*>(record);
}

} // namespace

CWitnesses::CWitnesses() = default;

CWitnesses::~CWitnesses() {
    RemoveAll();
}

bool CWitnesses::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // Shared by the two callbacks: the first finds out whether the table has the date columns, the
    // second uses the answer for each row.
    bool hasDates = false;
    return LoadRows(
        database, kWitnessesTable, progress,
        [&hasDates](CADORecordset& cursor) {
            hasDates = cursor.HasField("date1_id") && cursor.HasField("date2_id");
        },
        [this, &hasDates](CADORecordset& cursor) {
            int id = 0;
            // Identifier 0 means none, and such a row is left out.
            if (!cursor.GetFieldInt("witness_id", id) || id == 0)
                return;
            int objectID = 0, objectType = 0;
            cursor.GetFieldInt("referenced_object_id", objectID);
            cursor.GetFieldInt("referenced_object_type_id", objectType);
            auto* witness = new CWitness(0);
            witness->SetID(id);
            witness->SetObject(objectType, objectID);
            cursor.GetFieldInt("name_id", witness->m_nNameID);
            cursor.GetFieldInt("address_id", witness->m_nAddressID);
            // An unreadable gender becomes 3, the value a new witness has.
            if (!cursor.GetFieldInt("gender_id", witness->m_nGender))
                witness->m_nGender = 3;
            if (hasDates) {
                cursor.GetFieldInt("date1_id", witness->m_nDate1ID);
                cursor.GetFieldInt("date2_id", witness->m_nDate2ID);
            }
            cursor.GetFieldInt("submitter_id", witness->m_nSubmitterID);
            witness->m_dtChange = CChangeDate::Read(cursor, "change_date");
            // The kind isn't stored in the table but follows from the owner: identifier 57 gives
            // "Z", 0 gives "E".
            witness->SetKindCode(objectID != 0 ? WITNESS_ATTACHED : WITNESS_ALONE);
            // Comes after the setters, so that a witness just read doesn't count as changed.
            witness->ForceState(STATE_UNCHANGED);
            Add(witness);
        });
}

bool CWitnesses::Save(CDatabaseCommon* database, const Progress& progress) {
    return SaveRows(database, kWitnessesTable, family_tables::Witnesses, {}, progress, "witness_id",
                    [](CRowColumns& cursor, IFamilyObject& record) {
                        const auto& witness = static_cast<const CWitness&>(record);
                        // Both columns must be there for either date to be written. Without them
                        // the dates are passed over and the row still counts as written.
                        const bool hasDates = cursor.HasField("date1_id") && cursor.HasField("date2_id");
                        return cursor.SetFieldInt("witness_id", witness.m_nID) &&
                               cursor.SetFieldInt("referenced_object_id", witness.GetObjectID()) &&
                               cursor.SetFieldInt("referenced_object_type_id", witness.GetObjectType()) &&
                               cursor.SetFieldInt("name_id", witness.m_nNameID) &&
                               cursor.SetFieldInt("address_id", witness.m_nAddressID) &&
                               cursor.SetFieldInt("submitter_id", witness.m_nSubmitterID) &&
                               cursor.SetFieldInt("gender_id", witness.m_nGender) &&
                               (!hasDates || (cursor.SetFieldInt("date1_id", witness.m_nDate1ID) &&
                                              cursor.SetFieldInt("date2_id", witness.m_nDate2ID)));
                    });
}

void CWitnesses::SynchronizeFrom(IFamilyGroup* other) {
    MergeRecords(other, true);
}

int CWitnesses::MarkDeletedForObject(int objectID, int objectType) {
    // Other kinds own their witnesses, and the base deals with those. A name or an address is only
    // referred to, so its removal clears the reference and keeps the witness.
    if (objectType != kObjectName && objectType != kObjectAddress)
        return TAttachmentGroup::MarkDeletedForObject(objectID, objectType);
    int count = 0;
    int position = 0;
    // The search moves position to the match. With matches at 2 and 5 it stops at 2, goes on from
    // 3, stops at 5, and ends with a count of 2.
    while (CWitness* witness = objectType == kObjectName ? FindNextByNameID(position, objectID)
                                                         : FindNextByAddressID(position, objectID)) {
        if (objectType == kObjectName)
            witness->m_nNameID = 0;
        else
            witness->m_nAddressID = 0;
        witness->SetState(STATE_CHANGED);
        ++count;
        // Needed for objectID 0 above all: the field just cleared to 0 would match again, and the
        // loop would never leave this witness.
        ++position;
    }
    return count;
}

int CWitnesses::DeleteForObject(int objectID, int objectType) {
    return DropRecordsOf(objectID, objectType, true);
}

IFamilyObject* CWitnesses::FindBySubmitter(int submitterID) {
    // Passes false where notes and sources pass true, so the search runs in the other direction.
    return FindSubmitted(submitterID, false);
}

int CWitnesses::GetRecordCount(CDatabaseCommon* database) {
    return CountRows(database, kWitnessesTable);
}

namespace {

// From the index in position on, the next live witness that matches; position follows.
CWitness* FindNext(const IFamilyGroup::ObjectArray& witnesses, int& position,
                   const std::function<bool(const CWitness&)>& matches) {
    // A negative start means the beginning; a start at or past the end finds nothing.
    if (position < 0)
        position = 0;
    for (; position < static_cast<int>(witnesses.size()); ++position) {
        CWitness* witness = AsWitness(witnesses[static_cast<std::size_t>(position)]);
        // On a match position stays on the witness found, so the caller has to step past it or
        // gets the same one again. When nothing is left, position has run to the end of the array.
        if (witness && witness->IsLive() && matches(*witness))
            return witness;
    }
    return nullptr;
}

} // namespace

CWitness* CWitnesses::FindNextByNameID(int& position, int nameID) {
    return FindNext(m_arrItems, position, [nameID](const CWitness& w) { return w.m_nNameID == nameID; });
}

CWitness* CWitnesses::FindNextByAddressID(int& position, int addressID) {
    return FindNext(m_arrItems, position,
                    [addressID](const CWitness& w) { return w.m_nAddressID == addressID; });
}

CWitness* CWitnesses::FindNextByDateID(int& position, int dateID) {
    // Either date is enough. A dateID of 0 would match witnesses that lack a date.
    return FindNext(m_arrItems, position,
                    [dateID](const CWitness& w) { return w.m_nDate1ID == dateID || w.m_nDate2ID == dateID; });
}

CWitness* CWitnesses::FindLikeWitness(const std::wstring& surname, const std::wstring& givenNames,
                                      const std::wstring& alias, const std::wstring& dateText,
                                      const std::wstring& placeText, int gender) {
    // Always starts at the front, so the first like witness wins.
    int position = 0;
    return FindNext(m_arrItems, position, [&](const CWitness& w) {
        // The gender goes first because each text getter builds a new string. A missing text
        // equals an empty argument.
        return w.m_nGender == gender && EqualTextNoCase(w.GetGivenNames(), givenNames) &&
               EqualTextNoCase(w.GetSurname(), surname) && EqualTextNoCase(w.GetAlias(), alias) &&
               EqualTextNoCase(w.GetDateText(), dateText) && EqualTextNoCase(w.GetPlaceText(), placeText);
    });
}

int CWitnesses::GetLiveCount() {
    int count = 0;
    for (IFamilyObject* record : m_arrItems)
        count += record->IsLive() ? 1 : 0;
    return count;
}

int CWitnesses::GetNumberWitnesses(int& attached, int& alone) {
    attached = alone = 0;
    for (IFamilyObject* record : m_arrItems) {
        if (!record->IsLive())
            continue;
        // Goes by the owner identifier, not the kind code. Live witnesses with owners 12, 0 and 40
        // give attached 2, alone 1 and the result 3; deleted ones aren't counted.
        if (AsWitness(record)->GetObjectID() != 0)
            ++attached;
        else
            ++alone;
    }
    return attached + alone;
}

void GetWitnessesOfObject(int objectType, int objectID, const IFamilyGroup::ObjectArray& source,
                          IFamilyGroup::ObjectArray& target) {
    // Matches are appended to whatever target already holds, as the same pointers and not copies.
    // Mind the order of arguments: BelongsTo takes the identifier before the type, this function
    // the reverse.
    for (IFamilyObject* record : source)
        if (record && record->IsLive() && AsWitness(record)->BelongsTo(objectID, objectType))
            target.push_back(record);
}

CWitness* FindWitnessByID(int id, const IFamilyGroup::ObjectArray& witnesses) {
    // Deleted witnesses are found too, as only the identifier is compared.
    for (IFamilyObject* record : witnesses)
        if (record && record->m_nID == id)
            return AsWitness(record);
    return nullptr;
}

void MarkWitnessesOfObjectDeleted(const IFamilyGroup::ObjectArray& witnesses, int objectID, int objectType) {
    // Matches by owner alone, with no special case for names and addresses as in
    // CWitnesses::MarkDeletedForObject. The records stay in the array, marked for deletion.
    for (IFamilyObject* record : witnesses)
        if (record && record->IsLive() && AsWitness(record)->BelongsTo(objectID, objectType))
            record->SetState(STATE_DELETED);
}

CWitness* FindNextWitnessWithName(int& position, const IFamilyGroup::ObjectArray& witnesses, int nameID,
                                  const std::wstring& kindCode) {
    // Here position is the last match, not the next place to look, so a search starts with -1 and
    // needs no step between calls.
    int next = position + 1;
    CWitness* found = FindNext(witnesses, next, [nameID, &kindCode](const CWitness& w) {
        return w.m_nNameID == nameID && EqualTextNoCase(w.GetKindCode(), kindCode);
    });
    // The search ran on a copy, so position moves only on a match. With matches at 0 and 4, calls
    // from -1 give 0, then 4, then null with position still 4.
    if (found)
        position = next;
    return found;
}
