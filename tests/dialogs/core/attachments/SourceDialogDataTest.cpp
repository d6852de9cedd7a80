/*
 * Exercises the data side of the sources dialog without a window. A test creates records in the
 * family, opens the dialog on a list of them, writes into the public form members as the window
 * would, and then checks the list, the records and the family. The list is shared: the dialog adds
 * to it and removes from it directly, while sources already stored in the family are edited in
 * place. A reply to a question has to be set with ui.Answer before the call that asks it.
 */
#include "dialogs/core/attachments/AttachmentDialogRun.h"
#include "dialogs/core/attachments/CSourceDialogData.h"
#include "model/attachments/CMedia.h"
#include "model/events/CEventF.h"
#include "platform/loc/Localization.h"
#include "tests/dialogs/core/attachments/AttachmentFixture.h"

#include <algorithm>

namespace {

class SourceDialogTest : public AttachmentFixture {
protected:
    // The sources the dialog made belong to the caller, which here never hands them over.
    ~SourceDialogTest() override {
        // A record the family's collection finds by its id is left to the family. One it does not
        // find exists only in the list, so it is deleted here or it would leak.
        for (IFamilyObject* record : list)
            if (!family.m_Sources.GetByID(record->m_nID, false))
                delete record;
    }
    // The person's live sources as a caller hands them over, with the dialog opened on them.
    void OpenOn(std::initializer_list<CSource*> sources) {
        // Replaces whatever an earlier call left, so a test may reopen the same dialog object on
        // other sources.
        list.assign(sources.begin(), sources.end());
        data.SetData(L"Sources", L"Carl Berg", L"", OBJECT_PERSON, kOwner, &list);
        data.FillSourceList();
    }
    // The user types a title into the form.
    void Type(CSourceDialogData::EField field, std::wstring& member, const wchar_t* text) {
        // The text goes into the member first and the edit is reported after it. Nothing checks
        // that field and member belong together; the caller has to pair them.
        member = text;
        data.OnFieldEdited(field);
    }
    // Searches every message recorded so far, not just the last one, and accepts the text as a
    // part of a longer message. An id whose text is empty would match as soon as there is one
    // message.
    bool Asked(int textId) const {
        const std::wstring text = LoadLocalizedString(textId);
        return std::any_of(ui.messages.begin(), ui.messages.end(), [&](const auto& message) {
            return message.text.find(text) != std::wstring::npos;
        });
    }

    // Declared before data, which works on this list by its address, so the list outlives the
    // dialog.
    AttachmentArray list;
    CSourceDialogData data{&family};
};

// With an empty list Add accepts an untitled entry; once the list holds one source, the same empty
// title is refused.
TEST_F(SourceDialogTest, AFirstSourceNeedsNoTitleTheNextOneDoes) {
    OpenOn({});
    EXPECT_EQ(data.m_nCurrent, -1);
    EXPECT_TRUE(data.CanAdd());
    EXPECT_FALSE(data.CanUpdate());
    ASSERT_TRUE(data.Add());
    ASSERT_EQ(list.size(), 1u);
    auto* added = static_cast<CSource*>(list[0]);
    EXPECT_EQ(added->GetState(), STATE_NEW);
    EXPECT_TRUE(added->BelongsTo(kOwner, OBJECT_PERSON));
    EXPECT_EQ(data.m_nCurrent, 0);
    EXPECT_EQ(data.m_bChanged, 1);

    // Nothing has typed a title since the first Add. The refusal shows message 1575, points the
    // focus at the title and leaves the list at one entry.
    EXPECT_FALSE(data.CanAdd());
    EXPECT_FALSE(data.Add());
    EXPECT_TRUE(Asked(1575));
    EXPECT_EQ(data.m_nFocusField, CSourceDialogData::FIELD_TITLE);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(SourceDialogTest, EveryFieldMakesTheEntryPendingAndOkStoresIt) {
    // A change of the publisher or of the text alone is stored as well.
    for (auto field : {CSourceDialogData::FIELD_PUBLISHER, CSourceDialogData::FIELD_TEXT}) {
        // Each pass takes a source of its own, because the one before it is already in
        // STATE_CHANGED and would prove nothing.
        CSource* source = Source(L"Church book");
        OpenOn({source});
        std::wstring& member = field == CSourceDialogData::FIELD_TEXT ? data.m_strText : data.m_strPublisher;
        Type(field, member, L"typed");
        // Zero means that an entry is pending, that is, typed but not stored yet.
        EXPECT_EQ(data.m_bSaveSource, 0);
        ui.Answer(IDYES);
        EXPECT_TRUE(data.CanClose());
        // The messages are not cleared between the passes, so in the second pass the question of
        // the first one would satisfy this too.
        EXPECT_TRUE(Asked(1524));
        EXPECT_EQ(source->GetState(), STATE_CHANGED);
        EXPECT_EQ(field == CSourceDialogData::FIELD_TEXT ? source->GetText() : source->GetPublisher(),
                  L"typed");
    }
    // No drops the entry, and the dialog closes.
    CSource* source = Source(L"Census");
    OpenOn({source});
    Type(CSourceDialogData::FIELD_AUTHOR, data.m_strAuthor, L"typed");
    ui.Answer(IDNO);
    EXPECT_TRUE(data.CanClose());
    EXPECT_EQ(source->GetAuthor(), L"");
    EXPECT_EQ(source->GetState(), STATE_UNCHANGED);
    // Yes with an empty title keeps the dialog open.
    Type(CSourceDialogData::FIELD_TITLE, data.m_strTitle, L"");
    ui.Answer(IDYES);
    EXPECT_FALSE(data.CanClose());
    // The refused store leaves the entry pending, so what the user typed is not taken as saved.
    EXPECT_EQ(data.m_bSaveSource, 0);
}

// The second source has no submitter. Editing only its author still stores the whole form, so a
// name left over from the first row would give it Anna's id.
TEST_F(SourceDialogTest, TheNotedByNameIsNeverCarriedToTheNextSource) {
    CSubmitter* anna = Submitter(L"Anna Berg");
    CSource* first = Source(L"First", anna->m_nID);
    CSource* second = Source(L"Second");
    OpenOn({first, second});
    EXPECT_EQ(data.m_strNotedBy, L"Anna Berg");
    ASSERT_TRUE(data.ClickRow(1));
    EXPECT_EQ(data.m_strNotedBy, L"");
    Type(CSourceDialogData::FIELD_AUTHOR, data.m_strAuthor, L"Pastor");
    ASSERT_TRUE(data.Update());
    EXPECT_EQ(second->m_nSubmitterID, 0);
}

TEST_F(SourceDialogTest, NotedByFindsCreatesOrClearsTheSubmitter) {
    CSubmitter* anna = Submitter(L"Anna Berg");
    CSource* source = Source(L"Record", anna->m_nID);
    OpenOn({source});
    const struct {
        const wchar_t* name;
        const wchar_t* expected; // the submitter's name afterwards, null for none
    } cases[] = {{L"ANNA BERG", L"Anna Berg"}, {L"Carl Tal", L"Carl Tal"}, {L"", nullptr}};
    // The cases build on each other with one source: a name in other letter case finds the stored
    // submitter, an unknown name creates one, and an empty name sets the id back to 0.
    for (const auto& c : cases) {
        Type(CSourceDialogData::FIELD_NOTED_BY, data.m_strNotedBy, c.name);
        ASSERT_TRUE(data.Update());
        if (!c.expected) {
            EXPECT_EQ(source->m_nSubmitterID, 0);
            continue;
        }
        const CSubmitter* submitter = family.GetSubmitterByID(source->m_nSubmitterID);
        ASSERT_NE(submitter, nullptr);
        EXPECT_STREQ(submitter->GetName(), c.expected);
    }
    // Anna and Carl Tal. A lookup that minded letter case would have made "ANNA BERG" a third one,
    // and clearing the field deletes no submitter.
    EXPECT_EQ(family.m_Submitters.GetCount(), 2);
}

// Covers two ways of deleting: a source added in this dialog is destroyed with all that hangs on
// it, while one the family holds is only marked.
TEST_F(SourceDialogTest, DeletingANewSourceTakesItsNotesAndMediaAlong) {
    CSource* stored = Source(L"Stored");
    OpenOn({stored});
    Type(CSourceDialogData::FIELD_TITLE, data.m_strTitle, L"New one");
    data.m_strText = L"with a text, so that it is no longer in the state new";
    data.m_nCurrent = -1;
    ASSERT_TRUE(data.Add());
    auto* added = static_cast<CSource*>(list.back());
    // Kept apart because DeleteSource destroys the record, and the counts below still need its id.
    const int addedID = added->m_nID;
    // Its notes dialog was closed with OK: the note is in the family.
    const AttachmentDialogOutcome outcome =
        data.EditAttachments(EAttachmentKind::Notes, [&](const AttachmentDialogRequest& r, bool& changed) {
            // The callback plays the inner dialog: it puts a new note into the request's list,
            // reports a change and returns true for OK. EditAttachments then moves the note into
            // the family.
            auto* note = new CNote(1);
            note->SetState(STATE_NEW);
            note->SetObject(r.objectType, r.objectID);
            note->SetText(L"note of the new source");
            r.list->push_back(note);
            changed = true;
            return true;
        });
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(data.CountOfCurrent(EAttachmentKind::Notes), 1);
    auto* medium = new CMedia(1);
    medium->SetObject(OBJECT_SOURCE, addedID);
    medium->SetState(STATE_NEW);
    family.m_Multimedia.Add(medium);
    // This note belongs to the medium and not to the source, so it disappears only if the deletion
    // goes on from the source to its medium and from there to the medium's notes.
    Note(L"note of the medium", OBJECT_MEDIA, medium->m_nID);

    ui.Answer(IDYES);
    ASSERT_TRUE(data.DeleteSource(1));
    EXPECT_EQ(list.size(), 1u); // destroyed, not only marked
    EXPECT_EQ(CountAttachments(family, EAttachmentKind::Notes, OBJECT_SOURCE, addedID), 0);
    EXPECT_EQ(CountAttachments(family, EAttachmentKind::Media, OBJECT_SOURCE, addedID), 0);
    EXPECT_EQ(CountAttachments(family, EAttachmentKind::Notes, OBJECT_MEDIA, medium->m_nID), 0);
    EXPECT_EQ(data.m_nCurrent, 0); // the row before it

    // A stored source stays in the list, marked deleted, also when it is new to the collection:
    // the collection still holds it. No leaves it.
    stored->ForceState(STATE_NEW);
    ui.Answer(IDNO);
    EXPECT_FALSE(data.DeleteSelected());
    EXPECT_EQ(stored->GetState(), STATE_NEW);
    // Still set from the addition and deletion above; answering No does not take it back.
    EXPECT_EQ(data.m_bChanged, 1);
    ui.Answer(IDYES);
    EXPECT_TRUE(data.DeleteSelected());
    EXPECT_EQ(stored->GetState(), STATE_DELETED);
    EXPECT_EQ(list.size(), 1u);
    // The marked source remains in the list, yet no row is current: the form is emptied and its
    // actions are off.
    EXPECT_EQ(data.m_nCurrent, -1);
    EXPECT_FALSE(data.CanUpdate());
    EXPECT_FALSE(data.CanEditAttachments());
    EXPECT_EQ(data.m_strTitle, L"");
}

TEST_F(SourceDialogTest, KeysMoveWithinTheRows) {
    OpenOn({Source(L"1"), Source(L"2"), Source(L"3"), Source(L"4"), Source(L"5")});
    using K = EListKey;
    const struct {
        K key;
        int row;
    } steps[] = {{K::End, 4},      {K::Next, 4},     {K::PageUp, 1}, {K::Previous, 0},
                 {K::Previous, 0}, {K::PageDown, 3}, {K::Next, 4},   {K::Home, 0}};
    for (const auto& step : steps) {
        // Each step starts where the last one ended, with a page of 3 rows: End goes to 4, PageUp
        // to 4 - 3 = 1, and PageDown from 0 to 3. At either end the row stays, and the key still
        // returns true.
        EXPECT_TRUE(data.KeyDown(step.key, 3));
        EXPECT_EQ(data.m_nCurrent, step.row);
        // The titles are the row numbers plus one, which shows that the form was reloaded along
        // with the row.
        EXPECT_EQ(data.m_strTitle, std::to_wstring(step.row + 1));
    }
    // A pending entry answered Yes with an empty title keeps the row.
    Type(CSourceDialogData::FIELD_TITLE, data.m_strTitle, L"");
    ui.Answer(IDYES);
    EXPECT_FALSE(data.KeyDown(K::Next, 3));
    EXPECT_EQ(data.m_nCurrent, 0);
}

TEST_F(SourceDialogTest, TheEventGivesTheDefaultsOfNotedByAndAgency) {
    CSubmitter* anna = Submitter(L"Anna Berg");
    CEventF event(1);
    event.submitter_id = anna->m_nID;
    event.SetComment(L"Parish office");
    // Set before OpenOn, so that the event is known when the form is filled. With no source to
    // show, the form takes the event's submitter and comment as defaults, and Add stores them.
    data.SetEvent(&event, OBJECT_EVENT);
    OpenOn({});
    EXPECT_EQ(data.m_strNotedBy, L"Anna Berg");
    EXPECT_EQ(data.m_strAgency, L"Parish office");
    ASSERT_TRUE(data.Add());
    auto* added = static_cast<CSource*>(list[0]);
    EXPECT_EQ(added->GetAgency(), L"Parish office");
    EXPECT_EQ(added->m_nSubmitterID, anna->m_nID);
}

// The page a citation names stands with the source in the list and in the Sources buttons'
// tips; the whole citation is shown with the source, and an edit of the source keeps it.
TEST_F(SourceDialogTest, ThePageCitedStandsWithTheSource) {
    CSource* cited = Source(L"Parish register");
    // The line break in the page is there on purpose: the row title and the citation line show it
    // as a space, while the stored page keeps it. The empty last part adds nothing to the citation
    // line.
    cited->SetCitation({L"folio 7\nverso", L"3", L"4 MAR 1850", L"Baptised", L""});
    CSource* plain = Source(L"Census");
    OpenOn({cited, plain});
    EXPECT_EQ(data.GetRowTitle(0), L"Parish register (page folio 7 verso)");
    EXPECT_EQ(data.GetRowTitle(1), L"Census");
    EXPECT_EQ(data.m_strCitation, L"page folio 7 verso; quality 3; dated 4 MAR 1850; text: Baptised");
    ASSERT_TRUE(data.ClickRow(1));
    EXPECT_EQ(data.m_strCitation, L"");
    ASSERT_TRUE(data.ClickRow(0));
    data.m_strTitle = L"Parish register of Ulm";
    data.OnFieldEdited(CSourceDialogData::FIELD_TITLE);
    ASSERT_TRUE(data.Update());
    EXPECT_EQ(cited->GetPage(), L"folio 7\nverso");
    // The tip is built from the family's collection and not from the dialog's list. It shows the
    // new title because Update wrote into the record both of them share.
    EXPECT_EQ(SourcesTipIn(family.m_Sources, OBJECT_PERSON, kOwner),
              LoadLocalizedString(1069) + L"\nParish register of Ulm (page folio 7 verso)\nCensus");
}

TEST_F(SourceDialogTest, APickedTitleMarksTheDialogChanged) {
    OpenOn({Source(L"Old")});
    // The handler sets the title member itself, so nothing is assigned beforehand. It leaves the
    // entry pending and marks the dialog as changed before any Update.
    data.OnTitlePicked(LoadLocalizedString(1013));
    EXPECT_EQ(data.m_strTitle, LoadLocalizedString(1013));
    EXPECT_EQ(data.m_bSaveSource, 0);
    EXPECT_EQ(data.m_bChanged, 1);
}

// Updates, adds and deletes in one run and then cancels. A text dump of the family from before
// must match the one taken after it.
TEST_F(SourceDialogTest, CancelLeavesTheFamilyAsItWas) {
    CSubmitter* anna = Submitter(L"Anna Berg");
    Source(L"Stored", anna->m_nID);
    Source(L"Other");
    const std::wstring before = Dump();
    AttachmentDialogRequest request;
    request.objectType = OBJECT_PERSON;
    request.objectID = kOwner;
    RunAttachmentDialog(family, EAttachmentKind::Sources, request,
                        [&](const AttachmentDialogRequest& r, bool&) {
                            CSourceDialogData dialog(&family);
                            dialog.SetData(r.caption, r.name, r.object, r.objectType, r.objectID, r.list);
                            dialog.FillSourceList();
                            dialog.m_strTitle = L"Changed";
                            dialog.m_strText = L"Text";
                            EXPECT_TRUE(dialog.Update());
                            dialog.m_nCurrent = -1;
                            dialog.m_strTitle = L"Added";
                            EXPECT_TRUE(dialog.Add());
                            ui.Answer(IDYES);
                            // Add appends, so row 1 is still one of the two stored sources and the
                            // run includes deleting a record the family holds.
                            EXPECT_TRUE(dialog.DeleteSource(1));
                            // False stands for Cancel: RunAttachmentDialog then drops the work,
                            // although each step inside succeeded.
                            return false;
                        });
    EXPECT_EQ(Dump(), before);
}

} // namespace
