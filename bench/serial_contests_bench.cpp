// QRP Hours and the 80 m sprint on generated 100,000-contact logs: the
// logging grid's redraw for a typed call (the contest's own grid function on
// the shared connection: queries, verdict, cells) beside the bare queries of
// the same rows (as many as the grid shows, on the program's own
// connection), and the re-score beside one bare SELECT of all rows.  Prints
// each time and the ratio.
//
// Then the next serial as Esc finds it (NextSerialFromLog on the shared
// connection: the highest number sent in the whole log, and on the band for
// a station with a sequence per band), a contact stored before each look-up,
// at 1,000 contacts and at the number given, beside a bare read of the last
// contact's sent number by its key (a read whose cost does not grow with the
// log) on a connection of its own, prepared once, a contact stored before
// each of its reads too.  Goal: the look-up costs the same in the long log as
// in the short one.
//
//   build/bench/serial_contests_bench [contacts]      (default 100000)
#include "bench_log.h"
#include "contests/entry_dispatch.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "core/arcall.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/text_field.h"
#include "scoring/scans.h"
#include "core/shell_state.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Measure;
using bench::Stats;

const char* const Areas[] = {"VK1", "VK2", "VK3", "VK4", "VK5", "VK6", "VK7", "VK8", "ZL1", "ZL2", "ZL3", "P29", "JA1"};
constexpr int DistinctCalls = 40000;

wxString BaseOf(int n)
{
    return wxString::Format(wxT("%s%c%c%c"), Areas[n % 13], 'A' + n % 26, 'A' + (n / 26) % 26, 'A' + (n / 676) % 26);
}

wxString CallOf(std::mt19937& rng)
{
    const wxString base = BaseOf(static_cast<int>(rng() % DistinctCalls));
    switch (rng() % 10) {
    case 0:
        return wxT("VK3/") + base;
    case 1:
        return base + wxT("/P");
    case 2:
        return base + wxT("/QRP");
    default:
        return base;
    }
}

// A log as an import leaves it: every contact with a blank status and no
// points, in time order over two days.
void Generate(int contacts, const std::vector<wxString>& bands, const std::vector<wxString>& modes)
{
    std::mt19937 rng(11);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.ExecuteUpdate("DELETE FROM contLog;");
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    const std::int64_t start = 1786780800;  // 2026-08-15 06:00:00 UTC
    for (int i = 0; i < contacts; ++i) {
        const std::int64_t t = start + static_cast<std::int64_t>(i) * 2 * 86400 / contacts;
        ContactRow r;
        r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
        r.Band = bands[rng() % bands.size()];
        r.iBand = BandToMHz(r.Band);
        r.Mode = modes[rng() % modes.size()];
        r.callSign = CallOf(rng);
        r.homeSign = arCall(r.callSign).GetBaseCall();
        r.Status = wxT(" ");
        r.Points = wxT(" ");
        r.rptSent = wxT("599");
        r.nmbSent = wxString::Format(wxT("%.03d"), i % 1000);
        r.rptRcvd = wxT("599");
        r.nmbRcvd = wxString::Format(wxT("%.03d"), static_cast<int>(rng() % 1000));
        r.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(start + i));
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// The typed calls: the first 3 to 6 characters of calls in the log.
std::vector<wxString> TypedCalls()
{
    std::mt19937 rng(5);
    std::vector<wxString> typed;
    for (int i = 0; i < 400; ++i) {
        const wxString base = BaseOf(static_cast<int>(rng() % DistinctCalls));
        typed.push_back(base.Left(3 + rng() % (base.length() - 2)));
    }
    return typed;
}

// The rows a grid for a typed call reads, stepped through on the program's
// own connection with the statements prepared once: `listing` bound with the
// typed text and its prefix end (after the band when the listing is by band)
// and as many rows as the grid showed, then every contact of the station.
class BareGridReads {
public:
    BareGridReads(const char* listing, bool byBand) : byBand_(byBand), db_(ContestDbUse().db())
    {
        const char* const columns =
            "sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_Points, "
            "sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Seq, sql_nPref, sql_nCtry";
        listing_ = db_.PrepareStatement(wxString::Format(wxString::FromUTF8(listing), columns));
        station_ = db_.PrepareStatement(wxString::Format(
            wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime, sql_rowId;"), columns));
    }
    ~BareGridReads()
    {
        listing_.Finalize();
        station_.Finalize();
    }
    BareGridReads(const BareGridReads&) = delete;
    BareGridReads& operator=(const BareGridReads&) = delete;

    void Read(const wxString& typed, const wxString& band, std::size_t rows)
    {
        int p = 1;
        if (byBand_)
            listing_.Bind(p++, band);
        listing_.Bind(p++, typed);
        listing_.Bind(p++, typed + wxUniChar(0x10FFFF));
        listing_.Bind(p, static_cast<int>(rows));
        bench::StepAndReset(listing_);
        station_.Bind(1, typed);
        bench::StepAndReset(station_);
    }

private:
    bool byBand_;
    wxSQLite3Database& db_;
    wxSQLite3Statement listing_, station_;
};

void Report(const char* what, const Stats& redraw, const Stats& bare, double cells)
{
    std::printf("%s: grid redraw for a typed call (%.1f cells a run)\n", what, cells);
    std::printf("  redraw (shared connection, queries, verdict, cells): median %8.1f us  p99 %8.1f us\n",
                redraw.median, redraw.p99);
    std::printf("  bare queries of the same rows:                       median %8.1f us  p99 %8.1f us\n",
                bare.median, bare.p99);
    std::printf("  ratio: median %.2f  p99 %.2f;  the p99 redraw %s inside a frame (16000 us)\n",
                redraw.median / std::max(bare.median, 0.001), redraw.p99 / std::max(bare.p99, 0.001),
                redraw.p99 < 16000 ? "stays" : "does NOT stay");
}

void Rescore(const char* what, int contest)
{
    const bench::RescoreTimes t = bench::TimeRescore(contest);
    int duplicates = 0, invalid = 0;
    {
        ContestDbUse use;
        duplicates = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'D';");
        invalid = use.db().ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Status = 'I';");
    }
    std::printf("%s: re-score (%d repeats, %d not counted), %s\n", what, duplicates, invalid,
                t.outcome == ScanOutcome::Rescored ? "in one transaction" : "NOT rescored");
    std::printf("  bare SELECT of all rows          %8.1f ms\n", t.bare);
    std::printf("  re-score, never scored before    %8.1f ms  ratio %5.2f\n", t.first, t.first / t.bare);
    std::printf("  re-score of the scored log       %8.1f ms  ratio %5.2f\n", t.again, t.again / t.bare);
}

// The times of `read`, each taken right after a `store` that is not timed.
Stats StoredBeforeEach(int runs, const std::function<void()>& store, const std::function<void()>& read)
{
    std::vector<double> us;
    for (int i = 0; i < runs; ++i) {
        store();
        us.push_back(bench::Millis(read) * 1000);
    }
    return bench::Summarise(std::move(us));
}

struct NextSerialFigures {
    Stats wholeLog, onBand, bare;
};

// The next serial at Esc on a QRP Hours log of `contacts`, a contact logged
// with the next number on 80 m before each look-up.
NextSerialFigures TimeNextSerialAtEsc(int contacts, int runs)
{
    Generate(contacts, {wxT(" 80 m "), wxT(" 40 m ")}, {wxT("CW "), wxT("SSB"), wxT("DIG")});
    const wxString band = wxT(" 80 m ");
    std::int32_t next = 1000;
    std::int64_t now = 1786980000;
    const auto logQso = [&]() {
        ContestDbUse use;
        ContactRow r;
        r.zDTime = MinuteText(now / 60, static_cast<int>(now % 60));
        r.Band = band;
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxT("CW ");
        r.callSign = r.homeSign = wxT("VK2ESC");
        r.rptSent = r.rptRcvd = wxT("599");
        r.nmbSent = wxString::Format(wxT("%03d"), next++);
        r.nmbRcvd = wxT("014");
        InsertContact(use.db(), r, now);
        now += 2;
    };
    const ContestConfig& record = Config();
    const auto lookUp = [&](bool perBand) {
        const std::optional<std::int32_t> found =
            NextSerialFromLog(DescriptorOf(QhContestNumber), record, band, BandIndex(band), perBand, wxT("bench"));
        if (!found || *found != next)
            std::printf("?? next serial %d, expected %d\n", found ? *found : -1, next);
    };
    NextSerialFigures f;
    f.wholeLog = StoredBeforeEach(runs, logQso, [&]() { lookUp(false); });
    f.onBand = StoredBeforeEach(runs, logQso, [&]() { lookUp(true); });
    bench::BareSelect bare(std::string(ContestDbPath().utf8_str()),
                           "SELECT sql_nmbSent FROM contLog ORDER BY sql_rowId DESC LIMIT 1;");
    f.bare = StoredBeforeEach(runs, logQso, [&]() { bare.Run(); });
    return f;
}

void ReportNextSerial(int contacts, const NextSerialFigures& f)
{
    std::printf("  %6d contacts: whole log median %8.1f us  p99 %8.1f us | on the band median %8.1f us  p99 %8.1f us"
                " | bare key read median %6.1f us  p99 %6.1f us | ratio median %6.2f / %6.2f\n",
                contacts, f.wholeLog.median, f.wholeLog.p99, f.onBand.median, f.onBand.p99, f.bare.median, f.bare.p99,
                f.wholeLog.median / std::max(f.bare.median, 0.001), f.onBand.median / std::max(f.bare.median, 0.001));
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    const int contacts = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    // The log is made for the first contest; each contest below takes it
    // over and fills it anew.
    const std::string folder = bench::OpenBenchLog("serial", QhContestNumber);
    if (folder.empty())
        return 1;
    const std::vector<wxString> typed = TypedCalls();
    const int runs = 1000;
    std::printf("%d contacts, %d runs of typed calls of 3 to 6 characters\n\n", contacts, runs);

    // QRP Hours: 80 m and 40 m, CW, SSB and digital.
    Config().cf_ContestNo = QhContestNumber;
    Shell().ContestNumber = QhContestNumber;
    Generate(contacts, {wxT(" 80 m "), wxT(" 40 m ")}, {wxT("CW "), wxT("SSB"), wxT("DIG")});
    Rescore("QRP Hours", QhContestNumber);
    {
        double cells = 0;
        std::vector<std::size_t> shown(runs);
        const Stats redraw = Measure(runs, [&](int i) {
            QhGridInput in;
            in.callText = typed[static_cast<std::size_t>(i) % typed.size()];
            in.band = i % 2 ? wxT(" 80 m ") : wxT(" 40 m ");
            in.mode = wxT("CW ");
            in.rowCount = 20;
            shown[static_cast<std::size_t>(i)] = QhGrid(in).cells.size();
            cells += static_cast<double>(shown[static_cast<std::size_t>(i)]);
        });
        BareGridReads bare("SELECT %s FROM contLog WHERE +sql_Band = ? AND sql_homeSign >= ? AND sql_homeSign < ? "
                           "ORDER BY sql_homeSign, sql_zDTime, sql_rowId LIMIT ?;",
                           true);
        const Stats plain = Measure(runs, [&](int i) {
            bare.Read(typed[static_cast<std::size_t>(i) % typed.size()], i % 2 ? wxT(" 80 m ") : wxT(" 40 m "),
                      shown[static_cast<std::size_t>(i)]);
        });
        Report("QRP Hours", redraw, plain, cells / runs);
    }
    std::printf("\n");

    // The sprint: 80 m, CW and SSB.
    Config().cf_ContestNo = QxContestNumber;
    Shell().ContestNumber = QxContestNumber;
    Generate(contacts, {wxT(" 80 m ")}, {wxT("CW "), wxT("SSB")});
    Rescore("80 m sprint", QxContestNumber);
    {
        double cells = 0;
        std::vector<std::size_t> shown(runs);
        const Stats redraw = Measure(runs, [&](int i) {
            QxGridInput in;
            in.callText = typed[static_cast<std::size_t>(i) % typed.size()];
            in.mode = i % 2 ? wxT("CW ") : wxT("SSB");
            in.rowCount = 20;
            shown[static_cast<std::size_t>(i)] = QxGrid(in).cells.size();
            cells += static_cast<double>(shown[static_cast<std::size_t>(i)]);
        });
        BareGridReads bare("SELECT %s FROM contLog WHERE sql_homeSign >= ? AND sql_homeSign < ? "
                           "ORDER BY sql_homeSign, sql_zDTime, sql_rowId LIMIT ?;",
                           false);
        const Stats plain = Measure(runs, [&](int i) {
            bare.Read(typed[static_cast<std::size_t>(i) % typed.size()], wxString(), shown[static_cast<std::size_t>(i)]);
        });
        Report("80 m sprint", redraw, plain, cells / runs);
    }
    std::printf("\n");

    // The next serial at Esc, in QRP Hours.
    Config().cf_ContestNo = QhContestNumber;
    Shell().ContestNumber = QhContestNumber;
    const int lookUps = 200;
    std::printf("Next serial at Esc (NextSerialFromLog), a contact stored before each of %d look-ups (load %s)\n",
                lookUps, bench::LoadAverage().c_str());
    const NextSerialFigures shortLog = TimeNextSerialAtEsc(1000, lookUps);
    ReportNextSerial(1000, shortLog);
    const NextSerialFigures longLog = TimeNextSerialAtEsc(contacts, lookUps);
    ReportNextSerial(contacts, longLog);
    std::printf("  %d against 1000 contacts: whole log %.2fx, on the band %.2fx, bare %.2fx (goal: the look-up the "
                "same at both)\n",
                contacts, longLog.wholeLog.median / shortLog.wholeLog.median,
                longLog.onBand.median / shortLog.onBand.median, longLog.bare.median / shortLog.bare.median);

    bench::CloseBenchLog(folder);
    return 0;
}
