/*
 * Carries a DX contest from set-up through logging, live grid, totals and re-score, with what
 * differs between contests passed in as DxParams, DxRules and DxGridRules. Log QSO and the live
 * grid judge one contact against the stored log through DxJudge and KeyExists. The re-score works
 * on a table in memory instead: ScanDxCase marks the statuses, and ScanDxMults then gives points
 * and multiplier marks to rows whose status is blank. Both routes must agree on scopes, trimming
 * and what a blank status means, or a re-score would change a log that was entered correctly.
 */
#include "contests/dxlayer.h"

#include "contests/alarac.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/entry_dispatch.h"
#include "core/station_network.h"
#include "contests/stat_bins.h"

#include <wx/hashmap.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

std::string Bytes(const wxString& text) { return std::string(text.utf8_str()); }
wxString Text(std::string_view bytes) { return TextOf(bytes); }

// With nothing but blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
// text is erased. Only blanks are cut, not tabs.
std::string TrimmedBytes(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Three characters with the trailing blank, the same width as "SSB". Comparisons need this exact
// text, since "CW" alone is not equal to it.
const wxString CwMode = wxT("CW ");
const wxString SsbMode = wxT("SSB");

}  // namespace

// ---------------------------------------------------------------------------
// Set-up.

bool DxSendsSerial(const DxParams& params, const ContestConfig& record)
{
    // A contest whose sides send different exchanges sets serialBySide, which then decides alone;
    // the fixed flag is read only without it.
    return params.serialBySide ? params.serialBySide(record) : params.sendsSerial;
}

// Gives a single-mode contest its starting parameters, with stations, prefixes and countries each
// judged per band. The result is a value, so the caller can change single fields afterwards. Phone
// takes the BandsHF5 list, CW the BandsHF list.
DxParams DxOneModeParams(int contest, const char* sourceName, bool phone)
{
    DxParams p;
    p.contest = contest;
    p.sourceName = sourceName;
    if (phone)
        p.bands.assign(std::begin(BandsHF5), std::end(BandsHF5));
    else
        p.bands.assign(std::begin(BandsHF), std::end(BandsHF));
    p.fallbackBand = " 20 m ";
    p.modes = DxModeRule::SingleFromConfig;
    p.duplicateScope = DxScope::Band;
    p.prefScope = DxScope::Band;
    p.ctryScope = DxScope::Band;
    return p;
}

// Prepares the band and mode boxes from the configuration and settles the choice for the rest of
// the program: the band goes back into the record, the mode into the shell state. The parameters
// must name at least one band, because the selected entry is read without a further test.
DxSetup DxSetupControls(ContestConfig& record, const DxParams& params)
{
    DxSetup s;
    for (const char* b : params.bands)
        s.bands.push_back(T(b));
    const wxString stored = GetField(record.cf_Band);
    s.bandSelection = -1;
    // Case is ignored here but blanks are not. An empty stored band matches nothing and leaves the
    // choice to the fallback.
    for (std::size_t i = 0; i < s.bands.size(); ++i)
        if (!stored.empty() && s.bands[i].Lower() == stored.Lower()) {
            s.bandSelection = static_cast<int>(i);
            break;
        }
    // Reached when the stored band is empty or not one of this contest's. If the fallback text is
    // missing from the list too, the first band is taken.
    if (s.bandSelection < 0) {
        const auto fallback = std::find(s.bands.begin(), s.bands.end(), T(params.fallbackBand));
        s.bandSelection = fallback == s.bands.end() ? 0 : static_cast<int>(fallback - s.bands.begin());
    }
    // Keeps record and box in step; without it a band left from another contest would stay in the
    // record and be used for the score.
    SetField(record.cf_Band, s.bands[static_cast<std::size_t>(s.bandSelection)]);

    const wxString curMode = GetField(record.cf_CurMode);
    switch (params.modes) {
    case DxModeRule::SingleFromConfig:
        // Only "PH" gives phone; every other configured mode, an empty one included, gives CW.
        s.modes = {GetField(record.cf_Mode) == wxT("PH") ? SsbMode : CwMode};
        break;
    case DxModeRule::MixedTwo:
        s.modes = {CwMode, SsbMode};
        // With both modes offered, anything but SSB selects CW, so an empty current mode starts in
        // CW.
        s.modeSelection = curMode == SsbMode ? 1 : 0;
        break;
    case DxModeRule::ByCurrentMode:
        s.modes = {curMode == SsbMode ? SsbMode : CwMode};
        break;
    case DxModeRule::ByConfigMode: {
        const wxString mode = GetField(record.cf_Mode);
        if (mode == wxT("MIX")) {
            s.modes = {CwMode, SsbMode};
            // The opposite default to MixedTwo: here anything but the exact CW text selects SSB,
            // so an empty current mode starts in phone.
            s.modeSelection = curMode == CwMode ? 0 : 1;
        } else {
            s.modes = {mode == wxT("SSB") ? SsbMode : CwMode};
        }
        break;
    }
    case DxModeRule::PhoneOnly:
        s.modes = {SsbMode};
        break;
    }
    // The cases with one mode leave modeSelection as it was made, so this index relies on its
    // starting value being 0.
    const wxString& mode = s.modes[static_cast<std::size_t>(s.modeSelection)];
    s.modeSel = mode == CwMode ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    // Shared with the rest of the program through the shell state, so calling the set-up again
    // changes the mode seen elsewhere.
    Shell().ContestModeSel = s.modeSel;
    return s;
}

wxString SpacedDigits(const wxString& digits)
{
    wxString out;
    for (std::size_t i = 0; i < digits.length(); ++i) {
        // The blank goes before each digit but the first, so "14" becomes "1 4" with none left at
        // the end.
        if (i)
            out += wxT(' ');
        out += digits[i];
    }
    return out;
}

wxString DxNumberText(long long value, int minDigits)
{
    wxString text;
    AppendNumber(text, value, minDigits, '0');
    return text;
}

// ---------------------------------------------------------------------------
// Countries.

DxCountry DxSplitCountry(const wxString& text)
{
    // Log QSO, the live grid, the editor and the country filling of the re-score all split here.
    // That keeps the stored country texts equal, which the multiplier keys need.
    const AlCountry split = AlSplitCountry(Trimmed(text));
    return {Trimmed(split.country), Trimmed(split.continent)};
}

bool DxSameCountry(const wxString& country, const wxString& own)
{
    // An own country that is not set equals nothing, not even an empty worked country. The
    // comparison respects case, unlike that of the continents below.
    const wxString o = Trimmed(own);
    return !o.empty() && Trimmed(country) == o;
}

bool DxSameContinent(const wxString& continent, const wxString& own)
{
    const wxString o = Trimmed(own);
    return !o.empty() && Trimmed(continent).CmpNoCase(o) == 0;
}

wxString DxLookupCountry(const wxString& callSign)
{
    // The country database is opened for this one lookup. When it is not available the result is
    // empty, which callers treat as an unknown country.
    DXCCDB countries(false, wxT("DX contest"));
    if (!countries.IsAvailable())
        return wxString();
    return Trimmed(countries.LookupCountry(Trimmed(callSign), -1));
}

wxString DxWorkedCountry(const wxString& callText, const wxString& shownForCall, const wxString& shownCountry)
{
    const wxString call = Trimmed(callText);
    // The country on display is reused only when it was shown for this very call. That keeps a
    // choice the operator made, while a display left from an earlier call leads to a fresh lookup.
    if (!call.empty() && call == Trimmed(shownForCall))
        return shownCountry;
    return call.empty() ? wxString() : DxLookupCountry(call);
}

// ---------------------------------------------------------------------------
// Rules helpers.

DxStation DxStationOf(const ContestConfig& record)
{
    // The fields are filled by position, so this order has to follow the members of DxStation. All
    // texts are trimmed here, and OwnCall relies on that when it compares the base call directly.
    return {Trimmed(GetField(record.cf_BaseCall)), Trimmed(GetField(record.cf_Country)),
            Trimmed(GetField(record.cf_Contnt)), Trimmed(GetField(record.cf_ItuZone)),
            DxSplitCountry(GetField(record.cf_HostName)).country};
}

DxReceived DxReceivedOf(const DxRules& rules, const wxString& text, const wxString& mode,
                        const wxString& countryText)
{
    // receivedIn is for exchanges whose form depends on the worked country and takes precedence
    // when set. Otherwise the country text is ignored and received must be set.
    return rules.receivedIn ? rules.receivedIn(text, mode, countryText) : rules.received(text, mode);
}

std::string DxScopedKey(DxScope scope, std::string_view key, std::string_view band, std::string_view mode)
{
    std::string scoped;
    AssignScopedKey(scoped, scope, key, band, mode);
    return scoped;
}

// Builds the text under which a key is held in a set, so that one set serves any scope. Key "05"
// in band scope on " 20 m " becomes "05", a line feed and " 20 m ". The line feed keeps the parts
// from running together, which could make two different pairs look alike.
void AssignScopedKey(std::string& scoped, DxScope scope, std::string_view key, std::string_view band,
                     std::string_view mode)
{
    // Assigning into the caller's string keeps its room, which spares an allocation for each row
    // of a re-score.
    scoped.assign(key.data(), key.size());
    switch (scope) {
    case DxScope::Band:
        scoped += '\n';
        scoped += band;
        break;
    case DxScope::Mode:
        scoped += '\n';
        scoped += mode;
        break;
    case DxScope::BandMode:
        scoped += '\n';
        scoped += band;
        scoped += '\n';
        scoped += mode;
        break;
    case DxScope::Log:
    case DxScope::None:
        break;
    }
}

// Asks whether the stored log already holds a multiplier key within the scope. An empty key, a
// scope of None or a log without its table all answer no, so a caller that must not mark a key
// under None has to check the scope itself.
bool KeyExists(wxSQLite3Database& db, DxKeyColumn column, const wxString& key, DxScope scope, const wxString& band,
               const wxString& mode)
{
    const wxString k = Trimmed(key);
    if (k.empty() || scope == DxScope::None || !LogTableExists(db))
        return false;
    // The fixed texts of every column and scope; the values are bound.  A
    // key counts whatever blanks follow it.
    static const char* const Sql[2][4] = {
        {"SELECT 1 FROM contLog WHERE sql_nPref IN (?, ?) AND sql_Band = ? LIMIT 1;",
         "SELECT 1 FROM contLog WHERE sql_nPref IN (?, ?) AND sql_Mode = ? LIMIT 1;",
         "SELECT 1 FROM contLog WHERE sql_nPref IN (?, ?) AND sql_Band = ? AND sql_Mode = ? LIMIT 1;",
         "SELECT 1 FROM contLog WHERE sql_nPref IN (?, ?) LIMIT 1;"},
        {"SELECT 1 FROM contLog WHERE sql_nCtry IN (?, ?) AND sql_Band = ? LIMIT 1;",
         "SELECT 1 FROM contLog WHERE sql_nCtry IN (?, ?) AND sql_Mode = ? LIMIT 1;",
         "SELECT 1 FROM contLog WHERE sql_nCtry IN (?, ?) AND sql_Band = ? AND sql_Mode = ? LIMIT 1;",
         "SELECT 1 FROM contLog WHERE sql_nCtry IN (?, ?) LIMIT 1;"}};
    const int c = column == DxKeyColumn::NPref ? 0 : 1;
    // Picks the statement by scope; None has returned above, so the last index stands for the
    // whole log.
    const int s = scope == DxScope::Band ? 0 : scope == DxScope::Mode ? 1 : scope == DxScope::BandMode ? 2 : 3;
    wxSQLite3Statement st = ContestDbStatement(db, T(Sql[c][s]));
    int p = 1;
    // The places are filled in the order of the statement: the key bare, the key with one blank
    // after it, then band and mode where the scope has them.
    st.Bind(p++, k);
    st.Bind(p++, k + wxT(" "));
    if (s == 0 || s == 2)
        st.Bind(p++, band);
    if (s == 1 || s == 2)
        st.Bind(p++, mode);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    bool found = false;
    // LIMIT 1 allows one row at most; stepping on until there is none brings the SQLite statement
    // to its end, so it does not keep a read open.
    while (rows.NextRow())
        found = true;
    return found;
}

// Looks for an earlier contact with the same base call in the scope. Only rows with a blank status
// are considered, so a station whose earlier contact was invalid can still count now.
bool DxEarlierCounted(wxSQLite3Database& db, const wxString& homeSign, DxScope scope, const wxString& band,
                      const wxString& mode)
{
    if (homeSign.empty() || !LogTableExists(db))
        return false;
    const bool withMode = scope == DxScope::BandMode || scope == DxScope::Mode;
    const bool withBand = scope != DxScope::Mode && scope != DxScope::Log;
    static const char* const Sql[4] = {
        "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND rtrim(ifnull(sql_Status,'')) = '' LIMIT 1;",
        "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND rtrim(ifnull(sql_Status,'')) = '' "
        "LIMIT 1;",
        "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Mode = ? AND rtrim(ifnull(sql_Status,'')) = '' "
        "LIMIT 1;",
        "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND sql_Mode = ? "
        "AND rtrim(ifnull(sql_Status,'')) = '' LIMIT 1;"};
    // Band adds 1 and mode adds 2 to the index: whole log 0, band 1, mode 2, band and mode 3. The
    // order of the four statements depends on this.
    wxSQLite3Statement st = ContestDbStatement(db, T(Sql[(withBand ? 1 : 0) + (withMode ? 2 : 0)]));
    int p = 1;
    st.Bind(p++, homeSign);
    if (withBand)
        st.Bind(p++, band);
    if (withMode)
        st.Bind(p++, mode);
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    bool found = false;
    while (rows.NextRow())
        found = true;
    return found;
}

namespace {

bool OwnCall(const DxContact& contact, const DxStation& station)
{
    // Without the first test, an own call that is not configured would match contacts with an
    // empty base call.
    return !station.ownBase.empty() && contact.homeSign == station.ownBase;
}

bool PassesRule(const DxRules& rules, const DxContact& contact, const DxStation& station)
{
    // A contest without a counts rule accepts each contact here; the callback is optional.
    return !rules.counts || rules.counts(contact, station);
}

}  // namespace

// Invalid is decided before duplicate, so the own call is reported as invalid even when it stands
// in the log already. The log is searched only for contacts that pass the rules.
QsoStatus DxJudge(wxSQLite3Database& db, const DxRules& rules, const DxContact& contact, const DxStation& station)
{
    if (OwnCall(contact, station) || !PassesRule(rules, contact, station))
        return QsoStatus::Invalid;
    if (DxEarlierCounted(db, contact.homeSign, rules.params->duplicateScope, contact.band, contact.mode))
        return QsoStatus::Duplicate;
    return QsoStatus::Counts;
}

// Returns the points and just those keys the log does not hold yet; an empty key means no new
// multiplier. It has to run before the contact is stored, because its own row would otherwise make
// the keys look worked.
DxScore DxScoreLive(wxSQLite3Database& db, const DxRules& rules, const DxContact& contact, const DxStation& station)
{
    DxScore s;
    s.points = rules.points(contact, station);
    const DxKeys keys = rules.keys(contact, station);
    if (!keys.pref.empty() &&
        !KeyExists(db, DxKeyColumn::NPref, keys.pref, rules.params->prefScope, contact.band, contact.mode))
        s.keys.pref = keys.pref;
    if (!keys.ctry.empty() &&
        !KeyExists(db, DxKeyColumn::NCtry, keys.ctry, rules.params->ctryScope, contact.band, contact.mode))
        s.keys.ctry = keys.ctry;
    return s;
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck DxCheckEntry(const DxRules& rules, const EntryFields& entry, const wxString& countryText)
{
    EntryCheck check;
    // The sent field holds a report alone, so a serial of "0" is supplied to let the parser judge
    // the report.
    const RptSerial sent(Trimmed(entry.exchSent), wxT("0"), entry.mode, 3);
    const DxReceived received = DxReceivedOf(rules, entry.nmbRcvd, entry.mode, countryText);
    if (!received.ok)
        check.Line2(received.error ? received.error : rules.receivedError, keycode::FocusReceived);
    if (Trimmed(entry.callSign).empty())
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    else if (!sent.ok)
        check.Line1(texts::DxErrInvalidSent, keycode::FocusSent);
    return check;
}

// Describes the DX part of logging as steps and leaves running them to LogContact. The build and
// judge steps refer to locals of this function, so the steps must not be kept beyond the call.
LogResult LogDx(const ContestDescriptor& described, const DxRules& rules, const EntryFields& entry,
                const DxCountryPick& pick, const wxString& sentNumber, wxString* serialText)
{
    const DxStation station = DxStationOf(Config());
    const DxCountry country = DxSplitCountry(pick.text);

    LogSteps steps;
    steps.sourceName = rules.params->sourceName;
    steps.check = [&rules, &pick](const EntryFields& e) { return DxCheckEntry(rules, e, pick.text); };
    steps.build = [&](const EntryFields& e, ContactRow& row) {
        row.rptSent = Trimmed(e.exchSent);
        row.nmbSent = sentNumber;
        // Parsed a second time with the same inputs as in the check, since that step returns only
        // its messages.
        const DxReceived received = DxReceivedOf(rules, e.nmbRcvd, e.mode, pick.text);
        row.rptRcvd = received.report;
        row.nmbRcvd = received.number;
        row.Country = country.country;
        row.Contnt = country.continent;
        // The "Y" records that the operator chose the country among candidates; WwGridCell shows
        // it as a plus.
        row.Multpl = pick.fromCandidates ? wxString(wxT("Y")) : wxString();
        row.Name = e.nameCmnt;
        row.Host = ComputerName();
        if (rules.params->storesRadio)
            row.Radio = e.radioText;
    };
    steps.judge = [&](wxSQLite3Database& db, ContactRow& row) {
        // Filled by position from the row, so build must have run before judge. The country comes
        // from the split pick, not from the row.
        DxContact c{row.callSign, row.homeSign, row.Band, row.Mode, country.country, country.continent, row.nmbRcvd,
                    row.rptRcvd};
        const QsoStatus status = DxJudge(db, rules, c, station);
        row.Status = status == QsoStatus::Duplicate ? wxString(wxT("D"))
                     : status == QsoStatus::Invalid ? wxString(wxT("I"))
                                                    : wxString();
        // Set first for every verdict and replaced below for a contact that counts. Duplicates and
        // invalid contacts also get no multiplier marks.
        row.Points = T(rules.uncountedPoints);
        if (status == QsoStatus::Counts) {
            const DxScore score = DxScoreLive(db, rules, c, station);
            row.Points = score.points;
            row.nPref = score.keys.pref;
            row.nCtry = score.keys.ctry;
        }
    };
    steps.countsQso = rules.params->countsQso;
    steps.clearsName = true;
    steps.resetsSent = true;
    LogResult result = LogContact(described, entry, steps);
    // The serial moves on only after the contact was stored, so a refused entry or a failed write
    // leaves the number to be sent again.
    if (result.stored && DxSendsSerial(*rules.params, Config())) {
        ShellState& shell = Shell();
        shell.NextSerial = SerialAfter(shell.NextSerial);
        // The text shows the next serial, not the one just logged. Callers that display something
        // else leave the pointer null.
        if (serialText)
            *serialText = SerialDisplayText(described, shell.NextSerial, 0);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Totals, summary and score.

bool DxAllBandsCategory(const wxString& category)
{
    // The category is a display text, so the decision rests on finding either phrase anywhere in
    // it. Every other text is taken as a single-band category.
    return category.Contains(T(texts::DxAllBandsCategory)) || category.Contains(T(texts::DxMultiCategory));
}

namespace {

struct BandCounts {
    std::vector<std::pair<wxString, DxBandTotals>> bands;
};

// The band totals, kept with the log.
const KeptGrouping BandTotalsGrouping{
    "dx_bands",
    {"sql_Band"},
    {"1", "CASE WHEN rtrim(ifnull(sql_Status,'')) = '' THEN CAST(sql_Points AS INTEGER) ELSE 0 END",
     "CASE WHEN rtrim(ifnull(sql_Status,'')) = '' AND rtrim(ifnull(sql_nPref,'')) <> '' THEN 1 ELSE 0 END",
     "CASE WHEN rtrim(ifnull(sql_Status,'')) = '' AND rtrim(ifnull(sql_nCtry,'')) <> '' THEN 1 ELSE 0 END",
     "CASE WHEN substr(ifnull(sql_Status,''),1,1) <> 'D' THEN 1 ELSE 0 END",
     "CASE WHEN substr(ifnull(sql_Status,''),1,1) <> 'D' AND substr(ifnull(sql_Mode,''),1,1) = 'C' THEN 1 ELSE 0 END",
     "CASE WHEN rtrim(ifnull(sql_Status,'')) <> '' THEN 1 ELSE 0 END"},
};


// Reads one line per band. Column 0 is the band and columns 1 to 7 follow the value list of
// BandTotalsGrouping, so a change in that list has to be repeated in these indexes.
BandCounts CountBands(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    BandCounts counts;
    ReadKeptGroups(db, BandTotalsGrouping, [&counts](wxSQLite3ResultSet& rows) {
        DxBandTotals t;
        t.qsos = rows.GetInt(1);
        t.points = rows.GetInt64(2).GetValue();
        t.prefMarks = rows.GetInt(3);
        t.ctryMarks = rows.GetInt(4);
        t.notRepeats = rows.GetInt(5);
        t.cwNotRepeats = rows.GetInt(6);
        t.uncounted = rows.GetInt(7);
        counts.bands.emplace_back(rows.GetAsString(0), t);
    }, lastKnown);
    return counts;
}

}  // namespace

DxTotals DxTotalsOf(wxSQLite3Database& db, const DxParams& params, const wxString& category,
                    const wxString& currentBand, LastKnownKeptGroups* lastKnown)
{
    DxTotals totals;
    // Sized before the table is looked for, so callers can go through the contest's bands even
    // with no log; the entries then keep their initial values.
    totals.bands.resize(params.bands.size());
    if (!LogTableExists(db))
        return totals;
    const BandCounts counts = CountBands(db, lastKnown);
    const bool every = DxAllBandsCategory(category);
    for (const auto& [band, t] : counts.bands) {
        // Found by exact text and placed at the contest's own position, whatever order the groups
        // come in. A stored band the contest does not have fits no place here.
        for (std::size_t i = 0; i < params.bands.size(); ++i)
            if (band == T(params.bands[i]))
                totals.bands[i] = t;
        // In an all-band category each stored band adds to the score, also one not in the
        // contest's list. Otherwise only the current band does.
        if (every || band == currentBand) {
            totals.inScore.qsos += t.qsos;
            totals.inScore.points += t.points;
            totals.inScore.prefMarks += t.prefMarks;
            totals.inScore.ctryMarks += t.ctryMarks;
            totals.inScore.notRepeats += t.notRepeats;
            totals.inScore.cwNotRepeats += t.cwNotRepeats;
            totals.inScore.uncounted += t.uncounted;
        }
    }
    return totals;
}

std::int64_t DxLogScore(wxSQLite3Database& db, const DxParams& params, DxMultipliers multipliers)
{
    const ContestConfig& record = Config();
    const DxTotals totals = DxTotalsOf(db, params, GetField(record.cf_Category), GetField(record.cf_Band));
    // The contest decides which marks are multipliers. Widening before the product keeps it in 64
    // bits.
    return static_cast<std::int64_t>(multipliers(totals.inScore)) * totals.inScore.points;
}

// Adds up the contest's own bands. Only contacts, points and the two mark counts are summed;
// notRepeats, cwNotRepeats and uncounted are left at their initial values, so don't read them from
// the result.
DxBandTotals DxEveryBand(const DxTotals& totals)
{
    DxBandTotals all;
    for (const DxBandTotals& b : totals.bands) {
        all.qsos += b.qsos;
        all.points += b.points;
        all.prefMarks += b.prefMarks;
        all.ctryMarks += b.ctryMarks;
    }
    return all;
}

std::int64_t DxWholeLogScore(wxSQLite3Database& db, const DxParams& params, bool bothColumns)
{
    DxTotals totals = DxTotalsOf(db, params, wxString(), wxString());
    // Category and band were passed empty, so the inScore that came back is of no use and is
    // replaced by the sum over the contest's bands. Contacts on other bands therefore stay out.
    totals.inScore = DxEveryBand(totals);
    return totals.Score(bothColumns);
}

// Makes one line for each band of the contest, in the order of its parameters, with the current
// band marked. The values must come in the same band order.
std::vector<SummaryLine> DxSummaryLines(const DxParams& params, const std::vector<std::vector<int>>& values,
                                        const wxString& currentBand, const DxSummaryStyle& style,
                                        const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    std::vector<SummaryLine> lines;
    for (std::size_t i = 0; i < params.bands.size(); ++i) {
        const wxString band = T(params.bands[i]);
        // The current band only has to be contained in the label, so blanks around the label do no
        // harm. An empty one is ruled out first, as it would be contained in every label.
        const bool current = !currentBand.empty() && band.Contains(currentBand);
        wxString label = band;
        if (current && style.blanksAfterMark) {
            wxString blanks;
            // Blanks go between mark and label until the width is reached. The limit of 32 ends
            // the loop if the measuring function reports no growing width.
            while (w(T(style.currentMark) + blanks + label) < style.labelPixels && blanks.length() < 32)
                blanks += wxT(' ');
            label = T(style.currentMark) + blanks + label;
        } else {
            if (current)
                label = T(style.currentMark) + label;
            // Here the mark stays next to the label and the padding goes in front of both.
            label = PadFrontToPixels(label, style.labelPixels, w);
        }
        SummaryLine line{label, current};
        // A band without values, or a row shorter than the columns, shows zeros.
        const std::vector<int>& row = i < values.size() ? values[i] : std::vector<int>{};
        for (std::size_t c = 0; c < style.columnPixels.size(); ++c)
            AppendSummaryColumn(line, c < row.size() ? row[c] : 0, 4, style.columnPixels[c], w);
        lines.push_back(line);
    }
    return lines;
}

wxString DxScoreLabel(const wxString& category, const wxString& band, std::int64_t score)
{
    // The same category test as in DxTotalsOf, so the label names a band just when the score was
    // limited to one.
    if (DxAllBandsCategory(category))
        return wxString::Format(T(texts::DxScoreAllBands), static_cast<int>(score));
    return wxString::Format(T(texts::DxScoreOneBand), band, static_cast<int>(score));
}

// ---------------------------------------------------------------------------
// Live grid.

namespace {

// Whether the log table is there, by a statement kept with the connection
// (asked on every keystroke).
bool HaveLogTable(wxSQLite3Database& db)
{
    wxSQLite3Statement st =
        ContestDbStatement(db, wxT("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'contLog';"));
    bool found = false;
    {
        // The inner block ends the result set before the statement is reset for its next use.
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        found = rs.NextRow();
    }
    st.Reset();
    return found;
}

DxGridModel ReadDxGridOnce(wxSQLite3Database& db, const DxGridRules& g, const DxGridInput& input,
                           std::vector<LoggedContact>& shown);

// Puts the whole reading into one transaction, so that cells, totals and the verdict on the typed
// call describe the same state of the log. The contacts to be shown are handed back in shown for
// their cells to be finished later.
DxGridModel ReadDxGrid(wxSQLite3Database& db, const DxGridRules& g, const DxGridInput& input,
                       std::vector<LoggedContact>& shown)
{
    GridReadTransaction reads(db);
    DxGridModel m = ReadDxGridOnce(db, g, input, shown);
    reads.Finish();
    return m;
}

// Fills one of two kinds of model. With no call typed it holds totals, summary and score labels
// and returns early; with a call it holds the verdict, the beep and the message. The band's
// contacts are read in both cases, provided the log table exists.
DxGridModel ReadDxGridOnce(wxSQLite3Database& db, const DxGridRules& g, const DxGridInput& input,
                           std::vector<LoggedContact>& shown)
{
    DxGridModel m;
    const DxRules& rules = *g.rules;
    const DxParams& params = *rules.params;
    arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.entryColours = g.entryColours ? g.entryColours(input.mode) : Colours{};
    m.countryDb = DxccAvailable();
    const bool haveLog = HaveLogTable(db);
    // The cell function and the width are captured by value, so this callback does not depend on
    // the caller's objects staying alive.
    const auto cellOf = [cell = g.cell, width = input.width, countryDb = m.countryDb](const LoggedContact& c) {
        return cell(c, width, countryDb);
    };
    const char* const source = params.sourceName;
    // With a call entered, its base call is passed along so that the window of contacts can follow
    // the station; an empty text stands for none.
    if (haveLog)
        ReadBandGridWindow(db, m, input, input.band, WholeLogRange, m.callEntered ? m.enteredBase : wxString(),
                           EveryContact, shown, source, cellOf);
    if (haveLog && m.callEntered)
        m.otherContacts = ContactsOfStation(db, m.enteredBase);
    if (!m.callEntered) {
        m.showSummary = true;
        m.totals = DxTotalsOf(db, params, input.category, input.band, input.lastKnown);
        if (g.summary)
            m.summary = g.summary(m.totals, input.band, input.width);
        if (g.score)
            m.score = g.score(m.totals, input.category, input.band);
        return m;
    }

    const DxStation station = DxStationOf(Config());
    const DxCountry country = DxSplitCountry(input.country);
    // The two received texts start empty. The number is added below once the exchange reads, so
    // with CQ WW a zone counts as new only after it has been typed completely.
    DxContact c{call.GetCallSign(), m.enteredBase, input.band, input.mode, country.country, country.continent,
                wxString(), wxString()};
    const DxReceived received = DxReceivedOf(rules, input.rcvdText, input.mode, input.country);
    if (received.ok)
        c.nmbRcvd = received.number;
    // The same judgement as Log QSO makes, so the grid warns of what logging would write. With no
    // log table nothing is a duplicate.
    const QsoStatus status = DxJudge(db, rules, c, station);
    m.entryStatus = EntryStatusValue(status);
    if (status == QsoStatus::Duplicate)
        m.entryStatusColour = EntryStatusColour::Duplicate;
    else if (status == QsoStatus::Invalid)
        m.entryStatusColour = EntryStatusColour::Warning;
    // A duplicate and an invalid call both have a colour, so both beep; a contact that counts has
    // none.
    m.beep = m.entryStatusColour.has_value();
    // The keys the typed call would bring, whatever its verdict.
    const DxKeys keys = rules.keys(c, station);
    const bool newPref =
        !keys.pref.empty() && !KeyExists(db, DxKeyColumn::NPref, keys.pref, params.prefScope, c.band, c.mode);
    const bool newCtry =
        !keys.ctry.empty() && !KeyExists(db, DxKeyColumn::NCtry, keys.ctry, params.ctryScope, c.band, c.mode);
    // Messages replace one another in the order of the code: new multiplier, then the contest's
    // own notice if it is not empty, then the reason for an invalid contact, which wins over both.
    if ((newPref || newCtry) && g.multiplierNotice)
        m.message = T(texts::DxNewMultiplier);
    if (g.notice) {
        const wxString notice = g.notice(c, station);
        if (!notice.empty())
            m.message = notice;
    }
    if (status == QsoStatus::Invalid && g.invalidMessage)
        m.message = g.invalidMessage(c, station);
    return m;
}

}  // namespace

DxGridModel DxGrid(wxSQLite3Database& db, const DxGridRules& rules, const DxGridInput& input)
{
    // Handed from the read to the finishing of the cells, so it must outlive both steps.
    std::vector<LoggedContact> shown;
    DxGridModel m = ReadDxGrid(db, rules, input, shown);
    FinishGridCells(m, input, shown, [&](const LoggedContact& c) { return rules.cell(c, input.width, m.countryDb); });
    return m;
}

// For callers without an open database: ReadGridModel supplies one to the first callback, and the
// second completes the model. The contacts are kept outside both because the first fills them and
// the second uses them.
DxGridModel DxGrid(const DxGridRules& rules, const DxGridInput& input)
{
    std::vector<LoggedContact> shown;
    return ReadGridModel<DxGridModel>(
        rules.rules->params->sourceName, __LINE__,
        [&](wxSQLite3Database& db) { return ReadDxGrid(db, rules, input, shown); },
        [&](DxGridModel& m) {
            // Uses countryDb from the model, which the read step has set, so the cells have to be
            // finished after it.
            FinishGridCells(m, input, shown, [&](const LoggedContact& c) { return rules.cell(c, input.width, m.countryDb); });
        });
}

// ---------------------------------------------------------------------------
// Re-score.

namespace {

// The rows in time order (rows of one time in row order).  A log is
// mostly stored in time order already, and then is not sorted again.
std::vector<std::size_t> TimeOrder(const ScanTable& table)
{
    std::vector<std::size_t> order(table.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto earlier = [&](std::size_t a, std::size_t b) {
        const ScanRow& x = table.rows[a];
        const ScanRow& y = table.rows[b];
        const int c = x.zDTime.compare(y.zDTime);
        // The row number settles equal times, so no two rows tie. std::sort does not keep the
        // order of ties, and without this a re-score could mark a different one of two contacts as
        // the duplicate.
        return c != 0 ? c < 0 : x.rowId < y.rowId;
    };
    if (!std::is_sorted(order.begin(), order.end(), earlier))
        std::sort(order.begin(), order.end(), earlier);
    return order;
}

// A station in a duplicate scope, as views of the row's texts (they live
// as long as the table).
struct ScopedStation {
    std::string_view call, band, mode;
    bool operator==(const ScopedStation& o) const { return call == o.call && band == o.band && mode == o.mode; }
};
// The factors keep equal texts from cancelling in the XOR; with band and mode both left out, for
// instance, the two empty texts have the same hash.
struct ScopedStationHash {
    std::size_t operator()(const ScopedStation& s) const
    {
        const std::hash<std::string_view> h;
        return h(s.call) ^ (h(s.band) * 31) ^ (h(s.mode) * 131);
    }
};

// The stations met so far in a pass, each by the row that brought it: one
// open table of a few bytes a station, in place of a node allocated for
// each.  A pass adds each row once at most: the table, made for every row
// of the log, never grows more than half full.
class ScopedStationSet {
public:
    ScopedStationSet(const ScanTable& table, DxScope scope)
        : table_(table),
          withBand_(scope == DxScope::Band || scope == DxScope::BandMode),
          withMode_(scope == DxScope::Mode || scope == DxScope::BandMode)
    {
        // The size must be a power of two because Insert wraps with a mask. For 1000 rows the
        // doubling from 16 stops at 2048, the first size not below 2000.
        std::size_t slots = 16;
        while (slots < 2 * table.rows.size())
            slots *= 2;
        slots_.assign(slots, Slot{});
    }
    // Adds the station of row `r` (once for each row); whether it was not
    // there yet.
    bool Insert(std::size_t r)
    {
        const ScopedStation station = StationOf(r);
        // Cut to 32 bits to keep the slot small. A clash is harmless, as the texts are compared as
        // well.
        const auto hash = static_cast<std::uint32_t>(ScopedStationHash()(station));
        const std::size_t mask = slots_.size() - 1;
        // Steps from slot to slot and wraps at the end. It stops because at least half the slots
        // stay empty, provided no more rows are inserted than the table had when the set was made.
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.row == Empty) {
                slot = {hash, static_cast<std::uint32_t>(r)};
                return true;
            }
            // The stored hash is compared first, so the texts of another row are fetched only on a
            // likely match.
            if (slot.hash == hash && StationOf(slot.row) == station)
                return false;
        }
    }

private:
    // A row number fits in 32 bits: a pass holds far fewer rows.
    static constexpr std::uint32_t Empty = ~std::uint32_t(0);
    // Empty is the highest 32-bit number, so row 0 can be stored like any other.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t row = Empty;
    };
    ScopedStation StationOf(std::size_t r) const
    {
        // What the scope leaves out becomes an empty view and so is equal for all rows; in
        // whole-log scope only the call decides.
        const ScanRow& row = table_.rows[r];
        return {row.homeSign.view(), withBand_ ? row.band.view() : std::string_view(),
                withMode_ ? row.mode.view() : std::string_view()};
    }

    // Slots hold row numbers and read the texts again through this reference. During a pass the
    // rows must keep their positions and their call, band and mode; ScanDxCase changes only
    // country, continent and status.
    const ScanTable& table_;
    const bool withBand_, withMode_;
    std::vector<Slot> slots_;
};

// The bytes as the text, reusing the text's room: a pass fills one
// contact row after row.
void AssignText(wxString& to, std::string_view bytes, bool trim = false)
{
    // A text of white space alone gives npos + 1 = 0 and becomes empty.
    if (trim)
        bytes = bytes.substr(0, bytes.find_last_not_of(" \t\n\v\f\r") + 1);
    // Kept between calls so that its room is reused; one buffer per thread keeps parallel passes
    // apart.
    thread_local std::wstring wide;
    wide.clear();
    for (const char c : bytes) {
        // Only bytes below 0x80 are characters by themselves. At the first higher byte the whole
        // text is decoded as UTF-8 from its start, and what was collected so far is dropped.
        if (static_cast<unsigned char>(c) >= 0x80) {
            to = wxString::FromUTF8(bytes.data(), bytes.size());
            if (trim)
                to.Trim(true);
            return;
        }
        wide += static_cast<wchar_t>(c);
    }
    to.assign(wide.data(), wide.size());
}

// One contact as the rules see it, filled row after row.  A text of the
// table never changes where it lies, and a column of few values keeps each
// value once: a field whose text is where the last row's was is left as it
// is.
class ScanContact {
public:
    // Returns the same object on each call, so the reference shows the new row after the next
    // Fill. Country and continent are trimmed because the rules test them for being empty and
    // compare them; the other texts are passed as stored.
    const DxContact& Fill(const ScanRow& row)
    {
        Assign(c_.callSign, Call, row.callSign);
        Assign(c_.homeSign, Home, row.homeSign);
        Assign(c_.band, Band, row.band);
        Assign(c_.mode, Mode, row.mode);
        Assign(c_.country, Country, row.country, true);
        Assign(c_.continent, Continent, row.contnt, true);
        Assign(c_.nmbRcvd, NmbRcvd, row.nmbRcvd);
        Assign(c_.rptRcvd, RptRcvd, row.rptRcvd);
        return c_;
    }

private:
    enum Field { Call, Home, Band, Mode, Country, Continent, NmbRcvd, RptRcvd, FieldCount };
    void Assign(wxString& to, Field field, ScanText text, bool trim = false)
    {
        // Compares addresses, not contents. That holds only while all rows come from one table
        // whose texts stay in place, so use a new ScanContact for another table.
        if (from_[field] == text.data())
            return;
        from_[field] = text.data();
        AssignText(to, text, trim);
    }
    DxContact c_;
    std::array<const char*, FieldCount> from_{};
};

// The text's UTF-8 bytes in `to`, reusing its room.
void AssignBytes(std::string& to, const wxString& text)
{
    // Plain ASCII is copied character by character; a character from 0x80 on makes the whole text
    // go through the UTF-8 conversion instead.
    to.clear();
    for (const wxUniChar c : text) {
        if (c.GetValue() >= 0x80) {
            to = Bytes(text);
            return;
        }
        to += static_cast<char>(c.GetValue());
    }
}

// An empty text is blank too. This is the re-score's form of the rtrim test in the log queries,
// and the two have to agree.
bool Blank(std::string_view status) { return status.find_first_not_of(' ') == std::string_view::npos; }

// Whether the row's base call is the own base call (its UTF-8 bytes).
bool OwnRow(const ScanRow& row, std::string_view ownBase) { return !ownBase.empty() && row.homeSign == ownBase; }

// The mark of the contest's rules on a contact that is not the own call,
// repeats aside: 'I' (the rule), 'i' (an exchange the parser refuses), or
// none ('\0').
char RuleMark(const DxRules& rules, const DxContact& c, const DxStation& station)
{
    // The contest's rule is asked before the exchange, so a contact failing both gets the capital
    // letter. The '\0' of an accepted contact tests as false in the callers.
    if (!PassesRule(rules, c, station))
        return 'I';
    if (rules.refusesExchange && rules.refusesExchange(c, station))
        return 'i';
    return '\0';
}

}  // namespace

// Marks each selected row as own call, refused or repeated, going through the log in time order so
// that the first contact with a station counts and later ones become duplicates. A row that counts
// keeps the status it came with; nothing here clears an old one. Points and multiplier marks are
// left to ScanDxMults.
void ScanDxCase(ScanTable& table, const ScanContext& context, const DxRules& rules)
{
    const DxStation station = DxStationOf(Config());
    DXCCDB countries(false, wxT("ScanDups::ScanDups"));
    // Countries are filled in only if the contest asks for it and the database can be used;
    // otherwise empty ones stay empty.
    const bool fill = rules.params->fillsCountry && countries.IsAvailable();
    const DxScope scope = rules.params->duplicateScope;
    const std::string ownBase = Bytes(context.ownBaseCall);
    // Only a contest with a rule of its own needs the contact as the rules
    // see it.
    const bool judged = rules.counts || rules.refusesExchange;
    ScopedStationSet counted(table, scope);
    // One contact filled row after row: its texts keep their room.
    ScanContact contact;
    // The texts of each country filled in, kept once for all its rows.
    std::unordered_map<wxString, std::pair<ScanText, ScanText>, wxStringHash, wxStringEqual> filled;
    for (const std::size_t r : TimeOrder(table)) {
        ScanRow& row = table.rows[r];
        // Rows outside the selection are neither judged nor remembered, so they cannot make a
        // selected contact a duplicate.
        if (!row.selected)
            continue;
        ScanText& status = row.value[ScanStatus];
        // The country as Log QSO stores it (the own call's too).
        if (fill && Blank(row.country)) {
            const wxString found = Trimmed(countries.LookupCountry(Text(row.callSign), -1));
            if (!found.empty()) {
                // The lookup itself runs for each row with an empty country; what is saved here is
                // splitting and storing the same texts again.
                auto texts = filled.find(found);
                if (texts == filled.end()) {
                    const DxCountry split = DxSplitCountry(found);
                    texts = filled.emplace(found, std::make_pair(table.Keep(Bytes(split.country)),
                                                                 table.Keep(Bytes(split.continent))))
                                .first;
                }
                row.country = texts->second.first;
                row.contnt = texts->second.second;
                row.countryFilled = true;
            }
        }
        // Leaves before the station is remembered, as the refused contacts below do. Pulse is
        // called on each way out, so every selected row is reported once.
        if (OwnRow(row, ownBase)) {
            status = "I";
            context.Pulse();
            continue;
        }
        if (judged) {
            // A refused contact is not entered in the set, so a later valid one with the same
            // station still counts. DxEarlierCounted applies the same rule to live contacts.
            if (const char mark = RuleMark(rules, contact.Fill(row), station)) {
                status = ScanText::OfByte(mark);
                context.Pulse();
                continue;
            }
        }
        // Insert is called once for each row that gets here, which the size of the set depends on.
        if (!counted.Insert(r))
            status = "D";
        context.Pulse();
    }
}

// Rules that give no points and no keys, with both key scopes None, while repeats can still be
// marked by ScanDxCase. No parser of received exchanges is set, so these rules are not for Log
// QSO.
const DxRules& DxNoRules()
{
    static const DxParams params = [] {
        DxParams p;
        p.sourceName = "scans";
        p.bands = {BandsHF[0], BandsHF[1], BandsHF[2], BandsHF[3], BandsHF[4], BandsHF[5]};
        p.prefScope = p.ctryScope = DxScope::None;
        return p;
    }();
    static const DxRules rules = [] {
        DxRules r;
        r.params = &params;
        r.points = [](const DxContact&, const DxStation&) { return wxString(); };
        r.keys = [](const DxContact&, const DxStation&) { return DxKeys{}; };
        return r;
    }();
    return rules;
}

// Takes over DxNoRules but judges repeats by band and mode together and leaves empty countries
// alone.
const DxRules& DxMixedNoRules()
{
    static const DxParams params = [] {
        DxParams p = *DxNoRules().params;
        p.duplicateScope = DxScope::BandMode;
        p.fillsCountry = false;
        return p;
    }();
    static const DxRules rules = [] {
        DxRules r = DxNoRules();
        // The copied rules still point to the parameters of DxNoRules; without this line the
        // changed scope would have no effect.
        r.params = &params;
        return r;
    }();
    return rules;
}

bool DxModeChosen(const wxString& modeSelection, std::string_view mode)
{
    // The first letter decides. A selection starting with P takes every mode that does not start
    // with C, an empty one included, and any other selection takes all modes.
    const bool cw = !mode.empty() && mode[0] == 'C';
    if (modeSelection.StartsWith(wxT("C")))
        return cw;
    if (modeSelection.StartsWith(wxT("P")))
        return !cw;
    return true;
}

namespace {

// Adds the row's scoped key to the keys held; whether it is new.  Most
// contacts bring a key held already: it is looked for before it is copied.
bool AddKey(std::unordered_set<std::string>& held, DxScope scope, std::string_view key, const ScanRow& row)
{
    // One buffer per thread, refilled for each key, so a key held already costs no new string.
    thread_local std::string scoped;
    AssignScopedKey(scoped, scope, key, row.band, row.mode);
    return held.find(scoped) == held.end() && held.insert(scoped).second;
}

}  // namespace

// Gives points and multiplier marks to the selected contacts with a blank status, in time order,
// so the first contact with a key gets the mark. All keys worked outside the selection are
// gathered before that loop; a key added later would come too late to keep a mark from being set
// twice.
void ScanDxMults(ScanTable& table, const ScanContext& context, const DxRules& rules, const wxString& modeSelection)
{
    const DxStation station = DxStationOf(Config());
    const DxParams& params = *rules.params;
    const std::string ownBase = Bytes(context.ownBaseCall);
    // Keys held, per scope; those of contacts outside the selection stand as
    // earlier ones.
    std::unordered_set<std::string> prefs, ctrys;
    // When the scan covers one band, the marks of the other bands are fetched from the log. They
    // matter for scopes that reach across bands; in band scope their keys contain another band and
    // match nothing.
    if (!context.allBands && context.db) {
        wxSQLite3Statement st = ContestDbStatement(
            *context.db, wxT("SELECT sql_Band, sql_Mode, sql_nPref, sql_nCtry FROM contLog WHERE sql_Band <> ? AND "
                             "(rtrim(ifnull(sql_nPref,'')) <> '' OR rtrim(ifnull(sql_nCtry,'')) <> '');"));
        st.Bind(1, context.band);
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        while (rows.NextRow()) {
            const std::string band = Bytes(rows.GetAsString(0)), mode = Bytes(rows.GetAsString(1));
            const std::string pref = TrimmedBytes(Bytes(rows.GetAsString(2)));
            const std::string ctry = TrimmedBytes(Bytes(rows.GetAsString(3)));
            if (!pref.empty())
                prefs.insert(DxScopedKey(params.prefScope, pref, band, mode));
            if (!ctry.empty())
                ctrys.insert(DxScopedKey(params.ctryScope, ctry, band, mode));
        }
    }
    for (const ScanRow& row : table.rows) {
        if (row.selected)
            continue;
        // The marks of unselected rows are taken from what is stored, since this pass computes
        // none for them.
        const auto stored = table.Stored(row);
        const std::string pref = TrimmedBytes(std::string(stored[ScanNPref]));
        const std::string ctry = TrimmedBytes(std::string(stored[ScanNCtry]));
        if (!pref.empty())
            prefs.insert(DxScopedKey(params.prefScope, pref, row.band, row.mode));
        if (!ctry.empty())
            ctrys.insert(DxScopedKey(params.ctryScope, ctry, row.band, row.mode));
    }
    // The mode choice, asked once for each mode.
    std::unordered_map<std::string_view, bool> chosen;
    ScanContact contact;
    std::string bytes;
    for (const std::size_t r : TimeOrder(table)) {
        ScanRow& row = table.rows[r];
        // A row with a status is passed over with its points and marks untouched.
        if (!row.selected || !Blank(row.value[ScanStatus]))
            continue;
        // The views used as keys point into the table's texts, which stay in place for the pass.
        auto mode = chosen.find(row.mode);
        if (mode == chosen.end())
            mode = chosen.emplace(row.mode, DxModeChosen(modeSelection, row.mode)).first;
        if (!mode->second)
            continue;
        const DxContact& c = contact.Fill(row);
        // Marked contacts leave here, before they can take a multiplier key from a later valid
        // one.
        if (params.multsMarkStatus) {
            // Run alone on one mode of a log, the pass judges each contact
            // itself; it leaves repeats to the re-score.
            const char mark = OwnRow(row, ownBase) ? 'I' : RuleMark(rules, c, station);
            if (mark) {
                row.value[ScanStatus] = ScanText::OfByte(mark);
                continue;
            }
        }
        AssignBytes(bytes, rules.points(c, station));
        // Keep copies the bytes into the table. The buffer is filled again for the keys and the
        // next row, so it must not be referred to directly.
        row.value[ScanPoints] = table.Keep(bytes);
        const DxKeys keys = rules.keys(c, station);
        // Cleared before the test, so a row whose key turns out to be held already loses a mark
        // from an earlier scoring.
        row.value[ScanNPref].clear();
        row.value[ScanNCtry].clear();
        AssignBytes(bytes, keys.pref);
        // Blanks at the end are left out of the comparison but stay in the text that is stored.
        std::string_view key = std::string_view(bytes).substr(0, bytes.find_last_not_of(' ') + 1);
        // The scope is tested before AddKey, because None would otherwise build the same key as a
        // whole-log scope and produce marks.
        if (!key.empty() && params.prefScope != DxScope::None && AddKey(prefs, params.prefScope, key, row))
            row.value[ScanNPref] = table.Keep(bytes);
        AssignBytes(bytes, keys.ctry);
        // The view has to be taken again, since AssignBytes has just overwritten the text it
        // pointed to.
        key = std::string_view(bytes).substr(0, bytes.find_last_not_of(' ') + 1);
        if (!key.empty() && params.ctryScope != DxScope::None && AddKey(ctrys, params.ctryScope, key, row))
            row.value[ScanNCtry] = table.Keep(bytes);
    }
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatWWCollector(const wxString& choice, int contest)
{
    // Contest 21 is charted over 24 hours, every other one that uses this collector over 48.
    return StatDxCollector(choice, 0, contest == 21 ? 24 : 48);
}

std::unique_ptr<StatCollector> StatDxCollector(const wxString& choice, int activeFirst, int activeLast)
{
    return CountedHoursCollector(choice, StatScoring::Multipliers, HfBandChoicePasses,
                                 ChartPeriod{activeFirst, 0, 0, activeLast});
}

namespace {

// The band's new keys of contest 14 follow the side of the station's
// country, as the configuration had it when the collector was made.
class ArStatCollector : public BinsCollector {
public:
    // The side is handed in and kept, not read again, so it is the same one the multiplier rule
    // below was made with.
    ArStatCollector(CollectorRules rules, const wxString& choice, const ChartPeriod& period, bool wveSide)
        : BinsCollector(std::move(rules), choice, period), wveSide_(wveSide)
    {
    }
    // Turns false once the configured side differs from the kept one, because the bins were then
    // counted from the other multiplier column.
    bool StillHolds() const override { return (Config().cf_ArrlSide != 0) == wveSide_; }

private:
    bool wveSide_;
};

}  // namespace

std::unique_ptr<StatCollector> StatARCollector(const wxString& choice, int contest)
{
    // Read once and passed by value to both the rule and the collector, so a change in the
    // configuration cannot mix two sides in one count.
    const bool wveSide = Config().cf_ArrlSide != 0;
    CollectorRules rules;
    rules.counts = StatCountRule::TrimmedEmpty;
    rules.scoring = StatScoring::Multipliers;
    rules.passes = HfBandChoicePasses;
    // Returns how many multipliers a row brings: contest 16 counts the prefix mark, contest 15
    // both marks, so up to 2, and otherwise the side decides, country for W/VE and prefix for the
    // others. A mark of blanks alone counts as none.
    rules.bandMultipliers = [contest, wveSide](const StatRow& row) {
        const auto blank = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
        const int pref = blank(row.nPref) ? 0 : 1;
        const int ctry = blank(row.nCtry) ? 0 : 1;
        if (contest == 16)
            return pref;
        if (contest == 15)
            return pref + ctry;
        return wveSide ? ctry : pref;
    };
    // Contest 16 runs from hour 12 to hour 36 of the chart, 24 hours that begin at noon; the
    // others take the 48 hours from 0.
    const ChartPeriod period = contest == 16 ? ChartPeriod{12, 0, 0, 36} : ChartPeriod{0, 0, 0, 48};
    return std::make_unique<ArStatCollector>(std::move(rules), choice, period, wveSide);
}

// The active hours 7 to 37 span 30 hours and reach into the second day.
std::unique_ptr<StatCollector> StatJACollector(const wxString& choice) { return StatDxCollector(choice, 7, 37); }

// Passes on the very grouping CountBands reads, so the totals kept for the first grid cannot
// differ in definition from those asked for later.
std::vector<KeptGrouping> DxFirstGridGroupings() { return {BandTotalsGrouping, GridBandsGrouping()}; }
