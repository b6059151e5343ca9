/*
 * Drives the dialog that adds a prefix to the DXCC list, and the country controls built for a call
 * sign, as real wxWidgets windows over a small imported country file. Events are built by hand and
 * sent to a control's handler, so no mouse or keyboard is needed. The fixture first logs one
 * VK9ABC contact under Norfolk I.; a test can then save or escape in the dialog and read that
 * contact's country back by SQL. Where the dialog runs modally, the click or key is queued before
 * ShowModal, which blocks until the dialog ends.
 */
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/dxccdb_ui.h"
#include "core/dxprfx.h"
#include "core/dxprfx_ui.h"
#include "support/db_fixture.h"
#include "support/screenshot_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

using namespace testing_support;

namespace {

// ProcessEvent runs the handler before it returns, so the effects can be checked on the next line.
void Click(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// What the operator's typing leaves in a field, and the change event it sends.
void Type(wxTextCtrl* field, const wxString& text)
{
    // ChangeValue sends no event, unlike SetValue, so the handler sees just the one built below.
    // It also clears the modified flag, which typing would have set; MarkDirty puts that back.
    field->ChangeValue(text);
    field->SetInsertionPointEnd();
    field->MarkDirty();
    wxCommandEvent change(wxEVT_TEXT, field->GetId());
    change.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(change);
}

class PrefixSaveUiTest : public ContestFolderTest {
protected:
    void SetUp() override
    {
        ContestFolderTest::SetUp();
        std::string error;
        // A failed ASSERT leaves SetUp at once, and gtest then skips the test body.
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
        OpenLogTable();
        FreeContestDb();
        ContestDbUse use;
        ContactRow row;
        row.callSign = row.homeSign = wxT("VK9ABC");
        row.Country = wxT("Norfolk I.");
        row.Contnt = wxT("Oc");
        InsertContact(use.db(), row, 1700000000);
    }

    wxString ContactCountry()
    {
        ContestDbUse use;
        wxSQLite3ResultSet rows =
            use.db().ExecuteQuery("SELECT sql_Country FROM contLog WHERE sql_callSign = 'VK9ABC';");
        // A missing row gives an empty string, so the caller's comparison fails instead of reading
        // past the result.
        const wxString country = rows.NextRow() ? rows.GetAsString(0) : wxString();
        rows.Finalize();
        return country;
    }

    ScriptedAsker asker;
    FatalThrows fatal;
};

}  // namespace

TEST_F(PrefixSaveUiTest, AddingAPrefixInTheDialogChangesTheContactsCountry)
{
    DXPrfxDialog dialog(nullptr);
    dialog.DoDXPrfx(wxT("VK9ABC/P"));
    EXPECT_EQ(dialog.GetTitle(), wxT("Add New Prefix/Call Sign to DXCC List."));
    EXPECT_EQ(dialog.prefixText->GetValue(), wxT("VK9ABC"));
    // The count comes from cty_small.dat; another entity in that fixture file changes this line
    // and the label below.
    EXPECT_EQ(dialog.entityList->GetCount(), 14u);
    EXPECT_EQ(dialog.countLabel->GetLabel(), wxT("No. of Countries:  14"));
    EXPECT_FALSE(dialog.viewButton->IsEnabled());  // no "Prefix.txt" yet
    EXPECT_EQ(dialog.saveButton->GetPosition(), wxPoint(520, 150));
    dialog.entityList->SetStringSelection(wxT("Christmas Is. (Oc):  54:  29"));
    ScreenshotIfAsked(dialog, "prefix_dialog");

    // A '/' typed at the end goes (with a bell); small letters become capitals.
    Type(dialog.prefixText, wxT("vk9abc/"));
    EXPECT_EQ(dialog.prefixText->GetValue(), wxT("VK9ABC"));

    // Queued now and run by the modal loop. A click placed after ShowModal would never be reached,
    // as the click is what ends it.
    dialog.CallAfter([&dialog] { Click(dialog.saveButton); });
    EXPECT_EQ(dialog.ShowModal(), 5008);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(ContactCountry(), wxT("Christmas Is."));
    DXCCDB db(false, wxT("test"));
    EXPECT_EQ(db.LookupCountry(wxT("VK9ABC"), 0), wxT("Christmas Is. (Oc)"));
}

TEST_F(PrefixSaveUiTest, SaveWithoutACountryTellsAndStays)
{
    DXPrfxDialog dialog(nullptr);
    dialog.DoDXPrfx(wxT("VK9ABC"));
    // The dialog isn't modal yet, so the refused save is checked directly: one message, and the
    // contact keeps its country.
    Click(dialog.saveButton);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, wxT("No country selected!"));
    EXPECT_EQ(ContactCountry(), wxT("Norfolk I."));

    // Escape is queued for the same reason; its end code 5101 differs from the 5008 of a save.
    dialog.CallAfter([&dialog] {
        wxKeyEvent esc(wxEVT_CHAR_HOOK);
        esc.m_keyCode = WXK_ESCAPE;
        dialog.GetEventHandler()->ProcessEvent(esc);
    });
    EXPECT_EQ(dialog.ShowModal(), 5101);
}

TEST_F(PrefixSaveUiTest, TheCountryControlsFollowTheCall)
{
    wxFrame frame(nullptr, wxID_ANY, wxT("country"), wxDefaultPosition, wxSize(400, 400));
    // The slots carry the windows from one show call to the next: 0 the label, 1 the text, 2 the
    // radio box, 3 the choice. Null means that control isn't there.
    wxWindow* slots[4] = {nullptr, nullptr, nullptr, nullptr};
    DXCCDB db(false, wxT("test"));
    auto show = [&](const char* call, const wxString& current, int mode) {
        return AddCountryControls(db, &frame, &slots[0], &slots[1], &slots[2], &slots[3], 6391, wxPoint(10, 10),
                                  wxString::FromUTF8(call), current, 0, mode);
    };

    EXPECT_EQ(show("VK3ABC", wxEmptyString, 1), wxT("Australia (Oc) 30"));
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(static_cast<wxStaticText*>(slots[0])->GetLabel(), wxT("Country of QSO:"));
    ASSERT_NE(slots[1], nullptr);
    EXPECT_EQ(slots[1]->GetPosition(), wxPoint(15, 30));
    wxWindow* label = slots[0];

    // Two entities: a radio box of both, the current one selected, the text gone.
    EXPECT_EQ(show("VK0ABC", wxT("Macquarie Island (Oc) 30"), 1), wxT("Macquarie Island (Oc) 30"));
    EXPECT_EQ(slots[0], label);  // the label is made once
    EXPECT_EQ(slots[1], nullptr);
    ASSERT_NE(slots[2], nullptr);
    auto* radio = static_cast<wxRadioBox*>(slots[2]);
    EXPECT_EQ(radio->GetId(), 6391);
    EXPECT_EQ(radio->GetString(0), wxT("Heard I. (Af) 39"));
    EXPECT_TRUE(radio->IsItemShown(1));
    EXPECT_FALSE(radio->IsItemShown(2));
    EXPECT_EQ(radio->GetSelection(), 1);
    // Two entities at 23 each plus 10 give a height of 56.
    EXPECT_EQ(radio->GetSize().GetHeight(), 23 * 2 + 10);

    // A station at sea: the note replaces the radio box.
    EXPECT_EQ(show("VK0ABC/MM", wxEmptyString, 1), wxT("Marine Mobile (Mb)"));
    EXPECT_EQ(slots[2], nullptr);
    ASSERT_NE(slots[1], nullptr);
    EXPECT_EQ(slots[1]->GetPosition(), wxPoint(10, 30));

    // The home-country choice.
    EXPECT_EQ(show("VK0ABC", wxEmptyString, 10), wxT("Heard I. (Af)"));
    ASSERT_NE(slots[3], nullptr);
    EXPECT_EQ(static_cast<wxChoice*>(slots[3])->GetCount(), 2u);
    EXPECT_EQ(slots[1], nullptr);
}
