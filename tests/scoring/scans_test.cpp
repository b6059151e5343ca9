/*
 * Runs the re-score of a stored contest log and checks what it leaves in contLog. Most tests
 * insert rows with chosen scoring columns, then either let RunScanDups do the whole pass or take
 * its steps themselves in the order they need: LoadScanTable, ClearScanValues, the contest's case,
 * WriteScanTable. The log database is the state they share: the helpers open it through their own
 * ContestDbUse, so what they read back is the stored value and not one still in a ScanTable.
 * Triggers that raise an error stand in for a failing disk, and index, cache and row-count checks
 * cover how the write is done.
 */
#include "contests/contest_table.h"
#include "scoring/scans.h"

#include "../contests/rd_fixture.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/fatal_report.h"

#include <wx/wxsqlite3.h>

#include <cstdlib>
#include <iterator>
#include <string>

using namespace testing_support;

namespace {

// Helpers that fill the log with scoring columns a pass has to change, and read single columns
// back afterwards. RowsWritten is the one that runs a pass step by step instead of through
// RunScanDups, because only WriteScanTable tells how many rows it wrote.
class Scans : public RdLogTest {
protected:
    // Stores a row as an import would: with whatever scoring columns it had.
    std::int64_t Insert(const char* time, const char* call, const char* band, const char* mode,
                        const char* status = " ", const char* points = " ")
    {
        // The prefix column gets a fixed VK3 below, so a row stored here differs from what a
        // Remembrance Day pass writes even when its status and points are already right. Tests
        // that need a row to match beforehand must blank sql_nPref themselves.
        ContestDbUse use;
        ContactRow row;
        row.zDTime = wxString::FromUTF8(time);
        row.callSign = wxString::FromUTF8(call);
        row.homeSign = wxString::FromUTF8(call);
        row.Band = wxString::FromUTF8(band);
        row.Mode = wxString::FromUTF8(mode);
        row.Status = wxString::FromUTF8(status);
        row.Points = wxString::FromUTF8(points);
        row.nPref = wxT("VK3");
        return InsertContact(use.db(), row, 1786000000);
    }
    // Remembrance Day's case over the log as stored: the rows it writes.
    int RowsWritten()
    {
        // The values are cleared before the case runs, so nothing stored earlier can pass for a
        // result of this run. The count comes from comparing the new values with the loaded ones.
        // The rows are really written, so a second call on an unchanged log returns 0.
        ContestDbUse use;
        ScanTable table = LoadScanTable(use.db(), wxT("All"), true);
        ClearScanValues(table);
        ScanContext context;
        context.zone = LocalZone::Fixed(600);
        ScanRdCase(table, context);
        return WriteScanTable(use.db(), table);
    }
    // `count` contacts whose keys and headings a re-score clears: every row
    // is rewritten.
    void InsertRowsEveryPassRewrites(int count)
    {
        // One transaction and one prepared statement serve all rows, which keeps thousands of
        // inserts quick. The statement has to be reset after each execution before it can be bound
        // again.
        ContestDbUse use;
        use.db().Begin();
        wxSQLite3Statement st = use.db().PrepareStatement(InsertContactSql());
        for (int i = 0; i < count; ++i) {
            ContactRow row;
            row.nPref = wxT("VK1");
            row.Heading = wxT("12/34");
            // Four contacts share each minute, so 3000 rows span 750 minutes.
            row.zDTime = MinuteText(*ContactMinute(wxT("2026-08-15 00:00:00")) + i / 4, 0);
            // The digit repeats every 8 rows and the letter every 26, so a call comes back after
            // 104 rows, which is 26 minutes. The log therefore holds repeats as well as counted
            // contacts.
            row.callSign = row.homeSign = wxString::Format(wxT("VK%dA%c"), 1 + i % 8, 'A' + i % 26);
            row.Band = wxT(" 20 m ");
            row.Mode = wxT("SSB");
            row.Seq = wxString::Format(wxT("%d"), 1786000000 + i);
            BindContactRow(st, row);
            st.ExecuteUpdate();
            st.Reset();
        }
        use.db().Commit();
    }
    wxString Column(std::int64_t rowId, const char* column)
    {
        // The column name is formatted into the statement because SQL parameters stand only for
        // values; the row id is bound. NULL and an empty text both come back as an empty string,
        // so a test that must tell them apart asks SQLite for typeof instead.
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            wxString::Format(wxT("SELECT %s FROM contLog WHERE sql_rowId = ?;"), wxString::FromUTF8(column)));
        st.Bind(1, wxLongLong(rowId));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        // A missing row gives a text of its own, so it cannot be mistaken for an empty column.
        return rs.NextRow() ? rs.GetAsString(0) : wxString(wxT("<none>"));
    }
};

}  // namespace

// A stored text as the rules see it: plain ASCII of any length, UTF-8, and
// bytes that are not UTF-8 (read as SQLite stored them).
TEST(ScanTexts, StoredBytesBecomeTheTextTheyHold)
{
    // Seventy characters make a plain text well beyond the short calls; the same text with a
    // two-byte character at its end checks that a long plain beginning does not decide how the
    // rest is read.
    const std::string longAscii(70, 'K');
    struct Case {
        std::string bytes;
        wxString text;
    };
    // The text with a zero byte is built with its length, since a plain literal would end at the
    // zero. For the bytes that are not UTF-8 the expected text is whatever wxString::FromUTF8
    // makes of them.
    const Case cases[] = {
        {"", wxString()},
        {"VK3ABC/P", wxT("VK3ABC/P")},
        {longAscii, wxString(longAscii)},
        {std::string("A\0B", 3), wxString(L"A\0B", 3)},
        {"M\xC3\xBCller", wxString::FromUTF8("M\xC3\xBCller")},
        {longAscii + "\xC3\xA9", wxString::FromUTF8((longAscii + "\xC3\xA9").c_str())},
        {"\xFF\xFE", wxString::FromUTF8("\xFF\xFE")},
    };
    for (const Case& c : cases) {
        const wxString text = TextOf(c.bytes);
        // The length is compared on its own so that a text cut at its zero byte shows plainly:
        // "A\0B" must give 3, not 1.
        EXPECT_EQ(text.length(), c.text.length()) << c.bytes;
        EXPECT_TRUE(text == c.text) << c.bytes;
    }
}

TEST_F(Scans, GroupsByBaseCallAndClearsTheScoringColumns)
{
    // The first contact counts, and its stale Exp and 9 must give way to a blank status and 1
    // point. It also starts the time from which later contacts with the same base call are
    // measured.
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "Exp", "9");
    // The base call is VK2ABC, and FM does not count apart from SSB, so 60 minutes after the first
    // contact this is a repeat.
    const auto b = Insert("2026-08-15 03:00:00", "VK3/VK2ABC", " 20 m ", "FM ");
    // CW is counted apart from the voice modes: 90 minutes after the first contact the same
    // station scores again, with 2 points.
    const auto c = Insert("2026-08-15 03:30:00", "VK2ABC/P", " 20 m ", "CW ");
    const auto d = Insert("2026-08-15 04:59:30", "VK2ABC", " 20 m ", "SSB");  // 179 min
    // Exactly 180 minutes after the first contact is enough to count again. The repeats between do
    // not restart the time: measured from the one at 03:00 this would be only 120 minutes, and
    // from the one just before it 30 seconds.
    const auto e = Insert("2026-08-15 05:00:00", "VK2ABC", " 20 m ", "SSB");  // 180 min
    const auto f = Insert("2026-08-15 05:10:00", "VK2OWN", " 20 m ", "SSB");
    const auto g = Insert("2026-08-15 05:20:00", "W1AW", " 40 m ", "CW ");

    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    struct Expect {
        std::int64_t row;
        const char* status;
        const char* points;
    } expected[] = {{a, " ", "1"}, {b, "D", " "}, {c, " ", "2"}, {d, "D", " "},
                    {e, " ", "1"}, {f, "I", " "}, {g, "I", " "}};
    for (const Expect& x : expected) {
        EXPECT_EQ(Column(x.row, "sql_Status"), wxString::FromUTF8(x.status)) << x.row;
        EXPECT_EQ(Column(x.row, "sql_Points"), wxString::FromUTF8(x.points)) << x.row;
        EXPECT_EQ(Column(x.row, "sql_nPref"), wxT(" ")) << x.row;
    }
}

TEST_F(Scans, OneBandTouchesOnlyThatBand)
{
    // Both rows start with the same stale mark and points, so any difference afterwards comes from
    // the choice of band. The band label is matched with its padding, as it is stored.
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "D", "7");
    const auto b = Insert("2026-08-15 02:00:00", "VK2ABC", " 40 m ", "SSB", "D", "7");
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT(" 20 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Column(a, "sql_Status"), wxT(" "));
    EXPECT_EQ(Column(a, "sql_Points"), wxT("1"));
    EXPECT_EQ(Column(b, "sql_Status"), wxT("D"));
    EXPECT_EQ(Column(b, "sql_Points"), wxT("7"));
    EXPECT_EQ(Column(b, "sql_nPref"), wxT("VK3"));

    // "all" is a band label that no row has.
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("all")), ScanOutcome::Rescored);
    // The row on 40 m would have become a counted contact if "all" had been taken for "All".
    EXPECT_EQ(Column(b, "sql_Status"), wxT("D"));
}

TEST_F(Scans, ContestsWithoutACaseLeaveTheLogAlone)
{
    // The stale D would be cleared by any pass that ran, as this is the only contact in the log.
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "D", "7");
    bool begun = false;
    ScanProgress progress;
    progress.begin = [&](const wxString&, const wxString&) { begun = true; };
    for (int contest : {-1, 27, 99}) {
        EXPECT_EQ(RunScanDups(DescriptorOf(contest), wxT("All"), progress), ScanOutcome::NoCase) << contest;
        EXPECT_EQ(Column(a, "sql_Status"), wxT("D"));
    }
    // The progress must not begin either, or a dialog would open for a contest that has nothing to
    // re-score.
    EXPECT_FALSE(begun);
}

TEST_F(Scans, ProgressIsToldTheDialogTextsAndTheEnd)
{
    for (int i = 0; i < 5; ++i)
        Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB");
    wxString title, message;
    // No real call gives -1, so the checks below also show that step was called at all.
    int lastDone = -1, lastTotal = -1;
    ScanProgress progress;
    progress.begin = [&](const wxString& t, const wxString& m) {
        title = t;
        message = m;
    };
    progress.step = [&](int done, int total) {
        lastDone = done;
        lastTotal = total;
    };
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All"), progress), ScanOutcome::Rescored);
    EXPECT_EQ(title, wxT("Recalculating..."));
    EXPECT_EQ(message, wxT("PLEASE WAIT, recalculating score..."));
    EXPECT_EQ(lastDone, 1);  // one scored contact, four repeats
    EXPECT_EQ(lastTotal, 5);
}

TEST_F(Scans, AnErrorRollsTheWholePassBack)
{
    // FatalThrows turns the end of the program on a fatal error into a FatalEnd the test can
    // catch, and ScriptedAsker keeps the message that would have been shown.
    FatalThrows fatal;
    ScriptedAsker asker;
    std::vector<std::int64_t> rows;
    for (int i = 0; i < 50; ++i)
        rows.push_back(Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "X", "5"));
    {
        ContestDbUse use;
        // The trigger refuses the 41st of 50 rows. All of them need a change, so others may
        // already have been updated when the error comes, and only a rollback can bring those back
        // to X and 5.
        use.db().ExecuteUpdate(wxString::Format(
            wxT("CREATE TRIGGER fail BEFORE UPDATE ON contLog WHEN NEW.sql_rowId = %lld "
                "BEGIN SELECT RAISE(ABORT, 'disk went away'); END;"),
            static_cast<long long>(rows[40])));
    }
    EXPECT_THROW(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), FatalEnd);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("scans")));
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("disk went away")));
    for (std::int64_t row : rows) {
        EXPECT_EQ(Column(row, "sql_Status"), wxT("X"));
        EXPECT_EQ(Column(row, "sql_Points"), wxT("5"));
    }
}

// A pass over a log larger than the pages the connection keeps reads it
// keeping few; the connection keeps as many as before afterwards (also
// after a pass that failed), and a log that fits keeps its setting.
TEST_F(Scans, TheConnectionKeepsItsPagesAfterAPass)
{
    // SQLite keeps cache_size for each connection: a negative value is a size in KiB, a positive
    // one a number of pages. That is why the usual setting is compared as a negative number and
    // the 3 below as a positive one.
    const auto pagesKept = [] {
        ContestDbUse use;
        return use.db().ExecuteScalar("PRAGMA cache_size;");
    };
    ASSERT_EQ(pagesKept(), -ContestDbCacheKiB);
    Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "X", "5");
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(pagesKept(), -ContestDbCacheKiB);

    // The connection stays open (and keeps its setting) while it is in use.
    ContestDbUse held;
    held.db().ExecuteUpdate("PRAGMA cache_size = 3;");  // fewer pages than the log has
    // A stale status gives the pass something to write, so the setting is checked after a pass
    // that both reads and updates.
    held.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'X';");
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(Column(1, "sql_Status"), wxT(" "));
    EXPECT_EQ(pagesKept(), 3);

    FatalThrows fatal;
    ScriptedAsker asker;
    held.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'X';");
    // This trigger has no condition, so the very first update fails.
    held.db().ExecuteUpdate(
        "CREATE TRIGGER fail BEFORE UPDATE ON contLog BEGIN SELECT RAISE(ABORT, 'disk went away'); END;");
    EXPECT_THROW(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), FatalEnd);
    // Kept as it was or opened again after the failure: never left reading
    // with the few pages of the pass.
    const int after = pagesKept();
    EXPECT_TRUE(after == 3 || after == -ContestDbCacheKiB) << after;
}

TEST_F(Scans, ARescoredLogIsNotWrittenAgain)
{
    Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB");
    Insert("2026-08-15 02:10:00", "VK2ABC", " 20 m ", "SSB");
    // The first run blanks the VK3 prefix of both rows and marks the second, 10 minutes after the
    // first, as a repeat. The next run works out the same values and finds them stored.
    EXPECT_EQ(RowsWritten(), 2);
    EXPECT_EQ(RowsWritten(), 0);
}

TEST_F(Scans, ALargeRewriteKeepsTheIndexesAndTheirEntries)
{
    InsertRowsEveryPassRewrites(3000);
    // The names and the creating statements are compared together, so an index that is lost, or
    // made again with another definition, shows up as a difference.
    auto schema = [&]() {
        ContestDbUse use;
        wxString all;
        wxSQLite3ResultSet rs =
            use.db().ExecuteQuery("SELECT name, sql FROM sqlite_master WHERE type = 'index' ORDER BY name;");
        while (rs.NextRow())
            all += rs.GetAsString(0) + wxT(": ") + rs.GetAsString(1) + wxT("\n");
        return all;
    };
    const wxString before = schema();
    ASSERT_TRUE(before.Contains(wxT("sql_nPref_Band")));

    // A failure late in the pass leaves rows and indexes as they were.
    {
        FatalThrows fatal;
        ScriptedAsker asker;
        {
            ContestDbUse use;
            // Row 2999 of 3000 is refused, so the failure can come when nearly all the work is
            // done.
            use.db().ExecuteUpdate(
                "CREATE TRIGGER fail BEFORE UPDATE ON contLog WHEN NEW.sql_rowId = 2999 "
                "BEGIN SELECT RAISE(ABORT, 'late failure'); END;");
        }
        EXPECT_THROW(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), FatalEnd);
        ContestDbUse use;
        use.db().ExecuteUpdate("DROP TRIGGER fail;");
        // Every row was stored with the prefix VK1, so even one blank prefix would be an update
        // that survived the rollback.
        EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_nPref = ' ';"), 0);
    }
    EXPECT_EQ(schema(), before);

    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(schema(), before);
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_nPref = ' ' AND sql_Heading = ' ';"),
              3000);
    // The index holds the new values.
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog INDEXED BY sql_nPref_Band WHERE sql_nPref = ' ';"),
              3000);
    // INDEXED BY makes SQLite count through that index or fail, which covers one index; the
    // integrity check compares the entries of all of them with the table.
    wxSQLite3ResultSet check = use.db().ExecuteQuery("PRAGMA integrity_check;");
    ASSERT_TRUE(check.NextRow());
    EXPECT_EQ(check.GetAsString(0), wxT("ok"));
}

// While a statement of the connection still reads the log, its indexes
// cannot be dropped: the rows are written with the indexes in place.
TEST_F(Scans, ALargeRewriteWhileTheLogIsReadKeepsItsIndexesInPlace)
{
    InsertRowsEveryPassRewrites(2500);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    const int indexes = db.ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'index';");
    // The steps are taken by hand because the test needs a reader open on the same connection at
    // the moment of writing. WriteScanTable is then called on its own, so the transaction around
    // it is begun and committed here.
    ScanTable table = LoadScanTable(db, wxT("All"), true);
    ClearScanValues(table);
    ScanContext context;
    context.zone = LocalZone::Fixed(600);
    ScanRdCase(table, context);
    db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
    {
        // An open result set keeps its SELECT active, and SQLite refuses to drop an index while
        // one is. One row is fetched to start the reading, and fetching another after the write
        // shows that the reader was not disturbed.
        wxSQLite3ResultSet reading = db.ExecuteQuery("SELECT sql_rowId FROM contLog;");
        ASSERT_TRUE(reading.NextRow());
        EXPECT_EQ(WriteScanTable(db, table), 2500);
        EXPECT_TRUE(reading.NextRow());
    }
    db.Commit();
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE type = 'index';"), indexes);
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog INDEXED BY sql_nPref_Band WHERE sql_nPref = ' ';"),
              2500);
    wxSQLite3ResultSet check = db.ExecuteQuery("PRAGMA integrity_check;");
    ASSERT_TRUE(check.NextRow());
    EXPECT_EQ(check.GetAsString(0), wxT("ok"));
}

TEST_F(Scans, RowsWrittenTogetherEachKeepTheirOwnValues)
{
    std::vector<std::int64_t> rows;
    // The last row already holds the D it is to get, while the fourth, with the same wanted
    // values, starts from a blank. Equal results can thus need different columns written.
    for (int i = 0; i < 8; ++i)
        rows.push_back(Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", i == 7 ? "D" : " ", "5"));
    {
        ContestDbUse use;
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Heading = NULL;");
    }
    // Per row: status, points, heading as the pass leaves them.  Rows share
    // some values and not others; values whose bytes run together alike
    // ("X" "12" and "X1" "2") must not be taken for one another.
    const char* const wanted[8][3] = {
        {" ", "1", " "}, {"X", "12", " "}, {"X1", "2", " "}, {"D", "1", " "},
        {" ", "11", "2"}, {" ", "1", " "}, {"I", "", "045/12"}, {"D", "1", " "},
    };
    ContestDbUse use;
    // The table is loaded after the headings were set to NULL, because the write compares with
    // what was loaded. The loops below pair table row r with the r-th inserted row, so the rows
    // must load in the order of insertion.
    ScanTable table = LoadScanTable(use.db(), wxT("All"), true);
    ASSERT_EQ(table.rows.size(), 8u);
    // The columns not set by hand below stay as this leaves them, which is why the prefix is
    // expected blank in the end.
    ClearScanValues(table);
    for (std::size_t r = 0; r < 8; ++r) {
        table.rows[r].value[ScanStatus] = table.Keep(wanted[r][0]);
        table.rows[r].value[ScanPoints] = table.Keep(wanted[r][1]);
        table.rows[r].value[ScanHeading] = table.Keep(wanted[r][2]);
    }
    EXPECT_EQ(WriteScanTable(use.db(), table), 8);  // every row changes its points
    for (std::size_t r = 0; r < 8; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Column(rows[r], "sql_Status"), wxString::FromUTF8(wanted[r][0]));
        EXPECT_EQ(Column(rows[r], "sql_Points"), wxString::FromUTF8(wanted[r][1]));
        // A heading stored as NULL holds what the pass writes, blank included.
        EXPECT_EQ(Column(rows[r], "sql_Heading"), wxString::FromUTF8(wanted[r][2]));
        EXPECT_EQ(Column(rows[r], "sql_nPref"), wxT(" "));
    }
    // Read again, the same values write nothing.
    table = LoadScanTable(use.db(), wxT("All"), true);
    // The table is a new one, so the wanted texts are given to its own Keep again. They now equal
    // the stored values, the empty points and the once NULL headings included.
    ClearScanValues(table);
    for (std::size_t r = 0; r < 8; ++r) {
        table.rows[r].value[ScanStatus] = table.Keep(wanted[r][0]);
        table.rows[r].value[ScanPoints] = table.Keep(wanted[r][1]);
        table.rows[r].value[ScanHeading] = table.Keep(wanted[r][2]);
    }
    EXPECT_EQ(WriteScanTable(use.db(), table), 0);
}

TEST_F(Scans, EachCaseScoresTheSameFromItsOwnColumnsAsFromEveryColumn)
{
    // A varied log: calls of many countries (the own one too), portable and
    // prefixed calls, every kind of band and mode, locators, exchanges,
    // names, powers and countries, some of them empty or NULL.
    const char* const calls[] = {"VK2ABC",    "VK3/VK2ABC", "VK2ABC/P", "ZL1XY",  "ZL2AB/P", "JA1AAA", "W1AW",
                                 "K5XX",      "VE3AB",      "DL1ABC",   "SM5AA",  "OH2BB",   "SP9XYZ", "UA9AA",
                                 "VK2OWN",    "VK9NA",      "P29AB",    "ZM4T",   "LA1A",    "OZ1AB",  "JA7QRP/QRP",
                                 "VK4ABC/MM", ""};
    const char* const bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", "  6 m ", "  2 m ", " 70 cm"};
    const char* const modes[] = {"CW ", "SSB", "FM ", "DIG", "AM "};
    const char* const received[] = {"001", "25", "MA", "012/12", "034P", "MEL", "ARRL", "A", "", "599025", "07"};
    const char* const names[] = {"QF56od", "QF22le near", "M: Ann", "N: Bob", "O: Jim", "", "125", "QF22"};
    const char* const countries[][2] = {{"Australia", "Oc"}, {"Japan", "As"}, {"United States", "NA"},
                                        {"Poland", "Eu"},    {"", ""},        {"Sweden", "Eu"}};
    {
        ContestDbUse use;
        use.db().Begin();
        wxSQLite3Statement st = use.db().PrepareStatement(InsertContactSql());
        for (int i = 0; i < 600; ++i) {
            ContactRow row;
            // Steps of 7 minutes wrap at 1500, so the rows are not stored in order of time: row
            // 214 is at minute 1498 and row 215 back at minute 5. The cases have to cope with
            // that, and with contacts on both sides of midnight.
            row.zDTime = MinuteText(*ContactMinute(wxT("2026-08-15 00:00:00")) + (i * 7) % 1500, i % 60);
            row.callSign = wxString::FromUTF8(calls[(i * 5) % std::size(calls)]);
            row.homeSign = arCall(row.callSign).GetBaseCall();
            row.Band = wxString::FromUTF8(bands[(i * 3) % std::size(bands)]);
            row.Mode = wxString::FromUTF8(modes[(i / 2) % std::size(modes)]);
            row.rptSent = row.rptRcvd = i % 17 ? wxT("599") : wxT("");
            row.nmbSent = wxString::Format(wxT("%.03d"), i % 40);
            row.nmbRcvd = wxString::FromUTF8(received[(i / 3) % std::size(received)]);
            row.Name = wxString::FromUTF8(names[(i / 5) % std::size(names)]);
            row.ALctr = i % 3 ? wxT("QF56od") : wxT("QF22");
            row.txPower = wxString::Format(wxT("%d"), 1 + i % 50);
            row.Country = wxString::FromUTF8(countries[(i / 7) % std::size(countries)][0]);
            row.Contnt = wxString::FromUTF8(countries[(i / 7) % std::size(countries)][1]);
            // Every 11th row has a stale mark and every 13th a stale prefix, which must not find
            // their way into the results.
            row.Status = i % 11 ? wxT(" ") : wxT("D");
            row.nPref = i % 13 ? wxT(" ") : wxT("VK2");
            row.Seq = wxString::Format(wxT("%d"), 1786000000 + i);
            BindContactRow(st, row);
            st.ExecuteUpdate();
            st.Reset();
        }
        use.db().Commit();
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Name = NULL, sql_nmbRcvd = NULL WHERE sql_rowId % 23 = 0;");
    }
    for (int contest = 0; contest <= 27; ++contest) {
        if (!HasScanCase(DescriptorOf(contest)))
            continue;
        SCOPED_TRACE(contest);
        // The contest number is set in both places before its case runs, so that nothing still
        // refers to the contest of the round before.
        Config().cf_ContestNo = contest;
        Shell().ContestNumber = contest;
        for (const wxString& band : {wxString(wxT("All")), wxString(wxT(" 20 m "))}) {
            SCOPED_TRACE(band);
            ContestDbUse use;
            ScanContext context;
            context.band = band;
            context.allBands = band == wxT("All");
            context.ownBaseCall = wxT("VK2OWN");
            context.db = &use.db();
            ScanTable every = LoadScanTable(use.db(), band, context.allBands);
            // This table loads only the columns ScanFieldsOf names for the contest, the other one
            // all of them. A difference in the results means that the case uses a column it does
            // not name, so a case that starts to read another column needs it added there.
            ScanTable own = LoadScanTable(use.db(), band, context.allBands, ScanFieldsOf(DescriptorOf(contest)));
            ASSERT_EQ(every.rows.size(), own.rows.size());
            ClearScanValues(every);
            ClearScanValues(own);
            RunScanCase(DescriptorOf(contest), every, context);
            RunScanCase(DescriptorOf(contest), own, context);
            for (std::size_t r = 0; r < every.rows.size(); ++r) {
                const ScanRow& a = every.rows[r];
                const ScanRow& b = own.rows[r];
                // WriteScanTable is not called here: the results are compared in memory, and the
                // stored scoring columns stay the same for the next contest.
                for (int c = 0; c < ScanColumnCount; ++c)
                    ASSERT_EQ(a.value[c].view(), b.value[c].view()) << "row " << r << " column " << c;
                ASSERT_EQ(a.countryFilled, b.countryFilled) << "row " << r;
            }
        }
    }
}

// After a pass every scoring column holds exactly the pass's text: a column
// stored empty, as NULL or as a blob that reads as a blank is written; one
// that holds the text already is not.
TEST_F(Scans, TheWriteComparesExactly)
{
    // The three rows differ from the pass's text in different ways: the first has empty status and
    // points, the second NULLs, and the third only a blob in its status.
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "", "");
    const auto b = Insert("2026-08-15 03:00:00", "VK3XY", " 20 m ", "SSB", " ", "1");
    const auto c = Insert("2026-08-15 04:00:00", "VK4AA", " 20 m ", "SSB", " ", "1");
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "UPDATE contLog SET sql_Status = NULL, sql_Multpl = NULL, sql_nPref = ' ' WHERE sql_rowId = ?;");
        st.Bind(1, wxLongLong(b));
        st.ExecuteUpdate();
        // X'20' is a single space stored as a blob. Read as text it equals the blank the pass
        // writes, so a comparison by text alone would leave it in place.
        st = use.db().PrepareStatement("UPDATE contLog SET sql_Status = X'20', sql_nPref = ' ' WHERE sql_rowId = ?;");
        st.Bind(1, wxLongLong(c));
        st.ExecuteUpdate();
        // With the remaining scoring columns blank and the point already 1, the blob is the only
        // thing left to change in the third row. The second row is left out so that its NULL in
        // sql_Multpl stays.
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Multpl = ' ', sql_ALctr4 = ' ', sql_nALctr = ' ', "
                               "sql_WLctr4 = ' ', sql_nWLctr = ' ', sql_nCtry = ' ', sql_Heading = ' ' "
                               "WHERE sql_rowId <> " + std::to_string(b) + ";");
    }
    ASSERT_EQ(RunScanDups(DescriptorOf(RdContestNumber), wxT("All")), ScanOutcome::Rescored);
    ContestDbUse use;
    for (std::int64_t row : {a, b, c}) {
        // typeof tells NULL, blob and text apart where the value read as a string would look the
        // same.
        wxSQLite3Statement st = use.db().PrepareStatement(
            "SELECT typeof(sql_Status), sql_Status, typeof(sql_Multpl), sql_Points FROM contLog WHERE sql_rowId = ?;");
        st.Bind(1, wxLongLong(row));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        ASSERT_TRUE(rs.NextRow());
        EXPECT_EQ(rs.GetAsString(0), wxT("text")) << row;
        EXPECT_EQ(rs.GetAsString(1), wxT(" ")) << row;
        EXPECT_EQ(rs.GetAsString(2), wxT("text")) << row;
        EXPECT_EQ(rs.GetAsString(3), wxT("1")) << row;
    }
    // The score reads every counted row, whatever the column held before.
    EXPECT_EQ(RdScore(use.db()), 3);
    // Stored as the pass writes them: nothing to write.
    EXPECT_EQ(RowsWritten(), 0);
}
