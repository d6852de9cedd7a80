/*
 * Collects the attachments of one owner and runs a dialog on them as a unit that is either kept or
 * undone. The public run functions pick the collection and the edit, RunOn turns the kind into a
 * record type, and RunEdit does the work: collect, stage, back up, run, then commit or cancel. The
 * reading and counting functions use the same collecting helpers, so they see the same records as
 * a dialog would. DropAttachmentsOfOwner walks down through media and sources, because these can
 * own attachments themselves.
 */
#include "dialogs/core/attachments/AttachmentDialogRun.h"

#include "dialogs/core/attachments/CSourceDialogData.h"
#include "model/attachments/CMultimedia.h"
#include "model/attachments/CSource.h"
#include "model/attachments/MediaKinds.h"
#include "model/attachments/TAttachmentEdit.h"
#include "model/family/CFamily.h"
#include "platform/loc/Localization.h"
#include "resources/texts/TextIds.h"
#include "session/family/CFamilyEdit.h"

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
    // Sources leave the switch by break, so this return also covers a value outside the
    // enumeration.
    return family.m_Sources;
}

void Collect(IFamilyGroup& collection, EAttachmentKind kind, int objectType, int objectID,
             AttachmentArray& out) {
    // Media have their own query, which takes a kind filter; MEDIA_KIND_ANY keeps pictures, videos
    // and the rest together. The cast requires that a collection passed with kind Media really is
    // a CMultimedia.
    if (kind == EAttachmentKind::Media)
        static_cast<CMultimedia&>(collection).GetMediaOfObject(objectID, out, objectType, MEDIA_KIND_ANY);
    else
        collection.CollectForObject(objectID, out, objectType);
}

// The edit's new records of the collection that belong to the owner.
void CollectMade(const CFamilyEdit& edit, const IFamilyGroup& collection, int objectType, int objectID,
                 AttachmentArray& out) {
    // Callers rely on the matches being appended to what out already holds: RunEdit and
    // ReadAttachments put the family's records in first.
    edit.CollectNew(
        collection,
        [objectType, objectID](const IFamilyObject& record) {
            const auto& attachment = static_cast<const CAttachment&>(record);
            return attachment.GetObjectType() == objectType && attachment.GetObjectID() == objectID;
        },
        out);
}

// The backup puts the records back and deletes what the dialog made unless the dialog ends with
// OK, also when the dialog throws. Without an edit the dialog runs on the collection's records,
// and OK hands the records it made to the collection. With an edit it runs on the edit's working
// copies of the owner's records and on the edit's new ones (the backup restores the copies), and
// OK hands the records it made to the edit.
// Whatever the request's edit staged and made meanwhile (submitters, dates, the records of the
// dialogs it opened) goes when the dialog does not end with OK.
template <class TRecord>
AttachmentDialogOutcome RunEdit(IFamilyGroup& collection, CFamilyEdit* edit, EAttachmentKind kind,
                                AttachmentDialogRequest request, const AttachmentDialogRunner& runner) {
    AttachmentDialogOutcome outcome;
    AttachmentArray list;
    Collect(collection, kind, request.objectType, request.objectID, list);
    CFamilyEdit* staging = request.edit;
    // The mark is taken before anything is staged, so that DropSince can also remove the working
    // copies StageList makes below. It follows request.edit and not the edit parameter, which is
    // null for RunAttachmentDialogIn even when the request names an edit.
    const CFamilyEdit::Mark mark = staging ? staging->GetMark() : CFamilyEdit::Mark();
    if (edit) {
        edit->StageList<TRecord>(list);
        CollectMade(*edit, collection, request.objectType, request.objectID, list);
    }
    // Built once the list is complete, so that the backup covers the working copies and the edit's
    // new records too.
    TAttachmentEdit<TRecord> backup(edit ? nullptr : &collection, list);
    // The list is local to this run, so the runner must not keep the pointer after it returns.
    request.list = &list;
    bool changed = false;
    // An empty runner counts as a dialog that did not end with OK and takes the Cancel path.
    outcome.ok = runner && runner(request, changed);
    if (outcome.ok) {
        backup.Commit();
        if (edit)
            edit->AdoptList(collection, list);
        outcome.changed = changed;
    } else {
        backup.Cancel();
    }
    // Counted after Commit or Cancel has settled the records, and before DropSince, which can
    // discard working copies the list still points to.
    for (IFamilyObject* record : list)
        if (record && record->IsLive())
            ++outcome.liveCount;
    if (!outcome.ok && staging)
        staging->DropSince(mark);
    return outcome;
}

// The run on the collection, staged in the edit when one is given.
AttachmentDialogOutcome RunOn(IFamilyGroup& collection, CFamilyEdit* edit, EAttachmentKind kind,
                              AttachmentDialogRequest request, const AttachmentDialogRunner& runner) {
    switch (kind) {
    case EAttachmentKind::Notes:
        return RunEdit<CNote>(collection, edit, kind, std::move(request), runner);
    case EAttachmentKind::Media:
        return RunEdit<CMedia>(collection, edit, kind, std::move(request), runner);
    case EAttachmentKind::Sources:
        break;
    }
    return RunEdit<CSource>(collection, edit, kind, std::move(request), runner);
}

} // namespace

std::vector<const IFamilyObject*> ReadAttachments(CFamily& family, EAttachmentKind kind, int objectType,
                                                 int objectID, const CFamilyEdit* edit) {
    IFamilyGroup& collection = CollectionOf(family, kind);
    AttachmentArray list;
    Collect(collection, kind, objectType, objectID, list);
    if (edit)
        CollectMade(*edit, collection, objectType, objectID, list);
    std::vector<const IFamilyObject*> live;
    for (const IFamilyObject* record : list) {
        // A record deleted in the edit can still be live in the family, so liveness is tested on
        // the version the edit shows.
        const IFamilyObject* read = record && edit ? &edit->Read(*record) : record;
        if (read && read->IsLive())
            live.push_back(read);
    }
    return live;
}

int CountAttachments(CFamily& family, EAttachmentKind kind, int objectType, int objectID,
                     const CFamilyEdit* edit) {
    // With an edit the collection's own count is not enough: working copies may be deleted and new
    // records exist only in the edit.
    if (!edit)
        return CountAttachmentsIn(CollectionOf(family, kind), kind, objectType, objectID);
    return static_cast<int>(ReadAttachments(family, kind, objectType, objectID, edit).size());
}

int CountAttachmentsIn(IFamilyGroup& collection, EAttachmentKind kind, int objectType, int objectID) {
    AttachmentArray list;
    Collect(collection, kind, objectType, objectID, list);
    // The result is the size of the collected list, so it depends on what the collection's query
    // returns; no record is tested here.
    return static_cast<int>(list.size());
}

std::wstring SourcesTipIn(IFamilyGroup& sources, int objectType, int objectID) {
    std::wstring tip = LoadLocalizedString(TextId::ShowSources);
    AttachmentArray list;
    Collect(sources, EAttachmentKind::Sources, objectType, objectID, list);
    // The line break goes before each source, so the tip has no trailing one, and an owner without
    // live sources gets the heading alone.
    for (const IFamilyObject* record : list)
        if (record && record->IsLive())
            tip += L"\n" + SourceListText(*static_cast<const CSource*>(record));
    return tip;
}

AttachmentDialogOutcome RunAttachmentDialog(CFamily& family, EAttachmentKind kind,
                                            AttachmentDialogRequest request,
                                            const AttachmentDialogRunner& runner) {
    // Read before the request is moved from, so the order in which the arguments below are
    // evaluated does not matter.
    CFamilyEdit* edit = request.edit;
    return RunOn(CollectionOf(family, kind), edit, kind, std::move(request), runner);
}

AttachmentDialogOutcome RunAttachmentDialogIn(IFamilyGroup& collection, EAttachmentKind kind,
                                              AttachmentDialogRequest request,
                                              const AttachmentDialogRunner& runner) {
    // The null edit makes the dialog work directly on the given collection. An edit in the request
    // still reaches the runner and is rolled back to its mark when the dialog does not end with
    // OK.
    return RunOn(collection, nullptr, kind, std::move(request), runner);
}

void DropAttachmentsOfOwner(CFamily& family, int objectType, int objectID, CFamilyEdit* edit) {
    if (edit) {
        AttachmentArray made;
        CollectMade(*edit, family.m_Multimedia, objectType, objectID, made);
        // The attachments of a medium go before the medium itself, since its identifier is needed
        // to find them.
        for (IFamilyObject* medium : made)
            DropAttachmentsOfOwner(family, OBJECT_MEDIA, medium->m_nID, edit);
        // Sources are appended behind the media in the same array, and this count marks where they
        // begin. With two media and one source it is 2, so the next loop visits index 2 alone and
        // does not descend into the media again.
        const std::size_t media = made.size();
        CollectMade(*edit, family.m_Sources, objectType, objectID, made);
        for (std::size_t n = media; n < made.size(); ++n)
            DropAttachmentsOfOwner(family, OBJECT_SOURCE, made[n]->m_nID, edit);
        CollectMade(*edit, family.m_Notes, objectType, objectID, made);
        // Notes get no descent of their own; they are dropped here together with the media and
        // sources gathered above.
        for (IFamilyObject* record : made)
            edit->DropNew(record);
        return;
    }
    AttachmentArray media;
    family.m_Multimedia.GetMediaOfObject(objectID, media, objectType, MEDIA_KIND_ANY);
    // The descent ends at an owner that has neither media nor sources. The owner's own records are
    // marked deleted after it, once their identifiers have been used.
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
