// Note structures, source citations, multimedia links and change dates, which many records
// share. Notes, sources and multimedia objects written inline become records of their own
// under new xrefs, so that every structure of the object model points to a record.

#include "gedcom/reader/GedcomRecordReader.h"

#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/GEDCOMFactory.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/MultimediaRecord.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "gedcom/model/SourceRecord.h"
#include "gedcom/reader/GedcomFileReader.h"
#include "gedcom/reader/ReaderLines.h"

namespace GEDCOMParser {

void GedcomRecordReader::ReadNoteStructure(const GEDCOMLineNode& node, NoteStructure& note) {
    if (IsPointerLine(node)) {
        note.SetNoteRecord(TextOf(node));
        StoredWithoutChildren(node);
        return;
    }
    const std::shared_ptr<NoteRecord> record = m_pFactory->CreateNoteRecord(std::wstring());
    AddInlineRecord(InlineKind::Note, record, &note);
    Stored(node);
    // The text stays UTF-8 until the model takes it: the lines are well-formed UTF-8, so joined
    // first or joined wide comes to the same text.
    std::string text(node.Line().ValueUtf8());
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (ReadContinuation(line, text)) {
            continue;
        } else if (tag == "SOUR" && IsGedcom55()) {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
    record->SetText(CompactText::FromUtf8(text));
}

bool GedcomRecordReader::ReadCitationDetail(const GEDCOMLineNode& line, SourceCitation& citation) {
    const TagName tag = TagOf(line);
    if (tag == "PAGE") {
        if (line.Children().empty()) {
            citation.SetPage(TextOf(line));
        } else {
            std::wstring page = ValueOf(line);
            ReadContinuedText(line, page);
            citation.SetPage(page);
        }
        Stored(line);
    } else if (tag == "QUAY") {
        citation.SetQuality(TextOf(line));
        StoredWithoutChildren(line);
    } else if (tag == "DATA") {
        Stored(line);
        std::wstring text = citation.GetDataText();
        for (const auto& child : line.Children()) {
            const TagName part = TagOf(*child);
            if (part == "DATE") {
                citation.GetDataDate()->SetText(ValueOf(*child));
                StoredWithoutChildren(*child);
            } else if (part == "TEXT") {
                // Each TEXT is an entry of its own: they stand on lines of their own.
                if (!text.empty())
                    text += L'\n';
                text += ValueOf(*child);
                ReadContinuedText(*child, text);
                Stored(*child);
            } else {
                ReportUnrecognized(*child);
            }
        }
        citation.SetDataText(text);
    } else {
        return false;
    }
    return true;
}

void GedcomRecordReader::ReadSourceCitation(const GEDCOMLineNode& node, SourceCitation& citation) {
    if (IsVoidPointerWithLines(node)) {
        citation.SetSource(TextOf(node));
        ReportUnfilled(node);
        return;
    }
    if (IsPointerLine(node)) {
        citation.SetSource(TextOf(node));
        Stored(node);
        std::wstring note = citation.GetNoteText();
        for (const auto& child : node.Children()) {
            const GEDCOMLineNode& line = *child;
            const TagName tag = TagOf(line);
            if (ReadCitationDetail(line, citation)) {
                continue;
            } else if (tag == "NOTE" && IsPointerLine(line)) {
                ReadNoteStructure(line, *citation.AddNoteStructure(m_pFactory->CreateNoteStructure()));
            } else if (tag == "NOTE") {
                // The citation's own note, kept with it rather than as a note record of its own.
                if (!note.empty())
                    note += L'\n';
                note += ValueOf(line);
                ReadContinuedText(line, note);
                Stored(line);
            } else if (tag == "EVEN" || tag == "OBJE") {
                ReportUnfilled(line);
            } else {
                ReportUnrecognized(line);
            }
        }
        citation.SetNoteText(note);
        return;
    }
    const std::shared_ptr<SourceRecord> source = m_pFactory->CreateSourceRecord(std::wstring());
    AddInlineRecord(InlineKind::Source, source, &citation);
    std::wstring title = ValueOf(node);
    std::wstring text;
    Stored(node);
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (ReadContinuation(line, title)) {
            continue;
        } else if (tag == "TEXT") {
            // A further TEXT line continues the text after a blank.
            if (!text.empty())
                text += L' ';
            text += ValueOf(line);
            ReadContinuedText(line, text);
            Stored(line);
        } else if (tag == "OBJE") {
            ReadMultimediaLink(line, *source->AddMultimediaLink(m_pFactory->CreateMultimediaLink()));
        } else if (tag == "NOTE") {
            ReadNoteStructure(line, *source->AddNoteStructure(m_pFactory->CreateNoteStructure()));
        } else if (ReadCitationDetail(line, citation)) {
            // A source described in place is cited like one of a record.
            continue;
        } else {
            ReportUnrecognized(line);
        }
    }
    source->SetTitle(title);
    source->SetText(text);
}

void GedcomRecordReader::ReadMultimediaLink(const GEDCOMLineNode& node, MultimediaLink& link) {
    if (IsPointerLine(node)) {
        link.SetRecord(ValueOf(node));
        StoredWithoutChildren(node);
        return;
    }
    // An embedded object has no value; a value that points nowhere leaves the object unread.
    if (HasValue(node)) {
        ReportUnrecognized(node);
        return;
    }
    const std::shared_ptr<MultimediaRecord> record = m_pFactory->CreateMultimediaRecord(std::wstring());
    AddInlineRecord(InlineKind::Multimedia, record, &link);
    const std::shared_ptr<MultimediaLink> inner =
        record->AddMultimediaLink(m_pFactory->CreateMultimediaLink());
    Stored(node);
    // GEDCOM 5.5 writes FORM and TITL beside FILE, GEDCOM 5.5.1 FORM under FILE, which may come
    // more than once: each FILE is a file reference of its own, and a TITL of the object gives
    // every reference without one its title.
    std::shared_ptr<MultimediaLink> current = inner;
    bool fileRead = false;
    std::wstring objectTitle;
    for (const auto& child : node.Children()) {
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "FILE") {
            if (fileRead)
                current = record->AddMultimediaLink(m_pFactory->CreateMultimediaLink());
            fileRead = true;
            ReadMultimediaFile(line, *current);
        } else if (tag == "FORM") {
            ReadMultimediaForm(line, *current);
        } else if (tag == "TITL") {
            objectTitle = ValueOf(line);
            current->SetTitle(objectTitle);
            StoredWithoutChildren(line);
        } else if (tag == "TIME") {
            current->SetTime(ValueOf(line));
            StoredWithoutChildren(line);
        } else if (tag == "DATE") {
            ReadMultimediaDate(line, *current);
        } else if (tag == "NOTE") {
            ReadNoteStructure(line, *record->AddNoteStructure(m_pFactory->CreateNoteStructure()));
        } else {
            ReportUnrecognized(line);
        }
    }
    for (const auto& reference : *record->GetMultimediaLinks()) {
        if (reference->GetTitle().empty())
            reference->SetTitle(objectTitle);
        // A FORM beside FILE may come after it: the format is completed once both were read.
        if (!reference->GetFile().empty())
            GedcomFileReader::CompleteMultimediaFormat(*reference, reference->GetFile());
    }
}

void GedcomRecordReader::ReadChangeDate(const GEDCOMLineNode& node, ChangelogManager& owner) {
    if (!HasChild(node, "DATE")) {
        // A change date without its DATE is not kept.
        if (HasValue(node) || !node.Children().empty())
            ReportUnfilled(node);
        else
            Stored(node);
        return;
    }
    Stored(node);
    for (const auto& child : node.Children()) {
        Pump();
        const GEDCOMLineNode& line = *child;
        const TagName tag = TagOf(line);
        if (tag == "DATE") {
            const std::shared_ptr<ChangeDate> changeDate = m_pFactory->CreateChangeDate();
            changeDate->SetDate(TextOf(line));
            owner.SetChangeDate(changeDate);
            Stored(line);
            for (const auto& part : line.Children()) {
                if (TagOf(*part) == "TIME")
                    ReportUnfilled(*part);
                else
                    ReportUnrecognized(*part);
            }
        } else if (tag == "NOTE") {
            ReportUnfilled(line);
        } else {
            ReportUnrecognized(line);
        }
    }
}

} // namespace GEDCOMParser
