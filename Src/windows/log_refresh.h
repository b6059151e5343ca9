// The models of one full refresh of the log windows, built from one reading
// of the log.  The all-log grid and the worked list are pure functions of the
// snapshot: the worked list (and the grid's row keys, once the grid stands)
// are built on other threads while the calling thread builds the grid and
// then does what else the refresh needs (the statistics collector, which
// reads the database and so stays on the calling thread).  All is done when
// the call returns.
#pragma once

#include "windows/text_rows.h"
#include "windows/vlog_model.h"
#include "windows/worked_model.h"

#include <wx/arrstr.h>

#include <functional>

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
};

struct LogRefreshModels {
    VLogGrid vlog;
    wxArrayString vlogSeqs;  // the contact key of every grid row, in row order
    WorkedList worked;
};

// The columns the snapshot of `request` must hold.
std::vector<const char*> LogRefreshColumns(const LogRefreshRequest& request);

// The contact keys of the grid's rows, in row order.
wxArrayString GridSeqs(const VLogGrid& grid);

// Builds the models asked for from `log`; `meanwhile` (may be empty) runs on
// the calling thread while the worked list and the row keys are built.
LogRefreshModels BuildLogRefreshModels(const LogRefreshRequest& request, const LogSnapshot& log,
                                       const std::function<void()>& meanwhile);
