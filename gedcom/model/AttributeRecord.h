#pragma once
// The program's level-0 _ATTR record: one family-model attribute, read from files and never
// written.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/AutomatedRecordIdManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/UserReferenceManager.h"

namespace GEDCOMParser {

class AttributeRecord : public GEDCOMElement,
                        public AttachmentManager,
                        public AutomatedRecordIdManager,
                        public ChangelogManager,
                        public UserReferenceManager {
public:
    // Keeps only the number that the xref's leading decimal digits give.
    explicit AttributeRecord(const std::wstring& xref = std::wstring());
    // Does nothing: attribute records are never written.
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetValue() const { return m_strValue; }
    // The number in decimal.
    virtual std::wstring GetXRef() const;
    virtual int GetIdType() const { return m_nIdType; }
    virtual int GetIdValue() const { return m_nIdValue; }
    virtual std::wstring GetLineValue() const { return m_strLineValue; }

    int GetNumber() const { return m_nNumber; }
    void SetNumber(const std::wstring& text);
    void SetIdType(int idType) { m_nIdType = idType; }
    void SetIdValue(int idValue) { m_nIdValue = idValue; }
    // Both texts are trimmed before they are stored.
    void SetValue(const std::wstring& text);
    void SetLineValue(const std::wstring& text);

private:
    int m_nIdType = 0;          // _IDTYPE
    int m_nNumber = 0;          // the record's xref
    int m_nIdValue = 0;         // _IDVALUE
    CompactText m_strValue;     // _VALUE
    CompactText m_strLineValue; // the value of the _ATTR line
};

} // namespace GEDCOMParser
