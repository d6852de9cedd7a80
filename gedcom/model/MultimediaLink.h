#pragma once
// An OBJE structure under a record, event or name: a pointer to a multimedia record or the file
// itself with its format, title, date and place.

#include "gedcom/model/AddressManager.h"
#include "gedcom/model/Attachment.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Place;

class MultimediaLink : public GEDCOMElement,
                       public Attachment,
                       public AttachmentManager,
                       public AddressManager {
public:
    MultimediaLink();
    ~MultimediaLink() override;
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetRecord() const { return m_strRecord; }
    std::size_t GetRecordLength() const { return m_strRecord.Length(); }
    // Format and medium are kept and returned in capitals.
    virtual std::wstring GetFormat() const;
    virtual std::wstring GetMedium() const;
    virtual std::wstring GetTitle() const { return m_strTitle; }
    virtual std::wstring GetFile() const { return m_strFile; }
    virtual std::wstring GetIdType1() const { return m_strIdType1; }
    virtual std::wstring GetIdType2() const { return m_strIdType2; }
    virtual std::wstring GetId1() const { return m_strId1; }
    virtual std::wstring GetId2() const { return m_strId2; }
    const CompactText& GetId1Text() const { return m_strId1; }
    const CompactText& GetId2Text() const { return m_strId2; }
    // The identifiers of the dates as numbers, as StringToInt reads GetId1() and GetId2().
    int GetId1Number() const { return NumberOfText(m_strId1); }
    int GetId2Number() const { return NumberOfText(m_strId2); }
    virtual std::wstring GetTime() const { return m_strTime; }
    // The raw text of the date value; empty without one.
    virtual std::wstring GetDateText() const;

    void SetRecord(const std::wstring& xref) { m_strRecord = xref; }
    void SetFormat(const std::wstring& text);
    void SetMedium(const std::wstring& text);
    void SetTitle(const std::wstring& text) { m_strTitle = text; }
    void SetFile(const std::wstring& text) { m_strFile = text; }
    void SetIdType1(const std::wstring& text) { m_strIdType1 = text; }
    void SetIdType2(const std::wstring& text) { m_strIdType2 = text; }
    void SetId1(CompactText text) { m_strId1 = std::move(text); }
    void SetId2(CompactText text) { m_strId2 = std::move(text); }
    void SetTime(const std::wstring& text) { m_strTime = text; }

    // Replaces the text of the held date value, or makes a value from the text when there is none.
    void SetDate(const std::wstring& text);
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }

    // The given place, or a new one from the factory when none is given, replaces the held one.
    std::shared_ptr<Place> SetPlace(std::shared_ptr<Place> place = nullptr);
    std::shared_ptr<Place> GetPlace() const { return m_pPlace; }

protected:
    // Its place carries attachments of its own, which may nest further.
    void MoveNestedInto(std::vector<std::shared_ptr<AttachmentManager>>& pending) override;

private:
    CompactText m_strRecord; // the OBJE value pointing to a record
    CompactText m_strFormat; // FORM
    CompactText m_strMedium; // TYPE under FORM
    CompactText m_strTitle;  // TITL
    CompactText m_strFile;   // FILE
    CompactText m_strIdType1;
    CompactText m_strIdType2;
    CompactText m_strId1;
    CompactText m_strId2;
    CompactText m_strTime;
    std::shared_ptr<DateManagement::DateValue> m_pDate;
    std::shared_ptr<Place> m_pPlace;
};

} // namespace GEDCOMParser
