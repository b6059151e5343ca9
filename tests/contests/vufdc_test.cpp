#include "contests/contest_table.h"
#include "contests/vufdc.h"

#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "lctr_fixture.h"
#include "scoring/scans.h"
#include "core/entry_rules.h"
#include "contests/stat_bins.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

TEST(VufdcRules, PointsOverTheBandFactors)
{
    struct Case {
        int km;
        const char* band;
        int points;
    } cases[] = {
        {0, "  2 m ", 5},      {0, "  6 m ", 9},       {0, " 70 cm", 14},     {0, " 23 cm", 19},
        {0, "1.25cm", 50},     {850, "  2 m ", 702},   {850, " 23 cm", 3145}, {701, " 70 cm", 1893},
        {800, " 70 cm", 1893}, {801, " 70 cm", 1895},  {701, " 23 cm", 2594}, {100, "  6 m ", 170},
        {150, "  3 cm", 1110}, {500, " 20 m ", 0},     {700, "  6 m ", 1190}, {1000, "  6 m ", 1195},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VuPointsForKm(c.km, wxString::FromUTF8(c.band)), c.points) << c.km << " km on " << c.band;
}

TEST(VufdcRules, HeadingsAndScoreOfAContact)
{
    Shell().ContestNumber = VuContestNumber;
    // No locator, or one that is not 6 or 8 characters: 0 km counts as 5.
    for (const char* comment : {"", "QF22", "nice chap", "QF22abc"}) {
        const VuScore s = VuScoreOf(wxT("QF56od"), wxString::FromUTF8(comment), wxT("  2 m "));
        EXPECT_EQ(s.heading, wxT("0/?")) << comment;
        EXPECT_EQ(s.points, 5) << comment;
    }
    const VuScore far = VuScoreOf(wxT("QF56od"), wxT("QF22le fine"), wxT(" 23 cm"));
    const int km = LeadingInteger(far.heading);
    EXPECT_GT(km, 600);
    EXPECT_LT(km, 800);
    EXPECT_EQ(far.points, VuPointsForKm(km, wxT(" 23 cm")));
    EXPECT_EQ(far.activatedSquare, wxT("qf56"));
    EXPECT_EQ(far.workedSquare, wxT("qf22"));
}

TEST(VufdcRules, VerdictsAtTheWindowsEdges)
{
    const std::int64_t ten = *ContactMinute(wxT("2026-11-21 10:00:00"));
    const std::vector<VuEarlier> counted = {{ten, wxT("qf56"), wxT("qf22")}};
    struct Case {
        int minutes;  // from 10:00
        const char* activated;
        const char* worked;
        bool own;
        VuVerdict verdict;
    } cases[] = {
        {90, "qf56", "qf22", false, VuVerdict::Duplicate},
        {119, "qf56", "qf22", false, VuVerdict::Duplicate},  // 11:59: the window's end
        {120, "qf56", "qf22", false, VuVerdict::Counts},     // 12:00: outside
        {-119, "qf56", "qf22", false, VuVerdict::Duplicate},  // entered later, made earlier
        {-120, "qf56", "qf22", false, VuVerdict::Counts},
        {90, "qf56", "qf33", false, VuVerdict::Counts},   // another worked square
        {90, "qf56", "", false, VuVerdict::NoLocator},    // no worked square
        {120, "qf56", "", false, VuVerdict::Counts},      // none needed outside the window
        {90, "qf57", "qf22", false, VuVerdict::Counts},   // moved to another square
        {90, "qf57", "", false, VuVerdict::Counts},
        {600, "qf56", "qf22", true, VuVerdict::OwnCall},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VuDecide(c.own, ten + c.minutes, wxString::FromUTF8(c.activated), wxString::FromUTF8(c.worked),
                           counted),
                  c.verdict)
            << c.minutes << " " << c.activated << " " << c.worked;
    EXPECT_EQ(VuEntryValue(VuVerdict::Duplicate), 1);
    EXPECT_EQ(VuEntryValue(VuVerdict::NoLocator), -2);
    EXPECT_EQ(VuEntryValue(VuVerdict::OwnCall), -1);
    EXPECT_EQ(VuEntryValue(VuVerdict::Counts), 0);
}

class VufdcLog : public LctrLogTest<VuContestNumber> {
protected:
    LogResult Vu(const char* time, const char* call, const char* comment, const char* band = "  2 m ",
                 const char* mode = "SSB")
    {
        return LogAt(wxString::FromUTF8(time), wxString::FromUTF8(call), wxString::FromUTF8(band),
                     wxString::FromUTF8(mode), wxString::FromUTF8(comment), LogVU);
    }
};

TEST_F(VufdcLog, RepeatsWithinTwoHoursNeedAnotherSquare)
{
    ASSERT_TRUE(Vu("2026-11-21 10:00:00", "VK3AB", "QF22le").stored);
    ASSERT_TRUE(Vu("2026-11-21 11:30:00", "VK3AB/P", "QF22ab").stored);  // same worked square
    ASSERT_TRUE(Vu("2026-11-21 11:31:00", "VK3AB", "").stored);          // no locator
    ASSERT_TRUE(Vu("2026-11-21 11:32:00", "VK3AB", "QF33ab", "  2 m ", "CW ").stored);  // moved; mode not compared
    ASSERT_TRUE(Vu("2026-11-21 11:33:00", "VK3AB", "QF22le", " 70 cm").stored);  // another band
    ASSERT_TRUE(Vu("2026-11-21 12:00:00", "VK3AB", "QF22le").stored);  // 10:00 out of reach, 11:32 elsewhere
    ASSERT_TRUE(Vu("2026-11-21 12:02:00", "VK3AB", "QF33le").stored);  // 11:32 went to this square
    ASSERT_TRUE(Vu("2026-11-21 12:01:00", "VK2OWN", "QF56oe").stored);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"", "D", "I", "", "", "", "D", "I"}));
    const auto rows = Rows(true);
    EXPECT_EQ(rows[1].points, "");
    EXPECT_EQ(rows[1].heading, "");
    EXPECT_EQ(rows[0].aSquare, "qf56");
    EXPECT_EQ(rows[3].wSquare, "qf33");

    // The operator moves to another activated square: nothing of the first blocks.
    SetField(Config().cf_ActvLctr, wxT("QF57AA"));
    ASSERT_TRUE(Vu("2026-11-21 12:10:00", "VK3AB", "QF22le").stored);
    EXPECT_EQ(Statuses().back(), "");
}

TEST_F(VufdcLog, PostContestEntryJudgesByTheContactsOwnTime)
{
    ASSERT_TRUE(Vu("2026-11-21 10:00:00", "VK3AB", "QF22le").stored);
    Shell().PostContestMode = 1;
    ScriptedAsker asker;  // each earlier time is confirmed
    asker.Queue(Answer::Yes);
    asker.Queue(Answer::Yes);
    ASSERT_TRUE(Vu("2026-11-21 08:01:00", "VK3AB", "QF22ab").stored);  // inside the window before 10:00
    ASSERT_TRUE(Vu("2026-11-21 08:00:00", "VK3AB", "QF22ab").stored);  // just outside it
    Shell().PostContestMode = 0;
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"", "D", ""}));
}

TEST_F(VufdcLog, EntryChecksAndTheStoredRow)
{
    EntryFields e = Entry(wxT(""), wxT("  2 m "), wxT("SSB"), wxT("x"));
    e.exchSent = wxT("5");
    const LogResult bad = LogVU(e, nullptr);
    EXPECT_FALSE(bad.stored);
    EXPECT_EQ(bad.msgLine1, wxString::FromUTF8(texts::ErrNoCallsign));
    EXPECT_EQ(bad.msgLine2, wxString::FromUTF8(texts::LcErrRcvd));

    Shell().NextSerial = 7;
    wxString serial;
    At(wxT("2026-11-21 10:00:00"));
    e = Entry(wxT("VK3AB"), wxT("  6 m "), wxT("SSB"), wxT("59012"));
    e.nameCmnt = wxT("  ");
    const LogResult r = LogVU(e, &serial);
    ASSERT_TRUE(r.stored);
    EXPECT_TRUE(r.countQso);
    EXPECT_EQ(Shell().NextSerial, 8);
    EXPECT_EQ(Column("sql_nmbSent")[0], wxT("007"));
    EXPECT_EQ(Column("sql_nmbRcvd")[0], wxT("012"));
    EXPECT_EQ(Column("sql_ALctr")[0], wxT("qf56od"));
    EXPECT_EQ(Column("sql_Heading")[0], wxT("0/?"));
    EXPECT_EQ(Column("sql_Points")[0], wxT("9"));
    EXPECT_EQ(Column("sql_nALctr")[0], wxT(" "));
}

TEST_F(VufdcLog, ManualFrequencyPassesTheBandCheck)
{
    bool remember = false;
    EXPECT_EQ(VuManualFreq(wxT("144150"), wxT("  2 m "), &remember), wxT("144150"));
    EXPECT_TRUE(remember);
    EXPECT_EQ(VuManualFreq(wxT("7050"), wxT("  2 m "), &remember), wxT(""));
    EXPECT_FALSE(remember);
    EXPECT_EQ(VuManualFreq(wxT(""), wxT("  2 m "), &remember), wxT(""));
}

TEST_F(VufdcLog, GridVerdictWarningsAndTimeToGo)
{
    ASSERT_TRUE(Vu("2026-11-21 10:00:00", "VK3AB", "QF22le").stored);
    At(wxT("2026-11-21 10:30:00"));
    VuGridInput in;
    in.callText = wxT("VK3AB");
    in.band = wxT("  2 m ");
    in.mode = wxT("SSB");
    in.comment = wxT("QF22le");
    in.now = Shell().UtcNow;
    in.timeToGo = true;
    in.rowCount = 10;
    ContestDbUse use;
    LocatorGridModel m = VuGrid(use.db(), in);
    EXPECT_EQ(m.entryStatus, 1);
    EXPECT_EQ(m.warning, wxString::FromUTF8(texts::VuWarnDup));
    ASSERT_EQ(m.cells.size(), 1u);
    EXPECT_TRUE(m.cells[0].text.Contains(wxT("--01:30"))) << m.cells[0].text;
    EXPECT_TRUE(m.cells[0].text.EndsWith(wxT("qf22le"))) << m.cells[0].text;

    in.comment = wxT("");
    m = VuGrid(use.db(), in);
    EXPECT_EQ(m.entryStatus, -2);
    EXPECT_EQ(m.entryStatusColour, EntryStatusColour::Warning);

    in.callText = wxT("VK2OWN");
    m = VuGrid(use.db(), in);
    EXPECT_EQ(m.entryStatus, -1);
    EXPECT_EQ(m.warning, wxString::FromUTF8(texts::LcWarnOwnCall));

    // Without a call: the score labels and the summary with the band marked.
    in.callText = wxT("");
    m = VuGrid(use.db(), in);
    ASSERT_TRUE(m.showScore);
    EXPECT_EQ(m.scoreTexts[0], wxT("QSOs:\n      1"));
    EXPECT_EQ(m.scoreTexts[2], wxString::Format(wxT("      Score:\n      %s"), Column("sql_Points")[0]));
    ASSERT_EQ(m.summary.size(), 14u);
    EXPECT_TRUE(m.summary[1].current);
    EXPECT_FALSE(m.summary[0].current);
}

TEST_F(VufdcLog, RescoreGivesTheLiveVerdictsAndKeepsOutsideThePeriod)
{
    const char* times[] = {"2026-11-21 01:59:00", "2026-11-21 02:00:00", "2026-11-21 03:00:00",
                           "2026-11-21 09:59:00", "2026-11-21 10:00:00"};
    for (const char* t : times)
        ASSERT_TRUE(Vu(t, "VK3AB", "QF22le").stored);
    ASSERT_TRUE(Vu("2026-11-21 10:05:00", "VK2OWN", "QF22le").stored);
    const auto live = Rows(true);
    ASSERT_EQ(RunScanDups(DescriptorOf(VuContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Rows(true), live);

    ScanPeriod period;
    period.on = true;
    period.start = wxDateTime(21, wxDateTime::Nov, 2026, 2, 0, 0).FromTimezone(wxDateTime::UTC);
    ASSERT_EQ(RunScanDups(DescriptorOf(VuContestNumber), wxT("All"), {}, period), ScanOutcome::Rescored);
    const auto rows = Rows(true);
    // 01:59 and 10:00 keep the cleared values; 02:00 counts, 03:00 repeats
    // it, 09:59 counts again.
    EXPECT_EQ(rows[0].status, "");
    EXPECT_EQ(rows[0].points, "");
    EXPECT_EQ(rows[0].aSquare, "");
    EXPECT_EQ(rows[1].status, "");
    EXPECT_NE(rows[1].points, "");
    EXPECT_EQ(rows[2].status, "D");
    EXPECT_EQ(rows[3].status, "");
    EXPECT_EQ(rows[4].status, "");
    EXPECT_EQ(rows[4].points, "");
    EXPECT_EQ(rows[5].status, "");  // outside the period even the own call keeps the cleared status
}

TEST_F(VufdcLog, StatisticsPeriodBySeason)
{
    StatBins bins;
    CollectContestStats(DescriptorOf(VuContestNumber), wxT("All"), bins);
    EXPECT_EQ(bins.period.activeFirst, 1);
    EXPECT_EQ(bins.period.activeLast, 25);
    ASSERT_TRUE(Vu("2026-06-20 03:15:00", "VK3AB", "QF22le").stored);
    CollectContestStats(DescriptorOf(VuContestNumber), wxT("All"), bins);
    EXPECT_EQ(bins.period.activeFirst, 2);
    EXPECT_EQ(bins.period.activeLast, 26);
    EXPECT_EQ(bins.hours[24 * 0 + 3].qsos, 1);  // a Saturday
    ASSERT_TRUE(Vu("2026-11-21 03:15:00", "VK3AC", "QF22le").stored);
    CollectContestStats(DescriptorOf(VuContestNumber), wxT("All"), bins);
    EXPECT_EQ(bins.period.activeFirst, 1);
}
