// The contact editor's "Save && Recalc" on a generated Remembrance Day log:
// the program's own SaveEditedContact (checks, UPDATE by key, re-score of the
// bands the edit touched) beside a bare SELECT of every row in the same run
// (the baseline of a re-score), with their ratio.  One edit keeps the band,
// one moves the contact to another band (two bands re-scored).
//
//   build/bench/edit_bench [contacts...]      (default 10000 100000)
#include "bench_log.h"
#include "bench_support.h"
#include "contests/contest_table.h"
#include "contests/rdc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "edit/edit.h"
#include "scoring/scans.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::BareSelectAll;
using bench::CloseBenchLog;
using bench::Millis;
using bench::OpenBenchLog;

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB"};
const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "ZL1", "ZL2", "P29"};
constexpr std::int64_t Start = 1786780800;  // 2026-08-15 06:00:00 UTC

wxString CallOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 10], 'A' + n % 26, 'A' + (n / 26) % 26, 'A' + (n / 676) % 26);
}

// A day of contacts in time order, as an import leaves them.
std::vector<wxString> Generate(int contacts)
{
    std::mt19937 rng(7);
    std::vector<wxString> seqs;
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = Start + static_cast<std::int64_t>(i) * 86400 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = wxString::FromUTF8(Bands[rng() % 6]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[rng() % 2]);
        r.callSign = CallOf(static_cast<int>(rng() % 20000));
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.rptSent = r.Mode == wxT("CW ") ? wxT("599") : wxT("59");
        r.nmbSent = wxT("012");
        r.rptRcvd = r.rptSent;
        r.nmbRcvd = wxString::Format(wxT("%.03d"), static_cast<int>(1 + rng() % 60));
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        seqs.push_back(r.Seq);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
    return seqs;
}

// The editor's form of a stored contact, as the dialog fills it.
EditForm FormOf(const wxString& seq)
{
    EditForm f;
    f.seq = seq;
    f.loaded = *LoadEditedContact(seq);
    std::tie(f.date, f.time) = SplitDateTime(f.loaded.zDTime);
    f.band = f.loaded.band;
    f.mode = f.loaded.mode;
    f.call = wxString(f.loaded.callSign).Trim(true);
    f.rptSent = wxString(f.loaded.rptSent).Trim(true);
    f.rptRcvd = wxString(f.loaded.rptRcvd).Trim(true);
    f.nmbRcvd = wxString(f.loaded.nmbRcvd).Trim(true);
    f.recalc = true;
    return f;
}

void RunLog(int contacts)
{
    const std::string folder = OpenBenchLog("edit", RdContestNumber);
    if (folder.empty())
        return;
    const std::vector<wxString> seqs = Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());
    RunScanDups(DescriptorOf(RdContestNumber), wxT("All"));  // a scored log, as during the contest

    BareSelectAll(path);
    double bare = 1e9;
    for (int i = 0; i < 3; ++i)
        bare = std::min(bare, BareSelectAll(path));

    const ContestDescriptor& rd = DescriptorOf(RdContestNumber);
    EditForm same = FormOf(seqs[seqs.size() / 2]);
    same.call = wxT("VK4XYZ");
    EditOutcome outcome;
    const double oneBand = Millis([&]() { outcome = SaveEditedContact(rd, same); });
    const bool savedSame = outcome.done;

    EditForm moved = FormOf(seqs[seqs.size() / 3]);
    moved.band = moved.band == wxT(" 20 m ") ? wxT(" 40 m ") : wxT(" 20 m ");
    const double twoBands = Millis([&]() { outcome = SaveEditedContact(rd, moved); });

    std::printf("Remembrance Day log of %d contacts, \"Save && Recalc\" %s\n", contacts,
                savedSame && outcome.done ? "saved" : "NOT saved");
    std::printf("load average %s\n", LoadAverage().c_str());
    std::printf("bare SELECT of all rows              %8.1f ms\n", bare);
    std::printf("Save && Recalc, band kept            %8.1f ms  ratio %5.2f\n", oneBand, oneBand / bare);
    std::printf("Save && Recalc, band changed         %8.1f ms  ratio %5.2f\n", twoBands, twoBands / bare);
    CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    for (int contacts : LogSizes(argc, argv, 1, 100))
        RunLog(contacts);
    return 0;
}
