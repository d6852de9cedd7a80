#pragma once
// A cursor on one table of a database: walk its rows, count them, narrow them by a filter, add,
// change and delete rows, and read and write typed field values of the current row.

#include "platform/db/CFieldValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CADODatabase;
class CSqliteConnection;
struct FilterTerm;
struct sqlite3_stmt;

class CADORecordset {
public:
    // Pending-row states.
    enum { dbEditNone = 0, dbEditNew = 1, dbEdit = 2 };
    // Open options: a table name or query (0, 1), a table (2), a stored procedure (3).
    enum { openUnknown = 0, openQuery = 1, openTable = 2, openStoredProc = 3 };

    // Takes the database's open connection (none when it is not open yet: Open then needs the
    // database again).
    explicit CADORecordset(CADODatabase* database);
    virtual ~CADORecordset();
    CADORecordset(const CADORecordset&) = delete;
    CADORecordset& operator=(const CADORecordset&) = delete;

    // Opens the whole table named by text, its rows editable, the cursor before the first row
    // (reading or IsEof seats it there). Options 0 and 1 accept a table name too; a query
    // other than a table name, a stored procedure and any other option give false.
    bool Open(CADODatabase* database, std::string_view text, int option);
    bool Open(std::string_view text, int option);
    // Cancels a pending row and closes the cursor.
    void Close();
    bool IsOpen() const;

    bool IsEof();
    // Moves write a pending row first, as a move off an edited row does; false when that write
    // or the engine fails, or (MoveNext) when there is no row to move from.
    bool MoveFirst();
    bool MoveNext();
    // The number of rows under the filter; when there are rows the cursor goes back to the
    // first one, an empty result leaves it where it is. 0 when not open.
    unsigned GetRecordCount();

    // Starts a new row; false when not open.
    bool AddNew();
    // Starts changing the current row; false when not open or there is no current row, in
    // which case the following Update fails.
    bool Edit();
    // Writes the pending row; true when nothing is pending. A failed write cancels the pending
    // values and leaves the table as it was. The written row becomes the current row.
    bool Update();
    void CancelUpdate();
    // Deletes the current row at once (a pending new row is just dropped); false when there is
    // no current row or the engine refuses. MoveNext then goes to the row after it.
    bool Delete();
    // Reads the table's columns again and moves to the first row; true when not open.
    bool Requery();

    // Batched new rows, for a writer that adds many rows and reads none of them back: while on,
    // Update of a new row only queues its values, and the queued rows go into the table in
    // statements of many rows each, at the latest before any other use of the cursor (a filter,
    // a move, a read, an edit, a delete, closing) or at FlushInserts. A batch that fails leaves
    // none of its rows in the table and makes that call fail. Turning it off writes the queue.
    void SetBatchInserts(bool on);
    // Writes the queued rows; true when they were written or there were none. After it the
    // cursor stands on the last row written.
    bool FlushInserts();
    // See ParseFilter for the accepted texts; the empty text lifts the filter. Columns must be
    // columns of the table; values are bound, never pasted into SQL. Moves to the first row.
    bool SetFilter(std::string_view filter);

    int GetEditStatus() const { return m_nEditStatus; }
    // Whether the engine failed a statement of this cursor since it was opened: a read that
    // failed ends the rows (IsEof) as the end of the table would, and only this tells them apart.
    bool HasEngineFailed() const { return m_bEngineFailed; }

    // Fields of the current row (while a row is pending, the values given to it).
    bool HasField(std::string_view name) const;
    // false without a current row or when the table has no such column.
    bool GetFieldValue(std::string_view name, CFieldValue& value);
    // false (value 0) also for NULL and for a value that is not a 32-bit whole number.
    bool GetFieldInt(std::string_view name, int& value);
    // The same by the column's position (GetColumnPosition), for tables read row after row.
    bool GetFieldIntAt(int column, int& value);
    // NULL reads as the empty text.
    bool GetFieldString(std::string_view name, std::wstring& value);
    // The same as UTF-8 bytes without a wide copy between, valid until the cursor moves or the
    // field is read again; a number reads as its text.
    bool GetFieldUtf8(std::string_view name, std::string_view& value);
    bool GetFieldUtf8At(int column, std::string_view& value);
    // A DATETIME value as a day count (see DateTimeText.h); false (value 0) for NULL.
    bool GetFieldDate(std::string_view name, double& value);

    // The position of the column among the table's columns (as the setters below take it);
    // -1 when the table has no such column or the cursor is not open. Positions hold until the
    // table's columns are read again (Open, Requery).
    int GetColumnPosition(std::string_view name) const;

    // Setters write into the pending row only; false when none is pending or the column is
    // unknown. Each takes the column by name or by position.
    bool SetFieldValue(std::string_view name, const CFieldValue& value);
    bool SetFieldValueAt(int column, const CFieldValue& value);
    // The empty text is stored as NULL.
    bool SetFieldString(std::string_view name, std::wstring_view value);
    bool SetFieldStringAt(int column, std::wstring_view value);
    // The same for a text that is UTF-8 already.
    bool SetFieldUtf8(std::string_view name, std::string_view utf8);
    bool SetFieldUtf8At(int column, std::string_view utf8);
    bool SetFieldInt(std::string_view name, int value);
    bool SetFieldIntAt(int column, int value) {
        if (!PendingColumnAt(column))
            return false;
        m_pPending[column].SetInt(value);
        return true;
    }
    // value is a day count; false for one outside the years 100 to 9999.
    bool SetFieldDate(std::string_view name, double value);
    bool SetFieldDateAt(int column, double value);

    const std::string& GetQuery() const { return m_strQuery; }
    const std::string& GetTableName() const { return m_strTable; }
    const std::string& GetLastErrorString() const { return m_strLastError; }
    int GetLastError() const { return m_dwLastError; }

private:
    friend class CADODatabase;

    struct StatementDeleter {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    // What a parameter of a statement was last bound to (an engine keeps its bindings from
    // step to step): a value the same as before is not bound again. A text is known by where
    // it lies and its length, as the engine reads it from there at the step.
    struct BoundValue {
        bool known = false;
        CFieldValue::Kind kind = CFieldValue::Kind::Null;
        std::int64_t integer = 0;
        double real = 0;
        const char* text = nullptr;
        std::size_t size = 0;
    };
    struct BatchStatement {
        StatementPtr statement;
        std::vector<BoundValue> bound;
    };
    struct CursorStatements {
        StatementPtr cursor; // rows under one filter shape, from a rowid on, in rowid order
        StatementPtr count;
    };
    enum class Position { Unseated, OnRow, Eof };
    struct ValueView;

    bool ReadColumns();
    void ReleaseStatements();
    StatementPtr Prepare(const std::string& sql);
    CursorStatements* CursorFor(const std::vector<int>& columns);
    bool ResolveFilter(const std::vector<FilterTerm>& terms, std::vector<int>& columns) const;
    bool BindFilter(sqlite3_stmt* stmt);
    void RewindToFirst();
    void StandOn(std::int64_t rowid, bool deleted);
    bool Seat(std::int64_t from);
    bool Step();
    bool EnsureSeated();
    void StopReading();
    int FindColumn(std::string_view name) const;
    bool CurrentValue(std::string_view name, ValueView& view);
    bool CurrentValueAt(int column, ValueView& view);
    bool PendingColumn(std::string_view name, int& column);
    // Marks the column written in the pending row; false without one or for no column. A
    // pending row is only ever started on an open cursor, and closing it drops the row.
    bool PendingColumnAt(int column) {
        if (m_nEditStatus == dbEditNone)
            return false;
        if (column < 0 || static_cast<size_t>(column) >= m_columns.size())
            return NoSuchColumn(column);
        m_dirty[static_cast<size_t>(column)] = 1;
        return true;
    }
    bool NoSuchColumn(int column);
    // The text of the date value in m_strLastDateText; false for a day count it cannot store.
    bool MakeDateText(double value);
    sqlite3_stmt* WriteStatement(bool insert);
    sqlite3_stmt* WriteStatement(bool insert, const std::string& mask);
    int BindPending(sqlite3_stmt* stmt);
    bool WriteInsert();
    bool WriteUpdate();
    bool QueueInsert();
    // The rows of one statement of batched new rows: enough to spread the engine's work per
    // statement over many rows, few enough for the engine's limit of bound values.
    static constexpr std::size_t kBatchRows = 32;
    // The values of the queued row at that place (the queue's storage is made on first use).
    CFieldValue* QueueRow(std::size_t row) {
        if (m_queuedValues.size() < kBatchRows * m_columns.size())
            MakeQueue();
        return m_queuedValues.data() + row * m_columns.size();
    }
    void MakeQueue();
    BatchStatement* BatchStatementFor(std::size_t rows);
    // The column that is the table's rowid under a name of its own (its INTEGER PRIMARY KEY);
    // -1 when there is none or it cannot be told.
    int RowidColumn();
    // The largest rowid of the table (0 for an empty table); false when it cannot be read.
    bool LargestRowid(std::int64_t& largest);
    bool ExecuteWrite(sqlite3_stmt* stmt, bool needsOneChange);
    void ClearPending();
    void RecordError(int code, std::string_view description);
    void RecordEngineError(int code);

    std::shared_ptr<CSqliteConnection> m_pConnection;
    int m_nEditStatus = dbEditNone;
    std::string m_strLastError;
    int m_dwLastError = 0;
    std::string m_strQuery;

    bool m_bOpen = false;
    bool m_bEngineFailed = false;
    std::string m_strTable; // as the database spells it
    std::string m_strQuotedTable;
    std::string m_strRowid; // the rowid's name that no column hides
    std::vector<std::string> m_columns;
    mutable size_t m_nColumnHint = 0; // where the next column search starts
    // The names asked for so far with their columns, in the order first asked, and where the
    // next look-up among them starts.
    mutable std::vector<std::pair<std::string, int>> m_askedColumns;
    mutable size_t m_nAskedHint = 0;
    // The text of the date value written last.
    double m_dLastDate = 0;
    std::string m_strLastDateText;
    bool m_bDateTextValid = false;
    // The date text read last and its day count.
    std::string m_strReadDateText;
    // The texts of the numbers that GetFieldUtf8 read, by column.
    std::vector<std::string> m_readNumberTexts;
    double m_dReadDate = 0;
    bool m_bReadDateValid = false;

    std::unordered_map<std::string, CursorStatements> m_cursorStatements;
    CursorStatements* m_pCursor = nullptr;
    std::vector<std::string> m_filterNames;
    std::vector<std::pair<int, CFieldValue>> m_filter;

    Position m_position = Position::Eof;
    std::int64_t m_nSeekFrom = 0;
    std::int64_t m_nRowid = 0;
    bool m_bLive = false;           // the cursor statement stands on m_nRowid and may be stepped
    bool m_bCurrentDeleted = false; // the current row was deleted through this cursor
    std::uint64_t m_nGeneration = 0;

    // The values of the pending row, a value per column: those of m_pendingRow, or while new rows
    // are batched, those of the row's place in the queue, where its values then stay.
    std::vector<CFieldValue> m_pendingRow;
    CFieldValue* m_pPending = nullptr;
    std::vector<char> m_dirty;
    bool m_bEditRowValid = false;
    std::int64_t m_nEditRowid = 0;
    std::string m_strMaskKey;
    std::unordered_map<std::string, StatementPtr> m_insertStatements;
    std::unordered_map<std::string, StatementPtr> m_updateStatements;
    StatementPtr m_deleteStatement;

    // The queued new rows: a value per column of each row, row after row (the storage, texts
    // too, is kept from batch to batch), the columns they write (as m_strMaskKey) and those
    // columns' positions.
    bool m_bBatchInserts = false;
    std::size_t m_nQueuedRows = 0;
    std::string m_strQueueMask;
    std::vector<int> m_queueColumns;
    std::vector<CFieldValue> m_queuedValues;
    // The statement of a full batch for each set of columns (and of the rest of a queue), with
    // what each of its parameters holds.
    std::unordered_map<std::string, BatchStatement> m_batchStatements;
    // That of a full batch of the queue's columns (a value of the map above), or null.
    BatchStatement* m_pFullBatch = nullptr;
    // See RowidColumn: kRowidColumnUnknown until it is looked up.
    static constexpr int kRowidColumnUnknown = -2;
    int m_nRowidColumn = kRowidColumnUnknown;
    StatementPtr m_largestRowidStatement;
};
