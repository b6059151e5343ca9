/*
 * Checks, judges, stores, shows, counts and re-scores the contacts of a contest in which a repeat
 * is decided within four-hour UTC blocks, by station, band, mode and exchange. LogVS takes an
 * entry through VsCheckEntry, builds its row and exchange flag, and lets VsJudge give the status
 * and the multiplier mark. The live grid puts the text being typed to the same VsJudge, while
 * ScanVsCase applies the same rules in memory to many rows, so a rule has to change in both. The
 * marks "S" and "Z" in sql_nCtry are what the counts, the score box, the statistics and the grid
 * cells read afterwards. BuildShires hooks these functions into the contest's descriptor.
 */
#include "contests/vkshir.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "contests/minute_refresh_texts.h"
#include "contests/stat_bins.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
#include "core/entry_rules.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/shiredb.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>

// The blank that ends "CW " is part of the value, since modes are compared as whole texts. The
// position in this array is what cf_BandMode remembers for a band.
const char* const VsModes[2] = {"CW ", "SSB"};

namespace {


// Four hours. The minute refresh in BuildShires tests for hours divisible by four and has to
// follow any change here.
constexpr int BlockMinutes = 240;

// Position of a band among the six HF bands; VsBandCount when not there.
int HfBandIndex(const wxString& band)
{
    return BandLabelIndex(BandsHF, VsBandCount, band);
}

int FindNoCase(const std::vector<wxString>& items, const wxString& text)
{
    // Case is ignored and the first match wins. Callers rely on -1 for no match: two of them turn
    // it into the first item with std::max.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].IsSameAs(text, false))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

VsSetup VsSetupControls(ContestConfig& record, bool statusSlotOpen)
{
    VsSetup s;
    for (const char* b : BandsHF)
        s.bands.push_back(T(b));
    // A stored band that the list lacks becomes the first one. The choice is written back so that
    // the record and the box agree from the start.
    s.bandSelection = std::max(0, FindNoCase(s.bands, GetField(record.cf_Band)));
    SetField(record.cf_Band, s.bands[s.bandSelection]);

    // The box needs both a multi-operator setting and an open status slot; the remembered tick is
    // applied only when the box is there.
    s.netStatBox = record.cf_MultiOp != 0 && statusSlotOpen;
    s.netStatTicked = s.netStatBox && record.cf_NetStatus != 0;

    for (const char* m : VsModes)
        s.modes.push_back(T(m));
    s.modeSelection = std::max(0, FindNoCase(s.modes, GetField(record.cf_CurMode)));
    SetField(record.cf_CurMode, s.modes[s.modeSelection]);
    // The entry is indexed by the band's place in BandsHF, so reordering that list would attach
    // remembered modes to other bands.
    record.cf_BandMode[s.bandSelection] = s.modeSelection;

    // The selection is 1 for CW and 0 for SSB. The default report depends on it, and the shell is
    // given the same value so that both stay in step.
    s.modeSel = s.modes[s.modeSelection].Contains(wxT("CW")) ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    Shell().ContestModeSel = s.modeSel;
    s.vkStation = record.cf_VkStn != 0;
    return s;
}

wxString VsInfoLine(const ContestConfig& record)
{
    // A VK station is shown its activated shire, any other station its zone.
    if (record.cf_VkStn != 0)
        return GetField(record.cf_ActvShire);
    // The zone is padded to two digits and then spaced out: zone 5 becomes "05" and is shown as "0
    // 5", zone 14 as "1 4".
    const wxString zone = wxString::Format(wxT("%.02d"), static_cast<int>(record.cf_CqZone));
    return zone.Left(1) + wxT(" ") + zone.Mid(1, 1);
}

VsActivationChoice VsActivatedShireChoice(ContestConfig& record, const wxArrayString& shires)
{
    VsActivationChoice c;
    // A station that is not portable gets no choice box. The first three characters of the first
    // listed shire are activated, or the field is cleared when the list is empty.
    if (record.cf_PortStn == 0) {
        SetField(record.cf_ActvShire, shires.empty() ? wxString() : shires[0].Left(3));
        return c;
    }
    c.shown = true;
    for (const wxString& s : shires)
        c.items.push_back(s);
    // A match leaves the stored text untouched. Otherwise the first item is selected and its first
    // three characters are stored in capitals, so the record never keeps a shire that the box does
    // not offer.
    const int found = FindNoCase(c.items, GetField(record.cf_ActvShire));
    if (found >= 0) {
        c.selection = found;
    } else if (!c.items.empty()) {
        c.selection = 0;
        SetField(record.cf_ActvShire, c.items[0].Upper().Left(3));
    } else {
        SetField(record.cf_ActvShire, wxString());
    }
    return c;
}

// ---------------------------------------------------------------------------
// Rules.

wxString VsOwnBaseCall() { return arCall(Trimmed(GetField(Config().cf_OwnCall))).GetBaseCall(); }

wxString VsSentExchange(const ContestConfig& record)
{
    // This is the text stored as sql_nmbSent and compared for repeats, so it carries no spacing,
    // unlike VsInfoLine: zone 5 is "05" here.
    if (record.cf_VkStn != 0)
        return Trimmed(GetField(record.cf_ActvShire));
    return wxString::Format(wxT("%.02d"), static_cast<int>(record.cf_CqZone));
}

// Minute 600 of a day lies in that day's third block, 08:00 to 11:59. Floor division keeps the
// blocks aligned to midnight for minutes before 1970 too.
std::int64_t VsBlockOf(std::int64_t minute) { return FloorDiv(minute, BlockMinutes); }

TimeRange VsBlockRange(std::int64_t minute)
{
    // For minute 600 the block is 2, so the range runs from minute 480 at second 0 to minute 719
    // at second 59, that is 08:00:00 to 11:59:59.
    const std::int64_t first = VsBlockOf(minute) * BlockMinutes;
    return {MinuteText(first, 0), MinuteText(first + BlockMinutes - 1, 59)};
}

bool VsCallCounts(const arCall& call, const wxString& ownBaseCall, bool vkStation)
{
    // The own station is ruled out before anything else. An empty own base call switches this test
    // off instead of matching calls that have no base.
    if (!ownBaseCall.empty() && call.GetBaseCall() == ownBaseCall)
        return false;
    // A VK station may count everyone else; a station elsewhere counts only VK calls.
    return vkStation || call.IsVk();
}

bool VsSameExchange(bool vkStation, bool earlierVk, const wxString& earlierSent, const wxString& earlierRcvd,
                    const wxString& sent, const wxString& rcvd)
{
    // A station outside VK is concerned only with the shire it receives, so the same VK station in
    // another shire is a new contact within the block.
    if (!vkStation)
        return rcvd == earlierRcvd;
    // Between two VK stations a move on either side makes a new contact, so both exchanges must
    // agree for a repeat.
    if (earlierVk)
        return sent == earlierSent && rcvd == earlierRcvd;
    // With a station outside VK only the own shire can make a difference; a different received
    // zone does not lift the repeat.
    return sent == earlierSent;
}

VsReceived VsParseReceived(bool vkCall, const wxString& text, const wxString& mode)
{
    VsReceived r;
    if (!vkCall) {
        // A station outside VK sends a zone, so report and zone are split by the general parser
        // and no shire rule applies.
        const RptZone zone(text, mode, true);
        r.report = zone.GetReport();
        r.exchange = zone.GetZone();
        return r;
    }
    // The shire form of RptZone without its lookup: the list is asked apart,
    // before the database is taken.
    const wxString t = Trimmed(text);
    // Blank text leaves both report and exchange empty; no default report is filled in.
    if (t.empty())
        return r;
    const int cw = mode == wxT("CW ") ? 1 : 0;
    // The default stands unless usable digits follow: on SSB "57ABC" gives report 57 and exchange
    // ABC, while a plain "ABC" keeps the default.
    r.report = DefaultReport(cw);
    std::size_t n = 0;
    while (n < t.length() && t[n] >= '0' && t[n] <= '9')
        ++n;
    if (n > 0) {
        // Six digits at most are converted, which keeps a long run of digits from overflowing the
        // integer.
        const int value = LeadingInteger(t.Left(std::min<std::size_t>(n, 6)));
        // A value of zero or above the mode's top report leaves the default in place. On SSB
        // "99ABC" is such a case, and its digits are still dropped from the exchange.
        if (value > 0 && value <= (cw ? 599 : 59))
            r.report = wxString::Format(cw ? wxT("%.03d") : wxT("%.02d"), value);
    }
    r.exchange = t.Mid(n);
    return r;
}

bool VsZoneFails(const wxString& received)
{
    // Zones 1 to 40 pass. Only the leading number is looked at, so "05" is zone 5.
    const int zone = LeadingInteger(received);
    return zone <= 0 || zone > 40;
}

VsShireCheck::VsShireCheck(bool tell)
{
    // A file without a list is told once per state of it.
    loaded_ = CurrentShireDbState(tell) == ShireDbState::Loaded;
}

int VsShireCheck::Lookup(const wxString& code, wxString* name)
{
    // Without a list only the length can be judged: fewer than three characters gives 0, anything
    // longer 1. The name is left as the caller set it, so the caller has to clear it first.
    if (!loaded_) {
        wxString t = code;
        t.Trim(true);
        return t.length() < 3 ? 0 : 1;
    }
    // The reader is made at the first real lookup; a check that is constructed but never asked
    // does not create one.
    if (!reader_)
        reader_ = std::make_shared<ShireCodeReader>();
    // A request for the name goes past the cache, which holds results only.
    if (name)
        return reader_->Lookup(code, name);
    const std::string key(code.utf8_str());
    const auto known = known_.find(key);
    if (known != known_.end())
        return known->second;
    // Each distinct code is put to the reader once, which pays off when one object serves many
    // contacts, as in ScanVsCase.
    const int result = reader_->Lookup(code, nullptr);
    known_.emplace(key, result);
    return result;
}

wxString VsExchangeFlag(bool vkCall, const wxString& received, VsShireCheck& shires)
{
    // No code at all is no shire, list or none.
    if (vkCall)
        return Trimmed(received).empty() || shires.Fails(received) ? wxT("S") : wxT(" ");
    return VsZoneFails(received) ? wxT("Z") : wxT(" ");
}

namespace {

// Whether a counted contact with this multiplier key already carries the
// mark.
bool MarkTaken(wxSQLite3Database& db, const VsContact& c)
{
    // The sent exchange is part of the key, so a VK station that moves to another shire can earn
    // the same mark again. No time condition appears: a mark holds for the whole log, not for a
    // block. The ifnull makes a NULL mark equal to a blank one.
    wxSQLite3Statement st = ContestDbStatement(
        db, wxT("SELECT 1 FROM contLog WHERE sql_nmbSent = ? AND sql_Band = ? AND sql_Mode = ? AND sql_nmbRcvd = ? "
                "AND rtrim(ifnull(sql_nCtry,'')) <> '' LIMIT 1;"));
    st.Bind(1, c.sent);
    st.Bind(2, c.band);
    st.Bind(3, c.mode);
    st.Bind(4, c.rcvd);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    return rows.NextRow();
}

}  // namespace

VsVerdict VsJudge(wxSQLite3Database& db, const VsContact& contact, bool vkStation, const wxString& ownBaseCall,
                  bool stored)
{
    VsVerdict v;
    const arCall call(contact.callSign);
    const auto minute = ContactMinute(contact.zDTime);
    const bool haveLog = LogTableExists(db);
    // Without a call, a readable time or a log table there is nothing to compare, and the contact
    // cannot be a repeat.
    if (!call.IsEmpty() && minute && haveLog) {
        const wxString base = call.GetBaseCall();
        for (const LoggedContact& c : CountingStationContacts(db, base, contact.band, VsBlockRange(*minute))) {
            // Only earlier contacts with a blank status block a repeat; one already marked as
            // duplicate or invalid does not.
            if (!StatusBlank(c.status) || c.mode != contact.mode)
                continue;
            // The base call is worked out again from the logged call and compared exactly, so a
            // row of another station that the query may yield is passed over.
            const arCall earlier(c.callSign);
            if (earlier.GetBaseCall() != base)
                continue;
            // Whether the earlier contact was with a VK station decides which exchanges are
            // compared, not the call now being judged.
            if (VsSameExchange(vkStation, earlier.IsVk(), c.nmbSent, c.nmbRcvd, contact.sent, contact.rcvd)) {
                v.status = QsoStatus::Duplicate;
                return v;
            }
        }
    }
    // For a call still being typed only the repeat matters. The tests below belong to a contact
    // that is being stored.
    if (!stored)
        return v;
    // This comes after the repeat test, so a contact that is both a repeat and not countable is
    // stored as a duplicate. ScanVsCase keeps the same order.
    if (call.IsEmpty() || !VsCallCounts(call, ownBaseCall, vkStation)) {
        v.status = QsoStatus::Invalid;
        return v;
    }
    // Only an exchange that passed its check can bring a mark. Without a log table no mark can
    // have been taken yet, so the query is skipped.
    if (StatusBlank(contact.flag) && (!haveLog || !MarkTaken(db, contact)))
        v.mark = call.IsVk() ? wxT("S") : wxT("Z");
    return v;
}

namespace {

VsCounts CountAll(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown);

}  // namespace

VsCounts VsCountContacts(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    // Before the first contact there may be no table; zero counts are returned instead of running
    // a query that needs it.
    if (!LogTableExists(db))
        return VsCounts{};
    return CountAll(db, lastKnown);
}

namespace {

// The contacts, marks and points by band and mode, kept with the log.
const KeptGrouping CountsGrouping{
    "vs_bands",
    {"sql_Band", "substr(sql_Mode,1,1) = 'C'", "substr(ifnull(sql_nCtry,''),1,1)"},
    {"1", "CAST(sql_Points AS INTEGER)"},
};

VsCounts CountAll(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    VsCounts counts;
    ReadKeptGroups(db, CountsGrouping, [&counts](wxSQLite3ResultSet& rows) {
        // The three grouping expressions fill columns 0 to 2, so the number of contacts is column
        // 3 and the points column 4. A change to CountsGrouping moves these indexes.
        const int n = rows.GetInt(3);
        const wxString mark = rows.GetAsString(2);
        counts.qsos += n;
        const bool zone = mark == wxT("Z");
        const bool shire = !zone && mark == wxT("S");
        counts.zones += zone ? n : 0;
        counts.shires += shire ? n : 0;
        const int i = HfBandIndex(rows.GetAsString(0));
        // A contact on a band outside the six has already gone into the overall contact and mark
        // totals, but it adds nothing to the band columns or the points.
        if (i >= VsBandCount)
            return;
        (rows.GetInt(1) != 0 ? counts.cw : counts.ssb)[i] += n;
        counts.bandZones[i] += zone ? n : 0;
        counts.bandShires[i] += shire ? n : 0;
        counts.points += rows.GetInt64(4).GetValue();
    }, lastKnown);
    return counts;
}

}  // namespace

// This must be the very grouping that CountAll reads, otherwise counting ahead would not help the
// first grid.
std::vector<KeptGrouping> VsFirstGridGroupings() { return {CountsGrouping}; }

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck VsCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    // Only the missing call moves the focus; the two messages below go to the second line.
    if (Trimmed(entry.callSign).empty())
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    // The sent field holds a report without a serial, as the exchange comes from the record, so a
    // fixed "0" takes the serial's place.
    if (!RptSerial(entry.exchSent, wxT("0"), entry.mode, 3).ok)
        check.msgText2 = T(texts::VsErrInvalidSent);
    // A missing exchange is reported only when nothing failed before, and only for VK calls. Other
    // calls can be stored without one and are left to the exchange flag.
    if (!check.Failed() && arCall(Trimmed(entry.callSign)).IsVk() && Trimmed(entry.nmbRcvd).empty())
        check.msgText2 = T(texts::VsErrNoExchange);
    return check;
}

LogResult LogVS(const EntryFields& entry)
{
    const ContestConfig& record = Config();
    const bool vkStation = record.cf_VkStn != 0;
    const wxString own = VsOwnBaseCall();
    LogSteps steps;
    steps.sourceName = VsSourceName;
    steps.check = VsCheckEntry;
    // The two steps below share this contact: the first puts in the flag, the second adds the
    // stored fields and judges it. They therefore have to run in that order.
    VsContact contact;
    steps.build = [&](const EntryFields& e, ContactRow& row) {
        const bool vkCall = arCall(row.callSign).IsVk();
        row.rptSent = e.exchSent;
        // The sent exchange is taken from the record and not from the entry field, which supplies
        // only the report.
        row.nmbSent = VsSentExchange(record);
        const VsReceived received = VsParseReceived(vkCall, e.nmbRcvd, e.mode);
        row.rptRcvd = received.report;
        row.nmbRcvd = received.exchange;
        row.Name = e.nameCmnt;
        // The shire list is asked before the database is taken.
        VsShireCheck shires(true);
        contact.flag = VsExchangeFlag(vkCall, row.nmbRcvd, shires);
    };
    steps.judge = [&](wxSQLite3Database& db, ContactRow& row) {
        // The fields are copied from the finished row and not from the entry, so the contact is
        // judged by the texts that will be stored.
        contact.callSign = row.callSign;
        contact.band = row.Band;
        contact.mode = row.Mode;
        contact.zDTime = row.zDTime;
        contact.sent = row.nmbSent;
        contact.rcvd = row.nmbRcvd;
        const VsVerdict v = VsJudge(db, contact, vkStation, own, true);
        const bool counts = v.status == QsoStatus::Counts;
        row.Status = StatusText(v.status);
        row.Points = PointsText(v.status, 1);
        // The flag is kept for counted contacts only. A duplicate or invalid contact gets a blank,
        // which every reader of this column takes as not flagged.
        row.Multpl = counts ? contact.flag : wxString(wxT(" "));
        row.nCtry = v.mark;
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    return LogContact(ShiresDescriptor(), entry, steps);
}

// ---------------------------------------------------------------------------
// Live grid.

wxString VsTypedCode(const wxString& rcvdText)
{
    const wxString t = Trimmed(rcvdText);
    // Leading digits are skipped as VsParseReceived does for a VK call, so the code looked up
    // while typing is the one that would be stored: "57ABC" gives ABC.
    std::size_t n = 0;
    while (n < t.length() && t[n] >= '0' && t[n] <= '9')
        ++n;
    return t.Mid(n);
}

GridCell VsGridCell(const LoggedContact& contact, bool flagged, const TextWidth& width)
{
    GridCell cell;
    wxString text = PadToWidthOf(wxT(" ") + Trimmed(contact.callSign), T(texts::VsGridCallTemplate), width);
    // A plus sign in place of the blanks tells Sunday's contacts apart, as the cell shows a time
    // but no date.
    text += IsSundayTime(contact.zDTime) ? wxT("+") : wxT("  ");
    // Five characters from position 11 of a "YYYY-MM-DD hh:mm:ss" text are the hours and minutes.
    text += contact.zDTime.Mid(11, 5);
    text = Trimmed(text + wxT("     ") + contact.nmbSent);
    text = Trimmed(text + wxT("     ") + contact.nmbRcvd);
    // The star stands further right for a zone mark than for a shire mark, so the two can be told
    // apart in a cell without a letter.
    if (contact.nCtry.StartsWith(wxT("Z")))
        text += wxT("    *");
    else if (contact.nCtry.StartsWith(wxT("S")))
        text += wxT(" *");
    else
        text += wxT(" ");
    cell.text = text;
    if (contact.mode.StartsWith(wxT("C")))
        cell.background = CyanColour;
    // The later colours override the CW background: a duplicate is white on red whatever its mode,
    // and a flagged or invalid contact is yellow. A duplicate is tested first, so a flag cannot
    // hide it.
    if (contact.status.StartsWith(wxT("D"))) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    } else if (flagged || contact.status.StartsWith(wxT("I"))) {
        cell.background = YellowColour;
    }
    cell.seq = contact.seq;
    return cell;
}

std::vector<SummaryLine> VsSummary(const VsCounts& counts, const wxString& currentBand, bool vkStation,
                                   const TextWidth& width)
{
    std::vector<SummaryLine> lines;
    for (int i = 0; i < VsBandCount; ++i) {
        SummaryLine entry;
        entry.current = currentBand == T(BandsHF[i]);
        entry.text = T(BandsHF[i]) + (entry.current ? wxT(">") : wxT(""));
        auto column = [&](int value) { AppendSummaryColumn(entry, value, 4, 33, width); };
        // The band label is padded to 40 pixels before the columns.
        const TextWidth& w = width ? width : TextWidth(CharacterWidth);
        // Blanks are added until the label is 40 wide. The guard ends the loop after 64 of them if
        // the measured width does not grow.
        for (int guard = 0; w(entry.text) < 40 && guard < 64; ++guard)
            entry.text += wxT(' ');
        column(counts.cw[i]);
        column(counts.ssb[i]);
        column(counts.bandShires[i]);
        // Zones are multipliers only for a VK station, so other stations get one column fewer.
        // This matches the choice of score text in ReadVsGrid.
        if (vkStation)
            column(counts.bandZones[i]);
        lines.push_back(entry);
    }
    return lines;
}

wxString VsNameNotice(const wxString& callSign)
{
    NameDB names(false);
    const wxString answer = names.Lookup(callSign, false);
    // The name is the part between the first and the second semicolon: "a;Bob;c" gives "Bob". An
    // answer without a semicolon holds no name.
    const int semi = answer.Find(wxT(';'));
    if (semi == wxNOT_FOUND)
        return wxString();
    wxString name = answer.Mid(static_cast<std::size_t>(semi) + 1);
    const int next = name.Find(wxT(';'));
    if (next != wxNOT_FOUND)
        name = name.Left(static_cast<std::size_t>(next));
    // The trimmed copy serves only to find a blank name; the name itself is returned with its
    // blanks.
    wxString trimmed = name;
    trimmed.Trim(true).Trim(false);
    return trimmed.empty() ? wxString() : name;
}

namespace {

// Whether a contact's received exchange is flagged (sql_Multpl does not
// begin with a blank).
bool Flagged(const LoggedContact& c) { return !c.multpl.empty() && c.multpl[0] != ' '; }

VsGridModel ReadVsGrid(wxSQLite3Database& db, const VsGridInput& input, std::vector<LoggedContact>& shown)
{
    // Everything that needs the database is read here into the model and `shown`; FinishVsGrid
    // works from those two alone.
    VsGridModel m;
    const ContestConfig& record = Config();
    const bool vkStation = record.cf_VkStn != 0;
    const wxString actvShire = Trimmed(GetField(record.cf_ActvShire));
    const arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    const bool vkCall = call.IsVk();
    // Up to two characters do not yet settle what the call will be, so it is not treated as a
    // typed VK call until the base has three.
    m.vkCallTyped = m.callEntered && m.enteredBase.length() > 2 && vkCall;
    m.modeColours = ModeEntryColours(input.mode == wxT("SSB") ? wxString(wxT("SSB")) : wxString(wxT("CW ")));
    const std::int64_t now = MinuteOfUtc(input.now);
    const TimeRange block = VsBlockRange(now);
    const bool haveLog = LogTableExists(db);

    // The contacts of the current block on this band, from the activated
    // shire of a VK station, and while a call is typed of its stations in
    // the selected mode.
    const bool typing = m.callEntered;
    const wxString mode = input.mode;
    // The same filter is given twice, as this test and as the SQL condition in shownRows. Both
    // have to pick the same contacts, so they must be changed together.
    auto show = [vkStation, actvShire, typing, mode](const LoggedContact& c) {
        return (!vkStation || c.nmbSent == actvShire) && (!typing || c.mode == mode);
    };
    RowCondition shownRows;
    // The coalesce lets a NULL sent exchange compare as empty text.
    if (vkStation)
        shownRows.And({wxT("coalesce(sql_nmbSent, '') = ?"), {actvShire}});
    if (typing)
        shownRows.And(ConditionOf(ModeMatch{mode}));
    if (haveLog)
        ReadBandGridWindow(
            db, m, input, input.band, block, m.callEntered ? m.enteredBase : wxString(), show, shown, VsSourceName,
            [width = input.width](const LoggedContact& c) { return VsGridCell(c, Flagged(c), width); }, shownRows);
    // A typed call needs the station's other contacts, an empty one the totals for the score box
    // and the summary. Only one of the two is read per paint.
    if (haveLog && m.callEntered)
        m.otherContacts = ContactsOfStation(db, m.enteredBase);
    else if (haveLog)
        m.counts = VsCountContacts(db, input.lastKnown);
    // The flags are remembered by row number because FinishVsGrid asks for them when it makes the
    // cells.
    for (const LoggedContact& c : shown)
        if (Flagged(c))
            m.flagged.insert(c.rowId);

    if (m.callEntered) {
        // A station outside VK is warned about a call that is not VK once its base has three
        // characters: "ZL" is still let through, "ZL1" is not.
        const bool earns = vkStation || m.enteredBase.length() < 3 || vkCall;
        if (!earns) {
            m.noPoints = true;
            m.warningBeep = true;
        } else {
            // The contact is put together as LogVS would store it, with the exchange from the
            // record and the received text parsed alike, so the warning agrees with the later
            // verdict.
            VsContact typed;
            typed.callSign = Trimmed(input.callText);
            typed.band = input.band;
            typed.mode = input.mode;
            typed.zDTime = FormatContactTime(input.now);
            typed.sent = VsSentExchange(record);
            typed.rcvd = VsParseReceived(vkCall, input.rcvdText, input.mode).exchange;
            if (VsJudge(db, typed, vkStation, VsOwnBaseCall(), false).status == QsoStatus::Duplicate) {
                m.entryStatus = 1;
                m.duplicate = true;
            } else if (vkCall) {
                const wxString name = Trimmed(input.shireName);
                // The lookup result is supplied with the input: 0 means no complete code yet, 1 an
                // accepted one, anything else an unknown one. The entry status becomes -1 or -2,
                // apart from the 1 that stands for a repeat.
                if (input.codeLookup == 0) {
                    m.entryStatus = -1;
                    // Only with the station's contacts in view is a code asked for.
                    if (!shown.empty()) {
                        m.needShire = true;
                        m.warningBeep = true;
                    }
                } else if (input.codeLookup != 1) {
                    m.entryStatus = -2;
                    m.unknownShire = true;
                    m.warningBeep = true;
                    m.line2 = T(texts::VsWarnUnknownShire);
                } else if (!name.empty()) {
                    // An accepted code without a name says nothing. This happens when no list is
                    // loaded, because the code then passes on its length alone.
                    m.line2 = T(shown.empty() ? texts::VsShireNameFound : texts::VsShireNameShown) + name;
                }
            }
        }
    } else {
        m.showScore = true;
        const VsCounts& c = m.counts;
        m.score1 = wxString::Format(T(texts::VsScoreQsos), c.qsos);
        m.score2 = vkStation ? wxString::Format(T(texts::VsScoreMultsVk), c.shires, c.zones)
                             : wxString::Format(T(texts::VsScoreMultsDx), c.shires);
        m.score3 = wxString::Format(T(texts::VsScoreTotal), static_cast<int>(c.Score()));
    }
    return m;
}

void FinishVsGrid(VsGridModel& m, const VsGridInput& input, const std::vector<LoggedContact>& shown)
{
    // Cells are made for the contacts in `shown`, then laid out; the layout has to come last
    // because it works on the finished cells.
    for (const LoggedContact& c : shown)
        m.cells.push_back(VsGridCell(c, m.flagged.count(c.rowId) != 0, input.width));
    LayOutGridModel(m, input.rowCount, input.tableOrder);
}

}  // namespace

VsGridModel VsGrid(wxSQLite3Database& db, const VsGridInput& input)
{
    // This form uses the shire name and lookup result as the caller set them; the form without a
    // database fills them in itself.
    return BuildGridModel(db, input, ReadVsGrid, FinishVsGrid);
}

VsGridModel VsGrid(VsGridInput input)
{
    // The grid is drawn while the operator types: a missing shire list was
    // told at the contest's set-up, never here.
    if (arCall(Trimmed(input.callText)).IsVk()) {
        // The shire is looked up before the database is taken, as in LogVS. The input is a copy,
        // so its two lookup fields can be filled without touching the caller's.
        VsShireCheck shires(false);
        input.shireName.clear();
        input.codeLookup = shires.Lookup(VsTypedCode(input.rcvdText), &input.shireName);
    }
    return BuildGridModel(VsSourceName, __LINE__, input, ReadVsGrid, FinishVsGrid);
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatVSCollector(const wxString& choice)
{
    CollectorRules rules;
    rules.counts = StatCountRule::LeadingBlank;
    // Every counted contact is one contact of the running score.
    rules.points = [](const StatRow&) { return 1; };
    rules.scoring = StatScoring::Multipliers;
    rules.passes = [](const wxString& band, const wxString& c) {
        // A band outside the six is left out even when "All" is chosen.
        return (c == wxT("All") || band == c) && HfBandIndex(band) < VsBandCount;
    };
    rules.newMultipliers = [](const StatRow& row) {
        // Each contact carrying a mark brings exactly one multiplier, as the mark is set only on
        // the first counted contact with its exchange.
        return !row.nCtry.empty() && (row.nCtry[0] == 'S' || row.nCtry[0] == 'Z') ? 1 : 0;
    };
    // Start and length come from the descriptor, so the chart follows a change of the contest's
    // times.
    const int start = ContestStartHour(ShiresDescriptor());
    return std::make_unique<BinsCollector>(std::move(rules), choice,
                                           ChartPeriod{start, 0, 0, start + ContestLength(ShiresDescriptor())});
}

// ---------------------------------------------------------------------------
// Re-score.

void PrepareVsScan() { VsShireCheck shires(true); }

void ScanVsCase(ScanTable& table, const ScanContext& context)
{
    const ContestConfig& record = Config();
    const bool vkStation = record.cf_VkStn != 0;
    const wxString own = VsOwnBaseCall();
    // This check stays silent about a missing list; PrepareVsScan makes one that tells, for that
    // effect alone.
    VsShireCheck shires(false);

    struct CallFacts {
        std::uint32_t base = 0;  // number of the base call
        bool vk = false, counts = false;
    };
    // The call rules are asked once for each distinct call.
    ScanTextIds calls(table.rows.size() / 2), bases(table.rows.size() / 2), bands, modes, sentIds, rcvdIds;
    const std::vector<std::uint32_t> callOf = NumberCalls(calls, table);
    std::vector<CallFacts> callFacts(calls.size());
    std::vector<bool> callKnown(calls.size());
    struct Item {
        std::size_t row;
        std::uint32_t call;  // number of the call
        std::optional<std::int64_t> minute;
    };
    std::vector<Item> items;
    items.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ScanRow& row = table.rows[r];
        if (!row.selected)
            continue;
        // Facts are worked out at a call's first selected row and found by number afterwards,
        // which saves parsing a call again for every contact with it.
        const std::uint32_t call = callOf[r];
        if (!callKnown[call]) {
            callKnown[call] = true;
            const arCall parsed(TextOf(row.callSign));
            CallFacts& facts = callFacts[call];
            facts.base = bases.Intern(std::string(parsed.GetBaseCall().utf8_str()));
            facts.vk = parsed.IsVk();
            facts.counts = !parsed.IsEmpty() && VsCallCounts(parsed, own, vkStation);
        }
        items.push_back({r, call, ContactMinute(row.zDTime.data(), row.zDTime.size())});
    }
    // In time order; a contact whose time cannot be read goes last and is
    // never a repeat.
    const auto earlier = [&](const Item& x, const Item& y) {
        const ScanRow& a = table.rows[x.row];
        const ScanRow& b = table.rows[y.row];
        // Readable times sort before unreadable ones. Times are then compared as text, and equal
        // times by row number, so repeats and marks fall on the same contacts at every run.
        if (x.minute.has_value() != y.minute.has_value())
            return x.minute.has_value();
        if (a.zDTime != b.zDTime)
            return a.zDTime < b.zDTime;
        return a.rowId < b.rowId;
    };
    // A log mostly is in time order already.
    if (!std::is_sorted(items.begin(), items.end(), earlier))
        std::sort(items.begin(), items.end(), earlier);

    // The counted contacts of a station on a band in a mode and block, each
    // group a chain through `counted` (most groups hold one contact).
    struct Counted {
        bool vk;
        ScanText sent, rcvd;
        // An index and not a pointer, so a link stays good even if the vector grows.
        std::uint32_t next;  // the contact counted before it in its group, or NoCounted
    };
    constexpr std::uint32_t NoCounted = UINT32_MAX;
    std::vector<Counted> counted;
    counted.reserve(items.size());
    // The groups, by base call, band, mode and block, and the last counted
    // contact of each.
    ScanKeyIds<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::int64_t>, ScanKeyHash> groups(
        items.size());
    // The position is the group's number. A new group must add one entry at once, or the numbers
    // and this vector drift apart.
    std::vector<std::uint32_t> lastCounted;
    lastCounted.reserve(items.size());
    // The exchanges sent and received on a band in a mode that brought a
    // mark, by the numbers of the sent exchange, band, mode and received
    // exchange.
    ScanKeyIds<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>, ScanKeyHash> marks(
        items.size());
    // The key only views the received text held in the table's row, so that text must outlive the
    // map. The flag's text is handed to the table to keep.
    std::unordered_map<std::pair<bool, std::string_view>, ScanText, ScanKeyHash> flags;
    for (const Item& item : items) {
        ScanRow& row = table.rows[item.row];
        const CallFacts& facts = callFacts[item.call];
        const std::uint32_t band = bands.Intern(row.band), mode = modes.Intern(row.mode);
        // Stays null for a contact with an unreadable time: it is compared with nothing and joins
        // no chain, but it can still count and bring a mark.
        std::uint32_t* group = nullptr;
        if (item.minute) {
            bool added = false;
            const std::uint32_t id = groups.Intern(
                std::make_tuple(facts.base, band, mode, static_cast<std::int64_t>(VsBlockOf(*item.minute))), &added);
            if (added)
                lastCounted.push_back(NoCounted);
            group = &lastCounted[id];
            bool repeat = false;
            // The chain runs from the latest counted contact back to the first and stops at the
            // first match.
            for (std::uint32_t at = *group; at != NoCounted && !repeat; at = counted[at].next) {
                const Counted& c = counted[at];
                // These three cases are VsSameExchange written out for the table's texts; a change
                // to the rule belongs in both places.
                if (!vkStation)
                    repeat = c.rcvd == row.nmbRcvd;
                else if (c.vk)
                    repeat = c.sent == row.nmbSent && c.rcvd == row.nmbRcvd;
                else
                    repeat = c.sent == row.nmbSent;
            }
            // As in VsJudge, the repeat is decided before the call rules. A duplicate joins no
            // chain, so later contacts are compared with counted ones only.
            if (repeat) {
                row.value[ScanStatus] = "D";
                continue;
            }
        }
        if (!facts.counts) {
            row.value[ScanStatus] = "I";
            continue;
        }
        if (group) {
            // The new contact points to the former head and becomes the head. If contacts 4 and 9
            // share a group, lastCounted holds 9, counted[9].next is 4 and counted[4].next is
            // NoCounted.
            counted.push_back({facts.vk, row.nmbSent, row.nmbRcvd, *group});
            *group = static_cast<std::uint32_t>(counted.size() - 1);
        }
        row.value[ScanPoints] = "1";
        // The check of each distinct received exchange is made once.
        const std::pair<bool, std::string_view> exchange(facts.vk, row.nmbRcvd.view());
        // VK and other calls have separate entries for the same text, because one is checked as a
        // shire and the other as a zone.
        auto flag = flags.find(exchange);
        if (flag == flags.end()) {
            const wxString text = VsExchangeFlag(facts.vk, TextOf(row.nmbRcvd), shires);
            flag = flags.emplace(exchange, table.Keep(std::string(text.utf8_str()))).first;
        }
        row.value[ScanMultpl] = flag->second;
        // A flagged exchange neither brings a mark nor reserves its key, so a later contact that
        // passes can still earn it. The rows run in time order, so the earliest one gets the mark.
        if (flag->second == " ") {
            bool added = false;
            marks.Intern(std::make_tuple(sentIds.Intern(row.nmbSent), band, mode, rcvdIds.Intern(row.nmbRcvd)), &added);
            if (added)
                row.value[ScanNCtry] = facts.vk ? "S" : "Z";
        }
        context.Pulse();
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildShires()
{
    ContestDescriptor d = Logging(VsContestNumber, "VS");
    d.review.layout = &VsReviewLayout;
    d.name = "VK Shires";
    d.about = {"VK Shires", AboutList::Supported, 278};
    d.pageChoosesCategory = true;
    d.times = "00:00, 24h";
    d.entryBoxes = Boxes(BandsHF, nullptr, ModesCwSsb);
    d.logWindows.statCollector = StatCollectorOf<StatVSCollector>;
    d.cabrillo.name = "VK-SHIRES";
    d.submission = {"VKSH", "VKSH", SubmitDialogKind::Email};
    d.cabrillo.earlierName = "VK SHIRES";
    d.cabrillo.otherLoggerValues = {{"VK SHIRES", 15}};
    // The claimed score comes from the same counts as the score box, so the two agree.
    d.cabrillo.claimedScore = [](wxSQLite3Database& db) { return VsCountContacts(db).Score(); };
    d.prefixCheckLabel = "VK";
    d.firstGridGroupings = VsFirstGridGroupings;
    d.scan.ownCase = ScanVsCase;
    d.scan.prepare = PrepareVsScan;
    d.scan.wait = texts::TtScanWait;
    // Every field that ScanVsCase reads has to be named here; a rule that needs another one must
    // add it.
    d.scan.fields = CallBandModeTime | FieldNmbSent | FieldNmbRcvd;
    SetColumns(d.logWindows.columns, {"sql_nCtry", "sql_Multpl"});
    SetColumns(d.review.columns, {"sql_nCtry", "sql_Multpl"});
    d.periodClock = PeriodClock::FourHourBlock;
    // True at minute 0 of hours 0, 4, 8 and so on, when a new block begins and the contacts shown
    // for the old one no longer apply.
    d.minuteRefresh = {[](int h, int m) { return m == 0 && h % 4 == 0; }, true, command_texts::RefreshMinute8};
    d.logWindows.tail = LogWindowTail::ShireZone;
    d.review.filter = ReviewFilterKind::CwSsb;
    d.review.outputRefill = OutputRefill::FirstColumn;
    d.cabrillo.operatorRule = CabrilloOperatorRule::AlwaysSingle;
    d.cabrillo.powerRule = CabrilloPowerRule::AlwaysHigh;
    d.cabrillo.modeRule = CabrilloModeRule::AlwaysMixed;
    d.cabrillo.nominatedBlocks = true;
    d.edit.saver = &VsSaveEdit;
    d.edit.lookup = EditLookup::AddName;
    d.configPage = ConfigPage::ShireOrDx;
    d.dbTypeRow = DbTypeRow::TwoTransmitters;
    d.configPlacement.exchange = {250, 185};
    // The Saturday two days before the second Monday of June.
    d.calendar.startFromToday = [](const CalendarDate& today) {
        // From August onwards the date is looked for in the next year.
        const int year = today.month >= 8 ? today.year + 1 : today.year;
        long day = DaysFromCivil(year, 6, 1);
        // Weekday 1 is Monday, so the loop stops at the first Monday of June, at most six days
        // after the 1st.
        while (WeekdayOfDays(day) != 1)
            ++day;
        // Seven days on is the second Monday and two back the Saturday. If 1 June is a Wednesday,
        // the first Monday is the 6th, the second the 13th and the result the 11th.
        return FormatDays(day + 7 - 2);
    };
    d.entry.received = ReceivedRule::ShireOrZone;
    d.otherContactSent = OtherSentShown::Text;
    d.titleCategory = TitleCategory::VkOrDx;
    d.entry.bandChangeReadsSerial = false;
    d.activation = ActivationDisplay::ShireChoice;
    d.clearWhitensEntry = true;
    d.logWindows.marksNewShireOrZone = true;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    d.autoLogReceived = AutoLogReceived::Shire;
    return d;
}

}  // namespace

const ContestDescriptor& ShiresDescriptor()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // BuildShires must not call this function itself, as the object is still being initialised
    // then.
    static const ContestDescriptor described = BuildShires();
    return described;
}
