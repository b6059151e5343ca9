// The Portable Operations Challenge on the windows: entry controls with the
// power field and the activated-locator choice, Log QSO, and the logging
// grid with distance or country, score and summary.  The rules are in
// pocc.cpp.
#include "contests/pocc_ui.h"
#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/lctr_contests_ui.h"
#include "contests/pocc.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "edit/edit_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Builds the entry controls, logs a contact, paints the logging grid and fills the edit form for
// the contest, leaving scoring and checks to the functions declared in pocc.h. CreateCtrls runs
// first and puts the power field into the shared PanelRoles, where LogQso later finds it. LogQso
// gathers the fields and hands them to LogPO, while PaintGrid takes its content from PoGrid and
// only places it. BuildPoEditForm stands apart from the panel and prepares the controls whose
// values PoSaveEdit checks.
const char* const PoPainterName = "PoPanel::PaintGrid";

// Keeps no data members: controls live in the PanelRoles passed to each call, and settings come
// from Config(). A control that is replaced must therefore be stored back into PanelRoles, or the
// other methods would still use the old pointer.
class PoPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        ContestConfig& record = Config();
        const PoSetup setup = PoSetupControls(record);
        MakeWorkedLocatorLabel(screen);
        // The check is set and then disabled, so the operator cannot clear it during this contest.
        if (screen.fields.entrySeqCheck) {
            screen.fields.entrySeqCheck->SetValue(true);
            screen.fields.entrySeqCheck->Enable(false);
        }
        // The received exchange carries a letter as well as digits, as in "12P", so the field must
        // accept both.
        if (screen.fields.nmbRcvd)
            screen.fields.nmbRcvd->digitsOnly = 0;
        DestroyControl(screen.fields.exchSent);
        DestroyControl(screen.fields.f6Hint);
        if (screen.strips.leftPanel) {
            wxPanel* leftPanel = screen.strips.leftPanel;
            // The help button gets no font of its own and takes the panel's when it is created.
            // The bold font therefore has to be set before the controls are made, and the window
            // font is put back after the last one.
            leftPanel->SetFont(*Font11ArialBold);
            DestroyControl(screen.fields.fifthLabel);
            screen.fields.fifthLabel = MakeLabel(leftPanel, T(texts::PoPowerLabel), wxPoint(10, 430), Font11ArialBold);
            DestroyControl(screen.fields.fifthField);
            screen.fields.fifthField = new msTextCtrl(leftPanel, IdFifthField, wxEmptyString, wxPoint(10, 450),
                                                      wxSize(90, 25), wxTE_PROCESS_TAB);
            screen.fields.fifthField->ServeKeysWith(&screen.fields);
            DestroyControl(screen.fields.f4Hint);
            screen.fields.f4Hint = MakeLabel(leftPanel, T(texts::PoF4Hint), wxPoint(10, 480), Font11ArialBold);
            DestroyControl(screen.strips.pocHelpButton);
            // Below the power field when the left strip is tall enough; in a
            // lower window at the top of the right strip, beside About (in the
            // left strip always when there is no right one).
            const bool below = leftPanel->GetClientSize().y >= 525 + 40 || !screen.strips.rightPanel;
            // The button's top of 525 plus its height of 40 needs 565 pixels: a left strip 565
            // high holds it, while one of 564 sends it to the right strip with a height of 30.
            screen.strips.pocHelpButton =
                new wxButton(below ? leftPanel : screen.strips.rightPanel, IdPocHelpButton, T(texts::PoHelpButton),
                             below ? wxPoint(10, 525) : wxPoint(15, 22), wxSize(90, below ? 40 : 30));
            screen.strips.pocHelpButton->SetToolTip(T(texts::PoHelpTip));
            leftPanel->SetFont(*FontWindow);
        }
        MakeBandBox(screen, setup.boxes.bands, setup.boxes.bandSelection, texts::LcBandTip, IdBandBox, 300);
        MakeModeBox(screen, setup.boxes.modes, setup.boxes.modeSelection, texts::LcModeTip, 110);
        CreateActivationChoice(screen, ActivatedChoiceTop(screen));
        DestroyControl(screen.strips.noticeLabel);
        // The remembered power can be offered only once the field above exists; the test covers a
        // screen without a left strip, where none was made.
        if (screen.fields.fifthField)
            screen.fields.fifthField->Offer(setup.powerText);
        EndContestSetup(screen, wxString(), setup.infoLine);
    }

    bool HasActivationChoice() const override { return true; }
    void CreateActivationChoice(const PanelRoles& screen, int y) override
    {
        MakeActivatedLocatorChoice(screen, PoContestNumber, y);
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        EntryFields entry = ContestEntryFields(screen);
        // LogPO requires a power above 0 and remembers it for the band and mode. Without a power
        // field the text is empty.
        entry.fifth = screen.fields.fifthField ? screen.fields.fifthField->GetValue() : wxString();
        wxString serialText;
        const LogResult result = LogPO(entry, &serialText);
        ShowContestLogResult(screen, result, serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const TextWidth width = PrepareLogGrid(grid, screen);
        PoGridInput input;
        input.lastKnown = grid.lastKnown;
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        const LocatorGridModel model = PoGrid(input);

        ShowLocatorGrid(grid, screen, model, width, T(PoPainterName), 245, 20, nullptr, NetStatusShown(screen));
        SetGridHeaders(screen, texts::PoGridHeaderFirst, texts::PoGridHeader);
        ShowRigStatusAndClock(screen, 310, true, 370);
        if (model.callEntered) {
            const wxString comment = screen.fields.nameCmnt ? screen.fields.nameCmnt->GetValue() : wxString();
            // Only the first four characters decide: "JO62 portable" shows the distance, while a
            // comment that starts with a name shows the country of the call.
            if (IsLocator4(comment.Left(4))) {
                ShowLocatorDistance(screen, input.callText, comment, wxString(),
                                    PortableChallengeDescriptor().locatorDistance);
            } else {
                DestroyControl(screen.strips.countryCtrls[2]);
                ShowCallCountry(screen, input.callText, 15, 80);
            }
            // Called in both cases, with an empty text when the model asks for no name look-up.
            ShowNameNotice(screen, model.lookUpName ? LocatorNameNotice(input.callText, ActivatedLocator(Config()),
                                                                        PortableChallengeDescriptor().locatorDistance)
                                                    : wxString());
        }
        // Comes last, so each paint ends with the keyboard back in the entry field after the
        // controls were rebuilt.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }
};

}  // namespace

std::unique_ptr<ContestPanel> MakePoPanel() { return std::make_unique<PoPanel>(); }

void BuildPoEditForm(EditFormControls& form, const ContestDescriptor&)
{
    const LoadedQso& loaded = form.loaded;
    form.bandChoice =
        form.MakeChoice(IdEditBand, wxPoint(20, 110), FormLabels(BandsHF5, 5), loaded.band, texts::EditBandTip);
    form.modeChoice = form.MakeModeChoice({T("CW "), T("SSB"), T("DIG")});
    // This contest exchanges no reports, and PoSaveEdit stores both as empty. The pointers are
    // cleared because the windows behind them are gone.
    form.rptSentField->Destroy();
    form.rptSentField = nullptr;
    form.rptRcvdField->Destroy();
    form.rptRcvdField = nullptr;
    form.MakeLabels(texts::EditPoNbr, texts::EditPoNbr, texts::EditWLctrName);
    MakeFormLabel(form.FormWindow(), T(texts::EditTxPower), wxPoint(490, 210));
    // PoSaveEdit checks the sent exchange only when it is editable and otherwise keeps the loaded
    // one.
    form.MakeSentNumber(loaded.nmbSent, 65);
    // The text must be a whole number ending in Q, P or M; "12M" is saved as "0012P".
    form.MakeReceivedField(texts::EditSerialTip, false);
    form.txPowerField =
        form.MakeNumberField(wxID_ANY, Trimmed(loaded.txPower), wxPoint(490, 230), wxSize(120, 25), true);
}
