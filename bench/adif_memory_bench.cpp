// The memory each import takes, against its bound: the import at most its
// file's size and 64 MB above what the process held before; the re-score
// that follows it at most the log's file and 40 MB above what the process
// held when the re-score began (the re-score's own bound), so that the
// import and its re-score together stay within the larger of the two (what
// the import took is given back before the re-score).  For a file of 300,000 contacts (or the numbers
// given), each of the program's own imports runs into an empty log: ADIF
// (RunAdifImport: read as a stream, each record stored as it is read, one
// transaction), the Cabrillo import (ImportCabrilloFile) and the field-day
// text log (ImportZqTextLog), each with a file of a usual log (calls that
// come back) and a hostile one (every call and every minute another), each
// once alone and once with its re-score (RunScanDups).  Then ADIF again with
// Skip into the log that holds the records (the log's match keys in memory)
// and a file of one record whose comment is as large as that file.  The
// bare baseline reads the file's bytes whole, as an import that holds the
// file would at the least.  Each figure is the growth of the peak resident
// memory of a process of its own.
//
//   build/bench/adif_memory_bench [contacts ...]     (default 300000)
#include "contests/contest_table.h"
#include "core/asker.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/outside_file.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_import.h"
#include "exchange/adif_reader.h"
#include "exchange/cabrillo_import.h"
#include "outputs/zqfd_import.h"
#include "scoring/scans.h"

#include "bench_log.h"
#include "bench_support.h"
#include "support/process_memory.h"

#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Contest = 1;

class QuietAsker : public Asker {
public:
    Answer Ask(const wxString&, const wxString&, int style) override
    {
        return (style & (AskYesNo | AskYesNoCancel)) ? Answer::No : Answer::Ok;
    }
};

// The call of contact `i` (its number `n` drawn at random): of 140,608
// stations that come back in a usual log, each one another in a hostile
// file.
void CallOf(char (&call)[16], int i, int n, bool hostile)
{
    if (hostile)
        std::snprintf(call, sizeof call, "VK%d%c%c%c%c", i % 8 + 1, 'A' + i / 8 % 26, 'A' + i / 208 % 26,
                      'A' + i / 5408 % 26, 'A' + i / 140608 % 26);
    else
        std::snprintf(call, sizeof call, "VK%d%c%c%c", n % 8 + 1, 'A' + n % 26, 'A' + n / 26 % 26, 'A' + n / 676 % 26);
}

// An ADIF file of `records` contacts of a Remembrance Day log.
std::string MakeFile(int records, bool hostile = false)
{
    static const char* const bands[] = {"160m", "80m", "40m", "20m", "15m", "10m"};
    static const char* const modes[] = {"CW", "SSB"};
    std::mt19937 rng(44);
    std::string file = "Made for the memory benchmark\n<CONTEST_ID:15>Remembrance Day <ADIF_VER:5>3.1.4 <EOH>\n";
    file.reserve(static_cast<std::size_t>(records) * 200);
    char record[512];
    for (int i = 0; i < records; ++i) {
        const int n = static_cast<int>(rng() % 200000);
        char call[16];
        CallOf(call, i, n, hostile);
        const char* band = bands[rng() % 6];
        const char* mode = modes[rng() % 2];
        const int day = 1 + i / 86400 % 28, second = i % 86400;
        std::snprintf(record, sizeof record,
                      "<CALL:%zu>%s <QSO_DATE:8>202608%02d <TIME_ON:6>%02d%02d%02d <BAND:%zu>%s <MODE:%zu>%s "
                      "<RST_SENT:2>59 <RST_RCVD:2>57 <STX_STRING:3>%03d <SRX_STRING:3>%03d <COMMENT:14>portable %05d "
                      "<EOR>\n",
                      std::strlen(call), call, day, second / 3600, second / 60 % 60, second % 60, std::strlen(band),
                      band, std::strlen(mode), mode, i % 1000, n % 1000, n % 100000);
        file += record;
    }
    return file;
}

// An ADIF file of one record whose comment is `bytes` long, then one of an
// ordinary size.
std::string MakeHugeValueFile(std::size_t bytes)
{
    std::string file = "Made for the memory benchmark\n<CONTEST_ID:15>Remembrance Day <ADIF_VER:5>3.1.4 <EOH>\n";
    file.reserve(bytes + 1024);
    file += "<CALL:6>VK2AAA <QSO_DATE:8>20260801 <TIME_ON:6>000000 <BAND:3>20m <MODE:2>CW <COMMENT:" +
            std::to_string(bytes) + ">";
    file.append(bytes, 'x');
    file += " <EOR>\n<CALL:6>VK3BBB <QSO_DATE:8>20260801 <TIME_ON:6>000100 <BAND:3>20m <MODE:2>CW <EOR>\n";
    return file;
}

// A Cabrillo log of `contacts` contacts of a Remembrance Day log (ten a
// minute; one a minute in a hostile file).
std::string MakeCabrillo(int contacts, bool hostile = false)
{
    static const char* const freqs[] = {"1800", "3500", "7000", "14000", "21000", "28000"};
    std::mt19937 rng(45);
    std::string file = "START-OF-LOG: 3.0\nCONTEST: WIA-REMEMBRANCE\nCALLSIGN: VK2OWN\n";
    file.reserve(static_cast<std::size_t>(contacts) * 72);
    char line[256];
    for (int i = 0; i < contacts; ++i) {
        const int n = static_cast<int>(rng() % 200000);
        const int at = hostile ? i : i / 10;
        const int minute = at % 40320, month = 1 + at / 40320 % 12;
        char call[16];
        CallOf(call, i, n, hostile);
        std::snprintf(line, sizeof line, "QSO: %5s CW 2026-%02d-%02d %02d%02d VK2OWN        599 %03d    %-13s 599 %03d\n",
                      freqs[rng() % 6], month, 1 + minute / 1440, minute / 60 % 24, minute % 60, i % 1000, call,
                      n % 1000);
        file += line;
    }
    file += "END-OF-LOG:\n";
    return file;
}

// A field-day listing of `rows` contact rows (ten a minute).
std::string MakeListing(int rows, bool hostile = false)
{
    static const char* const bands[] = {"  3.5 ", "    7 ", "   14 ", "   21 ", "   28 ", "   50 "};
    std::mt19937 rng(46);
    std::string file = "\tTarquell Field Day Contest 2026\t\tCallsign:   VK3ABC\n\n"
                       "        Time   Band  Mode  Call Sign      Nmbr     Nmbr    Points\n";
    file.reserve(static_cast<std::size_t>(rows) * 64);
    char line[256];
    for (int i = 0; i < rows; ++i) {
        const int n = static_cast<int>(rng() % 200000);
        const int minute = 60 + i / 10 % 1380;
        char call[16];
        CallOf(call, i, n, hostile);
        std::snprintf(line, sizeof line, "        %02d:%02d%s   CW   %-14s599%03d    599%03d  2\n", minute / 60,
                      minute % 60, bands[rng() % 6], call, i % 1000, n % 1000);
        file += line;
    }
    return file;
}

using process_memory::ResetPeak;
using process_memory::StatusKb;

// What a child notes as it works: the peak before its re-score began, and
// the re-score's own figures.
struct Measure {
    double peakMb = -1;       // growth of the peak resident memory over the whole work
    double rescoreMb = -1;    // the re-score's: growth of the peak over what was held when it began
    double logMb = 0;         // the log's file when the re-score began
    long peakBeforeKb = 0;    // the peak before the re-score began
    double ms = 0;
};
Measure Noted;  // in the child

// Runs `work` in a child process: the growth of its peak resident memory
// over what it held before, the re-score's own when it ran one, and the
// time.
Measure InChild(const std::function<void()>& work)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        ResetPeak();
        const long before = StatusKb("VmRSS");
        Noted = Measure();
        Noted.ms = bench::Millis(work);
        Noted.peakMb = (std::max(Noted.peakBeforeKb, StatusKb("VmHWM")) - before) / 1024.0;
        std::fflush(stdout);
        if (::write(pipeFds[1], &Noted, sizeof Noted) != sizeof Noted)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    Measure m;
    if (::read(pipeFds[0], &m, sizeof m) != sizeof m)
        m = Measure{};
    ::close(pipeFds[0]);
    ::waitpid(pid, nullptr, 0);
    return m;
}

double Mb(std::uintmax_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The bytes of the log's file.
double LogMb()
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(std::string(ContestDbPath().utf8_str()), error);
    return error ? 0 : Mb(bytes);
}

// The re-score as an import runs it after storing, its own peak noted.
void MeasuredRescore(int contest)
{
    Noted.logMb = LogMb();
    Noted.peakBeforeKb = StatusKb("VmHWM");
    ResetPeak();
    const long before = StatusKb("VmRSS");
    RunScanDups(DescriptorOf(contest), wxT("All"));
    Noted.rescoreMb = (StatusKb("VmHWM") - before) / 1024.0;
}

const char* Verdict(double mb, double bound) { return mb <= bound ? "within" : "ABOVE"; }

// The import's bound is its file and 64 MB; with its re-score, the larger
// of that and the re-score's own (the log and 40 MB).
void Print(const char* what, const Measure& m, double fileMb)
{
    const bool rescored = m.rescoreMb >= 0;
    const double bound = std::max(fileMb + 64, rescored ? m.logMb + 40 : 0.0);
    std::printf("  %-66s %7.1f MB  bound %6.1f MB (%s)  %-6s %7.0f ms\n", what, m.peakMb, bound,
                rescored ? "file + 64 or log + 40" : "file + 64", Verdict(m.peakMb, bound), m.ms);
    if (rescored)
        std::printf("  %-66s %7.1f MB  bound %6.1f MB (log %5.1f + 40)  %s\n", "  its re-score, from where it began",
                    m.rescoreMb, m.logMb + 40, m.logMb, Verdict(m.rescoreMb, m.logMb + 40));
}

// Runs the ADIF import of `path` with `match`; the re-score (measured) only
// when asked.
void ImportAdif(const wxString& path, AdifMatch match, bool rescore)
{
    AdifImportRequest request;
    request.path = path;
    request.match = match;
    request.rescore = [rescore] {
        if (rescore)
            MeasuredRescore(Contest);
    };
    const AdifImportRun run = RunAdifImport(request);
    if (run.outcome != AdifImportOutcome::Imported)
        std::printf("  ?? the import did not run (%d)\n", static_cast<int>(run.outcome));
    ResetContestDb();
}

void ImportCabrillo(const wxString& path, bool rescore)
{
    int imported = 0;
    const CabrilloImportOutcome outcome =
        ImportCabrilloFile(path, 1786000000, &imported, [rescore](const ContestDescriptor& contest, const wxString&) {
            if (rescore)
                MeasuredRescore(contest.number);
        });
    if (outcome != CabrilloImportOutcome::Imported)
        std::printf("  ?? the import did not run (%d)\n", static_cast<int>(outcome));
    ResetContestDb();
}

void ImportListing(const wxString& path, bool rescore)
{
    int imported = 0;
    const ZqImportOutcome outcome =
        ImportZqTextLog(path, 1786000000, &imported, [rescore](const ContestDescriptor& contest, const wxString&) {
            if (rescore)
                MeasuredRescore(contest.number);
        });
    if (outcome != ZqImportOutcome::Imported)
        std::printf("  ?? the import did not run (%d)\n", static_cast<int>(outcome));
    ResetContestDb();
}

// One importer: its file, the log it goes into, how it is run.
struct Importer {
    const char* name;
    int contest;
    const char* ownCall;
    const char* fileName;
    std::function<std::string(int contacts, bool hostile)> make;
    std::function<void(const wxString& path, bool rescore)> run;
};

// A fresh log of the importer's contest, the file written beside it.
struct BenchLog {
    BenchLog(const Importer& importer, const std::string& bytes)
        : folder(bench::OpenBenchLog("importmem", importer.contest, importer.ownCall))
    {
        SetField(Config().cf_Contest, wxString::FromUTF8(PaddedContestName(importer.contest)));
        SetField(Config().cf_StartDate, wxT("2026-10-10"));
        path = wxString::FromUTF8(folder) + wxT("/") + wxString::FromUTF8(importer.fileName);
        good = !folder.empty() && ReplaceFileWhole(path, bytes);
        ResetContestDb();  // no connection is shared with the children
    }
    ~BenchLog() { bench::CloseBenchLog(folder); }
    std::string folder;
    wxString path;
    bool good = false;
};

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    QuietAsker quiet;
    SetAsker(&quiet);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {300000};
    const Importer importers[] = {
        {"ADIF (RunAdifImport)", Contest, "VK2OWN", "big.adi", MakeFile,
         [](const wxString& path, bool rescore) { ImportAdif(path, AdifMatch::Import, rescore); }},
        {"Cabrillo (ImportCabrilloFile)", Contest, "VK2OWN", "big.log", MakeCabrillo, ImportCabrillo},
        {"field-day text log (ImportZqTextLog)", 5, "VK3ABC", "big.txt", MakeListing, ImportListing},
    };
    for (const int records : sizes) {
        std::printf("Imports of %d contacts into an empty log (load %s)\n", records, LoadAverage().c_str());
        for (const Importer& importer : importers)
            for (const bool hostile : {false, true}) {
                const std::string bytes = importer.make(records, hostile);
                const double fileMb = Mb(bytes.size());
                const std::string what =
                    std::string(importer.name) + (hostile ? ", hostile file" : "");
                {
                    BenchLog log(importer, bytes);
                    if (!log.good)
                        return 1;
                    Print(what.c_str(), InChild([&] { importer.run(log.path, false); }), fileMb);
                }
                BenchLog log(importer, bytes);
                Print((what + ", and its re-score").c_str(), InChild([&] { importer.run(log.path, true); }), fileMb);
            }
        {
            BenchLog log(importers[0], MakeFile(records));
            const double fileMb = Mb(std::filesystem::file_size(std::string(log.path.utf8_str())));
            Print("bare: the ADIF file's bytes read whole", InChild([&log] {
                      std::string whole;
                      ReadOutsideFile(log.path, FileBound::AdifFile, whole);
                  }),
                  fileMb);
            // The log holds the records (the child wrote them to the file).
            InChild([&log] { ImportAdif(log.path, AdifMatch::Import, false); });
            Print("ADIF again with Skip: the log's match keys held",
                  InChild([&log] { ImportAdif(log.path, AdifMatch::Skip, false); }), fileMb);
        }
        {
            const std::size_t size = MakeFile(records).size();
            BenchLog log(importers[0], MakeHugeValueFile(size));
            Print("ADIF of one comment that large (and one more record)",
                  InChild([&log] { ImportAdif(log.path, AdifMatch::Import, false); }), Mb(size));
        }
        std::printf("\n");
    }
    return 0;
}
