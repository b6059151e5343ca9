// The Memorial VHF-UHF contest on the windows: entry controls with the
// "Score" box and the activated-locator choice, Log QSO, and the logging
// grid with its score and analog/digital summary.  The rules are in
// xwmc.cpp.
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/lctr_contests_ui.h"
#include "contests/xwmc.h"
#include "core/fonts_ui.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "contests/entry_dispatch.h"
#include "shell/frame_helpers_ui.h"
#include "shell/logging_ui.h"
#include "shell/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

const char* const XwPainterName = "LgngPanel::DisplXWGrid";

}  // namespace

// The verdict of the last redraw on the contact being typed.
int XWEntryStatus = 0;

void QuonFrame::CreateXWCtrls()
{
    ContestConfig& record = Config();
    const XwSetup setup = XwSetupControls(record);
    MakeWorkedLocatorLabel(*this);
    if (entrySeqCheck) {
        entrySeqCheck->SetValue(record.cf_EntrySeq != 0);
        entrySeqCheck->Enable(!setup.entrySeqFixed);
    }
    if (leftPanel) {
        leftPanel->SetFont(*FontWindow);
        DestroyContestControl(bandRangeBox);
        const wxString items[] = {T(texts::XwScoreTot), T(texts::XwScoreDay)};
        bandRangeBox = new wxRadioBox(leftPanel, IdBandRangeBox, T(texts::XwScoreBox), wxPoint(10, 240),
                                      wxSize(90, -1), 2, items, 1, wxRA_SPECIFY_ROWS);
        bandRangeBox->SetSelection(setup.scoreSelection);
    }
    MakeBandBox(*this, setup.boxes.bands, setup.boxes.bandSelection, texts::LcBandTip, IdBandBox, 300);
    MakeModeBox(*this, setup.boxes.modes, setup.boxes.modeSelection, texts::LcModeTip, 110);
    CreateXWActvChoice(ActivatedChoiceTop(*this));
    EndContestSetup(*this, setup.boxes.sentReport, SerialDisplayText(MemorialVhfDescriptor(), Shell().NextSerial, 0));
}

void QuonFrame::CreateXWActvChoice(int y) { MakeActivatedLocatorChoice(*this, XwContestNumber, y); }

void QuonFrame::LogXWQso()
{
    wxString serialText;
    const LogResult result = LogXW(ContestEntryFields(*this), &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplXWGrid(int row)
{
    (void)row;
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);
    XwGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.now = ContestContactClock();
    input.dayScore = frame->bandRangeBox && frame->bandRangeBox->GetSelection() == 1;
    const LocatorGridModel model = XwGrid(input);
    XWEntryStatus = model.entryStatus;

    ShowLocatorGrid(*this, *frame, model, width, T(XwPainterName), 290, 43, texts::XwSummaryHeader);
    ShowRigStatusAndClock(*frame, 310, true, 370);
    if (model.callEntered) {
        const wxString comment = frame->nameCmnt ? frame->nameCmnt->GetValue() : wxString();
        if (ActivatedLocator(Config()).length() >= 6 && !GetLocator(comment, 2).empty())
            ShowLocatorDistance(*frame, input.callText, comment, wxString());
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}
