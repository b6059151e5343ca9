// Remembrance Day on a shown main window: the entry controls, Log QSO
// through the frame's handler, and the logging grid with its colours,
// warnings, score box and contacts summary.  Field values are set and the
// handlers called directly; the clock and the local zone are pinned.
#include "contest_window_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_panel_ui.h"
#include "contests/contest_texts.h"
#include "contests/rdc.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class RdWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        // Saturday, 18:00 local.
        SetUpContest(RdContestNumber, "Remembrance Day         ", "Single Op", " 40 m ", "CW ", "2026-08-15 08:00:00");
        Config().cf_Exchange = 12;
    }
    void LogQso(const char* utc, const char* call, const char* rcvd, const char* band = " 40 m ",
                const char* mode = "CW ", const char* name = "")
    {
        ContestWindowTest::LogQso(utc, call, rcvd, band, mode, name);
    }
};

}  // namespace

TEST_F(RdWindowTest, SetUpBuildsTheContestControlsFromTheRecord)
{
    Config().cf_TimeToGo = 1;
    SetField(Config().cf_CurMode, wxT("FM "));
    Open();
    ASSERT_NE(frame->nameCmntLabel, nullptr);
    EXPECT_EQ(frame->nameCmntLabel->GetLabel(), W("Cmnt/Name:"));
    EXPECT_EQ(frame->nameCmntLabel->GetPosition(), wxPoint(555, 20));
    ASSERT_NE(frame->timeToGoCheck, nullptr);
    EXPECT_EQ(frame->timeToGoCheck->GetLabel(), W("Time to Go"));
    EXPECT_TRUE(frame->timeToGoCheck->GetValue());
    ASSERT_NE(frame->bandRangeBox, nullptr);
    EXPECT_EQ(frame->bandRangeBox->GetLabel(), W("Band Range"));
    EXPECT_EQ(frame->bandRangeBox->GetStringSelection(), W("HF"));
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 40 m "));
    ASSERT_NE(frame->modeBox, nullptr);
    EXPECT_EQ(frame->modeBox->GetCount(), 5u);
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("FM "));
    EXPECT_EQ(frame->exchSent->GetValue(), W("59"));
    EXPECT_EQ(Shell().ContestModeSel, 0);
    EXPECT_EQ(frame->netStatCheck, nullptr);
    ASSERT_NE(frame->infoLabel1, nullptr);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 1 2"));
    // The empty log: the score box and the summary with 40 m marked.
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   0         0"));
    ASSERT_NE(frame->summaryTitle, nullptr);
    EXPECT_EQ(frame->summaryTitle->GetLabel(), W("Contacts Summary:"));
    ASSERT_NE(frame->summaryText, nullptr);
    const int current = frame->summaryText->GetValue().Find(wxT("\n>   40 m"));
    EXPECT_NE(current, wxNOT_FOUND) << frame->summaryText->GetValue();
    // The current band's line blue on green, the first line black on white.
    wxTextAttr marked, plain;
    ASSERT_TRUE(frame->summaryText->GetStyle(current + 2, marked));
    EXPECT_EQ(marked.GetTextColour(), wxColour(0, 0, 255));
    EXPECT_EQ(marked.GetBackgroundColour(), wxColour(0, 255, 0));
    ASSERT_TRUE(frame->summaryText->GetStyle(1, plain));
    EXPECT_EQ(plain.GetTextColour(), *wxBLACK);
    EXPECT_EQ(plain.GetBackgroundColour(), *wxWHITE);
}

TEST_F(RdWindowTest, VhfRangeOffersTheVhfBandsWithTwoMetresByDefault)
{
    Config().cf_BandRange = 1;
    Open();
    EXPECT_EQ(frame->bandRangeBox->GetStringSelection(), W("V+"));
    EXPECT_EQ(frame->bandBox->GetCount(), 14u);
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W("  2 m "));
    EXPECT_EQ(GetField(Config().cf_Band), W("  2 m "));
}

TEST_F(RdWindowTest, LoggedContactsAreStoredWithStatusPointsAndNumbers)
{
    Open();
    LogQso("2026-08-15 08:00:00", "VK3ABC", "599025", " 40 m ", "CW ", "Bill");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->nmbRcvd->GetValue(), wxString());
    EXPECT_EQ(frame->nameCmnt->GetValue(), wxString());
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->qsoCounter, 1);
    // 2 h 59 min later on the same band in DIG (the CW class): a duplicate.
    LogQso("2026-08-15 10:59:00", "VK3ABC", "599025", " 40 m ", "DIG");
    // Outside the window: counts again; SSB on 160 m at 03:00 local: 1 x 2 x 3.
    LogQso("2026-08-15 17:00:00", "VK3ABC", "59025", "160 m ", "SSB");
    LogQso("2026-08-15 17:01:00", "JA1ABC", "59012P", "160 m ", "SSB");
    LogQso("2026-08-15 17:02:00", "VK2OWN/P", "59010", "160 m ", "SSB");

    struct Expected {
        const char *call, *band, *mode, *status, *points, *rptSent, *nmbSent, *rptRcvd, *nmbRcvd, *name;
    } expected[] = {
        {"VK3ABC", " 40 m ", "CW ", " ", "2", "599", "012", "599", "025", "Bill"},
        {"VK3ABC", " 40 m ", "DIG", "D", " ", "599", "012", "599", "025", ""},
        {"VK3ABC", "160 m ", "SSB", " ", "6", "59", "012", "59", "025", ""},
        {"JA1ABC", "160 m ", "SSB", "I", " ", "59", "012", "59", "012", ""},
        {"VK2OWN/P", "160 m ", "SSB", "I", " ", "59", "012", "59", "010", ""},
    };
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        const StoredRow& r = rows[i];
        EXPECT_EQ(r.call, W(e.call)) << i;
        EXPECT_EQ(r.band, W(e.band)) << i;
        EXPECT_EQ(r.mode, W(e.mode)) << i;
        EXPECT_EQ(r.status, W(e.status)) << i;
        EXPECT_EQ(r.points, W(e.points)) << i;
        EXPECT_EQ(r.rptSent, W(e.rptSent)) << i;
        EXPECT_EQ(r.nmbSent, W(e.nmbSent)) << i;
        EXPECT_EQ(r.rptRcvd, W(e.rptRcvd)) << i;
        EXPECT_EQ(r.nmbRcvd, W(e.nmbRcvd)) << i;
        EXPECT_EQ(r.name, W(e.name)) << i;
    }
    // The score box after the last contact (empty call): 2 contacts, 8 points.
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   2         8"));
}

TEST_F(RdWindowTest, EntryErrorsStoreNothingAndKeepTheFields)
{
    Open();
    struct Case {
        const char *call, *sent, *rcvd, *line1, *line2;
    } cases[] = {
        {"", "5x9", "0", "ERR: No callsign!", "ERR: None/Invalid Rcvd Report!"},
        {"VK3ABC", "599", "599000", "", "ERR: Invalid Rcvd Report!"},
        {"VK3ABC", "5", "599025", "ERR: Invalid Sent Report!", ""},
    };
    for (const Case& c : cases) {
        frame->exchSent->ChangeValue(W(c.sent));
        frame->callSign->ChangeValue(W(c.call));
        frame->nmbRcvd->ChangeValue(W(c.rcvd));
        wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
        frame->PanelOf(RdContestNumber)->LogQso(frame->Roles(), save);
        EXPECT_EQ(frame->msgLine1->GetLabel(), W(c.line1)) << c.call << c.rcvd;
        EXPECT_EQ(frame->msgLine2->GetLabel(), W(c.line2)) << c.call << c.rcvd;
        EXPECT_EQ(frame->callSign->GetValue(), W(c.call));
        EXPECT_EQ(frame->nmbRcvd->GetValue(), W(c.rcvd));
    }
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RdWindowTest, GridShowsRecentContactsColoursAndWarnings)
{
    Open();
    LogQso("2026-08-15 08:00:00", "VK3ABC", "599025");
    LogQso("2026-08-15 08:10:00", "VK3ABC", "599025");  // duplicate
    LogQso("2026-08-15 08:20:00", "ZL1XY", "59033", " 40 m ", "FM ");
    LogQso("2026-08-15 08:30:00", "VK4ZZ", "599040", " 20 m ", "CW ");  // another band

    At("2026-08-15 09:00:00");
    Select(frame->bandBox, " 40 m ");
    Select(frame->modeBox, "CW ");
    Enter("");
    wxGrid* grid = frame->logGrid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColLabelValue(0), W("Call               Time     Sent    Rcvd"));
    EXPECT_EQ(frame->gridRowCount, (FrameControls(frame).LoggingWindow()->panel->size.y - 40) / 20);
    // Time order: the three 40 m contacts, coloured by mode and status.
    ASSERT_EQ(frame->logGridRows.size(), 3u);
    const wxString first = grid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(wxT("VK3ABC "))) << first;
    EXPECT_TRUE(first.EndsWith(wxT("  08:00     012     025"))) << first;
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 0), wxColour(0, 255, 255));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 0), wxColour(255, 0, 0));
    EXPECT_EQ(grid->GetCellTextColour(1, 0), wxColour(255, 255, 255));
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 0), wxColour(LightGreenColour.red, LightGreenColour.green,
                                                             LightGreenColour.blue));
    EXPECT_EQ(grid->GetGridCursorRow(), 3);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   3         5"));
    EXPECT_NE(frame->summaryText->GetValue().Find(wxT(">   40 m")), wxNOT_FOUND);

    // The typed call: a duplicate in the CW class, red fields, no summary,
    // its contacts in the other-contacts box.
    Enter("VK3ABC");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    EXPECT_EQ(frame->summaryTitle, nullptr);
    EXPECT_NE(frame->otherText, nullptr);
    ASSERT_EQ(frame->logGridRows.size(), 2u);

    // The warnings in message line 1 on yellow.
    struct Warn {
        const char* call;
        const char* line1;
        bool yellow;
    } warns[] = {
        {"JA1ABC", "WARNING: Only VK, ZL, and P2 are valid!", true},
        {"VKA1", "WARNING: Third char should probably be a digit!", true},
        {"VK2XYZ/3", "WARNING: If port interstate, use full port State prefix!", true},
    };
    for (const Warn& w : warns) {
        frame->msgLine1->SetLabel(wxEmptyString);
        Enter(w.call);
        EXPECT_EQ(frame->msgLine1->GetLabel(), W(w.line1)) << w.call;
        EXPECT_EQ(CallBackground(), wxColour(255, 255, 0)) << w.call;
    }
    // A call on another band's contact only: no duplicate, cyan (CW) fields.
    frame->msgLine1->SetLabel(wxEmptyString);
    Enter("VK4ZZ");
    EXPECT_EQ(CallBackground(), wxColour(0, 255, 255));
    EXPECT_EQ(frame->msgLine1->GetLabel(), wxString());

    // Screenshots of the main and logging windows for review.
    if (const char* folder = std::getenv("QUON_SCREENSHOT_DIR"); folder && *folder) {
        Enter("");
        frame->Raise();
        FrameControls(frame).LoggingWindow()->Raise();
        PumpEvents(800);
        RunAndCapture({"import", "-window", "root", std::string(folder) + "/rdc_main_and_logging.png"}, 10000);
    }
}

// The Contacts Summary of a log of 100,000 contacts, shown as the painter
// shows it: the columns widen for the five- and six-digit counts and the
// header's words move with them, so that each count stays under its word.
TEST_F(RdWindowTest, SummaryHeaderMovesWithTheColumnsOfALargeLog)
{
    Open();
    RdCounts counts;
    counts.total[0] = 16100;
    counts.cw[0] = 9252;
    counts.ssb[0] = 6848;
    counts.total[2] = counts.fm[2] = 83900;
    static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::RdSummaryHeader, 20, 40, wxSize(200, 200)};
    const TextWidth fixedFace = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    ShowSummaryBox(frame->Roles(), 60, place, RdSummary(counts, wxT(" 40 m "), fixedFace).lines, -1);
    ASSERT_NE(frame->summaryHeader, nullptr);
    // The header widened as the lines' columns did (the core's table test
    // checks where each count stands under it).
    const wxString header = frame->summaryHeader->GetLabel();
    EXPECT_NE(header, W(texts::RdSummaryHeader));
    EXPECT_TRUE(header.StartsWith(W("Band"))) << header;
    const wxString text = frame->summaryText->GetValue();
    EXPECT_TRUE(text.Contains(W(" 16100 "))) << text;
    EXPECT_TRUE(text.Contains(W(" 83900\n"))) << text;
    ScreenshotIfAsked(*frame, "rd_summary_large_log");

    // A small log again: the header as it always was.
    ShowSummaryBox(frame->Roles(), 60, place, RdSummary(RdCounts{}, wxT(" 40 m "), fixedFace).lines, -1);
    EXPECT_EQ(frame->summaryHeader->GetLabel(), W(texts::RdSummaryHeader));
}
