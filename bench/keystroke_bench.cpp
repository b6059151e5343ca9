// The per-keystroke verdict of every contest, on generated logs of 10,000
// and 100,000 contacts (bench_contests.h, scored by a re-score first): calls
// of the log and new ones typed a character at a time, the contest's own
// verdict on each partial call (the function its logging grid calls, on the
// shared connection taken and given back), beside the bare prepared
// statement that reads the same rows (the station's earlier contacts in the
// contest's repeat scope), prepared once on the program's own connection
// before the clock starts and only bound and stepped for each keystroke.
// The pass timed is the first: a contact is stored before each new call, as
// by the Log QSO before it, and each call is new to the verdict.  Prints median and 99th percentile of
// each, the goal (p99 at most 0.1 ms and at most 3x the bare statement) and
// the ratio; then the country of each typed call (DXCCDB::LookupCountry,
// goal p99 at most 0.02 ms) beside a bare prepared SELECT of the country
// file, and Log QSO of Remembrance Day beside a bare durable INSERT.
//
// Run from a folder that holds DXCC.db3 (build/run):
//   cd build/run && ../bench/keystroke_bench [contacts ...] [contest tags ...]
#include "bench_contests.h"
#include "bench_support.h"
#include "contests/contest_table.h"
#include "contests/dxlayer.h"
#include "core/contact_store.h"
#include "core/ctables.h"
#include "core/dxccdb.h"

#include <wx/init.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Stats;

// What a keystroke gives the verdict.
struct Keystroke {
    wxString typed;  // the call field as typed so far
    wxString band, mode;
    std::string base;  // the base call of the typed text (UTF-8), for the bare statement
};

// Where a contest looks for a repeat: with the band, with the mode.
struct RepeatScope {
    bool band, mode;
};

RepeatScope ScopeOf(int contest)
{
    switch (contest) {
    case QxContestNumber:
    case MeContestNumber:
        return {false, true};
    case WaContestNumber:
        return {false, false};
    case QhContestNumber:
    case TtContestNumber:
    case VsContestNumber:
    case PoContestNumber:
        return {true, true};
    case RdContestNumber:
    case ZqContestNumber:
    case XwContestNumber:
    case VuContestNumber:
    case AlContestNumber:
    case WqContestNumber:
        return {true, false};
    default:
        break;
    }
    const DxScope s = [contest]() {
        switch (contest) {
        case WwContestNumber: return WwRules().params->duplicateScope;
        case WpContestNumber: return WpRules().params->duplicateScope;
        case ArContestNumber: return ArRules().params->duplicateScope;
        case A1ContestNumber: return A1Rules().params->duplicateScope;
        case IaContestNumber: return IaRules().params->duplicateScope;
        case JaContestNumber: return JaRules().params->duplicateScope;
        case SpContestNumber: return SpRules().params->duplicateScope;
        case AaContestNumber: return AaRules().params->duplicateScope;
        case YbContestNumber: return YbRules().params->duplicateScope;
        case SaContestNumber: return SaRules().params->duplicateScope;
        case OdContestNumber: return OdRules().params->duplicateScope;
        case 19: return DxMixedNoRules().params->duplicateScope;
        default: return DxNoRules().params->duplicateScope;
        }
    }();
    return {s == DxScope::Band || s == DxScope::BandMode, s == DxScope::Mode || s == DxScope::BandMode};
}

const DxRules& DxRulesOf(int contest)
{
    switch (contest) {
    case WwContestNumber: return WwRules();
    case WpContestNumber: return WpRules();
    case ArContestNumber: return ArRules();
    case A1ContestNumber: return A1Rules();
    case IaContestNumber: return IaRules();
    case JaContestNumber: return JaRules();
    case SpContestNumber: return SpRules();
    case AaContestNumber: return AaRules();
    case YbContestNumber: return YbRules();
    case SaContestNumber: return SaRules();
    case OdContestNumber: return OdRules();
    case 19: return DxMixedNoRules();
    default: return DxNoRules();
    }
}

// The contest's verdict on a keystroke, as its logging grid asks it.
void Verdict(int contest, wxSQLite3Database& db, const Keystroke& k, std::int64_t minute)
{
    const wxString own = GetField(Config().cf_BaseCall).Trim(true);
    arCall call(k.typed);
    switch (contest) {
    case RdContestNumber:
        (void)RdJudge(db, call, k.band, k.mode, minute, own);
        return;
    case QhContestNumber: {
        arCall ownCall(QhOwnCall());
        (void)QhJudge(db, call, k.band, k.mode, ownCall, QhCallUse::Typing);
        return;
    }
    case TtContestNumber:
        (void)TtJudge(db, call, k.band, k.mode, minute, TtCallUse::Typing);
        return;
    case QxContestNumber:
        (void)QxJudge(db, call.GetBaseCall(), k.mode, own);
        return;
    case ZqContestNumber:
        (void)ZqRepeatFound(db, call.GetBaseCall(), k.band, k.mode, minute);
        return;
    case XwContestNumber:
        (void)XwJudge(db, call, k.band, k.mode, MinuteText(minute, 0), own);
        return;
    case VuContestNumber:
        (void)VuJudge(db, call, k.band, minute, wxT("QF56OD"), wxT("QF22le"), own);
        return;
    case VsContestNumber: {
        VsContact c;
        c.callSign = k.typed;
        c.band = k.band;
        c.mode = k.mode;
        c.zDTime = MinuteText(minute, 0);
        c.sent = wxT("MEL");
        c.rcvd = wxT("ABQ");
        (void)VsJudge(db, c, true, own, false);
        return;
    }
    case PoContestNumber:
        (void)PoJudge(db, call, k.band, k.mode, own);
        return;
    case AlContestNumber:
        (void)AlJudge(db, call.GetBaseCall(), k.band, k.mode, minute);
        return;
    case MeContestNumber:
        (void)MeJudge(db, call, k.mode, MinuteText(minute, 0), own, true, MeCallUse::Typing);
        return;
    case WqContestNumber:
        (void)WqRepeatFound(db, call.GetBaseCall(), k.band, k.mode, minute);
        return;
    case WaContestNumber:
        (void)WaJudge(db, call, minute, true, own);
        return;
    default:
        break;
    }
    const DxStation station = DxStationOf(Config());
    if (contest == SpContestNumber) {
        // The log's stations are in Poland: the verdict looks for a repeat
        // (elsewhere it would count for nothing without a look at the log).
        const DxContact c{call.GetCallSign(), call.GetBaseCall(), k.band, k.mode, wxT("Poland"), wxT("Eu"),
                          wxT("B"), wxT("599")};
        (void)SpStatus(db, c, station);
        return;
    }
    const DxContact c{call.GetCallSign(), call.GetBaseCall(), k.band, k.mode, wxT("Japan"), wxT("As"), wxT("25"),
                      wxT("599")};
    (void)DxJudge(db, DxRulesOf(contest), c, station);
}

// The keystrokes of typing `calls` one character at a time.
std::vector<Keystroke> Keystrokes(const bench::BenchContest& c, int stations)
{
    std::mt19937 rng(static_cast<unsigned>(5 + c.number));
    std::vector<Keystroke> keys;
    for (int i = 0; i < 160; ++i) {
        // Mostly stations of the log, some new ones.
        const int n = i % 5 == 4 ? stations + i : static_cast<int>(rng() % static_cast<unsigned>(stations));
        wxString call = bench::StationCall(c, n);
        if (i % 10 == 3)
            call += wxT("/P");
        const wxString band = wxString::FromUTF8(c.bands[rng() % c.bands.size()]);
        const wxString mode = wxString::FromUTF8(c.modes[rng() % c.modes.size()]);
        for (std::size_t length = 1; length <= call.length(); ++length) {
            const wxString typed = call.Left(length);
            keys.push_back({typed, band, mode, std::string(arCall(typed).GetBaseCall().utf8_str())});
        }
    }
    return keys;
}

void Report(const char* what, const Stats& program, const Stats& bare, double goalUs)
{
    const double ratio = program.p99 / std::max(bare.p99, 0.001);
    const bool within = program.p99 <= goalUs && ratio <= 3;
    std::printf("   %-28s median %7.1f us  p99 %7.1f us | bare median %6.1f us  p99 %6.1f us | ratio p99 %5.2f | "
                "goal p99 %.0f us and 3x  %s\n",
                what, program.median, program.p99, bare.median, bare.p99, ratio, goalUs, within ? "within" : "ABOVE");
}

void RunContest(const bench::BenchContest& c, int contacts)
{
    const std::string folder = bench::OpenBenchLog(c.tag, c.number, c.ownCall);
    if (folder.empty())
        return;
    bench::ConfigureStation(c);
    bench::GenerateLog(c, contacts, false);
    RunScanDups(DescriptorOf(c.number), wxT("All"));
    const std::int64_t lastMinute =
        (c.start + static_cast<std::int64_t>(c.hours) * 3600) / 60;  // the end of the log
    const std::vector<Keystroke> keys = Keystrokes(c, std::max(50, contacts / 3));

    // The bare statement, prepared once.
    const RepeatScope scope = ScopeOf(c.number);
    std::string sql = "SELECT sql_zDTime, sql_Mode, sql_Status FROM contLog WHERE sql_homeSign = ?";
    if (scope.band)
        sql += " AND sql_Band = ?";
    if (scope.mode)
        sql += " AND sql_Mode = ?";
    sql += ";";
    // On the program's own connection, as its verdict reads.
    wxSQLite3Database& shared = ContestDbUse().db();
    sqlite3* handle = HandleOf(shared);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &st, nullptr);
    std::vector<std::string> bands, modes;
    for (const Keystroke& k : keys) {
        bands.emplace_back(k.band.utf8_str());
        modes.emplace_back(k.mode.utf8_str());
    }
    // The first pass: a contact is stored (untimed) before each new call, as
    // by the Log QSO before it, so that each call is typed into a log the
    // verdict has not seen.  Each keystroke's bare read follows its verdict.
    std::vector<double> programUs, bareUs;
    std::int64_t stored = lastMinute * 60;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k == 0 || !keys[k].typed.StartsWith(keys[k - 1].typed)) {
            ContestDbUse use;
            ContactRow r;
            r.zDTime = MinuteText(stored / 60, static_cast<int>(stored % 60));
            r.Band = keys[k].band;
            r.iBand = BandToMHz(r.Band);
            r.Mode = keys[k].mode;
            r.callSign = r.homeSign = bench::StationCall(c, 900000 + static_cast<int>(k));
            r.rptSent = r.rptRcvd = wxT("599");
            InsertContact(use.db(), r, stored++);
        }
        programUs.push_back(bench::Millis([&]() {
                                ContestDbUse use;
                                Verdict(c.number, use.db(), keys[k], lastMinute);
                            }) *
                            1000);
        bareUs.push_back(bench::Millis([&]() {
                             int p = 1;
                             sqlite3_bind_text(st, p++, keys[k].base.data(), static_cast<int>(keys[k].base.size()),
                                               SQLITE_STATIC);
                             if (scope.band)
                                 sqlite3_bind_text(st, p++, bands[k].data(), static_cast<int>(bands[k].size()),
                                                   SQLITE_STATIC);
                             if (scope.mode)
                                 sqlite3_bind_text(st, p++, modes[k].data(), static_cast<int>(modes[k].size()),
                                                   SQLITE_STATIC);
                             while (sqlite3_step(st) == SQLITE_ROW) {
                                 sqlite3_column_text(st, 0);
                                 sqlite3_column_text(st, 1);
                                 sqlite3_column_text(st, 2);
                             }
                             sqlite3_reset(st);
                         }) *
                         1000);
    }
    std::printf("%-2s %-30s %6d contacts, %zu keystrokes | load %s\n", c.tag, c.name, contacts, keys.size(),
                bench::LoadAverage().c_str());
    Report("verdict on a keystroke", bench::Summarise(programUs), bench::Summarise(bareUs), 100);
    sqlite3_finalize(st);
    std::fflush(stdout);
    bench::CloseBenchLog(folder);
}

// The country of each typed call, beside a bare prepared SELECT of the
// country file.
void RunCountry()
{
    if (!wxFileName::FileExists(wxT("DXCC.db3"))) {
        std::printf("country lookup skipped: no DXCC.db3 in the working folder\n");
        return;
    }
    std::vector<wxString> typed;
    for (const bench::BenchContest& c : bench::BenchContests())
        for (int n = 0; n < 40; ++n) {
            const wxString call = bench::StationCall(c, n * 7 + c.number);
            for (std::size_t length = 1; length <= call.length(); ++length)
                typed.push_back(call.Left(length));
        }
    DXCCDB dxcc(false, wxT("bench"));
    dxcc.LookupCountry(wxT("VK3ABC"), 0);  // the file read into memory
    wxSQLite3Database ref;
    ref.Open(wxT("DXCC.db3"), wxEmptyString, WXSQLITE_OPEN_READONLY);
    sqlite3* handle = HandleOf(ref);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle, "SELECT dxcc_cName, dxcc_Cont FROM dxccTbl WHERE dxcc_paPref = ?;", -1, &st, nullptr);
    std::vector<std::string> prefixes;
    for (const wxString& t : typed)
        prefixes.emplace_back(t.Left(3).utf8_str());
    for (int pass = 0; pass < 2; ++pass) {
        const Stats program = bench::Measure(static_cast<int>(typed.size()), [&](int i) {
            DXCCDB countries(false, wxT("bench"));
            countries.LookupCountry(typed[static_cast<std::size_t>(i)], 0);
        });
        const Stats bare = bench::Measure(static_cast<int>(typed.size()), [&](int i) {
            const std::string& p = prefixes[static_cast<std::size_t>(i)];
            sqlite3_bind_text(st, 1, p.data(), static_cast<int>(p.size()), SQLITE_STATIC);
            while (sqlite3_step(st) == SQLITE_ROW)
                sqlite3_column_text(st, 0);
            sqlite3_reset(st);
        });
        if (pass == 1) {
            std::printf("country of a call, %zu keystrokes | load %s\n", typed.size(), bench::LoadAverage().c_str());
            const double ratio = program.p99 / std::max(bare.p99, 0.001);
            std::printf("   %-28s median %7.1f us  p99 %7.1f us | bare median %6.1f us  p99 %6.1f us | ratio p99 %5.2f "
                        "| goal p99 20 us  %s\n",
                        "DXCCDB::LookupCountry", program.median, program.p99, bare.median, bare.p99, ratio,
                        program.p99 <= 20 ? "within" : "ABOVE");
        }
    }
    sqlite3_finalize(st);
    ref.Close();
}

// Log QSO of Remembrance Day, durable, beside a bare durable INSERT.
void RunLogQso(int contacts)
{
    const bench::BenchContest& rd = bench::BenchContests()[1];
    const std::string folder = bench::OpenBenchLog("logqso", rd.number, rd.ownCall);
    if (folder.empty())
        return;
    bench::ConfigureStation(rd);
    bench::GenerateLog(rd, contacts, false);
    RunScanDups(DescriptorOf(rd.number), wxT("All"));
    const std::int64_t end = rd.start + static_cast<std::int64_t>(rd.hours) * 3600;
    wxSQLite3Database bare;
    bare.Open(ContestDbPath());
    PrepareContestConnection(bare);
    wxSQLite3Statement insert = bare.PrepareStatement(InsertContactSql());
    int stored = 0;
    const Stats program = bench::Measure(200, [&](int i) {
        Shell().UtcNow = UtcFromMillis((end + stored++) * 1000);
        EntryFields e;
        e.callSign = bench::StationCall(rd, 7 * i);
        e.band = wxString::FromUTF8(rd.bands[static_cast<std::size_t>(i) % rd.bands.size()]);
        e.mode = wxT("SSB");
        e.exchSent = wxT("59");
        e.nmbRcvd = wxT("59025");
        (void)LogRD(e);
    });
    const Stats plain = bench::Measure(200, [&](int i) {
        bare.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        ContactRow r;
        r.callSign = r.homeSign = bench::StationCall(rd, 7 * i + 1);
        r.Seq = wxString::Format(wxT("%d"), 1890000000 + i);
        BindContactRow(insert, r);
        insert.ExecuteUpdate();
        insert.Reset();
        bare.Commit();
    });
    std::printf("Log QSO of Remembrance Day, %d contacts | load %s\n", contacts, bench::LoadAverage().c_str());
    std::printf("   %-28s median %7.1f us  p99 %7.1f us | bare median %6.1f us  p99 %6.1f us | ratio median %5.2f\n",
                "one durable contact (LogRD)", program.median, program.p99, plain.median, plain.p99,
                program.median / std::max(plain.median, 0.001));
    insert.Finalize();
    bare.Close();
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const bench::ContestBenchArgs args = bench::ParseContestBenchArgs(argc, argv);
    const std::vector<int>& sizes = args.sizes;
    const std::vector<std::string>& tags = args.tags;
    if (bench::MakeWorkingFolder("keystroke").empty())
        return 1;
    std::printf("Per-keystroke verdict of every contest (program: the shared connection taken, the verdict, given "
                "back); load %s\n",
                bench::LoadAverage().c_str());
    for (int contacts : sizes)
        for (const bench::BenchContest& c : bench::ChosenContests(tags))
            RunContest(c, contacts);
    RunCountry();
    for (int contacts : sizes)
        RunLogQso(contacts);
    const std::string work = std::filesystem::current_path().string();
    std::filesystem::current_path("/tmp");
    std::filesystem::remove_all(work);
    return 0;
}
