#pragma once
// The event detail: the lines that every individual event, family event and individual attribute
// shares (date, place, address, type, cause, attachments, associations) and the program's own
// lines under them.

#include "gedcom/model/AddressManager.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/CustomAttributes.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Association;
class Place;

class Event : public GEDCOMElement, public AttachmentManager, public AddressManager {
public:
    Event();
    ~Event() override;

    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetReaderText() const { return m_strReaderText; }
    virtual std::wstring GetType() const { return m_strType; }
    // The raw text of the date value; empty without one.
    virtual std::wstring GetDateText() const;
    virtual std::wstring GetAge() const { return TextOf(&Details::age); }
    virtual std::wstring GetAgency() const { return TextOf(&Details::agency); }
    virtual std::wstring GetCause() const { return TextOf(&Details::cause); }
    virtual std::wstring GetTime() const { return TextOf(&Details::time); }
    virtual std::wstring GetActual() const { return TextOf(&Details::actual); }
    virtual std::wstring GetChangeDateText() const { return TextOf(&Details::changeDate); }
    virtual std::wstring GetSubmitter() const { return TextOf(&Details::submitter); }
    virtual std::wstring GetIdType1() const { return TextOf(&Details::idType1); }
    virtual std::wstring GetIdType2() const { return TextOf(&Details::idType2); }
    virtual std::wstring GetId1() const { return m_strId1; }
    virtual std::wstring GetId2() const { return m_strId2; }
    virtual CustomAttribute& GetTypeAttribute() { return m_typeAttribute; }
    virtual CustomAttribute& GetCauseAttribute() { return m_causeAttribute; }
    virtual CustomAttribute& GetValueAttribute() { return m_valueAttribute; }
    // Null at or beyond the count; a negative index throws std::invalid_argument.
    virtual CustomAttribute* GetCustomAttribute(int index) const { return m_customAttributes.At(index); }
    virtual int GetBTYP() const { return m_nBTYP; }
    virtual int GetFTYP() const { return m_nFTYP; }
    virtual int GetUTYP() const { return m_nUTYP; }

    void SetReaderText(const std::wstring& text) { m_strReaderText = text; }
    void SetType(const std::wstring& text) { m_strType = text; }
    void SetTime(const std::wstring& text) { SetText(&Details::time, text); }
    void SetAge(const std::wstring& text) { SetText(&Details::age, text); }
    void SetAgency(const std::wstring& text) { SetText(&Details::agency, text); }
    void SetCause(const std::wstring& text) { SetText(&Details::cause, text); }
    void SetActual(const std::wstring& text) { SetText(&Details::actual, text); }
    void SetSubmitter(const std::wstring& text) { SetText(&Details::submitter, text); }
    void SetChangeDateText(const std::wstring& text) { SetText(&Details::changeDate, text); }
    void SetIdType1(const std::wstring& text) { SetText(&Details::idType1, text); }
    void SetIdType2(const std::wstring& text) { SetText(&Details::idType2, text); }
    void SetId1(const std::wstring& text) { m_strId1 = text; }
    void SetId2(const std::wstring& text) { m_strId2 = text; }

    // Each keeps the number that the text's leading decimal digits give (0 without digits).
    void SetBTYP(const std::wstring& text);
    void SetFTYP(const std::wstring& text);
    void SetUTYP(const std::wstring& text);

    // Replaces the text of the held date value, or makes a value from the text when there is none.
    void SetDate(const std::wstring& text);
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }

    // The given place, or a new one from the factory when none is given, replaces the held one.
    std::shared_ptr<Place> SetPlace(std::shared_ptr<Place> place = nullptr);
    std::shared_ptr<Place> GetPlace() const { return m_pPlace; }

    std::shared_ptr<Association> AddAssociation(std::shared_ptr<Association> association = nullptr);
    ElementListPtr<Association> GetAssociations() const { return m_pAssociations; }

    void AddWitnessReference(const std::wstring& xref);
    TextListPtr GetWitnessReferences() const { return m_pWitnessReferences; }

    // Copy the five texts of the given record into the embedded one.
    void SetTypeAttribute(const CustomAttribute& attribute) { m_typeAttribute = attribute; }
    void SetCauseAttribute(const CustomAttribute& attribute) { m_causeAttribute = attribute; }
    void SetValueAttribute(const CustomAttribute& attribute) { m_valueAttribute = attribute; }

    // The event owns the attribute from now on.
    void AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute);

    // The RINI and SRCH lines of files from other programs, which the import maps to the
    // event's submitter and comment.
    std::wstring GetRINI() const { return TextOf(&Details::rini); }
    std::wstring GetSRCH() const { return TextOf(&Details::srch); }
    void SetRINI(const std::wstring& text) { SetText(&Details::rini, text); }
    void SetSRCH(const std::wstring& text) { SetText(&Details::srch, text); }

private:
    // The texts that few events have, made with the first of them: a large file holds hundreds
    // of thousands of events, and most carry a date, its identifiers and a place only.
    struct Details {
        std::wstring time;
        std::wstring age;
        std::wstring agency;
        std::wstring cause;
        std::wstring actual;
        std::wstring submitter;
        std::wstring changeDate;
        std::wstring idType1;
        std::wstring idType2;
        std::wstring rini;
        std::wstring srch;
    };

    std::wstring TextOf(std::wstring Details::*text) const {
        return m_pDetails ? (*m_pDetails).*text : std::wstring();
    }
    void SetText(std::wstring Details::*text, const std::wstring& value) {
        if (m_pDetails || !value.empty())
            MakeDetails().*text = value;
    }
    Details& MakeDetails();

    int m_nFTYP = 0;
    int m_nBTYP = 0;
    int m_nUTYP = 0;
    std::wstring m_strType;
    std::wstring m_strId1;
    std::wstring m_strId2;
    std::shared_ptr<DateManagement::DateValue> m_pDate;
    std::shared_ptr<Place> m_pPlace;
    ElementListPtr<Association> m_pAssociations;
    TextListPtr m_pWitnessReferences;
    CustomAttribute m_typeAttribute;
    CustomAttribute m_causeAttribute;
    CustomAttribute m_valueAttribute;
    std::wstring m_strReaderText;
    CustomAttributes m_customAttributes;
    std::unique_ptr<Details> m_pDetails;
};

} // namespace GEDCOMParser
