/*
 * Converts Maidenhead locators, degree texts, dates and times from text to numbers and back, and
 * checks their form. Most readers turn the wxString into bytes with ToLatin1 and pick numbers out
 * with LeadingInt or LeadingDouble, which answer 0 for unreadable text instead of failing. The
 * date converters and Locator4ToLatLon therefore accept malformed input and still return a number.
 * A caller that must refuse such input asks IsLocator4, IsValidDate or IsValidTime first.
 */
#include "core/globls.h"

#include "core/dates.h"
#include "core/number_text.h"
#include "core/text_field.h"

#include <wx/wxcrt.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// For a common year, indexed by month - 1; DateToDayNumber adds the leap day itself.
const int DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// Month terms of the weekday formula in DayOfWeek, which counts January and February as part of
// the year before.
const int WeekdayOffset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

bool ValidMonth(int month) { return month >= 1 && month <= 12; }

bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }
bool IsUpperAscii(wxUniChar c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerAscii(wxUniChar c) { return c >= 'a' && c <= 'z'; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The leading decimal integer of `s` from `pos`, read like the C library's
// atoi: blanks skipped, an optional sign, digits up to the first non-digit.
// Nothing readable (or a position past the end) gives 0.
int LeadingInt(const std::string& s, std::size_t pos = 0)
{
    // substr throws for a position past the end, so a text that is too short has to stop here and
    // read as 0.
    if (pos >= s.size())
        return 0;
    return ClampedToInt(LeadingNumberAfterSpace(std::string_view(s).substr(pos)));
}

// The leading decimal number of `s`, read like the C library's atof but
// always with "." as the decimal point, whatever the locale.
double LeadingDouble(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i]))
        ++i;
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Returns the index after the digits starting at `from`, or `from` itself when there are none;
    // the callers compare the two to see whether a digit was found.
    auto digits = [&](std::size_t from) {
        std::size_t j = from;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j;
        return j;
    };
    const std::size_t intEnd = digits(i);
    std::size_t end = intEnd;
    bool any = intEnd > i;
    if (end < s.size() && s[end] == '.') {
        const std::size_t fracEnd = digits(end + 1);
        // Digits on one side of the point are enough: "5." and ".5" are numbers, "." alone is not.
        any = any || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!any)
        return 0.0;
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        // The exponent counts only when a digit follows it, so "2e" and "2e+" are read as 2.
        std::size_t k = end + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            ++k;
        const std::size_t expEnd = digits(k);
        if (expEnd > k)
            end = expEnd;
    }
    double value = 0.0;
    // ToCDouble fails unless the whole string is a number, so it gets only the scanned part:
    // "12.5N" is passed on as "12.5".
    if (!wxString::FromAscii(s.substr(start, end - start).c_str()).ToCDouble(&value))
        return 0.0;
    return value;
}

// Character `i` of a locator as a byte, or NUL past its end.
char LocatorChar(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

// There are 18 fields, A to R, each 20 degrees of longitude by 10 of latitude.
bool FieldLetter(wxUniChar c) { return (c >= 'A' && c <= 'R') || (c >= 'a' && c <= 'r'); }
// There are 24 subsquares, A to X, along each side of a square.
bool SubsquareLetter(wxUniChar c) { return (c >= 'A' && c <= 'X') || (c >= 'a' && c <= 'x'); }

// Needs at least four characters; both callers check the length before they call it.
bool IsFieldAndSquare(const wxString& text)
{
    return FieldLetter(text[0]) && FieldLetter(text[1]) && IsDigit(text[2]) && IsDigit(text[3]);
}

struct DateParts {
    int year, month, day;
};

// Year, month and day read at their fixed positions of "yyyy-mm-dd".
DateParts ReadDate(const wxString& date)
{
    const std::string s = ToLatin1(date);
    // The separators are not checked: each number simply ends at the first non-digit. "2024-03-15"
    // gives 2024, 3 and 15, and "2024" gives 2024, 0 and 0.
    return {LeadingInt(s, 0), LeadingInt(s, 5), LeadingInt(s, 8)};
}

}  // namespace

// ---------------------------------------------------------------------------
// Locators

bool IsLocator(const wxString& text)
{
    const std::size_t n = text.length();
    if (n != 6 && n != 8)
        return false;
    if (!IsFieldAndSquare(text) || !SubsquareLetter(text[4]) || !SubsquareLetter(text[5]))
        return false;
    return n == 6 || (IsDigit(text[6]) && IsDigit(text[7]));
}

bool IsLocator4(const wxString& text) { return text.length() == 4 && IsFieldAndSquare(text); }

wxString GetLocator(const wxString& text, int kind)
{
    // The first word (between blanks, commas and semicolons) of the first
    // 127 characters of the text without its trailing white space; read in
    // place, only the word itself is copied.
    const wchar_t* chars = text.wc_str();
    std::size_t length = text.length();
    // The range test keeps wxIsspace to ASCII, so a no-break space at the end is not trimmed.
    while (length > 0 && chars[length - 1] > 0 && chars[length - 1] < 127 && wxIsspace(chars[length - 1]))
        --length;
    length = std::min<std::size_t>(length, 127);
    const auto separator = [](wchar_t c) { return c == L' ' || c == L',' || c == L';'; };
    std::size_t begin = 0;
    while (begin < length && separator(chars[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < length && !separator(chars[end]))
        ++end;
    // A locator has 4, 6 or 8 characters.
    const std::size_t size = end - begin;
    if (size != 4 && size != 6 && size != 8)
        return wxString();
    const wxString token(chars + begin, size);
    // Kinds 1 and 2 each rule out the other length; any other kind accepts both.
    if (kind == 1 && !IsLocator4(token))
        return wxString();
    if (kind == 2 && !IsLocator(token))
        return wxString();
    if (IsLocator(token) || IsLocator4(token))
        return token.Upper();
    return wxString();
}

void Locator4ToLatLon(const wxString& locator, double& latitude, double& longitude)
{
    const std::string s = ToLatin1(locator);
    // The added 0.5 moves from the square's south-west corner to its centre. "JO62" gives 180 + 2
    // * 6.5 - 180 = 13 east and 140 + 2.5 - 90 = 52.5 north.
    longitude = 20.0 * (UpperAscii(LocatorChar(s, 0)) - 'A') + 2.0 * ((LocatorChar(s, 2) - '0') + 0.5) - 180.0;
    latitude = 10.0 * (UpperAscii(LocatorChar(s, 1)) - 'A') + ((LocatorChar(s, 3) - '0') + 0.5) - 90.0;
}

void LocatorToLatLon(const wxString& locator, double& latitude, double& longitude)
{
    // Set before the check so that invalid text leaves 0, 0. No valid locator has its centre
    // there, so a caller can tell the two apart.
    latitude = 0.0;
    longitude = 0.0;
    if (!IsLocator(locator))
        return;
    std::string s = ToLatin1(locator);
    for (char& c : s)
        c = UpperAscii(c);
    const int l1 = s[0] - 'A', l2 = s[1] - 'A', d1 = s[2] - '0', d2 = s[3] - '0';
    const int l3 = s[4] - 'A', l4 = s[5] - 'A';
    double lon = 20.0 * l1 + 2.0 * d1;
    double lat = 10.0 * l2 + d2;
    if (s.size() == 6) {
        // A subsquare is 1/12 degree wide and 1/24 high, and 0.5 picks its middle: "JO62QM" gives
        // 13.375 east and about 52.521 north.
        lon += (l3 + 0.5) / 12.0;
        lat += (l4 + 0.5) / 24.0;
    } else {
        const int d3 = s[6] - '0', d4 = s[7] - '0';
        // The last two digits cut the subsquare into tenths, so the half step to the centre
        // belongs to them and not to the letters.
        lon += l3 / 12.0 + (d3 + 0.5) / 120.0;
        lat += l4 / 24.0 + (d4 + 0.5) / 240.0;
    }
    longitude = lon - 180.0;
    latitude = lat - 90.0;
}

void LatLonToLocator(char* out9, const wxString& latitude, const wxString& longitude)
{
    // Field letter, square digit, subsquare letter and extended digit of one
    // coordinate already shifted to start at 0.
    auto place = [](double v, char* field, char* square, char* sub, char* ext) {
        *field = static_cast<char>('A' + static_cast<int>(v) / 10);
        *square = static_cast<char>('0' + static_cast<int>(std::fmod(v, 10.0)));
        const double subs = std::fmod(v, 1.0) * 24.0;
        *sub = static_cast<char>('a' + static_cast<int>(subs));
        *ext = static_cast<char>('0' + static_cast<int>(std::fmod(subs, 1.0) * 10.0));
    };
    // Halved because longitude squares are two degrees wide; after that both coordinates have one
    // unit to a square and ten to a field.
    const double a = (ParseDegrees(longitude) + 180.0) / 2.0;
    const double b = ParseDegrees(latitude) + 90.0;
    place(a, &out9[0], &out9[2], &out9[4], &out9[6]);
    place(b, &out9[1], &out9[3], &out9[5], &out9[7]);
    out9[8] = '\0';
}

double ParseDegrees(const wxString& text)
{
    std::string s = ToLatin1(text);
    const bool hasMinus = s.find('-') != std::string::npos;
    // Only capital S and W count as a sign.
    const bool negative = hasMinus || s.find('S') != std::string::npos || s.find('W') != std::string::npos;
    if (hasMinus)
        s.erase(0, 1);
    double sum = 0.0;
    double divisor = 1.0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = s.find(':', start);
        // Each part weighs a sixtieth of the one before: "12:30:36S" is 12 + 30/60 + 36/3600 =
        // 12.51, returned as -12.51.
        sum += LeadingDouble(s.substr(start, colon == std::string::npos ? std::string::npos : colon - start)) / divisor;
        if (colon == std::string::npos)
            break;
        divisor *= 60.0;
        start = colon + 1;
    }
    // The sign is applied to the finished sum, so minutes and seconds point the same way as the
    // degrees.
    return negative ? -sum : sum;
}

// ---------------------------------------------------------------------------
// Dates and times

int DateToDayNumber(const wxString& date)
{
    const DateParts d = ReadDate(date);
    const long long y = static_cast<long long>(d.year) - 1;
    // Days in the full years before this one, with the Gregorian leap days. For 1858-11-17 this is
    // 678255; 304 days before November and 17 more make 678576, which the constant below brings to
    // 1.
    long long days = 365 * y + y / 4 - y / 100 + y / 400;
    // Keeps the table index in range; an impossible month adds no days.
    if (ValidMonth(d.month)) {
        days += DaysBeforeMonth[d.month - 1];
        if (d.month > 2 && IsLeapYear(d.year))
            days += 1;
    }
    return static_cast<int>(days + d.day - 678575);
}

int DateToJulianDay(const wxString& date)
{
    const DateParts d = ReadDate(date);
    // 1 for January and February, which are then counted as months 10 and 11 of the year before.
    // With March as month 0 the leap day comes last and needs no case of its own.
    const long long a = (14 - d.month) / 12;
    const long long y = static_cast<long long>(d.year) + 4800 - a;
    const long long m = d.month + 12 * a - 3;
    // (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92 and so on. 2000-01-01
    // gives 2451545.
    return static_cast<int>(d.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045);
}

int DayOfWeek(const wxString& date)
{
    const DateParts d = ReadDate(date);
    const long long y = static_cast<long long>(d.year) - (d.month < 3 ? 1 : 0);
    const long long offset = ValidMonth(d.month) ? WeekdayOffset[d.month - 1] : 0;
    // For 2024-03-15 the sum is 2024 + 506 - 20 + 5 + 2 + 15 = 2532, which leaves 5, a Friday.
    const long long r = (y + y / 4 - y / 100 + y / 400 + offset + d.day) % 7;
    // The remainder of a negative sum is negative in C++, so it is brought back into 0 to 6.
    return static_cast<int>(r < 0 ? r + 7 : r);
}

wxString NextDate(const wxString& date)
{
    DateParts d = ReadDate(date);
    const int length = DaysInMonth(d.year, d.month);
    // The overflow carries from day to month to year: 2023-12-31 becomes 2024-01-01.
    if (++d.day > length) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return wxString::Format(wxT("%.4d-%.02d-%.02d"), d.year, d.month, d.day);
}

bool IsValidDate(const wxString& text)
{
    // Exactly "yyyy-mm-dd": digits everywhere but the two dashes.
    if (text.length() != 10)
        return false;
    for (std::size_t i = 0; i < 10; ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : !IsDigit(text[i]))
            return false;
    }
    // With the shape checked, the fixed positions are sure to hold the three numbers.
    const DateParts d = ReadDate(text);
    if (!ValidMonth(d.month))
        return false;
    return d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

bool IsValidTime(const wxString& text)
{
    // Exactly "HH:MM" or "HH:MM:SS".
    const std::size_t n = text.length();
    if (n != 5 && n != 8)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const bool colon = i == 2 || i == 5;
        if (colon ? text[i] != ':' : !IsDigit(text[i]))
            return false;
    }
    const std::string s = ToLatin1(text);
    const int hours = LeadingInt(s, 0);
    const int minutes = LeadingInt(s, 3);
    const int seconds = n == 8 ? LeadingInt(s, 6) : 0;
    if (hours <= 23 && minutes <= 59 && seconds <= 59)
        return true;
    // Hour 24 fails the test above and passes only as one of these exact texts; "24:00:01" is
    // refused.
    return text == wxT("24:00") || text == wxT("24:00:00");
}

wxString DateTimeString(const wxDateTime& value)
{
    if (!value.IsValid())
        return wxString();
    return value.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC);
}

// ---------------------------------------------------------------------------
// Text

void StrNCopy(char* destination, const char* source, std::size_t n)
{
    if (!destination)
        return;
    std::size_t i = 0;
    if (source)
        for (; i < n && source[i] != '\0'; ++i)
            destination[i] = source[i];
    // Pads to the full length, so n + 1 bytes are written however short the source is; a null
    // source gives all NULs.
    for (; i < n; ++i)
        destination[i] = '\0';
    destination[n] = '\0';
}

bool IsAllAlpha(const wxString& text)
{
    for (wxUniChar c : text)
        if (!IsUpperAscii(c) && !IsLowerAscii(c))
            return false;
    return true;
}

bool IsAllDigits(const wxString& text)
{
    for (wxUniChar c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

bool IsInteger(const wxString& text)
{
    if (text.empty())
        return true;
    wxString digits = text;
    if (text[0] == '+' || text[0] == '-') {
        if (text.length() == 1)
            return false;
        // Only one sign is taken off, so "+-5" is refused.
        digits = text.Mid(1);
    }
    return IsAllDigits(digits);
}

int CountChar(const wxString& text, wxUniChar c)
{
    int count = 0;
    for (wxUniChar x : text)
        if (x == c)
            ++count;
    return count;
}
