#include "dialogs/core/attachments/AttachmentDialogRun.h"

#include "model/attachments/CMultimedia.h"
#include "model/attachments/MediaKinds.h"
#include "model/family/CFamily.h"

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

void Collect(IFamilyGroup& collection, EAttachmentKind kind, int objectType, int objectID, AttachmentArray& out) {
    if (kind == EAttachmentKind::Media)
        static_cast<CMultimedia&>(collection).GetMediaOfObject(objectID, out, objectType, MEDIA_KIND_ANY);
    else
        collection.CollectForObject(objectID, out, objectType);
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

AttachmentDialogOutcome RunAttachmentDialog(CFamily& family, EAttachmentKind kind,
                                            AttachmentDialogRequest request,
                                            const AttachmentDialogRunner& runner) {
    return RunAttachmentDialogIn(CollectionOf(family, kind), kind, std::move(request), runner);
}

AttachmentDialogOutcome RunAttachmentDialogIn(IFamilyGroup& collection, EAttachmentKind kind,
                                              AttachmentDialogRequest request,
                                              const AttachmentDialogRunner& runner) {
    AttachmentDialogOutcome outcome;
    AttachmentArray list;
    Collect(collection, kind, request.objectType, request.objectID, list);
    AttachmentArray backup;
    switch (kind) {
    case EAttachmentKind::Notes:
        CopyNoteArray(list, backup);
        break;
    case EAttachmentKind::Media:
        CopyMediaArray(list, backup);
        break;
    case EAttachmentKind::Sources:
        CopySourceArray(list, backup);
        break;
    }
    request.list = &list;
    bool changed = false;
    outcome.ok = runner && runner(request, changed);
    if (outcome.ok) {
        for (IFamilyObject* record : list)
            if (record && !collection.GetByID(record->m_nID, false))
                collection.Add(record);
        for (IFamilyObject* record : list)
            if (record && record->IsLive())
                ++outcome.liveCount;
        outcome.changed = changed;
    } else {
        switch (kind) {
        case EAttachmentKind::Notes:
            ApplyNoteCopies(list, backup);
            break;
        case EAttachmentKind::Media:
            ApplyMediaCopies(list, backup, 1);
            break;
        case EAttachmentKind::Sources:
            ApplySourceCopies(list, backup);
            break;
        }
        outcome.liveCount = static_cast<int>(backup.size());
    }
    switch (kind) {
    case EAttachmentKind::Notes:
        FreeNoteCopies(backup);
        break;
    case EAttachmentKind::Media:
        FreeMediaCopies(backup);
        break;
    case EAttachmentKind::Sources:
        FreeSourceCopies(backup);
        break;
    }
    return outcome;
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
