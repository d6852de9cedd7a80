// The individual record and the structures that only individuals carry.

#include "gedcom/writer/GEDCOMSerializerVisitor.h"

#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/model/Association.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChildToFamilyLink.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/IndividualAttribute.h"
#include "gedcom/model/IndividualEvent.h"
#include "gedcom/model/IndividualRecord.h"
#include "gedcom/model/LdsIndividualOrdinance.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/PersonalName.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SpouseToFamilyLink.h"
#include "gedcom/model/UserReference.h"

namespace GEDCOMParser {

namespace {

// These codes and kIndividualEventBirth mark the events that may name a family. They have to agree
// with the numbers GetTypeCode returns, or the FAMC line is lost or lands under another event.
constexpr int kEventChristening = 2;
constexpr int kEventAdoption = 6;

// The tag of an LDS ordinance kind; empty outside the four kinds.
const wchar_t* OrdinanceTag(int kind) {
    // The tags already carry the leading blank the line writer is given, so the caller passes them
    // on unchanged. A null result tells it to skip the ordinance.
    switch (kind) {
    case 1:
        return L" BAPL";
    case 2:
        return L" CONL";
    case 3:
        return L" ENDL";
    case 4:
        return L" SLGC";
    default:
        return nullptr;
    }
}

} // namespace

// Writes the person's own line first, forced even when nothing follows, and then each part one
// level below it. The order of the calls is the order of the lines in the file, with the change
// date last.
void GEDCOMSerializerVisitor::VisitIndividualRecord(IndividualRecord* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    WriteRecordLine(n, element->GetXRef(), L"INDI");
    w.WriteLine(n + 1, L" RESN", element->GetRestriction(), false);
    AcceptEach(1, element->GetPersonalNames());
    w.WriteLine(n + 1, L" SEX", element->GetSex(), false);
    AcceptEach(1, element->GetIndividualEvents());
    AcceptEach(1, element->GetIndividualAttributes());
    AcceptEach(1, element->GetLdsIndividualOrdinancesIfAny());
    AcceptEach(1, element->GetChildToFamilyLinks());
    AcceptEach(1, element->GetSpouseToFamilyLinks());
    // Submitters, aliases and the two interest lists are plain references without lines of their
    // own below them, so they go straight to the writer instead of through a visit.
    w.WriteXRefs(n + 1, L" SUBM", element->GetSubmittersIfAny());
    AcceptEach(1, element->GetAssociationsIfAny());
    w.WriteXRefs(n + 1, L" ALIA", element->GetAliasesIfAny());
    w.WriteXRefs(n + 1, L" ANCI", element->GetAncestorInterestsIfAny());
    w.WriteXRefs(n + 1, L" DESI", element->GetDescendantInterestsIfAny());
    AcceptEach(1, element->GetSourceCitations());
    AcceptEach(1, element->GetMultimediaLinks());
    AcceptEach(1, element->GetNoteStructures());
    w.WriteLine(n + 1, L" RFN", element->GetRecordFileNumber(), false);
    w.WriteLine(n + 1, L" AFN", element->GetAncestralFileNumber(), false);
    AcceptEach(1, element->GetUserReferences());
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" _NUMBER", element->GetPersonNumber(), false);
    w.WriteLine(n + 1, L" _RESTRICTION", element->GetRestrictionId(), false);
    w.WriteLine(n + 1, L" _WITNESS", element->GetWitness(), false);
    w.WriteLine(n + 1, L" RIN", element->GetRIN(), false);
    AcceptAt(1, element->GetChangeDate());
}

// The name parts are written from their own fields and not split from the name value, so the NAME
// line and its parts may differ.
void GEDCOMSerializerVisitor::VisitPersonalName(PersonalName* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // The NAME line carries every part below it, so it is written even without a name value.
    w.WriteLine(n, L" NAME", element->GetNameValue(), true);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" NPFX", element->GetPrefix(), false);
    w.WriteLine(n + 1, L" GIVN", element->GetGivenNames(), false);
    w.WriteLine(n + 1, L" NICK", element->GetNickname(), false);
    w.WriteLine(n + 1, L" SPFX", element->GetSurnamePrefix(), false);
    w.WriteLine(n + 1, L" SURN", element->GetSurname(), false);
    w.WriteLine(n + 1, L" NSFX", element->GetSuffix(), false);
    w.WriteLine(n + 1, L" TYPE", element->GetType(), false);
    w.WriteLine(n + 1, L" _FATHER", element->GetFathersName(), false);
    w.WriteLine(n + 1, L" _OTHER", element->GetOtherName(), false);
    w.WriteLine(n + 1, L" _ACTUAL", element->GetActual(), false);
    w.WriteLine(n + 1, L" _ALIAS", element->GetAlias(), false);
    w.WriteLine(n + 1, L" _VALIDFROM", element->GetValidFrom(), false);
    w.WriteLine(n + 1, L" _VALIDTO", element->GetValidTo(), false);
    w.WriteLine(n + 1, L" _CHANDATE", element->GetChangeDate(), false);
    w.WriteXRefs(n + 1, L" _OBJE", element->GetObjectReferences());
    AcceptEach(1, element->GetSourceCitations());
    AcceptEach(1, element->GetNoteStructures());
}

// An event is written when it has a detail, a family or both. Its lines follow in a fixed order:
// the event line, the detail, then the family link.
void GEDCOMSerializerVisitor::VisitIndividualEvent(IndividualEvent* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    const int code = element->GetTypeCode();
    std::wstring tag =
        code > 0 ? GedcomVocabulary::IndividualEventTypeToTag(static_cast<unsigned>(code)) : std::wstring();
    // An unknown code still gives an event, under the generic tag, so its date, place and notes
    // are kept.
    if (tag.empty())
        tag = L"EVEN";
    const std::shared_ptr<Event> detail = element->GetEvent();
    // The family is read for these three kinds only; for other events it stays empty, which also
    // means that such an event needs a detail to be written.
    const bool familyLink =
        code == kIndividualEventBirth || code == kEventChristening || code == kEventAdoption;
    const std::wstring family = familyLink ? element->GetFamily() : std::wstring();
    // The event line is the parent of its FAMC, so an event that carries a family is written
    // even without a detail.
    if (!detail && family.empty())
        return;
    // The detail may be null here, when only the family brought the event this far, so
    // WriteEventLine has to accept a null pointer.
    WriteEventLine(n, L" " + tag, detail.get());
    AcceptAt(1, detail);
    // An empty family writes no FAMC, and the adopting parent then has no line to belong to. For
    // an adoption at level 1, FAMC stands at level 2 and ADOP at level 3.
    if (w.WriteXRef(n + 1, L" FAMC", family, false) && code == kEventAdoption)
        w.WriteLine(n + 2, L" ADOP", element->GetAdoptedBy(), false);
}

void GEDCOMSerializerVisitor::VisitIndividualAttribute(IndividualAttribute* element) {
    const int code = element->GetTypeCode();
    const std::wstring tag =
        code > 0 ? GedcomVocabulary::AttributeTypeToTag(static_cast<unsigned>(code)) : std::wstring();
    // Unlike events, attributes have no generic tag to fall back on, so one with an unknown code
    // is left out together with its detail.
    if (tag.empty())
        return;
    // The line is forced even for an empty value, because the detail written next needs it as
    // parent.
    m_pWriter->WriteText(m_nLevel, L" " + tag, element->GetValue(), true);
    AcceptAt(1, element->GetEvent());
}

void GEDCOMSerializerVisitor::VisitLdsIndividualOrdinance(LdsIndividualOrdinance* element) {
    // The kind is looked up before anything is written, so an unknown kind leaves no trace in the
    // file.
    const wchar_t* tag = OrdinanceTag(element->GetKind());
    if (!tag)
        return;
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    w.WriteLine(n, tag, L"", true);
    w.WriteLine(n + 1, L" STAT", element->GetStatus(), false);
    w.WriteDate(n + 1, L" DATE", element->GetDateValue());
    w.WriteLine(n + 1, L" TEMP", element->GetTemple(), false);
    w.WriteLine(n + 1, L" PLAC", element->GetPlace(), false);
    // Only kind 4, written as SLGC, links to a family; a family set on another kind is not
    // written.
    if (element->GetKind() == 4)
        w.WriteXRef(n + 1, L" FAMC", element->GetFamily(), false);
    AcceptEach(1, element->GetSourceCitations());
    AcceptEach(1, element->GetNoteStructures());
}

void GEDCOMSerializerVisitor::VisitChildToFamilyLink(ChildToFamilyLink* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // The link is nothing without its family: when the reference is empty, the pedigree,
    // identifiers and notes are dropped with it.
    if (!w.WriteXRef(n, L" FAMC", element->GetFamily(), false))
        return;
    w.WriteLine(n + 1, L" PEDI", element->GetPedigree(), false);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" _TYPEID", element->GetTypeId(), false);
    w.WriteLine(n + 1, L" _VALUEID", element->GetValueId(), false);
    w.WriteLine(n + 1, L" _CHANDATE", element->GetChangeDate(), false);
    AcceptEach(1, element->GetNoteStructures());
}

void GEDCOMSerializerVisitor::VisitSpouseToFamilyLink(SpouseToFamilyLink* element) {
    // As with the child link, notes are written only under a FAMS line that was really written.
    if (!m_pWriter->WriteXRef(m_nLevel, L" FAMS", element->GetFamily(), false))
        return;
    AcceptEach(1, element->GetNoteStructures());
}

void GEDCOMSerializerVisitor::VisitAssociation(Association* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // The reference line is forced here, in contrast to the family links, so the type, relation
    // and notes keep their parent even when no associate is named.
    w.WriteXRef(n, L" ASSO", element->GetAssociate(), true);
    w.WriteLine(n + 1, L" TYPE", element->GetType(), false);
    w.WriteLine(n + 1, L" RELA", element->GetRelation(), false);
    // The line itself is the witness mark, so it is written also without a role.
    if (element->IsWitness())
        w.WriteLine(n + 1, L" _WGFM", element->GetWitnessRole(), true);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" _IDNAME", element->GetNameId(), false);
    w.WriteLine(n + 1, L" _CHANDATE", element->GetChangeDate(), false);
    w.WriteLine(n + 1, L" _SUBMITTERID", element->GetSubmitter(), false);
    AcceptEach(1, element->GetNoteStructures());
    AcceptEach(1, element->GetSourceCitations());
}

} // namespace GEDCOMParser
