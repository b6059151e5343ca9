/*
 * Checks the field-day rules from the bottom up: first the pure functions for area, points,
 * distance and serial text, then contacts logged through LogZQ, then what is computed from the
 * stored log, such as the grid, the statistics and a re-score. The log tests share one contest
 * configuration, which the fixture resets before each test and a test may change before it logs.
 * Each logged contact first sets the test clock, because the duplicate rule depends on time
 * blocks. Results are read back as columns or statuses in the order of logging, which is not
 * always the order of contact times.
 */
#include "contests/contest_table.h"
#include "contests/zqfdc.h"

#include "aus_fixture.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/stat_bins.h"

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The starting point is a home station in VK at QF56od, for which stations outside the area count
// too. Tests of the area rule or of portable scoring change the configuration first.
class TarquellLog : public AusLogTest<ZqContestNumber> {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the settings below are made on top of the configuration it
        // leaves.
        AusLogTest<ZqContestNumber>::SetUp();
        Config().cf_VkStn = 1;
        Config().cf_PortStn = 0;
        SetField(Config().cf_ActvLctr, wxT("QF56od"));
    }
    // A null received passes an empty text to Entry, and such a contact is still logged with a
    // usable exchange: the grid test finds 025 for it. Use it where the exchange does not matter.
    LogResult Log(const char* time, const char* call, const char* band = " 20 m ", const char* mode = "SSB",
                  const char* received = nullptr, const char* locator = "")
    {
        // The clock is set before the entry is logged, as this is the time the contact is checked
        // against. It may go backwards between calls.
        At(W(time));
        EntryFields e = Entry(W(call), W(band), W(mode), received ? W(received) : wxString());
        e.nameCmnt = W(locator);
        return LogZQ(e);
    }
    std::vector<std::string> Statuses()
    {
        std::vector<std::string> out;
        for (const auto& v : Verdicts())
            out.push_back(v.status);
        return out;
    }
    ZqGridModel Grid(const char* call, const char* now, const char* band = " 20 m ", const char* mode = "SSB")
    {
        ZqGridInput in;
        in.callText = W(call);
        in.band = W(band);
        in.mode = W(mode);
        // ContactSeconds gives seconds and UtcFromMillis takes milliseconds, hence the factor. The
        // optional is dereferenced unchecked, so now must be a well-formed time.
        in.now = UtcFromMillis(*ContactSeconds(W(now)) * 1000);
        in.tableOrder = 1;
        in.rowCount = 5;
        in.categoryBands = ZqCategoryBands(wxT("H F/Portable"));
        // Keeps the database in use until ZqGrid has built its result; the local is destroyed only
        // after the return value exists.
        ContestDbUse use;
        return ZqGrid(use.db(), in);
    }
};

}  // namespace

// The prefix in front of the slash decides, not the home call: VK2/DL1ABC is inside the area and
// DL/VK2ABC outside. A lone letter such as K is outside.
TEST(TarquellRules, AreaByTheOperatingPrefix)
{
    struct Case {
        const char* call;
        bool inArea;
    } cases[] = {
        {"VK2ABC", true},  {"ZL1AB", true},    {"P29AB", true},     {"AX2AB", true},    {"ZM4XY", true},
        {"DL1ABC", false}, {"H44AB", false},   {"VK2/DL1ABC", true}, {"DL/VK2ABC", false}, {"K", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZqInArea(arCall(W(c.call))), c.inArea) << c.call;
    // The flag says whether the own station is in the area. If it is, DL1ABC counts; if not, it is
    // OutsideArea. The own call is refused even with /P added and even for a station in the area.
    EXPECT_EQ(ZqClassifyCall(arCall(wxT("DL1ABC")), true, wxT("VK2OWN")), ZqCallRule::Counts);
    EXPECT_EQ(ZqClassifyCall(arCall(wxT("DL1ABC")), false, wxT("VK2OWN")), ZqCallRule::OutsideArea);
    EXPECT_EQ(ZqClassifyCall(arCall(wxT("VK2OWN/P")), true, wxT("VK2OWN")), ZqCallRule::OwnCall);
}

// Points are a base for mode and portable exchange plus, on 6 m and up, a distance bonus. For
// phone at 149 km on 2 m a portable station gets 2 + 10 = 12, and a home station working 012P gets
// 2 + 5 = 7. On 20 m the 900 km add nothing. On 6 m the bonus drops at 500 km, from 16 points at
// 499 km to 3 for a home station, while 70 cm still gives 16 at 650 km.
TEST(TarquellRules, BonusLadderAndPoints)
{
    struct Case {
        bool portable;
        const char *band, *mode, *rcvd;
        int km, points;
    } cases[] = {
        {false, " 20 m ", "SSB", "012P", 0, 2},   {false, " 20 m ", "SSB", "012", 0, 1},
        {false, " 20 m ", "CW ", "012", 900, 4},  {true, " 20 m ", "SSB", "012", 900, 2},
        {true, "  2 m ", "SSB", "012", 149, 12},  {false, "  2 m ", "SSB", "012P", 149, 7},
        {false, "  2 m ", "FM ", "012", 149, 6},  {true, "  2 m ", "SSB", "012", 300, 32},
        {true, "  2 m ", "CW ", "012", 49, 6},    {false, " 70 cm", "SSB", "012", 50, 3},
        {false, " 70 cm", "SSB", "012", 650, 16}, {true, "  6 m ", "SSB", "012", 400, 32},
        {true, "  6 m ", "SSB", "012", 650, 4},   {false, "  6 m ", "SSB", "012", 499, 16},
        {false, "  6 m ", "SSB", "012", 500, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZqPoints(c.portable, W(c.mode), W(c.band), W(c.rcvd), c.km), c.points)
            << c.band << c.mode << c.rcvd << " " << c.km << (c.portable ? " portable" : " home");
}

// A leading number is taken as kilometres and has no heading. A six-character locator in either
// case gives distance and bearing; the own locator gives 0/? because there is no direction to
// itself. Four characters are too short and give 0 km without a heading.
TEST(TarquellRules, DistanceFromTheLocatorField)
{
    struct Case {
        const char* field;
        int km;
        const char* heading;  // nullptr: a "km/bearing" text
    } cases[] = {
        {"", 0, ""}, {"QF56", 0, ""}, {"125 nice site", 125, ""}, {"qf56od", 0, "0/?"}, {"QF56od big", 0, "0/?"},
    };
    for (const Case& c : cases) {
        const ZqDistance d = ZqDistanceOf(W(c.field), wxT("QF56od"));
        EXPECT_EQ(d.km, c.km) << c.field;
        EXPECT_EQ(d.heading, W(c.heading)) << c.field;
    }
    // The exact distance is left open; what must hold is that the number in the heading is the
    // same one that is used for scoring.
    const ZqDistance far = ZqDistanceOf(wxT("QF22le;Ann"), wxT("QF56od"));
    EXPECT_GT(far.km, 300);
    EXPECT_EQ(far.heading.BeforeFirst('/'), wxString::Format(wxT("%d"), far.km));
}

TEST(TarquellRules, NameNoticeAndDistanceLine)
{
    // The expected lines are put together from this heading, so the test fixes the layout and not
    // the value of the distance or the bearing.
    const wxString far = ZqDistanceOf(wxT("QF22le"), wxT("QF56od")).heading;
    EXPECT_EQ(ZqNameNotice(wxT("QF22le;Ann"), wxT("QF56od")),
              wxT("Ann        ") + far.BeforeFirst('/') + wxT(" Km      ") + far.AfterFirst('/') + wxT(" Deg     QF22le"));
    EXPECT_EQ(ZqNameNotice(wxString(), wxT("QF56od")), wxString());
    // The call is trimmed before the comma is added, and the text after the locator is left out of
    // the comparison.
    EXPECT_TRUE(ZqDistanceLine(wxT("VK3ABC "), wxT("Ann"), wxT("QF22le hill"), wxT("QF56od"))
                    .StartsWith(wxT("VK3ABC, Ann        ") + far.BeforeFirst('/') + wxT(" Km")));
    // No line at all without a full locator: a typed distance has no bearing to show, and QF22 is
    // too short.
    EXPECT_EQ(ZqDistanceLine(wxT("VK3ABC"), wxString(), wxT("125 km"), wxT("QF56od")), wxString());
    EXPECT_EQ(ZqDistanceLine(wxT("VK3ABC"), wxString(), wxT("QF22"), wxT("QF56od")), wxString());
}

// Home serials are spaced out only while they fit three digits, so 999 becomes 9 9 9 but 1000
// stays together. Portable serials are padded to three digits, never spaced, and end in P.
TEST(TarquellRules, SerialLine)
{
    EXPECT_EQ(FieldDaySerialText(2, false), wxT("0 0 2"));
    EXPECT_EQ(FieldDaySerialText(999, false), wxT("9 9 9"));
    EXPECT_EQ(FieldDaySerialText(1000, false), wxT("1000"));
    EXPECT_EQ(FieldDaySerialText(2, true), wxT("002P"));
    EXPECT_EQ(FieldDaySerialText(1000, true), wxT("1000P"));
}

TEST_F(TarquellLog, SetUpByRangeAndStoredMode)
{
    ContestConfig& r = Config();
    r.cf_BandRange = 1;
    // Written with a capital M on purpose: the stored band is matched without regard to case, and
    // the selection is the list's own spelling.
    SetField(r.cf_Band, wxT("  2 M "));
    r.cf_BandMode[6 + 1] = 4;  // "  2 m " is the second VHF-and-up band
    ZqSetup s = ZqSetupControls(r, false);
    EXPECT_EQ(s.bands.size(), 14u);
    EXPECT_EQ(s.bands[static_cast<std::size_t>(s.bandSelection)], wxT("  2 m "));
    EXPECT_TRUE(s.entrySeqTicked);
    EXPECT_FALSE(s.entrySeqEnabled);
    EXPECT_EQ(s.modes[static_cast<std::size_t>(s.modeSelection)], wxT("DIG"));
    EXPECT_EQ(s.modeSel, 1);
    EXPECT_EQ(s.sentReport, wxT("599"));
    EXPECT_EQ(GetField(r.cf_CurMode), wxT("DIG"));

    r.cf_BandRange = 0;
    SetField(r.cf_Band, wxT("  2 m "));  // not an HF band: the first is taken, cf_Band stays
    // 7 lies outside the five modes. The set-up falls back to the first one, CW, and writes 0 back
    // into the configuration, so the stored value is corrected as well.
    r.cf_BandMode[0] = 7;
    s = ZqSetupControls(r, false);
    EXPECT_EQ(s.bands.size(), 6u);
    EXPECT_EQ(s.bandSelection, 0);
    EXPECT_EQ(GetField(r.cf_Band), wxT("  2 m "));
    EXPECT_EQ(s.modeSelection, 0);
    EXPECT_EQ(r.cf_BandMode[0], 0);
    EXPECT_EQ(s.sentReport, wxT("599"));
}

TEST_F(TarquellLog, EntryChecks)
{
    struct Case {
        const char *call, *sent, *rcvd, *mode;
        const char *line1, *line2;
        int key;
    } cases[] = {
        {"VK2ABC", "59", "59012P", "SSB", "", "", 0},
        {"VK2ABC", "599", "12", "DIG", "", "", 0},
        {"VK2ABC", "59", "", "SSB", "", texts::ZqErrInvalidRcvd, keycode::FocusReceived},
        {"VK2ABC", "59", "59012X", "SSB", "", texts::ZqErrInvalidRcvd, keycode::FocusReceived},
        {"VK2ABC", "59", "5901234", "SSB", "", texts::ZqErrInvalidRcvd, keycode::FocusReceived},
        {"VK2ABC", "599", "59", "SSB", texts::ZqErrInvalidSent, "", keycode::FocusSent},
        {"  ", "599", "", "SSB", texts::ErrNoCallsign, texts::ZqErrInvalidRcvd, keycode::FocusCall},
    };
    for (const Case& c : cases) {
        EntryFields e = Entry(W(c.call), wxT(" 20 m "), W(c.mode), W(c.rcvd));
        e.exchSent = W(c.sent);
        // Entry puts in an exchange of its own when given an empty text, so a missing one has to
        // be made by clearing the field afterwards.
        if (!*c.rcvd)
            e.nmbRcvd.clear();
        ExpectEntryCheck(ZqCheckEntry(e), c.line1, c.line2, c.key, std::string(c.call) + " " + c.rcvd);
    }
}

// The report is cut off by mode, 59 on phone and 599 on CW, and the number is padded to three
// digits: 59012P is stored as 012P and 5P as 005P. M is stored as P, and a call with /P, /M or a
// prefix in front gets the P even if none was received. The calls all differ, so no contact loses
// its points as a duplicate.
TEST_F(TarquellLog, StoredExchangeAndPointsOfLoggedContacts)
{
    struct Case {
        const char *call, *mode, *rcvd, *stored, *points;
    } cases[] = {
        {"VK2AAA", "SSB", "59012P", "012P", "2"},  {"VK2AAB", "SSB", "59012", "012", "1"},
        {"VK2AAC", "SSB", "5P", "005P", "2"},      {"VK2AAD", "SSB", "1234M", "1234P", "2"},
        {"VK2AAE/P", "SSB", "59012", "012P", "2"}, {"VK2AAF/M", "CW ", "599012", "012P", "4"},
        {"VK3/ZL1AB", "SSB", "12", "012P", "2"},   {"VK2AAG", "SSB", "5901XY", "5901", "1"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(Log("2026-03-07 02:00:00", c.call, " 20 m ", c.mode, c.rcvd).stored) << c.call;
    const auto stored = Column("sql_nmbRcvd");
    const auto points = Column("sql_Points");
    const auto sent = Column("sql_nmbSent");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(stored[i], W(cases[i].stored)) << cases[i].call;
        EXPECT_EQ(points[i], W(cases[i].points)) << cases[i].call;
        EXPECT_EQ(sent[i], wxString::Format(wxT("%.03d"), static_cast<int>(i + 1)));
    }
    // A contact that counts is stored with one blank as its status; Statuses() shows the same
    // contact as empty.
    EXPECT_EQ(Column("sql_Status")[0], wxT(" "));
    EXPECT_EQ(Column("sql_rptRcvd")[1], wxT("59"));
    EXPECT_EQ(Column("sql_ALctr")[0], wxT("QF56od"));
    // The re-score gives each contact the points it was logged with.
    ASSERT_EQ(RunScanDups(DescriptorOf(ZqContestNumber), wxT("All")), ScanOutcome::Rescored);
    const auto rescored = Column("sql_Points");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(rescored[i], W(cases[i].points)) << cases[i].call;
}

TEST_F(TarquellLog, DistanceBonusAndHeadingWhenLogged)
{
    Config().cf_PortStn = 1;
    wxString serial;
    At(wxT("2026-03-07 02:00:00"));
    EntryFields e = Entry(wxT("VK3ABC"), wxT("  2 m "), wxT("SSB"), wxT("59007"));
    e.nameCmnt = wxT("QF56od same square");
    ASSERT_TRUE(LogZQ(e, &serial).stored);
    // LogZQ hands back the serial for the next contact, so after the first one it is already 002P.
    EXPECT_EQ(serial, wxT("002P"));
    // Another call is needed here, since the same one in this block would be a duplicate without
    // points.
    e.callSign = wxT("VK3ABD");
    e.nameCmnt = wxT("160 km typed");
    ASSERT_TRUE(LogZQ(e).stored);
    // Portable phone has a base of 2. The same square at 0 km still earns a bonus of 2, making 4,
    // and 160 km earns 20, making 22. The typed distance leaves the heading empty.
    EXPECT_EQ(Column("sql_Points"), (std::vector<wxString>{wxT("4"), wxT("22")}));
    EXPECT_EQ(Column("sql_Heading"), (std::vector<wxString>{wxT("0/?"), wxT("")}));
}

// A station counts once per band, mode class and three-hour block, with blocks starting at 01:00,
// 04:00 and so on. Just after an edge, a contact less than five minutes old still blocks the next:
// 03:57 to 04:01 is four minutes and gives D, while 03:58 to 04:03 is five and counts.
TEST_F(TarquellLog, RepeatsByBlockClassAndGrace)
{
    Log("2026-03-07 01:05:00", "VK2ABC");
    Log("2026-03-07 03:50:00", "VK2ABC/P");        // same block: D
    Log("2026-03-07 03:51:00", "VK2ABC", " 20 m ", "FM ");  // FM is SSB: D
    Log("2026-03-07 03:52:00", "VK2ABC", " 40 m ");  // another band
    Log("2026-03-07 03:53:00", "VK2ABC", " 20 m ", "CW ");  // another class
    Log("2026-03-07 03:57:00", "VK2XYZ", " 20 m ", "CW ");
    Log("2026-03-07 04:01:00", "VK2XYZ", " 20 m ", "CW ");  // grace: D
    Log("2026-03-07 04:01:00", "VK2ABC", " 20 m ", "CW ");  // 03:53 is 8 minutes ago
    Log("2026-03-07 03:58:00", "VK2QQQ");
    Log("2026-03-07 04:03:00", "VK2QQQ");  // five whole minutes later: counts
    Log("2026-03-07 22:30:00", "VK2ABC");
    Log("2026-03-08 00:10:00", "VK2ABC");  // 00:xx belongs to 22:00-00:59
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"", "D", "D", "", "", "", "D", "", "", "", "", "D"}));
}

// Only contacts that count are looked at when a repeat is searched. At 04:01 the one that counts
// is from 01:05, in the block before and far older than five minutes, so VK2ABC counts again.
TEST_F(TarquellLog, RowsThatDoNotCountNeverBlock)
{
    Config().cf_VkStn = 0;
    Log("2026-03-07 02:00:00", "DL1ABC");   // outside the area: I
    Log("2026-03-07 02:01:00", "DL1ABC");   // still I, not D
    Log("2026-03-07 02:02:00", "VK2/DL1ABC");  // signing from VK: counts
    Log("2026-03-07 02:03:00", "VK2OWN");   // own call: I
    Log("2026-03-07 01:05:00", "VK2ABC");
    Log("2026-03-07 03:57:00", "VK2ABC");   // D
    Log("2026-03-07 04:01:00", "VK2ABC");   // the D at 03:57 does not stand in the way
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"I", "I", "", "I", "", "D", ""}));
    EXPECT_EQ(Column("sql_Points")[0], wxT(""));
}

TEST_F(TarquellLog, GridWindowVerdictAndWarnings)
{
    Log("2026-03-07 03:57:00", "VK2ABC");
    Log("2026-03-07 03:40:00", "VK2DEF");
    Log("2026-03-07 02:00:00", "VK2GHI", " 40 m ");

    // The block began at 04:00, so only the grace can bring in earlier contacts: 03:57 is four
    // minutes old and is shown, 03:40 is too old, and 02:00 was on 40 m. The score text still
    // covers all three contacts.
    ZqGridModel g = Grid("", "2026-03-07 04:01:00");
    ASSERT_EQ(g.cells.size(), 1u);  // only the contact of the grace
    EXPECT_TRUE(g.cells[0].text.StartsWith(wxT(" VK2ABC")));
    EXPECT_TRUE(g.cells[0].text.Contains(wxT("03:57     001     025")));
    EXPECT_EQ(g.scoreText, wxT("QSOs    Pnts.\n   3         3"));
    ASSERT_EQ(g.counts.contacts.size(), 6u);
    EXPECT_EQ(g.counts.contacts[2], 1);  // 40 m
    EXPECT_EQ(g.counts.phone[3], 2);     // 20 m

    g = Grid("VK2ABC", "2026-03-07 04:01:00");
    EXPECT_EQ(g.entryStatus, 1);
    EXPECT_EQ(g.entryStatusColour, EntryStatusColour::Duplicate);
    EXPECT_TRUE(g.warning.empty());
    // One minute later the contact of 03:57 is five whole minutes old, so it neither blocks the
    // call nor appears in the grid.
    g = Grid("VK2ABC", "2026-03-07 04:02:00");
    EXPECT_EQ(g.entryStatus, 0);
    EXPECT_TRUE(g.cells.empty());
    g = Grid("VK2ABC", "2026-03-07 04:01:00", " 20 m ", "CW ");
    EXPECT_EQ(g.entryStatus, 0);

    g = Grid("VK2OWN", "2026-03-07 04:01:00");
    EXPECT_EQ(g.entryStatus, -1);
    EXPECT_EQ(g.warning, W(texts::ZqWarnOwnCall));
    Config().cf_VkStn = 0;
    g = Grid("JA1ABC", "2026-03-07 04:01:00");
    EXPECT_EQ(g.warning, W(texts::RdWarnOnlyVkZlP2));
    EXPECT_EQ(g.entryStatusColour, EntryStatusColour::Warning);
    // A single letter gets no warning although it would not pass as inside the area; the operator
    // is still typing.
    g = Grid("J", "2026-03-07 04:01:00");
    EXPECT_TRUE(g.warning.empty());
}

TEST_F(TarquellLog, SummaryByCategoryAndMultiOperatorScore)
{
    EXPECT_EQ(ZqCategoryBands(wxT("H F/Home")).size(), 6u);
    EXPECT_EQ(ZqCategoryBands(wxT("All Band/Portable")).size(), 20u);
    // The text V H F contains H F, so the category must not be taken for the HF one. All Band is
    // the sum of both lists, 6 + 14 = 20.
    EXPECT_EQ(ZqCategoryBands(wxT("V H F/Home")).size(), 14u);
    EXPECT_EQ(ZqCategoryBands(wxT("V H F/Home")).front(), wxT("  6 m "));

    ZqCounts empty;
    const TextWidth chars = CharacterWidth;
    const auto lines = ZqSummary(empty, ZqCategoryBands(wxT("H F")), wxT(" 20 m "), chars);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[3].current);
    EXPECT_TRUE(lines[3].text.StartsWith(wxT(">")));
    EXPECT_TRUE(lines[3].text.EndsWith(wxT("     0")));
    EXPECT_FALSE(lines[0].current);
    // With the multi-operator flag the score text starts with the band it is for.
    EXPECT_EQ(ZqScoreText(3, 12, true, wxT(" 20 m ")), wxT("Band:  20 m\nQSOs    Pnts.\n   3        12"));
}

TEST_F(TarquellLog, StatisticsBandFilterAndSunday)
{
    Log("2026-03-07 02:10:00", "VK2ABC", " 20 m ", "CW ");
    Log("2026-03-07 02:20:00", "VK2ABD", "  2 m ", "SSB", nullptr, "50");
    Log("2026-03-08 02:30:00", "VK2ABE", " 20 m ");  // Sunday
    StatBins bins;
    CollectContestStats(DescriptorOf(ZqContestNumber), wxT("All"), bins);
    // Bins are hours from the start of Saturday, so 2 is Saturday 02:00 and 26 is Sunday 02:00.
    // The first two values are the hour's contacts and points: CW gives 4 and 50 km on 2 m gives
    // 3, so 2 contacts and 7 points. By Sunday the running total is 7 + 1 = 8.
    EXPECT_EQ(StatBin(bins, 2), (std::vector<int>{2, 7, 7, 7}));
    EXPECT_EQ(StatBin(bins, 26), (std::vector<int>{1, 1, 8, 8}));
    EXPECT_EQ(bins.period.activeFirst, 1);
    EXPECT_EQ(bins.period.activeLast, 25);
    CollectContestStats(DescriptorOf(ZqContestNumber), wxT("HF"), bins);
    // The filter limits the first three values; the last stays the running total of all bands, so
    // HF shows 4 points beside 7.
    EXPECT_EQ(StatBin(bins, 2), (std::vector<int>{1, 4, 4, 7}));
    CollectContestStats(DescriptorOf(ZqContestNumber), wxT("VHF+"), bins);
    EXPECT_EQ(StatBin(bins, 2), (std::vector<int>{1, 3, 3, 7}));
    CollectContestStats(DescriptorOf(ZqContestNumber), wxT("  2 m "), bins);
    EXPECT_EQ(StatBin(bins, 26), (std::vector<int>{0, 0, 0, 8}));
}

TEST_F(TarquellLog, RescoreOfOneBandLeavesTheOthers)
{
    Log("2026-03-07 02:10:00", "VK2ABC", " 20 m ");
    Log("2026-03-07 02:11:00", "VK2ABC", " 20 m ");
    Log("2026-03-07 02:12:00", "VK2ABC", " 40 m ");
    // A wrong value is planted to show which rows a re-score touches: it survives the 20 m run and
    // is replaced by 1 in the run over all bands. SetColumn counts rows from 1, while the vector
    // from Column() starts at 0.
    SetColumn(3, "sql_Points", wxT("99"));
    ASSERT_EQ(RunScanDups(DescriptorOf(ZqContestNumber), wxT(" 20 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Statuses(), (std::vector<std::string>{"", "D", ""}));
    EXPECT_EQ(Column("sql_Points")[2], wxT("99"));
    ASSERT_EQ(RunScanDups(DescriptorOf(ZqContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Column("sql_Points")[2], wxT("1"));
}
