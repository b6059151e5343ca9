// The two tables of the contest database: Contest (one row of contest-wide
// data) and contLog (one row per contact), with their indexes.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

class wxSQLite3Database;
struct ContestConfig;

// Takes one use of the shared connection and creates the Contest table when
// it is missing.  The use stays taken: the caller gives it back.
wxSQLite3Database* OpenContestTable();

// Takes one use and creates contLog with its indexes when missing.  The use
// stays taken.
wxSQLite3Database* OpenLogTable();

// The indexes the per-keystroke queries need (calls, times, band with time).
// Made with the table, and by the upgrade of an older database.
void CreateLookupIndexes(wxSQLite3Database& db);

// The table of changed contacts: every insert, update and delete of a contLog
// row adds its sql_rowId under a new change number (the triggers below keep
// it, whichever program writes); the oldest are dropped past
// KeptLogChanges.  Whoever remembers the last change number it saw reads
// the rows changed since, not the whole log.  Made with the log table, and
// added to an older log when it is opened: an older program reads the log
// as before (its writes are followed too).
inline constexpr const char* LogChangesTable = "contLogChanges";
inline constexpr const char* LogChangesTriggers[] = {"contLogChanges_insert", "contLogChanges_update",
                                                     "contLogChanges_delete"};
inline constexpr int KeptLogChanges = 10000;
void CreateLogChangeTracking(wxSQLite3Database& db);
// The change number the log's table of changes reached, when the log keeps
// one and its triggers follow every write.
std::optional<std::int64_t> LastLogChange(wxSQLite3Database& db);
// Whether every change after `change` is still in the table of changes.
bool ChangesKeptSince(wxSQLite3Database& db, std::int64_t change);
// The rows as they were before their changes: every update and delete of a
// contLog row (whichever program writes) keeps the old row, all its
// columns, in contLogBefore under the number its change takes in the table
// of changes; the oldest are dropped as those are.  Whoever counted the log
// at a change number takes out of its count, for each row changed since,
// the row before its first change (none when that change added it), and
// adds the row as it is now.  contLogBeforeFrom holds the change from which
// on it is complete.  Made with the table of changes, anew when the log
// gained a column; an older program writes through its triggers as well.
inline constexpr const char* LogBeforeTable = "contLogBefore";
inline constexpr const char* LogBeforeFromTable = "contLogBeforeFrom";
inline constexpr const char* LogBeforeTriggers[] = {"contLogBefore_update", "contLogBefore_delete"};
// Whether contLogBefore holds the row before every update and delete after
// `change` (its triggers are there, it has every column of the log and it is
// complete from then on).
bool RowsBeforeKeptSince(wxSQLite3Database& db, std::int64_t change);
// A write of more rows than the table of changes keeps (a re-score) drops
// every change a reader could follow from that table, so the rows before
// it would only be written to be dropped: `StopKeepingRowsBefore` stops the
// keeping for the write (the transaction under way), `KeepRowsBeforeFromNow`
// starts it again, complete from the change reached then.  Nothing when the
// log keeps no rows before.
void StopKeepingRowsBefore(wxSQLite3Database& db);
void KeepRowsBeforeFromNow(wxSQLite3Database& db);

// The creation statements as stored in the schema.
wxString ContestTableSql();
wxString LogTableSql();

// Name of contLog's second column, the marker of the table revision.
inline constexpr const char* LogRevisionColumn = "sql_A";

// Writes the record into the Contest row (row 1) of the contest database of
// the shell's contest folder, creating contLog, the Contest table and the
// row when missing.  `shires` goes to cont_Shires.  A database error goes to
// ReportException ("confg"); a busy database may be retried first.
void WriteContestRow(const ContestConfig& record, const wxString& shires);
