#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "shell/config_record.h"
#include "shell/instance_lock.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <wx/wxsqlite3.h>

#include <filesystem>
#include <sys/stat.h>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const ContestConfig& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

ContestConfig SampleRecord(const char* dbType) { return RemembranceDayRecord("VK2TST", dbType); }

std::string StoredBlob(const std::string& folder)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(folder + "/QuonLog.db3"));
    wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT cont_Config FROM Contest WHERE cont_RowId = 1;");
    std::string blob;
    if (rs.NextRow() && !rs.IsNull(0)) {
        int len = 0;
        const unsigned char* p = rs.GetBlob(0, len);
        blob.assign(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
    }
    rs.Finalize();
    db.Close();
    return blob;
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
    }
    void TearDown() override
    {
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }
    std::string ContestDir() const { return dir.file("contest"); }

    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    ScriptedAsker asker;
};

}  // namespace

TEST_F(StartupTest, WithoutAFolderSettingTheDefaultsAreUsed)
{
    ASSERT_TRUE(LoadStartupConfiguration(*settings));
    EXPECT_EQ(Shell().ConfigLoaded, 0);
    EXPECT_TRUE(Shell().ContestFolder.empty());
    EXPECT_EQ(GetField(Config().cf_Contest), wxT("(Select Contest)         "));
    EXPECT_EQ(Config().cf_BandMode[19], -1);
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(StartupTest, ARecordInTheFolderIsLoadedAndItsDatabaseChecked)
{
    MakeContestFolder(ContestDir(), SampleRecord("Mstr"));
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));
    ASSERT_TRUE(LoadStartupConfiguration(*settings));
    EXPECT_EQ(Shell().ConfigLoaded, 1);
    EXPECT_EQ(Shell().ContestNumber, 1);
    EXPECT_EQ(Shell().ContestFolder, wxString::FromUTF8(ContestDir()));
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(StartupTest, AWrongTagEndsTheStart)
{
    ContestConfig r = SampleRecord("Locl");
    SetField(r.cf_Version, wxT("Ver2"));
    fs::create_directories(ContestDir());
    WriteFile(ContestDir() + "/QuonLog.CF3", Bytes(r));
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));
    EXPECT_FALSE(LoadStartupConfiguration(*settings));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("NOT a Quon Configuration File -- Abort!!"));
}

TEST_F(StartupTest, AMissingRemoteDatabaseEndsTheStartOrResetsTheConfiguration)
{
    ContestConfig r = SampleRecord("Rmte");
    SetField(r.cf_HostFolder, wxString::FromUTF8(dir.file("nowhere") + "   "));
    fs::create_directories(ContestDir());
    WriteFile(ContestDir() + "/QuonLog.CF3", Bytes(r));
    settings->Write(Key::ConfigPath, wxString::FromUTF8(ContestDir()));

    EXPECT_FALSE(LoadStartupConfiguration(*settings));  // the operator says No
    EXPECT_EQ(Shell().ContestFolder, wxString::FromUTF8(dir.file("nowhere")));  // trailing blanks cut

    asker.Queue(Answer::Yes);
    ASSERT_TRUE(LoadStartupConfiguration(*settings));  // Yes: start with the defaults
    EXPECT_EQ(Shell().ConfigLoaded, 0);
    EXPECT_TRUE(Shell().ConfigFolder.empty());
    EXPECT_EQ(GetField(Config().cf_Contest), wxT("(Select Contest)         "));
}

TEST_F(StartupTest, ShutdownWritesTheRecordToItsFileAndTheContestRowAndLeavesNoLock)
{
    for (const char* type : {"Mstr", "Locl", "Rmte"}) {
        const std::string folder = ContestDir() + type;
        MakeContestFolder(folder, SampleRecord(type));
        Shell().ConfigFolder = Shell().ContestFolder = wxString::FromUTF8(folder);
        Config() = SampleRecord(type);
        Config().cf_NextSerial = 42;  // a live field changed during the run

        SaveConfigAtShutdown();

        EXPECT_EQ(ReadFile(folder + "/QuonLog.CF3"), Bytes(Config())) << type;
        const std::string blob = StoredBlob(folder);
        if (std::string(type) == "Rmte")
            EXPECT_TRUE(blob.empty()) << "a remote station never writes the blob";
        else
            EXPECT_EQ(blob, Bytes(Config())) << type;
        EXPECT_FALSE(FileExists(folder + "/DB3.loc")) << type;
        EXPECT_EQ(ContestDbUseCount(), 0);
    }
}

TEST_F(StartupTest, ShutdownCreatesNeitherAMissingRecordFileNorADatabase)
{
    fs::create_directories(ContestDir());
    Shell().ConfigFolder = Shell().ContestFolder = wxString::FromUTF8(ContestDir());
    Config() = SampleRecord("Mstr");
    SaveConfigAtShutdown();
    EXPECT_FALSE(FileExists(ContestDir() + "/QuonLog.CF3"));
    EXPECT_FALSE(FileExists(ContestDir() + "/QuonLog.db3"));
    EXPECT_FALSE(FileExists(ContestDir() + "/DB3.loc"));

    ResetShellState();  // no folder at all
    SaveConfigAtShutdown();
}

TEST_F(StartupTest, SettingsCopyHoldsTheFileOnDiskAndIsNotWorldWritable)
{
    const std::string ini = dir.file("Quon4.ini");
    EXPECT_FALSE(CopySettingsFile(wxString::FromUTF8(ini)));  // nothing on disk yet
    EXPECT_FALSE(FileExists(dir.file("Quon4_Copy.ini")));

    WriteFile(ini, "[Frame]\nwindow=X 1 Y 2 W 900 H 700\n");
    WriteFile(dir.file("Quon4_Copy.ini"), std::string(5000, 'x'));  // an older, longer copy
    ::chmod(dir.file("Quon4_Copy.ini").c_str(), 0666);
    ASSERT_TRUE(CopySettingsFile(wxString::FromUTF8(ini)));
    EXPECT_EQ(ReadFile(dir.file("Quon4_Copy.ini")), ReadFile(ini));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("Quon4_Copy.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0002, 0u);
}

TEST(InstanceLock, OneHolderAtATimeAndTheFileGoesWithTheRelease)
{
    TempWorkDir dir;
    const wxString path = dir.wxPath() + wxT("/Quon.Loc");
    WriteFile(dir.file("Quon.Loc"), "");  // left behind by a process that died: no obstacle
    InstanceLock first, second;
    ASSERT_TRUE(first.Take(path));
    EXPECT_FALSE(second.Take(path));
    EXPECT_TRUE(FileExists(dir.file("Quon.Loc")));
    EXPECT_EQ(ReadFile(dir.file("Quon.Loc")), "");  // nothing written
    first.Release();
    EXPECT_FALSE(FileExists(dir.file("Quon.Loc")));
    ASSERT_TRUE(second.Take(path));
    EXPECT_FALSE(first.Take(path));
    second.Release();
    second.Release();  // twice is harmless
    EXPECT_FALSE(FileExists(dir.file("Quon.Loc")));
}
