#pragma once
// A SOUR structure under an element: a pointer to a source record with page, event, role, data
// and quality, or a description of a source without record.

#include "gedcom/model/Attachment.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/RareTexts.h"

namespace GEDCOMParser {

class SourceCitation : public GEDCOMElement, public Attachment, public AttachmentManager {
public:
    SourceCitation();
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetSource() const { return m_strSource; }
    std::size_t GetSourceLength() const { return m_strSource.Length(); }
    virtual std::wstring GetPage() const { return m_strPage; }
    virtual std::wstring GetEvent() const { return m_rare.Get(&Rare::event); }
    virtual std::wstring GetRole() const { return m_rare.Get(&Rare::role); }
    virtual std::wstring GetDataDateText() const;
    // An empty value is made when it is first asked for; its text is set through the value.
    virtual std::shared_ptr<DateManagement::DateValue> GetDataDate() const;
    virtual std::wstring GetDataText() const { return m_rare.Get(&Rare::dataText); }
    virtual std::wstring GetQuality() const;
    virtual std::wstring GetDescription() const { return m_rare.Get(&Rare::description); }
    virtual std::wstring GetText() const { return m_rare.Get(&Rare::text); }
    // The text of the NOTE lines written below the citation itself (a NOTE that points to a
    // record is a note structure of the citation).
    std::wstring GetNoteText() const { return m_rare.Get(&Rare::note); }

    void SetSource(CompactText xref) { m_strSource = std::move(xref); }
    // An import frees the PAGE texts in its static pass, so they take blocks of the isolated pages.
    void SetPage(CompactText text) {
        m_strPage = std::move(text);
        m_strPage.MoveToIsolatedBlock();
    }
    void SetEvent(CompactText text) { m_rare.Set(&Rare::event, std::move(text)); }
    void SetRole(CompactText text) { m_rare.Set(&Rare::role, std::move(text)); }
    void SetDataText(CompactText text) { m_rare.Set(&Rare::dataText, std::move(text)); }
    void SetQuality(CompactText text);
    void SetDescription(CompactText text) { m_rare.Set(&Rare::description, std::move(text)); }
    void SetText(CompactText text) { m_rare.Set(&Rare::text, std::move(text)); }
    void SetNoteText(CompactText text) { m_rare.Set(&Rare::note, std::move(text)); }
    // Frees everything but the pointer to the source record: page, quality, data and the texts
    // of a source without record; GetDataDate is then empty.
    void ReleaseDetails();
    // Frees the details once their owner took them over as one handle of its own (the family's
    // handle of the pooled citation; -1 for a citation without details).
    void ReleaseDetailsKept(int handle) {
        ReleaseDetails();
        m_nKeptDetails = handle;
    }
    bool AreDetailsReleased() const { return m_bDetailsReleased; }
    int GetKeptDetails() const { return m_nKeptDetails; }

private:
    // The texts that few citations have, in a part made by the first of them: a large file
    // holds hundreds of thousands of citations, nearly all a pointer with a page and a quality.
    struct Rare {
        CompactText event;       // EVEN
        CompactText role;        // ROLE under EVEN
        CompactText dataText;    // TEXT under DATA
        CompactText description; // the SOUR value without a source record
        CompactText text;        // TEXT without a source record
        CompactText quality;     // QUAY other than one digit
        CompactText note;        // the text of NOTE lines without a record
        // DATE under DATA: nearly every citation of a file has none, so none is made before it
        // is asked for.
        std::shared_ptr<DateManagement::DateValue> dataDate;
    };

    CompactText m_strSource; // the SOUR value in the pointer form
    CompactText m_strPage;   // PAGE
    // GetDataDate makes the value it gives.
    mutable RareTexts<Rare> m_rare;
    // QUAY when it is one digit, as nearly every one is; '\0' for none or one kept in m_rare.
    char m_quality = '\0';
    // ReleaseDetails was called: no value is made any more.
    bool m_bDetailsReleased = false;
    // The details as their owner keeps them, once released (ReleaseDetailsKept).
    int m_nKeptDetails = -1;
};

} // namespace GEDCOMParser
