// Folders and files whose names are not ASCII, under the plain C locale and a UTF-8 one: a
// family folder such as "Müller Sørensen 日本" and a picture "Förster ß Ørsted 日本 (2).png" work
// in every place the session makes a path (settings, new family, save and open, the recent list,
// the album copy, a GEDCOM import), and what is kept on disk names them exactly.

#include "session/family/CFamilySession.h"
#include "model/family/CFamily.h"
#include "platform/core/FileSystemPath.h"
#include "platform/files/MediaHelpers.h"
#include "platform/files/PathHelpers.h"
#include "tests/session/family/DocumentTestSupport.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// The letters with marks take two bytes each in UTF-8 and the last two signs three, so any step
// that goes through the locale or counts a byte as a letter would change the name. It serves both
// as the name of the family and as the name of its folder.
const wchar_t kFamily[] = L"Müller Sørensen 日本";
const wchar_t kPicture[] = L"Förster ß Ørsted 日本 (2).png";

// The same folder, with or without a trailing separator.
std::string Folder(std::string path) {
    // The size check keeps a lone "/" from becoming an empty path, while "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // Works on the text alone, not on the disk; an empty text stays empty, so a missing setting
    // cannot equal a real folder.
    return fs::path(path).lexically_normal().native();
}

class PathsOutsideAscii : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // With a null second argument setlocale only asks. Its result may be overwritten by the
        // next call, so it is copied into a string before the switch.
        m_locale = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr);
        session.emplace(TextFromPath(settings));
        ASSERT_TRUE(session->OpenSystemDatabase());
    }
    void TearDown() override {
        // The session ends while the tested locale still holds, so what it does on closing runs
        // under that locale too.
        session.reset();
        std::setlocale(LC_ALL, m_locale.c_str());
    }

    ScratchFolder folder;
    // These paths are made when the fixture is constructed, before SetUp switches the locale, and
    // they need the folder declared above them.
    const fs::path settings = folder / PathFromText(L"Einstellungen Ørsted 日本");
    const fs::path families = folder / PathFromText(L"Familien ß");
    const fs::path family = families / PathFromText(kFamily);
    RecordingUserInterface ui;
    RecordingDocumentWindows windows;
    TScopedRegistration<IDocumentWindows> lentWindows{&windows};
    std::optional<CFamilySession> session;

private:
    std::string m_locale;
};

TEST_P(PathsOutsideAscii, EveryPlaceOfTheSessionTakesAndKeepsTheNames) {
    // The steps share one session and rely on their order: the family of the first is saved by the
    // second, gives the third its album and is the last family the fourth reads back.
    const struct {
        const char* place;
        std::function<void()> check;
    } places[] = {
        {"new family, album and recent list",
         [&] {
             windows.newFamilies.push_back({kFamily, kFamily, TextFromPath(families)});
             ASSERT_TRUE(session->FileNewFamily());
             EXPECT_TRUE(fs::is_directory(family / "Media"));
             ASSERT_EQ(windows.recent.size(), 1u);
             EXPECT_EQ(Folder(PathFromText(windows.recent[0]).native()), Folder(family.native()));
             EXPECT_EQ(XmlAttribute(InfoFileOf(family), "", "Name"), PathFromText(kFamily).native());
         }},
        {"save and open again",
         [&] {
             session->AddPerson(session->COpenFamily::GetFamily()->CreatePerson(L"Jürgen", L"Ørsted", GENDER_MALE));
             ASSERT_TRUE(session->FileSave());
             EXPECT_EQ(PersonRowsOnDisk(family), 1);
             session->CloseFamily();
             ASSERT_TRUE(session->OpenFamilyFolder(TextFromPath(family)));
             ASSERT_NE(session->COpenFamily::GetFamily(), nullptr);
             EXPECT_EQ(session->COpenFamily::GetFamily()->GetKnownPersonCount(), 1);
         }},
        {"album copy of a picture",
         [&] {
             const fs::path picture = folder.WriteFile(PathFromText(std::wstring(L"Kamera 日本/") + kPicture), "png");
             const std::wstring copy = CopyMediaToAlbum(TextFromPath(picture));
             EXPECT_EQ(PathFromText(copy).lexically_normal(), (family / "Media" / PathFromText(kPicture)).lexically_normal());
             EXPECT_EQ(ReadFileBytes(family / "Media" / PathFromText(kPicture)), "png");
         }},
        {"settings file",
         [&] {
             // The session has to end first; the file is checked as it is left behind.
             session.reset();
             EXPECT_TRUE(fs::is_regular_file(SettingsFileIn(settings)));
             EXPECT_EQ(Folder(XmlAttribute(SettingsFileIn(settings), "Settings", "LastFamily").value_or("")),
                       Folder(family.native()));
         }},
        {"GEDCOM import of a file so named",
         [&] {
             // The program starts again with those settings.
             session.emplace(TextFromPath(settings));
             ASSERT_TRUE(session->OpenSystemDatabase());
             const fs::path gedcom = folder.WriteFile(PathFromText(L"Stammbaum Ørsted 日本.ged"),
                                                      "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Åse /Ørsted/\n0 TRLR\n");
             ASSERT_NE(session->ImportGEDCOMPath(TextFromPath(gedcom)), nullptr);
             // The family is named after the file without its ".ged".
             EXPECT_EQ(session->GetFamilyName(), L"Stammbaum Ørsted 日本");
         }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.place);
        // A failed ASSERT inside a check leaves only that lambda, and an exception is recorded
        // here, so the later places still run.
        EXPECT_NO_THROW(place.check());
    }
    // No step expects a message to the user, so each one counts as a failure and is printed with
    // its text.
    for (const auto& message : ui.messages)
        ADD_FAILURE() << PathFromText(message.text).native();
}

// The second character picks the suffix: for "C" it is the closing zero, giving "C"; for "C.UTF-8"
// it is the dot, giving "Utf8". The parameter itself could not be used, as test names take no dot
// or hyphen.
INSTANTIATE_TEST_SUITE_P(Locales, PathsOutsideAscii, ::testing::Values("C", "C.UTF-8"),
                         [](const auto& info) { return std::string(info.param[1] ? "Utf8" : "C"); });

} // namespace
