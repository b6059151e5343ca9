// The one shared, counted connection to the contest database "QuonLog.db3".
// Every function that touches the contest database takes a use at its start
// and gives it back before it returns.  The first use opens the database and,
// for a networked station, takes the lock file "DB3.loc" beside it; the last
// give-back closes the database and gives up the lock (unlock and close: the
// file stays until the program ends).
#pragma once

#include <wx/string.h>

#include <exception>
#include <functional>

class wxSQLite3Database;

// Takes one use; opens the database (and takes the lock) on the first.
// Throws wxSQLite3Exception when there is no contest folder or the file
// cannot be opened, and ContestDbCancelled when the operator gave up
// waiting for another station.
wxSQLite3Database* GetContestDb();

// Gives one use back; the last closes the database and releases the lock.
void FreeContestDb();

// At program end: gives back every outstanding use and removes a lock file
// that nobody holds.
void ResetContestDb();

int ContestDbUseCount();

// Paths in the contest folder.
wxString ContestDbPath();
wxString ContestDbLockPath();
wxString ContestFolderFile(const wxString& name);

// The lock is kept while uses are held on a networked database.
bool ContestDbLockHeld();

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

// Settings every connection to a contest database gets: a busy timeout and
// full durability with the rollback journal (which also works on a shared
// network folder).
void PrepareContestConnection(wxSQLite3Database& db);

inline constexpr int ContestDbBusyTimeoutMs = 5000;
