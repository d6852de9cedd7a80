#pragma once
// A NOTE record: a note text that other records point to.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/AutomatedRecordIdManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/UserReferenceManager.h"

namespace GEDCOMParser {

class NoteRecord : public GEDCOMElement,
                   public AttachmentManager,
                   public AutomatedRecordIdManager,
                   public ChangelogManager,
                   public UserReferenceManager {
public:
    explicit NoteRecord(const std::wstring& xref = std::wstring());
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    // The note without blanks at its ends; line breaks stand for CONT lines, empty ones at its end
    // included.
    virtual std::wstring GetText() const;
    // Whether GetText is not empty, without making the text.
    bool HasText() const { return !m_strText.ConsistsOf(" \t"); }
    virtual std::wstring GetSubmitter() const { return m_strSubmitter; }
    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetText(CompactText text) { m_strText = std::move(text); }
    void SetSubmitter(const std::wstring& xref) { m_strSubmitter = xref; }

    // Continue the text with a blank (CONC) or a line break (CONT) between when it is not empty.
    void AppendText(const std::wstring& text);
    void AppendTextLine(const std::wstring& text);

private:
    CompactText m_strXRef;
    // Untrimmed while it grows, so that empty CONT lines inside the note are kept.
    CompactText m_strText;
    CompactText m_strSubmitter; // _SUBMITTERID
};

} // namespace GEDCOMParser
