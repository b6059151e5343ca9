// ARRL International DX on the windows: the set-up, Log QSO and the grid
// member.  The rules are in arrlc.cpp and the shared DX layer.
#include "contests/arrlc_ui.h"
#include "contests/member_panel_ui.h"
#include "contests/arrlc.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/grid_read.h"
#include "core/ctables.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

namespace {

// The verdict of the last paint on the typed call: 1 duplicate, -1 own
// call or a contact that does not count, 0 counts.  Log QSO judges again
// inside its write.
int AREntryStatus = 0;

}  // namespace

void QuonFrame::CreateARCtrls()
{
    ContestConfig& record = Config();
    const DxSetup setup = DxSetupControls(record, ArParams());
    SetUpDxControls(*this, setup, ArSentNumber(record));
    if (nmbRcvd) {
        nmbRcvd->digitsOnly = 0;
        nmbRcvd->SetToolTip(T(ArWveStation(record) ? texts::ArRcvdTipWve : texts::ArRcvdTipDx));
    }
    wxString usa = GetField(record.cf_UsaName), canada = GetField(record.cf_CanadaName);
    sideCountryText = usa.Trim(true) + canada.Trim(true);
}

void QuonFrame::LogARQso()
{
    const LogResult result = LogAR(ContestEntryFields(*this), DxCountryPickOf(*this));
    ShowContestLogResult(*this, result, ArSentNumber(Config()), false);
}

void LgngPanel::DisplARGrid(int row)
{
    (void)row;
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const ArWorkedCodes codes = ReadGridModel<ArWorkedCodes>(
        ArSourceName, __LINE__, [](wxSQLite3Database& db) { return ArWorkedCodesOf(db); }, [](ArWorkedCodes&) {});
    const ArTypedGrid typed(DxCountryPickOf(*frame).text, codes);
    const bool wve = ArWveStation(Config());
    PaintDxGrid(*this, typed.grid, ArSummaryHeader(Config()), wxT("LgngPanel::DisplIAGrid"), AREntryStatus);
    if (!wve && frame->summaryText)
        frame->summaryText->SetSize(195, 210);

    wxString call = frame->callSign ? frame->callSign->GetValue() : wxString();
    if (wve || call.Trim(true).empty() || !frame->rightPanel)
        return;
    // The state and province list, and the name of the code received.
    DestroyContestControl(frame->spListChoice);
    wxArrayString items;
    for (const char* item : StateProvList)
        items.Add(FromLatin1(item));
    frame->spListChoice = new wxChoice(frame->rightPanel, IdSpListChoice, wxPoint(5, 230), wxSize(215, -1), items, 0,
                                       wxDefaultValidator, wxT("choice"));
    frame->spListChoice->SetSelection(0);
    if (frame->PainterMayWriteMessages() && frame->msgText2.empty() && frame->msgLine2) {
        const ArStateLine line = ArStateProvLine(frame->nmbRcvd ? frame->nmbRcvd->GetValue() : wxString());
        if (line.clear || !line.text.empty())
            SetLabelText(frame->msgLine2, line.text);
    }
    if (frame->focusField)
        frame->focusField->SetFocus();
}

std::unique_ptr<ContestPanel> MakeArPanel()
{
    static const ContestWindowMembers members{&QuonFrame::CreateARCtrls, &QuonFrame::LogARQso, nullptr, &LgngPanel::DisplARGrid};
    return std::make_unique<MemberPanel>(members);
}
