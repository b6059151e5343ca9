// The logging grid's model of every contest, as the window paints it, on
// generated logs of 10,000 and 100,000 contacts, beside bare reads of the
// rows it shows in the same run.
//
// Each log mixes counted contacts (about 85%, some with a multiplier mark),
// repeats ("D", no points) and contacts that do not count ("I"), spread
// over the contest's hours on its bands and modes.  Two redraws are timed,
// each through the function the grid painter calls (the shared connection,
// the queries, the verdict and warnings, the cells, the score and summary):
//  - with an empty call field right after a Log QSO: one contact is stored
//    through the program's insert (untimed) before each redraw;
//  - with a typed call: every prefix of calls of the log as they are typed,
//    one character after the other ("V", "VK", "VK2", ...), once each,
//    with a contact stored (untimed) before each new call, as the operator
//    logs one before typing the next.
// Beside them, once each: the first redraw after start (the kept totals are
// counted) and, for a contest with a re-score, a re-score of every band
// that writes the log (the kept totals there, as after a redraw), then the
// first redraw after it.
// The bare reads are statements prepared once, before the timed loops, on
// the program's own connection, that step through as many rows of the same
// columns as the redraw shows: the newest rows by time for an empty call;
// for a typed call, the rows whose base call begins with it (by the index
// of base calls) and the rows of exactly that call.  Painting the window is
// part of neither; the cells are measured as the painters measure them, in
// the grid's face on a display (a redraw's texts in the widths the face
// keeps, the others measured).
//
//   DISPLAY=:1 build/bench/grid_redraw_bench [contacts...]   (default 10000 100000)
//   QUON_BENCH_CONTESTS=RD,QX build/bench/grid_redraw_bench   (some contests)
// Run from a folder that holds DXCC.db3 (build/run) for the re-scores.
#include "bench_grid.h"
#include "bench_log.h"
#include "bench_support.h"
#include "contests/aadxc.h"
#include "contests/alarac.h"
#include "contests/ar10c.h"
#include "contests/arrlc.h"
#include "contests/contest_table.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/dxlayer.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/memlc.h"
#include "contests/odxc.h"
#include "contests/pocc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/sacc.h"
#include "contests/spdxc.h"
#include "contests/stnlog.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "contests/vufdc.h"
#include "contests/waroc.h"
#include "contests/wqfdc.h"
#include "contests/xwmc.h"
#include "contests/ybdxc.h"
#include "contests/zqfdc.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "scoring/scans.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using bench::Stats;
using Shown = bench::GridShown;

constexpr int GridRows = 20;                 // rows of a 440-pixel logging panel
constexpr std::int64_t Start = 1786780800;  // 2026-08-15 06:00:00 UTC

// What a redraw is asked and what it shows.
struct Ask {
    wxString call, band, mode;
    UtcTime now;
    int tableOrder = 1;  // "Time": the cursor goes to the next free cell
};
template <typename Model>
Shown ShownOf(const Model& m)
{
    return {m.cells.size(), m.otherContacts.size()};
}

template <typename Input>
Input BaseInput(const Ask& a)
{
    Input in;
    in.callText = a.call;
    in.mode = a.mode;
    in.tableOrder = a.tableOrder;
    in.rowCount = GridRows;
    in.width = bench::PaintersToolkit::CellWidth();
    return in;
}

Shown DxShown(const DxGridRules& rules, const Ask& a, const wxString& category)
{
    DxGridInput in = BaseInput<DxGridInput>(a);
    in.band = a.band;
    in.category = category;
    return ShownOf(DxGrid(rules, in));
}

struct Contest {
    const char* code;
    int number;
    bool dxCalls;                     // calls of the world, else VK, ZL and P2
    std::vector<const char*> bands;   // where the log's contacts are
    std::vector<const char*> modes;
    int hours;                        // the log spreads over these
    std::function<Shown(const Ask&)> grid;
};

std::vector<const char*> Hf() { return {BandsHF[0], BandsHF[1], BandsHF[2], BandsHF[3], BandsHF[4], BandsHF[5]}; }
std::vector<const char*> Vhf() { return {BandsVHF[0], BandsVHF[1], BandsVHF[2], BandsVHF[3]}; }

std::vector<Contest> Contests()
{
    const std::vector<const char*> cwSsb = {"CW ", "SSB"};
    std::vector<Contest> list;
    list.push_back({"RD", RdContestNumber, false, Hf(), {"CW ", "SSB", "DIG"}, 24, [](const Ask& a) {
                        RdGridInput in = BaseInput<RdGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(RdGrid(in));
                    }});
    list.push_back({"QH", QhContestNumber, false, Hf(), cwSsb, 24, [](const Ask& a) {
                        QhGridInput in = BaseInput<QhGridInput>(a);
                        in.band = a.band;
                        return ShownOf(QhGrid(in));
                    }});
    list.push_back({"TT", TtContestNumber, false, {BandsHF[0], BandsHF[1], BandsHF[2]}, cwSsb, 6, [](const Ask& a) {
                        TtGridInput in = BaseInput<TtGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(TtGrid(in));
                    }});
    list.push_back({"QX", QxContestNumber, false, {BandsHF[1]}, cwSsb, 2, [](const Ask& a) {
                        return ShownOf(QxGrid(BaseInput<QxGridInput>(a)));
                    }});
    list.push_back({"ZQ", ZqContestNumber, false, Vhf(), cwSsb, 24, [](const Ask& a) {
                        ZqGridInput in = BaseInput<ZqGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(ZqGrid(in));
                    }});
    list.push_back({"XW", XwContestNumber, false, Vhf(), {"SSB", "DIG"}, 24, [](const Ask& a) {
                        XwGridInput in = BaseInput<XwGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(XwGrid(in));
                    }});
    list.push_back({"VU", VuContestNumber, false, Vhf(), {"SSB", "DIG"}, 24, [](const Ask& a) {
                        VuGridInput in = BaseInput<VuGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(VuGrid(in));
                    }});
    list.push_back({"VS", VsContestNumber, false, Hf(), cwSsb, 24, [](const Ask& a) {
                        VsGridInput in = BaseInput<VsGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(VsGrid(in));
                    }});
    list.push_back({"PO", PoContestNumber, false, Vhf(), {"SSB", "DIG"}, 24, [](const Ask& a) {
                        PoGridInput in = BaseInput<PoGridInput>(a);
                        in.band = a.band;
                        return ShownOf(PoGrid(in));
                    }});
    list.push_back({"AL", AlContestNumber, false, Hf(), cwSsb, 24, [](const Ask& a) {
                        AlGridInput in = BaseInput<AlGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(AlGrid(in));
                    }});
    list.push_back({"ME", MeContestNumber, false, {BandsHF[1]}, cwSsb, 2, [](const Ask& a) {
                        MeGridInput in = BaseInput<MeGridInput>(a);
                        in.now = a.now;
                        return ShownOf(MeGrid(in));
                    }});
    list.push_back({"WQ", WqContestNumber, false, Hf(), cwSsb, 24, [](const Ask& a) {
                        WqGridInput in = BaseInput<WqGridInput>(a);
                        in.band = a.band;
                        in.now = a.now;
                        return ShownOf(WqGrid(in));
                    }});
    list.push_back({"WA", WaContestNumber, false, {BandsHF[1]}, cwSsb, 4, [](const Ask& a) {
                        WaGridInput in = BaseInput<WaGridInput>(a);
                        in.now = a.now;
                        return ShownOf(WaGrid(in));
                    }});
    list.push_back({"SL", SlContestNumber, false, Hf(), cwSsb, 48, [](const Ask& a) {
                        SlGridInput in;
                        in.category = wxT("H F");
                        in.callText = a.call;
                        in.band = a.band;
                        in.mode = a.mode;
                        in.tableOrder = a.tableOrder;
                        in.rowCount = GridRows;
                        const SlGridModel m = SlGrid(in);
                        bench::MakeSlShownLines(m, in.rowCount, bench::PaintersToolkit::CellWidth());
                        return Shown{m.shown.size(), m.others.size()};
                    }});
    struct Dx {
        const char* code;
        int number;
        const DxGridRules& (*rules)();
    };
    const Dx dx[] = {{"OD", OdContestNumber, OdGridRules}, {"WW", WwContestNumber, WwGridRules},
                     {"WP", WpContestNumber, WpGridRules}, {"AR", ArContestNumber, ArGridRules},
                     {"A1", A1ContestNumber, A1GridRules}, {"IA", IaContestNumber, IaGridRules},
                     {"JA", JaContestNumber, JaGridRules}, {"AA", AaContestNumber, AaGridRules},
                     {"YB", YbContestNumber, YbGridRules}, {"SA", SaContestNumber, SaGridRules}};
    for (const Dx& d : dx) {
        const DxGridRules& (*rules)() = d.rules;
        list.push_back({d.code, d.number, true, Hf(), cwSsb, 48,
                        [rules](const Ask& a) { return DxShown(rules(), a, wxString()); }});
    }
    list.push_back({"SP", SpContestNumber, true, Hf(), cwSsb, 24, [](const Ask& a) {
                        SpGridInput in;
                        static_cast<DxGridInput&>(in) = BaseInput<DxGridInput>(a);
                        in.band = a.band;
                        const SpGridModel m = SpGrid(in);
                        return ShownOf(m.dx);
                    }});
    return list;
}

// ---------------------------------------------------------------------------
// The generated log.

const char* const HomeAreas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "ZL1", "ZL2", "ZL3", "P29"};
const char* const WorldAreas[] = {"JA1", "JA2", "W1",  "W6",  "K5",  "VE3", "DL1", "DK2", "SM5", "PY2",
                                  "TU2", "VK2", "ZL1", "G3",  "F5",  "I2",  "EA3", "UA9", "LU1", "ZS6"};
const char* const Codes[] = {"NSW", "VIC", "QLD", "SA ", "WA ", "TAS", "NT ", "ACT", "ME ", "ON ", "BC ", "NY "};
const char* const Locators[] = {"QF56", "QF22", "PF95", "QG62", "OF78", "RE78"};
constexpr int DistinctCalls = 40000;

wxString CallOf(const Contest& c, int n)
{
    const char* area = c.dxCalls ? WorldAreas[n % 20] : HomeAreas[n % 12];
    const int k = n / (c.dxCalls ? 20 : 12);
    return wxString::Format(wxT("%s%c%c%c"), area, 'A' + k % 26, 'A' + (k / 26) % 26, 'A' + (k / 676) % 26);
}

// The i-th contact of `contacts` spread over the contest's hours: about 85%
// counted (one in six of them with a multiplier mark), 10% repeats, 5% that
// do not count.
ContactRow RowOf(const Contest& c, int i, int contacts, std::mt19937& rng)
{
    ContactRow r;
    const std::int64_t t = Start + static_cast<std::int64_t>(i) * c.hours * 3600 / std::max(1, contacts);
    r.zDTime = r.bDTime = MinuteText(t / 60, static_cast<int>(t % 60));
    r.Band = wxString::FromUTF8(c.bands[rng() % c.bands.size()]);
    r.iBand = BandToMHz(r.Band);
    r.Mode = wxString::FromUTF8(c.modes[rng() % c.modes.size()]);
    r.callSign = r.homeSign = CallOf(c, static_cast<int>(rng() % DistinctCalls));
    const int kind = static_cast<int>(rng() % 20);
    r.Status = kind < 2 ? wxT("D") : kind < 3 ? wxT("I") : wxT(" ");
    r.Points = kind < 3 ? wxT(" ") : wxT("2");
    const bool mark = kind >= 3 && rng() % 6 == 0;
    r.nPref = mark ? wxString::FromUTF8(Codes[rng() % 12]) : wxT(" ");
    r.nCtry = mark ? (rng() % 2 ? wxT("S") : wxT("Z")) : wxT(" ");
    r.rptSent = r.rptRcvd = wxT("59");
    r.nmbSent = wxString::Format(wxT("%03d"), i % 1000);
    r.nmbRcvd = wxString::Format(wxT("%03d"), static_cast<int>(rng() % 1000));
    r.Name = wxString::FromUTF8(Locators[rng() % 6]);
    r.ALctr = wxT("QF56");
    r.Country = c.dxCalls ? wxT("Japan (As) 25") : wxT("Australia (Oc) 30");
    r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(t));
    return r;
}

void Generate(const Contest& c, int contacts, std::mt19937& rng)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        BindContactRow(st, RowOf(c, i, contacts, rng));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

UtcTime UtcAt(std::int64_t seconds) { return UtcFromMillis(seconds * 1000); }

// ---------------------------------------------------------------------------

// The processor time `op` takes in this process.
double CpuMillis(const std::function<void()>& op)
{
    const auto now = []() {
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const double start = now();
    op();
    return now() - start;
}

struct Figures {
    bench::EmptyGridFigures empty;
    bench::TypedGridFigures typed;
    double first = 0;
    double rescore = -1;  // no re-score: none
    double afterRescore = -1;
    double rescoreCpu = 0, afterRescoreCpu = 0;  // the processor's time: the machine may be shared
};

bool RunContest(const Contest& c, int contacts)
{
    const std::string folder = bench::OpenBenchLog("grid", c.number);
    if (folder.empty())
        return false;
    SetField(Config().cf_ActvLctr, wxT("QF56"));  // the locator contests' own square
    std::mt19937 rng(11);
    Generate(c, contacts, rng);
    ResetContestDb();  // the program starts with the log on disk

    std::int64_t last = Start + static_cast<std::int64_t>(c.hours) * 3600;
    Ask empty;
    empty.band = wxString::FromUTF8(c.bands[0]);
    empty.mode = wxString::FromUTF8(c.modes[c.modes.size() - 1]);
    empty.now = UtcAt(last);

    auto bare = std::make_unique<bench::BareGridReads>();

    Figures f;
    // The first redraw after start counts the log for the kept totals.
    f.first = bench::Millis([&]() { c.grid(empty); });

    // One Log QSO: a contact of the log's kind stored on `band`, two seconds
    // after the one before; the clock shows its time.
    int next = contacts;
    const auto logQso = [&](const wxString& band) {
        ContestDbUse use;
        ContactRow r = RowOf(c, next, contacts, rng);
        last += 2;
        r.zDTime = r.bDTime = MinuteText(last / 60, static_cast<int>(last % 60));
        r.Band = band;
        r.iBand = BandToMHz(r.Band);
        InsertContact(use.db(), r, last);
        ++next;
        empty.now = UtcAt(last);
    };
    // After every Log QSO: one contact stored on the shown band, then the redraw.
    const int emptyRuns = 200;
    f.empty = bench::TimeEmptyGridAfterStore(
        emptyRuns, [&](int) { logQso(empty.band); }, [&]() { return c.grid(empty); }, *bare);

    // Typed calls: each prefix of a call of the log as it is typed.
    std::vector<Ask> typed;
    for (int k = 0; k < 60; ++k) {
        const wxString call = CallOf(c, static_cast<int>(rng() % DistinctCalls));
        const wxString band = wxString::FromUTF8(c.bands[rng() % c.bands.size()]);
        const wxString mode = wxString::FromUTF8(c.modes[rng() % c.modes.size()]);
        for (std::size_t n = 1; n <= call.length(); ++n) {
            Ask a = empty;
            a.call = call.Left(n);
            a.band = band;
            a.mode = mode;
            typed.push_back(a);
        }
    }
    // A Log QSO before each new call, on the band the call is typed on.
    f.typed = bench::TimeTypedGrid(
        typed.size(),
        [&](std::size_t i) {
            typed[i].now = empty.now;
            return c.grid(typed[i]);
        },
        [&](std::size_t i) { return typed[i].call; }, *bare, [&](std::size_t i) { logQso(typed[i].band); });
    // A re-score that writes the log, then the redraw.
    if (HasScanCase(DescriptorOf(c.number))) {
        ScanOutcome outcome = ScanOutcome::NoCase;
        f.rescoreCpu = CpuMillis([&]() { f.rescore = bench::Millis([&]() { outcome = RunScanDups(DescriptorOf(c.number), wxT("All")); }); });
        if (outcome == ScanOutcome::Rescored)
            f.afterRescoreCpu = CpuMillis([&]() { f.afterRescore = bench::Millis([&]() { c.grid(empty); }); });
    }
    bare.reset();
    bench::CloseBenchLog(folder);

    std::printf("  %s, %d contacts: first redraw %.1f ms (counts the kept totals); cells shown: %.0f after a store, "
                "%.1f typed (%zu prefixes)\n",
                c.code, contacts, f.first, f.empty.cells, f.typed.cells, typed.size());
    if (f.afterRescore >= 0)
        std::printf("    re-score that writes %.1f ms (processor %.1f ms), then first redraw %.1f ms (processor %.1f ms)\n",
                    f.rescore, f.rescoreCpu, f.afterRescore, f.afterRescoreCpu);
    bench::PrintGridRow("empty call after store", f.empty.program, f.empty.bare, bench::EmptyGridGoal);
    bench::PrintGridRow("typed call", f.typed.program, f.typed.bare, bench::TypedGridGoal);
    const bool emptyMet = bench::EmptyGridGoalMet(f.empty);
    const bool typedMet = bench::TypedGridGoalMet(f.typed);
    std::printf("    goals: empty %s, typed %s\n", emptyMet ? "met" : "MISSED", typedMet ? "met" : "MISSED");
    return emptyMet && typedMet;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::PaintersToolkit toolkit(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is printed
    const std::vector<int> sizes = LogSizes(argc, argv, 1, 1000);
    std::set<std::string> only;
    if (const char* list = std::getenv("QUON_BENCH_CONTESTS")) {
        std::string s = list;
        for (std::size_t at = 0; at <= s.size();) {
            const std::size_t comma = std::min(s.find(',', at), s.size());
            if (comma > at)
                only.insert(s.substr(at, comma - at));
            at = comma + 1;
        }
    }
    bool met = true;
    for (int contacts : sizes) {
        std::printf("logging grid, logs of %d contacts (load average %s)\n", contacts, LoadAverage().c_str());
        for (const Contest& c : Contests())
            if (only.empty() || only.count(c.code))
                met = RunContest(c, contacts) && met;
    }
    std::printf("Goals: empty call right after a store at most %.0f us (median); typed call p99 at most %.1fx the "
                "bare read of the rows shown.\n",
                bench::EmptyGridGoalUs, bench::TypedGridGoalRatio);
    return met ? 0 : 1;
}
