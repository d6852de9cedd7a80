#pragma once
// The REPO structure of a source record: the repository with the call numbers of the source in it.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class SourceRepositoryCitation : public GEDCOMElement, public AttachmentManager {
public:
    // One CALN line with the MEDI under it.
    class SourceCallNumber : public GEDCOMElement {
    public:
        SourceCallNumber();
        void Accept(GEDCOMVisitor* visitor) override;
        ~SourceCallNumber() override;

        virtual std::wstring GetCallNumber() const { return m_strCallNumber; }
        virtual std::wstring GetMedium() const { return m_strMedium; }
        void SetCallNumber(const std::wstring& text) { m_strCallNumber = text; }
        void SetMedium(const std::wstring& text) { m_strMedium = text; }

    private:
        CompactText m_strCallNumber; // CALN
        CompactText m_strMedium;     // MEDI
    };

    SourceRepositoryCitation();
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetRepository() const { return m_strRepository; }
    void SetRepository(const std::wstring& xref) { m_strRepository = xref; }
    // Callers append to the list.
    ElementListPtr<SourceCallNumber> GetCallNumbers() const { return m_pCallNumbers; }

private:
    CompactText m_strRepository; // the REPO record's xref
    ElementListPtr<SourceCallNumber> m_pCallNumbers;
};

} // namespace GEDCOMParser
