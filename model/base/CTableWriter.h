#pragma once
// Writes the changes of a list of records into their table by the one pattern of every
// collection: new and changed records update their row or add one, deleted records delete
// theirs; change_date takes the moment of the save. Everything happens in one transaction,
// and the records change state only once that transaction is committed.

#include "model/base/CChangeDate.h"
#include "model/base/CIdSet.h"
#include "model/base/RecordSequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CADORecordset;
class CRowColumns;
class CDatabaseCommon;
class CSaveTransaction;
class IFamilyObject;

class CTableWriter {
public:
    // A column that older databases lack and that the save adds.
    struct Column {
        std::string_view name;
        std::string_view type;   // Jet type name ("INTEGER", "STRING")
        std::string_view suffix; // its size ("(255)") or empty
    };
    // What becomes of the records once the writes were committed: written ones are unchanged
    // and carry the save's change date; dropped ones (deleted records) are to leave the list.
    using DropRecords = std::function<void(const std::vector<IFamilyObject*>& dropped)>;

    // cursor is the collection's cursor of the table: used when open, else opened here.
    CTableWriter(CDatabaseCommon* database, std::unique_ptr<CADORecordset>& cursor);
    ~CTableWriter();
    CTableWriter(const CTableWriter&) = delete;
    CTableWriter& operator=(const CTableWriter&) = delete;

    // Opens the table unless the cursor is open, creating it with createSql when it is missing,
    // and joins the save transaction of the database or begins one. False when there is no
    // database, the table can be neither opened nor created, or no transaction can be had.
    bool Open(std::string_view table, std::string_view createSql);
    bool HasColumn(std::string_view name) const;
    // Makes room at once for the rows of that many records (spares growing step by step).
    void ExpectRecords(std::size_t count);
    // Adds the column when the table lacks it; false when that fails.
    bool AddMissingColumn(std::string_view table, const Column& column);

    // Sets the columns of the pending row (by position, see CRowColumns).
    using WriteColumns = std::function<bool(CRowColumns&)>;

    // Writes the row of one record by its state (nothing for an unchanged record). filter
    // selects its row; writeColumns sets every column but change_date. False when the row
    // could not be written: the save must then stop, and nothing of it is kept.
    bool Write(IFamilyObject& record, std::string_view filter, const WriteColumns& writeColumns);
    // The same for the row whose key column holds the record's identifier; the filter is only
    // made when the table has to be searched.
    bool WriteByKey(IFamilyObject& record, std::string_view keyColumn, const WriteColumns& writeColumns);

    // Ends the writes. With a transaction of its own it commits it, and on success applies the
    // new states at once; within a family save the states follow that save's commit. False
    // when a write failed or the commit did.
    bool Finish(DropRecords drop);

    const CChangeDate& GetChangeDate() const { return m_dtNow; }

private:
    CDatabaseCommon* m_pDatabase;
    std::unique_ptr<CADORecordset>& m_pCursor;
    // The columns of the rows written, once the table is open.
    std::unique_ptr<CRowColumns> m_pRow;
    std::unique_ptr<CSaveTransaction> m_pOwnTransaction;
    CSaveTransaction* m_pTransaction = nullptr;
    CChangeDate m_dtNow;
    // The records written, for their states after the commit.
    RecordSequence m_written;
    std::vector<IFamilyObject*> m_dropped;
    bool m_bFailed = false;
    // The position of change_date among the table's columns; -1 until it is looked up.
    int m_nChangeDateColumn = -1;
    bool WriteChangeDate();
    // The table held no row when the writer opened it (the first save of an imported family):
    // its rows are then only those this writer added, and a record whose filter was not used
    // for one of them has no row, which spares the look-up in the table.
    bool m_bEmptyAtOpen = false;
    // The records expected (ExpectRecords), for the size of the lists made at once.
    std::size_t m_nExpected = 0;
    // The identifiers of the rows added by key.
    CIdSet m_addedIds;
    // The filters of the rows added by filter, kept as hashes: a hash seen before only sends the
    // record the long way, through the table. They sit in one open-addressed table (0 marks a
    // free slot), so that the look-up of each record costs one probe into flat memory rather
    // than a walk through the nodes of a set. A slot holds 32 bits of the hash, folded (two
    // filters sharing it only send one record the long way).
    std::vector<std::uint32_t> m_addedFilters;
    std::size_t m_nAddedFilters = 0;
    // Whether the hash is in the table; with add, it is put in when it was not.
    bool FilterSeen(std::size_t hash, bool add);
    // Write with the filter made by makeFilter when the table has to be searched; seen(add)
    // tells whether a row of the record's key or filter was added, and with add notes that one
    // is now.
    template <class TSeen, class TMakeFilter>
    bool WriteRow(IFamilyObject& record, const TSeen& seen, const TMakeFilter& makeFilter,
                  const WriteColumns& writeColumns);
};
