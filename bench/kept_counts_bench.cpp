// The kept totals of the log after another station's edit and delete, on
// generated Remembrance Day logs of 1,000 and 100,000 contacts
// (bench_contests.h): another connection on the same file edits one contact
// (its band and points) or deletes one, then the program's shared connection
// reads its kept totals (ReadLogTotals, the read of every grid redraw),
// which follow the changed rows alone.  Beside it the bare baseline: a
// prepared SELECT of the changed row by its key on the program's own
// connection, prepared before the clock starts and run first after the
// other connection's commit (it pays the reload of the page cache that
// commit emptied); and, for reference, a count
// of the whole log (CountLogTotals), what a change of a row counted cost
// the read before.  Prints median and 99th percentile of each, the ratio to
// the baseline, and the median at 100,000 against the same at 1,000 (goal:
// at most 1.5 times).
//
//   build/bench/kept_counts_bench [contacts ...]
#include "bench_contests.h"
#include "bench_support.h"
#include "core/log_totals.h"

#include <wx/init.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using bench::Stats;

constexpr int Runs = 200;

struct Figures {
    Stats program, bare, whole;
};

// Each run: another connection changes one contact (`change` with the row
// id bound), then the kept totals are read.
Figures Run(wxSQLite3Database& other, const char* change, std::int64_t firstRow)
{
    wxSQLite3Database& shared = ContestDbUse().db();
    sqlite3_stmt* bare = nullptr;
    sqlite3_prepare_v2(HandleOf(shared), "SELECT * FROM contLog WHERE sql_rowId = ?;", -1, &bare, nullptr);
    ReadLogTotals(shared);  // counted once, as at the start
    std::vector<double> program, bareUs, whole;
    for (int i = 0; i < Runs; ++i) {
        const std::int64_t row = firstRow + i;
        wxSQLite3Statement st = other.PrepareStatement(wxString::FromUTF8(change));
        st.Bind(1, wxLongLong(row));
        st.ExecuteUpdate();
        bareUs.push_back(bench::Millis([&]() {
                             sqlite3_bind_int64(bare, 1, row);
                             while (sqlite3_step(bare) == SQLITE_ROW)
                                 for (int c = 0; c < sqlite3_column_count(bare); ++c)
                                     sqlite3_column_text(bare, c);
                             sqlite3_reset(bare);
                         }) *
                         1000);
        program.push_back(bench::Millis([&]() {
                              ContestDbUse use;
                              ReadLogTotals(use.db());
                          }) *
                          1000);
        if (i % 20 == 0)
            whole.push_back(bench::Millis([&]() {
                                ContestDbUse use;
                                CountLogTotals(use.db());
                            }) *
                            1000);
    }
    sqlite3_finalize(bare);
    return {bench::Summarise(program), bench::Summarise(bareUs), bench::Summarise(whole)};
}

void Report(const char* what, const Figures& f)
{
    std::printf("   %-26s median %8.1f us  p99 %8.1f us | bare median %6.1f us  p99 %6.1f us | ratio median %6.2f | "
                "whole-log count median %9.1f us\n",
                what, f.program.median, f.program.p99, f.bare.median, f.bare.p99,
                f.program.median / std::max(f.bare.median, 0.001), f.whole.median);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const std::vector<int> sizes = LogSizes(argc, argv, 1, 1000);
    std::printf("Kept totals after another station's edit or delete; load %s\n", bench::LoadAverage().c_str());
    const bench::BenchContest* rd = nullptr;
    for (const bench::BenchContest& c : bench::BenchContests())
        if (std::string(c.tag) == "RD")
            rd = &c;
    if (!rd)
        return 1;
    std::map<std::string, std::map<int, double>> medians;
    for (int contacts : sizes) {
        const std::string folder = bench::OpenBenchLog(rd->tag, rd->number, rd->ownCall);
        if (folder.empty())
            return 1;
        bench::ConfigureStation(*rd);
        bench::GenerateLog(*rd, contacts, false);
        wxSQLite3Database other;
        other.Open(ContestDbPath());
        std::printf("RD %d contacts | load %s\n", contacts, bench::LoadAverage().c_str());
        const Figures edit = Run(other,
                                 "UPDATE contLog SET sql_Band = CASE sql_Band WHEN ' 40 m ' THEN ' 80 m ' ELSE ' 40 m ' "
                                 "END, sql_Points = '2' WHERE sql_rowId = ?;",
                                 1);
        Report("an edit of a contact", edit);
        const Figures del = Run(other, "DELETE FROM contLog WHERE sql_rowId = ?;", 1 + Runs);
        Report("a delete of a contact", del);
        medians["edit"][contacts] = edit.program.median;
        medians["delete"][contacts] = del.program.median;
        other.Close();
        bench::CloseBenchLog(folder);
    }
    if (sizes.size() > 1)
        for (const auto& [what, bySize] : medians) {
            const double first = bySize.begin()->second, last = bySize.rbegin()->second;
            const double ratio = last / std::max(first, 0.001);
            std::printf("%-7s %d against %d contacts: ratio of medians %.2f (goal 1.5)  %s\n", what.c_str(),
                        bySize.rbegin()->first, bySize.begin()->first, ratio, ratio <= 1.5 ? "within" : "ABOVE");
        }
    return 0;
}
