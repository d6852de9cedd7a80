// A save that the file system stops halfway - a file size limit as a full disk sets it, the
// family's folder made read-only or removed while the family is open - is reported, leaves the
// family file as it was and the document modified, and Save As or a later save keeps the work.

#include "tests/session/family/SessionOnDisk.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/ScratchFolder.h"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// For its lifetime no file of the process may grow beyond a size: a write past it fails with
// EFBIG, as a write to a full disk fails (the signal that would end the process is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &m_old), 0);
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &m_old), 0);
        ::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    sighandler_t m_oldHandler = SIG_DFL;
};

class FailedSaveTest : public SessionOnDisk {
protected:
    // The one message of a failed save.
    void ExpectSaveFailure(const std::wstring& reason) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(L"The family could not be saved"), std::wstring::npos);
        EXPECT_NE(ui.messages[0].text.find(reason), std::wstring::npos) << fs::path(ui.messages[0].text);
        EXPECT_TRUE(session->IsModified());
    }
};

TEST_F(FailedSaveTest, AFileSizeLimitStopsTheSaveAndTheNextSaveWritesEverything) {
    const fs::path berg = MakeFamily("Berg", 1);
    const fs::path database = berg / "Triborie.mdb";
    const std::string before = ReadFileBytes(database);
    AddPersons(3000);
    ui.messages.clear();
    {
        FileSizeLimit limit(static_cast<rlim_t>(fs::file_size(database)) + 4096);
        EXPECT_FALSE(session->FileSave());
    }
    // The engine calls the refused write an I/O error of the disk.
    ExpectSaveFailure(L"disk");
    EXPECT_EQ(ReadFileBytes(database), before);
    EXPECT_FALSE(fs::exists(berg / "Triborie.mdb-journal")) << "nothing is left to roll back";
    ASSERT_TRUE(session->FileSave());
    EXPECT_EQ(PersonRowsOnDisk(berg), 3001);
    EXPECT_FALSE(session->IsModified());
}

TEST_F(FailedSaveTest, AFolderMadeReadOnlyStopsTheSaveAndSaveAsKeepsTheWork) {
    const fs::path berg = MakeFamily("Berg", 1);
    const fs::path database = berg / "Triborie.mdb";
    const std::string before = ReadFileBytes(database);
    AddPersons(2);
    // The folders above stay passable for the unprivileged user; the family's own are read-only.
    for (const fs::path& path : {folder.Path(), folder / "families"})
        fs::permissions(path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(folder / "writable");
    fs::permissions(folder / "writable", fs::perms::all);
    fs::permissions(berg, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    fs::permissions(database, fs::perms::owner_read | fs::perms::others_read);
    ui.messages.clear();
    {
        ActAsUnprivilegedUser unprivileged;
        ASSERT_TRUE(ActAsUnprivilegedUser::PermissionsBind());
        EXPECT_FALSE(session->FileSave());
        ExpectSaveFailure(berg.wstring());
        EXPECT_EQ(ReadFileBytes(database), before);
        // The work is not lost: Save As puts it into a folder that can be written.
        EXPECT_TRUE(session->SaveAs(Wide(folder / "writable" / "Berg")));
    }
    fs::permissions(berg, fs::perms::owner_all);
    EXPECT_EQ(ReadFileBytes(database), before);
    EXPECT_EQ(PersonRowsOnDisk(folder / "writable" / "Berg"), 3);
    EXPECT_FALSE(session->IsModified());
}

TEST_F(FailedSaveTest, AFolderRemovedWhileTheFamilyIsOpenStopsTheSaveAndSaveAsRescuesTheFamily) {
    const fs::path berg = MakeFamily("Berg", 1);
    AddPersons(2);
    fs::remove_all(berg);
    ui.messages.clear();
    EXPECT_FALSE(session->FileSave());
    ExpectSaveFailure(berg.wstring());
    EXPECT_FALSE(fs::exists(berg)) << "nothing comes back where the folder was";

    // The family is whole in memory and on its open connection: Save As writes all of it.
    ASSERT_TRUE(session->SaveAs(Wide(folder / "rescued" / "Berg"))) << fs::path(ui.messages.back().text);
    EXPECT_EQ(PersonRowsOnDisk(folder / "rescued" / "Berg"), 3);
    EXPECT_TRUE(fs::exists(InfoFileOf(folder / "rescued" / "Berg")));
    EXPECT_EQ(session->GetFamilyFolder(), Wide(folder / "rescued" / "Berg"));
    EXPECT_FALSE(session->IsModified());
    session.reset();
    EXPECT_FALSE(fs::exists(berg));
}

} // namespace
