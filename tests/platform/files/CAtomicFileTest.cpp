/*
 * Checks that a file is replaced as a whole on commit or left as it was, and counts folder entries
 * to catch leftovers.
 */
#include <gtest/gtest.h>

#include "platform/files/CAtomicFile.h"
#include "tests/support/ScratchFolder.h"

namespace {
// Counts direct entries, folders included, so a stray temporary file beside the target shows up.
size_t CountEntries(const std::filesystem::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}
} // namespace

TEST(CAtomicFile, ReplacesOnlyOnCommitAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    auto target = folder.WriteFile("family.xml", "old");
    {
        CAtomicFile file;
        ASSERT_TRUE(file.Open(target));
        ASSERT_TRUE(file.Write(std::string_view("new, half")));
        // Written data must not reach the target before the commit.
        EXPECT_EQ(ReadFileBytes(target), "old");
        // Destroyed without Commit: the old file stays.
    }
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(CountEntries(folder.Path()), 1u);

    EXPECT_TRUE(CAtomicFile::WriteWhole(target, "new"));
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(CountEntries(folder.Path()), 1u);
}

TEST(CAtomicFile, RefusesMissingFolderAndFolderTarget) {
    ScratchFolder folder;
    EXPECT_FALSE(CAtomicFile::WriteWhole(folder / "missing/x.txt", "x"));
    std::filesystem::create_directory(folder / "sub");
    EXPECT_FALSE(CAtomicFile::WriteWhole(folder / "sub", "x")); // rename over a folder fails
    EXPECT_TRUE(std::filesystem::is_directory(folder / "sub"));
    // Just "sub" remains: the failed rename has cleaned up its temporary file.
    EXPECT_EQ(CountEntries(folder.Path()), 1u);
}
