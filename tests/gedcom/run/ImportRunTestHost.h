#pragma once
// The family session as the document of import runs in tests: new families made from the
// shipped template database in its private folder, the open family, scripted import options,
// and what the run showed. The session counts the new families a run asked for and gave back.

#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/run/GedcomImportRun.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/files/PathHelpers.h"
#include "session/family/CFamilySession.h"
#include "session/family/IDocumentWindows.h"
#include "tests/model/family/FamilyHandle.h"
#include "tests/support/RecordingUserInterface.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

// The real session, with a switch that makes the next new family fail.
class CountingSession : public CFamilySession {
public:
    using CFamilySession::CFamilySession;
    CFamily* CreateTemporaryFamily(const std::wstring& familyName) override {
        ++created;
        return failNewFamily ? nullptr : CFamilySession::CreateTemporaryFamily(familyName);
    }
    void DiscardTemporaryFamily(CFamily* family) override {
        ++discards;
        CFamilySession::DiscardTemporaryFamily(family);
    }
    // Called by a run into a new family that keeps media in the album, once it has its family.
    void SetAlbumFolder(const std::wstring& folder) override {
        if (failInRun)
            throw std::runtime_error("failure inside the run");
        CFamilySession::SetAlbumFolder(folder);
    }
    int created = 0;
    int discards = 0;
    bool failNewFamily = false;
    bool failInRun = false;
};

class ImportRunTest : public ::testing::Test, public IDocumentWindows {
protected:
    void SetUp() override {
        SetLocalNowForTesting({2024, 3, 1, 8, 0, 0});
        ASSERT_TRUE(session.OpenSystemDatabase());
    }
    void TearDown() override {
        importRun.reset();
        session.CloseFamily();
        SetClockForTesting({});
    }

    // --- The windows of the document -------------------------------------------------------------
    bool EditImportOptions(GEDCOMParser::GedcomImportOptions& options) override {
        if (!acceptDialog)
            return false;
        options = importOptions;
        return true;
    }
    bool EditExportOptions(GEDCOMParser::GedcomExportOptions&, std::wstring*, std::wstring*) override {
        return false;
    }
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>& log) override {
        ++logsShown;
        // The run empties the log after the dialog; what the dialog showed is kept here.
        shownMode = log->GetMode();
        shownEndMessages = log->GetEndMessage() ? log->GetEndMessage()->size() : 0;
        shownEnd.clear();
        if (log->GetEndMessage())
            for (const auto& entry : *log->GetEndMessage())
                shownEnd.push_back(entry->Message());
        shownWarnings.clear();
        if (log->GetWarnings())
            for (const auto& entry : *log->GetWarnings())
                shownWarnings.push_back(entry->Message());
        shownStatistics.clear();
        for (const auto& entry : *log->GetStatistics())
            shownStatistics.push_back(entry->Message());
    }
    void BeginWaitCursor() override { ++waitCursor; }
    void EndWaitCursor() override { --waitCursor; }
    void ShowBigMessage(const std::wstring&, const std::wstring&, std::wstring) override {}

    // The family folder "family" of the scratch folder, made from the template the first time,
    // opened as the program opens a family folder; 1 when it was opened.
    int Open() {
        const std::filesystem::path familyFolder = folder / "family";
        if (!std::filesystem::exists(familyFolder / "Triborie.mdb")) {
            std::filesystem::create_directories(familyFolder);
            std::filesystem::copy_file(ExecutableFolder() / "Databases" / "velmora_template.mdb",
                                       familyFolder / "Triborie.mdb");
        }
        return session.OpenFamilyFolder(familyFolder.wstring()) ? 1 : 0;
    }

    // --- Running imports ---------------------------------------------------------------------
    // The import command on a file of the given text, into a new family or (current) the open
    // one; the family that comes back.
    CFamily* ImportText(const std::string& text, int current = 0, int statisticsMode = 1) {
        return ImportPath(folder.WriteFile("import.ged", text), current, statisticsMode);
    }
    CFamily* ImportPath(const std::filesystem::path& path, int current = 0, int statisticsMode = 1) {
        importOptions = {};
        importOptions.pathParts = GEDCOMParser::SplitFilePath(path.wstring());
        importOptions.currentFamily = current;
        importOptions.statisticsMode = statisticsMode;
        importOptions.codePage = GEDCOMParser::CP_UTF8;
        if (current == 0)
            GiveUpOpenFamily();
        importRun = std::make_unique<GEDCOMParser::GedcomImportRun>();
        return importRun->OnImportGEDCOM();
    }
    // The family's linking after an import, as the document runs it.
    void InitializeImported() { family->InitializeFamily(0, nullptr); }
    // Saves the family and opens it again from disk: a copy of its folder, since the folder of
    // an import family goes when that family is given up.
    bool SaveAndReopen() {
        if (!family->Save(nullptr))
            return false;
        std::wstring familyFolder;
        GetFolderOfPath(family->m_strDatabasePath, familyFolder, true);
        const std::filesystem::path copy = folder / ("reopened " + std::to_string(++reopened));
        std::error_code ec;
        std::filesystem::copy(ToFileSystemPath(familyFolder), copy, std::filesystem::copy_options::recursive,
                              ec);
        if (ec)
            return false;
        GiveUpOpenFamily();
        return session.OpenFamilyFolder(copy.wstring());
    }
    // Answers No ahead to the question whether the open family is to be saved before it is
    // given up, where the session will ask it (a changed family or an unsaved import).
    void GiveUpOpenFamily() {
        if (session.IsTemporaryFamily() || session.IsModified())
            ui.Answer(IDNO);
    }

    // --- Counting ------------------------------------------------------------------------------
    template <class TCollection> static int Live(TCollection& collection) {
        int count = 0;
        for (IFamilyObject* record : *collection.GetArray())
            count += record && record->IsLive();
        return count;
    }
    int Persons(bool placeholders = false) {
        int count = 0;
        for (IFamilyObject* record : *family->m_Individuals.GetArray()) {
            auto* person = static_cast<CPerson*>(record);
            count += person->IsLive() && (placeholders || !person->m_bUnknownPerson);
        }
        return count;
    }
    int Relationships(int type) {
        int count = 0;
        for (IFamilyObject* record : *family->m_Relationships.GetArray())
            count += record->IsLive() && static_cast<CRelationship*>(record)->m_nRelationshipType == type;
        return count;
    }

    ScratchFolder folder;
    RecordingUserInterface ui;
    CountingSession session{(folder / "settings").wstring()};
    FamilyHandle family{session};
    GEDCOMParser::GedcomImportOptions importOptions;
    std::unique_ptr<GEDCOMParser::GedcomImportRun> importRun;
    bool acceptDialog = true;
    int reopened = 0;
    int& created = session.created;
    int& discards = session.discards;
    bool& failNewFamily = session.failNewFamily;
    int logsShown = 0;
    int waitCursor = 0;
    int shownMode = -1;
    std::size_t shownEndMessages = 0;
    // The texts of the end message as the log showed them.
    std::vector<std::wstring> shownEnd;
    // The warnings the log showed (detailed mode), each as its text.
    std::vector<std::wstring> shownWarnings;
    // The statistics' counts as the log showed them, in their order.
    std::vector<std::wstring> shownStatistics;
    const std::wstring& familyName_ = session.GetFamilyName();
    const std::wstring& lastGedcomFolder = session.GetGedcomFolder();

private:
    TScopedRegistration<IDocumentWindows> m_lent{this};
};
