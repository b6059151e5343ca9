// The main window: the strips that hold the entry fields and the buttons, the
// 250 ms periodic routine, the coalesced refresh of the log windows, the
// layout for the window's size and the title.  The log windows are frames of
// their own owned by this one.
//
// It plays the roles the contests' panels work on (contests/
// contest_panel_ui.h): the entry fields, the strips, the message lines and
// the services; the frame holds the panel of the contest set up and hands it
// those roles.  It hosts the log windows (windows/log_window_host_ui.h).
#pragma once

#include "contests/entry_screen_ui.h"
#include "core/help_controller_ui.h"
#include "shell/periodic.h"
#include "shell/recall.h"
#include "windows/log_window_host_ui.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <cstdint>
#include <memory>
#include <vector>

class wxGridEvent;
class wxSpinButton;
class wxSpinEvent;
class wxStaticBox;
class LgngChild;
class VLogChild;
class WrkdChild;
class StatChild;
class ContestPanel;
struct ContestDescriptor;
struct CanWorkLabel;  // core/logging_rules.h
struct SpinStep;  // shell/manual_time.h
enum class EntryField;  // shell/entry_rules.h


// QUON_TEST_READY_FD=<descriptor>: the program writes one byte to that open
// descriptor, and closes it, once the logging grid has been drawn for the
// first time (or waits for the log's totals, counted on a thread) and the
// call field takes keys (the start-up benchmark's finish line).
inline constexpr const char* ReadyFdVariable = "QUON_TEST_READY_FD";

class QuonFrame : public wxFrame,
                  public EntryFieldControls,
                  public ScreenStrips,
                  public MessageLines,
                  public ScreenServices,
                  public LogWindowHost {
public:
    QuonFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style);
    ~QuonFrame() override;

    // --- Start-up and shut-down -------------------------------------------
    void OnClose(wxCloseEvent& event);
    void OnButtonExit(wxCommandEvent& event);

    // --- Frame commands ----------------------------------------------------
    void OnButtonAbout(wxCommandEvent& event);
    void OnButtonHelp(wxCommandEvent& event);
    // All Log, Worked List and Statistics: open, focus or close the log
    // window (Src/shell/frame_log_windows_ui.cpp, with the host's side of the
    // log windows).
    void OnButtonVLog(wxCommandEvent& event);
    void OnButtonWrkd(wxCommandEvent& event);
    void OnButtonStat(wxCommandEvent& event);

    // --- Host of the log windows (Src/shell/frame_log_windows_ui.cpp) -----
    wxWindow* LogWindowsOwner() override { return this; }
    LogWindowEntry EntryForLogWindows() const override;
    LogChild* KeptLogWindow(LogWindow which) const override;
    void KeepLogWindow(LogWindow which, LogChild* window) override;
    void ShowLogWindowOpen(LogWindow which, const wxColour& colour) override;
    void ShowLogWindowClosed(LogWindow which) override;
    wxGrid* AllLogGrid() const override { return vlogGrid; }
    void KeepAllLogGrid(wxGrid* grid) override { vlogGrid = grid; }
    void AllLogGridDoubleClicked(wxGridEvent& event) override;

    // --- Contest set-up ----------------------------------------------------
    // Turns the frame into the entry screen of the current contest.  Runs at
    // once from the constructor when a record was loaded, else from the
    // 750 ms one-shot timer.
    void ContestSetup(wxTimerEvent& event);
    // The set-up now, as the one-shot timer runs it.
    void RunContestSetupNow();
    // "Config": the configuration dialog, then the set-up of what was saved.
    void OnButtonCnfg(wxCommandEvent& event);
    // The configuration dialog of the set-up (Src/shell/config_setup_ui.cpp).
    // False when the set-up stops there: no configuration at start (the
    // window closes), or the dialog was cancelled.
    bool ConfigureWithoutRecord();
    bool ConfigureFromButton();

    // --- Periodic routine --------------------------------------------------
    // The timer that runs the routine every 250 ms: started with the window,
    // stopped at its close.
    void StartTicking();
    void StopTicking();
    // The timer's tick: a run of the routine queued for the next idle moment
    // (ticks queued meanwhile make one run).
    void QueueTick();
    // A tick and the idle moment after it: one run of the routine now.
    void RunTickNow();
    void OnTimer(wxTimerEvent& event);
    void OnTotalsWait(wxTimerEvent& event);
    void OnIdle(wxIdleEvent& event);
    void ReInitDTime();

    // --- Refresh -----------------------------------------------------------
    // Asks for a redraw of the logging grid, or of all log windows; at most
    // one redraw happens per tick, at its end.  `debugName` names the caller.
    void RequestRefresh(bool all, const wxString& debugName) override;
    // Performs the pending redraw, if any.
    void ReInitGridDo();
    // `gridWaits`: the logging grid waits for the log's totals.
    void TellReadyOnce(bool gridWaits = false);

    // --- Layout and title --------------------------------------------------
    void OnSize(wxSizeEvent& event);
    // The child windows move with the main window, and stand in front of it
    // whenever it is activated.
    void OnMove(wxMoveEvent& event);
    void OnActivate(wxActivateEvent& event);
    // The layout for the current client size, also when it did not change
    // (the contest set-up runs it after building the contest's controls).
    void LayoutForSize() override;
    void ComposeTitle();
    void ShowMasterDbLabel(const wxString& folder);

    // --- Entry fields, Log QSO and the logging window ----------------------
    // (entry_fields_ui.cpp, contest_setup_ui.cpp, log_qso_ui.cpp, logging_ui.cpp)
    // The call, sent, received and name fields with their labels, key hints
    // and the entry-sequence check box; run by the constructor and by every
    // contest set-up after it has deleted the previous fields.
    void BuildEntryFields();
    // Replaces the logging window by a new one at its stored place.
    void OpenLoggingWindow();
    // The logging window `window` is going: the frame forgets it (a newer
    // one stays).
    void ForgetLoggingWindow(const LgngChild& window);
    // The boxes of the right strip that the logging window fills: the
    // network status list at `y` with `lines` in it; the bands the call being
    // entered may be worked on again, and the label that says when (none
    // when it is not shown).
    void ShowNetStatusList(int y, const wxString& lines);
    void KeepCanWorkBands(const std::vector<wxString>& bands);
    void ShowCanWorkLabel(const CanWorkLabel& label);
    // Log QSO (6374) and Log NET (6418): the contest's Log<XX>Qso member, then
    // a full refresh and the reset of the sent report, mode and focus.
    void OnButtonSave(wxCommandEvent& event);
    // Enter in an entry field: the walk to the next field, or Log QSO.
    void OnTextEnter(wxCommandEvent& event);
    // A special key that `field` has just queued: one that moves the focus
    // or writes the entry fields is acted on at once, so that the next key
    // typed lands where the operator sent it; the others wait for the tick.
    void ServeEntryKey(const msTextCtrl* field) override;
    void ServeKeyTypedBefore(const msTextCtrl* field) override;
    // The operator's edits of the entry fields (program writes do nothing).
    void OnCallSign(wxCommandEvent& event);
    // The call field's text as Log QSO logs it: with the "VK"/"ZL" box
    // ticked, an area digit and a suffix get the box's prefix (CallWithPrefix).
    wxString CallToLog() const override;
    void OnRptSent(wxCommandEvent& event);
    void OnNmbRcvd(wxCommandEvent& event);
    void OnNameCmnt(wxCommandEvent& event);
    void OnNmbSent(wxCommandEvent& event);
    // Clear (6375) and Esc: empties the entry for the next contact.
    void OnButtonClear(wxCommandEvent& event);

    // --- Band, mode and options; recall and edit; serial numbers; backup;
    //     the manual clock and the periodic duties (frame_commands_ui.cpp) ---
    // Band range (6386), band (6387), mode (6388), worked type (6390) and
    // candidate country (6391).
    void OnRadioBox(wxCommandEvent& event);
    // Table order (6389).
    void OnRadioOrder(wxCommandEvent& event);
    // Check boxes 6399 .. 6406.
    void OnCheckBox(wxCommandEvent& event);
    // Pick lists: activated locator (6407), shire (6409), state (6408).
    void OnMdnhdChoice(wxCommandEvent& event);
    void OnShireChoice(wxCommandEvent& event);
    void OnSPListChoice(wxCommandEvent& event);
    // Recall Last (6381, F2), the last worked call (F3), Edit QSO (6383) and
    // a double-click in a grid, Start QSO / Start NET of the Station Log.
    void OnButtonRecall(wxCommandEvent& event);
    void OnButtonRecallF3(wxCommandEvent& event);
    void OnButtonEdit(wxCommandEvent& event);
    void OnGridDClick(wxGridEvent& event);
    // The contact editor on the contact `key`, then Clear and a full refresh.
    void RunContactEditor(const wxString& key);
    void OnButtonStartQso(wxCommandEvent& event);
    // Start QSO: the start of the next contact is now (Recall Last and F2).
    void MarkQsoStart();
    // Set Serial (6385), View Log (6382), the backup button (6376, F9; 6378
    // from the set-up; answers whether a backup folder is set).
    void OnButtonSerial(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonBackup(wxCommandEvent& event);
    bool RunBackupButton(int id);
    // The manual clock's spinners 6412 .. 6414.
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
    // Duties of the periodic routine: `step` names where it runs them (10
    // ready-to-log colour, 11 auto-log, 13 contest clock, 14 period, 17
    // minute refresh, 18 backup schedule, 21 post-contest start).
    void RunPeriodicDuty(int step);
    // The idle moment's backup, when one is pending and its time has come.
    void RunPendingBackup();
    // Adds the help book (AddHelpBook); one that cannot be read is reported.
    void ReadHelpBook();

    // The panel of `contest` (made anew when the contest changed); null for
    // a contest without one.
    ContestPanel* PanelOf(int contest);
    // The roles of this window that the panels work on.
    const PanelRoles& Roles() const { return panelRoles_; }

    // The entry screen's window and its message lines (log_qso_ui.cpp).
    wxWindow* Window() override { return this; }
    void ShowLogMessages(const wxString& line1, const wxString& line2, bool refused) override;
    // What a panel asks of the frame's buttons (log_qso_ui.cpp).
    void DisableWorkedList() override;
    void DisableStatistics() override;
    void EndRecall() override;
    void UnmarkQsoStart() override;

    // What the tests look at: runs of the periodic routine and redraws done.
    int TickRuns() const { return tickRuns_; }
    int RedrawCount() const { return redrawCount_; }

    // --- Rig control (Src/shell/rig_panel_ui.cpp) ---------------------------
    // Every tick: the "Radio" panel while the rig link runs (built on the
    // first tick after it starts) with the poll of the selected rig, else
    // the "Table Order" box.
    void DoRigPanel();
    // The rig panel's choice (6392).
    void OnRadioRig(wxCommandEvent& event);
    // The "Table Order" box at its place with the stored selection.
    void MakeTableOrderBox();
    // Start-up: the rig link starts again when the record asks for it.
    void RestartRigLink();

    // --- Station hardware (Src/shell/station_hardware_ui.cpp) ---------------
    // Start-up: the aerial relay, transverter mapping and the rotator port.
    void StartStationHardware();
    // Shut-down: aerial horizontal, transverter outputs 0, libraries unloaded.
    void StopStationHardware();
    // Every tick, after the rig poll: the aerial's polarisation, then the
    // transverter step (a new input code applied, the outputs written).
    void UpdateAerial();
    void TransverterStep();
    void ApplyTrvtrCode(int code);
    void FindTrvtr(int code);

    // The colour of the frame's buttons, which a log window's button takes
    // back when the window closes.
    const wxColour& ButtonColour() const { return buttonColour; }

private:
    // The window tests press and read the frame's own controls through it
    // (tests/support/quon_frame_test_access_ui.h).
    friend class QuonFrameTestAccess;

    // Recall Last in its narrow place on the left strip (label differs
    // between the first build and a switch back from the wide layout).
    void MakeNarrowRecallButton(const wxString& label);
    // Recall Last as the Station Log shows it: "Start QSO".
    void MakeStationLogStartButton(const wxColour& colour);
    // The date label, centred on its text.
    void ShowDateLabel(const wxString& text);
    // The manual clock's date and time texts, with its spinners beside them
    // in the clock box; a spinner's step shown.
    void ShowManualClock(const wxString& date, const wxString& time);
    void ShowSpinStep(const SpinStep& step);
    // The contest's own entry controls, chosen by the contest number.
    void CreateContestCtrls();
    // The button on the top strip that opens the log window `which`.
    wxButton* LogWindowButton(LogWindow which) const;
    // The redraw of the logging window's grid and of the other log windows;
    // the log-window issues fill these in.
    void RedrawLoggingGrid();
    void RedrawLogWindows();
    // Anything that had the keyboard focus in the entry fields.
    bool EntryFieldHasFocus() const;
    // The right-column boxes of the last redraw (summaries, network status,
    // other contacts, country candidates, frequency box, state list); the
    // painters make again those their contest shows.
    void DestroyRedrawBoxes();

    // --- Entry fields, contest set-up, Log QSO, special keys ----------------
    // The common steps of the contest set-up before the contest's builder
    // (old controls deleted, buttons, date box, entry fields, logging window)
    // and after it (prefix check box, Set Serial, the entry cleared).
    void PrepareContestControls();
    void FinishContestSetup();
    // Band and mode boxes for a contest whose own builder is missing.
    void CreateGenericCtrls();
    // Opens and closes the name or country database the contest uses, so that
    // it is brought up to date before the first contact.
    void RefreshSetupReferenceDb(const ContestDescriptor& contest);
    // The contest's panel logs the contact; true when it stored it.
    bool LogContestQso(wxCommandEvent& event);
    // Acts on the special key queued in PendingKey (every tick; at once for
    // a key that `typedIn` queued).
    void DispatchPendingKey();
    void DispatchPendingKey(EntryField typedIn);
    // The entry field of a walk or key step, the field whose focus flag is
    // set (None when no entry field has the focus), and the entry field that
    // `control` is (None when it is none of them).
    msTextCtrl* EntryFieldOf(EntryField field) const;
    EntryField FocusedEntryField() const;
    EntryField EntryFieldNamed(const msTextCtrl* control) const;
    // Gives `field` the focus and makes it focusField; a text the program
    // offered in it and the operator has not touched is selected, so that
    // the first key typed replaces it.
    void FocusEntryField(msTextCtrl* field) override;
    // focusField follows the entry field that has the focus (none keeps it).
    void TrackEntryFocus();
    // The queued key acted on now, and PendingKey cleared, when it is one
    // that acts at once; `typedIn` is the field it was typed in, if any.
    void ServePendingKeyAtOnce();
    void ServePendingKeyAtOnce(EntryField typedIn);

    // The logging window, the All Log button, and the boxes of the right
    // strip that the logging window fills.
    LgngChild* lgngChild = nullptr;
    wxButton* allLogButton = nullptr;
    wxTextCtrl* netStatusText = nullptr;
    wxStaticText* netStatusLabel = nullptr;
    wxStaticText* canWorkLabel = nullptr;
    wxSortedArrayString canWorkBands;

    // The strips, labels, key hints, the call-prefix check box and the
    // manual clock's spinners that only the frame works on.
    wxPanel* topPanel = nullptr;
    wxPanel* bottomLeftPanel = nullptr;
    wxStaticBox* dateTimeBox = nullptr;
    wxStaticText* callSignLabel = nullptr;
    wxStaticText* aerialLabel = nullptr;
    wxStaticText* f2Hint = nullptr;
    wxStaticText* f5Hint = nullptr;
    wxStaticText* f7Hint = nullptr;
    wxStaticText* f8Hint = nullptr;
    wxCheckBox* prefixCheck = nullptr;
    wxSpinButton* dateSpin = nullptr;
    wxSpinButton* hourSpin = nullptr;
    wxSpinButton* minuteSpin = nullptr;
    wxStaticText* dateLabel = nullptr;
    wxStaticText* timeLabel = nullptr;
    // The "< Enter >" key hint under Log QSO; hidden while a message in line
    // 2 runs under it.
    wxStaticText* enterHint = nullptr;
    wxStaticText* masterDbLabel = nullptr;
    wxStaticText* trvtrLabel = nullptr;

    // The buttons of the strips: Log QSO, Help, the log windows', Edit QSO,
    // Config, Recall Last (the Station Log's Start QSO), View Log, and the
    // Station Log's Start NET and Log NET.
    wxButton* logQsoButton = nullptr;
    wxButton* helpButton = nullptr;
    wxButton* workedListButton = nullptr;
    wxButton* statisticsButton = nullptr;
    wxButton* editQsoButton = nullptr;
    wxButton* configButton = nullptr;
    wxButton* recallButton = nullptr;
    wxButton* viewLogButton = nullptr;
    wxButton* startNetButton = nullptr;
    wxButton* logNetButton = nullptr;

    // The log windows as their host keeps them (KeptLogWindow), the grid of
    // the All Log window (AllLogGrid) and the colour of the frame's buttons.
    VLogChild* vlogChild = nullptr;
    WrkdChild* wrkdChild = nullptr;
    StatChild* statChild = nullptr;
    wxGrid* vlogGrid = nullptr;
    wxColour buttonColour;

    // The frame's own controls and state, which no contest panel sees.
    wxButton* clearButton = nullptr;
    wxTimer tickTimer;  // the periodic routine
    wxTimer setupTimer;  // the set-up at a start without a record
    wxTimer totalsWaitTimer;  // at the start, while the log's totals are counted ahead
    wxPanel* clientArea = nullptr;  // the area between the strips
    std::int32_t shownDay = -1;
    std::int32_t shownSecond = -1;
    std::int64_t tickTime = 0;  // clock reading (ms since 1970) of the last tick
    wxStaticText* bannerLabel = nullptr;
    wxStaticText* setSerialLabel = nullptr;
    wxButton* aboutButton = nullptr;
    wxButton* backupButton = nullptr;
    wxButton* setSerialButton = nullptr;
    std::int32_t skipLogFocus = 0;

    wxFont windowFont_;        // what FontWindow points at
    wxStaticText* bandLabel_ = nullptr;  // "  Band:" on the left strip
    wxStaticText* modeLabel_ = nullptr;  // "  Mode:"
    wxSize laidOutSize_{-1, -1};  // client size of the last layout
    int focusCountdown_ = -1;  // seconds before the focus returns to the entry
    bool childrenPlaced_ = false;  // put at their places on the first activation
    int tickRuns_ = 0;
    int redrawCount_ = 0;
    // The logging grid waits for the totals counted ahead at the start; the
    // redraw comes as soon as they are there.
    bool WaitingForTotalsAhead();
    TickCounter ticks_;  // PendingTicks
    std::unique_ptr<ContestPanel> contestPanel_;  // the window part of the contest set up
    const PanelRoles panelRoles_{*this, *this, *this, *this};
    int panelContest_ = -1;                       // its contest number

    wxDECLARE_EVENT_TABLE();
};

// --- Shell state that belongs to the windows ------------------------------
// Adds the help book of the working folder ("quon4.htb") to HelpController
// unless it holds a book already: false when the book is there but cannot be
// read.  The main window reads it at the second run of its periodic routine,
// once the first grid is drawn (QuonFrame::ReadHelpBook).
bool AddHelpBook();
extern wxColour ConfigButtonColour;
extern wxColour BackupButtonColour;
