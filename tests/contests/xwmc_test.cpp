/*
 * Checks a distance contest on the VHF and higher bands: the points rule on its own, then contacts
 * logged through LogXW, the grid and the statistics. A contact is judged by call, band, mode class
 * and UTC day, and its points come from the distance to the locator given in its comment text. The
 * tests set the clock before logging or building a grid, as the day decides both repeats and the
 * day score. Stored rows are compared with the points rule and with the outcome of a re-score.
 */
#include "contests/contest_table.h"
#include "contests/xwmc.h"

#include "contests/contest_texts.h"
#include "lctr_fixture.h"
#include "scoring/scans.h"
#include "core/entry_rules.h"
#include "contests/stat_bins.h"

using namespace testing_support;

// Each begun 100 km counts as one step. On 2 m a step is worth 3 points: 300 km is exactly 3 steps
// and gives 9, 301 km begins a fourth and gives 12. A distance of 0 has no step and gives nothing.
TEST(XwmcRules, StartedHundredKilometreStepsTimesTheBandFactor)
{
    struct Case {
        int km;
        const char* band;
        int points;
    } cases[] = {
        {250, "  2 m ", 9}, {300, "  2 m ", 9}, {301, "  2 m ", 12}, {99, " 23 cm", 8}, {1, "  6 m ", 2},
        {0, "  2 m ", 0},   {150, "  3 cm", 20}, {120, " 70 cm", 10}, {100, "  2 m ", 3}, {101, "  2 m ", 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XwPointsForKm(c.km, wxString::FromUTF8(c.band)), c.points) << c.km << " km on " << c.band;
    // CW and FM fall into one class with phone, so changing between them does not make a new
    // contact; only DIG stands apart.
    EXPECT_EQ(XwModeClass(wxT("CW ")), wxT("PH "));
    EXPECT_EQ(XwModeClass(wxT("FM ")), wxT("PH "));
    EXPECT_EQ(XwModeClass(wxT("DIG")), wxT("DIG"));
}

class XwmcLog : public LctrLogTest<XwContestNumber> {
protected:
    // The comment carries the other station's locator, from which the distance is worked out; an
    // empty one logs a contact without a distance.
    LogResult Xw(const char* time, const char* call, const char* comment, const char* mode = "SSB",
                 const char* band = " 70 cm")
    {
        return LogAt(wxString::FromUTF8(time), wxString::FromUTF8(call), wxString::FromUTF8(band),
                     wxString::FromUTF8(mode), wxString::FromUTF8(comment), LogXW);
    }
};

TEST_F(XwmcLog, OncePerBandModeClassAndUtcDay)
{
    ASSERT_TRUE(Xw("2026-01-10 10:00:00", "VK3AB", "QF22le").stored);
    ASSERT_TRUE(Xw("2026-01-10 23:59:00", "VK3AB", "QF22le", "FM ").stored);  // the same analog class
    ASSERT_TRUE(Xw("2026-01-10 23:59:30", "VK3AB", "QF22le", "CW ").stored);
    // Logged after the 23:59:30 contact but with an earlier time. The expected statuses follow the
    // order of logging, not the clock.
    ASSERT_TRUE(Xw("2026-01-10 12:00:00", "VK3AB", "QF22le", "DIG").stored);  // digital counts apart
    // Only 30 seconds after the last analog contact, but the UTC date has changed, so it counts
    // again.
    ASSERT_TRUE(Xw("2026-01-11 00:00:00", "VK3AB", "QF22le").stored);         // the next UTC day
    ASSERT_TRUE(Xw("2026-01-11 00:01:00", "VK3AB", "QF22le", "SSB", "  2 m ").stored);
    ASSERT_TRUE(Xw("2026-01-11 00:02:00", "VK2OWN", "QF22le").stored);
    ASSERT_TRUE(Xw("2026-01-11 00:03:00", "VK3CD", "").stored);  // no locator: counts, no points
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"", "D", "D", "", "", "", "I", ""}));
    const auto rows = Rows();
    EXPECT_EQ(rows[7].points, "0");
    EXPECT_EQ(rows[7].heading, "");
    // The stored heading begins with the distance in km, so the expected points can be worked out
    // from the row itself instead of being fixed here.
    const int km = LeadingInteger(wxString::FromUTF8(rows[0].heading.c_str()));
    EXPECT_EQ(rows[0].points, std::to_string(XwPointsForKm(km, wxT(" 70 cm"))));

    ASSERT_EQ(RunScanDups(DescriptorOf(XwContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), rows);
}

TEST_F(XwmcLog, AnEmptyReceivedFieldIsAccepted)
{
    At(wxT("2026-01-10 10:00:00"));
    EntryFields e = Entry(wxT("VK3AB"), wxT("  2 m "), wxT("SSB"));
    e.nmbRcvd = wxT("");
    ASSERT_TRUE(LogXW(e, nullptr).stored);
    EXPECT_EQ(Column("sql_nmbRcvd")[0], wxT("000"));
    EXPECT_EQ(Column("sql_ALctr")[0], wxT("QF56OD"));
    // The rest of the entry is the one just accepted, so the refusal can only come from the letter
    // in the received number.
    e.nmbRcvd = wxT("5x");
    const LogResult bad = LogXW(e, nullptr);
    EXPECT_FALSE(bad.stored);
    EXPECT_EQ(bad.msgLine2, wxString::FromUTF8(texts::LcErrRcvd));
}

TEST_F(XwmcLog, GridScoreByDayOrWholeLogAndStatisticsByDay)
{
    ASSERT_TRUE(Xw("2026-01-14 10:00:00", "VK3AB", "QF22le").stored);
    ASSERT_TRUE(Xw("2026-01-15 01:00:00", "VK3AB", "QF22le", "DIG", " 23 cm").stored);
    // Must come before the input is filled, as in.now is copied from the shell's clock.
    At(wxT("2026-01-15 02:00:00"));
    XwGridInput in;
    in.band = wxT(" 23 cm");
    in.mode = wxT("SSB");
    in.now = Shell().UtcNow;
    in.rowCount = 10;
    ContestDbUse use;
    LocatorGridModel m = XwGrid(use.db(), in);
    ASSERT_EQ(m.scoreTexts.size(), 3u);
    EXPECT_TRUE(m.scoreTexts[1].StartsWith(wxT("Non-Digital:\n   1"))) << m.scoreTexts[1];
    EXPECT_TRUE(m.scoreTexts[2].StartsWith(wxT("Digital:\n   1"))) << m.scoreTexts[2];
    EXPECT_EQ(m.cells.size(), 1u);  // today's on this band
    // Counts today only. The SSB contact is from the day before, so the non-digital count falls
    // from 1 to 0. The flag stays set for the grids built below.
    in.dayScore = true;
    m = XwGrid(use.db(), in);
    EXPECT_TRUE(m.scoreTexts[1].StartsWith(wxT("Non-Digital:\n   0"))) << m.scoreTexts[1];

    // Typed again in DIG today: a duplicate; in SSB: not.
    in.callText = wxT("VK3AB");
    in.mode = wxT("DIG");
    EXPECT_EQ(XwGrid(use.db(), in).entryStatus, 1);
    in.mode = wxT("SSB");
    EXPECT_EQ(XwGrid(use.db(), in).entryStatus, 0);
    in.callText = wxT("VK2OWN");
    m = XwGrid(use.db(), in);
    EXPECT_EQ(m.warning, wxString::FromUTF8(texts::LcWarnOwnCall));
    EXPECT_FALSE(m.beep);

    StatBins bins;
    CollectContestStats(DescriptorOf(XwContestNumber), wxT("All"), bins);
    // For this contest the bins are days of the month: the contacts of the 14th and 15th land in
    // bins 14 and 15, and the period runs from 1 to 31.
    EXPECT_EQ(bins.hours[15].qsos, 1);
    EXPECT_EQ(bins.hours[14].qsos, 1);
    EXPECT_EQ(bins.period.activeFirst, 1);
    EXPECT_EQ(bins.period.activeLast, 31);
    // The same bins are passed in again. Bin 14 held 1 and now reads 0, so the collector starts
    // afresh instead of adding to what is there.
    CollectContestStats(DescriptorOf(XwContestNumber), wxT(" 23 cm"), bins);
    EXPECT_EQ(bins.hours[14].qsos, 0);
}
