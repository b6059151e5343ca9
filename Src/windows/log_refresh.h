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

#include "contests/stat_bins.h"
#include "core/dbmngr.h"
#include "windows/text_rows.h"
#include "windows/vlog_model.h"
#include "windows/worked_model.h"

#include <wx/arrstr.h>

#include <functional>
#include <optional>

struct LogRefreshRequest {
    // The all-log grid (when `vlog`).
    bool vlog = false;
    int contest = 0;
    VLogContext context;
    VLogChoices choices;
    int panelWidth = 0, panelHeight = 0;
    // The worked list (when `worked`).
    bool worked = false;
    WorkedRequest workedRequest;
    // The statistics bins (when `stat`, ReadLogRefresh only): the collector
    // of `statContest` with the band choice `statBand`.
    bool stat = false;
    int statContest = 0;
    wxString statBand;
};

struct LogRefreshModels {
    VLogGrid vlog;
    wxArrayString vlogSeqs;  // the contact key of every grid row, in row order
    WorkedList worked;
    StatBins statBins;
    // The read gave way to a commit of the program's own (ReadGivingWay):
    // nothing was built, the refresh is to be read again.
    bool readAgain = false;
};

// The columns the snapshot of `request` must hold.
std::vector<const char*> LogRefreshColumns(const LogRefreshRequest& request);

// The contact keys of the grid's rows, in row order.
wxArrayString GridSeqs(const VLogGrid& grid);

// Builds the models asked for from `log`; `meanwhile` (may be empty) runs on
// the calling thread while the worked list and the row keys are built.
LogRefreshModels BuildLogRefreshModels(const LogRefreshRequest& request, const LogSnapshot& log,
                                       const std::function<void()>& meanwhile);

// Reads the contest database at `path`, when it is still `file`
// (OpenLogAside), on a read-only connection of its own, in one read of the
// log (any thread): the snapshot of the request's columns and, for the
// bins, the rows the collectors read; then builds the models and collects
// the bins.  Throws ContestLogGone (another file or none at `path`) and
// wxSQLite3Exception (a log still locked by another station's write when
// the busy timeout ends).  The read gives way to the program's own commits
// (readAgain).
LogRefreshModels ReadLogRefresh(const wxString& path, const std::optional<LogFileIdentity>& file,
                                const LogRefreshRequest& request);
