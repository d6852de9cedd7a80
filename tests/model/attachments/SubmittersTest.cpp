/*
 * Checks the submitter collection first in memory, then against a scratch family database. The
 * fixture restarts the identifier counter and opens the family before each test, so the expected
 * identifiers can be fixed numbers counted from 1000. The round trip changes loaded rows, saves
 * them, reads the table with SQL and loads a second collection from it.
 */
#include "model/attachments/CSubmitters.h"
#include "tests/model/attachments/ScratchFamily.h"

#include <gtest/gtest.h>

namespace {

class SubmittersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSubmitterIDs();
        ASSERT_TRUE(family.Open());
    }
    ScratchFamily family;
};

TEST_F(SubmittersTest, FindOrAddByName) {
    CSubmitters submitters;
    int created = -1;
    CSubmitter* miller = submitters.FindOrAddByName(L"Miller", 1, created);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(miller->m_nID, 1000);
    EXPECT_EQ(miller->GetState(), STATE_NEW);
    // The match ignores case, and created is written on a hit too: it falls back from 1 to 0.
    EXPECT_EQ(submitters.FindOrAddByName(L"MILLER", 1, created), miller);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(submitters.FindByName(L"miller"), miller);
    EXPECT_EQ(submitters.GetCount(), 1);

    // Without a nameless submitter the empty name adds one.
    CSubmitter* nameless = submitters.FindOrAddByName(L"", 1, created);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(nameless->GetName(), nullptr);
    EXPECT_EQ(submitters.FindByName(L""), nameless);

    // A deleted submitter is not handed out again: the name gets a live one.
    miller->SetState(STATE_DELETED);
    // FindByName still returns the deleted submitter, whereas FindOrAddByName passes over it.
    EXPECT_EQ(submitters.FindByName(L"Miller"), miller);
    CSubmitter* fresh = submitters.FindOrAddByName(L"Miller", 1, created);
    EXPECT_NE(fresh, miller);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(fresh->GetState(), STATE_NEW);

    // Without the identifier flag a new submitter has none until it gets one.
    CSubmitter* unnumbered = submitters.FindOrAddByName(L"Smith", 0, created);
    EXPECT_EQ(unnumbered->m_nID, 0);
    // Identifier 0 means none, so a look-up for 0 must not return the unnumbered submitter.
    EXPECT_EQ(submitters.GetByID(0, false), nullptr);
}

TEST_F(SubmittersTest, RoundTrip) {
    ASSERT_TRUE(family.database.Execute({
        "INSERT INTO Submitters (submitter_id, submitter) VALUES (1000, 'Archive')",
        "INSERT INTO Submitters (submitter_id, submitter) VALUES (1001, NULL)",
        "INSERT INTO Submitters (submitter_id, submitter) VALUES (1002, '')",
        "INSERT INTO Submitters (submitter_id, submitter) VALUES (1003, 'Gone')",
    }));
    CSubmitters submitters;
    ASSERT_TRUE(LoadCollection(submitters, family.db));
    ASSERT_EQ(submitters.GetCount(), 4);
    // NULL and the empty string both load as no name.
    EXPECT_EQ(submitters.GetByID(1001, true)->GetName(), nullptr);
    EXPECT_EQ(submitters.GetByID(1002, true)->GetName(), nullptr);
    EXPECT_STREQ(submitters.GetByID(1000, true)->GetName(), L"Archive");

    // Only a changed record shows what a save makes of an empty name: the row that held '' ends up
    // NULL.
    submitters.GetByID(1002, true)->SetState(STATE_CHANGED);
    submitters.GetByID(1003, true)->SetState(STATE_DELETED);
    int created = 0;
    submitters.FindOrAddByName(L"Library", 1, created);
    ASSERT_TRUE(SaveCollection(submitters, family.db));
    // Four loaded, less the deleted 1003, plus Library makes four again. Library gets 1004 because
    // the highest loaded identifier was 1003.
    EXPECT_EQ(submitters.GetCount(), 4);
    EXPECT_EQ(submitters.GetByID(1004, true)->GetState(), STATE_UNCHANGED);
    EXPECT_EQ(submitters.GetByID(1000, true)->m_nID, 1000); // the others stay reachable
    EXPECT_EQ(family.database.QueryValue("SELECT quote(submitter) FROM Submitters WHERE submitter_id=1002"),
              "NULL");
    EXPECT_EQ(family.database.QueryValue("SELECT group_concat(submitter_id) FROM Submitters"),
              "1000,1001,1002,1004");

    CSubmitters again;
    ASSERT_TRUE(LoadCollection(again, family.db));
    EXPECT_EQ(again.GetCount(), 4);
    EXPECT_STREQ(again.GetByID(1004, true)->GetName(), L"Library");
}

} // namespace
