#pragma once
// Files damaged as disks, copies that stopped and mistakes damage them, for the tests that must
// see such a file refused and left as it was; and a way to act as a user whom file permissions
// bind, which root is not.

#include "platform/db/DatabaseFileCheck.h"

#include <filesystem>
#include <string>
#include <vector>

// The page size of an SQLite database file, from its header.
int DatabasePageSize(const std::filesystem::path& path);
// The numbers (from 1) of the database's pages of one table that are of the kind given by the
// engine's page statistics: "leaf", "internal" (the pages that lead to the leaves) or "overflow".
std::vector<int> DatabasePagesOf(const std::filesystem::path& path, const std::string& table,
                                 const std::string& kind);
// The table that owns a page; empty when the page belongs to none.
std::string DatabasePageOwner(const std::filesystem::path& path, int page);
// Overwrites a page of the file with zeros, as a bad sector or a lost write leaves it.
void ZeroDatabasePage(const std::filesystem::path& path, int page);
// What lies at a path, for comparing before and after: the bytes of a file, or the kind of
// anything else.
std::string PathState(const std::filesystem::path& path);

// One way a family database file is damaged, and the state a look at the file finds then.
struct DatabaseDamage {
    const char* what;
    EDatabaseFileState refusedAs;
    // Damages the file at the path (a family database of several pages per table).
    void (*apply)(const std::filesystem::path& database);
};
// The header page, a page of a table's rows, a page that leads to them, the pages at a quarter,
// half and three quarters of the file and its last page, a file cut in half, an empty file, a
// folder, a named pipe, a file of another kind, a database without the persons' table.
const std::vector<DatabaseDamage>& DatabaseDamages();

// As root, file permissions bind nobody: for its lifetime the process acts as the user "nobody"
// (effective user and group), so that a file without read permission is one.
class ActAsUnprivilegedUser {
public:
    ActAsUnprivilegedUser();
    ~ActAsUnprivilegedUser();
    ActAsUnprivilegedUser(const ActAsUnprivilegedUser&) = delete;
    ActAsUnprivilegedUser& operator=(const ActAsUnprivilegedUser&) = delete;
    // Whether file permissions bind now.
    static bool PermissionsBind();

private:
    bool m_bSwitched = false;
};
