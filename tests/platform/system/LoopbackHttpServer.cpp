/*
 * Serves scripted replies from one background thread, one connection after another. The
 * constructor opens the socket and starts the thread, which ends after the last reply or when the
 * destructor raises m_stop. The thread and the test share the request list, guarded by m_mutex.
 */
#include "tests/platform/system/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

// Waits until fd is readable or the server is stopped; true when readable.
bool WaitReadable(int fd, const std::atomic<bool>& stop) {
    // The wait runs in slices of 50 ms so that a raised stop flag is noticed soon; a timeout or an
    // interrupted poll just starts the next slice.
    while (!stop) {
        pollfd p{fd, POLLIN, 0};
        const int n = poll(&p, 1, 50);
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return false;
    }
    return false;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::vector<std::string> responses)
    : m_responses(std::move(responses)) {
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listen, 8) != 0 || getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    m_port = ntohs(address.sin_port);
    // Started last, since Serve uses the socket at once.
    m_thread = std::thread(&LoopbackHttpServer::Serve, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread must have ended before the socket is closed, because it may still be polling it.
    m_stop = true;
    m_thread.join();
    close(m_listen);
}

std::string LoopbackHttpServer::HostAndPath(const std::string& path) const {
    return "127.0.0.1:" + std::to_string(m_port) + path;
}

std::wstring LoopbackHttpServer::Url(const std::string& path) const {
    const std::string url = "http://" + HostAndPath(path);
    // Widens byte by byte, which is right for ASCII paths.
    return std::wstring(url.begin(), url.end());
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string LoopbackHttpServer::Response(const std::string& status, long long length, const std::string& body,
                                         const std::string& extraHeaders) {
    std::string response = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + extraHeaders;
    // The length is taken as given and not compared with the body, so a test can announce 100
    // bytes and send 10.
    if (length >= 0)
        response += "Content-Length: " + std::to_string(length) + "\r\n";
    return response + "\r\n" + body;
}

void LoopbackHttpServer::Serve() {
    for (const std::string& response : m_responses) {
        if (!WaitReadable(m_listen, m_stop))
            return;
        const int client = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        std::string request;
        char buffer[4096];
        // Searches all the text received so far, as the blank line that ends the head may be split
        // between two reads.
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client, m_stop)) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<size_t>(n));
        }
        {
            // Stored before the reply goes out, so a client that has its answer finds its request
            // in the list.
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        size_t sent = 0;
        while (sent < response.size()) {
            // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE
            // that would end the test process.
            const ssize_t n = send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        // Marks the end of the data, so a client still waiting for promised bytes learns that no
        // more will come.
        shutdown(client, SHUT_WR);
        // Let the client read to the end before the socket goes away.
        while (WaitReadable(client, m_stop) && recv(client, buffer, sizeof buffer, 0) > 0) {
        }
        close(client);
    }
}
