#include "core/log_totals.h"

#include "core/dbmngr.h"
#include "core/outside_file.h"

#include <wx/wxsqlite3.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <utility>

// Each grouping has a temporary table "quon_kept_<name>": the key of a group
// (its keys quoted and joined, so that a NULL, a number and a text stay
// apart), the keys, the sums and the number of rows; three triggers that add
// a new row and take an old one out; and a row of quon_kept_stamp telling
// the log it was counted from.  The log totals are one such grouping.

namespace {

// Counted up by every stale mark; a grouping counted at another value is
// counted afresh.
std::atomic<std::int64_t> StaleGeneration{0};

const KeptGrouping LogTotalsGrouping{
    "log_totals",
    {"ifnull(sql_Band,'')", "ifnull(sql_Mode,'')", "ifnull(sql_Status,'')"},
    {"CAST(sql_Points AS INTEGER)"},
};

const char* const KeptStampTableSql =
    "CREATE TEMP TABLE IF NOT EXISTS quon_kept_stamp (name TEXT PRIMARY KEY NOT NULL, data_version INTEGER, "
    "generation INTEGER, remake TEXT NOT NULL) WITHOUT ROWID;";

const char* const KeptPresentSql =
    "SELECT (SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = 'contLog' COLLATE NOCASE), "
    "(SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name = 'quon_kept_stamp');";

// Whether a grouping was counted from the log as it is now: nobody else has
// written, no stale mark since, and its triggers still follow the log table
// (a table dropped takes its triggers with it).  A grouping dropped has no
// data_version.
const char* const KeptFreshSql =
    "SELECT s.data_version = (SELECT data_version FROM pragma_data_version) AND s.generation = ? "
    "AND EXISTS (SELECT 1 FROM sqlite_temp_master WHERE type = 'trigger' AND name = ?) "
    "FROM temp.quon_kept_stamp s WHERE s.name = ?;";

std::string KeptTable(const std::string& name) { return "quon_kept_" + name; }
std::string KeptTable(const KeptGrouping& grouping) { return KeptTable(std::string(grouping.name)); }

// "k0, k1" / "s0, s1": the columns of the kept table.
std::string Numbered(const char* letter, std::size_t n, const char* each = "")
{
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        if (i)
            out += ", ";
        out += each;
        out += letter + std::to_string(i);
    }
    return out;
}

std::string KeyColumns(const KeptGrouping& grouping) { return Numbered("k", grouping.keys.size()); }
std::string SumColumns(const KeptGrouping& grouping) { return Numbered("s", grouping.sums.size()); }

// The key of a group from the columns k0, k1, ...
std::string GroupKey(const KeptGrouping& grouping)
{
    if (grouping.keys.empty())
        return "''";
    std::string out;
    for (std::size_t i = 0; i < grouping.keys.size(); ++i) {
        if (i)
            out += "||','||";
        out += "quote(k" + std::to_string(i) + ")";
    }
    return out;
}

// The keys and the sums of the rows `from` gives: columns k0.., s0...
std::string RowsOf(const KeptGrouping& grouping, const std::string& from)
{
    std::string out = "SELECT ";
    std::size_t i = 0;
    for (const char* key : grouping.keys)
        out += std::string("(") + key + ") AS k" + std::to_string(i++) + ", ";
    i = 0;
    for (const char* sum : grouping.sums)
        out += std::string("ifnull((") + sum + "), 0) AS s" + std::to_string(i++) + ", ";
    out += "1 AS n FROM " + from;
    if (grouping.where && *grouping.where)
        out += std::string(" WHERE ") + grouping.where;
    return out;
}

// The columns "k0, k1, s0, s1, " (each of the list, then a comma).
std::string ColumnsThen(const KeptGrouping& grouping)
{
    std::string out;
    for (const std::string& part : {KeyColumns(grouping), SumColumns(grouping)})
        if (!part.empty())
            out += part + ", ";
    return out;
}

// The SELECT of the groups of `grouping` as its kept table holds them: the
// group key, the keys, the sums and the count.
std::string GroupsSelectSql(const KeptGrouping& grouping)
{
    std::string sums;
    for (std::size_t i = 0; i < grouping.sums.size(); ++i)
        sums += "sum(s" + std::to_string(i) + "), ";
    return "SELECT " + GroupKey(grouping) + ", " + KeyColumns(grouping) + (grouping.keys.empty() ? "" : ", ") + sums +
           "count(*) FROM (" + RowsOf(grouping, "main.contLog") + ") GROUP BY 1";
}

// Runs the statements of `sql` in turn.
void RunScript(wxSQLite3Database& db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(HandleOf(db), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const wxString message = wxString::FromUTF8(error ? error : "");
        sqlite3_free(error);
        throw wxSQLite3Exception(WXSQLITE_ERROR, message);
    }
}

// A trigger's step: the row `row` (NEW or OLD) added to its group (sign
// "+") or taken out ("-").
std::string TriggerStep(const KeptGrouping& grouping, const std::vector<std::string>& logColumns, const char* row,
                        const char* sign)
{
    std::string values = "(SELECT ";
    for (std::size_t i = 0; i < logColumns.size(); ++i) {
        if (i)
            values += ", ";
        values += std::string(row) + ".\"" + logColumns[i] + "\" AS \"" + logColumns[i] + "\"";
    }
    values += ")";
    std::string out = "INSERT INTO " + KeptTable(grouping) + " (gk, " + ColumnsThen(grouping) + "n) SELECT " +
                      GroupKey(grouping) + ", " + KeyColumns(grouping) + (grouping.keys.empty() ? "" : ", ") +
                      Numbered("s", grouping.sums.size(), sign) + (grouping.sums.empty() ? "" : ", ") + sign +
                      "n FROM (" + RowsOf(grouping, values) + ") WHERE 1 ON CONFLICT (gk) DO UPDATE SET ";
    for (std::size_t i = 0; i < grouping.sums.size(); ++i) {
        const std::string s = "s" + std::to_string(i);
        out += s + " = " + s + " + excluded." + s + ", ";
    }
    out += "n = n + excluded.n;";
    return out;
}

std::vector<std::string> LogColumnNames(wxSQLite3Database& db)
{
    std::vector<std::string> names;
    wxSQLite3ResultSet rows = db.ExecuteQuery("PRAGMA main.table_info(contLog);");
    while (rows.NextRow())
        names.push_back(std::string(rows.GetAsString(1).utf8_str()));
    return names;
}

void DropTriggersOf(wxSQLite3Database& db, const std::string& table)
{
    for (const char* what : {"_insert", "_update", "_delete"})
        db.ExecuteUpdate(wxString::FromUTF8("DROP TRIGGER IF EXISTS temp." + table + what + ";"));
}

// The answers of a check of one row: `first` (whether there is a log) and
// `second` (whether something is kept on this connection, or fresh).  Each
// check is reset once read, so that nothing keeps reading the schema while
// the groups are made anew.
std::pair<bool, bool> AskTwo(wxSQLite3Statement& st)
{
    std::pair<bool, bool> answer;
    {
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        if (rows.NextRow()) {
            answer.first = rows.GetInt(0) != 0;
            answer.second = rows.GetColumnCount() > 1 && rows.GetInt(1) != 0;
        }
    }
    st.Reset();
    return answer;
}

// Runs `work` inside the savepoint `name` (in one snapshot of the log):
// all of it, or on an error none of it.
template <typename Work>
void InSavepoint(wxSQLite3Database& db, const std::string& name, Work work)
{
    db.ExecuteUpdate(wxString::FromUTF8("SAVEPOINT " + name + ";"));
    try {
        work();
        db.ExecuteUpdate(wxString::FromUTF8("RELEASE " + name + ";"));
    } catch (...) {
        try {
            db.ExecuteUpdate(wxString::FromUTF8("ROLLBACK TO " + name + ";"));
            db.ExecuteUpdate(wxString::FromUTF8("RELEASE " + name + ";"));
        } catch (...) {
        }
        throw;
    }
}

// ---------------------------------------------------------------------------
// The groupings counted ahead while the program starts, on a thread and a
// connection of their own.
//
// A count is taken by the program's connection only when it is of the log
// that connection reads: the same file, and no commit to it since the count
// (the counting connection's data_version, asked again under the program's
// read lock, has not changed: any other connection's commit, the program's
// own included, changes it), and no write of the program's own pending.

// One value of a group counted ahead, as SQLite gave it.
struct AheadValue {
    int type = WXSQLITE_NULL;
    wxLongLong integer;
    double real = 0;
    wxString text;
};
using AheadGroups = std::vector<std::vector<AheadValue>>;

AheadGroups SelectGroups(wxSQLite3Database& db, const std::string& sql)
{
    AheadGroups groups;
    wxSQLite3ResultSet rows = db.ExecuteQuery(wxString::FromUTF8(sql + ";"));
    while (rows.NextRow()) {
        std::vector<AheadValue> group(static_cast<std::size_t>(rows.GetColumnCount()));
        for (int c = 0; c < rows.GetColumnCount(); ++c) {
            AheadValue& v = group[static_cast<std::size_t>(c)];
            v.type = rows.GetColumnType(c);
            if (v.type == WXSQLITE_INTEGER)
                v.integer = rows.GetInt64(c);
            else if (v.type == WXSQLITE_FLOAT)
                v.real = rows.GetDouble(c);
            else if (v.type != WXSQLITE_NULL)
                v.text = rows.GetAsString(c);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Puts groups counted ahead into the kept table of `grouping`.
void InsertGroups(wxSQLite3Database& db, const KeptGrouping& grouping, const AheadGroups& groups)
{
    std::string marks = "?";
    for (std::size_t i = 0; i < grouping.keys.size() + grouping.sums.size() + 1; ++i)
        marks += ", ?";
    wxSQLite3Statement st = db.PrepareStatement(wxString::FromUTF8(
        "INSERT INTO temp." + KeptTable(grouping) + " (gk, " + ColumnsThen(grouping) + "n) VALUES (" + marks + ");"));
    for (const std::vector<AheadValue>& group : groups) {
        for (std::size_t c = 0; c < group.size(); ++c) {
            const AheadValue& v = group[c];
            const int p = static_cast<int>(c) + 1;
            if (v.type == WXSQLITE_INTEGER)
                st.Bind(p, v.integer);
            else if (v.type == WXSQLITE_FLOAT)
                st.Bind(p, v.real);
            else if (v.type == WXSQLITE_NULL)
                st.BindNull(p);
            else
                st.Bind(p, v.text);
        }
        st.ExecuteUpdate();
        st.Reset();
    }
    st.Finalize();
}

// The file at `path`: the same path may come to name another file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity& o) const { return device == o.device && inode == o.inode; }
};

std::optional<FileIdentity> IdentityOf(const wxString& path)
{
    struct stat st {};
    if (::stat(std::string(path.fn_str()).c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

std::int64_t DataVersion(wxSQLite3Database& db)
{
    return db.ExecuteScalar("PRAGMA main.data_version;");
}

class TotalsAhead {
public:
    ~TotalsAhead() { Forget(); }

    void Start(const wxString& path, const std::vector<KeptGrouping>& groupings)
    {
        Forget();
        std::lock_guard<std::mutex> lock(mutex_);
        path_ = wxString(path.wc_str());  // a copy of its own for the thread
        for (const KeptGrouping& grouping : groupings)
            counts_.push_back({GroupsSelectSql(grouping), {}});
        counting_ = true;
        worker_ = std::thread([this]() {
            Count();
            counting_ = false;
        });
    }

    // Whether no count is under way (a count made ahead is then taken at
    // once).
    bool Done() const { return !counting_; }

    void Forget()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (worker_.joinable())
            worker_.join();
        counts_.clear();
        made_ = false;
        try {
            if (db_.IsOpen())
                db_.Close();
        } catch (...) {
        }
    }

    // Puts into `into` what was counted ahead of `grouping` when it is of
    // the log `db` reads now (see above); waits for the count.  Each count
    // is used once, taken or not.  `db` is in a read of its own.
    bool Take(wxSQLite3Database& db, bool noOwnWrite, const KeptGrouping& grouping, AheadGroups& into)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (worker_.joinable())
            worker_.join();
        const std::string sql = GroupsSelectSql(grouping);
        for (auto count = counts_.begin(); count != counts_.end(); ++count) {
            if (count->sql != sql)
                continue;
            const bool taken = made_ && noOwnWrite && SameLog(db);
            if (taken)
                into = std::move(count->groups);
            counts_.erase(count);
            return taken;
        }
        return false;
    }

private:
    struct Count {
        std::string sql;  // GroupsSelectSql of the grouping
        AheadGroups groups;
    };

    // On the worker: every count in one read of the log.
    void Count()
    {
        try {
            db_.Open(path_, wxEmptyString, WXSQLITE_OPEN_READONLY | WXSQLITE_OPEN_NOMUTEX);
            db_.SetBusyTimeout(ContestDbBusyTimeoutMs);
            // One pass reads each page once: a page cache of a few pages
            // spares the memory of a large one.
            db_.ExecuteUpdate("PRAGMA cache_size = -128;");
            if (!db_.TableExists(wxT("contLog")))
                return;
            db_.Begin(WXSQLITE_TRANSACTION_DEFERRED);
            try {
                for (struct Count& count : counts_)
                    count.groups = SelectGroups(db_, count.sql);
                dataVersion_ = DataVersion(db_);
                const std::optional<FileIdentity> file = IdentityOf(path_);
                made_ = file.has_value();
                if (file)
                    file_ = *file;
            } catch (...) {
                made_ = false;
            }
            db_.Commit();
        } catch (...) {
            made_ = false;  // the program's connection counts them itself
        }
    }

    bool SameLog(wxSQLite3Database& db)
    {
        try {
            // Reading the log takes the read lock for the rest of the
            // caller's transaction.
            db.ExecuteScalar("SELECT count(*) FROM main.sqlite_master;");
            return DataVersion(db_) == dataVersion_ && IdentityOf(ContestDbPath()) == file_;
        } catch (...) {
            return false;
        }
    }

    std::mutex mutex_;
    std::thread worker_;
    std::atomic<bool> counting_{false};
    wxString path_;
    std::vector<struct Count> counts_;  // fixed while the worker runs
    wxSQLite3Database db_;              // the worker's, asked again after it
    bool made_ = false;
    std::int64_t dataVersion_ = 0;
    FileIdentity file_;
};

TotalsAhead Ahead;

// Counts the grouping afresh (or takes its count made ahead) and sets up the
// triggers that follow it, in one snapshot of the log.
void KeepGroups(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    const std::string table = KeptTable(grouping);
    const bool noOwnWrite = !OwnWritePending(db);
    InSavepoint(db, "quon_kept_groups", [&]() {
        db.ExecuteUpdate(KeptStampTableSql);
        db.ExecuteUpdate(wxString::FromUTF8("CREATE TEMP TABLE IF NOT EXISTS " + table +
                                            " (gk TEXT PRIMARY KEY NOT NULL, " + ColumnsThen(grouping) +
                                            "n INTEGER NOT NULL) WITHOUT ROWID;"));
        DropTriggersOf(db, table);
        db.ExecuteUpdate(wxString::FromUTF8("DELETE FROM temp." + table + " WHERE 1;"));
        // What makes the grouping again on an empty table (CountLogTotalsAgain).
        const std::vector<std::string> columns = LogColumnNames(db);
        const std::string triggers =
            "CREATE TEMP TRIGGER " + table + "_insert AFTER INSERT ON main.contLog BEGIN " +
            TriggerStep(grouping, columns, "NEW", "+") + " END; CREATE TEMP TRIGGER " + table +
            "_delete AFTER DELETE ON main.contLog BEGIN " + TriggerStep(grouping, columns, "OLD", "-") +
            " END; CREATE TEMP TRIGGER " + table + "_update AFTER UPDATE ON main.contLog BEGIN " +
            TriggerStep(grouping, columns, "OLD", "-") + " " + TriggerStep(grouping, columns, "NEW", "+") + " END;";
        const std::string count =
            "INSERT INTO temp." + table + " (gk, " + ColumnsThen(grouping) + "n) " + GroupsSelectSql(grouping) + ";";
        RunScript(db, triggers);
        AheadGroups counted;
        if (Ahead.Take(db, noOwnWrite, grouping, counted))
            InsertGroups(db, grouping, counted);
        else
            RunScript(db, count);
        wxSQLite3Statement stamp = db.PrepareStatement(
            "INSERT OR REPLACE INTO temp.quon_kept_stamp SELECT ?, (SELECT data_version FROM pragma_data_version), ?, ?;");
        stamp.Bind(1, wxString::FromUTF8(grouping.name));
        stamp.Bind(2, wxLongLong(StaleGeneration.load()));
        stamp.Bind(3, wxString::FromUTF8(triggers + " " + count));
        stamp.ExecuteUpdate();
        stamp.Finalize();
    });
}

std::string OrderOfKeys(const KeptGrouping& grouping)
{
    return grouping.keys.empty() ? std::string() : " ORDER BY " + KeyColumns(grouping);
}

// The groups of a SELECT whose columns are the keys and the sums.
void EachGroup(wxSQLite3Statement st, const std::function<void(wxSQLite3ResultSet&)>& group)
{
    {
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        while (rows.NextRow())
            group(rows);
    }
    st.Reset();
}

// A group of the log totals from the columns of a kept grouping.
void ReadTotalsGroup(LogTotals& totals, wxSQLite3ResultSet& rows)
{
    LogTotalsGroup g;
    g.band = rows.GetAsString(0);
    g.mode = rows.GetAsString(1);
    g.status = rows.GetAsString(2);
    g.points = rows.GetInt64(3).GetValue();
    g.contacts = rows.GetInt64(4).GetValue();
    totals.push_back(g);
}

}  // namespace

LogTotals ReadLogTotals(wxSQLite3Database& db)
{
    LogTotals totals;
    ReadKeptGroups(db, LogTotalsGrouping, [&totals](wxSQLite3ResultSet& rows) { ReadTotalsGroup(totals, rows); });
    return totals;
}

LogTotals CountLogTotals(wxSQLite3Database& db)
{
    LogTotals totals;
    CountGroups(db, LogTotalsGrouping, [&totals](wxSQLite3ResultSet& rows) { ReadTotalsGroup(totals, rows); });
    return totals;
}

void CountLogTotalsAhead(const wxString& path, const std::vector<KeptGrouping>& groupings)
{
    Ahead.Forget();
    // Only a log that is there is counted: SQLite's open of a pipe would
    // wait for good, and the start joins the count.
    if (path.empty() || KindOfDatabasePath(path) != DatabasePathKind::File)
        return;
    std::vector<KeptGrouping> all = {LogTotalsGrouping};
    all.insert(all.end(), groupings.begin(), groupings.end());
    Ahead.Start(path, all);
}

void ForgetLogTotalsAhead() { Ahead.Forget(); }

bool LogTotalsAheadDone() { return Ahead.Done(); }

std::optional<LogReadStamp> ReadLogStamp(wxSQLite3Database& db)
{
    const std::optional<SharedConnectionState> state = SharedConnectionReading(db);
    if (!state)
        return std::nullopt;
    return LogReadStamp{*state, StaleGeneration.load()};
}

void MarkLogTotalsStale() { ++StaleGeneration; }

void DropLogTotals(wxSQLite3Database& db)
{
    std::vector<std::string> names;
    {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(KeptPresentSql));
        if (!AskTwo(st).second)
            return;
        wxSQLite3ResultSet rows = db.ExecuteQuery("SELECT name FROM temp.quon_kept_stamp WHERE data_version IS NOT NULL;");
        while (rows.NextRow())
            names.push_back(std::string(rows.GetAsString(0).utf8_str()));
    }
    // The tables stay (SQLite refuses to drop a table while any statement of
    // the connection is still reading), emptied, with no data_version.
    for (const std::string& name : names) {
        const std::string table = KeptTable(name);
        DropTriggersOf(db, table);
        db.ExecuteUpdate(wxString::FromUTF8("DELETE FROM temp." + table + " WHERE 1;"));
    }
    db.ExecuteUpdate("UPDATE temp.quon_kept_stamp SET data_version = NULL WHERE 1;");
}

namespace {

// CountLogTotalsAgain of the groupings `counted` takes by name.
void CountAgain(wxSQLite3Database& db, const std::function<bool(const wxString& name)>& counted)
{
    std::vector<std::pair<wxString, std::string>> dropped;
    {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(KeptPresentSql));
        if (!AskTwo(st).second)
            return;
        wxSQLite3ResultSet rows =
            db.ExecuteQuery("SELECT name, remake FROM temp.quon_kept_stamp WHERE data_version IS NULL;");
        while (rows.NextRow())
            if (counted(rows.GetAsString(0)))
                dropped.emplace_back(rows.GetAsString(0), std::string(rows.GetAsString(1).utf8_str()));
    }
    for (const auto& [name, remake] : dropped) {
        RunScript(db, remake);
        wxSQLite3Statement stamp = db.PrepareStatement(
            "UPDATE temp.quon_kept_stamp SET data_version = (SELECT data_version FROM pragma_data_version), "
            "generation = ? WHERE name = ?;");
        stamp.Bind(1, wxLongLong(StaleGeneration.load()));
        stamp.Bind(2, name);
        stamp.ExecuteUpdate();
        stamp.Finalize();
    }
}

}  // namespace

void CountLogTotalsAgain(wxSQLite3Database& db)
{
    CountAgain(db, [](const wxString&) { return true; });
}

void CountLogTotalsAgain(wxSQLite3Database& db, const std::vector<KeptGrouping>& groupings)
{
    CountAgain(db, [&groupings](const wxString& name) {
        if (name == wxString::FromUTF8(LogTotalsGrouping.name))
            return true;
        return std::any_of(groupings.begin(), groupings.end(),
                           [&name](const KeptGrouping& g) { return name == wxString::FromUTF8(g.name); });
    });
}

void ReadKeptGroups(wxSQLite3Database& db, const KeptGrouping& grouping,
                    const std::function<void(wxSQLite3ResultSet&)>& group)
{
    ReadKeptGroupsWhere(db, grouping, std::string(), {}, group);
}

void ReadKeptGroupsWhere(wxSQLite3Database& db, const KeptGrouping& grouping, const std::string& keysCondition,
                         const std::vector<wxString>& values, const std::function<void(wxSQLite3ResultSet&)>& group)
{
    bool kept = false;
    {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(KeptPresentSql));
        const auto [log, present] = AskTwo(st);
        if (!log)
            return;
        kept = present;
    }
    if (kept) {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(KeptFreshSql));
        st.Bind(1, wxLongLong(StaleGeneration.load()));
        st.Bind(2, wxString::FromUTF8(KeptTable(grouping) + "_insert"));
        st.Bind(3, wxString::FromUTF8(grouping.name));
        kept = AskTwo(st).first;
    }
    if (!kept)
        KeepGroups(db, grouping);
    wxSQLite3Statement st = ContestDbStatement(
        db, wxString::FromUTF8("SELECT " + ColumnsThen(grouping) + "n FROM temp." + KeptTable(grouping) + " WHERE n <> 0" +
                               (keysCondition.empty() ? std::string() : " AND (" + keysCondition + ")") +
                               OrderOfKeys(grouping) + ";"));
    int p = 1;
    for (const wxString& v : values)
        st.Bind(p++, v);
    EachGroup(st, group);
}

void CountGroups(wxSQLite3Database& db, const KeptGrouping& grouping,
                 const std::function<void(wxSQLite3ResultSet&)>& group)
{
    if (!db.TableExists(wxT("contLog")))
        return;
    std::string sums;
    for (std::size_t i = 0; i < grouping.sums.size(); ++i)
        sums += "sum(s" + std::to_string(i) + "), ";
    // Without keys the sums come in one row even of no rows: left out, as
    // the kept grouping has no group then.
    EachGroup(ContestDbStatement(
                  db, wxString::FromUTF8("SELECT * FROM (SELECT " + KeyColumns(grouping) +
                                         (grouping.keys.empty() ? "" : ", ") + sums + "count(*) AS n FROM (" +
                                         RowsOf(grouping, "main.contLog") + ")" +
                                         (grouping.keys.empty() ? "" : " GROUP BY " + KeyColumns(grouping)) +
                                         ") WHERE n > 0" + OrderOfKeys(grouping) + ";")),
              group);
}
