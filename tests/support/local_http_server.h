// A small HTTP server on 127.0.0.1 for tests that fetch from a server.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

// A small HTTP server on 127.0.0.1 for the length of a test: it answers each
// path with a fixed status and body, and stops by itself when the test ends
// (or after 20 seconds at most).
class LocalServer {
public:
    explicit LocalServer(std::map<std::string, std::pair<int, std::string>> pages) : pages_(std::move(pages))
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back the real one for
        // Url().
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, since Serve() uses the listening socket. A client that connects before the
        // first accept waits in the listen backlog.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalServer()
    {
        // The flag goes up before the join, or the join would wait for the 20-second deadline. The
        // socket is closed only after it, so Serve() never polls a closed descriptor.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            // The short wait bounds how long an idle server takes to notice `stop_`.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                continue;
            std::string request;
            char buf[1024];
            // Reads up to the blank line that ends the headers, however the bytes are split. On a
            // timeout or a closed connection, whatever has arrived is still answered.
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0)
                    break;
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                request.append(buf, static_cast<size_t>(n));
            }
            // For "GET /a HTTP/1.1" `start` is 4 and the next space is at 6, giving "/a". Without
            // a space, npos + 1 wraps to 0 and the whole text is the path. A query string stays
            // part of the key.
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            auto page = pages_.find(path);
            const int status = page == pages_.end() ? 404 : page->second.first;
            const std::string body = page == pages_.end() ? "not here" : page->second.second;
            const std::string reply = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " +
                                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    std::map<std::string, std::pair<int, std::string>> pages_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while the serving thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace testing_support
