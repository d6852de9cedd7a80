#pragma once
// A document for import runs in tests: new families made from the shipped template database
// in private folders, the open family, scripted import options, and what the run showed.

#include "gedcom/engine/GedcomParser.h"
#include "gedcom/format/ValueConversions.h"
#include "gedcom/log/GedcomLog.h"
#include "gedcom/run/IGedcomRunHost.h"
#include "tests/model/family/TemplateFamily.h"
#include "tests/support/RecordingUserInterface.h"

#include <filesystem>
#include <memory>
#include <string>

class ImportRunTest : public TemplateFamilyTest, public GEDCOMParser::IGedcomRunHost {
protected:
    void SetUp() override {
        TemplateFamilyTest::SetUp();
        m_previousHost = GEDCOMParser::SetGedcomRunHost(this);
    }
    void TearDown() override {
        GEDCOMParser::SetGedcomRunHost(m_previousHost);
        TemplateFamilyTest::TearDown();
    }

    // --- The document side -------------------------------------------------------------------
    CFamily* CreateTemporaryFamily(const std::wstring& familyName) override {
        ++created;
        if (failNewFamily)
            return nullptr;
        family.reset();
        const std::filesystem::path dir = folder / ("new" + std::to_string(created));
        std::filesystem::create_directories(dir);
        const std::filesystem::path path = dir / "Triborie.mdb";
        std::filesystem::copy_file(ExecutableFolder() / "Databases" / "velmora_template.mdb", path,
                                   std::filesystem::copy_options::overwrite_existing);
        ResetObjectIDs();
        family = std::make_unique<CFamily>();
        if (!family->OpenFamilyDatabase(path.wstring(), 0, s_reference, 0, 1, nullptr)) {
            family.reset();
            return nullptr;
        }
        familyName_ = familyName;
        return family.get();
    }
    CFamily* GetOpenFamily() override { return family.get(); }
    void DiscardTemporaryFamily(CFamily* discarded) override {
        ++discards;
        if (discarded == family.get())
            family.reset();
    }
    bool KeepsMediaInAlbum() const override { return false; }
    void SetAlbumFolder(const std::wstring& album) override { albumFolder = album; }
    void SetLastGedcomFolder(const std::wstring& last) override { lastGedcomFolder = last; }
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
    }
    void BeginWaitCursor() override { ++waitCursor; }
    void EndWaitCursor() override { --waitCursor; }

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
        parser = std::make_unique<GEDCOMParser::GedcomParser>();
        return parser->OnImportGEDCOM();
    }
    // The family's linking after an import, as the document runs it.
    void InitializeImported() { family->InitializeFamily(0, nullptr); }
    // Saves the family and opens its file again.
    bool SaveAndReopen() {
        const std::wstring path = family->m_strDatabasePath;
        if (!family->Save(nullptr))
            return false;
        family.reset();
        ResetObjectIDs();
        family = std::make_unique<CFamily>();
        return family->OpenFamilyDatabase(path, 0, s_reference, 0, 1, nullptr) != 0;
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

    GEDCOMParser::GedcomImportOptions importOptions;
    std::unique_ptr<GEDCOMParser::GedcomParser> parser;
    RecordingUserInterface ui;
    bool acceptDialog = true;
    bool failNewFamily = false;
    int created = 0;
    int discards = 0;
    int logsShown = 0;
    int waitCursor = 0;
    int shownMode = -1;
    std::size_t shownEndMessages = 0;
    std::wstring familyName_;
    std::wstring albumFolder;
    std::wstring lastGedcomFolder;

private:
    GEDCOMParser::IGedcomRunHost* m_previousHost = nullptr;
};
