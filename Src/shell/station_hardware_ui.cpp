// The main window's station hardware: the aerial relay, transverter mapping
// and the rotator port at start-up, their steps on every tick and their
// switch-off at shut-down.
#include "core/asker.h"
#include "contests/contest_table.h"
#include "core/config_record.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "hardware/aerial.h"
#include "hardware/board_library.h"
#include "hardware/hw_texts.h"
#include "hardware/io_boards.h"
#include "hardware/rig_link.h"
#include "hardware/rig_texts.h"
#include "hardware/xvtr_control.h"
#include "shell/quon_frame_ui.h"

#include <wx/busyinfo.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

void Colour(wxStaticText* label, XvtrColour colour)
{
    // None leaves the label in the colour it already has. The label may be null, since trvtrLabel
    // is made only in TransverterStep.
    if (!label || colour == XvtrColour::None)
        return;
    const char* name = colour == XvtrColour::Engaged ? "MEDIUM FOREST GREEN"
                       : colour == XvtrColour::Active ? "BLUE"
                                                       : "RED";
    label->SetForegroundColour(wxColour(wxString::FromUTF8(name)));
    label->Refresh();
}

}  // namespace

void QuonFrame::StartStationHardware()
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();
    Settings* settings = shell.AppConfig;
    const ContestDescriptor& contest = DescriptorOf(shell.ContestNumber);
    if (settings && contest.antennaRelays &&
        settings->Read(Key::AntennaInterface).Contains(wxT("USB"))) {
        const wxString message = RelayBoardInit(*settings, BoardLibraryFolder(settings));
        if (!message.empty())
            CurrentAsker().Ask(message, T(hwtexts::RelayErrorCaption), AskOk | AskIconError);
    }
    // With no current row, the next TransverterStep applies the input code even when it equals
    // lastCode, so the controls are set once after a start.
    Transverters().table.currentRow = -1;
    if (contest.vhfStationSetup) {
        shell.XvtrContest = 1;
        if (settings && record.cf_AutoIoBoard && RigLinkUp()) {
            wxBusyInfo note(T(hwtexts::RestartingXvtr));
            InitTransverters(*settings, record);
        }
        const wxString message = CnfgBrgPort(record, wxGetCwd());
        if (!message.empty())
            CurrentAsker().Ask(message, T(hwtexts::ConfigErrorCaption), AskOk | AskIconInformation);
    } else {
        // The port is emptied in the shared record itself, so a port kept from another contest
        // does not stay in it.
        record.cf_BearingPort[0] = '\0';
    }
}

void QuonFrame::StopStationHardware()
{
    ReleaseRelayBoard(true);
    ShutDownBoards();
}

void QuonFrame::UpdateAerial()
{
    ShellState& shell = Shell();
    if (!DescriptorOf(shell.ContestNumber).antennaRelays)
        return;
    if (!Aerial().antennaDll || !shell.AppConfig) {
        if (aerialLabel) {
            // The pointer is cleared with the window, otherwise the next tick would set text on a
            // destroyed label. Once the board is there again, the label is made anew below.
            aerialLabel->Destroy();
            aerialLabel = nullptr;
        }
        return;
    }
    if (!aerialLabel)
        aerialLabel = new wxStaticText(entryPanel, wxID_ANY, wxT(" "), wxPoint(160, 555));
    const wxString mode = modeBox ? modeBox->GetStringSelection() : wxString();
    const bool vertical = AerialTickVertical(*shell.AppConfig, mode, shell.RigFreq);
    // Relay 1 carries the polarisation: 1 for vertical, 0 for horizontal. It is set on every tick,
    // so a change of mode or rig frequency takes effect at the next one.
    SetRelay(1, vertical ? 1 : 0);
    aerialLabel->SetLabel(T(vertical ? hwtexts::AerialVert : hwtexts::AerialHoriz));
}

void QuonFrame::FindTrvtr(int code)
{
    TransverterState& s = Transverters();
    const int rig = s.mapping.FindRow(s.table, code);
    // The offset is taken over even when no rig is selected below.
    RigXvtrOffset = s.mapping.offsetTenths;
    // A row is accepted only if the box has that button: with 3 rigs, 0 to 2 pass, while -1 and 3
    // leave the selection alone.
    if (rig >= 0 && rigBox && static_cast<unsigned>(rig) < rigBox->GetCount())
        rigBox->SetSelection(rig);
}

void QuonFrame::ApplyTrvtrCode(int code)
{
    TransverterState& s = Transverters();
    MappingView view;
    view.rigSelection = rigBox ? rigBox->GetSelection() : 0;
    view.rigManual = rigBox && rigBox->GetStringSelection() == T(rigtexts::Manual);
    // Both must hold: the contest switches ranges and the box exists. The same flag guards the
    // range controls further down.
    view.hasBandRange = DescriptorOf(Shell().ContestNumber).xvtrSwitchesRange && bandRangeBox;
    view.bandRange = bandRangeBox ? bandRangeBox->GetSelection() : 0;
    const MappingActions a = s.mapping.ApplyCode(s.table, code, view);
    // Without an action nothing below may run, so digital mode, offset and selections stay as the
    // operator left them.
    if (!a.acted)
        return;
    Config().cf_DigMode = 0;
    // SetValue sends no event, so the record's flag has to be cleared separately above to keep
    // both in step.
    if (digCheck)
        digCheck->SetValue(false);
    RigXvtrOffset = s.mapping.offsetTenths;
    if (a.writeZeroOutputs)
        SetTop16Outputs(0);
    if (rigBox) {
        // The box is locked before its selection changes and unlocked only after it.
        if (a.lockRigPanel)
            rigBox->Enable(false);
        if (a.selectRig >= 0 && static_cast<unsigned>(a.selectRig) < rigBox->GetCount())
            rigBox->SetSelection(a.selectRig);
        if (a.unlockRigPanel)
            rigBox->Enable(true);
    }
    if (bandRangeBox && view.hasBandRange) {
        if (a.lockBandRange)
            bandRangeBox->Enable(false);
        if (a.selectBandRange >= 0 && static_cast<unsigned>(a.selectBandRange) < bandRangeBox->GetCount()) {
            bandRangeBox->SetSelection(a.selectBandRange);
            wxCommandEvent range(wxEVT_RADIOBOX, IdBandRangeBox);
            range.SetInt(a.selectBandRange);
            // Selecting from code raises no radio box event, so the handler is called directly
            // with the new index; without this only the display would change.
            OnRadioBox(range);
        }
    }
    Colour(trvtrLabel, a.colour);
    if (bandBox) {
        wxCommandEvent band(wxEVT_RADIOBOX, IdBandBox);
        band.SetInt(bandBox->GetSelection());
        // The band handler runs even though the band selection was not touched here. It comes
        // last, after the new offset and range are in place.
        OnRadioBox(band);
    }
}

void QuonFrame::TransverterStep()
{
    TransverterState& s = Transverters();
    const bool top16InUse = static_cast<bool>(Io().top16Dll);
    if (s.enabled && !s.manual) {
        if (!trvtrLabel && rigBox) {
            trvtrLabel = new wxStaticText(leftPanel, wxID_ANY, T(rigtexts::XvtrLabel), wxPoint(15, 100));
            Colour(trvtrLabel, XvtrColour::Active);
        }
        const int code = GetStableInputCode();
        // While no row is current the code is applied at every step, even unchanged: lastCode 5,
        // code 5 and currentRow -1 still call ApplyTrvtrCode, but with currentRow 2 they do not.
        if (code != s.table.lastCode || s.table.currentRow < 0)
            ApplyTrvtrCode(code);
        if (s.table.currentRow >= 0 && top16InUse) {
            // The comparison is exact, so the trailing blank must match the mode box's own label.
            const bool fm = modeBox && modeBox->GetStringSelection() == wxT("FM ");
            SetTop16Outputs(TransverterOutput(s.table, fm));
        }
    } else if (top16InUse) {
        // With the mapping disabled or in manual, the outputs are written as zero on every step,
        // so no earlier pattern stays on.
        SetTop16Outputs(0);
    }
}
