/*
 * Runs a contest whose rules depend on which side of Poland's border the station is on. SpSideOf
 * reads that side from the configuration, and nearly all rules, checks and grid texts branch on
 * it: Polish stations send a province and collect countries, others send a serial and collect
 * provinces. LogSP checks the entry, may ask about an unknown province, then lets LogContact
 * build, judge and store the row. SpStatus decides the status there, and only a blank one earns
 * points and multiplier marks. The grid reads those stored marks back for its totals and its list
 * of provinces still to work.
 */
#include "contests/spdxc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/dx_presets.h"
#include "contests/grid_read.h"
#include "contests/stat_bins.h"
#include "core/serial_rules.h"
#include "core/asker.h"
#include "core/ctables.h"
#include "core/entry_keys.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"

#include <wx/wxsqlite3.h>

#include <cstring>
#include <map>

namespace {

// Trim changes the string it is called on, so the work is done on a copy and the caller's text
// stays intact.
wxString TrimmedRight(const wxString& text)
{
    wxString t = text;
    t.Trim(true);
    return t;
}

// The trailing blank belongs to the stored mode text; comparisons with this constant need all
// three characters.
const wxString CwMode = wxT("CW ");

// The modes of a three-digit report, as the exchange parser has them.
bool IsCw(const wxString& mode) { return mode == CwMode || mode == wxT("DIG"); }

// Only the ASCII digits count. The result is also the position where the text behind the report
// begins.
std::size_t LeadingDigitCount(const wxString& text)
{
    std::size_t n = 0;
    while (n < text.length() && text[n] >= wxT('0') && text[n] <= wxT('9'))
        ++n;
    return n;
}

// The default report of a mode: "599" on "CW ", else "59".
wxString SpModeReport(const wxString& mode) { return IsCw(mode) ? wxT("599") : wxT("59"); }

// The entry of PolandProvList (1 to 16) whose code is the single letter
// `code`; 0 for any other text.
int ProvinceEntry(const wxString& code)
{
    if (code.length() != 1 || code[0] == wxT(' '))
        return 0;
    // The search starts at entry 1, which leaves 0 free to mean "no province".
    for (int i = 1; i < 17; ++i)
        if (PolandProvList[i][0] == static_cast<char>(code[0].GetValue()))
            return i;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rules.

SpSide SpSideOf(const ContestConfig& record)
{
    // The rules ask for every contact of a re-score: the name is read again
    // only when the record's field has changed.
    thread_local char nameField[sizeof record.cf_PolandName];
    // Name and field copy are kept per thread, so threads re-scoring at the same time need no
    // lock. An empty name marks the first use; the fallback below makes sure it is never empty
    // afterwards, and from then on the byte comparison alone decides.
    thread_local wxString poland;
    if (poland.empty() || std::memcmp(nameField, record.cf_PolandName, sizeof nameField) != 0) {
        poland = DxSplitCountry(GetField(record.cf_PolandName)).country;
        if (poland.empty())
            poland = wxT("Poland");  // the configuration's text without a country database
        // The whole field is copied, not just the text in it, because memcmp above compares the
        // whole field.
        std::memcpy(nameField, record.cf_PolandName, sizeof nameField);
    }
    SpSide side;
    side.inPoland = record.cf_SpStn != 0;
    side.poland = poland;
    return side;
}

const DxParams& SpParams()
{
    static const DxParams params = [] {
        DxParams p;
        p.contest = SpContestNumber;
        p.sourceName = SpSourceName;
        p.bands.assign(std::begin(BandsHF), std::end(BandsHF));
        p.fallbackBand = " 20 m ";
        p.modes = DxModeRule::MixedTwo;
        // A station may be worked on CW and again on phone on the same band without being a
        // duplicate, but its multiplier counts once for the band, as the two scopes below say.
        p.duplicateScope = DxScope::BandMode;
        p.prefScope = DxScope::Band;
        p.ctryScope = DxScope::Band;
        p.fillsCountry = false;  // the mixed-mode re-score fills no country
        p.multsMarkStatus = true;
        return p;
    }();
    return params;
}

bool SpIsPolish(const wxString& country, const SpSide& side)
{
    return DxSameCountry(country, side.poland);
}

bool SpCounts(const DxContact& c, const SpSide& side)
{
    // An unknown country counts for neither side. Without this test it would pass as "not Poland"
    // for a station in Poland.
    if (c.country.empty())
        return false;
    // The contact must cross the border: a station in Poland (true) needs a country that is not
    // Polish (false), a station elsewhere needs one that is.
    return SpIsPolish(c.country, side) != side.inPoland;
}

wxString SpPoints(const DxContact& c, const DxStation& station, const SpSide& side)
{
    // Outside Poland the points are flat, since SpCounts has already limited the counted contacts
    // to Polish stations.
    if (!side.inPoland)
        return wxT("3");
    // The continent is tested before the country, so another continent gives 3 at once. Within the
    // own continent another country gives 1 and the own country 0.
    if (!DxSameContinent(c.continent.Left(2), station.continent))
        return wxT("3");
    return DxSameCountry(c.country, station.country) ? wxT("0") : wxT("1");
}

DxKeys SpKeys(const DxContact& c, const SpSide& side)
{
    DxKeys k;
    // Only one key is filled. The country ends up in the row's nCtry, the province letter in
    // nPref, and later totals pick the column by side.
    if (side.inPoland)
        k.ctry = c.country;
    else
        k.pref = TrimmedRight(c.nmbRcvd);
    return k;
}

DxReceived SpReceived(const wxString& text, const wxString& mode, const SpSide& side)
{
    // The parser's first argument tells it what to expect: 1 for a serial, as a station in Poland
    // receives, 0 for a province. Report and number are read only after it has accepted the text.
    const SpdxExch exchange(side.inPoland ? 1 : 0, text, mode);
    DxReceived r;
    r.ok = exchange.IsValid();
    if (r.ok) {
        r.report = exchange.GetReport();
        r.number = exchange.GetNumber();
    }
    return r;
}

bool SpExchangeRefused(const wxString& rptRcvd, const wxString& nmbRcvd, const wxString& mode, const SpSide& side)
{
    const wxString number = TrimmedRight(nmbRcvd);
    // The stored report is not judged on this side: a stored "123" on CW is tested as "599123".
    // The empty case is caught first, so that a report alone is never put to the parser.
    if (side.inPoland) {
        // The serial as stored, behind a report that always passes.
        return number.empty() || !SpdxExch(1, SpModeReport(mode) + number, mode).IsValid();
    }
    // Here the report is judged too, because the stored report and the province are joined again
    // as they were typed.
    return !SpdxExch(0, TrimmedRight(rptRcvd) + number, mode).IsValid();
}

const DxRules& SpRules()
{
    static const DxRules rules = [] {
        DxRules r;
        r.params = &SpParams();
        // This and the other lambdas read the configuration at call time. The rules object is
        // built only once, so a side captured here would go stale when the operator changes the
        // station's settings.
        r.received = [](const wxString& text, const wxString& mode) {
            return SpReceived(text, mode, SpSideOf(Config()));
        };
        r.receivedError = texts::SpErrInvalidRcvd;
        r.counts = [](const DxContact& c, const DxStation&) { return SpCounts(c, SpSideOf(Config())); };
        r.points = [](const DxContact& c, const DxStation& station) {
            return SpPoints(c, station, SpSideOf(Config()));
        };
        r.uncountedPoints = " ";
        r.keys = [](const DxContact& c, const DxStation&) { return SpKeys(c, SpSideOf(Config())); };
        r.refusesExchange = [](const DxContact& c, const DxStation&) {
            return SpExchangeRefused(c.rptRcvd, c.nmbRcvd, c.mode, SpSideOf(Config()));
        };
        return r;
    }();
    return rules;
}

// The order gives the precedence. "I" from the DX layer wins, then "i" for an exchange the parser
// refuses, and "D" comes last, so a duplicate with a bad exchange is stored as "i".
wxString SpStatus(wxSQLite3Database& db, const DxContact& contact, const DxStation& station)
{
    const DxRules& rules = SpRules();
    const QsoStatus status = DxJudge(db, rules, contact, station);
    if (status == QsoStatus::Invalid)
        return wxT("I");
    if (rules.refusesExchange(contact, station))
        return wxT("i");
    return status == QsoStatus::Duplicate ? wxString(wxT("D")) : wxString();
}

// ---------------------------------------------------------------------------
// Set-up.

wxString SpSerialText(std::int32_t serial)
{
    // Serials below 1000 are filled to three digits and then spaced: 7 becomes "007" before
    // SpacedDigits. From 1000 on the four digits are shown unspaced.
    if (serial > 999)
        return wxString::Format(wxT("%.04d"), static_cast<int>(serial));
    return SpacedDigits(wxString::Format(wxT("%.03d"), static_cast<int>(serial)));
}

SpSetup SpSetupControls(ContestConfig& record)
{
    SpSetup s;
    // The shared set-up fills the structure first; the mode fields are then overwritten with this
    // contest's own choice.
    s.setup = DxSetupControls(record, SpParams());
    // "CW " only when the stored mode is CW; phone otherwise.
    s.setup.modeSelection = GetField(record.cf_CurMode) == CwMode ? 0 : 1;
    // The two numbers run opposite ways: modeSelection is the list index with CW at 0, while
    // modeSel is a flag that is 1 for CW. Mixing them up would swap the default reports.
    s.setup.modeSel = s.setup.modeSelection == 0 ? 1 : 0;
    s.setup.sentReport = s.setup.modeSel ? wxT("599") : wxT("59");
    Shell().ContestModeSel = s.setup.modeSel;
    // The chosen mode goes back into the record, so a stored text other than "CW " is replaced by
    // the second mode of the list. The next line remembers the choice for the selected band.
    SetField(record.cf_CurMode, s.setup.modes[static_cast<std::size_t>(s.setup.modeSelection)]);
    record.cf_BandMode[s.setup.bandSelection] = s.setup.modeSelection;
    s.inPoland = record.cf_SpStn != 0;
    s.infoLine = s.inPoland ? GetField(record.cf_SpPrvnc) : SpSerialText(Shell().NextSerial);
    s.rcvdTip = T(s.inPoland ? texts::SpRcvdTipPoland : texts::SpRcvdTipOther);
    return s;
}

// ---------------------------------------------------------------------------
// Log QSO.

SpTypedExchange SpSplitTyped(const wxString& text, const wxString& mode)
{
    // A more forgiving split than SpReceived: it looks at the report alone and never judges the
    // rest. On phone "59X" gives report "59" and rest "X"; "X" alone gets the default "59" and is
    // accepted.
    SpTypedExchange t;
    const wxString typed = TrimmedRight(text);
    const std::size_t digits = LeadingDigitCount(typed);
    t.report = typed.Left(digits);
    t.rest = TrimmedRight(typed.Mid(digits));
    long value = 0;
    if (t.report.empty()) {
        t.report = SpModeReport(mode);
        t.ok = true;
    } else if (t.report.length() == (IsCw(mode) ? 3u : 2u) && t.report.ToLong(&value)) {
        // Reached only with the right number of digits, three on CW and digital or two on phone.
        // There "599" and "59" are the highest values accepted, so "60" on phone fails.
        t.ok = value <= (IsCw(mode) ? 599 : 59);
    }
    return t;
}

EntryCheck SpCheckEntry(const EntryFields& entry, const SpSide& side)
{
    EntryCheck check;
    // Blanks are removed from both ends, so a call field holding only blanks counts as empty.
    if (TrimmedRight(entry.callSign).Trim(false).empty()) {
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
        return check;
    }
    CheckCallSign(entry.callSign, check);
    if (check.Failed())
        return check;
    if (!RptSerial(TrimmedRight(entry.exchSent), wxT("0"), entry.mode, 3).ok) {
        check.Line1(texts::DxErrInvalidSent, keycode::FocusSent);
        return check;
    }
    // An error is raised only when both readings fail. A good report followed by an unknown
    // province passes here, and LogSP then asks the operator about it.
    if (!SpReceived(entry.nmbRcvd, entry.mode, side).ok && !SpSplitTyped(entry.nmbRcvd, entry.mode).ok)
        check.Line2(texts::SpErrInvalidRcvd, keycode::FocusReceived);
    return check;
}

// Gathers the side, the station and both readings of the received text before anything is stored,
// then hands LogContact the steps as callbacks. These refer to local variables, so they are valid
// only while this function runs.
SpLogResult LogSP(const EntryFields& entry, const DxCountryPick& pick)
{
    SpLogResult r;
    const SpSide side = SpSideOf(Config());
    const DxStation station = DxStationOf(Config());
    const DxCountry country = DxSplitCountry(pick.text);

    EntryCheck check = SpCheckEntry(entry, side);
    const DxReceived received = SpReceived(entry.nmbRcvd, entry.mode, side);
    const SpTypedExchange typed = SpSplitTyped(entry.nmbRcvd, entry.mode);
    // The question comes up only when the entry passed the check but the strict reading failed. An
    // answer other than Yes becomes an ordinary entry error, which LogContact receives through the
    // check step.
    if (!check.Failed() && !received.ok) {
        // Asked before the database is taken: no other station waits on it.
        r.asked = true;
        const Answer answer = CurrentAsker().Ask(T(texts::SpAskUnknownProvince), T(texts::SpAskCaption),
                                                 AskSaveAnyway | AskIconQuestion | AskCentre);
        if (answer != Answer::Yes)
            check.Line2(texts::SpErrUnknownProvince, keycode::FocusReceived);
    }

    // The number is fixed before storing, and the row uses this copy. The shell's counter moves on
    // only after a successful store, so a failed attempt does not use up a serial.
    const std::int32_t serial = Shell().NextSerial;
    LogSteps steps;
    steps.sourceName = SpSourceName;
    steps.check = [&check](const EntryFields&) { return check; };
    steps.build = [&](const EntryFields& e, ContactRow& row) {
        row.rptSent = e.exchSent;
        // A station in Poland sends its province. Others send the serial with four digits, so 7 is
        // stored as "0007".
        row.nmbSent = side.inPoland ? GetField(Config().cf_SpPrvnc) : wxString::Format(wxT("%.04d"), serial);
        // After a Yes to the question the strict reading is empty, so the row takes report and
        // rest from the forgiving split.
        row.rptRcvd = received.ok ? received.report : typed.report;
        row.nmbRcvd = received.ok ? received.number : typed.rest;
        row.Country = country.country;
        row.Contnt = country.continent;
        row.Name = e.nameCmnt;
    };
    steps.judge = [&](wxSQLite3Database& db, ContactRow& row) {
        // The values are given by position and must follow the order of DxContact's fields.
        DxContact c{row.callSign, row.homeSign, row.Band,  row.Mode, country.country, country.continent,
                    row.nmbRcvd,  row.rptRcvd};
        row.Status = SpStatus(db, c, station);
        // The row starts with the blank points of an uncounted contact. They are replaced, and the
        // marks set, only when the status came out blank.
        row.Points = T(SpRules().uncountedPoints);
        if (row.Status.empty()) {
            const DxScore score = DxScoreLive(db, SpRules(), c, station);
            row.Points = score.points;
            row.nPref = score.keys.pref;
            row.nCtry = score.keys.ctry;
        }
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    r.log = LogContact(PolishDxDescriptor(), entry, steps);
    if (r.log.stored) {
        // A station in Poland keeps its province in the label.
        if (!side.inPoland)
            Shell().NextSerial = SerialAfter(Shell().NextSerial);
        // Read after the counter has moved, so the label shows the serial for the next contact and
        // not the one just stored.
        r.serialText = side.inPoland ? GetField(Config().cf_SpPrvnc) : SpSerialText(Shell().NextSerial);
    }
    return r;
}

// ---------------------------------------------------------------------------
// Live grid.

namespace {

// The province keys held by counted contacts, per band.
using ProvinceKeys = std::map<wxString, std::vector<wxString>>;

// The provinces worked, by band, kept with the log.
const KeptGrouping ProvinceKeysGrouping{
    "sp_provinces",
    {"sql_Band", "rtrim(substr(sql_nPref, 1, 3))"},
    {},
    "rtrim(ifnull(sql_nPref,'')) <> '' AND rtrim(ifnull(sql_Status,'')) = ''",
};

ProvinceKeys ReadProvinceKeys(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    ProvinceKeys keys;
    // Columns 0 and 1 are band and province, in the order ProvinceKeysGrouping lists them.
    // Changing that list means changing this callback.
    ReadKeptGroups(db, ProvinceKeysGrouping,
                   [&keys](wxSQLite3ResultSet& rows) { keys[rows.GetAsString(0)].push_back(rows.GetAsString(1)); }, lastKnown);
    return keys;
}

// Whether the category enters every band: it names " Bands".
bool EveryBand(const wxString& category) { return category.Contains(T(texts::SpAllBandsMark)); }

// Lets the DX layer fill the common model, then adds this contest's part in one of two ways:
// score, summary and provinces to work while no call is entered, or the side warning and province
// line for a typed call.
SpGridModel ReadSpGrid(wxSQLite3Database& db, const SpGridInput& input)
{
    static const DxGridRules rules = [] {
        DxGridRules g;
        g.rules = &SpRules();
        g.cell = [](const LoggedContact& c, const TextWidth& width, bool) { return SpGridCell(c, width); };
        g.entryColours = [](const wxString& mode) {
            Colours c;
            if (mode == CwMode)
                c.background = CyanColour;
            return c;
        };
        return g;
    }();
    const SpSide side = SpSideOf(Config());
    SpGridModel m;
    // The category is rewritten on a copy because the score labels below still need the caller's
    // original text.
    DxGridInput dxInput = input;
    // The totals count every band for an all-band category, else the band shown.
    dxInput.category = EveryBand(input.category) ? T(texts::DxAllBandsCategory) : wxString();
    m.dx = DxGrid(db, rules, dxInput);
    m.dx.message.clear();
    if (!m.dx.callEntered) {
        m.dx.score = SpScoreLabels(m.dx.totals, input.category, input.band, side.inPoland);
        if (!side.inPoland) {
            const ProvinceKeys keys = ReadProvinceKeys(db, input.lastKnown);
            const auto band = keys.find(input.band);
            // A band without a counted province has no entry in the map. It is treated as an empty
            // list, which leaves all 16 provinces to work.
            m.toWork = SpProvincesToWork(band == keys.end() ? std::vector<wxString>() : band->second, &m.toWorkCount);
        }
        // Must come after the provinces are filled in, because SpSummary prints toWork and
        // toWorkCount from the model.
        m.dx.summary = SpSummary(m, input.band, side.inPoland, input.width);
        return m;
    }

    // The side check on the typed call's country.
    const DxCountry country = DxSplitCountry(input.country);
    // With an unknown country no side warning is given, since nothing can be said about which side
    // the call is on.
    const bool known = !country.country.empty();
    const bool polish = SpIsPolish(country.country, side);
    if (known && side.inPoland && polish)
        m.sideWarning = T(texts::SpWarnNonSpOnly);
    else if (known && !side.inPoland && !polish)
        m.sideWarning = T(texts::SpWarnSpOnly);
    m.earnsPoints = m.dx.entryStatus >= 0;
    if (!side.inPoland) {
        // The province list belongs to stations outside Poland, and it is enabled only while the
        // typed call is Polish.
        m.pickList = true;
        m.pickListEnabled = polish;
    }
    // The province line uses the second message line, so it gives way when that line is already
    // taken. A station in Poland receives serials and has no province to look up.
    if (m.dx.entryStatus == 1 || side.inPoland || !input.messageLine2Blank)
        return m;
    // The province typed so far.
    const wxString typed = TrimmedRight(input.rcvdText);
    // The leading digits are the report: "59X" leaves "X", and "59" alone leaves nothing to look
    // up yet.
    const wxString code = TrimmedRight(typed.Mid(LeadingDigitCount(typed)));
    if (code.empty())
        return m;
    const int entry = ProvinceEntry(code);
    if (entry > 0) {
        // The first three characters of the entry are skipped, the code letter among them, so the
        // line shows only what follows.
        m.provinceLine = T(texts::SpProvinceLine) + FromLatin1(PolandProvList[entry] + 3);
    } else {
        m.provinceKnown = false;
        m.provinceLine = T(texts::SpUnknownProvince);
    }
    return m;
}

}  // namespace

std::vector<KeptGrouping> SpFirstGridGroupings()
{
    std::vector<KeptGrouping> groupings = DxFirstGridGroupings();
    // The same object is used by ReadProvinceKeys, so the grouping announced here is the one read
    // later.
    groupings.push_back(ProvinceKeysGrouping);
    return groupings;
}

SpGridModel SpGrid(wxSQLite3Database& db, const SpGridInput& input) { return ReadSpGrid(db, input); }

SpGridModel SpGrid(const SpGridInput& input)
{
    return ReadGridModel<SpGridModel>(
        SpSourceName, __LINE__, [&](wxSQLite3Database& db) { return ReadSpGrid(db, input); }, [](SpGridModel&) {});
}

GridCell SpGridCell(const LoggedContact& c, const TextWidth& width)
{
    // An empty width function falls back to CharacterWidth. The expression makes a temporary copy,
    // which the reference keeps alive until the function returns.
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    wxString countryMark = wxT("   "), provinceMark = wxT("   ");
    // Multiplier marks are shown only for contacts with a blank status, the same condition
    // ProvinceKeysGrouping uses for the provinces worked.
    if (TrimmedRight(c.status).empty()) {
        if (!TrimmedRight(c.nCtry).empty())
            countryMark = wxT("*  ");
        if (!TrimmedRight(c.nPref).empty())
            provinceMark = wxT(" *");
    }
    // Only the middle one of three characters changes, so "*  " becomes "*+ " and the call keeps
    // its place.
    if (c.multpl.StartsWith(wxT("Y")))
        countryMark[1] = wxT('+');
    // Mark and call are padded to the width of a template text, so the times line up whatever the
    // length of the call.
    wxString text = PadToWidthOf(countryMark + c.callSign, T(texts::WpGridCallTemplate), w);
    text += IsSundayTime(c.zDTime) ? wxT("+") : wxT("  ");
    // From a time like "YYYY-MM-DD 15:07:00" this takes "15:07".
    text += c.zDTime.Mid(11, 5);
    text += wxT("    ") + wxString::Format(wxT("%-4s"), c.nmbSent);
    text += wxT("    ") + wxString::Format(wxT("%-4s"), c.nmbRcvd);
    // The padding of the received number is removed before the province mark is added, so the mark
    // follows the text directly.
    text.Trim(true);
    text += provinceMark;
    GridCell cell;
    cell.text = text;
    // The mode's colour is set first so that the status can replace it: a duplicate on CW is red,
    // not cyan.
    if (c.mode.StartsWith(wxT("C")))
        cell.background = CyanColour;
    if (c.status.StartsWith(wxT("D"))) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    } else if (c.status.StartsWith(wxT("I")) || c.status.StartsWith(wxT("i"))) {
        cell.background = YellowColour;
    }
    cell.seq = c.seq;
    return cell;
}

wxString SpProvincesToWork(const std::vector<wxString>& keysOnBand, int* count)
{
    wxString list = wxString::FromUTF8(PolandProvCodes);
    int left = 16;
    for (const wxString& key : keysOnBand) {
        // An empty key is skipped because searching for it would match at the start of the list
        // and remove something. A key already removed, or one not in the list, is not found and
        // does not lower the count.
        const int at = key.empty() ? wxNOT_FOUND : list.Find(key);
        if (at == wxNOT_FOUND)
            continue;
        // The code goes together with the character behind it: removing "C" from "B C D" leaves "B
        // D", and the count falls from 16 to 15.
        list.Remove(static_cast<std::size_t>(at), key.length() + 1);
        --left;
    }
    if (count)
        *count = left;
    return list;
}

const char* SpSummaryHeader(bool inPoland)
{
    return inPoland ? texts::SpSummaryHeaderPoland : texts::SpSummaryHeaderOther;
}

std::vector<SummaryLine> SpSummary(const SpGridModel& model, const wxString& band, bool inPoland,
                                   const TextWidth& width)
{
    DxSummaryStyle style;
    style.currentMark = "=>";
    style.labelPixels = 40;
    style.blanksAfterMark = true;
    style.columnPixels = {30, 35, 25};
    std::vector<std::vector<int>> values;
    // The three values follow the order of the column widths above: counted contacts, points, and
    // the multipliers of the station's side. Uncounted contacts are taken off the first figure.
    for (const DxBandTotals& b : model.dx.totals.bands)
        values.push_back({b.qsos - b.uncounted, static_cast<int>(b.points), inPoland ? b.ctryMarks : b.prefMarks});
    std::vector<SummaryLine> lines = DxSummaryLines(SpParams(), values, band, style, width);
    // The two further lines hold the number and list of provinces still to work, which the caller
    // must have put into the model.
    if (!inPoland) {
        lines.push_back({wxString::Format(T(texts::SpToWork), model.toWorkCount), false});
        lines.push_back({model.toWork, false});
    }
    return lines;
}

ScoreBox SpScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band, bool inPoland)
{
    const DxBandTotals& t = totals.inScore;
    ScoreBox box;
    box.labels.push_back(
        {wxString::Format(T(texts::SpScoreQsos), t.qsos - t.uncounted, static_cast<int>(t.points)), std::nullopt});
    box.labels.push_back({wxString::Format(T(inPoland ? texts::SpScoreCountries : texts::SpScoreProvinces),
                                           inPoland ? t.ctryMarks : t.prefMarks),
                          std::nullopt});
    const int score = static_cast<int>(totals.Score(true));
    // The single-band category names its band next to the score; other categories get the
    // all-bands wording.
    box.labels.push_back({category == T(texts::SpSingleBandCategory)
                              ? wxString::Format(T(texts::DxScoreOneBand), band, score)
                              : wxString::Format(T(texts::DxScoreAllBands), score),
                          std::nullopt});
    return box;
}

std::int64_t SpScore(wxSQLite3Database& db)
{
    const ContestConfig& record = Config();
    // The same category mapping as in ReadSpGrid, so the claimed score and the live grid cover the
    // same bands.
    const wxString category = EveryBand(GetField(record.cf_Category)) ? T(texts::DxAllBandsCategory) : wxString();
    return DxTotalsOf(db, SpParams(), category, GetField(record.cf_Band)).Score(true);
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatSPCollector(const wxString& choice) { return StatDxCollector(choice, 15, 39); }

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildPolishDx()  // its Cabrillo log and score are the exchange's own
{
    // The DX preset sets the common values, and what follows changes single fields, so the preset
    // must come first.
    ContestDescriptor d = DxContest(SpContestNumber, "SP", SpRules);
    d.review.layout = &SpReviewLayout;
    d.name = "Polish DX";
    d.about = {"Polish DX", AboutList::Supported, 508};
    d.pageChoosesCategory = true;
    d.callSignLockedWithContacts = true;
    d.locationRow = LocationRow::PolishStation;
    d.times = "15:00, 24h";
    // Its log is a Cabrillo 2.0 file named ".CBR", made on the contest's own
    // form of the dialog.
    d.cabrillo.name = "SPDX";
    d.cabrillo.otherLoggerValues = {{"SPDXContest", 16}};
    d.submission = {"SPDX", "SPDX", SubmitDialogKind::Email};
    d.cabrillo.version = 2;
    d.cabrillo.fileExtension = ".CBR";
    d.cabrillo.ownForm = true;
    d.cabrillo.marksFollowCategory = true;
    d.edit.lookup = EditLookup::None;
    d.entry.modeStep = ModeStepRule::Refresh;
    d.logWindows.statCollector = StatCollectorOf<StatSPCollector>;
    d.sendsSerials = true;
    d.serialSide = StationSide::Polish;
    d.firstGridGroupings = SpFirstGridGroupings;
    d.scan.dxMultsPerMode = true;  // the only one scored one mode at a time
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry"});
    d.logWindows.tail = LogWindowTail::ProvinceCountry;
    d.edit.saver = &SpSaveEdit;
    // One letter, matching ProvinceEntry, which accepts only single-letter codes.
    d.edit.pickCodeLength = 1;
    d.edit.modeChangesWhenMixed = true;
    d.configPage = ConfigPage::DxPolishProvince;
    d.configPlacement.locationBoxX = 230;
    d.configPlacement.modeBox = {235, 200};
    d.configPlacement.modeBoxStacked = true;
    // The first Saturday of April; the mode is ignored because both modes share one weekend.
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 4, 1); };
    // A report with a province letter, or a report and a serial of up to
    // four digits: a shorter field would drop the first digits of a long serial.
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::PolishSide;
    d.slowFocusReturn = true;
    return d;
}

}  // namespace

const ContestDescriptor& PolishDxDescriptor()
{
    // Built on the first call and kept until the program ends. LogSP depends on this, as it passes
    // the reference to LogContact for each entry.
    static const ContestDescriptor described = BuildPolishDx();
    return described;
}
