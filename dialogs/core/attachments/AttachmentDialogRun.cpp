#include "dialogs/core/attachments/AttachmentDialogRun.h"

#include "dialogs/core/attachments/CSourceDialogData.h"
#include "model/attachments/CMultimedia.h"
#include "model/attachments/CSource.h"
#include "model/attachments/MediaKinds.h"
#include "model/attachments/TAttachmentEdit.h"
#include "model/family/CFamily.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"

#include <utility>

namespace {

IFamilyGroup& CollectionOf(CFamily& family, EAttachmentKind kind) {
    switch (kind) {
    case EAttachmentKind::Notes:
        return family.m_Notes;
    case EAttachmentKind::Media:
        return family.m_Multimedia;
    case EAttachmentKind::Sources:
        break;
    }
    return family.m_Sources;
}

void Collect(IFamilyGroup& collection, EAttachmentKind kind, int objectType, int objectID,
             AttachmentArray& out) {
    if (kind == EAttachmentKind::Media)
        static_cast<CMultimedia&>(collection).GetMediaOfObject(objectID, out, objectType, MEDIA_KIND_ANY);
    else
        collection.CollectForObject(objectID, out, objectType);
}

// The edit puts the records back and deletes what the dialog made unless the dialog ends with
// OK, also when the dialog throws.
template <class TRecord>
AttachmentDialogOutcome RunEdit(IFamilyGroup& collection, EAttachmentKind kind,
                                AttachmentDialogRequest request, const AttachmentDialogRunner& runner) {
    AttachmentDialogOutcome outcome;
    AttachmentArray list;
    Collect(collection, kind, request.objectType, request.objectID, list);
    TAttachmentEdit<TRecord> edit(&collection, list);
    request.list = &list;
    bool changed = false;
    outcome.ok = runner && runner(request, changed);
    if (outcome.ok) {
        edit.Commit();
        outcome.changed = changed;
    } else {
        edit.Cancel();
    }
    for (IFamilyObject* record : list)
        if (record && record->IsLive())
            ++outcome.liveCount;
    return outcome;
}

} // namespace

int CountAttachments(CFamily& family, EAttachmentKind kind, int objectType, int objectID) {
    return CountAttachmentsIn(CollectionOf(family, kind), kind, objectType, objectID);
}

int CountAttachmentsIn(IFamilyGroup& collection, EAttachmentKind kind, int objectType, int objectID) {
    AttachmentArray list;
    Collect(collection, kind, objectType, objectID, list);
    return static_cast<int>(list.size());
}

std::wstring SourcesTipIn(IFamilyGroup& sources, int objectType, int objectID) {
    std::wstring tip = LoadLocalizedString(TextId::ShowSources);
    AttachmentArray list;
    Collect(sources, EAttachmentKind::Sources, objectType, objectID, list);
    for (const IFamilyObject* record : list)
        if (record && record->IsLive())
            tip += L"\n" + SourceListText(*static_cast<const CSource*>(record));
    return tip;
}

AttachmentDialogOutcome RunAttachmentDialog(CFamily& family, EAttachmentKind kind,
                                            AttachmentDialogRequest request,
                                            const AttachmentDialogRunner& runner) {
    return RunAttachmentDialogIn(CollectionOf(family, kind), kind, std::move(request), runner);
}

AttachmentDialogOutcome RunAttachmentDialogIn(IFamilyGroup& collection, EAttachmentKind kind,
                                              AttachmentDialogRequest request,
                                              const AttachmentDialogRunner& runner) {
    switch (kind) {
    case EAttachmentKind::Notes:
        return RunEdit<CNote>(collection, kind, std::move(request), runner);
    case EAttachmentKind::Media:
        return RunEdit<CMedia>(collection, kind, std::move(request), runner);
    case EAttachmentKind::Sources:
        break;
    }
    return RunEdit<CSource>(collection, kind, std::move(request), runner);
}

void DropAttachmentsOfOwner(CFamily& family, int objectType, int objectID) {
    AttachmentArray media;
    family.m_Multimedia.GetMediaOfObject(objectID, media, objectType, MEDIA_KIND_ANY);
    for (IFamilyObject* medium : media)
        DropAttachmentsOfOwner(family, OBJECT_MEDIA, medium->m_nID);
    AttachmentArray sources;
    family.m_Sources.CollectForObject(objectID, sources, objectType);
    for (IFamilyObject* source : sources)
        DropAttachmentsOfOwner(family, OBJECT_SOURCE, source->m_nID);
    family.m_Notes.MarkDeletedForObject(objectID, objectType);
    family.m_Sources.MarkDeletedForObject(objectID, objectType);
    family.m_Multimedia.MarkDeletedForObject(objectID, objectType);
}
