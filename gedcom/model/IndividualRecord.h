#pragma once
// An INDI record: a person with names, sex, events, attributes, family links and associations.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/AutomatedRecordIdManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/RareTexts.h"
#include "gedcom/model/UserReferenceManager.h"

#include <vector>

namespace GEDCOMParser {

class Association;
class ChildToFamilyLink;
class IndividualAttribute;
class IndividualEvent;
class LdsIndividualOrdinance;
class PersonalName;
class SpouseToFamilyLink;

class IndividualRecord : public GEDCOMElement,
                         public AttachmentManager,
                         public AutomatedRecordIdManager,
                         public ChangelogManager,
                         public UserReferenceManager {
public:
    explicit IndividualRecord(const std::wstring& xref = std::wstring());
    ~IndividualRecord() override;
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    std::size_t GetXRefLength() const { return m_strXRef.Length(); }
    // Whether the record has no SEX value, read in place.
    bool HasNoSex() const { return m_strSex.empty(); }
    virtual std::wstring GetRestriction() const { return m_rare.Get(&Rare::restriction); }
    // Always in capitals.
    virtual std::wstring GetSex() const;
    virtual std::wstring GetRecordFileNumber() const { return m_rare.Get(&Rare::recordFileNumber); }
    virtual std::wstring GetAncestralFileNumber() const { return m_rare.Get(&Rare::ancestralFileNumber); }
    virtual std::wstring GetWitness() const { return m_rare.Get(&Rare::witness); }
    virtual std::wstring GetUnnamedNumber() const { return m_strUnnamedNumber; }
    virtual int GetMappingNumber() const { return m_nMappingNumber; }
    virtual void SetMappingNumber(int number) { m_nMappingNumber = number; }
    virtual std::wstring GetWitnessAddress() const { return m_rare.Get(&Rare::witnessAddress); }
    // The person's stored number and restriction, as the program's own lines carry them.
    virtual std::wstring GetPersonNumber() const { return m_rare.Get(&Rare::personNumber); }
    virtual std::wstring GetRestrictionId() const { return m_rare.Get(&Rare::restrictionId); }
    void SetPersonNumber(const std::wstring& text) { m_rare.Set(&Rare::personNumber, text); }
    void SetRestrictionId(const std::wstring& text) { m_rare.Set(&Rare::restrictionId, text); }
    // An empty text empties it.
    virtual void SetWitnessAddress(const std::wstring& text) { m_rare.Set(&Rare::witnessAddress, text); }

    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetUnnamedNumber(CompactText text) { m_strUnnamedNumber = std::move(text); }
    void SetRestriction(const std::wstring& text) { m_rare.Set(&Rare::restriction, text); }
    // Stored in capitals.
    void SetSex(const std::wstring& text);
    // The same from well-formed UTF-8, without a wide copy where the text is plain ASCII.
    void SetSex(std::string_view text);
    void SetRecordFileNumber(const std::wstring& text) { m_rare.Set(&Rare::recordFileNumber, text); }
    void SetAncestralFileNumber(const std::wstring& text) { m_rare.Set(&Rare::ancestralFileNumber, text); }
    void SetWitness(const std::wstring& text) { m_rare.Set(&Rare::witness, text); }

    // Each appends the given element, or a new one when none is given, and returns it.
    std::shared_ptr<PersonalName> AddPersonalName(std::shared_ptr<PersonalName> name = nullptr);
    std::shared_ptr<IndividualEvent> AddIndividualEvent(std::shared_ptr<IndividualEvent> event = nullptr);
    std::shared_ptr<IndividualAttribute>
    AddIndividualAttribute(std::shared_ptr<IndividualAttribute> attribute = nullptr);
    std::shared_ptr<ChildToFamilyLink>
    AddChildToFamilyLink(std::shared_ptr<ChildToFamilyLink> link = nullptr);
    std::shared_ptr<SpouseToFamilyLink>
    AddSpouseToFamilyLink(std::shared_ptr<SpouseToFamilyLink> link = nullptr);
    std::shared_ptr<Association> AddAssociation(std::shared_ptr<Association> association = nullptr);
    void AddSubmitter(const std::wstring& xref);
    void AddAlias(const std::wstring& xref);
    void ClearAssociations();

    // Whether the record has no event, attribute or family link, and whether it has no name:
    // read in place, without handing out a list, for the walks over every record of a file that
    // ask this several times.
    bool HasNoEventsOrFamilyLinks() const {
        return m_pLists->events.empty() && m_pLists->attributes.empty() && m_pLists->childToFamilyLinks.empty() &&
               m_pLists->spouseToFamilyLinks.empty();
    }
    bool HasNoNames() const { return m_pLists->names.empty() && m_pLists->releasedNameIDs.empty(); }

    // Frees the names once an import has made the family's names of them, keeping their
    // identifiers in their order, when none of them holds an attachment: its link pass reads
    // nothing else of them. False, and the names stay, when one holds an attachment or there are
    // none. GetPersonalNames is empty afterwards.
    bool ReleaseNamesKeepingIDs();
    const std::vector<int>& GetReleasedNameIDs() const { return m_pLists->releasedNameIDs; }

    ElementListPtr<PersonalName> GetPersonalNames() const { return ListOfBlock(m_pLists, &Lists::names); }
    ElementListPtr<IndividualEvent> GetIndividualEvents() const {
        return ListOfBlock(m_pLists, &Lists::events);
    }
    ElementListPtr<IndividualAttribute> GetIndividualAttributes() const {
        return ListOfBlock(m_pLists, &Lists::attributes);
    }
    ElementListPtr<LdsIndividualOrdinance> GetLdsIndividualOrdinances() const {
        return ListOfBlock(FewLists(), &Few::ordinances);
    }
    ElementListPtr<ChildToFamilyLink> GetChildToFamilyLinks() const {
        return ListOfBlock(m_pLists, &Lists::childToFamilyLinks);
    }
    ElementListPtr<SpouseToFamilyLink> GetSpouseToFamilyLinks() const {
        return ListOfBlock(m_pLists, &Lists::spouseToFamilyLinks);
    }
    TextListPtr GetSubmitters() const { return ListOfBlock(FewLists(), &Few::submitters); }
    ElementListPtr<Association> GetAssociations() const { return ListOfBlock(FewLists(), &Few::associations); }
    TextListPtr GetAliases() const { return ListOfBlock(FewLists(), &Few::aliases); }
    TextListPtr GetAncestorInterests() const { return ListOfBlock(FewLists(), &Few::ancestorInterests); }
    TextListPtr GetDescendantInterests() const { return ListOfBlock(FewLists(), &Few::descendantInterests); }
    // The same lists read-only: a record that never had one hands out a shared empty list and
    // makes none, so that a walk over every record reads them without making them.
    ConstElementListPtr<LdsIndividualOrdinance> GetLdsIndividualOrdinancesIfAny() const {
        return ListOfBlockOrEmpty(m_pFewLists, &Few::ordinances);
    }
    ConstTextListPtr GetSubmittersIfAny() const { return ListOfBlockOrEmpty(m_pFewLists, &Few::submitters); }
    ConstElementListPtr<Association> GetAssociationsIfAny() const {
        return ListOfBlockOrEmpty(m_pFewLists, &Few::associations);
    }
    ConstTextListPtr GetAliasesIfAny() const { return ListOfBlockOrEmpty(m_pFewLists, &Few::aliases); }
    ConstTextListPtr GetAncestorInterestsIfAny() const {
        return ListOfBlockOrEmpty(m_pFewLists, &Few::ancestorInterests);
    }
    ConstTextListPtr GetDescendantInterestsIfAny() const {
        return ListOfBlockOrEmpty(m_pFewLists, &Few::descendantInterests);
    }

private:
    CompactText m_strXRef;
    CompactText m_strUnnamedNumber;
    CompactText m_strSex; // SEX
    // The lists that nearly every record fills, made in one allocation.
    struct Lists {
        ElementList<PersonalName> names;
        ElementList<IndividualEvent> events;
        ElementList<IndividualAttribute> attributes;
        ElementList<ChildToFamilyLink> childToFamilyLinks;
        ElementList<SpouseToFamilyLink> spouseToFamilyLinks;
        // The identifiers of the names ReleaseNamesKeepingIDs freed (in the same block, which
        // the allocator gives the same size with them).
        std::vector<int> releasedNameIDs;
    };
    std::shared_ptr<Lists> m_pLists;
    // The lists that few records fill, made in one allocation when one of them is first asked
    // for: a file of a hundred thousand persons would keep megabytes of empty lists.
    struct Few {
        ElementList<LdsIndividualOrdinance> ordinances;
        TextList submitters; // SUBM
        ElementList<Association> associations;
        TextList aliases;             // ALIA
        TextList ancestorInterests;   // ANCI
        TextList descendantInterests; // DESI
    };
    const std::shared_ptr<Few>& FewLists() const;
    mutable std::shared_ptr<Few> m_pFewLists;
    int m_nMappingNumber = 0;
    // The lines that few records have.
    struct Rare {
        CompactText restriction;         // RESN
        CompactText recordFileNumber;    // RFN
        CompactText ancestralFileNumber; // AFN
        CompactText witness;             // _WITNESS
        CompactText personNumber;        // _NUMBER
        CompactText restrictionId;       // _RESTRICTION
        CompactText witnessAddress;
    };
    RareTexts<Rare> m_rare;
};

} // namespace GEDCOMParser
