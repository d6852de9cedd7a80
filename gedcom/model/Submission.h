/*
 * Holds the values of a submission as plain compact texts, each with a setter that replaces it and
 * a getter that returns a new wide string. Nothing is parsed or checked on the way in, and a value
 * that was not set reads as an empty string. Only the process flag is changed when read.
 */
#pragma once
// The SUBN record of a GEDCOM file.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Submission : public GEDCOMElement {
public:
    Submission();
    void Accept(GEDCOMVisitor* visitor) override;
    ~Submission() override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    // Gives the xref as text, not the submitter record; finding the record is left to the caller.
    virtual std::wstring GetSubmitter() const { return m_strSubmitter; }
    virtual std::wstring GetFamilyFile() const { return m_strFamilyFile; }
    virtual std::wstring GetTemple() const { return m_strTemple; }
    // The generation values stay text, so a caller that needs a number has to convert it and cope
    // with an empty or non-numeric value.
    virtual std::wstring GetAncestorGenerations() const { return m_strAncestorGenerations; }
    virtual std::wstring GetDescendantGenerations() const { return m_strDescendantGenerations; }
    // In lower case.
    virtual std::wstring GetOrdinanceProcessFlag() const;
    virtual std::wstring GetRecordId() const { return m_strRecordId; }

    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetSubmitter(const std::wstring& xref) { m_strSubmitter = xref; }
    void SetFamilyFile(const std::wstring& text) { m_strFamilyFile = text; }
    void SetTemple(const std::wstring& text) { m_strTemple = text; }
    void SetAncestorGenerations(const std::wstring& text) { m_strAncestorGenerations = text; }
    void SetDescendantGenerations(const std::wstring& text) { m_strDescendantGenerations = text; }
    // Stored as given; the lower case is made on each read.
    void SetOrdinanceProcessFlag(const std::wstring& text) { m_strOrdinanceProcessFlag = text; }
    void SetRecordId(const std::wstring& text) { m_strRecordId = text; }

private:
    CompactText m_strXRef;
    CompactText m_strSubmitter;             // SUBM
    CompactText m_strFamilyFile;            // FAMF
    CompactText m_strTemple;                // TEMP
    CompactText m_strAncestorGenerations;   // ANCE
    CompactText m_strDescendantGenerations; // DESC
    CompactText m_strOrdinanceProcessFlag;  // ORDI
    CompactText m_strRecordId;              // RIN
};

} // namespace GEDCOMParser
