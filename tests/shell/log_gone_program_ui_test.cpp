// The built program while its log goes away under it: deleted, then a pipe
// put in its place, on a station with a log of its own and on a remote
// station of a shared folder.  The program goes on, makes no log, tells the
// operator where the log was, keeps the typed contact in the entry fields,
// and stores it once the log is back; with log windows open, a pipe or a
// text file in the log's place neither holds the program nor ends it.
#include "core/config_record.h"
#include "core/text_field.h"
#include "support/program_session_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Contact {
    const char* call;
    const char* received;
    const char* name;
};

// Types a contact into the entry fields at a person's pace; Return in the
// name field logs it.
void TypeContact(const Contact& c)
{
    const int delay = 120;
    TypeAtPace(c.call, delay);
    XdoTool({"key", "F7"});
    SleepMs(400);
    TypeAtPace(c.received, delay);
    XdoTool({"key", "F8"});
    SleepMs(400);
    TypeAtPace(c.name, delay);
    XdoTool({"key", "Return"});
    SleepMs(1500);  // the Log QSO and the refreshes of the ticks after it
}

// Log QSO again from the name field, the fields as they stand.
void LogAgain()
{
    XdoTool({"key", "F8"});
    SleepMs(400);
    XdoTool({"key", "Return"});
    SleepMs(1500);
}

std::vector<std::string> StoredContacts(const std::string& log)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(log), wxEmptyString, WXSQLITE_OPEN_READONLY);
    wxSQLite3ResultSet rs =
        db.ExecuteQuery("SELECT sql_callSign, sql_rptRcvd, sql_nmbRcvd, sql_Name FROM contLog ORDER BY sql_Seq;");
    std::vector<std::string> rows;
    while (rs.NextRow())
        rows.push_back(std::string(rs.GetAsString(0).utf8_str()) + " " + std::string(rs.GetAsString(1).utf8_str()) +
                       std::string(rs.GetAsString(2).utf8_str()) + " " + std::string(rs.GetAsString(3).utf8_str()));
    rs.Finalize();
    db.Close();
    return rows;
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(LogGoneProgram, TheProgramGoesOnKeepsTheContactAndStoresItWhenTheLogIsBack)
{
    ASSERT_TRUE(DesktopToolsPresent())
        << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote station" : "local station");
        TempWorkDir dir;
        const std::string contest = dir.file("contest");
        const std::string work = dir.file("station");
        fs::create_directories(work);
        ContestConfig record = RemembranceDayRecord("VK2LOG", remote ? "Mstr" : "Locl");
        SetField(record.cf_Category, wxT("Single Op"));
        SetField(record.cf_CurMode, wxT("SSB"));
        SetField(record.cf_Band, wxT(" 40 m "));
        MakeContestFolder(contest, record, remote ? "Mstr" : "Locl");
        std::string configFolder = contest;
        std::string ini;
        if (remote) {
            // A station whose record names the master's folder as its log's.
            configFolder = dir.file("config");
            fs::create_directories(configFolder);
            ContestConfig station = RemembranceDayRecord("VK2LOG", "Rmte");
            SetField(station.cf_Category, wxT("Multi Op"));
            SetField(station.cf_CurMode, wxT("SSB"));
            SetField(station.cf_Band, wxT(" 40 m "));
            SetField(station.cf_HostFolder, wxString::FromUTF8(contest));
            SetField(station.cf_NetId, wxT("RMT1"));
            station.cf_NetStn = 1;
            WriteFile(configFolder + "/QuonLog.CF3",
                      std::string(reinterpret_cast<const char*>(&station), sizeof station));
            ini = "[Network]\nStatusPort=" + std::to_string(FreeLoopbackUdpPort()) +
                  "\nStatusDest=127.0.0.1\nUpdatePort=" + std::to_string(FreeLoopbackUdpPort()) + "\nUpdateDest=127.0.0.1\n";
        }
        WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + configFolder + "\n" + ini);
        const std::string log = contest + "/QuonLog.db3";
        const std::string aside = contest + "/aside.db3";

        std::unique_ptr<ChildProcess> windowManager;
        ASSERT_TRUE(StartWindowManager(windowManager, dir.path())) << "the window manager did not start";
        ChildProcess quon({BuildPath("quon")}, work, {{"QUON_TEST_AUTOCLOSE_MS", "240000"}});
        ASSERT_TRUE(quon.Started());
        const std::string window = MainWindowInFront("Contest:  Remembrance Day");
        ASSERT_FALSE(window.empty()) << "no main window";

        TypeContact({"VK2AAA", "59001", "ANN"});
        ASSERT_EQ(StoredContacts(log).size(), 1u);

        // Deleted (a copy kept aside): no log is made, nothing stored.
        WriteFile(aside, ReadFile(log));
        ASSERT_EQ(::unlink(log.c_str()), 0);
        TypeContact({"VK3BBB", "58002", "BOB"});
        EXPECT_FALSE(FileExists(log)) << "a log was made in the deleted one's place";
        ASSERT_EQ(::rename(aside.c_str(), log.c_str()), 0);
        LogAgain();  // the fields kept the contact
        EXPECT_EQ(StoredContacts(log).size(), 2u);

        // A pipe in its place: the program does not wait on it, nor end.
        ASSERT_EQ(::rename(log.c_str(), aside.c_str()), 0);
        ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
        TypeContact({"VK4CCC", "57003", "CATH"});
        struct stat st {};
        ASSERT_EQ(::stat(log.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        ASSERT_EQ(::unlink(log.c_str()), 0);
        ASSERT_EQ(::rename(aside.c_str(), log.c_str()), 0);
        LogAgain();

        const ChildResult end = CloseByAltF4(quon, window);
        ASSERT_TRUE(end.exited) << end.errors;
        EXPECT_EQ(end.status, 0) << end.errors;
        EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << end.errors;
        EXPECT_EQ(end.errors.find("Exception in File"), std::string::npos) << end.errors;
        // Told once for each absence, with the log's path.
        EXPECT_EQ(Occurrences(end.errors, "[Quon Contest Log] The contest log is not there any more!!\n\nPath: " + log +
                                              "\n\n"),
                  2u)
            << end.errors;
        const std::vector<std::string> expected = {"VK2AAA 59001 ANN", "VK3BBB 58002 BOB", "VK4CCC 57003 CATH"};
        EXPECT_EQ(StoredContacts(log), expected);
    }
}

// With log windows open, which read the log on a thread of their own: a pipe
// put in the log's place holds no reader, so the program still ends at its
// close; an ordinary file in its place is no log either: nothing is written
// into it, and the program goes on.
TEST(LogGoneProgram, APipeOrATextFileInTheLogsPlaceWithLogWindowsOpen)
{
    ASSERT_TRUE(DesktopToolsPresent())
        << "xdotool and openbox are needed (tools/install-deps.sh installs them)";
    TempWorkDir dir;
    const std::string contest = dir.file("contest");
    const std::string work = dir.file("station");
    fs::create_directories(work);
    ContestConfig record = RemembranceDayRecord("VK2LOG", "Locl");
    SetField(record.cf_Category, wxT("Single Op"));
    SetField(record.cf_CurMode, wxT("SSB"));
    SetField(record.cf_Band, wxT(" 40 m "));
    MakeContestFolder(contest, record, "Locl");
    WriteFile(work + "/Quon4.ini",
              "[Config]\ncfPath=" + contest + "\n[Frame]\nvlogDispl=Yes\nwrkdDispl=Yes\nstatDispl=Yes\n");
    const std::string log = contest + "/QuonLog.db3";
    const std::string aside = contest + "/aside.db3";
    const std::string told = "[Quon Contest Log] The contest log is not there any more!!\n\nPath: " + log + "\n\n";

    std::unique_ptr<ChildProcess> windowManager;
    ASSERT_TRUE(StartWindowManager(windowManager, dir.path())) << "the window manager did not start";
    {
        SCOPED_TRACE("a pipe");
        ChildProcess quon({BuildPath("quon")}, work, {{"QUON_TEST_AUTOCLOSE_MS", "240000"}});
        ASSERT_TRUE(quon.Started());
        const std::string window = MainWindowInFront("Contest:  Remembrance Day");
        ASSERT_FALSE(window.empty()) << "no main window";
        TypeContact({"VK2AAA", "59001", "ANN"});
        ASSERT_EQ(StoredContacts(log).size(), 1u);

        ASSERT_EQ(::rename(log.c_str(), aside.c_str()), 0);
        ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
        TypeContact({"VK3BBB", "58002", "BOB"});
        LogAgain();
        const ChildResult end = CloseByAltF4(quon, window);  // the pipe still there
        ASSERT_TRUE(end.exited) << end.errors;
        EXPECT_EQ(end.status, 0) << end.errors;
        EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << end.errors;
        EXPECT_EQ(end.errors.find("Exception in File"), std::string::npos) << end.errors;
        EXPECT_EQ(Occurrences(end.errors, told), 1u) << end.errors;
        ASSERT_EQ(::unlink(log.c_str()), 0);
        ASSERT_EQ(::rename(aside.c_str(), log.c_str()), 0);
        EXPECT_EQ(StoredContacts(log).size(), 1u);
    }
    {
        SCOPED_TRACE("a text file");
        ChildProcess quon({BuildPath("quon")}, work, {{"QUON_TEST_AUTOCLOSE_MS", "240000"}});
        ASSERT_TRUE(quon.Started());
        const std::string window = MainWindowInFront("Contest:  Remembrance Day");
        ASSERT_FALSE(window.empty()) << "no main window";
        const std::string text = "Not a contest log, just a note.\n";
        ASSERT_EQ(::rename(log.c_str(), aside.c_str()), 0);
        WriteFile(log, text);
        TypeContact({"VK4CCC", "57003", "CATH"});
        LogAgain();
        EXPECT_EQ(ReadFile(log), text) << "written into the file in the log's place";
        ASSERT_EQ(::rename(aside.c_str(), log.c_str()), 0);  // the log is back
        LogAgain();  // the fields kept the contact
        const ChildResult end = CloseByAltF4(quon, window);
        ASSERT_TRUE(end.exited) << end.errors;
        EXPECT_EQ(end.status, 0) << end.errors;
        EXPECT_EQ(end.errors.find("Gtk-"), std::string::npos) << end.errors;
        EXPECT_EQ(end.errors.find("Exception in File"), std::string::npos) << end.errors;
        EXPECT_EQ(Occurrences(end.errors, told), 1u) << end.errors;
        const std::vector<std::string> expected = {"VK2AAA 59001 ANN", "VK4CCC 57003 CATH"};
        EXPECT_EQ(StoredContacts(log), expected);
    }
}
