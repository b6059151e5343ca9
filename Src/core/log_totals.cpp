#include "core/log_totals.h"

#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace {

bool StaleMarked = false;

// The group of a row, as the count and the triggers both write it.
#define QUON_GROUP(row) "ifnull(" row ".sql_Band,''), ifnull(" row ".sql_Mode,''), ifnull(" row ".sql_Status,'')"
#define QUON_POINTS(row) "ifnull(CAST(" row ".sql_Points AS INTEGER),0)"

// The count straight from the log, kept nowhere.
const char* const CountSql =
    "SELECT " QUON_GROUP("c") ", count(*), ifnull(sum(CAST(c.sql_Points AS INTEGER)),0) "
    "FROM main.contLog c GROUP BY 1, 2, 3 ORDER BY 1, 2, 3;";

const char* const KeptSql =
    "SELECT band, mode, status, contacts, points FROM temp.quon_log_totals WHERE contacts <> 0 "
    "ORDER BY band, mode, status;";

// Whether there is a log, and whether totals are kept on this connection.
const char* const PresentSql =
    "SELECT (SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = 'contLog' COLLATE NOCASE), "
    "(SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name = 'quon_log_totals_stamp');";

// Whether the kept totals were counted from the log as it is now: nobody
// else has written, and the log table is still the one they follow.  An
// empty stamp (the totals were dropped) gives no row.
const char* const FreshSql =
    "SELECT s.data_version = (SELECT data_version FROM pragma_data_version) "
    "AND s.schema_version = (SELECT schema_version FROM pragma_schema_version) FROM temp.quon_log_totals_stamp s;";

// The triggers go; the tables stay (SQLite refuses to drop a table while
// any statement of the connection is still reading), emptied, with no stamp.
const char* const DropSql[] = {
    "DROP TRIGGER IF EXISTS temp.quon_log_totals_insert;",
    "DROP TRIGGER IF EXISTS temp.quon_log_totals_update;",
    "DROP TRIGGER IF EXISTS temp.quon_log_totals_delete;",
    "DELETE FROM temp.quon_log_totals WHERE 1;",
    "DELETE FROM temp.quon_log_totals_stamp WHERE 1;",
};

// What a trigger does with a row (NEW or OLD): add it to its group, or take
// it out.
#define QUON_ADD(row)                                                                                             \
    "INSERT INTO quon_log_totals VALUES (" QUON_GROUP(row) ", 1, " QUON_POINTS(row) ") "                          \
    "ON CONFLICT (band, mode, status) DO UPDATE SET contacts = contacts + 1, points = points + excluded.points;"
#define QUON_REMOVE(row)                                                                                          \
    "UPDATE quon_log_totals SET contacts = contacts - 1, points = points - " QUON_POINTS(row) " "                 \
    "WHERE band = ifnull(" row ".sql_Band,'') AND mode = ifnull(" row ".sql_Mode,'') "                            \
    "AND status = ifnull(" row ".sql_Status,'');"

const char* const TablesSql[] = {
    "CREATE TEMP TABLE IF NOT EXISTS quon_log_totals (band TEXT NOT NULL, mode TEXT NOT NULL, status TEXT NOT NULL, "
    "contacts INTEGER NOT NULL, points INTEGER NOT NULL, PRIMARY KEY (band, mode, status)) WITHOUT ROWID;",
    "CREATE TEMP TABLE IF NOT EXISTS quon_log_totals_stamp (data_version INTEGER, schema_version INTEGER);",
};

const char* const CreateSql[] = {
    "CREATE TEMP TRIGGER quon_log_totals_insert AFTER INSERT ON main.contLog BEGIN " QUON_ADD("NEW") " END;",
    "CREATE TEMP TRIGGER quon_log_totals_delete AFTER DELETE ON main.contLog BEGIN " QUON_REMOVE("OLD") " END;",
    "CREATE TEMP TRIGGER quon_log_totals_update AFTER UPDATE OF sql_Band, sql_Mode, sql_Status, sql_Points "
    "ON main.contLog WHEN OLD.sql_Band IS NOT NEW.sql_Band OR OLD.sql_Mode IS NOT NEW.sql_Mode "
    "OR OLD.sql_Status IS NOT NEW.sql_Status OR OLD.sql_Points IS NOT NEW.sql_Points "
    "BEGIN " QUON_REMOVE("OLD") " " QUON_ADD("NEW") " END;",
    "INSERT INTO temp.quon_log_totals_stamp SELECT (SELECT data_version FROM pragma_data_version), "
    "(SELECT schema_version FROM pragma_schema_version);",
};

#undef QUON_ADD
#undef QUON_REMOVE
#undef QUON_POINTS
#undef QUON_GROUP

LogTotals ReadGroups(wxSQLite3Database& db, const char* sql)
{
    LogTotals totals;
    wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(sql));
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    while (rows.NextRow()) {
        LogTotalsGroup g;
        g.band = rows.GetAsString(0);
        g.mode = rows.GetAsString(1);
        g.status = rows.GetAsString(2);
        g.contacts = rows.GetInt64(3).GetValue();
        g.points = rows.GetInt64(4).GetValue();
        totals.push_back(g);
    }
    return totals;
}

// One pass over the log, summed here: a GROUP BY of these expressions
// would sort the whole log first.  Texts are taken as their bytes (a NULL as
// the empty text) and go back as text.
const char* const RowsSql =
    "SELECT sql_Band, sql_Mode, sql_Status, CAST(sql_Points AS INTEGER) FROM main.contLog;";
const char* const InsertSql =
    "INSERT INTO temp.quon_log_totals VALUES (CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), ?, ?);";

void CountInto(wxSQLite3Database& db)
{
    struct Sum {
        std::string band, mode, status;
        std::int64_t contacts = 0, points = 0;
    };
    std::unordered_map<std::string, Sum> sums;
    {
        wxSQLite3Statement st = db.PrepareStatement(RowsSql);
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        std::string key;
        auto bytes = [&rows](int column) {
            int length = 0;
            const unsigned char* p = rows.GetBlob(column, length);
            return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length))
                     : std::string_view();
        };
        while (rows.NextRow()) {
            const std::string_view band = bytes(0), mode = bytes(1), status = bytes(2);
            // Each text with its length in front, so that no two groups share a key.
            key.clear();
            for (const std::string_view part : {band, mode, status}) {
                key += std::to_string(part.size());
                key += ':';
                key += part;
            }
            auto [it, added] = sums.try_emplace(key);
            Sum& sum = it->second;
            if (added) {
                sum.band = band;
                sum.mode = mode;
                sum.status = status;
            }
            ++sum.contacts;
            sum.points += rows.GetInt64(3).GetValue();
        }
    }
    wxSQLite3Statement insert = db.PrepareStatement(InsertSql);
    for (const auto& [key, sum] : sums) {
        (void)key;
        insert.Bind(1, reinterpret_cast<const unsigned char*>(sum.band.data()), static_cast<int>(sum.band.size()));
        insert.Bind(2, reinterpret_cast<const unsigned char*>(sum.mode.data()), static_cast<int>(sum.mode.size()));
        insert.Bind(3, reinterpret_cast<const unsigned char*>(sum.status.data()), static_cast<int>(sum.status.size()));
        insert.Bind(4, wxLongLong(sum.contacts));
        insert.Bind(5, wxLongLong(sum.points));
        insert.ExecuteUpdate();
        insert.Reset();
    }
}

// Counts the totals afresh and sets up the triggers that follow them.  The
// count and its stamp are read in one snapshot of the log.
void KeepTotals(wxSQLite3Database& db)
{
    db.ExecuteUpdate("SAVEPOINT quon_log_totals;");
    try {
        for (const char* sql : TablesSql)
            db.ExecuteUpdate(sql);
        for (const char* sql : DropSql)
            db.ExecuteUpdate(sql);
        for (const char* sql : CreateSql)
            db.ExecuteUpdate(sql);
        CountInto(db);
        db.ExecuteUpdate("RELEASE quon_log_totals;");
    } catch (...) {
        try {
            db.ExecuteUpdate("ROLLBACK TO quon_log_totals;");
            db.ExecuteUpdate("RELEASE quon_log_totals;");
        } catch (...) {
        }
        throw;
    }
}

}  // namespace

LogTotals CountLogTotals(wxSQLite3Database& db)
{
    if (!db.TableExists(wxT("contLog")))
        return {};
    return ReadGroups(db, CountSql);
}

LogTotals ReadLogTotals(wxSQLite3Database& db)
{
    // Each check is reset once read, so that nothing keeps reading the
    // schema while the totals are made anew.
    bool kept = false;
    {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(PresentSql));
        bool log = false;
        {
            wxSQLite3ResultSet rows = st.ExecuteQuery();
            log = rows.NextRow() && rows.GetInt(0) != 0;
            kept = log && rows.GetInt(1) != 0;
        }
        st.Reset();
        if (!log)
            return {};
    }
    if (StaleMarked)
        kept = false;
    if (kept) {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(FreshSql));
        {
            wxSQLite3ResultSet rows = st.ExecuteQuery();
            kept = rows.NextRow() && rows.GetInt(0) != 0;
        }
        st.Reset();
    }
    if (!kept) {
        KeepTotals(db);
        StaleMarked = false;
    }
    return ReadGroups(db, KeptSql);
}

void MarkLogTotalsStale() { StaleMarked = true; }

void DropLogTotals(wxSQLite3Database& db)
{
    wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(PresentSql));
    bool kept = false;
    {
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        kept = rows.NextRow() && rows.GetInt(1) != 0;
    }
    st.Reset();
    if (!kept)
        return;
    for (const char* sql : DropSql)
        db.ExecuteUpdate(sql);
}
