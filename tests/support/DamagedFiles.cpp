/*
 * Ruins SQLite files in place and tells what lies at a path before and after. An entry of the
 * damage table receives a path, finds its target pages through a short-lived read-only connection
 * to SQLite's dbstat table, and then overwrites, cuts or replaces the file. Page sizes and page
 * numbers come from the intact file, so they are looked up before anything is written. The class
 * at the end is independent of this: it switches the effective user and group of the process for
 * its lifetime.
 */
#include "tests/support/DamagedFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/db/CADODatabase.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// A read-only connection of the helper's own, closed after each question.
class Reader {
public:
    explicit Reader(const std::filesystem::path& path) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite hands out a handle even when opening fails, and the destructor does not run
            // after a throwing constructor, so the handle is closed here.
            sqlite3_close(m_db);
            throw std::runtime_error("cannot read the database " + path.string());
        }
    }
    ~Reader() { sqlite3_close(m_db); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Each row's first column as a number.
    std::vector<int> Numbers(const std::string& sql, const std::vector<std::string>& texts) {
        sqlite3_stmt* stmt = nullptr;
        // A failed prepare leaves stmt null, so the throw leaves no statement behind.
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        // SQLite counts parameters from 1, so texts[0] becomes ?1 and texts[1] becomes ?2.
        for (std::size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(stmt, static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
        std::vector<int> numbers;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            numbers.push_back(sqlite3_column_int(stmt, 0));
        sqlite3_finalize(stmt);
        return numbers;
    }
    std::string Text(const std::string& sql, int number) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_bind_int(stmt, 1, number);
        std::string text;
        // No row and a NULL column both leave the text empty, which is how a page without an owner
        // is reported.
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return text;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

int DatabasePageSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[18] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        throw std::runtime_error("no database header in " + path.string());
    // The size is a big-endian pair of bytes at offset 16: 0x10 0x00 gives 4096. The largest size,
    // 65536, does not fit into two bytes and is stored as 1.
    const int size = (header[16] << 8) | header[17];
    return size == 1 ? 65536 : size;
}

std::vector<int> DatabasePagesOf(const std::filesystem::path& path, const std::string& table,
                                 const std::string& kind) {
    // The comparison is case-sensitive, so the table must be spelled as in the schema. The
    // temporary Reader is gone when the statement ends, so no connection is open when the caller
    // overwrites a page. An SQLite built without dbstat fails in the prepare and throws.
    return Reader(path).Numbers("SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY pageno",
                                {table, kind});
}

std::string DatabasePageOwner(const std::filesystem::path& path, int page) {
    return Reader(path).Text("SELECT name FROM dbstat WHERE pageno = ?1", page);
}

void ZeroDatabasePage(const std::filesystem::path& path, int page) {
    // Read before the write, because zeroing page 1 wipes the header that holds the size.
    const int size = DatabasePageSize(path);
    // Opening for reading as well keeps the contents; opening for output alone would truncate the
    // file.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // Pages count from 1: page 3 of 4096 bytes starts at byte 8192. The cast comes before the
    // multiplication, so the offset is not limited to the range of int.
    file.seekp(static_cast<std::streamoff>(page - 1) * size);
    const std::string zeros(static_cast<std::size_t>(size), '\0');
    if (!file.write(zeros.data(), static_cast<std::streamsize>(zeros.size())))
        throw std::runtime_error("cannot damage " + path.string());
}

std::string PathState(const std::filesystem::path& path) {
    std::error_code ec;
    // Does not follow symbolic links, so a link is told as "other" whatever it points to. With the
    // error code, a missing path gives not_found instead of an exception.
    const auto status = std::filesystem::symlink_status(path, ec);
    switch (status.type()) {
    case std::filesystem::file_type::regular: {
        std::ifstream in(path, std::ios::binary);
        // A file the test cannot read (its permissions bind) is told by its size and mode.
        if (!in)
            return "file of " + std::to_string(std::filesystem::file_size(path, ec)) + " bytes, mode " +
                   std::to_string(static_cast<int>(status.permissions()));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    case std::filesystem::file_type::directory: {
        std::string state = "folder:";
        for (const auto& entry : std::filesystem::directory_iterator(path, ec))
            state += " " + entry.path().filename().string();
        return state;
    }
    // Told from the status alone, since opening a pipe for reading would block until a writer
    // came.
    case std::filesystem::file_type::fifo:
        return "pipe";
    case std::filesystem::file_type::not_found:
        return "nothing";
    default:
        return "other";
    }
}

namespace {

void ZeroMiddlePage(const std::filesystem::path& database, const char* table, const char* kind) {
    // The pages come sorted by number, so the same file always loses the same page: of five pages,
    // the one at index 2.
    const std::vector<int> pages = DatabasePagesOf(database, table, kind);
    ASSERT_FALSE(pages.empty()) << table << " has no " << kind << " page";
    ZeroDatabasePage(database, pages[pages.size() / 2]);
}

// Zeros the page that lies at that part of the file (the last one for 1/1), which must hold data.
void ZeroPageAt(const std::filesystem::path& database, int numerator, int denominator) {
    const auto pages = static_cast<int>(std::filesystem::file_size(database) /
                                        static_cast<std::uintmax_t>(DatabasePageSize(database)));
    // With 40 pages, 3/4 gives page 30 and 1/1 gives page 40. In a file of three pages 1/4 gives
    // 0, which is raised to 2: the header page has an entry of its own with another expected
    // state.
    const int page = std::max(2, pages * numerator / denominator);
    ASSERT_FALSE(DatabasePageOwner(database, page).empty()) << "page " << page << " holds no table's data";
    ZeroDatabasePage(database, page);
}

} // namespace

const std::vector<DatabaseDamage>& DatabaseDamages() {
    namespace fs = std::filesystem;
    // Built on the first call and shared afterwards. The lambdas capture nothing, which lets them
    // convert to the plain function pointer in apply.
    static const std::vector<DatabaseDamage> damages = {
        {"the header page", EDatabaseFileState::NotADatabase,
         [](const fs::path& p) { ZeroDatabasePage(p, 1); }},
        {"a page of a table's rows", EDatabaseFileState::Damaged,
         [](const fs::path& p) { ZeroMiddlePage(p, "INDIVIDUAL_NAMES", "leaf"); }},
        {"a page that leads to a table's rows", EDatabaseFileState::Damaged,
         [](const fs::path& p) { ZeroMiddlePage(p, "INDIVIDUAL_NAMES", "internal"); }},
        {"the page at a quarter of the file", EDatabaseFileState::Damaged,
         [](const fs::path& p) { ZeroPageAt(p, 1, 4); }},
        {"the page at half the file", EDatabaseFileState::Damaged,
         [](const fs::path& p) { ZeroPageAt(p, 1, 2); }},
        {"the page at three quarters of the file", EDatabaseFileState::Damaged,
         [](const fs::path& p) { ZeroPageAt(p, 3, 4); }},
        {"the last page", EDatabaseFileState::Damaged, [](const fs::path& p) { ZeroPageAt(p, 1, 1); }},
        {"a file cut in half", EDatabaseFileState::Cut,
         [](const fs::path& p) {
             // The cut is rounded down to whole pages: 11 pages of 4096 bytes are 45056, half is
             // 22528, and 5 pages or 20480 bytes remain. The page size must be read while the file
             // is still whole.
             const auto page = static_cast<std::uintmax_t>(DatabasePageSize(p));
             fs::resize_file(p, fs::file_size(p) / 2 / page * page);
         }},
        {"an empty file", EDatabaseFileState::NotADatabase, [](const fs::path& p) { fs::resize_file(p, 0); }},
        {"a folder", EDatabaseFileState::NotAFile,
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
        {"a named pipe", EDatabaseFileState::NotAFile,
         [](const fs::path& p) {
             // mkfifo fails on a path that exists, so the database has to go first.
             fs::remove(p);
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         }},
        {"a file of another kind", EDatabaseFileState::NotADatabase,
         [](const fs::path& p) {
             // A tiny GEDCOM text, which lacks the signature that SQLite files begin with.
             std::ofstream(p, std::ios::binary | std::ios::trunc) << "0 HEAD\n1 CHAR UTF-8\n0 TRLR\n";
         }},
        {"a database without the persons' table", EDatabaseFileState::MissingTable,
         [](const fs::path& p) {
             // The engine drops the table itself, so the file stays a well-formed database and the
             // absent table is what remains to be found.
             CADODatabase database;
             ASSERT_TRUE(database.Open(p, false));
             ASSERT_TRUE(database.Execute("DROP TABLE Individuals"));
         }},
    };
    return damages;
}

ActAsUnprivilegedUser::ActAsUnprivilegedUser() {
    // The group first: the group of root would still open what belongs to its group.
    if (::geteuid() == 0 && ::setegid(65534) == 0) {
        // Giving up the user comes last, because without root's rights the group could no longer
        // be changed. If this step fails, the group is put back and the flag stays false, so the
        // destructor leaves the ids alone.
        m_bSwitched = ::seteuid(65534) == 0;
        if (!m_bSwitched) {
            EXPECT_EQ(::setegid(0), 0);
        }
    }
}

ActAsUnprivilegedUser::~ActAsUnprivilegedUser() {
    if (m_bSwitched) {
        // In reverse order: the real user is still root, so this call is permitted, and it brings
        // back the right to set the group.
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
    }
}

// Asks for the effective user, so it is also true when the tests were started by an ordinary user
// and nothing was switched.
bool ActAsUnprivilegedUser::PermissionsBind() {
    return ::geteuid() != 0;
}
