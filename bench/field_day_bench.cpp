// The two field days on generated logs: the logging grid's model for a
// typed call and the re-score of the whole log, each beside a bare SELECT of
// the same rows in the same run, with their ratio.
//
// The grid runs are the program's own ZqGrid and WqGrid for a typed call
// (the contacts of the current block or hour on the band of every station
// whose base call begins with the typed one, every contact of exactly that
// station, the verdict); their bare runs send the two SELECTs of those rows
// on an open connection and step through them.  The re-scores are the
// program's own passes; their bare run is one SELECT of every row.
//
//   build/bench/field_day_bench [contacts]      (default 100000)
#include "bench_log.h"
#include "contests/wqfdc.h"
#include "contests/zqfdc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "core/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int DistinctCalls = 20000;
constexpr std::int64_t Span = 24 * 3600;
constexpr std::int64_t Start = 1772845200;  // 2026-03-07 01:00:00 UTC

struct Kind {
    const char* tag;
    int contest;
    const char* ownCall;
    std::vector<const char*> areas, bands, modes, received, names;
};

const Kind Tarquell{"zqfd",
                    ZqContestNumber,
                    "VK2OWN",
                    {"VK2", "VK3", "VK4", "VK5", "ZL1", "ZL2", "P29", "VK1", "VK6", "VK7", "VK8", "DL1", "VK2",
                     "VK3", "JA1", "VK4"},
                    {" 80 m ", " 40 m ", " 20 m ", "  6 m ", "  2 m ", " 70 cm"},
                    {"CW ", "SSB", "FM "},
                    {"012", "034P"},
                    {"QF56od", "QF22le near", "125", ""}};
const Kind Felsk{"wqfd",
                 WqContestNumber,
                 "ZL2OWN",
                 {"ZL1", "ZL2", "ZL3", "ZL4", "ZM1", "ZM2", "ZL6", "ZL1", "ZL2", "ZL3", "ZL4", "ZM4", "ZL2", "VK2",
                  "ZL3", "FW5"},
                 {" 80 m ", " 40 m "},
                 {"CW ", "SSB"},
                 {"012/12", "034/07", "056/31", "078/00"},
                 {""}};

wxString CallOf(const Kind& k, int n)
{
    return wxString::Format(wxT("%s%c%c%c"), k.areas[static_cast<std::size_t>(n) % k.areas.size()], 'A' + n % 26,
                            'A' + (n / 26) % 26, 'A' + (n / 676) % 26);
}

// A log as an import leaves it: blank status, no points and no keys, a day
// of contacts in time order.
void Generate(const Kind& k, int contacts)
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
        r.Band = wxString::FromUTF8(k.bands[rng() % k.bands.size()]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(k.modes[rng() % k.modes.size()]);
        r.callSign = CallOf(k, static_cast<int>(rng() % DistinctCalls));
        if (rng() % 10 == 0)
            r.callSign += wxT("/P");
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.nPref = wxT(" ");
        r.rptSent = wxT("599");
        r.nmbSent = wxString::Format(wxT("%.03d"), i % 1000);
        r.rptRcvd = wxT("599");
        r.nmbRcvd = wxString::FromUTF8(k.received[rng() % k.received.size()]);
        r.Name = wxString::FromUTF8(k.names[rng() % k.names.size()]);
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

template <typename Input, typename Grid>
void Run(const Kind& k, int contacts, const HourBlocks& blocks, Grid grid)
{
    const std::string folder = bench::OpenBenchLog(k.tag, k.contest, k.ownCall);
    if (folder.empty())
        return;
    Config().cf_ZlStn = k.contest == WqContestNumber ? 1 : 0;
    Config().cf_VkStn = 0;  // a station outside VK: the area rule works too
    SetField(Config().cf_Branch, wxT("07"));
    SetField(Config().cf_ActvLctr, wxT("QF56od"));
    Generate(k, contacts);
    const bench::RescoreTimes rescore = bench::TimeRescore(k.contest);
    int repeats = 0, invalid = 0;
    {
        ContestDbUse use;
        repeats = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
    }

    // The grid for a typed call on a band: "now" in the last hour of the
    // log; the typed calls are the first 3 to 6 characters of calls of the log.
    const std::int64_t nowSeconds = Start + Span - 600;
    Input in;
    in.now = UtcFromMillis(nowSeconds * 1000);
    in.mode = wxT("CW ");
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<bench::Typed> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(k, static_cast<int>(rnd() % DistinctCalls));
        typed.push_back({call.Left(3 + rnd() % (call.length() - 2)), wxString::FromUTF8(k.bands[rnd() % k.bands.size()])});
    }
    const TimeRange window = BlockWindowRange(blocks, nowSeconds / 60);
    std::size_t cells = 0;
    const int runs = 2000;
    const bench::Stats gridTimes = bench::Measure(runs, [&](int i) {
        const bench::Typed& t = typed[static_cast<std::size_t>(i) % typed.size()];
        in.callText = t.call;
        in.band = t.band;
        cells += grid(in).cells.size();
    });
    const bench::Stats bareGrid = bench::TimeBareGrid(runs, typed, window);

    std::printf("%s log of %d contacts (%d repeats, %d not counted), rescored %s\n", k.tag, contacts, repeats,
                invalid, rescore.outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    bench::PrintRescore(rescore, "  (target at most 5)");
    std::printf("grid for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    bench::PrintGridRatio(k.contest == ZqContestNumber ? "ZqGrid" : "WqGrid", gridTimes, bareGrid,
                          "  (target inside one tick)");
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const int contacts = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    std::printf("load average: %s\n", bench::LoadAverage().c_str());
    Run<ZqGridInput>(Tarquell, contacts, ZqBlocks, [](const ZqGridInput& in) {
        ZqGridInput input = in;
        input.categoryBands = ZqCategoryBands(wxT("All Band"));
        return ZqGrid(input);
    });
    Run<WqGridInput>(Felsk, contacts, WqBlocks, [](const WqGridInput& in) { return WqGrid(in); });
    return 0;
}
