#include "platform/db/CADORecordset.h"

#include "platform/core/Utf8.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/db/DateTimeText.h"
#include "platform/db/SqlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace {

constexpr std::int64_t kFirstRowid = std::numeric_limits<std::int64_t>::min();

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool RealToInt(double d, int& value) {
    // Rounds half to even, as the conversion of a stored real to a whole number does.
    double r = std::nearbyint(d);
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        return false;
    value = static_cast<int>(r);
    return true;
}

int BindValue(sqlite3_stmt* stmt, int index, const CFieldValue& value) {
    switch (value.GetKind()) {
    case CFieldValue::Kind::Null:
        return sqlite3_bind_null(stmt, index);
    case CFieldValue::Kind::Integer:
        return sqlite3_bind_int64(stmt, index, value.GetInt());
    case CFieldValue::Kind::Real:
        return sqlite3_bind_double(stmt, index, value.GetReal());
    case CFieldValue::Kind::Text:
        // The values outlive the step. A statement keeps its bindings after it, but every
        // parameter is bound anew, or found to lie where it lay, before the next step.
        return sqlite3_bind_text(stmt, index, value.GetText().data(), static_cast<int>(value.GetText().size()),
                                 SQLITE_STATIC);
    }
    return SQLITE_MISUSE;
}

} // namespace

// A field value without a copy: it points into the cursor's current row or a pending value.
struct CADORecordset::ValueView {
    CFieldValue::Kind kind = CFieldValue::Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;

    static ValueView FromColumn(sqlite3_stmt* stmt, int index) {
        ValueView v;
        // The row's value is taken once and read in place: each column call of the engine
        // looks the column up again, and a family's load reads millions of fields. The
        // connection is used by one thread at a time, which is what reading the value
        // directly needs.
        sqlite3_value* value = sqlite3_column_value(stmt, index);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            v.kind = CFieldValue::Kind::Integer;
            v.integer = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            v.kind = CFieldValue::Kind::Real;
            v.real = sqlite3_value_double(value);
            break;
        case SQLITE_NULL:
            break;
        default: { // text, and blobs read as their bytes
            const auto* p = static_cast<const char*>(sqlite3_value_blob(value));
            int n = sqlite3_value_bytes(value);
            v.kind = CFieldValue::Kind::Text;
            v.text = p ? std::string_view(p, static_cast<size_t>(n)) : std::string_view();
            break;
        }
        }
        return v;
    }

    static ValueView FromValue(const CFieldValue& value) {
        ValueView v;
        v.kind = value.GetKind();
        v.integer = value.GetInt();
        v.real = value.GetReal();
        if (v.kind == CFieldValue::Kind::Text)
            v.text = value.GetText();
        return v;
    }

    bool ToInt(int& value) const {
        switch (kind) {
        case CFieldValue::Kind::Integer:
            if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max())
                return false;
            value = static_cast<int>(integer);
            return true;
        case CFieldValue::Kind::Real:
            return RealToInt(real, value);
        case CFieldValue::Kind::Text: {
            std::string_view t = TrimSpace(text);
            if (!t.empty() && t.front() == '+')
                t.remove_prefix(1);
            const char* last = t.data() + t.size();
            int n = 0;
            auto [end, ec] = std::from_chars(t.data(), last, n);
            if (ec == std::errc() && end == last && !t.empty()) {
                value = n;
                return true;
            }
            double d = 0;
            auto [endReal, ecReal] = std::from_chars(t.data(), last, d);
            return ecReal == std::errc() && endReal == last && !t.empty() && RealToInt(d, value);
        }
        case CFieldValue::Kind::Null:
            break;
        }
        return false;
    }

    void ToText(std::wstring& value) const {
        switch (kind) {
        case CFieldValue::Kind::Null:
            value.clear();
            break;
        case CFieldValue::Kind::Integer:
            value = std::to_wstring(integer);
            break;
        case CFieldValue::Kind::Real: {
            char buffer[64];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, real);
            value.assign(buffer, ec == std::errc() ? end : buffer);
            break;
        }
        case CFieldValue::Kind::Text:
            value = FromUtf8(text);
            break;
        }
    }

    void ToValue(CFieldValue& value) const {
        switch (kind) {
        case CFieldValue::Kind::Null:
            value.SetNull();
            break;
        case CFieldValue::Kind::Integer:
            value.SetInt(integer);
            break;
        case CFieldValue::Kind::Real:
            value.SetReal(real);
            break;
        case CFieldValue::Kind::Text:
            value.SetText(text);
            break;
        }
    }
};

void CADORecordset::StatementDeleter::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

CADORecordset::CADORecordset(CADODatabase* database) {
    if (database)
        m_pConnection = database->GetConnection();
}

CADORecordset::~CADORecordset() {
    Close();
}

bool CADORecordset::Open(CADODatabase* database, std::string_view text, int option) {
    Close();
    if (!TrimSpace(text).empty()) {
        // Only leading white space goes, as the query text is kept.
        size_t first = text.find_first_not_of(" \t\r\n");
        m_strQuery.assign(text.substr(first));
    }
    if (database && database->GetConnection())
        m_pConnection = database->GetConnection();
    if (!m_pConnection || !m_pConnection->IsOpen()) {
        RecordError(SQLITE_MISUSE, "no open database");
        return false;
    }
    if (option != openUnknown && option != openQuery && option != openTable) {
        // The engine has no stored procedures; other options are unknown.
        RecordError(SQLITE_MISUSE, "unsupported open option");
        return false;
    }
    m_bEngineFailed = false;
    m_strTable = m_pConnection->FindTableName(TrimSpace(m_strQuery));
    if (m_strTable.empty()) {
        RecordError(SQLITE_ERROR, "no such table");
        return false;
    }
    m_strQuotedTable = QuoteIdentifier(m_strTable);
    if (!ReadColumns())
        return false;
    m_pCursor = CursorFor({});
    if (!m_pCursor) {
        ReleaseStatements();
        return false;
    }
    m_bOpen = true;
    RewindToFirst();
    return true;
}

bool CADORecordset::Open(std::string_view text, int option) {
    return Open(nullptr, text, option);
}

void CADORecordset::Close() {
    if (!m_bOpen)
        return;
    FlushInserts();
    ClearPending();
    ReleaseStatements();
    m_bOpen = false;
    m_filter.clear();
    m_filterNames.clear();
    m_position = Position::Eof;
}

bool CADORecordset::IsOpen() const {
    return m_bOpen && m_pConnection && m_pConnection->IsOpen();
}

bool CADORecordset::ReadColumns() {
    StatementPtr probe = Prepare("SELECT * FROM " + m_strQuotedTable + " LIMIT 0");
    if (!probe)
        return false;
    m_columns.clear();
    m_nColumnHint = 0;
    m_askedColumns.clear();
    m_nAskedHint = 0;
    int count = sqlite3_column_count(probe.get());
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(probe.get(), i);
        m_columns.emplace_back(name ? name : "");
    }
    m_strRowid.clear();
    for (const char* candidate : {"rowid", "_rowid_", "oid"}) {
        if (FindColumn(candidate) < 0) {
            m_strRowid = candidate;
            break;
        }
    }
    if (m_strRowid.empty()) {
        RecordError(SQLITE_ERROR, "the table hides its row identifiers");
        return false;
    }
    m_pendingRow.assign(m_columns.size(), CFieldValue());
    m_pPending = m_pendingRow.data();
    m_queuedValues.clear();
    m_dirty.assign(m_columns.size(), 0);
    m_nRowidColumn = kRowidColumnUnknown;
    return true;
}

void CADORecordset::ReleaseStatements() {
    m_cursorStatements.clear();
    m_pCursor = nullptr;
    m_insertStatements.clear();
    m_updateStatements.clear();
    m_batchStatements.clear();
    m_pFullBatch = nullptr;
    m_deleteStatement.reset();
    m_largestRowidStatement.reset();
    m_bLive = false;
}

CADORecordset::StatementPtr CADORecordset::Prepare(const std::string& sql) {
    if (!m_pConnection || !m_pConnection->IsOpen()) {
        RecordError(SQLITE_MISUSE, "no open database");
        return nullptr;
    }
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(m_pConnection->Handle(), sql.c_str(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        RecordEngineError(rc);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return StatementPtr(stmt);
}

// The cursor and count statements for a filter on the given columns, prepared once per shape.
CADORecordset::CursorStatements* CADORecordset::CursorFor(const std::vector<int>& columns) {
    std::string key;
    for (int c : columns)
        key += std::to_string(c) + ',';
    auto found = m_cursorStatements.find(key);
    if (found != m_cursorStatements.end())
        return &found->second;

    std::string where;
    for (size_t i = 0; i < columns.size(); ++i) {
        where += QuoteIdentifier(m_columns[static_cast<size_t>(columns[i])]) + " = ?" + std::to_string(i + 1);
        where += " AND ";
    }
    std::string select = "SELECT " + m_strRowid;
    for (const std::string& column : m_columns)
        select += ", " + QuoteIdentifier(column);
    select += " FROM " + m_strQuotedTable + " WHERE " + where + m_strRowid + " >= ?" +
              std::to_string(columns.size() + 1) + " ORDER BY " + m_strRowid;
    std::string count = "SELECT count(*) FROM " + m_strQuotedTable;
    if (!where.empty())
        count += " WHERE " + where.substr(0, where.size() - 5);

    CursorStatements statements;
    statements.cursor = Prepare(select);
    statements.count = statements.cursor ? Prepare(count) : nullptr;
    if (!statements.count)
        return nullptr;
    return &m_cursorStatements.emplace(key, std::move(statements)).first->second;
}

bool CADORecordset::ResolveFilter(const std::vector<FilterTerm>& terms, std::vector<int>& columns) const {
    columns.clear();
    for (const FilterTerm& term : terms) {
        int column = FindColumn(term.column);
        if (column < 0)
            return false;
        columns.push_back(column);
    }
    return true;
}

bool CADORecordset::BindFilter(sqlite3_stmt* stmt) {
    int index = 1;
    for (const auto& term : m_filter)
        BindValue(stmt, index++, term.second);
    return true;
}

bool CADORecordset::SetFilter(std::string_view filter) {
    if (!IsOpen())
        return false;
    std::vector<FilterTerm> terms;
    std::vector<int> columns;
    if (!ParseFilter(filter, terms)) {
        RecordError(SQLITE_ERROR, "filter not understood: " + std::string(filter));
        return false;
    }
    if (!ResolveFilter(terms, columns)) {
        RecordError(SQLITE_ERROR, "filter names an unknown column: " + std::string(filter));
        return false;
    }
    if ((m_nEditStatus != dbEditNone && !Update()) || !FlushInserts())
        return false;
    CursorStatements* statements = CursorFor(columns);
    if (!statements)
        return false;
    StopReading();
    m_pCursor = statements;
    m_filter.clear();
    m_filterNames.clear();
    for (size_t i = 0; i < terms.size(); ++i) {
        m_filter.emplace_back(columns[i], std::move(terms[i].value));
        m_filterNames.push_back(std::move(terms[i].column));
    }
    RewindToFirst();
    return true;
}

// Before the first row: the next read or IsEof seats the cursor there.
void CADORecordset::RewindToFirst() {
    m_position = Position::Unseated;
    m_nSeekFrom = kFirstRowid;
    m_bCurrentDeleted = false;
}

// Resets the cursor statement, so that no read stays active across a write.
void CADORecordset::StopReading() {
    if (m_pCursor && m_bLive)
        sqlite3_reset(m_pCursor->cursor.get());
    m_bLive = false;
}

bool CADORecordset::Seat(std::int64_t from) {
    sqlite3_stmt* stmt = m_pCursor->cursor.get();
    sqlite3_reset(stmt);
    BindFilter(stmt);
    sqlite3_bind_int64(stmt, static_cast<int>(m_filter.size()) + 1, from);
    m_bCurrentDeleted = false;
    return Step();
}

bool CADORecordset::Step() {
    sqlite3_stmt* stmt = m_pCursor->cursor.get();
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        m_position = Position::OnRow;
        m_nRowid = sqlite3_column_int64(stmt, 0);
        m_bLive = true;
        m_nGeneration = m_pConnection->Generation();
        return true;
    }
    m_position = Position::Eof;
    m_bLive = false;
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE)
        return true;
    RecordEngineError(rc);
    return false;
}

// Brings the cursor statement onto the current row; false when there is none.
bool CADORecordset::EnsureSeated() {
    if (!IsOpen() || !FlushInserts())
        return false;
    switch (m_position) {
    case Position::Unseated:
        Seat(m_nSeekFrom);
        break;
    case Position::OnRow:
        if (m_bCurrentDeleted)
            return false;
        if (!m_bLive || m_nGeneration != m_pConnection->Generation())
            Seat(m_nRowid);
        break;
    case Position::Eof:
        break;
    }
    return m_position == Position::OnRow;
}

bool CADORecordset::IsEof() {
    if (!IsOpen())
        return true;
    if (m_position == Position::OnRow && m_bCurrentDeleted)
        return false;
    return !EnsureSeated();
}

bool CADORecordset::MoveFirst() {
    if (!IsOpen())
        return false;
    if ((m_nEditStatus != dbEditNone && !Update()) || !FlushInserts())
        return false;
    StopReading();
    RewindToFirst();
    return true;
}

bool CADORecordset::MoveNext() {
    if (!IsOpen())
        return false;
    if ((m_nEditStatus != dbEditNone && !Update()) || !FlushInserts())
        return false;
    if (m_position == Position::Unseated && !Seat(m_nSeekFrom))
        return false;
    if (m_position == Position::Eof) {
        RecordError(SQLITE_MISUSE, "no current row to move from");
        return false;
    }
    if (m_bLive && !m_bCurrentDeleted && m_nGeneration == m_pConnection->Generation())
        return Step();
    StopReading();
    if (m_nRowid == std::numeric_limits<std::int64_t>::max()) {
        m_position = Position::Eof;
        return true;
    }
    return Seat(m_nRowid + 1);
}

unsigned CADORecordset::GetRecordCount() {
    if (!IsOpen() || !FlushInserts())
        return 0;
    sqlite3_stmt* stmt = m_pCursor->count.get();
    sqlite3_reset(stmt);
    BindFilter(stmt);
    std::int64_t count = 0;
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        count = sqlite3_column_int64(stmt, 0);
    else
        RecordEngineError(rc);
    sqlite3_reset(stmt);
    if (count > 0 && m_nEditStatus == dbEditNone) {
        StopReading();
        RewindToFirst();
    }
    return count > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max()
                                                        : static_cast<unsigned>(count);
}

bool CADORecordset::AddNew() {
    if (!IsOpen())
        return false;
    if (m_nEditStatus != dbEditNone && !Update())
        return false;
    // No column of a row is marked written while no row is pending (ClearPending).
    m_bEditRowValid = false;
    m_nEditStatus = dbEditNew;
    // A batched row is set in its place in the queue, so that queuing it copies nothing.
    m_pPending = m_bBatchInserts ? QueueRow(m_nQueuedRows) : m_pendingRow.data();
    return true;
}

bool CADORecordset::Edit() {
    if (!IsOpen())
        return false;
    if (m_nEditStatus != dbEditNone && !Update())
        return false;
    ClearPending();
    m_nEditStatus = dbEdit;
    m_pPending = m_pendingRow.data();
    m_bEditRowValid = EnsureSeated();
    m_nEditRowid = m_nRowid;
    return m_bEditRowValid;
}

void CADORecordset::CancelUpdate() {
    ClearPending();
}

void CADORecordset::ClearPending() {
    m_nEditStatus = dbEditNone;
    m_bEditRowValid = false;
    std::fill(m_dirty.begin(), m_dirty.end(), 0);
}

bool CADORecordset::Update() {
    if (m_nEditStatus == dbEditNone)
        return IsOpen();
    bool ok = false;
    if (!IsOpen()) {
        RecordError(SQLITE_MISUSE, "no open database");
    } else if (!m_pConnection->WriteAllowed()) {
        RecordError(SQLITE_ABORT, "the transaction was ended after an error");
    } else {
        StopReading();
        const bool queue = m_nEditStatus == dbEditNew && m_bBatchInserts &&
                           std::find(m_dirty.begin(), m_dirty.end(), 1) != m_dirty.end();
        // Rows written one by one follow the queued ones, so the rows keep their order.
        ok = queue ? QueueInsert()
                   : FlushInserts() && (m_nEditStatus == dbEditNew ? WriteInsert() : WriteUpdate());
    }
    ClearPending();
    return ok;
}

void CADORecordset::SetBatchInserts(bool on) {
    if (!on)
        FlushInserts();
    m_bBatchInserts = on;
}

// Queues the pending new row; a queue of other columns is written first, a full one after.
bool CADORecordset::QueueInsert() {
    const bool sameColumns = m_strQueueMask.size() == m_dirty.size() &&
                             std::equal(m_dirty.begin(), m_dirty.end(), m_strQueueMask.begin());
    if (m_nQueuedRows != 0 && !sameColumns && !FlushInserts())
        return false;
    if (m_nQueuedRows == 0 && !sameColumns) {
        m_strQueueMask.assign(m_dirty.begin(), m_dirty.end());
        m_pFullBatch = nullptr;
        m_queueColumns.clear();
        for (size_t i = 0; i < m_dirty.size(); ++i)
            if (m_dirty[i])
                m_queueColumns.push_back(static_cast<int>(i));
    }
    // The row was set elsewhere (the queue was written meanwhile, or batching began after
    // AddNew): its values move to its place.
    CFieldValue* row = QueueRow(m_nQueuedRows);
    if (row != m_pPending)
        for (const int column : m_queueColumns)
            std::swap(row[column], m_pPending[column]);
    ++m_nQueuedRows;
    // Until the queue is written, the cursor stands on no row.
    m_position = Position::Eof;
    return m_nQueuedRows < kBatchRows || FlushInserts();
}

void CADORecordset::MakeQueue() {
    m_queuedValues.resize(kBatchRows * m_columns.size());
}

bool CADORecordset::FlushInserts() {
    if (m_nQueuedRows == 0)
        return true;
    const std::size_t rows = m_nQueuedRows;
    m_nQueuedRows = 0;
    if (!m_pConnection || !m_pConnection->WriteAllowed()) {
        RecordError(SQLITE_ABORT, "the transaction was ended after an error");
        return false;
    }
    StopReading();
    // The queue never holds more than one batch: its rows go in one statement, all or none.
    if (rows == 1) {
        sqlite3_stmt* stmt = WriteStatement(true, m_strQueueMask);
        if (!stmt)
            return false;
        int index = 1;
        for (const int column : m_queueColumns)
            BindValue(stmt, index++, QueueRow(0)[column]);
        if (!ExecuteWrite(stmt, false))
            return false;
    } else {
        BatchStatement* batch = BatchStatementFor(rows);
        if (!batch)
            return false;
        sqlite3_stmt* stmt = batch->statement.get();
        // A key that is one more than the largest rowid of the table goes in as NULL: the engine
        // then gives the row that very rowid, and it appends the row at the end of the table
        // instead of searching the table for the key from its root, as it does for a key given.
        // Rows of a new table come mostly with keys counting up from 1.
        const int rowidColumn = RowidColumn();
        std::int64_t largest = 0;
        bool followRowids = rowidColumn >= 0 && m_strQueueMask[static_cast<std::size_t>(rowidColumn)] &&
                            LargestRowid(largest);
        // Many values are those of the same column of the batch before (a type, an empty
        // reference, NULL, the change date in the same storage): those are not bound again.
        BoundValue* bound = batch->bound.data();
        CFieldValue* row = QueueRow(0);
        int index = 1;
        for (std::size_t r = 0; r < rows; ++r, row += m_columns.size()) {
            if (followRowids) {
                // The queued value itself becomes NULL: the queue is not read again once written.
                CFieldValue& key = row[rowidColumn];
                if (key.GetKind() == CFieldValue::Kind::Integer) {
                    const std::int64_t given = key.GetInt();
                    if (given > largest && given == largest + 1)
                        key.SetNull();
                    largest = std::max(largest, given);
                } else {
                    // The engine makes a key of its own, or turns a text into one.
                    followRowids = false;
                }
            }
            for (const int column : m_queueColumns) {
                const CFieldValue& value = row[column];
                BoundValue& was = *bound++;
                const CFieldValue::Kind kind = value.GetKind();
                bool same = was.known && was.kind == kind;
                if (same) {
                    switch (kind) {
                    case CFieldValue::Kind::Null:
                        break;
                    case CFieldValue::Kind::Integer:
                        same = was.integer == value.GetInt();
                        break;
                    case CFieldValue::Kind::Real: {
                        const double real = value.GetReal();
                        same = std::memcmp(&was.real, &real, sizeof real) == 0;
                        break;
                    }
                    case CFieldValue::Kind::Text:
                        same = was.text == value.GetText().data() && was.size == value.GetText().size();
                        break;
                    }
                }
                if (!same) {
                    // A binding refused leaves the parameter unknown.
                    was = {BindValue(stmt, index, value) == SQLITE_OK, kind, value.GetInt(), value.GetReal(),
                           value.GetText().data(), value.GetText().size()};
                }
                ++index;
            }
        }
        if (!ExecuteWrite(stmt, false))
            return false;
    }
    StandOn(sqlite3_last_insert_rowid(m_pConnection->Handle()), false);
    return true;
}

// The statement that adds that many new rows of the queue's columns at once, prepared once per
// number of rows (a full batch, and the rest of the queue at the end of a table).
CADORecordset::BatchStatement* CADORecordset::BatchStatementFor(std::size_t rows) {
    // The statement of a full batch of the queue's columns serves batch after batch.
    if (rows == kBatchRows && m_pFullBatch)
        return m_pFullBatch;
    const std::string key = m_strQueueMask + std::to_string(rows);
    auto found = m_batchStatements.find(key);
    if (found != m_batchStatements.end())
        return &found->second;
    std::string names, row;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (!m_strQueueMask[i])
            continue;
        names.append(names.empty() ? "" : ", ").append(QuoteIdentifier(m_columns[i]));
        row.append(row.empty() ? "(?" : ", ?");
    }
    row += ")";
    // A failed batch ends the whole transaction rather than only this statement: the engine then
    // needs no journal of its own for each statement to take back the rows it wrote, and a
    // transaction that failed takes no more writes (WriteAllowed), so nothing of it is kept.
    std::string sql = "INSERT OR ROLLBACK INTO " + m_strQuotedTable + " (" + names + ") VALUES ";
    for (std::size_t r = 0; r < rows; ++r)
        sql.append(r == 0 ? "" : ", ").append(row);
    BatchStatement batch;
    batch.statement = Prepare(sql);
    if (!batch.statement)
        return nullptr;
    batch.bound.resize(rows * m_queueColumns.size());
    BatchStatement* made = &m_batchStatements.emplace(key, std::move(batch)).first->second;
    if (rows == kBatchRows)
        m_pFullBatch = made;
    return made;
}

int CADORecordset::RowidColumn() {
    if (m_nRowidColumn != kRowidColumnUnknown)
        return m_nRowidColumn;
    m_nRowidColumn = -1;
    // The key is the rowid when it is the one column of the primary key, declared INTEGER, and the
    // engine keeps no index for it (it does for any other primary key, a descending INTEGER one too).
    StatementPtr key = Prepare("SELECT name, type FROM pragma_table_info(?1) WHERE pk > 0");
    StatementPtr keyIndex = Prepare("SELECT count(*) FROM pragma_index_list(?1) WHERE origin = 'pk'");
    if (!key || !keyIndex)
        return -1;
    std::string name;
    int keyColumns = 0;
    sqlite3_bind_text(key.get(), 1, m_strTable.data(), static_cast<int>(m_strTable.size()), SQLITE_STATIC);
    while (sqlite3_step(key.get()) == SQLITE_ROW) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(key.get(), 1));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(key.get(), 0));
        if (++keyColumns == 1 && text && type && EqualsNoCase(type, "INTEGER"))
            name = text;
    }
    sqlite3_bind_text(keyIndex.get(), 1, m_strTable.data(), static_cast<int>(m_strTable.size()),
                      SQLITE_STATIC);
    const bool indexed =
        sqlite3_step(keyIndex.get()) != SQLITE_ROW || sqlite3_column_int64(keyIndex.get(), 0) != 0;
    // With AUTOINCREMENT the engine never gives a rowid used before, even one of a row deleted
    // since: its NULL key may then be larger than the largest rowid plus one.
    StatementPtr autoincrement = Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 "
                                         "AND sql LIKE '%AUTOINCREMENT%'");
    if (!autoincrement)
        return -1;
    sqlite3_bind_text(autoincrement.get(), 1, m_strTable.data(), static_cast<int>(m_strTable.size()),
                      SQLITE_STATIC);
    const bool counting =
        sqlite3_step(autoincrement.get()) != SQLITE_ROW || sqlite3_column_int64(autoincrement.get(), 0) != 0;
    if (keyColumns == 1 && !name.empty() && !indexed && !counting)
        m_nRowidColumn = FindColumn(name);
    return m_nRowidColumn;
}

bool CADORecordset::LargestRowid(std::int64_t& largest) {
    if (!m_largestRowidStatement)
        m_largestRowidStatement = Prepare("SELECT max(" + m_strRowid + ") FROM " + m_strQuotedTable);
    sqlite3_stmt* stmt = m_largestRowidStatement.get();
    if (!stmt)
        return false;
    const bool read = sqlite3_step(stmt) == SQLITE_ROW;
    // An empty table has no largest rowid: its first row takes 1.
    largest = read ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_reset(stmt);
    return read;
}

bool CADORecordset::ExecuteWrite(sqlite3_stmt* stmt, bool needsOneChange) {
    sqlite3* db = m_pConnection->Handle();
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
        RecordEngineError(rc);
        m_pConnection->NoteWrite();
        return false;
    }
    m_pConnection->NoteWrite();
    if (needsOneChange && sqlite3_changes(db) != 1) {
        RecordError(SQLITE_NOTFOUND, "the row to write is gone");
        return false;
    }
    return true;
}

// The statement that writes the pending row's given columns, prepared once per set of columns.
sqlite3_stmt* CADORecordset::WriteStatement(bool insert) {
    m_strMaskKey.assign(m_dirty.begin(), m_dirty.end());
    return WriteStatement(insert, m_strMaskKey);
}

// The statement that writes the columns of mask (a flag per column), prepared once per mask.
sqlite3_stmt* CADORecordset::WriteStatement(bool insert, const std::string& mask) {
    auto& cache = insert ? m_insertStatements : m_updateStatements;
    auto found = cache.find(mask);
    if (found != cache.end())
        return found->second.get();
    std::string names, values, sets;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (!mask[i])
            continue;
        const std::string_view separator = names.empty() ? "" : ", ";
        const std::string quoted = QuoteIdentifier(m_columns[i]);
        names.append(separator).append(quoted);
        values.append(separator).append("?");
        sets.append(separator).append(quoted).append(" = ?");
    }
    std::string sql;
    if (!insert)
        sql = "UPDATE " + m_strQuotedTable + " SET " + sets + " WHERE " + m_strRowid + " = ?";
    else if (names.empty())
        sql = "INSERT INTO " + m_strQuotedTable + " DEFAULT VALUES";
    else
        sql = "INSERT INTO " + m_strQuotedTable + " (" + names + ") VALUES (" + values + ")";
    StatementPtr stmt = Prepare(sql);
    if (!stmt)
        return nullptr;
    return cache.emplace(mask, std::move(stmt)).first->second.get();
}

// Binds the pending row's given values in column order; returns the next parameter's index.
int CADORecordset::BindPending(sqlite3_stmt* stmt) {
    int index = 1;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_dirty[i])
            BindValue(stmt, index++, m_pPending[i]);
    }
    return index;
}

void CADORecordset::StandOn(std::int64_t rowid, bool deleted) {
    m_position = Position::OnRow;
    m_nRowid = rowid;
    m_bCurrentDeleted = deleted;
}

bool CADORecordset::WriteInsert() {
    sqlite3_stmt* stmt = WriteStatement(true);
    if (!stmt)
        return false;
    BindPending(stmt);
    if (!ExecuteWrite(stmt, false))
        return false;
    StandOn(sqlite3_last_insert_rowid(m_pConnection->Handle()), false);
    return true;
}

bool CADORecordset::WriteUpdate() {
    if (!m_bEditRowValid) {
        RecordError(SQLITE_NOTFOUND, "no current row to change");
        return false;
    }
    if (std::find(m_dirty.begin(), m_dirty.end(), 1) == m_dirty.end())
        return true; // nothing was changed
    sqlite3_stmt* stmt = WriteStatement(false);
    if (!stmt)
        return false;
    sqlite3_bind_int64(stmt, BindPending(stmt), m_nEditRowid);
    if (!ExecuteWrite(stmt, true))
        return false;
    StandOn(m_nEditRowid, false);
    return true;
}

bool CADORecordset::Delete() {
    if (!IsOpen())
        return false;
    bool pendingNew = m_nEditStatus == dbEditNew;
    ClearPending();
    if (pendingNew)
        return true;
    if (!EnsureSeated()) {
        RecordError(SQLITE_NOTFOUND, "no current row to delete");
        return false;
    }
    if (!m_pConnection->WriteAllowed()) {
        RecordError(SQLITE_ABORT, "the transaction was ended after an error");
        return false;
    }
    if (!m_deleteStatement) {
        m_deleteStatement = Prepare("DELETE FROM " + m_strQuotedTable + " WHERE " + m_strRowid + " = ?");
        if (!m_deleteStatement)
            return false;
    }
    std::int64_t rowid = m_nRowid;
    StopReading();
    sqlite3_bind_int64(m_deleteStatement.get(), 1, rowid);
    if (!ExecuteWrite(m_deleteStatement.get(), true))
        return false;
    StandOn(rowid, true);
    return true;
}

bool CADORecordset::Requery() {
    if (!m_bOpen)
        return true;
    if (!FlushInserts())
        return false;
    ClearPending();
    ReleaseStatements();
    m_position = Position::Eof;
    if (!IsOpen() || !ReadColumns()) {
        // The table cannot be read any more (gone, or the database closed): closed, not half open.
        Close();
        return false;
    }
    std::vector<FilterTerm> terms;
    for (size_t i = 0; i < m_filter.size(); ++i)
        terms.push_back({m_filterNames[i], m_filter[i].second});
    std::vector<int> columns;
    bool filterKept = ResolveFilter(terms, columns);
    if (!filterKept) {
        // The filter's column is gone: no filter rather than a cursor that cannot be read.
        m_filter.clear();
        m_filterNames.clear();
        columns.clear();
    }
    for (size_t i = 0; i < columns.size(); ++i)
        m_filter[i].first = columns[i];
    m_pCursor = CursorFor(columns);
    if (!m_pCursor) {
        Close();
        return false;
    }
    RewindToFirst();
    return filterKept;
}

int CADORecordset::FindColumn(std::string_view name) const {
    // Readers and writers ask for the same names in the same order on every row: a name asked
    // before is found by an exact comparison, starting after the name asked last, before any
    // search of the table's columns without regard to case.
    const size_t asked = m_askedColumns.size();
    for (size_t k = 0; k < asked; ++k) {
        const size_t i = m_nAskedHint + k < asked ? m_nAskedHint + k : m_nAskedHint + k - asked;
        if (m_askedColumns[i].first == name) {
            m_nAskedHint = i + 1 < asked ? i + 1 : 0;
            return m_askedColumns[i].second;
        }
    }
    // A table's column names are unique; writers name the columns mostly in the table's order,
    // so the search starts after the column found last.
    const size_t count = m_columns.size();
    for (size_t k = 0; k < count; ++k) {
        const size_t i = m_nColumnHint + k < count ? m_nColumnHint + k : m_nColumnHint + k - count;
        if (EqualsNoCase(m_columns[i], name)) {
            m_nColumnHint = i + 1 < count ? i + 1 : 0;
            // The spellings asked for are few; a caller that made up ever new ones is not remembered.
            if (asked < 4 * count + 16) {
                m_askedColumns.emplace_back(std::string(name), static_cast<int>(i));
                m_nAskedHint = 0;
            }
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CADORecordset::HasField(std::string_view name) const {
    return m_bOpen && FindColumn(name) >= 0;
}

bool CADORecordset::CurrentValue(std::string_view name, ValueView& view) {
    return CurrentValueAt(FindColumn(name), view);
}

bool CADORecordset::CurrentValueAt(int column, ValueView& view) {
    if (column < 0 || static_cast<std::size_t>(column) >= m_columns.size() || !IsOpen())
        return false;
    // The common case of a table read row after row: the cursor stands on its row, nothing is
    // pending and nothing was written since (what EnsureSeated would find), so the value is read
    // at once; a family's load reads millions of fields.
    if (m_nEditStatus == dbEditNone && m_position == Position::OnRow && m_bLive && !m_bCurrentDeleted &&
        m_nQueuedRows == 0 && m_nGeneration == m_pConnection->Generation()) {
        view = ValueView::FromColumn(m_pCursor->cursor.get(), column + 1);
        return true;
    }
    if (m_nEditStatus != dbEditNone && m_dirty[static_cast<size_t>(column)]) {
        view = ValueView::FromValue(m_pPending[column]);
        return true;
    }
    if (m_nEditStatus == dbEditNew) {
        view = ValueView();
        return true;
    }
    if (!EnsureSeated())
        return false;
    view = ValueView::FromColumn(m_pCursor->cursor.get(), column + 1);
    return true;
}

bool CADORecordset::GetFieldValue(std::string_view name, CFieldValue& value) {
    ValueView view;
    if (!CurrentValue(name, view))
        return false;
    view.ToValue(value);
    return true;
}

bool CADORecordset::GetFieldInt(std::string_view name, int& value) {
    return GetFieldIntAt(FindColumn(name), value);
}

bool CADORecordset::GetFieldIntAt(int column, int& value) {
    value = 0;
    ValueView view;
    if (!CurrentValueAt(column, view) || !view.ToInt(value)) {
        value = 0;
        return false;
    }
    return true;
}

bool CADORecordset::GetFieldString(std::string_view name, std::wstring& value) {
    ValueView view;
    if (!CurrentValue(name, view)) {
        value.clear();
        return false;
    }
    view.ToText(value);
    return true;
}

bool CADORecordset::GetFieldUtf8(std::string_view name, std::string_view& value) {
    return GetFieldUtf8At(FindColumn(name), value);
}

bool CADORecordset::GetFieldUtf8At(int column, std::string_view& value) {
    ValueView view;
    if (!CurrentValueAt(column, view)) {
        value = {};
        return false;
    }
    if (view.kind == CFieldValue::Kind::Text || view.kind == CFieldValue::Kind::Null) {
        value = view.text;
        return true;
    }
    std::wstring text;
    view.ToText(text);
    const auto at = static_cast<std::size_t>(column);
    if (m_readNumberTexts.size() <= at)
        m_readNumberTexts.resize(at + 1);
    m_readNumberTexts[at].assign(text.begin(), text.end());
    value = m_readNumberTexts[at];
    return true;
}

bool CADORecordset::GetFieldDate(std::string_view name, double& value) {
    value = 0;
    ValueView view;
    if (!CurrentValue(name, view))
        return false;
    switch (view.kind) {
    case CFieldValue::Kind::Text:
        // The rows of one save share one change date: its text is read once.
        if (m_bReadDateValid && view.text == m_strReadDateText) {
            value = m_dReadDate;
            return true;
        }
        if (DateTimeTextToDayCount(view.text, value)) {
            m_strReadDateText.assign(view.text);
            m_dReadDate = value;
            m_bReadDateValid = true;
            return true;
        }
        value = 0;
        return false;
    case CFieldValue::Kind::Integer:
        value = static_cast<double>(view.integer);
        return true;
    case CFieldValue::Kind::Real:
        value = view.real;
        return true;
    case CFieldValue::Kind::Null:
        break;
    }
    return false;
}

int CADORecordset::GetColumnPosition(std::string_view name) const {
    return m_bOpen ? FindColumn(name) : -1;
}

bool CADORecordset::PendingColumn(std::string_view name, int& column) {
    if (m_nEditStatus == dbEditNone || !IsOpen())
        return false;
    column = FindColumn(name);
    if (column < 0) {
        RecordError(SQLITE_ERROR, "no such column: " + std::string(name));
        return false;
    }
    return true;
}

bool CADORecordset::NoSuchColumn(int column) {
    RecordError(SQLITE_ERROR, "no such column: " + std::to_string(column));
    return false;
}

bool CADORecordset::SetFieldValue(std::string_view name, const CFieldValue& value) {
    int column = 0;
    return PendingColumn(name, column) && SetFieldValueAt(column, value);
}

bool CADORecordset::SetFieldValueAt(int column, const CFieldValue& value) {
    if (!PendingColumnAt(column))
        return false;
    m_pPending[column] = value;
    return true;
}

bool CADORecordset::SetFieldString(std::string_view name, std::wstring_view value) {
    int column = 0;
    return PendingColumn(name, column) && SetFieldStringAt(column, value);
}

bool CADORecordset::SetFieldStringAt(int column, std::wstring_view value) {
    if (!PendingColumnAt(column))
        return false;
    if (value.empty())
        m_pPending[column].SetNull();
    else
        AssignUtf8(m_pPending[column].TextToFill(), value);
    return true;
}

bool CADORecordset::SetFieldUtf8(std::string_view name, std::string_view utf8) {
    int column = 0;
    return PendingColumn(name, column) && SetFieldUtf8At(column, utf8);
}

bool CADORecordset::SetFieldUtf8At(int column, std::string_view utf8) {
    if (!PendingColumnAt(column))
        return false;
    if (utf8.empty())
        m_pPending[column].SetNull();
    else
        m_pPending[column].SetText(utf8);
    return true;
}

bool CADORecordset::SetFieldInt(std::string_view name, int value) {
    int column = 0;
    return PendingColumn(name, column) && SetFieldIntAt(column, value);
}

bool CADORecordset::SetFieldDate(std::string_view name, double value) {
    int column = 0;
    return m_nEditStatus != dbEditNone && MakeDateText(value) && PendingColumn(name, column) &&
           SetFieldDateAt(column, value);
}

bool CADORecordset::SetFieldDateAt(int column, double value) {
    if (m_nEditStatus == dbEditNone || !MakeDateText(value) || !PendingColumnAt(column))
        return false;
    // A batched row's place mostly holds the same date from the batch before.
    CFieldValue& pending = m_pPending[column];
    if (pending.GetKind() != CFieldValue::Kind::Text || pending.GetText() != m_strLastDateText)
        pending.SetText(m_strLastDateText);
    return true;
}

bool CADORecordset::MakeDateText(double value) {
    // A save writes one change date into every row: its text is made once.
    if (!m_bDateTextValid || value != m_dLastDate) {
        m_bDateTextValid = false;
        if (!DayCountToDateTimeText(value, m_strLastDateText))
            return false;
        m_dLastDate = value;
        m_bDateTextValid = true;
    }
    return true;
}

void CADORecordset::RecordError(int code, std::string_view description) {
    m_dwLastError = code;
    m_strLastError = "Query = " + m_strQuery + "\n\nCADORecordset Error: " + std::to_string(code) +
                     "\n\tCode meaning = " + sqlite3_errstr(code) +
                     "\n\tDescription = " + std::string(description);
}

void CADORecordset::RecordEngineError(int code) {
    m_bEngineFailed = true;
    sqlite3* db = m_pConnection ? m_pConnection->Handle() : nullptr;
    const std::string text = CSqliteConnection::FailureWords(db, code);
    RecordError(code, text);
    if (m_pConnection)
        m_pConnection->NoteFailure(code, text);
}
