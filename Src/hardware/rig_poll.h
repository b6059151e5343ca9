// The rig panel's choices and the poll of the selected rig: what the panel
// lists, which rig a label picks, and one poll that turns the rig's readings
// into the shell's rig state and drives the main window through a small view
// (band range, band and mode selections, the clear, the status box).
#pragma once

#include "hardware/rig_port.h"

#include <wx/string.h>

#include <cstdint>

struct ShellState;

// What the poll reads and drives of the main window.  Selections made here
// raise the window's own handling, as a click would.
class RigPanelView {
public:
    virtual ~RigPanelView() = default;
    virtual bool HasBandRangeBox() const = 0;
    virtual int BandItemCount() const = 0;
    virtual void SwitchBandRange(int item) = 0;
    virtual bool HasBand(const wxString& label) const = 0;
    virtual wxString BandSelection() const = 0;
    virtual void SelectBand(const wxString& label) = 0;
    virtual bool HasMode(const wxString& label) const = 0;
    virtual wxString ModeSelection() const = 0;
    virtual void SelectMode(const wxString& label) = 0;
    virtual bool EchoLinkOn() const = 0;  // the "EchoLink" box exists and is ticked
    virtual bool DigOn() const = 0;       // the "Dig" box exists and is ticked
    virtual void Clear() = 0;             // the Clear button's work
    // Deletes the status box and the "Dig" and "EchoLink" boxes.
    virtual void DropStatusBox() = 0;
    // The status box's lines (nothing while there is no status box).
    virtual void SetLine1(const wxString& line) = 0;
    virtual void SetLine2(const wxString& line) = 0;
};

// The labels of the two rigs as the panel shows them: the type name, and
// for a second rig of the same type the name with " (2)".  Empty while a
// rig's type is unknown.
struct RigLabels {
    wxString rig1, rig2;
};
RigLabels RigLabelsOf(const RigEngine& engine);

// The rig panel's three items: the labels of the rigs on line, in order,
// then "Manual"; the third item is enabled only with two rigs on line; the
// selection is the item of `stored` (any case) when there is one, else item
// 0 when it names a rig, else item 1.
struct RigPanelItems {
    wxString labels[3];
    bool thirdEnabled = false;
    int selection = 1;
};
RigPanelItems BuildRigItems(const RigEngine& engine, const wxString& stored);

// The rig that `label` picks, or null ("Manual", or a rig no longer known).
const RigPort* PickRig(const RigEngine& engine, const wxString& label);

struct RigPollContext {
    bool rangeChoosesScore = false;  // the contest's band range chooses the score
    bool xvtrContest = false;
    std::int64_t offsetTenths = 0;  // the transverter offset, 100 Hz units
    bool clearOnMove = false;       // cf_ClrEntryFlds
};

// One poll of `rig`, shown under `label`.  A rig that is not on line keeps
// no frequency (RigFreq 0, so the status box stays) and shows its status
// text in red; band and mode stay as they are.
void PollRig(const RigPort& rig, const wxString& label, const RigPollContext& context, ShellState& shell,
             RigPanelView& view);

// "Manual" (or no rig): no rig name and no frequency.
void ForgetRig(ShellState& shell);
