#pragma once
// An OBJE record: a media file that other records point to; the file itself is carried by a
// multimedia link among the record's own links.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/AutomatedRecordIdManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/UserReferenceManager.h"

namespace GEDCOMParser {

class MultimediaRecord : public GEDCOMElement,
                         public AttachmentManager,
                         public AutomatedRecordIdManager,
                         public ChangelogManager,
                         public UserReferenceManager {
public:
    explicit MultimediaRecord(const std::wstring& xref = std::wstring());
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    virtual std::wstring GetActual() const { return m_strActual; }
    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetActual(const std::wstring& text) { m_strActual = text; }

private:
    CompactText m_strXRef;
    CompactText m_strActual; // _ACTUAL
};

} // namespace GEDCOMParser
