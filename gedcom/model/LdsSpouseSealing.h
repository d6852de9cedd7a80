#pragma once
// An LDS sealing of a couple (SLGS).

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class LdsSpouseSealing : public GEDCOMElement, public AttachmentManager {
public:
    LdsSpouseSealing();
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetStatus() const { return m_strStatus; }
    virtual std::wstring GetDateText() const;
    virtual std::wstring GetTemple() const { return m_strTemple; }
    virtual std::wstring GetPlace() const { return m_strPlace; }

    void SetStatus(const std::wstring& text) { m_strStatus = text; }
    void SetTemple(const std::wstring& text) { m_strTemple = text; }
    void SetPlace(const std::wstring& text) { m_strPlace = text; }
    // Made empty with the sealing; its text is set through the value.
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }

private:
    std::shared_ptr<DateManagement::DateValue> m_pDate;
    CompactText m_strStatus; // STAT
    CompactText m_strTemple; // TEMP
    CompactText m_strPlace;  // PLAC
};

} // namespace GEDCOMParser
