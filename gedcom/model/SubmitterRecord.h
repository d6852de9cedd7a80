/*
 * Keeps the xref, name, file number and languages of a submitter, with address, attachments and
 * the other shared parts coming from the base classes. The single texts are replaced through
 * setters, whereas languages are added to a list that the record hands out.
 */
#pragma once
// A SUBM record: the person or body that submitted the data.

#include "gedcom/model/AddressManager.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/AutomatedRecordIdManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class SubmitterRecord : public GEDCOMElement,
                        public AttachmentManager,
                        public AutomatedRecordIdManager,
                        public AddressManager,
                        public ChangelogManager {
public:
    // Explicit, so that a wide string does not pass for a record; the default gives an empty xref.
    explicit SubmitterRecord(const std::wstring& xref = std::wstring());
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    virtual std::wstring GetName() const { return m_strName; }
    virtual std::wstring GetRecordFileNumber() const { return m_strRecordFileNumber; }
    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetName(const std::wstring& text) { m_strName = text; }
    void SetRecordFileNumber(const std::wstring& text) { m_strRecordFileNumber = text; }
    // One LANG line each; callers append.
    TextListPtr GetLanguages() const { return m_pLanguages; }

private:
    CompactText m_strXRef;
    CompactText m_strName;             // NAME
    CompactText m_strRecordFileNumber; // RFN
    // GetLanguages shares this very list, so an appended entry is in the record at once; no setter
    // replaces it.
    TextListPtr m_pLanguages;          // LANG
};

} // namespace GEDCOMParser
