// The Memorial VHF-UHF contest's output as the operator reaches it:
// contacts logged through the main window, View Log, Output, the form typed
// in, Create File; the review then shows the dialog again with the file
// offered for View and Submit Log.
#include "contests/contest_window_ui.h"
#include "contests/xwmc.h"
#include "outputs/output_dialog_fixture_ui.h"
#include "outputs/xwmc_dialog_ui.h"
#include "review/review_hooks.h"
#include "review/view_ui.h"
#include "support/operator_events_ui.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <functional>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

// Finds the dialog through wxWidgets' list of top-level windows, because the code that creates it
// hands no pointer to the test. The IsModal check passes over an instance that exists but is not
// running its modal loop; null means none is up at this moment.
XWPrintDialog* ShownOutputDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<XWPrintDialog*>(window))
            if (dialog->IsModal())
                return dialog;
    return nullptr;
}

// Runs each step in turn on the output dialog shown modally, once the step's
// test accepts it: the dialog is looked for every 20 ms; after four seconds
// without the awaited dialog the shown one is closed, so that the test ends.
class DialogSteps : public wxTimer {
public:
    using Wanted = std::function<bool(XWPrintDialog*)>;
    using Step = std::function<void(XWPrintDialog*)>;
    void Add(Wanted wanted, Step step) { steps_.push_back({std::move(wanted), std::move(step)}); }
    // The modal dialog's own event loop delivers these ticks, so the steps run while the click
    // that opened the dialog has still not returned. At most one step runs per tick, and an empty
    // queue stops the timer.
    void Notify() override
    {
        if (steps_.empty()) {
            Stop();
            return;
        }
        XWPrintDialog* dialog = ShownOutputDialog();
        if (dialog && steps_.front().first(dialog)) {
            // The step is copied and taken off the queue before it runs. A step pumps events while
            // it types, so another tick can arrive inside it; that tick must find the next step at
            // the front, not this one again.
            const Step step = steps_.front().second;
            steps_.erase(steps_.begin());
            // Each step gets its own wait: 200 ticks of 20 ms make the four seconds, and the tick
            // after them fails.
            waited_ = 0;
            step(dialog);
        } else if (++waited_ > 200) {
            ADD_FAILURE() << "the awaited output dialog was not shown";
            // With the queue empty the next tick stops the timer, and closing the dialog lets the
            // blocked click return.
            steps_.clear();
            if (dialog)
                FinishDialog(dialog, DialogClosed);
        }
    }

private:
    std::vector<std::pair<Wanted, Step>> steps_;
    int waited_ = 0;
};

void TypeInto(wxTextCtrl* box, const char* text)
{
    // The keys name no target box, so the focus has to settle before they are sent.
    box->SetFocus();
    PumpEvents(100);
    TypeKeys(text);
    PumpEvents(50);
}

class XwmcOutputWindowTest : public ContestWindowTest {
protected:
    // The hooks outlive the test body, and the submit hook holds references to its local
    // variables, so they are cleared here, which also covers a body left early by a failed ASSERT.
    void TearDown() override
    {
        ReviewHooks::SetTextLogDialog(MemorialVhfDescriptor(), nullptr);
        SetXwSubmitDialog(nullptr);
        SetOutputFileViewer(nullptr);
        ContestWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(XwmcOutputWindowTest, LoggedContactsReachTheSectionFileThroughTheReview)
{
    SetUpContest(XwContestNumber, "Brenwick Mem VHF-UHF", "Single Op", "  2 m ", "SSB", "2026-11-21 10:00:00");
    SetField(Config().cf_ActvLctr, wxT("QF56OD"));
    {
        ContestDbUse use;
        if (!use.db().TableExists(wxT("Contest")))
            use.db().ExecuteUpdate(ContestTableSql());
        // Row 1 may already exist; the insert is then ignored and the update sets the locator
        // either way.
        use.db().ExecuteUpdate("INSERT OR IGNORE INTO Contest (cont_RowId) VALUES (1);");
        use.db().ExecuteUpdate("UPDATE Contest SET cont_Locators = 'QF56OD' WHERE cont_RowId = 1;");
    }
    Open();
    LogQso("2026-11-21 10:01:00", "VK3AB", "59001", "  2 m ", "SSB", "QF22le");
    LogQso("2026-11-21 10:02:00", "VK3CD", "599002", " 70 cm", "CW ", "QF22le");
    LogQso("2026-11-21 10:03:00", "VK3AB", "599003", "  2 m ", "DIG", "QF22le");
    LogQso("2026-11-21 10:04:00", "VK3AB", "59004", "  2 m ", "FM ", "QF22le");  // a duplicate

    ScriptedAsker asker;  // "View Output File?": No
    wxString viewed, submitted;
    CatchViewedOutput(viewed);
    SetXwSubmitDialog([&](wxWindow*, const wxString& path, const wxString& code) { submitted = path + "|" + code; });
    ReviewHooks::SetTextLogDialog(MemorialVhfDescriptor(), [](wxWindow* parent, const ContestDescriptor&, int) {
        return ShowXwOutputDialog(parent);
    });
    ReviewHooks::Rescore noRescore = [](const ContestDescriptor&) {};
    // After the swap noRescore holds the earlier hook, which the second swap puts back.
    std::swap(ReviewHooks::rescore, noRescore);

    const wxString path = dir.wxPath() + wxT("/VK2OWN_A.TXT");
    bool filled = false, reopened = false;
    // Both showings use the same dialog class, so the View button tells them apart and keeps the
    // second step off the first dialog.
    const auto withoutFile = [](XWPrintDialog* d) { return d->viewButton == nullptr; };
    const auto withFile = [](XWPrintDialog* d) { return d->viewButton != nullptr; };
    DialogSteps steps;
    steps.Add(withoutFile, [&](XWPrintDialog* first) {
        EXPECT_FALSE(first->submitButton->IsEnabled());
        TypeInto(first->nameText, "Jo Bloggs");
        TypeInto(first->eMailText, "jo@example.com");
        TypeInto(first->adrsText[3], "3000");
        // Kept in a flag and checked at the end, since a step that never ran would otherwise check
        // nothing.
        filled = first->nameText->GetValue() == wxT("Jo Bloggs");
        Click(first->createButton);
    });
    steps.Add(withFile, [&](XWPrintDialog* again) {
        reopened = true;
        EXPECT_EQ(again->nameText->GetValue(), wxT("Jo Bloggs"));
        EXPECT_EQ(again->outputPath, path);
        EXPECT_TRUE(again->submitButton->IsEnabled());
        Click(again->viewButton);  // shows the file and ends the dialog
    });
    // Must be running before the Output click, which blocks while the dialog is modal.
    steps.Start(20);
    ViewDialog review(frame);
    review.DoView();
    ASSERT_NE(review.outputButton, nullptr);
    ASSERT_TRUE(review.outputButton->IsEnabled());
    Click(review.outputButton);
    std::swap(ReviewHooks::rescore, noRescore);

    EXPECT_TRUE(filled);
    EXPECT_TRUE(reopened);
    EXPECT_EQ(viewed, path + wxT("|Brenwick Memorial VHF-UHF Contest Log"));
    EXPECT_TRUE(submitted.empty());
    ASSERT_TRUE(wxFileExists(path));
    const std::string file = ReadFile(std::string(path.utf8_str()));
    // Three of the four contacts are listed here, but the 10:04 duplicate is not counted, hence 2.
    // The exchange "59001" is split into report 59 and number 001, and the 70 cm band is printed
    // as 420.
    for (const char* part : {"\tCallsign:\tVK2OWN\n\n\tName:\t\tJo Bloggs\n\n",
                             "\t\t\t3000\n\n\te-Mail:\t\tjo@example.com\n",
                             "\n\tActvt Loctrs:\tQF56OD\n", "\n\tNo.of Contacts:\t2\n",
                             "  21/11/2026  10:01  144   SSB   VK3AB        59  001    59  001    ",
                             "  21/11/2026  10:02  420   CW    VK3CD        599 002    599 002    ",
                             "  21/11/2026  10:04  144   FM    VK3AB        59  004    59  004    ",
                             "Scoring Table - Best 2 Days\n\n   Day  Date\t  144\t  420\t  Daily\n"})
        EXPECT_NE(file.find(part), std::string::npos) << part << "\n---\n" << file;
    EXPECT_EQ(file.find("10:03"), std::string::npos);  // the digital contact is in section B
    EXPECT_NE(file.find("*Dup*\n"), std::string::npos);
    // Only section A's file was created, so logging a digital contact alone makes no file for
    // section B.
    EXPECT_FALSE(wxFileExists(dir.wxPath() + wxT("/VK2OWN_B.TXT")));
}
