/*
 * Checks that saving a contest set-up leaves the record file, the Contest row, the settings file
 * and the running program's shared state in agreement, and that a refused or failed save leaves
 * them alone. The fixture resets the state behind Shell() and Config(), then a test adjusts the
 * entries, the dialog's copy, the scripted answers or the hooks and calls Save, which hands them
 * to SaveConfiguration. Results are read back through a separate read-only database connection and
 * by comparing raw record bytes. The last test skips files and database and calls
 * ComposeSavedRecord directly, to check how page entries become record fields and channel
 * decisions.
 */
#include "config/config_pages.h"
#include "config/config_save.h"
#include "config/config_texts.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Takes the whole struct as raw memory, so a comparison also covers what lies behind the
// terminators of the text fields. The explicit length keeps embedded zero bytes from ending the
// string early.
std::string Bytes(const ContestConfig& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

class ConfigSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shell() and Config() outlive a single test, so both go back to a known state before a
        // test sets its own values.
        ResetShellState();
        SetConfigDefaults(Config());
        // The folder is only named here, not made. A first save has to create it; tests that need
        // it earlier make it themselves.
        folder = dir.wxPath() + wxT("/contests/rd2024");
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        // The shell gets a plain pointer while the fixture keeps ownership, which is why TearDown
        // has to clear it again.
        Shell().AppConfig = settings.get();
        SetDialogDefaults(copy);
        // RdEntries gives no mode, so the mode that ends up in the record and in cont_Mode comes
        // from this copy.
        SetField(copy.cf_Mode, wxT("MIX"));
    }
    void TearDown() override
    {
        ResetContestDb();
        // TearDown runs before the fixture's members are destroyed, so the pointer is cleared
        // while the Settings object still exists.
        Shell().AppConfig = nullptr;
        ResetShellState();
    }

    // The Remembrance Day set-up a new user makes.
    SaveEntries RdEntries() const
    {
        SaveEntries e;
        e.contestFolder = folder;
        // Contest names are padded with blanks to 25 characters: 15 for the name and 10 blanks
        // here. The padding is part of the stored value, and the tests compare it too.
        e.contestName = wxT("Remembrance Day          ");
        e.contestNo = 1;
        e.callSign = wxT("VK3ABC");
        e.category = wxString(wxT("Single Op"));
        e.exchange = wxString(wxT("25"));
        e.startDate = wxString(wxT("2024-08-10"));
        e.dbType = wxString(wxT("Locl"));
        e.postContest = false;
        return e;
    }

    // The entries are the only argument; everything else comes from the fixture. A test that wants
    // another stored set-up, scripted answer or hook must change copy, asker or hooks before
    // calling this.
    SaveResult Save(const SaveEntries& e) { return SaveConfiguration(e, copy, *settings, asker, hooks); }

    std::string FolderFile(const char* name) const { return std::string(folder.utf8_str()) + "/" + name; }

    TempWorkDir dir;
    wxString folder;
    std::unique_ptr<Settings> settings;
    ContestConfig copy;
    // Stands in for the operator: it keeps the messages shown in asked, and answers are queued
    // ahead of the save.
    ScriptedAsker asker;
    SaveHooks hooks;
};

// One row of the Contest table as found on disk. The numbers start at -1 so that a row that was
// never read can't pass for one that holds 0.
struct ContestRow {
    wxString quonver, contest, callSign, dbType, category, mode, actvLctr, locators, shires;
    int exchange = -1, multiOp = -1, rows = 0;
    std::string config;
};

// Opens its own read-only connection, so it sees what has reached the database file and can't
// create or alter anything by looking. The row count is taken separately from row 1, which lets a
// test notice a second row.
ContestRow ReadContestRow(const std::string& path)
{
    ContestRow row;
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path.c_str()), wxEmptyString, WXSQLITE_OPEN_READONLY);
    row.rows = db.ExecuteScalar("SELECT COUNT(*) FROM Contest;");
    // The getters below go by position, 0 to 11 in the order of this list; a column added in the
    // middle shifts all indexes after it.
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT cont_Quonver, cont_Contest, cont_CallSign, cont_dbType, cont_Category, cont_Mode, cont_Exchange, "
        "cont_MultiOp, cont_ActvLctr, cont_Locators, cont_Shires, cont_Config FROM Contest WHERE cont_RowId = 1;");
    if (rs.NextRow()) {
        row.quonver = rs.GetAsString(0);
        row.contest = rs.GetAsString(1);
        row.callSign = rs.GetAsString(2);
        row.dbType = rs.GetAsString(3);
        row.category = rs.GetAsString(4);
        row.mode = rs.GetAsString(5);
        row.exchange = rs.GetInt(6);
        row.multiOp = rs.GetInt(7);
        row.actvLctr = rs.GetAsString(8);
        row.locators = rs.GetAsString(9);
        row.shires = rs.GetAsString(10);
        int length = 0;
        // SQLite owns this memory and may release it once the statement moves on or is finalized,
        // so the bytes are copied while the row is current. The length is passed along because the
        // record contains zero bytes.
        const unsigned char* blob = rs.GetBlob(11, length);
        row.config.assign(reinterpret_cast<const char*>(blob), static_cast<std::size_t>(length));
    }
    // SQLite doesn't close a connection cleanly while a statement is open, so the result set goes
    // first.
    rs.Finalize();
    db.Close();
    return row;
}

}  // namespace

TEST_F(ConfigSave, ANewRemembranceDaySetUpWritesTheFileAndTheContestRow)
{
    const SaveResult r = Save(RdEntries());
    // Stops the test here on failure, since the checks below read files that only a successful
    // save makes.
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(asker.asked.empty());

    // The record file: 3240 bytes, the tag, the padded name and the number.
    const std::string file = ReadFile(FolderFile("QuonLog.CF3"));
    ASSERT_EQ(file.size(), 3240u);
    // The length 6 makes the comparison include the zero byte after the five characters of the
    // tag.
    EXPECT_EQ(file.substr(0, 6), std::string("Ver3a\0", 6));
    // 25 padded characters and the terminator make 26 bytes, starting at offset 64.
    EXPECT_EQ(file.substr(64, 26), std::string("Remembrance Day          \0", 26));
    // The number 1 as four bytes, lowest first. The file is a memory image of the record, so this
    // order is the one of a little-endian machine.
    EXPECT_EQ(file.substr(148, 4), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(file, Bytes(Config()));
    struct stat st {};
    ASSERT_EQ(::stat(FolderFile("QuonLog.CF3").c_str(), &st), 0);
    // Other users of the machine must not get write permission on the record file.
    EXPECT_EQ(st.st_mode & S_IWOTH, 0u);

    // The running program.
    EXPECT_EQ(Shell().ContestNumber, 1);
    EXPECT_EQ(Shell().ConfigFolder, folder);
    // For a local set-up both folders are the same; the remote test below shows them apart.
    EXPECT_EQ(Shell().ContestFolder, folder);
    EXPECT_EQ(GetField(Config().cf_CallSign), W("VK3ABC"));
    EXPECT_EQ(GetField(Config().cf_Category), W("Single Op"));
    EXPECT_EQ(Config().cf_Exchange, 25);
    EXPECT_EQ(GetField(Config().cf_StartDate), W("2024-08-10"));
    // RdEntries gives no end time, so this value has to come from the defaults or from the save
    // itself.
    EXPECT_EQ(GetField(Config().cf_EndTime), W("03:00"));
    EXPECT_EQ(settings->Read(Key::ConfigPath), folder);
    EXPECT_EQ(settings->Read(Key::ConfigDbPath), folder);
    EXPECT_EQ(settings->Read(Key::GlobalCallSign), W("VK3ABC"));
    // No use of the shared contest database may be left open once the save has returned.
    EXPECT_EQ(ContestDbUseCount(), 0);

    // The Contest row of the new database.
    const ContestRow row = ReadContestRow(FolderFile("QuonLog.db3"));
    EXPECT_EQ(row.rows, 1);
    EXPECT_EQ(row.quonver, W("Quon (Ver 4.13.1)"));
    EXPECT_EQ(row.contest, W("Remembrance Day          "));
    EXPECT_EQ(row.callSign, W("VK3ABC"));
    EXPECT_EQ(row.dbType, W("Locl"));
    EXPECT_EQ(row.category, W("Single Op"));
    EXPECT_EQ(row.mode, W("MIX"));
    EXPECT_EQ(row.exchange, 25);
    EXPECT_EQ(row.multiOp, 0);
    // The row carries the same image as the record file, byte for byte, so either can be checked
    // against the other.
    EXPECT_EQ(row.config, file);
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(FolderFile("QuonLog.db3").c_str()));
    // The new database must hold the log table as well as the Contest table.
    EXPECT_TRUE(db.TableExists(wxT("contLog")));
    db.Close();
}

TEST_F(ConfigSave, ALaterSaveOnlyUpdatesTheRow)
{
    ASSERT_TRUE(Save(RdEntries()).ok);
    ResetContestDb();
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(FolderFile("QuonLog.db3").c_str()));
        // Plants a marker in a column that a later save must leave alone. If the save replaced the
        // row instead of updating it, the marker would be lost.
        db.ExecuteUpdate("UPDATE Contest SET cont_Quonver = 'an older version';");
        db.Close();
    }
    SaveEntries e = RdEntries();
    e.callSign = wxT("VK3XYZ");
    e.category = wxString(wxT("Multi Op"));
    e.netStat = true;
    // Longer than the field: the first seven characters, O'Brien, are kept, and the apostrophe
    // stays as typed.
    e.netId = wxT("O'Brien's shack");
    ASSERT_TRUE(Save(e).ok);
    const ContestRow row = ReadContestRow(FolderFile("QuonLog.db3"));
    EXPECT_EQ(row.rows, 1);
    EXPECT_EQ(row.quonver, W("an older version"));
    EXPECT_EQ(row.callSign, W("VK3XYZ"));
    // The multi-operator flag follows from the category text; the entries don't set it separately.
    EXPECT_EQ(row.multiOp, 1);
    EXPECT_EQ(GetField(Config().cf_NetId), W("O'Brien"));
    EXPECT_EQ(row.config, Bytes(Config()));
}

// A save while the log of the run is gone (deleted under the program)
// makes no new log: the set-up is kept in the record file and the save
// completes; the operator is told that the log is gone.
TEST_F(ConfigSave, ASaveWhileTheLogIsGoneMakesNoLogAndKeepsTheSetUp)
{
    ASSERT_TRUE(Save(RdEntries()).ok);
    ResetContestDb();
    // The first save has left the shell pointing at this folder. That is the difference from the
    // new set-up test, where the same missing database is created.
    ASSERT_EQ(::unlink(FolderFile("QuonLog.db3").c_str()), 0);
    SaveEntries e = RdEntries();
    e.callSign = wxT("VK3XYZ");
    ASSERT_TRUE(Save(e).ok);
    EXPECT_FALSE(FileExists(FolderFile("QuonLog.db3")));
    EXPECT_EQ(ReadFile(FolderFile("QuonLog.CF3")), Bytes(Config()));
    EXPECT_EQ(GetField(Config().cf_CallSign), W("VK3XYZ"));
    EXPECT_EQ(settings->Read(Key::GlobalCallSign), W("VK3XYZ"));
    EXPECT_EQ(ContestDbUseCount(), 0);
    // The first save asks nothing, as the new set-up test shows, so this one message belongs to
    // the second save.
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The contest log is not there any more!!"))) << asker.asked[0].text;
}

TEST_F(ConfigSave, AContestTableWithoutItsRowGetsOne)
{
    // SQLite creates a missing database file but not its folder, so the folder has to exist before
    // the test opens the database.
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(FolderFile("QuonLog.db3").c_str()));
        // Makes the table alone, without a row. An update would then match nothing, so the save
        // has to insert the row instead.
        db.ExecuteUpdate(ContestTableSql());
        db.Close();
    }
    ASSERT_TRUE(Save(RdEntries()).ok);
    const ContestRow row = ReadContestRow(FolderFile("QuonLog.db3"));
    EXPECT_EQ(row.rows, 1);
    EXPECT_EQ(row.callSign, W("VK3ABC"));
    EXPECT_EQ(row.config, Bytes(Config()));
}

TEST_F(ConfigSave, ARemoteSetUpWritesTheFileButNoContestRow)
{
    const wxString host = dir.wxPath() + wxT("/master");
    ASSERT_TRUE(wxFileName::Mkdir(host, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The entries name only the local folder; the host's folder reaches the save through the
    // dialog's copy.
    SetField(copy.cf_HostFolder, host);
    SaveEntries e = RdEntries();
    e.dbType = wxString(wxT("Rmte"));
    e.readOnly = true;
    ASSERT_TRUE(Save(e).ok);

    EXPECT_EQ(ReadFile(FolderFile("QuonLog.CF3")).size(), 3240u);
    EXPECT_EQ(Shell().ConfigFolder, folder);
    // The record stays in the local folder while the contest folder moves to the host, so the two
    // shell fields differ here.
    EXPECT_EQ(Shell().ContestFolder, host);
    EXPECT_EQ(settings->Read(Key::ConfigDbPath), host);
    EXPECT_EQ(Config().cf_ReadOnly, 1);
    EXPECT_EQ(GetField(Config().cf_HostFolder), host);
    // Both places are checked, because a remote station must create a database neither at the host
    // nor beside its own record file.
    EXPECT_FALSE(FileExists(std::string(host.utf8_str()) + "/QuonLog.db3"));
    EXPECT_FALSE(FileExists(FolderFile("QuonLog.db3")));
}

TEST_F(ConfigSave, ARecordFileThatCannotBeWrittenChangesNothing)
{
    // The contest folder's place is taken by a file: no folder, no record.
    WriteFile(dir.file("blocked"), "not a folder");
    folder = dir.wxPath() + wxT("/blocked");
    // Recognisable old values are put in place first; with plain defaults, an unwanted change
    // could go unnoticed.
    SetField(Config().cf_CallSign, wxT("VK2OLD"));
    Config().cf_ContestNo = 4;
    Shell().ContestNumber = 4;
    const std::string before = Bytes(Config());
    int beeps = 0;
    hooks.beep = [&beeps] { ++beeps; };
    bool released = false;
    hooks.releaseRigLink = [&released] { released = true; };
    SaveEntries e = RdEntries();
    // Both flags would have an effect in a save that succeeds: the mode would be switched on and,
    // as the contest changes from 4 to 1, the rig link released. Neither may happen before the
    // record is written.
    e.postContest = true;
    e.rigLinkUp = true;

    const SaveResult r = Save(e);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.caption, W("Config Save Error!"));
    EXPECT_EQ(r.message, wxString::Format(W(config_texts::RecordNotWritten), ConfigFilePath(folder)));
    ASSERT_EQ(asker.asked.size(), 1u);
    // The operator sees the same text that the caller gets back, and sees it once.
    EXPECT_EQ(asker.asked[0].text, r.message);
    EXPECT_EQ(asker.asked[0].style, AskOk | AskIconError);
    EXPECT_EQ(beeps, 1);

    EXPECT_EQ(Bytes(Config()), before);
    EXPECT_EQ(Shell().ContestNumber, 4);
    EXPECT_TRUE(Shell().ConfigFolder.empty());
    EXPECT_EQ(Shell().PostContestMode, 0);
    EXPECT_FALSE(released);
    // The settings must not point at a folder that holds no record, so they stay empty as well.
    EXPECT_TRUE(settings->Read(Key::ConfigPath).empty());
    EXPECT_TRUE(settings->Read(Key::GlobalCallSign).empty());
}

TEST_F(ConfigSave, AFailedCheckWritesNothing)
{
    SaveEntries e = RdEntries();
    // The contest number stays at 1, so the name alone makes the check refuse the save.
    e.contestName = wxT("(Select Contest)         ");
    const SaveResult r = Save(e);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.focus, CfgCtrl::ContestChoice);
    EXPECT_EQ(r.message, W("No contest selected!!"));
    EXPECT_FALSE(FileExists(FolderFile("QuonLog.CF3")));
    EXPECT_TRUE(Shell().ConfigFolder.empty());
}

TEST_F(ConfigSave, LocatorsAndShiresGoToTheContestRow)
{
    // The contest's own locator is the first four characters as typed, so "qf22,QF23 " gives qf22
    // and QF22AB gives QF22. The stored list is trimmed and in capitals: QF22,QF23 for the first
    // case and QF22 for the second.
    struct Case {
        int contest;
        const char* name;
        const char* entry;
        const char* own;
        const char* stored;
    } cases[] = {
        {6, "Brenwick Mem VHF-UHF     ", "qf22,QF23 ", "qf22", "QF22,QF23"},
        {9, "Portable Opr Challenge   ", "QF22AB", "QF22", "QF22"},
    };
    // Both cases save into the same folder, so the second one changes the row that the first one
    // made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveEntries e = RdEntries();
        e.contestNo = c.contest;
        e.contestName = W(c.name);
        e.exchange.reset();
        e.category = wxString(c.contest == 9 ? wxT("All Bands") : wxT("All Bands, All Modes"));
        e.locator = W(c.entry);
        ASSERT_TRUE(Save(e).ok);
        ResetContestDb();
        const ContestRow row = ReadContestRow(FolderFile("QuonLog.db3"));
        EXPECT_EQ(row.actvLctr, W(c.own));
        EXPECT_EQ(row.locators, W(c.stored));
    }

    // VK Shires: the shire field as typed, quotes and all.
    {
        wxSQLite3Database db;
        // The name is relative, so the table is made in the working directory and not in the
        // contest folder.
        db.Open(wxT("Shire.db3"));
        db.ExecuteUpdate("CREATE TABLE shireTbl (shire_shireCode TEXT, shire_shireName TEXT, "
                         "shire_stateName TEXT, shire_stateId TEXT);");
        db.ExecuteUpdate("INSERT INTO shireTbl VALUES ('MEL', 'Melbourne', 'Victoria', '3');");
        db.Close();
    }
    SaveEntries e = RdEntries();
    e.contestNo = 8;
    e.contestName = wxT("VK Shires                ");
    e.exchange.reset();
    e.category = wxString(wxT("Single-Op      "));
    e.shire = wxString(wxT(" MEL,O'B "));
    // Questions are answered from the script while the save runs, so the Yes has to be queued
    // beforehand.
    asker.Queue(Answer::Yes);
    ASSERT_TRUE(Save(e).ok);
    ResetContestDb();
    // The outer blanks are gone, but the apostrophe of O'B reaches the column unchanged.
    EXPECT_EQ(ReadContestRow(FolderFile("QuonLog.db3")).shires, W("MEL,O'B"));
    // Unlike the shire entry, the category keeps its trailing blanks.
    EXPECT_EQ(GetField(Config().cf_Category), W("Single-Op      "));
}

TEST_F(ConfigSave, TheShellFollowsTheSavedSetUp)
{
    // One list shared by the hooks, so that their order can be checked as well as their number.
    // The hooks hold references to this local variable and may run only while the test body does.
    std::vector<std::string> calls;
    hooks.releaseRigLink = [&calls] { calls.push_back("release"); };
    hooks.statusSlot = [&calls](bool open) { calls.push_back(open ? "status open" : "status close"); };
    hooks.updateSlot = [&calls](bool open) { calls.push_back(open ? "update open" : "update close"); };
    hooks.updateContestRadar = [&calls] { calls.push_back("radar"); };
    // This hook receives the record and may change it. It has to run before the record is taken
    // over, otherwise ttyS0 would not arrive in Config().
    hooks.setupBearingPort = [&calls](ContestConfig& r) {
        calls.push_back("bearing");
        SetField(r.cf_BearingPort, wxT("ttyS0"));
    };

    // A contest change while the rig link is up stops the link and its
    // auto-start; a master station opens the update channel.
    Config().cf_ContestNo = 12;
    copy.cf_AutoOmniRig = 1;
    // Filled in so that the reset shows: afterwards the frequency is -1 and the name is empty.
    Shell().RigFreq = 14025;
    Shell().RigName = wxT("IC-7300");
    SaveEntries e = RdEntries();
    e.rigLinkUp = true;
    e.dbType = wxString(wxT("Mstr"));
    e.category = wxString(wxT("Multi Op"));
    e.netStat = true;
    e.netId = wxT("STN1");
    ASSERT_TRUE(Save(e).ok);
    EXPECT_EQ(Config().cf_AutoOmniRig, 0);
    EXPECT_EQ(Shell().RigFreq, -1);
    EXPECT_TRUE(Shell().RigName.empty());
    EXPECT_EQ(GetField(Config().cf_BearingPort), W("ttyS0"));
    EXPECT_EQ(calls, (std::vector<std::string>{"bearing", "release", "status open", "update open"}));

    // Post-Contest Entry Mode, once on, stays on.
    calls.clear();
    e = RdEntries();
    e.postContest = true;
    ASSERT_TRUE(Save(e).ok);
    EXPECT_EQ(Shell().PostContestMode, 1);
    e.postContest = false;
    ASSERT_TRUE(Save(e).ok);
    EXPECT_EQ(Shell().PostContestMode, 1);

    // The seasonal VHF-UHF field days: Contest Radar and manual frequency.
    calls.clear();
    e = RdEntries();
    e.contestNo = 7;
    e.contestName = wxT("Spr/Sum/Win VHF-UHF      ");
    e.exchange.reset();
    // The earlier saves put 2024-08-10 in the live record, so the empty date checked below shows
    // that the old one is not carried over.
    e.startDate.reset();
    e.category = wxString(wxT("All Bands"));
    e.locator = wxString(wxT("QF22AB"));
    e.contestRadarDisabled = false;
    e.manualFreq = true;
    ASSERT_TRUE(Save(e).ok);
    // The setting stores whether the radar is disabled, not whether it is on: FALSE goes with an
    // enabled radar, TRUE with a disabled one.
    EXPECT_EQ(settings->Read(Key::ContestRadar), W("FALSE"));
    EXPECT_EQ(settings->Read(Key::ManualFrequency), W("TRUE"));
    EXPECT_EQ(Shell().ManualFreqMode, 1);
    // The list was cleared before this save, so the count covers this save alone.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "radar"), 1);
    EXPECT_TRUE(GetField(Config().cf_StartDate).empty());

    e.contestRadarDisabled = true;
    // An absent choice counts as off: the setting becomes FALSE and the mode goes from 1 back to
    // 0.
    e.manualFreq.reset();
    ASSERT_TRUE(Save(e).ok);
    EXPECT_EQ(settings->Read(Key::ContestRadar), W("TRUE"));
    EXPECT_EQ(settings->Read(Key::ManualFrequency), W("FALSE"));
    EXPECT_EQ(Shell().ManualFreqMode, 0);
}

// ComposeSavedRecord builds the record from the entries, the dialog's copy and the live record. It
// returns the record together with the folders and the decisions on slots and rig link, so the
// field rules can be tested without a save.
TEST_F(ConfigSave, FieldsCompletedFromThePage)
{
    ContestConfig live;
    live.Clear();
    SaveEntries e = RdEntries();
    e.callSign = wxT("VK3ABC/P");
    e.askSaveInterval = wxString(wxT("3"));
    e.ituZone = wxString(wxT("abcdefghij"));
    copy.cf_ContestNo = 1;
    SetField(copy.cf_BearingPort, wxT("COM3"));
    ComposedRecord c = ComposeSavedRecord(e, copy, live, wxT("FALSE"));
    EXPECT_EQ(GetField(c.record.cf_CallSign), W("VK3ABC/P"));
    // The /P is dropped for the own and base calls, while cf_CallSign keeps the call as entered.
    EXPECT_EQ(GetField(c.record.cf_OwnCall), W("VK3ABC"));
    EXPECT_EQ(GetField(c.record.cf_BaseCall), W("VK3ABC"));
    // An interval of 3 is raised to 5. Together with the first case below, where 99 becomes 50,
    // this gives the range from 5 to 50.
    EXPECT_EQ(c.record.cf_AskSave, 5);
    // Ten characters were entered and the field keeps the first eight.
    EXPECT_EQ(GetField(c.record.cf_ItuZone), W("abcdefgh"));
    // Without a branch choice the field gets 00 and doesn't stay empty.
    EXPECT_EQ(GetField(c.record.cf_Branch), W("00"));
    EXPECT_EQ(GetField(c.record.cf_BearingPort), W("COM3"));  // set up by the port, not here
    EXPECT_EQ(c.configFolder, folder);
    EXPECT_EQ(c.contestFolder, folder);

    struct Case {
        const char* name;
        // The number decides where the exchange entry lands: 67 becomes cf_OpAge under contest 20,
        // 30 becomes cf_CqZone under 12, and under 1 the value goes to cf_Exchange.
        int contest;
        // Adjusts the entries and the base record after both have been given the case's contest
        // number.
        std::function<void(SaveEntries&, ContestConfig&)> change;
        std::function<void(const ComposedRecord&)> expect;
    } cases[] = {
        {"auto-save at most 50", 1, [](SaveEntries& e, ContestConfig&) { e.askSaveInterval = wxString(wxT("99")); },
         [](const ComposedRecord& c) { EXPECT_EQ(c.record.cf_AskSave, 50); }},
        {"auto-save off, BlnkSave", 5,
         [](SaveEntries& e, ContestConfig& r) {
             // The entries give no interval, so auto-save is off, and the result must be 0
             // although the base record holds 20.
             r.cf_AskSave = 20;
             e.blnkSave = false;
         },
         [](const ComposedRecord& c) {
             EXPECT_EQ(c.record.cf_AskSave, 0);
             EXPECT_EQ(c.record.cf_BlnkSave, 0);
         }},
        {"station log", 27, [](SaveEntries& e, ContestConfig&) { e.category.reset(); },
         [](const ComposedRecord& c) {
             // With no category given, contest 27 fills in its own HF and VHF categories and marks
             // them as split. Contest 19 below keeps the stored category instead.
             EXPECT_EQ(GetField(c.record.cf_Category), W("H F/Open"));
             EXPECT_EQ(GetField(c.record.cf_HfCtgry), W("H F/Open"));
             EXPECT_EQ(GetField(c.record.cf_VhfCtgry), W("VHF/Open"));
             EXPECT_EQ(c.record.cf_SplitCtgry, 1);
         }},
        {"no category choice keeps the stored one", 19,
         [](SaveEntries& e, ContestConfig& r) {
             e.category.reset();
             SetField(r.cf_Category, wxT("Single Op"));
         },
         [](const ComposedRecord& c) { EXPECT_EQ(GetField(c.record.cf_Category), W("Single Op")); }},
        {"op age", 20, [](SaveEntries& e, ContestConfig&) { e.exchange = wxString(wxT("67")); },
         [](const ComposedRecord& c) { EXPECT_EQ(c.record.cf_OpAge, 67); }},
        {"cq zone", 12, [](SaveEntries& e, ContestConfig&) { e.exchange = wxString(wxT("30")); },
         [](const ComposedRecord& c) { EXPECT_EQ(c.record.cf_CqZone, 30); }},
        {"branch", 24, [](SaveEntries& e, ContestConfig&) { e.branch = ChoiceValue{5, wxT("05    Christchurch ARC")}; },
         [](const ComposedRecord& c) { EXPECT_EQ(GetField(c.record.cf_Branch), W("05")); }},
        {"canada", 14,
         [](SaveEntries& e, ContestConfig& r) {
             // The choice is recognised by its text, so the base record needs the two names that
             // the dialog would offer.
             SetField(r.cf_CanadaName, wxT("Canada (NA)"));
             SetField(r.cf_UsaName, wxT("United States (NA)"));
             e.countryChoice = ChoiceValue{0, wxT("Canada (NA)")};
             e.state = wxString(wxT("ON"));
         },
         [](const ComposedRecord& c) {
             EXPECT_EQ(c.record.cf_ArrlSide, 2);
             // The text "Canada (NA)" is taken apart: the name goes to cf_Country and the part in
             // brackets to cf_Contnt.
             EXPECT_EQ(GetField(c.record.cf_Country), W("Canada"));
             EXPECT_EQ(GetField(c.record.cf_Contnt), W("NA"));
             // The same entry has a second use: in the power case that follows, 400 is stored as
             // cf_TxOutput.
             EXPECT_EQ(GetField(c.record.cf_State), W("ON"));
         }},
        {"power", 14, [](SaveEntries& e, ContestConfig&) { e.state = wxString(wxT("400")); },
         [](const ComposedRecord& c) { EXPECT_EQ(c.record.cf_TxOutput, 400); }},
        {"JD station", 17,
         [](SaveEntries& e, ContestConfig&) {
             e.callSign = wxT("JD1ABC");
             e.countryLabel = wxString(wxT("Ogasawara (As)"));
         },
         [](const ComposedRecord& c) {
             EXPECT_EQ(c.record.cf_HostStn, 1);
             EXPECT_EQ(GetField(c.record.cf_Country), W("Ogasawara"));
         }},
        {"country kept by the dialog", 10, [](SaveEntries& e, ContestConfig&) { e.countryText = wxT("Fiji (Oc) "); },
         [](const ComposedRecord& c) { EXPECT_EQ(GetField(c.record.cf_Contnt), W("Oc")); }},
        {"multi two tx", 12, [](SaveEntries& e, ContestConfig&) { e.category = wxString(wxT("Multi Op - Two Tx")); },
         [](const ComposedRecord& c) {
             EXPECT_EQ(c.record.cf_MultiOp, 1);
             EXPECT_EQ(c.statusSlot, ComposedRecord::Slot::Keep);
         }},
        {"multi one tx", 12, [](SaveEntries& e, ContestConfig&) { e.category = wxString(wxT("Multi Op - One Tx")); },
         [](const ComposedRecord& c) {
             // The text begins with Multi Op, yet a single transmitter counts as not
             // multi-operator here, and the status slot is closed.
             EXPECT_EQ(c.record.cf_MultiOp, 0);
             EXPECT_EQ(c.statusSlot, ComposedRecord::Slot::Close);
         }},
        {"trans-tasman single", 3,
         [](SaveEntries& e, ContestConfig& r) {
             // Both network flags start switched on, so the zeros below show that a single
             // operator's save clears them.
             r.cf_NetStn = 1;
             r.cf_NetStatus = 1;
             e.category = wxString(wxT("Single Op"));
         },
         [](const ComposedRecord& c) {
             EXPECT_EQ(c.record.cf_NetStn, 0);
             EXPECT_EQ(c.record.cf_NetStatus, 0);
             EXPECT_EQ(c.statusSlot, ComposedRecord::Slot::Close);
         }},
        {"field day group off the network", 5,
         [](SaveEntries& e, ContestConfig& r) {
             r.cf_NetStn = 1;
             // The category entry still reads Single Op; for this contest the separate flag
             // decides, and cf_MultiOp becomes 1.
             e.multiOp = true;
             e.netStat = false;
         },
         [](const ComposedRecord& c) {
             EXPECT_EQ(c.record.cf_MultiOp, 1);
             EXPECT_EQ(c.record.cf_NetStn, 0);
             EXPECT_EQ(c.statusSlot, ComposedRecord::Slot::Close);
         }},
        {"field day vk station", 5, [](SaveEntries& e, ContestConfig&) { e.callSign = wxT("ZL2ABC"); },
         [](const ComposedRecord& c) { EXPECT_EQ(c.record.cf_VkStn, 1); }},
        {"field day dx station", 5, [](SaveEntries& e, ContestConfig&) { e.callSign = wxT("W1AW"); },
         [](const ComposedRecord& c) { EXPECT_EQ(c.record.cf_VkStn, 0); }},
        {"no database row is local", 2, [](SaveEntries& e, ContestConfig&) { e.dbType.reset(); },
         [](const ComposedRecord& c) { EXPECT_EQ(GetField(c.record.cf_DbType), W("Locl")); }},
        {"port emptied for other contests", 12,
         [](SaveEntries&, ContestConfig& r) { SetField(r.cf_BearingPort, wxT("COM3")); },
         [](const ComposedRecord& c) { EXPECT_TRUE(GetField(c.record.cf_BearingPort).empty()); }},
        {"same contest keeps the rig link", 1,
         [](SaveEntries& e, ContestConfig& r) {
             e.rigLinkUp = true;
             r.cf_AutoOmniRig = 1;
         },
         [](const ComposedRecord& c) {
             // Entries, base and live record all carry contest 1, so nothing has changed and the
             // link and its auto-start stay. The shell test above goes from 12 to 1 and loses
             // both.
             EXPECT_FALSE(c.stopRigLink);
             EXPECT_EQ(c.record.cf_AutoOmniRig, 1);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Entries and base record are built afresh for each case, so changes made by one case
        // don't reach the next.
        SaveEntries entries = RdEntries();
        entries.contestNo = k.contest;
        ContestConfig base = copy;
        base.cf_ContestNo = k.contest;
        // The live record is shared by the cases, so its number is set each time. Without this
        // line most cases would look like a change of contest.
        live.cf_ContestNo = k.contest;
        k.change(entries, base);
        k.expect(ComposeSavedRecord(entries, base, live, wxT("FALSE")));
    }
}
