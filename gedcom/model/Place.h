#pragma once
// A PLAC structure: the place name with the FORM read under it.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Place : public GEDCOMElement, public AttachmentManager {
public:
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetName() const { return m_strName; }
    virtual std::wstring GetForm() const { return m_strForm; }
    void SetName(const std::wstring& name) { m_strName = name; }
    void SetForm(const std::wstring& form) { m_strForm = form; }

private:
    CompactText m_strName;
    CompactText m_strForm;
};

} // namespace GEDCOMParser
