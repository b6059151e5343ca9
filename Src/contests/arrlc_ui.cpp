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

class ArPanel : public ContestPanel {
public:
    void CreateCtrls(EntryScreen& screen) override
    {
        ContestConfig& record = Config();
        const DxSetup setup = DxSetupControls(record, ArParams());
        SetUpDxControls(screen, setup, ArSentNumber(record));
        if (screen.nmbRcvd) {
            screen.nmbRcvd->digitsOnly = 0;
            screen.nmbRcvd->SetToolTip(T(ArWveStation(record) ? texts::ArRcvdTipWve : texts::ArRcvdTipDx));
        }
        wxString usa = GetField(record.cf_UsaName), canada = GetField(record.cf_CanadaName);
        screen.sideCountryText = usa.Trim(true) + canada.Trim(true);
    }

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        const LogResult result = LogAR(ContestEntryFields(screen), DxCountryPickOf(screen));
        ShowContestLogResult(screen, result, ArSentNumber(Config()), false);
    }

    void PaintGrid(GridHost& grid, EntryScreen& screen) override
    {
        const ArWorkedCodes codes = ReadGridModel<ArWorkedCodes>(
            ArSourceName, __LINE__, [](wxSQLite3Database& db) { return ArWorkedCodesOf(db); }, [](ArWorkedCodes&) {});
        const ArTypedGrid typed(DxCountryPickOf(screen).text, codes);
        const bool wve = ArWveStation(Config());
        PaintDxGrid(grid, screen, typed.grid, ArSummaryHeader(Config()), wxT("ArPanel::PaintGrid"));
        if (!wve && screen.summaryText)
            screen.summaryText->SetSize(195, 210);

        wxString call = screen.callSign ? screen.callSign->GetValue() : wxString();
        if (wve || call.Trim(true).empty() || !screen.rightPanel)
            return;
        // The state and province list, and the name of the code received.
        DestroyContestControl(screen.spListChoice);
        wxArrayString items;
        for (const char* item : StateProvList)
            items.Add(FromLatin1(item));
        screen.spListChoice = new wxChoice(screen.rightPanel, IdSpListChoice, wxPoint(5, 230), wxSize(215, -1), items,
                                           0, wxDefaultValidator, wxT("choice"));
        screen.spListChoice->SetSelection(0);
        if (screen.PainterMayWriteMessages() && screen.msgText2.empty() && screen.msgLine2) {
            const ArStateLine line = ArStateProvLine(screen.nmbRcvd ? screen.nmbRcvd->GetValue() : wxString());
            if (line.clear || !line.text.empty())
                SetLabelText(screen.msgLine2, line.text);
        }
        if (screen.focusField)
            screen.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakeArPanel() { return std::make_unique<ArPanel>(); }
