/*
 * Pins down the path functions: pure text work such as joining, splitting and quoting, then
 * lookups that depend on the program folder, the environment and the current document. The text
 * tests mix both kinds of separator, drive letters, quotes and program arguments, since one
 * function has to cope with them together. The lookup tests change state shared by the whole
 * process, such as environment variables, the working folder and the program folder, and put it
 * back so that later tests start alike.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/ProgramFolder.h"
#include "platform/files/FilesHost.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/PathHelpers.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        // The old value is read before it is overwritten and copied into a string, because the
        // pointer from getenv may not survive a later setenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        // No value means the variable is to be absent, which is not the same as set to an empty
        // text.
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Objects end in reverse order of creation, so nested uses of one variable unwind to the value
    // each of them found.
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* m_name;
    // Empty when the variable was not set before, in which case the destructor removes it again.
    std::optional<std::string> m_old;
};

} // namespace

TEST(PathTexts, TerminatePathRemovesQuotesAndEndsWithOneSeparator) {
    struct Case {
        std::wstring path;
        std::wstring expected;
    } cases[] = {
        {L"\"/data/My Family\"", L"/data/My Family/"},
        {L"/data/", L"/data/"},
        {L"C:\\Data\\", L"C:\\Data\\"},
        {L"", L""},
        {L"\"\"", L"/"},
    };
    // Taken by value, as TerminatePath changes its argument in place.
    for (auto c : cases) {
        TerminatePath(c.path);
        EXPECT_EQ(c.path, c.expected);
    }
}

// The name is resolved against the folder part by part: in "./a/./b/../c.jpg" the points drop out
// and ".." removes b, giving /data/a/c.jpg. Surplus ".." stop at the root, so "../../../x" in /a
// is /x. An empty name gives the folder as it is, an empty folder the name. Backslashes in a
// relative name become slashes, and a separator at its end is kept.
TEST(PathTexts, JoinPath) {
    struct Case {
        std::wstring name;
        std::wstring folder;
        std::wstring expected;
    } cases[] = {
        {L"", L"/data/family", L"/data/family"},
        {L"a.jpg", L"", L"a.jpg"},
        {L"", L"", L""},
        {L"  ../x.jpg  ", L"/data/family", L"/data/x.jpg"},
        {L"Media/a.jpg", L" /data/family/ ", L"/data/family/Media/a.jpg"},
        {L"Media\\a.jpg", L"/data/family", L"/data/family/Media/a.jpg"},
        {L"./a/./b/../c.jpg", L"/data", L"/data/a/c.jpg"},
        {L"../../../x", L"/a", L"/x"},
        {L"sub/", L"/data", L"/data/sub/"},
        {L"a//b", L"/data", L"/data/a/b"},
        {L".", L"/data", L"/data/"},
        {L"x", L"Media", L"Media/x"},
        {L"\"a b.jpg\"", L"\"/data/My Family\"", L"/data/My Family/a b.jpg"},
        {L"photo.community.jpg", L"/f", L"/f/photo.community.jpg"},
        // Absolute names stay exactly as given, quotes and arguments included.
        {L"/abs/x.jpg", L"/data", L"/abs/x.jpg"},
        {L"\"/my tools/run.exe\" -p", L"/data", L"\"/my tools/run.exe\" -p"},
        {L"C:\\Pictures\\x.jpg", L"/data", L"C:\\Pictures\\x.jpg"},
        {L"\\\\server\\share\\x.jpg", L"/data", L"\\\\server\\share\\x.jpg"},
        // A program command keeps its arguments; a joined path with a blank is quoted.
        {L"run.exe -p", L"/My Tools", L"\"/My Tools/run.exe\" -p"},
        {L"run.exe -p", L"/tools", L"/tools/run.exe -p"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(c.name, c.folder), c.expected) << c.name << L" | " << c.folder;
}

// Where no relative form exists, as with another drive, an empty base or a path that is already
// relative, the path comes back unchanged. Drive paths compare without regard to case and give
// slashes: C:\Data\Family\Media\a.jpg against c:\data\family is Media/a.jpg. From family/Media up
// to the scratch folder is two steps, hence "../..".
TEST(PathTexts, MakeRelativePathIsTheInverseOfJoinPath) {
    ScratchFolder scratch;
    std::filesystem::create_directories(scratch / "family/Media");
    const std::wstring family = Wide(scratch / "family");
    struct Case {
        std::wstring path;
        std::wstring base;
        std::wstring expected;
    } cases[] = {
        {family + L"/Media/a.jpg", family, L"Media/a.jpg"},
        {family + L"/Media/a.jpg", family + L"/", L"Media/a.jpg"},
        {family, family, L""},
        {L"/not/there", L"/not/there/", L""},
        {family + L"/Media", family, L"Media"},
        {Wide(scratch / "x.jpg"), family, L"../x.jpg"},
        {Wide(scratch.Path()), family + L"/Media", L"../.."},
        {L"/data/x.jpg", L"", L"/data/x.jpg"},
        {L"Media/a.jpg", family, L"Media/a.jpg"},
        {L"C:\\Other\\a.jpg", family, L"C:\\Other\\a.jpg"},
        {L"C:\\Data\\Family\\Media\\a.jpg", L"c:\\data\\family", L"Media/a.jpg"},
        {L"D:\\Data\\a.jpg", L"C:\\Data", L"D:\\Data\\a.jpg"},
        {L"\"/tools/run.exe\" -p", L"/tools", L"run.exe -p"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeRelativePath(c.path, c.base), c.expected) << c.path << L" | " << c.base;
    }
    // The round trip that stored media paths rely on: "../x.jpg" becomes the full path of x.jpg
    // beside the family folder and then "../x.jpg" again.
    for (const wchar_t* stored : {L"Media/a.jpg", L"../x.jpg", L"a b.png"})
        EXPECT_EQ(MakeRelativePath(JoinPath(stored, family), family), stored);
}

TEST(PathTexts, SplitPathAndFileNames) {
    std::wstring drive, folder, name, extension;
    // Quotes and arguments are dropped. The folder keeps its closing separator and the extension
    // its point, so the parts can be put together again without adding either.
    SplitPath(L"\"/My Tools/run.exe\" -p", &drive, &folder, &name, &extension);
    EXPECT_EQ(drive, L"");
    EXPECT_EQ(folder, L"/My Tools/");
    EXPECT_EQ(name, L"run");
    EXPECT_EQ(extension, L".exe");

    // The last point divides name and extension; the ".com" inside ".community" must not be taken
    // for an ending.
    SplitPath(L"C:\\Data\\photo.community.jpg", &drive, &folder, &name, &extension);
    EXPECT_EQ(drive, L"C:");
    EXPECT_EQ(folder, L"\\Data\\");
    EXPECT_EQ(name, L"photo.community");
    EXPECT_EQ(extension, L".jpg");

    // Parts the caller does not want may be passed as null.
    SplitPath(L"notes.b c", nullptr, &folder, &name, &extension);
    EXPECT_EQ(folder, L"");
    EXPECT_EQ(name, L"notes");
    EXPECT_EQ(extension, L".b") << "the extension ends at a blank";

    SplitPath(L"/data/README", nullptr, nullptr, &name, &extension);
    EXPECT_EQ(name, L"README");
    EXPECT_EQ(extension, L"");

    std::wstring file;
    GetFileNameOfPath(L"/a/b.jpg", file);
    EXPECT_EQ(file, L"b.jpg");
    GetFileNameOfPath(L"C:\\a\\b.jpg", file);
    EXPECT_EQ(file, L"b.jpg");
    GetFileNameOfPath(L"b.jpg", file);
    EXPECT_EQ(file, L"b.jpg");

    std::wstring quoted = L"/a b/c";
    QuotePathSpaces(quoted);
    EXPECT_EQ(quoted, L"\"/a b/c\"");
    // A second call must not add another pair of quotes.
    QuotePathSpaces(quoted);
    EXPECT_EQ(quoted, L"\"/a b/c\"");
    std::wstring plain = L"/ab/c";
    QuotePathSpaces(plain);
    EXPECT_EQ(plain, L"/ab/c");
}

TEST(PathTexts, UrlsAndProgramCommands) {
    struct Case {
        const wchar_t* text;
        bool url;
        bool program;
    } cases[] = {
        {L"", false, false},
        {L"ftp://host/file", true, false},
        {L"gopher://host", true, false},
        {L"www.example.com", true, false},
        {L"https://example.com/setup.exe", true, false},
        {L"file:///home/a.jpg", true, false},
        {L"mailto:someone@example.com", true, false},
        {L"/home/u/www.photos/a.jpg", false, false},
        {L"C:\\x.jpg", false, false},
        {L"note:1.txt", false, false},
        {L"photo.community.jpg", false, false},
        {L"/x/setup.EXE", false, true},
        {L"\"/My Tools/run.exe\" -p", false, true},
        {L"link.lnk", false, true},
        {L"start.bat", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsUrlPath(c.text), c.url) << c.text;
        EXPECT_EQ(IsProgramPath(c.text), c.program) << c.text;
    }

    std::wstring file, arguments;
    // The two calls divide one command: the file without its quotes, and the arguments without the
    // blank before them.
    GetProgramFile(L"\"/My Tools/run.exe\" -p --x", file);
    GetProgramArguments(L"\"/My Tools/run.exe\" -p --x", arguments);
    EXPECT_EQ(file, L"/My Tools/run.exe");
    EXPECT_EQ(arguments, L"-p --x");
    // For a path that is no program both outputs are cleared, so the results of the previous call
    // do not linger.
    GetProgramFile(L"/data/a.jpg", file);
    GetProgramArguments(L"/data/a.jpg", arguments);
    EXPECT_EQ(file, L"");
    EXPECT_EQ(arguments, L"");
}

// The last argument says whether the folder should end with a separator.
TEST(PathTexts, GetFolderOfPath) {
    ScratchFolder scratch;
    std::filesystem::create_directories(scratch / "sub");
    std::wstring folder;
    GetFolderOfPath(L"/data/family/a.jpg", folder, true);
    EXPECT_EQ(folder, L"/data/family/");
    GetFolderOfPath(L"/data/family/a.jpg", folder, false);
    EXPECT_EQ(folder, L"/data/family");
    GetFolderOfPath(Wide(scratch / "sub"), folder, true);
    EXPECT_EQ(folder, Wide(scratch / "sub") + L"/") << "an existing folder is taken whole";
    GetFolderOfPath(L"/a.jpg", folder, false);
    EXPECT_EQ(folder, L"/") << "the root keeps its separator";
    // With no folder in the path the result stays empty even when a separator is asked for; adding
    // one would turn it into the root.
    GetFolderOfPath(L"a.jpg", folder, true);
    EXPECT_EQ(folder, L"");
    GetFolderOfPath(L"", folder, true);
    EXPECT_EQ(folder, L"");
}

// Points the program folder at a scratch folder for each test and withdraws the setting
// afterwards.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override { SetExecutableFolderForTesting(m_program.Path()); }
    void TearDown() override { SetExecutableFolderForTesting({}); }
    ScratchFolder m_program;
};

TEST_F(ProgramFolderTest, ProgramFolderEndsWithItsSeparator) {
    std::wstring folder;
    int at = GetProgramFolder(folder);
    EXPECT_EQ(folder, Wide(m_program.Path()) + L"/");
    // The return value is the index of the closing separator: for a folder text of 7 characters it
    // is 6.
    EXPECT_EQ(at, static_cast<int>(folder.size()) - 1);
}

TEST_F(ProgramFolderTest, IsFilePresentLooksForRelativeNamesInTheProgramFolder) {
    m_program.WriteFile("Loc/texts.xml", "x");
    ScratchFolder elsewhere;
    elsewhere.WriteFile("only-here.txt", "x");
    auto previous = std::filesystem::current_path();
    // Moves the working folder away from the program folder, so that a lookup in the wrong one of
    // the two is noticed.
    std::filesystem::current_path(elsewhere.Path());
    EXPECT_TRUE(IsFilePresent(L"Loc/texts.xml"));
    // Quotes are removed and the backslash is read as a separator.
    EXPECT_TRUE(IsFilePresent(L"\"Loc\\texts.xml\""));
    // A folder counts as present too, not just a file.
    EXPECT_TRUE(IsFilePresent(L"Loc"));
    EXPECT_FALSE(IsFilePresent(L"only-here.txt")) << "not the current folder";
    EXPECT_TRUE(IsFilePresent(Wide(elsewhere / "only-here.txt")));
    EXPECT_FALSE(IsFilePresent(L""));
    EXPECT_FALSE(IsFilePresent(L"  "));
    // Put back by hand, as the working folder is shared with the tests that follow.
    std::filesystem::current_path(previous);
}

// Tries the three sources from strongest to weakest: the XDG_DOCUMENTS_DIR variable, the entry in
// user-dirs.dirs, and Documents below the home folder.
TEST(KnownFolders, DocumentsFolderFollowsTheXdgSettings) {
    ScratchFolder home;
    home.WriteFile("config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                            "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // Both variables point into the scratch folder, so the settings of the machine running the
    // test play no part.
    ScopedEnv homeEnv("HOME", home.Path().string());
    ScopedEnv configEnv("XDG_CONFIG_HOME", (home / "config").string());
    std::wstring documents;
    {
        ScopedEnv documentsEnv("XDG_DOCUMENTS_DIR", "/srv/docs/");
        GetMyDocumentsFolder(documents);
        // The variable wins over the file, and its closing separator is dropped.
        EXPECT_EQ(documents, L"/srv/docs");
    }
    {
        // Removed, not merely emptied, even if the machine has it set, so that the file is
        // consulted.
        ScopedEnv documentsEnv("XDG_DOCUMENTS_DIR", std::nullopt);
        GetMyDocumentsFolder(documents);
        // $HOME in the entry is replaced by the home folder set above.
        EXPECT_EQ(documents, Wide(home / "Dokumente"));
        EXPECT_FALSE(std::filesystem::exists(home / "Dokumente")) << "not created";

        SetFilesApplicationName(L"Velmora Test");
        EXPECT_EQ(GetUserFolderPath(), Wide(home / "Dokumente/Velmora Test"));
        // An empty name brings back the built-in application name.
        SetFilesApplicationName(L"");
        EXPECT_EQ(GetUserFolderPath(), Wide(home / "Dokumente/Velmora 8"));

        // With neither variable nor file left, the plain default applies.
        std::filesystem::remove(home / "config/user-dirs.dirs");
        GetMyDocumentsFolder(documents);
        EXPECT_EQ(documents, Wide(home / "Documents"));
    }
}

namespace {
class FixedFolders : public IDocumentFolders {
public:
    std::wstring GetFamilyFolder() const override { return L"/data/Family"; }
    bool GetSaveInAlbum() const override { return false; }
    std::wstring GetAlbumFolder() const override { return L"/data/Family/Media"; }
};
} // namespace

TEST(KnownFolders, CurrentFamilyFolderComesFromTheDocument) {
    // Without a registered document the answer is an empty text.
    EXPECT_EQ(GetCurrentFamilyFolder(), L"");
    FixedFolders document;
    // Declared after the document, so the registration ends before the object it points to.
    const TScopedRegistration<const IDocumentFolders> lent(&document);
    EXPECT_EQ(GetCurrentFamilyFolder(), L"/data/Family");
}
