/*
 * Builds a Cabrillo log file from a filled-in entry form and the contacts in contLog, and works
 * out the lists, preselections and scores that such a form shows. The contest descriptor the form
 * points to carries the rules; small functions turn one rule and the form's values into one header
 * line. The text leaves by two routes that share the header and contact-line makers: a list of
 * lines turned into bytes afterwards, or bytes built directly while contacts are read. The tallies
 * read the same table, and the block evaluation rescores it and writes the result back in one
 * transaction.
 */
#include "exchange/cabrillo.h"
#include "outputs/output_kit.h"

#include "contests/contest_table.h"
#include "contests/ar10c.h"
#include "contests/memlc.h"
#include "contests/ttlbc.h"
#include "core/arcall.h"
#include "core/config_record.h"
#include "core/core_texts.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/log_totals.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/cabrillo_texts.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <type_traits>

// The wording of these lists matters twice: PowerWord looks for "High", "Low" or "QRP" in the
// chosen text, and PowerSelection compares a stored text with the whole item, blanks included.
// Rewording an item changes both what the header says and which stored choice is found again.
const char* const PowerHigh[1] = {" High          "};
const char* const PowerLow100[2] = {" High          ", " Low <= 100W   "};
const char* const PowerLow150[2] = {" High          ", " Low <= 150W   "};
const char* const PowerQrp100[3] = {" High          ", " Low <= 100W   ", " QRP <= 5 W    "};
const char* const PowerQrp150[3] = {" High          ", " Low <= 150W   ", " QRP <= 5 W    "};
const char* const SpdxCategories[12] = {"Select:",       "MOAB MIXED",    "SOAB MIXED HP", "SOAB MIXED LP",
                                        "SOAB MIXED QRP", "SOTB MIXED",    "SOAB PHONE HP", "SOAB PHONE LP",
                                        "SOSB PHONE",    "SOAB CW HP",    "SOAB CW LP",    "SOSB CW"};
// In the order of the form's six band ticks, so a tick's index picks its name here.
const char* const SpdxBands[6] = {"160M", "80M", "40M", "20M", "15M", "10M"};
// Four hours each, so an hour's block is hour / 4: 13 gives 3, "12:00 - 15:59".
// EvaluateShireBlocks uses the same number as the bit in its mask.
const char* const ShireBlocks[6] = {"00:00 - 03:59", "04:00 - 07:59", "08:00 - 11:59",
                                    "12:00 - 15:59", "16:00 - 19:59", "20:00 - 23:59"};

namespace {

const char* const CategoryBands[7] = {"160M", "80M", "40M", "20M", "15M", "10M", "ALL"};

bool Has(const wxString& text, const char* part) { return text.Find(wxString::FromUTF8(part)) != wxNOT_FOUND; }

// The leading-digits value of a text (blanks before it skipped).
std::int64_t LeadingValue(const wxString& text)
{
    std::size_t i = 0;
    while (i < text.length() && text[i] == ' ')
        ++i;
    std::int64_t value = 0;
    bool any = false;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        // Once the value reaches a million million, further digits are read over but no longer
        // added, so a long run of digits cannot overflow the 64-bit value.
        if (value < 1000000000000LL)
            value = value * 10 + (text[i] - '0');
    }
    return any ? value : 0;
}

// A selection of 1 means CW; every other value counts as phone.
bool CwForm(const CabrilloForm& form) { return form.modeSel == 1; }
wxString ModeWord(bool cw) { return cw ? wxT("CW") : wxT("SSB"); }
wxString ModeWord(const CabrilloForm& form) { return ModeWord(CwForm(form)); }

bool Single(const CabrilloForm& form) { return Has(form.category, "Single"); }
bool Multi(const CabrilloForm& form) { return Has(form.category, "Multi"); }

// The pointer is followed without a test, so the form's contest must be set before a header line
// is asked for.
const ContestDescriptor& Described(const CabrilloForm& form) { return *form.contest; }

// The two "WhenNamed" rules differ for a category that names neither "Single" nor "Multi":
// MultiWhenNamed writes SINGLE-OP for it, SingleWhenNamed writes MULTI-OP.
wxString OperatorLine(const CabrilloForm& form)
{
    switch (Described(form).cabrillo.operatorRule) {
    case CabrilloOperatorRule::AlwaysSingle:
        return wxT("CATEGORY-OPERATOR: SINGLE-OP");
    case CabrilloOperatorRule::MultiWhenNamed:
        return Multi(form) ? wxT("CATEGORY-OPERATOR: MULTI-OP") : wxT("CATEGORY-OPERATOR: SINGLE-OP");
    case CabrilloOperatorRule::SingleWhenNamed:
        break;
    }
    return Single(form) ? wxT("CATEGORY-OPERATOR: SINGLE-OP") : wxT("CATEGORY-OPERATOR: MULTI-OP");
}

wxString StationLine(const CabrilloForm& form)
{
    if (Described(form).cabrillo.stationRule == CabrilloStationRule::ByCategory)
        return Has(form.category, "Portable") ? wxT("CATEGORY-STATION: PORTABLE") : wxT("CATEGORY-STATION: FIXED");
    // Without the category rule the call itself decides. Mobile is tested before the prefix, so a
    // mobile call that also carries a prefix is MOBILE.
    const arCall call(form.callSign);
    if (call.isMobile)
        return wxT("CATEGORY-STATION: MOBILE");
    if (!call.GetPrefix().empty())
        return wxT("CATEGORY-STATION: PORTABLE");
    return wxT("CATEGORY-STATION: FIXED");
}

wxString PowerWord(const CabrilloForm& form)
{
    const wxString power = form.power ? *form.power : form.txPower;
    if (Has(power, "High"))
        return wxT("HIGH");
    if (Has(power, "Low"))
        return wxT("LOW");
    if (Has(power, "QRP"))
        return wxT("QRP");
    return wxT("???");
}

// Several rules override what the operator chose. With ChosenWhenSingle a category without
// "Single" gets HIGH whatever the form holds; ChosenWhenSingleOrOneTx lets the choice stand for
// "One Tx" as well.
wxString PowerLine(const CabrilloForm& form)
{
    const wxString prefix = wxT("CATEGORY-POWER: ");
    switch (Described(form).cabrillo.powerRule) {
    case CabrilloPowerRule::QrpWhenSingleTicked:
        return prefix + (Single(form) && form.stationTicked ? wxT("QRP") : wxT("HIGH"));
    case CabrilloPowerRule::QrpWhenFlagged:
        return prefix + (form.qrp ? wxT("QRP") : wxT("HIGH"));
    case CabrilloPowerRule::ChosenWhenSingle:
        return prefix + (Single(form) ? PowerWord(form) : wxString(wxT("HIGH")));
    case CabrilloPowerRule::AlwaysHigh:
        return prefix + wxT("HIGH");
    case CabrilloPowerRule::ChosenWhenSingleOrOneTx:
        return prefix + (Single(form) || Has(form.category, "One Tx") ? PowerWord(form) : wxString(wxT("HIGH")));
    case CabrilloPowerRule::Chosen:
        break;
    }
    return prefix + PowerWord(form);
}

wxString ModeLine(const CabrilloForm& form)
{
    const wxString prefix = wxT("CATEGORY-MODE: ");
    switch (Described(form).cabrillo.modeRule) {
    case CabrilloModeRule::SingleModeItem:
        // The mode item is the text picked from a list such as ModeChoiceTally builds. An item
        // naming neither CW nor SSB, like its "MIX" one, falls through to MIXED, as does a
        // category that is not single.
        if (Single(form)) {
            if (Has(form.modeItem, "CW"))
                return prefix + wxT("CW");
            if (Has(form.modeItem, "SSB"))
                return prefix + wxT("SSB");
        }
        return prefix + wxT("MIXED");
    case CabrilloModeRule::AlwaysMixed:
        return prefix + wxT("MIXED");
    case CabrilloModeRule::FormMode:
        return prefix + (form.mode == wxT("MIX") ? wxString(wxT("MIXED")) : form.mode);
    case CabrilloModeRule::CategoryMode:
        // These two names are compared whole because the three-letter cut below would turn them
        // into "Mix" and "Non". For the others the cut gives the mode, and trimming removes the
        // blank left by a two-letter one: "CW " becomes "CW".
        if (form.category == wxT("Mixed SSB & CW") || form.category == wxT("Non-ZL"))
            return prefix + wxT("MIXED");
        return prefix + Trimmed(form.category.Left(3));
    case CabrilloModeRule::ModeChoice:
        break;
    }
    return prefix + ModeWord(form);
}

wxString BandLine(const CabrilloForm& form)
{
    const wxString prefix = wxT("CATEGORY-BAND: ");
    const ContestDescriptor& described = Described(form);
    // A fixed band comes before the form's choice; a contest with neither is entered on all bands.
    if (described.cabrillo.fixedBand)
        return prefix + wxString::FromUTF8(described.cabrillo.fixedBand);
    if (CabrilloHasBandChoice(described)) {
        // Some lists begin at 80 m.
        const int i = form.bandIndex + (described.cabrillo.bandChoiceFrom80 ? 1 : 0);
        // The band list ends with its all-bands item. Starting at 160 m that is index 6; starting
        // at 80 m it is index 5, and the added 1 brings it to 6, "ALL". An index outside the table
        // also gives ALL.
        return prefix + (i >= 0 && i < 7 ? wxString(CategoryBands[i]) : wxString(wxT("ALL")));
    }
    return prefix + wxT("ALL");
}

// An empty result makes the header leave the line out altogether.
std::optional<wxString> TransmitterLine(const CabrilloForm& form)
{
    const wxString prefix = wxT("CATEGORY-TRANSMITTER: ");
    switch (Described(form).cabrillo.transmitterRule) {
    case CabrilloTransmitterRule::NoLine:
        return std::nullopt;
    case CabrilloTransmitterRule::UnlimitedWhenMultiTicked:
        return prefix + (Multi(form) && form.stationTicked ? wxT("UNLIMITED") : wxT("ONE"));
    case CabrilloTransmitterRule::ByCategory:
        // Whatever names neither a single operator, one transmitter nor two ends as UNLIMITED, so
        // an unfamiliar category text lands there too.
        if (Single(form) || Has(form.category, "One Tx"))
            return prefix + wxT("ONE");
        if (Has(form.category, "Two Tx"))
            return prefix + wxT("TWO");
        return prefix + wxT("UNLIMITED");
    case CabrilloTransmitterRule::One:
        break;
    }
    return prefix + wxT("ONE");
}

// The rookie tick is looked at first and wins when both are ticked. A ticked box whose descriptor
// text is null yields no line; with nothing ticked the descriptor decides between a bare tag and
// no line.
std::optional<wxString> OverlayLine(const CabrilloForm& form)
{
    const ContestDescriptor& described = Described(form);
    const auto overlay = [](const char* value) -> std::optional<wxString> {
        if (!value)
            return std::nullopt;
        return wxT("CATEGORY-OVERLAY: ") + wxString::FromUTF8(value);
    };
    if (form.hasRookie && form.rookieTicked)
        return overlay(described.cabrillo.rookieOverlay);
    if (form.hasOverlay && form.overlayTicked)
        return overlay(described.cabrillo.overlay);
    if (described.cabrillo.omitsEmptyCategories)
        return std::nullopt;
    return wxString(wxT("CATEGORY-OVERLAY:"));
}

// Without an assisted box the header gets either the bare tag or nothing, by the same descriptor
// flag that governs an empty overlay.
std::optional<wxString> AssistedLine(const CabrilloForm& form)
{
    if (form.hasAssisted)
        return wxString(form.assistedTicked ? wxT("CATEGORY-ASSISTED: ASSISTED") : wxT("CATEGORY-ASSISTED: NON-ASSISTED"));
    if (Described(form).cabrillo.omitsEmptyCategories)
        return std::nullopt;
    return wxString(wxT("CATEGORY-ASSISTED:"));
}

// A single-operator entry on one band or mode claims the score of that choice, and ScoreOfItem
// reads it back out of the list item's text. Changing how the items are worded can therefore
// change the claimed score.
std::int64_t ClaimedScore(const CabrilloForm& form)
{
    if (Single(form)) {
        switch (Described(form).cabrillo.singleScore) {
        case CabrilloSingleScore::BandItem:
            return ScoreOfItem(form.bandItem);
        case CabrilloSingleScore::ModeItem:
            return ScoreOfItem(form.modeItem);
        case CabrilloSingleScore::Whole:
            break;
        }
    }
    return form.claimedScore;
}

wxString CreatedByLine() { return wxString::Format(wxT("CREATED-BY: VK0QZX %s"), texts::ProgramVersion); }

// The bare tag and the empty line follow whatever lines the soapbox text gave.
void AppendSoapbox(std::vector<wxString>& lines, const CabrilloForm& form)
{
    for (const wxString& line : SoapboxLines(form.soapbox))
        lines.push_back(line);
    lines.push_back(wxT("SOAPBOX:"));
    lines.push_back(wxString());
}

// The form's values as the file gets them, each on one line (the soapbox
// keeps its lines for SoapboxLines).
CabrilloForm OneLineForm(const CabrilloForm& given)
{
    CabrilloForm f = given;
    // A new text field that reaches a header line belongs in this list, or a line break typed into
    // it would get into that line. The soapbox stays out because its breaks separate its lines.
    for (wxString* value : {&f.category, &f.mode, &f.callSign, &f.ownCall, &f.txPower, &f.location, &f.email,
                            &f.club, &f.operators, &f.name, &f.address[0], &f.address[1], &f.address[2],
                            &f.address[3], &f.firstLicensed, &f.bandItem, &f.modeItem, &f.spdxCategory})
        *value = OneLineText(*value);
    if (f.power)
        f.power = OneLineText(*f.power);
    return f;
}

// Asked both when the header is written and when the form is stored, so the date in the file and
// the date kept in the record depend on the same condition.
bool RookieLine(const CabrilloForm& form)
{
    return Described(form).cabrillo.firstLicensed && form.hasRookie && form.rookieTicked;
}

}  // namespace

void StoreFormInRecord(const CabrilloForm& form, ContestConfig& record)
{
    if (form.power)
        SetField(record.cf_TxPower, *form.power);
    const ContestDescriptor& described = Described(form);
    if (form.hasStationCheck && described.cabrillo.stationBox != CabrilloStationBox::None)
        record.cf_Qrp = form.stationTicked ? 1 : 0;
    if (form.hasBandChoice && CabrilloHasBandChoice(described))
        record.cf_CbrBand = form.bandIndex;
    // Unlike the boxes around them, these two are stored even when the form does not show them,
    // and are then set to 0. The others leave the record's earlier value alone when their box is
    // absent.
    record.cf_Rookie = form.hasRookie && form.rookieTicked ? 1 : 0;
    record.cf_Classic = form.hasOverlay && form.overlayTicked ? 1 : 0;
    if (form.hasAssisted)
        record.cf_Assisted = form.assistedTicked ? 1 : 0;
    // Without a ticked rookie box the stored date is cleared. It is cut to 24 characters, the same
    // cut the header's line makes.
    if (described.cabrillo.firstLicensed)
        SetField(record.cf_FirstLcnsd, RookieLine(form) ? form.firstLicensed.Left(24) : wxString());
}

// Lower-case letters and blanks are refused, not converted: "cq-ww" fails at its first letter. An
// empty name fails too.
bool IsCabrilloContestName(const wxString& value)
{
    if (value.empty() || value.length() > CabrilloContestNameLimit)
        return false;
    for (const wxUniChar c : value)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

int LongAddressLine(const std::array<wxString, 4>& address)
{
    // The length is measured after the text is put on one line, since that is the text the header
    // writes. The result is the index, 0 to 3, of the first line that is too long, or -1.
    for (std::size_t i = 0; i < address.size(); ++i)
        if (OneLineText(address[i]).length() > CabrilloAddressLimit)
            return static_cast<int>(i);
    return -1;
}

wxString StartingLocation(const wxString& storedLocation, const wxString& callSign)
{
    // A stored location is returned as it stands, untrimmed. An empty result further down means
    // that no location can be proposed: the call has no prefix, or it belongs to a country where a
    // section has to be named.
    if (!Trimmed(storedLocation).empty())
        return storedLocation;
    // The ARRL sections are those of the USA (K, N, W, AA to AL) and Canada
    // (VA to VG, VO, VX, VY, CF to CK, CY, CZ, XJ to XO); everyone else is DX.
    arCall call(callSign);
    const wxString prefix = call.WpxPrefix().Upper();
    if (prefix.empty())
        return wxString();
    const wxUniChar first = prefix[0];
    // The blank lets a one-letter prefix go through the second-letter tests and fail them. Traced:
    // VE3 is V then E, Canada, so nothing is proposed; AP2 is A then P, past L, so it becomes DX.
    const wxUniChar second = prefix.length() > 1 ? prefix[1] : wxUniChar(' ');
    const bool usa = first == 'K' || first == 'N' || first == 'W' || (first == 'A' && second >= 'A' && second <= 'L');
    const bool canada = (first == 'V' && ((second >= 'A' && second <= 'G') || second == 'O' || second == 'X' ||
                                          second == 'Y')) ||
                        (first == 'C' && ((second >= 'F' && second <= 'K') || second == 'Y' || second == 'Z')) ||
                        (first == 'X' && second >= 'J' && second <= 'O');
    return usa || canada ? wxString() : wxString(wxT("DX"));
}

std::vector<wxString> SoapboxLines(const wxString& text) { return OutputSoapboxLines(text, 69); }

std::vector<wxString> Cabrillo3Header(const CabrilloForm& given)
{
    // The rest works on this cleaned copy, so the caller's form keeps its values as typed.
    const CabrilloForm form = OneLineForm(given);
    std::vector<wxString> lines;
    lines.push_back(wxT("START-OF-LOG: 3.0"));
    lines.push_back(wxT("LOCATION: ") + form.location.Upper());
    const ContestDescriptor& described = Described(form);
    lines.push_back(wxT("CONTEST: ") + CabrilloContestValue(described.cabrillo, CwForm(form)));
    lines.push_back(wxT("CALLSIGN: ") + form.ownCall);
    lines.push_back(OperatorLine(form));
    lines.push_back(StationLine(form));
    lines.push_back(PowerLine(form));
    lines.push_back(ModeLine(form));
    lines.push_back(BandLine(form));
    if (auto line = TransmitterLine(form))
        lines.push_back(*line);
    if (auto line = OverlayLine(form))
        lines.push_back(*line);
    if (auto line = AssistedLine(form))
        lines.push_back(*line);
    lines.push_back(wxString::Format(wxT("CLAIMED-SCORE: %lld"), static_cast<long long>(ClaimedScore(form))));
    lines.push_back(wxT("EMAIL: ") + form.email);
    lines.push_back(wxT("CLUB: ") + form.club);
    // The typed list of operators is used when multiOp is set, or when the contest wants it and
    // the category is a multi one. Otherwise the station's own call stands as the single operator.
    const bool operatorsList = form.multiOp != 0 || (described.cabrillo.multiListsOperators && Multi(form));
    lines.push_back(wxT("OPERATORS: ") + (operatorsList ? form.operators.Upper() : form.ownCall));
    lines.push_back(wxT("NAME: ") + form.name);
    for (const wxString& line : form.address)
        lines.push_back(wxT("ADDRESS: ") + line);
    lines.push_back(CreatedByLine());
    if (RookieLine(form))
        lines.push_back(wxT("SOAPBOX: Date first licensed: ") + form.firstLicensed.Left(24));
    AppendSoapbox(lines, form);
    return lines;
}

wxString CabrilloContestValue(const CabrilloFacts& cabrillo, bool cw)
{
    // A null name gives an empty value. The mode word is added without a separator, so a name that
    // takes one must end with its own hyphen to read as "...-CW" or "...-SSB".
    wxString value = wxString::FromUTF8(cabrillo.name ? cabrillo.name : "");
    if (cabrillo.nameTakesMode)
        value += ModeWord(cw);
    return value;
}

wxString SpdxCategoryValue(const wxString& category, const std::array<bool, 6>& bandTicks)
{
    const wxString rest = category.Mid(5);
    if (category == wxT("MOAB MIXED"))
        return category;
    if (category.StartsWith(wxT("SOAB")))
        return wxT("SOAB ") + rest;
    // The first ticked band counts and goes last: "SOSB CW" with 40 m ticked gives "SOSB CW 40M".
    if (category.StartsWith(wxT("SOSB"))) {
        wxString band;
        for (std::size_t i = 0; i < bandTicks.size(); ++i)
            if (bandTicks[i]) {
                band = SpdxBands[i];
                break;
            }
        return wxT("SOSB ") + rest + wxT(" ") + band;
    }
    // Here the ticked bands go between the class and the mode: "SOTB MIXED" with 80, 40 and 20 m
    // ticked gives "SOTB 80M 40M 20M MIXED".
    if (category.StartsWith(wxT("SOTB"))) {
        wxString value = wxT("SOTB ");
        for (std::size_t i = 0; i < bandTicks.size(); ++i)
            if (bandTicks[i])
                value += wxString(SpdxBands[i]) + wxT(" ");
        return value + rest;
    }
    return category;
}

std::vector<wxString> Cabrillo2Header(const CabrilloForm& given)
{
    const CabrilloForm form = OneLineForm(given);
    std::vector<wxString> lines;
    lines.push_back(wxT("START-OF-LOG: 2.0"));
    lines.push_back(wxT("CALLSIGN: ") + form.ownCall);
    lines.push_back(wxT("CONTEST: ") + CabrilloContestValue(Described(form).cabrillo, CwForm(form)));
    lines.push_back(wxT("CATEGORY: ") + SpdxCategoryValue(form.spdxCategory, form.bandTicks));
    // The 2.0 header takes the form's score directly; the band and mode items, which may replace
    // it in the 3.0 header, are not consulted.
    lines.push_back(wxString::Format(wxT("CLAIMED-SCORE: %lld"), static_cast<long long>(form.claimedScore)));
    lines.push_back(wxT("NAME: ") + form.name);
    for (const wxString& line : form.address)
        lines.push_back(wxT("ADDRESS: ") + line);
    // The typed operators are listed for the MOAB category; the others show the own call.
    lines.push_back(wxT("OPERATORS: ") + (Has(form.spdxCategory, "MOAB") ? form.operators.Upper() : form.ownCall));
    lines.push_back(CreatedByLine());
    AppendSoapbox(lines, form);
    return lines;
}

// ---------------------------------------------------------------------------
// QSO lines.

wxString CabrilloFrequency(const wxString& freq, const wxString& band)
{
    const wxString text = Trimmed(freq);
    const std::int64_t khz = LeadingValue(text);
    // A stored frequency is used when its whole kHz lie from 1 to 29999. The text itself is
    // written, padded on the left to six: "7012" becomes "  7012", while "14025.5" has seven
    // characters and stays uncut. Empty, wordy or higher values fall back to the band.
    if (khz > 0 && khz < 30000)
        return text.length() < 6 ? wxString(6 - text.length(), ' ') + text : text;
    // The band's own value: the lower edge in kHz up to 10 m, the band's
    // designator above.
    const wxString value = BandFrequencyValue(band);
    if (value.empty())
        return wxT(" XXXXX");
    return wxString(6 - value.length(), ' ') + value;
}

namespace {

// The mode's letters, for a contest that takes only CW and phone or for any.
const wxChar* ModeLetters(const wxString& mode, bool cwAndPhoneOnly)
{
    // The stored modes are three characters long, so "CW " and "FM " must be compared with their
    // trailing blank. A mode not listed here, SSB and AM among them, becomes PH.
    if (mode == wxT("CW "))
        return wxT("CW");
    // In a contest limited to CW and phone, digital contacts go with CW, the same grouping
    // ModeChoiceTally uses for its points.
    if (mode == wxT("DIG"))
        return cwAndPhoneOnly ? wxT("CW") : wxT("RY");
    if (mode == wxT("FM "))
        return cwAndPhoneOnly ? wxT("PH") : wxT("FM");
    if (mode == wxT("VoI"))
        return wxT("IP");
    return wxT("PH");
}

}  // namespace

wxString CabrilloModeLetters(const wxString& mode, const ContestDescriptor& contest)
{
    return ModeLetters(mode, contest.cabrillo.cwAndPhoneOnly);
}

namespace {

// `count` characters of `text` from `from` (fewer, or none, past its end).
void AppendPart(wxString& line, const wxString& text, std::size_t from, std::size_t count)
{
    // The test keeps a short time text from being read beyond its end; such a contact then simply
    // shows fewer characters in that column.
    if (from < text.length())
        line.append(text, from, count);
}

// " " and `value` padded on the right to `width` (never cut).
void AppendField(wxString& line, const wxString& value, std::size_t width)
{
    // A value wider than its column pushes the later columns to the right instead of losing
    // characters. With width 3, "59" is written as a blank, "59" and one more blank.
    line += ' ';
    line += value;
    if (value.length() < width)
        line.append(width - value.length(), ' ');
}

}  // namespace

namespace {

// The contact's line in `line`, whose room is kept from one line to the next.
void MakeQsoLine(const CabrilloQso& given, const CabrilloQsoContext& context, wxString& line)
{
    // Every value on one line before the line is laid out (a copy is made
    // only for the rare contact that needs it).
    const auto calm = [](const wxString& value) {
        return std::none_of(value.begin(), value.end(), [](const wxUniChar c) { return IsLineBreaking(c); });
    };
    CabrilloQso calmed;
    const CabrilloQso* source = &given;
    // Pointers to members let one list serve both the check on the given contact and the cleaning
    // of the copy. A field added to the contact and written below has to be added here as well.
    const std::initializer_list<wxString CabrilloQso::*> fields = {
        &CabrilloQso::zDTime,  &CabrilloQso::mode,    &CabrilloQso::band,   &CabrilloQso::freq,
        &CabrilloQso::rptSent, &CabrilloQso::nmbSent, &CabrilloQso::callSign, &CabrilloQso::rptRcvd,
        &CabrilloQso::nmbRcvd, &CabrilloQso::points,  &CabrilloQso::status, &CabrilloQso::host,
        &CabrilloQso::imp};
    for (const auto field : fields)
        if (!calm(given.*field)) {
            // The first offending value is enough: the whole contact is copied, all listed fields
            // of the copy are cleaned, and the line is laid out from the copy.
            calmed = given;
            for (const auto each : fields)
                calmed.*each = OneLineText(calmed.*each);
            source = &calmed;
            break;
        }
    const CabrilloQso& qso = *source;
    const ContestDescriptor& described = *context.contest;
    // A status starting with "X" is the mark EvaluateShireBlocks gives to contacts outside the
    // nominated blocks. They stay in the file but are tagged as not counting.
    if (described.cabrillo.nominatedBlocks && qso.status.StartsWith(wxT("X")))
        line = wxT("X-QSO:");
    else
        line = wxT("QSO:");
    // No blank is added after the tag: the frequency is padded to six places, so a five-digit one
    // brings its own leading blank.
    line += CabrilloFrequency(qso.freq, qso.band);
    line += ' ';
    line += ModeLetters(qso.mode, described.cabrillo.cwAndPhoneOnly);
    line += ' ';
    // The date is characters 0 to 9, the hour 11 and 12, the minute 14 and 15. "2020-05-01
    // 13:45:10" is written as "2020-05-01 1345".
    AppendPart(line, qso.zDTime, 0, 10);
    line += ' ';
    AppendPart(line, qso.zDTime, 11, 2);
    AppendPart(line, qso.zDTime, 14, 2);
    const bool ownCallCalm = calm(context.ownCall);
    wxString calmedOwnCall;  // made only when the own call needs it
    if (!ownCallCalm)
        calmedOwnCall = OneLineText(context.ownCall);
    AppendField(line, ownCallCalm ? context.ownCall : calmedOwnCall, 13);
    AppendField(line, qso.rptSent, 3);
    AppendField(line, qso.nmbSent, 6);
    AppendField(line, qso.callSign, 13);
    AppendField(line, qso.rptRcvd, 3);
    AppendField(line, qso.nmbRcvd, 5);
    const CabrilloQsoTail tail = described.cabrillo.qsoTail;
    // Points are aligned to the right in two places, so 3 is written as " 3".
    if (tail == CabrilloQsoTail::Points) {
        if (qso.points.length() < 2)
            line.append(2 - qso.points.length(), ' ');
        line += qso.points;
    } else if (tail == CabrilloQsoTail::TwoTxFlag || tail == CabrilloQsoTail::TwoOrOneTxFlag) {
        // Asked of every line: wide texts, found without a conversion.
        const bool twoTx = context.category.Find(wxT("Two Tx")) != wxNOT_FOUND;
        // The flag tells which of two transmitters made the contact, so it appears for
        // two-transmitter categories, and with TwoOrOneTxFlag for one-transmitter ones too. Other
        // categories get no extra column.
        if (twoTx ||
            (tail == CabrilloQsoTail::TwoOrOneTxFlag && context.category.Find(wxT("One Tx")) != wxNOT_FOUND)) {
            bool other;
            // In a "Mstr" database a contact logged under another host name gets 1. In other
            // databases the host is not looked at, and a non-blank import field gives the 1.
            if (context.dbType == wxT("Mstr"))
                other = qso.host != context.hostName;
            else
                other = !Trimmed(qso.imp).empty();
            line += other ? wxT(" 1") : wxT(" 0");
        }
    }
}

}  // namespace

wxString CabrilloQsoLine(const CabrilloQso& qso, const CabrilloQsoContext& context)
{
    wxString line;
    MakeQsoLine(qso, context, line);
    return line;
}

// A growing list moves its contacts instead of copying them.
static_assert(std::is_nothrow_move_constructible_v<CabrilloQso>, "CabrilloQso moves without throwing");

namespace {

// Runs `each` on every contact of the log in time order, read one at a time
// into the same contact.
void ForEachStoredQso(wxSQLite3Database& db, const std::function<void(const CabrilloQso&)>& each)
{
    wxSQLite3Statement st = ContestDbStatement(
        db, wxT("SELECT sql_zDTime, sql_Mode, sql_Band, sql_Freq, sql_rptSent, sql_nmbSent, sql_callSign, "
                "sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_Status, sql_Host, sql_Imp FROM contLog "
                "ORDER BY sql_zDTime, sql_rowId;"));
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        CabrilloQso q;
        // The pointers stand in the order of the SELECT's columns, because the loop counts columns
        // as it walks them. A change to one list needs the same change in the other.
        wxString* columns[] = {&q.zDTime,  &q.mode,    &q.band,   &q.freq,   &q.rptSent, &q.nmbSent, &q.callSign,
                               &q.rptRcvd, &q.nmbRcvd, &q.points, &q.status, &q.host,    &q.imp};
        while (rs.NextRow()) {
            int i = 0;
            for (wxString* column : columns)
                ReadColumnText(rs, i++, *column);
            // The next row overwrites this contact, so a callback has to copy what it wants to
            // keep, as ReadCabrilloQsos does.
            each(q);
        }
    }
    // The inner block has closed by now, so the result set is gone before its statement is reset.
    // ReadTallyRows keeps the same order.
    st.Reset();
}

// The short description of a contact whose report or exchange is empty,
// or nothing.
std::optional<wxString> EmptyFieldsEntry(const CabrilloQso& q)
{
    // Blank as Trimmed(text).empty() says, without a copy of each text.
    const auto blank = [](const wxString& text) {
        return std::all_of(text.begin(), text.end(),
                           [](const wxUniChar c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    };
    // One blank field among the call, the reports and the exchanges is enough. The entry is the
    // date and time to the minute and the call; when the call is what is missing, it ends after
    // the blank.
    if (blank(q.callSign) || blank(q.rptSent) || blank(q.nmbSent) || blank(q.rptRcvd) || blank(q.nmbRcvd))
        return q.zDTime.Left(16) + wxT(" ") + Trimmed(q.callSign);
    return std::nullopt;
}

const wxChar* const EndOfLog = wxT("END-OF-LOG:");

std::vector<wxString> CabrilloHeader(const CabrilloForm& form)
{
    return Described(form).cabrillo.version == 2 ? Cabrillo2Header(form) : Cabrillo3Header(form);
}

}  // namespace

std::vector<CabrilloQso> ReadCabrilloQsos(wxSQLite3Database& db)
{
    std::vector<CabrilloQso> qsos;
    ForEachStoredQso(db, [&qsos](const CabrilloQso& q) { qsos.push_back(q); });
    return qsos;
}

std::vector<wxString> ContactsWithEmptyFields(const std::vector<CabrilloQso>& qsos)
{
    std::vector<wxString> found;
    for (const CabrilloQso& q : qsos)
        if (std::optional<wxString> entry = EmptyFieldsEntry(q))
            found.push_back(*entry);
    return found;
}

std::vector<wxString> CabrilloLines(const CabrilloForm& form, const std::vector<CabrilloQso>& qsos,
                                    const CabrilloQsoContext& context)
{
    std::vector<wxString> lines = CabrilloHeader(form);
    // The extra place is for the closing END-OF-LOG line.
    lines.reserve(lines.size() + qsos.size() + 1);
    for (const CabrilloQso& q : qsos)
        lines.push_back(CabrilloQsoLine(q, context));
    lines.push_back(EndOfLog);
    return lines;
}

namespace {

// One line of the file in Latin-1, then CR LF.  Each entry is one line of
// the file: a control character in it can only come from a value, and is
// written as a blank.
void AppendLineBytes(std::string& bytes, const wxString& line)
{
    const std::size_t at = bytes.size();
    // Room is made once, one byte for each character plus two for the line end, and then filled
    // through the pointer. The loop must therefore write exactly one byte per character; a
    // replacement of another length would break this.
    bytes.resize(at + line.length() + 2);
    char* out = &bytes[at];
    for (const wxUniChar c : line) {
        // Latin-1 has the same numbers as the first 256 Unicode characters, so those are written
        // unchanged. Characters above that become "?".
        const wxUint32 v = c.GetValue();
        *out++ = IsLineBreaking(c) ? ' ' : v < 256 ? static_cast<char>(v) : '?';
    }
    *out++ = '\r';
    *out = '\n';
}

}  // namespace

std::string CabrilloBytes(const std::vector<wxString>& lines)
{
    std::string bytes;
    bytes.reserve(lines.size() * 100);
    for (const wxString& line : lines)
        AppendLineBytes(bytes, line);
    return bytes;
}

namespace {

using QsoSink = std::function<void(const CabrilloQso&)>;

// The file's bytes: the header, each contact's line as soon as `contacts`
// hands the contact over, "END-OF-LOG:"; and, when asked for, the contacts
// with an empty field on the way.
std::string FileBytes(const CabrilloForm& form, const CabrilloQsoContext& context, std::size_t expected,
                      const std::function<void(const QsoSink&)>& contacts,
                      std::vector<wxString>* emptyFields = nullptr)
{
    std::string bytes;
    // The expected count just sets aside room, at 100 bytes a line and some 40 lines for the rest.
    // A wrong or zero count costs further growth, not correctness.
    bytes.reserve((expected + 40) * 100);
    for (const wxString& line : CabrilloHeader(form))
        AppendLineBytes(bytes, line);
    wxString line;
    line.reserve(128);
    // The source of contacts is passed in as a function that calls this sink for each one, so a
    // list in memory and a running database query give the same bytes.
    contacts([&](const CabrilloQso& q) {
        MakeQsoLine(q, context, line);
        AppendLineBytes(bytes, line);
        if (emptyFields)
            if (std::optional<wxString> entry = EmptyFieldsEntry(q))
                emptyFields->push_back(*entry);
    });
    AppendLineBytes(bytes, EndOfLog);
    return bytes;
}

}  // namespace

std::string CabrilloFileBytes(const CabrilloForm& form, const std::vector<CabrilloQso>& qsos,
                              const CabrilloQsoContext& context)
{
    // The list's size is known here, so nearly the full room can be set aside at once.
    return FileBytes(form, context, qsos.size(), [&qsos](const QsoSink& line) {
        for (const CabrilloQso& q : qsos)
            line(q);
    });
}

CabrilloFileRead ReadCabrilloFile(const CabrilloForm& form, wxSQLite3Database& db, const CabrilloQsoContext& context)
{
    CabrilloFileRead read;
    // One pass over the table gives both the bytes and the list of contacts with empty fields,
    // without holding the contacts in memory. The count is not known beforehand, hence the 0.
    read.bytes = FileBytes(
        form, context, 0, [&db](const QsoSink& line) { ForEachStoredQso(db, line); }, &read.emptyFields);
    return read;
}

wxString CabrilloFileName(const wxString& ownCall, const ContestDescriptor& contest)
{
    // What follows the first slash is dropped: "VK0QZX/P" gives "VK0QZX" and the contest's
    // extension. If anything but plain letters and digits remains, the result is empty, which
    // tells the caller that no file name can be made.
    wxString call = ownCall.BeforeFirst('/');
    call.Trim(true);
    if (call.empty())
        return wxString();
    for (wxUniChar c : call) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok)
            return wxString();
    }
    return call + wxString::FromUTF8(contest.cabrillo.fileExtension);
}

bool WriteCabrilloFile(const wxString& path, const std::vector<wxString>& lines, wxString* error)
{
    return WriteCabrilloBytes(path, CabrilloBytes(lines), error);
}

bool WriteCabrilloBytes(const wxString& path, const std::string& bytes, wxString* error)
{
    // Cleared first so that an error code left by some earlier call is not reported as the reason
    // for this failure.
    errno = 0;
    if (ReplaceFileWhole(path, bytes))
        return true;
    // Kept at once, because building the message below may itself change errno. If the code is 0,
    // the message says "write failed" instead; a caller that wants no message passes null.
    const int code = errno;
    if (error)
        *error = wxString::Format(wxT("%s\n\n%s\n\n%s"), texts::CabCannotOpen, path,
                                  wxString::FromUTF8(code ? std::strerror(code) : "write failed"));
    return false;
}


// ---------------------------------------------------------------------------
// Tallies.

std::vector<TallyRow> ReadTallyRows(wxSQLite3Database& db)
{
    std::vector<TallyRow> rows;
    // The points are stored as text. SQLite's CAST reads the number at the start of it, so an
    // empty or wordy value counts as 0 instead of failing the query.
    wxSQLite3Statement st = ContestDbStatement(
        db, wxT("SELECT sql_Band, sql_Mode, sql_Status, sql_nPref, sql_nCtry, CAST(sql_Points AS INTEGER) "
                "FROM contLog ORDER BY sql_zDTime;"));
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow()) {
            TallyRow r;
            r.band = rs.GetAsString(0);
            r.mode = rs.GetAsString(1);
            r.status = rs.GetAsString(2);
            r.nPref = rs.GetAsString(3);
            r.nCtry = rs.GetAsString(4);
            r.points = rs.GetInt64(5).GetValue();
            rows.push_back(std::move(r));
        }
    }
    st.Reset();
    return rows;
}

// The presence of the scoring parameters is what marks a contest as having a band choice. The
// header's band line and the stored band index both depend on this test.
bool CabrilloHasBandChoice(const ContestDescriptor& contest) { return contest.cabrillo.bandChoiceParams != nullptr; }

HfBandTallies ContestBandTallies(const ContestDescriptor& contest, wxSQLite3Database& db)
{
    HfBandTallies tallies;
    if (!contest.cabrillo.bandChoiceParams)
        return tallies;
    const DxParams* params = &contest.cabrillo.bandChoiceParams();
    const DxMultipliers multipliers = contest.cabrillo.bandChoiceMultipliers;
    const DxTotals totals = DxTotalsOf(db, *params, wxString(), wxString());
    // Bands are matched by name because the contest's list may be shorter than the HF list or in
    // another order. An HF band the contest does not score keeps its initial values.
    for (std::size_t i = 0; i < params->bands.size() && i < totals.bands.size(); ++i)
        for (std::size_t b = 0; b < tallies.points.size(); ++b)
            if (wxString(params->bands[i]) == wxString(BandsHF[b])) {
                tallies.points[b] = totals.bands[i].points;
                tallies.mults[b] = multipliers(totals.bands[i]);
            }
    return tallies;
}

BandChoiceModel BandChoiceTally(const ContestDescriptor& contest, const wxString& category, int cbrBand,
                                const HfBandTallies& tallies)
{
    BandChoiceModel model;
    if (contest.cabrillo.plainBandLabel)
        model.label = texts::CabCategoryPlain;
    else if (Has(category, "Single"))
        model.label = texts::CabCategorySingle;
    else if (Has(category, "One Tx"))
        model.label = texts::CabCategoryMultiOne;
    else if (Has(category, "Two Tx"))
        model.label = texts::CabCategoryMultiTwo;
    else
        model.label = texts::CabCategoryMultiMulti;

    const auto& points = tallies.points;
    const auto& mults = tallies.mults;
    model.firstBand = contest.cabrillo.bandChoiceFrom80 ? 1 : 0;
    std::int64_t best = 0;
    int bestIndex = -1;
    for (int b = model.firstBand; b < 6; ++b) {
        const std::int64_t score = points[b] * mults[b];
        model.items.push_back(wxString::Format(wxString(texts::CabSingleBandItem), BandsHF[b], static_cast<int>(score)));
        // The strict comparison keeps the first band when two score the same. If no band scores
        // above zero, the best index stays -1 and the stored choice gets its turn below.
        if (score > best) {
            best = score;
            // The index counts from the first band offered, not from 160 m: in a list from 80 m,
            // 40 m has b = 2 and index 1. BandLine adds the 1 back.
            bestIndex = b - model.firstBand;
        }
    }
    // Every band the contest scores, also one that is not offered alone
    // (160 m in a CW log of Japan International DX).
    std::int64_t totalPoints = 0, totalMults = 0;
    for (std::size_t b = 0; b < points.size(); ++b) {
        totalPoints += points[b];
        totalMults += mults[b];
    }
    // The total is the sum of points times the sum of multipliers, not the sum of the band scores.
    // Bands with 10 points and 2 multipliers and with 20 and 3 score 20 and 60, but together 30 x
    // 5 = 150.
    model.items.push_back(
        wxString::Format(wxString(texts::CabAllBandsItem), " ", static_cast<int>(totalPoints * totalMults)));
    const int allIndex = static_cast<int>(model.items.size()) - 1;
    // A multi-operator entry is fixed to all bands and the list is locked. A category naming all
    // bands starts there but may be changed.
    if (Has(category, "Multi")) {
        model.selection = allIndex;
        model.enabled = false;
    } else if (Has(category, "All Bands")) {
        model.selection = allIndex;
    } else {
        model.selection = bestIndex;
    }
    // The band stored earlier is used just when nothing else gave a selection, and when it still
    // lies within the list, whose length depends on the contest.
    if (model.selection < 0 && cbrBand >= 0 && cbrBand <= allIndex)
        model.selection = cbrBand;
    return model;
}

ModeChoiceModel ModeChoiceTally(const std::vector<TallyRow>& rows)
{
    std::int64_t cw = 0, phone = 0;
    for (const TallyRow& row : rows) {
        if (row.mode == wxT("CW ") || row.mode == wxT("DIG"))
            cw += row.points;
        else if (row.mode == wxT("SSB") || row.mode == wxT("AM ") || row.mode == wxT("FM "))
            phone += row.points;
    }
    ModeChoiceModel model;
    model.items.push_back(wxString::Format(wxString(texts::CabModeItemWide), "CW ", static_cast<int>(cw)));
    model.items.push_back(wxString::Format(wxString(texts::CabModeItemNarrow), "SSB", static_cast<int>(phone)));
    model.items.push_back(wxString::Format(wxString(texts::CabModeItemWide), "MIX", static_cast<int>(cw + phone)));
    // The choice goes by points, not by contacts: a mode whose contacts are worth nothing does not
    // count as used. Points in both modes, or in neither, select the mixed item.
    if (cw > 0 && phone == 0)
        model.selection = 0;
    else if (cw == 0 && phone > 0)
        model.selection = 1;
    else
        model.selection = 2;
    return model;
}

std::vector<wxString> PowerItems(const ContestDescriptor& contest, const wxString& category, int asiaSide)
{
    // Generic because the lists have different lengths; the array reference keeps the length for
    // the loop.
    auto list = [](auto& items) {
        std::vector<wxString> out;
        for (const char* item : items)
            out.push_back(item);
        return out;
    };
    // Stricter than the Single() used for the header: the word "Op" has to follow, after a blank
    // or a hyphen.
    const bool single = Has(category, "Single Op") || Has(category, "Single-Op");
    switch (contest.cabrillo.powerList) {
    case CabrilloPowerList::Qrp100WhenSingle:
        return single ? list(PowerQrp100) : list(PowerHigh);
    case CabrilloPowerList::Qrp100OrLow100:
        return single ? list(PowerQrp100) : Has(category, "One Tx") ? list(PowerLow100) : list(PowerHigh);
    case CabrilloPowerList::Qrp150OrLow150:
        return single ? list(PowerQrp150) : Has(category, "One Tx") ? list(PowerLow150) : list(PowerHigh);
    case CabrilloPowerList::Qrp150WhenSingle:
        return single ? list(PowerQrp150) : list(PowerHigh);
    case CabrilloPowerList::Low100WhenSingle:
        return single ? list(PowerLow100) : list(PowerHigh);
    case CabrilloPowerList::Qrp100:
        return list(PowerQrp100);
    case CabrilloPowerList::Low100WhenAsiaSingle:
        // The low-power choice needs both the Asian side and a category that is not multi;
        // otherwise high power is the one item.
        return asiaSide != 0 && !Has(category, "Multi") ? list(PowerLow100) : list(PowerHigh);
    case CabrilloPowerList::Low100UnlessMulti:
        return Has(category, "Multi") ? list(PowerHigh) : list(PowerLow100);
    case CabrilloPowerList::None:
        break;
    }
    return {};
}

// Capitals are ignored but blanks count. No match gives 0, which is the high-power item in the
// lists above; an empty list gives 0 too, so the caller must not take it as proof that an item
// exists.
int PowerSelection(const std::vector<wxString>& items, const wxString& stored)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].CmpNoCase(stored) == 0)
            return static_cast<int>(i);
    return 0;
}

std::vector<wxString> ArrlDxPowerItems(const wxString& bandItem)
{
    // The power can be chosen when the band item covers all bands; a single band leaves high power
    // alone.
    if (Has(bandItem, "All"))
        return {PowerQrp150[0], PowerQrp150[1], PowerQrp150[2]};
    return {PowerHigh[0]};
}

SpdxTally SpdxScore(const std::vector<TallyRow>& rows, const wxString& bands, const wxString& category)
{
    SpdxTally tally;
    // The first letter after the first blank gives the mode: "SOAB CW HP" is C, "SOSB PHONE" is P,
    // "SOAB MIXED LP" is M. A text without a blank counts as mixed.
    const wxString after = category.AfterFirst(' ');
    const wxUniChar m = after.empty() ? wxUniChar('M') : after[0];
    const bool all = bands == wxT("All");
    for (const TallyRow& row : rows) {
        // The bands come as one text and the contact's band is searched in it. An empty band would
        // be found in every text, so it is turned away first.
        if (!all && (row.band.empty() || bands.Find(row.band) == wxNOT_FOUND))
            continue;
        if (m == 'C' && !row.mode.StartsWith(wxT("C")))
            continue;
        if (m == 'P' && row.mode.StartsWith(wxT("C")))
            continue;
        // A contact with any status mark is left out of the contacts, points and multipliers
        // alike.
        if (!Trimmed(row.status).empty())
            continue;
        ++tally.qsos;
        // Prefix and country count separately, so one contact can bring none, one or two
        // multipliers.
        tally.mults += (Trimmed(row.nPref).empty() ? 0 : 1) + (Trimmed(row.nCtry).empty() ? 0 : 1);
        tally.points += row.points;
    }
    return tally;
}

wxString SpdxBandText(const wxString& category, const std::array<bool, 6>& ticks)
{
    wxString text;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        if (!ticks[i])
            continue;
        if (category.StartsWith(wxT("SOSB")))
            return BandsHF[i];
        text += wxString(BandsHF[i]) + wxT("   ");
    }
    return text.empty() ? wxString(wxT("All")) : text;
}

std::int64_t ScoreOfItem(const wxString& item)
{
    // The score is taken to follow the first dash: "40 m - 1200" gives 1200. A dash earlier in the
    // item's label would make the result wrong; no dash, or no digits after it, gives 0.
    const int dash = item.Find('-');
    if (dash == wxNOT_FOUND)
        return 0;
    return LeadingValue(item.Mid(static_cast<std::size_t>(dash) + 1));
}

// ---------------------------------------------------------------------------
// Claimed score.

std::optional<std::int64_t> ContestClaimedScore(const ContestDescriptor& contest, wxSQLite3Database& db)
{
    // A database without the log table has a score of 0. An empty result is different: the
    // contest's facts offer no way to work out a score here.
    if (!db.TableExists(wxT("contLog")))
        return std::int64_t{0};
    const CabrilloFacts& cabrillo = contest.cabrillo;
    if (cabrillo.ownForm)
        // The dialog opens on no category: every mode and band, as the log
        // marks them.
        return SpdxScore(ReadTallyRows(db), wxT("All"), SpdxCategories[0]).Score();
    if (const auto score = cabrillo.claimedScore)
        return score(db);
    return std::nullopt;
}

int CountBlocks(int mask)
{
    // Bits above the sixth are ignored: a mask of 10 has bits 1 and 3 set and counts 2.
    int n = 0;
    for (int i = 0; i < 6; ++i)
        n += (mask >> i) & 1;
    return n;
}

std::int64_t EvaluateShireBlocks(const ContestDescriptor& contest, int blockMask)
{
    // The filter applies when exactly two blocks are chosen. With any other number all contacts
    // are scored, as if nothing had been nominated.
    const bool twoBlocks = CountBlocks(blockMask & 0x3f) == 2;
    contest.scan.prepare();
    ScanContext context;
    context.band = wxT("All");
    context.allBands = true;
    context.ownBaseCall = GetField(Config().cf_BaseCall);
    context.ownBaseCall.Trim(true);

    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    if (!db.TableExists(wxT("contLog")))
        return 0;
    std::int64_t points = 0, mults = 0;
    // Reading, scoring and writing back share one write transaction, so the log is not left with
    // marks from one choice of blocks and scores from another.
    RunInWriteTransaction(db, [&]() {
        ScanTable table = LoadScanTable(db, wxT("All"), true, ScanFieldsOf(contest));
        // Clearing comes before marking, so that the marks and scores of an earlier choice of
        // blocks do not carry over.
        ClearScanValues(table);
        // The contacts outside the two nominated blocks are left out of the
        // scoring and marked "X".
        std::vector<std::size_t> inside;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            ScanRow& row = table.rows[r];
            bool in = true;
            if (twoBlocks) {
                // With mask 9, blocks 0 and 3, hour 13 is block 3 and inside, while hour 5 is
                // block 1 and outside. A time that is too short or has no digits leaves the hour
                // at -1 and puts the contact outside.
                const ScanText t = row.zDTime;
                int hour = -1;
                if (t.size() >= 13 && t[11] >= '0' && t[11] <= '9' && t[12] >= '0' && t[12] <= '9')
                    hour = (t[11] - '0') * 10 + (t[12] - '0');
                in = hour >= 0 && hour < 24 && ((blockMask >> (hour / 4)) & 1);
            }
            if (in)
                inside.push_back(r);
            else
                row.value[ScanStatus] = "X";
        }
        // The contest's scoring gets a table of just the inside contacts, so one outside the
        // blocks cannot use up a multiplier or make a later contact a duplicate.
        ScanTable part;
        part.texts = table.texts;
        part.stored = table.stored;
        part.rows.reserve(inside.size());
        for (std::size_t r : inside)
            part.rows.push_back(table.rows[r]);
        contest.scan.ownCase(part, context);
        // The results go back by position, so the scoring must leave the number and order of the
        // rows as it found them.
        for (std::size_t i = 0; i < inside.size(); ++i)
            table.rows[inside[i]].value = part.rows[i].value;
        WriteScanTable(db, table, [&db]() { DropLogTotals(db); });
        // A contact adds a point when its value is exactly "1", and a multiplier when its country
        // mark is neither empty nor a blank. 120 points and 15 multipliers return 1800.
        for (const ScanRow& row : table.rows) {
            points += row.value[ScanPoints] == "1" ? 1 : 0;
            mults += (row.value[ScanNCtry].empty() || row.value[ScanNCtry] == " ") ? 0 : 1;
        }
    });
    return points * mults;
}
