// SP DX on a shown main window from both sides: outside Poland on phone
// with the province pick list, the side warning and the question answered
// No then Yes; in Poland on CW with serials and the warning on a Polish
// call; the score labels of each.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/spdxc.h"
#include "core/cty_import.h"
#include "support/screenshot_ui.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Adds a scripted asker to the window fixture. As a member it exists before the window opens and
// through the whole test, so the save question gets a scripted answer rather than waiting for a
// user.
class SpWindowTest : public ContestWindowTest {
protected:
    // Prepares either side and must run before Open(). The mode needs its padding, as in "CW ".
    // Province B is set for both sides; the station outside still sends serials, which shows that
    // the side flag and not the province decides what is sent.
    void SetUpStation(bool inPoland, const char* mode)
    {
        SetUpContest(SpContestNumber, "Polish DX                ", "All Bands", " 20 m ", mode,
                     "2026-04-04 16:00:00");
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
        const wxString own = inPoland ? W("SP1OWN") : W("DL1OWN");
        SetField(Config().cf_OwnCall, own);
        SetField(Config().cf_BaseCall, own);
        SetField(Config().cf_Country, inPoland ? W("Poland") : W("Fed. Rep. of Germany"));
        SetField(Config().cf_Contnt, W("Eu"));
        SetField(Config().cf_Mode, W("MIX"));
        SetField(Config().cf_PolandName, W("Poland (Eu)"));
        SetField(Config().cf_SpPrvnc, W("B"));
        Config().cf_SpStn = inPoland ? 1 : 0;
        Shell().NextSerial = 1;
    }
    wxString Line1() const { return frame->msgLine1->GetLabel(); }
    wxString Line2() const { return frame->msgLine2->GetLabel(); }
    // Saves the entry as it stands, without typing a received exchange as FinishContact does. The
    // test needs this after a pick from the list and for a second try with the same entry. The
    // grid is refreshed and events are pumped so that the next checks see the result.
    void SaveButton()
    {
        wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
        frame->OnButtonSave(save);
        frame->ReInitGridDo();
        PumpEvents(50);
    }
    ScriptedAsker asker;
};

}  // namespace

TEST_F(SpWindowTest, OutsidePolandPickListWarningAndTheQuestion)
{
    SetUpStation(false, "SSB");
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(Modes(), (std::vector<wxString>{W("CW "), W("SSB")}));
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("SSB"));
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    // The label shows the next serial to send, in spaced digits; after the first contact is saved
    // it must move on to 2.
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    EXPECT_EQ(frame->nmbRcvd->GetToolTipText(), W(texts::SpRcvdTipOther));

    TypeCall("2026-04-04 16:00:00", "sp5abc");
    ASSERT_NE(frame->spListChoice, nullptr);
    // The list has one entry more than the 16 provinces.
    EXPECT_EQ(frame->spListChoice->GetCount(), 17u);
    EXPECT_TRUE(frame->spListChoice->IsEnabled());
    EXPECT_EQ(Line1(), wxString());
    FinishContact("59B");
    EXPECT_EQ(frame->qsoCounter, 1);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));

    // The province picked from the list goes into the received field.
    TypeCall("2026-04-04 16:05:00", "sp6xyz");
    ASSERT_NE(frame->spListChoice, nullptr);
    const int kLetter = frame->spListChoice->FindString(W("K  Podkarpackie"));
    ASSERT_NE(kLetter, wxNOT_FOUND);
    // The handler is called directly, so the event must carry the chosen text itself. From "K
    // Podkarpackie" only the letter goes into the field; with no report typed, the contact relies
    // on the one filled in for the mode.
    wxCommandEvent pick(wxEVT_CHOICE, IdSpListChoice);
    pick.SetString(frame->spListChoice->GetString(static_cast<unsigned>(kLetter)));
    frame->OnSPListChoice(pick);
    EXPECT_EQ(frame->nmbRcvd->GetValue(), W("K"));
    // The province line is brought up to date by the window's tick, not by the pick itself, so the
    // check has to come after it.
    Tick();
    EXPECT_EQ(Line2(), W("Prov:  Podkarpackie"));
    SaveButton();

    TypeCall("2026-04-04 16:10:00", "dl1aa");
    EXPECT_EQ(Line1(), W(texts::SpWarnSpOnly));
    EXPECT_EQ(CallBackground(), *wxYELLOW);
    ASSERT_NE(frame->spListChoice, nullptr);
    EXPECT_FALSE(frame->spListChoice->IsEnabled());
    FinishContact("59C");

    // An unknown province: the question answered No keeps the entry.
    TypeCall("2026-04-04 16:15:00", "sp7aa");
    // No answer is queued here, so the asker says No and the call stays in its field. The save
    // below then works on the same entry, asks a second time and gets the queued Yes.
    FinishContact("59X");
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::SpAskUnknownProvince));
    EXPECT_EQ(Line2(), W(texts::SpErrUnknownProvince));
    EXPECT_EQ(frame->callSign->GetValue(), W("SP7AA"));
    asker.Queue(Answer::Yes);
    SaveButton();
    EXPECT_EQ(asker.asked.size(), 2u);

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("I"), W("i")}));
    EXPECT_EQ(StoredColumn("sql_nPref"), (std::vector<wxString>{W("B"), W("K"), W(""), W("")}));
    EXPECT_EQ(StoredColumn("sql_nmbSent"), (std::vector<wxString>{W("0001"), W("0002"), W("0003"), W("0004")}));

    // With the call field empty the window shows the whole log. B and K are held, so 14 provinces
    // remain, and two counted contacts of 3 points give 6 x 2 = 12.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    ASSERT_NE(frame->summaryText, nullptr);
    EXPECT_NE(frame->summaryText->GetValue().Find(W("To work:  Provincess: 14 ")), wxNOT_FOUND);
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::SpSummaryHeaderOther));
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs     Pnts.\n   2         6"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Provinces:\n       2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n            12"));
    ASSERT_NE(frame->logGrid, nullptr);
    // Counts the rows ending in the key mark. The uncounted and the saved-anyway contact must not
    // carry it, although both sent a letter.
    int marked = 0;  // the two province keys
    for (int row = 0; row < frame->logGrid->GetNumberRows(); ++row)
        marked += frame->logGrid->GetCellValue(row, 0).EndsWith(W(" *")) ? 1 : 0;
    EXPECT_EQ(marked, 2);
    ScreenshotIfAsked(*frame, "spdxc_outside");
}

// Three CW contacts from Poland: Germany for 1 point, the United States for 3 and a Polish call
// for none. The info label stays at the province letter throughout, because no serial is sent.
TEST_F(SpWindowTest, InPolandSerialsAndAPolishCall)
{
    SetUpStation(true, "CW ");
    Open();
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("B"));
    EXPECT_EQ(frame->nmbRcvd->GetToolTipText(), W(texts::SpRcvdTipPoland));

    TypeCall("2026-04-04 16:00:00", "dl1aa");
    EXPECT_EQ(Line1(), wxString());
    // The pick list is not merely disabled on this side, it does not exist, so code shared by both
    // sides must expect a null pointer.
    EXPECT_EQ(frame->spListChoice, nullptr);
    FinishContact("12");

    TypeCall("2026-04-04 16:05:00", "w1aw");
    FinishContact("7");

    TypeCall("2026-04-04 16:10:00", "sp5abc");
    EXPECT_EQ(Line1(), W(texts::SpWarnNonSpOnly));
    EXPECT_EQ(CallBackground(), *wxYELLOW);
    FinishContact("8");
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("B"));
    EXPECT_EQ(frame->qsoCounter, 3);

    EXPECT_EQ(StoredColumn("sql_Status"), (std::vector<wxString>{W(""), W(""), W("I")}));
    // The stored columns are compared untrimmed here: the uncounted contact has a blank for its
    // points, and short serials are padded to four digits.
    EXPECT_EQ(StoredColumn("sql_Points"), (std::vector<wxString>{W("1"), W("3"), W(" ")}));
    EXPECT_EQ(StoredColumn("sql_nmbRcvd"), (std::vector<wxString>{W("0012"), W("0007"), W("0008")}));

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(Line1(), wxString());
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::SpSummaryHeaderPoland));
    // Only counted contacts enter the labels: 1 + 3 = 4 points times two countries gives 8, and
    // Poland adds neither a contact nor a country.
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs     Pnts.\n   2         4"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Countries:\n       2"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             8"));
    ScreenshotIfAsked(*frame, "spdxc_poland");
}
