#include "model/base/CTableWriter.h"

#include "model/base/CSaveTransaction.h"
#include "model/base/IFamilyObject.h"
#include "model/base/TableRows.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"

#include <algorithm>

CTableWriter::CTableWriter(CDatabaseCommon* database, std::unique_ptr<CADORecordset>& cursor)
    : m_pDatabase(database), m_pCursor(cursor), m_dtNow(CChangeDate::Now()) {}

CTableWriter::~CTableWriter() {
    // A writer given up half way leaves the cursor as it found it.
    if (m_pCursor)
        m_pCursor->SetBatchInserts(false);
}

bool CTableWriter::Open(std::string_view table, std::string_view createSql) {
    if (!m_pDatabase)
        return false;
    m_pTransaction = CSaveTransaction::Find(m_pDatabase);
    if (!m_pTransaction) {
        m_pOwnTransaction = std::make_unique<CSaveTransaction>(*m_pDatabase);
        if (!m_pOwnTransaction->IsActive())
            return false;
        m_pTransaction = m_pOwnTransaction.get();
    }
    if (!m_pCursor) {
        if (!m_pDatabase->TableExists(table) && !m_pDatabase->Execute(createSql))
            return false;
        m_pCursor = m_pDatabase->OpenTable(table);
    }
    if (!m_pCursor)
        return false;
    m_pRow = std::make_unique<CRowColumns>(*m_pCursor);
    m_bEmptyAtOpen = m_pCursor->SetFilter("") && m_pCursor->IsEof();
    // The rows of an empty table are added many to a statement; a look-up writes them first.
    m_pCursor->SetBatchInserts(m_bEmptyAtOpen);
    return true;
}

void CTableWriter::ExpectRecords(std::size_t count) {
    if (!m_bEmptyAtOpen)
        return;
    m_nExpected = count;
    // Into an empty table nearly every record goes: the list of them, kept until the commit, is
    // made at about its full size at once rather than doubled up to it.
    m_written.Reserve(count);
}

bool CTableWriter::HasColumn(std::string_view name) const {
    return m_pCursor && m_pCursor->HasField(name);
}

bool CTableWriter::AddMissingColumn(std::string_view table, const Column& column) {
    if (HasColumn(column.name))
        return true;
    // The table's columns are read again: their positions may have moved.
    if (m_pRow)
        m_pRow->Forget();
    m_nChangeDateColumn = -1;
    return m_pDatabase->AddColumn(m_pCursor.get(), table, column.name, column.type, column.suffix) &&
           HasColumn(column.name);
}

bool CTableWriter::Write(IFamilyObject& record, std::string_view filter, const WriteColumns& writeColumns) {
    const std::size_t hash = std::hash<std::string_view>{}(filter);
    return WriteRow(
        record, [this, hash](bool add) { return FilterSeen(hash, add); }, [filter] { return filter; },
        writeColumns);
}

bool CTableWriter::WriteByKey(IFamilyObject& record, std::string_view keyColumn,
                              const WriteColumns& writeColumns) {
    // The identifiers of a family are small and dense: the rows added are told apart by one bit
    // each (CIdSet), not by a hash.
    const int id = record.m_nID;
    return WriteRow(
        record,
        [this, id](bool add) {
            if (m_addedIds.count(id))
                return true;
            if (add)
                m_addedIds.insert(id);
            return false;
        },
        [keyColumn, id] { return KeyFilter(keyColumn, id); }, writeColumns);
}

template <class TSeen, class TMakeFilter>
bool CTableWriter::WriteRow(IFamilyObject& record, const TSeen& seen, const TMakeFilter& makeFilter,
                            const WriteColumns& writeColumns) {
    if (record.GetState() == STATE_UNCHANGED)
        return true;
    CADORecordset& cursor = *m_pCursor;
    bool rowExists = false;
    // A record to be written is counted among the table's rows at once: should its write
    // fail, the save stops, and a hash too many only sends a record the long way.
    if (!m_bEmptyAtOpen || seen(record.GetState() != STATE_DELETED)) {
        if (!cursor.SetFilter(makeFilter())) {
            m_bFailed = true;
            return false;
        }
        rowExists = cursor.GetRecordCount() != 0;
    }
    bool ok = true;
    if (record.GetState() == STATE_DELETED) {
        if (rowExists)
            ok = cursor.Delete();
        if (ok)
            m_dropped.push_back(&record);
    } else {
        m_pRow->NextRow();
        ok = (rowExists ? cursor.Edit() : cursor.AddNew()) && writeColumns(*m_pRow) && WriteChangeDate() &&
             cursor.Update();
        if (ok)
            m_written.Add(&record);
        else
            cursor.CancelUpdate();
    }
    // The next record sets a filter of its own; the cursor is closed at the end.
    if (!ok)
        m_bFailed = true;
    return ok;
}

bool CTableWriter::WriteChangeDate() {
    // Every row takes the save's change date: its column is found once.
    if (m_nChangeDateColumn < 0)
        m_nChangeDateColumn = m_pCursor->GetColumnPosition("change_date");
    return m_nChangeDateColumn >= 0 ? m_dtNow.Write(*m_pCursor, m_nChangeDateColumn)
                                    : m_dtNow.Write(*m_pRow, "change_date");
}

bool CTableWriter::FilterSeen(std::size_t hash, bool add) {
    auto folded = static_cast<std::uint32_t>(hash ^ (static_cast<std::uint64_t>(hash) >> 32));
    folded = folded == 0 ? 1 : folded;
    if (add && 2 * (m_nAddedFilters + 1) > m_addedFilters.size()) {
        // Made for the records expected at once, else doubled.
        std::size_t size = 64;
        while (size < 2 * m_nExpected + 2)
            size *= 2;
        std::vector<std::uint32_t> old(std::max(size, 2 * m_addedFilters.size()), 0);
        old.swap(m_addedFilters);
        m_nAddedFilters = 0;
        for (const std::uint32_t kept : old)
            if (kept != 0)
                FilterSeen(kept, true);
    }
    if (m_addedFilters.empty())
        return false;
    const std::size_t mask = m_addedFilters.size() - 1;
    // The low bits of a string hash are well mixed; the size is a power of two.
    for (std::size_t slot = folded & mask;; slot = (slot + 1) & mask) {
        if (m_addedFilters[slot] == folded)
            return true;
        if (m_addedFilters[slot] == 0) {
            if (add) {
                m_addedFilters[slot] = folded;
                ++m_nAddedFilters;
            }
            return false;
        }
    }
}

bool CTableWriter::Finish(DropRecords drop) {
    if (m_pCursor && !m_pCursor->FlushInserts())
        m_bFailed = true;
    if (m_pCursor)
        m_pCursor->Close();
    m_pCursor.reset();
    if (m_bFailed || !m_pTransaction)
        return false;
    m_pTransaction->AfterCommit([written = std::move(m_written), dropped = std::move(m_dropped),
                                 now = m_dtNow, drop = std::move(drop)] {
        written.ForEach([&now](IFamilyObject* record) {
            record->m_dtChange = now;
            record->ForceState(STATE_UNCHANGED);
        });
        if (!dropped.empty())
            drop(dropped);
    });
    return m_pOwnTransaction ? m_pOwnTransaction->Commit() : true;
}
