// Logging flat out through Log QSO (Remembrance Day, LogRD): how fast a call
// that already has many earlier rows is stored, beside a call never logged
// before, on the same log and in the same run.  The two kinds are logged
// alternately, every contact timed on its own, as fast as the program takes
// them (many contacts share one second of the clock).
//
//   log_rate_bench [earlier rows of the repeated call ...]   (default 1000)
#include "bench_timing.h"
#include "contests/contest_frame.h"
#include "contests/rdc.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
using bench::LoadAverage;
using bench::Stats;
using bench::Summarise;

EntryFields Entry(const wxString& call)
{
    EntryFields e;
    e.callSign = call;
    e.band = wxT(" 40 m ");
    e.mode = wxT("CW ");
    e.exchSent = wxT("599");
    e.nmbRcvd = wxT("599025");
    return e;
}

// `earlier` rows of `call` as Log QSO leaves them (the first counts, the
// others are repeats), in the minutes just before now, plus other stations'
// contacts around them.
void Seed(const wxString& call, int earlier, std::int64_t now)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    auto store = [&](const wxString& sign, int i, const wxString& status) {
        const std::int64_t when = now - 3600 + i % 3000;
        const UtcTime t = UtcFromMillis(when * 1000);
        ContactRow r;
        r.zDTime = FormatContactTime(t);
        r.Band = wxT(" 40 m ");
        r.Mode = wxT("CW ");
        r.callSign = r.homeSign = sign;
        r.Status = status;
        r.Points = status == wxT(" ") ? wxT("2") : wxT(" ");
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(now - 200000 + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    };
    for (int i = 0; i < earlier; ++i)
        store(call, i, i == 0 ? wxT(" ") : wxT("D"));
    for (int i = 0; i < 5000; ++i)
        store(wxString::Format(wxT("VK%dO%c%c%c"), i % 10, 'A' + i % 26, 'A' + (i / 26) % 26, 'A' + (i / 676) % 26),
              earlier + i, wxT(" "));
    db.Commit();
}

void Run(int earlier, const std::string& folder)
{
    ResetContestDb();
    ResetShellState();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Shell().ContestFolder = Shell().ConfigFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxT("Locl"));
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    SetField(Config().cf_OwnCall, wxT("VK2OWN"));
    Config().cf_Exchange = 12;
    Config().cf_ContestNo = RdContestNumber;
    Shell().ContestNumber = RdContestNumber;
    Settings settings(wxString::FromUTF8(folder + "/Quon4.ini"));
    settings.Write(Key::UtcOffset, 600L);
    Shell().AppConfig = &settings;
    OpenLogTable();
    FreeContestDb();

    const wxString repeated = wxT("VK3REP");
    Seed(repeated, earlier, CurrentClock().NowSeconds());

    const int runs = 300;
    std::vector<double> fresh, repeat;
    for (int i = 0; i < runs; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            const wxString call = kind == 0 ? wxString::Format(wxT("VK4N%c%c%c"), 'A' + i % 26, 'A' + (i / 26) % 26,
                                                               'A' + (i / 676) % 26)
                                            : repeated;
            Shell().UtcNow = UtcFromMillis(CurrentClock().NowMillis());
            const auto t0 = SteadyClock::now();
            const LogResult r = LogRD(Entry(call));
            const double us = std::chrono::duration<double, std::micro>(SteadyClock::now() - t0).count();
            if (!r.stored) {
                std::printf("contact %s was not stored\n", std::string(call.utf8_str()).c_str());
                return;
            }
            (kind == 0 ? fresh : repeat).push_back(us);
        }
    }
    Shell().AppConfig = nullptr;
    ResetContestDb();

    const Stats a = Summarise(fresh);
    const Stats b = Summarise(repeat);
    std::printf("%5d earlier rows | new call: %7.1f contacts/s (median %8.1f us, p99 %8.1f us) | "
                "repeated call: %7.1f contacts/s (median %8.1f us, p99 %8.1f us) | rate ratio %5.2f\n",
                earlier, a.perSecond, a.median, a.p99, b.perSecond, b.median, b.p99, a.perSecond / b.perSecond);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {0, 110, 1000};
    const std::string folder = (std::filesystem::temp_directory_path() / "quon-log-rate-bench").string();
    std::printf("Log QSO flat out (durable store per contact), 300 contacts of each kind, alternating.\n");
    std::printf("Machine load (/proc/loadavg): %s\n", LoadAverage().c_str());
    std::printf("Target: the repeated call stores at least half as fast as a new call (ratio at most 2).\n");
    for (int n : counts)
        Run(n, folder);
    std::filesystem::remove_all(folder);
    std::printf("Machine load after (/proc/loadavg): %s\n", LoadAverage().c_str());
    return 0;
}
