#pragma once
// A REFN line of a record with the TYPE under it.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class UserReference : public GEDCOMElement {
public:
    UserReference();
    void Accept(GEDCOMVisitor* visitor) override;
    ~UserReference() override;

    virtual std::wstring GetReference() const { return m_strReference; }
    virtual std::wstring GetType() const { return m_strType; }
    void SetReference(const std::wstring& text) { m_strReference = text; }
    void SetType(const std::wstring& text) { m_strType = text; }

private:
    CompactText m_strReference; // REFN
    CompactText m_strType;      // TYPE
};

} // namespace GEDCOMParser
