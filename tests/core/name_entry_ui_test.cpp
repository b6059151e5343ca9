#include "core/browser_launcher.h"
#include "core/namedb.h"
#include "core/name_entry_ui.h"
#include "core/names_list.h"
#include "core/names_list_ui.h"
#include "support/screenshot_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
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

void Type(wxTextCtrl* field, const wxString& text)
{
    field->ChangeValue(text);
    field->SetInsertionPointEnd();
    field->MarkDirty();
    wxCommandEvent change(wxEVT_TEXT, field->GetId());
    change.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(change);
}

void Select(wxListBox* list, int index)
{
    list->SetSelection(index);
    wxCommandEvent pick(wxEVT_LISTBOX, list->GetId());
    pick.SetEventObject(list);
    pick.SetInt(index);
    list->GetEventHandler()->ProcessEvent(pick);
}

class RecordingLauncher : public BrowserLauncher {
public:
    RecordingLauncher() { SetBrowserLauncher(this); }
    ~RecordingLauncher() override { SetBrowserLauncher(nullptr); }
    bool Open(const wxString& url) override
    {
        urls.push_back(url);
        return true;
    }
    std::vector<wxString> urls;
};

class NameEntryUiTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
};

}  // namespace

TEST_F(NameEntryUiTest, ANameAddedInTheDialogIsFoundForTheCall)
{
    NameDBDialog dialog(nullptr);
    dialog.DoNameDB(wxT("VK3OB"), wxT("QF22NG pat o'brien"));
    EXPECT_EQ(dialog.GetTitle(), wxT("Add New Call Sign & Name to NameDB."));
    EXPECT_EQ(dialog.callText->GetValue(), wxT("VK3OB"));
    EXPECT_FALSE(dialog.callText->IsEnabled());
    EXPECT_EQ(dialog.newName->GetValue(), wxT("Pat o'brien"));
    EXPECT_EQ(dialog.newLocator->GetValue(), wxT("QF22ng"));
    EXPECT_TRUE(dialog.saveButton->IsEnabled());
    EXPECT_EQ(dialog.cancelButton->GetPosition(), wxPoint(540, 260));
    ScreenshotIfAsked(dialog, "name_entry_dialog");

    // Typing: a blank at the end of the name goes at once, the first letter is raised.
    Type(dialog.newName, wxT("pat O'Brien "));
    EXPECT_EQ(dialog.newName->GetValue(), wxT("Pat O'Brien"));
    Type(dialog.newLocation, wxT("Wagga Wagga"));
    Type(dialog.newLocator, wxT("qf2"));
    EXPECT_EQ(dialog.newLocator->GetValue(), wxT("QF2"));

    Click(dialog.saveButton);  // QF2 is no locator
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("Invalid Locator!"));
    EXPECT_EQ(dialog.newName->GetValue(), wxT("Pat O'Brien"));

    Type(dialog.newLocator, wxT("QF22ng"));
    Click(dialog.saveButton);
    EXPECT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(dialog.callText->GetValue(), wxString());
    EXPECT_EQ(dialog.newName->GetValue(), wxString());
    EXPECT_FALSE(dialog.saveButton->IsEnabled());

    NameDB names(false);
    EXPECT_EQ(names.Lookup(wxT("VK3OB"), true), wxT("QF22ng;Pat O'Brien;Wagga Wagga"));
    EXPECT_EQ(names.Lookup(wxT("VK3OB/P"), false), wxT(";Pat O'Brien"));

    // A new opening shows the stored entry.
    NameDBDialog again(nullptr);
    again.DoNameDB(wxT("VK3OB"), wxEmptyString);
    EXPECT_TRUE(again.hasEntry);
    EXPECT_EQ(again.oldName->GetValue(), wxT("Pat O'Brien"));
    EXPECT_EQ(again.oldLocation->GetValue(), wxT("Wagga Wagga"));
}

TEST_F(NameEntryUiTest, ASaveIntoADamagedNameDatabaseKeepsWhatWasTyped)
{
    const std::string damaged = "SQLite format 3" + std::string(200, 'x');
    WriteFile(dir.file("Name.db3"), damaged);
    NameDBDialog dialog(nullptr);
    dialog.DoNameDB(wxT("VK3OB"), wxT("QF22NG pat"));
    ASSERT_EQ(asker.asked.size(), 1u);  // told once, by the look-up
    EXPECT_FALSE(dialog.hasEntry);

    Click(dialog.saveButton);
    ASSERT_EQ(asker.asked.size(), 2u);  // the save that could not be done
    EXPECT_TRUE(asker.asked[1].text.Contains(wxT("Name.db3"))) << asker.asked[1].text;
    EXPECT_EQ(dialog.callText->GetValue(), wxT("VK3OB"));
    EXPECT_EQ(dialog.newName->GetValue(), wxT("Pat"));
    EXPECT_EQ(dialog.newLocator->GetValue(), wxT("QF22ng"));
    EXPECT_TRUE(dialog.saveButton->IsEnabled());
    EXPECT_EQ(ReadFile(dir.file("Name.db3")), damaged);
}

TEST_F(NameEntryUiTest, TheHomeLocatorButtonOpensTheLookUpPage)
{
    RecordingLauncher browser;
    NameDBDialog dialog(nullptr);
    dialog.DoNameDB(wxT("VK3ABC/P"), wxEmptyString);
    Click(dialog.homeLocatorButton);
    ASSERT_EQ(browser.urls.size(), 1u);
    EXPECT_TRUE(browser.urls[0].EndsWith(wxT("/ham/grid_square.php?Call=VK3ABC"))) << browser.urls[0];
}

TEST_F(NameEntryUiTest, TheNamesListShowsOrdersDeletesAndEnds)
{
    WriteFile(dir.file("Name.txt"), "BEGIN NAME DATA.\nVK3OB:Pat O'Brien:Wagga Wagga:QF44\nVK2AB:Zoe:Albury:QF34ab\n"
                                    "ZL1XX:Andy::RF72\n");
    { NameDB create(true); }

    ShowNamesDialog dialog(nullptr);
    dialog.DoShowNames();
    EXPECT_EQ(dialog.GetTitle(), wxT("Names Database List"));
    ASSERT_EQ(dialog.listBox->GetCount(), 3u);
    EXPECT_TRUE(dialog.listBox->GetString(0).StartsWith(wxT("VK2AB ")));
    EXPECT_TRUE(dialog.listBox->GetString(0).EndsWith(wxT(":2")));
    EXPECT_EQ(dialog.countText->GetLabel(), wxT("No.of Name Entries: 3"));
    EXPECT_FALSE(dialog.deleteButton->IsEnabled());
    ScreenshotIfAsked(dialog, "names_list_dialog");

    // By name: Andy, Pat, Zoe.
    dialog.orderBox->SetSelection(NamesByName);
    wxCommandEvent order(wxEVT_RADIOBOX, dialog.orderBox->GetId());
    order.SetEventObject(dialog.orderBox);
    dialog.orderBox->GetEventHandler()->ProcessEvent(order);
    EXPECT_TRUE(dialog.listBox->GetString(0).StartsWith(wxT("ZL1XX ")));
    EXPECT_TRUE(dialog.listBox->GetString(1).StartsWith(wxT("VK3OB ")));

    Select(dialog.listBox, 1);
    EXPECT_TRUE(dialog.deleteButton->IsEnabled());
    Click(dialog.deleteButton);
    EXPECT_FALSE(dialog.deleteButton->IsEnabled());
    ASSERT_EQ(dialog.listBox->GetCount(), 2u);
    EXPECT_EQ(dialog.countText->GetLabel(), wxT("No.of Name Entries: 2"));
    NameDB names(false);
    EXPECT_EQ(names.Lookup(wxT("VK3OB"), false), wxString());

    dialog.CallAfter([&dialog] { Click(dialog.cancelButton); });
    EXPECT_EQ(dialog.ShowModal(), 5101);
}

TEST_F(NameEntryUiTest, ViewNamesListEndsTheEntryDialogWhenTheListCloses)
{
    NameDBDialog dialog(nullptr);
    dialog.DoNameDB(wxT("VK3OB"), wxT("pat"));
    // The list opens modally over the entry dialog; closing it ends both.
    dialog.CallAfter([&dialog] {
        dialog.CallAfter([] {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* list = dynamic_cast<ShowNamesDialog*>(w))
                    Click(list->cancelButton);
        });
        Click(dialog.viewListButton);
    });
    EXPECT_EQ(dialog.ShowModal(), 5100);
}
