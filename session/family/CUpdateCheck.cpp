/*
 * Decides whether an XML description names a newer program version and where its file lies.
 * CheckForUpdate reads the description from disk or through a fetcher, resolves the file's
 * location and compares the versions last. FetchHttps shares a FetchState with two curl callbacks,
 * which end a transfer that grows too large or is cancelled. CBackgroundUpdateCheck runs the same
 * check on a thread of its own, so its results are settled only once that thread is joined.
 */
#include "session/family/CUpdateCheck.h"

#include "platform/core/FileSystemPath.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Utf8.h"
#include "platform/files/PathHelpers.h"
#include "platform/loc/Localization.h"
#include "platform/text/TextHelpers.h"
#include "resources/texts/TextIds.h"

#include <curl/curl.h>
#include <pugixml.hpp>

#include <cwctype>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
    // Keeps the loop's index inside text, which may be shorter than prefix.
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(static_cast<wint_t>(text[i])) != std::towlower(static_cast<wint_t>(prefix[i])))
            return false;
    return true;
}

std::wstring ProgramFolderText() {
    return TextFromPath(ExecutableFolder());
}

// A local description, read whole up to the size limit; false when it is missing or larger.
bool ReadLocalFile(const std::wstring& path, std::string& body) {
    std::error_code ec;
    const fs::path file = ToFileSystemPath(path);
    // On failure file_size returns the largest possible value, so a size that can't be read is
    // refused too.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > CUpdateCheck::kMaxDescriptionBytes || ec)
        return false;
    std::ifstream in(file, std::ios::binary);
    body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Both pointers refer to objects of FetchHttps's caller; they need to live only as long as the
// blocking curl_easy_perform.
struct FetchState {
    std::string* body;
    const std::atomic<bool>* cancel;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<FetchState*>(user);
    const size_t bytes = size * count;
    // Checked before appending, so body never exceeds the limit: with 10 bytes left, a block of 10
    // is taken and one of 11 is refused whole.
    if (state->body->size() + bytes > CUpdateCheck::kMaxDescriptionBytes) {
        state->tooLarge = true;
        return 0; // ends the transfer
    }
    state->body->append(data, bytes);
    return bytes;
}

int TransferProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes curl abort, so curl_easy_perform returns an error and FetchHttps
    // false.
    return static_cast<FetchState*>(user)->cancel->load() ? 1 : 0;
}

} // namespace

// After false, body may still hold part of a download.
bool CUpdateCheck::FetchHttps(const std::string& url, std::string& body, const std::atomic<bool>& cancel) {
    body.clear();
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    FetchState state{&body, &cancel};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are followed below, up to three; this keeps each of them on https as well.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Turns HTTP statuses from 400 up into errors, so an error page isn't parsed as a description.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for timeouts, which is needed because this also runs on a
    // background thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxDescriptionBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, TransferProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    // Without this curl doesn't call TransferProgress, and cancel would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return result == CURLE_OK && !state.tooLarge;
}

bool CUpdateCheck::CheckForUpdate(std::wstring& file) {
    // Nothing sets this flag, so the call blocks until the check ends or times out.
    const std::atomic<bool> cancel{false};
    return CheckForUpdate(LoadLocalizedString(TextId::ProgramVersion), LoadLocalizedString(TextId::UpdateXml),
                          file, FetchHttps, cancel);
}

bool CUpdateCheck::CheckForUpdate(const std::wstring& ownVersion, const std::wstring& location,
                                  std::wstring& file, const Fetcher& fetch, const std::atomic<bool>& cancel) {
    // Cleared first, so file is non-empty only when the result is true.
    file.clear();
    if (location.empty())
        return false;
    const bool remote = IsUrlPath(location);
    std::string body;
    if (remote) {
        // Only an encrypted, authenticated connection may say what the program is to believe.
        if (!StartsWithNoCase(location, L"https://") || !fetch || !fetch(ToUtf8(location), body, cancel))
            return false;
    } else if (!ReadLocalFile(JoinPath(location, ProgramFolderText()), body)) {
        return false;
    }

    pugi::xml_document document;
    if (!document.load_buffer(body.data(), body.size()))
        return false;
    const pugi::xml_node root = document.document_element();
    if (!root)
        return false;
    // A missing attribute reads as empty and is refused below.
    const std::wstring version = FromUtf8(root.attribute("Version").as_string());
    std::wstring described = FromUtf8(root.attribute("File").as_string());
    if (version.empty() || described.empty())
        return false;

    if (!IsUrlPath(described)) {
        // A colon rules out drive forms such as "C:setup.exe", which is_absolute doesn't count as
        // absolute.
        const bool relative =
            !ToFileSystemPath(described).is_absolute() && described.find(L':') == std::wstring::npos;
        if (relative && remote) {
            std::size_t cut = location.rfind(L'/');
            if (cut == std::wstring::npos)
                cut = location.rfind(L'\\');
            if (cut == std::wstring::npos)
                return false;
            // The slash is kept: a location ending in "/a/info.xml" with File "setup.exe" gives
            // one ending in "/a/setup.exe".
            described = location.substr(0, cut + 1) + described;
        } else {
            described = JoinPath(described, ProgramFolderText());
            std::error_code ec;
            if (!fs::exists(ToFileSystemPath(described), ec))
                return false;
        }
    }
    // Only the result 1 offers the file; any other ends without an update.
    if (CompareVersions(ownVersion, version) != 1)
        return false;
    file = described;
    return true;
}

CBackgroundUpdateCheck::CBackgroundUpdateCheck(CUpdateCheck::Fetcher fetch) {
    // The library's global set-up must not race with the thread's first use of it.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Both texts are loaded before the thread starts and moved into it, so the thread loads no
    // resources.
    std::wstring ownVersion = LoadLocalizedString(TextId::ProgramVersion);
    std::wstring location = LoadLocalizedString(TextId::UpdateXml);
    m_thread = std::thread([this, ownVersion = std::move(ownVersion), location = std::move(location),
                            fetch = std::move(fetch)]() {
        m_bNewer = CUpdateCheck::CheckForUpdate(ownVersion, location, m_strFile, fetch, m_bCancel);
    });
}

CBackgroundUpdateCheck::~CBackgroundUpdateCheck() {
    // Set before the join, so a running transfer is aborted instead of holding up destruction
    // until its timeout.
    m_bCancel = true;
    if (m_thread.joinable())
        m_thread.join();
    curl_global_cleanup();
}

bool CBackgroundUpdateCheck::Wait() {
    // The join makes the thread's writes to m_bNewer and m_strFile visible here; a second call
    // skips it and returns the same answer.
    if (m_thread.joinable())
        m_thread.join();
    return m_bNewer;
}
