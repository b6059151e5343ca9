// Per-keystroke lookups and the store of one contact on a generated
// 100,000-contact log, each beside the same query (or INSERT) done bare on an
// open SQLite connection.  Prints median and p99 per operation and the ratio.
//
// Run from a folder that holds DXCC.db3 (build/run) to include the country
// lookup:  cd build/run && ../bench/keystroke_bench [contacts]
#include "bench_timing.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/text_field.h"
#include "shell/shell_state.h"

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

using bench::Measure;
using bench::Stats;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB", "DIG"};
const char* const Prefixes[] = {"VK", "ZL", "JA", "W", "K", "DL", "G", "F", "I", "SM", "VE", "PY", "LU", "UA", "BY"};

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
    std::filesystem::remove(folder + "/QuonLog.db3");
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);

    wxSQLite3Database bare;
    bare.Open(ContestDbPath());
    PrepareContestConnection(bare);

    std::printf("\n%s database, %d contacts (%s)\n", dbType, contacts, folder.c_str());
    const int runs = 2000;
    std::mt19937 rnd(7);
    auto pick = [&](int i) { (void)i; return CallOf(static_cast<int>(rnd() % 40000)); };

    struct Lookup {
        const char* name;
        const char* sql;
        int params;  // 0: none, 1: call, 3: call band mode, 2: prefix band, 4: band
    } lookups[] = {
        {"earlier contacts of a call",
         "SELECT * FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime;", 1},
        {"earlier contacts of a call on band and mode",
         "SELECT * FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? AND sql_Mode = ? ORDER BY sql_zDTime;", 3},
        {"multiplier probe (prefix on band)",
         "SELECT count(*) FROM contLog WHERE sql_nPref = ? AND sql_Band = ?;", 2},
        {"newest contact overall", "SELECT * FROM contLog ORDER BY sql_zDTime DESC LIMIT 1;", 0},
        {"newest contact on a band",
         "SELECT * FROM contLog WHERE sql_Band = ? ORDER BY sql_zDTime DESC LIMIT 1;", 4},
    };
    for (const Lookup& l : lookups) {
        auto run = [&](wxSQLite3Database& db, int i) {
            wxSQLite3Statement st = db.PrepareStatement(l.sql);
            const wxString call = pick(i);
            switch (l.params) {
            case 1:
                st.Bind(1, call);
                break;
            case 3:
                st.Bind(1, call);
                st.Bind(2, wxString::FromUTF8(Bands[i % 6]));
                st.Bind(3, wxString::FromUTF8(Modes[i % 3]));
                break;
            case 2:
                st.Bind(1, wxString::Format(wxT("%s%d"), Prefixes[i % 15], i % 10));
                st.Bind(2, wxString::FromUTF8(Bands[i % 6]));
                break;
            case 4:
                st.Bind(1, wxString::FromUTF8(Bands[i % 6]));
                break;
            }
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            while (rs.NextRow()) {
            }
        };
        const Stats quon = Measure(runs, [&](int i) {
            ContestDbUse use;
            run(use.db(), i);
        });
        const Stats plain = Measure(runs, [&](int i) { run(bare, i); });
        Print(l.name, quon, plain);
    }

    // One whole store against a bare durable INSERT.
    int stored = 0;
    const Stats store = Measure(300, [&](int i) {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        {
            wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT sql_zDTime FROM contLog ORDER BY sql_zDTime DESC LIMIT 1;");
            rs.NextRow();
        }
        ContactRow r;
        r.callSign = r.homeSign = pick(i);
        r.Band = wxString::FromUTF8(Bands[i % 6]);
        {
            wxSQLite3Statement st = db.PrepareStatement(
                "SELECT * FROM contLog WHERE sql_homeSign = ? AND sql_Band = ? ORDER BY sql_zDTime;");
            st.Bind(1, r.homeSign);
            st.Bind(2, r.Band);
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            while (rs.NextRow()) {
            }
        }
        InsertContact(db, r, 1790000000 + contacts + stored++);
    });
    const Stats bareInsert = Measure(300, [&](int i) {
        bare.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        wxSQLite3Statement st = bare.PrepareStatement(InsertContactSql());
        ContactRow r;
        r.callSign = r.homeSign = pick(i);
        r.Seq = wxString::Format(wxT("%d"), 1890000000 + i);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        bare.Commit();
    });
    Print("store one contact (durable)", store, bareInsert);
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
        Print("country of a call (full country file)", quon, plain);
    } else {
        std::printf("country lookup skipped: no DXCC.db3 in the working folder\n");
    }
    ResetContestDb();
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const int contacts = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string folder = (std::filesystem::temp_directory_path() / "quon-bench").string();
    std::filesystem::create_directories(folder);
    std::printf("Targets: every lookup p99 at most 1000 us; a store at most 2x the bare durable INSERT.\n");
    RunSuite("Locl", contacts, folder);
    RunSuite("Mstr", contacts, folder);
    std::filesystem::remove_all(folder);
    return 0;
}
