// A GEDCOM file named at start or dropped on the window is imported into a new family; a path
// that is no readable GEDCOM file - nothing at all, a folder, a pipe, a file the user may not
// read, an empty file - is reported with its path before the open family is given up for it.

#include "tests/session/family/SessionOnDisk.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/ScratchFolder.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using NamedGedcomFileTest = SessionOnDisk;

TEST_F(NamedGedcomFileTest, APathThatIsNoReadableGedcomFileIsReportedAndCostsNothing) {
    // The family the user works on, with a change not saved yet.
    MakeFamily("Berg", 1);
    AddPersons(1);
    CFamily* open = session->COpenFamily::GetFamily();

    fs::create_directories(folder / "dir.ged");
    ASSERT_EQ(::mkfifo((folder / "pipe.ged").c_str(), 0600), 0);
    folder.WriteFile("empty.ged", "");
    folder.WriteFile("closed.ged", "0 HEAD\n0 TRLR\n");
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(folder / "closed.ged", fs::perms::owner_read);
    struct Case {
        const char* name;
        std::wstring message;
    } cases[] = {
        {"missing.ged", L"File " + Wide(folder / "missing.ged") + L" is not found"},
        {"dir.ged", Wide(folder / "dir.ged") + L" is not a GEDCOM file."},
        {"pipe.ged", Wide(folder / "pipe.ged") + L" is not a GEDCOM file."},
        {"empty.ged", Wide(folder / "empty.ged") + L" is not a GEDCOM file."},
        {"closed.ged", L"The file " + Wide(folder / "closed.ged") + L" cannot be read: Permission denied."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        {
            ActAsUnprivilegedUser unprivileged;
            ASSERT_TRUE(ActAsUnprivilegedUser::PermissionsBind());
            EXPECT_EQ(session->ImportGEDCOMPath(Wide(folder / c.name)), nullptr);
        }
        ASSERT_EQ(ui.messages.size(), 1u) << "no question about the open family first";
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(session->COpenFamily::GetFamily(), open);
        EXPECT_TRUE(session->IsModified());
    }
}

} // namespace
