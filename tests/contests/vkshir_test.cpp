/*
 * Tests the VK Shires contest rules, first as plain functions on typed text, calls, times and
 * settings, then on logs built contact by contact. The log tests store contacts through LogAt,
 * where a verdict depends on the rows already there, and read status, points, flag and multiplier
 * mark back with AllMarks. Several then run RunScanDups and expect the re-score to reach the same
 * marks as live logging. The grid, summary and hourly statistics are checked as data models,
 * without a window. The tests share the global Config and the Shire.db3 file, so the order of
 * setting the station, loading the list and logging matters.
 */
#include "contests/contest_table.h"
#include "contests/vkshir.h"

#include "contests/contest_texts.h"
#include "core/arcall.h"
#include "core/settings.h"
#include "scoring/scans.h"
#include "core/entry_keys.h"
#include "vs_fixture.h"
#include "contests/stat_bins.h"

#include <wx/filefn.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// The result is dereferenced without a check, so the text must be one that ContactMinute can
// parse.
std::int64_t Minute(const char* time) { return *ContactMinute(W(time)); }

// Turns a colour into text such as "255,0,0", with "none" for a cell that has no colour of its
// own, so that a failed comparison prints readable values.
std::string Rgb(const std::optional<RgbColour>& c)
{
    return c ? std::to_string(c->red) + "," + std::to_string(c->green) + "," + std::to_string(c->blue) : "none";
}

// Fixture for the tests that need a log. The base SetUp runs first, then the standard shire list
// is made, so a test that wants no list has to remove Shire.db3 itself before it logs.
class VkshirLog : public VsLogTest {
protected:
    void SetUp() override
    {
        VsLogTest::SetUp();
        MakeStandardShireList();
    }
    // Builds the grid model as it would stand with this call and exchange typed at the given time.
    // The time goes in through the input, in milliseconds, so the pinned clock is neither read nor
    // moved here. Nothing is logged: a test can ask about many typed contacts against one stored
    // log.
    VsGridModel Grid(const char* time, const char* call, const char* received = "", const char* band = " 20 m ",
                     const char* mode = "SSB")
    {
        VsGridInput in;
        in.callText = W(call);
        in.rcvdText = W(received);
        in.band = W(band);
        in.mode = W(mode);
        in.now = UtcFromMillis(*ContactSeconds(W(time)) * 1000);
        // Three rows to a column is small enough for five stored contacts to run over into a
        // second column, which the current cell check in the grid test relies on.
        in.rowCount = 3;
        // As the shared-connection form does before it takes the log.
        VsShireCheck shires(true);
        // One call fills two inputs: the lookup result is returned and the shire's full name is
        // written through the pointer.
        in.codeLookup = shires.Lookup(VsTypedCode(in.rcvdText), &in.shireName);
        ContestDbUse use;
        return VsGrid(use.db(), in);
    }
};

}  // namespace

TEST(VkshirRules, ReceivedExchangeForms)
{
    // The mode sets how many leading digits make a report, two for SSB and three for CW, and what
    // is put in when none is typed. So "5914" in SSB splits into 59 and 14, while "59914" in CW
    // splits into 599 and 14. In CW a lone digit is filled up with zeros, "5MEL" giving 005. A
    // trailing blank goes but an inner one stays in the exchange. Outside VK, text without digits
    // gives neither part.
    struct Case {
        bool vk;
        const char *text, *mode, *report, *exchange;
    } cases[] = {
        {true, "59MEL", "SSB", "59", "MEL"},
        {true, "MEL", "SSB", "59", "MEL"},
        {true, "57MEL", "SSB", "57", "MEL"},
        {true, "69MEL", "SSB", "59", "MEL"},  // a report out of range leaves the mode's
        {true, "579MEL", "CW ", "579", "MEL"},
        {true, "5MEL", "CW ", "005", "MEL"},
        {true, "599", "CW ", "599", ""},      // the report alone: no code
        {true, "59 MEL ", "SSB", "59", " MEL"},
        {true, "", "SSB", "", ""},
        {false, "5914", "SSB", "59", "14"},
        {false, "14", "SSB", "59", "14"},
        {false, "59914", "CW ", "599", "14"},
        {false, "5941", "SSB", "59", "41"},
        {false, "", "SSB", "", ""},
        {false, "abc", "SSB", "", ""},
    };
    for (const Case& c : cases) {
        const VsReceived r = VsParseReceived(c.vk, W(c.text), W(c.mode));
        EXPECT_EQ(r.report, W(c.report)) << c.text;
        EXPECT_EQ(r.exchange, W(c.exchange)) << c.text;
    }
    // A zone is good from 1 to 40, with or without a leading zero. Both edges are tried, and empty
    // or non-numeric text fails like a number out of range.
    struct Zone {
        const char* text;
        bool fails;
    } zones[] = {{"14", false}, {"01", false}, {"40", false}, {"41", true}, {"00", true}, {"", true}, {"x", true}};
    for (const Zone& z : zones)
        EXPECT_EQ(VsZoneFails(W(z.text)), z.fails) << z.text;
}

TEST(VkshirRules, WhoCountsBlocksAndRepeats)
{
    // A VK station may count JA1ABC, a station outside VK may not. For the latter VK9XX and VK0EK
    // do not count either, while the prefix form VK3/W1AW does. The own call is refused with /P
    // added too, so the comparison is not one of plain text.
    struct Call {
        const char* call;
        bool vkStation, counts;
    } calls[] = {
        {"VK3ABC", true, true},  {"VK3ABC", false, true}, {"JA1ABC", true, true},   {"JA1ABC", false, false},
        {"W1AW", false, false},  {"VK9XX", false, false}, {"VK0EK", false, false},  {"VK3/W1AW", false, true},
        {"VK2OWN", true, false}, {"VK2OWN/P", true, false}, {"VK2OWN", false, false}, {"JA1", false, false},
    };
    for (const Call& c : calls)
        EXPECT_EQ(VsCallCounts(arCall(W(c.call)), W("VK2OWN"), c.vkStation), c.counts) << c.call << c.vkStation;

    // Blocks are four hours long and begin at 00:00, 04:00 and so on. 03:59 and 04:00 fall in
    // different blocks, 04:00 and 07:59 in the same one, and the date is part of the block, so
    // 04:00 on the next day is another.
    EXPECT_NE(VsBlockOf(Minute("2026-06-06 03:59:00")), VsBlockOf(Minute("2026-06-06 04:00:00")));
    EXPECT_EQ(VsBlockOf(Minute("2026-06-06 04:00:00")), VsBlockOf(Minute("2026-06-06 07:59:00")));
    EXPECT_NE(VsBlockOf(Minute("2026-06-06 04:00:00")), VsBlockOf(Minute("2026-06-07 04:00:00")));
    // The range is given as text with both ends included: 05:30 lies in 04:00:00 to 07:59:59, one
    // second short of the next block.
    EXPECT_EQ(VsBlockRange(Minute("2026-06-06 05:30:00")).from, W("2026-06-06 04:00:00"));
    EXPECT_EQ(VsBlockRange(Minute("2026-06-06 05:30:00")).to, W("2026-06-06 07:59:59"));

    // Compares exchanges alone. Call, band, mode and block are not among the arguments, so a true
    // result does not by itself make a repeat. The second flag tells whether the earlier contact
    // was with a VK station, which decides if the received part matters.
    struct Same {
        bool vkStation, earlierVk;
        const char *sent0, *rcvd0, *sent, *rcvd;
        bool same;
    } same[] = {
        {true, true, "MEL", "SYD", "MEL", "SYD", true},
        {true, true, "MEL", "SYD", "MEL", "ADE", false},  // another received shire
        {true, true, "MEL", "SYD", "SYD", "SYD", false},  // from another shire
        {true, false, "MEL", "14", "MEL", "27", true},    // a DX station: whatever zone
        {true, false, "MEL", "14", "SYD", "14", false},
        {false, true, "14", "SYD", "14", "SYD", true},
        {false, true, "14", "SYD", "14", "ADE", false},
    };
    for (const Same& s : same)
        EXPECT_EQ(VsSameExchange(s.vkStation, s.earlierVk, W(s.sent0), W(s.rcvd0), W(s.sent), W(s.rcvd)), s.same)
            << s.sent0 << s.rcvd0 << " " << s.sent << s.rcvd;
}

TEST(VkshirRules, EntryChecks)
{
    // The two message lines are filled independently: an empty call with the report "5999" gives
    // both errors at once. The sent report must have the length the mode asks for, so 599 is
    // refused in SSB. A blank received exchange is an error for a VK call, yet its message speaks
    // of the sent one. Only the missing call asks for a key, the one that moves the focus to the
    // call field.
    struct Case {
        const char *call, *sent, *received, *mode, *line1, *line2;
        int key;
    } cases[] = {
        {"VK3ABC", "59", "59MEL", "SSB", "", "", 0},
        {"JA1ABC", "59", "", "SSB", "", "", 0},  // an empty zone only fails its check
        {"VK3ABC", "59", "  ", "SSB", "", "ERR: Invalid/NO Sent Exchange!", 0},
        {"VK3ABC", "599", "59MEL", "SSB", "", "ERR: Invalid/NO Sent Report!", 0},
        {"VK3ABC", "5999", "MEL", "CW ", "", "ERR: Invalid/NO Sent Report!", 0},
        {"", "5999", "MEL", "CW ", "ERR: No callsign!", "ERR: Invalid/NO Sent Report!", keycode::FocusCall},
        {"", "599", "", "CW ", "ERR: No callsign!", "", keycode::FocusCall},
    };
    for (const Case& c : cases) {
        EntryFields e;
        e.callSign = W(c.call);
        e.exchSent = W(c.sent);
        e.nmbRcvd = W(c.received);
        e.mode = W(c.mode);
        const EntryCheck check = VsCheckEntry(e);
        EXPECT_EQ(check.msgText1, W(c.line1)) << c.call << "/" << c.sent << "/" << c.received;
        EXPECT_EQ(check.msgText2, W(c.line2)) << c.call << "/" << c.sent << "/" << c.received;
        EXPECT_EQ(check.pendingKey, c.key) << c.call << "/" << c.sent << "/" << c.received;
    }
}

TEST(VkshirRules, SetupInfoLineAndActivatedShire)
{
    // A plain TEST has no fixture to prepare the shared state, so it is reset here and again at
    // the end, or the settings changed below would reach later tests.
    ResetShellState();
    ContestConfig& r = Config();
    SetField(r.cf_Band, wxT(" 40 M "));
    SetField(r.cf_CurMode, wxT("cw "));
    r.cf_VkStn = 0;
    r.cf_CqZone = 5;
    // The setup also writes to the shared state. " 40 M " is matched without regard to case,
    // stored back as " 40 m ", and CW (0) is remembered under the band's index 2.
    VsSetup s = VsSetupControls(r, false);
    EXPECT_EQ(s.bandSelection, 2);
    EXPECT_EQ(GetField(r.cf_Band), W(" 40 m "));
    EXPECT_EQ(s.modeSelection, 0);
    EXPECT_EQ(s.sentReport, W("599"));
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(r.cf_BandMode[2], 0);
    // With cf_VkStn at 0 the line ends in the zone, here 5. The last check of this test sets
    // cf_VkStn to 1 and gets the shire code instead.
    EXPECT_EQ(VsInfoLine(r), W("0 5"));
    SetField(r.cf_CurMode, wxT("FM "));
    s = VsSetupControls(r, false);
    EXPECT_EQ(s.modeSelection, 0);  // not offered: the first mode

    // The function returns what to show and may also rewrite cf_ActvShire, hence the "after"
    // column. In the two hidden cases the setting changes as well: XXX becomes MEL, the first
    // entry, or empty when the list is empty. A selection of -1 means that nothing is selected.
    struct Case {
        int portable;
        const char* stored;
        std::vector<const char*> list;
        bool shown;
        int selection;
        const char* after;
    } cases[] = {
        {0, "XXX", {"MEL", "SYD"}, false, -1, "MEL"},
        {0, "XXX", {}, false, -1, ""},
        {1, "syd", {"MEL", "SYD"}, true, 1, "syd"},   // found without regard to case, kept as stored
        {1, "ADE", {"mel", "SYD"}, true, 0, "MEL"},   // not there: the first, in capitals
        {1, "ADE", {}, true, -1, ""},
        {1, "", {"MELB", "SYD"}, true, 0, "MEL"},     // three characters at most
    };
    for (const Case& c : cases) {
        // Both settings are put back for each case, because the call below may have replaced the
        // shire stored by the case before.
        r.cf_PortStn = c.portable;
        SetField(r.cf_ActvShire, W(c.stored));
        wxArrayString list;
        for (const char* item : c.list)
            list.Add(W(item));
        const VsActivationChoice choice = VsActivatedShireChoice(r, list);
        EXPECT_EQ(choice.shown, c.shown) << c.stored;
        EXPECT_EQ(choice.selection, c.selection) << c.stored;
        EXPECT_EQ(GetField(r.cf_ActvShire), W(c.after)) << c.stored;
    }
    r.cf_VkStn = 1;
    SetField(r.cf_ActvShire, wxT("SYD"));
    EXPECT_EQ(VsInfoLine(r), W("SYD"));
    ResetShellState();
}

TEST_F(VkshirLog, VkStationStoresStatusPointsFlagsAndMarks)
{
    // One log in time order, so moving or removing a step changes the verdicts after it. In the
    // flag column S or Z means a shire or zone that failed its check; in the mark column it means
    // a new multiplier. A failed exchange still earns its point but no mark. Multipliers are
    // counted for each band and mode and not anew in each block: SYD at 08:00 scores a point
    // without a mark. The added /P does not make VK3ABC a different station.
    struct Step {
        const char *time, *call, *received, *band, *mode;
        const char *status, *points, *flag, *mark, *rptRcvd, *nmbRcvd;
    } steps[] = {
        {"2026-06-06 04:10:00", "VK3ABC", "57SYD", " 20 m ", "SSB", "", "1", "", "S", "57", "SYD"},
        {"2026-06-06 05:00:00", "VK3ABC/P", "SYD", " 20 m ", "SSB", "D", "", "", "", "59", "SYD"},  // repeat
        {"2026-06-06 05:10:00", "VK3ABC", "ADE", " 20 m ", "SSB", "", "1", "", "S", "59", "ADE"},  // moved shire
        {"2026-06-06 05:20:00", "VK4XYZ", "ADE", " 20 m ", "SSB", "", "1", "", "", "59", "ADE"},   // shire worked
        {"2026-06-06 05:30:00", "VK4XYZ", "ADE", " 40 m ", "SSB", "", "1", "", "S", "59", "ADE"},  // other band
        {"2026-06-06 05:40:00", "VK4XYZ", "ADE", " 20 m ", "CW ", "", "1", "", "S", "599", "ADE"}, // other mode
        {"2026-06-06 08:00:00", "VK3ABC", "SYD", " 20 m ", "SSB", "", "1", "", "", "59", "SYD"},   // next block
        {"2026-06-06 08:10:00", "VK5QQ", "XYZ", " 20 m ", "SSB", "", "1", "S", "", "59", "XYZ"},   // unknown shire
        {"2026-06-06 08:11:00", "VK5QR", "XYZ", " 20 m ", "SSB", "", "1", "S", "", "59", "XYZ"},
        {"2026-06-06 08:12:00", "VK5QS", "59", " 20 m ", "SSB", "", "1", "S", "", "59", ""},       // no code
        {"2026-06-06 08:20:00", "JA1ABC", "5925", " 20 m ", "SSB", "", "1", "", "Z", "59", "25"},
        {"2026-06-06 08:21:00", "JA1ABC", "5926", " 20 m ", "SSB", "D", "", "", "", "59", "26"},   // any zone
        {"2026-06-06 08:22:00", "W1AW", "", " 20 m ", "SSB", "", "1", "Z", "", "", ""},            // no zone
        {"2026-06-06 08:23:00", "W1AX", "5941", " 20 m ", "SSB", "", "1", "Z", "", "59", "41"},
        {"2026-06-06 08:24:00", "DL1AB", "5925", " 20 m ", "SSB", "", "1", "", "", "59", "25"},
        {"2026-06-06 08:25:00", "VK2OWN", "MEL", " 20 m ", "SSB", "I", "", "", "", "59", "MEL"},   // own call
        {"2026-06-06 08:26:00", "VK9XX", "5927", " 20 m ", "SSB", "", "1", "", "Z", "59", "27"},   // sends a zone
    };
    for (const Step& s : steps) {
        const LogResult r = LogAt(s.time, s.call, s.received, s.band, s.mode);
        // Repeats and the own call are stored too; their verdict lies in the status, so a stored
        // contact need not be one that scores.
        ASSERT_TRUE(r.stored) << s.call << r.msgLine1 << r.msgLine2;
        EXPECT_TRUE(r.countQso);  // every stored contact tells the network
        EXPECT_TRUE(r.setSent);
        EXPECT_EQ(r.sentText, W("59"));  // ContestModeSel stays phone here
    }
    const auto marks = AllMarks();
    const auto rptRcvd = Column("sql_rptRcvd");
    const auto nmbRcvd = Column("sql_nmbRcvd");
    const auto nmbSent = Column("sql_nmbSent");
    // The loop below indexes four lists by step number, so a wrong row count has to stop the test
    // here.
    ASSERT_EQ(marks.size(), std::size(steps));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        EXPECT_EQ(marks[i].status, s.status) << i << " " << s.call;
        EXPECT_EQ(marks[i].points, s.points) << i << " " << s.call;
        EXPECT_EQ(marks[i].flag, s.flag) << i << " " << s.call;
        EXPECT_EQ(marks[i].mark, s.mark) << i << " " << s.call;
        EXPECT_EQ(rptRcvd[i], W(s.rptRcvd)) << i;
        EXPECT_EQ(nmbRcvd[i], W(s.nmbRcvd)) << i;
        EXPECT_EQ(nmbSent[i], W("MEL")) << i;
    }
    // 14 points; 4 shires and 2 zones.
    EXPECT_EQ(VsScore(), 14 * 6);
    // With a list loaded, even the unknown codes raise no question to the operator; they are only
    // flagged.
    EXPECT_TRUE(asker.asked.empty());

    // The re-score gives every row the same verdict and the same score.
    const auto live = AllMarks();
    // The marks were copied before this call because the re-score writes its verdicts into the
    // same rows.
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), live);
    EXPECT_EQ(VsScore(), 14 * 6);
}

TEST_F(VkshirLog, DxStationCountsOnlyVkCallsAndRepeatsByTheReceivedShire)
{
    // The station is now outside VK and sends zone 14 in place of a shire, so the earlier fixture
    // setting has to be replaced before the first contact.
    Station(false, "", 14);
    // VK3ABC with ADE counts again since the received shire differs. The last contact earns its
    // point but no mark, because the first one already brought SYD.
    struct Step {
        const char *time, *call, *received;
        const char *status, *points, *flag, *mark, *sent;
    } steps[] = {
        {"2026-06-06 10:00:00", "VK3ABC", "59SYD", "", "1", "", "S", "14"},
        {"2026-06-06 10:10:00", "VK3ABC", "59SYD", "D", "", "", "", "14"},
        {"2026-06-06 10:20:00", "VK3ABC", "59ADE", "", "1", "", "S", "14"},
        {"2026-06-06 10:30:00", "JA1ABC", "5925", "I", "", "", "", "14"},
        {"2026-06-06 10:31:00", "JA1A", "5925", "I", "", "", "", "14"},  // short calls too
        {"2026-06-06 10:40:00", "VK9XX", "5925", "I", "", "", "", "14"},
        {"2026-06-06 11:59:59", "VK4ZZ", "59SYD", "", "1", "", "", "14"},
    };
    for (const Step& s : steps)
        ASSERT_TRUE(LogAt(s.time, s.call, s.received).stored) << s.call;
    const auto marks = AllMarks();
    const auto sent = Column("sql_nmbSent");
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(marks[i].status, steps[i].status) << i;
        EXPECT_EQ(marks[i].points, steps[i].points) << i;
        EXPECT_EQ(marks[i].flag, steps[i].flag) << i;
        EXPECT_EQ(marks[i].mark, steps[i].mark) << i;
        EXPECT_EQ(sent[i], W(steps[i].sent)) << i;
    }
    const auto live = AllMarks();
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), live);
}

TEST_F(VkshirLog, WithoutShireListCodesAreNotFlaggedUntilTheListIsLoaded)
{
    // SetUp has already made a list, so the file must go before the first contact is checked
    // against it.
    wxRemoveFile(wxT("Shire.db3"));
    ASSERT_TRUE(LogAt("2026-06-06 10:00:00", "VK3ABC", "59XYZ").stored);
    ASSERT_TRUE(LogAt("2026-06-06 10:01:00", "VK3ABD", "59SYD").stored);
    // Nor is a code called unknown.
    const VsGridModel typed = Grid("2026-06-06 10:02:00", "VK3ABE", "59QQQ");
    // The same typed code gives -2 and a warning when a list is loaded, as the grid test below
    // shows. Without one there is nothing to judge it by.
    EXPECT_EQ(typed.entryStatus, 0);
    EXPECT_EQ(typed.line2, wxString());
    // Told once; no file made.
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::ShireDbMissing));
    // SQLite by default creates a missing file when it is opened. A file left by a lookup would
    // then be taken for an empty list, which has a message of its own.
    EXPECT_FALSE(wxFileExists(wxT("Shire.db3")));
    using M = Marks;
    // The fields are row, status, points, flag and mark. An S in the fourth place is a fault in
    // the code, in the fifth a multiplier. Without a list XYZ is taken as a shire and brings one.
    EXPECT_EQ(AllMarks(), (std::vector<M>{{1, "", "1", "", "S"}, {2, "", "1", "", "S"}}));
    // An empty table is no list either.
    MakeShireList({});
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), (std::vector<M>{{1, "", "1", "", "S"}, {2, "", "1", "", "S"}}));
    // The new state of the file is told, as an empty list.
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[1].text, W(texts::ShireDbEmpty));
    // Loaded: the re-score flags the unknown code; its mark goes.
    MakeStandardShireList();
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), (std::vector<M>{{1, "", "1", "S", ""}, {2, "", "1", "", "S"}}));
}

// A VK contact with a report and no shire code brings no shire multiplier,
// with a shire list or without one, live and in the re-score; it keeps its
// point.
TEST_F(VkshirLog, ContactWithoutAShireCodeBringsNoMultiplier)
{
    using M = Marks;
    wxRemoveFile(wxT("Shire.db3"));  // no list: codes are stored as received
    ASSERT_TRUE(LogAt("2026-06-06 10:00:00", "VK3ABC", "59").stored);
    // The trailing blank is dropped in parsing, so this is again a report with no code and must
    // not pass as a shire of one blank.
    ASSERT_TRUE(LogAt("2026-06-06 10:01:00", "VK3ABD", "59 ").stored);
    ASSERT_TRUE(LogAt("2026-06-06 10:02:00", "VK3ABE", "59SYD").stored);
    const std::vector<M> noList{{1, "", "1", "S", ""}, {2, "", "1", "S", ""}, {3, "", "1", "", "S"}};
    EXPECT_EQ(AllMarks(), noList);
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), noList);

    MakeStandardShireList();
    // The contacts go to 40 m because SYD already counts on 20 m; there the last one could bring
    // no mark, and the test could not tell a good code from a missing one.
    ASSERT_TRUE(LogAt("2026-06-06 10:03:00", "VK3ABF", "59", " 40 m ").stored);
    ASSERT_TRUE(LogAt("2026-06-06 10:04:00", "VK3ABG", "59SYD", " 40 m ").stored);
    std::vector<M> listed = noList;
    listed.push_back({4, "", "1", "S", ""});
    listed.push_back({5, "", "1", "", "S"});
    EXPECT_EQ(AllMarks(), listed);
    // Rows 1 to 3 were stored without a list and are now judged with one. They keep their marks
    // because SYD is in the list and a missing code is flagged either way.
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), listed);
}

TEST_F(VkshirLog, RescoreOfAnEditedLogAndOfOneBand)
{
    ASSERT_TRUE(LogAt("2026-06-06 04:10:00", "VK3ABC", "SYD").stored);           // 1
    ASSERT_TRUE(LogAt("2026-06-06 04:20:00", "VK3ABC", "SYD").stored);           // 2 repeat
    ASSERT_TRUE(LogAt("2026-06-06 04:30:00", "VK4ABC", "SYD").stored);           // 3
    ASSERT_TRUE(LogAt("2026-06-06 04:40:00", "VK4ABC", "SYD", " 40 m ").stored);  // 4
    using M = Marks;
    EXPECT_EQ(AllMarks(), (std::vector<M>{{1, "", "1", "", "S"}, {2, "D", "", "", ""}, {3, "", "1", "", ""},
                                          {4, "", "1", "", "S"}}));
    // By hand, row 1 becomes a flagged code: row 2 counts and row 3 brings
    // the shire.
    SetColumn(1, "sql_nmbRcvd", wxT("XYZ"));
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), (std::vector<M>{{1, "", "1", "S", ""}, {2, "", "1", "", "S"}, {3, "", "1", "", ""},
                                          {4, "", "1", "", "S"}}));
    // One band: the other band's rows stay as they are.
    SetColumn(4, "sql_Status", wxT("X"));
    // Two wrong values are planted: the D on 20 m must be corrected by the scan of that band,
    // while the X on 40 m must survive it.
    SetColumn(2, "sql_Status", wxT("D"));
    ASSERT_EQ(RunScanDups(DescriptorOf(VsContestNumber), wxT(" 20 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(AllMarks(), (std::vector<M>{{1, "", "1", "S", ""}, {2, "", "1", "", "S"}, {3, "", "1", "", ""},
                                          {4, "X", "1", "", "S"}}));
    EXPECT_EQ(ScanDialogTexts(DescriptorOf(VsContestNumber), wxT("All")).message,
              W("Processing  ALL  bands . . . Please wait. . ."));
}

TEST_F(VkshirLog, GridShowsTheBlockAndJudgesTheTypedContact)
{
    // Row 6 is logged last but two yet has the earliest time, so the grid must choose its block by
    // contact time and not by order of entry. Of the eight rows five remain: 20 m, block 08:00 to
    // 11:59, sent from MEL. Both modes are shown while no call is typed.
    LogAt("2026-06-06 08:10:00", "VK3ABC", "SYD");              // 1
    LogAt("2026-06-06 09:59:00", "VK3ABC", "SYD");              // 2 repeat
    LogAt("2026-06-06 10:00:00", "VK5QQ", "XYZ");               // 3 flagged
    LogAt("2026-06-06 10:01:00", "JA1ABC", "59925", " 20 m ", "CW ");  // 4 zone, CW
    LogAt("2026-06-06 10:02:00", "VK2OWN", "MEL");              // 5 own call
    LogAt("2026-06-06 07:59:00", "VK4DEF", "ADE");              // 6 block before
    LogAt("2026-06-06 10:03:00", "VK4DEF", "ADE", " 40 m ");    // 7 other band
    // Only row 8 is sent from SYD. The setting is put back afterwards, as the grid is then looked
    // at from MEL.
    SetField(Config().cf_ActvShire, wxT("SYD"));
    LogAt("2026-06-06 10:04:00", "VK4DEF", "ADE");              // 8 from another shire
    SetField(Config().cf_ActvShire, wxT("MEL"));

    VsGridModel m = Grid("2026-06-06 11:00:00", "");
    ASSERT_EQ(m.cells.size(), 5u);
    // The asterisk at the end marks a row that brought a multiplier, here SYD; the flagged XYZ row
    // below has none.
    EXPECT_EQ(m.cells[0].text, W(" VK3ABC      08:10     MEL     SYD *"));
    EXPECT_EQ(Rgb(m.cells[0].background), "none");
    // Red with white text is a repeat, yellow a flagged code or the own call, and cyan a CW
    // contact. An SSB contact in good order keeps the default.
    EXPECT_EQ(Rgb(m.cells[1].background), Rgb(RedColour));
    EXPECT_EQ(Rgb(m.cells[1].foreground), Rgb(WhiteColour));
    EXPECT_EQ(m.cells[2].text, W(" VK5QQ       10:00     MEL     XYZ "));
    EXPECT_EQ(Rgb(m.cells[2].background), Rgb(YellowColour));
    EXPECT_EQ(m.cells[3].text, W(" JA1ABC      10:01     MEL     25    *"));
    EXPECT_EQ(Rgb(m.cells[3].background), Rgb(CyanColour));
    EXPECT_EQ(Rgb(m.cells[4].background), Rgb(YellowColour));
    EXPECT_TRUE(m.showScore);
    EXPECT_EQ(m.counts.qsos, 8);
    EXPECT_EQ(m.counts.shires, 4);  // SYD, ADE in the block before, ADE on 40 m and from SYD
    EXPECT_EQ(m.counts.zones, 1);
    // Eight contacts less the repeat and the own call leave 6 points. With 4 shires and 1 zone the
    // score is 6 x 5 = 30. These counts cover the whole log, not just the block shown.
    EXPECT_EQ(m.counts.points, 6);
    EXPECT_EQ(m.score1, W("QSOs:\n     8"));
    EXPECT_EQ(m.score2, W("Shirs      Zons\n     4         1"));
    EXPECT_EQ(m.score3, W("          Score:\n            30"));
    // The current cell is the first free one after the five contacts, filled down the columns:
    // with three rows, 5 % 3 = 2 gives the row and 5 / 3 = 1 the column.
    ASSERT_TRUE(m.currentCell.has_value());
    EXPECT_EQ(m.currentCell->row, 2);
    EXPECT_EQ(m.currentCell->column, 1);

    // Status 1 is a repeat, 0 a contact in order, -1 a VK call with no code yet and -2 an unknown
    // code. needShire is set only if the call has already been worked in this block and mode, when
    // the code decides whether it is a repeat; at 12:00 the same entry leaves it false. A typed
    // call narrows the cells to its own contacts in that mode. In these cases the shire name
    // follows "Shire:" when there are such contacts and "Shire:-" when there are none.
    struct Typed {
        const char *time, *call, *received, *mode;
        int status;
        bool duplicate, noPoints, needShire, unknownShire, button;
        const char* line2;
        std::size_t cells;
    } typed[] = {
        {"2026-06-06 11:00:00", "VK3ABC", "SYD", "SSB", 1, true, false, false, false, true, "", 2},
        {"2026-06-06 11:00:00", "VK3ABC", "59ADE", "SSB", 0, false, false, false, false, true,
         "Shire: City of Adelaide", 2},
        {"2026-06-06 11:00:00", "VK3ABC", "59", "SSB", -1, false, false, true, false, true, "", 2},
        {"2026-06-06 11:00:00", "VK3ABC", "59QQQ", "SSB", -2, false, false, false, true, true,
         "WARNING: Unknown shire!", 2},
        {"2026-06-06 12:00:00", "VK3ABC", "SYD", "SSB", 0, false, false, false, false, true,
         "Shire:- City of Sydney", 0},                                                     // next block
        {"2026-06-06 12:00:00", "VK3ABC", "59", "SSB", -1, false, false, false, false, true, "", 0},
        {"2026-06-06 11:00:00", "VK3ABC", "SYD", "CW ", 0, false, false, false, false, true,
         "Shire:- City of Sydney", 0},                                                     // other mode
        {"2026-06-06 11:00:00", "JA1ABC", "5930", "CW ", 1, true, false, false, false, false, "", 1},
    };
    for (const Typed& t : typed) {
        const VsGridModel g = Grid(t.time, t.call, t.received, " 20 m ", t.mode);
        EXPECT_TRUE(g.callEntered) << t.call;
        EXPECT_FALSE(g.showScore) << t.call;
        EXPECT_EQ(g.entryStatus, t.status) << t.call << " " << t.received;
        EXPECT_EQ(g.duplicate, t.duplicate) << t.call << " " << t.received;
        EXPECT_EQ(g.noPoints, t.noPoints) << t.call;
        EXPECT_EQ(g.needShire, t.needShire) << t.call << " " << t.received;
        EXPECT_EQ(g.unknownShire, t.unknownShire) << t.call << " " << t.received;
        EXPECT_EQ(g.vkCallTyped, t.button) << t.call;
        EXPECT_EQ(g.line2, W(t.line2)) << t.call << " " << t.received;
        EXPECT_EQ(g.cells.size(), t.cells) << t.call << " " << t.time;
    }
    // A DX station typing a call outside VK is told it earns nothing.
    Station(false, "", 14);
    const VsGridModel dx = Grid("2026-06-06 11:00:00", "JA1ABC", "5925");
    // The warning and the beep are separate from the entry status, which stays 0 because the
    // contact is not a repeat.
    EXPECT_TRUE(dx.noPoints);
    EXPECT_TRUE(dx.warningBeep);
    EXPECT_EQ(dx.entryStatus, 0);
    // Two letters are too little to judge the call by, so no warning comes while it is still being
    // typed.
    EXPECT_FALSE(Grid("2026-06-06 11:00:00", "JA", "").noPoints);
    // Outside VK the zone column is left out, though the log is the same.
    EXPECT_EQ(Grid("2026-06-06 11:00:00", "").score2, W("Shires\n     4"));
}

TEST_F(VkshirLog, SummaryLinesMarkTheSelectedBand)
{
    // The arrays are indexed in band order from 160 m, so index 3 is 20 m.
    VsCounts counts;
    counts.cw[3] = 2;
    counts.ssb[3] = 5;
    counts.bandShires[3] = 3;
    counts.bandZones[3] = 1;
    // A fixed width of five pixels a character stands in for a window font, which makes the number
    // of padding blanks the same on any machine.
    const TextWidth fivePixels = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    const auto vk = VsSummary(counts, W(" 20 m "), true, fivePixels);
    ASSERT_EQ(vk.size(), 6u);
    EXPECT_EQ(vk[0].text, W("160 m         0      0      0      0"));
    EXPECT_FALSE(vk[0].current);
    EXPECT_EQ(vk[3].text, W(" 20 m >       2      5      3      1"));
    EXPECT_TRUE(vk[3].current);
    // For a station outside VK the zone column is dropped, even though the counts still hold a
    // zone.
    const auto dx = VsSummary(counts, W(" 20 m "), false, fivePixels);
    EXPECT_EQ(dx[3].text, W(" 20 m >       2      5      3"));
}

TEST_F(VkshirLog, HourlyBinsCountMultipliersAndTheRunningScore)
{
    LogAt("2026-06-06 04:10:00", "VK3ABC", "SYD");                  // shire
    LogAt("2026-06-06 04:20:00", "VK3ABC", "SYD");                  // repeat
    LogAt("2026-06-06 04:30:00", "VK4ABC", "SYD");                  // no new one
    LogAt("2026-06-06 05:10:00", "VK4ABC", "ADE", " 40 m ");        // shire on 40 m
    LogAt("2026-06-07 00:30:00", "JA1ABC", "5925");                 // zone, Sunday: hour 24
    StatBins bins;
    // Reads the bins by reference, so it shows whichever collection ran last.
    auto bin = [&](int h) {
        const StatHour& s = bins.hours[h];
        return std::vector<int>{s.qsos, s.points, s.runPoints, s.runTotal};
    };
    CollectContestStats(DescriptorOf(VsContestNumber), wxT("All"), bins);
    // In this contest the points field holds the new multipliers of the hour. Hour 4 has two
    // counted contacts, the repeat left out, and one shire: 2 x 1 = 2. Hour 5 brings the score to
    // 3 x 2 = 6 and hour 24 to 4 x 3 = 12.
    EXPECT_EQ(bin(4), (std::vector<int>{2, 1, 2, 2}));
    EXPECT_EQ(bin(5), (std::vector<int>{1, 1, 6, 6}));
    EXPECT_EQ(bin(24), (std::vector<int>{1, 1, 12, 12}));
    EXPECT_EQ(bins.period.activeFirst, 0);
    EXPECT_EQ(bins.period.activeLast, 24);
    EXPECT_EQ(bins.period.pauseFirst, 0);
    EXPECT_EQ(bins.period.pauseLast, 0);
    // The same bins are filled again, so the numbers of the first collection must not remain.
    // runPoints now follows 20 m alone, 3 contacts x 2 multipliers = 6 in hour 24, while runTotal
    // keeps the score of the whole log. An hour with no contact on the band shows 0 for the first
    // and still carries the second.
    CollectContestStats(DescriptorOf(VsContestNumber), wxT(" 20 m "), bins);
    EXPECT_EQ(bin(4), (std::vector<int>{2, 1, 2, 2}));
    EXPECT_EQ(bin(5), (std::vector<int>{0, 0, 0, 6}));
    EXPECT_EQ(bin(24), (std::vector<int>{1, 1, 6, 12}));
    // Collecting the statistics also stores the chosen band in the settings.
    EXPECT_EQ(settings->Read(Key::StatBand), wxT(" 20 m "));
}
