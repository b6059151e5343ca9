#include "scoring/scans.h"

#include "../contests/rd_fixture.h"
#include "core/contact_store.h"
#include "core/fatal_report.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

class Scans : public RdLogTest {
protected:
    // Stores a row as an import would: with whatever scoring columns it had.
    std::int64_t Insert(const char* time, const char* call, const char* band, const char* mode,
                        const char* status = " ", const char* points = " ")
    {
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
        ContestDbUse use;
        ScanTable table = LoadScanTable(use.db(), wxT("All"), true);
        ClearScanValues(table);
        ScanContext context;
        context.zone = LocalZone::Fixed(600);
        ScanRdCase(table, context);
        return WriteScanTable(use.db(), table);
    }
    wxString Column(std::int64_t rowId, const char* column)
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            wxString::Format(wxT("SELECT %s FROM contLog WHERE sql_rowId = ?;"), wxString::FromUTF8(column)));
        st.Bind(1, wxLongLong(rowId));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        return rs.NextRow() ? rs.GetAsString(0) : wxString(wxT("<none>"));
    }
};

}  // namespace

TEST_F(Scans, GroupsByBaseCallAndClearsTheScoringColumns)
{
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "Exp", "9");
    const auto b = Insert("2026-08-15 03:00:00", "VK3/VK2ABC", " 20 m ", "FM ");
    const auto c = Insert("2026-08-15 03:30:00", "VK2ABC/P", " 20 m ", "CW ");
    const auto d = Insert("2026-08-15 04:59:30", "VK2ABC", " 20 m ", "SSB");  // 179 min
    const auto e = Insert("2026-08-15 05:00:00", "VK2ABC", " 20 m ", "SSB");  // 180 min
    const auto f = Insert("2026-08-15 05:10:00", "VK2OWN", " 20 m ", "SSB");
    const auto g = Insert("2026-08-15 05:20:00", "W1AW", " 40 m ", "CW ");

    ASSERT_EQ(RunScanDups(RdContestNumber, wxT("All")), ScanOutcome::Rescored);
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
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "D", "7");
    const auto b = Insert("2026-08-15 02:00:00", "VK2ABC", " 40 m ", "SSB", "D", "7");
    ASSERT_EQ(RunScanDups(RdContestNumber, wxT(" 20 m ")), ScanOutcome::Rescored);
    EXPECT_EQ(Column(a, "sql_Status"), wxT(" "));
    EXPECT_EQ(Column(a, "sql_Points"), wxT("1"));
    EXPECT_EQ(Column(b, "sql_Status"), wxT("D"));
    EXPECT_EQ(Column(b, "sql_Points"), wxT("7"));
    EXPECT_EQ(Column(b, "sql_nPref"), wxT("VK3"));

    // "all" is a band label that no row has.
    ASSERT_EQ(RunScanDups(RdContestNumber, wxT("all")), ScanOutcome::Rescored);
    EXPECT_EQ(Column(b, "sql_Status"), wxT("D"));
}

TEST_F(Scans, ContestsWithoutACaseLeaveTheLogAlone)
{
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "D", "7");
    bool begun = false;
    ScanProgress progress;
    progress.begin = [&](const wxString&, const wxString&) { begun = true; };
    for (int contest : {-1, 27, 99}) {
        EXPECT_EQ(RunScanDups(contest, wxT("All"), progress), ScanOutcome::NoCase) << contest;
        EXPECT_EQ(Column(a, "sql_Status"), wxT("D"));
    }
    EXPECT_FALSE(begun);
}

TEST_F(Scans, ProgressIsToldTheDialogTextsAndTheEnd)
{
    for (int i = 0; i < 5; ++i)
        Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB");
    wxString title, message;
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
    ASSERT_EQ(RunScanDups(RdContestNumber, wxT("All"), progress), ScanOutcome::Rescored);
    EXPECT_EQ(title, wxT("Recalculating..."));
    EXPECT_EQ(message, wxT("PLEASE WAIT, recalculating score..."));
    EXPECT_EQ(lastDone, 1);  // one scored contact, four repeats
    EXPECT_EQ(lastTotal, 5);
}

TEST_F(Scans, AnErrorRollsTheWholePassBack)
{
    FatalThrows fatal;
    ScriptedAsker asker;
    std::vector<std::int64_t> rows;
    for (int i = 0; i < 50; ++i)
        rows.push_back(Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "X", "5"));
    {
        ContestDbUse use;
        use.db().ExecuteUpdate(wxString::Format(
            wxT("CREATE TRIGGER fail BEFORE UPDATE ON contLog WHEN NEW.sql_rowId = %lld "
                "BEGIN SELECT RAISE(ABORT, 'disk went away'); END;"),
            static_cast<long long>(rows[40])));
    }
    EXPECT_THROW(RunScanDups(RdContestNumber, wxT("All")), FatalEnd);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("scans")));
    EXPECT_TRUE(asker.asked[0].text.Contains(wxT("disk went away")));
    for (std::int64_t row : rows) {
        EXPECT_EQ(Column(row, "sql_Status"), wxT("X"));
        EXPECT_EQ(Column(row, "sql_Points"), wxT("5"));
    }
}

TEST_F(Scans, ARescoredLogIsNotWrittenAgain)
{
    Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB");
    Insert("2026-08-15 02:10:00", "VK2ABC", " 20 m ", "SSB");
    EXPECT_EQ(RowsWritten(), 2);
    EXPECT_EQ(RowsWritten(), 0);
}

TEST_F(Scans, ALargeRewriteKeepsTheIndexesAndTheirEntries)
{
    {
        ContestDbUse use;
        use.db().Begin();
        wxSQLite3Statement st = use.db().PrepareStatement(InsertContactSql());
        for (int i = 0; i < 3000; ++i) {
            ContactRow row;  // keys and headings a re-score clears: every row is rewritten
            row.nPref = wxT("VK1");
            row.Heading = wxT("12/34");
            row.zDTime = MinuteText(*ContactMinute(wxT("2026-08-15 00:00:00")) + i / 4, 0);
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
            use.db().ExecuteUpdate(
                "CREATE TRIGGER fail BEFORE UPDATE ON contLog WHEN NEW.sql_rowId = 2999 "
                "BEGIN SELECT RAISE(ABORT, 'late failure'); END;");
        }
        EXPECT_THROW(RunScanDups(RdContestNumber, wxT("All")), FatalEnd);
        ContestDbUse use;
        use.db().ExecuteUpdate("DROP TRIGGER fail;");
        EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_nPref = ' ';"), 0);
    }
    EXPECT_EQ(schema(), before);

    ASSERT_EQ(RunScanDups(RdContestNumber, wxT("All")), ScanOutcome::Rescored);
    EXPECT_EQ(schema(), before);
    ContestDbUse use;
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_nPref = ' ' AND sql_Heading = ' ';"),
              3000);
    // The index holds the new values.
    EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM contLog INDEXED BY sql_nPref_Band WHERE sql_nPref = ' ';"),
              3000);
    wxSQLite3ResultSet check = use.db().ExecuteQuery("PRAGMA integrity_check;");
    ASSERT_TRUE(check.NextRow());
    EXPECT_EQ(check.GetAsString(0), wxT("ok"));
}

TEST_F(Scans, RowsWrittenTogetherEachKeepTheirOwnValues)
{
    std::vector<std::int64_t> rows;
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
    ScanTable table = LoadScanTable(use.db(), wxT("All"), true);
    ASSERT_EQ(table.rows.size(), 8u);
    ClearScanValues(table);
    for (std::size_t r = 0; r < 8; ++r) {
        table.rows[r].value[ScanStatus] = wanted[r][0];
        table.rows[r].value[ScanPoints] = wanted[r][1];
        table.rows[r].value[ScanHeading] = wanted[r][2];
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
    ClearScanValues(table);
    for (std::size_t r = 0; r < 8; ++r) {
        table.rows[r].value[ScanStatus] = wanted[r][0];
        table.rows[r].value[ScanPoints] = wanted[r][1];
        table.rows[r].value[ScanHeading] = wanted[r][2];
    }
    EXPECT_EQ(WriteScanTable(use.db(), table), 0);
}

// After a pass every scoring column holds exactly the pass's text: a column
// stored empty, as NULL or as a blob that reads as a blank is written; one
// that holds the text already is not.
TEST_F(Scans, TheWriteComparesExactly)
{
    const auto a = Insert("2026-08-15 02:00:00", "VK2ABC", " 20 m ", "SSB", "", "");
    const auto b = Insert("2026-08-15 03:00:00", "VK3XY", " 20 m ", "SSB", " ", "1");
    const auto c = Insert("2026-08-15 04:00:00", "VK4AA", " 20 m ", "SSB", " ", "1");
    {
        ContestDbUse use;
        wxSQLite3Statement st = use.db().PrepareStatement(
            "UPDATE contLog SET sql_Status = NULL, sql_Multpl = NULL, sql_nPref = ' ' WHERE sql_rowId = ?;");
        st.Bind(1, wxLongLong(b));
        st.ExecuteUpdate();
        st = use.db().PrepareStatement("UPDATE contLog SET sql_Status = X'20', sql_nPref = ' ' WHERE sql_rowId = ?;");
        st.Bind(1, wxLongLong(c));
        st.ExecuteUpdate();
        use.db().ExecuteUpdate("UPDATE contLog SET sql_Multpl = ' ', sql_ALctr4 = ' ', sql_nALctr = ' ', "
                               "sql_WLctr4 = ' ', sql_nWLctr = ' ', sql_nCtry = ' ', sql_Heading = ' ' "
                               "WHERE sql_rowId <> " + std::to_string(b) + ";");
    }
    ASSERT_EQ(RunScanDups(RdContestNumber, wxT("All")), ScanOutcome::Rescored);
    ContestDbUse use;
    for (std::int64_t row : {a, b, c}) {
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
