/*
 * Checks the tables and indexes of a contest database as SQLite itself reports them. OpenLogTable
 * and OpenContestTable each create their table if needed, return the shared connection and add one
 * use, which FreeContestDb takes back. The later tests cover the owner mark set with the first
 * table, and CreateLookupIndexes bringing an older log's indexes up to date.
 */
#include "core/contest_schema.h"
#include "core/db_identity.h"
#include "core/dbmngr.h"
#include "support/db_fixture.h"

#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {
class ContestSchema : public ContestFolderTest {};

wxString Columns(wxSQLite3Database& db, const char* table)
{
    wxSQLite3ResultSet rs = db.ExecuteQuery(wxString::Format(wxT("PRAGMA table_info(%s);"), table));
    wxString names;
    while (rs.NextRow())
        names += rs.GetAsString(1) + wxT(",");
    return names;
}
}  // namespace

TEST_F(ContestSchema, NewDatabaseGetsBothTablesInColumnOrderWithTheirIndexes)
{
    wxSQLite3Database* db = OpenLogTable();
    EXPECT_EQ(ContestDbUseCount(), 1);
    OpenLogTable();  // again: nothing changes, one more use
    EXPECT_EQ(ContestDbUseCount(), 2);
    OpenContestTable();
    EXPECT_EQ(Columns(*db, "contLog"),
              wxT("sql_rowId,sql_A,sql_zDTime,sql_bDTime,sql_Mode,sql_Band,sql_iBand,sql_Freq,sql_callSign,"
                  "sql_homeSign,sql_Status,sql_rptSent,sql_nmbSent,sql_rptRcvd,sql_nmbRcvd,sql_Country,sql_Contnt,"
                  "sql_Multpl,sql_Points,sql_WLctr,sql_nPref,sql_nCtry,sql_Name,sql_ALctr,sql_ALctr4,sql_nALctr,"
                  "sql_WLctr4,sql_nWLctr,sql_Heading,sql_Host,sql_Radio,sql_Imp,sql_Seq,sql_SeqNET,sql_Edited,"
                  "sql_pcMode,sql_txPower,"));
    EXPECT_EQ(Columns(*db, "Contest"),
              wxT("cont_RowId,cont_Quonver,cont_Contest,cont_Date,cont_CallSign,cont_Category,cont_Mode,"
                  "cont_PortStn,cont_MultiOp,cont_Exchange,cont_ActvLctr,cont_ActvShire,cont_vk6QTH,cont_QRP,"
                  "cont_Divsn,cont_dbType,cont_Config,cont_Notes,cont_iniFile,cont_Locators,cont_Shires,"
                  "cont_OpName,cont_Addrs1,cont_Addrs2,cont_Addrs3,cont_Addrs4,cont_eMail,cont_Location,"
                  "cont_Club,cont_NumCont,cont_ClmdScore,cont_Operators,cont_SoapBox,"));
    // Indexes that SQLite makes by itself have no SQL text, so the NULL test leaves them out.
    // Ordering by rowid lists the others as they were created.
    wxSQLite3ResultSet rs = db->ExecuteQuery(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'contLog' AND sql IS NOT NULL "
        "ORDER BY rowid;");
    wxString indexes;
    while (rs.NextRow())
        indexes += rs.GetAsString(0) + wxT(",");
    EXPECT_EQ(indexes,
              wxT("sql_nPref_Mode,sql_nCtry_Mode,sql_nPref_Band,sql_nCtry_Band,sql_Band_Idx,sql_rowID_Idx,"
                  "sql_Seq_Idx,sql_homeSign_Idx,sql_zDTime_Idx,sql_Band_zDTime_homeSign_Idx,sql_Band_bDTime_Idx,"
                  "sql_Band_homeSign_Idx,sql_nmbSent_Idx,sql_Band_nmbSent_Idx,"));
    // The column list above cannot show AUTOINCREMENT, so the stored CREATE TABLE text is
    // searched. With it SQLite does not give the row id of a deleted row to a new one.
    EXPECT_TRUE(db->ExecuteScalar("SELECT count(*) FROM sqlite_master WHERE name = 'contLog' AND sql LIKE "
                                  "'%sql_rowId INTEGER PRIMARY KEY AUTOINCREMENT, sql_A TEXT%';") == 1);
    // Three opens, two of the log table and one of the contest table, need three releases to bring
    // the count to 0.
    FreeContestDb();
    FreeContestDb();
    FreeContestDb();
    EXPECT_EQ(ContestDbUseCount(), 0);
}

// Either table, made first in an empty file, marks the file as ours.
TEST_F(ContestSchema, TheFirstTableMarksTheDatabaseAsOurs)
{
    // Each function has to set the mark by itself, so each round resets the database and starts
    // from an empty file, which SQLite accepts as a database without tables.
    for (auto open : {&OpenContestTable, &OpenLogTable}) {
        ResetContestDb();
        WriteFile(dir.file("QuonLog.db3"), "");
        wxSQLite3Database* db = open();
        EXPECT_EQ(ReadDbOwner(*db), DbOwner::Ours);
        FreeContestDb();
    }
}

// A log kept before the index of band and time held the base call gets that
// index in place of its own, and keeps every row.
TEST_F(ContestSchema, AnOlderLogGetsTheIndexOfBandTimeAndBaseCallInPlaceOfItsOwn)
{
    // A database in memory is enough, as CreateLookupIndexes works on the connection it is handed.
    wxSQLite3Database db;
    db.Open(wxT(":memory:"));
    db.ExecuteUpdate(LogTableSql());
    // This sets up the older state: the index of band and time without the base call, and one row
    // that must outlast the change.
    db.ExecuteUpdate("CREATE INDEX sql_Band_zDTime_Idx ON contLog (sql_Band, sql_zDTime);");
    db.ExecuteUpdate("INSERT INTO contLog (sql_Band, sql_zDTime, sql_homeSign) VALUES (' 2 m ', "
                     "'2026-11-21 10:00:00', 'VK3AB');");
    CreateLookupIndexes(db);
    CreateLookupIndexes(db);  // again: nothing changes
    // True if exactly one index has this name.
    const auto named = [&db](const char* name) {
        return db.ExecuteScalar(wxString::Format(
                   wxT("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = '%s';"), name)) == 1;
    };
    EXPECT_TRUE(named("sql_Band_zDTime_homeSign_Idx"));
    EXPECT_FALSE(named("sql_Band_zDTime_Idx"));
    // The plus sign keeps SQLite from using an index for the base call term, without changing the
    // text comparison. Times compare correctly as text because they run from year to second in
    // fixed width: '2026-11-21 10:00:00' sorts after '2026-11-21 00:00:00'.
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Band = ' 2 m ' AND sql_zDTime >= "
                               "'2026-11-21 00:00:00' AND +sql_homeSign >= 'VK';"),
              1);
}
