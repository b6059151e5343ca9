// The parts of start-up and shut-down that need no window: loading the
// configuration record and checking the contest database at start, and
// writing the record, its blob and the settings copy at the end.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class Settings;
struct ContestDescriptor;
struct wxCmdLineEntryDesc;

// Why a start ends before the main window exists, given as the process's
// exit status; None while the start goes on.  (Status 1 is the end after a
// database error, whenever it comes.)
enum class StartEnd : int {
    None = -1,
    HelpShown = 0,        // "-h": the usage was shown
    DownloadPage = 0,     // the operator went to fetch the new version
    BadCommandLine = 2,   // an option that is not known; the usage was shown
    AlreadyStarted = 3,   // another instance holds "Quon.Loc"
    RecordRefused = 4,    // the configuration file cannot be worked with
    DatabaseRefused = 5,  // the contest database cannot be used
};

// The program's command-line switches, in the toolkit parser's table: "h"
// help, "s" scroll bars, "n" low screen resolution (accepted, not used), "c"
// Cabrillo import, "m" the field-day text-log import.
const wxCmdLineEntryDesc* CommandLineSwitches();

// Reads the command line before the toolkit starts, since the toolkit needs
// a display: asked for help ("-h" or "--help"), the usage is written to
// standard error (StartEnd::HelpShown); an option the program does not know
// is named there after the usage (StartEnd::BadCommandLine).  The options
// the toolkit takes for itself ("--display" and the like) are left to it.
// Otherwise StartEnd::None.
StartEnd CommandLineBeforeStart(int argc, char** argv);

// At start: says once when the settings file could not be read, zeroes the
// record, reads the configuration folder from the settings, loads
// "QuonLog.CF3" (defaults when there is none or it is damaged), picks the
// database folder (the record's host folder, else the configuration folder)
// and checks the database there.  A local contest whose database is missing
// or holds no tables gets it made now, as the first save makes it, and the
// operator is told so.  StartEnd::None when the start goes on; otherwise why
// it ends, the message shown and nothing written.
StartEnd LoadStartupConfiguration(Settings& settings);

// Whether this process's environment leaves the toolkit's accessibility
// bridge no bus to reach: neither the accessibility bus nor a session bus is
// named (AT_SPI_BUS_ADDRESS, DBUS_SESSION_BUS_ADDRESS), the runtime folder
// (XDG_RUNTIME_DIR) holds no session bus socket ("bus") of this user, and no
// session bus launcher ("dbus-launch") is there to start one, in the bus
// library's own folder (`launcherFolder`) or on the PATH.  `lookup` reads
// one environment variable (null when it is not set).  The bus the display
// itself may announce is for the caller to ask.
bool NoSessionBusReachable(const std::function<const char*(const char*)>& lookup,
                           const std::string& launcherFolder = "/usr/bin");

// The contest database LoadStartupConfiguration will check with these
// settings, as far as they and the configuration record tell without a word
// to the operator; empty when they name none (no folder, no sound record).
// `contest`, when given, is set to the record's contest (-1 when unknown).
wxString StartupDatabasePath(const Settings& settings, int* contest = nullptr);

// At shut-down: rewrites the existing "QuonLog.CF3" with the record (a
// missing file is not created); unless the station is remote ("Rmte"),
// stores the record as the blob cont_Config of the Contest row when the
// database and that table exist; then releases the shared database for good
// (no DB3.loc is left).
void SaveConfigAtShutdown();

// Copies the settings file at `settingsPath` as it is on disk to
// "Quon4_Copy.ini" beside it (readable by its owner only).  False when there is no
// settings file or the copy could not be written whole.
bool CopySettingsFile(const wxString& settingsPath);

// The copy at the end of the run: made unless the settings file could not be
// read (the copy then keeps the last sound settings).
bool CopySettingsAtShutdown(const Settings& settings);

// What a fatal end still writes: the record to its existing file and the
// settings to theirs.
void WriteRecordAndSettings();

// Whether the start of `contest` reads the country database through: its
// set-up does (the reference database it brings up to date), and so does the
// first grid of a contest that shows the country of the call field at every
// redraw (WARO).
bool StartReadsCountries(const ContestDescriptor& contest);

inline constexpr const char* SettingsFileName = "Quon4.ini";
inline constexpr const char* SettingsCopyFileName = "Quon4_Copy.ini";
