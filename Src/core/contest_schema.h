// The two tables of the contest database: Contest (one row of contest-wide
// data) and contLog (one row per contact), with their indexes.
#pragma once

#include <wx/string.h>

class wxSQLite3Database;

// Takes one use of the shared connection and creates the Contest table when
// it is missing.  The use stays taken: the caller gives it back.
wxSQLite3Database* OpenContestTable();

// Takes one use and creates contLog with its indexes when missing.  The use
// stays taken.
wxSQLite3Database* OpenLogTable();

// The indexes the per-keystroke queries need (calls, times, band with time).
// Made with the table, and by the upgrade of an older database.
void CreateLookupIndexes(wxSQLite3Database& db);

// The creation statements as stored in the schema.
wxString ContestTableSql();
wxString LogTableSql();

// Name of contLog's second column, the marker of the table revision.
inline constexpr const char* LogRevisionColumn = "sql_A";
