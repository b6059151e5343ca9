/*
 * Tests how a run starts and ends, in-process and without a window, by calling the startup,
 * shutdown, lock and session-bus functions directly. Most tests lay out a contest folder and a
 * settings file in a temporary folder, call LoadStartupConfiguration, and judge it by the StartEnd
 * it returns, the messages the scripted asker recorded and the bytes left on disk. The shell state
 * and the contest database are shared by the whole process and outlive one start, so tests that
 * loop over cases reset what the last round left. Work made ahead has to be begun before the start
 * that may use it, and forgotten afterwards.
 */
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/log_totals.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/dbchk.h"
#include "shell/instance_lock.h"
#include "core/shell_state.h"
#include "shell/start_ahead.h"
#include "shell/startup.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The record file is the memory image of the struct, so this string serves both to write a
// QuonLog.CF3 and to compare one byte for byte, padding included.
std::string Bytes(const ContestConfig& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

// Callers vary only the database type, "Mstr", "Locl" or "Rmte"; the call sign stays the same, so
// records made with the same type can be compared.
ContestConfig SampleRecord(const char* dbType) { return RemembranceDayRecord("VK2TST", dbType); }

// Reads the record kept in the Contest row through a connection of its own. A missing row and a
// NULL column both give an empty string, so an empty result means that no record is stored, not
// which of the two it was.
std::string StoredBlob(const std::string& folder)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(folder + "/QuonLog.db3"));
    wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT cont_Config FROM Contest WHERE cont_RowId = 1;");
    std::string blob;
    if (rs.NextRow() && !rs.IsNull(0)) {
        int len = 0;
        const unsigned char* p = rs.GetBlob(0, len);
        // The blob's memory belongs to the statement, so it is copied before Finalize ends that
        // statement.
        blob.assign(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
    }
    // SQLite does not fully close a connection that still has an open statement, so the result set
    // goes first.
    rs.Finalize();
    db.Close();
    return blob;
}

// Gives each test a fresh temporary folder, a settings file inside it and an asker in place of the
// operator. The shell holds only a plain pointer to the settings; the fixture owns them.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first, because the pointer to the settings set below is part of the
        // state it resets.
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
    }
    void TearDown() override
    {
        // The contest database is let go while its folder still exists, and the shell's pointer is
        // cleared before the settings it points to are destroyed with the fixture.
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }
    // Only names the folder. Each test decides whether it exists and what it holds.
    std::string ContestDir() const { return dir.file("contest"); }

    // Declared first and so destroyed last: the settings object is gone before the folder that
    // holds its file.
    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    // Keeps the messages shown in asked and hands out queued answers. With nothing queued a
    // question is answered No, which the missing remote database test relies on.
    ScriptedAsker asker;
};

}  // namespace

TEST_F(StartupTest, WithoutAFolderSettingTheDefaultsAreUsed)
{
    ASSERT_EQ(LoadStartupConfiguration(*settings), StartEnd::None);
    EXPECT_EQ(Shell().ConfigLoaded, 0);
    EXPECT_TRUE(Shell().ContestFolder.empty());
    // The field comes back at its full width: 16 characters of text and 9 blanks make 25, so the
    // blanks belong to the expected value.
    EXPECT_EQ(GetField(Config().cf_Contest), wxT("(Select Contest)         "));
    EXPECT_EQ(Config().cf_BandMode[19], -1);
    EXPECT_TRUE(asker.asked.empty()) << (asker.asked.empty() ? wxString() : asker.asked[0].text);
}

TEST_F(StartupTest, ARecordInTheFolderIsLoadedAndItsDatabaseChecked)
{
    MakeContestFolder(ContestDir(), SampleRecord("Mstr"));
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));
    ASSERT_EQ(LoadStartupConfiguration(*settings), StartEnd::None);
    // ConfigLoaded tells a start from a record (1) from a start with the defaults (0). The result
    // None alone does not, since both return it.
    EXPECT_EQ(Shell().ConfigLoaded, 1);
    EXPECT_EQ(Shell().ContestNumber, 1);
    EXPECT_EQ(Shell().ContestFolder, wxString::FromUTF8(ContestDir()));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(StartupTest, AWrongTagEndsTheStart)
{
    ContestConfig r = SampleRecord("Locl");
    // Only the tag is changed and the record keeps its full length, so the refusal can come from
    // nothing but the tag.
    SetField(r.cf_Version, wxT("Ver2"));
    fs::create_directories(ContestDir());
    WriteFile(ContestDir() + "/QuonLog.CF3", Bytes(r));
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));
    EXPECT_EQ(LoadStartupConfiguration(*settings), StartEnd::RecordRefused);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("NOT a Quon Configuration File -- Abort!!"));
}

TEST_F(StartupTest, AMissingRemoteDatabaseEndsTheStartOrResetsTheConfiguration)
{
    ContestConfig r = SampleRecord("Rmte");
    // The folder "nowhere" is never created, and three blanks are added to its name to show that
    // they are cut before the path is used.
    SetField(r.cf_HostFolder, wxString::FromUTF8(dir.file("nowhere") + "   "));
    fs::create_directories(ContestDir());
    WriteFile(ContestDir() + "/QuonLog.CF3", Bytes(r));
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));

    EXPECT_EQ(LoadStartupConfiguration(*settings), StartEnd::DatabaseRefused);  // the operator says No
    EXPECT_EQ(Shell().ContestFolder, wxString::FromUTF8(dir.file("nowhere")));  // trailing blanks cut

    asker.Queue(Answer::Yes);
    // This start runs on the shell state the refused one left, without a reset, so it also shows
    // that falling back to the defaults clears the folder set before.
    ASSERT_EQ(LoadStartupConfiguration(*settings), StartEnd::None);  // Yes: start with the defaults
    EXPECT_EQ(Shell().ConfigLoaded, 0);
    EXPECT_TRUE(Shell().ConfigFolder.empty());
    EXPECT_EQ(GetField(Config().cf_Contest), wxT("(Select Contest)         "));
}

// The database looked at ahead, while the toolkit starts, is the one the
// start checks; where the start checks none, none is looked at.
TEST_F(StartupTest, TheDatabaseLookedAtAheadIsTheOneTheStartChecks)
{
    // The host folder exists but holds no database. The test is about which path is chosen, not
    // about what lies there.
    const std::string host = dir.file("host");
    fs::create_directories(host);
    // One configuration folder and the record in it. The record is written whole, cut short or,
    // with recordBytes 0, not at all.
    struct Case {
        const char* name;
        const char* folder;  // the configuration folder setting, under the test folder ("": none)
        const char* hostFolder;
        const char* version;
        std::size_t recordBytes;
        bool checked;  // the start goes on to check a database
    };
    const Case cases[] = {
        {"no folder setting", "", "", "Ver3a", ConfigRecordSize, false},
        {"no record in the folder", "empty", "", "Ver3a", 0, false},
        {"a record cut short", "short", "", "Ver3a", 1620, false},
        {"a record of another version", "old", "", "Ver2", ConfigRecordSize, false},
        {"the configuration folder", "own", "", "Ver3a", ConfigRecordSize, true},
        {"a host folder with trailing blanks", "linked", "host   ", "Ver3a", ConfigRecordSize, true},
    };
    for (const Case& c : cases) {
        ResetShellState();
        Shell().AppConfig = settings.get();
        asker.asked.clear();
        // No database is prepared in any of these folders, so a start may ask about it. The answer
        // is queued whether or not the question comes.
        asker.Queue(Answer::No);
        const std::string folder = *c.folder ? dir.file(c.folder) : std::string();
        if (!folder.empty()) {
            fs::create_directories(folder);
            ContestConfig r = SampleRecord("Locl");
            SetField(r.cf_Version, wxString::FromUTF8(c.version));
            // The host folder is set only where a case names one; otherwise the configuration
            // folder is also the contest folder.
            if (*c.hostFolder)
                SetField(r.cf_HostFolder, wxString::FromUTF8(dir.file(c.hostFolder)));
            // With 1620 the file holds the first 1620 bytes of the record, and with
            // ConfigRecordSize the whole of it.
            if (c.recordBytes)
                WriteFile(folder + "/QuonLog.CF3", Bytes(r).substr(0, c.recordBytes));
        }
        settings->Write(Key::ConfigPath, wxString::FromUTF8(folder));
        // Asked for before the start, when the shell state has just been reset, so the path can
        // come only from the settings and the record file.
        const wxString ahead = StartupDatabasePath(*settings);
        // The result is left aside: what counts is the contest folder the start settled on, which
        // the path found ahead is compared with.
        LoadStartupConfiguration(*settings);
        if (c.checked) {
            // For the linked case the record names "host" with three trailing blanks, and both
            // sides must arrive at the path without them.
            EXPECT_EQ(ahead, Shell().ContestFolder + wxT("/QuonLog.db3")) << c.name;
            EXPECT_FALSE(Shell().ContestFolder.empty()) << c.name;
        } else {
            EXPECT_TRUE(ahead.empty()) << c.name << ": " << ahead;
        }
    }
}

// Whatever was found ahead, a damaged database is named once and refused,
// and a sound one is taken without a word.
TEST_F(StartupTest, ADatabaseLookedAtAheadIsJudgedAsWithout)
{
    MakeContestFolder(ContestDir(), SampleRecord("Locl"), "Locl");
    const std::string path = ContestDir() + "/QuonLog.db3";
    const std::string sound = ReadFile(path);
    // A second, sound log. In the rounds marked Other the finding made ahead is about this file
    // and must not stand in for one about the configured log.
    const std::string other = dir.file("other");
    MakeContestFolder(other, SampleRecord("Locl"), "Locl");
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));

    enum Ahead { None, Same, Other };
    // Two states of the log times three kinds of work ahead give six rounds, and the verdict may
    // depend on the first alone.
    for (const bool damaged : {false, true}) {
        for (const Ahead ahead : {None, Same, Other}) {
            // The connection of the last round is dropped before the file below it is replaced, so
            // that this round reads the new bytes.
            ResetContestDb();
            WriteFile(path, damaged ? WithPageOverwritten(sound, 2) : sound);
            asker.asked.clear();
            if (ahead != None)
                InspectContestDatabaseAhead(wxString::FromUTF8(ahead == Same ? path : other + "/QuonLog.db3"));
            const StartEnd end = LoadStartupConfiguration(*settings);
            EXPECT_FALSE(InspectionAheadRunning());  // the check on the way waited for it
            // A finding about the other log may still be held here, and must not reach the next
            // round.
            ForgetInspectionAhead();
            const std::string name = std::string(damaged ? "damaged" : "sound") + ", ahead " +
                                     (ahead == None ? "none" : ahead == Same ? "the same" : "another");
            if (damaged) {
                EXPECT_EQ(end, StartEnd::DatabaseRefused) << name;
                ASSERT_EQ(asker.asked.size(), 1u) << name;
                EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The contest database is damaged!!"))) << name;
                // Refusing the log must not repair it or write into it: the bytes are still those
                // put there for this round.
                EXPECT_EQ(ReadFile(path), WithPageOverwritten(sound, 2)) << name;
            } else {
                EXPECT_EQ(end, StartEnd::None) << name;
                EXPECT_TRUE(asker.asked.empty()) << name;
            }
        }
    }
}

// The program leaves its own folder's log with the stamp of the file found
// sound then.  The next start leaves the integrity check out only while the
// file still has that stamp: a log written into since (here: damaged) is
// checked through, and another station's log, or a damaged one, leaves no
// stamp.
TEST_F(StartupTest, ALogLeftSoundIsCheckedThroughAgainOnlyOnceWrittenInto)
{
    MakeContestFolder(ContestDir(), SampleRecord("Locl"), "Locl");
    const std::string path = ContestDir() + "/QuonLog.db3";
    const wxString log = wxString::FromUTF8(path);
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));
    ASSERT_EQ(LoadStartupConfiguration(*settings), StartEnd::None);
    // Relies on the start above having set the shell's folders. Configuration and contest folder
    // are the same here, which makes this the program's own log.
    SaveConfigAtShutdown();
    const wxString leftSound = settings->Read(Key::SoundLogStamp);
    ASSERT_FALSE(leftSound.empty());
    EXPECT_EQ(leftSound, DatabaseFileStampText(log));

    const std::string sound = ReadFile(path);
    // Changing the bytes makes the stamp kept in leftSound out of date.
    WriteFile(path, WithPageOverwritten(sound, 2));
    // The last case is the control: the log is just as damaged, but its stamp matches, so the
    // start goes on. That shows the stamp is what decides whether the log is checked through.
    struct Case {
        const char* name;
        wxString stamp;
        StartEnd end;
    } const cases[] = {
        {"the stamp left before the damage", leftSound, StartEnd::DatabaseRefused},
        {"no stamp", wxString(), StartEnd::DatabaseRefused},
        {"the stamp of the file as it is now, taken as left sound", DatabaseFileStampText(log), StartEnd::None},
    };
    for (const Case& c : cases) {
        ResetContestDb();
        // The stamp is handed over with the work ahead; the start that follows takes up the
        // finding made with it.
        InspectContestDatabaseAhead(log, c.stamp);
        EXPECT_EQ(LoadStartupConfiguration(*settings), c.end) << c.name;
        ForgetInspectionAhead();
    }
    ResetContestDb();
    SaveConfigAtShutdown();
    // The first shutdown had stored a stamp, so the key must have been removed and not merely left
    // unwritten.
    EXPECT_FALSE(settings->Exists(Key::SoundLogStamp)) << "a damaged log";

    WriteFile(path, sound);
    const std::string station = dir.file("station");
    fs::create_directories(station);
    // A configuration folder that differs from the contest folder marks the log as another
    // station's. The log is sound again, so only this difference can keep the stamp away.
    Shell().ConfigFolder = wxString::FromUTF8(station);
    Shell().ContestFolder = wxString::FromUTF8(ContestDir());
    SaveConfigAtShutdown();
    EXPECT_FALSE(settings->Exists(Key::SoundLogStamp)) << "another station's log";
}

// The work made ahead is the start's alone: once the start's own check is
// over, a later check of the same database (a damaged one now) reads it
// again instead of taking the finding made ahead.
TEST_F(StartupTest, TheCheckMadeAheadServesTheStartsOwnCheckOnly)
{
    MakeContestFolder(ContestDir(), SampleRecord("Locl"), "Locl");
    const std::string path = ContestDir() + "/QuonLog.db3";
    const std::string sound = ReadFile(path);
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));
    // The work ahead reads the settings through a second object opened on the same path, so the
    // folder has to be on disk first.
    settings->Flush();

    StartWorkAhead ahead;
    ahead.Begin(Settings(settings->Path()));
    ahead.EndCheck();  // waits for it
    // The log was sound when it was looked at ahead and is damaged only now. A start that still
    // used the earlier finding would go on.
    WriteFile(path, WithPageOverwritten(sound, 2));
    EXPECT_EQ(LoadStartupConfiguration(*settings), StartEnd::DatabaseRefused);
    ahead.Forget();
}

TEST_F(StartupTest, ShutdownWritesTheRecordToItsFileAndTheContestRowAndLeavesNoLock)
{
    // Each type gets a folder of its own, so a file left by one round cannot make the next one
    // pass.
    for (const char* type : {"Mstr", "Locl", "Rmte"}) {
        const std::string folder = ContestDir() + type;
        MakeContestFolder(folder, SampleRecord(type));
        Shell().ConfigFolder = Shell().ContestFolder = wxString::FromUTF8(folder);
        Config() = SampleRecord(type);
        // MakeContestFolder wrote the record without this change, so finding 42 on disk proves
        // that the shutdown wrote the live record.
        Config().cf_NextSerial = 42;  // a live field changed during the run

        SaveConfigAtShutdown();

        EXPECT_EQ(ReadFile(folder + "/QuonLog.CF3"), Bytes(Config())) << type;
        const std::string blob = StoredBlob(folder);
        if (std::string(type) == "Rmte")
            EXPECT_TRUE(blob.empty()) << "a remote station never writes the blob";
        else
            EXPECT_EQ(blob, Bytes(Config())) << type;
        EXPECT_FALSE(FileExists(folder + "/DB3.loc")) << type;
        // A count of zero shows that the shutdown gave back its use of the contest database.
        EXPECT_EQ(ContestDbUseCount(), 0);
    }
}

TEST_F(StartupTest, ShutdownCreatesNeitherAMissingRecordFileNorADatabase)
{
    fs::create_directories(ContestDir());
    Shell().ConfigFolder = Shell().ContestFolder = wxString::FromUTF8(ContestDir());
    // The record in memory is complete, so only the missing files can keep the shutdown from
    // writing.
    Config() = SampleRecord("Mstr");
    SaveConfigAtShutdown();
    EXPECT_FALSE(FileExists(ContestDir() + "/QuonLog.CF3"));
    EXPECT_FALSE(FileExists(ContestDir() + "/QuonLog.db3"));
    EXPECT_FALSE(FileExists(ContestDir() + "/DB3.loc"));

    ResetShellState();  // no folder at all
    SaveConfigAtShutdown();
}

TEST_F(StartupTest, SettingsCopyHoldsTheFileOnDiskAndIsItsOwnersAlone)
{
    const std::string ini = dir.file("Quon4.ini");
    EXPECT_FALSE(CopySettingsFile(wxString::FromUTF8(ini)));  // nothing on disk yet
    EXPECT_FALSE(FileExists(dir.file("Quon4_Copy.ini")));

    WriteFile(ini, "[Frame]\nwindow=X 1 Y 2 W 900 H 700\n");
    WriteFile(dir.file("Quon4_Copy.ini"), std::string(5000, 'x'));  // an older, longer copy
    ::chmod(dir.file("Quon4_Copy.ini").c_str(), 0666);
    // The copy has to shrink from 5000 bytes to the 35 of the settings file, so old content must
    // be cut off and not just overwritten, and its mode has to go from 0666 to 0600 although the
    // file already existed.
    ASSERT_TRUE(CopySettingsFile(wxString::FromUTF8(ini)));
    EXPECT_EQ(ReadFile(dir.file("Quon4_Copy.ini")), ReadFile(ini));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("Quon4_Copy.ini").c_str(), &st), 0);
    // The mask drops the file type bits, leaving the nine permission bits to compare.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(InstanceLock, OneHolderAtATimeAndTheFileGoesWithTheRelease)
{
    TempWorkDir dir;
    const wxString path = dir.wxPath() + wxT("/Quon.Loc");
    WriteFile(dir.file("Quon.Loc"), "");  // left behind by a process that died: no obstacle
    // Both locks live in one process, so two objects must exclude each other. A POSIX record lock
    // alone would not do that, as it belongs to the process and a second request from it succeeds.
    InstanceLock first, second;
    ASSERT_TRUE(first.Take(path));
    EXPECT_FALSE(second.Take(path));
    EXPECT_TRUE(FileExists(dir.file("Quon.Loc")));
    EXPECT_EQ(ReadFile(dir.file("Quon.Loc")), "");  // nothing written
    first.Release();
    EXPECT_FALSE(FileExists(dir.file("Quon.Loc")));
    ASSERT_TRUE(second.Take(path));
    // The roles are now swapped: a lock that was released gets no preference over the present
    // holder.
    EXPECT_FALSE(first.Take(path));
    second.Release();
    second.Release();  // twice is harmless
    EXPECT_FALSE(FileExists(dir.file("Quon.Loc")));
}

namespace {

enum class Damaged { Record, Database, SettingsFile };

// One file to damage, the bytes to put there and how the start must answer.
struct DamageCase {
    const char* name;
    Damaged file;
    std::string bytes;
    StartEnd end;         // how the start ends (None: it goes on)
    const char* message;  // the start of the one message shown
};

}  // namespace

// One damaged file at a time, the others sound: the start says what is wrong
// once, ends or goes on, and neither the start nor the end of the run writes
// into the damaged file (nor, when the start ends, into any other).
TEST_F(StartupTest, DamagedFilesAreNamedAndLeftAsTheyAre)
{
    FatalThrows noFatalEnd;
    const ContestConfig sound = SampleRecord("Locl");
    const std::string soundRecord = Bytes(sound);
    // Made once in a folder of its own, which is removed at the end of the block; the truncated
    // and corrupted databases are cut from this copy.
    std::string soundDatabase;
    {
        TempWorkDir scratch;
        MakeContestFolder(scratch.file("c"), sound);
        soundDatabase = ReadFile(scratch.file("c/QuonLog.db3"));
    }
    // A readable SQLite file that even has a table named contLog, but with another application id
    // and another layout. It must be refused as foreign, not as damaged, hence its different
    // message.
    const std::string foreignDatabase =
        DatabaseBytes("PRAGMA application_id = 42; CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY);");
    const char* const damagedRecord = "The Quon Configuration File is damaged!!";
    const char* const damagedDatabase = "The contest database is damaged!!";
    const char* const damagedSettings = "The Quon Settings File cannot be read whole!!";
    // For records the length is judged before the tag. "Ver3a" alone has the right tag and 100
    // random bytes do not, yet both count as damaged and the start goes on; random bytes of full
    // length are refused by their tag.
    const DamageCase cases[] = {
        {"empty record", Damaged::Record, "", StartEnd::None, damagedRecord},
        {"tag only", Damaged::Record, "Ver3a", StartEnd::None, damagedRecord},
        {"truncated record", Damaged::Record, soundRecord.substr(0, 1620), StartEnd::None, damagedRecord},
        {"short random record", Damaged::Record, PseudoRandomBytes(100, 2), StartEnd::None, damagedRecord},
        {"random record", Damaged::Record, PseudoRandomBytes(ConfigRecordSize, 3), StartEnd::RecordRefused,
         "NOT a Quon Configuration File -- Abort!!"},
        {"random database", Damaged::Database, PseudoRandomBytes(8192, 4), StartEnd::DatabaseRefused,
         damagedDatabase},
        {"truncated database", Damaged::Database, soundDatabase.substr(0, soundDatabase.size() / 2),
         StartEnd::DatabaseRefused, damagedDatabase},
        {"database with a corrupted page", Damaged::Database, WithPageOverwritten(soundDatabase, 2),
         StartEnd::DatabaseRefused, damagedDatabase},
        {"foreign database", Damaged::Database, foreignDatabase, StartEnd::DatabaseRefused, "The file\n\nPath: "},
        {"random settings", Damaged::SettingsFile, PseudoRandomBytes(600, 5), StartEnd::None, damagedSettings},
        {"truncated settings", Damaged::SettingsFile, "[Frame]\nwindow=X 1 Y 2 W 900 H 700\n[Fra", StartEnd::None,
         damagedSettings},
    };
    for (const DamageCase& c : cases) {
        TempWorkDir scratch;
        const std::string contest = scratch.file("contest");
        const std::string work = scratch.file("work");
        fs::create_directories(work);
        MakeContestFolder(contest, sound);
        WriteFile(work + "/Quon4.ini", "[Config]\ncfPath=" + contest + "\n");
        const std::string damaged = c.file == Damaged::Record     ? contest + "/QuonLog.CF3"
                                    : c.file == Damaged::Database ? contest + "/QuonLog.db3"
                                                                  : work + "/Quon4.ini";
        // The cfPath lines are written before the damaged bytes, so the start can still find the
        // contest folder.
        if (c.file == Damaged::SettingsFile)  // the folder is named after the damaged part
            WriteFile(damaged, "[Config]\ncfPath=" + contest + "\n" + c.bytes);
        else
            WriteFile(damaged, c.bytes);
        // Read back from disk after the damage, because for the settings the file holds more than
        // the bytes of the case.
        const std::string before = ReadFile(damaged);
        const std::string record = ReadFile(contest + "/QuonLog.CF3");
        const std::string database = ReadFile(contest + "/QuonLog.db3");

        ResetShellState();
        asker.asked.clear();
        // A settings object on this round's own file, apart from the fixture's, so that it can be
        // destroyed before the files are compared.
        auto ownSettings = std::make_unique<Settings>(wxString::FromUTF8(work + "/Quon4.ini"));
        const StartEnd end = LoadStartupConfiguration(*ownSettings);
        EXPECT_EQ(end, c.end) << c.name;
        // Exactly one message: the check may neither stay silent nor name the same damage twice.
        ASSERT_EQ(asker.asked.size(), 1u) << c.name;
        EXPECT_TRUE(asker.asked[0].text.StartsWith(wxString::FromUTF8(c.message))) << c.name << ": "
                                                                                    << asker.asked[0].text;
        if (c.end != StartEnd::RecordRefused) {  // that message names no file
            EXPECT_NE(asker.asked[0].text.Find(wxString::FromUTF8(damaged)), wxNOT_FOUND) << c.name;
        }

        if (end == StartEnd::None) {
            // The run ends as the main window's end does.
            ownSettings->Write(Key::FrameWindow, wxT("X 10 Y 10 W 900 H 700"));
            // The frame window was just changed, so there is something to save. If the files still
            // hold their old bytes, the writing was held back and not merely unneeded.
            SaveConfigAtShutdown();
            CopySettingsAtShutdown(*ownSettings);
            WriteRecordAndSettings();
        }
        // The shell must not keep a pointer to the settings destroyed on the next line. Destroying
        // them before the comparison also catches anything written at that moment.
        Shell().AppConfig = nullptr;
        ownSettings.reset();
        EXPECT_EQ(ReadFile(damaged), before) << c.name;
        if (c.file == Damaged::SettingsFile) {
            // Damaged settings must not replace the copy kept beside them.
            EXPECT_FALSE(FileExists(work + "/Quon4_Copy.ini")) << c.name;
        } else {
            // Here the record and the database are both compared, whichever was damaged, so damage
            // to one must not cause a write into the other.
            EXPECT_EQ(ReadFile(contest + "/QuonLog.CF3"), record) << c.name;
            EXPECT_EQ(ReadFile(contest + "/QuonLog.db3"), database) << c.name;
        }
        EXPECT_FALSE(FileExists(contest + "/DB3.loc")) << c.name;
        EXPECT_FALSE(FileExists(contest + "/QuonLog.db3-journal")) << c.name;
        // The next round and TearDown expect the shell to point at the fixture's settings again.
        Shell().AppConfig = settings.get();
    }
}

// A configured contest whose log was deleted (or emptied) to start afresh
// gets it made at the start, as the first save makes it, and the operator
// is told once; a later start finds it and says nothing.  A pipe in the
// log's place ends the start, is never opened (neither by the check nor by
// the count made ahead) and is left as it is.
TEST_F(StartupTest, AMissingOrEmptyLogIsMadeAtTheStartAndAPipeIsRefused)
{
    FatalThrows noFatalEnd;
    enum class Log { Missing, Empty, Pipe };
    const struct Case {
        const char* name;
        Log log;
    } cases[] = {{"missing log", Log::Missing}, {"empty log", Log::Empty}, {"pipe for the log", Log::Pipe}};
    const ContestConfig record = SampleRecord("Locl");
    for (const Case& c : cases) {
        TempWorkDir scratch;
        const std::string contest = scratch.file("contest");
        MakeContestFolder(contest, record);
        const std::string log = contest + "/QuonLog.db3";
        // Removed in all three cases: the empty log is then written anew, and mkfifo fails where a
        // file already exists.
        fs::remove(log);
        if (c.log == Log::Empty)
            WriteFile(log, "");
        if (c.log == Log::Pipe) {
            ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
        }
        settings->Write(Key::ConfigPath, wxString::FromUTF8(contest));
        ResetShellState();
        Shell().AppConfig = settings.get();
        asker.asked.clear();

        // What the start does ahead, beside the toolkit's start, returns.
        InspectContestDatabaseAhead(wxString::FromUTF8(log));
        // Opening a pipe for reading normally waits for a writer, and there is none, so work ahead
        // that opened it would hang here instead of returning.
        CountLogTotalsAhead(wxString::FromUTF8(log));
        const StartEnd end = LoadStartupConfiguration(*settings);
        ForgetInspectionAhead();
        ForgetLogTotalsAhead();
        ASSERT_EQ(asker.asked.size(), 1u) << c.name;
        EXPECT_NE(asker.asked[0].text.Find(wxString::FromUTF8(log)), wxNOT_FOUND) << c.name;
        if (c.log == Log::Pipe) {
            EXPECT_EQ(end, StartEnd::DatabaseRefused) << c.name;
            EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The contest database cannot be used!!"))) << c.name;
            EXPECT_NE(asker.asked[0].text.Find(wxT("not a database file")), wxNOT_FOUND) << c.name;
            EXPECT_TRUE(fs::is_fifo(log)) << c.name;
            EXPECT_FALSE(FileExists(contest + "/DB3.loc")) << c.name;
            // A refused start has made no log, so the checks of the new log and the second start
            // do not apply to the pipe.
            continue;
        }
        EXPECT_EQ(end, StartEnd::None) << c.name;
        EXPECT_EQ(asker.asked[0].caption, wxT("Quon Start")) << c.name;
        EXPECT_EQ(asker.asked[0].text, wxT("No contest log was found for the configured contest.\n\nPath: ") +
                                           wxString::FromUTF8(log) + wxT("\n\nA new, empty log has been made there."))
            << c.name;
        // The start's own connection is dropped first, so the log is read from disk through a
        // fresh one.
        ResetContestDb();
        {
            wxSQLite3Database db;
            // Opened read-only, which never creates a file: a log the start failed to make shows
            // up as an error.
            db.Open(wxString::FromUTF8(log), wxEmptyString, WXSQLITE_OPEN_READONLY);
            EXPECT_TRUE(db.TableExists(wxT("contLog"))) << c.name;
            EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM contLog;"), 0) << c.name;
            // The new log holds no contacts but already has its one Contest row, whose record is
            // compared below.
            EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM Contest WHERE cont_RowId = 1;"), 1) << c.name;
        }
        EXPECT_EQ(StoredBlob(contest), Bytes(record)) << c.name;

        asker.asked.clear();
        ResetShellState();
        Shell().AppConfig = settings.get();
        // Nothing but the log made by the first start differs now, so the silence shows that this
        // log is accepted as a sound one.
        EXPECT_EQ(LoadStartupConfiguration(*settings), StartEnd::None) << c.name;
        EXPECT_TRUE(asker.asked.empty()) << c.name;
        ResetContestDb();
    }
}

// A remote station whose host database is missing makes none on the host.
TEST_F(StartupTest, AMissingHostDatabaseIsNotMade)
{
    const std::string host = dir.file("host");
    fs::create_directories(host);
    ContestConfig r = SampleRecord("Rmte");
    // The host folder exists and is empty, so what is missing is the database and not the way to
    // it.
    SetField(r.cf_HostFolder, wxString::FromUTF8(host));
    fs::create_directories(ContestDir());
    WriteFile(ContestDir() + "/QuonLog.CF3", Bytes(r));
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));
    EXPECT_EQ(LoadStartupConfiguration(*settings), StartEnd::DatabaseRefused);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("NO database found at the remote location")));
    // Empty means that no lock file was left on the host either.
    EXPECT_TRUE(fs::is_empty(host));
    EXPECT_FALSE(FileExists(ContestDir() + "/QuonLog.db3"));
}

// The accessibility bridge is left out only where it has no bus at all to
// reach: a named bus, this user's bus socket in the runtime folder or a
// launcher that could start one keeps it.
TEST(SessionBusTest, NoBusOnlyWhenNothingCouldReachOne)
{
    TempWorkDir dir;
    const std::string launcherHome = dir.file("bin"), pathFolder = dir.file("path"), runtime = dir.file("run");
    for (const std::string& folder : {launcherHome, pathFolder, runtime})
        fs::create_directories(folder);
    const auto makeFile = [](const std::string& file, fs::perms perms) {
        WriteFile(file, "#!/bin/sh\n");
        fs::permissions(file, perms);
    };
    // Binding creates the socket file, and closing the descriptor leaves it in place. Nothing
    // listens on it, so the file's type alone has to count as a bus.
    const auto makeSocket = [](const std::string& file) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address has a small fixed length; snprintf cuts a longer path and still ends it with
        // a zero byte.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", file.c_str());
        // ASSERT_EQ returns from the lambda and not from the test, which is why the lambda has to
        // return nothing.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << file;
        ::close(fd);
    };

    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::function<void()> prepare;
        bool noBus;
    };
    const fs::perms runnable = fs::perms::owner_all, notRunnable = fs::perms::owner_read | fs::perms::owner_write;
    // The order matters, because files stay from one case to the next. The plain file "bus" is
    // replaced by a socket, and "dbus-launch" is first made not runnable, then runnable, then
    // removed so that only the library's folder has one. PATH begins with a folder that does not
    // exist, which the search has to pass over.
    const std::vector<Case> cases = {
        {"nothing named, no socket, no launcher", {{"PATH", pathFolder}, {"XDG_RUNTIME_DIR", runtime}}, {}, true},
        {"session bus named", {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere"}}, {}, false},
        {"accessibility bus named", {{"AT_SPI_BUS_ADDRESS", "unix:path=/nowhere"}}, {}, false},
        {"empty names count as none", {{"DBUS_SESSION_BUS_ADDRESS", ""}, {"AT_SPI_BUS_ADDRESS", ""}}, {}, true},
        {"a file that is no socket", {{"XDG_RUNTIME_DIR", runtime}},
         [&] { makeFile(runtime + "/bus", notRunnable); }, true},
        {"the user's bus socket", {{"XDG_RUNTIME_DIR", runtime}},
         [&] { fs::remove(runtime + "/bus"); makeSocket(runtime + "/bus"); }, false},
        {"launcher that cannot run", {{"PATH", "/nowhere:" + pathFolder}},
         [&] { makeFile(pathFolder + "/dbus-launch", notRunnable); }, true},
        {"launcher on the path", {{"PATH", "/nowhere:" + pathFolder}},
         [&] { fs::permissions(pathFolder + "/dbus-launch", runnable); }, false},
        {"launcher in the library's folder", {},
         [&] { fs::remove(pathFolder + "/dbus-launch"); makeFile(launcherHome + "/dbus-launch", runnable); }, false},
    };
    for (const Case& c : cases) {
        if (c.prepare)
            c.prepare();
        // Answers like getenv, with a null pointer for a name that is not set, but from the case's
        // own map. The pointers stay valid because the case outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(NoSessionBusReachable(lookup, launcherHome), c.noBus) << c.name;
    }
}
