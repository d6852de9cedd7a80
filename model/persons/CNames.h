#pragma once
// A collection of name records with the list of name types: the family's names (table
// INDIVIDUAL_NAMES, names of persons and of witnesses) or the copies of one person's names.

#include "model/base/TFamilyGroup.h"
#include "model/persons/CPersonNames.h"
#include "resources/texts/TextIds.h"

#include <string>

// The surname of a placeholder person (text 919) and the marked form older files may carry.
enum : int {
    TEXT_UNKNOWN_PERSON = TextId::UnknownPerson,
    TEXT_UNKNOWN_PERSON_MARKED = TextId::UnknownPersonMarked
};

class CDates;

class CNames : public TFamilyGroup<CPersonNames> {
public:
    CNames();
    ~CNames() override;

    TypeArray* GetTypeArray() override { return &m_arrTypes; }
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Makes the names table when it is missing; false when it can be neither found nor made.
    bool EnsureTable(CDatabaseCommon* database);
    // Deletes the type entries the collection owns and every name record, empties the lists
    // and the map, closes the cursor.
    void RemoveAll() override;
    // Merges edited copies from the first to the last.
    void SynchronizeFrom(IFamilyGroup* other) override;
    int IndexOfType(int typeID) override;
    // The localised display text of a name type (text 1310 + type).
    std::wstring GetTypeName(int typeID) override;
    std::wstring GetTypeName(int typeID) const { return const_cast<CNames*>(this)->GetTypeName(typeID); }
    // The name types, to read.
    const TypeArray& GetTypes() const { return m_arrTypes; }
    void AddType(CType* type) override { m_arrTypes.push_back(type); }
    // Marks deleted the names of a person (object type 1); other owners have no names here.
    int MarkDeletedForObject(int objectID, int objectType) override;
    IFamilyObject* FindByDate(int dateID) override;
    // Rows of INDIVIDUAL_NAMES (the table stays open for the load) plus rows of NAME_TYPES.
    int GetRecordCount(CDatabaseCommon* database) override;
    int GetTotalCount() override { return GetCount() + static_cast<int>(m_arrTypes.size()); }

    // The first live record with the actual flag, else the first live record, else null.
    CPersonNames* GetFirstActualItem();
    // Keeps the actual flag unique among the live names of the record's person: the others
    // lose it (and become changed); the record's own state is left to the caller.
    void SetActualName(CPersonNames* record, int value);
    // Rows of NAME_TYPES; the table is closed again.
    int GetTypeRowCount(CDatabaseCommon* database);

    // The first record of a type, passing over deleted ones when asked; null when none.
    CPersonNames* GetFirstOfType(int typeID, bool skipDeleted);
    // From position on, the first record of the individual (and of the type unless it is -1),
    // deleted ones included; position is left behind it, or at the end with null.
    CPersonNames* GetNextName(int& position, int individualID, int typeID);
    // The first record of that type and individual whose surname, given names and alias equal
    // the texts without regard to case (null counts as empty); deleted records included.
    CPersonNames* FindName(int typeID, int individualID, const wchar_t* givenNames, const wchar_t* surname,
                           const wchar_t* alias);
    // The index of the first record, other than of the excluded type, whose period begins
    // (and, with an end date, ends) in the given order to the phrase; -1 when none.
    int FindNameByDateOrder(const std::wstring& phrase, int excludedTypeID, CDates& dates, int order);
    // A live record has the surname of the unknown placeholder person (text 919).
    bool HasUnknownPersonSurname();
    // A new record (new identifier when asked) of the type with the three texts, in state new,
    // appended; no individual.
    CPersonNames* AddName(int takeNewID, int typeID, const wchar_t* givenNames, const wchar_t* surname,
                          const wchar_t* alias);
    // Takes over the entries of the list (the same objects): an own entry of the same
    // identifier is replaced; then the type list is sorted by identifier.
    void MergeNameTypes(const TypeArray& list);

private:
    TypeArray m_arrTypes;
};

// Reads NAME_TYPES into the list with the given shared flag, sorted by identifier. False,
// with the list as it was, without a database or when the table is missing or empty.
bool LoadNameTypes(CDatabaseCommon* database, IFamilyGroup::TypeArray& list, int shared);
