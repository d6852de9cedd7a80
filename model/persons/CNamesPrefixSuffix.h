#pragma once
// The remembered name parts: titles before the given names (kind 1), particles before the
// surname (kind 2) and additions after it (kind 3). One process-wide list holds the words of
// the reference database and those typed in the open family (table Names_Prefix_Suffix).

#include "model/base/CValue.h"
#include "model/base/IFamilyGroup.h"

#include <string>
#include <vector>

// Kinds of name parts.
enum : int { NAME_PART_PREFIX = 1, NAME_PART_SURNAME_PREFIX = 2, NAME_PART_SUFFIX = 3 };

class CNamesPrefixSuffix : public IFamilyGroup {
public:
    using ValueArray = std::vector<CValue*>;

    // Empties the process-wide list for a new family (a family that still held it loses its
    // own entries).
    CNamesPrefixSuffix();
    // Deletes the list's own entries (not the shared ones) and empties it, unless a newer
    // family took the list over.
    ~CNamesPrefixSuffix() override;
    // What the destructor does to the process-wide list, done now: the collection may then be
    // destroyed on another thread while a newer family uses the list.
    void LetGoOfValues();

    // The process-wide list.
    static ValueArray& GetValues();
    // Reads Names_Prefix_Suffix into list: one entry per row with an identifier, a kind and a
    // word, with the shared flag given. A missing or empty table reads nothing. False only
    // without a database.
    static bool Load(CDatabaseCommon* database, ValueArray& list, int shared, const Progress& progress);

    // Remembers each non-empty word the list lacks (as a new entry of its kind).
    void AddNameParts(const wchar_t* prefix, const wchar_t* surnamePrefix, const wchar_t* suffix);
    // Appends every live entry of the kind, in list order.
    void GetValuesOfKind(int kind, ValueArray& out);
    // The first entry of the kind (deleted ones included) whose word equals the text without
    // regard to case; null for none or an empty text.
    CValue* FindValue(const wchar_t* text, int kind);
    // Appends the entries of the list (the same objects), each replacing a live entry of its
    // identifier and kind.
    void MergeValues(const ValueArray& list);
    // Removes the last live entry with the identifier (and the kind, unless 0); the list's own
    // entries are deleted. Returns the number of entries.
    int RemoveValue(int id, int kind);

    ObjectArray* GetArray() override { return nullptr; }
    // The list is read through the static Load; this one reads nothing.
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    // Writes the family's new, changed and deleted entries (identifiers from 1000, not shared).
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    int GetCount() override { return static_cast<int>(GetValues().size()); }
    void RemoveAll() override {}
    void SynchronizeFrom(IFamilyGroup* other) override;
    // Appends a copy of an entry that is new or changed.
    void SynchronizeObject(IFamilyObject* record) override;
    bool CloseRecordsets() override { return false; }
    IFamilyObject* GetByID(int /*id*/, bool /*skipDeleted*/) override { return nullptr; }
    IFamilyObject* GetAt(int index) override;
    void Add(IFamilyObject* record) override;
    int Remove(IFamilyObject* record) override;
    int RemoveAt(int index) override;
    int RemoveByID(int id) override { return RemoveValue(id, 0); }
    int GetRecordCount(CDatabaseCommon* database) override;

private:
    bool m_bLetGo = false;
};
