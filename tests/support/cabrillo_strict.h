// A strict check of a Cabrillo 3.0 file, written for the tests from the
// published Cabrillo 3.0 format and independent of the program's own reader:
//
// - the file is text: lines end with CR LF or LF (one kind in one file), no
//   other control byte anywhere;
// - the first line is "START-OF-LOG: 3.0"; "END-OF-LOG:" ends the log, only
//   empty lines may follow it;
// - every other line is empty or a tag of the format (or an "X-" tag) that
//   starts in column 1, then a colon, then nothing or a blank and the value;
// - the tags that name the log once (CALLSIGN, CONTEST, the categories,
//   CLAIMED-SCORE, NAME, EMAIL ...) stand at most once, ADDRESS at most six
//   times; no header tag follows the first QSO line;
// - CALLSIGN is a call, CLAIMED-SCORE a whole number, each CATEGORY value
//   one of the format's words (or empty);
// - a QSO line holds a frequency in kHz or a band's designator, a mode
//   (CW PH FM RY DG), a date yyyy-mm-dd, a time hhmm, the sent call equal to
//   CALLSIGN, and as many fields as every other QSO line of the file.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

namespace cabrillo_strict {

inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

inline bool AllDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline bool IsCall(const std::string& s)
{
    if (s.empty() || s.front() == '/' || s.back() == '/')
        return false;
    bool digit = false;
    for (const char c : s) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!((c >= 'A' && c <= 'Z') || c == '/'))
            return false;
    }
    return digit;
}

inline bool IsFrequency(const std::string& s)
{
    static const std::set<std::string> bands = {"50",  "70",  "144", "222", "432",  "902",  "1.2G", "2.3G", "3.4G",
                                                "5.7G", "10G", "24G", "47G", "75G", "122G", "134G", "241G", "LIGHT"};
    if (bands.count(s))
        return true;
    if (!AllDigits(s) || s.size() > 5)
        return false;
    const long khz = std::stol(s);
    return khz >= 1800 && khz < 30000;
}

inline bool IsDate(const std::string& s)
{
    if (s.size() != 10 || s[4] != '-' || s[7] != '-')
        return false;
    if (!AllDigits(s.substr(0, 4)) || !AllDigits(s.substr(5, 2)) || !AllDigits(s.substr(8, 2)))
        return false;
    const int month = std::stoi(s.substr(5, 2)), day = std::stoi(s.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

inline bool IsTime(const std::string& s)
{
    return s.size() == 4 && AllDigits(s) && std::stoi(s.substr(0, 2)) < 24 && std::stoi(s.substr(2, 2)) < 60;
}

}  // namespace cabrillo_strict

// The faults found, one text each ("line 7: ..."); none for a sound file.
inline std::vector<std::string> StrictCabrillo3Faults(const std::string& bytes)
{
    using namespace cabrillo_strict;
    std::vector<std::string> faults;
    const auto fault = [&faults](std::size_t line, const std::string& what) {
        faults.push_back("line " + std::to_string(line) + ": " + what);
    };

    // Lines, and their ends.
    std::vector<std::string> lines;
    int crlf = 0, lf = 0;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++crlf;
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (b == '\n') {
            ++lf;
            lines.push_back(line);
            line.clear();
        } else {
            if (b < 0x20 || (b >= 0x7f && b <= 0x9f))
                fault(lines.size() + 1, "control byte " + std::to_string(b));
            line += static_cast<char>(b);
        }
    }
    if (!line.empty())
        fault(lines.size() + 1, "no line end after the last line");
    if (crlf > 0 && lf > 0)
        fault(0, "CR LF and LF line ends mixed");

    static const std::set<std::string> known = {
        "START-OF-LOG", "END-OF-LOG", "CALLSIGN", "CONTEST", "CATEGORY-ASSISTED", "CATEGORY-BAND",
        "CATEGORY-MODE", "CATEGORY-OPERATOR", "CATEGORY-POWER", "CATEGORY-STATION", "CATEGORY-TIME",
        "CATEGORY-TRANSMITTER", "CATEGORY-OVERLAY", "CERTIFICATE", "CLAIMED-SCORE", "CLUB", "CREATED-BY", "EMAIL",
        "GRID-LOCATOR", "LOCATION", "NAME", "ADDRESS", "ADDRESS-CITY", "ADDRESS-STATE-PROVINCE",
        "ADDRESS-POSTALCODE", "ADDRESS-COUNTRY", "OPERATORS", "OFFTIME", "SOAPBOX", "QSO", "X-QSO"};
    static const std::set<std::string> repeatable = {"ADDRESS", "OPERATORS", "OFFTIME", "SOAPBOX", "QSO", "X-QSO"};
    static const std::map<std::string, std::set<std::string>> categories = {
        {"CATEGORY-ASSISTED", {"ASSISTED", "NON-ASSISTED"}},
        {"CATEGORY-BAND", {"ALL", "160M", "80M", "40M", "20M", "15M", "10M", "6M", "4M", "2M", "222", "432", "902",
                           "1.2G", "2.3G", "3.4G", "5.7G", "10G", "24G", "47G", "75G", "122G", "134G", "241G",
                           "LIGHT", "VHF-3-BAND", "VHF-FM-ONLY"}},
        {"CATEGORY-MODE", {"CW", "DIGI", "FM", "RTTY", "SSB", "MIXED"}},
        {"CATEGORY-OPERATOR", {"SINGLE-OP", "MULTI-OP", "CHECKLOG"}},
        {"CATEGORY-POWER", {"HIGH", "LOW", "QRP"}},
        {"CATEGORY-STATION", {"DISTRIBUTED", "FIXED", "MOBILE", "PORTABLE", "ROVER", "ROVER-LIMITED",
                              "ROVER-UNLIMITED", "EXPEDITION", "HQ", "SCHOOL", "EXPLORER"}},
        {"CATEGORY-TIME", {"6-HOURS", "8-HOURS", "12-HOURS", "24-HOURS"}},
        {"CATEGORY-TRANSMITTER", {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL"}},
        {"CATEGORY-OVERLAY", {"CLASSIC", "ROOKIE", "TB-WIRES", "YOUTH", "NOVICE-TECH", "YL"}},
    };

    if (lines.empty() || lines.front() != "START-OF-LOG: 3.0") {
        fault(1, "the log does not start with START-OF-LOG: 3.0");
        return faults;
    }
    std::map<std::string, int> seen;
    std::string callsign;
    bool inQsos = false, ended = false;
    std::size_t qsoFields = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        const std::size_t n = i + 1;
        if (l.empty())
            continue;
        if (ended) {
            fault(n, "text after END-OF-LOG:");
            continue;
        }
        const std::size_t colon = l.find(':');
        const std::string tag = colon == std::string::npos ? std::string() : l.substr(0, colon);
        if (tag.empty() || !(known.count(tag) || tag.rfind("X-", 0) == 0) ||
            !std::all_of(tag.begin(), tag.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || c == '-'; })) {
            fault(n, "not a tag line: " + l);
            continue;
        }
        if (colon + 1 < l.size() && l[colon + 1] != ' ') {
            fault(n, "no blank after the colon");
            continue;
        }
        const std::string value = colon + 2 <= l.size() ? l.substr(colon + 2) : std::string();
        if (++seen[tag] > 1 && !repeatable.count(tag) && tag.rfind("X-", 0) != 0)
            fault(n, tag + " a second time");
        if (tag == "END-OF-LOG") {
            ended = true;
            continue;
        }
        if (tag == "QSO" || tag == "X-QSO") {
            inQsos = true;
            const std::vector<std::string> f = Words(value);
            if (f.size() < 7) {
                fault(n, "a QSO line of " + std::to_string(f.size()) + " fields");
                continue;
            }
            if (qsoFields == 0)
                qsoFields = f.size();
            else if (f.size() != qsoFields)
                fault(n, "a QSO line of " + std::to_string(f.size()) + " fields among lines of " +
                             std::to_string(qsoFields));
            if (!IsFrequency(f[0]))
                fault(n, "frequency \"" + f[0] + "\"");
            if (!(f[1] == "CW" || f[1] == "PH" || f[1] == "FM" || f[1] == "RY" || f[1] == "DG"))
                fault(n, "mode \"" + f[1] + "\"");
            if (!IsDate(f[2]))
                fault(n, "date \"" + f[2] + "\"");
            if (!IsTime(f[3]))
                fault(n, "time \"" + f[3] + "\"");
            if (f[4] != callsign)
                fault(n, "sent call \"" + f[4] + "\" is not CALLSIGN \"" + callsign + "\"");
            continue;
        }
        if (inQsos && tag.rfind("X-", 0) != 0) {
            fault(n, tag + " after the QSO lines began");
            continue;
        }
        if (tag == "START-OF-LOG")
            fault(n, "START-OF-LOG a second time");
        else if (tag == "CALLSIGN") {
            callsign = value;
            if (!IsCall(value))
                fault(n, "CALLSIGN \"" + value + "\"");
        } else if (tag == "CLAIMED-SCORE" && !AllDigits(value))
            fault(n, "CLAIMED-SCORE \"" + value + "\"");
        else if (tag == "ADDRESS" && seen[tag] > 6)
            fault(n, "more than six ADDRESS lines");
        else if (categories.count(tag) && !value.empty() && !categories.at(tag).count(value))
            fault(n, tag + " \"" + value + "\"");
    }
    if (!ended)
        fault(lines.size(), "no END-OF-LOG:");
    if (callsign.empty())
        fault(0, "no CALLSIGN");
    return faults;
}

}  // namespace testing_support
