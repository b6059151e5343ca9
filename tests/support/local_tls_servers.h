// Servers on 127.0.0.1 that speak TLS, for the tests of the transfers: a
// test CA made at test time with the openssl tool, an HTTPS server and an
// SMTP server with STARTTLS.  Each serves on an ephemeral port from its own
// thread, bounds every wait, and stops by itself when the test ends (or
// after 20 seconds at most).
#pragma once

#include "support/test_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A CA and a server certificate for 127.0.0.1 signed by it, made in `dir`.
struct TestCertificates {
    std::string caFile, certFile, keyFile;
    bool ok = false;

    explicit TestCertificates(const std::string& dir)
    {
        caFile = dir + "/ca.pem";
        certFile = dir + "/server.pem";
        keyFile = dir + "/server.key";
        const std::string caKey = dir + "/ca.key", csr = dir + "/server.csr", ext = dir + "/ext.cnf";
        std::ofstream(ext) << "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n";
        const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        const std::string commands[] = {
            "openssl req -x509" + ec + " -keyout '" + caKey + "' -out '" + caFile +
                "' -days 2 -subj '/CN=Quon Test CA' -addext basicConstraints=critical,CA:TRUE"
                " -addext keyUsage=critical,keyCertSign,cRLSign",
            "openssl req" + ec + " -keyout '" + keyFile + "' -out '" + csr + "' -subj '/CN=127.0.0.1'",
            "openssl x509 -req -in '" + csr + "' -CA '" + caFile + "' -CAkey '" + caKey +
                "' -CAcreateserial -days 2 -extfile '" + ext + "' -out '" + certFile + "'",
        };
        ok = true;
        for (const std::string& c : commands)
            ok = ok && std::system((c + " >/dev/null 2>&1").c_str()) == 0;
    }
};

// What both servers share: the listening socket, the TLS context and the
// serving thread with its deadline.
class TlsServerBase {
public:
    TlsServerBase(const std::string& certFile, const std::string& keyFile)
    {
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_chain_file(ctx_, certFile.c_str());
        SSL_CTX_use_PrivateKey_file(ctx_, keyFile.c_str(), SSL_FILETYPE_PEM);
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    virtual ~TlsServerBase()
    {
        Finish();
        ::close(fd_);
        SSL_CTX_free(ctx_);
    }
    int Port() const { return port_; }

protected:
    // One connection: plain bytes until `tls` is set, then TLS.
    struct Conn {
        int fd = -1;
        SSL* ssl = nullptr;
        std::string pending;

        bool Send(const std::string& bytes)
        {
            if (ssl)
                return SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size())) > 0;
            return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
        }
        // More bytes into `pending`, waiting at most two seconds.
        bool Receive()
        {
            if (!ssl || SSL_pending(ssl) == 0) {
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 2000) <= 0)
                    return false;
            }
            char buf[4096];
            const ssize_t n = ssl ? SSL_read(ssl, buf, sizeof buf) : ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            pending.append(buf, static_cast<size_t>(n));
            return true;
        }
        bool ReadLine(std::string& line)
        {
            size_t end;
            while ((end = pending.find("\r\n")) == std::string::npos)
                if (!Receive())
                    return false;
            line = pending.substr(0, end);
            pending.erase(0, end + 2);
            return true;
        }
        bool StartTls(SSL_CTX* ctx)
        {
            ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            return SSL_accept(ssl) == 1;
        }
    };

    void Start() { thread_ = std::thread([this] { Serve(); }); }
    // Stops the thread; each server calls it in its own destructor, before
    // its members go.
    void Finish()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    virtual void Handle(Conn& conn) = 0;
    SSL_CTX* ctx_ = nullptr;

private:
    void Serve()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            Conn conn;
            conn.fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (conn.fd < 0)
                continue;
            timeval tv{3, 0};
            ::setsockopt(conn.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            ::setsockopt(conn.fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            Handle(conn);
            if (conn.ssl) {
                SSL_shutdown(conn.ssl);
                SSL_free(conn.ssl);
            }
            ::close(conn.fd);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// An HTTPS server answering every request with `reply` (status line,
// headers and body as given, sent after an interim "100 Continue" when
// `sendContinue` is set); it keeps the last request it read.
class HttpsServer : public TlsServerBase {
public:
    HttpsServer(const TestCertificates& certs, std::string reply, bool sendContinue = false)
        : TlsServerBase(certs.certFile, certs.keyFile), reply_(std::move(reply)), continue_(sendContinue)
    {
        Start();
    }
    ~HttpsServer() override { Finish(); }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(Port()) + path; }

    std::string Method() const { std::lock_guard<std::mutex> l(m_); return method_; }
    std::string Path() const { std::lock_guard<std::mutex> l(m_); return path_; }
    std::string Body() const { std::lock_guard<std::mutex> l(m_); return body_; }
    int Requests() const { return requests_; }

private:
    void Handle(Conn& conn) override
    {
        if (!conn.StartTls(ctx_))
            return;
        std::string line, method, path;
        if (!conn.ReadLine(line))
            return;
        method = line.substr(0, line.find(' '));
        path = line.substr(line.find(' ') + 1);
        path = path.substr(0, path.find(' '));
        size_t length = 0;
        bool expect = false;
        while (conn.ReadLine(line) && !line.empty()) {
            const std::string lower = Lower(line);
            if (lower.rfind("content-length:", 0) == 0)
                length = std::stoul(line.substr(15));
            if (lower.rfind("expect:", 0) == 0)
                expect = true;
        }
        if (continue_ || expect)
            conn.Send("HTTP/1.1 100 Continue\r\n\r\n");
        while (conn.pending.size() < length)
            if (!conn.Receive())
                break;
        {
            std::lock_guard<std::mutex> l(m_);
            method_ = method;
            path_ = path;
            body_ = conn.pending.substr(0, length);
        }
        ++requests_;
        conn.Send(reply_);
    }
    static std::string Lower(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    std::string reply_;
    bool continue_;
    mutable std::mutex m_;
    std::string method_, path_, body_;
    std::atomic<int> requests_{0};
};

// An SMTP server that offers STARTTLS and AUTH PLAIN, takes one message and
// remembers the conversation.  With `acceptLogIn` false it refuses every
// log-in.
class SmtpServer : public TlsServerBase {
public:
    SmtpServer(const TestCertificates& certs, bool acceptLogIn = true)
        : TlsServerBase(certs.certFile, certs.keyFile), accept_(acceptLogIn)
    {
        Start();
    }
    ~SmtpServer() override { Finish(); }
    std::string Url() const { return "127.0.0.1:" + std::to_string(Port()); }

    struct Seen {
        bool tls = false;          // STARTTLS before the log-in
        std::string logIn;         // the decoded AUTH PLAIN text
        std::string mailFrom;      // the envelope sender
        std::vector<std::string> rcpt;
        std::string data;          // the message, dot-unstuffed
    };
    // What the last conversation brought, once it has ended (half a minute
    // at most: a busy machine may be slow to run the server's thread).
    Seen Got() const
    {
        for (int i = 0; i < 3000 && conversations_ == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard<std::mutex> l(m_);
        return seen_;
    }

private:
    void Handle(Conn& conn) override
    {
        Seen seen;
        conn.Send("220 127.0.0.1 test ESMTP\r\n");
        std::string line;
        while (conn.ReadLine(line)) {
            const std::string verb = Upper(line.substr(0, line.find(' ')));
            if (verb == "EHLO") {
                conn.Send(conn.ssl ? "250-127.0.0.1\r\n250 AUTH PLAIN\r\n" : "250-127.0.0.1\r\n250 STARTTLS\r\n");
            } else if (verb == "STARTTLS") {
                conn.Send("220 go ahead\r\n");
                if (!conn.StartTls(ctx_))
                    break;
                seen.tls = true;
            } else if (verb == "AUTH") {
                std::string arg = line.size() > 11 ? line.substr(11) : std::string();
                if (arg.empty()) {
                    conn.Send("334 \r\n");
                    if (!conn.ReadLine(arg))
                        break;
                }
                seen.logIn = Unbase64(arg);
                conn.Send(accept_ ? "235 ok\r\n" : "535 5.7.8 Authentication credentials invalid\r\n");
            } else if (verb == "MAIL") {
                seen.mailFrom = line.substr(10);
                conn.Send("250 ok\r\n");
            } else if (verb == "RCPT") {
                seen.rcpt.push_back(line.substr(8));
                conn.Send("250 ok\r\n");
            } else if (verb == "DATA") {
                conn.Send("354 go\r\n");
                std::string data;
                while (conn.ReadLine(line) && line != ".")
                    data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
                seen.data = data;
                conn.Send("250 queued\r\n");
            } else if (verb == "QUIT") {
                conn.Send("221 bye\r\n");
                break;
            } else {
                conn.Send("502 no\r\n");
            }
        }
        std::lock_guard<std::mutex> l(m_);
        seen_ = seen;
        ++conversations_;
    }
    static std::string Upper(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }
    static std::string Unbase64(const std::string& in)
    {
        static const std::string table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        unsigned v = 0;
        int bits = 0;
        for (char c : in) {
            const size_t i = table.find(c);
            if (i == std::string::npos)
                break;
            v = (v << 6) | static_cast<unsigned>(i);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                out += static_cast<char>((v >> bits) & 0xFF);
            }
        }
        return out;
    }

    bool accept_;
    mutable std::mutex m_;
    Seen seen_;
    std::atomic<int> conversations_{0};
};

}  // namespace testing_support
