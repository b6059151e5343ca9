// A small rig server of the tests' own on 127.0.0.1 (an ephemeral port): it
// answers rigctld's extended protocol from a state the test sets, or
// misbehaves as told (never answers, answers an error, answers what cannot
// be read, closes every connection).  Its thread stops with the object.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class FakeRigctld {
public:
    enum class Behaviour { Answer, Silent, Error, Garbled, Close };

    FakeRigctld()
    {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener_, 4);
        socklen_t len = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeRigctld()
    {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    FakeRigctld(const FakeRigctld&) = delete;
    FakeRigctld& operator=(const FakeRigctld&) = delete;

    int Port() const { return port_; }
    std::string Endpoint() const { return "127.0.0.1:" + std::to_string(port_); }

    void Set(long long hz, const std::string& mode, const std::string& vfo = "VFOA")
    {
        std::lock_guard<std::mutex> hold(mutex_);
        hz_ = hz;
        mode_ = mode;
        vfo_ = vfo;
    }
    void SetModel(const std::string& model)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        model_ = model;
    }
    void SetBehaviour(Behaviour b) { behaviour_ = b; }
    // Commands answered so far.
    int Answered() const { return answered_; }

private:
    std::string Reply(const std::string& command)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        switch (behaviour_.load()) {
        case Behaviour::Error:
            return "RPRT -11\n";
        case Behaviour::Garbled:
            return "get_freq:\nFrequency: 14.0two5 MHz\nMode: ??\nRPRT x\n";
        default:
            break;
        }
        if (command == "+\\dump_caps")
            return "dump_caps:\nCaps dump for model: 9999\nModel name:\t" + model_ + "\nMfg name:\tTest\nRPRT 0\n";
        if (command == "+f")
            return "get_freq:\nFrequency: " + std::to_string(hz_) + "\nRPRT 0\n";
        if (command == "+m")
            return "get_mode:\nMode: " + mode_ + "\nPassband: 2400\nRPRT 0\n";
        if (command == "+v")
            return "get_vfo:\nVFO: " + vfo_ + "\nRPRT 0\n";
        return "RPRT -4\n";
    }

    // Serves one connection until it closes, the behaviour asks to close,
    // or the server stops.
    void ServeClient(int fd)
    {
        std::string buffer;
        while (!stop_) {
            if (behaviour_ == Behaviour::Close)
                break;
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            char chunk[512];
            const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            buffer.append(chunk, static_cast<std::size_t>(n));
            std::size_t end;
            while ((end = buffer.find('\n')) != std::string::npos) {
                const std::string command = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                if (behaviour_ == Behaviour::Silent)
                    continue;
                const std::string reply = Reply(command);
                send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
                ++answered_;
            }
        }
        close(fd);
    }

    void Serve()
    {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                ServeClient(fd);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<Behaviour> behaviour_{Behaviour::Answer};
    std::atomic<int> answered_{0};
    std::mutex mutex_;
    long long hz_ = 14025000;
    std::string mode_ = "USB";
    std::string vfo_ = "VFOA";
    std::string model_ = "FakeRig";
    std::thread thread_;
};

// Hamlib's own rigctld with its dummy rig (-m 1) on a loopback port that
// was free a moment ago, ended by its process id.  Up() is false when the
// program is not installed or did not listen.
class DummyRigctld {
public:
    explicit DummyRigctld(const std::string& program)
    {
        if (program.empty())
            return;
        {
            FakeRigctld probe;
            port_ = probe.Port();
        }
        pid_ = fork();
        if (pid_ == 0) {
            const std::string port = std::to_string(port_);
            execl(program.c_str(), "rigctld", "-m", "1", "-T", "127.0.0.1", "-t", port.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 100 && pid_ > 0 && !up_; ++i) {
            const int fd = Connect();
            if (fd >= 0) {
                close(fd);
                up_ = true;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    ~DummyRigctld()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    DummyRigctld(const DummyRigctld&) = delete;
    DummyRigctld& operator=(const DummyRigctld&) = delete;

    bool Up() const { return up_; }
    std::string Endpoint() const { return "127.0.0.1:" + std::to_string(port_); }

    // A second client's commands (one a line): true when each was answered
    // "RPRT 0" within a second.  rigctld's thread for a connection that
    // ended closes its descriptor more than once, so a connection accepted
    // just then can be closed under its new client before any answer: such
    // a batch is sent again on a new connection (setting frequency and mode
    // twice does no harm), a few times at most.
    bool Send(const std::vector<std::string>& commands)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const SendOutcome outcome = SendOnce(commands);
            if (outcome != SendOutcome::DroppedUnanswered)
                return outcome == SendOutcome::Answered;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    enum class SendOutcome { Answered, Refused, DroppedUnanswered };

    SendOutcome SendOnce(const std::vector<std::string>& commands)
    {
        const int fd = Connect();
        if (fd < 0)
            return SendOutcome::Refused;
        SendOutcome outcome = SendOutcome::Answered;
        bool answeredAny = false;
        for (const std::string& c : commands) {
            const std::string line = c + "\n";
            send(fd, line.data(), line.size(), MSG_NOSIGNAL);
            std::string reply;
            bool ok = true;
            bool dropped = false;
            while (ok && reply.find('\n') == std::string::npos) {
                pollfd p{fd, POLLIN, 0};
                char chunk[256];
                ok = poll(&p, 1, 1000) == 1;
                const ssize_t n = ok ? recv(fd, chunk, sizeof chunk, 0) : -1;
                if (ok && n > 0) {
                    reply.append(chunk, static_cast<std::size_t>(n));
                } else {
                    dropped = ok;  // an end or a reset, not a silence
                    ok = false;
                }
            }
            if (!ok) {
                outcome = dropped && !answeredAny && reply.empty() ? SendOutcome::DroppedUnanswered
                                                                   : SendOutcome::Refused;
                break;
            }
            answeredAny = true;
            if (reply.compare(0, 6, "RPRT 0") != 0) {
                outcome = SendOutcome::Refused;
                break;
            }
        }
        close(fd);
        return outcome;
    }

    int Connect() const
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port_));
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    int port_ = 0;
    pid_t pid_ = -1;
    bool up_ = false;
};

// Waits (pumping nothing) until `done` holds, at most `ms`.
inline bool WaitFor(const std::function<bool()>& done, int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace testing_support
