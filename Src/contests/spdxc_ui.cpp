// SP DX on the windows: the set-up, Log QSO and the grid member.  The rules
// are in spdxc.cpp and the shared DX layer.
#include "contests/spdxc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/spdxc.h"
#include "core/ctables.h"
#include "core/text_field.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

#include <wx/choice.h>
#include <wx/stattext.h>

namespace {

// What the last paint showed of the typed call: SPEntryStatus 1 repeat, -1
// counts for nothing, 0 counts; whether it earns points and whether its
// province is known (the entry colours).  Log QSO judges again inside its
// write, by the call and exchange it stores.
int SPEntryStatus = 0;
int SPEarnsPoints = 1;
int SPProvinceKnown = 1;
// The bell of a yellow entry warning is still due.
int SPWarnBell = 1;

wxString W(const char* s) { return wxString::FromUTF8(s); }

void Yellow(wxWindow* field)
{
    if (!field)
        return;
    field->SetBackgroundColour(*wxYELLOW);
    field->Refresh();
}

void WarnBell()
{
    if (SPWarnBell) {
        wxBell();
        SPWarnBell = 0;
    }
}

bool IsSideWarning(const wxString& text) { return text == W(texts::SpWarnNonSpOnly) || text == W(texts::SpWarnSpOnly); }

}  // namespace

void QuonFrame::CreateSPCtrls()
{
    const SpSetup setup = SpSetupControls(Config());
    SetUpDxControls(*this, setup.setup, setup.infoLine);
    if (setup.inPoland && infoLabel1)
        infoLabel1->Move(435, 45);  // the own province takes the serial's place
    if (nmbRcvd) {
        nmbRcvd->SetToolTip(setup.rcvdTip);
        if (!setup.inPoland)
            nmbRcvd->digitsOnly = 0;  // the province letter is typed here
    }
}

void QuonFrame::LogSPQso()
{
    const SpLogResult result = LogSP(ContestEntryFields(*this), DxCountryPickOf(*this));
    ShowContestLogResult(*this, result.log, result.serialText, false);
}

void LgngPanel::DisplSPGrid(int row)
{
    (void)row;
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const bool inPoland = Config().cf_SpStn != 0;
    const TextWidth width = PrepareLogGrid(*this, *frame);

    SpGridInput input;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.rcvdText = frame->nmbRcvd ? frame->nmbRcvd->GetValue() : wxString();
    input.category = GetField(Config().cf_Category);
    input.country = DxCountryPickOf(*frame).text;
    wxString line2 = frame->msgLine2 ? frame->msgLine2->GetLabel() : wxString();
    input.messageLine2Blank = line2.Trim(true).Trim(false).empty();
    const SpGridModel model = SpGrid(input);
    SPEntryStatus = model.dx.entryStatus;
    SPEarnsPoints = model.earnsPoints ? 1 : 0;
    SPProvinceKnown = model.provinceKnown ? 1 : 0;

    ShowGridModel(*this, *frame, model.dx, width, W(texts::SpOtherContactsName));
    ShowRigStatusAndClock(*frame, 325, false, 410);

    // The side warning follows the typed call; a side warning left from an
    // earlier call goes (a Log QSO message stays).
    const bool painterWrites = frame->PainterMayWriteMessages();
    if (painterWrites && frame->msgLine1 && (model.dx.callEntered || IsSideWarning(frame->msgText1))) {
        frame->msgText1 = model.sideWarning;
        SetLabelText(frame->msgLine1, model.sideWarning);
    }
    if (painterWrites && !model.provinceLine.empty() && frame->msgLine2)
        SetLabelText(frame->msgLine2, model.provinceLine);

    if (!model.dx.callEntered)
        SPWarnBell = 1;
    if (SPEntryStatus == 1) {
        ColourEntryFields(EntryStatusColour::Duplicate, model.dx.entryColours, true);
    } else if (SPEarnsPoints && SPProvinceKnown) {
        ColourEntryFields(std::nullopt, model.dx.entryColours, false);
    } else {
        ColourEntryFields(std::nullopt, model.dx.entryColours, false);
        if (!SPEarnsPoints)
            Yellow(frame->callSign);
        if (!SPProvinceKnown)
            Yellow(frame->nmbRcvd);
        WarnBell();
    }

    if (!model.dx.callEntered) {
        const SummaryBoxPlace place{texts::DxSummaryTitle, SpSummaryHeader(inPoland), 20, 40, wxSize(195, 190),
                                    false};
        ShowSummaryBox(*frame, 40, place, SpSummary(model, input.band, inPoland, SummaryTextWidth(*frame)), -1);
        ShowScoreLabels(*frame, model.dx.score, 10, 250, 40);
    } else {
        wxString typed = input.callText;
        typed.Trim(true);
        ShowDxCallCountry(*frame, typed, 15, 80);
        if (model.pickList && frame->rightPanel) {
            DestroyContestControl(frame->spListChoice);
            wxArrayString provinces;
            for (const char* item : PolandProvList)
                provinces.Add(FromLatin1(item));
            frame->spListChoice = new wxChoice(frame->rightPanel, IdSpListChoice, wxPoint(15, 230),
                                               wxSize(195, -1), provinces, 0, wxDefaultValidator, wxT("choice"));
            frame->spListChoice->SetSelection(0);
            frame->spListChoice->Enable(model.pickListEnabled);
        }
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeSpPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateSPCtrls, &QuonFrame::LogSPQso, nullptr, &LgngPanel::DisplSPGrid};
    return std::make_unique<MemberPanel>(members);
}
