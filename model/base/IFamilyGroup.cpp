/*
 * Owns records in an array and keeps a map from identifier to array index beside it; adding,
 * removing and dropping records update both. Loading walks a table cursor and hands each row to a
 * callback. Saving asks the change journal which records have a pending state, walks the whole
 * array where the journal cannot answer, and passes those records to a table writer. The flags on
 * record class and shadowed identifiers help decide between these two ways. Removal deletes the
 * record, so pointers to it held elsewhere die with it.
 */
#include "model/base/IFamilyGroup.h"

#include <utility>

#include "model/base/ChangeJournal.h"
#include "model/base/ProgressSteps.h"
#include "model/base/RenumberIndexMap.h"
#include "platform/core/UserInterface.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

IFamilyGroup::IFamilyGroup() = default;

// Deletes the records directly, since a virtual call from here would no longer reach a derived
// RemoveAll.
IFamilyGroup::~IFamilyGroup() {
    for (IFamilyObject* record : m_arrItems)
        delete record;
    m_arrItems.clear();
}

void IFamilyGroup::RemoveAll() {
    for (IFamilyObject* record : m_arrItems)
        delete record;
    m_arrItems.clear();
    m_mapIDs.Clear();
    // With no records left, the class and both flags start afresh, so the journal can answer again
    // for what is added next.
    m_pRecordClass = nullptr;
    m_bMixedClasses = false;
    m_bShadowedIds = false;
    // Counts removals as events, not records: emptying a collection of 50 records adds 1.
    ++m_nRemovals;
    CloseRecordsets();
}

bool IFamilyGroup::CloseRecordsets() {
    if (m_pRecordset)
        m_pRecordset->Close();
    m_pRecordset.reset();
    return true;
}

IFamilyObject* IFamilyGroup::GetByID(int id, bool skipDeleted) {
    return const_cast<IFamilyObject*>(std::as_const(*this).GetByID(id, skipDeleted));
}

const IFamilyObject* IFamilyGroup::GetByID(int id, bool skipDeleted) const {
    if (id == 0)
        return nullptr;
    const int index = m_mapIDs.Find(id);
    if (index == CIdIndex::kNone)
        return nullptr;
    // The checked access throws if the map ever holds an index beyond the array.
    const IFamilyObject* record = m_arrItems.at(static_cast<std::size_t>(index));
    if (skipDeleted && record->IsDeleted())
        return nullptr;
    return record;
}

IFamilyObject* IFamilyGroup::GetAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_arrItems.size()))
        return nullptr;
    return m_arrItems[static_cast<std::size_t>(index)];
}

void IFamilyGroup::Add(IFamilyObject* record) {
    if (!record)
        return;
    // The first record added fixes the class, and it stays fixed until RemoveAll, even if that
    // record is removed earlier.
    if (!m_pRecordClass)
        m_pRecordClass = &typeid(*record);
    else if (*m_pRecordClass != typeid(*record))
        m_bMixedClasses = true;
    // Must be asked before Set below, which points the identifier at the new record. With 1005 at
    // indexes 2 and 7, the map then reaches only 7, so the journal could not lead a save to the
    // record at 2.
    if (m_mapIDs.Find(record->m_nID) != CIdIndex::kNone)
        m_bShadowedIds = true;
    m_arrItems.push_back(record);
    m_mapIDs.Set(record->m_nID, static_cast<int>(m_arrItems.size()) - 1);
    // Its state may have been set before the journal last started over.
    if (record->GetState() != STATE_UNCHANGED)
        ChangeJournal::Note(*record);
}

int IFamilyGroup::Remove(IFamilyObject* record) {
    if (!record)
        return GetCount();
    int index = m_mapIDs.Find(record->m_nID);
    if (index == CIdIndex::kNone)
        return GetCount();
    if (GetAt(index) != record) {
        // The map names another record of that identifier: remove this one where it stands.
        index = -1;
        for (std::size_t i = 0; i < m_arrItems.size() && index < 0; ++i)
            if (m_arrItems[i] == record)
                index = static_cast<int>(i);
        if (index < 0)
            return GetCount();
    }
    // Both ways of finding the record end here, so deletion, counting and renumbering happen in
    // one place.
    return RemoveAt(index);
}

int IFamilyGroup::RemoveAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_arrItems.size()))
        throw std::out_of_range("record index out of range");
    IFamilyObject* record = m_arrItems[static_cast<std::size_t>(index)];
    // Erased only if the entry names this very index; otherwise a later record with the same
    // identifier would lose its entry. This has to come before the delete, as it reads the
    // identifier from the record.
    if (m_mapIDs.Find(record->m_nID) == index)
        m_mapIDs.Erase(record->m_nID);
    delete record;
    m_arrItems.erase(m_arrItems.begin() + index);
    ++m_nRemovals;
    // Erasing moved every later record down by one, so the map's indexes above this one must
    // follow: after removing index 3, the record at 5 stands at 4.
    RenumberIndexMap(m_mapIDs, index);
    return GetCount();
}

int IFamilyGroup::RemoveByID(int id) {
    const int index = m_mapIDs.Find(id);
    if (index == CIdIndex::kNone)
        return GetCount();
    // The record may have been given another identifier since it was mapped; then nothing is
    // removed.
    if (m_arrItems.at(static_cast<std::size_t>(index))->m_nID != id)
        return GetCount();
    return RemoveAt(index);
}

bool IFamilyGroup::LoadRows(CDatabaseCommon* database, std::string_view table, const Progress& progress,
                            const std::function<void(CADORecordset&)>& prepare,
                            const std::function<void(CADORecordset&)>& readRow) {
    if (!m_pRecordset)
        m_pRecordset = database->OpenTable(table);
    if (!m_pRecordset)
        return true;
    const unsigned rows = m_pRecordset->GetRecordCount();
    // Asked before the row count is trusted, so that a failed count is not taken for an empty
    // table.
    if (m_pRecordset->HasEngineFailed()) {
        CloseRecordsets();
        return false;
    }
    if (rows == 0)
        return true;
    m_arrItems.reserve(m_arrItems.size() + rows);
    m_mapIDs.Reserve(m_mapIDs.Size() + rows);
    CADORecordset& cursor = *m_pRecordset;
    // A move that fails is a read that failed: the table was not read whole.
    if (!cursor.MoveFirst())
        return false;
    // Called after MoveFirst, so the cursor already stands on the first row.
    if (prepare)
        prepare(cursor);
    while (!cursor.IsEof()) {
        progress.Step();
        readRow(cursor);
        if (!cursor.MoveNext()) {
            CloseRecordsets();
            return false;
        }
    }
    // Read before closing, because CloseRecordsets destroys the object that cursor refers to.
    const bool whole = !cursor.HasEngineFailed();
    CloseRecordsets();
    return whole;
}

int IFamilyGroup::CountRows(CDatabaseCommon* database, std::string_view table) {
    if (!database)
        return 0;
    // The cursor is kept in the member, so a LoadRows that follows reads from it without opening
    // the table again.
    if (!m_pRecordset)
        m_pRecordset = database->OpenTable(table);
    if (!m_pRecordset)
        return 0;
    return static_cast<int>(m_pRecordset->GetRecordCount());
}

int IFamilyGroup::CountRowsOnce(CDatabaseCommon* database, std::string_view table) {
    if (!database)
        return 0;
    // A local cursor leaves the collection's own one untouched.
    std::unique_ptr<CADORecordset> cursor = database->OpenTable(table);
    if (!cursor)
        return 0;
    const int rows = static_cast<int>(cursor->GetRecordCount());
    cursor->Close();
    return rows;
}

bool IFamilyGroup::HasPendingRecords() const {
    std::vector<std::size_t> indexes;
    // True with an empty list means nothing is pending; false means the journal cannot tell, and
    // the records themselves are asked.
    if (PendingIndexesFromJournal(indexes))
        return !indexes.empty();
    return std::any_of(m_arrItems.begin(), m_arrItems.end(),
                       [](const IFamilyObject* record) { return record->GetState() != STATE_UNCHANGED; });
}

bool IFamilyGroup::PendingIndexesFromJournal(std::vector<std::size_t>& indexes) const {
    indexes.clear();
    if (m_arrItems.empty())
        return true;
    // Journal entries are looked up under one class and found through the map, so mixed classes or
    // a record the map does not reach could hide a pending record.
    if (!m_pRecordClass || m_bMixedClasses || !MapReachesAllRecords())
        return false;
    std::vector<int> ids;
    if (!ChangeJournal::Noted(std::type_index(*m_pRecordClass), ids))
        return false;
    for (const int id : ids) {
        const int index = m_mapIDs.Find(id);
        if (index == CIdIndex::kNone || index >= static_cast<int>(m_arrItems.size()))
            continue;
        const IFamilyObject* record = m_arrItems[static_cast<std::size_t>(index)];
        // An entry of a copy, of a record since written, or of an identifier now another's.
        if (record->m_nID == id && record->GetState() != STATE_UNCHANGED)
            indexes.push_back(static_cast<std::size_t>(index));
    }
    // Journal order is not collection order, and an identifier may occur twice: indexes 7, 2, 7
    // become 2, 7. SaveRows relies on rising indexes for its progress steps.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return true;
}

// The journal's indexes are gathered before the first visit, so visit must not add or remove
// records.
bool IFamilyGroup::VisitPending(const std::function<bool(std::size_t index)>& visit) const {
    std::vector<std::size_t> indexes;
    if (PendingIndexesFromJournal(indexes)) {
        for (const std::size_t index : indexes)
            if (!visit(index))
                return false;
        return true;
    }
    for (std::size_t i = 0; i < m_arrItems.size(); ++i)
        if (m_arrItems[i]->GetState() != STATE_UNCHANGED && !visit(i))
            return false;
    return true;
}

bool IFamilyGroup::SaveRows(CDatabaseCommon* database, std::string_view table, std::string_view createSql,
                            const std::vector<CTableWriter::Column>& addColumns, const Progress& progress,
                            std::string_view keyColumn,
                            const std::function<bool(CRowColumns&, IFamilyObject&)>& writeColumns) {
    if (!database)
        return false;
    // A table with nothing to write is not even opened (a missing one is still made).
    if (!HasPendingRecords() && database->TableExists(table)) {
        StepProgressBy(progress, m_arrItems.size());
        return true;
    }
    CTableWriter writer(database, m_pRecordset);
    bool ok = writer.Open(table, createSql);
    // A failed open or column ends the loop, and the writing below is then skipped.
    for (const auto& column : addColumns) {
        if (!ok)
            break;
        ok = writer.AddMissingColumn(table, column);
    }
    writer.ExpectRecords(m_arrItems.size());
    // The progress stands after each written record where a walk over every record would have
    // it; the unchanged records between two written ones are shown at once.
    std::size_t shown = 0;
    // The result of VisitPending is not needed, since ok carries any failure out of the lambda.
    if (ok)
        VisitPending([&](std::size_t index) {
            IFamilyObject& record = *m_arrItems[index];
            // With 10 records and pending ones at 2 and 6, this steps 3, then 4, and the call
            // after the walk steps the last 3.
            StepProgressBy(progress, index + 1 - shown);
            shown = index + 1;
            ok = writer.WriteByKey(record, keyColumn, [&writeColumns, &record](CRowColumns& row) {
                return writeColumns(row, record);
            });
            return ok;
        });
    StepProgressBy(progress, m_arrItems.size() - shown);
    // Finish is not reached after a failure, so DropRecords does not run and deleted records stay
    // in the collection.
    if (!ok) {
        CloseRecordsets();
        return false;
    }
    // Deleted records leave only here, after the walk, so the indexes used during it stayed valid.
    return writer.Finish([this](const std::vector<IFamilyObject*>& dropped) { DropRecords(dropped); });
}

void IFamilyGroup::MergeFrom(IFamilyGroup* other, bool lastFirst,
                             const std::function<IFamilyObject*()>& create) {
    if (!other || other == this)
        return;
    const int count = other->GetCount();
    for (int n = 0; n < count; ++n) {
        // With lastFirst and a count of 3, the order is 2, 1, 0.
        IFamilyObject* source = other->GetAt(lastFirst ? count - 1 - n : n);
        if (!source || source->GetState() == STATE_UNCHANGED)
            continue;
        // A deleted record here is taken too: the copy revives it in place, so that one
        // identifier never stands for two records.
        if (IFamilyObject* target = GetByID(source->m_nID, false)) {
            target->CopyFrom(source);
            continue;
        }
        // The copy was deleted and has no counterpart here, so there is nothing to bring over.
        if (source->IsDeleted())
            continue;
        IFamilyObject* record = create();
        // Copied before Add, which reads the record's identifier and state to map and note it.
        record->CopyFrom(source);
        Add(record);
    }
}

void IFamilyGroup::DropRecords(const std::vector<IFamilyObject*>& records) {
    if (records.empty())
        return;
    ++m_nRemovals;
    // A set makes each test quick and lets a pointer listed twice be deleted once.
    const std::unordered_set<IFamilyObject*> drop(records.begin(), records.end());
    // New index of every old index; -1 for a dropped record.
    std::vector<int> newIndex(m_arrItems.size(), -1);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        IFamilyObject* record = m_arrItems[i];
        if (drop.count(record)) {
            delete record;
            continue;
        }
        newIndex[i] = static_cast<int>(kept);
        // kept never exceeds i, so no unread record is overwritten. Dropping B from A, B, C, D
        // gives the new indexes 0, -1, 1, 2.
        m_arrItems[kept++] = record;
    }
    m_arrItems.resize(kept);
    // Entries that were taken out of the map on purpose stay out.
    m_mapIDs.Remap([&newIndex](int index) {
        return index < static_cast<int>(newIndex.size()) ? newIndex[static_cast<std::size_t>(index)] : -1;
    });
}

void IFamilyGroup::RebuildIndexMap() {
    // Cleared first, because an identifier found during the walk below must mean a duplicate
    // within the array, not an old entry.
    m_mapIDs.Clear();
    m_mapIDs.Reserve(m_arrItems.size());
    m_bShadowedIds = false;
    for (std::size_t i = 0; i < m_arrItems.size(); ++i) {
        IFamilyObject* record = m_arrItems[i];
        if (m_mapIDs.Find(record->m_nID) != CIdIndex::kNone)
            m_bShadowedIds = true;
        m_mapIDs.Set(record->m_nID, static_cast<int>(i));
        // Identifiers may have changed since the records were noted.
        if (record->GetState() != STATE_UNCHANGED)
            ChangeJournal::Note(*record);
    }
}

void IFamilyGroup::FreeTypeList(TypeArray& list) {
    for (CType* type : list)
        if (!type->m_bSystemType)
            delete type;
    list.clear();
}
