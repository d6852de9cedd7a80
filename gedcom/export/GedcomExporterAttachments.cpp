// The family's notes, sources and media as records of their own; media files copied beside the
// exported file when the export asks for it.

#include "gedcom/export/GedcomExporter.h"

#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/ExportAttachments.h"
#include "gedcom/export/ExportIndex.h"
#include "gedcom/export/ExportMediaCopies.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/model/Address.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"
#include "platform/files/PathHelpers.h"

namespace GEDCOMParser {

// Turns single family objects into GEDCOM records: each builder asks the factory for a record
// under an xref made of a prefix and the object's own identifier, fills it and hands it back to
// the caller. Records refer to each other by that xref alone, so they can be built in any order as
// long as prefix and identifier stay the same on both sides. For a medium, the caller first gets
// the file text from ExportMediaFile, which may copy the file, and then passes it to
// MakeMultimediaRecord. The exporter's context supplies the options, family and prefixes, and the
// record numbers come from the caller.
std::shared_ptr<NoteRecord> GedcomExporter::MakeNoteRecord(const CNote& note, const std::wstring& rin) {
    auto record = m_context.GetFactory()->CreateNoteRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().note, note.m_nID));
    record->AppendText(note.GetText());
    SetExportChangeDate(*this, *record, note);
    // A reimport value of 0 means the file is meant for re-import, so the program's own numbers
    // are written only then. A submitter number of 0 stands for none and is left out.
    if (m_context.GetExportOptions().reimport == 0) {
        if (note.m_nSubmitterID != 0)
            record->SetSubmitter(IntToString(note.m_nSubmitterID));
        record->SetID(IntToString(note.m_nID));
    }
    record->SetRIN(rin);
    return record;
}

std::shared_ptr<SourceRecord> GedcomExporter::MakeSourceRecord(const CSource& source,
                                                               const std::wstring& rin) {
    auto record = m_context.GetFactory()->CreateSourceRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().source, source.m_nID));
    // The data structure is made only for a source with an agency, so other sources get none.
    if (const std::wstring agency = source.GetAgency(); !agency.empty()) {
        std::shared_ptr<SourceRecord::Data> data = m_context.GetFactory()->CreateSourceRecordData();
        data->SetAgency(agency);
        record->SetData(data);
    }
    record->AppendAuthor(source.GetAuthor());
    record->AppendTitle(source.GetTitle());
    record->SetAbbreviation(source.GetShortTitle());
    record->AppendPublication(source.GetPublisher());
    record->AppendText(source.GetText());
    // Notes and media are attached as pointers, not as copies of their content. The xrefs must be
    // formed just as MakeNoteRecord and MakeMultimediaRecord form them, or the pointers would lead
    // nowhere.
    for (const CNote* note : GetExportIndex().NotesOf(OBJECT_SOURCE, source.m_nID))
        record->AddNoteStructure(m_context.GetFactory()->CreateNoteStructure())
            ->SetNoteRecord(GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().note, note->m_nID));
    for (const CMedia* medium : GetExportIndex().MediaOf(OBJECT_SOURCE, source.m_nID))
        record->AddMultimediaLink(m_context.GetFactory()->CreateMultimediaLink())
            ->SetRecord(GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().multimedia, medium->m_nID));
    SetExportChangeDate(*this, *record, source);
    if (m_context.GetExportOptions().reimport == 0) {
        if (source.m_nSubmitterID != 0)
            record->SetSubmitter(IntToString(source.m_nSubmitterID));
        record->SetID(IntToString(source.m_nID));
    }
    record->SetRecordId(rin);
    return record;
}

std::wstring GedcomExporter::ExportMediaFile(const CMedia& medium) {
    const std::wstring& folder = m_context.GetExportOptions().pathParts.folder;
    // Made with the first medium and kept for the later ones, because it remembers which links
    // were copied and which names are taken. Two different files a/Foto.jpg and b/Foto.jpg thus
    // become Foto.JPG and Foto_2.JPG, while a second medium with the link a/Foto.jpg gets Foto.JPG
    // again.
    if (!m_pMediaCopies)
        m_pMediaCopies = std::make_shared<ExportMediaCopies>(folder);
    const std::wstring path = medium.GetLink();
    std::wstring file;
    if (IsNetworkAddress(path)) {
        // An address is written as it stands, never copied or made relative.
        file = path;
    } else if (m_context.GetExportOptions().mediaFlag == 0) {
        // A mediaFlag of 0 asks for copies. The result is a bare name, which is already relative
        // to the exported file because the copy lies in the same folder. An empty result, whatever
        // the reason, is logged and leads to the relative path below.
        file = m_pMediaCopies->Copy(path);
        if (file.empty() && m_context.GetLog())
            m_context.GetLog()->AddMessageMissingFile(path);
    }
    // Without a copy the file stays where it is, named relative to the exported file.
    if (file.empty())
        file = MakeRelativePath(path, folder);
    return file;
}

std::shared_ptr<MultimediaRecord> GedcomExporter::MakeMultimediaRecord(const CMedia& medium,
                                                                       const std::wstring& file,
                                                                       const std::wstring& rin) {
    // The format is worked out from the medium's own link, not from file, so it does not depend on
    // the name a copy was given.
    const std::wstring path = medium.GetLink();
    std::shared_ptr<MultimediaLink> link = m_context.GetFactory()->CreateMultimediaLink();
    link->SetFile(file);
    // The format the file was given, while it still gives the medium's kind back; else the format
    // and type that give it.
    const std::wstring given = medium.GetFileFormat();
    link->SetFormat(!given.empty() && MediaKindOfFile(path, given, std::wstring()) == medium.m_nKind
                        ? given
                        : MediaFormatOfFile(path, medium.m_nKind));
    link->SetMedium(MediaTypeOfKind(medium.m_nKind));
    if (const std::wstring title = medium.GetTitle(); !title.empty())
        link->SetTitle(title);
    // The date identifiers go with a medium in both modes.
    ApplyExportDates(*link, MakeExportDates(*m_context.GetFamily(), medium.m_nDateFromID, medium.m_nDateToID),
                     true);
    // A medium without a live address yields null here and gets no address.
    if (std::shared_ptr<Address> address = MakeAddressStructure(medium.m_nAddressID))
        link->SetAddress(address);
    auto record = m_context.GetFactory()->CreateMultimediaRecord(
        GedcomRunContext::MakeXRef(m_context.GetXRefPrefixes().multimedia, medium.m_nID));
    // File, format, title, dates and address travel in this one link, while the record number,
    // sources, notes and change date belong to the record itself.
    record->AddMultimediaLink(link);
    record->SetRIN(rin);
    AddExportSourcesAndNotes(*this, *record, medium.m_nID, OBJECT_MEDIA);
    SetExportChangeDate(*this, *record, medium);
    if (m_context.GetExportOptions().reimport == 0) {
        record->SetActual(BoolToGEDCOM(medium.m_bActual));
        record->SetID(IntToString(medium.m_nID));
    }
    return record;
}

} // namespace GEDCOMParser
