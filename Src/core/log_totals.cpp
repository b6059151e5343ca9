#include "core/log_totals.h"

#include "core/dbmngr.h"
#include "core/outside_file.h"

#include <wx/wxsqlite3.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <map>
#include <string>
#include <string_view>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <unordered_map>

namespace {

bool StaleMarked = false;
// Counted up by every stale mark; a kept grouping counted at another value
// is counted afresh.
std::int64_t StaleGeneration = 0;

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
    ("INSERT INTO temp.quon_log_totals_stamp SELECT (SELECT data_version FROM pragma_data_version), "
     "(SELECT schema_version FROM pragma_schema_version);"),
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

struct Sum {
    std::string band, mode, status;
    std::int64_t contacts = 0, points = 0;
};
using Sums = std::vector<Sum>;

// The totals of the log in one pass over its rows.
Sums SumRows(wxSQLite3Database& db)
{
    std::unordered_map<std::string, Sum> sums;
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
    Sums all;
    all.reserve(sums.size());
    for (auto& [key, sum] : sums) {
        (void)key;
        all.push_back(std::move(sum));
    }
    return all;
}

void InsertSums(wxSQLite3Database& db, const Sums& sums)
{
    wxSQLite3Statement insert = db.PrepareStatement(InsertSql);
    for (const Sum& sum : sums) {
        insert.Bind(1, reinterpret_cast<const unsigned char*>(sum.band.data()), static_cast<int>(sum.band.size()));
        insert.Bind(2, reinterpret_cast<const unsigned char*>(sum.mode.data()), static_cast<int>(sum.mode.size()));
        insert.Bind(3, reinterpret_cast<const unsigned char*>(sum.status.data()), static_cast<int>(sum.status.size()));
        insert.Bind(4, wxLongLong(sum.contacts));
        insert.Bind(5, wxLongLong(sum.points));
        insert.ExecuteUpdate();
        insert.Reset();
    }
}

// ---------------------------------------------------------------------------
// The totals counted ahead, on a thread and a connection of their own, while
// the program starts.
//
// They are taken for the first count on the program's connection only when
// no commit has come to the file since: in a rollback journal (the log's,
// never WAL) every commit counts up the change counter in the file's header,
// and no commit can come while a reader holds its lock.  So the counter read
// under the lock of the counting pass, equal to the one read under the lock
// of the taking transaction, proves the same log.

struct FileStamp {
    bool read = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::uint32_t changes = 0;  // the file change counter

    bool operator==(const FileStamp& o) const
    {
        return read && o.read && device == o.device && inode == o.inode && changes == o.changes;
    }
};

// The stamp of the file at `path`, read past SQLite (the caller holds a
// read lock on it).
FileStamp ReadFileStamp(const wxString& path)
{
    FileStamp stamp;
    const int fd = ::open(std::string(path.fn_str()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return stamp;
    struct stat st {};
    unsigned char header[4] = {};
    if (::fstat(fd, &st) == 0 && ::pread(fd, header, sizeof header, 24) == static_cast<ssize_t>(sizeof header)) {
        stamp.read = true;
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.changes = (std::uint32_t(header[0]) << 24) | (std::uint32_t(header[1]) << 16) |
                        (std::uint32_t(header[2]) << 8) | std::uint32_t(header[3]);
    }
    ::close(fd);
    return stamp;
}

// Only a log in a rollback journal counts up the change counter on every
// commit.
bool InRollbackJournal(wxSQLite3Database& db)
{
    wxSQLite3ResultSet rs = db.ExecuteQuery("PRAGMA main.journal_mode;");
    return rs.NextRow() && rs.GetAsString(0).Lower() != wxT("wal");
}

// One value of a group counted ahead, as SQLite gave it.
struct AheadValue {
    int type = WXSQLITE_NULL;
    wxLongLong integer;
    double real = 0;
    wxString text;
};
using AheadGroups = std::vector<std::vector<AheadValue>>;

std::string GroupsSelectSql(const KeptGrouping& grouping);

// The groups of one span of row ids, counted in a read of its own.
struct AheadPiece {
    bool made = false;
    FileStamp stamp;
    AheadGroups groups;
};

// One count made ahead: the log totals, or the groups of one grouping.  Each
// is read in a read transaction of its own and carries the stamp read under
// its lock, so that each is taken or refused alone.  A grouping may be
// counted in pieces side by side, each a span of row ids in a read of its
// own; their groups are added up when all are counted, and the count holds
// only when every piece read the log in the same state.
struct AheadPart {
    const KeptGrouping* grouping = nullptr;  // none: the log totals
    bool done = false;                       // counted, or given up
    bool made = false;                       // counted, with its stamp
    FileStamp stamp;
    Sums sums;
    AheadGroups groups;
    std::vector<AheadPiece> pieces;  // of a grouping: at least one
    std::size_t piecesLeft = 0;
};

// One piece of work of the counts made ahead: a piece of a part.
struct AheadWork {
    std::size_t part = 0, piece = 0;
};

struct TotalsAhead {
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable partDone;
    std::atomic<std::size_t> nextWork{0};
    std::vector<KeptGrouping> groupings;
    std::vector<AheadPart> parts;  // fixed while the workers run
    std::vector<AheadWork> work;   // in the order the workers take it

    ~TotalsAhead() { Join(); }
    void Join()
    {
        for (std::thread& worker : workers)
            if (worker.joinable())
                worker.join();
        workers.clear();
    }
    void Forget()
    {
        Join();
        parts.clear();
        work.clear();
        groupings.clear();
    }
    // The part counting `grouping` (none: the log totals), or none.  A
    // grouping of the same name is taken only when it counts the same.
    AheadPart* PartOf(const KeptGrouping* grouping)
    {
        for (AheadPart& part : parts)
            if (grouping ? part.grouping && std::string_view(part.grouping->name) == grouping->name
                         : !part.grouping)
                return !grouping || GroupsSelectSql(*part.grouping) == GroupsSelectSql(*grouping) ? &part : nullptr;
        return nullptr;
    }
    void WaitFor(const AheadPart& part)
    {
        std::unique_lock<std::mutex> lock(mutex);
        partDone.wait(lock, [&part]() { return part.done; });
    }
};

TotalsAhead ahead;

AheadGroups CountGroupsOf(wxSQLite3Database& db, const KeptGrouping& grouping);
KeptGrouping PieceOf(const KeptGrouping& grouping, std::int64_t from, std::int64_t to, std::string& where);

// Piece `piece` of `pieces` of the row ids `first` to `last`: [from, to].
// False when it holds none.
bool PieceSpan(std::int64_t first, std::int64_t last, std::size_t piece, std::size_t pieces, std::int64_t& from,
               std::int64_t& to)
{
    const __int128 span = static_cast<__int128>(last) - first + 1;
    const __int128 low = first + span * static_cast<__int128>(piece) / static_cast<__int128>(pieces);
    const __int128 high = first + span * static_cast<__int128>(piece + 1) / static_cast<__int128>(pieces) - 1;
    from = static_cast<std::int64_t>(low);
    to = static_cast<std::int64_t>(high);
    return low <= high;
}

// Counts piece `index` of `part` in a read transaction of its own on `db`:
// the totals, a grouping's groups, or those of its piece of the row ids.
void CountPiece(wxSQLite3Database& db, const wxString& path, AheadPart& part, std::size_t index)
{
    AheadPiece done;
    try {
        db.Begin(WXSQLITE_TRANSACTION_DEFERRED);
        try {
            // The read lock is held from the first read to the commit.
            if (!part.grouping) {
                part.sums = SumRows(db);
            } else if (part.pieces.size() == 1) {
                done.groups = CountGroupsOf(db, *part.grouping);
            } else {
                wxSQLite3ResultSet ids = db.ExecuteQuery("SELECT min(rowid), max(rowid) FROM main.contLog;");
                std::int64_t from = 0, to = -1;
                if (ids.NextRow() && !ids.IsNull(0) &&
                    PieceSpan(ids.GetInt64(0).GetValue(), ids.GetInt64(1).GetValue(), index, part.pieces.size(),
                              from, to)) {
                    ids.Finalize();
                    std::string where;
                    done.groups = CountGroupsOf(db, PieceOf(*part.grouping, from, to, where));
                }
            }
            done.stamp = ReadFileStamp(path);
            done.made = done.stamp.read;
        } catch (...) {
            done.made = false;  // the program's connection counts this one itself
        }
        db.Commit();
    } catch (...) {
        done.made = false;
    }
    if (part.grouping)
        part.pieces[index] = std::move(done);
    else {
        part.stamp = done.stamp;
        part.made = done.made;
    }
}

// Adds the groups of `from` to those of `into` (both as GroupsSelectSql
// gives them: the key, the keys, the sums, the number of rows).  False when
// a sum is not a whole number, or too large: such a count is left to the
// program's connection.
bool AddGroups(std::map<wxString, std::vector<AheadValue>>& into, AheadGroups& from, std::size_t firstSum)
{
    for (std::vector<AheadValue>& group : from) {
        if (group.empty() || group[0].type != WXSQLITE_TEXT)
            return false;
        for (std::size_t c = firstSum; c < group.size(); ++c)
            if (group[c].type != WXSQLITE_INTEGER)
                return false;
        auto [kept, fresh] = into.try_emplace(group[0].text);
        if (fresh) {
            kept->second = std::move(group);
            continue;
        }
        for (std::size_t c = firstSum; c < group.size(); ++c) {
            long long sum = 0;
            if (__builtin_add_overflow(kept->second[c].integer.GetValue(), group[c].integer.GetValue(), &sum))
                return false;
            kept->second[c].integer = sum;
        }
    }
    return true;
}

// The groups of a grouping counted in pieces, once all are counted.
void FinishPieces(AheadPart& part)
{
    std::vector<AheadPiece>& pieces = part.pieces;
    part.made = !pieces.empty();
    for (const AheadPiece& piece : pieces)
        part.made = part.made && piece.made && piece.stamp == pieces.front().stamp;
    if (part.made && pieces.size() == 1) {
        part.groups = std::move(pieces.front().groups);
    } else if (part.made) {
        std::map<wxString, std::vector<AheadValue>> added;
        const std::size_t firstSum = 1 + part.grouping->keys.size();
        for (AheadPiece& piece : pieces)
            part.made = part.made && AddGroups(added, piece.groups, firstSum);
        for (auto& [key, group] : added)
            part.groups.push_back(std::move(group));
    }
    if (part.made)
        part.stamp = pieces.front().stamp;
    else
        AheadGroups().swap(part.groups);
    std::vector<AheadPiece>().swap(pieces);
}

// A worker: takes the parts not yet taken, one after the other, on a
// connection of its own.
void CountAhead(wxString path)
{
    wxSQLite3Database db;
    bool open = false;
    try {
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY | WXSQLITE_OPEN_NOMUTEX);
        db.SetBusyTimeout(ContestDbBusyTimeoutMs);
        // One pass reads each page once: a page cache of a few pages spares
        // the memory (and its first touch) of a large one.  The connection
        // serves this thread alone (no mutex).
        db.ExecuteUpdate("PRAGMA cache_size = -128;");
        open = InRollbackJournal(db) && db.TableExists(wxT("contLog"));
    } catch (...) {
        open = false;  // the program's connection counts them itself
    }
    for (std::size_t i = ahead.nextWork++; i < ahead.work.size(); i = ahead.nextWork++) {
        AheadPart& part = ahead.parts[ahead.work[i].part];
        if (open)
            CountPiece(db, path, part, ahead.work[i].piece);
        bool last = true;
        if (part.grouping) {
            std::lock_guard<std::mutex> lock(ahead.mutex);
            last = --part.piecesLeft == 0;
        }
        if (!last)
            continue;
        if (part.grouping)
            FinishPieces(part);
        {
            std::lock_guard<std::mutex> lock(ahead.mutex);
            part.done = true;
        }
        ahead.partDone.notify_all();
    }
    try {
        db.Close();
    } catch (...) {
    }
}

// The processors this program may run on.
unsigned UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1U, std::thread::hardware_concurrency());
}

// Whether what `part` counted ahead is of the log as the program's
// connection `db` reads it now, with nothing of its own written and not yet
// committed (`noOwnWrite`).
bool AheadStillTrue(wxSQLite3Database& db, bool noOwnWrite, const AheadPart& part)
{
    if (!part.made || !noOwnWrite)
        return false;
    // Reading the log takes the read lock for the rest of the transaction.
    db.ExecuteScalar("SELECT count(*) FROM main.sqlite_master;");
    return InRollbackJournal(db) && ReadFileStamp(ContestDbPath()) == part.stamp;
}

// What the count made ahead of `grouping` (none: the log totals) holds in
// `member`, into `into` when it is still true.  Waits for the count; used up
// either way.
template <typename Held>
bool TakeAhead(wxSQLite3Database& db, bool noOwnWrite, const KeptGrouping* grouping, Held AheadPart::*member,
               Held& into)
{
    AheadPart* part = ahead.PartOf(grouping);
    if (!part)
        return false;
    ahead.WaitFor(*part);
    const bool taken = AheadStillTrue(db, noOwnWrite, *part);
    if (taken)
        into = std::move(part->*member);
    part->made = false;
    Held().swap(part->*member);
    return taken;
}

bool TakeTotalsAhead(wxSQLite3Database& db, bool noOwnWrite, Sums& sums)
{
    return TakeAhead(db, noOwnWrite, nullptr, &AheadPart::sums, sums);
}

bool TakeGroupsAhead(wxSQLite3Database& db, bool noOwnWrite, const KeptGrouping& grouping, AheadGroups& groups)
{
    return TakeAhead(db, noOwnWrite, &grouping, &AheadPart::groups, groups);
}

void CountInto(wxSQLite3Database& db, bool noOwnWrite)
{
    Sums sums;
    if (!TakeTotalsAhead(db, noOwnWrite, sums))
        sums = SumRows(db);
    InsertSums(db, sums);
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

// Counts the totals afresh and sets up the triggers that follow them.  The
// count and its stamp are read in one snapshot of the log.
void KeepTotals(wxSQLite3Database& db)
{
    const bool noOwnWrite = !OwnWritePending(db);
    InSavepoint(db, "quon_log_totals", [&]() {
        for (const char* sql : TablesSql)
            db.ExecuteUpdate(sql);
        for (const char* sql : DropSql)
            db.ExecuteUpdate(sql);
        for (const char* sql : CreateSql)
            db.ExecuteUpdate(sql);
        CountInto(db, noOwnWrite);
    });
}

}  // namespace

namespace {

// The answers of a check of one row: `first` (whether there is a log) and
// `second` (whether something is kept on this connection, or fresh).  Each
// check is reset once read, so that nothing keeps reading the schema while
// the totals are made anew.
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

// Whether there is a log, and whether the table that `presentSql` names is
// kept on this connection.
std::pair<bool, bool> LogAndKept(wxSQLite3Database& db, const char* presentSql)
{
    wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(presentSql));
    const auto [log, kept] = AskTwo(st);
    return {log, log && kept};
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
    auto [log, kept] = LogAndKept(db, PresentSql);
    if (!log)
        return {};
    if (StaleMarked)
        kept = false;
    if (kept) {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(FreshSql));
        kept = AskTwo(st).first;
    }
    if (!kept) {
        KeepTotals(db);
        StaleMarked = false;
    }
    return ReadGroups(db, KeptSql);
}

void CountLogTotalsAhead(const wxString& path, const std::vector<KeptGrouping>& groupings, std::size_t piecesEach)
{
    ahead.Forget();
    // Only a log that is there is counted: SQLite's open of a pipe would
    // wait for good, and the start joins the counts.
    if (path.empty() || KindOfDatabasePath(path) != DatabasePathKind::File)
        return;
    ahead.groupings = groupings;
    ahead.parts.resize(1 + groupings.size());
    // Each count reads the whole log: they go side by side on the
    // processors the toolkit's start leaves free (it keeps one busy, the
    // database check another).  Where there are more of them than counts,
    // each grouping is counted in as many pieces as there are workers for
    // it, its pieces one after the other in the order of the work.
    const unsigned usable = UsableProcessors();
    const std::size_t free = usable > 3 ? usable - 2 : 1;
    const std::size_t pieces = piecesEach ? piecesEach : std::max<std::size_t>(1, free / ahead.parts.size());
    ahead.work.push_back({0, 0});
    for (std::size_t i = 0; i < groupings.size(); ++i) {
        AheadPart& part = ahead.parts[i + 1];
        part.grouping = &ahead.groupings[i];
        part.pieces.resize(pieces);
        part.piecesLeft = pieces;
        for (std::size_t k = 0; k < pieces; ++k)
            ahead.work.push_back({i + 1, k});
    }
    ahead.nextWork = 0;
    const std::size_t workers = std::min<std::size_t>(ahead.work.size(), free);
    for (std::size_t i = 0; i < workers; ++i)
        ahead.workers.emplace_back(CountAhead, wxString(path.wc_str()));  // a copy of its own for each thread
}

void ForgetLogTotalsAhead() { ahead.Forget(); }

std::optional<LogReadStamp> ReadLogStamp(wxSQLite3Database& db)
{
    const std::optional<SharedConnectionState> state = SharedConnectionReading(db);
    if (!state)
        return std::nullopt;
    return LogReadStamp{*state, StaleGeneration};
}

void MarkLogTotalsStale()
{
    StaleMarked = true;
    ++StaleGeneration;
}

namespace {

void DropKeptGroups(wxSQLite3Database& db);

}  // namespace

void DropLogTotals(wxSQLite3Database& db)
{
    DropKeptGroups(db);
    wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(PresentSql));
    if (!AskTwo(st).second)
        return;
    for (const char* sql : DropSql)
        db.ExecuteUpdate(sql);
}

// ---------------------------------------------------------------------------
// Kept groupings.
//
// Each grouping has a temporary table "quon_kept_<name>": the key of a group
// (its keys quoted and joined, so that a NULL, a number and a text stay
// apart), the keys, the sums and the number of rows; three triggers that add
// a new row and take an old one out; and a row of quon_kept_stamp telling
// the log it was counted from.

namespace {

const char* const KeptStampTableSql =
    "CREATE TEMP TABLE IF NOT EXISTS quon_kept_stamp (name TEXT PRIMARY KEY NOT NULL, data_version INTEGER, "
    "schema_version INTEGER, generation INTEGER) WITHOUT ROWID;";

const char* const KeptPresentSql =
    "SELECT (SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = 'contLog' COLLATE NOCASE), "
    "(SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name = 'quon_kept_stamp');";

const char* const KeptFreshSql =
    "SELECT s.data_version = (SELECT data_version FROM pragma_data_version) "
    "AND s.schema_version = (SELECT schema_version FROM pragma_schema_version) AND s.generation = ? "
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
    std::string out = "INSERT INTO " + KeptTable(grouping) + " (gk, " + ColumnsThen(grouping) + "n) SELECT " + GroupKey(grouping) +
                      ", " + KeyColumns(grouping) + (grouping.keys.empty() ? "" : ", ") +
                      Numbered("s", grouping.sums.size(), sign) + (grouping.sums.empty() ? "" : ", ") + sign + "n FROM (" +
                      RowsOf(grouping, values) + ") WHERE 1 ON CONFLICT (gk) DO UPDATE SET ";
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

// Counts the grouping afresh and sets up the triggers that follow it, in
// one snapshot of the log.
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

// `grouping` of the rows with row ids from `from` to `to` alone; its
// condition is kept in `where`.
KeptGrouping PieceOf(const KeptGrouping& grouping, std::int64_t from, std::int64_t to, std::string& where)
{
    KeptGrouping piece = grouping;
    where = (grouping.where && *grouping.where ? "(" + std::string(grouping.where) + ") AND " : "") +
            "rowid BETWEEN " + std::to_string(from) + " AND " + std::to_string(to);
    piece.where = where.c_str();
    return piece;
}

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

// The groups of `grouping` as GroupsSelectSql gives them, summed here in
// one pass over its rows: a GROUP BY sorts every row first.  False (and
// nothing counted) where that could differ from what SQLite's GROUP BY
// gives: a sum that is not a whole number or goes past 64 bits, a key that
// is a blob or a text that is not UTF-8 or holds a NUL.
bool SumGroupRows(wxSQLite3Database& db, const KeptGrouping& grouping, AheadGroups& out)
{
    const int keys = static_cast<int>(grouping.keys.size());
    const int sums = static_cast<int>(grouping.sums.size());
    struct Group {
        std::vector<AheadValue> keys;
        std::vector<long long> sums;
        long long rows = 0;
        std::string quoted;   // the key the GROUP BY groups by (UTF-8; empty without keys) ...
        bool real = false;    // ... unless a key is a real: SQLite writes it
    };
    std::unordered_map<std::string, Group> groups;
    {
        wxSQLite3Statement st = db.PrepareStatement(wxString::FromUTF8(RowsOf(grouping, "main.contLog") + ";"));
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        std::string key;
        while (rows.NextRow()) {
            // Each value with its type in front (and a text with its length),
            // so that values SQLite tells apart fall in groups apart.
            key.clear();
            for (int c = 0; c < keys; ++c) {
                const int type = rows.GetColumnType(c);
                key += static_cast<char>('0' + type);
                if (type == WXSQLITE_INTEGER) {
                    const long long v = rows.GetInt64(c).GetValue();
                    key.append(reinterpret_cast<const char*>(&v), sizeof v);
                } else if (type == WXSQLITE_FLOAT) {
                    const double v = rows.GetDouble(c);
                    key.append(reinterpret_cast<const char*>(&v), sizeof v);
                } else if (type == WXSQLITE_TEXT) {
                    int length = 0;
                    const unsigned char* p = rows.GetBlob(c, length);
                    key += std::to_string(length);
                    key += ':';
                    key.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
                } else if (type != WXSQLITE_NULL) {
                    return false;
                }
            }
            auto [it, added] = groups.try_emplace(key);
            Group& group = it->second;
            if (added) {
                group.keys.resize(static_cast<std::size_t>(keys));
                group.sums.assign(static_cast<std::size_t>(sums), 0);
                for (int c = 0; c < keys; ++c) {
                    AheadValue& v = group.keys[static_cast<std::size_t>(c)];
                    v.type = rows.GetColumnType(c);
                    if (c)
                        group.quoted += ',';
                    // As SQLite's quote() writes them.
                    if (v.type == WXSQLITE_INTEGER) {
                        v.integer = rows.GetInt64(c);
                        group.quoted += std::to_string(v.integer.GetValue());
                    } else if (v.type == WXSQLITE_FLOAT) {
                        v.real = rows.GetDouble(c);
                        group.real = true;
                    } else if (v.type == WXSQLITE_TEXT) {
                        int length = 0;
                        const unsigned char* p = rows.GetBlob(c, length);
                        const std::string_view text(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
                        // Bound again as a text that ends at its first NUL.
                        if (text.find('\0') != std::string_view::npos)
                            return false;
                        v.text = wxString::FromUTF8(text.data(), text.size());
                        if (!text.empty() && v.text.empty())
                            return false;
                        group.quoted += '\'';
                        for (const char ch : text) {
                            group.quoted += ch;
                            if (ch == '\'')
                                group.quoted += ch;
                        }
                        group.quoted += '\'';
                    } else {
                        group.quoted += "NULL";
                    }
                }
            }
            for (int c = 0; c < sums; ++c) {
                long long& sum = group.sums[static_cast<std::size_t>(c)];
                if (rows.GetColumnType(keys + c) != WXSQLITE_INTEGER ||
                    __builtin_add_overflow(sum, rows.GetInt64(keys + c).GetValue(), &sum))
                    return false;
            }
            ++group.rows;
        }
    }

    // Each group under the key the GROUP BY groups by (two values apart
    // above may still quote alike), in its order.
    wxSQLite3Statement quote;
    std::map<std::string, Group> byKey;
    for (auto& [bytes, group] : groups) {
        (void)bytes;
        if (group.real) {
            if (!quote.IsOk()) {
                std::string marks;
                for (int c = 0; c < keys; ++c)
                    marks += (c ? ", ?" : "?") + std::string(" AS k") + std::to_string(c);
                quote = db.PrepareStatement(
                    wxString::FromUTF8("SELECT " + GroupKey(grouping) + " FROM (SELECT " + marks + ");"));
            }
            for (int c = 0; c < keys; ++c) {
                const AheadValue& v = group.keys[static_cast<std::size_t>(c)];
                if (v.type == WXSQLITE_INTEGER)
                    quote.Bind(c + 1, v.integer);
                else if (v.type == WXSQLITE_FLOAT)
                    quote.Bind(c + 1, v.real);
                else if (v.type == WXSQLITE_TEXT)
                    quote.Bind(c + 1, v.text);
                else
                    quote.BindNull(c + 1);
            }
            {
                wxSQLite3ResultSet row = quote.ExecuteQuery();
                if (!row.NextRow())
                    return false;
                group.quoted = std::string(row.GetAsString(0).utf8_str());
            }
            quote.Reset();
        }
        auto [it, added] = byKey.try_emplace(std::move(group.quoted));
        if (added) {
            it->second = std::move(group);
            continue;
        }
        for (int c = 0; c < sums; ++c)
            if (__builtin_add_overflow(it->second.sums[static_cast<std::size_t>(c)],
                                       group.sums[static_cast<std::size_t>(c)],
                                       &it->second.sums[static_cast<std::size_t>(c)]))
                return false;
        it->second.rows += group.rows;
    }
    if (quote.IsOk())
        quote.Finalize();

    AheadGroups counted;
    counted.reserve(byKey.size());
    for (auto& [groupKey, group] : byKey) {
        std::vector<AheadValue> row;
        row.reserve(static_cast<std::size_t>(keys + sums + 2));
        AheadValue gk;
        gk.type = WXSQLITE_TEXT;
        gk.text = wxString::FromUTF8(groupKey.data(), groupKey.size());
        row.push_back(std::move(gk));
        for (AheadValue& v : group.keys)
            row.push_back(std::move(v));
        for (const long long sum : group.sums) {
            AheadValue v;
            v.type = WXSQLITE_INTEGER;
            v.integer = sum;
            row.push_back(std::move(v));
        }
        AheadValue n;
        n.type = WXSQLITE_INTEGER;
        n.integer = group.rows;
        row.push_back(std::move(n));
        counted.push_back(std::move(row));
    }
    out = std::move(counted);
    return true;
}

// The groups of `grouping` as GroupsSelectSql gives them.
AheadGroups CountGroupsOf(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    AheadGroups groups;
    if (SumGroupRows(db, grouping, groups))
        return groups;
    return SelectGroups(db, GroupsSelectSql(grouping));
}

// Puts groups counted ahead into the kept table `table` of `grouping`.
void InsertGroups(wxSQLite3Database& db, const KeptGrouping& grouping, const std::string& table,
                  const AheadGroups& groups)
{
    std::string marks = "?";
    for (std::size_t i = 0; i < grouping.keys.size() + grouping.sums.size() + 1; ++i)
        marks += ", ?";
    wxSQLite3Statement st = db.PrepareStatement(wxString::FromUTF8(
        "INSERT INTO temp." + table + " (gk, " + ColumnsThen(grouping) + "n) VALUES (" + marks + ");"));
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

void KeepGroups(wxSQLite3Database& db, const KeptGrouping& grouping)
{
    const std::string table = KeptTable(grouping);
    const bool noOwnWrite = !OwnWritePending(db);
    InSavepoint(db, "quon_kept_groups", [&]() {
        db.ExecuteUpdate(KeptStampTableSql);
        db.ExecuteUpdate(wxString::FromUTF8("CREATE TEMP TABLE IF NOT EXISTS " + table + " (gk TEXT PRIMARY KEY NOT NULL, " +
                                            ColumnsThen(grouping) + "n INTEGER NOT NULL) WITHOUT ROWID;"));
        DropTriggersOf(db, table);
        db.ExecuteUpdate(wxString::FromUTF8("DELETE FROM temp." + table + " WHERE 1;"));
        const std::vector<std::string> columns = LogColumnNames(db);
        db.ExecuteUpdate(wxString::FromUTF8("CREATE TEMP TRIGGER " + table + "_insert AFTER INSERT ON main.contLog BEGIN " +
                                            TriggerStep(grouping, columns, "NEW", "+") + " END;"));
        db.ExecuteUpdate(wxString::FromUTF8("CREATE TEMP TRIGGER " + table + "_delete AFTER DELETE ON main.contLog BEGIN " +
                                            TriggerStep(grouping, columns, "OLD", "-") + " END;"));
        db.ExecuteUpdate(wxString::FromUTF8("CREATE TEMP TRIGGER " + table + "_update AFTER UPDATE ON main.contLog BEGIN " +
                                            TriggerStep(grouping, columns, "OLD", "-") + " " +
                                            TriggerStep(grouping, columns, "NEW", "+") + " END;"));
        AheadGroups counted;
        if (TakeGroupsAhead(db, noOwnWrite, grouping, counted) || SumGroupRows(db, grouping, counted))
            InsertGroups(db, grouping, table, counted);
        else
            db.ExecuteUpdate(wxString::FromUTF8("INSERT INTO temp." + table + " (gk, " + ColumnsThen(grouping) + "n) " +
                                                GroupsSelectSql(grouping) + ";"));
        wxSQLite3Statement stamp = db.PrepareStatement(
            "INSERT OR REPLACE INTO temp.quon_kept_stamp SELECT ?, (SELECT data_version FROM pragma_data_version), "
            "(SELECT schema_version FROM pragma_schema_version), ?;");
        stamp.Bind(1, wxString::FromUTF8(grouping.name));
        stamp.Bind(2, wxLongLong(StaleGeneration));
        stamp.ExecuteUpdate();
        stamp.Finalize();
    });
}

// The groups of a SELECT whose columns are the keys and the sums.
void EachGroup(wxSQLite3Database& db, const std::string& sql, const std::function<void(wxSQLite3ResultSet&)>& group)
{
    wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(sql));
    {
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        while (rows.NextRow())
            group(rows);
    }
    st.Reset();
}

std::string OrderOfKeys(const KeptGrouping& grouping)
{
    return grouping.keys.empty() ? std::string() : " ORDER BY " + KeyColumns(grouping);
}

void DropKeptGroups(wxSQLite3Database& db)
{
    std::vector<std::string> names;
    {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(KeptPresentSql));
        if (!AskTwo(st).second)
            return;
        wxSQLite3ResultSet rows = db.ExecuteQuery("SELECT name FROM temp.quon_kept_stamp;");
        while (rows.NextRow())
            names.push_back(std::string(rows.GetAsString(0).utf8_str()));
    }
    for (const std::string& name : names) {
        const std::string table = KeptTable(name);
        DropTriggersOf(db, table);
        db.ExecuteUpdate(wxString::FromUTF8("DELETE FROM temp." + table + " WHERE 1;"));
    }
    db.ExecuteUpdate("DELETE FROM temp.quon_kept_stamp WHERE 1;");
}

}  // namespace

void ReadKeptGroups(wxSQLite3Database& db, const KeptGrouping& grouping,
                    const std::function<void(wxSQLite3ResultSet&)>& group)
{
    ReadKeptGroupsWhere(db, grouping, std::string(), {}, group);
}

void ReadKeptGroupsWhere(wxSQLite3Database& db, const KeptGrouping& grouping, const std::string& keysCondition,
                         const std::vector<wxString>& values, const std::function<void(wxSQLite3ResultSet&)>& group)
{
    auto [log, kept] = LogAndKept(db, KeptPresentSql);
    if (!log)
        return;
    if (kept) {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(KeptFreshSql));
        st.Bind(1, wxLongLong(StaleGeneration));
        st.Bind(2, wxString::FromUTF8(grouping.name));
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
    {
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        while (rows.NextRow())
            group(rows);
    }
    st.Reset();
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
    EachGroup(db,
              "SELECT * FROM (SELECT " + KeyColumns(grouping) + (grouping.keys.empty() ? "" : ", ") + sums +
                  "count(*) AS n FROM (" + RowsOf(grouping, "main.contLog") + ")" +
                  (grouping.keys.empty() ? "" : " GROUP BY " + KeyColumns(grouping)) + ") WHERE n > 0" + OrderOfKeys(grouping) +
                  ";",
              group);
}
