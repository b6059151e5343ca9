// The 80 m sprint on a shown main window: the modes the category allows,
// contacts keyed in through the X server and stored with status, points and
// serials, the grid's colours and warnings, and the score box.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/qxsc.h"
#include "core/contact_store.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/screenshot_ui.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/stattext.h>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

class QxWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        // Saturday evening in eastern Australia.
        SetUpContest(QxContestNumber, "Dorrimond Sprint         ", "Mixed", " 80 m ", "CW ", "2026-08-08 10:00:00");
    }
};

}  // namespace

TEST_F(QxWindowTest, CategoryDecidesTheModesOnOffer)
{
    struct Case {
        const char *category, *curMode;
        std::vector<wxString> modes;
        const char *selected, *sent;
    } cases[] = {
        {"Mixed", "SSB", {wxT("CW "), wxT("SSB")}, "SSB", "59"},
        {"Phone", "CW ", {wxT("SSB")}, "SSB", "59"},
        {"CW ", "SSB", {wxT("CW ")}, "CW ", "599"},
    };
    Open();
    for (const Case& c : cases) {
        SetField(Config().cf_Category, W(c.category));
        SetField(Config().cf_CurMode, W(c.curMode));
        RunContestSetup();
        Paint();
        ASSERT_NE(frame->bandBox, nullptr);
        EXPECT_EQ(frame->bandBox->GetCount(), 1u);
        EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 80 m "));
        ASSERT_NE(frame->modeBox, nullptr);
        EXPECT_EQ(Modes(), c.modes) << c.category;
        EXPECT_EQ(frame->modeBox->GetStringSelection(), W(c.selected)) << c.category;
        EXPECT_EQ(frame->exchSent->GetValue(), W(c.sent)) << c.category;
        EXPECT_EQ(GetField(Config().cf_CurMode), W(c.selected));
        // The sprint has a worked list and a chart.
        EXPECT_TRUE(FrameControls(frame).WorkedListButton()->IsEnabled());
        EXPECT_TRUE(FrameControls(frame).StatisticsButton()->IsEnabled());
        ASSERT_NE(frame->scoreLabel1, nullptr);
        EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   0         0"));
    }
}

TEST_F(QxWindowTest, KeyedContactsAreStoredAndScored)
{
    Open();
    KeyIn("2026-08-08 10:00:00", "vk3abc", "599012");
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));
    EXPECT_EQ(frame->qsoCounter, 1);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   1         2"));

    // The same station in CW again: red; in SSB it counts.
    At("2026-08-08 10:05:00");
    FocusField(frame->callSign);
    TypeKeys("vk3abc/p");
    Tick();
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    PressKey(WXK_RETURN);
    TypeKeys("599013");
    PressKey(WXK_RETURN);
    Tick();
    Select(frame->modeBox, "SSB");
    frame->exchSent->ChangeValue(wxT("59"));
    KeyIn("2026-08-08 10:10:00", "vk3abc", "57");

    // A station outside VK: yellow, and it counts.
    At("2026-08-08 10:15:00");
    FocusField(frame->callSign);
    TypeKeys("zl1ab");
    Tick();
    EXPECT_EQ(CallBackground(), wxColour(255, 255, 0));
    PressKey(WXK_RETURN);
    TypeKeys("59014");
    PressKey(WXK_RETURN);
    Tick();
    // Working oneself: yellow, and it does not count.
    KeyIn("2026-08-08 10:20:00", "vk2own", "59015");
    // A refused exchange: a report above 59 in phone.
    FocusField(frame->callSign);
    TypeKeys("vk4xyz");
    PressKey(WXK_RETURN);
    TypeKeys("69016");
    PressKey(WXK_RETURN);
    Tick();
    EXPECT_EQ(frame->msgLine2->GetLabel(), W(texts::QxErrInvalidRcvd));
    EXPECT_EQ(frame->callSign->GetValue(), W("VK4XYZ"));

    struct Expected {
        const char *call, *mode, *status, *points, *rptSent, *nmbSent, *rptRcvd, *nmbRcvd;
    } expected[] = {
        {"VK3ABC", "CW ", " ", "2", "599", "001", "599", "012"},
        {"VK3ABC/P", "CW ", "D", "", "599", "002", "599", "013"},
        {"VK3ABC", "SSB", " ", "1", "59", "003", "59", "057"},
        {"ZL1AB", "SSB", " ", "1", "59", "004", "59", "014"},
        {"VK2OWN", "SSB", "I", "", "59", "005", "59", "015"},
    };
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(rows[i].call, W(e.call)) << i;
        EXPECT_EQ(rows[i].band, W(" 80 m ")) << i;
        EXPECT_EQ(rows[i].mode, W(e.mode)) << i;
        EXPECT_EQ(rows[i].status, W(e.status)) << i;
        EXPECT_EQ(rows[i].points, W(e.points)) << i;
        EXPECT_EQ(rows[i].rptSent, W(e.rptSent)) << i;
        EXPECT_EQ(rows[i].nmbSent, W(e.nmbSent)) << i;
        EXPECT_EQ(rows[i].rptRcvd, W(e.rptRcvd)) << i;
        EXPECT_EQ(rows[i].nmbRcvd, W(e.nmbRcvd)) << i;
    }
    EXPECT_EQ(frame->qsoCounter, 5);

    // With the call field empty: the whole log, in time order, and the totals.
    frame->callSign->ChangeValue(wxEmptyString);
    Paint();
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs    Pnts.\n   3         4"));
    ASSERT_NE(frame->logGrid, nullptr);
    EXPECT_EQ(frame->logGridRows.size(), 5u);
    const wxString first = frame->logGrid->GetCellValue(0, 0);
    EXPECT_TRUE(first.StartsWith(wxT("VK3ABC "))) << first;
    EXPECT_TRUE(first.EndsWith(wxT("  10:00     001     012"))) << first;
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(0, 0), wxColour(0, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(1, 0), wxColour(255, 0, 0));
    EXPECT_EQ(frame->logGrid->GetCellTextColour(1, 0), wxColour(255, 255, 255));
    EXPECT_EQ(frame->logGrid->GetCellBackgroundColour(4, 0), wxColour(255, 255, 0));
    EXPECT_EQ(frame->logGrid->GetGridCursorRow(), 5);
    frame->Raise();
    if (FrameControls(frame).LoggingWindow())
        FrameControls(frame).LoggingWindow()->Raise();
    ScreenshotIfAsked(*frame, "qxsc_main");
}

TEST_F(QxWindowTest, ALongLogsCellsAreWrittenAsTheyComeIntoView)
{
    // More contacts than the grid's window makes cells for: the columns by
    // the cursor are written at once, the first ones when they are scrolled
    // to, each with its key for the editor.
    {
        ContestDbUse use;
        for (int i = 0; i < 400; ++i) {
            ContactRow r;
            const std::int64_t t = *ContactSeconds(wxT("2026-08-08 09:00:00")) + i * 5;
            r.zDTime = MinuteText(t / 60, static_cast<int>(t % 60));
            r.Band = W(" 80 m ");
            r.Mode = i % 2 ? W("CW ") : W("SSB");
            r.callSign = r.homeSign = wxString::Format(wxT("VK3%c%c%c"), 'A' + i % 26, 'A' + i / 26 % 26, 'A' + i % 7);
            r.Status = i % 10 == 3 ? W("D") : W(" ");
            r.Points = r.Status == W(" ") ? W("2") : W(" ");
            r.nmbSent = wxString::Format(wxT("%03d"), i);
            r.nmbRcvd = W("017");
            InsertContact(use.db(), r, t);
        }
    }
    Open();
    if (frame->tableOrderBox)
        frame->tableOrderBox->SetSelection(1);  // "Time": the cursor by the newest contact
    Paint();
    wxGrid* grid = frame->logGrid;
    ASSERT_NE(grid, nullptr);
    const int rows = frame->gridRowCount;
    ASSERT_GT(400, rows * GridWindowColumns);
    EXPECT_EQ(grid->GetNumberCols(), 1 + 400 / rows);
    ASSERT_EQ(frame->logGridRows.GetCount(), 400u);
    // The last contact, by the cursor, is written; the first is not yet.
    const GridPosition last = GridCellPosition(399, rows);
    EXPECT_TRUE(grid->GetCellValue(last.row, last.column).StartsWith(W("VK3JPA")));
    EXPECT_EQ(grid->GetCellValue(0, 0), wxString());
    EXPECT_EQ(frame->logGridRows[0], wxString());

    const QxGridModel whole = [&] {
        QxGridInput in;
        in.mode = W("CW ");
        in.tableOrder = frame->tableOrderBox ? frame->tableOrderBox->GetSelection() : -1;
        in.rowCount = 100000;
        return QxGrid(in);
    }();
    ASSERT_EQ(whole.cells.size(), 400u);
    grid->MakeCellVisible(0, 0);
    PumpEvents(300);
    // The window pads in the grid's face, the model here by characters.
    auto unpadded = [](wxString text) {
        text.Replace(wxT(" "), wxEmptyString);
        return text;
    };
    for (int i : {0, 1, rows, 2 * rows - 1}) {
        const GridPosition at = GridCellPosition(i, rows);
        EXPECT_EQ(unpadded(grid->GetCellValue(at.row, at.column)), unpadded(whole.cells[i].text)) << "cell " << i;
        EXPECT_EQ(frame->logGridRows[i], whole.cells[i].seq) << "cell " << i;
    }
    const GridPosition dup = GridCellPosition(3, rows);
    EXPECT_EQ(grid->GetCellBackgroundColour(dup.row, dup.column), wxColour(255, 0, 0));
}
