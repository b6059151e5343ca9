// The DX contests' shared window side: the set-up of the boxes, the worked
// country of the call being logged, the grid painter, and the panel made of
// them.
#include "contests/dxlayer_ui.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/dx_edit.h"
#include "contests/edit_form_ui.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/label_ui.h"
#include "core/text_field.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/entry_screen_ui.h"
#include "edit/edit.h"
#include "edit/edit_texts.h"
#include <wx/choice.h>
#include <wx/panel.h>

#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <utility>

namespace {

// The call the country controls were last built for.
wxString CountryControlsCall;

}  // namespace

// Fills the boxes from a setup already worked out and forgets the country of the last call.
// EndContestSetup comes last, once the band and mode boxes exist.
void SetUpDxControls(const PanelRoles& frame, const DxSetup& setup, const wxString& infoLine)
{
    frame.strips.leftPanel->SetFont(*FontWindow);
    MakeBandBox(frame, setup.bands, setup.bandSelection, texts::DxBandTip, IdBandBox, 285);
    // The tip goes only with a real choice: a setup with the single item "SSB" passes nullptr, one
    // with "CW " and "SSB" passes the tip.
    MakeModeBox(frame, setup.modes, setup.modeSelection, setup.modes.size() > 1 ? texts::DxModeTip : nullptr);
    // The country text and the call it was built for are cleared together. If one outlived the
    // other, DxCountryPickOf could pair a call with a country shown for a different one.
    frame.fields.qsoCountry.clear();
    CountryControlsCall.clear();
    EndContestSetup(frame, setup.sentReport, infoLine);
}

// Reads the call field as it stands now, empty when there is no field, and lets DxWorkedCountry
// choose between the shown country and a fresh lookup. Both the painter and Log QSO come through
// here, so they work from the same country.
DxCountryPick DxCountryPickOf(const PanelRoles& frame)
{
    DxCountryPick pick;
    const wxString call = frame.fields.callSign ? frame.fields.callSign->GetValue() : wxString();
    pick.text = DxWorkedCountry(call, CountryControlsCall, frame.fields.qsoCountry);
    wxString typed = call;
    typed.Trim(true);
    // Three conditions make it a pick: a call is typed, the country controls were built for that
    // same call, and the third control exists. If the call was edited after the controls were
    // built, the comparison fails and the old pick is not credited to the new call.
    pick.fromCandidates = !typed.empty() && typed == CountryControlsCall && frame.strips.countryCtrls[2] != nullptr;
    return pick;
}

void ShowDxCallCountry(const PanelRoles& frame, const wxString& typedCall, int x, int y)
{
    ShowCallCountry(frame, typedCall, x, y);
    // DxCountryPickOf compares against this value with trailing blanks removed, so callers pass
    // the call already trimmed, as PaintDxGrid does.
    CountryControlsCall = typedCall;
}

// Gathers the window's fields into a DxGridInput, has DxGrid work out the whole model, then paints
// from that model. The result is the entry status: 1 for a duplicate, -1 for an invalid call, 0
// for one that counts.
int PaintDxGrid(GridHost& panel, const PanelRoles& screen, const DxGridRules& rules, const char* summaryHeader,
                const wxString& painterName)
{
    const PanelRoles* frame = &screen;
    const TextWidth width = PrepareLogGrid(panel, *frame);

    DxGridInput input;
    input.lastKnown = panel.lastKnown;
    const GridEntry entry = GridEntryOf(*frame);
    SetGridEntry(input, entry, width);
    input.band = entry.band;
    input.rcvdText = frame->fields.nmbRcvd ? frame->fields.nmbRcvd->GetValue() : wxString();
    input.category = GetField(Config().cf_Category);
    // Read before the country controls are rebuilt below, so a country picked for this same call
    // still reaches the verdict and the points.
    input.country = DxCountryPickOf(*frame).text;
    const DxGridModel model = DxGrid(rules, input);

    ShowGridModel(panel, *frame, model, width, painterName);
    // The notice follows the typed call; without one a notice left from it
    // goes.  A refusal of Log QSO stays.
    const bool ownNotice = frame->messages.msgText1 == wxString::FromUTF8(texts::DxNewMultiplier);
    if (frame->messages.msgLine1 && frame->messages.PainterMayWriteMessages() && (model.callEntered || ownNotice)) {
        frame->messages.msgText1 = model.message;
        SetLabelText(frame->messages.msgLine1, model.message);
    }
    ShowRigStatusAndClock(*frame, 290, false, 370);
    ColourEntryFields(screen.fields, model.entryStatusColour, model.entryColours, model.beep);
    if (model.showSummary) {
        // A contest without a summary function still gets its score labels, as these depend on
        // showSummary alone.
        if (rules.summary) {
            const SummaryBoxPlace place{texts::DxSummaryTitle, summaryHeader, 20, 40, wxSize(195, 150), false};
            ShowSummaryBox(*frame, 40, place, rules.summary(model.totals, input.band, SummaryTextWidth(*frame)),
                           -1);
        }
        ShowScoreLabels(*frame, model.score, 10, 250, 40);
    }
    if (model.callEntered) {
        wxString typed = input.callText;
        typed.Trim(true);
        ShowDxCallCountry(*frame, typed, 15, 80);
    }
    // Done last, so that typing goes on in the same field whatever the steps above did to the
    // focus.
    if (frame->fields.focusField)
        frame->fields.focusField->SetFocus();
    return model.entryStatus;
}

// Both function pointers are captured by value, so the returned callable can be kept after this
// call ends.
DxLogQso LogKeepingOwnLine(LogResult (*logQso)(const EntryFields& entry, const DxCountryPick& country),
                           wxString (*ownLine)(const ContestConfig& record))
{
    return [logQso, ownLine](const EntryFields& entry, const DxCountryPick& country, wxString* infoLine) {
        // Logging runs before the record is read for the line, so the line shows any change
        // logging made to it. It is written for a refused contact too, and infoLine must not be
        // null.
        const LogResult result = logQso(entry, country);
        *infoLine = ownLine(Config());
        return result;
    };
}

namespace {

// A received field that takes letters shows a report with a society's
// abbreviation whole ("59NZART"): it grows to the right, and the field after
// it starts that much later, keeping its right end (its label and hint
// stay put).
void WidenReceivedForLetters(const PanelRoles& screen)
{
    msTextCtrl* field = screen.fields.nmbRcvd;
    const wxSize size = field->GetSize();
    // The width of the sample text in the field's own font plus 12 pixels. With 75 needed and a
    // field of 60, growth is 15; a field already wide enough is left alone.
    const int needed = DrawnTextWidth(field, wxT("59NZART"), field->GetFont()) + 12;
    const int growth = needed - size.GetWidth();
    if (growth <= 0)
        return;
    field->SetSize(size.GetWidth() + growth, size.GetHeight());
    if (screen.fields.nameCmnt) {
        const wxRect next = screen.fields.nameCmnt->GetRect();
        // Moving the left edge by the growth and taking the same amount off the width keeps the
        // right end: x 200 and width 100 become 215 and 85, both ending at 300.
        screen.fields.nameCmnt->SetSize(next.x + growth, next.y, next.width - growth, next.height);
    }
}

}  // namespace

DxPanel::DxPanel(DxPanelFacts facts) : facts_(std::move(facts)) {}

void DxPanel::CreateCtrls(const PanelRoles& screen)
{
    const DxWindowSetup setup = facts_.setUp(Config());
    SetUpDxControls(screen, setup.setup, setup.infoLine);
    if (!screen.fields.nmbRcvd)
        return;
    if (!setup.rcvdTip.empty())
        screen.fields.nmbRcvd->SetToolTip(setup.rcvdTip);
    if (setup.rcvdTakesLetters) {
        // Must be off for this exchange, or letters such as those in "59NZART" could not be typed.
        screen.fields.nmbRcvd->digitsOnly = 0;
        WidenReceivedForLetters(screen);
    }
}

void DxPanel::LogQso(const PanelRoles& screen, wxCommandEvent&)
{
    wxString infoLine;
    // The country is taken at the moment of logging, from the call in the field, not from the last
    // painted grid.
    const LogResult result = facts_.logQso(ContestEntryFields(screen), DxCountryPickOf(screen), &infoLine);
    ShowContestLogResult(screen, result, infoLine, false);
}

void DxPanel::PaintGrid(GridHost& grid, const PanelRoles& screen)
{
    PaintDxGrid(grid, screen, facts_.gridRules(), facts_.summaryHeader(), facts_.painterName);
}

// Builds the edit form from the contact in form.loaded. The contest's descriptor decides the bands
// and the exchange, while the record's host and W/VE settings select the texts.
void BuildDxEditForm(EditFormControls& form, const ContestDescriptor& described)
{
    const LoadedQso& loaded = form.loaded;
    const EditDxExchange exchange = described.edit.dxExchange;
    const bool host = Config().cf_HostStn != 0;
    const bool wve = Config().cf_ArrlSide != 0;
    // From80OffCw depends on the current mode: with cf_CurMode "CW " the box offers the six bands,
    // with "SSB" the five. From80 gives five in either mode.
    const bool fromEighty = described.edit.dxBands == EditDxBands::From80 ||
                            (described.edit.dxBands == EditDxBands::From80OffCw &&
                             GetField(Config().cf_CurMode) != wxT("CW "));
    form.bandChoice = form.MakeChoice(wxID_ANY, wxPoint(20, 110),
                                      fromEighty ? FormLabels(BandsHF5, 5) : FormLabels(BandsHF, 6), loaded.band,
                                      texts::EditBandTip);
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), {T("CW "), T("SSB")}, loaded.mode, texts::EditModeTip);
    // The mode can be changed only if the contest allows it for mixed logs and WorkedInBothModes()
    // holds; otherwise the box shows the stored mode, disabled.
    if (!described.edit.modeChangesWhenMixed || !WorkedInBothModes())
        form.modeChoice->Disable();
    const DxEditTexts shown = DxEditTextsOf(exchange, host, wve);
    form.MakeLabels(shown.sentLabel, shown.rcvdLabel, texts::EditNameCmnt);
    if (shown.sentTip)
        form.rptSentField->SetToolTip(T(shown.sentTip));
    form.MakeSentText(DxEditSentText(described, loaded.nmbSent));
    form.MakeReceivedField(shown.rcvdTip, shown.rcvdDigitsOnly, shown.rcvdWidth);
    form.MakeCountryDisplay(StoredCountry(loaded), shown.zone, DxEditLookupCall(described, loaded.callSign));
    // A DX station picks the state or province.
    if (exchange == EditDxExchange::PowerOrStateProv && !wve) {
        // Only this branch creates the list, so on the W/VE side or with another exchange
        // form.pickList is not set here.
        const std::vector<wxString> items = FormLabels(StateProvList, 64);
        form.pickList = form.MakeChoice(IdEditPickList, wxPoint(410, 160), items, items.front(), nullptr);
        WidenChoiceToItems(form.pickList, 190);
    }
}
