/*
 * Supplies the contest's own decisions (what counts, its points, its multiplier, its warning) as
 * plain functions and hangs them in tables that the shared DX layer works from. The tables build
 * on each other: OdRules starts from OdParams, and OdGridRules from OdRules. Logging, the grid and
 * the score each pass the matching table on, so a rule changed here reaches them through it. Each
 * table is made at its first use and handed out as a constant reference.
 */
#include "contests/odxc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/dx_presets.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/number_text.h"

namespace {

bool InOceania(const wxString& continent) { return continent.CmpNoCase(wxT("Oc")) == 0; }

}  // namespace

const DxParams& OdParams()
{
    // A static local is initialised once, at the first call, and the reference stays valid until
    // the program ends.
    static const DxParams params = [] {
        DxParams p = SerialDxParams(OdContestNumber, OdSourceName, false, DxScope::Band);
        p.storesRadio = true;
        return p;
    }();
    return params;
}

bool OdCounts(const DxContact& c, const DxStation& station)
{
    // With the own station in Oceania every contact passes; otherwise the worked continent must be
    // Oc or unknown. The own call is not tested here.
    return c.continent.empty() || c.continent == wxT("Oc") || InOceania(station.continent);
}

wxString OdPoints(const DxContact& c, const DxStation&)
{
    // Made once: the re-score asks for every contact of the log.
    static const wxString points[] = {wxT("20"), wxT("10"), wxT("5"), wxT("1"), wxT("2"), wxT("3")};
    // The texts stand in the order of BandsHF, so 40 m, the third band, has index 2 and gives 5.
    // Reordering either list means reordering the other.
    return points[BandLabelIndex(BandsHF, 5, c.band)];
}

DxKeys OdKeys(const DxContact& c, const DxStation&)
{
    DxKeys k;
    // For a mobile, recognised by its continent or its country name, the prefix stays unset and
    // the contact brings no multiplier.
    if (c.continent.CmpNoCase(wxT("Mb")) != 0 && !c.country.Contains(wxT("Mobile")))
        k.pref = arCall(c.callSign).WpxPrefix();
    return k;
}

wxString OdWarning(const DxContact& c, const DxStation& station)
{
    // The test for an empty own base comes first: without it, an unset own call would equal an
    // empty home sign and give the wrong warning.
    if (!station.ownBase.empty() && c.homeSign == station.ownBase)
        return T(texts::OdWarnOwnCall);
    return T(texts::OdWarnNotOceania);
}

const DxRules& OdRules()
{
    static const DxRules rules = [] {
        // The preset fills the whole table, so the contest's own functions are set after it; set
        // earlier, they would be lost.
        DxRules r = SerialDxRules(OdParams(), texts::OdErrInvalidRcvd);
        r.counts = OdCounts;
        r.points = OdPoints;
        r.uncountedPoints = " ";
        r.keys = OdKeys;
        return r;
    }();
    return rules;
}

WpSetup OdSetupControls(ContestConfig& record) { return SerialDxSetupControls(record, OdParams()); }

LogResult LogOD(const EntryFields& entry, const DxCountryPick& country, wxString* serialText)
{
    return LogSerialDx(OceaniaDxDescriptor(), OdRules(), entry, country, serialText);
}

GridCell OdGridCell(const LoggedContact& c, const TextWidth& width, bool countryDb)
{
    GridCell cell = WpGridCell(c, width, countryDb);
    // The shared cell is made first, so that the yellow of an invalid contact replaces the
    // background chosen there.
    if (c.status.StartsWith(wxT("I")))
        cell.background = YellowColour;
    return cell;
}

std::vector<SummaryLine> OdSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    DxSummaryStyle style;
    style.currentMark = "=>";
    style.labelPixels = 45;
    style.blanksAfterMark = true;
    style.columnPixels = {30, 30, 30, 30};
    std::vector<std::vector<int>> values;
    // The four numbers of a band follow the order of columnPixels, one width for each.
    for (const DxBandTotals& b : totals.bands)
        values.push_back({b.qsos, b.prefMarks, static_cast<int>(b.points), b.uncounted});
    std::vector<SummaryLine> lines = DxSummaryLines(OdParams(), values, band, style, width);
    // Without a prefix the line is left out, which also avoids a division by zero. The cast keeps
    // the fraction: 30 contacts and 12 prefixes give 2.5, not 2.
    if (totals.inScore.prefMarks > 0)
        lines.push_back({wxString::Format(T(texts::OdQsosPerMult),
                                          static_cast<double>(totals.inScore.qsos) / totals.inScore.prefMarks),
                         false});
    return lines;
}

int OdMultipliers(const DxBandTotals& totals) { return totals.prefMarks; }

std::int64_t OdScore(wxSQLite3Database& db) { return DxLogScore(db, OdParams(), OdMultipliers); }

const DxGridRules& OdGridRules()
{
    static const DxGridRules rules = [] {
        DxGridRules g = SerialDxGridRules(OdRules());
        g.cell = OdGridCell;
        g.summary = OdSummary;
        g.invalidMessage = OdWarning;
        return g;
    }();
    return rules;
}

// The hours run from Saturday 00:00, so 6 is Saturday 06:00 and 30 is Sunday 06:00.
std::unique_ptr<StatCollector> StatODCollector(const wxString& choice) { return StatDxCollector(choice, 6, 30); }

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildOceaniaDx()
{
    // The shared preset comes first, and the assignments below refine or replace what it set.
    ContestDescriptor d = TwoWeekendDx(OdContestNumber, "OD", OdRules, OdParams, OdMultipliers);
    d.review.layout = &OdReviewLayout;
    d.name = "Oceania DX";
    d.about = {"Oceania DX", AboutList::Supported, 348};
    d.calendar.storedStartPerMode = true;
    d.pageChoosesCategory = true;
    d.categoryOpenWithContacts = true;
    d.times = "06:00, 24h";
    d.logWindows.statCollector = StatCollectorOf<StatODCollector>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.cabrillo.name = "OCEANIA-DX-";
    d.cabrillo.otherLoggerValues = {{"OCEANIA-DX-CW", 2}, {"OCEANIA-DX-SSB", 3}};
    d.submission = {"OCDX", "OCDX", SubmitDialogKind::WebPage};
    d.cabrillo.claimedScore = OdScore;
    SetColumns(d.logWindows.columns, {"sql_nPref"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry"});
    d.logWindows.tail = LogWindowTail::PrefixToUnderscore;
    d.review.orderKeepsCursor = true;
    d.cabrillo.powerRule = CabrilloPowerRule::ChosenWhenSingle;
    d.cabrillo.transmitterRule = CabrilloTransmitterRule::ByCategory;
    d.cabrillo.singleScore = CabrilloSingleScore::BandItem;
    d.cabrillo.qsoTail = CabrilloQsoTail::TwoTxFlag;
    d.cabrillo.powerList = CabrilloPowerList::Qrp100WhenSingle;
    d.edit.numbers = EditNumberRule::FourBoth;
    d.edit.countryRefresh = EditCountryRefresh::Rebuild;
    d.edit.dxExchange = EditDxExchange::Serial;
    d.configPage = ConfigPage::DxTwoModes;
    d.dbTypeRow = DbTypeRow::Offered;
    // CW starts on the second Saturday of October, the other mode on the first. In a year whose
    // October begins on a Sunday that is the 14th and the 7th.
    d.calendar.startInYear = [](int year, bool cw) { return NthSaturday(year, 10, cw ? 2 : 1); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.otherContactSent = OtherSentShown::Text;
    d.titleCategory = TitleCategory::PowerAssisted;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    return d;
}

}  // namespace

const ContestDescriptor& OceaniaDxDescriptor()
{
    static const ContestDescriptor described = BuildOceaniaDx();
    return described;
}
