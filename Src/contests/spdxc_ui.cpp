// SP DX on the windows: the set-up, Log QSO and the grid.  The rules are in
// spdxc.cpp and the shared DX layer.
#include "contests/spdxc_ui.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dxlayer_ui.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/spdxc.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/dxccdb_ui.h"
#include "core/label_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString W(const char* s) { return wxString::FromUTF8(s); }

// A null field is passed over, so callers can hand in entry fields that the screen may not have.
void Yellow(wxWindow* field)
{
    if (!field)
        return;
    field->SetBackgroundColour(*wxYELLOW);
    field->Refresh();
}

// Compares the whole text with the two fixed warnings, so any other message shown in the same
// label, such as one from Log QSO, is not taken for a side warning.
bool IsSideWarning(const wxString& text) { return text == W(texts::SpWarnNonSpOnly) || text == W(texts::SpWarnSpOnly); }

// PaintGrid does the main work: it gathers the entry into SpGridInput, lets SpGrid judge it and
// shows the resulting model. The members keep that judgement and the state of the bell; LogQso
// uses none of them.
class SpPanel : public ContestPanel {
public:
    void CreateCtrls(const PanelRoles& screen) override
    {
        const SpSetup setup = SpSetupControls(Config());
        SetUpDxControls(screen, setup.setup, setup.infoLine);
        if (setup.inPoland && screen.strips.infoLabel1)
            screen.strips.infoLabel1->Move(435, 45); // the own province takes the serial's place
        if (screen.fields.nmbRcvd) {
            screen.fields.nmbRcvd->SetToolTip(setup.rcvdTip);
            // Outside Poland the exchange received is a letter, which a field limited to digits
            // would refuse. For a station in Poland the setting is left as SetUpDxControls made
            // it.
            if (!setup.inPoland)
                screen.fields.nmbRcvd->digitsOnly = 0; // the province letter is typed here
        }
    }

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        const SpLogResult result = LogSP(ContestEntryFields(screen), DxCountryPickOf(screen));
        ShowContestLogResult(screen, result.log, result.serialText, false);
    }

    void PaintGrid(GridHost& grid, const PanelRoles& screen) override
    {
        const bool inPoland = Config().cf_SpStn != 0;
        const TextWidth width = PrepareLogGrid(grid, screen);

        SpGridInput input;
        input.lastKnown = grid.lastKnown;
        // One reading of the entry serves both the model and the summary further down, so the two
        // agree on the band.
        const GridEntry entry = GridEntryOf(screen);
        SetGridEntry(input, entry, width);
        input.band = entry.band;
        input.rcvdText = screen.fields.nmbRcvd ? screen.fields.nmbRcvd->GetValue() : wxString();
        input.category = GetField(Config().cf_Category);
        input.country = DxCountryPickOf(screen).text;
        wxString line2 = screen.messages.msgLine2 ? screen.messages.msgLine2->GetLabel() : wxString();
        // Only the local copy of the label is trimmed; the label on the screen keeps its text.
        input.messageLine2Blank = line2.Trim(true).Trim(false).empty();
        const SpGridModel model = SpGrid(input);
        entryStatus_ = model.dx.entryStatus;
        earnsPoints_ = model.earnsPoints ? 1 : 0;
        provinceKnown_ = model.provinceKnown ? 1 : 0;

        ShowGridModel(grid, screen, model.dx, width, W(texts::SpOtherContactsName));
        ShowRigStatusAndClock(screen, 325, false, 410);

        // The side warning follows the typed call; a side warning left from an
        // earlier call goes (a Log QSO message stays).
        const bool painterWrites = screen.messages.PainterMayWriteMessages();
        // With a call typed, the line is written even when sideWarning is empty, which clears it.
        // With no call, only a text known as a side warning is replaced, so a message from Log QSO
        // survives the repaint.
        if (painterWrites && screen.messages.msgLine1 &&
            (model.dx.callEntered || IsSideWarning(screen.messages.msgText1))) {
            screen.messages.msgText1 = model.sideWarning;
            SetLabelText(screen.messages.msgLine1, model.sideWarning);
        }
        // An empty province line is not written, so here, unlike in the first line, whatever the
        // second line shows is left standing.
        if (painterWrites && !model.provinceLine.empty() && screen.messages.msgLine2)
            SetLabelText(screen.messages.msgLine2, model.provinceLine);

        // Emptying the call field arms the bell again. While a call stays typed, repaints after
        // the first warning make no sound.
        if (!model.dx.callEntered)
            warnBell_ = 1;
        // A repeat is tested first and hides the other two warnings: it gets the duplicate
        // colours, with no yellow and no bell.
        if (entryStatus_ == 1) {
            ColourEntryFields(screen.fields, EntryStatusColour::Duplicate, model.dx.entryColours, true);
        } else if (earnsPoints_ && provinceKnown_) {
            ColourEntryFields(screen.fields, std::nullopt, model.dx.entryColours, false);
        } else {
            // The ordinary colours go on first and the yellow after them; in the other order the
            // yellow would be painted over. Both fields can turn yellow in one paint, and the bell
            // still rings once.
            ColourEntryFields(screen.fields, std::nullopt, model.dx.entryColours, false);
            if (!earnsPoints_)
                Yellow(screen.fields.callSign);
            if (!provinceKnown_)
                Yellow(screen.fields.nmbRcvd);
            WarnBell();
        }

        // The panel has two faces: with no call typed it shows the band summary and score,
        // otherwise the country of the call and, where the model asks for it, the list of
        // provinces.
        if (!model.dx.callEntered) {
            const SummaryBoxPlace place{texts::DxSummaryTitle, SpSummaryHeader(inPoland), 20, 40, wxSize(195, 190),
                                        false};
            ShowSummaryBox(screen, 40, place, SpSummary(model, input.band, inPoland, SummaryTextWidth(screen)), -1);
            ShowScoreLabels(screen, model.dx.score, 10, 250, 40);
        } else {
            wxString typed = input.callText;
            typed.Trim(true);
            ShowDxCallCountry(screen, typed, 15, 80);
            if (model.pickList && screen.strips.rightPanel) {
                // The box of the last paint is removed before its pointer is overwritten;
                // otherwise it would stay on the panel under the new one. The panel, as parent,
                // owns the new box.
                DestroyControl(screen.strips.spListChoice);
                wxArrayString provinces;
                for (const char* item : PolandProvList)
                    provinces.Add(FromLatin1(item));
                screen.strips.spListChoice =
                    new wxChoice(screen.strips.rightPanel, IdSpListChoice, wxPoint(15, 230), wxSize(195, -1), provinces,
                                 0, wxDefaultValidator, wxT("choice"));
                screen.strips.spListChoice->SetSelection(0);
                screen.strips.spListChoice->Enable(model.pickListEnabled);
            }
        }
        // The focus is set last, after this paint has made or replaced its controls.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
    }

private:
    // Rings once and disarms itself; PaintGrid arms it again when the call field is empty.
    void WarnBell()
    {
        if (warnBell_) {
            wxBell();
            warnBell_ = 0;
        }
    }

    // What the last paint showed of the typed call: entryStatus_ 1 repeat,
    // -1 counts for nothing, 0 counts; whether it earns points and whether
    // its province is known (the entry colours).  Log QSO judges again
    // inside its write, by the call and exchange it stores.
    int entryStatus_ = 0;
    int earnsPoints_ = 1;
    int provinceKnown_ = 1;
    // The bell of a yellow entry warning is still due.
    int warnBell_ = 1;
};

}  // namespace

std::unique_ptr<ContestPanel> MakeSpPanel() { return std::make_unique<SpPanel>(); }

// Builds the controls from the loaded contact. The country part must come before the province
// list, because SelectSpProvince at the end reads countryFull.
void BuildSpEditForm(EditFormControls& form, const ContestDescriptor& described)
{
    wxWindow* window = form.FormWindow();
    const LoadedQso& loaded = form.loaded;
    const ContestConfig& r = Config();
    const bool inPoland = r.cf_SpStn != 0;
    // The mode can be changed only when the descriptor allows it and the contest is worked in both
    // modes. Otherwise the box still shows the stored mode, but disabled.
    const bool modeChangeable = described.edit.modeChangesWhenMixed && WorkedInBothModes();
    form.bandChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 110), FormLabels(BandsHF, 6), loaded.band, texts::EditBandTip);
    form.modeChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 160), {T("CW "), T("SSB")}, loaded.mode,
                                      modeChangeable ? texts::EditModeTip : nullptr);
    if (!modeChangeable)
        form.modeChoice->Disable();
    form.MakeLabels(texts::EditRptNbr, texts::EditRptNbr, texts::EditNameCmnt);
    form.MakeSentText(loaded.nmbSent);
    form.MakeReceivedField(texts::EditSpRcvdTip, inPoland, 65);

    // Cleared first, so that without a country database it stays empty. SelectSpProvince then
    // takes the contact for one outside Poland and keeps the province list disabled.
    form.countryFull.clear();
    DXCCDB countries(false, wxT("edit"));
    if (countries.IsAvailable()) {
        AddCountryControls(countries, window, &form.infoText, &form.countryText, &form.countryCandidates,
                           &form.countryExtra, IdEditCountry, wxPoint(420, 20), Trimmed(loaded.callSign),
                           StoredCountry(loaded), Shell().ContestNumber, 0);
        form.countryFull = form.CountryShown();
    } else {
        MakeLabel(window, T(texts::EditCountryOfQso), wxPoint(420, 20));
        wxArrayString sides;
        sides.Add(T(texts::EditSpOutsidePoland));
        sides.Add(T(texts::EditSpPoland));
        form.sideChoice = new wxChoice(window, wxID_ANY, wxPoint(420, 40), wxSize(150, -1), sides);
        // The side preselected is the opposite of the own one: a station in Poland starts with
        // "outside Poland" (0), any other with "Poland" (1).
        form.sideChoice->SetSelection(inPoland ? 0 : 1);
    }

    MakeFormLabel(window, T(texts::EditSpProvince), wxPoint(410, 135));
    const std::vector<wxString> provinces = FormLabels(PolandProvList, 17);
    // The first label is preselected; SelectSpProvince moves the selection only when it finds the
    // stored province.
    form.pickList = form.MakeChoice(IdEditPickList, wxPoint(410, 160), provinces, provinces.front(), nullptr);
    WidenChoiceToItems(form.pickList, 190);
    SelectSpProvince(form);
}

// Can be called again whenever countryFull has changed: it reads the form as it stands and sets
// the list's enabled state each time.
void SelectSpProvince(EditFormControls& form)
{
    if (!form.pickList)
        return;
    const wxString poland = Trimmed(GetField(Config().cf_PolandName));
    // The test for empty keeps an unknown country from matching a configured name that is blank
    // too.
    const bool polish = !form.countryFull.empty() && Trimmed(form.countryFull) == poland;
    form.pickList->Enable(polish);
    if (!polish)
        return;
    const wxString stored = Trimmed(form.loaded.nmbRcvd);
    // Entry 0 is skipped, and only a stored text of exactly one character is looked up, by the
    // first character of each label. A stored "12" or an empty text matches nothing and leaves the
    // selection as it was.
    for (unsigned i = 1; i < form.pickList->GetCount(); ++i)
        if (!stored.empty() && form.pickList->GetString(i).Left(1) == stored.Left(1) && stored.length() == 1) {
            form.pickList->SetSelection(static_cast<int>(i));
            break;
        }
}
