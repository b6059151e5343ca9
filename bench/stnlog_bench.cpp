// The Station Log on a generated log: one grid redraw for a typed call and
// one build of the worked list, each beside a bare SELECT of the same rows in
// the same run, with their ratio.
//
// The redraw is the program's own SlGrid for a typed call (the contacts of
// every station whose base call begins with it, in call order, the counts
// and the earlier contacts of exactly that station) and the text of every
// cell it lists, measured one pixel a character; its bare run sends the
// SELECT of those rows on an open connection and steps through them.  The
// worked list is the program's own LoadWorkedList ("All" bands, "All"
// modes); its bare run is one SELECT of the columns it reads, in its order.
//
//   build/bench/stnlog_bench [contacts]      (default 100000)
#include "contests/stnlog.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "windows/worked_model.h"

#include "bench_log.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// The SELECT of the rows the grid reads for a typed call.
void BareGrid(wxSQLite3Database& db, const wxString& typed)
{
    const wxString base = arCall(typed).GetBaseCall();
    wxSQLite3Statement st = db.PrepareStatement(
        wxString::Format(wxT("SELECT %s FROM contLog WHERE sql_homeSign >= ? AND sql_homeSign < ? "
                             "ORDER BY sql_homeSign, sql_bDTime, sql_rowId;"),
                         wxString::FromUTF8(GridColumns)));
    st.Bind(1, base);
    st.Bind(2, base + wxUniChar(0x10FFFF));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        for (int c = 0; c < 11; ++c)
            rs.GetAsString(c);
}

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

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const int contacts = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    const std::string folder = bench::OpenBenchLog("stnlog", SlContestNumber, nullptr);
    if (folder.empty())
        return 1;
    Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());

    // Grid redraws for typed calls: the first 3 to 6 characters of calls of
    // the log, on 20 m in HF.
    SlGridInput in;
    in.category = wxT("H F/Open");
    in.band = wxT(" 20 m ");
    in.mode = wxT("SSB");
    in.rowCount = 20;
    std::mt19937 rnd(7);
    std::vector<wxString> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        typed.push_back(call.Left(3 + rnd() % (call.length() - 2)));
    }
    std::size_t cells = 0;
    const int runs = 1000;
    const TextWidth width = CharacterWidth;
    const bench::Stats grid = bench::Measure(runs, [&](int i) {
        in.callText = typed[static_cast<std::size_t>(i) % typed.size()];
        const SlGridModel m = SlGrid(in);
        for (std::size_t c = 0; c < m.shown.size(); ++c)
            SlGridLine(m.shown[c], m.dateShown[c], width);
        cells += m.shown.size();
    });
    wxSQLite3Database plain;
    plain.Open(ContestDbPath());
    PrepareContestConnection(plain);
    const bench::Stats bareGrid =
        bench::Measure(runs, [&](int i) { BareGrid(plain, typed[static_cast<std::size_t>(i) % typed.size()]); });
    plain.Close();
    // With no call: the whole band in the grid (its lines made as the grid
    // shows them) and the summary counts of the range.
    in.callText.clear();
    std::size_t bandCells = 0;
    const bench::Stats empty = bench::Measure(20, [&](int) { bandCells = SlGrid(in).shown.size(); });

    // The worked list, all bands and modes.
    WorkedRequest request;
    request.contest = SlContestNumber;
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
    std::printf("grid redraw for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    std::printf("  SlGrid and the cells' text:      median %8.1f us  p99 %8.1f us\n", grid.median, grid.p99);
    std::printf("  bare SELECT of the same rows:    median %8.1f us  p99 %8.1f us\n", bareGrid.median, bareGrid.p99);
    std::printf("  ratio: median %.2f  p99 %.2f  (one tick is 250000 us)\n",
                grid.median / std::max(bareGrid.median, 0.001), grid.p99 / std::max(bareGrid.p99, 0.001));
    std::printf("grid with no call (%zu contacts on the band, summary of the range): median %8.1f us  p99 %8.1f us\n",
                bandCells, empty.median, empty.p99);
    std::printf("worked list, all bands and modes (%zu stations)\n", stations);
    std::printf("  LoadWorkedList:                  median %8.1f ms\n", worked.median / 1000);
    std::printf("  bare SELECT of its columns:      best   %8.1f ms\n", bareList);
    std::printf("  ratio: %.2f\n", worked.median / 1000 / std::max(bareList, 0.001));

    bench::CloseBenchLog(folder);
    return 0;
}
