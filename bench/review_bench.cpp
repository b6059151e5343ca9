// The review window's fill on generated Remembrance Day and ALARA logs of
// 1,000 and 100,000 contacts, in its two parts:
// - the window's thread: the claimed score through the shared connection
//   and the grid taken as made (one screen of cells drawn); it must not grow
//   with the log: shown beside the same at the first size;
// - the read aside (any thread): the log read in time order on a connection
//   of its own, the rows the filter shows, the row keys, the claimed score,
//   the longest text of each column, beside a bare SELECT of the same
//   columns of the rows shown, in the same order, stepped through every row
//   and column on a connection of its own.
// Each for the first fill ("All") and a filter change to "Ph".  Prints
// median and 99th percentile of each and the ratio.  Targets: the window's
// part at most 1.5x the first size's, the read aside at most 3x the bare
// SELECT.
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
#include <map>
#include <string>
#include <vector>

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

// The fill's part on the window's thread: the score, then the grid made
// aside taken in place of the one shown (which the next fill's thread
// frees), and one screen of its cells.
void TakeFill(const ReviewLayout& layout, const char* filter, ReviewFill& made, ReviewGrid& shown,
              std::vector<ReviewGrid>& retired)
{
    ReviewChoices choices;
    choices.filter = wxString::FromUTF8(filter);
    std::int64_t score = 0;
    if (!ReadReviewScore(layout, choices, score))
        std::printf("?");
    retired.push_back(std::move(shown));  // freed by the next fill's thread
    shown = std::move(made.grid);
    for (std::size_t r = 0; r < 21 && r < shown.RowCount(); ++r)
        shown.Cells(r);
}

// The fill's read aside, as the window's worker makes it.
ReviewFill ReadAside(const ReviewLayout& layout, const char* filter)
{
    ReviewChoices choices;
    choices.filter = wxString::FromUTF8(filter);
    std::int64_t score = 0;
    ReadReviewScore(layout, choices, score);
    return ReadReviewFill(ContestDbPath(), LogFileToReadAside(), layout, choices, score);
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

void Print(const char* what, const bench::Stats& ours, const char* baseName, const bench::Stats& base)
{
    std::printf("  %-26s %9.2f ms (p99 %9.2f)   %s %8.2f ms (p99 %8.2f)   ratio %5.2f\n", what, ours.median / 1000,
                ours.p99 / 1000, baseName, base.median / 1000, base.p99 / 1000,
                base.median > 0 ? ours.median / base.median : 0);
}

// The window's part at the first size, by contest and filter.
std::map<std::string, bench::Stats> FirstSize;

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
    std::printf("%s, %d contacts:\n", name, contacts);
    for (const char* filter : {"All", "Ph"}) {
        const char* where = filter[0] == 'A' ? "" : "WHERE substr(sql_Mode,1,1) NOT IN ('C','D')";
        ReviewGrid shown;
        // Warm the caches of both; the score is kept from then on, as after
        // the program's start.
        ReviewFill made = ReadAside(layout, filter);
        std::vector<ReviewGrid> retired;
        TakeFill(layout, filter, made, shown, retired);
        BareSelect(bare, layout, where);
        std::vector<ReviewFill> fills;
        const bench::Stats aside = bench::Measure(runs, [&](int) { fills.push_back(ReadAside(layout, filter)); });
        const bench::Stats aloneBare = bench::Measure(runs, [&](int) { BareSelect(bare, layout, where); });
        std::size_t next = 0;
        const bench::Stats window =
            bench::Measure(runs, [&](int) { TakeFill(layout, filter, fills[next++ % fills.size()], shown, retired); });
        const std::string key = std::string(name) + filter;
        if (!FirstSize.count(key))
            FirstSize[key] = window;
        const std::string what = std::string("window's thread (") + filter + ")";
        Print(what.c_str(), window, "first size ", FirstSize[key]);
        const std::string read = std::string("read aside (") + filter + ")";
        Print(read.c_str(), aside, "bare SELECT", aloneBare);
    }
    sqlite3_close(bare);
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
    std::printf("Targets: the window's thread at most 1.5x the first size's; the read aside at most 3x the bare "
                "SELECT.\n");
    return 0;
}
