#include "model/reference/ReferenceDatabase.h"

#include "model/base/TextFormat.h"
#include "model/reference/CDatabaseSystemFamily.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"

std::wstring GetReferenceDatabasePath() {
    std::wstring folder;
    GetProgramFolder(folder);
    return JoinPath(L"Databases/velmora.mdb", folder);
}

std::unique_ptr<CDatabaseSystemFamily> OpenReferenceDatabase(const std::wstring& path, int& failureTextId) {
    failureTextId = 0;
    if (!IsFilePresent(path)) {
        failureTextId = REFERENCE_FILE_MISSING;
        return nullptr;
    }
    auto database = std::make_unique<CDatabaseSystemFamily>();
    if (!database->Open(path, true)) {
        failureTextId = REFERENCE_CANNOT_OPEN;
        return nullptr;
    }
    // The lists are read in one read transaction: the file is locked and checked once, not once
    // for each of the many statements.
    const bool reading = database->Execute("BEGIN");
    // A reference database that lacks a list would leave the program without genders, types
    // or name words: it cannot start with it.
    const bool loaded = database->LoadAll();
    database->CloseRecordsets();
    if (reading)
        database->Execute("COMMIT");
    if (!loaded) {
        failureTextId = REFERENCE_NOT_CORRECT;
        return nullptr;
    }
    return database;
}

std::wstring GetReferenceFailureText(int failureTextId, const std::wstring& path) {
    return FormatWithText(LoadLocalizedFormat(failureTextId), path);
}
