// The serial port layer: a port named "COMn" (through the "/SerialPorts/"
// mapping) or by its device, opened exclusively, in raw mode, with its
// speed and its DTR and RTS lines set, and reads bounded by an overall
// deadline so that a silent device never holds the caller.
#pragma once

#include <wx/string.h>

#include <string>

// How setting up a port's line went: its present settings could not be
// read, or the new ones not set.
enum class PortSetup { Done, CannotRead, CannotSet };

class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort() { Close(); }
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the port's device for reading and writing, not shared with any
    // other opener.  False (errno kept in Error()) when it cannot.
    bool Open(const wxString& portName);
    bool IsOpen() const { return fd_ >= 0; }
    int Error() const { return error_; }
    // The device path Open used (empty when the name maps to none).
    const wxString& Device() const { return device_; }

    // Raw mode, 8 data bits, one stop bit, no parity, the speed, DTR and
    // RTS; the step that failed otherwise (errno kept in Error()).
    PortSetup Configure(long baud, bool dtr, bool rts);
    // Drops what was received but not read.
    void Purge();
    bool Write(const std::string& bytes);
    // Up to `maxBytes`: returns when that many arrived, when nothing more
    // arrived for `gapMs` after the last byte, or at `deadlineMs` overall.
    std::string Read(std::size_t maxBytes, int deadlineMs, int gapMs = 30);
    void Close();

private:
    int fd_ = -1;
    int error_ = 0;
    wxString device_;
};
