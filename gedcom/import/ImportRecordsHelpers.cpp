/*
 * Supports the mapping of file elements to family records with date splitting, counter raising and
 * the freeing of what has been mapped. The freeing runs from ReleaseMappedDetail through
 * ReleaseCitationDetails to PoolCitationDetails, which condenses a citation into one pooled entry
 * before its details go. Both release functions take the document, the family and the mapped
 * places from the import index. Details must be pooled before they are released, because
 * afterwards only the number of the pooled entry can be read.
 */
#include "gedcom/import/ImportRecordsHelpers.h"

#include "gedcom/format/GedcomDates.h"
#include "gedcom/import/GedcomImportIndex.h"
#include "gedcom/import/ImportRecordsCounters.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/Event.h"
#include "gedcom/model/LineageLinkageGedcom.h"
#include "gedcom/model/NoteRecord.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/Place.h"
#include "gedcom/model/SourceCitation.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/CSubmitter.h"
#include "model/attachments/CWitness.h"
#include "model/attributes/CAttribute.h"
#include "model/dates/CDate.h"
#include "model/events/CEventF.h"
#include "model/family/CFamily.h"
#include "model/persons/CPerson.h"
#include "model/persons/CPersonNames.h"
#include "model/persons/CRelationship.h"
#include "model/places/CAddress.h"

namespace GEDCOMParser {

namespace {

// Setting an identifier raises the class counter above it; the record itself is dropped.
template <class TRecord> void RaiseClassCounter(int next) {
    // A counter still at the first identifier has no number below it that needs protection.
    if (next <= FIRST_FAMILY_ID)
        return;
    TRecord record(0);
    // The counter names the next number, so the last one in use is one less: a counter of 1200
    // sets 1199 here, and the class goes on above it.
    record.SetID(next - 1);
}

} // namespace

CChangeDate ImportChangeDate(const std::wstring& text) {
    return text.empty() ? CChangeDate() : ParseGEDCOMDate(text);
}

void SplitImportDateTokens(const std::wstring& text, std::vector<std::wstring>& first,
                           std::vector<std::wstring>& second, std::wstring* joined) {
    // The range test reads the tokens as one text, while the split works on the tokens themselves,
    // so both forms are built from the same preparation.
    const std::vector<std::wstring> tokens = PrepareDateTokens(text);
    std::wstring words;
    for (const std::wstring& token : tokens)
        words += token + L" ";
    // Both lists are emptied first, so a caller can reuse its vectors and the second stays empty
    // for a value that is no range.
    first.clear();
    second.clear();
    if (IsDateRange(words))
        SplitRangeTokens(tokens, first, second);
    else
        first = tokens;
    if (joined)
        *joined = words;
}

// Each kind before Count has its line here. A new kind needs one too, or its class could later
// give out a number that the import has already used.
void RaiseClassCounters(const ImportRecordsCounters& counters) {
    RaiseClassCounter<CPerson>(counters[EImportIdKind::Person]);
    RaiseClassCounter<CPersonNames>(counters[EImportIdKind::Name]);
    RaiseClassCounter<CEventF>(counters[EImportIdKind::Event]);
    RaiseClassCounter<CAddress>(counters[EImportIdKind::Address]);
    RaiseClassCounter<CDate>(counters[EImportIdKind::Date]);
    RaiseClassCounter<CWitness>(counters[EImportIdKind::Witness]);
    RaiseClassCounter<CAttribute>(counters[EImportIdKind::Attribute]);
    RaiseClassCounter<CRelationship>(counters[EImportIdKind::Relationship]);
    RaiseClassCounter<CMedia>(counters[EImportIdKind::Media]);
    RaiseClassCounter<CNote>(counters[EImportIdKind::Note]);
    RaiseClassCounter<CSource>(counters[EImportIdKind::Source]);
    RaiseClassCounter<CSubmitter>(counters[EImportIdKind::Submitter]);
}

int PoolCitationDetails(const SourceCitation& citation, const LineageLinkageGedcom& document,
                        CFamily& family) {
    // This test comes first because a released citation no longer holds the details read below;
    // its kept number is the answer.
    if (citation.AreDetailsReleased())
        return citation.GetKeptDetails();
    // The citation's own note text goes in first, and the texts of the notes it points to are
    // appended to it.
    CCitation kept{citation.GetPage(), citation.GetQuality(), citation.GetDataDateText(),
                   citation.GetDataText(), citation.GetNoteText()};
    const auto notes = citation.GetNoteStructures();
    if (!notes->empty()) {
        const auto records = document.GetNoteRecords();
        for (const auto& structure : *notes) {
            if (!structure)
                continue;
            const CompactText& xref = structure->GetNoteRecordText();
            // A pointer that resolves to no identifier adds nothing, not even a line break.
            const std::optional<int> id = document.NoteRecordID(xref);
            if (!id)
                continue;
            // The static pass hands the text of a note record over to the family's note, and
            // frees the record once all notes are made.
            const CNote* note = family.m_Notes.GetByID(*id, true);
            // The family's note is asked first, since the record in the file may have given its
            // text away by then; the record serves only while no such note exists.
            std::wstring text;
            if (note)
                text = note->GetText();
            else if (const auto found = records->find(xref); found->second)
                text = found->second->GetText();
            // The break goes in only between texts: an own note "A" and a linked note "B" give
            // "A", a line break and "B", while a linked note alone starts without a break.
            if (!kept.note.empty())
                kept.note += L'\n';
            kept.note += text;
        }
    }
    return CitationPoolAdd(kept);
}

// The pooled number is worked out as the argument, so the details are read in full before the
// release begins. Citations released earlier are skipped, which lets the same element pass through
// here more than once.
void ReleaseCitationDetails(const AttachmentManager& element, GedcomImportIndex& index) {
    for (const auto& citation : *element.GetSourceCitations())
        if (citation && !citation->AreDetailsReleased())
            citation->ReleaseDetailsKept(PoolCitationDetails(*citation, index.Document(), index.Family()));
}

// The citations are pooled while the detail is still whole; only then are its own parts let go.
void ReleaseMappedDetail(Event& detail, bool releaseDateAndPlace, GedcomImportIndex& index) {
    ReleaseCitationDetails(detail, index);
    detail.ReleaseMappedParts();
    if (!releaseDateAndPlace)
        return;
    detail.ReleaseDateValue();
    // The identifier is read from the detail's present place before the shared one replaces it. A
    // detail without a place is left as it is.
    if (const auto place = detail.GetPlace())
        detail.SetPlace(index.MappedPlace(place->GetIDNumber()));
}

} // namespace GEDCOMParser
