/*
 * Holds one connection wrapper and forwards database requests to it, giving false or null while
 * there is none. The constructor makes the wrapper but opens nothing; Open records the path and
 * connects, Close destroys the wrapper, and a later Open makes a fresh one. Tables are reached
 * through cursors that OpenTable hands over to the caller.
 */
#include "platform/db/CDatabaseCommon.h"

#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CADORecordset.h"

CDatabaseCommon::CDatabaseCommon(std::wstring_view path)
    : m_pDatabase(std::make_unique<CADODatabase>()), m_strPath(path) {}

CDatabaseCommon::~CDatabaseCommon() {
    // Named with its class because a virtual call from a destructor never reaches a derived
    // override; this Close runs either way.
    CDatabaseCommon::Close();
}

bool CDatabaseCommon::Open(const std::wstring& path, bool readOnly) {
    // Stored before any check, so GetPath gives the path last asked for even when opening fails.
    m_strPath = path;
    if (path.empty())
        return false;
    if (!m_pDatabase)
        m_pDatabase = std::make_unique<CADODatabase>();
    // The path goes to the engine as it is, never inside a connection text.
    return m_pDatabase->Open(PathFromText(path), readOnly);
}

void CDatabaseCommon::Close() {
    if (!m_pDatabase)
        return;
    m_pDatabase->Close();
    m_pDatabase.reset();
}

bool CDatabaseCommon::Reserved() {
    return true;
}

bool CDatabaseCommon::TableExists(std::string_view name) {
    return m_pDatabase && m_pDatabase->TableExists(name);
}

std::unique_ptr<CADORecordset> CDatabaseCommon::OpenTable(std::string_view name) {
    // TableExists is virtual, so a derived override also decides which tables can be opened here.
    if (!m_pDatabase || !TableExists(name))
        return nullptr;
    auto recordset = std::make_unique<CADORecordset>(m_pDatabase.get());
    if (!recordset->Open(name, CADORecordset::openTable))
        return nullptr;
    return recordset;
}

bool CDatabaseCommon::Execute(std::string_view sql) {
    return m_pDatabase && m_pDatabase->Execute(sql);
}

bool CDatabaseCommon::ExecuteNoRecords(std::string_view sql) {
    // Empty text is refused here, before the wrapper sees it; Execute passes it on.
    return !sql.empty() && m_pDatabase && m_pDatabase->ExecuteNoRecords(sql);
}

bool CDatabaseCommon::IsOpen() {
    return m_pDatabase && m_pDatabase->IsOpen();
}

bool CDatabaseCommon::AddColumn(CADORecordset* recordset, std::string_view table, std::string_view column,
                                std::string_view type, std::string_view suffix) {
    return m_pDatabase && m_pDatabase->AddColumn(recordset, table, column, type, suffix);
}

bool CDatabaseCommon::CopyTo(const std::wstring& target) {
    return m_pDatabase && !target.empty() && m_pDatabase->CopyTo(PathFromText(target));
}

bool CDatabaseCommon::BeginTransaction() {
    return m_pDatabase && m_pDatabase->BeginTransaction();
}

bool CDatabaseCommon::CommitTransaction() {
    return m_pDatabase && m_pDatabase->CommitTransaction();
}

bool CDatabaseCommon::RollbackTransaction() {
    return m_pDatabase && m_pDatabase->RollbackTransaction();
}

bool CDatabaseCommon::IsInTransaction() const {
    return m_pDatabase && m_pDatabase->IsInTransaction();
}
