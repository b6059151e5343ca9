// Locator, date and text utilities shared by many parts.  No state.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>
#include <cstddef>

// Locators.
bool IsLocator(const wxString& text);   // 6 or 8 characters
bool IsLocator4(const wxString& text);  // 4 characters
// The first token (separators blank, comma, semicolon) upper-cased when it is
// a locator, else empty.  Kind 1 accepts only 4 characters, kind 2 only 6 or 8.
wxString GetLocator(const wxString& text, int kind);
// Centre of a 4-character square (not validated).  Degrees, north and east positive.
void Locator4ToLatLon(const wxString& locator, double& latitude, double& longitude);
// Centre of the smallest square of a 6/8-character locator; 0, 0 when invalid.
void LocatorToLatLon(const wxString& locator, double& latitude, double& longitude);
// Writes an 8-character locator and a NUL (9 bytes) from degree texts.
void LatLonToLocator(char* out9, const wxString& latitude, const wxString& longitude);
// Degrees from "d:m:s" (any number of parts); "-", "S" or "W" make it negative.
double ParseDegrees(const wxString& text);

// Dates ("yyyy-mm-dd") and times ("HH:MM" or "HH:MM:SS").
int DateToDayNumber(const wxString& date);  // 1858-11-17 is day 1
int DateToJulianDay(const wxString& date);
int DayOfWeek(const wxString& date);        // 0 = Sunday
wxString NextDate(const wxString& date);   // the following day, Gregorian calendar
bool IsValidDate(const wxString& text);    // exactly "yyyy-mm-dd", a real Gregorian date
bool IsValidTime(const wxString& text);    // exactly "HH:MM" or "HH:MM:SS"; 24:00 allowed
// The moment's UTC date and time, "%Y-%m-%d %H:%M:%S"; empty for an invalid value.
wxString DateTimeString(const wxDateTime& value);

// Text.
void StrNCopy(char* destination, const char* source, std::size_t n);  // destination holds n + 1
// These three are true for an empty text.
bool IsAllAlpha(const wxString& text);   // letters A..Z, a..z only
bool IsAllDigits(const wxString& text);  // digits only
bool IsInteger(const wxString& text);    // optional sign, then digits; a sign alone is false
int CountChar(const wxString& text, wxUniChar c);
