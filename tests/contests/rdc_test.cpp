/*
 * Checks the scoring of one contest from single rules up to the finished screen models. The first
 * tests call the points, mode class, call and entry functions directly, with no log behind them.
 * The later ones store contacts through Log or LogRD, which judge each new contact against the
 * rows already in contLog, and then read the same table back through SQL, Score or RdGrid. The
 * order of the logging calls is therefore part of each expectation: moving one changes the
 * verdicts after it. Clock, configuration and shell state are shared, so tests set the time before
 * they store.
 */
#include "contests/rdc.h"

#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "rd_fixture.h"
#include "core/entry_keys.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

// Points are a product: 1 for a phone mode or 2 for CW and DIG, doubled on 160 m and from 23 cm to
// shorter waves, tripled from 01:00 up to but not including 06:00 local time. The first row gives
// 2 x 2 x 3 = 12.
TEST(RdcRules, PointsByModeBandAndLocalTime)
{
    // The time is UTC text and the offset is minutes east of UTC, so 17:00 with 600 is 03:00 on
    // the next local day, and a negative offset can fall back to the day before.
    struct Case {
        const char* mode;
        const char* band;
        const char* utc;
        int offset;
        int points;
    } cases[] = {
        {"CW ", "160 m ", "2026-08-15 17:00:00", 600, 12},  // 03:00 local
        {"SSB", " 20 m ", "2026-08-15 02:00:00", 600, 1},   // noon local
        {"SSB", " 70 cm", "2026-08-15 02:00:00", 600, 1},   // 70 is above 23
        {"SSB", " 23 cm", "2026-08-15 02:00:00", 600, 2},
        {"FM ", "1.25cm", "2026-08-15 02:00:00", 600, 2},
        {"AM ", "6.5 mm", "2026-08-15 02:00:00", 600, 2},
        {"DIG", "  2 m ", "2026-08-15 02:00:00", 600, 2},
        {"DIG", "  6 m ", "2026-08-15 02:00:00", 600, 2},
        {"SSB", " 80 m ", "2026-08-15 14:59:59", 600, 1},  // 00:59 local
        {"SSB", " 80 m ", "2026-08-15 15:00:00", 600, 3},  // 01:00
        {"SSB", " 80 m ", "2026-08-15 19:59:00", 600, 3},  // 05:59
        {"SSB", " 80 m ", "2026-08-15 20:00:00", 600, 1},  // 06:00
        {"CW ", " 40 m ", "2026-08-15 08:00:00", -300, 6},  // 03:00 west of UTC
        {"CW ", " 40 m ", "2026-08-15 05:59:00", -300, 2},  // 00:59 the day before
        {"CW ", " 40 m ", "2026-08-15 19:45:00", 345, 6},   // 01:30 in a quarter-hour zone
    };
    // A fixed zone is passed in for each row, so the result does not depend on the time zone of
    // the machine running the test.
    for (const Case& c : cases)
        EXPECT_EQ(RdPoints(wxString::FromUTF8(c.mode), wxString::FromUTF8(c.band), wxString::FromUTF8(c.utc),
                           LocalZone::Fixed(c.offset)),
                  c.points)
            << c.mode << c.band << c.utc << " " << c.offset;
}

// Repeats are judged per mode class and in whole minutes, so both helpers must agree with the log
// and grid tests further down.
TEST(RdcRules, ModeClassesAndRepeatWindow)
{
    // A class is named by one of its own modes, in the same three-character padded form the log
    // stores, so the trailing space in "CW " matters when comparing.
    EXPECT_EQ(RdModeClass(wxT("AM ")), wxT("SSB"));
    EXPECT_EQ(RdModeClass(wxT("FM ")), wxT("SSB"));
    EXPECT_EQ(RdModeClass(wxT("SSB")), wxT("SSB"));
    EXPECT_EQ(RdModeClass(wxT("DIG")), wxT("CW "));
    EXPECT_EQ(RdModeClass(wxT("CW ")), wxT("CW "));
    // The arguments are minutes, and the window is open at its end: 179 apart is a repeat, 180 is
    // not.
    EXPECT_TRUE(RdWithinRepeat(0, 179));
    EXPECT_FALSE(RdWithinRepeat(0, 180));
    // The later time comes first here: 500 - 321 = 179. The distance counts, not its sign, because
    // contacts may be stored out of time order.
    EXPECT_TRUE(RdWithinRepeat(500, 321));
}

// The prefix in front of a stroke decides the country, so VK3/JA1ABC counts, while the own-call
// check looks at the station behind prefix and suffix, so VK3/VK2OWN is still the own call.
TEST(RdcRules, WhichCallsCount)
{
    // While typing, a call without a WPX prefix is not judged yet; stored, it
    // is no VK, ZL or P2 station.
    struct Case {
        const char* call;
        // The two verdicts differ just for texts such as "K" or "VK", which may be the start of a
        // good call while typing but are final once stored.
        RdCallRule typing, stored;
    } cases[] = {
        {"VK2ABC", RdCallRule::Counts, RdCallRule::Counts},
        {"ZL1AA", RdCallRule::Counts, RdCallRule::Counts},
        {"P29AB", RdCallRule::Counts, RdCallRule::Counts},
        {"VK3/JA1ABC", RdCallRule::Counts, RdCallRule::Counts},
        {"JA1ABC", RdCallRule::NotVkZlP2, RdCallRule::NotVkZlP2},
        {"W1AW", RdCallRule::NotVkZlP2, RdCallRule::NotVkZlP2},
        {"JA1ABC/P", RdCallRule::NotVkZlP2, RdCallRule::NotVkZlP2},
        {"VK2OWN", RdCallRule::OwnCall, RdCallRule::OwnCall},
        {"VK2OWN/P", RdCallRule::OwnCall, RdCallRule::OwnCall},
        {"VK3/VK2OWN", RdCallRule::OwnCall, RdCallRule::OwnCall},
        {"K", RdCallRule::Counts, RdCallRule::NotVkZlP2},
        {"A", RdCallRule::Counts, RdCallRule::NotVkZlP2},
        {"AB", RdCallRule::Counts, RdCallRule::NotVkZlP2},
        {"VK", RdCallRule::Counts, RdCallRule::NotVkZlP2},
        {"VK2", RdCallRule::Counts, RdCallRule::Counts},
    };
    for (const Case& c : cases) {
        arCall typed(wxString::FromUTF8(c.call));
        // Leaving out the third argument gives the typing verdict, so code that judges stored rows
        // must pass RdCallUse::Stored explicitly.
        EXPECT_EQ(RdClassifyCall(typed, wxT("VK2OWN")), c.typing) << c.call;
        arCall stored(wxString::FromUTF8(c.call));
        EXPECT_EQ(RdClassifyCall(stored, wxT("VK2OWN"), RdCallUse::Stored), c.stored) << c.call;
    }
}

TEST(RdcEntry, ChecksAndTheirFocus)
{
    // A report has two digits in the phone class and three in the CW class, so "599" sent is wrong
    // in SSB and "59" is wrong in CW. A received "12P" passes without a report in front, but a
    // number of 000 or one with too many digits does not.
    struct Case {
        const char* call;
        const char* sent;
        const char* rcvd;
        const char* mode;
        const char* line1;
        const char* line2;
        // Zero means the entry passed and no focus key is pending.
        int key;
    } cases[] = {
        {"VK3ABC", "59", "59012", "SSB", "", "", 0},
        {"VK3ABC", "599", "599012", "CW ", "", "", 0},
        {"VK3ABC", "59", "12P", "SSB", "", "", 0},
        {"VK3ABC", "59", "", "SSB", "", texts::RdErrNoneInvalidRcvd, keycode::FocusReceived},
        {"VK3ABC", "59", "0", "SSB", "", texts::RdErrNoneInvalidRcvd, keycode::FocusReceived},
        {"VK3ABC", "59", "A59", "SSB", "", texts::RdErrNoneInvalidRcvd, keycode::FocusReceived},
        {"VK3ABC", "59", "59000", "SSB", "", texts::RdErrInvalidRcvd, keycode::FocusReceived},
        {"VK3ABC", "59", "5901234", "SSB", "", texts::RdErrInvalidRcvd, keycode::FocusReceived},
        {"VK3ABC", "599", "59012", "SSB", texts::RdErrInvalidSent, "", keycode::FocusSent},
        {"VK3ABC", "59", "599012", "CW ", texts::RdErrInvalidSent, "", keycode::FocusSent},
        {"  ", "59", "59012", "SSB", texts::ErrNoCallsign, "", keycode::FocusCall},
        {"", "5", "", "SSB", texts::ErrNoCallsign, texts::RdErrNoneInvalidRcvd, keycode::FocusCall},
    };
    for (const Case& c : cases) {
        EntryFields e;
        e.callSign = wxString::FromUTF8(c.call);
        e.exchSent = wxString::FromUTF8(c.sent);
        e.nmbRcvd = wxString::FromUTF8(c.rcvd);
        e.mode = wxString::FromUTF8(c.mode);
        const EntryCheck check = RdCheckEntry(e);
        EXPECT_EQ(check.msgText1, wxString::FromUTF8(c.line1)) << c.call << "|" << c.sent << "|" << c.rcvd;
        EXPECT_EQ(check.msgText2, wxString::FromUTF8(c.line2)) << c.call << "|" << c.sent << "|" << c.rcvd;
        EXPECT_EQ(check.pendingKey, c.key) << c.call << "|" << c.sent << "|" << c.rcvd;
    }
}

// A band or mode that the offered lists do not hold is replaced by a default, and the default is
// written back to the record, so the controls and the stored configuration stay in step.
TEST(RdcSetup, ControlsFromTheRecord)
{
    // Setup writes to the global shell state as well as to its result, so the test resets that
    // state before and after.
    ResetShellState();
    ContestConfig& record = Config();
    SetField(record.cf_Band, wxT(" 70 cm"));  // not an HF band
    SetField(record.cf_CurMode, wxT("DIG"));
    record.cf_TimeToGo = 1;
    record.cf_MultiOp = 1;
    record.cf_NetStatus = 1;
    record.cf_Exchange = 12;
    RdSetup s = RdSetupControls(record, false, true);
    ASSERT_EQ(s.bands.size(), 6u);
    EXPECT_EQ(s.bands[s.bandSelection], wxT(" 40 m "));
    EXPECT_EQ(GetField(record.cf_Band), wxT(" 40 m "));
    EXPECT_EQ(s.modes[s.modeSelection], wxT("DIG"));
    // DIG belongs to the CW class, which gives selection 1 and the three-digit report 599. The
    // shell's copy must match the returned value.
    EXPECT_EQ(s.modeSel, 1);
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(s.sentReport, wxT("599"));
    EXPECT_TRUE(s.timeToGoBox && s.timeToGoTicked);
    EXPECT_TRUE(s.netStatBox && s.netStatTicked);
    EXPECT_EQ(s.infoLine, wxT("0 1 2"));

    // The record is carried over from the first call, so its band is now 40 m. That is no band of
    // the upper range, and the choice falls to 2 m.
    record.cf_BandRange = 1;
    SetField(record.cf_CurMode, wxT("XYZ"));
    s = RdSetupControls(record, true, false);
    ASSERT_EQ(s.bands.size(), 14u);
    EXPECT_EQ(s.bands.back(), wxT("1.25mm"));
    EXPECT_EQ(s.bands[s.bandSelection], wxT("  2 m "));
    EXPECT_EQ(GetField(record.cf_CurMode), wxT("CW "));
    EXPECT_FALSE(s.timeToGoBox);
    // When the box is not offered, its flag in the record is cleared too, so an earlier tick
    // cannot stay in force unseen.
    EXPECT_EQ(record.cf_TimeToGo, 0);
    EXPECT_FALSE(s.netStatBox);

    // The number is shown digit by digit, padded with zeros to three digits; a fourth digit is
    // kept, not cut.
    EXPECT_EQ(RdInfoLine(1001), wxT("1 0 0 1"));
    EXPECT_EQ(RdInfoLine(7), wxT("0 0 7"));
    ResetShellState();
}

// An empty subclass gives these tests their own suite name; the set-up comes from RdLogTest.
class RdcLog : public RdLogTest {};

TEST_F(RdcLog, StoresTheFifteenColumns)
{
    At(wxT("2026-08-15 17:00:42"));  // 03:00 local
    // The received text is split at store time: 579 is the report, 012 the number, and the final P
    // is dropped. The call loses its trailing space but keeps /P, while sql_homeSign holds the
    // bare VK3ABC used to recognise the station.
    EntryFields e = Entry(wxT("VK3ABC/P "), wxT("160 m "), wxT("CW "), wxT("579012P"));
    e.exchSent = wxT("579");
    // The apostrophe checks that a quote in the comment reaches the database unchanged and does
    // not end the SQL text.
    e.nameCmnt = wxT("O'Brien");
    e.freqText = ContactFreqText(1830, true);
    // With no recall pending, this store must not report that one has ended.
    Shell().RecallPending = 0;
    const LogResult r = LogRD(e);
    ASSERT_TRUE(r.stored) << r.msgLine1 << r.msgLine2;
    EXPECT_TRUE(r.countQso);
    EXPECT_TRUE(r.clearCall && r.clearRcvd && r.clearName);
    EXPECT_FALSE(r.setSent);
    EXPECT_FALSE(r.recallEnded);

    ContestDbUse use;
    // The row is read with plain SQL to check the stored text itself. The column order must stay
    // the same as in the expected list below, since the two are matched by index.
    wxSQLite3ResultSet rs = use.db().ExecuteQuery(
        "SELECT sql_zDTime, sql_Mode, sql_Band, sql_iBand, sql_Freq, sql_callSign, sql_homeSign, sql_Status, "
        "sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_Name, sql_Seq FROM contLog;");
    ASSERT_TRUE(rs.NextRow());
    const char* expected[] = {"2026-08-15 17:00:42", "CW ",    "160 m ", "     1", "1830", "VK3ABC/P", "VK3ABC", " ",
                              "579",                 "012",    "579",    "012",    "12",   "O'Brien",  "1786813242"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(rs.GetAsString(i), wxString::FromUTF8(expected[i])) << i;
}

// Each step is judged against the rows stored by the steps before it, and just contacts with a
// blank status open a repeat window. Seconds are dropped before comparing: 02:00:10 to 05:00:00 is
// less than three hours, yet the minutes differ by 180, so the contact counts again. The repeat
// check comes before the country check, which is why JA1XYZ turns from "I" to "D" once VK3/JA1XYZ
// has counted.
TEST_F(RdcLog, VerdictsFromTheLogAtStoreTime)
{
    struct Step {
        const char* time;
        const char* call;
        const char* band;
        const char* mode;
        const char* status;
        const char* points;
    } steps[] = {
        {"2026-08-15 02:00:10", "VK3ABC", " 20 m ", "SSB", " ", "1"},
        {"2026-08-15 04:59:59", "VK3ABC", " 20 m ", "FM ", "D", " "},       // 2 h 59 min: one class
        {"2026-08-15 04:59:00", "VK3/VK3ABC", " 20 m ", "AM ", "D", " "},   // portable form, same station
        {"2026-08-15 04:00:00", "VK3ABC", " 20 m ", "CW ", " ", "2"},       // CW is another class
        {"2026-08-15 04:30:00", "VK3ABC", " 20 m ", "DIG", "D", " "},       // DIG goes with CW
        {"2026-08-15 04:30:00", "VK3ABC", " 40 m ", "SSB", " ", "1"},       // another band
        {"2026-08-15 05:00:00", "VK3ABC", " 20 m ", "SSB", " ", "1"},       // 3 h 00 min: counts again
        {"2026-08-15 05:10:00", "JA1XYZ", " 20 m ", "SSB", "I", " "},
        {"2026-08-15 05:20:00", "JA1XYZ", " 20 m ", "SSB", "I", " "},       // an "I" makes no repeat
        {"2026-08-15 05:30:00", "VK2OWN/P", " 20 m ", "SSB", "I", " "},     // the own call
        {"2026-08-15 05:40:00", "VK3/JA1XYZ", " 20 m ", "SSB", " ", "1"},   // VK3 prefix counts
        {"2026-08-15 05:50:00", "JA1XYZ", " 20 m ", "SSB", "D", " "},       // repeat of the counted one
        {"2026-08-15 07:59:00", "VK3ABC", " 20 m ", "SSB", "D", " "},       // 2 h 59 min after 05:00
        {"2026-08-15 08:00:00", "VK3ABC", " 20 m ", "SSB", " ", "1"},       // a "D" opens no window
    };
    const wxString warning = wxString::FromUTF8(texts::RdWarnOnlyVkZlP2);
    for (const Step& s : steps) {
        At(wxString::FromUTF8(s.time));
        const LogResult r = Log(wxString::FromUTF8(s.call), wxString::FromUTF8(s.band), wxString::FromUTF8(s.mode));
        ASSERT_TRUE(r.stored) << s.time;
        EXPECT_EQ(r.row.Status, wxString::FromUTF8(s.status)) << s.time << " " << s.call;
        EXPECT_EQ(r.row.Points, wxString::FromUTF8(s.points)) << s.time << " " << s.call;
        // Log QSO tells why a call without a WPX prefix does not count.
        EXPECT_EQ(r.msgLine1 == warning, arCall(wxString::FromUTF8(s.call)).WpxPrefix().empty()) << s.call;
    }
    // Texts that are no call signs at all are refused.
    for (const char* call : {"A", "AB", "VK"}) {
        const LogResult r = Log(wxString::FromUTF8(call), wxT(" 20 m "), wxT("SSB"));
        EXPECT_FALSE(r.stored) << call;
        EXPECT_EQ(r.msgLine1, wxString::FromUTF8(texts::ErrInvalidNoCallsign)) << call;
    }
    // The terms are the counting steps in order: 02:00, the CW contact at 04:00, 40 m at 04:30,
    // then 05:00, 05:40 and 08:00. Duplicates, invalid contacts and refused texts add nothing.
    EXPECT_EQ(Score(), 1 + 2 + 1 + 1 + 1 + 1);
}

// The grid judges a call while it is being typed, using the same window and classes as the store,
// and turns the verdict into a status, a colour and a warning text.
TEST_F(RdcLog, GridVerdictWarningsAndColours)
{
    At(wxT("2026-08-15 10:00:00"));
    ASSERT_TRUE(Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB")).stored);

    RdGridInput in;
    in.band = wxT(" 20 m ");
    in.mode = wxT("FM ");
    in.rowCount = 20;
    in.tableOrder = 1;
    // The lambda changes the shared input, so a mode set outside it stays in force for later
    // calls. The grid is given its own time in the input, apart from the clock that At sets for
    // logging.
    auto at = [&](const char* time, const char* call) {
        in.now = UtcFromMillis(*ContactSeconds(wxString::FromUTF8(time)) * 1000);
        in.callText = wxString::FromUTF8(call);
        ContestDbUse use;
        return RdGrid(use.db(), in);
    };

    // From 10:00:00 to 12:59:59 is 179 whole minutes, and FM shares the class of the stored SSB
    // contact, so this is a duplicate.
    RdGridModel m = at("2026-08-15 12:59:59", "VK3ABC");
    EXPECT_EQ(m.entryStatus, 1);
    EXPECT_EQ(m.entryStatusColour, EntryStatusColour::Duplicate);
    EXPECT_TRUE(m.beep);
    EXPECT_FALSE(m.lookUpName);
    EXPECT_EQ(m.cells.size(), 1u);
    EXPECT_TRUE(m.callEntered);
    EXPECT_FALSE(m.showScore);

    m = at("2026-08-15 13:00:00", "VK3ABC");
    EXPECT_EQ(m.entryStatus, 0);
    EXPECT_FALSE(m.entryStatusColour);
    EXPECT_TRUE(m.cells.empty());  // no longer recent
    // The contact has left the recent cells at 180 minutes but remains in the station's history,
    // which the window does not limit.
    EXPECT_EQ(m.otherContacts.size(), 1u);
    EXPECT_TRUE(m.lookUpName);
    EXPECT_EQ(m.modeColours.background.red, LightGreenColour.red);

    in.mode = wxT("CW ");  // another class: no repeat
    EXPECT_EQ(at("2026-08-15 11:00:00", "VK3ABC").entryStatus, 0);
    // SSB is put back because the table below runs with this same input.
    in.mode = wxT("SSB");

    struct Case {
        const char* call;
        // Status -1 is a call that does not count, 0 one that does or is not judged yet. VKA2B and
        // VK2ABC/3 are warned about although their status is 0, so a warning alone does not bar a
        // contact.
        int status;
        const char* warning;
        bool warned;
    } cases[] = {
        {"JA1ABC", -1, texts::RdWarnOnlyVkZlP2, true},
        {"VKA2B", 0, texts::RdWarnThirdChar, true},
        {"VK2ABC/3", 0, texts::RdWarnInterstate, true},
        {"VK2OWN", -1, "", true},
        {"ZL2AB", 0, "", false},
        {"K", 0, "", false},
        {"", 0, "", false},
    };
    for (const Case& c : cases) {
        m = at("2026-08-15 11:00:00", c.call);
        EXPECT_EQ(m.entryStatus, c.status) << c.call;
        EXPECT_EQ(m.warning, wxString::FromUTF8(c.warning)) << c.call;
        // The colour does not depend on there being a text: the own call turns yellow with an
        // empty warning.
        EXPECT_EQ(m.entryStatusColour.has_value(), c.warned) << c.call;
        if (c.warned) {
            EXPECT_EQ(*m.entryStatusColour, EntryStatusColour::Warning) << c.call;
        }
    }
}

// Five contacts, four on 20 m, let one log check cell layout, totals, sort order, call filtering
// and the name lookup. Each block changes the same input further, so the blocks depend on their
// order.
TEST_F(RdcLog, GridCellsScoreAndOtherContacts)
{
    At(wxT("2026-08-16 02:15:00"));  // a Sunday
    ASSERT_TRUE(Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("CW ")).stored);
    At(wxT("2026-08-16 02:20:00"));
    ASSERT_TRUE(Log(wxT("VK3XYZ"), wxT(" 20 m "), wxT("SSB")).stored);
    At(wxT("2026-08-16 02:25:00"));
    ASSERT_TRUE(Log(wxT("VK4QQ"), wxT(" 20 m "), wxT("SSB")).stored);
    At(wxT("2026-08-16 02:30:00"));
    ASSERT_TRUE(Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("CW ")).stored);  // "D"
    At(wxT("2026-08-16 02:31:00"));
    EntryFields named = Entry(wxT("VK3XYZ"), wxT(" 40 m "), wxT("SSB"));
    named.nameCmnt = wxT("Bob  ");
    ASSERT_TRUE(LogRD(named).stored);

    RdGridInput in;
    in.band = wxT(" 20 m ");
    in.mode = wxT("SSB");
    // Cells fill column by column. With three rows, four contacts take column 0 and the top of
    // column 1, and the next free cell, index 4, is row 4 % 3 = 1, column 4 / 3 = 1.
    in.rowCount = 3;
    in.tableOrder = 1;
    in.now = UtcFromMillis(*ContactSeconds(wxT("2026-08-16 02:45:00")) * 1000);

    ContestDbUse use;
    RdGridModel m = RdGrid(use.db(), in);
    ASSERT_EQ(m.cells.size(), 4u);
    EXPECT_EQ(m.cells[0].text, wxT("VK3ABC        +02:15     012     025"));
    EXPECT_EQ(m.cells[3].background->red, 255);  // the duplicate: white on red
    EXPECT_EQ(m.cells[3].foreground->green, 255);
    EXPECT_EQ(m.columns, 2);
    ASSERT_TRUE(m.currentCell);
    EXPECT_EQ(m.currentCell->row, 1);
    EXPECT_EQ(m.currentCell->column, 1);
    EXPECT_TRUE(m.showScore);
    ASSERT_EQ(m.score.labels.size(), 1u);
    // Four counting contacts give 2 + 1 + 1 + 1 = 5 points. The 40 m contact is included, since
    // the score covers all bands while the cells show one.
    EXPECT_EQ(m.score.labels[0].text, wxT("QSOs    Pnts.\n   4         5"));
    // Index 3 is 20 m and index 2 is 40 m. The duplicate has a cell but is left out of these
    // counts.
    EXPECT_EQ(m.counts.total[3], 3);
    EXPECT_EQ(m.counts.cw[3], 1);
    EXPECT_EQ(m.counts.ssb[3], 2);
    EXPECT_EQ(m.counts.ssb[2], 1);

    in.tableOrder = 0;  // call order: no current cell
    m = RdGrid(use.db(), in);
    EXPECT_EQ(m.cells[0].text.Left(6), wxT("VK3ABC"));
    // In time order this index would hold VK4QQ, so it tells the two orders apart.
    EXPECT_EQ(m.cells[2].text.Left(6), wxT("VK3XYZ"));
    EXPECT_FALSE(m.currentCell);

    in.timeToGo = true;
    in.callText = wxT("VK3");  // every station beginning so, this band only
    m = RdGrid(use.db(), in);
    ASSERT_EQ(m.cells.size(), 3u);
    // The cell now shows what is left of the three hours: 30 minutes have passed since 02:15,
    // leaving 02:30.
    EXPECT_EQ(m.cells[0].text, wxT("VK3ABC        -02:30     012     025"));
    EXPECT_TRUE(m.otherContacts.empty());  // no station is exactly "VK3"
    EXPECT_FALSE(m.showScore);

    in.callText = wxT("VK3XYZ/P");
    m = RdGrid(use.db(), in);
    // The portable form finds both contacts of VK3XYZ, on 20 m and 40 m, because stations are
    // compared without the /P.
    ASSERT_EQ(m.otherContacts.size(), 2u);
    EXPECT_EQ(m.otherContacts[0].band, wxT(" 20 m "));
    EXPECT_EQ(m.nameFromOthers, wxT("Bob"));  // the comment of the last one
    in.callText = wxT("VK3XYZ");  // without "/" the name field is left alone
    EXPECT_EQ(RdGrid(use.db(), in).nameFromOthers, wxT(""));
}

// Elapsed time must be taken from full dates, not from the clock time alone. From 23:00 to 00:30
// is 90 minutes, leaving 01:30; from 21:31 it is 179, leaving 00:01. The contact logged second is
// the earlier one and comes first in the cells.
TEST_F(RdcLog, TimeToGoAcrossMidnight)
{
    At(wxT("2026-08-15 23:00:00"));
    ASSERT_TRUE(Log(wxT("VK3ABC"), wxT(" 20 m "), wxT("SSB")).stored);
    At(wxT("2026-08-15 21:31:00"));
    ASSERT_TRUE(Log(wxT("VK3DEF"), wxT(" 20 m "), wxT("SSB")).stored);
    RdGridInput in;
    in.band = wxT(" 20 m ");
    in.mode = wxT("SSB");
    in.rowCount = 20;
    in.timeToGo = true;
    in.now = UtcFromMillis(*ContactSeconds(wxT("2026-08-16 00:30:00")) * 1000);
    ContestDbUse use;
    const RdGridModel m = RdGrid(use.db(), in);
    ASSERT_EQ(m.cells.size(), 2u);
    EXPECT_TRUE(m.cells[0].text.Contains(wxT("-00:01"))) << m.cells[0].text;
    EXPECT_TRUE(m.cells[1].text.Contains(wxT("-01:30"))) << m.cells[1].text;
}

// An empty width function makes each character one pixel wide, so column positions can be checked
// by counting characters.
TEST(RdcSummary, LinesAndTheCurrentBand)
{
    RdCounts counts;
    counts.total[3] = 12;
    counts.cw[3] = 5;
    counts.dig[3] = 1;
    counts.ssb[3] = 4;
    counts.fm[3] = 2;
    RdSummaryModel s = RdSummary(counts, wxT(" 20 m "), {});
    // There is a line for each of the 20 bands, including those without contacts, so a band's
    // index in the counts is also its line number.
    ASSERT_EQ(s.lines.size(), 20u);
    // 45, 30 and 20 pixels of one character each.
    const wxString line = wxString(wxT(' '), 39) + wxT(" 20 m ") + wxString(wxT(' '), 28) + wxT("12") +
                          wxString(wxT(' '), 19) + wxT("5") + wxString(wxT(' '), 19) + wxT("1") +
                          wxString(wxT(' '), 19) + wxT("4") + wxString(wxT(' '), 19) + wxT("2");
    // The mark fills the width of the three characters it replaces, so the
    // columns stay where the other lines have them.
    EXPECT_EQ(s.lines[3].text, wxT(">  ") + line.Mid(3));
    EXPECT_EQ(s.lines[3].text.length(), s.lines[2].text.length());
    EXPECT_TRUE(s.lines[3].current);
    EXPECT_FALSE(s.lines[2].current);
    EXPECT_FALSE(s.scrollToSixMetres);
    s = RdSummary(counts, wxT("  2 m "), {});
    EXPECT_TRUE(s.lines[7].current);
    // The 2 m line is further down the list, at index 7, and asks for scrolling; the 20 m line at
    // index 3 did not.
    EXPECT_TRUE(s.scrollToSixMetres);
    EXPECT_EQ(RdScoreText(0, 0), wxT("QSOs    Pnts.\n   0         0"));
}
