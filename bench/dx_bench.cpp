// The DX contests on a generated CQ WW log: each check the grid makes on a
// keystroke (a repeat on the band, the own call, SP DX's verdict, the zone and the country
// new on the band, the prefix new in the log), each with the shared
// connection's take and give-back, beside the bare indexed query of the same
// rows (prepared once, before the clock starts, then only bound and stepped);
// the repeat and multiplier checks of CQ WPX, Oceania DX, JIDX, All Asian DX,
// YB DX and the Scandinavian Activity contest in their own scopes, on the
// same log; the logging grid of every DX contest on the same log (an empty
// call right after a Log QSO, calls typed a character at a time) beside the
// bare reads of the rows it shows (bench_grid.h); and the re-score of the log
// beside one bare SELECT of all rows.  Prints each figure, the ratio and the
// goal.
//
// The grid's cells are measured as the painters measure them, on a display.
//
//   DISPLAY=:1 build/bench/dx_bench [contacts]      (default: 10000, then 100000)
#include "bench_grid.h"
#include "bench_log.h"
#include "contests/aadxc.h"
#include "contests/ar10c.h"
#include "contests/arrlc.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/iaruc.h"
#include "contests/jidxc.h"
#include "contests/odxc.h"
#include "contests/sacc.h"
#include "contests/spdxc.h"
#include "contests/ybdxc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/ctables.h"

#include <wx/init.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>

namespace {

// Prefixes and Countries are parallel tables: CallOf and the country lookups both take index n %
// PrefixCount, so an entry added, removed or moved in one needs the same change in the other.
const char* const Prefixes[] = {"JA1", "JA2", "W1", "W6", "K5", "VE3", "DL1", "DK2", "SM5", "PY2", "TU2", "VK2",
                                "ZL1", "G3",  "F5", "I2", "EA3", "UA9", "LU1", "ZS6"};
// Country name and continent for the prefix at the same index; for example index 10 pairs TU2 with
// Cote d'Ivoire and Af. PrefixCount is taken from Prefixes alone, so a shorter Countries would be
// read past its end.
const char* const Countries[][2] = {{"Japan", "As"},  {"Japan", "As"},         {"United States", "NA"},
                                    {"United States", "NA"}, {"United States", "NA"}, {"Canada", "NA"},
                                    {"Fed. Rep. of Germany", "Eu"}, {"Fed. Rep. of Germany", "Eu"},
                                    {"Sweden", "Eu"}, {"Brazil", "SA"}, {"Cote d'Ivoire", "Af"},
                                    {"Australia", "Oc"}, {"New Zealand", "Oc"}, {"England", "Eu"},
                                    {"France", "Eu"}, {"Italy", "Eu"}, {"Spain", "Eu"}, {"Asiatic Russia", "As"},
                                    {"Argentina", "SA"}, {"South Africa", "Af"}};
constexpr int PrefixCount = static_cast<int>(sizeof(Prefixes) / sizeof(Prefixes[0]));
// Generated contacts draw their call numbers from 0 to 39,999. Numbers from DistinctCalls upward
// are left to the contacts RunGrids stores, so those calls are new to the log.
constexpr int DistinctCalls = 40000;
const std::int64_t Start = 1795824000;  // 2026-11-28 00:00:00 UTC

// The three letters are n written in base 26, lowest digit first, and repeat after 17,576; the
// prefix repeats after 20. Together they give different calls for n from 0 up to 87,879. For
// example 40000 gives index 0 (JA1), then 12 (M), 1538 % 26 = 4 (E) and 59 % 26 = 7 (H): JA1MEH.
wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Prefixes[n % PrefixCount], 'A' + n % 26, 'A' + (n / 26) % 26,
                            'A' + (n / 676) % 26);
}

// A log as an import leaves it: countries stored, blank statuses, no
// points and no keys, in time order over 48 hours.
void Generate(int contacts)
{
    // The fixed seed makes each run of a given size build the same log, so figures from different
    // runs can be compared. The order of the draws (call, band, received number) is part of that:
    // another draw in between changes each later contact.
    std::mt19937 rng(12);
    // Holds the shared connection for the whole fill. It is declared before the statement, so the
    // statement is destroyed first and the connection given back last.
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.ExecuteUpdate("DELETE FROM contLog;");
    // One transaction around all the rows; without it SQLite would commit each INSERT by itself,
    // which at 100,000 contacts would dominate the set-up time.
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        // Spreads the contacts evenly over 172,800 seconds with a whole-number division, so the
        // times never go backwards. With 10,000 contacts the first fall at 0, 17 and 34 seconds
        // and the last at 172,782. The product is made in 64 bits because 100,000 * 172,800 does
        // not fit in 32. `contacts` must not be zero.
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * 2 * 86400 / contacts;
        const int n = static_cast<int>(rng() % DistinctCalls);
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxString::FromUTF8(BandsHF[rng() % 6]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxT("CW ");
        r.callSign = CallOf(n);
        // The generated calls carry no portable sign, so the call itself serves as the base call
        // that the repeat queries look up in sql_homeSign.
        r.homeSign = r.callSign;
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        // A single blank in nPref and nCtry stands for "no key yet", as it does for the points and
        // the status. TimeRescore needs the rows in this state for its first figure.
        r.nPref = wxT(" ");
        r.nCtry = wxT(" ");
        r.rptSent = wxT("599");
        r.nmbSent = wxT("14");
        r.rptRcvd = wxT("599");
        // The precision in the format pads to two digits, so 7 is stored as 07. The zones that Run
        // looks up are formatted the same way and would not match otherwise.
        r.nmbRcvd = wxString::Format(wxT("%.02d"), 1 + static_cast<int>(rng() % 40));
        r.Country = wxString::FromUTF8(Countries[n % PrefixCount][0]);
        r.Contnt = wxString::FromUTF8(Countries[n % PrefixCount][1]);
        // The start time plus the row number, so each generated row has a key of its own, in time
        // order.
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// The bare query of a check: `column` equal to the value, narrowed to the
// band and the mode as the scope asks.
std::string BareQuery(const char* column, DxScope scope)
{
    // The column name is pasted into the SQL as it stands, so callers pass a fixed column name and
    // not a value. The placeholders come in the order value, band, mode, which BindScoped repeats.
    // For BandMode on sql_homeSign the result is: SELECT 1 FROM contLog WHERE sql_homeSign = ? AND
    // sql_Band = ? AND sql_Mode = ? LIMIT 1; other scopes leave out what they do not narrow by.
    std::string sql = std::string("SELECT 1 FROM contLog WHERE ") + column + " = ?";
    if (scope == DxScope::Band || scope == DxScope::BandMode)
        sql += " AND sql_Band = ?";
    if (scope == DxScope::Mode || scope == DxScope::BandMode)
        sql += " AND sql_Mode = ?";
    return sql + " LIMIT 1;";
}

// Binds the values for a statement made by BareQuery with the same scope. The two conditions must
// stay the same as there: the counter moves on only for a placeholder that is present, so the mode
// is parameter 3 for BandMode but parameter 2 for Mode.
void BindScoped(wxSQLite3Statement& st, DxScope scope, const wxString& value, const wxString& band,
                const wxString& mode)
{
    int p = 1;
    st.Bind(p++, value);
    if (scope == DxScope::Band || scope == DxScope::BandMode)
        st.Bind(p++, band);
    if (scope == DxScope::Mode || scope == DxScope::BandMode)
        st.Bind(p++, mode);
}

// The per-keystroke goal: p99 at most 0.1 ms and at most 3x the bare query.
constexpr double KeystrokeGoalUs = 100;
constexpr double KeystrokeGoalRatio = 3;

// Steps the statement to its end, so that the whole search is timed and not just its start. The
// result set goes out of scope here, before the caller resets the statement for its next bind.
bool Drain(wxSQLite3Statement& st)
{
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    bool any = false;
    while (rs.NextRow())
        any = true;
    return any;
}

// The logging grid of each DX contest on the log: with an empty call right
// after a Log QSO on the shown band, and for calls of the log as they are
// typed, one character after the other.
void RunGrids(const std::vector<wxString>& calls, const std::vector<wxString>& bands)
{
    // Gives grids with different rules and input types one form: an input goes in, and the numbers
    // of cells and of other contacts come out. The timing helpers then need not know which contest
    // they drive.
    struct Grid {
        const char* tag;
        std::function<bench::GridShown(const DxGridInput&)> redraw;
    };
    // Turns a contest's rules function into a redraw. The input is taken by value, so setting the
    // width leaves the caller's copy alone. The rules and the cell width are fetched on each
    // redraw and so count in its time.
    const auto dx = [](const DxGridRules& (*rules)()) {
        return [rules](DxGridInput in) {
            in.width = bench::PaintersToolkit::CellWidth();
            const DxGridModel m = DxGrid(rules(), in);
            return bench::GridShown{m.cells.size(), m.otherContacts.size()};
        };
    };
    const Grid grids[] = {{"WW", dx(WwGridRules)},
                          {"WP", dx(WpGridRules)},
                          {"AR", dx(ArGridRules)},
                          {"A1", dx(A1GridRules)},
                          {"IA", dx(IaGridRules)},
                          {"OD", dx(OdGridRules)},
                          {"JA", dx(JaGridRules)},
                          {"AA", dx(AaGridRules)},
                          {"YB", dx(YbGridRules)},
                          {"SA", dx(SaGridRules)},
                          {"SP", [](const DxGridInput& in) {
                               // SP DX has an input and a model of its own. The assignment through
                               // the base class copies the common part of the input, and the
                               // fields that SpGridInput adds keep their defaults.
                               SpGridInput sp;
                               static_cast<DxGridInput&>(sp) = in;
                               sp.width = bench::PaintersToolkit::CellWidth();
                               const SpGridModel m = SpGrid(sp);
                               return bench::GridShown{m.dx.cells.size(), m.dx.otherContacts.size()};
                           }}};
    DxGridInput empty;
    empty.band = bands[0];
    empty.mode = wxT("CW ");
    empty.tableOrder = 1;  // "Time": the cursor goes to the next free cell
    empty.rowCount = 20;   // rows of a 440-pixel logging panel
    std::vector<DxGridInput> typed;
    // Needs at least 40 entries in `calls` and `bands`; Run passes 2,000 of each. A call gives one
    // input for each of its lengths, all on the same band: W1ABC is redrawn as W, W1, W1A, W1AB
    // and W1ABC. Calls have five or six characters, so the list holds 200 to 240 inputs.
    for (std::size_t k = 0; k < 40; ++k) {
        const wxString& call = calls[k];
        for (std::size_t n = 1; n <= call.length(); ++n) {
            DxGridInput in = empty;
            in.callText = call.Left(n);
            in.band = bands[k];
            typed.push_back(in);
        }
    }
    // The bare statements are made once and serve each contest's grid in turn, so preparing them
    // is not part of a redraw's time.
    auto bare = std::make_unique<bench::BareGridReads>();
    // Starts just after the 48 hours that Generate fills and moves on two seconds with each stored
    // contact. It runs on from one contest to the next, as `stored` does, so each new contact is
    // the latest in the log. Grids later in the table therefore work on a slightly longer log than
    // the first.
    std::int64_t last = Start + 2 * 86400;
    int stored = 0;
    std::printf("  logging grid (%zu prefixes typed once, a contact stored before each call; 50 redraws after a store)\n", typed.size());
    for (const Grid& g : grids) {
        // The first redraw counts the contest's kept totals.
        const double first = bench::Millis([&]() { g.redraw(empty); });
        // Stores one contact as Log QSO would, with a call not yet in the log. The shared
        // connection is given back when the lambda returns, before the redraw that follows takes
        // it for itself.
        const auto logQso = [&](const wxString& band) {
            ContestDbUse use;
            ContactRow r;
            r.zDTime = MinuteText(last / 60, static_cast<int>(last % 60));
            r.Band = band;
            r.iBand = BandToMHz(r.Band);
            r.Mode = empty.mode;
            r.callSign = r.homeSign = CallOf(DistinctCalls + stored++);
            r.rptSent = r.rptRcvd = wxT("599");
            r.nmbRcvd = wxT("14");
            InsertContact(use.db(), r, last);
            last += 2;
        };
        // The stores go to the band of the empty input, so each new contact belongs to the band
        // the grid is showing and the redraw has to take it in.
        const bench::EmptyGridFigures afterStore = bench::TimeEmptyGridAfterStore(
            50, [&](int) { logQso(empty.band); }, [&]() { return g.redraw(empty); }, *bare);
        // A contact stored on the call's band before each new call.
        const bench::TypedGridFigures typing = bench::TimeTypedGrid(
            typed.size(), [&](std::size_t i) { return g.redraw(typed[i]); },
            [&](std::size_t i) { return typed[i].callText; }, *bare,
            [&](std::size_t i) { logQso(typed[i].band); });
        std::printf("   %s: first redraw %.1f ms (counts the kept totals); cells shown %.0f after a store, %.1f typed\n",
                    g.tag, first, afterStore.cells, typing.cells);
        bench::PrintGridRow("empty call after store", afterStore.program, afterStore.bare, bench::EmptyGridGoal);
        bench::PrintGridRow("typed call", typing.program, typing.bare, bench::TypedGridGoal);
        std::printf("    goals: empty %s, typed %s\n", bench::EmptyGridGoalMet(afterStore) ? "met" : "MISSED",
                    bench::TypedGridGoalMet(typing) ? "met" : "MISSED");
    }
    bare.reset();
}

void Run(int contacts)
{
    // An empty name means that the folder could not be made; nothing has been opened then, so Run
    // can leave without closing anything. After this point the folder has to reach CloseBenchLog,
    // which deletes it.
    const std::string folder = bench::OpenBenchLog("dx", WwContestNumber, "DL1OWN");
    if (folder.empty())
        return;
    // Gives the station the country and continent that fit DL1OWN. Set after OpenBenchLog, which
    // resets the shell state, and before the station is read from the record further down.
    SetField(Config().cf_Country, wxT("Fed. Rep. of Germany"));
    SetField(Config().cf_Contnt, wxT("Eu"));
    std::printf("CQ WW DX, %d contacts; load %s\n", contacts, bench::LoadAverage().c_str());
    Generate(contacts);

    // The re-score: the imported log (every row written), then the scored
    // one (as Log QSO leaves it).
    const bench::RescoreTimes rescore = bench::TimeRescore(WwContestNumber);
    std::printf("  bare SELECT of all rows                      %8.1f ms\n", rescore.bare);
    std::printf("  re-score of the live-scored log              %8.1f ms  ratio %5.2f  (target 5)\n", rescore.again,
                rescore.again / rescore.bare);
    std::printf("  re-score of a never-scored log (information) %8.1f ms  ratio %5.2f\n", rescore.first,
                rescore.first / rescore.bare);

    std::mt19937 rng(7);
    // With 2,000 runs the p99 that Measure returns is entry 1980 of the sorted times, so 19 runs
    // may be slower without showing in it.
    const int runs = 2000;
    std::vector<wxString> calls, bands, zones, countries;
    for (int i = 0; i < runs; ++i) {
        // Drawn from the same 40,000 calls as the log but with another seed, so the checks meet
        // both hits and misses. There are 240,000 pairs of call and band: about 4% of them occur
        // among 10,000 contacts and about a third among 100,000. The ratio at the two sizes
        // therefore also reflects a different share of hits.
        const int n = static_cast<int>(rng() % DistinctCalls);
        calls.push_back(CallOf(n));
        bands.push_back(wxString::FromUTF8(BandsHF[rng() % 6]));
        zones.push_back(wxString::Format(wxT("%.02d"), 1 + static_cast<int>(rng() % 40)));
        countries.push_back(wxString::FromUTF8(Countries[n % PrefixCount][0]));
    }
    const wxString mode = wxT("CW ");
    const DxStation station = DxStationOf(Config());
    // ARRL International DX from the DX side: the W/VE entities of the
    // record, a state received.
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
    Config().cf_ArrlSide = 0;
    std::vector<wxString> continents;
    for (int i = 0; i < runs; ++i)
        continents.push_back(wxString::FromUTF8(Countries[static_cast<std::size_t>(i) % PrefixCount][1]));
    // Wraps the run number round the list and returns a copy of the string. That copy is made
    // inside the timed call for the program and for the bare query alike.
    const auto at = [](const std::vector<wxString>& v, int i) { return v[static_cast<std::size_t>(i) % v.size()]; };

    // A second connection to the same log file for the bare statements, so they do not go through
    // the shared connection that the program's side takes and gives back.
    wxSQLite3Database plain;
    plain.Open(ContestDbPath());
    PrepareContestConnection(plain);
    // One check: what the program does and the bare query it is held against, each called with the
    // run number so that both look up the same values. `name` and `bare` are plain pointers, so
    // text that is built at run time has to outlive the check.
    struct Check {
        const char* name;
        std::function<void(wxSQLite3Database&, int)> program;
        const char* bare;
        std::function<void(wxSQLite3Statement&, int)> bind;
    };
    // Kept in a variable of its own because the checks below hold a pointer into it until the last
    // one has been timed.
    const std::string wpRepeatSql = BareQuery("sql_homeSign", WpParams().duplicateScope);
    // The lambdas refer to the lists, the mode and the station of this function, so the checks can
    // be used only while Run is active. Where a check is a whole verdict, its bare query is still
    // just the search for a repeat, and the ratio includes the judging around it.
    const std::vector<Check> checks = {
        {"repeat on the band",
         [&](wxSQLite3Database& db, int i) {
             DxEarlierCounted(db, at(calls, i), DxScope::Band, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(calls, i));
             st.Bind(2, at(bands, i));
         }},
        {"repeat on band and mode (IARU)",
         [&](wxSQLite3Database& db, int i) {
             // The program takes its scope from IaParams(), while the SQL below spells out band
             // and mode by hand. If that scope changes, the SQL and its binding have to change
             // with it, or the two sides no longer search for the same rows.
             DxEarlierCounted(db, at(calls, i), IaParams().duplicateScope, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND sql_Mode = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(calls, i));
             st.Bind(2, at(bands, i));
             st.Bind(3, mode);
         }},
        {"IARU verdict (own call, repeat)",
         [&](wxSQLite3Database& db, int i) {
             DxContact c{at(calls, i), at(calls, i), at(bands, i), mode, wxString(), wxString(), at(zones, i), wxString()};
             DxJudge(db, IaRules(), c, station);
         },
         "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND sql_Mode = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(calls, i));
             st.Bind(2, at(bands, i));
             st.Bind(3, mode);
         }},
        {"CQ WPX verdict (own call, repeat)",
         [&](wxSQLite3Database& db, int i) {
             DxContact c{at(calls, i), at(calls, i), at(bands, i), mode, at(countries, i), at(continents, i),
                         wxString(), wxT("001")};
             DxJudge(db, WpRules(), c, station);
         },
         wpRepeatSql.c_str(),
         [&](wxSQLite3Statement& st, int i) { BindScoped(st, WpParams().duplicateScope, at(calls, i), at(bands, i), mode); }},
        {"SP DX verdict (side, repeat)",
         [&](wxSQLite3Database& db, int i) {
             // Country, continent and exchange are constant here; from run to run only the call
             // and the band change.
             DxContact c{at(calls, i), at(calls, i), at(bands, i), mode,
                         wxT("Poland"),  wxT("Eu"),  wxT("B"),   wxT("59")};
             SpStatus(db, c, station);
         },
         "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND sql_Mode = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(calls, i));
             st.Bind(2, at(bands, i));
             st.Bind(3, mode);
         }},
        {"ARRL DX verdict (sides, state, repeat)",
         [&](wxSQLite3Database& db, int i) {
             DxContact c{at(calls, i), at(calls, i), at(bands, i), mode, at(countries, i), at(continents, i),
                         wxT("MA"), wxString()};
             DxJudge(db, ArRules(), c, station);
         },
         "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(calls, i));
             st.Bind(2, at(bands, i));
         }},
        {"ARRL DX state new on the band",
         [&](wxSQLite3Database& db, int i) {
             const DxContact c{at(calls, i), at(calls, i), at(bands, i), mode, wxT("United States"), wxT("NA"),
                               wxT("MA"), wxString()};
             // The key is made by ArKeys inside the timed call, so its cost counts for the
             // program, while the bare side binds the finished text MA.
             KeyExists(db, DxKeyColumn::NPref, ArKeys(c, station).pref, ArParams().prefScope, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_nPref = ? AND sql_Band = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, wxT("MA"));
             st.Bind(2, at(bands, i));
         }},
        {"10 m verdict (own call, repeat)",
         [&](wxSQLite3Database& db, int i) {
             DxContact c{at(calls, i), at(calls, i), at(bands, i), mode, at(countries, i), wxString(), at(zones, i),
                         wxString()};
             DxJudge(db, A1Rules(), c, station);
         },
         "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND sql_Mode = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(calls, i));
             st.Bind(2, at(bands, i));
             st.Bind(3, mode);
         }},
        {"10 m state new in the mode",
         [&](wxSQLite3Database& db, int i) {
             KeyExists(db, DxKeyColumn::NPref, at(zones, i), A1Params().prefScope, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_nPref = ? AND sql_Mode = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(zones, i));
             st.Bind(2, mode);
         }},
        {"10 m country new in the mode",
         [&](wxSQLite3Database& db, int i) {
             KeyExists(db, DxKeyColumn::NCtry, at(countries, i), A1Params().ctryScope, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_nCtry = ? AND sql_Mode = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(countries, i));
             st.Bind(2, mode);
         }},
        {"own call (the whole verdict)",
         [&](wxSQLite3Database& db, int i) {
             DxContact c{at(calls, i), at(calls, i), at(bands, i), mode, wxString(), wxString(), wxString(), wxString()};
             // Compares the complete CQ WW verdict with a single repeat query, not with a query
             // for the own call.
             DxJudge(db, WwRules(), c, station);
         },
         "SELECT 1 FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(calls, i));
             st.Bind(2, at(bands, i));
         }},
        {"zone new on the band",
         [&](wxSQLite3Database& db, int i) {
             KeyExists(db, DxKeyColumn::NPref, at(zones, i), DxScope::Band, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_nPref = ? AND sql_Band = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(zones, i));
             st.Bind(2, at(bands, i));
         }},
        {"country new on the band",
         [&](wxSQLite3Database& db, int i) {
             KeyExists(db, DxKeyColumn::NCtry, at(countries, i), DxScope::Band, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_nCtry = ? AND sql_Band = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) {
             st.Bind(1, at(countries, i));
             st.Bind(2, at(bands, i));
         }},
        {"prefix new in the log",
         [&](wxSQLite3Database& db, int i) {
             // A plain cut to three characters, the same on both sides: JA1MEH gives JA1, but
             // W1ABC gives W1A.
             KeyExists(db, DxKeyColumn::NPref, at(calls, i).Left(3), DxScope::Log, at(bands, i), mode);
         },
         "SELECT 1 FROM contLog WHERE sql_nPref = ? LIMIT 1;",
         [&](wxSQLite3Statement& st, int i) { st.Bind(1, at(calls, i).Left(3)); }},
    };
    // The other DX contests: the repeat in the contest's scope, and each
    // multiplier key its rules give for the call (made beforehand, as the
    // grid holds them when it asks) in the key's scope.  Where the rules
    // give no key on this station's side (or, for the call areas, without
    // the country file), the check is asked with the call's WPX prefix or
    // its country, so that every run reaches the log.
    struct Contest {
        const char* tag;
        const DxRules& (*rules)();
    };
    const Contest others[] = {{"WP", WpRules}, {"OD", OdRules}, {"JA", JaRules},
                              {"AA", AaRules}, {"YB", YbRules}, {"SA", SaRules}};
    std::vector<Check> all = checks;
    std::vector<std::string> names, queries;
    // The checks keep c_str() pointers into these strings, so neither vector may reallocate while
    // it is filled; a short string holds its text inside the object, and moving it would leave the
    // pointer dangling. Each contest adds at most three entries, one repeat and two keys, which
    // makes 18 for six contests. Another kind of key needs a larger reserve.
    names.reserve(3 * std::size(others));
    queries.reserve(3 * std::size(others));
    for (const Contest& contest : others) {
        const DxRules& rules = contest.rules();
        const DxParams& params = *rules.params;
        // Shared ownership, because the checks run after this loop has ended: each lambda keeps
        // its own hold on the list of keys it reads.
        auto prefs = std::make_shared<std::vector<wxString>>(), ctrys = std::make_shared<std::vector<wxString>>();
        for (int i = 0; i < runs; ++i) {
            const DxContact c{at(calls, i), at(calls, i), at(bands, i), mode, at(countries, i), wxString(),
                              at(zones, i), wxString()};
            const DxKeys keys = rules.keys(c, station);
            prefs->push_back(keys.pref.empty() ? arCall(c.callSign).WpxPrefix() : keys.pref);
            ctrys->push_back(keys.ctry.empty() ? c.country : keys.ctry);
        }
        const DxScope repeat = params.duplicateScope;
        names.push_back(std::string(contest.tag) + " repeat");
        queries.push_back(BareQuery("sql_homeSign", repeat));
        all.push_back({names.back().c_str(),
                       [&, repeat](wxSQLite3Database& db, int i) {
                           DxEarlierCounted(db, at(calls, i), repeat, at(bands, i), mode);
                       },
                       queries.back().c_str(),
                       [&, repeat](wxSQLite3Statement& st, int i) {
                           BindScoped(st, repeat, at(calls, i), at(bands, i), mode);
                       }});
        const struct {
            const char* what;
            const char* column;
            DxKeyColumn key;
            DxScope scope;
            std::shared_ptr<std::vector<wxString>> values;
        } marks[] = {{"prefix", "sql_nPref", DxKeyColumn::NPref, params.prefScope, prefs},
                     {"country", "sql_nCtry", DxKeyColumn::NCtry, params.ctryScope, ctrys}};
        for (const auto& m : marks) {
            // None means that the contest has no multiplier of this kind, so no line is printed
            // for it. BareQuery would not narrow such a scope at all and would search the whole
            // log.
            if (m.scope == DxScope::None)
                continue;
            // Copies of what the loop variable holds, for the lambdas to capture by value; `m` and
            // the table it comes from are gone when the checks run.
            const DxScope scope = m.scope;
            const DxKeyColumn key = m.key;
            const auto values = m.values;
            names.push_back(std::string(contest.tag) + " " + m.what + " key new");
            queries.push_back(BareQuery(m.column, scope));
            all.push_back({names.back().c_str(),
                           [&, scope, key, values](wxSQLite3Database& db, int i) {
                               KeyExists(db, key, at(*values, i), scope, at(bands, i), mode);
                           },
                           queries.back().c_str(),
                           [&, scope, values](wxSQLite3Statement& st, int i) {
                               BindScoped(st, scope, at(*values, i), at(bands, i), mode);
                           }});
        }
    }
    std::printf("  per-keystroke checks, %d runs each (program: the shared connection taken and given back)\n",
                runs);
    for (const Check& c : all) {
        // Prepared once for each check and outside the clock, so the bare figure is only binding,
        // stepping and resetting.
        wxSQLite3Statement st = plain.PrepareStatement(wxString::FromUTF8(c.bare));
        bench::Stats program, bare;
        // Both warmed once over; the second pass counts.
        for (int pass = 0; pass < 2; ++pass) {
            program = bench::Measure(runs, [&](int i) {
                // Taken inside the timed call, so each run pays for taking the shared connection
                // and, at the end of the lambda, for giving it back.
                ContestDbUse use;
                c.program(use.db(), i);
            });
            bare = bench::Measure(runs, [&](int i) {
                c.bind(st, i);
                Drain(st);
                // SQLite refuses new bindings on a statement that has been stepped and not reset,
                // so the reset closes each run and is part of its time.
                st.Reset();
            });
        }
        st.Finalize();
        // The floor of 0.001 us keeps the division defined when the bare time is zero. Both goals
        // have to hold: a p99 of 60 us against a bare 15 us is under 100 us, but its ratio of 4 is
        // over 3, so the line ends in ABOVE.
        const double ratio = program.p99 / std::max(bare.p99, 0.001);
        std::printf("    %-30s median %7.1f us  p99 %7.1f us | bare median %6.1f us  p99 %6.1f us | ratio "
                    "median %5.2f  p99 %5.2f | goal p99 %.0f us and %.0fx %s\n",
                    c.name, program.median, program.p99, bare.median, bare.p99,
                    program.median / std::max(bare.median, 0.001), ratio, KeystrokeGoalUs, KeystrokeGoalRatio,
                    program.p99 <= KeystrokeGoalUs && ratio <= KeystrokeGoalRatio ? "within" : "ABOVE");
    }
    // The bare connection is closed once its statements are finalized, before RunGrids writes to
    // the log and before the folder is deleted.
    plain.Close();
    // Comes after the checks because it stores contacts; run earlier, it would change the log they
    // are measured on.
    RunGrids(calls, bands);
    std::printf("\n");
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    // Made before any Run and kept until main returns, since the grids ask it for the cell width
    // on each redraw.
    bench::PaintersToolkit toolkit(argc, argv);
    if (argc > 1) {
        // Only the first argument is read. Text that is not a number becomes 0 in atoi and is
        // raised to 1,000 like any smaller size, which also keeps Generate from dividing by zero.
        Run(std::max(1000, std::atoi(argv[1])));
        return 0;
    }
    // Each size gets a contest folder and a log of its own, so nothing stored in the first run is
    // left for the second.
    Run(10000);
    Run(100000);
    return 0;
}
