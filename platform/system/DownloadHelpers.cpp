/*
 * Fetches a file through libcurl and puts it in place only when its length is the expected one.
 * GetContentFile passes a local path through and sends a web address to CopyOnlineFile, which
 * opens the atomic file and calls Fetch; curl then hands the content block by block to WriteBlock.
 * One Transfer carries the expected size, the bytes written and the reason for a stop between
 * these steps. The size must come from the caller or the server: with neither, the download fails.
 */
#include "platform/system/DownloadHelpers.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <filesystem>
#include <mutex>

#include "platform/core/FileSystemPath.h"
#include "platform/core/Utf8.h"
#include "platform/files/CAtomicFile.h"
#include "platform/files/PathHelpers.h"
#include "platform/system/SystemHelpers.h"

namespace fs = std::filesystem;

namespace {

// Limits the connecting and, as whole seconds, a stall; the download as a whole has no time limit.
constexpr long kTimeoutMs = 20000;
// Retries after the first attempt, so an unreachable server is tried 4 times.
constexpr int kConnectRetries = 3;
constexpr long kBlockSize = 16364;

// The address with "http://" in front when it names none of the schemes the update check knows.
std::string WithScheme(const std::wstring& url) {
    std::wstring lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return std::towlower(c); });
    for (const wchar_t* scheme : {L"http://", L"https://", L"file:", L"ftp://", L"gopher://"})
        if (lower.find(scheme) != std::wstring::npos)
            return ToUtf8(url);
    return "http://" + ToUtf8(url);
}

struct Transfer {
    CURL* curl = nullptr;
    CAtomicFile* file = nullptr;
    std::uint64_t expected = 0; // 0 until known when the server's size is used
    bool sizeKnown = false;
    std::uint64_t written = 0;
    // Tells the stop that WriteBlock forces at the expected size from a real write error; curl
    // reports both as CURLE_WRITE_ERROR.
    bool reachedExpected = false;
};

// Takes the size from the server when the caller gave none; false when the server names none.
bool ResolveExpectedSize(Transfer& t) {
    if (t.sizeKnown)
        return true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
        return false;
    t.expected = static_cast<std::uint64_t>(length);
    t.sizeKnown = true;
    return true;
}

size_t WriteBlock(char* data, size_t, size_t size, void* user) {
    Transfer& t = *static_cast<Transfer*>(user);
    if (!ResolveExpectedSize(t))
        return CURL_WRITEFUNC_ERROR;
    // With 100 bytes expected, 90 written and a block of 30, only 10 are taken; the error returned
    // below then ends the transfer, and Fetch counts it as success.
    const size_t take = static_cast<size_t>(std::min<std::uint64_t>(size, t.expected - t.written));
    if (!t.file->Write(data, take))
        return CURL_WRITEFUNC_ERROR;
    t.written += take;
    if (t.written == t.expected) {
        t.reachedExpected = true;
        // Anything beyond the expected size is not wanted: end the transfer here.
        if (take < size)
            return CURL_WRITEFUNC_ERROR;
    }
    return take;
}

bool IsConnectFailure(CURL* curl, CURLcode rc) {
    if (rc == CURLE_COULDNT_CONNECT)
        return true;
    // A time-out counts as a failed connection only while the connect time is still 0; a stall
    // after connecting is not retried.
    if (rc != CURLE_OPERATION_TIMEDOUT)
        return false;
    curl_off_t connected = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
    return connected == 0;
}

CURLcode Fetch(const std::string& url, Transfer& t) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL* curl = curl_easy_init();
    if (!curl)
        return CURLE_FAILED_INIT;
    t.curl = curl;
    const std::string agent = ToUtf8(GetAppName());
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect may lead to web addresses only, never to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    // curl keeps the pointer and does not copy the list, so it is freed only after the last
    // attempt.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kBlockSize);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kTimeoutMs);
    // No byte for 20 s ends the transfer: the receive time-out.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kTimeoutMs / 1000);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);

    CURLcode rc = CURLE_OK;
    for (int attempt = 0; attempt <= kConnectRetries; ++attempt) {
        rc = curl_easy_perform(curl);
        // Once something is written, a new attempt would add the content to the file a second
        // time.
        if (!IsConnectFailure(curl, rc) || t.written > 0)
            break;
    }
    if (rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && t.reachedExpected)) {
        // An empty body never reaches WriteBlock, so its size is still to be taken from the server
        // here; without a length the result is an error.
        if (!ResolveExpectedSize(t))
            rc = CURLE_RECV_ERROR;
        else
            rc = CURLE_OK;
    }
    t.curl = nullptr;
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return rc;
}

// A private folder (mode 0700) for the program's downloads, made on first use and removed with
// whatever is left in it when the program ends.
class PrivateDownloadFolder {
public:
    ~PrivateDownloadFolder() {
        if (!m_path.empty()) {
            std::error_code ec;
            fs::remove_all(m_path, ec);
        }
    }
    fs::path Get() {
        std::lock_guard lock(m_mutex);
        std::error_code ec;
        // When the folder has gone since the last call, a new one is made. symlink_status does not
        // follow links, so a link of that name does not count as the folder.
        if (m_path.empty() || !fs::is_directory(fs::symlink_status(m_path, ec))) {
            const fs::path temp = fs::temp_directory_path(ec);
            if (ec)
                return {};
            std::string pattern = (temp / "velmora-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                return {};
            m_path = pattern;
        }
        return m_path;
    }

private:
    std::mutex m_mutex;
    fs::path m_path;
};

PrivateDownloadFolder g_downloadFolder;

} // namespace

bool CopyOnlineFile(const std::wstring& url, const std::wstring& localFile, std::uint64_t* expectedSize) {
    if (!expectedSize)
        return false;
    const fs::path target = PathFromText(localFile);
    // The content goes into a new file beside the target and replaces it only when complete.
    CAtomicFile file;
    if (!file.Open(target))
        return false;
    Transfer t;
    t.file = &file;
    t.expected = *expectedSize;
    t.sizeKnown = *expectedSize != 0;

    const CURLcode rc = Fetch(WithScheme(url), t);
    // curl also reports success for a complete answer shorter than the caller's size, say 80 bytes
    // instead of 100, so the length is checked before Commit.
    if (rc != CURLE_OK || file.Size() != t.expected || !file.Commit())
        return false;
    *expectedSize = t.expected;
    return true;
}

void GetContentFile(const std::wstring& location, std::wstring& localPath) {
    // Cleared before location is read, so the two must not be the same string.
    localPath.clear();
    if (!IsUrlPath(location)) {
        localPath = location;
        return;
    }
    const fs::path folder = g_downloadFolder.Get();
    if (folder.empty())
        return;
    std::string file = (folder / "TriboraUpdate.XXXXXX").string();
    const int fd = mkstemp(file.data());
    if (fd < 0)
        return;
    ::close(fd);
    std::uint64_t size = 0;
    std::error_code ec;
    if (CopyOnlineFile(location, FromUtf8(file), &size) && size != 0 && fs::is_regular_file(file, ec)) {
        localPath = FromUtf8(file);
        return;
    }
    ::unlink(file.c_str());
}
