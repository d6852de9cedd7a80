#pragma once
// An ASSO structure: the associated individual with the kind of relation, and the program's
// witness lines.

#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/CompactText.h"
#include "gedcom/model/GEDCOMElement.h"

namespace GEDCOMParser {

class Association : public GEDCOMElement, public AttachmentManager {
public:
    void Accept(GEDCOMVisitor* visitor) override;

    virtual std::wstring GetAssociate() const { return m_strAssociate; }
    virtual std::wstring GetType() const { return m_strType; }
    virtual std::wstring GetRelation() const { return m_strRelation; }
    virtual std::wstring GetChangeDate() const { return m_strChangeDate; }
    virtual std::wstring GetNameId() const { return m_strNameId; }
    virtual std::wstring GetSubmitter() const { return m_strSubmitter; }
    virtual bool IsWitness() const { return m_bWitness; }
    // There is no way to clear the flag again.
    virtual void SetWitnessFlag() { m_bWitness = true; }
    virtual std::wstring GetWitnessRole() const { return m_strWitnessRole; }
    virtual void SetWitnessRole(const std::wstring& role) { m_strWitnessRole = role; }
    virtual int GetExtraNumber() const { return m_nExtraNumber; }
    virtual void SetExtraNumber(int number) { m_nExtraNumber = number; }
    virtual std::wstring GetOwnerText() const { return m_strOwnerText; }
    virtual void SetOwnerText(const std::wstring& text) { m_strOwnerText = text; }

    void SetAssociate(const std::wstring& xref) { m_strAssociate = xref; }
    void SetType(const std::wstring& text) { m_strType = text; }
    void SetRelation(const std::wstring& text) { m_strRelation = text; }
    void SetChangeDate(const std::wstring& text) { m_strChangeDate = text; }
    void SetNameId(const std::wstring& text) { m_strNameId = text; }
    void SetSubmitter(const std::wstring& xref) { m_strSubmitter = xref; }

    // Copies every member but the attachments; the witness flag and role only when the other's
    // flag is set.
    void Assign(const Association& other);

private:
    CompactText m_strAssociate;   // the ASSO value
    CompactText m_strType;        // TYPE
    CompactText m_strRelation;    // RELA
    CompactText m_strChangeDate;  // _CHANDATE
    CompactText m_strNameId;      // _IDNAME
    CompactText m_strSubmitter;   // _SUBMITTERID
    bool m_bWitness = false;      // the presence of _WGFM
    CompactText m_strWitnessRole; // the _WGFM value
    int m_nExtraNumber = 0;
    CompactText m_strOwnerText; // the individual the reader found it under
};

} // namespace GEDCOMParser
