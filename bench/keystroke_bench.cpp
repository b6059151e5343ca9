// The per-keystroke verdict and the store of one contact, through the
// program's own functions, on generated Remembrance Day logs of 10,000 and
// 100,000 contacts, each beside the same rows read (or the same INSERT done)
// bare on an open SQLite connection.  Prints median and p99 per operation,
// the ratio and the load of the computer.
//  - the duplicate verdict on a typed call: RdJudge, which the grid and Log
//    QSO call, on the shared connection;
//  - the country of a call: DXCCDB::LookupCountry;
//  - Log QSO: LogRD (entry checks, verdict, durable insert, reset).
// The grid redraw itself is timed by grid_redraw_bench.
//
// Run from a folder that holds DXCC.db3 (build/run) to include the country
// lookup:  cd build/run && ../bench/keystroke_bench [contacts...]
#include "bench_support.h"
#include "contests/rdc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};
const char* const Prefixes[] = {"VK", "ZL", "JA", "W", "K", "DL", "G", "F", "I", "SM", "VE", "PY", "LU", "UA", "BY"};

struct Stats {
    double median, p99;
};

Stats Measure(int runs, const std::function<void(int)>& op)
{
    std::vector<double> us;
    us.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        op(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)]};
}

void Print(const char* what, Stats quon, Stats bare)
{
    std::printf("%-44s median %8.1f us  p99 %8.1f us | bare median %8.1f us  p99 %8.1f us | ratio p99 %5.2f\n",
                what, quon.median, quon.p99, bare.median, bare.p99, quon.p99 / std::max(bare.p99, 0.001));
}

wxString CallOf(int i) { return wxString::Format(wxT("%s%d%c%c%c"), Prefixes[i % 15], i % 10, 'A' + i % 26, 'A' + (i / 26) % 26, 'A' + (i / 676) % 26); }

void Generate(int contacts)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        ContactRow r;
        const int secs = i * 2;
        r.zDTime = wxString::Format(wxT("2026-11-%02d %02d:%02d:%02d"), 1 + secs / 86400, (secs / 3600) % 24,
                                    (secs / 60) % 60, secs % 60);
        r.Band = wxString::FromUTF8(Bands[i % 6]);
        r.Mode = wxString::FromUTF8(Modes[i % 3]);
        r.callSign = r.homeSign = CallOf(i % 40000);
        r.nPref = wxString::Format(wxT("%s%d"), Prefixes[i % 15], i % 10);
        r.Status = wxT(" ");
        r.Seq = wxString::Format(wxT("%d"), 1790000000 + i);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

void RunSuite(const char* dbType, int contacts, const std::string& folder)
{
    ResetShellState();
    Shell().ContestFolder = wxString::FromUTF8(folder);
    SetField(Config().cf_DbType, wxString::FromUTF8(dbType));
    SetField(Config().cf_BaseCall, wxT("VK2OWN"));
    SetField(Config().cf_OwnCall, wxT("VK2OWN"));
    Config().cf_Exchange = 12;
    Config().cf_ContestNo = RdContestNumber;
    Shell().ContestNumber = RdContestNumber;
    std::filesystem::remove(folder + "/QuonLog.db3");
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);
    ResetContestDb();

    wxSQLite3Database bare;
    bare.Open(ContestDbPath());
    PrepareContestConnection(bare);

    std::printf("\n%s database, %d contacts (load average %s)\n", dbType, contacts, LoadAverage().c_str());
    const int runs = 2000;
    std::mt19937 rnd(7);
    auto pick = [&]() { return CallOf(static_cast<int>(rnd() % 40000)); };
    // "Now": a minute after the last contact.
    const int lastSecs = (contacts - 1) * 2 + 60;
    const std::int64_t now = *ContactMinute(wxT("2026-11-01 00:00:00")) + lastSecs / 60;
    const TimeRange window = MinuteWindowRange(now, RdRepeatMinutes);
    const wxString own = RdOwnBaseCall();

    // The verdict on a typed call.
    const Stats verdict = Measure(runs, [&](int i) {
        arCall call(pick());
        ContestDbUse use;
        (void)RdJudge(use.db(), call, wxString::FromUTF8(Bands[i % 6]), wxString::FromUTF8(Modes[i % 3]), now, own);
    });
    const Stats verdictBare = Measure(runs, [&](int i) {
        wxSQLite3Statement st = bare.PrepareStatement(
            "SELECT sql_zDTime, sql_Mode, sql_callSign, sql_Status FROM contLog WHERE sql_homeSign = ? "
            "AND sql_Band = ? AND sql_zDTime >= ? AND sql_zDTime <= ? ORDER BY sql_zDTime, sql_rowId;");
        st.Bind(1, pick());
        st.Bind(2, wxString::FromUTF8(Bands[i % 6]));
        st.Bind(3, window.from);
        st.Bind(4, window.to);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow()) {
        }
    });
    Print("duplicate verdict on a typed call (RdJudge)", verdict, verdictBare);

    // Log QSO, durable, beside a bare durable INSERT.
    int stored = 0;
    const Stats store = Measure(300, [&](int i) {
        Shell().UtcNow = UtcFromMillis((*ContactSeconds(wxT("2026-11-01 00:00:00")) + lastSecs + stored++) * 1000);
        EntryFields e;
        e.callSign = pick();
        e.band = wxString::FromUTF8(Bands[i % 6]);
        e.mode = wxString::FromUTF8(Modes[i % 3]);
        const bool cw = e.mode != wxT("SSB");
        e.exchSent = cw ? wxT("599") : wxT("59");
        e.nmbRcvd = cw ? wxT("599025") : wxT("59025");
        (void)LogRD(e);
    });
    const Stats bareInsert = Measure(300, [&](int i) {
        bare.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        wxSQLite3Statement st = bare.PrepareStatement(InsertContactSql());
        ContactRow r;
        r.callSign = r.homeSign = pick();
        r.Seq = wxString::Format(wxT("%d"), 1890000000 + i);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        bare.Commit();
    });
    Print("Log QSO, one durable contact (LogRD)", store, bareInsert);
    bare.Close();

    if (wxFileName::FileExists(wxT("DXCC.db3"))) {
        const char* calls[] = {"VK3ABC", "ZL2XYZ", "JA1AAA", "W1AW", "DL1ABC", "VK9NA", "K1ABC/VE3", "3D2AG", "RAEM", "SM5AAA"};
        DXCCDB dxcc(false, wxT("bench"));
        const Stats quon = Measure(runs, [&](int i) { dxcc.LookupCountry(wxString::FromUTF8(calls[i % 10]), 0); });
        wxSQLite3Database ref;
        ref.Open(wxT("DXCC.db3"), wxEmptyString, WXSQLITE_OPEN_READONLY);
        const Stats plain = Measure(runs, [&](int i) {
            wxSQLite3Statement st = ref.PrepareStatement("SELECT * FROM dxccTbl WHERE dxcc_paPref = ? ORDER BY dxcc_cName;");
            st.Bind(1, wxString::FromUTF8(calls[i % 10]).Left(3));
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            while (rs.NextRow()) {
            }
        });
        Print("country of a call (DXCCDB::LookupCountry)", quon, plain);
    } else {
        std::printf("country lookup skipped: no DXCC.db3 in the working folder\n");
    }
    ResetContestDb();
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const std::string folder = (std::filesystem::temp_directory_path() / "quon-bench").string();
    std::filesystem::create_directories(folder);
    std::printf("Targets: every lookup p99 at most 1000 us; a store at most 2x the bare durable INSERT.\n");
    for (int contacts : LogSizes(argc, argv, 1, 1000)) {
        RunSuite("Locl", contacts, folder);
        RunSuite("Mstr", contacts, folder);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
