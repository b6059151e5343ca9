// VK Shires on a shown main window: the activated-shire choice of a portable
// VK station, contacts keyed in through the X server and stored with their
// status, points, reports, flags and multiplier marks, the grid's colours and
// warnings, the shire button, the score labels and the summary; and the same
// for a DX station.  A shire list is made in the working folder.
#include "contest_window_ui.h"
#include "contests/contest_table.h"
#include "contests/contest_texts.h"
#include "contests/vkshir.h"
#include "core/shire_picker_ui.h"
#include "core/shiredb.h"
#include "support/operator_events_ui.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

struct Marked {
    wxString call, status, points, rptRcvd, nmbRcvd, nmbSent, flag, mark;
};

class VsWindowTest : public ContestWindowTest {
protected:
    void SetUpStation(bool vk)
    {
        SetUpContest(VsContestNumber, PaddedContestName(VsContestNumber), "Single Op", " 20 m ", "SSB",
                     "2026-06-06 04:10:00");
        ResetShireDbNotice();
        ContestConfig& r = Config();
        r.cf_VkStn = vk ? 1 : 0;
        r.cf_PortStn = vk ? 1 : 0;
        r.cf_CqZone = 14;
        SetField(r.cf_ActvShire, wxT("SYD"));
        {
            ContestDbUse use;
            if (!use.db().TableExists(wxT("Contest")))
                use.db().ExecuteUpdate(ContestTableSql());
            use.db().ExecuteUpdate("INSERT OR IGNORE INTO Contest (cont_RowId) VALUES (1);");
            use.db().ExecuteUpdate("UPDATE Contest SET cont_Shires = 'MEL,SYD' WHERE cont_RowId = 1;");
        }
        wxSQLite3Database db;
        db.Open(wxT("Shire.db3"));
        db.ExecuteUpdate("CREATE TABLE shireTbl (shire_shireCode TEXT, shire_shireName TEXT, shire_stateName TEXT, "
                         "shire_stateId INTEGER);");
        db.ExecuteUpdate("INSERT INTO shireTbl VALUES ('MEL', 'City of Melbourne', 'Vic', 3), "
                         "('SYD', 'City of Sydney', 'NSW', 2), ('ADE', 'City of Adelaide', 'SA', 5);");
        db.Close();
    }
    void TearDown() override
    {
        ContestWindowTest::TearDown();
        ResetShireDbNotice();
    }
    std::vector<Marked> Stored()
    {
        ContestDbUse use;
        std::vector<Marked> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_callSign, sql_Status, sql_Points, sql_rptRcvd, sql_nmbRcvd, sql_nmbSent, sql_Multpl, "
            "sql_nCtry FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            Marked m;
            wxString* cols[] = {&m.call, &m.status, &m.points, &m.rptRcvd, &m.nmbRcvd, &m.nmbSent, &m.flag, &m.mark};
            for (int i = 0; i < 8; ++i) {
                *cols[i] = rs.GetAsString(i);
                cols[i]->Trim(true);
            }
            rows.push_back(m);
        }
        return rows;
    }
    void Shot(const char* name)
    {
        frame->Raise();
        if (FrameControls(frame).LoggingWindow())
            FrameControls(frame).LoggingWindow()->Raise();
        PumpEvents(200);
        ScreenshotIfAsked(*frame, name);
    }
    ScriptedAsker asker;
};

}  // namespace

TEST_F(VsWindowTest, PortableVkStationLogsShiresAndZones)
{
    SetUpStation(true);
    Open();
    // The set-up: HF bands, two modes, the activated shire and its choice.
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 20 m "));
    EXPECT_EQ(frame->modeBox->GetCount(), 2u);
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("SSB"));
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    ASSERT_NE(ActivationLabel, nullptr);
    EXPECT_EQ(ActivationLabel->GetLabel(), W("Activated Shire:"));
    ASSERT_NE(ActivationChoice, nullptr);
    EXPECT_EQ(ActivationChoice->GetCount(), 2u);
    EXPECT_EQ(ActivationChoice->GetStringSelection(), W("SYD"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("SYD"));
    EXPECT_EQ(frame->nameCmntLabel->GetLabel(), W("Comnt:"));
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     0"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Shirs      Zons\n     0         0"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             0"));
    ASSERT_NE(frame->summaryHeader, nullptr);
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::VsSummaryHeaderVk));
    // The pair keeps its place above the bottom of a resized window.
    frame->SetClientSize(wxSize(900, 720));
    PumpEvents(300);
    const int bottom = std::max(frame->GetClientSize().y, 500);
    EXPECT_EQ(bottom, 720);
    ASSERT_NE(ActivationLabel, nullptr);
    EXPECT_EQ(ActivationLabel->GetPosition().y, bottom - 155);
    ASSERT_NE(ActivationChoice, nullptr);
    EXPECT_EQ(ActivationChoice->GetPosition().y, bottom - 130);
    EXPECT_EQ(ActivationChoice->GetStringSelection(), W("SYD"));

    KeyIn("2026-06-06 04:10:00", "vk3abc", "57mel");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    EXPECT_EQ(frame->qsoCounter, 1);

    // The same station and shire again: red fields while typed; stored as a repeat.
    At("2026-06-06 04:20:00");
    FocusField(frame->callSign);
    TypeKeys("vk3abc");
    Tick();
    EXPECT_NE(frame->shireButton, nullptr);  // a VK call: "Select Worked Shire"
    PressKey(WXK_RETURN);
    TypeKeys("mel");
    Tick();
    EXPECT_EQ(frame->callSign->GetBackgroundColour(), wxColour(255, 0, 0));
    PressKey(WXK_RETURN);
    Tick();
    // An unknown shire: a warning, stored with its flag and a point.
    At("2026-06-06 04:30:00");
    FocusField(frame->callSign);
    TypeKeys("vk5qq");
    PressKey(WXK_RETURN);
    TypeKeys("59xyz");
    Tick();
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::VsWarnUnknownShire));
    EXPECT_EQ(frame->nmbRcvd->GetBackgroundColour(), wxColour(255, 255, 0));
    PressKey(WXK_RETURN);
    Tick();
    KeyIn("2026-06-06 04:40:00", "ja1abc", "5925");
    KeyIn("2026-06-06 04:50:00", "w1aw", "5941");
    // A VK call without a code is refused.
    At("2026-06-06 04:55:00");
    FocusField(frame->callSign);
    TypeKeys("vk4def");
    PressKey(WXK_RETURN);
    PressKey(WXK_RETURN);
    Tick();

    struct Expected {
        const char *call, *status, *points, *rptRcvd, *nmbRcvd, *flag, *mark;
    } expected[] = {
        {"VK3ABC", "", "1", "57", "MEL", "", "S"},   {"VK3ABC", "D", "", "59", "MEL", "", ""},
        {"VK5QQ", "", "1", "59", "XYZ", "S", ""},    {"JA1ABC", "", "1", "59", "25", "", "Z"},
        {"W1AW", "", "1", "59", "41", "Z", ""},
    };
    const std::vector<Marked> rows = Stored();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(rows[i].call, W(e.call)) << i;
        EXPECT_EQ(rows[i].status, W(e.status)) << i;
        EXPECT_EQ(rows[i].points, W(e.points)) << i;
        EXPECT_EQ(rows[i].rptRcvd, W(e.rptRcvd)) << i;
        EXPECT_EQ(rows[i].nmbRcvd, W(e.nmbRcvd)) << i;
        EXPECT_EQ(rows[i].nmbSent, W("SYD")) << i;
        EXPECT_EQ(rows[i].flag, W(e.flag)) << i;
        EXPECT_EQ(rows[i].mark, W(e.mark)) << i;
    }
    EXPECT_EQ(frame->qsoCounter, 5);
    EXPECT_EQ(frame->callSign->GetValue(), W("VK4DEF"));

    // With the call field empty: the block's contacts, the score and the summary.
    frame->callSign->ChangeValue(wxEmptyString);
    frame->nmbRcvd->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->shireButton, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     5"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Shirs      Zons\n     1         1"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             8"));
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 5u);
    EXPECT_TRUE(frame->logGrid->GetCellValue(0, 0).EndsWith(wxT("SYD     MEL *"))) << frame->logGrid->GetCellValue(0, 0);
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(1, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(2, 0), wxColour(255, 255, 0));
    EXPECT_TRUE(frame->summaryText->GetValue().Contains(wxT(">"))) << frame->summaryText->GetValue();
    Shot("vkshir_vk");

    // Another activated shire: the block's contacts from SYD leave the grid
    // but still count.
    ActivationChoice->SetSelection(0);
    wxCommandEvent pick(wxEVT_CHOICE, IdShireChoice);
    pick.SetString(W("MEL"));
    frame->OnShireChoice(pick);
    Paint();
    EXPECT_EQ(GetField(Config().cf_ActvShire), W("MEL"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("MEL"));
    EXPECT_EQ(frame->logGridRows.size(), 0u);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     5"));
}

TEST_F(VsWindowTest, DxStationSendsItsZoneAndEarnsOnlyFromVk)
{
    SetUpStation(false);
    Open();
    EXPECT_EQ(ActivationLabel, nullptr);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("1 4"));
    EXPECT_EQ(frame->scoreLabel2->GetLabel(), W("Shires\n     0"));
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::VsSummaryHeaderDx));

    KeyIn("2026-06-06 04:10:00", "vk3abc", "59mel");
    // A station outside VK: the warning and a yellow call field; stored as
    // not counting.
    At("2026-06-06 04:20:00");
    FocusField(frame->callSign);
    TypeKeys("ja1abc");
    Tick();
    EXPECT_EQ(frame->msgLine1->GetLabel(), W(texts::VsWarnNoPoints));
    EXPECT_EQ(frame->callSign->GetBackgroundColour(), wxColour(255, 255, 0));
    PressKey(WXK_RETURN);
    TypeKeys("5925");
    PressKey(WXK_RETURN);
    Tick();
    KeyIn("2026-06-06 04:30:00", "vk3abc", "59mel");

    const std::vector<Marked> rows = Stored();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].status, wxString());
    EXPECT_EQ(rows[0].mark, W("S"));
    EXPECT_EQ(rows[0].nmbSent, W("14"));
    EXPECT_EQ(rows[1].status, W("I"));
    EXPECT_EQ(rows[1].points, wxString());
    EXPECT_EQ(rows[2].status, W("D"));
    EXPECT_EQ(frame->qsoCounter, 3);

    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs:\n     3"));
    EXPECT_EQ(frame->scoreLabel3->GetLabel(), W("          Score:\n             1"));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(1, 0), wxColour(255, 255, 0));
    Shot("vkshir_dx");
}

// "Select Worked Shire" beside a typed VK call: the shire picked in the list
// of the call's state goes into the received field, which takes the keys.
TEST_F(VsWindowTest, SelectWorkedShirePutsThePickedCodeInTheReceivedField)
{
    SetUpStation(true);
    Open();
    At("2026-06-06 04:20:00");
    FocusField(frame->callSign);
    TypeKeys("vk3abc");
    Tick();
    ASSERT_NE(frame->shireButton, nullptr);

    bool saved = false;
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        GetShireDialog* picker = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<GetShireDialog*>(w); d && d->IsModal())
                picker = d;
        if (!picker || saved)
            return;
        for (unsigned row = 0; row < picker->shireList->GetCount(); ++row)
            if (picker->shireList->GetString(row).EndsWith(wxT(" MEL")))
                picker->shireList->SetSelection(static_cast<int>(row));
        saved = true;
        Click(picker->saveButton);
    });
    driver.Start(100);
    Click(frame->shireButton);
    driver.Stop();

    EXPECT_TRUE(saved);
    EXPECT_EQ(frame->nmbRcvd->GetValue(), W("MEL"));
    EXPECT_EQ(frame->focusField, frame->nmbRcvd);
    EXPECT_TRUE(asker.asked.empty());
}

// Without a shire list the operator is told once, when the contest is set
// up; typing a VK call afterwards asks nothing, so no key typed after it
// goes into a message box.
TEST_F(VsWindowTest, AMissingShireListIsToldAtTheSetUpNotWhileACallIsTyped)
{
    SetUpContest(VsContestNumber, PaddedContestName(VsContestNumber), "Single Op", " 20 m ", "SSB",
                 "2026-06-06 04:10:00");
    ResetShireDbNotice();
    Config().cf_VkStn = 1;
    Open();
    PumpEvents(100);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::ShireDbMissing));

    FocusField(frame->callSign);
    TypeKeys("vk2abc");
    Tick();
    PumpEvents(100);
    EXPECT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(frame->callSign->GetValue(), W("VK2ABC"));
}
