#include "core/dates.h"

#include <gtest/gtest.h>

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

}  // namespace

TEST(CalendarHelpers, WeekdaysFollowTheGregorianCalendar)
{
    // 1 = Sunday .. 7 = Saturday; 1900 and 2100 are not leap years, 2000 is.
    EXPECT_EQ(WeekdayNumber(W("2024-02-29")), 5);
    EXPECT_EQ(WeekdayNumber(W("2000-01-01")), 7);
    EXPECT_EQ(WeekdayNumber(W("1900-03-01")), 5);
    EXPECT_EQ(WeekdayNumber(W("2100-02-28")), 1);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
}

TEST(CalendarHelpers, SaturdaysOfAMonth)
{
    EXPECT_EQ(NthSaturday(2021, 7, 3), W("2021-07-17"));
    EXPECT_EQ(NthSaturday(2024, 3, 1), W("2024-03-02"));
    EXPECT_EQ(NthSaturday(2020, 2, 5), W("2020-02-29"));
    // The last Saturday whose Sunday is still in the month: never the 30th
    // of November or the 31st of August.
    EXPECT_EQ(SaturdayBefore(2019, 11, 30), W("2019-11-23"));
    EXPECT_EQ(SaturdayBefore(2019, 8, 31), W("2019-08-24"));
    EXPECT_EQ(SaturdayBefore(2020, 8, 31), W("2020-08-29"));
    // d <= 0: the last Saturday on or before day -d.
    EXPECT_EQ(SaturdayBefore(2020, 2, -29), W("2020-02-29"));
    EXPECT_EQ(SaturdayBefore(2100, 2, -28), W("2100-02-27"));
    // Stepping back across the month start gives a real date.
    EXPECT_EQ(SaturdayBefore(2024, 6, 1), W("2024-05-25"));
}
