// ARRL 10-Meter on the windows: the set-up, Log QSO and the grid.  The rules
// are in ar10c.cpp and the shared DX layer.
#include "contests/ar10c_ui.h"

#include "contests/ar10c.h"
#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

namespace {

class A1Panel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        const DxSetup setup = DxSetupControls(Config(), A1Params());
        SetUpDxControls(screen, setup, A1InfoLine(Config()));
        // One band, no band handler; the mode box always says what it is for.
        MakeBandBox(screen, setup.bands, setup.bandSelection, nullptr, wxID_ANY, 205);
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::DxModeTip);
        if (screen.fields.nmbRcvd) {
            screen.fields.nmbRcvd->SetToolTip(wxString::FromUTF8(texts::A1RcvdTip));
            // States, provinces and regions are typed in the received field.
            screen.fields.nmbRcvd->digitsOnly = 0;
        }
        screen.messages.msgText1.clear();
        screen.messages.msgText2.clear();
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        wxString infoLine;
        const LogResult result = LogA1(ContestEntryFields(screen), DxCountryPickOf(screen), &infoLine);
        ShowContestLogResult(screen, result, infoLine, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        entryStatus_ = PaintDxGrid(grid, screen, A1GridRules(), "", wxT("A1Panel::PaintGrid"));
        if (!screen.fields.callSign)
            return;
        wxString typed = screen.fields.callSign->GetValue();
        typed.Trim(true);
        if (typed.empty()) {
            // No call: no country on the right strip.
            DestroyControl(screen.strips.countryCtrls[1]);
            screen.fields.qsoCountry.clear();
            return;
        }
        const A1TypedHints hints = A1HintsFor(screen.fields.qsoCountry,
                                              screen.fields.nmbRcvd ? screen.fields.nmbRcvd->GetValue() : wxString());
        if (hints.pickList != A1PickList::None && screen.strips.rightPanel) {
            DestroyControl(screen.strips.spListChoice);
            wxArrayString items;
            for (const wxString& item : A1PickListItems(hints.pickList))
                items.Add(item);
            screen.strips.spListChoice = new wxChoice(screen.strips.rightPanel, IdSpListChoice, wxPoint(15, 220),
                                                      wxSize(195, -1), items, 0, wxDefaultValidator, wxT("choice"));
            screen.strips.spListChoice->SetSelection(0);
        }
        if (screen.messages.PainterMayWriteMessages() && screen.messages.msgText2.empty() && !hints.nameLine.empty() &&
            screen.messages.msgLine2)
            SetLabelText(screen.messages.msgLine2, hints.nameLine);
        // A code that is none of the country's: the fields turn yellow, unless
        // the call is already red for a repeat.
        if (hints.codeWarning && entryStatus_ <= 0)
            ColourEntryFields(screen.fields, EntryStatusColour::Warning, Colours {}, true);
    }

private:
    // The verdict of the last paint on the typed call: 1 duplicate, -1 own
    // call, 0 counts.  Log QSO judges again inside its write.
    int entryStatus_ = 0;
};

}  // namespace

std::unique_ptr<ContestPanel> MakeA1Panel() { return std::make_unique<A1Panel>(); }

void BuildA1EditForm(EditFormControls& form, const ContestDescriptor& described)
{
    const LoadedQso& loaded = form.loaded;
    // One band; the mode changes only in a mixed-mode entry.
    form.bandChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 110), {T(" 10 m ")}, loaded.band, nullptr);
    form.bandChoice->Disable();
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), {T("CW "), T("SSB")}, loaded.mode, texts::EditModeTip);
    if (!described.edit.modeChangesWhenMixed || !WorkedInBothModes())
        form.modeChoice->Disable();
    form.MakeLabels(texts::EditRptExch, texts::EditRptExch, texts::EditNameCmnt);
    form.MakeSentText(loaded.nmbSent);
    form.MakeReceivedField(texts::EditA1RcvdTip, false);
    form.MakeCountryDisplay(StoredCountry(loaded), 0);
    form.RebuildPickList();
}
