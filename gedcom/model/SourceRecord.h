#pragma once
// A SOUR record: a source with author, title, publication, text, recorded data and the
// repository that holds it.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/UserReferenceManager.h"

namespace GEDCOMParser {

class SourceRepositoryCitation;

class SourceRecord : public GEDCOMElement,
                     public AttachmentManager,
                     public ChangelogManager,
                     public UserReferenceManager {
public:
    // The DATA of a source: the events it records and the responsible agency.
    class Data : public GEDCOMElement, public AttachmentManager {
    public:
        // One EVEN line of the data: the events recorded, with date and place.
        class Event : public GEDCOMElement {
        public:
            Event();
            void Accept(GEDCOMVisitor* visitor) override;
            ~Event() override;

            virtual std::wstring GetEventsRecorded() const { return m_strEventsRecorded; }
            virtual std::wstring GetDateText() const;
            virtual std::wstring GetPlace() const { return m_strPlace; }
            void SetEventsRecorded(const std::wstring& text) { m_strEventsRecorded = text; }
            void SetPlace(const std::wstring& text) { m_strPlace = text; }
            // Made empty with the event; its text is set through the value.
            std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }

        private:
            CompactText m_strEventsRecorded; // the EVEN value
            CompactText m_strPlace;          // PLAC
            std::shared_ptr<DateManagement::DateValue> m_pDate;
        };

        Data();
        void Accept(GEDCOMVisitor* visitor) override;

        virtual std::wstring GetAgency() const { return m_strAgency; }
        void SetAgency(const std::wstring& text) { m_strAgency = text; }
        // Callers append.
        ElementListPtr<Event> GetEvents() const { return m_pEvents; }

    private:
        ElementListPtr<Event> m_pEvents;
        CompactText m_strAgency; // AGNC
    };

    explicit SourceRecord(const std::wstring& xref = std::wstring());
    ~SourceRecord() override;
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    virtual std::wstring GetAuthor() const { return m_strAuthor; }
    virtual std::wstring GetTitle() const { return m_strTitle; }
    virtual std::wstring GetAbbreviation() const { return m_strAbbreviation; }
    virtual std::wstring GetPublication() const { return m_strPublication; }
    virtual std::wstring GetText() const { return m_strText; }
    virtual std::wstring GetRecordId() const { return m_strRecordId; }
    virtual std::wstring GetSubmitter() const { return m_strSubmitter; }

    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetAuthor(const std::wstring& text) { m_strAuthor = text; }
    void SetTitle(const std::wstring& text) { m_strTitle = text; }
    void SetAbbreviation(const std::wstring& text) { m_strAbbreviation = text; }
    void SetPublication(const std::wstring& text) { m_strPublication = text; }
    void SetText(const std::wstring& text) { m_strText = text; }
    void SetRecordId(const std::wstring& text) { m_strRecordId = text; }
    void SetSubmitter(const std::wstring& xref) { m_strSubmitter = xref; }

    // Continue a text with a blank (CONC) or a line break (CONT) between when it is not empty;
    // nothing is trimmed.
    void AppendAuthor(const std::wstring& text);
    void AppendTitle(const std::wstring& text);
    void AppendPublication(const std::wstring& text);
    void AppendText(const std::wstring& text);
    void AppendAuthorLine(const std::wstring& text);
    void AppendTitleLine(const std::wstring& text);
    void AppendPublicationLine(const std::wstring& text);
    void AppendTextLine(const std::wstring& text);

    // The given data, or a new one from the factory when none is given, replaces the held one.
    std::shared_ptr<Data> SetData(std::shared_ptr<Data> data = nullptr);
    // Empty until set.
    std::shared_ptr<Data> GetData() const { return m_pData; }
    // Made with the record.
    std::shared_ptr<SourceRepositoryCitation> GetRepositoryCitation() const { return m_pRepositoryCitation; }

private:
    CompactText m_strXRef;
    CompactText m_strAuthor;                                         // AUTH
    CompactText m_strTitle;                                          // TITL
    CompactText m_strAbbreviation;                                   // ABBR
    CompactText m_strPublication;                                    // PUBL
    CompactText m_strText;                                           // TEXT
    CompactText m_strRecordId;                                       // RIN
    CompactText m_strSubmitter;                                      // _SUBMITTERID
    std::shared_ptr<Data> m_pData;                                   // DATA
    std::shared_ptr<SourceRepositoryCitation> m_pRepositoryCitation; // REPO
};

} // namespace GEDCOMParser
