// The two NZART contests' paper logs on a generated log of 80 m and 40 m:
// the Felsk field day's summary sheet, branch page and contact pages, and
// the WARO log day by day; each read from the log, written whole and timed
// beside a bare SELECT of the same rows, with the ratio, at 10,000 and
// 100,000 contacts.
//
//   build/bench/nzart_logs_bench [contacts ...]      (default 10000 100000)
#include "bench_log.h"
#include "outputs/output_kit.h"
#include "outputs/waro_log.h"
#include "outputs/wqfd_log.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Base for both the contact times and the sequence numbers, so the whole log falls on one UTC day.
constexpr std::int64_t Start = 1770422400;  // 2026-02-07 00:00:00 UTC
const char* const Bands[] = {" 80 m ", " 40 m "};
const char* const Modes[] = {"CW ", "SSB"};
// Drawn evenly, so about six rows in nine have an empty status and one in nine each has a blank, D
// or I.
const char* const Statuses[] = {"", "", "", "", "", "", " ", "D", "I"};
const char* const Names[] = {"M: John Smith", "N: Ann", "O: Bob"};

// Fills the log that is currently open. The fixed seed makes every run at one size build the same
// rows, which keeps timings comparable; adding, dropping or reordering a draw from rng changes all
// the rows after it.
void Generate(int contacts)
{
    std::mt19937 rng(7);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    // One transaction holds all the inserts; otherwise each row would be committed by itself and
    // large logs would take far longer to build.
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_rptSent, sql_nmbSent, "
        "sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Points, sql_Status, sql_nPref, sql_Seq) "
        "VALUES (?,?,?,?,?,'59',?,'59',?,?,?,?,?,?);");
    for (int i = 0; i < contacts; ++i) {
        const int band = static_cast<int>(rng() % 2);
        const int mode = static_cast<int>(rng() % 2);
        const int branch = 1 + static_cast<int>(rng() % 90);
        const bool zl = rng() % 10 != 0;
        // The suffix counts up from the index: contact 27 gives digit 4 and letters B, B, A, so
        // ZL4BBA or VK4BBA. Digit and letters come round again after 17,576 contacts, so only
        // larger logs repeat them.
        const wxString call = wxString::Format(wxT("%s%d%c%c%c"), zl ? wxT("ZL") : wxT("VK"), 1 + i % 4,
                                               'A' + i % 26, 'A' + (i / 26) % 26, 'A' + (i / 676) % 26);
        // Spreads the contacts evenly over 24 hours: of 10,000, number 5,000 falls at 12:00:00.
        // The LL keeps the product from overflowing an int, and above 86,400 contacts some share a
        // second.
        const wxDateTime t(static_cast<time_t>(Start + i * 86400LL / contacts));
        const char* status = Statuses[rng() % 9];
        st.Bind(1, t.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC));
        st.Bind(2, wxString(Bands[band]));
        st.Bind(3, wxString(Modes[mode]));
        st.Bind(4, call);
        st.Bind(5, call);
        st.Bind(6, wxString::Format(wxT("%03d"), i % 1000));
        st.Bind(7, wxString::Format(wxT("%03d/%02d"), static_cast<int>(rng() % 1000), branch));
        st.Bind(8, wxString(Names[rng() % 3]));
        st.Bind(9, wxString(zl ? (mode == 0 ? "5" : "3") : "10"));
        st.Bind(10, wxString(status));
        // Roughly one ZL contact in twenty gets a mark, such as "07CW  80 m " for branch 7; the
        // second draw is made only for ZL calls.
        st.Bind(11, zl && rng() % 20 == 0 ? wxString::Format(wxT("%02d%s%s"), branch, Modes[mode], Bands[band])
                                          : wxString(wxT(" ")));
        st.Bind(12, wxString::Format(wxT("%lld"), static_cast<long long>(Start + i)));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// The fastest of three runs, since other load on the machine can only add time.
double Best(const std::function<void()>& op)
{
    double best = 1e12;
    for (int i = 0; i < 3; ++i)
        best = std::min(best, bench::Millis(op));
    return best;
}

void Report(const char* what, double ms, double bare)
{
    std::printf("%-40s %8.1f ms  ratio %5.2f  (target at most 3)\n", what, ms, ms / bare);
}

void Run(int contacts)
{
    std::printf("\n%d contacts (load %s)\n", contacts, bench::LoadAverage().c_str());
    const std::string folder = bench::OpenBenchLog("nzart-logs", 24, "ZL1ABC");
    if (folder.empty())
        return;
    Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());
    // This result is dropped: the read brings the file into the cache, so the three timed reads
    // below start warm.
    bench::BareSelectAll(path);
    double bare = 1e12;
    for (int i = 0; i < 3; ++i)
        bare = std::min(bare, bench::BareSelectAll(path));
    std::printf("%-40s %8.1f ms\n", "bare SELECT of all rows", bare);
    const wxString dir = wxString::FromUTF8(folder);
    wxString error;

    WqForm wq;
    wq.ownCall = wxT("ZL1ABC");
    wq.zlStation = true;
    wq.branch = wxT("12");
    wq.ops.members = {wxT("Jo ZL1AA")};
    // Opening the log, reading the rows, building the bytes and writing the file all count towards
    // the time.
    Report("Felsk field day sheet and pages", Best([&]() {
               ContestDbUse use;
               WriteOutputFile(dir + wxT("/ZL1ABC.TXT"), WqLogBytes(wq, ReadWqRows(use.db())), &error);
           }),
           bare);

    WaForm wa;
    wa.ownCall = wxT("ZL1ABC");
    Report("WARO log", Best([&]() {
               ContestDbUse use;
               WriteOutputFile(dir + wxT("/ZL1ABC.TXT"), WaLogBytes(wa, ReadWaRows(use.db())), &error);
           }),
           bare);
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must outlive every Run, which uses wx strings, dates and files.
    wxInitializer init;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000};
    for (int n : sizes)
        Run(n);
    return 0;
}
