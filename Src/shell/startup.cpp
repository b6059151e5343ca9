#include "shell/startup.h"

#include "core/contest_schema.h"
#include "core/file_replace.h"
#include "core/outside_file.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/dbchk.h"
#include "core/dbmngr.h"
#include "contests/contest_table.h"
#include "core/fatal_report.h"
#include "hardware/rigctld.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/msgout.h>
#include <wx/wxsqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

StartEnd LoadStartupConfiguration(Settings& settings)
{
    ShellState& shell = Shell();
    shell.AppConfig = &settings;
    if (settings.Damaged())
        CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::SettingsFileDamaged), settings.Path()),
                           wxString::FromUTF8(texts::StartErrorCaption), AskOk | AskIconExclamation);
    ContestConfig& record = Config();
    record.Clear();
    shell.ConfigFolder = settings.Read(Key::ConfigPath);

    switch (LoadConfigRecord(shell.ConfigFolder, record, shell.ContestNumber, shell.ConfigLoaded, CurrentAsker(),
                             RecordNaming())) {
    case ConfigLoadOutcome::NoFile:
    case ConfigLoadOutcome::Damaged:
        SetConfigDefaults(record);
        return StartEnd::None;
    case ConfigLoadOutcome::Abort:
        return StartEnd::RecordRefused;
    case ConfigLoadOutcome::Loaded:
        break;
    }

    wxString host = GetField(record.cf_HostFolder);
    host.Trim(true);
    shell.ContestFolder = host.empty() ? shell.ConfigFolder : host;

    DbCheck check(shell.ContestFolder, shell.ContestFolder != shell.ConfigFolder, nullptr);
    if (check.ok && check.noDatabase) {
        // The log was deleted (or emptied) to start afresh: it is made now,
        // as the first save made it, rather than at the first contact.
        WriteContestRow(record, wxString());
        CurrentAsker().Ask(wxString::Format(wxString::FromUTF8(texts::LogMadeAtStart), ContestDbPath()),
                           wxString::FromUTF8(texts::LogMadeAtStartCaption), AskOk | AskIconInformation);
    }
    if (check.ok)
        return StartEnd::None;
    if (check.configReset) {
        SetConfigDefaults(record);
        return StartEnd::None;
    }
    return StartEnd::DatabaseRefused;
}

wxString StartupDatabasePath(const Settings& settings, int* contest)
{
    if (contest)
        *contest = -1;
    const wxString configFolder = settings.Read(Key::ConfigPath);
    if (configFolder.empty())
        return wxString();
    ContestConfig record;
    record.Clear();
    const long got = ReadConfigRecordBytes(configFolder, record);
    if (got < static_cast<long>(ConfigRecordSize) || !IsTaggedRecord(record))
        return wxString();
    if (contest)
        *contest = ContestNumberOfStoredName(GetField(record.cf_Contest));
    wxString folder = GetField(record.cf_HostFolder);
    folder.Trim(true);
    if (folder.empty())
        folder = configFolder;
    folder.Trim(true);
    return folder.empty() ? wxString() : wxFileName(folder, wxT("QuonLog.db3")).GetFullPath();
}

bool StartReadsCountries(const ContestDescriptor& contest)
{
    return contest.referenceDb == ReferenceDbRefresh::CountryDb || contest.gridShowsCountry;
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
        } catch (const ContestDbCancelled&) {
            // gone or not waited for: the record file above holds the settings
        } catch (wxSQLite3Exception& e) {
            ReportException(e, wxT("quon"), __LINE__);
        }
    }
    ResetContestDb();
    // The start checks the log before it works on it, and the integrity
    // check reads the whole file: made now, as the program leaves a log of
    // its own folder, it stands for the next start's while nothing writes
    // into the file.  Another station's log is written by others meanwhile.
    if (shell.AppConfig) {
        const bool ownFolder = !shell.ContestFolder.empty() && shell.ContestFolder == shell.ConfigFolder;
        const wxString stamp = ownFolder ? StampOfSoundDatabase(ContestDbPath()) : wxString();
        if (stamp.empty())
            shell.AppConfig->Delete(Key::SoundLogStamp);
        else
            shell.AppConfig->Write(Key::SoundLogStamp, stamp);
    }
}

bool CopySettingsFile(const wxString& settingsPath)
{
    std::string bytes;
    if (!ReadOutsideFile(settingsPath, FileBound::Settings, bytes))
        return false;
    wxFileName copyName(settingsPath);
    copyName.SetFullName(wxString::FromUTF8(SettingsCopyFileName));
    // The settings may hold log-ins: the copy is its owner's alone.
    return ReplaceOwnerOnlyFile(copyName.GetFullPath(), bytes);
}

bool CopySettingsAtShutdown(const Settings& settings)
{
    return !settings.Damaged() && CopySettingsFile(settings.Path());
}

void WriteRecordAndSettings()
{
    ShellState& shell = Shell();
    WriteConfigFile(shell.ConfigFolder, Config(), false, false);
    if (shell.AppConfig)
        shell.AppConfig->FlushAtEnd();
}

const wxCmdLineEntryDesc* CommandLineSwitches()
{
    static const wxCmdLineEntryDesc switches[] = {
        {wxCMD_LINE_SWITCH, "h", "help", "show this help", wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
        {wxCMD_LINE_SWITCH, "s", "s_bars", "show scroll bars", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_SWITCH, "n", "screen", "low screen resolution", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_SWITCH, "c", "cabrillo", "allow import Cabrillo", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_SWITCH, "m", "zqfd", "allow import field-day text log", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    return switches;
}

namespace {

// The options the window toolkit takes for itself when it starts (and
// removes from the line before the program reads it), with whether a value
// follows them as the next argument when it is not given after "=".
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"--display", true},    {"--class", true},      {"--name", true},         {"--gtk-module", true},
    {"--gdk-debug", true},  {"--gdk-no-debug", true}, {"--gtk-debug", true},  {"--gtk-no-debug", true},
    {"--g-fatal-warnings", false},
};

// How many arguments from argv[i] on are a toolkit option (0: none).
int ToolkitOptionLength(int argc, char** argv, int i)
{
    const std::string arg = argv[i];
    for (const ToolkitOption& option : ToolkitOptions) {
        const std::string name = option.name;
        if (arg == name)
            return option.takesValue && i + 1 < argc ? 2 : 1;
        if (option.takesValue && arg.compare(0, name.size() + 1, name + "=") == 0)
            return 1;
    }
    return 0;
}

}  // namespace

StartEnd CommandLineBeforeStart(int argc, char** argv)
{
    std::vector<char*> own{argc > 0 ? argv[0] : const_cast<char*>("quon")};
    for (int i = 1; i < argc;) {
        const int toolkit = ToolkitOptionLength(argc, argv, i);
        if (toolkit > 0) {
            i += toolkit;
            continue;
        }
        own.push_back(argv[i++]);
    }
    // The toolkit's parser writes the usage (and what it did not know) to
    // standard error, where it writes it when the program runs.
    wxMessageOutputStderr toStderr;
    wxMessageOutput* const previous = wxMessageOutput::Set(&toStderr);
    wxCmdLineParser parser(CommandLineSwitches(), static_cast<int>(own.size()), own.data());
    const int parsed = parser.Parse(true);
    wxMessageOutput::Set(previous);
    if (parsed < 0)
        return StartEnd::HelpShown;
    return parsed > 0 ? StartEnd::BadCommandLine : StartEnd::None;
}

bool NoSessionBusReachable(const std::function<const char*(const char*)>& lookup, const std::string& launcherFolder)
{
    const auto named = [&](const char* name) {
        const char* value = lookup(name);
        return value && *value;
    };
    if (named("AT_SPI_BUS_ADDRESS") || named("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    // The session bus of a user session listens in the runtime folder.
    if (named("XDG_RUNTIME_DIR")) {
        struct stat st {};
        const std::string socket = std::string(lookup("XDG_RUNTIME_DIR")) + "/bus";
        if (::stat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid())
            return false;
    }
    // Otherwise the bus library would start the launcher, looked for in its
    // own folder first, then along the PATH.
    const char* path = lookup("PATH");
    return FindProgramIn(wxT("dbus-launch"), wxString::FromUTF8(launcherFolder + ":" + (path ? path : ""))).empty();
}
