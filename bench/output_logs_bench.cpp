// The contests' own output logs of a generated log: the POC log, the
// VHF-UHF field day's Cabrillo log (24 hours, and eight hours with the
// best-window search and the period scored in memory) and the Tarquell
// Field Day's paper log, each read from the log, written whole and timed
// beside a bare SELECT of the same rows, with the ratio, at 10,000 and
// 100,000 contacts.  Then the field-day listing read back into an empty log
// (every line read and checked, the rows stored in one transaction; the
// re-score is left out) beside a bulk INSERT of the same rows in one
// transaction.
//
//   build/bench/output_logs_bench [contacts ...]      (default 10000 100000)
#include "bench_log.h"
#include "core/file_replace.h"
#include "outputs/output_kit.h"
#include "outputs/poc_log.h"
#include "outputs/vufd_log.h"
#include "outputs/zqfd_import.h"
#include "outputs/zqfd_log.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Start = 1795996800;  // 2026-11-28 00:00:00 UTC
const char* const Bands[] = {" 80 m ", " 40 m ", " 20 m ", "  6 m ", "  2 m ", " 70 cm"};
const char* const IBands[] = {"4", "7", "14", "50", "144", "432"};
const char* const Modes[] = {"CW ", "SSB", "FM ", "DIG"};

void Generate(int contacts)
{
    std::mt19937 rng(7);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO contLog (sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_homeSign, sql_rptSent, "
        "sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_Status, sql_ALctr, sql_Name, sql_txPower, "
        "sql_Heading, sql_Seq) VALUES (?,?,?,?,?,?,'59',?,'59',?,?,' ','QF22ab','QF33cd x','10','123/45',?);");
    for (int i = 0; i < contacts; ++i) {
        const int band = static_cast<int>(rng() % 6);
        const wxString call = wxString::Format(wxT("VK%d%c%c%c"), 1 + i % 8, 'A' + i % 26, 'A' + (i / 26) % 26,
                                               'A' + (i / 676) % 26);
        const wxDateTime t(static_cast<time_t>(Start + i * 86400LL / contacts));
        st.Bind(1, t.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC));
        st.Bind(2, wxString(Bands[band]));
        st.Bind(3, wxString(IBands[band]));
        st.Bind(4, wxString(Modes[rng() % 4]));
        st.Bind(5, call);
        st.Bind(6, call);
        st.Bind(7, wxString::Format(wxT("%04dP"), i % 10000));
        st.Bind(8, wxString::Format(wxT("%04dQ"), static_cast<int>(rng() % 10000)));
        st.Bind(9, wxString::Format(wxT("%d"), static_cast<int>(rng() % 50)));
        st.Bind(10, wxString::Format(wxT("%lld"), static_cast<long long>(Start + i)));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

double Best(const std::function<void()>& op)
{
    double best = 1e12;
    for (int i = 0; i < 3; ++i)
        best = std::min(best, bench::Millis(op));
    return best;
}

// The bare insert of the rows the listing import stores, in one transaction.
double BareInsert(const std::string& path, const std::vector<ContactRow>& rows)
{
    std::vector<std::string> texts;  // the values as UTF-8, 16 a row
    texts.reserve(rows.size() * 16);
    for (const ContactRow& r : rows)
        for (const wxString* v : {&r.zDTime, &r.Mode, &r.Band, &r.iBand, &r.Freq, &r.callSign, &r.homeSign, &r.Status,
                                  &r.rptSent, &r.nmbSent, &r.rptRcvd, &r.nmbRcvd, &r.Points, &r.ALctr, &r.Name,
                                  &r.Heading})
            texts.emplace_back(v->utf8_str());
    return bench::BareInsertTexts(path,
                                  "INSERT INTO contLog (sql_zDTime, sql_Mode, sql_Band, sql_iBand, sql_Freq, "
                                  "sql_callSign, sql_homeSign, sql_Status, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                                  "sql_nmbRcvd, sql_Points, sql_ALctr, sql_Name, sql_Heading, sql_Seq) "
                                  "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
                                  texts, 16, Start);
}

void Report(const char* what, double ms, double bare)
{
    std::printf("%-40s %8.1f ms  ratio %5.2f  (target at most 3)\n", what, ms, ms / bare);
}

void Run(int contacts)
{
    std::printf("\n%d contacts (load %s)\n", contacts, bench::LoadAverage().c_str());
    const std::string folder = bench::OpenBenchLog("outputs", 7, "VK3ABC");
    if (folder.empty())
        return;
    Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());
    bench::BareSelectAll(path);
    double bare = 1e12;
    for (int i = 0; i < 3; ++i)
        bare = std::min(bare, bench::BareSelectAll(path));
    std::printf("%-40s %8.1f ms\n", "bare SELECT of all rows", bare);
    const wxString dir = wxString::FromUTF8(folder);
    wxString error;

    PocForm poc;
    poc.callSign = wxT("VK3ABC");
    Report("POC log", Best([&]() {
               ContestDbUse use;
               WriteOutputFile(dir + wxT("/VK3ABC.CBR"), PocLogBytes(poc, ReadPocRows(use.db())), &error);
           }),
           bare);

    VuForm vu;
    vu.ownCall = wxT("VK3ABC");
    Report("VHF-UHF field day, 24 hours", Best([&]() {
               ContestDbUse use;
               WriteOutputFile(dir + wxT("/VK3ABC_C1.LOG"), VuLogBytes(vu, ReadVuRows(use.db())), &error);
           }),
           bare);
    vu.eightHours = true;
    Report("VHF-UHF field day, best eight hours", Best([&]() {
               ContestDbUse use;
               std::vector<VuRow> rows = ReadVuRows(use.db());
               vu.periodStart = VuBestWindowStart(rows).value_or(0);
               rows = WithPeriodScores(rows, VuScorePeriod(rows, vu.periodStart, wxT("VK3ABC")));
               WriteOutputFile(dir + wxT("/VK3ABC_C2.LOG"), VuLogBytes(vu, rows), &error);
           }),
           bare);

    ZqForm zq;
    zq.ownCall = wxT("VK3ABC");
    zq.section = wxString::FromUTF8(ZqSections[3]);
    Report("Tarquell Field Day sheet and listing", Best([&]() {
               ContestDbUse use;
               WriteOutputFile(dir + wxT("/VK3ABC_LogToSubmit.TXT"), ZqLogBytes(zq, ReadZqRows(use.db())), &error);
           }),
           bare);
    std::string listing;
    ReadFileWhole(dir + wxT("/VK3ABC_LogToSubmit.TXT"), listing);
    bench::CloseBenchLog(folder);

    // The listing into an empty log, and the bare insert into another.
    const std::string into = bench::OpenBenchLog("outputs-import", 5, "VK3ABC");
    std::vector<ContactRow> rows;
    const double import = bench::Millis([&]() {
        ZqImportPlan plan = PlanZqImport(listing, wxT("2026-11-28"), wxT("QF22AB"));
        if (!plan.skipped.empty())
            std::printf("skipped lines: %d\n", static_cast<int>(plan.skipped.size()));
        ContestDbUse use;
        StoreZqImport(use.db(), plan.rows, Start + contacts);
        rows = std::move(plan.rows);
    });
    bench::CloseBenchLog(into);
    const std::string plain = bench::OpenBenchLog("outputs-bare", 5, "VK3ABC");
    const std::string plainPath = std::string(ContestDbPath().utf8_str());
    ResetContestDb();
    const double insert = BareInsert(plainPath, rows);
    bench::CloseBenchLog(plain);
    std::printf("%-40s %8.1f ms  (%d rows)\n", "bulk INSERT in one transaction", insert, static_cast<int>(rows.size()));
    Report("field-day listing import", import, insert);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000};
    for (int n : sizes)
        Run(n);
    return 0;
}
