/*
 * Checks notes alone and in their collection: joining and copying texts, saving to and loading
 * from a scratch family database, looking notes up by owner or submitter, and merging edited
 * copies. The table tests make notes with one helper, mark them with states, and let a save turn
 * those states into written or deleted rows, which SQL queries then confirm. Identifiers come from
 * a counter that notes share, so the fixture resets it before each test, and the expected numbers
 * depend on the order in which notes are made.
 */
#include "model/attachments/CNotes.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>

namespace {

// CNote(1) draws the next identifier from the counter; the tests use CNote(0) where a note gets
// its identifier by copying or by SetID. The collection keeps this very pointer, so callers go on
// changing the note after the call.
CNote* NewNote(CNotes& notes, const wchar_t* text, int objectType, int objectID) {
    auto* note = new CNote(1);
    note->SetText(text);
    note->SetObject(objectType, objectID);
    note->SetState(STATE_NEW);
    notes.Add(note);
    return note;
}

// The separator, two line feeds, goes in only when there is text before it: A and B give both
// letters with a blank line between, but nothing and A give just A. A null addition counts as an
// empty one.
TEST(NoteTest, AppendingTexts) {
    const struct {
        const wchar_t* before;
        const wchar_t* appended;
        const wchar_t* after; // null: no text
    } cases[] = {
        {nullptr, L"A", L"A"}, {L"A", L"B", L"A\n\nB"}, {nullptr, L"", nullptr},
        {L"", L"", nullptr},   {L"A", L"", L"A\n\n"},   {L"A", nullptr, L"A\n\n"},
    };
    for (const auto& c : cases) {
        CNote note;
        note.SetText(c.before);
        note.AppendText(c.appended);
        if (c.after)
            EXPECT_EQ(note.GetText(), c.after);
        else
            EXPECT_FALSE(note.HasText());
    }
    // Setting and appending differ here: an empty text set directly is kept, while the fourth case
    // above, empty added to empty, ends with no text.
    CNote empty;
    empty.SetText(L"");
    ASSERT_TRUE(empty.HasText()); // an empty text stays a text
    EXPECT_EQ(empty.GetText(), L"");
}

// The text is kept as UTF-8: letters of every plane come back as they were given, and the save
// gets the bytes of the family file.
TEST(NoteTest, TextsOfEveryScriptComeBackAsGiven) {
    CNote note;
    // U+1D11E lies outside the basic plane, so it takes two units where wchar_t has 16 bits, and
    // four bytes, F0 9D 84 9E, in UTF-8. A hex escape reads on through further hex digits, so the
    // character after one in the expected bytes must not be such a digit.
    const std::wstring text = L"K\u00f6ln \u0416 \u4e2d \U0001D11E\r\nend";
    note.SetText(text.c_str());
    EXPECT_EQ(note.GetText(), text);
    EXPECT_EQ(note.GetTextUtf8(), "K\xC3\xB6ln \xD0\x96 \xE4\xB8\xAD \xF0\x9D\x84\x9E\r\nend");
    note.AppendText(L"\u00e9t\u00e9");
    EXPECT_EQ(note.GetText(), text + L"\n\n\u00e9t\u00e9");
}

TEST(NoteTest, CopyAndClear) {
    CNote note(0);
    note.ForceState(STATE_CHANGED);
    CNote other(0);
    other.m_nID = 1500;
    other.SetText(L"text");
    other.SetObject(OBJECT_EVENT, 1200);
    other.m_nSubmitterID = 1003;
    other.ForceState(STATE_NEW);
    note.CopyFrom(&other);
    EXPECT_EQ(note.m_nID, 1500);
    EXPECT_EQ(note.GetText(), L"text");
    // The texts are equal, so only the addresses can show that the copy has bytes of its own and
    // not a shared buffer.
    EXPECT_NE(note.GetTextUtf8().data(), other.GetTextUtf8().data());
    // BelongsTo takes the identifier first and the type second, the reverse of SetObject.
    EXPECT_TRUE(note.BelongsTo(1200, OBJECT_EVENT));
    EXPECT_EQ(note.GetState(), STATE_CHANGED); // new does not replace changed
    note.Clear();
    EXPECT_FALSE(note.HasText());
    EXPECT_EQ(note.GetObjectID(), 0);
    EXPECT_EQ(note.m_nID, 1500);
}

class NotesTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetNoteIDs();
        ASSERT_TRUE(family.Open());
    }
    ScratchFamily family;
};

TEST_F(NotesTableTest, RoundTripOfNewChangedDeletedAndEmptyNotes) {
    // One row for each loading case: a null text, the identifier 0, and a plain note with a
    // submitter.
    ASSERT_TRUE(family.database.Execute({
        "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id, submitter_id) "
        "VALUES (1000, NULL, 1000, 1, NULL)",
        "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id) VALUES (0, 'x', "
        "1000, 1)",
        "INSERT INTO Notes (note_id, note, referenced_object_id, referenced_object_type_id, submitter_id) "
        "VALUES (1001, 'Kept', 1000, 1, 1002)",
    }));
    CNotes notes;
    ASSERT_TRUE(LoadCollection(notes, family.db));
    ASSERT_EQ(notes.GetCount(), 2);
    CNote* empty = notes.GetByID(1000, true);
    ASSERT_TRUE(empty->HasText());
    EXPECT_EQ(empty->GetText(), L"");
    EXPECT_EQ(CNote(1).m_nID, 1002); // the counter is above every loaded note

    empty->SetState(STATE_CHANGED);
    // The temporary above has used up 1002, so this note gets 1003, the number the queries below
    // look for.
    CNote* added = NewNote(notes, L"New note", OBJECT_EVENT, 1100);
    added->m_nSubmitterID = 1005;
    notes.GetByID(1001, true)->SetState(STATE_DELETED);
    NewNote(notes, L"never saved", OBJECT_PERSON, 1000)->SetState(STATE_DELETED);
    ASSERT_TRUE(SaveCollection(notes, family.db));
    // Two notes were loaded and two added; the save drops the two deleted ones from the
    // collection, whether or not they had a row.
    EXPECT_EQ(notes.GetCount(), 2);
    // quote() shows a null as NULL and an empty text as '', so this proves that an empty text is
    // written back as null.
    EXPECT_EQ(family.database.QueryValue("SELECT quote(note) FROM Notes WHERE note_id=1000"), "NULL");
    EXPECT_EQ(family.database.QueryValue("SELECT count(*) FROM Notes WHERE note_id=1001"), "0");
    EXPECT_EQ(family.database.QueryValue("SELECT note || '|' || submitter_id FROM Notes WHERE note_id=1003"),
              "New note|1005");

    // A new note whose identifier has a row already takes that row.
    auto* again = new CNote(0);
    again->SetID(1003);
    again->SetText(L"Rewritten");
    again->SetState(STATE_NEW);
    CNotes other;
    other.Add(again);
    ASSERT_TRUE(SaveCollection(other, family.db));
    EXPECT_EQ(family.database.QueryValue("SELECT count(*) || note FROM Notes WHERE note_id=1003"),
              "1Rewritten");

    CNotes reloaded;
    ASSERT_TRUE(LoadCollection(reloaded, family.db));
    ASSERT_EQ(reloaded.GetCount(), 2); // the row with identifier 0 makes no note
    // The save replaced the owner in the row as well: this note was given none, so event 1100 from
    // the first save is gone.
    EXPECT_TRUE(reloaded.GetByID(1003, true)->BelongsTo(0, 0));
}

TEST_F(NotesTableTest, OwnersAndSubmitters) {
    CNotes notes;
    CNote* a = NewNote(notes, L"a", OBJECT_PERSON, 1000);
    CNote* b = NewNote(notes, L"b", OBJECT_PERSON, 1000);
    CNote* c = NewNote(notes, L"c", OBJECT_EVENT, 1000);
    a->m_nSubmitterID = b->m_nSubmitterID = 1001;
    // Both a and b match and the later one is returned; once it is deleted, the search falls back
    // to the earlier one.
    EXPECT_EQ(notes.FindBySubmitter(1001), b);
    b->SetState(STATE_DELETED);
    EXPECT_EQ(notes.FindBySubmitter(1001), a);

    IFamilyGroup::ObjectArray of;
    notes.CollectForObject(1000, of, OBJECT_PERSON);
    EXPECT_EQ(of, (IFamilyGroup::ObjectArray{a}));
    // b is deleted already and is not counted again, so the result is 1. c has the same owner
    // identifier but another type, and stays.
    EXPECT_EQ(notes.MarkDeletedForObject(1000, OBJECT_PERSON), 1);
    of.clear();
    notes.CollectForObject(1000, of, OBJECT_PERSON);
    EXPECT_TRUE(of.empty());
    of.clear();
    notes.CollectForObject(1000, of, OBJECT_EVENT);
    EXPECT_EQ(of, (IFamilyGroup::ObjectArray{c}));
    // Removing an owner's notes takes the deleted ones too.
    EXPECT_EQ(notes.DeleteForObject(1000, OBJECT_PERSON), 2);
    EXPECT_EQ(notes.GetCount(), 1);
    EXPECT_EQ(notes.GetByID(c->m_nID, true), c);
}

TEST_F(NotesTableTest, EditedCopiesComeBack) {
    CNotes notes;
    CNote* kept = NewNote(notes, L"kept", OBJECT_PERSON, 1000);
    CNote* dropped = NewNote(notes, L"dropped", OBJECT_PERSON, 1000);
    ASSERT_TRUE(SaveCollection(notes, family.db));

    // A person's working notes: one changed, one new.
    CNotes working;
    auto* copy = new CNote(0);
    // This gives the copy the identifier of kept, by which the merge finds the note to update.
    // That note is changed in place, so the pointer kept stays usable.
    copy->CopyFrom(kept);
    copy->SetText(L"kept, edited");
    copy->SetState(STATE_CHANGED);
    working.Add(copy);
    NewNote(working, L"added", OBJECT_PERSON, 1000);
    notes.SynchronizeFrom(&working);
    ASSERT_EQ(notes.GetCount(), 3);
    EXPECT_EQ(kept->GetText(), L"kept, edited");
    EXPECT_EQ(kept->GetState(), STATE_CHANGED);

    IFamilyGroup::ObjectArray edited{copy};
    // The array stands for the complete list after the edit: notes absent from it are marked
    // deleted, here dropped and also the added note merged in just before. That is why one row is
    // left after the save.
    notes.ApplyEditedArray(edited);
    EXPECT_EQ(dropped->GetState(), STATE_DELETED);
    ASSERT_TRUE(SaveCollection(notes, family.db));
    EXPECT_EQ(family.database.QueryValue("SELECT group_concat(note, '/') FROM Notes"), "kept, edited");
}

} // namespace
