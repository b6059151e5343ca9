/*
 * Plugs one contest's rules into the shared DX layer, and nearly every decision depends on the own
 * station's side, which is read from the configuration at the time of the call. A logged contact
 * goes through ArCheckReceived with its worked country and then to LogDx, while ArCounts and
 * ArKeys judge contacts by their stored fields. The grid needs more than the layer's totals on the
 * DX side: ArWorkedCodesOf reads the codes worked per band, and the summary, the score box and the
 * to-work list are built from them. ArTypedGrid joins those codes to a milder set of rules for a
 * call still being typed.
 */
#include "contests/arrlc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/dx_presets.h"
#include "core/ctables.h"
#include "core/entry_rules.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"

#include <wx/wxsqlite3.h>

namespace {

wxString LeadingDigitsOf(const wxString& text)
{
    std::size_t n = 0;
    while (n < text.length() && text[n] >= '0' && text[n] <= '9')
        ++n;
    return text.Left(n);
}

// The mode text is three characters wide, so the blank behind "CW" belongs to the comparison;
// anything else is treated as phone.
bool IsCw(const wxString& mode) { return mode == wxT("CW "); }

// The report alone: the leading digits, "599" (CW) or "59" when there are
// none; three digits up to 599 in CW, else two up to 59.
bool ReportOnly(const wxString& typed, const wxString& mode, wxString* report)
{
    // In CW "599KW" gives "599" and passes, while "59KW" gives "59" and fails on its length. The
    // report is handed back in both cases.
    wxString digits = LeadingDigitsOf(typed);
    const bool cw = IsCw(mode);
    if (digits.empty())
        digits = cw ? wxT("599") : wxT("59");
    *report = digits;
    long value = 0;
    digits.ToLong(&value);
    // Only the length and the upper limit are tested. A run of digits too long for a long is
    // refused by its length, whatever the conversion left in the value.
    return digits.length() == (cw ? 3u : 2u) && value <= (cw ? 599 : 59);
}

}  // namespace

const DxParams& ArParams()
{
    // Six bands whatever the mode.
    static const DxParams params = DxOneModeParams(ArContestNumber, ArSourceName, false);
    // Built at the first call and kept, because ArRules stores its address.
    return params;
}

bool ArWveStation(const ContestConfig& record) { return record.cf_ArrlSide != 0; }

wxString ArEntityText(const wxString& country, const wxString& continent)
{
    const wxString c = Trimmed(country);
    // A continent alone must not become an entity such as " (NA)": the callers take the empty text
    // as the sign of an unknown country.
    if (c.empty())
        return wxString();
    return c + wxT(" (") + Trimmed(continent) + wxT(")");
}

namespace {

// The side of an entity text (ArEntityText).
ArSide SideOfEntity(const wxString& entity, const ContestConfig& record)
{
    if (entity.empty())
        return ArSide::Unknown;
    // One object for each name and a pair for each thread, so threads judging contacts at the same
    // time do not share them.
    thread_local KeptFieldText<sizeof record.cf_UsaName, true> usaName;
    thread_local KeptFieldText<sizeof record.cf_CanadaName, true> canadaName;
    const wxString& usa = usaName.Of(record.cf_UsaName);
    const wxString& canada = canadaName.Of(record.cf_CanadaName);
    // The whole text has to match, continent included; a country that is neither of the two
    // configured names falls through to the DX side.
    if ((!usa.empty() && entity == usa) || (!canada.empty() && entity == canada))
        return ArSide::Wve;
    return ArSide::Dx;
}

}  // namespace

ArSide ArWorkedSide(const wxString& country, const wxString& continent, const ContestConfig& record)
{
    return SideOfEntity(ArEntityText(country, continent), record);
}

// Tries the full exchange for the country first and falls back to the report alone. There are
// three ends: a valid exchange with no error, an unknown country whose report decides, and a
// refusal whose message names the part at fault.
ArReceivedCheck ArCheckReceived(const wxString& countryText, const wxString& text, const wxString& mode)
{
    const DxCountry country = DxSplitCountry(countryText);
    const wxString entity = ArEntityText(country.country, country.continent);
    const wxString typed = TypedCode(text);
    ArReceivedCheck check;
    const ArrlExch exchange(entity, typed, mode, false);
    if (exchange.IsValid()) {
        check.received = {true, exchange.GetReport(), exchange.GetNumber()};
        return check;
    }
    wxString report;
    const bool reportOk = ReportOnly(typed, mode, &report);
    // A good report is enough here, so the contact can be stored; ArCounts later finds its side
    // unknown and leaves it out of the score.
    if (entity.empty()) {
        // No country: the contact cannot count; only its report is checked.
        check.received = {reportOk, report, CodeAfterReport(typed)};
        if (!reportOk)
            check.error = texts::ArErrInvalidReport;
        return check;
    }
    // A DX station typing "59MA" in CW is told of the report, since two digits are too few there;
    // with a good report in front, the message is about the exchange. On the W/VE side it is the
    // exchange message in both cases.
    check.error = !ArWveStation(Config()) && !reportOk ? texts::ArErrInvalidReport : texts::ArErrInvalidRcvd;
    return check;
}

// The worked side is found from the stored country and continent, not from the call. For a W/VE
// station that settles it; a DX station also needs a code that the worked country accepts.
bool ArCounts(const DxContact& c, const DxStation&)
{
    const ContestConfig& record = Config();
    const wxString entity = ArEntityText(c.country, c.continent);
    const ArSide side = SideOfEntity(entity, record);
    if (side == ArSide::Unknown)
        return false;
    if (ArWveStation(record))
        return side == ArSide::Dx;
    if (side != ArSide::Wve || c.country.Contains(wxT("Mobile")))
        return false;
    // The length test comes first so that an empty or one-letter code is turned down without
    // asking ArrlExch.
    const wxString code = Trimmed(c.nmbRcvd);
    return code.length() >= 2 && ArrlExch(entity, code, c.mode, false).IsValid();
}

wxString ArPoints(const DxContact&, const DxStation&) { return wxT("3"); }

// Fills at most one of the two keys, by the own side. The code is passed on without a check of
// whether the contact counts, so a caller that needs this must ask ArCounts first, as ArTypedGrid
// does.
DxKeys ArKeys(const DxContact& c, const DxStation&)
{
    DxKeys k;
    if (ArWveStation(Config())) {
        if (!c.country.empty() && !c.country.Contains(wxT(" Mobile")) && c.continent != wxT("Mb"))
            k.ctry = c.country;
    } else {
        k.pref = TypedCode(c.nmbRcvd);
    }
    return k;
}

const DxRules& ArRules()
{
    static const DxRules rules = [] {
        DxRules r;
        r.params = &ArParams();
        // This signature has no country, so the empty text is passed and only the report is
        // checked. LogAR replaces the function with one that knows the country.
        r.received = [](const wxString& text, const wxString& mode) {
            return ArCheckReceived(wxString(), text, mode).received;
        };
        r.receivedError = texts::ArErrInvalidRcvd;
        r.counts = ArCounts;
        r.points = ArPoints;
        r.uncountedPoints = "0";
        r.keys = ArKeys;
        return r;
    }();
    return rules;
}

wxString ArSentNumber(const ContestConfig& record)
{
    if (ArWveStation(record))
        return Trimmed(GetField(record.cf_State));
    return wxString::Format(wxT("%d"), static_cast<int>(record.cf_TxOutput));
}

// The field is checked once ahead to learn the error message, because the rules carry a single
// fixed text; the function put into them repeats the same check with the same country when the
// layer calls it.
LogResult LogAR(const EntryFields& entry, const DxCountryPick& country)
{
    // The received field is judged by the worked country.
    const ArReceivedCheck check = ArCheckReceived(country.text, entry.nmbRcvd, entry.mode);
    // A copy, since ArRules returns the one shared object and the changes below hold for this
    // contact only.
    DxRules rules = ArRules();
    const wxString countryText = country.text;
    rules.received = [countryText](const wxString& text, const wxString& mode) {
        return ArCheckReceived(countryText, text, mode).received;
    };
    rules.receivedError = check.error;
    return LogDx(ArrlDxDescriptor(), rules, entry, country, ArSentNumber(Config()));
}

// ---------------------------------------------------------------------------
// States and provinces.

wxString ARStateProvName(const wxString& typed)
{
    // List entries are a three-character code followed by the name, so a two-letter code is padded
    // to fit: "599MA" becomes "MA", then "MA ", and finds its entry. A longer code is cut to its
    // first three characters.
    wxString code = CodeAfterReport(TypedCode(typed)).Left(3);
    code.Trim(true);
    if (code.length() == 2)
        code += wxT(' ');
    if (code.length() != 3)
        return wxString();
    for (std::size_t i = 1; i < std::size(StateProvList); ++i) {
        const wxString entry = FromLatin1(StateProvList[i]);
        if (entry.Left(3) == code) {
            wxString name = entry.Mid(3);
            name.Trim(true).Trim(false);
            return name;
        }
    }
    // Asked only after the list has been searched: these may be the first two letters of a longer
    // code still being typed, so they must not flash up as unknown.
    if (code == wxT("NW ") || code == wxT("PE "))
        return wxString();
    return T(texts::ArUnknownStateProv);
}

// A blank field asks for the line to be cleared. "599M" gives neither a clear nor a text, since a
// single letter has no name, and so differs from a blank field.
ArStateLine ArStateProvLine(const wxString& receivedText)
{
    ArStateLine line;
    if (Trimmed(receivedText).empty()) {
        line.clear = true;
        return line;
    }
    const wxString name = ARStateProvName(receivedText);
    if (!name.empty())
        line.text = T(texts::ArStateProvPrefix) + name;
    return line;
}

bool ArIsProvince(const wxString& code) { return IsWholeCode(CanadaProvCodes, Trimmed(code)); }

namespace {

// The state and province codes worked, by band, kept with the log.
const KeptGrouping WorkedCodesGrouping{
    "ar_codes",
    {"sql_Band", "sql_nPref"},
    {},
    "rtrim(ifnull(sql_Status,'')) = '' AND rtrim(ifnull(sql_nPref,'')) <> ''",
};

}  // namespace

// Adds the very grouping ArWorkedCodesOf reads; the two must stay the same for the counting ahead
// to be of use.
std::vector<KeptGrouping> ArFirstGridGroupings()
{
    std::vector<KeptGrouping> groupings = DxFirstGridGroupings();
    groupings.push_back(WorkedCodesGrouping);
    return groupings;
}

// The result has one set for each band of the parameters, in their order, even without a log
// table. Other functions rely on this to use one index for both.
ArWorkedCodes ArWorkedCodesOf(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    ArWorkedCodes codes;
    const DxParams& params = ArParams();
    codes.bands.resize(params.bands.size());
    if (!LogTableExists(db))
        return codes;
    ReadKeptGroups(db, WorkedCodesGrouping, [&codes, &params](wxSQLite3ResultSet& rows) {
        const wxString band = rows.GetAsString(0);
        // Columns follow the key order of the grouping: band, then code. The code is cut and
        // trimmed to the bare form that ArToWorkOn looks up.
        wxString code = rows.GetAsString(1).Left(3);
        code.Trim(true);
        for (std::size_t i = 0; i < params.bands.size(); ++i)
            if (band == T(params.bands[i]))
                codes.bands[i].insert(code);
    }, lastKnown);
    return codes;
}

// With a list "MA RI -- ON " and MA worked, the result is "RI -- ON " with one state and one
// province left. A band that is not in the band list has no set, so everything counts as still to
// work.
ArToWork ArToWorkOn(const ArWorkedCodes& codes, const wxString& band)
{
    const std::set<wxString>* worked = nullptr;
    const DxParams& params = ArParams();
    for (std::size_t i = 0; i < params.bands.size() && i < codes.bands.size(); ++i)
        if (band == T(params.bands[i]))
            worked = &codes.bands[i];
    ArToWork left;
    wxString rest = T(UsVeCodes);
    bool provinces = false;
    wxString code;
    for (const wxUniChar ch : rest) {
        // A code is handled only when the blank behind it is reached, so the list has to end with
        // a blank or its last code would be dropped.
        if (ch != ' ') {
            code += ch;
            continue;
        }
        // The dashes part the states from the provinces: they stay in the shown list, are not
        // counted, and switch the counter for the codes that follow.
        if (code == wxT("--")) {
            provinces = true;
            left.list += code + wxT(" ");
        } else if (!worked || worked->count(code) == 0) {
            left.list += code + wxT(" ");
            ++(provinces ? left.provinces : left.states);
        }
        code.clear();
    }
    return left;
}

// Sums over bands, so a state worked on two of them counts twice in an all-band category;
// otherwise only the given band is taken.
ArCodeTotals ArCodeTotalsOf(const ArWorkedCodes& codes, const wxString& category, const wxString& band)
{
    ArCodeTotals totals;
    const bool every = DxAllBandsCategory(category);
    const DxParams& params = ArParams();
    for (std::size_t i = 0; i < params.bands.size() && i < codes.bands.size(); ++i) {
        if (!every && band != T(params.bands[i]))
            continue;
        for (const wxString& code : codes.bands[i])
            ++(ArIsProvince(code) ? totals.provinces : totals.states);
    }
    return totals;
}

// ---------------------------------------------------------------------------
// Grid.

GridCell ArGridCell(const LoggedContact& c, const TextWidth& width, bool)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    const bool wve = ArWveStation(Config());
    const bool counted = Trimmed(c.status).empty();
    wxString text;
    // Three characters wide from the start, so the second can be overwritten below. On the W/VE
    // side a new country gives "*  ", and a multiplier flag of Y turns that into "*+ ".
    wxString mark = wxT("   ");
    if (wve) {
        if (counted && !Trimmed(c.nCtry).empty())
            mark = wxT("*  ");
        if (counted && c.multpl.StartsWith(wxT("Y")))
            mark[1] = wxT('+');
        text = mark + Trimmed(c.callSign);
    } else {
        const wxString code = Trimmed(Trimmed(c.nPref).Left(3));
        if (counted && !code.empty())
            mark = ArIsProvince(code) ? wxT(" #") : wxT(" *");
        text = Trimmed(c.callSign);
    }
    // Padding goes by measured width, not by character count, so the times line up in a
    // proportional font too.
    text = PadToWidth(text, 70, w(wxT(" ")), w);
    text += IsSundayTime(c.zDTime) ? wxT("+") : wxT("  ");
    text += c.zDTime.Mid(11, 5);
    text += wxT("    ") + c.nmbSent + wxT("      ") + c.nmbRcvd;
    // The DX side carries its mark at the end; trimming first keeps it next to the code whatever
    // blanks the stored field ends with.
    if (!wve)
        text = Trimmed(text) + mark;
    GridCell cell;
    cell.text = text;
    ColourCellByModeAndStatus(cell, c.mode, c.status);
    cell.seq = c.seq;
    return cell;
}

std::vector<SummaryLine> ArSummary(const DxTotals& totals, const ArWorkedCodes& codes, const wxString& band,
                                   const TextWidth& width)
{
    const bool wve = ArWveStation(Config());
    DxSummaryStyle style;
    style.currentMark = ">";
    style.labelPixels = 40;
    // The number of widths must agree with the values pushed for each band below: three on the
    // W/VE side, four on the DX side, where states and provinces have a column each.
    style.columnPixels = wve ? std::vector<int>{30, 35, 25} : std::vector<int>{30, 35, 25, 25};
    std::vector<std::vector<int>> values;
    for (std::size_t i = 0; i < totals.bands.size(); ++i) {
        const DxBandTotals& b = totals.bands[i];
        std::vector<int> row{b.qsos - b.uncounted, static_cast<int>(b.points)};
        if (wve) {
            row.push_back(b.ctryMarks);
        } else {
            int states = 0, provinces = 0;
            // The codes may be empty, as ArGridRules passes them; the columns then show zeros.
            if (i < codes.bands.size())
                for (const wxString& code : codes.bands[i])
                    ++(ArIsProvince(code) ? provinces : states);
            row.push_back(states);
            row.push_back(provinces);
        }
        values.push_back(row);
    }
    std::vector<SummaryLine> lines = DxSummaryLines(ArParams(), values, band, style, width);
    if (!wve) {
        const ArToWork left = ArToWorkOn(codes, band);
        lines.push_back({wxString(), false});
        lines.push_back({wxString::Format(T(texts::ArToWork), left.states, left.provinces), false});
        lines.push_back({wxString(), false});
        lines.push_back({left.list, false});
    }
    return lines;
}

ScoreBox ArScoreLabels(const DxTotals& totals, const ArWorkedCodes& codes, const wxString& category,
                       const wxString& band)
{
    const DxBandTotals& in = totals.inScore;
    const bool wve = ArWveStation(Config());
    ScoreBox box;
    box.labels.push_back(
        {wxString::Format(T(texts::ArScoreQsos), in.qsos - in.uncounted, static_cast<int>(in.points)), std::nullopt});
    // On the DX side the multiplier comes from the codes passed in, not from the totals: 30 states
    // and 5 provinces with 300 points give 35 x 300 = 10500.
    std::int64_t multipliers = 0;
    if (wve) {
        multipliers = in.ctryMarks;
        box.labels.push_back({wxString::Format(T(texts::ArScoreCountries), in.ctryMarks), std::nullopt});
    } else {
        const ArCodeTotals t = ArCodeTotalsOf(codes, category, band);
        multipliers = t.states + t.provinces;
        box.labels.push_back({wxString::Format(T(texts::ArScoreStatesProvs), t.states, t.provinces), std::nullopt});
    }
    box.labels.push_back({DxScoreLabel(category, band, multipliers * in.points), std::nullopt});
    return box;
}

const char* ArSummaryHeader(const ContestConfig& record)
{
    return ArWveStation(record) ? texts::ArSummaryHeaderWve : texts::ArSummaryHeaderDx;
}

int ArMultipliers(const DxBandTotals& totals)
{
    return ArWveStation(Config()) ? totals.ctryMarks : totals.prefMarks;
}

std::int64_t ArScore(wxSQLite3Database& db) { return DxLogScore(db, ArParams(), ArMultipliers); }

const DxGridRules& ArGridRules()
{
    static const DxGridRules rules = [] {
        DxGridRules g;
        g.rules = &ArRules();
        g.cell = ArGridCell;
        g.entryColours = [](const wxString&) { return Colours{}; };
        // The plain grid has no log to read codes from, so it passes an empty set here and in the
        // score below; ArTypedGrid puts in versions that hold the worked codes.
        g.summary = [](const DxTotals& totals, const wxString& band, const TextWidth& width) {
            return ArSummary(totals, ArWorkedCodes{}, band, width);
        };
        g.score = [](const DxTotals& totals, const wxString& category, const wxString& band) {
            return ArScoreLabels(totals, ArWorkedCodes{}, category, band);
        };
        return g;
    }();
    return rules;
}

// Starts from a copy of the stored-contact rules and loosens it, so that a half-filled entry is
// not marked as wrong too early. The grid keeps a pointer to the rules member of the same object,
// which is why copying is forbidden.
ArTypedGrid::ArTypedGrid(const wxString& countryText, const ArWorkedCodes& codes) : rules(ArRules())
{
    const DxCountry country = DxSplitCountry(countryText);
    const bool known = !ArEntityText(country.country, country.continent).empty();
    // The verdict sees the code as it stands in the field.
    rules.received = [](const wxString& text, const wxString&) {
        return DxReceived{true, wxString(), CodeAfterReport(TypedCode(text))};
    };
    rules.counts = [known](const DxContact& c, const DxStation& station) {
        if (!known)
            return true;  // nothing to warn of without a country
        const bool wve = ArWveStation(Config());
        // While the exchange is empty, or when the own station is W/VE, only the sides are
        // compared; once a DX station has typed a code, the full test of ArCounts applies.
        if (wve || c.nmbRcvd.empty())
            return ArWorkedSide(c.country, c.continent, Config()) == (wve ? ArSide::Dx : ArSide::Wve);
        return ArCounts(c, station);
    };
    rules.keys = [](const DxContact& c, const DxStation& station) {
        DxKeys k;
        // ArKeys would return any typed text as a code, so ArCounts has to pass first; otherwise a
        // mistyped code would look like a new multiplier.
        if (!ArWveStation(Config()) && ArCounts(c, station))
            k.pref = ArKeys(c, station).pref;
        return k;
    };
    grid = ArGridRules();
    grid.rules = &rules;
    // The codes are captured by value, so the caller's set need not outlive this object.
    grid.summary = [codes](const DxTotals& totals, const wxString& band, const TextWidth& width) {
        return ArSummary(totals, codes, band, width);
    };
    grid.score = [codes](const DxTotals& totals, const wxString& category, const wxString& band) {
        return ArScoreLabels(totals, codes, category, band);
    };
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildArrlDx()
{
    // The shared two-weekend preset comes first, and the lines below override or add to it;
    // calling it later would wipe them out.
    ContestDescriptor d = TwoWeekendDx(ArContestNumber, "AR", ArRules, ArParams, ArMultipliers);
    d.review.layout = &ArReviewLayout;
    d.review.sideLayout = &ArWveReviewLayout;
    d.name = "ARRL Intnl DX";
    d.about = {"ARRL International DX", AboutList::Supported, 393};
    d.calendar.storedStartPerMode = true;
    d.categoryOpenWithContacts = true;
    d.locationRow = LocationRow::ArrlSide;
    d.times = "00:00, 48h";
    d.review.layoutSide = ReviewSide::ArrlSide;
    d.logWindows.statCollector = StatARCollector;
    d.firstGridGroupings = ArFirstGridGroupings;
    d.cabrillo.name = "ARRL-DX-";
    d.cabrillo.otherLoggerValues = {{"ARRL-DX-CW", 8}, {"ARRL-DX-SSB", 9}};
    d.submission = {"ARRL", "ARRL", SubmitDialogKind::WebPage};
    d.cabrillo.claimedScore = ArScore;
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry"});
    d.logWindows.tail = LogWindowTail::StateProvince;
    d.cabrillo.powerRule = CabrilloPowerRule::ChosenWhenSingleOrOneTx;
    d.cabrillo.transmitterRule = CabrilloTransmitterRule::ByCategory;
    d.cabrillo.qsoTail = CabrilloQsoTail::TwoTxFlag;
    d.cabrillo.powerList = CabrilloPowerList::Qrp150OrLow150;
    d.cabrillo.powerFollowsBand = true;
    d.cabrillo.assistedBox = true;
    d.edit.numbers = EditNumberRule::StateOrFour;
    d.edit.countryRefresh = EditCountryRefresh::RebuildKeeping;
    d.edit.emptyFrequency = true;
    d.edit.dxExchange = EditDxExchange::PowerOrStateProv;
    d.configPage = ConfigPage::DxUsaCanadaSide;
    d.dbTypeRow = DbTypeRow::Offered;
    // The third Saturday of February for CW and the first of March for phone: if February starts
    // on a Saturday, CW begins on the 15th.
    d.calendar.startInYear = [](int year, bool cw) { return cw ? NthSaturday(year, 2, 3) : NthSaturday(year, 3, 1); };
    d.entry.received = ReceivedRule::ReportAndThreeOrFour;
    d.entry.receivedRefresh = ReceivedRefresh::ArrlHomeSide;
    d.slowFocusReturn = true;
    return d;
}

}  // namespace

const ContestDescriptor& ArrlDxDescriptor()
{
    static const ContestDescriptor described = BuildArrlDx();
    return described;
}
