// The main window's rig panel: "Radio" while the rig link runs, with the
// poll of the selected rig on every tick, or "Table Order" without it; and
// the rig link's restart at start-up.
#include "config/confg_ui.h"
#include "contests/contest_table.h"
#include "core/destroy_control_ui.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "hardware/rig_link.h"
#include "hardware/rig_poll.h"
#include "hardware/rig_texts.h"
#include "hardware/xvtr_control.h"
#include "contests/frame_helpers_ui.h"
#include "shell/quon_frame_ui.h"

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

// Removes the status box and its two check boxes together. Calling it again is harmless for the
// status box, because deleting a null pointer does nothing.
void DropStatusBoxOf(QuonFrame& frame)
{
    delete frame.statusBox;
    // SetLine1 and SetLine2 test this pointer before writing, so it must not keep the address of
    // the deleted box.
    frame.statusBox = nullptr;
    DestroyControl(frame.digCheck);
    DestroyControl(frame.echoLinkCheck);
}

// The band, mode and (unless contest 6) band-range boxes: the rig drives
// them, or the operator does.
void EnableSelectors(QuonFrame& frame, bool enable)
{
    if (frame.bandBox)
        frame.bandBox->Enable(enable);
    if (frame.modeBox)
        frame.modeBox->Enable(enable);
    // Where the range decides the score, the box is left as it is, so taking the band and mode
    // away from the operator does not lock the range as well.
    if (frame.bandRangeBox && !DescriptorOf(Shell().ContestNumber).entry.rangeChoosesScore)
        frame.bandRangeBox->Enable(enable);
}

bool HasItem(const wxRadioBox* box, const wxString& label)
{
    // The comparison is case-sensitive, and a missing box counts as not having the item.
    return box && box->FindString(label, true) != wxNOT_FOUND;
}

// Selects `label` in `box` and runs the frame's handling as a click does.
void SelectAndRaise(QuonFrame& frame, wxRadioBox* box, int item)
{
    // FindString gives wxNOT_FOUND (-1) for an unknown label, so that case ends here with the
    // selection unchanged and no handler run.
    if (!box || item < 0 || item >= static_cast<int>(box->GetCount()))
        return;
    // SetSelection raises no event by itself. The event is therefore built by hand and given
    // straight to the handler, which has finished by the time the caller, for example the rig
    // poll, goes on.
    box->SetSelection(item);
    wxCommandEvent event(wxEVT_RADIOBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(item);
    event.SetString(box->GetString(item));
    frame.OnRadioBox(event);
}

// Lets PollRig read and change the frame's controls without knowing the frame. It holds only a
// reference, so it must not outlive the frame; DoRigPanel makes one for a single poll. Controls
// that do not exist read as empty, zero or false, and writes to them are dropped.
class FrameRigView : public RigPanelView {
public:
    explicit FrameRigView(QuonFrame& frame) : f_(frame) {}
    bool HasBandRangeBox() const override { return f_.bandRangeBox != nullptr; }
    int BandItemCount() const override { return f_.bandBox ? static_cast<int>(f_.bandBox->GetCount()) : 0; }
    void SwitchBandRange(int item) override { SelectAndRaise(f_, f_.bandRangeBox, item); }
    bool HasBand(const wxString& label) const override { return HasItem(f_.bandBox, label); }
    wxString BandSelection() const override { return f_.bandBox ? f_.bandBox->GetStringSelection() : wxString(); }
    void SelectBand(const wxString& label) override
    {
        // The box is tested here although SelectAndRaise tests it too, because FindString is
        // called on it first.
        if (f_.bandBox)
            SelectAndRaise(f_, f_.bandBox, f_.bandBox->FindString(label, true));
    }
    bool HasMode(const wxString& label) const override { return HasItem(f_.modeBox, label); }
    wxString ModeSelection() const override { return f_.modeBox ? f_.modeBox->GetStringSelection() : wxString(); }
    void SelectMode(const wxString& label) override
    {
        if (f_.modeBox)
            SelectAndRaise(f_, f_.modeBox, f_.modeBox->FindString(label, true));
    }
    bool EchoLinkOn() const override { return f_.echoLinkCheck && f_.echoLinkCheck->GetValue(); }
    bool DigOn() const override { return f_.digCheck && f_.digCheck->GetValue(); }
    void Clear() override
    {
        // Runs the Clear button's own handler, so a clear that the poll asks for takes the same
        // path as a click.
        wxCommandEvent clear(wxEVT_BUTTON, IdClearButton);
        f_.OnButtonClear(clear);
    }
    void DropStatusBox() override { DropStatusBoxOf(f_); }
    void SetLine1(const wxString& line) override
    {
        if (f_.statusBox)
            f_.statusBox->SetLine1(line);
    }
    void SetLine2(const wxString& line) override
    {
        if (f_.statusBox)
            f_.statusBox->SetLine2(line);
    }

private:
    QuonFrame& f_;
};

}  // namespace

void QuonFrame::MakeTableOrderBox()
{
    const wxString orders[] = {wxT("Call"), wxT("Time")};
    tableOrderBox = new wxRadioBox(leftPanel, IdTableOrderBox, wxT("Table Order"), wxPoint(10, 20), wxSize(90, 60), 2,
                                   orders, 1, wxRA_SPECIFY_COLS);
    // Without settings the order is 1, the "Time" item. A stored number other than 0 or 1 leaves
    // the new box at its initial selection.
    const long order = Shell().AppConfig ? Shell().AppConfig->ReadLong(Key::TableOrder) : 1;
    if (order == 0 || order == 1)
        tableOrderBox->SetSelection(static_cast<int>(order));
}

// Brings the panel into line with the rig link, then polls the selected rig. The boxes themselves
// record the state: without an engine, an existing tableOrderBox means the change has already been
// made, and with one, a missing rigBox means the panel must be built first. Repeated calls
// therefore rebuild nothing while the link stays as it is.
void QuonFrame::DoRigPanel()
{
    ShellState& shell = Shell();
    const ContestDescriptor& contest = DescriptorOf(shell.ContestNumber);
    RigEngine* engine = RigLink().get();
    if (!engine) {
        if (tableOrderBox)
            return;
        DestroyControl(rigBox);
        DestroyControl(trvtrLabel);
        MakeTableOrderBox();
        EnableSelectors(*this, true);
        DropStatusBoxOf(*this);
        ForgetRig(shell);
        return;
    }

    bool built = false;
    if (!rigBox) {
        DestroyControl(tableOrderBox);
        // The stored label is handed over so that the box can open on the rig chosen last;
        // OnRadioRig writes it.
        const RigPanelItems items =
            BuildRigItems(*engine, shell.AppConfig ? shell.AppConfig->Read(Key::RigRadio) : wxString());
        const wxString labels[] = {items.labels[0], items.labels[1], items.labels[2]};
        rigBox = new wxRadioBox(leftPanel, IdRigBox, T(rigtexts::RadioTitle), wxPoint(10, 20), wxSize(90, 80), 3,
                                labels, 1, wxRA_SPECIFY_COLS);
        rigBox->SetSelection(items.selection);
        if (!items.thirdEnabled)
            rigBox->Enable(2, false);
        EnableSelectors(*this, false);
        shell.XvtrContest = contest.vhfStationSetup;
        // The current input code is applied afresh; the transverter step
        // makes the label again while mapping runs.
        Transverters().table.lastCode = -1;
        DestroyControl(trvtrLabel);
        built = true;
    }

    const wxString label = rigBox->GetStringSelection();
    const RigPort* rig = PickRig(*engine, label);
    if (!rig) {
        // Building has just disabled the selectors, but no rig is there to drive them, so they go
        // back to the operator. Later calls leave them as they are.
        if (built)
            EnableSelectors(*this, true);
        DropStatusBoxOf(*this);
        ForgetRig(shell);
        return;
    }
    RigPollContext context;
    context.rangeChoosesScore = contest.entry.rangeChoosesScore;
    context.xvtrContest = shell.XvtrContest != 0;
    context.offsetTenths = RigXvtrOffset;
    context.clearOnMove = Config().cf_ClrEntryFlds != 0;
    FrameRigView view(*this);
    PollRig(*rig, label, context, shell, view);
}

// Applies a click in the rig box: polls at once, marks manual working for the transverters, hands
// the selectors to the rig or the operator and stores the choice.
void QuonFrame::OnRadioRig(wxCommandEvent&)
{
    DoRigPanel();
    // DoRigPanel replaces the rig box with the table order box when the link has gone, so the
    // pointer must be tested again before it is read.
    if (!rigBox)
        return;
    const wxString label = rigBox->GetStringSelection();
    TransverterState& xvtr = Transverters();
    if (xvtr.enabled) {
        xvtr.manual = label == T(rigtexts::Manual);
        if (trvtrLabel) {
            trvtrLabel->SetForegroundColour(wxColour(xvtr.manual ? wxT("RED") : wxT("BLUE")));
            trvtrLabel->Refresh();
        }
    }
    if (label != T(rigtexts::Manual)) {
        EnableSelectors(*this, false);
    } else {
        EnableSelectors(*this, true);
        DropStatusBoxOf(*this);
        delete freqBox;
        freqBox = nullptr;
    }
    if (Settings* settings = Shell().AppConfig)
        settings->Write(Key::RigRadio, label);
}

void QuonFrame::RestartRigLink()
{
    ShellState& shell = Shell();
    // The settings pointer is tested before the path is read through it; the order of these
    // conditions matters.
    if (!Config().cf_AutoOmniRig || RigLinkUp() || !shell.AppConfig ||
        shell.AppConfig->Read(Key::RigServerPath).empty())
        return;
    // The note stays up until the function returns, so it covers the whole start of the link.
    wxBusyInfo note(T(rigtexts::RestartNote), this);
    // The dialog is created but not shown here; it only lends its toggle handler, which is called
    // directly with an empty event.
    CnfgDialog dialog(this);
    wxCommandEvent none;
    dialog.ToggleOmniRig(none);
}
