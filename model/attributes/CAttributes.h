#pragma once
// The attributes of one family (or of one person while it is edited), read from and written to
// table Attributes, with the attribute types and values they use. After a family is opened the
// lists also hold the reference database's types and values, which the collection only
// borrows. Attributes are found by owner, and values by identifier and by text, through an
// index that follows the collection.

#include "model/attributes/CAttribute.h"
#include "model/attributes/CAttributeIndex.h"
#include "model/attributes/CAttributeType.h"
#include "model/attributes/CAttributeValue.h"
#include "model/base/TFamilyGroup.h"

#include <string>
#include <string_view>
#include <vector>

class CAttributes : public TFamilyGroup<CAttribute> {
public:
    using TypeList = std::vector<CAttributeType*>;
    using ValueList = std::vector<CAttributeValue*>;
    using AttributeArray = std::vector<CAttribute*>;

    CAttributes();
    ~CAttributes() override;

    // Reads the family's Attribute_Types and Attribute_Values, then Attributes (rows without
    // identifier, without type or without value and text are left out). False without a
    // database.
    bool Load(CDatabaseCommon* database, const Progress& progress) override;
    // Reads as Load does but keeps the users' texts aside: FinishLoadApart pools them in the
    // order of the rows, so that they take the handles Load would have given them.
    bool LoadApart(CDatabaseCommon* database, const Progress& progress) override;
    void FinishLoadApart() override;
    // Writes the new, changed and deleted attributes (an attribute left with neither value nor
    // text loses its row and leaves the collection), then the values users added, in one
    // transaction (the family save's when one runs). False when anything could not be written;
    // then nothing is, and every record keeps its state.
    bool Save(CDatabaseCommon* database, const Progress& progress) override;
    // Frees the attributes and the own types and values; borrowed entries are only dropped.
    void RemoveAll() override;
    // Brings back the changed attributes (from the last to the first) and the new values of an
    // edited copy.
    void SynchronizeFrom(IFamilyGroup* other) override;
    // Brings back one attribute of an edited copy: the attribute of its identifier here takes a
    // copy, or a copy is appended when it is not deleted.
    void SynchronizeObject(IFamilyObject* record) override;
    std::wstring GetTypeName(int typeID) override;
    void CollectForObject(int objectID, ObjectArray& out, int objectType) override;
    // Builds the look-up of the owners' attributes a stretch at a time until the moment given;
    // true once it is made.
    bool PrepareLookupsUntil(std::chrono::steady_clock::time_point until) {
        return m_index.PrepareAttributesUntil(until);
    }
    void Add(IFamilyObject* record) override;
    int RemoveAt(int index) override;
    // Marks every live attribute of the owner deleted; the number marked.
    int MarkDeletedForObject(int objectID, int objectType) override;
    // Takes every live attribute of the owner out of the collection and frees it; the number.
    int DeleteForObject(int objectID, int objectType) override;
    // Rows of Attributes (whose cursor stays open), Attribute_Types and Attribute_Values.
    int GetRecordCount(CDatabaseCommon* database) override;
    int GetTotalCount() override;

    const TypeList& GetAttributeTypes() const { return m_arrTypes; }
    const ValueList& GetAttributeValues() const { return m_arrValues; }
    // The GEDCOM tag of the first type with that identifier; empty when there is none.
    std::wstring GetTypeGedTag(int typeID);

    // The first live attribute of that type and owner; null when there is none.
    CAttribute* FindAttribute(int typeID, int objectType, int objectID);
    // The same to read (the owner index is built on first use, hence the cast).
    const CAttribute* FindAttribute(int typeID, int objectType, int objectID) const {
        return const_cast<CAttributes*>(this)->FindAttribute(typeID, objectType, objectID);
    }
    // Appends the live attributes of the owner (of that type, unless typeID is 0); the array's size.
    int CollectAttributes(int typeID, int objectType, int objectID, AttributeArray& out);
    // The value's text when the attribute has a value, else its own text; empty for null.
    std::wstring GetAttributeText(const CAttribute* attribute);
    std::wstring GetAttributeText(const CAttribute* attribute) const {
        return const_cast<CAttributes*>(this)->GetAttributeText(attribute);
    }

    // The first value of that type with that identifier; null when there is none.
    CAttributeValue* FindValue(int typeID, int valueID);
    std::wstring GetValueText(int typeID, int valueID);
    // Appends the values of the type in list order, then sorts the whole array by identifier;
    // the array's size.
    int GetValuesForType(int typeID, ValueList& out);
    int GetValuesForType(int typeID, ValueList& out) const {
        return const_cast<CAttributes*>(this)->GetValuesForType(typeID, out);
    }
    // The first value of that type whose text equals text without regard to case.
    CAttributeValue* FindValueByText(int typeID, std::wstring_view text);
    // That value, or a new one (next value identifier, state new) appended to the list.
    CAttributeValue* FindOrAddValue(int typeID, std::wstring_view text);

    // Fill a person's working collection from the family's lists: shared entries themselves,
    // others as copies (made unchanged when reset is not 0).
    void TakeTypes(const TypeList& types, int reset);
    void TakeValues(const ValueList& values, int reset);
    // Attaches the reference database's types and values: each replaces the first own entry of
    // its identifier (values: of its identifier and type) and is appended itself, unless a
    // shared entry holds that place already.
    void MergeTypes(const TypeList& types, const ValueList& values);
    // Takes the type out of the list (when it is there) and frees it unless it is shared.
    void RemoveType(CAttributeType* type);

    // Adds the values users added (state new) to Attribute_Values; values are never changed or
    // deleted there. Part of Save.
    bool SaveAttributeValues(CDatabaseCommon* database, const Progress& progress);

    // A new attribute (state new) of that type and owner with identifier id (0: the next one),
    // added to the collection. Its answer is the type's value whose text equals text (case
    // aside), else text itself.
    static CAttribute* AddAttribute(CAttributes* collection, int typeID, std::wstring_view text,
                                    int objectType, int objectID, int id);
    // The same with a value given by identifier and no text.
    static CAttribute* AddAttributeWithValue(CAttributes* collection, int typeID, int valueID, int objectType,
                                             int objectID, int id);

private:
    bool ReadTable(CDatabaseCommon* database, const Progress& progress, bool pool);

    // The users' texts read apart and not pooled yet, each once in the order first met; the
    // attributes from m_unpooledFrom on hold a place in this list instead of a pool handle.
    std::vector<std::string> m_unpooledTexts;
    std::size_t m_unpooledFrom = 0;
    TypeList m_arrTypes;
    ValueList m_arrValues;
    CAttributeIndex m_index;
};

// The next attribute and attribute value identifiers back to 1000 (a family was closed).
void ResetAttributeIDs();
