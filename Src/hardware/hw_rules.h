// Rules of the station hardware that need no device: the input debounce,
// the Numato board's replies, the port list ("ports.txt") and its USB serial
// enumeration, the aerial's polarisation and the rotator's "bearing.cfg".
#pragma once

#include <wx/string.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Three equal masked readings in a row publish a code.
struct InputDebounce {
    int readings[3] = {0, 0, 0};
    bool inverted = false;
    int mask = 0;
    int stable = 0;
    // One raw reading; true when it published (set `stable`).
    bool Feed(int raw);
    void Reset() { readings[0] = readings[1] = readings[2] = 0; }
};

// The input value of a "gpio readall" reply: exactly 19 bytes, the value
// standing between the last two carriage returns as two hexadecimal digits.
// Any other length, or characters that are not hexadecimal digits, give
// nothing.
std::optional<int> NumatoInputValue(const std::string& reply);
// The two characters of that value as read ("" for a reply of another length).
std::string NumatoValueText(const std::string& reply);
// The version of a "ver" reply: the text after the first carriage return
// and before the last one.
wxString NumatoVersion(const std::string& reply);

// A USB serial device as the system lists it.
struct UsbSerialDevice {
    wxString device;   // "ttyUSB0", "ttyACM0"
    wxString maker;    // manufacturer
    wxString product;
};
// The USB serial devices below a sysfs root ("/sys" normally): every
// class/tty entry whose device lies on a USB interface, with the maker and
// product of that USB device; sorted by device name.
std::vector<UsbSerialDevice> EnumerateUsbSerial(const wxString& sysRoot);
// The COM name of a device through the "/SerialPorts/COMn" mapping
// (`mapping`: COM name -> device as set; a set device and `devRoot`/device
// are the same when they lead to the same file, so a link such as
// /dev/serial/by-id/... counts); a device without one gets the lowest free
// COM number, which is added to `mapping`.
wxString ComNameFor(const wxString& device, std::map<wxString, wxString>& mapping,
                    const wxString& devRoot = wxT("/dev"));
// "ports.txt": one line per port, "COMn <device> <maker> <product>".
wxString PortsText(const std::vector<UsbSerialDevice>& devices, std::map<wxString, wxString>& mapping,
                   const wxString& devRoot = wxT("/dev"));
// The Numato board's port in a port list: the text before the first blank
// of the first line that begins with "COM" and contains "Numato"; empty
// when there is none.
wxString FindNumatoPort(const wxString& portsText);

// Aerial polarisation: vertical when the mode is marked, otherwise when the
// rig frequency (kHz, valid above 0) is one of the whole numbers of the list
// (separated by blanks or commas).
bool AerialVertical(bool modeMarked, long long rigFreqKhz, const wxString& freqList);

// "bearing.cfg": the first line that is not empty and has no '#' in its first
// column names the port and its speed ("COM3;4800"; a missing or zero speed
// is 9600).
struct BearingConfig {
    wxString port;      // as written (may be longer than the record holds)
    long speed = 9600;
};
BearingConfig ParseBearingConfig(const wxString& text);
// A port name fits the record's field: "COM" and digits, at most 5 characters.
bool BearingPortFits(const wxString& port);
