/*
 * Covers how media files are classified by extension and how they are copied into the album of the
 * current family. The functions under test take no document, texts or program folder as arguments;
 * they find them through scoped registrations and a test setting, which the tests put in place
 * first. The album fixture lends a document, supplies a source photo and records the questions
 * asked. The path returned by CopyMediaToAlbum tells the outcomes apart: the album path, the
 * unchanged source, or empty when the user refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/ProgramFolder.h"
#include "platform/core/TextLookup.h"
#include "platform/files/FilesHost.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/MediaHelpers.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Public fields let a test change the folders or the save setting after the document has been
// lent; the getters read them at each call.
class TestDocument : public IDocumentFolders {
public:
    std::wstring GetFamilyFolder() const override { return family; }
    bool GetSaveInAlbum() const override { return saveInAlbum; }
    std::wstring GetAlbumFolder() const override { return album; }
    std::wstring family;
    std::wstring album;
    bool saveInAlbum = true;
};

std::wstring g_localized953;
// Stands in for a translation: 953 is the overwrite question and can be changed during a test, 840
// the picture filter. Other ids give an empty text, which makes the callers use their built-in
// one.
std::wstring LocalizedTexts(int id) {
    if (id == 953)
        return g_localized953;
    if (id == 840)
        return L"Pictures (*.webp)|*.webp|";
    return L"";
}

class AlbumTest : public ::testing::Test {
protected:
    // The album folder is only named, not created, so tests can see whether a copy makes it. The
    // source lies outside the family folder, in "camera".
    void SetUp() override {
        m_document.family = Wide(m_scratch / "family");
        m_document.album = Wide(m_scratch / "family/Media");
        fs::create_directories(m_scratch / "family");
        m_lent.emplace(&m_document);
        m_source = m_scratch.WriteFile("camera/photo 1.jpg", "new");
    }
    // The registration holds a pointer to m_document, so it ends while the document is still
    // alive.
    void TearDown() override { m_lent.reset(); }
    ScratchFolder m_scratch;
    TestDocument m_document;
    // Optional so that lending can wait until SetUp has filled in the folders.
    std::optional<TScopedRegistration<const IDocumentFolders>> m_lent;
    fs::path m_source;
    RecordingUserInterface m_ui;
};

} // namespace

// Extensions match whole and in either case: "g", "p" and "PEG" are mere pieces of picture
// extensions and give 0. The point in "/dir.v/noext" belongs to the folder. Kind 0 shares its icon
// with kind 4, so the icon alone does not tell them apart.
TEST(MediaKinds, ByExtension) {
    struct Case {
        const wchar_t* path;
        int kind;
        int icon;
    } cases[] = {
        {L"a.Jpeg", 1, 252},    {L"/x/PHOTO.PNG", 1, 252},
        {L"scan.tif", 1, 252},  {L"a.jpe", 1, 252},
        {L"clip.avi", 2, 243},  {L"song.mid", 3, 244},
        {L"voice.MP3", 3, 244}, {L"letter.pdf", 4, 245},
        {L"page.htm", 4, 245},  {L"x.zip", 0, 245},
        {L"README", 0, 245},    {L"/dir.v/noext", 0, 245},
        {L"x.g", 0, 245},       {L"x.p", 0, 245},
        {L"x.PEG", 0, 245},     {L"C:\\Bilder\\a.gif", 1, 252},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMediaKind(c.path), c.kind) << c.path;
        EXPECT_EQ(GetMediaIconId(c.path), c.icon) << c.path;
    }
    EXPECT_EQ(GetMediaKindOfExtension(L"BILDER"), 0) << "the description lists no extension";
    EXPECT_EQ(GetMediaKindOfExtension(L""), 0);
}

TEST(MediaKinds, FollowTheLocalisedFilterTexts) {
    {
        const CLocalizedTextFunction texts(LocalizedTexts);
        // The lent filter replaces the built-in picture list rather than extending it, so png is
        // no picture until the block ends.
        const TScopedRegistration<const ILocalizedTexts> lent(&texts);
        EXPECT_EQ(GetMediaKind(L"a.webp"), 1);
        EXPECT_EQ(GetMediaKind(L"a.png"), 0);
        EXPECT_EQ(GetMediaKind(L"a.avi"), 2) << "ids without a localised text keep their built-in one";
    }
    EXPECT_EQ(GetMediaKind(L"a.png"), 1);
}

TEST(Album, CreateFamilyAlbumFolderMakesMedia) {
    ScratchFolder scratch;
    EXPECT_EQ(CreateFamilyAlbumFolder(Wide(scratch.Path())), Wide(scratch / "Media"));
    EXPECT_TRUE(fs::is_directory(scratch / "Media"));
    // The second call finds the folder in place and gives the same answer.
    EXPECT_EQ(CreateFamilyAlbumFolder(Wide(scratch.Path())), Wide(scratch / "Media"));
    // The path comes back even though the folder could not be made, so callers cannot read success
    // from it. Missing parents are not created.
    EXPECT_EQ(CreateFamilyAlbumFolder(Wide(scratch / "no/parent")), Wide(scratch / "no/parent/Media"));
    EXPECT_FALSE(fs::exists(scratch / "no"));
}

TEST_F(AlbumTest, CopiesIntoTheAlbumAndCreatesIt) {
    std::wstring kept = CopyMediaToAlbum(Wide(m_source));
    EXPECT_EQ(kept, Wide(m_scratch / "family/Media/photo 1.jpg"));
    EXPECT_EQ(ReadFileBytes(m_scratch / "family/Media/photo 1.jpg"), "new");
    EXPECT_TRUE(m_ui.messages.empty());
}

// Three reasons to leave a file where it is: saving in the album is off, the source is missing, or
// no document is registered. None of them may create the album folder.
TEST_F(AlbumTest, LeavesThePathWhenNothingIsCopied) {
    m_document.saveInAlbum = false;
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), Wide(m_source));
    m_document.saveInAlbum = true;
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_scratch / "camera/missing.jpg")),
              Wide(m_scratch / "camera/missing.jpg"));
    {
        // Lending null over the fixture's document is how a program with no open family looks to
        // the function.
        const TScopedRegistration<const IDocumentFolders> none(nullptr);
        EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), Wide(m_source));
    }
    EXPECT_FALSE(fs::exists(m_scratch / "family/Media"));
}

TEST_F(AlbumTest, AFileInTheAlbumIsKeptWithoutAQuestion) {
    fs::path inAlbum = m_scratch.WriteFile("family/Media/a.jpg", "a");
    EXPECT_EQ(CopyMediaToAlbum(Wide(inAlbum)), Wide(inAlbum));
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_EQ(ReadFileBytes(inAlbum), "a");
}

TEST_F(AlbumTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    fs::path target = m_scratch.WriteFile("family/Media/photo 1.jpg", "old");
    // Empty means the user declined, which differs from the unchanged path returned when no copy
    // was wanted or possible.
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), L"") << "the safe default answer is No";
    ASSERT_EQ(m_ui.messages.size(), 1u);
    // The mask leaves just the set of buttons, so icon and default-button flags may vary.
    EXPECT_EQ(m_ui.messages[0].flags & MB_TYPEMASK, static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(
        m_ui.messages[0].text,
        L"File 'photo 1.jpg' has already existed.\nDo you want to overwrite it? Old file will be lost.");
    EXPECT_EQ(m_ui.messages[0].caption, L"Velmora 8");
    EXPECT_EQ(ReadFileBytes(target), "old");

    // Sets the reply to the next question in place of the default one.
    m_ui.Answer(IDCANCEL);
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), L"") << "Esc is no Yes";
    EXPECT_EQ(ReadFileBytes(target), "old");

    m_ui.Answer(IDYES);
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), Wide(target));
    EXPECT_EQ(ReadFileBytes(target), "new");
}

// The translation is used as a format for one file name. The first text has a single %s and its %%
// prints as one percent sign; the second asks for a number first, which the call does not supply,
// so the built-in English text is used.
TEST_F(AlbumTest, TheQuestionUsesALocalisedTextOnlyWhenItsFormatIsSafe) {
    m_scratch.WriteFile("family/Media/photo 1.jpg", "old");
    const CLocalizedTextFunction texts(LocalizedTexts);
    const TScopedRegistration<const ILocalizedTexts> lent(&texts);
    g_localized953 = L"Datei '%s' gibt es schon (100%%).";
    CopyMediaToAlbum(Wide(m_source));
    g_localized953 = L"Datei %d '%s'";
    CopyMediaToAlbum(Wide(m_source));
    ASSERT_EQ(m_ui.messages.size(), 2u);
    EXPECT_EQ(m_ui.messages[0].text, L"Datei 'photo 1.jpg' gibt es schon (100%).");
    // The first 19 characters, up to the blank after the closing quote, are enough to recognise
    // the built-in text.
    EXPECT_EQ(m_ui.messages[1].text.substr(0, 19), L"File 'photo 1.jpg' ");
}

TEST_F(AlbumTest, AFailedCopyKeepsTheOriginalPath) {
    // A folder occupies the target name, so the copy fails even after a Yes, and the caller keeps
    // a path that still leads to the photo.
    fs::create_directories(m_scratch / "family/Media/photo 1.jpg");
    m_ui.Answer(IDYES);
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), Wide(m_source));
}

TEST_F(AlbumTest, RelativeMediaPathsAreFoundInTheProgramFolder) {
    SetExecutableFolderForTesting(m_scratch / "camera");
    EXPECT_EQ(CopyMediaToAlbum(L"photo 1.jpg"), Wide(m_scratch / "family/Media/photo 1.jpg"));
    EXPECT_EQ(ReadFileBytes(m_scratch / "family/Media/photo 1.jpg"), "new");
    SetExecutableFolderForTesting({});
}

TEST_F(AlbumTest, TheAlbumStaysInsideTheFamilyFolder) {
    // An album outside the family folder is not used; the copy goes to Media below the family
    // folder instead.
    m_document.album = Wide(m_scratch / "elsewhere");
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), Wide(m_scratch / "family/Media/photo 1.jpg"));
    EXPECT_FALSE(fs::exists(m_scratch / "elsewhere"));
    // An album that is a link out of the family folder counts as outside.
    fs::create_directories(m_scratch / "outside");
    fs::create_directory_symlink(m_scratch / "outside", m_scratch / "family/linked");
    m_document.album = Wide(m_scratch / "family/linked");
    // A new name, because photo 1.jpg is already in Media and would raise the overwrite question.
    m_source = m_scratch.WriteFile("camera/photo 2.jpg", "two");
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), Wide(m_scratch / "family/Media/photo 2.jpg"));
    EXPECT_FALSE(fs::exists(m_scratch / "outside/photo 2.jpg"));
}

TEST_F(AlbumTest, ACopyIsNeverWrittenThroughALink) {
    fs::path victim = m_scratch.WriteFile("victim.txt", "keep");
    fs::create_directories(m_scratch / "family/Media");
    fs::create_symlink(victim, m_scratch / "family/Media/photo 1.jpg");
    // The user agrees to overwrite, so it is the link and not the answer that stops the copy;
    // otherwise the new photo would land in victim.txt.
    m_ui.Answer(IDYES);
    EXPECT_EQ(CopyMediaToAlbum(Wide(m_source)), Wide(m_source));
    EXPECT_EQ(ReadFileBytes(victim), "keep");
}
