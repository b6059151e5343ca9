// The memory of an import of a large log and the re-score that follows it,
// in a process of its own: 300,000 contacts written as an ADIF file and
// imported into an empty log with its re-score.  An ARRL International DX
// log (W/VE stations worked by a German one, every call another, every
// country filled in by the re-score from the country file) and a
// Remembrance Day log (every call another).  The growth of that process's
// peak resident memory, from before the import to after the re-score,
// stays within the log's file and 40 MB, as the re-score alone does.
#include "contests/arrlc.h"
#include "contests/dx_fixture.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "support/process_memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing_support;

class ImportMemoryTest : public DxLogTest<ArContestNumber> {};
class PlainImportMemoryTest : public AusLogTest<RdContestNumber> {};

constexpr int Contacts = 300000;

// An ADIF file of `contacts` contacts of the contest: each with another
// station of the United States or Canada (prefixes of the public call sign
// series), as a log merged from many stations' logs holds, two contacts a
// minute.
std::string DxAdifOfContacts(int contacts)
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

// A Remembrance Day log of `contacts` contacts, every station another, one
// a second.
std::string RdAdifOfContacts(int contacts)
{
    static const char* const bands[] = {"160m", "80m", "40m", "20m", "15m", "10m"};
    std::string file = "Made for the test\n<CONTEST_ID:15>Remembrance Day <ADIF_VER:5>3.1.4 <EOH>\n";
    file.reserve(static_cast<std::size_t>(contacts) * 200);
    char record[320];
    for (int i = 0; i < contacts; ++i) {
        char call[16];
        std::snprintf(call, sizeof call, "VK%d%c%c%c%c", i % 8 + 1, 'A' + i / 8 % 26, 'A' + i / 208 % 26,
                      'A' + i / 5408 % 26, 'A' + i / 140608 % 26);
        const int second = i % 86400;
        std::snprintf(record, sizeof record,
                      "<CALL:%zu>%s <QSO_DATE:8>202608%02d <TIME_ON:6>%02d%02d%02d <BAND:%zu>%s <MODE:2>CW "
                      "<RST_SENT:3>599 <RST_RCVD:3>579 <STX_STRING:3>%03d <SRX_STRING:3>%03d "
                      "<COMMENT:14>portable %05d <EOR>\n",
                      std::strlen(call), call, 1 + i / 86400 % 28, second / 3600, second / 60 % 60, second % 60,
                      std::strlen(bands[i % 6]), bands[i % 6], i % 1000, i / 7 % 1000, i % 100000);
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

// Imports `path` (match Import) with its re-score in a child process: the
// growth of the child's peak from before the import to after the re-score.
// No connection may be shared with the child.
Measured ImportInChild(const wxString& path)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        ::close(pipeFds[0]);
        process_memory::ResetPeak();
        const long before = process_memory::StatusKb("VmRSS");
        AdifImportRequest request;
        request.path = path;
        request.match = AdifMatch::Import;
        Measured m;
        m.outcome = static_cast<int>(RunAdifImport(request).outcome);
        m.peakMb = (process_memory::StatusKb("VmHWM") - before) / 1024.0;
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
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return m;
}

// Writes `bytes` as the ADIF file `file`, imports it with its re-score in a
// child process, and checks the growth of the child's peak.
void ExpectImportWithinTheLogAnd40Mb(const std::string& file, const std::string& bytes)
{
    const wxString path = wxString::FromUTF8(file);
    ASSERT_TRUE(ReplaceFileWhole(path, bytes));
    ResetContestDb();  // no connection shared with the child
    const Measured m = ImportInChild(path);
    ASSERT_EQ(m.outcome, static_cast<int>(AdifImportOutcome::Imported));
    ::testing::Test::RecordProperty("peak_mb", std::to_string(m.peakMb));
    ::testing::Test::RecordProperty("log_mb", std::to_string(m.logMb));
    EXPECT_LE(m.peakMb, m.logMb + 40) << "the log's file: " << m.logMb << " MB";
}

// The rows of the log the child left that meet `condition`.
int RowsWhere(const char* condition)
{
    ContestDbUse use;
    return use.db().ExecuteScalar(wxString::Format(wxT("SELECT count(*) FROM contLog WHERE %s;"), condition));
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKIP_UNDER_SANITIZER() GTEST_SKIP() << "a sanitizer's own memory hides the program's"
#else
#define SKIP_UNDER_SANITIZER() (void)0
#endif

TEST_F(ImportMemoryTest, ImportAndItsRescoreOf300000ContactsStayWithinTheLogAnd40MB)
{
    SKIP_UNDER_SANITIZER();
    ScriptedAsker asker;  // the counts at the end: OK
    SetField(Config().cf_UsaName, wxT("United States (NA)"));
    SetField(Config().cf_CanadaName, wxT("Canada (NA)"));
    SetField(Config().cf_Contest, wxString::FromUTF8(PaddedContestName(ArContestNumber)));
    ExpectImportWithinTheLogAnd40Mb(dir.file("BIG.ADI"), DxAdifOfContacts(Contacts));

    // The child's work is in the log: every contact, scored, each with its country.
    EXPECT_EQ(RowsWhere("1"), Contacts);
    EXPECT_EQ(RowsWhere("rtrim(ifnull(sql_Country, '')) = ''"), 0);
    EXPECT_EQ(RowsWhere("sql_Points = '3'"), Contacts);
}

// A contest without countries: the re-score that follows holds no country
// file, only the log.
TEST_F(PlainImportMemoryTest, ImportAndItsRescoreOf300000ContactsStayWithinTheLogAnd40MB)
{
    SKIP_UNDER_SANITIZER();
    ScriptedAsker asker;
    SetField(Config().cf_Contest, wxString::FromUTF8(PaddedContestName(RdContestNumber)));
    ExpectImportWithinTheLogAnd40Mb(dir.file("BIG.ADI"), RdAdifOfContacts(Contacts));

    // Every contact stored, and the re-score has judged them (one counted
    // contact a station and band: none is a repeat).
    EXPECT_EQ(RowsWhere("1"), Contacts);
    EXPECT_EQ(RowsWhere("sql_Status LIKE 'D%'"), 0);
}

}  // namespace
