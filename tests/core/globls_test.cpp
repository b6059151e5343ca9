/*
 * Checks the shared helpers for locators, dates, times and plain text. Locators are followed from
 * recognising their shape, through picking one out of typed text, to converting them to degrees
 * and back. Dates stay strings throughout, and day numbers, weekdays and the next day are worked
 * out from them and checked against each other. The text tests fill buffers with 'x' beforehand,
 * so that a byte written too far shows up.
 */
#include "core/globls.h"

#include <gtest/gtest.h>
#include <cstring>
#include <ctime>
#include <string>

TEST(GloblsLocator, ShapeTests)
{
    // The first pair of letters runs from A to R and the later pair from A to X, in either case,
    // so "SF22le" and "QF22ly" fail. IsLocator takes six or eight characters and IsLocator4
    // exactly four; no text passes both.
    struct Case {
        const char* text;
        bool six8, four;
    };
    const Case cases[] = {
        {"QF22le", true, false},   {"qf22LE44", true, false}, {"AA00aa", true, false},
        {"RR99xx99", true, false}, {"QF22", false, true},     {"rf80", false, true},
        {"RF8", false, false},     {"QF22le4", false, false}, {"SF22le", false, false},
        {"QS22le", false, false},  {"QF22ly", false, false},  {"QF2Ale", false, false},
        {"QF22le4a", false, false}, {"QF22le44aa", false, false}, {"", false, false},
        {"QF22 ", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLocator(c.text), c.six8) << c.text;
        EXPECT_EQ(IsLocator4(c.text), c.four) << c.text;
    }
}

TEST(GloblsLocator, GetLocatorTakesFirstToken)
{
    struct Case {
        const char* text;
        // Kind 0 accepts every length, 1 only four characters, 2 only six or eight.
        int kind;
        const char* out;
    };
    // Leading blanks, commas and semicolons are skipped, and the first token alone is judged:
    // "VK3ABC QF22" gives nothing although a locator follows. A tab ends a token but is not
    // skipped in front of one. What is found comes back in capitals.
    const Case cases[] = {
        {"qf22le, more words", 0, "QF22LE"},
        {"qf22le, more words", 1, ""},
        {"qf22le, more words", 2, "QF22LE"},
        {"QF22", 2, ""},
        {"QF22", 1, "QF22"},
        {"qf22", 0, "QF22"},
        {" ;,qf22le44;QF23", 0, "QF22LE44"},
        {"QF22le   ", 2, "QF22LE"},
        {"QF22le\t", 0, "QF22LE"},
        {"VK3ABC QF22", 0, ""},
        {"   ", 0, ""},
        {",;, ,", 0, ""},
        {"", 0, ""},
        {"QF22L", 0, ""},
        {"QF22LE4 QF22", 0, ""},
        {"\t qf22le", 0, ""},
    };
    // Only the first 127 characters are read.
    EXPECT_EQ(GetLocator(wxString(' ', 123) + wxT("QF22"), 0), wxT("QF22"));
    // 123 blanks leave room for four characters, so "QF22LE" is cut to a valid "QF22". With 124
    // blanks only "QF2" is left, which is no locator.
    EXPECT_EQ(GetLocator(wxString(' ', 123) + wxT("QF22LE"), 0), wxT("QF22"));
    EXPECT_EQ(GetLocator(wxString(' ', 124) + wxT("QF22"), 0), wxT(""));
    for (const Case& c : cases)
        EXPECT_EQ(GetLocator(c.text, c.kind), wxString(c.out)) << '"' << c.text << "\" kind " << c.kind;
}

TEST(GloblsLocator, CentresOfSquares)
{
    double lat = 0, lon = 0;
    // Q is 16 and F is 5, counting from A as 0. Longitude is 16 * 20 - 180 + 2 * 2 = 144 and
    // latitude 5 * 10 - 90 + 2 = -38, the south-west corner. Half a square, 1 and 0.5 degrees,
    // leads to the centre.
    Locator4ToLatLon("qf22", lat, lon);
    EXPECT_DOUBLE_EQ(lon, 145.0);
    EXPECT_DOUBLE_EQ(lat, -37.5);

    LocatorToLatLon("QF22le", lat, lon);
    // Each letter step is 1/12 degree of longitude or 1/24 of latitude; l is 11 and e is 4, and
    // the extra half leads to the centre. Two more digits divide these steps by ten.
    EXPECT_NEAR(lon, 144.0 + 11.5 / 12.0, 1e-9);
    EXPECT_NEAR(lat, -38.0 + 4.5 / 24.0, 1e-9);
    LocatorToLatLon("qf22LE44", lat, lon);
    EXPECT_NEAR(lon, 144.0 + 11.0 / 12.0 + 4.5 / 120.0, 1e-9);
    EXPECT_NEAR(lat, -38.0 + 4.0 / 24.0 + 4.5 / 240.0, 1e-9);

    // Preset to 99 to show that a four-character locator, which this function does not take, sets
    // both results to 0 rather than leaving them alone.
    lat = lon = 99;
    LocatorToLatLon("QF22", lat, lon);
    EXPECT_EQ(lat, 0.0);
    EXPECT_EQ(lon, 0.0);

    // A text too short for a square still gives numbers, not a crash.
    Locator4ToLatLon("Q", lat, lon);
}

TEST(GloblsLocator, LatLonToLocator)
{
    struct Case {
        const char* lat;
        const char* lon;
        const char* out;
    };
    // For -37.8 and 145 the shifted values are 52.2 and 325. Longitude: 325 is 16 * 20 + 2 * 2 +
    // 1, giving Q, 2, then 1 * 12 = 12 for m and 0. Latitude: 5 * 10 + 2 + 0.2, giving F, 2, then
    // 0.2 * 24 = 4.8 for e and 8.
    const Case cases[] = {
        {"-37.8", "145", "QF22me08"},
        {"37:48:00S", "145", "QF22me08"},
        {"51.5", "-0.125", "IO91wm50"},
        {"0", "0", "JJ00aa00"},
    };
    for (const Case& c : cases) {
        char out[10];
        std::memset(out, 'x', sizeof out);
        LatLonToLocator(out, c.lat, c.lon);
        EXPECT_STREQ(out, c.out) << c.lat << " " << c.lon;
        // Eight characters and the closing null take nine bytes; the tenth must stay untouched.
        EXPECT_EQ(out[9], 'x');
    }

    // The centre of an 8-character locator gives that locator back.
    for (const char* loc : {"QF22le44", "IO91wm50", "AA00aa00", "RR99xx99", "FN31pr21"}) {
        double lat = 0, lon = 0;
        LocatorToLatLon(loc, lat, lon);
        char out[9];
        // Eight decimals are ample: a centre lies 1/480 degree from the nearest edge, so rounding
        // cannot move it into the next square.
        LatLonToLocator(out, wxString::FromCDouble(lat, 8), wxString::FromCDouble(lon, 8));
        EXPECT_EQ(wxString(out).Upper(), wxString(loc).Upper()) << loc;
    }
}

TEST(GloblsLocator, ParseDegrees)
{
    struct Case {
        const char* text;
        double value;
    };
    // Each part after a colon counts for a sixtieth of the one before, and an empty part counts as
    // 0: "37::36" is 37 + 36 / 3600 = 37.01. A minus sign, or S or W at the end, negates the whole
    // sum, not just the degrees. A letter in front spoils the degrees, so "E145:15" keeps only its
    // 15 minutes.
    const Case cases[] = {
        {"-37:30", -37.5}, {"37:30:36W", -37.51}, {"12", 12.0},     {"10:30S", -10.5},
        {"145.25", 145.25}, {"37::36", 37.01},    {"", 0.0},        {"E145:15", 0.25},
        {"145:15E", 145.25}, {"1:0:0:36", 1.0 + 36.0 / 216000.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ParseDegrees(c.text), c.value, 1e-9) << c.text;
}

TEST(GloblsDates, DayNumbersAndWeekdays)
{
    // Day numbers count from 1 on this date, and the Julian day is always 2400000 more. Weekdays
    // run from 0 for Sunday to 6 for Saturday.
    EXPECT_EQ(DateToDayNumber("1858-11-17"), 1);
    EXPECT_EQ(DateToDayNumber("2000-01-01"), 51545);
    EXPECT_EQ(DateToJulianDay("2000-01-01"), 2451545);
    EXPECT_EQ(DateToJulianDay("1858-11-17"), 2400001);
    EXPECT_EQ(DayOfWeek("2000-01-01"), 6);
    EXPECT_EQ(DayOfWeek("2024-02-29"), 4);
    EXPECT_EQ(DayOfWeek("1970-01-01"), 4);
}

TEST(GloblsDates, NextDate)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // A century year has a leap day only if 400 divides it, so 2000 has one and 2100 does not. The
    // year keeps its leading zero in "0999".
    const Case cases[] = {
        {"2100-02-28", "2100-03-01"}, {"2024-02-28", "2024-02-29"}, {"2024-02-29", "2024-03-01"},
        {"2023-02-28", "2023-03-01"}, {"2000-02-28", "2000-02-29"}, {"2024-12-31", "2025-01-01"},
        {"2024-04-30", "2024-05-01"}, {"0999-01-09", "0999-01-10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextDate(c.in), wxString(c.out)) << c.in;
}

// Walking day by day across the century years, every date is valid, the day
// number grows by one and the weekday agrees with the Julian day.
TEST(GloblsDates, CalendarWalkIsConsistent)
{
    // 500 days from each start pass the end of February in 1900, 2000 and 2100 and two turns of
    // the year.
    for (const char* start : {"1899-12-01", "1999-12-01", "2099-12-01"}) {
        wxString date = start;
        int dayNumber = DateToDayNumber(date);
        for (int i = 0; i < 500; ++i) {
            ASSERT_TRUE(IsValidDate(date)) << date;
            EXPECT_EQ(DateToJulianDay(date) - DateToDayNumber(date), 2400000) << date;
            EXPECT_EQ(DayOfWeek(date), (DateToJulianDay(date) + 1) % 7) << date;
            const wxString next = NextDate(date);
            EXPECT_EQ(DateToDayNumber(next), dayNumber + 1) << date;
            dayNumber = DateToDayNumber(next);
            date = next;
        }
    }
}

TEST(GloblsDates, IsValidDate)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // The form is strict: ten characters with dashes in the fifth and eighth place. "2024-1--01"
    // and "20240-1-01" have the right length but still fail.
    const Case cases[] = {
        {"2024-02-29", true},  {"2000-02-29", true},  {"2024-12-31", true},  {"2024-01-01", true},
        {"2100-02-29", false},  // no such day: 2100 is not a leap year
        {"2023-02-29", false}, {"2024-13-01", false}, {"2024-00-10", false}, {"2024-01-00", false},
        {"2024-04-31", false}, {"2024-1-01", false},  {"24-01-2024", false}, {"2024/01/01", false},
        {"2024-1--01", false}, {"20240-1-01", false}, {"2024-01-01 ", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidDate(c.text), c.valid) << c.text;
}

TEST(GloblsDates, IsValidTime)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Both hh:mm and hh:mm:ss are accepted, with two digits in each part. Hour 24 stands for the
    // end of the day, so it is valid only with zero minutes and seconds.
    const Case cases[] = {
        {"24:00", true},   {"24:00:00", true}, {"23:59:59", true},  {"00:00", true},
        {"12:30:05", true}, {"24:01", false},  {"24:00:01", false}, {"25:00", false},
        {"7:30", false},   {"12:60", false},   {"12:30:60", false}, {"12:30:5", false},
        {"1::30", false},  {"0:000:05", false}, {"12:3a", false},  {"-1:30", false},
        {"12-30", false},  {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidTime(c.text), c.valid) << c.text;
}

TEST(GloblsDates, DateTimeStringIsUtc)
{
    EXPECT_EQ(DateTimeString(wxDateTime(static_cast<time_t>(0))), wxString("1970-01-01 00:00:00"));
    EXPECT_EQ(DateTimeString(wxDateTime(static_cast<time_t>(1709251199))), wxString("2024-02-29 23:59:59"));
    // An invalid wxDateTime gives an empty string.
    EXPECT_EQ(DateTimeString(wxDateTime()), wxString());
}

TEST(GloblsText, StrNCopy)
{
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    StrNCopy(buf, "ab", 5);
    // A count of 5 writes six bytes: the text, then nulls up to and including position 5. The
    // buffer therefore needs one byte more than the count, and even a count of 0 writes a null.
    EXPECT_EQ(std::string(buf, 8), std::string("ab\0\0\0\0xx", 8));

    std::memset(buf, 'x', sizeof buf);
    StrNCopy(buf, "abcdefgh", 5);
    EXPECT_EQ(std::string(buf, 8), std::string("abcde\0xx", 8));

    std::memset(buf, 'x', sizeof buf);
    StrNCopy(buf, "abc", 0);
    EXPECT_EQ(std::string(buf, 2), std::string("\0x", 2));
}

TEST(GloblsText, CharacterClassTests)
{
    struct Case {
        const char* text;
        bool alpha, digits, integer;
    };
    // The empty string passes all three tests, so callers that need content must check for it
    // themselves. An integer may have one leading sign, but a sign without digits fails.
    const Case cases[] = {
        {"", true, true, true},          {"abcXYZ", true, false, false}, {"0123", false, true, true},
        {"+12", false, false, true},     {"-7", false, false, true},     {"+", false, false, false},
        {"-", false, false, false},      {"1-2", false, false, false},   {"12 ", false, false, false},
        {"ab1", false, false, false},    {"--1", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAllAlpha(c.text), c.alpha) << c.text;
        EXPECT_EQ(IsAllDigits(c.text), c.digits) << c.text;
        EXPECT_EQ(IsInteger(c.text), c.integer) << c.text;
    }
    // Letters outside ASCII do not count as alphabetic.
    EXPECT_FALSE(IsAllAlpha(wxString::FromUTF8("M\xC3\xA9xico")));
    EXPECT_EQ(CountChar("a;b;;c", ';'), 3);
    EXPECT_EQ(CountChar("", ';'), 0);
}
