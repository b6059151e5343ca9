#include "core/dbmngr.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/fatal_report.h"
#include "core/outside_file.h"
#include "core/raw_statement.h"
#include "core/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Asked once, before main and before any connection is opened (SQLite takes
// its configuration only before its first use).
const bool MemoryCountOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

// SQLite's opens of files: a pipe is refused (ENXIO) instead of waiting in
// the kernel for a writer, so that a pipe put where a database was, even
// between a check of the path and the open, never holds a connection's
// thread for good.  Every other file opens as it would.
int OpenRefusingPipes(const char* path, int flags, int mode)
{
    int fd;
    do
        fd = ::open(path, flags | O_NONBLOCK, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fd;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
        ::close(fd);
        errno = ENXIO;
        return -1;
    }
    if (!(flags & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Installed before main, after the configuration above (the lookup of the
// file system layer starts SQLite) and before any thread opens a file.
bool InstallOpenRefusingPipes()
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs && vfs->iVersion >= 3 && vfs->xSetSystemCall &&
           vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&OpenRefusingPipes)) == SQLITE_OK;
}
const bool PipesRefused = InstallOpenRefusingPipes();

// A fatal report releases the contest database before the program ends;
// installed before main, so that it holds from the first connection on.
const bool FatalReleaseInstalled = (SetFatalDatabaseRelease(ResetContestDb), true);

}  // namespace

bool SqliteMemoryCountOff() { return MemoryCountOff; }

bool SqliteRefusesPipes() { return PipesRefused; }

namespace {

// The connection, kept open between uses while its folder and file stay the
// same.  Between uses it holds no SQLite lock (nothing is left running and
// no transaction is open), so another station reads and writes freely; each
// use that reads starts a new read transaction, at which SQLite compares the
// file's change counter and drops what it cached when another connection has
// written meanwhile.
class ContestConnection : public wxSQLite3Database {};

ContestConnection* ContestDb = nullptr;
std::atomic<int> ContestDbUseCount_{0};
// Counted up by every open of the shared connection.
std::uint64_t ContestDbOpenings_ = 0;

// What the kept connection was opened on: a use in another folder, on a
// file that was replaced or removed, or in another process (a fork) opens
// afresh.
struct OpenedFile {
    wxString folder;
    dev_t dev = 0;
    ino_t ino = 0;
    pid_t pid = 0;
};
OpenedFile Opened;

// Prepared statements of the kept connection, by their SQL text.
std::map<wxString, wxSQLite3Statement> Statements;
// The raw statements kept with it (ContestDbRawStatement).
std::map<std::string, sqlite3_stmt*> RawStatements;
int ContestDbLockHandle = -1;
wxString ContestDbLockPath_;

bool IsNetworked() { return Config().cf_DbType[0] != 'L'; }

using SteadyClock = std::chrono::steady_clock;

ContestDbWaitObserver WaitObserver;
bool TakeWaiting = false;  // a take is waiting for the lock right now

// Tells the wait observer, when there is one, how long a take has waited.
class WaitNotice {
public:
    explicit WaitNotice(const ContestDbWaitObserver& observer) : observer_(observer) {}
    ~WaitNotice() { End(); }

    bool Silent() const { return !observer_; }

    // When the observer is to be told next.
    SteadyClock::time_point Due() const { return next_; }

    // Tells the observer when it is due; false when it cancels the take.
    bool Tell()
    {
        const auto now = SteadyClock::now();
        if (Silent() || now < next_)
            return true;
        ++calls_;
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(now - start_).count();
        const bool goOn = observer_(static_cast<int>(waited));
        next_ = SteadyClock::now() + std::chrono::milliseconds(ContestDbWaitRepeatMs);
        return goOn;
    }

    // The wait is over: a notice that was shown can go.
    void End()
    {
        if (calls_ > 0 && observer_) {
            calls_ = 0;
            observer_(-1);
        }
    }

private:
    ContestDbWaitObserver observer_;  // a copy: the observer may replace the installed one
    SteadyClock::time_point start_ = SteadyClock::now();
    SteadyClock::time_point next_ = start_ + std::chrono::milliseconds(ContestDbWaitNoticeMs);
    int calls_ = 0;
};

// Sleeps for `span`, telling the observer meanwhile; false when cancelled.
bool SleepTelling(WaitNotice& notice, std::chrono::milliseconds span)
{
    const auto until = SteadyClock::now() + span;
    for (;;) {
        if (!notice.Tell())
            return false;
        const auto now = SteadyClock::now();
        if (now >= until)
            return true;
        std::this_thread::sleep_for(notice.Silent() ? until - now : std::min(until, notice.Due()) - now);
    }
}

int BlockingLock(int fd)
{
    int rc;
    do
        rc = ::flock(fd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// A blocking lock taken by a helper thread, so that the waiting thread can
// tell the observer meanwhile.  The helper waits in the kernel's queue like
// any other waiter, so turns stay fair.  A cancelled wait leaves the helper
// to itself: when it gets the lock at last, it lets go at once and closes
// the descriptor.
struct LockWaiter {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int rc = -1;
    int fd = -1;
};

// Counted up when a commit of the shared connection begins.
std::atomic<std::uint64_t> OwnCommitsBegun{0};
// Counted up whenever the reads aside are to give way (ReadGivingWay).
std::atomic<std::uint64_t> ReadsAsideStops{0};

}  // namespace

void StopReadsAside() { ++ReadsAsideStops; }

namespace {

enum class LockResult { Taken, Failed, Cancelled };

// Takes the exclusive lock on `fd`.  On Cancelled the descriptor is no
// longer the caller's to close.
LockResult WaitForLock(int fd, WaitNotice& notice)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return LockResult::Taken;
    if (errno != EWOULDBLOCK && errno != EINTR)
        return LockResult::Failed;
    // Another station holds it, maybe while its commit waits for a read of
    // ours.
    StopReadsAside();
    if (notice.Silent())
        return BlockingLock(fd) == 0 ? LockResult::Taken : LockResult::Failed;

    auto waiter = std::make_shared<LockWaiter>();
    waiter->fd = fd;
    std::thread([waiter] {
        const int rc = BlockingLock(waiter->fd);
        std::lock_guard<std::mutex> hold(waiter->mutex);
        if (waiter->abandoned) {
            if (rc == 0)
                ::flock(waiter->fd, LOCK_UN);
            ::close(waiter->fd);
            return;
        }
        waiter->rc = rc;
        waiter->finished = true;
        waiter->done.notify_all();
    }).detach();

    std::unique_lock<std::mutex> hold(waiter->mutex);
    for (;;) {
        if (waiter->done.wait_until(hold, notice.Due(), [&] { return waiter->finished; }))
            return waiter->rc == 0 ? LockResult::Taken : LockResult::Failed;
        hold.unlock();
        const bool goOn = notice.Tell();
        hold.lock();
        if (goOn)
            continue;
        if (waiter->finished) {
            // The lock came while the operator cancelled: give it back.
            if (waiter->rc == 0)
                ::flock(fd, LOCK_UN);
            ::close(fd);
        } else {
            waiter->abandoned = true;
        }
        return LockResult::Cancelled;
    }
}

// Takes the lock file: open it (creating it when missing), then an
// exclusive flock, waiting in the kernel's queue for the holder to let go.
// A holder that ends, however it ends, drops its lock, so a file left behind
// never blocks.  The file itself stays: only the program's end removes it,
// and only after taking it, so a waiter never holds a removed file for
// long: one that does (the path no longer names the file it holds) starts
// again.  While it waits, the wait observer is told, and may cancel.
int TakeLockFile(const wxString& path)
{
    const std::string p = std::string(path.fn_str());
    WaitNotice notice(WaitObserver);
    TakeWaiting = true;
    struct Done {
        ~Done() { TakeWaiting = false; }
    } done;
    for (;;) {
        const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (!SleepTelling(notice, std::chrono::milliseconds(20)))
                throw ContestDbCancelled();
            continue;
        }
        const LockResult got = WaitForLock(fd, notice);
        if (got == LockResult::Cancelled)
            throw ContestDbCancelled();
        if (got == LockResult::Taken) {
            struct stat held {}, named {};
            if (::fstat(fd, &held) == 0 && ::stat(p.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                held.st_ino == named.st_ino)
                return fd;
            ::flock(fd, LOCK_UN);
            ::close(fd);
            continue;
        }
        ::close(fd);
        // The lock call itself failed (not a holder): do not spin.
        if (!SleepTelling(notice, std::chrono::milliseconds(20)))
            throw ContestDbCancelled();
    }
}

void ReleaseLockFile(int fd)
{
    if (fd < 0)
        return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

}  // namespace

wxString ContestFolderFile(const wxString& name)
{
    return wxFileName(Shell().ContestFolder, name).GetFullPath();
}

wxString ContestDbPath() { return ContestFolderFile(wxT("QuonLog.db3")); }

wxString ContestDbLockPath() { return ContestFolderFile(wxT("DB3.loc")); }

sqlite3* HandleOf(wxSQLite3Database& db)
{
    // The wrapper keeps the handle to its heirs.
    struct HandleAccess : wxSQLite3Database {
        static sqlite3* Of(wxSQLite3Database& d)
        {
            void* (wxSQLite3Database::*handle)() = &HandleAccess::GetDatabaseHandle;
            return static_cast<sqlite3*>((d.*handle)());
        }
    };
    return HandleAccess::Of(db);
}

bool OwnWritePending(wxSQLite3Database& db)
{
    return sqlite3_txn_state(HandleOf(db), "main") == SQLITE_TXN_WRITE;
}

int ContestDbUseCount() { return ContestDbUseCount_.load(); }

bool ContestDbLockHeld() { return ContestDbLockHandle >= 0; }

bool ContestDbWaiting() { return TakeWaiting; }

void SetContestDbWaitObserver(ContestDbWaitObserver observer) { WaitObserver = std::move(observer); }

namespace {

// Runs as a commit of the shared connection begins, before it waits for
// the readers of the file.
int NoteOwnCommit(void* handle)
{
    if (sqlite3_txn_state(static_cast<sqlite3*>(handle), "main") == SQLITE_TXN_WRITE) {
        ++OwnCommitsBegun;  // a commit of the temporary schema alone waits for nobody
        StopReadsAside();
    }
    return 0;
}

// SQLite's own busy wait (its steps, up to the busy timeout), after the
// reads aside have given way.
int WaitForTheLog(void*, int waitsSoFar)
{
    StopReadsAside();
    static const int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int count = static_cast<int>(sizeof steps / sizeof steps[0]);
    int waited = 0;
    for (int i = 0; i < waitsSoFar; ++i)
        waited += steps[std::min(i, count - 1)];
    if (waited >= ContestDbBusyTimeoutMs)
        return 0;
    sqlite3_sleep(std::min(steps[std::min(waitsSoFar, count - 1)], ContestDbBusyTimeoutMs - waited));
    return 1;
}

// Asked by SQLite every few hundred steps of a read giving way.
int StopWhenGivingWay(void* read)
{
    return static_cast<const ReadGivingWay*>(read)->Stopped() ? 1 : 0;
}

}  // namespace

ReadGivingWay::ReadGivingWay(wxSQLite3Database& db)
    : db_(db), handle_(HandleOf(db)), stopsAtStart_(ReadsAsideStops.load())
{
    sqlite3_progress_handler(handle_, 200, StopWhenGivingWay, this);
}

ReadGivingWay::~ReadGivingWay()
{
    if (db_.IsOpen() && HandleOf(db_) == handle_)
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
}

bool ReadGivingWay::Stopped() const { return ReadsAsideStops.load() != stopsAtStart_; }

std::uint64_t OwnCommitsSoFar() { return OwnCommitsBegun.load(); }

void PrepareContestConnection(wxSQLite3Database& db)
{
    sqlite3_commit_hook(HandleOf(db), NoteOwnCommit, HandleOf(db));
    sqlite3_busy_handler(HandleOf(db), WaitForTheLog, nullptr);
    db.ExecuteUpdate("PRAGMA synchronous = FULL;");
    db.ExecuteUpdate(wxString::Format(wxT("PRAGMA cache_size = -%d;"), ContestDbCacheKiB));
}

std::optional<LogFileIdentity> RegularFileAt(const wxString& path)
{
    struct stat st {};
    if (::stat(std::string(path.fn_str()).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return LogFileIdentity{st.st_dev, st.st_ino};
}

namespace {

// The log this run opened in the contest folder, if it did.
std::optional<LogFileIdentity> LogOpenedHere()
{
    if (Opened.folder.empty() || Opened.folder != Shell().ContestFolder || Opened.pid != ::getpid() ||
        (Opened.dev == 0 && Opened.ino == 0))
        return std::nullopt;
    return LogFileIdentity{Opened.dev, Opened.ino};
}

}  // namespace

std::optional<LogFileIdentity> LogFileToReadAside()
{
    if (Shell().ContestFolder.empty())
        return std::nullopt;
    if (const std::optional<LogFileIdentity> opened = LogOpenedHere())
        return opened;
    return RegularFileAt(ContestDbPath());
}

void OpenLogAside(wxSQLite3Database& db, const wxString& path, const std::optional<LogFileIdentity>& file)
{
    if (!file || RegularFileAt(path) != file)
        throw ContestLogGone();
    try {
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY | WXSQLITE_OPEN_NOMUTEX);
    } catch (const wxSQLite3Exception&) {
        // A pipe put in its place since the look is refused by the open.
        if (RegularFileAt(path) != file)
            throw ContestLogGone();
        throw;
    }
    // Replaced between the look and the open: SQLite may hold another file.
    if (RegularFileAt(path) != file) {
        db.Close();
        throw ContestLogGone();
    }
    db.SetBusyTimeout(ContestDbBusyTimeoutMs);
}

namespace {

// Whether the regular file at `path` begins as an SQLite database does (an
// empty file is an empty database to SQLite).  Only for a file that is not
// the log the program reads (the close of a descriptor of the log would give
// up the locks its connections hold).
bool BeginsAsDatabase(const wxString& path)
{
    static const char header[] = "SQLite format 3";  // and its NUL: 16 bytes
    const int fd = ::open(std::string(path.fn_str()).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char start[sizeof header] = {};
    struct stat st {};
    ssize_t got = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        do
            got = ::pread(fd, start, sizeof start, 0);
        while (got < 0 && errno == EINTR);
    }
    ::close(fd);
    return got == 0 || (got == static_cast<ssize_t>(sizeof start) && std::memcmp(start, header, sizeof start) == 0);
}

bool SameFile(const OpenedFile& opened)
{
    if (opened.folder != Shell().ContestFolder)
        return false;
    struct stat named {};
    const std::string p = std::string(ContestDbPath().fn_str());
    return ::stat(p.c_str(), &named) == 0 && named.st_dev == opened.dev && named.st_ino == opened.ino;
}

// Closes the kept connection (which rolls back anything left open).
// Throws what the close throws, after the connection is gone.
void CloseKeptConnection()
{
    for (auto& entry : Statements) {
        try {
            entry.second.Finalize();
        } catch (wxSQLite3Exception&) {
            // the close below reports what is wrong with the connection
        }
    }
    Statements.clear();
    for (auto& entry : RawStatements)
        sqlite3_finalize(entry.second);
    RawStatements.clear();
    if (!ContestDb)
        return;
    std::unique_ptr<ContestConnection> db(ContestDb);
    ContestDb = nullptr;
    if (db->IsOpen())
        db->Close();
}

// Gives up a connection inherited from the parent process without touching
// it: it belongs to the parent, which goes on using it.
void ForgetInheritedConnection()
{
    for (auto& entry : Statements)
        new wxSQLite3Statement(entry.second);  // never finalized here
    Statements.clear();
    RawStatements.clear();  // nor these
    ContestDb = nullptr;
}

// The last use was given back: nothing may stay running on the kept
// connection, and a transaction the use left open is rolled back, as the
// close of the connection did before.
void SettleKeptConnection()
{
    if (!ContestDb || !ContestDb->IsOpen())
        return;
    sqlite3* h = HandleOf(*ContestDb);
    for (sqlite3_stmt* st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st))
        if (sqlite3_stmt_busy(st))
            sqlite3_reset(st);
    if (!sqlite3_get_autocommit(h))
        ContestDb->ExecuteUpdate("ROLLBACK;");
}

// Gives back the take that found the log gone (and with the last use the
// lock), tells the operator once until the log is open again, and ends the
// action.
[[noreturn]] void GiveUpGoneLog()
{
    if (ContestDbUseCount_.load() > 0 && --ContestDbUseCount_ == 0 && ContestDbLockHandle >= 0) {
        ReleaseLockFile(ContestDbLockHandle);
        ContestDbLockHandle = -1;
    }
    ShellState& shell = Shell();
    if (!shell.LogGoneTold) {
        shell.LogGoneTold = true;
        CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::ContestLogGone), ContestDbPath()),
                           wxString::FromUTF8(texts::ContestLogGoneCaption), AskOk | AskIconExclamation);
    }
    throw ContestLogGone();
}

}  // namespace

wxSQLite3Database* GetContestDb()
{
    if (ContestDbUseCount_.load() == 0) {
        if (Shell().ContestFolder.empty())
            throw NoContestFolder();
        if (TakeWaiting)
            throw ContestDbCancelled();  // asked for from within the wait notice
        if (IsNetworked()) {
            ContestDbLockPath_ = ContestDbLockPath();
            ContestDbLockHandle = TakeLockFile(ContestDbLockPath_);
        }
        if (ContestDb && Opened.pid != ::getpid())
            ForgetInheritedConnection();
        if (ContestDb && ContestDb->IsOpen() && !SameFile(Opened)) {
            try {
                CloseKeptConnection();
            } catch (wxSQLite3Exception&) {
                // the old file is gone or replaced; the new one is opened below
            }
        }
        if (!ContestDb)
            ContestDb = new ContestConnection();
    }
    ++ContestDbUseCount_;
    if (!ContestDb->IsOpen()) {
        // A failure here leaves the use counted: the caller gives it back
        // (a log that is gone gives it back itself).  The log this run
        // opened in the folder is never made again: when it has gone (or a
        // pipe stands in its place) the take gives up.  A pipe where no log
        // was opened yet is refused as an error: SQLite's open of it would
        // wait for good.
        ShellState& shell = Shell();
        const bool runsLog = shell.LogOpenedFolder == shell.ContestFolder;
        const DatabasePathKind kind = KindOfDatabasePath(ContestDbPath());
        if (runsLog && kind != DatabasePathKind::File)
            GiveUpGoneLog();
        // Another file in the log's place that is no database (a text file)
        // is not the log either: nothing is written into it.
        if (runsLog && RegularFileAt(ContestDbPath()) != LogOpenedHere() && !BeginsAsDatabase(ContestDbPath()))
            GiveUpGoneLog();
        if (kind == DatabasePathKind::NotAFile)
            throw wxSQLite3Exception(SQLITE_CANTOPEN, wxString::FromUTF8(texts::DatabaseNotAFile));
        try {
            ContestDb->Open(ContestDbPath(), wxEmptyString,
                            WXSQLITE_OPEN_READWRITE | (runsLog ? 0 : WXSQLITE_OPEN_CREATE));
        } catch (wxSQLite3Exception&) {
            if (runsLog && KindOfDatabasePath(ContestDbPath()) != DatabasePathKind::File)
                GiveUpGoneLog();  // gone between the look and the open
            throw;
        }
        shell.LogOpenedFolder = shell.ContestFolder;
        shell.LogGoneTold = false;
        ++ContestDbOpenings_;
        PrepareContestConnection(*ContestDb);
        struct stat opened {};
        const std::string p = std::string(ContestDbPath().fn_str());
        Opened.folder = Shell().ContestFolder;
        Opened.pid = ::getpid();
        if (::stat(p.c_str(), &opened) == 0) {
            Opened.dev = opened.st_dev;
            Opened.ino = opened.st_ino;
        } else {
            Opened.dev = 0;
            Opened.ino = 0;
        }
    }
    return ContestDb;
}

wxString QuotedSqlName(const wxString& name)
{
    wxString quoted = name;
    quoted.Replace(wxT("\""), wxT("\"\""));
    return wxT("\"") + quoted + wxT("\"");
}

wxSQLite3Statement ContestDbStatement(wxSQLite3Database& db, const wxString& sql)
{
    if (&db != ContestDb || !ContestDb->IsOpen())
        return db.PrepareStatement(sql);
    auto it = Statements.find(sql);
    if (it == Statements.end())
        it = Statements.emplace(sql, db.PrepareStatement(sql)).first;
    else if (it->second.IsBusy())
        return db.PrepareStatement(sql);  // still being read by a caller: a fresh one
    it->second.Reset();
    it->second.ClearBindings();
    return it->second;
}

RawStatement ContestDbRawStatement(wxSQLite3Database& db, const std::string& sql)
{
    sqlite3* handle = HandleOf(db);
    if (&db != ContestDb || !ContestDb->IsOpen())
        return RawStatement(handle, sql);
    auto it = RawStatements.find(sql);
    if (it == RawStatements.end()) {
        sqlite3_stmt* st = nullptr;
        const int rc = sqlite3_prepare_v3(handle, sql.c_str(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK)
            ThrowSqlite(handle, rc);
        it = RawStatements.emplace(sql, st).first;
    } else if (sqlite3_stmt_busy(it->second)) {
        return RawStatement(handle, sql);  // still being read by a caller: a fresh one
    }
    return RawStatement::Borrowed(handle, it->second);
}

void ReadColumnText(wxSQLite3ResultSet& rs, int column, wxString& to)
{
    int length = 0;
    const char* bytes = reinterpret_cast<const char*>(rs.GetBlob(column, length));
    const std::size_t size = bytes && length > 0 ? ::strnlen(bytes, static_cast<std::size_t>(length)) : 0;
    wchar_t wide[64];
    if (size > sizeof wide / sizeof wide[0]) {
        to = wxString::FromUTF8(bytes, size);
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80) {
            to = wxString::FromUTF8(bytes, size);
            return;
        }
        wide[i] = static_cast<wchar_t>(c);
    }
    to.assign(wide, size);
}

std::optional<SharedConnectionState> SharedConnectionReading(wxSQLite3Database& db)
{
    if (&db != ContestDb || !ContestDb->IsOpen())
        return std::nullopt;
    sqlite3* h = HandleOf(*ContestDb);
    if (OwnWritePending(db))
        return std::nullopt;
    if (sqlite3_txn_state(h, "main") == SQLITE_TXN_NONE) {
        // The data version learns of other connections' commits when a read
        // takes the file: one read of its header first.
        wxSQLite3Statement st = ContestDbStatement(db, wxT("PRAGMA main.schema_version;"));
        st.ExecuteScalar();
        st.Reset();
    }
    unsigned int dataVersion = 0;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_DATA_VERSION, &dataVersion) != SQLITE_OK)
        return std::nullopt;
    return SharedConnectionState{ContestDbOpenings_, sqlite3_total_changes64(h), dataVersion};
}

bool LogTableExists(wxSQLite3Database& db)
{
    if (&db == ContestDb && ContestDb->IsOpen() &&
        sqlite3_table_column_metadata(HandleOf(*ContestDb), "main", "contLog", nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr) == SQLITE_OK)
        return true;
    return db.TableExists(wxT("contLog"));
}

void FreeContestDb()
{
    if (ContestDbUseCount_.load() <= 0)
        return;
    if (--ContestDbUseCount_ != 0)
        return;
    try {
        SettleKeptConnection();
    } catch (wxSQLite3Exception& e) {
        try {
            CloseKeptConnection();
        } catch (wxSQLite3Exception&) {
        }
        ReleaseLockFile(ContestDbLockHandle);
        ContestDbLockHandle = -1;
        ReportException(e, wxT("dbmngr"), __LINE__);
    }
    if (ContestDbLockHandle >= 0) {
        ReleaseLockFile(ContestDbLockHandle);
        ContestDbLockHandle = -1;
    }
}

void ResetContestDb()
{
    while (ContestDbUseCount_.load() > 0)
        FreeContestDb();
    try {
        CloseKeptConnection();
    } catch (wxSQLite3Exception&) {
        // closing rolled back and let go whatever it could; nothing more to do
    }
    if (Shell().ContestFolder.empty())
        return;
    // Remove a lock file found in the contest folder, but only one that no
    // other process holds: take it first.
    const std::string p = std::string(ContestDbLockPath().fn_str());
    const int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(p.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            ::unlink(p.c_str());
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
}

ContestReadScope::ContestReadScope(wxSQLite3Database& db) : db_(db)
{
    if (!db_.GetAutoCommit())
        return;
    ContestDbStatement(db_, wxT("BEGIN DEFERRED;")).ExecuteUpdate();
    began_ = true;
}

ContestReadScope::~ContestReadScope()
{
    if (!began_ || db_.GetAutoCommit())
        return;
    try {
        ContestDbStatement(db_, wxT("COMMIT;")).ExecuteUpdate();
    } catch (const wxSQLite3Exception&) {
        try {
            db_.Rollback();
        } catch (const wxSQLite3Exception&) {
            // The connection reports its state at its next use.
        }
    }
}

void RunInWriteTransaction(wxSQLite3Database& db, const std::function<void()>& work)
{
    db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
    try {
        work();
        db.Commit();
    } catch (...) {
        try {
            if (!db.GetAutoCommit())
                db.Rollback();
        } catch (...) {
        }
        throw;
    }
}
