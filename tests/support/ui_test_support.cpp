// The main of the window tests: re-runs itself under xvfb-run when there is
// no display, starts the toolkit for windows, runs the tests, and shuts the
// toolkit down.  A test during which GTK warns (a Gtk-WARNING or Gtk-CRITICAL
// line) fails.  One run may hold many tests (tools/window-tests.sh runs them
// in shards): each starts as in a program of its own, in the folder the run
// started in, with no window of an earlier test left and the shared state
// reset.
#include "support/ui_test_support.h"
#include "support/test_support.h"

#include "core/asker.h"
#include "core/clock.h"
#include "core/dbmngr.h"
#include "core/fonts_ui.h"
#include "core/shell_state.h"
#include "exchange/submit_dialogs_ui.h"
#include "shell/compact_theme_ui.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/apptrait.h>
#include <wx/init.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <glib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace testing_support {

void PumpEvents(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        if (wxTheApp) {
            wxTheApp->ProcessPendingEvents();
            if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
                while (loop->Pending())
                    loop->Dispatch();
                loop->ProcessIdle();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

namespace {

std::vector<char*> CStrings(std::vector<std::string>& items)
{
    std::vector<char*> out;
    for (std::string& s : items)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

std::string ReadAll(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        text.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return text;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& cwd,
                           const std::map<std::string, std::string>& env)
    : ChildProcess(argv, cwd, env, false)
{
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& cwd,
                           const std::map<std::string, std::string>& env, bool asOrdinaryUser)
{
    char name[] = "/tmp/quon-child-err-XXXXXX";
    const int errFd = ::mkstemp(name);
    if (errFd < 0)
        return;
    errFile_ = name;

    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (env.find(key) == env.end())
            environment.push_back(entry);
    }
    for (const auto& [key, value] : env)
        environment.push_back(key + "=" + value);
    std::vector<std::string> args = argv;
    std::vector<char*> cargs = CStrings(args);
    std::vector<char*> cenv = CStrings(environment);

    const OrdinaryUser user = OrdinaryUserIds();
    if (asOrdinaryUser && user.dropsRoot) {
        // posix_spawn cannot change the ids: fork, then only calls that are
        // safe after a fork until the program runs.
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::dup2(errFd, 2) < 0 || ::dup2(devNull, 1) < 0 || ::chdir(cwd.c_str()) != 0 ||
                ::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
                ::_exit(127);
            ::execve(cargs[0], cargs.data(), cenv.data());
            ::_exit(127);
        }
        if (pid > 0)
            pid_ = pid;
        ::close(devNull);
        ::close(errFd);
        return;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    pid_t pid = -1;
    if (posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), cenv.data()) == 0)
        pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    ::close(errFd);
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (!errFile_.empty())
        ::unlink(errFile_.c_str());
}

ChildResult ChildProcess::Wait(int ms)
{
    ChildResult result;
    if (pid_ <= 0)
        return result;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            result.exited = true;
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    result.errors = ReadAll(errFile_);
    return result;
}

std::string RunAndCapture(const std::vector<std::string>& argv, int ms)
{
    char name[] = "/tmp/quon-capture-XXXXXX";
    const int outFd = ::mkstemp(name);
    if (outFd < 0)
        return {};
    std::vector<std::string> args = argv;
    std::vector<char*> cargs = CStrings(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, cargs[0], &actions, nullptr, cargs.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFd);
    if (started) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) != pid) {
            if (std::chrono::steady_clock::now() >= end) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    const std::string text = ReadAll(name);
    ::unlink(name);
    return text;
}

std::vector<std::string> WindowNames()
{
    std::vector<std::string> names;
    std::istringstream lines(RunAndCapture({"xwininfo", "-root", "-tree"}, 5000));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t open = line.find(" \"");
        if (open == std::string::npos)
            continue;
        const size_t close = line.find("\": (", open + 2);
        if (close == std::string::npos)
            continue;
        names.push_back(line.substr(open + 2, close - open - 2));
    }
    return names;
}

std::string XWindowIdOf(wxWindow* window)
{
    GtkWidget* widget = window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    GdkWindow* gdkWindow = widget ? gtk_widget_get_window(widget) : nullptr;
    return gdkWindow ? std::to_string(gdk_x11_window_get_xid(gdkWindow)) : std::string();
}

}  // namespace testing_support

namespace {

// GTK's warnings and critical messages are faults of the window code: each
// one fails the test that is running (or the run, outside a test) and is
// still written to standard error as GTK writes it.
void FailOnGtkWarning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    ADD_FAILURE() << domain << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ") << message;
    g_log_default_handler(domain, level, message, nullptr);
}

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }  // no command line of its own
};

// Window tests never reach the internet: the connection check says "not
// connected" unless a test gives its own answer.
void NoConnection()
{
    SetSubmitConnectionGate([] { return false; });
}

// A test that runs this long has hung: the run ends, naming it.
constexpr unsigned TestTimeLimitSeconds = 600;
char runningTest[512];

void EndHungTest(int)
{
    const char text[] = "\nthe test ran longer than the limit and is stopped: ";
    [[maybe_unused]] ssize_t n = ::write(2, text, sizeof text - 1);
    n = ::write(2, runningTest, std::strlen(runningTest));
    n = ::write(2, "\n", 1);
    ::_exit(124);
}

// Destroys the top-level windows an earlier test left open.
void CloseLeftoverWindows()
{
    testing_support::PumpEvents(0);
    for (int round = 0; round < 5 && !wxTopLevelWindows.empty(); ++round) {
        for (wxWindow* w : wxTopLevelWindows)
            if (!w->IsBeingDeleted())
                w->Destroy();
        testing_support::PumpEvents(20);
    }
}

// Puts the pointer in the middle of the screen, where a new X server has it.
void CentrePointer()
{
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer)
        return;
    const wxSize screen = wxGetDisplaySize();
    gdk_device_warp(pointer, gdk_display_get_default_screen(display), screen.x / 2, screen.y / 2);
    gdk_display_sync(display);
}

class FreshStartForEachTest : public ::testing::EmptyTestEventListener {
public:
    FreshStartForEachTest()
    {
        char buf[4096];
        if (::getcwd(buf, sizeof buf))
            startFolder_ = buf;
    }
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        std::snprintf(runningTest, sizeof runningTest, "%s.%s", test.test_suite_name(), test.name());
        ::alarm(TestTimeLimitSeconds);
        CloseLeftoverWindows();
        // The pointer goes back where a new X server puts it: keys typed
        // through the server go to the window under it when no window
        // manager runs.
        CentrePointer();
        if (!startFolder_.empty() && ::chdir(startFolder_.c_str()) != 0)
            ADD_FAILURE() << "cannot go back to " << startFolder_;
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
        SetAsker(nullptr);
        SetClock(nullptr);
        NoConnection();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        CloseLeftoverWindows();
        ::alarm(0);
    }

private:
    std::string startFolder_;
};

bool Listing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool listing = Listing(argc, argv);
    const char* display = std::getenv("DISPLAY");
    if (!listing && (!display || !*display) && !std::getenv("QUON_UI_TESTS_UNDER_XVFB")) {
        // No display: the same run again under a virtual one.
        ::setenv("QUON_UI_TESTS_UNDER_XVFB", "1", 1);
        std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                   const_cast<char*>("-s"), const_cast<char*>("-screen 0 1280x1024x24")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        ::execvp("xvfb-run", args.data());
        std::perror("xvfb-run");
        return 1;
    }

    ::testing::InitGoogleTest(&argc, argv);
    if (listing)
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new TestApp);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "the toolkit could not start\n");
        return 1;
    }
    g_log_set_handler("Gtk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                      FailOnGtkWarning, nullptr);
    wxTheApp->CallOnInit();
    wxEventLoopBase* loop = wxTheApp->GetTraits()->CreateEventLoop();
    wxEventLoopBase::SetActive(loop);
    InstallCompactTheme();  // as the program does
    MakeSharedFonts();
    NoConnection();
    std::signal(SIGALRM, EndHungTest);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartForEachTest);

    const int result = RUN_ALL_TESTS();

    FreeSharedFonts();
    wxEventLoopBase::SetActive(nullptr);
    delete loop;
    wxEntryCleanup();
    return result;
}
