/*
 * Turns a Cabrillo log into contact rows in two passes over the same text, so no row is made
 * unless every contact line is sound. One CabrilloLineReader serves both passes and needs its
 * calls in order: Check for the lines, EndCheck, StartStore, then Store for the lines. The first
 * pass leaves counts per minute that the second needs to give contacts their seconds. ReadCabrillo
 * runs this on bytes in memory; ImportCabrilloFile runs it on a file, writes the rows in one
 * transaction and then has the log rescored. The CONTEST: value is turned into a contest number,
 * and a mismatch with the current contest is put to the user.
 */
#include "exchange/cabrillo_import.h"

#include "core/asker.h"
#include "core/contest_schema.h"
#include "core/fatal_report.h"
#include "core/import_memory.h"
#include "core/import_progress.h"
#include "core/outside_file.h"
#include "core/recent_calls.h"
#include "core/shell_state.h"
#include "scoring/scans.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "contests/contest_table.h"
#include "exchange/cabrillo.h"
#include "exchange/cabrillo_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// One table entry: a CONTEST: text, its place in the search (a lower rank is tried first) and the
// number of the contest it stands for.
struct OtherLoggerValue {
    const char* value;
    int rank;
    int contest;
};
// Every contest's other loggers' values, in the order they are searched.
const std::vector<OtherLoggerValue>& OtherLoggersValues()
{
    // Built at the first call and kept for the life of the program, so the descriptors are
    // gathered and sorted once.
    static const std::vector<OtherLoggerValue> values = [] {
        std::vector<OtherLoggerValue> all;
        // Starts at 1 because 0 is the answer for "no contest known" in CabrilloContestNumber.
        for (int contest = 1; contest < ContestCount; ++contest)
            for (const CabrilloFacts::OtherLoggerValue& other : DescriptorOf(contest).cabrillo.otherLoggerValues)
                all.push_back({other.value, other.rank, contest});
        // The ranks run across contests, so the entries must be sorted after all are gathered; a
        // lookup takes the first entry that fits.
        std::sort(all.begin(), all.end(),
                  [](const OtherLoggerValue& a, const OtherLoggerValue& b) { return a.rank < b.rank; });
        return all;
    }();
    return values;
}

struct BandValue {
    const char* token;
    int band;  // BandsAll index
};
// Matched as exact text. Bands 0 to 5 have no entry here and are recognised by their kHz ranges in
// BandEdges alone.
const BandValue BandValues[] = {{"50", 6},   {"144", 7},  {"432", 8},   {"1.2G", 9},  {"2.3G", 10},
                                {"3.4G", 11}, {"5.7G", 12}, {"10G", 13},  {"24G", 14},  {"47G", 15},
                                {"75G", 16},  {"119G", 17}, {"142G", 18}, {"241G", 19}};
struct BandEdge {
    long from, to;  // kHz
    int band;
};
// Both edges belong to the band: 14000 and 14350 both give 3, while 14351 lies in no range and is
// refused.
const BandEdge BandEdges[] = {{1800, 2000, 0},     {3500, 4000, 1},     {7000, 7300, 2},
                              {14000, 14350, 3},   {21000, 21450, 4},   {28000, 29700, 5},
                              {50000, 54000, 6},   {144000, 148000, 7}, {420000, 450000, 8}};

// False for an empty string, so callers may hand a string that passed to std::stol or std::stoi
// without it throwing for want of digits.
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
    // Band values go first because "50", "144" and "432" are also plain digits; read as kHz they
    // would fall in no range and be refused.
    for (const BandValue& v : BandValues)
        if (token == v.token)
            return v.band;
    // At most nine digits, so the largest value, 999999999, fits even a 32-bit long and std::stol
    // cannot throw.
    if (!AllDigits(token) || token.size() > 9)
        return -1;
    const long khz = std::stol(token);
    for (const BandEdge& e : BandEdges)
        if (khz >= e.from && khz <= e.to)
            return e.band;
    return -1;
}

// Gives the text stored in the row's Mode, three characters wide, hence the trailing blank in "CW
// " and "FM ". The match is exact and in capitals; null means the mode is unknown and the line is
// bad.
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

// A rough test of form, not of a real prefix: 1 to 16 letters, digits or slashes with at least one
// letter and one digit. "AB1/C" passes; "ABC" and "123" do not.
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

// Refuses control characters other than the tab. The bytes are taken as unsigned so that Latin-1
// letters from 0x80 up pass; as signed chars they would be negative and fall below 0x20.
bool Printable(const std::string& line)
{
    for (unsigned char c : line)
        if (c < 0x20 && c != '\t')
            return false;
        else if (c == 0x7f)
            return false;
    return true;
}

// Splits at runs of blanks and tabs, so columns padded with several blanks give no empty tokens
// and the field numbers in Line stay right.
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

// A string of blanks alone gives an empty one: the first loop moves a up to b, and the second then
// has nothing to do.
std::string TrimBoth(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

// Brings a numeric exchange to the contest's width, dropping the file's own leading zeros first.
// With importExchangeDigits 3, "7" becomes "007", "0012" becomes "012" and "1234" stays as it is.
// Other tokens, and all tokens where the width is 0, are kept as written.
wxString Exchange(const std::string& token, const ContestDescriptor& contest)
{
    if (AllDigits(token) && token.size() <= 9) {
        const long value = std::stol(token);
        const int digits = contest.cabrillo.importExchangeDigits;
        if (digits > 0) {
            const wxString text = wxString::Format(wxT("%ld"), value);
            const std::size_t width = static_cast<std::size_t>(digits);
            return text.length() < width ? wxString(wxT('0'), width - text.length()) + text : text;
        }
    }
    return FromLatin1(token);
}

}  // namespace

// Returns 0 when no contest fits. The program's own values must match in full and go before the
// looser search of other loggers' values.
int CabrilloContestNumber(const wxString& value)
{
    // Needed for the search below: strstr finds an empty string in any text, so a blank CONTEST:
    // line would be taken for the first entry.
    if (value.empty())
        return 0;
    // This program's own values: what the Cabrillo log of each contest
    // writes, and what earlier versions wrote.
    for (int contest = 1; contest < ContestCount; ++contest) {
        const CabrilloFacts& cabrillo = DescriptorOf(contest).cabrillo;
        if (!cabrillo.name)
            continue;
        // Both forms CabrilloContestValue gives for its flag are accepted, since the file may hold
        // either.
        if (value == CabrilloContestValue(cabrillo, true) || value == CabrilloContestValue(cabrillo, false) ||
            (cabrillo.earlierName && value == wxString::FromUTF8(cabrillo.earlierName)))
            return contest;
    }
    const std::string v(value.utf8_str());
    // The file's value may be just a part of the table's: "AB-CD" fits an entry "AB-CD-SSB". A
    // short value can fit several entries, and then the lowest rank decides.
    for (const OtherLoggerValue& other : OtherLoggersValues())
        if (std::strstr(other.value, v.c_str()))
            return other.contest;
    return 0;
}

// Accepts any number: 0, which CabrilloContestNumber gives for an unknown value, and numbers
// outside the table get the "unknown" text instead of a lookup.
wxString CabrilloContestName(int contestNo)
{
    if (contestNo <= 0 || contestNo >= ContestCount)
        return texts::CabUnknownContest;
    return wxString(DescriptorOf(contestNo).name);
}

namespace {

// The file read otherwise the second time (it changed): the store is
// rolled back.
struct CabrilloFileChanged {};
// A read of the file failed in the second pass.
struct CabrilloFileFailed {
    // Kept so that the handler, after the rollback, can tell a file that outgrew its bound from
    // one that could not be read.
    OutsideFileError error;
};

// The file's lines in two passes: the first checks every line and counts the
// contacts of each minute, the second (of a sound file) makes the rows.
// Neither holds more than a line of the file.
class CabrilloLineReader {
public:
    // Keeps references to the contest and the result, so both must outlive the reader. badKept
    // limits the bad lines kept with their reasons, not badCount.
    CabrilloLineReader(const ContestDescriptor& contest, CabrilloReadResult& result, std::size_t badKept)
        : contest_(contest), result_(result), badKept_(badKept)
    {
    }

    // The first pass; false when the reading stops.
    bool Check(const std::string& line) { return Line(line, nullptr); }
    void EndCheck()
    {
        // Catches a file that is empty or all blank lines, where Line had nothing to refuse. With
        // a wrong first line badCount is already 1, and the fault is not reported twice.
        if (!started_ && result_.badCount == 0)
            Bad(1, wxT("not a Cabrillo log (no START-OF-LOG: line)"));
    }
    // The second pass: `store` is given every contact's row.  A line that
    // reads otherwise than in the first pass (the file changed) throws
    // CabrilloFileChanged.
    void StartStore()
    {
        // minutes_ is left alone on purpose: its totals are what the second pass needs. Its used
        // counts are still 0, as the first pass does not touch them, so one reader can store only
        // once.
        started_ = ended_ = false;
        number_ = 0;
    }
    bool Store(const std::string& line, const std::function<void(ContactRow&)>& store)
    {
        // A fresh row for each line, so no field carries over. Its address, being non-null, is
        // also what tells Line that this is the second pass.
        ContactRow row;
        return Line(line, &row, &store);
    }

private:
    void Bad(int number, const wxString& reason)
    {
        ++result_.badCount;
        if (result_.bad.size() < badKept_)
            result_.bad.push_back({number, reason});
    }

    // One line; `row` is null in the first pass.
    bool Line(const std::string& raw, ContactRow* row, const std::function<void(ContactRow&)>* store = nullptr)
    {
        ++number_;
        const int number = number_;
        // Returns true so that the first pass goes on and gathers further bad lines. In the second
        // pass every line has already been found sound, so a refusal there can only mean other
        // text.
        const auto bad = [this, row, number](const wxString& reason) {
            if (row)
                throw CabrilloFileChanged();
            Bad(number, reason);
            return true;
        };
        std::string line = raw;
        // Lines of a CRLF file still carry the '\r' here; left in, it would end up in the last
        // field and fail the test for control characters.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string trimmed = TrimBoth(line);
        if (trimmed.empty())
            return true;
        // The first line that is not blank must be the start tag. Without it the first pass ends
        // at once, rather than reporting every line of a file of another kind.
        if (!started_) {
            if (trimmed.compare(0, 13, "START-OF-LOG:") != 0) {
                bad(wxT("not a Cabrillo log (no START-OF-LOG: line)"));
                return false;
            }
            started_ = true;
            return true;
        }
        // The lines after it are passed over, not left unread: each reading
        // of a file goes to its end (its digest covers every byte).
        if (ended_)
            return true;
        if (trimmed.compare(0, 11, "END-OF-LOG:") == 0) {
            ended_ = true;
            return true;
        }
        if (trimmed.compare(0, 8, "CONTEST:") == 0) {
            // Only the first CONTEST: line counts, and only in the first pass; the second must not
            // alter a result the caller has already judged.
            if (!row && !result_.contestLine) {
                result_.contestLine = true;
                result_.contestValue = FromLatin1(TrimBoth(trimmed.substr(8)));
                result_.contestNo = CabrilloContestNumber(result_.contestValue);
            }
            return true;
        }
        // X-QSO: lines are checked, counted and stored just like QSO: lines. Any other tag is
        // passed over without a test of its length or characters.
        const bool qso = trimmed.compare(0, 4, "QSO:") == 0 || trimmed.compare(0, 6, "X-QSO:") == 0;
        if (!qso)
            return true;
        // Tests the raw line because the readers cut lines at LineCut, one byte above the limit,
        // so a line that was cut still measures as too long.
        if (raw.size() > CabrilloLongestLine)
            return bad(wxString::FromUTF8(texts::CabImportLineTooLong));
        if (!Printable(trimmed))
            return bad(wxT("unreadable characters"));
        const std::vector<std::string> t = Tokens(trimmed);
        // QSO: freq mode date time own-call rst exch call rst exch [tx]
        if (t.size() < 11)
            return bad(wxString::Format(wxT("too few fields (%d of 10)"), static_cast<int>(t.size()) - 1));
        const int band = BandOfToken(t[1]);
        if (band < 0)
            return bad(wxT("unknown frequency or band \"") + FromLatin1(t[1]) + wxT("\""));
        const char* mode = ModeOfToken(t[2]);
        if (!mode)
            return bad(wxT("unknown mode \"") + FromLatin1(t[2]) + wxT("\""));
        const wxString date = FromLatin1(t[3]);
        if (!IsValidDate(date))
            return bad(wxT("bad date \"") + date + wxT("\""));
        const std::string& time = t[4];
        // The length and digit tests come first, so std::stoi sees two digits each time; "2359"
        // passes, "2400" and "1260" do not.
        if (time.size() != 4 || !AllDigits(time) || std::stoi(time.substr(0, 2)) > 23 || std::stoi(time.substr(2)) > 59)
            return bad(wxT("bad time \"") + FromLatin1(time) + wxT("\""));
        if (!CallShape(t[8]))
            return bad(wxT("bad call sign \"") + FromLatin1(t[8]) + wxT("\""));

        // The minute as a number: "yyyy-mm-dd" and "hhmm" are digits.
        const auto digits = [](const std::string& text, std::size_t at, std::size_t n) {
            std::int64_t x = 0;
            for (std::size_t i = at; i < at + n; ++i)
                x = x * 10 + (text[i] - '0');
            return x;
        };
        // A key that differs for each minute, not a count of elapsed time: 13 exceeds any month,
        // 32 any day, and a day has 1440 minutes. For 2024-01-02 0930: 2024 * 13 + 1 = 26313, * 32
        // + 2 = 842018, * 1440 + 570 = 1212506490.
        const std::int64_t minute = ((digits(t[3], 0, 4) * 13 + digits(t[3], 5, 2)) * 32 + digits(t[3], 8, 2)) * 1440 +
                                    digits(time, 0, 2) * 60 + digits(time, 2, 2);
        Minute& m = minutes_[minute];
        if (!row) {
            // Seconds 00 to 59 are given in file order.
            if (++m.total > 60)
                bad(wxT("more than 60 contacts in one minute"));
            else
                ++result_.contacts;
            return true;
        }
        const int n = m.used++;
        // Up to 12 contacts are spread five seconds apart, more are one second apart; both end
        // within the minute. Three contacts get :00, :05 and :10, twelve end at :55, and sixty run
        // from :00 to :59. This needs the minute's full total before its first row is made.
        const int second = m.total <= 12 ? n * 5 : n;

        const RecentCalls::Parts& parsed = calls_.Of(t[8]);
        row->zDTime = date + wxT(" ") + FromLatin1(time.substr(0, 2)) + wxT(":") + FromLatin1(time.substr(2)) +
                      wxString::Format(wxT(":%.2d"), second);
        row->Mode = mode;
        row->Band = BandsAll[band];
        row->iBand = BandToMHz(row->Band);
        // The token as the file has it, so this may be kHz or a band value such as "144".
        row->Freq = FromLatin1(t[1]);
        row->callSign = parsed.call;
        row->homeSign = parsed.base;
        row->Status = wxT(" ");
        row->rptSent = FromLatin1(t[6]);
        row->nmbSent = Exchange(t[7], contest_);
        row->rptRcvd = FromLatin1(t[9]);
        row->nmbRcvd = Exchange(t[10], contest_);
        (*store)(*row);
        return true;
    }

    // The contacts of one minute: total is counted in the first pass, used in the second as
    // seconds are given out.
    struct Minute {
        int total = 0, used = 0;
    };
    const ContestDescriptor& contest_;
    CabrilloReadResult& result_;
    std::size_t badKept_;
    bool started_ = false;
    bool ended_ = false;  // END-OF-LOG: was read
    // Counts blank and skipped lines too, so the number in a message is the line's place in the
    // file.
    int number_ = 0;
    std::unordered_map<std::int64_t, Minute> minutes_;
    RecentCalls calls_;
};

// The longest line handed over: one byte past the longest line read.
constexpr std::size_t LineCut = CabrilloLongestLine + 1;

}  // namespace

CabrilloReadResult ReadCabrillo(const std::string& bytes, const ContestDescriptor& contest, std::size_t badKept)
{
    CabrilloReadResult result;
    CabrilloLineReader lines(contest, result, badKept);
    ForEachLine(bytes, LineCut, [&lines](const std::string& line) { return lines.Check(line); });
    lines.EndCheck();
    // All or nothing: with a single bad line the result holds the reasons and no rows.
    if (result.badCount > 0)
        return result;
    lines.StartStore();
    ForEachLine(bytes, LineCut, [&lines, &result](const std::string& line) {
        return lines.Store(line, [&result](ContactRow& row) { result.rows.push_back(row); });
    });
    return result;
}

// `all` is the full number of bad lines, which can exceed those kept in `bad`. With 10 kept, most
// 10 and all 37, ten lines are listed, followed by "... and 27 more".
wxString BadLinesText(const std::vector<CabrilloBadLine>& bad, std::size_t most, std::size_t all)
{
    wxString text;
    for (std::size_t i = 0; i < bad.size() && i < most; ++i)
        text += wxString::Format(wxT("Line %d: "), bad[i].number) + bad[i].reason + wxT("\n");
    // Raised to at least the lines at hand, so the unsigned subtraction below cannot wrap round.
    all = std::max(all, bad.size());
    const std::size_t shown = std::min(bad.size(), most);
    if (all > shown)
        text += wxString::Format(wxT("... and %d more\n"), static_cast<int>(all - shown));
    return text;
}

namespace {

// The first key of an import: one below the smallest key in the log (as
// numbers), or `nowSeconds` in a log without keys.
std::int64_t CabrilloStart(wxSQLite3Database& db, std::int64_t nowSeconds)
{
    // The cast makes the smallest key go by number; as text "10" would come before "9". Empty keys
    // and keys with anything but digits are left out.
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT min(CAST(sql_Seq AS INTEGER)) FROM contLog WHERE sql_Seq <> '' AND sql_Seq NOT GLOB "
        "'*[^0-9]*';");
    // min() gives one row even when no key fits, with a null in it, so the null test is what
    // detects a log without keys.
    if (rs.NextRow() && !rs.IsNull(0))
        return rs.GetInt64(0).GetValue();
    return nowSeconds;
}

}  // namespace

CabrilloImportOutcome ImportCabrilloFile(const wxString& path, std::int64_t nowSeconds, int* imported,
                                         const CabrilloRescore& rescore, const ImportProgress& progress)
{
    // Cleared first, so each return without an import leaves 0; the count is set only after the
    // rows are stored.
    if (imported)
        *imported = 0;
    wxString trimmed = path;
    trimmed.Trim(true);
    if (trimmed.empty())
        return CabrilloImportOutcome::NotRead;
    // The progress shows from the start: reading a large file takes a while.
    if (progress && !progress(0, 1))
        return CabrilloImportOutcome::Cancelled;
    // A regular file of a bounded size, read without waiting on a pipe, a
    // line at a time: once to check it, once more to store it.
    OutsideFile file;
    // The general message is for errors that TellRefusedOutsideFile does not report itself, so the
    // user sees one message, not two.
    const auto cannotRead = [&trimmed](OutsideFileError error) {
        if (!TellRefusedOutsideFile(trimmed, error, FileBound::ContactListing, texts::CabImportCaption))
            CurrentAsker().Ask(wxString::Format(wxString(texts::CabImportCannotRead), trimmed),
                               texts::CabImportCaption, AskOk | AskIconError);
        return CabrilloImportOutcome::NotRead;
    };
    const auto changed = [&trimmed] {
        TellOutsideFileChanged(trimmed, texts::CabImportCaption);
        return CabrilloImportOutcome::Changed;
    };
    if (!file.Open(trimmed, FileBound::ContactListing))
        return cannotRead(file.Error());
    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    CabrilloReadResult read;
    CabrilloLineReader lines(contest, read, CabrilloBadKept);
    if (!ReadFileLines(file, LineCut, [&lines](const std::string& line) { return lines.Check(line); }))
        return cannotRead(file.Error());
    // What was checked: the reading that stores must read the same bytes.
    const OutsideFileReading checked = file.Reading();
    // Must come before the test of badCount, because a file of blank lines is counted as bad only
    // here.
    lines.EndCheck();
    if (read.badCount > 0) {
        CurrentAsker().Ask(wxString::Format(wxString(texts::CabImportBadLines), trimmed,
                                            BadLinesText(read.bad, CabrilloBadKept, static_cast<std::size_t>(read.badCount))),
                           texts::CabImportCaption, AskOk | AskIconError);
        return CabrilloImportOutcome::BadLines;
    }
    if (read.contacts == 0) {
        CurrentAsker().Ask(wxString::Format(wxString(texts::CabImportNoContacts), trimmed), texts::CabImportCaption,
                           AskOk | AskIconExclamation);
        return CabrilloImportOutcome::NoContacts;
    }
    // An unknown CONTEST: value, or none, also differs from the current contest and leads to the
    // question. Any answer but Yes leaves the log untouched.
    if (read.contestNo != contest.number) {
        wxString current = GetField(Config().cf_Contest);
        current.Trim(true);
        const wxString question = wxString::Format(wxString(texts::CabVerifyLog), CabrilloContestName(read.contestNo)) +
                                  wxString::Format(wxString(texts::CabVerifyEvaluated), current) +
                                  texts::CabVerifyContinue;
        if (CurrentAsker().Ask(question, texts::CabVerifyCaption, AskYesNo | AskIconQuestion) != Answer::Yes)
            return CabrilloImportOutcome::Declined;
    }
    // Opened only after the checks and the question, so the returns above have nothing to give
    // back. From here on each way out goes through FreeContestDb.
    wxSQLite3Database* db = nullptr;
    try {
        db = OpenLogTable();
    } catch (const ContestDbCancelled&) {
        FreeContestDb();  // the refused take still counted a use
        return CabrilloImportOutcome::Cancelled;
    }
    try {
        // The rows go in as the file is read again, in one transaction.
        RunInWriteTransaction(*db, [&]() {
            // read.contacts, from the first pass, gives the writer the number of rows to expect.
            ImportedRowWriter writer(*db, {}, CabrilloStart(*db, nowSeconds), progress, read.contacts);
            lines.StartStore();
            if (!ReadFileLines(file, LineCut, [&lines, &writer](const std::string& line) {
                    return lines.Store(line, [&writer](ContactRow& row) { writer.Add(row); });
                }))
                throw CabrilloFileFailed{file.Error()};
            // Line notices only changes that make a line bad. An altered but well-formed call sign
            // passes it, so the two readings are compared as well, inside the transaction where a
            // throw still undoes the rows.
            if (file.Reading() != checked)
                throw CabrilloFileChanged();
            writer.Finish();
        });
        GiveBackImportMemory(*db);
    } catch (const ImportCancelled&) {
        // Rolled back: the log is as it was.
        FreeContestDb();
        return CabrilloImportOutcome::Cancelled;
    } catch (const CabrilloFileChanged&) {
        FreeContestDb();
        return changed();
    } catch (const CabrilloFileFailed& failed) {
        FreeContestDb();
        // A file that grew past its bound since it was checked changed.
        return failed.error == OutsideFileError::TooLarge ? changed() : cannotRead(failed.error);
    } catch (const wxSQLite3Exception& e) {
        FreeContestDb();
        ReportException(e, "cabrl", __LINE__);
    }
    FreeContestDb();
    if (imported)
        *imported = read.contacts;
    // A caller's rescore function takes the place of RunScanDups; one of the two runs after the
    // rows are stored, so the new contacts are taken into account.
    if (rescore)
        rescore(contest, wxT("All"));
    else
        RunScanDups(contest, wxT("All"));
    return CabrilloImportOutcome::Imported;
}
