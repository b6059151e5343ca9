/*
 * Runs the dialog where the operator types a prefix, picks an entity and saves the pair; the
 * checks and the file work are left to the functions of dxprfx. DoDXPrfx creates the controls and
 * must run before a save, since the save handler uses the text field and the list without testing
 * them. A save or an edit in the viewer ends the dialog with DialogRebuild, a file error ends it
 * with DialogClosed, and missing input leaves it open. The viewer and the network counter are
 * installed from outside, and the dialog works without either.
 */
#include "core/dxprfx_ui.h"

#include "core/dialog_end_ui.h"
#include "core/dxprfx.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <utility>

namespace {

// The installed viewer must return this value after a save; with any other the file is not
// imported again.
constexpr int FileSavedByViewer = 5003;

TextFileViewer& Viewer()
{
    static TextFileViewer viewer;
    return viewer;
}

NetworkChangeCounter& ChangeCounter()
{
    static NetworkChangeCounter counter;
    return counter;
}

}  // namespace

void SetTextFileViewer(TextFileViewer viewer) { Viewer() = std::move(viewer); }

void SetNetworkChangeCounter(NetworkChangeCounter counter) { ChangeCounter() = std::move(counter); }

void CountNetworkChange()
{
    if (ChangeCounter())
        ChangeCounter()();
}

wxBEGIN_EVENT_TABLE(DXPrfxDialog, SmallDialog)
    EVT_BUTTON(IdPrefixSave, DXPrfxDialog::SavePrefix)
    EVT_BUTTON(IdPrefixView, DXPrfxDialog::OnButtonView)
    EVT_BUTTON(IdPrefixCancel, DXPrfxDialog::OnCancel)
    EVT_TEXT(IdPrefixText, DXPrfxDialog::OnPrefix)
wxEND_EVENT_TABLE()

DXPrfxDialog::DXPrfxDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(texts::PrefixDialogTitle), wxDefaultPosition, wxSize(640, 350)),
      prefixFile(PrefixFilePath())
{
    SetHelpPage(wxT("prefix.htm"));
}

void DXPrfxDialog::DoDXPrfx(const wxString& text)
{
    wxBusyCursor busy;
    const wxFont dialogFont = GetFont();

    MakeLabel(this, T(texts::PrefixFieldLabel), wxPoint(20, 30), Font13Bold);
    MakeLabel(this, T(texts::PrefixListHeading), wxPoint(140, 50), Font13Bold);
    prefixText = new wxTextCtrl(this, IdPrefixText, wxEmptyString, wxPoint(20, 90), wxSize(110, 25));
    prefixText->SetFont(*Font13Bold);
    prefixText->SetToolTip(T(texts::PrefixFieldTip));

    const wxArrayString entries = ReadEntityList();
    entityList = new wxListBox(this, wxID_ANY, wxPoint(140, 90), wxSize(350, 200), entries,
                               wxLB_SINGLE | wxLB_HSCROLL | wxLB_NEEDED_SB);
    entityList->SetFont(*Font11ArialBold);

    countLabel = MakeLabel(this, wxString::Format(T(texts::PrefixCountryCount), static_cast<int>(entries.size())),
                           wxPoint(250, 300), &dialogFont);

    saveButton = new wxButton(this, IdPrefixSave, T(texts::PrefixSaveButton), wxPoint(520, 150), wxSize(80, 40));
    saveButton->SetFont(*Font13Bold);
    saveButton->SetToolTip(T(texts::PrefixSaveTip));
    cancelButton =
        new wxButton(this, IdPrefixCancel, T(texts::PrefixCancelButton), wxPoint(520, 250), wxSize(80, 40));
    cancelButton->SetFont(*Font13Bold);
    cancelButton->SetToolTip(T(texts::PrefixCancelTip));
    // Enter then presses Cancel, so a save needs a deliberate press.
    cancelButton->SetDefault();

    viewButton = new wxButton(this, IdPrefixView, T(texts::PrefixViewButton), wxPoint(15, 250), wxSize(110, 30));
    viewButton->SetFont(dialogFont);
    // The label fits the button (within its frame): a smaller size of the
    // font where it needs one.
    const int labelRoom = 110 - 16;
    // The room is 94 pixels. The button measures with its own font, so each smaller size is set on
    // it before the next test. The loop stops at 6 points even if the label is still too wide.
    for (wxFont smaller = dialogFont;
         viewButton->GetTextExtent(viewButton->GetLabel()).x > labelRoom && smaller.GetPointSize() > 6;) {
        smaller.SetPointSize(smaller.GetPointSize() - 1);
        viewButton->SetFont(smaller);
    }
    viewButton->SetToolTip(T(texts::PrefixViewTip));
    // Decided once, as the dialog is built: there must be a file to show and a viewer to show it.
    viewButton->Enable(wxFileName::FileExists(prefixFile) && Viewer());

    // Drops what follows the first slash: "VK0QZX/P" starts as "VK0QZX".
    prefixText->ChangeValue(text.BeforeFirst(wxT('/')));  // no change event
}

void DXPrfxDialog::OnPrefix(wxCommandEvent&)
{
    if (!prefixText || !prefixText->IsModified())
        return;  // only the operator's edits are tidied
    const PrefixFieldEdit edit = FilterPrefixField(prefixText->GetValue(), prefixText->GetInsertionPoint());
    if (edit.bell)
        wxBell();
    // ChangeValue sends no event, so this handler does not call itself. It also clears the
    // modified flag, which MarkDirty sets again for the test above.
    if (edit.text != prefixText->GetValue()) {
        prefixText->ChangeValue(edit.text);
        prefixText->MarkDirty();
    }
    // Set last, because replacing the text moves the insertion point.
    prefixText->SetInsertionPoint(edit.insertionPoint);
}

void DXPrfxDialog::SavePrefix(wxCommandEvent&)
{
    // An empty entry stands for no selection; the save then tells the operator and returns
    // StayOpen.
    const wxString entry = entityList->GetSelection() == wxNOT_FOUND ? wxString() : entityList->GetStringSelection();
    // The leading colons pick the free function; without them the name would mean this method.
    const PrefixSaveOutcome outcome = ::SavePrefix(prefixText->GetValue(), entry);
    switch (outcome.result) {
    case PrefixSaveResult::StayOpen:
        return;
    case PrefixSaveResult::FileError:
        FinishDialog(this, DialogClosed);
        return;
    case PrefixSaveResult::Saved:
        if (outcome.countForNetwork)
            CountNetworkChange();  // the other stations refresh
        FinishDialog(this, DialogRebuild);
        return;
    }
}

void DXPrfxDialog::OnButtonView(wxCommandEvent&)
{
    if (!Viewer())
        return;
    if (Viewer()(this, prefixFile, T(texts::PrefixViewTitle)) == FileSavedByViewer) {
        // Imported before the dialog ends, so that the database is read anew by the time the
        // caller acts on DialogRebuild.
        ReimportPrefixFile();
        FinishDialog(this, DialogRebuild);
    }
}

