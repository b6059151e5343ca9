#include "core/shire_picker_ui.h"
#include "core/shiredb.h"
#include "support/screenshot_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void Pick(wxListBox* list, int index)
{
    list->SetSelection(index);
    wxCommandEvent pick(wxEVT_LISTBOX, list->GetId());
    pick.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(pick);
}

void MakeShireDb(const std::string& path)
{
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(path));
    db.ExecuteUpdate("CREATE TABLE shireTbl ( shire_rowId INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "shire_shireCode TEXT, shire_shireName TEXT, shire_stateName TEXT, shire_stateId INTEGER );");
    db.ExecuteUpdate("INSERT INTO shireTbl (shire_shireCode, shire_shireName, shire_stateName, shire_stateId) VALUES "
                     "('ZWY', 'Wyndham', 'Vic', 3), ('AMB', 'Melbourne', 'Vic', 3), ('BAL', 'Ballarat', 'Vic', 3), "
                     "('QSY', 'Sydney', 'NSW', 2), ('DAR', 'Darwin', 'NT ', 8);");
    db.Close();
}

class ShirePickerUiTest : public ::testing::Test {
protected:
    void SetUp() override { ResetShireDbNotice(); }
    void TearDown() override { ResetShireDbNotice(); }
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
};

}  // namespace

TEST_F(ShirePickerUiTest, PicksSeveralShiresOfTheCallsState)
{
    MakeShireDb(dir.file("Shire.db3"));
    wxString result = wxT("old");
    GetShireDialog dialog(nullptr, dir.wxPath());
    dialog.DoGetShire(64, wxT("MEL,GEE"), wxT("VK3ABC"), wxT("VK Shires"), &result);
    EXPECT_EQ(dialog.GetTitle(), wxT("Get New Shires for Activation"));
    EXPECT_EQ(dialog.stateChoice->GetStringSelection(), wxT("Vic"));
    ASSERT_EQ(dialog.shireList->GetCount(), 3u);
    EXPECT_TRUE(dialog.shireList->GetString(0).StartsWith(wxT("Ballarat ")));
    EXPECT_TRUE(dialog.shireList->GetString(0).EndsWith(wxT(" BAL")));
    EXPECT_EQ(dialog.countLabel->GetLabel(), wxT("No.of Shires: 3"));
    EXPECT_EQ(dialog.promptLabel->GetLabel(), wxT("Select addit'nl one or more Shires:"));
    ScreenshotIfAsked(dialog, "shire_dialog");

    // Save with nothing chosen stays open.
    Click(dialog.saveButton);
    EXPECT_EQ(result, wxT("old"));

    Pick(dialog.shireList, 2);  // Wyndham
    Pick(dialog.shireList, 0);  // Ballarat
    EXPECT_EQ(dialog.selectedLabel->GetLabel(), wxT("Selected: 2     "));
    EXPECT_FALSE(dialog.orderRadio->IsEnabled());  // a new order would drop the choice

    dialog.CallAfter([&dialog] { Click(dialog.saveButton); });
    EXPECT_EQ(dialog.ShowModal(), 5008);
    EXPECT_EQ(result, wxT("BAL,ZWY,"));  // list order, each with a comma
    EXPECT_TRUE(asker.asked.empty());
}

TEST_F(ShirePickerUiTest, OtherStatesAndOrdersAndAMissingDatabase)
{
    MakeShireDb(dir.file("Shire.db3"));
    wxString result;
    GetShireDialog dialog(nullptr, dir.wxPath());
    dialog.DoGetShire(128, wxEmptyString, wxT("W1AW"), wxEmptyString, &result);
    EXPECT_EQ(dialog.stateChoice->GetStringSelection(), wxT("All"));
    EXPECT_EQ(dialog.shireList->GetCount(), 5u);
    EXPECT_EQ(dialog.promptLabel->GetLabel(), wxT("Select Shire being Worked:"));

    dialog.orderRadio->SetSelection(1);
    wxCommandEvent order(wxEVT_RADIOBOX, dialog.orderRadio->GetId());
    order.SetEventObject(dialog.orderRadio);
    dialog.orderRadio->GetEventHandler()->ProcessEvent(order);
    EXPECT_TRUE(dialog.shireList->GetString(1).EndsWith(wxT("AMB")));  // NSW first, then Vic by code

    dialog.stateChoice->SetSelection(7);
    wxCommandEvent state(wxEVT_CHOICE, dialog.stateChoice->GetId());
    state.SetEventObject(dialog.stateChoice);
    dialog.stateChoice->GetEventHandler()->ProcessEvent(state);
    ASSERT_EQ(dialog.shireList->GetCount(), 1u);
    Pick(dialog.shireList, 0);
    Click(dialog.saveButton);
    EXPECT_EQ(result, wxT("DAR,"));
    EXPECT_EQ(dialog.GetReturnCode(), 5008);

    ASSERT_EQ(std::remove(dir.file("Shire.db3").c_str()), 0);
    GetShireDialog empty(nullptr, dir.wxPath());
    empty.DoGetShire(32, wxEmptyString, wxT("VK3ABC"), wxEmptyString, &result);
    EXPECT_EQ(empty.shireList->GetCount(), 0u);
    ASSERT_EQ(asker.asked.size(), 1u);  // told, not ended
    EXPECT_EQ(asker.asked[0].caption, wxT("Shire Database"));

    // A damaged file: an empty list and the one notice naming the damage.
    WriteFile(dir.file("Shire.db3"), "SQLite format 3" + std::string(1, '\0') + std::string(84, '\x01'));
    asker.asked.clear();
    GetShireDialog damaged(nullptr, dir.wxPath());
    damaged.DoGetShire(128, wxEmptyString, wxT("VK3ABC"), wxEmptyString, &result);
    EXPECT_EQ(damaged.shireList->GetCount(), 0u);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The shire database\n\n"))) << asker.asked[0].text;
    EXPECT_NE(asker.asked[0].text.Find(wxT("cannot be read: ")), wxNOT_FOUND) << asker.asked[0].text;
}
