// The Station Log on a generated log: one grid redraw for a typed call and
// one build of the worked list, each beside a bare SELECT of the same rows in
// the same run, with their ratio.
//
// The redraw is the program's own SlGrid for a call as it is typed, one
// character after the other (the band's contacts of every station whose base
// call begins with it, in call order, as many as the grid shows, and the
// earlier contacts of exactly that station) and the text of the cells of the
// column it shows, measured as the painter measures them (on a display); its bare run steps through as many
// rows of the same columns whose base call begins with it, and those of
// exactly that call, with statements prepared once before the clock starts
// on a connection of their own.  The worked list is the program's own LoadWorkedList ("All" bands, "All"
// modes); its bare run is one SELECT of the columns it reads, in its order.
//
//   DISPLAY=:1 build/bench/stnlog_bench [contacts...]      (default 10000 100000)
#include "contests/contest_table.h"
#include "contests/stnlog.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "windows/worked_model.h"

#include "bench_grid.h"
#include "bench_log.h"
#include "bench_support.h"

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
#include <unistd.h>
#include <vector>

namespace {

const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "ZL1", "ZL2", "JA1", "W1"};
constexpr int DistinctCalls = 20000;
constexpr std::int64_t Start = 1767225600;  // 2026-01-01 00:00:00 UTC

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 12], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

// A year of everyday contacts on every station-log band and mode.
void Generate(int contacts)
{
    std::mt19937 rng(27);
    std::vector<wxString> bands = SlBandSet(true);
    for (const wxString& b : SlBandSet(false))
        bands.push_back(b);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t end = Start + static_cast<std::int64_t>(i) * 365 * 86400 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(end / 60, static_cast<int>(end % 60));
        const std::int64_t start = end - static_cast<std::int64_t>(rng() % 600);
        r.bDTime = MinuteText(start / 60, static_cast<int>(start % 60));
        r.Band = bands[rng() % bands.size()];
        r.iBand = BandToMHzAll(r.Band);
        r.Mode = wxString::FromUTF8(SlModes[rng() % 5]);
        r.callSign = CallOf(static_cast<int>(rng() % DistinctCalls));
        if (rng() % 10 == 0)
            r.callSign += wxT("/P");
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.rptSent = wxT("59");
        r.rptRcvd = wxT("57");
        r.Name = rng() % 3 == 0 ? wxString(wxT("a comment")) : wxString();
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

const char* const GridColumns =
    "sql_Seq, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, sql_bDTime, sql_zDTime, sql_rptSent, "
    "sql_rptRcvd, sql_Name";

// The SELECT of the worked list's columns in its order, every text touched.
double BareWorked(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    long long bytes = 0;
    const auto t0 = std::chrono::steady_clock::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT sql_zDTime, sql_callSign, sql_Status, sql_Band, sql_iBand, sql_Mode, sql_ALctr4, "
                       "sql_Heading, sql_homeSign, sql_bDTime FROM contLog ORDER BY sql_homeSign, sql_bDTime;",
                       -1, &st, nullptr);
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
            sqlite3_column_text(st, c);
            bytes += sqlite3_column_bytes(st, c);
        }
    sqlite3_finalize(st);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    sqlite3_close(db);
    if (bytes < 0)
        std::printf("?");
    return ms;
}

bool Run(int contacts)
{
    const std::string folder = bench::OpenBenchLog("stnlog", SlContestNumber, nullptr);
    if (folder.empty())
        return false;
    Generate(contacts);
    ResetContestDb();  // the program starts with the log on disk
    const std::string path = std::string(ContestDbPath().utf8_str());

    // Grid redraws for calls of the log as they are typed, on 20 m in HF,
    // the cursor after the last contact.
    SlGridInput in;
    in.category = wxT("H F/Open");
    in.band = wxT(" 20 m ");
    in.mode = wxT("SSB");
    in.tableOrder = 1;
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<wxString> typed;
    for (int i = 0; i < 80; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        for (std::size_t n = 1; n <= call.length(); ++n)
            typed.push_back(call.Left(n));
    }
    auto bare = std::make_unique<bench::BareGridReads>(GridColumns);
    // A contact stored on the band before each new call, after the log's last.
    const std::int64_t end = Start + 365 * 86400;
    int stored = 0;
    const auto logQso = [&]() {
        bench::StoreContact(end + stored, in.band, in.mode, CallOf(DistinctCalls + stored));
        ++stored;
    };
    const bench::TypedGridFigures grid = bench::TimeTypedGrid(
        typed.size(),
        [&](std::size_t i) {
            in.callText = typed[i];
            const SlGridModel m = SlGrid(in);
            bench::MakeSlShownLines(m, in.rowCount, bench::PaintersToolkit::CellWidth());
            return bench::GridShown{m.shown.size(), m.others.size()};
        },
        [&](std::size_t i) { return typed[i]; }, *bare, [&](std::size_t) { logQso(); });
    // With no call, right after each contact stored: the band's window in
    // the grid (its lines made as the grid shows them) and the summary
    // counts of the range.
    in.callText.clear();
    SlGrid(in);  // the first counts the kept totals
    const bench::EmptyGridFigures empty = bench::TimeEmptyGridAfterStore(
        100, [&](int) { logQso(); },
        [&]() {
            const SlGridModel m = SlGrid(in);
            bench::MakeSlShownLines(m, in.rowCount, bench::PaintersToolkit::CellWidth());
            return bench::GridShown{m.shown.size(), m.others.size()};
        },
        *bare);
    bare.reset();

    // The worked list, all bands and modes.
    WorkedRequest request;
    request.contest = &DescriptorOf(SlContestNumber);
    request.builder = WorkedBuilder::StationLog;
    request.frameBand = wxT(" 20 m ");
    request.frameMode = wxT("SSB");
    std::size_t stations = 0;
    BareWorked(path);  // warm the file cache for both
    const bench::Stats worked = bench::Measure(10, [&](int) {
        WorkedList list;
        LoadWorkedList(request, list);
        stations = list.RowCount();
    });
    double bareList = 1e9;
    for (int i = 0; i < 10; ++i)
        bareList = std::min(bareList, BareWorked(path));

    std::printf("Station log of %d contacts (load %s)\n", contacts, bench::LoadAverage().c_str());
    std::printf("  grid redraw for a typed call (%zu prefixes once, a contact stored before each of %zu calls, %.1f cells shown a redraw)\n",
                typed.size(), grid.stores, grid.cells);
    bench::PrintGridRow("SlGrid and cells' text", grid.program, grid.bare, bench::TypedGridGoal);
    const bool met = bench::TypedGridGoalMet(grid);
    std::printf("    goal %s\n", met ? "met" : "MISSED");
    std::printf("  grid with no call, right after a store (%.0f cells shown, summary of the range)\n", empty.cells);
    bench::PrintGridRow("empty call after store", empty.program, empty.bare, bench::EmptyGridGoal);
    std::printf("  worked list, all bands and modes (%zu stations)\n", stations);
    std::printf("    LoadWorkedList:                  median %8.1f ms\n", worked.median / 1000);
    std::printf("    bare SELECT of its columns:      best   %8.1f ms\n", bareList);
    std::printf("    ratio: %.2f\n", worked.median / 1000 / std::max(bareList, 0.001));

    bench::CloseBenchLog(folder);
    return met;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::PaintersToolkit toolkit(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool met = true;
    for (int contacts : LogSizes(argc, argv, 1, 1000))
        met = Run(contacts) && met;
    return met ? 0 : 1;
}
