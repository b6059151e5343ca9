// Importing ADIF files into a real contest database: every contest's export
// read back into an empty log, the matching choices, the key counter, the
// contest question, the memorial VHF-UHF rules and a failed import that
// leaves the log as it was.
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_import.h"
#include "exchange/adif_texts.h"
#include "exchange/adif_writer.h"
#include "support/db_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

using Row = std::map<std::string, std::string>;

// Rows reads just these columns, so whole-row comparisons such as "the log is as it was" cover
// these and no others. A column that must be guarded there has to be added here.
const char* const Columns[] = {"sql_zDTime", "sql_bDTime", "sql_Mode",    "sql_Band",    "sql_iBand",
                               "sql_Freq",   "sql_callSign", "sql_homeSign", "sql_rptSent", "sql_nmbSent",
                               "sql_rptRcvd", "sql_nmbRcvd", "sql_ALctr",  "sql_txPower", "sql_Name",
                               "sql_Imp",    "sql_Seq",    "sql_Status"};

// Tests fill contLog through Add or FillLog, write an ADIF file by hand or through Export, run
// Import, and compare the returned counts, the stored rows and the recorded questions. The
// database is taken through ContestDbUse for each access, in a scope of its own where an import
// follows.
class AdifImportTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        UseContest(1);
        OpenLogTable();
        FreeContestDb();
        // The contest table is needed as well as the log, because the memorial VHF-UHF import
        // writes activated locators into it.
        OpenContestTable();
        FreeContestDb();
    }
    void UseContest(int contest)
    {
        Shell().ContestNumber = contest;
        Config().cf_ContestNo = contest;
        SetField(Config().cf_Contest, W(PaddedContestName(contest)));
    }
    // The columns are taken by value so that an empty sql_Seq can be appended without changing the
    // caller's list.
    void Add(std::vector<ContactColumn> columns)
    {
        ContestDbUse use;
        columns.push_back({"sql_Seq", W("")});
        InsertContactColumns(use.db(), columns, 1700000000);
    }
    std::vector<Row> Rows()
    {
        ContestDbUse use;
        std::vector<Row> rows;
        // Sorting by contact time, then by row id, gives a fixed order: contacts of the same
        // minute stay in the order they were stored. Two results can then be compared row by row.
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT * FROM contLog ORDER BY sql_zDTime, sql_rowId;");
        while (rs.NextRow()) {
            Row r;
            for (const char* c : Columns)
                r[c] = std::string(rs.GetAsString(W(c)).utf8_str());
            rows.push_back(r);
        }
        return rows;
    }
    std::string Export(int contest, const char* name = "EXP.ADI")
    {
        AdifHeaderInfo info;
        info.programVersion = W("Quon (Ver 4.13.1)");
        info.contestName = W(PaddedContestName(contest));
        const wxString path = W(dir.file(name).c_str());
        // EXPECT is used because the ASSERT macros need a function returning void. After a failed
        // export the path is still returned and the import that follows fails too.
        EXPECT_TRUE(ExportAdifLog(path, DescriptorOf(contest), {true, W("")}, info).written);
        return dir.file(name);
    }
    // The re-scoring pass is replaced by a counter, so tests can check whether it was called
    // without paying for it. TheLogIsRescoredAfterTheImport leaves the request's rescore unset and
    // gets the real pass.
    AdifImportRun Import(const std::string& path, AdifMatch match, bool vhfUhf = false)
    {
        AdifImportRequest request;
        request.path = W(path.c_str());
        request.match = match;
        request.vhfUhfChosen = vhfUhf;
        request.rescore = [this] { ++rescores; };
        return RunAdifImport(request);
    }
    void EmptyLog()
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("DELETE FROM contLog;");
    }
    // Failures are reported at the lines below, not at the caller's, so loops name their case with
    // SCOPED_TRACE.
    static void ExpectCounts(const AdifImportCounts& c, int inFile, int rejected, int duplicate, int imported,
                             int replaced)
    {
        EXPECT_EQ(c.inFile, inFile);
        EXPECT_EQ(c.rejected, rejected);
        EXPECT_EQ(c.duplicate, duplicate);
        EXPECT_EQ(c.imported, imported);
        EXPECT_EQ(c.replaced, replaced);
    }

    void FillLog();

    ScriptedAsker asker;
    // The clock counts in milliseconds: this is second 1700000000, from which the first key in an
    // empty log is derived.
    FixedClock clock{1700000000000LL};
    int rescores = 0;
};

// A small log of varied contacts.
void AdifImportTest::FillLog()
{
    // The call has a suffix while sql_homeSign holds the base call. The comment begins with a
    // locator that differs from sql_ALctr and contains an apostrophe, which would break SQL put
    // together from raw text.
    Add({{"sql_zDTime", W("2024-08-17 06:05:04")}, {"sql_bDTime", W("2024-08-17 06:01:00")},
              {"sql_Mode", W("SSB")}, {"sql_Band", W(" 20 m ")}, {"sql_Freq", W("14025")},
              {"sql_callSign", W("VK3ABC/P")}, {"sql_homeSign", W("VK3ABC")}, {"sql_rptSent", W("59")},
              {"sql_nmbSent", W("001")}, {"sql_rptRcvd", W("57")}, {"sql_nmbRcvd", W("012")},
              {"sql_ALctr", W("QF22AB")}, {"sql_txPower", W("10W")}, {"sql_Name", W("QF33 O'Brien at home")}});
    // With no frequency, the band must survive by itself. The accented letter takes two bytes in
    // UTF-8, so a length counted in characters would cut the comment short, and the SQL in the
    // comment must be stored as plain text.
    Add({{"sql_zDTime", W("2024-08-17 23:59:59")}, {"sql_bDTime", W("2024-08-17 23:50:00")},
              {"sql_Mode", W("CW ")}, {"sql_Band", W(" 30 m ")}, {"sql_Freq", W("")},
              {"sql_callSign", W("ZL1AA")}, {"sql_homeSign", W("ZL1AA")}, {"sql_rptSent", W("599")},
              {"sql_nmbSent", W("5A")}, {"sql_rptRcvd", W("579")}, {"sql_nmbRcvd", W("")},
              {"sql_ALctr", W("")}, {"sql_txPower", W("")}, {"sql_Name", W("Zoë; DROP TABLE contLog")}});
    // One second past midnight, so the date must change along with the time. The band is not a
    // wavelength, and the number 0123 keeps its leading zero only if it is treated as text.
    Add({{"sql_zDTime", W("2024-08-18 00:00:01")}, {"sql_bDTime", W("2024-08-18 00:00:00")},
              {"sql_Mode", W("VoI")}, {"sql_Band", W(" E/Lnk")}, {"sql_Freq", W("")},
              {"sql_callSign", W("VK2XY")}, {"sql_homeSign", W("VK2XY")}, {"sql_rptSent", W("5")},
              {"sql_nmbSent", W("")}, {"sql_rptRcvd", W("59")}, {"sql_nmbRcvd", W("0123")},
              {"sql_ALctr", W("QF22")}, {"sql_txPower", W("5")}, {"sql_Name", W("")}});
    // The numbers are a negative one and a locator, and the eight-character locator is in lower
    // case: all of them must come back unchanged, neither parsed nor upper-cased.
    Add({{"sql_zDTime", W("2024-08-18 01:02:03")}, {"sql_bDTime", W("2024-08-18 01:00:00")},
              {"sql_Mode", W("FM ")}, {"sql_Band", W(" 70 cm")}, {"sql_Freq", W("432100")},
              {"sql_callSign", W("VK4Q")}, {"sql_homeSign", W("VK4Q")}, {"sql_rptSent", W("55")},
              {"sql_nmbSent", W("-3")}, {"sql_rptRcvd", W("56")}, {"sql_nmbRcvd", W("QF56")},
              {"sql_ALctr", W("qf22ab12")}, {"sql_txPower", W("")}, {"sql_Name", W("qf44ab")}});
}

}  // namespace

// Runs the same round trip for the contests in the table: fill, remember the rows, export, empty
// the log, import. What a contest's export does not carry must come back empty rather than wrong.
TEST_F(AdifImportTest, EveryContestReadsBackItsExport)
{
    for (int contest = 1; contest < ContestCount; ++contest) {
        if (contest == 19 || contest == 26)
            continue;
        SCOPED_TRACE(contest);
        UseContest(contest);
        EmptyLog();
        FillLog();
        const std::vector<Row> before = Rows();
        const std::string path = Export(contest);
        EmptyLog();

        const AdifImportRun run = Import(path, AdifMatch::Skip);
        ASSERT_EQ(run.outcome, AdifImportOutcome::Imported);
        // Messages pile up over all the contests of the loop, so the counts message is looked for
        // at the end of the list.
        EXPECT_TRUE(asker.asked.back().text.StartsWith(W("Number of Records:")));
        ExpectCounts(run.counts, 4, 0, 0, 4, 0);
        const std::vector<Row> after = Rows();
        ASSERT_EQ(after.size(), before.size());
        // The station log is the reverse of the others: it keeps sql_bDTime and drops the contest
        // numbers, while the others keep the numbers and drop that time.
        const bool stationLog = contest == 27;
        const bool locators = AdifHasLocators(DescriptorOf(contest));
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Row& b = before[i];
            const Row& a = after[i];
            for (const char* c : {"sql_zDTime", "sql_Band", "sql_Freq", "sql_Mode", "sql_rptSent", "sql_rptRcvd",
                                  "sql_Name", "sql_callSign"})
                EXPECT_EQ(a.at(c), b.at(c)) << c << " row " << i;
            EXPECT_EQ(a.at("sql_bDTime"), stationLog ? b.at("sql_bDTime") : "") << i;
            EXPECT_EQ(a.at("sql_nmbSent"), stationLog ? "" : b.at("sql_nmbSent")) << i;
            EXPECT_EQ(a.at("sql_nmbRcvd"), stationLog ? "" : b.at("sql_nmbRcvd")) << i;
            EXPECT_EQ(a.at("sql_ALctr"), locators ? b.at("sql_ALctr") : "") << i;
            // Power makes the round trip in contest 9 alone.
            EXPECT_EQ(a.at("sql_txPower"), contest == 9 ? b.at("sql_txPower") : "") << i;
            // Imported rows are marked, which later tests use to tell them from rows already
            // stored.
            EXPECT_EQ(a.at("sql_Imp"), "Imp");
        }

        // Re-imports into the same log.
        ExpectCounts(Import(path, AdifMatch::Skip).counts, 4, 0, 4, 0, 0);
        EXPECT_EQ(Rows().size(), 4u);
        // The four stored rows are deleted and four inserted, so the same contacts count both as
        // imported and as replaced.
        ExpectCounts(Import(path, AdifMatch::Replace).counts, 4, 0, 0, 4, 4);
        EXPECT_EQ(Rows().size(), 4u);
        // Import does no matching at all, so the log doubles from 4 to 8 rows.
        ExpectCounts(Import(path, AdifMatch::Import).counts, 4, 0, 0, 4, 0);
        EXPECT_EQ(Rows().size(), 8u);
    }
    EXPECT_GT(rescores, 0);
}

// The worked country a record carries is stored only from this program's
// own export (its PROGRAMID) and only when well formed: other programs name
// countries their own way, and a log mixing their names with the country
// file's would count a country twice.
TEST_F(AdifImportTest, TheCarriedCountryOfOurOwnExportIsStored)
{
    struct Case {
        const char* what;
        const char* programId;  // nullptr: no PROGRAMID
        const char* fields;
        const char* country;  // as stored; "-" for none (NULL)
        const char* continent;
        const char* picked;
    };
    // The stored form can differ from the file: "eu" becomes "Eu", "y" becomes "Y" and the blanks
    // around Japan are trimmed. A bad continent drops the country with it, as "Mb" does for
    // Turkey, while a missing continent does not. The picked mark is stored only beside a country.
    const Case cases[] = {
        {"picked", "Quon", "<COUNTRY:6>Turkey <CONT:2>eu <APP_QUON_COUNTRY_PICKED:1>y", "Turkey", "Eu", "Y"},
        {"looked up", "Quon", "<COUNTRY:13>United States <CONT:2>NA", "United States", "NA", "-"},
        {"no continent", "Quon", "<COUNTRY:7> Japan ", "Japan", "-", "-"},
        {"no ADIF continent", "Quon", "<COUNTRY:6>Turkey <CONT:2>Mb", "-", "-", "-"},
        {"a control character", "Quon", "<COUNTRY:6>Tur\tey <CONT:2>EU", "-", "-", "-"},
        {"blank", "Quon", "<COUNTRY:2>   <CONT:2>EU <APP_QUON_COUNTRY_PICKED:1>Y", "-", "-", "-"},
        {"picked, no country", "Quon", "<APP_QUON_COUNTRY_PICKED:1>Y", "-", "-", "-"},
        {"another program", "OtherLog", "<COUNTRY:13>UNITED STATES <CONT:2>NA", "-", "-", "-"},
        {"no program named", nullptr, "<COUNTRY:13>United States <CONT:2>NA", "-", "-", "-"},
    };
    const std::string path = dir.file("COUNTRY.ADI");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyLog();
        // The name is that of contest 1, which SetUp chose, so no contest question comes up and no
        // answer needs to be queued.
        std::string head = "<CONTEST_ID:15>Remembrance Day ";
        // The length in the tag is computed, since an ADIF reader takes exactly that many bytes as
        // the value. With a null programId the tag is left out altogether.
        if (c.programId)
            head += "<PROGRAMID:" + std::to_string(std::strlen(c.programId)) + ">" + c.programId + " ";
        WriteFile(path, head + "<EOH><call:5>TA1AA <band:3>20m <qso_date:8>20240817 <time_on:4>0102 " + c.fields +
                            " <eor>");
        ASSERT_EQ(Import(path, AdifMatch::Import).outcome, AdifImportOutcome::Imported);
        ContestDbUse use;
        // ifnull turns NULL into "-", so a column left unset can be told from one holding an empty
        // string. Rows could not show the difference.
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT ifnull(sql_Country, '-'), ifnull(sql_Contnt, '-'), ifnull(sql_Multpl, '-') FROM contLog;");
        ASSERT_TRUE(rs.NextRow());
        EXPECT_EQ(rs.GetAsString(0), W(c.country));
        EXPECT_EQ(rs.GetAsString(1), W(c.continent));
        EXPECT_EQ(rs.GetAsString(2), W(c.picked));
    }
}

// Each imported row gets a key one below the smallest in the log, so new keys cannot collide with
// stored ones.
TEST_F(AdifImportTest, KeysCountDownBelowTheSmallestStoredKey)
{
    const std::string path = dir.file("in.adi");
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>"
                    "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>"
                    "<call:4>W2AW<band:3>20m<qso_date:8>20240817<time_on:4>0103<eor>");
    // Empty log: the clock's seconds minus one, minus two.
    Import(path, AdifMatch::Import);
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["sql_Seq"], "1699999999");
    EXPECT_EQ(rows[1]["sql_Seq"], "1699999998");

    // The smallest key as a number, not as text ("99" sorts after "1699...").
    EmptyLog();
    {
        ContestDbUse use;
        // The smallest number here is 99, so the new keys are 98 and 97. The entry x1 is no number
        // and must be passed over: read as zero, it would push the keys below zero.
        use.db().ExecuteUpdate("INSERT INTO contLog (sql_Seq) VALUES ('99'), ('1700000005'), ('x1');");
    }
    Import(path, AdifMatch::Import);
    std::vector<std::string> keys;
    for (const Row& r : Rows())
        keys.push_back(r.at("sql_Seq"));
    // The keys are searched for rather than indexed, because the three planted rows are in the
    // list as well.
    EXPECT_NE(std::find(keys.begin(), keys.end(), "98"), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), "97"), keys.end());
}

// Shows that records are matched against rows stored earlier in the same run as well as against
// the log the run began with.
TEST_F(AdifImportTest, MatchingWithinOneFileAndAgainstTheLog)
{
    const std::string path = dir.file("in.adi");
    const std::string record = "<call:6>VK3ABC<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>";
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>" + record + record);
    // The first copy is stored and the second finds it there: one imported, one duplicate.
    ExpectCounts(Import(path, AdifMatch::Skip).counts, 2, 0, 1, 1, 0);
    EXPECT_EQ(Rows().size(), 1u);
    // Two stored rows with the record's base call, band and time: both go.
    EmptyLog();
    // The stored values are written in the log's own form, which is what "20m" and "0102" of the
    // file turn into: " 20 m " with its blanks, and 01:02:00 with seconds added.
    for (int i = 0; i < 2; ++i)
        Add({{"sql_callSign", W("VK3ABC/P")}, {"sql_homeSign", W("VK3ABC")}, {"sql_Band", W(" 20 m ")},
             {"sql_zDTime", W("2024-08-17 01:02:00")}});
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>" + record);
    // One record can replace several rows, so the replaced count may be larger than the imported
    // one.
    ExpectCounts(Import(path, AdifMatch::Replace).counts, 1, 0, 0, 1, 2);
    ASSERT_EQ(Rows().size(), 1u);
    // The mark proves that the row left is the imported one and not one of the two stored before.
    EXPECT_EQ(Rows()[0]["sql_Imp"], "Imp");
    // Replace within one file: the second record replaces the first.
    EmptyLog();
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>" + record + record);
    // Both records count as imported although one row remains, since the first was stored and then
    // replaced.
    ExpectCounts(Import(path, AdifMatch::Replace).counts, 2, 0, 0, 2, 1);
    EXPECT_EQ(Rows().size(), 1u);
}

// Skip takes a record for a duplicate exactly when a stored contact has its
// base call, band and contact time as the log compares them: the same
// bytes, as text.
TEST_F(AdifImportTest, SkipMatchesStoredContactsExactly)
{
    const std::string path = dir.file("in.adi");
    // The stored part is SQL rather than plain text so that a case can hold NULL, a BLOB or a
    // control character. SQLite never finds a BLOB equal to a text, even with the same bytes, and
    // NULL equals nothing. char(31) is the character that joins the parts of a key in the
    // KeyHashSet test below, so a call ending in it must not be mistaken for a plain W1AW.
    const struct {
        const char* call;  // of the record; band 20 m, 2024-08-17 01:02
        const char* stored;  // sql_homeSign, sql_Band, sql_zDTime of the stored row, as SQL
        bool duplicate;
    } cases[] = {
        {"W1AW", "'W1AW', ' 20 m ', '2024-08-17 01:02:00'", true},
        {"W1AW/P", "'W1AW', ' 20 m ', '2024-08-17 01:02:00'", true},  // by the base call
        {"W1AW", "'W1AW', ' 20 m ', '2024-08-17 01:03:00'", false},
        {"W1AW", "'W1AW', ' 40 m ', '2024-08-17 01:02:00'", false},
        {"W1AW", "'w1aw', ' 20 m ', '2024-08-17 01:02:00'", false},
        {"W1AW", "'W1AW', ' 20 m', '2024-08-17 01:02:00'", false},
        {"W1AW", "'W1AW', NULL, '2024-08-17 01:02:00'", false},
        {"W1AW", "'W1AW', ' 20 m ', NULL", false},
        {"W1AW", "NULL, ' 20 m ', '2024-08-17 01:02:00'", false},
        {"W1AW", "CAST('W1AW' AS BLOB), ' 20 m ', '2024-08-17 01:02:00'", false},
        {"W1AW", "'W1AW', CAST(' 20 m ' AS BLOB), '2024-08-17 01:02:00'", false},
        {"W1AW", "'W1AW', ' 20 m ', CAST('2024-08-17 01:02:00' AS BLOB)", false},
        {"W1AW", "'W1AW' || char(31), ' 20 m ', '2024-08-17 01:02:00'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " against " + c.stored);
        EmptyLog();
        {
            ContestDbUse use;
            use.db().ExecuteUpdate(wxString::FromUTF8(
                std::string("INSERT INTO contLog (sql_homeSign, sql_Band, sql_zDTime, sql_Seq) VALUES (") + c.stored +
                ", '1700000000');"));
        }
        const std::string call = c.call;
        WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH><call:" + std::to_string(call.size()) + ">" + call +
                            "<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>");
        // A duplicate leaves the one stored row alone; otherwise the record is added and there are
        // two.
        ExpectCounts(Import(path, AdifMatch::Skip).counts, 1, 0, c.duplicate ? 1 : 0, c.duplicate ? 0 : 1, 0);
        EXPECT_EQ(Rows().size(), c.duplicate ? 1u : 2u);
    }
}

// The steps share one log and one counter: the row imported after the Yes must still be the only
// one after the two failures that follow.
TEST_F(AdifImportTest, QuestionsBeforeTheLogIsTouched)
{
    // Another contest's file: asked, naming both; No leaves the log alone.
    const std::string path = dir.file("in.adi");
    WriteFile(path, "<CONTEST_ID:9>QRP Hours<EOH><call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>");
    asker.Queue(Answer::No);
    EXPECT_EQ(Import(path, AdifMatch::Skip).outcome, AdifImportOutcome::Refused);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text,
              W("The file being imported is for 'QRP Hours' contest!\n\nIt can be imported, but will be evaluated as "
                "for 'Remembrance Day' contest.\n\n             Continue?"));
    EXPECT_EQ(asker.asked[0].caption, W("Import Verification:"));
    EXPECT_TRUE(Rows().empty());
    asker.Queue(Answer::Yes);
    EXPECT_EQ(Import(path, AdifMatch::Skip).outcome, AdifImportOutcome::Imported);
    EXPECT_EQ(Rows().size(), 1u);

    // No header: said so, nothing written.
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<call:4>W1AW<eor>");
    asker.asked.clear();
    EXPECT_EQ(Import(path, AdifMatch::Import).outcome, AdifImportOutcome::NoHeader);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::AdifNoHeader));
    EXPECT_EQ(Rows().size(), 1u);

    // A file that cannot be opened: named, and no question about its contest.
    asker.asked.clear();
    EXPECT_EQ(Import(dir.file("missing.adi"), AdifMatch::Skip).outcome, AdifImportOutcome::CannotOpen);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_NE(asker.asked[0].text.Find(W("missing.adi")), wxNOT_FOUND);
    // Of the four runs, only the one answered Yes stored anything, and only that one is followed
    // by re-scoring.
    EXPECT_EQ(rescores, 1);
}

// The file is checked in its first reading and stored in its second; one
// that reads otherwise the second time (rewritten with other calls of the
// same length, cut or grown while the contest question is read) stores
// nothing, says so and is not re-scored.  A new file put in its place is
// not the file being read: the one that was checked is imported whole.
TEST_F(AdifImportTest, AFileChangedBetweenItsReadingsStoresNothing)
{
    FillLog();
    const std::vector<Row> before = Rows();
    // The header names another contest so that a question is asked between the two readings. That
    // pause is where whileAsked changes the file.
    const std::string head = "<CONTEST_ID:9>QRP Hours<EOH>\n";
    const auto record = [](const char* call) {
        return std::string("<call:6>") + call + "<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>\n";
    };
    const std::string checked = head + record("VK3ABC") + record("VK3DEF");
    const std::string path = dir.file("in.adi");
    // The first change has the same length as the checked file, so comparing sizes would not find
    // it; the other two change the length.
    const std::pair<const char*, std::string> changes[] = {
        {"other calls", head + record("VK3XYZ") + record("VK3UVW")},
        {"cut", head + record("VK3ABC")},
        {"grown", checked + record("VK3GHI")},
    };
    for (const auto& [what, bytes] : changes) {
        WriteFile(path, checked);
        asker.asked.clear();
        asker.Queue(Answer::Yes);
        // The bytes are copied into the lambda under their own name because C++17 does not let a
        // lambda capture a structured binding directly.
        asker.whileAsked = [&path, bytes = bytes] { WriteFile(path, bytes); };
        EXPECT_EQ(Import(path, AdifMatch::Import).outcome, AdifImportOutcome::Changed) << what;
        // The contest question comes first and the notice of the change second.
        ASSERT_EQ(asker.asked.size(), 2u) << what;
        EXPECT_EQ(asker.asked[1].text, W("The file\n\n") + W(path.c_str()) +
                                           W("\n\nchanged while it was read. Nothing was imported.\n\n"
                                             "Import it again once it is no longer being written."));
        EXPECT_EQ(Rows(), before) << what;
        EXPECT_EQ(rescores, 0) << what;
    }

    // Rewritten while it is stored (a file of two pieces, changed after the
    // first was stored).
    std::string large = head;
    // A record takes 68 bytes, so about 22,000 of them are needed to pass 1,500,000 bytes.
    for (int i = 0; large.size() < 1500000; ++i)
        large += "<call:6>VK" + std::to_string(i % 10) + "ABC<band:3>20m<qso_date:8>20240817<time_on:6>" +
                 std::to_string(100000 + i % 50000) + "<eor>\n";
    WriteFile(path, large);
    asker.asked.clear();
    asker.Queue(Answer::Yes);
    // Cleared so that the file stays whole while the question is asked and the change comes from
    // the progress callback instead.
    asker.whileAsked = nullptr;
    // Progress counts kilobytes over both readings, so a value just above one file length means
    // that the second reading is under way. With about 1,500,000 bytes half is 1464, and the file
    // is overwritten from step 1466 on.
    const int half = static_cast<int>(large.size() / 1024);
    AdifImportRequest request;
    request.path = W(path.c_str());
    request.match = AdifMatch::Import;
    request.rescore = [this] { ++rescores; };
    request.progress = [&](int done, int) {
        if (done > half + 1)
            WriteFile(path, std::string(large.size(), ' '));
        return true;
    };
    EXPECT_EQ(RunAdifImport(request).outcome, AdifImportOutcome::Changed);
    // Rows stored from the first piece must be gone again: the stores have to be undone as a
    // whole, not just stopped.
    EXPECT_EQ(Rows(), before);

    // Another file put in its place while the question is read.
    WriteFile(path, checked);
    asker.asked.clear();
    asker.Queue(Answer::Yes);
    // Unlike WriteFile on the same path, a rename puts a new file under the name and leaves the
    // old one's contents to whoever has it open. The import goes on reading the file it checked.
    asker.whileAsked = [&] {
        WriteFile(path + ".new", head + record("VK3XYZ"));
        ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    };
    EXPECT_EQ(Import(path, AdifMatch::Import).outcome, AdifImportOutcome::Imported);
    const std::vector<Row> after = Rows();
    ASSERT_EQ(after.size(), before.size() + 2);
    std::vector<std::string> calls;
    for (const Row& row : after)
        calls.push_back(row.at("sql_callSign"));
    // FillLog holds VK3ABC/P but no plain VK3ABC, so the one found here came from the checked
    // file. The two new rows leave no room for VK3XYZ.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "VK3ABC"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "VK3DEF"), 1);
    // The four runs that ended as Changed added nothing to the counter.
    EXPECT_EQ(rescores, 1);
}

// The failure is put as late as possible, after one plain insert and one replacement, so that
// there is both an added and a deleted row to undo.
TEST_F(AdifImportTest, FailureOnTheLastInsertLeavesTheLogAsItWas)
{
    FillLog();
    const std::vector<Row> before = Rows();
    {
        ContestDbUse use;
        // The trigger aborts the insert of the call LAST alone; the records before it go through.
        use.db().ExecuteUpdate("CREATE TRIGGER fail BEFORE INSERT ON contLog WHEN NEW.sql_callSign = 'LAST' "
                               "BEGIN SELECT RAISE(ABORT, 'forced'); END;");
    }
    const std::string path = dir.file("in.adi");
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>"
                    "<call:5>VK3AB<band:3>40m<qso_date:8>20240817<time_on:4>0102<eor>"
                    "<call:6>VK3ABC<band:3>20m<qso_date:8>20240817<time_on:6>060504<eor>"  // replaces a row
                    "<call:4>LAST<band:3>20m<qso_date:8>20240817<time_on:4>0104<eor>");
    // The database error is passed on to the caller instead of becoming an outcome, and only after
    // the log has been restored.
    EXPECT_THROW(Import(path, AdifMatch::Replace), wxSQLite3Exception);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(rescores, 0);
}

TEST_F(AdifImportTest, RejectedRecordsAreListedUnderTheCounts)
{
    const std::string path = dir.file("in.adi");
    // The header takes the first line, so record n stands on line n + 1. The first record has a
    // tag the import does not know, the second a month 13 and the third no call.
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>\n"
                    "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:4>0102<name:3>Bob<eor>\n"
                    "<call:4>W2AW<band:3>20m<qso_date:8>20241317<time_on:4>0102<eor>\n"
                    "<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>\n");
    const AdifImportRun run = Import(path, AdifMatch::Skip);
    ExpectCounts(run.counts, 3, 2, 0, 1, 0);
    // An unknown tag is counted but does not reject its record: W1AW is the one imported.
    EXPECT_EQ(run.counts.unknownData, 1);
    EXPECT_EQ(asker.asked.back().text,
              W("Number of Records:\n\nin File: 3,  Rejected: 2,  Duplicate: 0,  Imported; 1,  Replaced: 0,  "
                "Unknown Data: 1\n\nRejected records:\n  record 2 (line 3)  W2AW  bad qso_date\n"
                "  record 3 (line 4)    no call"));
    EXPECT_EQ(asker.asked.back().caption, W("Import Confirmation."));

    // The message lists 20 rejects at most, so of 25 the last 5 are only counted.
    std::vector<AdifReject> many(25, AdifReject{1, 1, W("X"), texts::AdifNoCall});
    EXPECT_TRUE(AdifCountsMessage({}, many).EndsWith(W("\n  ... and 5 more")));
}

// The first checks cover the rules of AdifCommentWithLocator: a locator already in front is not
// repeated, an empty comment still gets the separating blank, and an invalid locator is ignored.
// XX99 is invalid because the first two letters of a locator run from A to R.
TEST_F(AdifImportTest, LocatorContestsKeepTheWorkedLocatorInFront)
{
    EXPECT_EQ(AdifCommentWithLocator(W("Fred"), W("QF22")), W("QF22 Fred"));
    EXPECT_EQ(AdifCommentWithLocator(W("QF22 Fred"), W("QF22")), W("QF22 Fred"));
    EXPECT_EQ(AdifCommentWithLocator(W(""), W("QF22ab")), W("QF22ab "));
    EXPECT_EQ(AdifCommentWithLocator(W("Fred"), W("XX99")), W("Fred"));
    EXPECT_EQ(AdifCommentWithLocator(W("Fred"), W("")), W("Fred"));

    const std::string path = dir.file("in.adi");
    const std::string file = "<CONTEST_ID:20>Brenwick Mem VHF-UHF<EOH>"
                             "<call:4>W1AW<band:2>2m<qso_date:8>20240817<time_on:4>0102<gridsquare:4>QF22"
                             "<my_gridsquare:6>qf33ab<eor>";
    WriteFile(path, file);
    // The worked station's gridsquare goes into the comment, not my_gridsquare. Contest 1, which
    // has no locators, leaves the comment empty.
    for (int contest : {5, 6, 7, 9, 1}) {
        UseContest(contest);
        EmptyLog();
        // The same file is read under several contests, so a Yes is queued for the question about
        // a file made for another one.
        asker.Queue(Answer::Yes);
        Import(path, AdifMatch::Skip);
        ASSERT_EQ(Rows().size(), 1u);
        // With no comment in the file the stored text is just QF22, without the trailing blank
        // that AdifCommentWithLocator returns for an empty comment.
        EXPECT_EQ(Rows()[0]["sql_Name"], contest == 1 ? "" : "QF22") << contest;
    }
}

// With VHF-UHF chosen, a station counts once a day on a band. The locators activated are collected
// in the contest's row.
TEST_F(AdifImportTest, MemorialVhfUhfSameDayRuleAndActivatedLocators)
{
    UseContest(6);
    {
        ContestDbUse use;
        // INSERT OR REPLACE gives a known row with an empty list whether or not one was there
        // before.
        use.db().ExecuteUpdate("INSERT OR REPLACE INTO Contest (cont_RowId, cont_Locators) VALUES (1, '');");
    }
    // Worked at 09:00 on the 17th from qf22ab, so the file's first record, for the same base call,
    // band and day, repeats it although the time is eight hours off.
    Add({{"sql_callSign", W("VK3ABC")}, {"sql_homeSign", W("VK3ABC")}, {"sql_Band", W("  2 m ")},
         {"sql_zDTime", W("2024-08-17 09:00:00")}, {"sql_ALctr", W("qf22ab")}});
    const std::string path = dir.file("in.adi");
    WriteFile(path, "<CONTEST_ID:19>Spr/Sum/Win VHF-UHF<EOH>"
                    "<call:8>VK3ABC/P<band:2>2m<qso_date:8>20240817<time_on:4>0102<my_gridsquare:6>QF22AB<eor>"
                    "<call:6>VK3ABC<band:2>2m<qso_date:8>20240818<time_on:4>0102<my_gridsquare:4>QF33<eor>"
                    "<call:6>VK3ABC<band:2>2m<qso_date:8>20240818<time_on:4>0202<eor>");
    // VHF-UHF chosen: the field days' file needs no question; one a day.
    AdifImportRun run = Import(path, AdifMatch::Import, true);
    ASSERT_EQ(run.outcome, AdifImportOutcome::Imported);
    ASSERT_EQ(asker.asked.size(), 1u);
    // Records left out by the same-day rule are counted neither as rejected nor as duplicate, so
    // the counts need not add up to the number in the file.
    ExpectCounts(run.counts, 3, 0, 0, 1, 0);
    {
        ContestDbUse use;
        // The list is in upper case, each entry has a comma in front, and QF22AB stands in it once
        // although the stored contact and the first record both have it.
        EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM Contest WHERE cont_Locators = ',QF22AB,QF33';"), 1);
    }
    // Other: asked, and every record goes in.
    asker.Queue(Answer::Yes);
    // Without the VHF-UHF choice the same-day rule is off, so all three records go in, including
    // the two just left out.
    run = Import(path, AdifMatch::Import, false);
    ExpectCounts(run.counts, 3, 0, 0, 3, 0);
}

TEST_F(AdifImportTest, ProgressRunsToItsEnd)
{
    std::string file = "<CONTEST_ID:15>Remembrance Day<EOH>";
    // The sum makes valid clock times one second apart: i = 75 gives 120000 + 100 + 15 = 120115,
    // that is 12:01:15. A plain count would run into seconds above 59.
    for (int i = 0; i < 1200; ++i)
        file += "<call:4>W1AW<band:3>20m<qso_date:8>20240817<time_on:6>" +
                std::to_string(120000 + i / 60 * 100 + i % 60) + "<eor>";
    const AdifLog log = ReadAdif(file);
    ASSERT_EQ(log.contacts.size(), 1200u);
    std::vector<std::pair<int, int>> steps;
    AdifImportOptions options;
    options.contest = &DescriptorOf(1);
    options.match = AdifMatch::Import;
    // Returning true lets the import go on; false cancels it.
    options.progress = [&steps](int done, int total) {
        steps.emplace_back(done, total);
        return true;
    };
    {
        ContestDbUse use;
        // Called directly on contacts already read, the import counts records, so the total is
        // 1200 and not a size in kilobytes.
        EXPECT_EQ(ImportAdifLog(use.db(), log, options).imported, 1200);
    }
    // At least three steps means that something is reported between the start and the end.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), std::make_pair(0, 1200));
    EXPECT_EQ(steps.back(), std::make_pair(1200, 1200));
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i - 1].first, steps[i].first);

    // The whole import reads the file twice (its text, its records): the
    // progress runs over both, in kilobytes.
    const std::string path = dir.file("in.adi");
    WriteFile(path, file);
    steps.clear();
    AdifImportRequest request;
    request.path = W(path.c_str());
    request.match = AdifMatch::Import;
    // An empty function keeps the real re-scoring pass out of this test; leaving the member unset
    // would run it.
    request.rescore = [] {};
    request.progress = options.progress;
    ASSERT_EQ(RunAdifImport(request).outcome, AdifImportOutcome::Imported);
    ASSERT_GE(steps.size(), 2u);
    // The file has 35 + 1200 * 65 = 78035 bytes, which is 76 whole kilobytes, so the total is 2 *
    // 76 + 1 = 153 and the last step reported is 152.
    const int total = 2 * static_cast<int>(file.size() / 1024) + 1;
    EXPECT_EQ(steps.front(), std::make_pair(0, total));
    EXPECT_EQ(steps.back().first, total - 1);
}

// Cancel in the progress dialog, at any point of the import, leaves the
// log exactly as it was.
TEST_F(AdifImportTest, CancelLeavesTheLogAsItWas)
{
    FillLog();
    const std::vector<Row> before = Rows();
    std::string file = "<CONTEST_ID:15>Remembrance Day<EOH>";
    // The file comes to nearly two megabytes, enough for progress to be reported while records are
    // being stored. The minutes stay between 00 and 49, so the times are valid.
    for (int i = 0; i < 30000; ++i)
        file += "<call:6>VK" + std::to_string(i % 10) + "A" + std::string(1, static_cast<char>('A' + i % 26)) +
                std::string(1, static_cast<char>('A' + i / 26 % 26)) + "<band:3>20m<qso_date:8>20240817<time_on:4>" +
                std::to_string(1000 + i % 50) + "<eor>\n";
    const std::string path = dir.file("in.adi");
    WriteFile(path, file);
    // Cancelled before anything is stored, and in the middle of the stores.
    for (const double cancelPast : {-1.0, 0.6, 0.9}) {
        // All three choices are tried, because Replace also has deleted rows to bring back while
        // the others have only added rows to remove.
        for (AdifMatch match : {AdifMatch::Skip, AdifMatch::Replace, AdifMatch::Import}) {
            AdifImportRequest request;
            request.path = W(path.c_str());
            request.match = match;
            request.rescore = [this] { ++rescores; };
            request.progress = [cancelPast](int done, int total) { return done <= cancelPast * total; };
            const int rescoresBefore = rescores;
            EXPECT_EQ(RunAdifImport(request).outcome, AdifImportOutcome::Cancelled) << cancelPast;
            EXPECT_EQ(Rows(), before) << cancelPast;
            EXPECT_EQ(rescores, rescoresBefore);
        }
    }
}

// A pipe, a device or a folder in place of the file is refused at once,
// named in a message; nothing is stored.
TEST_F(AdifImportTest, AFileThatIsNoRegularFileIsRefusedAtOnce)
{
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does here.
    const std::string fifo = dir.file("pipe.adi");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::mkdir(dir.file("folder.adi").c_str(), 0700);
    // Reading /dev/zero never comes to an end, and a folder can be opened for reading on POSIX
    // systems, so a successful open is not enough to accept a path.
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.file("folder.adi")}) {
        asker.asked.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Import(path, AdifMatch::Import).outcome, AdifImportOutcome::CannotOpen) << path;
        // A blocked open or an endless read would hang the test or pass this limit; a check of the
        // file's kind is done long before.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << path;
        ASSERT_EQ(asker.asked.size(), 1u) << path;
        EXPECT_EQ(asker.asked[0].text, W("The file\n\n") + W(path.c_str()) +
                                           W("\n\nis not read: it is a folder, a device or a pipe, not a file."));
        EXPECT_TRUE(Rows().empty());
    }
}

TEST_F(AdifImportTest, TheLogIsRescoredAfterTheImport)
{
    const std::string path = dir.file("in.adi");
    const std::string record = "<call:6>VK3ABC<band:3>20m<qso_date:8>20240817<time_on:4>0102<mode:3>SSB<eor>";
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>" + record + record);
    AdifImportRequest request;
    request.path = W(path.c_str());
    // Import keeps both copies in the log, which gives the re-scoring pass a repeat to find. The
    // rescore member is left unset so that the real pass runs.
    request.match = AdifMatch::Import;
    ASSERT_EQ(RunAdifImport(request).outcome, AdifImportOutcome::Imported);
    // The pass has judged the two imported rows: the second repeats the first.
    const std::vector<Row> rows = Rows();
    // Both rows have the same contact time, so Rows orders them by row id, which is the order of
    // the file.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].at("sql_Status"), "D");
    EXPECT_EQ(rows[1].at("sql_Status"), "D");
}

// AdifLongestValue is still accepted, as the next test shows by going one byte further. Such a
// value reaches both messages, as the contest name in the question and as the call in the list of
// rejects, and must be shortened in each.
TEST_F(AdifImportTest, MessagesCutValuesOfAnyLength)
{
    const std::string path = dir.file("in.adi");
    const std::string longName(AdifLongestValue, 'X');
    const std::string length = std::to_string(longName.size());
    WriteFile(path, "<CONTEST_ID:" + length + ">" + longName + "<EOH><call:" + length + ">" + longName + "<eor>");
    asker.Queue(Answer::Yes);
    const AdifImportRun run = Import(path, AdifMatch::Skip);
    // The only record is rejected for want of a date, yet the run counts as Imported: rejected
    // records do not make an import fail.
    ASSERT_EQ(run.outcome, AdifImportOutcome::Imported);
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_LT(asker.asked[0].text.length(), 300u);
    EXPECT_LT(asker.asked[1].text.length(), 300u);
    EXPECT_NE(asker.asked[1].text.Find(W("XXX...  no qso_date")), wxNOT_FOUND);
}

// A record with a value longer than any column takes is refused and named
// in the counts message; so many rejected records are listed up to the
// bound and counted beyond it.
TEST_F(AdifImportTest, OverLongValuesAndManyRejectsInTheCountsMessage)
{
    const std::string path = dir.file("in.adi");
    // The text has no call of its own, so it serves as the tail of the two named records and, used
    // alone, as a record rejected for having no call.
    const std::string record = "<band:3>20m<qso_date:8>20240817<time_on:4>0102<eor>\n";
    // The tag gives the true length, one byte over the limit, so the record is refused for its
    // length and not because the file is malformed.
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>\n<call:4>W1AW" + record + "<call:4>W2AW<comment:" +
                        std::to_string(AdifLongestValue + 1) + ">" + std::string(AdifLongestValue + 1, 'x') + record);
    AdifImportRun run = Import(path, AdifMatch::Skip);
    ExpectCounts(run.counts, 2, 1, 0, 1, 0);
    EXPECT_TRUE(asker.asked.back().text.EndsWith(W("\n\nRejected records:\n  record 2 (line 3)  W2AW  a value too long to store")))
        << asker.asked.back().text;

    std::string many = "<CONTEST_ID:15>Remembrance Day<EOH>\n";
    for (int i = 0; i < 25; ++i)
        many += record;
    WriteFile(path, many);
    run = Import(path, AdifMatch::Skip);
    ExpectCounts(run.counts, 25, 25, 0, 0, 0);
    // The run keeps a limited number of rejects while the counts go on, so a file full of bad
    // records does not fill memory with them.
    EXPECT_EQ(run.rejects.size(), AdifRejectsKept);
    EXPECT_TRUE(asker.asked.back().text.EndsWith(W("  record 20 (line 21)    no call\n  ... and 5 more")))
        << asker.asked.back().text;
}

// The match keys are held as hashes: a key is known once inserted, never
// before, however many there are.
TEST(AdifKeyHashSet, KnowsEveryKeyInsertedAndNoOther)
{
    KeyHashSet set;
    // Insert returns true for a key not seen before. The literal is split after \x1f because a hex
    // escape takes in all the hex digits that follow: unsplit, it would swallow the digits of the
    // year.
    for (int i = 0; i < 5000; ++i)
        EXPECT_TRUE(set.Insert(KeyHashSet::Hash("VK" + std::to_string(i) + "\x1f 20 m \x1f" "2024-08-17")));
    EXPECT_EQ(set.Size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        EXPECT_TRUE(set.Contains(KeyHashSet::Hash("VK" + std::to_string(i) + "\x1f 20 m \x1f" "2024-08-17")));
        // The same call and date on another band must be unknown, so the band has to be part of
        // what is hashed.
        EXPECT_FALSE(set.Contains(KeyHashSet::Hash("VK" + std::to_string(i) + "\x1f 40 m \x1f" "2024-08-17")));
    }
    // VK7 was inserted in the first loop, so a second insert returns false and the size stays at
    // 5000.
    EXPECT_FALSE(set.Insert(KeyHashSet::Hash("VK7\x1f 20 m \x1f" "2024-08-17")));
    EXPECT_EQ(set.Size(), 5000u);
    EXPECT_NE(KeyHashSet::Hash(""), 0u);
}
