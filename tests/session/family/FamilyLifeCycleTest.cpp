// The family document's whole life cycle on scratch family folders, driven through its commands
// with recording windows: start with and without a last family, new family, save, rename,
// import, date check, Save As, close and exit, with the family database, the family-info file
// and the settings file looked at on disk after each step; the question before a family is
// given up; every branch of Save As; and bad input that must be reported and lose nothing.

#include "session/family/CFamilySession.h"
#include "gedcom/format/ValueConversions.h"
#include "model/family/CFamily.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/db/CSqliteConnection.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "tests/session/family/DocumentTestSupport.h"
#include "tests/support/DamagedFiles.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two persons and one marriage, so a saved import gives 2 person rows. Ann dies in 1890 but is
// born in 1900, which is the one date conflict the date check has to find.
const char* const kSmallGedcom =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1890\n"
    "0 @I2@ INDI\n1 NAME Bob /Smith/\n1 SEX M\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n0 TRLR\n";

// Turns message texts into narrow strings for the failure output of the assertions.
std::string Narrow(const std::wstring& text) {
    return fs::path(text).string();
}

// Each test gets its own scratch folder, recording windows and a started session. Answers are
// queued in ui and windows before the command that asks for them, and results are read back from
// the files, not only from the session.
class FamilyLifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // The program starts: the settings file is read and the reference database opened.
    void Start() {
        // A fatal failure here leaves only Start. From SetUp it also keeps the test body from
        // running; called inside a test, the body goes on after it.
        session.emplace(Wide(SettingsFolder()));
        ASSERT_TRUE(session->OpenSystemDatabase());
    }
    // The program ends: the family is closed and the settings file written.
    void Exit() { session.reset(); }

    fs::path SettingsFolder() const { return folder / "settings"; }
    fs::path SettingsFile() const { return SettingsFileIn(SettingsFolder()); }
    // Reads the attribute from the file on disk, not from the session's options, so a changed
    // option shows up here only after Exit. A missing attribute gives nullopt.
    std::optional<std::string> Setting(const std::string& name) const {
        return XmlAttribute(SettingsFile(), "Settings", name);
    }
    // A settings file with the start assistant off, as a test start of the program uses.
    void WriteSettings(const std::string& attributes) {
        // The attributes are pasted as they are into the Settings element, so the caller writes
        // finished XML: StartAssist="0" becomes <Settings StartAssist="0"/>.
        folder.WriteFile("settings/Velmora_Settings.xml",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document><Settings " + attributes +
                             "/></Document>\n");
    }

    // A family made with the new-family command, with the given persons, saved.
    fs::path MakeFamily(const std::string& name, const std::vector<std::wstring>& persons) {
        // The name is widened character by character, which is right only for plain ASCII names.
        // It serves as family and as folder name, so the returned path is families/name.
        windows.newFamilies.push_back({std::wstring(name.begin(), name.end()),
                                       std::wstring(name.begin(), name.end()), Wide(folder / "families")});
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a path.
        EXPECT_TRUE(session->FileNewFamily());
        AddPersons(persons);
        // Saving here means the family starts out unmodified, so a later command raises the
        // question only for changes the test itself makes.
        EXPECT_TRUE(session->FileSave());
        return folder / "families" / name;
    }
    // Needs an open family: GetFamily() is null without one and is used here unchecked. The
    // persons count as unsaved changes until the next save.
    void AddPersons(const std::vector<std::wstring>& persons) {
        for (const std::wstring& given : persons)
            session->AddPerson(session->COpenFamily::GetFamily()->CreatePerson(given, L"Berg", GENDER_MALE));
    }
    // How the open family's database waits for the disk: 0 not at all, 2 (the engine's default)
    // at every commit.
    int Synchronous() const {
        // Stays -1 when the query fails or gives no row, which matches neither of the expected
        // values 0 and 2.
        int value = -1;
        // The setting belongs to a connection, not to the database file, so it has to be asked on
        // the family's own handle. A second connection to the same file would report its own
        // value.
        sqlite3* db = session->COpenFamily::GetFamily()->GetDatabase()->GetDatabase()->GetConnection()->Handle();
        sqlite3_exec(
            db, "PRAGMA synchronous",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : -1;
                // Zero lets sqlite3_exec go on; any other value would abort the query with an
                // error.
                return 0;
            },
            &value, nullptr);
        return value;
    }
    fs::path WriteGedcom(const std::string& name, const std::string& text = kSmallGedcom) {
        return folder.WriteFile("gedcom/" + name, text);
    }
    // Collects the texts so that a failed "no messages" expectation can show what was reported.
    std::vector<std::wstring> MessageTexts() const {
        std::vector<std::wstring> texts;
        for (const auto& message : ui.messages)
            texts.push_back(message.text);
        return texts;
    }
    bool AskedAbout(const std::wstring& part) const {
        for (const auto& message : ui.messages)
            if (message.text.find(part) != std::wstring::npos)
                return true;
        return false;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // session goes while the windows, the message recorder and the scratch folder it may still use
    // at closing exist.
    ScratchFolder folder;
    RecordingUserInterface ui;
    RecordingDocumentWindows windows;
    // Holds the address of windows, so it must come after it; and it comes before the session, so
    // the windows are registered for the session's whole life.
    TScopedRegistration<IDocumentWindows> lentWindows{&windows};
    std::optional<CFamilySession> session;
};

// --- The whole life cycle --------------------------------------------------------------------

TEST_F(FamilyLifeCycleTest, StartsWithoutALastFamilyThenWithTheOneLeftAtExit) {
    // The session from SetUp must end first: it writes the settings file at its end and would
    // otherwise overwrite the one prepared next.
    Exit();
    WriteSettings("StartAssist=\"0\"");
    Start();
    EXPECT_EQ(session->PrepareNewDocument(L""), CFamilySession::EStartAction::None) << "no last family";

    const fs::path berg = MakeFamily("Berg", {L"Adam", L"Eva"});
    EXPECT_EQ(Setting("LastFamily"), std::nullopt) << "the settings file is written at exit";
    // Exits with Berg still open, so the end of the session has to both close the family and
    // remember its folder.
    Exit();
    EXPECT_EQ(Setting("LastFamily"), berg.string());
    EXPECT_EQ(Setting("StartAssist"), "0");
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Name"), "Berg");
    EXPECT_EQ(PersonRowsOnDisk(berg), 2);

    Start();
    EXPECT_EQ(session->PrepareNewDocument(L""), CFamilySession::EStartAction::OpenLastFamily);
    // The last family is still set and its folder exists, so this shows which of two possible
    // actions wins.
    EXPECT_EQ(session->PrepareNewDocument(L"/files/royal92.ged"),
              CFamilySession::EStartAction::ImportGedcomFile)
        << "the command line's file comes first";
    session->DoStartAction(0);
    EXPECT_EQ(session->GetFamilyFolder(), Wide(berg));
    EXPECT_EQ(session->GetKnownPersonCount(), 2);

    session->ChangeOptions([&](CTriboraOptions& options) { options.m_bLoadLastFamily = 0; });
    // Berg was opened above and no close command is given here, yet afterwards no family is open.
    EXPECT_EQ(session->PrepareNewDocument(L""), CFamilySession::EStartAction::None);
    EXPECT_EQ(session->COpenFamily::GetFamily(), nullptr) << "the document starts without a family";
    // Loading is switched on again before the folder is changed, so the missing folder is the only
    // reason left for None.
    session->ChangeOptions([&](CTriboraOptions& options) { options.m_bLoadLastFamily = 1; });
    session->ChangeOptions(
        [&](CTriboraOptions& options) { options.m_strLastFamily = Wide(folder / "gone"); });
    EXPECT_EQ(session->PrepareNewDocument(L""), CFamilySession::EStartAction::None)
        << "a folder that is gone";
    session->ChangeOptions([&](CTriboraOptions& options) { options.m_bOptionShowStartAssistent = 1; });
    // The good folder is put back, so only the assistant's flag can now keep the last family from
    // being opened.
    session->ChangeOptions([&](CTriboraOptions& options) { options.m_strLastFamily = Wide(berg); });
    EXPECT_EQ(session->PrepareNewDocument(L""), CFamilySession::EStartAction::None)
        << "the start assistant decides";
    EXPECT_EQ(session->PrepareNewDocument(L"/files/royal92.ged"),
              CFamilySession::EStartAction::ImportGedcomFile)
        << "a file named at start is imported whatever the assistant's setting";
}

TEST_F(FamilyLifeCycleTest, NewSaveRenameImportCheckSaveAsCloseAndExitOnDisk) {
    // New family: the folder, its database from the template, the album and the info file.
    windows.newFamilies.push_back({L"Berg", L"Berg", Wide(folder / "families")});
    // ASSERT is used for the steps on which the rest depends: without an open family the next
    // lines would use a null pointer.
    ASSERT_TRUE(session->FileNewFamily());
    const fs::path berg = folder / "families" / "Berg";
    EXPECT_EQ(PersonRowsOnDisk(berg), 0);
    EXPECT_TRUE(fs::is_directory(berg / "Media"));
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Name"), "Berg");
    EXPECT_EQ(windows.recent, std::vector<std::wstring>{Wide(berg)});
    EXPECT_FALSE(session->IsModified());

    // Persons entered and a main person chosen: nothing reaches the disk before Save.
    AddPersons({L"Adam", L"Eva", L"Carl"});
    // Looking the person up by number first makes sure that 1001 exists in the family; the same
    // number must appear as Initiator in the info file after the save.
    session->SetMainPerson(session->GetPersonByID(1001)->m_nID);
    EXPECT_TRUE(session->IsModified());
    // The count is taken from the file, so it stays 0 although the session already holds three
    // persons.
    EXPECT_EQ(PersonRowsOnDisk(berg), 0);
    ASSERT_TRUE(session->FileSave());
    EXPECT_FALSE(session->IsModified());
    EXPECT_EQ(PersonRowsOnDisk(berg), 3);
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Initiator"), "1001");

    // Rename: a change like any other, written by the next save.
    windows.names.push_back(L"The Bergs");
    // The new name is taken from the windows' queue, as if typed into the dialog.
    session->RenameFamily();
    EXPECT_EQ(session->GetFamilyName(), L"The Bergs");
    EXPECT_TRUE(session->IsModified());
    // The session already shows the new name while the file still has the old one; the two differ
    // until FileSave.
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Name"), "Berg");
    ASSERT_TRUE(session->FileSave());
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Name"), "The Bergs");

    // Import into a new family: the saved family is closed untouched.
    const fs::path gedcom = WriteGedcom("Smith line.ged");
    // No answer is queued, and none is needed: Berg was saved just before, so the import may close
    // it without a question.
    ASSERT_NE(session->ImportGEDCOMPath(Wide(gedcom)), nullptr);
    EXPECT_TRUE(session->IsTemporaryFamily());
    // The name comes from the file name without its extension: "Smith line.ged" gives "Smith
    // line".
    EXPECT_EQ(session->GetFamilyName(), L"Smith line");
    EXPECT_EQ(PersonRowsOnDisk(berg), 3);
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Name"), "The Bergs");
    // Kept now, because after Save As the session names the new folder and this path is needed to
    // check that the old one is gone.
    const fs::path temporary = ToFileSystemPath(session->GetFamilyFolder());
    EXPECT_EQ(PersonRowsOnDisk(temporary), 0) << "an import lives in memory until it is saved";
    // With 0 the database does not wait for the disk. The same call must give 2 after Save As, so
    // the fast setting may not follow the family into its real folder.
    EXPECT_EQ(Synchronous(), 0) << "the temporary folder is never the family's home";

    // The date check finds Ann's death before her birth, after the import and on command.
    ASSERT_EQ(windows.bigMessages.size(), 1u);
    session->FamilyDateCheck();
    ASSERT_EQ(windows.bigMessages.size(), 2u);
    EXPECT_NE(windows.bigMessages[1].find(L"Family: Smith line"), std::wstring::npos);

    // Save of an imported family goes through Save As into a folder of the user's choice.
    windows.folders.push_back(Wide(folder / "families" / "Smith"));
    ASSERT_TRUE(session->FileSave());
    const fs::path smith = folder / "families" / "Smith";
    EXPECT_EQ(windows.pickerTitles.back(), LoadLocalizedString(1183));
    EXPECT_EQ(PersonRowsOnDisk(smith), 2);
    EXPECT_EQ(XmlAttribute(InfoFileOf(smith), "", "Name"), "Smith line");
    EXPECT_FALSE(fs::exists(temporary)) << "the temporary folder goes";
    EXPECT_FALSE(session->IsTemporaryFamily());
    EXPECT_EQ(session->IsImportedFamily(), 0);
    EXPECT_EQ(session->GetFamilyFolder(), Wide(smith));
    // Unchanged shows two things: the family counts as unmodified after Save As, and Save no
    // longer treats it as an import that needs a folder.
    EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::Unchanged) << "the next save writes in place";
    EXPECT_EQ(Synchronous(), 2) << "the saved family waits for the disk as every family does";

    // Close and exit: the info file of the family and the settings file with the last family.
    session->SetZoom(140);
    session->CloseFamily();
    EXPECT_EQ(XmlAttribute(InfoFileOf(smith), "Settings", "Zoom"), "140");
    Exit();
    // The family was already closed before Exit, so its folder must have been remembered beyond
    // the closing.
    EXPECT_EQ(Setting("LastFamily"), smith.string());
    // The text after << is evaluated only when the expectation fails. Then there is at least one
    // message, so front() is never called on an empty list.
    EXPECT_TRUE(ui.messages.empty()) << Narrow(MessageTexts().front());
}

TEST_F(FamilyLifeCycleTest, TheRoyalSampleImportsAndSavesWithEveryPerson) {
    const fs::path royal = GedcomTestFile("royal92.ged");
    ASSERT_NE(session->ImportGEDCOMPath(Wide(royal)), nullptr);
    EXPECT_EQ(session->GetFamilyName(), L"royal92");
    // Remembered before the save and compared after the save and again after reopening, so a
    // person lost on either way would show.
    const int known = session->GetKnownPersonCount();
    EXPECT_GT(known, 3000);
    ASSERT_NE(session->GetMainPerson(), nullptr);
    EXPECT_EQ(session->GetMainPerson()->m_nSosaNumber, 1);
    EXPECT_EQ(session->GetCaptionText(), L"royal92 - Velmora 8");
    windows.folders.push_back(Wide(folder / "Royal"));
    ASSERT_TRUE(session->FileSave());
    // The save lets go of the unknown partners that stand for nobody; every other person is
    // written.
    int persons = 0;
    // Counted after the save, because the save itself releases records. The array may still hold
    // records that are no longer live; IsLive() adds 1 for a live one and 0 for the others.
    for (IFamilyObject* record : *session->COpenFamily::GetFamily()->m_pPersonArray)
        persons += record->IsLive();
    EXPECT_EQ(PersonRowsOnDisk(folder / "Royal"), persons);
    EXPECT_EQ(session->GetKnownPersonCount(), known);
    session->CloseFamily();
    // Opening the folder again reads everything from disk, so the count and the name below no
    // longer come from the imported data in memory.
    ASSERT_TRUE(session->OpenFamilyFolder(Wide(folder / "Royal")));
    EXPECT_EQ(session->GetKnownPersonCount(), known);
    EXPECT_EQ(session->GetFamilyName(), L"royal92");
}

// Each of the listed files must still give a family, and the saved family on disk must keep its
// one person whatever the file contains.
TEST_F(FamilyLifeCycleTest, MalformedCorpusFilesImportOrAreReportedWithoutLosingTheOpenFamily) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    for (const char* name :
         {"missing-header.ged", "invalid-level.ged", "level-over-99.ged", "duplicate-xref.ged",
          "unterminated-xref.ged", "circular-reference.ged", "level-jump-skip.ged", "blank-lines.ged"}) {
        // From the second round on, the family of the round before is open and temporary, so this
        // opening asks whether to save it.
        ASSERT_TRUE(session->OpenFamilyFolder(Wide(berg))) << name;
        // Berg is saved and raises no question at the import below. This No is meant for the next
        // round, when opening Berg gives up the temporary family.
        ui.Answer(IDNO); // only a temporary family is ever open when the next file comes
        CFamily* imported = session->ImportGEDCOMPath(Wide(GedcomTestFile(name)));
        EXPECT_NE(imported, nullptr) << name;
        EXPECT_TRUE(session->IsTemporaryFamily()) << name;
        EXPECT_EQ(PersonRowsOnDisk(berg), 1) << name;
    }
}

// --- The question before a family is given up ---------------------------------------------------

TEST_F(FamilyLifeCycleTest, AChangedFamilyIsNeverGivenUpWithoutAQuestion) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    const fs::path other = MakeFamily("Other", {L"Otto"});
    const fs::path gedcom = WriteGedcom("Smith.ged");
    int newFamilies = 0;
    // Goes back to Berg from whatever the last step left open. Only the import step leaves a
    // temporary family, which asks before it goes; saved families are left without a question.
    const auto reopenBerg = [&] {
        if (session->IsTemporaryFamily())
            ui.Answer(IDNO);
        return session->OpenFamilyFolder(Wide(berg));
    };

    // The name appears in failure texts. The function returns true when the command went through
    // and false when it was stopped.
    struct Step {
        const char* what;
        std::function<bool()> run;
    };
    const std::vector<Step> steps = {
        {"open", [&] { return session->OpenFamilyFolder(Wide(other)); }},
        {"new family",
         [&] {
             // The step runs three times, for Cancel, No and Yes. FileNewFamily refuses a folder
             // that exists, so every run gets its own name: New 1, New 2, New 3.
             const std::wstring name = L"New " + std::to_wstring(++newFamilies);
             windows.newFamilies.push_back({name, name, Wide(folder / "families")});
             return session->FileNewFamily();
         }},
        {"import", [&] { return session->ImportGEDCOMPath(Wide(gedcom)) != nullptr; }},
        {"close or exit",
         [&] {
             // The question and the closing are separate calls. CloseFamily may run only after
             // SaveModified returned true; otherwise the changes would go without an answer.
             if (!session->SaveModified())
                 return false;
             session->CloseFamily();
             return true;
         }},
    };
    // Counts the persons Berg should have on disk. It starts with Adam, and each step's Yes adds
    // one, so it runs 1, 2, 3, 4, 5 over the four steps.
    long long saved = 1;
    for (const Step& step : steps) {
        // Cancel: the command stops and the change stays open.
        ASSERT_TRUE(reopenBerg()) << step.what;
        AddPersons({L"Changed"});
        // Messages of earlier steps are dropped, so a size of 1 means that this command asked
        // exactly once.
        ui.messages.clear();
        ui.Answer(IDCANCEL);
        EXPECT_FALSE(step.run()) << step.what;
        ASSERT_EQ(ui.messages.size(), 1u) << step.what;
        EXPECT_NE(ui.messages[0].text.find(L"has changes that are not saved"), std::wstring::npos)
            << step.what;
        EXPECT_EQ(session->GetFamilyFolder(), Wide(berg)) << step.what;
        EXPECT_TRUE(session->IsModified()) << step.what;

        // No: the change is dropped and the command goes on.
        ui.Answer(IDNO);
        EXPECT_TRUE(step.run()) << step.what;
        EXPECT_EQ(PersonRowsOnDisk(berg), saved) << step.what;

        // Yes: the change is saved first.
        ASSERT_TRUE(reopenBerg()) << step.what;
        AddPersons({L"Kept"});
        ui.Answer(IDYES);
        EXPECT_TRUE(step.run()) << step.what;
        // EXPECT_EQ evaluates its arguments once, so the counter goes up by exactly one per step.
        EXPECT_EQ(PersonRowsOnDisk(berg), ++saved) << step.what;
    }
}

TEST_F(FamilyLifeCycleTest, AnImportedFamilyWithoutFolderAsksBeforeItGoes) {
    ASSERT_NE(session->ImportGEDCOMPath(Wide(WriteGedcom("Smith.ged"))), nullptr);
    const fs::path temporary = ToFileSystemPath(session->GetFamilyFolder());
    // The family is not modified, yet SaveModified must ask: its only folder is the temporary one,
    // so giving it up would lose the whole import.
    EXPECT_FALSE(session->IsModified());
    ui.Answer(IDCANCEL);
    EXPECT_FALSE(session->SaveModified());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"was imported and has not been saved"), std::wstring::npos);

    // Yes with a cancelled folder picker saves nothing, so the family must stay.
    ui.Answer(IDYES);
    EXPECT_FALSE(session->SaveModified());
    EXPECT_TRUE(session->IsTemporaryFamily());

    ui.Answer(IDYES);
    windows.folders.push_back(Wide(folder / "Smith"));
    // The same answer as before, but now with a folder to save into, so the result changes from
    // false to true.
    EXPECT_TRUE(session->SaveModified());
    EXPECT_EQ(PersonRowsOnDisk(folder / "Smith"), 2);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(session->SaveModified()) << "nothing left to ask about";
}

// --- Save As in every branch -------------------------------------------------------------------

TEST_F(FamilyLifeCycleTest, SaveAsOfAChangedFamilyGoesOnInTheCopyAndLeavesTheOldFolder) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    AddPersons({L"Eva"});
    windows.folders.push_back(Wide(folder / "copy"));
    ASSERT_TRUE(session->FileSaveAs());
    EXPECT_EQ(windows.pickerStarts.back(), Wide(berg)) << "the picker starts in the family folder";
    EXPECT_EQ(PersonRowsOnDisk(folder / "copy"), 2);
    // Eva was added after the last save and was never written to Berg, so the old folder keeps 1
    // row while the copy has 2.
    EXPECT_EQ(PersonRowsOnDisk(berg), 1) << "the changes since the last save exist only in the copy";
    EXPECT_EQ(session->GetFamilyFolder(), Wide(folder / "copy"));
    EXPECT_EQ(session->GetOptions().m_strLastFamily, Wide(folder / "copy"));
    // Both paths are brought to their normal form first, so that a different spelling of the same
    // path does not count as a difference.
    EXPECT_EQ(ToFileSystemPath(session->GetOptions().m_strAlbumFolder).lexically_normal(),
              (folder / "copy" / "Media").lexically_normal());
    EXPECT_FALSE(session->IsModified());
    EXPECT_EQ(XmlAttribute(InfoFileOf(folder / "copy"), "", "Name"), "Berg");
    EXPECT_TRUE(ui.messages.empty()) << "an empty or new folder is not asked about";

    // A further change and a plain save show which database the session is now connected to: the
    // copy grows to 3 and Berg stays at 1.
    AddPersons({L"Carl"});
    ASSERT_TRUE(session->FileSave());
    EXPECT_EQ(PersonRowsOnDisk(folder / "copy"), 3);
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);
}

TEST_F(FamilyLifeCycleTest, SaveAsIntoTheOwnFolderAsksAndSavesInPlace) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    AddPersons({L"Eva"});
    ui.Answer(IDNO);
    // The slash at the end makes the text differ from the family folder's path; it must still be
    // recognised as the same folder and not treated as a copy target.
    EXPECT_FALSE(session->SaveAs(Wide(berg) + L"/"));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The own folder has its own question, text 20, while another occupied folder is asked about
    // with text 21.
    EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(20));
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);
    EXPECT_TRUE(session->IsModified());
    ui.Answer(IDYES);
    EXPECT_TRUE(session->SaveAs(Wide(berg)));
    EXPECT_EQ(PersonRowsOnDisk(berg), 2);
    EXPECT_FALSE(session->IsModified());
}

TEST_F(FamilyLifeCycleTest, SaveAsIntoAnotherFamilysFolderAsksAndNoLeavesBothAlone) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    const fs::path other = MakeFamily("Other", {L"Otto", L"Olga"});
    // MakeFamily leaves the family made last open, here Other, so Berg has to be opened again.
    // Both are saved, so nothing is asked.
    ASSERT_TRUE(session->OpenFamilyFolder(Wide(berg)));
    AddPersons({L"Eva"});
    // One No must protect both sides: Other keeps its two persons, and Berg keeps its unsaved
    // change in memory and its one row on disk.
    ui.Answer(IDNO);
    EXPECT_FALSE(session->SaveAs(Wide(other)));
    EXPECT_EQ(ui.messages.back().text, LoadLocalizedString(21));
    EXPECT_EQ(PersonRowsOnDisk(other), 2);
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);
    EXPECT_EQ(session->GetFamilyFolder(), Wide(berg));
    EXPECT_TRUE(session->IsModified());

    ui.Answer(IDYES);
    EXPECT_TRUE(session->SaveAs(Wide(other)));
    EXPECT_EQ(PersonRowsOnDisk(other), 2) << "Adam and Eva replace Otto and Olga";
    // Both families have two persons at this point, so the row count cannot tell them apart; the
    // name in the info file shows that Berg took the folder over.
    EXPECT_EQ(XmlAttribute(InfoFileOf(other), "", "Name"), "Berg");
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);
}

TEST_F(FamilyLifeCycleTest, AFamilyImportedIntoAnotherIsSavedIntoTheCopyOnly) {
    const fs::path berg = MakeFamily("Berg", {L"Adam", L"Eva"});
    GEDCOMParser::GedcomImportOptions options;
    options.pathParts = GEDCOMParser::SplitFilePath(Wide(WriteGedcom("Smith.ged")));
    // Imports into the open family instead of a new one. ImportGEDCOM then returns the pointer of
    // the family already open, and the two persons of the file join the two of Berg, which makes
    // 4.
    options.currentFamily = 1;
    options.codePage = GEDCOMParser::CP_UTF8;
    windows.importAnswers.push_back(options);
    ASSERT_EQ(session->ImportGEDCOM(), session->COpenFamily::GetFamily());
    EXPECT_EQ(session->GetKnownPersonCount(), 4);

    // Save goes through Save As; a No to the question about another folder writes nowhere.
    fs::create_directories(folder / "busy");
    // A foreign file makes the folder neither new nor empty, which is enough for the question even
    // though no family lives there.
    folder.WriteFile("busy/letter.txt", "kept");
    windows.folders.push_back(Wide(folder / "busy"));
    ui.Answer(IDNO);
    EXPECT_FALSE(session->FileSave());
    // After such an import a plain save must not write into Berg, so the stopped save leaves both
    // the old family and the chosen folder as they were.
    EXPECT_EQ(PersonRowsOnDisk(berg), 2) << "the family imported into is never written first";
    EXPECT_FALSE(fs::exists(folder / "busy" / "Triborie.mdb"));

    // This folder does not exist yet, so no question comes and no answer is queued.
    windows.folders.push_back(Wide(folder / "with import"));
    ASSERT_TRUE(session->FileSave());
    EXPECT_EQ(PersonRowsOnDisk(folder / "with import"), 4);
    EXPECT_EQ(PersonRowsOnDisk(berg), 2);
    EXPECT_EQ(session->IsImportedFamily(), 0);
    EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::Unchanged);
}

TEST_F(FamilyLifeCycleTest, SaveAsRefusesAFolderInsideTheFamilyOrTheTemporaryFolder) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    AddPersons({L"Eva"});
    // The target lies below the folder being copied, so it is refused outright. The one message is
    // a report and not a question, and the folder must not even be created.
    EXPECT_FALSE(session->SaveAs(Wide(berg / "Media" / "copy")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"cannot be saved into its own folder's subfolder"),
              std::wstring::npos);
    EXPECT_FALSE(fs::exists(berg / "Media" / "copy"));
    EXPECT_TRUE(session->IsModified());

    // Answers the question about Eva, the unsaved person in Berg, when the import gives that
    // family up.
    ui.Answer(IDNO);
    ASSERT_NE(session->ImportGEDCOMPath(Wide(WriteGedcom("Smith.ged"))), nullptr);
    const std::wstring temporary = session->GetFamilyFolder();
    ui.messages.clear();
    // A saved family may be saved into its own folder after a question. For a temporary family the
    // same request is refused, and so is a folder below it; each refusal gives one message, 2 in
    // all.
    EXPECT_FALSE(session->SaveAs(temporary));
    EXPECT_FALSE(session->SaveAs(temporary + L"/inner"));
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(session->IsTemporaryFamily());
}

TEST_F(FamilyLifeCycleTest, AFailedCopyIsReportedAndTheFamilyStaysWhereItWas) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    AddPersons({L"Eva"});
    // A folder where the database would go cannot take the copy.
    fs::create_directories(folder / "blocked" / "Triborie.mdb");
    // The blocked folder is not empty, so the question about it comes first; only the Yes leads on
    // to the copy that fails.
    ui.Answer(IDYES);
    EXPECT_FALSE(session->SaveAs(Wide(folder / "blocked")));
    EXPECT_NE(ui.messages.back().text.find(L"could not be copied"), std::wstring::npos);
    EXPECT_EQ(session->GetFamilyFolder(), Wide(berg));
    EXPECT_TRUE(session->IsModified());
    // A failed Save As may not leave the session connected to the target or to nothing. A plain
    // save into Berg that writes Adam and Eva shows that it did not.
    ASSERT_TRUE(session->FileSave()) << "the family is still connected to its own database";
    EXPECT_EQ(PersonRowsOnDisk(berg), 2);

    // A folder that cannot be made: a file of that name is in the way.
    folder.WriteFile("a file", "x");
    // The save above cleared the modified flag, so a new change is needed to see that the second
    // failure keeps it set.
    AddPersons({L"Carl"});
    EXPECT_FALSE(session->SaveAs(Wide(folder / "a file" / "family")));
    EXPECT_NE(ui.messages.back().text.find(L"is not found"), std::wstring::npos);
    EXPECT_TRUE(session->IsModified());
}

TEST_F(FamilyLifeCycleTest, ReadOnlyModeNeverReportsASaveThatDidNotHappen) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    AddPersons({L"Eva"});
    // Switched on after the change was made, so there is something to save and each refusal below
    // must leave it unsaved and still marked as changed.
    session->ToggleReadOnly();
    EXPECT_FALSE(session->FileSave());
    EXPECT_FALSE(session->FileSaveAs());
    EXPECT_FALSE(session->SaveAs(Wide(folder / "copy")));
    EXPECT_FALSE(fs::exists(folder / "copy"));
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);
    EXPECT_TRUE(session->IsModified());
    // The refusal comes before the folder picker; the user is not asked for a folder that could
    // not be used.
    EXPECT_TRUE(windows.pickerTitles.empty());
    // Yes to the question before closing in read-only mode: nothing is saved, so nothing closes.
    ui.Answer(IDYES);
    EXPECT_FALSE(session->SaveModified());
    EXPECT_NE(ui.messages.back().text.find(L"read-only mode"), std::wstring::npos);
}

// --- Bad input ----------------------------------------------------------------------------------

TEST_F(FamilyLifeCycleTest, AFamilyDatabaseWithoutATableIsReportedAndItsInfoFileKept) {
    const fs::path berg = MakeFamily("Berg", {L"Adam", L"Eva"});
    // Puts a main person into the info file, so that the byte comparison at the end would notice
    // if the failed opening wrote the file anew without it.
    session->SetMainPerson(1001);
    ASSERT_TRUE(session->FileSave());
    session->CloseFamily();
    // Read after CloseFamily, because closing may write the info file itself.
    const std::string info = ReadFileBytes(InfoFileOf(berg));
    {
        // The block ends this second connection before the family is opened, so the damaged
        // database is not held open from here.
        CADODatabase database;
        ASSERT_TRUE(database.Open(berg / "Triborie.mdb", false));
        ASSERT_TRUE(database.Execute("DROP TABLE Events"));
    }
    ui.messages.clear();
    EXPECT_FALSE(session->OpenFamilyFolder(Wide(berg)));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_NE(ui.messages.back().text.find(L"has no table Events"), std::wstring::npos)
        << Narrow(ui.messages.back().text);
    // The opening stops halfway, and a family that was only partly read may not stay open: its
    // closing or saving could overwrite good data.
    EXPECT_EQ(session->COpenFamily::GetFamily(), nullptr);
    EXPECT_EQ(ReadFileBytes(InfoFileOf(berg)), info) << "the main person stays in the info file";
}

TEST_F(FamilyLifeCycleTest, AFullDiskDuringSaveIsReportedAndLosesNothing) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    const std::string before = ReadFileBytes(berg / "Triborie.mdb");
    std::vector<std::wstring> many;
    // Far more persons than the free space in the existing pages can take, so the save has to ask
    // for new pages.
    for (int i = 0; i < 400; ++i)
        many.push_back(L"Person " + std::to_wstring(i));
    AddPersons(many);
    // The database may not grow by a single page: what a full disk does to a save.
    CADODatabase* connection = session->COpenFamily::GetFamily()->GetDatabase()->GetDatabase();
    // SQLite does not set the limit below the present size, so 1 means "no more pages than now".
    // The limit belongs to this connection and is not stored in the file, so it must be set on the
    // family's own connection.
    ASSERT_TRUE(connection->Execute("PRAGMA max_page_count = 1"));
    ui.messages.clear();
    EXPECT_FALSE(session->FileSave());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"The family could not be saved"), std::wstring::npos);
    EXPECT_NE(ui.messages[0].text.find(L"full"), std::wstring::npos) << Narrow(ui.messages[0].text);
    EXPECT_TRUE(session->IsModified());
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);
    // Equal bytes are a stronger check than the row count: the failed save has left no
    // half-written page or table behind.
    EXPECT_EQ(ReadFileBytes(berg / "Triborie.mdb"), before);

    // Room again: the same changes are written.
    ASSERT_TRUE(connection->Execute("PRAGMA max_page_count = 1073741823"));
    ASSERT_TRUE(session->FileSave());
    // Adam from before and the 400 new persons, each written once: the failed attempt left no rows
    // that would now be double.
    EXPECT_EQ(PersonRowsOnDisk(berg), 401);
}

TEST_F(FamilyLifeCycleTest, AReadOnlyFamilyFolderOpensAndItsChangesGoElsewhere) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    session->CloseFamily();
    const std::string info = ReadFileBytes(InfoFileOf(berg));
    // The folders above stay passable for the unprivileged user; the family's are read-only.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder / "families",
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(folder / "writable");
    // The one place in which that user may create a family, needed as the target of Save As below.
    fs::permissions(folder / "writable", fs::perms::all);
    for (const fs::path& path : {berg, berg / "Info", berg / "Media"})
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                  fs::perms::others_exec);
    for (const fs::path& path : {berg / "Triborie.mdb", InfoFileOf(berg)})
        fs::permissions(path, fs::perms::owner_read | fs::perms::others_read);
    {
        // Acts as the other user until the end of this block; the disk checks and the restoring of
        // permissions after it run with the rights from before.
        ActAsUnprivilegedUser unprivileged;
        // Permission bits do not hold back a privileged user. If they had no effect here, the save
        // would succeed and the steps below would show nothing.
        ASSERT_TRUE(ActAsUnprivilegedUser::PermissionsBind());
        ASSERT_TRUE(session->OpenFamilyFolder(Wide(berg)))
            << (ui.messages.empty() ? "" : Narrow(ui.messages.back().text));
        // Opening a read-only family is allowed and so is changing it; only the save finds out
        // that the database cannot be written.
        AddPersons({L"Eva"});
        ui.messages.clear();
        EXPECT_FALSE(session->FileSave());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(L"readonly"), std::wstring::npos) << Narrow(ui.messages[0].text);
        EXPECT_TRUE(session->IsModified());
        // The changes are not lost: Save As puts them into a folder that can be written.
        EXPECT_TRUE(session->SaveAs(Wide(folder / "writable" / "Berg")));
        EXPECT_EQ(PersonRowsOnDisk(folder / "writable" / "Berg"), 2);
        // Closes the copy in the writable folder, so the next opening starts from the read-only
        // family again.
        session->CloseFamily();

        // Closing a family in a read-only folder reports the info file it cannot write.
        ASSERT_TRUE(session->OpenFamilyFolder(Wide(berg)));
        ui.messages.clear();
        // Nothing was changed since the opening, but closing writes the info file all the same, so
        // it fails and has to be reported even for an unmodified family.
        session->CloseFamily();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(L"family-info file could not be written"), std::wstring::npos);
    }
    // The database and the info file are compared with their state before all attempts: one person
    // and the same bytes.
    EXPECT_EQ(PersonRowsOnDisk(berg), 1);
    EXPECT_EQ(ReadFileBytes(InfoFileOf(berg)), info);
    // Removing entries needs write permission on the folder that holds them, not on the files. So
    // only the folders get it back, which lets the scratch folder be cleared away.
    for (const fs::path& path : {berg, berg / "Info", berg / "Media"})
        fs::permissions(path, fs::perms::owner_all);
}

TEST_F(FamilyLifeCycleTest, AFileThatIsNotGedcomIsReportedBeforeAnythingChanges) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    AddPersons({L"Eva"});
    // The length must be given because the text contains zero bytes. Built from the literal alone,
    // the string would end at the first of them, after 8 of its 16 bytes.
    const fs::path picture =
        folder.WriteFile("picture.ged", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    ui.messages.clear();
    // The file has the .ged ending, so it is refused for its content. This happens before the open
    // family's unsaved change is asked about.
    EXPECT_EQ(session->ImportGEDCOMPath(Wide(picture)), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u) << "no question about the open family first";
    EXPECT_EQ(ui.messages[0].text, Wide(picture) + L" is not a GEDCOM file.");
    EXPECT_EQ(session->GetFamilyFolder(), Wide(berg));
    EXPECT_TRUE(session->IsModified());
    // Adam is saved and Eva is not; a count of 2 shows that the unsaved person is still there as
    // well.
    EXPECT_EQ(session->GetKnownPersonCount(), 2);

    // The same through the import dialog.
    GEDCOMParser::GedcomImportOptions options;
    options.pathParts = GEDCOMParser::SplitFilePath(Wide(picture));
    windows.importAnswers.push_back(options);
    // The file comes from the dialog's answer this time, and the result must be the same: no
    // family, one more message and the open family untouched.
    EXPECT_EQ(session->ImportGEDCOM(), nullptr);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(session->GetKnownPersonCount(), 2);
}

// --- The other commands -----------------------------------------------------------------------

TEST_F(FamilyLifeCycleTest, OpenAndNewFamilyTakeTheirFoldersFromTheWindows) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    session->CloseFamily();
    // Open without a family starts in the user's folder, which is made when missing.
    EXPECT_FALSE(session->FileOpen());
    EXPECT_EQ(windows.pickerTitles.back(), LoadLocalizedString(1182));
    EXPECT_EQ(windows.pickerStarts.back(), GetUserFolderPath());
    EXPECT_TRUE(fs::is_directory(ToFileSystemPath(GetUserFolderPath())));
    windows.folders.push_back(Wide(berg));
    ASSERT_TRUE(session->FileOpen());
    EXPECT_EQ(session->GetKnownPersonCount(), 1);

    // A new family whose folder exists is refused by the dialog's check; nothing changes.
    windows.newFamilies.push_back({L"Berg", L"Berg", Wide(folder / "families")});
    EXPECT_FALSE(session->FileNewFamily());
    EXPECT_EQ(ui.messages.back().text, LoadLocalizedString(1177));
    EXPECT_EQ(session->GetFamilyFolder(), Wide(berg));

    // Rename in read-only mode is not offered.
    session->ToggleReadOnly();
    // A name is waiting in the queue, so it is the read-only mode that keeps the family's name,
    // not a missing answer.
    windows.names.push_back(L"Other");
    session->RenameFamily();
    EXPECT_EQ(session->GetFamilyName(), L"Berg");
    EXPECT_FALSE(session->IsModified());
    // A new family leaves read-only mode.
    windows.newFamilies.push_back({L"Tal", L"Tal", Wide(folder / "families")});
    // Read-only mode is still on here and must not stop the command: a new family has to be
    // writable.
    ASSERT_TRUE(session->FileNewFamily());
    EXPECT_FALSE(session->IsReadOnly());
    EXPECT_EQ(session->GetGenerations(), 1);
}

TEST_F(FamilyLifeCycleTest, TheDateCheckCommandSaysSoWhenThereIsNoConflict) {
    MakeFamily("Berg", {L"Adam"});
    ui.messages.clear();
    session->FamilyDateCheck();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, LoadLocalizedString(1759));
    // A clean result comes as a plain message; the large report window is used only when there are
    // conflicts to list.
    EXPECT_TRUE(windows.bigMessages.empty());
    ASSERT_FALSE(ui.waits.empty());
}

TEST_F(FamilyLifeCycleTest, ADateCheckThatDeletesDatesLeavesTheFamilyChanged) {
    ASSERT_NE(session->ImportGEDCOMPath(Wide(WriteGedcom("Smith.ged"))), nullptr);
    // Set after the import, so the check that the import runs only reports. The next check, on
    // command, is the first that may delete dates.
    session->ChangeOptions([&](CTriboraOptions& options) { options.m_DateControlOptions.ResetError = 1; });
    EXPECT_FALSE(session->IsModified());
    session->FamilyDateCheck();
    ASSERT_EQ(windows.bigMessages.size(), 2u) << "after the import and on command";
    EXPECT_NE(windows.bigMessages[1].find(LoadLocalizedString(1764)), std::wstring::npos);
    // The deleted dates exist only in memory, so the family must count as changed; otherwise it
    // could be closed without a question and the deletion lost.
    EXPECT_TRUE(session->IsModified());
}

TEST_F(FamilyLifeCycleTest, TheDocumentTitleAndTheExportFolderAreTheirOwn) {
    const fs::path berg = MakeFamily("Berg", {L"Adam"});
    // The two spaces before the dash belong to the expected text. GetCaptionText builds a
    // different one, without the word in front.
    EXPECT_EQ(session->GetDocumentTitle(), L"Familie Berg  - Velmora 8");
    GEDCOMParser::GedcomExportOptions options;
    options.pathParts = GEDCOMParser::SplitFilePath(Wide(folder / "out" / "berg.ged"));
    options.submitterName = L"Berg";
    fs::create_directories(folder / "out");
    // The export takes its target and submitter from this answer, so it must be queued before
    // ExportGEDCOM.
    windows.exportAnswers.push_back(options);
    session->ExportGEDCOM();
    EXPECT_TRUE(fs::exists(folder / "out" / "berg.ged"));
    // The folder of the last export is kept apart from the family folder. If the two were mixed
    // up, later saves would go to the export folder.
    EXPECT_EQ(session->GetExportFolder(), Wide(folder / "out"));
    EXPECT_EQ(session->GetFamilyFolder(), Wide(berg));
    EXPECT_EQ(session->GetFamilyName(), L"Berg");
    session->CloseFamily();
    EXPECT_EQ(XmlAttribute(InfoFileOf(berg), "", "Name"), "Berg");
    // Closing writes the info file into the family's folder. An Info folder next to the exported
    // file would mean that the export had moved the family.
    EXPECT_FALSE(fs::exists(folder / "out" / "Info"));
}

} // namespace
