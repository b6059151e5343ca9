// Every contest the dialog offers, configured through the main window's
// Config button on a real display: its page is filled as Save needs, saved
// into a folder of its own, and the main window takes the contest up.
#include "config/confg_ui.h"
#include "contests/contest_texts.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/settings.h"
#include "core/shiredb.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "support/quon_frame_test_access_ui.h"
#include "support/test_support.h"
#include "support/operator_events_ui.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// A station that may enter the contest, and what its page asks for.
struct Station {
    int contest;
    const char* call;
    const char* exchange = "25";  // years licensed, CQ zone, prefecture, age
    const char* state = "";       // state, province, power or region
    const char* locator = "QF22AB";
};

const Station Stations[] = {
    {1, "VK3ABC"},
    {2, "VK3ABC"},
    {3, "ZL2ABC"},
    {4, "VK3ABC"},
    {5, "VK3ABC"},
    {6, "VK3ABC"},
    {7, "VK3ABC"},
    {8, "DL1ABC", "14"},
    {9, "VK3ABC", "25", "", "QF22"},
    {10, "VK3ABC", "30"},
    {11, "VK3ABC"},
    {12, "VK3ABC", "30"},
    {13, "VK3ABC"},
    {14, "VK3ABC", "25", "100"},
    {15, "VK3ABC", "25", "R3"},
    {16, "VK3ABC"},
    {17, "VK3ABC"},
    {18, "VK3ABC"},
    {20, "VK3ABC", "45"},
    {21, "VK3ABC"},
    {22, "VK3ABC", "30"},
    {23, "ZL2ABC"},
    {24, "ZL2ABC"},
    {25, "VK3ABC"},
    {27, "VK3ABC"},
};

// Fills what Save needs on the page of `s.contest`, in the order an
// operator goes: contest, call (which may build the page again), then the
// page's own choices and fields.
void FillPage(CnfgDialog& d, const Station& s)
{
    const int row = d.contestChoice->FindString(W(PaddedContestName(s.contest)), true);
    ASSERT_NE(row, wxNOT_FOUND);
    Choose(d.contestChoice, row);
    Type(d.callSignText, W(s.call));
    if (d.countryChoice && d.countryChoice->GetSelection() < 0)
        Choose(d.countryChoice, 0);
    if (d.branchChoice && d.branchChoice->GetSelection() <= 0)
        Choose(d.branchChoice, 1);
    if (d.categoryChoice && d.categoryChoice->GetStringSelection().StartsWith(wxT("(Select")))
        Choose(d.categoryChoice, 1);
    if (d.provinceChoice && d.provinceChoice->GetSelection() <= 0)
        Choose(d.provinceChoice, 1);
    if (d.txPowerText && d.txPowerText->GetValue().empty())
        Type(d.txPowerText, wxT("100"));
    if (d.exchText && d.exchText->IsEnabled() && wxString(d.exchText->GetValue()).Trim().empty())
        Type(d.exchText, W(s.exchange));
    if (d.stateText && wxString(d.stateText->GetValue()).Trim().empty())
        Type(d.stateText, W(s.state));
    if (d.ituZoneText && wxString(d.ituZoneText->GetValue()).Trim().empty())
        Type(d.ituZoneText, wxT("59"));
    if (d.lctrText && wxString(d.lctrText->GetValue()).Trim().empty())
        Type(d.lctrText, W(s.locator));
}

class AllContestsUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        wxToolTip::Enable(false);
        ResetShellState();
        ResetCountryNameCaches();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        picker = CnfgDialog::folderPicker;
        radar = CnfgDialog::radarComment;
        mounts = CnfgDialog::mountTable;
        CnfgDialog::mountTable = [] { return std::string(); };
        CnfgDialog::radarComment = [](const wxString&, const wxString&) { return std::optional<wxString>(); };
        CnfgDialog::folderPicker = [this](wxWindow*, const wxString&, const wxString&, bool) { return target; };

        // The home entities the pages look calls up in.
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_small.dat"), dir.file("DXCC.db3"), &error)) << error;
    }
    void TearDown() override
    {
        PumpEvents(20);
        CnfgDialog::folderPicker = picker;
        CnfgDialog::radarComment = radar;
        CnfgDialog::mountTable = mounts;
        ResetContestDb();
        ResetCountryNameCaches();
        Shell().AppConfig = nullptr;
        ResetShellState();
        wxToolTip::Enable(true);
    }

    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
    std::unique_ptr<Settings> settings;
    wxString target;  // the folder the operator picks next
    CnfgDialog::FolderPicker picker;
    CommentAsker radar;
    std::function<std::string()> mounts;
};

}  // namespace

TEST_F(AllContestsUi, EveryContestIsSavedAndTakenUpByTheMainWindow)
{
    auto* frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                                wxDEFAULT_FRAME_STYLE);
    frame->StopTicking();
    frame->Show();

    const Station* current = nullptr;
    bool saved = false;
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CnfgDialog* d = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* c = dynamic_cast<CnfgDialog*>(w); c && c->IsModal())
                d = c;
        if (!d || !current || saved)
            return;
        // The dialog opens on the folder in use: the operator picks a new one.
        if (d->contestFolder != target) {
            Click(d->browseButton);
            return;
        }
        SCOPED_TRACE(current->contest);
        FillPage(*d, *current);
        const int n = current->contest;
        if (n == 16 || n == 20 || n == 23)
            ShotOf(*d, "config_dialog_saved_page_" + std::to_string(n));
        saved = true;
        Click(d->saveButton);
        if (d->IsModal()) {
            // Refused: the dialog closes so the loop goes on to the next one.
            ADD_FAILURE() << "Save refused for contest " << n;
            Click(d->cancelButton);
        }
    });
    driver.Start(100);

    bool first = true;
    for (const Station& s : Stations) {
        SCOPED_TRACE(s.contest);
        const wxString folder = dir.wxPath() + wxString::Format(wxT("/contest%02d"), s.contest);
        target = folder;
        current = &s;
        saved = false;
        asker.asked.clear();
        if (first) {
            // The program starts without a configuration: the dialog comes up by itself.
            for (int i = 0; i < 200 && !saved; ++i)
                PumpEvents(50);
            first = false;
        } else {
            Click(FrameControls(frame).ConfigButton());
        }
        PumpEvents(100);
        ASSERT_TRUE(saved);
        for (const auto& q : asker.asked) {
            // VK Shires tells at its set-up that no shire list is loaded.
            if (s.contest == 8 && (q.text == wxString::FromUTF8(texts::ShireDbMissing) ||
                                   q.text == wxString::FromUTF8(texts::ShireDbEmpty)))
                continue;
            ADD_FAILURE() << "asked: " << q.text;
        }

        const std::string record = ReadFile(std::string(folder.utf8_str()) + "/QuonLog.CF3");
        ASSERT_EQ(record.size(), sizeof(ContestConfig));
        ContestConfig r;
        std::memcpy(static_cast<void*>(&r), record.data(), sizeof r);
        EXPECT_EQ(r.cf_ContestNo, s.contest);
        EXPECT_EQ(GetField(r.cf_Contest), W(PaddedContestName(s.contest)));

        EXPECT_EQ(Shell().ContestNumber, s.contest);
        const wxString name = W(PaddedContestName(s.contest)).Trim(true);
        EXPECT_TRUE(frame->GetTitle().StartsWith(W(s.call) + wxT("  -  Contest:  ") + name + wxT("  -  ")))
            << frame->GetTitle();
    }
    driver.Stop();
    ShotOf(*frame, "main_window_station_log");

    frame->Destroy();
    PumpEvents(100);
}
