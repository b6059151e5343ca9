// The Station Log's rules: report checks, band ranges, the stored row, the
// grid's lines and dates, the summary and other-contacts lines, and the log
// as the grid reads it.
#include "aus_fixture.h"

#include "contests/contest_table.h"
#include "contests/contest_texts.h"
#include "contests/stnlog.h"
#include "core/contact_store.h"
#include "core/ctables.h"
#include "scoring/scans.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <algorithm>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// A face whose characters are all `k` pixels wide.
TextWidth Pixels(int k)
{
    // The width is captured by value because the returned function outlives this call.
    return [k](const wxString& text) { return k * static_cast<int>(text.length()); };
}

// Builds a contact without touching a database. The home call is the call exactly as given, with
// no designator taken off, and the MHz label is derived from the band so that the two cannot
// disagree.
SlContact Contact(const char* call, const char* band, const char* mode, const char* start, const char* end,
                  const char* sent = "59", const char* rcvd = "57", const char* comment = "")
{
    SlContact c;
    c.callSign = W(call);
    c.homeSign = W(call);
    c.band = W(band);
    c.iBand = BandToMHzAll(c.band);
    c.mode = W(mode);
    c.bDTime = W(start);
    c.zDTime = W(end);
    c.rptSent = W(sent);
    c.rptRcvd = W(rcvd);
    c.name = W(comment);
    return c;
}

}  // namespace

TEST(StnlogRules, ReportCheckByMode)
{
    // CW and DIG take three digits and the phone modes two, optionally followed by a plus part.
    // The first digit runs from 1 to 5 and the others from 1 to 9, so "600" fails on its first
    // digit, "590" on its last and "09" on its leading zero, while "11" is still valid.
    struct Case {
        const char* report;
        const char* mode;
        bool valid;
    };
    const Case cases[] = {
        {"599", "CW ", true},   {"59", "CW ", false},   {"59", "SSB", true},   {"57+20", "SSB", true},
        {"5A", "SSB", false},   {"600", "DIG", false},  {"599", "DIG", true},  {"59", "AM ", true},
        {"58", "FM ", true},    {"599", "FM ", false},  {"-5", "SSB", false},  {"+59", "SSB", false},
        {"69", "SSB", false},   {"09", "SSB", false},   {"590", "CW ", false}, {"5 9", "CW ", false},
        {"", "SSB", false},     {"599+", "CW ", true},  {"5999", "CW ", false}, {"11", "AM ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlReportValid(W(c.report), W(c.mode)), c.valid) << c.report << " in " << c.mode;
}

TEST(StnlogRules, BandRangesByCategoryAndMhzLabel)
{
    EXPECT_TRUE(SlCategoryIsHf(W("H F/Open")));
    EXPECT_FALSE(SlCategoryIsHf(W("VHF/Open")));
    struct Case {
        const char* band;
        bool hf, vhf;
    };
    // The cases lie close to the limit between the ranges: 10 m is the last HF band and 6 m the
    // first VHF one. The long bands 2000 m and 630 m belong to HF as well.
    const Case cases[] = {{" 10 m ", true, false}, {"  6 m ", false, true}, {"2000 m", true, false},
                          {"630 m ", true, false}, {" 30 m ", true, false}, {" 70 cm", false, true},
                          {"1.25mm", false, true}};
    for (const Case& c : cases) {
        // The range checks take the MHz label and not the band text, so the band has to be
        // converted first.
        const wxString mhz = BandToMHzAll(W(c.band));
        EXPECT_EQ(SlMhzIsHf(mhz), c.hf) << c.band;
        EXPECT_EQ(SlMhzIsVhf(mhz), c.vhf) << c.band;
    }
    EXPECT_EQ(SlBandSet(true).size(), 11u);
    EXPECT_EQ(SlBandSet(false).size(), 14u);
    EXPECT_EQ(SlBandSet(false).back(), W("1.25mm"));
}

TEST(StnlogRules, SetupRestoresTheRangeBandAndMode)
{
    // The shown band and mode are what remains after a stored value that does not fit is replaced.
    // A 20 m band under VHF becomes 2 m, a 2 m band under HF becomes 40 m, and an unknown mode
    // becomes SSB. Values that fit are kept.
    struct Case {
        const char* category;
        const char* band;
        const char* mode;
        bool hf;
        const char* shownBand;
        const char* shownMode;
    };
    const Case cases[] = {
        {"VHF/Open", " 20 m ", "CW ", false, "  2 m ", "CW "},
        {"VHF/Open", " 70 cm", "FM ", false, " 70 cm", "FM "},
        {"H F/Open", "  2 m ", "XYZ", true, " 40 m ", "SSB"},
        {"H F/Open", "630 m ", "DIG", true, "630 m ", "DIG"},
    };
    for (const Case& c : cases) {
        ContestConfig r{};
        SetField(r.cf_Category, W(c.category));
        SetField(r.cf_Band, W(c.band));
        SetField(r.cf_CurMode, W(c.mode));
        r.cf_TimeToGo = 1;
        // The call also changes the record it is given: the corrected band and mode are written
        // back and cf_TimeToGo is set to 0. The checks below therefore read r again after it.
        const SlSetup s = SlSetupControls(r);
        EXPECT_EQ(s.hf, c.hf) << c.category;
        // The selections are indexes into the lists returned with them, so list and index have to
        // be read together.
        EXPECT_EQ(s.bands[static_cast<std::size_t>(s.bandSelection)], W(c.shownBand)) << c.category << c.band;
        EXPECT_EQ(s.modes[static_cast<std::size_t>(s.modeSelection)], W(c.shownMode));
        EXPECT_EQ(GetField(r.cf_Band), W(c.shownBand));
        EXPECT_EQ(GetField(r.cf_CurMode), W(c.shownMode));
        EXPECT_EQ(r.cf_TimeToGo, 0);
    }
}

// Every field starts at the first blank boundary at or past its stop,
// whatever the face; a field wider than its column pushes the next one on.
TEST(StnlogRules, GridLineReachesEveryStop)
{
    const SlContact c = Contact("VK2ABC", " 20 m ", "CW ", "2026-03-01 10:15:00", "2026-03-01 10:20:30", "599",
                                "579", "Hello there");
    for (int k : {1, 6, 7}) {
        const wxString line = SlGridLine(c, true, Pixels(k));
        const char* fields[] = {"2026-03-01", "10:15", "10:20", "CW ", "599", "579", "Hello there"};
        for (int i = 0; i < 7; ++i) {
            // Rounds the stop up to whole characters. With a date stop of 75 pixels and a face of
            // 7, (75 + 6) / 7 gives character 11, which starts at pixel 77; character 10 would
            // start at 70 and fall short.
            const std::size_t at = static_cast<std::size_t>((SlColumnStops[i] + k - 1) / k);
            EXPECT_EQ(line.Mid(at, strlen(fields[i])), W(fields[i])) << "face " << k << " field " << i;
        }
        EXPECT_TRUE(line.StartsWith(W("    VK2ABC ")));
    }
    // A proportional face (narrow blanks, wide letters): each field begins
    // at the first blank that reaches its stop, or right after the one
    // before it when that one reaches past the stop.
    const TextWidth proportional = [](const wxString& text) {
        // Worked through for the first field: four blanks and VK2ABC measure 12 + 52 = 64 pixels,
        // so a stop at 75 needs four more blanks to reach 76. Three would end at 73.
        int px = 0;
        for (const wxUniChar ch : text)
            px += ch == ' ' ? 3 : (ch >= '0' && ch <= '9') ? 7 : 9;
        return px;
    };
    const wxString line = SlGridLine(c, true, proportional);
    const char* fields[] = {"2026-03-01", "10:15", "10:20", "CW ", "599", "579", "Hello there"};
    ASSERT_TRUE(line.StartsWith(W("    VK2ABC")));
    // The search starts behind the call and then behind each field found, so that text occurring
    // earlier in the line cannot be taken for the field being looked for.
    std::size_t from = strlen("    VK2ABC");
    for (int i = 0; i < 7; ++i) {
        const std::size_t at = line.find(W(fields[i]), from);
        ASSERT_NE(at, wxString::npos) << "field " << i;
        EXPECT_GE(proportional(line.Left(at)), SlColumnStops[i]) << "field " << i;
        // When the field before already ends past the stop, no blank is added and there is nothing
        // to be one too many, so the check is skipped.
        if (at > from) {  // blanks were added: one fewer falls short
            EXPECT_LT(proportional(line.Left(at - 1)), SlColumnStops[i]) << "field " << i;
        }
        // Nothing but blanks may stand between two fields, otherwise a search hit could hide stray
        // text.
        EXPECT_EQ(line.Mid(from, at - from), wxString(wxT(' '), at - from)) << "field " << i;
        from = at + strlen(fields[i]);
    }
    // Without its date the line keeps its columns.
    const wxString blank = SlGridLine(c, false, Pixels(1));
    // The ten characters of the date are replaced by blanks and the start time still begins at
    // 145. Dropping the date without filling its place would move all later columns.
    EXPECT_EQ(blank.Mid(75, 10), wxString(wxT(' '), 10));
    EXPECT_EQ(blank.Mid(145, 5), W("10:15"));
    // A long call leaves no blank before the date.
    const SlContact longCall = Contact("VK2ABCDEFGHIJKLMNOPQRSTUVWXYZ/P", " 20 m ", "SSB", "2026-03-01 10:15:00",
                                       "2026-03-01 10:16:00");
    // Four blanks and 31 characters of call take 35 characters, or 105 pixels in this face. That
    // is past the date stop, so the date follows directly at character 35.
    EXPECT_EQ(SlGridLine(longCall, true, Pixels(3)).Mid(35, 10), W("2026-03-01"));

    const wxString header = SlColumnHeader(Pixels(1));
    EXPECT_TRUE(header.StartsWith(W("    Call")));
    // The titles carry three blanks of their own, so a title begins at the column's stop but its
    // word stands slightly to the right of the data.
    EXPECT_EQ(header.Mid(75, 7), W("   Date"));
    EXPECT_EQ(header.Mid(385), W("   Comment"));
}

TEST(StnlogRules, DatesShownAcrossColumns)
{
    struct Case {
        std::vector<const char*> dates;
        int rowCount;
        std::vector<int> shown;
    };
    // A date is due at the top of a column, where it changes, and five rows after it was last
    // shown. Each showing restarts the count: in columns of three, index 5 stays without a date
    // because the count began again at index 3.
    const Case cases[] = {
        // Seven on one date: the first and the sixth.
        {{"2026-03-01", "2026-03-01", "2026-03-01", "2026-03-01", "2026-03-01", "2026-03-01", "2026-03-01"}, 20, {0, 5}},
        // Thirteen with 12 rows a column: the first of the second column again.
        {std::vector<const char*>(13, "2026-03-01"), 12, {0, 5, 10, 12}},
        // A new date is shown and starts the count again.
        {{"2026-03-01", "2026-03-01", "2026-03-02", "2026-03-02", "2026-03-02", "2026-03-02", "2026-03-02",
          "2026-03-02"},
         20,
         {0, 2, 7}},
        // Columns of three: every column starts with its date.
        {std::vector<const char*>(7, "2026-03-01"), 3, {0, 3, 6}},
    };
    for (const Case& c : cases) {
        std::vector<SlContact> shown;
        // All the times are equal, so only a change of the day can start a new date.
        for (const char* d : c.dates)
            shown.push_back(Contact("VK2AB", " 20 m ", "SSB", (std::string(d) + " 10:00:00").c_str(),
                                    (std::string(d) + " 10:05:00").c_str()));
        const std::vector<bool> flags = SlDatesShown(shown, c.rowCount);
        std::vector<int> at;
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i])
                at.push_back(static_cast<int>(i));
        EXPECT_EQ(at, c.shown) << "rows " << c.rowCount;
    }
}

TEST(StnlogRules, SummaryCountAndOtherContactLines)
{
    // The counters are sized by the band set, and the first argument of Add is an index into that
    // set. On HF, index 6 is 20 m and index 10 is 10 m.
    SlCounts counts(SlBandSet(true).size());
    counts.Add(6, W("CW "));  // 20 m
    counts.Add(6, W("AM "));  // phone
    counts.Add(6, W("SSB"));
    counts.Add(10, W("DIG"));  // 10 m
    counts.Add(10, W("FM "));
    counts.Add(-1, W("SSB"));  // a band of no line
    // The contact without a band line still counts here: 3 on 20 m, 2 on 10 m and 1 elsewhere make
    // 6. The 2 below is AM and SSB together, since AM has no column of its own.
    EXPECT_EQ(counts.all, 6);
    EXPECT_EQ(counts.total[6], 3);
    EXPECT_EQ(counts.ssb[6], 2);

    // With one pixel for each character, widths can be checked as lengths: 45 characters up to the
    // end of the band, then four counts set right in 30 characters each.
    const std::vector<SummaryLine> lines = SlSummary(counts, true, W(" 20 m "), Pixels(1));
    ASSERT_EQ(lines.size(), 11u);
    for (const SummaryLine& l : lines)
        EXPECT_EQ(l.text.length(), 45u + 4 * 30u) << l.text;
    EXPECT_TRUE(lines[6].current);
    // The marker of the current band takes the place of two blanks: 2 + 37 + 6 is 45, the same as
    // the 39 + 6 of an unmarked line. The counts therefore stay in line.
    EXPECT_EQ(lines[6].text.Left(45), W("=>") + wxString(wxT(' '), 37) + W(" 20 m "));
    EXPECT_EQ(lines[6].text.Mid(45), wxString(wxT(' '), 29) + W("1") + wxString(wxT(' '), 29) + W("2") +
                                         wxString(wxT(' '), 29) + W("0") + wxString(wxT(' '), 29) + W("0"));
    EXPECT_FALSE(lines[10].current);
    EXPECT_EQ(lines[10].text.Left(45), wxString(wxT(' '), 39) + W(" 10 m "));
    EXPECT_TRUE(lines[10].text.EndsWith(W("   1                             1")));

    EXPECT_EQ(SlCountText(123, 7), W("QSOs\n All        Band.\n 123          7"));

    const SlContact c = Contact("VK2ABC", " 40 m ", "SSB", "2026-03-01 10:15:00", "2026-03-01 10:20:30", "59",
                                "59", "Bob  ");
    const wxString line = SlOtherContactLine(c, Pixels(1));
    // The band sits between 24 blanks and 10 blanks, which brings the date to 24 + 6 + 10 = 40.
    EXPECT_EQ(line.Left(40), wxString(wxT(' '), 24) + W(" 40 m ") + wxString(wxT(' '), 10));
    EXPECT_EQ(line.Mid(40, 10), W("2026-03-01"));
    EXPECT_EQ(line.Mid(105, 5), W("10:15"));
    EXPECT_EQ(line.Mid(145), W("SSB\n"));
    // Trailing blanks of the comment are cut off. A comment of blanks alone gives an empty string,
    // not a line with a bare heading.
    EXPECT_EQ(SlOtherCommentLine(c), W("Cmnt: Bob\n"));
    EXPECT_EQ(SlOtherCommentLine(Contact("VK2ABC", " 40 m ", "SSB", "", "", "", "", "   ")), wxString());
    // Without a start date and time the end time serves as the start. When both are given they are
    // joined as they stand, even if the contact ends on the next day.
    EXPECT_EQ(SlStartTime(W(""), W("  "), W("2026-03-01 10:20:30")), W("2026-03-01 10:20:30"));
    EXPECT_EQ(SlStartTime(W("2026-03-01"), W("10:00:00"), W("2026-03-02 00:20:30")), W("2026-03-01 10:00:00"));
}

// ---------------------------------------------------------------------------
// The log.

class StnlogLog : public AusLogTest<SlContestNumber> {
protected:
    // Fills the contact's date and time from the shell's clock, cutting "2026-03-01 10:20:30" into
    // the first 10 characters and those from 11 on. A test has to set the clock with At before it
    // calls this. The start fields stay empty.
    SlEntry Entry(const char* call, const char* band = " 20 m ", const char* mode = "SSB", const char* sent = "59",
                  const char* rcvd = "57")
    {
        SlEntry e;
        e.callText = W(call);
        e.band = W(band);
        e.mode = W(mode);
        e.sent = W(sent);
        e.rcvd = W(rcvd);
        const wxString now = FormatContactTime(Shell().UtcNow);
        e.manualDate = now.Left(10);
        e.manualTime = now.Mid(11);
        return e;
    }
    SlLogResult Log(const char* call, const char* band = " 20 m ", const char* mode = "SSB",
                    const char* comment = "")
    {
        // The reports are chosen to suit the mode, 599 and 579 or 59 and 57, so that the report
        // check passes and no question comes up for which no answer is queued.
        SlEntry e = Entry(call, band, mode, SlModeTakesRst(W(mode)) ? "599" : "59",
                          SlModeTakesRst(W(mode)) ? "579" : "57");
        e.comment = W(comment);
        return LogSL(e);
    }
    int Rows()
    {
        ContestDbUse use;
        return use.db().ExecuteScalar("SELECT count(*) FROM contLog;");
    }
    // By default this shows the HF listing of 20 m in time order, in columns of 12 rows. A table
    // order of 0 asks for call order.
    SlGridModel Grid(const char* call, const char* category = "H F/Open", const char* band = " 20 m ",
                     int tableOrder = -1, int rowCount = 12)
    {
        SlGridInput in;
        in.callText = W(call);
        in.category = W(category);
        in.band = W(band);
        in.mode = W("SSB");
        in.tableOrder = tableOrder;
        in.rowCount = rowCount;
        ContestDbUse use;
        return SlGrid(use.db(), in);
    }
    static std::vector<wxString> Calls(const std::vector<SlContact>& contacts)
    {
        std::vector<wxString> calls;
        for (const SlContact& c : contacts)
            calls.push_back(c.callSign);
        return calls;
    }

    // Gives the answers a test has queued and keeps the questions in asked. Tests that log several
    // contacts clear that list in between, so its size belongs to a single attempt.
    ScriptedAsker asker;
};

TEST_F(StnlogLog, StoresTheThirteenColumnsAndNothingElse)
{
    At(W("2026-03-01 10:20:30"));
    SlEntry e = Entry("VK2ABC/P ", " 10 m ", "CW ", "599", "579+");
    // The quote and the semicolon have a meaning in SQL text. They must come back from the table
    // unchanged.
    e.comment = W("O'Brien; 5 W");
    e.freqText = W("28025");
    const SlLogResult r = LogSL(e);
    ASSERT_TRUE(r.stored);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_TRUE(r.countQso);
    EXPECT_TRUE(r.consumeStart);
    EXPECT_EQ(Shell().PendingKey, 344);

    ContestDbUse use;
    wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT * FROM contLog;");
    ASSERT_TRUE(rs.NextRow());
    // Twelve columns are listed here and sql_Seq, checked apart, is the thirteenth. No start was
    // given, so both times are the end time. The trailing blank of the call is gone, and the home
    // call has lost its /P as well.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"sql_zDTime", "2026-03-01 10:20:30"}, {"sql_bDTime", "2026-03-01 10:20:30"}, {"sql_Mode", "CW "},
        {"sql_Band", " 10 m "},   {"sql_iBand", "    28"},   {"sql_Freq", "28025"},
        {"sql_callSign", "VK2ABC/P"}, {"sql_homeSign", "VK2ABC"}, {"sql_rptSent", "599"},
        {"sql_rptRcvd", "579+"},  {"sql_Name", "O'Brien; 5 W"}, {"sql_SeqNET", ""}};
    // The loop goes over the columns of the table and not over the list above, so a value written
    // to a column that nobody expected is found too.
    for (int c = 0; c < rs.GetColumnCount(); ++c) {
        const std::string name(rs.GetColumnName(c).utf8_str());
        if (name == "sql_rowId")
            continue;
        if (name == "sql_Seq") {
            EXPECT_EQ(rs.GetAsString(c), r.seq);
            // The key is the end time in seconds. It is exactly that here because the log was
            // empty and no earlier contact held the same second.
            EXPECT_EQ(rs.GetAsString(c), wxString::Format(wxT("%lld"), static_cast<long long>(*ContactSeconds(W("2026-03-01 10:20:30")))));
            continue;
        }
        bool listed = false;
        for (const auto& [column, value] : expected)
            if (name == column) {
                listed = true;
                // An empty sql_SeqNET has to be an empty text and not NULL. Comparing the strings
                // alone might not tell the two apart.
                EXPECT_FALSE(rs.IsNull(c)) << name;
                EXPECT_EQ(rs.GetAsString(c), W(value)) << name;
            }
        if (!listed) {
            // Columns that this log does not use have to stay NULL.
            EXPECT_TRUE(rs.IsNull(c)) << name << " holds " << rs.GetAsString(c);
        }
    }
}

TEST_F(StnlogLog, QuestionsDecideAndPointAtTheFieldAtFault)
{
    At(W("2026-03-01 10:20:30"));
    // An empty call: nothing stored, nothing asked.
    EXPECT_FALSE(LogSL(Entry("   ")).stored);
    EXPECT_TRUE(asker.asked.empty());

    struct Case {
        const char* call;
        const char* mode;
        const char* sent;
        const char* rcvd;
        std::vector<const char*> questions;
        // The answer to the last question only. Any question before it is answered Yes, since a No
        // would end the attempt before the last one is asked.
        Answer last;
        int key;  // 0: stored
    };
    // A refused sent report leaves key 345 and a refused received report 346, so the key tells
    // which field gets the focus. In the last case both reports are wrong, and two questions
    // answered Yes store the contact.
    const Case cases[] = {
        {"VK2ABC", "CW ", "59", "599", {texts::SlAskSentRst}, Answer::No, 345},
        {"VK2ABC", "SSB", "59", "5A", {texts::SlAskRcvdRs}, Answer::No, 346},
        {"VK2ABC", "FM ", "-5", "59", {texts::SlAskSentRs}, Answer::Yes, 0},
        {"VK2ABC", "DIG", "600", "600", {texts::SlAskSentRst, texts::SlAskRcvdRst}, Answer::Yes, 0},
    };
    int stored = 0;
    for (const Case& c : cases) {
        asker.asked.clear();
        for (std::size_t i = 0; i < c.questions.size(); ++i)
            asker.Queue(i + 1 == c.questions.size() ? c.last : Answer::Yes);
        Shell().PendingKey = 0;
        const SlLogResult r = LogSL(Entry(c.call, " 20 m ", c.mode, c.sent, c.rcvd));
        // The loop below indexes the recorded questions, so a wrong number has to end the test
        // here.
        ASSERT_EQ(asker.asked.size(), c.questions.size()) << c.sent << "/" << c.rcvd;
        for (std::size_t i = 0; i < c.questions.size(); ++i) {
            EXPECT_EQ(asker.asked[i].text, W(c.questions[i]));
            EXPECT_EQ(asker.asked[i].caption, W("Save Verification."));
            // Each stores a contact that failed a check: Enter answers No.
            EXPECT_EQ(asker.asked[i].style, AskSaveAnyway | AskIconQuestion);
        }
        EXPECT_EQ(r.stored, c.key == 0);
        if (c.key != 0) {
            EXPECT_EQ(r.pendingKey, c.key);
            EXPECT_EQ(Shell().PendingKey, c.key);
        } else {
            ++stored;
        }
        // Compares the table with the running count, so a refused contact that was written all the
        // same would show at once.
        EXPECT_EQ(Rows(), stored);
    }
}

// An everyday log takes any call the operator heard: a call of another
// shape is asked about ("Invalid call format!", No by default), No keeps it
// out with the focus on the call, Yes stores it as typed.
TEST_F(StnlogLog, CallOfAnotherShapeIsAQuestion)
{
    At(W("2026-03-01 10:20:30"));
    int stored = 0;
    for (const char* call : {"A", "AB", "1", "12", "VK", "12345", "VK2", "VK123", "DL1/P"}) {
        SCOPED_TRACE(call);
        // No comes first and must leave the row count as it was; the same entry is then stored
        // with Yes. Nine calls therefore end with nine rows.
        for (Answer answer : {Answer::No, Answer::Yes}) {
            asker.asked.clear();
            asker.Queue(answer);
            Shell().PendingKey = 0;
            const SlLogResult r = LogSL(Entry(call));
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, W(texts::SlAskInvalidCall));
            EXPECT_EQ(asker.asked[0].caption, W("Save Verification."));
            EXPECT_EQ(asker.asked[0].style, AskSaveAnyway | AskIconQuestion);
            EXPECT_EQ(r.stored, answer == Answer::Yes);
            EXPECT_TRUE(r.msgLine1.empty());
            EXPECT_EQ(r.focusCall, answer == Answer::No);
            // The key is 344 after either answer, so it cannot tell the outcomes apart. The stored
            // and focusCall results do that.
            EXPECT_EQ(Shell().PendingKey, 344);
            stored += r.stored ? 1 : 0;
            EXPECT_EQ(Rows(), stored);
        }
    }
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_callSign = 'DL1/P';"), 1);
    // Designators alone are no call: nothing stored, nothing asked.
    asker.asked.clear();
    EXPECT_FALSE(LogSL(Entry("/P")).stored);
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(StnlogLog, NetContactsShareTheStartAndGetKeysOfTheirOwn)
{
    At(W("2026-03-01 10:00:00"));
    std::vector<SlLogResult> results;
    for (const char* call : {"VK2AA", "VK3BB", "VK4CC"}) {
        SlEntry e = Entry(call);
        e.startDate = W("2026-03-01");
        e.startTime = W("09:58:07");
        // These seconds stand for the start given above: 10:00:00 on that day is 1772359200, and
        // 113 seconds less is 09:58:07. They go into sql_SeqNET and tie the contacts of one net
        // together.
        e.startSecs = W("1772359087");
        results.push_back(LogSL(e));
        // The start must survive the save because the next station of the net uses it again. In
        // the earlier test without a net start this flag is true.
        EXPECT_FALSE(results.back().consumeStart);
    }
    const std::vector<wxString> seqs = Column("sql_Seq");
    ASSERT_EQ(seqs.size(), 3u);
    // Logged within one second: three keys all the same.
    EXPECT_NE(seqs[0], seqs[1]);
    // The clock stands still between the saves, so keys taken from the time alone would collide.
    // All three pairs are compared.
    EXPECT_NE(seqs[1], seqs[2]);
    EXPECT_NE(seqs[0], seqs[2]);
    for (const wxString& start : Column("sql_bDTime"))
        EXPECT_EQ(start, W("2026-03-01 09:58:07"));
    for (const wxString& net : Column("sql_SeqNET"))
        EXPECT_EQ(net, W("1772359087"));
    for (const wxString& end : Column("sql_zDTime"))
        EXPECT_EQ(end, W("2026-03-01 10:00:00"));
}

TEST_F(StnlogLog, GridListsTheBandOfTheRangeAndCountsTheRange)
{
    At(W("2026-03-01 10:00:00"));
    Log("VK3ZZ", " 20 m ", "CW ");
    At(W("2026-03-01 10:05:00"));
    Log("VK2AB", " 20 m ", "AM ");
    At(W("2026-03-01 10:06:00"));
    Log("VK2AB", " 40 m ", "SSB", "second");
    At(W("2026-03-01 10:07:00"));
    Log("VK2AB/P", "  2 m ", "FM ", "portable");
    At(W("2026-03-01 10:08:00"));
    Log("VK2ACE", " 20 m ", "DIG");
    At(W("2026-03-01 10:09:00"));
    Log("VK2ABD", " 20 m ", "SSB");

    // No call: the 20 m contacts in time order, every HF contact counted.
    SlGridModel m = Grid("");
    EXPECT_FALSE(m.callEntered);
    EXPECT_EQ(Calls(m.shown), (std::vector<wxString>{W("VK3ZZ"), W("VK2AB"), W("VK2ACE"), W("VK2ABD")}));
    // The four contacts on 20 m and the one on 40 m count, although the listing shows just 20 m.
    // The contact on 2 m is outside the range and is left out.
    EXPECT_EQ(m.counts.all, 5);
    EXPECT_EQ(m.counts.total[6], 4);
    EXPECT_EQ(m.counts.cw[6], 1);
    EXPECT_EQ(m.counts.ssb[6], 2);  // AM counts as SSB
    EXPECT_EQ(m.counts.dig[6], 1);
    EXPECT_EQ(m.counts.total[4], 1);
    ASSERT_TRUE(m.currentCell);
    // Four contacts fill rows 0 to 3 of the first column, so the cursor stands on the next free
    // cell.
    EXPECT_EQ(m.currentCell->row, 4);
    EXPECT_FALSE(SlModeColour(W("AM ")));
    // In call order the grid stays where it is.
    m = Grid("", "H F/Open", " 20 m ", 0);
    EXPECT_EQ(Calls(m.shown), (std::vector<wxString>{W("VK2AB"), W("VK2ABD"), W("VK2ACE"), W("VK3ZZ")}));
    EXPECT_FALSE(m.currentCell);

    // V+: only the 2 m contact.
    m = Grid("", "VHF/Open", "  2 m ");
    EXPECT_EQ(Calls(m.shown), (std::vector<wxString>{W("VK2AB/P")}));
    EXPECT_EQ(m.counts.all, 1);
    EXPECT_EQ(m.counts.fm[1], 1);  // 2 m is the second band of V+

    // "VK2A" typed: the stations beginning with it on 20 m, in call order;
    // "VK2AB" typed: its earlier contacts on every band, and the listing
    // ends at the first call that does not begin with it.
    m = Grid("VK2A");
    EXPECT_TRUE(m.callEntered);
    EXPECT_EQ(Calls(m.shown), (std::vector<wxString>{W("VK2AB"), W("VK2ABD"), W("VK2ACE")}));
    // No station is exactly VK2A. Stations that merely begin with the typed call do not count as
    // earlier contacts.
    EXPECT_TRUE(m.others.empty());
    m = Grid("VK2AB/M");
    // The designator is taken off before the search, so VK2AB/M finds the contacts of VK2AB.
    EXPECT_EQ(m.typedBase, W("VK2AB"));
    EXPECT_EQ(Calls(m.shown), (std::vector<wxString>{W("VK2AB"), W("VK2ABD")}));
    // The earlier contacts come from 20 m, 40 m and 2 m, across both ranges, in time order. VK2ABD
    // is in the listing but not here because its base call differs.
    EXPECT_EQ(Calls(m.others), (std::vector<wxString>{W("VK2AB"), W("VK2AB"), W("VK2AB/P")}));
    EXPECT_EQ(m.others[1].name, W("second"));
    // Nothing begins with the typed call.
    m = Grid("ZL1XYZ");
    EXPECT_TRUE(m.shown.empty());
    EXPECT_TRUE(m.others.empty());
}

TEST_F(StnlogLog, TypedGridReadsItsWindowOfTheListingInCallThenStartOrder)
{
    // Stations beginning with "VK2", several contacts each, logged out of
    // start order, among 40 m contacts and other areas; a column of two
    // rows, so that the listing is longer than the window.
    struct Logged {
        // Keeps what was written, in plain form, so that the expected listings can be worked out
        // without the grid's own queries. The order field holds the sequence of insertion.
        wxString call, base, band, start;
        int order;
    };
    std::vector<Logged> logged;
    {
        ContestDbUse use;
        for (int i = 0; i < 90; ++i) {
            // The remainders spread 90 contacts over a few stations. The letters repeat every 21
            // contacts, so VK2AB gets numbers 0, 21, 42, 63 and 84, with number 21 logged as
            // portable and number 63 on 40 m.
            const wxString base = wxString::Format(wxT("VK%d%c%c"), i % 9 == 4 ? 3 : 2, 'A' + i % 7, 'B' + i % 3);
            const wxString call = base + (i % 5 == 1 ? wxT("/P") : wxT(""));
            const wxString band = i % 4 == 3 ? W(" 40 m ") : W(" 20 m ");
            SlEntry e = Entry("", "", "SSB");
            e.callText = call;
            e.band = band;
            e.manualDate = W("2026-03-01");
            // Steps of 37 minutes round the hour put the start times out of insertion order. The
            // five contacts of VK2AB start at minutes 0, 57, 54, 51 and 48.
            e.manualTime = wxString::Format(wxT("10:%02d:00"), (i * 37) % 60);
            // Writes straight to the table and passes by the questions of LogSL. The last argument
            // rises by one with each row.
            InsertContactColumns(use.db(), SlContactColumns(e, wxString()), 1772359200 + i);
            logged.push_back({call, base, band, e.manualDate + wxT(" ") + e.manualTime, i});
        }
    }
    const auto line = [](const SlContact& c) { return c.callSign + wxT(" ") + c.bDTime; };
    struct Case {
        const char* typed;
        int tableOrder;
    };
    for (const Case& k : {Case{"VK", 0}, Case{"VK", 1}, Case{"VK2", 0}, Case{"VK2", -1}, Case{"VK2A", 1},
                          Case{"VK2AB", 0}}) {
        std::vector<Logged> listed;
        for (const Logged& l : logged)
            if (l.band == W(" 20 m ") && l.base.StartsWith(W(k.typed)))
                listed.push_back(l);
        // Sorts by the base call and not by the call as logged, so a portable contact stands among
        // the others of its station. The start time decides next, then the order of insertion.
        std::sort(listed.begin(), listed.end(), [](const Logged& a, const Logged& b) {
            return std::tie(a.base, a.start, a.order) < std::tie(b.base, b.start, b.order);
        });
        std::vector<wxString> expected;
        for (const Logged& l : listed)
            expected.push_back(l.call + wxT(" ") + l.start);

        const SlGridModel m = Grid(k.typed, "H F/Open", " 20 m ", k.tableOrder, 2);
        const std::string what = std::string(k.typed) + " order " + std::to_string(k.tableOrder);
        std::vector<wxString> shown;
        for (const SlContact& c : m.shown)
            shown.push_back(line(c));
        // A model without contactsAt holds the whole listing, which is expected only when it fits
        // into the window's columns of two rows. A longer listing gives a window and the function
        // that reads the rest.
        if (!m.contactsAt) {
            EXPECT_LE(expected.size(), 2u * SlWindowColumns) << what;
            EXPECT_EQ(shown, expected) << what;
        } else {
            EXPECT_GT(expected.size(), 2u * SlWindowColumns) << what;
            // Outside call order the window ends with the cursor's column. With 50 contacts, for
            // example, 25 columns are full and the cursor is in the 26th, so the window starts at
            // contact (26 - SlWindowColumns) * 2.
            EXPECT_EQ(m.total, expected.size()) << what;
            // The window is whole columns: the first ones in call order, else
            // those up to the cursor's.
            EXPECT_EQ(m.first, k.tableOrder == 0 ? 0u : (expected.size() / 2 + 1 - SlWindowColumns) * 2) << what;
            // Guards the iterators below, which would run past the end of the expected list if the
            // window were too long.
            ASSERT_LE(m.first + m.shown.size(), expected.size()) << what;
            EXPECT_EQ(shown, std::vector<wxString>(expected.begin() + static_cast<long>(m.first),
                                                   expected.begin() + static_cast<long>(m.first + m.shown.size())))
                << what;
            // The rest as the grid reads it when scrolled: column by column.
            std::vector<wxString> all;
            // Reads the listing from its first contact in steps of one column. A gap or an overlap
            // at a column's edge would show when the pieces are joined.
            for (std::size_t first = 0; first < m.total; first += 2)
                for (const SlContact& c : m.contactsAt(first, 2))
                    all.push_back(line(c));
            EXPECT_EQ(all, expected) << what;
        }
        // The geometry has to be that of the whole listing, although the model may hold just a
        // window of it.
        const GridLayout layout = LayOutGrid(expected.size(), 2, k.tableOrder);
        EXPECT_EQ(m.columns, layout.columns) << what;
        EXPECT_EQ(m.currentCell.has_value(), k.tableOrder != 0) << what;
        if (m.currentCell && layout.current) {
            EXPECT_EQ(m.currentCell->row, layout.current->row) << what;
            EXPECT_EQ(m.currentCell->column, layout.current->column) << what;
        }
    }
    // The earlier contacts of exactly the typed station, on every band, by
    // start time.
    const SlGridModel m = Grid("VK2AB", "H F/Open", " 20 m ", 0, 2);
    std::vector<Logged> exact;
    // The band is left out of this test on purpose of the comparison: number 63 on 40 m belongs
    // here but not in the listing. By start time the five contacts come as 0, 84, 63, 42 and 21.
    for (const Logged& l : logged)
        if (l.base == W("VK2AB"))
            exact.push_back(l);
    std::sort(exact.begin(), exact.end(),
              [](const Logged& a, const Logged& b) { return std::tie(a.start, a.order) < std::tie(b.start, b.order); });
    std::vector<wxString> expectedOthers, others;
    for (const Logged& l : exact)
        expectedOthers.push_back(l.call + wxT(" ") + l.start);
    for (const SlContact& c : m.others)
        others.push_back(line(c));
    EXPECT_EQ(others, expectedOthers);
}

TEST_F(StnlogLog, EmptyLogGivesAnEmptyGridAndZeroCounts)
{
    const SlGridModel m = Grid("");
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(m.counts.all, 0);
    // Even an empty grid has one column.
    EXPECT_EQ(m.columns, 1);
    for (int n : m.counts.total)
        EXPECT_EQ(n, 0);
}

TEST_F(StnlogLog, RescoreLeavesTheLogAsItIs)
{
    At(W("2026-03-01 10:00:00"));
    Log("VK2AB", " 20 m ", "SSB", "hello");
    Log("VK3CD", "  2 m ", "FM ");
    ResetContestDb();
    auto bytes = [this] {
        // Binary mode keeps the bytes as they are on disk, without any change of line ends.
        std::ifstream in(dir.file("QuonLog.db3"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    // A file that could not be opened would read as an empty string, and two empty strings would
    // compare equal. This check keeps the last comparison meaningful.
    ASSERT_FALSE(before.empty());
    // The outcome is the same for all bands and for a single one. The byte comparison at the end
    // adds that neither call wrote to the file.
    EXPECT_EQ(RunScanDups(DescriptorOf(SlContestNumber), W("All")), ScanOutcome::NoCase);
    EXPECT_EQ(RunScanDups(DescriptorOf(SlContestNumber), W(" 20 m ")), ScanOutcome::NoCase);
    ResetContestDb();
    EXPECT_EQ(bytes(), before);
}
