#include "shell/quon_app_ui.h"

#include "shell/child_place_ui.h"

#include "contests/contest_table.h"
#include "core/asker.h"
#include "core/core_texts.h"
#include "core/dbmngr.h"
#include "core/dxprfx.h"
#include "core/dxprfx_ui.h"
#include "core/fatal_report.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "scoring/scans_ui.h"
#include "shell/about_ui.h"
#include "shell/accessibility_bus_ui.h"
#include "shell/app_art_ui.h"
#include "shell/compact_theme_ui.h"
#include "core/frame_layout.h"
#include "shell/help_book_ui.h"
#include "shell/instance_lock.h"
#include "shell/message_asker_ui.h"
#include "shell/quon_frame_ui.h"
#include "shell/recall.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"
#include "shell/startup.h"
#include "shell/lock_wait_ui.h"
#include "core/entry_rules.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/station_network_ui.h"
#include "core/clock.h"
#include "core/text_field.h"
#include "windows/viewlog_ui.h"
#include "review/review_hooks.h"
#include "shell/review_dialogs_ui.h"

#include <wx/cmdline.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/wxsqlite3.h>

#include <wx/radiobox.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

MessageBoxAsker messageAsker;

class AutoCloseTimer : public wxTimer {
public:
    explicit AutoCloseTimer(QuonFrame& frame) : frame_(&frame) {}
    void Notify() override
    {
        // A dialog shown modally (the configuration asked for at start) is
        // cancelled first; the window closes a moment later.
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dialog = wxDynamicCast(w, wxDialog);
            if (dialog && dialog->IsModal()) {
                dialog->EndModal(5101);
                StartOnce(200);
                return;
            }
        }
        if (frame_)
            frame_->Close();
    }

private:
    wxWeakRef<QuonFrame> frame_;
};

// Milliseconds from the environment, or -1 when the variable is not set.
long AutoCloseDelay()
{
    const char* value = std::getenv(AutoCloseVariable);
    if (!value || !*value)
        return -1;
    const long ms = std::strtol(value, nullptr, 10);
    return ms < 0 ? 0 : ms;
}

// ---------------------------------------------------------------------------
// Test hooks (see ReportFileVariable and AutoLogVariable).

struct AutoLogState {
    long wanted = 0;      // contacts to log
    long startMs = 0;     // delay after start-up
    long logged = 0;      // contacts stored
    long failed = 0;      // presses that stored nothing
    std::int64_t firstMillis = 0, lastMillis = 0;
    std::chrono::steady_clock::time_point started;
};

AutoLogState autoLog;

// The n-th call of this station, shaped as a call sign: the prefix "VK", a
// digit, then a suffix of letters only (a long suffix holds no digit): the
// letters of its id, each digit of it as the letter of its place ("1" as
// "B"), and three letters counting up (the id keeps the stations' calls
// apart).
wxString AutoLogCall(long n)
{
    const wxString id = StationIdText(GetField(Config().cf_NetId), GetField(Config().cf_OwnCall)).Upper();
    wxString call = wxT("VK");
    call += wxUniChar('0' + (n / 17576) % 10);
    for (wxUniChar c : id)
        if (c >= 'A' && c <= 'Z')
            call += c;
        else if (c >= '0' && c <= '9')
            call += wxUniChar('A' + (c - '0'));
    call += wxUniChar('A' + (n / 676) % 26);
    call += wxUniChar('A' + (n / 26) % 26);
    call += wxUniChar('A' + n % 26);
    return call;
}

// A few contacts through Log QSO per idle moment, once the contest's entry
// fields exist and the delay has passed.
void AutoLogOnIdle(QuonFrame& frame, wxIdleEvent& event)
{
    event.Skip();
    // A wait for another station's database lock lets events through, but
    // no input beside its notice: no press is made inside an action that
    // waits (its own or another).
    static bool pressing = false;
    if (pressing || CurrentLockWaitNotice() || autoLog.logged + autoLog.failed >= autoLog.wanted)
        return;
    // Waiting costs nothing: the periodic routine's timer brings the next
    // idle moment.
    if (std::chrono::steady_clock::now() - autoLog.started < std::chrono::milliseconds(autoLog.startMs))
        return;
    const AutoLogReceived received = DescriptorOf(Shell().ContestNumber).autoLogReceived;
    if (received == AutoLogReceived::None || !frame.callSign || !frame.exchSent || !frame.nmbRcvd)
        return;
    event.RequestMore();
    for (int i = 0; i < 4 && autoLog.logged + autoLog.failed < autoLog.wanted; ++i) {
        const wxString report = ReportForMode(frame.modeBox ? frame.modeBox->GetStringSelection() : wxString()).report;
        const long n = autoLog.logged + autoLog.failed;
        frame.callSign->ChangeValue(AutoLogCall(n));
        frame.exchSent->ChangeValue(report);
        const wxString after = received == AutoLogReceived::Shire ? wxString(wxT("MEL"))
                                                                    : wxString::Format(wxT("%03ld"), n % 999 + 1);
        frame.nmbRcvd->ChangeValue(report + after);
        wxCommandEvent press(wxEVT_BUTTON, IdLogQsoButton);
        pressing = true;
        frame.OnButtonSave(press);
        pressing = false;
        if (frame.callSign && frame.callSign->GetValue().empty()) {
            const std::int64_t now = CurrentClock().NowMillis();
            if (autoLog.logged++ == 0)
                autoLog.firstMillis = now;
            autoLog.lastMillis = now;
        } else {
            ++autoLog.failed;
        }
    }
}

class TestReportTimer : public wxTimer {
public:
    TestReportTimer(std::string path, QuonFrame& frame) : path_(std::move(path)), frame_(&frame) {}
    void Notify() override
    {
        QuonFrame* frame = frame_;
        if (!frame)
            return;
        if (!allLogAsked_ && DescriptorOf(Shell().ContestNumber).autoLogReceived == AutoLogReceived::Serial &&
            frame->callSign) {
            allLogAsked_ = true;
            if (!frame->KeptLogWindow(LogWindow::VLog)) {
                wxCommandEvent press(wxEVT_BUTTON, IdAllLogButton);
                frame->OnButtonVLog(press);
            }
        }
        std::string text;
        for (const wxString& line : StationNetwork().StatusList().Lines())
            text += "station " + std::string(line.utf8_str()) + "\n";
        const OtherStationRefreshes& refreshes = OtherStationRefreshCount();
        text += "updates " + std::to_string(refreshes.count) + " " + std::to_string(refreshes.firstMillis) + " " +
                std::to_string(refreshes.lastMillis) + "\n";
        text += "logged " + std::to_string(autoLog.logged) + " " + std::to_string(autoLog.firstMillis) + " " +
                std::to_string(autoLog.lastMillis) + "\n";
        text += "failed " + std::to_string(autoLog.failed) + "\n";
        long rows = -1;
        const auto* allLog = static_cast<const VLogChild*>(frame->KeptLogWindow(LogWindow::VLog));
        if (allLog && allLog->panel)
            rows = static_cast<long>(allLog->panel->Shown().RowCount());
        text += "alllog " + std::to_string(rows) + "\n";
        const std::string temporary = path_ + ".new";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
        }
        std::rename(temporary.c_str(), path_.c_str());
    }

private:
    std::string path_;
    wxWeakRef<QuonFrame> frame_;
    bool allLogAsked_ = false;
};

}  // namespace

int QuonStartEnd = -1;

QuonApp::QuonApp() = default;
QuonApp::~QuonApp() = default;

bool QuonApp::Initialize(int& argc, wxChar** argv)
{
    // The toolkit's start asks the X server and the OpenGL library for the
    // visuals of OpenGL drawing, which no window of ours does: loading that
    // library is about half of the toolkit's start.  Unless the operator set
    // it, the toolkit is told to leave OpenGL alone; the programs we start
    // (the web browser) get the environment as it was.
    const bool glLeftAlone = !std::getenv("GDK_GL") && ::setenv("GDK_GL", "disable", 0) == 0;
    // With no bus to reach, the toolkit's accessibility bridge would still
    // have the bus library start its launcher, in a fork of the whole
    // program made while the reads below are under way: it costs them and
    // the toolkit's start some tens of milliseconds, for a bridge that stays
    // unconnected.  Then the bridge is left out; with any bus it is loaded
    // as always.  The display is asked only when nothing else names a bus.
    std::optional<DisplayBusProbe> busProbe;
    bool bridgeLeftOut = false;
    if (!std::getenv("NO_AT_BRIDGE") && NoSessionBusReachable(std::getenv)) {
        busProbe.emplace();
        bridgeLeftOut = !busProbe->AnnouncesBus() && ::setenv("NO_AT_BRIDGE", "1", 0) == 0;
    }
    // Reading a long log through for the database check and for its totals
    // takes about as long as the toolkit's own start, so they go side by
    // side.  Only the holder of the lock looks at the database; the lock's
    // verdict is told when the start gets there, as before.
    const wxString cwd = wxFileName::GetCwd();
    if (InstanceLockHandle.Take(wxFileName(cwd, T(InstanceLockFileName)).GetFullPath()))
        startWork_.Begin(Settings(wxFileName(cwd, T(SettingsFileName)).GetFullPath()));
    const bool started = wxApp::Initialize(argc, argv);
    if (glLeftAlone)
        ::unsetenv("GDK_GL");  // read by the toolkit once, at its start
    if (bridgeLeftOut)
        ::unsetenv("NO_AT_BRIDGE");  // likewise
    busProbe.reset();
    if (started)
        return true;
    startWork_.Forget();
    InstanceLockHandle.Release();
    return false;
}

bool QuonApp::OnInit()
{
    const long autoCloseMs = AutoCloseDelay();
    SetAsker(autoCloseMs >= 0 ? nullptr : &messageAsker);

    SetVendorName(wxT("Verrowind"));
    SetAppName(wxT("Quon4"));
    InstallCompactTheme();
    MakeSharedFonts();

    settings_ = std::make_unique<Settings>(
        wxFileName(wxFileName::GetCwd(), GetAppName() + wxT(".ini")).GetFullPath());
    ShellState& shell = Shell();
    shell.AppConfig = settings_.get();

    if (!InstanceLockHandle.Held() &&
        !InstanceLockHandle.Take(wxFileName(wxFileName::GetCwd(), T(InstanceLockFileName)).GetFullPath())) {
        CurrentAsker().Ask(T(texts::AlreadyStarted), T(texts::AlreadyStartedCaption), AskOk | AskIconInformation);
        return EndStart(StartEnd::AlreadyStarted);
    }
    // After a database error the program still writes what it can.
    // A station that waits for another station's database lock says so.
    InstallLockWaitNotice();
    // The prefix editor's re-score (core/dxprfx.h) shows its progress.
    SetLogRescorer([](int contest, const wxString& band) { ScanDups scan(DescriptorOf(contest), band); });
    SetCountryRescoreRule([](int contest) { return DescriptorOf(contest).countryChangeRescores; });
    InstallTextFileViewer();  // "View Your Additions" of the prefix editor
    InstallReviewDialogs();   // the review's Output, ADIF and Edit buttons
    SetFatalShutdownDuties([] {
        RestorePendingRecall();  // a recalled contact is never lost
        WriteRecordAndSettings();
        InstanceLockHandle.Release();
    });

    if (settings_->Read(Key::VersionCheck) == wxT("Yes")) {
        const VersionCheckOutcome outcome = CheckVersionWithNotice(true);
        if (outcome.newVersion &&
            CurrentAsker().Ask(T(texts::NewVersionQuestion), T(texts::NewVersionCaption),
                               AskYesNo | AskIconExclamation) == Answer::Yes) {
            OpenDownloadPage();
            return EndStart(StartEnd::DownloadPage);
        }
    }

    wxCmdLineParser parser(CommandLineSwitches(), argc, argv);
    // The toolkit shows the usage, for "-h" and for an option it does not know.
    const int parsed = parser.Parse(true);
    if (parsed != 0)
        return EndStart(parsed < 0 ? StartEnd::HelpShown : StartEnd::BadCommandLine);
    shell.CabrilloImportSwitch = parser.Found(wxT("c")) ? 1 : 0;
    shell.ZqfdSwitch = parser.Found(wxT("m")) ? 1 : 0;
    const bool scrollBars = parser.Found(wxT("s"));

    HelpController = MakeHelpController();
    const StartEnd configured = LoadStartupConfiguration(*settings_);
    startWork_.EndCheck();
    if (configured != StartEnd::None)
        return EndStart(configured);

    const wxRect primary = wxDisplay(0u).GetGeometry();
    settings_->Write(Key::ScreenSize, FormatSizeValue(primary.width, primary.height));

    std::vector<WindowRect> displays;
    for (unsigned i = 0; i < std::min(2u, wxDisplay::GetCount()); ++i) {
        const wxRect r = wxDisplay(i).GetGeometry();
        displays.push_back({r.x, r.y, r.width, r.height});
    }
    // At the first start the main window takes the work area it is given;
    // afterwards it comes back where the operator left it.
    WindowRect place;
    if (settings_->Exists(Key::FrameWindow)) {
        place = MainFrameGeometry(settings_->Read(Key::FrameWindow), displays);
    } else {
        const wxRect work = wxDisplay(0u).GetClientArea();
        place = {work.x, work.y, work.width, work.height};
    }

    long style = wxDEFAULT_FRAME_STYLE;
    if (scrollBars)
        style |= wxHSCROLL | wxVSCROLL;
    auto* frame = new QuonFrame(nullptr, wxID_ANY, T(texts::ProgramVersion), wxPoint(place.x, place.y),
                                wxSize(place.w, place.h), style);
    frame->SetIcon(QuonIcon());
    frame->Show();
    startWork_.CountTotals();
    wxImage::AddHandler(new wxJPEGHandler);
    SetTopWindow(frame);
    top16Running = false;
    gpio8Running = false;

    if (const char* report = std::getenv(ReportFileVariable); report && *report) {
        testReport_ = std::make_unique<TestReportTimer>(report, *frame);
        testReport_->Start(1000);
    }
    if (const char* logs = std::getenv(AutoLogVariable); logs && *logs) {
        char* rest = nullptr;
        autoLog.wanted = std::max(0L, std::strtol(logs, &rest, 10));
        if (rest && *rest == '@')
            autoLog.startMs = std::max(0L, std::strtol(rest + 1, nullptr, 10));
        autoLog.started = std::chrono::steady_clock::now();
        frame->Bind(wxEVT_IDLE, [frame](wxIdleEvent& event) { AutoLogOnIdle(*frame, event); });
    }
    if (autoCloseMs >= 0) {
        autoClose_ = std::make_unique<AutoCloseTimer>(*frame);
        autoClose_->StartOnce(static_cast<int>(std::max(1L, autoCloseMs)));
    }
    return true;
}

bool QuonApp::EndStart(StartEnd why)
{
    QuonStartEnd = static_cast<int>(why);
    startWork_.Forget();
    // The toolkit calls no OnExit after a start that failed: what the start
    // took is given back here, in the order of the end of a run.  The
    // settings file is written only when the start changed a setting.
    SetFatalShutdownDuties(nullptr);
    SetContestDbWaitObserver(nullptr);
    delete HelpController;
    HelpController = nullptr;
    Shell().AppConfig = nullptr;
    settings_.reset();
    InstanceLockHandle.Release();
    FreeSharedFonts();
    SetAsker(nullptr);
    return false;
}

bool QuonApp::OnExceptionInMainLoop() { return IsCancelledDbWait() || wxApp::OnExceptionInMainLoop(); }

int QuonApp::OnExit()
{
    startWork_.Forget();
    autoClose_.reset();
    testReport_.reset();
    delete HelpController;
    HelpController = nullptr;
    try {
        ResetContestDb();
        wxSQLite3Database::ShutdownSQLite();
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("quon"), __LINE__);
    }
    SetFatalShutdownDuties(nullptr);
    SetContestDbWaitObserver(nullptr);
    Shell().AppConfig = nullptr;
    settings_.reset();  // writes the settings changed in this run
    InstanceLockHandle.Release();
    FreeSharedFonts();
    SetAsker(nullptr);
    return 0;
}

