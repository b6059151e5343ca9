// The ALARA contest's rules: received forms, points, names and the OM rule,
// Log QSO with its save check, the grid, the statistics bins and the
// re-score.
#include "contests/alarac.h"

#include "aus_fixture.h"
#include "contests/contest_table.h"
#include "grid_checks.h"
#include "contests/contest_texts.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "contests/stat_bins.h"

#include <algorithm>
#include <iterator>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Common ground for the tests that need a log: Al makes an entry, LogAt logs it at a given time
// and Grid builds the list as it would stand at a given time. The station is a "YL Member" unless
// a test changes the category, so the OM rule is off at first.
class AlaraTest : public AusLogTest<AlContestNumber> {
protected:
    void SetUp() override
    {
        AusLogTest::SetUp();
        SetField(Config().cf_Category, wxT("YL Member"));
    }
    static EntryFields Al(const char* call, const char* band, const char* mode, const char* rcvd, const char* name,
                          const char* sent = nullptr)
    {
        EntryFields e;
        e.callSign = W(call);
        e.band = W(band);
        e.mode = W(mode);
        // Without a sent report the entry gets the mode's default, 599 on CW and 59 otherwise, so
        // a test raises the question over a sent report only by passing one.
        e.exchSent = sent ? W(sent) : AlDefaultReport(e.mode);
        e.nmbRcvd = W(rcvd);
        e.nameCmnt = W(name);
        return e;
    }
    AlLogResult LogAt(const char* utc, const EntryFields& e, const char* workedType = "M")
    {
        // The clock is set before the contact is logged, since the time is not part of the entry.
        // Tests may set it back to log contacts out of order.
        At(W(utc));
        // The worked type applies only if the name has no letter of its own. Its default "M" gives
        // 5 points on phone and 10 on CW, which most totals below are built on.
        return LogAL(e, W(workedType), wxT("Australia (OC)"));
    }
    AlGridModel Grid(const char* utc, const char* call, const char* band, const char* mode, bool timeToGo = false,
                     const char* name = "", const char* workedType = "M")
    {
        At(W(utc));
        AlGridInput in;
        in.callText = W(call);
        in.nameText = W(name);
        in.workedType = W(workedType);
        in.band = W(band);
        in.mode = W(mode);
        // The time comes from the same clock that At sets for logged contacts, so the ages in the
        // list follow from the two times a test passes.
        in.now = Shell().UtcNow;
        in.tableOrder = 1;
        in.timeToGo = timeToGo;
        in.rowCount = 20;
        ContestDbUse use;
        return AlGrid(use.db(), in);
    }
};

}  // namespace

TEST(AlaraRules, ReceivedForms)
{
    // For a good field, report and serial are what is stored and error is null. For a bad one the
    // report is empty and the serial is the field as typed.
    struct Case {
        const char *field, *mode;
        bool ok;
        const char *report, *serial, *error;
    } cases[] = {
        {"57A", "SSB", true, "57", "A", nullptr},
        {"A", "SSB", true, "59", "A", nullptr},
        {"A", "CW ", true, "599", "A", nullptr},
        {"5A", "CW ", true, "  5", "A", nullptr},
        {"579A", "CW ", true, "579", "A", nullptr},
        {"699A", "CW ", true, "599", "A", nullptr},
        {"69A", "SSB", true, "59", "A", nullptr},
        {"5", "CW ", true, "599", "005", nullptr},
        {"12", "SSB", true, "59", "012", nullptr},
        {"59905", "CW ", false, "", "59905", texts::AlErrRcvdNumber},
        {"59905", "SSB", true, "59", "905", nullptr},
        {"599123", "CW ", true, "599", "123", nullptr},
        {"5991234", "CW ", false, "", "5991234", texts::AlErrRcvdNumber},
        {"599012", "SSB", false, "", "599012", texts::AlErrRcvdNumber},  // 59 and a serial of four digits
        {"5990123", "SSB", false, "", "5990123", texts::AlErrRcvdNumber},
        {"1234", "SSB", false, "", "1234", texts::AlErrRcvdNumber},
        {"69005", "SSB", false, "", "69005", texts::AlErrRcvdNumber},
        {"12", "VoI", true, "59", "012", nullptr},
        {"0", "SSB", false, "", "0", texts::AlErrRcvdExchange},
        {"", "SSB", false, "", "", texts::AlErrRcvdExchange},
        {"5a", "SSB", false, "", "5a", texts::AlErrRcvdExchange},
        {"X12", "SSB", false, "", "X12", texts::AlErrRcvdExchange},
    };
    // Each field is parsed, and its result is given to AlStoredExchangeValid as the log would hold
    // it. The two must agree, or a re-score would judge a contact differently from Log QSO. For
    // example "69A" on SSB is stored as 59 and A, which reads as good, while "0" is stored as an
    // empty report and 0, which reads as bad.
    for (const Case& c : cases) {
        const AlReceived r = AlParseReceived(W(c.field), W(c.mode));
        SCOPED_TRACE(std::string(c.field) + " in " + c.mode);
        EXPECT_EQ(r.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(r.report, W(c.report));
            EXPECT_EQ(r.serial, W(c.serial));
            // What a good exchange leaves in the log reads as good again.
            EXPECT_TRUE(AlStoredExchangeValid(r.report, r.serial, W(c.mode)));
        } else {
            EXPECT_STREQ(r.error, c.error);
            EXPECT_EQ(r.report, wxString());
            // The typed text is kept whole, so an operator who saves the contact anyway can still
            // see in the log what was received.
            EXPECT_EQ(r.serial, W(c.field));
            EXPECT_FALSE(AlStoredExchangeValid(r.report, r.serial, W(c.mode)));
        }
    }
}

TEST(AlaraRules, StoredExchangesReadAgainByMode)
{
    // A three-digit report stored with a phone contact (a mode changed by
    // hand) is no longer a good exchange; nor is a serial of four digits.
    EXPECT_TRUE(AlStoredExchangeValid(wxT("599"), wxT("005"), wxT("CW ")));
    EXPECT_FALSE(AlStoredExchangeValid(wxT("599"), wxT("005"), wxT("SSB")));
    EXPECT_FALSE(AlStoredExchangeValid(wxT("59"), wxT("1005"), wxT("SSB")));
    EXPECT_FALSE(AlStoredExchangeValid(wxT(""), wxT("A"), wxT("SSB")));
    // A report of one digit padded with a blank is accepted, which matters because the parser
    // itself stores such reports padded: "5A" on CW leaves "  5".
    EXPECT_TRUE(AlStoredExchangeValid(wxT(" 5"), wxT("A"), wxT("SSB")));
}

// Sent reports have three digits on CW and two in the other modes tried here. Both spellings of
// VoIP occur: "VoIP" from the entry field and "VoI" from the log.
TEST(AlaraRules, SentReportsAndPoints)
{
    EXPECT_TRUE(AlSentReportValid(wxT("599"), wxT("CW ")));
    EXPECT_FALSE(AlSentReportValid(wxT("59"), wxT("CW ")));
    EXPECT_TRUE(AlSentReportValid(wxT("57"), wxT("VoIP")));
    EXPECT_FALSE(AlSentReportValid(wxT("5"), wxT("SSB")));
    EXPECT_FALSE(AlSentReportValid(wxT("69"), wxT("SSB")));
    EXPECT_EQ(AlDefaultReport(wxT("CW ")), wxT("599"));
    EXPECT_EQ(AlDefaultReport(wxT("VoIP")), wxT("59"));

    // M, N and O are worth 5, 4 and 3 points, doubled on CW. Any other letter tried here scores as
    // O, the lower-case "m" included, so AlPoints needs the letter as AlComposeName stores it.
    struct Case {
        char letter;
        const char* mode;
        int points;
    } cases[] = {{'M', "SSB", 5}, {'N', "FM ", 4}, {'O', "AM ", 3}, {'X', "VoI", 3},
                 {'M', "CW ", 10}, {'N', "CW ", 8}, {'O', "CW ", 6}, {'m', "SSB", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(AlPoints(wxUniChar(c.letter), W(c.mode)), c.points) << c.letter << c.mode;
}

// A letter followed by a colon in the name wins over the box and is turned into a capital;
// otherwise the box letter, a colon and a blank are put in front. So "n:Bea  " with box M gives
// "N:Bea", its end trimmed and no blank added, while a bare "M" is taken as a name and gives "O:
// M".
TEST(AlaraRules, NamesAndTheOmRule)
{
    struct Case {
        const char *field, *box, *stored;
    } cases[] = {
        {"Ann", "O", "O: Ann"},    {"m: Ann", "O", "M: Ann"}, {"n:Bea  ", "M", "N:Bea"},
        {"Jo", "N", "N: Jo"},      {"M", "O", "O: M"},        {"x: y", "M", "X: y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlComposeName(W(c.field), W(c.box)), W(c.stored)) << c.field;

    // For an OM station only a stored name that begins with a capital M or N passes; an empty name
    // or another letter breaks the rule. Other categories are not held to it.
    EXPECT_TRUE(AlBreaksOmRule(wxT("OM"), wxT("O: Bob")));
    EXPECT_TRUE(AlBreaksOmRule(wxT("OM"), wxT("X")));
    EXPECT_TRUE(AlBreaksOmRule(wxT("OM"), wxT("")));
    EXPECT_TRUE(AlBreaksOmRule(wxT("OM"), wxT("m: Ann")));  // as stored
    EXPECT_FALSE(AlBreaksOmRule(wxT("OM"), wxT("M: Ann")));
    // The colon is not needed: the first letter alone decides.
    EXPECT_FALSE(AlBreaksOmRule(wxT("OM"), wxT("N")));
    EXPECT_FALSE(AlBreaksOmRule(wxT("YL Member"), wxT("O: Bob")));
    EXPECT_EQ(AlCategoryLine(wxT("YL Member")), wxT("Mbr"));
    EXPECT_EQ(AlCategoryLine(wxT("YL Non-Member")), wxT("Non"));
    EXPECT_EQ(AlCategoryLine(wxT("OM")), wxT("OM"));
}

TEST(AlaraRules, CountryDisplaySplits)
{
    const AlCountry a = AlSplitCountry(wxT("Australia (OC)"));
    // The blank before the bracket stays with the country, and rows are stored that way too, so
    // code that compares countries has to allow for it.
    EXPECT_EQ(a.country, wxT("Australia "));
    EXPECT_EQ(a.continent, wxT("OC"));
    // What follows the closing bracket, here a zone number, is not taken into the continent.
    const AlCountry b = AlSplitCountry(wxT("Fed. Rep. of Germany (EU) 14"));
    EXPECT_EQ(b.continent, wxT("EU"));
    // The country ends at the first bracket of either kind, so "[/A]" is dropped, and the
    // continent still comes from the round ones.
    const AlCountry c = AlSplitCountry(wxT("Russia [/A] (AS)"));
    EXPECT_EQ(c.country, wxT("Russia "));
    EXPECT_EQ(c.continent, wxT("AS"));
    EXPECT_EQ(AlSplitCountry(wxString()).continent, wxString());
}

// The band and mode in the record choose the controls, and a pair the contest does not have is
// replaced. The replacement is also written back to the record, so the record and the controls
// agree after AlSetupControls.
TEST_F(AlaraTest, SetupFollowsTheRecord)
{
    struct Case {
        const char *band, *mode;
        int bandSel, modeSel;
        bool modeBox;
        const char *sent, *curMode;
    } cases[] = {
        {" 20 m ", "CW ", 2, 0, true, "599", "CW "},
        {" 20 m ", "FM ", 2, 3, true, "59", "FM "},
        {" 17 m ", "CW ", 1, 1, true, "59", "SSB"},  // not an ALARA band: 40 m SSB
        {" 80 m ", "VoI", 5, 4, false, "59", "VoI"},  // VoIP goes with EchoLink
        {" E/Lnk", "SSB", 5, 4, false, "59", "VoI"},
        {" 10 m ", "DIG", 4, 1, true, "59", "SSB"},
    };
    // All cases share one record, so each sets both band and mode before the call; what the
    // previous case wrote back would otherwise leak into it.
    for (const Case& c : cases) {
        SetField(Config().cf_Band, W(c.band));
        SetField(Config().cf_CurMode, W(c.mode));
        const AlSetup s = AlSetupControls(Config());
        SCOPED_TRACE(std::string(c.band) + c.mode);
        EXPECT_EQ(s.bandSelection, c.bandSel);
        EXPECT_EQ(s.modeSelection, c.modeSel);
        EXPECT_EQ(s.modeBoxEnabled, c.modeBox);
        EXPECT_EQ(s.sentReport, W(c.sent));
        EXPECT_EQ(GetField(Config().cf_CurMode), W(c.curMode));
        // The mode chosen is also remembered for the band that was chosen, not for the band first
        // asked for: the 17 m case writes entry 1, the one for 40 m.
        EXPECT_EQ(Config().cf_BandMode[c.bandSel], c.modeSel);
        EXPECT_EQ(s.infoLine, wxT("0 0 1"));
        EXPECT_EQ(s.categoryLine, wxT("Mbr"));
    }
}

// A single number in the received field is a serial: "5" is stored as report 599 and number 005.
// The box letter O on CW gives 6 points.
TEST_F(AlaraTest, LogQsoStoresTheRow)
{
    ScriptedAsker asker;
    const AlLogResult r = LogAt("2026-04-04 06:00:10", Al("VK3ABC", " 20 m ", "CW ", "5", "Ann"), "O");
    ASSERT_TRUE(r.log.stored);
    EXPECT_FALSE(r.asked);
    EXPECT_TRUE(r.log.countQso);
    // The line already shows the serial for the next contact, its digits spaced out, while the row
    // stored has 001.
    EXPECT_EQ(r.serialText, wxT("0 0 2"));
    EXPECT_EQ(Shell().NextSerial, 2);
    const ContactRow& row = r.log.row;
    EXPECT_EQ(row.callSign, wxT("VK3ABC"));
    EXPECT_EQ(row.Mode, wxT("CW "));
    // The band's frequency is text, right-aligned in six places; EchoLink's "400000" below fills
    // all six.
    EXPECT_EQ(row.iBand, wxT("    14"));
    EXPECT_EQ(row.Status, wxString());
    EXPECT_EQ(row.Points, wxT("6"));
    EXPECT_EQ(row.rptSent, wxT("599"));
    EXPECT_EQ(row.nmbSent, wxT("001"));
    EXPECT_EQ(row.rptRcvd, wxT("599"));
    EXPECT_EQ(row.nmbRcvd, wxT("005"));
    EXPECT_EQ(row.Name, wxT("O: Ann"));
    EXPECT_EQ(row.Country, wxT("Australia "));
    EXPECT_EQ(row.Contnt, wxT("OC"));
    EXPECT_TRUE(asker.asked.empty());

    // EchoLink: VoIP stored as "VoI", no frequency of its own.
    const AlLogResult v = LogAt("2026-04-04 06:01:00", Al("vk4xy", " E/Lnk", "VoIP", "57A", "n:Bea"));
    // The "n" in the name wins over the default box letter M, so the contact is worth 4 points and
    // not 5. "57A" splits into report 57 and A in the serial's place.
    ASSERT_TRUE(v.log.stored);
    EXPECT_EQ(v.log.row.Mode, wxT("VoI"));
    EXPECT_EQ(v.log.row.iBand, wxT("400000"));
    EXPECT_EQ(v.log.row.Name, wxT("N:Bea"));
    EXPECT_EQ(v.log.row.Points, wxT("4"));
    EXPECT_EQ(v.log.row.rptRcvd, wxT("57"));
    EXPECT_EQ(v.log.row.nmbRcvd, wxT("A"));

    // The serial line shows every digit.
    Shell().NextSerial = 999;
    // The contact takes serial 999 and the next one becomes 1000. With four digits the line has no
    // room for spacing, so they are written together.
    const AlLogResult k = LogAt("2026-04-04 06:02:00", Al("vk5zz", " 40 m ", "SSB", "7", "Cy"));
    ASSERT_TRUE(k.log.stored);
    EXPECT_EQ(k.log.row.nmbSent, wxT("999"));
    EXPECT_EQ(k.serialText, wxT(" 1000"));
}

// Covers the two kinds of trouble. A missing call or name is refused outright with no question,
// while a bad exchange or sent report leads to one question, and the answer decides whether the
// row is stored.
TEST_F(AlaraTest, RefusalsAndTheSaveCheck)
{
    ScriptedAsker asker;
    // No call, no name: refused without a question; the messages stay.
    AlLogResult r = LogAt("2026-04-04 06:00:00", Al("  ", " 20 m ", "SSB", "5", "Ann"));
    EXPECT_FALSE(r.log.stored);
    EXPECT_EQ(r.log.msgLine1, W(texts::ErrNoCallsign));
    EXPECT_EQ(r.log.pendingKey, 344);
    r = LogAt("2026-04-04 06:00:00", Al("VK3ABC", " 20 m ", "SSB", "5", "  "));
    EXPECT_EQ(r.log.msgLine2, W(texts::AlErrNoName));
    EXPECT_EQ(r.log.pendingKey, 347);
    EXPECT_TRUE(asker.asked.empty());

    // A bad received exchange: "No" stores nothing, "Yes" stores "I".
    asker.Queue(Answer::No);
    r = LogAt("2026-04-04 06:00:00", Al("VK3ABC", " 20 m ", "SSB", "0", "Ann"));
    // After "No" the received field is marked and the error stays on the second line, so the
    // operator can correct the entry.
    EXPECT_TRUE(r.asked);
    EXPECT_FALSE(r.log.stored);
    EXPECT_TRUE(r.rcvdYellow);
    EXPECT_EQ(r.log.msgLine2, W(texts::AlErrRcvdExchange));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::AlSaveQuestion));
    EXPECT_EQ(asker.asked[0].caption, W(texts::AlSaveCaption));
    // The whole style is compared, so a change of the question's buttons or icon shows up here.
    EXPECT_EQ(asker.asked[0].style, AskSaveAnyway | AskIconExclamation);
    EXPECT_EQ(Column("sql_rowId").size(), 0u);

    asker.Queue(Answer::Yes);
    // The same entry again: nothing was left behind by the refusal, so the stored contact is not a
    // repeat but "I" for its exchange. The raw "0" is kept as the number, the report and the
    // points stay empty and the error line is cleared.
    r = LogAt("2026-04-04 06:00:00", Al("VK3ABC", " 20 m ", "SSB", "0", "Ann"));
    ASSERT_TRUE(r.log.stored);
    EXPECT_EQ(r.entryStatus, -1);
    EXPECT_EQ(r.log.row.Status, wxT("I"));
    EXPECT_EQ(r.log.row.Points, wxString());
    EXPECT_EQ(r.log.row.rptRcvd, wxString());
    EXPECT_EQ(r.log.row.nmbRcvd, wxT("0"));
    EXPECT_EQ(r.log.msgLine2, wxString());

    // A bad sent report alone: the default is stored and the contact counts;
    // the received exchange is still read.
    asker.Queue(Answer::Yes);
    // Only the sent "5" is wrong. It is replaced by 59, and since the received "57012" reads as 57
    // and 012, the contact has an empty status and the 5 points of an M on phone.
    r = LogAt("2026-04-04 06:10:00", Al("VK2ZZ", " 20 m ", "SSB", "57012", "Ann", "5"));
    ASSERT_TRUE(r.log.stored);
    EXPECT_EQ(r.log.row.rptSent, wxT("59"));
    EXPECT_EQ(r.log.row.Status, wxString());
    EXPECT_EQ(r.log.row.Points, wxT("5"));
    EXPECT_EQ(r.log.row.rptRcvd, wxT("57"));
    EXPECT_EQ(r.log.row.nmbRcvd, wxT("012"));

    // A repeat found at store time is stored without a question.
    const std::size_t questions = asker.asked.size();
    // Same station 20 minutes later: /P does not make it another one, and FM belongs to the same
    // group as SSB. No answer is queued, because none should be needed.
    r = LogAt("2026-04-04 06:30:00", Al("VK2ZZ/P", " 20 m ", "FM ", "5", "Ann"));
    ASSERT_TRUE(r.log.stored);
    EXPECT_EQ(asker.asked.size(), questions);
    EXPECT_EQ(r.log.row.Status, wxT("D"));
    EXPECT_EQ(r.log.row.Points, wxString());
}

TEST_F(AlaraTest, OmStationJudgesTheStoredLetter)
{
    ScriptedAsker asker;
    SetField(Config().cf_Category, wxT("OM"));
    asker.Queue(Answer::Yes);
    // "Bob" has no letter, so the box makes it "O: Bob", which an OM station may not count. The
    // question comes, and "Yes" stores the contact as invalid.
    AlLogResult r = LogAt("2026-04-04 06:00:00", Al("VK3ABC", " 40 m ", "SSB", "5", "Bob"), "O");
    EXPECT_TRUE(r.asked);
    EXPECT_EQ(asker.asked.size(), 1u);
    ASSERT_TRUE(r.log.stored);
    EXPECT_EQ(r.log.row.Status, wxT("I"));
    // A short name and a lower-case letter: the stored letter decides.
    r = LogAt("2026-04-04 06:01:00", Al("VK3ABD", " 40 m ", "SSB", "5", "m:"), "O");
    ASSERT_TRUE(r.log.stored);
    EXPECT_FALSE(r.asked);
    EXPECT_EQ(r.log.row.Name, wxT("M:"));
    EXPECT_EQ(r.log.row.Points, wxT("5"));
    // An invalid contact blocks nothing: the same station counts after it.
    r = LogAt("2026-04-04 06:02:00", Al("VK3ABC", " 40 m ", "SSB", "5", "N: Bob"), "O");
    ASSERT_TRUE(r.log.stored);
    EXPECT_EQ(r.log.row.Status, wxString());
    EXPECT_EQ(r.log.row.Points, wxT("4"));
}

// The steps are not in order of time: 06:59:59 is logged before 06:30:00. The window is measured
// from the minute: 06:00:30 to 07:00:00 is 59 and a half minutes but 60 by the minute, so the last
// step counts. It also shows that a repeat opens no window of its own, since the "D" at 06:59:59
// is only a second earlier.
TEST_F(AlaraTest, RepeatWindowAndModeGroups)
{
    ScriptedAsker asker;
    struct Step {
        const char *utc, *call, *band, *mode, *status;
    } steps[] = {
        {"2026-04-04 06:00:30", "VK3ABC", " 20 m ", "CW ", ""},
        {"2026-04-04 06:59:59", "VK3ABC", " 20 m ", "CW ", "D"},   // 59 whole minutes: inside
        {"2026-04-04 06:30:00", "VK3ABC", " 20 m ", "SSB", ""},    // another group
        {"2026-04-04 06:40:00", "VK3ABC/M", " 20 m ", "AM ", "D"}, // SSB, AM and FM are one
        {"2026-04-04 06:41:00", "VK3ABC", " 20 m ", "VoI", ""},
        {"2026-04-04 06:42:00", "VK3ABC", " 40 m ", "CW ", ""},    // another band
        {"2026-04-04 07:00:00", "VK3ABC", " 20 m ", "CW ", ""},    // 60 minutes after the first
    };
    for (const Step& s : steps) {
        const AlLogResult r = LogAt(s.utc, Al(s.call, s.band, s.mode, "5", "Ann"));
        ASSERT_TRUE(r.log.stored) << s.utc;
        if (s.status) {
            EXPECT_EQ(r.log.row.Status, W(s.status)) << s.utc;
        }
    }
    // No station at all: refused before the question, nothing stored.
    const AlLogResult none = LogAt("2026-04-04 07:01:00", Al("/P", " 20 m ", "CW ", "5", "Ann"));
    EXPECT_FALSE(none.log.stored);
    EXPECT_FALSE(none.asked);
    EXPECT_EQ(none.log.msgLine1, W(texts::ErrInvalidNoCallsign));
    const auto live = Verdicts();
    // As many rows as steps also proves that the refused "/P" entry left none.
    ASSERT_EQ(live.size(), std::size(steps));
    // The re-score must reach the same verdicts although the contacts were entered out of order.
    ASSERT_EQ(RunScanDups(DescriptorOf(AlContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), live);
}

// A serial shorter than three places is right-aligned in them, as "%3s".
TEST_F(AlaraTest, GridCellAlignsShortSerials)
{
    ScriptedAsker asker;
    // The received A takes up one of three places: between it and the sent 001 are five blanks of
    // spacing and two of padding.
    LogAt("2026-04-04 05:40:00", Al("VK3ABC", " 20 m ", "SSB", "57A", "Ann"));
    const AlGridModel m = Grid("2026-04-04 06:00:00", "", " 20 m ", "SSB");
    ASSERT_EQ(m.cells.size(), 1u);
    EXPECT_TRUE(m.cells[0].text.EndsWith(wxT("     001       A"))) << m.cells[0].text;
}

// Six looks at one small log. Without a call the list is the band's last hour in every mode and
// the summary covers the whole log. With a call, the list narrows to the mode group and to calls
// that begin with the text typed, and the entry gets its verdict.
TEST_F(AlaraTest, GridListsTheLastHourAndJudgesTheCall)
{
    ScriptedAsker asker;
    LogAt("2026-04-04 05:00:00", Al("VK3ABC", " 20 m ", "CW ", "5", "Ann"));    // an hour before now
    LogAt("2026-04-04 05:40:00", Al("VK3ABCD", " 20 m ", "CW ", "6", "Bea"));
    LogAt("2026-04-04 05:45:00", Al("VK3ABC", " 20 m ", "CW ", "7", "Ann"));
    LogAt("2026-04-04 05:50:00", Al("VK3ABC", " 20 m ", "SSB", "8", "Ann"));
    LogAt("2026-04-04 05:55:00", Al("VK2XX", " 40 m ", "CW ", "9", "Cy"));

    // No call: the last hour of the band, and the summary of the whole log.
    AlGridModel m = Grid("2026-04-04 06:00:00", "", " 20 m ", "CW ");
    // At 06:00 the contacts of 05:40, 05:45 and 05:50 remain: the one at 05:00 is a full hour old
    // and drops out, and 05:55 was on 40 m.
    ASSERT_EQ(m.cells.size(), 3u);
    EXPECT_TRUE(m.cells[0].text.StartsWith(wxT("VK3ABCD")));
    EXPECT_TRUE(m.cells[0].text.EndsWith(wxT("     002     006")));
    EXPECT_TRUE(m.showScore);
    // The number of contacts includes the repeat, and so does the count for CW on 20 m below:
    // 05:00, 05:40 and 05:45 make 3. Only the points leave it out.
    EXPECT_EQ(m.counts.qsos, 5);
    EXPECT_EQ(m.counts.score, 10 + 10 + 5 + 10);  // the repeat at 05:45 scores nothing
    EXPECT_EQ(m.counts.cw[2], 3);
    EXPECT_EQ(m.counts.phone[2], 1);
    EXPECT_EQ(m.counts.points[1], 10);
    EXPECT_EQ(m.scoreText, wxT("QSOs:\n      5\n\nScore:\n          35"));

    // A call: the same group only; longer calls listed, only the exact one a
    // repeat (59 minutes after the first contact).
    m = Grid("2026-04-04 05:59:00", "VK3ABC", " 20 m ", "CW ");
    // The exact call was worked at 05:00, 59 minutes before, so it is a repeat. VK3ABCD is in the
    // list but would not cause this by itself.
    EXPECT_EQ(m.entryStatus, 1);
    EXPECT_EQ(m.entryStatusColour, EntryStatusColour::Duplicate);
    EXPECT_EQ(m.cells.size(), 3u);
    EXPECT_EQ(m.otherContacts.size(), 3u);
    EXPECT_FALSE(m.showScore);
    m = Grid("2026-04-04 05:59:00", "VK3ABC", " 20 m ", "FM ");
    EXPECT_EQ(m.entryStatus, 1);  // the SSB contact ten minutes ago
    // FM shares its group with the SSB contact, and the three CW contacts are left out.
    ASSERT_EQ(m.cells.size(), 1u);
    // 61 minutes after the SSB contact the hour is over: the call is free again, the list is empty
    // and the mode has its plain white background.
    m = Grid("2026-04-04 06:51:00", "VK3ABC", " 20 m ", "SSB");
    EXPECT_EQ(m.entryStatus, 0);
    EXPECT_EQ(m.cells.size(), 0u);
    EXPECT_EQ(Rgb(m.modeColours.background), Rgb(WhiteColour));

    // Time to go: 20 minutes ago leaves 40; the same minute a whole hour.
    m = Grid("2026-04-04 06:05:00", "", " 20 m ", "CW ", true);
    ASSERT_EQ(m.cells.size(), 3u);
    // The contact of 05:40 is 25 minutes old at 06:05, so 60 - 25 = 35 minutes are left before the
    // station can be worked again.
    EXPECT_NE(m.cells[0].text.Find(wxT("-00:35")), wxNOT_FOUND);
    m = Grid("2026-04-04 05:55:00", "VK2XX", " 40 m ", "CW ", true);
    ASSERT_EQ(m.cells.size(), 1u);
    EXPECT_NE(m.cells[0].text.Find(wxT("-01:00")), wxNOT_FOUND);
    m = Grid("2026-04-04 06:15:00", "VK2XX", " 40 m ", "CW ", true);
    EXPECT_NE(m.cells[0].text.Find(wxT("-00:40")), wxNOT_FOUND);
    // A counted CW contact is shown in cyan.
    EXPECT_EQ(Rgb(m.cells[0].background), Rgb(CyanColour));
}

// Builds a log with one contact of each kind that has a colour of its own, then turns the station
// into an OM to check the warning shown while an entry is being typed.
TEST_F(AlaraTest, GridColoursAndTheOmWarning)
{
    ScriptedAsker asker;
    asker.Queue(Answer::Yes);
    LogAt("2026-04-05 03:15:00", Al("VK3ABC", " 20 m ", "SSB", "0", "Ann"));  // a Sunday, "I"
    // It counts although the same station is in the log a minute earlier, because that contact is
    // invalid. The next one is a repeat of this contact.
    LogAt("2026-04-05 03:16:00", Al("VK3ABC", " 20 m ", "SSB", "5", "Ann"));
    LogAt("2026-04-05 03:17:00", Al("VK3ABC", " 20 m ", "SSB", "6", "Ann"));  // "D"
    LogAt("2026-04-05 03:18:00", Al("VK4VO", " E/Lnk", "VoIP", "6", "Ann"));
    AlGridModel m = Grid("2026-04-05 03:20:00", "", " 20 m ", "SSB");
    ASSERT_EQ(m.cells.size(), 3u);
    // On the contest's second day the time has a plus sign in front.
    EXPECT_NE(m.cells[0].text.Find(wxT("+03:15")), wxNOT_FOUND);
    EXPECT_EQ(Rgb(m.cells[0].background), Rgb(YellowColour));
    // An ordinary phone contact sets no background, which Rgb writes as "none"; an invalid one is
    // yellow, and a repeat is white on red.
    EXPECT_EQ(Rgb(m.cells[1].background), "none");
    EXPECT_EQ(Rgb(m.cells[2].background), Rgb(RedColour));
    EXPECT_EQ(Rgb(m.cells[2].foreground), Rgb(WhiteColour));
    m = Grid("2026-04-05 03:20:00", "", " E/Lnk", "VoIP");
    ASSERT_EQ(m.cells.size(), 1u);
    EXPECT_EQ(Rgb(m.cells[0].background), Rgb(PinkColour));
    EXPECT_EQ(Rgb(m.modeColours.background), Rgb(PinkColour));

    // The grid reads the category each time it is built, so the change takes effect without
    // logging anything.
    SetField(Config().cf_Category, wxT("OM"));
    struct Case {
        const char *name, *box;
        bool warned;
    } cases[] = {{"O: Bob", "M", true}, {"Bob", "O", true}, {"m: Ann", "O", false},
                 {"M: Ann", "O", false}, {"", "N", false}, {"Jo", "O", true}};
    for (const Case& c : cases) {
        // The warning follows the name as it would be stored: the letter in the name wins over the
        // box, and "m" counts as M. So "O: Bob" warns with box M, "m: Ann" does not with box O,
        // and "Bob" takes its O from the box.
        m = Grid("2026-04-05 03:20:00", "VK2NEW", " 20 m ", "SSB", false, c.name, c.box);
        EXPECT_EQ(m.entryError, c.warned) << c.name << "/" << c.box;
        EXPECT_EQ(m.warning, c.warned ? W(texts::AlErrOmContact) : wxString());
        // The call is new on the band, so only the warning can have set the colour.
        EXPECT_EQ(m.entryStatusColour.has_value(), c.warned);
    }
}

// The counts are filled in by hand, without a log, and the width function takes each character as
// one pixel, so the padding can be checked as a number of characters.
TEST(AlaraSummary, LinesMarkTheCurrentBand)
{
    AlCounts counts;
    counts.cw[1] = 3;
    counts.phone[1] = 12;
    counts.voip[5] = 2;
    counts.points[1] = 90;
    const std::vector<SummaryLine> lines = AlSummary(counts, wxT(" 40 m "), TextWidth(CharacterWidth));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[1].current);
    EXPECT_FALSE(lines[0].current);
    // One pixel a character: the band column 45 wide, each number 30.
    EXPECT_EQ(lines[0].text.length(), 45u + 4 * 30);
    EXPECT_TRUE(lines[1].text.StartsWith(wxT("=>  ")));
    // The arrow is cut off and the blanks after it trimmed, so the check does not depend on how
    // many there are.
    EXPECT_TRUE(lines[1].text.Mid(2).Trim(false).StartsWith(wxT("40 m")));
    EXPECT_TRUE(lines[1].text.EndsWith(wxT("  90")));
    EXPECT_NE(lines[1].text.Find(wxT("   3")), wxNOT_FOUND);
    EXPECT_EQ(lines[5].text.Left(45).Trim(false), wxT("E/Lnk"));
}

// Bins are hours counted from Saturday 00:00, so Sunday 03:15 falls into 24 + 3 = 27. The contacts
// are logged out of order, yet the running total has to follow the hours.
TEST_F(AlaraTest, StatisticsBinsAndPeriod)
{
    ScriptedAsker asker;
    LogAt("2026-04-05 03:15:00", Al("VK3ABC", " 20 m ", "CW ", "5", "Ann"));  // Sunday: bin 27, 10 points
    LogAt("2026-04-04 23:59:00", Al("VK3ABD", " 40 m ", "SSB", "5", "Ann"));  // Saturday: bin 23, 5
    LogAt("2026-04-05 03:30:00", Al("VK3ABC", " 20 m ", "CW ", "6", "Ann"));  // repeat: not counted
    LogAt("2026-04-05 03:40:00", Al("VK3ABE", " 40 m ", "SSB", "6", "N: Bo")); // bin 27, 4

    StatBins bins;
    CollectContestStats(DescriptorOf(AlContestNumber), wxT("All"), bins);
    EXPECT_EQ(bins.hours[23].qsos, 1);
    EXPECT_EQ(bins.hours[23].points, 5);
    EXPECT_EQ(bins.hours[27].qsos, 2);
    EXPECT_EQ(bins.hours[27].points, 14);
    // Running total up to this hour: 5 points from Saturday plus 10 + 4 in this bin make 19. The
    // repeat at 03:30 adds neither a contact nor points.
    EXPECT_EQ(bins.hours[27].runTotal, 19);
    // The active period runs from bin 6, Saturday 06:00, to 30, Sunday 06:00, and both ends of the
    // pause are 0.
    EXPECT_EQ(bins.period.activeFirst, 6);
    EXPECT_EQ(bins.period.pauseFirst, 0);
    EXPECT_EQ(bins.period.pauseLast, 0);
    EXPECT_EQ(bins.period.activeLast, 30);

    // The same bins are filled a second time, so what the first run put there must be gone: hour
    // 23 had a contact on 40 m and now has to show none.
    CollectContestStats(DescriptorOf(AlContestNumber), wxT(" 20 m "), bins);
    EXPECT_EQ(bins.hours[23].qsos, 0);
    EXPECT_EQ(bins.hours[27].qsos, 1);
    EXPECT_EQ(bins.hours[27].points, 10);
    // The band's own running points, here 10, are kept beside the running total of all bands.
    EXPECT_EQ(bins.hours[27].runPoints, 10);
    EXPECT_EQ(bins.hours[27].runTotal, 19);  // every band's running score

    // Fresh bins after the run for one band give the full 14 again, so the band filter leaves
    // nothing behind for later runs.
    StatBins other;
    CollectContestStats(DescriptorOf(AlContestNumber), wxT("All"), other);
    EXPECT_EQ(other.hours[27].points, 14);
}

// Log QSO judged these contacts for a YL station with good exchanges. Both facts are then changed
// behind its back, and the re-score has to judge from what the rows and the category say now.
TEST_F(AlaraTest, RescoreChecksTheLogAgain)
{
    ScriptedAsker asker;
    LogAt("2026-04-04 06:00:00", Al("VK3ABC", " 20 m ", "CW ", "5", "Ann"));
    LogAt("2026-04-04 06:10:00", Al("VK3ABC", " 20 m ", "CW ", "6", "Ann"));
    LogAt("2026-04-04 06:20:00", Al("VK4AA", " 20 m ", "SSB", "7", "O: Bob"));
    LogAt("2026-04-04 06:21:00", Al("VK4AB", " 20 m ", "SSB", "57A", "N: Cy"));
    auto rows = Verdicts();
    ASSERT_EQ(rows.size(), 4u);

    // A log edited by hand: the first contact's exchange spoilt, the station
    // turned OM.
    SetColumn(rows[0].rowId, "sql_rptRcvd", wxT(""));
    SetField(Config().cf_Category, wxT("OM"));
    ASSERT_EQ(RunScanDups(DescriptorOf(AlContestNumber), wxT("All")), ScanOutcome::Rescored);
    const auto after = Verdicts();
    EXPECT_EQ(after[0].status, "I");  // bad exchange
    EXPECT_EQ(after[1].status, "");   // counts now: the first blocks nothing
    // The second contact had no points as a repeat. They are worked out anew from the stored
    // letter and mode: M on CW, 10.
    EXPECT_EQ(after[1].points, "10");
    EXPECT_EQ(after[2].status, "I");  // O at an OM station
    EXPECT_EQ(after[3].points, "4");
    // Read straight from the column, the status of a counted contact after a re-score is one
    // blank, while Verdicts gives it as empty. A query on sql_Status has to accept both.
    EXPECT_EQ(Column("sql_Status")[1], wxT(" "));

    // One band: the other bands keep what they have.
    ASSERT_EQ(RunScanDups(DescriptorOf(AlContestNumber), wxT(" 40 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Verdicts(), after);
}

// The counts by band and mode group are the rule's (AlModeGroupOf) on the
// modes the re-score judged, whatever the letters the score reads.
TEST_F(AlaraTest, CountsGroupModesAsTheRuleDoes)
{
    ScriptedAsker asker;
    // Six different calls, so no contact is a repeat. The VoIP contact is on 40 m rather than
    // EchoLink, which shows whether a contact is grouped by its mode or by its band.
    const struct {
        const char *utc, *call, *band, *mode;
    } contacts[] = {
        {"2026-04-04 06:00:00", "VK3ABC", " 20 m ", "CW "}, {"2026-04-04 06:01:00", "VK3ABD", " 20 m ", "SSB"},
        {"2026-04-04 06:02:00", "VK3ABE", " 20 m ", "AM "}, {"2026-04-04 06:03:00", "VK3ABF", " 40 m ", "FM "},
        {"2026-04-04 06:04:00", "VK3ABG", " 40 m ", "VoI"}, {"2026-04-04 06:05:00", "VK3ABH", " 40 m ", "CW "},
    };
    for (const auto& c : contacts)
        ASSERT_TRUE(LogAt(c.utc, Al(c.call, c.band, c.mode, "5", "Ann")).log.stored) << c.call;
    ASSERT_EQ(RunScanDups(DescriptorOf(AlContestNumber), wxT("All")), ScanOutcome::Rescored);
    // The expected counts are made from the bands and modes read back from the log, not from the
    // table above, so they rest on what was really stored. They come to one CW and two phone
    // contacts on 20 m, and one of each group on 40 m.
    AlCounts expected;
    const std::vector<wxString> bands = Column("sql_Band"), modes = Column("sql_Mode");
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // The place in ALBandList is the index into the count arrays, so a band that is not in the
        // list must stop the test before it is used as one.
        const auto listed = std::find(std::begin(ALBandList), std::end(ALBandList), bands[i]);
        ASSERT_NE(listed, std::end(ALBandList)) << bands[i];
        const auto band = listed - std::begin(ALBandList);
        switch (AlModeGroupOf(modes[i])) {
        case AlModeGroup::Cw:
            ++expected.cw[band];
            break;
        case AlModeGroup::Voip:
            ++expected.voip[band];
            break;
        case AlModeGroup::Phone:
            ++expected.phone[band];
            break;
        }
    }
    ContestDbUse use;
    const AlCounts counts = AlCount(use.db());
    // Every band is compared, the empty ones too, so a contact counted under the wrong band shows
    // up in two places.
    for (int band = 0; band < static_cast<int>(std::size(expected.cw)); ++band) {
        EXPECT_EQ(counts.cw[band], expected.cw[band]) << band;
        EXPECT_EQ(counts.phone[band], expected.phone[band]) << band;
        EXPECT_EQ(counts.voip[band], expected.voip[band]) << band;
    }
}
