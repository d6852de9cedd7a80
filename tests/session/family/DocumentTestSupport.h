#pragma once
// What the tests of the family document share: recording windows that answer the document's
// dialogs from a script, and readers of what the document left on disk (family database,
// family-info file, settings file) that look at the files themselves.

#include "session/family/CFamilyNewData.h"
#include "session/family/IDocumentWindows.h"
#include "gedcom/format/GedcomExportOptions.h"
#include "gedcom/format/GedcomImportOptions.h"

#include <pugixml.hpp>
#include <sqlite3.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The document's dialogs answered from queues: each call takes the next answer, and a call
// without one counts as cancelled. Everything asked is kept.
class RecordingDocumentWindows : public IDocumentWindows {
public:
    struct NewFamily {
        std::wstring name;
        std::wstring folderName;
        std::wstring parentFolder;
    };

    bool EditImportOptions(GEDCOMParser::GedcomImportOptions& options) override {
        ++importDialogs;
        if (importAnswers.empty())
            return false;
        options = importAnswers.front();
        importAnswers.pop_front();
        return true;
    }
    bool EditExportOptions(GEDCOMParser::GedcomExportOptions& options, std::wstring* familyName,
                           std::wstring* exportFolder) override {
        ++exportDialogs;
        if (exportAnswers.empty())
            return false;
        options = exportAnswers.front();
        exportAnswers.pop_front();
        // The dialog writes back the file's base name and folder, as the real one does.
        *familyName = options.pathParts.baseName;
        *exportFolder = options.pathParts.folder;
        return true;
    }
    void ShowGedcomLog(const std::shared_ptr<GEDCOMParser::GedcomLog>&) override { ++logs; }
    void BeginWaitCursor() override { ++waitCursor; }
    void EndWaitCursor() override { --waitCursor; }
    void ShowBigMessage(const std::wstring& title, const std::wstring& heading, std::wstring text) override {
        bigMessages.push_back(title + L"\n" + heading + L"\n" + text);
    }
    bool BrowseForFolder(const std::wstring& title, const std::wstring& startFolder,
                         std::wstring& chosen) override {
        pickerTitles.push_back(title);
        pickerStarts.push_back(startFolder);
        if (folders.empty())
            return false;
        chosen = folders.front();
        folders.pop_front();
        return true;
    }
    bool EditNewFamily(CFamilyNewData& data) override {
        if (newFamilies.empty())
            return false;
        data.m_strName = newFamilies.front().name;
        data.m_strFolderName = newFamilies.front().folderName;
        if (!newFamilies.front().parentFolder.empty())
            data.m_strParentFolder = newFamilies.front().parentFolder;
        newFamilies.pop_front();
        // The dialog closes with OK only on accepted values.
        return data.CheckValues() == 0;
    }
    bool EditFamilyName(std::wstring& name) override {
        if (names.empty())
            return false;
        name = names.front();
        names.pop_front();
        return true;
    }
    void AddToRecentFiles(const std::wstring& folder) override { recent.push_back(folder); }

    std::deque<GEDCOMParser::GedcomImportOptions> importAnswers;
    std::deque<GEDCOMParser::GedcomExportOptions> exportAnswers;
    std::deque<std::wstring> folders;
    std::deque<NewFamily> newFamilies;
    std::deque<std::wstring> names;

    std::vector<std::wstring> pickerTitles;
    std::vector<std::wstring> pickerStarts;
    std::vector<std::wstring> bigMessages;
    std::vector<std::wstring> recent;
    int importDialogs = 0;
    int exportDialogs = 0;
    int logs = 0;
    int waitCursor = 0;
};

// A look at a family database file through a connection of its own.
class DatabaseOnDisk {
public:
    explicit DatabaseOnDisk(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~DatabaseOnDisk() { sqlite3_close(m_db); }
    DatabaseOnDisk(const DatabaseOnDisk&) = delete;
    DatabaseOnDisk& operator=(const DatabaseOnDisk&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    // The rows of a table; -1 when there is no such table or no database.
    long long Rows(const std::string& table) const {
        sqlite3_stmt* statement = nullptr;
        long long rows = -1;
        const std::string sql = "SELECT count(*) FROM [" + table + "]";
        if (m_db && sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* m_db = nullptr;
};

inline long long PersonRowsOnDisk(const std::filesystem::path& familyFolder) {
    return DatabaseOnDisk(familyFolder / "Triborie.mdb").Rows("Individuals");
}

// An attribute of an element of an XML file, found by a path of element names below the root
// ("" for the root itself); nullopt when the file, the element or the attribute is missing.
inline std::optional<std::string> XmlAttribute(const std::filesystem::path& file, const std::string& element,
                                               const std::string& attribute) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return std::nullopt;
    pugi::xml_node node = document.document_element();
    if (!element.empty())
        node = node.child(element.c_str());
    if (!node)
        return std::nullopt;
    const pugi::xml_attribute found = node.attribute(attribute.c_str());
    if (!found)
        return std::nullopt;
    return std::string(found.value());
}

inline std::filesystem::path InfoFileOf(const std::filesystem::path& familyFolder) {
    return familyFolder / "Info" / "Velmora_Familie.xml";
}

inline std::filesystem::path SettingsFileIn(const std::filesystem::path& settingsFolder) {
    return settingsFolder / "Velmora_Settings.xml";
}
