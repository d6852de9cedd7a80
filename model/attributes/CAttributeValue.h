#pragma once
// A predefined answer of one attribute type: its text (the entry's name), its GEDCOM form (the
// entry's tag) and the type it belongs to. Values that users add get identifiers from a
// counter of their own that stays above every value identifier seen since the last reset.

#include "model/base/CType.h"

class CAttributeValue : public CType {
public:
    // An identifier at or above the counter raises the counter above it.
    CAttributeValue(int id = 0, const wchar_t* text = nullptr, int attributeTypeID = 0);

    // -1 takes the counter's value; an identifier at or above it raises the counter.
    void SetID(int id) override;
    // The copy of CType, then the attribute type.
    void CopyFrom(const IFamilyObject* other) override;

    static void ResetIDs();

    int m_nAttributeTypeID = 0;
};
