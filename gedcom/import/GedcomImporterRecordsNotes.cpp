// The static pass of the import: notes, sources and submitters.

#include "gedcom/import/GedcomImporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/format/GedcomDates.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/import/ImportRecordsHelpers.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SubmitterRecord.h"
#include "model/family/CFamily.h"

namespace GEDCOMParser {

namespace {

// The record of the element's identifier, made when the collection has no live one; null when
// it has. An identifier that a deleted record holds is given up for a new one.
template <class TRecord, class TElement>
TRecord* NewRecord(const TElement& element, IFamilyGroup& collection) {
    const int id = element.GetIDNumber();
    if (id != 0 && collection.GetByID(id, true))
        return nullptr;
    auto* record = new TRecord(0);
    AssignImportID(*record, id, collection);
    record->SetState(STATE_NEW);
    return record;
}

template <class TElement> CChangeDate RecordChangeDate(const TElement& element) {
    const auto change = element.GetChangeDate();
    return change ? ParseGEDCOMDate(change->GetDateText()) : CChangeDate();
}

} // namespace

void GedcomImporter::AddStaticNotes(int& counter, int total) {
    for (const auto& [xref, record] : *m_context.GetDocument()->GetNoteRecords()) {
        m_context.StepProgress(counter, total);
        AddStaticNote(*record);
        // The family's note holds the text now; the link pass reads the record's identifier only.
        record->SetText(std::wstring());
        record->ReleaseChangeDate();
        ReleaseCitationDetails(*record, ImportIndex());
    }
    // So the records go, and the persons' records that the pass makes next take their room.
    m_context.GetDocument()->ReleaseNoteRecords();
}

void GedcomImporter::AddStaticNote(const NoteRecord& element) {
    CNote* note = NewRecord<CNote>(element, m_context.GetFamily()->m_Notes);
    if (!note)
        return;
    const std::wstring text = element.GetText();
    note->SetText(text.c_str());
    note->m_nSubmitterID = StringToInt(element.GetSubmitter());
    note->m_dtChange = RecordChangeDate(element);
    m_context.GetFamily()->m_Notes.Add(note);
}

void GedcomImporter::AddStaticSources(int& counter, int total) {
    for (const auto& [xref, record] : *m_context.GetDocument()->GetSourceRecords()) {
        m_context.StepProgress(counter, total);
        AddStaticSource(*record);
    }
}

void GedcomImporter::AddStaticSource(const SourceRecord& element) {
    CSource* source = NewRecord<CSource>(element, m_context.GetFamily()->m_Sources);
    if (!source)
        return;
    source->SetTitle(element.GetTitle());
    source->SetShortTitle(element.GetAbbreviation());
    source->SetAuthor(element.GetAuthor());
    // The export writes the publisher as PUBL: it comes back where it was.
    source->SetPublisher(element.GetPublication());
    if (const auto data = element.GetData())
        source->SetAgency(data->GetAgency());
    source->SetText(element.GetText());
    source->m_nSubmitterID = StringToInt(element.GetSubmitter());
    source->m_dtChange = RecordChangeDate(element);
    m_context.GetFamily()->m_Sources.Add(source);
}

void GedcomImporter::AddStaticSubmitters(int& counter, int total) {
    for (const auto& [xref, element] : *m_context.GetDocument()->GetSubmitterRecords()) {
        m_context.StepProgress(counter, total);
        CSubmitter* submitter = NewRecord<CSubmitter>(*element, m_context.GetFamily()->m_Submitters);
        if (!submitter)
            continue;
        const std::wstring name = element->GetName();
        submitter->SetName(name.c_str());
        submitter->m_dtChange = RecordChangeDate(*element);
        m_context.GetFamily()->m_Submitters.Add(submitter);
    }
}

} // namespace GEDCOMParser
