/*
 * Runs the form that brings an ADIF file into the log and writes the log out as one.
 * ShowAdifDialog makes the dialog, has DoADIF create the controls, and only then shows it, because
 * the handlers read those controls through member pointers. Import and export gather the fields
 * into a request or choice and leave the file and database work to RunAdifImport and
 * ExportAdifLog. Picking and viewing files go through two static function objects. A handler that
 * ends the dialog passes FinishDialog a result, which tells the opener whether the log must be
 * shown anew.
 */
#include "exchange/adif_dialog_ui.h"

#include "review/review_hooks.h"

#include "core/asker.h"
#include "core/clock.h"
#include "core/config_record.h"
#include "core/core_texts.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/fonts_ui.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/contest_table.h"
#include "exchange/adif_import.h"
#include "exchange/adif_tables.h"
#include "exchange/adif_texts.h"
#include "exchange/adif_writer.h"
#include "scoring/scans_ui.h"
#include "core/import_progress_ui.h"
#include "core/label_ui.h"
#include "core/help_controller_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <memory>

using namespace texts;

namespace {

wxString PickFile(wxWindow* parent, const wxString& message, const wxString& folder, const wxString& file,
                  const wxString& wildcard)
{
    wxFileDialog picker(parent, message, folder, file, wildcard, wxFD_OPEN);
    return picker.ShowModal() == wxID_OK ? picker.GetPath() : wxString();
}

// A text file in the program's viewer, without editing.
void ViewFile(wxWindow* parent, const wxString& path, const wxString& title)
{
    ShowTextFile(parent, path, title, false);
}

// A settings key of the contest's group.
struct GroupKey {
    // The stored path is a format pattern; the running contest's number is put into it, so each
    // contest keeps its own values.
    explicit GroupKey(const SettingKey& key)
        : path(wxString::Format(wxString::FromUTF8(key.path), static_cast<int>(Shell().ContestNumber)).utf8_str()),
          key{path.c_str(), key.defaultValue}
    {
    }
    // Must stay declared before key: members are initialised in declaration order, and key points
    // into this text. A copied GroupKey would still point into the text of the object it was
    // copied from.
    std::string path;
    SettingKey key;
};

}  // namespace

// Both are static, so replacing one changes it for every ADIFDialog.
ADIFDialog::FilePicker ADIFDialog::filePicker = PickFile;
ADIFDialog::FileViewer ADIFDialog::fileViewer = ViewFile;

wxBEGIN_EVENT_TABLE(ADIFDialog, SmallDialog)
    EVT_BUTTON(IdAdifCreate, ADIFDialog::ExportAdif)
    EVT_BUTTON(IdAdifImport, ADIFDialog::ImportAdif)
    EVT_BUTTON(IdAdifCancel, ADIFDialog::OnCancel)
    EVT_BUTTON(IdAdifViewExport, ADIFDialog::OnButtonViewExport)
    EVT_BUTTON(IdAdifViewImport, ADIFDialog::OnButtonViewImport)
    EVT_BUTTON(IdAdifBrowse, ADIFDialog::OnButtonBrowse)
    EVT_CHECKBOX(IdAdifExportAll, ADIFDialog::OnCheckExportAll)
    EVT_CHAR_HOOK(ADIFDialog::OnAdifCharHook)
wxEND_EVENT_TABLE()

ADIFDialog::ADIFDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(AdifTitle), wxDefaultPosition, wxSize(700, 600),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    Centre(wxBOTH);
    panel = this;
}

// Which controls exist depends on the contest: importFromRadio needs adifAlsoImports, and the
// check box and date field need stationLog. The pointers of the others stay null. The handlers
// take their contest from Shell() and not from Config() as here, so they test the pointers too.
void ADIFDialog::DoADIF()
{
    wxWindow* p = panel;
    // The dialog's own font: the controls' face.
    const wxFont saved = FontGui ? *FontGui : GetFont();
    SetFont(saved);
    const ContestDescriptor& contest = DescriptorOf(Config().cf_ContestNo);
    // Places a heading by its middle: half the drawn width is taken from the centre, so a text 200
    // wide centred on 350 starts at x = 250. The width is measured in the same font the label
    // gets.
    const auto centred = [p](const char* text, int centre, int y) {
        const wxString t = T(text);
        return MakeLabel(p, t, wxPoint(centre - DrawnTextWidth(p, t, *Font13Bold) / 2, y), Font13Bold);
    };
    const auto button = [p](int id, const char* label, const wxPoint& at, const wxSize& size, const char* tip) {
        auto* b = new wxButton(p, id, T(label), at, size);
        b->SetFont(*Font13Bold);
        b->SetToolTip(T(tip));
        return b;
    };
    const auto choices = [](const char* const* items, int n) {
        wxArrayString list;
        for (int i = 0; i < n; ++i)
            list.Add(T(items[i]));
        return list;
    };

    SetFont(*Font13Bold);
    centred(AdifHeading, 350, 20);
    centred(AdifImportHeading, 170, 50);
    if (contest.adifAlsoImports != 0) {
        MakeLabel(p, T(AdifImportFrom), wxPoint(40, 100), Font13Bold);
        MakeLabel(p, T(AdifMatchingShort), wxPoint(40, 180), Font13Bold);
        // The order of the items matters: ImportAdif takes index 0 as the VHF-UHF choice. One row
        // is specified, so the items stand side by side.
        importFromRadio = new wxRadioBox(p, wxID_ANY, wxString(), wxPoint(40, 120), wxSize(250, -1),
                                         choices(ImportFromChoices, 2), 1, wxRA_SPECIFY_ROWS);
        importFromRadio->SetFont(*Font11);
    } else {
        MakeLabel(p, T(AdifMatchingLong), wxPoint(40, 160), Font13Bold);
    }
    // The selected index is cast straight to AdifMatch in ImportAdif, so the order of MatchChoices
    // must follow the values of that enum.
    matchRadio = new wxRadioBox(p, wxID_ANY, wxString(), wxPoint(40, 200), wxSize(250, -1), choices(MatchChoices, 3),
                                1, wxRA_SPECIFY_ROWS);
    matchRadio->SetFont(*Font11);
    MakeLabel(p, T(AdifImportPath), wxPoint(40, 260), Font13Bold);
    importPathText = new wxTextCtrl(p, wxID_ANY, wxString(), wxPoint(40, 280), wxSize(250, 25));
    importPathText->SetFont(saved);
    importPathText->SetToolTip(T(AdifImportPathTip));
    browseButton = button(IdAdifBrowse, AdifBrowse, wxPoint(120, 330), wxSize(120, 40), AdifBrowseTip);
    viewImportButton = button(IdAdifViewImport, AdifViewImport, wxPoint(120, 380), wxSize(120, 40), AdifViewImportTip);
    importButton = button(IdAdifImport, AdifImportButton, wxPoint(120, 430), wxSize(120, 50), AdifImportButtonTip);
    new wxStaticLine(p, wxID_ANY, wxPoint(5, 90), wxSize(685, 3), wxLI_HORIZONTAL);
    new wxStaticLine(p, wxID_ANY, wxPoint(340, 90), wxSize(3, 400), wxLI_VERTICAL);
    centred(AdifExportHeading, 525, 50);
    MakeLabel(p, T(AdifExportName), wxPoint(390, 350), Font13Bold);
    exportNameText = new wxTextCtrl(p, wxID_ANY, wxString(), wxPoint(390, 370), wxSize(230, 25));
    exportNameText->SetFont(*Font13Bold);
    // ChangeValue, unlike SetValue, sends no text event.
    exportNameText->ChangeValue(T(AdifExportNameDefault));
    exportNameText->SetToolTip(T(AdifExportNameTip));
    MakeLabel(p, T(AdifOverwriteNote), wxPoint(370, 405), &saved);
    createButton = button(IdAdifCreate, AdifCreateButton, wxPoint(450, 430), wxSize(120, 50), AdifCreateButtonTip);
    if (contest.stationLog) {
        MakeLabel(p, T(AdifExportAllNote), wxPoint(360, 105), Font13Bold);
        exportAllCheck = new wxCheckBox(p, IdAdifExportAll, T(AdifExportAll), wxPoint(420, 215));
        exportAllCheck->SetFont(*Font13Bold);
        exportAllCheck->SetToolTip(T(AdifExportAllTip));
        MakeLabel(p, T(AdifExportFromDate), wxPoint(380, 255), Font13Bold);
        exportDateText = new wxTextCtrl(p, wxID_ANY, wxString(), wxPoint(420, 280), wxSize(130, 25));
        exportDateText->SetFont(*Font13Bold);
    } else {
        MakeLabel(p, T(AdifWarning), wxPoint(360, 105), Font13Bold);
        MakeLabel(p, T(AdifPurpose), wxPoint(360, 250), Font8Light);
    }
    cancelButton = button(IdAdifCancel, AdifCancel, wxPoint(290, 500), wxSize(120, 50), AdifCancelTip);
    // Enter on the form presses Cancel by default, so it starts neither an import nor an export.
    cancelButton->SetDefault();
    SetFont(saved);
}

// The starting folder is the one already picked in this dialog, else the one stored for the
// contest, else the working directory. Without settings the picker still works, but the choice
// lasts only as long as the dialog.
void ADIFDialog::OnButtonBrowse(wxCommandEvent&)
{
    const wxString working = wxGetCwd();
    GroupKey folderKey(Key::AdifImportFolder), fileKey(Key::AdifImportFile);
    Settings* settings = Shell().AppConfig;
    if (importDir.empty())
        importDir = settings && settings->Exists(folderKey.key) ? settings->Read(folderKey.key) : working;
    if (importFile.empty() && settings)
        importFile = settings->Read(fileKey.key);
    const wxString chosen = filePicker(this, T(AdifSelectImport), importDir, importFile, T(AdifWildcard));
    if (!chosen.empty()) {
        const wxFileName name(chosen);
        // The volume is asked for because the folder alone would lose the drive: C:\logs\a.adi is
        // kept as C:\logs and a.adi.
        importDir = name.GetPath(wxPATH_GET_VOLUME);
        importFile = name.GetFullName();
        importPathText->SetValue(chosen);
        if (settings) {
            settings->Write(folderKey.key, importDir);
            settings->Write(fileKey.key, importFile);
        }
    }
    // A file dialog can change the process's working directory, which would shift every relative
    // path, so it is put back after a cancelled pick as well.
    wxSetWorkingDirectory(working);
}

void ADIFDialog::OnButtonViewImport(wxCommandEvent&)
{
    const wxString path = Trimmed(importPathText->GetValue());
    if (path.empty()) {
        wxBell();
        importPathText->SetFocus();
        return;
    }
    fileViewer(this, path, T(AdifImportView));
}

// Ticking the box empties and locks the date, so the form never shows a start date that ExportAdif
// would ignore. Unticking unlocks the field but does not bring the old date back.
void ADIFDialog::OnCheckExportAll(wxCommandEvent&)
{
    if (!exportAllCheck || !exportDateText)
        return;
    if (exportAllCheck->GetValue()) {
        exportDateText->Clear();
        exportDateText->Enable(false);
    } else {
        exportDateText->Enable(true);
    }
}

void ADIFDialog::OnAdifCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        FinishDialog(this, DialogClosed);
        break;
    case WXK_F1:
        if (HelpController)
            HelpController->Display(T(AdifHelpPage));
        break;
    default:
        // The hook sees keys before the focused control does; without Skip nothing could be typed
        // into the fields.
        event.Skip();
        break;
    }
}

// Exports by the choices on the right half. A bad date, a cancelled database access or a file that
// can't be written returns early and leaves the dialog open for another try.
void ADIFDialog::ExportAdif(wxCommandEvent&)
{
    wxBusyCursor busy;
    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    AdifExportChoice choice;
    if (contest.stationLog && exportAllCheck && exportDateText) {
        choice.all = exportAllCheck->GetValue();
        const wxString date = exportDateText->GetValue();
        // An unticked box with an empty date is accepted and leaves fromDate at its default; only
        // a date that was typed is checked.
        if (!choice.all && !date.empty()) {
            if (!IsValidDate(date)) {
                CurrentAsker().Ask(T(AdifBadStartDate), T(AdifExportCaption), AskOk | AskIconError);
                exportDateText->SetFocus();
                return;
            }
            choice.fromDate = date;
        }
    }
    // Kept in a member because OnButtonViewExport takes the path from there.
    exportPath = AdifExportPath(exportNameText->GetValue());
    AdifHeaderInfo header;
    header.programVersion = T(ProgramVersion);
    header.logbookSource = Shell().ContestFolder;
    header.contestName = GetField(Config().cf_Contest);
    header.now = UtcFromMillis(CurrentClock().NowMillis());
    AdifExportResult result;
    try {
        result = ExportAdifLog(exportPath, contest, choice, header);
    } catch (const ContestDbCancelled&) {
        return;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("adif"), __LINE__);
    }
    if (!result.written) {
        CurrentAsker().Ask(T(AdifCannotCreate), T(AdifCreateCaption), AskOk);
        return;
    }
    const wxString question =
        T(AdifExportDone) + exportPath + T(AdifExportDoneTail) + T(AdifViewQuestion);
    if (CurrentAsker().Ask(question, T(AdifExportDoneCaption), AskYesNo) == Answer::Yes) {
        wxCommandEvent view;
        // Called directly with a blank event, which the handler doesn't look at. It also ends the
        // dialog, whereas answering No leaves it open.
        OnButtonViewExport(view);
    }
}

void ADIFDialog::OnButtonViewExport(wxCommandEvent&)
{
    fileViewer(this, exportPath, T(AdifExportView));
    FinishDialog(this, DialogClosed);
}

// Passes the left half's choices to RunAdifImport, which asks its own questions and shows its own
// messages; here only an empty path and database errors are dealt with.
void ADIFDialog::ImportAdif(wxCommandEvent&)
{
    const wxString typed = importPathText->GetValue();
    if (Trimmed(typed).empty()) {
        wxBell();
        importPathText->SetFocus();
        return;
    }
    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    AdifImportRun run;
    {
        // The inner block destroys the progress window before the dialog itself can be finished
        // below.
        ImportProgressDialog progress;
        AdifImportRequest request;
        request.path = typed;
        request.match = static_cast<AdifMatch>(matchRadio->GetSelection());
        // When true, RunAdifImport also accepts the other contest's id without asking and applies
        // the same-day rule.
        request.vhfUhfChosen = contest.adifAlsoImports != 0 && importFromRadio && importFromRadio->GetSelection() == 0;
        request.progress = progress.Progress();
        // Called once the records are committed and before the counts message, so closing the
        // progress window first keeps it out of the way of both. Capturing by reference works
        // because RunAdifImport makes the call before it returns.
        request.rescore = [&progress, &contest] {
            progress.Close();
            ScanDups scan(contest, wxT("All"));
        };
        try {
            run = RunAdifImport(request);
        } catch (const wxSQLite3Exception& e) {
            // Database errors arrive here unless they were busy errors that the user chose to
            // retry. The progress window is closed first so that it doesn't stand over the report.
            progress.Close();
            ReportException(e, wxT("adif"), __LINE__);
        }
    }
    // After any other outcome, such as a refused, cancelled or unreadable file, the dialog stays
    // open with its fields as they were.
    if (run.outcome == AdifImportOutcome::Imported)
        FinishDialog(this, DialogRebuild);
}

int ShowAdifDialog(wxWindow* parent)
{
    ADIFDialog dialog(parent);
    dialog.DoADIF();
    return dialog.ShowModal();
}
