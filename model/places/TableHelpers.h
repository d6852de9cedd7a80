#pragma once
// Small helpers of the place and attribute tables: reading a column of the current row with
// its default, one progress step of a load or save, counting a table's rows, the filter that
// selects a record's row by its key, and writing a list of records that is not a collection's
// own array (cities, countries, attribute values).

#include "model/base/CTableWriter.h"
#include "model/base/IFamilyObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CADORecordset;
class CDatabaseCommon;
class CSaveTransaction;
class IWaitWindow;

// The column's value; 0 for NULL, an unreadable value or a missing column.
int ReadIntColumn(CADORecordset& cursor, std::string_view column);
// The column's text; empty for NULL, an unreadable value or a missing column.
std::wstring ReadTextColumn(CADORecordset& cursor, std::string_view column);
// Counts the step (counter may be null) and shows it; nothing without a wait window.
void StepProgress(IWaitWindow* wait, int* counter, int total, const std::wstring& caption,
                  const wchar_t* countFormat);
// The number of rows of a table, through a cursor of its own that is closed again; 0 when the
// table cannot be opened.
int CountTableRows(CDatabaseCommon* database, std::string_view table);
// "([column]=id)"
std::string KeyFilter(std::string_view column, int id);

// A save of several tables writes them in one transaction: the family save's when one runs on
// the database, else one of its own, begun here into own and committed by CommitOwnSave. False
// when no transaction can be had.
bool JoinOrBeginSave(CDatabaseCommon* database, std::unique_ptr<CSaveTransaction>& own);
// Commits the transaction begun by JoinOrBeginSave (true when there is none of its own).
bool CommitOwnSave(const std::unique_ptr<CSaveTransaction>& own);

// Writes the records of a list that are not skipped by the table pattern; false at the first
// row that could not be written.
template <class TRecord, class TSkip, class TWrite>
bool WriteList(CTableWriter& writer, const std::vector<TRecord*>& list, std::string_view keyColumn,
               const std::function<void()>& step, TSkip skip, TWrite write) {
    for (TRecord* record : list) {
        step();
        if (skip(*record))
            continue;
        if (!writer.Write(*record, KeyFilter(keyColumn, record->m_nID),
                          [&write, record](CADORecordset& cursor) { return write(cursor, *record); }))
            return false;
    }
    return true;
}

// Takes the dropped records out of the list and frees them.
template <class TRecord>
void DropFromList(std::vector<TRecord*>& list, const std::vector<IFamilyObject*>& dropped) {
    const std::unordered_set<IFamilyObject*> drop(dropped.begin(), dropped.end());
    std::erase_if(list, [&drop](TRecord* record) {
        if (!drop.count(record))
            return false;
        delete record;
        return true;
    });
}
