// Build tool: makes one of the shipped databases from its SQL file.
//
//   make_databases <statements.sql> <database file> [<program folder>]
//   make_databases --header <statements.sql> <header file>
//
// A line "@table <name>" stands for the statement of that table in shared-tables.sql beside the
// script: the tables that the reference database and the family databases both hold are written
// once. The statements run one by one through the program's own database layer, which maps the Jet
// column types of the table statements as it does for every table the program creates. With a
// program folder, the pictures that the background tables of the database name are drawn to
// their geometry and written below that folder. The database is written under a temporary name
// and renamed at the end, so a failed build never leaves a file that looks finished.
//
// With --header the tool writes, instead of a database, a C++ header with the CREATE TABLE
// statement of each table of the script as a constant named after the table (namespace
// family_tables): the family model makes a table that a family file lacks with the very statement
// that the template database was made with.

#include "BackgroundPictures.h"
#include "platform/core/Utf8.h"
#include "platform/db/CADODatabase.h"
#include "platform/db/CADORecordset.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The picture of the illustrated chart on A4 pages: A4 at 150 dots per inch.
constexpr int kA4Width = 1240;
constexpr int kA4Height = 1754;

// Splits a script into statements at the semicolons outside quoted texts, names and comments.
std::vector<std::string> SplitStatements(const std::string& script) {
    std::vector<std::string> statements;
    std::string current;
    char quote = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (quote) {
            current += c;
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            while (i < script.size() && script[i] != '\n')
                ++i;
            current += '\n';
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[') {
            quote = ']';
        } else if (c == ';') {
            if (current.find_first_not_of(" \t\r\n") != std::string::npos)
                statements.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    if (current.find_first_not_of(" \t\r\n") != std::string::npos)
        statements.push_back(current);
    return statements;
}

std::unique_ptr<CADORecordset> OpenTable(CADODatabase& database, const std::string& table) {
    if (!database.TableExists(table))
        return nullptr;
    auto cursor = std::make_unique<CADORecordset>(&database);
    if (!cursor->Open(table, CADORecordset::openTable))
        return nullptr;
    return cursor;
}

int IntField(CADORecordset& cursor, const char* column) {
    int value = 0;
    cursor.GetFieldInt(column, value);
    return value;
}

std::string TextField(CADORecordset& cursor, const char* column) {
    std::wstring value;
    cursor.GetFieldString(column, value);
    return ToUtf8(value);
}

bool ReportFailure(const std::string& what) {
    std::fprintf(stderr, "make_databases: %s\n", what.c_str());
    return false;
}

// Draws the A4 backgrounds to the positions of their tables.
bool DrawBackgrounds(CADODatabase& database, const fs::path& programFolder) {
    auto images = OpenTable(database, "bgImages");
    if (!images)
        return true;
    struct Image {
        std::string file, table;
    };
    std::vector<Image> list;
    for (bool more = images->MoveFirst() && !images->IsEof(); more;
         more = images->MoveNext() && !images->IsEof())
        list.push_back({TextField(*images, "bgImageFile"), TextField(*images, "bgTable")});
    images->Close();
    for (const Image& image : list) {
        auto positions = OpenTable(database, image.table);
        if (!positions)
            return ReportFailure("the position table " + image.table + " is missing");
        std::vector<BackgroundPlace> places;
        for (bool more = positions->MoveFirst() && !positions->IsEof(); more;
             more = positions->MoveNext() && !positions->IsEof())
            places.push_back({IntField(*positions, "SoSa"), IntField(*positions, "x"),
                              IntField(*positions, "y"), IntField(*positions, "width"),
                              IntField(*positions, "Height")});
        positions->Close();
        if (!DrawFamilyTreeBackground(programFolder / image.file, kA4Width, kA4Height, places))
            return false;
    }
    return true;
}

// Draws the pictures of the tile sets: background tile, preview and the three frames.
bool DrawTileSets(CADODatabase& database, const fs::path& programFolder) {
    auto tiles = OpenTable(database, "bgImageTiles");
    if (!tiles)
        return true;
    struct TileSet {
        std::string pattern, background;
        int cell, title, emblem;
    };
    std::vector<TileSet> sets;
    for (bool more = tiles->MoveFirst() && !tiles->IsEof(); more; more = tiles->MoveNext() && !tiles->IsEof())
        sets.push_back({TextField(*tiles, "image_pattern"), TextField(*tiles, "tile_bgnd"),
                        IntField(*tiles, "tile_cell_id"), IntField(*tiles, "tile_title_id"),
                        IntField(*tiles, "tile_emblem_id")});
    tiles->Close();

    auto frames = OpenTable(database, "bgImageTileInfo");
    if (!frames)
        return ReportFailure("the table bgImageTileInfo is missing");
    for (const TileSet& set : sets) {
        if (!set.background.empty() && !DrawBackgroundTile(programFolder / set.background))
            return false;
        if (!set.pattern.empty() && !DrawTilePreview(programFolder / set.pattern))
            return false;
        for (bool more = frames->MoveFirst() && !frames->IsEof(); more;
             more = frames->MoveNext() && !frames->IsEof()) {
            const int id = IntField(*frames, "tile_id");
            const std::string file = TextField(*frames, "image");
            const FrameGeometry frame{IntField(*frames, "x"), IntField(*frames, "y"),
                                      IntField(*frames, "width"), IntField(*frames, "Height")};
            bool ok = true;
            if (id == set.cell)
                ok = DrawCellFrame(programFolder / file, frame);
            else if (id == set.title)
                ok = DrawTitleFrame(programFolder / file, frame);
            else if (id == set.emblem)
                ok = DrawEmblemFrame(programFolder / file, frame);
            if (!ok)
                return false;
        }
    }
    frames->Close();
    return true;
}

// The script with each "@table <name>" line replaced by the statement of that table in the shared
// file; false (with the reason) when a named table is not there or the file cannot be read.
bool ExpandSharedTables(const std::string& script, const fs::path& sharedPath, std::string& expanded) {
    std::map<std::string, std::string> shared;
    bool sharedRead = false;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("@table ", 0) != 0) {
            expanded += line + "\n";
            continue;
        }
        if (!sharedRead) {
            std::ifstream in(sharedPath, std::ios::binary);
            if (!in)
                return ReportFailure("cannot read " + sharedPath.string());
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& statement : SplitStatements(text.str())) {
                const std::size_t open = statement.find("CREATE TABLE [");
                const std::size_t close = statement.find(']', open);
                if (open != std::string::npos && close != std::string::npos)
                    shared[statement.substr(open + 14, close - open - 14)] = statement;
            }
            sharedRead = true;
        }
        std::string name = line.substr(7);
        while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
            name.pop_back();
        const auto found = shared.find(name);
        if (found == shared.end())
            return ReportFailure("the table " + name + " is not in " + sharedPath.string());
        expanded += found->second + ";\n";
    }
    return true;
}

// The script with its shared tables put in; false (with the reason) when it cannot be read.
bool ReadScript(const fs::path& scriptPath, std::string& script) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in)
        return ReportFailure("cannot read " + scriptPath.string());
    std::stringstream text;
    text << in.rdbuf();
    return ExpandSharedTables(text.str(), scriptPath.parent_path() / "shared-tables.sql", script);
}

// Writes the header of the table statements of the script (see the top of this file); the file is
// left as it is when its text would not change, so that nothing is compiled again for nothing.
bool WriteTableHeader(const std::string& script, const fs::path& headerPath) {
    std::string header =
        "#pragma once\n"
        "// Made at build time by make_databases from resources/databases/template.sql: the statement\n"
        "// of each table of a family database, as the template database was made with it.\n\n"
        "#include <string_view>\n\n"
        "namespace family_tables {\n";
    int tables = 0;
    for (const std::string& statement : SplitStatements(script)) {
        const std::size_t start = statement.find_first_not_of(" \t\r\n");
        const std::size_t end = statement.find_last_not_of(" \t\r\n");
        const std::string text = statement.substr(start, end - start + 1);
        if (text.rfind("CREATE TABLE [", 0) != 0)
            continue;
        const std::size_t close = text.find(']');
        const std::string name = text.substr(14, close - 14);
        if (name.empty() || name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_0123456789") !=
                                std::string::npos)
            return ReportFailure("the table name [" + name + "] is no C++ name");
        if (text.find(")sql\"") != std::string::npos)
            return ReportFailure("the statement of " + name + " holds )sql\"");
        header += "inline constexpr std::string_view " + name + " = R\"sql(" + text + ")sql\";\n";
        ++tables;
    }
    header += "} // namespace family_tables\n";
    if (tables == 0)
        return ReportFailure("the script holds no table");
    std::ifstream old(headerPath, std::ios::binary);
    if (old) {
        std::stringstream oldText;
        oldText << old.rdbuf();
        if (oldText.str() == header)
            return true;
    }
    std::error_code ec;
    fs::create_directories(headerPath.parent_path(), ec);
    std::ofstream out(headerPath, std::ios::binary | std::ios::trunc);
    out << header;
    out.close();
    return out ? true : ReportFailure("cannot write " + headerPath.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--header") {
        std::string script;
        return ReadScript(argv[2], script) && WriteTableHeader(script, argv[3]) ? 0 : 1;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_databases <statements.sql> <database file> [<program folder>]\n"
                             "       make_databases --header <statements.sql> <header file>\n");
        return 2;
    }
    const fs::path scriptPath = argv[1];
    const fs::path databasePath = argv[2];
    std::string script;
    if (!ReadScript(scriptPath, script))
        return 1;

    std::error_code ec;
    fs::create_directories(databasePath.parent_path(), ec);
    const fs::path temporary = databasePath.string() + ".part";
    fs::remove(temporary, ec);
    // An empty file is an empty SQLite database.
    std::ofstream(temporary, std::ios::binary | std::ios::trunc).close();

    bool ok = true;
    {
        CADODatabase database;
        if (!database.Open(temporary, false) || !database.BeginTransaction()) {
            ReportFailure("cannot create " + temporary.string() + ": " + database.GetLastErrorString());
            return 1;
        }
        for (const std::string& statement : SplitStatements(script)) {
            if (!database.Execute(statement)) {
                ok = ReportFailure(scriptPath.string() + ": " + database.GetLastErrorString() + "\n" +
                                   statement);
                break;
            }
        }
        ok = ok && database.CommitTransaction();
        if (ok && argc == 4)
            ok = DrawBackgrounds(database, argv[3]) && DrawTileSets(database, argv[3]);
        database.Close();
    }
    if (!ok) {
        fs::remove(temporary, ec);
        return 1;
    }
    fs::rename(temporary, databasePath, ec);
    if (ec) {
        ReportFailure("cannot write " + databasePath.string() + ": " + ec.message());
        return 1;
    }
    return 0;
}
