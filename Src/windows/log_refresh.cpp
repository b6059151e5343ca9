#include "windows/log_refresh.h"

#include <future>

std::vector<const char*> LogRefreshColumns(const LogRefreshRequest& request)
{
    std::vector<const char*> columns;
    if (request.vlog)
        AddColumns(columns, VLogColumnsRead(request.contest, request.choices.order));
    if (request.worked)
        AddColumns(columns, WorkedColumnsReadFor(request.workedRequest));
    return columns;
}

wxArrayString GridSeqs(const VLogGrid& grid)
{
    wxArrayString seqs;
    seqs.Alloc(grid.RowCount());
    for (std::size_t r = 0; r < grid.RowCount(); ++r)
        seqs.Add(grid.Seq(r));
    return seqs;
}

LogRefreshModels BuildLogRefreshModels(const LogRefreshRequest& request, const LogSnapshot& log,
                                       const std::function<void()>& meanwhile)
{
    LogRefreshModels models;
    std::future<WorkedList> worked;
    std::future<wxArrayString> seqs;
    if (request.worked)
        worked = std::async(std::launch::async,
                            [&request, &log] { return BuildWorkedListFromLog(request.workedRequest, log); });
    try {
        if (request.vlog) {
            models.vlog = BuildVLogGridFromLog(request.contest, request.context, request.choices, request.panelWidth,
                                               request.panelHeight, log);
            seqs = std::async(std::launch::async, [&models] { return GridSeqs(models.vlog); });
        }
        if (meanwhile)
            meanwhile();
    } catch (...) {
        // The workers read `log`, `request` and the grid: let them finish.
        if (worked.valid())
            worked.wait();
        if (seqs.valid())
            seqs.wait();
        throw;
    }
    if (seqs.valid())
        models.vlogSeqs = seqs.get();
    if (worked.valid())
        models.worked = worked.get();
    return models;
}
