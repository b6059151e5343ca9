// ARRL 10-Meter on the windows: the set-up, Log QSO and the grid member.  The
// rules are in ar10c.cpp and the shared DX layer.
#include "contests/ar10c_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/ar10c.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

#include <wx/choice.h>
#include <wx/radiobox.h>

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call, 0 counts.  Log QSO judges again inside its write.
int A1EntryStatus = 0;

}  // namespace

void QuonFrame::CreateA1Ctrls()
{
    const DxSetup setup = DxSetupControls(Config(), A1Params());
    SetUpDxControls(*this, setup, A1InfoLine(Config()));
    // One band, no band handler; the mode box always says what it is for.
    MakeBandBox(*this, setup.bands, setup.bandSelection, nullptr, wxID_ANY, 205);
    MakeModeBox(*this, setup.modes, setup.modeSelection, texts::DxModeTip);
    if (nmbRcvd) {
        nmbRcvd->SetToolTip(wxString::FromUTF8(texts::A1RcvdTip));
        // States, provinces and regions are typed in the received field.
        nmbRcvd->digitsOnly = 0;
    }
    msgText1.clear();
    msgText2.clear();
}

void QuonFrame::LogA1Qso()
{
    wxString infoLine;
    const LogResult result = LogA1(ContestEntryFields(*this), DxCountryPickOf(*this), &infoLine);
    ShowContestLogResult(*this, result, infoLine, false);
}

void LgngPanel::DisplA1Grid(int row)
{
    (void)row;
    PaintDxGrid(*this, A1GridRules(), "", wxT("LgngPanel::DisplA1Grid"), A1EntryStatus);
    QuonFrame* frame = MainFrame;
    if (!frame || !frame->callSign)
        return;
    wxString typed = frame->callSign->GetValue();
    typed.Trim(true);
    if (typed.empty()) {
        // No call: no country on the right strip.
        DestroyContestControl(frame->countryCtrls[1]);
        frame->qsoCountry.clear();
        return;
    }
    const A1TypedHints hints =
        A1HintsFor(frame->qsoCountry, frame->nmbRcvd ? frame->nmbRcvd->GetValue() : wxString());
    if (hints.pickList != A1PickList::None && frame->rightPanel) {
        DestroyContestControl(frame->spListChoice);
        wxArrayString items;
        for (const wxString& item : A1PickListItems(hints.pickList))
            items.Add(item);
        frame->spListChoice = new wxChoice(frame->rightPanel, IdSpListChoice, wxPoint(15, 220), wxSize(195, -1),
                                           items, 0, wxDefaultValidator, wxT("choice"));
        frame->spListChoice->SetSelection(0);
    }
    if (frame->PainterMayWriteMessages() && frame->msgText2.empty() && !hints.nameLine.empty() && frame->msgLine2)
        SetLabelText(frame->msgLine2, hints.nameLine);
    // A code that is none of the country's: the fields turn yellow, unless
    // the call is already red for a repeat.
    if (hints.codeWarning && A1EntryStatus <= 0)
        ColourEntryFields(EntryStatusColour::Warning, Colours{}, true);
}

std::unique_ptr<ContestPanel> MakeA1Panel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateA1Ctrls, &QuonFrame::LogA1Qso, nullptr, &LgngPanel::DisplA1Grid};
    return std::make_unique<MemberPanel>(members);
}
