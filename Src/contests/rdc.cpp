/*
 * Judges, scores, lists and re-scores contacts under rules built on call prefix, mode class, band
 * and local time of day. Logging runs a contact through RdCheckEntry, then RdJudge, then RdPoints,
 * while the live grid asks RdJudge about the typed call. The re-score applies the same small rule
 * functions to a whole table, replacing the database search by one sort. Entry set-up writes the
 * chosen band and mode back to the configuration and shares the mode selection through the shell.
 * The descriptor at the end hands these functions to the rest of the program.
 */
#include "contests/rdc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "contests/stat_bins.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
#include "core/entry_rules.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <unordered_map>

// The blanks that pad the labels to three characters belong to them: RdModeClass and IndexOf
// compare whole strings, so "CW" without its blank would match nothing.
const char* const RdModes[5] = {"CW ", "SSB", "AM ", "FM ", "DIG"};

namespace {

constexpr int RdSummaryBands = 20;  // " 160 m " .. "1.25cm" of BandsAll

// Gives the position of the first exact match, or -1; the callers must deal with -1 before using
// it as an index.
int IndexOf(const std::vector<wxString>& items, const wxString& value)
{
    const auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Position of a band label among the summary's 20 bands; 20 when not there.
int SummaryBandIndex(const wxString& band)
{
    return BandLabelIndex(BandsAll, RdSummaryBands, band);
}

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

std::vector<wxString> RdBandSet(int bandRange)
{
    std::vector<wxString> bands;
    if (bandRange == 0) {
        for (const char* b : BandsHF)
            bands.push_back(wxString::FromUTF8(b));
    } else {
        // Takes the first 14 labels of BandsVHF, so the table must hold at least that many.
        for (int i = 0; i < 14; ++i)
            bands.push_back(wxString::FromUTF8(BandsVHF[i]));
    }
    return bands;
}

// The label returned has to be one of RdBandSet for the same range, because RdSetupControls
// indexes the list with its position without a further test.
wxString RdDefaultBand(int bandRange) { return bandRange == 0 ? wxString(wxT(" 40 m ")) : wxString(wxT("  2 m ")); }

// Spells the exchange digit by digit after padding it to three: 7 becomes "007" and then "0 0 7",
// while 1234 keeps its four digits as "1 2 3 4".
wxString RdInfoLine(std::int32_t exchange)
{
    const wxString digits = wxString::Format(wxT("%.03d"), static_cast<int>(exchange));
    wxString line;
    for (size_t i = 0; i < digits.length(); ++i) {
        if (i > 0)
            line += wxT(' ');
        line += digits[i];
    }
    return line;
}

// Builds the control values from the record and repairs the record on the way: a stored band or
// mode that is not on offer is replaced by the default, so record and controls agree afterwards.
RdSetup RdSetupControls(ContestConfig& record, bool postContestMode, bool statusSlotOpen)
{
    RdSetup s;
    // Clears the stored setting too, not just the box, so the countdown does not come back ticked
    // when the set-up next runs outside this mode.
    if (postContestMode)
        record.cf_TimeToGo = 0;
    s.timeToGoBox = !postContestMode;
    s.timeToGoTicked = s.timeToGoBox && record.cf_TimeToGo != 0;

    // Any stored value other than 0 is treated as range 1.
    s.bandRange = record.cf_BandRange == 0 ? 0 : 1;
    s.bands = RdBandSet(s.bandRange);
    s.bandSelection = IndexOf(s.bands, GetField(record.cf_Band));
    // A band stored under the other range is not in this list, for instance " 40 m " after a
    // change to range 1; the range's default then takes its place.
    if (s.bandSelection < 0)
        s.bandSelection = IndexOf(s.bands, RdDefaultBand(s.bandRange));
    SetField(record.cf_Band, s.bands[s.bandSelection]);

    // The box needs both a multi-operator record and an open status slot; without the box the tick
    // is off whatever the record says.
    s.netStatBox = record.cf_MultiOp != 0 && statusSlotOpen;
    s.netStatTicked = s.netStatBox && record.cf_NetStatus != 0;

    for (const char* m : RdModes)
        s.modes.push_back(wxString::FromUTF8(m));
    // A mode that is not found gives -1, which max turns into 0, the "CW " entry.
    s.modeSelection = std::max(0, IndexOf(s.modes, GetField(record.cf_CurMode)));
    SetField(record.cf_CurMode, s.modes[s.modeSelection]);

    s.modeSel = IsThreeDigitMode(s.modes[s.modeSelection]) ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    // The shell's copy must follow the same selection as the sent report above, or the two would
    // describe different modes.
    Shell().ContestModeSel = s.modeSel;
    s.infoLine = RdInfoLine(record.cf_Exchange);
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

wxString RdModeClass(const wxString& mode)
{
    // Reduces the five modes to two classes, "SSB" and "CW ". Repeats are judged by class, so an
    // FM contact blocks a later SSB one with the same station and band inside the repeat period.
    if (mode == wxT("AM ") || mode == wxT("FM "))
        return wxT("SSB");
    if (mode == wxT("DIG"))
        return wxT("CW ");
    return mode;
}

// Points before the night factor. A digital contact is worth 2 like CW because the class is asked,
// not the mode; AM, FM and SSB are worth 1.
int RdBasePoints(const wxString& mode, const wxString& band)
{
    int points = RdModeClass(mode) == wxT("CW ") ? 2 : 1;
    // Centimetre labels double up to a leading 23, so a 70 cm band stays single, while a label
    // with "mm" doubles whatever its number. CW on a 3 cm band gives 2 * 2 = 4.
    const bool doubled = band == wxT("160 m ") || (band.Contains(wxT("cm")) && LeadingInteger(band) <= 23) ||
                         band.Contains(wxT("mm"));
    if (doubled)
        points *= 2;
    return points;
}

// Covers 01:00 to 05:59 local time: minute 60 is inside, minute 360 is already outside.
bool RdNightTime(int localMinuteOfDay) { return localMinuteOfDay >= 60 && localMinuteOfDay < 360; }

// Takes base points separately from the time so that the re-score can cache them by mode and band.
// A contact without a readable time gets no night factor.
int RdPointsAt(int basePoints, std::optional<std::int64_t> utcSeconds, const LocalZone& zone)
{
    // The night is judged in the given zone's local time although the contact is stored in UTC.
    // Base points of 4 become 12 inside it.
    if (utcSeconds && RdNightTime(zone.LocalMinuteOfDay(*utcSeconds)))
        return basePoints * 3;
    return basePoints;
}

int RdPoints(const wxString& mode, const wxString& band, const wxString& zDTime, const LocalZone& zone)
{
    return RdPointsAt(RdBasePoints(mode, band), ContactSeconds(zDTime), zone);
}

// The live verdict, the grid's filter and the re-score all ask this one function, so their repeat
// periods cannot drift apart.
bool RdWithinRepeat(std::int64_t minuteA, std::int64_t minuteB)
{
    return WithinMinutes(minuteA, minuteB, RdRepeatMinutes);
}

// Tests in a fixed order: own call, missing prefix, too short to judge, then the prefix list. The
// use argument matters only for incomplete calls, which are left alone while typed but refused
// once stored.
RdCallRule RdClassifyCall(arCall& call, const wxString& ownBaseCall, RdCallUse use)
{
    const wxString base = Trimmed(call.GetBaseCall());
    // Without the test for an empty own call, a station with no call configured would match every
    // text that yields an empty base call.
    if (!ownBaseCall.empty() && base == ownBaseCall)
        return RdCallRule::OwnCall;
    const wxString two = call.WpxPrefix().Left(2);
    if (two.empty()) {
        // While typing, a call that has no WPX prefix yet ("V", "VK") is not
        // judged; a stored contact with such a call ("A", "AB") is with no
        // VK, ZL or P2 station.
        return use == RdCallUse::Stored ? RdCallRule::NotVkZlP2 : RdCallRule::Counts;
    }
    // A single typed character is too little to warn about, even if a prefix could be derived from
    // it.
    if (use == RdCallUse::Typing && base.length() <= 1)
        return RdCallRule::Counts;
    // Converted once and kept, as this function runs for each judged call.
    static const wxString list = wxString::FromUTF8(VkZlP2Prefixes);
    if (list.Find(two) == wxNOT_FOUND)
        return RdCallRule::NotVkZlP2;
    return RdCallRule::Counts;
}

wxString RdOwnBaseCall() { return Trimmed(GetField(Config().cf_BaseCall)); }

// Looks for a repeat first and asks the call rule only when there is none, so a contact that is
// both is reported as a duplicate. ScanRdCase keeps the same precedence.
QsoStatus RdJudge(wxSQLite3Database& db, arCall& call, const wxString& band, const wxString& mode,
                  std::int64_t minute, const wxString& ownBaseCall, RdCallUse use)
{
    // A text that parses to no call ("A/P") is no station once stored.
    if (call.IsEmpty())
        return use == RdCallUse::Stored ? QsoStatus::Invalid : QsoStatus::Counts;
    const wxString base = call.GetBaseCall();
    const wxString modeClass = RdModeClass(mode);
    // The query narrows by station, band and time range; the tests in the loop then settle status,
    // mode class, minute and base call exactly.
    for (const LoggedContact& c :
         CountingStationContacts(db, base, band, MinuteWindowRange(minute, RdRepeatMinutes))) {
        // Contacts that do not count block nothing, so a duplicate does not extend the repeat
        // period.
        if (!StatusCounts(c.status) || RdModeClass(c.mode) != modeClass)
            continue;
        // A stored contact whose time cannot be read is passed over, since it cannot be placed in
        // the window.
        const auto m = ContactMinute(c.zDTime);
        if (!m || !RdWithinRepeat(*m, minute))
            continue;
        // Derives the base call afresh from the stored call, so the match rests on arCall and not
        // on how the query found the row.
        if (arCall(c.callSign).GetBaseCall() != base)
            continue;
        return QsoStatus::Duplicate;
    }
    return RdClassifyCall(call, ownBaseCall, use) == RdCallRule::Counts ? QsoStatus::Counts : QsoStatus::Invalid;
}

std::int64_t RdScore(wxSQLite3Database& db)
{
    // Before a log table exists the score is 0 and the grouping below is not read.
    if (!LogTableExists(db))
        return 0;
    // The points of the counted contacts, kept with the log.
    static const KeptGrouping points{"rd_points", {}, {"CAST(sql_Points AS INTEGER)"}, "substr(sql_Status,1,1) = ' '"};
    return ReadKeptSum(db, points);
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck RdCheckEntry(const EntryFields& entry)
{
    // Problems with the received field go to the second message line; the sent report and the call
    // use the first, with the call looked at last.
    EntryCheck check;
    const RptSerialCat received(entry.nmbRcvd, entry.mode, 3);
    // An empty field, a text that does not start with a number and a plain zero all give 0 here
    // and get the first message. Input that has a number but no usable exchange after the split
    // gets the second.
    if (LeadingInteger(Trimmed(entry.nmbRcvd)) == 0)
        check.Line2(texts::RdErrNoneInvalidRcvd, keycode::FocusReceived);
    else if (!received.ok || LeadingInteger(received.exchange) == 0)
        check.Line2(texts::RdErrInvalidRcvd, keycode::FocusReceived);

    // The constant "0" stands in for the serial, so that just the report typed in the sent field
    // is put to the test.
    const RptSerial sent(entry.exchSent, wxT("0"), entry.mode, 3);
    if (!sent.ok)
        check.Line1(texts::RdErrInvalidSent, keycode::FocusSent);

    if (Trimmed(entry.callSign).empty())
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    return check;
}

// Supplies the contest's own steps to LogContact. The judge step captures local variables by
// reference, so the steps must not be kept beyond this call.
LogResult LogRD(const EntryFields& entry)
{
    const wxString own = RdOwnBaseCall();
    const LocalZone zone = LocalZone::FromSettings();

    LogSteps steps;
    steps.sourceName = RdSourceName;
    steps.check = RdCheckEntry;
    steps.build = [](const EntryFields& e, ContactRow& row) {
        row.rptSent = e.exchSent;
        // The sent number comes from the configuration, not from the entry field, and is padded to
        // three digits: 7 is stored as "007".
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Config().cf_Exchange));
        // Splits the text again in the same way as RdCheckEntry, so the values stored are the ones
        // that were checked.
        const RptSerialCat received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = wxString::Format(wxT("%.03d"), LeadingInteger(received.exchange));
        row.Name = e.nameCmnt;
    };
    // Set inside the judge step and read after LogContact returns; it stays false when the entry
    // is refused before judging.
    bool noPrefixCall = false;
    steps.judge = [&own, &zone, &noPrefixCall](wxSQLite3Database& db, ContactRow& row) {
        arCall call(row.callSign);
        noPrefixCall = call.WpxPrefix().empty();
        const auto minute = ContactMinute(row.zDTime);
        QsoStatus status = QsoStatus::Counts;
        // Without a readable minute there is no window to search, so the contact is judged by its
        // call alone and cannot become a duplicate.
        if (minute)
            status = RdJudge(db, call, row.Band, row.Mode, *minute, own, RdCallUse::Stored);
        else if (RdClassifyCall(call, own, RdCallUse::Stored) != RdCallRule::Counts)
            status = QsoStatus::Invalid;
        // Duplicates and refused calls get 0. A digital contact on 40 m at 02:00 local time gets 2
        // * 3 = 6.
        const int points = status == QsoStatus::Counts ? RdPoints(row.Mode, row.Band, row.zDTime, zone) : 0;
        row.Status = StatusText(status);
        row.Points = PointsText(status, points);
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = false;  // the sent field keeps its text
    // Works on the finished row: build has filled it before judge reads its call, band, mode and
    // time.
    LogResult result = LogContact(RemembranceDayDescriptor(), entry, steps);
    // The grid stays silent on a call that has no WPX prefix while it is
    // typed; once stored, the operator is told why it does not count.
    if (result.stored && noPrefixCall) {
        result.msgLine1 = wxString::FromUTF8(texts::RdWarnOnlyVkZlP2);
        result.beep = true;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

namespace {

// What every cell of one redraw shares, measured once.
struct CellWidths {
    int callTemplate = 0;
    int blank = 0;
};

CellWidths MeasureCells(const RdGridInput& input)
{
    // Falls back to CharacterWidth when the caller gives no measuring function.
    const TextWidth& w = input.width ? input.width : TextWidth(CharacterWidth);
    return {w(wxString::FromUTF8(texts::GridCallTemplate)), w(wxT(" "))};
}

// Fills `cell` in place (a cell holds texts, which a move would copy).
void FillRdGridCell(GridCell& cell, const LoggedContact& contact, std::optional<std::int64_t> minute,
                    const RdGridInput& input, const CellWidths& widths)
{
    // Pads by measured width, not by character count, so that the times line up below each other
    // in a proportional font.
    wxString text = PadToWidth(contact.callSign, widths.callTemplate, widths.blank, input.width);
    // Counts down to the moment the station may be worked again. A contact made 50 minutes ago
    // leaves 180 - 50 = 130 minutes, shown as "-02:10". If the time cannot be read, the plain form
    // below is used.
    if (input.timeToGo && minute) {
        const std::int64_t left = 180 - (MinuteOfUtc(input.now) - *minute);
        text += wxT("-");
        AppendNumber(text, static_cast<long>(left / 60), 2, '0');
        text += wxT(":");
        AppendNumber(text, static_cast<long>(left % 60), 2, '0');
    } else {
        // A Sunday contact is marked with "+", others get two blanks.
        text += minute && IsSundayMinute(*minute) ? wxT("+") : wxT("  ");
        // Characters 11 to 15 are hours and minutes, which relies on a date of ten characters and
        // one separator in front.
        text += contact.zDTime.Mid(11, 5);
    }
    AppendExchangeNumbers(text, contact, 3, 5, 5);
    // Swapping hands the buffer over without copying the text.
    cell.text.swap(text);
    ColourCellByModeAndStatus(cell, contact.mode, contact.status);
    cell.seq = contact.seq;
}

// The contacts a redraw shows.
using ShownContacts = std::vector<LoggedContact>;

// The columns a grid cell shows: a redraw reads some thousand rows, so no
// more than these.
const char* const CellColumns = "sql_rowId, sql_zDTime, sql_Mode, sql_callSign, sql_Status, sql_nmbSent, "
                                "sql_nmbRcvd, sql_Seq";

// A row of CellColumns.
LoggedContact CellRow(wxSQLite3ResultSet& rows)
{
    // The numbers follow the order of CellColumns, so both must change together. Fields not listed
    // there, such as the name, keep their defaults and must not be relied on in a cell.
    LoggedContact c;
    c.rowId = rows.GetInt64(0).GetValue();
    c.zDTime = rows.GetAsString(1);
    c.mode = rows.GetAsString(2);
    c.callSign = rows.GetAsString(3);
    c.status = rows.GetAsString(4);
    c.nmbSent = rows.GetAsString(5);
    c.nmbRcvd = rows.GetAsString(6);
    c.seq = rows.GetAsString(7);
    return c;
}

// The counters of the counting contacts (status beginning with a blank),
// from the totals kept with the log.
void CountContacts(wxSQLite3Database& db, RdCounts& counts, LastKnownKeptGroups* lastKnown)
{
    // Adds up ready-made groups of status, band and mode instead of reading the single contacts,
    // which keeps a redraw cheap on a long log.
    for (const LogTotalsGroup& g : ReadLogTotals(db, lastKnown)) {
        if (!g.status.StartsWith(wxT(" ")))
            continue;
        const int n = static_cast<int>(g.contacts);
        counts.qsos += n;
        counts.points += g.points;
        const int i = SummaryBandIndex(g.band);
        // A band outside the summary still adds to the overall contacts and points above, but has
        // no line to be counted in.
        if (i >= RdSummaryBands)
            continue;
        counts.total[i] += n;
        // The first letter selects the column: C, D and F have their own, and what remains, such
        // as SSB, AM or an empty mode, goes to ssb. The four columns of a band therefore add up to
        // its total.
        const wxUniChar letter = g.mode.empty() ? wxUniChar(' ') : g.mode[0];
        if (letter == 'C')
            counts.cw[i] += n;
        else if (letter == 'D')
            counts.dig[i] += n;
        else if (letter == 'F')
            counts.fm[i] += n;
        else
            counts.ssb[i] += n;
    }
}

}  // namespace

namespace {

// Reads what the grid shows; the cells, which measure text, are made after
// the database is given back (FinishRdGrid), so other stations never wait on
// text measuring.
RdGridModel ReadRdGrid(wxSQLite3Database& db, const RdGridInput& input, ShownContacts& shown)
{
    // Fills the model in two parts: first what comes from the log, then the verdict and warnings
    // on the typed call, which also work when there is no log yet.
    RdGridModel m;
    arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = ModeEntryColours(input.mode);
    const std::int64_t now = MinuteOfUtc(input.now);
    const TimeRange recent = MinuteWindowRange(now, RdRepeatMinutes);
    const bool haveLog = LogTableExists(db);

    // A listed contact is shown when its minute lies in the repeat period
    // (and, with a typed call, its base call begins with the typed one).
    const wxString typedBase = m.callEntered ? m.enteredBase : wxString();
    // Captures copies because the predicate travels inside the query and may be needed after this
    // function has returned. With "VK3" typed, a stored VK3ABC passes and a VK4ABC does not.
    const auto keep = [now, typedBase](const LoggedContact& c) {
        const auto minute = ContactMinute(c.zDTime);
        return minute && RdWithinRepeat(*minute, now) &&
               (typedBase.empty() || arCall(c.callSign).GetBaseCall().StartsWith(typedBase));
    };
    // The cells scrolled into view later are measured as these: once.
    const auto cellOf = [input, widths = MeasureCells(input)](const LoggedContact& c) {
        GridCell cell;
        FillRdGridCell(cell, c, ContactMinute(c.zDTime), input, widths);
        return cell;
    };
    // The cells' columns of the contacts `listing` lists that `keep` takes.
    const auto cellQuery = [&](const ContactListing& listing) {
        // The helper itself refers to locals, but the query it returns holds copies of keep and
        // cellOf.
        GridQuery<LoggedContact> query;
        query.listing = listing;
        query.columns = CellColumns;
        query.readRow = [](wxSQLite3ResultSet& rows, LoggedContact& c) { c = CellRow(rows); };
        query.keep = keep;
        query.cellOf = cellOf;
        query.rowCount = input.rowCount;
        query.tableOrder = input.tableOrder;
        query.sourceName = RdSourceName;
        return query;
    };
    if (haveLog && m.callEntered) {
        // Recent contacts on this band of every station whose base call
        // begins with the typed one, in call order.
        ReadGridWindow(db, cellQuery(StationsBeginningWith(db, m.enteredBase, input.band, recent, input.lastKnown)), m.page, shown);

        // Every contact of exactly this station, for the other-contacts box.
        m.otherContacts = ContactsOfStation(db, m.enteredBase);
    } else if (haveLog) {
        // With nothing typed the grid lists the band's recent contacts. The counters are read in
        // this branch alone; with a typed call they stay at zero.
        ReadGridWindow(db, cellQuery(BandListing(input.band, recent, input.tableOrder)), m.page, shown);
        CountContacts(db, m.counts, input.lastKnown);
    }

    // A call typed with a stroke takes the name from the last of the contacts already listed for
    // its base call.
    if (!m.otherContacts.empty() && Trimmed(input.callText).Contains(wxT("/")))
        m.nameFromOthers = Trimmed(m.otherContacts.back().name);

    // The verdict and the warnings on the typed call.
    const wxString own = RdOwnBaseCall();
    // Without a log there can be no duplicate, so the call rule alone decides.
    QsoStatus status = QsoStatus::Counts;
    if (m.callEntered && haveLog)
        status = RdJudge(db, call, input.band, input.mode, now, own);
    else if (m.callEntered && RdClassifyCall(call, own) != RdCallRule::Counts)
        status = QsoStatus::Invalid;
    m.entryStatus = EntryStatusValue(status);
    // A duplicate ends the matter: no name look-up and none of the prefix warnings below.
    if (status == QsoStatus::Duplicate) {
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
    } else {
        m.lookUpName = m.callEntered;
        const wxString base = call.GetBaseCall();
        // Nothing is coloured or sounded until the base call has two characters.
        if (base.length() > 1) {
            switch (RdClassifyCall(call, own)) {
            case RdCallRule::NotVkZlP2:
                m.entryStatusColour = EntryStatusColour::Warning;
                m.beep = true;
                m.warning = wxString::FromUTF8(texts::RdWarnOnlyVkZlP2);
                break;
            // The own call is coloured and sounded but gets no warning text.
            case RdCallRule::OwnCall:
                m.entryStatusColour = EntryStatusColour::Warning;
                m.beep = true;
                break;
            case RdCallRule::Counts:
                // These two checks warn about calls that pass the rule; they leave entryStatus as
                // it is, so the contact still counts.
                if (base.length() > 2 && wxString::FromUTF8(VkZlP2Prefixes).Find(base.Left(2)) != wxNOT_FOUND) {
                    // The third character should be the call area digit: "VK3" passes, "VKA"
                    // brings the warning.
                    if (base[2] < '0' || base[2] > '9') {
                        m.entryStatusColour = EntryStatusColour::Warning;
                        m.beep = true;
                        m.warning = wxString::FromUTF8(texts::RdWarnThirdChar);
                    }
                    const wxString typed = Trimmed(input.callText);
                    // Looks at what follows the first stroke. "VK3ABC/5" has a digit there and
                    // gets the interstate warning, which replaces a third-character warning set
                    // just before; "VK3ABC/P" gets none.
                    const int slash = typed.Find(wxT('/'));
                    const wxString after = slash == wxNOT_FOUND ? wxString() : typed.Mid(slash + 1);
                    if (!after.empty() && after[0] >= '0' && after[0] <= '9') {
                        m.entryStatusColour = EntryStatusColour::Warning;
                        m.beep = true;
                        m.warning = wxString::FromUTF8(texts::RdWarnInterstate);
                    }
                }
                break;
            }
        }
    }

    // The score takes the place of the typed call's details, which fits the counters being read
    // just in that case.
    if (!m.callEntered) {
        m.showScore = true;
        m.score.labels.push_back({RdScoreText(m.counts.qsos, m.counts.points), std::nullopt});
    }
    return m;
}

// Needs no database: it turns the rows read before into cells in the same order, then lays them
// out, which has to wait until the cells exist.
void FinishRdGrid(RdGridModel& m, const RdGridInput& input, const ShownContacts& shown)
{
    const CellWidths widths = MeasureCells(input);
    m.cells.reserve(shown.size());
    for (const LoggedContact& c : shown)
        FillRdGridCell(m.cells.emplace_back(), c, ContactMinute(c.zDTime), input, widths);
    LayOutGridModel(m, input.rowCount, input.tableOrder);
}

}  // namespace

RdGridModel RdGrid(wxSQLite3Database& db, const RdGridInput& input)
{
    return BuildGridModel(db, input, ReadRdGrid, FinishRdGrid);
}

RdGridModel RdGrid(const RdGridInput& input)
{
    return BuildGridModel(RdSourceName, __LINE__, input, ReadRdGrid, FinishRdGrid);
}

RdSummaryModel RdSummary(const RdCounts& counts, const wxString& currentBand, const TextWidth& width)
{
    RdSummaryModel s;
    // Stays -1 when the current band has no line, so the summary is not scrolled then.
    int currentLine = -1;
    for (int i = 0; i < RdSummaryBands; ++i) {
        SummaryLine line{PadFrontToPixels(wxString::FromUTF8(BandsAll[i]), 45, width)};
        AppendSummaryColumn(line, counts.total[i], 4, 30, width);
        // The order here is the order of the columns on screen: CW, digital, SSB, FM, after the
        // total.
        for (const int* column : {counts.cw, counts.dig, counts.ssb, counts.fm})
            AppendSummaryColumn(line, column[i], 4, 20, width);
        s.lines.push_back(SummaryLineOf(std::move(line), currentBand, width));
        if (s.lines.back().current)
            currentLine = i;
    }
    // Lines count from 0, so scrolling starts when the current band is the seventh or a later one.
    s.scrollToSixMetres = currentLine > 5;
    return s;
}

wxString RdScoreText(int qsos, std::int64_t points)
{
    // The points are narrowed to int, so the format text must take two plain integers.
    return wxString::Format(wxString::FromUTF8(texts::RdScoreFormat), qsos, static_cast<int>(points));
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatRDCollector(const wxString& choice)
{
    // Adds up points, not contacts, and lets the band choice range over the same 20 bands as the
    // summary.
    return CountedHoursCollector(
        choice, StatScoring::Points,
        [](const wxString& band, const wxString& c) { return BandChoicePasses(band, c, RdSummaryBands); },
        ChartPeriod{3, 0, 0, 27});
}

// ---------------------------------------------------------------------------
// Re-score.

void ScanRdCase(ScanTable& table, const ScanContext& context)
{
    // The rules are asked once for each distinct call, mode and band: a log
    // repeats them many times.
    struct CallFacts {
        int base = 0;  // interned base call
        bool counts = true;
    };
    ScanTextIds calls(table.rows.size() / 2), bases(table.rows.size() / 2);
    std::vector<CallFacts> callFacts;
    callFacts.reserve(table.rows.size());
    // Class names are temporary strings, so this map owns its keys; the maps below hold views of
    // the rows' text, which must stay in place while they are used.
    std::unordered_map<std::string, int> classIds;
    std::unordered_map<std::string_view, int> modeIds, bandIds;
    std::vector<wxString> modeNames, bandNames;
    std::vector<int> modeClass;  // class id of each mode id
    // Numbers the distinct keys 0, 1, 2 and so on, and reports whether the key is new so that the
    // caller can extend the matching name list in step.
    auto intern = [](auto& ids, const auto& key, bool& added) {
        const auto it = ids.try_emplace(key, static_cast<int>(ids.size()));
        added = it.second;
        return it.first->second;
    };

    struct Item {
        std::size_t row;
        std::int64_t station;  // band and base call
        int mode, band;
        bool counts;
        std::optional<std::int64_t> seconds;
    };
    std::vector<Item> items;
    items.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ScanRow& row = table.rows[r];
        // A row that is not selected is neither marked nor able to make a later contact a
        // duplicate.
        if (!row.selected)
            continue;
        const CallFacts& facts = FactsOfText(calls, callFacts, row.callSign, [&] {
            arCall parsed(TextOf(row.callSign));
            CallFacts f;
            f.base = static_cast<int>(bases.Intern(std::string(parsed.GetBaseCall().utf8_str())));
            f.counts = RdClassifyCall(parsed, context.ownBaseCall, RdCallUse::Stored) == RdCallRule::Counts;
            return f;
        });
        bool added = false;
        const int mode = intern(modeIds, row.mode, added);
        if (added) {
            modeNames.push_back(TextOf(row.mode));
            bool newClass = false;
            // One entry for each new mode, so a mode id indexes modeNames and modeClass alike.
            modeClass.push_back(intern(classIds, std::string(RdModeClass(modeNames.back()).utf8_str()), newClass));
        }
        const int band = intern(bandIds, row.band, added);
        if (added)
            bandNames.push_back(TextOf(row.band));
        // Band id in the upper 32 bits, base call id in the lower: band 2 and base 5 give 2 *
        // 4294967296 + 5 = 8589934597. Equal values therefore mean the same station on the same
        // band.
        const std::int64_t station = (static_cast<std::int64_t>(band) << 32) | static_cast<std::uint32_t>(facts.base);
        items.push_back({r, station, mode, band, facts.counts, ContactSeconds(row.zDTime.data(), row.zDTime.size())});
    }

    // A flat table with one row of bands for each mode. Zero means not worked out yet, which is
    // unambiguous because base points are at least 1.
    std::vector<int> basePoints(modeNames.size() * bandNames.size(), 0);
    auto pointsOf = [&](const Item& item) {
        // With 4 bands, mode 1 and band 2 use slot 1 * 4 + 2 = 6.
        int& cached = basePoints[static_cast<std::size_t>(item.mode) * bandNames.size() + item.band];
        if (cached == 0)
            cached = RdBasePoints(modeNames[item.mode], bandNames[item.band]);
        return RdPointsAt(cached, item.seconds, context.zone);
    };
    // Rounds down for negative seconds too: -1 belongs to minute -1, where plain division would
    // give 0.
    auto minuteOf = [](std::int64_t seconds) { return seconds >= 0 ? seconds / 60 : -((59 - seconds) / 60); };

    enum class Mark { None, Counted, Duplicate, Invalid };
    std::vector<Mark> marks(items.size(), Mark::None);
    // The contacts of each station on each band together, each station's in
    // time order; a contact whose time cannot be read goes last and never
    // lies inside a window.  One sort instead of a list for every station.
    std::vector<std::size_t> order(items.size());
    // Positions are sorted rather than the items, so marks and items keep their shared index.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Item& x = items[a];
        const Item& y = items[b];
        return StationTimeBefore(x.station, x.seconds, table.rows[x.row].rowId, y.station, y.seconds,
                                 table.rows[y.row].rowId);
    });
    // Each pass takes one run of equal station values from the sorted order; end then stands at
    // the next run.
    for (std::size_t end = 0; end < order.size();) {
        const std::size_t begin = end;
        while (end < order.size() && items[order[end]].station == items[order[begin]].station)
            ++end;
        const auto group = [&order, begin](std::size_t k) { return order[begin + k]; };
        const std::size_t size = end - begin;
        for (std::size_t gi = 0; gi < size; ++gi) {
            const std::size_t i = group(gi);
            // Already marked as a duplicate of an earlier contact, so it must not open a window of
            // its own.
            if (marks[i] != Mark::None)
                continue;
            ScanRow& row = table.rows[items[i].row];
            // A refused contact blocks nothing: the loop goes on before any later contact is
            // compared with it.
            if (!items[i].counts) {
                marks[i] = Mark::Invalid;
                row.value[ScanStatus] = "I";
                continue;
            }
            marks[i] = Mark::Counted;
            // Compares the counted contact with the later ones of its station and band. The period
            // runs from the counted contact, not from a duplicate in between.
            for (std::size_t gj = gi + 1; gj < size; ++gj) {
                const std::size_t j = group(gj);
                // Another mode class is stepped over, not ended on, since a contact of the same
                // class may still follow inside the period.
                if (marks[j] != Mark::None || modeClass[items[j].mode] != modeClass[items[i].mode])
                    continue;
                // Stopping is correct because times rise within the group: once one contact lies
                // outside the period, or has no readable time, those after it do too.
                if (!items[i].seconds || !items[j].seconds ||
                    !RdWithinRepeat(minuteOf(*items[i].seconds), minuteOf(*items[j].seconds)))
                    break;
                marks[j] = Mark::Duplicate;
                table.rows[items[j].row].value[ScanStatus] = "D";
            }
            // Keep holds the text for the table, since the temporary string is gone after this
            // statement. The status of a counted contact is not written here.
            row.value[ScanPoints] = table.Keep(std::to_string(pointsOf(items[i])));
            context.Pulse();
        }
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildRemembranceDay()
{
    // Starts from the common logging set-up; the assignments below replace single settings, so
    // they have to come after it.
    ContestDescriptor d = Logging(RdContestNumber, "RD");
    d.review.layout = &RdReviewLayout;
    d.name = "Remembrance Day";
    d.about = {"Australian Remembramce Day", AboutList::Supported, 193};
    d.pageChoosesCategory = true;
    d.times = "03:00, 24h";
    // The default band is the same label that RdDefaultBand gives for range 0.
    d.entryBoxes = HfOrVhfBoxes(BandsHF, " 40 m ", ModesFive);
    d.logWindows.statCollector = StatCollectorOf<StatRDCollector>;
    d.cabrillo.name = "WIA-REMEMBRANCE";
    d.cabrillo.otherLoggerValues = {{"REMEMBRANCE DAY", 1}};
    d.submission = {"RDC", "RDC", SubmitDialogKind::Society};
    d.cabrillo.claimedScore = RdScore;
    d.prefixCheckLabel = "VK";
    // The period is written out here and in the countdown of FillRdGridCell, while the rules use
    // RdRepeatMinutes; a change of the period concerns all three.
    d.repeatWindowMinutes = 180;
    d.scan.ownCase = ScanRdCase;
    // ScanRdCase reads call, band, mode and time from the rows, so these fields have to be
    // requested.
    d.scan.fields = CallBandModeTime;
    d.logWindows.bandChecks = BandsAll;
    // The same number as RdSummaryBands, which limits the summary and the statistics.
    d.logWindows.bandCheckCount = 20;
    d.logWindows.worked = {WorkedBuilder::AllBand, 8};
    d.logWindows.statPanel = StatPanelKind::AllBands;
    d.logWindows.tail = LogWindowTail::Name100;
    d.review.filterKeepsCursor = true;
    d.review.orderKeepsCursor = true;
    d.cabrillo.powerRule = CabrilloPowerRule::QrpWhenSingleTicked;
    d.cabrillo.modeRule = CabrilloModeRule::SingleModeItem;
    d.cabrillo.transmitterRule = CabrilloTransmitterRule::UnlimitedWhenMultiTicked;
    d.cabrillo.stationBox = CabrilloStationBox::QrpOrUnlimited;
    d.cabrillo.singleScore = CabrilloSingleScore::ModeItem;
    d.cabrillo.cwAndPhoneOnly = true;
    d.cabrillo.qsoTail = CabrilloQsoTail::Points;
    d.edit.saver = &RdSaveEdit;
    d.edit.errorLine = 2945;
    d.edit.numbers = EditNumberRule::ThreeSentFourRcvd;
    d.edit.lookup = EditLookup::AddName;
    d.configPage = ConfigPage::CategoryNetAndYears;
    d.dbTypeRow = DbTypeRow::Offered;
    d.vhfStationSetup = true;
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.modeStep = ModeStepRule::ResetEntryColours;
    d.entry.bandChangeReadsSerial = false;
    d.recallAnyBand = true;
    d.xvtrSwitchesRange = true;
    d.logWindows.bandItems = LogBandItems::AllHfVhfOrSelected;
    d.multiOperator = MultiOperatorRule::MultiCategoryOrCheckBox;
    d.participation = ParticipationCheck::VkZlP2OrVkCall;
    d.cabrillo.importExchangeDigits = 3;
    d.autoLogReceived = AutoLogReceived::Serial;
    return d;
}

}  // namespace

const ContestDescriptor& RemembranceDayDescriptor()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ContestDescriptor described = BuildRemembranceDay();
    return described;
}
