#pragma once
// Opening the reference database at start-up. Without it the program cannot work: the caller
// learns of every failure with the identifier of the message to show, and ends the start-up.

#include <memory>
#include <string>

#include "resources/texts/TextIds.h"

class CDatabaseSystemFamily;

// Texts of the failures.
enum : int {
    REFERENCE_FILE_MISSING = TextId::FileNotFound,       // "File %s is not found"
    REFERENCE_CANNOT_OPEN = TextId::ReferenceCannotOpen, // "Cannot open database %s"
    REFERENCE_NOT_CORRECT = TextId::ReferenceNotCorrect, // "Database %s is not correct"
};

// The path of the reference database: Databases/velmora.mdb in the program folder.
std::wstring GetReferenceDatabasePath();

// Opens the database at path read-only and loads its lists. On success the loaded database
// (its connection stays open); else null with failureTextId set to REFERENCE_FILE_MISSING,
// REFERENCE_CANNOT_OPEN or REFERENCE_NOT_CORRECT (a table that the program needs is missing
// or empty).
std::unique_ptr<CDatabaseSystemFamily> OpenReferenceDatabase(const std::wstring& path, int& failureTextId);

// The message of a failure: the localised text with the path in place of its "%s".
std::wstring GetReferenceFailureText(int failureTextId, const std::wstring& path);
