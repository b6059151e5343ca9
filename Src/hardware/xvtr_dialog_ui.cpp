/*
 * Shows the transverter table for editing, reports what was found of the selected board, and
 * saves, starts or stops the mapping. DoTrnvtCf builds the controls from the settings and the
 * configuration record, then probes the rig server and the board; a missing server or board
 * switches off the controls that would start the mapping. The buttons pass through the functions
 * of xvtr_control.h and end in FinishDialog with a result code. Polarity and board choice act at
 * once, before any save, while the rows are read from their controls when Save runs.
 */
#include "hardware/xvtr_dialog_ui.h"

#include "core/asker.h"
#include "core/config_record.h"
#include "core/dialog_end_ui.h"
#include "core/fatal_report.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "hardware/hw_texts.h"
#include "hardware/io_boards.h"
#include "hardware/rig_link.h"
#include "hardware/xvtr_control.h"
#include "core/help_controller_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/html/helpctrl.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cerrno>

namespace {
// The rows of the table stand this far apart.
constexpr int RowStep = 33;
}  // namespace

// The rig boxes of all rows share one id, as do the two polarity boxes, so each handler looks at
// the controls themselves to learn what changed. The auto start box has no handler; Save reads it.
wxBEGIN_EVENT_TABLE(TrnvtCfDialog, wxDialog)
    EVT_RADIOBOX(IdTrnvtRig, TrnvtCfDialog::OnRig)
    EVT_RADIOBOX(IdTrnvtBoard, TrnvtCfDialog::OnBoard)
    EVT_CHECKBOX(IdTrnvtPolarity, TrnvtCfDialog::OnPolarity)
    EVT_BUTTON(IdTrnvtSaveOnly, TrnvtCfDialog::OnSaveOnly)
    EVT_BUTTON(IdTrnvtSaveEnable, TrnvtCfDialog::OnSaveEnable)
    EVT_BUTTON(IdTrnvtDisable, TrnvtCfDialog::OnDisable)
    EVT_BUTTON(IdTrnvtCancel, TrnvtCfDialog::OnCancel)
    EVT_CHAR_HOOK(TrnvtCfDialog::OnCharHook)
wxEND_EVENT_TABLE()

TrnvtCfDialog::TrnvtCfDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, T(hwtexts::TrnvtTitle), wxDefaultPosition, wxSize(800, 600),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    // Starts from normal polarity; DoTrnvtCf sets the stored one after the boxes exist.
    SetInputPolarityInverted(false);
    ResetInputReadings();
}

wxStaticText* TrnvtCfDialog::Note(const wxString& text, int x, int y, bool red)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxPoint(x, y));
    if (red)
        label->SetForegroundColour(*wxRED);
    return label;
}

// Unticks auto start as well as greying it, because Save reads the box even when it is disabled: a
// plain save then stores auto start as off. Both controls must already exist.
void TrnvtCfDialog::DisableStart()
{
    saveEnable->Enable(false);
    autoStart->SetValue(false);
    autoStart->Enable(false);
}

// Creates the controls that the handlers and Save use, so it has to run before the dialog is
// shown. The probes come last because their findings may call DisableStart, which needs the auto
// start box and the save and enable button.
void TrnvtCfDialog::DoTrnvtCf()
{
    ContestConfig& record = Config();
    const bool numato = record.cf_IoBoard == 1;
    const wxString boards[] = {T(hwtexts::BoardTop16), T(hwtexts::BoardNumato)};
    boardBox = new wxRadioBox(this, IdTrnvtBoard, wxString(), wxPoint(150, 320), wxDefaultSize, 2, boards, 1,
                              wxRA_SPECIFY_ROWS);
    boardBox->SetSelection(numato ? 1 : 0);
    autoStart = new wxCheckBox(this, wxID_ANY, T(hwtexts::AutoStart), wxPoint(550, 345));
    autoStart->SetValue(record.cf_AutoIoBoard != 0);
    Note(T(numato ? hwtexts::HeadNumatoA : hwtexts::HeadTop16A), 35, 10);
    Note(T(numato ? hwtexts::HeadNumatoB : hwtexts::HeadTop16B), 35, 25);
    Note(T(hwtexts::HeadRightA), 295, 10);
    Note(T(hwtexts::HeadRightB), 295, 25);

    const Settings* settings = Shell().AppConfig;
    // Without settings the dialog still opens, with empty rows.
    const TransverterEntries entries = settings ? LoadTransverterEntries(*settings) : TransverterEntries{};
    const wxString rigs[] = {T(hwtexts::Rig1Label), T(hwtexts::Rig2Label)};
    for (int i = 0; i < MaxTransverters; ++i) {
        // Row 1 stands at 55 and row 8 at 55 + 33 * 7 = 286.
        const int y = 55 + RowStep * i;
        RowCtrls& r = rows[i];
        Note(wxString::Format(wxT("%d"), i + 1), 40, y);
        r.input = new wxTextCtrl(this, wxID_ANY, entries[i].input, wxPoint(95, y), wxSize(40, 25));
        r.output = new wxTextCtrl(this, wxID_ANY, entries[i].output, wxPoint(150, y), wxSize(40, 25));
        r.fmOnly = new wxCheckBox(this, wxID_ANY, wxString(), wxPoint(210, y + 5));
        r.fmOnly->SetValue(entries[i].fmOnly);
        r.rig = new wxRadioBox(this, IdTrnvtRig, wxString(), wxPoint(250, y - 10), wxDefaultSize, 2, rigs, 1,
                               wxRA_SPECIFY_ROWS);
        r.rig->SetSelection(entries[i].rig);
        r.offset = new wxTextCtrl(this, wxID_ANY, entries[i].offset, wxPoint(410, y), wxSize(80, 25));
        r.notes = new wxTextCtrl(this, wxID_ANY, entries[i].notes, wxPoint(510, y), wxSize(140, 25));
        if (numato) {
            // With the Numato board, output code and FM only are emptied as well as disabled. Save
            // reads these controls, so saving now drops the values stored for them.
            r.output->ChangeValue(wxString());
            r.output->Enable(false);
            r.fmOnly->SetValue(false);
            r.fmOnly->Enable(false);
        }
    }
    Note(T(hwtexts::InpCode), 680, 50);
    Note(T(hwtexts::PolarityLabel), 670, 70);
    normalBox = new wxCheckBox(this, IdTrnvtPolarity, T(hwtexts::NormalBox), wxPoint(670, 110));
    Note(T(hwtexts::NormalNote), 670, 140);
    invertedBox = new wxCheckBox(this, IdTrnvtPolarity, T(hwtexts::InvertedBox), wxPoint(670, 190));
    Note(T(hwtexts::InvertedNote), 670, 220);

    auto* saveOnly = new wxButton(this, IdTrnvtSaveOnly, T(hwtexts::SaveOnly), wxPoint(70, 520), wxSize(120, 40));
    saveOnly->SetToolTip(T(hwtexts::SaveOnlyTip));
    saveEnable = new wxButton(this, IdTrnvtSaveEnable, T(hwtexts::SaveEnable), wxPoint(230, 520), wxSize(150, 40));
    saveEnable->SetToolTip(T(hwtexts::SaveEnableTip));
    auto* disable = new wxButton(this, IdTrnvtDisable, T(hwtexts::Disable), wxPoint(420, 520), wxSize(150, 40));
    disable->SetToolTip(T(hwtexts::DisableTip));
    auto* cancel = new wxButton(this, IdTrnvtCancel, T(hwtexts::Cancel), wxPoint(610, 520), wxSize(120, 40));
    cancel->SetToolTip(T(hwtexts::CancelTip));
    // Enter leaves without saving unless the focused control handles the key itself.
    cancel->SetDefault();

    // Asked once and kept: OnRig relies on it, since the red note below takes the same place as
    // the note about rig 2.
    serverUp = RigLinkUp();
    if (!serverUp) {
        DisableStart();
        Note(T(hwtexts::NoRigServer), 140, 490, true);
    }
    // Inverted also applies when there are no settings. Setting a box from code sends no event, so
    // the polarity is passed on separately below.
    invertedInForce = !settings || LoadPolarityInverted(*settings);
    (invertedInForce ? invertedBox : normalBox)->SetValue(true);
    SetInputPolarityInverted(invertedInForce);

    // The board's findings.
    IoBoards& io = Io();
    if (numato) {
        std::vector<BoardNote> notes;
        // There are three outcomes: an empty answer means no board and clears the recorded port,
        // DiscoveryError leaves the record alone, and anything else is recorded as the port and
        // then opened.
        const wxString port = SetUpGPIO8Board(&notes);
        for (const BoardNote& n : notes)
            Note(n.text, n.x, n.y, n.red);
        if (port.empty()) {
            Note(T(hwtexts::NoNumato), 80, 410, true);
            Note(T(hwtexts::NoNumatoHelp), 80, 440, true);
            Note(T(hwtexts::NoNumatoUsb), 110, 460, true);
            DisableStart();
            record.cf_NumatoPort[0] = '\0';
        } else if (port != hwtexts::DiscoveryError) {
            SetFieldText(record.cf_NumatoPort, sizeof record.cf_NumatoPort, port);
            if (!PrepareGPIO8Board(port, true)) {
                Note(T(hwtexts::UnableToOpenPort), 450, 420, true);
                ReportSysError(wxT("TrnvtCfDialog::DoTrnvtCf"), T(hwtexts::UnableToGetOpenCom), errno);
            }
        }
    } else if (io.top16Dll) {
        const int v = io.top16Dll->dllversion();
        // The version is a whole number of tenths: 23 is shown from the parts 2 and 3.
        Note(wxString::Format(T(hwtexts::DllVersion), v / 10, v % 10), 80, 390);
        std::vector<std::string> ids;
        {
            // The lock is held just for the board query and released before any label is made.
            std::lock_guard<std::mutex> lock(io.ioLock);
            ids = io.top16Dll->Boards();
        }
        if (!ids.empty()) {
            Note(T(hwtexts::Top16InUse), 90, 405);
            Note(wxString::FromUTF8(ids.front()), 280, 405);
            // The board now found first is not the one chosen earlier, so both ids are shown.
            if (ids.front() != io.top16BoardId) {
                Note(T(hwtexts::ShouldBe), 90, 440);
                Note(wxString::FromUTF8(io.top16BoardId), 280, 440);
                Note(T(hwtexts::RestartQuon), 80, 460);
            }
        } else {
            Note(T(hwtexts::NoTop16), 250, 390);
            DisableStart();
        }
    } else if (!LoadTop16Dll()) {
        Note(T(hwtexts::Top16NotLoaded), 80, 390);
        Note(T(hwtexts::Top16NotLoaded2), 80, 420);
        Note(T(hwtexts::Top16NotLoaded3), 90, 440);
        Note(T(hwtexts::Top16NotLoaded4), 90, 460);
        DisableStart();
    } else {
        // The DLL was loaded just now for this look and sits in top16DllPending, apart from the
        // one in use.
        const int v = io.top16DllPending->dllversion();
        Note(wxString::Format(T(hwtexts::DllVersion), v / 10, v % 10), 80, 390);
        const std::vector<std::string> ids = io.top16DllPending->Boards();
        if (!ids.empty()) {
            Note(T(hwtexts::Top16Found), 80, 420);
            for (std::size_t k = 0; k < ids.size(); ++k)
                Note(wxString::FromUTF8(ids[k]), 280 + 100 * static_cast<int>(k), 420);
            // All ids found are listed, 100 apart from x = 280, but the first one is taken.
            io.top16BoardId = ids.front();
        } else {
            Note(T(hwtexts::NoTop16), 250, 390);
            Note(T(hwtexts::NoTop16a), 80, 420);
            Note(T(hwtexts::NoTop16b), 90, 440);
            DisableStart();
        }
    }
    // SetSelection sends no event, so the rig 2 note for the loaded rows is settled by a direct
    // call.
    wxCommandEvent none;
    OnRig(none);
}

// Keeps one note on screen while at least one row is set to rig 2. The pointer doubles as the flag
// for it, so it must be nulled after Destroy or the note could not be made again.
void TrnvtCfDialog::OnRig(wxCommandEvent&)
{
    if (!serverUp)
        return;
    bool second = false;
    for (const RowCtrls& r : rows)
        second = second || (r.rig && r.rig->GetSelection() == 1);
    if (second && !rig2Note)
        rig2Note = Note(T(hwtexts::Rig2Note), 140, 490);
    else if (!second && rig2Note) {
        rig2Note->Destroy();
        rig2Note = nullptr;
    }
}

// Makes the two boxes act as a pair. invertedInForce tells which box was ticked before: with
// inverted in force, ticking Normal leaves both ticked for a moment, and the first branch then
// clears Inverted and switches the inputs at once.
void TrnvtCfDialog::OnPolarity(wxCommandEvent&)
{
    if (invertedInForce && normalBox->GetValue()) {
        invertedBox->SetValue(false);
        invertedInForce = false;
        SetInputPolarityInverted(false);
    } else if (!invertedInForce && invertedBox->GetValue()) {
        normalBox->SetValue(false);
        invertedInForce = true;
        SetInputPolarityInverted(true);
    }
}

// The selection index is the stored board number, 0 for Top16 and 1 for Numato. The labels and
// disabled fields depend on the board, so the dialog ends with DialogRebuild; rows typed so far
// are not saved.
void TrnvtCfDialog::OnBoard(wxCommandEvent&)
{
    Config().cf_IoBoard = boardBox->GetSelection();
    FinishDialog(this, DialogRebuild);
}

// Returns DialogClosed when there are no settings, the result of SaveTransverters after showing
// its message when the save is refused, and DialogDone otherwise.
int TrnvtCfDialog::Save()
{
    Settings* settings = Shell().AppConfig;
    if (!settings)
        return DialogClosed;
    TransverterEntries entries;
    for (int i = 0; i < MaxTransverters; ++i) {
        const RowCtrls& r = rows[i];
        entries[i] = TransverterEntry{r.input->GetValue(), r.output->GetValue(), r.fmOnly->GetValue(),
                                      r.rig->GetSelection(), r.offset->GetValue(), r.notes->GetValue()};
    }
    const TransverterSave save =
        SaveTransverters(*settings, entries, invertedBox->GetValue(), autoStart->GetValue(), Config());
    if (save.result != DialogDone) {
        CurrentAsker().Ask(save.message, T(hwtexts::ConfigErrorCaption), AskOk | AskIconInformation);
        return save.result;
    }
    // Rows without an input code show empty.
    for (int i = 0; i < MaxTransverters; ++i) {
        // SaveTransverters has emptied the entries without an input code, so the controls are
        // brought in line with what was stored.
        if (!entries[i].input.empty())
            continue;
        rows[i].output->ChangeValue(wxString());
        rows[i].offset->ChangeValue(wxString());
        rows[i].notes->ChangeValue(wxString());
        rows[i].fmOnly->SetValue(false);
        rows[i].rig->SetSelection(0);
    }
    return DialogDone;
}

void TrnvtCfDialog::OnSaveOnly(wxCommandEvent&) { FinishDialog(this, Save()); }

void TrnvtCfDialog::OnSaveEnable(wxCommandEvent&)
{
    // The mapping starts after a successful save only, as EnableTransverters relies on the table
    // that the save put in force.
    const int result = Save();
    if (result == DialogDone)
        EnableTransverters(Config());
    FinishDialog(this, result);
}

// Nothing typed in the rows is saved on this path.
void TrnvtCfDialog::OnDisable(wxCommandEvent&)
{
    DisableTransverters(Config());
    FinishDialog(this, DialogDone);
}

void TrnvtCfDialog::OnCancel(wxCommandEvent&)
{
    // Lets go of a DLL that was loaded just to look for boards; with none pending this does
    // nothing.
    Io().top16DllPending.reset();
    FinishDialog(this, DialogClosed);
}

// Escape goes through OnCancel so that the pending DLL is released too. Other keys must be
// skipped, or typing would not reach the text fields.
void TrnvtCfDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        wxCommandEvent cancel;
        OnCancel(cancel);
    } else if (event.GetKeyCode() == WXK_F1) {
        if (HelpController)
            HelpController->Display(T(hwtexts::TrnvtHelpPage));
    } else {
        event.Skip();
    }
}

int RunTrnvtCfDialog(wxWindow* parent)
{
    TrnvtCfDialog dialog(parent);
    dialog.DoTrnvtCf();
    return dialog.ShowModal();
}
