/*
 * Sets up and tears down the surroundings of a test: a scratch working folder, a child process
 * without root's rights, scripted answers, damaged database bytes and a ready contest folder. Much
 * of this is state of the whole process, namely the working folder, the fatal exit handler, the
 * time zone, the shell state and the log connection, so nested users must undo it in reverse
 * order. A static object sets the handler and the environment before main runs. MakeContestFolder
 * takes a record such as RemembranceDayRecord builds, and resets the shell state both first and
 * last, so a test sets its own state after calling it.
 */
#include "support/test_support.h"

#include "core/dbmngr.h"
#include "core/contest_schema.h"
#include "core/fatal_report.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>

namespace testing_support {

namespace {

// /dev/shm when it may be written and has 256 MB free.
std::filesystem::path MemoryFolderOr(const std::filesystem::path& otherwise)
{
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ec;
    const std::filesystem::space_info room = std::filesystem::space(shm, ec);
    // A failed space query, under 268435456 free bytes (256 << 20), or a folder that can't be
    // written and entered all lead to the fallback.
    if (ec || room.available < (std::uintmax_t{256} << 20) || ::access(shm.c_str(), W_OK | X_OK) != 0)
        return otherwise;
    return shm;
}

}  // namespace

TempWorkDir::TempWorkDir(Place place)
{
    // Remembered before the chdir below, since the destructor goes back there.
    char buf[4096];
    if (::getcwd(buf, sizeof buf))
        previous_ = buf;
    const std::filesystem::path base = place == InMemory
                                           ? MemoryFolderOr(std::filesystem::temp_directory_path())
                                           : std::filesystem::temp_directory_path();
    std::string tmpl = (base / "quon-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer with its own terminating
    // zero.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = name.data();
    if (::chdir(path_.c_str()) != 0)
        throw std::runtime_error("chdir failed");
}

TempWorkDir::~TempWorkDir()
{
    // Leaves the folder before deleting it, so the process isn't left in a working folder that no
    // longer exists.
    if (!previous_.empty() && ::chdir(previous_.c_str()) != 0) {
    }
    // With an error code remove_all reports failures there instead of throwing out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

OrdinaryUser OrdinaryUserIds()
{
    OrdinaryUser user;
    user.uid = ::geteuid();
    user.gid = ::getegid();
    if (user.uid == 0) {
        if (const passwd* nobody = ::getpwnam("nobody")) {
            user.uid = nobody->pw_uid;
            user.gid = nobody->pw_gid;
            user.dropsRoot = true;
        }
    }
    // Stays false for root on a machine without a "nobody" entry, as uid is then still 0.
    user.available = user.uid != 0;
    return user;
}

// The child works on a copy of memory, so only the exit status comes back, not variables that
// `work` changes. Status 255 is kept for a failed change of ids: `work` returns 0 to 254, and 256
// would arrive as 0. A child ended by a signal gives -1.
int RunAsOrdinaryUser(const std::function<int()>& work)
{
    const OrdinaryUser user = OrdinaryUserIds();
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // Groups go first and the user last, because once setuid has given up root the process may
        // no longer change its groups.
        if (user.dropsRoot &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0 || ::geteuid() == 0))
            ::_exit(255);
        ::_exit(work() & 0xff);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    const int code = WEXITSTATUS(status);
    return code == 255 ? -1 : code;
}

void GiveToOrdinaryUser(const std::string& path, unsigned mode)
{
    const OrdinaryUser user = OrdinaryUserIds();
    if (user.dropsRoot && ::chown(path.c_str(), user.uid, user.gid) != 0)
        throw std::runtime_error("chown " + path);
    if (::chmod(path.c_str(), mode) != 0)
        throw std::runtime_error("chmod " + path);
}

Answer ScriptedAsker::Ask(const wxString& text, const wxString& caption, int style)
{
    asked.push_back({text, caption, style});
    // Called after the question is recorded and before the queue is checked, so the callback can
    // still queue the answer to this very question.
    if (whileAsked)
        whileAsked();
    if (answers.empty())
        return (style & (AskYesNo | AskYesNoCancel)) ? Answer::No : Answer::Ok;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

namespace {
// In every test a fatal report ends the test with an exception naming the
// report, instead of ending the test program quietly.
struct FatalEndsTheTest {
    FatalEndsTheTest()
    {
        SetFatalExit([](int) {});
        // Every test runs in UTC with the C locale.
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        ::setenv("LC_ALL", "C", 1);
    }
} fatalEndsTheTest;
}  // namespace

FatalThrows::FatalThrows()
{
    SetFatalExit([](int) {});  // returning makes ReportException throw FatalEnd
}

FatalThrows::~FatalThrows() { SetFatalExit([](int) {}); }

std::string PseudoRandomBytes(std::size_t n, unsigned seed)
{
    std::string bytes(n, '\0');
    // Seed 0 starts at 1; the added 1 matters because the shifts and xors below would turn a zero
    // state into zeros for ever.
    std::uint32_t x = seed * 2654435761u + 1u;
    for (char& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<char>(x & 0xff);
    }
    return bytes;
}

std::string WithPageOverwritten(const std::string& database, std::size_t page)
{
    std::string bytes = database;
    // In a 10000-byte database page 2 starts at 8192, so only the last 1808 bytes are replaced and
    // the length stays. A page past the end changes nothing.
    const std::size_t from = page * 4096;
    if (from < bytes.size())
        bytes.replace(from, std::min<std::size_t>(4096, bytes.size() - from),
                      PseudoRandomBytes(std::min<std::size_t>(4096, bytes.size() - from), 77));
    return bytes;
}

std::string DatabaseBytes(const char* sql)
{
    TempWorkDir scratch;
    {
        wxSQLite3Database db;
        db.Open(scratch.wxPath() + wxT("/made.db3"));
        db.ExecuteUpdate(wxString::FromUTF8(sql));
        // Closed before the file is read back, and read before `scratch` deletes it.
        db.Close();
    }
    return ReadFile(scratch.file("made.db3"));
}

std::string FixturePath(const std::string& name) { return std::string(QUON_FIXTURES_DIR) + "/" + name; }

std::string BuildPath(const std::string& name) { return std::string(QUON_BUILD_DIR) + "/" + name; }

// A file that can't be opened gives an empty string, just like an empty file.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::uint16_t FreeLoopbackUdpPort()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    // Port 0 lets the kernel pick a free one, which getsockname then reads back. The socket is
    // closed before returning, so the port isn't reserved for the caller.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

ContestConfig RemembranceDayRecord(const char* call, const char* dbType)
{
    ContestConfig r;
    r.Clear();
    // Defaults come before the fields below, which override them.
    SetConfigDefaults(r);
    SetField(r.cf_Version, wxT("Ver3a"));
    SetField(r.cf_Contest, wxT("Remembrance Day          "));
    SetField(r.cf_CallSign, wxString::FromUTF8(call));
    SetField(r.cf_OwnCall, wxString::FromUTF8(call));
    SetField(r.cf_BaseCall, wxString::FromUTF8(call));
    SetField(r.cf_DbType, wxString::FromUTF8(dbType));
    r.cf_ContestNo = 1;
    return r;
}

void MakeContestFolder(const std::string& folder, const ContestConfig& record, const char* contestRowDbType)
{
    std::filesystem::create_directories(folder);
    WriteFile(folder + "/QuonLog.CF3", std::string(reinterpret_cast<const char*>(&record), sizeof record));
    ResetShellState();
    // The open calls below take no arguments, so the folder and the record must be in the shared
    // state first.
    Shell().ContestFolder = wxString::FromUTF8(folder);
    Config() = record;
    OpenContestTable();
    FreeContestDb();
    OpenLogTable();
    FreeContestDb();
    {
        // The inner block ends the statement and the use of the connection before ResetContestDb.
        ContestDbUse use;
        wxSQLite3Statement insert =
            use.db().PrepareStatement("INSERT INTO Contest (cont_RowId, cont_dbType) VALUES (1, ?);");
        insert.Bind(1, wxString::FromUTF8(contestRowDbType));
        insert.ExecuteUpdate();
    }
    ResetContestDb();
    ResetShellState();
}

}  // namespace testing_support
