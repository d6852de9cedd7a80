#pragma once
// A collection kept in one table of its own by the plain reading and writing patterns of the
// base collection: the derived class names its table and reads or writes one record's row.

#include "model/base/CChangeDate.h"
#include "model/base/TFamilyGroup.h"
#include "model/base/TableRows.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CADORecordset;
class CRowColumns;

// The table of such a collection: its name, the statement that creates it, its key column and
// the columns that older databases lack, which a save adds.
struct RecordTable {
    std::string_view name;
    std::string_view createSql;
    std::string_view keyColumn;
    std::span<const CTableWriter::Column> addColumns = {};
};

template <class TRecord, class TBase = TFamilyGroup<TRecord>> class TTableGroup : public TBase {
public:
    // Frees the records (the base collection's RemoveAll).
    ~TTableGroup() override { this->RemoveAll(); }

    // Reads the table (never created here); a missing or empty table reads nothing. False only
    // without a database.
    bool Load(CDatabaseCommon* database, const Progress& progress) override {
        if (!database)
            return false;
        return this->LoadRows(
            database, m_table.name, progress, [this](CADORecordset& cursor) { PrepareRead(cursor); },
            [this](CADORecordset& cursor) {
            TRecord* record = ReadRow(cursor);
            if (!record)
                return;
            record->m_dtChange = CChangeDate::Read(cursor, "change_date");
            this->Add(record);
        });
    }
    // Writes new and changed records and deletes the rows of deleted ones, creating the table
    // when it is missing and adding the columns it lacks.
    bool Save(CDatabaseCommon* database, const Progress& progress) override {
        const std::vector<CTableWriter::Column> addColumns(m_table.addColumns.begin(),
                                                           m_table.addColumns.end());
        return this->SaveRows(database, m_table.name, m_table.createSql, addColumns, progress,
                              m_table.keyColumn, [this](CRowColumns& cursor, IFamilyObject& record) {
                                  return WriteRow(cursor, static_cast<const TRecord&>(record));
                              });
    }
    // Takes over the changed records of an edited copy, in the order the collection names.
    void SynchronizeFrom(IFamilyGroup* other) override { this->MergeRecords(other, m_bMergeLastFirst); }
    int GetRecordCount(CDatabaseCommon* database) override { return this->CountRows(database, m_table.name); }

protected:
    // mergeLastFirst: SynchronizeFrom goes from the edited copy's last record to its first.
    TTableGroup(const RecordTable& table, bool mergeLastFirst)
        : m_table(table), m_bMergeLastFirst(mergeLastFirst) {}

    // Called before the first row is read, with the table's columns known (positions, say).
    virtual void PrepareRead(CADORecordset& /*cursor*/) {}
    // A new record from the current row (its change date is read by Load); null leaves the row out.
    virtual TRecord* ReadRow(CADORecordset& cursor) = 0;
    // Sets every column of the record's row but change_date; false when one cannot be set.
    virtual bool WriteRow(CRowColumns& cursor, const TRecord& record) = 0;

private:
    RecordTable m_table;
    bool m_bMergeLastFirst;
};
