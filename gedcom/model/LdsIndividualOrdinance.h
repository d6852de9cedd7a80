#pragma once
// An LDS ordinance of an individual (BAPL, CONL, ENDL, SLGC).

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class LdsIndividualOrdinance : public GEDCOMElement, public AttachmentManager {
public:
    LdsIndividualOrdinance();
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetStatus() const { return m_strStatus; }
    virtual std::wstring GetDateText() const;
    virtual std::wstring GetTemple() const { return m_strTemple; }
    virtual std::wstring GetPlace() const { return m_strPlace; }
    virtual std::wstring GetFamily() const { return m_strFamily; }

    // 1 BAPL, 2 CONL, 3 ENDL, 4 SLGC.
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    void SetStatus(const std::wstring& text) { m_strStatus = text; }
    void SetTemple(const std::wstring& text) { m_strTemple = text; }
    void SetPlace(const std::wstring& text) { m_strPlace = text; }
    void SetFamily(const std::wstring& xref) { m_strFamily = xref; }
    // Made empty with the ordinance; its text is set through the value.
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }

private:
    int m_nKind = 0;
    std::shared_ptr<DateManagement::DateValue> m_pDate;
    CompactText m_strStatus; // STAT
    CompactText m_strTemple; // TEMP
    CompactText m_strPlace;  // PLAC
    CompactText m_strFamily; // FAMC
};

} // namespace GEDCOMParser
