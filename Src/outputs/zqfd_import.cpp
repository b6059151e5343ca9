/*
 * Turns the printed rows of a field-day log back into contact records and stores them in the
 * contest database. ZqLines receives the raw lines, numbers them, passes over those that cannot be
 * contacts and hands the rest to Planner, which either fills a ContactRow or gives a reason for
 * the skip. ImportZqTextLog runs that pair twice over the same open file: the first pass only
 * counts and collects reasons, the second writes inside one transaction. The two passes must
 * agree, so the file's reading is compared before the transaction may end. The column positions
 * here have to match what ZqLogWriter::AddToBand prints.
 */
#include "outputs/zqfd_import.h"

#include "contests/contest_table.h"
#include "core/asker.h"
#include "core/config_record.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/globls.h"
#include "core/import_memory.h"
#include "core/import_progress.h"
#include "core/outside_file.h"
#include "core/recent_calls.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"
#include "outputs/zqfd_log.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <unordered_map>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

// The listing's columns.
constexpr std::size_t TimeAt = 8, BandAt = 13, ModeAt = 19, CallAt = 27;
// With the call at column 27 these widths put the sent exchange at 41, the received one at 51 and
// the score columns at 59, as long as no exchange overflows its width.
constexpr std::size_t CallWidth = 14, SentWidth = 10, RcvdWidth = 8;

// Pairs the mode text of the listing with the three-character form the log stores; the trailing
// blank in "CW " matters, because ZqOutOfSection compares the stored form exactly.
struct ModeLabel {
    const char* column;  // as the listing writes it, leading blanks removed
    const char* stored;
    bool phone;          // the report is two characters
};
const ModeLabel ModeLabels[] = {{"CW", "CW ", false}, {"SSB", "SSB", true}, {"FM", "FM ", true},
                                {"AM", "AM ", true},  {"DIG", "DIG", false}, {"???", "???", false}};

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Bytes are taken as unsigned so that Latin-1 letters from 0x80 up pass; with a signed char they
// would be negative and count as control characters.
bool Readable(const std::string& line)
{
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return false;
    return true;
}

// The run of non-blanks starting at `at` (empty when `at` is a blank or
// past the end).
std::string FieldAt(const std::string& line, std::size_t at)
{
    // A start past the end leaves the loop unentered and returns an empty string, so substr is not
    // called with a position that would make it throw.
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        ++end;
    return at < end ? line.substr(at, end - at) : std::string();
}

// A call needs at least one letter and one digit and may hold slashes: "K1ABC/P" passes, "TEST"
// and "123" do not.
bool CallShape(const std::string& call)
{
    if (call.size() > 16)
        return false;
    bool letter = false, digit = false;
    for (char c : call) {
        if (Digit(c))
            digit = true;
        else if (Letter(c))
            letter = true;
        else if (c != '/')
            return false;
    }
    return letter && digit;
}

// An empty exchange passes, since a row may carry only one of the two; Planner::Read refuses the
// row when both are empty.
bool ExchangeShape(const std::string& exchange)
{
    if (exchange.size() > 16)
        return false;
    for (char c : exchange)
        if (!Digit(c) && !Letter(c))
            return false;
    return true;
}

// The last blank-separated word of `text`.
std::string LastWord(const std::string& text)
{
    // Both scans stop at zero, so text that is empty or all blanks gives an empty word.
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    std::size_t begin = end;
    while (begin > 0 && text[begin - 1] != ' ' && text[begin - 1] != '\t')
        --begin;
    return text.substr(begin, end - begin);
}

wxString Quoted(const char* format, const std::string& value)
{
    return wxString::Format(W(format), FromLatin1(value));
}

// Holds what stays the same from row to row, the two dates, the locator and the band tables, so
// that they are worked out once and not for each line. ZqLines calls Read only with a line that is
// longer than ten bytes and has ":" at column 10, and Read relies on that.
class Planner {
public:
    Planner(const wxString& startDate, const wxString& actvLctr)
        : sameDay_(startDate + wxT(" ")), nextDay_(NextDate(startDate) + wxT(" ")), actvLctr_(actvLctr)
    {
        // One index ties the printed label, the stored band and its MHz text together, so
        // ZqBandLabels and BandsAll must keep the same order. The map's keys are the full six
        // characters with their blanks.
        for (int i = 0; i < 21; ++i) {
            bandLabels_.emplace(ZqBandLabels[i], i);
            bands_[i] = wxString::FromAscii(BandsAll[i]);
            mhz_[i] = BandToMHz(bands_[i]);
        }
    }

    // The row of a candidate line, or the reason it is skipped.
    bool Read(const std::string& line, ContactRow& row, wxString& reason)
    {
        if (!Readable(line)) {
            reason = W(texts::ZqImpUnreadable);
            return false;
        }
        // A line of blanks only would give npos here and pass, but the ":" at column 10 rules that
        // out before Read is called.
        if (line.find_first_not_of(' ') < TimeAt) {
            reason = W(texts::ZqImpNotARow);
            return false;
        }
        const std::string time = line.substr(TimeAt, 5);
        // The character between the digits is not tested again, as ZqLines has already found ":"
        // there. Hours run to 23 and the tens of minutes to 5, so "23:59" passes while "24:00" and
        // "12:60" are refused.
        if (time.size() != 5 || !Digit(time[0]) || !Digit(time[1]) || !Digit(time[3]) || !Digit(time[4]) ||
            (time[0] - '0') * 10 + (time[1] - '0') > 23 || time[3] > '5') {
            reason = Quoted(texts::ZqImpBadTime, time);
            return false;
        }
        // From here on the line reaches at least to column 27, which keeps the fixed-position
        // substr and compare calls below within the line.
        if (line.size() < CallAt) {
            reason = W(texts::ZqImpShortRow);
            return false;
        }
        // The label must match with its blanks: "   14 " is found, while the same digits shifted
        // by one column are not.
        const auto band = bandLabels_.find(line.substr(BandAt, 6));
        if (band == bandLabels_.end()) {
            reason = Quoted(texts::ZqImpUnknownBand, line.substr(BandAt, 6));
            return false;
        }
        // Only leading blanks are dropped, so the mode must be right-aligned as printed: "   CW"
        // matches "CW", but "CW   " does not. A blank column gives npos and matches nothing.
        const std::string modeColumn = line.substr(ModeAt, 5);
        const std::size_t modeStart = modeColumn.find_first_not_of(' ');
        const ModeLabel* mode = nullptr;
        for (const ModeLabel& m : ModeLabels)
            if (modeStart != std::string::npos && modeColumn.compare(modeStart, std::string::npos, m.column) == 0)
                mode = &m;
        if (!mode) {
            reason = Quoted(texts::ZqImpUnknownMode, modeColumn);
            return false;
        }
        // Columns 24 to 26 must be the three blanks between mode and call; other text there means
        // the columns have shifted and the call would be read from the wrong place.
        if (line.compare(ModeAt + 5, CallAt - ModeAt - 5, "   ") != 0) {
            reason = W(texts::ZqImpNotARow);
            return false;
        }
        const std::string call = FieldAt(line, CallAt);
        if (call.empty()) {
            reason = W(texts::ZqImpShortRow);
            return false;
        }
        // A call of the whole width or more touches the sent exchange.
        if (call.size() >= CallWidth) {
            reason = Quoted(texts::ZqImpCallJoined, call);
            return false;
        }
        if (!CallShape(call)) {
            reason = Quoted(texts::ZqImpBadCall, call);
            return false;
        }
        const std::size_t sentAt = CallAt + CallWidth;
        const std::string sent = FieldAt(line, sentAt);
        // A sent exchange shorter than its column still takes up the full width: "599001" starts
        // at 41 and the received one is looked for at 41 + 10 = 51.
        const std::size_t rcvdAt = sentAt + std::max(SentWidth, sent.size());
        const std::string rcvd = FieldAt(line, rcvdAt);
        for (const std::string* exchange : {&sent, &rcvd})
            if (!ExchangeShape(*exchange)) {
                reason = Quoted(texts::ZqImpBadExchange, *exchange);
                return false;
            }
        if (sent.empty() && rcvd.empty()) {
            reason = W(texts::ZqImpShortRow);
            return false;
        }

        const int hour = (time[0] - '0') * 10 + (time[1] - '0');
        // The callers may pass the same row for line after line, so it is reset first; otherwise
        // the locator of an earlier contact would stay in Name when this line has none.
        row = ContactRow();
        // Only hour 00 moves to the next date: "00:05" becomes 00:05:00 of the day after the
        // start, "01:00" stays on the start date. The listing prints no seconds, so they are set
        // to zero.
        row.zDTime = (hour < 1 ? nextDay_ : sameDay_) + wxString::FromAscii(time.c_str()) + wxT(":00");
        row.Mode = wxString::FromAscii(mode->stored);
        row.Band = bands_[band->second];
        row.iBand = mhz_[band->second];
        // The call is stored as split by RecentCalls, and its base form goes to homeSign.
        const RecentCalls::Parts& parts = calls_.Of(call);
        row.callSign = parts.call;
        row.homeSign = parts.base;
        row.Status = wxT(" ");
        // The writer prints report and number without a gap, so the mode decides where to cut:
        // phone "59001" gives "59" and "001", CW "599001" gives "599" and "001". The size checks
        // below keep substr from throwing on an exchange shorter than the report.
        const std::size_t split = mode->phone ? 2 : 3;
        row.rptSent = FromLatin1(sent.substr(0, split));
        row.nmbSent = FromLatin1(sent.size() > split ? sent.substr(split) : std::string());
        row.rptRcvd = FromLatin1(rcvd.substr(0, split));
        row.nmbRcvd = FromLatin1(rcvd.size() > split ? rcvd.substr(split) : std::string());
        row.ALctr = actvLctr_;
        // The score columns are not kept; a worked locator ends the row.
        const std::size_t scoreAt = rcvdAt + std::max(RcvdWidth, rcvd.size());
        if (scoreAt < line.size()) {
            // The last word may as well be a score or a run of dashes, so it goes into Name only
            // when IsLocator accepts it.
            const wxString locator = FromLatin1(LastWord(line.substr(scoreAt)));
            if (IsLocator(locator))
                row.Name = locator;
        }
        return true;
    }

private:
    wxString sameDay_, nextDay_, actvLctr_;
    wxString bands_[21], mhz_[21];
    std::unordered_map<std::string, int> bandLabels_;
    RecentCalls calls_;
};

}  // namespace

namespace {

// The longest line handed over: one byte past the longest line read.
constexpr std::size_t LineCut = ZqLongestLine + 1;

// The listing read a line at a time: a contact row is given to `row`, a
// skipped line is added to `plan` (the first `skippedKept` of them are
// kept, all are counted).
class ZqLines {
public:
    // The plan is held by reference and filled as lines arrive, so it must outlive this object.
    ZqLines(const wxString& startDate, const wxString& actvLctr, ZqImportPlan& plan, std::size_t skippedKept)
        : planner_(startDate, actvLctr), plan_(plan), skippedKept_(skippedKept)
    {
    }
    void Restart() { number_ = 0; }
    // False when `raw` is no contact row; `row` is set when it is one.
    bool Line(const std::string& raw, ContactRow& row)
    {
        // Counted for every line handed in, also the ones passed over, so that the number in a
        // message is the line's place in the file.
        ++number_;
        line_ = raw;
        // Removes the carriage return of a CR LF file and the padding at the end, so that the
        // length checks in Planner::Read see only real content.
        while (!line_.empty() && (line_.back() == ' ' || line_.back() == '\t' || line_.back() == '\r' ||
                                  line_.back() == '\f' || line_.back() == '\v'))
            line_.pop_back();
        // The length test comes first, as it makes index 10 valid. Headings and totals leave here
        // without being counted as skipped.
        if (line_.size() <= 10 || line_[10] != ':')
            return false;
        wxString reason;
        if (raw.size() > ZqLongestLine)
            reason = W(texts::ZqImpLineTooLong);
        else if (planner_.Read(line_, row, reason))
            return true;
        ++plan_.skippedCount;
        // The count above goes on when the list is full; a bound of zero, as in the storing pass,
        // keeps no reasons at all.
        if (plan_.skipped.size() < skippedKept_)
            plan_.skipped.push_back({number_, reason});
        return false;
    }

private:
    Planner planner_;
    ZqImportPlan& plan_;
    std::size_t skippedKept_;
    int number_ = 0;
    std::string line_;
};

}  // namespace

// Works on bytes already in memory and keeps every row, unlike ImportZqTextLog, which only counts
// rows in its first pass.
ZqImportPlan PlanZqImport(const std::string& bytes, const wxString& startDate, const wxString& actvLctr,
                          std::size_t skippedKept)
{
    ZqImportPlan plan;
    ZqLines lines(startDate, actvLctr, plan, skippedKept);
    ForEachLine(bytes, LineCut, [&lines, &plan](const std::string& line) {
        ContactRow row;
        if (lines.Line(line, row))
            plan.rows.push_back(row);
        return true;
    });
    plan.rowCount = static_cast<int>(plan.rows.size());
    return plan;
}

wxString ZqSkippedText(const std::vector<ZqSkippedLine>& skipped, std::size_t all)
{
    wxString text;
    for (const ZqSkippedLine& s : skipped)
        text += wxString::Format(wxT("Line %d: "), s.number) + s.reason + wxT("\n");
    // With 130 lines skipped and 100 kept, the text ends with a note of 30 more. The default of
    // zero for `all` adds no such note.
    if (all > skipped.size())
        text += wxString::Format(W(texts::ZqImpSkippedMore), static_cast<int>(all - skipped.size()));
    return text;
}

namespace {

// The file read otherwise the second time (it changed).
struct ZqFileChanged {};
// A read of the file failed in the second pass.
struct ZqFileFailed {
    OutsideFileError error;
};

// The columns written beyond the basic ones.
const std::vector<ImportColumn>& ScoredColumns()
{
    // Points and Heading are not filled by Planner::Read; they are written with the values a new
    // ContactRow has, and the re-score follows the import.
    static const std::vector<ImportColumn> scored = {{"sql_Points", &ContactRow::Points},
                                                     {"sql_ALctr", &ContactRow::ALctr},
                                                     {"sql_Name", &ContactRow::Name},
                                                     {"sql_Heading", &ContactRow::Heading}};
    return scored;
}

}  // namespace

void StoreZqImport(wxSQLite3Database& db, std::vector<ContactRow>& rows, std::int64_t nowSeconds,
                   const ImportProgress& progress)
{
    // The lowest key is looked up inside the transaction, so the keys given out follow from the
    // same state of the log the rows are inserted into.
    RunInWriteTransaction(
        db, [&]() { InsertImportedRows(db, rows, ScoredColumns(), LowestContactKey(db, nowSeconds), progress); });
}

// Each way out returns its own outcome, and after the database is taken each exit gives it back
// with FreeContestDb. The messages are shown here, so a caller need not repeat them.
ZqImportOutcome ImportZqTextLog(const wxString& path, std::int64_t nowSeconds, int* imported,
                                const ZqRescore& rescore, const ImportProgress& progress)
{
    // Cleared before anything can fail, so the caller reads zero on every outcome but Imported.
    if (imported)
        *imported = 0;
    wxString trimmed = path;
    trimmed.Trim(true);
    if (trimmed.empty())
        return ZqImportOutcome::NotRead;
    Asker& asker = CurrentAsker();
    const wxString caption = W(texts::ZqImpCaption);
    // The progress shows from the start: reading a large file takes a while.
    if (progress && !progress(0, 1))
        return ZqImportOutcome::Cancelled;
    // A regular file of a bounded size, read without waiting on a pipe, a
    // line at a time: once to check it, once more to store it.
    OutsideFile file;
    // The general message is shown only when TellRefusedOutsideFile returns false, so the operator
    // does not get two messages for one failure.
    const auto cannotRead = [&](OutsideFileError error) {
        if (!TellRefusedOutsideFile(trimmed, error, FileBound::ContactListing, caption))
            asker.Ask(wxString::Format(W(texts::ZqImpCannotRead), trimmed), caption, AskOk | AskIconError);
        return ZqImportOutcome::NotRead;
    };
    const auto changed = [&] {
        TellOutsideFileChanged(trimmed, caption);
        return ZqImportOutcome::Changed;
    };
    if (!file.Open(trimmed, FileBound::ContactListing))
        return cannotRead(file.Error());
    const wxString startDate = GetField(Config().cf_StartDate).Trim(true);
    // Checked before ZqLines is built, because Planner works out the next day from this date.
    if (!IsValidDate(startDate)) {
        asker.Ask(wxString::Format(W(texts::ZqImpNoDate), startDate), caption, AskOk | AskIconError);
        return ZqImportOutcome::NoDate;
    }
    ZqImportPlan plan;
    ZqLines lines(startDate, GetField(Config().cf_ActvLctr), plan, ZqSkippedKept);
    ContactRow row;
    // One row is reused and only the count kept, so the memory needed does not grow with the
    // number of contacts in the file.
    if (!ReadFileLines(file, LineCut, [&](const std::string& line) {
            if (lines.Line(line, row))
                ++plan.rowCount;
            return true;
        }))
        return cannotRead(file.Error());
    // What was checked: the reading that stores must read the same bytes.
    const OutsideFileReading checked = file.Reading();
    // Made once from the first pass and used in both the "no contacts" message and the final
    // report; it stays empty when nothing was skipped.
    const wxString skippedText =
        plan.skipped.empty() ? wxString()
                             : W(texts::ZqImpSkippedHead) +
                                   ZqSkippedText(plan.skipped, static_cast<std::size_t>(plan.skippedCount));
    if (plan.rowCount == 0) {
        asker.Ask(wxString::Format(W(texts::ZqImpNoContacts), trimmed) + skippedText, caption,
                  AskOk | AskIconExclamation);
        return ZqImportOutcome::NoContacts;
    }

    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    wxSQLite3Database* db = nullptr;
    try {
        db = OpenLogTable();
    } catch (const ContestDbCancelled&) {
        FreeContestDb();  // the refused take still counted a use
        return ZqImportOutcome::Cancelled;
    }
    long logged = 0;
    try {
        // The result set ends with the try block, so its statement is closed before the database
        // is given back below.
        wxSQLite3ResultSet rs = db->ExecuteQuery("SELECT count(*) FROM contLog;");
        if (rs.NextRow())
            logged = rs.GetInt(0);
    } catch (const wxSQLite3Exception& e) {
        FreeContestDb();
        ReportException(e, wxT("zqfdp"), __LINE__);
    }
    if (logged > 0) {
        // The database is given back while the operator reads the warning.
        FreeContestDb();
        const wxString warning = wxString::Format(W(texts::ZqImpLogNotEmpty), logged, plan.rowCount);
        if (asker.Ask(warning, caption, AskYesNo | AskIconExclamation) != Answer::Yes)
            return ZqImportOutcome::Declined;
        // The earlier pointer is not used again after FreeContestDb; the database is taken anew,
        // and that can be cancelled just as the first time.
        try {
            db = GetContestDb();
        } catch (const ContestDbCancelled&) {
            FreeContestDb();
            return ZqImportOutcome::Cancelled;
        }
    }
    try {
        // The rows go in as the file is read again, in one transaction; a
        // file that reads otherwise this time is rolled back.
        RunInWriteTransaction(*db, [&]() {
            // The row count of the first pass gives the writer its total for the progress.
            ImportedRowWriter writer(*db, ScoredColumns(), LowestContactKey(*db, nowSeconds), progress,
                                     plan.rowCount);
            ZqImportPlan again;
            // A fresh reader with the same date and locator makes the same decisions on the same
            // bytes. Its reasons are not kept, since the first pass has them already.
            ZqLines store(startDate, GetField(Config().cf_ActvLctr), again, 0);
            if (!ReadFileLines(file, LineCut, [&](const std::string& line) {
                    if (store.Line(line, row))
                        writer.Add(row);
                    return true;
                }))
                throw ZqFileFailed{file.Error()};
            // Compared only after the whole file has been read and before Finish. The throw leaves
            // the transaction's function, so rows already added are rolled back.
            if (file.Reading() != checked)
                throw ZqFileChanged();
            writer.Finish();
        });
        // Runs after the transaction has ended, on the database still held.
        GiveBackImportMemory(*db);
    } catch (const ImportCancelled&) {
        // Rolled back: the log is as it was.
        FreeContestDb();
        return ZqImportOutcome::Cancelled;
    } catch (const ZqFileChanged&) {
        FreeContestDb();
        return changed();
    } catch (const ZqFileFailed& failed) {
        FreeContestDb();
        // A file that grew past its bound since it was checked changed.
        return failed.error == OutsideFileError::TooLarge ? changed() : cannotRead(failed.error);
    } catch (const wxSQLite3Exception& e) {
        FreeContestDb();
        ReportException(e, wxT("zqfdp"), __LINE__);
    }
    // Given back before the re-score and the closing message, so it is not held while the operator
    // reads.
    FreeContestDb();
    // The count of the first pass is also the number stored, because both readings were found
    // equal.
    const int count = plan.rowCount;
    if (imported)
        *imported = count;
    // The whole log is scored again, as the new contacts can change the standing of those already
    // there.
    if (rescore)
        rescore(contest, wxT("All"));
    else
        RunScanDups(contest, wxT("All"));
    asker.Ask(wxString::Format(W(texts::ZqImpDone), count, trimmed) + skippedText, caption,
              AskOk | AskIconInformation);
    return ZqImportOutcome::Imported;
}
