// The check of a contest folder's database before the program works on it:
// the file must be sound and ours (nothing is written into a damaged or a
// foreign one), a remote folder must hold a master's database, every
// database must be of the current table revision, and columns added since
// are added in place (a database of ours from before the mark gets it then).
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
    // ok, for a local folder without a database (no file, or one without
    // tables): the first save makes it.  Its folder can be written.
    bool noDatabase = false;
};

// What a contest database file is, found without writing into it.
enum class ContestDbKind {
    None,      // no file (in a folder this user can write), or a sound one without tables
    Ours,      // carries our mark
    Unmarked,  // no mark, but only our tables: ours from before the mark
    Damaged,   // cannot be read, or the integrity check finds faults
    Foreign,   // another program's database
    Unusable,  // no file (a folder in its place), or one this user cannot write
};

struct ContestDbInspection {
    ContestDbKind kind = ContestDbKind::None;
    // For Damaged: what is wrong, in SQLite's words; for Unusable: why, in
    // the program's words.
    wxString detail;
};

// Looks at the database file at `path`: opens it (a missing file is not
// made), runs SQLite's quick integrity check and reads its mark and its
// tables.  A sound database of ours that SQLite opens read-only, or a file
// or a missing one whose folder this user cannot write (the journal and the
// lock file are made there), is Unusable, as is anything but a regular file
// in its place (which is never opened).
// integrityKnown: the file is known sound (see StampOfSoundDatabase), and
// the integrity check, which reads every page, is left out.
// Throws wxSQLite3Exception only when the file is busy.
ContestDbInspection InspectContestDatabase(const wxString& path, bool integrityKnown = false);

// The stamp of the file at `path` as a text (device, inode, size, last-write
// and change times): a write into the file, or another file in its place,
// gives another one.  Empty when there is no such file.
wxString DatabaseFileStampText(const wxString& path);

// The stamp text of the contest database at `path` when the inspection finds
// it sound and ours and nothing wrote into it meanwhile; empty otherwise.
// Made as the program leaves a log, kept with the settings and handed to the
// next start's inspection: while the file's stamp is the same, nothing has
// written into it, and the integrity check need not read it through again.
wxString StampOfSoundDatabase(const wxString& path);

// The same inspection made ahead, on a thread of its own, while the toolkit
// starts: it reads the whole file, which takes a while for a long log.  The
// DbCheck of the same path later takes a finding of a sound database of ours
// from it instead of reading the file again; any other finding (or none) is
// made again there, so that every message and its order stay as they were.
// Nothing is written by it.  soundStamp: what StampOfSoundDatabase gave
// for this log when the program last left it (may be empty).
void InspectContestDatabaseAhead(const wxString& path, const wxString& soundStamp = wxString());

// Waits for the inspection made ahead and forgets it (a start that ends, or
// goes on without checking a database).
void ForgetInspectionAhead();

// The inspection started ahead is still at work (the start would wait for it).
bool InspectionAheadRunning();
