/*
 * Remembers the words used as name prefixes, surname prefixes and suffixes, each with its kind in
 * m_nValue. The words stand in one list at file level, shared by every collection object; the
 * collection made last is its owner and frees it. Entries flagged m_bSystemType belong elsewhere:
 * they are dropped from the list but not deleted, and Save passes over them. Rows are read by the
 * Load overload that takes a list, AddNameParts adds new words, and Save writes the changed ones
 * back.
 */
#include "model/persons/CNamesPrefixSuffix.h"

#include "model/base/CTableWriter.h"
#include "model/base/TextComparison.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "model/base/FamilyTables.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace {

constexpr std::string_view kNamesPrefixSuffixTable = "Names_Prefix_Suffix";

CNamesPrefixSuffix::ValueArray g_values;
// The collection whose family the list serves: the one made last.
const CNamesPrefixSuffix* g_owner = nullptr;

// Every removal of a single entry goes through here or must make sure by other means that the
// entry is not a system one.
void DeleteOwned(CValue* value) {
    if (!value->m_bSystemType)
        delete value;
}

void FreeValues() {
    for (auto it = g_values.rbegin(); it != g_values.rend(); ++it)
        DeleteOwned(*it);
    // The pointers are dangling after the loop, so the list must be emptied before anyone reads it
    // again.
    g_values.clear();
}

} // namespace

CNamesPrefixSuffix::CNamesPrefixSuffix() {
    // A family made while another one still lives takes the list over; the other family's
    // own words go with it rather than being left behind unowned.
    if (g_owner)
        FreeValues();
    g_values.clear();
    g_owner = this;
}

CNamesPrefixSuffix::~CNamesPrefixSuffix() {
    LetGoOfValues();
}

void CNamesPrefixSuffix::LetGoOfValues() {
    // Makes a second call harmless, for example when the destructor runs after an explicit call.
    if (m_bLetGo)
        return;
    m_bLetGo = true;
    // A collection that has lost the list to a newer one must not free it. If A is made, then B,
    // and A is destroyed first, the owner is B and its words stay.
    if (g_owner != this)
        return;
    FreeValues();
    g_owner = nullptr;
}

CNamesPrefixSuffix::ValueArray& CNamesPrefixSuffix::GetValues() {
    return g_values;
}

bool CNamesPrefixSuffix::Load(CDatabaseCommon* database, ValueArray& list, int shared,
                              const Progress& progress) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor = database->OpenTable(kNamesPrefixSuffixTable);
    // A missing table is no error: the list stays as it is and the load succeeds, just as with an
    // empty table.
    if (!cursor)
        return true;
    if (cursor->GetRecordCount() == 0 || !cursor->MoveFirst()) {
        cursor->Close();
        return true;
    }
    std::wstring word;
    while (!cursor->IsEof()) {
        progress.Step();
        int id = 0, kind = 0;
        cursor->GetFieldInt("id", id);
        cursor->GetFieldInt("type_id", kind);
        // The buffer is reused for all rows, so a failed read must not leave the word of the
        // previous row in it.
        if (!cursor->GetFieldString("value", word))
            word.clear();
        // Incomplete rows are skipped. Kind 0 cannot be a stored kind, because RemoveValue and
        // MergeValues take it to mean "any kind".
        if (id != 0 && kind != 0 && !word.empty()) {
            auto* value = new CValue(id, kind, word.c_str());
            value->m_dtChange = CChangeDate::Read(*cursor, "change_date");
            // The flag decides later who deletes the entry and whether Save may write it.
            value->m_bSystemType = shared;
            list.push_back(value);
            // A word remembered later must not take the identifier of a stored one.
            CValue::RaiseCounterAbove(id);
        }
        // If the cursor cannot move on, the loop has to stop, or it might read the same row again
        // and again.
        if (!cursor->MoveNext())
            break;
    }
    cursor->Close();
    return true;
}

void CNamesPrefixSuffix::AddNameParts(const wchar_t* prefix, const wchar_t* surnamePrefix,
                                      const wchar_t* suffix) {
    // The two arrays run in parallel: the word at an index has the kind at the same index.
    const wchar_t* words[] = {prefix, surnamePrefix, suffix};
    const int kinds[] = {NAME_PART_PREFIX, NAME_PART_SURNAME_PREFIX, NAME_PART_SUFFIX};
    for (int i = 0; i < 3; ++i) {
        // A word is remembered once per kind, without regard to case: with the prefix "Dr" in the
        // list, "DR" is not added as a prefix but can still be added as a suffix.
        if (!words[i] || !*words[i] || FindValue(words[i], kinds[i]))
            continue;
        auto* value = new CValue(-1, kinds[i], words[i]);
        value->ForceState(STATE_NEW);
        g_values.push_back(value);
    }
}

void CNamesPrefixSuffix::GetValuesOfKind(int kind, ValueArray& out) {
    // Matches are appended to what the caller's array already holds, and the pointers remain owned
    // by the shared list.
    for (CValue* value : g_values)
        if (value->IsLive() && value->m_nValue == kind)
            out.push_back(value);
}

CValue* CNamesPrefixSuffix::FindValue(const wchar_t* text, int kind) {
    if (!text || !*text)
        return nullptr;
    for (CValue* value : g_values)
        if (value->m_nValue == kind && EqualTextNoCase(value->m_pszName, text))
            return value;
    return nullptr;
}

void CNamesPrefixSuffix::MergeValues(const ValueArray& list) {
    // The entries themselves are taken over, not copied. They must not already stand in the shared
    // list, since a matching entry there is removed, and deleted if owned, before the new one is
    // appended.
    for (CValue* entry : list) {
        const auto match = std::find_if(g_values.begin(), g_values.end(), [entry](const CValue* value) {
            return value->m_nID == entry->m_nID &&
                   (entry->m_nValue == 0 || value->m_nValue == entry->m_nValue);
        });
        if (match != g_values.end())
            RemoveValue(entry->m_nID, entry->m_nValue);
        g_values.push_back(entry);
    }
}

int CNamesPrefixSuffix::RemoveValue(int id, int kind) {
    // Searches from the back, so the last live match goes and at most one entry is removed.
    for (auto it = g_values.rbegin(); it != g_values.rend(); ++it) {
        CValue* value = *it;
        if (value->IsLive() && value->m_nID == id && (kind == 0 || value->m_nValue == kind)) {
            // A reverse iterator's base lies one place behind its element, so the next one's base
            // points at the element itself: for the last of three entries that is index 2. The
            // erase invalidates the iterators, hence the break.
            g_values.erase(std::next(it).base());
            // An entry of the reference database is only dropped from the list.
            DeleteOwned(value);
            break;
        }
    }
    return GetCount();
}

bool CNamesPrefixSuffix::Load(CDatabaseCommon* /*database*/, const Progress& /*progress*/) {
    // Reading goes through the overload with a list and a shared flag; this one reads nothing and
    // reports false.
    return false;
}

bool CNamesPrefixSuffix::Save(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    std::unique_ptr<CADORecordset> cursor;
    CTableWriter writer(database, cursor);
    if (!writer.Open(kNamesPrefixSuffixTable, family_tables::Names_Prefix_Suffix))
        return false;
    for (CValue* value : g_values) {
        progress.Step();
        if (value->m_bSystemType || value->GetState() == STATE_UNCHANGED || value->m_nID < FIRST_FAMILY_ID)
            continue;
        // Identifier and kind together select the row, for example "([id]=1005 AND [type_id]=2)"
        // for word 1005 of kind 2.
        const std::string filter = "([id]=" + std::to_string(value->m_nID) +
                                   " AND [type_id]=" + std::to_string(value->m_nValue) + ")";
        const bool written = writer.Write(*value, filter, [value](CRowColumns& row) {
            return row.SetFieldInt("id", value->m_nID) && row.SetFieldInt("type_id", value->m_nValue) &&
                   row.SetFieldString("value", value->m_pszName ? value->m_pszName : L"");
        });
        if (!written) {
            // Finishes without a callback, so after a failed write no entry is removed from the
            // list.
            writer.Finish({});
            return false;
        }
    }
    return writer.Finish([](const std::vector<IFamilyObject*>& dropped) {
        const std::unordered_set<IFamilyObject*> drop(dropped.begin(), dropped.end());
        // The predicate runs exactly once per entry, so deleting inside it is done once for each.
        // Plain delete is enough, because system entries were skipped before the write and cannot
        // be among the dropped ones.
        std::erase_if(g_values, [&drop](CValue* value) {
            if (!drop.count(value))
                return false;
            delete value;
            return true;
        });
    });
}

void CNamesPrefixSuffix::SynchronizeFrom(IFamilyGroup* other) {
    // Synchronising with itself would append copies of its own entries.
    if (!other || other == this)
        return;
    for (int i = other->GetCount() - 1; i >= 0; --i)
        SynchronizeObject(other->GetAt(i));
}

void CNamesPrefixSuffix::SynchronizeObject(IFamilyObject* record) {
    const auto* source = dynamic_cast<const CValue*>(record);
    // Takes only new or changed words that are not deleted; a null record or one of another type
    // fails the cast and is ignored.
    if (!source || source->GetState() == STATE_UNCHANGED || source->IsDeleted())
        return;
    // Appends a new object with the same identifier, kind and text, without looking for an
    // existing entry. The source stays with its own group.
    g_values.push_back(new CValue(source->m_nID, source->m_nValue, source->m_pszName));
}

IFamilyObject* CNamesPrefixSuffix::GetAt(int index) {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return g_values[static_cast<std::size_t>(index)];
}

void CNamesPrefixSuffix::Add(IFamilyObject* record) {
    // A record of another type is not stored and so remains the caller's to free. A stored word
    // belongs to the list unless it is flagged as a system one.
    if (auto* value = dynamic_cast<CValue*>(record))
        g_values.push_back(value);
}

int CNamesPrefixSuffix::Remove(IFamilyObject* record) {
    for (auto it = g_values.rbegin(); it != g_values.rend(); ++it) {
        // Compares addresses, not contents. A record that is not in the list changes nothing, and
        // the count is returned as it was.
        if (*it == record) {
            CValue* value = *it;
            g_values.erase(std::next(it).base());
            DeleteOwned(value);
            break;
        }
    }
    return GetCount();
}

int CNamesPrefixSuffix::RemoveAt(int index) {
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("name part index out of range");
    CValue* value = g_values[static_cast<std::size_t>(index)];
    g_values.erase(g_values.begin() + index);
    DeleteOwned(value);
    return GetCount();
}

int CNamesPrefixSuffix::GetRecordCount(CDatabaseCommon* database) {
    return CountRowsOnce(database, kNamesPrefixSuffixTable);
}
