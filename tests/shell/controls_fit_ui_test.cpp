// Every text shows whole in its control and no two controls lie on one
// another: the main window of every contest with its logging window, every
// page of the configuration dialog and the three log windows.  The layouts
// are fixed pixel places, so a face or a theme of other sizes shows here.
#include "config/confg_ui.h"
#include "contests/contest_table.h"
#include "contests/iaruc.h"
#include "core/ctables.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "support/controls_fit_ui.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "windows/log_windows_fixture_ui.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/tooltip.h>

#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Controls that share pixels as their layout places them.
const std::vector<fit::AllowedOverlap> AllowedOverlaps = {
    // The band-range box starts 5 pixels above the end of Edit QSO.
    {"contest 1 main window", "\"Edit  QSO\"", "\"Band Range\""},
    {"contest 27 main window", "\"Edit  QSO\"", "\"Band Range\""},
};

class ControlsFit : public LogWindowsTest {
protected:
    void SetUp() override
    {
        LogWindowsTest::SetUp();
        wxToolTip::Enable(false);
    }
    void TearDown() override
    {
        wxToolTip::Enable(true);
        LogWindowsTest::TearDown();
    }
    static void Check(const std::string& where, wxWindow* window, QuonFrame* entries = nullptr)
    {
        ASSERT_NE(window, nullptr) << where;
        FitCheck check(where, AllowedOverlaps);
        if (entries) {
            check.Expect(entries->callSign, wxT("VK3/VK2ABC"));
            check.Expect(entries->exchSent, wxT("599"));
            // A headquarters station sends its society's abbreviation.
            if (Config().cf_ContestNo == IaContestNumber)
                check.Expect(entries->nmbRcvd, wxT("59NZART"));
        }
        check.Walk(window);
        check.Report();
    }
};

}  // namespace

TEST_F(ControlsFit, MainAndLoggingWindowsOfEveryContest)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    for (int contest = 1; contest < ContestCount; ++contest) {
        const std::string name = "contest " + std::to_string(contest);
        SCOPED_TRACE(name);
        OpenFrame(contest);
        FullRefresh();
        Type(frame->callSign, wxT("VK3"));  // the logging window and the right panel show the match
        Tick();
        if (contest == IaContestNumber)
            frame->nmbRcvd->ChangeValue(wxT("59NZART"));
        PumpEvents(150);
        Check(name + " main window", frame, frame);
        Check(name + " logging window", FrameControls(frame).LoggingWindow());
        if (contest == 1 || contest == 7 || contest == 13 || contest == IaContestNumber) {
            ShotOf(*frame, "fit_main_" + std::to_string(contest));
            if (FrameControls(frame).LoggingWindow())
                ShotOf(*FrameControls(frame).LoggingWindow(), "fit_logging_" + std::to_string(contest));
        }
        CloseFrame();
    }
}

TEST_F(ControlsFit, LogWindows)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB");
    Add("2024-08-17 09:20:00", "VK2XYZ/P", " 20 m ", "CW");
    OpenFrame(1);
    // A main window whose log area holds each log window at its own size,
    // as on a screen of 1280 x 900: a smaller log area shrinks them to fit.
    frame->SetSize(wxSize(1280, 900));
    PumpEvents(150);
    Press(LogWindow::VLog);
    Press(LogWindow::Wrkd);
    Press(LogWindow::Stat);
    ASSERT_TRUE(PanelsReady());
    Tick();
    PumpEvents(150);
    Check("all-log window", VLogWindow());
    Check("worked list", WrkdWindow());
    Check("statistics window", StatWindow());
    ShotOf(*VLogWindow(), "fit_vlog");
    ShotOf(*WrkdWindow(), "fit_wrkd");
    ShotOf(*StatWindow(), "fit_stat");
}

TEST_F(ControlsFit, EveryPageOfTheConfigurationDialog)
{
    OpenFrame(27);  // the dialog of a running program: the window face is known
    const wxString folder = dir.wxPath() + wxT("/config");
    settings->Write(Key::SelectConfigPath, folder);
    CnfgDialog d(frame);
    ASSERT_EQ(d.DoCnfg(5100), 5100);
    d.callSignText->ChangeValue(wxT("VK3ABC"));
    d.Show();
    PumpEvents(100);
    for (int contest = 1; contest < ContestCount; ++contest) {
        const wxString title = wxString::FromUTF8(PaddedContestName(contest));
        if (d.contestChoice->FindString(title, true) == wxNOT_FOUND)
            continue;
        const std::string name = "configuration page of contest " + std::to_string(contest);
        SCOPED_TRACE(name);
        ChooseText(d.contestChoice, title);
        PumpEvents(100);
        Check(name, &d);
        if (contest == 1) {
            ChooseText(d.categoryChoice, wxT("Multi Op"));
            PumpEvents(100);
            Check(name + " (Multi Op)", &d);
        }
        if (contest == 12) {
            // The longest note, over the row of buttons.
            ChooseText(d.categoryChoice, wxT("Single Op - All Bands"));
            PumpEvents(100);
            Check(name + " (Single Op - All Bands)", &d);
        }
        if (contest == 1 || contest == 3 || contest == 5 || contest == 6 || contest == 7 || contest == 12 ||
            contest == 15)
            ShotOf(d, "fit_config_" + std::to_string(contest));
    }
    d.Hide();
}

// A long message in line 2 runs under Log QSO: the "< Enter >" hint there
// gives way while it is shown and comes back when the line is emptied.
TEST_F(ControlsFit, LongMessageInLineTwoTakesTheKeyHintsPlace)
{
    OpenFrame(1);
    FullRefresh();
    Tick();
    PumpEvents(150);
    SetLabelText(frame->msgLine2, wxT("ERR: Invalid/NO Rcvd Report/exchange!"));
    PumpEvents(50);
    EXPECT_FALSE(FrameControls(frame).EnterHint()->IsShown());
    Check("contest 1 main window", frame, frame);  // its known overlaps allowed
    SetLabelText(frame->msgLine2, wxEmptyString);
    PumpEvents(50);
    EXPECT_TRUE(FrameControls(frame).EnterHint()->IsShown());
    SetLabelText(frame->msgLine2, wxT("ERR: 59!"));
    PumpEvents(50);
    EXPECT_TRUE(FrameControls(frame).EnterHint()->IsShown());
    CloseFrame();
}
