#include "shell/quon_frame_ui.h"

#include "core/destroy_control_ui.h"
#include "shell/child_place_ui.h"
#include "contests/contest_table_ui.h"
#include "contests/contest_table.h"

#include "core/asker.h"
#include "core/clock.h"
#include "core/dbmngr.h"
#include "core/dxprfx_ui.h"
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "hardware/rig_link.h"
#include "shell/about_ui.h"
#include "contests/entry_dispatch.h"
#include "core/frame_layout.h"
#include "shell/instance_lock.h"
#include "contests/frame_helpers_ui.h"
#include "shell/help_book_ui.h"
#include "core/label_ui.h"
#include "shell/logging_ui.h"
#include "core/master_host.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/recall.h"
#include "shell/refresh.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"
#include "shell/startup.h"
#include "shell/station_network_ui.h"
#include "core/log_totals.h"
#include "windows/log_windows_ui.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/grid.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

wxColour ConfigButtonColour;
wxColour BackupButtonColour;

wxBEGIN_EVENT_TABLE(QuonFrame, wxFrame)
    // Frame commands.  The handlers of the other buttons (All Log 6369,
    // Worked List 6370, Statistics 6371, Config 6372, View Log 6382,
    // Set Serial 6385, B/Up 6376) come with the child windows and dialogs.
    EVT_BUTTON(IdAboutButton, QuonFrame::OnButtonAbout)
    EVT_MENU(IdAboutButton, QuonFrame::OnButtonAbout)  // Ctrl+A
    EVT_BUTTON(IdHelpButton, QuonFrame::OnButtonHelp)
    EVT_BUTTON(IdPocHelpButton, QuonFrame::OnButtonHelp)
    EVT_BUTTON(IdConfigButton, QuonFrame::OnButtonCnfg)  // Src/shell/config_setup_ui.cpp
    // --- Log windows (Src/windows/log_windows_ui.cpp); Ctrl+F5/F6/F7 too ---
    EVT_BUTTON(IdAllLogButton, QuonFrame::OnButtonVLog)
    EVT_MENU(IdAllLogButton, QuonFrame::OnButtonVLog)
    EVT_BUTTON(IdWorkedListButton, QuonFrame::OnButtonWrkd)
    EVT_MENU(IdWorkedListButton, QuonFrame::OnButtonWrkd)
    EVT_BUTTON(IdStatisticsButton, QuonFrame::OnButtonStat)
    EVT_MENU(IdStatisticsButton, QuonFrame::OnButtonStat)
    EVT_BUTTON(IdExit, QuonFrame::OnButtonExit)
    EVT_MENU(IdExit, QuonFrame::OnButtonExit)
    // Entry: Recall (6381) goes to OnButtonRecall, Edit QSO (6383) to
    // OnButtonEdit.
    // --- Entry fields and Log QSO (log_qso_ui.cpp) ---
    EVT_BUTTON(IdLogQsoButton, QuonFrame::OnButtonSave)
    EVT_BUTTON(IdLogNetButton, QuonFrame::OnButtonSave)
    EVT_BUTTON(IdClearButton, QuonFrame::OnButtonClear)
    EVT_TEXT(IdCallSign, QuonFrame::OnCallSign)
    EVT_TEXT(IdExchSent, QuonFrame::OnRptSent)
    EVT_TEXT(IdNmbRcvd, QuonFrame::OnNmbRcvd)
    EVT_TEXT(IdNameCmnt, QuonFrame::OnNameCmnt)
    EVT_TEXT(IdFifthField, QuonFrame::OnNmbSent)
    EVT_TEXT_ENTER(IdCallSign, QuonFrame::OnTextEnter)
    EVT_TEXT_ENTER(IdExchSent, QuonFrame::OnTextEnter)
    EVT_TEXT_ENTER(IdNmbRcvd, QuonFrame::OnTextEnter)
    EVT_TEXT_ENTER(IdNameCmnt, QuonFrame::OnTextEnter)
    EVT_TEXT_ENTER(IdFifthField, QuonFrame::OnTextEnter)
    // --- end of the entry fields ---
    // Selections: radio boxes 6386..6392, check boxes 6399..6406, choices
    // 6407..6409, spin buttons 6412..6414, grid double-clicks 6410, 6411.
    // --- Band, mode, options, recall, edit, serial, backup, manual clock
    //     (frame_commands_ui.cpp) ---
    EVT_RADIOBOX(IdBandRangeBox, QuonFrame::OnRadioBox)
    EVT_RADIOBOX(IdBandBox, QuonFrame::OnRadioBox)
    EVT_RADIOBOX(IdModeBox, QuonFrame::OnRadioBox)
    EVT_RADIOBOX(IdWorkedTypeBox, QuonFrame::OnRadioBox)
    EVT_RADIOBOX(IdCountryBox, QuonFrame::OnRadioBox)
    EVT_RADIOBOX(IdTableOrderBox, QuonFrame::OnRadioOrder)
    EVT_RADIOBOX(IdRigBox, QuonFrame::OnRadioRig)
    EVT_COMMAND_RANGE(IdShowAllCheck, IdEchoLinkCheck, wxEVT_CHECKBOX, QuonFrame::OnCheckBox)
    EVT_CHOICE(IdMdnhdChoice, QuonFrame::OnMdnhdChoice)
    EVT_CHOICE(IdShireChoice, QuonFrame::OnShireChoice)
    // The "Select Worked Shire" button (6384) is bound by its contest's panel.
    EVT_CHOICE(IdSpListChoice, QuonFrame::OnSPListChoice)
    EVT_BUTTON(IdRecallButton, QuonFrame::OnButtonRecall)
    EVT_BUTTON(IdEditQsoButton, QuonFrame::OnButtonEdit)
    EVT_BUTTON(IdStartQsoButton, QuonFrame::OnButtonStartQso)
    EVT_BUTTON(IdSetSerialButton, QuonFrame::OnButtonSerial)
    EVT_BUTTON(IdViewLogButton, QuonFrame::OnButtonView)
    EVT_BUTTON(IdBackupButton, QuonFrame::OnButtonBackup)
    EVT_GRID_CMD_CELL_LEFT_DCLICK(IdLogGrid, QuonFrame::OnGridDClick)
    EVT_GRID_CMD_CELL_LEFT_DCLICK(IdVlogGrid, QuonFrame::OnGridDClick)
    EVT_SPIN_UP(IdDateSpin, QuonFrame::OnSpinUp)
    EVT_SPIN_UP(IdHourSpin, QuonFrame::OnSpinUp)
    EVT_SPIN_UP(IdMinuteSpin, QuonFrame::OnSpinUp)
    EVT_SPIN_DOWN(IdDateSpin, QuonFrame::OnSpinDown)
    EVT_SPIN_DOWN(IdHourSpin, QuonFrame::OnSpinDown)
    EVT_SPIN_DOWN(IdMinuteSpin, QuonFrame::OnSpinDown)
    // --- end of the frame commands ---
    EVT_TIMER(IdTickTimer, QuonFrame::OnTimer)
    EVT_TIMER(IdSetupTimer, QuonFrame::ContestSetup)
    EVT_TIMER(IdTotalsWaitTimer, QuonFrame::OnTotalsWait)
    EVT_CLOSE(QuonFrame::OnClose)
    EVT_SIZE(QuonFrame::OnSize)
    EVT_MOVE(QuonFrame::OnMove)
    EVT_ACTIVATE(QuonFrame::OnActivate)
    EVT_IDLE(QuonFrame::OnIdle)
wxEND_EVENT_TABLE()

namespace {

void Place(wxWindow* w, const WindowRect& r)
{
    if (w)
        w->SetSize(r.x, r.y, r.w, r.h, wxSIZE_ALLOW_MINUS_ONE);
}

Settings* AppSettings() { return Shell().AppConfig; }

wxString SettingOr(const SettingKey& key)
{
    Settings* settings = AppSettings();
    return settings ? settings->Read(key) : wxString::FromUTF8(key.defaultValue);
}

void WriteSetting(const SettingKey& key, const wxString& value)
{
    if (Settings* settings = AppSettings())
        settings->Write(key, value);
}

const wxString RecallToolTip = wxT("Press to recal last saved contact");

// The start-up benchmark's hook (ReadyFdVariable): the descriptor it reads
// is told once, when the main window has been drawn for the first time and
// the logging grid has been drawn (or waits for the log's totals, counted
// on a thread), and the event loop takes keys again.
struct StartupReadyHook {
    int fd = -1;  // none asked for
    bool mainDrawn = false, gridDrawn = false, told = false;
};
StartupReadyHook ReadyHook;

void TellReadyWhenDrawn(wxEvtHandler& handler)
{
    if (ReadyHook.fd < 0 || ReadyHook.told || !ReadyHook.mainDrawn || !ReadyHook.gridDrawn)
        return;
    ReadyHook.told = true;
    // Runs when the event loop has done what was queued, the rest of the
    // drawing with it.
    handler.CallAfter([fd = ReadyHook.fd]() {
        if (::write(fd, "R", 1) < 0) {
            // the benchmark went away: nothing to tell
        }
        ::close(fd);
    });
}

}  // namespace

QuonFrame::QuonFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, wxT("frame")),
      tickTimer(this, IdTickTimer),
      setupTimer(this, IdSetupTimer),
      totalsWaitTimer(this, IdTotalsWaitTimer)
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();
    // The grid shows the totals it has while another station's contact is
    // counted aside, and the count once it is there.  The count ends before
    // this window goes; a call still queued goes with the window.
    SetKeptGroupsCountedHandler([this] { CallAfter([this] { RequestRefresh(false, wxT("kept totals counted")); }); });
    // A prefix or a contact edited on a shared log: the other stations hear
    // of it from this window's count.
    SetNetworkChangeCounter([this] { ++qsoCounter; });

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    OpenChildren.clear();
    WatchModalDialogs(this);

    wxAcceleratorEntry keys[4];
    keys[0].Set(wxACCEL_CTRL, WXK_F5, IdAllLogButton);
    keys[1].Set(wxACCEL_CTRL, WXK_F6, IdWorkedListButton);
    keys[2].Set(wxACCEL_CTRL, WXK_F7, IdStatisticsButton);
    keys[3].Set(wxACCEL_CTRL, static_cast<int>('A'), IdAboutButton);
    SetAcceleratorTable(wxAcceleratorTable(4, keys));

    ActivationLabel = nullptr;
    ActivationChoice = nullptr;
    ContestClockLabel = nullptr;
    PeriodClockLabel = nullptr;
    record.cf_DigMode = 0;

    // The strips around the area where the log windows used to sit; what
    // sets no face of its own shows the window face.
    SetFont(*FontGui);
    clientArea = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, wxT("clientArea"));
    clientArea->SetBackgroundColour(wxColour(171, 171, 171));
    topPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    leftPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    entryPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    if (const char* fdText = std::getenv(ReadyFdVariable); fdText && *fdText && ReadyHook.fd < 0) {
        ReadyHook.fd = static_cast<int>(std::strtol(fdText, nullptr, 10));
        // The panel of the call field is drawn with the rest of the window.
        entryPanel->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            event.Skip();
            if (!ReadyHook.mainDrawn) {
                ReadyHook.mainDrawn = true;
                TellReadyWhenDrawn(*this);
            }
        });
    }
    rightPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    bottomLeftPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    bottomRightPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    entryPanel->SetFont(*Font11ArialBold);
    rightPanel->SetFont(*Font11ArialBold);

    aboutButton = new wxButton(rightPanel, IdAboutButton, wxT("About"), wxPoint(130, 20));
    buttonColour = aboutButton->GetBackgroundColour();

    qsoCountry.clear();

    MakeTableOrderBox();
    windowFont_ = *FontGui;
    FontWindow = &windowFont_;
    leftPanel->SetFont(*Font11ArialBold);
    bandLabel_ = MakeLabel(leftPanel, wxT("  Band:"), wxPoint(115, 6));
    modeLabel_ = MakeLabel(leftPanel, wxT("  Mode:"), wxPoint(115, 356));

    configButton = new wxButton(leftPanel, IdConfigButton, wxT("Config"), wxPoint(10, 110), wxSize(90, 35));
    viewLogButton = new wxButton(leftPanel, IdViewLogButton, wxT("View Log"), wxPoint(10, 155), wxSize(90, 35));
    editQsoButton = new wxButton(leftPanel, IdEditQsoButton, wxT("Edit  QSO"), wxPoint(10, 200), wxSize(90, 35));
    configButton->SetToolTip(wxT("Press to pop up configuration dialog."));
    viewLogButton->SetToolTip(wxT("Press to pop up display of full log."));
    editQsoButton->SetToolTip(wxT("Press to pop up edit dialog for selected contact."));
    ConfigButtonColour = configButton->GetBackgroundColour();
    if (record.cf_ReadOnly)
        editQsoButton->Disable();

    helpButton = new wxButton(leftPanel, IdHelpButton, wxT("Help <F1>"), wxPoint(10, 2), wxSize(90, 16));
    helpButton->SetFont(*FontWindow);
    helpButton->SetToolTip(wxT("Press to display help file."));

    WideEntryLayout = 0;
    MakeNarrowRecallButton(wxT("Recall Last"));
    startNetButton = nullptr;
    logNetButton = nullptr;

    clearButton = new wxButton(entryPanel, IdClearButton, wxT("Clear"), wxPoint(10, 35), wxSize(90, 50));
    clearButton->SetToolTip(wxT("Press to clear entry fields."));
    MakeLabel(entryPanel, wxT("< Esc >"), wxPoint(10, 90));

    // The station-network channels: status when the record asks for
    // networking, updates when the database is shared.  None is open before
    // the window; one left open by anything earlier goes first.
    StationNetwork().Close();
    StationNetwork().OpenChannels();

    // With a configuration record the contest's set-up below builds the
    // entry fields (in this same order among the panel's controls); the
    // window waiting for the configuration dialog shows them meanwhile.
    const bool setupBuildsEntry = shell.ConfigLoaded != 0 && shell.ConfigLoaded != -1;
    if (!setupBuildsEntry)
        BuildEntryFields();
    dateTimeBox = nullptr;

    logQsoButton = new wxButton(entryPanel, IdLogQsoButton, wxT("Log QSO"), wxPoint(675, 35), wxSize(100, 50));
    logQsoButton->SetToolTip(wxT("Press to log new contact."));
    if (record.cf_ReadOnly)
        logQsoButton->Disable();
    logQsoButton->SetDefault();
    enterHint = MakeLabel(entryPanel, wxT("< Enter >"), wxPoint(675, 90));

    entryPanel->SetFont(*Font10Bold);
    msgLine1 = MakeLabel(entryPanel, wxEmptyString, wxPoint(275, 85));
    msgLine2 = MakeLabel(entryPanel, wxEmptyString, wxPoint(490, 85));
    // Line 2 starts after a long line 1, so that the two never overlap; a
    // long message in line 2 (an exchange error, a state's name) reaches
    // under Log QSO: the key hint there gives way while it is shown.
    const auto placeMessages = [this](wxSizeEvent& event) {
        event.Skip();
        if (!msgLine1 || !msgLine2)
            return;
        const int x = msgLine1->GetLabel().empty() ? 490 : std::max(490, msgLine1->GetRect().GetRight() + 8);
        if (msgLine2->GetPosition().x != x)
            msgLine2->Move(x, 85);
        if (enterHint)
            enterHint->Show(msgLine2->GetLabel().empty() ||
                            msgLine2->GetRect().GetRight() < enterHint->GetRect().GetLeft());
    };
    msgLine1->Bind(wxEVT_SIZE, placeMessages);
    msgLine2->Bind(wxEVT_SIZE, placeMessages);
    entryPanel->SetFont(*FontWindow);
    dateLabel = MakeLabel(entryPanel, wxT("00/00/0000"), wxPoint(155, 45), Font13Bold);
    timeLabel = MakeLabel(entryPanel, wxT("00:00:00"), wxPoint(160, 70), Font13Bold);
    shownDay = -1;
    shownSecond = -1;

    allLogButton = new wxButton(topPanel, IdAllLogButton, wxT("All Log"), wxPoint(10, 2), wxSize(70, 16));
    workedListButton = new wxButton(topPanel, IdWorkedListButton, wxT("Worked List"), wxPoint(90, 2), wxSize(70, 16));
    statisticsButton = new wxButton(topPanel, IdStatisticsButton, wxT("Statistics"), wxPoint(170, 2), wxSize(70, 16));
    for (wxButton* b : {allLogButton, workedListButton, statisticsButton})
        b->SetFont(windowFont_);
    if (!DescriptorOf(shell.ContestNumber).logWindows.workedListOffered)
        workedListButton->Disable();
    bannerLabel = nullptr;
    masterDbLabel = nullptr;

    // The log windows that were open at the last end reopen here
    // ("/Frame/statDispl", "/Frame/wrkdDispl", "/Frame/vlogDispl").
    ReopenLogWindows(*this);

    StartTicking();
    // The first run of the periodic routine (the clock, the first grid) comes
    // with the first idle moment instead of a quarter second later.
    QueueTick();
    if (shell.ConfigLoaded == 0) {
        setupTimer.StartOnce(750);
    } else {
        RunContestSetupNow();
    }

    shell.ManualFreqMode = SettingOr(Key::ManualFrequency) == wxT("TRUE") ? 1 : 0;

    // Aerial switching (contests 5 and 7) starts here with the station
    // hardware, after the rig link's restart.
    RestartRigLink();
    StartStationHardware();
}

bool AddHelpBook()
{
    return !HelpController || AddHelpBookTo(*HelpController);
}

QuonFrame::~QuonFrame()
{
    StopTicking();
    setupTimer.Stop();
    totalsWaitTimer.Stop();
    EndKeptGroupsCountedAside();  // the count ends before its handler goes
    SetNetworkChangeCounter(nullptr);
    ForgetLogWindowsRefresh();  // its windows go with this one
    DetachLogWindows(*this);
    RestorePendingRecall();  // a recalled contact goes back into the log
    SaveConfigAtShutdown();
    if (Settings* settings = AppSettings())
        CopySettingsAtShutdown(*settings);
    // The aerial relay and the transverter board are switched off; the rig
    // link stops.
    StopStationHardware();
    RigLink().reset();
    StationNetwork().Close();
    InstanceLockHandle.Release();
    FontWindow = nullptr;
    // The logging window goes after this one's members.
    if (lgngChild)
        lgngChild->ForgetFrame();
}

// ---------------------------------------------------------------------------
// Start-up and shut-down

void QuonFrame::OnClose(wxCloseEvent&)
{
    // A count made aside ends (it gives way at once) before anything of the
    // close, so that it neither reads nor asks for a redraw meanwhile.
    EndKeptGroupsCountedAside();
    // Where the child windows stand is read while they are all on the screen.
    NoteChildPlaces();
    StopTicking();
    wxMilliSleep(250);
    ResetContestDb();  // removes a DB3.loc that no other station holds
    const wxPoint pos = GetPosition();
    const wxSize size = GetSize();
    WriteSetting(Key::FrameWindow, FormatGeometry({pos.x, pos.y, size.x, size.y}));
    const ShellState& shell = Shell();
    WriteSetting(Key::VLogDisplayed, shell.VLogOpen ? wxT("Yes") : wxT("No"));
    WriteSetting(Key::WrkdDisplayed, shell.WrkdOpen ? wxT("Yes") : wxT("No"));
    WriteSetting(Key::StatDisplayed, shell.StatOpen ? wxT("Yes") : wxT("No"));
    // The logging window refuses the operator's close; at the end it goes
    // first and writes its place ("/Lgng/window").
    if (lgngChild) {
        lgngChild->Destroy();
        lgngChild = nullptr;
    }
    Destroy();
}

void QuonFrame::OnButtonExit(wxCommandEvent&)
{
    ResetContestDb();
    Close(false);
}

// ---------------------------------------------------------------------------
// Frame commands

void QuonFrame::OnButtonAbout(wxCommandEvent&)
{
    AboutDialog about(this);
    about.DoAbout();
    about.ShowModal();
}

void QuonFrame::OnButtonHelp(wxCommandEvent& event)
{
    if (!HelpController)
        return;
    if (event.GetId() == IdHelpButton)
        HelpController->DisplayContents();
    else
        HelpController->Display(wxT("logwinPOC.htm"));
}

// ---------------------------------------------------------------------------
// Contest set-up

void QuonFrame::ContestSetup(wxTimerEvent&)
{
    ShellState& shell = Shell();
    shell.ContestSetupBusy = 1;
    switch (shell.ConfigLoaded) {
    case 1:
        break;
    case 0:
        // No record at start: the configuration dialog; without a saved
        // configuration the program ends.
        if (!ConfigureWithoutRecord()) {
            shell.ContestSetupBusy = 0;
            return;
        }
        break;
    case -1:
        // Entered from the Config button.
        if (!ConfigureFromButton()) {
            shell.ContestSetupBusy = 0;
            return;
        }
        break;
    default:
        break;
    }

    // Common part.  The entry controls of the previous contest are deleted,
    // the backup button is set up, the entry fields are built and the
    // logging window opens before the contest's own controls
    // (contest_setup_ui.cpp).
    EndRefusalMessages();
    PrepareContestControls();
    CreateContestCtrls();
    entryPanel->SetFont(*FontWindow);
    ComposeTitle();
    // The call-prefix check box, Set Serial and the Clear of the entry.
    FinishContestSetup();
    ShowMasterDbLabel(shell.ContestFolder);
    shell.ContestSetupBusy = 0;
}

void QuonFrame::RunContestSetupNow()
{
    wxTimerEvent setup(setupTimer);
    ContestSetup(setup);
}

ContestPanel* QuonFrame::PanelOf(int contest)
{
    if (!contestPanel_ || panelContest_ != contest) {
        contestPanel_ = MakeContestPanel(contest);
        panelContest_ = contest;
    }
    return contestPanel_.get();
}

void QuonFrame::CreateContestCtrls()
{
    // The panel of the contest builds its own controls (0, 19 and 26 have
    // none).
    const int contest = Shell().ContestNumber;
    if (ContestPanel* panel = PanelOf(contest))
        panel->CreateCtrls(panelRoles_);
    // The name or country database of the contest is brought up to date
    // before the first contact (contest_setup_ui.cpp).
    RefreshSetupReferenceDb(DescriptorOf(contest));
}

// ---------------------------------------------------------------------------
// Periodic routine

void QuonFrame::StartTicking() { tickTimer.Start(250); }

void QuonFrame::StopTicking() { tickTimer.Stop(); }

void QuonFrame::QueueTick()
{
    ticks_.Tick();
    wxWakeUpIdle();
}

void QuonFrame::RunTickNow()
{
    QueueTick();
    wxIdleEvent idle;
    OnIdle(idle);
}

void QuonFrame::OnTimer(wxTimerEvent&) { QueueTick(); }

void QuonFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!ticks_.TakeAll())
        return;
    ReInitDTime();
    // A pending database backup starts here in the last quarter of a second.
    RunPendingBackup();
}

bool QuonFrame::EntryFieldHasFocus() const
{
    // Any of the entry fields: the operator may be typing in the sent
    // report or the fifth field too.
    for (const msTextCtrl* field : {callSign, exchSent, nmbRcvd, nameCmnt, fifthField})
        if (field && field->hasFocus)
            return true;
    return false;
}

void QuonFrame::ReInitDTime()
{
    ++tickRuns_;
    // The help book is read once the window is up and the first run has
    // drawn its first grid; a help key pressed before that reads it then.
    if (tickRuns_ == 2)
        ReadHelpBook();
    ShellState& shell = Shell();
    tickTime = CurrentClock().NowMillis();
    if (!shell.PostContestMode)
        shell.UtcNow = UtcFromMillis(tickTime);
    // The station network fixes its status phase on the first run.
    StationNetwork().NoteTick(shell.UtcNow.second);

    if (!shell.PostContestMode) {
        const UtcTime& now = shell.UtcNow;
        if (shownDay != now.day) {
            manualDate = ManualDateText(now);
            ShowDateLabel(ClockDateText(now));
            shownDay = now.day;
        }
        if (now.second != shownSecond) {
            shell.NowDateTime = DateTimeOfUtc(now);
            manualTime = ManualTimeText(now);
            SetLabelText(timeLabel, ClockTimeText(now));
            shownSecond = now.second;
            if (shell.ContestSetupBusy)
                return;

            // Once a second, in this order: the rig panel and the aerial, the
            // transverter outputs, the ready-to-log colour of Log QSO, the
            // auto-log question, the station network, the contest clock and
            // the period countdown.
            RunPeriodicDuty(10);
            RunPeriodicDuty(11);
            RunStationNetworkSecond(*this, *this);
            RunPeriodicDuty(13);
            RunPeriodicDuty(14);

            // The child windows stand in front of the main window, which the
            // window manager raises when the operator clicks into it (never
            // in front of a dialog).
            const bool dialogOpen = ModalDialogShown();
            if (!dialogOpen && IsActive() && ChildrenBehind(this))
                RaiseChildren();

            // Focus return, unless the manual frequency box is being typed
            // in.  A dialog keeps the keyboard while it is open: the count
            // waits as it does for the help window.
            bool giveFocus = false;
            const bool helpOpen = HelpController && HelpController->GetFrame() && HelpController->GetFrame()->IsShown();
            focusCountdown_ = NextFocusCountdown(focusCountdown_, EntryFieldHasFocus(), helpOpen || dialogOpen,
                                                 wxWindow::FindFocus() != nullptr, DescriptorOf(shell.ContestNumber),
                                                 giveFocus);
            if (giveFocus && focusField) {
                // From another of the program's windows the keyboard comes
                // back to the main window first.
                if (!IsActive())
                    Raise();
                focusField->SetFocus();
            }

            // Then the manual frequency check, the minute refresh triggers and
            // the backup schedule.
            RunPeriodicDuty(17);
            RunPeriodicDuty(18);
        }
    }

    // Every tick, unless the contest set-up runs: the rig panel and its poll,
    // which reads what the rig link last learnt and never waits on the rig.
    if (!shell.ContestSetupBusy) {
        DoRigPanel();
        UpdateAerial();
        TransverterStep();
    }

    // Every tick: the special key queued by the entry fields (log_qso_ui.cpp);
    // a tick run while an action waits for the shared log leaves it for
    // after the action, as the keys typed meanwhile are.
    if (!ContestDbWaiting()) {
        DispatchPendingKey();
        shell.PendingKey = 0;
    }

    // Focus tracking.
    TrackEntryFocus();

    // The start of Post-Contest Entry Mode comes here (PostContestMode 1).
    RunPeriodicDuty(21);

    ReInitGridDo();
}

void QuonFrame::ReadHelpBook()
{
    if (!AddHelpBook())
        CurrentAsker().Ask(wxString::FromUTF8(texts::HelpBookFailed), wxString::FromUTF8(texts::HelpBookFailedCaption),
                           AskOk);
}

void QuonFrame::ShowDateLabel(const wxString& text)
{
    if (!entryPanel)
        return;
    DestroyControl(dateLabel);
    dateLabel = MakeLabel(entryPanel, text, wxPoint(CentredClockX(DrawnTextWidth(entryPanel, text, *Font13Bold)), 45),
                          Font13Bold);
}

// ---------------------------------------------------------------------------
// Refresh

void QuonFrame::RequestRefresh(bool all, const wxString& debugName)
{
    (void)debugName;  // names the caller when tracing; not kept
    ShellState& shell = Shell();
    NoteRefreshRequest(shell, all);
    if (shell.PostContestMode)
        ReInitGridDo();
}

bool QuonFrame::WaitingForTotalsAhead()
{
    if (LogTotalsAheadDone()) {
        totalsWaitTimer.Stop();
        return false;
    }
    if (!totalsWaitTimer.IsRunning())
        totalsWaitTimer.Start(20);
    return true;
}

void QuonFrame::OnTotalsWait(wxTimerEvent&)
{
    if (!WaitingForTotalsAhead())
        ReInitGridDo();
}

void QuonFrame::ReInitGridDo()
{
    ShellState& shell = Shell();
    if (!shell.RefreshPending)
        return;
    // At the start the log's totals are counted on a thread of their own:
    // the window takes keys meanwhile, and the grid that shows them is drawn
    // as soon as they are there (the refresh stays asked for).
    if (WaitingForTotalsAhead()) {
        TellReadyOnce(true);
        return;
    }
    ++redrawCount_;
    // The painters give the focus back to focusField: it is the entry field
    // the operator is in (a click may have put it there since the last tick).
    TrackEntryFocus();
    // The painters create again the right-column boxes their contest needs.
    DestroyRedrawBoxes();

    const RefreshKind kind = TakeRefreshRequest(shell);
    RedrawLoggingGrid();
    skipLogFocus = 0;
    if (kind == RefreshKind::All)
        RedrawLogWindows();
    if (focusField)
        focusField->SetFocus();
    TellReadyOnce();
}

void QuonFrame::DestroyRedrawBoxes()
{
    DestroyControl(summaryText);
    DestroyControl(summaryTitle);
    DestroyControl(summaryHeader);
    DestroyControl(netStatusText);
    DestroyControl(netStatusLabel);
    DestroyControl(otherText);
    DestroyControl(canWorkLabel);
    DestroyControl(otherTitle);
    DestroyControl(otherHeader);
    // The country of a call no longer typed would stay behind the summary.
    for (wxWindow*& control : countryCtrls)
        DestroyControl(control);
    delete freqBox;  // with its two controls
    freqBox = nullptr;
    DestroyControl(spListChoice);
}

void QuonFrame::TellReadyOnce(bool gridWaits)
{
    // Once the logging grid has been drawn, or waits for the log's totals,
    // and the call field is there to type in (the start-up benchmark's hook).
    if (ReadyHook.fd < 0 || ReadyHook.gridDrawn || (!logGrid && !gridWaits) || !callSign)
        return;
    if (logGrid)
        logGrid->Update();  // paint what is pending now
    ReadyHook.gridDrawn = true;
    TellReadyWhenDrawn(*this);
}

void QuonFrame::RedrawLoggingGrid()
{
    // When the logging window is open: unless skipLogFocus is set it becomes
    // the active log window (the keyboard focus stays in the entry: the
    // window is a frame of its own), then its panel redraws the grid.
    if (!lgngChild || std::find(OpenChildren.begin(), OpenChildren.end(), lgngChild) == OpenChildren.end())
        return;
    if (!skipLogFocus)
        LgngChild::MarkActive();
    if (LgngPanel* panel = lgngChild->panel)
        panel->DisplGrid();
}

void QuonFrame::RedrawLogWindows()
{
    // Each open log window, in this order: the all-log window, the
    // worked-stations list, the statistics window (one reading of the log
    // serves the first two).
    RefreshLogWindows(*this, wxT("QuonFrame::ReInitGridDo"));
}

// ---------------------------------------------------------------------------
// Layout and title

void QuonFrame::MakeNarrowRecallButton(const wxString& label)
{
    DestroyControl(recallButton);
    DestroyControl(f2Hint);
    leftPanel->SetFont(*Font11ArialBold);
    const bool powerField = DescriptorOf(Shell().ContestNumber).entryPowerField;
    const WindowRect place = NarrowRecallPlace(powerField);
    recallButton = new wxButton(leftPanel, IdRecallButton, label, wxPoint(place.x, place.y), wxSize(place.w, place.h));
    recallButton->SetToolTip(RecallToolTip);
    if (Config().cf_ReadOnly)
        recallButton->Disable();
    if (!powerField)
        f2Hint = MakeLabel(leftPanel, wxT("< F2 >"), wxPoint(10, 465));
}

void QuonFrame::MakeStationLogStartButton(const wxColour& colour)
{
    if (!recallButton)
        return;
    recallButton->SetLabel(wxT("Start QSO"));
    if (colour.IsOk())
        recallButton->SetBackgroundColour(colour);
    recallButton->SetToolTip(wxT("Press to mark start of QSO"));
    if (Shell().PostContestMode)
        recallButton->Disable();
}

void QuonFrame::OnMove(wxMoveEvent& event)
{
    event.Skip();
    // The child windows keep their places in the log area.
    if (IsOnScreen(this))
        PutChildrenAtTheirPlaces();
}

void QuonFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    // The first activation comes when the window manager has settled the
    // main window: the children go to their places in it.
    if (!childrenPlaced_) {
        childrenPlaced_ = true;
        PutChildrenAtTheirPlaces();
    }
    RaiseChildren();
}

void QuonFrame::OnSize(wxSizeEvent&)
{
    // The toolkit reports a size again whenever controls are made on the
    // strips; only a changed size is laid out anew.
    if (GetClientSize() == laidOutSize_)
        return;
    LayoutForSize();
}

void QuonFrame::LayoutForSize()
{
    if (!topPanel || !leftPanel || !entryPanel || !rightPanel || !bottomLeftPanel || !bottomRightPanel)
        return;  // still being built
    laidOutSize_ = GetClientSize();
    const ShellState& shell = Shell();
    const ContestConfig& record = Config();
    const bool stationLog = DescriptorOf(shell.ContestNumber).marksContactStart;

    int clientWidth = 0, clientHeight = 0;
    GetClientSize(&clientWidth, &clientHeight);
    const int previousHeight = SavedClientHeight(SettingOr(Key::ClientSize));
    const FrameLayout l = ComputeFrameLayout(clientWidth, clientHeight, wxGetDisplaySize().x);
    WriteSetting(Key::ClientSize, FormatSizeValue(l.width, l.height));

    Place(clientArea, l.clientArea);
    Place(topPanel, l.topPanel);
    Place(leftPanel, l.leftPanel);
    Place(rightPanel, l.rightPanel);
    Place(entryPanel, l.entryPanel);
    Place(bottomLeftPanel, l.bottomLeftPanel);
    Place(bottomRightPanel, l.bottomRightPanel);

    const int X = l.entryX;
    if (l.wide) {
        const wxColour kept = recallButton ? recallButton->GetBackgroundColour() : buttonColour;
        DestroyControl(recallButton);
        DestroyControl(f2Hint);
        bottomLeftPanel->SetFont(*Font11ArialBold);
        recallButton = new wxButton(bottomLeftPanel, IdRecallButton, wxT("Recall Last"), wxPoint(X - 95, 35),
                                    wxSize(90, 50));
        recallButton->SetToolTip(RecallToolTip);
        if (record.cf_ReadOnly)
            recallButton->Disable();
        if (stationLog) {
            if (startTimeLabel) {
                const wxString text = startTimeLabel->GetLabel();
                DestroyControl(startTimeLabel);
                startTimeLabel = MakeLabel(bottomLeftPanel, text, wxPoint(X - 80, 15));
            }
            MakeStationLogStartButton(kept);
            DestroyControl(startNetButton);
            DestroyControl(logNetButton);
            startNetButton = new wxButton(leftPanel, IdStartQsoButton, wxT("Start NET"), wxPoint(15, 1510),
                                          wxSize(80, 50));
            logNetButton = new wxButton(rightPanel, IdLogNetButton, wxT("Log NET"), wxPoint(50, 1510), wxSize(80, 50));
            startNetButton->Disable();
            logNetButton->Disable();
        }
        f2Hint = MakeLabel(bottomLeftPanel, wxT("< F2 >"), wxPoint(X - 100, 90));
        WideEntryLayout = 1;
    } else if (WideEntryLayout) {
        const wxColour kept = recallButton ? recallButton->GetBackgroundColour() : buttonColour;
        MakeNarrowRecallButton(wxT("Recall last"));
        if (stationLog) {
            if (startTimeLabel) {
                const wxString text = startTimeLabel->GetLabel();
                DestroyControl(startTimeLabel);
                startTimeLabel = MakeLabel(leftPanel, text, wxPoint(30, 390));
            }
            MakeStationLogStartButton(kept);
        }
        WideEntryLayout = 0;
    } else if (stationLog && recallButton) {
        MakeStationLogStartButton(wxColour());
    }

    WriteSetting(Key::ActiveSize, FormatSizeValue(l.activeWidth, l.activeHeight));
    layoutBottom = l.layoutBottom;
    // The child windows fit into the log area of the new size.
    if (IsOnScreen(this))
        PutChildrenAtTheirPlaces();

    if (l.height != previousHeight) {
        if (ContestClockLabel) {
            DestroyControl(ContestClockLabel);
            ContestClockLabel =
                MakeLabel(rightPanel, shell.ContestClockText, wxPoint(15, layoutBottom - 80), Font11ArialBold);
        }
        // The activated locator or shire is shown again at the new height,
        // a choice by its contest's own member.
        ContestPanel* panel = PanelOf(record.cf_ContestNo);
        switch (DescriptorOf(record.cf_ContestNo).activation) {
        case ActivationDisplay::None:
            break;
        case ActivationDisplay::Label:
            if (ActivationLabel) {
                DestroyControl(ActivationLabel);
                ActivationLabel = MakeLabel(rightPanel, shell.ActivationLabelText, wxPoint(15, layoutBottom - 25),
                                            Font11ArialBold);
            }
            break;
        case ActivationDisplay::ShireChoice:
            if (ActivationLabel && panel)
                panel->CreateActivationChoice(panelRoles_, l.height);
            break;
        case ActivationDisplay::LocatorChoice:
            if (ActivationChoice && panel)
                panel->CreateActivationChoice(panelRoles_, l.height - 135);
            break;
        }
    }

    topPanel->SetFont(*Font8Light);
    DestroyControl(bannerLabel);
    DestroyControl(masterDbLabel);
    bannerLabel = MakeLabel(topPanel, BannerText(), wxPoint(l.bannerX, 4));
    ShowMasterDbLabel(shell.ContestFolder);
    topPanel->SetFont(*FontWindow);

    RequestRefresh(false, wxT("QuonFrame::OnSize"));
}

void QuonFrame::ComposeTitle() { SetTitle(ComposeFrameTitle(Config(), DescriptorOf(Shell().ContestNumber))); }

void QuonFrame::ShowMasterDbLabel(const wxString& folder)
{
    DestroyControl(masterDbLabel);
    const MasterDbLabel label = ::ShowMasterDbLabel(folder);
    if (!label.shown)
        return;
    topPanel->SetFont(*Font10Bold);
    masterDbLabel = MakeLabel(topPanel, label.text, wxPoint(300, 4), Font10Bold);
    masterDbLabel->SetForegroundColour(*wxBLUE);
}
