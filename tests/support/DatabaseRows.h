#pragma once
// What a database file holds, compared as text: a test takes it before and after a step that must
// leave the file's rows as they were.

#include <filesystem>
#include <string>

// Every row of every table of the database file, as text, table by table in the order of their
// row identifiers; empty when the file cannot be opened. A save stamps the rows it writes with
// the time, also when their contents stay as they were: such time stamps read "<time>".
std::string TableRows(const std::filesystem::path& file);
