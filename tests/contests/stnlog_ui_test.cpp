// The Station Log on a shown main window: contacts keyed in with the
// toolkit's input simulator in both band ranges, the report questions, Start
// QSO and Start NET, the grid, its boxes and the worked list.  The clock is
// pinned; the test runs the ticks.
#include "contest_window_ui.h"

#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/stnlog.h"
#include "core/contact_store.h"
#include "shell/logging_ui.h"
#include "windows/log_windows_ui.h"
#include "windows/worked_ui.h"
#include "support/quon_frame_test_access_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// Whether the toolkit would show `field`'s tip now: its query, as the
// toolkit makes it when the pointer rests on the field.
bool TipWouldShow(msTextCtrl* field)
{
    GtkTooltip* tooltip = GTK_TOOLTIP(g_object_new(GTK_TYPE_TOOLTIP, nullptr));
    gboolean shown = FALSE;
    g_signal_emit_by_name(field->GetHandle(), "query-tooltip", 5, 5, FALSE, tooltip, &shown);
    g_object_unref(tooltip);
    return shown != FALSE;
}

// The window made the active one, or another window made it, as the window
// manager's focus change tells it.
void MakeActive(wxWindow* window, bool active)
{
    GtkWidget* top = window->GetHandle();
    GdkEvent* change = gdk_event_new(GDK_FOCUS_CHANGE);
    change->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(top)));
    change->focus_change.send_event = TRUE;
    change->focus_change.in = active ? TRUE : FALSE;
    gtk_widget_send_focus_change(top, change);
    gdk_event_free(change);
}

class SlWindowTest : public ContestWindowTest {
protected:
    void SetUp() override
    {
        SetUpContest(SlContestNumber, "Station Log              ", "H F/Open", " 20 m ", "SSB",
                     "2026-03-01 10:00:00");
        SetField(Config().cf_HfCtgry, W("H F/Open"));
        SetField(Config().cf_VhfCtgry, W("VHF/Open"));
        Open();
    }

    // A contact keyed in: the call, Enter, the sent report, Enter, the
    // received report, and Enter in the comment field to log it.
    void KeyContact(const char* utc, const char* call, const char* sent, const char* rcvd, const char* comment)
    {
        At(utc);
        Tick();
        FocusField(frame->callSign);
        TypeKeys(call);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        frame->exchSent->ChangeValue(wxEmptyString);
        TypeKeys(sent);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        TypeKeys(rcvd);
        Tick();
        FocusField(frame->nameCmnt);
        TypeKeys(comment);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        PumpEvents(100);
    }
    // Log QSO (or Log NET) pressed with the fields as they stand.
    void PressLog(int id = IdLogQsoButton)
    {
        wxCommandEvent save(wxEVT_BUTTON, id);
        frame->OnButtonSave(save);
        Tick();
    }
    void Fill(const char* utc, const char* call)
    {
        At(utc);
        Tick();
        frame->callSign->ChangeValue(W(call));
        frame->exchSent->ChangeValue(W("59"));
        frame->nmbRcvd->ChangeValue(W("58"));
    }
    void Choose(wxRadioBox* box, const char* label)
    {
        Select(box, label);
        wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetSelection());
        box->GetEventHandler()->ProcessEvent(event);
        Tick();
        FinishLogWindowsRefresh();  // what a log window reads for the choice
    }
    // Every column of every row, NULL as "<null>".
    std::vector<std::vector<wxString>> Table(const char* columns)
    {
        ContestDbUse use;
        std::vector<std::vector<wxString>> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            wxString::Format(wxT("SELECT %s FROM contLog ORDER BY sql_rowId;"), W(columns)));
        while (rs.NextRow()) {
            std::vector<wxString> row;
            for (int c = 0; c < rs.GetColumnCount(); ++c)
                row.push_back(rs.IsNull(c) ? W("<null>") : rs.GetAsString(c));
            rows.push_back(row);
        }
        return rows;
    }
    int Count()
    {
        ContestDbUse use;
        return use.db().ExecuteScalar("SELECT count(*) FROM contLog;");
    }

    ScriptedAsker asker;
};

using Table_ = std::vector<std::vector<wxString>>;

}  // namespace

TEST_F(SlWindowTest, KeyedContactsInBothRangesWithTheirQuestions)
{
    ASSERT_NE(frame->bandRangeBox, nullptr);
    EXPECT_EQ(frame->bandRangeBox->GetStringSelection(), W("HF"));
    EXPECT_EQ(frame->bandBox->GetCount(), 11u);
    EXPECT_EQ(frame->exchSentLabel->GetLabel(), W("RS(T)Sent:"));
    EXPECT_EQ(frame->nameCmntLabel->GetLabel(), W("Comment:"));
    EXPECT_EQ(frame->infoLabel1, nullptr);
    EXPECT_EQ(frame->timeToGoCheck, nullptr);

    KeyContact("2026-03-01 10:00:00", "VK2ABC", "59", "57", "Bob at home");
    ASSERT_EQ(Count(), 1);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(frame->callSign->GetValue(), wxString());
    EXPECT_EQ(frame->exchSent->GetValue(), wxString());
    EXPECT_EQ(frame->qsoCounter, 1);

    // V+: the band box of the range (its first band remembered), 70 cm FM.
    Choose(frame->bandRangeBox, "V+");
    EXPECT_EQ(frame->bandBox->GetCount(), 14u);
    EXPECT_EQ(SelectedBoxLabel(frame->bandBox), W("  6 m "));
    Choose(frame->bandBox, " 70 cm");
    Choose(frame->modeBox, "FM ");
    KeyContact("2026-03-01 10:05:01", "VK3XYZ/P", "59", "55", "mobile");
    ASSERT_EQ(Count(), 2);

    // Back to HF and again to V+: each range keeps its band and mode.
    Choose(frame->bandRangeBox, "HF");
    EXPECT_EQ(SelectedBoxLabel(frame->bandBox), W(" 20 m "));
    EXPECT_EQ(SelectedBoxLabel(frame->modeBox), W("SSB"));
    Choose(frame->bandRangeBox, "V+");
    EXPECT_EQ(SelectedBoxLabel(frame->bandBox), W(" 70 cm"));
    EXPECT_EQ(SelectedBoxLabel(frame->modeBox), W("FM "));
    Choose(frame->bandRangeBox, "HF");

    // A received report that is no report: No puts the focus in the
    // received field and stores nothing; Yes stores it.
    asker.Queue(Answer::No);
    KeyContact("2026-03-01 10:10:02", "VK4DEF", "59", "5A", "");
    EXPECT_EQ(Count(), 2);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, W(texts::SlAskRcvdRs));
    EXPECT_EQ(asker.asked[0].caption, W("Save Verification."));
    Tick();
    PumpEvents(100);
    EXPECT_TRUE(frame->nmbRcvd->hasFocus);
    EXPECT_EQ(frame->callSign->GetValue(), W("VK4DEF"));
    asker.Queue(Answer::Yes);
    PressLog();
    EXPECT_EQ(Count(), 3);

    // A sent report refused the same way goes back to the sent field.
    asker.Queue(Answer::No);
    Fill("2026-03-01 10:12:03", "VK5GHI");
    frame->exchSent->ChangeValue(W("+5"));
    PressLog();
    EXPECT_EQ(Count(), 3);
    PumpEvents(100);
    EXPECT_TRUE(frame->exchSent->hasFocus);

    // An empty call stores nothing and says nothing.
    asker.asked.clear();
    Fill("2026-03-01 10:13:04", "");
    PressLog();
    EXPECT_EQ(Count(), 3);
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(frame->msgLine1->GetLabel(), wxString());

    EXPECT_EQ(Table("sql_zDTime, sql_bDTime, sql_Mode, sql_Band, sql_iBand, sql_Freq, sql_callSign, sql_homeSign, "
                    "sql_rptSent, sql_rptRcvd, sql_Name, sql_SeqNET, sql_Status, sql_Points, sql_nmbSent, "
                    "sql_nmbRcvd, sql_Host, sql_Country"),
              (Table_{{W("2026-03-01 10:00:00"), W("2026-03-01 10:00:00"), W("SSB"), W(" 20 m "), W("    14"), W(""),
                     W("VK2ABC"), W("VK2ABC"), W("59"), W("57"), W("Bob at home"), W(""), W("<null>"), W("<null>"),
                     W("<null>"), W("<null>"), W("<null>"), W("<null>")},
                    {W("2026-03-01 10:05:01"), W("2026-03-01 10:05:01"), W("FM "), W(" 70 cm"), W("   420"), W(""),
                     W("VK3XYZ/P"), W("VK3XYZ"), W("59"), W("55"), W("mobile"), W(""), W("<null>"), W("<null>"),
                     W("<null>"), W("<null>"), W("<null>"), W("<null>")},
                    {W("2026-03-01 10:10:02"), W("2026-03-01 10:10:02"), W("SSB"), W(" 20 m "), W("    14"), W(""),
                     W("VK4DEF"), W("VK4DEF"), W("59"), W("5A"), W(""), W(""), W("<null>"), W("<null>"),
                     W("<null>"), W("<null>"), W("<null>"), W("<null>")}}));
}

TEST_F(SlWindowTest, StartQsoOnceAndANetUntilClear)
{
    // Start NET and Log NET come with the wide entry layout.
    frame->SetClientSize(1200, 650);
    PumpEvents(200);
    frame->LayoutForSize();
    // Start QSO (the Recall Last button), then Log: that start once.
    At("2026-03-01 11:00:00");
    Tick();
    wxCommandEvent recall(wxEVT_BUTTON, IdRecallButton);
    frame->OnButtonRecall(recall);
    EXPECT_EQ(frame->qsoStartTime, W("11:00:00"));
    EXPECT_EQ(FrameControls(frame).RecallButton()->GetBackgroundColour(), *wxGREEN);
    Fill("2026-03-01 11:02:30", "VK2AA");
    PressLog();
    EXPECT_EQ(frame->qsoStartTime, wxString());
    Fill("2026-03-01 11:04:01", "VK2BB");
    PressLog();

    // Clear makes Start NET ready; three contacts share its start and key.
    wxCommandEvent clear(wxEVT_BUTTON, IdClearButton);
    frame->OnButtonClear(clear);
    ASSERT_NE(FrameControls(frame).StartNetButton(), nullptr);
    EXPECT_TRUE(FrameControls(frame).StartNetButton()->IsEnabled());
    At("2026-03-01 11:10:00");
    Tick();
    wxCommandEvent net(wxEVT_BUTTON, IdStartQsoButton);
    frame->OnButtonStartQso(net);
    EXPECT_TRUE(FrameControls(frame).LogNetButton()->IsEnabled());
    EXPECT_FALSE(FrameControls(frame).RecallButton()->IsEnabled());
    const wxString netKey = Shell().QsoStartSecs;
    EXPECT_FALSE(netKey.empty());
    Fill("2026-03-01 11:11:05", "VK3CC");
    PressLog(IdLogNetButton);
    Fill("2026-03-01 11:11:05", "VK3DD");
    PressLog(IdLogNetButton);
    Fill("2026-03-01 11:12:07", "VK3EE");
    PressLog();
    frame->OnButtonClear(clear);
    EXPECT_TRUE(Shell().QsoStartSecs.empty());
    Fill("2026-03-01 11:20:09", "VK4FF");
    PressLog();

    const Table_ rows = Table("sql_callSign, sql_bDTime, sql_zDTime, sql_SeqNET, sql_Seq");
    ASSERT_EQ(rows.size(), 6u);
    const Table_ expected = {
        {W("VK2AA"), W("2026-03-01 11:00:00"), W("2026-03-01 11:02:30"), W("")},
        {W("VK2BB"), W("2026-03-01 11:04:01"), W("2026-03-01 11:04:01"), W("")},
        {W("VK3CC"), W("2026-03-01 11:10:00"), W("2026-03-01 11:11:05"), netKey},
        {W("VK3DD"), W("2026-03-01 11:10:00"), W("2026-03-01 11:11:05"), netKey},
        {W("VK3EE"), W("2026-03-01 11:10:00"), W("2026-03-01 11:12:07"), netKey},
        {W("VK4FF"), W("2026-03-01 11:20:09"), W("2026-03-01 11:20:09"), W("")},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::vector<wxString>(rows[i].begin(), rows[i].begin() + 4), expected[i]) << i;
    // Every contact its own key, also two logged in one second.
    EXPECT_NE(rows[2][4], rows[3][4]);
}

TEST_F(SlWindowTest, TypedCallShowsEveryContactAsItsColumnComesIntoView)
{
    // More contacts of stations beginning with "VK2" than the grid holds at
    // once: the columns it does not hold are read when they are shown, in
    // call order and then by time, and their keys go into place.
    const wxString band = SelectedBoxLabel(frame->bandBox);
    const std::size_t rows = static_cast<std::size_t>(frame->gridRowCount);
    const std::size_t contacts = rows * (SlWindowColumns + 2) + 3;
    std::vector<std::pair<wxString, wxString>> listed;  // call, key
    {
        ContestDbUse use;
        for (std::size_t i = 0; i < contacts; ++i) {
            SlEntry e;
            e.callText = wxString::Format(wxT("VK2%c%c"), static_cast<char>('A' + (i * 7) % 26),
                                          static_cast<char>('A' + i % 26));
            e.band = band;
            e.mode = W("SSB");
            e.sent = e.rcvd = W("59");
            e.manualDate = W("2026-03-01");
            e.manualTime = wxString::Format(wxT("10:%02d:%02d"), static_cast<int>(i / 60), static_cast<int>(i % 60));
            wxString key;
            InsertContactColumns(use.db(), SlContactColumns(e, wxString()), 1772359200 + static_cast<int>(i), &key);
            listed.push_back({e.callText, key});
        }
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    FocusField(frame->callSign);
    TypeKeys("VK2");
    Tick();
    wxGrid* grid = frame->logGrid;
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(frame->logGridRows.GetCount(), listed.size());
    for (std::size_t k = 0; k < listed.size(); ++k)
        EXPECT_TRUE(grid->GetCellValue(static_cast<int>(k % rows), static_cast<int>(k / rows))
                        .StartsWith(wxT("    ") + listed[k].first + wxT(" ")))
            << k;
    for (std::size_t k = 0; k < listed.size(); ++k)
        EXPECT_EQ(frame->logGridRows[k], listed[k].second) << k;
}

TEST_F(SlWindowTest, GridSummaryOtherContactsAndWorkedList)
{
    for (const char* call : {"VK2AB", "VK2ABC", "VK3ZZ"}) {
        Fill("2026-03-01 12:00:00", call);
        frame->nameCmnt->ChangeValue(W("note"));
        PressLog();
    }
    Choose(frame->modeBox, "CW ");
    Fill("2026-03-01 12:10:00", "VK2AB");
    frame->exchSent->ChangeValue(W("599"));
    frame->nmbRcvd->ChangeValue(W("579"));
    PressLog();
    Paint();

    wxGrid* grid = frame->logGrid;
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->GetColLabelValue(0).StartsWith(W("    Call")));
    EXPECT_TRUE(grid->GetCellValue(0, 0).StartsWith(W("    VK2AB ")));
    EXPECT_TRUE(grid->GetCellValue(0, 0).Contains(W("2026-03-01")));
    EXPECT_FALSE(grid->GetCellValue(1, 0).Contains(W("2026-03-01")));
    EXPECT_EQ(grid->GetCellBackgroundColour(3, 0), wxColour(0, 255, 255));
    EXPECT_EQ(frame->logGridRows.GetCount(), 4u);
    ASSERT_NE(frame->scoreLabel1, nullptr);
    EXPECT_EQ(frame->scoreLabel1->GetLabel(), W("QSOs\n All        Band.\n   4          4"));
    ASSERT_NE(frame->summaryText, nullptr);
    EXPECT_TRUE(frame->summaryText->GetValue().Contains(W("=>")));

    // Typing a station worked before: its contacts and the country box.
    FocusField(frame->callSign);
    TypeKeys("VK2AB");
    Tick();
    EXPECT_EQ(frame->summaryText, nullptr);
    ASSERT_NE(frame->otherTitle, nullptr);
    EXPECT_EQ(frame->otherTitle->GetLabel(), W("Other Contacts for:  VK2AB  (2)"));
    EXPECT_TRUE(frame->otherText->GetValue().Contains(W("Cmnt: note")));
    // VK2AB twice and VK2ABC, then the end of the list.
    EXPECT_TRUE(grid->GetCellValue(1, 0).StartsWith(W("    VK2AB ")));
    EXPECT_TRUE(grid->GetCellValue(2, 0).StartsWith(W("    VK2ABC ")));
    EXPECT_EQ(grid->GetCellValue(3, 0), wxString());

    // The worked list: one row per station, counts per band and mode.
    // The worked-list window as the frame keeps it for the log windows.
    const auto workedList = [this] { return static_cast<WrkdChild*>(frame->KeptLogWindow(LogWindow::Wrkd)); };
    wxCommandEvent press(wxEVT_BUTTON);
    frame->OnButtonWrkd(press);
    for (int i = 0; i < 40 && !(workedList() && workedList()->panel); ++i)
        PumpEvents(25);
    ASSERT_TRUE(workedList() && workedList()->panel);
    WrkdPanel* panel = workedList()->panel;
    EXPECT_EQ(panel->modeRadio->GetStringSelection(), W("Phone"));
    Choose(panel->modeRadio, "All");
    wxGrid* list = panel->grid;
    ASSERT_EQ(list->GetNumberRows(), 3);
    EXPECT_EQ(list->GetColLabelValue(1), W("20 m"));
    EXPECT_EQ(list->GetCellValue(0, 0), W("    VK2AB"));
    EXPECT_EQ(list->GetCellValue(0, 1), W(" 2"));
    Choose(panel->bandRadio, "Selected");
    EXPECT_FALSE(panel->bandChecks.empty());

    // Reopened, the window shows the same choices.
    workedList()->Close(true);
    PumpEvents(100);
    frame->OnButtonWrkd(press);
    for (int i = 0; i < 40 && !(workedList() && workedList()->panel); ++i)
        PumpEvents(25);
    ASSERT_TRUE(workedList() && workedList()->panel);
    panel = workedList()->panel;
    EXPECT_EQ(panel->bandRadio->GetStringSelection(), W("Selected"));
    EXPECT_EQ(panel->modeRadio->GetStringSelection(), W("All"));
    ASSERT_EQ(panel->bandChecks.size(), 25u);
    EXPECT_TRUE(panel->bandChecks[0]->GetValue());
    EXPECT_TRUE(panel->bandChecks[3]->GetValue());
    EXPECT_FALSE(panel->bandChecks[6]->GetValue());
}

// Every entry field, the sent field that the Station Log makes for itself
// too, shows its tip only while the main window is the active one.
TEST_F(SlWindowTest, EntryFieldTipsShowOnlyInTheActiveWindow)
{
    const std::pair<const char*, msTextCtrl*> fields[] = {{"call", frame->callSign},
                                                          {"sent", frame->exchSent},
                                                          {"received", frame->nmbRcvd},
                                                          {"comment", frame->nameCmnt}};
    MakeActive(frame, true);
    for (const auto& [name, field] : fields) {
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(TipWouldShow(field)) << name;
    }
    MakeActive(frame, false);
    for (const auto& [name, field] : fields)
        EXPECT_FALSE(TipWouldShow(field)) << name;
}
