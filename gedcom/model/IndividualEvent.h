#pragma once
// An event of an individual (BIRT, CHR, DEAT ... EVEN) with its event detail.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/EventDetailManager.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/RareTexts.h"

namespace GEDCOMParser {

// The type code of a birth (BIRT, the first of the individual event tags).
constexpr int kIndividualEventBirth = 1;

class IndividualEvent : public GEDCOMElement, public EventDetailManager {
public:
    IndividualEvent();
    void Accept(GEDCOMVisitor* visitor) override;
    ~IndividualEvent() override;

    virtual int GetTypeCode() const { return m_nTypeCode; }
    // The event's name by its type code: "None" for 0, "Unmanaged event" outside the table.
    virtual std::wstring GetTypeName() const;
    virtual std::wstring GetFamily() const { return m_rare.Get(&Rare::family); }
    virtual std::wstring GetAdoptedBy() const { return m_rare.Get(&Rare::adoptedBy); }

    void SetTypeCode(int code) { m_nTypeCode = code; }
    void SetFamily(const std::wstring& xref) { m_rare.Set(&Rare::family, xref); }
    void SetAdoptedBy(const std::wstring& text) { m_rare.Set(&Rare::adoptedBy, text); }

private:
    int m_nTypeCode = 0;
    // Only births and adoptions name a family: a file of a hundred thousand persons has hundreds
    // of thousands of events, and without the two texts an event fits a smaller block.
    struct Rare {
        CompactText family;    // FAMC under the event
        CompactText adoptedBy; // ADOP under that FAMC
    };
    RareTexts<Rare> m_rare;
};

} // namespace GEDCOMParser
