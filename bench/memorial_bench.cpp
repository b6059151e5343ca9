// The NZART Memorial contest on a generated 100,000-contact log: the logging
// grid's redraw for a typed call (the contest's own grid function on the
// shared connection: the hour's listing, the other contacts, the verdict with
// its neighbour, repeat and key lookups, the cells) beside the bare queries
// of the same rows, and the re-score beside one bare SELECT of all rows.
// Prints each time and the ratio.
//
//   DISPLAY=:1 build/bench/memorial_bench [contacts ...]      (default 10000 and 100000)
#include "bench_grid.h"
#include "bench_log.h"
#include "bench_support.h"
#include "contests/memlc.h"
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
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const Areas[] = {"ZL1", "ZL2", "ZL3", "ZL4", "ZM1", "ZM2", "VK2", "VK3", "FK8", "W1", "JA1"};
constexpr int AreaCount = static_cast<int>(sizeof(Areas) / sizeof(Areas[0]));
constexpr int DistinctCalls = 30000;
// The log spans two days; the redraws are timed in its busiest hours.
const std::int64_t Start = 1785571200;  // 2026-08-01 08:00:00 UTC

wxString BaseOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % AreaCount], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

// A log as an import leaves it: every contact with a blank status, no points
// and no keys, in time order; one contact in four the station just worked,
// in the other mode.
void Generate(int contacts)
{
    std::mt19937 rng(23);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.ExecuteUpdate("DELETE FROM contLog;");
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    wxString last;
    bool cw = false;
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * 2 * 86400 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxT(" 80 m ");
        r.iBand = BandToMHz(r.Band);
        if (last.empty() || rng() % 4 != 0) {
            last = BaseOf(static_cast<int>(rng() % DistinctCalls));
            cw = rng() % 2 == 0;
        } else {
            cw = !cw;
        }
        r.Mode = cw ? wxT("CW ") : wxT("SSB");
        r.callSign = rng() % 8 == 0 ? last + wxT("/P") : last;
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.nPref = wxT(" ");
        r.rptSent = cw ? wxT("599") : wxT("59");
        r.nmbSent = wxString::Format(wxT("%.03d"), i % 1000);
        r.rptRcvd = r.rptSent;
        r.nmbRcvd = wxString::Format(wxT("%.03d"), static_cast<int>(rng() % 1000));
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

struct Typed {
    wxString call;
    UtcTime now;
};

// Typed calls of 3 to 6 characters at times spread over the log.
std::vector<Typed> TypedCalls()
{
    std::mt19937 rng(5);
    std::vector<Typed> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString base = BaseOf(static_cast<int>(rng() % DistinctCalls));
        const std::int64_t t = Start + static_cast<std::int64_t>(rng() % (2 * 86400));
        typed.push_back({base.Left(3 + rng() % (base.length() - 2)), UtcFromMillis(t * 1000)});
    }
    return typed;
}

// The rows a redraw for a typed call reads, stepped through on a connection
// of their own with the statements prepared once: the hour's contacts of the
// stations that begin with the typed text, every contact of that station,
// the neighbour before now, the station's contacts in the mode and hour, and
// one key.
class TypedGridReads {
public:
    TypedGridReads()
    {
        const char* const columns =
            "sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_Points, "
            "sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Seq, sql_nPref, sql_nCtry";
        db_.Open(ContestDbPath());
        PrepareContestConnection(db_);
        listing_ = db_.PrepareStatement(wxString::Format(
            wxT("SELECT %s FROM contLog WHERE sql_zDTime >= ? AND sql_zDTime < ? AND sql_homeSign >= ? AND "
                "sql_homeSign < ? ORDER BY sql_homeSign, sql_zDTime, sql_rowId;"),
            columns));
        station_ = db_.PrepareStatement(wxString::Format(
            wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime, sql_rowId;"), columns));
        before_ = db_.PrepareStatement(
            "SELECT sql_callSign, sql_Mode, sql_zDTime, sql_Status FROM contLog WHERE sql_zDTime <= ? "
            "ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
        same_ = db_.PrepareStatement(
            "SELECT sql_callSign, sql_Status, sql_zDTime FROM contLog WHERE sql_homeSign = ? AND sql_Mode = ? AND "
            "sql_zDTime >= ? AND sql_zDTime < ?;");
        key_ = db_.PrepareStatement("SELECT 1 FROM contLog WHERE sql_nPref = ? LIMIT 1;");
    }
    ~TypedGridReads()
    {
        for (wxSQLite3Statement* st : {&listing_, &station_, &before_, &same_, &key_})
            st->Finalize();
        db_.Close();
    }
    TypedGridReads(const TypedGridReads&) = delete;
    TypedGridReads& operator=(const TypedGridReads&) = delete;

    void Read(const Typed& t, const wxString& mode)
    {
        const wxString now = FormatContactTime(t.now);
        const wxString hour = now.Left(13);
        const wxString end = wxString(wxUniChar(0x10FFFF));
        listing_.Bind(1, hour);
        listing_.Bind(2, hour + end);
        listing_.Bind(3, t.call);
        listing_.Bind(4, t.call + end);
        bench::StepAndReset(listing_);
        station_.Bind(1, t.call);
        bench::StepAndReset(station_);
        before_.Bind(1, now);
        bench::StepAndReset(before_);
        same_.Bind(1, t.call);
        same_.Bind(2, mode);
        same_.Bind(3, hour);
        same_.Bind(4, hour + end);
        bench::StepAndReset(same_);
        key_.Bind(1, t.call.Left(3) + wxT(" ") + mode);
        bench::StepAndReset(key_);
    }

private:
    wxSQLite3Database db_;
    wxSQLite3Statement listing_, station_, before_, same_, key_;
};

void Run(int contacts)
{
    const std::string folder = bench::OpenBenchLog("memorial", MeContestNumber, "ZL2OWN");
    if (folder.empty())
        return;
    Config().cf_ZlStn = 1;
    std::printf("NZART Memorial, %d contacts; load %s\n\n", contacts, bench::LoadAverage().c_str());

    Generate(contacts);

    // The re-score beside one bare SELECT of all rows.
    const bench::RescoreTimes rescore = bench::TimeRescore(MeContestNumber);
    {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        std::printf("re-score (%d consecutive, %d repeats, %d not counted, %d outside the Pacific, %d keys), %s\n",
                    db.ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'C';"),
                    db.ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';"),
                    db.ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';"),
                    db.ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'S';"),
                    db.ExecuteScalar("SELECT count(*) FROM contLog WHERE rtrim(sql_nPref) <> '';"),
                    rescore.outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT rescored");
    }
    std::printf("  bare SELECT of all rows          %8.1f ms\n", rescore.bare);
    std::printf("  re-score, never scored before    %8.1f ms  ratio %5.2f\n", rescore.first,
                rescore.first / rescore.bare);
    std::printf("  re-score of the scored log       %8.1f ms  ratio %5.2f\n\n", rescore.again,
                rescore.again / rescore.bare);

    // The grid redraw for a typed call.
    const std::vector<Typed> typed = TypedCalls();
    const int runs = 1000;
    double cells = 0;
    const bench::Stats redraw = bench::Measure(runs, [&](int i) {
        const Typed& t = typed[static_cast<std::size_t>(i) % typed.size()];
        MeGridInput in;
        in.callText = t.call;
        in.mode = i % 2 ? wxT("CW ") : wxT("SSB");
        in.now = t.now;
        in.rowCount = 20;
        cells += static_cast<double>(MeGrid(bench::Painted(in)).cells.size());
    });
    const bench::Stats plain = [&] {
        TypedGridReads reads;
        return bench::Measure(runs, [&](int i) {
            reads.Read(typed[static_cast<std::size_t>(i) % typed.size()], i % 2 ? wxT("CW ") : wxT("SSB"));
        });
    }();
    std::printf("grid redraw for a typed call, %d runs of 3 to 6 characters (%.1f cells a run)\n", runs,
                cells / runs);
    std::printf("  redraw (shared connection, queries, verdict, cells): median %8.1f us  p99 %8.1f us\n",
                redraw.median, redraw.p99);
    std::printf("  bare queries of the same rows:                       median %8.1f us  p99 %8.1f us\n",
                plain.median, plain.p99);
    std::printf("  ratio: median %.2f  p99 %.2f;  the p99 redraw %s inside one tick (250000 us)"
                " and %s inside a frame (16000 us)\n",
                redraw.median / std::max(plain.median, 0.001), redraw.p99 / std::max(plain.p99, 0.001),
                redraw.p99 < 250000 ? "stays" : "does NOT stay", redraw.p99 < 16000 ? "stays" : "does NOT stay");

    // The redraw with the call field empty, right after each logged
    // contact: the hour's contacts and the score of the whole log.
    const std::int64_t end = Start + 2 * 86400;
    MeGridInput empty;
    empty.mode = wxT("SSB");
    empty.rowCount = 20;
    auto bare = std::make_unique<bench::BareGridReads>();
    const bench::EmptyGridFigures afterStore = bench::TimeEmptyGridAfterStore(
        100,
        [&](int i) {
            empty.now = UtcFromMillis((end + i) * 1000);
            bench::StoreContact(end + i, wxT(" 80 m "), empty.mode, BaseOf(DistinctCalls + i));
        },
        [&]() { return bench::GridShown{MeGrid(bench::Painted(empty)).cells.size(), 0}; }, *bare);
    bare.reset();
    std::printf("grid redraw with the call field empty, right after a store (score of the whole log)\n");
    bench::PrintGridRow("empty call after store", afterStore.program, afterStore.bare, bench::EmptyGridGoal);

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
