/*
 * Checks the rules that run while a contact is typed in: what each entry field keeps, where its
 * caret goes, when the bell rings and where Enter leads. The rules depend on the contest, so a
 * test fetches a descriptor by contest number and passes it in with the typed text and the caret.
 * The edit functions return a result that says whether to write the field, with what text, and
 * which messages, refreshes or focus moves should follow; the tests compare those results without
 * any window. Most tests are tables, where a new case is one more row. Only the mode report is
 * stored in the shared shell state, which is reset around it.
 */
#include "contests/contest_table.h"
#include "contests/entry_dispatch.h"
#include "core/entry_rules.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"
#include "core/text_field.h"

#include <gtest/gtest.h>
#include <climits>
#include <vector>

namespace {

// The tables hold UTF-8, so a letter outside ASCII is one character after this conversion, and the
// caret positions count it as one.
wxString W(const char* s) { return wxString::FromUTF8(s); }

// Four plain ints follow the contest, so a swapped pair compiles without a word; count the
// positions when adding a row.
ReceivedContext Ctx(int contest, int modeSel, int arrlSide = 0, int spStn = 0, int russianStn = 0,
                    bool vk = false)
{
    ReceivedContext c;
    c.contest = contest;
    c.modeSel = modeSel;
    c.arrlSide = arrlSide;
    c.spStn = spStn;
    c.russianStn = russianStn;
    c.callIsVk = vk;
    return c;
}

// Puts the caret behind the last character, as after plain typing. A test that needs another caret
// calls EditReceived itself.
ReceivedEdit Received(const ReceivedContext& c, const char* typed)
{
    const wxString t = W(typed);
    return EditReceived(DescriptorOf(c.contest), c, t, static_cast<long>(t.length()));
}

}  // namespace

TEST(EntryRulesBasics, LeadingIntegerReadsLikeTheCLibrary)
{
    // Blanks and one sign are taken first, then digits up to the first other character; no digits
    // give 0. Leading zeros don't mean octal, so 0012 is 12. A value too large for int stops at
    // INT_MAX or INT_MIN instead of wrapping.
    struct Case { const char* text; int value; };
    const std::vector<Case> cases = {
        {"42", 42}, {"  42abc", 42}, {"-7", -7}, {"+5", 5}, {"", 0}, {"abc", 0}, {"0012", 12},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingInteger(W(c.text)), c.value) << c.text;
}

TEST(EntryRulesBasics, ReportFollowsTheModeLabel)
{
    // The label is matched with its padding: "CW " gives modeSel 1 and 599, while "CW" without the
    // blank falls to 0 and 59. curMode keeps at most three characters, so VoIP becomes VoI, and an
    // empty label counts as SSB.
    struct Case { const char* label; const char* curMode; int modeSel; const char* report; };
    const std::vector<Case> cases = {
        {"CW ", "CW ", 1, "599"}, {"DIG", "DIG", 1, "599"}, {"SSB", "SSB", 0, "59"},
        {"FM ", "FM ", 0, "59"},  {"VoIP", "VoI", 0, "59"},  {"CW", "CW", 0, "59"},
        {"", "SSB", 0, "59"},  // no mode box
    };
    for (const auto& c : cases) {
        const ModeReport m = ReportForMode(W(c.label));
        EXPECT_EQ(m.curMode, W(c.curMode)) << c.label;
        EXPECT_EQ(m.modeSel, c.modeSel) << c.label;
        EXPECT_EQ(m.report, W(c.report)) << c.label;
    }
    EXPECT_FALSE(LogQsoResetsReport(DescriptorOf(9)));
    EXPECT_FALSE(LogQsoResetsReport(DescriptorOf(27)));
    EXPECT_TRUE(LogQsoResetsReport(DescriptorOf(1)));
    EXPECT_TRUE(LogQsoResetsReport(DescriptorOf(26)));

    ResetShellState();
    // One call has to update both the shell's selector and the configured mode name, or the two
    // would disagree.
    StoreModeReport(ReportForMode(W("DIG")));
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(GetField(Config().cf_CurMode), W("DIG"));
    ResetShellState();
}

TEST(EntryRulesCall, FiltersAndUpperCases)
{
    // at is the caret before the filter and caret the one after. A character dropped in front of
    // it pulls it back by one, as from 7 to 6 for "vk3abc-".
    struct Case {
        const char* typed; long at;
        const char* text; long caret; bool bell;
    };
    const std::vector<Case> cases = {
        {"3", 1, "3", 1, false},              // a lone digit waits for its suffix
        {"a", 1, "A", 1, false},
        {"33", 2, "33", 2, false},
        {"vk3abc-", 7, "VK3ABC", 6, true},  // a hyphen rings the bell
        {"vk3abc ", 7, "VK3ABC", 6, false}, // a trailing blank just goes
        {"w1aw/p", 6, "W1AW/P", 6, false},
        {"3-", 2, "3", 1, true},
        {"vk3\xc3\xa9", 4, "VK3", 3, true},   // a non-ASCII letter is refused
        {"", 0, "", 0, false},
    };
    for (const auto& c : cases) {
        const FieldEdit e = FilterCallSign(W(c.typed), c.at);
        // write is true even for text that needs no change, such as 33 or an empty field.
        EXPECT_TRUE(e.write) << c.typed;
        EXPECT_EQ(e.text, W(c.text)) << c.typed;
        EXPECT_EQ(e.insertion, c.caret) << c.typed;
        EXPECT_EQ(e.bell, c.bell) << c.typed;
    }
}

// The "VK"/"ZL" box completes an area digit and a suffix; a call sign of its
// own, of any prefix that begins with a digit, stays as typed.
TEST(EntryRulesCall, PrefixBoxCompletesOnlyAnAreaDigitAndASuffix)
{
    // Completion needs one leading digit and then only letters, up to the end or a slash: 3ABC
    // becomes VK3ABC. A second digit blocks it, as in 9M2XX, 123 or 3AB1, and so does a leading
    // letter. 3ABC/P is still completed, but 3A/DL1ABC, with a whole call behind the slash, stays.
    // An empty prefix changes nothing.
    struct Case { const char* typed; const char* prefix; const char* logged; };
    const std::vector<Case> cases = {
        {"3ABC", "VK", "VK3ABC"},   {"2AA", "ZL", "ZL2AA"},     {"3A", "VK", "VK3A"},
        {"3ABC/P", "VK", "VK3ABC/P"}, {"4XY/M", "VK", "VK4XY/M"}, {"3ABC", "", "3ABC"},
        // Call signs of their own.
        {"9M2XX", "VK", "9M2XX"},   {"3D2AB", "VK", "3D2AB"},   {"4X1AB", "VK", "4X1AB"},
        {"5W1SA", "ZL", "5W1SA"},   {"9V1XX", "VK", "9V1XX"},   {"2E0ABC", "VK", "2E0ABC"},
        {"4U1UN", "VK", "4U1UN"},   {"3A/DL1ABC", "VK", "3A/DL1ABC"}, {"VK3ABC", "VK", "VK3ABC"},
        {"E51AB", "ZL", "E51AB"},
        // No area digit and suffix: left for Log QSO to refuse.
        {"3", "VK", "3"},           {"123", "VK", "123"},       {"12A3", "VK", "12A3"},
        {"3AB1", "VK", "3AB1"},     {"", "VK", ""},             {"ABC", "VK", "ABC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CallWithPrefix(W(c.typed), W(c.prefix)), W(c.logged)) << c.typed << " " << c.prefix;
}

TEST(EntryRulesCall, NameIsEmptiedOnlyInTheLocatorAndCategoryContests)
{
    // In contest 5 the last argument decides, 1 emptying the name and 0 keeping it; 7 and 11 empty
    // it even with 0.
    EXPECT_TRUE(CallChangeEmptiesName(DescriptorOf(7), false, 0));
    EXPECT_TRUE(CallChangeEmptiesName(DescriptorOf(11), false, 0));
    EXPECT_TRUE(CallChangeEmptiesName(DescriptorOf(5), true, 1));   // V+ selected
    EXPECT_FALSE(CallChangeEmptiesName(DescriptorOf(5), true, 0));  // HF selected
    EXPECT_FALSE(CallChangeEmptiesName(DescriptorOf(6), true, 0));
    EXPECT_FALSE(CallChangeEmptiesName(DescriptorOf(1), false, 0));
    EXPECT_FALSE(CallChangeEmptiesName(DescriptorOf(25), false, 0));
}

TEST(EntryRulesSent, CutToTheReportLengthExceptInTheStationLog)
{
    // The mode sets the length, three characters for modeSel 1 and two for 0. The caret moves only
    // if it would lie behind the cut: 4 becomes 3 here, while 1 stays 1 in the next case.
    FieldEdit e = CutSentReport(DescriptorOf(1), W("5999"), 4, 1);
    EXPECT_TRUE(e.write);
    EXPECT_EQ(e.text, W("599"));
    EXPECT_EQ(e.insertion, 3);
    e = CutSentReport(DescriptorOf(1), W("599"), 1, 0);
    EXPECT_EQ(e.text, W("59"));
    EXPECT_EQ(e.insertion, 1);
    e = CutSentReport(DescriptorOf(27), W("5999"), 4, 0);
    EXPECT_FALSE(e.write);
}

// Every contest's received field holds the longest exchange its Log QSO
// takes, typed key by key; a key beyond the limit is refused with the bell
// and the text stays as it was typed.
TEST(EntryRulesReceived, FieldHoldsTheWholeExchangeOfEveryContest)
{
    // limit can exceed the length of longest: in contest 2, 599013 has six characters and seven
    // fit. Between rows that differ only in mode, modeSel 1 allows one character more, for the
    // longer 599. arrlSide counts too: with modeSel 1, contest 14 takes six characters on side 0
    // and seven on side 1.
    struct Case { int contest; int modeSel; int arrlSide; const char* longest; int limit; };
    const std::vector<Case> cases = {
        {0, 1, 0, "599", 3},         {26, 1, 0, "599", 3},         {42, 0, 0, "599", 3},
        {1, 1, 0, "599123P", 7},     {1, 0, 0, "59123P", 6},       // years licensed and a suffix
        {2, 1, 0, "599013", 7},      {2, 0, 0, "57013", 6},        // QRP Hours: report, serial and a key more
        {3, 1, 0, "599123", 7},      {3, 0, 0, "59123", 6},
        {4, 1, 0, "599123", 7},      {4, 0, 0, "59123", 6},
        {6, 1, 0, "599123", 7},      {6, 0, 0, "59123", 6},
        {7, 1, 0, "599123", 7},      {7, 0, 0, "59123", 6},
        {8, 1, 0, "599ABC", 6},      {8, 0, 0, "59ABC", 5},        // report and shire code
        {10, 1, 0, "5991234", 7},    {10, 0, 0, "591234", 6},
        {11, 1, 0, "599123", 7},     {11, 0, 0, "59123", 6},
        {12, 1, 0, "59914", 5},      {12, 0, 0, "5914", 4},
        {13, 1, 0, "5991234", 7},    {13, 0, 0, "591234", 6},
        {14, 1, 1, "5991500", 7},    {14, 0, 2, "591500", 6},      // W/VE side: the power
        {14, 1, 0, "599PEI", 6},     {14, 0, 0, "59NWT", 5},       // DX side: state or province
        {15, 1, 0, "5991234", 7},    {15, 0, 0, "591234", 6},      // a DX station's serial
        {15, 1, 3, "5991234", 7},    {15, 0, 1, "59PEI", 6},
        {16, 1, 0, "599NZART", 11},  {16, 0, 0, "59OEVSV", 10},    // a society abbreviation
        {17, 1, 0, "59925", 5},      {17, 0, 0, "5925", 4},
        {18, 1, 0, "5991234", 7},    {18, 0, 0, "591234", 6},
        {19, 1, 0, "5991234", 7},    {19, 0, 0, "591234", 6},
        {20, 1, 0, "59945", 5},      {20, 0, 0, "5945", 4},
        {21, 0, 0, "591234", 6},     {21, 1, 0, "5991234", 7},     // Indonesian DX: serials of four digits
        {22, 1, 0, "5991234", 7},    {22, 0, 0, "591234", 6},
        {23, 1, 0, "599123", 7},     {23, 0, 0, "59123", 6},
        {25, 1, 0, "599123", 7},     {25, 0, 0, "59123", 6},
    };
    for (const auto& c : cases) {
        // The last argument makes the call a VK one in contest 8, where the longest exchange is a
        // report and a shire code.
        const ReceivedContext ctx = Ctx(c.contest, c.modeSel, c.arrlSide, 0, 0, c.contest == 8);
        const wxString longest = W(c.longest);
        wxString field;
        // The text grows by one character a round, so a rule that refuses a half-typed state, such
        // as 599P on the way to 599PEI, fails here even if it would take the whole exchange.
        for (size_t i = 0; i < longest.length(); ++i) {
            field += longest[i];
            const ReceivedEdit r = Received(ctx, field.utf8_str());
            EXPECT_EQ(r.field.text, field) << c.contest << " " << c.longest;
            EXPECT_FALSE(r.field.bell) << c.contest << " " << c.longest;
        }
        EXPECT_EQ(ReceivedLimit(DescriptorOf(c.contest), c.modeSel, c.arrlSide), c.limit) << c.contest;

        // Padding brings the text exactly to the limit, so that the next key is the first one too
        // many: 599013 becomes 5990131 in contest 2.
        wxString full = longest;
        while (static_cast<int>(full.length()) < c.limit)
            full += wxT('1');
        // at is the caret after the extra key, one more than the place where the 7 goes in. For a
        // full 5990131, at 8 gives 59901317 and at 1 gives 75990131. The L in 1L keeps both
        // entries long, as the braced list needs a single type.
        for (long at : {static_cast<long>(full.length()) + 1, 1L}) {
            // One more key, at the end and at the front.
            const wxString typed = full.Left(static_cast<size_t>(at - 1)) + wxT("7") + full.Mid(static_cast<size_t>(at - 1));
            // The character in front of the caret must go, not the last one; otherwise a key at
            // the front would push out the end of a good exchange. The caret returns to at - 1,
            // which is 7 and 0 for the two texts above.
            const ReceivedEdit r = EditReceived(DescriptorOf(ctx.contest), ctx, typed, at);
            EXPECT_EQ(r.field.text, full) << c.contest << " " << c.longest << " at " << at;
            EXPECT_EQ(r.field.insertion, at - 1) << c.contest << " at " << at;
            EXPECT_TRUE(r.field.bell) << c.contest << " " << c.longest;
        }
    }
    // The rules of their own keep no length.
    for (int contest : {5, 9, 24, 27})
        EXPECT_EQ(ReceivedLimit(DescriptorOf(contest), 1, 0), 0) << contest;
}

TEST(EntryRulesReceived, PastedTextLosesOnlyWhatWasPasted)
{
    // "59" then "12345" pasted behind it in Indonesian DX: what fits stays.
    ReceivedEdit r = EditReceived(DescriptorOf(21), Ctx(21, 0), W("5912345"), 7);
    // Seven characters meet a limit of six for modeSel 0, so the one in front of the caret goes
    // and the caret moves from 7 to 6.
    EXPECT_EQ(r.field.text, W("591234"));
    EXPECT_EQ(r.field.insertion, 6);
    EXPECT_TRUE(r.field.bell);
    EXPECT_TRUE(r.clearMsgLine2);

    // The invalid "69123" stays as typed, for Log QSO to refuse.
    r = Received(Ctx(21, 0), "69123");
    EXPECT_EQ(r.field.text, W("69123"));
    EXPECT_FALSE(r.field.bell);

    r = Received(Ctx(24, 0), "abcdefghij");  // no limit, still in capitals
    EXPECT_EQ(r.field.text, W("ABCDEFGHIJ"));
}

TEST(EntryRulesReceived, RefreshRequestsPerContest)
{
    // An empty refresh means that nothing is requested. The same key can ask or not by the
    // station's side: in contest 18 a 5 asks with spStn 0 but not with 1, and arrlSide and
    // russianStn decide likewise in 14 and 19. The length matters as well: in contest 1 a 5 asks
    // and 59 doesn't.
    struct Case { ReceivedContext ctx; const char* typed; const char* refresh; };
    const std::vector<Case> cases = {
        {Ctx(1, 1), "5", texts::RefreshNmbRcvdRdc},
        {Ctx(1, 1), "59", ""},
        {Ctx(6, 0), "5", texts::RefreshNmbRcvdRdc},
        {Ctx(7, 0), "59", ""},
        {Ctx(14, 1, 0), "5", texts::RefreshNmbRcvdArrl},
        {Ctx(14, 1, 1), "5", ""},
        {Ctx(15, 1, 1), "5", texts::RefreshNmbRcvdArrl10},
        {Ctx(18, 1, 0, 0), "5", texts::RefreshNmbRcvdSpdx},
        {Ctx(18, 1, 0, 1), "5", ""},
        {Ctx(19, 1, 0, 0, 0), "5", texts::RefreshNmbRcvdUadx},
        {Ctx(19, 1, 0, 0, 1), "5", ""},
        {Ctx(2, 1), "5", texts::RefreshNmbRcvdDflt},
        {Ctx(8, 1), "5", texts::RefreshNmbRcvdDflt},
        {Ctx(24, 1), "5", texts::RefreshNmbRcvdDflt},
        {Ctx(0, 1), "5", texts::RefreshNmbRcvdDflt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Received(c.ctx, c.typed).refresh, W(c.refresh)) << c.ctx.contest << " " << c.typed;
}

TEST(EntryRulesReceived, StationLogLeavesTheFieldAlone)
{
    // Twelve small letters are neither cut nor put in capitals here, as no write is requested.
    const ReceivedEdit r = Received(Ctx(27, 1), "abcdefghijkl");
    EXPECT_FALSE(r.field.write);
    EXPECT_TRUE(r.refresh.empty());
    EXPECT_FALSE(r.clearMsgLine2);
}

TEST(EntryRulesReceived, PointsOfThePortableChallenge)
{
    // The field takes up to four digits and one mark, Q, P or M, in front or behind. What is too
    // much goes with the bell: Q12P loses its P and 12345 its 5. The exception is 12Q3, where the
    // digit after the closing letter is dropped silently.
    struct Case { const char* typed; bool write; const char* text; long caret; bool bell; };
    const std::vector<Case> cases = {
        {"12Q", true, "12Q", 3, false},
        {"Q12", true, "Q12", 3, false},
        {"q12", true, "Q12", 3, false},
        {"P1234", true, "P1234", 5, false},
        {"Q12P", true, "Q12", 3, true},     // one Q and a P
        {"12345", true, "1234", 4, true},   // five digits
        {"P12345", true, "P1234", 5, true},
        {"QQ", true, "Q", 1, true},
        {"1A", true, "1", 1, true},         // only digits, Q and P
        {"12Q3", true, "12Q", 3, false},    // nothing after the tail letter
        {"12M", true, "12M", 3, false},     // a mobile
        {"m12", true, "M12", 3, false},
        {"12PM", true, "12P", 3, true},     // one portable or mobile mark
        {"Q12M", true, "Q12", 3, true},
        {"MM", true, "M", 1, true},
        {"", false, "", 0, false},
        {"   ", false, "", 0, false},
    };
    for (const auto& c : cases) {
        const ReceivedEdit r = Received(Ctx(9, 1), c.typed);
        EXPECT_EQ(r.field.write, c.write) << c.typed;
        // Blank input asks for no write, so the remaining results aren't compared.
        if (!c.write)
            continue;
        EXPECT_EQ(r.field.text, W(c.text)) << c.typed;
        EXPECT_EQ(r.field.insertion, c.caret) << c.typed;
        EXPECT_EQ(r.field.bell, c.bell) << c.typed;
        EXPECT_TRUE(r.refresh.empty()) << c.typed;
        EXPECT_FALSE(r.clearMsgLine2) << c.typed;
    }
}

TEST(EntryRulesReceived, VkShiresWarnings)
{
    // A warning doesn't change the text: 5941 warns, as CQ zones end at 40, and still stays. The
    // text changes only through capitals and the length limit, five characters for modeSel 0 and
    // six for 1, so 59ABCD becomes 59ABC. The report must fit the mode: for a VK station 599ABC is
    // right with modeSel 1, while 59ABC warns.
    struct Case { bool vk; int modeSel; const char* typed; const char* warning; const char* text; };
    const std::vector<Case> cases = {
        // Other stations send a report and a CQ zone.
        {false, 0, "59", texts::WarnInvalidZone, "59"},
        {false, 0, "5914", "", "5914"},
        {false, 0, "14", "", "14"},
        {false, 0, "60", texts::WarnInvalidReportOrZone, "60"},
        {false, 0, "00", texts::WarnInvalidReportOrZone, "00"},
        {false, 0, "5941", texts::WarnInvalidZone, "5941"},
        {false, 0, "0014", texts::WarnInvalidReport, "0014"},
        {false, 1, "59914", "", "59914"},
        {false, 1, "60014", texts::WarnInvalidReport, "60014"},
        {false, 0, "599", "", "599"},
        {false, 0, "5", "", "5"},
        {false, 0, "59A", texts::WarnZoneRequired, "59A"},
        // VK stations send a report and a shire.
        {true, 0, "59", texts::WarnShireRequired, "59"},
        {true, 0, "599", texts::WarnInvalidReport, "599"},
        {true, 0, "59abc", "", "59ABC"},
        {true, 0, "5ABC", texts::WarnInvalidReport, "5ABC"},
        {true, 0, "60ABC", texts::WarnInvalidReport, "60ABC"},
        {true, 1, "599ABC", "", "599ABC"},
        {true, 1, "59ABC", texts::WarnInvalidReport, "59ABC"},
        {true, 0, "ABC", "", "ABC"},
        {true, 1, "1599ABC", texts::WarnInvalidReport, "1599AB"},  // a seventh character is refused
        {true, 0, "59ABCD", "", "59ABC"},
    };
    for (const auto& c : cases) {
        const ReceivedEdit r = Received(Ctx(8, c.modeSel, 0, 0, 0, c.vk), c.typed);
        EXPECT_TRUE(r.setMsgLine1) << c.typed;
        EXPECT_EQ(r.msgLine1, W(c.warning)) << c.typed;
        EXPECT_EQ(r.field.text, W(c.text)) << c.typed;
        EXPECT_TRUE(r.clearMsgLine2) << c.typed;
        EXPECT_EQ(r.refresh, W(texts::RefreshNmbRcvdDflt)) << c.typed;
    }
}

TEST(EntryRulesReceived, VkShiresContextParsesTheCall)
{
    ResetShellState();
    ContestConfig record;
    record.Clear();
    EXPECT_TRUE(MakeReceivedContext(DescriptorOf(8), 0, record, W("VK3ABC")).callIsVk);
    EXPECT_FALSE(MakeReceivedContext(DescriptorOf(8), 0, record, W("W1AW")).callIsVk);
    // The side comes from the configuration record and the VK flag from the call, so one record
    // serves both contests here.
    record.cf_ArrlSide = 2;
    EXPECT_EQ(MakeReceivedContext(DescriptorOf(14), 1, record, W("W1AW")).arrlSide, 2);
}

TEST(EntryRulesReceived, TarquellRefusesLettersButPAndM)
{
    // "59A": not a number, no P or M: the last character goes.
    ReceivedEdit r = Received(Ctx(5, 0), "59A");
    EXPECT_EQ(r.field.text, W("59"));
    EXPECT_EQ(r.field.insertion, 2);
    EXPECT_TRUE(r.field.bell);
    // The focus is asked back to the received field after a refused key here and after the
    // accepted 5901 below.
    EXPECT_TRUE(r.focusReceived);

    // "QF2" is not a number either: its last character goes.
    r = Received(Ctx(5, 0), "QF2");
    EXPECT_EQ(r.field.text, W("QF"));
    EXPECT_TRUE(r.field.bell);

    // A "P" or an "M" anywhere lets the text through.
    r = Received(Ctx(5, 0), "5p1");
    EXPECT_EQ(r.field.text, W("5P1"));
    EXPECT_FALSE(r.field.bell);
    r = Received(Ctx(5, 0), "M");
    EXPECT_EQ(r.field.text, W("M"));
    // A lone M asks for a refresh; the longer 5901 below doesn't.
    EXPECT_EQ(r.refresh, W(texts::RefreshNmbRcvdRdc));

    r = Received(Ctx(5, 0), "5901");
    EXPECT_FALSE(r.field.bell);
    EXPECT_TRUE(r.focusReceived);
    EXPECT_TRUE(r.refresh.empty());
}

TEST(EntryRulesName, CategoryLetterAndLength)
{
    // A null workedType means that none is to be selected. refreshAll also serves as the expected
    // focusBack, since the two go together.
    struct Case {
        int contest; const char* typed; long at;
        const char* text; long caret; const char* workedType; bool refreshAll;
    };
    // In 11 and 25 a letter and a blank become letter, colon and blank: "M " with the caret at 2
    // turns into "M: " with 3, and M is selected. A letter with its colon already typed is only
    // put in capitals and selects nothing. Contest 1 keeps small letters and cuts 27 characters to
    // 25.
    const std::vector<Case> cases = {
        {11, "m", 1, "M", 1, nullptr, true},
        {11, "M ", 2, "M: ", 3, "M", true},
        {25, "O ", 2, "O: ", 3, "O", true},
        {25, "n:", 2, "N:", 2, nullptr, true},
        {11, "m: ja", 5, "m: ja", 5, nullptr, true},  // longer than 4: left as typed
        {1, "m ", 2, "m ", 2, nullptr, false},
        {1, "abcdefghijklmnopqrstuvwxyz0", 27, "abcdefghijklmnopqrstuvwxy", 25, nullptr, false},
    };
    for (const auto& c : cases) {
        const NameEdit n = EditNameComment(DescriptorOf(c.contest), W(c.typed), c.at);
        EXPECT_TRUE(n.field.write) << c.typed;
        EXPECT_EQ(n.field.text, W(c.text)) << c.typed;
        EXPECT_EQ(n.field.insertion, c.caret) << c.typed;
        EXPECT_EQ(n.selectWorkedType, c.workedType != nullptr) << c.typed;
        if (c.workedType) {
            EXPECT_EQ(n.workedType, W(c.workedType)) << c.typed;
        }
        EXPECT_EQ(n.refreshAll, c.refreshAll) << c.typed;
        EXPECT_EQ(n.focusBack, c.refreshAll) << c.typed;
        EXPECT_TRUE(n.clearMsgLine2);
    }

    // The Station Log's limit is 255 instead of 25, so 300 characters are cut to 255.
    const wxString longText(wxT('x'), 300);
    EXPECT_EQ(EditNameComment(DescriptorOf(27), longText, 300).field.text.length(), 255u);

    // These four contests drop the bearing when the name field changes and ask for the locator
    // refresh instead of the full one.
    for (int contest : {5, 6, 7, 9}) {
        const NameEdit n = EditNameComment(DescriptorOf(contest), W("QF22"), 4);
        EXPECT_TRUE(n.dropBearing) << contest;
        EXPECT_EQ(n.refresh, W(texts::RefreshNameLocator)) << contest;
        EXPECT_FALSE(n.refreshAll) << contest;
    }
    const NameEdit plain = EditNameComment(DescriptorOf(1), W("O'Brien"), 7);
    EXPECT_FALSE(plain.dropBearing);
    EXPECT_TRUE(plain.refresh.empty());
    EXPECT_EQ(plain.field.text, W("O'Brien"));
}

TEST(EntryRulesPower, WholeNumberOfAtMostFourCharacters)
{
    // write and bell are set together, only when the typed text had to be corrected. power is read
    // from the corrected text, so 25a gives 25 and 12345 gives 1234. An empty field gives 0. The
    // text -5 stays in the field, but its power is 0 as well.
    struct Case { const char* typed; long at; bool write; const char* text; long caret; int power; };
    const std::vector<Case> cases = {
        {"25", 2, false, "25", 2, 25},
        {"25a", 3, true, "25", 2, 25},
        {"12345", 5, true, "1234", 4, 1234},
        {"0", 1, false, "0", 1, 0},
        {"", 0, false, "", 0, 0},
        {"-5", 2, false, "-5", 2, 0},
    };
    for (const auto& c : cases) {
        const PowerEdit p = EditTxPower(W(c.typed), c.at);
        EXPECT_EQ(p.field.write, c.write) << c.typed;
        EXPECT_EQ(p.field.bell, c.write) << c.typed;
        EXPECT_EQ(p.field.text, W(c.text)) << c.typed;
        EXPECT_EQ(p.field.insertion, c.caret) << c.typed;
        EXPECT_EQ(p.power, c.power) << c.typed;
    }
    // The arguments span six by three places: (0, 0) is the first, index 0, and (5, 2) the last,
    // index 17. One step outside either range gives -1, which a caller must test for before
    // indexing with it.
    EXPECT_EQ(BandTxPowerIndex(0, 0), 0);
    EXPECT_EQ(BandTxPowerIndex(5, 2), 17);
    EXPECT_EQ(BandTxPowerIndex(6, 0), -1);
    EXPECT_EQ(BandTxPowerIndex(0, 3), -1);
    EXPECT_EQ(BandTxPowerIndex(-1, 0), -1);
}

TEST(EntryRulesEnterWalk, WhereEnterGoesPerContest)
{
    using F = EntryField;
    using A = EnterAction;
    // hasSent tells whether the window has a sent field, and entrySeq puts the name before
    // logging. A received text of blanks alone counts as empty.
    struct Case {
        int contest; F focused; bool hasSent; bool entrySeq; const char* received;
        A action; F target; bool notice;
    };
    // The order of the tests matters for the received field. In contest 1 an empty one leads back
    // to the sent report, but only if that field exists; a filled one logs, or goes to the name
    // with entrySeq. Contests 11 and 25 go to the name even without entrySeq, and 27 logs even
    // when the field is empty.
    const std::vector<Case> cases = {
        // Call and sent report go straight to the received exchange.
        {1, F::CallSign, true, false, "", A::Focus, F::NmbRcvd, false},
        {1, F::ExchSent, true, false, "", A::Focus, F::NmbRcvd, false},
        {12, F::CallSign, false, false, "", A::Focus, F::NmbRcvd, false},
        // Only the Station Log walks call, sent report, received.
        {27, F::CallSign, true, false, "", A::Focus, F::ExchSent, false},
        {27, F::ExchSent, true, false, "", A::Focus, F::NmbRcvd, false},
        {27, F::NmbRcvd, true, false, "", A::LogQso, F::None, false},
        {27, F::NmbRcvd, true, true, "", A::Focus, F::NameCmnt, false},
        // An empty received field goes back to the sent report, except in 6 and 9.
        {1, F::NmbRcvd, true, false, "", A::FocusSentAfterFirst, F::ExchSent, false},
        {1, F::NmbRcvd, true, false, "   ", A::FocusSentAfterFirst, F::ExchSent, false},
        {6, F::NmbRcvd, true, false, "", A::LogQso, F::None, false},
        {9, F::NmbRcvd, true, false, "", A::LogQso, F::None, false},
        {1, F::NmbRcvd, false, false, "", A::LogQso, F::None, false},  // no sent field to go back to
        // A filled received field logs, unless the name comes first.
        {1, F::NmbRcvd, true, false, "5901", A::LogQso, F::None, false},
        {1, F::NmbRcvd, true, true, "5901", A::Focus, F::NameCmnt, false},
        {11, F::NmbRcvd, true, false, "59", A::Focus, F::NameCmnt, false},
        {25, F::NmbRcvd, true, false, "59", A::Focus, F::NameCmnt, false},
        // The name and the fifth field always log.
        {11, F::NameCmnt, true, true, "59", A::LogQso, F::None, false},
        {9, F::FifthField, true, false, "12", A::LogQso, F::None, false},
        {1, F::None, true, false, "", A::LogQso, F::None, false},
        // VK Shires tidies the warning line when the received field is filled.
        {8, F::CallSign, true, false, "59VIC", A::Focus, F::NmbRcvd, true},
        {8, F::CallSign, true, false, "  ", A::Focus, F::NmbRcvd, false},
    };
    for (const auto& c : cases) {
        const EnterStep s = EnterWalk(DescriptorOf(c.contest), c.focused, c.hasSent, c.entrySeq, W(c.received));
        // Streaming returns a reference to the temporary Message, so plain auto is needed here: it
        // makes a copy that lives on for the checks below.
        const auto where = ::testing::Message() << "contest " << c.contest << " field "
                                                << static_cast<int>(c.focused) << " '" << c.received << "'";
        EXPECT_EQ(s.action, c.action) << where;
        // Logging names no field to go to, so target isn't compared there; None in those rows is
        // filler.
        if (c.action != A::LogQso) {
            EXPECT_EQ(s.target, c.target) << where;
        }
        EXPECT_EQ(s.vkShiresNotice, c.notice) << where;
    }
}

TEST(EntryRulesSerial, DisplayFormats)
{
    // Serials below 1000 show three digits with blanks between them, 7 as "0 0 7"; 1000 has four
    // digits and gets one leading blank instead. Contest 9 writes the digits together and adds P
    // for port 1 or Q for 0, and SetSerialDisplayText puts a blank in front. Contest 5 uses the P
    // form for port 1 only, without that blank, and the spaced form for port 0.
    struct Case { int contest; int serial; int port; const char* text; const char* afterDialog; };
    const std::vector<Case> cases = {
        {2, 7, 0, "0 0 7", "0 0 7"},
        {2, 1, 0, "0 0 1", "0 0 1"},
        {2, 42, 0, "0 4 2", "0 4 2"},
        {13, 999, 0, "9 9 9", "9 9 9"},
        {13, 1000, 0, " 1000", " 1000"},
        {9, 7, 1, "007P", " 007P"},
        {9, 7, 0, "007Q", " 007Q"},
        {9, 1234, 0, "1234Q", " 1234Q"},
        {5, 7, 1, "007P", "007P"},
        {5, 1001, 1, "1001P", "1001P"},
        {5, 7, 0, "0 0 7", "0 0 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SerialDisplayText(DescriptorOf(c.contest), c.serial, c.port), W(c.text)) << c.contest << " " << c.serial;
        EXPECT_EQ(SetSerialDisplayText(DescriptorOf(c.contest), c.serial, c.port), W(c.afterDialog))
            << c.contest << " " << c.serial;
    }
    // The fixed text for the first serial must equal what the formatter makes of 1, "0 0 1";
    // whoever changes one has to change the other.
    EXPECT_EQ(wxString(texts::FirstSerialShown), SerialDisplayText(DescriptorOf(2), 1, 0));
}
