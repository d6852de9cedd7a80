#pragma once
// A scratch SQLite database file in a scratch folder for tests: an empty family file to which
// tables are added from statements (Jet column types mapped as the program maps them), and a
// direct look at what the file holds.

#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

class ScratchDatabase {
public:
    // Creates an empty database file of that name in the folder.
    explicit ScratchDatabase(const ScratchFolder& folder, const std::string& name = "Triborie.mdb");

    const std::filesystem::path& Path() const { return m_path; }
    // The path as the database facade takes it.
    std::wstring WidePath() const;

    // Runs one statement on the file through a connection of its own; false on failure.
    bool Execute(std::string_view sql) const;
    // Runs the statements in order; false at the first failure.
    bool Execute(std::initializer_list<std::string_view> statements) const;
    // The first column of the first row of a query as text ("" when there is no row, "NULL"
    // for NULL); use quote() or typeof() in the query to see how a value is stored.
    std::string QueryValue(std::string_view sql) const;

private:
    std::filesystem::path m_path;
};
