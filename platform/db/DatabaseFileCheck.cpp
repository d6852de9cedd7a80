#include "platform/db/DatabaseFileCheck.h"

#include "platform/db/SqlText.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The first bytes of every SQLite database file.
constexpr char kMagic[] = "SQLite format 3";
constexpr std::size_t kHeaderSize = 100;

DatabaseFileIdentity IdentityOf(const struct stat& st) {
    DatabaseFileIdentity identity;
    identity.device = static_cast<std::uint64_t>(st.st_dev);
    identity.inode = static_cast<std::uint64_t>(st.st_ino);
    identity.size = static_cast<std::int64_t>(st.st_size);
    identity.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identity.changed = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return identity;
}

// An earlier check knows the pages only for a moment: the one right after it (the document's look
// before it gives up the family that is open, then the family's load).
constexpr std::chrono::seconds kTrustedFor{30};

bool PagesKnownHealthy(const DatabaseFileCheck* earlier, const DatabaseFileIdentity& identity) {
    return earlier && earlier->IsHealthy() && earlier->pagesChecked && earlier->identity == identity &&
           std::chrono::steady_clock::now() - earlier->checkedAt < kTrustedFor;
}

DatabaseFileCheck Found(EDatabaseFileState state, int error = 0, std::string detail = std::string()) {
    DatabaseFileCheck check;
    check.state = state;
    check.error = error;
    check.detail = std::move(detail);
    return check;
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Reads the header of an open file; the bytes read go into header.
bool ReadHeader(int fd, unsigned char* header, std::size_t& read, int& error) {
    read = 0;
    while (read < kHeaderSize) {
        const ssize_t n = ::pread(fd, header + read, kHeaderSize - read, static_cast<off_t>(read));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (n == 0)
            break;
        read += static_cast<std::size_t>(n);
    }
    return true;
}

// A connection that may read the file and nothing else.
struct ReadOnlyConnection {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;

    explicit ReadOnlyConnection(const std::filesystem::path& path) {
        std::string name = path.string();
        // A name that starts with "file:" would be read as a URI with its own options.
        if (name.rfind("file:", 0) == 0)
            name = "./" + name;
        rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (db)
            sqlite3_extended_result_codes(db, 1);
    }
    ~ReadOnlyConnection() { sqlite3_close_v2(db); }
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;

    std::string Words() const { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }
};

// The state an engine error stands for. deferred: the file has a write to roll back first, which
// a reader may not do; the writer's connection does it and its reads are checked then.
DatabaseFileCheck FromEngine(int rc, const ReadOnlyConnection& connection, bool& deferred) {
    deferred = false;
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
        return Found(EDatabaseFileState::NotADatabase, rc, connection.Words());
    case SQLITE_CORRUPT:
    case SQLITE_RANGE:
    case SQLITE_FORMAT:
        return Found(EDatabaseFileState::Damaged, rc, connection.Words());
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        deferred = true;
        return Found(EDatabaseFileState::Healthy);
    default: {
        const int system = connection.db ? sqlite3_system_errno(connection.db) : 0;
        return Found(EDatabaseFileState::Unreadable, system != 0 ? system : EIO, connection.Words());
    }
    }
}

// The engine's quick check of one table with its indexes: "ok", else the first problem it names
// or its error.
struct PageCheck {
    int rc = SQLITE_OK;
    int systemError = 0;
    std::string problem;
};

PageCheck CheckPages(const ReadOnlyConnection& connection, const std::string& table) {
    PageCheck result;
    if (connection.rc != SQLITE_OK) {
        result.rc = connection.rc;
        result.problem = connection.Words();
        return result;
    }
    const std::string sql = "PRAGMA quick_check(" + QuoteIdentifier(table) + ")";
    sqlite3_stmt* stmt = nullptr;
    result.rc = sqlite3_prepare_v2(connection.db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (result.rc == SQLITE_OK) {
        while ((result.rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            const std::string line = text ? text : "";
            if (line != "ok" && result.problem.empty())
                result.problem = line;
        }
        if (result.rc == SQLITE_DONE)
            result.rc = SQLITE_OK;
    }
    if (result.rc != SQLITE_OK) {
        result.problem = connection.Words();
        result.systemError = sqlite3_system_errno(connection.db);
    }
    sqlite3_finalize(stmt);
    return result;
}

// A guess at how long a table's check takes: its highest row id, found in a few page reads.
// A table without row ids, or one the guess cannot read, counts as small; its check says more.
std::int64_t RowsGuess(const ReadOnlyConnection& connection, const std::string& table) {
    const std::string sql = "SELECT max(rowid) FROM " + QuoteIdentifier(table);
    sqlite3_stmt* stmt = nullptr;
    std::int64_t rows = 0;
    if (sqlite3_prepare_v2(connection.db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        rows = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return rows;
}

} // namespace

DatabaseFileCheck CheckDatabaseFile(const std::filesystem::path& path, std::span<const char* const> tables,
                                    bool pages, const DatabaseFileCheck* earlier) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        return Found(error == ENOENT || error == ENOTDIR ? EDatabaseFileState::Missing
                                                         : EDatabaseFileState::Unreadable,
                     error);
    }
    if (!S_ISREG(st.st_mode))
        return Found(EDatabaseFileState::NotAFile);
    // Not blocking: what was a regular file a moment ago may have been replaced by a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Found(EDatabaseFileState::Unreadable, errno);
    unsigned char header[kHeaderSize] = {};
    std::size_t read = 0;
    int error = 0;
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool readable = regular && ReadHeader(fd, header, read, error);
    ::close(fd);
    if (!regular)
        return Found(EDatabaseFileState::NotAFile);
    if (!readable)
        return Found(EDatabaseFileState::Unreadable, error);
    if (st.st_size == 0)
        return Found(EDatabaseFileState::NotADatabase, 0, "the file is empty");
    if (read < kHeaderSize || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return Found(EDatabaseFileState::NotADatabase, 0, "the file does not begin as a database does");
    // The page size (1 stands for 65536) and, where the header's count is valid (its change counter
    // and the counter it was written with agree), the number of pages.
    const std::uint32_t pageSize =
        header[16] == 0 && header[17] == 1 ? 65536u : (header[16] << 8) | header[17];
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return Found(EDatabaseFileState::NotADatabase, 0, "the file's header is damaged");
    const std::uint32_t pageCount = BigEndian32(header + 28);
    if (pageCount != 0 && BigEndian32(header + 24) == BigEndian32(header + 92) &&
        static_cast<std::uint64_t>(st.st_size) < static_cast<std::uint64_t>(pageCount) * pageSize)
        return Found(EDatabaseFileState::Cut, 0,
                     std::to_string(st.st_size) + " of " +
                         std::to_string(static_cast<std::uint64_t>(pageCount) * pageSize) + " bytes");
    const DatabaseFileIdentity identity = IdentityOf(st);

    ReadOnlyConnection connection(path);
    bool deferred = false;
    if (connection.rc != SQLITE_OK)
        return FromEngine(connection.rc, connection, deferred);
    // The schema, read whole: the tables by name.
    std::vector<std::string> tableNames;
    {
        sqlite3_stmt* stmt = nullptr;
        int rc =
            sqlite3_prepare_v2(connection.db, "SELECT type, name FROM sqlite_master", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                if (name && type && std::strcmp(type, "table") == 0)
                    tableNames.emplace_back(name);
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) {
            DatabaseFileCheck found = FromEngine(rc, connection, deferred);
            if (!deferred)
                return found;
            // The file has a write to roll back: its pages are looked at by the connection that
            // writes, once it has rolled it back.
            return Found(EDatabaseFileState::Healthy);
        }
    }
    for (const char* table : tables) {
        const bool present =
            std::any_of(tableNames.begin(), tableNames.end(),
                        [table](const std::string& name) { return EqualsNoCase(name, table); });
        if (!present)
            return Found(EDatabaseFileState::MissingTable, 0, table);
    }
    if (!pages)
        return Found(EDatabaseFileState::Healthy);
    if (PagesKnownHealthy(earlier, identity))
        return *earlier;

    // The tables are checked apart, several at once, each with its indexes; the largest take the
    // longest, so they go first and the rest are handed out as threads come free. Each thread
    // reads the schema once, on a connection of its own.
    std::vector<std::string> order = tableNames;
    {
        std::vector<std::pair<std::int64_t, std::string>> sized;
        sized.reserve(order.size());
        for (std::string& name : order)
            sized.emplace_back(RowsGuess(connection, name), std::move(name));
        std::stable_sort(sized.begin(), sized.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < sized.size(); ++i)
            order[i] = std::move(sized[i].second);
    }
    order.emplace_back("sqlite_master");
    std::vector<PageCheck> results(order.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        std::size_t i = next++;
        if (i >= order.size())
            return;
        const ReadOnlyConnection own(path);
        for (; i < order.size(); i = next++)
            results[i] = CheckPages(own, order[i]);
    };
    const unsigned helpers = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 4u);
    std::vector<std::future<void>> threads;
    for (unsigned i = 1; i < helpers && i < order.size(); ++i) {
        try {
            threads.push_back(std::async(std::launch::async, work));
        } catch (const std::system_error&) {
            break; // no thread to be had: this one checks the rest
        }
    }
    work();
    for (std::future<void>& thread : threads)
        thread.get();
    for (std::size_t i = 0; i < results.size(); ++i) {
        const PageCheck& result = results[i];
        if (result.rc != SQLITE_OK) {
            DatabaseFileCheck found = FromEngine(result.rc, connection, deferred);
            if (deferred)
                return Found(EDatabaseFileState::Healthy);
            if (found.state == EDatabaseFileState::Unreadable && result.systemError != 0)
                found.error = result.systemError;
            found.detail = order[i] + ": " + result.problem;
            return found;
        }
        if (!result.problem.empty())
            return Found(EDatabaseFileState::Damaged, SQLITE_CORRUPT, order[i] + ": " + result.problem);
    }
    DatabaseFileCheck healthy = Found(EDatabaseFileState::Healthy);
    healthy.pagesChecked = true;
    healthy.identity = identity;
    healthy.checkedAt = std::chrono::steady_clock::now();
    return healthy;
}

DatabaseFileCheck CheckOfFailedRead(int code, const std::string& words) {
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
        return Found(EDatabaseFileState::Damaged, code, words);
    default:
        return Found(EDatabaseFileState::Unreadable, EIO, words);
    }
}
