// A small rig server of the tests' own on 127.0.0.1 (an ephemeral port): it
// answers rigctld's extended protocol from a state the test sets, or
// misbehaves as told (never answers, answers an error, answers what cannot
// be read, closes every connection).  Its thread stops with the object.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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
