/*
 * Checks source records and their collection: how identifiers are handed out, how texts and
 * citations survive a save and a load, and how edits and deletions reach the table. A source holds
 * its texts as integer handles into a pool, so some checks compare handles instead of texts. The
 * usual path is to make sources with the helper, save them, load them into a second collection and
 * compare by identifier. Tests with the fixture start from the template database and a reset
 * counter, while two others create their own Sources table to get a different layout.
 */
#include "model/attachments/CSources.h"
#include "platform/text/TextPool.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The collection takes the source over, so the tests do not delete it; copies that are not added
// to a collection are deleted by the test itself.
CSource* NewSource(CSources& sources, const std::wstring& title, int objectType, int objectID) {
    auto* source = new CSource(1);
    source->SetTitle(title);
    source->SetObject(objectType, objectID);
    source->SetState(STATE_NEW);
    sources.Add(source);
    return source;
}

class SourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSourceIDs();
        ASSERT_TRUE(family.Open());
    }
    ScratchFamily family;
};

TEST_F(SourcesTest, IdentifierCounter) {
    CSource source;
    // 5 is below the start of the counter and does not move it, so the next new source still gets
    // 1000.
    source.SetID(5);
    EXPECT_EQ(source.m_nID, 5);
    EXPECT_EQ(CSource(1).m_nID, 1000);
    // A higher identifier pushes the counter past itself: after 1500 comes 1501.
    source.SetID(1500);
    EXPECT_EQ(CSource(1).m_nID, 1501);
    // -1 is not stored but asks for a fresh identifier, and it uses one up: 1502 here, 1503 for
    // the next source.
    source.SetID(-1);
    EXPECT_EQ(source.m_nID, 1502);
    EXPECT_EQ(CSource(1).m_nID, 1503);
}

TEST_F(SourcesTest, TextsRoundTripAndEmptyTextsAreNull) {
    CSources sources;
    CSource* full = NewSource(sources, L"Parish register", OBJECT_EVENT, 1100);
    full->SetShortTitle(L"PR");
    full->SetAuthor(L"Parish of St. Anne");
    full->SetPublisher(L"Diocese");
    full->SetAgency(L"Archive");
    full->SetText(L"Entry 17");
    full->m_nSubmitterID = 1004;
    // The title is set to an empty text and the other five texts are not set; both kinds must be
    // saved as null.
    CSource* empty = NewSource(sources, L"", OBJECT_PERSON, 1000);
    // Two sources with one title share its pooled text; a new title leaves the other alone.
    CSource* twin = NewSource(sources, L"Parish register", OBJECT_PERSON, 1000);
    EXPECT_EQ(twin->m_nTitle, full->m_nTitle);
    // The handle is replaced, not the pooled text behind it; rewriting that text in place would
    // rename full as well.
    twin->SetTitle(L"Census 1900");
    EXPECT_EQ(full->GetTitle(), L"Parish register");
    ASSERT_TRUE(SaveCollection(sources, family.db));
    // Joined without quote(), one null would make the whole result null and hide an empty text in
    // another column.
    EXPECT_EQ(family.database.QueryValue("SELECT quote(title) || quote(short_title) || quote(author) || "
                                         "quote(publisher) || quote(agency) || quote(text) FROM Sources "
                                         "WHERE source_id=" +
                                         std::to_string(empty->m_nID)),
              "NULLNULLNULLNULLNULLNULL");

    CSources again;
    ASSERT_TRUE(LoadCollection(again, family.db));
    ASSERT_EQ(again.GetCount(), 3);
    CSource* loaded = again.GetByID(full->m_nID, true);
    EXPECT_EQ(loaded->GetShortTitle(), L"PR");
    EXPECT_EQ(loaded->GetAuthor(), L"Parish of St. Anne");
    EXPECT_EQ(loaded->GetPublisher(), L"Diocese");
    EXPECT_EQ(loaded->GetAgency(), L"Archive");
    EXPECT_EQ(loaded->GetText(), L"Entry 17");
    EXPECT_EQ(loaded->m_nSubmitterID, 1004);
    EXPECT_TRUE(loaded->BelongsTo(1100, OBJECT_EVENT));
    CSource* blank = again.GetByID(empty->m_nID, true);
    // -1 is the handle of a missing text. The getter answers with an empty string for it, so only
    // the handles can show that nothing was stored.
    for (int handle : {blank->m_nTitle, blank->m_nShortTitle, blank->m_nAuthor, blank->m_nPublisher,
                       blank->m_nAgency, blank->m_nText})
        EXPECT_EQ(handle, -1);
    EXPECT_EQ(blank->GetTitle(), L"");
}

TEST_F(SourcesTest, SourcesDroppedByAnEditAreDeletedFromTheTable) {
    CSources sources;
    CSource* kept = NewSource(sources, L"kept", OBJECT_PERSON, 1000);
    CSource* dropped = NewSource(sources, L"dropped", OBJECT_PERSON, 1000);
    ASSERT_TRUE(SaveCollection(sources, family.db));

    auto* edited = new CSource(0);
    edited->CopyFrom(kept);
    edited->SetTitle(L"kept, edited");
    edited->ForceState(STATE_CHANGED);
    IFamilyGroup::ObjectArray list{edited};
    sources.ApplyEditedArray(list);
    // The array does not own its objects and the values are already in kept, so the copy can go
    // before kept is checked.
    delete edited;
    EXPECT_EQ(kept->GetTitle(), L"kept, edited");
    EXPECT_EQ(kept->GetState(), STATE_CHANGED);
    // Marked, not forgotten: the save deletes its row, so that it does not come back.
    ASSERT_EQ(sources.GetCount(), 2);
    EXPECT_EQ(dropped->GetState(), STATE_DELETED);
    ASSERT_TRUE(SaveCollection(sources, family.db));
    EXPECT_EQ(sources.GetCount(), 1);

    CSources again;
    ASSERT_TRUE(LoadCollection(again, family.db));
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(again.GetAt(0)->GetTitle(), L"kept, edited");

    // An empty edited array leaves nothing.
    IFamilyGroup::ObjectArray none;
    // The one remaining source is absent from the array, so it is marked deleted and the save
    // removes its row.
    again.ApplyEditedArray(none);
    ASSERT_TRUE(SaveCollection(again, family.db));
    EXPECT_EQ(family.database.QueryValue("SELECT count(*) FROM Sources"), "0");
}

TEST(SourcesTableTest, RowsWithoutIdentifierAreSkipped) {
    ScratchFolder folder;
    ScratchDatabase scratch(folder);
    // This table has just three columns, so the load also has to cope with absent ones. The row
    // with a null identifier makes no source.
    ASSERT_TRUE(
        scratch.Execute({"CREATE TABLE Sources (source_id INTEGER, title STRING(255), submitter_id INTEGER)",
                         "INSERT INTO Sources VALUES (NULL, 'lost', 0)",
                         "INSERT INTO Sources VALUES (1300, 'found', 1001)"}));
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CSources older;
    ASSERT_TRUE(LoadCollection(older, db));
    ASSERT_EQ(older.GetCount(), 1);
    EXPECT_EQ(older.GetAt(0)->GetTitle(), L"found");
    EXPECT_EQ(older.FindBySubmitter(1001), older.GetAt(0));
}

// A citation's page, quality, date, text and note travel with the owner's source; an older
// table without their columns gets them at its first save, and its rows read back as citations
// without details.
TEST(SourcesTableTest, ACitationIsKeptAndOlderTablesGetItsColumns) {
    ScratchFolder folder;
    ScratchDatabase scratch(folder);
    // This layout has the source texts but no columns for a citation. Row 1300 shows what a row
    // written before those columns existed turns into.
    ASSERT_TRUE(scratch.Execute({"CREATE TABLE [Sources] ([source_id] INTEGER PRIMARY KEY, "
                                 "[referenced_object_id] INTEGER, [referenced_object_type_id] INTEGER, "
                                 "[note_id] INTEGER, [submitter_id] INTEGER, [title] STRING(255), "
                                 "[short_title] STRING(255), [author] STRING(255), [publisher] STRING(255), "
                                 "[agency] STRING(255), [text] STRING(255), [change_date] DATETIME)",
                                 "INSERT INTO Sources (source_id, title) VALUES (1300, 'Old register')"}));
    CDatabaseFamily db;
    ASSERT_TRUE(db.Open(scratch.WidePath(), false));
    CSources sources;
    ASSERT_TRUE(LoadCollection(sources, db));
    ASSERT_EQ(sources.GetCount(), 1);
    EXPECT_FALSE(sources.GetAt(0)->HasCitation());

    // The parts are page, quality, date, text and note, in that order. The text holds a line
    // break, which has to survive the table too.
    const CCitation cited{L"folio 12", L"3", L"4 MAR 1850", L"Baptised, father\nJohann", L"Hard to read"};
    // Many owners cite the same page: one pooled text serves them all.
    CSource* first = NewSource(sources, L"Parish register", OBJECT_EVENT, 1100);
    first->SetCitation(cited);
    CSource* second = NewSource(sources, L"Parish register", OBJECT_PERSON, 1000);
    second->SetCitation(cited);
    // One handle covers the five parts together, so equal citations end up with the same number.
    EXPECT_EQ(first->m_nCitation, second->m_nCitation);
    // Parts may be empty anywhere, and the separator a text might hold does not split it.
    CSource* partial = NewSource(sources, L"Census", OBJECT_PERSON, 1001);
    // The character 1F separates the parts in the joined text, so one inside a part is turned into
    // a space. Together with the spaces around it, three spaces come back after the load.
    partial->SetCitation({L"", L"", L"", L"", L"note \x1F only"});
    // A quality alone, a digit or a word, and pages that look like numbers come back as given.
    const CCitation others[] = {{L"", L"2", L"", L"", L""},
                                {L"", L"high", L"", L"", L""},
                                {L"007", L"", L"", L"", L""},
                                {L"1.10", L"0", L"", L"", L"x"}};
    std::vector<int> otherIds;
    for (const CCitation& other : others) {
        // The size is read before the identifier is added, so the owners run from event 1200 to
        // event 1203, one for each citation.
        CSource* source =
            NewSource(sources, L"Census", OBJECT_EVENT, 1200 + static_cast<int>(otherIds.size()));
        source->SetCitation(other);
        // The identifiers are remembered instead of written as numbers, since this test does not
        // reset the counter.
        otherIds.push_back(source->m_nID);
    }
    CSource* copy = new CSource(0);
    copy->CopyFrom(first);
    EXPECT_EQ(copy->GetCitation(), cited);
    delete copy;
    ASSERT_TRUE(SaveCollection(sources, db));

    CSources again;
    ASSERT_TRUE(LoadCollection(again, db));
    EXPECT_EQ(again.GetByID(first->m_nID, true)->GetCitation(), cited);
    EXPECT_EQ(again.GetByID(first->m_nID, true)->GetPage(), L"folio 12");
    EXPECT_EQ(again.GetByID(partial->m_nID, true)->GetCitation(),
              (CCitation{L"", L"", L"", L"", L"note   only"}));
    // Adding the columns must not give the old row a citation: columns without a value count as
    // none.
    EXPECT_FALSE(again.GetByID(1300, true)->HasCitation());
    // A conversion to a number on the way would turn 007 into 7 and 1.10 into 1.1. The quality 0
    // must not pass for a missing one either.
    for (std::size_t i = 0; i < otherIds.size(); ++i)
        EXPECT_EQ(again.GetByID(otherIds[i], true)->GetCitation(), others[i]) << i;
    // Setting an empty citation takes it away.
    first->SetCitation({});
    EXPECT_FALSE(first->HasCitation());
    EXPECT_EQ(first->GetPage(), L"");
    // A citation longer than the pool's blocks is kept whole, and those after it too.
    const CCitation longText{L"1", L"", L"", std::wstring(100000, L'\u00E4'), L""};
    first->SetCitation(longText);
    // Stored after the long text, so a wrong length or position in the pool would show in this
    // page.
    second->SetCitation({L"2", L"", L"", L"", L""});
    EXPECT_EQ(first->GetCitation(), longText);
    EXPECT_EQ(second->GetPage(), L"2");
    // The loaded source has a handle of its own, so neither the new citation of first nor the
    // growth of the pool may change what it reads.
    EXPECT_EQ(again.GetByID(first->m_nID, true)->GetCitation(), cited);
}

TEST_F(SourcesTest, MergeFromEditedCopies) {
    CSources sources;
    CSource* present = NewSource(sources, L"present", OBJECT_PERSON, 1000);
    present->ForceState(STATE_UNCHANGED);
    CSources working;
    auto* unchanged = new CSource(0);
    unchanged->CopyFrom(present);
    // The title is edited but the state is not set to changed. The merge goes by the state, so
    // this title stays behind.
    unchanged->SetTitle(L"ignored");
    working.Add(unchanged);
    // The target has no source 1900. A merge that added unknown copies whatever their state would
    // bring in a deleted record.
    auto* ghost = new CSource(0);
    ghost->SetID(1900);
    ghost->ForceState(STATE_DELETED);
    working.Add(ghost);
    sources.SynchronizeFrom(&working);
    EXPECT_EQ(sources.GetCount(), 1); // unchanged items and unknown deleted ones bring nothing
    EXPECT_EQ(present->GetTitle(), L"present");

    // The same copy now carries a deletion, and its identifier matches present, so the merge marks
    // present as deleted.
    unchanged->ForceState(STATE_DELETED);
    sources.SynchronizeFrom(&working);
    EXPECT_EQ(present->GetState(), STATE_DELETED);
    // present is the only source and it is deleted, so the search passes over it and finds
    // nothing.
    EXPECT_EQ(sources.FindBySubmitter(0), nullptr);
}

} // namespace
