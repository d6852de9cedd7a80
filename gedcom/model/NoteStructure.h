#pragma once
// A NOTE structure under an element: a pointer to a note record, or the note's own text.

#include "gedcom/model/Attachment.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class NoteStructure : public GEDCOMElement, public Attachment, public AttachmentManager {
public:
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetNoteRecord() const { return m_strNoteRecord; }
    const CompactText& GetNoteRecordText() const { return m_strNoteRecord; }
    std::size_t GetNoteRecordLength() const { return m_strNoteRecord.Length(); }
    // Line breaks stand for CONT lines.
    virtual std::wstring GetText() const { return m_strText; }
    void SetNoteRecord(CompactText xref) { m_strNoteRecord = std::move(xref); }
    void SetText(CompactText text) { m_strText = std::move(text); }

private:
    CompactText m_strNoteRecord;
    CompactText m_strText;
};

} // namespace GEDCOMParser
