// What the output dialogs' window tests share: the output file viewer
// caught, and a fixture with the settings, a local contest database with its Contest row and log, and the
// question "View Output File?" answered No; its tests press buttons and
// type into boxes.
#pragma once

#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit_ui.h"
#include "support/simulated_keys_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <memory>
#include <string>

namespace testing_support {

// Every file the output dialogs show lands in `viewed` as "path|title".
inline void CatchViewedOutput(wxString& viewed)
{
    SetOutputFileViewer([&viewed](wxWindow*, const wxString& path, const wxString& title) {
        viewed = path + wxT("|") + title;
    });
}

class OutputDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wxToolTip::Enable(false);
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        Shell().ContestFolder = dir.wxPath();
        Shell().ConfigFolder = dir.wxPath();
        SetField(Config().cf_DbType, wxT("Locl"));
        OpenContestTable();
        FreeContestDb();
        OpenLogTable();
        FreeContestDb();
        CatchViewedOutput(viewed);
    }
    void TearDown() override
    {
        PumpEvents(20);
        SetOutputFileViewer(nullptr);
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
        wxToolTip::Enable(true);
    }
    void Contest(int contest)
    {
        Shell().ContestNumber = contest;
        Config().cf_ContestNo = contest;
        SetField(Config().cf_Contest, wxString::FromUTF8(PaddedContestName(contest)));
    }
    std::string File(const char* name) { return dir.file(name); }

    // Presses `button` as a click would.
    static void Click(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Empties `box` and types `text` into it through the X server.
    static void TypeInto(wxTextCtrl* box, const char* text)
    {
        box->Clear();
        box->SetFocus();
        PumpEvents(100);
        TypeKeys(text);
    }

    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    ScriptedAsker asker;  // "View Output File?" is answered No
    FatalThrows fatal;
    wxString viewed;
    int seq = 0;
};

}  // namespace testing_support
