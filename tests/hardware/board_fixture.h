// A pseudo-terminal standing in for a board's serial port (mapped as COM5),
// with an optional responder that answers as the Numato GPIO board, and the
// paths of the stand-in board libraries built with the tests.
#pragma once

#include "core/settings.h"
#include "core/shell_state.h"
#include "support/pseudo_terminal.h"
#include "support/test_support.h"

#include <wx/init.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <memory>
#include <mutex>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace board_testing {

// A sysfs tree below `root` with one USB serial device `tty` whose USB
// device reports `maker` and `product`, and one virtual terminal.
inline void MakeFakeSysfs(const std::string& root, const std::string& tty, const std::string& maker,
                          const std::string& product)
{
    const std::string usb = root + "/devices/pci0/usb1/1-2";
    const std::string iface = usb + "/1-2:1.0";
    const std::string cmd = "mkdir -p '" + iface + "/tty/" + tty + "' '" + root + "/class/tty' '" + root +
                            "/devices/virtual/tty/tty1' && printf '2a19\\n' > '" + usb +
                            "/idVendor' && printf '" + maker + "\\n' > '" + usb + "/manufacturer' && printf '" +
                            product + "\\n' > '" + usb + "/product' && ln -s '" + iface + "' '" + iface + "/tty/" +
                            tty + "/device' && ln -s '" + iface + "/tty/" + tty + "' '" + root + "/class/tty/" + tty +
                            "' && ln -s '" + root + "/devices/virtual/tty/tty1' '" + root + "/class/tty/tty1'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// The whole text of a file ("" when there is none).
inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline wxString FakeBoardFolder(const char* variant)
{
    return wxString::FromUTF8(testing_support::BuildPath(std::string("fakeboards/") + variant));
}

class SerialBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        ASSERT_NO_FATAL_FAILURE(pty.Open());
        master = pty.master;
        slave = pty.slave;
        slavePath = pty.slavePath;
        termios t{};
        ASSERT_EQ(0, tcgetattr(slave, &t));
        cfmakeraw(&t);
        ASSERT_EQ(0, tcsetattr(slave, TCSANOW, &t));
        settings = std::make_unique<Settings>(wxString::FromUTF8(dir.file("Quon4.ini")));
        settings->Write(SettingKey{"/SerialPorts/COM5", ""}, wxString::FromUTF8(slavePath));
        Shell().AppConfig = settings.get();
    }
    void TearDown() override
    {
        StopBoard();
        ResetShellState();
        Shell().AppConfig = saved;
        pty.Close();
    }

    // Answers as the Numato board: the command echoed, then the reply.
    // `inputs` is the value "gpio readall" reports; `silent` answers nothing.
    void StartBoard()
    {
        running = true;
        responder = std::thread([this] {
            std::string pending;
            while (running) {
                pollfd p{master, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0)
                    continue;
                char buf[64];
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n <= 0)
                    break;
                pending.append(buf, static_cast<std::size_t>(n));
                std::size_t end;
                while ((end = pending.find('\r')) != std::string::npos) {
                    const std::string command = pending.substr(0, end + 1);
                    pending.erase(0, end + 1);
                    {
                        std::lock_guard<std::mutex> lock(wireLock);
                        wire += command;
                    }
                    if (silent)
                        continue;
                    std::string reply;
                    if (command == "ver\r")
                        reply = "ver\r00000008\r>";
                    else if (command == "gpio readall\r") {
                        char hex[3];
                        std::snprintf(hex, sizeof hex, "%02x", inputs.load() & 0xFF);
                        reply = command + "\n\r" + hex + "\n\r";
                    } else
                        reply = command + "\n\r>";
                    ssize_t w = ::write(master, reply.data(), reply.size());
                    (void)w;
                }
            }
        });
    }
    void StopBoard()
    {
        running = false;
        if (responder.joinable())
            responder.join();
    }
    std::string Wire()
    {
        std::lock_guard<std::mutex> lock(wireLock);
        return wire;
    }

    const wxInitializer toolkit;
    testing_support::TempWorkDir dir;
    Settings* const saved = Shell().AppConfig;
    std::unique_ptr<Settings> settings;
    testing_support::PseudoTerminal pty;
    int master = -1, slave = -1;
    std::string slavePath;
    std::atomic<bool> running{false};
    std::atomic<bool> silent{false};
    std::atomic<int> inputs{0};
    std::thread responder;
    std::mutex wireLock;
    std::string wire;
};

}  // namespace board_testing
