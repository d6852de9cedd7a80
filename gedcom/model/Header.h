#pragma once
// The HEAD of a GEDCOM file: the source program, destination, transmission date, character set,
// GEDCOM version and the program's re-import mark.

#include "gedcom/model/AddressManager.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Data;

class Header : public GEDCOMElement, public AddressManager, public AttachmentManager {
public:
    Header();
    ~Header() override;
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetSource() const { return m_strSource; }
    virtual std::wstring GetVersion() const { return m_strVersion; }
    virtual std::wstring GetProductName() const { return m_strProductName; }
    virtual std::wstring GetCorporation() const { return m_strCorporation; }
    virtual std::wstring GetDestination() const { return m_strDestination; }
    virtual std::wstring GetDateText() const;
    virtual std::wstring GetTime() const { return m_strTime; }
    virtual std::wstring GetSubmitter() const { return m_strSubmitter; }
    virtual std::wstring GetSubmission() const { return m_strSubmission; }
    virtual std::wstring GetFile() const { return m_strFile; }
    virtual std::wstring GetRightsNotice() const { return m_strRightsNotice; }
    virtual std::wstring GetGEDCOMVersion() const { return m_strGEDCOMVersion; }
    virtual std::wstring GetGEDCOMForm() const { return m_strGEDCOMForm; }
    virtual std::wstring GetCharacterSet() const { return m_strCharacterSet; }
    virtual std::wstring GetCharacterSetVersion() const { return m_strCharacterSetVersion; }
    virtual std::wstring GetLanguage() const { return m_strLanguage; }
    virtual std::wstring GetPlaceForm() const { return m_strPlaceForm; }
    virtual std::wstring GetNote() const { return m_strNote; }
    std::wstring GetReimport() const { return m_strReimport; }

    void SetSource(const std::wstring& text) { m_strSource = text; }
    void SetVersion(const std::wstring& text) { m_strVersion = text; }
    void SetProductName(const std::wstring& text) { m_strProductName = text; }
    void SetCorporation(const std::wstring& text) { m_strCorporation = text; }
    void SetDestination(const std::wstring& text) { m_strDestination = text; }
    void SetTime(const std::wstring& text) { m_strTime = text; }
    void SetSubmitter(const std::wstring& xref) { m_strSubmitter = xref; }
    void SetSubmission(const std::wstring& xref) { m_strSubmission = xref; }
    void SetFile(const std::wstring& text) { m_strFile = text; }
    void SetRightsNotice(const std::wstring& text) { m_strRightsNotice = text; }
    void SetGEDCOMVersion(const std::wstring& text) { m_strGEDCOMVersion = text; }
    void SetGEDCOMForm(const std::wstring& text) { m_strGEDCOMForm = text; }
    void SetCharacterSet(const std::wstring& text) { m_strCharacterSet = text; }
    void SetCharacterSetVersion(const std::wstring& text) { m_strCharacterSetVersion = text; }
    void SetLanguage(const std::wstring& text) { m_strLanguage = text; }
    void SetPlaceForm(const std::wstring& text) { m_strPlaceForm = text; }
    void SetNote(const std::wstring& text) { m_strNote = text; }
    void SetReimport(const std::wstring& text) { m_strReimport = text; }

    // Always makes a new date value from the text.
    void SetDate(const std::wstring& text);
    // Empty until a date was set.
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }

    // The source data; SetData keeps the one passed, an empty one included.
    std::shared_ptr<Data> GetData() const { return m_pData; }
    void SetData(std::shared_ptr<Data> data) { m_pData = std::move(data); }

    // Continue the note with a blank (AppendNote) or a line break (AppendNoteLine) between when
    // it is not empty; nothing is trimmed.
    void AppendNote(const std::wstring& text);
    void AppendNoteLine(const std::wstring& text);

private:
    std::shared_ptr<DateManagement::DateValue> m_pDate; // DATE
    std::shared_ptr<Data> m_pData;                      // DATA under SOUR
    CompactText m_strSource;                            // SOUR
    CompactText m_strVersion;                           // VERS under SOUR
    CompactText m_strProductName;                       // NAME under SOUR
    CompactText m_strCorporation;                       // CORP under SOUR
    CompactText m_strDestination;                       // DEST
    CompactText m_strTime;                              // TIME under DATE
    CompactText m_strSubmitter;                         // SUBM
    CompactText m_strSubmission;                        // SUBN
    CompactText m_strFile;                              // FILE
    CompactText m_strRightsNotice;                      // COPR
    CompactText m_strGEDCOMVersion;                     // VERS under GEDC
    CompactText m_strGEDCOMForm;                        // FORM under GEDC
    CompactText m_strCharacterSet;                      // CHAR
    CompactText m_strCharacterSetVersion;               // VERS under CHAR
    CompactText m_strLanguage;                          // LANG
    CompactText m_strPlaceForm;                         // FORM under PLAC
    CompactText m_strNote;                              // NOTE
    CompactText m_strReimport;                          // _REIMPORT
};

} // namespace GEDCOMParser
