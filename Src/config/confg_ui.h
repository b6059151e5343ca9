// The modal dialog "Contest Configuration": the operator picks the contest
// folder and the contest and describes the station.  The dialog edits a
// private copy of the configuration record; "Save Config" checks the
// entries and installs the copy (SaveConfiguration).  What a page shows for
// a contest comes from BuildPageModel; the dialog lays the controls out,
// reads them back and shows the result.
//
// Results: 5100 saved, 5101 cancelled (Cancel, Esc, right mouse button,
// close box), 5008 build the dialog again (a new contest folder, or leaving
// a remote database type).
#pragma once

#include "config/config_pages.h"
#include "config/contest_radar.h"
#include "config/save_checks.h"
#include "core/config_record.h"

#include <wx/dialog.h>
#include <wx/font.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class msTextCtrl;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// Control ids of the dialog (the page's text fields are ConfigFieldId).
enum CnfgId : int {
    IdCnfgRebuild = 6059,  // no control: the command that rebuilds the page
    IdCnfgContest = 6060,
    IdCnfgCategory = 6061,
    IdCnfgStation = 6062,
    IdCnfgCountry = 6063,
    IdCnfgLocation = 6065,
    IdCnfgMode = 6066,
    IdCnfgDbType = 6067,
    IdCnfgMultiOp = 6068,
    IdCnfgNetStat = 6072,
    IdCnfgClrEntry = 6075,
    IdCnfgAskSave = 6076,
    IdCnfgAutoOmniRig = 6077,
    IdCnfgCallSign = 6078,
    IdCnfgHelp = 6089,
    IdCnfgPocHelp = 6090,
    IdCnfgSave = 6091,
    IdCnfgCancel = 6092,
    IdCnfgBrowseHost = 6093,
    IdCnfgBrowse = 6094,
    IdCnfgOmniRig = 6095,
    IdCnfgAddLctrs = 6096,
    IdCnfgShire = 6097,
    IdCnfgBackup = 6098,
    IdCnfgHv = 6100,
    IdCnfgTrnvt = 6101,
};

// Where "Manual Frq Inp" stands while the rig block is on the dialog (its
// own place lies under "Start Omni-Rig").
inline const wxPoint RigBlockManualFreqPlace{520, 75};

class CnfgDialog : public wxDialog {
public:
    explicit CnfgDialog(wxWindow* parent);
    ~CnfgDialog() override;

    // Builds the common controls and the first page and loads the private
    // record from the folder of "/Select/cfPath".  5100: ready to be shown;
    // 5101: the host database of a remote set-up is missing (told).
    int DoCnfg(int prevResult);

    // --- Handlers -----------------------------------------------------------
    void OnContestChoice(wxCommandEvent& event);
    void BuildContestPage(wxCommandEvent& event);  // id 6059
    void OnCategoryChoice(wxCommandEvent& event);
    void OnStationChoice(wxCommandEvent& event);
    void OnCallSign(wxCommandEvent& event);
    void OnCountryChoice(wxCommandEvent& event);  // id 6063
    void OnText(wxCommandEvent& event);
    void OnRadioLocation(wxCommandEvent& event);
    void OnRadioMode(wxCommandEvent& event);
    void OnRadioDbType(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnButtonHelp(wxCommandEvent& event);
    void SaveConfig(wxCommandEvent& event);
    void OnButtonCancel(wxCommandEvent& event);
    void OnButtonBrowse(wxCommandEvent& event);
    void OnButtonBrowseHost(wxCommandEvent& event);
    void OnButtonAddLctrs(wxCommandEvent& event);
    void OnButtonShir(wxCommandEvent& event);
    void OnButtonBackup(wxCommandEvent& event);
    void OnButtonTrnvt(wxCommandEvent& event);
    void OnButtonHV(wxCommandEvent& event);
    // "Start Omni-Rig" / "Stop Omni-Rig" (6095): starts or stops the rig
    // link (Src/hardware/rig_link_ui.cpp).  Also runs on a dialog that was
    // never built (every control pointer null): the start-up restart.
    void ToggleOmniRig(wxCommandEvent& event);
    // The rig block: when rigctld is found on the PATH and Post-Contest
    // Entry Mode is off; otherwise the rig link stops.
    void MakeRigBlock();
    // The rig block's controls as they stand after the link stopped.
    void ShowRigLinkStopped();
    void OnCharHook(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnCloseBox(wxCloseEvent& event);

    // Rebuilds the page as a handler does (a choice command of id 6059).
    // While the page stays that of the same contest, a text the operator
    // typed into one of its fields stays in the field of the new page that
    // means the same (same control and label).
    void RebuildPage();
    // The page's choices as they stand, kept in the private record
    // (KeepPageChoices).  Every handler that may build the page again calls
    // it first, before its own change to the record.
    PageChoices ReadChoices() const;
    void KeepChoices();
    // What Save reads from the controls.
    SaveEntries ReadEntries() const;
    // The window of a control the rules name (null when absent).
    wxWindow* ControlOf(CfgCtrl c) const;

    // --- Seams ------------------------------------------------------------
    // The folder picker: the chosen folder, "" when the operator cancelled.
    using FolderPicker = std::function<wxString(wxWindow* parent, const wxString& title, const wxString& start,
                                                bool mustExist)>;
    static FolderPicker folderPicker;  // default: the toolkit's folder dialog
    // Dialogs that other parts of the program provide; the button of a
    // dialog that is not there is disabled.  Each returns its result.
    using SubDialog = std::function<int(wxWindow* parent)>;
    static SubDialog backupDialog;       // "Backup" settings
    static SubDialog transverterDialog;  // "T'verters" (built again while it returns 5008)
    static SubDialog aerialDialog;       // "H/V"
    // Loads a remote station's set-up from the host database (default:
    // LoadHostSetUp).
    static std::function<void(CnfgDialog& dialog)> loadHostConfig;
    // Asks for the Contest Radar comment (default: a text-entry dialog).
    static CommentAsker radarComment;
    // The mount table for the network-share rules (default: the system's).
    static std::function<std::string()> mountTable;
    // The rig servers' dialog ("Settings" of the rig block); true when the
    // operator saved changes (default: RigServersDialog).
    static std::function<bool(wxWindow* parent)> rigServersDialog;

    // The host database of `dbFolder` gives the remote set-up: the contest,
    // the call and the locator go into the controls, the page is built
    // again and the controls a remote station must not change are locked.
    // False when the host was refused (told).
    bool LoadHostSetUp();

    // --- Members -----------------------------------------------------------
    wxWindow* ctrlParent = nullptr;
    wxFont savedFont;
    ContestConfig* record = nullptr;  // the private record
    wxString dbFolder;                // the contest folder, or the host folder of "Rmte"
    wxString contestFolder;           // "/Select/cfPath"
    wxString contestName;             // the selected row of "Contest:"
    std::int32_t contestNo = 0;
    wxString countryText;
    std::int32_t prevResult = 5100;
    PageModel page;                   // the page shown
    bool lockApplied = false;         // the logged-contacts lock is in force

    // Common controls.
    wxStaticText* headingLabel = nullptr;
    wxStaticText* folderText = nullptr;
    wxStaticText* helpHint = nullptr;
    wxTextCtrl* callSignText = nullptr;
    wxChoice* contestChoice = nullptr;
    wxButton* browseButton = nullptr;
    wxButton* backupButton = nullptr;
    wxCheckBox* askSaveCheck = nullptr;
    msTextCtrl* askSaveText = nullptr;
    wxStaticText* askSaveLabel = nullptr;
    wxButton* helpButton = nullptr;
    wxButton* saveButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxCheckBox* clrEntryCheck = nullptr;      // the rig block
    wxCheckBox* autoOmniRigCheck = nullptr;
    wxCheckBox* omniSettingsCheck = nullptr;
    wxButton* omniRigButton = nullptr;
    wxButton* hvButton = nullptr;
    // Host-folder row.
    wxStaticText* hostFolderLabel = nullptr;
    wxButton* hostBrowseButton = nullptr;
    wxStaticText* hostFolderText = nullptr;
    wxCheckBox* readOnlyCheck = nullptr;

    // Page controls (null while the page has none).
    wxStaticText* categoryLabel = nullptr;
    wxChoice* categoryChoice = nullptr;
    wxStaticBox* startDateBox = nullptr;
    wxStaticText* startDateNote = nullptr;
    wxStaticText* startDateFormat = nullptr;
    wxTextCtrl* startDateText = nullptr;
    wxRadioBox* dbTypeRadio = nullptr;
    wxCheckBox* postContestCheck = nullptr;
    wxStaticText* postContestHint = nullptr;
    wxButton* trnvtButton = nullptr;
    wxStaticText* exchLabel = nullptr;
    msTextCtrl* exchText = nullptr;
    wxStaticText* stateLabel = nullptr;
    msTextCtrl* stateText = nullptr;
    wxStaticText* ituZoneLabel = nullptr;
    msTextCtrl* ituZoneText = nullptr;
    wxStaticText* countryCaption = nullptr;
    wxStaticText* countryLabel = nullptr;  // the single home entity
    wxChoice* countryChoice = nullptr;     // candidate home entities
    wxRadioBox* locationRadio = nullptr;
    wxStaticText* provinceLabel = nullptr;
    wxChoice* provinceChoice = nullptr;
    wxStaticText* branchLabel = nullptr;
    wxChoice* branchChoice = nullptr;
    wxChoice* stationChoice = nullptr;
    wxStaticText* sectionLabel = nullptr;
    wxRadioBox* modeRadio = nullptr;
    wxCheckBox* qrpCheck = nullptr;
    wxCheckBox* multiOpCheck = nullptr;
    wxCheckBox* netStatCheck = nullptr;
    wxStaticText* netIdLabel = nullptr;
    wxTextCtrl* netIdText = nullptr;
    wxStaticText* lctrLabel = nullptr;
    msTextCtrl* lctrText = nullptr;
    wxButton* addLctrsButton = nullptr;
    wxStaticText* shireLabel = nullptr;
    msTextCtrl* shireText = nullptr;
    wxButton* shireButton = nullptr;
    wxStaticText* txPowerLabel = nullptr;
    msTextCtrl* txPowerText = nullptr;
    wxStaticText* nmbrTxLabel = nullptr;
    wxChoice* nmbrTxChoice = nullptr;
    wxButton* pocHelpButton = nullptr;
    wxCheckBox* blnkSaveCheck = nullptr;
    wxCheckBox* manFrqCheck = nullptr;
    wxCheckBox* radarCheck = nullptr;
    wxStaticText* pageNote = nullptr;
    wxStaticText* warnLabel = nullptr;

private:
    void MakeCommonControls();
    void MakeAskSaveField(const wxPoint& fieldPos, const wxPoint& labelPos, int value);
    void MakeBlnkSave(bool ticked);
    void MakeHostFolderRow(bool withText);
    void ClearHostFolderRow();
    void DestroyPage();
    void MakePage();
    void MakePageControl(CfgCtrl c, const CtrlModel& m);
    void ApplyEnabledStates();
    void ApplyLock();
    // Makes again the controls whose model differs from `before` (the
    // handlers that change the page model in place).
    void SyncPage(const PageModel& before);
    void DropControl(CfgCtrl c);
    void ApplyModelEnabled();
    PageContext MakeContext() const;
    void Finish(int code);
    // Destroys a window made by this dialog; the window whose event is being
    // handled is hidden now and destroyed once the event is over.
    void Discard(wxWindow* window);
    template <typename T>
    void Drop(T*& control)
    {
        Discard(control);
        control = nullptr;
    }

    std::unique_ptr<ContestConfig> ownRecord_;
    std::map<CfgCtrl, wxWindow*> pageLabels_;  // unnamed page labels
    wxObject* eventSource_ = nullptr;     // the control whose event is being handled
    bool hostLoaded_ = false;             // the host's set-up is in the controls (locked)

    wxDECLARE_EVENT_TABLE();
};

// Shows the configuration dialog until it is not asked to be built again,
// as the main window's contest set-up does; returns the last result.
// 5101 without showing it when the dialog could not be built (`shown`, when
// given, tells the two 5101 apart).
int RunConfigDialog(wxWindow* parent, bool* shown = nullptr);
