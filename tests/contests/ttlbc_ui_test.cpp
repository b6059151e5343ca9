// Trans-Tasman Low Bands on a shown main window: the entry controls, contacts
// typed with the toolkit's input simulator and logged through the Enter walk,
// the stored rows, the serial line, the logging grid's colours and warnings,
// the block score box and the band summary.  The clock is pinned; the test
// runs the ticks.
#include "contest_window_ui.h"
#include "contests/contest_texts.h"
#include "contests/ttlbc.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/uiaction.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

struct TtRow {
    wxString call, band, mode, status, points, rptSent, nmbSent, rptRcvd, nmbRcvd, key;
};

// The shared window fixture with this contest's own record: no local zone
// setting, CW remembered for 80 m, the serial sequence at 1.
class TtWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        Shell().ConfigFolder = dir.wxPath();
        Shell().ContestFolder = dir.wxPath();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        SetConfigDefaults(Config());
        ContestConfig& r = Config();
        SetField(r.cf_DbType, wxT("Locl"));
        SetField(r.cf_OwnCall, wxT("VK2OWN"));
        SetField(r.cf_BaseCall, wxT("VK2OWN"));
        SetField(r.cf_Contest, wxT("Trans Tasman Low Bands   "));
        SetField(r.cf_Category, wxT("Single Op"));
        SetField(r.cf_Band, wxT(" 80 m "));
        r.cf_BandMode[1] = 0;  // CW remembered for 80 m
        r.cf_ContestNo = TtContestNumber;
        Shell().ContestNumber = TtContestNumber;
        Shell().ConfigLoaded = 1;
        Shell().NextSerial = 1;
        OpenLogTable();
        FreeContestDb();
        At("2026-07-04 09:50:00");
    }
    // A key pressed, then the program's tick and refresh.
    void Press(int key)
    {
        PressKey(key);
        Tick();
        PumpEvents(100);
    }
    // A contact typed as the operator types it: the call, Enter, the
    // received exchange, Enter (Log QSO), then the refresh the tick runs.
    void TypeContact(const char* utc, const char* call, const char* received)
    {
        At(utc);
        FocusField(frame->callSign);
        TypeKeys(call);
        Press(WXK_RETURN);
        TypeKeys(received);
        Press(WXK_RETURN);
        Tick();
        PumpEvents(100);
    }
    std::vector<TtRow> Rows()
    {
        ContestDbUse use;
        std::vector<TtRow> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_callSign, sql_Band, sql_Mode, sql_Status, sql_Points, sql_rptSent, sql_nmbSent, "
            "sql_rptRcvd, sql_nmbRcvd, sql_nPref FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            TtRow r;
            wxString* cols[] = {&r.call, &r.band, &r.mode, &r.status, &r.points, &r.rptSent, &r.nmbSent,
                                &r.rptRcvd, &r.nmbRcvd, &r.key};
            for (int i = 0; i < 10; ++i)
                *cols[i] = rs.GetAsString(i);
            rows.push_back(r);
        }
        return rows;
    }
    // The summary line of a band, its words (the blanks that line up the
    // columns in the window face left out).
    std::vector<wxString> SummaryWords(const char* band)
    {
        std::vector<wxString> words;
        wxStringTokenizer lines(frame->summaryText->GetValue(), wxT("\n"));
        while (lines.HasMoreTokens()) {
            const wxString line = lines.GetNextToken();
            if (!line.Contains(W(band)))
                continue;
            wxStringTokenizer tokens(line, wxT(" "));
            while (tokens.HasMoreTokens())
                words.push_back(tokens.GetNextToken());
        }
        return words;
    }
};

}  // namespace

TEST_F(TtWindowTest, SetUpBuildsTheBandAndModeBoxes)
{
    Open();
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 3u);
    EXPECT_EQ(frame->bandBox->GetString(0), W("160 m "));
    EXPECT_EQ(frame->bandBox->GetStringSelection(), W(" 80 m "));
    ASSERT_NE(frame->modeBox, nullptr);
    EXPECT_EQ(frame->modeBox->GetCount(), 3u);
    EXPECT_EQ(frame->modeBox->GetStringSelection(), W("CW "));
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(Shell().ContestModeSel, 1);
    EXPECT_EQ(frame->netStatCheck, nullptr);
    ASSERT_NE(frame->infoLabel1, nullptr);
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 1"));
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(),
              W("Cur Block\nQSOs    Mlts.\n   0         0\n----------------\nScore:\nBlk     Tot\n   0         0"));
    ASSERT_NE(frame->summaryTitle, nullptr);
    EXPECT_EQ(frame->summaryTitle->GetLabel(), W("Total Contacts Summary:"));
    // 80 m marked as the current band, every counter 0.
    EXPECT_EQ(SummaryWords("80 m"), (std::vector<wxString>{wxT(">"), wxT("80"), wxT("m"), wxT("0"), wxT("0"),
                                                            wxT("0"), wxT("0")}));
    EXPECT_EQ(SummaryWords("160 m").front(), wxT("160"));
}

TEST_F(TtWindowTest, TypedContactsAreStoredWithStatusPointsKeysAndSerials)
{
    Open();
    TypeContact("2026-07-04 09:50:00", "vk3abc", "12");
    ASSERT_EQ(Rows().size(), 1u) << frame->msgLine1->GetLabel() << frame->msgLine2->GetLabel();
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->nmbRcvd->GetValue(), wxString());
    EXPECT_EQ(frame->exchSent->GetValue(), W("599"));
    EXPECT_EQ(frame->infoLabel1->GetLabel(), W("0 0 2"));
    EXPECT_EQ(frame->qsoCounter, 1);
    TypeContact("2026-07-04 09:52:00", "zl2ab", "599007");
    TypeContact("2026-07-04 09:57:00", "vk4def", "599030");
    // Four minutes into the next block: still a repeat of 09:57.
    TypeContact("2026-07-04 10:01:00", "vk4def", "599031");
    TypeContact("2026-07-04 10:02:00", "ja1abc", "599001");
    // A refused entry: a four-digit serial.
    TypeContact("2026-07-04 10:03:00", "vk3abc", "5912");
    EXPECT_EQ(frame->msgLine2->GetLabel(), W("ERR: Invalid Rcvd Report!"));
    EXPECT_EQ(frame->callSign->GetValue(), W("VK3ABC"));

    struct Expected {
        const char *call, *status, *points, *rptSent, *nmbSent, *rptRcvd, *nmbRcvd, *key;
    } expected[] = {
        {"VK3ABC", " ", "1", "599", "001", "599", "012", "VK3_8"},
        {"ZL2AB", " ", "1", "599", "002", "599", "007", "ZL2_8"},
        {"VK4DEF", " ", "1", "599", "003", "599", "030", "VK4_8"},
        {"VK4DEF", "D", "", "599", "004", "599", "031", ""},
        {"JA1ABC", "I", "", "599", "005", "599", "001", ""},
    };
    const std::vector<TtRow> rows = Rows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        const TtRow& r = rows[i];
        EXPECT_EQ(r.call, W(e.call)) << i;
        EXPECT_EQ(r.band, W(" 80 m ")) << i;
        EXPECT_EQ(r.mode, W("CW ")) << i;
        EXPECT_EQ(r.status, W(e.status)) << i;
        EXPECT_EQ(r.points, W(e.points)) << i;
        EXPECT_EQ(r.rptSent, W(e.rptSent)) << i;
        EXPECT_EQ(r.nmbSent, W(e.nmbSent)) << i;
        EXPECT_EQ(r.rptRcvd, W(e.rptRcvd)) << i;
        EXPECT_EQ(r.nmbRcvd, W(e.nmbRcvd)) << i;
        EXPECT_EQ(r.key, W(e.key)) << i;
    }
    EXPECT_EQ(Shell().NextSerial, 6);
    EXPECT_EQ(frame->qsoCounter, 5);

    // The score box with an empty call at 10:05: nothing yet in block 10,
    // 3 contacts x 3 multipliers in block 8.
    At("2026-07-04 10:05:00");
    Enter("");
    EXPECT_EQ(frame->scoreLabel1->GetLabel(),
              W("Cur Block\nQSOs    Mlts.\n   0         0\n----------------\nScore:\nBlk     Tot\n   0         9"));
    EXPECT_EQ(settings->Read(Key::TtlbScore), W("9"));
    EXPECT_EQ(SummaryWords("80 m"), (std::vector<wxString>{wxT(">"), wxT("80"), wxT("m"), wxT("3"), wxT("0"),
                                                            wxT("0"), wxT("3")}));
}

TEST_F(TtWindowTest, GridColoursRepeatsAndWarnings)
{
    Open();
    TypeContact("2026-07-04 09:57:00", "vk4def", "599030");
    TypeContact("2026-07-04 09:58:00", "vk4def", "599031");  // a repeat
    At("2026-07-04 10:01:00");
    Enter("");
    wxGrid* grid = frame->logGrid;
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColLabelValue(0), W("Call               Time     Sent    Rcvd"));
    ASSERT_EQ(frame->logGridRows.size(), 2u);
    EXPECT_TRUE(grid->GetCellValue(0, 0).StartsWith(wxT(" VK4DEF "))) << grid->GetCellValue(0, 0);
    EXPECT_TRUE(grid->GetCellValue(0, 0).EndsWith(wxT("09:57     001     030"))) << grid->GetCellValue(0, 0);
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 0), wxColour(0, 255, 255));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 0), wxColour(255, 0, 0));
    EXPECT_EQ(grid->GetCellTextColour(1, 0), wxColour(255, 255, 255));

    // The call typed in the first minutes of the next block: a repeat, red.
    Enter("VK4DEF");
    EXPECT_EQ(CallBackground(), wxColour(255, 0, 0));
    EXPECT_EQ(frame->summaryTitle, nullptr);
    EXPECT_NE(frame->otherText, nullptr);
    At("2026-07-04 10:02:00");
    Enter("VK4DEF");
    EXPECT_EQ(CallBackground(), wxColour(0, 255, 255));  // CW

    struct Warn {
        const char *call, *line1;
    } warns[] = {
        {"JA1ABC", "WARNING: Only VK and ZL are valid!"},
        {"VK2OWN", "WARNING: Own callsign!"},
    };
    for (const Warn& w : warns) {
        Enter(w.call);
        EXPECT_EQ(frame->msgLine1->GetLabel(), W(w.line1)) << w.call;
        EXPECT_EQ(CallBackground(), wxColour(255, 255, 0)) << w.call;
    }
    Enter("ZL7AA");
    EXPECT_EQ(frame->msgLine1->GetLabel(), wxString());
    EXPECT_EQ(CallBackground(), wxColour(0, 255, 255));
}
