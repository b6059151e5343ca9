#include "shell/startup.h"

#include "core/asker.h"
#include "core/dbchk.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "shell/config_record.h"
#include "shell/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool LoadStartupConfiguration(Settings& settings)
{
    ShellState& shell = Shell();
    shell.AppConfig = &settings;
    ContestConfig& record = Config();
    record.Clear();
    shell.ConfigFolder = settings.Read(Key::ConfigPath);

    switch (LoadConfigRecord(shell.ConfigFolder, record, shell.ContestNumber, shell.ConfigLoaded, CurrentAsker())) {
    case ConfigLoadOutcome::NoFile:
        SetConfigDefaults(record);
        return true;
    case ConfigLoadOutcome::Abort:
        return false;
    case ConfigLoadOutcome::Loaded:
        break;
    }

    wxString host = GetField(record.cf_HostFolder);
    host.Trim(true);
    shell.ContestFolder = host.empty() ? shell.ConfigFolder : host;

    DbCheck check(shell.ContestFolder, shell.ContestFolder != shell.ConfigFolder, nullptr);
    if (check.ok)
        return true;
    if (check.configReset) {
        SetConfigDefaults(record);
        return true;
    }
    return false;
}

void SaveConfigAtShutdown()
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();
    WriteConfigFile(shell.ConfigFolder, record, false, false);

    // A folder without a database gets none made here.
    if (GetField(record.cf_DbType) != wxT("Rmte") && !shell.ContestFolder.empty() &&
        wxFileName::FileExists(ContestDbPath())) {
        try {
            ContestDbUse use;
            if (use.db().TableExists(wxT("Contest"))) {
                wxSQLite3Statement st = use.db().PrepareStatement(
                    "UPDATE Contest SET                     cont_Config =   ?   WHERE cont_RowId = 1;");
                st.Bind(1, reinterpret_cast<const unsigned char*>(&record), static_cast<int>(ConfigRecordSize));
                st.ExecuteUpdate();
                st.Finalize();
            }
        } catch (wxSQLite3Exception& e) {
            ReportException(e, wxT("quon"), __LINE__);
        }
    }
    ResetContestDb();
}

namespace {

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool CopySettingsFile(const wxString& settingsPath)
{
    const std::string source = std::string(settingsPath.fn_str());
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    std::string bytes;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(in);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(in);

    wxFileName copyName(settingsPath);
    copyName.SetFullName(wxString::FromUTF8(SettingsCopyFileName));
    const std::string target = std::string(copyName.GetFullPath().fn_str());
    std::string temp = target + ".XXXXXX";
    const int out = ::mkstemp(temp.data());
    if (out < 0)
        return false;
    bool ok = ::fchmod(out, 0644) == 0 && WriteAll(out, bytes.data(), bytes.size()) && ::fsync(out) == 0;
    ok = ::close(out) == 0 && ok;
    if (ok)
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

void WriteRecordAndSettings()
{
    ShellState& shell = Shell();
    WriteConfigFile(shell.ConfigFolder, Config(), false, false);
    if (shell.AppConfig)
        shell.AppConfig->Flush();
}
