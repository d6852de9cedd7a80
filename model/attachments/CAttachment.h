#pragma once
// Base of the records attached to an owner record (notes, sources, media, witnesses): the
// owner's kind and identifier. They change only through SetObject, so that the owner index of
// the collection holding the record always knows which records belong to which owner.

#include "model/base/IFamilyObject.h"

#include <cstdint>

template <class TRecord> class TOwnerIndex;

class CAttachment : public IFamilyObject {
public:
    CAttachment() = default;
    // Tells the owner index that the record is gone.
    ~CAttachment() override;

    int GetObjectID() const { return m_nObjectID; }
    int GetObjectType() const { return m_nObjectType; }
    // The owner: its kind (OBJECT_PERSON, OBJECT_EVENT ...) and identifier.
    void SetObject(int objectType, int objectID);
    bool BelongsTo(int objectID, int objectType) const {
        return m_nObjectID == objectID && m_nObjectType == objectType;
    }

private:
    friend class TOwnerIndex<CAttachment>;
    int m_nObjectID = 0;
    int m_nObjectType = 0;
    TOwnerIndex<CAttachment>* m_pOwnerIndex = nullptr;
    // The record's place in its collection's order, kept by the owner index.
    std::uint64_t m_nOwnerSeq = 0;
};
