#include "contests/contest_table.h"
#include "contests/contest_table_ui.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/fonts_ui.h"
#include "core/log_totals.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/frame_layout.h"
#include "core/label_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <wx/wxsqlite3.h>

#include <chrono>
#include <clocale>

using namespace testing_support;

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
    }
    void TearDown() override
    {
        if (frame) {
            frame->StopTicking();
            frame->Destroy();
            PumpEvents(50);
        }
        Shell().AppConfig = nullptr;
        ResetShellState();
    }
    // A frame for a loaded record of `contest`.
    QuonFrame* Open(int contest, const char* dbType = "Locl")
    {
        ContestConfig& r = Config();
        SetConfigDefaults(r);
        SetField(r.cf_OwnCall, wxT("VK2UI"));
        SetField(r.cf_Contest, wxT("Remembrance Day          "));
        SetField(r.cf_Category, wxT("Single Op"));
        SetField(r.cf_DbType, wxString::FromUTF8(dbType));
        Shell().ContestNumber = contest;
        Shell().ConfigLoaded = 1;
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                              wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();  // the tests run the ticks themselves
        return frame;
    }
    void Tick()
    {
        frame->QueueTick();
    }
    void Idle()
    {
        wxIdleEvent idle;
        frame->OnIdle(idle);
    }

    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    QuonFrame* frame = nullptr;
};

wxString LabelOf(wxWindow* w) { return w ? w->GetLabel() : wxString(wxT("<none>")); }

}  // namespace

TEST_F(FrameTest, BuildsItsButtonsAndComposesTheTitleOfALoadedContest)
{
    Open(1);
    EXPECT_EQ(frame->GetTitle(), wxT("VK2UI  -  Contest:  Remembrance Day  -  Catg:  Single Op  -  Quon (Ver 4.13.1)"));
    struct Control {
        int id;
        const char* label;
    } controls[] = {
        {IdAboutButton, "About"},       {IdConfigButton, "Config"},       {IdViewLogButton, "View Log"},
        {IdEditQsoButton, "Edit  QSO"}, {IdHelpButton, "Help <F1>"},      {IdRecallButton, "Recall Last"},
        {IdClearButton, "Clear"},       {IdLogQsoButton, "Log QSO"},      {IdAllLogButton, "All Log"},
        {IdWorkedListButton, "Worked List"}, {IdStatisticsButton, "Statistics"}, {IdTableOrderBox, "Table Order"},
    };
    for (const Control& c : controls) {
        wxWindow* w = frame->FindWindow(c.id);
        ASSERT_NE(w, nullptr) << c.label;
        EXPECT_EQ(w->GetLabel(), wxString::FromUTF8(c.label));
        EXPECT_TRUE(w->IsEnabled()) << c.label;
    }
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetPosition(), wxPoint(10, 410));
    EXPECT_EQ(LabelOf(FrameControls(frame).F2Hint()), wxT("< F2 >"));
    EXPECT_EQ(FrameControls(frame).MasterDbLabel(), nullptr);  // a local database shows no label
    EXPECT_NE(FontWindow, nullptr);
}

TEST_F(FrameTest, ReadOnlyLinkAndContestVariantsOfTheButtons)
{
    Config().cf_ReadOnly = 1;
    Open(26, "Mstr");
    EXPECT_FALSE(FrameControls(frame).EditQsoButton()->IsEnabled());
    EXPECT_FALSE(FrameControls(frame).LogQsoButton()->IsEnabled());
    EXPECT_FALSE(FrameControls(frame).RecallButton()->IsEnabled());
    EXPECT_FALSE(FrameControls(frame).WorkedListButton()->IsEnabled());  // contest 26
    EXPECT_EQ(LabelOf(FrameControls(frame).MasterDbLabel()), wxT("Master Database"));
    frame->Destroy();
    frame = nullptr;
    PumpEvents(20);

    Config().cf_ReadOnly = 0;
    Open(9);  // the Portable Operations Challenge: a smaller Recall Last, no hint
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetPosition(), wxPoint(10, 390));
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetSize(), wxSize(90, 30));
    EXPECT_EQ(FrameControls(frame).F2Hint(), nullptr);
}

TEST_F(FrameTest, TenRefreshRequestsWithinOneTickGiveOneRedraw)
{
    Open(1);
    PumpEvents(50);  // let the first size event pass
    Tick();
    Idle();
    const int before = frame->RedrawCount();
    for (int i = 0; i < 10; ++i)
        frame->RequestRefresh(i == 4, wxT("FrameTest"));
    EXPECT_EQ(frame->RedrawCount(), before);  // nothing until the tick
    Tick();
    Tick();
    Tick();
    const int runs = frame->TickRuns();
    Idle();
    Idle();
    EXPECT_EQ(frame->TickRuns(), runs + 1);  // three ticks, one run
    EXPECT_EQ(frame->RedrawCount(), before + 1);
    EXPECT_EQ(Shell().RefreshPending, 0);
    Tick();
    Idle();
    EXPECT_EQ(frame->RedrawCount(), before + 1);  // nothing asked, nothing drawn

    // In Post-Contest Entry Mode a request redraws at once.
    Shell().PostContestMode = -1;
    frame->RequestRefresh(false, wxT("FrameTest"));
    EXPECT_EQ(frame->RedrawCount(), before + 2);
}

TEST_F(FrameTest, TickShowsTheUtcClockAndSkipsTheRestWhileTheSetUpRuns)
{
    FixedClock clock(1772874304000LL);  // 2026-03-07 09:05:04 UTC
    Open(1);
    Tick();
    Idle();
    EXPECT_EQ(frame->manualDate, wxT("2026-03-07"));
    EXPECT_EQ(frame->manualTime, wxT("09:05:04"));
    EXPECT_EQ(FrameControls(frame).TimeLabel()->GetLabel(), wxT("09:05:04"));
    EXPECT_EQ(FrameControls(frame).DateLabel()->GetLabel(), wxT("03/07/26"));
    const int width = DrawnTextWidth(frame->entryPanel, wxT("03/07/26"), *Font13Bold);
    EXPECT_EQ(FrameControls(frame).DateLabel()->GetPosition(), wxPoint(190 - width / 2, 45));
    EXPECT_EQ(Shell().NowDateTime.Format(wxT("%H:%M:%S"), wxDateTime::UTC), wxT("09:05:04"));
    EXPECT_EQ(Shell().UtcNow.day, 7);

    // A new second while the contest set-up runs: the clock moves, no redraw.
    const int redraws = frame->RedrawCount();
    Shell().ContestSetupBusy = 1;
    clock.now += 1000;
    frame->RequestRefresh(false, wxT("FrameTest"));
    Tick();
    Idle();
    EXPECT_EQ(FrameControls(frame).TimeLabel()->GetLabel(), wxT("09:05:05"));
    EXPECT_EQ(frame->RedrawCount(), redraws);
    // Within the same second the every-tick steps run again.
    clock.now += 250;
    Tick();
    Idle();
    EXPECT_EQ(frame->RedrawCount(), redraws + 1);
    Shell().ContestSetupBusy = 0;
}

TEST_F(FrameTest, WideWindowMovesRecallLastBesideTheEntryStrip)
{
    Open(1);
    frame->SetClientSize(1000, 600);
    PumpEvents(50);
    frame->LayoutForSize();
    ASSERT_EQ(frame->GetClientSize(), wxSize(1000, 600));
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetParent(), FrameControls(frame).BottomLeftPanel());
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetPosition(), wxPoint(5, 35));
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetLabel(), wxT("Recall Last"));
    EXPECT_EQ(FrameControls(frame).F2Hint()->GetPosition(), wxPoint(0, 90));
    EXPECT_EQ(WideEntryLayout, 1);
    EXPECT_EQ(frame->entryPanel->GetRect(), wxRect(100, 490, 800, 110));
    EXPECT_EQ(frame->layoutBottom, 465);
    EXPECT_EQ(settings->Read(Key::ClientSize), wxT("1000 x 600"));
    EXPECT_EQ(settings->Read(Key::ActiveSize), wxT("590 x 480"));

    frame->SetClientSize(998, 600);
    PumpEvents(50);
    frame->LayoutForSize();
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetParent(), frame->leftPanel);
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetLabel(), wxT("Recall last"));
    EXPECT_EQ(WideEntryLayout, 0);

    frame->SetClientSize(700, 400);  // laid out as 800 x 500
    PumpEvents(50);
    frame->LayoutForSize();
    EXPECT_EQ(settings->Read(Key::ClientSize), wxT("800 x 500"));
    EXPECT_EQ(frame->entryPanel->GetRect(), wxRect(0, 390, 800, 110));
}

TEST_F(FrameTest, CloseWritesTheWindowPlaceAndTheOpenLogWindows)
{
    Open(1);
    frame->SetSize(30, 40, 900, 700);
    PumpEvents(50);
    Shell().StatOpen = 1;
    const wxWeakRef<QuonFrame> closed(frame);
    frame->Close();
    frame = nullptr;  // destroyed by the close
    PumpEvents(100);
    const WindowRect r = ParseGeometry(settings->Read(Key::FrameWindow));
    EXPECT_EQ(r.w, 900);
    EXPECT_EQ(r.h, 700);
    EXPECT_EQ(settings->Read(Key::StatDisplayed), wxT("Yes"));
    EXPECT_EQ(settings->Read(Key::VLogDisplayed), wxT("No"));
    EXPECT_FALSE(closed);
}

// The frame hosts, the contest paints: every contest with a logging grid has
// a panel of its own, the others none.
// The main window closed while the totals are counted aside after a stale
// mark (its changed contacts alone are read otherwise): the close ends the
// count (it gives way at once) before the handler that redraws the grid goes.
TEST_F(FrameTest, CloseEndsTheCountMadeAsideBeforeItsHandlerGoes)
{
    Shell().ContestFolder = dir.wxPath();
    SetField(Config().cf_DbType, wxT("Locl"));
    OpenLogTable();
    FreeContestDb();
    wxSQLite3Database other;
    other.Open(ContestDbPath());
    // A log long enough that its count takes a while.
    other.ExecuteUpdate("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400000) "
                        "INSERT INTO contLog (sql_Band, sql_Mode, sql_Status, sql_Points) "
                        "SELECT ' 20 m ', 'SSB', ' ', '1' FROM n;");
    Open(1);
    const auto shownTotals = [] {
        LastKnownKeptGroups lastKnown;
        ContestDbUse use;
        return ReadLogTotals(use.db(), &lastKnown);
    };
    shownTotals();  // the first read counts them here
    other.ExecuteUpdate("UPDATE contLog SET sql_Band = ' 40 m ', sql_Points = '2' WHERE rowid = 1;");
    MarkLogTotalsStale();  // the station network's update message
    shownTotals();  // the last known ones; the count goes aside
    ASSERT_FALSE(KeptGroupsCountedAsideDone()) << "no count made aside";

    const auto closing = std::chrono::steady_clock::now();
    frame->StopTicking();
    frame->Destroy();
    frame = nullptr;
    PumpEvents(50);  // the frame goes
    EXPECT_TRUE(KeptGroupsCountedAsideDone());
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::seconds(5));
    other.Close();
    ResetContestDb();
}

TEST(ContestPanels, EveryContestWithAGridHasAPanel)
{
    for (int contest = -1; contest <= ContestCount; ++contest)
        EXPECT_EQ(MakeContestPanel(contest) != nullptr, DescriptorOf(contest).hasGrid) << contest;
}

// A new window height makes the activated locator or shire choice again
// through the contest's own panel: every contest that shows one has it.
TEST(FrameActivation, EveryActivationChoiceHasItsMember)
{
    for (int contest = -1; contest <= ContestCount; ++contest) {
        const ActivationDisplay shown = DescriptorOf(contest).activation;
        const bool choice = shown == ActivationDisplay::ShireChoice || shown == ActivationDisplay::LocatorChoice;
        const std::unique_ptr<ContestPanel> panel = MakeContestPanel(contest);
        EXPECT_EQ(panel && panel->HasActivationChoice(), choice) << contest;
    }
}

// Post-Contest Entry: the date and time spin buttons stand beside the date
// and time texts of the clock box, never over them.
TEST_F(FrameTest, PostContestClockSpinButtonsLeaveTheTextsWhole)
{
    FixedClock clock(1772874304000LL);  // 2026-03-07 09:05:04 UTC
    Open(1);
    frame->Show();
    PumpEvents(300);
    Shell().PostContestMode = 1;
    frame->RunPeriodicDuty(21);
    PumpEvents(300);
    const QuonFrameTestAccess controls(*frame);
    ASSERT_NE(controls.DateLabel(), nullptr);
    ASSERT_NE(controls.TimeLabel(), nullptr);
    wxWindow* spins[] = {controls.DateSpin(), controls.HourSpin(), controls.MinuteSpin()};
    for (wxWindow* spin : spins) {
        ASSERT_NE(spin, nullptr);
        for (wxWindow* text : {static_cast<wxWindow*>(controls.DateLabel()), static_cast<wxWindow*>(controls.TimeLabel())})
            EXPECT_FALSE(spin->GetRect().Intersects(text->GetRect()))
                << "spin at " << spin->GetRect().x << "," << spin->GetRect().y << " " << spin->GetRect().width << "x"
                << spin->GetRect().height << " over \"" << text->GetLabel() << "\" at " << text->GetRect().x << ","
                << text->GetRect().y << " " << text->GetRect().width << "x" << text->GetRect().height;
    }
    ScreenshotIfAsked(*frame, "post_contest_clock");
}
