// The ADIF export and import on a generated log, each beside a bare SQLite
// baseline of the same rows in the same run, with their ratio (target: at
// most 3x):
//   - export of the whole log (ExportAdifLog: the query, every record line,
//     the file written whole) beside a bare SELECT of every row;
//   - import of that file into an empty log (RunAdifImport as the dialog
//     runs it: the file read as a stream, one transaction) beside a bulk
//     INSERT of the same rows in one transaction;
//   - import of it again with Skip into the same log (every record a
//     duplicate: the key set of the log is read, nothing is written) beside
//     the bare SELECT of every row.
// Export and Skip are the best of three runs, as their baselines are.
// The re-score that follows an import has its own benchmark.
//
//   build/bench/adif_bench [contacts ...]      (default 10000 and 100000)
#include "core/asker.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_import.h"
#include "exchange/adif_reader.h"
#include "exchange/adif_writer.h"

#include "bench_log.h"
#include "bench_support.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Contest = 1;
constexpr std::int64_t Start = 1767225600;  // 2026-01-01 00:00:00 UTC

const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Modes[] = {"CW ", "SSB"};

// `contacts` rows of a Remembrance Day log, stored in one transaction.
void Generate(int contacts)
{
    std::mt19937 rng(29);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    ContactRow row;
    for (int i = 0; i < contacts; ++i) {
        const int n = static_cast<int>(rng() % 20000);
        row.callSign = wxString::Format(wxT("VK%d%c%c%c"), n % 8 + 1, 'A' + n % 26, 'A' + n / 26 % 26,
                                        'A' + n / 676 % 26);
        row.homeSign = row.callSign;
        const std::int64_t t = Start + i * 7;
        row.zDTime = wxString::Format(wxT("2026-%02d-%02d %02d:%02d:%02d"), 1 + static_cast<int>(t / 2419200 % 12),
                                      1 + static_cast<int>(t / 86400 % 28), static_cast<int>(t / 3600 % 24),
                                      static_cast<int>(t / 60 % 60), static_cast<int>(t % 60));
        row.Band = wxString::FromUTF8(Bands[rng() % 6]);
        row.iBand = BandToMHz(row.Band);
        row.Mode = wxString::FromUTF8(Modes[rng() % 2]);
        row.Freq = rng() % 3 ? wxString::Format(wxT("%u"), 7000 + static_cast<unsigned>(rng() % 300)) : wxString();
        row.rptSent = wxT("59");
        row.rptRcvd = wxT("57");
        row.nmbSent = wxString::Format(wxT("%03d"), i % 1000);
        row.nmbRcvd = wxString::Format(wxT("%03d"), n % 1000);
        row.Name = rng() % 4 ? wxString() : wxString(wxT("portable near the river"));
        row.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(Start + i));
        BindContactRow(st, row);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// The rows of `log` inserted with bare SQLite in one transaction (the
// import's 19 columns).
double BareInsert(const std::string& path, const AdifLog& log)
{
    std::vector<std::string> texts;  // the values as UTF-8, 18 a row
    texts.reserve(log.contacts.size() * 18);
    for (const AdifContact& c : log.contacts)
        for (const wxString* v : {&c.zDTime, &c.bDTime, &c.mode, &c.band, &c.band, &c.freq, &c.callSign,
                                  &c.callSign, &c.mode, &c.rptSent, &c.nmbSent, &c.rptRcvd, &c.nmbRcvd, &c.mode,
                                  &c.myGrid, &c.txPower, &c.comment, &c.mode})
            texts.emplace_back(v->utf8_str());
    return bench::BareInsertTexts(path,
                                  "INSERT INTO contLog (sql_zDTime, sql_bDTime, sql_Mode, sql_Band, sql_iBand, "
                                  "sql_Freq, sql_callSign, sql_homeSign, sql_Status, sql_rptSent, sql_nmbSent, "
                                  "sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_ALctr, sql_txPower, sql_Name, sql_Imp, "
                                  "sql_Seq) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
                                  texts, 18, 1000000000);
}

// Answers every question as the operator going ahead would (Yes, OK).
class GoAhead : public Asker {
public:
    Answer Ask(const wxString&, const wxString&, int style) override
    {
        return style & (AskYesNo | AskYesNoCancel) ? Answer::Yes : Answer::Ok;
    }
};

// The import as the dialog's button runs it (the file read as a stream,
// the records stored in one transaction), the re-score after it left out.
AdifImportCounts Import(AdifMatch match)
{
    AdifImportRequest request;
    request.path = Shell().ContestFolder + wxT("/ADIFEXP.ADI");
    request.match = match;
    request.rescore = [] {};
    const AdifImportRun run = RunAdifImport(request);
    if (run.outcome != AdifImportOutcome::Imported)
        std::printf("  ?? import not run\n");
    return run.counts;
}

void Print(const char* what, double ms, const char* bareWhat, double bare)
{
    std::printf("  %-34s %9.1f ms\n  %-34s %9.1f ms   ratio %5.2f (target 3)\n", what, ms, bareWhat, bare,
                ms / bare);
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    GoAhead goAhead;
    SetAsker(&goAhead);
    for (const int contacts : LogSizes(argc, argv, 1, 100)) {
        const std::string folder = bench::OpenBenchLog("adif", Contest);
        if (folder.empty())
            return 1;
        SetField(Config().cf_Contest, wxString::FromUTF8(PaddedContestName(Contest)));
        Generate(contacts);
        const std::string dbPath(ContestDbPath().utf8_str());
        const wxString file = wxString::FromUTF8(folder) + wxT("/ADIFEXP.ADI");
        std::printf("ADIF export and import of %d contacts (load %s)\n", contacts, LoadAverage().c_str());

        // Export beside the bare SELECT.
        bench::BareSelectAll(dbPath);
        double bareSelect = 1e9;
        for (int i = 0; i < 3; ++i)
            bareSelect = std::min(bareSelect, bench::BareSelectAll(dbPath));
        AdifHeaderInfo header;
        header.programVersion = wxT("Quon (Ver 4.13.1)");
        header.contestName = wxString::FromUTF8(PaddedContestName(Contest));
        AdifExportResult exported;
        double exportMs = 1e9;
        for (int i = 0; i < 3; ++i)
            exportMs = std::min(exportMs, bench::Millis([&]() {
                                    exported = ExportAdifLog(file, DescriptorOf(Contest), AdifExportChoice{}, header);
                                }));
        Print("export (ExportAdifLog)", exportMs, "bare SELECT of every row", bareSelect);

        // Skip into the same log: every record a duplicate.
        AdifImportCounts counts;
        double skipMs = 1e9;
        for (int i = 0; i < 3; ++i)
            skipMs = std::min(skipMs, bench::Millis([&]() { counts = Import(AdifMatch::Skip); }));
        Print("import with Skip into the same log", skipMs, "bare SELECT of every row", bareSelect);
        if (counts.duplicate != contacts)
            std::printf("  ?? %d duplicates\n", counts.duplicate);

        // Into an empty log, beside a bulk INSERT of the same rows.
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        ResetContestDb();
        const double importMs = bench::Millis([&]() { counts = Import(AdifMatch::Skip); });
        std::string bytes;
        ReadFileWhole(file, bytes);
        AdifLog log;
        const double readMs = bench::Millis([&]() { log = ReadAdif(bytes); });
        std::printf("  (ReadAdif of the whole file into one list, which the import does not do: %.1f ms)\n", readMs);
        {
            ContestDbUse use;
            use.db().ExecuteUpdate("DELETE FROM contLog;");
        }
        ResetContestDb();
        const double bareInsert = BareInsert(dbPath, log);
        Print("import into an empty log", importMs, "bare INSERT of the rows, one txn", bareInsert);
        if (counts.imported != contacts || !exported.written)
            std::printf("  ?? %d imported\n", counts.imported);
        std::printf("\n");
        bench::CloseBenchLog(folder);
    }
    return 0;
}
