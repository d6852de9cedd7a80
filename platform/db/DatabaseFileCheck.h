#pragma once
// A look at a database file before a program opens it for writing: whether it is a regular file
// that can be read, an SQLite database as long as its header says, whose pages hold together and
// which has the tables the caller needs. The file is read only, never changed, and never opened
// when it is not a regular file (a named pipe would keep the reader waiting).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>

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

// What tells one state of a file from another, as far as a check cares.
struct DatabaseFileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    std::int64_t changed = 0;

    bool operator==(const DatabaseFileIdentity&) const = default;
};

struct DatabaseFileCheck {
    DatabaseFileCheck() = default;
    DatabaseFileCheck(EDatabaseFileState found, int code, std::string words)
        : state(found), error(code), detail(std::move(words)) {}

    EDatabaseFileState state = EDatabaseFileState::Healthy;
    // errno for a file that cannot be read, the engine's result code for a damaged one.
    int error = 0;
    std::string detail;
    // Set when the pages were read and found to hold together: the file as it was then, and when.
    bool pagesChecked = false;
    DatabaseFileIdentity identity;
    std::chrono::steady_clock::time_point checkedAt;

    bool IsHealthy() const { return state == EDatabaseFileState::Healthy; }
};

// Checks the file; with pages, the engine also reads every page of every table and index and
// checks how they hold together (its quick check, several tables at once), which costs a read of
// the whole file. A file that an interrupted write left with a journal to roll back is passed
// with its pages unchecked: only the connection that writes can roll it back.
// earlier is a check of the same file that the caller made a moment before (the look before the
// open family is given up, then the load): when its pages were found healthy less than 30 seconds
// ago and the file is unchanged (device, inode, size, times), they are not read again.
DatabaseFileCheck CheckDatabaseFile(const std::filesystem::path& path, std::span<const char* const> tables,
                                    bool pages, const DatabaseFileCheck* earlier = nullptr);

// What a read that failed on an open database says of its file: damaged for the engine's codes of
// damage, unreadable for any other failure; detail: the engine's words.
DatabaseFileCheck CheckOfFailedRead(int code, const std::string& words);
