// The family session: its life cycle on scratch family folders (open, close, new, save, the
// temporary family of an import), what it lends the layers below, the document operations
// with their change hints, and that families opened one after the other leave nothing behind.

#include "session/family/CFamilyEdit.h"
#include "session/family/CFamilySession.h"
#include "session/family/IDocumentWindows.h"
#include "session/family/WitnessRecords.h"
#include "session/settings/CFamilyInfo.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/run/IGedcomRunHost.h"
#include "model/attachments/CWitness.h"
#include "model/family/CurrentFamily.h"
#include "platform/core/ProgramFolder.h"
#include "platform/files/IDocumentFolders.h"
#include "platform/files/PathHelpers.h"
#include "tests/model/family/SharedFamilyState.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Ann and Bob Smith with their son Carl, and a second couple of their own.
const char* const kGedcom =
    "0 HEAD\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n1 BIRT\n2 DATE 1900\n1 NOTE Born at home\n"
    "0 @I2@ INDI\n1 NAME Bob /Smith/\n1 SEX M\n"
    "0 @I3@ INDI\n1 NAME Carl /Smith/\n1 SEX M\n"
    "0 @I4@ INDI\n1 NAME Dora /Jones/\n1 SEX F\n"
    "0 @I5@ INDI\n1 NAME Emil /Jones/\n1 SEX M\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n1 CHIL @I3@\n"
    "0 @F2@ FAM\n1 HUSB @I5@\n1 WIFE @I4@\n0 TRLR\n";

class FamilySessionTest : public ::testing::Test, public IFamilyObserver, public IDocumentWindows {
protected:
    void SetUp() override {
        session.emplace(Wide(folder / "settings"));
        ASSERT_TRUE(session->OpenSystemDatabase());
        session->AddObserver(this);
    }
    void TearDown() override {
        if (session)
            session->RemoveObserver(this);
    }

    static std::wstring Wide(const fs::path& path) { return path.wstring(); }

    // A family folder made with the new-family operation, holding the given persons (given
    // name, surname), the first two a couple with the rest their children; saved and closed.
    std::wstring MakeFamily(const std::string& name, const std::vector<std::wstring>& persons) {
        const std::wstring familyFolder = Wide(folder / name);
        EXPECT_TRUE(session->NewFamily(std::wstring(name.begin(), name.end()), familyFolder));
        CFamily* family = session->COpenFamily::GetFamily();
        std::vector<CPerson*> made;
        for (std::size_t i = 0; i < persons.size(); ++i)
            made.push_back(family->CreatePerson(persons[i], L"Berg", i % 2 ? GENDER_FEMALE : GENDER_MALE));
        if (made.size() >= 2) {
            CRelationship* couple = family->AddPartnerToPerson(made[0], made[1], 0);
            for (std::size_t i = 2; i < made.size(); ++i)
                family->AddChildToPartnership(couple, made[i], 0);
        }
        session->FamilyChanged(EFamilyChange::PersonAdded);
        EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::Saved);
        session->CloseFamily();
        return familyFolder;
    }
    fs::path WriteGedcom(const std::string& name = "Smith line.ged") {
        return folder.WriteFile("gedcom/" + name, kGedcom);
    }
    std::vector<EFamilyChange> Kinds() const {
        std::vector<EFamilyChange> kinds;
        for (const CFamilyChange& change : changes)
            kinds.push_back(change.kind);
        return kinds;
    }
    int LivePersons() {
        int count = 0;
        for (IFamilyObject* record : *session->COpenFamily::GetFamily()->m_pPersonArray)
            count += record->IsLive();
        return count;
    }

    void OnFamilyChange(const CFamilyChange& change) override { changes.push_back(change); }

    bool EditImportOptions(GEDCOMParser::GedcomImportOptions& options) override {
        if (!importOptions)
            return false;
        options = *importOptions;
        return true;
    }
    bool EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring* familyName,
                           std::wstring* exportFolder) override {
        if (!exportOptions)
            return false;
        options = *exportOptions;
        // The dialog writes back the name and the folder it was given.
        *familyName = L"Renamed in the dialog";
        *exportFolder = Wide(folder / "export");
        return true;
    }
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>&) override { ++logs; }
    void BeginWaitCursor() override { ++waitCursor; }
    void EndWaitCursor() override { --waitCursor; }
    void ShowBigMessage(const std::wstring&, const std::wstring& heading, std::wstring text) override {
        bigMessages.push_back(heading + L"\n" + text);
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    TScopedRegistration<IDocumentWindows> lentWindows{this};
    std::optional<CFamilySession> session;
    std::vector<CFamilyChange> changes;
    std::optional<GEDCOMParser::GedcomImportOptions> importOptions;
    std::optional<GEDCOMParser::GedcomExportOptions> exportOptions;
    std::vector<std::wstring> bigMessages;
    int logs = 0;
    int waitCursor = 0;
};

TEST_F(FamilySessionTest, LendsWhatTheLayersBelowReadAndPutsItBack) {
    EXPECT_EQ(GetCurrentDocument(), &*session);
    EXPECT_EQ(GetCurrentOptions(), &session->GetOptions());
    EXPECT_EQ(GetDocumentFolders(), &*session);
    EXPECT_EQ(GEDCOMParser::GetGedcomRunHost(), &*session);
    EXPECT_EQ(GetFamilyDocument(), &*session);
    EXPECT_EQ(TRegistry<const ISettingsDocument>::Get(), &session->GetOptions());
    session->ChangeOptions([&](CTriboraOptions& options) { options.m_DateControlOptions.Living[0] = 77; });
    EXPECT_EQ(GetDateCheckOptions().Living[0], 77);
    EXPECT_EQ(GetCurrentFamily(), nullptr);

    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    EXPECT_EQ(GetCurrentFamily(), session->COpenFamily::GetFamily());
    EXPECT_EQ(GetCurrentFamilyFolder(), familyFolder);

    session->RemoveObserver(this);
    session.reset();
    EXPECT_EQ(GetCurrentDocument(), nullptr);
    EXPECT_EQ(GetCurrentOptions(), nullptr);
    EXPECT_EQ(GetCurrentFamily(), nullptr);
    EXPECT_EQ(GetDocumentFolders(), nullptr);
    EXPECT_EQ(GEDCOMParser::GetGedcomRunHost(), nullptr);
    EXPECT_EQ(GetFamilyDocument(), nullptr);
    EXPECT_EQ(TRegistry<const ISettingsDocument>::Get(), nullptr);
    EXPECT_EQ(GetPlaceContext(), nullptr);
    EXPECT_EQ(GetDateContext(), nullptr);
    EXPECT_EQ(GetDateCheckOptions().Living[0], 100);
}

TEST_F(FamilySessionTest, OpensAFamilyFolderWithItsInfoFileAndClosesIt) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva", L"Carl"});
    // The family-info file names Eva as the main person.
    CFamilyInfo info;
    info.m_strFamilyName = L"The Bergs";
    info.m_nMainPersonId = 1001;
    info.m_nGenerations = 4;
    ASSERT_TRUE(info.SaveFamilyInfo(familyFolder, session->GetOptions()));
    changes.clear();

    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    EXPECT_EQ(session->GetFamilyName(), L"The Bergs");
    EXPECT_EQ(session->GetFamilyFolder(), familyFolder);
    EXPECT_EQ(session->GetOptions().m_strLastFamily, familyFolder);
    EXPECT_EQ(session->GetGenerations(), 4);
    ASSERT_NE(session->GetMainPerson(), nullptr);
    EXPECT_EQ(session->GetMainPersonID(), 1001);
    EXPECT_EQ(session->GetMainPerson()->m_nSosaNumber, 1);
    EXPECT_EQ(session->GetTreePerson(), session->GetMainPerson());
    EXPECT_EQ(session->GetSelectedPerson(), session->GetMainPerson());
    EXPECT_FALSE(session->IsModified());
    EXPECT_EQ(session->GetKnownPersonCount(), 3);
    EXPECT_EQ(session->GetFamilyInfoText(), L"Family The Bergs, 3 persons");
    EXPECT_EQ(session->GetCaptionText(), L"The Bergs - Velmora 8");
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::Reload});

    // Closing writes the family-info file with the main person and forgets everything.
    session->SetZoom(150);
    session->CloseFamily();
    EXPECT_EQ(session->COpenFamily::GetFamily(), nullptr);
    EXPECT_EQ(session->GetMainPerson(), nullptr);
    EXPECT_EQ(session->GetSelectedPerson(), nullptr);
    EXPECT_EQ(session->GetMainPersonID(), 0);
    EXPECT_TRUE(session->GetFamilyFolder().empty());
    EXPECT_EQ(session->GetFamilyGenerationCount(), -1);
    EXPECT_EQ(session->GetFamilyInfoText(), L"");
    EXPECT_EQ(session->GetCaptionText(), L"Velmora 8");
    CFamilyInfo written;
    CTriboraOptions read;
    EXPECT_EQ(written.LoadFamilyInfo(familyFolder, read), 1001);
    EXPECT_EQ(written.m_nZoom, 150);
}

TEST_F(FamilySessionTest, AFolderWithoutFamilyDatabaseLeavesTheOpenFamilyOpen) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    CFamily* open = session->COpenFamily::GetFamily();
    fs::create_directories(folder / "empty");
    EXPECT_FALSE(session->OpenFamilyFolder(Wide(folder / "empty")));
    EXPECT_EQ(session->COpenFamily::GetFamily(), open);
    EXPECT_EQ(session->GetFamilyFolder(), familyFolder);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(L"Triborie.mdb"), std::wstring::npos);

    // A database that is not one: reported, and the open family stays open as well.
    folder.WriteFile("broken/Triborie.mdb", "not a database");
    EXPECT_FALSE(session->OpenFamilyFolder(Wide(folder / "broken")));
    EXPECT_EQ(session->COpenFamily::GetFamily(), open);
    EXPECT_EQ(session->GetFamilyFolder(), familyFolder);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[1].text.find(L"is not a family database"), std::wstring::npos);
}

TEST_F(FamilySessionTest, ANewFamilyIsMadeFromTheTemplateOrNotAtAll) {
    const std::wstring familyFolder = Wide(folder / "new" / "Tal");
    ASSERT_TRUE(session->NewFamily(L"Tal", familyFolder));
    EXPECT_TRUE(fs::exists(folder / "new" / "Tal" / "Triborie.mdb"));
    EXPECT_TRUE(fs::is_directory(folder / "new" / "Tal" / "Media"));
    EXPECT_TRUE(fs::exists(CFamilyInfo::GetFamilyInfoPath(familyFolder)));
    EXPECT_EQ(session->GetGenerations(), 1);
    EXPECT_EQ(session->IsNewFamily(), 1);
    EXPECT_EQ(session->GetKnownPersonCount(), 0);
    EXPECT_EQ(session->GetMainPerson(), nullptr);

    // Without the template nothing is closed or made.
    ScratchFolder program;
    SetExecutableFolderForTesting(program.Path());
    EXPECT_FALSE(session->NewFamily(L"Other", Wide(folder / "other")));
    SetExecutableFolderForTesting({});
    EXPECT_FALSE(fs::exists(folder / "other"));
    EXPECT_EQ(session->GetFamilyFolder(), familyFolder) << "the open family stays open";
    EXPECT_NE(session->COpenFamily::GetFamily(), nullptr);
}

TEST_F(FamilySessionTest, SaveWritesOnlyWhatCanBeWritten) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::Unchanged);

    CPerson* carl = session->COpenFamily::GetFamily()->CreatePerson(L"Carl", L"Berg", GENDER_MALE);
    session->AddPerson(carl);
    EXPECT_TRUE(session->IsModified());
    // Read-only mode writes nothing and says so; the change stays unsaved.
    session->ToggleReadOnly();
    EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::ReadOnly);
    EXPECT_FALSE(session->SaveDocument(familyFolder));
    EXPECT_TRUE(session->IsModified());
    session->ToggleReadOnly();
    EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::Saved);
    EXPECT_FALSE(session->IsModified());

    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    EXPECT_EQ(session->GetKnownPersonCount(), 3);
}

TEST_F(FamilySessionTest, AnImportGoesIntoAPrivateTemporaryFamily) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    changes.clear();

    CFamily* imported = session->ImportGEDCOMPath(Wide(WriteGedcom()));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported, session->COpenFamily::GetFamily());
    EXPECT_EQ(session->GetFamilyName(), L"Smith line");
    EXPECT_TRUE(session->IsTemporaryFamily());
    EXPECT_EQ(session->IsImportedFamily(), 1);
    EXPECT_FALSE(session->IsModified());
    EXPECT_EQ(session->GetKnownPersonCount(), 5);
    ASSERT_NE(session->GetMainPerson(), nullptr) << "the first known person";
    EXPECT_EQ(session->GetMainPerson()->m_nSosaNumber, 1);
    EXPECT_EQ(session->GetSelectedPerson(), session->GetMainPerson());
    EXPECT_EQ(logs, 1);
    EXPECT_EQ(waitCursor, 0);
    EXPECT_EQ(changes.back().kind, EFamilyChange::Reload);
    EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::NeedsSaveAs);

    // The temporary folder is private, and names of any kind stay inside it.
    const fs::path database = ToFileSystemPath(session->GetFamilyDatabase());
    const fs::path root = database.parent_path().parent_path();
    struct stat info {};
    ASSERT_EQ(::stat(root.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(database.parent_path().filename(), "Smith line");
    ui.Answer(IDNO); // the imported family is not kept
    ASSERT_NE(session->CreateTemporaryFamily(L"../../escape"), nullptr);
    EXPECT_EQ(ToFileSystemPath(session->GetFamilyDatabase()).parent_path().parent_path(), root);
    EXPECT_FALSE(fs::exists(database.parent_path())) << "a family given up goes with its folder";

    // A second import of a file of the same name takes the plain name once the first is given up.
    const fs::path escape = ToFileSystemPath(session->GetFamilyDatabase()).parent_path();
    ui.Answer(IDNO);
    ASSERT_NE(session->CreateTemporaryFamily(L"../../escape"), nullptr);
    EXPECT_EQ(ToFileSystemPath(session->GetFamilyDatabase()).parent_path(), escape);
    EXPECT_TRUE(fs::exists(ToFileSystemPath(session->GetFamilyDatabase())));

    // The old family's info file was written when it closed; the temporary ones go at the end.
    EXPECT_TRUE(fs::exists(CFamilyInfo::GetFamilyInfoPath(familyFolder)));
    session->RemoveObserver(this);
    session.reset();
    EXPECT_FALSE(fs::exists(root));
}

// The settings change only through the session: each change is one Options hint; the options
// dialog's change is written to the settings file at once, any other with the session's end, and
// a failed write is reported by the result while the change stays made.
TEST_F(FamilySessionTest, SettingsChangeThroughTheSessionAndAreKeptWhenTheyWereKeptBefore) {
    const std::wstring settingsFolder = Wide(folder / "settings");
    const auto stored = [&] {
        CTriboraOptions read;
        read.Load(settingsFolder);
        return std::make_tuple(read.m_nTreeDirection, read.m_nInfo, read.m_nTreeDensity);
    };
    changes.clear();
    EXPECT_TRUE(session->ChangeOptions([](CTriboraOptions& options) { options.m_nTreeDirection = 0; }));
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::Options});
    EXPECT_EQ(session->GetOptions().m_nTreeDirection, 0);
    EXPECT_EQ(stored(), std::make_tuple(1, 0, 0)) << "kept for the session's end";

    changes.clear();
    EXPECT_TRUE(session->ChangeOptions([](CTriboraOptions& options) { options.m_nInfo = 1; },
                                       CFamilySession::EOptionsSave::Now));
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::Options});
    EXPECT_EQ(stored(), std::make_tuple(0, 1, 0)) << "the file holds every setting as it stands";

    session->ChangeOptions([](CTriboraOptions& options) { options.m_nTreeDensity = 1; });
    session->RemoveObserver(this);
    session.reset();
    EXPECT_EQ(stored(), std::make_tuple(0, 1, 1)) << "written at the session's end";
    session.emplace(settingsFolder);
    session->AddObserver(this);
    EXPECT_EQ(session->GetOptions().m_nTreeDensity, 1) << "read again by the next session";

    fs::remove_all(settingsFolder);
    changes.clear();
    EXPECT_FALSE(session->ChangeOptions([](CTriboraOptions& options) { options.m_nInfo = 0; },
                                        CFamilySession::EOptionsSave::Now));
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::Options});
    EXPECT_EQ(session->GetOptions().m_nInfo, 0);
}

// The tree's choice of the partnership to show beside a selected person goes through the session:
// partners, or a child and its parent, make the partnership that links them the current one with
// its own hint; the family is not changed by it. Persons not so linked change nothing.
TEST_F(FamilySessionTest, ThePartnershipToShowIsChosenThroughTheSession) {
    ASSERT_TRUE(session->OpenFamilyFolder(MakeFamily("Berg", {L"Adam", L"Eva", L"Carl"})));
    CFamily& family = *session->COpenFamily::GetFamily();
    const auto named = [&](const std::wstring& given) -> CPerson* {
        for (IFamilyObject* record : *session->COpenFamily::GetFamily()->m_pPersonArray)
            if (auto* person = dynamic_cast<CPerson*>(record);
                person && person->GetActualName() && person->GetActualName()->GetGivenNames() == given)
                return person;
        return nullptr;
    };
    CPerson* adam = named(L"Adam");
    CPerson* carl = named(L"Carl");
    CPerson* eva = named(L"Eva");
    CPerson* ida = family.CreatePerson(L"Ida", L"Moor", GENDER_FEMALE);
    CRelationship* second = family.AddPartnerToPerson(adam, ida, 0);
    ASSERT_TRUE(adam && carl && eva && second);
    const unsigned long long revision = session->GetRevision();
    const bool modified = session->IsModified();

    changes.clear();
    EXPECT_TRUE(session->ShowPartnershipBetween(adam, ida));
    EXPECT_TRUE(second->m_bCurrent);
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::CurrentPartnership});
    EXPECT_EQ(changes[0].person, ida);

    changes.clear();
    EXPECT_TRUE(session->ShowPartnershipBetween(carl, eva)) << "the child's parents";
    EXPECT_FALSE(second->m_bCurrent);
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::CurrentPartnership});

    changes.clear();
    EXPECT_FALSE(session->ShowPartnershipBetween(carl, ida));
    EXPECT_FALSE(session->ShowPartnershipBetween(nullptr, ida));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(session->GetRevision(), revision);
    EXPECT_EQ(session->IsModified(), modified);
}

// What is done ahead while the program is idle comes to an end, and the look-ups it made answer.
TEST_F(FamilySessionTest, TheWorkDoneAheadEndsAndItsLookupsAnswer) {
    ASSERT_NE(session->ImportGEDCOMPath(Wide(WriteGedcom())), nullptr);
    int steps = 0;
    while (session->AdvanceIdleWork() && steps < 1000)
        ++steps;
    EXPECT_LT(steps, 1000);
    IFamilyGroup::ObjectArray events;
    session->COpenFamily::GetFamily()->m_Events.CollectForObject(session->GetMainPerson()->m_nID, events, OBJECT_PERSON);
    EXPECT_FALSE(events.empty());
}

TEST_F(FamilySessionTest, AnImportIntoTheOpenFamilyMarksItModified) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    GEDCOMParser::GedcomImportOptions options;
    options.pathParts = GEDCOMParser::SplitFilePath(Wide(WriteGedcom()));
    options.currentFamily = 1;
    options.codePage = GEDCOMParser::CP_UTF8;
    importOptions = options;
    CFamily* open = session->COpenFamily::GetFamily();
    EXPECT_EQ(session->ImportGEDCOM(), open);
    EXPECT_EQ(session->GetKnownPersonCount(), 7);
    EXPECT_TRUE(session->IsModified());
    EXPECT_FALSE(session->IsTemporaryFamily());
    EXPECT_EQ(session->GetFamilyFolder(), familyFolder);
    EXPECT_EQ(session->Save(), CFamilySession::ESaveResult::NeedsSaveAs) << "an imported family";

    // A cancelled dialog changes nothing.
    importOptions.reset();
    EXPECT_EQ(session->ImportGEDCOM(), nullptr);
    EXPECT_EQ(session->COpenFamily::GetFamily(), open);
}

TEST_F(FamilySessionTest, TheExportKeepsTheFamilysNameAndFolder) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    const std::wstring name = session->GetFamilyName();
    GEDCOMParser::GedcomExportOptions options;
    options.pathParts = GEDCOMParser::SplitFilePath(Wide(folder / "export" / "berg.ged"));
    options.codePage = GEDCOMParser::CP_UTF8;
    exportOptions = options;
    fs::create_directories(folder / "export");
    session->ExportGEDCOM();
    EXPECT_TRUE(fs::exists(folder / "export" / "berg.ged"));
    EXPECT_EQ(session->GetFamilyName(), name);
    EXPECT_EQ(session->GetFamilyFolder(), familyFolder);
    EXPECT_EQ(session->GetExportFolder(), Wide(folder / "export"));
    EXPECT_EQ(logs, 1);
}

TEST_F(FamilySessionTest, DocumentOperationsEndInTheModifiedFlagAndOneHint) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva", L"Carl"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    CPerson* adam = session->COpenFamily::GetFamily()->GetPersonByID(1000);
    CPerson* carl = session->COpenFamily::GetFamily()->GetPersonByID(1002);
    ASSERT_EQ(session->GetMainPerson(), adam);
    changes.clear();

    session->SetMainPerson(1002);
    EXPECT_EQ(session->GetMainPerson(), carl);
    EXPECT_EQ(carl->m_bActual, 1);
    EXPECT_EQ(adam->m_bActual, 0) << "only the main person carries the mark";
    EXPECT_EQ(carl->m_nSosaNumber, 1);
    EXPECT_EQ(adam->m_nSosaNumber, 2) << "renumbered from the new main person";
    EXPECT_EQ(session->GetTreePerson(), carl);
    EXPECT_EQ(session->GetSelectedPerson(), carl);
    EXPECT_TRUE(session->IsModified());
    EXPECT_EQ(Kinds(), (std::vector<EFamilyChange>{EFamilyChange::MainPerson, EFamilyChange::TreePerson}));

    // An identifier that names nobody, or the main person again, changes nothing.
    changes.clear();
    session->SetMainPerson(4711);
    session->SetMainPerson(1002);
    EXPECT_EQ(session->GetMainPerson(), carl);
    EXPECT_TRUE(changes.empty());

    // The person editor's merge.
    unsigned long long revision = session->GetRevision();
    CFamily* family = session->COpenFamily::GetFamily();
    family->FillLinkedObjectsForPerson(adam);
    ASSERT_NE(adam->AddEvent(EVENT_TYPE_BIRTH, L"12.03.1900", L"Berlin"), nullptr);
    EXPECT_EQ(session->UpdateLinkedObjectsForPerson(adam), 1);
    EXPECT_NE(session->GetRevision(), revision);
    EXPECT_TRUE(session->IsModified());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, EFamilyChange::PersonChanged);
    EXPECT_EQ(changes[0].person, adam);

    changes.clear();
    session->SetSelectedPerson(adam);
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::SelectedPerson});

    // An observer that removes itself while it is told is not told again.
    struct Once : IFamilyObserver {
        CFamilySession* session = nullptr;
        int told = 0;
        void OnFamilyChange(const CFamilyChange&) override {
            ++told;
            session->RemoveObserver(this);
        }
    } once;
    once.session = &*session;
    session->AddObserver(&once);
    session->SetSelectedPerson(carl);
    session->SetSelectedPerson(adam);
    EXPECT_EQ(once.told, 1);
}

// The windows end before the document: a session that ends with a family open tells no
// observer about the closing, since none may be left to hear it.
// The document's values (generations, zoom, search criteria, folders, settings) change through
// operations that send their own hint, once, and only when the value changed; none of them is a
// change of the family, which the revision counts.
TEST_F(FamilySessionTest, TheDocumentsValuesEachSendTheirHintAndLeaveTheFamilyUnmodified) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    const unsigned long long revision = session->GetRevision();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<EFamilyChange> hints;
    };
    const Case cases[] = {
        {"generations", [&] { session->SetGenerations(3, 7); }, {EFamilyChange::Generations}},
        {"the same generations", [&] { session->SetGenerations(3, 7); }, {}},
        {"zoom", [&] { session->SetZoom(140); }, {EFamilyChange::Zoom}},
        {"the same zoom", [&] { session->SetZoom(140); }, {}},
        {"search criteria",
         [&] { session->SetSearchCriteria({SearchCriteriaSet()}); },
         {EFamilyChange::SearchCriteria}},
        {"import folder", [&] { session->SetLastGedcomFolder(L"/gedcom"); }, {EFamilyChange::LastFolders}},
        {"export folder", [&] { session->SetExportFolder(L"/export"); }, {EFamilyChange::LastFolders}},
        {"the same export folder", [&] { session->SetExportFolder(L"/export"); }, {}},
        {"settings", [&] { session->ChangeOptions([](CTriboraOptions&) {}); }, {EFamilyChange::Options}},
        {"the tree's layout",
         [&] {
             session->ChangeOptions([](CTriboraOptions&) {}, CFamilySession::EOptionsSave::WithSession,
                                    CFamilySession::EOptionsScope::TreeLayout);
         },
         {EFamilyChange::TreeLayout}},
        {"a window's own setting",
         [&] {
             session->ChangeOptions([](CTriboraOptions&) {}, CFamilySession::EOptionsSave::WithSession,
                                    CFamilySession::EOptionsScope::OwnWindow);
         },
         {EFamilyChange::WindowSetting}},
        {"the chosen generations", [&] { session->KeepChosenGenerations(); }, {}},
    };
    for (const Case& c : cases) {
        changes.clear();
        c.change();
        EXPECT_EQ(Kinds(), c.hints) << c.what;
        EXPECT_FALSE(session->IsModified()) << c.what;
    }
    EXPECT_EQ(session->GetGenerations(), 3);
    EXPECT_EQ(session->GetMaxGenerations(), 7);
    EXPECT_EQ(session->GetZoom(), 140);
    EXPECT_EQ(session->GetSearchCriteria().size(), 1u);
    EXPECT_EQ(session->GetGedcomFolder(), L"/gedcom");
    EXPECT_EQ(session->GetExportFolder(), L"/export");
    EXPECT_EQ(session->GetRevision(), revision);

    // A change of the family made by a command: a new revision, modified, its hint.
    changes.clear();
    session->FamilyChanged(EFamilyChange::Relationships, session->GetMainPerson());
    EXPECT_NE(session->GetRevision(), revision);
    EXPECT_TRUE(session->IsModified());
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::Relationships});
    // Without a family nothing changes and nobody is told.
    session->CloseFamily();
    changes.clear();
    const unsigned long long closed = session->GetRevision();
    session->FamilyChanged(EFamilyChange::PersonChanged);
    EXPECT_EQ(session->GetRevision(), closed);
    EXPECT_TRUE(changes.empty());
}

// The windows hold the family's records to read and hand them back to the session's operations,
// which change the family's own record; a record the family does not hold (a copy of one with the
// same identifier) changes nothing and nobody is told.
TEST_F(FamilySessionTest, TheOperationsChangeTheFamilysOwnRecordOfWhatAWindowShows) {
    ASSERT_TRUE(session->OpenFamilyFolder(MakeFamily("Berg", {L"Adam", L"Eva"})));
    const CPerson* eva = session->GetPersonByID(1001);
    ASSERT_NE(eva, nullptr);
    CPerson evaCopy(0);
    evaCopy.CopyFrom(eva);
    evaCopy.m_nID = eva->m_nID;
    changes.clear();
    session->SetSelectedPerson(&evaCopy);
    EXPECT_NE(session->GetSelectedPerson(), &evaCopy);
    EXPECT_TRUE(changes.empty());
    session->SetSelectedPerson(eva);
    EXPECT_EQ(session->GetSelectedPerson(), eva);
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::SelectedPerson});

    auto paul = std::make_unique<CWitness>(0);
    paul->SetGivenNames(L"Paul");
    paul->SetSurname(L"Stein");
    const CWitness* held = AddIndividual(*session, std::move(paul));
    ASSERT_NE(held, nullptr);
    CWitness edited(0);
    edited.CopyFrom(held);
    edited.SetGivenNames(L"Paula");
    CWitness stranger(0);
    stranger.CopyFrom(held);
    changes.clear();
    ApplyWitnessEdit(*session, stranger, edited);
    DeleteWitness(*session, stranger);
    EXPECT_EQ(held->GetGivenNames(), L"Paul");
    EXPECT_TRUE(held->IsLive());
    EXPECT_TRUE(changes.empty());
    ApplyWitnessEdit(*session, *held, edited);
    EXPECT_EQ(held->GetGivenNames(), L"Paula");
    EXPECT_EQ(held->m_nID, stranger.m_nID) << "the record keeps its identifier";
    DeleteWitness(*session, *held);
    EXPECT_TRUE(held->IsDeleted());
    EXPECT_EQ(Kinds(), (std::vector<EFamilyChange>{EFamilyChange::Individuals, EFamilyChange::Individuals}));
}

TEST_F(FamilySessionTest, AnEndingSessionTellsNoObserver) {
    ASSERT_TRUE(session->OpenFamilyFolder(MakeFamily("Berg", {L"Adam", L"Eva"})));
    changes.clear();
    session.reset();
    EXPECT_TRUE(changes.empty());
}

// The person editor's road: the working collections for the edit, the merge on Apply with a
// witness that brings a person of its own, and nothing left when the edit ends.
TEST_F(FamilySessionTest, APersonEditMergesOnApplyAndLeavesNothingWhenItEnds) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    CPerson* adam = session->COpenFamily::GetFamily()->GetPersonByID(1000);
    CFamily* family = session->COpenFamily::GetFamily();
    changes.clear();
    {
        CFamilyEdit& edit = *session->BeginEdit(*adam);
        CPerson& working = edit.GetPerson();
        ASSERT_NE(working.m_pWitnesses, nullptr);
        CEventF* birth = working.AddEvent(EVENT_TYPE_BIRTH, L"12.03.1900", L"");
        ASSERT_NE(birth, nullptr);
        auto* witness = new CWitness(1);
        witness->SetObject(OBJECT_EVENT, birth->m_nID);
        witness->SetGivenNames(L"Wilma");
        witness->SetSurname(L"Wald");
        witness->ForceState(STATE_NEW);
        witness->m_pPerson = std::make_unique<CPerson>(1);
        const int witnessPerson = witness->m_pPerson->m_nID;
        working.m_pWitnesses->Add(witness);
        // A witness deleted in the editor takes its person along.
        auto* dropped = new CWitness(1);
        dropped->SetObject(OBJECT_EVENT, birth->m_nID);
        dropped->ForceState(STATE_DELETED);
        dropped->m_pPerson = std::make_unique<CPerson>(1);
        working.m_pWitnesses->Add(dropped);
        edit.Apply();
        EXPECT_NE(family->GetPersonByID(witnessPerson), nullptr);
        EXPECT_EQ(witness->m_nPersonLink, WITNESS_PERSON_OF_FAMILY);
        session->EndEdit();
    }
    EXPECT_EQ(adam->m_pEvents, nullptr) << "the working collections belong to the edit's copy";
    EXPECT_NE(family->GetPersonEvent(EVENT_TYPE_BIRTH, 1000), nullptr);
    EXPECT_TRUE(session->IsModified());
    // One hint for the whole apply; the witness's person joined the family, so it names that.
    EXPECT_EQ(Kinds(), std::vector<EFamilyChange>{EFamilyChange::PersonAdded});

    // An edit that ends without Apply changes nothing.
    const unsigned long long revision = session->GetRevision();
    changes.clear();
    {
        ASSERT_NE(session->BeginEdit(*adam), nullptr);
        ASSERT_NE(session->GetEdit()->GetPerson().AddEvent(EVENT_TYPE_DEATH, L"1970", L""), nullptr);
        session->EndEdit();
    }
    EXPECT_EQ(family->GetPersonEvent(EVENT_TYPE_DEATH, 1000), nullptr);
    EXPECT_EQ(session->GetRevision(), revision);
    EXPECT_TRUE(changes.empty());
}

TEST_F(FamilySessionTest, TheDateCheckShowsItsConflictsWithTheFamilysName) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    EXPECT_TRUE(session->VerifyFamilyDates(nullptr, false));
    CFamily* family = session->COpenFamily::GetFamily();
    CPerson* adam = session->COpenFamily::GetFamily()->GetPersonByID(1000);
    family->FillLinkedObjectsForPerson(adam);
    ASSERT_NE(adam->AddEvent(EVENT_TYPE_BIRTH, L"12.03.1900", L""), nullptr);
    ASSERT_NE(adam->AddEvent(EVENT_TYPE_DEATH, L"01.01.1890", L""), nullptr);
    adam->m_bLiving = 0;
    session->UpdateLinkedObjectsForPerson(adam);
    EXPECT_FALSE(session->VerifyFamilyDates(nullptr, false));
    ASSERT_EQ(bigMessages.size(), 1u);
    EXPECT_EQ(bigMessages[0].rfind(L"Family: Berg\n", 0), 0u);
    // The report reads as the filled text: the conflict lines in the place of "%s", then a line feed.
    const std::wstring head =
        L"Family: Berg\nDate's verification is finished.\nConflict of dates is detected:\n\n";
    EXPECT_EQ(bigMessages[0].rfind(head, 0), 0u) << std::string(bigMessages[0].begin(), bigMessages[0].end());
    EXPECT_NE(bigMessages[0].find(L"Adam", head.size()), std::wstring::npos);
    EXPECT_EQ(bigMessages[0].back(), L'\n');
}

// Two families opened and closed one after the other, with an import between them: nothing of
// one reaches the next, and the process is as clean afterwards as before.
TEST_F(FamilySessionTest, FamiliesOneAfterTheOtherLeaveNothingBehind) {
    const std::string clean = SharedFamilyState();
    const std::wstring first = MakeFamily("First", {L"Adam", L"Eva", L"Carl", L"Dora", L"Emil", L"Fritz"});
    const std::wstring second = MakeFamily("Second", {L"Gustav"});
    EXPECT_EQ(SharedFamilyState(), clean);

    ASSERT_TRUE(session->OpenFamilyFolder(first));
    session->COpenFamily::GetFamily()->m_NamesPrefixSuffix.AddNameParts(L"Dr.", nullptr, nullptr);
    session->CloseFamily();
    EXPECT_EQ(SharedFamilyState(), clean);

    ASSERT_NE(session->ImportGEDCOMPath(Wide(WriteGedcom())), nullptr);
    EXPECT_NE(SharedFamilyState(), clean);
    session->CloseFamily();
    EXPECT_EQ(SharedFamilyState(), clean);

    ASSERT_TRUE(session->OpenFamilyFolder(second));
    EXPECT_EQ(session->GetKnownPersonCount(), 1);
    EXPECT_EQ(session->COpenFamily::GetFamily()->CreatePerson(L"Hanna", L"Berg", GENDER_FEMALE)->m_nID, 1001)
        << "the next identifier follows this family's own records";
    for (const CValue* part : CNamesPrefixSuffix::GetValues())
        EXPECT_TRUE(part->m_bSystemType) << "the first family's own name part went with it";
    session->CloseFamily();
    EXPECT_EQ(SharedFamilyState(), clean);
}

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer: a whole cycle of a session (open, import, save, close, end)
// leaves no memory that nothing points to.
TEST_F(FamilySessionTest, AnOpenCloseCycleLeaksNothing) {
    const std::wstring familyFolder = MakeFamily("Berg", {L"Adam", L"Eva", L"Carl"});
    ASSERT_TRUE(session->OpenFamilyFolder(familyFolder));
    session->SetMainPerson(1002);
    ui.Answer(IDNO); // the changed main person is not kept
    ASSERT_NE(session->ImportGEDCOMPath(Wide(WriteGedcom())), nullptr);
    session->CloseFamily();
    session->RemoveObserver(this);
    session.reset();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
#endif

} // namespace
