// The family record and the structures that only families carry.

#include "gedcom/writer/GEDCOMSerializerVisitor.h"

#include "gedcom/engine/GedcomVocabulary.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/FamilyEvent.h"
#include "gedcom/model/FamilyRecord.h"
#include "gedcom/model/LdsSpouseSealing.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/UserReference.h"

namespace GEDCOMParser {

// The record is visited at level n, and everything directly under it is written at n + 1. The
// lines written here get that level spelled out, while nested elements reach it through the depth
// of 1 given to AcceptEach and AcceptAt, which restore the level afterwards.
void GEDCOMSerializerVisitor::VisitFamilyRecord(FamilyRecord* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    WriteRecordLine(n, element->GetXRef(), L"FAM");
    AcceptEach(1, element->GetFamilyEvents());
    w.WriteXRef(n + 1, L" HUSB", element->GetHusband(), false);
    w.WriteXRef(n + 1, L" WIFE", element->GetWife(), false);
    // A union type of zero counts as not set and gets no line.
    if (element->GetUnionType() != 0)
        w.WriteLine(n + 1, L" UTYP", IntToString(element->GetUnionType()), false);
    if (const auto children = element->GetChildren()) {
        for (const SChild& child : *children) {
            // An entry's own lines belong under its CHIL line.
            if (!w.WriteXRef(n + 1, L" CHIL", child.m_strChild.Get(), false))
                continue;
            w.WriteLine(n + 2, L" _ID", child.m_strID.Get(), false);
            w.WriteLine(n + 2, L" _ACTUAL", child.m_strActual.Get(), false);
            w.WriteLine(n + 2, L" _CHANDATE", child.m_strChangeDate.Get(), false);
            w.WriteLine(n + 2, L" _SUBMITTERID", child.m_strSubmitter.Get(), false);
        }
    }
    // The number of children comes from its own field and is not counted from the list above, so
    // the two may differ.
    w.WriteLine(n + 1, L" NCHI", element->GetNumberOfChildren(), false);
    w.WriteXRef(n + 1, L" SUBM", element->GetSubmitter(), false);
    // The loop stops at the first index that yields null. The level is passed in full because
    // VisitCustomAttribute does not add the current one.
    for (int i = 0; const CustomAttribute* attribute = element->GetCustomAttribute(i); ++i)
        VisitCustomAttribute(*attribute, n + 1);
    AcceptEach(1, element->GetLdsSpouseSealings());
    AcceptEach(1, element->GetSourceCitations());
    AcceptEach(1, element->GetMultimediaLinks());
    AcceptEach(1, element->GetNoteStructures());
    AcceptEach(1, element->GetUserReferences());
    w.WriteLine(n + 1, L" _ACTUAL", element->GetActual(), false);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" RIN", element->GetRIN(), false);
    AcceptAt(1, element->GetChangeDate());
}

void GEDCOMSerializerVisitor::VisitFamilyEvent(FamilyEvent* element) {
    const std::shared_ptr<Event> detail = element->GetEvent();
    // Without a detail the event leaves no line at all, not even its tag.
    if (!detail)
        return;
    // The code is tested for being positive before the cast, since -1 would turn into a very large
    // unsigned value.
    const int code = element->GetTypeCode();
    // Codes outside the vocabulary are written as the generic event.
    std::wstring tag =
        code > 0 ? GedcomVocabulary::FamilyEventTypeToTag(static_cast<unsigned>(code)) : std::wstring();
    if (tag.empty())
        tag = L"EVEN";
    // The event line stands at the current level and the detail writes its own lines one below, so
    // the event line has to come first.
    WriteEventLine(m_nLevel, L" " + tag, detail.get());
    AcceptAt(1, detail);
}

void GEDCOMSerializerVisitor::VisitLdsSpouseSealing(LdsSpouseSealing* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // SLGS has no value and is forced, because every line after it needs it as parent. Under a
    // family at level 0 it stands at level 1, with the status, date and citations at level 2.
    w.WriteLine(n, L" SLGS", L"", true);
    w.WriteLine(n + 1, L" STAT", element->GetStatus(), false);
    w.WriteDate(n + 1, L" DATE", element->GetDateValue());
    w.WriteLine(n + 1, L" TEMP", element->GetTemple(), false);
    w.WriteLine(n + 1, L" PLAC", element->GetPlace(), false);
    AcceptEach(1, element->GetSourceCitations());
    AcceptEach(1, element->GetNoteStructures());
}

} // namespace GEDCOMParser
