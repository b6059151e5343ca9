#include "config/host_config.h"

#include "config/config_lists.h"
#include "config/config_pages.h"
#include "config/config_save.h"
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

#include <cstring>
#include <functional>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

std::string Bytes(const ContestConfig& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

struct MasterRow {
    const char* contest = "Spr/Sum/Win VHF-UHF      ";
    const char* call = "VK3ABC/P";
    const char* category = "All Bands";
    const char* mode = "MIX";
    const char* portStn = "1";
    const char* multiOp = "1 ";
    const char* exchange = "0";
    const char* locator = "QF22AB";
};

class HostConfig : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetShellState();
        SetConfigDefaults(Config());
        master = dir.wxPath() + wxT("/master");
        local = dir.wxPath() + wxT("/local");
        ASSERT_TRUE(wxFileName::Mkdir(master, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxFileName::Mkdir(local, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        SetDialogDefaults(copy);
    }
    void TearDown() override
    {
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }

    std::string MasterDb() const { return std::string(master.utf8_str()) + "/QuonLog.db3"; }

    // The master's database as its Save leaves it: the Contest table and row 1.
    void WriteMaster(const MasterRow& row, bool withRow = true)
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(MasterDb().c_str()));
        db.ExecuteUpdate(ContestTableSql());
        if (withRow) {
            wxSQLite3Statement st = db.PrepareStatement(
                "INSERT INTO Contest (cont_RowId, cont_Quonver, cont_Contest, cont_CallSign, cont_Category, "
                "cont_Mode, cont_PortStn, cont_MultiOp, cont_Exchange, cont_ActvLctr, cont_vk6QTH, cont_QRP, "
                "cont_dbType) VALUES (1, 'Quon (Ver 4.13.1)', ?, ?, ?, ?, ?, ?, ?, ?, 0, 1, 'Mstr');");
            st.Bind(1, W(row.contest));
            st.Bind(2, W(row.call));
            st.Bind(3, W(row.category));
            st.Bind(4, W(row.mode));
            st.Bind(5, W(row.portStn));
            st.Bind(6, W(row.multiOp));
            st.Bind(7, W(row.exchange));
            st.Bind(8, W(row.locator));
            st.ExecuteUpdate();
        }
        db.Close();
    }

    TempWorkDir dir;
    wxString master, local;
    std::unique_ptr<Settings> settings;
    ContestConfig copy;
    ScriptedAsker asker;
};

}  // namespace

TEST_F(HostConfig, ARemoteSetUpCopiesTheMastersFieldsAndWritesNoContestRow)
{
    WriteMaster(MasterRow());
    const std::string before = ReadFile(MasterDb());

    const HostSetup host = LoadHostConfig(master, copy);
    ASSERT_TRUE(host.ok) << host.message;
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(host.contestName, W("Spr/Sum/Win VHF-UHF      "));
    EXPECT_EQ(host.contestNo, 7);
    EXPECT_EQ(host.callSign, W("VK3ABC/P"));
    EXPECT_EQ(host.locator, W("QF22AB"));
    EXPECT_EQ(GetField(copy.cf_Contest), W("Spr/Sum/Win VHF-UHF      "));
    EXPECT_EQ(copy.cf_ContestNo, 7);
    EXPECT_EQ(GetField(copy.cf_CallSign), W("VK3ABC/P"));
    EXPECT_EQ(GetField(copy.cf_Category), W("All Bands"));
    EXPECT_EQ(GetField(copy.cf_Mode), W("MIX"));
    EXPECT_EQ(copy.cf_PortStn, 1);
    EXPECT_EQ(copy.cf_MultiOp, 1);
    EXPECT_EQ(copy.cf_Exchange, 0);
    EXPECT_EQ(GetField(copy.cf_ActvLctr), W("QF22AB"));
    EXPECT_EQ(copy.cf_Qrp, 1);
    EXPECT_EQ(GetField(copy.cf_DbType), W("Rmte"));
    EXPECT_EQ(GetField(copy.cf_HostFolder), master);

    // The page of the remote station: the locator from the record, the
    // contest fixed, the way back (the database type) open.
    PageContext ctx;
    ctx.contestName = host.contestName;
    ctx.contestFolder = local;
    ctx.callText = host.callSign;
    ctx.activatedLocators = wxT("QF99");
    ctx.today = CalendarDate{2024, 1, 10};
    PageModel page = BuildPageModel(ctx, copy);
    ApplyHostLock(page);
    EXPECT_EQ(page.Get(CfgCtrl::Locator).text, W("QF22AB"));
    for (CfgCtrl locked : {CfgCtrl::ContestChoice, CfgCtrl::CallSign, CfgCtrl::CategoryChoice, CfgCtrl::Locator,
                           CfgCtrl::StationChoice, CfgCtrl::MultiOp, CfgCtrl::AddLctrs})
        EXPECT_FALSE(page.Get(locked).enabled) << static_cast<int>(locked);
    EXPECT_TRUE(page.Get(CfgCtrl::DbTypeRadio).enabled);
    EXPECT_EQ(page.Get(CfgCtrl::DbTypeRadio).SelectedRow(), W("Rmte"));

    // Save: the record file in the local folder; the master's database is
    // not written, and no database appears in the local folder.
    SaveEntries e;
    e.contestFolder = local;
    e.contestName = host.contestName;
    e.contestNo = host.contestNo;
    e.callSign = host.callSign;
    e.category = page.Get(CfgCtrl::CategoryChoice).SelectedRow();
    e.locator = page.Get(CfgCtrl::Locator).text;
    e.dbType = wxString(wxT("Rmte"));
    e.readOnly = false;
    e.multiOp = true;
    const SaveResult saved = SaveConfiguration(e, copy, *settings, asker, SaveHooks());
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(ReadFile(std::string(local.utf8_str()) + "/QuonLog.CF3"), Bytes(Config()));
    EXPECT_EQ(Shell().ContestFolder, master);
    EXPECT_EQ(ReadFile(MasterDb()), before);
    EXPECT_FALSE(FileExists(std::string(local.utf8_str()) + "/QuonLog.db3"));
    EXPECT_EQ(ContestDbUseCount(), 0);
}

TEST_F(HostConfig, AHostThatCannotBeSetUpIsRefusedAndTheRecordKept)
{
    struct Case {
        const char* what;
        std::function<void(HostConfig&)> make;
        const char* messageStart;
    } cases[] = {
        {"no database", [](HostConfig&) {}, "NO database found at the specified path:\n\n"},
        {"no Contest row", [](HostConfig& t) { t.WriteMaster(MasterRow(), false); },
         "Host database holds no contest set-up!"},
        {"Russian DX cannot be chosen",
         [](HostConfig& t) {
             MasterRow row;
             row.contest = "Russian DX               ";
             t.WriteMaster(row);
         },
         "Host database is set up for a contest that cannot be chosen:\n\nContest: Russian DX"},
        {"a name of no contest",
         [](HostConfig& t) {
             MasterRow row;
             row.contest = "Nothing we know";
             t.WriteMaster(row);
         },
         "Host database is set up for a contest that cannot be chosen:"},
        {"an empty name",
         [](HostConfig& t) {
             MasterRow row;
             row.contest = "";
             t.WriteMaster(row);
         },
         "Host database is set up for a contest that cannot be chosen:"},
        {"not a database", [](HostConfig& t) { WriteFile(t.MasterDb(), std::string(4096, 'x')); },
         "Host database cannot be read!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxRemoveFile(wxString::FromUTF8(MasterDb().c_str()));
        c.make(*this);
        asker.asked.clear();
        SetField(copy.cf_DbType, wxT("Locl"));
        const std::string before = Bytes(copy);
        const HostSetup host = LoadHostConfig(master, copy);
        EXPECT_FALSE(host.ok);
        EXPECT_EQ(Bytes(copy), before);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_TRUE(asker.asked[0].text.StartsWith(W(c.messageStart))) << asker.asked[0].text;
    }
}

TEST_F(HostConfig, AnUnreachableHostLeavesAWayBackToALocalSetUp)
{
    SetField(copy.cf_DbType, wxT("Rmte"));
    SetField(copy.cf_HostFolder, wxT("/net/gone/contest"));
    const HostSetup host = OpenRemoteSetUp(wxT("/net/gone/contest"), copy);
    EXPECT_FALSE(host.ok);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W("NO database found at the specified path:\n\n/net/gone/contest"));
    EXPECT_EQ(asker.asked[0].caption, W("Quon Start Error!"));
    EXPECT_EQ(GetField(copy.cf_DbType), W("Locl"));

    // Leaving a loaded remote set-up by the database type forgets the host.
    WriteMaster(MasterRow());
    ASSERT_TRUE(OpenRemoteSetUp(master, copy).ok);
    copy.cf_ReadOnly = 1;
    LeaveRemoteSetUp(copy, wxT("Mstr"));
    EXPECT_EQ(GetField(copy.cf_DbType), W("Mstr"));
    EXPECT_TRUE(GetField(copy.cf_HostFolder).empty());
    EXPECT_EQ(copy.cf_ReadOnly, 0);
}

TEST_F(HostConfig, TheHostFolderIsCheckedAgainstTheMountTable)
{
    const std::string mounts =
        "/dev/sda1 / ext4 rw 0 0\n"
        "master:/export/contests /mnt/master nfs4 rw 0 0\n"
        "//shack/logs /mnt/shack cifs rw 0 0\n";
    struct Case {
        const char* path;
        bool taken;
        const char* message;  // "" none
    } cases[] = {
        {"/mnt/master/vhf2024", true, ""},
        {"/mnt/shack", true, ""},
        {"//shack/logs/vhf", true, ""},
        {"/home/op/contests", true, "Host database MUST be on a network path!\n\nPath: /home/op/contests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        asker.asked.clear();
        EXPECT_EQ(CheckHostFolder(W(c.path), mounts), c.taken);
        if (*c.message) {
            ASSERT_EQ(asker.asked.size(), 1u);
            EXPECT_EQ(asker.asked[0].text, W(c.message));
            EXPECT_EQ(asker.asked[0].style & AskOk, AskOk);
        } else {
            EXPECT_TRUE(asker.asked.empty());
        }
    }
    // 125 characters are too many, before any network test.
    asker.asked.clear();
    const wxString longPath = wxT("/mnt/master/") + wxString('a', 113);
    EXPECT_FALSE(CheckHostFolder(longPath, mounts));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(W("Path is too long!\n\n Path: ")));
    EXPECT_TRUE(CheckHostFolder(longPath.Left(124), mounts));
}
