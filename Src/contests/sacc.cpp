/*
 * Scores and describes a contest in which Scandinavian stations are the ones worth working. Small
 * rule functions are gathered into SaRules, which the shared DX layer calls back while logging and
 * while filling the grid. SaParams gives the same layer the contest's number, source name and
 * scope, and is used again for set-up, summary and score. The descriptor ties these together with
 * the review layout, statistics and submission settings. Parameters, rules and descriptor are each
 * built once, on first use, and returned by reference.
 */
#include "contests/sacc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/dx_presets.h"
#include "contests/odxc.h"
#include "core/arcall.h"
#include "core/dxccdb.h"
#include "core/number_text.h"

const DxParams& SaParams()
{
    static const DxParams params = SerialDxParams(SaContestNumber, SaSourceName, true, DxScope::Band);
    return params;
}

bool SaCounts(const DxContact& c, const DxStation&) { return IsScandinavian(c.homeSign, nullptr); }

wxString SaPoints(const DxContact& c, const DxStation&)
{
    // The band texts are compared with their padding blanks, so " 80 m " earns 3 points but "80 m"
    // would fall through to 1.
    return c.band == wxT(" 80 m ") || c.band == wxT(" 40 m ") ? wxT("3") : wxT("1");
}

wxString SaCallAreaKey(const wxString& callSign)
{
    // The multiplier comes from the prefix of the call as sent, while SaCounts looks at the home
    // call. A contact can therefore count and earn points yet bring no call area.
    const wxString prefix = arCall(callSign).WpxPrefix();
    wxString country;
    if (prefix.length() < 2 || !IsScandinavian(prefix, &country))
        return wxString();
    // The third character of the prefix is taken as the area: SM5ABC has the prefix "SM5", so its
    // key starts with "5: ". Including the country keeps area 5 of two countries apart.
    return prefix.Mid(2, 1) + wxT(": ") + country;
}

DxKeys SaKeys(const DxContact& c, const DxStation&)
{
    DxKeys k;
    k.pref = SaCallAreaKey(c.callSign);
    return k;
}

wxString SaWarning(const DxContact& c, const DxStation&)
{
    return IsScandinavian(c.homeSign, nullptr) ? wxString() : T(texts::SaWarnNotScandinavian);
}

const DxRules& SaRules()
{
    static const DxRules rules = [] {
        // SerialDxRules fills in the common serial-number rules first. The assignments after it
        // replace single entries, so they must stay behind it.
        DxRules r = SerialDxRules(SaParams(), texts::WpErrInvalidRcvd);
        r.counts = SaCounts;
        r.points = SaPoints;
        r.uncountedPoints = " ";
        r.keys = SaKeys;
        return r;
    }();
    return rules;
}

WpSetup SaSetupControls(ContestConfig& record) { return SerialDxSetupControls(record, SaParams()); }

LogResult LogSA(const EntryFields& entry, const DxCountryPick& country, wxString* serialText)
{
    return LogSerialDx(ScandinavianDescriptor(), SaRules(), entry, country, serialText);
}

// The cell of Oceania DX: the serials, yellow for a contact that does not
// count.
GridCell SaGridCell(const LoggedContact& c, const TextWidth& width, bool countryDb)
{
    return OdGridCell(c, width, countryDb);
}

int SaMultipliers(const DxBandTotals& totals) { return totals.prefMarks; }

// Passes the same multiplier function as the descriptor's preset, so both count the prefix marks
// alone and leave country marks out.
std::int64_t SaScore(wxSQLite3Database& db) { return DxLogScore(db, SaParams(), SaMultipliers); }

std::vector<SummaryLine> SaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    return SerialDxSummary(SaParams(), " =>", totals, band, width);
}

const DxGridRules& SaGridRules()
{
    static const DxGridRules rules = [] {
        // Starts from the grid rules made for SaRules, then replaces the cell, the summary and the
        // message for a call that would not count.
        DxGridRules g = SerialDxGridRules(SaRules());
        g.cell = SaGridCell;
        g.summary = SaSummary;
        g.invalidMessage = SaWarning;
        return g;
    }();
    return rules;
}

std::unique_ptr<StatCollector> StatSACollector(const wxString& choice) { return StatDxCollector(choice, 12, 36); }

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildScandinavian()
{
    // The two-weekend preset comes first and the lines below refine it; moved to the end, it would
    // overwrite them.
    ContestDescriptor d = TwoWeekendDx(SaContestNumber, "SA", SaRules, SaParams, SaMultipliers);
    d.review.layout = &SaReviewLayout;
    d.name = "Scandinavian Activity";
    d.about = {"Scandinavian Activity", AboutList::Supported, 523};
    d.categoryOpenWithContacts = true;
    d.times = "12:00, 24h";
    d.edit.lookup = EditLookup::None;
    d.edit.dxExchange = EditDxExchange::Serial;
    d.edit.dxBands = EditDxBands::From80;
    d.logWindows.statCollector = StatCollectorOf<StatSACollector>;
    d.sendsSerials = true;
    d.cabrillo.bandChoiceFrom80 = true;
    d.cabrillo.name = "SAC-";
    d.submission = {"SAC", "SAC", SubmitDialogKind::WebPage};
    d.cabrillo.claimedScore = SaScore;
    SetColumns(d.logWindows.columns, {"sql_nPref"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry"});
    d.logWindows.tail = LogWindowTail::Mult7;
    d.review.orderKeepsCursor = true;
    d.cabrillo.multiListsOperators = true;
    d.cabrillo.singleScore = CabrilloSingleScore::BandItem;
    d.cabrillo.powerList = CabrilloPowerList::Qrp100WhenSingle;
    d.configPage = ConfigPage::DxTwoModesHost;
    // The mode picks the weekend: the third Saturday of September for CW, the second Saturday of
    // October otherwise.
    d.calendar.startInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 9, 3) : NthSaturday(year, 10, 2); };
    d.entry.received = ReceivedRule::ReportAndFour;
    d.titleCategory = TitleCategory::PowerAssisted;
    return d;
}

}  // namespace

const ContestDescriptor& ScandinavianDescriptor()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const ContestDescriptor described = BuildScandinavian();
    return described;
}
