/*
 * Reads, writes and searches the person records of a family on top of the generic row loops of the
 * base class. Load turns each accepted row into a CPerson and passes it to Add, which fills in a
 * missing number and normalises an old gender value before the base class takes the record. The
 * searches walk m_arrItems in stored order and pass over records that are not live, so the first
 * match wins.
 */
#include "model/persons/CIndividuals.h"

#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "model/base/FamilyTables.h"

#include <string>

namespace {
constexpr std::string_view kIndividualsTable = "Individuals";
// Older files store this value for an unknown gender.
constexpr int kLegacyUnknownGender = 4;
} // namespace

CIndividuals::CIndividuals() = default;

CIndividuals::~CIndividuals() {
    RemoveAll();
}

bool CIndividuals::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // The opening callback sets this flag and the row callback reads it, both by reference, so the
    // column is not looked up again for each row. Without the column no number is read, and Add
    // supplies one where it is still 0.
    bool hasNumber = false;
    return LoadRows(
        database, kIndividualsTable, progress, [&](CADORecordset& cursor) { hasNumber = cursor.HasField("number"); },
        [&](CADORecordset& cursor) {
            int id = 0;
            // A row with no readable identifier, or one below FIRST_FAMILY_ID, is passed over
            // before anything is allocated.
            if (!cursor.GetFieldInt("individual_id", id) || id < FIRST_FAMILY_ID)
                return;
            auto* person = new CPerson(0);
            person->SetID(id);
            cursor.GetFieldInt("restriction_id", person->m_nRestriction);
            // A gender that cannot be read becomes the explicit unknown value instead of whatever
            // the field held.
            if (!cursor.GetFieldInt("gender_id", person->m_nGender))
                person->m_nGender = GENDER_UNKNOWN;
            cursor.GetFieldInt("submitter_id", person->m_nSubmitter);
            person->m_dtChange = CChangeDate::Read(cursor, "change_date");
            if (hasNumber)
                cursor.GetFieldInt("number", person->m_nNumber);
            Add(person);
        });
}

bool CIndividuals::Save(CDatabaseCommon* database, const Progress& progress) {
    return SaveRows(database, kIndividualsTable, family_tables::Individuals, {{"number", "INTEGER", ""}}, progress, "individual_id",
                    [](CRowColumns& cursor, IFamilyObject& record) {
                        const auto& person = static_cast<const CPerson&>(record);
                        return cursor.SetFieldInt("individual_id", person.m_nID) &&
                               cursor.SetFieldInt("number", person.m_nNumber) &&
                               cursor.SetFieldInt("restriction_id", person.m_nRestriction) &&
                               cursor.SetFieldInt("gender_id", person.m_nGender) &&
                               cursor.SetFieldInt("submitter_id", person.m_nSubmitter);
                    });
}

void CIndividuals::SynchronizeFrom(IFamilyGroup* other) {
    MergeRecords(other, true);
}

void CIndividuals::Add(IFamilyObject* record) {
    auto* person = static_cast<CPerson*>(record);
    if (!person)
        return;
    // Zero counts as "no number yet". A person with identifier 1005 gets 1005 - 999 = 6, while a
    // number read from the table stays as it is.
    if (person->m_nNumber == 0)
        person->m_nNumber = person->m_nID - 999;
    if (person->m_nGender == kLegacyUnknownGender)
        person->m_nGender = GENDER_UNKNOWN;
    IFamilyGroup::Add(person);
}

int CIndividuals::MarkDeletedForObject(int objectID, int /*objectType*/) {
    CPerson* person = GetByID(objectID, true);
    if (!person)
        return 0;
    person->ForceState(STATE_DELETED);
    return 1;
}

int CIndividuals::DeleteForObject(int objectID, int /*objectType*/) {
    return RemoveByID(objectID);
}

IFamilyObject* CIndividuals::FindBySubmitter(int submitterID) {
    for (std::size_t i = 0; i < m_arrItems.size(); ++i)
        if (Item(i)->IsLive() && Item(i)->m_nSubmitter == submitterID)
            return Item(i);
    return nullptr;
}

int CIndividuals::GetRecordCount(CDatabaseCommon* database) {
    return CountRows(database, kIndividualsTable);
}

CPerson* CIndividuals::GetFirstActualItem() {
    CPerson* firstLive = nullptr;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CPerson* person = Item(i);
        if (!person->IsLive())
            continue;
        if (person->m_bActual)
            return person;
        // Only remembered, not returned: a later live person may still carry the flag and then
        // takes precedence.
        if (!firstLive)
            firstLive = person;
    }
    return firstLive;
}

void CIndividuals::SetActualPerson(CPerson* person, int value) {
    if (!person || person->m_bActual == value)
        return;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        CPerson* other = Item(i);
        // Testing the flag as well keeps persons who never had it from being marked as changed.
        if (other != person && other->IsLive() && other->m_bActual) {
            other->m_bActual = 0;
            other->SetState(STATE_CHANGED);
        }
    }
    person->m_bActual = value;
    person->SetState(STATE_CHANGED);
}

int CIndividuals::GetKnownCount() {
    int count = 0;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i)
        if (Item(i)->IsLive() && !Item(i)->m_bUnknownPerson)
            ++count;
    return count;
}
