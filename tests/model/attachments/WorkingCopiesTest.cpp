#include "model/attachments/WorkingCopies.h"
#include "model/attachments/CMedia.h"
#include "model/attachments/CMultimedia.h"
#include "model/attachments/CNote.h"
#include "model/attachments/CNotes.h"
#include "model/attachments/CSource.h"
#include "model/attachments/TAttachmentEdit.h"

#include <gtest/gtest.h>

namespace {

// Records owned by the test, standing for a collection's records.
struct Records {
    ~Records() {
        for (IFamilyObject* record : owned)
            delete record;
    }
    template <class T> T* Make(int id) {
        auto* record = new T(0);
        record->m_nID = id;
        owned.push_back(record);
        return record;
    }
    IFamilyGroup::ObjectArray owned;
};

TEST(WorkingCopiesTest, CancelPutsBackContentsAndStates) {
    Records records;
    CMedia* first = records.Make<CMedia>(1000);
    CMedia* second = records.Make<CMedia>(1001);
    first->SetTitle(L"First");
    second->SetTitle(L"Second");
    second->ForceState(STATE_CHANGED);
    IFamilyGroup::ObjectArray list{first, second};
    IFamilyGroup::ObjectArray backup;
    CopyMediaArray(list, backup);
    ASSERT_EQ(backup.size(), 2u);
    EXPECT_NE(backup[0], first);
    EXPECT_EQ(backup[0]->m_nID, 1000);
    EXPECT_EQ(backup[1]->GetState(), STATE_CHANGED);
    static_cast<CMedia*>(backup[0])->SetTitle(L"changed copy");
    EXPECT_EQ(first->GetTitle(), L"First"); // copies are records of their own
    static_cast<CMedia*>(backup[0])->SetTitle(L"First");

    // The dialog edits, deletes and adds.
    first->SetTitle(L"Edited");
    first->SetState(STATE_CHANGED);
    second->SetState(STATE_DELETED);
    auto* added = new CMedia(0);
    added->m_nID = 1002;
    list.push_back(added);

    ApplyMediaCopies(list, backup, 1);
    ASSERT_EQ(list.size(), 2u); // the added medium is gone
    EXPECT_EQ(first->GetTitle(), L"First");
    EXPECT_EQ(first->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(second->GetState(), STATE_CHANGED);
    FreeMediaCopies(backup);
    EXPECT_TRUE(backup.empty());

    // With the delete flag 0 an added medium is only marked.
    auto* kept = records.Make<CMedia>(1003);
    list.push_back(kept);
    ApplyMediaCopies(list, backup, 0);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(kept->GetState(), STATE_DELETED);
}

TEST(WorkingCopiesTest, NotesAndSources) {
    Records records;
    CNote* note = records.Make<CNote>(1000);
    note->SetText(L"before");
    IFamilyGroup::ObjectArray notes{note};
    IFamilyGroup::ObjectArray noteBackup;
    CopyNoteArray(notes, noteBackup);
    note->SetText(L"after");
    note->SetState(STATE_DELETED);
    ApplyNoteCopies(notes, noteBackup);
    EXPECT_EQ(note->GetText(), L"before");
    EXPECT_EQ(note->GetState(), STATE_UNCHANGED);
    FreeNoteCopies(noteBackup);

    // An empty backup applied to records the dialog made deletes them all.
    IFamilyGroup::ObjectArray sources{new CSource(0), new CSource(0)};
    sources[0]->m_nID = 1500;
    sources[1]->m_nID = 1501;
    IFamilyGroup::ObjectArray none;
    CopySourceArray(none, none);
    ApplySourceCopies(sources, none);
    EXPECT_TRUE(sources.empty());

    CSource* source = records.Make<CSource>(1600);
    source->SetAuthor(L"Author");
    IFamilyGroup::ObjectArray list{source};
    IFamilyGroup::ObjectArray backup;
    CopySourceArray(list, backup);
    source->SetAuthor(L"Other");
    ApplySourceCopies(list, backup);
    EXPECT_EQ(source->GetAuthor(), L"Author");
    FreeSourceCopies(backup);
}

// The edit session around an attachment dialog: however it ends, the backup goes once, and what
// the dialog made either joins the collection or is deleted (the sanitizer sees any leak or
// double free).
TEST(AttachmentEditTest, ACancelledOrAbandonedEditPutsBackAndFreesWhatTheDialogMade) {
    CNotes notes;
    auto* kept = new CNote(0);
    kept->m_nID = 1000;
    kept->SetText(L"before");
    notes.Add(kept);
    IFamilyGroup::ObjectArray list{kept};
    {
        TAttachmentEdit<CNote> edit(&notes, list);
        kept->SetText(L"edited");
        kept->SetState(STATE_DELETED);
        auto* made = new CNote(0);
        made->m_nID = 1001;
        list.push_back(made);
        edit.Cancel();
        edit.Cancel(); // nothing more: the edit has ended
        EXPECT_TRUE(edit.HasEnded());
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(kept->GetText(), L"before");
    EXPECT_EQ(kept->GetState(), STATE_UNCHANGED);

    // A dialog that throws: the edit is undone on the way out.
    try {
        TAttachmentEdit<CNote> edit(&notes, list);
        auto* made = new CNote(0);
        made->m_nID = 1002;
        list.push_back(made);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(notes.GetCount(), 1);
}

TEST(AttachmentEditTest, ACommittedEditHandsWhatTheDialogMadeToTheCollection) {
    CMultimedia media;
    IFamilyGroup::ObjectArray list;
    {
        TAttachmentEdit<CMedia> edit(&media, list);
        auto* made = new CMedia(0);
        made->m_nID = 1000;
        made->SetTitle(L"Portrait");
        list.push_back(made);
        edit.Commit();
        edit.Cancel(); // too late: the committed edit stands
    }
    ASSERT_EQ(media.GetCount(), 1);
    EXPECT_EQ(static_cast<CMedia*>(media.GetAt(0))->GetTitle(), L"Portrait");
    EXPECT_EQ(list.size(), 1u);
}

} // namespace
