/*
 * Checks a contest scored by distance per watt, first as bare rules and then through a stored log.
 * The PoccRules tests call the point and exchange functions directly. The PoccLog tests enter
 * contacts through Po(), read the stored rows back and, in most cases, run RunScanDups, which has
 * to arrive at the same rows as live entry did. The log holds points in hundredths; whole points
 * appear only in the score text, the statistics and the claimed score, and these do not all round
 * the same way.
 */
#include "contests/contest_table.h"
#include "contests/pocc.h"

#include "contests/contest_texts.h"
#include "lctr_fixture.h"
#include "outputs/poc_log.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/stat_bins.h"

using namespace testing_support;

// The expected value is km / watts x 100, times 2 for SSB, 1.5 for CW or 1 for DIG, times the
// square root of 2 for each portable end, and halved when transmitters is 1. The fraction is cut,
// not rounded: 12 km at 5 W on SSB with one end portable is 240 x 2 x 1.41421 = 678.8, so 678.
TEST(PoccRules, HundredthsWithPortableModeAndTransmitterFactors)
{
    // Zero watts must give 0 instead of a division by zero, and -1 transmitters must score like 0.
    struct Case {
        int km, watts;
        bool own, worked;
        const char* mode;
        int transmitters, points;
    } cases[] = {
        {200, 100, true, true, "SSB", 0, 800},   {200, 100, true, true, "CW ", 0, 600},
        {200, 100, true, true, "DIG", 0, 400},   {200, 100, true, true, "SSB", 1, 400},
        {100, 10, false, true, "CW ", 0, 2121},  {300, 5, false, false, "SSB", 0, 12000},
        {300, 5, true, true, "SSB", 0, 24000},   {300, 5, false, true, "SSB", 0, 16970},
        {300, 5, false, false, "CW ", 1, 4500},  {300, 0, false, false, "SSB", 0, 0},
        {300, 5, false, false, "SSB", -1, 12000},
        // Values that fall exactly on a hundredth stay there (binary floating
        // point would give one less): 71 km at home, 10 W, CW is 10.65.
        {71, 10, false, false, "CW ", 0, 1065},  {3, 5, false, false, "CW ", 0, 90},
        {7, 10, true, true, "CW ", 1, 105},      {12, 5, true, false, "SSB", 0, 678},
        {20040, 1, true, true, "SSB", 0, 8016000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PoPointsForKm(c.km, c.watts, c.own, c.worked, wxString::FromUTF8(c.mode), c.transmitters),
                  c.points)
            << c.km << " km " << c.watts << " W " << c.mode;
}

TEST(PoccRules, StoredExchangeMarks)
{
    // The stored form is four digits and one mark. The letter may stand on either side of the
    // digits; M becomes P, and 12PQ ends as Q. Without a letter the prefix flag decides, so an
    // empty text becomes 0000Q or 0000P.
    struct Case {
        const char* received;
        bool prefix;
        const char* stored;
    } cases[] = {{"P12", false, "0012P"}, {"12Q", false, "0012Q"}, {"", false, "0000Q"}, {"", true, "0000P"},
                 {"12PQ", false, "0012Q"}, {"M5", false, "0005P"}, {"7", true, "0007P"}, {"p3", false, "0003P"}};
    for (const Case& c : cases)
        EXPECT_EQ(PoReceivedText(wxString::FromUTF8(c.received), c.prefix), wxString::FromUTF8(c.stored))
            << c.received;
    EXPECT_EQ(PoSentText(12, true), wxT("0012P"));
    EXPECT_EQ(PoSentText(3, false), wxT("0003Q"));
    EXPECT_TRUE(PoPortableMark(wxT("0012P")));
    EXPECT_FALSE(PoPortableMark(wxT("0012Q")));
    // A mark without digits does not count as portable.
    EXPECT_FALSE(PoPortableMark(wxT("P")));
}

class PoccLog : public LctrLogTest<PoContestNumber> {
protected:
    // Sets the clock before storing, so contacts take the time given here. The locator travels in
    // the comment field and the power in the fifth field.
    LogResult Po(const char* time, const char* call, const char* comment, const char* band = " 20 m ",
                 const char* mode = "SSB", const char* power = "10", const char* received = "12P")
    {
        At(wxString::FromUTF8(time));
        EntryFields e = Entry(wxString::FromUTF8(call), wxString::FromUTF8(band), wxString::FromUTF8(mode),
                              wxString::FromUTF8(received));
        // Left empty, so the number and mark in sql_nmbSent come from LogPO and not from typed
        // text.
        e.exchSent = wxT("");
        e.nameCmnt = wxString::FromUTF8(comment);
        e.fifth = wxString::FromUTF8(power);
        return LogPO(e, nullptr);
    }
};

TEST_F(PoccLog, OncePerBandAndModeForTheWholeContest)
{
    ASSERT_TRUE(Po("2026-03-07 10:00:00", "VK3AB", "QF22").stored);
    ASSERT_TRUE(Po("2026-03-08 10:00:00", "VK3AB/P", "QF22").stored);          // the next day: repeat
    ASSERT_TRUE(Po("2026-03-08 10:01:00", "VK3AB", "QF22", " 20 m ", "CW ").stored);
    ASSERT_TRUE(Po("2026-03-08 10:02:00", "VK3AB", "QF22", " 40 m ").stored);
    ASSERT_TRUE(Po("2026-03-08 10:03:00", "VK2OWN", "QF22", " 80 m ").stored);
    ASSERT_TRUE(Po("2026-03-08 10:04:00", "VK2OWN", "QF22", " 80 m ").stored);  // own call never blocks
    ASSERT_TRUE(Po("2026-03-08 10:05:00", "VK4XY", "no locator", " 10 m ", "DIG", "5", "3").stored);
    // A change of band or mode makes the same station count again; a new day or an added /P does
    // not. The second own call is "I" and not "D", because an invalid row is no earlier contact.
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"", "D", "", "", "I", "I", ""}));
    const auto rows = Rows();
    // Without a readable locator the distance falls back to 71 km and the heading to "?".
    EXPECT_EQ(rows[6].heading, "71/?");
    EXPECT_EQ(rows[6].points, "1420");  // 71 / 5 x 100, both at home, DIG
    EXPECT_EQ(Column("sql_nmbRcvd")[6], wxT("0003Q"));
    EXPECT_EQ(Column("sql_nmbSent")[0], wxT("0001Q"));
    // The 5 W typed for 10 m DIG is kept in slot 14, three modes to a band.
    EXPECT_EQ(Config().cf_BandTxPwr[4 * 3 + 2], 5);

    ASSERT_EQ(RunScanDups(DescriptorOf(PoContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), rows);
}

TEST_F(PoccLog, ExactHundredthsInTheLogTheRescoreAndTheClaimedScore)
{
    // Both at home, no locator (71 km): 10 W CW is 10.65 points, 83 W DIG
    // 0.85; 11.50 points claim 12 (11.49 would claim 11).
    ASSERT_TRUE(Po("2026-03-07 10:00:00", "VK3AB", "", " 20 m ", "CW ", "10", "12").stored);
    ASSERT_TRUE(Po("2026-03-07 10:01:00", "VK3AC", "", " 20 m ", "DIG", "83", "13").stored);
    // Reads the log afresh on each call, so the same check serves before and after the re-score.
    const auto points = [this] {
        std::vector<std::string> p;
        for (const Row& r : Rows())
            p.push_back(r.points);
        return p;
    };
    EXPECT_EQ(points(), (std::vector<std::string>{"1065", "85"}));
    ASSERT_EQ(RunScanDups(DescriptorOf(PoContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(points(), (std::vector<std::string>{"1065", "85"}));

    ContestDbUse use;
    PocForm form;
    form.callSign = wxT("VK2OWN");
    // The form takes hundredths, 1065 + 85 = 1150; PocLogBytes turns them into whole points.
    form.claimedScore = static_cast<std::int32_t>(PoLogPoints(use.db()));
    EXPECT_EQ(form.claimedScore, 1150);
    const std::string file = PocLogBytes(form, ReadPocRows(use.db()));
    EXPECT_NE(file.find("\nCLAIMED-SCORE: 12\n"), std::string::npos) << file;
}

// A mobile ("M" received) is portable for the score: a portable station
// working it scores twice the home points, as for "P", not 1.414 times as
// for a home station ("Q").  The log stores the rule's "P".
TEST_F(PoccLog, MobileScoresAsPortable)
{
    Config().cf_PortStn = 1;
    ASSERT_TRUE(Po("2026-03-07 10:00:00", "VK3AB", "", " 20 m ", "SSB", "10", "12M").stored);
    ASSERT_TRUE(Po("2026-03-07 10:01:00", "VK3AC", "", " 20 m ", "SSB", "10", "M13").stored);
    ASSERT_TRUE(Po("2026-03-07 10:02:00", "VK3AD", "", " 20 m ", "SSB", "10", "14P").stored);
    ASSERT_TRUE(Po("2026-03-07 10:03:00", "VK3AE", "", " 20 m ", "SSB", "10", "15Q").stored);
    EXPECT_EQ(Column("sql_nmbRcvd"), (std::vector<wxString>{wxT("0012P"), wxT("0013P"), wxT("0014P"), wxT("0015Q")}));
    // 71 km at 10 W on phone is 14.20 points at home.
    std::vector<std::string> points;
    for (const Row& r : Rows())
        points.push_back(r.points);
    // Two portable ends double 1420 to 2840; one gives 1420 x 1.41421 = 2008.2, cut to 2008.
    EXPECT_EQ(points, (std::vector<std::string>{"2840", "2840", "2840", "2008"}));
    const auto rows = Rows();
    ASSERT_EQ(RunScanDups(DescriptorOf(PoContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(), rows);
}

TEST_F(PoccLog, PowerZeroIsRefusedAtEntryAndScoresNothingInTheRescore)
{
    const LogResult bad = Po("2026-03-07 10:00:00", "VK3AB", "QF22", " 20 m ", "SSB", "0");
    EXPECT_FALSE(bad.stored);
    EXPECT_EQ(bad.msgLine2, wxString::FromUTF8(texts::PoErrPowerZero));
    // The focus goes to the fifth field, where the power is typed.
    EXPECT_EQ(bad.pendingKey, keycode::FocusFifth);
    ASSERT_TRUE(Po("2026-03-07 10:00:00", "VK3AB", "QF22").stored);
    // Entry refuses a missing power, so the row is emptied by hand to bring one before the
    // re-score.
    SetColumn(Rows()[0].rowId, "sql_txPower", wxT(""));
    ASSERT_EQ(RunScanDups(DescriptorOf(PoContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows()[0].points, "0");
}

TEST_F(PoccLog, ScoreInWholePointsAndStatisticsFromTheFirstContact)
{
    // Saturday 10:45 first; 11:30 is 45 minutes later, 11:50 an hour and five.
    ASSERT_TRUE(Po("2026-03-07 10:45:00", "VK3AB", "QF22").stored);
    ASSERT_TRUE(Po("2026-03-07 11:30:00", "VK3AC", "QF22").stored);
    ASSERT_TRUE(Po("2026-03-07 11:50:00", "VK3AD", "QF22", " 40 m ").stored);
    for (const Row& r : Rows())
        SetColumn(r.rowId, "sql_Points", r.rowId == Rows()[0].rowId ? wxT("250") : r.rowId == Rows()[1].rowId ? wxT("260") : wxT("40"));
    PoGridInput in;
    in.band = wxT(" 20 m ");
    in.mode = wxT("SSB");
    in.rowCount = 10;
    {
        ContestDbUse use;
        const LocatorGridModel m = PoGrid(use.db(), in);
        // The score covers all bands and rounds: 250 + 260 + 40 = 550 hundredths, shown as 6. The
        // cells list the two 20 m contacts only.
        EXPECT_EQ(m.scoreTexts[2], wxT("  Score:\n      6"));
        EXPECT_EQ(m.cells.size(), 2u);
        in.callText = wxT("VK3AB");
        EXPECT_EQ(PoGrid(use.db(), in).entryStatus, 1);
        in.mode = wxT("CW ");
        EXPECT_EQ(PoGrid(use.db(), in).entryStatus, 0);
    }
    StatBins bins;
    CollectContestStats(DescriptorOf(PoContestNumber), wxT("All"), bins);
    // Hours are counted from the first contact, not the clock: 11:30 still falls in the hour begun
    // at 10:45, and 11:50 opens the next.
    EXPECT_EQ(bins.hours[10].qsos, 2);
    EXPECT_EQ(bins.hours[11].qsos, 1);
    EXPECT_EQ(bins.hours[10].points, 5);  // 510 hundredths cut to whole points
    EXPECT_EQ(bins.period.activeFirst, 10);
    EXPECT_EQ(bins.period.activeLast, 18);
    CollectContestStats(DescriptorOf(PoContestNumber), wxT(" 40 m "), bins);
    EXPECT_EQ(bins.hours[10].qsos, 0);
    // The 40 m contact alone is worth 40 hundredths, so a running total of 5 shows that the other
    // bands are included.
    EXPECT_EQ(bins.hours[11].runTotal, 5);
}
