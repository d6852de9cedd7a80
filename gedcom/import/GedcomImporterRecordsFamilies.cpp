// The static pass of the import: partnerships, child links and the events of families.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/log/EGedcomWarning.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/SChild.h"
#include "model/family/CFamily.h"

namespace GEDCOMParser {

// Makes each family's partnership and child links first, then works through its events for their
// witnesses and records. A family whose number is already live gets no new relationships, yet its
// events are still processed. Each step reads what a later step releases, so the order within the
// loop matters.
void GedcomImporter::AddStaticFamilies(int& counter, int total) {
    for (const auto& [xref, record] : *m_context.GetDocument()->GetFamilyRecords()) {
        m_context.StepProgress(counter, total);
        AddStaticFamily(*record);
        // AddStaticFamily has read the change date by now; released any earlier, the partnership
        // would be left without it.
        record->ReleaseChangeDate();
        ReleaseCitationDetails(*record, ImportIndex());
        for (const auto& event : *record->GetFamilyEvents()) {
            const auto detail = event->GetEvent();
            if (!detail)
                continue;
            // This runs before the family's own associations are appended by the next call, so it
            // walks only those the event had by itself. The release comes last because all three
            // calls read the detail.
            AddStaticEventWitnesses(*detail);
            AddStaticFamilyEventWitnesses(*record, *detail);
            AddStaticEventRecords(*detail);
            ReleaseMappedDetail(*detail, true, ImportIndex());
        }
    }
}

// Partnerships and child links live in one collection and share its numbers. A live relationship
// with the record's number ends the method at once, so the child links are not looked at either.
// Number 0 means that the record has none.
void GedcomImporter::AddStaticFamily(FamilyRecord& record) {
    CRelationships& relationships = m_context.GetFamily()->m_Relationships;
    int id = record.GetIDNumber();
    if (id != 0 && relationships.GetByID(id, true))
        return;
    auto* partnership = new CRelationship(0);
    // If the record's number cannot be used, both id and the record take the new one. Say 7 is
    // given up for 12: the attribute call and the child links below then use 12.
    if (AssignImportID(*partnership, id, relationships)) {
        id = partnership->m_nID;
        record.SetIDNumber(id);
    }
    partnership->SetState(STATE_NEW);
    partnership->m_nRelationshipType = RELATIONSHIP_PARTNERSHIP;
    // Only the first custom attribute counts. Its own number stands unless
    // AddStaticCustomAttribute returns an attribute, whose number then replaces it.
    if (const CustomAttribute* first = record.GetCustomAttribute(0)) {
        partnership->m_nAttribute = first->GetIDNumber();
        if (const CAttribute* attribute = AddStaticCustomAttribute(*first, OBJECT_RELATIONSHIP, id))
            partnership->m_nAttribute = attribute->m_nID;
    } else if (record.GetUnionType() != 0) {
        // The kind of a union is the family's, with or without a marriage event; a marriage
        // event's own kind replaces it when the families are linked.
        partnership->m_nPendingAttributeValue = UTYPToValueId(record.GetUnionType());
    }
    if (const auto change = record.GetChangeDate())
        partnership->m_dtChange = ParseGEDCOMDate(change->GetDateText());
    partnership->m_bActual = IsTrueText(record.GetActual()) ? 1 : 0;
    partnership->m_bCurrent = partnership->m_bActual;
    relationships.Add(partnership);

    const auto individuals = m_context.GetDocument()->GetIndividualRecords();
    // The children are taken by reference because a newly assigned link number is written back
    // into m_strID.
    for (SChild& child : *record.GetChildren()) {
        const int n = NumberOfText(child.m_strID);
        if (n != 0 && relationships.GetByID(n, true))
            continue;
        // No link without a child: a pointer to nothing (GEDCOM 7 writes @VOID@ for one) or to
        // a record that makes no person.
        const auto found =
            child.m_strChild.empty() ? individuals->end() : individuals->find(child.m_strChild);
        if (found == individuals->end() || !found->second || !PersonIDOfRecord(*found->second)) {
            // Only @VOID@ is passed over in silence. An empty pointer also ends up here and does
            // get the warning.
            if (child.m_strChild != L"@VOID@" && m_context.GetLog())
                m_context.GetLog()->AddMessageWarning(GW_FAMILY_CHILD_WITHOUT_RECORD);
            continue;
        }
        auto* link = new CRelationship(0);
        if (AssignImportID(*link, n, relationships))
            child.m_strID = IntToString(link->m_nID);
        link->SetState(STATE_NEW);
        link->m_nRelationshipType = RELATIONSHIP_CHILD;
        // This is the partnership's final number, after any renumbering above. The method sets no
        // person on the link.
        link->m_nRelationshipTo = id;
        link->m_dtChange = ImportChangeDate(child.m_strChangeDate);
        link->m_bActual = IsTrueText(child.m_strActual.Get()) ? 1 : 0;
        link->m_bCurrent = link->m_bActual;
        relationships.Add(link);
    }
}

} // namespace GEDCOMParser
