#include "windows/log_refresh.h"

#include "contests/contest_table.h"
#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>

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

LogRefreshModels ReadLogRefresh(const wxString& path, const std::optional<LogFileIdentity>& file,
                                const LogRefreshRequest& request)
{
    wxSQLite3Database db;
    OpenLogAside(db, path, file);
    LogSnapshot log;
    std::vector<StatRow> statRows;
    // One read of the log (a throw leaves it to the connection's close).
    {
        const ReadGivingWay givingWay(db);
        try {
            db.Begin(WXSQLITE_TRANSACTION_DEFERRED);
            if (request.vlog || request.worked) {
                const std::vector<const char*> columns = LogRefreshColumns(request);
                for (const char* name : columns)
                    log.columns.push_back(name ? name : "");
                log.rows = std::make_shared<TextRows>(ReadLogColumns(db, columns));
            }
            if (request.stat)
                statRows = ReadStatRows(db);
            db.Commit();
        } catch (wxSQLite3Exception&) {
            if (!givingWay.Stopped())
                throw;
            LogRefreshModels again;
            again.readAgain = true;
            return again;
        }
    }
    db.Close();
    StatBins bins;
    LogRefreshModels models = BuildLogRefreshModels(request, log, [&] {
        if (request.stat)
            CollectContestStatsFrom(statRows, DescriptorOf(request.statContest), request.statBand, bins);
    });
    models.statBins = bins;
    return models;
}
