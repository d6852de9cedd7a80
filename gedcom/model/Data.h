#pragma once
// The DATA under the header's SOUR: the name of the source data with its date and copyright.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Data : public GEDCOMElement {
public:
    Data();
    void Accept(GEDCOMVisitor* visitor) override;
    ~Data() override;

    virtual std::wstring GetName() const { return m_strName; }
    virtual std::wstring GetDateText() const;
    virtual std::wstring GetRightsNotice() const { return m_strRightsNotice; }
    void SetName(const std::wstring& text) { m_strName = text; }
    void SetRightsNotice(const std::wstring& text) { m_strRightsNotice = text; }
    // Made empty with the data; its text is set through the value.
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }

private:
    CompactText m_strName;                              // the DATA value
    std::shared_ptr<DateManagement::DateValue> m_pDate; // DATE
    CompactText m_strRightsNotice;                      // COPR
};

} // namespace GEDCOMParser
