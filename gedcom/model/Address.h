#pragma once
// An ADDR structure with its address lines, city, state, postal code, country and the contact
// lines PHON, FAX, EMAIL and WWW.

#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/RareTexts.h"

namespace GEDCOMParser {

class Address : public GEDCOMElement {
public:
    Address();
    void Accept(GEDCOMVisitor* visitor) override;
    ~Address() override;

    virtual std::wstring GetFax() const { return m_rare.Get(&Rare::fax); }
    virtual std::wstring GetEmail() const { return m_rare.Get(&Rare::email); }
    virtual std::wstring GetWebPage() const { return m_rare.Get(&Rare::webPage); }
    virtual std::wstring GetChangeDate() const { return m_rare.Get(&Rare::changeDate); }
    virtual std::wstring GetAddress() const { return m_strAddress; }
    virtual std::wstring GetLine1() const { return m_strLine1; }
    virtual std::wstring GetLine2() const { return m_rare.Get(&Rare::line2); }
    virtual std::wstring GetCity() const { return m_strCity; }
    virtual std::wstring GetState() const { return m_strState; }
    virtual std::wstring GetPostalCode() const { return m_rare.Get(&Rare::postalCode); }
    virtual std::wstring GetCountry() const { return m_strCountry; }
    virtual std::wstring GetPhone() const { return m_rare.Get(&Rare::phone); }

    void SetAddress(const std::wstring& text) { m_strAddress = text; }
    void SetLine1(const std::wstring& text) { m_strLine1 = text; }
    void SetLine2(const std::wstring& text) { m_rare.Set(&Rare::line2, text); }
    void SetCity(const std::wstring& text) { m_strCity = text; }
    void SetState(const std::wstring& text) { m_strState = text; }
    void SetPostalCode(const std::wstring& text) { m_rare.Set(&Rare::postalCode, text); }
    void SetCountry(const std::wstring& text) { m_strCountry = text; }
    void SetPhone(const std::wstring& text) { m_rare.Set(&Rare::phone, text); }
    void SetFax(const std::wstring& text) { m_rare.Set(&Rare::fax, text); }
    void SetEmail(const std::wstring& text) { m_rare.Set(&Rare::email, text); }
    void SetWebPage(const std::wstring& text) { m_rare.Set(&Rare::webPage, text); }
    void SetChangeDate(const std::wstring& text) { m_rare.Set(&Rare::changeDate, text); }

    // Continue the address text with a blank (AppendAddress) or a line break (AppendAddressLine)
    // between when it is not empty; nothing is trimmed.
    void AppendAddress(const std::wstring& text);
    void AppendAddressLine(const std::wstring& text);
    // The phone text directly followed by the text.
    void AppendPhone(const std::wstring& text);

private:
    CompactText m_strAddress; // ADDR, its lines joined by line breaks
    CompactText m_strLine1;   // ADR1
    CompactText m_strCity;
    CompactText m_strState;
    CompactText m_strCountry;
    // The lines that few addresses have.
    struct Rare {
        CompactText line2; // ADR2
        CompactText postalCode;
        CompactText phone;
        CompactText fax;
        CompactText email;
        CompactText webPage;
        CompactText changeDate; // _CHANDATE
    };
    RareTexts<Rare> m_rare;
};

} // namespace GEDCOMParser
