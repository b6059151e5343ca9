/*
 * Shows the dialog in which the operator picks a field-day listing, looks at it and imports it.
 * ShowZqTextImport constructs the dialog, lets DoZQTextImport create the controls and then runs it
 * modally, and the handlers rely on that order because they use pathText. The path box is the one
 * source of the file name: Browse writes it, View and Import read it. The import itself, with its
 * questions and messages, is done by ImportZqTextLog.
 */
#include "outputs/zqfd_import_ui.h"

#include "contests/contest_table.h"
#include "core/clock.h"
#include "core/fonts_ui.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/zqfd_import.h"
#include "review/review_hooks.h"
#include "scoring/scans_ui.h"
#include "core/import_progress_ui.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

enum { IdCancel = 6229, IdViewImport = 6230, IdBrowse = 6231, IdImportFile = 6232 };

wxString W(const char* text) { return wxString::FromUTF8(text); }

// The buttons share x 190 and width 120, so their middle is at 250, half the dialog's width of
// 500.
wxButton* MakeButton(wxWindow* parent, int id, const char* label, int y, int height, const char* tip)
{
    wxButton* button = new wxButton(parent, id, W(label), wxPoint(190, y), wxSize(120, height));
    button->SetToolTip(W(tip));
    return button;
}

}  // namespace

int ShowZqTextImport(wxWindow* parent)
{
    ZQTextImport dialog(parent);
    dialog.DoZQTextImport();
    return dialog.ShowModal();
}

ZQTextImport::ZQTextImport(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::ZqImpTitle), wxDefaultPosition, wxSize(500, 550),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // The handlers are bound to the dialog by id, so this can be done before the buttons exist;
    // their events travel up to the parent.
    Bind(wxEVT_BUTTON, &ZQTextImport::OnCancel, this, IdCancel);
    Bind(wxEVT_BUTTON, &ZQTextImport::OnButtonBrowse, this, IdBrowse);
    Bind(wxEVT_BUTTON, &ZQTextImport::OnButtonViewImport, this, IdViewImport);
    Bind(wxEVT_BUTTON, &ZQTextImport::OnButtonImport, this, IdImportFile);
    Bind(wxEVT_CHAR_HOOK, &ZQTextImport::OnImportCharHook, this);
}

void ZQTextImport::DoZQTextImport()
{
    // Controls take the dialog's font when they are created, so the font is switched between them:
    // bold for heading, labels and buttons, normal for the path box. Moving a line across a
    // SetFont changes its look.
    const wxFont normal = GetFont();
    if (Font13Bold && Font13Bold->IsOk())
        SetFont(*Font13Bold);
    const wxString heading = W(texts::ZqImpHeading);
    // Centred on x 250 by its drawn width: a heading 300 wide starts at 100. The width must be
    // measured in the font that is set at this point.
    MakeLabel(this, heading, wxPoint(250 - DrawnTextWidth(this, heading, GetFont()) / 2, 20));
    const wxFont bold = GetFont();
    SetFont(normal);
    pathText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(130, 240), wxSize(240, 25));
    pathText->SetToolTip(W(texts::ZqImpPathTip));
    SetFont(bold);
    browseButton = MakeButton(this, IdBrowse, texts::ZqImpBrowse, 275, 40, texts::ZqImpBrowseTip);
    viewImportButton = MakeButton(this, IdViewImport, texts::ZqImpView, 325, 40, texts::ZqImpViewTip);
    importFileButton = MakeButton(this, IdImportFile, texts::ZqImpFile, 380, 40, texts::ZqImpFileTip);
    MakeLabel(this, W(texts::ZqImpPathLabel), wxPoint(130, 200));
    MakeLabel(this, W(texts::ZqImpWarning), wxPoint(20, 80));
    cancelButton = MakeButton(this, IdCancel, texts::ZqImpCancel, 450, 50, texts::ZqImpCancelTip);
    // Enter then falls to Cancel by default and does not start an import.
    cancelButton->SetDefault();
    SetFont(normal);
}

void ZQTextImport::OnImportCharHook(wxKeyEvent& event) { OutputCharHook(this, event, texts::ZqImpHelpPage); }

void ZQTextImport::OnButtonBrowse(wxCommandEvent&)
{
    // The working directory is put back after the picker, whether a file was chosen or not, so
    // that relative paths elsewhere keep their meaning.
    const wxString cwd = wxGetCwd();
    wxFileDialog picker(this, W(texts::ZqImpSelect), importDir, importFile, W(texts::ZqImpFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (picker.ShowModal() == wxID_OK) {
        const wxFileName chosen(picker.GetPath());
        // Folder and name are kept apart so that the next Browse opens where this one ended.
        // Cancelling the picker changes neither these nor the path box.
        importDir = chosen.GetPath();
        importFile = chosen.GetFullName();
        pathText->SetValue(chosen.GetFullPath());
    }
    wxSetWorkingDirectory(cwd);
}

void ZQTextImport::OnButtonViewImport(wxCommandEvent&)
{
    wxString path = pathText->GetValue();
    path.Trim(true);
    // An empty or blank path does nothing, without a message.
    if (!path.empty())
        ShowTextFile(this, path, W(texts::ZqImpViewTitle), false);
}

void ZQTextImport::OnButtonImport(wxCommandEvent&)
{
    // The dialog stays open; the import says what it did.
    ImportProgressDialog progress;
    // The outcome and the count are not needed here, as the import tells the operator itself. The
    // lambda holds `progress` by reference, which is sound because it is called before
    // ImportZqTextLog returns.
    ImportZqTextLog(
        pathText->GetValue(), CurrentClock().NowSeconds(), nullptr,
        [&progress](const ContestDescriptor& contest, const wxString& band) {
            // The progress window is closed before the scoring pass starts, so the two are not
            // shown together.
            progress.Close();
            ScanDups scan(contest, band);
        },
        progress.Progress());
}
