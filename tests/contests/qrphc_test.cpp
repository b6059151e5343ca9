/*
 * Checks the QRP Hours rules, first on their own and then through a stored log. The QrphcRules
 * tests call the entry check, the call classification and the point rule without a database. The
 * QrphcLog tests store contacts with LogQH and look at the columns, the next serial, the grid and
 * the re-score. Status and point text are separate throughout: a duplicate or invalid row may
 * carry a "1", but QhScore adds up only the rows that count.
 */
#include "contests/contest_table.h"
#include "contests/qrphc.h"

#include "aus_fixture.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class QrphcLog : public AusLogTest<QhContestNumber> {
protected:
    // Does not set the time; a test calls At() first. The defaults give a complete CW contact on
    // 80 m, so a test names only what differs.
    LogResult Log(const char* call, const char* band = " 80 m ", const char* mode = "CW ",
                  const char* received = "599012")
    {
        EntryFields e = Entry(W(call), W(band), W(mode), W(received));
        return LogQH(e);
    }
};

}  // namespace

TEST(QrphcRules, EntryChecksAndTheirFocus)
{
    struct Case {
        const char *call, *received, *mode, *line1, *line2;
        int key;
    } cases[] = {
        {"VK3ABC", "599012", "CW ", "", "", 0},
        {"VK3ABC", "57", "SSB", "", "", 0},
        {"VK3ABC", "", "CW ", "", "ERR: NO Rcvd Number!", keycode::FocusReceived},
        {"VK3ABC", "612003", "CW ", "", "ERR: Invalid/NO Rcvd Report!", keycode::FocusReceived},
        {"VK3", "599012", "CW ", "ERR: Invalid/NO Callsign!", "", keycode::FocusCall},
        {"VK3A", "599012", "CW ", "", "", 0},
        // The last failed check decides the focus.
        {"", "", "CW ", "ERR: Invalid/NO Callsign!", "ERR: NO Rcvd Number!", keycode::FocusCall},
    };
    for (const Case& c : cases) {
        EntryFields e;
        e.callSign = W(c.call);
        e.nmbRcvd = W(c.received);
        e.mode = W(c.mode);
        e.exchSent = wxT("5nn");  // any sent text is taken as typed
        ExpectEntryCheck(QhCheckEntry(e), c.line1, c.line2, c.key, std::string(c.call) + "/" + c.received);
    }
}

TEST(QrphcRules, WhichCallsCountForVkAndDxStations)
{
    // Own calls are compared without their additions, so VK2OWN/QRP and VK2OWN are the same
    // station. The prefix in front decides where a station is: VK3/W1AW counts as VK. For a DX
    // station the DX-to-DX rule comes before the own-call rule, as the last case shows.
    struct Case {
        const char *own, *call;
        QhCallRule typing, stored;
    } cases[] = {
        {"VK2OWN", "VK3ABC", QhCallRule::Counts, QhCallRule::Counts},
        {"VK2OWN", "JA1ABC", QhCallRule::Counts, QhCallRule::Counts},  // a VK station may work DX
        {"VK2OWN", "VK2OWN/P", QhCallRule::OwnCall, QhCallRule::OwnCall},
        {"VK2OWN/QRP", "VK2OWN", QhCallRule::OwnCall, QhCallRule::OwnCall},
        {"JA1OWN", "VK3ABC", QhCallRule::Counts, QhCallRule::Counts},
        {"JA1OWN", "ZL1AB", QhCallRule::Counts, QhCallRule::Counts},
        {"JA1OWN", "P29AB", QhCallRule::Counts, QhCallRule::Counts},
        {"JA1OWN", "W1AW", QhCallRule::DxToDx, QhCallRule::DxToDx},
        {"JA1OWN", "VK3/W1AW", QhCallRule::Counts, QhCallRule::Counts},
        // Two characters are not judged while typed; stored they are.
        {"JA1OWN", "W1", QhCallRule::Counts, QhCallRule::DxToDx},
        {"JA1OWN", "JA1OWN", QhCallRule::DxToDx, QhCallRule::DxToDx},
    };
    for (const Case& c : cases) {
        arCall own(W(c.own));
        arCall call(W(c.call));
        EXPECT_EQ(QhClassifyCall(call, own, QhCallUse::Typing), c.typing) << c.own << " " << c.call;
        EXPECT_EQ(QhClassifyCall(call, own, QhCallUse::Stored), c.stored) << c.own << " " << c.call;
    }
}

TEST(QrphcRules, PointsFollowTheQrpRule)
{
    // With QRP at home any call brings the point; otherwise the worked call needs a suffix ending
    // in Q or the full /QRP. No point is an empty text, not "0".
    struct Case {
        bool ownQrp;
        const char* call;
        const char* points;
    } cases[] = {
        {false, "VK3ABC", ""},      {false, "VK3ABC/QRP", "1"}, {false, "VK3ABC/Q", "1"},
        {false, "VK3ABC/P", ""},    {false, "VK3ABC/PQ", "1"},  {false, "VK3ABC/MQ", "1"},
        {true, "VK3ABC", "1"},      {true, "JA1ABC", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QhPointsText(c.ownQrp, arCall(W(c.call))), W(c.points)) << c.ownQrp << c.call;
}

TEST_F(QrphcLog, StoresStatusPointsReportsAndSerials)
{
    At(wxT("2026-06-06 10:00:00"));
    // Up to three digits are the number alone, padded to three, and the report is filled in by
    // mode: "57" becomes 59 and 057 on SSB, 599 and 057 on CW. Even "599" by itself is a number.
    // Six digits split into report and number.
    struct Step {
        const char *call, *band, *mode, *received;
        const char *status, *points, *rptRcvd, *nmbRcvd, *nmbSent;
    } steps[] = {
        {"VK3ABC", " 80 m ", "CW ", "599012", "", "", "599", "012", "001"},
        {"VK3XYZ/QRP", " 80 m ", "CW ", "12", "", "1", "599", "012", "002"},
        {"VK3ABC", " 80 m ", "CW ", "57", "D", "", "599", "057", "003"},        // same band and mode
        {"VK3XYZ", " 80 m ", "CW ", "599001", "D", "", "599", "001", "004"},    // the point needs the mark
        {"VK3XYZ/QRP", " 80 m ", "CW ", "599001", "D", "1", "599", "001", "005"},  // a duplicate keeps it
        {"VK3ABC", " 40 m ", "CW ", "599013", "", "", "599", "013", "006"},
        {"VK3ABC", " 80 m ", "SSB", "57", "", "", "59", "057", "007"},
        {"VK3ABC", " 80 m ", "DIG", "599", "", "", "599", "599", "008"},
        {"VK2OWN/P", " 80 m ", "CW ", "599001", "I", "", "599", "001", "009"},
    };
    for (const Step& s : steps) {
        const LogResult r = Log(s.call, s.band, s.mode, s.received);
        ASSERT_TRUE(r.stored) << s.call << r.msgLine1 << r.msgLine2;
        EXPECT_TRUE(r.countQso);  // every stored contact tells the network
    }
    const auto status = Column("sql_Status");
    const auto points = Column("sql_Points");
    const auto rptRcvd = Column("sql_rptRcvd");
    const auto nmbRcvd = Column("sql_nmbRcvd");
    const auto nmbSent = Column("sql_nmbSent");
    const auto rptSent = Column("sql_rptSent");
    // Has to stop the test on a mismatch, since the loop below indexes the columns by step.
    ASSERT_EQ(status.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(status[i], W(steps[i].status)) << i;
        EXPECT_EQ(points[i], W(steps[i].points)) << i;
        EXPECT_EQ(rptRcvd[i], W(steps[i].rptRcvd)) << i;
        EXPECT_EQ(nmbRcvd[i], W(steps[i].nmbRcvd)) << i;
        EXPECT_EQ(nmbSent[i], W(steps[i].nmbSent)) << i;
        EXPECT_EQ(rptSent[i], W(steps[i].mode) == wxT("SSB") ? wxT("59") : wxT("599")) << i;
    }
    // Nine contacts were stored, and duplicates and the own call use up a serial as well.
    EXPECT_EQ(Shell().NextSerial, 10);
    ContestDbUse use;
    // Two rows carry a "1", but the second of them is a duplicate.
    EXPECT_EQ(QhScore(use.db()), 1);  // counted rows only
}

TEST_F(QrphcLog, RefusedEntryStoresNothingAndKeepsTheSerial)
{
    At(wxT("2026-06-06 10:00:00"));
    EntryFields e = Entry(wxT("VK3"), wxT(" 80 m "), wxT("CW "));
    // Makes the second check fail too, so that both messages are filled.
    e.nmbRcvd.clear();
    const LogResult r = LogQH(e);
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(r.msgLine1, wxT("ERR: Invalid/NO Callsign!"));
    EXPECT_EQ(r.msgLine2, wxT("ERR: NO Rcvd Number!"));
    EXPECT_TRUE(Column("sql_Status").empty());
    // A refused entry must not use up a serial, or the numbers sent would have a gap.
    EXPECT_EQ(Shell().NextSerial, 1);
}

TEST_F(QrphcLog, SerialLineShowsEveryDigit)
{
    At(wxT("2026-06-06 10:00:00"));
    Shell().NextSerial = 999;
    wxString line;
    ASSERT_TRUE(LogQH(Entry(wxT("VK3ABC"), wxT(" 80 m "), wxT("CW "), wxT("599001")), &line).stored);
    EXPECT_EQ(Column("sql_nmbSent").back(), wxT("999"));
    // The line shows the next serial, already moved on from the 999 just stored. Three digits are
    // a minimum width, so 1000 is neither cut nor wrapped.
    EXPECT_EQ(line, wxT(" 1000"));
    ASSERT_TRUE(LogQH(Entry(wxT("VK3ABD"), wxT(" 80 m "), wxT("CW "), wxT("599001")), &line).stored);
    EXPECT_EQ(Column("sql_nmbSent").back(), wxT("1000"));
}

TEST_F(QrphcLog, DxStationsAndTheRowsThatBlockNothing)
{
    SetField(Config().cf_OwnCall, wxT("JA1OWN"));
    // Both call fields are changed together, so that no part of the set-up still takes the station
    // for a VK one.
    SetField(Config().cf_BaseCall, wxT("JA1OWN"));
    Config().cf_Qrp = 1;
    At(wxT("2026-06-06 10:00:00"));
    ASSERT_TRUE(Log("W1AW").stored);      // DX to DX
    ASSERT_TRUE(Log("VK3/W1AW").stored);  // the same station in VK: the invalid row blocks nothing
    ASSERT_TRUE(Log("W1AW/P").stored);    // after a counted one: a repeat
    ASSERT_TRUE(Log("VK3ABC").stored);
    // W1AW/P would be DX to DX by itself, yet it is stored as "D": the search for an earlier
    // counted contact comes before that rule.
    EXPECT_EQ(Column("sql_Status"), (std::vector<wxString>{wxT("I"), wxT(""), wxT("D"), wxT("")}));
    EXPECT_EQ(Column("sql_Points"), (std::vector<wxString>{wxT("1"), wxT("1"), wxT("1"), wxT("1")}));
    ContestDbUse use;
    // All four rows have the point text because the station is QRP, but only VK3/W1AW and VK3ABC
    // count.
    EXPECT_EQ(QhScore(use.db()), 2);
}

TEST_F(QrphcLog, GridListsTheBandAndJudgesTheTypedCall)
{
    At(wxT("2026-06-06 10:00:00"));  // a Saturday
    Log("VK3ABC", " 80 m ", "CW ", "599012");
    At(wxT("2026-06-07 10:05:00"));  // Sunday
    Log("VK3ABC/QRP", " 80 m ", "CW ", "599013");
    Log("VK4DEF", " 80 m ", "DIG", "599014");
    Log("VK5GHI", " 40 m ", "SSB", "59015");
    Log("VK2OWN", " 80 m ", "SSB", "59016");

    QhGridInput in;
    in.band = wxT(" 80 m ");
    in.mode = wxT("CW ");
    in.rowCount = 3;
    {
        ContestDbUse use;
        const QhGridModel m = QhGrid(use.db(), in);
        EXPECT_TRUE(m.showScore);
        // Zero although VK3ABC/QRP carries a point: that row repeats VK3ABC in CW on 80 m.
        EXPECT_EQ(m.scoreText, wxT("Score:\n\n         0 points"));
        ASSERT_EQ(m.cells.size(), 4u);  // the 80 m contacts, in time order
        EXPECT_EQ(m.cells[0].text, wxT("VK3ABC           10:00      001      012"));
        // The plus sign marks the contact made on the second day.
        EXPECT_EQ(m.cells[1].text, wxT("VK3ABC/QRP     +10:05      002      013"));
        EXPECT_EQ(Rgb(m.cells[0].background), Rgb(CyanColour));
        EXPECT_EQ(Rgb(m.cells[1].background), Rgb(RedColour));
        EXPECT_EQ(Rgb(m.cells[1].foreground), Rgb(WhiteColour));
        EXPECT_EQ(Rgb(m.cells[2].background), Rgb(PinkColour));
        EXPECT_EQ(Rgb(m.cells[3].background), Rgb(YellowColour));
        // Cells run down the columns, three to each. Four contacts fill cells 0 to 3, so the
        // current cell is the next free one, 4: row 1 of column 1.
        EXPECT_EQ(m.columns, 2);
        ASSERT_TRUE(m.currentCell.has_value());
        EXPECT_EQ(m.currentCell->row, 1);
        EXPECT_EQ(m.currentCell->column, 1);
    }
    // A typed call narrows the list by station and not by mode: VK3ABC finds its two CW contacts
    // even with SSB set. The status does look at the mode, so only CW reports a duplicate. An own
    // call gives -1, a duplicate 1.
    struct Typed {
        const char *call, *mode, *message;
        int status;
        std::size_t cells;
    } typed[] = {
        {"VK3ABC", "CW ", "ERROR: Duplicate contact!", 1, 2},
        {"VK3ABC", "SSB", "", 0, 2},
        {"VK4DEF", "CW ", "", 0, 1},
        {"VK2OWN", "SSB", "ERROR: Own call!", -1, 1},
        {"VK", "CW ", "", 0, 4},
    };
    for (const Typed& t : typed) {
        in.callText = W(t.call);
        in.mode = W(t.mode);
        ContestDbUse use;
        const QhGridModel m = QhGrid(use.db(), in);
        EXPECT_EQ(m.message, W(t.message)) << t.call;
        EXPECT_EQ(m.entryStatus, t.status) << t.call;
        EXPECT_EQ(m.cells.size(), t.cells) << t.call;
        // The score gives way as soon as a call is typed.
        EXPECT_FALSE(m.showScore);
    }
}

TEST_F(QrphcLog, RescoreOfAnEditedLog)
{
    At(wxT("2026-06-06 10:00:00"));
    Log("VK3ABC");          // 1 counts
    Log("VK3ABC/QRP");      // 2 repeat
    Log("VK3ABC", " 40 m ");  // 3 counts
    Log("VK2OWN/P");        // 4 own call
    // By hand: row 1 becomes a duplicate, so row 2 now counts; row 3 gets a
    // mark that the re-score clears.
    SetColumn(1, "sql_Status", wxT("D"));
    // No points rule yields this value, so it can vanish only if the re-score writes the column
    // anew.
    SetColumn(3, "sql_Points", wxT("7"));
    // A re-score of all bands re-judges row 1 too: it is the first contact.
    ASSERT_EQ(RunScanDups(DescriptorOf(QhContestNumber), wxT("All")), ScanOutcome::Rescored);
    using V = Verdict;
    // Row 1 counts again and row 2 falls back to "D", but row 2 keeps its point for the /QRP mark.
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "", ""}, {2, "D", "1", ""}, {3, "", "", ""}, {4, "I", "", ""}}));

    // A re-score of one band leaves the other's rows as they are.
    SetColumn(3, "sql_Status", wxT("X"));
    // A full re-score would turn this row into "D" again. It stays blank below, which proves that
    // the 40 m run left 80 m alone, while the "X" on row 3 is cleared.
    SetColumn(2, "sql_Status", wxT(" "));
    ASSERT_EQ(RunScanDups(DescriptorOf(QhContestNumber), wxT(" 40 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "", ""}, {2, "", "1", ""}, {3, "", "", ""}, {4, "I", "", ""}}));
}
