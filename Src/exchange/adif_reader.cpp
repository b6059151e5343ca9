#include "exchange/adif_reader.h"

#include "core/ctables.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "exchange/adif_tables.h"
#include "exchange/adif_texts.h"

#include <cstring>

bool IsValidUtf8(const std::string& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra;
        unsigned long value;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            value = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            value = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            value = c & 0x07;
        } else {
            return false;
        }
        if (n - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (p[i + k] & 0x3F);
        }
        if ((extra == 2 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
            (extra == 3 && (value < 0x10000 || value > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

namespace {

// The fields a record can carry, in the order of the table below.
enum Field {
    FCall,
    FDate,
    FTimeOn,
    FTimeOff,
    FBand,
    FFreq,
    FMode,
    FRstSent,
    FRstRcvd,
    FSent,
    FRcvd,
    FMyGrid,
    FGrid,
    FPower,
    FComment,
    FieldCount
};

struct NamedField {
    const char* name;  // in lower case
    Field field;
};
const NamedField Fields[] = {
    {"call", FCall},           {"qso_date", FDate},
    {"time_on", FTimeOn},      {"time_off", FTimeOff},
    {"band", FBand},           {"freq", FFreq},
    {"mode", FMode},           {"rst_sent", FRstSent},
    {"rst_rcvd", FRstRcvd},    {"stx", FSent},
    {"stx_string", FSent},     {"app_vkportalog_myvkshire", FSent},
    {"srx", FRcvd},            {"srx_string", FRcvd},
    {"app_vkportalog_vkshire", FRcvd}, {"my_gridsquare", FMyGrid},
    {"gridsquare", FGrid},     {"tx_power", FPower},
    {"comment", FComment},
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NameIs(const char* name, std::size_t length, const char* lower)
{
    if (std::strlen(lower) != length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (Lower(name[i]) != lower[i])
            return false;
    return true;
}

int FieldOf(const char* name, std::size_t length)
{
    for (const NamedField& f : Fields)
        if (NameIs(name, length, f.name))
            return f.field;
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One tag as found in the bytes.
struct Tag {
    std::size_t nameAt = 0, nameLength = 0;
    std::size_t valueAt = 0, valueLength = 0;  // in bytes
    std::size_t end = 0;                       // just after the value
    bool hasValue = false;
};

class Scanner {
public:
    Scanner(const std::string& bytes, bool utf8) : s_(bytes), utf8_(utf8) {}

    // The next tag at or after `pos`; false at the end of the bytes.  A "<"
    // that starts no well-formed tag is passed over as text.
    bool Next(std::size_t& pos, Tag& tag) const
    {
        for (;;) {
            const std::size_t open = s_.find('<', pos);
            if (open == std::string::npos) {
                pos = s_.size();
                return false;
            }
            if (Parse(open, tag)) {
                pos = tag.end;
                return true;
            }
            pos = open + 1;
        }
    }

    // The byte just after `count` characters from `at` (or the end).
    std::size_t Advance(std::size_t at, unsigned long long count) const
    {
        const std::size_t n = s_.size();
        if (!utf8_)
            return count >= n - at ? n : at + static_cast<std::size_t>(count);
        std::size_t i = at;
        while (count > 0 && i < n) {
            ++i;
            while (i < n && (static_cast<unsigned char>(s_[i]) & 0xC0) == 0x80)
                ++i;
            --count;
        }
        return i;
    }

    wxString Text(std::size_t at, std::size_t length) const
    {
        if (utf8_)
            return wxString::FromUTF8(s_.data() + at, length);
        return FromLatin1(s_.substr(at, length));
    }

private:
    bool Parse(std::size_t open, Tag& tag) const
    {
        const std::size_t n = s_.size();
        std::size_t i = open + 1;
        tag = Tag();
        tag.nameAt = i;
        while (i < n && s_[i] != ':' && s_[i] != '>' && s_[i] != '<' && s_[i] != ' ' && s_[i] != '\r' &&
               s_[i] != '\n' && s_[i] != '\t')
            ++i;
        if (i >= n || i == tag.nameAt || (s_[i] != ':' && s_[i] != '>'))
            return false;
        tag.nameLength = i - tag.nameAt;
        if (s_[i] == '>') {
            tag.valueAt = tag.end = i + 1;
            return true;
        }
        ++i;  // ':'
        const std::size_t digits = i;
        unsigned long long length = 0;
        while (i < n && IsDigit(s_[i])) {
            if (length < 1000000000000ULL)
                length = length * 10 + static_cast<unsigned>(s_[i] - '0');
            ++i;
        }
        if (i == digits)
            return false;
        // An ADIF type indicator (or anything else) up to ">".
        while (i < n && s_[i] != '>' && s_[i] != '<')
            ++i;
        if (i >= n || s_[i] != '>')
            return false;
        tag.valueAt = i + 1;
        tag.end = Advance(tag.valueAt, length);
        tag.valueLength = tag.end - tag.valueAt;
        tag.hasValue = true;
        return true;
    }

    const std::string& s_;
    bool utf8_;
};

// Counts lines up to a byte, moving forwards only.
class LineCounter {
public:
    explicit LineCounter(const std::string& s) : s_(s) {}
    int LineAt(std::size_t pos)
    {
        for (; at_ < pos && at_ < s_.size(); ++at_)
            if (s_[at_] == '\n')
                ++line_;
        return line_;
    }

private:
    const std::string& s_;
    std::size_t at_ = 0;
    int line_ = 1;
};

bool AllDigits(const wxString& v)
{
    for (wxUniChar c : v)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "HHMM" or "HHMMSS" as "HH:MM:SS"; empty when it is no time of day.
wxString AdifTime(const wxString& v)
{
    if ((v.length() != 4 && v.length() != 6) || !AllDigits(v))
        return wxString();
    const wxString seconds = v.length() == 6 ? v.Mid(4, 2) : wxString(wxT("00"));
    if (v.Mid(0, 2) > wxT("23") || v.Mid(2, 2) > wxT("59") || seconds > wxT("59"))
        return wxString();
    return v.Mid(0, 2) + wxT(":") + v.Mid(2, 2) + wxT(":") + seconds;
}

// "YYYYMMDD" as "YYYY-MM-DD"; empty when it is no calendar date.
wxString AdifDate(const wxString& v)
{
    if (v.length() != 8 || !AllDigits(v))
        return wxString();
    const wxString date = v.Mid(0, 4) + wxT("-") + v.Mid(4, 2) + wxT("-") + v.Mid(6, 2);
    return IsValidDate(date) ? date : wxString();
}

// A frequency in MHz as whole kilohertz (fraction of a kilohertz cut off);
// false when the text does not start with a number.
bool KhzOfMhz(const wxString& v, long long& khz)
{
    std::size_t i = 0;
    long long whole = 0;
    int digits = 0;
    while (i < v.length() && v[i] >= '0' && v[i] <= '9') {
        if (digits < 12)
            whole = whole * 10 + (v[i] - '0');
        ++digits;
        ++i;
    }
    long long fraction = 0;
    int decimals = 0;
    if (i < v.length() && v[i] == '.') {
        ++i;
        while (i < v.length() && v[i] >= '0' && v[i] <= '9') {
            if (decimals < 3) {
                fraction = fraction * 10 + (v[i] - '0');
                ++decimals;
            }
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    for (; decimals < 3; ++decimals)
        fraction *= 10;
    khz = whole * 1000 + fraction;
    return true;
}

int ModeIndex(const wxString& v)
{
    for (std::size_t i = 0; i < AdifModeCount; ++i)
        if (v.CmpNoCase(wxString::FromUTF8(AdifModes[i])) == 0)
            return static_cast<int>(i);
    if (v.CmpNoCase(wxT("VOI")) == 0)
        return 5;
    return static_cast<int>(AdifModeCount);
}

// Works out one record's contact from its fields; the reason when it cannot
// be taken.
const char* MakeContact(const wxString (&f)[FieldCount], const bool (&seen)[FieldCount], AdifContact& c)
{
    c.callSign = f[FCall];
    c.callSign.Trim(true);
    if (c.callSign.empty())
        return texts::AdifNoCall;

    if (!seen[FDate])
        return texts::AdifNoDate;
    const wxString date = AdifDate(f[FDate]);
    if (date.empty())
        return texts::AdifBadDate;
    if (!seen[FTimeOn] && !seen[FTimeOff])
        return texts::AdifNoTime;
    const wxString on = seen[FTimeOn] ? AdifTime(f[FTimeOn]) : wxString();
    if (seen[FTimeOn] && on.empty())
        return texts::AdifBadTimeOn;
    const wxString off = seen[FTimeOff] ? AdifTime(f[FTimeOff]) : wxString();
    if (seen[FTimeOff] && off.empty())
        return texts::AdifBadTimeOff;
    if (!on.empty() && !off.empty()) {
        c.bDTime = date + wxT(" ") + on;
        c.zDTime = (off < on ? NextDate(date) : date) + wxT(" ") + off;
    } else {
        c.zDTime = date + wxT(" ") + (on.empty() ? off : on);
    }

    // Band, from its name or else from the frequency.
    int band = -1;
    bool echoLink = false;
    const wxString echo = wxString::FromUTF8(EchoLinkAdifText);
    if (seen[FBand]) {
        if (f[FBand].CmpNoCase(echo) == 0) {
            echoLink = true;
        } else {
            const std::string name(f[FBand].utf8_str());
            band = AdifBandIndex(name.data(), name.size());
        }
    }
    if (seen[FFreq] && !f[FFreq].empty()) {
        const std::string value(f[FFreq].utf8_str());
        const int nominal = AdifNominalFreqIndex(value.data(), value.size());
        long long khz = 0;
        if (f[FFreq].CmpNoCase(echo) == 0) {
            if (band < 0)
                echoLink = true;
        } else if (nominal >= 0) {
            if (band < 0 && !echoLink)
                band = nominal;
        } else if (KhzOfMhz(f[FFreq], khz)) {
            c.freq = wxString::Format(wxT("%lld"), khz);
            if (band < 0 && !echoLink)
                band = AdifBandOfKhz(khz);
        }
    }
    if (echoLink) {
        c.band = wxString::FromUTF8(EchoLinkBandLabel);
        c.freq.clear();
    } else if (band >= 0) {
        c.band = wxString::FromUTF8(BandsAllWarc[band]);
    } else {
        return texts::AdifNoBand;
    }

    c.mode = wxString::FromUTF8(LogModes[ModeIndex(f[FMode])]);
    c.rptSent = f[FRstSent];
    c.rptRcvd = f[FRstRcvd];
    c.nmbSent = f[FSent];
    c.nmbRcvd = f[FRcvd];
    c.myGrid = f[FMyGrid];
    c.grid = f[FGrid];
    c.txPower = f[FPower];
    c.comment = f[FComment];
    return nullptr;
}

}  // namespace

AdifLog ReadAdif(const std::string& bytes)
{
    AdifLog log;
    log.utf8 = IsValidUtf8(bytes);
    log.contestId = wxString::FromUTF8(texts::AdifUnknownContest);
    const Scanner scan(bytes, log.utf8);
    LineCounter lines(bytes);

    std::size_t pos = 0;
    Tag tag;
    bool first = true;
    while (scan.Next(pos, tag)) {
        const char* name = bytes.data() + tag.nameAt;
        if (first && NameIs(name, tag.nameLength, "contest_id") && tag.hasValue)
            log.contestId = scan.Text(tag.valueAt, tag.valueLength);
        first = false;
        if (NameIs(name, tag.nameLength, "eoh")) {
            log.hasHeader = true;
            break;
        }
    }
    if (!log.hasHeader)
        return log;

    wxString values[FieldCount];
    bool seen[FieldCount] = {};
    bool open = false;
    int line = 0;
    int unknown = 0;
    while (scan.Next(pos, tag)) {
        const char* name = bytes.data() + tag.nameAt;
        if (!open) {
            open = true;
            line = lines.LineAt(tag.nameAt - 1);
        }
        if (NameIs(name, tag.nameLength, "eor")) {
            ++log.inFile;
            log.unknownData += unknown;
            AdifContact c;
            c.record = log.inFile;
            c.line = line;
            if (const char* reason = MakeContact(values, seen, c))
                log.rejects.push_back({c.record, line, values[FCall], reason});
            else
                log.contacts.push_back(std::move(c));
            for (int i = 0; i < FieldCount; ++i) {
                values[i].clear();
                seen[i] = false;
            }
            open = false;
            unknown = 0;
            continue;
        }
        const int field = FieldOf(name, tag.nameLength);
        if (field < 0) {
            ++unknown;
            continue;
        }
        values[field] = scan.Text(tag.valueAt, tag.valueLength);
        seen[field] = true;
    }
    if (open) {
        ++log.inFile;
        log.unknownData += unknown;
        log.rejects.push_back({log.inFile, line, values[FCall], texts::AdifNoEnd});
    }
    return log;
}
