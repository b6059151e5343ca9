// The ALARA and 80 m sprint output dialogs over contacts logged through the
// main window: the review's Output opens the dialog, the form is filled
// with keys, Create writes the expected file, and the next opening offers
// the file for viewing (and, for ALARA, for submission).
#include "contests/contest_window_ui.h"
#include "outputs/alara_dialog_ui.h"
#include "outputs/output_dialog_fixture_ui.h"
#include "outputs/qxs_dialog_ui.h"
#include "review/review_hooks.h"
#include "review/view_ui.h"
#include "support/operator_events_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// An emptied box with the pointer on it and the focus, for keys typed
// through the X server.
void FocusBox(wxTextCtrl* box)
{
    wxUIActionSimulator sim;
    sim.MouseMove(box->GetScreenPosition() + wxPoint(5, 5));
    box->Clear();
    box->SetFocus();
    // Keys go to whichever window has the focus, so the pending focus events are handled before
    // any typing starts.
    PumpEvents(100);
}

// Text typed into a dialog's box through the X server.
void TypeInto(wxTextCtrl* box, const char* text)
{
    // Whatever the box held is replaced, which matters when a form opens already filled.
    FocusBox(box);
    TypeKeys(text);
}

// A static text of `window` reading `text`.
bool HasLabel(wxWindow* window, const wxString& text)
{
    // Looks at direct children only, so a label inside a nested panel would not be found.
    for (wxWindow* child : window->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == text)
            return true;
    return false;
}

// Shared ground for both dialogs: it catches requests to view a file in `viewed` and records
// messages in `asker`. A test calls Start first, logs contacts, then opens a dialog directly or
// through the review's hook.
class AlaraSprintOutputUi : public ContestWindowTest {
protected:
    void SetUp() override
    {
        // A process-wide switch, turned back on in TearDown. The pointer rests on the boxes while
        // they are filled, which is where a tip could open.
        wxToolTip::Enable(false);
        CatchViewedOutput(viewed);
    }
    void TearDown() override
    {
        // The hooks hold lambdas that capture locals of the test body by reference. Those locals
        // are gone by now, so the hooks are cleared before the base class takes the window down.
        ReviewHooks::SetTextLogDialog(DescriptorOf(11), nullptr);
        ReviewHooks::SetTextLogDialog(DescriptorOf(4), nullptr);
        SetAlSubmitDialog(nullptr);
        SetOutputFileViewer(nullptr);
        ContestWindowTest::TearDown();
        wxToolTip::Enable(true);
    }
    // The contest's log and Contest row; the main window shown.
    void Start(int contest, const char* name, const char* category, const char* band, const char* mode,
               const char* utc)
    {
        SetUpContest(contest, name, category, band, mode, utc);
        OpenContestTable();
        FreeContestDb();
        Open();
    }
    // Fills the shown form with keys.
    template <class Dialog>
    void FillForm(Dialog& d)
    {
        TypeInto(d.nameText, "Jo Bloggs");
        TypeInto(d.adrsText[0], "1 Main St");
        TypeInto(d.adrsText[1], "Town");
        // Box 2 is left empty on purpose: the expected files then show a bare indented line
        // between Town and 3000.
        TypeInto(d.adrsText[3], "3000");
        TypeInto(d.eMailText, "jo@example.com");
    }
    std::string File(const char* name) { return ReadFile(dir.file(name)); }

    ScriptedAsker asker;  // "View Output File?" is answered No
    FatalThrows fatal;
    // Path and window title of the last file viewed, joined by a bar.
    wxString viewed;
};

// What the three contacts logged in the ALARA test must give. The score is 5 + 8 = 13, because the
// second contact repeats the first on the same band and mode and shows Duplicate instead of
// points. The signature carries the day first and the time of the last contact, 08:03. Three
// contacts do not fill a group of five, so no group line stands before the end line.
const std::string AlaraFile =
    "                2026  A L A R A  Contest\n\n"
    "        Callsign:       VK2OWN\n\n"
    "        Name:           Jo Bloggs\n\n"
    "        Address:        1 Main St\n"
    "                        Town\n"
    "                        \n"
    "                        3000\n\n"
    "        e-Mail:         jo@example.com\n\n"
    "        Category:       Single Op\n\n"
    "        Total Score:    13\n\n\n"
    "\n\tSigned:\t\t_____ Jo Bloggs ____\t01/08/2026 08:03\n"
    "\n\n\n        Log Created By:  VK0QZX Quon (Ver 4.13.1)\n\n\n\n"
    "        Time   Band  Mode  CallSign    Nmbr    Nmbr      Name          Points\n"
    "        (UTC)  (MHz)                   Sent    Rcvd\n\n"
    "        08:01    7   SSB  VK3XYZ       59 001  57 012    Ann (Mbr)         5\n"
    "        08:02    7   SSB  VK3XYZ       59 002  58 013    Ann (Mbr)        Duplicate\n"
    "        08:03   14   CW   VK2AB        599003  599014    Bea (Non)         8\n"
    "\n\n        End of log.";

// The sprint log counts 2 + 1 = 3 points, again without the duplicate. A two-digit report is
// padded to three places ("59  003") to keep the numbers in line with those after 599. The run of
// 49 newlines pushes the page footer down, and its total equals the score because the log fits on
// one page.
const std::string SprintFile =
    "                2026  Dorrimond Sprint\n\n"
    "                        Summary\n\n"
    "        Callsign:       VK2OWN\n\n"
    "        Name:           Jo Bloggs\n\n"
    "        Address:        1 Main St\n"
    "                        Town\n"
    "                        \n"
    "                        3000\n\n"
    "        e-Mail:         jo@example.com\n\n"
    "        Category:       Mixed\n\n"
    "        Total Score:    3\n\n"
    "        Declaration:    I declare that I have operated in accordance with\n"
    "                        the rules and spirit of the Contest and in compliance\n"
    "                        with my licence conditions.\n\n"
    "        Signed:         _____  Jo Bloggs  ____        08/08/2026\n"
    "\n\n\n        Log Created By:  VK0QZX Quon (Ver 4.13.1)\n\n"
    "        Time  Band  Mode  CallSign   Nmbr      Nmbr      Pnts       Name\n"
    "        (UTC) (MHz)                  Sent      Rcvd\n\n"
    "        10:01 3.5    CW   VK3ABC  599 001     599 012      2\n"
    "        10:02 3.5    CW   VK3ABC  599 002     599 013   Duplicate\n"
    "        10:03 3.5   SSB   VK4XYZ  59  003     59  014      1\n" +
    std::string(49, '\n') + "\n          Page: 1\t\t\t\t\tPage Total: 3";

}  // namespace

// The hook builds a new dialog each time the review asks for one, so what the second opening shows
// must have been stored by the first. The counter `shown` selects what is done at each opening.
TEST_F(AlaraSprintOutputUi, AlaraLogFromTheReviewThenViewAndSubmit)
{
    Start(11, "ALARA                    ", "Single Op", " 40 m ", "SSB", "2026-08-01 08:00:00");
    // The received exchange is typed as one string, report first: 57012 is report 57 and number
    // 012, and 599014 is 599 and 014.
    LogQso("2026-08-01 08:01:00", "VK3XYZ", "57012", " 40 m ", "SSB", "M: Ann");
    // Same call, band and mode as the contact before, which makes it a duplicate.
    LogQso("2026-08-01 08:02:00", "VK3XYZ", "58013", " 40 m ", "SSB", "M: Ann");
    LogQso("2026-08-01 08:03:00", "VK2AB", "599014", " 20 m ", "CW ", "N: Bea");

    std::vector<wxString> submitted;
    // Replaces the submit dialog and notes what it would have been given.
    SetAlSubmitDialog([&](wxWindow*, const wxString& path, const wxString& code) {
        submitted.push_back(path + wxT("|") + code);
    });
    // The ALARA file name is in lower case, while the sprint's is in upper case. On a file system
    // that tells them apart, the spelling matters.
    const wxString path = W(dir.file("vk2own.txt").c_str());
    int shown = 0;
    // The hook is keyed by the contest's descriptor, so the number must match the one given to
    // Start.
    ReviewHooks::SetTextLogDialog(DescriptorOf(11), [&](wxWindow* parent, const ContestDescriptor&, int score) {
        ALPrintDialog d(parent);
        // Prepares the form and takes the score from the review. It comes before Show and before
        // any control is read.
        d.DoALPrint(score);
        d.Show();
        PumpEvents(200);
        EXPECT_EQ(d.GetTitle(), wxT("ALARA Contest File Output"));
        EXPECT_EQ(d.outputPath, path);
        if (++shown == 1) {
            // No file yet: no View Log, Submit Log disabled.
            EXPECT_EQ(d.viewButton, nullptr);
            EXPECT_FALSE(d.submitButton->IsEnabled());
            EXPECT_TRUE(HasLabel(&d, wxT("(No log to submit!)")));
            FillForm(d);
            ScreenshotIfAsked(d, "alara_output");
            Click(d.createButton);
        } else {
            // The fresh form after the file was written.
            EXPECT_EQ(d.nameText->GetValue(), wxT("Jo Bloggs"));
            EXPECT_EQ(d.adrsText[3]->GetValue(), wxT("3000"));
            EXPECT_NE(d.viewButton, nullptr);
            EXPECT_TRUE(d.submitButton->IsEnabled());
            EXPECT_FALSE(HasLabel(&d, wxT("(No log to submit!)")));
            // `shown` ending at 2 also proves that the review does not open the dialog again after
            // a submission.
            Click(d.submitButton);
        }
        // The review goes by this code: after Create it opened the dialog once more, after Submit
        // it did not.
        return d.GetReturnCode();
    });
    {
        ViewDialog review(frame);
        review.DoView();
        review.FinishFill();
        ASSERT_TRUE(review.outputButton->IsEnabled());
        // 5 for the first contact and 8 for the third; the duplicate adds nothing.
        EXPECT_EQ(review.claimedScore, 13);
        // The hook runs inside this click, so both openings are over when it returns.
        Click(review.outputButton);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(File("vk2own.txt"), AlaraFile);
    // Stops the test here if nothing was asked, since back() on an empty vector is undefined.
    ASSERT_FALSE(asker.asked.empty());
    EXPECT_EQ(asker.asked.back().caption, wxT("Contest Log Output"));
    EXPECT_TRUE(asker.asked.back().text.Contains(path));
    EXPECT_EQ(submitted, (std::vector<wxString>{path + wxT("|ALARA")}));
    // Stored under the own call, with the address lines numbered from 1: Adrs4 is adrsText[3].
    EXPECT_EQ(settings->Read(SettingKey{"/VK2OWN/Adrs4", ""}), wxT("3000"));
    {
        // The header is kept in the contest's database row as well as in the settings. The block
        // ends this use of the database before the next dialog is built.
        ContestDbUse use;
        EXPECT_EQ(use.db().ExecuteScalar("SELECT count(*) FROM Contest WHERE cont_OpName = 'Jo Bloggs' AND "
                                         "cont_eMail = 'jo@example.com';"),
                  1);
    }

    // View Log shows the file and closes the dialog.
    ALPrintDialog again(frame);
    again.DoALPrint(13);
    ASSERT_NE(again.viewButton, nullptr);
    Click(again.viewButton);
    EXPECT_EQ(viewed, path + wxT("|ALARA Contest Log"));
    EXPECT_EQ(again.GetReturnCode(), 5101);
}

TEST_F(AlaraSprintOutputUi, SprintLogFromTheReviewThenView)
{
    Start(4, "Dorrimond Sprint         ", "Mixed", " 80 m ", "CW ", "2026-08-08 10:00:00");
    const wxString path = W(dir.file("VK2OWN.TXT").c_str());
    {
        // An empty log: the message, the dialog stays, no file.
        QXPrintDialog d(frame);
        d.DoQXPrint();
        // Name and address are filled in so that the form's own checks, tested further down,
        // cannot be what stops Create. ChangeValue sets the text without sending a change event.
        d.nameText->ChangeValue(wxT("Jo"));
        d.eMailText->ChangeValue(wxT("jo@example.com"));
        Click(d.createButton);
        ASSERT_FALSE(asker.asked.empty());
        EXPECT_EQ(asker.asked.back().text, wxT("Empty Log Database!!"));
        EXPECT_EQ(asker.asked.back().caption, wxT("Create Log Output File"));
        EXPECT_FALSE(wxFileExists(path));
        // No file existed when the form was prepared, so no view button was made.
        EXPECT_EQ(d.viewButton, nullptr);
    }
    LogQso("2026-08-08 10:01:00", "VK3ABC", "599012", " 80 m ", "CW ");
    LogQso("2026-08-08 10:02:00", "VK3ABC", "599013", " 80 m ", "CW ");
    LogQso("2026-08-08 10:03:00", "VK4XYZ", "59014", " 80 m ", "SSB");
    {
        // A folder stands where the file goes: the file and the reason are
        // named, the dialog stays open.
        ASSERT_TRUE(wxMkdir(path));
        QXPrintDialog d(frame);
        d.DoQXPrint();
        d.nameText->ChangeValue(wxT("Jo"));
        d.eMailText->ChangeValue(wxT("jo@example.com"));
        Click(d.createButton);
        // A folder of the same name makes opening the file fail whatever the user's rights are, so
        // this also works for a privileged account.
        EXPECT_TRUE(asker.asked.back().text.StartsWith(wxT("Cannot Open/Create output File!")));
        EXPECT_TRUE(asker.asked.back().text.Contains(path));
        EXPECT_EQ(asker.asked.back().caption, wxT("Create Log Output File"));
        // The code is still 0, so the dialog has not been ended and the entrant can try again.
        EXPECT_EQ(d.GetReturnCode(), 0);
        // The folder has to go, or Create would fail below too. Removal works only on an empty
        // folder, so it also shows that nothing was left inside.
        ASSERT_TRUE(wxRmdir(path));
    }

    int shown = 0;
    // The score the review passes is ignored here: DoQXPrint takes none and the dialog works out
    // its own total.
    ReviewHooks::SetTextLogDialog(DescriptorOf(4), [&](wxWindow* parent, const ContestDescriptor&, int) {
        ++shown;
        QXPrintDialog d(parent);
        d.DoQXPrint();
        d.Show();
        PumpEvents(200);
        EXPECT_EQ(d.GetTitle(), wxT("Dorrimond Sprint File Output"));
        EXPECT_EQ(d.categoryChoice->GetStringSelection(), wxT("Mixed"));
        // The category comes from the contest set up by Start and cannot be changed here.
        EXPECT_FALSE(d.categoryChoice->IsEnabled());
        EXPECT_EQ(d.totalScore, 3);
        // The score is right-aligned in three places.
        EXPECT_EQ(d.scoreLabel->GetLabel(), wxT("  3"));
        FillForm(d);
        ScreenshotIfAsked(d, "sprint_output");
        Click(d.createButton);
        return d.GetReturnCode();
    });
    {
        ViewDialog review(frame);
        review.DoView();
        review.FinishFill();
        ASSERT_TRUE(review.outputButton->IsEnabled());
        Click(review.outputButton);
    }
    EXPECT_EQ(shown, 1);  // shown once, whatever it returns
    EXPECT_EQ(File("VK2OWN.TXT"), SprintFile);
    EXPECT_EQ(asker.asked.back().caption, wxT("Contest Log Output"));

    QXPrintDialog again(frame);
    again.DoQXPrint();
    // The full name typed at the last opening, not the "Jo" of the attempts that failed.
    EXPECT_EQ(again.nameText->GetValue(), wxT("Jo Bloggs"));
    ASSERT_NE(again.viewButton, nullptr);
    EXPECT_TRUE(HasLabel(&again, wxT("View existing output file:")));
    Click(again.viewButton);
    EXPECT_EQ(viewed, path + wxT("|Dorrimond Memorial Sprint Log"));
    EXPECT_EQ(again.GetReturnCode(), 5101);
}

// The entrant's form typed at a person's pace: Create refuses a form without
// the entrant's name, then one without a usable e-mail address, each with
// its message and the focus on the box at fault, and writes nothing.
template <class Dialog>
static void ExpectFormRefusals(Dialog& d, ScriptedAsker& asker, const std::string& outputFile)
{
    // The box at fault is named by a pointer to member, so one table serves both dialog classes as
    // long as each has nameText and eMailText. Every case has a single fault, so the order of the
    // checks is not tested. A name of spaces counts as none, and an address without an at sign is
    // refused.
    struct Case {
        const char* name;
        const char* email;
        const char* refusal;
        wxTextCtrl* Dialog::*box;
    } const cases[] = {
        {"", "jo@example.com", "No name entered!!", &Dialog::nameText},
        {"   ", "jo@example.com", "No name entered!!", &Dialog::nameText},
        {"Jo Bloggs", "", "No valid eMail address specified!!\n\n(Required for distribution of reports and results.)",
         &Dialog::eMailText},
        {"Jo Bloggs", "jo.example.com",
         "No valid eMail address specified!!\n\n(Required for distribution of reports and results.)",
         &Dialog::eMailText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" / ") + c.email);
        // Both boxes are typed afresh for each case, because a refused form keeps its text.
        for (auto [box, text] : {std::pair{d.nameText, c.name}, std::pair{d.eMailText, c.email}}) {
            FocusBox(box);
            TypeKeysAtPace(text);
        }
        // Cleared each round, so that a size of 1 below means exactly one message for this case.
        asker.asked.clear();
        Click(d.createButton);
        PumpEvents(100);
        // A failure here leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(asker.asked.size(), 1u);
        EXPECT_EQ(asker.asked[0].text, W(c.refusal));
        EXPECT_EQ(asker.asked[0].caption, wxT("Header Error!"));
        // Member access binds first, so this reads as d.*(c.box): the dialog's own box for this
        // case.
        EXPECT_EQ(wxWindow::FindFocus(), d.*c.box);
        EXPECT_EQ(d.GetReturnCode(), 0);
        EXPECT_FALSE(wxFileExists(W(outputFile.c_str())));
    }
}

TEST_F(AlaraSprintOutputUi, SprintRefusesAnEmptyNameAndEmailAddress)
{
    Start(4, "Dorrimond Sprint         ", "Mixed", " 80 m ", "CW ", "2026-08-08 10:00:00");
    // One contact is enough to rule out the empty-log message as the reason for a refusal.
    LogQso("2026-08-08 10:01:00", "VK3ABC", "599012", " 80 m ", "CW ");
    QXPrintDialog d(frame);
    d.DoQXPrint();
    d.Show();
    PumpEvents(200);
    ExpectFormRefusals(d, asker, dir.file("VK2OWN.TXT"));
}

TEST_F(AlaraSprintOutputUi, AlaraRefusesAnEmptyNameAndEmailAddress)
{
    Start(11, "ALARA                    ", "Single Op", " 40 m ", "SSB", "2026-08-01 08:00:00");
    LogQso("2026-08-01 08:01:00", "VK3XYZ", "57012", " 40 m ", "SSB", "M: Ann");
    ALPrintDialog d(frame);
    // The score does not matter here, as no file gets written.
    d.DoALPrint(0);
    d.Show();
    PumpEvents(200);
    ExpectFormRefusals(d, asker, dir.file("vk2own.txt"));
}
