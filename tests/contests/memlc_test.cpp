/*
 * Checks the contest's rules first as plain functions and then through a log. The rule tests feed
 * tables of cases to the set-up, entry check, key, area and mark functions. The log tests use a
 * fixture that sets the time, builds an entry and logs it, and then read back stored columns,
 * verdicts, totals or the grid. Several of them run the re-score over the same log and check what
 * it writes. Contacts are judged against those logged before them, so the order of steps in a
 * table is part of the case.
 */
#include "contests/contest_table.h"
#include "contests/memlc.h"

#include "aus_fixture.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/log_totals.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/stat_bins.h"

#include <cstdlib>
#include <set>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Fixture for a station in New Zealand with the call ZL2OWN. Tests for a station elsewhere set
// cf_ZlStn to 0 and another base call before they log.
class MemlcLog : public AusLogTest<MeContestNumber> {
protected:
    void SetUp() override
    {
        AusLogTest<MeContestNumber>::SetUp();
        SetField(Config().cf_BaseCall, wxT("ZL2OWN"));
        SetField(Config().cf_OwnCall, wxT("ZL2OWN"));
        Config().cf_ZlStn = 1;
    }
    LogResult Log(const char* time, const char* call, const char* mode = "SSB", const char* received = nullptr,
                  const char* name = "")
    {
        At(W(time));
        // Without a received text Entry gets an empty one and the contact is still stored, though
        // MeCheckEntry refuses an empty received field. A test that needs a refusal therefore
        // passes a bad text such as x.
        EntryFields e = Entry(W(call), W(" 80 m "), W(mode), received ? W(received) : wxString());
        e.nameCmnt = W(name);
        // As the mode box leaves it.
        Shell().ContestModeSel = e.mode == wxT("CW ") ? 1 : 0;
        return LogME(e);
    }
    // Asks for the grid as it looks at the given time with the given text typed, without logging
    // anything. An empty call gives the plain hour list with the score, any other text a judgement
    // of what is typed.
    MeGridModel Grid(const char* time, const char* call = "", const char* mode = "SSB", int tableOrder = -1,
                     int rowCount = 20)
    {
        MeGridInput in;
        in.callText = W(call);
        in.mode = W(mode);
        in.now = UtcFromMillis(*ContactSeconds(W(time)) * 1000);
        in.tableOrder = tableOrder;
        in.rowCount = rowCount;
        ContestDbUse use;
        return MeGrid(use.db(), in);
    }
    MeTotals Totals()
    {
        ContestDbUse use;
        return MeScore(use.db());
    }
};

}  // namespace

// MeSetupControls returns the choices and also writes the chosen band and mode back to the record,
// so each case starts from a fresh one. The section fixes the list of modes; the mode left in the
// record is kept only if it matches an entry exactly.
TEST(MemlcRules, SectionDecidesTheModes)
{
    struct Case {
        const char *category, *curMode;
        std::vector<wxString> modes;
        const char* selected;
        // This is 1 for CW and 0 for SSB, not the index in modes: in the mixed section SSB is
        // modes[1] yet has modeSel 0.
        int modeSel;
        const char* sent;
    } cases[] = {
        {"Mixed SSB & CW", "SSB", {wxT("CW "), wxT("SSB")}, "SSB", 0, "59"},
        {"Mixed SSB & CW", "CW ", {wxT("CW "), wxT("SSB")}, "CW ", 1, "599"},
        // A mode left from another contest, or in another case: the first.
        {"Mixed SSB & CW", "DIG", {wxT("CW "), wxT("SSB")}, "CW ", 1, "599"},
        {"Mixed SSB & CW", "ssb", {wxT("CW "), wxT("SSB")}, "CW ", 1, "599"},
        {"CW Only", "SSB", {wxT("CW ")}, "CW ", 1, "599"},
        {"SSB Only", "CW ", {wxT("SSB")}, "SSB", 0, "59"},
        {"(Select Section)", "SSB", {wxT("CW "), wxT("SSB")}, "SSB", 0, "59"},
    };
    for (const Case& c : cases) {
        ContestConfig record{};
        SetField(record.cf_Category, W(c.category));
        SetField(record.cf_CurMode, W(c.curMode));
        SetField(record.cf_Band, wxT(" 40 m "));
        // Serial 7 is padded to three digits and spaced out as 0 0 7; with four digits, 1000 is
        // shown unspaced behind one blank.
        Shell().NextSerial = 7;
        const MeSetup s = MeSetupControls(record);
        EXPECT_EQ(s.bands, std::vector<wxString>{wxT(" 80 m ")});
        EXPECT_EQ(s.modes, c.modes) << c.category;
        EXPECT_EQ(s.modes[s.modeSelection], W(c.selected)) << c.category << "/" << c.curMode;
        EXPECT_EQ(s.modeSel, c.modeSel) << c.category << "/" << c.curMode;
        EXPECT_EQ(Shell().ContestModeSel, c.modeSel);
        EXPECT_EQ(s.sentReport, W(c.sent));
        EXPECT_EQ(s.infoLine, wxT("0 0 7"));
        EXPECT_EQ(GetField(record.cf_Band), wxT(" 80 m "));
        EXPECT_EQ(GetField(record.cf_CurMode), W(c.selected));
    }
    // The information line shows the real next serial, every digit of it.
    ContestConfig record{};
    Shell().NextSerial = 1000;
    EXPECT_EQ(MeSetupControls(record).infoLine, wxT(" 1000"));
}

// A received text is a report with a three-digit serial, as in 59 and 012, or a short serial alone
// such as 12. In 591234 four digits follow the report, and 69012 starts with a 6; both are
// refused.
TEST(MemlcRules, ReceivedFormsAndRefusals)
{
    struct Case {
        // line1 takes the message about the call or the sent report and line2 the one about the
        // received field, so both can be set at once. The key names the field to focus and is 0
        // when the entry passes.
        const char *call, *sent, *received, *mode, *line1, *line2;
        int key;
    } cases[] = {
        {"ZL2ABC", "59", "59012", "SSB", "", "", 0},
        {"ZL2ABC", "599", "599001", "CW ", "", "", 0},
        {"ZL2ABC", "59", "12", "SSB", "", "", 0},
        {"ZL2ABC", "59", "", "SSB", "", texts::MeErrInvalidRcvd, keycode::FocusReceived},
        {"ZL2ABC", "59", "591234", "SSB", "", texts::MeErrInvalidRcvd, keycode::FocusReceived},
        {"ZL2ABC", "59", "69012", "SSB", "", texts::MeErrInvalidRcvd, keycode::FocusReceived},
        {"ZL2ABC", "", "59012", "SSB", texts::MeErrInvalidSent, "", keycode::FocusSent},
        {"ZL2ABC", "5nn", "599012", "CW ", texts::MeErrInvalidSent, "", keycode::FocusSent},
        {"  ", "59", "59012", "SSB", texts::ErrNoCallsign, "", keycode::FocusCall},
        // The call or the sent report is checked after the received field
        // and keeps the focus; a missing call hides a bad sent report.
        {"", "", "", "SSB", texts::ErrNoCallsign, texts::MeErrInvalidRcvd, keycode::FocusCall},
        {"ZL2ABC", "", "x", "SSB", texts::MeErrInvalidSent, texts::MeErrInvalidRcvd, keycode::FocusSent},
    };
    for (const Case& c : cases) {
        EntryFields e;
        e.callSign = W(c.call);
        e.exchSent = W(c.sent);
        e.nmbRcvd = W(c.received);
        e.mode = W(c.mode);
        ExpectEntryCheck(MeCheckEntry(e), c.line1, c.line2, c.key,
                         std::string(c.call) + "/" + c.sent + "/" + c.received);
    }
}

TEST(MemlcRules, PointsKeysAreasAndMarks)
{
    EXPECT_EQ(MePoints(wxT("CW ")), 2);
    EXPECT_EQ(MePoints(wxT("SSB")), 1);
    // The CW key ends in a blank because the mode text itself is CW and a blank, three characters
    // like SSB.
    EXPECT_EQ(MeMultKey(wxT("ZL2"), wxT("CW ")), wxT("ZL2 CW "));
    EXPECT_EQ(MeMultKey(wxT("ZL2"), wxT("SSB")), wxT("ZL2 SSB"));
    EXPECT_EQ(MeMultKey(wxT(""), wxT("SSB")), wxT(""));
    // The date stays in the hour text, so 09 on one day does not equal 09 on the next.
    EXPECT_EQ(MeHourOf(wxT("2026-08-01 08:59:59")), wxT("2026-08-01 08"));
    // Blanks count like an empty status, since a counted contact is stored with an empty one when
    // logged and with a blank after a re-score.
    for (const char* s : {"", " ", "  ", "S", "S "})
        EXPECT_TRUE(MeStatusScores(W(s))) << s;
    for (const char* s : {"C", "D", "I", "X"})
        EXPECT_FALSE(MeStatusScores(W(s))) << s;

    // A station outside New Zealand may work only New Zealand calls, ZM4XX included; one inside
    // may work the whole Pacific, and W1AW is then OutsidePacific, which still scores. Typing is
    // lenient only about texts without a prefix: W1AW is judged in both uses.
    struct Area {
        const char* call;
        bool zlStation;
        MeCallUse use;
        MeArea area;
    } areas[] = {
        {"ZL2ABC", false, MeCallUse::Stored, MeArea::Allowed},
        {"ZM4XX", false, MeCallUse::Stored, MeArea::Allowed},
        {"VK3ABC", false, MeCallUse::Stored, MeArea::NotZl},
        {"W1AW", false, MeCallUse::Stored, MeArea::NotZl},
        {"ZL2ABC", true, MeCallUse::Stored, MeArea::Allowed},
        {"VK3ABC", true, MeCallUse::Stored, MeArea::Allowed},
        {"FK8AB", true, MeCallUse::Stored, MeArea::Allowed},   // New Caledonia
        {"ZL7AA", true, MeCallUse::Stored, MeArea::Allowed},   // Chatham Islands
        {"W1AW", true, MeCallUse::Stored, MeArea::OutsidePacific},
        {"JA1ABC", true, MeCallUse::Stored, MeArea::OutsidePacific},
        // No WPX prefix: judged once stored, not while typed.
        {"ZL", false, MeCallUse::Stored, MeArea::NotZl},
        {"ZL", false, MeCallUse::Typing, MeArea::Allowed},
        {"WA", true, MeCallUse::Stored, MeArea::OutsidePacific},
        {"WA", true, MeCallUse::Typing, MeArea::Allowed},
        {"W1AW", true, MeCallUse::Typing, MeArea::OutsidePacific},
    };
    for (const Area& a : areas) {
        arCall call(W(a.call));
        EXPECT_EQ(MeAreaRule(call, a.zlStation, a.use), a.area) << a.call << " zl " << a.zlStation;
    }

    struct Marks {
        bool own;
        MeArea area;
        bool consecutive, repeat;
        MeMark mark;
        const char* status;
    } marks[] = {
        {false, MeArea::Allowed, false, false, MeMark::Counts, ""},
        {false, MeArea::OutsidePacific, false, false, MeMark::OutsidePacific, "S"},
        {false, MeArea::OutsidePacific, false, true, MeMark::Duplicate, "D"},
        {false, MeArea::OutsidePacific, true, false, MeMark::Consecutive, "C"},
        {false, MeArea::NotZl, true, false, MeMark::Consecutive, "C"},
        {false, MeArea::NotZl, false, true, MeMark::Invalid, "I"},
        {true, MeArea::Allowed, false, true, MeMark::Invalid, "I"},
        {true, MeArea::Allowed, true, false, MeMark::Consecutive, "C"},
        {false, MeArea::Allowed, true, true, MeMark::Consecutive, "C"},
        {false, MeArea::Allowed, false, true, MeMark::Duplicate, "D"},
    };
    for (const Marks& m : marks) {
        MeFacts f;
        f.ownCall = m.own;
        f.area = m.area;
        f.consecutive = m.consecutive;
        f.repeat = m.repeat;
        const MeMark mark = MeMarkOf(f);
        EXPECT_EQ(mark, m.mark) << m.status;
        EXPECT_EQ(MeStatusText(mark), W(m.status));
        EXPECT_EQ(MeMarkOfStatus(W(m.status)), m.mark);
    }

    // A contact is consecutive when the one before has the same base call, the other mode and the
    // same date and hour, and is marked Counts, OutsidePacific or Consecutive. After a Duplicate
    // or Invalid one it is not.
    struct Neighbour {
        const char *mode, *hour, *prevBase, *prevMode, *prevHour;
        MeMark prevMark;
        bool consecutive;
    } neighbours[] = {
        {"SSB", "2026-08-01 09", "ZL2ABC", "CW ", "2026-08-01 09", MeMark::Counts, true},
        {"SSB", "2026-08-01 09", "ZL2ABC", "CW ", "2026-08-01 09", MeMark::OutsidePacific, true},
        {"SSB", "2026-08-01 09", "ZL2ABC", "CW ", "2026-08-01 09", MeMark::Consecutive, true},
        {"SSB", "2026-08-01 09", "ZL2ABC", "CW ", "2026-08-01 09", MeMark::Duplicate, false},
        {"SSB", "2026-08-01 09", "ZL2ABC", "CW ", "2026-08-01 09", MeMark::Invalid, false},
        {"SSB", "2026-08-01 09", "ZL2ABC", "SSB", "2026-08-01 09", MeMark::Counts, false},
        {"SSB", "2026-08-01 09", "ZL2ABC", "CW ", "2026-08-01 08", MeMark::Counts, false},
        {"SSB", "2026-08-02 09", "ZL2ABC", "CW ", "2026-08-01 09", MeMark::Counts, false},
        {"SSB", "2026-08-01 09", "ZL2ABD", "CW ", "2026-08-01 09", MeMark::Counts, false},
    };
    for (const Neighbour& n : neighbours)
        EXPECT_EQ(MeConsecutive("ZL2ABC", n.mode, n.hour, n.prevBase, n.prevMode, n.prevHour, n.prevMark),
                  n.consecutive)
            << n.prevBase << n.prevMode << n.prevHour << static_cast<int>(n.prevMark);
}

// Each contact is chosen for what stands before it. ZL2XYZ in CW at 08:02 is C because its SSB
// contact came just before, whereas ZL2ABC in CW at 08:03 counts because ZL2XYZ lies between.
TEST_F(MemlcLog, StoresStatusPointsKeysReportsAndSerials)
{
    struct Step {
        const char *time, *call, *mode, *received, *name;
        // The key is set only on the contact that first takes it, so ZL2 CW stands at 08:03 and is
        // missing from the CW contact at 08:59:59.
        const char *status, *points, *key;
    } steps[] = {
        {"2026-08-01 08:00:10", "ZL2ABC", "SSB", "57001", "Bob", "", "1", "ZL2 SSB"},
        {"2026-08-01 08:01:00", "ZL2XYZ", "SSB", "59002", "", "", "1", ""},          // the key is taken
        {"2026-08-01 08:02:00", "ZL2XYZ", "CW ", "579003", "", "C", "", ""},         // next contact, other mode
        {"2026-08-01 08:03:00", "ZL2ABC", "CW ", "599004", "", "", "2", "ZL2 CW "},  // not the very next
        {"2026-08-01 08:04:00", "ZL2ABC/P", "CW ", "599005", "", "D", "", ""},       // same hour and mode
        {"2026-08-01 08:05:00", "ZL2ABC", "SSB", "59006", "", "D", "", ""},          // the previous was a "D"
        {"2026-08-01 08:59:59", "ZL2XYZ", "CW ", "599007", "", "", "2", ""},         // the "C" did not count
        {"2026-08-01 09:00:00", "ZL2XYZ", "CW ", "599008", "", "", "2", ""},         // a new hour
        {"2026-08-01 09:01:00", "ZL2OWN", "SSB", "59009", "", "I", "", ""},          // the own call
        {"2026-08-01 09:02:00", "W1AW", "SSB", "59010", "", "S", "1", "W1 SSB"},     // outside the Pacific
        {"2026-08-01 09:03:00", "W1AW", "CW ", "599011", "", "C", "", ""},           // "C" stays "C"
    };
    for (const Step& s : steps) {
        const LogResult r = Log(s.time, s.call, s.mode, s.received, s.name);
        ASSERT_TRUE(r.stored) << s.call << r.msgLine1 << r.msgLine2;
        EXPECT_TRUE(r.countQso) << s.call;  // every stored contact tells the network
        EXPECT_TRUE(r.clearCall && r.clearRcvd && r.clearName && r.setSent);
        EXPECT_EQ(r.sentText, W(s.mode) == wxT("CW ") ? wxT("599") : wxT("59"));
    }
    const auto verdicts = Verdicts();
    const auto status = Column("sql_Status");
    const auto points = Column("sql_Points");
    const auto keys = Column("sql_nPref");
    const auto nmbSent = Column("sql_nmbSent");
    const auto nmbRcvd = Column("sql_nmbRcvd");
    const auto rptRcvd = Column("sql_rptRcvd");
    const auto rptSent = Column("sql_rptSent");
    const auto names = Column("sql_Name");
    // The loop below indexes the columns by step, so a missing row has to stop the test here.
    ASSERT_EQ(verdicts.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // As stored: a counted contact has an empty status and a contact
        // without a key a single blank.
        EXPECT_EQ(status[i], W(steps[i].status)) << i;
        EXPECT_EQ(points[i], W(steps[i].points)) << i;
        EXPECT_EQ(keys[i], *steps[i].key ? W(steps[i].key) : wxString(wxT(" "))) << i;
        EXPECT_EQ(nmbSent[i], wxString::Format(wxT("%.03d"), static_cast<int>(i + 1))) << i;
        // The serial is the last three digits and the report the front part: 579003 in CW gives
        // 579 and 003, 57001 in SSB gives 57 and 001.
        EXPECT_EQ(nmbRcvd[i], W(steps[i].received).Right(3)) << i;
        EXPECT_EQ(rptRcvd[i], W(steps[i].received).Left(W(steps[i].mode) == wxT("CW ") ? 3 : 2)) << i;
        EXPECT_EQ(rptSent[i], W(steps[i].mode) == wxT("CW ") ? wxT("599") : wxT("59")) << i;
        EXPECT_EQ(names[i], W(steps[i].name)) << i;
    }
    // A text that is no call sign is refused: no row, no serial.
    const LogResult refused = Log("2026-08-01 09:04:00", "ZL", "SSB", "59012", "");
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.msgLine1, W(texts::ErrInvalidNoCallsign));
    EXPECT_EQ(Shell().NextSerial, 12);
    const MeTotals t = Totals();
    EXPECT_EQ(t.qsos, 11);
    // These are contacts 1, 2, 4, 7, 8 and 10. Their 9 points and the keys ZL2 SSB, ZL2 CW and W1
    // SSB make 9 x 3 = 27.
    EXPECT_EQ(t.points, 1 + 1 + 2 + 2 + 2 + 1);
    EXPECT_EQ(t.multipliers, 3);
    EXPECT_EQ(t.Score(), 27);
}

TEST_F(MemlcLog, StationOutsideNewZealandWorksOnlyZl)
{
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    Config().cf_ZlStn = 0;
    ASSERT_TRUE(Log("2026-08-01 08:00:00", "VK3ABC").stored);
    ASSERT_TRUE(Log("2026-08-01 08:01:00", "ZL1AA").stored);
    ASSERT_TRUE(Log("2026-08-01 08:02:00", "ZL1AA", "CW ").stored);
    ASSERT_TRUE(Log("2026-08-01 08:03:00", "W1AW").stored);
    wxString serial;
    const LogResult r = LogME(Entry(wxT("ZL"), wxT(" 80 m "), wxT("SSB")), &serial);
    // A text that is no call sign is refused, and the operator told.
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.msgLine1, W(texts::ErrInvalidNoCallsign));
    EXPECT_TRUE(r.beep);
    EXPECT_TRUE(serial.empty());
    using V = Verdict;
    // A verdict holds the contact number, status, points and key, with the blank that is stored
    // for a missing key reduced to nothing.
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "I", "", ""},
                                          {2, "", "1", "ZL1 SSB"},
                                          {3, "C", "", ""},
                                          {4, "I", "", ""}}));
}

TEST_F(MemlcLog, RefusedEntryStoresNothingAndKeepsTheSerial)
{
    At(wxT("2026-08-01 08:00:00"));
    EntryFields e = Entry(wxT(""), wxT(" 80 m "), wxT("SSB"), wxT("x"));
    const LogResult r = LogME(e);
    EXPECT_FALSE(r.stored);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.msgLine1, W(texts::ErrNoCallsign));
    EXPECT_EQ(r.msgLine2, W(texts::MeErrInvalidRcvd));
    EXPECT_EQ(Shell().PendingKey, keycode::FocusCall);
    EXPECT_TRUE(Column("sql_Status").empty());
    EXPECT_EQ(Shell().NextSerial, 1);
}

// Six contacts put every mark into one hour, and the grid is then asked for at several times and
// with several typed texts. The contact logged at 08:59:40 changes the newest neighbour, so the
// check that needs it has to come last.
TEST_F(MemlcLog, GridListsTheCurrentHourAndJudgesTheTypedCall)
{
    Log("2026-08-01 08:10:00", "ZL2ABC", "SSB", "57001", "bob");
    Log("2026-08-01 08:20:00", "ZL2ABC", "SSB", "57002");  // D
    Log("2026-08-01 08:30:00", "W1AW", "CW ", "579003");    // S
    Log("2026-08-01 08:40:00", "ZL3QQ", "CW ", "599004");
    Log("2026-08-01 08:50:00", "ZL3QQ", "SSB", "59005");    // C
    Log("2026-08-01 08:59:00", "ZL2OWN", "SSB", "59006");   // I

    MeGridModel m = Grid("2026-08-01 08:59:30");
    ASSERT_EQ(m.cells.size(), 6u);
    // The star stands on the first ZL2ABC contact, which brought the key ZL2 SSB, and not on the
    // repeat. The row ends with the time, the sent serial, the received serial and b, the first
    // letter of the name.
    EXPECT_TRUE(m.cells[0].text.StartsWith(wxT("*ZL2ABC"))) << m.cells[0].text;
    EXPECT_TRUE(m.cells[0].text.EndsWith(wxT("  08:10      001      001b"))) << m.cells[0].text;
    EXPECT_TRUE(m.cells[1].text.StartsWith(wxT("  ZL2ABC"))) << m.cells[1].text;
    EXPECT_EQ(Rgb(m.cells[0].background), "none");
    EXPECT_EQ(Rgb(m.cells[1].background), Rgb(RedColour));
    EXPECT_EQ(Rgb(m.cells[1].foreground), Rgb(WhiteColour));
    // The mark's colour goes before the mode's: W1AW was worked in CW but shows the colour for S,
    // while the counted CW contact with ZL3QQ gets cyan.
    EXPECT_EQ(Rgb(m.cells[2].background), Rgb(DatabasePinkColour));
    EXPECT_EQ(Rgb(m.cells[3].background), Rgb(CyanColour));
    EXPECT_EQ(Rgb(m.cells[4].background), Rgb(TanColour));
    EXPECT_EQ(Rgb(m.cells[5].background), Rgb(YellowColour));
    EXPECT_TRUE(m.showScore);
    ASSERT_EQ(m.score.labels.size(), 3u);
    // Counted: ZL2ABC SSB 1, W1AW CW 2 (S), ZL3QQ CW 2; keys ZL2 SSB, W1 CW, ZL3 CW.
    EXPECT_EQ(m.score.labels[0].text, wxT("QSOs:\n     6"));
    EXPECT_EQ(m.score.labels[1].text, wxT("Pnts:    Mlts:\n   5         3"));
    EXPECT_EQ(m.score.labels[2].text, wxT("          Score:\n            15"));
    EXPECT_EQ(m.columns, 1);
    ASSERT_TRUE(m.currentCell.has_value());
    // Rows count from 0, so the cursor rests on the first free row below the six contacts.
    EXPECT_EQ(m.currentCell->row, 6);

    // At 09:00 the hour is new: nothing listed, the score stays.
    m = Grid("2026-08-01 09:00:00");
    EXPECT_TRUE(m.cells.empty());
    EXPECT_EQ(m.score.labels[0].text, wxT("QSOs:\n     6"));
    // More contacts than a column holds continue in the next one.
    m = Grid("2026-08-01 08:30:00", "", "SSB", -1, 4);
    EXPECT_EQ(m.columns, 2);
    // Six contacts in columns of four leave two in the second column, so the free cell is row 2 of
    // column 1. Those logged at 08:40 and later are listed at 08:30 as well, since the hour
    // decides and not the minute.
    EXPECT_EQ(m.currentCell->row, 2);
    EXPECT_EQ(m.currentCell->column, 1);
    // Call order: no cursor move.
    m = Grid("2026-08-01 08:30:00", "", "SSB", 0, 20);
    EXPECT_TRUE(m.cells[0].text.StartsWith(wxT("*W1AW"))) << m.cells[0].text;
    EXPECT_FALSE(m.currentCell.has_value());

    // cells counts the listed contacts of the hour that match the typed text, others the contacts
    // with that station at whatever hour. ZL2ABC at 09:00 shows the difference: none in the new
    // hour, two in the log. The incomplete ZL2 matches three contacts of the hour but no station.
    struct Typed {
        const char *time, *call, *mode, *status, *message;
        // The beep goes with the colour, and no colour means no mark against the typed call; a new
        // multiplier brings a message without either.
        std::optional<int> colour;
        std::size_t cells, others;
    } typed[] = {
        {"2026-08-01 08:59:30", "ZL2ABC", "SSB", "D", "", EntryStatusColour::Duplicate, 2, 2},
        {"2026-08-01 08:59:30", "ZL2ABC/M", "SSB", "D", "", EntryStatusColour::Duplicate, 2, 2},
        {"2026-08-01 08:59:30", "ZL2ABC", "CW ", " ", texts::MeNewMultiplier, std::nullopt, 2, 2},
        {"2026-08-01 09:00:00", "ZL2ABC", "SSB", " ", "", std::nullopt, 0, 2},  // the next hour
        {"2026-08-01 08:59:30", "ZL3QQ", "CW ", "D", "", EntryStatusColour::Duplicate, 2, 2},
        {"2026-08-01 08:59:30", "W1AW", "SSB", "S", texts::MeWarnNotPacific, EntryStatusColour::Warning, 1, 1},
        {"2026-08-01 08:59:30", "ZL2OWN", "CW ", "I", texts::MeWarnOwnCall, EntryStatusColour::Warning, 1, 1},
        {"2026-08-01 08:59:30", "ZL2", "SSB", " ", "", std::nullopt, 3, 0},  // every ZL2 station begins so
        {"2026-08-01 08:59:30", "ZL5Q", "SSB", " ", texts::MeNewMultiplier, std::nullopt, 0, 0},
        {"2026-08-01 08:59:30", "WA", "SSB", " ", "", std::nullopt, 0, 0},  // not judged while typed
    };
    for (const Typed& t : typed) {
        m = Grid(t.time, t.call, t.mode);
        EXPECT_EQ(m.entryStatus, W(t.status)) << t.call << t.mode;
        EXPECT_EQ(m.message, W(t.message)) << t.call << t.mode;
        EXPECT_EQ(m.entryStatusColour, t.colour) << t.call << t.mode;
        EXPECT_EQ(m.beep, t.colour.has_value()) << t.call << t.mode;
        EXPECT_EQ(m.cells.size(), t.cells) << t.call;
        EXPECT_EQ(m.otherContacts.size(), t.others) << t.call;
        EXPECT_FALSE(m.showScore);
    }

    // The newest contact is ZL2OWN ("I"): no consecutive contact follows it.
    m = Grid("2026-08-01 08:59:30", "ZL2OWN", "SSB");
    EXPECT_EQ(m.entryStatus, wxT("I"));
    // Now the newest contact is one that counts, so the same call typed in the other mode within
    // the hour is consecutive.
    Log("2026-08-01 08:59:40", "ZL4AA", "SSB", "59007");
    m = Grid("2026-08-01 08:59:50", "ZL4AA", "CW ");
    EXPECT_EQ(m.entryStatus, wxT("C"));
    EXPECT_EQ(m.message, W(texts::MeInvalidConsecutive));
    EXPECT_EQ(m.entryStatusColour, EntryStatusColour::Warning);
}

TEST_F(MemlcLog, EmptyLogShowsZeros)
{
    const MeGridModel m = Grid("2026-08-01 08:00:00", "", "CW ");
    EXPECT_TRUE(m.cells.empty());
    ASSERT_EQ(m.score.labels.size(), 3u);
    EXPECT_EQ(m.score.labels[0].text, wxT("QSOs:\n     0"));
    EXPECT_EQ(m.score.labels[1].text, wxT("Pnts:    Mlts:\n   0         0"));
    EXPECT_EQ(m.score.labels[2].text, wxT("          Score:\n             0"));
    EXPECT_EQ(Rgb(m.modeColours.background), Rgb(CyanColour));
    EXPECT_EQ(Rgb(Grid("2026-08-01 08:00:00", "", "SSB").modeColours.background), Rgb(WhiteColour));
}

// Rows go into the log directly, so the statistics rest on the stored status, points and key
// without the judging of live logging. The four figures of a bin are counted contacts, new
// multipliers, the running score of the chosen bands and the running score of the whole log.
TEST_F(MemlcLog, StatisticsBinsAndPeriod)
{
    struct Row {
        const char *time, *band, *status, *points, *key;
    } rows[] = {
        {"2026-07-31 22:00:00", " 80 m ", "", "2", "ZL1 CW "},  // Friday 22:00
        {"2026-08-01 09:15:00", " 80 m ", "", "1", "ZL2 SSB"},  // Saturday
        {"2026-08-01 09:20:00", " 80 m ", "S", "1", "W1 SSB"},  // counts on the chart too
        {"2026-08-01 09:25:00", " 80 m ", "C", "", " "},
        {"2026-08-01 09:30:00", " 80 m ", "D", "", " "},
        {"2026-08-01 09:35:00", " 80 m ", "I", "", " "},
        {"2026-08-02 09:15:00", " 80 m ", " ", "2", ""},        // Sunday
        {"2026-08-02 09:20:00", "  2 m ", "", "1", "ZL3 SSB"},  // not an HF band: only the running total
    };
    {
        ContestDbUse use;
        for (const Row& r : rows) {
            ContactRow row;
            row.zDTime = W(r.time);
            row.Band = W(r.band);
            row.Status = W(r.status);
            row.Points = W(r.points);
            row.nPref = W(r.key);
            row.callSign = row.homeSign = wxT("ZL2ABC");
            InsertContact(use.db(), row, 1786000000);
        }
    }
    const auto bin = StatBin;
    StatBins bins;
    CollectContestStats(DescriptorOf(MeContestNumber), wxT("All"), bins);
    // Friday 22:00 lands in bin 22 and Saturday 09:15 in bin 9, while Sunday adds 24 and gives bin
    // 33. The scores still run in time order, so Friday's 2 points are already in the 3 x 4 of bin
    // 9.
    EXPECT_EQ(bin(bins, 22), (std::vector<int>{1, 1, 2, 2}));  // 1 multiplier x 2 points
    EXPECT_EQ(bin(bins, 9), (std::vector<int>{2, 2, 12, 12}));  // 3 x 4
    EXPECT_EQ(bin(bins, 33), (std::vector<int>{1, 0, 18, 28}));  // 3 x 6; the 2 m contact: 4 x 7
    EXPECT_EQ(bins.period.activeFirst, 8);
    EXPECT_EQ(bins.period.pauseFirst, 11);
    EXPECT_EQ(bins.period.pauseLast, 32);
    EXPECT_EQ(bins.period.activeLast, 35);
    EXPECT_EQ(settings->Read(Key::StatBand), wxT("All"));

    // The same bins are handed in again and the counts of the first run are gone. No contact is on
    // 20 m, so only the running score of the whole log is left.
    CollectContestStats(DescriptorOf(MeContestNumber), wxT(" 20 m "), bins);
    EXPECT_EQ(bin(bins, 9), (std::vector<int>{0, 0, 0, 12}));
    EXPECT_EQ(settings->Read(Key::StatBand), wxT(" 20 m "));
}

// One table is the expectation for live logging and for the re-score, so a rule changed on one
// side only shows up here.
TEST_F(MemlcLog, RescoreMarksByTheHourAndTheNeighbour)
{
    struct Step {
        const char *time, *call, *mode, *band;
        const char *status, *points, *key;
    } steps[] = {
        // CW then SSB with no contact between: "C"; with one between: both count.
        {"2026-08-01 09:10:00", "ZL2AA", "CW ", " 80 m ", "", "2", "ZL2 CW "},
        {"2026-08-01 09:40:00", "ZL2AA", "SSB", " 80 m ", "C", "", ""},
        {"2026-08-01 09:41:00", "ZL2BB", "CW ", " 80 m ", "", "2", ""},
        {"2026-08-01 09:42:00", "ZL3CC", "SSB", " 80 m ", "", "1", "ZL3 SSB"},
        {"2026-08-01 09:43:00", "ZL2BB", "SSB", " 80 m ", "", "1", "ZL2 SSB"},
        // The "C" counted nothing: SSB again later in the hour counts.
        {"2026-08-01 09:50:00", "ZL2AA", "SSB", " 80 m ", "", "1", ""},
        // 09:55 and 10:05 both count; twice in one hour, on any band, "D".
        {"2026-08-01 09:55:00", "ZL4DD", "SSB", " 80 m ", "", "1", "ZL4 SSB"},
        {"2026-08-01 09:59:59", "ZL4DD", "SSB", " 40 m ", "D", "", ""},
        {"2026-08-01 10:05:00", "ZL4DD", "SSB", " 80 m ", "", "1", ""},
        // The same hour of the next day is another hour.
        {"2026-08-02 10:06:00", "ZL4DD", "SSB", " 80 m ", "", "1", ""},
    };
    for (const Step& s : steps) {
        At(W(s.time));
        ASSERT_TRUE(LogME(Entry(W(s.call), W(s.band), W(s.mode))).stored) << s.call;
    }
    std::vector<Verdict> expected;
    // Keys are trimmed because the verdicts give them without trailing blanks, whereas the stored
    // CW key keeps its blank.
    for (std::size_t i = 0; i < std::size(steps); ++i)
        expected.push_back({static_cast<std::int64_t>(i + 1), steps[i].status, steps[i].points, Trim(W(steps[i].key))});
    EXPECT_EQ(Verdicts(), expected);  // live
    ASSERT_EQ(RunScanDups(DescriptorOf(MeContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), expected);
    // As the pass writes them: an empty key on a counted contact without a
    // new one, a blank on the others; the empty status the contact was
    // logged with becomes the pass's blank.
    EXPECT_EQ(Column("sql_Status")[0], wxT(" "));
    EXPECT_EQ(Column("sql_nPref")[2], wxT(""));
    EXPECT_EQ(Column("sql_nPref")[1], wxT(" "));

    // By hand the first contact moves to 08:59: the SSB contact at 09:40 is
    // no longer consecutive, and the key of ZL2 CW moves to ZL2BB.
    SetColumn(1, "sql_zDTime", wxT("2026-08-01 08:59:00"));
    ASSERT_EQ(RunScanDups(DescriptorOf(MeContestNumber), wxT("All")), ScanOutcome::Rescored);
    const auto v = Verdicts();
    // Contact 1 is still the first in CW and keeps ZL2 CW. Contact 2 now counts and takes ZL2 SSB,
    // so contact 5 loses that key and contact 6 becomes a repeat of contact 2 in the same hour.
    EXPECT_EQ(v[0], (Verdict{1, "", "2", "ZL2 CW"}));
    EXPECT_EQ(v[1], (Verdict{2, "", "1", "ZL2 SSB"}));
    EXPECT_EQ(v[4], (Verdict{5, "", "1", ""}));
    EXPECT_EQ(v[5], (Verdict{6, "D", "", ""}));
}

// Logs under one configuration and re-scores under another, so the verdicts must come from the
// settings in force and not from the stored status. ZL1AA/P is a repeat of ZL1AA, and VK2OWN is an
// ordinary Pacific call once the base call is ZL1OWN.
TEST_F(MemlcLog, RescoreOfStationsOutsideNewZealand)
{
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    Config().cf_ZlStn = 0;
    Log("2026-08-01 08:00:00", "VK3ABC");
    Log("2026-08-01 08:01:00", "ZL1AA");
    Log("2026-08-01 08:02:00", "VK2OWN");
    Log("2026-08-01 08:03:00", "ZL1AA/P");
    // The station turns out to be in New Zealand after all.
    Config().cf_ZlStn = 1;
    SetField(Config().cf_BaseCall, wxT("ZL1OWN"));
    ASSERT_EQ(RunScanDups(DescriptorOf(MeContestNumber), wxT("All")), ScanOutcome::Rescored);
    using V = Verdict;
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "1", "VK3 SSB"},
                                          {2, "", "1", "ZL1 SSB"},
                                          {3, "", "1", "VK2 SSB"},
                                          {4, "D", "", ""}}));
}

TEST_F(MemlcLog, AKeyCountsWhateverBlanksFollowIt)
{
    ASSERT_TRUE(Log("2026-08-01 08:00:00", "ZL2ABC", "CW ").stored);
    // A log that lost the trailing blank of a CW key (written by another
    // program): the key is still taken, live and in the re-score.
    SetColumn(1, "sql_nPref", wxT("ZL2 CW"));
    ASSERT_TRUE(Log("2026-08-01 08:01:00", "ZL2XYZ", "CW ").stored);
    EXPECT_EQ(Column("sql_nPref")[1], wxT(" "));
    const MeTotals live = Totals();
    EXPECT_EQ(live.multipliers, 1);
    ASSERT_EQ(RunScanDups(DescriptorOf(MeContestNumber), wxT("All")), ScanOutcome::Rescored);
    // The re-score writes the first key back with its trailing blank, and an empty text on the
    // contact that brought no new one.
    EXPECT_EQ(Column("sql_nPref"), (std::vector<wxString>{wxT("ZL2 CW "), wxT("")}));
}

// The score counts what the re-score's verdicts count: every mark it writes,
// judged by the rule (MeMarkScores), not by the score's own reading of the
// stored status.
TEST_F(MemlcLog, ScoreFollowsTheRescoresVerdicts)
{
    // Seven contacts give five marks, with S twice. Contacts 1, 3, 6 and 7 score, for 2 + 1 + 1 +
    // 2 = 6 points and the keys ZL2 CW, ZL3 SSB, W1 SSB and K2 CW.
    const struct {
        const char *time, *call, *mode;
    } contacts[] = {
        {"2026-08-01 09:10:00", "ZL2AA", "CW "},   // counted
        {"2026-08-01 09:40:00", "ZL2AA", "SSB"},   // consecutive
        {"2026-08-01 09:41:00", "ZL3CC", "SSB"},   // counted
        {"2026-08-01 09:42:00", "ZL3CC", "SSB"},   // a repeat in the hour
        {"2026-08-01 09:43:00", "ZL2OWN", "SSB"},  // the station's own call
        {"2026-08-01 09:44:00", "W1AW", "SSB"},    // outside the Pacific
        {"2026-08-01 09:45:00", "K2XX", "CW "},    // outside the Pacific
    };
    for (const auto& c : contacts)
        Log(c.time, c.call, c.mode);
    // Stored as another program may leave them; the re-score judges again.
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'I', sql_Points = '9', sql_nPref = 'X';");
    }
    ASSERT_EQ(RunScanDups(DescriptorOf(MeContestNumber), wxT("All")), ScanOutcome::Rescored);
    MeTotals expected;
    std::set<MeMark> marks;
    for (const Verdict& v : Verdicts()) {
        const MeMark mark = MeMarkOfStatus(W(v.status.c_str()));
        marks.insert(mark);
        // Contacts of every mark count as QSOs; points and keys are added only for marks that
        // score.
        ++expected.qsos;
        if (!MeMarkScores(mark))
            continue;
        expected.points += std::atoi(v.points.c_str());
        expected.multipliers += v.key.empty() ? 0 : 1;
    }
    EXPECT_EQ(marks.size(), 5u) << "every mark is judged";
    // The first round reads the totals as they stand after the re-score, the second after they are
    // marked stale, and both must agree with the sums made from the verdicts.
    for (const bool afresh : {false, true}) {
        if (afresh)
            MarkLogTotalsStale();
        const MeTotals t = Totals();
        EXPECT_EQ(t.qsos, expected.qsos) << afresh;
        EXPECT_EQ(t.points, expected.points) << afresh;
        EXPECT_EQ(t.multipliers, expected.multipliers) << afresh;
    }
}
