#include "log_windows_fixture_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

using namespace testing_support;

namespace {

class StatWindowTest : public LogWindowsTest {
protected:
    StatPanel* Panel() { return StatWindow() ? StatWindow()->panel : nullptr; }
    int Contacts()
    {
        int n = 0;
        for (const StatHour& h : Panel()->canvas->bins.hours)
            n += h.qsos;
        return n;
    }
};

}  // namespace

TEST_F(StatWindowTest, ChartOfTheRemembranceDayWithItsBandChoiceAndScale)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB", " ", "2");
    Add("2024-08-17 08:20:00", "VK2XYZ", " 40 m ", "CW ", " ", "5");
    Add("2024-08-17 08:25:00", "VK2XYZ", " 40 m ", "CW ", "D", "0");
    Add("2024-08-17 10:00:00", "ZL1AA", " 20 m ", "SSB", " ", "3");
    OpenFrame(1);
    Press(LogWindow::Stat);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(StatWindow()->GetTitle(), wxT("Statistics Window"));
    EXPECT_EQ(FrameControls(frame).StatisticsButton()->GetBackgroundColour(), *wxWHITE);
    ASSERT_NE(Panel()->heading, nullptr);
    EXPECT_EQ(Panel()->heading->GetLabelText(), wxT("Contacts(Red) & Scaled Points(Green) per Hour"));
    ASSERT_NE(Panel()->bandBox, nullptr);
    EXPECT_EQ(Panel()->bandBox->GetCount(), 23u);
    EXPECT_EQ(Panel()->bandBox->GetStringSelection(), wxT("All"));
    ASSERT_NE(Panel()->canvas, nullptr);
    // The chart as wide as the window, above the band box and the "All"
    // Score Scale box (which this window, narrower than both side by side,
    // holds above the band box).
    EXPECT_EQ(Panel()->canvas->GetSize().x, Panel()->size.x - 20);
    ASSERT_NE(Panel()->scaleCheck, nullptr);
    EXPECT_LT(Panel()->canvas->GetRect().GetBottom(), Panel()->scaleCheck->GetRect().GetTop());
    EXPECT_LT(Panel()->canvas->GetRect().GetBottom(), Panel()->bandBox->GetRect().GetTop());

    // Every band: three counted contacts, two in the 08 hour.
    EXPECT_EQ(Contacts(), 3);
    EXPECT_EQ(Panel()->canvas->bins.hours[8].qsos, 2);
    EXPECT_EQ(Panel()->canvas->bins.hours[8].points, 7);
    const ChartPicture all = Panel()->canvas->Picture();
    EXPECT_EQ(all.scale.scoreMax, 100);
    EXPECT_EQ(all.texts.front().text, wxT("Hours of active contest underlined in blue."));

    // One band: the chart counts it alone, and the choice is kept.
    Choose(Panel()->bandBox, wxT(" 20 m "));
    EXPECT_EQ(Contacts(), 1);
    EXPECT_EQ(settings->Read(Key::StatBand), wxT(" 20 m "));

    // The "All" Score Scale follows the score of every band.
    ASSERT_NE(Panel()->scaleCheck, nullptr);
    SetTicked(Panel()->scaleCheck, true);
    EXPECT_EQ(Panel()->canvas->chartMode, ChartScaleAllBands);

    // A full refresh keeps the box ticked and the band chosen.
    FullRefresh();
    EXPECT_TRUE(Panel()->scaleCheck->GetValue());
    EXPECT_EQ(Panel()->canvas->chartMode, ChartScaleAllBands);
    EXPECT_EQ(Panel()->bandBox->GetStringSelection(), wxT(" 20 m "));
    EXPECT_EQ(Contacts(), 1);
    ScreenshotIfAsked(*StatWindow(), "statistics_window");
}

// A contact of another station reaches the chart through the rows changed
// since its last read; the controls stay the ones the operator set, the
// "All" box ticked, also when the window is resized.
TEST_F(StatWindowTest, AnotherStationsContactKeepsTheOperatorsChoices)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB", " ", "2");
    Add("2024-08-17 10:00:00", "ZL1AA", " 20 m ", "SSB", " ", "3");
    OpenFrame(1);
    Press(LogWindow::Stat);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Panel()->scaleCheck, nullptr);
    SetTicked(Panel()->scaleCheck, true);
    const wxCheckBox* scaleCheck = Panel()->scaleCheck;
    const wxRadioBox* bandBox = Panel()->bandBox;
    const StatCanvas* canvas = Panel()->canvas;

    AddByAnotherStation("2024-08-17 11:05:00", "JA1XYZ", " 20 m ", "SSB");
    frame->RequestRefresh(true, wxT("StatWindowTest"));
    Tick();
    for (int i = 0; i < 400 && Contacts() != 3; ++i)
        PumpEvents(10);
    FinishLogWindowsRefresh();
    EXPECT_FALSE(LastLogWindowsRead().whole);
    EXPECT_EQ(LastLogWindowsRead().rowsRead, 1u);
    EXPECT_EQ(Panel()->canvas->bins.hours[11].qsos, 1);
    EXPECT_EQ(Contacts(), 3);
    EXPECT_EQ(Panel()->scaleCheck, scaleCheck);
    EXPECT_EQ(Panel()->bandBox, bandBox);
    EXPECT_EQ(Panel()->canvas, canvas);
    EXPECT_TRUE(Panel()->scaleCheck->GetValue());
    EXPECT_EQ(Panel()->canvas->chartMode, ChartScaleAllBands);
    EXPECT_EQ(Panel()->bandBox->GetStringSelection(), wxT("All"));

    StatWindow()->SetClientSize(Panel()->size.x - 60, Panel()->size.y);
    const wxSize before = Panel()->size;
    for (int i = 0; i < 40 && (!Panel() || Panel()->size == before); ++i)
        PumpEvents(25);
    FinishLogWindowsRefresh();
    ASSERT_NE(Panel()->size, before);
    ASSERT_NE(Panel()->scaleCheck, nullptr);
    EXPECT_TRUE(Panel()->scaleCheck->GetValue());
    EXPECT_EQ(Panel()->canvas->chartMode, ChartScaleAllBands);
    EXPECT_EQ(Contacts(), 3);
}

TEST_F(StatWindowTest, StationLogHasNoChart)
{
    OpenFrame(27);
    Press(LogWindow::Stat);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Panel()->noDisplay, nullptr);
    EXPECT_EQ(Panel()->noDisplay->GetLabelText(), wxT("No Useful Display Available"));
    EXPECT_EQ(Panel()->canvas, nullptr);
    FullRefresh();
    EXPECT_EQ(Panel()->canvas, nullptr);
}

// Narrowed to well below its default width, the window keeps its "All"
// Score Scale box and its band box whole inside it (the band box takes
// more rows) and clear of each other, and the chart above them.
TEST_F(StatWindowTest, NarrowedWindowKeepsItsScaleBoxAndChart)
{
    Add("2024-08-17 08:15:00", "VK3ABC", " 40 m ", "SSB", " ", "2");
    OpenFrame(1);
    Press(LogWindow::Stat);
    ASSERT_NE(Panel(), nullptr);
    for (const int width : {900, 560, 420}) {
        StatWindow()->SetClientSize(width, 480);
        for (int i = 0; i < 40 && (!Panel() || Panel()->size.x != width); ++i)
            PumpEvents(25);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(Panel()->size.x, width);
        ASSERT_NE(Panel()->scaleCheck, nullptr) << width;
        ASSERT_NE(Panel()->bandBox, nullptr) << width;
        const wxRect check = Panel()->scaleCheck->GetRect();
        const wxRect bands = Panel()->bandBox->GetRect();
        const wxRect chart = Panel()->canvas->GetRect();
        EXPECT_TRUE(wxRect(Panel()->GetClientSize()).Contains(check)) << width << ": box at " << check.x << "," << check.y
                                                                      << " " << check.width << "x" << check.height;
        EXPECT_TRUE(wxRect(Panel()->GetClientSize()).Contains(bands)) << width;
        EXPECT_FALSE(check.Intersects(bands)) << width;
        EXPECT_FALSE(check.Intersects(chart)) << width;
        EXPECT_FALSE(bands.Intersects(chart)) << width;
        EXPECT_GT(chart.height, 150) << width;
        EXPECT_EQ(Panel()->bandBox->GetCount(), 23u);
        ScreenshotIfAsked(*StatWindow(), "statistics_window_" + std::to_string(width));
    }
}
