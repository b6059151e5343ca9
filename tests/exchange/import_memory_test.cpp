// The memory of an import of a large log and the re-score that follows it:
// 300,000 contacts of an ARRL International DX log (W/VE stations worked by
// a German one, every call another, every country filled in by the re-score
// from the country file) written as an ADIF file, imported
// into an empty log with its re-score, in a process of its own.  The growth
// of that process's peak resident memory stays within the log's file and
// 40 MB, as the re-score alone does.
#include "contests/arrlc.h"
#include "contests/dx_fixture.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing_support;

class ImportMemoryTest : public DxLogTest<ArContestNumber> {};

// A field of /proc/self/status, in kB.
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

// An ADIF file of `contacts` contacts of the contest: each with another
// station of the United States or Canada (prefixes of the public call sign
// series), as a log merged from many stations' logs holds, two contacts a
// minute.
std::string AdifOfContacts(int contacts)
{
    static const char* const prefixes[] = {"W1", "K2", "N3", "W4", "K5", "AA6", "W7", "K8", "N9", "W0", "VE3", "VA7"};
    static const char* const bands[] = {"160M", "80M", "40M", "20M", "15M", "10M"};
    static const char* const states[] = {"MA", "NY", "PA", "FL", "TX", "CA", "WA", "OH", "IL", "CO", "ON", "BC"};
    std::string file = "Made for the test\n<CONTEST_ID:13>ARRL Intnl DX <ADIF_VER:5>3.1.4 <EOH>\n";
    file.reserve(static_cast<std::size_t>(contacts) * 150);
    char record[320];
    for (int i = 0; i < contacts; ++i) {
        const int p = i % 12;
        char call[16];
        std::snprintf(call, sizeof call, "%s%c%c%c%c", prefixes[p], 'A' + i / 12 % 26, 'A' + i / 312 % 26,
                      'A' + i / 8112 % 26, 'A' + i / 210912 % 26);
        const int minute = i / 2;
        std::snprintf(record, sizeof record,
                      "<CALL:%zu>%s <QSO_DATE:8>202602%02d <TIME_ON:6>%02d%02d%02d <BAND:%zu>%s <MODE:2>CW "
                      "<RST_SENT:3>599 <RST_RCVD:3>599 <STX_STRING:3>100 <SRX_STRING:2>%s <EOR>\n",
                      std::strlen(call), call, 1 + minute / 1440 % 28, minute / 60 % 24, minute % 60, i % 2 * 30,
                      std::strlen(bands[i % 6]), bands[i % 6], states[p]);
        file += record;
    }
    return file;
}

// What the child measured: the growth of its peak, the log's file.
struct Measured {
    double peakMb = -1;
    double logMb = 0;
    int outcome = -1;
};

TEST_F(ImportMemoryTest, ImportAndItsRescoreOf300000ContactsStayWithinTheLogAnd40MB)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own memory hides the program's";
#endif
    constexpr int Contacts = 300000;
    ScriptedAsker asker;  // the counts at the end: OK
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
    SetField(Config().cf_Contest, wxString::FromUTF8(PaddedContestName(ArContestNumber)));
    const wxString path = wxString::FromUTF8(dir.file("BIG.ADI"));
    ASSERT_TRUE(ReplaceFileWhole(path, AdifOfContacts(Contacts)));
    ResetContestDb();  // no connection shared with the child

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        {
            std::ofstream reset("/proc/self/clear_refs");
            reset << "5";  // the peak starts again from here
        }
        const long before = StatusKb("VmRSS");
        AdifImportRequest request;
        request.path = path;
        request.match = AdifMatch::Import;
        Measured m;
        m.outcome = static_cast<int>(RunAdifImport(request).outcome);
        m.peakMb = (StatusKb("VmHWM") - before) / 1024.0;
        m.logMb = std::filesystem::file_size(std::string(ContestDbPath().utf8_str())) / 1048576.0;
        const bool written = ::write(pipeFds[1], &m, sizeof m) == sizeof m;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeFds[1]);
    Measured m;
    const bool read = ::read(pipeFds[0], &m, sizeof m) == sizeof m;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(read && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(m.outcome, static_cast<int>(AdifImportOutcome::Imported));

    // The child's work is in the log: every contact, scored, each with its country.
    {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog;"), Contacts);
        EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog WHERE rtrim(ifnull(sql_Country, '')) = '';"), 0);
        EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog WHERE sql_Points = '3';"), Contacts);
    }
    RecordProperty("peak_mb", std::to_string(m.peakMb));
    RecordProperty("log_mb", std::to_string(m.logMb));
    EXPECT_LE(m.peakMb, m.logMb + 40) << "the log's file: " << m.logMb << " MB";
}

}  // namespace
