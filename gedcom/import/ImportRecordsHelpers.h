#pragma once
// Small helpers of the static pass of the import: identifiers of new records and change dates.

#include "model/base/CChangeDate.h"
#include "model/base/IFamilyGroup.h"

#include <string>
#include <vector>

class CFamily;

namespace GEDCOMParser {

class AttachmentManager;
class Event;
class GedcomImportIndex;
class ImportRecordsCounters;
class LineageLinkageGedcom;
class SourceCitation;

// The record takes the next free identifier of its class, moving past identifiers that the
// collection holds already (the class counter may lag behind the family).
template <class TRecord> void TakeFreeID(TRecord& record, IFamilyGroup& collection) {
    record.SetID(-1);
    while (collection.GetByID(record.m_nID, false))
        record.SetID(record.m_nID + 1);
}

// The identifier id is free in the collection: not 0 and naming no record, deleted ones
// included (two records of one identifier would clash when the family is saved).
inline bool IsFreeID(int id, IFamilyGroup& collection) {
    return id > 0 && !collection.GetByID(id, false);
}

// The record takes the identifier id when it is free, else the next free one of its class;
// true when it took another one (the caller writes that one back into the element).
template <class TRecord> bool AssignImportID(TRecord& record, int id, IFamilyGroup& collection) {
    if (IsFreeID(id, collection)) {
        record.SetID(id);
        return false;
    }
    TakeFreeID(record, collection);
    return true;
}

// A change date of the file: the parsed date, or no date for an empty text.
CChangeDate ImportChangeDate(const std::wstring& text);

// The prepared tokens of a DATE value, split into the tokens of its first date and those of
// its second (none when the value is no range); joined (when given) receives the tokens, each
// followed by one blank.
void SplitImportDateTokens(const std::wstring& text, std::vector<std::wstring>& first,
                           std::vector<std::wstring>& second, std::wstring* joined = nullptr);

// What a citation says of its source (page, quality, the date and text of its DATA, its notes) as
// the family's sources keep it: a pooled citation, -1 when it says nothing. A note the citation
// points to gives its text, the family's note's once the static pass made it. A citation whose
// details were released gives the pooled citation it kept.
int PoolCitationDetails(const SourceCitation& citation, const LineageLinkageGedcom& document,
                        CFamily& family);

// What the file's elements hold that no step of the import reads once the static pass mapped them
// is freed as the pass goes, so that the file's elements do not add up with the family that is
// built from them: the citations' details (kept by each citation as its pooled citation, which is
// all the link pass reads of them besides the pointer), the detail's texts and attributes that only
// its mapping reads and, with releaseDateAndPlace, the detail's date value and its place, which
// gives way to the shared place of its address (the identifiers of the dates and of the address
// made of them stay). The date and the place of a birth are read again for the witnesses of the
// person, so its caller keeps them.
void ReleaseCitationDetails(const AttachmentManager& element, GedcomImportIndex& index);
void ReleaseMappedDetail(Event& detail, bool releaseDateAndPlace, GedcomImportIndex& index);

// Raises the identifier counters of the record classes above the identifiers the counters
// handed out, so that a record made with a new identifier never takes one of them.
void RaiseClassCounters(const ImportRecordsCounters& counters);

} // namespace GEDCOMParser
