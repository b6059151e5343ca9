// A shown main window for one of the Australasian contests, with a local
// log in a temporary folder, a pinned clock and local zone, and the steps an
// operator takes: typing a call (the grid is redrawn), logging a contact
// through the frame's handler, and keys typed through the X server.
#pragma once

#include "contests/contest_frame.h"
#include "core/contest_schema.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "support/simulated_keys_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <memory>
#include <vector>

namespace testing_support {

struct StoredRow {
    wxString call, band, mode, status, points, rptSent, nmbSent, rptRcvd, nmbRcvd, name;
};

class ContestWindowTest : public ::testing::Test {
protected:
    // The record of `contest`, named as the contest list names it, for the
    // station VK2OWN with a local log; the clock at `utc`.
    void SetUpContest(int contest, const char* name, const char* category, const char* band, const char* mode,
                      const char* utc)
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        Shell().ConfigFolder = dir.wxPath();
        Shell().ContestFolder = dir.wxPath();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        settings->Write(Key::UtcOffset, 600L);  // eastern Australia, standard time
        SetConfigDefaults(Config());
        ContestConfig& r = Config();
        SetField(r.cf_DbType, wxT("Locl"));
        SetField(r.cf_OwnCall, wxT("VK2OWN"));
        SetField(r.cf_BaseCall, wxT("VK2OWN"));
        SetField(r.cf_Contest, wxString::FromUTF8(name));
        SetField(r.cf_Category, wxString::FromUTF8(category));
        SetField(r.cf_Band, wxString::FromUTF8(band));
        SetField(r.cf_CurMode, wxString::FromUTF8(mode));
        r.cf_ContestNo = contest;
        Shell().ContestNumber = contest;
        Shell().ConfigLoaded = 1;
        OpenLogTable();
        FreeContestDb();
        At(utc);
    }
    // The country database built from the test countries, and the station
    // `call` in `country` on `continent`, working `mode` (the DX contests).
    void SetUpDxStation(const char* call, const char* country, const char* continent, const char* mode)
    {
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
        ContestConfig& r = Config();
        SetField(r.cf_OwnCall, wxString::FromUTF8(call));
        SetField(r.cf_BaseCall, wxString::FromUTF8(call));
        SetField(r.cf_Country, wxString::FromUTF8(country));
        SetField(r.cf_Contnt, wxString::FromUTF8(continent));
        SetField(r.cf_Mode, wxString::FromUTF8(mode));
    }
    void TearDown() override
    {
        if (frame) {
            frame->StopTicking();
            frame->Destroy();
            frame = nullptr;
            PumpEvents(50);
        }
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }

    void Open()
    {
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                              wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();  // the test runs the ticks
        frame->Show();
        PumpEvents(300);
        Tick();
        PumpEvents(200);
    }
    void Tick()
    {
        frame->RunTickNow();
    }
    void At(const char* utc)
    {
        clock.now = MillisFromUtcText(wxString::FromUTF8(utc));
        Shell().UtcNow = UtcFromMillis(clock.now);
        Shell().NowDateTime = wxDateTime(static_cast<wxLongLong>(clock.now));
    }
    static std::int64_t MillisFromUtcText(const wxString& text)
    {
        wxDateTime t;
        t.ParseFormat(text, wxT("%Y-%m-%d %H:%M:%S"));
        return t.FromTimezone(wxDateTime::UTC).GetValue().GetValue();
    }
    void Select(wxRadioBox* box, const char* label)
    {
        ASSERT_NE(box, nullptr);
        const int item = box->FindString(wxString::FromUTF8(label), true);
        ASSERT_NE(item, wxNOT_FOUND) << label;
        box->SetSelection(item);
    }
    // The call typed and the logging grid redrawn, as the call field's
    // change does it (a key typed ends a refusal's hold on the messages).
    void Enter(const char* call)
    {
        frame->EndRefusalMessages();
        frame->callSign->ChangeValue(wxString::FromUTF8(call));
        Paint();
    }
    void Paint()
    {
        frame->RequestRefresh(false, wxT("test"));
        frame->ReInitGridDo();
    }
    // Log QSO with the fields as given, at the time given.
    void LogQso(const char* utc, const char* call, const char* rcvd, const char* band, const char* mode,
                const char* name = "")
    {
        At(utc);
        Select(frame->bandBox, band);
        Select(frame->modeBox, mode);
        // The report the mode box's change puts in the sent field.
        const wxString m = wxString::FromUTF8(mode);
        if (frame->exchSent)  // the challenge has no sent field
            frame->exchSent->ChangeValue(m == wxT("CW ") || m == wxT("DIG") ? wxT("599") : wxT("59"));
        Enter(call);  // the grid's paint before Log QSO, as typing does
        frame->nmbRcvd->ChangeValue(wxString::FromUTF8(rcvd));
        frame->nameCmnt->ChangeValue(wxString::FromUTF8(name));
        wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
        frame->OnButtonSave(save);
        frame->ReInitGridDo();
    }
    // A contact keyed in as the operator does: the call, Enter to the
    // received field, the exchange, Enter to log it; the program's tick and
    // refresh run between the keys.
    void KeyIn(const char* utc, const char* call, const char* rcvd)
    {
        TypeCall(utc, call);
        FinishContact(rcvd);
    }
    // A call typed key by key at `utc`, and the grid's verdict on it.
    void TypeCall(const char* utc, const char* call)
    {
        At(utc);
        FocusField(frame->callSign);
        TypeKeys(call);
        Tick();
    }
    // Enter to the received field, the exchange, Enter to log it.
    void FinishContact(const char* rcvd)
    {
        EnterReceived(rcvd);
        LogEntered();
    }
    // Enter to the received field and the exchange typed (the grid redrawn).
    void EnterReceived(const char* rcvd)
    {
        PressKey(WXK_RETURN);
        Tick();
        TypeKeys(rcvd);
        Tick();
    }
    // Enter in the received field: the contact logged.
    void LogEntered()
    {
        PressKey(WXK_RETURN);
        Tick();
        PumpEvents(100);
    }
    // One column of every stored contact, in the order they were stored.
    std::vector<wxString> StoredColumn(const char* name)
    {
        ContestDbUse use;
        std::vector<wxString> values;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            wxString::Format(wxT("SELECT %s FROM contLog ORDER BY sql_rowId;"), wxString::FromUTF8(name)));
        while (rs.NextRow())
            values.push_back(rs.GetAsString(0));
        return values;
    }
    // The keys (sql_Seq) of the logged contacts, in the order logged.
    std::vector<wxString> Seqs()
    {
        ContestDbUse use;
        std::vector<wxString> seqs;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery("SELECT sql_Seq FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow())
            seqs.push_back(rs.GetAsString(0));
        return seqs;
    }
    std::vector<StoredRow> Rows()
    {
        ContestDbUse use;
        std::vector<StoredRow> rows;
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            "SELECT sql_callSign, sql_Band, sql_Mode, sql_Status, sql_Points, sql_rptSent, sql_nmbSent, "
            "sql_rptRcvd, sql_nmbRcvd, sql_Name FROM contLog ORDER BY sql_rowId;");
        while (rs.NextRow()) {
            StoredRow r;
            wxString* cols[] = {&r.call, &r.band, &r.mode, &r.status, &r.points, &r.rptSent, &r.nmbSent,
                                &r.rptRcvd, &r.nmbRcvd, &r.name};
            for (int i = 0; i < 10; ++i)
                *cols[i] = rs.GetAsString(i);
            rows.push_back(r);
        }
        return rows;
    }
    wxColour CallBackground() const { return frame->callSign->GetBackgroundColour(); }
    // The contest set up again from the record, as the set-up timer does it,
    // and the new logging window settled.
    void RunContestSetup()
    {
        frame->RunContestSetupNow();
        PumpEvents(300);
    }
    // The labels of the mode box, in its order.
    std::vector<wxString> Modes() const
    {
        std::vector<wxString> labels;
        for (unsigned i = 0; i < frame->modeBox->GetCount(); ++i)
            labels.push_back(frame->modeBox->GetString(i));
        return labels;
    }

    TempWorkDir dir;
    FixedClock clock;
    std::unique_ptr<Settings> settings;
    QuonFrame* frame = nullptr;
};

}  // namespace testing_support
