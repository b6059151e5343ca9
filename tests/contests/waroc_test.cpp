/*
 * Checks WARO scoring at two levels: plain tests call the rule functions directly from tables of
 * cases, and the WaroLog tests run contacts through logging, grid, statistics and re-score against
 * the contest database. A logged contact takes its time from the last At(), its serial from
 * Shell().NextSerial and the station's side of the area rule from Config(), so those must be set
 * before Log() is called. Verdicts() and Column() then read back what was stored. Several tests
 * score the same log again with RunScanDups and expect the verdicts that live logging gave.
 */
#include "contests/contest_table.h"
#include "contests/waroc.h"

#include "aus_fixture.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/stat_bins.h"

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Fixture for tests that need a log. Log() goes through the real entry path and is scored on the
// way, Insert() writes a row with whatever verdict the test wants, and Grid() asks for the display
// at a chosen moment without storing anything.
class WaroLog : public AusLogTest<WaContestNumber> {
protected:
    // Starts each test as a New Zealand station, for which calls from outside the area count too.
    // A test for a station abroad calls AtStation again before it logs.
    void SetUp() override
    {
        AusLogTest<WaContestNumber>::SetUp();
        AtStation("ZL2OWN", true);
    }
    // The own station: its call and whether it is in New Zealand.
    void AtStation(const char* call, bool zl)
    {
        SetField(Config().cf_OwnCall, W(call));
        SetField(Config().cf_BaseCall, W(call));
        Config().cf_ZlStn = zl ? 1 : 0;
    }
    // Logs one contact on 80 m at the time last given to At(). With no received text an empty
    // string goes to Entry(), and the fixture then fills in a valid exchange; its number is the
    // 025 seen in the grid texts below. If serialText is given, it receives the display text of
    // the next serial, not of the one just stored.
    LogResult Log(const char* call, const char* name, const char* category = "M", const char* mode = "CW ",
                  const char* received = nullptr, wxString* serialText = nullptr)
    {
        EntryFields e = Entry(W(call), W(" 80 m "), W(mode), received ? W(received) : wxString());
        e.nameCmnt = W(name);
        return LogWA(e, W(category), serialText);
    }
    // Builds the grid model for a typed call as if the clock stood at now. The time is independent
    // of At(), so a test can look at any half hour of a finished log. It is dereferenced without a
    // check and so must be a valid date and time text.
    WaGridModel Grid(const char* call, const char* now, const char* mode = "CW ", int tableOrder = 1)
    {
        WaGridInput in;
        in.callText = W(call);
        in.mode = W(mode);
        in.now = UtcFromMillis(*ContactSeconds(W(now)) * 1000);
        in.tableOrder = tableOrder;
        in.rowCount = 3;
        ContestDbUse use;
        return WaGrid(use.db(), in);
    }
    // Puts a row in the log without checks or scoring, so status, points and key are exactly what
    // the caller passes. It allows bands that Log() cannot produce, and leaves the serial counter
    // alone.
    void Insert(const char* time, const char* call, const char* band, const char* status, const char* points,
                const char* key)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = W(time);
        row.Band = W(band);
        row.Mode = wxT("CW ");
        row.callSign = W(call);
        // The base call is derived as a separate field, so a portable form such as ZL1AB/P is
        // filed under ZL1AB.
        row.homeSign = arCall(row.callSign).GetBaseCall();
        row.Status = W(status);
        row.Points = W(points);
        row.nPref = W(key);
        row.Name = wxT("M: Ann");
        InsertContact(use.db(), row, 1786000000);
    }
};

}  // namespace

// 2026-08-08 is a Saturday, 2026-08-09 a Sunday.

TEST(WaroRules, StoredNameAndPoints)
{
    // Each case gives the name field, the selector's letter and the name expected in the log.
    // Without a typed letter and colon, the selector's letter and ": " go in front; with them the
    // text keeps its own spacing, so "n:Bob" becomes "N:Bob".
    struct Case {
        const char *field, *letter, *stored;
        int points;
    } cases[] = {
        {"Ann", "N", "N: Ann", 4},
        {"Ann", "M", "M: Ann", 5},
        {"Ann", "O", "O: Ann", 3},
        {"M: Bob", "N", "M: Bob", 5},  // typed letter and colon win over the selector
        {"m: Bob", "O", "M: Bob", 5},  // and are upper-cased
        {"n:Bob", "M", "N:Bob", 4},
        {"O: Jo", "M", "O: Jo", 3},
        {"C: Club", "M", "C: Club", 3},  // any other letter scores as an OM
        {"X", "M", "M: X", 5},           // a one-letter name is a name
        {"M", "N", "N: M", 4},
    };
    for (const Case& c : cases) {
        const wxString stored = WaStoredName(W(c.field), W(c.letter));
        EXPECT_EQ(stored, W(c.stored)) << c.field << "/" << c.letter;
        // Points are worked out from the stored name, not from the selector, so the prefix has to
        // be settled first. M gives 5, N gives 4 and other letters 3.
        EXPECT_EQ(WaPoints(stored), c.points) << c.field;
    }
}

TEST(WaroRules, SetupSelectsTheModeAndShowsTheCategory)
{
    // The modeSel expected here is not the position in the list of modes: CW is entry 0 of the
    // list but has modeSel 1, and SSB is entry 1 with modeSel 0.
    struct Case {
        const char *curMode, *selected, *sent;
        int modeSel;
    } cases[] = {
        {"CW ", "CW ", "599", 1},
        {"SSB", "SSB", "59", 0},
        {"DIG", "CW ", "599", 1},  // a mode left from another contest
    };
    for (const Case& c : cases) {
        ContestConfig record{};
        SetField(record.cf_CurMode, W(c.curMode));
        SetField(record.cf_Band, wxT(" 40 m "));
        SetField(record.cf_Category, wxT("WARO Member"));
        Shell().NextSerial = 12;
        // The set-up also writes to the record it is given: the 40 m band set above becomes 80 m,
        // and a mode the contest lacks is replaced by CW. That is why the checks below read the
        // record as well as the returned values.
        const WaSetup s = WaSetupControls(record);
        EXPECT_EQ(s.bands, std::vector<wxString>{wxT(" 80 m ")});
        EXPECT_EQ(s.modes, (std::vector<wxString>{wxT("CW "), wxT("SSB")}));
        EXPECT_EQ(s.modes[s.modeSelection], W(c.selected)) << c.curMode;
        EXPECT_EQ(GetField(record.cf_CurMode), W(c.selected));
        EXPECT_EQ(GetField(record.cf_Band), wxT(" 80 m "));
        EXPECT_EQ(record.cf_BandMode[0], s.modeSelection);
        EXPECT_EQ(s.modeSel, c.modeSel);
        EXPECT_EQ(Shell().ContestModeSel, c.modeSel);
        EXPECT_EQ(s.sentReport, W(c.sent));
        EXPECT_EQ(s.serialText, wxT("0 1 2"));
        EXPECT_EQ(s.categoryText, wxT("Mbr"));
    }
    // Only the exact category texts are shortened. "WARO member" with a small m comes back
    // unchanged, as does a text the function does not know.
    EXPECT_EQ(WaCategoryText(wxT("WARO Non-Member")), wxT("Non"));
    EXPECT_EQ(WaCategoryText(wxT("Club")), wxT("Club"));
    EXPECT_EQ(WaCategoryText(wxT("WARO member")), wxT("WARO member"));
    // Every digit of a long serial.
    EXPECT_EQ(WaSerialText(1000), wxT("1 0 0 0"));
    // Short serials are padded with zeros to three digits before they are spaced out.
    EXPECT_EQ(WaSerialText(7), wxT("0 0 7"));
}

TEST(WaroRules, HalfHoursWeekdaysAndKeys)
{
    // Turns a time text into its half-hour number by way of whole minutes, so the seconds cannot
    // move a contact across an edge.
    auto half = [](const char* t) { return WaHalfHour(*ContactMinute(W(t))); };
    EXPECT_EQ(half("2026-08-08 10:29:59"), half("2026-08-08 10:00:00"));
    EXPECT_NE(half("2026-08-08 10:30:00"), half("2026-08-08 10:29:59"));
    EXPECT_EQ(half("2026-08-08 10:59:59"), half("2026-08-08 10:30:00"));
    EXPECT_NE(half("2026-08-09 10:05:00"), half("2026-08-08 10:05:00"));  // another date
    // Both ends of the range belong to the half hour: 10:47 gives 10:30:00 to 10:59:59, and
    // 11:00:00 is already in the next one.
    const TimeRange r = WaHalfHourRange(half("2026-08-08 10:47:00"));
    EXPECT_EQ(r.from, wxT("2026-08-08 10:30:00"));
    EXPECT_EQ(r.to, wxT("2026-08-08 10:59:59"));

    // A member's key is the base call plus the weekday, so the same member can give one multiplier
    // a day. The bonus station's key has no day, which limits it to one in the whole contest, and
    // its letter plays no part.
    struct Case {
        const char *base, *name, *time, *key;
    } cases[] = {
        {"ZL1AB", "M: Ann", "2026-08-08 10:05:00", "ZL1AB Sat"},
        {"ZL1AB", "M: Ann", "2026-08-09 00:00:00", "ZL1AB Sun"},
        {"ZL1AB", "M: Ann", "2026-08-10 23:59:00", "ZL1AB Mon"},
        {"ZL1AB", "N: Ann", "2026-08-08 10:05:00", ""},
        {"ZL1AB", "O: Ann", "2026-08-08 10:05:00", ""},
        {"ZL0QX", "N: Club", "2026-08-08 10:05:00", "ZL0QX"},  // always a member, once per contest
        {"ZL0QX", "O: Club", "2026-08-09 10:05:00", "ZL0QX"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaMemberKey(W(c.base), W(c.name), *ContactMinute(W(c.time))), W(c.key)) << c.base << c.time;
    // Minutes are counted from 1970-01-01, a Thursday, so day 0 must give Thu. The added 600
    // minutes put each probe at 10:00, well away from midnight.
    const char* const days[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(WaWeekday(static_cast<std::int64_t>(d) * 1440 + 600), W(days[d])) << d;
}

TEST(WaroRules, AreaAndOwnCall)
{
    // The own call takes precedence over the area: ZL2OWN would be allowed by its prefix but is
    // still OwnCall, at home or abroad, and also with /P added. The area itself matters only when
    // zl is false.
    struct Case {
        const char* call;
        bool zl;
        WaCallRule rule;
    } cases[] = {
        {"ZL1AB", false, WaCallRule::Counts},
        {"ZM4T", false, WaCallRule::Counts},
        {"VK2ABC", false, WaCallRule::OutsideNz},
        {"W1AW", false, WaCallRule::OutsideNz},
        {"ABC", false, WaCallRule::OutsideNz},  // no WPX prefix: still judged
        {"VK2ABC", true, WaCallRule::Counts},
        {"W1AW", true, WaCallRule::Counts},
        {"ZL2OWN", true, WaCallRule::OwnCall},
        {"ZL2OWN/P", true, WaCallRule::OwnCall},
        {"ZL2OWN", false, WaCallRule::OwnCall},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaClassifyCall(arCall(W(c.call)), c.zl, wxT("ZL2OWN")), c.rule) << c.call << c.zl;
}

TEST(WaroRules, EntryChecksAndFocus)
{
    struct Case {
        const char *call, *sent, *received, *name, *mode, *line1, *line2;
        int key;
    } cases[] = {
        {"ZL1AB", "599", "599012", "Ann", "CW ", "", "", 0},
        {"ZL1AB", "59", "57012", "Ann", "SSB", "", "", 0},
        {"ZL1AB", "599", "599012", "  ", "CW ", "", texts::WaErrNoName, keycode::FocusName},
        // An invalid exchange reports only the exchange, whatever the name.
        {"ZL1AB", "599", "5999999", "", "CW ", "", texts::WaErrInvalidRcvd, keycode::FocusReceived},
        {"ZL1AB", "599", "", "Ann", "CW ", "", texts::WaErrInvalidRcvd, keycode::FocusReceived},
        {"ZL1AB", "69", "59012", "Ann", "SSB", texts::WaErrInvalidSent, "", keycode::FocusSent},
        // The call decides the focus over the received exchange.
        {" ", "599", "599012", "", "CW ", texts::ErrNoCallsign, texts::WaErrNoName, keycode::FocusCall},
        {"", "x", "", "", "CW ", texts::ErrNoCallsign, texts::WaErrInvalidRcvd, keycode::FocusCall},
    };
    for (const Case& c : cases) {
        EntryFields e;
        e.callSign = W(c.call);
        e.exchSent = W(c.sent);
        e.nmbRcvd = W(c.received);
        e.nameCmnt = W(c.name);
        e.mode = W(c.mode);
        ExpectEntryCheck(WaCheckEntry(e), c.line1, c.line2, c.key, std::string(c.call) + "/" + c.received);
    }
}

// Follows one log over two days, with the selector's letter often different from the typed one to
// show which of them decides. The numbers in the line comments are the row ids expected in the
// verdicts.
TEST_F(WaroLog, StoresNamesPointsKeysAndSerials)
{
    wxString serial;
    At(wxT("2026-08-08 10:05:00"));
    EXPECT_TRUE(Log("ZL1AB", "Ann", "M", "CW ", "599012", &serial).stored);  // 1 member, key for Saturday
    // The first contact was sent 001, so the text now shows the serial for the next one.
    EXPECT_EQ(serial, wxT("0 0 2"));
    At(wxT("2026-08-08 10:20:00"));
    Log("ZL1AB/P", "M: Ann", "O", "SSB", "59013");  // 2 same half hour, other mode: repeat
    At(wxT("2026-08-08 10:30:00"));
    Log("ZL1AB", "M: Ann");                          // 3 next half hour: counts, no new key
    Log("ZL3CD", "Bob", "N");                        // 4 non-member
    Log("ZL4EF", "O: Jim", "M");                     // 5 OM as typed
    Log("ZL0QX", "N: Club", "O");                    // 6 bonus station: its key, 4 points
    At(wxT("2026-08-09 09:00:00"));
    Log("ZL1AB", "m: Ann", "N");                     // 7 Sunday: a new key
    Log("ZL0QX", "M: Club");                         // 8 bonus again: no key
    Log("ZL2OWN", "Me");                             // 9 own call
    using V = Verdict;
    // Row 2 repeats row 1 although it has /P and another mode, since the base call and the half
    // hour are what count. Row 8 earns 5 points as "M:" but no key, because the bonus key went to
    // row 6 the day before.
    const std::vector<V> expected{{1, "", "5", "ZL1AB Sat"}, {2, "D", "", ""}, {3, "", "5", ""},
                                  {4, "", "4", ""},          {5, "", "3", ""}, {6, "", "4", "ZL0QX"},
                                  {7, "", "5", "ZL1AB Sun"}, {8, "", "5", ""}, {9, "I", "", ""}};
    EXPECT_EQ(Verdicts(), expected);
    EXPECT_EQ(Column("sql_Name"),
              (std::vector<wxString>{wxT("M: Ann"), wxT("M: Ann"), wxT("M: Ann"), wxT("N: Bob"), wxT("O: Jim"),
                                     wxT("N: Club"), wxT("M: Ann"), wxT("M: Club"), wxT("M: Me")}));
    // Counted contacts keep the empty status and key as logged.
    EXPECT_EQ(Column("sql_Status")[0], wxString());
    // Column() is indexed from 0, so [2] is row 3, which counts but found "ZL1AB Sat" already
    // taken by row 1.
    EXPECT_EQ(Column("sql_nPref")[2], wxString());
    // Own-call contacts and repeats use up a serial like any other stored contact, so nine rows
    // leave the counter at 10.
    EXPECT_EQ(Column("sql_nmbSent")[8], wxT("009"));
    // The received text is split by mode: "59013" in SSB is report 59 and number 013, "599012" in
    // CW is report 599 and number 012.
    EXPECT_EQ(Column("sql_rptRcvd")[1], wxT("59"));
    EXPECT_EQ(Column("sql_nmbRcvd")[1], wxT("013"));
    EXPECT_EQ(Column("sql_nmbRcvd")[0], wxT("012"));
    EXPECT_EQ(Shell().NextSerial, 10);

    // Mode selection 1 is CW, so the sent report put back for the next contact is 599.
    Shell().ContestModeSel = 1;
    const LogResult r = Log("ZL5GH", "Sue");
    EXPECT_TRUE(r.countQso);  // every stored contact tells the network
    EXPECT_TRUE(r.setSent);
    EXPECT_EQ(r.sentText, wxT("599"));
    EXPECT_TRUE(r.clearName);

    // The same log scored again.
    const std::vector<V> live = Verdicts();
    // The verdicts were read after the tenth contact, so ZL5GH is part of the comparison too.
    ASSERT_EQ(RunScanDups(DescriptorOf(WaContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
}

TEST_F(WaroLog, SerialPastNineHundredNinetyNine)
{
    // Starts one short of four digits: 999 is stored, the display moves on to 1000, and the next
    // row must store 1000 without losing a digit.
    Shell().NextSerial = 999;
    At(wxT("2026-08-08 10:05:00"));
    wxString serial;
    ASSERT_TRUE(Log("ZL1AB", "Ann", "M", "CW ", nullptr, &serial).stored);
    EXPECT_EQ(serial, wxT("1 0 0 0"));
    ASSERT_TRUE(Log("ZL3AB", "Ann", "M", "CW ", nullptr, &serial).stored);
    EXPECT_EQ(Column("sql_nmbSent"), (std::vector<wxString>{wxT("999"), wxT("1000")}));
    EXPECT_EQ(serial, wxT("1 0 0 1"));
}

TEST_F(WaroLog, RefusedEntryStoresNothing)
{
    At(wxT("2026-08-08 10:05:00"));
    // The missing name is the only error. The entry must leave no row and must not consume a
    // serial, or the numbers sent on the air would show a gap.
    const LogResult r = Log("ZL1AB", "");
    EXPECT_FALSE(r.stored);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.msgLine2, W(texts::WaErrNoName));
    EXPECT_EQ(Shell().PendingKey, keycode::FocusName);
    EXPECT_TRUE(Column("sql_Status").empty());
    EXPECT_EQ(Shell().NextSerial, 1);
}

TEST_F(WaroLog, StationOutsideNewZealand)
{
    AtStation("VK2OWN", false);
    At(wxT("2026-08-08 10:05:00"));
    Log("VK3ABC", "Ann");  // 1 not a ZL station
    Log("ZL1AB", "Ann");   // 2 counts
    Log("VK2OWN", "Me");   // 3 own call
    // Unlike VK3ABC, which is a call sign and is stored as invalid, this text is turned away
    // before anything is stored, so it has no row in the verdicts below.
    const LogResult r = Log("AB", "Ann");  // no call sign at all: refused
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.msgLine1, W(texts::ErrInvalidNoCallsign));
    EXPECT_TRUE(r.beep);
    using V = Verdict;
    const std::vector<V> expected{{1, "I", "", ""}, {2, "", "5", "ZL1AB Sat"}, {3, "I", "", ""}};
    EXPECT_EQ(Verdicts(), expected);
    // The re-score judges the area by the station's current configuration, which is still the one
    // outside New Zealand.
    ASSERT_EQ(RunScanDups(DescriptorOf(WaContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), expected);
}

TEST_F(WaroLog, GridListsTheHalfHourAndJudgesTheTypedCall)
{
    At(wxT("2026-08-08 10:05:00"));
    Log("ZL1AB", "Ann");                           // counts, key
    At(wxT("2026-08-08 10:20:00"));
    Log("ZL1AB/P", "M: Ann", "O", "SSB", "59013");  // repeat
    At(wxT("2026-08-08 10:29:59"));
    Log("ZL3CD", "Bob", "N");
    Log("ZL2OWN", "Me");                            // own call
    At(wxT("2026-08-09 10:31:00"));
    Log("ZL4EF", "Jim", "O");                       // Sunday

    // The call field empty in the first half hour: its four contacts and the
    // score of the whole log.
    WaGridModel m = Grid("", "2026-08-08 10:10:00");
    ASSERT_EQ(m.cells.size(), 4u);
    // The star marks a contact that holds a multiplier key, and the letter after the received
    // number comes from the stored name. The second contact therefore shows M although the
    // selector stood at O.
    EXPECT_EQ(std::string(m.cells[0].text.utf8_str()), "*ZL1AB       10:05      001      025M");
    EXPECT_EQ(std::string(m.cells[1].text.utf8_str()), "  ZL1AB/P    10:20      002      013M");
    // Cyan is a counted contact, red with white text a repeat, and yellow one that does not count,
    // here the own call.
    EXPECT_EQ(Rgb(m.cells[0].background), Rgb(CyanColour));
    EXPECT_EQ(Rgb(m.cells[1].background), Rgb(RedColour));
    EXPECT_EQ(Rgb(m.cells[1].foreground), Rgb(WhiteColour));
    EXPECT_EQ(Rgb(m.cells[3].background), Rgb(YellowColour));
    // Four contacts in columns of three rows need a second column.
    EXPECT_EQ(m.columns, 2);
    ASSERT_TRUE(m.currentCell.has_value());
    EXPECT_EQ(m.currentCell->row, 1);
    EXPECT_EQ(m.currentCell->column, 1);
    EXPECT_TRUE(m.showScore);
    // 5 contacts; 5 + 4 + 3 points; one multiplier.
    EXPECT_EQ(m.scoreTexts, (std::vector<wxString>{wxT("QSOs:\n     5"), wxT("Pnts:    Mlts:\n  12         1"),
                                                   wxT("          Score:\n            12")}));
    // The next half hour lists nothing; Sunday's contact has its mark.
    EXPECT_TRUE(Grid("", "2026-08-08 10:30:00").cells.empty());
    m = Grid("", "2026-08-09 10:45:00");
    ASSERT_EQ(m.cells.size(), 1u);
    EXPECT_EQ(std::string(m.cells[0].text.utf8_str()), "  ZL4EF    +10:31      005      025O");

    // Status 1 is a repeat, -1 a contact that would not count and 0 no objection. cells counts the
    // matching contacts in the current half hour, while others counts those of the same base call
    // in the whole log. ZL1AB at 10:30 thus has 0 cells but still 2 others and an offered name.
    struct Typed {
        const char *call, *now;
        int status;
        std::optional<int> colour;
        const char* warning;
        std::size_t cells, others;
        const char* offered;
    } typed[] = {
        {"ZL1AB", "2026-08-08 10:25:00", 1, EntryStatusColour::Duplicate, "", 2, 2, "M: Ann"},
        {"ZL1AB/M", "2026-08-08 10:25:00", 1, EntryStatusColour::Duplicate, "", 2, 2, "M: Ann"},
        {"ZL1AB", "2026-08-08 10:30:00", 0, std::nullopt, "", 0, 2, "M: Ann"},
        {"ZL3CD", "2026-08-08 10:29:00", 1, EntryStatusColour::Duplicate, "", 1, 1, "N: Bob"},
        {"ZL2OWN", "2026-08-08 11:00:00", -1, EntryStatusColour::Warning, texts::WaWarnOwnCall, 0, 1, "M: Me"},
        {"VK3XY", "2026-08-08 11:00:00", 0, std::nullopt, "", 0, 0, ""},  // an NZ station may work it
        {"ZL", "2026-08-08 10:10:00", 0, std::nullopt, "", 4, 0, ""},
    };
    for (const Typed& t : typed) {
        m = Grid(t.call, t.now);
        EXPECT_EQ(m.entryStatus, t.status) << t.call << t.now;
        EXPECT_EQ(m.entryStatusColour, t.colour) << t.call << t.now;
        // The beep is expected exactly when a status colour is set, and the score boxes give way
        // as soon as the call field has text.
        EXPECT_EQ(m.beep, t.colour.has_value()) << t.call;
        EXPECT_EQ(m.warning, W(t.warning)) << t.call;
        EXPECT_EQ(m.cells.size(), t.cells) << t.call << t.now;
        EXPECT_EQ(m.otherContacts.size(), t.others) << t.call;
        EXPECT_EQ(m.offeredName, W(t.offered)) << t.call;
        EXPECT_FALSE(m.showScore);
    }

    // Outside New Zealand: a VK call is refused, a ZL call not; a call still
    // without a WPX prefix is not judged while typed.
    AtStation("VK2OWN", false);
    m = Grid("VK3XY", "2026-08-08 11:00:00");
    EXPECT_EQ(m.entryStatus, -1);
    EXPECT_EQ(m.entryStatusColour, EntryStatusColour::Warning);
    EXPECT_EQ(m.warning, W(texts::WaInvalidOnlyNz));
    EXPECT_EQ(Grid("ZL5AA", "2026-08-08 11:00:00").entryStatus, 0);
    EXPECT_EQ(Grid("V", "2026-08-08 11:00:00").entryStatus, 0);
}

TEST_F(WaroLog, EmptyLogShowsZeroScore)
{
    // With no rows to add up, the totals must come out as 0 in their usual columns, not as blanks.
    const WaGridModel m = Grid("", "2026-08-08 10:10:00", "SSB");
    EXPECT_TRUE(m.cells.empty());
    EXPECT_EQ(m.scoreTexts, (std::vector<wxString>{wxT("QSOs:\n     0"), wxT("Pnts:    Mlts:\n   0         0"),
                                                   wxT("          Score:\n             0")}));
    EXPECT_EQ(Rgb(m.modeColours.background), Rgb(WhiteColour));
}

TEST_F(WaroLog, StatisticsBinsAndPeriodsOfBothContests)
{
    // The rows are inserted directly because Log() only writes 80 m. Friday's contact comes fourth
    // in the log but first in time, so the running totals depend on time order.
    struct Row {
        const char *time, *band, *status, *points, *key;
    } rows[] = {
        {"2026-08-08 09:15:00", " 80 m ", "", "5", "ZL1AB Sat"},
        {"2026-08-08 09:40:00", " 80 m ", "D", "", ""},
        {"2026-08-08 09:50:00", " 80 m ", " ", "4", " "},  // counted, as a re-score leaves it
        {"2026-08-07 22:00:00", " 80 m ", "", "3", ""},     // Friday
        {"2026-08-09 09:15:00", " 80 m ", "", "5", "ZL1AB Sun"},
        {"2026-08-09 09:20:00", " 40 m ", "", "3", "ZL0QX"},
        {"2026-08-09 09:25:00", "  2 m ", "", "5", ""},  // not an HF band: only the running total
    };
    for (const Row& r : rows)
        Insert(r.time, "ZL1AB", r.band, r.status, r.points, r.key);
    const auto bin = StatBin;
    StatBins bins;
    CollectContestStats(DescriptorOf(WaContestNumber), wxT("All"), bins);
    // A bin holds the hour's counted contacts, its new multipliers and two running scores. Bins
    // are numbered by hour, with 24 added for Sunday. Friday's 3 points with no multiplier yet
    // give a score of 0.
    EXPECT_EQ(bin(bins, 22), (std::vector<int>{1, 0, 0, 0}));
    // The repeat at 09:40 is left out of the count. Friday's points carry over: (3 + 5 + 4) x 1 =
    // 12.
    EXPECT_EQ(bin(bins, 9), (std::vector<int>{2, 1, 12, 12}));
    // Sunday: 3 + 5 + 4 + 5 + 3 + 5 points; 3 multipliers.
    EXPECT_EQ(bin(bins, 33), (std::vector<int>{2, 2, 60, 75}));
    // The busy bins 9 and 33 lie just outside the pause from 10 to 32.
    EXPECT_EQ(bins.period.activeFirst, 8);
    EXPECT_EQ(bins.period.pauseFirst, 10);
    EXPECT_EQ(bins.period.pauseLast, 32);
    EXPECT_EQ(bins.period.activeLast, 34);
    EXPECT_EQ(settings->Read(Key::StatBand), wxT("All"));

    CollectContestStats(DescriptorOf(WaContestNumber), wxT(" 80 m "), bins);
    // For 80 m alone the third value is (3 + 5 + 4 + 5) x 2 = 34. The fourth ignores the selection
    // and stays at 25 x 3 = 75.
    EXPECT_EQ(bin(bins, 33), (std::vector<int>{1, 1, 34, 75}));

    // The memorial field day uses the same collector with its own period.
    CollectContestStats(DescriptorOf(24), wxT("All"), bins);
    EXPECT_EQ(bin(bins, 33), (std::vector<int>{2, 2, 60, 75}));
    EXPECT_EQ(bins.period.activeFirst, 2);
    EXPECT_EQ(bins.period.pauseFirst, 11);
    EXPECT_EQ(bins.period.pauseLast, 17);
    EXPECT_EQ(bins.period.activeLast, 26);
}

TEST_F(WaroLog, RescoreOfAnEditedLogAndOfOneBand)
{
    At(wxT("2026-08-08 10:05:00"));
    Log("ZL1AB", "Ann");           // 1
    At(wxT("2026-08-08 10:25:00"));
    Log("ZL1AB", "Ann");           // 2 repeat
    At(wxT("2026-08-08 10:35:00"));
    Log("ZL1AB", "Ann");           // 3 counts, no key
    Log("ZL0QX", "O: Club", "O");  // 4 bonus
    // By hand: row 1 moves to 40 m, row 2 after row 3, and row 4 gets a
    // mark that the re-score clears.
    SetColumn(1, "sql_Band", wxT(" 40 m "));
    // Thirty seconds after row 3, so the order in time now differs from the order of the row ids,
    // and the re-score has to go by time.
    SetColumn(2, "sql_zDTime", wxT("2026-08-08 10:35:30"));
    SetColumn(4, "sql_Status", wxT("X"));
    using V = Verdict;
    // 80 m alone: the 40 m contact keeps its key, which the later ones
    // cannot claim again; row 3 now opens the 10:30 half hour and row 2
    // repeats it.
    ASSERT_EQ(RunScanDups(DescriptorOf(WaContestNumber), wxT(" 80 m ")), ScanOutcome::Rescored);
    // Row 2 was a repeat of row 1 when logged and is now one of row 3, so its verdict looks the
    // same for a different reason. Row 3 earns 5 points without a key, since "ZL1AB Sat" still
    // belongs to row 1 on 40 m.
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "5", "ZL1AB Sat"}, {2, "D", "", ""}, {3, "", "5", ""},
                                          {4, "", "3", "ZL0QX"}}));
    // A counted contact on another band makes the same half hour a repeat
    // (no band test): row 1, still on 40 m, moved to 10:31.
    SetColumn(1, "sql_zDTime", wxT("2026-08-08 10:31:00"));
    // Row 1 at 10:31 is now the earliest contact of the 10:30 half hour, so rows 3 and 2 at 10:35
    // both become repeats and row 3 loses its 5 points.
    ASSERT_EQ(RunScanDups(DescriptorOf(WaContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "5", "ZL1AB Sat"}, {2, "D", "", ""}, {3, "D", "", ""},
                                          {4, "", "3", "ZL0QX"}}));
}
