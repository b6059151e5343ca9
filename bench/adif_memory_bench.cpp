// The memory an ADIF import takes, against the size of the file (target:
// under 5 times).  A file of 300,000 records (or the numbers given) is
// imported by the program's own import (RunAdifImport: the file read as a
// stream, each record stored as it is read, one transaction) into an empty
// log, and again with Skip into the log that then holds them all (the log's
// key set in memory).  The bare baseline reads the file's bytes whole, as
// an import that holds the file would at the least; the reader of the whole
// file (ReadAdif and ImportAdifLog, as before the stream) is shown for
// comparison.  Each figure is the growth of the peak resident memory of a
// process of its own; the re-score after the import is left out.
//
//   build/bench/adif_memory_bench [records ...]     (default 300000)
#include "core/asker.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/outside_file.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_import.h"
#include "exchange/adif_reader.h"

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
    std::printf("  %-52s %8.1f MB  %5.2f x the file  %8.0f ms\n", what, m.peakMb, m.peakMb / fileMb, m.ms);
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
    for (const int records : sizes) {
        const std::string folder = bench::OpenBenchLog("adifmem", Contest);
        if (folder.empty())
            return 1;
        SetField(Config().cf_Contest, wxString::FromUTF8(ContestNames[Contest]));
        const std::string bytes = MakeFile(records);
        const wxString path = wxString::FromUTF8(folder) + wxT("/big.adi");
        if (!ReplaceFileWhole(path, bytes))
            return 1;
        const double fileMb = bytes.size() / (1024.0 * 1024.0);
        std::printf("ADIF import of %d records, a file of %.1f MB (load %s); target: under 5 x the file\n", records,
                    fileMb, LoadAverage().c_str());
        ResetContestDb();  // no connection is shared with the children

        const auto import = [&path](AdifMatch match) {
            AdifImportRequest request;
            request.path = path;
            request.match = match;
            request.rescore = [] {};
            const AdifImportRun run = RunAdifImport(request);
            if (run.outcome != AdifImportOutcome::Imported)
                std::printf("  ?? the import did not run (%d)\n", static_cast<int>(run.outcome));
            else if (run.counts.inFile != run.counts.imported + run.counts.duplicate)
                std::printf("  ?? %d records read, %d imported, %d duplicates\n", run.counts.inFile,
                            run.counts.imported, run.counts.duplicate);
            ResetContestDb();
        };
        Print("bare: the file's bytes read whole", InChild([&path] {
                  std::string whole;
                  ReadOutsideFile(path, FileBound::AdifFile, whole);
              }),
              fileMb);
        Print("the import into an empty log (RunAdifImport)", InChild([&import] { import(AdifMatch::Import); }),
              fileMb);
        // The log now holds the records (the child wrote them to the file).
        Print("again with Skip: the log's key set held (RunAdifImport)",
              InChild([&import] { import(AdifMatch::Skip); }), fileMb);
        Print("for comparison: every record held (ReadAdif, ImportAdifLog)", InChild([&path] {
                  std::string whole;
                  ReadOutsideFile(path, FileBound::AdifFile, whole);
                  const AdifLog log = ReadAdif(whole);
                  AdifImportOptions options;
                  options.contest = Contest;
                  options.match = AdifMatch::Skip;
                  ContestDbUse use;
                  ImportAdifLog(use.db(), log, options);
              }),
              fileMb);
        std::printf("\n");
        bench::CloseBenchLog(folder);
    }
    return 0;
}
