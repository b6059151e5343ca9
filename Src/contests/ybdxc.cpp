/*
 * Fits one contest to the shared DX layer by handing it tables of settings and function pointers.
 * YbParams holds the fixed settings, YbRules adds the points and the multiplier keys, YbGridRules
 * adds the texts of the grid, and the descriptor ties them to the review, the Cabrillo output and
 * the calendar. LogYB and the set-up pass these tables on to the layer, which does the storing.
 * The serial is the shell's, so it has to be read before LogDx for the contact and after it for
 * the display.
 */
#include "contests/ybdxc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/dx_presets.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/vparse.h"

const DxParams& YbParams()
{
    // Built at the first call and then shared, so the pointer that YbRules keeps to it stays valid
    // until the program ends.
    static const DxParams params = [] {
        DxParams p;
        p.contest = YbContestNumber;
        p.sourceName = YbSourceName;
        p.bands.assign(std::begin(BandsHF5), std::end(BandsHF5));
        p.fallbackBand = " 20 m ";
        p.modes = DxModeRule::PhoneOnly;
        p.duplicateScope = DxScope::Band;
        p.prefScope = DxScope::Band;
        p.ctryScope = DxScope::Band;
        p.sendsSerial = true;
        p.storesRadio = true;
        return p;
    }();
    return params;
}

bool YbHostContact(const DxContact& c, const DxStation& station)
{
    return DxSameCountry(c.country, station.hostCountry);
}

wxString YbPoints(const DxContact& c, const DxStation& station)
{
    // The host test comes first: a station in the host country working its own country gets 10,
    // not 1.
    if (YbHostContact(c, station))
        return wxT("10");
    // An unknown country ends here with 1 point, so the continents are not compared for it.
    if (c.country.empty() || DxSameCountry(c.country, station.country))
        return wxT("1");
    return DxSameContinent(c.continent, station.continent) ? wxT("2") : wxT("3");
}

DxKeys YbKeys(const DxContact& c, const DxStation& station)
{
    // One key at most is filled. A host contact gets a prefix and no country key, and a contact
    // with an unknown country has both empty and brings no multiplier.
    DxKeys k;
    if (YbHostContact(c, station))
        k.pref = arCall(c.callSign).WpxPrefix();
    else
        k.ctry = c.country;
    return k;
}

const DxRules& YbRules()
{
    static const DxRules rules = [] {
        DxRules r;
        r.params = &YbParams();
        // Report and serial as in CQ WPX: up to four digits of serial, or
        // a report in front of them.
        r.received = WpReceived;
        r.receivedError = texts::WpErrInvalidRcvd;
        r.points = YbPoints;
        r.keys = YbKeys;
        return r;
    }();
    return rules;
}

YbSetup YbSetupControls(ContestConfig& record)
{
    YbSetup s;
    s.setup = DxSetupControls(record, YbParams());
    s.infoLine = WpSerialText(Shell().NextSerial);
    return s;
}

LogResult LogYB(const EntryFields& entry, const DxCountryPick& country, wxString* serialText)
{
    // The serial is formatted before LogDx runs, so the contact is stored with the number that was
    // on show; serial 7 is stored as "0007".
    LogResult result =
        LogDx(IndonesianDxDescriptor(), YbRules(), entry, country, wxString::Format(wxT("%.04d"), static_cast<int>(Shell().NextSerial)));
    // NextSerial is read again here, after the storing, so the text is that of the following
    // contact. A refused entry leaves serialText as it was.
    if (result.stored && serialText)
        *serialText = WpSerialText(Shell().NextSerial);
    return result;
}

GridCell YbGridCell(const LoggedContact& c, const TextWidth& width, bool)
{
    wxString nPref = c.nPref, nCtry = c.nCtry;
    nPref.Trim(true);
    nCtry.Trim(true);
    // The country mark is tested first, so a contact that carried both marks would show "# ".
    return SerialGridCell(c, !nCtry.empty() ? wxT("# ") : !nPref.empty() ? wxT("* ") : wxT("   "), width);
}

std::vector<SummaryLine> YbSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    DxSummaryStyle style;
    style.currentMark = "=>";
    style.labelPixels = 45;
    style.blanksAfterMark = true;
    style.columnPixels = {35, 35, 35, 30};
    std::vector<std::vector<int>> values;
    // The order of the four values must follow columnPixels: contacts, points, prefixes,
    // countries.
    for (const DxBandTotals& b : totals.bands)
        values.push_back({b.qsos, static_cast<int>(b.points), b.prefMarks, b.ctryMarks});
    return DxSummaryLines(YbParams(), values, band, style, width);
}

ScoreBox YbScoreLabels(const DxTotals& totals, const wxString&, const wxString&)
{
    // The whole log counts, whatever the category and the band box.
    DxTotals all = totals;
    all.inScore = DxEveryBand(totals);
    const DxBandTotals& t = all.inScore;
    ScoreBox box;
    box.labels.push_back({wxString::Format(T(texts::YbScoreQsos), t.qsos, static_cast<int>(t.points)), std::nullopt});
    box.labels.push_back({wxString::Format(T(texts::YbScoreMults), t.prefMarks, t.ctryMarks), std::nullopt});
    // Worked out on the copy, whose inScore now covers all bands; the caller's totals keep their
    // own.
    box.labels.push_back({wxString::Format(T(texts::YbScore), static_cast<int>(all.Score(true))), std::nullopt});
    return box;
}

std::int64_t YbScore(wxSQLite3Database& db) { return DxWholeLogScore(db, YbParams(), true); }

const DxGridRules& YbGridRules()
{
    static const DxGridRules rules = [] {
        DxGridRules g;
        g.rules = &YbRules();
        g.cell = YbGridCell;
        // The entry gets default colours whatever its mode.
        g.entryColours = [](const wxString&) { return Colours{}; };
        g.summary = YbSummary;
        g.score = YbScoreLabels;
        return g;
    }();
    return rules;
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildIndonesianDx()
{
    // DxContest fills the descriptor first; the assignments below then add to it or replace what
    // it set.
    ContestDescriptor d = DxContest(YbContestNumber, "YB", YbRules);
    d.review.layout = &YbReviewLayout;
    d.name = "Indonesian DX";
    d.about = {"Indonesian DX", AboutList::Supported, 493};
    d.times = "00:00, 24h";
    d.edit.lookup = EditLookup::None;
    d.entryBoxes = Boxes(BandsHF, " 20 m ", ModesSsb);
    d.logWindows.statCollector = StatWWCollector;
    d.sendsSerials = true;
    d.cabrillo.name = "YB-DX-CONTEST";
    d.submission = {"YBDX", "YBDX", SubmitDialogKind::None};
    d.cabrillo.earlierName = "YB DX CONTEST";
    d.cabrillo.claimedScore = YbScore;
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry"});
    d.logWindows.tail = LogWindowTail::PrefixCountry;
    d.cabrillo.operatorRule = CabrilloOperatorRule::MultiWhenNamed;
    d.cabrillo.multiListsOperators = true;
    d.cabrillo.powerList = CabrilloPowerList::Low100UnlessMulti;
    d.cabrillo.assistedBox = true;
    d.edit.countryRefresh = EditCountryRefresh::Rebuild;
    d.edit.dxExchange = EditDxExchange::SerialFourDigits;
    d.edit.emptyFrequency = true;
    d.edit.lookupDropsMaritime = true;
    d.configPage = ConfigPage::DxIndonesianHost;
    // The second Saturday of January, for example 13 January in 2024.
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 1, 2); };
    // A report and a serial of up to four digits typed together.
    d.entry.received = ReceivedRule::ReportAndFour;
    return d;
}

}  // namespace

const ContestDescriptor& IndonesianDxDescriptor()
{
    // BuildIndonesianDx must not call this function, directly or through a helper: entering the
    // initialisation of a static again is undefined behaviour in C++.
    static const ContestDescriptor described = BuildIndonesianDx();
    return described;
}
