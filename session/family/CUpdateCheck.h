#pragma once
// The look for a newer program version at start-up. A small XML description (root attributes
// "Version" and "File") lies beside the program or on an update server; the check tells
// whether its version is newer than the program's own and where the described file is. The
// description is read into memory only, over https only and with short time-outs; the file it
// names is never fetched or run, and nothing is asked or installed.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class CUpdateCheck {
public:
    // Fetches an https address into body (at most kMaxDescriptionBytes); false on any failure.
    // cancel set stops a fetch that runs.
    using Fetcher =
        std::function<bool(const std::string& url, std::string& body, const std::atomic<bool>& cancel)>;

    static constexpr std::size_t kMaxDescriptionBytes = 64 * 1024;
    static constexpr long kConnectTimeoutMs = 3000;
    static constexpr long kTotalTimeoutMs = 5000;

    // The check with the program's version (text 6) and the description's place (text 84).
    static bool CheckForUpdate(std::wstring& file);
    // The check itself: location is a path (relative to the program folder, or absolute) or an
    // https address. True when the described version is higher than ownVersion; file then
    // holds the described file, made absolute. Every failure gives false without a message.
    static bool CheckForUpdate(const std::wstring& ownVersion, const std::wstring& location,
                               std::wstring& file, const Fetcher& fetch, const std::atomic<bool>& cancel);
    // The fetch over the network: https only (redirects too), the time-outs above.
    static bool FetchHttps(const std::string& url, std::string& body, const std::atomic<bool>& cancel);
};

// The check on a thread of its own, so that start-up never waits for the network. The texts
// are read when it starts; the destructor stops a fetch that still runs and waits for the
// thread, which the time-outs keep short.
class CBackgroundUpdateCheck {
public:
    explicit CBackgroundUpdateCheck(CUpdateCheck::Fetcher fetch = CUpdateCheck::FetchHttps);
    ~CBackgroundUpdateCheck();
    CBackgroundUpdateCheck(const CBackgroundUpdateCheck&) = delete;
    CBackgroundUpdateCheck& operator=(const CBackgroundUpdateCheck&) = delete;

    // Waits for the result: whether a newer version is described. Start-up does not use it.
    bool Wait();

private:
    std::atomic<bool> m_bCancel{false};
    bool m_bNewer = false;
    std::wstring m_strFile;
    std::thread m_thread;
};
