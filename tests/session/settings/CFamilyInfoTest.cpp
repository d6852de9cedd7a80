/*
 * Checks how CFamilyInfo stores a family's name, main person and view settings as XML in the Info
 * folder of the family, and how it reads them back. Saving and loading both take the family folder
 * and a CTriboraOptions: the album folder and the save-in-album flag travel through the options,
 * and m_bSaveFamilyState decides whether anything beyond the name is written or read. The fixture
 * creates a family folder without an Info folder. A test then either lets a save create the file
 * or puts one there itself, and compares the loaded fields, the parsed XML or the raw bytes.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "session/settings/CFamilyInfo.h"
#include "session/settings/CTriboraOptions.h"
#include "platform/xml/XMLNode.h"
#include "tests/session/settings/SettingsTestSupport.h"

namespace fs = std::filesystem;

namespace {

class FamilyInfo : public SettingsTest {
protected:
    void SetUp() override {
        // This override hides the base version, so it must call it, and do so before anything is
        // created below scratch.
        SettingsTest::SetUp();
        family = scratch / "Families" / "Meier";
        // Only the family folder is made. Its Info folder is left out, so a first save has to
        // create it.
        fs::create_directories(family);
    }
    fs::path InfoFile() const { return family / "Info" / "Velmora_Familie.xml"; }
    void WriteInfo(const std::string& body) const {
        // WriteFile takes a path relative to the scratch folder while InfoFile is absolute, hence
        // the conversion. The body passes through XmlFile; tests that need exact bytes call
        // WriteFile themselves.
        scratch.WriteFile(InfoFile().lexically_relative(scratch.Path()), XmlFile(body));
    }
    std::wstring Family() const { return W(family); }

    fs::path family;
};

} // namespace

TEST_F(FamilyInfo, RoundTrip) {
    CTriboraOptions options;
    // The album and the comment file both lie below the family folder, so the file should hold
    // them as relative paths and loading should make them absolute again.
    options.m_strAlbumFolder = W(family / "Bilder");
    CFamilyInfo info;
    info.m_strFamilyName = L"Meier aus Köln";
    info.m_nMainPersonId = 1004;
    // 7 generations and a zoom of 80 differ from the defaults 5 and 100, so a load that fell back
    // to defaults would be noticed.
    info.m_nGenerations = 7;
    info.m_nZoom = 80;
    info.m_strCommentFile = W(family / "notes" / "comment.rtf");
    ASSERT_TRUE(info.SaveFamilyInfo(Family(), options));

    XMLDocument saved(W(InfoFile()));
    ASSERT_NE(saved.GetRoot(), nullptr);
    EXPECT_EQ(saved.GetRoot()->GetName(), L"FAMILY");
    EXPECT_EQ(saved.GetEncoding(), L"UTF-16");
    const std::string bytes = ReadFileBytes(InfoFile());
    // Guards the two index accesses in the next check.
    ASSERT_GE(bytes.size(), 2u);
    // Two beginnings are accepted: the byte order mark FF FE, or no mark, where "<" is stored as
    // 3C 00 and the second byte is zero.
    EXPECT_TRUE(bytes[1] == '\0' || (bytes[0] == '\xFF' && bytes[1] == '\xFE')); // UTF-16 little-endian
    XMLNode* settings = saved.GetRoot()->FindChild(L"Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetAttribute(L"AlbumPath", L""), L"Bilder"); // relative to the family folder
    EXPECT_EQ(settings->GetAttribute(L"Comment", L""), L"notes/comment.rtf");
    // The options were left at their default here, which is 1; the fallback of -1 tells a missing
    // attribute from a stored 0.
    EXPECT_EQ(settings->GetAttributeInt(L"SaveInAlbum", -1), 1);

    CTriboraOptions reopened;
    // Both flags start opposite to the values expected afterwards, so the test passes only if
    // loading really sets them.
    reopened.m_bReadOnly = 1;
    reopened.m_bSaveInAlbum = 0;
    CFamilyInfo loaded;
    // The return value is the id of the main person, the same number that ends up in
    // m_nMainPersonId; 0 stands for none.
    EXPECT_EQ(loaded.LoadFamilyInfo(Family(), reopened), 1004);
    EXPECT_EQ(loaded.m_nMainPersonId, 1004);
    EXPECT_EQ(loaded.m_strFamilyName, L"Meier aus Köln");
    EXPECT_EQ(loaded.m_nGenerations, 7);
    EXPECT_EQ(loaded.m_nZoom, 80);
    EXPECT_EQ(loaded.m_strCommentFile, W(family / "notes" / "comment.rtf"));
    EXPECT_EQ(reopened.m_strAlbumFolder, W(family / "Bilder"));
    EXPECT_EQ(reopened.m_bSaveInAlbum, 1);
    EXPECT_EQ(reopened.m_bReadOnly, 0);
}

TEST_F(FamilyInfo, WithoutFamilyStateOnlyTheNameIsKept) {
    CTriboraOptions options;
    options.m_bSaveFamilyState = 0;
    CFamilyInfo info;
    info.m_strFamilyName = L"Meier";
    info.m_nMainPersonId = 1004;
    info.m_nGenerations = 9;
    info.m_nZoom = 50;
    ASSERT_TRUE(info.SaveFamilyInfo(Family(), options));
    XMLDocument saved(W(InfoFile()));
    ASSERT_NE(saved.GetRoot(), nullptr);
    // The single attribute is the name: neither the main person nor a Settings element is written
    // while the switch is off.
    EXPECT_EQ(saved.GetRoot()->GetAttributeCount(), 1);
    EXPECT_EQ(saved.GetRoot()->GetChildCount(), 0);

    // Switched on again before loading, so the defaults below come from what the file lacks and
    // not from the switch.
    options.m_bSaveFamilyState = 1;
    CFamilyInfo loaded;
    EXPECT_EQ(loaded.LoadFamilyInfo(Family(), options), 0);
    EXPECT_EQ(loaded.m_strFamilyName, L"Meier");
    EXPECT_EQ(loaded.m_nGenerations, 5);
    EXPECT_EQ(loaded.m_nZoom, 100);
    // Without a stored album path, loading sets the album folder to "Media" inside the family
    // folder.
    EXPECT_EQ(options.m_strAlbumFolder, W(family / "Media"));
}

TEST_F(FamilyInfo, SavedStateIsIgnoredWhileFamilyStateIsOff) {
    // The file holds a main person, 9 generations and a zoom of 60. With the switch off only the
    // name may be taken from it; the rest must come out as 0, 5 and 100.
    WriteInfo(R"(<FAMILY Name="Meier" Initiator="1001"><Settings Generations="9" Zoom="60"/></FAMILY>)");
    CTriboraOptions options;
    options.m_bSaveFamilyState = 0;
    CFamilyInfo info;
    // A value left from a family opened earlier; loading has to clear it here, or the new family
    // would show the old comment.
    info.m_strCommentFile = L"/old/comment.rtf";
    EXPECT_EQ(info.LoadFamilyInfo(Family(), options), 0);
    EXPECT_EQ(info.m_strFamilyName, L"Meier");
    EXPECT_EQ(info.m_nGenerations, 5);
    EXPECT_EQ(info.m_nZoom, 100);
    EXPECT_EQ(info.m_strCommentFile, L"");
}

TEST_F(FamilyInfo, AlbumFolder) {
    struct Case {
        std::string settings;
        fs::path expected; // relative to the family folder unless absolute
    };
    const Case cases[] = {
        {R"(AlbumPath="Album")", "Album"},
        {R"(AlbumPath="../Shared/Album")", "../Shared/Album"},
        {R"(AlbumPath="Album\Fotos")", "Album/Fotos"}, // written on another system
        {R"(AlbumPath="/srv/media/meier")", "/srv/media/meier"},
        {R"(AlbumPath="")", "Media"},
        {"", "Media"},
    };
    for (const Case& c : cases) {
        WriteInfo("<FAMILY Name=\"Meier\"><Settings " + c.settings + "/></FAMILY>");
        // Fresh options for each case, so an album folder set by the case before cannot pass for a
        // result.
        CTriboraOptions options;
        CFamilyInfo info;
        info.LoadFamilyInfo(Family(), options);
        // Brings the expected path into the normalized form that loading yields: from
        // Families/Meier, "../Shared/Album" becomes Families/Shared/Album. Absolute paths are
        // taken as they stand.
        const fs::path expected =
            c.expected.is_absolute() ? c.expected : (family / c.expected).lexically_normal();
        EXPECT_EQ(options.m_strAlbumFolder, W(expected)) << c.settings;
    }
}

TEST_F(FamilyInfo, MissingOrForeignFileGivesDefaults) {
    // The empty string stands for no file at all, as the loop writes nothing for it; the other two
    // are a file cut off inside a tag and text that is no XML.
    const std::string files[] = {"", "<FAMILY Name=", "garbage"};
    for (const std::string& bytes : files) {
        // Removes the file of the round before, so that a round without a file really finds none.
        fs::remove_all(family / "Info");
        if (!bytes.empty())
            scratch.WriteFile(InfoFile().lexically_relative(scratch.Path()), bytes);
        CTriboraOptions options;
        // Every field set here differs from its default, as the object may have served another
        // family before. A load that fails must still reset all of them and return 0.
        options.m_bReadOnly = 1;
        options.m_bSaveInAlbum = 0;
        CFamilyInfo info;
        info.m_nGenerations = 11;
        info.m_strCommentFile = L"/old/comment.rtf";
        EXPECT_EQ(info.LoadFamilyInfo(Family(), options), 0);
        EXPECT_EQ(info.m_strFamilyName, L"Unknown");
        EXPECT_EQ(info.m_nGenerations, 5);
        EXPECT_EQ(info.m_nZoom, 100);
        EXPECT_EQ(info.m_strCommentFile, L"");
        EXPECT_EQ(options.m_bReadOnly, 0);
        EXPECT_EQ(options.m_bSaveInAlbum, 1);
        EXPECT_EQ(options.m_strAlbumFolder, W(family / "Media"));
    }
}

TEST_F(FamilyInfo, NameAndCommentEdgeCases) {
    // The lower-case "settings" must be found as well: the 3 generations checked below differ from
    // the default of 5.
    WriteInfo(R"(<Familie Name=""><settings Generations="3"/></Familie>)"); // any root, any case
    CTriboraOptions options;
    CFamilyInfo info;
    info.m_strCommentFile = L"/kept/comment.rtf";
    info.LoadFamilyInfo(Family(), options);
    // An empty name is treated like a missing file and replaced by "Unknown".
    EXPECT_EQ(info.m_strFamilyName, L"Unknown");
    EXPECT_EQ(info.m_nGenerations, 3);
    EXPECT_EQ(info.m_strCommentFile, L"/kept/comment.rtf"); // an empty Comment changes nothing
}

TEST_F(FamilyInfo, MainPersonWithoutSettingsElementIsKept) {
    WriteInfo(R"(<FAMILY Name="Meier" Initiator="1002"/>)");
    CTriboraOptions options;
    CFamilyInfo info;
    // The main person is an attribute of the root, so it is read even though the Settings element
    // is absent, while the generations fall back to 5.
    EXPECT_EQ(info.LoadFamilyInfo(Family(), options), 1002);
    EXPECT_EQ(info.m_nGenerations, 5);
}

TEST_F(FamilyInfo, RewriteDropsUnknownAttributes) {
    WriteInfo(R"(<FAMILY Name="Meier" Extra="1"><Settings Zoom="70" Other="x"/><Notes/></FAMILY>)");
    CTriboraOptions options;
    CFamilyInfo info;
    info.LoadFamilyInfo(Family(), options);
    // Saving builds the file from the fields alone instead of editing the old one, so whatever
    // loading did not take into a field is lost.
    ASSERT_TRUE(info.SaveFamilyInfo(Family(), options));
    XMLDocument saved(W(InfoFile()));
    ASSERT_NE(saved.GetRoot(), nullptr);
    EXPECT_EQ(saved.GetRoot()->GetAttribute(L"Extra", L"absent"), L"absent");
    EXPECT_EQ(saved.GetRoot()->FindChild(L"Notes"), nullptr);
    EXPECT_EQ(saved.GetRoot()->FindChild(L"Settings")->GetAttribute(L"Other", L"absent"), L"absent");
    EXPECT_EQ(saved.GetRoot()->FindChild(L"Settings")->GetAttributeInt(L"Zoom", 0), 70);
    // The file had no album path. Loading put the default folder into the options, and saving
    // writes that folder back relative to the family.
    EXPECT_EQ(saved.GetRoot()->FindChild(L"Settings")->GetAttribute(L"AlbumPath", L""), L"Media");
    EXPECT_EQ(saved.GetRoot()->GetAttribute(L"Initiator", L"absent"), L"absent"); // no main person
}

TEST_F(FamilyInfo, Utf16FileWithByteOrderMarkIsRead) {
    const std::u16string text =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><FAMILY Name=\"Øster\" Initiator=\"1003\">"
        u"<Settings Zoom=\"90\"/></FAMILY>";
    // The little-endian byte order mark; the loop below therefore has to write the low byte of
    // each unit first, so that Ø (U+00D8) becomes D8 00.
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    // Written without XmlFile, because the text already has its own declaration and must reach the
    // disk byte for byte.
    scratch.WriteFile(InfoFile().lexically_relative(scratch.Path()), bytes);
    CTriboraOptions options;
    CFamilyInfo info;
    EXPECT_EQ(info.LoadFamilyInfo(Family(), options), 1003);
    EXPECT_EQ(info.m_strFamilyName, L"Øster");
    EXPECT_EQ(info.m_nZoom, 90);
}

TEST_F(FamilyInfo, FailedWriteKeepsTheOldFileAndIsReported) {
    WriteInfo(R"(<FAMILY Name="Old"/>)");
    const std::string before = ReadFileBytes(InfoFile());
    CTriboraOptions options;
    CFamilyInfo info;
    // 5000 characters take 10000 bytes in UTF-16, far above the limit of 1024, so the write is
    // bound to fail.
    info.m_strFamilyName = std::wstring(5000, L'x');
    EXPECT_FALSE(WithFileSizeLimit(1024, [&] { return info.SaveFamilyInfo(Family(), options); }));
    EXPECT_EQ(ReadFileBytes(InfoFile()), before);
    // Exactly one entry may remain: a failed save must not leave a partly written file beside the
    // old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(family / "Info"), fs::directory_iterator()), 1);
}

TEST_F(FamilyInfo, FolderCasesOfSave) {
    CTriboraOptions options;
    CFamilyInfo info;
    EXPECT_TRUE(info.SaveFamilyInfo(L"", options)); // no family folder: nothing to write
    // A missing family folder cannot take its Info folder.
    EXPECT_FALSE(info.SaveFamilyInfo(W(scratch / "missing"), options));
    // Saving may create the Info folder but never the family folder, or a mistyped or removed
    // family would come back as an empty folder.
    EXPECT_FALSE(fs::exists(scratch / "missing"));
    // A file named Info blocks the folder.
    scratch.WriteFile((family / "Info").lexically_relative(scratch.Path()), "x");
    EXPECT_FALSE(info.SaveFamilyInfo(Family(), options));
}

// The work given to a save beside runs once, whether the file could be written or not, and the
// file written is the one the plain save writes.
TEST_F(FamilyInfo, SaveBesideRunsItsWorkOnceInEveryCase) {
    CTriboraOptions options;
    CFamilyInfo info;
    info.m_strFamilyName = L"Meier";
    info.m_nMainPersonId = 1002;
    // The plain save gives the reference bytes. Its file is then removed, so that the save beside
    // has to produce the file itself.
    ASSERT_TRUE(info.SaveFamilyInfo(Family(), options));
    const std::string plain = ReadFileBytes(InfoFile());
    fs::remove(InfoFile());

    int runs = 0;
    EXPECT_TRUE(info.SaveFamilyInfoBeside(Family(), options, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ReadFileBytes(InfoFile()), plain);
    // With an empty family folder nothing is written and the result is true, but the work must run
    // all the same, since the caller relies on it being done.
    EXPECT_TRUE(info.SaveFamilyInfoBeside(L"", options, [&] { ++runs; }));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(info.SaveFamilyInfoBeside(W(scratch / "missing"), options, [&] { ++runs; }));
    EXPECT_EQ(runs, 3);
    const std::string before = ReadFileBytes(InfoFile());
    info.m_strFamilyName = std::wstring(5000, L'x');
    // The long name exceeds the limit as in the plain save: the result is false, the old bytes
    // stay, and the work still counts up to 4.
    EXPECT_FALSE(WithFileSizeLimit(1024, [&] { return info.SaveFamilyInfoBeside(Family(), options, [&] { ++runs; }); }));
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(ReadFileBytes(InfoFile()), before);
    // An empty work function is allowed. The limit no longer applies, so even the long name can
    // now be written.
    EXPECT_TRUE(info.SaveFamilyInfoBeside(Family(), options, nullptr));
}
