// The link pass's second part: partners, children, kinds and events of every family record.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/engine/GedcomVocabulary.h"

#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/import/ImportRunIndex.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/SChild.h"
#include "gedcom/model/SubmitterRecord.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/family/CFamily.h"

#include <unordered_set>

namespace GEDCOMParser {

namespace {

// The type code at which SetLinkFamilies takes the partnership's kind from an event; events of any
// other code leave the kind alone.
constexpr int kFamilyEventMarriage = 6;

// The kind of a child link as our own export wrote it on the child's FAMC, made with its
// identifier and its value (also one that no pedigree word names); false when the FAMC names
// none or it cannot be made.
bool KeepChildLinkKind(GedcomImporter& importer, const ChildToFamilyLink& famc, CRelationship& link) {
    // An empty type is accepted as a child link kind, but a type that is filled must be exactly
    // that kind. A value that converts to 0 means there is no kind to keep, and the caller then
    // tries the pedigree.
    const std::wstring type = famc.GetTypeId();
    if (StringToInt(famc.GetValueId()) == 0 ||
        (!type.empty() && StringToInt(type) != ATTRIBUTE_TYPE_CHILD_LINK_KIND))
        return false;
    CustomAttribute kind;
    kind.SetID(famc.GetIDText());
    kind.SetTypeID(IntToString(ATTRIBUTE_TYPE_CHILD_LINK_KIND));
    kind.SetValueID(famc.GetValueId());
    // The two records refer to each other: the attribute is created with the link as its owner,
    // and the link then stores the attribute's identifier. When creation fails the link stays
    // untouched, so the caller can still choose another kind.
    CAttribute* attribute = importer.AddStaticCustomAttribute(kind, OBJECT_RELATIONSHIP, link.m_nID);
    if (!attribute)
        return false;
    link.m_nAttribute = attribute->m_nID;
    return true;
}

} // namespace

// Gives 0 for a record that stands for no person of the family, so callers look up 0 instead of a
// number that might belong to somebody else.
int GedcomImporter::PersonIDOfRecord(const IndividualRecord& record) const {
    // The identifier of a witness record names a witness, which may share its number with a
    // person of the family.
    if (IsWitnessIndividualRecord(record) || IsEmptyIndividualRecord(record))
        return 0;
    return record.GetIDNumber();
}

// Must run after SetLinkIndividuals, which keeps the birth details that SetLinkChildren reads, and
// before the records are freed. Each family's events, attachments, partners and children are
// linked before its record gives up its contents. A family record and its partnership share one
// identifier, which is how they are matched here.
void GedcomImporter::SetLinkFamilies(int& counter, int total) {
    if (!m_context.GetFamily() || !m_context.GetDocument())
        return;
    for (const auto& [xref, record] : *m_context.GetDocument()->GetFamilyRecords()) {
        if (!record)
            continue;
        m_context.StepProgress(counter, total);
        const int familyID = record->GetIDNumber();
        // May be null. The events of such a family still get their details, type and attachments,
        // but no owner.
        CRelationship* partnership = m_context.GetFamily()->m_Relationships.GetByID(familyID, true);
        for (const auto& familyEvent : *record->GetFamilyEvents()) {
            if (!familyEvent || !familyEvent->GetEvent())
                continue;
            Event& detail = *familyEvent->GetEvent();
            CEventF* event = m_context.GetFamily()->m_Events.GetByID(detail.GetIDNumber(), true);
            if (!event)
                continue;
            if (partnership) {
                event->referenced_object_type_id = OBJECT_RELATIONSHIP;
                event->referenced_object_id = partnership->m_nID;
            }
            SetLinkEventDetails(detail, event->m_nID);
            // A tag that matches no event type of a relationship still gets a type, the fallback
            // for relationship events, so the result is not 0 here.
            event->event_type_id = GetEventTypeIdByTag(
                GedcomVocabulary::FamilyEventTag(familyEvent->GetTypeCode()), OBJECT_RELATIONSHIP, 0);
            SetLinkMultimediaForFamilyEvent(detail);
            SetLinkNotesForFamilyEvent(detail);
            SetLinkSourcesForFamilyEvent(detail);
            SetLinkWitnessesForEvent(detail);
            AddEventCustomAttributes(detail);
            if (familyEvent->GetTypeCode() == kFamilyEventMarriage) {
                // The event's own UTYP wins over the record's union type, and 0 means not given.
                // With UTYP 0 and union type 3, for example, UTYPToValueId(3) is stored. If a
                // family has several marriages, the last one that yields a kind decides.
                const int kind = detail.GetUTYP() != 0 ? detail.GetUTYP() : record->GetUnionType();
                if (kind != 0 && partnership)
                    partnership->m_nPendingAttributeValue = UTYPToValueId(kind);
            }
            // Linked: the detail is read no more.
            familyEvent->SetEvent(nullptr);
        }
        SetLinkMultimediaForFamily(*record);
        SetLinkNotesForFamily(*record);
        SetLinkSourcesForFamily(*record);
        SetLinkPartners(*record);
        SetLinkChildren(*record);
        // The list ends at the first null. An attribute whose identifier the family already holds
        // is skipped, since adding it again would duplicate it; one without an identifier is
        // always added.
        for (int i = 0; CustomAttribute* attribute = record->GetCustomAttribute(i); ++i) {
            if (attribute->GetIDText().empty() ||
                !m_context.GetFamily()->m_Attributes.GetByID(attribute->GetIDNumber(), true))
                AddStaticCustomAttribute(*attribute, OBJECT_RELATIONSHIP, familyID);
        }
        // Linked: the record's children and attachments are read no more.
        std::vector<SChild>().swap(*record->GetChildren());
        record->ReleaseAttachments();
    }
    // Waits for the end of the loop because the check reads the partners set by PairPartners and
    // the attributes added above, for all families at once.
    LogFamiliesNotKept();
}

// Works in two steps: it collects the identifiers of partnerships that something depends on, then
// warns about the others that have an unknown partner. It only writes to the log and changes no
// partnership.
void GedcomImporter::LogFamiliesNotKept() {
    if (!m_context.GetLog())
        return;
    // What keeps a partnership with an unknown partner: a child, or a record of its own (an
    // event, note, source, medium or an attribute other than its kind).
    std::unordered_set<int> kept;
    for (IFamilyObject* record : *m_context.GetFamily()->m_Relationships.GetArray()) {
        const auto* link = static_cast<const CRelationship*>(record);
        if (link->IsLive() && link->IsChildLink())
            kept.insert(link->m_nRelationshipTo);
    }
    for (IFamilyObject* record : *m_context.GetFamily()->m_Events.GetArray()) {
        const auto* event = static_cast<const CEventF*>(record);
        if (event->IsLive() && event->referenced_object_type_id == OBJECT_RELATIONSHIP)
            kept.insert(event->referenced_object_id);
    }
    // Generic because notes, sources and media sit in collections of different types, though their
    // entries are all read as CAttachment.
    const auto addOwners = [&kept](auto& collection) {
        for (IFamilyObject* record : *collection.GetArray()) {
            const auto* attachment = static_cast<const CAttachment*>(record);
            if (attachment->IsLive() && attachment->GetObjectType() == OBJECT_RELATIONSHIP)
                kept.insert(attachment->GetObjectID());
        }
    };
    addOwners(m_context.GetFamily()->m_Notes);
    addOwners(m_context.GetFamily()->m_Sources);
    addOwners(m_context.GetFamily()->m_Multimedia);
    for (IFamilyObject* record : *m_context.GetFamily()->m_Attributes.GetArray()) {
        const auto* attribute = static_cast<const CAttribute*>(record);
        if (!attribute->IsLive() || attribute->GetObjectType() != OBJECT_RELATIONSHIP ||
            attribute->m_nAttributeTypeID == ATTRIBUTE_TYPE_PARTNERSHIP_KIND)
            continue;
        const CRelationship* owner =
            m_context.GetFamily()->m_Relationships.GetByID(attribute->GetObjectID(), true);
        // An attribute that its partnership points back to through m_nAttribute is that
        // partnership's kind and does not count. An identifier without a partnership may enter the
        // set harmlessly, as the last loop asks only about partnerships it has found.
        if (!owner || owner->m_nAttribute != attribute->m_nID)
            kept.insert(attribute->GetObjectID());
    }
    // An identifier with no person behind it is not an unknown partner: only a person marked as a
    // placeholder counts, so an unfilled side alone causes no warning.
    const auto unknown = [this](int id) {
        const CPerson* person = m_context.GetFamily()->GetPersonByID(id);
        return person && person->m_bUnknownPerson;
    };
    for (const auto& [xref, record] : *m_context.GetDocument()->GetFamilyRecords()) {
        if (!record)
            continue;
        const CRelationship* partnership =
            m_context.GetFamily()->m_Relationships.GetByID(record->GetIDNumber(), true);
        if (partnership && !kept.count(partnership->m_nID) &&
            (unknown(partnership->m_nIndividualFrom) || unknown(partnership->m_nIndividualTo)))
            m_context.GetLog()->AddMessageWarning(GW_FAMILY_NOT_KEPT, xref);
    }
}

void GedcomImporter::SetLinkPartners(FamilyRecord& record) {
    CRelationship* partnership = m_context.GetFamily()->m_Relationships.GetByID(record.GetIDNumber(), true);
    if (!partnership)
        return;
    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    // A partner of the record, or a placeholder of the gender when the pointer names no record.
    auto partnerOf = [&](const std::wstring& xref, int placeholderGender) -> CPerson* {
        // The placeholder is made only when the pointer is empty, names nothing or names a freed
        // record. A record that is found gives whatever the person lookup returns, which may be
        // null.
        const auto found = xref.empty() ? individuals->end() : individuals->find(xref);
        if (found != individuals->end() && found->second)
            return m_context.GetFamily()->GetPersonByID(PersonIDOfRecord(*found->second));
        return m_context.GetFamily()->CreateUnknownPerson(placeholderGender);
    };
    // A second husband without a wife (or a second wife without a husband) is the other partner:
    // files write two men or two women of a couple that way. Any further one is the partner of a
    // partnership of its own with the other side of the family.
    std::wstring husband = record.GetHusband();
    std::wstring wife = record.GetWife();
    std::vector<FamilyRecord::FurtherPartner> further = record.GetFurtherPartners();
    // With husband I1, no wife and a further husband I2, I2 moves to the wife's side and the list
    // becomes empty. With both sides empty, the first further partner becomes the husband and the
    // wife stays empty.
    if (!further.empty() && (husband.empty() || wife.empty())) {
        (husband.empty() ? husband : wife) = further.front().xref;
        further.erase(further.begin());
    }
    // Comes after the move above, because partnerOf creates a person for an empty side; done
    // earlier, it would add a placeholder to a couple that is complete.
    CPerson* first = partnerOf(husband, GENDER_MALE);
    CPerson* second = partnerOf(wife, GENDER_FEMALE);
    PairPartners(*partnership, first, second);
    for (const FamilyRecord::FurtherPartner& partner : further) {
        if (m_context.GetLog())
            m_context.GetLog()->AddMessageWarning(GW_FAMILY_FURTHER_PARTNER);
        CPerson* person = partnerOf(partner.xref, partner.husband ? GENDER_MALE : GENDER_FEMALE);
        // A further husband is paired with the wife's side and a further wife with the husband's.
        // With I1 and I2 as the couple and I3 as a further husband, the new partnership joins I3
        // and I2.
        CPerson* other = partner.husband ? second : first;
        if (!person)
            continue;
        auto* own = new CRelationship(0);
        // The number is chosen from the same collection the partnership then joins. The new
        // partnership takes over only the change date; events, attachments, children and submitter
        // stay with the record's own one.
        TakeFreeID(*own, m_context.GetFamily()->m_Relationships);
        own->SetState(STATE_NEW);
        own->m_nRelationshipType = RELATIONSHIP_PARTNERSHIP;
        own->m_dtChange = partnership->m_dtChange;
        m_context.GetFamily()->m_Relationships.Add(own);
        PairPartners(*own, partner.husband ? person : other, partner.husband ? other : person);
    }
    const auto submitters = m_context.GetDocument()->GetSubmitterRecords();
    if (const auto found = submitters->find(record.GetSubmitter());
        found != submitters->end() && found->second)
        if (CSubmitter* submitter = m_context.GetFamily()->GetSubmitterByID(found->second->GetIDNumber()))
            partnership->m_nSubmitter = submitter->m_nID;
}

// Decides who is stored as From and who as To. A man given first leads, and a woman given first
// leads only another woman. A first partner of unknown gender leads a woman or another unknown,
// but not a man. So a woman and a man, in that order, are swapped, while two women keep their
// order. With one partner, only that side is written.
void GedcomImporter::PairPartners(CRelationship& partnership, CPerson* first, CPerson* second) {
    if (first && second) {
        const int h = first->m_nGender;
        const int w = second->m_nGender;
        bool firstLeads;
        if (h == GENDER_MALE)
            firstLeads = true;
        else if (h == GENDER_FEMALE)
            firstLeads = w == GENDER_FEMALE;
        else
            firstLeads = w == GENDER_FEMALE || w == GENDER_UNKNOWN;
        partnership.m_nIndividualFrom = firstLeads ? first->m_nID : second->m_nID;
        partnership.m_nIndividualTo = firstLeads ? second->m_nID : first->m_nID;
    } else if (first) {
        partnership.m_nIndividualFrom = first->m_nID;
    } else if (second) {
        partnership.m_nIndividualTo = second->m_nID;
    }
}

void GedcomImporter::SetLinkChildren(FamilyRecord& record) {
    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    for (const SChild& child : *record.GetChildren()) {
        // The link must already exist under the child's own identifier; without it the child is
        // skipped.
        CRelationship* link =
            m_context.GetFamily()->m_Relationships.GetByID(NumberOfText(child.m_strID), true);
        if (!link)
            continue;
        const auto found =
            child.m_strChild.empty() ? individuals->end() : individuals->find(child.m_strChild);
        const IndividualRecord* childRecord = found != individuals->end() ? found->second.get() : nullptr;
        // Without a child record the link keeps the From it had, and only an attribute already
        // held for the link can still give its kind.
        if (childRecord)
            if (CPerson* person = m_context.GetFamily()->GetPersonByID(PersonIDOfRecord(*childRecord)))
                link->m_nIndividualFrom = person->m_nID;
        if (CSubmitter* submitter =
                m_context.GetFamily()->GetSubmitterByID(NumberOfText(child.m_strSubmitter)))
            link->m_nSubmitter = submitter->m_nID;

        // The kind of the link: the attribute our own export wrote on the child's link to this
        // family, else the pedigree of that link, else an attribute the file carried for the
        // link, else the birth's family type.
        if (childRecord) {
            const std::wstring& familyXRef = record.GetXRef();
            bool kindFound = false;
            for (const auto& famc : *childRecord->GetChildToFamilyLinks()) {
                if (!famc || famc->GetFamily() != familyXRef)
                    continue;
                // Tried only on a reimport. When it fails, the pedigree of the same FAMC is tried
                // next, and then any later FAMC that names this family.
                if (m_context.GetImportOptions().reimport == 1 && KeepChildLinkKind(*this, *famc, *link)) {
                    kindFound = true;
                    break;
                }
                if (!famc->GetPedigree().empty()) {
                    link->m_nPendingAttributeValue = PedigreeToCode(famc->GetPedigree());
                    kindFound = true;
                    break;
                }
            }
            if (kindFound)
                continue;
        }
        if (CAttribute* attribute =
                LinkIndex().AttributeOf(m_context.GetFamily()->m_Attributes, ATTRIBUTE_TYPE_CHILD_LINK_KIND,
                                        OBJECT_RELATIONSHIP, link->m_nID)) {
            // Ensures that the link never stores 0 as the identifier of an attribute that was
            // found.
            if (attribute->m_nID == 0)
                attribute->SetID(-1);
            link->m_nAttribute = attribute->m_nID;
            continue;
        }
        if (!childRecord)
            continue;
        for (const auto& event : *childRecord->GetIndividualEvents()) {
            if (!event || event->GetTypeCode() != kIndividualEventBirth)
                continue;
            // Only the first birth is looked at, even when it carries no family type. Its value is
            // stored as it is, while a pedigree word goes through PedigreeToCode first.
            if (event->GetEvent() && event->GetEvent()->GetFTYP() != 0)
                link->m_nPendingAttributeValue = event->GetEvent()->GetFTYP();
            break;
        }
    }
}

} // namespace GEDCOMParser
