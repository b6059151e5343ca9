// The three locator contests (VHF-UHF field day, Memorial VHF-UHF, Portable
// Operations Challenge) on generated logs of 10,000 and 100,000 contacts:
// the logging grid's model for a typed call and the re-score of the whole
// log, each beside a bare SELECT of the same rows in the same run, with
// their ratio.
//
// The grid run is the program's own VuGrid, XwGrid or PoGrid for a typed
// call (the rows on the band in the contest's window of every station whose
// base call begins with the typed one, every contact of exactly that
// station, the verdict with its own query, the cells); its bare run sends the
// two SELECTs of those rows and steps through them.  The re-score is the
// program's own pass (distances, verdicts and the write of every row); its
// bare run is one SELECT of every row.
//
//   build/bench/lctr_bench [contacts ...]      (default 10000 100000)
#include "bench_log.h"
#include "bench_support.h"
#include "contests/pocc.h"
#include "contests/vufdc.h"
#include "contests/xwmc.h"
#include "core/contact_store.h"
#include "core/ctables.h"

#include <wx/init.h>

#include <random>

namespace {

const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "ZL1", "ZL2", "VK3"};
const char* const Locators[] = {"QF22le", "QF33ab", "QG62lp", "PF95ga", "QF56oe", "QF22", "", "RF73aa", "QF44mm"};
constexpr int DistinctCalls = 20000;
constexpr std::int64_t Start = 1795305600;  // 2026-11-21 00:00:00 UTC
constexpr std::int64_t Span = 24 * 3600;

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 10], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

std::vector<wxString> BandsOf(int contest)
{
    std::vector<wxString> bands;
    if (contest == PoContestNumber) {
        for (const char* b : BandsHF5)
            bands.push_back(wxString::FromUTF8(b));
    } else {
        for (int i = 0; i < 5; ++i)
            bands.push_back(wxString::FromUTF8(BandsVHF[i]));
    }
    return bands;
}

// A log as an import leaves it: blank status, no points, a day of contacts
// in time order from one activated locator.
void Generate(int contest, int contacts)
{
    std::mt19937 rng(11);
    const std::vector<wxString> bands = BandsOf(contest);
    const char* const modes[] = {"CW ", "SSB", "DIG"};
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * Span / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = bands[rng() % bands.size()];
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(modes[rng() % 3]);
        r.callSign = CallOf(static_cast<int>(rng() % DistinctCalls));
        if (rng() % 10 == 0)
            r.callSign += wxT("/P");
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.rptSent = wxT("59");
        r.nmbSent = contest == PoContestNumber ? wxString::Format(wxT("%.04dP"), i % 10000)
                                               : wxString::Format(wxT("%.03d"), i % 1000);
        r.rptRcvd = wxT("59");
        r.nmbRcvd = wxString::Format(wxT("%.03d"), static_cast<int>(rng() % 900));
        r.Name = wxString::FromUTF8(Locators[rng() % std::size(Locators)]);
        r.ALctr = wxT("qf56od");
        r.txPower = wxString::Format(wxT("%d"), static_cast<int>(1 + rng() % 100));
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

struct Contest {
    int number;
    const char* name;
    const char* tag;
};

void Run(const Contest& c, int contacts)
{
    const std::string folder = bench::OpenBenchLog(c.tag, c.number);
    if (folder.empty())
        return;
    SetField(Config().cf_ActvLctr, wxT("QF56OD"));
    Generate(c.number, contacts);
    const bench::RescoreTimes rescore = bench::TimeRescore(c.number);
    int repeats = 0, invalid = 0;
    {
        ContestDbUse use;
        repeats = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
    }

    // The grid for a typed call: "now" near the end of the log; the typed
    // calls are the first 3 to 6 characters of calls of the log.
    const std::int64_t nowSeconds = Start + Span - 600;
    const UtcTime now = UtcFromMillis(nowSeconds * 1000);
    const std::vector<wxString> bands = BandsOf(c.number);
    std::mt19937 rnd(7);
    std::vector<bench::Typed> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString call = CallOf(static_cast<int>(rnd() % DistinctCalls));
        typed.push_back({call.Left(3 + rnd() % (call.length() - 2)), bands[rnd() % bands.size()]});
    }
    TimeRange window = WholeLogRange;
    if (c.number == VuContestNumber)
        window = MinuteWindowRange(nowSeconds / 60, VuRepeatMinutes);
    else if (c.number == XwContestNumber)
        window = {FormatContactTime(now).Left(10) + wxT(" 00:00:00"), FormatContactTime(now).Left(10) + wxT(" 23:59:59")};
    std::size_t cells = 0;
    const int runs = 1000;
    const bench::Stats grid = bench::Measure(runs, [&](int i) {
        const bench::Typed& t = typed[static_cast<std::size_t>(i) % typed.size()];
        switch (c.number) {
        case VuContestNumber: {
            VuGridInput in;
            in.callText = t.call;
            in.band = t.band;
            in.mode = wxT("SSB");
            in.comment = wxT("QF22le");
            in.now = now;
            in.rowCount = 20;
            cells += VuGrid(in).cells.size();
            break;
        }
        case XwContestNumber: {
            XwGridInput in;
            in.callText = t.call;
            in.band = t.band;
            in.mode = wxT("SSB");
            in.now = now;
            in.rowCount = 20;
            cells += XwGrid(in).cells.size();
            break;
        }
        default: {
            PoGridInput in;
            in.callText = t.call;
            in.band = t.band;
            in.mode = wxT("SSB");
            in.rowCount = 20;
            cells += PoGrid(in).cells.size();
            break;
        }
        }
    });
    const bench::Stats bareGrid = bench::TimeBareGrid(runs, typed, window);

    std::printf("%s, log of %d contacts (%d repeats, %d not counted), rescored %s\n", c.name, contacts, repeats,
                invalid, rescore.outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT");
    bench::PrintRescore(rescore, "  (target: at most 5)");
    std::printf("grid for a typed call (%.1f cells a run, %d runs)\n", static_cast<double>(cells) / runs, runs);
    bench::PrintGridRatio("grid model", grid, bareGrid, "  (target: inside one 250 ms tick)");
    std::printf("\n");
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    std::printf("load average: %s\n\n", LoadAverage().c_str());
    const Contest contests[] = {{VuContestNumber, "VHF-UHF field day", "vufd"},
                                {XwContestNumber, "Memorial VHF-UHF", "xwm"},
                                {PoContestNumber, "Portable Operations Challenge", "poc"}};
    for (const int size : LogSizes(argc, argv, 1, 1000))
        for (const Contest& c : contests)
            Run(c, size);
    return 0;
}
