#pragma once
// The look-ups of one collection of attributes: the attributes of an owner, types by
// identifier, and values by identifier and by text within their type. The index follows the
// collection as attributes are appended and change owner (they report it) and as the type and
// value lists grow; anything else makes it rebuild itself in one pass at the next look-up, so
// that the passes over a family that look up attributes stay linear.

#include "model/base/IFamilyObject.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CAttribute;
class CAttributeType;
class CAttributeValue;

class CAttributeIndex {
public:
    CAttributeIndex(const std::vector<IFamilyObject*>& attributes, const std::vector<CAttributeType*>& types,
                    const std::vector<CAttributeValue*>& values);
    CAttributeIndex(const CAttributeIndex&) = delete;
    CAttributeIndex& operator=(const CAttributeIndex&) = delete;

    // The attributes, the types or the values changed in a way the index cannot follow.
    void InvalidateAttributes();
    void InvalidateTypes();
    void InvalidateValues();
    void AttributeAppended(CAttribute* attribute);
    void AttributeChanged(CAttribute* attribute);

    // The attributes of an owner (deleted ones too), in collection order.
    const std::vector<CAttribute*>& OfObject(int objectType, int objectID);
    // Builds the attributes' look-up a stretch at a time until the moment given, so that a
    // program waiting for input does it in short steps; true once it is current. Any change of
    // the attributes in between but one appended starts it again.
    bool PrepareAttributesUntil(std::chrono::steady_clock::time_point until);
    // The first type with that identifier.
    CAttributeType* TypeByID(int typeID);
    // The first value of that type with that identifier.
    CAttributeValue* ValueByID(int typeID, int valueID);
    // The first value of that type whose text equals text without regard to case.
    CAttributeValue* ValueByText(int typeID, std::wstring_view text);

private:
    struct OwnerList {
        std::vector<CAttribute*> attributes;
        std::vector<std::size_t> orders;
    };
    static std::int64_t OwnerKey(int objectType, int objectID);
    static std::int64_t ValueKey(int typeID, int valueID);
    static std::wstring TextKey(int typeID, std::wstring_view text);
    void EnsureAttributes();
    void EnsureTypes();
    void EnsureValues();
    void IndexAttribute(CAttribute* attribute, std::size_t order);
    void UnindexAttribute(CAttribute* attribute);

    const std::vector<IFamilyObject*>& m_attributes;
    const std::vector<CAttributeType*>& m_types;
    const std::vector<CAttributeValue*>& m_values;

    bool m_bAttributesCurrent = false;
    std::size_t m_nAttributes = 0, m_nNextOrder = 0;
    // A build in stretches is under way; the attributes before m_nBuilt are indexed.
    bool m_bBuilding = false;
    std::size_t m_nBuilt = 0;
    std::unordered_map<std::int64_t, OwnerList> m_byOwner;
    std::unordered_map<const CAttribute*, std::pair<std::int64_t, std::size_t>> m_ownerOf;

    // Types and values are indexed up to these counts; entries appended later are added at the
    // next look-up.
    std::size_t m_nTypes = 0, m_nValues = 0;
    std::unordered_map<int, CAttributeType*> m_typeByID;
    std::unordered_map<std::int64_t, CAttributeValue*> m_valueByID;
    std::unordered_map<std::wstring, CAttributeValue*> m_valueByText;
};
