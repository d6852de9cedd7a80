#pragma once
// A NAME structure of an individual: the name value with its parts and the program's own name
// lines.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class PersonalName : public GEDCOMElement, public AttachmentManager {
public:
    PersonalName();
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetNameValue() const { return m_strNameValue; }
    virtual std::wstring GetFullName() const { return m_strFullName; }
    virtual std::wstring GetPrefix() const { return m_strPrefix; }
    virtual std::wstring GetGivenNames() const { return m_strGivenNames; }
    virtual std::wstring GetNickname() const { return m_strNickname; }
    virtual std::wstring GetSurnamePrefix() const { return m_strSurnamePrefix; }
    virtual std::wstring GetSurname() const { return m_strSurname; }
    virtual std::wstring GetSuffix() const { return m_strSuffix; }
    virtual std::wstring GetType() const { return m_strType; }
    virtual std::wstring GetFathersName() const { return m_strFathersName; }
    virtual std::wstring GetOtherName() const { return m_strOtherName; }
    virtual std::wstring GetActual() const { return m_strActual; }
    virtual std::wstring GetAlias() const { return m_strAlias; }
    virtual std::wstring GetValidFrom() const { return m_strValidFrom; }
    virtual std::wstring GetValidTo() const { return m_strValidTo; }
    virtual std::wstring GetChangeDate() const { return m_strChangeDate; }
    virtual TextListPtr GetObjectReferences() const { return m_pObjectReferences; }

    void SetFullName(const std::wstring& text) { m_strFullName = text; }
    void SetNameValue(const std::wstring& text) { m_strNameValue = text; }
    void SetPrefix(const std::wstring& text) { m_strPrefix = text; }
    void SetGivenNames(const std::wstring& text) { m_strGivenNames = text; }
    void SetNickname(const std::wstring& text) { m_strNickname = text; }
    void SetSurnamePrefix(const std::wstring& text) { m_strSurnamePrefix = text; }
    void SetSurname(const std::wstring& text) { m_strSurname = text; }
    void SetSuffix(const std::wstring& text) { m_strSuffix = text; }
    void SetType(const std::wstring& text) { m_strType = text; }
    void SetFathersName(const std::wstring& text) { m_strFathersName = text; }
    void SetOtherName(const std::wstring& text) { m_strOtherName = text; }
    void SetActual(const std::wstring& text) { m_strActual = text; }
    void SetAlias(const std::wstring& text) { m_strAlias = text; }
    void SetValidFrom(const std::wstring& text) { m_strValidFrom = text; }
    void SetValidTo(const std::wstring& text) { m_strValidTo = text; }
    void SetChangeDate(const std::wstring& text) { m_strChangeDate = text; }

    // The name value "given /surname/" and the full name "given surname" from the parts.
    void BuildNameValue();
    // One _OBJE line.
    void AddObjectReference(const std::wstring& text);

private:
    std::wstring m_strFullName;
    std::wstring m_strNameValue;
    std::wstring m_strPrefix;        // NPFX
    std::wstring m_strGivenNames;    // GIVN
    std::wstring m_strNickname;      // NICK
    std::wstring m_strSurnamePrefix; // SPFX
    std::wstring m_strSurname;       // SURN
    std::wstring m_strSuffix;        // NSFX
    std::wstring m_strType;          // TYPE
    std::wstring m_strFathersName;   // _FATHER
    std::wstring m_strOtherName;     // _OTHER
    std::wstring m_strActual;        // _ACTUAL
    std::wstring m_strAlias;         // _ALIAS
    std::wstring m_strValidFrom;     // _VALIDFROM
    std::wstring m_strValidTo;       // _VALIDTO
    std::wstring m_strChangeDate;    // _CHANDATE
    TextListPtr m_pObjectReferences; // _OBJE
};

} // namespace GEDCOMParser
