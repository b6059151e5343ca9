// The review grid on generated Remembrance Day and ALARA logs of 10,000
// and 100,000 contacts: the first fill (the log read in time order, the
// rows the filter shows, the row keys, the claimed score and the cells of
// one screen) and a filter change to "Ph", each beside a bare SELECT of the
// same columns of the rows shown, in the same order, stepped through every
// row and column on a connection of its own.  Prints median and 99th
// percentile of each and the ratio of the medians.  Target: at most 3x.
//
//   build/bench/review_bench [contacts...]
#include "bench_log.h"
#include "bench_support.h"
#include "core/contact_store.h"
#include "review/review_grid.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG", "FM "};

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
        r.Band = wxString::FromUTF8(Bands[i % 6]);
        r.iBand = wxString::Format(wxT("%6d"), 2 + 5 * (i % 6));
        r.Mode = wxString::FromUTF8(Modes[i % 4]);
        r.callSign = r.homeSign = wxString::Format(wxT("VK%d%c%c%c"), i % 10, 'A' + i % 26, 'A' + (i / 26) % 26,
                                                   'A' + (i / 676) % 26);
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

// The fill as the dialog does it: the grid, its row keys and one screen.
void Fill(const ReviewLayout& layout, const char* filter)
{
    ReviewChoices choices;
    choices.filter = wxString::FromUTF8(filter);
    ReviewGrid grid;
    LoadReviewGrid(layout, choices, grid);
    const wxArrayString seqs = grid.Seqs();
    for (std::size_t r = 0; r < 21 && r < grid.RowCount(); ++r)
        grid.Cells(r);
    if (seqs.size() != grid.RowCount())
        std::printf("?");
}

// The same columns of the rows shown, in time order, on a bare connection.
void BareSelect(sqlite3* db, const ReviewLayout& layout, const char* where)
{
    std::string sql = "SELECT ";
    bool first = true;
    for (const char* column : ReviewColumnsRead(layout, 0)) {
        sql += (first ? "" : ", ") + std::string(column);
        first = false;
    }
    sql += std::string(" FROM contLog ") + where + " ORDER BY sql_zDTime;";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    const int columns = sqlite3_column_count(st);
    long long bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
            sqlite3_column_text(st, c);
            bytes += sqlite3_column_bytes(st, c);
        }
    sqlite3_finalize(st);
    if (bytes < 0)
        std::printf("?");
}

void Print(const char* what, const bench::Stats& ours, const bench::Stats& bare)
{
    std::printf("  %-28s %9.1f ms (p99 %9.1f)   bare SELECT %8.1f ms (p99 %8.1f)   ratio %5.2f\n", what,
                ours.median / 1000, ours.p99 / 1000, bare.median / 1000, bare.p99 / 1000,
                bare.median > 0 ? ours.median / bare.median : 0);
}

void Run(int contest, const char* name, int contacts)
{
    const std::string folder = bench::OpenBenchLog("review", contest);
    if (folder.empty())
        return;
    Generate(contacts);
    const ReviewLayout& layout = *ReviewLayoutFor(DescriptorOf(contest));
    const std::string path = folder + "/QuonLog.db3";
    sqlite3* bare = nullptr;
    sqlite3_open_v2(path.c_str(), &bare, SQLITE_OPEN_READONLY, nullptr);
    const int runs = contacts > 50000 ? 7 : 21;
    Fill(layout, "All");  // warm the caches of both
    BareSelect(bare, layout, "");
    const bench::Stats fill = bench::Measure(runs, [&](int) { Fill(layout, "All"); });
    const bench::Stats fillBare = bench::Measure(runs, [&](int) { BareSelect(bare, layout, ""); });
    const bench::Stats filter = bench::Measure(runs, [&](int) { Fill(layout, "Ph"); });
    const bench::Stats filterBare = bench::Measure(
        runs, [&](int) { BareSelect(bare, layout, "WHERE substr(sql_Mode,1,1) NOT IN ('C','D')"); });
    sqlite3_close(bare);
    std::printf("%s, %d contacts:\n", name, contacts);
    Print("grid fill (All)", fill, fillBare);
    Print("filter change (Ph)", filter, filterBare);
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    std::printf("Review grid, load %s\n", LoadAverage().c_str());
    for (int contacts : LogSizes(argc, argv, 1, 100)) {
        Run(1, "Remembrance Day", contacts);
        Run(11, "ALARA", contacts);
    }
    std::printf("Target: at most 3x the bare SELECT.\n");
    return 0;
}
