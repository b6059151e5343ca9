// Every text of every dialog shows whole in its control, in the full height
// of its face, and no two controls lie on one another: for each contest the
// log review, the contact editor and the contest's output dialog (the
// Cabrillo dialog or its own) over contacts logged through the main window;
// then the Cabrillo and field-day imports, ADIF, the submission dialogs, the
// rig servers, the transverters and the aerial switching.
#include "../contests/contest_window_ui.h"
#include "../hardware/board_fixture.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "edit/edit_ui.h"
#include "exchange/adif_dialog_ui.h"
#include "exchange/cabrillo_dialog_ui.h"
#include "exchange/submit_dialogs_ui.h"
#include "hardware/aerial_dialog_ui.h"
#include "hardware/io_boards.h"
#include "hardware/rig_link_ui.h"
#include "hardware/xvtr_dialog_ui.h"
#include "outputs/alara_dialog_ui.h"
#include "outputs/poc_dialog_ui.h"
#include "outputs/qxs_dialog_ui.h"
#include "outputs/vufd_dialog_ui.h"
#include "outputs/waro_dialog_ui.h"
#include "outputs/wqfd_dialog_ui.h"
#include "outputs/xwmc_dialog_ui.h"
#include "outputs/zqfd_dialog_ui.h"
#include "outputs/zqfd_import_ui.h"
#include "review/view_ui.h"
#include "support/controls_fit_ui.h"
#include "support/operator_events_ui.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/tooltip.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// One contest's station and two contacts as the operator logs them.
struct DialogCase {
    int contest;
    const char* category;
    const char* band;
    const char* mode;
    const char* call;      // the worked station
    const char* received;  // its exchange as typed
    const char* comment;   // the name or comment field
    const char* dxCall = nullptr;  // the own call of a DX contest's station (Germany)
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << "contest " << c.contest; }

const DialogCase Cases[] = {
    {1, "Single Op", " 40 m ", "SSB", "VK3DEF", "59012", "Jim"},
    {2, "Home", " 80 m ", "CW ", "VK3DEF", "599012", ""},
    {3, "Single Op", " 80 m ", "SSB", "ZL2ABC", "59012", ""},
    {4, "Mixed", " 80 m ", "CW ", "VK3DEF", "599012", ""},
    {5, "All Band/All Mode", " 20 m ", "SSB", "VK3DEF", "59012P", ""},
    {6, "Single Op", "  2 m ", "SSB", "VK3DEF", "59012", "QF22LB Jim"},
    {7, "Single Op", "  2 m ", "SSB", "VK3DEF", "59012", "QF22LB Jim"},
    {8, "Single Op", " 20 m ", "SSB", "VK3DEF", "59MEL", ""},
    {9, "All Bands", " 20 m ", "SSB", "VK3DEF", "12P", "QF22 Jim"},
    {10, "Single Op All Bands", " 20 m ", "CW ", "VK3DEF", "599012", "", "DL1OWN"},
    {11, "YL Member", " 40 m ", "SSB", "VK3DEF", "59012", "M: Ann"},
    {12, "Single Op All Bands", " 20 m ", "CW ", "VK3DEF", "59930", "Taro", "DL1OWN"},
    {13, "Single Op All Bands", " 20 m ", "CW ", "VK3DEF", "599012", "", "DL1OWN"},
    {14, "Single Op All Bands", " 20 m ", "CW ", "K1ABC", "599MA", "", "DL1OWN"},
    {15, "Single Op", " 10 m ", "CW ", "K1ABC", "599MA", "", "DL1OWN"},
    {16, "Single Op Mixed", " 20 m ", "CW ", "VK3DEF", "59955", "", "DL1OWN"},
    {17, "Single Op 20m", " 20 m ", "CW ", "JA1ABC", "59910", "", "DL1OWN"},
    {18, "All Bands", " 20 m ", "CW ", "SP2ABC", "599B", "", "DL1OWN"},
    {20, "Single-Op/All Bands", " 20 m ", "CW ", "JA1ABC", "59935", "", "DL1OWN"},
    {21, "Single Op 20m", " 20 m ", "SSB", "YB1ABC", "59012", "", "DL1OWN"},
    {22, "Single Op All Bands", " 20 m ", "CW ", "SM5ABC", "599012", "", "DL1OWN"},
    {23, "Mixed SSB & CW", " 80 m ", "CW ", "ZL2ABC", "599012", ""},
    {24, "Single Tx", " 80 m ", "CW ", "ZL2ABC", "599012/23", ""},
    {25, "WARO Member", " 80 m ", "CW ", "ZL2ABC", "599012", "M: Ann"},
    {27, "H F/Open", " 20 m ", "SSB", "VK3DEF/QRP", "57", "Jim"},  // a call of 10 characters
};

// Shows `dialog` where the operator sees it, checks it and hides it.
void CheckShown(const std::string& where, wxDialog& dialog, const std::string& shot = std::string())
{
    dialog.Show();
    PumpEvents(120);
    FitCheck::Check(where, &dialog);
    if (!shot.empty())
        ShotOf(dialog, shot);
    dialog.Hide();
    PumpEvents(20);
}

// A contest's station with a local log, its main window, and two contacts.
class DialogsFit : public ContestWindowTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        wxToolTip::Enable(false);
        const DialogCase& c = GetParam();
        SetUpContest(c.contest, PaddedContestName(c.contest), c.category, c.band, c.mode, "2026-11-07 08:00:00");
        ContestConfig& r = Config();
        if (c.dxCall) {
            ASSERT_NO_FATAL_FAILURE(SetUpDxStation(c.dxCall, "Fed. Rep. of Germany", "Eu", "CW"));
            SetField(r.cf_UsaName, W("United States (NA)"));
            SetField(r.cf_CanadaName, W("Canada (NA)"));
            SetField(r.cf_MexicoName, W("Mexico (NA)"));
            SetField(r.cf_PolandName, W("Poland (Eu)"));
            r.cf_CqZone = 14;
            r.cf_OpAge = 40;
        }
        r.cf_Exchange = 12;
        r.cf_DfltTxPwr = 10;
        SetField(r.cf_ActvLctr, W("QF56OD"));
        {
            ContestDbUse use;
            if (!use.db().TableExists(wxT("Contest")))
                use.db().ExecuteUpdate(ContestTableSql());
            use.db().ExecuteUpdate("INSERT OR IGNORE INTO Contest (cont_RowId) VALUES (1);");
            use.db().ExecuteUpdate("UPDATE Contest SET cont_Locators = 'QF56OD,QF57AA' WHERE cont_RowId = 1;");
        }
        Open();
        LogQso("2026-11-07 08:00:00", c.call, c.received, c.band, c.mode, c.comment);
        LogQso("2026-11-07 08:10:00", "VK2ABC", c.received, c.band, c.mode, c.comment);
        if (c.dxCall)  // the longest country name of the test's countries
            LogQso("2026-11-07 08:20:00", "DL2XYZ", c.received, c.band, c.mode, c.comment);
        asker.asked.clear();
    }
    void TearDown() override
    {
        ContestWindowTest::TearDown();
        wxToolTip::Enable(true);
    }
    std::string Where(const char* what) const
    {
        return std::string(what) + " of contest " + std::to_string(GetParam().contest);
    }

    ScriptedAsker asker;  // questions of Log QSO and of the dialogs: OK, Yes
};

// A dialog of class D over `parent`, built by its member `build` and checked.
template <typename D, typename... Args>
void CheckBuilt(const std::string& where, wxWindow* parent, void (D::*build)(Args...), Args... args,
                const std::string& shot = std::string())
{
    D d(parent);
    (d.*build)(args...);
    CheckShown(where, d, shot);
}

// The output dialog the review opens for a contest.
void CheckOutputDialog(int contest, wxWindow* parent, const std::string& where)
{
    switch (contest) {
    case 4: return CheckBuilt<QXPrintDialog>(where, parent, &QXPrintDialog::DoQXPrint);
    case 5: return CheckBuilt<ZQPrintDialog>(where, parent, &ZQPrintDialog::DoZQPrint);
    case 6: return CheckBuilt<XWPrintDialog>(where, parent, &XWPrintDialog::DoXWPrint);
    case 7: return CheckBuilt<VUPrintDialog>(where, parent, &VUPrintDialog::DoVUPrint, "dialogs_fit_vufd_output");
    case 9: return CheckBuilt<POPrintDialog, std::int32_t>(where, parent, &POPrintDialog::DoPOPrint, 0);
    case 11: return CheckBuilt<ALPrintDialog, std::int32_t>(where, parent, &ALPrintDialog::DoALPrint, 0);
    case 24: return CheckBuilt<WQPrintDialog>(where, parent, &WQPrintDialog::DoWQPrint);
    case 25: return CheckBuilt<WAPrintDialog>(where, parent, &WAPrintDialog::DoWAPrint);
    case 27: return;  // the Station Log writes no log for an organiser
    default:
        return CheckBuilt<CabrilloDialog, std::int64_t>(
            where, parent, &CabrilloDialog::DoCabrillo, 0,
            contest == 1 || contest == 14 ? "dialogs_fit_cabrillo_" + std::to_string(contest) : "");
    }
}

}  // namespace

TEST_P(DialogsFit, ReviewEditorAndOutputDialogShowEveryTextWhole)
{
    const DialogCase& c = GetParam();
    // The main window as the contest's painter leaves it: its summary
    // without a call, the earlier contacts of a typed call.
    const std::vector<fit::AllowedOverlap> bandRange = {
        {"main window of contest 1", "\"Edit  QSO\"", "\"Band Range\""},
        {"main window of contest 27", "\"Edit  QSO\"", "\"Band Range\""},
    };
    wxCommandEvent clear(wxEVT_BUTTON, IdClearButton);
    frame->OnButtonClear(clear);  // Esc, as after a contact
    Paint();
    PumpEvents(100);
    FitCheck::Check(Where("main window"), frame, bandRange);
    Enter(c.call);
    PumpEvents(100);
    FitCheck::Check(Where("main window"), frame, bandRange);
    frame->OnButtonClear(clear);
    Paint();
    {
        ViewDialog d(frame);
        d.DoView();
        d.FinishFill();
        CheckShown(Where("review"), d);
    }
    const std::vector<wxString> seqs = Seqs();
    for (std::size_t i = 0; i < seqs.size(); ++i) {
        EditDialog d(frame);
        d.LoadQso(seqs[i], W(c.category));
        CheckShown(Where("contact editor") + " on contact " + std::to_string(i + 1), d,
                   c.contest == 14 && i == 0 ? "dialogs_fit_editor_14" : "");
    }
    CheckOutputDialog(c.contest, frame, Where("output dialog"));
}

INSTANTIATE_TEST_SUITE_P(EveryContest, DialogsFit, ::testing::ValuesIn(Cases));

// The dialogs that one contest shows as every other does.
class OtherDialogsFit : public ContestWindowTest {
protected:
    void SetUp() override
    {
        wxToolTip::Enable(false);
        SetUpContest(1, PaddedContestName(1), "Single Op", " 40 m ", "SSB", "2026-11-07 08:00:00");
        Open();
        LogQso("2026-11-07 08:00:00", "VK3DEF", "59012", " 40 m ", "SSB", "Jim");
        log = dir.wxPath() + wxT("/VK2OWN.LOG");
        WriteFile(std::string(log.utf8_str()), "START-OF-LOG: 3.0\n");
    }
    void TearDown() override
    {
        ShutDownBoards();
        Io().libraryFolder.clear();
        ContestWindowTest::TearDown();
        wxToolTip::Enable(true);
    }

    wxString log;
    ScriptedAsker asker;
};

TEST_F(OtherDialogsFit, ImportsAdifSubmissionRigAndHardware)
{
    CheckBuilt<CabrilloImportDialog>("Cabrillo import", frame, &CabrilloImportDialog::DoCabrilloImport);
    CheckBuilt<ZQTextImport>("field-day text-log import", frame, &ZQTextImport::DoZQTextImport);
    CheckBuilt<ADIFDialog>("ADIF dialog", frame, &ADIFDialog::DoADIF, "dialogs_fit_adif");
    Shell().ContestNumber = 6;  // the memorial contest asks where an import comes from
    CheckBuilt<ADIFDialog>("ADIF dialog of contest 6", frame, &ADIFDialog::DoADIF);
    Shell().ContestNumber = 1;
    using Path = const wxString&;
    CheckBuilt<UpldVKDialog, Path, Path>("upload to the society's server", frame, &UpldVKDialog::DoUpldVK, log,
                                         wxT("RDC"));
    CheckBuilt<UpldVUDialog, Path>("field-day upload", frame, &UpldVUDialog::DoUpldVU, log);
    CheckBuilt<UpldOtDialog, Path, Path>("organiser's web page", frame, &UpldOtDialog::DoUpldOt, log, wxT("CQWW"));
    CheckBuilt<SendDialog, Path, Path>("e-mail to the contest manager", frame, &SendDialog::DoSend, log, wxT("QRPH"),
                                       "dialogs_fit_email");
    CheckBuilt<ApscoDialog>("aerial switching", frame, &ApscoDialog::DoApsco);
    // The transverter dialog without a board library, and with one that
    // finds a module.
    for (const char* folder : {"", "full"}) {
        Io().libraryFolder = *folder ? board_testing::FakeBoardFolder(folder) : dir.file("nolibrary");
        TrnvtCfDialog d(frame);
        d.DoTrnvtCf();
        CheckShown(std::string("transverter dialog, library ") + (*folder ? folder : "missing"), d,
                   *folder ? "dialogs_fit_transverters" : "");
        ShutDownBoards();
    }
    // The rig servers' dialog is modal: checked while it is up.
    bool checked = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetTitle() == wxT("Rig Servers")) {
                PumpEvents(50);
                FitCheck::Check("rig servers", d);
                checked = true;
                d->EndModal(wxID_CANCEL);
            }
    });
    timer.StartOnce(300);
    RigServersDialog(frame);
    EXPECT_TRUE(checked);
}
