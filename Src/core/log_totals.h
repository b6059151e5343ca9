// The totals of the log, kept with the connection: contacts and points of
// contLog by band, mode and status.  The empty-call grid and the score boxes
// read them on every refresh, so they must not cost a pass over the log.
//
// They live in the connection's temporary schema (never in the database
// file, so no other reader sees them): a table of totals, triggers that
// follow every insert, update and delete made on this connection (Log QSO,
// recall, the editor, imports), and the stamp of the log they were counted
// from.  A write that is rolled back rolls its totals back with it.
//
// They are counted afresh:
//  - at the first read on a connection (at start-up, the first grid);
//  - when another connection has written to the database since they were
//    counted (another station on a shared folder, another program): SQLite's
//    data_version tells, on every read; where the log's tables of changes
//    tell the rows it added, edited or deleted, those rows alone are taken
//    out as they were and added as they are;
//  - when the log table was made anew (its triggers went with the old one);
//  - after MarkLogTotalsStale (the station network's update message) or
//    DropLogTotals (an import, which rewrites the log at once and so leaves
//    the triggers out of its writes), unless CountLogTotalsAgain (the
//    re-score, at the end of its writes) counted them already.
#pragma once

#include "core/dbmngr.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxSQLite3Database;
class wxSQLite3ResultSet;
struct KeptGrouping;
class LastKnownKeptGroups;

// One group of contacts.  A NULL band, mode or status counts as the empty
// text; points are the sum of sql_Points read as integers (as CAST does).
struct LogTotalsGroup {
    wxString band, mode, status;
    std::int64_t contacts = 0;
    std::int64_t points = 0;

    bool operator==(const LogTotalsGroup& o) const
    {
        return band == o.band && mode == o.mode && status == o.status && contacts == o.contacts &&
               points == o.points;
    }
};

// The groups in band, mode, status order; groups without contacts are left
// out.  Empty when there is no contLog table.
using LogTotals = std::vector<LogTotalsGroup>;

// The kept totals of `db`, counted afresh when they are missing or stale (see
// above).  Throws wxSQLite3Exception.
// With `lastKnown`, as LastKnownKeptGroups tells.
LogTotals ReadLogTotals(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);

// The totals counted from the log itself, nothing kept (the check of the
// kept ones).
LogTotals CountLogTotals(wxSQLite3Database& db);

// Counts the totals of the log at `path`, and the groups of `groupings`
// (below), on a thread and a connection of their own while the program
// starts, in one read of the log: the first read of each on the program's
// connection takes its count instead of a pass over the log when it is of
// the same file and no commit has come to it since.  Nothing is written,
// and nothing is counted unless a regular file is at `path`.
void CountLogTotalsAhead(const wxString& path, const std::vector<struct KeptGrouping>& groupings = {});

// Handed to the reads of the shared connection's kept groupings (the
// window that shows them must not wait for a count of the whole log), it
// keeps them from counting the whole log after another connection's commit
// or a stale mark: such a read gives the groups last known on the
// connection (still following its own writes), and the groupings so read
// are counted at the end of the guard's life on a thread and a connection
// of their own, in one read of the log.  A read after the count is done
// takes it when no commit (of another connection or of the program's own)
// came since; else, and after a stale mark since, it is counted again.
// A grouping dropped (DropLogTotals) is counted aside too, and the groups
// it had before the drop are read meanwhile.  Where there is nothing kept
// to show (the first count, a new log table) and with a write of the
// connection's own under way, the read counts as without it.  Reads handed
// none count as ever.
class LastKnownKeptGroups {
public:
    LastKnownKeptGroups();
    ~LastKnownKeptGroups();
    LastKnownKeptGroups(const LastKnownKeptGroups&) = delete;
    LastKnownKeptGroups& operator=(const LastKnownKeptGroups&) = delete;

    // Whether a read handed this guard takes the groups `db` kept of
    // `grouping`, left behind by another connection's commit or a stale
    // mark, as they are (the grouping is then counted aside, or the count
    // made aside is taken).  Used by the reads below.
    bool TakesLastKnown(wxSQLite3Database& db, const KeptGrouping& grouping);
    // The same of a grouping `db` stopped keeping (DropLogTotals): the
    // groups it had before the drop are read meanwhile.  Not while a count
    // made ahead holds it (the read takes that).
    bool LeavesCountAside(wxSQLite3Database& db, const KeptGrouping& grouping);
    // How many reads handed the guard took groups that the count asked aside
    // will replace: what they answered is not to be kept.
    std::size_t LastKnownReads() const;

private:
    struct Asked;
    std::unique_ptr<Asked> asked_;
};

// Called, on the counting thread, when a count made aside is over (to have
// the groups read again).
void SetKeptGroupsCountedHandler(std::function<void()> handler);

// Waits until no count made aside is under way.
void WaitForKeptGroupsCountedAside();

// Whether no count made aside is under way.
bool KeptGroupsCountedAsideDone();

// At the close of the window that set the handler: a count made aside
// under way stops (it gives way) and is forgotten, then the handler goes.
void EndKeptGroupsCountedAside();

// Waits for the count made ahead and forgets it.
void ForgetLogTotalsAhead();

// Whether no count made ahead is under way: the first read of the totals
// then waits for nothing.
bool LogTotalsAheadDone();

// The next read, on whatever connection, counts afresh (the log totals and
// every kept grouping below).
void MarkLogTotalsStale();

// How many times a grouping was counted from the whole log on the program's
// connection, so far.
std::int64_t KeptGroupingsCountedWhole();

// Stops keeping the totals and every kept grouping on `db` (inside the
// caller's transaction, if any): the triggers go, so the writes that follow
// cost nothing extra and the next read counts afresh (one handed a
// LastKnownKeptGroups reads the groups as they were meanwhile).  Works while
// other statements of the connection are still being read.  A pass that
// rewrites the log without its triggers (the re-score, an import) calls it
// before its first write; one that writes nothing need not.
void DropLogTotals(wxSQLite3Database& db);

// Counts afresh, inside the caller's transaction, the totals and every kept
// grouping that DropLogTotals took off `db`, and puts their triggers back:
// a pass that rewrote the log leaves them current for the next read.
void CountLogTotalsAgain(wxSQLite3Database& db);
// The same for the totals and those of `groupings` only (the ones the next
// redraw reads); the other groupings taken off are counted at their next
// read.
void CountLogTotalsAgain(wxSQLite3Database& db, const std::vector<KeptGrouping>& groupings);

// What a reader of the shared connection may keep of the log (a count, the
// first time on a band) holds while the stamp stays the same: it changes with
// every row the connection writes (even one rolled back later), every commit
// of another connection, every stale mark and every new opening of the file
// (SharedConnectionReading).  A log table made anew on the connection holds
// no row until a write changes the stamp.  Nothing on another connection or
// while a write is under way (it may yet be rolled back): keep nothing then.
struct LogReadStamp {
    SharedConnectionState connection;
    std::int64_t staleGeneration = 0;

    bool operator==(const LogReadStamp& o) const
    {
        return connection == o.connection && staleGeneration == o.staleGeneration;
    }
    bool operator!=(const LogReadStamp& o) const { return !(*this == o); }
};
std::optional<LogReadStamp> ReadLogStamp(wxSQLite3Database& db);

// ---------------------------------------------------------------------------
// Other groupings of the log kept the same way.
//
// A contest's own totals (its multipliers by band, its contacts by hour and
// mode, ...) are a grouping of contLog: the rows that `where` takes (every
// row when it is empty), grouped by the values of `keys`, with the sum of
// each of `sums` in every group.  The grouping is kept with the connection
// as the log totals are (temporary table, triggers on every insert, update
// and delete, counted afresh under the same conditions), so that a refresh
// reads a few groups instead of the log.
//
// Expressions are SQL over contLog's columns, by their names.  Sums are of
// whole numbers (CAST ... AS INTEGER, CASE ... THEN 1 ELSE 0 END); an
// expression that is NULL for a row adds nothing (count(*) is the sum of 1).
struct KeptGrouping {
    const char* name;  // unique among the groupings: letters, digits, '_'
    std::vector<const char*> keys;
    std::vector<const char*> sums;
    const char* where = "";
};

// Calls `group` with each group that holds a row, in the order of its keys;
// its columns are the keys, then the sums, as in
//   SELECT keys..., sum(ifnull(sums, 0))... FROM contLog WHERE where
//   GROUP BY keys...
// Nothing without a contLog table.  With `lastKnown`, as LastKnownKeptGroups
// tells.  Throws wxSQLite3Exception.
void ReadKeptGroups(wxSQLite3Database& db, const KeptGrouping& grouping,
                    const std::function<void(wxSQLite3ResultSet&)>& group, LastKnownKeptGroups* lastKnown = nullptr);
// The same of the groups whose keys (k0, k1, ... in the grouping's order)
// `keysCondition` takes, with `values` bound to its parameters in turn.
void ReadKeptGroupsWhere(wxSQLite3Database& db, const KeptGrouping& grouping, const std::string& keysCondition,
                         const std::vector<wxString>& values, const std::function<void(wxSQLite3ResultSet&)>& group,
                         LastKnownKeptGroups* lastKnown = nullptr);
// The first sum of a grouping without keys (0 when no row is taken).
std::int64_t ReadKeptSum(wxSQLite3Database& db, const KeptGrouping& grouping, LastKnownKeptGroups* lastKnown = nullptr);

// The same counted from the log itself, nothing kept (the check of the kept
// grouping).
void CountGroups(wxSQLite3Database& db, const KeptGrouping& grouping,
                 const std::function<void(wxSQLite3ResultSet&)>& group);
