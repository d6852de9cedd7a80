/*
 * Keeps the xref and the name of a repository as compact texts and takes the rest of its state
 * from the manager base classes. The setters replace a text whole, and the getters build a new
 * wide string on each call.
 */
#pragma once
// A REPO record: an archive or library that holds sources.

#include "gedcom/model/AddressManager.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/AutomatedRecordIdManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/UserReferenceManager.h"

namespace GEDCOMParser {

class RepositoryRecord : public GEDCOMElement,
                         public AttachmentManager,
                         public AutomatedRecordIdManager,
                         public AddressManager,
                         public ChangelogManager,
                         public UserReferenceManager {
public:
    // Explicit, so that a wide string is not silently converted to a record; without an argument
    // the xref is empty until SetXRef.
    explicit RepositoryRecord(const std::wstring& xref = std::wstring());
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    virtual std::wstring GetName() const { return m_strName; }
    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetName(const std::wstring& text) { m_strName = text; }

private:
    CompactText m_strXRef;
    CompactText m_strName; // NAME
};

} // namespace GEDCOMParser
