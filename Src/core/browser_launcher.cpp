/*
 * Splits a configured command into words, adds the URL as the last argument and spawns the program
 * without a shell. Callers get the installed launcher or, without one, a built-in object that
 * reads the command afresh on each Open. Waiting for the child is left to a detached thread, and
 * PercentEncode prepares text that goes into a URL.
 */
#include "core/browser_launcher.h"

#include "core/settings.h"
#include "core/shell_state.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

class CommandLauncher : public BrowserLauncher {
public:
    bool Open(const wxString& url) override
    {
        const Settings* settings = Shell().AppConfig;
        const wxString command =
            settings ? settings->Read(Key::BrowserCommand) : wxString::FromUTF8(Key::BrowserCommand.defaultValue);
        return RunDetached(BrowserArgv(command, url));
    }
};

CommandLauncher defaultLauncher;
BrowserLauncher* installed = nullptr;

}  // namespace

BrowserLauncher& CurrentBrowserLauncher() { return installed ? *installed : defaultLauncher; }

// The pointer is stored without taking ownership, so the launcher must stay alive until another
// one or nullptr is set.
void SetBrowserLauncher(BrowserLauncher* launcher) { installed = launcher; }

std::vector<std::string> BrowserArgv(const wxString& command, const wxString& url)
{
    std::vector<std::string> argv;
    const std::string text = std::string(command.utf8_str());
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty())
                argv.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        argv.push_back(word);
    argv.push_back(std::string(url.utf8_str()));
    return argv;
}

bool RunDetached(const std::vector<std::string>& argv)
{
    if (argv.empty() || argv[0].empty())
        return false;
    // These pointers refer into argv's strings, which stay unchanged until the spawn call has
    // returned; the closing null marks the end of the vector.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    // Reaped when it ends, so no zombie stays behind; nobody waits for it.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

wxString PercentEncode(const wxString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const std::string bytes = std::string(text.utf8_str());
    std::string out;
    // Unsigned, because a negative char would index hex out of bounds: é is C3 A9 and becomes
    // %C3%A9.
    for (unsigned char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return wxString::FromUTF8(out);
}
