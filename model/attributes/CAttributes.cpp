/*
 * Keeps a family's attributes together with the types and values they refer to, and loads, saves,
 * merges and searches them. Look-ups by owner, identifier or text go through m_index, so methods
 * that remove or replace entries have to invalidate the part concerned. Types and values may be
 * the collection's own or shared ones lent by another holder; m_bSystemType tells them apart, and
 * only own ones are freed here. Loading can put users' texts into the pool at once, or leave that
 * to FinishLoadApart. Saving writes attributes first and new values second, within one
 * transaction.
 */
#include "model/attributes/CAttributes.h"

#include "model/attributes/AttributeTables.h"
#include "model/base/CSaveTransaction.h"
#include "model/base/CTableWriter.h"
#include "model/base/Comparisons.h"
#include "model/places/TableHelpers.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "platform/text/TextPool.h"
#include "model/base/FamilyTables.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

// Whether the table has the row that filter selects; false when the cursor refuses the filter.
bool RowExists(CADORecordset& cursor, const std::string& filter, bool& exists) {
    if (!cursor.SetFilter(filter))
        return false;
    exists = cursor.GetRecordCount() != 0;
    // Clearing the filter gives the caller's cursor the whole table back; if that fails the whole
    // check fails, although exists is already set.
    return cursor.SetFilter("");
}

// Attaches the reference database's entries to a list of own entries: each given entry takes
// the place of the first entry of its key, unless that one is shared already, in which case the
// given entry is not added. The given entries are appended themselves, not copies.
template <class TEntry, class TKey>
void AttachShared(std::vector<TEntry*>& list, const std::vector<TEntry*>& given, TKey key) {
    using Key = decltype(key(static_cast<TEntry*>(nullptr)));
    // Lists the places of each key in list order, so that repeated given entries replace repeated
    // own ones one by one.
    std::unordered_map<Key, std::vector<std::size_t>> positions;
    for (std::size_t i = 0; i < list.size(); ++i)
        positions[key(list[i])].push_back(i);
    std::unordered_map<Key, std::size_t> replacedOfKey;
    std::unordered_set<Key> attached;
    // Replaced entries are only marked during the walk, because erasing them at once would shift
    // the positions noted above.
    std::vector<char> replaced(list.size(), 0);
    std::vector<TEntry*> appended;
    for (TEntry* entry : given) {
        if (!entry)
            continue;
        const Key k = key(entry);
        auto found = positions.find(k);
        // Counts how many entries of this key have been replaced and is thereby the index of the
        // next candidate. With own entries 1, 1, 2 and a single given 1, the first is replaced and
        // the result is 1, 2, then the shared 1.
        std::size_t& next = replacedOfKey[k];
        if (found != positions.end() && next < found->second.size()) {
            const std::size_t at = found->second[next];
            if (list[at]->m_bSystemType)
                continue;
            replaced[at] = 1;
            ++next;
        } else if (attached.count(k)) {
            continue; // the first entry of that key is now a shared one attached here
        }
        appended.push_back(entry);
        attached.insert(k);
    }
    std::vector<TEntry*> merged;
    merged.reserve(list.size() + appended.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!replaced[i])
            merged.push_back(list[i]);
        else
            delete list[i];
    }
    // Shared entries end up behind the remaining own ones, so an own duplicate left in the list is
    // found before them.
    merged.insert(merged.end(), appended.begin(), appended.end());
    list.swap(merged);
}

// Appends the entries of a family's list to a working list: shared entries themselves, others
// as copies (made by make, then CopyFrom), unchanged when reset is not 0.
template <class TEntry, class TMake>
void TakeEntries(std::vector<TEntry*>& list, const std::vector<TEntry*>& from, int reset, TMake make) {
    // The working list borrows shared entries and owns the copies, which is the split
    // FreeOwnEntries relies on. Entries must not be null.
    for (TEntry* entry : from) {
        if (entry->m_bSystemType) {
            list.push_back(entry);
            continue;
        }
        TEntry* copy = make(entry);
        copy->CopyFrom(entry);
        // Forced after CopyFrom, which would otherwise leave the copy with the state of the
        // original.
        if (reset)
            copy->ForceState(STATE_UNCHANGED);
        list.push_back(copy);
    }
}

// Shared entries only leave the list, since their holder still uses them.
template <class TEntry> void FreeOwnEntries(std::vector<TEntry*>& list) {
    for (TEntry* entry : list)
        if (!entry->m_bSystemType)
            delete entry;
    list.clear();
}

// Value identifiers count within their type, so both go into the key: type 2 with value 5 gives
// 8589934597, while type 3 with value 5 gives another number.
std::int64_t ValueKeyOf(const CAttributeValue* value) {
    return (static_cast<std::int64_t>(value->m_nAttributeTypeID) << 32) |
           static_cast<std::uint32_t>(value->m_nID);
}

} // namespace

// The index keeps references to the three lists, so it sees them grow and shrink without being
// handed them again.
CAttributes::CAttributes() : m_index(m_arrItems, m_arrTypes, m_arrValues) {}

CAttributes::~CAttributes() {
    // Named with its class because a virtual call in a destructor does not reach a derived class
    // anyway.
    CAttributes::RemoveAll();
}

bool CAttributes::Load(CDatabaseCommon* database, const Progress& progress) {
    return ReadTable(database, progress, true);
}

// Leaves the users' texts out of the pool. Until FinishLoadApart has run, m_nUserText of a loaded
// attribute is a position in m_unpooledTexts, so its text must not be asked for. Each call needs
// its FinishLoadApart before the next one.
bool CAttributes::LoadApart(CDatabaseCommon* database, const Progress& progress) {
    return ReadTable(database, progress, false);
}

void CAttributes::FinishLoadApart() {
    if (m_unpooledTexts.empty())
        return;
    // Pooled in the order the rows first met them: the handles come out as a row-by-row
    // read would have made them.
    std::vector<int> handles(m_unpooledTexts.size());
    for (std::size_t i = 0; i < handles.size(); ++i)
        handles[i] = StringPoolAddUtf8(m_unpooledTexts[i]);
    // Earlier attributes already hold pool handles and are left alone. The range goes by position,
    // so nothing may be added to or removed from the collection between the two steps.
    for (std::size_t i = m_unpooledFrom; i < m_arrItems.size(); ++i) {
        auto* attribute = static_cast<CAttribute*>(m_arrItems[i]);
        // Negative means no text and stays. Rows with the texts farmer, smith, farmer hold 0, 1,
        // 0; if the pool answers 40 and 41, they become 40, 41, 40.
        if (attribute->m_nUserText >= 0)
            attribute->m_nUserText = handles[static_cast<std::size_t>(attribute->m_nUserText)];
    }
    // The empty list also makes a second call do nothing, which matters because positions must not
    // be translated twice.
    m_unpooledTexts.clear();
    m_unpooledTexts.shrink_to_fit();
}

bool CAttributes::ReadTable(CDatabaseCommon* database, const Progress& progress, bool pool) {
    if (!database)
        return false;
    // Passed with 0 as the shared flag, so these entries are this collection's own and RemoveAll
    // frees them.
    LoadAttributeTypes(database, m_arrTypes, 0, progress);
    LoadAttributeValues(database, m_arrValues, 0, progress);
    // A database without the table counts as loaded, with no attributes.
    if (!database->TableExists("Attributes"))
        return true;
    // The columns by position, looked up once; a user's value is pooled from the bytes the row
    // holds (the same few values come again and again).
    enum Column { Id, Type, Value, UserText, Owner, OwnerType, Count };
    static constexpr const char* kColumns[Count] = {"attribute_id",         "attribute_type_id",
                                                    "attribute_value_id",   "attribute_value_user",
                                                    "referenced_object_id", "referenced_object_type_id"};
    int at[Count] = {};
    const auto prepare = [&at](CADORecordset& cursor) {
        // Enum and name table must keep the same order, since the enum value picks both the name
        // and the slot in at.
        for (int i = 0; i < Count; ++i)
            at[i] = cursor.GetColumnPosition(kColumns[i]);
    };
    // Noted before the first row is added, as the start of the range that FinishLoadApart
    // translates.
    m_unpooledFrom = m_arrItems.size();
    std::unordered_map<std::string, int> unpooled;
    return LoadRows(
        database, "Attributes", progress, prepare, [this, &at, pool, &unpooled](CADORecordset& cursor) {
            int id = 0, typeID = 0, valueID = 0;
            cursor.GetFieldIntAt(at[Id], id);
            cursor.GetFieldIntAt(at[Type], typeID);
            cursor.GetFieldIntAt(at[Value], valueID);
            std::string_view text;
            cursor.GetFieldUtf8At(at[UserText], text);
            // A row needs an identifier, a type and an answer; value 0 with an empty text answers
            // nothing.
            if (id == 0 || typeID == 0 || (valueID == 0 && text.empty()))
                return;
            auto* attribute = new CAttribute(0);
            // The stored number goes through the counter, while the constructor's 0 keeps it from
            // drawing one that would be thrown away.
            attribute->SetID(id);
            attribute->m_nAttributeTypeID = typeID;
            attribute->m_nValueID = valueID;
            // The owner is written straight into the fields: the attribute has no index yet, and
            // Add files it under the finished owner.
            cursor.GetFieldIntAt(at[Owner], attribute->m_nObjectID);
            cursor.GetFieldIntAt(at[OwnerType], attribute->m_nObjectType);
            if (pool) {
                attribute->m_nUserText = StringPoolAddUtf8(text);
            } else if (!text.empty()) {
                // The size before the append is the position a new text will get; a text met
                // before returns the position it already has.
                const auto [slot, made] =
                    unpooled.try_emplace(std::string(text), static_cast<int>(m_unpooledTexts.size()));
                if (made)
                    m_unpooledTexts.push_back(slot->first);
                attribute->m_nUserText = slot->second;
            }
            attribute->m_dtChange = CChangeDate::Read(cursor, "change_date");
            Add(attribute);
        });
}

bool CAttributes::Save(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // The attributes and the new values are written together or not at all.
    std::unique_ptr<CSaveTransaction> own;
    // own is handed on to CommitOwnSave at the end; each failure return in between leaves without
    // that commit.
    if (!JoinOrBeginSave(database, own))
        return false;
    CTableWriter writer(database, m_pRecordset);
    if (!writer.Open("Attributes", family_tables::Attributes)) {
        CloseRecordsets();
        return false;
    }
    writer.ExpectRecords(m_arrItems.size());
    const auto writeColumns = [](CRowColumns& cursor, const CAttribute& attribute) {
        // A predefined value wins over a text: with a value identifier set, the text column is
        // written empty even if a text handle is still there.
        const wchar_t* text = attribute.m_nValueID != 0 ? nullptr : attribute.GetUserText();
        return cursor.SetFieldInt("attribute_id", attribute.m_nID) &&
               cursor.SetFieldInt("referenced_object_id", attribute.GetObjectID()) &&
               cursor.SetFieldInt("referenced_object_type_id", attribute.GetObjectType()) &&
               cursor.SetFieldInt("attribute_type_id", attribute.m_nAttributeTypeID) &&
               cursor.SetFieldInt("attribute_value_id", attribute.m_nValueID) &&
               cursor.SetFieldString("attribute_value_user", text ? text : L"");
    };
    bool written = true;
    for (std::size_t i = 0; written && i < m_arrItems.size(); ++i) {
        progress.Step();
        auto& attribute = *static_cast<CAttribute*>(m_arrItems[i]);
        // Unchanged attributes need no write, so the cost follows the number of changes.
        if (attribute.GetState() == STATE_UNCHANGED)
            continue;
        if (attribute.IsEmpty() && !attribute.IsDeleted()) {
            // An attribute that was emptied loses its stored row and leaves the collection.
            bool exists = false;
            // The check runs on m_pRecordset, the cursor the writer was given, so the filter has
            // to be gone again before the next write.
            written = RowExists(*m_pRecordset, KeyFilter("attribute_id", attribute.m_nID), exists);
            if (written && exists) {
                const int state = attribute.GetState();
                // The deleted state is put on for this one write, which has no columns to fill,
                // and the earlier state is put back whether or not it succeeds.
                attribute.ForceState(STATE_DELETED);
                written = writer.WriteByKey(attribute, "attribute_id", {});
                attribute.ForceState(state);
                continue;
            }
        }
        // After a failed check the write is not tried, and the loop condition then ends the pass.
        written = written && writer.WriteByKey(attribute, "attribute_id",
                                               [&writeColumns, &attribute](CRowColumns& cursor) {
                                                   return writeColumns(cursor, attribute);
                                               });
    }
    // Called even after a failed write. Dropped records leave the collection in the callback, and
    // the index goes with them because it holds pointers to them.
    const bool finished = writer.Finish([this](const std::vector<IFamilyObject*>& dropped) {
        DropRecords(dropped);
        m_index.InvalidateAttributes();
    });
    // Closed before the results are tested, so that no outcome leaves the cursor open.
    CloseRecordsets();
    if (!written || !finished)
        return false;
    // Runs while the transaction is still open, so a failure here keeps the attributes from being
    // committed alone.
    if (!SaveAttributeValues(database, progress))
        return false;
    return CommitOwnSave(own);
}

bool CAttributes::SaveAttributeValues(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    // A cursor of its own, apart from m_pRecordset, which serves the attributes table.
    std::unique_ptr<CADORecordset> cursor;
    CTableWriter writer(database, cursor);
    if (!writer.Open("Attribute_Values", family_tables::Attribute_Values))
        return false;
    // Both columns are optional and are written only where the table has them.
    const bool hasGedcom = writer.HasColumn("attribute_value_ged");
    const bool hasResource = writer.HasColumn("resource_id");
    const bool written = WriteList(
        writer, m_arrValues, "attribute_value_id", [&progress] { progress.Step(); },
        // Only values that users added are written, once.
        [](const CAttributeValue& value) { return value.m_bSystemType != 0 || value.GetState() != STATE_NEW; },
        [hasGedcom, hasResource](CRowColumns& cursor, const CAttributeValue& value) {
            return cursor.SetFieldInt("attribute_value_id", value.m_nID) &&
                   cursor.SetFieldInt("attribute_type_id", value.m_nAttributeTypeID) &&
                   cursor.SetFieldString("attribute_value", value.GetName()) &&
                   (!hasResource || cursor.SetFieldInt("resource_id", 0)) &&
                   (!hasGedcom || cursor.SetFieldString("attribute_value_ged", value.GetGedcomTag()));
        });
    // The callback is empty because values stay in m_arrValues after saving.
    const bool finished = writer.Finish([](const std::vector<IFamilyObject*>&) {});
    return written && finished;
}

void CAttributes::RemoveAll() {
    IFamilyGroup::RemoveAll();
    FreeOwnEntries(m_arrTypes);
    FreeOwnEntries(m_arrValues);
    // The list sizes alone would not show the change: 12 types cleared and 12 others read before
    // the next look-up would leave the old pointers in use.
    m_index.InvalidateAttributes();
    m_index.InvalidateTypes();
    m_index.InvalidateValues();
}

void CAttributes::SynchronizeFrom(IFamilyGroup* other) {
    // A group of another kind gives null and is ignored, as is the collection itself.
    auto* source = dynamic_cast<CAttributes*>(other);
    if (!source || source == this)
        return;
    // Goes from last to first, so attributes that are new here are added in the reverse of the
    // source's order.
    for (int i = source->GetCount() - 1; i >= 0; --i)
        SynchronizeObject(source->GetAt(i));
    for (CAttributeValue* value : source->m_arrValues) {
        if (value->GetState() != STATE_NEW)
            continue;
        // A value brought back before is updated, not added a second time.
        if (CAttributeValue* own = FindValue(value->m_nAttributeTypeID, value->m_nID)) {
            // A shared entry is left as it is, because other holders see the same object.
            if (own != value && !own->m_bSystemType)
                own->CopyFrom(value);
            continue;
        }
        // The constructor raises the value counter above this identifier, so a value added later
        // does not get the same one.
        auto* copy = new CAttributeValue(value->m_nID, value->m_pszName, value->m_nAttributeTypeID);
        copy->CopyFrom(value);
        m_arrValues.push_back(copy);
    }
}

// Brings one changed record over. A deletion reaches an existing attribute as part of the copied
// state, while a deleted record without a counterpart is not created just to be deleted.
void CAttributes::SynchronizeObject(IFamilyObject* record) {
    if (!record || record->GetState() == STATE_UNCHANGED)
        return;
    // A deleted attribute of that identifier is revived in place, so that one identifier never
    // names two attributes.
    if (CAttribute* own = GetByID(record->m_nID, false)) {
        if (own != record)
            own->CopyFrom(record);
        return;
    }
    if (record->IsDeleted())
        return;
    // Made without a new number, since CopyFrom brings the record's own identifier.
    auto* copy = new CAttribute(0);
    copy->CopyFrom(record);
    Add(copy);
}

std::wstring CAttributes::GetTypeName(int typeID) {
    const CAttributeType* type = m_index.TypeByID(typeID);
    return type ? type->GetName() : std::wstring();
}

std::wstring CAttributes::GetTypeGedTag(int typeID) {
    const CAttributeType* type = m_index.TypeByID(typeID);
    return type ? type->GetGedcomTag() : std::wstring();
}

void CAttributes::CollectForObject(int objectID, ObjectArray& out, int objectType) {
    // The index also lists deleted attributes, hence the test. Results are appended to what out
    // already holds.
    for (CAttribute* attribute : m_index.OfObject(objectType, objectID))
        if (attribute->IsLive())
            out.push_back(attribute);
}

void CAttributes::Add(IFamilyObject* record) {
    if (!record)
        return;
    // The base adds first, because AttributeAppended expects a list that is already one longer
    // than the index. The link must be set as well, or later owner changes would go unreported.
    // The record has to be a CAttribute.
    IFamilyGroup::Add(record);
    auto* attribute = static_cast<CAttribute*>(record);
    attribute->m_pIndex = &m_index;
    m_index.AttributeAppended(attribute);
}

int CAttributes::RemoveAt(int index) {
    // Removing one record shifts the places of those behind it, which the stored order numbers
    // cannot follow.
    m_index.InvalidateAttributes();
    return IFamilyGroup::RemoveAt(index);
}

int CAttributes::MarkDeletedForObject(int objectID, int objectType) {
    int marked = 0;
    // Changes states but no owners, so the index list being walked stays as it is and remains
    // valid.
    for (CAttribute* attribute : m_index.OfObject(objectType, objectID))
        if (attribute->IsLive()) {
            attribute->SetState(STATE_DELETED);
            ++marked;
        }
    return marked;
}

int CAttributes::DeleteForObject(int objectID, int objectType) {
    // Gathered into a list of its own, since the records are dropped from the collection that the
    // index describes. Attributes already marked deleted are not among them and stay.
    std::vector<IFamilyObject*> doomed;
    for (CAttribute* attribute : m_index.OfObject(objectType, objectID))
        if (attribute->IsLive())
            doomed.push_back(attribute);
    if (doomed.empty())
        return 0;
    DropRecords(doomed);
    m_index.InvalidateAttributes();
    return static_cast<int>(doomed.size());
}

int CAttributes::GetRecordCount(CDatabaseCommon* database) {
    if (!database)
        return 0;
    // Has to come first: m_pRecordset is tested right after it, and a null one makes the whole
    // count 0.
    const int attributes = CountRows(database, "Attributes");
    if (!m_pRecordset)
        return 0;
    return attributes + CountRowsOnce(database, "Attribute_Types") +
           CountRowsOnce(database, "Attribute_Values");
}

int CAttributes::GetTotalCount() {
    // Shared types and values are counted along with the collection's own.
    return GetCount() + static_cast<int>(m_arrTypes.size()) + static_cast<int>(m_arrValues.size());
}

CAttribute* CAttributes::FindAttribute(int typeID, int objectType, int objectID) {
    // With several live attributes of the type, the first in collection order is returned.
    for (CAttribute* attribute : m_index.OfObject(objectType, objectID))
        if (attribute->IsLive() && attribute->m_nAttributeTypeID == typeID)
            return attribute;
    return nullptr;
}

int CAttributes::CollectAttributes(int typeID, int objectType, int objectID, AttributeArray& out) {
    // Type 0 takes attributes of any type.
    for (CAttribute* attribute : m_index.OfObject(objectType, objectID))
        if (attribute->IsLive() && (typeID == 0 || attribute->m_nAttributeTypeID == typeID))
            out.push_back(attribute);
    // Gives the size of the whole list, not just what was found: with 2 entries in out beforehand
    // and 3 matches it returns 5.
    return static_cast<int>(out.size());
}

std::wstring CAttributes::GetAttributeText(const CAttribute* attribute) {
    if (!attribute)
        return std::wstring();
    // A value identifier that is not in the list gives an empty text; the user's text is not used
    // in its place.
    if (attribute->m_nValueID != 0)
        return GetValueText(attribute->m_nAttributeTypeID, attribute->m_nValueID);
    const wchar_t* text = attribute->GetUserText();
    return text ? text : L"";
}

CAttributeValue* CAttributes::FindValue(int typeID, int valueID) {
    return m_index.ValueByID(typeID, valueID);
}

std::wstring CAttributes::GetValueText(int typeID, int valueID) {
    const CAttributeValue* value = FindValue(typeID, valueID);
    return value ? value->GetName() : std::wstring();
}

int CAttributes::GetValuesForType(int typeID, ValueList& out) {
    for (CAttributeValue* value : m_arrValues)
        if (value->m_nAttributeTypeID == typeID)
            out.push_back(value);
    // Sorts the whole list by identifier, including entries that out held before the call.
    std::stable_sort(out.begin(), out.end(),
                     [](const CAttributeValue* a, const CAttributeValue* b) { return LessByID(a, b); });
    return static_cast<int>(out.size());
}

CAttributeValue* CAttributes::FindValueByText(int typeID, std::wstring_view text) {
    return m_index.ValueByText(typeID, text);
}

CAttributeValue* CAttributes::FindOrAddValue(int typeID, std::wstring_view text) {
    // The search ignores case, so farmer finds an existing Farmer and no second value is made.
    if (CAttributeValue* value = FindValueByText(typeID, text))
        return value;
    auto* value = new CAttributeValue(0, std::wstring(text).c_str(), typeID);
    // Draws the next number from the shared counter; the 0 given to the constructor is only a
    // start.
    value->SetID(-1);
    // SaveAttributeValues writes only values in this state, so without it the value would never
    // reach the database.
    value->ForceState(STATE_NEW);
    // Needs no invalidation: the next look-up sees the longer list and adds the new value to its
    // maps.
    m_arrValues.push_back(value);
    return value;
}

// Appends to the types already held without looking for duplicates; with the same identifier
// twice, look-ups find the earlier entry.
void CAttributes::TakeTypes(const TypeList& types, int reset) {
    TakeEntries(m_arrTypes, types, reset, [](const CAttributeType* type) {
        return new CAttributeType(type->m_nID, type->m_pszName, type->m_pszGedcomTag);
    });
}

void CAttributes::TakeValues(const ValueList& values, int reset) {
    TakeEntries(m_arrValues, values, reset, [](const CAttributeValue* value) {
        return new CAttributeValue(value->m_nID, value->m_pszName, value->m_nAttributeTypeID);
    });
}

void CAttributes::MergeTypes(const TypeList& types, const ValueList& values) {
    // Given entries become part of the lists as they are, so they need m_bSystemType set, or this
    // collection would free them.
    AttachShared(m_arrTypes, types, [](const CAttributeType* type) { return type->m_nID; });
    AttachShared(m_arrValues, values, ValueKeyOf);
    // Necessary because one own entry replaced by one shared entry leaves the size the same, and
    // the maps would go on pointing to the deleted one.
    m_index.InvalidateTypes();
    m_index.InvalidateValues();
}

void CAttributes::RemoveType(CAttributeType* type) {
    // Looks for the very object, not for an equal identifier; a type that is not in the list is
    // neither removed nor freed.
    auto found = std::find(m_arrTypes.begin(), m_arrTypes.end(), type);
    if (found == m_arrTypes.end())
        return;
    m_arrTypes.erase(found);
    // Values and attributes of this type are not touched and keep its number.
    if (!type->m_bSystemType)
        delete type;
    m_index.InvalidateTypes();
}

CAttribute* CAttributes::AddAttribute(CAttributes* collection, int typeID, std::wstring_view text,
                                      int objectType, int objectID, int id) {
    if (!collection)
        return nullptr;
    // If the type has a predefined value with this text, the attribute refers to it and keeps no
    // text of its own: farmer with a value Farmer numbered 4 is stored as value 4.
    const CAttributeValue* value = collection->FindValueByText(typeID, text);
    CAttribute* attribute =
        AddAttributeWithValue(collection, typeID, value ? value->m_nID : 0, objectType, objectID, id);
    // Setting the text after the attribute was added is fine, since the index files attributes by
    // owner and not by text.
    if (!value)
        attribute->SetUserText(text);
    return attribute;
}

CAttribute* CAttributes::AddAttributeWithValue(CAttributes* collection, int typeID, int valueID,
                                               int objectType, int objectID, int id) {
    if (!collection)
        return nullptr;
    // Identifier 0 asks for the next free number; any other is taken as given, and the constructor
    // then draws none.
    auto* attribute = new CAttribute(id == 0 ? 1 : 0);
    if (id != 0)
        attribute->SetID(id);
    attribute->m_nAttributeTypeID = typeID;
    attribute->m_nValueID = valueID;
    // Set before Add, while no index is linked, so the attribute is filed once and under its final
    // owner.
    attribute->SetObject(objectType, objectID);
    attribute->ForceState(STATE_NEW);
    // From here on the collection holds the attribute, and the pointer returned is only for
    // further changes.
    collection->Add(attribute);
    return attribute;
}

// Both counters serve all collections at once, so numbers drawn afterwards may repeat those of
// attributes and values that are still in memory.
void ResetAttributeIDs() {
    CAttribute::ResetIDs();
    CAttributeValue::ResetIDs();
}
