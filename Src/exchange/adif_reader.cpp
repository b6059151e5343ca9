#include "exchange/adif_reader.h"

#include "core/ctables.h"
#include "exchange/adif_tables.h"
#include "exchange/adif_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

void Utf8Check::Feed(const char* data, std::size_t size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size && valid_; ++i) {
        const unsigned char c = p[i];
        if (pending_ > 0) {
            if ((c & 0xC0) != 0x80) {
                valid_ = false;
                break;
            }
            value_ = (value_ << 6) | (c & 0x3F);
            if (--pending_ == 0 && ((extra_ == 2 && (value_ < 0x800 || (value_ >= 0xD800 && value_ <= 0xDFFF))) ||
                                    (extra_ == 3 && (value_ < 0x10000 || value_ > 0x10FFFF))))
                valid_ = false;
            continue;
        }
        if (c < 0x80)
            continue;
        if (c >= 0xC2 && c <= 0xDF) {
            extra_ = 1;
            value_ = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra_ = 2;
            value_ = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra_ = 3;
            value_ = c & 0x07;
        } else {
            valid_ = false;
            break;
        }
        pending_ = extra_;
    }
}

bool IsValidUtf8(const std::string& bytes)
{
    Utf8Check check;
    check.Feed(bytes.data(), bytes.size());
    return check.Valid();
}

namespace {

// Single-byte text (ASCII or Latin-1) as a string: each byte is its own
// code point, so it is widened without a conversion.
wxString Widen(const char* at, std::size_t length)
{
    wchar_t small[128];
    std::wstring large;
    wchar_t* out = small;
    if (length > sizeof small / sizeof small[0]) {
        large.resize(length);
        out = &large[0];
    }
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<wchar_t>(static_cast<unsigned char>(at[i]));
    return wxString(out, length);
}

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
    FCountry,
    FContinent,
    FCountryPicked,
    FieldCount
};

struct NamedField {
    const char* name;  // in lower case
    Field field;
    std::size_t length = std::char_traits<char>::length(name);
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
    {"comment", FComment},     {"country", FCountry},
    {"cont", FContinent},      {"app_quon_country_picked", FCountryPicked},
};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NameIs(const char* name, std::size_t length, const char* lower)
{
    if (length == 0 || Lower(name[0]) != lower[0] || std::strlen(lower) != length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (Lower(name[i]) != lower[i])
            return false;
    return true;
}

int FieldOf(const char* name, std::size_t length)
{
    for (const NamedField& f : Fields) {
        if (f.length != length || Lower(name[0]) != f.name[0])
            continue;
        std::size_t i = 1;
        while (i < length && Lower(name[i]) == f.name[i])
            ++i;
        if (i == length)
            return f.field;
    }
    return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One tag as found in the bytes.
struct Tag {
    std::size_t nameAt = 0, nameLength = 0;
    std::size_t valueAt = 0, valueLength = 0;  // in bytes
    std::size_t end = 0;                       // just after the value
    bool hasValue = false;
    // A length above AdifLongestValue: the value is not read, and the scan
    // goes on just after the tag (end is valueAt).  A length that runs past
    // the record, such as "<CALL:99999999999999999999>", then takes none of
    // the records after it.
    bool tooLong = false;
};

// The most bytes from a tag's "<" to its ">": a longer one is text (no
// field of the log has a name nearly that long).
constexpr std::size_t LongestTagText = 1024;

// What the scanner found at a "<".
enum class Found {
    Tag,     // a well-formed tag
    NotTag,  // text: the scan goes on after the "<"
    More,    // the bytes end before it is known (more are coming)
    None,    // no "<" in the rest of the bytes
};

class Scanner {
public:
    // `finished`: no bytes follow those of `bytes`.
    Scanner(const std::string& bytes, bool utf8, bool finished) : s_(bytes), utf8_(utf8), finished_(finished) {}

    // The next tag at or after `pos`.  A "<" that starts no well-formed tag
    // is passed over as text.  For More, `pos` stays at the "<".
    Found Next(std::size_t& pos, Tag& tag) const
    {
        for (;;) {
            const std::size_t open = s_.find('<', pos);
            if (open == std::string::npos) {
                pos = s_.size();
                return Found::None;
            }
            const Found found = Parse(open, tag);
            if (found == Found::Tag) {
                pos = tag.end;
                return found;
            }
            if (found == Found::More) {
                pos = open;
                return found;
            }
            pos = open + 1;
        }
    }

    wxString Text(std::size_t at, std::size_t length) const { return Text(s_.data() + at, length); }
    wxString Text(const char* at, std::size_t length) const
    {
        if (length == 0)
            return wxString();
        if (utf8_)
            for (std::size_t i = 0; i < length; ++i)
                if (static_cast<unsigned char>(at[i]) >= 0x80)
                    return wxString::FromUTF8(at, length);
        return Widen(at, length);
    }

private:
    // The end of the bytes decides: text when nothing follows, else wait.
    Found AtEnd() const { return finished_ ? Found::NotTag : Found::More; }

    Found Parse(std::size_t open, Tag& tag) const
    {
        // The tag's text is looked at up to its bound only.
        const std::size_t n = std::min(s_.size(), open + LongestTagText);
        const auto stop = [this, n](std::size_t i) { return i < s_.size() && i >= n ? Found::NotTag : AtEnd(); };
        std::size_t i = open + 1;
        tag = Tag();
        tag.nameAt = i;
        while (i < n && s_[i] != ':' && s_[i] != '>' && s_[i] != '<' && s_[i] != ' ' && s_[i] != '\r' &&
               s_[i] != '\n' && s_[i] != '\t')
            ++i;
        if (i >= n)
            return stop(i);
        if (i == tag.nameAt || (s_[i] != ':' && s_[i] != '>'))
            return Found::NotTag;
        tag.nameLength = i - tag.nameAt;
        if (s_[i] == '>') {
            tag.valueAt = tag.end = i + 1;
            return Found::Tag;
        }
        ++i;  // ':'
        const std::size_t digits = i;
        unsigned long long length = 0;
        while (i < n && IsDigit(s_[i])) {
            if (length < 1000000000000ULL)
                length = length * 10 + static_cast<unsigned>(s_[i] - '0');
            ++i;
        }
        if (i >= n)
            return stop(i);
        if (i == digits)
            return Found::NotTag;
        // An ADIF type indicator (or anything else) up to ">".
        while (i < n && s_[i] != '>' && s_[i] != '<')
            ++i;
        if (i >= n)
            return stop(i);
        if (s_[i] != '>')
            return Found::NotTag;
        tag.valueAt = i + 1;
        tag.hasValue = true;
        if (length > AdifLongestValue) {
            tag.tooLong = true;
            tag.end = tag.valueAt;
            return Found::Tag;
        }
        // A value that reaches the end of the bytes may go on in the next
        // ones (in UTF-8 its last character too).
        std::size_t end = 0;
        if (!Advance(tag.valueAt, length, end) && !finished_)
            return Found::More;
        tag.end = end;
        tag.valueLength = tag.end - tag.valueAt;
        return Found::Tag;
    }

    // The byte just after `count` characters from `at` (or the end); false
    // when that reaches the end of the bytes.
    bool Advance(std::size_t at, unsigned long long count, std::size_t& end) const
    {
        const std::size_t n = s_.size();
        if (!utf8_) {
            if (count > n - at) {
                end = n;
                return false;
            }
            end = at + static_cast<std::size_t>(count);
            return true;
        }
        std::size_t i = at;
        while (count > 0 && i < n) {
            ++i;
            while (i < n && (static_cast<unsigned char>(s_[i]) & 0xC0) == 0x80)
                ++i;
            --count;
        }
        end = i;
        return count == 0 && (i < n || i == at);
    }

    const std::string& s_;
    bool utf8_;
    bool finished_;
};

// A field's value as it lies in the bytes.
struct Span {
    const char* at = nullptr;
    std::size_t length = 0;
    bool seen = false;
    std::string_view View() const { return std::string_view(at ? at : "", length); }
};

bool AllDigits(std::string_view v)
{
    for (char c : v)
        if (!IsDigit(c))
            return false;
    return true;
}

bool SameNoCase(std::string_view a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// "HHMM" or "HHMMSS" as "HH:MM:SS"; empty when it is no time of day.
std::string AdifTime(std::string_view v)
{
    if ((v.size() != 4 && v.size() != 6) || !AllDigits(v))
        return std::string();
    const std::string_view seconds = v.size() == 6 ? v.substr(4, 2) : std::string_view("00");
    if (v.substr(0, 2) > "23" || v.substr(2, 2) > "59" || seconds > "59")
        return std::string();
    std::string t;
    t.reserve(8);
    t.append(v.substr(0, 2)).append(":").append(v.substr(2, 2)).append(":").append(seconds);
    return t;
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

// "YYYYMMDD" as a calendar date; false when it is none.
bool AdifDate(std::string_view v, int& year, int& month, int& day)
{
    if (v.size() != 8 || !AllDigits(v))
        return false;
    const auto number = [&v](std::size_t at, std::size_t n) {
        int x = 0;
        for (std::size_t i = at; i < at + n; ++i)
            x = x * 10 + (v[i] - '0');
        return x;
    };
    year = number(0, 4);
    month = number(4, 2);
    day = number(6, 2);
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(year, month);
}

std::string DateText(int year, int month, int day)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// A frequency in MHz as whole kilohertz (fraction of a kilohertz cut off);
// false when the text does not start with a number.
bool KhzOfMhz(std::string_view v, long long& khz)
{
    std::size_t i = 0;
    long long whole = 0;
    int digits = 0;
    while (i < v.size() && IsDigit(v[i])) {
        if (digits < 12)
            whole = whole * 10 + (v[i] - '0');
        ++digits;
        ++i;
    }
    long long fraction = 0;
    int decimals = 0;
    if (i < v.size() && v[i] == '.') {
        ++i;
        while (i < v.size() && IsDigit(v[i])) {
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

int ModeIndex(std::string_view v)
{
    for (std::size_t i = 0; i < AdifModeCount; ++i)
        if (SameNoCase(v, AdifModes[i]))
            return static_cast<int>(i);
    if (SameNoCase(v, "VOI"))
        return 5;
    return static_cast<int>(AdifModeCount);
}

wxString Ascii(const std::string& text) { return Widen(text.data(), text.size()); }
wxString Ascii(const char* text) { return Widen(text, std::strlen(text)); }

// Works out one record's contact from its fields; the reason when it cannot
// be taken.
const char* MakeContact(const Scanner& scan, const Span (&f)[FieldCount], AdifContact& c)
{
    const auto text = [&scan, &f](Field field) {
        return f[field].seen ? scan.Text(f[field].at, f[field].length) : wxString();
    };
    c.callSign = text(FCall);
    c.callSign.Trim(true);
    if (c.callSign.empty())
        return texts::AdifNoCall;

    if (!f[FDate].seen)
        return texts::AdifNoDate;
    int year = 0, month = 0, day = 0;
    if (!AdifDate(f[FDate].View(), year, month, day))
        return texts::AdifBadDate;
    if (!f[FTimeOn].seen && !f[FTimeOff].seen)
        return texts::AdifNoTime;
    const std::string on = f[FTimeOn].seen ? AdifTime(f[FTimeOn].View()) : std::string();
    if (f[FTimeOn].seen && on.empty())
        return texts::AdifBadTimeOn;
    const std::string off = f[FTimeOff].seen ? AdifTime(f[FTimeOff].View()) : std::string();
    if (f[FTimeOff].seen && off.empty())
        return texts::AdifBadTimeOff;
    const std::string date = DateText(year, month, day);
    if (!on.empty() && !off.empty()) {
        c.bDTime = Ascii(date + " " + on);
        if (off < on) {
            if (++day > DaysIn(year, month)) {
                day = 1;
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
        }
        c.zDTime = Ascii(DateText(year, month, day) + " " + off);
    } else {
        c.zDTime = Ascii(date + " " + (on.empty() ? off : on));
    }

    // Band, from its name or else from the frequency.
    int band = -1;
    bool echoLink = false;
    if (f[FBand].seen) {
        if (SameNoCase(f[FBand].View(), EchoLinkAdifText))
            echoLink = true;
        else
            band = AdifBandIndex(f[FBand].at, f[FBand].length);
    }
    if (f[FFreq].seen && f[FFreq].length > 0) {
        const std::string_view value = f[FFreq].View();
        const int nominal = AdifNominalFreqIndex(value.data(), value.size());
        long long khz = 0;
        if (SameNoCase(value, EchoLinkAdifText)) {
            if (band < 0)
                echoLink = true;
        } else if (nominal >= 0) {
            if (band < 0 && !echoLink)
                band = nominal;
        } else if (KhzOfMhz(value, khz)) {
            c.freq = Ascii(std::to_string(khz));
            if (band < 0 && !echoLink)
                band = AdifBandOfKhz(khz);
        }
    }
    if (echoLink) {
        c.band = Ascii(EchoLinkBandLabel);
        c.freq.clear();
    } else if (band >= 0) {
        c.band = Ascii(BandsAllWarc[band]);
    } else {
        return texts::AdifNoBand;
    }

    c.mode = Ascii(LogModes[ModeIndex(f[FMode].View())]);
    c.rptSent = text(FRstSent);
    c.rptRcvd = text(FRstRcvd);
    c.nmbSent = text(FSent);
    c.nmbRcvd = text(FRcvd);
    c.myGrid = text(FMyGrid);
    c.grid = text(FGrid);
    c.txPower = text(FPower);
    c.comment = text(FComment);
    c.country = text(FCountry);
    c.continent = text(FContinent);
    c.countryPicked = text(FCountryPicked);
    return nullptr;
}

}  // namespace

AdifStreamReader::AdifStreamReader(bool utf8, std::size_t rejectsKept)
    : rejectsKept_(rejectsKept), values_(FieldCount)
{
    log_.utf8 = utf8;
    log_.contestId = wxString::FromUTF8(texts::AdifUnknownContest);
}

void AdifStreamReader::Feed(const char* data, std::size_t size)
{
    if (finished_ || phase_ == Phase::Done)
        return;
    // What is read is let go: everything before the scan position (the
    // values of an open record were copied out).
    if (pos_ > 0) {
        CountLinesTo(pos_);
        buffer_.erase(0, pos_);
        linesAt_ -= pos_;
        pos_ = 0;
    }
    buffer_.append(data, size);
    Scan();
}

void AdifStreamReader::CountLinesTo(std::size_t pos)
{
    for (; linesAt_ < pos; ++linesAt_)
        if (buffer_[linesAt_] == '\n')
            ++line_;
}

void AdifStreamReader::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (phase_ != Phase::Done)
        Scan();
    phase_ = Phase::Done;
    buffer_.clear();
    buffer_.shrink_to_fit();
}

void AdifStreamReader::Reject(const wxString& callSign, const char* reason)
{
    ++log_.rejected;
    if (log_.rejects.size() < rejectsKept_)
        log_.rejects.push_back({log_.inFile, recordLine_, callSign, reason});
}

void AdifStreamReader::Scan()
{
    const Scanner scan(buffer_, log_.utf8, finished_);
    const auto span = [this](Field field) {
        const Value& v = values_[field];
        Span s;
        if (v.seen) {
            s.at = v.bytes.data();
            s.length = v.bytes.size();
            s.seen = true;
        }
        return s;
    };
    Tag tag;
    while (phase_ != Phase::Done) {
        if (scan.Next(pos_, tag) != Found::Tag)
            break;
        const char* name = buffer_.data() + tag.nameAt;
        if (phase_ == Phase::Header) {
            if (firstTag_ && NameIs(name, tag.nameLength, "contest_id") && tag.hasValue && !tag.tooLong)
                log_.contestId = scan.Text(tag.valueAt, tag.valueLength);
            else if (NameIs(name, tag.nameLength, "programid") && tag.hasValue && !tag.tooLong)
                log_.programId = scan.Text(tag.valueAt, tag.valueLength);
            firstTag_ = false;
            if (NameIs(name, tag.nameLength, "eoh")) {
                log_.hasHeader = true;
                phase_ = Phase::Records;
            }
            continue;
        }
        if (!open_) {
            open_ = true;
            CountLinesTo(tag.nameAt - 1);
            recordLine_ = line_;
        }
        if (NameIs(name, tag.nameLength, "eor")) {
            ++log_.inFile;
            log_.unknownData += unknown_;
            Span fields[FieldCount];
            for (int f = 0; f < FieldCount; ++f)
                fields[f] = span(static_cast<Field>(f));
            const auto call = [&scan, &fields] { return scan.Text(fields[FCall].at, fields[FCall].length); };
            if (tooLong_) {
                Reject(call(), texts::AdifValueTooLong);
            } else {
                // Made in place: the toolkit's strings are copied, not moved.
                AdifContact& c = log_.contacts.emplace_back();
                c.record = log_.inFile;
                c.line = recordLine_;
                if (const char* reason = MakeContact(scan, fields, c)) {
                    log_.contacts.pop_back();
                    Reject(call(), reason);
                }
            }
            for (Value& v : values_) {
                v.bytes.clear();
                v.seen = false;
            }
            open_ = false;
            tooLong_ = false;
            unknown_ = 0;
            continue;
        }
        const int field = FieldOf(name, tag.nameLength);
        if (field < 0) {
            ++unknown_;
            continue;
        }
        Value& value = values_[field];
        if (tag.tooLong) {
            tooLong_ = true;
            value.bytes.clear();
        } else {
            value.bytes.assign(buffer_, tag.valueAt, tag.valueLength);
        }
        value.seen = true;
    }
    if (!finished_)
        return;
    if (phase_ == Phase::Header)
        phase_ = Phase::Done;  // no header: no records are read
    if (phase_ == Phase::Records && open_) {
        ++log_.inFile;
        log_.unknownData += unknown_;
        const Span call = span(FCall);
        Reject(scan.Text(call.at, call.length), texts::AdifNoEnd);
        open_ = false;
    }
}

AdifLog ReadAdif(const std::string& bytes)
{
    AdifStreamReader reader(IsValidUtf8(bytes));
    // Room for about as many contacts as the bytes hold record ends.
    std::size_t ends = 0;
    for (std::size_t at = bytes.find('<'); at != std::string::npos && at + 4 < bytes.size();
         at = bytes.find('<', at + 1))
        if (Lower(bytes[at + 1]) == 'e' && Lower(bytes[at + 2]) == 'o' && Lower(bytes[at + 3]) == 'r')
            ++ends;
    reader.Log().contacts.reserve(ends);
    reader.Feed(bytes.data(), bytes.size());
    reader.Finish();
    return std::move(reader.Log());
}
