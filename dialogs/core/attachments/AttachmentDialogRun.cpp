#include "dialogs/core/attachments/AttachmentDialogRun.h"

#include "model/attachments/MediaKinds.h"
#include "model/attachments/TAttachmentEdit.h"
#include "model/family/CFamily.h"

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

void Collect(CFamily& family, EAttachmentKind kind, int objectType, int objectID, AttachmentArray& out) {
    if (kind == EAttachmentKind::Media)
        family.m_Multimedia.GetMediaOfObject(objectID, out, objectType, MEDIA_KIND_ANY);
    else
        CollectionOf(family, kind).CollectForObject(objectID, out, objectType);
}

// The edit puts the records back and deletes what the dialog made unless the dialog ends with
// OK, also when the dialog throws.
template <class TRecord>
AttachmentDialogOutcome RunEdit(CFamily& family, EAttachmentKind kind, AttachmentDialogRequest request,
                                const AttachmentDialogRunner& runner) {
    AttachmentDialogOutcome outcome;
    AttachmentArray list;
    Collect(family, kind, request.objectType, request.objectID, list);
    TAttachmentEdit<TRecord> edit(&CollectionOf(family, kind), list);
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
    AttachmentArray list;
    Collect(family, kind, objectType, objectID, list);
    return static_cast<int>(list.size());
}

AttachmentDialogOutcome RunAttachmentDialog(CFamily& family, EAttachmentKind kind,
                                            AttachmentDialogRequest request,
                                            const AttachmentDialogRunner& runner) {
    switch (kind) {
    case EAttachmentKind::Notes:
        return RunEdit<CNote>(family, kind, std::move(request), runner);
    case EAttachmentKind::Media:
        return RunEdit<CMedia>(family, kind, std::move(request), runner);
    case EAttachmentKind::Sources:
        break;
    }
    return RunEdit<CSource>(family, kind, std::move(request), runner);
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
