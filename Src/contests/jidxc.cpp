/*
 * Supplies the shared DX layer with the scoring, logging, grid summary and descriptor of a contest
 * that has a phone and a CW event. The event is picked from the configured mode at each call,
 * between two rule sets built once and kept for the program's life. The station's side,
 * cf_HostStn, is also read at call time and decides which calls count, which multipliers are keyed
 * and which columns and labels appear. Keys and points set per contact come back as band totals,
 * which the summary, the labels and the score use.
 */
#include "contests/jidxc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/cqwwc.h"
#include "contests/dx_presets.h"
#include "core/arcall.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"

namespace {

bool PhoneEvent() { return GetField(Config().cf_Mode) == wxT("PH"); }


// Report and number are filled in only when the parse succeeds; after a failure the result carries
// just ok = false.
DxReceived JaReceived(const wxString& text, const wxString& mode)
{
    const JidxExch exch(text, mode);
    DxReceived r;
    r.ok = exch.ok;
    if (exch.ok) {
        r.report = exch.reportText;
        r.number = exch.numberText;
    }
    return r;
}

// The result keeps a pointer to params, so the caller must pass an object that outlives the rules.
DxRules MakeRules(const DxParams& params)
{
    DxRules r;
    r.params = &params;
    r.received = JaReceived;
    r.receivedError = texts::JaErrInvalidRcvd;
    // Reads the side at each call, so a changed cf_HostStn applies without rebuilding the static
    // rules.
    r.counts = [](const DxContact& c, const DxStation& station) {
        (void)station;
        return JaSideAllows(c.callSign, c.country, Config().cf_HostStn != 0);
    };
    r.points = JaPoints;
    r.keys = JaKeys;
    return r;
}

const DxRules& RulesOf(bool phone)
{
    // The parameters must be declared before the rules, which store their addresses.
    static const DxParams phoneParams = DxOneModeParams(JaContestNumber, JaSourceName, true),
                          cwParams = DxOneModeParams(JaContestNumber, JaSourceName, false);
    static const DxRules phoneRules = MakeRules(phoneParams), cwRules = MakeRules(cwParams);
    return phone ? phoneRules : cwRules;
}

}  // namespace

const DxParams& JaParams() { return *JaRules().params; }

const DxRules& JaRules() { return RulesOf(PhoneEvent()); }

bool JaPrefix(const wxString& prefix)
{
    // One text searched for the two characters as a substring, not a list compared entry by entry.
    static const wxString prefixes = T(texts::JaPrefixes);
    const wxString p = prefix.Left(2);
    return p.empty() || prefixes.Contains(p);
}

bool JaSideAllows(const wxString& callSign, const wxString& country, bool hostStn)
{
    // A call still shorter than two characters passes, as it is too short to judge by prefix.
    const wxString call = Trimmed(callSign);
    if (call.length() < 2)
        return true;
    // An empty WPX prefix counts as Japanese here, so a host station refuses such a call and other
    // stations may accept it.
    const bool japanese = JaPrefix(arCall(call).WpxPrefix());
    if (hostStn)
        return !japanese;
    return japanese && !country.Contains(wxT("Mobile"));
}

wxString JaPoints(const DxContact& c, const DxStation&)
{
    // Band names are compared with their padding blanks: " 80 m " gives 2, while "80 m" without
    // them would fall through to 1.
    if (c.band == wxT("160 m "))
        return wxT("4");
    if (c.band == wxT(" 80 m ") || c.band == wxT(" 10 m "))
        return wxT("2");
    return wxT("1");
}

DxKeys JaKeys(const DxContact& c, const DxStation&)
{
    DxKeys k;
    k.pref = Trimmed(c.nmbRcvd);
    // Leaving ctry empty is what keeps country marks out of the other side's multipliers.
    if (Config().cf_HostStn && !c.country.empty() && c.continent != wxT("Mb"))
        k.ctry = c.country;
    return k;
}

JaSetup JaSetupControls(ContestConfig& record)
{
    JaSetup s;
    s.setup = DxSetupControls(record, JaParams());
    s.infoLine = WwZoneLine(record);
    s.rcvdTip = T(record.cf_HostStn ? texts::JaRcvdTipHost : texts::JaRcvdTipOther);
    return s;
}

LogResult LogJA(const EntryFields& entry, const DxCountryPick& country)
{
    // The own number goes in as a plain decimal without padding, so 5 becomes "5".
    return LogDx(JapanDxDescriptor(), JaRules(), entry, country, wxString::Format(wxT("%d"), static_cast<int>(Config().cf_CqZone)));
}

const char* JaSummaryHeader(bool hostStn) { return hostStn ? texts::JaSummaryHeaderHost : texts::JaSummaryHeaderOther; }

std::vector<SummaryLine> JaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    const bool host = Config().cf_HostStn != 0;
    DxSummaryStyle style;
    style.currentMark = ">";
    style.labelPixels = 40;
    // The widths must match the values pushed below in number and order: four columns for a host
    // station, three otherwise.
    style.columnPixels = host ? std::vector<int>{30, 35, 25, 25} : std::vector<int>{30, 35, 25};
    std::vector<std::vector<int>> values;
    for (const DxBandTotals& b : totals.bands) {
        if (host)
            values.push_back({b.qsos, static_cast<int>(b.points), b.ctryMarks, b.prefMarks});
        else
            values.push_back({b.qsos, static_cast<int>(b.points), b.prefMarks});
    }
    return DxSummaryLines(JaParams(), values, band, style, width);
}

ScoreBox JaScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band)
{
    const DxBandTotals& t = totals.inScore;
    ScoreBox box;
    box.labels.push_back({wxString::Format(T(texts::JaScoreQsos), t.qsos, static_cast<int>(t.points)), std::nullopt});
    if (Config().cf_HostStn)
        box.labels.push_back({wxString::Format(T(texts::JaScoreHost), t.ctryMarks, t.prefMarks), std::nullopt});
    else
        box.labels.push_back({wxString::Format(T(texts::JaScoreOther), t.prefMarks), std::nullopt});
    box.labels.push_back({DxScoreLabel(category, band, totals.Score(true)), std::nullopt});
    return box;
}

// Adding both counts suits either side, since JaKeys gives no country outside the host side: 30
// prefixes and 12 countries make 42, 30 and none make 30.
int JaMultipliers(const DxBandTotals& totals) { return totals.prefMarks + totals.ctryMarks; }

std::int64_t JaScore(wxSQLite3Database& db) { return DxLogScore(db, JaParams(), JaMultipliers); }

const DxGridRules& JaGridRules()
{
    static const auto make = [](bool phone) {
        DxGridRules g;
        // Bound to the mode passed in, not to JaRules(), which would tie both static sets to the
        // mode configured at the first call.
        g.rules = &RulesOf(phone);
        g.cell = WwGridCell;
        g.entryColours = [](const wxString&) { return Colours{}; };
        g.summary = JaSummary;
        g.score = JaScoreLabels;
        return g;
    };
    static const DxGridRules phone = make(true), cw = make(false);
    return PhoneEvent() ? phone : cw;
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildJapanDx()
{
    // The preset comes first because the assignments below adjust it. JaRules and JaParams are
    // passed as functions, not results, so this once-built descriptor still follows a later change
    // of mode.
    ContestDescriptor d = TwoWeekendDx(JaContestNumber, "JA", JaRules, JaParams, JaMultipliers);
    d.review.layout = &JaReviewLayout;
    d.review.sideLayout = &JaHostReviewLayout;
    d.name = "Japan Intnl DX";
    d.about = {"Japan International DX", AboutList::Supported, 478};
    d.calendar.storedStartPerMode = true;
    d.categoryOpenWithContacts = true;
    d.locationRow = LocationRow::HostStation;
    d.times = "07:00, 30h";
    d.review.layoutSide = ReviewSide::HostStation;
    d.logWindows.statCollector = StatCollectorOf<StatJACollector>;
    d.cabrillo.bandChoiceFrom80 = true;
    d.cabrillo.name = "JIDX-";
    d.cabrillo.otherLoggerValues = {{"JIDX-CW", 12}, {"JIDX-SSB", 13}};
    d.submission = {"JIDX", "JIDX", SubmitDialogKind::WebPage};
    d.cabrillo.claimedScore = JaScore;
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    d.logWindows.tail = LogWindowTail::ZoneCountry;
    d.cabrillo.operatorRule = CabrilloOperatorRule::AlwaysSingle;
    d.cabrillo.plainBandLabel = true;
    d.cabrillo.powerList = CabrilloPowerList::Low100WhenSingle;
    d.edit.countryRefresh = EditCountryRefresh::RebuildKeeping;
    d.edit.dxExchange = EditDxExchange::ZoneOrPrefecture;
    d.configPage = ConfigPage::DxJapanHost;
    d.configPlacement.exchange = {320, 200};
    d.configPlacement.modeBox = {235, 155};
    d.configPlacement.modeBoxStacked = true;
    // The second Saturday of April for CW and of November for phone: in 2024, 13 April and 9
    // November.
    d.calendar.startInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 4, 2) : NthSaturday(year, 11, 2); };
    d.entry.received = ReceivedRule::ReportAndTwo;
    return d;
}

}  // namespace

const ContestDescriptor& JapanDxDescriptor()
{
    static const ContestDescriptor described = BuildJapanDx();
    return described;
}
