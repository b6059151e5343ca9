/*
 * Drives a serial line through a non-blocking descriptor, with poll supplying the waits. Open must
 * succeed before Configure can set the line, and Purge, Write and Read then work on the same fd_,
 * where -1 means closed. Open and Configure leave the errno value of a failure in error_, and
 * Close ends the lock together with the descriptor.
 */
#include "core/serial_port.h"

#include "core/cdist.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t SpeedOf(long baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    // 9600 itself comes through here, as does a speed not listed above.
    default: return B9600;
    }
}

}  // namespace

bool SerialPort::Open(const wxString& portName)
{
    // Lets go of a port held from before, so that the object owns at most one descriptor.
    Close();
    device_ = SerialDevicePath(portName);
    if (device_.empty()) {
        error_ = ENOENT;
        return false;
    }
    const int fd = ::open(device_.fn_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        return false;
    }
    // With LOCK_NB a port locked by another opener fails at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        error_ = errno;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    error_ = 0;
    return true;
}

PortSetup SerialPort::Configure(long baud, bool dtr, bool rts)
{
    struct termios t {};
    if (fd_ < 0 || ::tcgetattr(fd_, &t) != 0) {
        error_ = fd_ < 0 ? EBADF : errno;
        return PortSetup::CannotRead;
    }
    ::cfmakeraw(&t);
    // The size bits must be cleared before CS8 is set, or an old size would mix with it.
    t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    // With both at 0 a read returns at once with what is there; the timing is left to poll in
    // Read.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, SpeedOf(baud));
    ::cfsetospeed(&t, SpeedOf(baud));
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
        error_ = errno;
        return PortSetup::CannotSet;
    }
    // Modem lines: a pseudo-terminal has none, which is no failure.
    int lines = 0;
    if (::ioctl(fd_, TIOCMGET, &lines) == 0) {
        lines = dtr ? (lines | TIOCM_DTR) : (lines & ~TIOCM_DTR);
        lines = rts ? (lines | TIOCM_RTS) : (lines & ~TIOCM_RTS);
        ::ioctl(fd_, TIOCMSET, &lines);
    }
    return PortSetup::Done;
}

void SerialPort::Purge()
{
    if (fd_ >= 0)
        ::tcflush(fd_, TCIFLUSH);
}

bool SerialPort::Write(const std::string& bytes)
{
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // The output queue is full: wait up to 500 ms for room, then try the rest. A timeout
        // leaves the loop with bytes unsent, so the result is false.
        if (n < 0 && errno == EAGAIN) {
            struct pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, 500) <= 0)
                break;
            continue;
        }
        if (n <= 0) {
            error_ = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return fd_ >= 0 && done == bytes.size();
}

std::string SerialPort::Read(std::size_t maxBytes, int deadlineMs, int gapMs)
{
    std::string got;
    if (fd_ < 0)
        return got;
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(deadlineMs);
    while (got.size() < maxBytes) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            break;
        // The first byte may take the whole deadline; after it only the gap counts, cut to the
        // time left: 12 ms left with a gap of 30 waits 12.
        const int wait = got.empty() ? static_cast<int>(left) : std::min<int>(gapMs, static_cast<int>(left));
        struct pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[128];
        const std::size_t want = std::min(sizeof buffer, maxBytes - got.size());
        const ssize_t n = ::read(fd_, buffer, want);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

void SerialPort::Close()
{
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}
