#include "core/number_text.h"
#include "core/shire_picker_ui.h"

#include "core/dialog_end_ui.h"
#include "core/fonts_ui.h"
#include "core/shire_picker.h"
#include "core/shiredb.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/html/helpctrl.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// A label centred on x 250 in `font`.
wxStaticText* Centred(wxWindow* parent, const wxString& text, int y, const wxFont& font)
{
    return MakeLabel(parent, text, wxPoint(250 - DrawnTextWidth(parent, text, font) / 2, y), &font);
}

}  // namespace

wxBEGIN_EVENT_TABLE(GetShireDialog, SmallDialog)
    EVT_LISTBOX(IdShireList, GetShireDialog::OnListBox)
    EVT_RADIOBOX(IdShireOrder, GetShireDialog::OnRadioOrder)
    EVT_CHOICE(IdShireState, GetShireDialog::OnStateChoice)
    EVT_BUTTON(IdShireSave, GetShireDialog::OnButtonSave)
    EVT_BUTTON(IdShireCancel, GetShireDialog::OnCancel)
wxEND_EVENT_TABLE()

GetShireDialog::GetShireDialog(wxWindow* parent, const wxString& /*folder*/)
    : SmallDialog(parent, wxID_ANY, T(texts::ShirePickerTitle), wxDefaultPosition, wxSize(520, 510),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxT("dialog"))
{
    panel = this;
    Centre(wxBOTH);
}

void GetShireDialog::DoGetShire(int pickMode, const wxString& current, const wxString& call,
                                const wxString& /*contestName*/, wxString* resultText)
{
    const wxFont saved = GetFont();
    mode = NormalShireMode(pickMode);
    currentShires = current;
    result = resultText;

    if (mode == ShireModeActivated)
        Centred(panel, currentShires, 50, *Font11);

    SetFont(*Font13Bold);
    Centred(panel, ShireTitle(mode), 20, *Font13Bold);
    MakeLabel(panel, T(texts::ShireStatesLabel), wxPoint(50, 120));
    wxArrayString states;
    for (const char* state : ShireStates)
        states.Add(T(state));
    stateChoice = new wxChoice(panel, IdShireState, wxPoint(50, 145), wxSize(70, -1), states, 0, wxDefaultValidator,
                               wxT("choice"));
    stateChoice->SetSelection(InitialShireState(call));

    promptLabel = MakeLabel(panel, wxEmptyString, wxPoint(215, 110));
    countLabel = MakeLabel(panel, wxEmptyString, wxPoint(50, 300));
    selectedLabel = MakeLabel(panel, T(texts::ShireSelectedStart), wxPoint(50, 350));

    SetFont(saved);
    wxArrayString orders;
    for (const char* order : texts::ShireOrderChoices)
        orders.Add(T(order));
    orderRadio = new wxRadioBox(panel, IdShireOrder, T(texts::ShireOrderCaption), wxPoint(50, 210), wxDefaultSize,
                                orders, 2, wxRA_SPECIFY_COLS);
    orderRadio->SetSelection(0);

    FillShireList(mode, stateChoice->GetStringSelection());

    saveButton = new wxButton(panel, IdShireSave, T(texts::ShireSaveButton), wxPoint(50, 410), wxSize(120, 50));
    saveButton->SetFont(*Font13Bold);
    saveButton->SetToolTip(T(texts::ShireSaveTip));
    cancelButton =
        new wxButton(panel, IdShireCancel, T(texts::ShireCancelButton), wxPoint(330, 410), wxSize(120, 50));
    cancelButton->SetFont(*Font13Bold);
    cancelButton->SetToolTip(T(texts::ShireCancelTip));
    cancelButton->SetDefault();
}

void GetShireDialog::FillShireList(int fillMode, const wxString& state)
{
    if (shireList)
        shireList->Destroy();
    const long style = (fillMode == ShireModeActivated ? wxLB_MULTIPLE : wxLB_SINGLE) | wxLB_HSCROLL | wxLB_NEEDED_SB;
    shireList = new wxListBox(panel, IdShireList, wxPoint(220, 130), wxSize(250, 250), 0, nullptr, style,
                              wxDefaultValidator, wxT("listBox"));
    SetLabelText(promptLabel, ShirePrompt(fillMode));

    // A file without a usable list leaves the picker empty; the read names
    // why, once for each state of the file.
    const std::vector<ShireRow> rows = ReadShireList(state, orderRadio && orderRadio->GetSelection() == 1, nullptr);
    wxListBox* list = shireList;
    auto width = [list](const wxString& text) {
        int w = 0, h = 0;
        list->GetTextExtent(text, &w, &h);
        return w;
    };
    wxArrayString lines;
    for (const ShireRow& row : rows)
        lines.Add(ShireListLine(row, width));
    shireList->Append(lines);
    SetLabelText(countLabel, wxString::Format(T(texts::ShireCount), static_cast<int>(rows.size())));
    SetLabelText(selectedLabel, T(texts::ShireSelectedStart));
}

void GetShireDialog::OnListBox(wxCommandEvent&)
{
    selections.Clear();
    const int n = shireList->GetSelections(selections);
    // Reordering rebuilds the list and would drop the selections.
    if (mode == ShireModeActivated)
        orderRadio->Enable(n == 0);
    SetLabelText(selectedLabel, wxString::Format(T(texts::ShireSelected), n));
}

void GetShireDialog::OnRadioOrder(wxCommandEvent&) { FillShireList(mode, stateChoice->GetStringSelection()); }

void GetShireDialog::OnStateChoice(wxCommandEvent&)
{
    FillShireList(mode, stateChoice->GetStringSelection());
    orderRadio->Enable();
}

void GetShireDialog::OnButtonSave(wxCommandEvent&)
{
    selections.Clear();
    shireList->GetSelections(selections);
    if (selections.IsEmpty()) {
        wxBell();
        return;
    }
    std::sort(selections.begin(), selections.end());
    wxArrayString lines;
    for (int index : selections)
        lines.Add(shireList->GetString(index));
    if (result)
        *result = ShireCodesOfLines(lines);
    FinishDialog(this, DialogRebuild);
}

