#pragma once
// An attribute: one piece of typed information about a person, a relationship or an event. It
// answers with a predefined value of its type when it has one, else with a free text.

#include "model/base/IFamilyObject.h"

#include <string_view>

class CAttributeIndex;

class CAttribute : public IFamilyObject {
public:
    // A non-zero newID draws the next attribute identifier.
    explicit CAttribute(int newID = 0);
    ~CAttribute() override;

    // No type, value, owner or text, no change date; the attribute counts as changed.
    void Clear() override;
    void SetID(int id) override;
    // Identifier, type, value, owner, the text handle, change date, then the other's state.
    void CopyFrom(const IFamilyObject* other) override;
    // Drops the text (pooled texts themselves are never freed by an attribute).
    void FreeStrings() override;

    // The free text; null when there is none.
    const wchar_t* GetUserText() const;
    // Pools the text and keeps its handle (-1 for an empty text); returns the handle.
    int SetUserText(std::wstring_view text);
    int GetUserTextHandle() const { return m_nUserText; }

    // The owner: its kind (OBJECT_PERSON, OBJECT_RELATIONSHIP, OBJECT_EVENT) and identifier.
    int GetObjectType() const { return m_nObjectType; }
    int GetObjectID() const { return m_nObjectID; }
    void SetObject(int objectType, int objectID);

    // Neither a value nor a text: nothing to keep.
    bool IsEmpty() const { return m_nValueID == 0 && m_nUserText == -1; }

    static void ResetIDs();

    int m_nAttributeTypeID = 0;
    // The predefined value of the type; 0 when the attribute answers with its text.
    int m_nValueID = 0;

private:
    friend class CAttributes;
    // Tells the look-ups of the collection that holds the attribute that its owner changed.
    void OwnerChanged();

    int m_nObjectID = 0;
    int m_nObjectType = 0;
    int m_nUserText = -1;
    CAttributeIndex* m_pIndex = nullptr;
};
