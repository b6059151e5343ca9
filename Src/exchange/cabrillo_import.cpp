#include "exchange/cabrillo_import.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/contest_schema.h"
#include "core/fatal_report.h"
#include "core/import_progress.h"
#include "core/outside_file.h"
#include "core/shell_state.h"
#include "scoring/scans.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "exchange/cabrillo.h"
#include "exchange/cabrillo_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

namespace {

struct ContestValue {
    const char* value;
    int contest;
};
// This program's own CONTEST values.
const ContestValue OwnValues[] = {
    {"WIA-REMEMBRANCE", 1}, {"QRPHOURS", 2},      {"WIA-TRANS TASMAN", 3}, {"VK SHIRES", 8},
    {"OCEANIA-DX-CW", 10},  {"OCEANIA-DX-SSB", 10}, {"CQ-WW-CW", 12},      {"CQ-WW-SSB", 12},
    {"CQ-WPX-CW", 13},      {"CQ-WPX-SSB", 13},   {"ARRL-DX-CW", 14},      {"ARRL-DX-SSB", 14},
    {"ARRL-10", 15},        {"IARU-HF", 16},      {"JIDX-CW", 17},         {"JIDX-SSB", 17},
    {"SPDX", 18},           {"AADX-CW", 20},      {"AADX-SSB", 20},        {"YB DX CONTEST", 21},
    {"SAC-CW", 22},         {"SAC-SSB", 22},      {"MEMORIAL", 23},
    {"WIA-TRANS-TASMAN", 3}, {"VK-SHIRES", 8},    {"YB-DX-CONTEST", 21},
    // As earlier versions wrote them.
    {"Memorial", 23},
};
// Other loggers' values: a value that is part of one of these names the
// contest.
const ContestValue OtherValues[] = {
    {"REMEMBRANCE DAY", 1}, {"OCEANIA-DX-CW", 10}, {"OCEANIA-DX-SSB", 10}, {"CQ-WW-CW", 12},
    {"CQ-WW-SSB", 12},      {"CQ-WPX-CW", 13},     {"CQ-WPX-SSB", 13},     {"ARRL-DX-CW", 14},
    {"ARRL-DX-SSB", 14},    {"ARRL-10", 15},       {"IARU-HF", 16},        {"JIDX-CW", 17},
    {"JIDX-SSB", 17},       {"RDXC", 19},          {"VK SHIRES", 8},       {"SPDXContest", 18},
};

struct BandValue {
    const char* token;
    int band;  // BandsAll index
};
const BandValue BandValues[] = {{"50", 6},   {"144", 7},  {"432", 8},   {"1.2G", 9},  {"2.3G", 10},
                                {"3.4G", 11}, {"5.7G", 12}, {"10G", 13},  {"24G", 14},  {"47G", 15},
                                {"75G", 16},  {"119G", 17}, {"142G", 18}, {"241G", 19}};
struct BandEdge {
    long from, to;  // kHz
    int band;
};
const BandEdge BandEdges[] = {{1800, 2000, 0},     {3500, 4000, 1},     {7000, 7300, 2},
                              {14000, 14350, 3},   {21000, 21450, 4},   {28000, 29700, 5},
                              {50000, 54000, 6},   {144000, 148000, 7}, {420000, 450000, 8}};

bool AllDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The band of a frequency token: a band value, or kHz within a band.
int BandOfToken(const std::string& token)
{
    for (const BandValue& v : BandValues)
        if (token == v.token)
            return v.band;
    if (!AllDigits(token) || token.size() > 9)
        return -1;
    const long khz = std::stol(token);
    for (const BandEdge& e : BandEdges)
        if (khz >= e.from && khz <= e.to)
            return e.band;
    return -1;
}

const char* ModeOfToken(const std::string& token)
{
    if (token == "PH")
        return "SSB";
    if (token == "CW")
        return "CW ";
    if (token == "RY" || token == "DG")
        return "DIG";
    if (token == "FM")
        return "FM ";
    if (token == "IP")
        return "VoI";
    return nullptr;
}

bool CallShape(const std::string& token)
{
    if (token.empty() || token.size() > 16)
        return false;
    bool letter = false, digit = false;
    for (char c : token) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            letter = true;
        else if (c != '/')
            return false;
    }
    return letter && digit;
}

bool Printable(const std::string& line)
{
    for (unsigned char c : line)
        if (c < 0x20 && c != '\t')
            return false;
        else if (c == 0x7f)
            return false;
    return true;
}

std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t')
            ++j;
        if (j > i)
            tokens.emplace_back(line, i, j - i);
        i = j;
    }
    return tokens;
}

std::string TrimBoth(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

wxString Exchange(const std::string& token, int contest)
{
    if (AllDigits(token) && token.size() <= 9) {
        const long value = std::stol(token);
        if (contest == 1)
            return wxString::Format(wxT("%.3ld"), value);
        if (contest == 12)
            return wxString::Format(wxT("%.2ld"), value);
        if (contest == 13)
            return wxString::Format(wxT("%.4ld"), value);
    }
    return FromLatin1(token);
}

struct ParsedCall {
    wxString call, base;
};

}  // namespace

int CabrilloContestNumber(const wxString& value)
{
    if (value.empty())
        return 0;
    const std::string v(value.utf8_str());
    for (const ContestValue& own : OwnValues)
        if (v == own.value)
            return own.contest;
    for (const ContestValue& other : OtherValues)
        if (std::strstr(other.value, v.c_str()))
            return other.contest;
    return 0;
}

wxString CabrilloContestName(int contestNo)
{
    if (contestNo <= 0 || contestNo >= ContestCount)
        return texts::CabUnknownContest;
    wxString name(ContestNames[contestNo]);
    name.Trim(true);
    return name;
}

CabrilloReadResult ReadCabrillo(const std::string& bytes, int contest)
{
    CabrilloReadResult result;
    struct Pending {
        std::string minute;  // "yyyy-mm-dd hh:mm"
        int line;
    };
    std::vector<Pending> pending;
    // Room for a contact on every line: the list never grows by copying.
    const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    result.rows.reserve(lines);
    pending.reserve(lines);
    std::unordered_map<std::string, ParsedCall> calls;
    bool started = false;
    int number = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string trimmed = TrimBoth(line);
        if (trimmed.empty())
            continue;
        if (!started) {
            if (trimmed.compare(0, 13, "START-OF-LOG:") != 0) {
                result.bad.push_back({number, wxT("not a Cabrillo log (no START-OF-LOG: line)")});
                return result;
            }
            started = true;
            continue;
        }
        if (trimmed.compare(0, 11, "END-OF-LOG:") == 0)
            break;
        if (trimmed.compare(0, 8, "CONTEST:") == 0) {
            if (!result.contestLine) {
                result.contestLine = true;
                result.contestValue = FromLatin1(TrimBoth(trimmed.substr(8)));
                result.contestNo = CabrilloContestNumber(result.contestValue);
            }
            continue;
        }
        const bool qso = trimmed.compare(0, 4, "QSO:") == 0 || trimmed.compare(0, 6, "X-QSO:") == 0;
        if (!qso)
            continue;
        if (!Printable(trimmed)) {
            result.bad.push_back({number, wxT("unreadable characters")});
            continue;
        }
        const std::vector<std::string> t = Tokens(trimmed);
        // QSO: freq mode date time own-call rst exch call rst exch [tx]
        if (t.size() < 11) {
            result.bad.push_back({number, wxString::Format(wxT("too few fields (%d of 10)"), static_cast<int>(t.size()) - 1)});
            continue;
        }
        const int band = BandOfToken(t[1]);
        if (band < 0) {
            result.bad.push_back({number, wxT("unknown frequency or band \"") + FromLatin1(t[1]) + wxT("\"")});
            continue;
        }
        const char* mode = ModeOfToken(t[2]);
        if (!mode) {
            result.bad.push_back({number, wxT("unknown mode \"") + FromLatin1(t[2]) + wxT("\"")});
            continue;
        }
        const wxString date = FromLatin1(t[3]);
        if (!IsValidDate(date)) {
            result.bad.push_back({number, wxT("bad date \"") + date + wxT("\"")});
            continue;
        }
        const std::string& time = t[4];
        if (time.size() != 4 || !AllDigits(time) || std::stoi(time.substr(0, 2)) > 23 || std::stoi(time.substr(2)) > 59) {
            result.bad.push_back({number, wxT("bad time \"") + FromLatin1(time) + wxT("\"")});
            continue;
        }
        if (!CallShape(t[8])) {
            result.bad.push_back({number, wxT("bad call sign \"") + FromLatin1(t[8]) + wxT("\"")});
            continue;
        }
        auto parsed = calls.find(t[8]);
        if (parsed == calls.end()) {
            const arCall call(FromLatin1(t[8]));
            ParsedCall p{call.GetCallSign(), call.GetBaseCall()};
            p.call.Trim(true);
            p.base.Trim(true);
            parsed = calls.emplace(t[8], p).first;
        }
        // Made in place: the toolkit's strings are copied, not moved.
        ContactRow& row = result.rows.emplace_back();
        row.Mode = mode;
        row.Band = BandsAll[band];
        row.iBand = BandToMHz(row.Band);
        row.Freq = FromLatin1(t[1]);
        row.callSign = parsed->second.call;
        row.homeSign = parsed->second.base;
        row.Status = wxT(" ");
        row.rptSent = FromLatin1(t[6]);
        row.nmbSent = Exchange(t[7], contest);
        row.rptRcvd = FromLatin1(t[9]);
        row.nmbRcvd = Exchange(t[10], contest);
        pending.push_back({t[3] + " " + time.substr(0, 2) + ":" + time.substr(2), number});
    }
    if (!started && result.bad.empty())
        result.bad.push_back({1, wxT("not a Cabrillo log (no START-OF-LOG: line)")});

    // Seconds within each minute, in file order.
    std::map<std::string, int> perMinute;
    for (const Pending& p : pending)
        ++perMinute[p.minute];
    std::map<std::string, int> used;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const int count = perMinute[pending[i].minute];
        const int n = used[pending[i].minute]++;
        const int second = count <= 12 ? n * 5 : n;
        if (second > 59) {
            result.bad.push_back({pending[i].line, wxT("more than 60 contacts in one minute")});
            continue;
        }
        result.rows[i].zDTime = wxString::FromUTF8(pending[i].minute) + wxString::Format(wxT(":%.2d"), second);
    }
    std::sort(result.bad.begin(), result.bad.end(),
              [](const CabrilloBadLine& a, const CabrilloBadLine& b) { return a.number < b.number; });
    if (!result.bad.empty())
        result.rows.clear();
    return result;
}

wxString BadLinesText(const std::vector<CabrilloBadLine>& bad, std::size_t most)
{
    wxString text;
    for (std::size_t i = 0; i < bad.size() && i < most; ++i)
        text += wxString::Format(wxT("Line %d: "), bad[i].number) + bad[i].reason + wxT("\n");
    if (bad.size() > most)
        text += wxString::Format(wxT("... and %d more\n"), static_cast<int>(bad.size() - most));
    return text;
}

void StoreCabrilloRows(wxSQLite3Database& db, std::vector<ContactRow>& rows, std::int64_t nowSeconds,
                       const ImportProgress& progress)
{
    RunInWriteTransaction(db, [&]() {
        std::int64_t start = nowSeconds;
        {
            wxSQLite3ResultSet rs = db.ExecuteQuery(
                "SELECT min(CAST(sql_Seq AS INTEGER)) FROM contLog WHERE sql_Seq <> '' AND sql_Seq NOT GLOB "
                "'*[^0-9]*';");
            if (rs.NextRow() && !rs.IsNull(0))
                start = rs.GetInt64(0).GetValue();
        }
        InsertImportedRows(db, rows, {}, start, progress);
    });
}

CabrilloImportOutcome ImportCabrilloFile(const wxString& path, std::int64_t nowSeconds, int* imported,
                                         const CabrilloRescore& rescore, const ImportProgress& progress)
{
    if (imported)
        *imported = 0;
    wxString trimmed = path;
    trimmed.Trim(true);
    if (trimmed.empty())
        return CabrilloImportOutcome::NotRead;
    // The progress shows from the start: reading a large file takes a while.
    if (progress && !progress(0, 1))
        return CabrilloImportOutcome::Cancelled;
    // A regular file of a bounded size, read without waiting on a pipe.
    std::string bytes;
    OutsideFileError error = OutsideFileError::None;
    if (!ReadOutsideFile(trimmed, FileBound::ContactListing, bytes, &error)) {
        if (!TellRefusedOutsideFile(trimmed, error, FileBound::ContactListing, texts::CabImportCaption))
            CurrentAsker().Ask(wxString::Format(wxString(texts::CabImportCannotRead), trimmed),
                               texts::CabImportCaption, AskOk | AskIconError);
        return CabrilloImportOutcome::NotRead;
    }
    const int contest = Shell().ContestNumber;
    CabrilloReadResult read = ReadCabrillo(bytes, contest);
    if (!read.bad.empty()) {
        CurrentAsker().Ask(wxString::Format(wxString(texts::CabImportBadLines), trimmed, BadLinesText(read.bad)),
                           texts::CabImportCaption, AskOk | AskIconError);
        return CabrilloImportOutcome::BadLines;
    }
    if (read.rows.empty()) {
        CurrentAsker().Ask(wxString::Format(wxString(texts::CabImportNoContacts), trimmed), texts::CabImportCaption,
                           AskOk | AskIconExclamation);
        return CabrilloImportOutcome::NoContacts;
    }
    if (read.contestNo != contest) {
        wxString current = GetField(Config().cf_Contest);
        current.Trim(true);
        const wxString question = wxString::Format(wxString(texts::CabVerifyLog), CabrilloContestName(read.contestNo)) +
                                  wxString::Format(wxString(texts::CabVerifyEvaluated), current) +
                                  texts::CabVerifyContinue;
        if (CurrentAsker().Ask(question, texts::CabVerifyCaption, AskYesNo | AskIconQuestion) != Answer::Yes)
            return CabrilloImportOutcome::Declined;
    }
    wxSQLite3Database* db = nullptr;
    try {
        db = OpenLogTable();
    } catch (const ContestDbCancelled&) {
        FreeContestDb();  // the refused take still counted a use
        return CabrilloImportOutcome::Cancelled;
    }
    try {
        StoreCabrilloRows(*db, read.rows, nowSeconds, progress);
    } catch (const ImportCancelled&) {
        // Rolled back: the log is as it was.
        FreeContestDb();
        return CabrilloImportOutcome::Cancelled;
    } catch (const wxSQLite3Exception& e) {
        FreeContestDb();
        ReportException(e, "cabrl", __LINE__);
    }
    FreeContestDb();
    if (imported)
        *imported = static_cast<int>(read.rows.size());
    if (rescore)
        rescore(contest, wxT("All"));
    else
        RunScanDups(contest, wxT("All"));
    return CabrilloImportOutcome::Imported;
}
