#pragma once
// An event type: what an event is (birth, death, marriage, contact ...), its GEDCOM tag and the
// kind of object its events belong to. The reference database owns its types; a family owns
// the rows of its own table, among them the types the user added (identifiers from 1000).

#include "model/base/CType.h"

#include <string>

// Event types with fixed meanings.
enum : int { EVENT_TYPE_BIRTH = 2, EVENT_TYPE_DEATH = 13, EVENT_TYPE_MARRIAGE = 29, EVENT_TYPE_CONTACT = 55 };

class CEventType : public CType {
public:
    // id -1 draws the next event type identifier; an identifier at or above the counter raises
    // it. The counter starts again at 1000 when a family is closed (the reference database's
    // types lie below 1000).
    CEventType(int id = 0, const wchar_t* name = nullptr, const wchar_t* gedcomTag = nullptr,
               int referencedObjectType = 0);
    ~CEventType() override;

    void SetID(int id) override;
    // Everything but the internal remark; the state is taken as it is.
    void CopyFrom(const IFamilyObject* other) override;

    std::wstring GetVariants() const { return variants ? variants : L""; }
    static void ResetIDs();

    // Kind of object that events of this type belong to: 1 person, 2 relationship, 3 event.
    int referenced_object_type_id = 0;
    int attribute_type_id = 0;
    int single_type = 0;
    // An entry with a remark is never found by its name in free texts.
    std::wstring comment_internal;
    // Further names, separated by "|".
    wchar_t* variants = nullptr;
    int referenced_object_subtype_id = 0;
};
