// The Cabrillo log of a generated log: writing the file (read the log once
// for its lines and the contacts with an empty field, write it whole) beside a bare SELECT of the columns it reads
// (with the program's cache size), and
// importing that file into an empty log as the program does it
// (ImportCabrilloFile: read and check every line, read the file again and
// store the rows in one transaction, then the re-score of the whole log)
// beside a bulk INSERT of the same rows in one transaction on a connection
// with the program's cache size, each with its ratio, at 10,000 and 100,000
// contacts.
//
//   build/bench/cabrillo_bench [contacts ...]      (default 10000 100000)
// Run from a folder that holds DXCC.db3 (build/run) for the re-score.
#include "bench_log.h"
#include "core/file_replace.h"
#include "exchange/cabrillo.h"
#include "exchange/cabrillo_import.h"

#include <wx/init.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Start = 1795996800;  // 2026-11-28 00:00:00 UTC
const char* const Bands[] = {"160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
const char* const Freqs[] = {"1830", "3510", "7010", "14010", "21010", "28010"};

wxString CallOf(int n)
{
    static const char* const areas[] = {"K1", "W2", "DL1", "JA1", "VK2", "ZL1", "G3", "F5", "I2", "OH2"};
    return wxString::Format(wxT("%s%c%c%c"), areas[n % 10], 'A' + n % 26, 'A' + (n / 26) % 26, 'A' + (n / 676) % 26);
}

void Generate(int contacts)
{
    std::mt19937 rng(5);
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(
        "INSERT INTO contLog (sql_zDTime, sql_Band, sql_Freq, sql_Mode, sql_callSign, sql_homeSign, sql_rptSent, "
        "sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_Status, sql_Seq) VALUES (?,?,?,?,?,?,'599','30',"
        "'599',?,'3',' ',?);");
    for (int i = 0; i < contacts; ++i) {
        const int band = static_cast<int>(rng() % 6);
        const wxString call = CallOf(static_cast<int>(rng() % 30000));
        const wxDateTime t(static_cast<time_t>(Start + i * 2));
        st.Bind(1, t.Format(wxT("%Y-%m-%d %H:%M:%S"), wxDateTime::UTC));
        st.Bind(2, wxString(Bands[band]));
        st.Bind(3, wxString(Freqs[band]));
        st.Bind(4, wxT("CW "));
        st.Bind(5, call);
        st.Bind(6, call);
        st.Bind(7, wxString::Format(wxT("%02d"), static_cast<int>(rng() % 40 + 1)));
        st.Bind(8, wxString::Format(wxT("%lld"), static_cast<long long>(Start + i)));
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// The bare insert of the rows an import stores, in one transaction.
double BareInsert(const std::string& path, const std::vector<ContactRow>& rows)
{
    std::vector<std::string> texts;  // the values as UTF-8, 12 a row
    texts.reserve(rows.size() * 12);
    for (const ContactRow& r : rows)
        for (const wxString* v : {&r.zDTime, &r.Mode, &r.Band, &r.iBand, &r.Freq, &r.callSign, &r.homeSign,
                                  &r.Status, &r.rptSent, &r.nmbSent, &r.rptRcvd, &r.nmbRcvd})
            texts.emplace_back(v->utf8_str());
    return bench::BareInsertTexts(path,
                                  "INSERT INTO contLog (sql_zDTime, sql_Mode, sql_Band, sql_iBand, sql_Freq, "
                                  "sql_callSign, sql_homeSign, sql_Status, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                                  "sql_nmbRcvd, sql_Seq) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?);",
                                  texts, 12, Start);
}

void Run(int contacts)
{
    std::printf("\n%d contacts (load %s)\n", contacts, bench::LoadAverage().c_str());
    const std::string folder = bench::OpenBenchLog("cabrillo", 12, "VK3ABC");
    if (folder.empty())
        return;
    Generate(contacts);
    const std::string path = std::string(ContestDbPath().utf8_str());
    // The columns the file's lines are made of, in the file's order; the
    // best of three runs (the first warms the file cache).
    const std::vector<double> bareRuns = bench::BareSelectRowsRuns(
        path,
        "SELECT sql_zDTime, sql_Mode, sql_Band, sql_Freq, sql_rptSent, sql_nmbSent, sql_callSign, sql_rptRcvd, "
        "sql_nmbRcvd, sql_Points, sql_Status, sql_Host, sql_Imp FROM contLog ORDER BY sql_zDTime, sql_rowId;",
        3, ContestDbCacheKiB);
    const double bare = *std::min_element(bareRuns.begin(), bareRuns.end());

    CabrilloForm form;
    form.contest = &DescriptorOf(12);
    form.ownCall = wxT("VK3ABC");
    form.callSign = wxT("VK3ABC");
    form.category = wxT("Single Op");
    const CabrilloQsoContext context{&DescriptorOf(12), wxT("VK3ABC"), wxT("Single Op"), wxT("Locl"), wxT("pc1")};
    const wxString file = wxString::FromUTF8(folder) + wxT("/VK3ABC.LOG");
    double write = 1e9;
    for (int i = 0; i < 3; ++i)
        write = std::min(write, bench::Millis([&]() {
            // As the dialog does it: the file's bytes and the contacts with
            // an empty field from one read of the log, a contact at a time.
            CabrilloFileRead read;
            {
                ContestDbUse use;
                read = ReadCabrilloFile(form, use.db(), context);
            }
            if (!read.emptyFields.empty())
                std::printf("contacts with empty fields\n");
            wxString error;
            if (!WriteCabrilloBytes(file, read.bytes, &error))
                std::printf("write failed: %s\n", static_cast<const char*>(error.utf8_str()));
        }));
    // Where the time goes: the read that makes the bytes, writing them.
    double bytesMs = 0, writeMs = 0;
    {
        CabrilloFileRead read;
        ContestDbUse use;
        bytesMs = bench::Millis([&]() { read = ReadCabrilloFile(form, use.db(), context); });
        writeMs = bench::Millis([&]() { WriteCabrilloBytes(file, read.bytes, nullptr); });
    }
    std::printf("bare SELECT of the columns it reads  %8.1f ms\n", bare);
    std::printf("  (of which the read and the bytes %.1f ms, the file %.1f ms)\n", bytesMs, writeMs);
    std::printf("write the Cabrillo file              %8.1f ms  ratio %5.2f  (target at most 3)\n", write, write / bare);

    // The file outside the log's folder, as an operator's file is.
    const std::string copy = folder + "-import.LOG";
    std::filesystem::copy_file(std::string(file.utf8_str()), copy, std::filesystem::copy_options::overwrite_existing);
    std::string bytes;
    ReadFileWhole(file, bytes);
    bench::CloseBenchLog(folder);
    // The rows the bare insert stores, read before any clock starts.
    const std::vector<ContactRow> rows = ReadCabrillo(bytes, DescriptorOf(12)).rows;

    // Import into an empty log, and the bare insert into another.
    const std::string into = bench::OpenBenchLog("cabrillo-import", 12, "VK3ABC");
    int imported = 0;
    CabrilloImportOutcome outcome = CabrilloImportOutcome::NotRead;
    const double import = bench::Millis(
        [&]() { outcome = ImportCabrilloFile(wxString::FromUTF8(copy), Start + contacts, &imported); });
    if (outcome != CabrilloImportOutcome::Imported || imported != contacts)
        std::printf("import stored %d of %d contacts\n", imported, contacts);
    bench::CloseBenchLog(into);
    std::filesystem::remove(copy);
    const std::string plain = bench::OpenBenchLog("cabrillo-bare", 12, "VK3ABC");
    const std::string plainPath = std::string(ContestDbPath().utf8_str());
    ResetContestDb();
    const double insert = BareInsert(plainPath, rows);
    bench::CloseBenchLog(plain);
    std::printf("bulk INSERT in one transaction       %8.1f ms\n", insert);
    std::printf("import the file with its re-score    %8.1f ms  ratio %5.2f  (target at most 3)\n", import,
                import / insert);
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
