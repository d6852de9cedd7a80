#pragma once
// A FAM record: a couple with its events and children.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/AutomatedRecordIdManager.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/CustomAttributes.h"
#include "gedcom/model/GEDCOMElement.h"
#include "gedcom/model/SChild.h"
#include "gedcom/model/UserReferenceManager.h"

namespace GEDCOMParser {

class FamilyEvent;
class LdsSpouseSealing;

class FamilyRecord : public GEDCOMElement,
                     public AttachmentManager,
                     public AutomatedRecordIdManager,
                     public ChangelogManager,
                     public UserReferenceManager {
public:
    explicit FamilyRecord(const std::wstring& xref = std::wstring());
    ~FamilyRecord() override;
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetXRef() const { return m_strXRef; }
    virtual std::wstring GetHusband() const { return m_strHusband; }
    virtual std::wstring GetWife() const { return m_strWife; }
    // The lengths of the three xrefs, without copies of them.
    std::size_t GetXRefLength() const { return m_strXRef.Length(); }
    std::size_t GetHusbandLength() const { return m_strHusband.Length(); }
    std::size_t GetWifeLength() const { return m_strWife.Length(); }
    virtual std::wstring GetNumberOfChildren() const { return m_strNumberOfChildren; }
    virtual std::wstring GetSubmitter() const { return m_strSubmitter; }
    virtual std::wstring GetActual() const { return m_strActual; }
    // Null at or beyond the count; a negative index throws std::invalid_argument.
    virtual CustomAttribute* GetCustomAttribute(int index) const { return m_customAttributes.At(index); }

    void SetXRef(const std::wstring& xref) { m_strXRef = xref; }
    void SetHusband(const std::wstring& xref) { m_strHusband = xref; }
    void SetWife(const std::wstring& xref) { m_strWife = xref; }
    void SetNumberOfChildren(const std::wstring& text) { m_strNumberOfChildren = text; }
    void SetSubmitter(const std::wstring& xref) { m_strSubmitter = xref; }
    void SetActual(const std::wstring& text) { m_strActual = text; }
    int GetUnionType() const { return m_nUnionType; }
    // A HUSB or WIFE beyond the first of its kind, which the family record has no place for.
    struct FurtherPartner {
        std::wstring xref;
        bool husband = false;
    };
    void AddFurtherPartner(const std::wstring& xref, bool husband) {
        m_furtherPartners.push_back({xref, husband});
    }
    const std::vector<FurtherPartner>& GetFurtherPartners() const { return m_furtherPartners; }
    void SetUnionType(int type) { m_nUnionType = type; }

    // Given-or-new with the factory; appended and returned.
    std::shared_ptr<FamilyEvent> AddFamilyEvent(std::shared_ptr<FamilyEvent> event = nullptr);
    // Appends a copy; the caller keeps its entry.
    void AddChild(const SChild& child);
    // Appends the entry itself.
    void AddChild(SChild&& child);
    // The family owns the attribute from now on.
    void AddCustomAttribute(std::unique_ptr<CustomAttribute> attribute);

    ElementListPtr<FamilyEvent> GetFamilyEvents() const { return ListOfBlock(m_pLists, &Lists::events); }
    std::shared_ptr<std::vector<SChild>> GetChildren() const {
        return ListOfBlock(m_pLists, &Lists::children);
    }
    ElementListPtr<LdsSpouseSealing> GetLdsSpouseSealings() const {
        return ListOfBlock(m_pLists, &Lists::sealings);
    }

private:
    struct Lists {
        ElementList<FamilyEvent> events;
        std::vector<SChild> children;           // CHIL
        ElementList<LdsSpouseSealing> sealings; // SLGS
    };
    std::shared_ptr<Lists> m_pLists;
    CompactText m_strXRef;
    CompactText m_strHusband;          // HUSB
    CompactText m_strWife;             // WIFE
    CompactText m_strNumberOfChildren; // NCHI
    CompactText m_strSubmitter;        // SUBM
    CompactText m_strActual;           // _ACTUAL
    int m_nUnionType = 0;              // UTYP
    std::vector<FurtherPartner> m_furtherPartners;
    CustomAttributes m_customAttributes;
};

} // namespace GEDCOMParser
