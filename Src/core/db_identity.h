// Which SQLite files are ours.  Every database this program creates carries
// the application id "Quon" in its header (set at creation, and by the
// upgrade of a file made before the mark existed); a database with another
// program's id is never written into.
#pragma once

#include <cstdint>

class wxSQLite3Database;

// "Quon" in ASCII, as the header's application id.
inline constexpr std::int32_t QuonApplicationId = 0x51756F6E;

enum class DbOwner {
    Ours,      // marked with our id
    Unmarked,  // id 0: a new file, or one of ours made before the mark
    Foreign,   // another program's id
};

// Reads the application id of an open database.  Throws wxSQLite3Exception
// when the header cannot be read.
DbOwner ReadDbOwner(wxSQLite3Database& db);

// Marks an open database as ours.
void MarkDbOurs(wxSQLite3Database& db);
