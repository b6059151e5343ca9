// CQ WW DX and CQ WPX set up as an operator does it: the program starts
// without a configuration, the configuration dialog is filled (contest,
// call, which gives the home country, zone, mode, category) and saved, and
// contacts keyed into the main window are stored and scored by that set-up.
#include "config/confg_ui.h"
#include "contests/contest_texts.h"
#include "contests/cqwpxc.h"
#include "contests/cqwwc.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "support/operator_events_ui.h"
#include "support/simulated_keys_ui.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tooltip.h>
#include <wx/wxsqlite3.h>

#include <clocale>
#include <memory>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// An aggregate, so the cases at the end can be written as brace lists. The category is matched as
// part of a row's text, the mode as a whole row without trailing blanks.
struct DxSetupCase {
    int contest;
    const char* mode;      // the dialog's mode row
    const char* category;  // a text the category row holds
    const char* rcvd[3];   // what is keyed into the received field
};

// GoogleTest calls this to show the parameter in test listings and failures.
void PrintTo(const DxSetupCase& c, std::ostream* os) { *os << "contest " << c.contest; }

// The dialog asks for folder, comment and mounts through static hooks, which the fixture replaces
// so that no further window needs an answer. Ticks are run by hand, which fixes when the main
// window reacts to the keys.
class DxConfiguredWindow : public ::testing::TestWithParam<DxSetupCase> {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        wxToolTip::Enable(false);
        ResetShellState();
        ResetCountryNameCaches();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        Shell().AppConfig = settings.get();
        // The hooks are static and outlive the test, so the old ones are kept for TearDown to put
        // back.
        picker = CnfgDialog::folderPicker;
        radar = CnfgDialog::radarComment;
        mounts = CnfgDialog::mountTable;
        CnfgDialog::mountTable = [] { return std::string(); };
        CnfgDialog::radarComment = [](const wxString&, const wxString&) { return std::optional<wxString>(); };
        const wxString folder = dir.wxPath() + wxT("/dx");
        CnfgDialog::folderPicker = [folder](wxWindow*, const wxString&, const wxString&, bool) { return folder; };
        std::string error;
        ASSERT_TRUE(BuildDxccDatabase(FixturePath("cty_dx.dat"), dir.file("DXCC.db3"), &error)) << error;
    }
    void TearDown() override
    {
        // The frame is still null if SetUp failed. Destroy only schedules the deletion of a
        // top-level window, so events are pumped afterwards, before the database and the shell
        // state are reset.
        if (frame) {
            frame->StopTicking();
            frame->Destroy();
            frame = nullptr;
        }
        PumpEvents(50);
        CnfgDialog::folderPicker = picker;
        CnfgDialog::radarComment = radar;
        CnfgDialog::mountTable = mounts;
        ResetContestDb();
        ResetCountryNameCaches();
        // The settings object dies with the fixture, so the shell must not keep a pointer to it.
        Shell().AppConfig = nullptr;
        ResetShellState();
        wxToolTip::Enable(true);
    }
    void Tick()
    {
        frame->RunTickNow();
    }
    // Only the call field is given the focus here. The first Enter has to move it to the received
    // field, where the next keys land, and the second Enter logs the contact.
    void KeyIn(const char* call, const char* rcvd)
    {
        FocusField(frame->callSign);
        TypeKeys(call);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        TypeKeys(rcvd);
        Tick();
        PressKey(WXK_RETURN);
        Tick();
        PumpEvents(100);
    }
    std::vector<wxString> Stored(const char* column)
    {
        ContestDbUse use;
        std::vector<wxString> values;
        // A column name cannot be bound as an SQL parameter, so it is formatted into the text;
        // callers pass literals. Row id order is the order of logging.
        wxSQLite3ResultSet rs = use.db().ExecuteQuery(
            wxString::Format(wxT("SELECT %s FROM contLog ORDER BY sql_rowId;"), W(column)));
        while (rs.NextRow())
            values.push_back(rs.GetAsString(0));
        return values;
    }

    // Members are destroyed in reverse order, so the folder declared first outlasts the settings
    // whose file lies in it.
    TempWorkDir dir;
    ScriptedAsker asker;
    FatalThrows fatal;
    std::unique_ptr<Settings> settings;
    CnfgDialog::FolderPicker picker;
    CommentAsker radar;
    std::function<std::string()> mounts;
    QuonFrame* frame = nullptr;
};

}  // namespace

TEST_P(DxConfiguredWindow, ConfiguredThroughTheDialogAndKeyedIn)
{
    const DxSetupCase s = GetParam();
    frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                          wxDEFAULT_FRAME_STYLE);
    frame->StopTicking();
    bool saved = false;
    // A modal dialog runs its own event loop and holds up the test body, so a timer fills it in
    // from inside that loop.
    wxTimer driver;
    driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CnfgDialog* d = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* c = dynamic_cast<CnfgDialog*>(w); c && c->IsModal())
                d = c;
        if (!d || saved)
            return;
        // The folder comes first. The handler returns after Browse and fills in the rest on a
        // later tick, once contestFolder holds the picked path.
        if (d->contestFolder != dir.wxPath() + wxT("/dx")) {
            Click(d->browseButton);
            return;
        }
        const int row = d->contestChoice->FindString(W(PaddedContestName(s.contest)), true);
        // A failed assertion leaves only this handler, not the test. The flag saved then stays
        // false, so the test itself stops at its own check after the wait.
        ASSERT_NE(row, wxNOT_FOUND);
        Choose(d->contestChoice, row);
        Type(d->callSignText, wxT("DL1ABC"));
        // A country already selected from the call is left alone; the first row is taken only if
        // none is selected.
        if (d->countryChoice && d->countryChoice->GetSelection() < 0)
            Choose(d->countryChoice, 0);
        if (d->categoryChoice)
            for (unsigned i = 0; i < d->categoryChoice->GetCount(); ++i)
                if (d->categoryChoice->GetString(i).Contains(W(s.category))) {
                    Choose(d->categoryChoice, static_cast<int>(i));
                    break;
                }
        if (d->modeRadio) {
            int mode = wxNOT_FOUND;
            for (unsigned i = 0; i < d->modeRadio->GetCount(); ++i)
                if (wxString(d->modeRadio->GetString(i)).Trim() == W(s.mode))
                    mode = static_cast<int>(i);
            ASSERT_NE(mode, wxNOT_FOUND) << d->modeRadio->GetString(0);
            PickRadio(d->modeRadio, mode);
        }
        // The zone last: the choices above may build the page again.
        if (d->exchText && d->exchText->IsEnabled())
            Type(d->exchText, wxT("14"));
        // Set before the click, so that a timer event arriving while Save is handled finds the
        // flag and returns.
        saved = true;
        Click(d->saveButton);
        // A dialog still modal after Save has refused the input. The questions it asked are
        // reported, and Cancel ends its loop so that the test can finish.
        if (d->IsModal()) {
            ADD_FAILURE() << "Save refused";
            for (const auto& q : asker.asked)
                ADD_FAILURE() << "asked: " << q.text;
            if (d->categoryChoice)
                ADD_FAILURE() << "category: " << d->categoryChoice->GetStringSelection();
            Click(d->cancelButton);
        }
    });
    driver.Start(100);
    frame->Show();
    // Waits for at most 200 rounds of 50 ms, about 10 seconds, plus the time spent inside the
    // dialog.
    for (int i = 0; i < 200 && !saved; ++i)
        PumpEvents(50);
    driver.Stop();
    ASSERT_TRUE(saved);
    PumpEvents(300);
    ASSERT_EQ(Shell().ContestNumber, s.contest);
    // The dialog took the home country from the call.
    EXPECT_EQ(GetField(Config().cf_Country).Trim(), W("Fed. Rep. of Germany"));
    EXPECT_EQ(GetField(Config().cf_Contnt).Trim().Upper(), W("EU"));
    ASSERT_NE(frame->bandBox, nullptr);
    EXPECT_EQ(frame->bandBox->GetCount(), 6u);
    // The dialog's PH row appears as SSB in the main window and brings the report 59 instead of
    // 599.
    const bool phone = W(s.mode) == wxT("PH");
    EXPECT_EQ(frame->modeBox->GetString(0), phone ? W("SSB") : W("CW "));
    EXPECT_EQ(frame->exchSent->GetValue(), phone ? W("59") : W("599"));

    Tick();
    // The third contact repeats the first on the same band and must be stored as D; the second is
    // with the station's own country.
    KeyIn("ja1abc", s.rcvd[0]);
    KeyIn("dk2xy", s.rcvd[1]);
    KeyIn("ja1abc", s.rcvd[2]);
    EXPECT_EQ(Stored("sql_Status"), (std::vector<wxString>{W(""), W(""), W("D")}));
    EXPECT_EQ(Stored("sql_Country"), (std::vector<wxString>{W("Japan"), W("Fed. Rep. of Germany"), W("Japan")}));
    const std::vector<wxString> points = Stored("sql_Points");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], W("3"));
    // The contests differ on the own country: 0 points in one, 1 in the other. This shows that the
    // scoring follows the contest chosen in the dialog.
    EXPECT_EQ(points[1], s.contest == WwContestNumber ? W("0") : W("1"));
    EXPECT_EQ(frame->qsoCounter, 3);
    // The call field is emptied before the grid and score are rebuilt, so that they show the log
    // without a call being typed.
    frame->callSign->ChangeValue(wxEmptyString);
    frame->RequestRefresh(false, wxT("test"));
    frame->ReInitGridDo();
    ASSERT_NE(frame->scoreLabel3, nullptr);
    EXPECT_TRUE(frame->scoreLabel3->GetLabel().Contains(W("Score:"))) << frame->scoreLabel3->GetLabel();
    ShotOf(*frame, s.contest == WwContestNumber ? "cqwwc_configured" : "cqwpxc_configured");
}

// The received texts cover both ways of keying: 5925 is report 59 with zone 25, 599002 is report
// 599 with number 002, and 1 and 3 are numbers without a report.
INSTANTIATE_TEST_SUITE_P(DxContests, DxConfiguredWindow,
                         ::testing::Values(DxSetupCase{WwContestNumber, "PH", "All", {"5925", "5914", "5925"}},
                                           DxSetupCase{WpContestNumber, "CW", "All", {"1", "599002", "3"}}));
