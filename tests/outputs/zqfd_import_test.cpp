// Reading a field-day listing back into the log: our own listing round trip,
// the next day across month and year ends, damaged and hostile files (one
// fixture per fault) with a reason per skipped line and the earlier log left
// row for row, the warning on a log that holds contacts, and the keys.
#include "contests/contest_descriptor.h"
#include "core/config_record.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/zqfd_import.h"
#include "outputs/zqfd_log.h"
#include "support/db_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <sys/stat.h>
#include <wx/wxsqlite3.h>

#include <string>
#include <vector>

namespace {

using testing_support::FixturePath;
using testing_support::ReadFile;
using testing_support::ScriptedAsker;

wxString U(const char* text) { return wxString::FromUTF8(text); }
std::string S(const wxString& text) { return std::string(text.utf8_str()); }

ZqRow Row(const char* time, const char* band, const char* iBand, const char* mode, const char* call,
          const char* rpt, const char* sent, const char* rcvd, const char* status = " ", const char* name = "")
{
    ZqRow r;
    r.zDTime = time;
    r.band = band;
    r.iBand = iBand[0] ? std::string(iBand) : S(BandToMHz(U(band)));
    r.mode = mode;
    r.callSign = call;
    r.rptSent = rpt;
    r.nmbSent = sent;
    r.rptRcvd = rpt;
    r.nmbRcvd = rcvd;
    r.points = "4";
    r.status = status;
    r.heading = "210/45";
    r.name = name;
    return r;
}

// A log of every mode, HF and VHF bands, the band past the listing's
// table, a long call, a duplicate and a contact after midnight.
std::vector<ZqRow> SampleLog()
{
    return {
        Row("2026-10-10 01:00:00", " 20 m ", "", "CW ", "VK2AA", "599", "001", "017"),
        Row("2026-10-10 01:00:00", " 20 m ", "", "SSB", "VK2BB", "59", "002", "1234"),
        Row("2026-10-10 02:15:00", "  6 m ", "", "FM ", "VK3CC/P", "59", "003", "002", " ", "QF22ab 123"),
        Row("2026-10-10 03:30:00", "  2 m ", "", "AM ", "VK4DD", "59", "004", "009", "D", "QG62"),
        Row("2026-10-10 04:00:00", " 70 cm", "", "DIG", "VK5EEEEEEEEEE", "599", "005", "100"),
        Row("2026-10-10 05:00:00", "=>1mm", "", "xyz", "VK6FF", "599", "006", "101", "I"),
        Row("2026-10-11 00:30:00", " 80 m ", "", "CW ", "VK7GG", "599", "007", "102"),
    };
}

ZqForm SampleForm()
{
    ZqForm form;
    form.header.name = wxT("Jo Bloggs");
    form.header.operators = wxT("VK3ABC VK3DEF VK3GHI\nVK3JKL");  // the first line makes a row-like line
    form.ownCall = wxT("VK3ABC");
    form.actvLctr = wxT("QF22AB");
    form.multiOp = 1;
    form.section = wxString::FromUTF8(ZqSections[1]);  // All Band/Phone: CW rows show dashes
    form.today = wxT("12/12/2026");
    return form;
}

}  // namespace

TEST(ZqfdImportPlan, OwnListingReadsBackToTheSameContacts)
{
    const std::vector<ZqRow> log = SampleLog();
    const ZqImportPlan plan = PlanZqImport(ZqLogBytes(SampleForm(), log), wxT("2026-10-10"), wxT("QF22AB"));
    // Only the operators line has ":" at column 10 among the summary lines.
    ASSERT_EQ(plan.skipped.size(), 1u);
    EXPECT_EQ(S(plan.skipped[0].reason), "not a contact row of the listing");
    ASSERT_EQ(plan.rows.size(), log.size());
    // The listing is in band order; match each row by its call.
    for (const ZqRow& want : log) {
        const ContactRow* got = nullptr;
        for (const ContactRow& r : plan.rows)
            if (S(r.callSign) == want.callSign)
                got = &r;
        ASSERT_NE(got, nullptr) << want.callSign;
        const std::string call = want.callSign;
        const std::string mode = want.mode == "xyz" ? "???" : want.mode;
        EXPECT_EQ(S(got->zDTime), want.zDTime.substr(0, 16) + ":00") << call;
        EXPECT_EQ(S(got->Band), want.band) << call;
        EXPECT_EQ(S(got->iBand), want.iBand) << call;
        EXPECT_EQ(S(got->Mode), mode) << call;
        EXPECT_EQ(S(got->homeSign), call == "VK3CC/P" ? "VK3CC" : call) << call;
        EXPECT_EQ(S(got->rptSent), want.rptSent) << call;
        EXPECT_EQ(S(got->nmbSent), want.nmbSent) << call;
        EXPECT_EQ(S(got->rptRcvd), want.rptRcvd) << call;
        EXPECT_EQ(S(got->nmbRcvd), want.nmbRcvd) << call;
        EXPECT_EQ(S(got->Status), " ") << call;
        EXPECT_EQ(S(got->ALctr), "QF22AB") << call;
        // Only a 6- or 8-character locator is listed, so only it comes back.
        EXPECT_EQ(S(got->Name), call == "VK3CC/P" ? "QF22ab" : "") << call;
        EXPECT_TRUE(got->Points.empty() && got->Heading.empty() && got->Freq.empty()) << call;
    }

    // A call of 14 characters or more runs into the sent exchange.
    const ZqImportPlan joined = PlanZqImport(
        ZqLogBytes(SampleForm(), {Row("2026-10-10 01:00:00", " 20 m ", "14", "CW ", "VK2ABCDEFGHIJK", "599", "1", "2")}),
        wxT("2026-10-10"), wxString());
    ASSERT_EQ(joined.skipped.size(), 2u);
    EXPECT_EQ(S(joined.skipped[1].reason), "call sign joined to the exchange \"VK2ABCDEFGHIJK5991\"");

    // Six-hour entries: rows after the cut (blank score columns) come too.
    ZqForm six = SampleForm();
    six.sixHour = true;
    EXPECT_EQ(PlanZqImport(ZqLogBytes(six, log), wxT("2026-10-10"), wxString()).rows.size(), log.size());
}

TEST(ZqfdImportPlan, HourZeroIsTheNextCalendarDay)
{
    const std::string rows =
        "        00:30   14    CW   VK2AA         599001    599002     2        \n"
        "        01:15   14    CW   VK2BB         599001    599002     2        \r\n";
    const std::pair<const char*, const char*> cases[] = {
        {"2026-10-10", "2026-10-11"}, {"2026-10-31", "2026-11-01"}, {"2026-12-31", "2027-01-01"},
        {"2028-02-28", "2028-02-29"}, {"2027-02-28", "2027-03-01"},
    };
    for (const auto& [start, next] : cases) {
        const ZqImportPlan plan = PlanZqImport(rows, U(start), wxString());
        ASSERT_EQ(plan.rows.size(), 2u) << start;
        EXPECT_EQ(S(plan.rows[0].zDTime), std::string(next) + " 00:30:00");
        EXPECT_EQ(S(plan.rows[1].zDTime), std::string(start) + " 01:15:00");
    }
}

// One fixture per fault: each bad line is named with its reason, the good
// rows around it are read.
TEST(ZqfdImportPlan, DamagedFilesNameEachSkippedLine)
{
    struct Case {
        const char* file;
        std::vector<std::pair<int, const char*>> skipped;
    };
    const Case cases[] = {
        {"short_row.txt",
         {{10, "short row: the call or the exchanges are missing"},
          {11, "short row: the call or the exchanges are missing"}}},
        {"summary_lines.txt", {{10, "not a contact row of the listing"}, {11, "not a contact row of the listing"}}},
        {"bad_time.txt", {{10, "bad time \"24:10\""}, {11, "bad time \"01:6x\""}}},
        {"unknown_band.txt", {{10, "unknown band \"   13 \""}, {11, "unknown mode \" RTTY\""}}},
        {"junk_bytes.txt", {{10, "unreadable characters"}, {11, "unreadable characters"}}},
        {"quotes.txt", {{10, "bad call sign \"O'BRIEN\""}, {11, "bad exchange \"599';\""}}},
    };
    for (const Case& c : cases) {
        const ZqImportPlan plan =
            PlanZqImport(ReadFile(FixturePath(std::string("zqfd/") + c.file)), wxT("2026-10-10"), wxString());
        ASSERT_EQ(plan.skipped.size(), c.skipped.size()) << c.file << "\n" << ZqSkippedText(plan.skipped);
        for (std::size_t i = 0; i < c.skipped.size(); ++i) {
            EXPECT_EQ(plan.skipped[i].number, c.skipped[i].first) << c.file;
            EXPECT_EQ(S(plan.skipped[i].reason), c.skipped[i].second) << c.file;
        }
        ASSERT_EQ(plan.rows.size(), 2u) << c.file;
        EXPECT_EQ(S(plan.rows[0].callSign), "VK2AA") << c.file;
        EXPECT_EQ(S(plan.rows[1].callSign), "VK2BB") << c.file;
    }
    EXPECT_EQ(S(ZqSkippedText({{3, wxT("bad time \"24:10\"")}, {9, wxT("unreadable characters")}})),
              "Line 3: bad time \"24:10\"\nLine 9: unreadable characters\n");
    // Nothing that looks like a row: no rows, nothing skipped.
    const ZqImportPlan empty = PlanZqImport("\f\n\tTarquell\n\n          Band Totals:\t", wxT("2026-10-10"), wxString());
    EXPECT_TRUE(empty.rows.empty() && empty.skipped.empty());
}

// The listing is read a line at a time: a line of any length that is no
// row changes nothing, a row longer than the bound is skipped, and skipped
// lines are kept up to a bound and counted beyond it.
TEST(ZqfdImportPlan, LongLinesAndManySkippedLines)
{
    const std::string rows = "        01:00   14    CW   VK2AA         599001    599002  2\n"
                             "        01:05   14    CW   VK2BB         599003    599004  2\n";
    const std::string noise = "\tTarquell " + std::string(3 * ZqLongestLine, '=') + "\n";
    const ZqImportPlan plan = PlanZqImport(noise + rows + noise, wxT("2026-10-10"), wxString());
    ASSERT_EQ(plan.rows.size(), 2u);
    EXPECT_TRUE(plan.skipped.empty());
    EXPECT_EQ(S(plan.rows[1].callSign), "VK2BB");
    EXPECT_EQ(S(plan.rows[1].nmbRcvd), "004");

    const std::string longRow = "        01:10   14    CW   VK2CC         599005    599006  2" +
                                std::string(ZqLongestLine, '-') + "\n";
    const ZqImportPlan cut = PlanZqImport(rows + longRow, wxT("2026-10-10"), wxString());
    EXPECT_EQ(cut.rows.size(), 2u);
    ASSERT_EQ(cut.skipped.size(), 1u);
    EXPECT_EQ(cut.skipped[0].number, 3);
    EXPECT_EQ(S(cut.skipped[0].reason), "line too long");

    std::string broken = rows;
    for (int i = 0; i < 9; ++i)
        broken += "        24:10   14    CW   VK2CC         599005    599006  2\n";
    const ZqImportPlan many = PlanZqImport(broken, wxT("2026-10-10"), wxString(), 3);
    EXPECT_EQ(many.rows.size(), 2u);
    EXPECT_EQ(many.skippedCount, 9);
    ASSERT_EQ(many.skipped.size(), 3u);
    EXPECT_EQ(S(ZqSkippedText(many.skipped, many.skippedCount)),
              "Line 3: bad time \"24:10\"\nLine 4: bad time \"24:10\"\nLine 5: bad time \"24:10\"\n... and 6 more\n");
}

namespace {

class ZqfdImportTest : public testing_support::ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        Shell().ContestNumber = 5;
        Config().cf_ContestNo = 5;
        SetField(Config().cf_OwnCall, wxT("VK3ABC"));
        SetField(Config().cf_BaseCall, wxT("VK3ABC"));
        SetField(Config().cf_StartDate, wxT("2026-10-10"));
        SetField(Config().cf_ActvLctr, wxT("QF22AB"));
        OpenLogTable();
        FreeContestDb();
    }
    std::vector<std::string> Rows()
    {
        ContestDbUse use;
        std::vector<std::string> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT * FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            std::string row;
            for (int i = 0; i < rs.GetColumnCount(); ++i)
                row += (i ? "|" : "") + (rs.IsNull(i) ? std::string("NULL") : S(rs.GetAsString(i)));
            rows.push_back(row);
        }
        return rows;
    }
    void Seed()
    {
        ContestDbUse use;
        use.db().ExecuteUpdate(
            "INSERT INTO contLog (sql_zDTime, sql_Band, sql_callSign, sql_Name, sql_Seq) VALUES "
            "('2026-10-10 01:00:00', ' 20 m ', 'O''BRIEN', 'it''s', '1790000000');");
    }
    ZqImportOutcome Import(const wxString& path, int* imported = nullptr)
    {
        return ImportZqTextLog(path, 1800000000, imported, [this](const ContestDescriptor& contest, const wxString& band) {
            rescored = std::to_string(contest.number) + S(band);
        });
    }
    wxString Fixture(const char* name) { return wxString::FromUTF8(FixturePath(std::string("zqfd/") + name)); }
    std::string rescored;
};

}  // namespace

TEST_F(ZqfdImportTest, ListingWrittenFromTheLogImportsBackRowForRow)
{
    const std::vector<ZqRow> log = SampleLog();
    const std::string path = dir.file("VK3ABC_LogToSubmit.TXT");
    testing_support::WriteFile(path, ZqLogBytes(SampleForm(), log));
    ScriptedAsker asker;
    int imported = 0;
    ASSERT_EQ(Import(wxString::FromUTF8(path), &imported), ZqImportOutcome::Imported);
    EXPECT_EQ(imported, 7);
    EXPECT_EQ(rescored, "5All");
    ASSERT_EQ(asker.asked.size(), 1u);  // an empty log: no warning, only the report
    EXPECT_EQ(S(asker.asked[0].text), "7 contacts imported from " + path +
                                          ".\n\nLines skipped:\nLine 20: not a contact row of the listing\n");
    std::vector<ZqRow> back;
    {
        ContestDbUse use;
        back = ReadZqRows(use.db());
        // The file made as the rows are read is the one made of them all.
        EXPECT_EQ(ZqLogBytes(SampleForm(), use.db()), ZqLogBytes(SampleForm(), back));
    }
    ASSERT_EQ(back.size(), log.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        // Same minute, band, mode, call and exchanges; the times keep file order.
        EXPECT_EQ(back[i].zDTime.substr(0, 16), log[i].zDTime.substr(0, 16));
        EXPECT_EQ(back[i].band, log[i].band);
        EXPECT_EQ(back[i].callSign, log[i].callSign);
        EXPECT_EQ(back[i].rptSent + back[i].nmbSent, log[i].rptSent + log[i].nmbSent);
        EXPECT_EQ(back[i].rptRcvd + back[i].nmbRcvd, log[i].rptRcvd + log[i].nmbRcvd);
    }
    // Keys count down from the clock in a log without keys, in file order.
    {
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog ORDER BY sql_rowId;");
        std::int64_t expect = 1800000000;
        while (rs.NextRow())
            EXPECT_EQ(S(rs.GetAsString(0)), std::to_string(--expect));
    }
}

TEST_F(ZqfdImportTest, DamagedFilesAddOnlyTheirSoundRowsAndKeepTheLog)
{
    Seed();
    const std::vector<std::string> before = Rows();
    std::size_t expected = before.size();
    for (const char* file :
         {"short_row.txt", "summary_lines.txt", "bad_time.txt", "unknown_band.txt", "junk_bytes.txt", "quotes.txt"}) {
        ScriptedAsker asker;
        asker.Queue(Answer::Yes);  // the log holds contacts: go on
        ASSERT_EQ(Import(Fixture(file)), ZqImportOutcome::Imported) << file;
        ASSERT_EQ(asker.asked.size(), 2u) << file;
        EXPECT_NE(asker.asked[0].text.Find(wxT("Continue?")), wxNOT_FOUND) << file;
        const wxString report = asker.asked[1].text;
        EXPECT_TRUE(report.StartsWith(wxT("2 contacts imported from "))) << file;
        EXPECT_NE(report.Find(wxT("Line 10: ")), wxNOT_FOUND) << report;
        EXPECT_NE(report.Find(wxT("Line 11: ")), wxNOT_FOUND) << report;
        const std::vector<std::string> now = Rows();
        expected += 2;
        ASSERT_EQ(now.size(), expected) << file;
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(now[i], before[i]) << file;
    }
    // Keys went on counting down below the smallest one.
    ContestDbUse use;
    wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT min(CAST(sql_Seq AS INTEGER)), count(DISTINCT sql_Seq) FROM contLog;");
    ASSERT_TRUE(rs.NextRow());
    EXPECT_EQ(rs.GetInt64(0).GetValue(), 1790000000 - 12);
    EXPECT_EQ(rs.GetInt(1), 13);
}

// The file is checked in its first reading and stored in its second; one
// that reads otherwise the second time (rewritten with other calls of the
// same shape, cut or grown while the warning about the logged contacts is
// read) stores nothing, says so and is not re-scored.  A new file put in its
// place is not the file being read: the one checked is imported whole.
TEST_F(ZqfdImportTest, AFileChangedBetweenItsReadingsStoresNothing)
{
    Seed();
    const std::vector<std::string> before = Rows();
    const auto row = [](const char* call) {
        return std::string("        01:10   14    CW   ") + call + "         599005    599006  2\n";
    };
    const std::string checked = row("VK2CC") + row("VK2DD");
    const std::string path = dir.file("in.txt");
    const std::pair<const char*, std::string> changes[] = {
        {"other calls", row("VK9XX") + row("VK9YY")},
        {"cut", row("VK2CC")},
        {"grown", checked + "\n"},
    };
    for (const auto& [what, bytes] : changes) {
        testing_support::WriteFile(path, checked);
        ScriptedAsker asker;
        asker.Queue(Answer::Yes);
        asker.whileAsked = [&path, bytes = bytes] { testing_support::WriteFile(path, bytes); };
        EXPECT_EQ(Import(wxString::FromUTF8(path)), ZqImportOutcome::Changed) << what;
        ASSERT_EQ(asker.asked.size(), 2u) << what;
        EXPECT_EQ(S(asker.asked[1].text), "The file\n\n" + path +
                                              "\n\nchanged while it was read. Nothing was imported.\n\n"
                                              "Import it again once it is no longer being written.");
        EXPECT_EQ(Rows(), before) << what;
        EXPECT_TRUE(rescored.empty()) << what;
    }

    testing_support::WriteFile(path, checked);
    ScriptedAsker asker;
    asker.Queue(Answer::Yes);
    asker.whileAsked = [&path, &row] {
        testing_support::WriteFile(path + ".new", row("VK9XX"));
        ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    };
    int imported = 0;
    EXPECT_EQ(Import(wxString::FromUTF8(path), &imported), ZqImportOutcome::Imported);
    EXPECT_EQ(imported, 2);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find("|VK2CC|"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("|VK2DD|"), std::string::npos) << rows[2];
}

// A pipe or a device is refused at once; Cancel while storing leaves the
// log as it was, and nothing is re-scored.
TEST_F(ZqfdImportTest, PipesAreRefusedAndCancelKeepsTheLog)
{
    const std::string fifo = dir.file("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        ScriptedAsker asker;
        EXPECT_EQ(Import(wxString::FromUTF8(path)), ZqImportOutcome::NotRead) << path;
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_NE(asker.asked[0].text.Find(wxT("not a file")), wxNOT_FOUND) << asker.asked[0].text;
    }
    std::vector<ZqRow> many;
    const std::vector<ZqRow> sample = SampleLog();
    for (int i = 0; i < 200; ++i)
        many.insert(many.end(), sample.begin(), sample.end());
    const std::string path = dir.file("VK3ABC_LogToSubmit.TXT");
    testing_support::WriteFile(path, ZqLogBytes(SampleForm(), many));
    for (const int cancelAfter : {0, 1, 2}) {
        ScriptedAsker asker;
        int calls = 0;
        EXPECT_EQ(ImportZqTextLog(
                      wxString::FromUTF8(path), 1800000000, nullptr,
                      [this](const ContestDescriptor& contest, const wxString& band) {
                          rescored = std::to_string(contest.number) + S(band);
                      },
                      [&calls, cancelAfter](int, int) { return calls++ < cancelAfter; }),
                  ZqImportOutcome::Cancelled)
            << cancelAfter;
        EXPECT_TRUE(Rows().empty());
        EXPECT_TRUE(rescored.empty());
    }
}

TEST_F(ZqfdImportTest, RefusalsStoreNothing)
{
    Seed();
    const std::vector<std::string> before = Rows();
    {
        // "No" to the warning about the contacts already logged.
        ScriptedAsker asker;
        EXPECT_EQ(Import(Fixture("bad_time.txt")), ZqImportOutcome::Declined);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(S(asker.asked[0].text),
                  "The log already holds 1 contacts.\n\nThe 2 contacts of the file are added to them; contacts that "
                  "are already logged are not looked for.\n\n             Continue?");
    }
    {
        // No contact row at all: said, with the skipped lines.
        const std::string path = dir.file("junk.txt");
        testing_support::WriteFile(path, "\x01\x02:\x03\n        99:99   14    CW   VK2AA   599001\n");
        ScriptedAsker asker;
        EXPECT_EQ(Import(wxString::FromUTF8(path)), ZqImportOutcome::NoContacts);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(S(asker.asked[0].text),
                  "The file " + path + " holds no contact rows to import.\n\nLines skipped:\nLine 2: bad time \"99:99\"\n");
    }
    {
        ScriptedAsker asker;
        EXPECT_EQ(Import(dir.wxPath() + wxT("/missing.txt")), ZqImportOutcome::NotRead);
        EXPECT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(Import(wxT("  ")), ZqImportOutcome::NotRead);
        // A start date that is no date: nothing can be dated.
        SetField(Config().cf_StartDate, wxT("2026-13-01"));
        EXPECT_EQ(Import(Fixture("bad_time.txt")), ZqImportOutcome::NoDate);
        EXPECT_EQ(asker.asked.size(), 2u);
    }
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(rescored.empty());
}
