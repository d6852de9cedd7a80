#pragma once
// One family-model attribute carried through a GEDCOM file as the program's _ATTR structure:
// its identifier, attribute type, attribute value, value text and change date.

#include "gedcom/model/CompactText.h"

#include <string>
#include <utility>

namespace GEDCOMParser {

class CustomAttribute {
public:
    CustomAttribute() = default;
    // The three numbers are kept as decimal texts; the change date stays empty.
    CustomAttribute(int id, int typeId, int valueId, const std::wstring& value);

    std::wstring GetID() const { return m_strID; }
    const CompactText& GetIDText() const { return m_strID; }
    // The identifier as a number, as StringToInt reads GetID().
    int GetIDNumber() const;
    void SetID(CompactText text) { m_strID = std::move(text); }
    std::wstring GetTypeID() const { return m_strTypeID; }
    void SetTypeID(const std::wstring& text) { m_strTypeID = text; }
    std::wstring GetValueID() const { return m_strValueID; }
    void SetValueID(const std::wstring& text) { m_strValueID = text; }
    std::wstring GetValue() const { return m_strValue; }
    void SetValue(const std::wstring& text) { m_strValue = text; }
    std::wstring GetChangeDate() const { return m_strChangeDate; }
    void SetChangeDate(const std::wstring& text) { m_strChangeDate = text; }

private:
    CompactText m_strID;         // _ID
    CompactText m_strTypeID;     // _TYPEID
    CompactText m_strValueID;    // _VALUEID
    CompactText m_strValue;      // _VALUE
    CompactText m_strChangeDate; // _CHANDATE
};

} // namespace GEDCOMParser
