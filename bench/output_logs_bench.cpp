// The contests' own output logs of a generated log: the POC log, the
// VHF-UHF field day's Cabrillo log (24 hours, and eight hours with the
// best-window search and the period scored in memory), the Tarquell
// Field Day's paper log, the ALARA log, the 80 m sprint's pages and the
// Memorial VHF-UHF contest's section log, and on a log of 80 m and 40 m the
// Felsk field day's paper log and the WARO log; each read from the log,
// written whole and timed beside a bare SELECT of the columns that writer
// reads, in its order, with the ratio, at 10,000 and 100,000 contacts.  Then
// the field-day listing read back into an empty log (every line read and
// checked, the rows stored in one transaction; the re-score is left out)
// beside a bulk INSERT of the same rows in one transaction.  The bare
// statements run on connections of their own with the program's cache size.
//
//   build/bench/output_logs_bench [contacts ...] [word ...]
//
// Contacts default to 10000 100000; words, when given, pick the writers
// whose names hold one of them (case ignored), e.g. "POC" "eight".
#include "bench_log.h"
#include "contests/vufdc.h"
#include "core/file_replace.h"
#include "outputs/alara_log.h"
#include "outputs/output_kit.h"
#include "outputs/poc_log.h"
#include "outputs/qxs_log.h"
#include "outputs/vufd_log.h"
#include "outputs/zqfd_import.h"
#include "outputs/waro_log.h"
#include "outputs/wqfd_log.h"
#include "outputs/xwmc_log.h"
#include "outputs/zqfd_log.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cctype>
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

std::vector<std::string> PickedWords;

// Whether the writer named `what` is to be timed.
bool Wanted(const char* what)
{
    if (PickedWords.empty())
        return true;
    std::string name(what);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& word : PickedWords)
        if (name.find(word) != std::string::npos)
            return true;
    return false;
}

void Report(const char* what, double ms, double bare)
{
    std::printf("%-40s %8.1f ms  bare %8.1f ms  ratio %5.2f  (target at most 3)\n", what, ms, bare, ms / bare);
}

double BareColumns(const char* columns);

// Times the writer `op` named `what` (the best of three) beside the bare
// read of `columns`, when it is wanted.
void Measure(const char* what, const char* columns, const std::function<void()>& op)
{
    if (Wanted(what))
        Report(what, Best(op), BareColumns(columns));
}

// The bare read of a writer's own columns: `columns` of every row in time
// order, the best of three runs (the first warms the file cache).
double BareColumns(const char* columns)
{
    const std::string path = std::string(ContestDbPath().utf8_str());
    const std::vector<double> runs = bench::BareSelectRowsRuns(
        path, std::string("SELECT ") + columns + " FROM contLog ORDER BY sql_zDTime;", 3, ContestDbCacheKiB);
    return *std::min_element(runs.begin(), runs.end());
}

// Opens a log in a new folder and fills it with `generate`; an empty folder
// name when the log cannot be made.
std::string PrepareLog(const char* tag, int contest, const char* ownCall, void (*generate)(int), int contacts)
{
    std::printf("\n%d contacts (load %s)\n", contacts, bench::LoadAverage().c_str());
    const std::string folder = bench::OpenBenchLog(tag, contest, ownCall);
    if (folder.empty())
        return folder;
    generate(contacts);
    return folder;
}

// The columns each writer reads.
const char* const PocColumns = "sql_zDTime, sql_Band, sql_Mode, sql_Freq, sql_nmbSent, sql_nmbRcvd, sql_ALctr, "
                               "sql_callSign, sql_Name, sql_txPower, sql_pcMode";
const char* const VuColumns = "sql_rowId, sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_homeSign, "
                              "sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Status, sql_Points, sql_pcMode, "
                              "sql_ALctr, sql_Name";
const char* const ZqColumns = "sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, "
                              "sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_Status, sql_Heading, sql_Name";
const char* const SerialColumns = "sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, "
                                  "sql_rptRcvd, sql_nmbRcvd, sql_Status, sql_Points, sql_Name";
const char* const XwColumns = "sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                              "sql_nmbRcvd, sql_Points, sql_Status, sql_Heading, sql_ALctr, sql_Name";
const char* const WqColumns = "sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                              "sql_nmbRcvd, sql_Status, sql_Points, sql_nPref";
const char* const WaColumns = "sql_zDTime, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                              "sql_nmbRcvd, sql_Name, sql_nPref, sql_Points, sql_Status";

void Run(int contacts)
{
    const std::string folder = PrepareLog("outputs", 7, "VK3ABC", Generate, contacts);
    if (folder.empty())
        return;
    const wxString dir = wxString::FromUTF8(folder);
    wxString error;

    PocForm poc;
    poc.callSign = wxT("VK3ABC");
    Measure("POC log", PocColumns, [&]() {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/VK3ABC.CBR"), PocLogBytes(poc, use.db()), &error);
    });

    VuForm vu;
    vu.ownCall = wxT("VK3ABC");
    Measure("VHF-UHF field day, 24 hours", VuColumns, [&]() {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/VK3ABC_C1.LOG"), VuLogBytes(vu, ReadVuRows(use.db())), &error);
    });
    vu.eightHours = true;
    Measure("VHF-UHF field day, best eight hours", VuColumns, [&]() {
        ContestDbUse use;
        std::vector<VuRow> rows = ReadVuRows(use.db());
        vu.periodStart = VuBestWindowStart(rows).value_or(0);
        const auto scored = VuScorePeriod(DescriptorOf(VuContestNumber), rows, vu.periodStart, wxT("VK3ABC"));
        rows = WithPeriodScores(std::move(rows), scored);
        WriteOutputFile(dir + wxT("/VK3ABC_C2.LOG"), VuLogBytes(vu, rows), &error);
    });

    ZqForm zq;
    zq.ownCall = wxT("VK3ABC");
    zq.section = wxString::FromUTF8(ZqSections[3]);
    Measure("Tarquell Field Day sheet and listing", ZqColumns, [&]() {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/VK3ABC_LogToSubmit.TXT"), ZqLogBytes(zq, use.db()), &error);
    });
    const bool importWanted = Wanted("field-day listing import");
    if (importWanted && !Wanted("Tarquell Field Day sheet and listing")) {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/VK3ABC_LogToSubmit.TXT"), ZqLogBytes(zq, use.db()), &error);
    }
    std::string listing;
    ReadFileWhole(dir + wxT("/VK3ABC_LogToSubmit.TXT"), listing);

    AlForm alara;
    alara.ownCall = wxT("VK3ABC");
    Measure("ALARA log", SerialColumns, [&]() {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/vk3abc.txt"), AlLogBytes(alara, use.db()), &error);
    });

    QxForm sprint;
    sprint.ownCall = wxT("VK3ABC");
    Measure("80 m sprint log with page totals", SerialColumns, [&]() {
        ContestDbUse use;
        const std::vector<SerialLogRow> rows = ReadSerialLogRows(use.db());
        const QxOutputTally tally = QxTallyRows(rows);
        sprint.category = QxOutputCategory(tally);
        sprint.totalScore = tally.score;
        WriteOutputFile(dir + wxT("/VK3ABC.TXT"), QxLogBytes(sprint, rows), &error);
    });
    XwForm xw;
    xw.ownCall = wxT("VK3ABC");
    xw.locators = wxT("QF22AB");
    Measure("Memorial VHF-UHF section A log", XwColumns, [&]() {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/VK3ABC_A.TXT"), XwLogBytes(xw, use.db()), &error);
    });
    bench::CloseBenchLog(folder);
    if (!importWanted)
        return;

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

constexpr std::int64_t NzStart = 1770422400;  // 2026-02-07 00:00:00 UTC
const char* const NzBands[] = {" 80 m ", " 40 m "};
const char* const NzModes[] = {"CW ", "SSB"};
const char* const Statuses[] = {"", "", "", "", "", "", " ", "D", "I"};
const char* const Names[] = {"M: John Smith", "N: Ann", "O: Bob"};

// A log of the two NZART contests: ZL calls (some VK), CW and SSB on 80 m
// and 40 m, a few duplicates and invalid contacts, branch marks, WARO names.
void GenerateNzart(int contacts)
{
    std::mt19937 rng(7);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_rptSent, sql_nmbSent, "
        "sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Points, sql_Status, sql_nPref, sql_Seq) "
        "VALUES (?,?,?,?,?,'59',?,'59',?,?,?,?,?,?);");
    for (int i = 0; i < contacts; ++i) {
        const int band = static_cast<int>(rng() % 2);
        const int mode = static_cast<int>(rng() % 2);
        const int branch = 1 + static_cast<int>(rng() % 90);
        const bool zl = rng() % 10 != 0;
        const wxString call = wxString::Format(wxT("%s%d%c%c%c"), zl ? wxT("ZL") : wxT("VK"), 1 + i % 4,
                                               'A' + i % 26, 'A' + (i / 26) % 26, 'A' + (i / 676) % 26);
        const wxDateTime t(static_cast<time_t>(NzStart + i * 86400LL / contacts));
        const char* status = Statuses[rng() % 9];
        st.Bind(1, t.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC));
        st.Bind(2, wxString(NzBands[band]));
        st.Bind(3, wxString(NzModes[mode]));
        st.Bind(4, call);
        st.Bind(5, call);
        st.Bind(6, wxString::Format(wxT("%03d"), i % 1000));
        st.Bind(7, wxString::Format(wxT("%03d/%02d"), static_cast<int>(rng() % 1000), branch));
        st.Bind(8, wxString(Names[rng() % 3]));
        st.Bind(9, wxString(zl ? (mode == 0 ? "5" : "3") : "10"));
        st.Bind(10, wxString(status));
        st.Bind(11, zl && rng() % 20 == 0 ? wxString::Format(wxT("%02d%s%s"), branch, NzModes[mode], NzBands[band])
                                          : wxString(wxT(" ")));
        st.Bind(12, wxString::Format(wxT("%lld"), static_cast<long long>(NzStart + i)));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

void RunNzart(int contacts)
{
    const std::string folder = PrepareLog("nzart-logs", 24, "ZL1ABC", GenerateNzart, contacts);
    if (folder.empty())
        return;
    const wxString dir = wxString::FromUTF8(folder);
    wxString error;

    WqForm wq;
    wq.ownCall = wxT("ZL1ABC");
    wq.zlStation = true;
    wq.branch = wxT("12");
    wq.ops.members = {wxT("Jo ZL1AA")};
    Measure("Felsk field day sheet and pages", WqColumns, [&]() {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/ZL1ABC.TXT"), WqLogBytes(wq, ReadWqRows(use.db())), &error);
    });

    WaForm wa;
    wa.ownCall = wxT("ZL1ABC");
    Measure("WARO log", WaColumns, [&]() {
        ContestDbUse use;
        WriteOutputFile(dir + wxT("/ZL1ABC.TXT"), WaLogBytes(wa, use.db()), &error);
    });
    bench::CloseBenchLog(folder);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        std::string arg(argv[i]);
        if (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]))) {
            sizes.push_back(std::atoi(arg.c_str()));
            continue;
        }
        for (char& c : arg)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        PickedWords.push_back(arg);
    }
    if (sizes.empty())
        sizes = {10000, 100000};
    for (int n : sizes) {
        Run(n);
        if (Wanted("Felsk field day sheet and pages") || Wanted("WARO log"))
            RunNzart(n);
    }
    return 0;
}
