// The country of a call (DXCCDB::LookupCountry) beside one bare prepared
// SELECT of the country table on an open connection, at 10,000 and 100,000
// lookups of calls made from the file's own prefixes (plain, portable, with a
// designator, with a prefix before the call).
//
// Run from a folder that holds DXCC.db3:  cd build/run && ../bench/country_bench
#include "bench_timing.h"
#include "core/dxccdb.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
using bench::LoadAverage;
using bench::Measure;
using bench::Stats;

// Calls built on the prefixes of the file, in a fixed random order.
std::vector<wxString> MakeCalls(wxSQLite3Database& db, int count)
{
    std::vector<wxString> prefixes;
    wxSQLite3ResultSet rows =
        db.ExecuteQuery("SELECT DISTINCT dxcc_paPref FROM dxccTbl WHERE length(dxcc_paPref) <= 4;");
    while (rows.NextRow())
        prefixes.push_back(rows.GetAsString(0));
    std::mt19937 rnd(17);
    std::vector<wxString> calls;
    calls.reserve(count);
    for (int i = 0; i < count; ++i) {
        const wxString& p = prefixes[rnd() % prefixes.size()];
        const wxString call = p + wxString::Format(wxT("%d%c%c"), static_cast<int>(rnd() % 10),
                                                   static_cast<char>('A' + rnd() % 26),
                                                   static_cast<char>('A' + rnd() % 26));
        switch (rnd() % 8) {
        case 0:
            calls.push_back(call + wxT("/P"));
            break;
        case 1:
            calls.push_back(wxT("W1ABC/") + p);
            break;
        case 2:
            calls.push_back(p + wxT("/VK3ABC"));
            break;
        default:
            calls.push_back(call);
        }
    }
    return calls;
}

}  // namespace

int main()
{
    wxInitializer init;
    if (!wxFileName::FileExists(wxT("DXCC.db3"))) {
        std::printf("no DXCC.db3 in the working folder: run from build/run\n");
        return 1;
    }
    std::printf("Country of a call: DXCCDB::LookupCountry against one bare prepared SELECT on DXCC.db3.\n");
    std::printf("Machine load (/proc/loadavg): %s\n", LoadAverage().c_str());
    std::printf("Target: p99 of a lookup at most 20 us.\n");

    wxSQLite3Database bare;
    bare.Open(wxT("DXCC.db3"), wxEmptyString, WXSQLITE_OPEN_READONLY);
    wxSQLite3Statement select =
        bare.PrepareStatement("SELECT * FROM dxccTbl WHERE dxcc_paPref = ? ORDER BY dxcc_cName;");

    const auto t0 = SteadyClock::now();
    DXCCDB dxcc(false, wxT("bench"));  // the first use reads the file into memory
    dxcc.LookupCountry(wxT("VK3ABC"), 0);
    std::printf("first use (reads the country file): %.1f ms\n",
                std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count());

    for (int count : {10000, 100000}) {
        const std::vector<wxString> calls = MakeCalls(bare, count);
        const Stats quon = Measure(count, [&](int i) { dxcc.LookupCountry(calls[i], 1); });
        const Stats plain = Measure(count, [&](int i) {
            select.Bind(1, calls[i].Left(3));
            wxSQLite3ResultSet rs = select.ExecuteQuery();
            while (rs.NextRow()) {
            }
            select.Reset();
        });
        std::printf("%6d lookups: LookupCountry median %6.2f us  p99 %6.2f us | bare SELECT median %6.2f us  "
                    "p99 %6.2f us | ratio p99 %5.2f\n",
                    count, quon.median, quon.p99, plain.median, plain.p99, quon.p99 / std::max(plain.p99, 0.001));
    }
    std::printf("Machine load after (/proc/loadavg): %s\n", LoadAverage().c_str());
    return 0;
}
