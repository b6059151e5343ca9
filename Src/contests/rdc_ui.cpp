// Remembrance Day on the windows: the entry controls, Log QSO, the logging
// grid with its warnings, the score box and the contacts summary.  The rules
// are in rdc.cpp; the panel reads the controls, calls them and shows what
// comes back.
#include "contests/rdc_ui.h"
#include "contests/contest_frame.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/frame_helpers_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/rdc.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/logging_rules.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/station_network.h"
#include "edit/edit_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Connects the Remembrance Day rules to the wxWidgets controls. CreateCtrls builds the entry
// controls from RdSetupControls, LogQso passes the fields to LogRD and applies the result, and
// PaintGrid turns the controls into an RdGridInput and shows the model that RdGrid returns. The
// panel has no data members of its own: its state lives in the PanelRoles passed in, the shell and
// the configuration record, so the painter has to test optional controls before using them.
// BuildRdEditForm lays out the separate form for editing a stored contact.
wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

// The band box of a band range, as high as the toolkit needs for its items.
wxRadioBox* MakeRdBandBox(wxWindow* parent, const RdSetup& setup)
{
    // The height is 20 plus 22 per band, capped at 330 and never below the listed height. Six HF
    // bands need 152, so the box stays at 300; fourteen VHF bands need 328, which exceeds 285 and
    // is used.
    const wxArrayString bands = BoxLabels(setup.bands);
    const int listed = setup.bandRange == 0 ? 300 : 285;
    const int height = std::max(listed, std::min(20 + 22 * static_cast<int>(bands.size()), 330));
    auto* box = new wxRadioBox(parent, IdBandBox, wxEmptyString, wxPoint(110, 20), wxSize(70, height), bands, 1,
                               wxRA_SPECIFY_COLS);
    box->SetSelection(setup.bandSelection);
    box->SetToolTip(T(texts::RdBandTip));
    return box;
}

const char* const RdPainterName = "RdPanel::PaintGrid";

// Overrides the three steps that ContestPanel leaves to a contest: building controls, logging and
// painting.
class RdPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override;
    void LogQso(const PanelRoles& screen, wxCommandEvent& event) override;
    void PaintGrid(GridHost& grid, const PanelRoles& screen) override;

private:
    // The "Contacts Summary:" box with its title at `top`.
    static void PaintSummary(const PanelRoles& screen, int top, const RdCounts& counts);
};

// ---------------------------------------------------------------------------
// Entry controls

void RdPanel::CreateCtrls(const PanelRoles& screen)
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();

    // The old controls go first, since this method makes new ones at the same places. The "Time to
    // Go" box comes back only if the set-up asks for it.
    DestroyControl(screen.fields.nameCmntLabel);
    DestroyControl(screen.strips.timeToGoCheck);
    screen.fields.nameCmntLabel = MakeLabel(screen.strips.entryPanel, T(texts::RdNameLabel), wxPoint(555, 20));

    // This call also writes the band and mode selections back to the record, so it runs before the
    // boxes that show those selections are built.
    const RdSetup setup = RdSetupControls(record, shell.PostContestMode != 0, StationNetwork().StatusOpen());
    // The check box in the window face, so that its label fits beside the
    // band box.
    screen.strips.leftPanel->SetFont(*FontWindow);
    if (setup.timeToGoBox) {
        screen.strips.timeToGoCheck =
            new wxCheckBox(screen.strips.leftPanel, IdTimeToGoCheck, T(texts::RdTimeToGo), wxPoint(10, 380));
        screen.strips.timeToGoCheck->SetToolTip(T(texts::RdTimeToGoTip));
        screen.strips.timeToGoCheck->SetValue(setup.timeToGoTicked);
    }

    DestroyControl(screen.strips.bandBox);
    DestroyControl(screen.strips.bandRangeBox);
    DestroyControl(screen.strips.modeBox);

    wxArrayString ranges;
    ranges.Add(T(texts::RdBandRangeHf));
    ranges.Add(T(texts::RdBandRangeVhf));
    screen.strips.bandRangeBox = new wxRadioBox(screen.strips.leftPanel, IdBandRangeBox, T(texts::RdBandRange),
                                                wxPoint(10, 230), wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
    screen.strips.bandRangeBox->SetToolTip(T(texts::RdBandRangeTip));
    screen.strips.bandRangeBox->SetSelection(setup.bandRange);

    // Range and band box come from the same setup, so the selected range and the listed bands
    // agree.
    screen.strips.bandBox = MakeRdBandBox(screen.strips.leftPanel, setup);

    if (setup.netStatBox) {
        screen.strips.netStatCheck =
            new wxCheckBox(screen.strips.rightPanel, IdNetStatCheck, T(texts::RdNetStat), wxPoint(25, 45));
        screen.strips.netStatCheck->SetToolTip(T(texts::RdNetStatTip));
        screen.strips.netStatCheck->SetValue(setup.netStatTicked);
    }

    MakeModeBox(screen, setup.modes, setup.modeSelection, texts::RdModeTip, ListedModeBoxHeight(setup.modes.size()));

    EndContestSetup(screen, setup.sentReport, setup.infoLine);
}

// ---------------------------------------------------------------------------
// Log QSO

void RdPanel::LogQso(const PanelRoles& screen, wxCommandEvent&)
{
    // LogRD checks, judges and stores; what follows only carries its flags to the controls. A
    // refused entry therefore keeps whatever fields the result does not ask to clear.
    const LogResult result = LogRD(ContestEntryFields(screen));

    screen.services.logQsoStored = result.stored;
    screen.messages.ShowLogMessages(result.msgLine1, result.msgLine2, !result.stored);
    if (result.beep)
        wxBell();
    if (result.countQso)
        ++screen.services.qsoCounter;
    // ChangeValue, unlike SetValue, sends no text event, so clearing a field here does not run the
    // handlers for typed text.
    if (result.clearCall && screen.fields.callSign)
        screen.fields.callSign->ChangeValue(wxEmptyString);
    if (result.clearRcvd && screen.fields.nmbRcvd)
        screen.fields.nmbRcvd->ChangeValue(wxEmptyString);
    if (result.clearName && screen.fields.nameCmnt)
        screen.fields.nameCmnt->ChangeValue(wxEmptyString);
    if (result.setSent && screen.fields.exchSent)
        screen.fields.exchSent->Offer(result.sentText);
    if (result.recallEnded)
        screen.services.EndRecall();
}

// ---------------------------------------------------------------------------
// Logging grid

void RdPanel::PaintGrid(GridHost& grid, const PanelRoles& screen)
{
    const ShellState& shell = Shell();

    const TextWidth width = PrepareLogGrid(grid, screen);

    RdGridInput input;
    input.lastKnown = grid.lastKnown;
    const GridEntry entry = GridEntryOf(screen);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    // Without the box the option counts as off; the pointer is tested first because CreateCtrls
    // may not have made one.
    input.timeToGo = screen.strips.timeToGoCheck && screen.strips.timeToGoCheck->GetValue();
    // The log is read and judged once per paint; the colours, warning, score and summary below all
    // come from this one model.
    const RdGridModel model = RdGrid(input);

    const wxString nameFromOthers = ShowGridModel(grid, screen, model, width, T(RdPainterName));

    // These controls are made on demand during painting and kept, so the tests for existing
    // pointers stop a repaint from stacking duplicates. The status box also waits until the rig
    // frequency is not negative.
    if (!screen.strips.otherText && screen.strips.rightPanel) {
        if (!screen.strips.statusBox && shell.RigFreq >= 0) {
            screen.strips.statusBox = new StatusBox(screen.strips.rightPanel, shell.RigName, 15, 325,
                                                    shell.RigStatusLine1, shell.RigStatusLine2);
            // Nested in the status box's creation, so the stored DIG choice is applied once, when
            // the check box is made, and later paints leave the operator's mode selection alone.
            if (!screen.strips.digCheck) {
                screen.strips.digCheck =
                    new wxCheckBox(screen.strips.rightPanel, IdDigCheck, wxT("Dig"), wxPoint(170, 320));
                if (Config().cf_DigMode) {
                    if (screen.strips.modeBox) {
                        // The search is case-sensitive, and a mode box without "DIG" keeps its
                        // selection. SetSelection sends no event, so no selection handler runs
                        // from here.
                        const int dig = screen.strips.modeBox->FindString(wxT("DIG"), true);
                        if (dig != wxNOT_FOUND)
                            screen.strips.modeBox->SetSelection(dig);
                    }
                    screen.strips.digCheck->SetValue(true);
                }
            }
        }
        // The clock label is held outside the screen's roles, and its own pointer decides whether
        // it is made. It sits 80 pixels above the layout's bottom.
        if (!Trimmed(shell.ContestClockText).empty() && !ContestClockLabel)
            ContestClockLabel = MakeLabel(screen.strips.rightPanel, shell.ContestClockText,
                                          wxPoint(15, screen.strips.layoutBottom - 80), Font11ArialBold);
    }

    // Entry colours and the name notice.
    const bool duplicate = model.entryStatusColour == EntryStatusColour::Duplicate;
    if (duplicate) {
        SetEntryStatusColour colour(screen.fields, EntryStatusColour::Duplicate);
        wxBell();
    } else {
        SetEntryColours colours(screen.fields, ColourOf(model.modeColours.text),
                                ColourOf(model.modeColours.background));
        // The notice is touched only while the name field is blank, so a typed name is left alone.
        // An empty text is passed when the model asks for no look-up, replacing a notice from an
        // earlier call.
        if (screen.fields.nameCmnt && Trimmed(screen.fields.nameCmnt->GetValue()).empty() && screen.strips.entryPanel)
            ShowNameNotice(screen, model.lookUpName ? NameNotice(Trimmed(input.callText)) : wxString());
    }

    // Network status and contacts summary are alternatives. The status wins when the link is open
    // and its box is ticked; otherwise the summary appears only while no call is entered.
    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && screen.strips.netStatCheck && screen.strips.netStatCheck->GetValue())
        grid.ShowNetStatus(150, net.StatusList().Lines(), T(RdPainterName));
    else if (!model.callEntered)
        PaintSummary(screen, 60, model.counts);

    if (screen.fields.focusField)
        screen.fields.focusField->SetFocus();

    // For a call with "/", the comment of an earlier contact is offered as the name, but not while
    // the call field has the focus, when the call may still be changing.
    if (screen.fields.callSign && screen.fields.nameCmnt && !screen.fields.callSign->hasFocus &&
        input.callText.Contains(wxT("/")) && !Trimmed(nameFromOthers).empty()) {
        screen.fields.nameCmnt->OfferUnlessTyped(nameFromOthers);
    }

    // Only the first label of the score box is used; a model without labels gives an empty text.
    if (model.showScore)
        ShowScoreLabel(screen, model.score.labels.empty() ? wxString() : model.score.labels.front().text, 10, 300);

    // Call warnings, when no duplicate was found.
    if (!duplicate) {
        // The mode colours are set again before a warning colour may go over them. A duplicate
        // skips this block, so its colour stays.
        SetEntryColours colours(screen.fields, ColourOf(model.modeColours.text),
                                ColourOf(model.modeColours.background));
        if (model.entryStatusColour == EntryStatusColour::Warning) {
            SetEntryStatusColour colour(screen.fields, EntryStatusColour::Warning);
            wxBell();
        }
        // The warning goes to the stored text and the visible label together, and only when the
        // painter is allowed to write messages.
        if (screen.messages.PainterMayWriteMessages() && !model.warning.empty() && screen.messages.msgLine1) {
            screen.messages.msgText1 = model.warning;
            SetLabelText(screen.messages.msgLine1, model.warning);
        }
    }
}

// Text width is estimated at 5 per character instead of being measured, so an eight-character text
// counts as 40.
void RdPanel::PaintSummary(const PanelRoles& screen, int top, const RdCounts& counts)
{
    const TextWidth width = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    // The selected band decides whether the summary scrolls; the counts come from the grid model,
    // so the log is not read again.
    const RdSummaryModel summary = RdSummary(counts, SelectedBoxLabel(screen.strips.bandBox), width);
    static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::RdSummaryHeader, 20, 40, wxSize(200, 200)};
    // Scrolled to the line after " 10 m " when a band from 6 m up is current.
    ShowSummaryBox(screen, top, place, summary.lines, summary.scrollToSixMetres ? 5 : -1);
}

}  // namespace

std::unique_ptr<ContestPanel> MakeRdPanel() { return std::make_unique<RdPanel>(); }

void BuildRdEditForm(EditFormControls& form, const ContestDescriptor&)
{
    const LoadedQso& loaded = form.loaded;
    // The form offers the first 20 labels of BandsAll, not just the range chosen on the entry
    // screen, so a contact can be edited whichever range is selected there.
    form.bandChoice =
        form.MakeChoice(IdEditBand, wxPoint(20, 110), FormLabels(BandsAll, 20), loaded.band, texts::EditBandTip);
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), FormLabels(RdModes, 5), loaded.mode, texts::EditModeTip);
    form.MakeLabels(texts::EditRptExg, texts::EditRptExg, texts::EditLoctnName);
    // Five characters hold three digits with a blank between neighbours, as in "0 1 2".
    form.MakeSentText(RdInfoLine(Config().cf_Exchange).Left(5));
    form.MakeReceivedField(texts::EditSerialTip, true);
}
