/*
 * Holds the rules of the ARRL 10-Meter contest and plugs them into the shared DX contest code
 * through one descriptor. A received exchange is split into a leading report and a code, and the
 * country text, sorted into an A1Station, decides how that code is checked, which multiplier it
 * gives and which pick list fits. The operator's own side, cf_ArrlSide, decides whether a serial
 * (0) or the state is sent. A1Rules, A1GridRules and Arrl10Descriptor build their tables on first
 * use and then hand out the same object, so callers may keep the references.
 */
#include "contests/ar10c.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/dx_presets.h"
#include "contests/entry_dispatch.h"
#include "core/ctables.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "core/vparse.h"

#include <iterator>

namespace {

// Accepts ASCII digits only, so other Unicode digits end the report in SplitTyped.
bool IsDigitChar(wxUniChar c) { return c >= '0' && c <= '9'; }

// The typed text trimmed and upper-cased, split into the report's digits in
// front and the rest.
struct TypedExchange {
    wxString digits, rest;
};
// Typed " 599 ny " gives digits "599" and rest "NY". With "599001" every character is a digit, so
// the rest is empty: a serial cannot be told from the report here, and A1Code returns nothing for
// it.
TypedExchange SplitTyped(const wxString& text)
{
    wxString t = text;
    t.Trim(true).Trim(false);
    t.MakeUpper();
    std::size_t n = 0;
    while (n < t.length() && IsDigitChar(t[n]))
        ++n;
    TypedExchange e{t.Left(n), t.Mid(n)};
    e.rest.Trim(true).Trim(false);
    return e;
}

// The blank after CW is part of the mode text and makes it three characters long.
const wxString CwMode = wxT("CW ");

// The country texts of the record's W, VE and XE prefixes.
wxString UsaName() { return Trimmed(GetField(Config().cf_UsaName)); }
wxString CanadaName() { return Trimmed(GetField(Config().cf_CanadaName)); }
wxString MexicoName() { return Trimmed(GetField(Config().cf_MexicoName)); }

// The comparison is exact, so the code must already be upper-cased and trimmed, as SplitTyped
// leaves it.
bool IsRegion(const wxString& code) { return code == wxT("R1") || code == wxT("R2") || code == wxT("R3"); }

// The name of the pick-list entry whose first `width` characters are `code`.
wxString NameInList(const char* const* first, const char* const* last, const wxString& code, std::size_t width)
{
    for (const char* const* entry = first; entry != last; ++entry) {
        const wxString text = FromLatin1(*entry);
        // The code has to be exactly `width` characters long, padding included, or no entry
        // matches. With width 3, "ON " can match but "ON" cannot.
        if (text.Left(width) == code) {
            wxString name = text.Mid(width);
            name.Trim(true).Trim(false);
            return name;
        }
    }
    return T(texts::A1UnknownName);
}

}  // namespace

// The object is built on the first call and lives until the program ends, so A1Rules may keep its
// address.
const DxParams& A1Params()
{
    static const DxParams params = [] {
        DxParams p;
        p.contest = A1ContestNumber;
        p.sourceName = A1SourceName;
        p.bands = {" 10 m "};
        p.fallbackBand = " 10 m ";
        p.modes = DxModeRule::ByConfigMode;
        // One band: a station counts once per mode, and so do the keys.
        p.duplicateScope = DxScope::BandMode;
        p.prefScope = DxScope::Mode;
        p.ctryScope = DxScope::Mode;
        // Side 0 is the side that sends serials; A1SentNumber and A1InfoLine make the same choice
        // and must stay in step with this.
        p.serialBySide = [](const ContestConfig& record) { return record.cf_ArrlSide == 0; };
        return p;
    }();
    return params;
}

// Expects the country text with its continent in brackets, as the overload below composes it. The
// USA, Canada and Mexico must equal the record's text in full, while Mobile, Alaska and Hawaii are
// found anywhere in it. An empty text gives Other, so a blank name in the record can never match.
A1Station A1StationOf(const wxString& countryText)
{
    const wxString text = Trimmed(countryText);
    if (text.empty())
        return A1Station::Other;
    if (text.Contains(wxT("Mobile")))
        return A1Station::Mobile;
    if (text == UsaName())
        return A1Station::Usa;
    if (text == CanadaName())
        return A1Station::Canada;
    if (text == MexicoName())
        return A1Station::Mexico;
    if (text.Contains(wxT("Alaska")))
        return A1Station::Alaska;
    if (text.Contains(wxT("Hawaii")))
        return A1Station::Hawaii;
    return A1Station::Other;
}

// For stored contacts, where country and continent are separate. "Canada" with "NA" becomes
// "Canada (NA)" and is then compared with the record's name. Continent "Mb" means Mobile whatever
// the country says, but an empty country is Other before the continent is looked at.
A1Station A1StationOf(const wxString& country, const wxString& continent)
{
    if (Trimmed(country).empty())
        return A1Station::Other;
    if (Trimmed(continent) == wxT("Mb"))
        return A1Station::Mobile;
    return A1StationOf(Trimmed(country) + wxT(" (") + Trimmed(continent) + wxT(")"));
}

wxString A1Code(const wxString& text) { return SplitTyped(text).rest; }

// A mobile station is judged by its region code alone; ArrlExch only supplies the report there,
// and its verdict is not asked for. For other stations ArrlExch decides, and report and number are
// filled only when it accepts the exchange.
DxReceived A1Received(const wxString& text, const wxString& mode, const wxString& countryText)
{
    const TypedExchange typed = SplitTyped(text);
    DxReceived r;
    if (A1StationOf(countryText) == A1Station::Mobile) {
        // The region alone after the report: R1, R2 or R3.
        r.ok = IsRegion(typed.rest);
        r.error = texts::A1ErrRegion;
        if (r.ok) {
            const ArrlExch exch(Trimmed(countryText), typed.digits + typed.rest, mode, true);
            r.report = exch.GetReport();
            r.number = typed.digits + typed.rest;
        }
        return r;
    }
    // Joining the two parts again drops the blanks between report and code and keeps the upper
    // case, so "599 ny" is checked as "599NY".
    const ArrlExch exch(Trimmed(countryText), typed.digits + typed.rest, mode, true);
    r.ok = exch.IsValid();
    if (r.ok) {
        r.report = exch.GetReport();
        r.number = exch.side != 0 ? A1Code(exch.GetNumber()) : exch.GetNumber();
    }
    return r;
}

wxString A1Points(const DxContact& c, const DxStation&) { return c.mode.StartsWith(wxT("C")) ? wxT("4") : wxT("2"); }

// A contact gets at most one kind of key. Stations of type Other count by country; the USA,
// Canada, Mexico, Alaska, Hawaii and mobiles count by the received code, so "NY" becomes the
// prefix key. A1Code also removes any digits in front.
DxKeys A1Keys(const DxContact& c, const DxStation&)
{
    DxKeys k;
    if (c.country.empty())
        return k;  // an unknown country brings no multiplier
    if (A1StationOf(c.country, c.continent) == A1Station::Other)
        k.ctry = c.country;
    else
        k.pref = A1Code(c.nmbRcvd);
    return k;
}

const DxRules& A1Rules()
{
    static const DxRules rules = [] {
        DxRules r;
        r.params = &A1Params();
        // This form has no country to go by, so the station is treated as Other; receivedIn is the
        // one that applies the rules for each country.
        r.received = [](const wxString& text, const wxString& mode) { return A1Received(text, mode, wxString()); };
        r.receivedIn = A1Received;
        r.receivedError = texts::A1ErrInvalidRcvd;
        r.points = A1Points;
        r.uncountedPoints = "";
        r.keys = A1Keys;
        return r;
    }();
    return rules;
}

wxString A1SentNumber(const ContestConfig& record)
{
    if (record.cf_ArrlSide != 0)
        return Trimmed(GetField(record.cf_State));
    // The serial is filled with zeros to four digits: 7 is sent as "0007", while 12345 keeps all
    // five.
    return wxString::Format(wxT("%.04d"), static_cast<int>(Shell().NextSerial));
}

wxString A1InfoLine(const ContestConfig& record)
{
    if (record.cf_ArrlSide != 0)
        return Trimmed(GetField(record.cf_State));
    return SerialDisplayText(Arrl10Descriptor(), Shell().NextSerial, 0);
}

// LogDx does the checking and storing. On the side that sends its state, the text handed back is
// then replaced by that state, but only after a stored contact and only if the caller passed a
// serialText.
LogResult LogA1(const EntryFields& entry, const DxCountryPick& country, wxString* serialText)
{
    const ContestConfig& record = Config();
    LogResult result = LogDx(Arrl10Descriptor(), A1Rules(), entry, country, A1SentNumber(record), serialText);
    if (result.stored && serialText && record.cf_ArrlSide != 0)
        *serialText = A1InfoLine(record);
    return result;
}

// An empty result means there is nothing to look up: another kind of station or a code of the
// wrong length. A code of the right length that is not in the list gives the unknown-name text
// instead. The searches start one past the beginning, so the first list entry is never matched.
wxString A1StateProvName(const wxString& countryText, const wxString& exchange)
{
    wxString code = A1Code(exchange);
    switch (A1StationOf(countryText)) {
    case A1Station::Usa:
        if (code.length() != 2)
            return wxString();
        return NameInList(std::begin(UsaStateList) + 1, std::end(UsaStateList), code, 2);
    case A1Station::Canada:
        // The Canadian list is searched three characters wide, so "ON" becomes "ON ". Of the
        // longer codes only NWT and PEI go on to the search.
        if (code.length() == 2)
            code += wxT(' ');
        else if (code != wxT("NWT") && code != wxT("PEI"))
            return wxString();
        return NameInList(std::begin(CanadaProvList) + 1, std::end(CanadaProvList), code, 3);
    case A1Station::Mexico:
        // DF is accepted as a short form of the three-letter code DFE that is searched for.
        if (code == wxT("DF"))
            code = wxT("DFE");
        if (code.length() != 3)
            return wxString();
        return NameInList(std::begin(MexicoStateList) + 1, std::end(MexicoStateList), code, 3);
    default:
        return wxString();
    }
}

A1PickList A1PickListOf(const wxString& countryText)
{
    switch (A1StationOf(countryText)) {
    case A1Station::Usa:
    case A1Station::Alaska:
    case A1Station::Hawaii:
        return A1PickList::UsaStates;
    case A1Station::Canada:
        return A1PickList::CanadaProvinces;
    case A1Station::Mexico:
        return A1PickList::MexicoStates;
    default:
        return A1PickList::None;
    }
}

// The whole list is copied, including the first entry that A1StateProvName passes over, so
// positions here are the positions in the source array.
std::vector<wxString> A1PickListItems(A1PickList list)
{
    std::vector<wxString> items;
    const auto add = [&items](const char* const* first, const char* const* last) {
        for (; first != last; ++first)
            items.push_back(FromLatin1(*first));
    };
    switch (list) {
    case A1PickList::UsaStates:
        add(std::begin(UsaStateList), std::end(UsaStateList));
        break;
    case A1PickList::CanadaProvinces:
        add(std::begin(CanadaProvList), std::end(CanadaProvList));
        break;
    case A1PickList::MexicoStates:
        add(std::begin(MexicoStateList), std::end(MexicoStateList));
        break;
    case A1PickList::None:
        break;
    }
    return items;
}

// Computes the hints from the two texts alone and stores nothing, so it can run on unfinished
// input. With no code typed yet, or for a station outside the USA, Canada and Mexico, this
// function raises no code warning.
A1TypedHints A1HintsFor(const wxString& countryText, const wxString& rcvdText)
{
    A1TypedHints h;
    h.pickList = A1PickListOf(countryText);
    const wxString name = A1StateProvName(countryText, rcvdText);
    if (!name.empty())
        h.nameLine = T(texts::A1StateProvLine) + name;
    const A1Station station = A1StationOf(countryText);
    const wxString code = A1Code(rcvdText);
    if (!code.empty() &&
        (station == A1Station::Usa || station == A1Station::Canada || station == A1Station::Mexico)) {
        // The code as the exchange check takes it, behind a report that passes.
        const ArrlExch exch(Trimmed(countryText), wxT("599") + code, CwMode, true);
        h.codeWarning = !exch.IsValid();
    }
    return h;
}

GridCell A1GridCell(const LoggedContact& c, const TextWidth& width, bool)
{
    // An empty width function falls back to CharacterWidth, so the padding below can always call
    // w.
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    const wxString status = Trimmed(c.status);
    const wxString nCtry = Trimmed(c.nCtry), nPref = Trimmed(c.nPref);
    wxString callMark = wxT("   "), exchMark = wxT("   ");
    // Only a contact with a blank status gets marks. An unknown country comes first, then a new
    // country, then a new prefix, so one contact shows at most one of the three.
    if (status.empty()) {
        if (Trimmed(c.country).empty()) {
            callMark = wxT("?  ");
        } else if (!nCtry.empty()) {
            // A country the operator picked among candidates.
            callMark = c.multpl.StartsWith(wxT("Y")) ? wxT("*+") : wxT("* ");
        } else if (!nPref.empty()) {
            // The star lands in the fourth place after both code lengths: "NY" is followed by " *"
            // and "NWT" by "*".
            exchMark = nPref.length() >= 3 ? wxT("*") : wxT(" *");
        }
    }
    wxString text = PadToWidth(callMark + Trimmed(c.callSign), 70, w(wxT(" ")), w);
    text += IsSundayTime(c.zDTime) ? wxT("+") : wxT("  ");
    // Five characters from position 11 are the hours and minutes of a text laid out like
    // "YYYY-MM-DD HH:MM:SS".
    text += c.zDTime.Mid(11, 5);
    text += wxT("    ") + c.nmbSent + wxT("    ") + Trimmed(c.nmbRcvd);
    text += exchMark;
    GridCell cell;
    cell.text = text;
    ColourCellByModeAndStatus(cell, c.mode, c.status);
    cell.seq = c.seq;
    return cell;
}

// Country and prefix multipliers are added and then multiplied by the points. With 5 countries, 7
// prefixes and 30 points the score is 12 * 30 = 360.
ScoreBox A1ScoreLabels(const DxTotals& totals, const wxString&, const wxString&)
{
    const DxBandTotals all = DxEveryBand(totals);
    ScoreBox box;
    box.labels.push_back(
        {wxString::Format(T(texts::A1ScoreQsos), all.qsos, static_cast<int>(all.points)), std::nullopt});
    box.labels.push_back({wxString::Format(T(texts::A1ScoreMults), all.ctryMarks, all.prefMarks), std::nullopt});
    box.labels.push_back(
        {wxString::Format(T(texts::A1Score), static_cast<int>((all.ctryMarks + all.prefMarks) * all.points)),
         std::nullopt});
    return box;
}

std::int64_t A1Score(wxSQLite3Database& db) { return DxWholeLogScore(db, A1Params(), true); }

const DxGridRules& A1GridRules()
{
    static const DxGridRules rules = [] {
        DxGridRules g;
        g.rules = &A1Rules();
        g.cell = A1GridCell;
        g.score = A1ScoreLabels;
        g.multiplierNotice = false;
        return g;
    }();
    return rules;
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

// DxContest fills the common part first, and the lines below then override or extend it, so they
// must stay after that call. Arrl10Descriptor must not be called from here, because its static
// object is still being built at that moment; functions are therefore handed over by name and run
// later.
ContestDescriptor BuildArrl10()
{
    ContestDescriptor d = DxContest(A1ContestNumber, "A1", A1Rules);
    d.review.layout = &A1ReviewLayout;
    d.name = "ARRL 10-Meter";
    d.about = {"ARRL 10-Meter", AboutList::Supported, 408};
    d.times = "00:00, 48h";
    d.logWindows.statCollector = StatARCollector;
    d.sendsSerials = true;
    d.serialSide = StationSide::ArrlHome;
    d.cabrillo.name = "ARRL-10";
    d.cabrillo.otherLoggerValues = {{"ARRL-10", 10}};
    d.submission = {"ARRL", "ARRL", SubmitDialogKind::WebPage};
    d.cabrillo.claimedScore = A1Score;
    SetColumns(d.logWindows.columns, {"sql_nPref", "sql_nCtry", "sql_Country"});
    SetColumns(d.review.columns, {"sql_nPref", "sql_nCtry"});
    d.logWindows.tail = LogWindowTail::StateCountry;
    d.cabrillo.operatorRule = CabrilloOperatorRule::MultiWhenNamed;
    d.cabrillo.modeRule = CabrilloModeRule::FormMode;
    d.cabrillo.fixedBand = "10M";
    d.cabrillo.powerList = CabrilloPowerList::Qrp150WhenSingle;
    d.cabrillo.assistedBox = true;
    d.edit.saver = &A1SaveEdit;
    d.edit.countryRefresh = EditCountryRefresh::RebuildKeeping;
    d.edit.pickListFollowsCall = true;
    d.edit.modeChangesWhenMixed = true;
    d.configPage = ConfigPage::DxUsaCanadaMexicoSide;
    d.configPlacement.modeBox = {250, 120};
    d.configPlacement.modeBoxStacked = true;
    // The start is the second Saturday of December: if the 1st is a Saturday, the result is the
    // 8th.
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 12, 2); };
    // Either side may work a DX station, whose serial has up to four digits.
    d.entry.received = ReceivedRule::ReportAndFour;
    d.entry.receivedRefresh = ReceivedRefresh::Arrl10;
    d.slowFocusReturn = true;
    d.logWindows.invalidMarksExchangeOnly = true;
    return d;
}

}  // namespace

const ContestDescriptor& Arrl10Descriptor()
{
    static const ContestDescriptor described = BuildArrl10();
    return described;
}
