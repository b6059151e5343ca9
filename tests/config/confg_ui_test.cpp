// The configuration dialog on a real display: its pages, its handlers, Save,
// and a new user's first start in an empty folder.
#include "config/confg_ui.h"
#include "config/config_lists.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "support/test_support.h"
#include "support/operator_events_ui.h"
#include "support/simulated_keys_ui.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }
// The contest list holds names padded with blanks, as in "Remembrance Day          ", so a row is
// selected and compared by the padded text, not by the bare name.
wxString NameOf(int contest) { return W(PaddedContestName(contest)); }

wxString LabelText(wxStaticText* label) { return label ? label->GetLabel() : W("<none>"); }

// A picture of the screen area of `window`, which stays as it is (a modal
// dialog must not be hidden to take it).
class ConfigDialogUi : public ::testing::Test {
protected:
    // Gives the test its own settings file inside the temporary folder and installs it in the
    // shell state. `folder` is only a name at this point: the directory appears when WriteRecord
    // or a Save makes it, so a test that calls neither works on a folder that does not exist.
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        wxToolTip::Enable(false);  // none over the pictures
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        // The shell gets a plain pointer while the fixture keeps ownership, so TearDown must clear
        // it before `settings` is destroyed.
        Shell().AppConfig = settings.get();
        folder = dir.wxPath() + wxT("/rd2024");
        // The picker is static and shared by all dialogs. Tests replace it with lambdas that refer
        // to the fixture or to their own locals, so the former one is kept here and put back in
        // TearDown; otherwise a later test could call into a dead fixture.
        picker = CnfgDialog::folderPicker;
    }
    void TearDown() override
    {
        // The dialog goes first, while the settings and the shell state it works with still exist.
        // The events it left behind are then run before the shared state is reset.
        dialog.reset();
        PumpEvents(20);
        CnfgDialog::folderPicker = picker;
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
        wxToolTip::Enable(true);
    }

    // A record file in `folder` for `contest`, chosen in the dialog as the
    // contest folder.
    void WriteRecord(int contest, const char* call = "VK3ABC", const char* category = "Single Op",
                     const char* dbType = "Locl")
    {
        // The full flag also makes missing parents and accepts a directory that is already there,
        // which matters where one test writes several records into the same folder.
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ContestConfig r;
        SetDialogDefaults(r);
        SetField(r.cf_Version, wxT("Ver3a"));
        SetField(r.cf_Contest, NameOf(contest));
        SetField(r.cf_CallSign, W(call));
        SetField(r.cf_Category, W(category));
        SetField(r.cf_DbType, W(dbType));
        r.cf_ContestNo = contest;
        // The record file is the raw memory of ContestConfig, so the bytes written here depend on
        // the layout of that struct. Changing a field's size or order changes the file as well.
        WriteFile(std::string(folder.utf8_str()) + "/QuonLog.CF3",
                  std::string(reinterpret_cast<const char*>(&r), sizeof r));
        // The dialog learns its contest folder from this setting, so WriteRecord has to come
        // before Open.
        settings->Write(Key::SelectConfigPath, folder);
    }

    // Contacts in the log of `folder`.
    void LogContacts(int count)
    {
        // Opening creates the database file but not its directory, so WriteRecord must have run
        // first. A second call on the same file would fail at CREATE TABLE.
        wxSQLite3Database db;
        db.Open(folder + wxT("/QuonLog.db3"));
        db.ExecuteUpdate("CREATE TABLE contLog (sql_rowId INTEGER PRIMARY KEY, sql_callSign TEXT);");
        for (int i = 0; i < count; ++i)
            db.ExecuteUpdate("INSERT INTO contLog (sql_callSign) VALUES ('O''BRIEN');");
        db.Close();
    }

    // Builds the dialog without showing it; a test that needs it visible calls Show or ShowModal
    // itself. The reference dies with the next reset or Open. Assigning constructs the new dialog
    // before the old one is deleted, so tests that reopen reset `dialog` first to keep the two
    // from overlapping.
    CnfgDialog& Open()
    {
        dialog = std::make_unique<CnfgDialog>(nullptr);
        EXPECT_EQ(dialog->DoCnfg(5100), 5100);
        return *dialog;
    }

    // Members are destroyed in reverse order, so the temporary folder, declared first, outlives
    // the settings whose file lies in it.
    TempWorkDir dir;
    // Answers the message boxes and keeps their text and caption in `asked`, so a test can count
    // and read them without anyone at the screen.
    ScriptedAsker asker;
    FatalThrows fatal;
    std::unique_ptr<Settings> settings;
    wxString folder;
    std::unique_ptr<CnfgDialog> dialog;
    CnfgDialog::FolderPicker picker;
};

}  // namespace

TEST_F(ConfigDialogUi, WithoutAFolderOnlyTheFolderCanBeChosen)
{
    CnfgDialog& d = Open();
    EXPECT_EQ(d.GetTitle(), wxT("Contest Configuration"));
    EXPECT_EQ(LabelText(d.headingLabel), wxT("Contest  Configuration"));
    EXPECT_EQ(LabelText(d.folderText), wxT("(Select/Create contest folder first!)"));
    EXPECT_EQ(LabelText(d.helpHint), wxT("Press Help for information\n on contest configuration."));
    ASSERT_NE(d.contestChoice, nullptr);
    EXPECT_FALSE(d.contestChoice->IsEnabled());
    EXPECT_EQ(d.contestChoice->GetStringSelection(), wxT("(Select Contest)         "));
    // The prompt is itself a row of the list, so 26 is the prompt plus 25 further entries.
    EXPECT_EQ(d.contestChoice->GetCount(), 26u);
    EXPECT_EQ(d.contestChoice->GetSize().x, 320);
    ASSERT_NE(d.categoryChoice, nullptr);
    EXPECT_EQ(d.categoryChoice->GetStringSelection(), wxT("(Select Contest First)"));
    EXPECT_FALSE(d.categoryChoice->IsEnabled());
    EXPECT_FALSE(d.backupButton->IsEnabled());
    // Controls that do not belong to the current page are null rather than hidden or disabled.
    // Code using these pointers has to test them first.
    EXPECT_EQ(d.askSaveCheck, nullptr);
    EXPECT_EQ(d.dbTypeRadio, nullptr);
    EXPECT_EQ(d.startDateText->GetValue(), wxString());
    ShotOf(d, "config_dialog_no_folder");

    // Save says what is missing and the dialog stays.
    d.Show();
    Click(d.saveButton);
    // This has to be an ASSERT, because the next lines index the first entry and would read past
    // an empty list.
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("No path selected/created for contest files!!"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Config Save Error!"));
    EXPECT_TRUE(d.IsShown());
    EXPECT_FALSE(FileExists(dir.file("rd2024/QuonLog.CF3")));
}

TEST_F(ConfigDialogUi, ChoosingAFolderBuildsTheDialogAgain)
{
    wxString offered;
    // The lambda refers to the local `offered`, so it may only be called while this test runs. It
    // is replaced further down, and TearDown removes the last one.
    CnfgDialog::folderPicker = [&](wxWindow*, const wxString& title, const wxString& start, bool) {
        offered = title + wxT("|") + start;
        return wxString(wxT("//nas/contests"));
    };
    CnfgDialog& d = Open();
    Click(d.browseButton);  // a network share: refused
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Local or Master databases CANNOT be on a network path!\n\nPath: //nas/contests"));
    EXPECT_EQ(asker.asked[0].caption, wxT("Quon Error!"));
    // With no folder chosen yet, the picker is started in the current working directory.
    EXPECT_EQ(offered, wxT("Select Contest Folder|") + wxGetCwd());
    // A refused folder must leave no trace in the settings, or the next dialog would open on the
    // network share.
    EXPECT_EQ(settings->Read(Key::SelectConfigPath), wxString());

    CnfgDialog::folderPicker = [&](wxWindow*, const wxString&, const wxString&, bool) { return folder; };
    // ShowModal blocks, so the click is queued beforehand and runs inside the dialog's own event
    // loop.
    d.CallAfter([&d] { Click(d.browseButton); });
    // An accepted folder ends the showing with 5008 instead of rebuilding in place. The caller is
    // expected to construct the dialog anew, as the lines below do by hand.
    EXPECT_EQ(d.ShowModal(), 5008);
    EXPECT_EQ(settings->Read(Key::SelectConfigPath), folder);

    // The next build works on that folder: the contest can be chosen.
    dialog.reset();
    CnfgDialog& again = Open();
    EXPECT_EQ(LabelText(again.folderText), folder);
    EXPECT_EQ(again.helpHint, nullptr);
    EXPECT_TRUE(again.contestChoice->IsEnabled());
}

TEST_F(ConfigDialogUi, EachContestBuildsItsPage)
{
    settings->Write(Key::SelectConfigPath, folder);
    CnfgDialog& d = Open();
    // ChangeValue sets the text without sending a text event, so the handler for typed calls does
    // not run here.
    d.callSignText->ChangeValue(wxT("VK3ABC"));

    struct Case {
        int contest;
        bool exchange, dbType, trnvt, qrp, startDate, locator, stationChoice;
        const char* category;  // selected row, "-" without a category choice
    };
    const Case cases[] = {
        {1, true, true, true, false, true, false, false, "(Select Category)"},
        {3, false, true, false, false, true, false, false, "(Select Category)"},
        {2, false, false, false, true, true, false, false, "Portable"},
        {4, false, false, false, false, true, false, false, "Mixed"},
        {5, false, true, true, false, true, true, true, "All Band/All Mode"},
        {7, false, true, true, false, false, true, true, "All Bands"},
        {9, false, true, false, false, true, true, true, "All Bands"},
        {11, false, false, false, false, true, false, false, "(Select Category)"},
        {12, true, true, false, false, true, false, false, "(Select Category)"},
        {27, false, false, false, false, false, false, false, "-"},
    };
    // One dialog walks through all the cases, so this also proves that a page removes what the
    // former one built: contest 9 shows a locator field, and for contest 11 that pointer must be
    // null again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contest);
        ChooseText(d.contestChoice, NameOf(c.contest));
        EXPECT_EQ(d.contestNo, c.contest);
        EXPECT_EQ(d.record->cf_ContestNo, c.contest);
        EXPECT_EQ(d.contestChoice->GetSize().x, 210);
        EXPECT_EQ(d.exchText != nullptr, c.exchange);
        EXPECT_EQ(d.dbTypeRadio != nullptr, c.dbType);
        EXPECT_EQ(d.trnvtButton != nullptr, c.trnvt);
        EXPECT_EQ(d.qrpCheck != nullptr, c.qrp);
        EXPECT_EQ(d.startDateText != nullptr, c.startDate);
        EXPECT_EQ(d.lctrText != nullptr, c.locator);
        EXPECT_EQ(d.stationChoice != nullptr, c.stationChoice);
        EXPECT_EQ(d.categoryChoice ? d.categoryChoice->GetStringSelection() : W("-"), W(c.category));
        EXPECT_NE(d.postContestCheck, nullptr);
        if (c.contest == 5 || c.contest == 9 || c.contest == 12)
            ShotOf(d, "config_dialog_page_" + std::to_string(c.contest));
    }

    // QRP Hours takes no start date; the sprint never changes its category.
    ChooseText(d.contestChoice, NameOf(2));
    EXPECT_FALSE(d.startDateText->IsEnabled());
    ChooseText(d.contestChoice, NameOf(4));
    EXPECT_FALSE(d.categoryChoice->IsEnabled());

    // Remembrance Day: a multi-operator category brings the network controls.
    ChooseText(d.contestChoice, NameOf(1));
    EXPECT_EQ(d.netStatCheck, nullptr);
    EXPECT_EQ(LabelText(d.exchLabel), wxT("Years Licenced:"));
    EXPECT_EQ(LabelText(d.pageNote),
              wxT("( All other configuration information is set\n  when the Cabrillo log is created. )"));
    ChooseText(d.categoryChoice, wxT("Multi Op"));
    // Choosing the category rebuilt the page, so controls that were null a moment ago exist now.
    // Read the pointers from the dialog again after such a choice and do not keep copies of them.
    ASSERT_NE(d.netStatCheck, nullptr);
    EXPECT_EQ(d.categoryChoice->GetStringSelection(), wxT("Multi Op"));
    EXPECT_FALSE(d.netIdText->IsEnabled());
    Tick(d.netStatCheck, true);
    EXPECT_TRUE(d.netIdText->IsEnabled());
    EXPECT_EQ(d.record->cf_NetStn, 1);
}

TEST_F(ConfigDialogUi, NewZealandPagesFollowTheCallAsItIsTyped)
{
    settings->Write(Key::SelectConfigPath, folder);
    CnfgDialog& d = Open();
    ChooseText(d.contestChoice, NameOf(23));
    // Typing, unlike ChangeValue, runs the text handler. It turns the call into capitals and fits
    // the page to its prefix: ZL offers the four sections, DL leaves "Non-ZL" with a warning, and
    // VK takes the warning away again.
    Type(d.callSignText, wxT("zl2abc"));
    EXPECT_EQ(d.callSignText->GetValue(), wxT("ZL2ABC"));
    EXPECT_EQ(d.categoryChoice->GetCount(), 4u);  // the memorial sections
    EXPECT_EQ(d.warnLabel, nullptr);
    Type(d.callSignText, wxT("DL1ABC"));
    EXPECT_EQ(d.categoryChoice->GetStringSelection(), wxT("Non-ZL"));
    EXPECT_EQ(LabelText(d.warnLabel), wxT("WARNING: Only South Pacific stations may participate!"));
    Type(d.callSignText, wxT("VK3ABC-"));  // a stray key is dropped
    EXPECT_EQ(d.callSignText->GetValue(), wxT("VK3ABC"));
    EXPECT_EQ(d.warnLabel, nullptr);
}

TEST_F(ConfigDialogUi, HandlersOfTheShortFieldsModeDbTypeAndAutoSave)
{
    WriteRecord(12, "VK3ABC", "Single Op - All Bands");
    CnfgDialog& d = Open();
    ASSERT_NE(d.exchText, nullptr);
    EXPECT_EQ(d.exchText->GetId(), 6081);
    // The newest two digits stand: after "12" the third key makes "123", which is cut to "23".
    Type(d.exchText, wxT("123"));
    EXPECT_EQ(d.exchText->GetValue(), wxT("23"));
    d.exchText->ChangeValue(wxT("456"));  // not typed by the operator: left alone
    // ChangeValue sends no event, so one is made by hand with the field's id and given to the
    // handler. "456" keeps its three digits, where the typed "123" lost one.
    wxCommandEvent programmatic(wxEVT_TEXT, 6081);
    d.OnText(programmatic);
    EXPECT_EQ(d.exchText->GetValue(), wxT("456"));

    // The mode chooses the calendar's date: CQ WW CW is late November.
    ASSERT_NE(d.modeRadio, nullptr);
    PickRadio(d.modeRadio, 0);
    const wxString cw = d.startDateText->GetValue();
    PickRadio(d.modeRadio, 1);
    const wxString phone = d.startDateText->GetValue();
    // The date is written year-month-day, so two characters from position 5 are the month:
    // "2024-08-10" would give "08".
    EXPECT_EQ(cw.Mid(5, 2), wxT("11"));
    EXPECT_EQ(phone.Mid(5, 2), wxT("10"));

    // AskSave: the interval field comes and goes.
    ASSERT_NE(d.askSaveCheck, nullptr);
    // Ticking the box creates the interval field with 10 and stores 10 in the record. Clearing it
    // removes the field and its label and stores 0, so 0 in the record means the option is off.
    Tick(d.askSaveCheck, true);
    ASSERT_NE(d.askSaveText, nullptr);
    EXPECT_EQ(d.askSaveText->GetValue(), wxT("10"));
    EXPECT_EQ(d.record->cf_AskSave, 10);
    Tick(d.askSaveCheck, false);
    EXPECT_EQ(d.askSaveText, nullptr);
    EXPECT_EQ(d.askSaveLabel, nullptr);
    EXPECT_EQ(d.record->cf_AskSave, 0);

    // Leaving a database type is kept in the copy; leaving "Rmte" builds the
    // page again on the contest folder and the dialog stays open.
    ASSERT_NE(d.dbTypeRadio, nullptr);
    PickRadio(d.dbTypeRadio, 1);
    EXPECT_EQ(GetField(d.record->cf_DbType), wxT("Mstr"));
    PickRadio(d.dbTypeRadio, 2);
    ASSERT_NE(d.hostFolderLabel, nullptr);
    EXPECT_EQ(LabelText(d.hostFolderLabel), wxT("Host Db Folder:"));
    // The dialog must be visible before "Rmte" is left, or the later check that it stayed open
    // would prove nothing.
    d.Show();
    PickRadio(d.dbTypeRadio, 0);
    // Lets events queued by the change run before the controls of the new page are looked at.
    PumpEvents(20);
    EXPECT_TRUE(d.IsShown());
    EXPECT_EQ(GetField(d.record->cf_DbType), wxT("Locl"));
    EXPECT_EQ(d.hostFolderLabel, nullptr);
    ASSERT_NE(d.dbTypeRadio, nullptr);
    EXPECT_EQ(d.dbTypeRadio->GetStringSelection(), wxT("Locl"));
    EXPECT_TRUE(d.contestChoice->IsEnabled());
}

TEST_F(ConfigDialogUi, FieldDayAutoSaveAndBlinkingSaveTakeTurns)
{
    WriteRecord(5, "VK3ABC", "All Band/All Mode");
    CnfgDialog& d = Open();
    ASSERT_NE(d.blnkSaveCheck, nullptr);
    // Only one of the two save options is on the page while the other is in use: ticking AskSave
    // removes the blinking check box, and clearing it builds the box again.
    Tick(d.askSaveCheck, true);
    EXPECT_EQ(d.blnkSaveCheck, nullptr);
    Tick(d.askSaveCheck, false);
    EXPECT_NE(d.blnkSaveCheck, nullptr);
    // A portable station gets the multi-operator group.
    EXPECT_EQ(d.multiOpCheck, nullptr);
    Choose(d.stationChoice, 1);
    ASSERT_NE(d.multiOpCheck, nullptr);
    EXPECT_EQ(d.record->cf_PortStn, 1);
    // The network check box exists as soon as the station is portable, but stays disabled until
    // multi-operator is ticked.
    EXPECT_FALSE(d.netStatCheck->IsEnabled());
    Tick(d.multiOpCheck, true);
    EXPECT_TRUE(d.netStatCheck->IsEnabled());
}

TEST_F(ConfigDialogUi, ALoggedContestCannotBeChangedAnyMore)
{
    WriteRecord(1);
    LogContacts(2);
    CnfgDialog& d = Open();
    // The two rows in the log are what lock the page. The own call stays editable even then.
    EXPECT_EQ(d.record->cf_LogCount, 2);
    EXPECT_EQ(d.contestChoice->GetStringSelection(), NameOf(1));
    EXPECT_FALSE(d.contestChoice->IsEnabled());
    EXPECT_FALSE(d.categoryChoice->IsEnabled());
    EXPECT_FALSE(d.exchText->IsEnabled());
    EXPECT_FALSE(d.dbTypeRadio->IsEnabled());
    EXPECT_TRUE(d.callSignText->IsEnabled());
    ShotOf(d, "config_dialog_locked");
    // A page rebuilt within the showing stays locked.
    d.RebuildPage();
    EXPECT_FALSE(d.contestChoice->IsEnabled());
    EXPECT_FALSE(d.categoryChoice->IsEnabled());
    dialog.reset();

    // Without contacts everything stays open.
    ResetContestDb();
    // The record file stays in the folder and only the log goes. The contest is therefore still
    // known, and the missing contacts alone unlock the controls. The dialog and the contest
    // database are let go before the file is removed.
    wxRemoveFile(folder + wxT("/QuonLog.db3"));
    CnfgDialog& open = Open();
    EXPECT_EQ(open.record->cf_LogCount, 0);
    EXPECT_TRUE(open.contestChoice->IsEnabled());
    EXPECT_TRUE(open.categoryChoice->IsEnabled());
}

TEST_F(ConfigDialogUi, ARejectedSaveKeepsTheDialogOpenAndWritesNothing)
{
    settings->Write(Key::SelectConfigPath, folder);
    CnfgDialog& d = Open();
    d.Show();
    ChooseText(d.contestChoice, NameOf(1));
    d.callSignText->ChangeValue(wxT("VK3ABC"));
    Click(d.saveButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("No category selected!!"));
    // The focus is checked only after pending events have run, since a focus change may arrive
    // late.
    PumpEvents(50);
    EXPECT_EQ(wxWindow::FindFocus(), d.categoryChoice);
    EXPECT_TRUE(d.IsShown());
    EXPECT_FALSE(FileExists(dir.file("rd2024/QuonLog.CF3")));

    // A folder that cannot be made: the record file is not written, Save
    // says so and nothing is installed.
    WriteFile(dir.file("plain"), "x");
    // Set directly in the dialog, past the picker, so that only the write itself can object to the
    // folder.
    d.contestFolder = dir.wxPath() + wxT("/plain/rd2024");
    ChooseText(d.categoryChoice, wxT("Single Op"));
    d.exchText->ChangeValue(wxT("25"));
    Click(d.saveButton);
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_TRUE(asker.asked[1].text.StartsWith(wxT("Unable to write the configuration file:"))) << asker.asked[1].text;
    EXPECT_TRUE(d.IsShown());
    EXPECT_EQ(Shell().ContestNumber, 0);
    EXPECT_EQ(Shell().ConfigFolder, wxString());
}

TEST_F(ConfigDialogUi, ANewUserConfiguresRemembranceDayFromAnEmptyFolder)
{
    // The program starts without a configuration: the set-up asks for one.
    CnfgDialog::folderPicker = [&](wxWindow*, const wxString&, const wxString&, bool) { return folder; };
    // The frame is not held by a smart pointer, because top-level windows are deleted through
    // Destroy, as at the end of this test.
    auto* frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                                wxDEFAULT_FRAME_STYLE);
    frame->tickTimer.Stop();
    frame->Show();

    int showings = 0;
    bool done = false;
    wxTimer driver;
    // The dialog runs its own modal loop inside PumpEvents, so the test body cannot act while it
    // is shown. The timer still fires in that loop, finds the modal dialog among the top-level
    // windows and plays the operator.
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CnfgDialog* d = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* c = dynamic_cast<CnfgDialog*>(w); c && c->IsModal())
                d = c;
        if (!d || done)
            return;
        ++showings;
        if (showings == 1) {
            // First showing: no folder yet.
            EXPECT_FALSE(d->contestChoice->IsEnabled());
            ShotOf(*d, "config_dialog_first_start");
            // This click ends the showing, so the handler returns at once and leaves `d` alone. A
            // later tick finds the newly built dialog.
            Click(d->browseButton);
            return;
        }
        // Built again on the chosen folder.
        ChooseText(d->contestChoice, wxT("Remembrance Day          "));
        Type(d->callSignText, wxT("vk3abc"));
        ChooseText(d->categoryChoice, wxT("Single Op"));
        Type(d->exchText, wxT("25"));
        // A fixed date keeps the saved record independent of the year in which the test runs.
        d->startDateText->ChangeValue(wxT("2024-08-10"));
        ShotOf(*d, "config_dialog_remembrance_day");
        // Set before the click, so that a tick arriving while Save is still at work returns
        // without filling in the page again.
        done = true;
        Click(d->saveButton);
    });
    driver.Start(150);
    // Waits at most 200 times 50 ms, about ten seconds, so a dialog that never appears fails the
    // test instead of hanging it.
    for (int i = 0; i < 200 && !done; ++i)
        PumpEvents(50);
    PumpEvents(300);
    driver.Stop();
    ASSERT_TRUE(done);
    EXPECT_EQ(showings, 2);
    // The streamed text is evaluated only when the check fails, so the first entry is not read
    // from an empty list.
    EXPECT_TRUE(asker.asked.empty()) << asker.asked[0].text;

    // The record file and the contest database.
    const std::string record = ReadFile(dir.file("rd2024/QuonLog.CF3"));
    // The size is asserted before the copy below, which reads as many bytes as the struct has,
    // whatever the file holds.
    ASSERT_EQ(record.size(), 3240u);
    ContestConfig saved;
    std::memcpy(static_cast<void*>(&saved), record.data(), sizeof saved);
    EXPECT_EQ(GetField(saved.cf_Version), wxT("Ver3a"));
    EXPECT_EQ(GetField(saved.cf_Contest), wxT("Remembrance Day          "));
    EXPECT_EQ(saved.cf_ContestNo, 1);
    EXPECT_EQ(GetField(saved.cf_CallSign), wxT("VK3ABC"));
    EXPECT_EQ(GetField(saved.cf_Category), wxT("Single Op"));
    EXPECT_EQ(saved.cf_Exchange, 25);
    EXPECT_EQ(GetField(saved.cf_StartDate), wxT("2024-08-10"));
    // Choosing a folder sets SelectConfigPath; this other key shows that the saved folder has
    // become the one in use.
    EXPECT_EQ(settings->Read(Key::ConfigPath), folder);
    {
        // The program's own hold on the contest database is dropped first; the test then reads the
        // file through a separate read-only connection.
        ResetContestDb();
        wxSQLite3Database db;
        db.Open(folder + wxT("/QuonLog.db3"), wxEmptyString, WXSQLITE_OPEN_READONLY);
        wxSQLite3ResultSet row =
            db.ExecuteQuery("SELECT cont_Contest, cont_CallSign, cont_Category, cont_dbType FROM Contest "
                            "WHERE cont_RowId = 1;");
        ASSERT_TRUE(row.NextRow());
        EXPECT_EQ(row.GetAsString(0), wxT("Remembrance Day          "));
        EXPECT_EQ(row.GetAsString(1), wxT("VK3ABC"));
        EXPECT_EQ(row.GetAsString(2), wxT("Single Op"));
        EXPECT_EQ(row.GetAsString(3), wxT("Locl"));
        // SQLite does not fully close a connection that still has an open statement, so the result
        // set is finished first.
        row.Finalize();
        db.Close();
    }

    // The main window has set up the contest.
    EXPECT_EQ(Shell().ContestNumber, 1);
    EXPECT_EQ(frame->GetTitle(),
              wxT("VK3ABC  -  Contest:  Remembrance Day  -  Catg:  Single Op  -  Quon (Ver 4.13.1)"));
    ShotOf(*frame, "main_window_after_config");

    // The Config button shows the dialog again; cancelling it changes nothing.
    bool cancelled = false;
    wxTimer canceller;
    canceller.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* c = dynamic_cast<CnfgDialog*>(w); c && c->IsModal() && !cancelled) {
                EXPECT_EQ(c->contestChoice->GetStringSelection(), wxT("Remembrance Day          "));
                // Set before the click for the same reason as `done` above: a further tick must
                // not press Cancel twice.
                cancelled = true;
                Click(c->cancelButton);
            }
    });
    canceller.Start(150);
    // The click comes back only after the modal dialog has closed, so `cancelled` can be checked
    // right after it.
    Click(frame->configButton);
    canceller.Stop();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Shell().ConfigLoaded, 0);
    EXPECT_EQ(Shell().ContestNumber, 1);
    EXPECT_EQ(ReadFile(dir.file("rd2024/QuonLog.CF3")).size(), 3240u);

    // Destroy may put off the deletion, so events are run until the frame is gone, before TearDown
    // resets the state it uses.
    frame->Destroy();
    PumpEvents(100);
}

// VK Shires: the Home Shire typed before the category is picked stays; a
// Save without one, and a Save with an own call that is no call sign, each
// say why they are refused.
TEST_F(ConfigDialogUi, VkShiresKeepsTheTypedShireAndEveryRefusalSaysWhy)
{
    settings->Write(Key::SelectConfigPath, folder);
    CnfgDialog& d = Open();
    d.Show();
    ChooseText(d.contestChoice, NameOf(8));
    Type(d.callSignText, wxT("VK3ABC"));
    ASSERT_NE(d.shireText, nullptr);
    Type(d.shireText, wxT("MEL"));
    ASSERT_NE(d.categoryChoice, nullptr);
    ChooseText(d.categoryChoice, wxT("Single-Op      "));
    // Picking the category can replace the shire field, so the pointer is checked anew before its
    // text is compared.
    ASSERT_NE(d.shireText, nullptr);
    EXPECT_EQ(d.shireText->GetValue(), wxT("MEL"));

    // The own call as a slip of the tongue: refused with a message.
    Type(d.callSignText, wxT("VK3ABC/TMP/NEWC2"));
    // Emptied before each Save so that the count of one belongs to that Save alone.
    asker.asked.clear();
    Click(d.saveButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(config_texts::InvalidCallSign));
    EXPECT_TRUE(d.IsShown());

    // No home shire: refused with a message.
    Type(d.callSignText, wxT("VK3ABC"));
    ASSERT_NE(d.shireText, nullptr);
    Type(d.shireText, wxEmptyString);
    asker.asked.clear();
    Click(d.saveButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(config_texts::NoHomeShire));
    EXPECT_TRUE(d.IsShown());
    EXPECT_FALSE(FileExists(dir.file("rd2024/QuonLog.CF3")));
}

namespace {

// One key as the operator presses it on `control` (pointer over it, focus
// in it), then a quarter of a second before the next.
void PressOn(wxWindow* control, int key)
{
    wxUIActionSimulator sim;
    sim.MouseMove(control->GetScreenPosition() + wxPoint(8, 8));
    PumpEvents(50);
    control->SetFocus();
    // A simulated key goes to whichever window has the focus, so the focus change must be
    // processed before the key is sent.
    PumpEvents(200);
    sim.Char(key);
    PumpEvents(250);
}

}  // namespace

// ARRL DX, CQ WW, WPX, Oceania DX and All Asian: "CW" ticked and a category
// picked, in either order, with real keys a quarter of a second apart.  The
// page shows, and Save reads, CW, the CW weekend and the category.
TEST_F(ConfigDialogUi, ModeAndCategoryStayWhateverTheOrderOfTheKeys)
{
    for (const int contest : {14, 12, 13, 10, 20}) {
        for (const bool modeFirst : {true, false}) {
            SCOPED_TRACE(std::string(PaddedContestName(contest)) + (modeFirst ? ": mode first" : ": category first"));
            // Each of the ten passes, five contests in two orders, starts from a fresh dialog and
            // a newly written record, so no choice carries over from the pass before.
            dialog.reset();
            PumpEvents(20);
            WriteRecord(contest, "VK3ABC", "(Select Category)");
            CnfgDialog& d = Open();
            d.Show();
            d.Raise();
            PumpEvents(300);
            ASSERT_NE(d.modeRadio, nullptr);
            ASSERT_EQ(d.modeRadio->GetStringSelection(), wxT("PH"));
            const wxString phoneDate = d.startDateText->GetValue();
            ASSERT_NE(d.categoryChoice, nullptr);
            // The row is remembered before any input. One press of the down key must end exactly
            // one row further, even if the mode change rebuilds the page.
            const int categoryRow = d.categoryChoice->GetSelection();

            // "CW " is clicked: the left button of the box, in its lower part.
            auto tickCw = [&d] {
                // The point scales with the height of the box: 48 pixels high gives y = 32, below
                // the title and on the row of buttons.
                const wxPoint at(20, d.modeRadio->GetSize().y * 2 / 3);
                wxUIActionSimulator sim;
                sim.MouseMove(d.modeRadio->GetScreenPosition() + at);
                PumpEvents(250);
                sim.MouseClick();
                PumpEvents(250);
            };
            auto nextCategory = [&d] { PressOn(d.categoryChoice, WXK_DOWN); };
            if (modeFirst) {
                tickCw();
                nextCategory();
            } else {
                nextCategory();
                tickCw();
            }

            ASSERT_NE(d.modeRadio, nullptr);
            EXPECT_EQ(d.modeRadio->GetStringSelection(), wxT("CW "));
            EXPECT_NE(d.startDateText->GetValue(), phoneDate);
            ASSERT_NE(d.categoryChoice, nullptr);
            EXPECT_EQ(d.categoryChoice->GetSelection(), categoryRow + 1);
            // Save works from these entries, so they are compared with the controls on the page.
            // An entry that is missing becomes an empty string and fails the comparison.
            const SaveEntries entries = d.ReadEntries();
            EXPECT_EQ(entries.mode.value_or(wxString()), wxT("CW "));
            EXPECT_EQ(entries.startDate.value_or(wxString()), d.startDateText->GetValue());
            EXPECT_EQ(entries.category.value_or(wxString()), d.categoryChoice->GetString(categoryRow + 1));
            // The CW weekend the calendar gives for the contest.
            EXPECT_EQ(d.startDateText->GetValue(), DefaultStartDate(DescriptorOf(contest), wxT("CW "), wxString()));
        }
    }
}
