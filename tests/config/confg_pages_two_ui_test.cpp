// The configuration dialog's field-day, VK Shires and DX pages on a real
// display: the call-sign and country handlers, the remote station's host
// load, and the backup settings dialog behind "Backup".
#include "config/backcf_ui.h"
#include "config/confg_ui.h"
#include "config/config_pages.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/shell_state.h"
#include "support/test_support.h"
#include "support/operator_events_ui.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }
wxString NameOf(int contest) { return W(PaddedContestName(contest)); }
wxString LabelText(wxStaticText* label) { return label ? label->GetLabel() : W("<none>"); }

class ConfigPagesTwoUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        wxToolTip::Enable(false);
        ResetShellState();
        SetConfigDefaults(Config());
        ResetCountryNameCaches();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        folder = dir.wxPath() + wxT("/contest");
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        settings->Write(Key::SelectConfigPath, folder);
        picker = CnfgDialog::folderPicker;
        mounts = CnfgDialog::mountTable;
        CnfgDialog::mountTable = [] { return std::string(); };
    }
    void TearDown() override
    {
        dialog.reset();
        PumpEvents(20);
        CnfgDialog::folderPicker = picker;
        CnfgDialog::mountTable = mounts;
        ResetContestDb();
        ResetCountryNameCaches();
        Shell().AppConfig = nullptr;
        ResetShellState();
        wxToolTip::Enable(true);
    }

    // DXCC.db3 in the working folder, from the small country file and the
    // entities the side rules need.
    void MakeCountryDatabase()
    {
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
        wxSQLite3Database db;
        db.Open(dir.wxPath() + wxT("/DXCC.db3"));
        const char* rows[][3] = {{"YB", "Indonesia", "Oc"}, {"KH6", "Hawaii", "Oc"}};
        for (const auto& row : rows) {
            wxSQLite3Statement st = db.PrepareStatement(
                "INSERT INTO dxccTbl (dxcc_paPref, dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone, dxcc_Type) "
                "VALUES (?, ?, ?, '28', '15', '1');");
            for (int i = 0; i < 3; ++i)
                st.Bind(i + 1, W(row[i]));
            st.ExecuteUpdate();
        }
        db.Close();
    }

    void WriteRecord(int contest, const char* call, const char* dbType = "Locl")
    {
        ContestConfig r;
        SetDialogDefaults(r);
        SetField(r.cf_Version, wxT("Ver3a"));
        SetField(r.cf_Contest, NameOf(contest));
        SetField(r.cf_CallSign, W(call));
        SetField(r.cf_DbType, W(dbType));
        r.cf_ContestNo = contest;
        WriteFile(std::string(folder.utf8_str()) + "/QuonLog.CF3",
                  std::string(reinterpret_cast<const char*>(&r), sizeof r));
    }

    CnfgDialog& Open()
    {
        dialog = std::make_unique<CnfgDialog>(nullptr);
        EXPECT_EQ(dialog->DoCnfg(5100), 5100);
        return *dialog;
    }

    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
    std::unique_ptr<Settings> settings;
    wxString folder;
    std::unique_ptr<CnfgDialog> dialog;
    CnfgDialog::FolderPicker picker;
    std::function<std::string()> mounts;
};

}  // namespace

TEST_F(ConfigPagesTwoUi, ADxPageClassifiesTheTypedCall)
{
    MakeCountryDatabase();
    CnfgDialog& d = Open();
    ChooseText(d.contestChoice, NameOf(14));  // ARRL International DX

    struct Case {
        const char* call;
        int side;
        const char* label;
        bool digitsOnly;
        const char* country;  // the single home entity shown
    } cases[] = {
        {"W1AW", 1, "US State:", false, "United States of America (NA)"},
        {"VE3ABC", 2, "Province:", false, "Canada (NA)"},
        {"DL1ABC", 0, "TX Output:", true, "Fed. Rep. of Germany (Eu)"},
        {"K1ABC", 1, "US State:", false, "United States of America (NA)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Type(d.callSignText, W(c.call));
        EXPECT_EQ(d.record->cf_ArrlSide, c.side);
        EXPECT_EQ(LabelText(d.stateLabel), W(c.label));
        ASSERT_NE(d.stateText, nullptr);
        EXPECT_EQ(d.stateText->digitsOnly != 0, c.digitsOnly);
        EXPECT_EQ(LabelText(d.countryCaption), W("Home Country:"));
        EXPECT_EQ(LabelText(d.countryLabel).Trim(), W(c.country));
        EXPECT_EQ(d.countryChoice, nullptr);
    }
    // What the operator typed elsewhere on the page stays while the call changes.
    d.startDateText->ChangeValue(wxT("2025-02-15"));
    Type(d.callSignText, wxT("W1AW"));
    EXPECT_EQ(d.startDateText->GetValue(), wxT("2025-02-15"));
    ShotOf(d, "config_dialog_page_14");

    // A call of several entities offers them; the one picked decides the side.
    Type(d.callSignText, wxT("VK0ABC"));
    ASSERT_NE(d.countryChoice, nullptr);
    EXPECT_EQ(d.countryChoice->GetId(), 6063);
    EXPECT_EQ(d.countryChoice->GetCount(), 2u);
    EXPECT_EQ(d.countryLabel, nullptr);
    EXPECT_EQ(d.record->cf_ArrlSide, 0);
    EXPECT_EQ(LabelText(d.stateLabel), W("TX Output:"));

    // Indonesian DX: a home station cannot save; a foreign one can again.
    ChooseText(d.contestChoice, NameOf(21));
    Type(d.callSignText, wxT("YB0ABC"));
    EXPECT_EQ(d.record->cf_HostStn, 1);
    EXPECT_FALSE(d.saveButton->IsEnabled());
    EXPECT_TRUE(LabelText(d.pageNote).StartsWith(W("SORRY!   Quon does not support home country logging!")));
    Type(d.callSignText, wxT("VK3ABC"));
    EXPECT_EQ(d.record->cf_HostStn, 0);
    EXPECT_TRUE(d.saveButton->IsEnabled());
    EXPECT_EQ(d.pageNote == nullptr || !LabelText(d.pageNote).StartsWith(W("SORRY!")), true);
}

TEST_F(ConfigPagesTwoUi, VkShiresPageIsBuiltAgainForTheCall)
{
    CnfgDialog& d = Open();
    ChooseText(d.contestChoice, NameOf(8));
    Type(d.callSignText, wxT("vk3abc"));
    EXPECT_EQ(d.callSignText->GetValue(), wxT("VK3ABC"));
    EXPECT_EQ(d.record->cf_VkStn, 1);
    ASSERT_NE(d.shireText, nullptr);
    ASSERT_NE(d.shireButton, nullptr);
    EXPECT_EQ(d.shireButton->GetLabel(), wxT("Select Shire"));
    ShotOf(d, "config_dialog_page_8");

    // A foreign call: no shire, the CQ zone instead.
    Type(d.callSignText, wxT("DL1ABC"));
    EXPECT_EQ(d.record->cf_VkStn, 0);
    EXPECT_EQ(d.shireText, nullptr);
    EXPECT_EQ(d.shireButton, nullptr);
    ASSERT_NE(d.exchLabel, nullptr);
    EXPECT_EQ(LabelText(d.exchLabel), W("\nCQ Zone:"));
    EXPECT_EQ(d.categoryChoice->GetStringSelection().empty(), false);

    Type(d.callSignText, wxT("VK2XYZ"));
    EXPECT_NE(d.shireText, nullptr);
    EXPECT_EQ(d.exchLabel == nullptr || LabelText(d.exchLabel) != W("\nCQ Zone:"), true);
}

TEST_F(ConfigPagesTwoUi, BackupButtonSavesTheBackupSettings)
{
    WriteRecord(5, "VK3ABC");
    CnfgDialog& d = Open();
    ASSERT_TRUE(d.backupButton->IsEnabled());

    // The nested dialog is shown modally: the operator's part runs once it is up.
    bool seen = false;
    d.CallAfter([&] {
        BackCfDialog* b = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* found = dynamic_cast<BackCfDialog*>(w))
                b = found;
        if (!b)
            return;
        seen = true;
        EXPECT_EQ(b->GetTitle(), wxT("Backup Configuration"));
        // Nothing stored: "10 Mins", "Manual", "Bell?" ticked, "Cancel" the default.
        EXPECT_EQ(b->periodRadio->GetStringSelection(), wxT("10 Mins"));
        EXPECT_EQ(b->typeRadio->GetStringSelection(), wxT("Manual"));
        EXPECT_TRUE(b->bellCheck->GetValue());
        // An empty folder is refused and the dialog stays.
        Click(b->saveButton);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, wxT("No folder specified for backup database!!"));
        EXPECT_EQ(asker.asked[0].caption, wxT("Bacup Configuration!"));
        b->pathText->ChangeValue(wxT("/media/usb/quon//  "));
        b->periodRadio->SetStringSelection(wxT("15 Mins"));
        b->typeRadio->SetStringSelection(wxT("Automatic"));
        b->bellCheck->SetValue(false);
        Click(b->saveButton);
    });
    Click(d.backupButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(d.GetReturnCode(), 5100);  // whatever the backup dialog returns ends this one
    EXPECT_EQ(settings->Read(Key::BackupPath), wxT("/media/usb/quon"));
    EXPECT_EQ(settings->Read(Key::BackupConfig), wxT("15 Mins:Automatic:FALSE"));

    // Opened again it shows what was saved; a remote station backs up by hand.
    SetField(Config().cf_DbType, wxT("Rmte"));
    BackCfDialog again(nullptr);
    again.DoBackCf();
    EXPECT_EQ(again.pathText->GetValue(), wxT("/media/usb/quon"));
    EXPECT_EQ(again.periodRadio->GetStringSelection(), wxT("15 Mins"));
    EXPECT_EQ(again.typeRadio->GetStringSelection(), wxT("Manual"));
    EXPECT_FALSE(again.typeRadio->IsEnabled());
    EXPECT_FALSE(again.bellCheck->GetValue());
    ShotOf(again, "backup_settings_dialog");
    again.Hide();

    // "Delete": answered No, the settings stay and the dialog still ends.
    Click(again.deleteButton);
    EXPECT_EQ(again.GetReturnCode(), 5100);
    EXPECT_EQ(settings->Read(Key::BackupPath), wxT("/media/usb/quon"));
    EXPECT_EQ(asker.asked.back().caption, wxT("Backup Cancellation"));
}

TEST_F(ConfigPagesTwoUi, ARemoteHostFolderLoadsTheMastersContest)
{
    // The master's database: the seasonal VHF-UHF field day, set up by its station.
    const wxString master = dir.wxPath() + wxT("/master");
    wxFileName::Mkdir(master, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    {
        wxSQLite3Database db;
        db.Open(master + wxT("/QuonLog.db3"));
        db.ExecuteUpdate(ContestTableSql());
        wxSQLite3Statement st = db.PrepareStatement(
            "INSERT INTO Contest (cont_RowId, cont_Quonver, cont_Contest, cont_CallSign, cont_Category, cont_Mode, "
            "cont_PortStn, cont_MultiOp, cont_Exchange, cont_ActvLctr, cont_vk6QTH, cont_QRP, cont_dbType) VALUES "
            "(1, 'Quon (Ver 4.13.1)', ?, ?, 'Single Op', 'MIX', '0', '0', '0', 'QF22AB', 0, 0, 'Mstr');");
        st.Bind(1, NameOf(5));
        st.Bind(2, W("VK3O'B"));
        st.ExecuteUpdate();
        db.Close();
    }
    WriteRecord(1, "VK3ABC");
    CnfgDialog& d = Open();
    ASSERT_EQ(d.contestNo, 1);

    CnfgDialog::folderPicker = [&](wxWindow*, const wxString& title, const wxString&, bool mustExist) {
        EXPECT_EQ(title, wxT("Select Host Database Folder"));
        EXPECT_TRUE(mustExist);
        return master;
    };
    PickRadio(d.dbTypeRadio, 2);
    ASSERT_NE(d.hostBrowseButton, nullptr);
    Click(d.hostBrowseButton);

    // A folder off the network is only warned about on this system.
    ASSERT_GE(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Host database MUST be on a network path!\n\nPath: ") + master);
    EXPECT_EQ(settings->Read(Key::SelectDbPath), master);
    EXPECT_EQ(LabelText(d.hostFolderText), master);

    // The master's contest and call are in the controls, which are locked.
    EXPECT_EQ(d.contestNo, 5);
    EXPECT_EQ(d.contestChoice->GetStringSelection(), NameOf(5));
    EXPECT_EQ(d.callSignText->GetValue(), wxT("VK3O'B"));
    EXPECT_EQ(GetField(d.record->cf_DbType), wxT("Rmte"));
    EXPECT_EQ(GetField(d.record->cf_ActvLctr), wxT("QF22AB"));
    EXPECT_EQ(GetField(d.record->cf_HostFolder), master);
    EXPECT_FALSE(d.contestChoice->IsEnabled());
    EXPECT_FALSE(d.callSignText->IsEnabled());
    ASSERT_NE(d.lctrText, nullptr);
    EXPECT_EQ(d.lctrText->GetValue(), wxT("QF22AB"));
    EXPECT_FALSE(d.lctrText->IsEnabled());
    ASSERT_NE(d.dbTypeRadio, nullptr);
    EXPECT_TRUE(d.dbTypeRadio->IsEnabled());  // the way back to a local set-up
    EXPECT_EQ(d.dbTypeRadio->GetStringSelection(), wxT("Rmte"));

    // Back to a local set-up: the controls are free, the dialog stays open.
    d.Show();
    PickRadio(d.dbTypeRadio, 0);
    PumpEvents(20);
    EXPECT_TRUE(d.IsShown());
    EXPECT_EQ(GetField(d.record->cf_DbType), wxT("Locl"));
    EXPECT_EQ(GetField(d.record->cf_HostFolder), wxString());
    EXPECT_TRUE(d.contestChoice->IsEnabled());
    EXPECT_TRUE(d.callSignText->IsEnabled());
    EXPECT_EQ(d.hostBrowseButton, nullptr);
}

TEST_F(ConfigPagesTwoUi, FieldDayStationTypesBringTheirControls)
{
    CnfgDialog& d = Open();
    d.callSignText->ChangeValue(wxT("VK3ABC"));
    // Seasonal VHF-UHF field day: a portable station (a new type builds the
    // page again) gets the group note and "AddLctrs".
    ChooseText(d.contestChoice, NameOf(7));
    ASSERT_NE(d.stationChoice, nullptr);
    Choose(d.stationChoice, 1);
    EXPECT_EQ(d.record->cf_PortStn, 1);
    EXPECT_TRUE(d.page.Has(CfgCtrl::GroupNote));
    EXPECT_TRUE(d.page.Has(CfgCtrl::SubSectionHint));
    EXPECT_NE(d.addLctrsButton, nullptr);
    EXPECT_NE(d.multiOpCheck, nullptr);
    ShotOf(d, "config_dialog_page_7_portable");

    // Felsk Mem FD: a ZL field station gets the field sections and the
    // branch without the page being built again.
    ChooseText(d.contestChoice, NameOf(24));
    Type(d.callSignText, wxT("ZL2ABC"));
    ASSERT_NE(d.stationChoice, nullptr);
    EXPECT_EQ(d.stationChoice->GetCount(), 2u);
    wxChoice* const station = d.stationChoice;
    Choose(d.stationChoice, 0);
    EXPECT_EQ(d.record->cf_PortStn, 0);
    EXPECT_EQ(d.branchChoice, nullptr);
    Choose(d.stationChoice, 1);
    EXPECT_EQ(d.stationChoice, station);
    EXPECT_EQ(d.record->cf_PortStn, 1);
    ASSERT_NE(d.branchChoice, nullptr);
    EXPECT_EQ(d.categoryChoice->GetString(0), wxT("(Select Section)"));
    EXPECT_EQ(LabelText(d.sectionLabel).Trim(), wxT("Section:"));
    ShotOf(d, "config_dialog_page_24_field");
    Choose(d.stationChoice, 0);
    EXPECT_EQ(d.branchChoice, nullptr);
}
