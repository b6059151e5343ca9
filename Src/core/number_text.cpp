/*
 * Writes integers as padded decimal text and reads the number at the front of a text. Both writing
 * overloads share one template, and the readers all end in LeadingNumberIn, which works on bytes,
 * so a wxString is turned into UTF-8 first. No error is reported: text without digits gives 0, and
 * narrowing to int stops at the nearer end of its range.
 */
#include "core/number_text.h"

#include <climits>

wxString Trimmed(const wxString& text)
{
    wxString t = text;
    t.Trim(true);
    return t;
}

wxString TrimBoth(const wxString& text)
{
    wxString t = text;
    t.Trim(true).Trim(false);
    return t;
}

namespace {

template <class Text>
void AppendDigits(Text& text, long long value, int width, char fill)
{
    // The digits from the last, of the magnitude as unsigned (the smallest
    // value has no positive twin).
    char digits[24];
    int n = 0;
    unsigned long long rest = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                        : static_cast<unsigned long long>(value);
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    const int signWidth = value < 0 ? 1 : 0;
    // Zeros go after the sign and the width counts digits alone, so -5 at width 3 gives "-005".
    // Any other fill goes before the sign, which then takes up one place: " -5".
    if (fill == '0') {
        if (value < 0)
            text += '-';
        for (int i = n; i < width; ++i)
            text += '0';
    } else {
        for (int i = n + signWidth; i < width; ++i)
            text += fill;
        if (value < 0)
            text += '-';
    }
    while (n > 0)
        text += digits[--n];
}

}  // namespace

void AppendNumber(wxString& text, long long value, int width, char fill) { AppendDigits(text, value, width, fill); }

void AppendNumber(std::string& text, long long value, int width, char fill) { AppendDigits(text, value, width, fill); }

long long LeadingNumberIn(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // The limit is on the value, not on a count of digits, so leading zeros use up none of it. The
    // largest result is 999999999999999999; later digits are stepped over, and negating it cannot
    // overflow.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value < 100000000000000000LL)
            value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

long long LeadingNumber(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return LeadingNumberIn(std::string_view(utf8.data(), utf8.length()));
}

long long LeadingNumberAfterSpace(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    return LeadingNumberIn(text.substr(i));
}

int ClampedToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int LeadingInteger(const wxString& text) { return ClampedToInt(LeadingNumber(text)); }
