// The one shared, counted connection to the contest database "QuonLog.db3".
// Every function that touches the contest database takes a use at its start
// and gives it back before it returns.  The first use opens the database and,
// for a networked station, takes the lock file "DB3.loc" beside it; the last
// give-back closes the database and gives up the lock (unlock and close: the
// file stays until the program ends).
#pragma once

#include <wx/string.h>

class wxSQLite3Database;

// Takes one use; opens the database (and takes the lock) on the first.
// Throws wxSQLite3Exception when there is no contest folder or the file
// cannot be opened.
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
