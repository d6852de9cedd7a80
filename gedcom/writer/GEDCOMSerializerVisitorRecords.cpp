// The note, source, repository, multimedia and submitter records.

#include "gedcom/writer/GEDCOMSerializerVisitor.h"

#include "gedcom/model/Address.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/RepositoryRecord.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/model/SourceRepositoryCitation.h"
#include "gedcom/model/SubmitterRecord.h"
#include "gedcom/model/UserReference.h"

namespace GEDCOMParser {

// Writes whole records line by line through m_pWriter. A method reads its level from m_nLevel,
// puts out its record line first, then plain fields one level deeper, and hands nested objects to
// AcceptAt or AcceptEach with an offset of 1. The order matters, because a GEDCOM line belongs to
// the nearest line above it with a lower level. Passing false as the last argument leaves out an
// empty field, and the writer's boolean result decides whether dependent lines may follow. Tags
// bring their own leading blank, since GEDCOMWriter appends them straight after the level number.
void GEDCOMSerializerVisitor::VisitNoteRecord(NoteRecord* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    const std::wstring xref = element->GetXRef();
    // The record line is written also for an empty note, so that the lines below it never hang
    // under the record before.
    const std::wstring tag = xref.empty() ? std::wstring(L" NOTE") : L" " + xref + L" NOTE";
    // The pointer travels in the tag because GEDCOMWriter doubles "@" in text values but not in
    // tags. At level 0, "@N1@" with a text of two lines, a and b, gives "0 @N1@ NOTE a" and "1
    // CONT b".
    w.WriteText(n, tag, element->GetText(), true);
    AcceptEach(1, element->GetSourceCitations());
    AcceptEach(1, element->GetUserReferences());
    // This goes out as plain text, not through WriteXRef, so GEDCOMWriter doubles an "@" in it.
    w.WriteLine(n + 1, L" _SUBMITTERID", element->GetSubmitter(), false);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" RIN", element->GetRIN(), false);
    AcceptAt(1, element->GetChangeDate());
}

void GEDCOMSerializerVisitor::VisitSourceRecord(SourceRecord* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    WriteRecordLine(n, element->GetXRef(), L"SOUR");
    AcceptAt(1, element->GetData());
    // WriteText keeps line breaks as CONT lines, while WriteLine, used for ABBR, turns a break
    // into one blank and does not split a long value.
    w.WriteText(n + 1, L" AUTH", element->GetAuthor(), false);
    w.WriteText(n + 1, L" TITL", element->GetTitle(), false);
    w.WriteLine(n + 1, L" ABBR", element->GetAbbreviation(), false);
    w.WriteText(n + 1, L" PUBL", element->GetPublication(), false);
    w.WriteText(n + 1, L" TEXT", element->GetText(), false);
    AcceptAt(1, element->GetRepositoryCitation());
    AcceptEach(1, element->GetMultimediaLinks());
    AcceptEach(1, element->GetNoteStructures());
    AcceptEach(1, element->GetUserReferences());
    w.WriteLine(n + 1, L" RIN", element->GetRecordId(), false);
    w.WriteLine(n + 1, L" _SUBMITTERID", element->GetSubmitter(), false);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    AcceptAt(1, element->GetChangeDate());
}

void GEDCOMSerializerVisitor::VisitSourceRecordData(SourceRecord::Data* element) {
    const int n = m_nLevel;
    // DATA has no value of its own and is forced out, because the EVEN, AGNC and NOTE lines at n +
    // 1 need it as their parent.
    m_pWriter->WriteLine(n, L" DATA", L"", true);
    AcceptEach(1, element->GetEvents());
    m_pWriter->WriteLine(n + 1, L" AGNC", element->GetAgency(), false);
    AcceptEach(1, element->GetNoteStructures());
}

void GEDCOMSerializerVisitor::VisitSourceRecordDataEvent(SourceRecord::Data::Event* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    // Without an EVEN line the date and place are left out too: at n + 1 they would attach to
    // whatever line came before, such as the previous event.
    if (!w.WriteLine(n, L" EVEN", element->GetEventsRecorded(), false))
        return;
    w.WriteDate(n + 1, L" DATE", element->GetDateValue());
    w.WriteLine(n + 1, L" PLAC", element->GetPlace(), false);
}

void GEDCOMSerializerVisitor::VisitSourceRepositoryCitation(SourceRepositoryCitation* element) {
    const auto callNumbers = element->GetCallNumbers();
    const auto notes = element->GetNoteStructures();
    // A REPO line without a pointer still carries call numbers and notes.
    const bool hasChildren = (callNumbers && !callNumbers->empty()) || (notes && !notes->empty());
    // With an empty pointer and one call number this still writes "1 REPO" at level 1, and CALN
    // follows at level 2. With no pointer and both lists null or empty, nothing is written.
    if (!m_pWriter->WriteXRef(m_nLevel, L" REPO", element->GetRepository(), hasChildren))
        return;
    AcceptEach(1, notes);
    AcceptEach(1, callNumbers);
}

void GEDCOMSerializerVisitor::VisitSourceCallNumber(SourceRepositoryCitation::SourceCallNumber* element) {
    // The medium describes the call number, so it is written only below an existing CALN line.
    if (m_pWriter->WriteLine(m_nLevel, L" CALN", element->GetCallNumber(), false))
        m_pWriter->WriteLine(m_nLevel + 1, L" MEDI", element->GetMedium(), false);
}

void GEDCOMSerializerVisitor::VisitRepositoryRecord(RepositoryRecord* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    WriteRecordLine(n, element->GetXRef(), L"REPO");
    w.WriteLine(n + 1, L" NAME", element->GetName(), false);
    // VisitAddress puts PHON, EMAIL, FAX and WWW beside ADDR, so they stand at n + 1 like NAME.
    AcceptAt(1, element->GetAddress());
    AcceptEach(1, element->GetNoteStructures());
    AcceptEach(1, element->GetUserReferences());
    w.WriteLine(n + 1, L" RIN", element->GetRIN(), false);
    AcceptAt(1, element->GetChangeDate());
}

void GEDCOMSerializerVisitor::VisitMultimediaRecord(MultimediaRecord* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    WriteRecordLine(n, element->GetXRef(), L"OBJE");
    // A link without a record pointer writes its FILE line at the level it is visited with, here
    // directly below OBJE.
    AcceptEach(1, element->GetMultimediaLinks());
    AcceptEach(1, element->GetUserReferences());
    w.WriteLine(n + 1, L" _ACTUAL", element->GetActual(), false);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" RIN", element->GetRIN(), false);
    AcceptEach(1, element->GetNoteStructures());
    AcceptEach(1, element->GetSourceCitations());
    AcceptAt(1, element->GetChangeDate());
}

void GEDCOMSerializerVisitor::VisitSubmitterRecord(SubmitterRecord* element) {
    Writer& w = *m_pWriter;
    const int n = m_nLevel;
    WriteRecordLine(n, element->GetXRef(), L"SUBM");
    w.WriteLine(n + 1, L" NAME", element->GetName(), false);
    AcceptAt(1, element->GetAddress());
    AcceptEach(1, element->GetMultimediaLinks());
    // Two languages give two LANG lines; GEDCOMWriter skips an empty entry and writes nothing for
    // a null list.
    w.WriteLines(n + 1, L" LANG", element->GetLanguages());
    w.WriteLine(n + 1, L" RFN", element->GetRecordFileNumber(), false);
    w.WriteLine(n + 1, L" _ID", element->GetID(), false);
    w.WriteLine(n + 1, L" RIN", element->GetRIN(), false);
    AcceptAt(1, element->GetChangeDate());
}

} // namespace GEDCOMParser
