/*
 * Reads one stored contact into a LoadedQso, tidies what is typed in the editor's fields, and
 * writes or deletes the row under its key. A save runs in a fixed order: the shared checks, the
 * contest's own saver, which fills the list of columns, one UPDATE, and then the re-score of the
 * touched bands. A refusal at either check stage ends the save before the database is touched. The
 * field rules are mostly driven by the contest descriptor's edit settings and hold no state, so
 * the save can reuse them: the frequency and report rules also serve the shared checks. Both
 * writing paths take the bands to score again from TouchedBands and run the scan through Rescore.
 */
#include "edit/edit.h"

#include "contests/contest_descriptor.h"
#include "contests/rdc.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/cdist.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "edit/edit_texts.h"
#include "scoring/scans.h"
#include "core/entry_rules.h"

#include <wx/defs.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Names this module to ReportException, beside a line number that tells the failing operation
// apart.
const char* const SourceName = "edit";

// Accepts ASCII digits only, because ParseEditFrequency gets a digit's value by subtracting '0',
// which would be wrong for other scripts' digits.
bool IsDigitChar(wxUniChar c) { return c >= wxT('0') && c <= wxT('9'); }

// Keeps a cursor position within 0 and the text's length after a handler has shortened the text.
// Position 5 in a field cut to "599" becomes 3.
long ClampInsertion(long insertion, const wxString& text)
{
    if (insertion < 0)
        return 0;
    return std::min<long>(insertion, static_cast<long>(text.length()));
}

using Columns = EditColumns;
using namespace edit_saving;

// Writes the columns of the row `seq` in one transaction.  False when the
// operator gave up waiting for another station (nothing is written).
bool WriteRow(const wxString& seq, const Columns& columns, int line)
{
    // Column names cannot be bound as parameters, so they are joined into the statement text,
    // while the values are bound. The list must hold at least one column, as SET without an
    // assignment is not valid SQL. Two columns A and B give "SET A = ?, B = ?".
    wxString sql = wxT("UPDATE contLog SET ");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i)
            sql += wxT(", ");
        sql += wxString::FromUTF8(columns[i].first) + wxT(" = ?");
    }
    sql += wxT(" WHERE sql_Seq = ?;");
    try {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        // An immediate transaction takes SQLite's write lock here rather than at the first change,
        // so a clash with another writer shows before the row is altered.
        db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        wxSQLite3Statement st = db.PrepareStatement(sql);
        // Parameters count from 1 and follow the order of the placeholders: the columns in list
        // order, then the key. With three columns the key is parameter 4.
        int n = 1;
        for (const auto& column : columns)
            st.Bind(n++, column.second);
        st.Bind(n, seq);
        st.ExecuteUpdate();
        // The statement is closed before the commit, so none is still open on the connection when
        // the transaction ends.
        st.Finalize();
        db.Commit();
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(SourceName), line);
    }
    return true;
}

// Every database type other than "Locl" counts as networked. The answer goes into the outcome's
// countQso after a save or delete that changed the log.
bool NetworkedDatabase() { return GetField(Config().cf_DbType) != wxT("Locl"); }

// The hook takes the place of RunScanDups; the two are never both run for a band.
void Rescore(const EditHooks& hooks, const ContestDescriptor& contest, const wxString& band)
{
    if (hooks.rescore)
        hooks.rescore(contest, band);
    else
        RunScanDups(contest, band);
}

// The source line a saver's database error is reported with.
int SaverLine(const ContestDescriptor& contest)
{
    const int line = contest.edit.errorLine;
    // Zero means the descriptor sets no line of its own. Contest number 12 then reports 3012, so
    // the number still tells the contests apart.
    return line != 0 ? line : 3000 + contest.number;
}

// A mode changed to one whose reports have another length (RS and RST):
// each report given is asked for anew, sent first, rather than read or
// corrected by a guess.  An empty report stays empty; no mode chosen is
// left to the contest's saver.
bool ReportsSuitChangedMode(const EditForm& form, EditOutcome& outcome)
{
    const bool threeDigits = IsThreeDigitMode(form.mode);
    // Only a real change of report length goes on to the tests below. "CW " to "DIG" keeps three
    // digits and "SSB" to "FM " keeps two, so both leave here.
    if (Trimmed(form.mode).empty() || form.mode == form.loaded.mode ||
        threeDigits == IsThreeDigitMode(form.loaded.mode))
        return true;
    // Only the trimmed length is tested, not the digits. After a change from "CW " to "SSB" a
    // report "599" has length 3 where 2 is wanted, so it is refused and must be typed again.
    const auto suits = [threeDigits](const wxString& report) {
        const std::size_t length = Trimmed(report).length();
        return length == 0 || length == (threeDigits ? 3u : 2u);
    };
    if (!suits(form.rptSent))
        return Refuse(outcome, threeDigits ? texts::EditModeSentRst : texts::EditModeSentRs, EditField::RptSent);
    if (!suits(form.rptRcvd))
        return Refuse(outcome, threeDigits ? texts::EditModeRcvdRst : texts::EditModeRcvdRs, EditField::RptRcvd);
    return true;
}

// The checks every contest shares.  Fills `kHz`.
bool CommonChecks(const ContestDescriptor& contest, EditForm& form, EditOutcome& outcome, std::int64_t* kHz)
{
    // The checks stop at the first failure, so their order decides which field the operator is
    // sent to. A station-log contact has a start date, a start time and an end time; other
    // contacts have one date and one time.
    if (contest.stationLog) {
        if (!IsValidDate(form.startDate))
            return Refuse(outcome, texts::EditInvalidStartDate, EditField::StartDate);
        if (!IsValidTime(form.startTime))
            return Refuse(outcome, texts::EditInvalidStartTime, EditField::StartTime);
        if (!IsValidTime(form.time))
            return Refuse(outcome, texts::EditInvalidEndTime, EditField::Time);
    } else {
        if (!IsValidDate(form.date))
            return Refuse(outcome, texts::EditInvalidDate, EditField::Date);
        if (!IsValidTime(form.time))
            return Refuse(outcome, texts::EditInvalidTime, EditField::Time);
    }
    // This call also sets the caller's kHz, which the contest's saver receives later. A blank
    // frequency passes and leaves it at 0.
    if (!FrequencyFitsBand(form.freq, form.band, kHz))
        return Refuse(outcome, texts::EditFreqNotInBand, EditField::Freq);
    if (!arCall(Trimmed(form.call)).IsValid())
        return Refuse(outcome, texts::EditInvalidCall, EditField::Call);

    const EditReportCheck reportCheck = contest.edit.reportCheck;
    // This must come before NormaliseReport below. That function would silently turn a sent "599"
    // into "59" after a change to phone, and the operator would never be asked for the new report.
    if (reportCheck == EditReportCheck::NormaliseSent && !ReportsSuitChangedMode(form, outcome))
        return false;
    switch (reportCheck) {
    case EditReportCheck::None:
        return true;
    case EditReportCheck::RsBoth: {
        const bool cw = IsThreeDigitMode(form.mode);
        if (!IsRsReport(form.rptSent, form.mode))
            return Refuse(outcome, cw ? texts::EditInvalidSentRst : texts::EditInvalidSentRs, EditField::RptSent);
        if (!IsRsReport(form.rptRcvd, form.mode))
            return Refuse(outcome, cw ? texts::EditInvalidRcvdRst : texts::EditInvalidRcvdRs, EditField::RptRcvd);
        return true;
    }
    case EditReportCheck::NormaliseSent:
        break;
    }
    // The form is changed only here, after every shared check has passed. The corrected report
    // stays in the form even if the contest's saver refuses the contact afterwards.
    form.rptSent = NormaliseReport(form.rptSent, form.mode);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Loading.

std::optional<LoadedQso> LoadEditedContact(const wxString& seq)
{
    // An empty result stands both for a missing row and for a wait the operator gave up; the
    // caller cannot tell them apart.
    try {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "SELECT sql_zDTime, sql_callSign, sql_rptSent, sql_rptRcvd, sql_Name, sql_Freq, sql_bDTime, "
            "sql_Band, sql_Mode, sql_nmbSent, sql_nmbRcvd, sql_Country, sql_Contnt, sql_ALctr, sql_WLctr, "
            "sql_Edited, sql_txPower FROM contLog WHERE sql_Seq = ?;");
        st.Bind(1, seq);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (!rs.NextRow())
            return std::nullopt;
        LoadedQso q;
        // The pointers stand in the order of the SELECT list, and position alone joins a column to
        // its member. A new column has to be added at the same place in both, and the loop bound
        // of 17 raised with them.
        wxString* fields[] = {&q.zDTime, &q.callSign, &q.rptSent, &q.rptRcvd, &q.name,    &q.freq,
                              &q.bDTime, &q.band,     &q.mode,    &q.nmbSent, &q.nmbRcvd, &q.country,
                              &q.contnt, &q.aLctr,    &q.wLctr,   &q.edited,  &q.txPower};
        for (int i = 0; i < 17; ++i)
            *fields[i] = rs.GetAsString(i);
        return q;
    } catch (const ContestDbCancelled&) {
        return std::nullopt;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(SourceName), 190);
    }
}

// ---------------------------------------------------------------------------
// Field rules.

std::pair<wxString, wxString> SplitDateTime(const wxString& stored)
{
    // The split is at the first blank only, so a further blank stays inside the time part.
    const int blank = stored.Find(wxT(' '));
    if (blank == wxNOT_FOUND)
        return {stored, wxString()};
    return {stored.Left(blank), stored.Mid(blank + 1)};
}

EditFrequency ParseEditFrequency(const wxString& text)
{
    // Upper-casing lets "m" and "g" serve as units, and trimming the ends leaves only blanks
    // between number and unit to be skipped below.
    const wxString t = TrimBoth(text).Upper();
    EditFrequency result;
    if (t.empty())
        return result;
    std::size_t i = 0;
    // The digits on both sides of the point are gathered into one whole number and the decimals
    // are counted, so no floating-point error can push a frequency over a band edge. "14.2M" gives
    // digits 142 and one decimal.
    __int128 digits = 0;
    int intDigits = 0, fracDigits = 0;
    for (; i < t.length() && IsDigitChar(t[i]); ++i, ++intDigits)
        digits = digits * 10 + (t[i].GetValue() - '0');
    if (i < t.length() && t[i] == wxT('.'))
        for (++i; i < t.length() && IsDigitChar(t[i]); ++i, ++fracDigits)
            digits = digits * 10 + (t[i].GetValue() - '0');
    while (i < t.length() && t[i] == wxT(' '))
        ++i;
    int scale = 1;
    if (i < t.length() && (t[i] == wxT('M') || t[i] == wxT('G'))) {
        scale = t[i] == wxT('M') ? 1000 : 1000000;
        ++i;
    }
    // Text left over after the unit makes the entry invalid, so "14.2MHZ" and "14,2" both fail, as
    // does a lone ".". "5." and ".5" pass, since one digit on either side is enough. At most 12
    // digits are accepted on each side.
    if (i != t.length() || intDigits + fracDigits == 0 || intDigits > 12 || fracDigits > 12) {
        result.ok = false;
        return result;
    }
    // The unit is ten to the number of decimals, the divisor that undoes the shifted point.
    // Doubling both sides and adding one unit rounds halves up in whole numbers: "14.2M" is (142 *
    // 1000 * 2 + 10) / 20 = 14200, and "7000.5" is (70005 * 2 + 10) / 20 = 7001.
    __int128 unit = 1;
    for (int k = 0; k < fracDigits; ++k)
        unit *= 10;
    // Rounded half up to whole kilohertz.
    const __int128 kHz = (digits * scale * 2 + unit) / (2 * unit);
    // Values above 2147483647 kHz are refused, so an accepted frequency always fits a signed
    // 32-bit integer.
    if (kHz > INT32_MAX) {
        result.ok = false;
        return result;
    }
    result.kHz = static_cast<std::int64_t>(kHz);
    return result;
}

wxString FrequencyBandLabel(std::int64_t kHz)
{
    // Limits are whole kilohertz and both ends belong to the band. Labels are padded to six
    // characters, and FrequencyFitsBand compares them exactly, so the blanks matter.
    struct Range {
        std::int64_t from, to;
        const char* band;
    };
    // The segments an amateur station may transmit in, as the Australian
    // band plan gives them: 80 m, 13 cm and 9 cm have gaps, and a frequency
    // typed in a gap fits no band, so the editor refuses it.  The rig's band
    // table (hardware/rig_convert.cpp) spans each band whole instead: it only
    // picks the band a polled frequency selects.
    static const Range ranges[] = {
        {135, 138, "2000 m"},
        {472, 479, "630 m "},
        {1800, 1875, "160 m "},
        {3500, 3700, " 80 m "},
        {3776, 3800, " 80 m "},
        {7000, 7300, " 40 m "},
        {10100, 10150, " 30 m "},
        {14000, 14350, " 20 m "},
        {18068, 18168, " 17 m "},
        {21000, 21450, " 15 m "},
        {24890, 24990, " 12 m "},
        {28000, 29700, " 10 m "},
        {50000, 54000, "  6 m "},
        {144000, 148000, "  2 m "},
        {420000, 450000, " 70 cm"},
        {1240000, 1300000, " 23 cm"},
        {2300000, 2302000, " 13 cm"},
        {2400000, 2450000, " 13 cm"},
        {3300000, 3425000, "  9 cm"},
        {3492500, 3542500, "  9 cm"},
        {3575000, 3600000, "  9 cm"},
        {5650000, 5850000, "  6 cm"},
        {10000000, 10500000, "  3 cm"},
        {24000000, 24250000, "1.25cm"},
        {47000000, 47200000, "6.5 mm"},
        {76000000, 81000000, "  4 mm"},
        {122250000, 123000000, "2.5 mm"},
        {134000000, 141000000, "2.2 mm"},
        {241000000, 250000000, "1.25mm"},
    };
    // The ranges do not overlap, so at most one can match and their order has no effect. 3700
    // gives " 80 m ", while 3750 lies in a gap and gives an empty label.
    for (const Range& r : ranges)
        if (kHz >= r.from && kHz <= r.to)
            return wxString::FromUTF8(r.band);
    return wxString();
}

bool FrequencyFitsBand(const wxString& text, const wxString& band, std::int64_t* kHz)
{
    const EditFrequency f = ParseEditFrequency(text);
    // The output is cleared first, so a refused frequency leaves 0 behind and not an old value.
    if (kHz)
        *kHz = 0;
    if (TrimBoth(text).empty())
        return true;
    // A typed zero is refused although a blank field is accepted. "14.2" without a unit means 14
    // kHz, which lies in no range, so it is refused as well.
    if (!f.ok || f.kHz <= 0 || FrequencyBandLabel(f.kHz) != band)
        return false;
    if (kHz)
        *kHz = f.kHz;
    return true;
}

wxString NormaliseReport(const wxString& report, const wxString& mode)
{
    // The report is tried together with the fixed serial "00", so only the report varies in this
    // test. A report that passes is returned untouched; otherwise just the exact texts "599" and
    // "59" are swapped, and "579" on phone stays for the operator to correct.
    if (RptSerial(report, wxT("00"), mode, 3).ok)
        return report;
    const bool threeDigits = IsThreeDigitMode(mode);
    if (!threeDigits && report == wxT("599"))
        return wxT("59");
    if (threeDigits && report == wxT("59"))
        return wxT("599");
    return report;
}

bool IsRsReport(const wxString& report, const wxString& mode)
{
    // Anything from the first '+' on is ignored, so "59+20" is judged as "59". That passes on
    // phone but fails in "CW ", where three characters are needed.
    const wxString part = report.BeforeFirst(wxT('+'));
    const bool cw = IsThreeDigitMode(mode);
    return part.length() == (cw ? 3u : 2u) && IsInteger(part) && LeadingInteger(part) <= (cw ? 599 : 59);
}

EditFieldText EditCallText(const wxString& typed, long insertion)
{
    EditFieldText r;
    r.text = Trimmed(typed);
    r.insertion = insertion;
    if (!r.text.empty()) {
        // Only the last character is looked at, and one is dropped per call: "VK2A?" becomes
        // "VK2A" with a bell, and the cursor moves from 5 to 4. The clamp below catches the case
        // where this step takes the cursor below zero.
        const wxUniChar last = r.text.Last();
        if (!(wxIsalnum(last) || last == wxT('/'))) {
            r.text.RemoveLast();
            r.bell = true;
            --r.insertion;
        }
    }
    r.text = r.text.Upper();
    r.insertion = ClampInsertion(r.insertion, r.text);
    return r;
}

EditFieldText EditReportText(const wxString& typed, long insertion, const wxString& mode)
{
    EditFieldText r;
    // The cut depends on the mode passed in, so "599" becomes "59" when the field is handled in a
    // phone mode.
    r.text = typed.Left(IsThreeDigitMode(mode) ? 3 : 2);
    r.insertion = ClampInsertion(insertion, r.text);
    return r;
}

EditFieldText EditNumberText(const ContestDescriptor& contest, bool sent, const wxString& typed, long insertion,
                             int arrlSide)
{
    EditFieldText r;
    r.text = typed.Upper();
    r.insertion = insertion;
    auto first = [&r](std::size_t n) { r.text = r.text.Left(n); };
    // Tests for a substring of the code lists, so a code typed halfway does not ring while its
    // letters occur there. The bell is the only effect; the text is neither cut nor changed.
    auto stateBell = [&r]() {
        if (!wxString::FromUTF8(UsStateCodes).Contains(r.text) && !wxString::FromUTF8(CanadaProvCodes).Contains(r.text))
            r.bell = true;
    };
    switch (contest.edit.numbers) {
    case EditNumberRule::ThreeSentFourRcvd:
        first(sent ? 3 : 4);
        break;
    case EditNumberRule::ThreeBoth:
        first(3);
        break;
    case EditNumberRule::ThreeSent:
        if (sent)
            first(3);
        break;
    case EditNumberRule::SerialOrPortable:
        // A sent number is always cut to three characters. A received one may be a number or hold
        // a "P", up to four characters; with anything else the last character goes, so "12X"
        // becomes "12" with a bell.
        if (sent) {
            first(3);
        } else if (IsInteger(r.text) || r.text.Contains(wxT("P"))) {
            first(4);
        } else if (!r.text.empty()) {
            r.text.RemoveLast();
            r.bell = true;
        }
        break;
    case EditNumberRule::DigitFirst:
        // Removes one leading character per call, so "A12" becomes "12". The clamp at the end
        // keeps the cursor inside the shorter text.
        if (!r.text.empty() && !IsDigitChar(r.text[0])) {
            r.text.Remove(0, 1);
            r.bell = true;
        }
        break;
    case EditNumberRule::FourBoth:
        first(4);
        break;
    case EditNumberRule::TwoBoth:
        first(2);
        break;
    case EditNumberRule::StateOrFour:
        // The state side sends a state and receives a number; side 0 does the reverse. With side 1
        // the sent field is tested against the state lists and the received one cut to four; with
        // side 0 it is the other way round.
        if ((arrlSide != 0) == sent)
            stateBell();
        else
            first(4);
        break;
    case EditNumberRule::None:
        break;
    }
    r.insertion = ClampInsertion(r.insertion, r.text);
    return r;
}

EditFieldText EditNameText(const ContestDescriptor& contest, const wxString& typed, long insertion)
{
    EditFieldText r;
    r.text = typed.Left(contest.entry.nameLength);
    r.insertion = ClampInsertion(insertion, r.text);
    return r;
}

CallCountryRule CallCountryRuleOf(const ContestDescriptor& contest)
{
    CallCountryRule rule;
    // Keeping the current country and showing the zone are separate choices, so the four
    // rebuilding cases are their combinations. None leaves the defaults, which ask for no rebuild.
    switch (contest.edit.countryRefresh) {
    case EditCountryRefresh::Rebuild:
        rule.rebuild = true;
        break;
    case EditCountryRefresh::RebuildKeeping:
        rule.rebuild = true;
        rule.keepCurrent = true;
        break;
    case EditCountryRefresh::RebuildKeepingZone:
        rule.rebuild = true;
        rule.keepCurrent = true;
        rule.mode = 1;
        break;
    case EditCountryRefresh::RebuildZone:
        rule.rebuild = true;
        rule.mode = 1;
        break;
    case EditCountryRefresh::None:
        break;
    }
    return rule;
}

wxString CutAfterLastParen(const wxString& text)
{
    // The search runs from the end, so earlier brackets are kept: "A (B) C (D) 14" becomes "A (B)
    // C (D)".
    const int at = text.Find(wxT(')'), true);
    if (at == wxNOT_FOUND)
        return text;
    return text.Left(at) + wxT(")");
}

PickListKind PickListOf(const wxString& country, const wxString& usaName, const wxString& canadaName,
                        const wxString& mexicoName)
{
    // No country, or a name the record does not hold, matches nothing.
    const auto is = [&country](const wxString& name) { return !name.empty() && country == name; };
    if (country.empty())
        return PickListKind::None;
    // Alaska and Hawaii are looked for anywhere in the country text, while the three configured
    // names must match it whole.
    if (is(usaName) || country.Contains(wxT("Alaska")) || country.Contains(wxT("Hawaii")))
        return PickListKind::UsaStates;
    if (is(canadaName))
        return PickListKind::CanadaProvinces;
    if (is(mexicoName))
        return PickListKind::MexicoStates;
    return PickListKind::None;
}

wxString PickListCode(const ContestDescriptor& contest, const wxString& entry)
{
    // The cut comes before the trim, so a code shorter than the limit loses its padding: with
    // length 4, "MA  Massachusetts" gives "MA".
    return Trimmed(entry.Left(static_cast<std::size_t>(contest.edit.pickCodeLength)));
}

wxString WithBranch(const wxString& received, const wxString& code)
{
    // An earlier branch is replaced, not added to: "123/AB" with code "CD" becomes "123/CD".
    // Without a '/' the whole text is kept, so "123" also becomes "123/CD".
    return Trimmed(received).BeforeFirst(wxT('/')) + wxT("/") + code;
}

EditLocatorChoice EditActivatedChoice(const wxArrayString& locators, const wxString& stored)
{
    EditLocatorChoice c;
    const wxString want = Trimmed(stored);
    for (std::size_t i = 0; i < locators.size(); ++i) {
        c.items.push_back(locators[i]);
        // The first match wins if the list holds a locator twice. The index is valid for the items
        // too, because each locator is added in step with the loop.
        if (c.selection < 0 && !want.empty() && Trimmed(locators[i]).CmpNoCase(want) == 0)
            c.selection = static_cast<int>(i);
    }
    // Adding an unlisted locator at the end leaves the indexes of the others unchanged and keeps
    // the stored value on show. With nothing stored the selection stays -1.
    if (c.selection < 0 && !want.empty()) {
        c.items.push_back(want);
        c.selection = static_cast<int>(c.items.size() - 1);
    }
    return c;
}

bool EditShowsDistance(const ContestDescriptor& contest, const wxString& activated, const wxString& name)
{
    const std::size_t a = Trimmed(activated).length();
    const std::size_t w = GetLocator(Trimmed(name), 2).length();
    // Under ChosenSixOnly an eight-character locator on either side hides the distance; under the
    // other rules it counts, since six is then only the minimum.
    if (contest.edit.distance == EditDistance::ChosenSixOnly)
        return a == 6 && w == 6;
    return a >= 6 && w >= 6;
}

wxString EditDistanceText(const ContestDescriptor& contest, const wxString& call, const wxString& activated,
                          const wxString& name)
{
    DistBearing db(contest.locatorDistance);
    // Has to be set before DistanceBearing is called, because merely showing a stored contact must
    // not move the antenna.
    db.turnRotator = false;
    wxString text;
    db.DistanceBearing(Trimmed(call), Trimmed(activated), Trimmed(name), &text, wxString());
    return text;
}

std::vector<wxString> ZqEditModes(const wxString& category)
{
    // Only the part after the last '/' decides, and a category without a '/' is compared whole.
    // Any class not named below falls through to "CW " alone.
    const wxString modeClass = Trimmed(category.AfterLast(wxT('/')));
    if (modeClass == wxT("All Mode"))
        return {wxT("CW "), wxT("SSB"), wxT("AM "), wxT("FM "), wxT("DIG")};
    if (modeClass == wxT("Phone"))
        return {wxT("SSB"), wxT("AM "), wxT("FM ")};
    if (modeClass == wxT("Digital"))
        return {wxT("DIG")};
    return {wxT("CW ")};
}

std::vector<wxString> WqEditBands(const wxString& category)
{
    if (category == wxT("80m Only"))
        return {wxString::FromUTF8(Band80[0])};
    // Every category other than "80m Only" is offered both bands.
    return {wxString::FromUTF8(Bands80To40[0]), wxString::FromUTF8(Bands80To40[1])};
}

std::vector<wxString> WqEditModes(const wxString& category)
{
    if (category == wxT("CW Only"))
        return {wxT("CW ")};
    if (category == wxT("Phone Only"))
        return {wxT("SSB")};
    return {wxT("CW "), wxT("SSB")};
}

bool DigitsOnlyKeyPasses(int keyCode)
{
    switch (keyCode) {
    case WXK_BACK:
    case WXK_DELETE:
    case WXK_TAB:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_NUMPAD_TAB:
    case WXK_HOME:
    case WXK_END:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_END:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_DELETE:
        return true;
    default:
        break;
    }
    // The numeric keypad sends its own key codes, so its digits need a range apart from the main
    // row, which arrives as the characters '0' to '9'.
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9)
        return true;
    return keyCode >= '0' && keyCode <= '9';
}

// Only the leading number is used, so stored text after it does not show: a stored "12" is shown
// as "0 1 2".
wxString SpacedSerial(const wxString& stored) { return RdInfoLine(LeadingInteger(stored)); }

// ---------------------------------------------------------------------------
// Saving and deleting.

std::vector<wxString> TouchedBands(const ContestDescriptor& contest, const wxString& loadedBand,
                                   const wxString& selectedBand)
{
    if (contest.stationLog)
        return {};
    // CQ WPX counts a prefix once in the whole contest: an edit on one band
    // can move the mark on any other.
    if (contest.edit.rescoresAllBands)
        return {wxT("All")};
    // The loaded band comes first and a band is never listed twice. A contact moved from " 80 m "
    // to " 40 m " needs both, since it leaves one band's score and enters the other's; an empty
    // label is skipped.
    std::vector<wxString> bands;
    if (!loadedBand.empty())
        bands.push_back(loadedBand);
    if (!selectedBand.empty() && selectedBand != loadedBand)
        bands.push_back(selectedBand);
    return bands;
}

EditOutcome SaveEditedContact(const ContestDescriptor& contest, EditForm& form, const EditHooks& hooks)
{
    EditOutcome outcome;
    std::int64_t kHz = 0;
    if (!CommonChecks(contest, form, outcome, &kHz))
        return outcome;
    // A contest without a saver cannot be saved; the outcome goes back without being marked done.
    if (!contest.edit.saver)
        return outcome;
    Columns columns;
    if (!contest.edit.saver(contest, form, kHz, outcome, columns))
        return outcome;

    // The busy notice starts only after the checks, which may put questions to the operator. From
    // here each path reaches busyEnd by normal flow, including a write that was given up.
    if (hooks.busyBegin)
        hooks.busyBegin();
    const bool written = WriteRow(form.seq, columns, SaverLine(contest));
    // The re-score follows the committed write, so the scan sees the new values. The station log
    // is left out here and again by TouchedBands.
    if (written && form.recalc && !contest.stationLog) {
        for (const wxString& band : TouchedBands(contest, form.loaded.band, form.band)) {
            Rescore(hooks, contest, band);
            outcome.rescored.push_back(band);
        }
    }
    if (hooks.busyEnd)
        hooks.busyEnd();
    if (!written)
        return outcome;
    outcome.countQso = NetworkedDatabase();
    outcome.done = true;
    outcome.result = EditSaved;
    return outcome;
}

EditOutcome DeleteEditedContact(const ContestDescriptor& contest, const EditForm& form, const EditHooks& hooks)
{
    EditOutcome outcome;
    // Set before the question, so the window closes with the same result whether the answer is Yes
    // or No.
    outcome.done = true;
    outcome.result = EditDeleted;
    const Answer answer = CurrentAsker().Ask(wxString::FromUTF8(texts::EditDeleteQuestion),
                                             wxString::FromUTF8(texts::EditDeleteCaption),
                                             AskYesNo | AskNoDefault | AskIconQuestion | AskCentre);
    if (answer != Answer::Yes)
        return outcome;
    if (hooks.busyBegin)
        hooks.busyBegin();
    // Stays false when no row had the key or the operator gave up the wait for the database. The
    // scores and the contact count are then left alone, though the outcome still says EditDeleted.
    bool deleted = false;
    try {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement("DELETE FROM contLog WHERE sql_Seq = ?;");
        st.Bind(1, form.seq);
        deleted = st.ExecuteUpdate() > 0;
        st.Finalize();
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(SourceName), 1786);
    }
    if (deleted) {
        // Unlike a save, a delete does not look at the form's recalc flag: once the row is gone,
        // the bands are always scored again.
        for (const wxString& band : TouchedBands(contest, form.loaded.band, form.band)) {
            Rescore(hooks, contest, band);
            outcome.rescored.push_back(band);
        }
        outcome.countQso = NetworkedDatabase();
    }
    if (hooks.busyEnd)
        hooks.busyEnd();
    return outcome;
}

// Blanks around the setting are ignored, but the case must match.
bool WorkedInBothModes() { return TrimBoth(GetField(Config().cf_Mode)) == wxT("MIX"); }
