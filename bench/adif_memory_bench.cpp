// The memory each import takes, against the size of its file (target: the
// import's own peak at most the file's size and 64 MB).  For a file of
// 300,000 contacts (or the numbers given), each of the program's own
// imports runs into an empty log: ADIF (RunAdifImport: read as a stream,
// each record stored as it is read, one transaction), again with Skip into
// the log that then holds them all (the log's match keys in memory), a file
// of one record whose comment is as large as that file, the Cabrillo import
// (ImportCabrilloFile) and the field-day text log (ImportZqTextLog).  The
// re-score that follows an import is measured on its own and with the
// import before it, so that what the import leaves behind shows.  The bare
// baseline reads the file's bytes whole, as an import that holds the file
// would at the least.  Each figure is the growth of the peak resident
// memory of a process of its own.
//
//   build/bench/adif_memory_bench [contacts ...]     (default 300000)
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

#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

// An ADIF file of `records` contacts of a Remembrance Day log.
std::string MakeFile(int records)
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
        std::snprintf(call, sizeof call, "VK%d%c%c%c", n % 8 + 1, 'A' + n % 26, 'A' + n / 26 % 26, 'A' + n / 676 % 26);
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
// minute).
std::string MakeCabrillo(int contacts)
{
    static const char* const freqs[] = {"1800", "3500", "7000", "14000", "21000", "28000"};
    std::mt19937 rng(45);
    std::string file = "START-OF-LOG: 3.0\nCONTEST: WIA-REMEMBRANCE\nCALLSIGN: VK2OWN\n";
    file.reserve(static_cast<std::size_t>(contacts) * 72);
    char line[256];
    for (int i = 0; i < contacts; ++i) {
        const int n = static_cast<int>(rng() % 200000);
        const int minute = i / 10 % 40320, month = 1 + i / 10 / 40320 % 12;
        std::snprintf(line, sizeof line, "QSO: %5s CW 2026-%02d-%02d %02d%02d VK2OWN        599 %03d    VK%d%c%c%c        599 %03d\n",
                      freqs[rng() % 6], month, 1 + minute / 1440, minute / 60 % 24, minute % 60, i % 1000, n % 8 + 1,
                      'A' + n % 26, 'A' + n / 26 % 26, 'A' + n / 676 % 26, n % 1000);
        file += line;
    }
    file += "END-OF-LOG:\n";
    return file;
}

// A field-day listing of `rows` contact rows (ten a minute).
std::string MakeListing(int rows)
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
        std::snprintf(call, sizeof call, "VK%d%c%c%c", n % 8 + 1, 'A' + n % 26, 'A' + n / 26 % 26, 'A' + n / 676 % 26);
        std::snprintf(line, sizeof line, "        %02d:%02d%s   CW   %-14s599%03d    599%03d  2\n", minute / 60,
                      minute % 60, bands[rng() % 6], call, i % 1000, n % 1000);
        file += line;
    }
    return file;
}

// The kilobytes of a line of /proc/self/status.
long StatusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atol(line.c_str() + prefix.size());
    return -1;
}

struct Measure {
    double peakMb = -1;  // growth of the peak resident memory
    double ms = 0;
};

// Runs `work` in a child process: the growth of its peak resident memory
// over what it held before, and the time.
Measure InChild(const std::function<void()>& work)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        {
            std::ofstream reset("/proc/self/clear_refs");
            reset << "5";  // the peak starts again from here
        }
        const long before = StatusKb("VmRSS");
        Measure m;
        m.ms = bench::Millis(work);
        m.peakMb = (StatusKb("VmHWM") - before) / 1024.0;
        std::fflush(stdout);
        if (::write(pipeFds[1], &m, sizeof m) != sizeof m)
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

void Print(const char* what, const Measure& m, double fileMb)
{
    std::printf("  %-56s %8.1f MB  (file %6.1f MB)  %5.2f x the file  %8.0f ms\n", what, m.peakMb, fileMb,
                m.peakMb / fileMb, m.ms);
}

double Mb(std::size_t bytes) { return bytes / (1024.0 * 1024.0); }

// Runs the ADIF import of `path` with `match`; the re-score only when asked.
void ImportAdif(const wxString& path, AdifMatch match, bool rescore)
{
    AdifImportRequest request;
    request.path = path;
    request.match = match;
    if (!rescore)
        request.rescore = [] {};
    const AdifImportRun run = RunAdifImport(request);
    if (run.outcome != AdifImportOutcome::Imported)
        std::printf("  ?? the import did not run (%d)\n", static_cast<int>(run.outcome));
    else
        std::printf("  (%d records read, %d imported, %d duplicates, %d rejected)\n", run.counts.inFile,
                    run.counts.imported, run.counts.duplicate, run.counts.rejected);
    ResetContestDb();
}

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
    const auto noRescore = [](int, const wxString&) {};
    for (const int records : sizes) {
        std::printf("Imports of %d contacts (load %s); target: the import's peak under the file and 64 MB\n", records,
                    LoadAverage().c_str());
        {
            const std::string folder = bench::OpenBenchLog("adifmem", Contest);
            if (folder.empty())
                return 1;
            SetField(Config().cf_Contest, wxString::FromUTF8(ContestNames[Contest]));
            const std::string bytes = MakeFile(records);
            const wxString path = wxString::FromUTF8(folder) + wxT("/big.adi");
            if (!ReplaceFileWhole(path, bytes))
                return 1;
            const double fileMb = Mb(bytes.size());
            ResetContestDb();  // no connection is shared with the children
            Print("bare: the ADIF file's bytes read whole", InChild([&path] {
                      std::string whole;
                      ReadOutsideFile(path, FileBound::AdifFile, whole);
                  }),
                  fileMb);
            Print("ADIF into an empty log (RunAdifImport)", InChild([&path] { ImportAdif(path, AdifMatch::Import, false); }),
                  fileMb);
            // The log now holds the records (the child wrote them to the file).
            Print("ADIF again with Skip: the log's match keys held",
                  InChild([&path] { ImportAdif(path, AdifMatch::Skip, false); }), fileMb);
            Print("the re-score alone of that log (RunScanDups)", InChild([] {
                      RunScanDups(Contest, wxT("All"));
                      ResetContestDb();
                  }),
                  fileMb);
            bench::CloseBenchLog(folder);
        }
        {
            // The import and its re-score, into another empty log.
            const std::string folder = bench::OpenBenchLog("adifmem", Contest);
            SetField(Config().cf_Contest, wxString::FromUTF8(ContestNames[Contest]));
            const std::string bytes = MakeFile(records);
            const wxString path = wxString::FromUTF8(folder) + wxT("/big.adi");
            if (!ReplaceFileWhole(path, bytes))
                return 1;
            ResetContestDb();
            Print("ADIF into an empty log with its re-score", InChild([&path] { ImportAdif(path, AdifMatch::Import, true); }),
                  Mb(bytes.size()));
            bench::CloseBenchLog(folder);
        }
        {
            const std::string folder = bench::OpenBenchLog("adifmem", Contest);
            SetField(Config().cf_Contest, wxString::FromUTF8(ContestNames[Contest]));
            const std::size_t size = MakeFile(records).size();
            const wxString path = wxString::FromUTF8(folder) + wxT("/huge.adi");
            if (!ReplaceFileWhole(path, MakeHugeValueFile(size)))
                return 1;
            ResetContestDb();
            Print("ADIF of one comment that large (and one more record)",
                  InChild([&path] { ImportAdif(path, AdifMatch::Import, false); }), Mb(size));
            bench::CloseBenchLog(folder);
        }
        {
            const std::string folder = bench::OpenBenchLog("cabmem", Contest);
            const std::string bytes = MakeCabrillo(records);
            const wxString path = wxString::FromUTF8(folder) + wxT("/big.log");
            if (!ReplaceFileWhole(path, bytes))
                return 1;
            ResetContestDb();
            Print("Cabrillo into an empty log (ImportCabrilloFile)", InChild([&] {
                      int imported = 0;
                      const CabrilloImportOutcome outcome = ImportCabrilloFile(path, 1786000000, &imported, noRescore);
                      std::printf("  (outcome %d, %d imported)\n", static_cast<int>(outcome), imported);
                      ResetContestDb();
                  }),
                  Mb(bytes.size()));
            bench::CloseBenchLog(folder);
        }
        {
            const std::string folder = bench::OpenBenchLog("zqmem", 5, "VK3ABC");
            SetField(Config().cf_StartDate, wxT("2026-10-10"));
            const std::string bytes = MakeListing(records);
            const wxString path = wxString::FromUTF8(folder) + wxT("/big.txt");
            if (!ReplaceFileWhole(path, bytes))
                return 1;
            ResetContestDb();
            Print("field-day text log into an empty log (ImportZqTextLog)", InChild([&] {
                      int imported = 0;
                      const ZqImportOutcome outcome = ImportZqTextLog(path, 1786000000, &imported, noRescore);
                      std::printf("  (outcome %d, %d imported)\n", static_cast<int>(outcome), imported);
                      ResetContestDb();
                  }),
                  Mb(bytes.size()));
            bench::CloseBenchLog(folder);
        }
        std::printf("\n");
    }
    return 0;
}
