#include "core/log_totals.h"

#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace testing_support;

namespace {

class LogTotalsTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        OpenLogTable();
        FreeContestDb();
    }

    std::int64_t Store(const char* band, const char* mode, const char* status, const char* points)
    {
        ContestDbUse use;
        ContactRow row;
        row.zDTime = wxT("2026-08-15 02:00:00");
        row.callSign = row.homeSign = wxT("VK3ABC");
        row.Band = wxString::FromUTF8(band);
        row.Mode = wxString::FromUTF8(mode);
        row.Status = wxString::FromUTF8(status);
        row.Points = wxString::FromUTF8(points);
        return InsertContact(use.db(), row, 1786000000);
    }

    void Run(const char* sql)
    {
        ContestDbUse use;
        use.db().ExecuteUpdate(sql);
    }

    // The kept totals must be what a count of the log gives.
    void ExpectKeptEqualsCount(const char* after)
    {
        ContestDbUse use;
        const LogTotals kept = ReadLogTotals(use.db());
        const LogTotals counted = CountLogTotals(use.db());
        EXPECT_TRUE(kept == counted) << "after " << after << ": " << kept.size() << " kept groups, "
                                     << counted.size() << " counted";
    }

    // What comes between a count made ahead and the first read on the
    // program's connection.
    enum Between { Nothing, OtherConnectionsInsert, OwnOpenInsert, OwnCommittedInsert };

    // Counts the totals (and `groupings`) ahead as a new start does, writes
    // `insert` as `between` says, then calls `check` with the program's
    // connection: inside a read transaction begun before it when
    // `inReadTransaction`, as a redraw reads.
    void CountAheadThen(Between between, const char* insert, const std::vector<KeptGrouping>& groupings,
                        bool inReadTransaction, const std::function<void(wxSQLite3Database&)>& check)
    {
        ResetContestDb();  // a new start: nothing kept on the program's connection
        wxSQLite3Database other;
        other.Open(ContestDbPath());
        other.SetBusyTimeout(5000);
        if (between == OtherConnectionsInsert) {
            // Written before the count, committed after it: the commit waits
            // for the count's read lock to go.
            other.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
            other.ExecuteUpdate(insert);
        }
        CountLogTotalsAhead(ContestDbPath(), groupings);
        if (between == OtherConnectionsInsert)
            other.Commit();
        other.Close();
        ContestDbUse use;
        if (between == OwnCommittedInsert)
            use.db().ExecuteUpdate(insert);
        if (inReadTransaction || between == OwnOpenInsert) {
            use.db().Begin();
            use.db().ExecuteScalar("SELECT count(*) FROM contLog;");
        }
        if (between == OwnOpenInsert)
            use.db().ExecuteUpdate(insert);
        check(use.db());
        if (!use.db().GetAutoCommit())
            use.db().Rollback();
        ForgetLogTotalsAhead();
    }

    std::int64_t Contacts()
    {
        ContestDbUse use;
        std::int64_t n = 0;
        for (const LogTotalsGroup& g : ReadLogTotals(use.db()))
            n += g.contacts;
        return n;
    }
};

}  // namespace

TEST_F(LogTotalsTest, FollowEveryWriteOfTheConnection)
{
    {
        ContestDbUse use;
        EXPECT_TRUE(ReadLogTotals(use.db()).empty());
    }
    const auto a = Store(" 20 m ", "SSB", " ", "3");
    ExpectKeptEqualsCount("the first store");
    Store(" 20 m ", "SSB", " ", "12");
    Store(" 40 m ", "CW ", "D", " ");
    const auto d = Store(" 40 m ", "CW ", " ", "2");
    ExpectKeptEqualsCount("stores");
    {
        ContestDbUse use;
        const LogTotals t = ReadLogTotals(use.db());
        ASSERT_EQ(t.size(), 3u);  // by band, mode and status
        EXPECT_EQ(t[0].band, wxT(" 20 m "));
        EXPECT_EQ(t[0].contacts, 2);
        EXPECT_EQ(t[0].points, 15);
        EXPECT_EQ(t[1].status, wxT(" "));
        EXPECT_EQ(t[2].status, wxT("D"));
        EXPECT_EQ(t[2].points, 0);
    }

    struct Step {
        const char* what;
        std::string sql;
    } steps[] = {
        {"an edit of band and mode", "UPDATE contLog SET sql_Band = ' 80 m ', sql_Mode = 'DIG' WHERE sql_rowId = " +
                                         std::to_string(a) + ";"},
        {"an edit of status and points", "UPDATE contLog SET sql_Status = 'I', sql_Points = ' ' WHERE sql_rowId = " +
                                             std::to_string(d) + ";"},
        {"an edit of other columns", "UPDATE contLog SET sql_Name = 'Bob', sql_Status = sql_Status;"},
        {"NULL texts", "UPDATE contLog SET sql_Status = NULL, sql_Points = NULL WHERE sql_rowId = " +
                           std::to_string(a) + ";"},
        {"a delete", "DELETE FROM contLog WHERE sql_rowId = " + std::to_string(d) + ";"},
        {"a plain insert", "INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) "
                           "VALUES (' 20 m ', 'SSB', ' ', '4x');"},
    };
    for (const Step& s : steps) {
        Run(s.sql.c_str());
        ExpectKeptEqualsCount(s.what);
    }
    EXPECT_EQ(Contacts(), 4);
}

TEST_F(LogTotalsTest, AWriteRolledBackTakesItsTotalsBack)
{
    Store(" 20 m ", "SSB", " ", "1");
    ExpectKeptEqualsCount("the store");
    {
        ContestDbUse use;
        use.db().Begin();
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'D';");
        use.db().ExecuteUpdate("INSERT INTO contLog (sql_Band) VALUES (' 40 m ');");
        use.db().Rollback();
    }
    ExpectKeptEqualsCount("a rollback");
    // A use that leaves its transaction open is rolled back at the last give-back.
    {
        ContestDbUse use;
        use.db().Begin();
        use.db().ExecuteUpdate("DELETE FROM contLog;");
    }
    ExpectKeptEqualsCount("a transaction left open");
    EXPECT_EQ(Contacts(), 1);
}

TEST_F(LogTotalsTest, AnotherConnectionsWriteIsCountedAgain)
{
    Store(" 20 m ", "SSB", " ", "1");
    ExpectKeptEqualsCount("the store");
    // Another station on the shared folder: its own connection, no triggers.
    wxSQLite3Database other;
    other.Open(ContestDbPath());
    other.ExecuteUpdate("INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) "
                        "VALUES (' 20 m ', 'SSB', ' ', '2');");
    ExpectKeptEqualsCount("another connection's insert");
    EXPECT_EQ(Contacts(), 2);
    other.ExecuteUpdate("UPDATE contLog SET sql_Status = 'D';");
    ExpectKeptEqualsCount("another connection's edit");
    other.ExecuteUpdate("DELETE FROM contLog;");
    EXPECT_EQ(Contacts(), 0);
    other.Close();
}

// Totals counted ahead on a connection of their own (at start-up) are the
// log's on the program's connection, whatever was written after the count.
TEST_F(LogTotalsTest, TotalsCountedAheadAreTheLogsWhateverCameBetween)
{
    const struct {
        const char* name;
        Between between;
        std::int64_t contacts;
    } cases[] = {
        {"nothing written", Nothing, 3},
        {"another connection's insert committed after the count", OtherConnectionsInsert, 4},
        {"an insert of the program's own transaction, not committed", OwnOpenInsert, 4},
        {"an insert of the program's own, committed after the count", OwnCommittedInsert, 4},
    };
    // The totals are read on their own and inside a read transaction begun
    // before them, as a redraw reads.
    for (const bool inReadTransaction : {false, true}) {
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (inReadTransaction ? ", in a read transaction" : "");
            Run("DELETE FROM contLog;");
            Store(" 20 m ", "SSB", " ", "1");
            Store(" 20 m ", "SSB", "D", "0");
            Store(" 40 m ", "CW ", " ", "2");
            const char* insert =
                "INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) VALUES (' 40 m ', 'CW ', ' ', '2');";
            CountAheadThen(c.between, insert, {}, inReadTransaction, [&](wxSQLite3Database& db) {
                const LogTotals kept = ReadLogTotals(db);
                EXPECT_TRUE(kept == CountLogTotals(db)) << name;
                std::int64_t contacts = 0;
                for (const LogTotalsGroup& g : kept)
                    contacts += g.contacts;
                EXPECT_EQ(contacts, c.contacts) << name;
                // Used up by the first count: counted afresh, they are the
                // log's still.
                MarkLogTotalsStale();
                EXPECT_TRUE(ReadLogTotals(db) == CountLogTotals(db)) << name << ", counted afresh";
            });
        }
    }
}

TEST_F(LogTotalsTest, ALogTableMadeAnewIsCountedAgain)
{
    Store(" 20 m ", "SSB", " ", "1");
    ExpectKeptEqualsCount("the store");
    Run("DROP TABLE contLog;");
    {
        ContestDbUse use;
        EXPECT_TRUE(ReadLogTotals(use.db()).empty());
    }
    OpenLogTable();
    FreeContestDb();
    Store(" 40 m ", "CW ", " ", "2");
    ExpectKeptEqualsCount("a new table");
    EXPECT_EQ(Contacts(), 1);
}

TEST_F(LogTotalsTest, DroppedOrMarkedStaleTheyAreCountedAgain)
{
    Store(" 20 m ", "SSB", " ", "1");
    ExpectKeptEqualsCount("the store");
    {
        // Writes made while the totals are dropped are not followed ...
        ContestDbUse use;
        use.db().Begin();
        DropLogTotals(use.db());
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Points = '5';");
        use.db().Commit();
    }
    // ... but the next read counts them.
    ExpectKeptEqualsCount("a drop");

    // A stale mark makes the next read count, even when nothing tells a
    // change (here: the kept table itself is tampered with).
    Run("UPDATE temp.quon_kept_log_totals SET n = 99;");
    MarkLogTotalsStale();
    ExpectKeptEqualsCount("a stale mark");
    EXPECT_EQ(Contacts(), 1);

    // A drop rolled back leaves the totals kept and following.
    {
        ContestDbUse use;
        use.db().Begin();
        DropLogTotals(use.db());
        use.db().Rollback();
    }
    Store(" 20 m ", "SSB", " ", "1");
    ExpectKeptEqualsCount("a drop rolled back");
    EXPECT_EQ(Contacts(), 2);
}

TEST_F(LogTotalsTest, CountedAfreshTheyGroupAsTheTriggersDo)
{
    // Odd values as an import may leave them: a number for a band, bytes
    // that are no UTF-8, NULLs, points that are no whole number.
    Run("INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) VALUES "
        "(20, CAST(x'ff41' AS TEXT), ' ', 3.7), ('20', CAST(x'ff41' AS TEXT), ' ', '2'), "
        "(NULL, NULL, NULL, NULL), ('', '', '', ''), (' 40 m ', 'CW ', ' D', '-4');");
    ExpectKeptEqualsCount("the first count");
    Store(" 40 m ", "CW ", " D", "6");
    Run("INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) VALUES (20, CAST(x'ff41' AS TEXT), ' ', 1);");
    const LogTotals followed = [&] {
        ContestDbUse use;
        return ReadLogTotals(use.db());
    }();
    MarkLogTotalsStale();
    {
        ContestDbUse use;
        EXPECT_TRUE(ReadLogTotals(use.db()) == followed);
    }
    ExpectKeptEqualsCount("a count afresh");
    EXPECT_EQ(Contacts(), 7);
}

TEST_F(LogTotalsTest, AStatementLeftReadingDoesNotStopThem)
{
    // A use may hold a statement it has not read to the end (the last
    // give-back resets it); counting, dropping and following go on.
    Store(" 20 m ", "SSB", " ", "1");
    Store(" 20 m ", "SSB", " ", "2");
    ContestDbUse use;
    wxSQLite3Statement reading = ContestDbStatement(use.db(), wxT("SELECT sql_rowId FROM contLog;"));
    wxSQLite3ResultSet rows = reading.ExecuteQuery();
    ASSERT_TRUE(rows.NextRow());
    MarkLogTotalsStale();
    EXPECT_NO_THROW(ReadLogTotals(use.db()));
    use.db().Begin();
    EXPECT_NO_THROW(DropLogTotals(use.db()));
    use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'D' WHERE sql_Points = '1';");
    use.db().Commit();
    EXPECT_NO_THROW(ReadLogTotals(use.db()));
    EXPECT_TRUE(rows.NextRow());  // the reading statement goes on
    EXPECT_TRUE(ReadLogTotals(use.db()) == CountLogTotals(use.db()));
}

namespace {

// Groupings of the shapes the contests keep: keys that are NULL, numbers or
// texts, no keys at all, a filter, sums that are NULL for some rows.
const KeptGrouping GroupingsKept[] = {
    {"test_band_marks",
     {"sql_Band", "substr(sql_Mode,1,1) = 'C'", "substr(ifnull(sql_nCtry,''),1,1)"},
     {"1", "CAST(sql_Points AS INTEGER)"}},
    {"test_counted", {}, {"1", "CASE WHEN rtrim(ifnull(sql_nPref,'')) <> '' THEN 1 ELSE 0 END"},
     "rtrim(ifnull(sql_Status,'')) = ''"},
    {"test_codes", {"sql_Band", "rtrim(substr(sql_nPref, 1, 3))"}, {}, "rtrim(ifnull(sql_nPref,'')) <> ''"},
    {"test_hours", {"substr(sql_zDTime,1,13)", "sql_Mode"}, {"CAST(sql_Points AS INTEGER)"}, ""},
};

// Every group as one line of text, in the order given.
std::string GroupLines(wxSQLite3Database& db, const KeptGrouping& grouping, bool kept)
{
    std::string out;
    auto line = [&out, &grouping](wxSQLite3ResultSet& rows) {
        const int columns = static_cast<int>(grouping.keys.size() + grouping.sums.size());
        for (int c = 0; c < columns; ++c) {
            out += rows.IsNull(c) ? std::string("NULL") : std::string(rows.GetAsString(c).utf8_str());
            out += '|';
        }
        out += '\n';
    };
    if (kept)
        ReadKeptGroups(db, grouping, line);
    else
        CountGroups(db, grouping, line);
    return out;
}

class KeptGroupsTest : public LogTotalsTest {
protected:
    void Store(const char* band, const char* mode, const char* status, const char* points, const char* nPref)
    {
        const std::int64_t id = LogTotalsTest::Store(band, mode, status, points);
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement("UPDATE contLog SET sql_nPref = ? WHERE sql_rowId = ?;");
        if (nPref)
            st.Bind(1, wxString::FromUTF8(nPref));
        else
            st.BindNull(1);
        st.Bind(2, wxLongLong(id));
        st.ExecuteUpdate();
    }

    void ExpectKeptEqualsCount(const char* after)
    {
        ContestDbUse use;
        for (const KeptGrouping& grouping : GroupingsKept)
            EXPECT_EQ(GroupLines(use.db(), grouping, true), GroupLines(use.db(), grouping, false))
                << grouping.name << " after " << after;
    }
};

}  // namespace

// Groups counted ahead with the totals (at start-up) are the log's on the
// program's connection, whatever was written after the count.
TEST_F(KeptGroupsTest, GroupsCountedAheadAreTheLogsWhateverCameBetween)
{
    const struct {
        const char* name;
        Between between;
    } cases[] = {
        {"nothing written", Nothing},
        {"another connection's insert committed after the count", OtherConnectionsInsert},
        {"an insert of the program's own transaction, not committed", OwnOpenInsert},
        {"an insert of the program's own, committed after the count", OwnCommittedInsert},
    };
    std::vector<KeptGrouping> groupings(std::begin(GroupingsKept), std::end(GroupingsKept));
    // Points that are not whole numbers.
    groupings.push_back({"test_halves", {"sql_Band"}, {"CAST(sql_Points AS REAL) / 2"}});
    for (const auto& c : cases) {
        Run("DELETE FROM contLog;");
        Store(" 20 m ", "SSB", " ", "3", "NSW");
        Store(" 20 m ", "CW ", " ", "2", nullptr);
        Store(" 40 m ", "CW ", "D", " ", "VIC");
        Store(" 40 m ", "CW ", " ", "4", "");
        Store(" 20 m ", "SSB", " ", "5", "NSW");
        Store(" 40 m ", "CW ", " ", "1", "NSW");
        const char* insert = "INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points, sql_nPref) "
                             "VALUES (' 40 m ', 'CW ', ' ', '2', 'QLD');";
        const std::string name = c.name;
        CountAheadThen(
            c.between, insert, groupings, false,
            [&](wxSQLite3Database& db) {
                for (const KeptGrouping& grouping : groupings) {
                    const std::string kept = GroupLines(db, grouping, true);
                    EXPECT_EQ(kept, GroupLines(db, grouping, false)) << grouping.name << ", " << name;
                    EXPECT_EQ(kept.find("QLD") != std::string::npos,
                              c.between != Nothing && std::string(grouping.name) == "test_codes")
                        << grouping.name << ", " << name;
                }
                MarkLogTotalsStale();
                for (const KeptGrouping& grouping : groupings)
                    EXPECT_EQ(GroupLines(db, grouping, true), GroupLines(db, grouping, false))
                        << grouping.name << ", " << name << ", counted afresh";
            });
    }
}

// A grouping counted ahead is taken only by a read of the same count, not
// by another of the same name.
TEST_F(KeptGroupsTest, GroupsCountedAheadGoOnlyToTheSameGrouping)
{
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    Store(" 40 m ", "CW ", " ", "4", "");
    const KeptGrouping& counted = GroupingsKept[2];
    const KeptGrouping sameName{counted.name, counted.keys, counted.sums};  // without the filter
    CountAheadThen(Nothing, "", {counted}, false, [&](wxSQLite3Database& db) {
        EXPECT_EQ(GroupLines(db, sameName, true), GroupLines(db, sameName, false));
    });
}

// The groups are SQLite's, whoever counts them: values that quote alike
// (0.0 and -0.0) share a group, values of other kinds that look alike (20 and
// '20') do not, a blob key is kept as SQLite gives it, and a store made
// after the count joins the group counted (a text with a quote in it, a NULL
// beside a text, no keys at all).
TEST_F(KeptGroupsTest, KeysGroupAsSQLiteGroupsThem)
{
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    Store(" 20 m ", "CW ", " ", "-2", "VIC");
    Store(" 40 m ", "CW ", " ", "4", "");
    Run("INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) VALUES (20, 'CW ', ' ', '1');");
    Run("INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) VALUES ('20', 'CW ', ' ', '1');");
    const std::vector<KeptGrouping> groupings = {
        {"test_zero", {"CAST(sql_Points AS REAL) * 0.0"}, {"1", "CAST(sql_Points AS INTEGER)"}},
        {"test_kind", {"CASE WHEN sql_Mode = 'SSB' THEN 20 ELSE 'it''s 20' END"}, {"1"}},
        {"test_blob", {"CAST(sql_Mode AS BLOB)"}, {"1"}},
        {"test_null", {"sql_nPref", "sql_Mode"}, {"1"}},
        {"test_all", {}, {"1"}},
    };
    CountAheadThen(
        Nothing, "", groupings, false,
        [&](wxSQLite3Database& db) {
            for (int fresh = 0; fresh < 2; ++fresh) {
                const std::string how = fresh ? ", counted afresh" : ", counted ahead";
                if (fresh)
                    MarkLogTotalsStale();
                for (const KeptGrouping& grouping : groupings)
                    EXPECT_EQ(GroupLines(db, grouping, true), GroupLines(db, grouping, false))
                        << grouping.name << how;
                EXPECT_EQ(GroupLines(db, groupings[0], true), "0.0|5|7|\n") << how;
                EXPECT_EQ(GroupLines(db, groupings[1], true), "20|1|\nit's 20|4|\n") << how;
                db.Begin();
                db.ExecuteUpdate("INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) "
                                 "VALUES (' 40 m ', 'CW ', ' ', '2');");
                for (const KeptGrouping& grouping : groupings)
                    EXPECT_EQ(GroupLines(db, grouping, true), GroupLines(db, grouping, false))
                        << grouping.name << how << ", after a store";
                EXPECT_EQ(GroupLines(db, groupings[1], true), "20|1|\nit's 20|5|\n") << how;
                db.Rollback();
            }
        });
}

TEST_F(KeptGroupsTest, FollowStoresEditsDeletesAndOtherStations)
{
    ExpectKeptEqualsCount("an empty log");
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    Store(" 20 m ", "CW ", " ", "2", nullptr);
    Store(" 40 m ", "CW ", "D", " ", "VIC");
    ExpectKeptEqualsCount("stores");
    const char* const steps[] = {
        "UPDATE contLog SET sql_Band = ' 80 m ', sql_Mode = 'DIG' WHERE sql_Band = ' 20 m ' AND sql_Mode = 'SSB';",
        "UPDATE contLog SET sql_Status = 'I', sql_Points = ' ', sql_nPref = '' WHERE sql_Mode = 'CW ';",
        "UPDATE contLog SET sql_nCtry = 'Z', sql_Status = ' ';",
        "UPDATE contLog SET sql_Band = NULL, sql_Mode = NULL, sql_Points = NULL WHERE sql_Band = ' 80 m ';",
        "DELETE FROM contLog WHERE sql_Band IS NULL;",
        "INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points, sql_nPref, sql_zDTime) "
        "VALUES (20, 'CW ', ' ', '4x', 'QLD', '2026-08-15 03:01:00');",
    };
    for (const char* sql : steps) {
        Run(sql);
        ExpectKeptEqualsCount(sql);
    }
    // A write rolled back takes its groups back.
    {
        ContestDbUse use;
        use.db().Begin();
        use.db().ExecuteUpdate("DELETE FROM contLog;");
        use.db().Rollback();
    }
    ExpectKeptEqualsCount("a rollback");
    // Another station's write on its own connection, without our triggers.
    wxSQLite3Database other;
    other.Open(ContestDbPath());
    other.ExecuteUpdate("INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points, sql_nPref) "
                        "VALUES (' 20 m ', 'SSB', ' ', '2', 'WA');");
    ExpectKeptEqualsCount("another connection's insert");
    other.ExecuteUpdate("DELETE FROM contLog WHERE sql_Mode = 'CW ';");
    ExpectKeptEqualsCount("another connection's delete");
    other.Close();
}

namespace {

// How many rows a read of the log took through quon_test_rows_read().
std::int64_t RowsRead = 0;

void CountRowRead(sqlite3_context* context, int, sqlite3_value**)
{
    ++RowsRead;
    sqlite3_result_int(context, 1);
}

const KeptGrouping RowsReadGrouping{"test_rows_read", {"sql_Band"}, {"quon_test_rows_read()"}};

}  // namespace

// After other connections' commits the kept groups are the log's, read
// from the rows changed since alone: a row added is read as it is, a row
// counted then edited or deleted as it was before its first change and as
// it is now.  Where that is not known (more changes than the log's tables
// keep, a log whose rows before their changes are not kept) the whole log
// is counted again.
TEST_F(KeptGroupsTest, RowsChangedByAnotherConnectionAreReadAlone)
{
    {
        ContestDbUse use;
        ASSERT_EQ(sqlite3_create_function(HandleOf(use.db()), "quon_test_rows_read", 0, SQLITE_UTF8, nullptr,
                                          CountRowRead, nullptr, nullptr),
                  SQLITE_OK);
    }
    const auto logRows = []() {
        ContestDbUse use;
        return static_cast<std::int64_t>(use.db().ExecuteScalar("SELECT count(*) FROM contLog;"));
    };
    const auto readKept = []() {
        ContestDbUse use;
        RowsRead = 0;
        ReadKeptGroups(use.db(), RowsReadGrouping, [](wxSQLite3ResultSet&) {});
        return RowsRead;
    };
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    Store(" 40 m ", "CW ", "D", "2", nullptr);
    wxSQLite3Database other;
    other.Open(ContestDbPath());
    const char* const insert = "INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points, sql_nPref, "
                               "sql_zDTime) VALUES (' 80 m ', 'CW ', ' ', '4', 'QLD', '2026-08-15 03:01:00');";
    const std::string manyInserts = [&insert]() {
        std::string sql = "BEGIN;";
        for (int i = 0; i <= KeptLogChanges; ++i)
            sql += insert;
        return sql + "COMMIT;";
    }();
    constexpr std::int64_t WholeLog = -1;
    struct Case {
        const char* what;
        std::string otherWrites;
        bool ownStoreFirst;
        std::int64_t rowsRead;  // the rows read of the log, or WholeLog
    };
    const Case cases[] = {
        {"rows added", std::string(insert) + insert, false, 2},
        {"a store of the connection's own, then rows added", insert, true, 1},
        {"rows added and one of them edited and deleted", std::string(insert) + insert +
             "UPDATE contLog SET sql_Points = '9' WHERE sql_rowId = (SELECT max(sql_rowId) FROM contLog);"
             "DELETE FROM contLog WHERE sql_rowId = (SELECT max(sql_rowId) FROM contLog);",
         false, 1},
        {"an edit of two rows counted", "UPDATE contLog SET sql_Band = ' 15 m ' WHERE sql_Mode = 'SSB';", false, 4},
        {"a row counted edited twice",
         "UPDATE contLog SET sql_Points = '7' WHERE sql_Status = 'D'; "
         "UPDATE contLog SET sql_Band = ' 10 m ', sql_Points = '8' WHERE sql_Status = 'D';",
         false, 2},
        {"a row counted edited, then deleted",
         "UPDATE contLog SET sql_Band = NULL WHERE sql_Status = 'D'; DELETE FROM contLog WHERE sql_Status = 'D';",
         false, 1},
        {"a delete of a row counted and a row added", std::string("DELETE FROM contLog WHERE sql_Mode = 'SSB';") + insert,
         false, 3},
        {"a row counted replaced under its key (no delete noted)",
         "INSERT OR REPLACE INTO contLog (sql_rowId, sql_Band, sql_Mode, sql_Status, sql_Points) "
         "SELECT min(sql_rowId), ' 10 m ', 'SSB', ' ', '5' FROM contLog;",
         false, WholeLog},
        {"an edit in a log whose rows before their changes are not kept",
         "DROP TRIGGER contLogBefore_update; UPDATE contLog SET sql_Band = ' 15 m ' WHERE sql_rowId = "
         "(SELECT min(sql_rowId) FROM contLog);", false,
         WholeLog},
        {"more changes than the table of changes keeps", manyInserts, false, WholeLog},
    };
    for (const Case& c : cases) {
        if (c.ownStoreFirst)
            Store(" 15 m ", "SSB", " ", "1", "SA");
        ExpectKeptEqualsCount(c.what);
        readKept();  // current: reads nothing of the log
        other.ExecuteUpdate(wxString::FromUTF8(c.otherWrites));
        EXPECT_EQ(readKept(), c.rowsRead == WholeLog ? logRows() : c.rowsRead) << c.what;
        ExpectKeptEqualsCount(c.what);
        ContestDbUse use;
        EXPECT_EQ(GroupLines(use.db(), RowsReadGrouping, true), GroupLines(use.db(), RowsReadGrouping, false))
            << c.what;
    }
    other.Close();
}

// A column added to the log (an upgrade) leaves the rows kept before their
// changes without it: they are not taken until they are kept anew, complete
// from the change reached then.
TEST_F(KeptGroupsTest, RowsKeptBeforeChangesAreMadeAnewWithANewLogColumn)
{
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    const std::int64_t stored = LastLogChange(db).value_or(-1);
    EXPECT_TRUE(RowsBeforeKeptSince(db, stored));
    db.ExecuteUpdate("ALTER TABLE contLog ADD COLUMN quon_test_extra TEXT;");
    EXPECT_FALSE(RowsBeforeKeptSince(db, stored));
    db.ExecuteUpdate("UPDATE contLog SET quon_test_extra = 'x';");
    CreateLogChangeTracking(db);
    EXPECT_FALSE(RowsBeforeKeptSince(db, stored)) << "the edit before is not kept";
    EXPECT_TRUE(RowsBeforeKeptSince(db, stored + 1));
    db.ExecuteUpdate("UPDATE contLog SET quon_test_extra = 'y';");
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLogBefore WHERE quon_test_extra = 'x';"), 1);
}

// A write of more rows than the changes kept (a re-score) keeps no rows
// before it: while the keeping is stopped nothing is kept and no reader
// takes the kept rows; once started again they are complete from then on.
TEST_F(KeptGroupsTest, AWriteWithTheKeepingStoppedKeepsNothingAndIsCountedWhole)
{
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    const std::int64_t stored = LastLogChange(db).value_or(-1);
    const int keptBefore = db.ExecuteScalar("SELECT count(*) FROM contLogBefore;");
    db.ExecuteUpdate("BEGIN;");
    StopKeepingRowsBefore(db);
    EXPECT_FALSE(RowsBeforeKeptSince(db, stored)) << "stopped";
    db.ExecuteUpdate("UPDATE contLog SET sql_Name = 'x';");
    KeepRowsBeforeFromNow(db);
    db.ExecuteUpdate("COMMIT;");
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLogBefore;"), keptBefore);
    EXPECT_FALSE(RowsBeforeKeptSince(db, stored)) << "the write before is not kept";
    const std::int64_t written = LastLogChange(db).value_or(-1);
    EXPECT_TRUE(RowsBeforeKeptSince(db, written));
    db.ExecuteUpdate("UPDATE contLog SET sql_Name = 'y';");
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLogBefore WHERE sql_Name = 'x';"), 1);
}

TEST_F(KeptGroupsTest, DroppedForAnImportOrMarkedStaleTheyAreCountedAgain)
{
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    Store(" 40 m ", "CW ", " ", "2", "VIC");
    ExpectKeptEqualsCount("stores");
    {
        // An import drops them, then writes without triggers.
        ContestDbUse use;
        use.db().Begin();
        DropLogTotals(use.db());
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'D', sql_Points = ' ' WHERE sql_Mode = 'CW ';");
        use.db().Commit();
    }
    ExpectKeptEqualsCount("a re-score");
    // A stale mark (the station network's update message) counts afresh
    // even when nothing else tells a change.
    Run("UPDATE temp.quon_kept_test_counted SET s0 = 99;");
    MarkLogTotalsStale();
    ExpectKeptEqualsCount("a stale mark");
    // The log table made anew.
    Run("DROP TABLE contLog;");
    {
        ContestDbUse use;
        EXPECT_EQ(GroupLines(use.db(), GroupingsKept[0], true), "");
    }
    OpenLogTable();
    FreeContestDb();
    Store(" 10 m ", "SSB", " ", "1", "SA");
    ExpectKeptEqualsCount("a new table");
}

// A pass that drops them, rewrites the log and counts them again in its
// transaction leaves them current: the next read takes them as they are,
// and they follow the writes after it.
TEST_F(KeptGroupsTest, CountedAgainAfterAPassTheyAreCurrent)
{
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    Store(" 40 m ", "CW ", " ", "2", "VIC");
    ExpectKeptEqualsCount("stores");
    {
        ContestDbUse use;
        use.db().Begin();
        DropLogTotals(use.db());
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'D', sql_Points = ' ' WHERE sql_Mode = 'CW ';");
        CountLogTotalsAgain(use.db());
        use.db().Commit();
    }
    ExpectKeptEqualsCount("a pass counted again");
    // Not counted again at the read: a change to the kept table shows.
    Run("UPDATE temp.quon_kept_test_counted SET s0 = s0 + 100;");
    {
        ContestDbUse use;
        EXPECT_NE(GroupLines(use.db(), GroupingsKept[1], true), GroupLines(use.db(), GroupingsKept[1], false));
    }
    MarkLogTotalsStale();
    Store(" 10 m ", "SSB", " ", "1", "SA");
    ExpectKeptEqualsCount("a store after it");
}

// A pass that counts again only the groupings the next redraw reads leaves
// those (and the log totals) current; the others are counted at their next
// read, so that every grouping still reads as the log.
TEST_F(KeptGroupsTest, CountedAgainForSomeGroupingsTheOthersAtTheirNextRead)
{
    Store(" 20 m ", "SSB", " ", "3", "NSW");
    Store(" 40 m ", "CW ", " ", "2", "VIC");
    ExpectKeptEqualsCount("stores");
    {
        ContestDbUse use;
        ReadLogTotals(use.db());
        use.db().Begin();
        DropLogTotals(use.db());
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Status = 'D', sql_Points = ' ' WHERE sql_Mode = 'CW ';");
        CountLogTotalsAgain(use.db(), {GroupingsKept[1]});
        use.db().Commit();
        const auto countedAgain = [&use](const char* name) {
            wxSQLite3Statement st = use.db().PrepareStatement(
                "SELECT count(*) FROM temp.quon_kept_stamp WHERE name = ? AND data_version IS NOT NULL;");
            st.Bind(1, wxString::FromUTF8(name));
            return st.ExecuteScalar() == 1;
        };
        EXPECT_TRUE(countedAgain("log_totals"));
        EXPECT_TRUE(countedAgain(GroupingsKept[1].name));
        EXPECT_FALSE(countedAgain(GroupingsKept[0].name));
    }
    ExpectKeptEqualsCount("a pass that counted some again");
}

namespace {

std::int64_t ContactsOf(const LogTotals& totals)
{
    std::int64_t n = 0;
    for (const LogTotalsGroup& g : totals)
        n += g.contacts;
    return n;
}

// What the window shows: the kept totals read as its redraw reads them.
LogTotals ShownTotals()
{
    LastKnownKeptGroups lastKnown;
    ContestDbUse use;
    return ReadLogTotals(use.db(), &lastKnown);
}

}  // namespace

// After another connection's commit the shown totals are the last known ones
// (with the connection's own writes), never a count on the reading thread;
// the count made aside, once taken, is what a count from scratch gives.  A
// count overtaken by a commit (another connection's or the connection's
// own) is refused and made again.
TEST_F(LogTotalsTest, ShownTotalsTakeACountMadeAsideAfterAnotherConnectionsCommit)
{
    Store(" 20 m ", "SSB", " ", "1");
    Store(" 40 m ", "CW ", " ", "2");
    ExpectKeptEqualsCount("the stores");
    wxSQLite3Database other;
    other.Open(ContestDbPath());
    const char* const otherInsert = "INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) "
                                    "VALUES (' 20 m ', 'SSB', ' ', '5');";
    // Once nothing more is written, two redraws settle the totals: a count
    // overtaken meanwhile is refused at the first and made again, and the
    // second takes it.
    const auto settled = [&](const char* after) {
        WaitForKeptGroupsCountedAside();
        ShownTotals();
        WaitForKeptGroupsCountedAside();
        const LogTotals shown = ShownTotals();
        ContestDbUse use;
        EXPECT_TRUE(shown == CountLogTotals(use.db())) << after;
        return ContactsOf(shown);
    };

    // Another connection's delete with a stale mark (the station network's
    // update message) is counted aside.
    other.ExecuteUpdate("DELETE FROM contLog WHERE sql_Band = ' 40 m ';");
    MarkLogTotalsStale();
    EXPECT_EQ(ContactsOf(ShownTotals()), 2) << "the last known totals";
    // The connection's own store joins them meanwhile, and overtakes the
    // count under way (if it was not done yet, it gives way to it).
    Store(" 80 m ", "CW ", " ", "3");
    EXPECT_EQ(ContactsOf(ShownTotals()), 3) << "the last known totals and the store";
    EXPECT_EQ(settled("another connection's delete and the store"), 2);

    // Rows added alone are taken at once; overtaken by another connection's
    // commit.
    other.ExecuteUpdate(otherInsert);
    EXPECT_EQ(ContactsOf(ShownTotals()), 3) << "the row added";
    WaitForKeptGroupsCountedAside();
    other.ExecuteUpdate("UPDATE contLog SET sql_Status = 'D' WHERE sql_Band = ' 80 m ';");
    ShownTotals();
    settled("a count overtaken by another connection");
    const LogTotals afterEdit = ShownTotals();
    EXPECT_EQ(ContactsOf(afterEdit), 3);
    EXPECT_TRUE(std::any_of(afterEdit.begin(), afterEdit.end(),
                            [](const LogTotalsGroup& g) { return g.status == wxT("D"); }));

    // Outside such a read the totals are counted at once, as ever.
    other.ExecuteUpdate(otherInsert);
    EXPECT_EQ(Contacts(), 4);
    other.Close();
}

// A read giving way stops as soon as the program's connection commits (or
// waits for the log), instead of holding the commit up until it ends.
TEST_F(LogTotalsTest, AReadGivingWayLetsTheConnectionsCommitThrough)
{
    Store(" 20 m ", "SSB", " ", "1");
    std::atomic<bool> reading{false}, stopped{false}, threw{false};
    std::thread reader([&] {
        wxSQLite3Database db;
        db.Open(ContestDbPath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.SetBusyTimeout(5000);
        {
            const ReadGivingWay givingWay(db);
            db.Begin();
            try {
                db.ExecuteScalar("SELECT count(*) FROM contLog;");  // holds the file's read lock
                reading = true;
                // Minutes of reading, unless it gives way.
                db.ExecuteScalar(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000000) "
                    "SELECT count(*) FROM n;");
            } catch (wxSQLite3Exception&) {
                threw = true;
            }
            stopped = givingWay.Stopped();
            reading = true;
        }
        db.Close();  // after the read's end
        // A read giving way that ends after its connection leaves it alone.
        wxSQLite3Database closedFirst;
        closedFirst.Open(ContestDbPath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
        const ReadGivingWay outlived(closedFirst);
        closedFirst.Close();
    });
    while (!reading)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NO_THROW(Store(" 40 m ", "CW ", " ", "2"));
    reader.join();
    EXPECT_TRUE(threw);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(Contacts(), 2);
}
