/*
 * Tests the notes dialog's data and the runner that puts a dialog around a family. Load reads the
 * first note of the lent list; Store writes text and submitter into that note, or makes one if the
 * list is empty. RunAttachmentDialog lends the list to a function that plays the dialog: true
 * keeps the edits, while false or an exception brings the notes back as they were.
 */
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "dialogs/core/attachments/CNotesDialogData.h"
#include "tests/dialogs/core/attachments/AttachmentFixture.h"

#include <stdexcept>

namespace {

using NotesDialogTest = AttachmentFixture;

TEST_F(NotesDialogTest, LoadsTheFirstNoteAndItsSubmitter) {
    CSubmitter* anna = Submitter(L"Anna Berg");
    // The second note is there to show that only the first one is loaded.
    AttachmentArray list{Note(L"first", OBJECT_PERSON, kOwner, anna->m_nID), Note(L"second")};
    CNotesDialogData data;
    data.SetData(L"Notes", L"Carl", L"", OBJECT_PERSON, kOwner, &list);
    data.Load(&family);
    EXPECT_EQ(data.m_strText, L"first");
    EXPECT_EQ(data.m_strSubmitter, L"Anna Berg");

    static_cast<CNote*>(list[0])->m_nSubmitterID = 4711; // a submitter the family does not know
    data.Load(&family);
    EXPECT_EQ(data.m_strSubmitter, L"");
}

TEST_F(NotesDialogTest, StoreOnAnEmptyList) {
    const struct {
        const wchar_t* text;
        const wchar_t* submitter;
        bool created;
    } cases[] = {
        {L"", L"", false},
        {L"A note", L"", true},
        {L"", L"Anna Berg", true}, // only a submitter: a note without text, as typed
        {L"A note", L"anna berg", true},
    };
    CSubmitter* anna = Submitter(L"Anna Berg");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(std::wstring(c.text)));
        AttachmentArray list;
        CNotesDialogData data;
        data.SetData(L"Notes", L"", L"", OBJECT_EVENT, 2000, &list);
        // Returns null when neither text nor submitter was entered, and then the list stays empty
        // and no change is reported.
        CNote* note = data.Store(&family, c.text, c.submitter);
        ASSERT_EQ(note != nullptr, c.created);
        EXPECT_EQ(data.m_bNotesChanged, c.created ? 1 : 0);
        if (!note)
            continue;
        ASSERT_EQ(list.size(), 1u);
        EXPECT_GE(note->m_nID, FIRST_FAMILY_ID);
        EXPECT_TRUE(note->BelongsTo(2000, OBJECT_EVENT));
        // A note made here is already marked as changed and has its own ID, although it is not yet
        // in the family.
        EXPECT_EQ(note->GetState(), STATE_CHANGED);
        EXPECT_EQ(note->m_nSubmitterID, *c.submitter ? anna->m_nID : 0);
        // The list holds plain pointers and the note never reached the family, so the test has to
        // free it.
        delete note;
    }
    EXPECT_EQ(family.m_Submitters.GetCount(), 1); // found without regard to case
}

TEST_F(NotesDialogTest, StoreIntoTheFirstNote) {
    CSubmitter* anna = Submitter(L"Anna Berg");
    // Case matters for the text but not for the submitter's name, so "ANNA BERG" is no change and
    // "Old" is one. An empty text deletes the note whatever the submitter is.
    const struct {
        const wchar_t* text;
        const wchar_t* submitter;
        int state;
        int changed;
    } cases[] = {
        {L"old", L"Anna Berg", STATE_UNCHANGED, 0},
        {L"old", L"ANNA BERG", STATE_UNCHANGED, 0},
        {L"Old", L"Anna Berg", STATE_CHANGED, 1}, // the text compares with case
        {L"", L"Anna Berg", STATE_DELETED, 1},
        // An emptied note stays deleted although it got another submitter at the same time.
        {L"", L"Carl Tal", STATE_DELETED, 1},
        {L"", L"", STATE_DELETED, 1},
        {L"old", L"", STATE_CHANGED, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // Made afresh for each case, because Store changes the note's text, submitter and state.
        CNote* note = Note(L"old", OBJECT_PERSON, kOwner, anna->m_nID);
        CNote* second = Note(L"second");
        AttachmentArray list{note, second};
        CNotesDialogData data;
        data.SetData(L"Notes", L"", L"", OBJECT_PERSON, kOwner, &list);
        data.Load(&family);
        EXPECT_EQ(data.Store(&family, c.text, c.submitter), note);
        EXPECT_EQ(note->GetState(), c.state);
        EXPECT_EQ(data.m_bNotesChanged, c.changed);
        // Holds for emptied notes too: the text is cleared even though the note is also marked as
        // deleted.
        EXPECT_EQ(note->GetText(), c.text);
        EXPECT_EQ(second->GetState(), STATE_UNCHANGED);
        EXPECT_EQ(second->GetText(), L"second");
        // Deleting only marks the note, so it stays in the list beside the second one.
        EXPECT_EQ(list.size(), 2u);
    }
}

TEST_F(NotesDialogTest, CancelLeavesTheFamilyAsItWas) {
    Note(L"kept", OBJECT_SOURCE, 1800);
    const std::wstring before = Dump();
    AttachmentDialogRequest request;
    request.objectType = OBJECT_SOURCE;
    request.objectID = 1800;
    const AttachmentDialogOutcome outcome = RunAttachmentDialog(
        family, EAttachmentKind::Notes, request, [&](const AttachmentDialogRequest& r, bool& changed) {
            CNotesDialogData data;
            data.SetData(r.caption, r.name, r.object, r.objectType, r.objectID, r.list);
            // An empty text marks the kept note as deleted, and the unknown name adds a submitter,
            // so there is an edit to take back.
            data.Store(&family, L"", L"Somebody");
            changed = true;
            // Cancels although `changed` is true: the return value alone decides whether the edits
            // are kept.
            return false;
        });
    EXPECT_FALSE(outcome.ok);
    // The submitter that the dialog added stays, as it would for any other edit; the note is back.
    EXPECT_EQ(Dump().substr(0, Dump().find(L"submitter")), before);

    // The same request again, now with OK, shows that the cancelled run left the note in a state
    // that can still be edited.
    const AttachmentDialogOutcome ok = RunAttachmentDialog(
        family, EAttachmentKind::Notes, request, [&](const AttachmentDialogRequest& r, bool& changed) {
            CNotesDialogData data;
            data.SetData(r.caption, r.name, r.object, r.objectType, r.objectID, r.list);
            data.Store(&family, L"changed", L"");
            changed = data.m_bNotesChanged != 0;
            return true;
        });
    EXPECT_TRUE(ok.ok);
    EXPECT_TRUE(ok.changed);
    EXPECT_EQ(ok.liveCount, 1);
    EXPECT_EQ(CountAttachments(family, EAttachmentKind::Notes, OBJECT_SOURCE, 1800), 1);
}

TEST_F(NotesDialogTest, ANoteWrittenForAnOwnerJoinsTheFamilyOnOk) {
    AttachmentDialogRequest request;
    request.objectType = OBJECT_MEDIA;
    request.objectID = 1900;
    // One dialog for both outcomes, so the runs differ only in the returned value.
    auto write = [&](bool ok) {
        return RunAttachmentDialog(
            family, EAttachmentKind::Notes, request, [&](const AttachmentDialogRequest& r, bool& changed) {
                CNotesDialogData data;
                data.SetData(r.caption, r.name, r.object, r.objectType, r.objectID, r.list);
                data.Store(&family, L"A new note", L"");
                changed = true;
                return ok;
            });
    };
    // The cancelled run comes first, while the family has no notes, so a note left behind would
    // show in the count.
    EXPECT_EQ(write(false).liveCount, 0);
    EXPECT_EQ(family.m_Notes.GetCount(), 0); // the note made by a cancelled dialog is gone
    EXPECT_EQ(write(true).liveCount, 1);
    EXPECT_EQ(CountAttachments(family, EAttachmentKind::Notes, OBJECT_MEDIA, 1900), 1);
}

TEST_F(NotesDialogTest, ADialogThatThrowsLeavesTheFamilyAsItWas) {
    Note(L"kept", OBJECT_SOURCE, 1800);
    const std::wstring before = Dump();
    AttachmentDialogRequest request;
    request.objectType = OBJECT_SOURCE;
    request.objectID = 1800;
    EXPECT_THROW(RunAttachmentDialog(family, EAttachmentKind::Notes, request,
                                     [&](const AttachmentDialogRequest& r, bool&) -> bool {
                                         CNotesDialogData data;
                                         data.SetData(r.caption, r.name, r.object, r.objectType, r.objectID,
                                                      r.list);
                                         // Overwrites the kept note before the throw, so the
                                         // runner has something to restore. With no submitter
                                         // given none is added, and the whole dump can be
                                         // compared.
                                         data.Store(&family, L"half written", L"");
                                         throw std::runtime_error("dialog failed");
                                     }),
                 std::runtime_error);
    // The exception reaches the caller, but only after the notes are back.
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(family.m_Notes.GetCount(), 1);
}

} // namespace
