#include "core/dbmngr.h"

#include "core/fatal_report.h"
#include "shell/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

wxSQLite3Database* ContestDb = nullptr;
std::atomic<int> ContestDbUseCount_{0};
int ContestDbLockHandle = -1;
wxString ContestDbLockPath_;

bool IsNetworked() { return Config().cf_DbType[0] != 'L'; }

// Takes the lock file: open it (creating it when missing), then an
// exclusive flock, waiting in the kernel's queue for the holder to let go.
// A holder that ends, however it ends, drops its lock, so a file left behind
// never blocks.  The file itself stays: only the program's end removes it,
// and only after taking it, so a waiter never holds a removed file for
// long: one that does (the path no longer names the file it holds) starts
// again.
int TakeLockFile(const wxString& path)
{
    const std::string p = std::string(path.fn_str());
    for (;;) {
        const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        int rc;
        do
            rc = ::flock(fd, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc == 0) {
            struct stat held {}, named {};
            if (::fstat(fd, &held) == 0 && ::stat(p.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                held.st_ino == named.st_ino)
                return fd;
        }
        ::close(fd);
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

int ContestDbUseCount() { return ContestDbUseCount_.load(); }

bool ContestDbLockHeld() { return ContestDbLockHandle >= 0; }

void PrepareContestConnection(wxSQLite3Database& db)
{
    db.SetBusyTimeout(ContestDbBusyTimeoutMs);
    db.ExecuteUpdate("PRAGMA synchronous = FULL;");
}

wxSQLite3Database* GetContestDb()
{
    if (ContestDbUseCount_.load() == 0) {
        if (Shell().ContestFolder.empty())
            throw wxSQLite3Exception(SQLITE_CANTOPEN, wxT("[CANTOPEN]: no contest folder has been chosen"));
        if (IsNetworked()) {
            ContestDbLockPath_ = ContestDbLockPath();
            ContestDbLockHandle = TakeLockFile(ContestDbLockPath_);
        }
        ContestDb = new wxSQLite3Database();
    }
    ++ContestDbUseCount_;
    if (!ContestDb->IsOpen()) {
        // A failure here leaves the use counted: the caller gives it back.
        ContestDb->Open(ContestDbPath(), wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
        PrepareContestConnection(*ContestDb);
    }
    return ContestDb;
}

void FreeContestDb()
{
    if (ContestDbUseCount_.load() <= 0)
        return;
    if (--ContestDbUseCount_ != 0)
        return;
    if (ContestDb) {
        wxSQLite3Database* db = ContestDb;
        ContestDb = nullptr;
        try {
            if (db->IsOpen())
                db->Close();
        } catch (wxSQLite3Exception& e) {
            delete db;
            ReleaseLockFile(ContestDbLockHandle);
            ContestDbLockHandle = -1;
            ReportException(e, wxT("dbmngr"), __LINE__);
        }
        delete db;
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
