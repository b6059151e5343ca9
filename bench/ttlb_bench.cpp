// Trans-Tasman Low Bands on a generated log: the logging grid's model for a
// typed call and the re-score of the whole log, each beside a bare SELECT of
// the same rows in the same run, with their ratio.
//
// The grid run is the program's own TtGrid for a typed call (the contacts of
// the repeat window on the band of every station whose base call begins with
// the typed one, every contact of exactly that station, the verdict); its
// bare run sends the two SELECTs of those rows on an open connection and
// steps through them.  The re-score is the program's own pass over all
// bands; its bare run is one SELECT of every row.
//
//   DISPLAY=:1 build/bench/ttlb_bench [contacts]      (default 100000)
#include "bench_grid.h"
#include "bench_log.h"
#include "contests/ttlbc.h"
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

using bench::Measure;
using bench::Stats;
using bench::Typed;


const char* const Bands[] = {"160 m ", " 80 m ", " 40 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};
const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "VK9",
                             "ZL1", "ZL2", "ZL3", "ZL4", "ZL7", "P29", "JA1"};
constexpr int DistinctCalls = 20000;
constexpr std::int64_t Start = 1783152000;  // 2026-07-04 08:00:00 UTC

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 16], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

// A log as an import leaves it: blank status, no points and no keys, six
// hours of contacts in time order.
void Generate(int contacts)
{
    std::mt19937 rng(11);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * 6 * 3600 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxString::FromUTF8(Bands[rng() % 3]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[rng() % 3]);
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

}  // namespace

int main(int argc, char** argv)
{
    bench::PaintersToolkit toolkit(argc, argv);
    const int contacts = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    const std::string folder = bench::OpenBenchLog("ttlb", TtContestNumber);
    if (folder.empty())
        return 1;
    Generate(contacts);
    const bench::RescoreTimes rescore = bench::TimeRescore(TtContestNumber);
    std::int64_t score = 0;
    int repeats = 0, invalid = 0, keys = 0;
    {
        ContestDbUse use;
        score = TtScore(use.db());
        repeats = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
        keys = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE rtrim(sql_nPref) <> '';");
    }

    // The grid for a typed call: "now" is in the last block of the log; the
    // typed calls are the first 3 to 6 characters of calls of the log.
    const std::int64_t nowSeconds = Start + 6 * 3600 - 600;
    TtGridInput in;
    in.now = UtcFromMillis(nowSeconds * 1000);
    in.mode = wxT("CW ");
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<Typed> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        typed.push_back({call.Left(3 + rnd() % (call.length() - 2)), wxString::FromUTF8(Bands[rnd() % 3])});
    }
    const TimeRange window = TtRepeatRange(nowSeconds / 60);
    std::size_t cells = 0;
    const int runs = 2000;
    const Stats grid = Measure(runs, [&](int i) {
        const Typed& t = typed[static_cast<std::size_t>(i) % typed.size()];
        in.callText = t.call;
        in.band = t.band;
        cells += TtGrid(bench::Painted(in)).cells.size();
    });
    const Stats bareGrid = bench::TimeBareGrid(runs, typed, window);
    // The grid with an empty call, each time right after a contact is
    // stored: its block score reads the whole log.
    in.callText.clear();
    in.band = wxString::FromUTF8(Bands[0]);
    auto bare = std::make_unique<bench::BareGridReads>();
    const bench::EmptyGridFigures afterStore = bench::TimeEmptyGridAfterStore(
        50, [&](int i) { bench::StoreContact(nowSeconds + i, in.band, in.mode, CallOf(DistinctCalls + i)); },
        [&]() { return bench::GridShown{TtGrid(bench::Painted(in)).cells.size(), 0}; }, *bare);
    bare.reset();
    const Stats counting = Measure(50, [&](int) {
        ContestDbUse use;
        TtScore(use.db());
    });

    std::printf("Trans-Tasman log of %d contacts (%d repeats, %d not counted, %d keys, score %lld), rescored %s\n",
                contacts, repeats, invalid, keys, static_cast<long long>(score),
                rescore.outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    bench::PrintRescore(rescore, "");
    std::printf("grid for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    bench::PrintGridRatio("TtGrid", grid, bareGrid, "");
    std::printf("grid with an empty call, right after a store (score box and summary)\n");
    bench::PrintGridRow("empty call after store", afterStore.program, afterStore.bare, bench::EmptyGridGoal);
    std::printf("  of which the block score and summary counters:  median %8.1f us  p99 %8.1f us\n", counting.median,
                counting.p99);

    bench::CloseBenchLog(folder);
    return 0;
}
