// Remembrance Day on the windows: the entry controls, Log QSO, the logging
// grid with its warnings, the score box and the contacts summary.  The rules
// are in rdc.cpp; the panel reads the controls, calls them and shows what
// comes back.
#include "contests/rdc_ui.h"
#include "contests/contest_frame.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/frame_helpers_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/rdc.h"
#include "core/fonts_ui.h"
#include "core/label_ui.h"
#include "core/logging_rules.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/station_network.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

// The band box of a band range, as high as the toolkit needs for its items.
wxRadioBox* MakeRdBandBox(wxWindow* parent, const RdSetup& setup)
{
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

class RdPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override;
    void LogQso(EntryScreen& screen, wxCommandEvent& event) override;
    void PaintGrid(GridHost& grid, EntryScreen& screen) override;

private:
    // The "Contacts Summary:" box with its title at `top`.
    static void PaintSummary(EntryScreen& screen, int top, const RdCounts& counts);
};

// ---------------------------------------------------------------------------
// Entry controls

void RdPanel::CreateCtrls(EntryScreen& screen)
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();

    DestroyContestControl(screen.nameCmntLabel);
    DestroyContestControl(screen.timeToGoCheck);
    screen.nameCmntLabel = MakeLabel(screen.entryPanel, T(texts::RdNameLabel), wxPoint(555, 20));

    const RdSetup setup = RdSetupControls(record, shell.PostContestMode != 0, StationNetwork().StatusOpen());
    // The check box in the window face, so that its label fits beside the
    // band box.
    screen.leftPanel->SetFont(*FontWindow);
    if (setup.timeToGoBox) {
        screen.timeToGoCheck =
            new wxCheckBox(screen.leftPanel, IdTimeToGoCheck, T(texts::RdTimeToGo), wxPoint(10, 380));
        screen.timeToGoCheck->SetToolTip(T(texts::RdTimeToGoTip));
        screen.timeToGoCheck->SetValue(setup.timeToGoTicked);
    }

    DestroyContestControl(screen.bandBox);
    DestroyContestControl(screen.bandRangeBox);
    DestroyContestControl(screen.modeBox);

    wxArrayString ranges;
    ranges.Add(T(texts::RdBandRangeHf));
    ranges.Add(T(texts::RdBandRangeVhf));
    screen.bandRangeBox = new wxRadioBox(screen.leftPanel, IdBandRangeBox, T(texts::RdBandRange), wxPoint(10, 230),
                                         wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
    screen.bandRangeBox->SetToolTip(T(texts::RdBandRangeTip));
    screen.bandRangeBox->SetSelection(setup.bandRange);

    screen.bandBox = MakeRdBandBox(screen.leftPanel, setup);

    if (setup.netStatBox) {
        screen.netStatCheck = new wxCheckBox(screen.rightPanel, IdNetStatCheck, T(texts::RdNetStat), wxPoint(25, 45));
        screen.netStatCheck->SetToolTip(T(texts::RdNetStatTip));
        screen.netStatCheck->SetValue(setup.netStatTicked);
    }

    MakeModeBox(screen, setup.modes, setup.modeSelection, texts::RdModeTip, ListedModeBoxHeight(setup.modes.size()));

    EndContestSetup(screen, setup.sentReport, setup.infoLine);
}

// ---------------------------------------------------------------------------
// Log QSO

void RdPanel::LogQso(EntryScreen& screen, wxCommandEvent&)
{
    const LogResult result = LogRD(ContestEntryFields(screen));

    screen.logQsoStored = result.stored;
    screen.ShowLogMessages(result.msgLine1, result.msgLine2, !result.stored);
    if (result.beep)
        wxBell();
    if (result.countQso)
        ++screen.qsoCounter;
    if (result.clearCall && screen.callSign)
        screen.callSign->ChangeValue(wxEmptyString);
    if (result.clearRcvd && screen.nmbRcvd)
        screen.nmbRcvd->ChangeValue(wxEmptyString);
    if (result.clearName && screen.nameCmnt)
        screen.nameCmnt->ChangeValue(wxEmptyString);
    if (result.setSent && screen.exchSent)
        screen.exchSent->Offer(result.sentText);
    if (result.recallEnded) {
        for (wxButton* button : {screen.recallButton, screen.viewLogButton, screen.editQsoButton, screen.configButton})
            if (button)
                button->Enable();
    }
}

// ---------------------------------------------------------------------------
// Logging grid

void RdPanel::PaintGrid(GridHost& grid, EntryScreen& screen)
{
    const ShellState& shell = Shell();

    const TextWidth width = PrepareLogGrid(grid, screen);

    RdGridInput input;
    const GridEntry entry = GridEntryOf(screen);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    input.timeToGo = screen.timeToGoCheck && screen.timeToGoCheck->GetValue();
    const RdGridModel model = RdGrid(input);

    const wxString nameFromOthers = ShowGridModel(grid, screen, model, width, T(RdPainterName));

    if (!screen.otherText && screen.rightPanel) {
        if (!screen.statusBox && shell.RigFreq >= 0) {
            screen.statusBox = new StatusBox(screen.rightPanel, shell.RigName, 15, 325, shell.RigStatusLine1,
                                             shell.RigStatusLine2);
            if (!screen.digCheck) {
                screen.digCheck = new wxCheckBox(screen.rightPanel, IdDigCheck, wxT("Dig"), wxPoint(170, 320));
                if (Config().cf_DigMode) {
                    if (screen.modeBox) {
                        const int dig = screen.modeBox->FindString(wxT("DIG"), true);
                        if (dig != wxNOT_FOUND)
                            screen.modeBox->SetSelection(dig);
                    }
                    screen.digCheck->SetValue(true);
                }
            }
        }
        if (!Trimmed(shell.ContestClockText).empty() && !ContestClockLabel)
            ContestClockLabel = MakeLabel(screen.rightPanel, shell.ContestClockText,
                                          wxPoint(15, screen.layoutBottom - 80), Font11ArialBold);
    }

    // Entry colours and the name notice.
    const bool duplicate = model.entryStatusColour == EntryStatusColour::Duplicate;
    if (duplicate) {
        SetEntryStatusColour colour(EntryStatusColour::Duplicate);
        wxBell();
    } else {
        SetEntryColours colours(ColourOf(model.modeColours.text), ColourOf(model.modeColours.background));
        if (screen.nameCmnt && Trimmed(screen.nameCmnt->GetValue()).empty() && screen.entryPanel)
            ShowNameNotice(screen, model.lookUpName ? NameNotice(Trimmed(input.callText)) : wxString());
    }

    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && screen.netStatCheck && screen.netStatCheck->GetValue())
        grid.ShowNetStatus(150, net.StatusList().Lines(), T(RdPainterName));
    else if (!model.callEntered)
        PaintSummary(screen, 60, model.counts);

    if (screen.focusField)
        screen.focusField->SetFocus();

    if (screen.callSign && screen.nameCmnt && !screen.callSign->hasFocus && input.callText.Contains(wxT("/")) &&
        !Trimmed(nameFromOthers).empty()) {
        screen.nameCmnt->OfferUnlessTyped(nameFromOthers);
    }

    if (model.showScore)
        ShowScoreLabel(screen, model.score.labels.empty() ? wxString() : model.score.labels.front().text, 10, 300);

    // Call warnings, when no duplicate was found.
    if (!duplicate) {
        SetEntryColours colours(ColourOf(model.modeColours.text), ColourOf(model.modeColours.background));
        if (model.entryStatusColour == EntryStatusColour::Warning) {
            SetEntryStatusColour colour(EntryStatusColour::Warning);
            wxBell();
        }
        if (screen.PainterMayWriteMessages() && !model.warning.empty() && screen.msgLine1) {
            screen.msgText1 = model.warning;
            SetLabelText(screen.msgLine1, model.warning);
        }
    }
}

void RdPanel::PaintSummary(EntryScreen& screen, int top, const RdCounts& counts)
{
    const TextWidth width = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    const RdSummaryModel summary = RdSummary(counts, SelectedBoxLabel(screen.bandBox), width);
    static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::RdSummaryHeader, 20, 40, wxSize(200, 200)};
    // Scrolled to the line after " 10 m " when a band from 6 m up is current.
    ShowSummaryBox(screen, top, place, summary.lines, summary.scrollToSixMetres ? 5 : -1);
}

}  // namespace

std::unique_ptr<ContestPanel> MakeRdPanel() { return std::make_unique<RdPanel>(); }
