#pragma once
// A look at a database file before a program opens it for writing: whether it is a regular file
// that can be read, an SQLite database as long as its header says, whose pages hold together and
// which has the tables the caller needs. The file is read only, never changed, and never opened
// when it is not a regular file (a named pipe would keep the reader waiting).

#include <filesystem>
#include <span>
#include <string>

enum class EDatabaseFileState {
    Healthy,
    Missing,      // nothing at the path
    NotAFile,     // a folder, a pipe, a device
    Unreadable,   // the system refused to read it (error: errno)
    NotADatabase, // empty, or not an SQLite database (detail: why)
    Cut,          // shorter than its header says: its last pages are missing
    Damaged,      // the engine found pages that do not hold together (detail: its words)
    MissingTable, // detail: the table's name
};

struct DatabaseFileCheck {
    EDatabaseFileState state = EDatabaseFileState::Healthy;
    // errno for a file that cannot be read, the engine's result code for a damaged one.
    int error = 0;
    std::string detail;

    bool IsHealthy() const { return state == EDatabaseFileState::Healthy; }
};

// Checks the file; with pages, the engine also reads every page of every table and index and
// checks how they hold together (its quick check, several tables at once), which costs a read of
// the whole file. A file that an interrupted write left with a journal to roll back is passed
// with its pages unchecked: only the connection that writes can roll it back.
// A file found healthy with pages is remembered by its identity (device, inode, size, times), so
// that a second check of the unchanged file right after the first costs nothing.
DatabaseFileCheck CheckDatabaseFile(const std::filesystem::path& path, std::span<const char* const> tables,
                                    bool pages);

// What a read that failed on an open database says of its file: damaged for the engine's codes of
// damage, unreadable for any other failure; detail: the engine's words.
DatabaseFileCheck CheckOfFailedRead(int code, const std::string& words);

// Forgets the files found healthy (tests that change a file within the times' resolution).
void ForgetCheckedDatabaseFiles();
