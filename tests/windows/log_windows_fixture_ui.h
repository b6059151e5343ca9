// A main window over a small contest log in a temporary contest folder, with
// the log windows opened through the main window's buttons.
#pragma once

#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"
#include "windows/log_windows_ui.h"
#include "windows/statist_ui.h"
#include "windows/viewlog_ui.h"
#include "windows/worked_ui.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <memory>

namespace testing_support {

class LogWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        Shell().ConfigFolder = dir.wxPath();
        Shell().ContestFolder = dir.wxPath();
        SetField(Config().cf_DbType, wxT("Locl"));
        OpenLogTable();
        FreeContestDb();
    }
    void TearDown() override
    {
        CloseFrame();
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }

    // One contact; `home` defaults to the call.
    void Add(const char* time, const char* call, const char* band, const char* mode, const char* status = " ",
             const char* points = "2", const char* home = nullptr)
    {
        ContestDbUse use;
        Store(use.db(), time, call, band, mode, status, points, home);
    }
    // The same stored by another station: a connection of its own to the
    // log file.
    void AddByAnotherStation(const char* time, const char* call, const char* band, const char* mode)
    {
        wxSQLite3Database other;
        other.Open(ContestDbPath());
        Store(other, time, call, band, mode, " ", "2", nullptr);
        other.Close();
    }
    // A statement run by another station.
    static void RunByAnotherStation(const char* sql)
    {
        wxSQLite3Database other;
        other.Open(ContestDbPath());
        other.ExecuteUpdate(sql);
        other.Close();
    }
    void Store(wxSQLite3Database& db, const char* time, const char* call, const char* band, const char* mode,
               const char* status, const char* points, const char* home)
    {
        ContactRow row;
        row.zDTime = time;
        row.callSign = call;
        row.homeSign = home ? home : call;
        row.Band = band;
        row.iBand = BandToMHz(row.Band);
        row.Mode = mode;
        row.Status = status;
        row.Points = points;
        row.rptSent = wxT("59");
        row.nmbSent = wxT("001");
        row.rptRcvd = wxT("59");
        row.nmbRcvd = wxT("012");
        InsertContact(db, row, ++seconds);
    }

    // The main window of a loaded configuration of `contest`.
    QuonFrame* OpenFrame(int contest)
    {
        ContestConfig& r = Config();
        SetConfigDefaults(r);
        SetField(r.cf_OwnCall, wxT("VK2UI"));
        SetField(r.cf_Contest, wxString::FromUTF8(PaddedContestName(contest)));
        SetField(r.cf_DbType, wxT("Locl"));
        r.cf_ContestNo = contest;
        Shell().ContestNumber = contest;
        Shell().ConfigLoaded = 1;
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon"), wxPoint(0, 0), wxSize(850, 650), wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();  // the tests run the ticks themselves
        frame->Show();
        Tick();
        return frame;
    }
    void CloseFrame()
    {
        if (!frame)
            return;
        frame->StopTicking();
        frame->Close(true);
        frame = nullptr;
        PumpEvents(80);
    }
    void Tick()
    {
        frame->RunTickNow();
    }
    // Presses a log window's button on the main window and waits for its
    // panel and what it reads of the log.
    void Press(LogWindow which)
    {
        ToggleLogWindow(*frame, which);  // what the button does
        for (int i = 0; i < 40 && !PanelsReady(); ++i)
            PumpEvents(25);
        FinishLogWindowsRefresh();
    }
    bool PanelsReady() const
    {
        return (!VLogWindow() || VLogWindow()->panel) && (!WrkdWindow() || WrkdWindow()->panel) &&
               (!StatWindow() || StatWindow()->panel);
    }
    // The log windows as the frame keeps them as their host (null: none).
    VLogChild* VLogWindow() const { return static_cast<VLogChild*>(frame->KeptLogWindow(LogWindow::VLog)); }
    WrkdChild* WrkdWindow() const { return static_cast<WrkdChild*>(frame->KeptLogWindow(LogWindow::Wrkd)); }
    StatChild* StatWindow() const { return static_cast<StatChild*>(frame->KeptLogWindow(LogWindow::Stat)); }
    // A full refresh asked for at the next tick, and shown once its read is
    // done.
    void FullRefresh()
    {
        frame->RequestRefresh(true, wxT("LogWindowsTest"));
        Tick();
        FinishLogWindowsRefresh();
    }

    // Choose `item` of a radio box as the operator does (the box's event),
    // and wait for what a log window reads of the log for it (unless told
    // not to).
    static void Choose(wxRadioBox* box, const wxString& item, bool waitForTheLog = true)
    {
        ASSERT_NE(box, nullptr);
        const int at = box->FindString(item);
        ASSERT_NE(at, wxNOT_FOUND) << item;
        box->SetSelection(at);
        wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(at);
        box->ProcessWindowEvent(event);
        if (waitForTheLog)
            FinishLogWindowsRefresh();
    }
    // Ticks or clears a check box as the operator does, and waits for what a
    // log window reads of the log for it.
    static void SetTicked(wxCheckBox* box, bool ticked)
    {
        ASSERT_NE(box, nullptr);
        box->SetValue(ticked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(ticked ? 1 : 0);
        box->ProcessWindowEvent(event);
        FinishLogWindowsRefresh();
    }

    FixedClock clock{1723891200000LL};  // 2024-08-17 10:40:00 UTC
    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    QuonFrame* frame = nullptr;
    std::int64_t seconds = 1723881600;  // 2024-08-17 08:00:00
};

}  // namespace testing_support
