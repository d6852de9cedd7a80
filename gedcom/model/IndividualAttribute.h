#pragma once
// An attribute of an individual (CAST, DSCR ... FACT): its value with the event detail.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/EventDetailManager.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class IndividualAttribute : public GEDCOMElement, public EventDetailManager {
public:
    IndividualAttribute();
    void Accept(GEDCOMVisitor* visitor) override;
    ~IndividualAttribute() override;

    // The value without white space at its ends; line breaks inside it are kept.
    virtual std::wstring GetValue() const;
    void SetValue(CompactText value) { m_strValue = std::move(value); }
    int GetTypeCode() const { return m_nTypeCode; }
    void SetTypeCode(int code) { m_nTypeCode = code; }

    // Continue the value: a blank (CONC) or a line break (CONT) between when the value is not
    // empty, then the text.
    void AppendValue(const std::wstring& text);
    void AppendValueLine(const std::wstring& text);

private:
    int m_nTypeCode = 0;
    // Untrimmed while it grows, so that an empty continuation line still counts.
    CompactText m_strValue;
};

} // namespace GEDCOMParser
