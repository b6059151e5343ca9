// The built program started on damaged files and with command lines it does
// not run with: it says why once, ends with a status that says why (or goes
// on), leaves every damaged file as it was and no lock file behind.
// QUON_TEST_AUTOCLOSE_MS writes its messages to standard error and closes
// the window (and a configuration dialog) by itself.
#include "core/config_record.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/text_field.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sys/stat.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::string Quon() { return BuildPath("quon"); }

std::map<std::string, std::string> AutoClose() { return {{"QUON_TEST_AUTOCLOSE_MS", "1500"}}; }

// Every file below `folder` with its bytes.
std::map<std::string, std::string> Contents(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[fs::relative(e.path(), folder).string()] = ReadFile(e.path().string());
    return files;
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// A station's working folder with its settings naming a contest folder that
// holds a sound record and database.
struct Station {
    TempWorkDir dir;
    std::string work = dir.file("work");
    std::string contest = dir.file("contest");
    Station()
    {
        fs::create_directories(work);
        MakeContestFolder(contest, RemembranceDayRecord("VK2STA", "Locl"));
        WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + contest + "\n");
    }
};

void ExpectNoToolkitComplaint(const ChildResult& end)
{
    EXPECT_EQ(end.errors.find("Gtk-CRITICAL"), std::string::npos) << end.errors;
    EXPECT_EQ(end.errors.find("Gtk-WARNING"), std::string::npos) << end.errors;
    EXPECT_EQ(end.errors.find("Segmentation"), std::string::npos) << end.errors;
}

}  // namespace

// "-h" shows the usage and ends well, also where there is no display; an
// option the program does not know shows the usage and ends with status 2,
// also where there is no display.
// Nothing is left in the folder.
TEST(QuonStartEnds, CommandLinesThatDoNotRunTheProgram)
{
    struct Case {
        const char* option;
        bool display;
        int status;
        const char* said;
    } cases[] = {
        {"-h", true, 0, "Usage: quon [-h] [-s] [-n] [-c] [-m]"},
        {"--help", true, 0, "Usage: "},
        {"-h", false, 0, "  -c, --cabrillo\tallow import Cabrillo"},
        {"--help", false, 0, "  -s, --s_bars  \tshow scroll bars"},
        {"-h", false, 0, "  -m, --zqfd    \tallow import field-day text log"},
        {"--bogus", true, 2, "Unknown long option 'bogus'"},
        {"-x", true, 2, "Unknown option 'x'"},
        {"--bogus", false, 2, "Unknown long option 'bogus'"},
        {"-x", false, 2, "Unknown option 'x'"},
    };
    for (const Case& c : cases) {
        Station station;
        const auto before = Contents(station.dir.path());
        auto env = AutoClose();
        if (!c.display)
            env["DISPLAY"] = "";
        ChildProcess quon({Quon(), c.option}, station.work, env);
        ASSERT_TRUE(quon.Started());
        const ChildResult end = quon.Wait(30000);
        ASSERT_TRUE(end.exited) << c.option << end.errors;
        EXPECT_EQ(end.status, c.status) << c.option << end.errors;
        EXPECT_NE(end.errors.find(c.said), std::string::npos) << c.option << end.errors;
        EXPECT_EQ(Contents(station.dir.path()), before) << c.option;
        EXPECT_FALSE(FileExists(station.work + "/Quon.Loc")) << c.option;
        ExpectNoToolkitComplaint(end);
    }
}

// One damaged file at a time.  A start that ends leaves every file as it
// was; a start that goes on leaves the damaged file as it was.
TEST(QuonStartEnds, DamagedFilesAreNamedOnceAndLeftAsTheyAre)
{
    enum Where { Record, Database, SettingsFile };
    std::string soundDatabase;
    {
        Station sample;
        soundDatabase = ReadFile(sample.contest + "/QuonLog.db3");
    }
    const std::string foreignDatabase =
        DatabaseBytes("CREATE TABLE contLog (id INTEGER PRIMARY KEY, call TEXT, band TEXT);");
    const ContestConfig record = RemembranceDayRecord("VK2STA", "Locl");
    const std::string recordBytes(reinterpret_cast<const char*>(&record), sizeof record);

    struct Case {
        const char* name;
        Where where;
        std::string bytes;
        int status;           // -1: the start goes on (and the window closes by itself: 0)
        const char* message;  // what standard error shows once
    };
    const Case cases[] = {
        {"empty record", Record, "", -1, "[Quon Start Error!] The Quon Configuration File is damaged!!"},
        {"truncated record", Record, recordBytes.substr(0, 1620), -1,
         "[Quon Start Error!] The Quon Configuration File is damaged!!"},
        {"random record", Record, PseudoRandomBytes(ConfigRecordSize, 11), 4,
         "[Quon Start Error!] NOT a Quon Configuration File -- Abort!!"},
        {"random database", Database, PseudoRandomBytes(6000, 12), 5,
         "[Quon Start Error!] The contest database is damaged!!"},
        {"truncated database", Database, soundDatabase.substr(0, soundDatabase.size() / 2), 5,
         "[Quon Start Error!] The contest database is damaged!!"},
        {"database with a corrupted page", Database, WithPageOverwritten(soundDatabase, 2), 5,
         "[Quon Start Error!] The contest database is damaged!!"},
        {"foreign database", Database, foreignDatabase, 5, "is NOT a Quon contest database!!"},
        {"random settings", SettingsFile, PseudoRandomBytes(700, 13), -1,
         "[Quon Start Error!] The Quon Settings File cannot be read whole!!"},
        {"truncated settings", SettingsFile, "[Frame]\nwindow=X 1 Y 2 W 900 H 700\n[Fra", -1,
         "[Quon Start Error!] The Quon Settings File cannot be read whole!!"},
    };
    for (const Case& c : cases) {
        Station station;
        const std::string damaged = c.where == Record     ? station.contest + "/QuonLog.CF3"
                                    : c.where == Database ? station.contest + "/QuonLog.db3"
                                                          : station.work + "/Quon4.ini";
        WriteFile(damaged, c.bytes);
        const auto before = Contents(station.dir.path());

        ChildProcess quon({Quon()}, station.work, AutoClose());
        ASSERT_TRUE(quon.Started());
        const ChildResult end = quon.Wait(30000);
        ASSERT_TRUE(end.exited) << c.name << end.errors;
        EXPECT_EQ(end.status, c.status < 0 ? 0 : c.status) << c.name << end.errors;
        EXPECT_EQ(Occurrences(end.errors, c.message), 1u) << c.name << end.errors;
        if (c.status >= 0) {
            EXPECT_EQ(Contents(station.dir.path()), before) << c.name;
        }
        EXPECT_EQ(ReadFile(damaged), c.bytes) << c.name;
        if (c.where == SettingsFile) {
            EXPECT_FALSE(FileExists(station.work + "/Quon4_Copy.ini")) << c.name;
        }
        if (c.where == Record) {
            EXPECT_EQ(ReadFile(station.contest + "/QuonLog.db3"), before.at("contest/QuonLog.db3")) << c.name;
        }
        EXPECT_FALSE(FileExists(station.work + "/Quon.Loc")) << c.name;
        EXPECT_FALSE(FileExists(station.contest + "/DB3.loc")) << c.name;
        ExpectNoToolkitComplaint(end);
    }
}

namespace {

// What a program run as an ordinary user needs beside the station's files:
// a home of its own and the display's key (the tests may run as root, and
// the ordinary user may not read root's).
struct OrdinaryUserEnvironment {
    TempWorkDir dir;
    std::map<std::string, std::string> env = AutoClose();
    OrdinaryUserEnvironment()
    {
        GiveToOrdinaryUser(dir.path(), 0755);
        const std::string home = dir.file("home");
        fs::create_directories(home);
        GiveToOrdinaryUser(home, 0700);
        env["HOME"] = home;
        env["XDG_RUNTIME_DIR"] = home;
        if (const char* key = std::getenv("XAUTHORITY"); key && *key && FileExists(key)) {
            const std::string copy = dir.file("Xauthority");
            WriteFile(copy, ReadFile(key));
            GiveToOrdinaryUser(copy, 0600);
            env["XAUTHORITY"] = copy;
        }
    }
};

}  // namespace

// Files the program cannot use as they are, one at a time: a damaged shire
// list and a pipe in the place of a reference database (the program goes on
// as without one), a contest database that this user may not write, a
// folder or a pipe in its place, or no database in a folder this user may
// not write (the start ends with status 5, writing nothing), a folder in
// place of the settings file (the program goes on with the defaults and
// writes nothing there).  A log deleted or emptied to start afresh is made
// at the start, and the first contact is stored in it.  Each is named once.
// The read-only cases run the program as an ordinary user ("nobody" when
// the tests run as root, who may write anything).
TEST(QuonStartEnds, FilesThatCannotBeUsedAreNamedOnce)
{
    enum What {
        DamagedShireList,
        PipeForShireList,
        PipeForCountries,
        PipeForNames,
        ReadOnlyDatabase,
        ReadOnlyContestFolder,
        ReadOnlyContestFolderWithoutLog,
        FolderForDatabase,
        PipeForDatabase,
        MissingDatabase,
        EmptyDatabase,
        FolderForSettings,
    };
    struct Case {
        const char* name;
        What what;
        int status;  // -1: the start goes on (and the window closes by itself: 0)
        const char* message;
        bool ordinaryUser;
    };
    const char* const cannotBeUsed = "[Quon Start Error!] The contest database cannot be used!!";
    const char* const logMade = "[Quon Start] No contest log was found for the configured contest.";
    const Case cases[] = {
        {"damaged shire list", DamagedShireList, -1, "[Shire Database] The shire database\n\n", false},
        {"pipe for the shire list", PipeForShireList, -1, "[Shire Database] The shire database\n\n", false},
        {"pipe for the country database", PipeForCountries, -1, "[Quon Country Database] The country database\n\n",
         false},
        {"pipe for the name database", PipeForNames, -1, "[Name Database", false},
        {"read-only database", ReadOnlyDatabase, 5, cannotBeUsed, true},
        {"read-only contest folder", ReadOnlyContestFolder, 5, cannotBeUsed, true},
        {"read-only contest folder without a log", ReadOnlyContestFolderWithoutLog, 5, cannotBeUsed, true},
        {"folder for the database", FolderForDatabase, 5, cannotBeUsed, false},
        {"pipe for the database", PipeForDatabase, 5, cannotBeUsed, false},
        {"missing database", MissingDatabase, -1, logMade, false},
        {"empty database", EmptyDatabase, -1, logMade, false},
        {"folder for the settings", FolderForSettings, -1,
         "[Quon Start Error!] The Quon Settings File cannot be read whole!!", false},
    };
    for (const Case& c : cases) {
        Station station;
        std::unique_ptr<OrdinaryUserEnvironment> user;
        std::map<std::string, std::string> env = AutoClose();
        const auto setContest = [&](int number) {
            ContestConfig record = RemembranceDayRecord("VK2STA", "Locl");
            SetField(record.cf_Contest, wxString::FromUTF8(PaddedContestName(number)));
            record.cf_ContestNo = number;
            WriteFile(station.contest + "/QuonLog.CF3",
                      std::string(reinterpret_cast<const char*>(&record), sizeof record));
        };
        switch (c.what) {
        case DamagedShireList:
            setContest(8);
            // A list whose table cannot be read; one contact is logged, and
            // its shire code is looked for.
            WriteFile(station.work + "/Shire.db3", std::string(4096, 'S'));
            env["QUON_TEST_AUTOLOG"] = "1";
            break;
        case PipeForShireList:
            setContest(8);
            ASSERT_EQ(::mkfifo((station.work + "/Shire.db3").c_str(), 0600), 0);
            env["QUON_TEST_AUTOLOG"] = "1";
            break;
        case PipeForCountries:
            setContest(10);  // its set-up reads the country database
            ASSERT_EQ(::mkfifo((station.work + "/DXCC.db3").c_str(), 0600), 0);
            break;
        case PipeForNames:
            setContest(7);  // its set-up reads the name database
            ASSERT_EQ(::mkfifo((station.work + "/Name.db3").c_str(), 0600), 0);
            break;
        case ReadOnlyDatabase:
        case ReadOnlyContestFolder:
        case ReadOnlyContestFolderWithoutLog: {
            if (!OrdinaryUserIds().available) {
                std::cout << "[  SKIPPED ] " << c.name
                          << ": the tests run as root and there is no user \"nobody\" to run the program as\n";
                continue;
            }
            user = std::make_unique<OrdinaryUserEnvironment>();
            env = user->env;
            GiveToOrdinaryUser(station.dir.path(), 0755);
            GiveToOrdinaryUser(station.work, 0755);
            GiveToOrdinaryUser(station.work + "/Quon4.ini", 0644);
            const bool fileReadOnly = c.what == ReadOnlyDatabase;
            if (c.what == ReadOnlyContestFolderWithoutLog)
                fs::remove(station.contest + "/QuonLog.db3");
            else
                GiveToOrdinaryUser(station.contest + "/QuonLog.db3", fileReadOnly ? 0444 : 0644);
            GiveToOrdinaryUser(station.contest + "/QuonLog.CF3", 0644);
            GiveToOrdinaryUser(station.contest, fileReadOnly ? 0755 : 0555);
            break;
        }
        case FolderForDatabase:
            fs::remove(station.contest + "/QuonLog.db3");
            fs::create_directories(station.contest + "/QuonLog.db3/inside");
            break;
        case PipeForDatabase:
            fs::remove(station.contest + "/QuonLog.db3");
            ASSERT_EQ(::mkfifo((station.contest + "/QuonLog.db3").c_str(), 0600), 0);
            break;
        case MissingDatabase:
            fs::remove(station.contest + "/QuonLog.db3");
            env["QUON_TEST_AUTOLOG"] = "1";
            break;
        case EmptyDatabase:
            WriteFile(station.contest + "/QuonLog.db3", "");
            env["QUON_TEST_AUTOLOG"] = "1";
            break;
        case FolderForSettings:
            fs::remove(station.work + "/Quon4.ini");
            fs::create_directories(station.work + "/Quon4.ini");
            break;
        }
    const auto before = Contents(station.dir.path());

        ChildProcess quon({Quon()}, station.work, env, c.ordinaryUser);
        ASSERT_TRUE(quon.Started()) << c.name;
        const ChildResult end = quon.Wait(30000);
        ASSERT_TRUE(end.exited) << c.name << end.errors;
        if (c.ordinaryUser && end.status == 127) {
            std::cout << "[  SKIPPED ] " << c.name << ": the program could not take the ordinary user's ids\n";
            continue;
        }
        EXPECT_EQ(end.status, c.status < 0 ? 0 : c.status) << c.name << end.errors;
        EXPECT_EQ(Occurrences(end.errors, c.message), 1u) << c.name << end.errors;
        EXPECT_EQ(Occurrences(end.errors, "Quon Exception"), 0u) << c.name << end.errors;
        switch (c.what) {
        case DamagedShireList:
            EXPECT_EQ(ReadFile(station.work + "/Shire.db3"), std::string(4096, 'S')) << c.name;
            break;
        case PipeForShireList:
        case PipeForCountries:
        case PipeForNames:
            // Named, never opened, and left in its place.
            EXPECT_EQ(Occurrences(end.errors, "a pipe, not a file"), 1u) << c.name << end.errors;
            for (const char* file : {"Shire.db3", "DXCC.db3", "Name.db3"})
                if (fs::exists(station.work + "/" + file)) {
                    EXPECT_TRUE(fs::is_fifo(station.work + "/" + file)) << c.name;
                }
            break;
        case PipeForDatabase:
            EXPECT_TRUE(fs::is_fifo(station.contest + "/QuonLog.db3")) << c.name;
            EXPECT_EQ(Contents(station.dir.path()), before) << c.name;
            break;
        case MissingDatabase:
        case EmptyDatabase: {
            // The log made at the start holds the contact logged.
            wxSQLite3Database db;
            db.Open(wxString::FromUTF8(station.contest + "/QuonLog.db3"), wxEmptyString, WXSQLITE_OPEN_READONLY);
            EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog;"), 1) << c.name;
            db.Close();
            break;
        }
        case FolderForSettings:
            EXPECT_TRUE(fs::is_directory(station.work + "/Quon4.ini")) << c.name;
            EXPECT_FALSE(FileExists(station.work + "/Quon4_Copy.ini")) << c.name;
            // Nothing was written into the work folder but what belongs there.
            for (const auto& e : fs::directory_iterator(station.work))
                EXPECT_TRUE(e.path().filename() == "Quon4.ini") << c.name << ": " << e.path();
            break;
        default:
            // The start ended: every file is as it was.
            EXPECT_EQ(Contents(station.dir.path()), before) << c.name;
            break;
        }
        EXPECT_FALSE(FileExists(station.work + "/Quon.Loc")) << c.name;
        EXPECT_FALSE(FileExists(station.contest + "/DB3.loc")) << c.name;
        ExpectNoToolkitComplaint(end);
        // The test's own files are given back for removal.
        if (user)
            GiveToOrdinaryUser(station.contest, 0755);
    }
}
