// Reading Cabrillo logs: the contest named by CONTEST, contacts and their
// times, broken files (one fixture per fault) that store nothing, the
// contest question, the keys, and our own files read back.
#include "contests/contest_table.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/cabrillo.h"
#include "exchange/cabrillo_import.h"
#include "cabrillo_fixture.h"
#include "support/db_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <sys/stat.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::FixturePath;
using testing_support::ReadFile;
using testing_support::ScriptedAsker;

std::string Fixture(const char* name) { return ReadFile(FixturePath(std::string("cabrillo/") + name)); }

std::string S(const wxString& text) { return std::string(text.utf8_str()); }

// Our own values and other loggers' name the contest whole; a part of
// another logger's value names the contest of the first value containing
// it, in the order the import searches them.
TEST(CabrilloContest, ValuesNameTheContest)
{
    const std::pair<const char*, int> cases[] = {
        // this program's values, and what earlier versions wrote
        {"WIA-REMEMBRANCE", 1}, {"QRPHOURS", 2},         {"WIA-TRANS TASMAN", 3}, {"WIA-TRANS-TASMAN", 3},
        {"VK-SHIRES", 8},       {"CQ-WW", 12},           {"SPDX", 18},            {"AADX-CW", 20},
        {"YB-DX-CONTEST", 21},  {"SAC-SSB", 22},         {"Memorial", 23},        {"MEMORIAL", 23},
        // other loggers' values whole
        {"REMEMBRANCE DAY", 1}, {"OCEANIA-DX-CW", 10}, {"OCEANIA-DX-SSB", 10}, {"CQ-WW-CW", 12},
        {"CQ-WW-SSB", 12},      {"CQ-WPX-CW", 13},     {"CQ-WPX-SSB", 13},     {"ARRL-DX-CW", 14},
        {"ARRL-DX-SSB", 14},    {"ARRL-10", 15},       {"IARU-HF", 16},        {"JIDX-CW", 17},
        {"JIDX-SSB", 17},       {"RDXC", 19},          {"VK SHIRES", 8},       {"SPDXContest", 18},
        // parts found in several values: the first in the search order wins
        {"S", 10}, {"CQ-W", 12}, {"ARRL", 14}, {"DX", 10}, {"H", 16}, {"R", 1}, {"SSB", 10}, {"RDX", 19},
        {"Contest", 18},
        // found nowhere
        {"", 0}, {"NAQP-CW", 0}, {"CQ-160-CW", 0}, {"remembrance day", 0},
    };
    // Capitals matter: "REMEMBRANCE DAY" names contest 1 and "remembrance day" names none. The
    // empty value must give 0 as well, although an empty text is part of any other and a plain
    // search would find it in the first value.
    for (const auto& [value, contest] : cases)
        EXPECT_EQ(CabrilloContestNumber(wxString::FromUTF8(value)), contest) << value;
    EXPECT_EQ(S(CabrilloContestName(0)), "UNKNOWN");
    EXPECT_EQ(S(CabrilloContestName(12)), "CQ WorldWide DX");
}

// The search order is the ranks the contests give their values: two
// values with one rank would leave it to the table's order.
TEST(CabrilloContest, OtherLoggersValuesEachHaveTheirOwnRank)
{
    // Collects the values by rank over the whole contest table, so a clash between two different
    // contests is found as well as one within a contest.
    std::map<int, std::string> valueOfRank;
    for (int contest = 0; contest < ContestCount; ++contest)
        for (const CabrilloFacts::OtherLoggerValue& other : DescriptorOf(contest).cabrillo.otherLoggerValues) {
            // emplace does not replace an entry that is there, so on a clash `kept` still points
            // at the first holder of the rank and the message can name both values.
            const auto [kept, added] = valueOfRank.emplace(other.rank, other.value);
            EXPECT_TRUE(added) << other.value << " and " << kept->second << " share rank " << other.rank;
        }
}

// The Cabrillo log each contest writes through the common dialog, read
// back, names that contest in either mode; no two contests write the same
// value.
TEST(CabrilloContest, EveryContestsOwnLogNamesItsContest)
{
    // Maps a written CONTEST value to the contest that wrote it. It fills up over the whole loop,
    // so a value used by two contests is caught when the second one comes.
    std::map<std::string, int> writers;
    for (int contest = 1; contest < ContestCount; ++contest) {
        const ContestDescriptor& described = DescriptorOf(contest);
        // Contests that put out something else, or that have a dialog of their own, do not write
        // through the common dialog and are left out here.
        if (described.review.output != ReviewOutput::Cabrillo || described.ownOutputDialog)
            continue;
        // Some contests write one value for CW and another for SSB, so both mode choices are
        // tried.
        for (const int modeSel : {0, 1}) {
            CabrilloForm form;
            form.contest = &DescriptorOf(contest);
            form.modeSel = modeSel;
            form.ownCall = form.callSign = wxT("VK3ABC");
            const CabrilloQsoContext ctx{&DescriptorOf(contest), wxT("VK3ABC"), form.category, wxT("Locl"), wxT("pc1")};
            // The contact list is empty: only the header is written and read, which is enough, as
            // the contest is named there.
            const CabrilloReadResult read =
                ReadCabrillo(CabrilloBytes(CabrilloLines(form, {}, ctx)), DescriptorOf(contest));
            ASSERT_TRUE(read.contestLine) << described.name;
            EXPECT_EQ(read.contestNo, contest) << described.name << ": CONTEST: " << S(read.contestValue);
            const auto [kept, added] = writers.emplace(S(read.contestValue), contest);
            // A contest that writes the same value in both modes meets its own entry the second
            // time; that is fine as long as the entry is its own.
            EXPECT_TRUE(added || kept->second == contest)
                << S(read.contestValue) << " written by " << kept->second << " and " << contest;
        }
    }
    EXPECT_EQ(writers.count("SPDX"), 1u);  // the Cabrillo 2.0 log as well
    // Every contest with a Cabrillo name writes such a log.
    for (int contest = 1; contest < ContestCount; ++contest)
        if (DescriptorOf(contest).cabrillo.name) {
            // The map is keyed by value, so the contest has to be searched for among the second
            // parts. This is the check in the other direction: a contest with a Cabrillo name that
            // the loop above left out would fail here.
            EXPECT_TRUE(std::any_of(writers.begin(), writers.end(), [&](const auto& w) { return w.second == contest; }))
                << DescriptorOf(contest).name;
        }
}

// One fixture per fault: the line and the reason are named, nothing is kept.
TEST(CabrilloRead, BrokenFilesNameEachBadLine)
{
    struct Case {
        const char* file;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"truncated_line.log", 5, "too few fields"},
        {"bad_time.log", 5, "bad time \"2460\""},
        {"text_frequency.log", 5, "unknown frequency or band \"fourteen\""},
        {"unknown_band.log", 5, "unknown frequency or band \"10120\""},
        {"junk_bytes.log", 5, "unreadable characters"},
        {"quotes_in_calls.log", 5, "bad call sign \"O'BRIEN\""},
        {"not_cabrillo.log", 1, "not a Cabrillo log"},
    };
    for (const Case& c : cases) {
        const CabrilloReadResult r = ReadCabrillo(Fixture(c.file), DescriptorOf(12));
        ASSERT_FALSE(r.bad.empty()) << c.file;
        EXPECT_EQ(r.bad[0].number, c.line) << c.file;
        EXPECT_NE(r.bad[0].reason.Find(wxString::FromUTF8(c.reason)), wxNOT_FOUND) << c.file << ": " << r.bad[0].reason;
        EXPECT_TRUE(r.rows.empty()) << c.file;
    }
    // Every bad line is listed, not only the first.
    EXPECT_EQ(ReadCabrillo(Fixture("unknown_band.log"), DescriptorOf(12)).bad.size(), 2u);
    EXPECT_EQ(ReadCabrillo(Fixture("quotes_in_calls.log"), DescriptorOf(12)).bad.size(), 2u);
    // A bad line is listed as its number, counted from 1, and its reason, with a line feed after
    // it.
    EXPECT_EQ(S(BadLinesText(ReadCabrillo(Fixture("bad_time.log"), DescriptorOf(12)).bad)),
              "Line 5: bad time \"2460\"\n");
    // An empty input is an error with one bad line, not a sound log without contacts.
    EXPECT_TRUE(ReadCabrillo("", DescriptorOf(12)).bad.size() == 1);
}

TEST(CabrilloRead, OwnLayoutsBandValuesAndExchanges)
{
    const CabrilloReadResult r = ReadCabrillo(Fixture("own_layouts.log"), DescriptorOf(1));
    ASSERT_TRUE(r.bad.empty()) << BadLinesText(r.bad);
    EXPECT_EQ(S(r.contestValue), "WIA-REMEMBRANCE");
    EXPECT_EQ(r.contestNo, 1);
    ASSERT_EQ(r.rows.size(), 3u);  // the line after END-OF-LOG: is not read
    struct Want {
        const char *time, *mode, *band, *iBand, *freq, *call, *home, *sent, *rcvd;
    };
    // The three contacts fall in the minute 08:07 and are put five seconds apart to keep their
    // order. Mode and band come back in the padded form the log stores, three and six characters
    // wide. The frequency is kept as written, and "/P" is taken off for the home call only.
    const Want want[] = {
        {"2026-08-15 08:07:00", "CW ", " 80 m ", "   3.5", "3550", "VK2XY", "VK2XY", "001", "007"},
        {"2026-08-15 08:07:05", "SSB", " 40 m ", "     7", "7050", "VK4ZZ", "VK4ZZ", "002", "012"},
        {"2026-08-15 08:07:10", "FM ", "  6 m ", "    50", "50", "VK5ABC/P", "VK5ABC", "003", "003"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const ContactRow& row = r.rows[i];
        EXPECT_EQ(S(row.zDTime), want[i].time);
        EXPECT_EQ(S(row.Mode), want[i].mode);
        EXPECT_EQ(S(row.Band), want[i].band);
        EXPECT_EQ(S(row.Freq), want[i].freq);
        EXPECT_EQ(S(row.callSign), want[i].call);
        EXPECT_EQ(S(row.homeSign), want[i].home);
        EXPECT_EQ(S(row.nmbSent), want[i].sent);
        EXPECT_EQ(S(row.nmbRcvd), want[i].rcvd);
        EXPECT_EQ(S(row.Status), " ");
    }
    // CQ WPX writes four digits, CQ WW two; a text exchange stays as sent.
    const std::string wpx = "START-OF-LOG: 3.0\nQSO: 14025 CW 2026-05-30 0000 VK3ABC 599 7 K1AB 599 ABC\n";
    // The digits follow the contest the log is read for, not the file: the same line gives "0007"
    // for contest 13 and "07" for contest 12. "ABC" is no number and is not padded.
    EXPECT_EQ(S(ReadCabrillo(wpx, DescriptorOf(13)).rows.at(0).nmbSent), "0007");
    EXPECT_EQ(S(ReadCabrillo(wpx, DescriptorOf(13)).rows.at(0).nmbRcvd), "ABC");
    EXPECT_EQ(S(ReadCabrillo(wpx, DescriptorOf(12)).rows.at(0).nmbSent), "07");
}

// Cabrillo times stop at the minute, so the reader makes up the seconds. These checks fix how it
// spreads contacts that share a minute and what happens when the minute is full.
TEST(CabrilloRead, SecondsWithinAMinute)
{
    auto log = [](int count) {
        std::string text = "START-OF-LOG: 3.0\n";
        for (int i = 0; i < count; ++i)
            text += "QSO: 14025 CW 2026-05-30 1234 VK3ABC 599 1 K" + std::to_string(i) + "AB 599 2\n";
        return text;
    };
    const CabrilloReadResult three = ReadCabrillo(log(3), DescriptorOf(12));
    ASSERT_EQ(three.rows.size(), 3u);
    EXPECT_EQ(S(three.rows[0].zDTime), "2026-05-30 12:34:00");
    EXPECT_EQ(S(three.rows[1].zDTime), "2026-05-30 12:34:05");
    EXPECT_EQ(S(three.rows[2].zDTime), "2026-05-30 12:34:10");
    // In steps of five seconds the thirteenth contact would land on second 60, outside its minute.
    // The step shrinks to one second instead, which puts it on second 12.
    const CabrilloReadResult thirteen = ReadCabrillo(log(13), DescriptorOf(12));
    ASSERT_EQ(thirteen.rows.size(), 13u);
    EXPECT_EQ(S(thirteen.rows[12].zDTime), "2026-05-30 12:34:12");
    EXPECT_EQ(ReadCabrillo(log(60), DescriptorOf(12)).rows.size(), 60u);
    // Sixty contacts still fit, one for each second. The 61st has no second left, so its line, 62
    // with the header counted, is a bad line, and the whole file gives no rows.
    const CabrilloReadResult many = ReadCabrillo(log(61), DescriptorOf(12));
    ASSERT_EQ(many.bad.size(), 1u);
    EXPECT_EQ(many.bad[0].number, 62);
    EXPECT_TRUE(many.rows.empty());
}

// Lines are read one at a time: a line of any length outside the contacts
// changes nothing, a contact line longer than the bound is a bad line, and
// bad lines are kept up to a bound and counted beyond it.
TEST(CabrilloRead, LongLinesAndManyBadLines)
{
    const std::string head = "START-OF-LOG: 3.0\nCONTEST: CQ-WW-CW\n";
    const std::string contacts = "QSO: 14025 CW 2026-05-30 1234 VK3ABC 599 1 K1AB 599 2\n"
                                 "QSO: 14025 CW 2026-05-30 1234 VK3ABC 599 1 K2AB 599 2\n";
    const CabrilloReadResult plain = ReadCabrillo(head + contacts, DescriptorOf(12));
    ASSERT_EQ(plain.rows.size(), 2u);
    // Three times the bound for a line, put before and after the contacts: the reader has to pass
    // over it without losing its place and without taking it for a fault.
    const std::string soapbox = "SOAPBOX: " + std::string(3 * CabrilloLongestLine, 'x') + "\n";
    const CabrilloReadResult chatty = ReadCabrillo(head + soapbox + contacts + soapbox, DescriptorOf(12));
    ASSERT_EQ(chatty.rows.size(), 2u);
    EXPECT_EQ(S(chatty.rows[1].zDTime), S(plain.rows[1].zDTime));
    EXPECT_EQ(S(chatty.rows[1].callSign), "K2AB");

    const std::string padded = "QSO: 14025 CW 2026-05-30 1234 VK3ABC 599 1 K3AB 599 2" +
                               std::string(CabrilloLongestLine, ' ') + "\n";
    const CabrilloReadResult longLine = ReadCabrillo(head + contacts + padded, DescriptorOf(12));
    ASSERT_EQ(longLine.bad.size(), 1u);
    EXPECT_EQ(longLine.bad[0].number, 5);
    EXPECT_EQ(S(longLine.bad[0].reason), "line too long");
    EXPECT_TRUE(longLine.rows.empty());

    std::string broken = head;
    // Nine broken lines, numbers 3 to 11.
    for (int i = 0; i < 9; ++i)
        broken += "QSO: 14025 CW 2026-05-30 2460 VK3ABC 599 1 K1AB 599 2\n";
    const CabrilloReadResult many = ReadCabrillo(broken, DescriptorOf(12), 4);
    EXPECT_EQ(many.badCount, 9);
    ASSERT_EQ(many.bad.size(), 4u);
    EXPECT_EQ(many.bad[3].number, 6);
    EXPECT_EQ(S(BadLinesText(many.bad, 3, many.badCount)),
              "Line 3: bad time \"2460\"\nLine 4: bad time \"2460\"\nLine 5: bad time \"2460\"\n... and 6 more\n");
}

// Works on an empty log in contest 12, so a file naming another contest, or none, makes the import
// ask first. The tests pass 1800000000 as the present time, which makes the keys of stored
// contacts predictable.
class CabrilloImportTest : public testing_support::ContestFolderTest {
protected:
    void SetUp() override
    {
        // The base class sets up the folder and the shell first; the values and the log table
        // below are put on top of that.
        ContestFolderTest::SetUp();
        Shell().ContestNumber = 12;
        Config().cf_ContestNo = 12;
        SetField(Config().cf_Contest, wxT("CQ WorldWide DX          "));
        SetField(Config().cf_OwnCall, wxT("VK3ABC"));
        SetField(Config().cf_BaseCall, wxT("VK3ABC"));
        OpenLogTable();
        FreeContestDb();
    }
    // Only writes the bytes and gives the path back; the test runs the import itself. The name is
    // fixed, so a second call replaces the first file.
    std::string Import(const std::string& bytes)
    {
        const std::string path = dir.file("in.log");
        testing_support::WriteFile(path, bytes);
        return path;
    }
    // Gives the log as texts, one for each contact, with the columns joined by "|". Sorting by row
    // id shows the order of storing, so comparing two results finds lost, added, changed and
    // reordered contacts.
    std::vector<std::string> Rows(const char* columns = "sql_zDTime, sql_callSign, sql_Seq")
    {
        ContestDbUse use;
        std::vector<std::string> rows;
        wxSQLite3ResultSet rs =
            use.db().ExecuteQuery(wxString::Format(wxT("SELECT %s FROM contLog ORDER BY sql_rowId;"), columns));
        while (rs.NextRow()) {
            std::string row;
            for (int i = 0; i < rs.GetColumnCount(); ++i)
                row += (i ? "|" : "") + S(rs.GetAsString(i));
            rows.push_back(row);
        }
        return rows;
    }
    // Puts in one contact whose key, 1790000000, lies below the time the tests pass, so a test can
    // see which of the two the new keys start from.
    void Seed()
    {
        ContestDbUse use;
        use.db().ExecuteUpdate(
            "INSERT INTO contLog (sql_zDTime, sql_callSign, sql_Seq) VALUES ('2026-11-28 00:00:00', 'W1AW', '1790000000');");
    }
};

TEST_F(CabrilloImportTest, BrokenFilesLeaveTheLogRowForRow)
{
    Seed();
    const std::vector<std::string> before = Rows();
    for (const char* file : {"truncated_line.log", "bad_time.log", "text_frequency.log", "unknown_band.log",
                             "junk_bytes.log", "quotes_in_calls.log", "not_cabrillo.log"}) {
        // A new asker for each file, so the count below is of this import's messages alone: one
        // message that lists the lines and names the file.
        ScriptedAsker asker;
        EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(FixturePath(std::string("cabrillo/") + file)), 1800000000),
                  CabrilloImportOutcome::BadLines)
            << file;
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_NE(asker.asked[0].text.Find(wxT("Line ")), wxNOT_FOUND);
        EXPECT_NE(asker.asked[0].text.Find(wxString::FromUTF8(file)), wxNOT_FOUND);
        EXPECT_EQ(Rows(), before) << file;
    }
    ScriptedAsker asker;
    // A missing file and a path of blanks are told apart from a file with bad lines: the outcome
    // is NotRead, and the log stays as it was here too.
    EXPECT_EQ(ImportCabrilloFile(dir.wxPath() + wxT("/missing.log"), 1800000000), CabrilloImportOutcome::NotRead);
    EXPECT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(ImportCabrilloFile(wxT("   "), 1800000000), CabrilloImportOutcome::NotRead);
    EXPECT_EQ(Rows(), before);
}

TEST_F(CabrilloImportTest, ContestQuestionAndKeysCountingDown)
{
    Seed();
    const std::string path = FixturePath("cabrillo/no_contest.log");
    {
        ScriptedAsker asker;
        // The file names no contest, so it counts as 'UNKNOWN' and the question comes up. No ends
        // the import before anything is stored.
        asker.Queue(Answer::No);
        EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(path), 1800000000), CabrilloImportOutcome::Declined);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(S(asker.asked[0].text),
                  "The log being imported is for 'UNKNOWN' contest!\n\nIt can be imported, but will be evaluated as for "
                  "'CQ WorldWide DX' contest.\n\n             Continue?");
        EXPECT_EQ(S(asker.asked[0].caption), "Import Verification:");
        EXPECT_EQ(Rows().size(), 1u);
    }
    const std::string two =
        "START-OF-LOG: 3.0\r\nCONTEST: CQ-WW-CW\r\n"
        "QSO: 14025 CW 2026-11-28 0001 VK3ABC 599 30 K1AB 599 5\r\n"
        "QSO: 21025 CW 2026-11-28 0001 VK3ABC 599 30 O1AB 599 14\r\nEND-OF-LOG:\r\n";
    ScriptedAsker asker;
    int count = 0;
    // The file's contest is the current one, so it is stored without a question and the number of
    // contacts comes back through the pointer.
    EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(Import(two)), 1800000000, &count), CabrilloImportOutcome::Imported);
    EXPECT_TRUE(asker.asked.empty());  // the file's contest is the current one
    EXPECT_EQ(count, 2);
    // New keys count down from the lowest one in the log, not from the time passed in: 1790000000
    // gives 1789999999 and then 1789999998, so they cannot meet the seeded key. The second contact
    // shares its minute with the first and is moved to second 05.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2026-11-28 00:00:00|W1AW|1790000000",
                                                "2026-11-28 00:01:00|K1AB|1789999999",
                                                "2026-11-28 00:01:05|O1AB|1789999998"}));
    // The band is worked out from the frequency: 21025 becomes " 15 m " and the padded number 21.
    EXPECT_EQ(Rows("sql_Band, sql_iBand, sql_nmbRcvd")[2], " 15 m |    21|14");
}

// The file is read twice, a line at a time: its bad lines beyond those
// listed are counted, and a sound file of many lines stores every contact.
TEST_F(CabrilloImportTest, ManyLinesAreReadAndCounted)
{
    std::string log = "START-OF-LOG: 3.0\nCONTEST: CQ-WW-CW\n";
    // One contact a minute: i / 1440 gives the day and i % 1440 the minute of that day, with zeros
    // put in front of single digits. No two contacts share a minute, so the seconds stay 00.
    for (int i = 0; i < 2000; ++i)
        log += "QSO: 14025 CW 2026-11-" + std::to_string(10 + i / 1440 % 10) + " " + (i % 1440 / 60 < 10 ? "0" : "") +
               std::to_string(i % 1440 / 60) + (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
               " VK3ABC 599 30 K1AB 599 5\n";
    {
        ScriptedAsker asker;
        int count = 0;
        ASSERT_EQ(ImportCabrilloFile(wxString::FromUTF8(Import(log)), 1800000000, &count),
                  CabrilloImportOutcome::Imported);
        EXPECT_EQ(count, 2000);
        const std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size(), 2000u);
        // For i = 1999 the day is 10 + 1 and the minute 559, which is 09:19. The log was empty, so
        // the keys count down from the time passed in, and the 2000th is 1800000000 - 2000.
        EXPECT_EQ(rows[1999], "2026-11-11 09:19:00|K1AB|1799998000");
    }
    std::string bad = "START-OF-LOG: 3.0\nCONTEST: CQ-WW-CW\n";
    for (int i = 0; i < 40; ++i)
        bad += "QSO: 14025 XX 2026-11-28 0001 VK3ABC 599 30 K1AB 599 5\n";
    ScriptedAsker asker;
    EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(Import(bad)), 1800000000), CabrilloImportOutcome::BadLines);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(S(asker.asked[0].text).find("Line 32: unknown mode \"XX\"\n... and 10 more\n") != std::string::npos)
        << S(asker.asked[0].text);
    // The contacts of the first import are still there; the failed one neither added nor removed
    // any.
    EXPECT_EQ(Rows().size(), 2000u);
}

// The file is checked in its first reading and stored in its second; one
// that reads otherwise the second time (rewritten with other calls of the
// same shape, cut, grown past END-OF-LOG:, or made unsound, while the
// contest question is read) stores nothing and says so.  A new file put in
// its place is not the file being read: the one checked is imported whole.
TEST_F(CabrilloImportTest, AFileChangedBetweenItsReadingsStoresNothing)
{
    Seed();
    const std::vector<std::string> before = Rows();
    // The file names another contest than the current one on purpose: the question this brings up
    // comes between the two readings, and that is where the file is changed.
    const std::string head = "START-OF-LOG: 3.0\nCONTEST: CQ-WPX-CW\n";
    const auto qso = [](const char* call) {
        return std::string("QSO: 14025 CW 2026-11-28 0001 VK3ABC 599 30 ") + call + " 599 5\n";
    };
    const std::string checked = head + qso("K1AB") + qso("O1AB") + "END-OF-LOG:\n";
    const std::string path = Import(checked);
    // The first change keeps the length of the file and the number of contacts, so comparing sizes
    // or counts would not notice it. The third adds a contact after END-OF-LOG:, where the reader
    // has already stopped taking contacts.
    const std::pair<const char*, std::string> changes[] = {
        {"other calls", head + qso("K9ZZ") + qso("O9ZZ") + "END-OF-LOG:\n"},
        {"cut", head + qso("K1AB")},
        {"grown", checked + qso("W1AW")},
        {"unsound", head + qso("K1AB") + "QSO: 14025 XX\n"},
    };
    for (const auto& [what, bytes] : changes) {
        // The earlier round left its changed file behind, so the sound one is put back before the
        // first reading.
        testing_support::WriteFile(path, checked);
        ScriptedAsker asker;
        asker.Queue(Answer::Yes);
        // Runs while the question is open and writes into the same file. `bytes = bytes` makes a
        // copy under its own name, because a structured binding cannot be captured directly in
        // C++17.
        asker.whileAsked = [&path, bytes = bytes] { testing_support::WriteFile(path, bytes); };
        EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(path), 1800000000), CabrilloImportOutcome::Changed) << what;
        // The contest question comes first, then the message that the file has changed.
        ASSERT_EQ(asker.asked.size(), 2u) << what;
        EXPECT_EQ(S(asker.asked[1].text), "The file\n\n" + path +
                                              "\n\nchanged while it was read. Nothing was imported.\n\n"
                                              "Import it again once it is no longer being written.");
        EXPECT_EQ(S(asker.asked[1].caption), "Import Cabrillo Log File");
        EXPECT_EQ(Rows(), before) << what;
    }

    testing_support::WriteFile(path, checked);
    ScriptedAsker asker;
    asker.Queue(Answer::Yes);
    // The rename puts another file under the name, while the file already open keeps its old
    // contents. The import therefore goes on with K1AB and O1AB, and K9ZZ never appears.
    asker.whileAsked = [&path, &head, &qso] {
        testing_support::WriteFile(path + ".new", head + qso("K9ZZ"));
        ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    };
    int count = 0;
    EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(path), 1800000000, &count), CabrilloImportOutcome::Imported);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Rows("sql_callSign"), (std::vector<std::string>{"W1AW", "K1AB", "O1AB"}));
}

TEST_F(CabrilloImportTest, EmptyLogKeysStartBelowNow)
{
    const std::string one = "START-OF-LOG: 3.0\nCONTEST: CQ-WW-SSB\nQSO: 7050 PH 2026-11-28 0001 VK3ABC 59 30 K1AB 59 5\n";
    ScriptedAsker asker;
    EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(Import(one)), 1800000000), CabrilloImportOutcome::Imported);
    // With no key in the log the count starts from the time passed in, and the first contact gets
    // one less than it.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2026-11-28 00:01:00|K1AB|1799999999"}));
    const std::string none = "START-OF-LOG: 3.0\nCONTEST: CQ-WW-SSB\nEND-OF-LOG:\n";
    // A file without contacts has no bad line, so it is neither a failure to read nor an import
    // and has its own outcome.
    EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(Import(none)), 1800000000), CabrilloImportOutcome::NoContacts);
}

// A pipe or a device is refused at once; Cancel while storing leaves the
// log as it was, and nothing is re-scored.
TEST_F(CabrilloImportTest, PipesAreRefusedAndCancelKeepsTheLog)
{
    Seed();
    const std::vector<std::string> before = Rows();
    const std::string fifo = dir.file("pipe.log");
    // Opening a pipe for reading waits until someone writes to it, and /dev/zero never ends, so
    // the kind of file has to be checked before reading or the import would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        ScriptedAsker asker;
        EXPECT_EQ(ImportCabrilloFile(wxString::FromUTF8(path), 1800000000), CabrilloImportOutcome::NotRead) << path;
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_NE(asker.asked[0].text.Find(wxT("not a file")), wxNOT_FOUND) << asker.asked[0].text;
    }
    std::string log = "START-OF-LOG: 3.0\nCONTEST: CQ-WW-SSB\n";
    // Times run from 1000 to 1059 and then start again, so 1500 contacts put 25 in each minute,
    // well within the sixty that fit.
    for (int i = 0; i < 1500; ++i)
        log += "QSO: 7050 PH 2026-11-28 " + std::to_string(1000 + i % 60) + " VK3ABC 59 30 K" +
               std::to_string(i % 10) + "AB 59 5\n";
    const std::string path = Import(log);
    // The progress callback says true this many times and then false, which cancels: 0 stops at
    // the first call, 2 at the third. Contacts stored before that point must be taken out again,
    // so the log is compared as a whole.
    for (const int cancelAfter : {0, 1, 2}) {
        ScriptedAsker asker;
        int calls = 0;
        bool rescored = false;
        EXPECT_EQ(ImportCabrilloFile(
                      wxString::FromUTF8(path), 1800000000, nullptr,
                      [&rescored](const ContestDescriptor&, const wxString&) { rescored = true; },
                      [&calls, cancelAfter](int, int) { return calls++ < cancelAfter; }),
                  CabrilloImportOutcome::Cancelled)
            << cancelAfter;
        EXPECT_EQ(Rows(), before);
        EXPECT_FALSE(rescored);
    }
}

// Every contest's file, as our writer makes it, reads back contact for contact.
TEST(CabrilloRoundTrip, OurFilesReadBack)
{
    std::vector<CabrilloQso> qsos;
    auto add = [&](const char* time, const char* band, const char* freq, const char* mode, const char* call,
                   const char* sent, const char* rcvd) {
        CabrilloQso q = testing_support::MakeQso(time, band, freq, mode, call, sent, rcvd);
        // The received report differs from the sent one, which MakeQso sets to "59", so a mix-up
        // of the two columns would show.
        q.rptRcvd = wxT("57");
        q.points = wxT("2");
        q.status = wxT(" ");
        qsos.push_back(q);
    };
    add("2026-08-15 08:07:00", " 80 m ", "3550", "SSB", "VK2XY", "001", "012");
    // Without a frequency the line carries only what the writer makes of the band, and the reader
    // must get " 40 m " from it.
    add("2026-08-15 08:07:05", " 40 m ", "", "CW ", "ZL1AB/P", "002", "100");
    add("2026-08-15 09:00:00", " 20 m ", "14210", "SSB", "VK4ABC", "003", "999");
    for (int contest : {1, 2, 3, 8, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23}) {
        CabrilloForm form;
        form.contest = &DescriptorOf(contest);
        form.ownCall = wxT("VK3ABC");
        form.callSign = wxT("VK3ABC");
        form.category = wxT("Multi Op - Two Tx");
        // Contest 18 takes its category from this field, the others from the one above; both are
        // set, so one form serves the whole list.
        form.spdxCategory = wxT("SOAB MIXED HP");
        CabrilloQsoContext ctx{&DescriptorOf(contest), wxT("VK3ABC"), form.category, wxT("Locl"), wxT("pc1")};
        const std::string bytes = CabrilloBytes(CabrilloLines(form, qsos, ctx));
        const CabrilloReadResult r = ReadCabrillo(bytes, DescriptorOf(contest));
        ASSERT_TRUE(r.bad.empty()) << contest << "\n" << BadLinesText(r.bad);
        EXPECT_EQ(r.contestNo, contest);
        ASSERT_EQ(r.rows.size(), qsos.size()) << contest;
        for (std::size_t i = 0; i < qsos.size(); ++i) {
            // Only date, hour and minute are compared, as the file holds no seconds and the reader
            // makes up its own.
            EXPECT_EQ(r.rows[i].zDTime.Left(16), qsos[i].zDTime.Left(16));
            EXPECT_EQ(r.rows[i].Band, qsos[i].band);
            EXPECT_EQ(r.rows[i].Mode, qsos[i].mode);
            EXPECT_EQ(r.rows[i].callSign, qsos[i].callSign);
            EXPECT_EQ(r.rows[i].rptSent, qsos[i].rptSent);
            EXPECT_EQ(r.rows[i].rptRcvd, qsos[i].rptRcvd);
            // Numbers are not compared for these contests because the text may change on the way:
            // for contest 12 a sent "001" has its own width of two digits, for contest 13 of four.
            // For the others the text must come back unchanged, leading zeros included.
            const bool wide = contest == 1 || contest == 12 || contest == 13;
            if (!wide) {
                EXPECT_EQ(r.rows[i].nmbSent, qsos[i].nmbSent) << contest;
                EXPECT_EQ(r.rows[i].nmbRcvd, qsos[i].nmbRcvd) << contest;
            }
        }
    }
}

}  // namespace
