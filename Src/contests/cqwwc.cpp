/*
 * Turns the CQ WW rules into the tables of parameters and callbacks that the shared DX layer works
 * from. LogWW hands entry and worked country to LogDx with WwRules, while the re-score reaches the
 * same WwPoints and WwKeys through the descriptor, so a live contact and a re-scored one follow
 * one set of rules. WwGridRules adds the cell, summary and score texts of the grid. The parameter,
 * rule and descriptor tables are function statics built on first call and refer to each other by
 * address, so they live to the end of the program.
 */
#include "contests/cqwwc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/dx_presets.h"
#include "core/ctables.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/vparse.h"

// WwRules keeps the address of this object, which is why it is a static returned by reference and
// not built for each call.
const DxParams& WwParams()
{
    static const DxParams params = [] {
        DxParams p;
        p.contest = WwContestNumber;
        p.sourceName = WwSourceName;
        p.bands.assign(std::begin(BandsHF), std::end(BandsHF));
        // Compared as a whole text with the band labels by DxSetupControls, blanks included; a
        // text that matches none of them would select the first band instead.
        p.fallbackBand = " 20 m ";
        p.modes = DxModeRule::SingleFromConfig;
        p.duplicateScope = DxScope::Band;
        p.prefScope = DxScope::Band;
        p.ctryScope = DxScope::Band;
        p.storesRadio = true;
        return p;
    }();
    return params;
}

DxReceived WwReceived(const wxString& text, const wxString& mode) { return RptZoneReceived(text, mode, true); }

DxReceived RptZoneReceived(const wxString& text, const wxString& mode, bool cqZoneLimit)
{
    // The constructor does the parsing. Report and zone are taken over only when it succeeded, so
    // on a refusal both stay empty and callers have to look at ok first.
    const RptZone zone(text, mode, cqZoneLimit);
    DxReceived r;
    r.ok = zone.ok;
    if (zone.ok) {
        r.report = zone.reportText;
        r.number = zone.zoneText;
    }
    return r;
}

wxString WwPoints(const DxContact& c, const DxStation& station)
{
    // The zero cases come first because a contact within the own country also shares the continent
    // and would otherwise earn 1 or 2 points. An own country that is not set matches nothing, so
    // it does not turn a contact into 0 points.
    if (c.country.empty() || DxSameCountry(c.country, station.country) || c.continent == wxT("Mb"))
        return wxT("0");
    // Between two European countries this gives 1, between two different North American countries
    // 2; Europe with North America falls through to 3.
    if (DxSameContinent(c.continent, station.continent))
        return c.continent.CmpNoCase(wxT("NA")) == 0 ? wxT("2") : wxT("1");
    return wxT("3");
}

DxKeys WwKeys(const DxContact& c, const DxStation&)
{
    DxKeys k;
    wxString zone = c.nmbRcvd;
    zone.Trim(true);
    // The number is read and written again with two digits, so that "5" and "05" become one key,
    // "05". An exchange not yet typed brings no zone key.
    if (!zone.empty())
        k.pref = DxNumberText(LeadingInteger(zone), 2);
    // A country text containing " Mobile" brings no country multiplier, though its zone above
    // still counts.
    if (!c.country.empty() && !c.country.Contains(wxT(" Mobile")))
        k.ctry = c.country;
    return k;
}

const DxRules& WwRules()
{
    static const DxRules rules = [] {
        DxRules r;
        r.params = &WwParams();
        r.received = WwReceived;
        // The common message of a refused exchange; DxCheckEntry shows it when the parser gave no
        // error of its own.
        r.receivedError = texts::WwErrInvalidRcvd;
        r.points = WwPoints;
        // Written to duplicates and invalid contacts by LogDx, which asks WwPoints only for
        // contacts that count.
        r.uncountedPoints = "0";
        r.keys = WwKeys;
        return r;
    }();
    return rules;
}

WwSetup WwSetupControls(ContestConfig& record)
{
    WwSetup s;
    // This call also writes the selected band back into the record, so the record is changed and
    // not just read.
    s.setup = DxSetupControls(record, WwParams());
    s.infoLine = WwZoneLine(record);
    return s;
}

wxString WwZoneLine(const ContestConfig& record)
{
    // Zone 5 is formatted as "05" and shown as "0 5".
    return SpacedDigits(wxString::Format(wxT("%.02d"), static_cast<int>(record.cf_CqZone)));
}

LogResult LogWW(const EntryFields& entry, const DxCountryPick& country)
{
    // The own zone goes out as the sent number, padded to two digits. No serial text is asked for,
    // so LogDx has nothing to hand back.
    return LogDx(CqWwDescriptor(), WwRules(), entry, country, wxString::Format(wxT("%.02d"), static_cast<int>(Config().cf_CqZone)));
}

GridCell WwGridCell(const LoggedContact& c, const TextWidth& width, bool countryDb)
{
    // Without a measuring function the widths come from CharacterWidth, so the cell can be laid
    // out with no window at hand.
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    wxString status = c.status;
    status.Trim(true);
    const bool counted = status.empty();
    wxString nCtry = c.nCtry, nPref = c.nPref;
    nCtry.Trim(true);
    nPref.Trim(true);
    // The front mark is three characters: a star for a new country, then a place for the plus set
    // below. Only a contact with a blank status shows its marks.
    wxString text = counted && !nCtry.empty() ? wxT("*  ") : wxT("   ");
    // A country the operator picked among candidates.
    if (counted && countryDb && c.multpl.StartsWith(wxT("Y")))
        text[1] = wxT('+');
    // Mark and call are padded to 70 pixels together, so the times after them line up whatever the
    // length of the call.
    text = PadToWidth(text + c.callSign, 70, w(wxT(" ")), w);
    text += IsSundayTime(c.zDTime) ? wxT("+") : wxT("  ");
    text += c.zDTime.Mid(11, 5);
    AppendExchangeNumbers(text, c, 2, 7, 7);
    // The new zone is marked at the end of the line, apart from the new country at its front.
    text += counted && !nPref.empty() ? wxT(" *") : wxT("   ");
    GridCell cell;
    cell.text = text;
    ColourCellByModeAndStatus(cell, c.mode, c.status);
    cell.seq = c.seq;
    return cell;
}

std::vector<SummaryLine> WwSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    DxSummaryStyle style;
    style.currentMark = ">";
    style.labelPixels = 40;
    // One width for each value pushed below, in the same order: contacts, points, zones,
    // countries. A value without a width would not be shown.
    style.columnPixels = {30, 35, 25, 25};
    std::vector<std::vector<int>> values;
    for (const DxBandTotals& b : totals.bands)
        values.push_back({b.qsos, static_cast<int>(b.points), b.prefMarks, b.ctryMarks});
    return DxSummaryLines(WwParams(), values, band, style, width);
}

ScoreBox WwScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band)
{
    // The labels use inScore, so in a single-band category they cover the current band alone.
    ScoreBox box;
    box.labels.push_back(
        {wxString::Format(T(texts::WwScoreQsos), totals.inScore.qsos, static_cast<int>(totals.inScore.points)),
         std::nullopt});
    box.labels.push_back(
        {wxString::Format(T(texts::WwScoreMults), totals.inScore.prefMarks, totals.inScore.ctryMarks), std::nullopt});
    box.labels.push_back({DxScoreLabel(category, band, totals.Score(true)), std::nullopt});
    return box;
}

int WwMultipliers(const DxBandTotals& totals) { return totals.prefMarks + totals.ctryMarks; }

// With 20 zones, 50 countries and 300 points in the score this gives 70 x 300 = 21000.
std::int64_t WwScore(wxSQLite3Database& db) { return DxLogScore(db, WwParams(), WwMultipliers); }

const DxGridRules& WwGridRules()
{
    static const DxGridRules rules = [] {
        DxGridRules g;
        g.rules = &WwRules();
        g.cell = WwGridCell;
        g.entryColours = [](const wxString&) { return Colours{}; };
        g.summary = WwSummary;
        g.score = WwScoreLabels;
        return g;
    }();
    return rules;
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildCqWw()
{
    // The preset has to come first, since the lines below override or add to what it set.
    ContestDescriptor d = CqContest(WwContestNumber, "WW", WwRules, WwParams, WwMultipliers);
    d.review.layout = &WwReviewLayout;
    d.name = "CQ WorldWide DX";
    d.about = {"CQ World Wide DX", AboutList::Supported, 363};
    d.calendar.storedStartPerMode = true;
    d.categoryOpenWithContacts = true;
    d.times = "00:00, 48h";
    d.cabrillo.name = "CQ-WW-";
    d.cabrillo.otherLoggerValues = {{"CQ-WW-CW", 4}, {"CQ-WW-SSB", 5}};
    d.submission = {"CQWW", "CQWW", SubmitDialogKind::WebPage};
    d.cabrillo.claimedScore = WwScore;
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    d.logWindows.tail = LogWindowTail::ZoneCountry;
    d.cabrillo.overlay = "CLASSIC";
    d.cabrillo.overlayBoxes = CabrilloOverlayBoxes::RookieAndClassic;
    d.cabrillo.overlayExcludesAssisted = true;
    d.cabrillo.qsoTail = CabrilloQsoTail::TwoOrOneTxFlag;
    d.cabrillo.powerList = CabrilloPowerList::Qrp100WhenSingle;
    d.edit.numbers = EditNumberRule::TwoBoth;
    d.edit.countryRefresh = EditCountryRefresh::RebuildKeepingZone;
    d.edit.emptyFrequency = true;
    d.edit.dxExchange = EditDxExchange::CqZone;
    d.countryChangeRescores = true;
    d.configPage = ConfigPage::DxTwoModesCqZone;
    d.configPlacement.exchange = {370, 200};
    // The year's start depends on the mode: CW is counted back from the end of November, phone
    // from the end of October.
    d.calendar.startInYear = [](int year, bool cw) { return cw ? SaturdayBefore(year, 11, 30) : SaturdayBefore(year, 10, 31); };
    d.entry.received = ReceivedRule::ReportAndTwo;
    d.cabrillo.importExchangeDigits = 2;
    return d;
}

}  // namespace

const ContestDescriptor& CqWwDescriptor()
{
    // Building stores WwRules and WwParams as function addresses, so the contest's tables are not
    // needed until someone asks for them.
    static const ContestDescriptor described = BuildCqWw();
    return described;
}
