/*
 * Turns plain scoring functions for one contact into the rule tables that the shared DX layer runs
 * on, and adds the grid cell, summary, score and descriptor of the contest. The scoring functions
 * take the side as an argument, while the lambdas in the tables read it from the configuration
 * when they are called. Separate phone and CW tables are kept, and the configured mode picks one
 * on each request. The descriptor hands all of this to the rest of the program.
 */
#include "contests/aadxc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/cqwwc.h"
#include "contests/dx_presets.h"
#include "core/arcall.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"

namespace {

bool PhoneEvent() { return GetField(Config().cf_Mode) == wxT("PH"); }
bool AsiaSide() { return Config().cf_AsiaSide != 0; }


// Takes the parameters by value, so the shared preset is copied and only the copy is changed.
DxParams WithRadio(DxParams params)
{
    params.storesRadio = true;
    return params;
}

// The rules keep a pointer to `params`, not a copy, so the caller must pass an object that lives
// as long as the rules do.
DxRules MakeRules(const DxParams& params)
{
    DxRules r;
    r.params = &params;
    r.received = AaReceived;
    r.receivedError = texts::AaErrInvalidRcvd;
    // AsiaSide() is called inside the lambda and not captured, so a changed side takes effect
    // without rebuilding the static tables.
    r.counts = [](const DxContact& c, const DxStation& station) { return AaCounts(c, station, AsiaSide()); };
    r.points = [](const DxContact& c, const DxStation&) { return AaPoints(c, AsiaSide()); };
    r.uncountedPoints = "0";
    r.keys = [](const DxContact& c, const DxStation&) { return AaKeys(c, AsiaSide()); };
    return r;
}

const DxRules& RulesOf(bool phone)
{
    // These must be static and come before the rules below, which store their addresses.
    static const DxParams phoneParams = WithRadio(DxOneModeParams(AaContestNumber, AaSourceName, true)),
                          cwParams = WithRadio(DxOneModeParams(AaContestNumber, AaSourceName, false));
    static const DxRules phoneRules = MakeRules(phoneParams), cwRules = MakeRules(cwParams);
    return phone ? phoneRules : cwRules;
}

bool InAsia(const wxString& continent) { return continent == wxT("As"); }
bool Turkish(const DxContact& c) { return c.country.Contains(wxT("Turkey")); }

}  // namespace

const DxParams& AaParams() { return *AaRules().params; }

// The mode is read afresh on each call. A reference kept across a change of cf_Mode would still
// name the old event's rules.
const DxRules& AaRules() { return RulesOf(PhoneEvent()); }

DxReceived AaReceived(const wxString& text, const wxString& mode) { return RptZoneReceived(text, mode, false); }

bool AaCounts(const DxContact& c, const DxStation& station, bool asiaSide)
{
    // Without a country the side rules say nothing.
    if (c.country.empty() && c.continent.empty())
        return true;
    // A station in Asia may work other Asian countries; only its own country does not count.
    if (asiaSide)
        return !DxSameCountry(c.country, station.country);
    // Turkey is tested by country name because it counts for this side whatever continent the
    // contact carries.
    return Turkish(c) || InAsia(c.continent);
}

wxString AaPoints(const DxContact& c, bool asiaSide)
{
    int points = 1;
    // Band labels are compared with their blanks, so "160 m" without the final blank would score
    // as an ordinary band.
    if (c.band == wxT("160 m "))
        points = 3;
    else if (c.band == wxT(" 80 m ") || c.band == wxT(" 10 m "))
        points = 2;
    // The factor applies on top of the band value: a European station on 160 m gives an Asian one
    // 3 x 3 = 9 points, and on 20 m 1 x 3 = 3. A mobile ("Mb") stays at the band value.
    if (asiaSide && !InAsia(c.continent) && c.continent != wxT("Mb"))
        points *= 3;
    return DxNumberText(points);
}

DxKeys AaKeys(const DxContact& c, bool asiaSide)
{
    DxKeys k;
    if (asiaSide) {
        // A mobile leaves the key empty and so brings no multiplier, though AaCounts may still let
        // the contact score.
        const wxString country = Trimmed(c.country);
        if (!country.empty() && country != wxT("Marine Mobile") && country != wxT("Aeronautical Mobile"))
            k.ctry = country;
    } else {
        k.pref = arCall(c.callSign).WpxPrefix();
    }
    return k;
}

wxString AaWarning(const DxContact& c, const DxStation& station, bool asiaSide)
{
    if (c.country.empty() && c.continent.empty())
        return wxString();
    // The own call is passed over before the side rules, which would otherwise warn an Asian
    // station about its own country. An empty own base must not match a contact whose home sign is
    // empty too.
    if (!station.ownBase.empty() && c.homeSign == station.ownBase)
        return wxString();
    if (asiaSide)
        return DxSameCountry(c.country, station.country) ? T(texts::AaWarnOwnCountry) : wxString();
    if (Turkish(c))
        return T(texts::AaWarnAsianOnly);
    return InAsia(c.continent) ? wxString() : T(texts::AaWarnNonAsian);
}

// An age of 45 becomes "45" and is then spaced; a single digit gets a leading zero first, so 7
// starts as "07".
wxString AaAgeLine(const ContestConfig& record)
{
    return SpacedDigits(wxString::Format(wxT("%.02d"), static_cast<int>(record.cf_OpAge)));
}

AaSetup AaSetupControls(ContestConfig& record)
{
    AaSetup s;
    s.setup = DxSetupControls(record, AaParams());
    s.infoLine = AaAgeLine(record);
    return s;
}

LogResult LogAA(const EntryFields& entry, const DxCountryPick& country)
{
    return LogDx(AllAsianDxDescriptor(), AaRules(), entry, country, wxString::Format(wxT("%.02d"), static_cast<int>(Config().cf_OpAge)));
}

GridCell AaGridCell(const LoggedContact& c, const TextWidth& width, bool countryDb)
{
    // An empty width function is replaced by the character-counting one, so the cell can be built
    // without a window.
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    const bool repeat = c.status.StartsWith(wxT("D"));
    const wxString key = Trimmed(AsiaSide() ? c.nCtry : c.nPref);
    // The star marks a contact that brought the side's multiplier. A repeat gets blanks of the
    // same length, which keeps the calls in line.
    wxString text = !repeat && !key.empty() ? wxT("*  ") : wxT("   ");
    // A country the operator picked among candidates.
    if (!repeat && countryDb && c.multpl.StartsWith(wxT("Y")))
        text[1] = wxT('+');
    text = PadToWidthOf(text + c.callSign, wxT("VK0QZX/PQ   "), w);
    text += IsSundayTime(c.zDTime) ? wxT("+") : wxT("  ");
    // Characters 11 to 15 of a "YYYY-MM-DD HH:MM" time are the hours and minutes.
    text += c.zDTime.Mid(11, 5);
    AppendExchangeNumbers(text, c, 2, 11, 7);
    GridCell cell;
    cell.text = text;
    ColourCellByModeAndStatus(cell, c.mode, c.status);
    cell.seq = c.seq;
    return cell;
}

std::vector<SummaryLine> AaSummary(const DxTotals& totals, const wxString& band, const TextWidth& width)
{
    const bool asia = AsiaSide();
    DxSummaryStyle style;
    style.currentMark = ">";
    style.labelPixels = 45;
    style.columnPixels = {30, 35, 25};
    std::vector<std::vector<int>> values;
    for (const DxBandTotals& b : totals.bands)
        values.push_back({b.qsos, static_cast<int>(b.points), asia ? b.ctryMarks : b.prefMarks});
    // Each row holds contacts, points and the side's marks, in the order of the three column
    // widths set above.
    return DxSummaryLines(AaParams(), values, band, style, width);
}

ScoreBox AaScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band)
{
    const DxBandTotals& t = totals.inScore;
    // Only the side's column is ever marked.
    const int mults = AaMultipliers(t);
    ScoreBox box;
    box.labels.push_back({wxString::Format(T(texts::AaScoreQsos), t.qsos), std::nullopt});
    box.labels.push_back(
        {wxString::Format(T(texts::AaScorePoints), static_cast<int>(t.points), mults), std::nullopt});
    box.labels.push_back({DxScoreLabel(category, band, AaScoreOf(totals)), std::nullopt});
    return box;
}

int AaMultipliers(const DxBandTotals& totals) { return AsiaSide() ? totals.ctryMarks : totals.prefMarks; }

std::int64_t AaScoreOf(const DxTotals& totals)
{
    // Widened before multiplying, so a large product cannot overflow int.
    return static_cast<std::int64_t>(AaMultipliers(totals.inScore)) * totals.inScore.points;
}

std::int64_t AaScore(wxSQLite3Database& db)
{
    const ContestConfig& record = Config();
    return AaScoreOf(DxTotalsOf(db, AaParams(), GetField(record.cf_Category), GetField(record.cf_Band)));
}

const DxGridRules& AaGridRules()
{
    // Captures nothing: `phone` chooses the rules, while the side is read from the configuration
    // when the notice runs.
    static const auto make = [](bool phone) {
        DxGridRules g;
        g.rules = &RulesOf(phone);
        g.cell = AaGridCell;
        g.entryColours = ModeEntryColours;  // cyan in CW
        g.summary = AaSummary;
        g.score = AaScoreLabels;
        g.notice = [](const DxContact& c, const DxStation& station) { return AaWarning(c, station, AsiaSide()); };
        g.invalidMessage = g.notice;  // none for the own call
        return g;
    };
    static const DxGridRules phone = make(true), cw = make(false);
    return PhoneEvent() ? phone : cw;
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildAllAsianDx()
{
    // Starts from the two-weekend preset, so the assignments below replace or add to its values
    // and have to come after it.
    ContestDescriptor d = TwoWeekendDx(AaContestNumber, "AA", AaRules, AaParams, AaMultipliers);
    d.review.layout = &AaReviewLayout;
    d.review.sideLayout = &AaAsiaReviewLayout;
    d.name = "All Asian DX";
    d.about = {"All Asia DX", AboutList::Supported, 423};
    d.calendar.storedStartPerMode = true;
    d.categoryOpenWithContacts = true;
    d.times = "00:00, 48h";
    d.review.layoutSide = ReviewSide::AsiaSide;
    d.logWindows.statCollector = StatWWCollector;
    d.cabrillo.bandChoiceFrom80 = true;
    d.cabrillo.name = "AADX-";
    d.submission = {"AADXCW", "AADXPH", SubmitDialogKind::Email};
    d.cabrillo.claimedScore = AaScore;
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry", "sql_Contnt"});
    d.logWindows.tail = LogWindowTail::AsiaCountryOrPrefix;
    d.cabrillo.transmitterRule = CabrilloTransmitterRule::ByCategory;
    d.cabrillo.rookieOverlay = "SOJR";
    d.cabrillo.overlay = "SOSV";
    d.cabrillo.overlayBoxes = CabrilloOverlayBoxes::JuniorAndSenior;
    d.cabrillo.powerList = CabrilloPowerList::Low100WhenAsiaSingle;
    d.edit.numbers = EditNumberRule::ThreeBoth;
    d.edit.countryRefresh = EditCountryRefresh::RebuildKeeping;
    d.edit.dxExchange = EditDxExchange::Age;
    d.edit.dxBands = EditDxBands::From80OffCw;
    d.configPage = ConfigPage::DxAsianSide;
    d.dbTypeRow = DbTypeRow::Offered;
    d.configPlacement.exchange = {370, 200};
    // CW starts on the third Saturday of June and phone on the first Saturday of September.
    d.calendar.startInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 6, 3) : NthSaturday(year, 9, 1); };
    d.entry.received = ReceivedRule::ReportAndTwo;
    d.entry.bandStepMode = BandStepMode::Stays;
    d.entry.modeStep = ModeStepRule::BandsFollowMode;
    d.multiOperator = MultiOperatorRule::MultiTxCategoryOrCheckBox;
    return d;
}

}  // namespace

const ContestDescriptor& AllAsianDxDescriptor()
{
    // Built on first use and then shared, so references to it stay valid until the program ends.
    static const ContestDescriptor described = BuildAllAsianDx();
    return described;
}
