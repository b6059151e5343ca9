// A pseudo-terminal standing in for a serial port: the test holds both
// ends, so the terminal lives on between the program's opens and closes.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

namespace testing_support {

struct PseudoTerminal {
    int master = -1;
    int slave = -1;
    std::string slavePath;

    // Call inside ASSERT_NO_FATAL_FAILURE.
    void Open()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(0, grantpt(master));
        ASSERT_EQ(0, unlockpt(master));
        slavePath = ptsname(master);
        slave = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
    }
    void Close()
    {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
        slave = master = -1;
    }
};

}  // namespace testing_support
