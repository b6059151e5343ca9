// The Tarquell field day on a shown main window: the entry controls of both
// band ranges (switching keeps each range's band and mode), contacts logged
// with their stored exchange, points and serials, the duplicate colours and
// the area warning, the summary and score boxes, for a home station on HF,
// a multi-operator station and a portable station on 6 m and up.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/zqfdc.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class ZqWindowTest : public ContestWindowTest {
protected:
    void SetUpStation(bool portable, int range, const char* band, const char* mode)
    {
        SetUpContest(ZqContestNumber, "Tarquell Field Day       ", "H F/Home", band, mode, "2026-03-07 02:00:00");
        ContestConfig& r = Config();
        r.cf_VkStn = 1;
        r.cf_PortStn = portable ? 1 : 0;
        r.cf_BandRange = range;
        SetField(r.cf_ActvLctr, wxT("QF56od"));
    }
    void Click(wxRadioBox* box, int id, const char* label)
    {
        Select(box, label);
        wxCommandEvent click(wxEVT_RADIOBOX, id);
        click.SetInt(box->GetSelection());
        click.SetString(box->GetStringSelection());
        click.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(click);
        PumpEvents(50);
        Tick();
    }
    void Screenshot(const char* name)
    {
        frame->Raise();
        if (FrameControls(frame).LoggingWindow())
            FrameControls(frame).LoggingWindow()->Raise();
        ScreenshotIfAsked(*frame, name);
    }
};

}  // namespace

TEST_F(ZqWindowTest, HomeStationOnHfAndTheSwitchToVhf)
{
    SetUpStation(false, 0, " 20 m ", "SSB");
    Config().cf_BandMode[3] = 1;  // SSB on 20 m
    Open();
    ASSERT_NE(frame->bandRangeBox, nullptr);
    EXPECT_EQ(frame->bandRangeBox->GetSelection(), 0);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 20 m "));
    EXPECT_EQ(Modes(), (std::vector<wxString>{W("CW "), W("SSB"), W("AM "), W("FM "), W("DIG")}));
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("SSB"));
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    EXPECT_EQ(frame->nameCmntLabel->GetLabel(), W(texts::ZqNameLabel));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   0         0"));

    LogQso("2026-03-07 02:00:00", "VK2ABC", "59012P", " 20 m ", "SSB");
    LogQso("2026-03-07 02:05:00", "VK3DEF/P", "59013", " 20 m ", "SSB");
    LogQso("2026-03-07 02:06:00", "VK4GHI", "599014", " 20 m ", "CW ");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].nmbRcvd, W("012P"));
    EXPECT_EQ(rows[0].points, W("2"));
    EXPECT_EQ(rows[1].nmbRcvd, W("013P"));
    EXPECT_EQ(rows[2].points, W("4"));
    EXPECT_EQ(rows[2].nmbSent, W("003"));
    EXPECT_EQ(frame->qsoCounter, 3);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 4"));

    // The same station in the same block and class: red.
    Select(frame->modeBox, "FM ");
    Enter("VK2ABC");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    // A station outside the area for a station outside it: yellow and the warning.
    Config().cf_VkStn = 0;
    Enter("DL1ABC");
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::RdWarnOnlyVkZlP2));
    Config().cf_VkStn = 1;

    Enter("");
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   3         8"));
    ASSERT_NE(frame->summaryText, nullptr);
    const wxString summary = frame->summaryText->GetValue();
    EXPECT_NE(summary.Find(wxT(">")), wxNOT_FOUND) << summary;
    EXPECT_EQ(frame->logGridRows.size(), 3u);
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(0, 255, 255));
    Screenshot("zqfdc_home_hf");

    // To the VHF-and-up range and back: each range keeps its band and mode.
    Select(frame->bandBox, " 40 m ");
    Click(frame->bandRangeBox, IdBandRangeBox, "V+");
    EXPECT_EQ(frame->bandBox->GetCount(), 14u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W("  6 m "));  // the range's stored band
    Click(frame->bandBox, IdBandBox, "  2 m ");
    EXPECT_FALSE(frame->entrySeqCheck->IsEnabled());
    Click(frame->modeBox, IdModeBox, "CW ");
    Click(frame->bandRangeBox, IdBandRangeBox, "HF");
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 40 m "));
    EXPECT_TRUE(frame->entrySeqCheck->IsEnabled());
    Click(frame->bandRangeBox, IdBandRangeBox, "V+");
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W("  2 m "));
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
}

TEST_F(ZqWindowTest, PortableStationOnVhfWithLocatorsAndMultiOperatorScore)
{
    SetUpStation(true, 1, "  2 m ", "SSB");
    SetField(Config().cf_Category, wxT("V H F/Portable"));
    Config().cf_MultiOp = 1;
    Open();
    EXPECT_EQ(frame->bandRangeBox->GetSelection(), 1);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W("  2 m "));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("001P"));
    ASSERT_NE(ActivationLabel, nullptr);
    EXPECT_EQ(ActivationLabel->GetLabel(), W(" Activated Locator:\n        QF56od"));
    LogQso("2026-03-07 02:00:00", "VK3ABC", "59001", "  2 m ", "SSB", "QF22le big hill");
    LogQso("2026-03-07 02:01:00", "VK2DEF", "59002", "  2 m ", "SSB", "40");
    LogQso("2026-03-07 02:02:00", "VK2GHI", "59003", " 70 cm", "SSB", "");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].points, W("4"));  // 2 and 2 below 50 km
    EXPECT_EQ(rows[2].points, W("4"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("004P"));

    // The earlier contact's locator is offered for the same station on 70 cm.
    Select(frame->bandBox, " 70 cm");
    frame->focusField = frame->callSign;
    Enter("VK3ABC");
    EXPECT_EQ(frame->nameCmnt->GetValue(), W("QF22le big hill"));
    Paint();  // the distance to the locator now in the field
    auto* distance = dynamic_cast<wxStaticText*>(frame->countryCtrls[2]);
    ASSERT_NE(distance, nullptr);
    EXPECT_TRUE(distance->GetLabel().StartsWith(wxT("VK3ABC        "))) << distance->GetLabel();
    EXPECT_TRUE(distance->GetLabel().Upper().EndsWith(wxT(" DEG     QF22LE"))) << distance->GetLabel();
    frame->nameCmnt->ChangeValue(wxEmptyString);

    Select(frame->bandBox, "  2 m ");
    Enter("");
    const wxString score = frame->scoreLabel1->GetLabel();
    EXPECT_TRUE(score.StartsWith(wxT("Band:   2 m\nQSOs    Pnts.\n   2"))) << score;
    Screenshot("zqfdc_portable_vhf");
}
