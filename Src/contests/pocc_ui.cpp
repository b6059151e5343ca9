// The Portable Operations Challenge on the windows: entry controls with the
// power field and the activated-locator choice, Log QSO, and the logging
// grid with distance or country, score and summary.  The rules are in
// pocc.cpp.
#include "contests/pocc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/lctr_contests_ui.h"
#include "contests/pocc.h"
#include "core/fonts_ui.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

namespace {

const char* const PoPainterName = "LgngPanel::DisplVUGrid";

}  // namespace

// The verdict of the last redraw on the contact being typed.
int POEntryStatus = 0;

void QuonFrame::CreatePOCtrls()
{
    ContestConfig& record = Config();
    const PoSetup setup = PoSetupControls(record);
    MakeWorkedLocatorLabel(*this);
    if (entrySeqCheck) {
        entrySeqCheck->SetValue(true);
        entrySeqCheck->Enable(false);
    }
    if (nmbRcvd)
        nmbRcvd->digitsOnly = 0;
    DestroyContestControl(exchSent);
    DestroyContestControl(f6Hint);
    if (leftPanel) {
        leftPanel->SetFont(*Font11ArialBold);
        DestroyContestControl(fifthLabel);
        fifthLabel = MakeLabel(leftPanel, T(texts::PoPowerLabel), wxPoint(10, 430), Font11ArialBold);
        DestroyContestControl(fifthField);
        fifthField = new msTextCtrl(leftPanel, IdFifthField, wxEmptyString, wxPoint(10, 450), wxSize(90, 25),
                                    wxTE_PROCESS_TAB);
        DestroyContestControl(f4Hint);
        f4Hint = MakeLabel(leftPanel, T(texts::PoF4Hint), wxPoint(10, 480), Font11ArialBold);
        DestroyContestControl(pocHelpButton);
        // Below the power field when the left strip is tall enough; in a
        // lower window at the top of the right strip, beside About (in the
        // left strip always when there is no right one).
        const bool below = leftPanel->GetClientSize().y >= 525 + 40 || !rightPanel;
        pocHelpButton = new wxButton(below ? leftPanel : rightPanel, IdPocHelpButton, T(texts::PoHelpButton),
                                     below ? wxPoint(10, 525) : wxPoint(15, 22), wxSize(90, below ? 40 : 30));
        pocHelpButton->SetToolTip(T(texts::PoHelpTip));
        leftPanel->SetFont(*FontWindow);
    }
    MakeBandBox(*this, setup.boxes.bands, setup.boxes.bandSelection, texts::LcBandTip, IdBandBox, 300);
    MakeModeBox(*this, setup.boxes.modes, setup.boxes.modeSelection, texts::LcModeTip, 110);
    CreatePOActvChoice(ActivatedChoiceTop(*this));
    DestroyContestControl(noticeLabel);
    if (fifthField)
        fifthField->Offer(setup.powerText);
    EndContestSetup(*this, wxString(), setup.infoLine);
}

void QuonFrame::CreatePOActvChoice(int y) { MakeActivatedLocatorChoice(*this, PoContestNumber, y); }

void QuonFrame::LogPOQso()
{
    EntryFields entry = ContestEntryFields(*this);
    entry.fifth = fifthField ? fifthField->GetValue() : wxString();
    wxString serialText;
    const LogResult result = LogPO(entry, &serialText);
    ShowContestLogResult(*this, result, serialText, false);
}

void LgngPanel::DisplPOGrid(int row)
{
    (void)row;
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = PrepareLogGrid(*this, *frame);
    PoGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    const LocatorGridModel model = PoGrid(input);
    POEntryStatus = model.entryStatus;

    ShowLocatorGrid(*this, *frame, model, width, T(PoPainterName), 245, 20, nullptr, NetStatusShown(*frame));
    SetGridHeaders(*frame, texts::PoGridHeaderFirst, texts::PoGridHeader);
    ShowRigStatusAndClock(*frame, 310, true, 370);
    if (model.callEntered) {
        const wxString comment = frame->nameCmnt ? frame->nameCmnt->GetValue() : wxString();
        if (IsLocator4(comment.Left(4))) {
            ShowLocatorDistance(*frame, input.callText, comment, wxString());
        } else {
            DestroyContestControl(frame->countryCtrls[2]);
            ShowCallCountry(*frame, input.callText, 15, 80);
        }
        ShowNameNotice(*frame, model.lookUpName ? LocatorNameNotice(input.callText, ActivatedLocator(Config()))
                                                : wxString());
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakePoPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreatePOCtrls, &QuonFrame::LogPOQso, nullptr, &LgngPanel::DisplPOGrid, &QuonFrame::CreatePOActvChoice};
    return std::make_unique<MemberPanel>(members);
}
