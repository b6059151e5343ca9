/*
 * Turns a rig's readings into the shell's rig state and the matching changes of the main window. A
 * poll picks and converts the frequency, sorts it into a band, and hands the finished text to the
 * line display, which compares it with what the shell remembers and touches the view only where
 * something differs. The shell's fields are thus the memory between polls, and resetting one
 * forces a redraw. The panel's items and the pick of a rig share one label builder, so a listed
 * label leads back to its rig.
 */
#include "hardware/rig_poll.h"

#include "core/shell_state.h"
#include "hardware/rig_convert.h"
#include "hardware/rig_texts.h"
#include "core/frame_helpers.h"

// Two rigs of type "ABC" become "ABC" and "ABC (2)". Without the suffix `PickRig` would find the
// first rig for both labels.
RigLabels RigLabelsOf(const RigEngine& engine)
{
    RigLabels labels{engine.Rig1().TypeName(), engine.Rig2().TypeName()};
    if (!labels.rig2.empty() && labels.rig2 == labels.rig1)
        labels.rig2 += wxString::FromUTF8(rigtexts::SecondRigSuffix);
    return labels;
}

RigPanelItems BuildRigItems(const RigEngine& engine, const wxString& stored)
{
    RigPanelItems items;
    const wxString manual = wxString::FromUTF8(rigtexts::Manual);
    // Filling everything with "Manual" first lets the on-line rigs overwrite from the front: with
    // only the second rig on line the items are its label, "Manual", "Manual".
    for (wxString& label : items.labels)
        label = manual;
    const RigLabels labels = RigLabelsOf(engine);
    int next = 0;
    if (engine.Rig1().Status() == RigOnLine && !labels.rig1.empty())
        items.labels[next++] = labels.rig1;
    if (engine.Rig2().Status() == RigOnLine && !labels.rig2.empty())
        items.labels[next++] = labels.rig2;
    items.thirdEnabled = next == 2;
    // The first match wins, so a stored "manual" selects item 1 with one rig on line and item 0
    // with none.
    for (int i = 0; i < 3; ++i) {
        if (items.labels[i].IsSameAs(stored, false)) {
            items.selection = i;
            return items;
        }
    }
    items.selection = items.labels[0] != manual ? 0 : 1;
    return items;
}

// The status is not looked at, so a rig that drops off line stays picked and the poll can show its
// status text. An empty label returns early, as it would otherwise match a rig of unknown type.
const RigPort* PickRig(const RigEngine& engine, const wxString& label)
{
    if (label.empty() || label == wxString::FromUTF8(rigtexts::Manual))
        return nullptr;
    const RigLabels labels = RigLabelsOf(engine);
    if (label == labels.rig1)
        return &engine.Rig1();
    if (label == labels.rig2)
        return &engine.Rig2();
    return nullptr;
}

void ForgetRig(ShellState& shell)
{
    shell.RigName.clear();
    shell.RigFreq = -1;
    shell.RigInBand = false;
}

namespace {

// Steps 8 to 10 of the poll: the rig's name, line 1, line 2 and the mode.
void ShowLines(const RigPort& rig, const wxString& label, const wxString& line1, ShellState& shell,
               RigPanelView& view, bool readMode)
{
    if (label != shell.RigName) {
        view.DropStatusBox();
        shell.RigName = label;
        view.Clear();
    }
    if (view.EchoLinkOn()) {
        view.SetLine1(wxT("EchoLink;BLUE"));
        shell.RigStatusLine1 = wxT("-1");
        shell.RigFreq = -1;
    } else if (line1 != shell.RigStatusLine1) {
        shell.RigStatusLine1 = line1;
        view.SetLine1(line1);
    }
    if (view.EchoLinkOn()) {
        view.SetLine2(wxT("VoIP;BLUE"));
        shell.RigStatusLine2.clear();
        return;
    }
    if (view.DigOn()) {
        view.SetLine2(wxT("   "));
        shell.RigStatusLine2.clear();
        return;
    }
    if (!readMode)
        return;
    const RigModeView mode = RigModeOf(rig.Mode(), rig.Readable());
    wxString colour = wxT(";RED");
    // Blue means that the window offers the rig's mode. It is selected only when it differs, since
    // a selection raises the window's own handling.
    if (!mode.label.empty() && view.HasMode(mode.label)) {
        colour = wxT(";BLUE");
        if (view.ModeSelection() != mode.label)
            view.SelectMode(mode.label);
    }
    if (mode.line2 != SplitStatusLine(shell.RigStatusLine2).label) {
        shell.RigStatusLine2 = mode.line2 + colour;
        view.SetLine2(shell.RigStatusLine2);
    }
}

}  // namespace

void PollRig(const RigPort& rig, const wxString& label, const RigPollContext& context, ShellState& shell,
             RigPanelView& view)
{
    if (rig.Status() != RigOnLine) {
        // A failing or silent rig: no frequency, its status in red.
        shell.RigFreq = 0;
        shell.RigInBand = false;
        ShowLines(rig, label, rig.StatusText() + wxT(";RED"), shell, view, false);
        return;
    }

    // Steps 2 and 3: the frequency read and its conversion.
    const std::uint32_t readable = rig.Readable();
    const RigFreqRead read = ChooseFreqRead(readable, FreqReadNeedsVfo(readable) ? rig.Vfo() : 0);
    wxString text;
    std::int64_t polled = -1;
    // With no readable frequency the format itself is the text and `polled` stays -1.
    if (read.source == RigFreqSource::None) {
        text = wxString::FromUTF8(read.format);
    } else {
        const std::int64_t hz = read.source == RigFreqSource::Direct ? rig.Freq()
                                : read.source == RigFreqSource::VfoA ? rig.FreqA()
                                                                     : rig.FreqB();
        const RigKilohertz k = HzToKilohertz(hz, context.xvtrContest, context.offsetTenths);
        text = wxString::Format(wxString::FromUTF8(read.format), static_cast<int>(static_cast<std::int32_t>(k.kHz)));
        // Step 4.
        if (k.tenths > 0)
            shell.RigFreqShown = k.tenths;
        polled = k.polled;
    }

    // Steps 5 and 6: an unchanged frequency keeps its colour and the band.
    if (polled == shell.RigFreq) {
        // The band is driven only when the frequency changes, so a band the operator picks by hand
        // stays until the rig moves. After an off-line spell (0) a real frequency counts as
        // changed.
        text += wxT(";") + SplitStatusLine(shell.RigStatusLine1).colourName;
    } else {
        shell.RigFreq = polled;
        const int band = RigBandIndex(shell.RigFreq);
        if (band < 0) {
            text += wxT(";RED");
            shell.RigInBand = false;
        } else {
            // The range is switched before `HasBand` is asked, so the question is put to the range
            // just chosen.
            switch (BandRangeFor(band, view.BandItemCount(), context.rangeChoosesScore, view.HasBandRangeBox())) {
            case BandRangeSwitch::ToHf:
                view.SwitchBandRange(0);
                break;
            case BandRangeSwitch::ToVhf:
                view.SwitchBandRange(1);
                break;
            case BandRangeSwitch::None:
                break;
            }
            const wxString bandLabel = wxString::FromUTF8(RigBands[band].label);
            if (!view.HasBand(bandLabel)) {
                text += wxT(";RED");
                shell.RigInBand = false;
            } else {
                text += wxT(";BLUE");
                shell.RigInBand = true;
                if (!view.EchoLinkOn() && view.BandSelection() != bandLabel)
                    view.SelectBand(bandLabel);
            }
        }
    }

    // Step 7: clear on move.
    if (ClearsOnMove(context.clearOnMove, shell.EntryFreq, shell.RigFreqShown)) {
        // `RigFreqShown` takes only positive values, so a poll without a frequency compares the
        // entry with the last one shown.
        view.Clear();
        shell.EntryFreq = -1;
    }

    ShowLines(rig, label, text, shell, view, true);
}
