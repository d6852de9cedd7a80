#pragma once
// What several export passes make alike of a family-model object: the links to its media,
// sources and notes, its change date, and the date lines of its dates.

#include <string>

class CFamily;
class CSource;
class IFamilyObject;

namespace GEDCOMParser {

class AttachmentManager;
class ChangelogManager;
class GedcomExporter;

// The DATE value (a range or period when the second date has a text), the TIME and the
// qualifiers and identifiers of the two dates; empty parts for missing dates.
struct ExportDates {
    std::wstring date;
    std::wstring time;
    std::wstring idType1;
    std::wstring id1;
    std::wstring idType2;
    std::wstring id2;
};
ExportDates MakeExportDates(CFamily& family, int firstID, int secondID);
// Sets the dates into an event detail or a multimedia link; the identifiers only when asked.
template <class Target>
void ApplyExportDates(Target& target, const ExportDates& dates, bool withIdentifiers) {
    if (!dates.date.empty())
        target.SetDate(dates.date);
    target.SetTime(dates.time);
    if (!withIdentifiers)
        return;
    target.SetIdType1(dates.idType1);
    target.SetId1(dates.id1);
    target.SetIdType2(dates.idType2);
    target.SetId2(dates.id2);
}

// The change date of the record the element was made from, set as its CHAN when there is one.
void SetExportChangeDate(GedcomExporter& exporter, ChangelogManager& element, const IFamilyObject& source);
// The same date as a _CHANDATE text.
std::wstring ExportChangeDateText(const GedcomExporter& exporter, const IFamilyObject& source);

// Adds to element the citation of the source: a pointer to the source's record with what the
// citation says of it (page, quality, data, note).
void AddExportCitation(GedcomExporter& exporter, AttachmentManager& element, const CSource& source);
// Adds to element one multimedia link per live medium of the owner (any kind), then one source
// citation per live source, then one note structure per live note, each in collection order.
void AddExportAttachments(GedcomExporter& exporter, AttachmentManager& element, int objectID, int objectType);
// Only the media, or only the sources and notes.
void AddExportMedia(GedcomExporter& exporter, AttachmentManager& element, int objectID, int objectType);
void AddExportSourcesAndNotes(GedcomExporter& exporter, AttachmentManager& element, int objectID,
                              int objectType);
// One past the highest identifier of the collection's records, at least 1000.
int NextFreeNoteID(CFamily& family);
int NextFreeSubmitterID(CFamily& family);

} // namespace GEDCOMParser
