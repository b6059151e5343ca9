// The one shared, counted connection to the contest database "QuonLog.db3".
// Every function that touches the contest database takes a use at its start
// and gives it back before it returns.  The first use of a round takes, for a
// networked station, the lock file "DB3.loc" beside the database; the last
// give-back gives up the lock (unlock and close: the file stays until the
// program ends).
//
// The connection itself stays open between rounds, with its prepared
// statements, for as long as the contest folder and its database file stay
// the same: a take in another folder, or after the file was replaced or
// removed, closes it and opens the database afresh, and ResetContestDb
// closes it.  Between rounds nothing runs on it and no transaction is open
// (the last give-back resets every statement and rolls back a transaction a
// use left open), so it holds no SQLite lock and another station's contact
// is seen at the next read.
#pragma once

#include <wx/string.h>

#include <exception>
#include <cstdint>
#include <functional>
#include <optional>
#include <sys/types.h>

class wxSQLite3Database;
struct sqlite3;
class wxSQLite3Statement;

// Takes one use; opens the database (and takes the lock) on the first.
// Throws wxSQLite3Exception when the file cannot be opened,
// ContestDbCancelled when the operator gave up waiting for another station
// (NoContestFolder without a contest folder), and ContestLogGone when the
// log this run opened in the folder is no longer there.  A database file is
// made only in a folder whose log this run has not opened yet.
wxSQLite3Database* GetContestDb();

// Gives one use back; the last settles the connection (see above) and
// releases the lock.
void FreeContestDb();

// Gives back every outstanding use, closes the connection (rolling back what
// was not committed) and removes a lock file that nobody holds.  At program
// end, after a fatal error, and whenever the database file is to be handled
// by other means.
void ResetContestDb();

// A name (of a column, an index) as an SQL identifier: in double quotes,
// any double quote in it doubled.
wxString QuotedSqlName(const wxString& name);

// A statement of `db` prepared once and kept with the connection, found by
// its SQL text; reset and with no values bound.  Read its rows to the end
// (or let the last give-back reset it).  A statement still being read is
// never handed out twice: such a take gets a freshly prepared one, as does a
// database other than the shared connection.
wxSQLite3Statement ContestDbStatement(wxSQLite3Database& db, const wxString& sql);

// Whether the log table contLog is there (its name without regard to case,
// as TableExists), for the checks made on every keystroke: the schema the
// connection holds answers, without reading the file; a table it does not
// know yet is looked for in the file.
bool LogTableExists(wxSQLite3Database& db);

// The state of the shared connection's log as its reads have seen it: the
// number of openings (each open of the file counts one), the changes it has
// written (counted whether kept or rolled back) and the file's data version
// (another connection's commit counts one when this one next reads: the
// file is read here first unless a read of it is under way).  What
// a reader keeps of the log is right while the state stays the same.
// Nothing when `db` is another connection or a write of it is under way.
struct SharedConnectionState {
    std::uint64_t opening = 0;
    std::int64_t changes = 0;
    unsigned int dataVersion = 0;

    bool operator==(const SharedConnectionState& o) const
    {
        return opening == o.opening && changes == o.changes && dataVersion == o.dataVersion;
    }
};
std::optional<SharedConnectionState> SharedConnectionReading(wxSQLite3Database& db);

int ContestDbUseCount();

// The SQLite handle under a connection, for readers that take the bytes
// straight from SQLite or ask it what the wrapper does not.
sqlite3* HandleOf(wxSQLite3Database& db);

// Whether the connection has written in a transaction still open: such a
// write is in no count made elsewhere and may yet be rolled back.  A read
// transaction writes nothing.
bool OwnWritePending(wxSQLite3Database& db);

// Whether SQLite keeps no count of the memory it takes.  The count takes a
// lock of the whole process at every allocation, so threads that read the
// log side by side (the counts and the check at the start, another station's
// messages) wait on each other for most of their time: two long reads at
// once each took four to five times as long as one alone.  Nothing of ours
// asks SQLite for that count.  It is turned off before SQLite's first use,
// when the program is loaded; true when that took effect.
bool SqliteMemoryCountOff();

// SQLite's opens of files refuse a pipe at once instead of waiting for a
// writer (every connection, whatever checks its path before): installed
// when the program is loaded; true when that took effect.
bool SqliteRefusesPipes();

// Paths in the contest folder.
wxString ContestDbPath();
wxString ContestDbLockPath();
wxString ContestFolderFile(const wxString& name);

// The lock is kept while uses are held on a networked database.
bool ContestDbLockHeld();

// A take is waiting for another station's lock (the wait observer runs).
bool ContestDbWaiting();

// A take that waited for another station's lock and was cancelled by the
// operator: nothing was taken, no use was counted, and the action must
// write nothing.
struct ContestDbCancelled : std::exception {
    const char* what() const noexcept override { return "waiting for the contest database was cancelled"; }
};

// Asked for the contest database while no contest folder is chosen: there is
// nothing to read and nothing may be written, so the action ends quietly
// like a cancelled wait (and never makes a database in the working folder).
struct NoContestFolder : ContestDbCancelled {
    const char* what() const noexcept override { return "no contest folder has been chosen"; }
};

// The log this run opened in the contest folder is not there any more: it
// was deleted or moved away, or something that is no file (a pipe) stands
// in its place.  No log is made in its place in the middle of a run: the
// action ends as after a cancelled wait (nothing taken, nothing written,
// the typed contact stays), the operator is told once with the log's path,
// and the next take after the file is back uses it again.
struct ContestLogGone : ContestDbCancelled {
    const char* what() const noexcept override { return "the contest log is not there any more"; }
};

// Told while a take waits for the lock that another station holds: first
// after ContestDbWaitNoticeMs of waiting, then every ContestDbWaitRepeatMs,
// with the milliseconds waited so far.  Returning false cancels the take,
// which then throws ContestDbCancelled.  When the wait ends (lock taken or
// cancelled) after at least one call, the observer is called once more with
// -1 so that a notice can go; that answer is ignored.  The observer runs on
// the waiting thread.  A take asked for while the observer runs (an event
// handled during the wait) is refused with ContestDbCancelled.
using ContestDbWaitObserver = std::function<bool(int waitedMs)>;
inline constexpr int ContestDbWaitNoticeMs = 200;
inline constexpr int ContestDbWaitRepeatMs = 100;

// Installs the observer; an empty one makes takes wait silently.
void SetContestDbWaitObserver(ContestDbWaitObserver observer);

// The reads of a scope in one read transaction (one lock of the file for
// them all instead of one a statement); nothing when a transaction is open
// already.  Its end closes the transaction, which wrote nothing.
class ContestReadScope {
public:
    explicit ContestReadScope(wxSQLite3Database& db);
    ~ContestReadScope();
    ContestReadScope(const ContestReadScope&) = delete;
    ContestReadScope& operator=(const ContestReadScope&) = delete;

private:
    wxSQLite3Database& db_;
    bool began_ = false;
};

// One use for the life of a scope.
class ContestDbUse {
public:
    ContestDbUse()
    {
        try {
            db_ = GetContestDb();
        } catch (...) {
            FreeContestDb();  // the failed take still counted a use
            throw;
        }
    }
    ~ContestDbUse() { FreeContestDb(); }
    ContestDbUse(const ContestDbUse&) = delete;
    ContestDbUse& operator=(const ContestDbUse&) = delete;
    wxSQLite3Database& db() { return *db_; }

private:
    wxSQLite3Database* db_ = nullptr;
};

// A read of the log on a connection of its own (the log windows' refresh, a
// count of the kept groupings) that gives way to the program's shared
// connection.  The log keeps a rollback journal, whose commit waits until
// every reader of the file has ended: a long read there would hold up Log
// QSO, and another station's commit waiting for it would hold up every read
// of the shared connection (and the shared log's lock file) meanwhile.
// While one lives, a commit of the shared connection, and every wait of it
// for the log (SQLite's busy wait, the lock file), stops the read under way
// on `db` (its statement fails as interrupted) and every one begun after
// it; the reader learns so from Stopped and reads again afterwards.  Its
// end leaves a connection closed meanwhile alone (the handler went with it).
class ReadGivingWay {
public:
    explicit ReadGivingWay(wxSQLite3Database& db);
    ~ReadGivingWay();
    ReadGivingWay(const ReadGivingWay&) = delete;
    ReadGivingWay& operator=(const ReadGivingWay&) = delete;

    // Whether the read had to give way since it began.
    bool Stopped() const;

private:
    wxSQLite3Database& db_;
    sqlite3* handle_;
    std::uint64_t stopsAtStart_;
};

// Which file a path names: the same path may come to name another file.
struct LogFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const LogFileIdentity& o) const { return device == o.device && inode == o.inode; }
    bool operator!=(const LogFileIdentity& o) const { return !(*this == o); }
};

// The regular file at `path`; nothing when there is none (missing, or a
// pipe, a folder, a device in its place).  Looks at the path only: the file
// is not opened.
std::optional<LogFileIdentity> RegularFileAt(const wxString& path);

// The log file a read aside may open (asked on the thread of the shared
// connection): the one the shared connection opened in the contest folder,
// or, while this run has opened none there, the regular file at the log's
// path; nothing when neither is there.
std::optional<LogFileIdentity> LogFileToReadAside();

// Opens `db` read-only on the log at `path` for a read aside (any thread),
// and only on `file`: when the path names anything else (or nothing) before
// or after the open, nothing stays open and ContestLogGone is thrown (the
// operator is told by the shared connection's next take).  A pipe put in
// the log's place is never opened (SQLite's open of it would wait for a
// writer for good).
void OpenLogAside(wxSQLite3Database& db, const wxString& path, const std::optional<LogFileIdentity>& file);

// Every read giving way that lives now stops, as at a commit of the shared
// connection (any thread).
void StopReadsAside();

// The commits of the program's shared connection begun so far (on any
// thread): what another connection counted before a commit is no longer the
// log when this has changed since.
std::uint64_t OwnCommitsSoFar();

// Settings every connection to a contest database gets: a busy timeout,
// full durability with the rollback journal (which also works on a shared
// network folder) and room for the pages it reads.
void PrepareContestConnection(wxSQLite3Database& db);

inline constexpr int ContestDbBusyTimeoutMs = 5000;
// The pages of the log a contest connection keeps, in KiB: the grid of a
// typed call reads its rows from all over a long log, and with the pages
// kept a keystroke seldom goes to the file.  Another station's change
// empties them, as it must.
inline constexpr int ContestDbCacheKiB = 16384;

// Runs `work` inside one write transaction of `db` (the write lock taken at
// the start) and commits; when anything throws, the transaction is rolled
// back and the exception passed on, so the database is as it was.
void RunInWriteTransaction(wxSQLite3Database& db, const std::function<void()>& work);
