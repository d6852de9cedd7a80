// A family folder whose database is damaged, cut, empty, a folder, a pipe, of another kind or
// unreadable is refused by the document with a message that names the folder, says what is
// wrong and what to do; the family that was open stays open with its changes, and no command the
// user can give afterwards writes the damaged file.

#include "platform/loc/Localization.h"
#include "tests/session/family/SessionOnDisk.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the message says of each state of the file.
std::wstring Reason(EDatabaseFileState state) {
    switch (state) {
    case EDatabaseFileState::NotAFile:
        return L"is a folder or a device, not a file";
    case EDatabaseFileState::Unreadable:
        return L"cannot be read";
    case EDatabaseFileState::NotADatabase:
        return L"is not a family database";
    case EDatabaseFileState::Cut:
        return L"is cut off";
    case EDatabaseFileState::Damaged:
        return L"is damaged";
    case EDatabaseFileState::MissingTable:
        return L"has no table";
    default:
        return L"?";
    }
}

class DamagedFamilyFolderTest : public SessionOnDisk {
protected:
    // The message of a refused open, with what the message must say.
    void ExpectRefusal(const fs::path& family, EDatabaseFileState state) {
        ASSERT_EQ(ui.messages.size(), 1u);
        const std::wstring& text = ui.messages[0].text;
        const std::wstring headline = LoadLocalizedString(1187);
        EXPECT_EQ(text.rfind(headline.substr(0, headline.find(L"%s")) + Wide(family) + L"\n\n", 0), 0u)
            << fs::path(text);
        EXPECT_NE(text.find(Reason(state)), std::wstring::npos) << fs::path(text);
        EXPECT_NE(text.find(LoadLocalizedString(21016)), std::wstring::npos) << fs::path(text);
    }
};

TEST_F(DamagedFamilyFolderTest, EveryDamageIsRefusedAndNoCommandWritesTheFile) {
    const fs::path berg = MakeFamily("Berg", 600);
    session->CloseFamily();
    const fs::path database = berg / "Triborie.mdb";
    const std::string healthy = ReadFileBytes(database);
    // The family the user works on meanwhile, with a change not saved yet.
    const fs::path tal = MakeFamily("Tal", 1);
    AddPersons(1);
    CFamily* open = session->COpenFamily::GetFamily();

    for (const DatabaseDamage& damage : DatabaseDamages()) {
        SCOPED_TRACE(damage.what);
        fs::remove_all(database);
        std::ofstream(database, std::ios::binary) << healthy;
        damage.apply(database);
        if (HasFatalFailure())
            return;
        const std::string before = PathState(database);
        session->ChangeOptions([&](CTriboraOptions& options) { options.m_strLastFamily = Wide(tal); });

        ui.messages.clear();
        EXPECT_FALSE(session->OpenFamilyFolder(Wide(berg)));
        ExpectRefusal(berg, damage.refusedAs);
        EXPECT_EQ(session->COpenFamily::GetFamily(), open) << "the open family stays open";
        EXPECT_EQ(session->GetFamilyFolder(), Wide(tal));
        EXPECT_TRUE(session->IsModified());
        EXPECT_EQ(session->GetOptions().m_strLastFamily, Wide(tal));

        // Every way to the damaged family is refused the same way; the saves write the open one.
        session->ChangeOptions([&](CTriboraOptions& options) { options.m_strLastFamily = Wide(berg); });
        session->DoStartAction(0);
        windows.folders.push_back(Wide(berg));
        EXPECT_FALSE(session->FileOpen());
        EXPECT_EQ(ui.messages.size(), 3u);
        EXPECT_EQ(session->COpenFamily::GetFamily(), open);
        EXPECT_EQ(PathState(database), before);
    }
    ASSERT_TRUE(session->FileSave());
    EXPECT_EQ(PersonRowsOnDisk(tal), 2);

    // Without a family open: refused, nothing open, nothing written when the program ends.
    session->CloseFamily();
    const std::string before = PathState(database);
    ui.messages.clear();
    EXPECT_FALSE(session->OpenFamilyFolder(Wide(berg)));
    EXPECT_EQ(session->COpenFamily::GetFamily(), nullptr);
    EXPECT_FALSE(session->FileSave());
    EXPECT_FALSE(session->FileSaveAs());
    session.reset();
    EXPECT_EQ(PathState(database), before);
}

TEST_F(DamagedFamilyFolderTest, AFamilyDatabaseThatCannotBeReadIsRefused) {
    const fs::path berg = MakeFamily("Berg", 3);
    session->CloseFamily();
    const fs::path database = berg / "Triborie.mdb";
    // The folders stay passable for the unprivileged user; the file itself is closed to it.
    for (const fs::path& path : {folder.Path(), folder / "families", berg})
        fs::permissions(path, fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write);
    const std::string bytes = ReadFileBytes(database);
    ui.messages.clear();
    {
        ActAsUnprivilegedUser unprivileged;
        ASSERT_TRUE(ActAsUnprivilegedUser::PermissionsBind());
        EXPECT_FALSE(session->OpenFamilyFolder(Wide(berg)));
    }
    ExpectRefusal(berg, EDatabaseFileState::Unreadable);
    EXPECT_NE(ui.messages[0].text.find(L"Permission denied"), std::wstring::npos);
    EXPECT_EQ(session->COpenFamily::GetFamily(), nullptr);
    EXPECT_EQ(ReadFileBytes(database), bytes);
}

} // namespace
