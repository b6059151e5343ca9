/*
 * Pins down Trans-Tasman scoring in two layers. The TtlbcRules tests hand tables of inputs
 * straight to the rule functions: entry checks, which calls count, two-hour blocks, multiplier
 * keys and the score formula. The TtlbcLog tests set a clock, store contacts through LogTT and
 * read the columns, grid, statistics and score back from the contest database. A contact's verdict
 * depends on those logged before it, so the steps within a test must keep their order. Later tests
 * change rows behind the scoring code, some through a second connection, and expect score, grid
 * and re-score to follow the log as it then stands.
 */
#include "contests/contest_table.h"
#include "contests/ttlbc.h"

#include "aus_fixture.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "core/settings.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "contests/stat_bins.h"

#include <functional>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Drops the seconds, so 09:59:59 counts as 09:59. The result is dereferenced unchecked: the text
// must be a complete, valid date and time.
std::int64_t Minute(const char* time) { return *ContactMinute(W(time)); }

// Log sets the clock and stores, while Grid and Score read the same database back, each under its
// own ContestDbUse. The log builds up over a test, so expected counts cover all that was stored
// earlier in it.
class TtlbcLog : public AusLogTest<TtContestNumber> {
protected:
    // A null received text goes to Entry as an empty string. Contacts logged that way are still
    // stored, although TtCheckEntry refuses an empty received field; in the grid test such a
    // contact shows 025 as its last number.
    LogResult Log(const char* time, const char* call, const char* band = " 80 m ", const char* mode = "CW ",
                  const char* received = nullptr)
    {
        // Neither Entry nor LogTT is handed a time here, so the clock has to be set before them or
        // the contact would carry the time of the step before.
        At(W(time));
        EntryFields e = Entry(W(call), W(band), W(mode), received ? W(received) : wxString());
        return LogTT(e);
    }
    // Draws the grid for a moment of the test's choosing. The time travels in the input and not
    // through At, so a test can look at the same log at 10:01, 10:02 and then 09:59:40 without
    // moving the clock.
    TtGridModel Grid(const char* time, const char* call, const char* band = " 80 m ", const char* mode = "CW ")
    {
        TtGridInput in;
        in.callText = W(call);
        in.band = W(band);
        in.mode = W(mode);
        // ContactSeconds counts in seconds and UtcFromMillis takes milliseconds, hence the factor.
        in.now = UtcFromMillis(*ContactSeconds(W(time)) * 1000);
        // Three rows per column keep the cell arithmetic short: after three contacts the current
        // cell is row 0 of column 1.
        in.rowCount = 3;
        ContestDbUse use;
        return TtGrid(use.db(), in);
    }
    std::int64_t Score()
    {
        ContestDbUse use;
        return TtScore(use.db());
    }
};

}  // namespace

TEST(TtlbcRules, EntryChecksAndTheirFocus)
{
    struct Case {
        // An empty expected line means that no message may appear there.
        const char *call, *sent, *received, *mode, *line1, *line2;
        // Zero stands for an accepted entry, where no field asks for the focus.
        int key;
    } cases[] = {
        {"VK3ABC", "599", "599012", "CW ", "", "", 0},
        {"VK3ABC", "599", "12", "CW ", "", "", 0},
        {"VK3ABC", "59", "57012", "SSB", "", "", 0},
        {"VK3ABC", "", "599012", "CW ", "", "", 0},  // an empty sent report is taken
        // Every non-blank received text goes through the parser.
        {"VK3ABC", "599", "5912", "CW ", "", "ERR: Invalid Rcvd Report!", keycode::FocusReceived},
        {"VK3ABC", "599", "abc", "CW ", "", "ERR: Invalid Rcvd Report!", keycode::FocusReceived},
        {"VK3ABC", "599", "612003", "CW ", "", "ERR: Invalid Rcvd Report!", keycode::FocusReceived},
        {"VK3ABC", "599", "   ", "CW ", "", "ERR: NO Rcvd Serial Nmbr!", keycode::FocusReceived},
        {"VK3ABC", "59", "599012", "CW ", "ERR: Invalid Sent Report!", "", keycode::FocusSent},
        {"VK3ABC", "599", "59012", "SSB", "ERR: Invalid Sent Report!", "", keycode::FocusSent},
        {"VK3", "599", "599012", "CW ", "ERR: Invalid/NO Callsign!", "", keycode::FocusCall},
        // The last failed check decides the focus; the call's message wins
        // line 1.
        {"", "5", "", "CW ", "ERR: Invalid/NO Callsign!", "ERR: NO Rcvd Serial Nmbr!", keycode::FocusCall},
    };
    for (const Case& c : cases) {
        EntryFields e;
        e.callSign = W(c.call);
        e.exchSent = W(c.sent);
        e.nmbRcvd = W(c.received);
        e.mode = W(c.mode);
        // The label joins call, sent and received text, as several rows share one call and would
        // look alike in a failure.
        ExpectEntryCheck(TtCheckEntry(e), c.line1, c.line2, c.key,
                         std::string(c.call) + "/" + c.sent + "/" + c.received);
    }
}

// What counts is the prefix the station operates under, not letters found somewhere in the call:
// VK3/W1AW counts while W1AW does not, and XV3ABC and KV3ABC stay out although they contain V3 or
// KV3. A bare VK or ZL is not a call and does not count.
TEST(TtlbcRules, OnlyVkAndZlStationsCount)
{
    Config().cf_ContestNo = 1;  // the rule does not hang on the current contest
    struct Case {
        const char* call;
        bool counts;
    } cases[] = {
        {"VK3ABC", true},   {"VK9XX", true},     {"VK0EK", true},   {"AX2ABC", true},   {"VI100AB", true},
        {"ZL1AB", true},    {"ZM2AB", true},     {"ZL7AA", true},   {"ZL8RI", true},    {"ZL9HR", true},
        {"ZM7AB", true},    {"VK3/W1AW", true},  {"VK3ABC/P", true}, {"P29AB", false},  {"JA1ABC", false},
        {"W1AW", false},    {"JA1ABC/P", false}, {"VK", false},     {"ZL", false},      {"", false},
        {"XV3ABC", false},  {"KV3ABC", false},   {"ZM9AB", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TtCallCounts(arCall(W(c.call))), c.counts) << c.call;
}

// Blocks are two hours long and begin at even hours. A repeat is blocked inside the block of the
// earlier contact, and across an edge while the gap is under five minutes: 09:57 to 10:01 is four
// minutes and blocks, 09:57 to 10:02 is five and does not.
TEST(TtlbcRules, BlocksRepeatWindowAndKeys)
{
    struct Case {
        const char *earlier, *later;
        bool blocks;
    } cases[] = {
        {"2026-06-06 08:10:00", "2026-06-06 09:50:00", true},   // one block
        {"2026-06-06 08:20:00", "2026-06-06 10:01:00", false},  // the next block
        {"2026-06-06 09:57:00", "2026-06-06 10:01:00", true},   // four minutes into the next
        {"2026-06-06 09:57:00", "2026-06-06 10:02:00", false},  // five
        {"2026-06-06 09:55:00", "2026-06-06 09:59:59", true},
        {"2026-06-06 09:54:00", "2026-06-06 10:00:00", false},  // not in the last five minutes
        {"2026-06-06 08:57:00", "2026-06-06 10:01:00", false},
        {"2026-06-06 00:30:00", "2026-06-06 01:30:00", true},   // 00:00-01:59 is one block
        {"2026-06-06 01:58:00", "2026-06-06 02:01:00", true},
        {"2026-06-06 23:58:00", "2026-06-07 00:01:00", true},   // across midnight
        {"2026-06-06 08:10:00", "2026-06-07 08:20:00", false},  // the date belongs to the block
    };
    for (const Case& c : cases)
        EXPECT_EQ(TtBlocksRepeat(Minute(c.earlier), Minute(c.later)), c.blocks) << c.earlier << " " << c.later;

    // The range the log is asked for holds exactly the minutes that block a
    // repeat: near a block's start (with and without grace) and inside it.
    const std::int64_t blockStart = Minute("2026-06-06 10:00:00");
    // Starting at 09:57 and ending at 10:12 passes through the grace, which at 10:03 still reaches
    // back to 09:59 and at 10:04 no longer leaves the block.
    for (std::int64_t now = blockStart - 3; now <= blockStart + 12; ++now) {
        const TimeRange range = TtRepeatRange(now);
        // A span of 130 minutes either way is longer than a block, so the walk goes past both ends
        // of the range.
        for (std::int64_t m = now - 130; m <= now + 130; ++m) {
            // The half minute shows that the bounds take in whole minutes: an upper bound ending
            // in :00 would lose a contact made 30 seconds later. Comparing as text works because
            // the fields run from year to second at fixed width.
            const wxString at = MinuteText(m, 30);
            EXPECT_EQ(at >= range.from && at <= range.to, TtBlocksRepeat(m, now)) << at << " at " << MinuteText(now, 0);
        }
    }

    // The key is the WPX prefix, an underscore and the first hour of the block, so 09:40 gives
    // VK3_8. It names neither band nor date, so code that compares keys has to keep those apart
    // itself. In ZL2/VK3ABC the part before the slash supplies the prefix.
    struct Key {
        const char *call, *time, *key;
        int hour;
    } keys[] = {
        {"VK3ABC", "2026-06-06 09:40:00", "VK3_8", 8},  {"VK3ABC", "2026-06-06 08:00:00", "VK3_8", 8},
        {"ZL2AB", "2026-06-06 13:59:00", "ZL2_12", 12}, {"VK3ABC", "2026-06-06 00:30:00", "VK3_0", 0},
        {"VK3ABC", "2026-06-06 01:30:00", "VK3_0", 0},  {"ZL2/VK3ABC", "2026-06-06 10:05:00", "ZL2_10", 10},
        {"", "2026-06-06 09:40:00", "", 8},  // no WPX prefix, no key
    };
    for (const Key& k : keys) {
        arCall call(W(k.call));
        EXPECT_EQ(TtMultKey(call, Minute(k.time)), W(k.key)) << k.call << " " << k.time;
        // The block hour comes from the time alone, which is why the row with an empty call still
        // expects 8.
        EXPECT_EQ(TtBlockHour(Minute(k.time)), k.hour) << k.time;
    }
}

// Multipliers apply within their own block: 10 * 4 + 6 * 3 = 58, whereas multiplying the sums
// would give 16 * 7 = 112.
TEST(TtlbcRules, BlockScoreIsTheSumOfContactsTimesMultipliers)
{
    TtCounts counts;
    counts.blocks[4] = {10, 4};
    counts.blocks[5] = {6, 3};
    EXPECT_EQ(counts.Score(), 58);
    EXPECT_EQ(counts.BlockAt(5).qsos, 6);
    // A block without contacts reads as zero, so callers need not test for it first.
    EXPECT_EQ(counts.BlockAt(6).qsos, 0);
    // The total is passed in, but the block score of 18 is worked out by the function from 6 * 3.
    EXPECT_EQ(TtScoreText(6, 3, 58),
              W("Cur Block\nQSOs    Mlts.\n   6         3\n----------------\nScore:\nBlk     Tot\n  18        58"));
}

// Walks a log over the 10:00 edge. VK3ABC/P repeats VK3ABC within block 08:00, and VK4DEF at 10:01
// repeats its own contact of 09:57. A change of mode allows the station again but brings no new
// multiplier, while a change of band brings both, so VK3_8 is stored once for 80 m and once for 40
// m.
TEST_F(TtlbcLog, StoresStatusPointsKeysReportsAndSerials)
{
    struct Step {
        const char *time, *call, *band, *mode, *received;
        // These are the values expected in the row. A counted contact can have an empty key, when
        // its prefix was already worked on that band in the block.
        const char *status, *points, *key, *rptRcvd, *nmbRcvd;
    } steps[] = {
        {"2026-06-06 08:10:00", "VK3ABC", " 80 m ", "CW ", "599012", "", "1", "VK3_8", "599", "012"},
        {"2026-06-06 08:20:00", "VK3XYZ", " 80 m ", "CW ", "12", "", "1", "", "599", "012"},
        {"2026-06-06 09:50:00", "VK3ABC/P", " 80 m ", "CW ", "599003", "D", "", "", "599", "003"},
        {"2026-06-06 09:51:00", "VK3ABC", " 80 m ", "SSB", "57004", "", "1", "", "57", "004"},
        {"2026-06-06 09:52:00", "VK3ABC", " 40 m ", "CW ", "599005", "", "1", "VK3_8", "599", "005"},
        {"2026-06-06 09:57:00", "VK4DEF", " 80 m ", "CW ", "599006", "", "1", "VK4_8", "599", "006"},
        {"2026-06-06 10:01:00", "VK4DEF", " 80 m ", "CW ", "599007", "D", "", "", "599", "007"},
        {"2026-06-06 10:02:00", "VK3ABC", " 80 m ", "CW ", "599008", "", "1", "VK3_10", "599", "008"},
        {"2026-06-06 10:03:00", "JA1ABC", " 80 m ", "CW ", "599009", "I", "", "", "599", "009"},
        {"2026-06-06 10:04:00", "ZL7AA", " 80 m ", "CW ", "599010", "", "1", "ZL7_10", "599", "010"},
        {"2026-06-06 10:05:00", "P29AB", " 80 m ", "DIG", "599011", "I", "", "", "599", "011"},
    };
    for (const Step& s : steps) {
        const LogResult r = Log(s.time, s.call, s.band, s.mode, s.received);
        ASSERT_TRUE(r.stored) << s.call << r.msgLine1 << r.msgLine2;
        // Repeats and invalid contacts are included: they are stored as well, just without points
        // or key.
        EXPECT_TRUE(r.countQso);  // every stored contact tells the network
        EXPECT_TRUE(r.setSent);
        EXPECT_EQ(r.sentText, W(s.mode) == wxT("SSB") ? wxT("59") : wxT("599"));
    }
    const auto status = Column("sql_Status");
    const auto points = Column("sql_Points");
    const auto key = Column("sql_nPref");
    const auto rptRcvd = Column("sql_rptRcvd");
    const auto nmbRcvd = Column("sql_nmbRcvd");
    const auto nmbSent = Column("sql_nmbSent");
    const auto rptSent = Column("sql_rptSent");
    // The loop below indexes the columns by step, so a missing row has to stop the test here.
    ASSERT_EQ(status.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // A counted contact is stored with a blank status.
        EXPECT_EQ(status[i], *steps[i].status ? W(steps[i].status) : wxString(wxT(" "))) << i;
        EXPECT_EQ(points[i], W(steps[i].points)) << i;
        EXPECT_EQ(key[i], W(steps[i].key)) << i;
        EXPECT_EQ(rptRcvd[i], W(steps[i].rptRcvd)) << i;
        EXPECT_EQ(nmbRcvd[i], W(steps[i].nmbRcvd)) << i;
        // Repeats and invalid contacts use up a serial like any other, so the number is simply the
        // position in the log, padded to at least three digits.
        EXPECT_EQ(nmbSent[i], wxString::Format(wxT("%.03d"), static_cast<int>(i + 1))) << i;
        EXPECT_EQ(rptSent[i], W(steps[i].mode) == wxT("SSB") ? wxT("59") : wxT("599")) << i;
    }
    EXPECT_EQ(Shell().NextSerial, 12);
    // Block 08:00: 5 contacts, 3 multipliers; block 10:00: 2 and 2.
    EXPECT_EQ(Score(), 5 * 3 + 2 * 2);

    // The re-score gives every row the same verdict.
    const auto live = Verdicts();
    ASSERT_EQ(RunScanDups(DescriptorOf(TtContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
    EXPECT_EQ(Score(), 19);
}

// The entry has two faults, and both are reported at once while the focus goes to the call. The
// serial stays at 1, so a refusal leaves no gap in the numbers sent.
TEST_F(TtlbcLog, RefusedEntryStoresNothingAndKeepsTheSerial)
{
    At(wxT("2026-06-06 08:00:00"));
    EntryFields e = Entry(wxT("VK3"), wxT(" 80 m "), wxT("CW "), wxT("5912"));
    const LogResult r = LogTT(e);
    EXPECT_FALSE(r.stored);
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.msgLine1, wxT("ERR: Invalid/NO Callsign!"));
    EXPECT_EQ(r.msgLine2, wxT("ERR: Invalid Rcvd Report!"));
    EXPECT_EQ(r.pendingKey, keycode::FocusCall);
    EXPECT_TRUE(Column("sql_Status").empty());
    EXPECT_EQ(Shell().NextSerial, 1);
}

// Steps from three digits to four. The padding is a minimum width and must not cut 1000 down,
// neither in the stored column nor in the line that announces the next serial.
TEST_F(TtlbcLog, SerialLineShowsEveryDigit)
{
    At(wxT("2026-06-06 08:00:00"));
    Shell().NextSerial = 999;
    wxString line;
    ASSERT_TRUE(LogTT(Entry(wxT("VK3ABC"), wxT(" 80 m "), wxT("CW "), wxT("599001")), &line).stored);
    EXPECT_EQ(Column("sql_nmbSent").back(), wxT("999"));
    EXPECT_EQ(line, wxT(" 1000"));
    ASSERT_TRUE(LogTT(Entry(wxT("VK3ABD"), wxT(" 80 m "), wxT("CW "), wxT("599001")), &line).stored);
    EXPECT_EQ(Column("sql_nmbSent").back(), wxT("1000"));
    EXPECT_EQ(line, wxT(" 1001"));
}

// All five contacts fall in block 08:00, four on 80 m and one on 40 m, so that looking at the grid
// on either side of 10:00 separates the effects of window, band, mode and country.
TEST_F(TtlbcLog, GridShowsTheRepeatWindowAndJudgesTheTypedCall)
{
    Log("2026-06-06 08:20:00", "VK2ABC");                      // 001
    Log("2026-06-06 09:57:00", "VK4DEF");                      // 002
    Log("2026-06-06 09:58:00", "VK5GHI", " 80 m ", "DIG");     // 003
    Log("2026-06-06 09:59:00", "VK6JKL", " 40 m ");            // 004
    Log("2026-06-06 09:59:30", "JA1ABC", " 80 m ", "SSB");     // 005, does not count

    // No call at 10:01: the contacts of the last five minutes of block 08:00
    // on this band, the score box and the claimed score.
    TtGridModel m = Grid("2026-06-06 10:01:00", "");
    // At 10:01 the window reaches back four minutes to 09:57. VK2ABC is too early and VK6JKL is on
    // 40 m; the JA contact is listed although it scores nothing.
    ASSERT_EQ(m.cells.size(), 3u);
    EXPECT_EQ(m.cells[0].text, W(" VK4DEF        09:57     002     025"));
    // The CW contact's cell is cyan, the DIG one pink and the SSB one yellow.
    EXPECT_EQ(Rgb(m.cells[0].background), Rgb(CyanColour));
    EXPECT_EQ(Rgb(m.cells[1].background), Rgb(PinkColour));
    EXPECT_EQ(Rgb(m.cells[2].background), Rgb(YellowColour));
    EXPECT_TRUE(m.showScore);
    // Block 10:00 is still empty, so its part reads 0. The 16 comes from block 08:00: four counted
    // contacts times four multipliers, VK2, VK4 and VK5 on 80 m and VK6 on 40 m.
    EXPECT_EQ(m.scoreText,
              W("Cur Block\nQSOs    Mlts.\n   0         0\n----------------\nScore:\nBlk     Tot\n   0        16"));
    // Drawing the grid also writes the total to the settings, so TtGrid is not a pure read.
    EXPECT_EQ(settings->Read(Key::TtlbScore), wxT("16"));
    // Index 0 is 160 m, 1 is 80 m and 2 is 40 m. These counts cover the whole log, not just the
    // window, so VK2ABC of 08:20 is among the two.
    EXPECT_EQ(m.counts.cw[1], 2);
    EXPECT_EQ(m.counts.dig[1], 1);
    EXPECT_EQ(m.counts.ph[1], 0);  // the JA contact does not count
    EXPECT_EQ(m.counts.mlt[1], 3);
    EXPECT_EQ(m.counts.cw[2], 1);
    ASSERT_TRUE(m.currentCell.has_value());
    EXPECT_EQ(m.currentCell->row, 0);
    EXPECT_EQ(m.currentCell->column, 1);
    // A minute later 09:57 has left the window.
    EXPECT_EQ(Grid("2026-06-06 10:02:00", "").cells.size(), 2u);
    // In the block itself every contact of the band is shown.
    EXPECT_EQ(Grid("2026-06-06 09:59:40", "").cells.size(), 4u);

    // The cells list contacts in the window, on this band, whose call begins with the typed text.
    // The other contacts need the same station but ignore band and window, so VK4DEF at 10:02 has
    // no cell and still one other contact, and VK4 has it the other way round.
    struct Typed {
        const char *time, *call, *band, *mode, *warning;
        int status;
        // No value means that the entry has no status to colour, unlike a repeat or a warning.
        std::optional<int> colour;
        std::size_t cells, others;
    } typed[] = {
        {"2026-06-06 10:01:00", "VK4DEF", " 80 m ", "CW ", "", 1, EntryStatusColour::Duplicate, 1, 1},
        {"2026-06-06 10:02:00", "VK4DEF", " 80 m ", "CW ", "", 0, std::nullopt, 0, 1},
        {"2026-06-06 10:01:00", "VK5GHI", " 80 m ", "CW ", "", 0, std::nullopt, 1, 1},  // other mode
        {"2026-06-06 10:01:00", "VK6JKL", " 80 m ", "CW ", "", 0, std::nullopt, 0, 1},  // other band
        {"2026-06-06 09:59:40", "VK2ABC/P", " 80 m ", "CW ", "", 1, EntryStatusColour::Duplicate, 1, 1},
        {"2026-06-06 10:01:00", "VK4", " 80 m ", "CW ", "", 0, std::nullopt, 1, 0},  // begins so, not the call
        {"2026-06-06 10:01:00", "JA1ABC", " 80 m ", "SSB", "WARNING: Only VK and ZL are valid!", 0,
         EntryStatusColour::Warning, 1, 1},
        {"2026-06-06 10:01:00", "VK2OWN/P", " 80 m ", "CW ", "WARNING: Own callsign!", 0, EntryStatusColour::Warning,
         0, 0},
    };
    // Typing a call replaces the score box, whatever the verdict on that call is.
    for (const Typed& t : typed) {
        const TtGridModel g = Grid(t.time, t.call, t.band, t.mode);
        EXPECT_TRUE(g.callEntered) << t.call;
        EXPECT_FALSE(g.showScore) << t.call;
        EXPECT_EQ(g.warning, W(t.warning)) << t.call;
        EXPECT_EQ(g.entryStatus, t.status) << t.call << " " << t.time;
        EXPECT_EQ(g.entryStatusColour, t.colour) << t.call << " " << t.time;
        EXPECT_EQ(g.cells.size(), t.cells) << t.call << " " << t.time;
        EXPECT_EQ(g.otherContacts.size(), t.others) << t.call;
    }
}

TEST_F(TtlbcLog, SummaryMarksTheCurrentBand)
{
    TtCounts counts;
    counts.cw[1] = 2;
    counts.dig[1] = 1;
    counts.mlt[1] = 3;
    // Counting five pixels for a character makes the padding independent of the fonts installed on
    // the machine.
    const TextWidth fivePixels = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    const std::vector<TtSummaryLine> lines = TtSummary(counts, wxT(" 80 m "), fivePixels);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, W("    160 m      0      0      0      0"));
    EXPECT_FALSE(lines[0].current);
    // The figures run CW, phone, digital, multipliers. The marker takes the place of a blank, so
    // the columns stay aligned with the other bands.
    EXPECT_EQ(lines[1].text, W(">    80 m      2      0      1      3"));
    EXPECT_TRUE(lines[1].current);
    EXPECT_FALSE(lines[2].current);
}

// For this contest points holds the new multipliers of the hour, runPoints the block score so far
// and runTotal the counted contacts so far. By hour 9 block 08:00 has 3 contacts and 2
// multipliers, hence 6; the one contact in each later block adds 1 * 1, giving 7, 8 and 9.
TEST_F(TtlbcLog, HourlyBinsFollowTheChosenBandAndTheBlockScore)
{
    Log("2026-06-06 08:10:00", "VK3ABC");                  // VK3_8
    Log("2026-06-06 08:20:00", "VK3XYZ");                  // no key
    Log("2026-06-06 08:30:00", "VK3ABC");                  // repeat
    Log("2026-06-06 09:10:00", "ZL2AB", " 40 m ", "SSB");  // ZL2_8
    Log("2026-06-06 10:05:00", "VK3ABC");                  // VK3_10
    Log("2026-06-06 13:59:00", "ZL1AB", " 40 m ");         // ZL1_12
    Log("2026-06-07 00:30:00", "VK4AB");                   // VK4_0, the bin of hour 24
    StatBins bins;
    // Captures bins by reference, so the same helper reads the new figures after the second
    // collection.
    auto bin = [&](int h) {
        const StatHour& s = bins.hours[h];
        return std::vector<int>{s.qsos, s.points, s.runPoints, s.runTotal};
    };
    CollectContestStats(DescriptorOf(TtContestNumber), wxT("All"), bins);
    EXPECT_EQ(bin(8), (std::vector<int>{2, 1, 2, 2}));
    EXPECT_EQ(bin(9), (std::vector<int>{1, 1, 6, 3}));
    EXPECT_EQ(bin(10), (std::vector<int>{1, 1, 7, 4}));
    EXPECT_EQ(bin(13), (std::vector<int>{1, 1, 8, 5}));
    // Hours run on past midnight, so 00:30 of the next day lands in bin 24 and bin 0 stays empty.
    EXPECT_EQ(bin(24), (std::vector<int>{1, 1, 9, 6}));
    EXPECT_EQ(bin(0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(bins.period.activeFirst, 8);
    EXPECT_EQ(bins.period.pauseFirst, 0);
    EXPECT_EQ(bins.period.pauseLast, 0);
    EXPECT_EQ(bins.period.activeLast, 14);

    // One band: its contacts and block score; the running total keeps every band.
    CollectContestStats(DescriptorOf(TtContestNumber), wxT(" 80 m "), bins);
    // On 80 m alone block 08:00 is worth 2 * 1 = 2, and the blocks at 10:00 and midnight add one
    // each. Hours with contacts on 40 m alone show zeros except for the running total.
    EXPECT_EQ(bin(8), (std::vector<int>{2, 1, 2, 2}));
    EXPECT_EQ(bin(9), (std::vector<int>{0, 0, 0, 3}));
    EXPECT_EQ(bin(10), (std::vector<int>{1, 1, 3, 4}));
    EXPECT_EQ(bin(13), (std::vector<int>{0, 0, 0, 5}));
    EXPECT_EQ(bin(24), (std::vector<int>{1, 1, 4, 6}));
    // Collecting also stores the chosen band in the settings.
    EXPECT_EQ(settings->Read(Key::StatBand), wxT(" 80 m "));
}

// A re-score has to rebuild the verdicts from calls, times, bands and modes, not from what status,
// points and key held before.
TEST_F(TtlbcLog, RescoreOfAnEditedLog)
{
    Log("2026-06-06 08:10:00", "VK3ABC");           // 1
    Log("2026-06-06 08:20:00", "VK3XYZ");           // 2
    Log("2026-06-06 09:50:00", "VK3ABC");           // 3 repeat
    Log("2026-06-06 09:51:00", "VK3ABC", " 40 m ");  // 4
    using V = Verdict;
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "", "1", "VK3_8"}, {2, "", "1", ""}, {3, "D", "", ""},
                                          {4, "", "1", "VK3_8"}}));
    // By hand, row 1 becomes a JA station: row 2 brings VK3 on 80 m and row 3
    // counts again.
    SetColumn(1, "sql_callSign", wxT("JA1ABC"));
    // Both call columns change together, so that row 1 no longer stands for VK3ABC under either of
    // them.
    SetColumn(1, "sql_homeSign", wxT("JA1ABC"));
    // A wrong value that the re-score must replace with 1.
    SetColumn(4, "sql_Points", wxT("7"));
    ASSERT_EQ(RunScanDups(DescriptorOf(TtContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "I", "", ""}, {2, "", "1", "VK3_8"}, {3, "", "1", ""},
                                          {4, "", "1", "VK3_8"}}));

    // One band: the other band's rows are left as they are.
    SetColumn(4, "sql_Status", wxT("X"));
    // Row 3 gets a wrong status on the chosen band and row 4 one on the other band: the first has
    // to be corrected, the second has to survive.
    SetColumn(3, "sql_Status", wxT("D"));
    ASSERT_EQ(RunScanDups(DescriptorOf(TtContestNumber), wxT(" 80 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), (std::vector<V>{{1, "I", "", ""}, {2, "", "1", "VK3_8"}, {3, "", "1", ""},
                                          {4, "X", "1", "VK3_8"}}));
}

// The score goes from 2 * 2 = 4 to 1 when ZL2AB turns into a repeat: its row still holds a key,
// but a contact that does not count brings no multiplier either. With the status restored and the
// key blanked it is 2 * 1 = 2.
TEST_F(TtlbcLog, ScoreFollowsEveryChangeOfTheLog)
{
    Log("2026-06-06 08:10:00", "VK3ABC");
    Log("2026-06-06 08:20:00", "ZL2AB");
    EXPECT_EQ(Score(), 4);
    EXPECT_EQ(Score(), 4);  // counted once, asked twice
    // Another station's connection changes a contact without adding one.
    {
        // A separate connection writes straight to the file, so nothing in this station's own code
        // is told of the change. A score remembered from the call before must still be found out
        // of date.
        wxSQLite3Database other;
        other.Open(ContestDbPath());
        other.ExecuteUpdate("UPDATE contLog SET sql_Status = 'D' WHERE sql_rowId = 2;");
        other.Close();
    }
    EXPECT_EQ(Score(), 1);
    // And this station's own edit.
    SetColumn(2, "sql_Status", wxT(" "));
    EXPECT_EQ(Score(), 4);
    SetColumn(2, "sql_nPref", wxT(" "));
    EXPECT_EQ(Score(), 2);
}

// Guards against a listing kept from an earlier redraw outliving the log it was taken from. The
// changes come from this station, from another connection and from writes that are rolled back.
TEST_F(TtlbcLog, TypedGridFollowsEveryChangeOfTheLogBetweenKeystrokes)
{
    // Every contact on 80 m lies in the repeat window of 09:59:40 (block
    // 08:00 and its last five minutes before): the typed listing is that of
    // the whole band until a contact before the window comes.
    Log("2026-06-06 08:20:00", "VK2ABC");
    Log("2026-06-06 09:57:00", "VK4DEF");
    Log("2026-06-06 09:58:00", "ZL2GHI");
    const char* const now = "2026-06-06 09:59:40";
    // Returns the calls as listed. The cell text starts with one blank and then the padded call,
    // so eight characters from position 1 are cut out and trimmed; the calls used here must not be
    // longer than that.
    const auto shown = [&](const char* call) {
        std::vector<wxString> calls;
        for (const GridCell& cell : Grid(now, call).cells)
            calls.push_back(cell.text.Mid(1, 8).Trim());
        return calls;
    };
    // Closes its connection after the statement, so the change is committed and no lock is left
    // when the grid is read next.
    const auto otherStation = [](const char* sql) {
        wxSQLite3Database other;
        other.Open(ContestDbPath());
        other.ExecuteUpdate(sql);
        other.Close();
    };
    using Calls = std::vector<wxString>;
    // Asked in the order of typing, V before VK4, so that the second listing follows the first as
    // it would between two keystrokes.
    EXPECT_EQ(shown("V"), (Calls{W("VK2ABC"), W("VK4DEF")}));
    EXPECT_EQ(shown("VK4"), (Calls{W("VK4DEF")}));

    // The changes add up: each starts from the log the one before left behind, so they cannot be
    // reordered or removed alone. Typed listings come sorted by call, which is why VK3XYZ of
    // 09:59:10 stands before VK4DEF of 09:57.
    struct Change {
        const char* what;
        std::function<void()> make;
        Calls v, vk4;  // shown for "V" and "VK4" after the change
    } changes[] = {
        {"Log QSO", [&] { Log("2026-06-06 09:59:00", "VK4NEW"); },
         {W("VK2ABC"), W("VK4DEF"), W("VK4NEW")}, {W("VK4DEF"), W("VK4NEW")}},
        // Another station: one before the window (not shown; the window no
        // longer holds the whole band) and one in it.
        {"another station's store",
         [&] {
             // Fills just the columns named here and bypasses LogTT, so these rows carry no
             // verdict worked out by the scoring code.
             otherStation("INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_Mode, sql_zDTime, sql_Status) "
                          "VALUES ('VK4OLD', 'VK4OLD', ' 80 m ', 'CW ', '2026-06-06 07:00:00', ' '), "
                          "('VK3XYZ', 'VK3XYZ', ' 80 m ', 'CW ', '2026-06-06 09:59:10', ' ');");
         },
         {W("VK2ABC"), W("VK3XYZ"), W("VK4DEF"), W("VK4NEW")}, {W("VK4DEF"), W("VK4NEW")}},
        // Redraws inside a write of this station that is then rolled back:
        // nothing of what they saw stays (here the band held whole by the
        // window while the contact before it was deleted).
        {"a delete rolled back",
         [&] {
             ContestDbUse use;
             use.db().Begin();
             use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_homeSign = 'VK4OLD';");
             // Grid takes its own ContestDbUse inside the open transaction and has to see the
             // uncommitted delete. After the rollback VK4OLD of 07:00 is back in the band but
             // outside the window, so it must not turn up in the next listing.
             EXPECT_EQ(shown("VK4"), (Calls{W("VK4DEF"), W("VK4NEW")}));
             use.db().Rollback();
         },
         {W("VK2ABC"), W("VK3XYZ"), W("VK4DEF"), W("VK4NEW")}, {W("VK4DEF"), W("VK4NEW")}},
        {"a store rolled back",
         [&] {
             ContestDbUse use;
             use.db().Begin();
             use.db().ExecuteUpdate("INSERT INTO contLog (sql_homeSign, sql_callSign, sql_Band, sql_Mode, sql_zDTime, "
                                    "sql_Status) VALUES ('VK4GONE', 'VK4GONE', ' 80 m ', 'CW ', '2026-06-06 09:59:20', ' ');");
             // VK4GONE has to be visible while the transaction is open and gone after the
             // rollback.
             EXPECT_EQ(shown("VK4"), (Calls{W("VK4DEF"), W("VK4GONE"), W("VK4NEW")}));
             use.db().Rollback();
         },
         {W("VK2ABC"), W("VK3XYZ"), W("VK4DEF"), W("VK4NEW")}, {W("VK4DEF"), W("VK4NEW")}},
        {"another station's delete", [&] { otherStation("DELETE FROM contLog WHERE sql_homeSign = 'VK4OLD';"); },
         {W("VK2ABC"), W("VK3XYZ"), W("VK4DEF"), W("VK4NEW")}, {W("VK4DEF"), W("VK4NEW")}},
        {"this station's delete",
         [&] {
             ContestDbUse use;
             use.db().ExecuteUpdate("DELETE FROM contLog WHERE sql_homeSign = 'VK4DEF';");
         },
         {W("VK2ABC"), W("VK3XYZ"), W("VK4NEW")}, {W("VK4NEW")}},
    };
    // Both prefixes are listed after each change and before the next, so a listing kept from one
    // step is there to go stale in the following one.
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(shown("V"), change.v) << change.what;
        EXPECT_EQ(shown("VK4"), change.vk4) << change.what;
    }
}

// The log is empty here, and the scan still announces itself through begin and ends as Rescored.
TEST_F(TtlbcLog, RescoreDialogNamesTheBands)
{
    struct Case {
        const char *band, *message;
    } cases[] = {
        {"All", "Processing  ALL  bands . . . Please wait. . ."},
        {" 80 m ", "Processing   80 m   band . . . Please wait. . ."},
    };
    for (const Case& c : cases) {
        wxString title, message;
        ScanProgress progress;
        // Captures the texts as the scan passes them, so the test needs no dialog window.
        progress.begin = [&](const wxString& t, const wxString& m) {
            title = t;
            message = m;
        };
        ASSERT_EQ(RunScanDups(DescriptorOf(TtContestNumber), W(c.band), progress), ScanOutcome::Rescored);
        EXPECT_EQ(title, wxT("SCORE RECALCULATION..."));
        EXPECT_EQ(message, W(c.message));
    }
    // The title belongs to the contest: another descriptor gives a different one. The texts are
    // asked for directly here, without running a scan.
    EXPECT_EQ(ScanDialogTexts(DescriptorOf(RdContestNumber), wxT("All")).title, wxT("Recalculating..."));
}
