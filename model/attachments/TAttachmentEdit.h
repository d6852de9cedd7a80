#pragma once
// One edit of the media, notes or sources of an owner in a dialog that changes the records in
// place: the backup of the records is taken when the edit begins; Commit hands the records the
// dialog made to the collection; an edit that ends without Commit (the dialog was cancelled,
// or anything threw) puts the backup back and deletes what the dialog made. The backup is freed
// exactly once, however the edit ends.
//
//     TAttachmentEdit<CNote> edit(person->m_pNotes, notes);   // notes: the owner's live notes
//     if (dialog.ShowModal() == wxID_OK)
//         edit.Commit();

#include "model/attachments/CMedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CSource.h"
#include "model/attachments/WorkingCopies.h"

#include <type_traits>

template <class TRecord> class TAttachmentEdit {
    static_assert(std::is_same_v<TRecord, CMedia> || std::is_same_v<TRecord, CNote> ||
                      std::is_same_v<TRecord, CSource>,
                  "media, notes or sources");

public:
    // list: the records the dialog edits (records of collection, not owned by the list); the
    // dialog may change them, mark them deleted and append new records. collection may be null
    // when the list's records belong to no collection.
    TAttachmentEdit(IFamilyGroup* collection, AttachmentArray& list)
        : m_pCollection(collection), m_list(list) {
        if constexpr (std::is_same_v<TRecord, CMedia>)
            CopyMediaArray(m_list, m_backup);
        else if constexpr (std::is_same_v<TRecord, CNote>)
            CopyNoteArray(m_list, m_backup);
        else
            CopySourceArray(m_list, m_backup);
    }
    ~TAttachmentEdit() {
        Cancel();
        if constexpr (std::is_same_v<TRecord, CMedia>)
            FreeMediaCopies(m_backup);
        else if constexpr (std::is_same_v<TRecord, CNote>)
            FreeNoteCopies(m_backup);
        else
            FreeSourceCopies(m_backup);
    }
    TAttachmentEdit(const TAttachmentEdit&) = delete;
    TAttachmentEdit& operator=(const TAttachmentEdit&) = delete;

    // The dialog's work stands: every record of the list that the collection does not know (by
    // identifier, deleted ones counted) joins it. Nothing happens after the edit has ended.
    void Commit() {
        if (m_bEnded)
            return;
        m_bEnded = true;
        if (!m_pCollection)
            return;
        for (IFamilyObject* record : m_list)
            if (record && !m_pCollection->GetByID(record->m_nID, false))
                m_pCollection->Add(record);
    }
    // The dialog's work is undone: the records get their contents and states back, and the
    // records it made are deleted and leave the list. Nothing happens after the edit has ended.
    void Cancel() {
        if (m_bEnded)
            return;
        m_bEnded = true;
        if constexpr (std::is_same_v<TRecord, CMedia>)
            ApplyMediaCopies(m_list, m_backup, 1);
        else if constexpr (std::is_same_v<TRecord, CNote>)
            ApplyNoteCopies(m_list, m_backup);
        else
            ApplySourceCopies(m_list, m_backup);
    }
    bool HasEnded() const { return m_bEnded; }

private:
    IFamilyGroup* m_pCollection;
    AttachmentArray& m_list;
    AttachmentArray m_backup;
    bool m_bEnded = false;
};
