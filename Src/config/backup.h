// The backup of the contest: the configuration file and the contest database
// are copied into the backup folder.  An action object: the constructor does
// the whole backup and `ok` tells the caller how it went.
//
// The database is copied with SQLite's online backup while the program's
// connection stays open (and, on a networked station, while the database
// lock is held), into a temporary file beside the target that replaces the
// previous backup only once it is complete.  The configuration file keeps
// its previous copy as "QuonLog.CFK" while a new one is made, and after a
// failed one.  A failure is told through the asker; the program goes on.
#pragma once

#include <wx/string.h>
#include <functional>

// Told the progress of the copy, 0 to 100.
using BackupProgress = std::function<void(int percent)>;

class BackupDatabases {
public:
    explicit BackupDatabases(const wxString& folder, const BackupProgress& progress = {});

    bool ok = true;   // false: nothing or not everything was backed up (the operator was told)
    wxString folder;  // the backup folder
};

// Percent of a copy with `remaining` of `total` pages still to go (100 for
// an empty total).
int BackupPercent(int total, int remaining);
