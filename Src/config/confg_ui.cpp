/*
 * The code builds and runs the modal contest set-up dialog around a private ContestConfig record.
 * DoCnfg loads that record, makes the lasting controls and has BuildPageModel turn record and
 * context into a page model, which MakePageControl turns into windows entry by entry. Handlers
 * first move the operator's choices into the record, let the rules change record and model, and
 * then either build the whole page again (RebuildPage) or remake just the entries that differ
 * (SyncPage). SaveConfig collects the windows' values and hands them to SaveConfiguration.
 * RunConfigDialog drives it all, making a fresh dialog for as long as the last one ended with
 * DialogRebuild.
 */
#include "config/confg_ui.h"

#include "config/backcf_ui.h"
#include "config/calendar.h"
#include "config/call_class.h"
#include "config/config_dialog.h"
#include "config/config_lists.h"
#include "config/config_save.h"
#include "config/config_texts.h"
#include "contests/contest_table.h"
#include "config/host_config.h"
#include "core/asker.h"
#include "core/dialog_end_ui.h"
#include "core/dbchk.h"
#include "core/dxccdb.h"
#include "core/fonts_ui.h"
#include "core/loctr_picker_ui.h"
#include "core/loctrs.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shire_picker_ui.h"
#include "core/shiredb.h"
#include "core/text_field.h"
#include "hardware/aerial.h"
#include "hardware/aerial_dialog_ui.h"
#include "hardware/hw_texts.h"
#include "hardware/rig_link.h"
#include "hardware/xvtr_dialog_ui.h"
#include "core/label_ui.h"
#include "core/master_host.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/help_controller_ui.h"
#include "core/shell_state.h"
#include "core/station_network.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/radiobox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <algorithm>

using namespace config_texts;

namespace {


// The cf_DbType text of a station that works on a host's database. It is compared with the
// record's field and also with the selected row of the database-type radio box, so the row text
// and the stored text must stay identical.
const wxChar* const RemoteType = wxT("Rmte");
// The top of the row of Help, Save Config and Cancel.
constexpr int ButtonRowY = 450;
const wxColour Blue(0, 0, 255);
const wxColour Red(255, 0, 0);

// A place far below the dialog's client area: the control exists and is
// read by Save, but is not seen.
constexpr int HiddenY = 2000;

// Width of "Contest:" once a contest is chosen: the longest name whole,
// clear of the " Mode " box of pages 15 and 16 at x 250.
constexpr int ChosenContestWidth = 210;
// Width of the category and station-type choices.
constexpr int ChoiceWidth = 180;

// The contest names end in blanks. The toolkit counts them in the room the
// chosen name needs and, short of that room, cuts the name itself with
// "...": the choice draws its names without them (it holds and gives them
// as they are).
void DrawNameWithoutTrailingBlanks(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* iter,
                                   gpointer column)
{
    // gtk_tree_model_get hands out a newly allocated copy of the string, so g_strchomp may shorten
    // it in place without touching the name held by the model. g_object_set takes its own copy,
    // which is why the string is freed here in the end. The column number travels inside the
    // user-data pointer.
    gchar* name = nullptr;
    gtk_tree_model_get(model, iter, GPOINTER_TO_INT(column), &name, -1);
    g_object_set(cell, "text", name ? g_strchomp(name) : name, nullptr);
    g_free(name);
}

// Installs the drawing function on the text renderers of the choice. It must run after the choice
// is created, since it works on the native combo box and its cells.
void ShowNamesUncut(wxChoice& choice)
{
    auto* combo = static_cast<GtkWidget*>(choice.GetHandle());
    // The toolkit answers -1 when the combo box has no entry text column set; the names are then
    // taken from column 0.
    const int column = std::max(0, gtk_combo_box_get_entry_text_column(GTK_COMBO_BOX(combo)));
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
    for (GList* cell = cells; cell; cell = cell->next)
        if (GTK_IS_CELL_RENDERER_TEXT(cell->data))
            gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(combo), GTK_CELL_RENDERER(cell->data),
                                               DrawNameWithoutTrailingBlanks, GINT_TO_POINTER(column), nullptr);
    // The list itself belongs to the caller, but the renderers in it belong to the combo box, so
    // just the list is freed.
    g_list_free(cells);
}

// May be null when the program has no settings store; the callers here test the result before they
// use it.
Settings* AppSettings() { return Shell().AppConfig; }

// Falls back to the key's built-in default without a settings store, so callers can use the text
// without a test of their own.
wxString Setting(const SettingKey& key)
{
    Settings* settings = AppSettings();
    return settings ? settings->Read(key) : wxString::FromUTF8(key.defaultValue);
}

// Without a settings store the value is dropped silently. The flush follows at once because a
// folder chosen with "Browse" ends this dialog, and the next one reads the same key again in
// DoCnfg.
void WriteSetting(const SettingKey& key, const wxString& value)
{
    if (Settings* settings = AppSettings()) {
        settings->Write(key, value);
        settings->Flush();
    }
}

// The default folder picker. An empty result means the operator cancelled, and the browse handlers
// then change nothing. The contest folder is asked for with mustExist false, the host folder with
// true.
wxString PickFolder(wxWindow* parent, const wxString& title, const wxString& start, bool mustExist)
{
    wxDirDialog picker(parent, title, start, mustExist ? wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST : wxDD_DEFAULT_STYLE);
    return picker.ShowModal() == wxID_OK ? picker.GetPath() : wxString();
}

wxArrayString Rows(const std::vector<wxString>& rows)
{
    wxArrayString out;
    for (const wxString& r : rows)
        out.Add(r);
    return out;
}

// A model entry without a positive id gets wxID_ANY, so its events match no entry of the event
// table; an entry with an id, such as 6063, keeps it and reaches its handler.
wxWindowID IdOf(const CtrlModel& m) { return m.id > 0 ? m.id : wxID_ANY; }

// A choice of the page, with the model's rows and selection.
wxChoice* MakeChoice(wxWindow* parent, const CtrlModel& m, const wxPoint& pos, int width)
{
    auto* choice = new wxChoice(parent, IdOf(m), pos, wxSize(width, -1), Rows(m.rows));
    // A selection outside the rows leaves the choice without a selected row: with three rows, 0 to
    // 2 select one, while -1 and 3 both become wxNOT_FOUND. SetSelection sends no event, so
    // filling a page does not start its handlers.
    choice->SetSelection(m.selected >= 0 && m.selected < static_cast<int>(m.rows.size()) ? m.selected : wxNOT_FOUND);
    if (!m.tooltip.empty())
        choice->SetToolTip(m.tooltip);
    return choice;
}

// A radio box with the model's rows, side by side or stacked.
wxRadioBox* MakeRadio(wxWindow* parent, const CtrlModel& m, const wxString& caption, const wxPoint& pos,
                      bool sideBySide, const wxSize& size = wxDefaultSize)
{
    const wxArrayString rows = Rows(m.rows);
    // The column count gives the layout: three rows side by side make three columns of one button,
    // while a stacked box has one column.
    auto* radio = new wxRadioBox(parent, IdOf(m), caption, pos, size, rows,
                                 sideBySide ? static_cast<int>(rows.size()) : 1, wxRA_SPECIFY_COLS);
    // An index out of range is left alone here, and the box then keeps the button the toolkit
    // selects by itself.
    if (m.selected >= 0 && m.selected < static_cast<int>(rows.size()))
        radio->SetSelection(m.selected);
    if (!m.tooltip.empty())
        radio->SetToolTip(m.tooltip);
    return radio;
}

// The locator row's label and field: the label's y, the field's y and width.
struct LocatorRowPlaces {
    int labelY, fieldY, fieldWidth;
};
// Standard and ButtonBelow share one set of places; they differ in where MakePageControl puts the
// button that adds locators.
LocatorRowPlaces LocatorRowOf(LocatorRowForm form)
{
    switch (form) {
    case LocatorRowForm::NarrowField: return {322, 362, 150};
    case LocatorRowForm::RaisedWide: return {312, 348, 280};  // a four-line note follows below
    case LocatorRowForm::Standard:
    case LocatorRowForm::ButtonBelow: break;
    }
    return {322, 362, 180};
}

// Makes an input field of the page. The id from the model decides which rewrite rule OnText
// applies to it, so one member such as exchText can serve as different fields on different pages.
msTextCtrl* MakeField(wxWindow* parent, const CtrlModel& m, const wxPoint& pos, int width)
{
    auto* field = new msTextCtrl(parent, IdOf(m), wxEmptyString, pos, wxSize(width, 25));
    field->SetFont(*Font11ArialBold);
    field->digitsOnly = m.digitsOnly ? 1 : 0;
    // ChangeValue sends no text event, unlike SetValue. With an event, OnText would run while the
    // page is still being built.
    field->ChangeValue(m.text);
    if (!m.tooltip.empty())
        field->SetToolTip(m.tooltip);
    return field;
}

// A check box given its own font is also sized by hand: the drawn width of its caption plus 30
// pixels, so a caption 100 pixels wide gets a box of 130.
wxCheckBox* MakeCheck(wxWindow* parent, const CtrlModel& m, const wxPoint& pos, const wxFont* font = nullptr)
{
    auto* check = new wxCheckBox(parent, IdOf(m), m.label, pos);
    if (font) {
        check->SetFont(*font);
        // Room for the caption in its own font beside the box.
        check->SetSize(wxSize(DrawnTextWidth(parent, m.label, *font) + 30, -1));
    }
    check->SetValue(m.ticked);
    if (!m.tooltip.empty())
        check->SetToolTip(m.tooltip);
    return check;
}

wxStaticText* ColouredLabel(wxWindow* parent, const wxString& text, const wxPoint& pos, const wxColour& colour)
{
    wxStaticText* label = MakeLabel(parent, text, pos);
    label->SetForegroundColour(colour);
    return label;
}

}  // namespace

// These static members are the dialog's replaceable links to pickers and sub-dialogs. Their users
// test them before the call, so one may be set empty: an empty folderPicker acts like a cancelled
// one, and an empty backupDialog or transverterDialog leaves its button disabled.
CnfgDialog::FolderPicker CnfgDialog::folderPicker = PickFolder;
CnfgDialog::SubDialog CnfgDialog::backupDialog = RunBackCfDialog;
CnfgDialog::SubDialog CnfgDialog::transverterDialog = RunTrnvtCfDialog;
CnfgDialog::SubDialog CnfgDialog::aerialDialog = RunApscoDialog;
// The result of LoadHostSetUp is dropped here. DoCnfg looks at hostLoaded_ afterwards, and a
// loader that leaves it false sends the dialog back to a local set-up.
std::function<void(CnfgDialog&)> CnfgDialog::loadHostConfig = [](CnfgDialog& dialog) { dialog.LoadHostSetUp(); };
// Empty by default; SaveConfig then asks with a text entry dialog of its own.
CommentAsker CnfgDialog::radarComment;
std::function<std::string()> CnfgDialog::mountTable = ReadMountTable;

// Connects the ids to the handlers. Several field ids share OnText, which picks the control and
// the rewrite rule by the id of the event. A new input field needs its id both here and in
// OnText's switch, otherwise its text is taken as typed.
wxBEGIN_EVENT_TABLE(CnfgDialog, wxDialog)
    EVT_CHOICE(IdCnfgContest, CnfgDialog::OnContestChoice)
    EVT_CHOICE(IdCnfgRebuild, CnfgDialog::BuildContestPage)
    EVT_CHOICE(IdCnfgCategory, CnfgDialog::OnCategoryChoice)
    EVT_CHOICE(IdCnfgStation, CnfgDialog::OnStationChoice)
    EVT_CHOICE(IdCnfgCountry, CnfgDialog::OnCountryChoice)
    EVT_TEXT(IdCnfgCallSign, CnfgDialog::OnCallSign)
    EVT_TEXT(FieldYearsLicenced, CnfgDialog::OnText)
    EVT_TEXT(FieldCqZone, CnfgDialog::OnText)
    EVT_TEXT(FieldItuZone, CnfgDialog::OnText)
    EVT_TEXT(FieldArrlState, CnfgDialog::OnText)
    EVT_TEXT(FieldStateCode, CnfgDialog::OnText)
    EVT_TEXT(FieldShire, CnfgDialog::OnText)
    EVT_TEXT(FieldLocator, CnfgDialog::OnText)
    EVT_RADIOBOX(IdCnfgLocation, CnfgDialog::OnRadioLocation)
    EVT_RADIOBOX(IdCnfgMode, CnfgDialog::OnRadioMode)
    EVT_RADIOBOX(IdCnfgDbType, CnfgDialog::OnRadioDbType)
    EVT_CHECKBOX(IdCnfgMultiOp, CnfgDialog::OnCheckBox)
    EVT_CHECKBOX(IdCnfgNetStat, CnfgDialog::OnCheckBox)
    EVT_CHECKBOX(IdCnfgClrEntry, CnfgDialog::OnCheckBox)
    EVT_CHECKBOX(IdCnfgAskSave, CnfgDialog::OnCheckBox)
    EVT_CHECKBOX(IdCnfgAutoOmniRig, CnfgDialog::OnCheckBox)
    EVT_BUTTON(IdCnfgHelp, CnfgDialog::OnButtonHelp)
    EVT_BUTTON(IdCnfgPocHelp, CnfgDialog::OnButtonHelp)
    EVT_BUTTON(IdCnfgSave, CnfgDialog::SaveConfig)
    EVT_BUTTON(IdCnfgCancel, CnfgDialog::OnButtonCancel)
    EVT_BUTTON(IdCnfgBrowseHost, CnfgDialog::OnButtonBrowseHost)
    EVT_BUTTON(IdCnfgBrowse, CnfgDialog::OnButtonBrowse)
    EVT_BUTTON(IdCnfgAddLctrs, CnfgDialog::OnButtonAddLctrs)
    EVT_BUTTON(IdCnfgShire, CnfgDialog::OnButtonShir)
    EVT_BUTTON(IdCnfgBackup, CnfgDialog::OnButtonBackup)
    EVT_BUTTON(IdCnfgHv, CnfgDialog::OnButtonHV)
    EVT_BUTTON(IdCnfgTrnvt, CnfgDialog::OnButtonTrnvt)
    EVT_BUTTON(IdCnfgOmniRig, CnfgDialog::ToggleOmniRig)
    EVT_CHAR_HOOK(CnfgDialog::OnCharHook)
    EVT_RIGHT_UP(CnfgDialog::OnRightUp)
    EVT_CLOSE(CnfgDialog::OnCloseBox)
wxEND_EVENT_TABLE()

CnfgDialog::CnfgDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, T(DialogTitle), wxDefaultPosition, wxSize(770, 580), wxDEFAULT_DIALOG_STYLE,
               wxT("dialog"))
{
    ctrlParent = this;
    Centre(wxBOTH);
}

CnfgDialog::~CnfgDialog() = default;

// ---------------------------------------------------------------------------
// Building the dialog

int CnfgDialog::DoCnfg(int previous)
{
    // The code with which the previous showing ended. DialogRebuild means this dialog replaces one
    // that closed itself, for example after a new contest folder was chosen, and some controls are
    // disabled further down for that case.
    prevResult = previous;
    savedFont = GetFont();

    SetFont(*Font16Bold);
    const wxString heading = T(DialogHeading);
    // Centres the heading on x 385, half of the dialog's width of 770: a heading drawn 200 pixels
    // wide starts at x 285.
    headingLabel = MakeLabel(ctrlParent, heading, wxPoint(385 - DrawnTextWidth(ctrlParent, heading, *Font16Bold) / 2, 10));
    SetFont(*Font11ArialBold);

    // The handlers work on this private record, so their changes do not reach the running Config()
    // by themselves. The automatic Omni-Rig tick is the exception: OnCheckBox writes it to both.
    ownRecord_ = std::make_unique<ContestConfig>();
    ownRecord_->Clear();
    record = ownRecord_.get();

    contestFolder = Trimmed(Setting(Key::SelectConfigPath));
    // Two folders are kept apart from here on. contestFolder holds this station's own set-up,
    // while dbFolder is where the log is counted and a host's set-up is read. They are equal for a
    // local station and differ once a reachable host is in use.
    if (ReadDialogRecord(contestFolder, *record)) {
        dbFolder = contestFolder;
        if (GetField(record->cf_DbType) == RemoteType) {
            // A host that cannot be reached is told about and the dialog
            // opens as a local set-up, so the operator can choose again.
            const wxString host = GetField(record->cf_HostFolder);
            // The host counts as reachable when its log database file can be seen, not merely when
            // the folder exists.
            if (wxFileName::FileExists(wxFileName(host, wxT("QuonLog.db3")).GetFullPath()))
                dbFolder = host;
            else
                OpenRemoteSetUp(host, *record);
        }
    } else {
        SetDialogDefaults(*record);
        dbFolder = contestFolder;
    }

    MakeCommonControls();

    const int row = InitialContestRow(*record);
    // The selected row, contestName and contestNo describe the same contest and must change
    // together. Selecting a row from code sends no event, so the page is built explicitly below.
    contestChoice->SetSelection(row);
    contestName = ContestChoiceList().Row(row);
    contestNo = ContestNumberOf(contestName);
    RebuildPage();

    // "Backup" and its hint.
    SetFont(*Font13Bold);
    backupButton = new wxButton(ctrlParent, IdCnfgBackup, T(BackupLabel), wxPoint(20, 20), wxSize(70, 40));
    // Contest names are held padded with trailing blanks, so the "no contest" name is padded too
    // before it is compared.
    if (GetField(record->cf_Contest) == wxString::FromUTF8(PaddedContestName(NoContestNumber)) || !backupDialog)
        backupButton->Disable();
    // Labels take the dialog's font as it is when they are made: the
    // toolkit draws one given the default font in its parent's font.
    SetFont(FontWindow ? *FontWindow : savedFont);
    MakeLabel(ctrlParent, T(SaveFirstHint), wxPoint(25, 5));

    MakeRigBlock();

    if (DescriptorOf(contestNo).offersAskSave) {
        SetFont(*Font11);
        askSaveCheck = new wxCheckBox(ctrlParent, IdCnfgAskSave, T(AskSaveLabel), wxPoint(660, 50));
        // A stored interval other than zero shows the tick with its number field. The blank-save
        // tick occupies the same corner of the dialog and gives way to it, as it does in
        // OnCheckBox.
        if (record->cf_AskSave != 0) {
            askSaveCheck->SetValue(true);
            MakeAskSaveField(wxPoint(690, 70), wxPoint(660, 90), record->cf_AskSave);
            Drop(blnkSaveCheck);
        }
    }

    // After a rebuild the post-contest tick is cleared and cannot be set, and the backup and
    // transverter buttons are disabled along with it. This happens on pages that have the
    // post-contest tick; the locator button is handled separately because it belongs to other
    // pages too.
    if (prevResult == DialogRebuild) {
        if (postContestCheck) {
            postContestCheck->SetValue(false);
            postContestCheck->Disable();
            backupButton->Disable();
            if (trnvtButton)
                trnvtButton->Disable();
        }
        if (addLctrsButton)
            addLctrsButton->Disable();
    }

    SetFont(*Font13Bold);
    helpButton = new wxButton(ctrlParent, IdCnfgHelp, T(HelpLabel), wxPoint(100, ButtonRowY), wxSize(120, 50));
    helpButton->SetToolTip(T(HelpTooltip));
    saveButton = new wxButton(ctrlParent, IdCnfgSave, T(SaveLabel), wxPoint(325, ButtonRowY), wxSize(120, 50));
    saveButton->SetToolTip(T(SaveTooltip));
    saveButton->SetDefault();
    cancelButton = new wxButton(ctrlParent, IdCnfgCancel, T(CancelLabel), wxPoint(560, ButtonRowY), wxSize(120, 50));
    cancelButton->SetToolTip(T(CancelTooltip));
    SetFont(savedFont);

    callSignText->ChangeValue(InitialCallSign(*record, Setting(Key::GlobalCallSign)));
    callSignText->SetInsertionPointEnd();
    callSignText->SetFocus();
    // ChangeValue above sent no event, so the handler is run by hand for the initial call. It has
    // to come after the buttons are made, because the outcome may enable or disable "Save Config".
    // The event has no source object, so windows dropped on the way are destroyed directly.
    wxCommandEvent typed(wxEVT_TEXT, IdCnfgCallSign);
    OnCallSign(typed);

    if (GetField(record->cf_DbType) == RemoteType) {
        if (loadHostConfig)
            loadHostConfig(*this);
        // The loader reports through hostLoaded_. When it is still false, the record, dbFolder and
        // page are all taken back to the local set-up together; changing just one would leave the
        // page counting contacts in the host's folder.
        if (!hostLoaded_) {
            // The host refused its set-up: back to a local one.
            LeaveRemoteSetUp(*record, wxT("Locl"));
            dbFolder = contestFolder;
            RebuildPage();
        }
    }
    if (GetField(record->cf_DbType) != RemoteType) {
        // From here on BuildContestPage and SyncPage apply the logged-contacts lock again to the
        // windows they make. The flag is set after the first call has been handled, so the lock
        // works on the finished page. A remote station is locked by the host's rules instead.
        lockApplied = true;
        ApplyLock();
    }
    return DialogDone;
}

// Makes the controls that outlive a change of page: DestroyPage does not touch them. callSignText
// and contestChoice must exist before the first RebuildPage, because MakeContext reads the one and
// BuildContestPage sets the other.
void CnfgDialog::MakeCommonControls()
{
    MakeLabel(ctrlParent, T(FolderLabelLine1), wxPoint(40, 65));
    MakeLabel(ctrlParent, T(FolderLabelLine2), wxPoint(40, 80));
    browseButton = new wxButton(ctrlParent, IdCnfgBrowse, T(BrowseLabel), wxPoint(160, 65), wxSize(75, 30));
    browseButton->SetToolTip(T(BrowseTooltip));
    if (!contestFolder.empty()) {
        folderText = ColouredLabel(ctrlParent, contestFolder, wxPoint(245, 70), Blue);
    } else {
        folderText = ColouredLabel(ctrlParent, T(NoFolderHint), wxPoint(245, 70), Red);
        helpHint = ColouredLabel(ctrlParent, T(HelpHint), wxPoint(80, 340), Blue);
    }

    MakeLabel(ctrlParent, T(CallSignLabel), wxPoint(40, 265));
    callSignText = new wxTextCtrl(ctrlParent, IdCnfgCallSign, wxEmptyString, wxPoint(40, 285), wxSize(180, 25));
    callSignText->SetToolTip(T(CallSignTooltip));

    MakeLabel(ctrlParent, T(ContestLabel), wxPoint(40, 105));
    contestChoice = new wxChoice(ctrlParent, IdCnfgContest, wxPoint(40, 125), wxSize(320, -1),
                                 Rows(ContestChoiceList().Rows()));
    ShowNamesUncut(*contestChoice);
    // Without a contest folder there is nowhere to keep a set-up, so the contest cannot be chosen
    // until "Browse" has supplied one.
    contestChoice->Enable(!contestFolder.empty());
}

void CnfgDialog::MakeAskSaveField(const wxPoint& fieldPos, const wxPoint& labelPos, int value)
{
    askSaveText = new msTextCtrl(ctrlParent, wxID_ANY, wxEmptyString, fieldPos, wxSize(30, 20));
    askSaveText->SetFont(*Font11);
    askSaveText->digitsOnly = 1;
    askSaveText->ChangeValue(wxString::Format(wxT("%d"), value));
    askSaveLabel = MakeLabel(ctrlParent, T(AskSaveRange), labelPos, Font11);
}

void CnfgDialog::MakeBlnkSave(bool ticked)
{
    blnkSaveCheck = new wxCheckBox(ctrlParent, wxID_ANY, T(BlnkSaveLabel), wxPoint(660, 70));
    blnkSaveCheck->SetFont(*Font11);
    blnkSaveCheck->SetValue(ticked);
}

// Overwrites the row's members, so an earlier row has to be cleared first, as MakePage and
// OnRadioDbType do; otherwise the old windows would stay on the dialog with nothing pointing to
// them. The folder text is left out when the record holds no host folder.
void CnfgDialog::MakeHostFolderRow(bool withText)
{
    hostFolderLabel = MakeLabel(ctrlParent, T(HostFolderLabel), wxPoint(40, 170), Font11ArialBold);
    hostBrowseButton = new wxButton(ctrlParent, IdCnfgBrowseHost, T(BrowseLabel), wxPoint(160, 165), wxSize(75, 30));
    hostBrowseButton->SetFont(*Font11ArialBold);
    hostBrowseButton->SetToolTip(T(HostBrowseTooltip));
    const wxString host = Trimmed(GetField(record->cf_HostFolder));
    if (withText && !host.empty())
        hostFolderText = ColouredLabel(ctrlParent, host, wxPoint(245, 170), Blue);
}

void CnfgDialog::ClearHostFolderRow()
{
    Drop(hostFolderLabel);
    Drop(hostFolderText);
    Drop(hostBrowseButton);
}

// Collects what the page model needs besides the record, so that BuildPageModel gets it as plain
// values: folder contents, settings, today's date and the state of the running program.
PageContext CnfgDialog::MakeContext() const
{
    PageContext ctx;
    ctx.contestName = contestName;
    ctx.contestFolder = contestFolder;
    ctx.callText = callSignText ? callSignText->GetValue() : wxString();
    // Counted in dbFolder, hence in the host's log for a remote station; the activated locators
    // and shires below come from the station's own contestFolder.
    ctx.logCount = CountLoggedContacts(dbFolder);
    ctx.postContestMode = Shell().PostContestMode != 0;
    // Config() is the set-up the program is running with, which may be another contest than the
    // one now selected in the dialog.
    ctx.runningDbType = GetField(Config().cf_DbType);
    ctx.runningVkTerritories = DescriptorOf(Config().cf_ContestNo).vkTerritoriesAreVk;
    ctx.dxccAvailable = DxccAvailable();
    ctx.askSaveFieldShown = askSaveText != nullptr;
    // The activated locators or shires are read just for the page kinds listed here; other pages
    // get empty lists without the reading.
    switch (DescriptorOf(contestNo).configPage) {
    case ConfigPage::HomeOrPortable:
    case ConfigPage::LocatorsAdded:
    case ConfigPage::HomePortableOrRover: ctx.activatedLocators = ReadActivatedLocators(contestFolder); break;
    case ConfigPage::ShireOrDx: ctx.activatedShires = ReadActivatedShires(contestFolder); break;
    default: break;
    }
    ctx.manualFreqSetting = Setting(Key::ManualFrequency);
    ctx.contestRadarSetting = Setting(Key::ContestRadar);
    ctx.today = UtcToday();
    return ctx;
}

// Builds the page again without losing what the operator typed. Texts that differ from the old
// model are remembered, the page is rebuilt from the record, and they are put back where the same
// field still stands. Example: the page gave a locator field "QF55" and it now reads "QF56"; after
// the rebuild it reads "QF56" again.
void CnfgDialog::RebuildPage()
{
    // A field whose text is no longer the one the page gave it was typed in.
    struct Typed {
        CfgCtrl control;
        wxString label, text;
    };
    std::vector<Typed> typed;
    // Typed text is carried over within one contest. After a change of contest the old model has
    // another number, nothing is remembered and the new page shows its own texts.
    if (page.contestNo == contestNo) {
        for (const CfgCtrl c : {CfgCtrl::StartDate, CfgCtrl::Exchange, CfgCtrl::StateText, CfgCtrl::ItuZone,
                                CfgCtrl::NetId, CfgCtrl::Locator, CfgCtrl::Shire, CfgCtrl::DefaultTxPower}) {
            const auto* field = dynamic_cast<const wxTextCtrl*>(ControlOf(c));
            if (field && page.Has(c) && field->GetValue() != page.Get(c).text)
                typed.push_back({c, page.Get(c).label, field->GetValue()});
        }
    }
    // BuildContestPage has the signature of an event handler but does not read its event, so an
    // empty one will do.
    wxCommandEvent rebuild(wxEVT_CHOICE, IdCnfgRebuild);
    BuildContestPage(rebuild);
    for (const Typed& t : typed) {
        auto* field = dynamic_cast<wxTextCtrl*>(ControlOf(t.control));
        // The label is compared because one control can stand for different things, as exchText
        // does for the years licensed or the CQ zone. A changed label means another meaning, and
        // the old text would be wrong there. A field that the new page has locked keeps the page's
        // text too.
        if (field && field->IsEnabled() && page.Has(t.control) && page.Get(t.control).label == t.label)
            field->ChangeValue(t.text);
    }
}

// Takes the choices from the windows for KeepPageChoices. A control that is not on the page leaves
// its member at the default of PageChoices.
PageChoices CnfgDialog::ReadChoices() const
{
    PageChoices c;
    c.contestName = contestName;
    if (categoryChoice && categoryChoice->GetSelection() != wxNOT_FOUND)
        c.category = categoryChoice->GetStringSelection();
    // A mode box with a single row offers nothing to choose, so its text is not reported as the
    // operator's mode.
    if (modeRadio && modeRadio->GetCount() > 1 && modeRadio->GetSelection() != wxNOT_FOUND)
        c.mode = modeRadio->GetStringSelection();
    if (startDateText)
        c.startDate = startDateText->GetValue();
    if (qrpCheck)
        c.qrp = qrpCheck->GetValue();
    if (multiOpCheck)
        c.multiOp = multiOpCheck->GetValue();
    if (netStatCheck)
        c.netStat = netStatCheck->GetValue();
    if (nmbrTxChoice)
        c.nmbrTx = nmbrTxChoice->GetSelection();
    return c;
}

// Writes the page's choices into the record. It must run before a rebuild, because DestroyPage
// removes the windows that hold them and BuildPageModel then works from the record.
void CnfgDialog::KeepChoices()
{
    // Before the page exists (the first build) there is nothing to keep.
    if (record && page.contestNo != NoContestNumber)
        KeepPageChoices(ReadChoices(), *record);
}

// Replaces the page in a fixed order: the old windows go, the model is built from the record, the
// windows are made from the model, and then the locks disable some of them. A lock applied earlier
// would be lost, since it works on both the new model and the new windows.
void CnfgDialog::BuildContestPage(wxCommandEvent&)
{
    SetFont(*Font11ArialBold);
    DestroyPage();
    countryText = CountryTextOf(*record);
    page = BuildPageModel(MakeContext(), *record);

    // The contest choice is narrower once a contest is chosen.
    const CtrlModel& contest = page.Get(CfgCtrl::ContestChoice);
    if (contestName != ContestChoiceList().Row(0))
        contestChoice->SetSize(40, 125, ChosenContestWidth, wxDefaultCoord);
    contestChoice->SetSelection(contest.selected >= 0 ? contest.selected : 0);
    contestChoice->Enable(contest.enabled);

    MakePage();
    if (lockApplied)
        ApplyLock();
    // The host's lock applies once a host's set-up has really been loaded. ApplyLock returns early
    // for a remote record, so the two locks do not work on the same page.
    if (hostLoaded_ && GetField(record->cf_DbType) == RemoteType) {
        ApplyHostLock(page);
        ApplyModelEnabled();
    }
    SetFont(FontWindow ? *FontWindow : savedFont);
}

// Removes a window, with care for the one whose event is being handled. Destroying that one at
// once would delete an object the toolkit is still using further up the call stack, so it is
// hidden and deleted later. Handlers set eventSource_ around a rebuild for this reason.
void CnfgDialog::Discard(wxWindow* window)
{
    if (!window)
        return;
    if (window == eventSource_) {
        window->Hide();
        wxTheApp->ScheduleForDestruction(window);
    } else {
        window->Destroy();
    }
}

// Drops the windows that belong to a page. The host folder row and its read-only tick are left
// alone: MakePage makes them anew when the model has the row, and OnRadioDbType removes them. A
// new page window has to be dropped here and in DropControl, and made in MakePageControl.
void CnfgDialog::DestroyPage()
{
    Drop(categoryLabel);
    Drop(categoryChoice);
    Drop(startDateBox);
    Drop(startDateNote);
    Drop(startDateFormat);
    Drop(startDateText);
    Drop(dbTypeRadio);
    Drop(postContestCheck);
    Drop(postContestHint);
    Drop(trnvtButton);
    Drop(exchLabel);
    Drop(exchText);
    Drop(stateLabel);
    Drop(stateText);
    Drop(ituZoneLabel);
    Drop(ituZoneText);
    Drop(countryCaption);
    Drop(countryLabel);
    Drop(countryChoice);
    Drop(locationRadio);
    Drop(provinceLabel);
    Drop(provinceChoice);
    Drop(branchLabel);
    Drop(branchChoice);
    Drop(stationChoice);
    Drop(sectionLabel);
    Drop(modeRadio);
    Drop(qrpCheck);
    Drop(multiOpCheck);
    Drop(netStatCheck);
    Drop(netIdLabel);
    Drop(netIdText);
    Drop(lctrLabel);
    Drop(lctrText);
    Drop(addLctrsButton);
    Drop(shireLabel);
    Drop(shireText);
    Drop(shireButton);
    Drop(txPowerLabel);
    Drop(txPowerText);
    Drop(nmbrTxLabel);
    Drop(nmbrTxChoice);
    Drop(pocHelpButton);
    Drop(blnkSaveCheck);
    Drop(manFrqCheck);
    Drop(radarCheck);
    Drop(pageNote);
    Drop(warnLabel);
    for (const auto& [c, w] : pageLabels_)
        Discard(w);
    // The map must be emptied with its windows, or a later DestroyPage would discard the same
    // pointers a second time.
    pageLabels_.clear();
}

void CnfgDialog::MakePage()
{
    for (const auto& [c, m] : page.controls)
        MakePageControl(c, m);
    // The host row is made after the other controls and outside MakePageControl. The read-only
    // tick is nested inside because it has a meaning only beside a host folder.
    if (page.Has(CfgCtrl::HostFolderRow)) {
        ClearHostFolderRow();
        Drop(readOnlyCheck);
        MakeHostFolderRow(page.Has(CfgCtrl::HostFolderText));
        if (page.Has(CfgCtrl::ReadOnly)) {
            readOnlyCheck = MakeCheck(ctrlParent, page.Get(CfgCtrl::ReadOnly), wxPoint(630, 125), Font11ArialBold);
            readOnlyCheck->SetLabel(T(ReadOnlyLabel));
        }
    }
}

// Makes the windows of one model entry. MakePage calls it for the whole page and SyncPage for
// changed entries, so a case must not rely on its neighbours having been made before it; where a
// place depends on another control, the model is asked, not the window.
void CnfgDialog::MakePageControl(CfgCtrl c, const CtrlModel& m)
{
    wxWindow* const p = ctrlParent;
    const ConfigPagePlacement& placement = DescriptorOf(page.page).configPlacement;
    // The category row lies at y 200 or 220 and its labels 20 pixels higher. With a station choice
    // on the page, that choice takes x 40 to 220 and the category moves to x 250 to make room.
    const int rowY = placement.categoryRowRaised ? 200 : 220;
    const bool withStation = page.Has(CfgCtrl::StationChoice);

    switch (c) {
    case CfgCtrl::CategoryLabel:
        categoryLabel = MakeLabel(p, m.label, wxPoint(40, rowY - 20));
        break;
    case CfgCtrl::CategoryChoice: {
        const wxPoint pos = !m.visible ? wxPoint(40, HiddenY) : withStation ? wxPoint(250, rowY) : wxPoint(40, rowY);
        categoryChoice = MakeChoice(p, m, pos, ChoiceWidth);
        categoryChoice->Enable(m.enabled);
        break;
    }
    case CfgCtrl::StartDate:
        startDateBox = new wxStaticBox(p, wxID_ANY, T(StartDateBox), wxPoint(550, 325), wxSize(200, 110));
        startDateNote = MakeLabel(p, T(StartDateNote), wxPoint(560, 345));
        startDateFormat = MakeLabel(p, T(StartDateFormat), wxPoint(585, 365));
        startDateText = new wxTextCtrl(p, wxID_ANY, m.text, wxPoint(580, 395), wxSize(100, 25));
        // The frame and its notes are greyed together with the field. ControlOf knows the text
        // field alone, so a lock applied afterwards disables just that one.
        for (wxWindow* w : std::initializer_list<wxWindow*>{startDateBox, startDateNote, startDateFormat, startDateText})
            w->Enable(m.enabled);
        break;
    case CfgCtrl::DbTypeRadio:
        dbTypeRadio = MakeRadio(p, m, T(DbTypeBox), wxPoint(270, 105), true, wxSize(-1, 55));
        break;
    case CfgCtrl::PostContest:
        postContestCheck = MakeCheck(p, m, wxPoint(300, 510));
        postContestCheck->Enable(m.enabled);
        // The hint is drawn in the window's font. The page's font has to be set again right after
        // it, because later controls take whatever font the dialog has when they are made.
        SetFont(FontWindow ? *FontWindow : savedFont);
        postContestHint = MakeLabel(p, m.text, m.ticked ? wxPoint(335, 530) : wxPoint(290, 530));
        SetFont(*Font11ArialBold);
        // The contest folder cannot be changed while the program itself runs in post-contest mode,
        // whatever the tick on this page says.
        if (Shell().PostContestMode)
            browseButton->Disable();
        break;
    case CfgCtrl::TrnvtButton:
        trnvtButton = new wxButton(p, IdCnfgTrnvt, T(TrnvtLabel), wxPoint(105, 20), wxSize(75, 40));
        trnvtButton->Enable(static_cast<bool>(transverterDialog));
        break;
    case CfgCtrl::Exchange: {
        const wxPoint at(placement.exchange.x, placement.exchange.y);
        exchLabel = MakeLabel(p, m.label, at);
        exchText = MakeField(p, m, wxPoint(at.x, 225), 40);
        break;
    }
    case CfgCtrl::StateText:
        stateLabel = MakeLabel(p, m.label, wxPoint(370, 200));
        stateText = MakeField(p, m, wxPoint(370, 220), 75);
        break;
    case CfgCtrl::ItuZone:
        ituZoneLabel = MakeLabel(p, m.label, wxPoint(330, 205));
        ituZoneText = MakeField(p, m, wxPoint(330, 225), 80);
        break;
    case CfgCtrl::CountryControls:
        // The caption, and the single home entity of the call (the
        // candidates are a choice of their own).
        countryCaption = MakeLabel(p, m.label.empty() ? T(DXCCDB::HomeCountryLabel) : m.label, wxPoint(240, 265));
        // The plain entity text is made when there are no candidates; otherwise the choice stands
        // in its place, just below the same caption.
        if (!page.Has(CfgCtrl::CountryChoice))
            countryLabel = MakeLabel(p, m.text, wxPoint(240, 290));
        break;
    case CfgCtrl::CountryChoice:
        countryChoice = MakeChoice(p, m, wxPoint(240, 288), 200);
        break;
    case CfgCtrl::LocationRadio:
        locationRadio = MakeRadio(p, m, T(LocationBox), wxPoint(placement.locationBoxX, 260), true);
        break;
    case CfgCtrl::ProvinceChoice:
        provinceLabel = MakeLabel(p, m.label, wxPoint(460, 200));
        provinceChoice = MakeChoice(p, m, wxPoint(460, 220), 200);
        break;
    case CfgCtrl::BranchChoice:
        branchLabel = MakeLabel(p, m.label, wxPoint(460, rowY - 20));
        branchChoice = MakeChoice(p, m, wxPoint(460, rowY), 260);
        break;
    case CfgCtrl::StationChoice:
        stationChoice = MakeChoice(p, m, wxPoint(40, rowY), ChoiceWidth);
        break;
    case CfgCtrl::ModeRadio:
        modeRadio = MakeRadio(p, m, T(ModeBox), wxPoint(placement.modeBox.x, placement.modeBox.y),
                              !placement.modeBoxStacked);
        modeRadio->SetToolTip(T(ModeTooltip));
        modeRadio->Enable(m.enabled);
        break;
    case CfgCtrl::Qrp:
        qrpCheck = MakeCheck(p, m, wxPoint(240, rowY + 2));
        break;
    case CfgCtrl::MultiOp:
        multiOpCheck = MakeCheck(p, m, wxPoint(250, 265));
        break;
    case CfgCtrl::NetStat:
        // The network tick and the net id both follow the multi-operator tick: with it on the page
        // they stand below and beside it, without it they move up to the category row.
        netStatCheck = MakeCheck(p, m, page.Has(CfgCtrl::MultiOp) ? wxPoint(250, 290) : wxPoint(310, rowY + 2));
        netStatCheck->Enable(m.enabled);
        break;
    case CfgCtrl::NetId: {
        const wxPoint at = page.Has(CfgCtrl::MultiOp) ? wxPoint(370, 262) : wxPoint(420, 200);
        netIdLabel = MakeLabel(p, m.label, at);
        netIdText = new wxTextCtrl(p, wxID_ANY, m.text, wxPoint(at.x, at.y + 22), wxSize(100, 25));
        netIdText->SetToolTip(m.tooltip);
        netIdLabel->Enable(m.enabled);
        netIdText->Enable(m.enabled);
        break;
    }
    case CfgCtrl::Locator: {
        const LocatorRowPlaces row = LocatorRowOf(placement.locatorRow);
        lctrLabel = MakeLabel(p, m.label, wxPoint(40, row.labelY));
        lctrText = MakeField(p, m, wxPoint(40, row.fieldY), row.fieldWidth);
        break;
    }
    case CfgCtrl::AddLctrs: {
        const LocatorRowPlaces row = LocatorRowOf(placement.locatorRow);
        // The button follows the field's width. A standard field spans x 40 to 220 and the button
        // starts at 230; after a narrow field it starts at 200 and after a wide one at 330. With
        // ButtonBelow it goes 30 pixels under the field, at (40, 392).
        const wxPoint at = placement.locatorRow == LocatorRowForm::ButtonBelow
                               ? wxPoint(40, row.fieldY + 30)
                               : wxPoint(40 + row.fieldWidth + 10, row.fieldY);
        addLctrsButton = new wxButton(p, IdCnfgAddLctrs, m.label, at, wxSize(80, 25));
        addLctrsButton->SetToolTip(T(AddLctrsTooltip));
        addLctrsButton->Enable(m.enabled);
        break;
    }
    case CfgCtrl::Shire:
        shireLabel = MakeLabel(p, m.label, wxPoint(250, 180));
        shireText = MakeField(p, m, wxPoint(250, 225), 60);
        break;
    case CfgCtrl::ShireButton:
        shireButton = new wxButton(p, IdCnfgShire, m.label, wxPoint(320, 222), wxSize(110, 28));
        break;
    case CfgCtrl::DefaultTxPower:
        txPowerLabel = MakeLabel(p, m.label, wxPoint(350, 200));
        txPowerText = MakeField(p, m, wxPoint(350, 220), 150);
        break;
    case CfgCtrl::NmbrTx:
        nmbrTxLabel = MakeLabel(p, m.label, wxPoint(250, 200));
        nmbrTxChoice = MakeChoice(p, m, wxPoint(250, 220), 75);
        nmbrTxChoice->Enable(m.enabled);
        break;
    case CfgCtrl::PocHelp:
        pocHelpButton = new wxButton(p, IdCnfgPocHelp, T(PocHelpLabel), wxPoint(560, 200), wxSize(120, 50));
        pocHelpButton->SetToolTip(T(PocHelpTooltip));
        break;
    case CfgCtrl::BlnkSave:
        MakeBlnkSave(m.ticked);
        break;
    case CfgCtrl::ManualFreq:
        // With the rig block on the dialog it stands under "Start Omni-Rig".
        manFrqCheck = MakeCheck(p, m, omniRigButton ? RigBlockManualFreqPlace : wxPoint(480, 45), Font11);
        break;
    case CfgCtrl::ContestRadar:
        radarCheck = MakeCheck(p, m, wxPoint(20, 525), Font11);
        break;
    case CfgCtrl::PageNote:
        if (placement.pageNote == PageNotePlace::BesideCategoryRow) {
            pageNote = MakeLabel(p, m.label, wxPoint(240, rowY - 5));
        } else if (page.Has(CfgCtrl::Locator)) {
            // Beside the locator label (clear of its longest text) or below
            // the locator field, in the smaller font.
            SetFont(FontWindow ? *FontWindow : savedFont);
            pageNote = MakeLabel(p, m.label,
                                 placement.pageNote == PageNotePlace::UnderLocatorField ? wxPoint(40, 378) : wxPoint(290, 322));
            SetFont(*Font11ArialBold);
        } else {
            // Under the own call; a long note is raised to end above the
            // row of buttons (never onto the call field).
            pageNote = MakeLabel(p, m.label, wxPoint(40, 330));
            // The highest place at which the note still ends 4 pixels above the buttons. A note
            // 100 pixels high gives 346 and stays at 330; one of 130 gives 316 and is moved there.
            // The limit of 312 keeps it under the call field, which ends at y 310.
            const int top = ButtonRowY - 4 - pageNote->GetSize().y;
            if (top < 330)
                pageNote->Move(40, std::max(top, 312));
        }
        break;
    case CfgCtrl::SectionLabel:
        sectionLabel = MakeLabel(p, m.label, wxPoint(250, rowY - 20));
        break;
    // This label and the two below have no member of their own. They are kept in pageLabels_ under
    // their control's key, where DropControl and DestroyPage find them.
    case CfgCtrl::GroupNote:
        // Beside the station type (the category choice of this page is hidden).
        pageLabels_[c] = MakeLabel(p, m.label, wxPoint(250, rowY + 6), Font11);
        break;
    case CfgCtrl::SubSectionHint:
        SetFont(FontWindow ? *FontWindow : savedFont);
        pageLabels_[c] = ColouredLabel(p, m.label, wxPoint(140, 378), Blue);
        SetFont(*Font11ArialBold);
        break;
    case CfgCtrl::SwlNote:
        pageLabels_[c] = ColouredLabel(p, m.label, wxPoint(40, 380), Red);
        break;
    case CfgCtrl::WarnLabel:
        warnLabel = MakeLabel(p, m.label, wxPoint(40, 330), Font11ArialBold);
        break;
    default:
        break;
    }
}

// Gives the window that stands for a model entry when it is disabled, read or given the focus. For
// entries made of several windows that is the input, not its label. The result is null for pure
// labels and for controls that are not on the page now, so callers have to test it.
wxWindow* CnfgDialog::ControlOf(CfgCtrl c) const
{
    switch (c) {
    case CfgCtrl::ContestChoice: return contestChoice;
    case CfgCtrl::CallSign: return callSignText;
    case CfgCtrl::AskSave: return askSaveCheck;
    case CfgCtrl::AskSaveText: return askSaveText;
    case CfgCtrl::CategoryChoice: return categoryChoice;
    case CfgCtrl::StartDate: return startDateText;
    case CfgCtrl::DbTypeRadio: return dbTypeRadio;
    case CfgCtrl::HostFolderRow: return hostBrowseButton;
    case CfgCtrl::ReadOnly: return readOnlyCheck;
    case CfgCtrl::PostContest: return postContestCheck;
    case CfgCtrl::TrnvtButton: return trnvtButton;
    case CfgCtrl::Exchange: return exchText;
    case CfgCtrl::StateText: return stateText;
    case CfgCtrl::ItuZone: return ituZoneText;
    // The candidates' choice comes first, because the single entity's label is not made beside it.
    case CfgCtrl::CountryControls: return countryChoice ? static_cast<wxWindow*>(countryChoice) : countryLabel;
    case CfgCtrl::CountryChoice: return countryChoice;
    case CfgCtrl::LocationRadio: return locationRadio;
    case CfgCtrl::ProvinceChoice: return provinceChoice;
    case CfgCtrl::BranchChoice: return branchChoice;
    case CfgCtrl::StationChoice: return stationChoice;
    case CfgCtrl::ModeRadio: return modeRadio;
    case CfgCtrl::Qrp: return qrpCheck;
    case CfgCtrl::MultiOp: return multiOpCheck;
    case CfgCtrl::NetStat: return netStatCheck;
    case CfgCtrl::NetId: return netIdText;
    case CfgCtrl::Locator: return lctrText;
    case CfgCtrl::AddLctrs: return addLctrsButton;
    case CfgCtrl::Shire: return shireText;
    case CfgCtrl::ShireButton: return shireButton;
    case CfgCtrl::DefaultTxPower: return txPowerText;
    case CfgCtrl::NmbrTx: return nmbrTxChoice;
    case CfgCtrl::PocHelp: return pocHelpButton;
    case CfgCtrl::BlnkSave: return blnkSaveCheck;
    case CfgCtrl::ManualFreq: return manFrqCheck;
    case CfgCtrl::ContestRadar: return radarCheck;
    default: return nullptr;
    }
}

// Lets the logged-contacts rule mark entries of the model as disabled and then disables their
// windows. It does not enable anything: a control becomes free again by being made anew, or in
// OnRadioDbType.
void CnfgDialog::ApplyLock()
{
    if (GetField(record->cf_DbType) == RemoteType)
        return;
    ApplyLoggedContactsLock(page, contestName, *record);
    for (const auto& [c, m] : page.controls) {
        if (m.enabled)
            continue;
        if (wxWindow* w = ControlOf(c))
            w->Disable();
    }
}

void CnfgDialog::Finish(int code) { FinishDialog(this, code); }

// ---------------------------------------------------------------------------
// Handlers of the contest choice and the page

void CnfgDialog::OnContestChoice(wxCommandEvent& event)
{
    // Must come before contestName changes, so the choices on the old page are recorded together
    // with the contest they were made for.
    KeepChoices();
    contestName = contestChoice->GetStringSelection();
    contestNo = ContestNumberOf(contestName);
    eventSource_ = event.GetEventObject();
    RebuildPage();
    eventSource_ = nullptr;
}

// What a new category changes depends on the page kind: some pages are rebuilt as a whole, some
// get another mode box, one gets or loses its power note, and the rest stay as they are.
void CnfgDialog::OnCategoryChoice(wxCommandEvent& event)
{
    if (!categoryChoice)
        return;
    // Copied before the rebuild, which destroys categoryChoice and its rows.
    const wxString selected = categoryChoice->GetStringSelection();
    KeepChoices();
    switch (DescriptorOf(contestNo).configPage) {
    case ConfigPage::CategoryNetAndYears:
    case ConfigPage::CategoryAndNet:
    case ConfigPage::ShireOrDx:
    case ConfigPage::DxTwoModes:
    case ConfigPage::DxTwoModesCqZone:
    case ConfigPage::DxUsaCanadaSide:
    case ConfigPage::DxAsianSide:
        SetField(record->cf_Category, selected);
        eventSource_ = event.GetEventObject();
        RebuildPage();
        eventSource_ = nullptr;
        break;
    case ConfigPage::DxUsaCanadaMexicoSide:
    case ConfigPage::DxThreeModesItuZone: {
        // On these pages the mode box alone is exchanged: a single operator chooses among the rows
        // of ModeListCwSsbMix, starting from the recorded mode, and the other categories get the
        // rows of ModeListMix.
        Drop(modeRadio);
        SetFont(*Font11ArialBold);
        CtrlModel m;
        if (selected == wxT("Single Op")) {
            m.rows = ModeListCwSsbMix.Rows();
            m.selected = ModeListCwSsbMix.Find(GetField(record->cf_Mode), true);
        } else {
            m.rows = ModeListMix.Rows();
            m.selected = 0;
        }
        modeRadio = MakeRadio(ctrlParent, m, T(ModeBox), wxPoint(250, 120), false);
        modeRadio->SetToolTip(T(ModeTooltip));
        SetFont(FontWindow ? *FontWindow : savedFont);
        break;
    }
    case ConfigPage::DxJapanHost:
    case ConfigPage::NoPage:
        record->cf_MultiOp = 0;
        break;
    case ConfigPage::DxIndonesianHost:
        Drop(pageNote);
        if (selected == wxT("Single Op"))
            pageNote = MakeLabel(ctrlParent, T(PowerNote), wxPoint(40, 340), Font11ArialBold);
        break;
    default:
        break;
    }
}

void CnfgDialog::OnStationChoice(wxCommandEvent& event)
{
    if (!stationChoice)
        return;
    KeepChoices();
    eventSource_ = event.GetEventObject();
    // A real copy, taken before the rule changes the page; SyncPage finds the work to do by
    // comparing the two. The rule answers true when the change goes beyond single controls and the
    // page has to be built again.
    const PageModel before = page;
    if (StationChoiceChanged(page, DescriptorOf(contestNo), stationChoice->GetSelection(),
                             stationChoice->GetStringSelection(), *record))
        RebuildPage();
    else
        SyncPage(before);
    eventSource_ = nullptr;
}

void CnfgDialog::OnRadioLocation(wxCommandEvent& event)
{
    if (!locationRadio)
        return;
    KeepChoices();
    LocationChanged(page, contestName, locationRadio->GetSelection(), *record);
    // The radio box that sent the event is itself a page control and is dropped by the rebuild, so
    // it must be named here for Discard to delay its deletion.
    eventSource_ = event.GetEventObject();
    RebuildPage();
    eventSource_ = nullptr;
}

void CnfgDialog::OnCountryChoice(wxCommandEvent& event)
{
    if (!countryChoice)
        return;
    const PageModel before = page;
    // False means that neither side nor controls changed, for example when another candidate leads
    // to the same side; the page then stays untouched.
    if (!ApplyCountryChoice(page, DescriptorOf(contestNo), countryChoice->GetStringSelection(),
                            callSignText ? callSignText->GetValue() : wxString(), *record))
        return;
    eventSource_ = event.GetEventObject();
    SyncPage(before);
    eventSource_ = nullptr;
}

// Runs for typed text and also by hand, from DoCnfg and LoadHostSetUp, after the call was set by
// the program. It cleans the typed text, has ApplyCallSign classify the call and change the record
// and model, and then brings the windows in line with them.
void CnfgDialog::OnCallSign(wxCommandEvent& event)
{
    if (!callSignText)
        return;
    // Cleaning is meant for typing. The cleaned text is written back only when it differs, and the
    // caret is placed where the cleaning says, so that correcting a character in the middle of a
    // call does not throw the caret to one end.
    if (callSignText->IsModified()) {
        const TypedCall typed = CleanTypedCall(callSignText->GetValue(), callSignText->GetInsertionPoint());
        if (typed.beep)
            wxBell();
        if (typed.text != callSignText->GetValue())
            callSignText->ChangeValue(typed.text);
        callSignText->DiscardEdits();  // the program's own write is no typing
        callSignText->SetInsertionPoint(typed.caret);
    }
    CallSignInput in;
    in.contestNo = contestNo;
    in.contestName = contestName;
    in.callText = callSignText->GetValue();
    in.dxccAvailable = DxccAvailable();
    // -1 tells the rule that the page has no location box.
    in.locationRow = locationRadio ? locationRadio->GetSelection() : -1;
    in.runningVkTerritories = DescriptorOf(Config().cf_ContestNo).vkTerritoriesAreVk;
    // The choices go into the record before the rule runs, so that its own changes come last and
    // are not overwritten by what the old windows still show.
    KeepChoices();
    const PageModel before = page;
    const CallSignOutcome out = ApplyCallSign(page, in, countryText, *record);
    eventSource_ = event.GetEventObject();
    if (out.rebuildPage)
        RebuildPage();
    else
        SyncPage(before);
    eventSource_ = nullptr;
    // An empty optional means that the rule has no opinion, and the button keeps its state. The
    // button itself may not exist yet while the dialog is being built.
    if (out.saveEnabled && saveButton)
        saveButton->Enable(*out.saveEnabled);
}

// ---------------------------------------------------------------------------
// Controls made again from the changed page model

namespace {

// Compares two entries field by field. A field added to CtrlModel has to be added here as well, or
// SyncPage will miss a change in it and leave the old window standing.
bool SameModel(const CtrlModel& a, const CtrlModel& b)
{
    return a.id == b.id && a.enabled == b.enabled && a.visible == b.visible && a.ticked == b.ticked &&
           a.digitsOnly == b.digitsOnly && a.label == b.label && a.text == b.text && a.tooltip == b.tooltip &&
           a.rows == b.rows && a.selected == b.selected;
}

}  // namespace

// The light counterpart of RebuildPage: it remakes the entries whose model was changed, added or
// removed since `before`. Windows with an unchanged model stay, together with the text typed into
// them; a remade one starts from the model's text.
void CnfgDialog::SyncPage(const PageModel& before)
{
    std::vector<CfgCtrl> changed;
    for (const auto& [c, m] : before.controls)
        if (!page.Has(c) || !SameModel(m, page.Get(c)))
            changed.push_back(c);
    for (const auto& [c, m] : page.controls)
        if (!before.Has(c))
            changed.push_back(c);
    if (changed.empty())
        return;
    const wxFont font = GetFont();
    SetFont(*Font11ArialBold);
    // The old windows all go before new ones are made, since a control may take over the place of
    // another.
    for (CfgCtrl c : changed)
        DropControl(c);
    for (CfgCtrl c : changed) {
        // The caption of the country controls goes with the candidates.
        if (c == CfgCtrl::CountryChoice && page.Has(CfgCtrl::CountryControls) &&
            std::find(changed.begin(), changed.end(), CfgCtrl::CountryControls) == changed.end()) {
            Drop(countryLabel);
        }
        if (page.Has(c))
            MakePageControl(c, page.Get(c));
    }
    SetFont(font);
    // New windows start enabled, so the model's disabled state and then the lock have to be
    // applied to them again.
    ApplyModelEnabled();
    if (lockApplied)
        ApplyLock();
}

// Removes what MakePageControl makes for one entry, labels included. The two switches have to
// match case by case: a window missing here would stay visible under its successor.
void CnfgDialog::DropControl(CfgCtrl c)
{
    switch (c) {
    case CfgCtrl::CategoryLabel: Drop(categoryLabel); break;
    case CfgCtrl::CategoryChoice: Drop(categoryChoice); break;
    case CfgCtrl::StartDate:
        Drop(startDateBox);
        Drop(startDateNote);
        Drop(startDateFormat);
        Drop(startDateText);
        break;
    case CfgCtrl::DbTypeRadio: Drop(dbTypeRadio); break;
    case CfgCtrl::PostContest:
        Drop(postContestCheck);
        Drop(postContestHint);
        break;
    case CfgCtrl::TrnvtButton: Drop(trnvtButton); break;
    case CfgCtrl::Exchange:
        Drop(exchLabel);
        Drop(exchText);
        break;
    case CfgCtrl::StateText:
        Drop(stateLabel);
        Drop(stateText);
        break;
    case CfgCtrl::ItuZone:
        Drop(ituZoneLabel);
        Drop(ituZoneText);
        break;
    case CfgCtrl::CountryControls:
        Drop(countryCaption);
        Drop(countryLabel);
        break;
    case CfgCtrl::CountryChoice: Drop(countryChoice); break;
    case CfgCtrl::LocationRadio: Drop(locationRadio); break;
    case CfgCtrl::ProvinceChoice:
        Drop(provinceLabel);
        Drop(provinceChoice);
        break;
    case CfgCtrl::BranchChoice:
        Drop(branchLabel);
        Drop(branchChoice);
        break;
    case CfgCtrl::StationChoice: Drop(stationChoice); break;
    case CfgCtrl::ModeRadio: Drop(modeRadio); break;
    case CfgCtrl::Qrp: Drop(qrpCheck); break;
    case CfgCtrl::MultiOp: Drop(multiOpCheck); break;
    case CfgCtrl::NetStat: Drop(netStatCheck); break;
    case CfgCtrl::NetId:
        Drop(netIdLabel);
        Drop(netIdText);
        break;
    case CfgCtrl::Locator:
        Drop(lctrLabel);
        Drop(lctrText);
        break;
    case CfgCtrl::AddLctrs: Drop(addLctrsButton); break;
    case CfgCtrl::Shire:
        Drop(shireLabel);
        Drop(shireText);
        break;
    case CfgCtrl::ShireButton: Drop(shireButton); break;
    case CfgCtrl::DefaultTxPower:
        Drop(txPowerLabel);
        Drop(txPowerText);
        break;
    case CfgCtrl::NmbrTx:
        Drop(nmbrTxLabel);
        Drop(nmbrTxChoice);
        break;
    case CfgCtrl::PocHelp: Drop(pocHelpButton); break;
    case CfgCtrl::BlnkSave: Drop(blnkSaveCheck); break;
    case CfgCtrl::ManualFreq: Drop(manFrqCheck); break;
    case CfgCtrl::ContestRadar: Drop(radarCheck); break;
    case CfgCtrl::PageNote: Drop(pageNote); break;
    case CfgCtrl::WarnLabel: Drop(warnLabel); break;
    case CfgCtrl::SectionLabel: Drop(sectionLabel); break;
    case CfgCtrl::GroupNote:
    case CfgCtrl::SubSectionHint:
    case CfgCtrl::SwlNote: {
        const auto it = pageLabels_.find(c);
        if (it != pageLabels_.end()) {
            Discard(it->second);
            // Erased along with the window, so that DestroyPage does not discard it again.
            pageLabels_.erase(it);
        }
        break;
    }
    default: break;  // the common controls and the host row stay
    }
}

// Disables the controls the page model holds disabled.
void CnfgDialog::ApplyModelEnabled()
{
    for (const auto& [c, m] : page.controls) {
        if (m.enabled)
            continue;
        if (wxWindow* w = ControlOf(c))
            w->Disable();
    }
}

// Takes the contest, call and locator from the set-up in dbFolder. When loading fails it returns
// before touching hostLoaded_ or any control, so the caller decides what to do next.
bool CnfgDialog::LoadHostSetUp()
{
    const HostSetup host = LoadHostConfig(dbFolder, *record);
    if (!host.ok)
        return false;
    // Set before the rebuild, because BuildContestPage applies the host's lock only when this flag
    // is set.
    hostLoaded_ = true;
    contestName = host.contestName;
    contestNo = host.contestNo;
    contestChoice->SetStringSelection(contestName);
    // The call has to be in its field before the rebuild, since MakeContext reads it from there.
    // ChangeValue sends no event, hence the explicit OnCallSign afterwards.
    callSignText->ChangeValue(host.callSign);
    RebuildPage();
    wxCommandEvent typed(wxEVT_TEXT, IdCnfgCallSign);
    OnCallSign(typed);
    // Written last: both the rebuild and the call handler may make the locator field anew and
    // would replace the host's text. The lock is applied once more for the same reason.
    if (lctrText)
        lctrText->ChangeValue(host.locator);
    ApplyHostLock(page);
    ApplyModelEnabled();
    return true;
}

// Corrects a typed field while the operator types. The event's id selects both the window and the
// rule in RewriteConfigField; for the state field the recorded ARRL side is passed along too.
void CnfgDialog::OnText(wxCommandEvent& event)
{
    wxTextCtrl* field = nullptr;
    switch (event.GetId()) {
    case FieldYearsLicenced:
    case FieldCqZone: field = exchText; break;
    case FieldItuZone: field = ituZoneText; break;
    case FieldArrlState:
    case FieldStateCode: field = stateText; break;
    case FieldShire: field = shireText; break;
    case FieldLocator: field = lctrText; break;
    default: break;
    }
    if (!field || !field->IsModified())
        return;
    const FieldRewrite r = RewriteConfigField(event.GetId(), field->GetValue(), record->cf_ArrlSide);
    if (r.rewrite && r.text != field->GetValue()) {
        const long caret = field->GetInsertionPoint();
        field->ChangeValue(r.text);
        field->DiscardEdits();  // the rewrite is no typing: it does not act again
        // The rewrite may shorten the text, so the caret is held inside it: a caret at 6 in a text
        // cut to 4 characters goes to 4.
        field->SetInsertionPoint(std::min(caret, field->GetLastPosition()));
    }
    if (r.bell)
        wxBell();
}

// For contests whose start date depends on the mode, writes the date that fits the new mode into
// the field, replacing what stood there. Other contests are left alone.
void CnfgDialog::OnRadioMode(wxCommandEvent&)
{
    if (!DescriptorOf(contestNo).calendar.startByMode)
        return;
    const wxString mode = modeRadio ? modeRadio->GetStringSelection() : wxString();
    // The recorded start date counts only when both contest and mode are the recorded ones.
    // Otherwise an empty text is passed on, and the date comes from the contest's own calendar.
    const wxString stored = contestName == GetField(record->cf_Contest) && mode == GetField(record->cf_Mode)
                                ? GetField(record->cf_StartDate)
                                : wxString();
    if (startDateText)
        startDateText->ChangeValue(DefaultStartDate(DescriptorOf(contestNo), mode, stored));
}

void CnfgDialog::OnRadioDbType(wxCommandEvent&)
{
    if (!dbTypeRadio)
        return;
    // Cleared for whatever type was picked, so choosing the remote type twice does not leave two
    // rows on top of each other.
    ClearHostFolderRow();
    const wxString type = dbTypeRadio->GetStringSelection();
    if (type == RemoteType) {
        SetFont(*Font11ArialBold);
        MakeHostFolderRow(true);
    }
    const wxString old = GetField(record->cf_DbType);
    // Leaving a host undoes what loading it did: the record, the loaded flag, dbFolder and the
    // read-only tick are reset, and the locked controls are freed. LeaveRemoteSetUp receives the
    // new type, and the early return skips the plain assignment below.
    if (old == RemoteType && type != RemoteType) {
        // Back to a local set-up: the page is built again on the contest
        // folder with the controls free.
        LeaveRemoteSetUp(*record, type);
        hostLoaded_ = false;
        dbFolder = contestFolder;
        Drop(readOnlyCheck);
        // Frees the lasting controls too, which the rebuild does not make anew; a page control
        // would come back enabled or disabled as its model says.
        for (const auto& [c, m] : page.controls)
            if (wxWindow* w = ControlOf(c))
                w->Enable();
        contestChoice->Enable(!contestFolder.empty());
        callSignText->Enable();
        eventSource_ = dbTypeRadio;
        RebuildPage();
        eventSource_ = nullptr;
        return;
    }
    SetField(record->cf_DbType, type);
    if (DescriptorOf(contestNo).configPage == ConfigPage::LocatorAndPower && nmbrTxChoice) {
        // With a shared database the transmitter choice is fixed at its second row. Back at "Locl"
        // the recorded value decides again: 1 selects the second row, any other value the first.
        if (type != wxT("Locl")) {
            nmbrTxChoice->SetSelection(1);
            nmbrTxChoice->Disable();
        } else {
            nmbrTxChoice->SetSelection(record->cf_NmbrTx == 1 ? 1 : 0);
            nmbrTxChoice->Enable();
        }
    }
}

void CnfgDialog::OnCheckBox(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IdCnfgMultiOp: {
        if (!multiOpCheck)
            return;
        const bool on = multiOpCheck->GetValue();
        record->cf_MultiOp = on ? 1 : 0;
        // Ticking multi-operator frees the network tick but not the net id, which waits for the
        // network tick itself. Unticking takes back everything that depends on it.
        if (on) {
            if (netStatCheck)
                netStatCheck->Enable();
            if (nmbrTxChoice)
                nmbrTxChoice->SetSelection(record->cf_NmbrTx == 1 ? 1 : 0);
        } else {
            if (netStatCheck) {
                // SetValue sends no check-box event, so the network case below does not run; the
                // net id controls are therefore disabled here.
                netStatCheck->SetValue(false);
                netStatCheck->Disable();
            }
            if (netIdText)
                netIdText->Disable();
            if (netIdLabel)
                netIdLabel->Disable();
            if (nmbrTxChoice)
                nmbrTxChoice->SetSelection(0);
        }
        break;
    }
    case IdCnfgNetStat: {
        if (!netStatCheck)
            return;
        const bool on = netStatCheck->GetValue();
        record->cf_NetStn = on ? 1 : 0;
        if (netIdText)
            netIdText->Enable(on);
        if (netIdLabel)
            netIdLabel->Enable(on);
        break;
    }
    case IdCnfgClrEntry:
        if (clrEntryCheck)
            record->cf_ClrEntryFlds = clrEntryCheck->GetValue() ? 1 : 0;
        break;
    case IdCnfgAskSave:
        if (!askSaveCheck)
            return;
        if (askSaveCheck->GetValue()) {
            // The field is already there, so a second one must not be made over it. A newly ticked
            // box starts with an interval of 10.
            if (askSaveText)
                return;
            MakeAskSaveField(wxPoint(670, 80), wxPoint(660, 100), 10);
            record->cf_AskSave = 10;
            Drop(blnkSaveCheck);
        } else {
            record->cf_AskSave = 0;
            Drop(askSaveText);
            Drop(askSaveLabel);
            // The blank-save tick comes back on the two page kinds named here, with its recorded
            // state, and only if it is not already present.
            const ConfigPage kind = DescriptorOf(contestNo).configPage;
            if ((kind == ConfigPage::HomeOrPortable || kind == ConfigPage::HomePortableOrRover) && !blnkSaveCheck)
                MakeBlnkSave(record->cf_BlnkSave > 0);
        }
        break;
    case IdCnfgAutoOmniRig:
        if (autoOmniRigCheck) {
            const int on = autoOmniRigCheck->GetValue() ? 1 : 0;
            if (record)  // none on a dialog that was never built
                record->cf_AutoOmniRig = on;
            // Written to the running configuration at once, so this tick holds even when the
            // dialog is then cancelled.
            Config().cf_AutoOmniRig = on;
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Buttons

void CnfgDialog::OnButtonHelp(wxCommandEvent& event)
{
    // Serves both help buttons and the F1 key; the event's id picks the page. Without a help
    // controller the request is ignored.
    if (HelpController)
        HelpController->Display(T(event.GetId() == IdCnfgHelp ? HelpPage : PocHelpPage));
}

// Takes a snapshot of the windows for SaveConfiguration, which needs no window itself that way. A
// control that is not on the page leaves its entry at the default of SaveEntries. The country is
// passed in up to three forms: the choice, the label and the kept text.
SaveEntries CnfgDialog::ReadEntries() const
{
    SaveEntries e;
    e.contestFolder = contestFolder;
    e.contestName = contestName;
    e.contestNo = contestNo;
    e.callSign = callSignText ? callSignText->GetValue() : wxString();
    if (countryChoice)
        e.countryChoice = ChoiceValue{countryChoice->GetSelection(), countryChoice->GetStringSelection()};
    if (countryLabel)
        e.countryLabel = countryLabel->GetLabelText();
    e.countryText = countryText;
    if (branchChoice)
        e.branch = ChoiceValue{branchChoice->GetSelection(), branchChoice->GetStringSelection()};
    if (categoryChoice)
        e.category = categoryChoice->GetStringSelection();
    if (txPowerText)
        e.defaultTxPower = txPowerText->GetValue();
    if (nmbrTxChoice)
        e.nmbrTx = nmbrTxChoice->GetSelection();
    if (exchText)
        e.exchange = exchText->GetValue();
    if (stateText)
        e.state = stateText->GetValue();
    if (ituZoneText)
        e.ituZone = ituZoneText->GetValue();
    if (provinceChoice)
        e.province = provinceChoice->GetStringSelection();
    if (startDateText)
        e.startDate = startDateText->GetValue();
    if (lctrText)
        e.locator = lctrText->GetValue();
    if (shireText)
        e.shire = shireText->GetValue();
    if (dbTypeRadio)
        e.dbType = dbTypeRadio->GetStringSelection();
    if (readOnlyCheck)
        e.readOnly = readOnlyCheck->GetValue();
    if (modeRadio)
        e.mode = modeRadio->GetStringSelection();
    if (qrpCheck)
        e.qrp = qrpCheck->GetValue();
    if (multiOpCheck)
        e.multiOp = multiOpCheck->GetValue();
    if (netStatCheck)
        e.netStat = netStatCheck->GetValue();
    if (netIdText)
        e.netId = netIdText->GetValue();
    if (askSaveText)
        e.askSaveInterval = askSaveText->GetValue();
    if (blnkSaveCheck)
        e.blnkSave = blnkSaveCheck->GetValue();
    if (postContestCheck)
        e.postContest = postContestCheck->GetValue();
    if (radarCheck)
        e.contestRadarDisabled = radarCheck->GetValue();
    if (manFrqCheck)
        e.manualFreq = manFrqCheck->GetValue();
    e.rigLinkUp = RigLinkUp();
    return e;
}

// Saving is done by SaveConfiguration; the hooks give it the actions that need this dialog or the
// running program, such as the bell, the rig link and the station network. On success the dialog
// ends. On failure it stays open with the focus on the control the result names.
void CnfgDialog::SaveConfig(wxCommandEvent&)
{
    Settings* settings = AppSettings();
    if (!settings)
        return;
    SaveHooks hooks;
    hooks.beep = [] { wxBell(); };
    hooks.setupBearingPort = [](ContestConfig& r) {
        const wxString message = CnfgBrgPort(r, wxGetCwd());
        if (!message.empty())
            CurrentAsker().Ask(message, wxString::FromUTF8(hwtexts::ConfigErrorCaption), AskOk | AskIconInformation);
    };
    hooks.releaseRigLink = [this] {
        RigLink().reset();
        ShowRigLinkStopped();
    };
    // Both slot hooks lead to the same call: the station network takes its state from the
    // configuration as a whole, so the flag they receive is not used.
    hooks.statusSlot = [](bool) { StationNetwork().ApplyConfig(); };
    hooks.updateSlot = [](bool) { StationNetwork().ApplyConfig(); };
    hooks.updateContestRadar = [this, settings] {
        // A comment asker set from outside comes first. The built-in dialog answers with nullopt
        // when it is cancelled, which keeps "cancelled" apart from an empty comment.
        const CommentAsker ask = radarComment ? radarComment
                                              : CommentAsker([this](const wxString& prompt, const wxString& caption) {
                                                    wxTextEntryDialog entry(this, prompt, caption, wxString(),
                                                                            wxOK | wxCANCEL | wxCENTRE);
                                                    return entry.ShowModal() == wxID_OK
                                                               ? std::optional<wxString>(entry.GetValue())
                                                               : std::nullopt;
                                                });
        UpdateContestRadar(*settings, callSignText ? callSignText->GetValue() : wxString(),
                           lctrText ? lctrText->GetValue() : wxString(), ask);
    };
    const SaveResult result = SaveConfiguration(ReadEntries(), *record, *settings, CurrentAsker(), hooks);
    if (result.ok) {
        Finish(DialogDone);
        return;
    }
    if (wxWindow* w = ControlOf(result.focus))
        w->SetFocus();
}

void CnfgDialog::OnButtonCancel(wxCommandEvent&) { Finish(DialogClosed); }

void CnfgDialog::OnButtonBrowse(wxCommandEvent&)
{
    const wxString cwd = wxGetCwd();
    // The stored folder may have been deleted or renamed since; the picker then starts in the
    // working directory.
    const wxString start = !contestFolder.empty() && wxFileName::DirExists(contestFolder) ? contestFolder : cwd;
    const wxString path = folderPicker ? folderPicker(this, T(SelectContestFolder), start, false) : wxString();
    // Put back in case the picker changed the working directory, since SaveConfig hands wxGetCwd()
    // on and this handler may store it as the contest folder.
    wxSetWorkingDirectory(cwd);
    if (path.empty())
        return;
    if (IsNetworkFolder(path, ReadMountTable())) {
        CurrentAsker().Ask(T(NetworkContestFolder) + path, T(QuonErrorCaption), AskOk | AskIconError);
        return;
    }
    // A folder that passes is stored, and the dialog ends with DialogRebuild: the next one reads
    // the new path in DoCnfg. When the check reports a reset configuration, the working directory
    // is stored instead. With neither, the dialog stays open on the old folder.
    const DbCheck check(path, false, nullptr);
    if (check.ok) {
        WriteSetting(Key::SelectConfigPath, path);
        Finish(DialogRebuild);
    } else if (check.configReset) {
        WriteSetting(Key::SelectConfigPath, cwd);
        Finish(DialogRebuild);
    }
}

void CnfgDialog::OnButtonBrowseHost(wxCommandEvent&)
{
    const wxString cwd = wxGetCwd();
    const wxString path = folderPicker ? folderPicker(this, T(SelectHostFolder), wxString(), true) : wxString();
    wxSetWorkingDirectory(cwd);
    if (path.empty())
        return;
    // Too long a path is refused; a folder off the network is only warned
    // about (a master's folder may be reached through a local mount here).
    if (!CheckHostFolder(path, mountTable ? mountTable() : std::string()))
        return;
    wxString hostContest;
    const DbCheck check(path, true, &hostContest);
    if (!check.ok)
        return;
    // Reached only after both checks have passed, so a refused folder leaves the settings, the
    // record and the displayed row as they were.
    WriteSetting(Key::SelectDbPath, path);
    SetField(record->cf_HostFolder, path);
    Drop(hostFolderText);
    hostFolderText = ColouredLabel(ctrlParent, path, wxPoint(245, 170), Blue);
    hostFolderText->SetFont(*Font11ArialBold);
    Drop(readOnlyCheck);
    readOnlyCheck = new wxCheckBox(ctrlParent, wxID_ANY, T(ReadOnlyLabel), wxPoint(630, 125));
    // Must be set before the loader runs, because LoadHostSetUp reads the host's set-up from
    // dbFolder.
    dbFolder = path;
    // The master's set-up decides the contest of this station.
    if (loadHostConfig)
        loadHostConfig(*this);
}

void CnfgDialog::OnButtonAddLctrs(wxCommandEvent&)
{
    wxString added;
    int result = DialogClosed;
    {
        // The picker gets a pointer to `added`, which therefore lives outside the inner block. The
        // picker is gone before the locator field is changed.
        GetLoctrDialog picker(this);
        picker.DoGetLoctr(&added);
        result = picker.ShowModal();
    }
    // DialogRebuild is the picker's code for an accepted choice; after any other code the field
    // keeps its text.
    if (result != DialogRebuild || !lctrText)
        return;
    lctrText->ChangeValue(MergeAddedLocators(lctrText->GetValue(), added));
}

void CnfgDialog::OnButtonShir(wxCommandEvent&)
{
    wxString chosen;
    int result = DialogClosed;
    {
        GetShireDialog picker(this, contestFolder);
        picker.DoGetShire(32, shireText ? shireText->GetValue() : wxString(),
                          callSignText ? callSignText->GetValue() : wxString(), contestName, &chosen);
        result = picker.ShowModal();
    }
    if (result != DialogRebuild || !shireText)
        return;
    shireText->ChangeValue(ChosenShireText(chosen));
}

void CnfgDialog::OnButtonBackup(wxCommandEvent&)
{
    // The sub-dialog's code becomes this dialog's own, so a backup dialog that ends with
    // DialogRebuild makes RunConfigDialog build the set-up again.
    if (backupDialog)
        Finish(backupDialog(this));
}

void CnfgDialog::OnButtonTrnvt(wxCommandEvent&)
{
    if (!transverterDialog)
        return;
    // Here DialogRebuild means that the transverter dialog itself wants to be shown again, so it
    // is repeated. This dialog then ends with the final code, which is some other one.
    int result = DialogRebuild;
    do
        result = transverterDialog(this);
    while (result == DialogRebuild);
    Finish(result);
}

void CnfgDialog::OnButtonHV(wxCommandEvent&)
{
    if (aerialDialog)
        aerialDialog(this);
}

// Sees the keys before the focused control does. Skip passes the others on; without it nothing
// could be typed into the fields.
void CnfgDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Finish(DialogClosed);
    } else if (event.GetKeyCode() == WXK_F1) {
        wxCommandEvent help(wxEVT_BUTTON, IdCnfgHelp);
        OnButtonHelp(help);
    } else {
        event.Skip();
    }
}

// A right click on the dialog's own surface cancels. Mouse events do not travel from a child
// window to its parent as command events do, so a right click in a text field keeps its usual
// menu.
void CnfgDialog::OnRightUp(wxMouseEvent&) { Finish(DialogClosed); }

void CnfgDialog::OnCloseBox(wxCloseEvent&) { Finish(DialogClosed); }

// ---------------------------------------------------------------------------

int RunConfigDialog(wxWindow* parent, bool* shown)
{
    // Also the first value passed to DoCnfg, so the first showing is not taken for a rebuild.
    // Later rounds pass the code of the dialog before them.
    int result = DialogDone;
    if (shown)
        *shown = false;
    for (;;) {
        // A new object in each round: state such as the private record, the page model and
        // hostLoaded_ starts afresh, and the new folder arrives through the settings. Returning or
        // looping destroys the old dialog.
        CnfgDialog dialog(parent);
        if (dialog.DoCnfg(result) == DialogClosed)
            return DialogClosed;
        if (shown)
            *shown = true;
        // Every showing, the first and each one built again after a new
        // folder, stands centred on the main window as it is now, and is
        // the active window once shown, so that the operator's first click
        // acts on it.
        if (parent)
            dialog.CentreOnParent();
        // Queued now and run by the event loop inside ShowModal, when the window is up; raising it
        // earlier would act on a window not yet shown. The reference stays valid because `dialog`
        // lives until the end of this round.
        dialog.CallAfter([&dialog] {
            dialog.Raise();
            if (dialog.callSignText)
                dialog.callSignText->SetFocus();
        });
        result = dialog.ShowModal();
        if (result != DialogRebuild)
            return result;
    }
}
