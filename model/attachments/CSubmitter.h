#pragma once
// A submitter: the person or body that recorded information of the family, known by its name
// (a handle into the text pool).

#include "model/base/IFamilyObject.h"

class CSubmitter : public IFamilyObject {
public:
    // A non-zero takeNewID draws the next submitter identifier; zero leaves it 0.
    explicit CSubmitter(int takeNewID = 0);

    // No name, no change date; the submitter counts as changed.
    void Clear() override;
    void SetID(int id) override;
    // Identifier, name handle and change date, then the other's state.
    void CopyFrom(const IFamilyObject* other) override;
    void FreeStrings() override { m_nName = -1; }

    // The pooled name; null when the submitter has none.
    const wchar_t* GetName() const;
    // Pools the name (an empty text gives none).
    void SetName(const wchar_t* name);

    int m_nName = -1;
};

// The next submitter identifier back to 1000 (a family was closed).
void ResetSubmitterIDs();
