/*
 * Holds the parts of one name as separate texts beside two composed ones, the name value and the
 * full name. A setter stores its own text and leaves the others alone, so the composed texts lag
 * behind changed parts until BuildNameValue is called or they are set directly. The main texts are
 * direct members, while the seldom used ones go through RareTexts, which is addressed by pointers
 * to the members of Rare.
 */
#pragma once
// A NAME structure of an individual: the name value with its parts and the program's own name
// lines.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/RareTexts.h"

namespace GEDCOMParser {

class PersonalName : public GEDCOMElement, public AttachmentManager {
public:
    PersonalName();
    void Accept(GEDCOMVisitor* visitor) override;

    // Returns the text as last set or built, not one made from the current parts: after SetSurname
    // alone it still shows the old surname.
    virtual std::wstring GetNameValue() const { return m_strNameValue; }
    virtual std::wstring GetFullName() const { return m_strFullName; }
    // The member pointer picks the text, so this getter, GetPrefixLength and SetPrefix must all
    // name the same member of Rare, or the length would disagree with the text.
    virtual std::wstring GetPrefix() const { return m_rare.Get(&Rare::prefix); }
    virtual std::wstring GetGivenNames() const { return m_strGivenNames; }
    virtual std::wstring GetNickname() const { return m_rare.Get(&Rare::nickname); }
    virtual std::wstring GetSurnamePrefix() const { return m_rare.Get(&Rare::surnamePrefix); }
    virtual std::wstring GetSurname() const { return m_strSurname; }
    // BuildNameValue asks for the suffix through this virtual getter, so an override also changes
    // the built name value; the given names and surname are read straight from their fields.
    virtual std::wstring GetSuffix() const { return m_rare.Get(&Rare::suffix); }
    virtual std::wstring GetType() const { return m_rare.Get(&Rare::type); }
    // The lengths of the name value and its parts, without copies of them.
    std::size_t GetNameValueLength() const { return m_strNameValue.Length(); }
    std::size_t GetPrefixLength() const { return m_rare.Length(&Rare::prefix); }
    std::size_t GetGivenNamesLength() const { return m_strGivenNames.Length(); }
    std::size_t GetNicknameLength() const { return m_rare.Length(&Rare::nickname); }
    std::size_t GetSurnamePrefixLength() const { return m_rare.Length(&Rare::surnamePrefix); }
    std::size_t GetSurnameLength() const { return m_strSurname.Length(); }
    std::size_t GetSuffixLength() const { return m_rare.Length(&Rare::suffix); }
    std::size_t GetTypeLength() const { return m_rare.Length(&Rare::type); }
    virtual std::wstring GetFathersName() const { return m_rare.Get(&Rare::fathersName); }
    virtual std::wstring GetOtherName() const { return m_rare.Get(&Rare::otherName); }
    virtual std::wstring GetActual() const { return m_rare.Get(&Rare::actual); }
    virtual std::wstring GetAlias() const { return m_rare.Get(&Rare::alias); }
    virtual std::wstring GetValidFrom() const { return m_rare.Get(&Rare::validFrom); }
    virtual std::wstring GetValidTo() const { return m_rare.Get(&Rare::validTo); }
    virtual std::wstring GetChangeDate() const { return m_rare.Get(&Rare::changeDate); }
    // Read-only; AddObjectReference adds to it. Empty and shared until the first reference.
    ConstTextListPtr GetObjectReferences() const;

    // A later BuildNameValue overwrites a text set here, as it does one given to SetNameValue.
    void SetFullName(CompactText text) { m_strFullName = std::move(text); }
    void SetNameValue(CompactText text) { m_strNameValue = std::move(text); }
    void SetPrefix(CompactText text) { m_rare.Set(&Rare::prefix, std::move(text)); }
    void SetGivenNames(CompactText text) { m_strGivenNames = std::move(text); }
    void SetNickname(CompactText text) { m_rare.Set(&Rare::nickname, std::move(text)); }
    void SetSurnamePrefix(CompactText text) { m_rare.Set(&Rare::surnamePrefix, std::move(text)); }
    void SetSurname(CompactText text) { m_strSurname = std::move(text); }
    // Shows in the name value only after the next BuildNameValue, and that call leaves it out of
    // the full name.
    void SetSuffix(CompactText text) { m_rare.Set(&Rare::suffix, std::move(text)); }
    void SetType(CompactText text) { m_rare.Set(&Rare::type, std::move(text)); }
    void SetFathersName(CompactText text) { m_rare.Set(&Rare::fathersName, std::move(text)); }
    void SetOtherName(CompactText text) { m_rare.Set(&Rare::otherName, std::move(text)); }
    void SetActual(CompactText text) { m_rare.Set(&Rare::actual, std::move(text)); }
    void SetAlias(CompactText text) { m_rare.Set(&Rare::alias, std::move(text)); }
    void SetValidFrom(CompactText text) { m_rare.Set(&Rare::validFrom, std::move(text)); }
    void SetValidTo(CompactText text) { m_rare.Set(&Rare::validTo, std::move(text)); }
    void SetChangeDate(CompactText text) { m_rare.Set(&Rare::changeDate, std::move(text)); }

    // The name value "given /surname/" and the full name "given surname" from the parts.
    void BuildNameValue();
    // One _OBJE line.
    void AddObjectReference(CompactText text);

private:
    CompactText m_strFullName;
    CompactText m_strNameValue;
    CompactText m_strGivenNames; // GIVN
    // BuildNameValue adds the slashes itself, so a surname stored as "/Berg/" would come out as
    // "//Berg//".
    CompactText m_strSurname;    // SURN
    // The name parts and program lines that few names have.
    struct Rare {
        CompactText prefix;        // NPFX
        CompactText nickname;      // NICK
        CompactText surnamePrefix; // SPFX
        CompactText suffix;        // NSFX
        CompactText type;          // TYPE
        CompactText fathersName;   // _FATHER
        CompactText otherName;     // _OTHER
        CompactText actual;        // _ACTUAL
        CompactText alias;         // _ALIAS
        CompactText validFrom;     // _VALIDFROM
        CompactText validTo;       // _VALIDTO
        CompactText changeDate;    // _CHANDATE
    };
    RareTexts<Rare> m_rare;
    // Null until the first AddObjectReference. A caller who fetched the list before then holds the
    // shared empty one and must fetch again to see the references; a list fetched later is this
    // same object and shows further additions.
    std::shared_ptr<TextList> m_pObjectReferences; // _OBJE
};

} // namespace GEDCOMParser
