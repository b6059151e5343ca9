#include "core/contest_schema.h"

#include "core/config_record.h"
#include "core/core_texts.h"
#include "core/db_identity.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/text_field.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const InsertContestRow = "INSERT INTO Contest (                        cont_Quonver  )   VALUES (?);";
const char* const InsertContestRowOne = "INSERT INTO Contest (cont_RowId, cont_Quonver) VALUES (1, ?);";
const char* const UpdateContestRow =
    "UPDATE Contest SET                 cont_Contest  = ?,                  cont_CallSign = ?,"
    "                  cont_dbType   = ?,                  cont_Divsn    = ?,"
    "                  cont_Category = ?,                  cont_Mode     = ?,"
    "                  cont_PortStn  = ?,                  cont_MultiOp  = ?,"
    "                  cont_Exchange = ?,                  cont_ActvLctr = ?,"
    "                  cont_vk6QTH   = ?,                  cont_QRP      = ?,"
    "                  cont_ActvShire= ?,                  cont_Shires   = ?,"
    "                  cont_Config   = ?                       WHERE cont_RowId= 1;";

const char* const ContestCreate =
    "CREATE TABLE Contest ("
    "cont_RowId INTEGER PRIMARY KEY AUTOINCREMENT, "
    "cont_Quonver TEXT, cont_Contest TEXT, cont_Date TEXT, cont_CallSign TEXT, cont_Category TEXT, "
    "cont_Mode TEXT, cont_PortStn INTEGER, cont_MultiOp INTEGER, cont_Exchange INTEGER, "
    "cont_ActvLctr TEXT, cont_ActvShire TEXT, cont_vk6QTH INTEGER, cont_QRP INTEGER, cont_Divsn INTEGER, "
    "cont_dbType TEXT, cont_Config BLOB, cont_Notes BLOB, cont_iniFile BLOB, cont_Locators TEXT, "
    "cont_Shires TEXT, cont_OpName TEXT, cont_Addrs1 TEXT, cont_Addrs2 TEXT, cont_Addrs3 TEXT, "
    "cont_Addrs4 TEXT, cont_eMail TEXT, cont_Location TEXT, cont_Club TEXT, cont_NumCont INTEGER, "
    "cont_ClmdScore INTEGER, cont_Operators TEXT, cont_SoapBox BLOB);";

// %s: the revision marker column.
const char* const LogCreate =
    "CREATE TABLE contLog ("
    "sql_rowId INTEGER PRIMARY KEY AUTOINCREMENT, "
    "%s TEXT, sql_zDTime DATETIME, sql_bDTime TEXT, sql_Mode TEXT, sql_Band TEXT, sql_iBand TEXT, "
    "sql_Freq TEXT, sql_callSign TEXT, sql_homeSign TEXT, sql_Status TEXT, sql_rptSent TEXT, "
    "sql_nmbSent TEXT, sql_rptRcvd TEXT, sql_nmbRcvd TEXT, sql_Country TEXT, sql_Contnt TEXT, "
    "sql_Multpl TEXT, sql_Points TEXT, sql_WLctr TEXT, sql_nPref TEXT, sql_nCtry TEXT, sql_Name TEXT, "
    "sql_ALctr TEXT, sql_ALctr4 TEXT, sql_nALctr TEXT, sql_WLctr4 TEXT, sql_nWLctr TEXT, "
    "sql_Heading TEXT, sql_Host TEXT, sql_Radio TEXT, sql_Imp TEXT, sql_Seq TEXT, sql_SeqNET TEXT, "
    "sql_Edited TEXT, sql_pcMode TEXT, sql_txPower TEXT);";

const char* const LogIndexes[] = {
    "CREATE INDEX sql_nPref_Mode ON contLog (sql_nPref, sql_Mode);",
    "CREATE INDEX sql_nCtry_Mode ON contLog (sql_nCtry, sql_Mode);",
    "CREATE INDEX sql_nPref_Band ON contLog (sql_nPref, sql_Band);",
    "CREATE INDEX sql_nCtry_Band ON contLog (sql_nCtry, sql_Band);",
    "CREATE INDEX sql_Band_Idx ON contLog (sql_Band, sql_Status);",
    "CREATE INDEX sql_rowID_Idx ON contLog (sql_rowId);",
    "CREATE INDEX sql_Seq_Idx ON contLog (sql_Seq);",
};

struct LookupIndex {
    const char* columns[3];
    const char* statement;
};

const LookupIndex LookupIndexes[] = {
    // A call's earlier contacts, on a band or not: the call's rows come
    // first, so a query naming the call never walks a whole band.
    {{"sql_homeSign", "sql_Band", "sql_zDTime"},
     "CREATE INDEX IF NOT EXISTS sql_homeSign_Idx ON contLog (sql_homeSign, sql_Band, sql_zDTime);"},
    {{"sql_zDTime", nullptr, nullptr}, "CREATE INDEX IF NOT EXISTS sql_zDTime_Idx ON contLog (sql_zDTime);"},
    // A band's contacts by time, with the base call: the contacts of a time
    // window whose base call begins with a typed one are found and counted
    // without a look at the table.
    {{"sql_Band", "sql_zDTime", "sql_homeSign"},
     "CREATE INDEX IF NOT EXISTS sql_Band_zDTime_homeSign_Idx ON contLog (sql_Band, sql_zDTime, sql_homeSign);"},
    // The station log lists a band's contacts by the time it keeps itself.
    {{"sql_Band", "sql_bDTime", nullptr},
     "CREATE INDEX IF NOT EXISTS sql_Band_bDTime_Idx ON contLog (sql_Band, sql_bDTime);"},
    // ... and a typed call's contacts on a band by base call and that time:
    // a window of them is read, and they are counted, without the others.
    {{"sql_Band", "sql_homeSign", "sql_bDTime"},
     "CREATE INDEX IF NOT EXISTS sql_Band_homeSign_Idx ON contLog (sql_Band, sql_homeSign, sql_bDTime);"},
    // The highest number sent, in the log and on a band, is the last entry
    // of these: the next serial is found without a walk through the log.  A
    // query finds them only when it names the very same expression.
    {{"sql_nmbSent", nullptr, nullptr},
     "CREATE INDEX IF NOT EXISTS sql_nmbSent_Idx ON contLog (CAST(sql_nmbSent AS INTEGER));"},
    {{"sql_Band", "sql_nmbSent", nullptr},
     "CREATE INDEX IF NOT EXISTS sql_Band_nmbSent_Idx ON contLog (sql_Band, CAST(sql_nmbSent AS INTEGER));"},
};

// A database gets our mark with our first table in it.
void MarkNewDatabase(wxSQLite3Database& db)
{
    if (ReadDbOwner(db) == DbOwner::Unmarked)
        MarkDbOurs(db);
}

}  // namespace

wxString ContestTableSql() { return wxString::FromUTF8(ContestCreate); }

wxString LogTableSql() { return wxString::Format(wxString::FromUTF8(LogCreate), LogRevisionColumn); }

void CreateLookupIndexes(wxSQLite3Database& db)
{
    // An older log table may lack a column: its index is then left out.
    wxArrayString present;
    {
        wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA table_info(contLog);");
        while (rs.NextRow())
            present.Add(rs.GetAsString(1));
    }
    for (const LookupIndex& index : LookupIndexes) {
        bool complete = true;
        for (const char* column : index.columns)
            if (column && present.Index(wxString::FromUTF8(column)) == wxNOT_FOUND)
                complete = false;
        if (complete)
            db.ExecuteUpdate(index.statement);
    }
    // The index of band and time alone is a part of the one above: an older
    // log's is left out so that a store does not keep both.
    if (present.Index(wxT("sql_Band")) != wxNOT_FOUND && present.Index(wxT("sql_zDTime")) != wxNOT_FOUND &&
        present.Index(wxT("sql_homeSign")) != wxNOT_FOUND)
        db.ExecuteUpdate("DROP INDEX IF EXISTS sql_Band_zDTime_Idx;");
}

namespace {
void KeepRowsBeforeChange(wxSQLite3Database& db);
}  // namespace

void CreateLogChangeTracking(wxSQLite3Database& db)
{
    const std::string keep = std::to_string(KeptLogChanges);
    const auto note = [&keep](const char* row) {
        return std::string("INSERT INTO contLogChanges (rowId) VALUES (") + row +
               ".sql_rowId); DELETE FROM contLogChanges WHERE change <= (SELECT max(change) FROM contLogChanges) - " +
               keep + "; END;";
    };
    db.ExecuteUpdate("CREATE TABLE IF NOT EXISTS contLogChanges (change INTEGER PRIMARY KEY, rowId INTEGER NOT NULL);");
    db.ExecuteUpdate(("CREATE TRIGGER IF NOT EXISTS contLogChanges_insert AFTER INSERT ON contLog BEGIN " + note("NEW"))
                         .c_str());
    db.ExecuteUpdate(("CREATE TRIGGER IF NOT EXISTS contLogChanges_update AFTER UPDATE ON contLog BEGIN " + note("NEW"))
                         .c_str());
    db.ExecuteUpdate(("CREATE TRIGGER IF NOT EXISTS contLogChanges_delete AFTER DELETE ON contLog BEGIN " + note("OLD"))
                         .c_str());
    KeepRowsBeforeChange(db);
}

namespace {

// The columns of contLog, each with its declared type.
std::vector<std::pair<std::string, std::string>> LogColumnsWithTypes(wxSQLite3Database& db)
{
    std::vector<std::pair<std::string, std::string>> columns;
    wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA main.table_info(contLog);");
    while (rs.NextRow())
        columns.emplace_back(std::string(rs.GetAsString(1).utf8_str()), std::string(rs.GetAsString(2).utf8_str()));
    return columns;
}

std::string QuotedName(const std::string& name)
{
    std::string out = "\"";
    for (const char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Whether the table of rows before their changes, its triggers and the
// change it is complete from are there.
bool RowsBeforePresent(wxSQLite3Database& db)
{
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT count(*) FROM main.sqlite_master WHERE (type = 'table' AND name IN (?, ?)) OR "
        "(type = 'trigger' AND name IN (?, ?));");
    st.Bind(1, wxString::FromUTF8(LogBeforeTable));
    st.Bind(2, wxString::FromUTF8(LogBeforeFromTable));
    st.Bind(3, wxString::FromUTF8(LogBeforeTriggers[0]));
    st.Bind(4, wxString::FromUTF8(LogBeforeTriggers[1]));
    return st.ExecuteScalar() == 4 && db.ExecuteScalar("SELECT count(*) FROM main.contLogBeforeFrom;") == 1;
}

// Whether they are there and the table has every column of the log.
bool RowsBeforeTracked(wxSQLite3Database& db, const std::vector<std::pair<std::string, std::string>>& logColumns)
{
    if (!RowsBeforePresent(db))
        return false;
    std::vector<std::string> kept;
    wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA main.table_info(contLogBefore);");
    while (rs.NextRow())
        kept.push_back(std::string(rs.GetAsString(1).utf8_str()));
    return std::all_of(logColumns.begin(), logColumns.end(), [&kept](const auto& column) {
        return std::find(kept.begin(), kept.end(), column.first) != kept.end();
    });
}

// Keeps, for every edit and delete of a contLog row, the row as it was
// before, under the number its change takes in the table of changes.  Made
// anew (complete from the change reached now) when its table lacks a column
// of the log or a trigger is missing.
void KeepRowsBeforeChange(wxSQLite3Database& db)
{
    const std::vector<std::pair<std::string, std::string>> columns = LogColumnsWithTypes(db);
    if (columns.empty() || RowsBeforeTracked(db, columns))
        return;
    std::string definition = "CREATE TABLE contLogBefore (change INTEGER PRIMARY KEY";
    std::string values = "(SELECT ifnull(max(change), 0) + 1 FROM contLogChanges)";
    for (const auto& [name, type] : columns) {
        definition += ", " + QuotedName(name) + (type.empty() ? "" : " " + type);
        values += ", OLD." + QuotedName(name);
    }
    definition += ");";
    // Before the change: the table of changes gives it the number after its
    // last one.
    const std::string note = "INSERT INTO contLogBefore VALUES (" + values +
                             "); DELETE FROM contLogBefore WHERE change <= (SELECT max(change) FROM contLogChanges) - " +
                             std::to_string(KeptLogChanges) + "; END;";
    db.ExecuteUpdate("SAVEPOINT quon_rows_before;");
    try {
        for (const char* trigger : LogBeforeTriggers)
            db.ExecuteUpdate(wxString::FromUTF8(std::string("DROP TRIGGER IF EXISTS ") + trigger + ";"));
        db.ExecuteUpdate("DROP TABLE IF EXISTS contLogBefore;");
        db.ExecuteUpdate(wxString::FromUTF8(definition));
        db.ExecuteUpdate("CREATE TABLE IF NOT EXISTS contLogBeforeFrom (change INTEGER NOT NULL);");
        db.ExecuteUpdate("DELETE FROM contLogBeforeFrom;");
        db.ExecuteUpdate("INSERT INTO contLogBeforeFrom SELECT ifnull(max(change), 0) FROM contLogChanges;");
        // A negative start marks the keeping stopped (StopKeepingRowsBefore).
        const std::string kept = " WHEN (SELECT change FROM contLogBeforeFrom) >= 0 BEGIN ";
        db.ExecuteUpdate(wxString::FromUTF8("CREATE TRIGGER contLogBefore_update BEFORE UPDATE ON contLog" + kept + note));
        db.ExecuteUpdate(wxString::FromUTF8("CREATE TRIGGER contLogBefore_delete BEFORE DELETE ON contLog" + kept + note));
        db.ExecuteUpdate("RELEASE quon_rows_before;");
    } catch (...) {
        db.ExecuteUpdate("ROLLBACK TO quon_rows_before;");
        db.ExecuteUpdate("RELEASE quon_rows_before;");
        throw;
    }
}

}  // namespace

bool RowsBeforeKeptSince(wxSQLite3Database& db, std::int64_t change)
{
    if (!RowsBeforeTracked(db, LogColumnsWithTypes(db)))
        return false;
    wxSQLite3Statement from = db.PrepareStatement("SELECT count(*) FROM main.contLogBeforeFrom WHERE change >= 0 AND change <= ?;");
    from.Bind(1, wxLongLong(change));
    return from.ExecuteScalar() == 1;
}

void StopKeepingRowsBefore(wxSQLite3Database& db)
{
    if (RowsBeforePresent(db))
        db.ExecuteUpdate("UPDATE main.contLogBeforeFrom SET change = -1;");
}

void KeepRowsBeforeFromNow(wxSQLite3Database& db)
{
    if (RowsBeforePresent(db))
        db.ExecuteUpdate(
            "UPDATE main.contLogBeforeFrom SET change = (SELECT ifnull(max(change), 0) FROM main.contLogChanges);");
}

std::optional<std::int64_t> LastLogChange(wxSQLite3Database& db)
{
    wxSQLite3Statement st = db.PrepareStatement(
        "SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = ?) OR (type = 'trigger' AND name IN "
        "(?, ?, ?));");
    st.Bind(1, wxString::FromUTF8(LogChangesTable));
    for (int i = 0; i < 3; ++i)
        st.Bind(i + 2, wxString::FromUTF8(LogChangesTriggers[i]));
    if (st.ExecuteScalar() != 4)
        return std::nullopt;
    wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT ifnull(max(change), 0) FROM contLogChanges;");
    return rs.NextRow() ? rs.GetInt64(0).GetValue() : 0;
}

bool ChangesKeptSince(wxSQLite3Database& db, std::int64_t change)
{
    wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT ifnull(min(change), 0) FROM contLogChanges;");
    return rs.NextRow() && rs.GetInt64(0).GetValue() <= change + 1;
}

wxSQLite3Database* OpenContestTable()
{
    wxSQLite3Database* db = nullptr;
    try {
        db = GetContestDb();
        if (!db->TableExists(wxT("Contest"))) {
            db->Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
            if (!db->TableExists(wxT("Contest"))) {
                db->ExecuteUpdate(ContestTableSql());
                MarkNewDatabase(*db);
            }
            db->Commit();
        }
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("ctables"), __LINE__);
    }
    return db;
}

wxSQLite3Database* OpenLogTable()
{
    wxSQLite3Database* db = nullptr;
    try {
        db = GetContestDb();
        if (!db->TableExists(wxT("contLog"))) {
            // Another process may create it at the same moment: look again
            // once the write lock is held.
            db->Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
            if (!db->TableExists(wxT("contLog"))) {
                db->ExecuteUpdate(LogTableSql());
                for (const char* sql : LogIndexes)
                    db->ExecuteUpdate(sql);
                CreateLookupIndexes(*db);
                CreateLogChangeTracking(*db);
                MarkNewDatabase(*db);
            }
            db->Commit();
        }
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("ctables"), __LINE__);
    }
    return db;
}

void WriteContestRow(const ContestConfig& record, const wxString& shires)
{
    for (;;) {
        int uses = 0;
        wxSQLite3Database* db = nullptr;
        try {
            db = OpenLogTable();
            ++uses;
            bool created = false;
            if (!db->TableExists(wxT("Contest"))) {
                OpenContestTable();
                ++uses;
                created = true;
            }
            db->Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
            if (created) {
                wxSQLite3Statement insert = db->PrepareStatement(wxString::FromUTF8(InsertContestRow));
                insert.Bind(1, wxString::FromUTF8(texts::ProgramVersion));
                insert.ExecuteUpdate();
            } else {
                // A table made elsewhere may lack the row: the update needs it.
                wxSQLite3Statement find = db->PrepareStatement(wxT("SELECT 1 FROM Contest WHERE cont_RowId = 1;"));
                wxSQLite3ResultSet row = find.ExecuteQuery();
                const bool present = row.NextRow();
                row.Finalize();
                if (!present) {
                    wxSQLite3Statement insert = db->PrepareStatement(wxString::FromUTF8(InsertContestRowOne));
                    insert.Bind(1, wxString::FromUTF8(texts::ProgramVersion));
                    insert.ExecuteUpdate();
                }
            }
            wxSQLite3Statement update = db->PrepareStatement(wxString::FromUTF8(UpdateContestRow));
            update.Bind(1, GetField(record.cf_Contest));
            update.Bind(2, GetField(record.cf_CallSign));
            update.Bind(3, GetField(record.cf_DbType));
            update.Bind(4, wxString());
            update.Bind(5, GetField(record.cf_Category));
            update.Bind(6, GetField(record.cf_Mode));
            update.Bind(7, static_cast<int>(record.cf_PortStn));
            update.Bind(8, static_cast<int>(record.cf_MultiOp));
            update.Bind(9, static_cast<int>(record.cf_Exchange));
            update.Bind(10, GetField(record.cf_ActvLctr));
            update.Bind(11, static_cast<int>(record.cf_Vk6Qth));
            update.Bind(12, static_cast<int>(record.cf_Qrp));
            update.Bind(13, GetField(record.cf_ActvShire));
            update.Bind(14, shires);
            update.Bind(15, reinterpret_cast<const unsigned char*>(&record), static_cast<int>(ConfigRecordSize));
            update.ExecuteUpdate();
            db->Commit();
            while (uses-- > 0)
                FreeContestDb();
            return;
        } catch (wxSQLite3Exception& e) {
            if (db && db->IsOpen() && !db->GetAutoCommit()) {
                try {
                    db->Rollback();
                } catch (wxSQLite3Exception&) {
                }
            }
            while (uses-- > 0)
                FreeContestDb();
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("confg"), __LINE__);
        }
    }
}
