/*
 * Lays out the backup dialog by fixed positions and passes its buttons on to the functions that
 * read and write the settings. The constructor copies the stored values into members and DoBackCf
 * makes the controls from them; only then may the dialog be shown, since the button handlers use
 * the control pointers without a test. Browse changes just the text field, while Save and Delete
 * change the settings and end the dialog when the called function returns true.
 */
#include "config/backcf_ui.h"

#include "config/backcf.h"
#include "config/config_more_texts.h"
#include "core/asker.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/label_ui.h"
#include "core/help_controller_ui.h"
#include "core/shell_state.h"
#include "core/text_field.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

using namespace page_texts;

namespace {

// Cancelling gives an empty text, which OnButtonBrowse takes as "leave the field alone".
wxString PickFolder(wxWindow* parent, const wxString& title, const wxString& start)
{
    wxDirDialog picker(parent, title, start);
    return picker.ShowModal() == wxID_OK ? picker.GetPath() : wxString();
}

wxArrayString Rows(const PickList& list)
{
    wxArrayString out;
    for (const wxString& r : list.Rows())
        out.Add(r);
    return out;
}

void Beep() { wxBell(); }

}  // namespace

// The picker is shared by all dialogs of this class and can be exchanged; an empty one makes
// Browse act as if the operator had cancelled.
BackCfDialog::FolderPicker BackCfDialog::folderPicker = PickFolder;

wxBEGIN_EVENT_TABLE(BackCfDialog, SmallDialog)
    EVT_BUTTON(IdBackCfSave, BackCfDialog::OnButtonSave)
    EVT_BUTTON(IdBackCfCancel, BackCfDialog::OnCancel)
    EVT_BUTTON(IdBackCfBrowse, BackCfDialog::OnButtonBrowse)
    EVT_BUTTON(IdBackCfDelete, BackCfDialog::OnButtonDelete)
    EVT_CHAR_HOOK(BackCfDialog::OnBackCfCharHook)
wxEND_EVENT_TABLE()

BackCfDialog::BackCfDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(BackupTitle), wxDefaultPosition, wxSize(600, 450), wxDEFAULT_DIALOG_STYLE)
{
    ctrlParent = this;
    // Without a settings object the four texts stay empty, and InitialBackupDialog turns them into
    // its defaults.
    if (const Settings* settings = Shell().AppConfig) {
        const BackupSettings stored = ReadBackupSettings(*settings);
        backupPath = stored.path;
        periodLabel = stored.periodLabel;
        typeLabel = stored.typeLabel;
        bellField = stored.bellField;
    }
}

BackCfDialog::~BackCfDialog() = default;

// To be called once: the controls are made with `new` and deleted by their parent window, so a
// second call would lay a second set over the first.
void BackCfDialog::DoBackCf()
{
    const wxFont saved = GetFont();
    // Controls take over the dialog's font unless they get their own, so the bold font is set
    // while building and put back before the last label.
    SetFont(*Font13Bold);
    wxWindow* const p = ctrlParent;

    MakeLabel(p, T(BackupFolderLabel), wxPoint(100, 20));
    pathText = new wxTextCtrl(p, wxID_ANY, wxEmptyString, wxPoint(100, 55), wxSize(300, 25));
    pathText->SetFont(*Font11);
    // The three lines are centred; they take the smaller bold font where the
    // larger one would not fit the dialog's width.
    const int middle = GetClientSize().x / 2;
    int widest = 0;
    for (const char* line : {BackupLine1, BackupLine2, BackupLine3})
        widest = std::max(widest, DrawnTextWidth(p, T(line), *Font13Bold));
    // One line that is too wide switches all three, so they look alike. At a client width of 600 a
    // widest line of 580 still takes the larger font, one of 581 does not.
    const wxFont* lineFont = widest + 20 <= GetClientSize().x ? Font13Bold : Font11ArialBold;
    int y = 100;
    for (const char* line : {BackupLine1, BackupLine2, BackupLine3}) {
        const wxString text = T(line);
        MakeLabel(p, text, wxPoint(middle - DrawnTextWidth(p, text, *lineFont) / 2, y), lineFont);
        y += 20;
    }
    browseButton = new wxButton(p, IdBackCfBrowse, wxT("Browse"), wxPoint(420, 50), wxSize(80, 40));
    browseButton->SetToolTip(T(BackupBrowseTip));

    // Filled by position, so the order here must follow the members of BackupSettings; all are
    // strings, and a swap would compile.
    const BackupSettings stored{backupPath, periodLabel, typeLabel, bellField};
    const BackupDialogState state = InitialBackupDialog(stored, GetField(Config().cf_DbType));
    // With wxRA_SPECIFY_COLS the count is the number of columns, which puts all rows of the list
    // side by side.
    periodRadio = new wxRadioBox(p, wxID_ANY, T(BackupPeriodBox), wxPoint(100, 180), wxDefaultSize,
                                 Rows(BackupPeriodList), BackupPeriodList.count, wxRA_SPECIFY_COLS);
    periodRadio->SetSelection(state.period);
    typeRadio = new wxRadioBox(p, wxID_ANY, T(BackupTypeBox), wxPoint(100, 260), wxDefaultSize, Rows(BackupTypeList),
                               BackupTypeList.count, wxRA_SPECIFY_COLS);
    typeRadio->SetSelection(state.type);
    typeRadio->Enable(state.typeEnabled);
    pathText->ChangeValue(state.path);
    bellCheck = new wxCheckBox(p, wxID_ANY, T(BackupBell), wxPoint(370, 270));
    bellCheck->SetValue(state.bell);

    deleteButton = new wxButton(p, IdBackCfDelete, wxT("Delete"), wxPoint(100, 350), wxSize(90, 50));
    deleteButton->SetToolTip(T(BackupDeleteTip));
    saveButton = new wxButton(p, IdBackCfSave, wxT("Save"), wxPoint(255, 350), wxSize(90, 50));
    saveButton->SetToolTip(T(BackupSaveTip));
    cancelButton = new wxButton(p, IdBackCfCancel, wxT("Cancel"), wxPoint(420, 350), wxSize(90, 50));
    cancelButton->SetToolTip(T(BackupCancelTip));
    // The default button is the one Enter normally presses, here the one that changes no setting.
    cancelButton->SetDefault();

    SetFont(saved);
    MakeLabel(p, T(BackupAutostart), wxPoint(240, 310));
}

void BackCfDialog::OnButtonBrowse(wxCommandEvent&)
{
    // Remembered before the picker runs, as a folder dialog may change the working directory; it
    // is set back at the end whatever was chosen.
    const wxString cwd = wxGetCwd();
    wxString start = pathText->GetValue();
    start.Trim(true);
    if (start.empty() || !wxFileName::DirExists(start))
        start = cwd;
    const wxString chosen = folderPicker ? folderPicker(this, T(BackupPicker), start) : wxString();
    if (!chosen.empty()) {
        bool take = true;
        // Only "Yes" takes a folder that already holds a database; any other answer keeps the old
        // text. Nothing is stored before "Save".
        if (BackupFolderHasDatabase(chosen))
            take = CurrentAsker().Ask(T(BackupOverwrite), T(BackupOverwriteCaption), AskYesNo | AskIconQuestion) == Answer::Yes;
        if (take)
            pathText->ChangeValue(chosen);
    }
    wxSetWorkingDirectory(cwd);  // the settings file lies there
}

void BackCfDialog::OnButtonSave(wxCommandEvent&)
{
    Settings* settings = Shell().AppConfig;
    if (!settings)
        return;
    // The member takes the cleaned path even when saving is refused. SaveBackupSettings cleans the
    // raw text itself and does not depend on it.
    backupPath = CleanBackupPath(pathText->GetValue());
    if (SaveBackupSettings(*settings, pathText->GetValue(), periodRadio->GetStringSelection(),
                           typeRadio->GetStringSelection(), bellCheck->GetValue(), Beep))
        FinishDialog(this, DialogDone);
}

void BackCfDialog::OnButtonDelete(wxCommandEvent&)
{
    Settings* settings = Shell().AppConfig;
    // The dialog also ends when the deletion question is answered "No"; it stays open when no
    // folder was stored.
    if (settings && DeleteBackupSettings(*settings, Beep))
        FinishDialog(this, DialogDone);
}

void BackCfDialog::OnBackCfCharHook(wxKeyEvent& event)
{
    // Other keys must go on to the inherited handler, or whatever it does with them would be lost.
    if (event.GetKeyCode() == WXK_F1)
        OnHelp();
    else
        OnCharHook(event);
}

void BackCfDialog::OnHelp()
{
    if (HelpController)
        HelpController->Display(T(BackupHelpPage));
}

int RunBackCfDialog(wxWindow* parent)
{
    // The dialog can live on the stack because ShowModal returns only after it has ended.
    BackCfDialog dialog(parent);
    dialog.DoBackCf();
    return dialog.ShowModal();
}
