// The partnerships as family records with their children, and the links of the individual
// records to them.

#include "gedcom/export/GedcomExporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/ExportAttachments.h"
#include "gedcom/export/ExportIndex.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/CustomAttribute.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"

namespace GEDCOMParser {

// Turns one partnership into a family record and then adds its children one at a time.
// StreamedExport::MakeFamily calls MakeFamilyRecord first, passing the record number drawn in the
// numbering pass, then AddFamilyChild for each planned child link, and adds the events last. Both
// methods write extra identifying data only for a re-import file.
std::shared_ptr<FamilyRecord> GedcomExporter::MakeFamilyRecord(const CRelationship& partnership,
                                                               const std::wstring& rin) {
    CAttributes& attributes = m_context.GetFamily()->m_Attributes;
    // The option counts the other way round: zero selects the re-import file, any other value a
    // file for other programs.
    const bool reimport = m_context.GetExportOptions().reimport == 0;
    // MakePerson builds its family links from the same prefix and partnership number, so the two
    // must change together or the links point to nothing.
    auto record = m_context.GetFactory()->CreateFamilyRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().family, partnership.m_nID));
    record->SetFamilyObjectRef(partnership.m_nID);
    // The side of the partnership alone decides who is husband and who is wife; the sex of the
    // partners is not looked at here.
    record->SetHusband(GetIndividualXRef(partnership.m_nIndividualFrom));
    record->SetWife(GetIndividualXRef(partnership.m_nIndividualTo));
    if (const CAttribute* kind = GetExportIndex().FindAttribute(ATTRIBUTE_TYPE_PARTNERSHIP_KIND,
                                                                OBJECT_RELATIONSHIP, partnership.m_nID);
        kind && kind->m_nValueID != 0)
        record->SetUnionType(ValueIdToUTYP(kind->m_nValueID));
    AddExportAttachments(*this, *record, partnership.m_nID, OBJECT_RELATIONSHIP);
    SetExportChangeDate(*this, *record, partnership);
    if (reimport) {
        record->SetID(IntToString(partnership.m_nID));
        record->SetActual(BoolToGEDCOM(partnership.m_bActual));
    }
    if (partnership.m_nSubmitter != 0)
        record->SetSubmitter(
            GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().submitter, partnership.m_nSubmitter));
    if (reimport && partnership.m_nAttribute != 0) {
        const CAttribute* attribute = attributes.GetByID(partnership.m_nAttribute, true);
        // The partnership kind is left out because it has already gone into the union type above.
        if (attribute && attribute->m_nAttributeTypeID != ATTRIBUTE_TYPE_PARTNERSHIP_KIND &&
            attribute->m_nAttributeTypeID != ATTRIBUTE_TYPE_CHILD_LINK_KIND) {
            const wchar_t* text = attribute->GetUserText();
            // The user's own text wins; the GEDCOM value stands in when that text is null or
            // empty.
            const std::wstring value =
                text && *text ? std::wstring(text) : GetAttributeGEDCOMValue(attribute->m_nID);
            record->AddCustomAttribute(std::make_unique<CustomAttribute>(
                attribute->m_nID, attribute->m_nAttributeTypeID, attribute->m_nValueID, value));
        }
    }
    record->SetRIN(rin);
    return record;
}

void GedcomExporter::AddFamilyChild(FamilyRecord& record, const CRelationship& link,
                                    const std::wstring& childXRef) {
    SChild child;
    child.m_strChild = childXRef;
    if (m_context.GetExportOptions().reimport == 0) {
        child.m_strID = IntToString(link.m_nID);
        child.m_strActual = BoolToGEDCOM(link.m_bActual);
        child.m_strChangeDate = ExportChangeDateText(*this, link);
        // A child link carries the bare submitter number, whereas the family record above carries
        // an xref.
        if (link.m_nSubmitter != 0)
            child.m_strSubmitter = IntToString(link.m_nSubmitter);
    }
    record.AddChild(child);
    // The count is kept as text, so a third child turns "2" into "3"; a second call for the same
    // link would count it twice.
    record.SetNumberOfChildren(IntToString(StringToInt(record.GetNumberOfChildren()) + 1));
}

} // namespace GEDCOMParser
