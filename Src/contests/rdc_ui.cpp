// Remembrance Day on the windows: the entry controls, Log QSO, the logging
// grid with its warnings, the score box and the contacts summary.  The rules
// are in rdc.cpp; these members read the controls, call them and show what
// comes back.
#include "contests/rdc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_frame.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/rdc.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "core/logging_rules.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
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

const char* const RdPainterName = "LgngPanel::DisplRDGrid";

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls

void QuonFrame::CreateRDCtrls()
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();

    DestroyContestControl(nameCmntLabel);
    DestroyContestControl(timeToGoCheck);
    nameCmntLabel = MakeLabel(entryPanel, T(texts::RdNameLabel), wxPoint(555, 20));

    const RdSetup setup = RdSetupControls(record, shell.PostContestMode != 0, StationNetwork().StatusOpen());
    // The check box in the window face, so that its label fits beside the
    // band box.
    leftPanel->SetFont(*FontWindow);
    if (setup.timeToGoBox) {
        timeToGoCheck = new wxCheckBox(leftPanel, IdTimeToGoCheck, T(texts::RdTimeToGo), wxPoint(10, 380));
        timeToGoCheck->SetToolTip(T(texts::RdTimeToGoTip));
        timeToGoCheck->SetValue(setup.timeToGoTicked);
    }

    DestroyContestControl(bandBox);
    DestroyContestControl(bandRangeBox);
    DestroyContestControl(modeBox);

    wxArrayString ranges;
    ranges.Add(T(texts::RdBandRangeHf));
    ranges.Add(T(texts::RdBandRangeVhf));
    bandRangeBox = new wxRadioBox(leftPanel, IdBandRangeBox, T(texts::RdBandRange), wxPoint(10, 230),
                                  wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
    bandRangeBox->SetToolTip(T(texts::RdBandRangeTip));
    bandRangeBox->SetSelection(setup.bandRange);

    bandBox = MakeRdBandBox(leftPanel, setup);

    if (setup.netStatBox) {
        netStatCheck = new wxCheckBox(rightPanel, IdNetStatCheck, T(texts::RdNetStat), wxPoint(25, 45));
        netStatCheck->SetToolTip(T(texts::RdNetStatTip));
        netStatCheck->SetValue(setup.netStatTicked);
    }

    MakeModeBox(*this, setup.modes, setup.modeSelection, texts::RdModeTip, ListedModeBoxHeight(setup.modes.size()));

    EndContestSetup(*this, setup.sentReport, setup.infoLine);
}

// ---------------------------------------------------------------------------
// Log QSO

void QuonFrame::LogRDQso()
{
    const LogResult result = LogRD(ContestEntryFields(*this));

    logQsoStored = result.stored;
    ShowLogMessages(result.msgLine1, result.msgLine2, !result.stored);
    if (result.beep)
        wxBell();
    if (result.countQso)
        ++qsoCounter;
    if (result.clearCall && callSign)
        callSign->ChangeValue(wxEmptyString);
    if (result.clearRcvd && nmbRcvd)
        nmbRcvd->ChangeValue(wxEmptyString);
    if (result.clearName && nameCmnt)
        nameCmnt->ChangeValue(wxEmptyString);
    if (result.setSent && exchSent)
        exchSent->Offer(result.sentText);
    if (result.recallEnded) {
        for (wxButton* button : {recallButton, viewLogButton, editQsoButton, configButton})
            if (button)
                button->Enable();
    }
}

// ---------------------------------------------------------------------------
// Logging grid

void LgngPanel::DisplRDGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const ShellState& shell = Shell();

    const TextWidth width = PrepareLogGrid(*this, *frame);

    RdGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    input.timeToGo = frame->timeToGoCheck && frame->timeToGoCheck->GetValue();
    const RdGridModel model = RdGrid(input);

    const wxString nameFromOthers = ShowGridModel(*this, *frame, model, width, T(RdPainterName));

    if (!frame->otherText && frame->rightPanel) {
        if (!frame->statusBox && shell.RigFreq >= 0) {
            frame->statusBox = new StatusBox(frame->rightPanel, shell.RigName, 15, 325, shell.RigStatusLine1,
                                             shell.RigStatusLine2);
            if (!frame->digCheck) {
                frame->digCheck = new wxCheckBox(frame->rightPanel, IdDigCheck, wxT("Dig"), wxPoint(170, 320));
                if (Config().cf_DigMode) {
                    if (frame->modeBox) {
                        const int dig = frame->modeBox->FindString(wxT("DIG"), true);
                        if (dig != wxNOT_FOUND)
                            frame->modeBox->SetSelection(dig);
                    }
                    frame->digCheck->SetValue(true);
                }
            }
        }
        if (!Trimmed(shell.ContestClockText).empty() && !ContestClockLabel)
            ContestClockLabel = MakeLabel(frame->rightPanel, shell.ContestClockText,
                                          wxPoint(15, frame->layoutBottom - 80), Font11ArialBold);
    }

    // Entry colours and the name notice.
    const bool duplicate = model.entryStatusColour == EntryStatusColour::Duplicate;
    if (duplicate) {
        SetEntryStatusColour colour(EntryStatusColour::Duplicate);
        wxBell();
    } else {
        SetEntryColours colours(ColourOf(model.modeColours.text), ColourOf(model.modeColours.background));
        if (frame->nameCmnt && Trimmed(frame->nameCmnt->GetValue()).empty() && frame->entryPanel)
            ShowNameNotice(*frame, model.lookUpName ? NameNotice(Trimmed(input.callText)) : wxString());
    }

    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && frame->netStatCheck && frame->netStatCheck->GetValue())
        ShowNetStatus(150, net.StatusList().Lines(), T(RdPainterName));
    else if (!model.callEntered)
        DisplRDSummary(60, model.counts);

    if (frame->focusField)
        frame->focusField->SetFocus();

    if (frame->callSign && frame->nameCmnt && !frame->callSign->hasFocus && input.callText.Contains(wxT("/")) &&
        !Trimmed(nameFromOthers).empty()) {
        frame->nameCmnt->Offer(nameFromOthers);
    }

    if (model.showScore)
        ShowScoreLabel(*frame, model.score.labels.empty() ? wxString() : model.score.labels.front().text, 10, 300);

    // Call warnings, when no duplicate was found.
    if (!duplicate) {
        SetEntryColours colours(ColourOf(model.modeColours.text), ColourOf(model.modeColours.background));
        if (model.entryStatusColour == EntryStatusColour::Warning) {
            SetEntryStatusColour colour(EntryStatusColour::Warning);
            wxBell();
        }
        if (frame->PainterMayWriteMessages() && !model.warning.empty() && frame->msgLine1) {
            frame->msgText1 = model.warning;
            SetLabelText(frame->msgLine1, model.warning);
        }
    }
}

void LgngPanel::DisplRDSummary(int top, const RdCounts& counts)
{
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    const RdSummaryModel summary = RdSummary(counts, SelectedBoxLabel(frame->bandBox), width);
    static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::RdSummaryHeader, 20, 40, wxSize(200, 200)};
    // Scrolled to the line after " 10 m " when a band from 6 m up is current.
    ShowSummaryBox(*frame, top, place, summary.lines, summary.scrollToSixMetres ? 5 : -1);
}

std::unique_ptr<ContestPanel> MakeRdPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateRDCtrls, &QuonFrame::LogRDQso, nullptr, &LgngPanel::DisplRDGrid};
    return std::make_unique<MemberPanel>(members);
}
