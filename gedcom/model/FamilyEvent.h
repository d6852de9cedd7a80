#pragma once
// An event of a family (ANUL, CENS, DIV ... MARS, else EVEN) with its event detail.

#include "gedcom/model/EventDetailManager.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class FamilyEvent : public GEDCOMElement, public EventDetailManager {
public:
    FamilyEvent();
    void Accept(GEDCOMVisitor* visitor) override;
    ~FamilyEvent() override;

    int GetTypeCode() const { return m_nTypeCode; }
    void SetTypeCode(int code) { m_nTypeCode = code; }

private:
    int m_nTypeCode = 0;
};

} // namespace GEDCOMParser
