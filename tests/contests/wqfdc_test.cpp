/*
 * Checks the Felsk field day's entry rules, scoring, set-up, grid, re-score and statistics against
 * a test log that the tests fill themselves. The fixture starts each test as a New Zealand station
 * with branch 07, and a test may switch the station later while its log stays. Logging runs on a
 * set clock: the time is put in place first, then the contact is stored and judged against those
 * before it. So the order of the Log calls decides which contact takes a multiplier key and which
 * is a repeat. The tests then read the stored columns back in logged order, or build a grid model
 * for a chosen moment.
 */
#include "contests/contest_table.h"
#include "contests/wqfdc.h"

#include "aus_fixture.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/stat_bins.h"

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class FelskLog : public AusLogTest<WqContestNumber> {
protected:
    void SetUp() override
    {
        AusLogTest<WqContestNumber>::SetUp();
        AtStation("ZL2OWN", true, "07");
    }
    // Changes only the configuration, so it can be called in the middle of a test to see the same
    // log from another station. Own call and base call are set alike; tests that need a suffix put
    // it on the worked call instead.
    void AtStation(const char* call, bool zl, const char* branch)
    {
        SetField(Config().cf_OwnCall, W(call));
        SetField(Config().cf_BaseCall, W(call));
        SetField(Config().cf_Branch, W(branch));
        Config().cf_ZlStn = zl ? 1 : 0;
    }
    // Band and mode are padded texts, "CW " with three characters and " 80 m " with six. The
    // padding matters because both go into the multiplier key as they stand.
    LogResult Log(const char* time, const char* call, const char* received, const char* mode = "CW ",
                  const char* band = " 80 m ")
    {
        At(W(time));
        return LogWQ(Entry(W(call), W(band), W(mode), W(received)));
    }
    // Builds the model for a moment given by now, apart from the clock that Log sets, so a test
    // can look at the log later than its last contact. The time text must be valid, as the parsed
    // result is used without a test.
    WqGridModel Grid(const char* call, const char* now, const char* mode = "CW ", const char* band = " 80 m ",
                     const char* received = "")
    {
        WqGridInput in;
        in.callText = W(call);
        in.band = W(band);
        in.mode = W(mode);
        in.received = W(received);
        in.now = UtcFromMillis(*ContactSeconds(W(now)) * 1000);
        in.tableOrder = 1;
        in.rowCount = 5;
        // Holds the contest database for as long as the grid function reads from it.
        ContestDbUse use;
        return WqGrid(use.db(), in);
    }
};

}  // namespace

// Covers the forms a received exchange may take: report and serial, or the serial alone, then a
// branch after a slash, comma or blank. "59001" is report 59 with serial 001, while "5901" fits
// neither form and is refused. The form is judged before the branch rule: VK2ABC with "5901/12"
// gets the invalid exchange text, not the one about the branch.
TEST_F(FelskLog, ExchangeChecks)
{
    struct Case {
        const char *call, *mode, *rcvd;
        const char *line1, *line2;
        int key;
    } cases[] = {
        {"ZL1AB", "SSB", "59001/12", "", "", 0},
        {"ZL1AB", "SSB", "1/12", "", "", 0},
        {"ZL1AB", "CW ", "599001,3", "", "", 0},
        {"ZL1AB", "CW ", "12 45", "", "", 0},
        {"VK2ABC", "SSB", "59001/12", "", texts::WqErrBranchNotRequired, keycode::FocusReceived},
        {"VK2ABC", "SSB", "5901/12", "", texts::WqErrInvalidRcvd, keycode::FocusReceived},
        {"ZL1AB", "SSB", "5901/12", "", texts::WqErrInvalidRcvd, keycode::FocusReceived},
        {"ZL1AB", "SSB", "", "", texts::WqErrInvalidRcvd, keycode::FocusReceived},
        {"", "SSB", "59001", texts::ErrNoCallsign, "", keycode::FocusCall},
    };
    for (const Case& c : cases) {
        EntryFields e = Entry(W(c.call), wxT(" 80 m "), W(c.mode), W(c.rcvd));
        // Empties the field outright, so the case tests an empty exchange whatever the entry
        // helper puts there.
        if (!*c.rcvd)
            e.nmbRcvd.clear();
        ExpectEntryCheck(WqCheckEntry(e), c.line1, c.line2, c.key, std::string(c.call) + " " + c.rcvd);
    }
    EntryFields e = Entry(wxT("ZL1AB"), wxT(" 80 m "), wxT("CW "), wxT("599001"));
    // A two-digit report does not suit CW, which is sent with 599. This error comes in the first
    // message line, while the errors for the received field come in the second.
    e.exchSent = wxT("59");
    ExpectEntryCheck(WqCheckEntry(e), texts::WqErrInvalidSent, "", keycode::FocusSent, "sent");
}

// Contacts with ZL stations give 3 points on phone and 5 on CW, the others 10. The key joins
// branch, mode and band, so "12", "SSB" and " 80 m " make "12SSB 80 m ", and branch 12 can count
// again on another band or mode. All calls differ, so the shared time makes no repeats.
TEST_F(FelskLog, StoredExchangePointsAndKeys)
{
    struct Case {
        const char *call, *mode, *band, *rcvd;
        // An empty key means that an earlier contact already took it. A single blank means that
        // the contact has no multiplier to offer: no branch, the own branch, "00" or a station
        // outside New Zealand.
        const char *nmbRcvd, *points, *key;
    } cases[] = {
        {"ZL1AB", "SSB", " 80 m ", "59001/12", "001/12", "3", "12SSB 80 m "},
        {"ZL1CD", "SSB", " 80 m ", "5/12", "005/12", "3", ""},          // branch 12 on phone on 80 m again
        {"ZL1EF", "CW ", " 80 m ", "599003/12", "003/12", "5", "12CW  80 m "},
        {"ZL1GH", "CW ", " 40 m ", "4,12", "004/12", "5", "12CW  40 m "},
        {"ZL1IJ", "CW ", " 40 m ", "599009", "009/", "5", " "},         // no branch
        {"ZL1KL", "CW ", " 40 m ", "9/7", "009/07", "5", " "},          // the own branch
        {"ZL1MN", "CW ", " 40 m ", "9/00", "009/00", "5", " "},         // a home station
        {"VK2ABC", "SSB", " 40 m ", "59010", "010", "10", " "},
        {"FW5AB", "CW ", " 40 m ", "11", "011", "10", " "},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(Log("2026-02-28 03:00:00", c.call, c.rcvd, c.mode, c.band).stored) << c.call;
    const auto nmbRcvd = Column("sql_nmbRcvd");
    const auto points = Column("sql_Points");
    const auto keys = Column("sql_nPref");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(nmbRcvd[i], W(cases[i].nmbRcvd)) << cases[i].call;
        EXPECT_EQ(points[i], W(cases[i].points)) << cases[i].call;
        EXPECT_EQ(keys[i], W(cases[i].key)) << cases[i].call;
    }
    EXPECT_EQ(Column("sql_Status")[0], wxT(""));
    // The ninth contact carries 009, as the sent serial goes up by one with each stored contact.
    EXPECT_EQ(Column("sql_nmbSent")[8], wxT("009"));
    // The re-score gives each contact the points and key it was logged with
    // (a key it does not take is left empty).
    ASSERT_EQ(RunScanDups(DescriptorOf(WqContestNumber), wxT("All")), ScanOutcome::Rescored);
    const auto rescoredPoints = Column("sql_Points");
    const auto rescoredKeys = Column("sql_nPref");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(rescoredPoints[i], W(cases[i].points)) << cases[i].call;
        // Both sides are trimmed because the re-score may leave a key empty where live logging
        // stored a blank. The points have no such difference and are compared as they are.
        EXPECT_EQ(wxString(rescoredKeys[i]).Trim(), W(cases[i].key).Trim()) << cases[i].call;
    }
}

// The rule depends on which side the station is on: from outside New Zealand only ZL calls count,
// from inside also VK and Pacific calls. The own call is recognised with a suffix too, as ZL2OWN/P
// shows.
TEST_F(FelskLog, ValidityForBothKindsOfStation)
{
    struct Case {
        bool zl;
        const char* call;
        WqCallRule rule;
    } cases[] = {
        {false, "ZL1AB", WqCallRule::Counts},  {false, "VK2ABC", WqCallRule::OnlyNz},
        {false, "FW5AB", WqCallRule::OnlyNz},  {true, "VK2ABC", WqCallRule::Counts},
        {true, "FW5AB", WqCallRule::Counts},   {true, "ZL1AB", WqCallRule::Counts},
        {true, "JA1ABC", WqCallRule::OnlyNzPacific}, {true, "ZL2OWN/P", WqCallRule::OwnCall},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WqClassifyCall(arCall(W(c.call)), c.zl, wxT("ZL2OWN")), c.rule) << c.call << c.zl;

    AtStation("VK2OWN", false, "");
    Log("2026-02-28 03:00:00", "VK3ABC", "1");
    Log("2026-02-28 03:01:00", "VK3ABC", "2");  // does not count, and is no repeat
    Log("2026-02-28 03:02:00", "ZL1AB", "3/12");
    Log("2026-02-28 03:03:00", "VK2OWN", "4");
    // Contacts that do not count are still stored, with status I. The second VK3ABC falls in the
    // same hour, band and mode as the first and yet is not D, so validity comes before the repeat
    // check.
    EXPECT_EQ(Column("sql_Status"), (std::vector<wxString>{wxT("I"), wxT("I"), wxT(""), wxT("I")}));
    EXPECT_EQ(Column("sql_Points")[2], wxT("5"));
}

// A repeat is the same base call in the same clock hour, band and mode; the time between the
// contacts does not matter. 03:10 and 03:50 are 40 minutes apart and repeat, while 03:50 and 04:05
// are only 15 apart and do not. The date is part of the hour, so midnight starts a new one like
// any other hour edge.
TEST_F(FelskLog, RepeatsByClockHourBandAndMode)
{
    Log("2026-02-28 03:10:00", "ZL1AB", "1/12");
    Log("2026-02-28 03:50:00", "ZL1AB/P", "2/12");       // D
    Log("2026-02-28 03:51:00", "ZL1AB", "3/12", "SSB");  // another mode
    Log("2026-02-28 03:52:00", "ZL1AB", "4/12", "CW ", " 40 m ");
    Log("2026-02-28 04:05:00", "ZL1AB", "5/12");         // another hour
    Log("2026-02-28 23:58:00", "ZL1CD", "6/12");
    Log("2026-03-01 00:01:00", "ZL1CD", "7/12");         // the next hour
    Log("2026-03-01 00:30:00", "ZL1EF", "8/12");
    Log("2026-03-01 00:50:00", "ZL1EF", "9/12");         // D
    Log("2026-03-01 01:05:00", "ZL1EF", "10/12");
    std::vector<std::string> statuses;
    for (const auto& v : Verdicts())
        statuses.push_back(v.status);
    EXPECT_EQ(statuses, (std::vector<std::string>{"", "D", "", "", "", "", "", "", "D", ""}));
}

TEST_F(FelskLog, SetUpByCategory)
{
    ContestConfig& r = Config();
    SetField(r.cf_Category, wxT("80m Only"));
    SetField(r.cf_Band, wxT(" 40 m "));
    r.cf_BandMode[0] = -1;
    r.cf_MultiOp = 3;
    // The set-up also writes to the configuration it is given: the category's band replaces the
    // stored 40 m, and the operator setting goes back to 0. The checks on r below look at these
    // changes, those on s at what the controls show.
    WqSetup s = WqSetupControls(r);
    EXPECT_EQ(s.bands, (std::vector<wxString>{wxT(" 80 m ")}));
    EXPECT_FALSE(s.bandTip);
    EXPECT_EQ(GetField(r.cf_Band), wxT(" 80 m "));
    EXPECT_EQ(s.modes[static_cast<std::size_t>(s.modeSelection)], wxT("SSB"));  // -1 falls back
    EXPECT_EQ(s.sentReport, wxT("59"));
    EXPECT_EQ(r.cf_MultiOp, 0);
    EXPECT_TRUE(s.zlStation);
    EXPECT_EQ(s.branchText, wxT("07"));

    SetField(r.cf_Category, wxT("CW Only"));
    // The stored band differs from the listed one in letter case, and the second band is still the
    // one selected.
    SetField(r.cf_Band, wxT(" 40 M "));
    s = WqSetupControls(r);
    EXPECT_EQ(s.bands.size(), 2u);
    EXPECT_EQ(s.bandSelection, 1);
    EXPECT_EQ(s.modes, (std::vector<wxString>{wxT("CW ")}));
    // This is not an index into the mode list: it is 1 although the list has one entry. The index
    // is modeSelection, used above.
    EXPECT_EQ(s.modeSel, 1);
    EXPECT_EQ(s.sentReport, wxT("599"));
}

TEST_F(FelskLog, GridGraceVerdictAndWarnings)
{
    Log("2026-02-28 02:50:00", "ZL1AA", "1/12");
    Log("2026-02-28 02:58:00", "ZL1AB", "2/12");
    Log("2026-02-28 03:00:00", "ZL1CD", "3/12", "CW ", " 40 m ");
    // Two minutes into the new hour the 02:58 contact is still listed, but 02:50 is not. The
    // counts and the score cover the whole log, whatever the grid lists.
    WqGridModel g = Grid("", "2026-02-28 03:02:00");
    ASSERT_EQ(g.cells.size(), 1u);  // 02:58 while nothing later on 80 m
    EXPECT_TRUE(g.cells[0].text.EndsWith(wxT("02:58    002    002/12")));  // 02:50 took the key
    EXPECT_EQ(Rgb(g.cells[0].background), "0,255,255");
    EXPECT_EQ(g.counts.contacts, 3);
    EXPECT_EQ(g.counts.bands[0].contacts, 2);
    EXPECT_EQ(g.counts.bands[1].multipliers, 1);
    // Three CW contacts at 5 points make 15; branch 12 counts once on each band, so 15 times 2 is
    // 30.
    EXPECT_EQ(g.scoreTexts, (std::vector<wxString>{wxT("QSOs\n   3"), wxT("Mlts    Pnts.\n   2        15"),
                                                   wxT("Score\n  30")}));
    // This contact is on phone while the grid is asked for CW, and it is listed all the same: the
    // cells go by band, not by mode. With it the band has a contact in the current hour, and 02:58
    // drops out.
    Log("2026-02-28 03:01:00", "ZL1EF", "4/12", "SSB");
    g = Grid("", "2026-02-28 03:02:00");
    ASSERT_EQ(g.cells.size(), 1u);  // only the contact of this hour
    EXPECT_TRUE(g.cells[0].text.Contains(wxT("03:01")));
    EXPECT_TRUE(g.cells[0].text.EndsWith(wxT("004/12 *")));  // the first 12 on phone
    const auto lines = WqSummary(g.counts, wxT(" 80 m "), CharacterWidth);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].current);
    EXPECT_TRUE(lines[0].text.StartsWith(wxT("=>")));

    // An entry status of 1 is a repeat, 0 a contact that would be new, and -1 a call that does not
    // count. ZL1EF was worked on phone at 03:01, so it repeats on phone at 03:30 but is new on CW.
    g = Grid("ZL1EF", "2026-02-28 03:30:00", "SSB");
    EXPECT_EQ(g.entryStatus, 1);
    EXPECT_TRUE(g.zlCall);
    g = Grid("ZL1EF", "2026-02-28 03:30:00", "CW ", " 80 m ", "5/12");
    EXPECT_EQ(g.entryStatus, 0);
    EXPECT_EQ(g.branchLine, wxT("Branch: ") + NzartBranchName(wxT("12")));
    g = Grid("JA1ABC", "2026-02-28 03:30:00");
    EXPECT_EQ(g.entryStatus, -1);
    EXPECT_EQ(g.warning, W(texts::WqInvalidOnlyNzPacific));
    g = Grid("FW5AB", "2026-02-28 03:30:00");
    EXPECT_TRUE(g.warning.empty());
    g = Grid("ZL2OWN", "2026-02-28 03:30:00");
    EXPECT_EQ(g.warning, W(texts::WqWarnOwnCall));
    AtStation("VK2OWN", false, "");
    g = Grid("VK2ABC", "2026-02-28 03:30:00");
    EXPECT_EQ(g.warning, W(texts::WqInvalidOnlyNz));
}

// The home station's branch 00 brings 5 points but no multiplier, and the score is a product, so
// it stays 0.
TEST_F(FelskLog, NoMultipliersScoreNothing)
{
    Log("2026-02-28 03:00:00", "ZL1AB", "1/00");
    const WqGridModel g = Grid("", "2026-02-28 03:02:00");
    EXPECT_EQ(g.scoreTexts.back(), wxT("Score\n   0"));
}

TEST_F(FelskLog, StatisticsThroughTheWaroCollector)
{
    Log("2026-02-28 17:10:00", "ZL1AB", "1/12");
    Log("2026-02-28 17:20:00", "ZL1CD", "2/12");
    StatBins bins;
    CollectContestStats(DescriptorOf(WqContestNumber), wxT("All"), bins);
    // Bins are clock hours here, so 17:10 and 17:20 share bin 17. The active period below reaches
    // well beyond that one hour, so it is not drawn from the logged contacts.
    EXPECT_EQ(bins.hours[17].qsos, 2);
    EXPECT_EQ(bins.period.activeFirst, 2);
    EXPECT_EQ(bins.period.activeLast, 26);
}

TEST_F(FelskLog, OneBandRescoreSeedsTheOtherBandsKeys)
{
    Log("2026-02-28 03:00:00", "ZL1AB", "1/12");
    Log("2026-02-28 03:01:00", "ZL1CD", "2/12", "CW ", " 40 m ");
    Log("2026-02-28 03:02:00", "ZL1EF", "3/12", "CW ", " 40 m ");
    // A key written by hand on the other band is taken for this band's walk.
    SetColumn(1, "sql_nPref", wxT("12CW  40 m "));
    // A re-score of one band walks only that band's contacts, but first takes the keys stored on
    // the other band as used. The key planted on the 80 m row therefore leaves both 40 m contacts
    // without one.
    ASSERT_EQ(RunScanDups(DescriptorOf(WqContestNumber), wxT(" 40 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Column("sql_nPref"), (std::vector<wxString>{wxT("12CW  40 m "), wxT(""), wxT("")}));
    // The full re-score works every key out anew, so the planted key is replaced and the first 40
    // m contact gets its own back.
    ASSERT_EQ(RunScanDups(DescriptorOf(WqContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Column("sql_nPref"),
              (std::vector<wxString>{wxT("12CW  80 m "), wxT("12CW  40 m "), wxT("")}));
}
