// ARRL International DX on the windows: the set-up, Log QSO and the grid.
// The rules are in arrlc.cpp and the shared DX layer.
#include "contests/arrlc_ui.h"

#include "contests/arrlc.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/grid_read.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/ctables.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/text_field.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace {

// Keeps no state of its own: each method takes the record from Config() and the controls from the
// PanelRoles handed in, so the station's side is judged again at each call.
class ArPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        ContestConfig& record = Config();
        const DxSetup setup = DxSetupControls(record, ArParams());
        SetUpDxControls(screen, setup, ArSentNumber(record));
        // The received exchange may hold letters, such as a state or province code, so the field
        // must not be limited to digits.
        if (screen.fields.nmbRcvd) {
            screen.fields.nmbRcvd->digitsOnly = 0;
            screen.fields.nmbRcvd->SetToolTip(T(ArWveStation(record) ? texts::ArRcvdTipWve : texts::ArRcvdTipDx));
        }
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        const LogResult result = LogAR(ContestEntryFields(screen), DxCountryPickOf(screen));
        // The sent number is worked out after LogAR has run, from the record as the logging left
        // it.
        ShowContestLogResult(screen, result, ArSentNumber(Config()), false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        // The worked codes are read first because the typed grid is built from them together with
        // the picked country.
        const ArWorkedCodes codes = ReadGridModel<ArWorkedCodes>(
            ArSourceName, __LINE__, [&grid](wxSQLite3Database& db) { return ArWorkedCodesOf(db, grid.lastKnown); },
            [](ArWorkedCodes&) {});
        const ArTypedGrid typed(DxCountryPickOf(screen).text, codes);
        const bool wve = ArWveStation(Config());
        PaintDxGrid(grid, screen, typed.grid, ArSummaryHeader(Config()), wxT("ArPanel::PaintGrid"));
        if (!wve && screen.strips.summaryText)
            screen.strips.summaryText->SetSize(195, 210);

        // Trim changes this copy, not the field, so a call of blanks alone counts as empty and
        // ends the paint here.
        wxString call = screen.fields.callSign ? screen.fields.callSign->GetValue() : wxString();
        if (wve || call.Trim(true).empty() || !screen.strips.rightPanel)
            return;
        // The state and province list, and the name of the code received.
        DestroyControl(screen.strips.spListChoice);
        // Each paint that gets this far builds a new list, so the previous one must go first or
        // the controls would pile up.
        wxArrayString items;
        for (const char* item : StateProvList)
            items.Add(FromLatin1(item));
        screen.strips.spListChoice = new wxChoice(screen.strips.rightPanel, IdSpListChoice, wxPoint(5, 230),
                                                  wxSize(215, -1), items, 0, wxDefaultValidator, wxT("choice"));
        // A new wxChoice has nothing selected; SetSelection shows the first entry without sending
        // a selection event.
        screen.strips.spListChoice->SetSelection(0);
        if (screen.messages.PainterMayWriteMessages() && screen.messages.msgText2.empty() && screen.messages.msgLine2) {
            const ArStateLine line =
                ArStateProvLine(screen.fields.nmbRcvd ? screen.fields.nmbRcvd->GetValue() : wxString());
            // An empty text alone leaves the label as it is; only the clear flag lets it wipe the
            // line.
            if (line.clear || !line.text.empty())
                SetLabelText(screen.messages.msgLine2, line.text);
        }
        // Done last, so the operator can go on typing after the list is rebuilt.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeArPanel() { return std::make_unique<ArPanel>(); }
