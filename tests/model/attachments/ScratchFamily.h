#pragma once
// A family for tests made as the program makes a new one: the shipped template database copied
// as Triborie.mdb into a private folder with its album folder Media, registered as the open
// document's folders, with a fixed clock.

#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/db/CDatabaseFamily.h"
#include "platform/files/IDocumentFolders.h"
#include "tests/support/ScratchDatabase.h"

#include <filesystem>
#include <gtest/gtest.h>

class ScratchFamily : public IDocumentFolders {
public:
    ScratchFamily() {
        SetLocalNowForTesting({2024, 5, 17, 9, 30, 0});
        std::filesystem::copy_file(TemplatePath(), database.Path(),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(folder / "Media");
    }
    ~ScratchFamily() override {
        db.Close();
        SetClockForTesting({});
    }

    static std::filesystem::path TemplatePath() {
        return ExecutableFolder() / "Databases" / "velmora_template.mdb";
    }
    // A path below the family folder, as the model keeps it.
    std::wstring PathOf(const std::string& relative) const { return FromUtf8((folder / relative).string()); }
    // Opens (or opens again) the family database.
    bool Open() {
        db.Close();
        return db.Open(database.WidePath(), false);
    }

    std::wstring GetFamilyFolder() const override { return FromUtf8(folder.Path().string()); }
    bool GetSaveInAlbum() const override { return m_bAlbum; }
    std::wstring GetAlbumFolder() const override { return FromUtf8((folder / "Media").string()); }

    ScratchFolder folder;
    ScratchDatabase database{folder};
    CDatabaseFamily db;
    bool m_bAlbum = true;

private:
    TScopedRegistration<const IDocumentFolders> m_lent{this};
};

// Load and Save without progress.
inline bool LoadCollection(IFamilyGroup& group, CDatabaseCommon& db) {
    return group.Load(&db, nullptr, nullptr, 0, L"", nullptr);
}
inline bool SaveCollection(IFamilyGroup& group, CDatabaseCommon& db) {
    return group.Save(&db, nullptr, nullptr, 0, L"", nullptr);
}
