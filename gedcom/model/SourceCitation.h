#pragma once
// A SOUR structure under an element: a pointer to a source record with page, event, role, data
// and quality, or a description of a source without record.

#include "gedcom/model/Attachment.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class SourceCitation : public GEDCOMElement, public Attachment, public AttachmentManager {
public:
    SourceCitation();
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetSource() const { return m_strSource; }
    virtual std::wstring GetPage() const { return m_strPage; }
    virtual std::wstring GetEvent() const { return m_strEvent; }
    virtual std::wstring GetRole() const { return m_strRole; }
    virtual std::wstring GetDataDateText() const;
    // Made empty with the citation; its text is set through the value.
    virtual std::shared_ptr<DateManagement::DateValue> GetDataDate() const { return m_pDataDate; }
    virtual std::wstring GetDataText() const { return m_strDataText; }
    virtual std::wstring GetQuality() const { return m_strQuality; }
    virtual std::wstring GetDescription() const { return m_strDescription; }
    virtual std::wstring GetText() const { return m_strText; }

    void SetSource(const std::wstring& xref) { m_strSource = xref; }
    void SetPage(const std::wstring& text) { m_strPage = text; }
    void SetEvent(const std::wstring& text) { m_strEvent = text; }
    void SetRole(const std::wstring& text) { m_strRole = text; }
    void SetDataText(const std::wstring& text) { m_strDataText = text; }
    void SetQuality(const std::wstring& text) { m_strQuality = text; }
    void SetDescription(const std::wstring& text) { m_strDescription = text; }
    void SetText(const std::wstring& text) { m_strText = text; }

private:
    std::shared_ptr<DateManagement::DateValue> m_pDataDate; // DATE under DATA
    CompactText m_strSource;                                // the SOUR value in the pointer form
    CompactText m_strPage;                                  // PAGE
    CompactText m_strEvent;                                 // EVEN
    CompactText m_strRole;                                  // ROLE under EVEN
    CompactText m_strDataText;                              // TEXT under DATA
    CompactText m_strQuality;                               // QUAY
    CompactText m_strDescription;                           // the SOUR value without a source record
    CompactText m_strText;                                  // TEXT without a source record
};

} // namespace GEDCOMParser
