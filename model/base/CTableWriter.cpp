#include "model/base/CTableWriter.h"

#include "model/base/CSaveTransaction.h"
#include "model/base/IFamilyObject.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"

CTableWriter::CTableWriter(CDatabaseCommon* database, std::unique_ptr<CADORecordset>& cursor)
    : m_pDatabase(database), m_pCursor(cursor), m_dtNow(CChangeDate::Now()) {}

CTableWriter::~CTableWriter() = default;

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
    m_bEmptyAtOpen = m_pCursor->SetFilter("") && m_pCursor->IsEof();
    return true;
}

bool CTableWriter::HasColumn(std::string_view name) const {
    return m_pCursor && m_pCursor->HasField(name);
}

bool CTableWriter::AddMissingColumn(std::string_view table, const Column& column) {
    if (HasColumn(column.name))
        return true;
    return m_pDatabase->AddColumn(m_pCursor.get(), table, column.name, column.type, column.suffix) &&
           HasColumn(column.name);
}

bool CTableWriter::Write(IFamilyObject& record, std::string_view filter,
                         const std::function<bool(CADORecordset&)>& writeColumns) {
    if (record.m_nState == STATE_UNCHANGED)
        return true;
    CADORecordset& cursor = *m_pCursor;
    const std::size_t filterHash = std::hash<std::string_view>{}(filter);
    bool rowExists = false;
    if (!m_bEmptyAtOpen || m_addedFilters.count(filterHash)) {
        if (!cursor.SetFilter(filter)) {
            m_bFailed = true;
            return false;
        }
        rowExists = cursor.GetRecordCount() != 0;
    }
    bool ok = true;
    if (record.m_nState == STATE_DELETED) {
        if (rowExists)
            ok = cursor.Delete();
        if (ok)
            m_dropped.push_back(&record);
    } else {
        ok = (rowExists ? cursor.Edit() : cursor.AddNew()) && writeColumns(cursor) &&
             m_dtNow.Write(cursor, "change_date") && cursor.Update();
        if (ok)
            m_written.push_back(&record);
        if (ok && !rowExists && m_bEmptyAtOpen)
            m_addedFilters.insert(filterHash);
        else
            cursor.CancelUpdate();
    }
    // The next record sets a filter of its own; the cursor is closed at the end.
    if (!ok)
        m_bFailed = true;
    return ok;
}

bool CTableWriter::Finish(DropRecords drop) {
    if (m_pCursor)
        m_pCursor->Close();
    m_pCursor.reset();
    if (m_bFailed || !m_pTransaction)
        return false;
    m_pTransaction->AfterCommit([written = std::move(m_written), dropped = std::move(m_dropped),
                                 now = m_dtNow, drop = std::move(drop)] {
        for (IFamilyObject* record : written) {
            record->m_dtChange = now;
            record->m_nState = STATE_UNCHANGED;
        }
        if (!dropped.empty())
            drop(dropped);
    });
    return m_pOwnTransaction ? m_pOwnTransaction->Commit() : true;
}
