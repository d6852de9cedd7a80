/*
 * Loads, saves and searches media records, and keeps the flag that marks one medium as the actual
 * one of its owner and kind. Load turns stored links into full paths and Save turns them back,
 * both against the family's media folder, so the code in between works with full paths. Lookups by
 * owner go through RecordsOf, other searches walk the whole collection, and deleted records stay
 * in it until they are skipped by an IsLive test. The two templates at the top carry the flag's
 * rules for collections and plain arrays alike.
 */
#include "model/attachments/CMultimedia.h"

#include "model/attachments/MediaLinks.h"
#include "platform/db/CADORecordset.h"
#include "platform/db/CDatabaseCommon.h"
#include "platform/db/CRowColumns.h"
#include "model/base/FamilyTables.h"

#include <unordered_set>

namespace {

constexpr std::string_view kMultimediaTable = "Multimedia";

CMedia* AsMedia(IFamilyObject* record) {
    return static_cast<CMedia*>(record);
}

bool OfKind(const CMedia& media, int kind) {
    return kind == MEDIA_KIND_ANY || media.m_nKind == kind;
}

// The actual medium of the kind among the media given, else the first of the kind.
template <class TList> CMedia* FindActual(const TList& media, int kind) {
    // Remembers the first match while still looking for a flagged one. With live media A (flag 0),
    // B (flag 1) and C (flag 0) of the kind the result is B; with no flag set it is A.
    CMedia* first = nullptr;
    for (auto* record : media) {
        auto* medium = static_cast<CMedia*>(record);
        if (!medium || !medium->IsLive() || !OfKind(*medium, kind))
            continue;
        if (medium->m_bActual)
            return medium;
        if (!first)
            first = medium;
    }
    return first;
}

// Clears the flag of the other actual media of the medium's owner and kind, then sets it.
template <class TList> void SetActual(CMedia* media, int value, const TList& list, int kind) {
    if (!media)
        return;
    // The others are cleared whatever value is, and marked changed so that the next save writes
    // their lost flag. With MEDIA_KIND_ANY this reaches across the kinds of the owner's media.
    for (auto* record : list) {
        auto* other = static_cast<CMedia*>(record);
        if (!other || other == media || !other->IsLive() || !other->m_bActual || !OfKind(*other, kind) ||
            !other->BelongsTo(media->GetObjectID(), media->GetObjectType()))
            continue;
        other->m_bActual = 0;
        other->SetState(STATE_CHANGED);
    }
    // No SetState here: a caller that wants the new flag saved marks this medium itself.
    media->m_bActual = value;
}

} // namespace

CMultimedia::CMultimedia() = default;

CMultimedia::~CMultimedia() {
    RemoveAll();
}

bool CMultimedia::Load(CDatabaseCommon* database, const Progress& progress) {
    if (!database)
        return false;
    const std::wstring folder = GetFamilyMediaFolder();
    // Set by the first callback from the columns the table has and read by the second for the
    // rows, so tables lacking the optional columns can still be loaded.
    bool hasActual = false, hasTitle = false, hasFileFormat = false;
    return LoadRows(
        database, kMultimediaTable, progress,
        [&](CADORecordset& cursor) {
            hasActual = cursor.HasField("actual");
            hasTitle = cursor.HasField("multimedia_title");
            hasFileFormat = cursor.HasField("file_format");
        },
        [&](CADORecordset& cursor) {
            int id = 0;
            std::wstring stored, format;
            cursor.GetFieldInt("multimedia_id", id);
            cursor.GetFieldString("multimedia_link", stored);
            // A medium without a file (a GEDCOM record that held only embedded data) is kept:
            // its title, notes and sources would otherwise be lost with it.
            if (id == 0)
                return;
            const std::wstring link = MediaLinkFromStored(stored, folder);
            int objectID = 0, objectType = 0;
            cursor.GetFieldInt("referenced_object_id", objectID);
            cursor.GetFieldInt("referenced_object_type_id", objectType);
            cursor.GetFieldString("format", format);

            // Zero draws no new identifier, as the row brings its own; SetID passes that one
            // through the counter.
            auto* media = new CMedia(0);
            media->SetID(id);
            media->SetLink(link);
            // The medium has no owner index yet, so this merely stores the two numbers; they are
            // in place before Add takes the medium into the collection.
            media->SetObject(objectType, objectID);
            // A row without a known kind word takes the kind of its file.
            if (format.empty() || MediaKindFromText(format) == MEDIA_KIND_OTHER)
                format = MediaKindToText(GetMediaKind(link));
            media->SetFormat(format);
            // Derived from the word after its possible replacement, so that kind and word agree.
            // The kind itself has no column and has to be worked out on every load.
            media->m_nKind = MediaKindFromText(format);
            if (hasActual)
                cursor.GetFieldInt("actual", media->m_bActual);
            // The title column stands for the date and address columns as well; Save lists all
            // four among the columns to add.
            if (hasTitle) {
                std::wstring title;
                cursor.GetFieldString("multimedia_title", title);
                media->SetTitle(title);
                cursor.GetFieldInt("multimedia_dateFrom", media->m_nDateFromID);
                cursor.GetFieldInt("multimedia_dateTo", media->m_nDateToID);
                cursor.GetFieldInt("multimedia_address", media->m_nAddressID);
            }
            if (hasFileFormat) {
                std::wstring fileFormat;
                cursor.GetFieldString("file_format", fileFormat);
                media->SetFileFormat(fileFormat);
            }
            media->m_dtChange = CChangeDate::Read(cursor, "change_date");
            Add(media);
        });
}

bool CMultimedia::Save(CDatabaseCommon* database, const Progress& progress) {
    // Built once for all rows and captured by reference; it lives until SaveRows has returned.
    const CStoredMediaLinks folder(GetFamilyMediaFolder());
    return SaveRows(database, kMultimediaTable, family_tables::Multimedia,
                    {{"multimedia_title", "STRING", "(255)"},
                     {"multimedia_dateFrom", "INTEGER", ""},
                     {"multimedia_dateTo", "INTEGER", ""},
                     {"multimedia_address", "INTEGER", ""},
                     {"file_format", "STRING", "(50)"}},
                    progress, "multimedia_id", [&folder](CRowColumns& cursor, IFamilyObject& record) {
                        const auto& media = static_cast<const CMedia&>(record);
                        // The chain stops at the first setter that returns false, and the row then
                        // counts as failed. The column "actual" is not among those added above, so
                        // it is written only where the table has it.
                        return cursor.SetFieldInt("multimedia_id", media.m_nID) &&
                               cursor.SetFieldString("multimedia_link", folder.ToStored(media.GetLink())) &&
                               cursor.SetFieldInt("referenced_object_id", media.GetObjectID()) &&
                               cursor.SetFieldInt("referenced_object_type_id", media.GetObjectType()) &&
                               cursor.SetFieldString("format", media.GetFormat()) &&
                               (!cursor.HasField("actual") ||
                                cursor.SetFieldInt("actual", media.m_bActual)) &&
                               cursor.SetFieldString("multimedia_title", media.GetTitle()) &&
                               cursor.SetFieldInt("multimedia_dateFrom", media.m_nDateFromID) &&
                               cursor.SetFieldInt("multimedia_dateTo", media.m_nDateToID) &&
                               cursor.SetFieldInt("multimedia_address", media.m_nAddressID) &&
                               cursor.SetFieldString("file_format", media.GetFileFormat());
                    });
}

void CMultimedia::SynchronizeFrom(IFamilyGroup* other) {
    MergeRecords(other, true);
}

IFamilyObject* CMultimedia::FindByDate(int dateID) {
    for (IFamilyObject* record : m_arrItems) {
        const CMedia& media = *AsMedia(record);
        if (!media.IsLive() || (media.m_nDateFromID == 0 && media.m_nDateToID == 0))
            continue;
        // Either end matches, but nothing between them: a medium with the dates 12 and 15 is found
        // for 12 and for 15, not for 13.
        if (media.m_nDateFromID == dateID || media.m_nDateToID == dateID)
            return record;
    }
    return nullptr;
}

IFamilyObject* CMultimedia::FindByAddress(int addressID) {
    // 0 is the value of a medium without an address; without this test a search for 0 would return
    // the first such medium.
    if (addressID == 0)
        return nullptr;
    for (IFamilyObject* record : m_arrItems)
        if (record->IsLive() && AsMedia(record)->m_nAddressID == addressID)
            return record;
    return nullptr;
}

int CMultimedia::GetRecordCount(CDatabaseCommon* database) {
    return CountRows(database, kMultimediaTable);
}

void CMultimedia::GetMediaOfObject(int objectID, ObjectArray& out, int objectType, int kind) {
    std::unordered_set<int> links;
    // Links already in out count as seen, so calls for several owners can fill one array without
    // repeating a file. Handles are compared, not texts.
    for (IFamilyObject* record : out)
        if (record)
            links.insert(AsMedia(record)->m_nLink);
    for (CAttachment* record : RecordsOf(objectType, objectID)) {
        auto* media = static_cast<CMedia*>(record);
        // The insert stands last so that a deleted medium, or one of another kind, does not claim
        // its link and hide a later match. If out holds handle 5 and the owner has 5, 7 and 7,
        // only the first 7 is appended.
        if (media->IsLive() && OfKind(*media, kind) && links.insert(media->m_nLink).second)
            out.push_back(media);
    }
}

void CMultimedia::GetAllMedia(ObjectArray& out) {
    for (IFamilyObject* record : m_arrItems)
        if (record->IsLive())
            out.push_back(record);
}

CMedia* CMultimedia::GetActualMediaOfKind(int kind) {
    return FindActual(m_arrItems, kind);
}

CMedia* CMultimedia::GetPersonActualMedia(int personID, int kind) {
    // Limited to the person's records by the owner index, where GetActualMediaOfKind would accept
    // a medium of any owner.
    return FindActual(RecordsOf(OBJECT_PERSON, personID), kind);
}

void CMultimedia::SetActualMedia(CMedia* media, int value, int kind) {
    // The test is needed although SetActual has its own, because the owner is read from the medium
    // before that call.
    if (media)
        SetActual(media, value, RecordsOf(media->GetObjectType(), media->GetObjectID()), kind);
}

void CMultimedia::GetMediaOfObjectType(int objectType, ObjectArray& out) {
    for (IFamilyObject* record : m_arrItems)
        if (record->IsLive() && AsMedia(record)->GetObjectType() == objectType)
            out.push_back(record);
}

void CMultimedia::RebaseLinks(const std::wstring& oldFolder, const std::wstring& newFolder) {
    for (IFamilyObject* record : m_arrItems) {
        CMedia& media = *AsMedia(record);
        // A copy of the old path, needed for the comparison after SetLink has replaced the handle.
        const std::wstring link = media.GetLink();
        if (!media.IsLive() || link.empty())
            continue;
        // Only files inside the old folder moved with it; a link to a file elsewhere still
        // names that file and stays as it is.
        const std::wstring relative = MediaLinkToStored(link, oldFolder);
        // An unchanged path or one that climbs out with ".." lies outside the old folder. A
        // relative form such as "pics/a.jpg" goes on and is joined to newFolder, while "../a.jpg"
        // is left alone.
        if (relative == link || relative == L".." || relative.starts_with(L"../"))
            continue;
        const std::wstring moved = MediaLinkFromStored(relative, newFolder);
        media.SetLink(moved);
        // Links are file paths: a change of letter case is a change.
        if (moved != link)
            media.SetState(STATE_CHANGED);
    }
}

void CMultimedia::SetStateOfLinkedMedia(int state) {
    // Deleted media keep their state, since overwriting it would lose the mark of their deletion.
    for (IFamilyObject* record : m_arrItems)
        if (record->IsLive() && !AsMedia(record)->GetLink().empty())
            record->SetState(state);
}

CMedia* FindActualMedia(const IFamilyGroup::ObjectArray& media, int kind) {
    return FindActual(media, kind);
}

void SetActualMediaInArray(CMedia* media, int value, const IFamilyGroup::ObjectArray& array, int kind) {
    // An array may mix owners, so here the owner test in SetActual decides which media lose the
    // flag.
    SetActual(media, value, array, kind);
}
