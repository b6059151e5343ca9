// The logging grid's model, as the window paints it, on generated
// Remembrance Day logs of 10,000 and 100,000 contacts, beside the bare
// queries of the same rows in the same run.
//
// Two redraws are timed, each through RdGrid, the function the grid painter
// calls (the shared connection, the queries, the verdict and warnings, the
// cells, the score box and the contacts summary):
//  - with an empty call field, as after every Log QSO: one contact is stored
//    (untimed) before each redraw, and the redraw shows the band's contacts
//    of the last three hours, the score and the summary counters;
//  - with a typed call: the stations whose base call begins with it.
// The bare runs send the queries of the rows shown on an open connection of
// their own and only step through the rows.  Painting the window is part of
// neither: the cells are measured at six pixels a character.
//
//   build/bench/grid_redraw_bench [contacts...]      (default 10000 100000)
#include "bench_support.h"
#include "contests/rdc.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};
const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "ZL1", "ZL2", "ZL3", "P29"};
constexpr int DistinctCalls = 40000;
constexpr int SecondsApart = 2;
constexpr int GridRows = 20;  // rows of a 440-pixel logging panel
constexpr std::int64_t Start = 1786780800;  // 2026-08-15 06:00:00 UTC

struct Stats {
    double median, p99;
};

Stats Measure(int runs, const std::function<void(int)>& untimed, const std::function<void(int)>& op)
{
    std::vector<double> us;
    us.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        if (untimed)
            untimed(i);
        const auto t0 = Clock::now();
        op(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]};
}

wxString CallOf(int i)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[i % 12], 'A' + (i / 12) % 26, 'A' + (i / 312) % 26,
                            'A' + (i / 8112) % 26);
}

ContactRow RowOf(int i)
{
    ContactRow r;
    const std::int64_t t = Start + static_cast<std::int64_t>(i) * SecondsApart;
    r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
    r.Band = wxString::FromUTF8(Bands[i % 6]);
    r.Mode = wxString::FromUTF8(Modes[i % 3]);
    r.callSign = r.homeSign = CallOf(i % DistinctCalls);
    r.Status = i % 17 == 0 ? wxT("D") : wxT(" ");
    r.Points = i % 17 == 0 ? wxT(" ") : wxT("2");
    r.rptSent = wxT("59");
    r.nmbSent = wxT("012");
    r.rptRcvd = wxT("59");
    r.nmbRcvd = wxString::Format(wxT("%03d"), (i * 7) % 1000);
    r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(t));
    return r;
}

void Generate(int contacts)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        BindContactRow(st, RowOf(i));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

UtcTime UtcAt(std::int64_t seconds) { return UtcFromMillis(seconds * 1000); }


// The rows each redraw shows, queried bare.
const char* const RecentSql =
    "SELECT sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_Points, "
    "sql_nmbSent, sql_nmbRcvd, sql_Name, sql_Seq FROM contLog WHERE sql_Band = ? AND sql_zDTime >= ? "
    "AND sql_zDTime <= ? ORDER BY sql_zDTime, sql_rowId;";
const char* const TypedSql =
    "SELECT sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_Points, "
    "sql_nmbSent, sql_nmbRcvd, sql_Name, sql_Seq FROM contLog WHERE sql_Band = ? AND sql_zDTime >= ? "
    "AND sql_zDTime <= ? AND sql_homeSign >= ? AND sql_homeSign < ? ORDER BY sql_homeSign, sql_zDTime, sql_rowId;";
const char* const StationSql =
    "SELECT sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_Points, "
    "sql_nmbSent, sql_nmbRcvd, sql_Name, sql_Seq FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime, sql_rowId;";

int StepThrough(wxSQLite3Statement& st)
{
    int n = 0;
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        ++n;
    return n;
}

void Print(const char* what, Stats quon, Stats bare)
{
    std::printf("  %-34s median %8.1f us  p99 %8.1f us\n", what, quon.median, quon.p99);
    std::printf("  %-34s median %8.1f us  p99 %8.1f us\n", "bare queries of the same rows", bare.median, bare.p99);
    std::printf("  %-34s median %8.2f     p99 %8.2f\n", "ratio", quon.median / std::max(bare.median, 0.001),
                quon.p99 / std::max(bare.p99, 0.001));
}

bool RunLog(int contacts)
{
    char folderTemplate[] = "/tmp/quon-grid-bench-XXXXXX";
    const char* made = ::mkdtemp(folderTemplate);
    if (!made) {
        std::perror("mkdtemp");
        return false;
    }
    const std::string folder = made;
    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    Config().cf_ContestNo = RdContestNumber;
    Shell().ContestNumber = RdContestNumber;
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);
    ResetContestDb();  // the program starts with the log on disk

    const TextWidth width = [](const wxString& s) { return 6 * static_cast<int>(s.length()); };
    std::int64_t last = Start + static_cast<std::int64_t>(contacts - 1) * SecondsApart;
    RdGridInput empty;
    empty.band = wxT(" 20 m ");
    empty.mode = wxT("SSB");
    empty.tableOrder = 1;
    empty.rowCount = GridRows;
    empty.width = width;

    wxSQLite3Database bare;
    bare.Open(ContestDbPath());
    PrepareContestConnection(bare);

    // The first redraw after start counts the log for the kept totals.
    empty.now = UtcAt(last + 60);
    const auto t0 = Clock::now();
    RdGrid(empty);
    const double first = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();

    // After every Log QSO: one contact stored, then the redraw.
    int next = contacts;
    std::size_t cells = 0;
    const int emptyRuns = 300;
    auto store = [&](int) {
        ContestDbUse use;
        ContactRow r = RowOf(next);
        r.Band = empty.band;
        InsertContact(use.db(), r, Start + static_cast<std::int64_t>(next) * SecondsApart);
        last = Start + static_cast<std::int64_t>(next) * SecondsApart;
        ++next;
    };
    const Stats emptyQuon = Measure(emptyRuns, store, [&](int) {
        empty.now = UtcAt(last + 60);
        const RdGridModel m = RdGrid(empty);
        cells += m.cells.size();
    });
    const Stats emptyBare = Measure(emptyRuns, nullptr, [&](int) {
        const TimeRange w = MinuteWindowRange((last + 60) / 60, RdRepeatMinutes);
        wxSQLite3Statement st = bare.PrepareStatement(RecentSql);
        st.Bind(1, empty.band);
        st.Bind(2, w.from);
        st.Bind(3, w.to);
        StepThrough(st);
    });

    // Typed calls: the first 3 to 6 characters of calls in the log.
    std::mt19937 rnd(11);
    std::vector<RdGridInput> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        RdGridInput t = empty;
        t.callText = call.Left(3 + rnd() % (call.length() - 2));
        t.band = wxString::FromUTF8(Bands[rnd() % 6]);
        t.mode = wxString::FromUTF8(Modes[rnd() % 3]);
        t.now = UtcAt(last + 60);
        typed.push_back(t);
    }
    std::size_t typedCells = 0;
    const int typedRuns = 2000;
    const Stats typedQuon = Measure(typedRuns, nullptr, [&](int i) {
        const RdGridModel m = RdGrid(typed[static_cast<size_t>(i) % typed.size()]);
        typedCells += m.cells.size();
    });
    const Stats typedBare = Measure(typedRuns, nullptr, [&](int i) {
        const RdGridInput& t = typed[static_cast<size_t>(i) % typed.size()];
        const TimeRange w = MinuteWindowRange((last + 60) / 60, RdRepeatMinutes);
        wxSQLite3Statement st = bare.PrepareStatement(TypedSql);
        st.Bind(1, t.band);
        st.Bind(2, w.from);
        st.Bind(3, w.to);
        st.Bind(4, t.callText);
        st.Bind(5, t.callText + wxUniChar(0x10FFFF));
        StepThrough(st);
        wxSQLite3Statement station = bare.PrepareStatement(StationSql);
        station.Bind(1, t.callText);
        StepThrough(station);
    });
    bare.Close();
    ResetContestDb();
    std::filesystem::remove_all(folder);

    std::printf("logging grid, Remembrance Day log of %d contacts (load average %s)\n", contacts,
                LoadAverage().c_str());
    std::printf("  first redraw after start (counts the log for the kept totals): %.1f us\n", first);
    std::printf(" empty call field, after each Log QSO, %d runs (%.0f cells a run)\n", emptyRuns,
                static_cast<double>(cells) / emptyRuns);
    Print("redraw (RdGrid)", emptyQuon, emptyBare);
    std::printf(" typed call, %d runs (%.1f cells a run)\n", typedRuns, static_cast<double>(typedCells) / typedRuns);
    Print("redraw (RdGrid)", typedQuon, typedBare);
    return emptyQuon.p99 < 16000 && typedQuon.p99 < 16000;
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const std::vector<int> sizes = LogSizes(argc, argv, 1, 1000);
    bool inFrame = true;
    for (int contacts : sizes)
        inFrame = RunLog(contacts) && inFrame;
    std::printf("Goals: empty call at most 5000 us, typed call p99 at most 2000 us; one frame is 16000 us.\n");
    return inFrame ? 0 : 1;
}
