/*
 * Supplies the IARU HF contest's own rules to the shared DX contest code: reading the received
 * exchange, points, multiplier keys, grid cells, summary and score. The parameters feed the rules,
 * the rules feed the grid rules and the descriptor, and each of these tables is built at its first
 * use and then handed out by reference. Logging goes through LogIA, which passes the descriptor,
 * the rules and the station's own zone to LogDx.
 */
#include "contests/iaruc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/dx_presets.h"
#include "core/ctables.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"

namespace {

bool AllDigits(const wxString& text)
{
    // Without this test an empty text would pass the loop and count as a number.
    if (text.empty())
        return false;
    for (const wxUniChar ch : text)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

}  // namespace

const DxParams& IaParams()
{
    // Repeats are judged by band and mode together, multipliers by band alone: a station worked
    // again on the same band in another mode is no repeat, yet brings no new multiplier.
    static const DxParams params = [] {
        DxParams p;
        p.contest = IaContestNumber;
        p.sourceName = IaSourceName;
        p.bands.assign(std::begin(BandsHF), std::end(BandsHF));
        p.fallbackBand = BandsHF[0];
        p.modes = DxModeRule::ByConfigMode;
        p.duplicateScope = DxScope::BandMode;
        p.prefScope = DxScope::Band;
        p.ctryScope = DxScope::None;
        p.fillsCountry = false;  // the mixed-mode re-score fills no country
        return p;
    }();
    return params;
}

DxReceived IaReceived(const wxString& text, const wxString& mode)
{
    // Works on a trimmed upper-case copy, so " 599 darc" is read like "599 DARC". When the parse
    // fails, report and number stay empty and `ok` tells the caller.
    wxString typed = text;
    typed.Trim(true).Trim(false);
    typed.MakeUpper();
    const RptZone zone(typed, mode);
    DxReceived r;
    r.ok = zone.ok;
    if (zone.ok) {
        r.report = zone.reportText;
        r.number = zone.zoneText;
        r.number.Trim(false);  // "599 DARC": the abbreviation alone
    }
    return r;
}

// The order of the tests decides the points. A received text that is not all digits, such as a
// society abbreviation, gives 1 before zone or country is looked at, and so does the station's own
// zone. After that a missing country gives 0, the same continent 3 and another continent 5.
wxString IaPoints(const DxContact& c, const DxStation& station)
{
    wxString zone = c.nmbRcvd;
    zone.Trim(true);
    if (!AllDigits(zone))
        return wxT("1");
    if (zone == station.ituZone)
        return wxT("1");
    // This "0" is the same text as `uncountedPoints` in IaRules; keep the two alike.
    if (c.country.empty())
        return wxT("0");
    // An empty own continent would be found in any text and give 3 to each contact that gets here;
    // the first test sends those to 5 instead.
    if (!station.continent.empty() && c.continent.Contains(station.continent))
        return wxT("3");
    return wxT("5");
}

DxKeys IaKeys(const DxContact& c, const DxStation&)
{
    // Zone and abbreviation share the one key, trimmed and in upper case so that "darc " and
    // "DARC" are one multiplier. The other keys keep their defaults, in line with a `ctryScope` of
    // None.
    DxKeys k;
    k.pref = c.nmbRcvd;
    k.pref.Trim(true).Trim(false);
    k.pref.MakeUpper();
    return k;
}

const DxRules& IaRules()
{
    static const DxRules rules = [] {
        DxRules r;
        r.params = &IaParams();
        r.received = IaReceived;
        r.receivedError = texts::IaErrInvalidRcvd;
        r.points = IaPoints;
        r.uncountedPoints = "0";
        r.keys = IaKeys;
        return r;
    }();
    return rules;
}

wxString IaZoneLine(const ContestConfig& record) { return GetField(record.cf_ItuZone); }

LogResult LogIA(const EntryFields& entry, const DxCountryPick& country)
{
    // The zone is taken from the configuration at each call, not stored here.
    return LogDx(IaruHfDescriptor(), IaRules(), entry, country, IaZoneLine(Config()));
}

GridCell IaGridCell(const LoggedContact& c, const TextWidth& width, bool)
{
    // An empty `width` cannot be called, so CharacterWidth stands in for it.
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    wxString text = PadToWidthOf(c.callSign, T(texts::IaGridCallTemplate), w);
    text += IsSundayTime(c.zDTime) ? wxT("+") : wxT("  ");
    // Five characters from index 11 of a "YYYY-MM-DD HH:MM:SS" text are the hour and minute.
    text += c.zDTime.Mid(11, 5);
    text += wxT("      ") + c.nmbSent + wxT("       ") + c.nmbRcvd;
    wxString status = c.status, nPref = c.nPref;
    status.Trim(true);
    nPref.Trim(true);
    // The star marks a contact that has a multiplier text and a blank status; both are trimmed
    // first, so that stored padding does not count as content.
    text += status.empty() && !nPref.empty() ? wxT(" *") : wxT("   ");
    GridCell cell;
    cell.text = text;
    ColourCellByModeAndStatus(cell, c.mode, c.status);
    cell.seq = c.seq;
    return cell;
}

std::vector<SummaryLine> IaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    DxSummaryStyle style;
    style.currentMark = ">";
    style.labelPixels = 45;
    style.columnPixels = {30, 30, 35, 30};
    std::vector<std::vector<int>> values;
    // One row per band, its values in the order of `columnPixels`. With 40 contacts that are not
    // repeats, 25 of them CW, the first two columns show 25 and 15.
    for (const DxBandTotals& b : totals.bands)
        values.push_back(
            {b.cwNotRepeats, b.notRepeats - b.cwNotRepeats, static_cast<int>(b.points), b.prefMarks});
    return DxSummaryLines(IaParams(), values, band, style, width);
}

ScoreBox IaScoreLabels(const DxTotals& totals, const wxString&, const wxString&)
{
    // The score multiplies the totals of all bands rather than adding up band scores: 30 points
    // and 5 multipliers in all give 150.
    const DxBandTotals all = DxEveryBand(totals);
    ScoreBox box;
    box.labels.push_back({wxString::Format(T(texts::IaScoreQsos), all.qsos), std::nullopt});
    box.labels.push_back(
        {wxString::Format(T(texts::IaScorePoints), static_cast<int>(all.points), all.prefMarks), std::nullopt});
    box.labels.push_back(
        {wxString::Format(T(texts::DxScoreAllBands), static_cast<int>(all.prefMarks * all.points)),
         std::nullopt});
    return box;
}

std::int64_t IaScore(wxSQLite3Database& db) { return DxWholeLogScore(db, IaParams(), false); }

const DxGridRules& IaGridRules()
{
    static const DxGridRules rules = [] {
        DxGridRules g;
        g.rules = &IaRules();
        g.cell = IaGridCell;
        g.entryColours = ModeEntryColours;
        g.summary = IaSummary;
        g.score = IaScoreLabels;
        return g;
    }();
    return rules;
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildIaruHf()
{
    // DxContest fills in the common DX settings first; the assignments below replace single ones,
    // so they have to come after it.
    ContestDescriptor d = DxContest(IaContestNumber, "IA", IaRules);
    d.review.layout = &IaReviewLayout;
    d.name = "IARU HF";
    d.about = {"IARU  HF", AboutList::Supported, 438};
    d.times = "12:00, 24h";
    d.entry.modeStep = ModeStepRule::Refresh;
    d.logWindows.statCollector = StatARCollector;
    d.cabrillo.name = "IARU-HF";
    d.cabrillo.otherLoggerValues = {{"IARU-HF", 11}};
    d.submission = {"ARRL", "ARRL", SubmitDialogKind::WebPage};
    d.cabrillo.claimedScore = IaScore;
    SetColumns(d.logWindows.columns, {"sql_Contnt", "sql_nPref"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry", "sql_Country", "sql_Contnt"});
    d.logWindows.tail = LogWindowTail::ContinentZone;
    d.cabrillo.operatorRule = CabrilloOperatorRule::MultiWhenNamed;
    d.cabrillo.modeRule = CabrilloModeRule::FormMode;
    d.cabrillo.powerList = CabrilloPowerList::Qrp150WhenSingle;
    d.cabrillo.assistedBox = true;
    d.edit.numbers = EditNumberRule::FourBoth;
    d.edit.dxExchange = EditDxExchange::ItuZone;
    d.edit.modeChangesWhenMixed = true;
    d.configPage = ConfigPage::DxThreeModesItuZone;
    d.configPlacement.modeBox = {250, 120};
    d.configPlacement.modeBoxStacked = true;
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 7, 2); };
    // A report and an ITU zone, or a headquarters station's society
    // abbreviation, as long as the own one may be.
    d.entry.received = ReceivedRule::ReportAndEight;
    return d;
}

}  // namespace

const ContestDescriptor& IaruHfDescriptor()
{
    // The descriptor is built once and lives until the program ends, so callers may keep the
    // reference.
    static const ContestDescriptor described = BuildIaruHf();
    return described;
}
