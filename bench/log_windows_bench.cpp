// A full refresh of the three log windows on generated logs of 10,000 and
// 100,000 contacts: one reading of the log for the all-log grid and the worked list, both
// models (and the grid's row keys) built from it while the statistics bins
// are collected and the chart's picture made, then the cells of one screen
// of the grid and of the list.  Beside it, in the same run,
// one bare "SELECT * FROM contLog ORDER BY sql_zDTime" stepped through every
// row and column on an open connection.  Prints median and worst of each and
// their ratio.  Target: a full refresh under 200 ms.
//
// Then the read after another station's contact, as the windows make it off
// the main thread: the rows changed since the last read brought into those
// kept, the grid, the list and the bins made from them; once for a contact
// added, once for one edited; and once more for a contact added with the
// models made anew from all the rows kept (what the read did before it
// followed the rows changed).  Beside it the bare read of the changed row on
// an open connection (prepared before the timed loop).
//
// Runs on logs of 10,000 and 100,000 contacts unless sizes are given.
//
//   build/bench/log_windows_bench [contacts...]
#include "bench_support.h"
#include "contests/contest_table.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "contests/stat_bins.h"
#include "windows/log_refresh.h"
#include "windows/stat_chart.h"
#include "windows/text_rows.h"
#include "windows/vlog_model.h"
#include "windows/worked_model.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", "  6 m ", "  2 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG", "FM "};
const char* const Prefixes[] = {"VK", "ZL", "JA", "W", "K", "DL", "G", "F", "I", "SM", "VE", "PY", "LU", "UA", "BY"};

struct Stats {
    double median, worst;
};

Stats Measure(int runs, const std::function<void()>& op)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        op();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

wxString CallOf(int i)
{
    return wxString::Format(wxT("%s%d%c%c%c"), Prefixes[i % 15], i % 10, 'A' + i % 26, 'A' + (i / 26) % 26,
                            'A' + (i / 676) % 26);
}

// A Remembrance Day log of `contacts` contacts over its 24 hours, every
// twentieth a duplicate.
void Generate(int contacts)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        ContactRow r;
        const int secs = static_cast<int>(static_cast<long long>(i) * 86400 / contacts);
        r.zDTime = wxString::Format(wxT("2024-08-%02d %02d:%02d:%02d"), 17 + (8 + secs / 3600) / 24,
                                    (8 + secs / 3600) % 24, (secs / 60) % 60, secs % 60);
        r.Band = wxString::FromUTF8(Bands[i % 8]);
        r.iBand = wxString::Format(wxT("%d"), (i % 8) < 6 ? 3 + 5 * (i % 8) : 50 + 94 * (i % 8 - 6));
        r.Mode = wxString::FromUTF8(Modes[i % 4]);
        r.callSign = r.homeSign = CallOf(i % 30000);
        r.rptSent = r.rptRcvd = wxT("59");
        r.nmbSent = wxString::Format(wxT("%03d"), i % 1000);
        r.nmbRcvd = wxString::Format(wxT("%03d"), (i * 7) % 1000);
        r.Status = i % 20 == 19 ? wxT("D") : wxT(" ");
        r.Points = wxString::Format(wxT("%d"), 1 + i % 5);
        r.Name = wxT("Bench");
        r.Seq = wxString::Format(wxT("%d"), 1723881600 + i);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

}  // namespace

void RunLog(int contacts)
{
    const std::string folder = (std::filesystem::temp_directory_path() / "quon-log-windows-bench").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    ResetShellState();
    ShellState& shell = Shell();
    shell.ContestFolder = wxString::FromUTF8(folder);
    shell.ContestNumber = 1;
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_Contest, wxT("Remembrance Day          "));
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);

    const ContestDescriptor& contest = DescriptorOf(1);
    VLogContext context = VLogContext::FromConfig();
    VLogChoices choices;
    choices.mode = wxT("All");
    choices.band = wxT("All");
    choices.order = wxT("Time");
    WorkedRequest request;
    const WorkedDispatch dispatch = WorkedDispatchFor(contest);
    request.contest = &contest;
    request.builder = dispatch.builder;
    request.style = dispatch.style;
    request.frameBand = wxT(" 40 m ");
    request.frameMode = wxT("SSB");
    request.manualDate = wxT("2024-08-18");
    request.manualTime = wxT("07:30");

    LogRefreshRequest refreshRequest;
    refreshRequest.vlog = true;
    refreshRequest.contest = &contest;
    refreshRequest.context = context;
    refreshRequest.choices = choices;
    refreshRequest.panelWidth = 850;
    refreshRequest.panelHeight = 500;
    refreshRequest.worked = true;
    refreshRequest.workedRequest = request;

    // What the main window's full refresh does: one reading of the log, the
    // grid and the list built from it while the statistics are collected,
    // then what the windows show of them.
    std::size_t shownRows = 0, stations = 0;
    auto refresh = [&]() {
        LogSnapshot log;
        LoadLogSnapshot(LogRefreshColumns(refreshRequest), wxT("bench"), log);
        LogRefreshModels models = BuildLogRefreshModels(refreshRequest, log, [&contest] {
            StatBins bins;
            CollectContestStats(contest, wxT("All"), bins);
            (void)BuildChartPicture(bins.hours, bins.period, ChartScaleShownBands, contest, 440);
        });
        // The last screen of the grid and of the list.
        const VLogGrid& grid = models.vlog;
        for (std::size_t r = grid.RowCount() > 20 ? grid.RowCount() - 20 : 0; r < grid.RowCount(); ++r)
            for (std::size_t c = 0; c < grid.columns.size(); ++c) {
                (void)grid.Cell(r, static_cast<int>(c));
                (void)grid.Look(r, static_cast<int>(c));
            }
        const WorkedList& list = models.worked;
        for (std::size_t r = list.RowCount() > 20 ? list.RowCount() - 20 : 0; r < list.RowCount(); ++r)
            (void)list.RowCells(r);
        shownRows = grid.RowCount();
        stations = list.RowCount();
    };

    wxSQLite3Database bare;
    bare.Open(ContestDbPath());
    PrepareContestConnection(bare);
    std::size_t bareRows = 0;
    auto select = [&]() {
        wxSQLite3ResultSet rs = bare.ExecuteQuery("SELECT * FROM contLog ORDER BY sql_zDTime;");
        const int columns = rs.GetColumnCount();
        bareRows = 0;
        while (rs.NextRow()) {
            int length = 0;
            for (int c = 0; c < columns; ++c)
                (void)rs.GetBlob(c, length);
            ++bareRows;
        }
    };

    // Two parts of the refresh alone: the one reading of the log, and the
    // statistics collector (which reads the log with its own query).
    auto readOnly = [&]() {
        LogSnapshot log;
        LoadLogSnapshot(LogRefreshColumns(refreshRequest), wxT("bench"), log);
    };
    auto collectOnly = [&]() {
        StatBins bins;
        CollectContestStats(contest, wxT("All"), bins);
    };

    refresh();  // warm the caches of both sides alike
    select();
    const int runs = 9;
    const Stats quon = Measure(runs, refresh);
    const Stats plain = Measure(runs, select);
    const Stats reading = Measure(runs, readOnly);
    const Stats collecting = Measure(runs, collectOnly);

    // The read after another station's contact: one contact added (at a
    // time after every other, as in a contest under way) or one edited,
    // through a connection of its own, then the windows' read of what
    // changed.  Only the read is timed.
    LogRefreshRequest everyWindow = refreshRequest;
    everyWindow.stat = true;
    everyWindow.statContest = &contest;
    everyWindow.statBand = wxT("All");
    const wxString path = ContestDbPath();
    const std::optional<LogFileIdentity> file = RegularFileAt(path);
    KeptLog kept;
    (void)ReadLogRefresh(path, file, everyWindow, kept);
    wxSQLite3Database station;
    station.Open(path);
    PrepareContestConnection(station);
    wxSQLite3Statement insert = station.PrepareStatement(InsertContactSql());
    int added = 0;
    auto addContact = [&]() {
        ContactRow r;
        r.zDTime = wxString::Format(wxT("2024-08-18 08:%02d:%02d"), added / 60 % 60, added % 60);  // after every other
        r.Band = wxT(" 20 m ");
        r.iBand = wxT("14");
        r.Mode = wxT("SSB");
        r.callSign = r.homeSign = CallOf(50000 + added);
        r.rptSent = r.rptRcvd = wxT("59");
        r.Status = wxT(" ");
        r.Points = wxT("2");
        r.Seq = wxString::Format(wxT("%d"), 1733000000 + added);
        ++added;
        BindContactRow(insert, r);
        insert.ExecuteUpdate();
        insert.Reset();
    };
    wxSQLite3Statement edit =
        station.PrepareStatement("UPDATE contLog SET sql_Points = sql_Points + 1 WHERE sql_rowId = ?;");
    int edited = 0;
    auto editContact = [&]() {
        edit.Bind(1, 1 + (edited++ * 7919) % contacts);
        edit.ExecuteUpdate();
        edit.Reset();
    };
    bool followed = true;
    // `anew`: the models made anew from every row kept, as when nothing of
    // them is kept (the rows changed are read all the same).
    auto changedReadOf = [&](const LogRefreshRequest& windows, KeptLog& keptFor, const std::function<void()>& change,
                             bool anew) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            change();
            if (anew)
                keptFor.models = KeptModels{};
            const auto t0 = std::chrono::steady_clock::now();
            const LogRefreshModels models = ReadLogRefresh(path, file, windows, keptFor);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            followed = followed && !keptFor.lastReadWhole && (anew || keptFor.modelsFollowed);
        }
        std::sort(ms.begin(), ms.end());
        return Stats{ms[ms.size() / 2], ms.back()};
    };
    auto changedRead = [&](const std::function<void()>& change, bool anew) {
        return changedReadOf(everyWindow, kept, change, anew);
    };
    const Stats afterAdd = changedRead(addContact, false);
    const Stats afterEdit = changedRead(editContact, false);
    const Stats anewAfterAdd = changedRead(addContact, true);
    // The Statistics window alone: its rows and bins.
    LogRefreshRequest statWindow;
    statWindow.stat = true;
    statWindow.statContest = &contest;
    statWindow.statBand = wxT("All");
    KeptLog statKept;
    (void)ReadLogRefresh(path, file, statWindow, statKept);
    const Stats statAfterAdd = changedReadOf(statWindow, statKept, addContact, false);
    const Stats statAnewAfterAdd = changedReadOf(statWindow, statKept, addContact, true);
    wxSQLite3Statement oneRow = bare.PrepareStatement("SELECT * FROM contLog WHERE sql_rowId = ?;");
    const Stats bareRow = Measure(runs, [&] {
        oneRow.Bind(1, contacts / 2);
        wxSQLite3ResultSet rs = oneRow.ExecuteQuery();
        int length = 0;
        while (rs.NextRow())
            for (int c = 0; c < rs.GetColumnCount(); ++c)
                (void)rs.GetBlob(c, length);
        oneRow.Reset();
    });
    station.Close();
    bare.Close();

    std::printf("%d contacts: all-log grid %zu rows, worked list %zu stations (Remembrance Day; load average %s)\n",
                contacts, shownRows, stations, LoadAverage().c_str());
    std::printf("%-52s median %8.1f ms  worst %8.1f ms\n", "full refresh of the three log windows", quon.median,
                quon.worst);
    std::printf("%-52s median %8.1f ms  worst %8.1f ms\n", "  of it: one reading of the log (snapshot)",
                reading.median, reading.worst);
    std::printf("%-52s median %8.1f ms  worst %8.1f ms\n", "  of it: statistics collector (its own query)",
                collecting.median, collecting.worst);
    std::printf("%-52s median %8.1f ms  worst %8.1f ms\n", "bare SELECT * ORDER BY sql_zDTime (every column)",
                plain.median, plain.worst);
    std::printf("ratio (median) %.2f; target: full refresh under 200 ms (median): %s\n", quon.median / plain.median,
                quon.median < 200.0 ? "met" : "NOT met");
    for (const auto& [label, figure] : {std::pair{"read after another station's contact (added)", afterAdd},
                                        std::pair{"read after another station's contact (edited)", afterEdit},
                                        std::pair{"  the same (added) with the models made anew", anewAfterAdd},
                                        std::pair{"  the same (added), the Statistics window alone", statAfterAdd},
                                        std::pair{"  the same, Statistics alone, bins made anew", statAnewAfterAdd}})
        std::printf("%-52s median %8.1f ms  worst %8.1f ms\n", label, figure.median, figure.worst);
    std::printf("%-52s median %8.3f ms  worst %8.3f ms\n", "bare SELECT * of one row by sql_rowId", bareRow.median,
                bareRow.worst);
    std::printf("ratio (median, added) %.1f%s\n", afterAdd.median / std::max(bareRow.median, 0.001),
                followed ? "" : "; note: a read after a change read the whole log or made the models anew");
    if (bareRows != shownRows)
        std::printf("note: the bare query gave %zu rows, the grid %zu\n", bareRows, shownRows);

    ResetContestDb();
    std::filesystem::remove_all(folder);
}

int main(int argc, char** argv)
{
    wxInitializer init;
    try {
        for (int contacts : LogSizes(argc, argv, 1, 100))
            RunLog(contacts);
    } catch (const wxSQLite3Exception& e) {
        std::fprintf(stderr, "database error: %s\n", static_cast<const char*>(e.GetMessage().utf8_str()));
        return 1;
    }
    return 0;
}
