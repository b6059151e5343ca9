/*
 * Turns a snapshot of the log into the all-log window's grid and draws its cells from the stored
 * text when asked. The order choice yields sort keys, and a RowFilter made from the other choices
 * keeps the row positions to list. A grid holds those positions and the shared rows, not copies of
 * the cells, and RowAt maps a grid row back to the snapshot. VLogColumns, VLogCells and VLogLooks
 * each describe the same columns, so a change to one has to be carried through the others. LayOut
 * runs after the listing is filled, because it decides row by row where the date shows.
 */
#include "windows/vlog_model.h"

#include "contests/contest_descriptor.h"
#include "core/text_field.h"
#include "windows/log_choices.h"
#include "windows/text_rows.h"
#include "windows/windows_texts.h"


#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

// A stored text for the grid.
wxString Shown(const std::string& bytes) { return wxString::FromUTF8(bytes.data(), bytes.size()); }

// An empty field matches no letter, so the callers can test flags without checking the length
// first.
bool StartsWith(std::string_view text, char c) { return !text.empty() && text[0] == c; }

// The number a frequency text starts with (kilohertz, may carry decimals).
double LeadingDecimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// An empty text counts as blank too, since the loop then finds nothing to object to.
bool BlankText(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            return false;
    return true;
}

GridColumn Column(const char* label, int width, bool left = false) { return {Text(label), width, left}; }

GridColumn NameColumn(int width) { return Column(wintexts::ColNameComment, width, true); }

wxString UpTo(const wxString& text, wxUniChar stop) { return text.BeforeFirst(stop); }

// The case of the letters carries the flag: "Y" turns "jo62" into "JO62", while an empty flag or
// another letter gives lower case.
wxString LocatorCase(const wxString& text, const std::string& newFlag)
{
    return StartsWith(newFlag, 'Y') ? text.Upper() : text.Lower();
}

bool IsSingleLogItem(const ContestDescriptor& contest)
{
    return contest.logWindows.bandItems == LogBandItems::LogOnly;
}

std::string Bytes(const wxString& text)
{
    // The buffer needs a name of its own, because the string is built from its pointer and length
    // and it has to live until that is done.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// The choices in stored bytes, made once per rebuild.
struct RowFilter {
    bool dayOnly;
    std::string entryDate;
    char modeKind;  // 'C', 'D', 'P' or 0 for all
    // All, Hf and Vhf need no labels. Labels compares the row's band with the list below, and an
    // empty list lets no row through.
    enum { All, Hf, Vhf, Labels } bandKind;
    std::vector<std::string> labels;

    // The day filter needs both the contest's consent and the user's choice, so a ticked day has
    // no effect in a contest without dayFilter.
    RowFilter(const ContestDescriptor& contest, const VLogChoices& choices)
        : dayOnly(contest.logWindows.dayFilter && choices.dayOnly),
          entryDate(Bytes(choices.entryDate)),
          modeKind(0),
          bandKind(Labels)
    {
        // The first letter decides, and a letter other than C, D or P leaves modeKind at 0, which
        // lists all modes. The test for empty text must come before choices.mode[0] is read.
        if (!choices.mode.empty()) {
            const wxUniChar kind = choices.mode[0];
            if (kind == 'C' || kind == 'D' || kind == 'P')
                modeKind = static_cast<char>(kind.GetValue());
        }
        // Band texts other than these three fall through to labels. A contest with a single log
        // item takes the band from frameBand; the others take the ticked bands, so with nothing
        // ticked the grid stays empty.
        if (choices.band == wxT("All"))
            bandKind = All;
        else if (choices.band == wxT("HF"))
            bandKind = Hf;
        else if (choices.band == wxT("VHF+"))
            bandKind = Vhf;
        else if (IsSingleLogItem(contest))
            labels.push_back(Bytes(choices.frameBand));
        else
            for (const wxString& band : choices.tickedBands)
                labels.push_back(Bytes(band));
    }

    // Tests the day, then the mode, then the band, and the first miss rejects the row. It works on
    // views, so a whole log can be filtered without copying its text.
    bool Passes(std::string_view zDTime, std::string_view mode, std::string_view band, std::string_view iBand) const
    {
        // The first ten characters are the date, so "2024-05-01 12:30:00" is compared as
        // "2024-05-01". A shorter or empty time is compared as it stands and does not throw.
        if (dayOnly && zDTime.substr(0, 10) != entryDate)
            return false;
        if (modeKind) {
            const bool cw = StartsWith(mode, 'C');
            const bool digital = StartsWith(mode, 'D');
            if (modeKind == 'C' && !cw)
                return false;
            if (modeKind == 'D' && !digital)
                return false;
            // P means neither C nor D, so a row with an empty mode is listed here as well.
            if (modeKind == 'P' && (cw || digital))
                return false;
        }
        // Hf and Vhf judge the number at the start of iBand, while labels are matched against
        // Band.
        switch (bandKind) {
        case All:
            return true;
        case Hf:
            return LeadingNumberIn(iBand) <= 30;
        case Vhf:
            return LeadingNumberIn(iBand) >= 30;
        case Labels:
            break;
        }
        // The match is byte for byte, so blanks at the end of a stored band count as a difference.
        for (const std::string& label : labels)
            if (band == label)
                return true;
        return false;
    }
};

// The columns the grid reads, and where each goes in a row.
struct LogField {
    const char* column;
    std::string VLogRow::*member;  // null: read only to order the rows
};
// The position in this table is the index used for a snapshot's field list, for ColumnsRead and
// for the Field constants below. Adding or moving an entry shifts those constants.
const LogField LogFields[] = {
    {"sql_zDTime", &VLogRow::zDTime},   {"sql_bDTime", &VLogRow::bDTime},   {"sql_Freq", &VLogRow::Freq},
    {"sql_Band", &VLogRow::Band},       {"sql_iBand", &VLogRow::iBand},     {"sql_Mode", &VLogRow::Mode},
    {"sql_callSign", &VLogRow::callSign}, {"sql_rptSent", &VLogRow::rptSent}, {"sql_nmbSent", &VLogRow::nmbSent},
    {"sql_rptRcvd", &VLogRow::rptRcvd}, {"sql_nmbRcvd", &VLogRow::nmbRcvd}, {"sql_Points", &VLogRow::Points},
    {"sql_Status", &VLogRow::Status},   {"sql_Name", &VLogRow::Name},       {"sql_Heading", &VLogRow::Heading},
    {"sql_nPref", &VLogRow::nPref},     {"sql_nCtry", &VLogRow::nCtry},     {"sql_Country", &VLogRow::Country},
    {"sql_Contnt", &VLogRow::Contnt},   {"sql_Multpl", &VLogRow::Multpl},   {"sql_ALctr", &VLogRow::ALctr},
    {"sql_nALctr", &VLogRow::nALctr},   {"sql_nWLctr", &VLogRow::nWLctr},   {"sql_txPower", &VLogRow::txPower},
    {"sql_Seq", &VLogRow::Seq},         {"sql_homeSign", nullptr},
};
constexpr int FieldCount = static_cast<int>(sizeof LogFields / sizeof LogFields[0]);
// Positions counted from 0 in LogFields: Band is the fourth entry and so 3, Seq the twenty-fifth
// and so 24. Nothing checks them at compile time, so they must be moved by hand with the table.
constexpr int FieldZDTime = 0, FieldBDTime = 1, FieldBand = 3, FieldIBand = 4, FieldMode = 5, FieldSeq = 24;

// The columns a contest's grid shows, filters or orders by; the others are
// not read.
std::vector<const char*> ColumnsRead(const ContestDescriptor& contest, const wxString& order)
{
    // Wanted for every contest, whatever its tail. The begin time is not among them; a station log
    // gets it through VLogOrderColumns.
    std::vector<const char*> wanted = {"sql_zDTime", "sql_Freq",   "sql_Band",    "sql_iBand", "sql_Mode",
                                       "sql_callSign", "sql_rptSent", "sql_nmbSent", "sql_rptRcvd", "sql_nmbRcvd",
                                       "sql_Points", "sql_Status", "sql_Name",    "sql_Seq"};
    auto add = [&wanted](std::initializer_list<const char*> more) { wanted.insert(wanted.end(), more); };
    if (order == wxT("Call"))
        add({"sql_homeSign"});
    // The contest's list may hold null entries, which are passed over here because strcmp below
    // cannot take them.
    for (const char* column : contest.logWindows.columns)
        if (column != nullptr)
            wanted.push_back(column);
    // The result has one entry per LogFields entry, in that order, with null for a column not
    // read. Names listed twice in wanted therefore appear once.
    std::vector<const char*> columns;
    for (const LogField& field : LogFields) {
        const bool read = std::find_if(wanted.begin(), wanted.end(), [&field](const char* name) {
                              return std::strcmp(name, field.column) == 0;
                          }) != wanted.end();
        columns.push_back(read ? field.column : nullptr);
    }
    return columns;
}

}  // namespace

// --- The panel ---------------------------------------------------------------

std::vector<wxString> VLogBandItems(const ContestDescriptor& contest)
{
    if (contest.logWindows.bandItems == LogBandItems::AllHfVhfOrSelected)
        return {Text(wintexts::VLogAll), Text(wintexts::VLogHf), Text(wintexts::VLogVhf),
                Text(wintexts::VLogSelected)};
    if (IsSingleLogItem(contest))
        return {Text(wintexts::VLogLog)};
    return {Text(wintexts::VLogAll), Text(wintexts::VLogSelected)};
}

// With a single band item there is no choice to make, and -1 takes the place of the band box's id.
int VLogBandBoxIdFor(const ContestDescriptor& contest) { return IsSingleLogItem(contest) ? -1 : VLogBandBoxId; }

std::vector<wxString> VLogModeItems()
{
    std::vector<wxString> items;
    for (const char* item : wintexts::VLogModeItems)
        items.push_back(Text(item));
    return items;
}

std::vector<wxString> VLogOrderItems()
{
    std::vector<wxString> items;
    for (const char* item : wintexts::VLogOrderItems)
        items.push_back(Text(item));
    return items;
}

std::vector<wxString> VLogBandCheckLabels(const ContestDescriptor& contest)
{
    return BandLabels(contest.logWindows.bandChecks, 0, contest.logWindows.bandCheckCount);
}

const SettingKey& VLogBandMaskKey(const ContestDescriptor& contest)
{
    // Two keys keep the band ticks of low-band contests apart from those of the others, whose
    // boxes differ.
    return contest.logWindows.lowBandsOnly ? Key::VLogBandMaskLowBands : Key::VLogBandMask;
}

// The boxes fill columns of three from top to bottom, 60 apart across and 20 apart down. Box 4 has
// 4 / 3 = 1 and 4 % 3 = 1, so it sits at x = 190 and y = height - 40.
void VLogBandCheckPosition(int k, int height, int& x, int& y)
{
    x = 130 + 60 * (k / 3);
    y = height - 60 + 20 * (k % 3);
}

// --- Colours ------------------------------------------------------------------

const char* GridColourName(GridColour colour)
{
    switch (colour) {
    case GridColour::Yellow:
        return "YELLOW";
    case GridColour::Pink:
        return "PINK";
    case GridColour::Tan:
        return "TAN";
    case GridColour::White:
        return "WHITE";
    // Red, Cyan, LightGreen, WarnPink and None have no name here, so a caller must be ready for
    // null and use GridColourRgb for the colour itself.
    default:
        return nullptr;
    }
}

RgbColour GridColourRgb(GridColour colour)
{
    switch (colour) {
    case GridColour::Red:
        return {255, 0, 0};
    case GridColour::White:
        return {255, 255, 255};
    case GridColour::Yellow:
        return {255, 255, 0};
    case GridColour::Pink:
        return {188, 143, 143};
    case GridColour::Tan:
        return {219, 147, 112};
    case GridColour::Cyan:
        return {0, 255, 255};
    case GridColour::LightGreen:
        return LightGreenColour;
    case GridColour::WarnPink:
        return PinkColour;
    // None comes out as white, the same as White, so a caller that must tell "not painted" from
    // white has to test the enum.
    case GridColour::None:
        break;
    }
    return {255, 255, 255};
}

// --- Context ------------------------------------------------------------------

VLogContext VLogContext::FromConfig()
{
    const ContestConfig& record = Config();
    // No shortCountry function is set here. Until a caller sets one, ShortCountry just trims the
    // name.
    VLogContext context;
    context.contestName = GetField(record.cf_Contest);
    context.continent = GetField(record.cf_Contnt);
    context.arrlSide = record.cf_ArrlSide;
    return context;
}

wxString VLogContext::ShortCountry(const wxString& name) const
{
    if (shortCountry)
        return shortCountry(name);
    return Trimmed(name);
}

// --- Query and filters ----------------------------------------------------------

std::vector<const char*> VLogOrderColumns(const wxString& order, bool stationLog)
{
    // A station log is ordered by the time a contact began, the same field its date column shows;
    // a contest uses sql_zDTime.
    const char* time = stationLog ? "sql_bDTime" : "sql_zDTime";
    if (order == wxT("Call"))
        return {"sql_homeSign", time};
    if (order == wxT("Band"))
        return {"sql_iBand", time};
    // Order texts other than "Call" and "Band" end up here and sort by time alone.
    return {time};
}

std::vector<const char*> VLogColumnsRead(const ContestDescriptor& contest, const wxString& order)
{
    std::vector<const char*> columns;
    AddColumns(columns, ColumnsRead(contest, order));
    // The sort columns are added on their own because the fixed list may lack them, such as
    // sql_bDTime for a station log.
    AddColumns(columns, VLogOrderColumns(order, contest.stationLog));
    return columns;
}

bool VLogChoices::operator==(const VLogChoices& other) const
{
    // A new choice that affects the listing belongs in this comparison too, or two different sets
    // of choices would count as equal.
    return order == other.order && mode == other.mode && band == other.band && tickedBands == other.tickedBands &&
           frameBand == other.frameBand && dayOnly == other.dayOnly && entryDate == other.entryDate;
}

bool VLogRowPasses(const ContestDescriptor& contest, const VLogChoices& choices, const VLogRow& row)
{
    // Makes a fresh filter for each call, which suits a single row. Code that walks the log should
    // keep one RowFilter, as VLogGridAccess does.
    return RowFilter(contest, choices).Passes(row.zDTime, row.Mode, row.Band, row.iBand);
}

// --- Columns and cells ----------------------------------------------------------

std::vector<GridColumn> VLogColumns(const ContestDescriptor& contest, const VLogContext& context)
{
    namespace t = wintexts;
    if (contest.stationLog) {
        // Nine columns, in the order in which the station log branch of VLogCells gives its nine
        // cells.
        return {Column(t::ColDate, 70),       Column(t::ColTimeOn, 60),   Column(t::ColTimeOff, 60),
                Column(t::ColFreqBand, 60),   Column(t::ColMode, 60),     Column(t::ColCallSign, 80, true),
                Column(t::ColRstSent, 60),    Column(t::ColRstRcvd, 60),  Column(t::ColComments, 150, true)};
    }

    // VLogLooks paints these eight by number: 3 is the mode, 4 the call sign, 6 the exchange
    // received and 7 the points. Moving a column here means changing the numbers there.
    std::vector<GridColumn> columns = {
        Column(t::ColDate, 70),
        Column(t::ColTime, 55),
        Column(t::ColFreqBand, 60),
        Column(t::ColMode, 55),
        Column(t::ColCallSign, 90, true),
        Column(contest.logWindows.exchangeIsReports ? t::ColRstSent : t::ColExchSent, 80),
        Column(contest.logWindows.exchangeIsReports ? t::ColRstRcvd : t::ColExchRcvd, 70),
        Column(t::ColPoints, 40),
    };
    auto add = [&columns](std::initializer_list<GridColumn> more) { columns.insert(columns.end(), more); };

    // Each tail must add as many columns as the same case in VLogCells adds cells, in the same
    // order, or texts land under the wrong heading.
    switch (contest.logWindows.tail) {
    case LogWindowTail::Name100:
        add({NameColumn(100)});
        break;
    case LogWindowTail::Name150:
        add({NameColumn(150)});
        break;
    case LogWindowTail::NameAndTwoBlank:
        add({NameColumn(150), GridColumn{}, GridColumn{}});
        break;
    case LogWindowTail::PrefixToUnderscore:
    case LogWindowTail::PrefixToBlank:
        add({Column(t::ColNewPrefix, 50), NameColumn(130)});
        break;
    case LogWindowTail::Distance:
        add({Column(t::ColDistBrngZq, 60), NameColumn(130)});
        break;
    case LogWindowTail::Locators:
        add({Column(t::ColWLctr, 110, true), Column(t::ColDistBrng, 60), Column(t::ColALctr, 50, true)});
        break;
    case LogWindowTail::LocatorPower:
        add({Column(t::ColWLctr, 110, true), Column(t::ColDistBrng, 60), Column(t::ColTxPower, 50, true)});
        break;
    case LogWindowTail::ShireZone:
        add({Column(t::ColNewShire, 50), Column(t::ColNewZone, 50), NameColumn(130)});
        break;
    case LogWindowTail::ZoneCountry:
        add({Column(t::ColNewZone, 50), Column(t::ColNewCtry, 90, true), NameColumn(130)});
        break;
    case LogWindowTail::OblastCountry:
        add({Column(t::ColNewOblast, 50), Column(t::ColNewCtry, 90, true), NameColumn(130)});
        break;
    case LogWindowTail::StateCountry:
        add({Column(t::ColNewState, 80), Column(t::ColNewCountry, 80, true), NameColumn(130)});
        break;
    case LogWindowTail::ProvinceCountry:
        add({Column(t::ColNewProvince, 80), Column(t::ColNewCountry, 80, true), NameColumn(130)});
        break;
    case LogWindowTail::StateProvince:
        add({Column(t::ColNewStatProv, 70), NameColumn(130)});
        break;
    case LogWindowTail::ContinentZone:
        add({Column(t::ColContinent, 50), Column(t::ColNewZone, 50), NameColumn(130)});
        break;
    case LogWindowTail::AsiaCountryOrPrefix:
        // VLogCells makes the same test to choose between country and prefix, so heading and cell
        // agree only while both tests match. Letter case and outer blanks do not matter.
        if (TrimmedBoth(context.continent).CmpNoCase(wxT("As")) == 0)
            add({Column(t::ColNewCountry, 90), NameColumn(130)});
        else
            add({Column(t::ColNewPrefix, 50), NameColumn(130)});
        break;
    case LogWindowTail::PrefixCountry:
        add({Column(t::ColNewPrefix, 40), Column(t::ColNewCtry, 80), NameColumn(130)});
        break;
    case LogWindowTail::Mult7:
    case LogWindowTail::Mult2:
    case LogWindowTail::MultFlag:
        add({Column(t::ColMult, 50), NameColumn(130)});
        break;
    default:
        break;
    }
    return columns;
}

std::vector<wxString> VLogCells(const ContestDescriptor& contest, const VLogContext& context, const VLogRow& row)
{
    if (contest.stationLog) {
        const wxString begun = Shown(row.bDTime);
        // Characters 0 to 9 are the date and 11 to 15 the hour and minute: "2024-05-01 12:34:56"
        // gives "2024-05-01" and "12:34". The time off comes from zDTime in the same way.
        return {begun.Left(10),
                begun.Mid(11, 5),
                Shown(row.zDTime).Mid(11, 5),
                Trimmed(Shown(row.Freq)).empty() ? Shown(row.Band) : Shown(row.Freq),
                Shown(row.Mode),
                wxT("    ") + Shown(row.callSign),
                Shown(row.rptSent),
                Shown(row.rptRcvd),
                Shown(row.Name)};
    }

    const wxString logged = Shown(row.zDTime);
    std::vector<wxString> cells;
    cells.reserve(11);
    cells.push_back(logged.Left(10));
    cells.push_back(logged.Mid(11, 5));
    // A frequency that is blank, zero or not a number gives way to the band: "14025.5" is shown as
    // it is, "0.0" shows the band.
    cells.push_back(!BlankText(row.Freq) && LeadingDecimal(row.Freq) > 0 ? Shown(row.Freq) : Shown(row.Band));
    cells.push_back(Shown(row.Mode));
    // The leading blanks are part of the cell's text, so code that reads a call sign back from the
    // grid must trim it.
    cells.push_back(wxT("    ") + Trimmed(Shown(row.callSign)));
    // The report loses its padding before the number is joined, and a blank at the front of the
    // number still separates them: "599  " and " 014" give "599 014".
    cells.push_back(Trimmed(Trimmed(Shown(row.rptSent)) + Shown(row.nmbSent)));
    cells.push_back(Trimmed(Trimmed(Shown(row.rptRcvd)) + Shown(row.nmbRcvd)));
    if (contest.logWindows.pointsInHundredths)
        cells.push_back(wxString::Format(wxT("%lld"), (LeadingNumberIn(row.Points) + 50) / 100));
    else
        cells.push_back(Shown(row.Points));

    const wxString name = Trimmed(Shown(row.Name));
    const wxString nPref = Shown(row.nPref);
    const bool newPrefix = !BlankText(row.nPref);
    const bool newCountry = !BlankText(row.nCtry);
    // nCtry decides whether there is a new country at all, while the name shown comes from
    // Country. Only the ProvinceCountry tail asks for the antarctica replacement.
    auto countryCell = [&](bool antarctica) {
        if (!newCountry)
            return wxString();
        wxString shown = context.ShortCountry(Trimmed(Shown(row.Country)));
        // Compared after shortening, so the constant has to match what ShortCountry returns, not
        // the name as stored.
        if (antarctica && shown == Text(wintexts::RussiaAntarctic))
            shown = Text(wintexts::Antarctica);
        return shown;
    };
    // In the locator tails the name field supplies the locator worked, and nWLctr sets its case.
    // An empty name gives an empty cell without the leading blanks.
    auto worked = [&]() {
        return name.empty() ? wxString() : wxT("   ") + LocatorCase(name, row.nWLctr);
    };
    // Takes the exchange up to its first blank, or all of it when there is none: "GL 14" gives
    // "GL".
    auto received = [&]() { return UpTo(Shown(row.nmbRcvd), ' '); };

    switch (contest.logWindows.tail) {
    case LogWindowTail::Name100:
    case LogWindowTail::Name150:
        cells.push_back(name);
        break;
    case LogWindowTail::NameAndTwoBlank:
        cells.insert(cells.end(), {name, wxString(), wxString()});
        break;
    case LogWindowTail::PrefixToUnderscore:
        // Without an underscore the whole prefix is shown: "DL_1" gives "DL", and "DL1" stays
        // "DL1".
        cells.insert(cells.end(), {UpTo(nPref, '_'), name});
        break;
    case LogWindowTail::PrefixToBlank:
        cells.insert(cells.end(), {UpTo(nPref, ' '), name});
        break;
    case LogWindowTail::Distance:
        // A heading that starts with no number, or with zero, leaves the cell empty.
        cells.insert(cells.end(), {LeadingNumberIn(row.Heading) != 0 ? Shown(row.Heading) : wxString(), name});
        break;
    case LogWindowTail::Locators:
        cells.insert(cells.end(), {worked(), Trimmed(Shown(row.Heading)),
                                   wxT("   ") + LocatorCase(Shown(row.ALctr), row.nALctr)});
        break;
    case LogWindowTail::LocatorPower:
        cells.insert(cells.end(), {worked(), Trimmed(Shown(row.Heading)), wxT("   ") + Shown(row.txPower)});
        break;
    case LogWindowTail::ShireZone:
        // One exchange text serves both columns: the first letter of nCtry sends it to the shire
        // or the zone column, and any other letter leaves both empty.
        cells.insert(cells.end(), {StartsWith(row.nCtry, 'S') ? received() : wxString(),
                                   StartsWith(row.nCtry, 'Z') ? received() : wxString(), name});
        break;
    case LogWindowTail::ZoneCountry:
    case LogWindowTail::OblastCountry:
    case LogWindowTail::StateCountry:
        cells.insert(cells.end(), {newPrefix ? nPref : wxString(), countryCell(false), name});
        break;
    case LogWindowTail::ProvinceCountry:
        cells.insert(cells.end(), {newPrefix ? nPref : wxString(), countryCell(true), name});
        break;
    case LogWindowTail::StateProvince:
        // arrlSide chooses the source field: 0 shows nPref as stored, other values show nCtry
        // through ShortCountry.
        cells.insert(cells.end(),
                     {context.arrlSide == 0 ? nPref : context.ShortCountry(Shown(row.nCtry)), name});
        break;
    case LogWindowTail::ContinentZone:
        cells.insert(cells.end(), {Shown(row.Contnt), newPrefix ? nPref : wxString(), name});
        break;
    case LogWindowTail::AsiaCountryOrPrefix:
        if (TrimmedBoth(context.continent).CmpNoCase(wxT("As")) == 0)
            cells.insert(cells.end(), {context.ShortCountry(Shown(row.nCtry)), name});
        else
            cells.insert(cells.end(), {nPref, name});
        break;
    case LogWindowTail::PrefixCountry:
        cells.insert(cells.end(), {nPref, context.ShortCountry(Shown(row.nCtry)), name});
        break;
    case LogWindowTail::Mult7:
        cells.insert(cells.end(), {nPref.Left(7), name});
        break;
    case LogWindowTail::Mult2:
        cells.insert(cells.end(), {Trimmed(nPref.Left(2)), name});
        break;
    case LogWindowTail::MultFlag:
        // Shows a mark in place of the stored text, so any prefix that is not blank gives "1".
        cells.insert(cells.end(), {newPrefix ? wxString(wxT("1")) : wxString(), name});
        break;
    default:
        break;
    }
    return cells;
}

std::vector<CellLook> VLogLooks(const ContestDescriptor& contest, const VLogRow& row)
{
    std::vector<CellLook> looks;
    // An empty list means no cell is painted, since VLogGrid::Look gives a default look for
    // columns beyond its end.
    if (contest.stationLog)
        return looks;
    // One look for each of the eight common columns; the tail columns are never painted. The
    // ranges given to paint must stay within 0 to 7, because it does not check them.
    looks.resize(8);
    // A later call replaces both back and text of the cells it covers, so the order of the calls
    // below decides the final look.
    auto paint = [&looks](int first, int last, GridColour back, GridColour text = GridColour::None) {
        for (int c = first; c <= last; ++c) {
            looks[static_cast<std::size_t>(c)].back = back;
            looks[static_cast<std::size_t>(c)].text = text;
        }
    };

    const LogWindowFacts& facts = contest.logWindows;
    // Painted before the status and mode colours, so it remains where those leave column 6 alone,
    // as status 'E' does.
    if (facts.marksNewShireOrZone && (StartsWith(row.Multpl, 'S') || StartsWith(row.Multpl, 'Z')))
        paint(6, 6, GridColour::Yellow);

    const char status = row.Status.empty() ? ' ' : row.Status[0];
    // A known status comes before the mode, so the mode colours are reached just for rows with an
    // empty or other status.
    if (status == 'D') {
        paint(0, 6, GridColour::Red, GridColour::White);
    } else if (status == 'I') {
        if (facts.invalidMarksExchangeOnly)
            paint(6, 6, GridColour::Yellow);
        else
            paint(0, 6, GridColour::Yellow);
    } else if (status == 'E') {
        paint(7, 7, GridColour::Yellow);
    } else if (status == 'S') {
        paint(0, 6, GridColour::Yellow);
        // Must follow the yellow range, which covers column 4 as well and would wipe the pink out.
        paint(4, 4, GridColour::Pink);
    } else if (status == 'C') {
        paint(0, 6, GridColour::Yellow);
        paint(3, 3, GridColour::Red, GridColour::White);
        paint(4, 4, GridColour::Tan, GridColour::White);
    } else if (StartsWith(row.Mode, 'C')) {
        paint(0, 6, GridColour::Cyan);
    } else if (row.Mode == "FM ") {
        // The stored mode has to match in full, including the blank at the end; "FM" without it
        // gets no colour.
        paint(0, 6, GridColour::LightGreen);
    } else if (row.Mode == "DIG" || row.Mode == "VoI") {
        paint(0, 6, GridColour::WarnPink);
    }
    return looks;
}

// --- The date column -------------------------------------------------------------

int VLogRowsPerScreen(int panelHeight) { return (panelHeight - 50) / 21 - 4; }

// Keeps state between calls, so it must be called once per row, from the top. With rowsPerScreen_
// at 3 and one date throughout, rows 0, 3 and 6 show it, so a date is repeated about once a
// screen.
bool VLogDateRule::Show(std::string_view date)
{
    // first_ is needed because last_ may equal the first row's date when that is empty; without it
    // such a row would not count as shown.
    if (first_ || date != last_ || sinceShown_ >= rowsPerScreen_) {
        first_ = false;
        last_.assign(date.data(), date.size());
        sinceShown_ = 1;
        return true;
    }
    ++sinceShown_;
    return false;
}

// --- The grid ---------------------------------------------------------------------

std::vector<int> VLogRowFields(const LogSnapshot& log)
{
    // Looks the columns up by name once, so later reads go by index. A negative index is treated
    // as a column the snapshot lacks.
    std::vector<int> fields;
    for (const LogField& field : LogFields)
        fields.push_back(log.Field(field.column));
    return fields;
}

VLogRow VLogRowAt(const TextRows& rows, const std::vector<int>& fields, std::size_t at)
{
    VLogRow out;
    // Columns that the snapshot lacks leave their member empty, and sql_homeSign has no member to
    // fill. The cells built later therefore see blank text, not an error.
    for (int f = 0; f < FieldCount && static_cast<std::size_t>(f) < fields.size(); ++f)
        if (LogFields[f].member && fields[static_cast<std::size_t>(f)] >= 0) {
            const std::string_view text = rows.Get(at, fields[static_cast<std::size_t>(f)]);
            (out.*LogFields[f].member).assign(text.data(), text.size());
        }
    return out;
}

VLogRow VLogGrid::RowAt(std::size_t row) const
{
    // `row` counts within the grid, and listed_ turns it into a position in the snapshot; a row
    // past the end gives an empty VLogRow.
    if (row >= listed_.size())
        return VLogRow{};
    return VLogRowAt(*rows_, fields_, listed_[row]);
}

// Keeps the cells and looks of one row, so drawing a row cell by cell builds it once. The caller
// must have checked the row, and LayOut must have sized showDate_. It writes to the cache although
// const, so two threads must not read one grid at the same time.
void VLogGrid::Fill(std::size_t row) const
{
    if (row == cachedRow_)
        return;
    const VLogRow r = RowAt(row);
    cachedCells_ = VLogCells(*contest_, context_, r);
    // Column 0 is the date in both the station log and the contest layout, so there is always a
    // cell here to clear.
    if (!showDate_[row])
        cachedCells_[0].clear();
    cachedLooks_ = VLogLooks(*contest_, r);
    cachedRow_ = row;
}

std::vector<wxString> VLogGrid::Cells(std::size_t row) const
{
    if (row >= listed_.size())
        return {};
    Fill(row);
    return cachedCells_;
}

wxString VLogGrid::Cell(std::size_t row, int column) const
{
    if (row >= listed_.size() || column < 0)
        return wxString();
    Fill(row);
    return static_cast<std::size_t>(column) < cachedCells_.size() ? cachedCells_[static_cast<std::size_t>(column)]
                                                                   : wxString();
}

CellLook VLogGrid::Look(std::size_t row, int column) const
{
    if (row >= listed_.size() || column < 0)
        return {};
    Fill(row);
    return static_cast<std::size_t>(column) < cachedLooks_.size() ? cachedLooks_[static_cast<std::size_t>(column)]
                                                                   : CellLook{};
}

wxString VLogGrid::Seq(std::size_t row) const
{
    if (row >= listed_.size())
        return wxString();
    // Reads the one field directly and leaves the cached row as it is. The index is used
    // unchecked, so the snapshot must hold sql_Seq, which ColumnsRead asks for in every contest.
    const std::string_view seq = rows_->Get(listed_[row], fields_[FieldSeq]);
    return wxString::FromUTF8(seq.data(), seq.size());
}

std::vector<wxString> VLogGrid::Seqs() const
{
    std::vector<wxString> seqs;
    seqs.reserve(listed_.size());
    for (std::size_t i = 0; i < listed_.size(); ++i)
        seqs.push_back(Seq(i));
    return seqs;
}

// Depends on the panel size and the finished listing, so it has to run again when either changes.
// It does not read the log or reorder rows.
void VLogGrid::LayOut(int panelWidth, int panelHeight)
{
    // contest_ is set together with configured, so an unconfigured grid must turn back before the
    // pointer is used.
    if (!configured)
        return;
    const bool stationLog = contest_->stationLog;
    // Leaves 5 of the panel's width free, up to a limit: a panel of 600 gives 595, and one of 900
    // gives 800 for a contest or 700 for a station log.
    width = std::min(panelWidth - 5, stationLog ? 700 : 800);
    height = panelHeight - 120;
    // A panel 680 high gives (680 - 50) / 21 - 4 = 26 rows between repeated dates.
    VLogDateRule dates(VLogRowsPerScreen(panelHeight));
    const int dateField = fields_[static_cast<std::size_t>(stationLog ? FieldBDTime : FieldZDTime)];
    showDate_.clear();
    showDate_.reserve(listed_.size());
    for (std::uint32_t at : listed_)
        showDate_.push_back(dates.Show(dateField < 0 ? std::string_view() : rows_->Get(at, dateField).substr(0, 10)));
    // The cached row may have gained or lost its date, so it is dropped; this value matches no row
    // number.
    cachedRow_ = static_cast<std::size_t>(-1);
}

// The steps for building a grid: Make sets up the frame, Build or Follow fills listed_, and LayOut
// comes last because it walks that list.
struct VLogGridAccess {
    // The grid's frame over the snapshot's rows, none listed yet.
    static VLogGrid Make(const ContestDescriptor& contest, const VLogContext& context, const VLogChoices& choices,
                         const LogSnapshot& log)
    {
        VLogGrid grid;
        const bool stationLog = contest.stationLog;
        // A contest log without a contest returns here with configured unset, and the callers hand
        // that grid back as it is. A station log needs no contest name.
        if (!stationLog && context.contestName == Text(wintexts::NoContestName))
            return grid;
        grid.configured = true;
        grid.columnLabelHeight = stationLog ? 40 : 30;
        grid.columns = VLogColumns(contest, context);
        // Keeps a pointer, not a copy, so the contest must outlive the grid and the grids later
        // made from it by Follow.
        grid.contest_ = &contest;
        grid.context_ = context;
        grid.choices_ = choices;
        // The rows are shared with the snapshot, so they remain after the snapshot itself is gone.
        grid.rows_ = log.rows;
        grid.fields_ = VLogRowFields(log);
        return grid;
    }

    // Whether the grid's choices list the row at `at`.
    struct Listing {
        // Refers to the grid being built, so a Listing must not outlive the function that makes
        // it.
        const VLogGrid& grid;
        RowFilter filter;
        bool operator()(std::uint32_t at) const
        {
            auto text = [this, at](int member) {
                const int field = grid.fields_[static_cast<std::size_t>(member)];
                // Fetches just the four fields the filter needs, as views, which avoids building a
                // VLogRow for each row of the log.
                return field < 0 ? std::string_view() : grid.rows_->Get(at, field);
            };
            return filter.Passes(text(FieldZDTime), text(FieldMode), text(FieldBand), text(FieldIBand));
        }
    };

    // The grid from the snapshot's rows at the positions of `order`.
    static VLogGrid Build(const ContestDescriptor& contest, const VLogContext& context, const VLogChoices& choices,
                          int panelWidth, int panelHeight, const LogSnapshot& log,
                          const std::vector<std::uint32_t>& order)
    {
        VLogGrid grid = Make(contest, context, choices, log);
        if (!grid.configured)
            return grid;
        const Listing listed{grid, RowFilter(contest, choices)};
        for (std::uint32_t at : order)
            if (listed(at))
                grid.listed_.push_back(at);
        grid.LayOut(panelWidth, panelHeight);
        return grid;
    }

    // Brings an earlier grid up to a newer snapshot, with that grid's contest and choices.
    // `before` must be configured, since its contest_ is used at once. Changed choices need
    // FromLog, as the old listing was made for the old ones.
    static VLogGrid Follow(const VLogGrid& before, const RowChanges& changes, const VLogContext& context,
                           int panelWidth, int panelHeight, const LogSnapshot& log)
    {
        VLogGrid grid = Make(*before.contest_, context, before.choices_, log);
        if (!grid.configured)
            return grid;
        const Listing listed{grid, RowFilter(*grid.contest_, grid.choices_)};
        // The sort keys are looked up again in the new snapshot, because the earlier grid does not
        // keep them.
        grid.listed_ = FollowOrder(before.listed_, changes, *log.rows, OrderKeys(*grid.contest_, grid.choices_, log),
                                   listed);
        grid.LayOut(panelWidth, panelHeight);
        return grid;
    }

    // The grid from all the snapshot's rows, in the order of the choices.
    static VLogGrid FromLog(const ContestDescriptor& contest, const VLogContext& context, const VLogChoices& choices,
                            int panelWidth, int panelHeight, const LogSnapshot& log)
    {
        // All rows are put in order first and filtered afterwards, so the listing keeps the sorted
        // order.
        return Build(contest, context, choices, panelWidth, panelHeight, log,
                     OrderRows(*log.rows, OrderKeys(contest, choices, log)));
    }

    static std::vector<int> OrderKeys(const ContestDescriptor& contest, const VLogChoices& choices,
                                      const LogSnapshot& log)
    {
        // The order of the keys matters: "Band" gives iBand first and the time second, so contacts
        // on one band stay in time order.
        std::vector<int> keys;
        for (const char* column : VLogOrderColumns(choices.order, contest.stationLog))
            keys.push_back(log.Field(column));
        return keys;
    }
};

VLogGrid BuildVLogGridFromLog(const ContestDescriptor& contest, const VLogContext& context, const VLogChoices& choices,
                              int panelWidth, int panelHeight, const LogSnapshot& log)
{
    return VLogGridAccess::FromLog(contest, context, choices, panelWidth, panelHeight, log);
}

VLogGrid FollowVLogGrid(const VLogGrid& before, const RowChanges& changes, const VLogContext& context,
                        int panelWidth, int panelHeight, const LogSnapshot& log)
{
    return VLogGridAccess::Follow(before, changes, context, panelWidth, panelHeight, log);
}

LogSnapshot VLogRowsSnapshot(const std::vector<VLogRow>& rows)
{
    LogSnapshot log;
    // Columns go in by LogFields order, so field numbers and table positions are the same in this
    // snapshot.
    for (const LogField& field : LogFields)
        log.columns.push_back(field.column);
    auto table = std::make_shared<TextRows>(FieldCount);
    std::vector<std::string_view> values(FieldCount);
    for (const VLogRow& row : rows) {
        for (int f = 0; f < FieldCount; ++f)
            values[static_cast<std::size_t>(f)] =
                LogFields[f].member ? std::string_view(row.*LogFields[f].member) : std::string_view();
        table->Add(values.data());
    }
    log.rows = table;
    return log;
}

// Returns false only when the log cannot be read, and `grid` then keeps what it held. Having no
// contest is not a failure: the result is true with an empty grid.
bool LoadVLogGrid(const ContestDescriptor& contest, const VLogContext& context, const VLogChoices& choices,
                  int panelWidth, int panelHeight, VLogGrid& grid)
{
    // Makes the same test as Make, but before the log is read, so no query is run for a grid that
    // would stay empty.
    if (!contest.stationLog && context.contestName == Text(wintexts::NoContestName)) {
        grid = VLogGrid{};
        return true;
    }
    LogSnapshot log;
    if (!LoadLogSnapshot(VLogColumnsRead(contest, choices.order), wxT("viewlog"), log))
        return false;
    grid = VLogGridAccess::FromLog(contest, context, choices, panelWidth, panelHeight, log);
    return true;
}
