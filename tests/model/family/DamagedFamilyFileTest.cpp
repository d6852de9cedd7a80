// A family file damaged as a bad sector, a copy that stopped or a mistake damages it is refused
// by the family's open: nothing of it is read into the family, no connection is left to write
// into it, a save afterwards writes nothing, and the file stays as it was, byte for byte.

#include "model/events/CEventType.h"
#include "model/persons/CNames.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/db/DatabaseFileCheck.h"
#include "tests/model/family/TemplateFamily.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/RecordingUserInterface.h"

namespace fs = std::filesystem;

namespace {

class DamagedFamilyFileTest : public TemplateFamilyTest {
protected:
    // A family of some hundred persons with a birth each, saved: each table holds many pages,
    // and the larger ones pages that lead to their rows.
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        ASSERT_EQ(Open(), 1);
        for (int i = 0; i < 600; ++i) {
            CPerson* person =
                family->CreatePerson(L"Given " + std::to_wstring(i), L"Surname " + std::to_wstring(i % 40),
                                     i % 2 ? GENDER_MALE : GENDER_FEMALE);
            ASSERT_NE(family->m_Events.SetPersonEvent(EVENT_TYPE_BIRTH, person->m_nID,
                                                      std::to_wstring(1700 + i % 300),
                                                      L"Place " + std::to_wstring(i % 30)),
                      nullptr);
        }
        ASSERT_EQ(family->Save(nullptr), 1);
        family.reset();
        healthy = FileBytes();
    }
    // The healthy family file back in place, as a regular file.
    void Restore() {
        fs::remove_all(scratch.Path());
        std::ofstream(scratch.Path(), std::ios::binary) << healthy;
    }

    std::string healthy;
    RecordingUserInterface ui;
};

TEST_F(DamagedFamilyFileTest, EveryDamageIsRefusedAndTheFileLeftAsItWas) {
    for (const DatabaseDamage& damage : DatabaseDamages()) {
        SCOPED_TRACE(damage.what);
        Restore();
        damage.apply(scratch.Path());
        if (HasFatalFailure())
            return;
        const std::string before = PathState(scratch.Path());

        EXPECT_EQ(Open(), 0);
        EXPECT_EQ(family->GetOpenProblem().state, damage.refusedAs) << family->GetOpenProblem().detail;
        EXPECT_EQ(family->GetDatabase(), nullptr);
        EXPECT_EQ(family->m_Individuals.GetCount(), 0) << "nothing of a file read in part";
        EXPECT_EQ(family->m_Names.GetCount(), 0);
        // The caller tells the user: the family says nothing itself.
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(family->Save(nullptr), 0);
        family.reset();
        EXPECT_EQ(PathState(scratch.Path()), before);
    }
    // The same file whole opens with every person.
    Restore();
    ASSERT_EQ(Open(), 1);
    EXPECT_EQ(family->GetKnownPersonCount(), 600);
    EXPECT_TRUE(family->GetOpenProblem().IsHealthy());
}

TEST_F(DamagedFamilyFileTest, AFileThatCannotBeReadIsRefused) {
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(scratch.Path(), fs::perms::none);
    const std::string before = PathState(scratch.Path());
    {
        ActAsUnprivilegedUser unprivileged;
        ASSERT_TRUE(ActAsUnprivilegedUser::PermissionsBind());
        EXPECT_EQ(Open(), 0);
        EXPECT_EQ(family->GetOpenProblem().state, EDatabaseFileState::Unreadable);
        EXPECT_EQ(family->GetOpenProblem().error, EACCES);
        EXPECT_EQ(family->Save(nullptr), 0);
        family.reset();
    }
    EXPECT_EQ(PathState(scratch.Path()), before);
    fs::permissions(scratch.Path(), fs::perms::owner_read | fs::perms::owner_write);
}

// Without the look at the pages, a table's read that meets a damaged page fails and is counted
// on its connection: a cursor must never end there as if the table ended.
TEST_F(DamagedFamilyFileTest, AReadThatMeetsADamagedPageFailsTheLoad) {
    const std::vector<int> pages = DatabasePagesOf(scratch.Path(), "INDIVIDUAL_NAMES", "leaf");
    ASSERT_GT(pages.size(), 2u);
    ZeroDatabasePage(scratch.Path(), pages[pages.size() / 2]);
    const std::string before = FileBytes();
    CDatabaseFamily database;
    ASSERT_TRUE(database.Open(scratch.WidePath(), true));
    const CSqliteConnection& connection = *database.GetDatabase()->GetConnection();
    ASSERT_EQ(connection.GetFailureCount(), 0u);
    CNames names;
    EXPECT_FALSE(names.Load(&database, IFamilyGroup::Progress()));
    EXPECT_GT(connection.GetFailureCount(), 0u);
    const DatabaseFileCheck problem =
        CheckOfFailedRead(connection.GetLastFailureCode(), connection.GetLastFailure());
    EXPECT_EQ(problem.state, EDatabaseFileState::Damaged) << problem.detail;
    database.Close();
    EXPECT_EQ(FileBytes(), before);
}

} // namespace
