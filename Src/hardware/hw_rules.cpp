/*
 * Holds the rules behind the hardware code: steadying input readings, decoding board replies,
 * naming USB serial ports and reading the aerial and rotator settings. For the ports,
 * EnumerateUsbSerial finds the devices, PortsText gives each a COM name through ComNameFor, and
 * FindNumatoPort searches the resulting text. The caller owns the COM mapping and must keep it
 * between calls if names are to stay the same.
 */
#include "hardware/hw_rules.h"

#include "hardware/hw_texts.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/ffile.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <stdlib.h>

// Accepts a value once it equals the two readings before it, so a change needs three equal
// readings in a row. After a steady 0, the readings 1, 1, 1 return false, false, true, and a
// single 0 among them starts the count again. Until then stable keeps its old value.
bool InputDebounce::Feed(int raw)
{
    // Inversion comes before the mask, so unused bits stay 0: with mask 15, raw 10 inverted gives
    // 5.
    const int value = mask & (inverted ? ~raw : raw);
    const int oldFirst = readings[0];
    const int oldSecond = readings[1];
    readings[2] = readings[1];
    readings[1] = readings[0];
    readings[0] = value;
    if (value == oldFirst && oldFirst == oldSecond) {
        stable = value;
        return true;
    }
    return false;
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

wxString ReadSmallFile(const wxString& path)
{
    wxFFile f;
    wxString text;
    {
        // A missing attribute file is normal for some devices, so wxWidgets must not report it;
        // the caller gets an empty text.
        wxLogNull quiet;
        if (!f.Open(path, wxT("r")) || !f.ReadAll(&text))
            return wxString();
    }
    return text.Trim(true).Trim(false);
}

}  // namespace

// Takes the first two characters between the last two carriage returns, after any line feeds. In a
// 19-character reply with carriage returns at 13 and 17, characters 14 to 16 are cut out and the
// first two of them returned. A reply of another length gives an empty text.
std::string NumatoValueText(const std::string& reply)
{
    if (reply.size() != 19)
        return std::string();
    const std::size_t last = reply.rfind('\r');
    // With last at 0, last - 1 would wrap round and the second search would cover the whole reply.
    if (last == std::string::npos || last == 0)
        return std::string();
    const std::size_t before = reply.rfind('\r', last - 1);
    if (before == std::string::npos)
        return std::string();
    std::string value = reply.substr(before + 1, last - before - 1);
    // A line feed may follow the carriage return.
    while (!value.empty() && value[0] == '\n')
        value.erase(0, 1);
    return value.size() < 2 ? std::string() : value.substr(0, 2);
}

std::optional<int> NumatoInputValue(const std::string& reply)
{
    const std::string value = NumatoValueText(reply);
    if (value.empty())
        return std::nullopt;
    // The first digit is the high one: "3F" gives 3 * 16 + 15 = 63. Anything but two hex digits
    // gives no value, which keeps a bad reply apart from a real 0.
    const int hi = HexDigit(value[0]);
    const int lo = HexDigit(value[1]);
    if (hi < 0 || lo < 0)
        return std::nullopt;
    return hi * 16 + lo;
}

wxString NumatoVersion(const std::string& reply)
{
    const std::size_t first = reply.find('\r');
    const std::size_t last = reply.rfind('\r');
    // A single carriage return makes both positions equal, and nothing is enclosed.
    if (first == std::string::npos || last <= first)
        return wxString();
    wxString v = wxString::FromUTF8(reply.substr(first + 1, last - first - 1));
    v.Trim(true).Trim(false);
    return v;
}

std::vector<UsbSerialDevice> EnumerateUsbSerial(const wxString& sysRoot)
{
    std::vector<UsbSerialDevice> found;
    const wxString ttyClass = sysRoot + wxT("/class/tty");
    wxDir dir;
    {
        wxLogNull quiet;
        if (!wxDir::Exists(ttyClass) || !dir.Open(ttyClass))
            return found;
    }
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name)) {
        if (!name.StartsWith(wxT("ttyUSB")) && !name.StartsWith(wxT("ttyACM")))
            continue;
        // The device link leads to the USB interface; its parent holds the
        // maker and product of the USB device.
        wxFileName link(ttyClass + wxT("/") + name + wxT("/device"));
        wxString real = link.GetFullPath();
        char buffer[PATH_MAX];
        // The links must be resolved first, because the climb below cuts names off the path text
        // and would otherwise stay within the class folder.
        if (::realpath(real.fn_str(), buffer))
            real = wxString::FromUTF8(buffer);
        wxString up = real;
        UsbSerialDevice d;
        d.device = name;
        // A device without idVendor within four levels is still listed, with maker and product
        // empty.
        for (int depth = 0; depth < 4 && !up.empty(); ++depth) {
            up = up.BeforeLast(wxT('/'));
            if (wxFileExists(up + wxT("/idVendor"))) {
                d.maker = ReadSmallFile(up + wxT("/manufacturer"));
                d.product = ReadSmallFile(up + wxT("/product"));
                break;
            }
        }
        found.push_back(d);
    }
    // Folder order is not fixed; sorting lets new COM names be given in a repeatable order. It
    // compares text, so ttyUSB10 comes before ttyUSB2.
    std::sort(found.begin(), found.end(),
              [](const UsbSerialDevice& a, const UsbSerialDevice& b) { return a.device < b.device; });
    return found;
}

namespace {

wxString Resolved(const wxString& path)
{
    char buffer[PATH_MAX];
    if (::realpath(path.fn_str(), buffer))
        return wxString::FromUTF8(buffer);
    return path;
}

}  // namespace

// Returns the COM name already mapped to the device, or adds the lowest free one: with COM1 and
// COM3 taken by others, the device becomes COM2.
wxString ComNameFor(const wxString& device, std::map<wxString, wxString>& mapping, const wxString& devRoot)
{
    std::set<long> used;
    const wxString wanted = Resolved(devRoot + wxT("/") + device);
    for (const auto& [com, set] : mapping) {
        wxString d = set;
        d.Trim(true).Trim(false);
        if (!d.StartsWith(wxT("/")))
            d = wxT("/dev/") + d;
        // Comparing resolved paths also recognises an entry that names the device through a
        // symbolic link.
        if (d == devRoot + wxT("/") + device || Resolved(d) == wanted)
            return com;
        long n = 0;
        if (com.Mid(3).ToLong(&n))
            used.insert(n);
    }
    long n = 1;
    while (used.count(n))
        ++n;
    const wxString com = wxString::Format(wxT("COM%ld"), n);
    mapping[com] = device;
    return com;
}

wxString PortsText(const std::vector<UsbSerialDevice>& devices, std::map<wxString, wxString>& mapping,
                   const wxString& devRoot)
{
    wxString text;
    for (const UsbSerialDevice& d : devices) {
        // FindNumatoPort relies on this layout: the COM name stands first and ends at the first
        // blank.
        wxString line = ComNameFor(d.device, mapping, devRoot) + wxT(" ") + d.device;
        if (!d.maker.empty())
            line += wxT(" ") + d.maker;
        if (!d.product.empty())
            line += wxT(" ") + d.product;
        text += line + wxT("\n");
    }
    return text;
}

wxString FindNumatoPort(const wxString& portsText)
{
    wxStringTokenizer lines(portsText, wxT("\r\n"));
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        if (line.StartsWith(wxT("COM")) && line.Contains(hwtexts::NumatoMaker))
            return line.BeforeFirst(wxT(' '));
    }
    return wxString();
}

// A marked mode is vertical at any frequency; otherwise the frequency must equal a listed one
// exactly. Words that are not whole numbers, such as the empty one between a comma and a blank,
// are passed over.
bool AerialVertical(bool modeMarked, long long rigFreqKhz, const wxString& freqList)
{
    if (modeMarked)
        return true;
    if (rigFreqKhz <= 0)
        return false;
    wxStringTokenizer values(freqList, wxT(" ,\t"));
    while (values.HasMoreTokens()) {
        long long v = 0;
        if (values.GetNextToken().ToLongLong(&v) && v == rigFreqKhz)
            return true;
    }
    return false;
}

// Uses the first line that is neither blank nor a # comment and ignores the rest. "COM3;4800"
// gives port COM3 at 4800; "COM3" alone has no speed text, which reads as 0 and becomes 9600.
BearingConfig ParseBearingConfig(const wxString& text)
{
    BearingConfig cfg;
    wxStringTokenizer lines(text, wxT("\n"), wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken();
        line.Trim(true);
        if (line.empty() || line[0] == wxT('#'))
            continue;
        cfg.port = line.BeforeFirst(wxT(';'));
        long speed = std::strtol(line.AfterFirst(wxT(';')).utf8_str(), nullptr, 10);
        cfg.speed = speed > 0 ? speed : 9600;
        break;
    }
    return cfg;
}

// Accepts COM in capitals with one or two digits: COM7 and COM12 pass, COM100 does not.
bool BearingPortFits(const wxString& port)
{
    if (port.size() > 5 || port.size() < 4 || !port.StartsWith(wxT("COM")))
        return false;
    for (size_t i = 3; i < port.size(); ++i)
        if (!wxIsdigit(port[i]))
            return false;
    return true;
}
