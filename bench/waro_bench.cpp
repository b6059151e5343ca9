// WARO on a generated log: the logging grid's model for a typed call and the
// re-score of the whole log, each beside a bare SELECT of the same rows in
// the same run, with their ratio.
//
// The grid run is the program's own WaGrid for a typed call (the contacts of
// the current half hour of every station whose base call begins with the
// typed one, every contact of exactly that station, the verdict); its bare
// run sends the two SELECTs of those rows on an open connection and steps
// through them.  The re-score is the program's own pass; its bare run is one
// SELECT of every row.
//
//   DISPLAY=:1 build/bench/waro_bench [contacts ...]      (default 10000 and 100000)
#include "bench_grid.h"
#include "bench_log.h"
#include "bench_support.h"
#include "contests/waroc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "core/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const Modes[] = {"CW ", "SSB"};
const char* const Areas[] = {"ZL1", "ZL2", "ZL3", "ZL4", "ZM1", "ZM2", "ZL6", "ZL0", "ZL1", "ZL2",
                             "ZL3", "ZL4", "ZM4", "ZL2", "VK2", "ZL3"};
const char* const Names[] = {"M: Ann", "N: Bob", "O: Jim", "M: Sue"};
constexpr int DistinctCalls = 20000;
// Two days of contacts.
constexpr std::int64_t Span = 48 * 3600;
constexpr std::int64_t Start = 1783152000;  // 2026-07-04 08:00:00 UTC

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 16], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

// A log as an import leaves it: blank status, no points and no keys, two
// days of contacts in time order.
void Generate(int contacts)
{
    std::mt19937 rng(11);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * Span / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxT(" 80 m ");
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[rng() % 2]);
        r.Name = wxString::FromUTF8(Names[rng() % 4]);
        r.callSign = CallOf(static_cast<int>(rng() % DistinctCalls));
        if (rng() % 10 == 0)
            r.callSign += wxT("/P");
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.nPref = wxT(" ");
        r.rptSent = wxT("599");
        r.nmbSent = wxString::Format(wxT("%.03d"), i % 1000);
        r.rptRcvd = wxT("599");
        r.nmbRcvd = wxString::Format(wxT("%.03d"), static_cast<int>(rng() % 900));
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

void Run(int contacts)
{
    const std::string folder = bench::OpenBenchLog("waro", WaContestNumber, "ZL2OWN");
    if (folder.empty())
        return;
    Config().cf_ZlStn = 0;  // a station outside New Zealand: the area rule works too
    Generate(contacts);
    const bench::RescoreTimes rescore = bench::TimeRescore(WaContestNumber);
    WaTotals totals;
    int repeats = 0, invalid = 0, keys = 0;
    {
        ContestDbUse use;
        totals = WaScore(use.db());
        repeats = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
        keys = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE rtrim(sql_nPref) <> '';");
    }

    // The grid for a typed call: "now" is in the last half hour of the log;
    // the typed calls are the first 3 to 6 characters of calls of the log.
    const std::int64_t nowSeconds = Start + Span - 600;
    WaGridInput in;
    in.now = UtcFromMillis(nowSeconds * 1000);
    in.mode = wxT("CW ");
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<wxString> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        typed.push_back(call.Left(3 + rnd() % (call.length() - 2)));
    }
    const TimeRange window = WaHalfHourRange(WaHalfHour(nowSeconds / 60));
    std::size_t cells = 0;
    const int runs = 2000;
    const bench::Stats grid = bench::Measure(runs, [&](int i) {
        in.callText = typed[static_cast<std::size_t>(i) % typed.size()];
        cells += WaGrid(bench::Painted(in)).cells.size();
    });
    const bench::Stats bareGrid = bench::TimeBareGrid(runs, typed, window);
    // The grid with an empty call, each time right after a contact is
    // stored: its score reads the whole log.
    in.callText.clear();
    auto bare = std::make_unique<bench::BareGridReads>();
    const bench::EmptyGridFigures afterStore = bench::TimeEmptyGridAfterStore(
        50, [&](int i) { bench::StoreContact(nowSeconds + i, wxT(" 80 m "), in.mode, CallOf(DistinctCalls + i)); },
        [&]() { return bench::GridShown{WaGrid(bench::Painted(in)).cells.size(), 0}; }, *bare);
    bare.reset();
    const bench::Stats counting = bench::Measure(50, [&](int) {
        ContestDbUse use;
        WaScore(use.db());
    });

    std::printf("WARO log of %d contacts (%d repeats, %d not counted, %d keys, score %lld), rescored %s\n",
                contacts, repeats, invalid, keys, static_cast<long long>(totals.points) * totals.multipliers,
                rescore.outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    std::printf("load average: %s\n", bench::LoadAverage().c_str());
    bench::PrintRescore(rescore, "");
    std::printf("grid for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    bench::PrintGridRatio("WaGrid", grid, bareGrid, "  (target: one tick)");
    std::printf("grid with an empty call, right after a store (score box)\n");
    bench::PrintGridRow("empty call after store", afterStore.program, afterStore.bare, bench::EmptyGridGoal);
    std::printf("  of which the score of the whole log:             median %8.1f us  p99 %8.1f us\n", counting.median,
                counting.p99);

    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    bench::PaintersToolkit toolkit(argc, argv);
    for (const int contacts : LogSizes(argc, argv, 1, 1000))
        Run(contacts);
    return 0;
}
