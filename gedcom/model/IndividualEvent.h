#pragma once
// An event of an individual (BIRT, CHR, DEAT ... EVEN) with its event detail.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/EventDetailManager.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class IndividualEvent : public GEDCOMElement, public EventDetailManager {
public:
    IndividualEvent();
    void Accept(GEDCOMVisitor* visitor) override;
    ~IndividualEvent() override;

    virtual int GetTypeCode() const { return m_nTypeCode; }
    // The event's name by its type code: "None" for 0, "Unmanaged event" outside the table.
    virtual std::wstring GetTypeName() const;
    virtual std::wstring GetFamily() const { return m_strFamily; }
    virtual std::wstring GetAdoptedBy() const { return m_strAdoptedBy; }

    void SetTypeCode(int code) { m_nTypeCode = code; }
    void SetFamily(const std::wstring& xref) { m_strFamily = xref; }
    void SetAdoptedBy(const std::wstring& text) { m_strAdoptedBy = text; }

private:
    int m_nTypeCode = 0;
    CompactText m_strFamily;    // FAMC under the event
    CompactText m_strAdoptedBy; // ADOP under that FAMC
};

} // namespace GEDCOMParser
