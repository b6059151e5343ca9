/*
 * Supplies the CQ WPX scoring, logging and display rules as plain functions and bundles them into
 * tables for the shared DX layer. The tables are local statics built on first use, each pulling in
 * the one it rests on: grid rules need the contest rules, which need the parameters. A contact
 * goes from LogWP through LogSerialDx into LogDx, with the shell's NextSerial as the shared state.
 * The Serial functions build the parts other serial contests can reuse, and the Wp functions fill
 * in what is particular to this one.
 */
#include "contests/cqwpxc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/dx_presets.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/vparse.h"

const DxParams& WpParams()
{
    static const DxParams params = [] {
        // False starts the bands at 160 m, and the Log scope makes a prefix count once over the
        // whole log instead of once per band.
        DxParams p = SerialDxParams(WpContestNumber, WpSourceName, false, DxScope::Log);
        p.storesRadio = true;
        return p;
    }();
    return params;
}

DxParams SerialDxParams(int contest, const char* sourceName, bool fromEighty, DxScope prefScope)
{
    DxParams p = DxOneModeParams(contest, sourceName, fromEighty);
    p.prefScope = prefScope;
    p.ctryScope = DxScope::None;
    p.sendsSerial = true;
    return p;
}

DxReceived WpReceived(const wxString& text, const wxString& mode)
{
    // The 4 is the serial's digit count. When the text does not parse, report and number keep
    // their defaults, so callers must test ok first.
    const RptSerial serial(text, mode, 4);
    DxReceived r;
    r.ok = serial.ok;
    if (serial.ok) {
        r.report = serial.report;
        r.number = serial.serial;
    }
    return r;
}

bool WpLowBand(const wxString& band)
{
    // The match is exact, so an empty or unknown band counts as a high one.
    static const wxString lowBands[] = {T(BandsHF[0]), T(BandsHF[1]), T(BandsHF[2])};
    for (const wxString& low : lowBands)
        if (band == low)
            return true;
    return false;
}

wxString WpPoints(const DxContact& c, const DxStation& station)
{
    const bool low = WpLowBand(c.band);
    // This test must come before the continent test: a contact within the own country is normally
    // on the own continent too, and would otherwise earn 2 or 4 points on a low band.
    if (c.country.empty() || c.continent.empty() || DxSameCountry(c.country, station.country))
        return wxT("1");
    if (DxSameContinent(c.continent, station.continent)) {
        // Both continents are equal here, so testing the station's own is enough. NA to another NA
        // country gives 2 x 2 = 4 on 80 m and 1 x 2 = 2 on 20 m; within another continent it is 2
        // and 1.
        const int factor = station.continent.CmpNoCase(wxT("NA")) == 0 ? 2 : 1;
        return DxNumberText((low ? 2 : 1) * factor);
    }
    return low ? wxT("6") : wxT("3");
}

DxKeys WpKeys(const DxContact& c, const DxStation&)
{
    DxKeys k;
    k.pref = arCall(c.callSign).WpxPrefix();
    return k;
}

// Keeps the address of params, not a copy, so params must outlive the rules. The points and keys
// functions stay unset until the contest assigns its own.
DxRules SerialDxRules(const DxParams& params, const char* receivedError)
{
    DxRules r;
    r.params = &params;
    r.received = WpReceived;
    r.receivedError = receivedError;
    return r;
}

const DxRules& WpRules()
{
    static const DxRules rules = [] {
        DxRules r = SerialDxRules(WpParams(), texts::WpErrInvalidRcvd);
        r.points = WpPoints;
        r.keys = WpKeys;
        return r;
    }();
    return rules;
}

WpSetup WpSetupControls(ContestConfig& record) { return SerialDxSetupControls(record, WpParams()); }

WpSetup SerialDxSetupControls(ContestConfig& record, const DxParams& params)
{
    WpSetup s;
    s.setup = DxSetupControls(record, params);
    s.infoLine = WpSerialText(Shell().NextSerial);
    return s;
}

wxString WpSerialText(std::int32_t serial)
{
    // Serial 7 becomes 007 and is then spaced; 1000 has four digits already and stays unspaced.
    if (serial > 999)
        return wxString::Format(wxT("%.04d"), static_cast<int>(serial));
    return SpacedDigits(wxString::Format(wxT("%.03d"), static_cast<int>(serial)));
}

LogResult LogWP(const EntryFields& entry, const DxCountryPick& country, wxString* serialText)
{
    return LogSerialDx(CqWpxDescriptor(), WpRules(), entry, country, serialText);
}

LogResult LogSerialDx(const ContestDescriptor& described, const DxRules& rules, const EntryFields& entry,
                      const DxCountryPick& country, wxString* serialText)
{
    // The sent serial is formatted before LogDx runs, because storing advances NextSerial. With
    // NextSerial at 12 the contact is logged with 0012.
    LogResult result =
        LogDx(described, rules, entry, country, wxString::Format(wxT("%.04d"), static_cast<int>(Shell().NextSerial)));
    // NextSerial is read afresh and now names the following contact, 13 in that example. If
    // nothing was stored, the caller's text stays untouched; a null pointer just skips the update.
    if (result.stored && serialText)
        *serialText = WpSerialText(Shell().NextSerial);
    return result;
}

GridCell WpGridCell(const LoggedContact& c, const TextWidth& width, bool)
{
    wxString nPref = c.nPref;
    // Trims a copy, so a prefix field holding only blanks counts as no new prefix and gets no
    // star.
    nPref.Trim(true);
    return SerialGridCell(c, nPref.empty() ? wxT("   ") : wxT("* "), width);
}

GridCell SerialGridCell(const LoggedContact& c, const wxString& mark, const TextWidth& width)
{
    // An empty width function falls back to CharacterWidth. The conditional yields a temporary,
    // which the const reference keeps alive to the end of the function.
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    wxString text = PadToWidthOf(mark + c.callSign, T(texts::WpGridCallTemplate), w);
    text += IsSundayTime(c.zDTime) ? wxT("+") : wxT("  ");
    // Takes the hours and minutes: 2024-05-25 14:30:00 gives 14:30.
    text += c.zDTime.Mid(11, 5);
    AppendExchangeNumbers(text, c, 4, 4, 4);
    GridCell cell;
    cell.text = text;
    if (c.mode.StartsWith(wxT("C")))
        cell.background = CyanColour;
    // Tested after the mode so that red replaces cyan: a repeat in CW shows white on red.
    if (c.status.StartsWith(wxT("D"))) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    }
    cell.seq = c.seq;
    return cell;
}

std::vector<SummaryLine> WpSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    return SerialDxSummary(WpParams(), "=>", totals, band, width);
}

std::vector<SummaryLine> SerialDxSummary(const DxParams& params, const char* currentMark, const DxTotals& totals,
                                         const wxString& band, const TextWidth& width)
{
    DxSummaryStyle style;
    style.currentMark = currentMark;
    style.labelPixels = 45;
    style.blanksAfterMark = true;
    style.columnPixels = {35, 40, 35};
    std::vector<std::vector<int>> values;
    // The order of the three values must match the three widths in columnPixels: contacts, points,
    // prefixes.
    for (const DxBandTotals& b : totals.bands)
        values.push_back({b.qsos, static_cast<int>(b.points), b.prefMarks});
    return DxSummaryLines(params, values, band, style, width);
}

ScoreBox WpScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band)
{
    // The counts come from the in-score totals; category and band only shape the last label.
    ScoreBox box;
    box.labels.push_back({wxString::Format(T(texts::WpScoreQsos), totals.inScore.qsos), std::nullopt});
    box.labels.push_back({wxString::Format(T(texts::WpScoreMults), static_cast<int>(totals.inScore.points),
                                           totals.inScore.prefMarks),
                          std::nullopt});
    box.labels.push_back({DxScoreLabel(category, band, totals.Score(false)), std::nullopt});
    return box;
}

int WpMultipliers(const DxBandTotals& totals) { return totals.prefMarks; }

std::int64_t WpScore(wxSQLite3Database& db) { return DxLogScore(db, WpParams(), WpMultipliers); }

// Holds a pointer to rules, which must therefore live as long as the result. Cell and summary are
// left for the contest to set.
DxGridRules SerialDxGridRules(const DxRules& rules)
{
    DxGridRules g;
    g.rules = &rules;
    g.entryColours = ModeEntryColours;  // cyan in CW
    g.score = WpScoreLabels;
    return g;
}

const DxGridRules& WpGridRules()
{
    static const DxGridRules rules = [] {
        DxGridRules g = SerialDxGridRules(WpRules());
        g.cell = WpGridCell;
        g.summary = WpSummary;
        return g;
    }();
    return rules;
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildCqWpx()
{
    // CqContest fills in the common values first; the assignments below then override or extend
    // them, so they must stay after it.
    ContestDescriptor d = CqContest(WpContestNumber, "WP", WpRules, WpParams, WpMultipliers);
    d.review.layout = &WpReviewLayout;
    d.name = "CQ W/Wide WPX";
    d.about = {"CQ World Wide WPX", AboutList::Supported, 378};
    // The start is kept per mode because CW and phone run on different dates, as startInYear below
    // shows.
    d.calendar.storedStartPerMode = true;
    d.categoryOpenWithContacts = true;
    d.times = "00:00, 48h";
    d.sendsSerials = true;
    d.cabrillo.name = "CQ-WPX-";
    d.cabrillo.otherLoggerValues = {{"CQ-WPX-CW", 6}, {"CQ-WPX-SSB", 7}};
    d.submission = {"CQWPXCW", "CQWPXPH", SubmitDialogKind::Email};
    d.cabrillo.claimedScore = WpScore;
    SetColumns(d.logWindows.columns, {"sql_nPref"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry"});
    d.logWindows.tail = LogWindowTail::PrefixToUnderscore;
    d.cabrillo.overlay = "TB-WIRES";
    d.cabrillo.overlayBoxes = CabrilloOverlayBoxes::RookieAndTribander;
    d.cabrillo.qsoTail = CabrilloQsoTail::TwoTxFlag;
    d.cabrillo.powerList = CabrilloPowerList::Qrp100OrLow100;
    d.edit.numbers = EditNumberRule::FourBoth;
    d.edit.countryRefresh = EditCountryRefresh::Rebuild;
    d.edit.dxExchange = EditDxExchange::SerialFourDigits;
    d.edit.emptyFrequency = true;
    d.edit.rescoresAllBands = true;
    d.edit.lookupDropsMaritime = true;
    d.configPage = ConfigPage::DxTwoModes;
    // CW is reckoned from 31 May, any other mode from 31 March.
    d.calendar.startInYear = [](int year, bool cw) { return cw ? SaturdayBefore(year, 5, 31) : SaturdayBefore(year, 3, 31); };
    d.entry.received = ReceivedRule::ReportAndFour;
    // Four digits again, as in WpReceived, the logged serial and the grid cell; a change to one
    // needs the others checked.
    d.cabrillo.importExchangeDigits = 4;
    return d;
}

}  // namespace

const ContestDescriptor& CqWpxDescriptor()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ContestDescriptor described = BuildCqWpx();
    return described;
}
