/*
 * Runs the folder functions for creating, copying, deleting and testing for emptiness against real
 * files in a scratch folder. Each test builds a small tree, calls the function with wide paths and
 * then inspects the disk as well as the return value, because a call may report failure and still
 * have done part of the work. Links, names beginning with a point and destinations inside the
 * source get cases of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "platform/files/PathHelpers.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

TEST(FolderTrees, CreateFolderTree) {
    ScratchFolder scratch;
    fs::create_directory(scratch / "A");
    // A folder that already exists counts as success, so callers need not test for it first.
    EXPECT_TRUE(CreateFolderTree(Wide(scratch / "A")));
    EXPECT_TRUE(CreateFolderTree(Wide(scratch / "A/B/C")));
    EXPECT_TRUE(fs::is_directory(scratch / "A/B/C"));
    // Quotes around the path are taken off, and the blank inside it survives.
    EXPECT_TRUE(CreateFolderTree(L"\"" + Wide(scratch / "Q R") + L"\""));
    EXPECT_TRUE(fs::is_directory(scratch / "Q R"));
    // An empty path is success with nothing to do, unlike in DeleteFolderTree, which refuses it.
    EXPECT_TRUE(CreateFolderTree(L""));

    scratch.WriteFile("file", "x");
    // A plain file in the way is a failure, both as the last part of the path and as a parent.
    EXPECT_FALSE(CreateFolderTree(Wide(scratch / "file")));
    EXPECT_FALSE(CreateFolderTree(Wide(scratch / "file/sub")));
}

TEST(FolderTrees, CopyFolderTreeCopiesEveryFileWhateverItsExtension) {
    ScratchFolder scratch;
    for (const char* name :
         {"a.jpg", "b.jpeg", "c.html", "d.docx", "README", ".hidden", "sub/e.tiff", "sub/deep/f"})
        scratch.WriteFile(fs::path("family") / name, name);
    scratch.WriteFile("family/.cache/g", "g");
    // An older file of the same name in the destination is to be overwritten without failing the
    // copy.
    scratch.WriteFile("copy/a.jpg", "old");
    // Kept for the comparison at the end; the working folder belongs to the whole process, so a
    // change would affect relative paths elsewhere.
    auto workingFolder = fs::current_path();

    EXPECT_TRUE(CopyFolderTree(Wide(scratch / "family"), Wide(scratch / "copy")));

    for (const char* name :
         {"a.jpg", "b.jpeg", "c.html", "d.docx", "README", ".hidden", "sub/e.tiff", "sub/deep/f"})
        EXPECT_EQ(ReadFileBytes(scratch / "copy" / name), name) << name;
    EXPECT_FALSE(fs::exists(scratch / "copy/.cache")) << "folders beginning with a point stay behind";
    EXPECT_EQ(fs::current_path(), workingFolder) << "the working folder is left alone";
}

TEST(FolderTrees, CopyFolderTreeReportsAFileItCouldNotCopyButCopiesTheRest) {
    ScratchFolder scratch;
    scratch.WriteFile("from/a.jpg", "a");
    scratch.WriteFile("from/b.jpg", "b");
    // A folder named like the file blocks that one copy, while b.jpg must still arrive.
    fs::create_directories(scratch / "to/a.jpg");
    EXPECT_FALSE(CopyFolderTree(Wide(scratch / "from"), Wide(scratch / "to")));
    EXPECT_EQ(ReadFileBytes(scratch / "to/b.jpg"), "b");

    EXPECT_FALSE(CopyFolderTree(Wide(scratch / "missing"), Wide(scratch / "to2")));
    EXPECT_FALSE(CopyFolderTree(Wide(scratch / "from"), Wide(scratch / "no/such/parent")))
        << "only the destination itself is created";
    // With false as the last argument the missing destination is not created, so the same copy
    // fails.
    EXPECT_FALSE(CopyFolderTree(Wide(scratch / "from"), Wide(scratch / "absent"), false));
}

TEST(FolderTrees, CopyFolderTreeIntoItselfEnds) {
    ScratchFolder scratch;
    scratch.WriteFile("family/a.jpg", "a");
    // The destination lies inside the source. A walk that took in its own output would go on into
    // Backup/Backup and deeper.
    EXPECT_TRUE(CopyFolderTree(Wide(scratch / "family"), Wide(scratch / "family/Backup")));
    EXPECT_EQ(ReadFileBytes(scratch / "family/Backup/a.jpg"), "a");
    EXPECT_FALSE(fs::exists(scratch / "family/Backup/Backup"));

    // Source and destination are the same folder: the call succeeds, and a.jpg must not be emptied
    // by being opened for writing.
    EXPECT_TRUE(CopyFolderTree(Wide(scratch / "family"), Wide(scratch / "family")));
    EXPECT_EQ(ReadFileBytes(scratch / "family/a.jpg"), "a");
}

TEST(FolderTrees, CopyFolderTreeDoesNotFollowLinkedFolders) {
    ScratchFolder scratch;
    scratch.WriteFile("family/a.jpg", "a");
    scratch.WriteFile("outside/secret", "s");
    fs::create_directory_symlink(scratch / "outside", scratch / "family/link");
    // This link points back at its own parent, so following it would never reach an end.
    fs::create_directory_symlink(scratch / "family", scratch / "family/loop");
    fs::create_symlink(scratch / "outside/secret", scratch / "family/linked-file");
    EXPECT_TRUE(CopyFolderTree(Wide(scratch / "family"), Wide(scratch / "copy")));
    EXPECT_FALSE(fs::exists(scratch / "copy/link"));
    EXPECT_FALSE(fs::exists(scratch / "copy/loop"));
    // A link to a file is treated differently from one to a folder: its content can be read at the
    // destination.
    EXPECT_EQ(ReadFileBytes(scratch / "copy/linked-file"), "s");
}

TEST(FolderTrees, DeleteFolderTree) {
    ScratchFolder scratch;
    scratch.WriteFile("tmp/a.jpg", "a");
    scratch.WriteFile("tmp/sub/deep/b", "b");
    EXPECT_TRUE(DeleteFolderTree(Wide(scratch / "tmp")));
    EXPECT_FALSE(fs::exists(scratch / "tmp"));

    scratch.WriteFile("dotted/.keep", "k");
    scratch.WriteFile("dotted/x", "x");
    // The file beginning with a point is left, so the folder cannot be removed and the result is
    // false, though x is already gone.
    EXPECT_FALSE(DeleteFolderTree(Wide(scratch / "dotted")));
    EXPECT_TRUE(fs::exists(scratch / "dotted/.keep"));
    EXPECT_FALSE(fs::exists(scratch / "dotted/x"));

    EXPECT_FALSE(DeleteFolderTree(Wide(scratch / "missing")));
    EXPECT_FALSE(DeleteFolderTree(L""));
}

TEST(FolderTrees, DeleteFolderTreeNeverFollowsLinks) {
    ScratchFolder scratch;
    scratch.WriteFile("keep/precious", "p");
    scratch.WriteFile("tmp/a", "a");
    fs::create_directory_symlink(scratch / "keep", scratch / "tmp/link");
    EXPECT_TRUE(DeleteFolderTree(Wide(scratch / "tmp")));
    EXPECT_EQ(ReadFileBytes(scratch / "keep/precious"), "p");

    // Here the path given is itself a link: the link goes, its target stays.
    fs::create_directory_symlink(scratch / "keep", scratch / "alias");
    EXPECT_TRUE(DeleteFolderTree(Wide(scratch / "alias")));
    // symlink_status looks at the link itself; a plain exists would follow it and also report
    // false for a link left dangling.
    EXPECT_FALSE(fs::exists(fs::symlink_status(scratch / "alias")));
    EXPECT_EQ(ReadFileBytes(scratch / "keep/precious"), "p");
}

TEST(FolderTrees, IsFolderEmpty) {
    ScratchFolder scratch;
    fs::create_directories(scratch / "empty");
    fs::create_directories(scratch / "dotfolder/.git");
    scratch.WriteFile("dotfile/.hidden", "");
    fs::create_directories(scratch / "withfolder/sub");
    EXPECT_TRUE(IsFolderEmpty(Wide(scratch / "empty")));
    // A subfolder beginning with a point does not count as content, but a file beginning with one
    // does.
    EXPECT_TRUE(IsFolderEmpty(Wide(scratch / "dotfolder")));
    EXPECT_FALSE(IsFolderEmpty(Wide(scratch / "dotfile")));
    EXPECT_FALSE(IsFolderEmpty(Wide(scratch / "withfolder")));
    // A missing folder counts as empty, so true does not prove that the folder exists.
    EXPECT_TRUE(IsFolderEmpty(Wide(scratch / "missing")));
}
