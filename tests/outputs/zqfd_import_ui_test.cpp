// The field-day text-log import dialog on a real display: the path typed
// with keys, Import File stores the listing's rows, re-scores and reports,
// and the dialog stays open until Esc.
#include "core/config_record.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/zqfd_import_ui.h"
#include "support/simulated_keys_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>
#include <wx/wxsqlite3.h>

#include <string>

using namespace testing_support;

namespace {

const char* const Listing =
    "\n\f\n\tTarquell Field Day Contest 2026\t\tCallsign:   VK3ABC\n"
    "        01:00   14    CW   VK2AA         599001    599002     2        \n"
    "        00:30   50   SSB   VK2BB         59002     59003      4      12   QF33AB\n"
    "        25:00   14    CW   VK2CC         599003    599004     2        \n";

class ZqImportUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tooltips are a setting of the whole wxWidgets application, so TearDown has to turn them
        // on again for the tests that follow.
        wxToolTip::Enable(false);
        ResetShellState();
        Shell().ContestFolder = dir.wxPath();
        Shell().ConfigFolder = dir.wxPath();
        Shell().ContestNumber = 5;
        Config().cf_ContestNo = 5;
        SetField(Config().cf_DbType, wxT("Locl"));
        SetField(Config().cf_OwnCall, wxT("VK3ABC"));
        SetField(Config().cf_BaseCall, wxT("VK3ABC"));
        SetField(Config().cf_StartDate, wxT("2026-10-10"));
        SetField(Config().cf_ActvLctr, wxT("QF22AB"));
        OpenLogTable();
        FreeContestDb();
    }
    void TearDown() override
    {
        // Pending events run while the contest database and the shell state still stand; only then
        // are the two reset.
        PumpEvents(20);
        ResetContestDb();
        ResetShellState();
        wxToolTip::Enable(true);
    }

    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
};

// ProcessEvent runs the button's handler before it returns, so the import is over when Click comes
// back and the checks can follow at once.
void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

}  // namespace

TEST_F(ZqImportUi, TypedPathImportsReportsAndStaysOpen)
{
    const std::string path = dir.file("listing.txt");
    WriteFile(path, Listing);
    ZQTextImport d(nullptr);
    d.DoZQTextImport();
    EXPECT_EQ(d.GetTitle(), wxT("Import Text Log File"));
    EXPECT_EQ(d.browseButton->GetLabel(), wxT("Browse"));
    EXPECT_EQ(d.viewImportButton->GetLabel(), wxT("View Import"));
    EXPECT_EQ(d.importFileButton->GetLabel(), wxT("Import File"));
    EXPECT_EQ(d.cancelButton->GetId(), 6229);
    d.Show();
    PumpEvents(200);
    // Typed keys go to the control that has the focus, so the field takes it and events are pumped
    // before the typing starts. The ASSERT on the value below ends the test if a key was lost on
    // the way.
    d.pathText->SetFocus();
    PumpEvents(100);
    TypeKeys(path.c_str());
    PumpEvents(100);
    ASSERT_EQ(d.pathText->GetValue(), wxString::FromUTF8(path));
    Click(d.importFileButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].caption, wxT("Import Text Log File"));
    EXPECT_EQ(std::string(asker.asked[0].text.utf8_str()),
              "2 contacts imported from " + path + ".\n\nLines skipped:\nLine 6: bad time \"25:00\"\n");
    {
        ContestDbUse use;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_zDTime, sql_Band, sql_callSign, sql_Name FROM contLog ORDER BY sql_rowId;");
        ASSERT_TRUE(rs.NextRow());
        EXPECT_EQ(rs.GetAsString(0), wxT("2026-10-10 01:00:00"));
        ASSERT_TRUE(rs.NextRow());
        // 00:30 is earlier than the 01:00 before it, so this contact moves a day on from
        // cf_StartDate, to 2026-10-11. Its 50 is stored as the 6 m label and its locator in
        // sql_Name.
        EXPECT_EQ(rs.GetAsString(0), wxT("2026-10-11 00:30:00"));
        EXPECT_EQ(rs.GetAsString(1), wxT("  6 m "));
        EXPECT_EQ(rs.GetAsString(3), wxT("QF33AB"));
        EXPECT_FALSE(rs.NextRow());
    }
    EXPECT_TRUE(d.IsShown());  // the dialog stays open
    d.Raise();
    d.pathText->SetFocus();
    PumpEvents(100);
    PressKey(WXK_ESCAPE);
    PumpEvents(100);
    EXPECT_EQ(d.GetReturnCode(), 5101);
}
