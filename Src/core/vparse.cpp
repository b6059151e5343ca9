#include "core/number_text.h"
#include "core/vparse.h"

#include "core/ctables.h"
#include "core/globls.h"
#include "core/shiredb.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// The labels are compared whole, so "CW" without its trailing blank would get the two-digit report
// rules.
bool IsCwDigMode(const wxString& mode) { return mode == wxT("CW ") || mode == wxT("DIG"); }

bool IsDigit(wxUniChar c) { return c >= wxT('0') && c <= wxT('9'); }

// Decimal digits with an optional leading sign; a sign alone is no number.
bool IsNumberText(const wxString& text)
{
    std::size_t i = 0;
    if (!text.empty() && (text[0] == wxT('+') || text[0] == wxT('-')))
        i = 1;
    // Empty text is refused here as well. A signed number passes, so callers that need a positive
    // one test the value too.
    if (i >= text.length())
        return false;
    for (; i < text.length(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// The decimal integer at the start of a text, like atoi, but without
// overflow: very long digit runs stay at INT_MAX (or INT_MIN).
int Value(const wxString& text)
{
    std::size_t i = 0;
    while (i < text.length() && (text[i] == wxT(' ') || text[i] == wxT('\t')))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == wxT('+') || text[i] == wxT('-'))) {
        negative = text[i] == wxT('-');
        ++i;
    }
    long long v = 0;
    // Reading stops at the first character that is not a digit: "59CT" gives 59, and text without
    // leading digits gives 0. Several callers rely on this to read a report straight from a longer
    // exchange.
    for (; i < text.length() && IsDigit(text[i]); ++i) {
        v = v * 10 + (text[i].GetValue() - '0');
        // One above INT_MAX marks an overflow. Resetting to it on each further digit keeps the
        // product far inside long long, however long the run.
        if (v > INT_MAX)
            v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return v > INT_MAX ? INT_MIN : static_cast<int>(-v);
    return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

// The number in decimal with at least `digits` digits, zeros in front (as
// "%.*d" writes it).  Asked for every exchange a pass checks: a number that
// is not negative is written without the formatting machinery.
wxString DigitsText(int value, int digits = 1)
{
    if (value < 0)
        return wxString::Format(wxT("%.*d"), digits, value);
    char text[16];
    char* end = text + sizeof text;
    // The digits are written backwards from the end of the buffer, and zeros are then put in
    // front: 7 with four digits becomes "0007". The loop body runs once even for 0, which gives
    // "0" rather than empty text.
    char* at = end;
    do {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (end - at < digits && at > text)
        *--at = '0';
    return wxString::FromAscii(at, static_cast<std::size_t>(end - at));
}

std::size_t LeadingDigits(const wxString& text)
{
    std::size_t n = 0;
    while (n < text.length() && IsDigit(text[n]))
        ++n;
    return n;
}

int MaxReport(int isCwDig) { return isCwDig ? 599 : 59; }
std::size_t ReportLength(int isCwDig) { return isCwDig ? 3 : 2; }
wxString DefaultReport(int isCwDig) { return isCwDig ? wxT("599") : wxT("59"); }
wxString FormatReport(int isCwDig, int value)
{
    return DigitsText(value, isCwDig ? 3 : 2);
}

// A report value is 0..599 (or 0..59); a negative value counts as too big.
bool ReportInRange(int value, int isCwDig) { return value >= 0 && value <= MaxReport(isCwDig); }

// An all-digit report and number: one or two digits are the number alone,
// under the highest report.  False when the report is out of range (the
// number is then left as it was).
bool SplitReportNumber(const wxString& digits, int isCwDig, int& report, int& number)
{
    // For CW "59914" gives report 599 and number 14, while "14" gives 599 and 14. Exactly three
    // digits in CW are a report with nothing after it, so the number is 0 and the caller's range
    // check has to deal with it. On failure the report has already been overwritten.
    const std::size_t reportLength = ReportLength(isCwDig);
    if (digits.length() < 3) {
        report = MaxReport(isCwDig);
        number = Value(digits);
        return true;
    }
    report = Value(digits.Left(reportLength));
    if (!ReportInRange(report, isCwDig))
        return false;
    number = Value(digits.Mid(reportLength));
    return true;
}

// An exchange of digits only: a number of up to four digits, after a report
// when it is longer.
bool DigitsExchangeValid(const wxString& e, int isCwDig)
{
    // The sign test is needed because IsNumberText lets "-5" through.
    if (!IsNumberText(e) || Value(e) < 0)
        return false;
    // Up to four digits are taken as a number even if they look like a report: "5905" is number
    // 5905, not 59 and 05. The two functions below use the same limit of four and must change
    // together with this one.
    return e.length() <= 4 || ReportInRange(Value(e.Left(ReportLength(isCwDig))), isCwDig);
}
wxString DigitsExchangeReport(const wxString& e, int isCwDig)
{
    return e.length() > 4 ? e.Left(ReportLength(isCwDig)) : DefaultReport(isCwDig);
}
wxString DigitsExchangeNumber(const wxString& e, int isCwDig)
{
    // "599100" in CW gives "0100", and so does "100" alone.
    const wxString number = e.length() > 4 ? e.Mid(ReportLength(isCwDig)) : e;
    return DigitsText(Value(number), 4);
}

// The report of an exchange of a code, perhaps after a report: the leading
// digits as a report, else the default one.
wxString ReportBeforeCode(const wxString& e, int isCwDig)
{
    // The text must not be empty, since its first character is read; callers return before this on
    // empty text. The value is padded to the report length, so "59CT" in CW gives "059".
    return IsDigit(e[0]) ? FormatReport(isCwDig, Value(e)) : DefaultReport(isCwDig);
}

// A code is accepted when it occurs in the list text as letters of its own:
// a piece holding a separator of the list ("A," or "MA,NH") is not a code.
bool InCodeList(const char* list, const wxString& code)
{
    // An empty code must be stopped here because a substring search finds it in every list.
    if (code.empty() || code.find_first_of(wxT(" ,")) != wxString::npos)
        return false;
    // The lists are plain ASCII: a code of ASCII letters is looked for in
    // the bytes themselves, as a check asked for every contact of a log.
    std::string bytes;
    bytes.reserve(code.length());
    for (const wxUniChar c : code) {
        // A NUL would end the search text early and let the part before it match alone, so such a
        // code takes the slower string search, as do non-ASCII characters.
        if (c.GetValue() == 0 || c.GetValue() >= 0x80)
            return wxString::FromUTF8(list).Contains(code);
        bytes += static_cast<char>(c.GetValue());
    }
    return std::strstr(list, bytes.c_str()) != nullptr;
}

// The names of the entities of the ARRL exchanges, from the record.
struct ArrlNames {
    const wxString& usa;
    const wxString& canada;
    const wxString& mexico;
};
ArrlNames ArrlNamesOf(const ContestConfig& cf)
{
    // One cache per thread avoids both locking and rebuilding the strings for each contact. The
    // struct returned holds references into these caches, so it must not be kept across a change
    // of the record's names.
    thread_local KeptFieldText<sizeof cf.cf_UsaName> usa;
    thread_local KeptFieldText<sizeof cf.cf_CanadaName> canada;
    thread_local KeptFieldText<sizeof cf.cf_MexicoName> mexico;
    return {usa.Of(cf.cf_UsaName), canada.Of(cf.cf_CanadaName), mexico.Of(cf.cf_MexicoName)};
}

}  // namespace

// ---------------------------------------------------------------------------

RptSerial::RptSerial(const wxString& text, const wxString& mode, int width)
{
    isCwDig = IsCwDigMode(mode) ? 1 : 0;
    // Validity is assumed at the start and withdrawn by each failed test, so every early return
    // has to clear ok itself.
    ok = true;
    const wxString t = Trimmed(text);
    if (t.empty() || !IsNumberText(t)) {
        ok = false;
        return;
    }
    const std::size_t length = t.length();
    const std::size_t reportLength = ReportLength(isCwDig);
    wxString serialPart;
    // This leaves 1 to 4, 6 or 7 characters for CW and digital modes, and 1 to 6 otherwise. With a
    // report in front, that means a serial of three or four digits in either case.
    if (isCwDig ? (length >= 8 || length == 5) : length >= 7) {
        ok = false;
        return;
    }
    // Four characters or fewer are a serial alone, under the default report: "5912" is serial
    // 5912, not 59 and 12.
    if (length > 4) {
        report = t.Left(reportLength);
        if (!ReportInRange(Value(report), isCwDig)) {
            ok = false;
            return;
        }
        serialPart = t.Mid(reportLength);
    } else {
        serialPart = t;
        report = DefaultReport(isCwDig);
    }
    const int value = Value(serialPart);
    // The serial may be shorter than the width but not longer: with width 3, "1234" is refused and
    // "7" becomes "007" below.
    if (static_cast<int>(serialPart.length()) > width || value < 0 || !IsNumberText(serialPart)) {
        ok = false;
        return;
    }
    serial = DigitsText(value, width);
}

// Takes report and serial from separate fields. Both are stored as given first, so a refused entry
// still shows what was typed; on success only the serial is rewritten, padded to the width.
RptSerial::RptSerial(const wxString& reportText, const wxString& serialText, const wxString& mode, int width)
{
    isCwDig = IsCwDigMode(mode) ? 1 : 0;
    report = reportText;
    serial = serialText;
    ok = true;
    const wxString r = Trimmed(reportText);
    // A typed report must have its full length: "59" is refused in CW although its value is in
    // range.
    if (r.empty() || !IsNumberText(r) || r.length() != ReportLength(isCwDig) ||
        !ReportInRange(Value(r), isCwDig)) {
        ok = false;
        return;
    }
    const wxString s = Trimmed(serialText);
    if (s.empty() || !IsNumberText(s) || static_cast<int>(s.length()) > width || Value(s) < 0) {
        ok = false;
        return;
    }
    serial = DigitsText(Value(s), width);
}

// ---------------------------------------------------------------------------

RptSerialCat::RptSerialCat(const wxString& text, const wxString& mode, int width)
{
    // The whole text stands in as the report until parsing succeeds.
    report = text;
    ok = false;
    const wxString c = Trimmed(text);
    if (c.empty())
        return;
    const std::size_t n = LeadingDigits(c);
    const wxString suffix = c.Mid(n);
    // The suffix may be missing, one of three capital letters, or two characters of whatever kind;
    // the comparison is case-sensitive.
    if (!(suffix.empty() || suffix == wxT("P") || suffix == wxT("M") || suffix == wxT("Q") || suffix.length() == 2))
        return;
    const RptSerial parsed(text.Left(n), mode, width);
    if (parsed.ok) {
        report = parsed.report;
        // The suffix goes back on after padding: "12P" with width 3 becomes "012P".
        exchange = parsed.serial + suffix;
        ok = true;
    }
}

RptSerialCat::RptSerialCat(const wxString& reportText, const wxString& serialWithSuffix, const wxString& mode,
                           int width)
{
    report = reportText;
    ok = false;
    const wxString c = Trimmed(serialWithSuffix);
    if (c.empty())
        return;
    // The report has its own field here, so the leading digits are the serial alone and are not
    // searched for a report.
    const std::size_t n = LeadingDigits(c);
    const wxString suffix = c.Mid(n);
    if (!(suffix.empty() || suffix == wxT("P") || suffix == wxT("M") || suffix.length() == 2))
        return;
    const RptSerial parsed(reportText, c.Left(n), mode, width);
    if (parsed.ok) {
        report = parsed.report;
        exchange = parsed.serial + suffix;
        ok = true;
    }
}

// ---------------------------------------------------------------------------

namespace {

// The (at most) two characters after the first `separator` of a text, blanks
// at both ends removed.
wxString TwoAfter(const wxString& text, wxUniChar separator)
{
    const std::size_t at = text.find(separator);
    if (at == wxString::npos)
        return wxString();
    wxString piece = text.Mid(at + 1, 2);
    piece.Trim(true).Trim(false);
    return piece;
}

}  // namespace

RptSerialBranch::RptSerialBranch(const wxString& text, const wxString& mode, int width)
{
    report = text;
    const wxString t = Trimmed(text);
    if (!t.empty()) {
        // Only the leading digits are parsed, so a separator or branch after them cannot spoil the
        // serial. With width 3, "599001/12" in CW gives 599, 001 and branch 12.
        const RptSerial parsed(t.Left(LeadingDigits(t)), mode, width);
        if (parsed.ok) {
            report = parsed.report;
            serial = parsed.serial;
            ok = true;
        }
    }
    // The separators are tried in a fixed order, slash, comma, then blank, and a later one counts
    // only if the earlier ones gave nothing. The branch is looked for even when the serial was
    // refused, so hasBranch says nothing about ok.
    branch = TwoAfter(text, wxT('/'));
    if (branch.empty())
        branch = TwoAfter(text, wxT(','));
    if (branch.empty())
        branch = TwoAfter(text, wxT(' '));
    if (!branch.empty()) {
        hasBranch = true;
        // Numeric branches get two digits, so 7 and 07 end up as the same text.
        if (IsInteger(branch))
            branch = DigitsText(Value(branch), 2);
    }
}

// ---------------------------------------------------------------------------

wxString CodeAfterReport(const wxString& exchange)
{
    // Blanks between report and code go too: "599 CT" gives "CT". Text of digits only gives an
    // empty code.
    wxString code = exchange.Mid(LeadingDigits(exchange));
    code.Trim(true).Trim(false);
    return code;
}

wxString TypedCode(const wxString& text)
{
    wxString t = text;
    t.Trim(true).Trim(false);
    t.MakeUpper();
    return t;
}

// Stores the tidied text and picks the form of exchange expected from the country; the exchange
// itself is not checked until IsValid is called.
ArrlExch::ArrlExch(const wxString& countryName, const wxString& exchangeText, const wxString& mode, bool tenMetre)
    : country(countryName), exchange(TypedCode(exchangeText))
{
    isCwDig = IsCwDigMode(mode) ? 1 : 0;
    const ContestConfig& cf = Config();
    const ArrlNames names = ArrlNamesOf(cf);
    const wxString& usa = names.usa;
    const wxString& canada = names.canada;
    const wxString& mexico = names.mexico;
    // An entity name the record does not hold matches no country.
    const bool isUsa = !usa.empty() && country == usa;
    const bool isCanada = !canada.empty() && country == canada;
    const bool isMexico = !mexico.empty() && country == mexico;
    // Side 0 means a digits-only exchange, 1 and 2 a letter code. Side 2 adds Mexico, Alaska and
    // Hawaii to the countries that send a code, and IsValid tests their codes only for that side.
    if (tenMetre)
        side = (isUsa || isCanada || country.Contains(wxT("Alaska")) || country.Contains(wxT("Hawaii")) || isMexico)
                   ? 2
                   : 0;
    else
        side = (isUsa || isCanada) ? 1 : 0;
}

bool ArrlExch::IsValid() const
{
    const wxString e = Trimmed(exchange);
    if (e.empty())
        return false;
    if (side == 0)
        return DigitsExchangeValid(e, isCwDig);
    // The report is optional: "CT" alone reads as 0, which is in range. "599CT" is refused in a
    // two-digit mode because 599 is above 59.
    if (!ReportInRange(Value(e.Left(3)), isCwDig))
        return false;
    const wxString code = CodeAfterReport(e);
    if (code.length() < 2)
        return false;

    const ContestConfig& cf = Config();
    const ArrlNames names = ArrlNamesOf(cf);
    const wxString& usa = names.usa;
    const wxString& canada = names.canada;
    const wxString& mexico = names.mexico;
    // The country picks the one code list that counts, so a Canadian code is not looked up for a
    // station in the USA.
    if (!usa.empty() && country == usa)
        return IsWholeCode(UsStateCodes, code);
    if (!canada.empty() && country == canada)
        return IsWholeCode(CanadaProvCodes, code);
    if (side == 2) {
        if (!mexico.empty() && country == mexico)
            return IsWholeCode(MexicoStateCodes, code);
        if (country.Contains(wxT("Alaska")))
            return code == wxT("AK");
        if (country.Contains(wxT("Hawaii")))
            return code == wxT("HI");
    }
    // The constructor chose the side by these same tests, so this point is reached only if the
    // names in the record have changed since then.
    return true;
}

// Does not ask IsValid first, so a refused exchange still yields a report for display; a code
// without digits in front gets the default one.
wxString ArrlExch::GetReport() const
{
    const wxString e = Trimmed(exchange);
    if (e.empty())
        return DefaultReport(isCwDig);
    return side != 0 ? ReportBeforeCode(e, isCwDig) : DigitsExchangeReport(e, isCwDig);
}

wxString ArrlExch::GetNumber() const
{
    const wxString e = Trimmed(exchange);
    // Empty text gives two blanks rather than an empty string.
    if (e.empty())
        return wxT("  ");
    return side != 0 ? CodeAfterReport(e) : DigitsExchangeNumber(e, isCwDig);
}

// ---------------------------------------------------------------------------

RptZone::RptZone(const wxString& text, const wxString& mode)
{
    isCwDig = IsCwDigMode(mode) ? 1 : 0;
    wxString t = Trimmed(text);
    if (t.empty())
        return;
    const std::size_t reportLength = ReportLength(isCwDig);
    if (IsNumberText(t)) {
        if (!SplitReportNumber(t, isCwDig, report, zone))
            return;
        // Leaving here keeps report and zone filled in but zoneText and reportText unset.
        if (zone < 1 || zone > 75)
            return;
        zoneText = DigitsText(zone, 2);
    } else {
        // A society or headquarters abbreviation, perhaps after a report.
        if (IsDigit(t[0])) {
            // The digits in front must be a report in range; "59ABC" gives report 59 and zoneText
            // "ABC". The abbreviation is not checked against a list.
            const std::size_t n = LeadingDigits(t);
            report = Value(t.Left(n));
            if (!ReportInRange(report, isCwDig))
                return;
            t = t.Mid(n);
        } else {
            report = MaxReport(isCwDig);
        }
        zoneText = t;
    }
    ok = true;
    reportText = DigitsText(report);
    // The report was written without padding, so a leading zero shows up as a missing digit:
    // "05914" in CW gives "59", one short, and is refused.
    if (reportText.length() < reportLength)
        ok = false;
}

RptZone::RptZone(const wxString& text, const wxString& mode, bool cqZoneLimit)
{
    isCwDig = IsCwDigMode(mode) ? 1 : 0;
    const wxString t = Trimmed(text);
    if (t.empty() || !IsNumberText(t))
        return;
    if (!SplitReportNumber(t, isCwDig, report, zone))
        return;
    // The texts are set before the limit is tested, so they are there even for a refused zone.
    // Without the limit, zone 0 passes: "599" in CW gives "00".
    zoneText = DigitsText(zone, 2);
    reportText = DigitsText(report);
    if (cqZoneLimit && (zone < 1 || zone > 40))
        return;
    ok = true;
    if (reportText.length() < ReportLength(isCwDig))
        ok = false;
}

RptZone::RptZone(bool shire, const wxString& text, const wxString& mode)
{
    wxString t = Trimmed(text);
    if (t.empty())
        return;
    // Here only CW carries a three-digit report.
    isCwDig = mode == wxT("CW ") ? 1 : 0;
    reportText = DefaultReport(isCwDig);
    report = MaxReport(isCwDig);
    // With shire set, the rest after the digits is a name to look up and zone is not set. Digits
    // outside 1 to the highest report are dropped and the default report stays.
    if (shire) {
        const std::size_t n = LeadingDigits(t);
        if (n > 0) {
            const int value = Value(t.Left(n));
            if (value > 0 && value <= MaxReport(isCwDig)) {
                report = value;
                reportText = FormatReport(isCwDig, value);
            }
        }
        t = t.Mid(n);
        if (!t.empty()) {
            // The name is kept even if the lookup then refuses it.
            zoneText = t;
            ok = LookupShireName(t, nullptr) == 1;
        }
        return;
    }
    const std::size_t reportLength = ReportLength(isCwDig);
    if (t.length() > reportLength) {
        const int value = Value(t.Left(reportLength));
        // An out-of-range report does not refuse the entry: in a two-digit mode "7514" gives the
        // default 59 and zone 14.
        if (ReportInRange(value, isCwDig)) {
            report = value;
            reportText = FormatReport(isCwDig, value);
        }
        t = t.Mid(reportLength);
    }
    // Text that does not start with a number reads as 0 and fails the range test below.
    zone = Value(t);
    zoneText = DigitsText(zone, 2);
    ok = zone >= 1 && zone <= 40;
}

// ---------------------------------------------------------------------------

JidxExch::JidxExch(const wxString& text, const wxString& mode)
{
    isCwDig = IsCwDigMode(mode) ? 1 : 0;
    const wxString t = Trimmed(text);
    if (t.empty() || !IsNumberText(t))
        return;
    if (!SplitReportNumber(t, isCwDig, report, number))
        return;
    // The record decides the range: up to 40 when cf_HostStn is set, otherwise up to 50.
    const int highest = Config().cf_HostStn ? 40 : 50;
    if (number < 1 || number > highest)
        return;
    ok = true;
    numberText = DigitsText(number, 2);
    reportText = DigitsText(report);
    // As for zones, this catches a report with a leading zero, such as "05925" in CW.
    if (reportText.length() < ReportLength(isCwDig))
        ok = false;
}

// ---------------------------------------------------------------------------

SpdxExch::SpdxExch(int numericSide, const wxString& text, const wxString& mode)
    : numeric(numericSide), exchange(Trimmed(text))
{
    isCwDig = IsCwDigMode(mode) ? 1 : 0;
}

bool SpdxExch::IsValid() const
{
    if (exchange.empty())
        return false;
    if (numeric)
        return DigitsExchangeValid(exchange, isCwDig);
    const std::size_t reportLength = ReportLength(isCwDig);
    const std::size_t n = LeadingDigits(exchange);
    // Digits in front of the letter must form a complete report or be absent altogether: "A" and
    // "599A" pass this test in CW, "59A" does not.
    if (n > 0 && (n != reportLength || !ReportInRange(Value(exchange.Left(n)), isCwDig)))
        return false;
    const wxString rest = exchange.Mid(n);
    // The rest must be exactly one character directly after the report. It is not trimmed, so "599
    // A" is refused.
    return rest.length() == 1 && InCodeList(PolandProvCodes, rest);
}

wxString SpdxExch::GetReport() const
{
    if (exchange.empty())
        return DefaultReport(isCwDig);
    // Either form falls back on the default report when none was typed.
    return numeric ? DigitsExchangeReport(exchange, isCwDig) : ReportBeforeCode(exchange, isCwDig);
}

wxString SpdxExch::GetNumber() const
{
    if (exchange.empty())
        return wxT("  ");
    // The numeric form is padded to four digits, so "12" gives "0012"; the other form returns
    // whatever follows the digits, "A" for "599A", without checking it.
    return numeric ? DigitsExchangeNumber(exchange, isCwDig) : exchange.Mid(LeadingDigits(exchange));
}
