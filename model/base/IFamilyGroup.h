#pragma once
// Base of every collection of records: the records it owns, an identifier-to-index map and
// the open cursor of its table, with the shared defaults of the collection operations and the
// patterns by which a collection reads its table and writes its changes back.

#include "model/base/CIdIndex.h"
#include "model/base/CTableWriter.h"
#include "model/base/CType.h"
#include "model/base/IFamilyObject.h"
#include "model/base/RecordView.h"
#include "platform/core/UserInterface.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class CADORecordset;
class CRowColumns;
class CDatabaseCommon;
class IWaitWindow;

class IFamilyGroup {
public:
    using ObjectArray = std::vector<IFamilyObject*>;
    using TypeArray = std::vector<CType*>;
    using IndexMap = CIdIndex;

    // The progress of a load or save (platform/core/UserInterface.h).
    using Progress = ::Progress;

    IFamilyGroup();
    // Deletes the records still held. Derived collections call their RemoveAll first.
    virtual ~IFamilyGroup();
    IFamilyGroup(const IFamilyGroup&) = delete;
    IFamilyGroup& operator=(const IFamilyGroup&) = delete;

    virtual ObjectArray* GetArray() { return &m_arrItems; }
    // The records to read: a const collection hands out no record to change.
    TConstRecords<IFamilyObject> GetArray() const { return TConstRecords<IFamilyObject>(&m_arrItems); }
    virtual TypeArray* GetTypeArray() { return nullptr; }
    virtual TypeArray* GetValueArray() { return nullptr; }
    // Reads the collection's table; false without a database. wait may be null; counter is the
    // running row counter of the progress (may be null), total its maximum.
    virtual bool Load(CDatabaseCommon* database, const Progress& progress) = 0;
    // Load while other threads may be writing the tables records share (the text pool): what
    // the collection would add to them it keeps aside, and FinishLoadApart adds it once those
    // threads are done (also after a failed read).
    virtual bool LoadApart(CDatabaseCommon* database, const Progress& progress) {
        return Load(database, progress);
    }
    virtual void FinishLoadApart() {}
    // Writes new, changed and deleted records; false when nothing or not everything could be
    // written, in which case every record keeps its state.
    virtual bool Save(CDatabaseCommon* database, const Progress& progress) = 0;
    virtual int GetCount() { return static_cast<int>(m_arrItems.size()); }
    // Deletes every record, empties the map and closes the cursor.
    virtual void RemoveAll();
    // Brings the changes of an edited copy of some records back (see MergeFrom).
    virtual void SynchronizeFrom(IFamilyGroup* other) = 0;
    virtual void SynchronizeObject(IFamilyObject* /*record*/) {}
    virtual bool CloseRecordsets();
    virtual int IndexOfType(int /*typeID*/) { return -1; }
    virtual std::wstring GetTypeName(int /*typeID*/) { return std::wstring(); }
    // The record with that identifier; null for 0, an identifier not held, or (skipDeleted)
    // a deleted record.
    virtual IFamilyObject* GetByID(int id, bool skipDeleted);
    const IFamilyObject* GetByID(int id, bool skipDeleted) const;
    // Null outside the array.
    virtual IFamilyObject* GetAt(int index);
    virtual void CollectForObject(int /*objectID*/, ObjectArray& /*out*/, int /*objectType*/) {}
    virtual int IndexOfID(int /*id*/) { return -1; }
    // Appends the record (now owned by the collection) and maps its identifier to it.
    virtual void Add(IFamilyObject* record);
    virtual void AddType(CType* /*type*/) {}
    // Removals delete the record, take it out of the array and the map and keep the map true;
    // each returns the new count. RemoveAt throws std::out_of_range for a bad index.
    virtual int Remove(IFamilyObject* record);
    virtual int RemoveAt(int index);
    virtual int RemoveByID(int id);
    virtual int ApplyEditedArray(ObjectArray& /*edited*/) { return 0; }
    // Mark deleted, or remove, the records that belong to an owner; the number concerned.
    virtual int MarkDeletedForObject(int /*objectID*/, int /*objectType*/) { return 0; }
    virtual int DeleteForObject(int /*objectID*/, int /*objectType*/) { return 0; }
    virtual IFamilyObject* FindBySubmitter(int /*submitterID*/) { return nullptr; }
    virtual IFamilyObject* FindByDate(int /*dateID*/) { return nullptr; }
    virtual IFamilyObject* FindByAddress(int /*addressID*/) { return nullptr; }
    virtual IFamilyObject* FindByAttribute(int /*attributeID*/) { return nullptr; }
    // Opens the table (kept open for the load) and gives its number of rows; 0 without a
    // database or table.
    virtual int GetRecordCount(CDatabaseCommon* database) = 0;
    virtual int GetTotalCount() { return GetCount(); }

    const IndexMap& GetIndexMap() const { return m_mapIDs; }
    // The records in collection order, as the index and GetByID see them.
    const ObjectArray& Records() { return m_arrItems; }
    TConstRecords<IFamilyObject> Records() const { return TConstRecords<IFamilyObject>(&m_arrItems); }
    // Whether a record is new, changed or deleted: the save has something to write.
    bool HasPendingRecords() const;
    // Visits the indexes of the records that are new, changed or deleted, in collection order,
    // until visit gives false: those of the change journal's entries (ChangeJournal.h) that the
    // look-up finds with such a state, or, where the journal cannot tell for this collection,
    // those a walk over every record finds (without a list of them: after an import that would
    // be an entry for every record). False when visit stopped it.
    bool VisitPending(const std::function<bool(std::size_t index)>& visit) const;
    // How many times records were taken out of the collection (removed, or dropped after a
    // save): a reader that keeps results about the records tells by it that some are gone.
    std::uint64_t GetRemovalCount() const { return m_nRemovals; }
    CADORecordset* GetRecordset() const { return m_pRecordset.get(); }

protected:
    // The table-reading pattern from opening the table on: opens it unless the cursor is open
    // (a missing table reads nothing), calls prepare (may be empty) once before the first row
    // to probe optional columns, and readRow for every row after one progress step, then
    // closes the cursor. An empty table leaves the cursor open. False when a move of the cursor
    // failed; a read that ended a cursor early counts on its connection (CSqliteConnection).
    bool LoadRows(CDatabaseCommon* database, std::string_view table, const Progress& progress,
                  const std::function<void(CADORecordset&)>& prepare,
                  const std::function<void(CADORecordset&)>& readRow);

    // The row counter of GetRecordCount for one table; the cursor stays open.
    int CountRows(CDatabaseCommon* database, std::string_view table);
    // The rows of a table that the collection does not keep open; 0 without database or table.
    static int CountRowsOnce(CDatabaseCommon* database, std::string_view table);

    // The table-writing pattern for the records of this collection: opens the table (created
    // with createSql when missing), adds the missing columns of addColumns, writes every new
    // and changed record (writeColumns sets its columns but change_date) and deletes the rows
    // of deleted records, all in one transaction. Only when everything was written do the
    // records become unchanged and the deleted ones leave the collection. A record's row is
    // the one whose keyColumn holds its identifier.
    bool SaveRows(CDatabaseCommon* database, std::string_view table, std::string_view createSql,
                  const std::vector<CTableWriter::Column>& addColumns, const Progress& progress,
                  std::string_view keyColumn,
                  const std::function<bool(CRowColumns&, IFamilyObject&)>& writeColumns);

    // The merge of edited copies: for every record of other that is not unchanged, from the
    // first to the last or (lastFirst) from the last to the first: the record here with the
    // same identifier (also a deleted one, which is thereby revived in place) takes a copy;
    // without one, a record that is not deleted is appended as a new record made by create.
    void MergeFrom(IFamilyGroup* other, bool lastFirst, const std::function<IFamilyObject*()>& create);

    // Deletes the given records, takes them out of the array and rebuilds the map; linear.
    void DropRecords(const std::vector<IFamilyObject*>& records);
    // Rebuilds the identifier map from the array (a later record of an identifier wins).
    void RebuildIndexMap();
    // Deletes the type entries that the collection owns and empties the list.
    static void FreeTypeList(TypeArray& list);

    // Whether the identifier map reaches every record of the array, so that the journal's
    // identifiers name every record that may have something to save. A collection that takes
    // records out of its map while they stay in the array says so here.
    virtual bool MapReachesAllRecords() const { return !m_bShadowedIds; }

    IndexMap m_mapIDs;
    ObjectArray m_arrItems;
    std::unique_ptr<CADORecordset> m_pRecordset;
    std::uint64_t m_nRemovals = 0;

private:
    // The class of the records added (null while none was), and whether records of other
    // classes or a second record of an identifier were added: the journal, which notes
    // identifiers by class, then cannot tell which records have something to save.
    const std::type_info* m_pRecordClass = nullptr;
    bool m_bMixedClasses = false;
    bool m_bShadowedIds = false;
    // The indexes of the records with something to save as the journal names them; false when
    // the journal cannot tell.
    bool PendingIndexesFromJournal(std::vector<std::size_t>& indexes) const;
};
