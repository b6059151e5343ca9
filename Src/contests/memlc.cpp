/*
 * Decides what a contact in a one-band CW and SSB contest is worth, then uses that decision to
 * log, list, count and re-score. Small rule functions fill a set of facts, which are folded into
 * one mark; the mark decides status text, points and multiplier key. One path judges a single call
 * by querying the log, both when a contact is stored and while a call is typed; the re-score
 * applies the same rules in memory to a whole table in time order. Later reads trust the stored
 * status and key, so a contact must be judged before it is stored. The next serial lives in the
 * shared shell state and advances only after a contact has been stored.
 */
#include "contests/memlc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/entry_dispatch.h"
#include "contests/grid_read.h"
#include "contests/minute_refresh_texts.h"
#include "contests/stat_bins.h"
#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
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
#include <unordered_set>

namespace {

// The trailing blank belongs to the label: modes are compared exactly when the controls are set
// up, and the blank becomes part of a multiplier key such as "ZL2 CW ".
const wxString CwMode = wxT("CW ");
const wxString SsbMode = wxT("SSB");

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

std::vector<wxString> MeCategoryModes(const wxString& category)
{
    // Tested first, so a category holding both texts would give CW alone.
    if (category.Contains(T(texts::MeCategoryCwOnly)))
        return {CwMode};
    if (category.Contains(T(texts::MeCategorySsbOnly)))
        return {SsbMode};
    // The list has at least one mode on each path, which lets MeSetupControls index its first
    // element without a check.
    return {CwMode, SsbMode};
}

MeSetup MeSetupControls(ContestConfig& record)
{
    MeSetup s;
    for (const char* b : Band80)
        s.bands.push_back(T(b));
    s.bandSelection = 0;
    SetField(record.cf_Band, s.bands[0]);
    s.modes = MeCategoryModes(GetField(record.cf_Category));
    const wxString stored = GetField(record.cf_CurMode);
    // Stays 0 when the stored mode is not offered: a record with "SSB" under a CW-only category
    // selects "CW ", and that mode is then written back to the record.
    s.modeSelection = 0;
    for (std::size_t i = 0; i < s.modes.size(); ++i)
        if (s.modes[i] == stored) {
            s.modeSelection = static_cast<int>(i);
            break;
        }
    const wxString& mode = s.modes[s.modeSelection];
    SetField(record.cf_CurMode, mode);
    s.modeSel = mode == CwMode ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    // The shell gets the same selector that chose the default report, so both follow the mode
    // actually selected and not the one that was stored.
    Shell().ContestModeSel = s.modeSel;
    s.infoLine = SerialDisplayText(NzartMemorialDescriptor(), Shell().NextSerial, 0);
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

int MePoints(const wxString& mode) { return mode.StartsWith(wxT("C")) ? 2 : 1; }

bool MeStatusScores(const wxString& status)
{
    // Stored texts may carry trailing blanks, so " " counts like an empty status and "S " like
    // "S".
    const wxString s = Trimmed(status);
    return s.empty() || s == wxT("S");
}

wxString MeMultKey(const wxString& wpxPrefix, const wxString& mode)
{
    // Without this, calls with no prefix would share the key " CW " and the first of them would
    // bring a multiplier. Callers read the empty result as "no key".
    if (wpxPrefix.empty())
        return wxString();
    return wpxPrefix + wxT(" ") + mode;
}

// The date is part of the result, so 09 hours on two different days are different hours and a
// station may be worked again on the second day.
wxString MeHourOf(const wxString& zDTime) { return zDTime.Left(13); }

MeArea MeAreaRule(arCall& call, bool zlStation, MeCallUse use)
{
    // Keeps the first typed letters of a call from being reported as a wrong area before there is
    // a prefix to judge.
    if (use == MeCallUse::Typing && call.WpxPrefix().empty())
        return MeArea::Allowed;
    // The two failures differ in weight: OutsidePacific still scores, while NotZl turns the
    // contact invalid.
    if (zlStation)
        return call.IsVkZlPacific() ? MeArea::Allowed : MeArea::OutsidePacific;
    return call.IsZl() ? MeArea::Allowed : MeArea::NotZl;
}

wxString MeOwnBaseCall() { return Trimmed(GetField(Config().cf_BaseCall)); }

bool MeZlStation() { return Config().cf_ZlStn != 0; }

MeMark MeMarkOf(const MeFacts& f)
{
    // Consecutive is tested first and this matters for the next contact too: a contact that is
    // both a repeat and consecutive is stored as "C", and a "C" neighbour still blocks the contact
    // after it, where a "D" would not.
    if (f.consecutive)
        return MeMark::Consecutive;
    if (f.noStation || f.ownCall || f.area == MeArea::NotZl)
        return MeMark::Invalid;
    // Must come before the area test, because "S" scores and "D" does not: a second contact with a
    // station outside the Pacific in the same mode and hour would otherwise earn points again.
    if (f.repeat)
        return MeMark::Duplicate;
    if (f.area == MeArea::OutsidePacific)
        return MeMark::OutsidePacific;
    return MeMark::Counts;
}

wxString MeStatusText(MeMark mark)
{
    switch (mark) {
    case MeMark::OutsidePacific:
        return wxT("S");
    case MeMark::Consecutive:
        return wxT("C");
    case MeMark::Duplicate:
        return wxT("D");
    case MeMark::Invalid:
        return wxT("I");
    case MeMark::Counts:
        break;
    }
    return wxString();
}

MeMark MeMarkOfStatus(const wxString& status)
{
    const wxString s = Trimmed(status);
    if (s.empty())
        return MeMark::Counts;
    // Looks at the first character alone. An unknown letter becomes Invalid, so such a neighbour
    // does not make the next contact consecutive.
    switch (static_cast<char>(s[0].GetValue())) {
    case 'S':
        return MeMark::OutsidePacific;
    case 'C':
        return MeMark::Consecutive;
    case 'D':
        return MeMark::Duplicate;
    default:
        return MeMark::Invalid;
    }
}

bool MeMarkScores(MeMark mark) { return mark == MeMark::Counts || mark == MeMark::OutsidePacific; }

bool MeConsecutive(std::string_view base, std::string_view mode, std::string_view hour, std::string_view prevBase,
                   std::string_view prevMode, std::string_view prevHour, MeMark prevMark)
{
    // The empty test keeps two texts that parse to no call from matching each other. A "C"
    // neighbour still blocks: the same station in CW, SSB and CW again with nothing between, all
    // within one hour, gives a counted contact, "C" and "C".
    return !base.empty() && prevBase == base && prevMode != mode && prevHour == hour && prevMark != MeMark::Duplicate &&
           prevMark != MeMark::Invalid;
}

// Collects the facts first, folds them with MeMarkOf, and looks for the multiplier key last and
// only for a mark that scores. It writes nothing; the contact must not be in the log yet, or it
// would be found as its own neighbour and repeat.
MeVerdict MeJudge(wxSQLite3Database& db, arCall& call, const wxString& mode, const wxString& zDTime,
                  const wxString& ownBaseCall, bool zlStation, MeCallUse use)
{
    MeVerdict v;
    const wxString base = call.GetBaseCall();
    const wxString hour = MeHourOf(zDTime);
    v.facts.noStation = use == MeCallUse::Stored && call.IsEmpty();
    // An own call that is not set must not match a text whose base call is empty as well.
    v.facts.ownCall = !ownBaseCall.empty() && base == ownBaseCall;
    v.facts.area = MeAreaRule(call, zlStation, use);
    // The three reads see the log as one.
    ContestReadScope reads(db);
    // With no log table the facts that depend on the call alone still apply, but there is no
    // neighbour, no repeat and no holder of the key, so a prefix is taken as new.
    const bool haveLog = LogTableExists(db);
    if (haveLog && !call.IsEmpty()) {
        // The neighbour just before in time order.
        wxSQLite3Statement prev = ContestDbStatement(
            db, wxT("SELECT sql_callSign, sql_Mode, sql_zDTime, sql_Status FROM contLog WHERE sql_zDTime <= ? "
                    "ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;"));
        // Of several contacts at the same time the highest row id wins, the same tie rule by which
        // ScanMeCase sorts. Changing one without the other would let logging and re-scoring
        // disagree.
        prev.Bind(1, zDTime);
        // Each statement is read to its end: it stays with the connection.
        wxSQLite3ResultSet before = prev.ExecuteQuery();
        while (before.NextRow()) {
            // The converted texts are temporaries that live until MeConsecutive returns, which is
            // long enough because it compares its views and keeps none.
            const auto bytes = [](const wxString& text) { return std::string(text.utf8_str()); };
            v.facts.consecutive =
                MeConsecutive(bytes(base), bytes(mode), bytes(hour), bytes(arCall(before.GetAsString(0)).GetBaseCall()),
                              bytes(before.GetAsString(1)), bytes(MeHourOf(before.GetAsString(2))),
                              MeMarkOfStatus(before.GetAsString(3)));
        }

        // A counted contact of the station in this mode and hour.
        wxSQLite3Statement same = ContestDbStatement(
            db, wxT("SELECT sql_callSign, sql_Status, sql_zDTime FROM contLog WHERE sql_homeSign = ? AND "
                    "sql_Mode = ? AND sql_zDTime >= ? AND sql_zDTime < ?;"));
        same.Bind(1, base);
        same.Bind(2, mode);
        same.Bind(3, hour);
        same.Bind(4, PrefixEnd(hour));
        wxSQLite3ResultSet rows = same.ExecuteQuery();
        // The query narrows by base call, mode and time range; the status, the exact hour and the
        // base call parsed afresh from the call sign are tested here. An earlier "D" row in the
        // same hour therefore does not make a repeat. The loop has no break, so that the statement
        // is read to its end.
        while (rows.NextRow())
            if (!v.facts.repeat && MeStatusScores(rows.GetAsString(1)) && MeHourOf(rows.GetAsString(2)) == hour &&
                arCall(rows.GetAsString(0)).GetBaseCall() == base)
                v.facts.repeat = true;
    }
    v.mark = MeMarkOf(v.facts);
    // A contact that does not score leaves with an empty key, so it cannot claim a multiplier that
    // a later counted contact should bring.
    if (!MeMarkScores(v.mark))
        return v;
    const wxString key = MeMultKey(call.WpxPrefix(), mode);
    if (key.empty())
        return v;
    if (haveLog) {
        // A key counts whatever blanks follow it ("ZL2 CW " and "ZL2 CW").
        wxSQLite3Statement st =
            ContestDbStatement(db, wxT("SELECT 1 FROM contLog WHERE sql_nPref IN (?, ?) LIMIT 1;"));
        st.Bind(1, key);
        st.Bind(2, Trimmed(key));
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        bool held = false;
        while (rows.NextRow())
            held = true;
        // Leaving the key empty means the multiplier is already taken; the mark is not touched,
        // and the contact still earns its points.
        if (held)
            return v;
    }
    v.key = key;
    return v;
}

namespace {

// The stored statuses of the marks that score (MeMarkScores), as an SQL
// list.
std::string ScoringStatusList()
{
    // Built from MeMarkScores and MeStatusText so that the SQL totals follow the same rule as the
    // C++ code. Counts adds '' and OutsidePacific adds 'S', giving ('', 'S'). A new mark has to be
    // added to the loop's list to be considered.
    std::string list;
    for (const MeMark mark :
         {MeMark::Counts, MeMark::OutsidePacific, MeMark::Consecutive, MeMark::Duplicate, MeMark::Invalid}) {
        if (!MeMarkScores(mark))
            continue;
        std::string text = "'";
        // A quote inside an SQL text literal is written twice.
        for (const char c : std::string(MeStatusText(mark).utf8_str()))
            text += c == '\'' ? std::string("''") : std::string(1, c);
        list += (list.empty() ? "" : ", ") + text + "'";
    }
    return "(" + list + ")";
}

// The score's totals, kept with the log.
const KeptGrouping& TotalsGrouping()
{
    // These strings are static because the grouping below is given pointers into them, which must
    // stay valid as long as the grouping does. A NULL status is read as blank and so counts as a
    // scoring contact.
    static const std::string scores = "rtrim(ifnull(sql_Status,'')) IN " + ScoringStatusList();
    static const std::string points = "CASE WHEN " + scores + " THEN CAST(sql_Points AS INTEGER) ELSE 0 END";
    // The single blank that LogME stores when there is no new key is trimmed away here and adds no
    // multiplier.
    static const std::string multipliers =
        "CASE WHEN " + scores + " AND rtrim(ifnull(sql_nPref,'')) <> '' THEN 1 ELSE 0 END";
    // The order of the three expressions is the column order CountTotals reads: contacts, points,
    // multipliers. Change both together.
    static const KeptGrouping grouping{"me_totals", {}, {"1", points.c_str(), multipliers.c_str()}};
    return grouping;
}

MeTotals CountTotals(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    MeTotals t;
    ReadKeptGroups(db, TotalsGrouping(), [&t](wxSQLite3ResultSet& rows) {
        t.qsos = rows.GetInt(0);
        t.points = rows.GetInt64(1).GetValue();
        t.multipliers = rows.GetInt(2);
    }, lastKnown);
    return t;
}

}  // namespace

std::vector<KeptGrouping> MeFirstGridGroupings() { return {TotalsGrouping()}; }

MeTotals MeScore(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    // Without a log table the totals are all zero, and so is the score.
    if (!LogTableExists(db))
        return MeTotals{};
    return CountTotals(db, lastKnown);
}

ScoreBox MeScoreLabels(const MeTotals& totals)
{
    ScoreBox box;
    box.labels.push_back({wxString::Format(T(texts::MeScoreQsos), totals.qsos), std::nullopt});
    // The format takes plain ints, hence the casts from 64 bits. Three CW and two SSB contacts
    // that count make 3 * 2 + 2 * 1 = 8 points; with 3 multipliers the next label shows 24.
    box.labels.push_back({wxString::Format(T(texts::MeScorePoints), static_cast<int>(totals.points),
                                           totals.multipliers),
                          std::nullopt});
    box.labels.push_back({wxString::Format(T(texts::MeScoreTotal), static_cast<int>(totals.Score())), std::nullopt});
    return box;
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck MeCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    // The sent field holds the report alone; the received one report and
    // serial typed together.
    const RptSerial sent(Trimmed(entry.exchSent), wxT("0"), entry.mode, 3);
    const RptSerial received(entry.nmbRcvd, entry.mode, 3);
    if (!received.ok)
        check.Line2(texts::MeErrInvalidRcvd, keycode::FocusReceived);
    if (Trimmed(entry.callSign).empty())
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    else if (!sent.ok)
        check.Line1(texts::MeErrInvalidSent, keycode::FocusSent);
    return check;
}

LogResult LogME(const EntryFields& entry, wxString* serialText)
{
    // Read once before the steps are set up, so the judging step works with fixed values for this
    // contact.
    const wxString own = MeOwnBaseCall();
    const bool zl = MeZlStation();

    LogSteps steps;
    steps.sourceName = MeSourceName;
    steps.check = MeCheckEntry;
    steps.build = [](const EntryFields& e, ContactRow& row) {
        // Parsed exactly as in MeCheckEntry, with "0" standing in for the serial the sent field
        // does not hold; the two must stay alike, or a report could pass the check and be stored
        // differently.
        const RptSerial sent(Trimmed(e.exchSent), wxT("0"), e.mode, 3);
        row.rptSent = sent.report;
        // Pads the serial to three digits: 7 becomes "007", while 1234 stays "1234". The number is
        // only read here, so a contact that is not stored leaves it for the next attempt.
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        const RptSerial received(e.nmbRcvd, e.mode, 3);
        row.rptRcvd = received.report;
        row.nmbRcvd = received.serial;
        row.Name = e.nameCmnt;
    };
    // The judging step writes these two through references, and they are read again after
    // LogContact for the operator's message. They must therefore be declared outside the step.
    MeVerdict verdict;
    bool noPrefix = false;
    steps.judge = [&own, zl, &verdict, &noPrefix](wxSQLite3Database& db, ContactRow& row) {
        arCall call(row.callSign);
        noPrefix = call.WpxPrefix().empty();
        verdict = MeJudge(db, call, row.Mode, row.zDTime, own, zl, MeCallUse::Stored);
        row.Status = MeStatusText(verdict.mark);
        // A contact that does not score gets blank points, not "0"; the cast in TotalsGrouping is
        // not reached for it.
        row.Points = MeMarkScores(verdict.mark) ? wxString::Format(wxT("%d"), MePoints(row.Mode)) : wxString();
        row.nPref = verdict.key.empty() ? wxString(wxT(" ")) : verdict.key;
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    LogResult result = LogContact(NzartMemorialDescriptor(), entry, steps);
    if (!result.stored)
        return result;
    // The grid does not judge the area of a call without a WPX prefix while
    // it is typed; once stored, the operator is told why it is marked.
    if (noPrefix && !verdict.facts.consecutive) {
        if (verdict.mark == MeMark::Invalid && verdict.facts.area == MeArea::NotZl) {
            result.msgLine1 = T(texts::MeInvalidNotNz);
            result.beep = true;
        } else if (verdict.mark == MeMark::OutsidePacific) {
            result.msgLine1 = T(texts::MeWarnNotPacific);
            result.beep = true;
        }
    }
    ShellState& shell = Shell();
    // Done only past the test for a stored contact, so a refused entry does not use up a serial.
    shell.NextSerial = SerialAfter(shell.NextSerial);
    if (serialText)
        *serialText = SerialDisplayText(NzartMemorialDescriptor(), shell.NextSerial, 0);
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

GridCell MeGridCell(const LoggedContact& contact, const TextWidth& width)
{
    GridCell cell;
    cell.text = MarkedSerialCellText(contact, T(texts::MeGridCallTemplate), width);
    // The mode sets a base colour and the status tests below overwrite it: a CW contact starts
    // cyan and turns red with white text when it is a "D". A counted contact with a blank status
    // keeps its mode colour.
    if (contact.mode.StartsWith(wxT("C")))
        cell.background = CyanColour;
    else if (contact.mode.StartsWith(wxT("F")))
        cell.background = LightGreenColour;
    if (contact.status.StartsWith(wxT("D"))) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    } else if (contact.status.StartsWith(wxT("I"))) {
        cell.background = YellowColour;
    } else if (contact.status.StartsWith(wxT("C"))) {
        cell.background = TanColour;
    } else if (contact.status.StartsWith(wxT("S"))) {
        cell.background = DatabasePinkColour;
    }
    cell.seq = contact.seq;
    return cell;
}

namespace {

// Reads what the grid shows; the cells, which measure text, are made after
// the database is given back.
MeGridModel ReadMeGrid(wxSQLite3Database& db, const MeGridInput& input, std::vector<LoggedContact>& shown)
{
    MeGridModel m;
    arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = ModeEntryColours(input.mode);
    const wxString now = FormatContactTime(input.now);
    // The contacts of the current clock hour.
    const wxString hour = MeHourOf(now);
    const bool haveLog = LogTableExists(db);
    // Holds its own copy of the width, so the function does not depend on the input object when
    // cells are made later.
    const auto cellOf = [width = input.width](const LoggedContact& c) { return MeGridCell(c, width); };
    ContactListing listing;
    // This range over the current hour serves the grid when no call is typed; with a call the
    // whole listing is replaced below.
    listing.where = wxT("sql_zDTime >= ? AND sql_zDTime < ?");
    listing.values = {hour, PrefixEnd(hour)};

    if (haveLog && m.callEntered) {
        // ... of every station whose base call begins with the typed one, in
        // call order, and every contact of exactly that station.
        listing = StationsBeginningWith(db, m.enteredBase, wxString(), TimeRange{hour, PrefixEnd(hour)}, input.lastKnown);
        GridQuery<LoggedContact> query = ContactGridQuery(input, listing, MeSourceName, cellOf);
        query.keep = [base = m.enteredBase](const LoggedContact& c) { return BaseCallBeginsWith(c, base); };
        ReadGridWindow(db, query, m.page, shown);
        m.otherContacts = ContactsOfStation(db, m.enteredBase);
    } else if (haveLog) {
        listing.order = CallOrTimeOrder(input.tableOrder);
        ReadGridWindow(db, ContactGridQuery(input, listing, MeSourceName, cellOf), m.page, shown);
        // Totals are read only when no call is typed, because the score labels are shown only
        // then.
        m.totals = MeScore(db, input.lastKnown);
    }

    // Ends here without a verdict: the entry status keeps its default blank, and there is neither
    // a message nor a beep.
    if (!m.callEntered) {
        m.showScore = true;
        m.score = MeScoreLabels(m.totals);
        return m;
    }

    // The verdict on the typed call, its colours and its message.
    const MeVerdict v = MeJudge(db, call, input.mode, now, MeOwnBaseCall(), MeZlStation(), MeCallUse::Typing);
    // A counted contact shows one blank here, although MeStatusText gives an empty text for it.
    m.entryStatus = v.mark == MeMark::Counts ? wxString(wxT(" ")) : MeStatusText(v.mark);
    switch (v.mark) {
    case MeMark::Duplicate:
        m.entryStatusColour = EntryStatusColour::Duplicate;
        break;
    case MeMark::Consecutive:
        m.entryStatusColour = EntryStatusColour::Warning;
        m.message = T(texts::MeInvalidConsecutive);
        break;
    case MeMark::Invalid:
        m.entryStatusColour = EntryStatusColour::Warning;
        // While a call is typed noStation stays false, so an invalid mark has just two causes, the
        // area or the own call. When both hold, the area message is shown.
        m.message = T(v.facts.area == MeArea::NotZl ? texts::MeInvalidNotNz : texts::MeWarnOwnCall);
        break;
    case MeMark::OutsidePacific:
        m.entryStatusColour = EntryStatusColour::Warning;
        m.message = T(texts::MeWarnNotPacific);
        break;
    case MeMark::Counts:
        // A new multiplier is announced without a status colour, and so without the beep decided
        // below.
        if (!v.key.empty())
            m.message = T(texts::MeNewMultiplier);
        break;
    }
    // The colour is set for each mark except Counts, so the beep also sounds for an "S" contact,
    // although that one scores.
    m.beep = m.entryStatusColour.has_value();
    return m;
}

}  // namespace

MeGridModel MeGrid(wxSQLite3Database& db, const MeGridInput& input)
{
    return BuildGridModel(db, input, ReadMeGrid, FinishGridCellsAtWidth<MeGridCell>);
}

MeGridModel MeGrid(const MeGridInput& input)
{
    return BuildGridModel(MeSourceName, __LINE__, input, ReadMeGrid, FinishGridCellsAtWidth<MeGridCell>);
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatMECollector(const wxString& choice)
{
    CollectorRules rules;
    // Blank statuses come in by this rule and "S" by the one below; together they match the
    // contacts that MeStatusScores accepts.
    rules.counts = StatCountRule::TrimmedEmpty;
    // Contacts outside the South Pacific count like the others.
    rules.alsoCounts = [](const StatRow& row) {
        return MeMarkOfStatus(wxString::FromUTF8(row.status)) == MeMark::OutsidePacific;
    };
    rules.scoring = StatScoring::Multipliers;
    // A key stands only on the contact that first brought it, so adding one for each stored key
    // gives the new multipliers of an hour.
    rules.newMultipliers = [](const StatRow& row) {
        return Trimmed(wxString::FromUTF8(row.nPref)).empty() ? 0 : 1;
    };
    rules.passes = HfBandChoicePasses;
    return std::make_unique<BinsCollector>(std::move(rules), choice, ChartPeriod{8, 11, 32, 35});
}

// ---------------------------------------------------------------------------
// Re-score.

void ScanMeCase(ScanTable& table, const ScanContext& context)
{
    // Judges the selected rows afresh. Rows outside the selection keep their stored mark, yet
    // still act as neighbours, as earlier contacts for repeats and as holders of keys.
    const bool zl = MeZlStation();
    // The rules are asked once for each distinct call.
    struct CallFacts {
        std::uint32_t baseId = 0, prefixId = 0;
        std::string_view base;  // kept by `bases`
        MeFacts facts;          // own call, area and whether it is a station at all
        bool hasPrefix = false;
        std::string_view prefix;  // kept by `prefixes`
    };
    ScanTextIds calls(table.rows.size() / 2), bases(table.rows.size() / 2), prefixes, modes, hours;
    const std::vector<std::uint32_t> callOf = NumberCalls(calls, table);
    std::vector<CallFacts> callFacts;
    callFacts.reserve(calls.size());
    // Facts are added in the order of the call numbers, so callFacts[n] belongs to call number n;
    // skipping a call here would shift the rest.
    for (std::uint32_t call = 0; call < calls.size(); ++call) {
        arCall parsed(TextOf(calls.Text(call)));
        CallFacts f;
        const wxString base = parsed.GetBaseCall();
        f.baseId = bases.Intern(std::string(base.utf8_str()));
        f.base = bases.Text(f.baseId);
        f.facts.noStation = parsed.IsEmpty();
        f.facts.ownCall = !context.ownBaseCall.empty() && base == context.ownBaseCall;
        f.facts.area = MeAreaRule(parsed, zl, MeCallUse::Stored);
        f.prefixId = prefixes.Intern(std::string(parsed.WpxPrefix().utf8_str()));
        f.prefix = prefixes.Text(f.prefixId);
        f.hasPrefix = !f.prefix.empty();
        callFacts.push_back(f);
    }

    // Every contact in time order; contacts stored at the same time in the
    // order they were stored.
    std::vector<std::size_t> order(table.rows.size());
    // Positions are sorted and not the rows themselves, because callOf is indexed by a row's place
    // in the table.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The times begin with the date and compare as text. The row id settles ties, since std::sort
    // gives no order of its own to equal elements.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const ScanRow& x = table.rows[a];
        const ScanRow& y = table.rows[b];
        const int c = x.zDTime.compare(y.zDTime);
        return c != 0 ? c < 0 : x.rowId < y.rowId;
    });

    // Keys taken, trailing blanks removed; those held by contacts outside
    // the selection stand as earlier ones.
    std::unordered_set<std::string> keys;
    for (const ScanRow& row : table.rows)
        if (!row.selected && MeStatusScores(table.StoredText(row, ScanStatus))) {
            const wxString key = Trimmed(table.StoredText(row, ScanNPref));
            if (!key.empty())
                keys.insert(std::string(key.utf8_str()));
        }

    // Station, mode and hour of every counted contact, by their numbers.
    ScanKeyIds<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, ScanKeyHash> counted(table.rows.size());
    MemoByIds<ScanText> pointsOfMode;
    // The key of each prefix and mode, and whether it is taken already (it
    // then stays taken).
    struct Key {
        std::string text;
        bool taken = false;
    };
    MemoByIds<Key, 2> keyOf;
    const ScanRow* prev = nullptr;
    std::string_view prevBase;
    MeMark prevMark = MeMark::Counts;
    for (const std::size_t r : order) {
        ScanRow& row = table.rows[r];
        const CallFacts& facts = callFacts[callOf[r]];
        // The same 13 characters as MeHourOf, taken as a view without a copy; a shorter time is
        // used whole.
        const std::string_view hour = row.zDTime.substr(0, 13);
        const std::uint32_t mode = modes.Intern(row.mode);
        // A repeat is the same base call, mode and dated hour, so the three numbers together
        // identify it.
        const auto group = std::make_tuple(facts.baseId, mode, hours.Intern(hour));
        MeMark mark;
        if (!row.selected) {
            mark = MeMarkOfStatus(table.StoredText(row, ScanStatus));
        } else {
            MeFacts f = facts.facts;
            // The first row in time order has no neighbour, hence the test of prev before it is
            // used.
            f.consecutive = prev && MeConsecutive(facts.base, row.mode, hour, prevBase, prev->mode,
                                                  prev->zDTime.substr(0, 13), prevMark);
            f.repeat = counted.Contains(group);
            mark = MeMarkOf(f);
            if (mark != MeMark::Counts)
                row.value[ScanStatus] = table.Keep(MeStatusText(mark).utf8_str().data());
            if (MeMarkScores(mark)) {
                row.value[ScanPoints] = pointsOfMode.Of(
                    {mode}, [&] { return table.Keep(std::to_string(MePoints(TextOf(row.mode)))); });
                // The first counted contact of a key carries it; the later
                // ones carry none.
                row.value[ScanNPref].clear();
                if (facts.hasPrefix) {
                    Key& key = keyOf.Of({facts.prefixId, mode}, [&] {
                        return Key{std::string(MeMultKey(TextOf(facts.prefix), TextOf(row.mode)).utf8_str())};
                    });
                    // For "ZL2" in "CW " the key text is "ZL2 CW ". Its trimmed form "ZL2 CW" is
                    // tried against the set, which holds trimmed keys as well; if it was not
                    // there, this row stores the untrimmed text. Either way the key is then marked
                    // as taken, so later contacts skip the lookup.
                    if (!key.taken) {
                        std::string trimmed = key.text;
                        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
                        if (keys.insert(trimmed).second)
                            row.value[ScanNPref] = table.Keep(key.text);
                        key.taken = true;
                    }
                }
            }
            context.Pulse();
        }
        // Must follow the repeat test above, or a contact would find itself. Contacts marked "C",
        // "D" or "I" are left out, so they do not turn a later contact into a repeat.
        if (MeMarkScores(mark))
            counted.Intern(group);
        // Updated for each row whatever its mark or selection, because consecutive means the
        // direct neighbour in time: one contact with another station in between is enough to lift
        // the block.
        prev = &row;
        prevBase = facts.base;
        prevMark = mark;
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildNzartMemorial()
{
    ContestDescriptor d = Logging(MeContestNumber, "ME");
    d.review.layout = &MeReviewLayout;
    d.name = "NZART Memorial";
    d.about = {"NZART Memorial", AboutList::ZealandSupported, 443};
    d.pageChoosesCategory = true;
    d.times = "08:00, 27h";
    d.entryBoxes = Boxes(Band80, nullptr, ModesCwSsb);
    d.logWindows.statCollector = StatCollectorOf<StatMECollector>;
    d.cabrillo.name = "MEMORIAL";
    d.cabrillo.earlierName = "Memorial";
    // Computed from the log at the time of asking, by the same totals that feed the score labels.
    d.cabrillo.claimedScore = [](wxSQLite3Database& db) { return MeScore(db).Score(); };
    d.prefixCheckLabel = "ZL";
    d.sendsSerials = true;
    d.firstGridGroupings = MeFirstGridGroupings;
    d.scan.ownCase = ScanMeCase;
    d.scan.fields = FieldCallSign | FieldMode | FieldZDTime;
    SetColumns(d.logWindows.columns, {"sql_nPref"});
    SetColumns(d.review.columns, {"sql_nPref"});
    d.logWindows.worked = {WorkedBuilder::OneBand, 2};
    d.periodClock = PeriodClock::Hour;
    // The grid lists and judges by clock hour, so it has to be refreshed when the hour turns: a
    // station that was a repeat at 09:59 may be worked again at 10:00.
    d.minuteRefresh = {[](int, int m) { return m == 0; }, false, command_texts::RefreshMinute23};
    d.logWindows.tail = LogWindowTail::PrefixToBlank;
    d.cabrillo.operatorRule = CabrilloOperatorRule::AlwaysSingle;
    d.cabrillo.modeRule = CabrilloModeRule::CategoryMode;
    // Follows from Band80 being the only band list the entry boxes and MeSetupControls use.
    d.cabrillo.fixedBand = "80M";
    d.cabrillo.transmitterRule = CabrilloTransmitterRule::NoLine;
    d.cabrillo.omitsEmptyCategories = true;
    d.cabrillo.powerList = CabrilloPowerList::Qrp100;
    d.cabrillo.noSubmit = true;
    d.edit.saver = &MeSaveEdit;
    d.configPage = ConfigPage::ZlSections;
    d.configPlacement.categoryRowRaised = true;
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 7, 1); };
    d.calendar.periodFrom = [](const wxString& date) { return SameHoursOnTwoDays(date, wxT("08:00"), wxT("11:00")); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.twoParts = true;
    d.logWindows.bandItems = LogBandItems::LogOnly;
    return d;
}

}  // namespace

const ContestDescriptor& NzartMemorialDescriptor()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ContestDescriptor described = BuildNzartMemorial();
    return described;
}
