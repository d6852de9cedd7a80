#pragma once
// The CHAN structure of a record: the date and time of its last change.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class ChangeDate : public GEDCOMElement, public AttachmentManager {
public:
    ChangeDate();
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetDateText() const;
    std::size_t GetDateTextLength() const { return DateManagement::TextLengthOf(m_pDate); }
    virtual std::wstring GetTime() const { return m_strTime; }
    // Always makes a new date value from the text.
    void SetDate(CompactText text);
    // An empty value is made when it is first asked for before a date was set.
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const;
    void SetTime(const std::wstring& text) { m_strTime = text; }

private:
    // None until a date is set or asked for: SetDate makes its own.
    mutable std::shared_ptr<DateManagement::DateValue> m_pDate;
    CompactText m_strTime; // TIME under DATE
};

} // namespace GEDCOMParser
