/*
 * Runs a low-band contest whose score is the sum, over two-hour blocks, of counted contacts times
 * multipliers. TtJudge gives a single contact its status and multiplier key, for LogTT when it is
 * stored and for ReadTtGrid while a call is being typed. ScanTtCase applies the same rules to a
 * whole table in memory, so a rule changed in one place has to change in the other. CountAll and
 * the statistics collector judge nothing themselves: they add up the status and key already stored
 * with each contact. TransTasmanDescriptor hands these functions and the contest's settings to the
 * rest of the program.
 */
#include "contests/ttlbc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_edit.h"
#include "contests/contest_presets.h"
#include "contests/hour_blocks.h"
#include "contests/minute_refresh_texts.h"

#include "contests/contest_texts.h"
#include "contests/entry_dispatch.h"
#include "contests/grid_read.h"
#include "contests/stat_bins.h"
#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <unordered_map>

// The texts are three characters wide, and the blank in "CW " matters because CountAll compares
// stored modes with exactly that text. The position in this array is what cf_BandMode remembers,
// so reordering it would change the meaning of saved settings.
const char* const TtModes[3] = {"CW ", "SSB", "DIG"};

namespace {

// Has to stay a whole number of hours that divides a day: TtRepeatRange passes it on in hours, and
// TtBlockHour doubles the block number to get an hour, which holds for 120 only.
constexpr int BlockMinutes = 120;
// The last minutes of a block whose contacts reach into the next one, and
// how far.
constexpr int GraceMinutes = 5;

// Whether `key` is one of the comma-separated entries of `list` (ASCII),
// each without the white space around it.  Asked for every distinct call
// of a re-score: the list is read as it is, no text made of it.
bool InTokenList(const char* list, const wxString& key)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    // Walks the list one entry at a time, with `end` on the next comma or the closing null. An
    // empty list gives false at once.
    for (const char* at = list; *at;) {
        const char* end = at;
        while (*end && *end != ',')
            ++end;
        const char* from = at;
        const char* to = end;
        while (from < to && blank(*from))
            ++from;
        while (to > from && blank(to[-1]))
            --to;
        // The lengths are compared first, so std::equal cannot run past the end of the key. Upper
        // and lower case are different here.
        if (static_cast<std::size_t>(to - from) == key.length() &&
            std::equal(from, to, key.begin(), [](char a, const wxUniChar& b) { return wxUniChar(a) == b; }))
            return true;
        // Steps over a comma but stays on the closing null, which ends the loop instead of reading
        // beyond the text.
        at = *end ? end + 1 : end;
    }
    return false;
}

// ZL7 (Chatham), ZL8 (Kermadec), ZL9 (the sub-Antarctic islands) and their ZM
// forms are New Zealand stations in this contest.
const char* const TtOuterZlPrefixes = "ZL7,ZL8,ZL9,ZM7,ZM8,ZM9";

// Position of a band among the summary's bands; TtBandCount when not there.
int SummaryBandIndex(const wxString& band)
{
    return BandLabelIndex(Bands160To40, TtBandCount, band);
}

// The first and last contact time of a block.
TimeRange BlockRange(std::int64_t block)
{
    // Block 1 runs from minute 120 to minute 239. The end is the block's own last minute, not the
    // first of the next, because TtJudge compares with <= at both ends.
    return {MinuteText(block * BlockMinutes, 0), MinuteText(block * BlockMinutes + BlockMinutes - 1, 59)};
}

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

TtSetup TtSetupControls(ContestConfig& record, bool statusSlotOpen)
{
    TtSetup s;
    for (const char* b : Bands160To40)
        s.bands.push_back(T(b));
    const wxString stored = GetField(record.cf_Band);
    // A stored band that is not in the list falls back to the first one, and the write below puts
    // that choice into the record, so the record and the control agree.
    s.bandSelection = 0;
    for (std::size_t i = 0; i < s.bands.size(); ++i)
        if (s.bands[i].IsSameAs(stored, false)) {
            s.bandSelection = static_cast<int>(i);
            break;
        }
    SetField(record.cf_Band, s.bands[s.bandSelection]);

    // The box needs both a multi-operator entry and a free status slot; without the box the tick
    // stays off whatever the record holds.
    s.netStatBox = record.cf_MultiOp != 0 && statusSlotOpen;
    s.netStatTicked = s.netStatBox && record.cf_NetStatus != 0;

    for (const char* m : TtModes)
        s.modes.push_back(T(m));
    // The mode last used on this band; none remembered (-1) gives SSB.
    const auto remembered = static_cast<std::uint32_t>(record.cf_BandMode[s.bandSelection]);
    // The cast to unsigned turns -1 into a very large number, so the one comparison with 3 catches
    // negative and too large values alike.
    s.modeSelection = remembered < 3 ? static_cast<int>(remembered) : 1;
    SetField(record.cf_CurMode, s.modes[s.modeSelection].Left(3));
    // The mode is remembered separately for each band, so the band has to be settled before this
    // slot is read or written. A fallback to SSB is saved here too.
    record.cf_BandMode[s.bandSelection] = s.modeSelection;

    s.modeSel = IsThreeDigitMode(s.modes[s.modeSelection]) ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    // Shared with the rest of the program through the shell, and equal to the value that chose the
    // default report above.
    Shell().ContestModeSel = s.modeSel;
    s.infoLine = SerialDisplayText(TransTasmanDescriptor(), Shell().NextSerial, 0);
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

bool TtCallCounts(const arCall& call)
{
    if (call.IsZl())
        return true;
    // A separate prefix on the call decides where the station is, ahead of the base call. Two
    // characters are then enough to recognise an Australian station, while the outer ZL and ZM
    // islands need three, such as ZL7.
    const wxString& s = call.prefix.empty() ? call.baseCall : call.prefix;
    if (s.length() < 3)
        return false;
    // Every Australian prefix counts, VK9 and VK0 included.
    return InTokenList(arCall::VkPrefixes, s.Left(2)) || InTokenList(TtOuterZlPrefixes, s.Left(3));
}

wxString TtOwnBaseCall() { return Trimmed(GetField(Config().cf_BaseCall)); }

// FloorDiv rounds down for negative minutes as well, so the blocks keep an even length on both
// sides of zero. Minutes 120 to 239 give block 1, and minute 240 gives block 2.
std::int64_t TtBlockOf(std::int64_t minute) { return FloorDiv(minute, BlockMinutes); }

int TtBlockHour(std::int64_t minute)
{
    // Takes the whole days off first. Minute 1745 is minute 305 of its day, which lies in the
    // third block of that day, so the result is 4 for the block that starts at 04:00.
    const std::int64_t ofDay = minute - FloorDiv(minute, 1440) * 1440;
    return static_cast<int>(ofDay / BlockMinutes) * 2;
}

// The order of the arguments matters: across a block boundary only the earlier contact can block
// the later one. Within one block either order gives true.
bool TtBlocksRepeat(std::int64_t earlier, std::int64_t later)
{
    const std::int64_t a = TtBlockOf(earlier), b = TtBlockOf(later);
    if (a == b)
        return true;
    // With minutes counted from a block's start, contacts at 117 and 121 repeat: 117 is within the
    // last five minutes and they are four apart. Contacts at 116 and 121 do not, being five apart,
    // and 114 lies too early to reach over the boundary at all.
    return a + 1 == b && earlier - a * BlockMinutes >= BlockMinutes - GraceMinutes && later - earlier < GraceMinutes;
}

// Gives a range for reading rows from the log. TtJudge and ReadTtGrid both test each row they get
// with TtBlocksRepeat afterwards, which makes the final decision.
TimeRange TtRepeatRange(std::int64_t minute)
{
    // The blocks from 00:00 UTC with their grace: the window of the field
    // days' blocks.
    return BlockWindowRange(HourBlocks{BlockMinutes / 60, 0, GraceMinutes}, minute);
}

// Prefix VK2 at minute 305 gives "VK2_4". The key holds neither date nor band, so whoever looks
// for an earlier use has to limit the search to one block and one band. An empty prefix gives an
// empty key, which means no multiplier.
wxString TtKeyOf(const wxString& wpxPrefix, std::int64_t minute)
{
    if (wpxPrefix.empty())
        return wxString();
    return wxString::Format(wxT("%s_%d"), wpxPrefix, TtBlockHour(minute));
}

wxString TtMultKey(arCall& call, std::int64_t minute) { return TtKeyOf(call.WpxPrefix(), minute); }

// The band and mode must be written as they are in the log, since they are compared as text.
// Without a minute neither repeats nor multipliers can be decided, so a contact that passes the
// first test keeps the verdict's starting status and gets no key.
TtVerdict TtJudge(wxSQLite3Database& db, arCall& call, const wxString& band, const wxString& mode,
                  std::optional<std::int64_t> minute, TtCallUse use)
{
    TtVerdict v;
    // Only a contact being stored is marked invalid. For a call still being typed, ReadTtGrid
    // shows warnings for the same rules instead.
    if (use == TtCallUse::Stored &&
        (call.IsEmpty() || !TtCallCounts(call) || IsOwnBaseCall(call, TtOwnBaseCall()))) {
        v.status = QsoStatus::Invalid;
        return v;
    }
    if (call.IsEmpty() || !LogTableExists(db))
        return v;
    const wxString base = call.GetBaseCall();
    if (minute) {
        for (const LoggedContact& c : StationContacts(db, base, band, TtRepeatRange(*minute))) {
            // A row that is itself a duplicate or invalid does not block anything, and the same
            // station may be worked again at once in another mode.
            if (!StatusBlank(c.status) || c.mode != mode)
                continue;
            // The logged contact is passed as the earlier one, so a row from a later block does
            // not make this contact a repeat.
            const auto m = ContactMinute(c.zDTime);
            if (!m || !TtBlocksRepeat(*m, *minute))
                continue;
            // The base call is worked out again from the full logged call, and only an exact match
            // makes a duplicate.
            if (arCall(c.callSign).GetBaseCall() != base)
                continue;
            v.status = QsoStatus::Duplicate;
            return v;
        }
    }
    // While typing, only the duplicate warning is wanted, so the search for an earlier multiplier
    // is spared.
    if (use == TtCallUse::Typing || !minute)
        return v;
    // The multiplier key stands on the first counted contact that brings it
    // on this band in this block.
    const wxString key = TtMultKey(call, *minute);
    if (key.empty())
        return v;
    // The same key text comes back every day at the same hours, so the search has to be held to
    // this one block by its times.
    const TimeRange block = BlockRange(TtBlockOf(*minute));
    // The status is not asked for, because the judging here gives a key to counted contacts only.
    wxSQLite3Statement st = ContestDbStatement(
        db, wxT("SELECT 1 FROM contLog WHERE sql_nPref = ? AND sql_Band = ? AND sql_zDTime >= ? AND sql_zDTime <= ? "
                "LIMIT 1;"));
    st.Bind(1, key);
    st.Bind(2, band);
    st.Bind(3, block.from);
    st.Bind(4, block.to);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    // No row means that the key is new in this block on this band, and this contact brings the
    // multiplier.
    if (!rows.NextRow())
        v.key = key;
    return v;
}

std::int64_t TtCounts::Score() const
{
    std::int64_t score = 0;
    // Each block is multiplied by itself before adding. Blocks of 10 contacts with 4 multipliers
    // and 5 with 2 give 40 + 10 = 50, not 15 times 6. The cast comes before the product so that it
    // is worked out in 64 bits.
    for (const auto& entry : blocks)
        score += static_cast<std::int64_t>(entry.second.qsos) * entry.second.mults;
    return score;
}

TtCounts::Block TtCounts::BlockAt(std::int64_t block) const
{
    // Uses find because the map's index operator would insert an empty block, which a const method
    // cannot do. A block without contacts reads as zeros.
    const auto it = blocks.find(block);
    return it == blocks.end() ? Block{} : it->second;
}

namespace {

// Declared ahead because its body needs CountsGrouping, which is defined further down.
TtCounts CountAll(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown);

}  // namespace

// A log without its table counts as an empty one, so the score is 0 and no query fails.
TtCounts TtCountContacts(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    if (!LogTableExists(db))
        return TtCounts{};
    return CountAll(db, lastKnown);
}

namespace {

// The counted contacts and multipliers by hour, band and mode, kept with the
// log.
const KeptGrouping CountsGrouping{
    "tt_hours",
    {"substr(sql_zDTime,1,13)", "sql_Band", "sql_Mode"},
    {"1", "CASE WHEN rtrim(ifnull(sql_nPref,'')) <> '' THEN 1 ELSE 0 END"},
    "rtrim(ifnull(sql_Status,'')) = ''",
};

TtCounts CountAll(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    TtCounts counts;
    // Columns 0 to 2 are the hour, band and mode of the grouping, and columns 3 and 4 are its two
    // sums. Changing the order of CountsGrouping means changing the numbers used here.
    ReadKeptGroups(db, CountsGrouping, [&counts](wxSQLite3ResultSet& rows) {
        const int n = rows.GetInt(3);
        const int mults = rows.GetInt(4);
        // The group holds the time only down to the hour, so ":00" completes it. Each hour lies
        // wholly inside one two-hour block: the groups of 04 and 05 both add to the block that
        // starts at 04:00.
        if (const auto minute = ContactMinute(rows.GetAsString(0) + wxT(":00"))) {
            TtCounts::Block& block = counts.blocks[TtBlockOf(*minute)];
            block.qsos += n;
            block.mults += mults;
        }
        // Comes after the block has been added to, so a contact on a band outside the summary
        // still counts in the score and is left out of the band columns only.
        const int i = SummaryBandIndex(rows.GetAsString(1));
        if (i >= TtBandCount)
            return;
        const wxString mode = rows.GetAsString(2);
        // The blank in "CW " is part of the stored text. A mode that is neither this nor DIG is
        // counted as phone.
        if (mode == wxT("CW "))
            counts.cw[i] += n;
        else if (mode == wxT("DIG"))
            counts.dig[i] += n;
        else
            counts.ph[i] += n;
        counts.mlt[i] += mults;
    }, lastKnown);
    return counts;
}

}  // namespace

std::vector<KeptGrouping> TtFirstGridGroupings() { return {CountsGrouping}; }

std::int64_t TtScore(wxSQLite3Database& db) { return TtCountContacts(db).Score(); }

void StoreTtScore(std::int64_t score)
{
    // Without settings the score is simply not saved. The cast makes the argument match %lld on
    // platforms where the 64-bit type is not long long.
    if (Settings* settings = Shell().AppConfig)
        settings->Write(Key::TtlbScore, wxString::Format(wxT("%lld"), static_cast<long long>(score)));
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck TtCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    if (Trimmed(entry.nmbRcvd).empty())
        check.Line2(texts::TtErrNoRcvdSerial, keycode::FocusReceived);
    else if (!RptSerial(entry.nmbRcvd, entry.mode, 3).ok)
        check.Line2(texts::TtErrInvalidRcvd, keycode::FocusReceived);
    // An empty sent field passes. The serial sent is not typed here, as LogTT takes it from the
    // shell, so "0" is handed over in its place.
    if (!Trimmed(entry.exchSent).empty() && !RptSerial(entry.exchSent, wxT("0"), entry.mode, 3).ok)
        check.Line1(texts::TtErrInvalidSent, keycode::FocusSent);
    if (entry.callSign.length() < 4)
        check.Line1(texts::ErrInvalidNoCallsign, keycode::FocusCall);
    return check;
}

LogResult LogTT(const EntryFields& entry, wxString* serialText)
{
    // The steps are handed over as functions: LogContact gets the check, the filling of the row
    // and the judging, and this method then deals with the outcome.
    LogSteps steps;
    steps.sourceName = TtSourceName;
    steps.check = TtCheckEntry;
    steps.build = [](const EntryFields& e, ContactRow& row) {
        row.rptSent = Trimmed(e.exchSent);
        // Filled with zeros to three digits: 7 becomes "007", while 1000 keeps all four.
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        const RptSerial received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = received.serial;
        row.Name = e.nameCmnt;
    };
    steps.judge = [](wxSQLite3Database& db, ContactRow& row) {
        arCall call(row.callSign);
        // Judged from the finished row, not from the entry, so that the band, mode and time are
        // the ones that go into the log.
        const TtVerdict v = TtJudge(db, call, row.Band, row.Mode, ContactMinute(row.zDTime), TtCallUse::Stored);
        row.Status = StatusText(v.status);
        // The point is one for each counted contact; the multiplication takes place per block in
        // TtCounts::Score.
        row.Points = v.status == QsoStatus::Counts ? wxT("1") : wxT("");
        row.nPref = v.key;
    };
    steps.countsQso = true;
    steps.clearsName = true;
    LogResult result = LogContact(TransTasmanDescriptor(), entry, steps);
    if (result.stored) {
        // The sent field gets the report of the contact's mode again.
        result.setSent = true;
        result.sentText = ReportForMode(entry.mode).report;
        ShellState& shell = Shell();
        // Goes up only after a contact has been stored, so an entry that was turned down uses its
        // number again.
        shell.NextSerial = SerialAfter(shell.NextSerial);
        if (serialText)
            *serialText = SerialDisplayText(TransTasmanDescriptor(), shell.NextSerial, 0);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

GridCell TtGridCell(const LoggedContact& contact, const TextWidth& width)
{
    GridCell cell;
    // Padded by measured width instead of by number of characters, so that the times line up in a
    // proportional font.
    wxString text = PadToWidthOf(wxT(" ") + Trimmed(contact.callSign), T(texts::TtGridCallTemplate), width);
    text += IsSundayTime(contact.zDTime) ? wxT("+") : wxT("  ");
    // Cuts the hours and minutes, such as "08:15", out of a time written as date, blank and time.
    text += contact.zDTime.Mid(11, 5);
    text += wxT("     ");
    // Only the leading number of the stored serial is shown, filled with zeros to three digits.
    AppendNumber(text, LeadingInteger(contact.nmbSent), 3, '0');
    text += wxT("     ");
    text += contact.nmbRcvd;
    cell.text = text;
    ColourCellByModeAndStatus(cell, contact.mode, contact.status);
    cell.seq = contact.seq;
    return cell;
}

wxString TtScoreText(int blockQsos, int blockMults, std::int64_t total)
{
    // The format has to take four int values in this order: contacts, multipliers, their product
    // and the total. 10 contacts and 4 multipliers show 40 for the block. The total is narrowed to
    // int to suit.
    return wxString::Format(T(texts::TtScoreFormat), blockQsos, blockMults, blockQsos * blockMults,
                            static_cast<int>(total));
}

std::vector<TtSummaryLine> TtSummary(const TtCounts& counts, const wxString& currentBand, const TextWidth& width)
{
    std::vector<TtSummaryLine> lines;
    for (int i = 0; i < TtBandCount; ++i) {
        // One line for each summary band, in the order of Bands160To40, with the columns CW,
        // phone, digital and multipliers. The counts use the same index, so the band names and the
        // numbers stay together.
        SummaryLine line{PadFrontToPixels(T(Bands160To40[i]), 48, width)};
        AppendSummaryColumn(line, counts.cw[i], 4, 30, width);
        AppendSummaryColumn(line, counts.ph[i], 4, 33, width);
        AppendSummaryColumn(line, counts.dig[i], 4, 33, width);
        AppendSummaryColumn(line, counts.mlt[i], 6, 33, width);
        lines.push_back(SummaryLineOf(std::move(line), currentBand, width));
    }
    return lines;
}

namespace {

// Reads what the grid shows; the cells, which measure text, are made after
// the database is given back (FinishTtGrid).
TtGridModel ReadTtGrid(wxSQLite3Database& db, const TtGridInput& input, std::vector<LoggedContact>& shown)
{
    TtGridModel m;
    arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = ModeEntryColours(input.mode);
    const std::int64_t now = MinuteOfUtc(input.now);
    const TimeRange window = TtRepeatRange(now);
    const bool haveLog = LogTableExists(db);

    // The contacts on this band that lie in the repeat window of now.
    auto inWindow = [now](const LoggedContact& c) {
        // A contact whose time cannot be read is left out of the window.
        const auto minute = ContactMinute(c.zDTime);
        return minute && TtBlocksRepeat(*minute, now);
    };
    // ... of every station whose base call begins with the typed one.
    if (haveLog)
        ReadBandGridWindow(db, m, input, input.band, window, m.callEntered ? m.enteredBase : wxString(), inWindow,
                           shown, TtSourceName,
                           [width = input.width](const LoggedContact& c) { return TtGridCell(c, width); });
    // Only one of the two is read. With a call entered the station's other contacts are shown and
    // the counts stay empty, which is why the score is worked out in the branch without a call
    // only.
    if (haveLog && m.callEntered)
        m.otherContacts = ContactsOfStation(db, m.enteredBase);
    else if (haveLog)
        m.counts = TtCountContacts(db, input.lastKnown);

    if (m.callEntered) {
        const TtVerdict verdict = TtJudge(db, call, input.band, input.mode, now, TtCallUse::Typing);
        // A duplicate goes ahead of the warnings, so one entry does not show both.
        if (verdict.status == QsoStatus::Duplicate) {
            m.entryStatus = 1;
            m.entryStatusColour = EntryStatusColour::Duplicate;
            m.beep = true;
        } else if (call.IsValid() && !TtCallCounts(call)) {
            // Asked only once the call is valid, so a call that is half typed does not beep at
            // every letter.
            m.warning = T(texts::TtWarnOnlyVkZl);
            m.entryStatusColour = EntryStatusColour::Warning;
            m.beep = true;
        } else {
            if (IsOwnBaseCall(call, TtOwnBaseCall())) {
                m.warning = T(texts::TtWarnOwnCall);
                m.entryStatusColour = EntryStatusColour::Warning;
                m.beep = true;
            }
        }
    } else {
        m.showScore = true;
        m.score = m.counts.Score();
        // The block of the present time, not that of the last contact: both numbers drop to zero
        // when a new block begins.
        const TtCounts::Block block = m.counts.BlockAt(TtBlockOf(now));
        m.scoreText = TtScoreText(block.qsos, block.mults, m.score);
    }
    return m;
}

void FinishTtGrid(TtGridModel& m, const TtGridInput& input, const std::vector<LoggedContact>& shown)
{
    FinishGridCellsAtWidth<TtGridCell>(m, input, shown);
    // With a call entered the score was not worked out, and saving it then would overwrite the
    // last real one.
    if (m.showScore)
        StoreTtScore(m.score);
}

}  // namespace

TtGridModel TtGrid(wxSQLite3Database& db, const TtGridInput& input)
{
    return BuildGridModel(db, input, ReadTtGrid, FinishTtGrid);
}

TtGridModel TtGrid(const TtGridInput& input)
{
    return BuildGridModel(TtSourceName, __LINE__, input, ReadTtGrid, FinishTtGrid);
}

// ---------------------------------------------------------------------------
// Statistics.

namespace {

// Builds the hourly bins in one pass. The rows have to come in time order, because only the
// current block's contacts and multipliers are held and a change of block closes them for good.
class TtStatCollector : public StatCollector {
public:
    explicit TtStatCollector(const wxString& choice) : choice_(choice), all_(choice == wxT("All"))
    {
        bins_.ZeroHours();
        bins_.SetPeriod(8, 0, 0, 14);
    }

    void Step(const StatRow& row) override
    {
        if (!StatusBlank(wxString::FromUTF8(row.status)))
            return;
        const auto minute = ContactMinute(row.zDTime.data(), row.zDTime.size());
        if (!minute)
            return;
        // The hour of the day, with the hour after midnight kept in bin 24 so that it follows 23:
        // 00:30 goes to bin 24 and 08:15 to bin 8.
        int bin = static_cast<int>((*minute - FloorDiv(*minute, 1440) * 1440) / 60);
        if (bin == 0)
            bin = 24;
        StatHour& h = bins_.hours[bin];
        allPoints_ += row.points;
        // Set before the band is tested, so this running total covers all bands even when one band
        // has been chosen.
        h.runTotal = static_cast<std::int32_t>(allPoints_);
        const std::int64_t block = TtBlockOf(*minute);
        // Also comes before the band test, so a contact on another band can close the block. For
        // the very first contact the product added is zero.
        if (!lastBlock_ || *lastBlock_ != block) {
            finished_ += qsos_ * mults_;
            qsos_ = 0;
            mults_ = 0;
            lastBlock_ = block;
        }
        if (!all_ && wxString::FromUTF8(row.band) != choice_)
            return;
        h.qsos += 1;
        ++qsos_;
        if (!Trimmed(wxString::FromUTF8(row.nPref)).empty()) {
            // In this contest the bin's points hold the number of multipliers, not the contact
            // points.
            h.points += 1;
            ++mults_;
        }
        // Finished blocks plus the block in progress: with 40 finished and 3 contacts with 2
        // multipliers so far, the running score is 46.
        h.runPoints = static_cast<std::int32_t>(finished_ + qsos_ * mults_);
    }

    void Finish(StatBins& bins) const override { bins = bins_; }

private:
    wxString choice_;
    bool all_;
    StatBins bins_;
    // P: points of all bands; S: score of the finished blocks; Q and X:
    // contacts and multipliers of the current block on the chosen bands.
    std::int64_t allPoints_ = 0, finished_ = 0, qsos_ = 0, mults_ = 0;
    // Empty until the first counted contact, so that block 0 is not taken for one already begun.
    std::optional<std::int64_t> lastBlock_;
};

}  // namespace

std::unique_ptr<StatCollector> StatTTCollector(const wxString& choice)
{
    return std::make_unique<TtStatCollector>(choice);
}

// ---------------------------------------------------------------------------
// Re-score.

void ScanTtCase(ScanTable& table, const ScanContext& context)
{
    // The rules are asked once for each distinct call.
    struct CallFacts {
        int base = 0;  // interned base call
        bool counts = true;
        bool noPrefix = true;
        std::uint32_t prefixId = 0;  // interned WPX prefix
    };
    // Texts are replaced by small numbers, so that sorting and comparing rows needs no text
    // comparison. The sizes are starting estimates.
    ScanTextIds calls(table.rows.size() / 2), bases(table.rows.size() / 2), bands, modes, prefixes;
    std::vector<CallFacts> callFacts;
    callFacts.reserve(table.rows.size());  // never moves: the items point into it
    const wxString own = TtOwnBaseCall();

    struct Item {
        std::size_t row;
        const CallFacts* facts;
        std::optional<std::int64_t> seconds;
        std::uint64_t station;  // base call, band and mode
    };
    std::vector<Item> items;
    items.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ScanRow& row = table.rows[r];
        if (!row.selected)
            continue;
        const CallFacts& facts = FactsOfText(calls, callFacts, row.callSign, [&] {
            arCall parsed(TextOf(row.callSign));
            CallFacts f;
            f.base = static_cast<int>(bases.Intern(std::string(parsed.GetBaseCall().utf8_str())));
            // The same three tests with which TtJudge refuses a contact being stored; they have to
            // stay alike, or a re-score would change a fresh log.
            f.counts = !parsed.IsEmpty() && TtCallCounts(parsed) && !IsOwnBaseCall(parsed, own);
            const wxString prefix = parsed.WpxPrefix();
            f.noPrefix = prefix.empty();
            f.prefixId = prefixes.Intern(std::string(prefix.utf8_str()));
            return f;
        });
        // Packs the base call into the upper 32 bits, the band into the next 16 and the mode into
        // the lowest 16. Base 3, band 1 and mode 2 differ from base 3, band 2 and mode 1, so one
        // comparison tells the groups apart.
        const std::uint64_t station = (static_cast<std::uint64_t>(facts.base) << 32) |
                                      (static_cast<std::uint64_t>(bands.Intern(row.band) & 0xffff) << 16) |
                                      (modes.Intern(row.mode) & 0xffff);
        items.push_back({r, &facts, ContactSeconds(row.zDTime.data(), row.zDTime.size()), station});
    }
    // In time order; a contact whose time cannot be read goes last, never
    // blocks a repeat and is never one.
    auto earlier = [&](std::size_t a, std::size_t b) {
        const Item& x = items[a];
        const Item& y = items[b];
        if (x.seconds.has_value() != y.seconds.has_value())
            return x.seconds.has_value();
        if (x.seconds && *x.seconds != *y.seconds)
            return *x.seconds < *y.seconds;
        // Contacts of the same second are put in the order of their row numbers. std::sort does
        // not keep equal items in place, so without this the choice of the duplicate could vary.
        return table.rows[x.row].rowId < table.rows[y.row].rowId;
    };
    auto minuteOf = [](std::int64_t seconds) { return FloorDiv(seconds, 60); };

    // The contacts of one station on one band in one mode together, each
    // station's in time order: one sort instead of a list for each station.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return items[a].station != items[b].station ? items[a].station < items[b].station : earlier(a, b);
    });
    std::vector<std::size_t> counted;
    // The latest counted contact is the one that can block a repeat.
    std::optional<std::int64_t> lastCounted;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        // A new station, band or mode begins here, and the last contact of the group before must
        // not block it.
        if (k == 0 || items[i].station != items[order[k - 1]].station)
            lastCounted.reset();
        {
            ScanRow& row = table.rows[items[i].row];
            if (!items[i].facts->counts) {
                row.value[ScanStatus] = "I";
                continue;
            }
            const auto seconds = items[i].seconds;
            // A duplicate does not move lastCounted. After a counted contact at 01:57, one at
            // 02:01 is a duplicate, but one at 02:03 is six minutes from 01:57 and in another
            // block, so it counts.
            if (seconds && lastCounted && TtBlocksRepeat(*lastCounted, minuteOf(*seconds))) {
                row.value[ScanStatus] = "D";
                continue;
            }
            // A contact without a readable time still gets its point, but it leaves the time of
            // the last counted one as it was.
            if (seconds)
                lastCounted = minuteOf(*seconds);
            row.value[ScanPoints] = "1";
            counted.push_back(i);
            context.Pulse();
        }
    }

    // The multiplier keys, on the first counted contact of each in time order.
    std::sort(counted.begin(), counted.end(), earlier);
    // The key of each prefix and hour of the day is made once; a key is
    // given once in each block on each band.
    ScanKeyIds<std::pair<std::uint32_t, int>, ScanKeyHash> keySlots;
    std::vector<ScanText> keyTexts;
    ScanKeyIds<std::tuple<std::int64_t, std::uint32_t, std::uint32_t>, ScanKeyHash> given(counted.size());
    for (const std::size_t i : counted) {
        const Item& item = items[i];
        // Such a contact keeps its point but cannot bring a multiplier, just as in TtJudge.
        if (!item.seconds || item.facts->noPrefix)
            continue;
        ScanRow& row = table.rows[item.row];
        const std::int64_t minute = minuteOf(*item.seconds);
        bool added = false;
        // The slot is also the position in keyTexts, so a text has to be added there exactly when
        // a new slot is given out. The hour is enough here because the key text is the same every
        // day.
        const std::uint32_t slot = keySlots.Intern(std::make_pair(item.facts->prefixId, TtBlockHour(minute)), &added);
        if (added)
            keyTexts.push_back(
                table.Keep(std::string(TtKeyOf(TextOf(prefixes.Text(item.facts->prefixId)), minute).utf8_str())));
        // Uses the full block number, so the same key text is given again on the next day. This
        // overwrites `added`, which until now told whether the key text was new.
        given.Intern(std::make_tuple(TtBlockOf(minute), bands.Intern(row.band), slot), &added);
        if (added)
            row.value[ScanNPref] = keyTexts[slot];
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildTransTasman()
{
    ContestDescriptor d = Logging(TtContestNumber, "TT");
    d.review.layout = &TtReviewLayout;
    d.name = "Trans Tasman Low Bands";
    d.about = {"Trans Tasman Low Bands", AboutList::Supported, 263};
    d.times = "08:00,  6h";
    d.entryBoxes = Boxes(Bands160To40, nullptr, ModesCwSsbDig);
    d.logWindows.statCollector = StatCollectorOf<StatTTCollector>;
    d.cabrillo.name = "WIA-TRANS-TASMAN";
    d.submission = {"TTLB", "TTLB", SubmitDialogKind::Society};
    d.cabrillo.earlierName = "WIA-TRANS TASMAN";
    d.cabrillo.scoreCountedAtWrite = true;
    d.cabrillo.claimedScore = TtScore;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.firstGridGroupings = TtFirstGridGroupings;
    d.scan.ownCase = ScanTtCase;
    d.scan.wait = texts::TtScanWait;
    // The scan reads these four things of each row; the time is needed for the order, the repeats
    // and the blocks.
    d.scan.fields = CallBandModeTime;
    SetColumns(d.logWindows.columns, {"sql_nPref"});
    SetColumns(d.review.columns, {"sql_nPref"});
    d.logWindows.bandChecks = BandsAll;
    d.logWindows.bandCheckCount = 3;
    d.logWindows.worked = {WorkedBuilder::Hf, 3};
    d.periodClock = PeriodClock::TwoHourBlock;
    // True from minute 0 to 5 of each even hour, when a new block begins and the grace of the last
    // one runs out: at 02:03, but not at 03:03. The numbers are written out, so they have to
    // follow BlockMinutes and GraceMinutes.
    d.minuteRefresh = {[](int h, int m) { return m <= 5 && h % 2 == 0; }, true, command_texts::RefreshMinute3};
    // Depends on the underscore that TtKeyOf puts between the prefix and the hour.
    d.logWindows.tail = LogWindowTail::PrefixToUnderscore;
    d.review.orderKeepsCursor = true;
    d.cabrillo.powerRule = CabrilloPowerRule::ChosenWhenSingle;
    d.cabrillo.modeRule = CabrilloModeRule::AlwaysMixed;
    d.cabrillo.transmitterRule = CabrilloTransmitterRule::UnlimitedWhenMultiTicked;
    d.cabrillo.stationBox = CabrilloStationBox::MultiTransmitter;
    d.cabrillo.powerList = CabrilloPowerList::Qrp100WhenSingle;
    d.edit.saver = &edit_saving::SaveReportAndSerial;
    d.edit.numbers = EditNumberRule::ThreeBoth;
    d.edit.lookup = EditLookup::AddName;
    // The same check as for logging, so an edited contact has to meet the same conditions as a new
    // one.
    d.edit.entryCheck = TtCheckEntry;
    d.configPage = ConfigPage::CategoryAndNet;
    d.dbTypeRow = DbTypeRow::Offered;
    // The third Saturday of July.
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 7, 3); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.logWindows.lowBandsOnly = true;
    d.logWindows.workedCanWorkDisabled = true;
    d.multiOperator = MultiOperatorRule::MultiCategoryOnly;
    d.participation = ParticipationCheck::VkOrZl;
    d.vkTerritoriesAreVk = true;
    return d;
}

}  // namespace

const ContestDescriptor& TransTasmanDescriptor()
{
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid. The language makes this first call work even from several threads.
    static const ContestDescriptor described = BuildTransTasman();
    return described;
}
