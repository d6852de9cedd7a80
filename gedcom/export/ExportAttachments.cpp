/*
 * Turns what hangs on a family-model object into parts of an export element. Links to media,
 * sources and notes are found through the ExportIndex of the exporter by the owner's type and
 * identifier, and are written as cross-references built from a prefix and a record identifier.
 * Dates are first gathered into an ExportDates, which the caller then applies to its target.
 * Change dates are left to the exporter, which gets the state and change stamp of the object.
 */
#include "gedcom/export/ExportAttachments.h"

#include "gedcom/export/ExportIndex.h"

#include "gedcom/engine/GedcomDateTexts.h"
#include "gedcom/engine/GedcomRunContext.h"
#include "gedcom/export/GedcomExporter.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/model/AttachmentManager.h"
#include "gedcom/model/ChangeDate.h"
#include "gedcom/model/ChangelogManager.h"
#include "gedcom/model/MultimediaLink.h"
#include "gedcom/model/NoteStructure.h"
#include "gedcom/model/SourceCitation.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/MediaKinds.h"
#include "model/dates/CDate.h"
#include "model/family/CFamily.h"
#include "platform/core/UserInterface.h"

#include <limits>

namespace GEDCOMParser {

namespace {

// Gaps are not filled: records 1000 and 1004 give 1005, and an empty collection gives
// FIRST_FAMILY_ID. There is no test for live records, so a deleted one still in the array counts
// too. At the largest int the value stays put, as adding one would overflow.
int NextFreeID(IFamilyGroup& group) {
    int next = FIRST_FAMILY_ID;
    for (IFamilyObject* record : *group.GetArray())
        if (record && record->m_nID >= next)
            next = record->m_nID < std::numeric_limits<int>::max() ? record->m_nID + 1 : record->m_nID;
    return next;
}

} // namespace

// The pointer goes to the record that SourceRecordOf names, which may belong to an equal source,
// while page, quality, date and texts come from this source itself. Copies of one source can thus
// share a record and still differ in their citations.
void AddExportCitation(GedcomExporter& exporter, AttachmentManager& element, const CSource& source) {
    const std::shared_ptr<SourceCitation> citation = element.AddSourceCitation();
    citation->SetSource(GedcomRunContext::MakeXRef(exporter.GetContext().GetXRefPrefixes().source,
                                                   exporter.GetExportIndex().SourceRecordOf(source)));
    // Without citation details the element keeps a bare pointer to the record.
    if (!source.HasCitation())
        return;
    const CCitation cited = source.GetCitation();
    citation->SetPage(cited.page);
    citation->SetQuality(cited.quality);
    if (!cited.date.empty())
        citation->GetDataDate()->SetText(cited.date);
    citation->SetDataText(cited.text);
    citation->SetNoteText(cited.note);
}

// Sources reach their record through SourceRecordOf, but a note is pointed to by its own
// identifier.
void AddExportSourcesAndNotes(GedcomExporter& exporter, AttachmentManager& element, int objectID,
                              int objectType) {
    const GedcomRunContext::XRefPrefixes& words = exporter.GetContext().GetXRefPrefixes();
    const ExportIndex& index = exporter.GetExportIndex();
    for (const CSource* source : index.SourcesOf(objectType, objectID)) {
        PumpWaitMessages();
        AddExportCitation(exporter, element, *source);
    }
    for (const CNote* note : index.NotesOf(objectType, objectID)) {
        PumpWaitMessages();
        element.AddNoteStructure()->SetNoteRecord(GedcomRunContext::MakeXRef(words.note, note->m_nID));
    }
}

void AddExportMedia(GedcomExporter& exporter, AttachmentManager& element, int objectID, int objectType) {
    for (const CMedia* medium : exporter.GetExportIndex().MediaOf(objectType, objectID)) {
        PumpWaitMessages();
        element.AddMultimediaLink()->SetRecord(
            GedcomRunContext::MakeXRef(exporter.GetContext().GetXRefPrefixes().multimedia, medium->m_nID));
    }
}

void AddExportAttachments(GedcomExporter& exporter, AttachmentManager& element, int objectID,
                          int objectType) {
    AddExportMedia(exporter, element, objectID, objectType);
    AddExportSourcesAndNotes(exporter, element, objectID, objectType);
}

// The identifiers are filled for each date that is found, even when it has no text. The result can
// therefore carry an id1 with an empty date, and an id2 without any first date.
ExportDates MakeExportDates(CFamily& family, int firstID, int secondID) {
    ExportDates dates;
    const CDate* first = family.GetDateByID(firstID);
    const CDate* second = family.GetDateByID(secondID);
    if (first) {
        dates.idType1 = IntToString(first->m_nDateTypeID);
        dates.id1 = IntToString(first->m_nID);
    }
    if (second) {
        dates.idType2 = IntToString(second->m_nDateTypeID);
        dates.id2 = IntToString(second->m_nID);
    }
    // Without a first date there is no DATE, whatever the second holds; a date of a phrase alone
    // has its original text only.
    if (first && (!first->IsTextEmpty() || first->HasOriginalText())) {
        // The second date makes a range only if its text is not empty; one that holds just an
        // original text is left out of the value. The time is taken from the first date alone.
        dates.date = second && !second->IsTextEmpty()
                         ? GedcomDateTexts::DateRangeToGEDCOMText(*first, *second)
                         : GedcomDateTexts::DateToGEDCOMText(*first);
        dates.time = GedcomDateTexts::GetDateTimeText(*first);
    }
    return dates;
}

// MakeChangeDate fills changeDate and tells whether there is one; if not, the element is left
// untouched.
void SetExportChangeDate(GedcomExporter& exporter, ChangelogManager& element, const IFamilyObject& source) {
    std::shared_ptr<ChangeDate> changeDate;
    if (exporter.MakeChangeDate(source.GetState(), source.m_dtChange.m_dt, source.m_dtChange.m_status,
                                changeDate))
        element.SetChangeDate(changeDate);
}

// Passes the same three values as SetExportChangeDate, so both forms rest on the same stamp.
std::wstring ExportChangeDateText(const GedcomExporter& exporter, const IFamilyObject& source) {
    return exporter.ChangeDateText(source.GetState(), source.m_dtChange.m_dt, source.m_dtChange.m_status);
}

// Notes and submitters are numbered apart, so both methods may return the same number.
int NextFreeNoteID(CFamily& family) {
    return NextFreeID(family.m_Notes);
}

int NextFreeSubmitterID(CFamily& family) {
    return NextFreeID(family.m_Submitters);
}

} // namespace GEDCOMParser
