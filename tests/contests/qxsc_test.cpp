/*
 * Pins down the rules of the 80 m sprint, from the check of a single entry up to the re-score of
 * an edited log. The QxscRules tests call the rule functions directly with tables of cases. The
 * QxscLog tests work on a contest log: contacts go in through LogQX, or straight into the table
 * for the statistics, and the stored columns, totals, grid model or verdicts are read back. The
 * log and the Shell's next serial build up within a test, so the steps of a table depend on their
 * order.
 */
#include "contests/contest_table.h"
#include "contests/qxsc.h"

#include "aus_fixture.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/contact_store.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/stat_bins.h"

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class QxscLog : public AusLogTest<QxContestNumber> {
protected:
    // Logs one contact on 80 m. A null sent report keeps the one Entry fills in, while an empty
    // string overwrites it, which is how a test stores a contact without a sent report.
    LogResult Log(const char* call, const char* mode = "CW ", const char* received = "599012",
                  const char* sent = nullptr)
    {
        EntryFields e = Entry(W(call), W(" 80 m "), W(mode), W(received));
        if (sent)
            e.exchSent = W(sent);
        return LogQX(e);
    }
};

}  // namespace

TEST(QxscRules, ReceivedFormsAndRefusals)
{
    struct Case {
        // line1 carries the complaint about the call and line2 the one about the received
        // exchange, so both can show at once. key names the field that gets the focus and is 0 for
        // an accepted entry.
        const char *call, *received, *mode, *line1, *line2;
        int key;
        const char *report, *serial;  // as stored when accepted
    } cases[] = {
        {"VK3ABC", "599012", "CW ", "", "", 0, "599", "012"},
        {"VK3ABC", "12", "CW ", "", "", 0, "599", "012"},  // the default report
        {"VK3ABC", "57", "SSB", "", "", 0, "59", "057"},
        {"VK3ABC", "59123", "SSB", "", "", 0, "59", "123"},
        // A serial longer than three digits, a report above 599, nothing.
        {"VK3ABC", "5999", "CW ", "", texts::QxErrInvalidRcvd, keycode::FocusReceived, "", ""},
        {"VK3ABC", "612003", "CW ", "", texts::QxErrInvalidRcvd, keycode::FocusReceived, "", ""},
        {"VK3ABC", "", "CW ", "", texts::QxErrInvalidRcvd, keycode::FocusReceived, "", ""},
        {"VK3ABC", "59x", "SSB", "", texts::QxErrInvalidRcvd, keycode::FocusReceived, "", ""},
        {"VK3", "599012", "CW ", texts::ErrInvalidNoCallsign, "", keycode::FocusCall, "", ""},
        {"VK3A", "599012", "CW ", "", "", 0, "599", "012"},
        // The last failed check decides the focus.
        {"", "", "SSB", texts::ErrInvalidNoCallsign, texts::QxErrInvalidRcvd, keycode::FocusCall, "", ""},
    };
    for (const Case& c : cases) {
        EntryFields e;
        e.callSign = W(c.call);
        e.nmbRcvd = W(c.received);
        e.mode = W(c.mode);
        e.exchSent = wxT("5nn");  // the sent report is not judged
        ExpectEntryCheck(QxCheckEntry(e), c.line1, c.line2, c.key, std::string(c.call) + "/" + c.received);
    }
}

TEST(QxscRules, CategoryDecidesTheModes)
{
    struct Case {
        const char *category, *curMode;
        std::vector<wxString> modes;
        const char* selected;
        // modeSel is 1 for CW and 0 for phone, not the place in the mode list: in Mixed, SSB sits
        // at place 1 but has modeSel 0. The sent report follows the mode selected, not the one the
        // record asked for.
        int modeSel;
        const char* sent;
    } cases[] = {
        {"Mixed", "CW ", {wxT("CW "), wxT("SSB")}, "CW ", 1, "599"},
        {"Mixed", "ssb", {wxT("CW "), wxT("SSB")}, "SSB", 0, "59"},  // found whatever its case
        // A mode of another contest: the first one, and the points follow it.
        {"Mixed", "DIG", {wxT("CW "), wxT("SSB")}, "CW ", 1, "599"},
        {"Phone", "CW ", {wxT("SSB")}, "SSB", 0, "59"},
        {"CW ", "SSB", {wxT("CW ")}, "CW ", 1, "599"},
        {"Single Op", "SSB", {wxT("CW ")}, "CW ", 1, "599"},  // any other text is a CW entry
    };
    for (const Case& c : cases) {
        ContestConfig record{};
        SetField(record.cf_Category, W(c.category));
        SetField(record.cf_CurMode, W(c.curMode));
        // The record starts with values that the setup must replace: 40 m is not on offer, and 7
        // is no place in a list of one or two modes, so the checks below show that both were
        // written.
        SetField(record.cf_Band, wxT(" 40 m "));
        record.cf_BandMode[0] = 7;
        Shell().NextSerial = 7;
        const QxSetup s = QxSetupControls(record);
        EXPECT_EQ(s.bands, std::vector<wxString>{wxT(" 80 m ")});
        EXPECT_EQ(s.modes, c.modes) << c.category;
        EXPECT_EQ(s.modes[s.modeSelection], W(c.selected)) << c.category << "/" << c.curMode;
        EXPECT_EQ(s.modeSel, c.modeSel) << c.category << "/" << c.curMode;
        EXPECT_EQ(Shell().ContestModeSel, c.modeSel);
        EXPECT_EQ(s.sentReport, W(c.sent));
        EXPECT_EQ(s.infoLine, wxT("0 0 7"));
        EXPECT_EQ(GetField(record.cf_Band), wxT(" 80 m "));
        EXPECT_EQ(GetField(record.cf_CurMode), W(c.selected));
        EXPECT_EQ(record.cf_BandMode[0], s.modeSelection);
    }
    EXPECT_STREQ(QXCategoryList[0], "CW ");
    EXPECT_STREQ(QXCategoryList[1], "Phone");
    EXPECT_STREQ(QXCategoryList[2], "Mixed");
}

TEST(QxscRules, PointsAndTheCallsTheGridWarnsAbout)
{
    EXPECT_EQ(QxPoints(wxT("CW ")), 2);
    EXPECT_EQ(QxPoints(wxT("SSB")), 1);
    EXPECT_EQ(QxPoints(wxT("DIG")), 1);
    struct Case {
        const char* base;
        // AX, VL and VZ pass as well as VK, while VA3XX shows that the V alone does not decide. A
        // single letter or an empty call gives no warning yet, but two characters such as K1 are
        // enough for one.
        bool outside;
    } cases[] = {
        {"VK3ABC", false}, {"VK", false},    {"AX2AB", false}, {"VZ1AA", false}, {"VL2XX", false},
        {"ZL1ABC", true},  {"P29AB", true},  {"W1AW", true},   {"K1", true},     {"Z", false},
        {"", false},       {"VA3XX", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QxOutsideVk(W(c.base)), c.outside) << c.base;
    EXPECT_TRUE(QxIsOwnCall(wxT("VK2OWN"), wxT("VK2OWN")));
    EXPECT_FALSE(QxIsOwnCall(wxT("VK2OWNA"), wxT("VK2OWN")));
    EXPECT_FALSE(QxIsOwnCall(wxT(""), wxT("")));  // no own call set: nobody is it
}

TEST_F(QxscLog, StoresStatusPointsReportsAndSerials)
{
    At(wxT("2026-08-08 10:00:00"));
    struct Step {
        const char *call, *mode, *received, *sent;
        const char *status, *points, *rptSent, *rptRcvd, *nmbRcvd, *nmbSent;
    } steps[] = {
        {"VK3ABC", "CW ", "599012", "599", " ", "2", "599", "599", "012", "001"},
        {"VK3ABC", "SSB", "57", "59", " ", "1", "59", "59", "057", "002"},      // another mode
        {"VK3ABC/P", "CW ", "599013", "599", "D", "", "599", "599", "013", "003"},  // same station and mode
        {"ZL1ABC", "CW ", "599001", "5nn ", " ", "2", "5nn", "599", "001", "004"},  // outside VK counts
        {"VK2OWN/M", "SSB", "59002", "59", "I", "", "59", "59", "002", "005"},      // working oneself
        {"VK2OWN", "CW ", "599003", "599", "I", "", "599", "599", "003", "006"},
        {"VK4XYZ", "CW ", "5", "", " ", "2", "", "599", "005", "007"},  // an empty sent report
    };
    for (const Step& s : steps) {
        const LogResult r = Log(s.call, s.mode, s.received, s.sent);
        ASSERT_TRUE(r.stored) << s.call << r.msgLine1 << r.msgLine2;
        EXPECT_TRUE(r.countQso);  // every stored contact tells the network
        EXPECT_TRUE(r.clearCall && r.clearRcvd && r.clearName);
    }
    const auto status = Column("sql_Status");
    const auto points = Column("sql_Points");
    const auto rptSent = Column("sql_rptSent");
    const auto rptRcvd = Column("sql_rptRcvd");
    const auto nmbRcvd = Column("sql_nmbRcvd");
    const auto nmbSent = Column("sql_nmbSent");
    const auto band = Column("sql_Band");
    ASSERT_EQ(status.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(status[i], W(steps[i].status)) << i;
        EXPECT_EQ(points[i], W(steps[i].points)) << i;
        EXPECT_EQ(rptSent[i], W(steps[i].rptSent)) << i;
        EXPECT_EQ(rptRcvd[i], W(steps[i].rptRcvd)) << i;
        EXPECT_EQ(nmbRcvd[i], W(steps[i].nmbRcvd)) << i;
        EXPECT_EQ(nmbSent[i], W(steps[i].nmbSent)) << i;
        EXPECT_EQ(band[i], wxT(" 80 m ")) << i;
    }
    // Seven contacts move the serial from 1 to 8, as repeats and own-call contacts use up a number
    // too.
    EXPECT_EQ(Shell().NextSerial, 8);
    ContestDbUse use;
    const QxTotals totals = QxScore(use.db());
    // The first, second, fourth and seventh steps count, for 2 + 1 + 2 + 2 = 7 points.
    EXPECT_EQ(totals.qsos, 4);
    EXPECT_EQ(totals.points, 7);
}

TEST_F(QxscLog, RefusedEntryStoresNothingAndKeepsTheSerial)
{
    At(wxT("2026-08-08 10:00:00"));
    // Both fields are wrong: VK3 has nothing after its digit, and the report 612 is above 599.
    // Both messages appear, and the focus goes to the call.
    const LogResult r = Log("VK3", "CW ", "612003");
    EXPECT_FALSE(r.stored);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.msgLine1, W(texts::ErrInvalidNoCallsign));
    EXPECT_EQ(r.msgLine2, W(texts::QxErrInvalidRcvd));
    EXPECT_EQ(Shell().PendingKey, keycode::FocusCall);
    EXPECT_TRUE(Column("sql_Status").empty());
    EXPECT_EQ(Shell().NextSerial, 1);
}

TEST_F(QxscLog, SerialLineShowsEveryDigit)
{
    At(wxT("2026-08-08 10:00:00"));
    // The line shows the number of the next contact, so storing 999 already gives 1000. The second
    // contact then checks that the stored number grows to four digits instead of being cut to
    // three.
    Shell().NextSerial = 999;
    wxString line;
    ASSERT_TRUE(LogQX(Entry(wxT("VK3ABC"), wxT(" 80 m "), wxT("CW "), wxT("599001")), &line).stored);
    EXPECT_EQ(line, wxT(" 1000"));
    ASSERT_TRUE(LogQX(Entry(wxT("VK3ABD"), wxT(" 80 m "), wxT("CW "), wxT("599001")), &line).stored);
    EXPECT_EQ(Column("sql_nmbSent").back(), wxT("1000"));
    EXPECT_EQ(line, wxT(" 1001"));
}

TEST_F(QxscLog, DuplicatesAndOnlyCountedRowsBlock)
{
    At(wxT("2026-08-08 10:00:00"));
    ASSERT_TRUE(Log("VK3ABC").stored);
    // By hand the first contact becomes a duplicate: it blocks nothing.
    SetColumn(1, "sql_Status", wxT("D"));
    // Counts, since the only earlier row of the station is now marked D. The last contact of this
    // test is then blocked by this one.
    ASSERT_TRUE(Log("VK3ABC").stored);
    // An own-call row blocks nothing either.
    ASSERT_TRUE(Log("VK2OWN").stored);
    ASSERT_TRUE(Log("VK3ABC").stored);
    EXPECT_EQ(Column("sql_Status"), (std::vector<wxString>{wxT("D"), wxT(" "), wxT("I"), wxT("D")}));
}

TEST_F(QxscLog, GridListsTheLogAndJudgesTheTypedCall)
{
    At(wxT("2026-08-08 10:00:00"));  // a Saturday
    Log("VK3ABC", "CW ", "599012");
    At(wxT("2026-08-09 10:05:00"));  // Sunday
    Log("VK3ABC/P", "CW ", "599013");
    Log("VK4DEF", "SSB", "59014");
    Log("VK2OWN", "SSB", "59016");
    Log("ZL1AB", "SSB", "59017");

    QxGridInput in;
    in.mode = wxT("CW ");
    in.rowCount = 3;
    {
        ContestDbUse use;
        const QxGridModel m = QxGrid(use.db(), in);
        EXPECT_TRUE(m.showScore);
        // VK3ABC brings 2 points in CW, VK4DEF and ZL1AB one each in SSB; the repeat and the own
        // call add nothing.
        EXPECT_EQ(m.scoreText, wxT("QSOs    Pnts.\n   3         4"));
        ASSERT_EQ(m.cells.size(), 5u);  // the whole log, in time order
        EXPECT_EQ(m.cells[0].text, wxT("VK3ABC           10:00     001     012"));
        EXPECT_EQ(m.cells[1].text, wxT("VK3ABC/P       +10:05     002     013"));
        // The colours follow the selected mode, CW: a counted CW contact is cyan, while the
        // counted SSB contact in cell 2 has no colour. The repeat is red, and the own call is
        // yellow although it was logged in SSB.
        EXPECT_EQ(Rgb(m.cells[0].background), Rgb(CyanColour));
        EXPECT_EQ(Rgb(m.cells[1].background), Rgb(RedColour));
        EXPECT_EQ(Rgb(m.cells[1].foreground), Rgb(WhiteColour));
        EXPECT_EQ(Rgb(m.cells[2].background), "none");
        EXPECT_EQ(Rgb(m.cells[3].background), Rgb(YellowColour));
        EXPECT_EQ(m.columns, 2);
        ASSERT_TRUE(m.currentCell.has_value());
        // The cursor goes to the first free place after the five cells, which run down the
        // columns: 5 / 3 gives column 1, and the remainder 2 is the row.
        EXPECT_EQ(m.currentCell->row, 2);
        EXPECT_EQ(m.currentCell->column, 1);
        EXPECT_EQ(Rgb(m.modeColours.background), Rgb(CyanColour));
    }
    in.tableOrder = 0;  // call order: no cursor move
    {
        ContestDbUse use;
        const QxGridModel m = QxGrid(use.db(), in);
        ASSERT_EQ(m.cells.size(), 5u);
        EXPECT_TRUE(m.cells[0].text.StartsWith(wxT("VK2OWN")));
        EXPECT_FALSE(m.currentCell.has_value());
    }
    // status is 1 for a repeat in the typed mode, 0 for a new contact and -1 for the own call.
    // cells counts the contacts listed for the typed text, others those with the station itself:
    // VK lists four by their beginning but matches no station. A repeat outranks the warning, so
    // ZL1AB gets a warning in CW and the duplicate colour in SSB.
    struct Typed {
        const char *call, *mode;
        int status;
        std::optional<int> colour;
        std::size_t cells, others;
    } typed[] = {
        {"VK3ABC", "CW ", 1, EntryStatusColour::Duplicate, 2, 2},
        {"VK3ABC/M", "CW ", 1, EntryStatusColour::Duplicate, 2, 2},
        {"VK3ABC", "SSB", 0, std::nullopt, 2, 2},
        {"VK4DEF", "SSB", 1, EntryStatusColour::Duplicate, 1, 1},
        {"VK4DEF", "CW ", 0, std::nullopt, 1, 1},
        {"ZL1AB", "CW ", 0, EntryStatusColour::Warning, 1, 1},
        {"ZL1AB", "SSB", 1, EntryStatusColour::Duplicate, 1, 1},
        {"VK2OWN", "CW ", -1, EntryStatusColour::Warning, 1, 1},
        {"VK", "CW ", 0, std::nullopt, 4, 0},  // every VK station begins so
        {"W1AW", "CW ", 0, EntryStatusColour::Warning, 0, 0},
    };
    for (const Typed& t : typed) {
        in.callText = W(t.call);
        in.mode = W(t.mode);
        ContestDbUse use;
        const QxGridModel m = QxGrid(use.db(), in);
        EXPECT_EQ(m.entryStatus, t.status) << t.call << t.mode;
        EXPECT_EQ(m.entryStatusColour, t.colour) << t.call << t.mode;
        EXPECT_EQ(m.beep, t.colour.has_value()) << t.call << t.mode;
        EXPECT_EQ(m.cells.size(), t.cells) << t.call;
        EXPECT_EQ(m.otherContacts.size(), t.others) << t.call;
        EXPECT_FALSE(m.showScore);
    }
}

TEST_F(QxscLog, EmptyLogShowsZeroTotals)
{
    QxGridInput in;
    in.mode = wxT("SSB");
    ContestDbUse use;
    const QxGridModel m = QxGrid(use.db(), in);
    EXPECT_TRUE(m.cells.empty());
    EXPECT_EQ(m.scoreText, wxT("QSOs    Pnts.\n   0         0"));
    EXPECT_EQ(Rgb(m.modeColours.background), Rgb(WhiteColour));
}

TEST_F(QxscLog, StatisticsBinsAndPeriod)
{
    // Contacts as stored: Saturday evening and Sunday morning.
    struct Row {
        const char *time, *band, *status, *points;
    } rows[] = {
        {"2026-08-08 10:05:00", " 80 m ", " ", "2"},
        {"2026-08-08 10:40:00", " 80 m ", "D", ""},
        {"2026-08-08 11:10:00", " 80 m ", "I", ""},
        {"2026-08-08 11:20:00", " 80 m ", "", "1"},  // counted as Log QSO of another version left it
        {"2026-08-09 10:15:00", " 80 m ", " ", "2"},
        {"2026-08-09 10:20:00", " 40 m ", " ", "1"},  // a band the sprint does not have
        {"2026-08-09 10:30:00", "  2 m ", " ", "5"},  // not an HF band: only the running total
    };
    {
        ContestDbUse use;
        for (const Row& r : rows) {
            ContactRow row;
            row.zDTime = W(r.time);
            row.Band = W(r.band);
            row.Status = W(r.status);
            row.Points = W(r.points);
            // The rows share one call and bring their verdicts with them. The 11:20 contact still
            // counts after the one at 10:05, which shows that the statistics go by the stored
            // status and do not look for repeats again.
            row.callSign = row.homeSign = wxT("VK3ABC");
            InsertContact(use.db(), row, 1786000000);
        }
    }
    const auto bin = StatBin;
    StatBins bins;
    CollectContestStats(DescriptorOf(QxContestNumber), wxT("All"), bins);
    // The four numbers are the counted contacts of the hour, their points, the running points of
    // the selected band and the running points of the whole log. The repeat at 10:40 adds nothing
    // to hour 10, and hour 11 adds 1 point to make 3.
    EXPECT_EQ(bin(bins, 10), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(bin(bins, 11), (std::vector<int>{1, 1, 3, 3}));
    // Bins run on from Saturday 00:00, so Sunday 10:00 is 24 + 10 = 34. The hour has 2 + 1 = 3
    // points, the running sum is 3 + 3 = 6, and the 5 points from 2 m lift the total to 11.
    EXPECT_EQ(bin(bins, 34), (std::vector<int>{2, 3, 6, 11}));  // Sunday 10:15 and 40 m; the 2 m points too
    EXPECT_EQ(bins.period.activeFirst, 10);
    EXPECT_EQ(bins.period.pauseFirst, 0);
    EXPECT_EQ(bins.period.pauseLast, 0);
    EXPECT_EQ(bins.period.activeLast, 12);
    EXPECT_EQ(settings->Read(Key::StatBand), wxT("All"));

    CollectContestStats(DescriptorOf(QxContestNumber), wxT(" 80 m "), bins);
    // The same bins are passed in again and must be refilled, not added to; otherwise hour 10
    // would double.
    EXPECT_EQ(bin(bins, 10), (std::vector<int>{1, 2, 2, 2}));
    // Without the 40 m contact the hour has 2 points and the running sum is 3 + 2 = 5, while the
    // total stays at 11.
    EXPECT_EQ(bin(bins, 34), (std::vector<int>{1, 2, 5, 11}));

    // Another band: no contacts, the running total still counts.
    CollectContestStats(DescriptorOf(QxContestNumber), wxT(" 20 m "), bins);
    EXPECT_EQ(bin(bins, 10), (std::vector<int>{0, 0, 0, 2}));
    EXPECT_EQ(bin(bins, 34), (std::vector<int>{0, 0, 0, 11}));
}

TEST_F(QxscLog, RescoreOfAnEditedLog)
{
    At(wxT("2026-08-08 10:00:00"));
    Log("VK3ABC");              // 1 counts
    Log("VK3ABC/P");            // 2 repeat
    Log("VK3ABC", "SSB", "57");  // 3 another mode
    Log("VK2OWN/P");            // 4 own call
    Log("ZL1AB");               // 5 counts
    // By hand: row 1 becomes SSB, so row 2 now counts in CW and row 3 is the
    // repeat in SSB; row 5 gets a mark that the re-score clears.
    SetColumn(1, "sql_Mode", wxT("SSB"));
    SetColumn(5, "sql_Status", wxT("X"));
    ASSERT_EQ(RunScanDups(DescriptorOf(QxContestNumber), wxT("All")), ScanOutcome::Rescored);
    using V = Verdict;
    // Points are worked out anew along with the status: row 1 drops from 2 points to 1 as an SSB
    // contact, row 2 gains the 2 points of CW, and row 3 loses its point.
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "1", ""}, {2, "", "2", ""}, {3, "D", "", ""}, {4, "I", "", ""},
                                          {5, "", "2", ""}}));
    // The band of the sprint as the selection: the same.
    ASSERT_EQ(RunScanDups(DescriptorOf(QxContestNumber), wxT(" 80 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "1", ""}, {2, "", "2", ""}, {3, "D", "", ""}, {4, "I", "", ""},
                                          {5, "", "2", ""}}));
}

TEST_F(QxscLog, RescoreGoesByTimeNotByCallOrder)
{
    // Entered after the contest, out of call order: the earlier contact of
    // the station counts, whichever form of its call sorts first.
    At(wxT("2026-08-08 10:00:00"));
    Log("VK3ABC/P");
    At(wxT("2026-08-08 10:30:00"));
    Log("VK3ABC");
    ASSERT_EQ(RunScanDups(DescriptorOf(QxContestNumber), wxT("All")), ScanOutcome::Rescored);
    using V = Verdict;
    // The earlier contact keeps its 2 points although the later one has the plain call.
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "2", ""}, {2, "D", "", ""}}));
}
