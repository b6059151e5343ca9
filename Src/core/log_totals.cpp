#include "core/log_totals.h"

#include "core/contest_schema.h"
#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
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
//
// The stamp also tells, when known, the highest sql_rowId counted and the
// number the log's table of changes had reached then (none after a write of
// the connection's own, until a read finds the groups current again): after
// other connections' commits the groups take out the rows changed since as
// they were counted and add them as they are, instead of a count of the
// whole log.

namespace {

// Counted up by every stale mark; a grouping counted at another value is
// counted afresh.
std::atomic<std::int64_t> StaleGeneration{0};

// The counts of a grouping from the whole log on the program's connection.
std::atomic<std::int64_t> WholeCounts{0};

const KeptGrouping LogTotalsGrouping{
    "log_totals",
    {"ifnull(sql_Band,'')", "ifnull(sql_Mode,'')", "ifnull(sql_Status,'')"},
    {"CAST(sql_Points AS INTEGER)"},
};

const char* const KeptStampTableSql =
    "CREATE TEMP TABLE IF NOT EXISTS quon_kept_stamp (name TEXT PRIMARY KEY NOT NULL, data_version INTEGER, "
    "generation INTEGER, remake TEXT NOT NULL, top INTEGER, change INTEGER) WITHOUT ROWID;";

const char* const KeptPresentSql =
    "SELECT (SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = 'contLog' COLLATE NOCASE), "
    "(SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name = 'quon_kept_stamp');";

// Whether a grouping was counted from the log as it is now: nobody else has
// written and no stale mark since; and whether it still follows the
// connection's writes: it is not dropped (a grouping dropped has no
// data_version) and its triggers still follow the log table (a table
// dropped takes its triggers with it).
const char* const KeptFreshSql =
    "SELECT s.data_version = (SELECT data_version FROM pragma_data_version) AND s.generation = ?, "
    "s.data_version IS NOT NULL AND EXISTS (SELECT 1 FROM sqlite_temp_master WHERE type = 'trigger' AND name = ?) "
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
// group key, the keys, the sums and the count (each with `sign` before it:
// "-" to take the rows out).
std::string GroupsSelectSql(const KeptGrouping& grouping, const std::string& from = "main.contLog",
                            const char* sign = "")
{
    std::string sums;
    for (std::size_t i = 0; i < grouping.sums.size(); ++i)
        sums += std::string(sign) + "sum(s" + std::to_string(i) + "), ";
    return "SELECT " + GroupKey(grouping) + ", " + KeyColumns(grouping) + (grouping.keys.empty() ? "" : ", ") + sums +
           sign + "count(*) FROM (" + RowsOf(grouping, from) + ") GROUP BY 1";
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
// Groupings counted on a thread and a connection of their own: ahead while
// the program starts, and aside while a window shows the groups last known
// (LastKnownKeptGroups).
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

std::int64_t DataVersion(wxSQLite3Database& db)
{
    return db.ExecuteScalar("PRAGMA main.data_version;");
}

// What a count made on its own thread hands back, once over.
struct GroupsCounted {
    struct Count {
        std::string sql;  // GroupsSelectSql of the grouping
        AheadGroups groups;
    };
    std::vector<Count> counts;
    std::int64_t generation = 0;  // the stale marks when the count began
    bool made = false;            // false: the program's connection counts them itself
    // The counting connection, kept to be asked again (SameLog) when the
    // count does not give way; its data_version and the file at the count.
    std::unique_ptr<wxSQLite3Database> counter;
    std::int64_t dataVersion = 0;
    LogFileIdentity file;
};

// On the counting thread: every count in one read of the log at `path`
// (only the file `opens` is opened, OpenLogAside).  A count that gives way
// (ReadGivingWay) is not asked again: its connection is closed at once.
GroupsCounted CountGroupsAside(const wxString& path, const LogFileIdentity& opens, GroupsCounted counted,
                               bool givesWay)
{
    auto db = std::make_unique<wxSQLite3Database>();
    try {
        OpenLogAside(*db, path, opens);
        // One pass reads each page once: a page cache of a few pages
        // spares the memory of a large one.
        db->ExecuteUpdate("PRAGMA cache_size = -128;");
        if (db->TableExists(wxT("contLog"))) {
            db->Begin(WXSQLITE_TRANSACTION_DEFERRED);
            try {
                std::optional<ReadGivingWay> givingWay;
                if (givesWay)
                    givingWay.emplace(*db);
                for (GroupsCounted::Count& count : counted.counts)
                    count.groups = SelectGroups(*db, count.sql);
                counted.dataVersion = DataVersion(*db);
                const std::optional<LogFileIdentity> file = RegularFileAt(path);
                counted.made = file.has_value();
                if (file)
                    counted.file = *file;
            } catch (...) {
                counted.made = false;
            }
            db->Commit();
        }
    } catch (...) {
        counted.made = false;
    }
    try {
        if (db->IsOpen() && (givesWay || !counted.made))
            db->Close();
    } catch (...) {
    }
    if (db->IsOpen())
        counted.counter = std::move(db);
    return counted;
}

class TotalsAhead {
public:
    // A count made aside gives way to the program's own connection
    // (ReadGivingWay): a commit would refuse it anyway.  The count at the
    // start does not: the first grid waits for it.
    explicit TotalsAhead(bool givesWay) : givesWay_(givesWay) {}
    ~TotalsAhead() { Forget(); }

    // `done` is called on the worker when the count is over.
    // Only `file` is opened at `path` (OpenLogAside).
    void Start(const wxString& path, const LogFileIdentity& file, const std::vector<KeptGrouping>& groupings,
               std::function<void()> done = nullptr)
    {
        Forget();
        std::lock_guard<std::mutex> lock(mutex_);
        GroupsCounted asked;
        for (const KeptGrouping& grouping : groupings)
            asked.counts.push_back({GroupsSelectSql(grouping), {}});
        asked.generation = StaleGeneration.load();
        askedSql_.clear();
        for (const GroupsCounted::Count& count : asked.counts)
            askedSql_.push_back(count.sql);
        std::promise<GroupsCounted> promise;
        pending_ = promise.get_future();
        worker_ = std::thread([path = wxString(path.wc_str()), file, asked = std::move(asked), givesWay = givesWay_,
                               promise = std::move(promise), done = std::move(done)]() mutable {
            promise.set_value(CountGroupsAside(path, file, std::move(asked), givesWay));
            if (done)
                done();
        });
    }

    // Whether no count is under way (a count made ahead is then taken at
    // once).
    bool Done()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return !pending_.valid() ||
               pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Whether a count under way, or made and not taken yet, holds
    // `grouping` (its first read then takes it, waiting for it).
    bool Holds(const KeptGrouping& grouping)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::string sql = GroupsSelectSql(grouping);
        if (counted_)
            return std::any_of(counted_->counts.begin(), counted_->counts.end(),
                               [&sql](const GroupsCounted::Count& count) { return count.sql == sql; });
        return pending_.valid() && std::find(askedSql_.begin(), askedSql_.end(), sql) != askedSql_.end();
    }

    void Forget()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (worker_.joinable())
            worker_.join();
        if (pending_.valid())
            counted_ = pending_.get();
        try {
            if (counted_ && counted_->counter && counted_->counter->IsOpen())
                counted_->counter->Close();
        } catch (...) {
        }
        counted_.reset();
    }

    // Puts into `into` what was counted ahead of `grouping` when it is of
    // the log `db` reads now (see above), and into `generation` the stale
    // marks counted when the count began; waits for the count.  Each count
    // is used once, taken or not.  `db` is in a read of its own.
    // `sameLog` tells instead of the counting connection's data_version
    // whether the log is the one counted.
    bool Take(wxSQLite3Database& db, bool noOwnWrite, const KeptGrouping& grouping, AheadGroups& into,
              std::int64_t& generation, const std::function<bool()>& sameLog = nullptr)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (worker_.joinable())
            worker_.join();
        if (pending_.valid())
            counted_ = pending_.get();
        if (!counted_)
            return false;
        const std::string sql = GroupsSelectSql(grouping);
        std::vector<GroupsCounted::Count>& counts = counted_->counts;
        for (auto count = counts.begin(); count != counts.end(); ++count) {
            if (count->sql != sql)
                continue;
            const bool taken = counted_->made && noOwnWrite && (sameLog ? sameLog() : SameLog(db, *counted_));
            if (taken) {
                into = std::move(count->groups);
                generation = counted_->generation;
            }
            counts.erase(count);
            return taken;
        }
        return false;
    }

private:
    static bool SameLog(wxSQLite3Database& db, const GroupsCounted& counted)
    {
        try {
            // Reading the log takes the read lock for the rest of the
            // caller's transaction.
            db.ExecuteScalar("SELECT count(*) FROM main.sqlite_master;");
            return counted.counter && DataVersion(*counted.counter) == counted.dataVersion &&
                   RegularFileAt(ContestDbPath()) == counted.file;
        } catch (...) {
            return false;
        }
    }

    std::mutex mutex_;
    std::thread worker_;
    const bool givesWay_;
    std::future<GroupsCounted> pending_;    // the count under way, until taken
    std::vector<std::string> askedSql_;     // the groupings it counts
    std::optional<GroupsCounted> counted_;  // the count taken from it
};

// Made before the counts, so that they outlive the count made aside, whose
// worker calls the handler.
std::mutex CountedHandlerMutex;
std::function<void()> CountedHandler;

TotalsAhead Ahead(false);
TotalsAhead Aside(true);

// The log as the shared connection reads it: its opening, the commits of
// other connections (its data_version) and of its own, the stale marks.  A
// count made on another connection after a read of the log is of the log
// while this stays as that read saw it.  (Asking the counting connection,
// as the count made ahead does, would wait for a lock that another
// station's commit, waiting in turn for the reader asking, holds back.)
struct AsideStamp {
    std::uint64_t opening = 0;
    unsigned int dataVersion = 0;
    std::uint64_t ownCommits = 0;
    std::int64_t generation = 0;

    bool operator==(const AsideStamp& o) const
    {
        return opening == o.opening && dataVersion == o.dataVersion && ownCommits == o.ownCommits &&
               generation == o.generation;
    }
};

std::optional<AsideStamp> ReadAsideStamp(wxSQLite3Database& db)
{
    const std::optional<SharedConnectionState> state = SharedConnectionReading(db);
    if (!state)
        return std::nullopt;
    return AsideStamp{state->opening, state->dataVersion, OwnCommitsSoFar(), StaleGeneration.load()};
}

// The log the count made aside (or under way) began from.
std::optional<AsideStamp> CountedAsideFrom;

// Notes in the stamp of `grouping`, whose groups are those of the log as
// `db` reads it (no write of the connection's own under way), the highest
// row and the last change of the log's table of changes; nothing when
// another connection has committed since the stamp's data_version.
void NoteRowsCounted(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    InSavepoint(db, "quon_kept_rows", [&]() {
        const std::optional<std::int64_t> change = LastLogChange(db);
        if (!change)
            return;
        wxSQLite3Statement st = db.PrepareStatement(
            "UPDATE temp.quon_kept_stamp SET top = (SELECT ifnull(max(sql_rowId), 0) FROM main.contLog), change = ? "
            "WHERE name = ? AND data_version = (SELECT data_version FROM pragma_data_version);");
        st.Bind(1, wxLongLong(*change));
        st.Bind(2, wxString::FromUTF8(grouping.name));
        st.ExecuteUpdate();
        st.Finalize();
    });
}

// Whether the groups `db` kept of `grouping`, current when counted but left
// behind by other connections' commits, were brought up to date from the
// rows changed since alone: the log's table of changes holds every change
// since the count; each row changed since is taken out as it was before its
// first change (a row counted: the log keeps the rows before their edits
// and deletes) and added as it is now.  A write of the connection's own
// since, a stale mark, changes dropped from the tables, or a row counted
// changed with no row kept of it before (an older program's log, a row
// added again under its old key): the whole log is counted instead.
// Reads the changes and the changed rows only, in one snapshot of the log.
bool FollowChangesSince(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    if (OwnWritePending(db))
        return false;
    bool followed = false;
    InSavepoint(db, "quon_kept_changed", [&]() {
        std::int64_t top = 0;
        std::int64_t counted = 0;
        {
            wxSQLite3Statement st = db.PrepareStatement(
                "SELECT top, change FROM temp.quon_kept_stamp WHERE name = ? AND generation = ? AND top IS NOT NULL "
                "AND change IS NOT NULL;");
            st.Bind(1, wxString::FromUTF8(grouping.name));
            st.Bind(2, wxLongLong(StaleGeneration.load()));
            wxSQLite3ResultSet rows = st.ExecuteQuery();
            if (!rows.NextRow())
                return;
            top = rows.GetInt64(0).GetValue();
            counted = rows.GetInt64(1).GetValue();
        }
        const std::optional<std::int64_t> last = LastLogChange(db);
        if (!last || *last < counted || !ChangesKeptSince(db, counted))
            return;
        bool countedRowsChanged = false;
        {
            wxSQLite3Statement st =
                db.PrepareStatement("SELECT count(*) FROM main.contLogChanges WHERE change > ? AND rowId <= ?;");
            st.Bind(1, wxLongLong(counted));
            st.Bind(2, wxLongLong(top));
            countedRowsChanged = st.ExecuteScalar() != 0;
        }
        if (countedRowsChanged) {
            if (!RowsBeforeKeptSince(db, counted))
                return;
            // A row counted whose first change since kept no row before it
            // (added again under its old key, replaced): what it was is not
            // known.
            wxSQLite3Statement st = db.PrepareStatement(
                "SELECT count(*) FROM (SELECT min(change) AS first FROM main.contLogChanges WHERE change > ? AND "
                "rowId <= ? GROUP BY rowId) WHERE first NOT IN (SELECT change FROM main.contLogBefore WHERE change > "
                "?);");
            st.Bind(1, wxLongLong(counted));
            st.Bind(2, wxLongLong(top));
            st.Bind(3, wxLongLong(counted));
            if (st.ExecuteScalar() != 0)
                return;
        }
        std::string sums;
        for (std::size_t i = 0; i < grouping.sums.size(); ++i) {
            const std::string s = "s" + std::to_string(i);
            sums += s + " = " + s + " + excluded." + s + ", ";
        }
        const auto merge = [&](const std::string& groups) {
            wxSQLite3Statement st = db.PrepareStatement(
                wxString::FromUTF8("INSERT INTO temp." + KeptTable(grouping) + " (gk, " + ColumnsThen(grouping) +
                                   "n) SELECT * FROM (" + groups + ") WHERE 1 ON CONFLICT (gk) DO UPDATE SET " + sums +
                                   "n = n + excluded.n;"));
            st.Bind(1, wxLongLong(counted));
            st.ExecuteUpdate();
            st.Finalize();
        };
        if (countedRowsChanged) {
            std::string columns;
            for (const std::string& column : LogColumnNames(db))
                columns += (columns.empty() ? "\"" : ", \"") + column + "\"";
            merge(GroupsSelectSql(grouping,
                                  "(SELECT " + columns +
                                      " FROM main.contLogBefore WHERE change IN (SELECT min(change) FROM "
                                      "main.contLogChanges WHERE change > ? GROUP BY rowId))",
                                  "-"));
        }
        merge(GroupsSelectSql(
            grouping, "(SELECT * FROM main.contLog WHERE sql_rowId IN (SELECT rowId FROM main.contLogChanges WHERE "
                      "change > ?))"));
        wxSQLite3Statement stamp = db.PrepareStatement(
            "UPDATE temp.quon_kept_stamp SET data_version = (SELECT data_version FROM pragma_data_version) "
            "WHERE name = ?;");
        stamp.Bind(1, wxString::FromUTF8(grouping.name));
        stamp.ExecuteUpdate();
        stamp.Finalize();
        NoteRowsCounted(db, grouping);
        followed = true;
    });
    return followed;
}

// Counts the grouping afresh (or takes its count made ahead, or the groups
// `countedAside` counted at the stale marks `asideGeneration`) and sets up
// the triggers that follow it, in one snapshot of the log.
void KeepGroups(wxSQLite3Database& db, const KeptGrouping& grouping, const AheadGroups* countedAside = nullptr,
                std::int64_t asideGeneration = 0)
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
        // A write of the connection's own leaves the rows counted unknown.
        const std::string unknown =
            " UPDATE quon_kept_stamp SET top = NULL WHERE name = '" + std::string(grouping.name) + "';";
        const std::string triggers =
            "CREATE TEMP TRIGGER " + table + "_insert AFTER INSERT ON main.contLog BEGIN " +
            TriggerStep(grouping, columns, "NEW", "+") + unknown + " END; CREATE TEMP TRIGGER " + table +
            "_delete AFTER DELETE ON main.contLog BEGIN " + TriggerStep(grouping, columns, "OLD", "-") + unknown +
            " END; CREATE TEMP TRIGGER " + table + "_update AFTER UPDATE ON main.contLog BEGIN " +
            TriggerStep(grouping, columns, "OLD", "-") + " " + TriggerStep(grouping, columns, "NEW", "+") + unknown +
            " END;";
        const std::string count =
            "INSERT INTO temp." + table + " (gk, " + ColumnsThen(grouping) + "n) " + GroupsSelectSql(grouping) + ";";
        RunScript(db, triggers);
        AheadGroups counted;
        std::int64_t generation = StaleGeneration.load();
        if (countedAside) {
            InsertGroups(db, grouping, *countedAside);
            generation = asideGeneration;
        } else if (Ahead.Take(db, noOwnWrite, grouping, counted, generation)) {
            InsertGroups(db, grouping, counted);
        } else {
            RunScript(db, count);
            ++WholeCounts;
        }
        wxSQLite3Statement stamp = db.PrepareStatement(
            "INSERT OR REPLACE INTO temp.quon_kept_stamp SELECT ?, (SELECT data_version FROM pragma_data_version), ?, ?, "
            "NULL, NULL;");
        stamp.Bind(1, wxString::FromUTF8(grouping.name));
        stamp.Bind(2, wxLongLong(generation));
        stamp.Bind(3, wxString::FromUTF8(triggers + " " + count));
        stamp.ExecuteUpdate();
        stamp.Finalize();
        if (noOwnWrite)
            NoteRowsCounted(db, grouping);
    });
}

// Keeps the groups counted aside of `grouping`, when they are of the log as
// `db` reads it now, in place of the ones it kept (if any), with the
// triggers that follow it: the count holds every commit of the
// connection's own (a commit after it refuses it), and a write of its own
// under way takes nothing.
bool TakeCountedAside(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    bool taken = false;
    InSavepoint(db, "quon_kept_aside", [&]() {
        AheadGroups counted;
        std::int64_t generation = 0;
        const auto sameLog = [&db]() {
            // Reading the log takes the read lock for the rest of the savepoint.
            return CountedAsideFrom && ReadAsideStamp(db) == CountedAsideFrom;
        };
        if (!Aside.Take(db, true, grouping, counted, generation, sameLog))
            return;
        KeepGroups(db, grouping, &counted, generation);
        taken = true;
    });
    return taken;
}

// Whether `db` stopped keeping `grouping` (DropLogTotals), its groups left
// as they were.
bool DroppedKept(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    wxSQLite3Statement st = ContestDbStatement(
        db, "SELECT count(*) FROM temp.quon_kept_stamp WHERE name = ? AND data_version IS NULL;");
    st.Bind(1, wxString::FromUTF8(grouping.name));
    return AskTwo(st).first;
}

// Whether the stamp of `grouping` does not tell the rows counted.
bool RowsCountedUnknown(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    wxSQLite3Statement st =
        ContestDbStatement(db, "SELECT count(*) FROM temp.quon_kept_stamp WHERE name = ? AND top IS NULL;");
    st.Bind(1, wxString::FromUTF8(grouping.name));
    return AskTwo(st).first;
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

LogTotals ReadLogTotals(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    LogTotals totals;
    ReadKeptGroups(
        db, LogTotalsGrouping, [&totals](wxSQLite3ResultSet& rows) { ReadTotalsGroup(totals, rows); }, lastKnown);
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
    // Only a log that is there is counted, and only the file there now:
    // SQLite's open of a pipe would wait for good, and the start joins the
    // count.
    const std::optional<LogFileIdentity> file = path.empty() ? std::nullopt : RegularFileAt(path);
    if (!file)
        return;
    std::vector<KeptGrouping> all = {LogTotalsGrouping};
    all.insert(all.end(), groupings.begin(), groupings.end());
    Ahead.Start(path, *file, all);
}

void ForgetLogTotalsAhead() { Ahead.Forget(); }

// The groupings asked to be counted aside by the reads handed a guard, and
// the log as the first of those reads saw it.
struct LastKnownKeptGroups::Asked {
    std::vector<KeptGrouping> groupings;
    std::optional<AsideStamp> from;
    std::size_t lastKnownReads = 0;
};

LastKnownKeptGroups::LastKnownKeptGroups() : asked_(std::make_unique<Asked>()) {}

LastKnownKeptGroups::~LastKnownKeptGroups()
{
    if (asked_->groupings.empty() || !asked_->from || !Aside.Done())
        return;  // a count under way asks for a read when it is over
    const std::optional<LogFileIdentity> file = LogFileToReadAside();
    if (!file)
        return;
    CountedAsideFrom = asked_->from;
    Aside.Start(ContestDbPath(), *file, asked_->groupings, [] {
        std::lock_guard<std::mutex> lock(CountedHandlerMutex);
        if (CountedHandler)
            CountedHandler();
    });
}

// With no write of the connection's own under way (else it counts as
// without a guard).
bool LastKnownKeptGroups::TakesLastKnown(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    const std::optional<AsideStamp> now = ReadAsideStamp(db);
    if (!now)
        return false;
    if (Aside.Done() && TakeCountedAside(db, grouping))
        return true;
    ++asked_->lastKnownReads;
    if (!asked_->from)
        asked_->from = now;
    std::vector<KeptGrouping>& asked = asked_->groupings;
    if (std::none_of(asked.begin(), asked.end(), [&grouping](const KeptGrouping& g) {
            return GroupsSelectSql(g) == GroupsSelectSql(grouping);
        }))
        asked.push_back(grouping);
    return true;
}

// A count made ahead that holds the grouping is taken (the first read
// waits for it, as without a guard).
bool LastKnownKeptGroups::LeavesCountAside(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    if (Ahead.Holds(grouping))
        return false;
    return TakesLastKnown(db, grouping);
}

std::size_t LastKnownKeptGroups::LastKnownReads() const { return asked_->lastKnownReads; }

void SetKeptGroupsCountedHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> lock(CountedHandlerMutex);
    CountedHandler = std::move(handler);
}

void EndKeptGroupsCountedAside()
{
    StopReadsAside();  // a count under way gives way at once
    Aside.Forget();
    SetKeptGroupsCountedHandler(nullptr);
}

void WaitForKeptGroupsCountedAside()
{
    while (!Aside.Done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool LogTotalsAheadDone() { return Ahead.Done(); }

bool KeptGroupsCountedAsideDone() { return Aside.Done(); }

std::optional<LogReadStamp> ReadLogStamp(wxSQLite3Database& db)
{
    const std::optional<SharedConnectionState> state = SharedConnectionReading(db);
    if (!state)
        return std::nullopt;
    return LogReadStamp{*state, StaleGeneration.load()};
}

void MarkLogTotalsStale() { ++StaleGeneration; }

std::int64_t KeptGroupingsCountedWhole() { return WholeCounts.load(); }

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
    // the connection is still reading), with no data_version: their groups
    // are the last known (LastKnownKeptGroups) until counted again.
    for (const std::string& name : names)
        DropTriggersOf(db, KeptTable(name));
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
        db.ExecuteUpdate(wxT("DELETE FROM temp.") + wxString::FromUTF8(KeptTable(std::string(name.utf8_str()))) +
                         wxT(" WHERE 1;"));
        RunScript(db, remake);
        ++WholeCounts;
        wxSQLite3Statement stamp = db.PrepareStatement(
            "UPDATE temp.quon_kept_stamp SET data_version = (SELECT data_version FROM pragma_data_version), "
            "generation = ?, top = NULL WHERE name = ?;");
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
                    const std::function<void(wxSQLite3ResultSet&)>& group, LastKnownKeptGroups* lastKnown)
{
    ReadKeptGroupsWhere(db, grouping, std::string(), {}, group, lastKnown);
}

void ReadKeptGroupsWhere(wxSQLite3Database& db, const KeptGrouping& grouping, const std::string& keysCondition,
                         const std::vector<wxString>& values, const std::function<void(wxSQLite3ResultSet&)>& group,
                         LastKnownKeptGroups* lastKnown)
{
    bool kept = false;
    bool dropped = false;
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
        const auto [fresh, following] = AskTwo(st);
        dropped = !following && lastKnown && DroppedKept(db, grouping);
        if (following && fresh && !OwnWritePending(db) && RowsCountedUnknown(db, grouping))
            NoteRowsCounted(db, grouping);
        kept = following && (fresh || FollowChangesSince(db, grouping) ||
                             (lastKnown && lastKnown->TakesLastKnown(db, grouping)));
    }
    if (!kept && !(dropped && lastKnown->LeavesCountAside(db, grouping)))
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

std::int64_t ReadKeptSum(wxSQLite3Database& db, const KeptGrouping& grouping, LastKnownKeptGroups* lastKnown)
{
    std::int64_t sum = 0;
    ReadKeptGroups(
        db, grouping, [&sum](wxSQLite3ResultSet& rows) { sum = rows.GetInt64(0).GetValue(); }, lastKnown);
    return sum;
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
