#pragma once
// The event detail: the lines that every individual event, family event and individual attribute
// shares (date, place, address, type, cause, attachments, associations) and the program's own
// lines under them.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/CustomAttributes.h"
#include "gedcom/model/DateValue.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/RareTexts.h"

#include <array>

namespace GEDCOMParser {

class Address;
class Association;
class Place;

// An importing run holds hundreds of thousands of these at once, so the common parts are kept in
// the object itself and the rest (an address, custom parts, a long tag, an identifier that is not
// a plain number) in the extras made when one is given.
class Event : public GEDCOMElement, public AttachmentManager {
public:
    Event();
    ~Event() override;

    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetReaderText() const;
    virtual std::wstring GetType() const { return Detail(&Details::type); }
    std::size_t GetTypeLength() const { return m_pExtras ? m_pExtras->details.Length(&Details::type) : 0; }
    // The raw text of the date value; empty without one.
    virtual std::wstring GetDateText() const;
    std::size_t GetDateTextLength() const { return DateManagement::TextLengthOf(m_pDate); }
    virtual std::wstring GetAge() const { return Detail(&Details::age); }
    virtual std::wstring GetAgency() const { return Detail(&Details::agency); }
    virtual std::wstring GetCause() const { return Detail(&Details::cause); }
    virtual std::wstring GetTime() const { return Detail(&Details::time); }
    virtual std::wstring GetActual() const { return Detail(&Details::actual); }
    virtual std::wstring GetChangeDateText() const { return Detail(&Details::changeDate); }
    virtual std::wstring GetSubmitter() const { return Detail(&Details::submitter); }
    virtual std::wstring GetIdType1() const { return Detail(&Details::idType1); }
    virtual std::wstring GetIdType2() const { return Detail(&Details::idType2); }
    virtual std::wstring GetId1() const { return GetId1Text().Get(); }
    virtual std::wstring GetId2() const { return Detail(&Details::id2); }
    CompactText GetId1Text() const;
    const CompactText& GetId2Text() const;
    // The identifiers of the dates as numbers, as StringToInt reads GetId1() and GetId2().
    int GetId1Number() const { return m_nId1 >= 0 ? m_nId1 : NumberOfText(GetId1Text()); }
    int GetId2Number() const { return NumberOfText(GetId2Text()); }
    // The attributes embedded in the detail: the changeable forms make them, the read-only forms
    // give an empty attribute for a detail that has none.
    CustomAttribute& GetTypeAttribute() { return Make(MakeExtras().typeAttribute); }
    CustomAttribute& GetCauseAttribute() { return Make(MakeExtras().causeAttribute); }
    CustomAttribute& GetValueAttribute() { return Make(MakeExtras().valueAttribute); }
    const CustomAttribute& GetTypeAttribute() const { return Read(&Extras::typeAttribute); }
    const CustomAttribute& GetCauseAttribute() const { return Read(&Extras::causeAttribute); }
    const CustomAttribute& GetValueAttribute() const { return Read(&Extras::valueAttribute); }
    // Null at or beyond the count; a negative index throws std::invalid_argument.
    virtual CustomAttribute* GetCustomAttribute(int index) const;
    virtual int GetBTYP() const { return m_pExtras ? m_pExtras->btyp : 0; }
    virtual int GetFTYP() const { return m_pExtras ? m_pExtras->ftyp : 0; }
    virtual int GetUTYP() const { return m_pExtras ? m_pExtras->utyp : 0; }

    void SetReaderText(CompactText text);
    void SetType(CompactText text) { SetDetail(&Details::type, std::move(text)); }
    void SetTime(CompactText text) { SetDetail(&Details::time, std::move(text)); }
    void SetAge(CompactText text) { SetDetail(&Details::age, std::move(text)); }
    void SetAgency(CompactText text) { SetDetail(&Details::agency, std::move(text)); }
    void SetCause(CompactText text) { SetDetail(&Details::cause, std::move(text)); }
    void SetActual(CompactText text) { SetDetail(&Details::actual, std::move(text)); }
    void SetSubmitter(CompactText text) { SetDetail(&Details::submitter, std::move(text)); }
    void SetChangeDateText(CompactText text) { SetDetail(&Details::changeDate, std::move(text)); }
    void SetIdType1(CompactText text) { SetDetail(&Details::idType1, std::move(text)); }
    void SetIdType2(CompactText text) { SetDetail(&Details::idType2, std::move(text)); }
    void SetId1(CompactText text);
    void SetId2(CompactText text) { SetDetail(&Details::id2, std::move(text)); }

    // Each keeps the number that the text's leading decimal digits give (0 without digits).
    void SetBTYP(const std::wstring& text);
    void SetFTYP(const std::wstring& text);
    void SetUTYP(const std::wstring& text);

    // Replaces the text of the held date value, or makes a value from the text when there is none.
    void SetDate(CompactText text);
    std::shared_ptr<DateManagement::DateValue> GetDateValue() const { return m_pDate; }
    // Frees the date value: GetDateText is empty again, and no other holder of the value sees a
    // change.
    void ReleaseDateValue() { m_pDate.reset(); }

    // The given place, or a new one from the factory when none is given, replaces the held one.
    std::shared_ptr<Place> SetPlace(std::shared_ptr<Place> place = nullptr);
    std::shared_ptr<Place> GetPlace() const { return m_pPlace; }

    // An empty address is made when none is given.
    std::shared_ptr<Address> SetAddress(std::shared_ptr<Address> address = nullptr);
    std::shared_ptr<Address> GetAddress() const { return m_pExtras ? m_pExtras->address : nullptr; }

    // Read-only lists, changed by the Add functions; a detail without any hands out a shared
    // empty list (ask again after adding).
    std::shared_ptr<Association> AddAssociation(std::shared_ptr<Association> association = nullptr);
    ConstElementListPtr<Association> GetAssociations() const {
        return ListOfBlockOrEmpty(ListsOrNull(), &Lists::associations);
    }

    // Whether the detail has neither associations nor witness references, read in place.
    bool HasNoAssociationsOrWitnesses() const {
        const std::shared_ptr<Lists>& lists = ListsOrNull();
        return !lists || (lists->associations.empty() && lists->witnessReferences.empty());
    }

    void AddWitnessReference(const std::wstring& xref);
    // Replaces the xref at that place of the list; nothing when there is none.
    void SetWitnessReference(std::size_t index, const std::wstring& xref);
    ConstTextListPtr GetWitnessReferences() const {
        return ListOfBlockOrEmpty(ListsOrNull(), &Lists::witnessReferences);
    }

    // Frees what an import reads only while it makes the family's records of the detail: the
    // attributes of TYPE, CAUS and the value, the type and reader texts, and the rare texts
    // unless the time, the submitter or SRCH is among them. The part that holds them goes too
    // when nothing else is left in it. The getters give empty texts and attributes again.
    void ReleaseMappedParts();

    // Copy the five texts of the given record into the embedded one.
    void SetTypeAttribute(const CustomAttribute& attribute) { GetTypeAttribute() = attribute; }
    void SetCauseAttribute(const CustomAttribute& attribute) { GetCauseAttribute() = attribute; }
    void SetValueAttribute(const CustomAttribute& attribute) { GetValueAttribute() = attribute; }

    // The event owns the attribute from now on.
    void AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute);

    // The RINI and SRCH lines of files from other programs, which the import maps to the
    // event's submitter and comment.
    std::wstring GetRINI() const { return Detail(&Details::rini); }
    std::wstring GetSRCH() const { return Detail(&Details::srch); }
    void SetRINI(CompactText text) { SetDetail(&Details::rini, std::move(text)); }
    void SetSRCH(CompactText text) { SetDetail(&Details::srch, std::move(text)); }
    // The ages of the husband and the wife at a family event (AGE under HUSB and WIFE).
    // The value of the event's line where it says something: the description of an EVEN, the fact
    // of a family's FACT.
    std::wstring GetValue() const { return Detail(&Details::value); }
    void SetValue(CompactText text) { SetDetail(&Details::value, std::move(text)); }
    std::wstring GetHusbandAge() const { return Detail(&Details::husbandAge); }
    std::wstring GetWifeAge() const { return Detail(&Details::wifeAge); }
    void SetHusbandAge(CompactText text) { SetDetail(&Details::husbandAge, std::move(text)); }
    void SetWifeAge(CompactText text) { SetDetail(&Details::wifeAge, std::move(text)); }

private:
    // The texts that few events have, made with the first of them: a large file holds hundreds
    // of thousands of events, and most carry a date, its identifiers and a place only.
    // The type (TYPE) of most events and the second date of all but ranges are empty too.
    struct Details {
        CompactText type;
        CompactText id2;
        CompactText time;
        CompactText age;
        CompactText agency;
        CompactText cause;
        CompactText actual;
        CompactText submitter;
        CompactText changeDate;
        CompactText idType1;
        CompactText idType2;
        CompactText rini;
        CompactText srch;
        CompactText husbandAge;
        CompactText wifeAge;
        CompactText id1;        // an identifier that is not a plain number
        CompactText readerText; // a tag too long for the object itself
        CompactText value;      // the line's value (EVEN, a family's FACT)
    };

    // The program's own type numbers and the attributes of TYPE, CAUS and an attribute's value,
    // in a part made by the first of them: most details of a file have none, and without them
    // the detail fits a smaller block of the allocator.
    // Associations and witness references, in one allocation made by the first of them.
    struct Lists {
        ElementList<Association> associations;
        TextList witnessReferences;
    };

    struct Extras {
        int ftyp = 0;
        int btyp = 0;
        int utyp = 0;
        std::unique_ptr<CustomAttribute> typeAttribute;
        std::unique_ptr<CustomAttribute> causeAttribute;
        std::unique_ptr<CustomAttribute> valueAttribute;
        CustomAttributes customAttributes;
        RareTexts<Details> details;
        std::shared_ptr<Lists> lists;
        std::shared_ptr<Address> address;
    };
    // The extras are freed with the detail in an import's link pass, so they come from the pages
    // of the file's details (see IsolatedAllocator.h).
    struct FreeExtras {
        void operator()(Extras* extras) const noexcept;
    };
    Extras& MakeExtras();
    std::wstring Detail(CompactText Details::*text) const {
        return m_pExtras ? m_pExtras->details.Get(text) : std::wstring();
    }
    void SetDetail(CompactText Details::*text, CompactText value) {
        if (m_pExtras || !value.empty())
            MakeExtras().details.Set(text, std::move(value));
    }
    const std::shared_ptr<Lists>& ListsOrNull() const;
    static CustomAttribute& Make(std::unique_ptr<CustomAttribute>& attribute);
    const CustomAttribute& Read(std::unique_ptr<CustomAttribute> Extras::*attribute) const;

    Lists& MakeLists();

    std::unique_ptr<Extras, FreeExtras> m_pExtras;
    std::shared_ptr<DateManagement::DateValue> m_pDate;
    std::shared_ptr<Place> m_pPlace;
    // The tag of the event's line when it is at most eight plain characters, padded with zeros
    // (else it is in the extras).
    std::array<char, 8> m_readerTag{};
    // The first identifier when it is a plain number (digits without a leading zero); -1 when it
    // is empty or kept as a text in the extras.
    int m_nId1 = -1;
};

} // namespace GEDCOMParser
