// The "ADIF File I/O" dialog: its form in the plain, memorial VHF-UHF and
// station-log cases, Browse with its settings, View Import, an export that
// is viewed, and an import with each matching choice.
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_dialog_ui.h"
#include "support/db_fixture.h"
#include "support/operator_events_ui.h"
#include "support/screenshot_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

#include <memory>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Each test runs against its own settings and a contest log, with the file viewer replaced by a
// recorder and ScriptedAsker standing by to answer and record questions. Tests build an
// ADIFDialog, call DoADIF to lay out its form and then drive the controls directly.
class AdifDialogUiTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        // The shell gets a raw pointer to settings this fixture owns, so TearDown must clear it
        // before the unique_ptr is destroyed.
        Shell().AppConfig = settings.get();
        UseContest(1);
        OpenLogTable();
        FreeContestDb();
        // The viewer is a static member shared by all dialogs, and this lambda captures the
        // fixture. Left in place after the test it would write into a dead object.
        ADIFDialog::fileViewer = [this](wxWindow*, const wxString& path, const wxString& title) {
            viewed.push_back(title + wxT("|") + path);
        };
    }
    void TearDown() override
    {
        ADIFDialog::fileViewer = savedViewer;
        ADIFDialog::filePicker = savedPicker;
        Shell().AppConfig = nullptr;
        ContestFolderTest::TearDown();
    }
    // The contest number is kept in two places and the name in a third; all three must change
    // together, and before a dialog is built, since the form depends on them.
    void UseContest(int contest)
    {
        Shell().ContestNumber = contest;
        Config().cf_ContestNo = contest;
        SetField(Config().cf_Contest, W(PaddedContestName(contest)));
    }
    int Rows()
    {
        ContestDbUse use;
        return use.db().ExecuteScalar("SELECT count(*) FROM contLog;");
    }
    // Looks through direct children only and compares the whole text, line breaks included.
    bool HasLabel(wxWindow* parent, const char* text)
    {
        for (wxWindow* w : parent->GetChildren())
            if (dynamic_cast<wxStaticText*>(w) && w->GetLabel() == W(text))
                return true;
        return false;
    }

    // These initialisers run when the fixture is constructed, before SetUp installs the recorder,
    // so they hold the original functions.
    ADIFDialog::FileViewer savedViewer = ADIFDialog::fileViewer;
    ADIFDialog::FilePicker savedPicker = ADIFDialog::filePicker;
    std::unique_ptr<Settings> settings;
    ScriptedAsker asker;
    std::vector<wxString> viewed;
};

}  // namespace

// Contests 1, 6 and 27 stand for the plain, memorial VHF-UHF and station-log forms. Controls that
// a form lacks stay null, which is how the test tells the forms apart.
TEST_F(AdifDialogUiTest, FormOfEachKindOfContest)
{
    {
        ADIFDialog dialog(nullptr);
        dialog.DoADIF();
        EXPECT_EQ(dialog.GetTitle(), W("ADIF File I/O"));
        EXPECT_EQ(dialog.importFromRadio, nullptr);
        EXPECT_EQ(dialog.exportAllCheck, nullptr);
        EXPECT_TRUE(HasLabel(&dialog, "Records matching call sign,\n band, date, and time?:"));
        EXPECT_TRUE(HasLabel(&dialog, "(Any existing ADIF file by that name will be over-written!)"));
        EXPECT_EQ(dialog.matchRadio->GetCount(), 3u);
        // Index 0 is Skip, so a form left as it opens adds no duplicates.
        EXPECT_EQ(dialog.matchRadio->GetSelection(), 0);
        EXPECT_EQ(dialog.exportNameText->GetValue(), W("ADIFEXP"));
        EXPECT_EQ(dialog.createButton->GetPosition(), wxPoint(450, 430));
        EXPECT_EQ(dialog.cancelButton->GetLabel(), W("Cancel"));
        ScreenshotIfAsked(dialog, "adif_dialog");
    }
    {
        UseContest(6);
        ADIFDialog dialog(nullptr);
        dialog.DoADIF();
        ASSERT_NE(dialog.importFromRadio, nullptr);
        EXPECT_EQ(dialog.importFromRadio->GetString(0), W("VHF-UHF"));
        EXPECT_TRUE(HasLabel(&dialog, "Import from?:"));
        EXPECT_TRUE(HasLabel(&dialog, "Matching records?:"));
    }
    {
        UseContest(27);
        ADIFDialog dialog(nullptr);
        dialog.DoADIF();
        ASSERT_NE(dialog.exportAllCheck, nullptr);
        ASSERT_NE(dialog.exportDateText, nullptr);
        EXPECT_FALSE(HasLabel(&dialog, "This export is intended for transfer of contact data to a\nmaster log for a "
                                       "multi station group\nAND/OR to your normal station log if you want it to also\n"
                                       "include your contest contacts."));
        ScreenshotIfAsked(dialog, "adif_dialog_station_log");
        // A date is typed first so that the tick can be seen to clear it. Unticking enables the
        // field again but does not bring the date back.
        dialog.exportDateText->SetValue(W("2024-01-01"));
        Tick(dialog.exportAllCheck, true);
        EXPECT_EQ(dialog.exportDateText->GetValue(), W(""));
        EXPECT_FALSE(dialog.exportDateText->IsEnabled());
        Tick(dialog.exportAllCheck, false);
        EXPECT_TRUE(dialog.exportDateText->IsEnabled());
        EXPECT_EQ(dialog.exportDateText->GetValue(), W(""));

        // A bad start date: told, nothing written.
        dialog.exportDateText->SetValue(W("2024-02-30"));
        // 30 February has the right shape but is no day of the calendar, so a check of the digits
        // alone would let it through.
        Click(dialog.createButton);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W("Invalid Start Date specification!"));
        EXPECT_FALSE(FileExists(dir.file("ADIFEXP.ADI")));
    }
}

TEST_F(AdifDialogUiTest, BrowseRemembersAndViewImportShowsTheFile)
{
    std::vector<wxString> offered;
    // The new entry is pushed before the size is tested, so the first call returns a path and the
    // second an empty string, which means cancelled.
    ADIFDialog::filePicker = [&offered, this](wxWindow*, const wxString&, const wxString& folder,
                                              const wxString& file, const wxString& wildcard) {
        offered.push_back(folder + wxT("|") + file);
        EXPECT_EQ(wildcard, W("ADIF files (*.adi;*.ADI)|*.adi;*.ADI|All Files (*.*)|*.*"));
        return offered.size() == 1 ? dir.wxPath() + wxT("/logs/a.adi") : wxString();
    };
    ADIFDialog dialog(nullptr);
    dialog.DoADIF();
    Click(dialog.viewImportButton);  // empty path: a beep only
    EXPECT_TRUE(viewed.empty());

    Click(dialog.browseButton);
    EXPECT_EQ(dialog.importPathText->GetValue(), dir.wxPath() + wxT("/logs/a.adi"));
    // The chosen path is stored in two parts: the folder without a closing slash, and the bare
    // file name.
    EXPECT_EQ(settings->Read(SettingKey{"/Import1/Path", ""}), dir.wxPath() + wxT("/logs"));
    EXPECT_EQ(settings->Read(SettingKey{"/Import1/File", ""}), W("a.adi"));
    Click(dialog.browseButton);  // cancelled: nothing changes
    ASSERT_EQ(offered.size(), 2u);
    // The second picker opens where the first one ended, which shows that the remembered folder
    // and file are used again.
    EXPECT_EQ(offered[1], dir.wxPath() + wxT("/logs|a.adi"));
    EXPECT_EQ(dialog.importPathText->GetValue(), dir.wxPath() + wxT("/logs/a.adi"));

    Click(dialog.viewImportButton);
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0], W("Import File Display|") + dir.wxPath() + wxT("/logs/a.adi"));
}

TEST_F(AdifDialogUiTest, ExportThenViewEndsTheDialog)
{
    {
        ContestDbUse use;
        InsertContactColumns(use.db(),
                             {{"sql_callSign", W("VK3ABC")}, {"sql_homeSign", W("VK3ABC")},
                              {"sql_zDTime", W("2024-08-17 06:05:04")}, {"sql_Band", W(" 20 m ")},
                              {"sql_Mode", W("SSB")}, {"sql_Seq", W("")}},
                             1700000000);
    }
    ADIFDialog dialog(nullptr);
    dialog.DoADIF();
    dialog.exportNameText->SetValue(W("my log.txt"));
    asker.Queue(Answer::Yes);
    // The click is queued so that it runs inside the event loop of ShowModal; made earlier, it
    // would try to end a dialog that is not yet modal. Capturing the dialog by reference works
    // because ShowModal returns before it leaves scope.
    dialog.CallAfter([&dialog] { Click(dialog.createButton); });
    EXPECT_EQ(dialog.ShowModal(), 5101);
    // The typed "my log.txt" loses its blank, goes to upper case and has its extension replaced by
    // ADI.
    const wxString path = dir.wxPath() + wxT("/MYLOG.ADI");
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text,
              W("Export to file\n\n") + path + W("\n\nin ADIF format!\n\n      View Export File?"));
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0], W("Exported ADIF File|") + path);
    EXPECT_NE(ReadFile(dir.file("MYLOG.ADI")).find("<Call:6>VK3ABC "), std::string::npos);
}

// The log is not emptied between the passes, so their order matters: Skip fills the empty log with
// 2 rows, Replace swaps those 2 for 2 new ones, and Import adds 2 more without matching, giving 4.
TEST_F(AdifDialogUiTest, ImportWithEachChoiceEndsWithRebuild)
{
    const std::string path = dir.file("in.adi");
    WriteFile(path, "<CONTEST_ID:15>Remembrance Day<EOH>"
                    "<call:6>VK3ABC<band:3>20m<qso_date:8>20240817<time_on:4>0102<mode:3>SSB<eor>"
                    "<call:5>VK2BB<band:3>40m<qso_date:8>20240817<time_on:4>0103<mode:2>CW<eor>");
    const int expectedRows[] = {2, 2, 4};  // Skip, Replace, Import
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(choice);
        ADIFDialog dialog(nullptr);
        dialog.DoADIF();
        // Clicked outside the modal loop on purpose: with no path, the handler must return before
        // it asks or ends anything.
        Click(dialog.importButton);  // empty path: a beep, nothing asked
        EXPECT_TRUE(asker.asked.empty());
        dialog.importPathText->SetValue(W(path.c_str()));
        dialog.matchRadio->SetSelection(choice);
        dialog.CallAfter([&dialog] { Click(dialog.importButton); });
        // A finished import ends with a different code from the 5101 that Esc and a viewed export
        // give, so the caller can tell them apart.
        EXPECT_EQ(dialog.ShowModal(), 5008);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_TRUE(asker.asked[0].text.StartsWith(W("Number of Records:\n\nin File: 2,")));
        EXPECT_EQ(Rows(), expectedRows[choice]);
        // The next pass expects an empty list before its import and exactly one message after it.
        asker.asked.clear();
    }
}

TEST_F(AdifDialogUiTest, EscEndsTheDialog)
{
    ADIFDialog dialog(nullptr);
    dialog.DoADIF();
    dialog.CallAfter([&dialog] {
        // wxWidgets sends the char hook event before the ordinary key events, so Esc is caught
        // whichever control has the focus. The key code is set through the public member.
        wxKeyEvent esc(wxEVT_CHAR_HOOK);
        esc.m_keyCode = WXK_ESCAPE;
        dialog.GetEventHandler()->ProcessEvent(esc);
    });
    EXPECT_EQ(dialog.ShowModal(), 5101);
}
