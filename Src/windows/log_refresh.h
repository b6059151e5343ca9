// The models of one full refresh of the log windows, built from one reading
// of the log.  The all-log grid and the worked list are pure functions of the
// snapshot: the worked list (and the grid's row keys, once the grid stands)
// are built on other threads while the calling thread builds the grid and
// then does what else the refresh needs.  All is done when the call returns.
//
// After a contact, and when a window opens or its choices change, the main
// window has the read made off its thread (ReadLogRefresh): the log read on a
// connection of its own, the models and the statistics bins built there, so
// that the windows only take the result.
#pragma once

#include "contests/contest_table.h"
#include "contests/stat_bins.h"
#include "core/dbmngr.h"
#include "windows/text_rows.h"
#include "windows/vlog_model.h"
#include "windows/worked_model.h"

#include <functional>
#include <optional>

struct LogRefreshRequest {
    // The all-log grid (when `vlog`).
    bool vlog = false;
    const ContestDescriptor* contest = &DescriptorOf(0);  // never null
    VLogContext context;
    VLogChoices choices;
    int panelWidth = 0, panelHeight = 0;
    // The worked list (when `worked`).
    bool worked = false;
    WorkedRequest workedRequest;
    // The statistics bins (when `stat`, ReadLogRefresh only): the collector
    // of `statContest` with the band choice `statBand`.
    bool stat = false;
    const ContestDescriptor* statContest = &DescriptorOf(0);  // never null
    wxString statBand;
};

struct LogRefreshModels {
    VLogGrid vlog;
    WorkedList worked;
    StatBins statBins;
    // The read gave way to a commit of the program's own (ReadGivingWay):
    // nothing was built, the refresh is to be read again.
    bool readAgain = false;
};

// The columns the snapshot of `request` must hold.
std::vector<const char*> LogRefreshColumns(const LogRefreshRequest& request);

// Builds the models asked for from `log`; `meanwhile` (may be empty) runs on
// the calling thread while the worked list is built.
LogRefreshModels BuildLogRefreshModels(const LogRefreshRequest& request, const LogSnapshot& log,
                                       const std::function<void()>& meanwhile);

// What the models of the last read were made of, kept so that the next read
// follows the rows that changed instead of making them anew: the all-log
// grid (its list), the worked list and its order of the rows, and the
// statistics rows in time order.  What the last read did not make is not
// kept.
struct KeptModels {
    std::optional<VLogGrid> vlog;
    LogRefreshRequest vlogFor;                 // what the grid was made for
    std::vector<int> workedKeys;               // fields of the order kept
    std::optional<std::vector<std::uint32_t>> workedOrder;
    std::optional<KeptWorkedList> worked;      // made in workedOrder
    std::optional<std::vector<StatRow>> statRows;
    std::vector<std::uint32_t> statAt;         // the position of each
    FollowedStatBins statBins;                 // the collector's walk of them
    std::uint64_t madeAtRead = 0;              // KeptLog::reads when they were made
};

// What the reads of the log windows keep of the log from one read to the
// next: the columns read of every contact, in sql_rowId order, and the last
// change of the log's table of changes they hold.  Kept by one reading
// thread at a time.
struct KeptLog {
    std::string path;
    unsigned long long device = 0, inode = 0;
    LogSnapshot log;
    std::vector<std::int64_t> rowIds;  // of log.rows, ascending
    std::int64_t lastChange = -1;      // -1: nothing kept (the next read is whole)
    // How the last read went: whole, or the rows changed since the one before.
    bool lastReadWhole = false;
    std::size_t lastRowsRead = 0;
    // Where the rows went in the last read (empty after a whole read), and
    // the reads made so far.
    RowChanges lastChanges;
    std::uint64_t reads = 0;
    // Whether the last models made followed those of the read before.
    bool modelsFollowed = false;
    KeptModels models;
};

// The columns a read for `request` keeps: those of the models and of the
// statistics rows.
std::vector<const char*> KeptLogColumns(const LogRefreshRequest& request);

// Brings `kept` up to the log of `db` (in the read under way): the rows
// changed since it was kept (added, changed, deleted), or the whole log when
// nothing is kept, `columns` are not all kept, the log keeps no table of
// changes or the changes since were dropped from it.  Throws
// wxSQLite3Exception, leaving `kept` as it was.
void UpdateKeptLog(wxSQLite3Database& db, const std::vector<const char*>& columns, KeptLog& kept);

// The models of `request` from the rows kept, following those of the read
// before where `kept.models` holds them and the last read followed the
// rows that changed; made anew from all the rows kept otherwise.  The same
// as BuildLogRefreshModels of the rows kept (with the bins of the
// statistics collector).  Keeps what the next read follows.
LogRefreshModels FollowLogRefreshModels(const LogRefreshRequest& request, KeptLog& kept);

// Reads the contest database at `path`, when it is still `file`
// (OpenLogAside), on a read-only connection of its own, in one read of the
// log (any thread): the rows changed since `kept` was read (the whole log the
// first time); then builds the models and collects the bins from the rows
// kept.  Throws ContestLogGone (another file or none at `path`) and
// wxSQLite3Exception (a log still locked by another station's write when the
// busy timeout ends).  The read gives way to the program's own commits
// (readAgain).
LogRefreshModels ReadLogRefresh(const wxString& path, const std::optional<LogFileIdentity>& file,
                                const LogRefreshRequest& request, KeptLog& kept);
// The same with nothing kept: a whole read.
LogRefreshModels ReadLogRefresh(const wxString& path, const std::optional<LogFileIdentity>& file,
                                const LogRefreshRequest& request);
