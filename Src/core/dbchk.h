// The check of a contest folder's database before the program works on it:
// a remote folder must hold a master's database, every database must be of
// the current table revision, and columns added since are added in place.
#pragma once

#include <wx/string.h>

class DbCheck {
public:
    // contestName (may be null) receives a valid master's contest name.
    DbCheck(const wxString& folderText, bool isRemote, wxString* contestName);

    // Clears the configuration record, the folders and "/Select/cfPath".
    void ResetConfig();

    wxString folder;
    bool isRemote = false;
    bool ok = false;
    bool configReset = false;
};

// True when `path` names a database file that holds at least one table.
// A missing file, or one with no tables, is no database.
bool ContestDatabaseExists(const wxString& path);
