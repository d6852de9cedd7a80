#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests: answers each connection with the next
// scripted response, word for word, and keeps the requests it received.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::vector<std::string> responses);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_port; }
    // "127.0.0.1:<port>" followed by path, without a scheme.
    std::string HostAndPath(const std::string& path) const;
    std::wstring Url(const std::string& path) const;
    // The request heads received so far.
    std::vector<std::string> Requests() const;

    // A response with the given status line, a Content-Length header (none when length is
    // negative) and the body.
    static std::string Response(const std::string& status, long long length, const std::string& body,
                                const std::string& extraHeaders = {});

private:
    void Serve();

    int m_listen = -1;
    int m_port = 0;
    std::vector<std::string> m_responses;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
