#pragma once
// Small helpers of the place and attribute tables, which save several tables in one
// transaction and keep lists of records that are not a collection's own array (cities,
// countries, attribute values).

#include "model/base/CTableWriter.h"
#include "model/base/IFamilyObject.h"
#include "model/base/TableRows.h"

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

class CADORecordset;
class CRowColumns;
class CDatabaseCommon;
class CSaveTransaction;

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
        if (!writer.WriteByKey(*record, keyColumn,
                               [&write, record](CRowColumns& row) { return write(row, *record); }))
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
