/*
 * Drives the locator dialog as a user would: text goes into its entry field and the save button is
 * clicked through its event handler. A rejected list leaves an error label and an empty result; a
 * corrected one removes the label, fills the caller's string and ends the modal loop.
 */
#include "core/loctr_picker_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

class LoctrPickerUiTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
};

}  // namespace

TEST_F(LoctrPickerUiTest, TheLocatorDialogChecksWhatIsTyped)
{
    wxString result = wxT("old");
    GetLoctrDialog dialog(nullptr);
    dialog.DoGetLoctr(&result);
    EXPECT_EQ(dialog.GetTitle(), wxT("Get New Maidenhead Locators"));
    EXPECT_EQ(dialog.currentLocators->GetValue(), wxString());  // no contest database

    dialog.newLocators->ChangeValue(wxT("qf22; qf23"));
    Click(dialog.saveButton);
    ASSERT_NE(dialog.errorLabel, nullptr);
    EXPECT_EQ(dialog.errorLabel->GetLabel(), wxT("Format Error:   "));
    EXPECT_EQ(result, wxString());

    dialog.newLocators->ChangeValue(wxT("qf22;qf23 "));
    // ShowModal blocks until the dialog ends, so the click is queued first and runs inside its
    // loop.
    dialog.CallAfter([&dialog] { Click(dialog.saveButton); });
    EXPECT_EQ(dialog.ShowModal(), 5008);
    EXPECT_EQ(dialog.errorLabel, nullptr);
    EXPECT_EQ(result, wxT("qf22;qf23"));
}
