// Logging flat out through Log QSO (Remembrance Day, LogRD) on a log of
// 10,000 and 100,000 contacts with the realistic mix of the other benchmarks
// (counted contacts, repeats, contacts that do not count; scored as during
// the contest), beside a bare durable INSERT of one whole contact row.
// Three kinds of call are logged in turn, every contact timed on its own, as
// fast as the program takes them (many contacts share one second):
//   - a call never logged before,
//   - a call worked before on the same band (a repeat),
//   - a call with 1,000 earlier rows (the first counted, the rest repeats).
// The bare baseline writes the same kind of row with a statement prepared
// once, outside the timed loop, in a transaction of its own (durable as the
// program's, synchronous FULL), into a copy of the same log.
//
//   log_rate_bench [contacts ...]   (default 10000 100000)
#include "bench_contests.h"
#include "bench_support.h"
#include "contests/contest_table.h"
#include "core/settings.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::Stats;

constexpr int Runs = 300;           // contacts of each kind
constexpr int EarlierRows = 1000;   // rows of the heavily repeated call
constexpr double RateGoal = 3.0;    // Log QSO beside the bare durable INSERT, median
constexpr double RepeatGoal = 2.0;  // a repeated call beside a new call, median

EntryFields Entry(const wxString& call, const wxString& band, const wxString& mode = wxT("CW "))
{
    const bool cw = mode == wxT("CW ") || mode == wxT("DIG");
    EntryFields e;
    e.callSign = call;
    e.band = band;
    e.mode = mode;
    e.exchSent = cw ? wxT("599") : wxT("59");
    e.nmbRcvd = cw ? wxT("599025") : wxT("59025");
    return e;
}

// `earlier` rows of `call` on `band` as Log QSO leaves them (the first
// counts, the others are repeats), spread over the log's hours.
void SeedRepeatedCall(const bench::BenchContest& c, const wxString& call, const wxString& band, int earlier)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    const std::int64_t span = static_cast<std::int64_t>(c.hours) * 3600;
    for (int i = 0; i < earlier; ++i) {
        const std::int64_t t = c.start + static_cast<std::int64_t>(i) * span / earlier;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = band;
        r.iBand = BandToMHz(band);
        r.Mode = wxT("CW ");
        r.callSign = r.homeSign = call;
        r.Status = i == 0 ? wxT(" ") : wxT("D");
        r.Points = i == 0 ? wxT("2") : wxT("0");
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(c.start - 100000 + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

struct Worked {
    wxString call, band, mode;
};

// Calls of the log that counted, each with its band and mode: logged again
// they are repeats.
std::vector<Worked> WorkedCalls(int count)
{
    std::vector<Worked> worked;
    ContestDbUse use;
    wxSQLite3Statement st = use.db().PrepareStatement(
        "SELECT sql_callSign, sql_Band, sql_Mode FROM contLog WHERE rtrim(ifnull(sql_Status, '')) = '' "
        "AND sql_callSign NOT LIKE '%/%' "
        "ORDER BY sql_rowId DESC LIMIT ?;");
    st.Bind(1, count);
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        worked.push_back({rs.GetAsString(0), rs.GetAsString(1), rs.GetAsString(2)});
    return worked;
}

void PrintKind(const char* kind, const Stats& s, const Stats& bare)
{
    const double ratio = s.median / std::max(bare.median, 0.001);
    std::printf("  %-34s median %8.1f us  p99 %8.1f us  %7.1f contacts/s | ratio to bare: median %5.2f  p99 %5.2f "
                "| goal median <= %.0fx  %s\n",
                kind, s.median, s.p99, s.perSecond, ratio, s.p99 / std::max(bare.p99, 0.001), RateGoal,
                ratio <= RateGoal ? "within" : "ABOVE");
}

void Run(int contacts)
{
    const bench::BenchContest& rd = bench::BenchContests()[1];
    const std::string folder = bench::OpenBenchLog("lograte", rd.number, rd.ownCall);
    if (folder.empty())
        return;
    auto settings = std::make_unique<Settings>(wxString::FromUTF8(folder + "/Quon4.ini"));
    settings->Write(Key::UtcOffset, 600L);
    Shell().AppConfig = settings.get();
    bench::ConfigureStation(rd);
    Config().cf_Exchange = 12;
    bench::GenerateLog(rd, contacts, false);
    const wxString repeated = wxT("VK3REP");
    const wxString repeatedBand = wxString::FromUTF8(rd.bands[2]);
    SeedRepeatedCall(rd, repeated, repeatedBand, EarlierRows);
    RunScanDups(DescriptorOf(rd.number), wxT("All"));  // scored, as during the contest
    const bench::StatusMix mix = bench::ReadStatusMix();
    const std::vector<Worked> worked = WorkedCalls(Runs);

    // The bare side writes into a copy of the same log.
    ResetContestDb();
    const std::string barePath = folder + "/bare.db3";
    std::filesystem::copy_file(std::string(ContestDbPath().utf8_str()), barePath);
    wxSQLite3Database bare;
    bare.Open(wxString::FromUTF8(barePath));
    PrepareContestConnection(bare);
    wxSQLite3Statement insert = bare.PrepareStatement(InsertContactSql());

    // The contacts of the run come a second apart in the contest's last
    // half hour, among the log's last ones.
    const std::int64_t end = rd.start + static_cast<std::int64_t>(rd.hours) * 3600 - 1800;
    std::vector<double> fresh, again, heavy, plain;
    int stored = 0;
    bool failed = false;
    auto log = [&](const EntryFields& e, std::vector<double>& into) {
        Shell().UtcNow = UtcFromMillis((end + stored++) * 1000);
        const double ms = bench::Millis([&]() { failed = !LogRD(e).stored || failed; });
        into.push_back(ms * 1000);
    };
    for (int i = 0; i < Runs && !failed; ++i) {
        // A call of four letters ending in Z: no generated station has one.
        const wxString call = wxString::Format(wxT("VK4%c%c%cZ"), 'A' + i % 26, 'A' + (i / 26) % 26, 'A' + (i / 676) % 26);
        log(Entry(call, repeatedBand), fresh);
        const Worked& w = worked[static_cast<std::size_t>(i) % worked.size()];
        log(Entry(w.call, w.band, w.mode), again);
        log(Entry(repeated, repeatedBand), heavy);

        ContactRow r;
        const std::int64_t t = end + i;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = repeatedBand;
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxT("CW ");
        r.callSign = r.homeSign = call;
        r.rptSent = r.rptRcvd = wxT("599");
        r.nmbSent = wxT("012");
        r.nmbRcvd = wxT("025");
        r.Status = wxT(" ");
        r.Points = wxT("2");
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(end + 1000000 + i));
        plain.push_back(bench::Millis([&]() {
            BindContactRow(insert, r);
            insert.ExecuteUpdate();
            insert.Reset();
        }) * 1000);
    }
    insert.Finalize();
    bare.Close();
    // What the program made of the contacts of the run.
    const bench::StatusMix runMix = [&]() {
        const bench::StatusMix all = bench::ReadStatusMix();
        return bench::StatusMix{all.counted - mix.counted, all.repeats - mix.repeats, all.other - mix.other};
    }();
    Shell().AppConfig = nullptr;
    settings.reset();
    bench::CloseBenchLog(folder);
    if (failed) {
        std::printf("%d contacts: a contact was not stored\n", contacts);
        return;
    }

    const Stats a = bench::Summarise(fresh), b = bench::Summarise(again), h = bench::Summarise(heavy),
                p = bench::Summarise(plain);
    std::printf("Remembrance Day, %d contacts and %d of one call (%d counted, %d repeats, %d other) | load %s\n",
                contacts, EarlierRows, mix.counted, mix.repeats, mix.other, bench::LoadAverage().c_str());
    PrintKind("Log QSO, a new call", a, p);
    PrintKind("Log QSO, a call worked before", b, p);
    PrintKind("Log QSO, a call with 1,000 rows", h, p);
    std::printf("  %-34s median %8.1f us  p99 %8.1f us  %7.1f contacts/s\n",
                "bare durable INSERT (prepared once)", p.median, p.p99, p.perSecond);
    std::printf("  the %d contacts logged: %d counted, %d repeats, %d other\n", 3 * Runs, runMix.counted,
                runMix.repeats, runMix.other);
    for (const auto& [kind, s] : {std::pair<const char*, Stats>{"worked before", b}, {"1,000 rows", h}}) {
        const double ratio = s.median / std::max(a.median, 0.001);
        std::printf("  a call %-27s beside a new call: median %5.2f | goal <= %.0fx  %s\n", kind, ratio, RepeatGoal,
                    ratio <= RepeatGoal ? "within" : "ABOVE");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const std::vector<int> sizes = LogSizes(argc, argv, 1, 0);
    std::printf("Log QSO flat out (durable store per contact), %d contacts of each kind in turn.\n", Runs);
    for (int contacts : sizes)
        Run(contacts);
    return 0;
}
