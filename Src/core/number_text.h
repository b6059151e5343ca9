// Numbers read from and written into text, and the small text helpers
// every module uses: a string of UTF-8 text, and text without its trailing
// (or its leading and trailing) white space.
#pragma once

#include <wx/string.h>
#include <string>
#include <string_view>

// The toolkit's string of UTF-8 text (the texts kept in the headers).
inline wxString T(const char* text) { return wxString::FromUTF8(text); }

// `text` with its trailing white space (blanks, tabs, line ends) removed.
wxString Trimmed(const wxString& text);

// `text` with its leading and trailing white space removed.
wxString TrimBoth(const wxString& text);

// Appends `value` in decimal filling up to `width` characters: with ' ' as
// "%*lld" right-aligns it, with '0' as "%.*lld" gives that many digits.
void AppendNumber(wxString& text, long long value, int width, char fill);
void AppendNumber(std::string& text, long long value, int width, char fill);

// The number `text` starts with: blanks and tabs skipped, an optional sign,
// then the digits up to the first other character; 0 when there are none.
// Digits past the 18th are not read, so the value stays far from the ends of
// long long and sums of a few of them cannot overflow.
long long LeadingNumberIn(std::string_view text);
long long LeadingNumber(const wxString& text);

// LeadingNumberIn after any white space (" \t\n\v\f\r"), as the C library's
// strtol skips it, not only blanks and tabs.
long long LeadingNumberAfterSpace(std::string_view text);

// `value` held within the range of int.
int ClampedToInt(long long value);

// LeadingNumber held within the range of int, as atoi reads a number
// typed in an entry field.
int LeadingInteger(const wxString& text);
