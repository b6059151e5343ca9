// The "IMPORTING..." progress dialog of the imports on a real display: it
// shows at the first step, steps to the end, closes before any question of
// the import, and its Cancel stops the import.
#include "core/import_progress_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/progdlg.h>

using namespace testing_support;

namespace {

wxButton* CancelButton(wxWindow* dialog)
{
    for (wxWindow* child : dialog->GetChildren())
        if (auto* button = wxDynamicCast(child, wxButton); button && button->GetId() == wxID_CANCEL)
            return button;
    return nullptr;
}

}  // namespace

TEST(ImportProgressUi, ShowsStepsClosesForQuestionsAndCancels)
{
    ScriptedAsker asker;
    {
        ImportProgressDialog progress;
        EXPECT_EQ(ImportProgressDialog::Current(), nullptr);  // nothing before the first step
        ASSERT_TRUE(progress.Step(0, 300));
        wxProgressDialog* shown = ImportProgressDialog::Current();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTitle(), wxT("IMPORTING..."));
        EXPECT_EQ(shown->GetMessage(), wxT(" Please wait. . ............."));
        EXPECT_EQ(shown->GetRange(), 100);
        EXPECT_TRUE(progress.Step(150, 300));
        EXPECT_EQ(shown->GetValue(), 50);
        PumpEvents(50);

        // A question of the import closes the dialog first; it is answered
        // by the asker that was in force.
        EXPECT_EQ(CurrentAsker().Ask(wxT("Continue?"), wxT("Import"), AskYesNo), Answer::No);
        EXPECT_EQ(ImportProgressDialog::Current(), nullptr);
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, wxT("Continue?"));

        // The next step shows it again; Cancel stops the import.
        ASSERT_TRUE(progress.Step(200, 300));
        shown = ImportProgressDialog::Current();
        ASSERT_NE(shown, nullptr);
        wxButton* cancel = CancelButton(shown);
        ASSERT_NE(cancel, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        click.SetEventObject(cancel);
        cancel->GetEventHandler()->ProcessEvent(click);
        EXPECT_FALSE(progress.Step(250, 300));
        EXPECT_TRUE(progress.Cancelled());
        EXPECT_EQ(ImportProgressDialog::Current(), nullptr);
        EXPECT_FALSE(progress.Step(300, 300));
    }
    // The asker in force before is back.
    CurrentAsker().Ask(wxT("After"), wxT("Import"), AskOk);
    EXPECT_EQ(asker.asked.size(), 2u);
}
