#include "windows/log_windows_ui.h"

#include "core/settings.h"
#include "shell/child_place_ui.h"
#include "core/shell_state.h"
#include "windows/log_choices.h"
#include "windows/log_refresh.h"
#include "windows/statist_ui.h"
#include "windows/text_rows.h"
#include "windows/viewlog_ui.h"
#include "windows/worked_ui.h"

#include "core/dbmngr.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/weakref.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

Settings* AppSettings() { return Shell().AppConfig; }

// The main window's log area as its size was last laid out
// ("/Frame/activeSize"); saved places are judged against it.
WindowRect LogArea()
{
    const wxString active = LogWindowSetting(Key::ActiveSize);
    long w = 0, h = 0;
    active.BeforeFirst(wxT('x')).Trim().Trim(false).ToLong(&w);
    active.AfterFirst(wxT('x')).Trim().Trim(false).ToLong(&h);
    return {0, 0, static_cast<int>(w), static_cast<int>(h)};
}

bool IsOpen(const wxWindow* child)
{
    return child && std::find(OpenChildren.begin(), OpenChildren.end(), child) != OpenChildren.end();
}

// The reads the windows ask for: those below.
class ReadsOfWindows final : public LogWindowReads {
public:
    void Read(LogChild& window, const wxString& caller) override { ReadLogWindow(window, caller); }
    bool Pending() const override { return LogWindowsReadPending(); }
};

ReadsOfWindows WindowReads;

}  // namespace

// ---------------------------------------------------------------------------
// The main window's side

LogChild* OpenLogWindow(LogWindowHost& host, LogWindow which)
{
    // A window being closed keeps its place in OpenChildren until it is
    // gone, but its open flag is already cleared.
    LogChild* child = host.KeptLogWindow(which);
    return LogWindowOpenFlag(which) && IsOpen(child) ? child : nullptr;
}

void ToggleLogWindow(LogWindowHost& host, LogWindow which)
{
    std::int32_t& open = LogWindowOpenFlag(which);
    const LogWindowParams& params = LogWindowParamsFor(which);
    if (!open) {
        const WindowRect r = LogWindowGeometry(LogWindowSetting(*params.geometryKey), LogArea(), params.reset);
        const wxPoint pos(r.x, r.y);
        const wxSize size(r.w, r.h);
        LogChild* child = nullptr;
        switch (which) {
        case LogWindow::VLog:
            child = new VLogChild(host, WindowReads, Text(params.title), pos, size);
            break;
        case LogWindow::Wrkd:
            child = new WrkdChild(host, WindowReads, Text(params.title), pos, size);
            break;
        case LogWindow::Stat:
            child = new StatChild(host, WindowReads, Text(params.title), pos, size);
            break;
        }
        host.KeepLogWindow(which, child);
        child->SetIcon(ChartIcon());
        // Opened by the operator, the window comes up active; reopened at
        // start, it is shown once the main window is (LogChild::Settle).
        if (host.LogWindowsOwner()->IsShownOnScreen())
            child->Show();
        open = 1;
        host.ShowLogWindowOpen(which, wxColour(Text(params.buttonColour)));
        return;
    }
    LogChild* child = OpenLogWindow(host, which);
    if (!child)
        return;
    if (LogWindowActiveFlag(which)) {
        wxCommandEvent quit;
        child->OnQuit(quit);
        open = 0;
    } else {
        child->Raise();
        child->SetFocus();
    }
}

void ReopenLogWindows(LogWindowHost& host)
{
    Settings* settings = AppSettings();
    if (!settings)
        return;
    const struct {
        const SettingKey* key;
        LogWindow which;
    } order[] = {{&Key::StatDisplayed, LogWindow::Stat},
                 {&Key::WrkdDisplayed, LogWindow::Wrkd},
                 {&Key::VLogDisplayed, LogWindow::VLog}};
    for (const auto& o : order)
        if (settings->Read(*o.key) == wxT("Yes") && !LogWindowOpenFlag(o.which))
            ToggleLogWindow(host, o.which);
}

namespace {

// The panels of the open log windows (null: closed, or not made yet).
struct OpenLogPanels {
    VLogPanel* vlog = nullptr;
    WrkdPanel* wrkd = nullptr;
    StatPanel* stat = nullptr;
};

OpenLogPanels OpenPanelsOf(LogWindowHost& host)
{
    OpenLogPanels panels;
    if (auto* vlog = static_cast<VLogChild*>(OpenLogWindow(host, LogWindow::VLog)))
        panels.vlog = vlog->panel;
    if (auto* wrkd = static_cast<WrkdChild*>(OpenLogWindow(host, LogWindow::Wrkd)))
        panels.wrkd = wrkd->panel;
    if (auto* stat = static_cast<StatChild*>(OpenLogWindow(host, LogWindow::Stat)))
        panels.stat = stat->panel;
    return panels;
}

// The full refresh on the main thread: the log read through the shared
// connection (waiting for another station's lock as every read does), the
// grid built here while the list is built on another thread.
void RefreshLogWindowsHere(LogWindowHost& host, const wxString& caller)
{
    // Waiting for another station's database lock lets events run, which
    // may close a window: the panels are held by weak references.
    const OpenLogPanels open = OpenPanelsOf(host);
    wxWeakRef<VLogPanel> vlogPanel(open.vlog);
    wxWeakRef<WrkdPanel> wrkdPanel(open.wrkd);
    wxWeakRef<StatPanel> statPanel(open.stat);
    auto rebuildStat = [&statPanel] {
        if (statPanel && statPanel->UpdateControls())
            statPanel->canvas->Collect();
    };

    // The all-log grid and the worked list read the log once between them;
    // a window that reads nothing (no contest configured, the station log's
    // list) is rebuilt on its own.
    LogRefreshRequest request;
    const bool vlogReads = vlogPanel && vlogPanel->AddToRefresh(request);
    const bool wrkdReads = wrkdPanel && wrkdPanel->AddToRefresh(request);
    if (vlogPanel && !vlogReads)
        vlogPanel->DoVLog(-1, true, caller);
    if (wrkdPanel && !wrkdReads)
        wrkdPanel->DoList(0, caller);
    if (!vlogReads && !wrkdReads) {
        rebuildStat();
        return;
    }
    LogSnapshot log;  // empty without a contest folder
    if (LogWindowsCanRead() && !LoadLogSnapshot(LogRefreshColumns(request), wxT("viewlog"), log)) {
        rebuildStat();  // the operator gave up waiting: the grid and list keep what they show
        return;
    }
    LogRefreshModels models = BuildLogRefreshModels(request, log, rebuildStat);
    if (vlogReads && vlogPanel)
        vlogPanel->ShowModel(std::move(models.vlog));
    if (wrkdReads && wrkdPanel)
        wrkdPanel->ShowList(std::move(models.worked));
}

// The windows whose read waits for the one under way.
struct WantedReads {
    bool vlog = false, wrkd = false, stat = false;
    wxString caller;

    bool Any() const { return vlog || wrkd || stat; }
};

WantedReads Wanted;

void ReadWantedLogWindows(LogWindowHost& host);

// The reads of the log windows, made off the main thread: the full refresh
// after a contact, and a window's own read.  The rows read are kept from one
// read to the next, so that a read after a contact (this station's or
// another's) reads only the rows changed since and holds the shared log no
// longer than they take.  The windows take the models when
// they are made (a window that showed a model of its own since, or was
// closed, takes nothing of it).  One at a time; the reads asked for meanwhile
// are made together after it.
class LogWindowsReader {
public:
    ~LogWindowsReader() { Forget(); }

    bool Busy() const { return worker_.joinable(); }

    void Start(LogWindowHost& host, const LogRefreshRequest& request, VLogPanel* vlog, WrkdPanel* wrkd,
               StatPanel* stat, const wxString& caller)
    {
        host_ = &host;
        request_ = request;
        vlog_ = vlog;
        wrkd_ = wrkd;
        stat_ = stat;
        vlogShown_ = vlog ? vlog->modelsShown : 0;
        wrkdShown_ = wrkd ? wrkd->listsShown : 0;
        caller_ = caller;
        failed_ = false;
        done_ = false;
        const wxString path(ContestDbPath().wc_str());  // a copy of its own for the thread
        const std::optional<LogFileIdentity> file = LogFileToReadAside();
        worker_ = std::thread([this, path, file, replaced = std::exchange(replaced_, LogRefreshModels{})]() mutable {
            // The models the windows no longer show are freed here, off the
            // main thread.
            replaced = LogRefreshModels{};
            try {
                models_ = ReadLogRefresh(path, file, request_, kept_);
            } catch (...) {
                failed_ = true;  // read again on the main thread, which reports what went wrong
            }
            done_ = true;
            if (wxTheApp)
                wxTheApp->CallAfter([] { ShowLogWindowsRefreshWhenDone(); });
        });
    }

    bool Done() const { return done_; }
    LogWindowsRead LastRead() const { return lastRead_; }

    // Waits for the worker and shows what it made.
    void Finish()
    {
        if (!worker_.joinable())
            return;
        worker_.join();
        LogRefreshModels models = std::move(models_);
        models_ = LogRefreshModels{};
        if (models.readAgain) {
            // It gave way to a write of this program's: the same windows are
            // read again after it.
            if (!Wanted.Any())
                Wanted.caller = caller_;
            Wanted.vlog = Wanted.vlog || vlog_.get() != nullptr;
            Wanted.wrkd = Wanted.wrkd || wrkd_.get() != nullptr;
            Wanted.stat = Wanted.stat || stat_.get() != nullptr;
        } else if (failed_) {
            if (host_)
                RefreshLogWindowsHere(*host_, caller_);
        } else {
            lastRead_ = {kept_.lastReadWhole, kept_.lastRowsRead, kept_.modelsFollowed};
            // A window takes its model and gives back the one it showed.
            if (vlog_ && vlog_->modelsShown == vlogShown_)
                models.vlog = vlog_->ShowModel(std::move(models.vlog));
            if (wrkd_ && wrkd_->listsShown == wrkdShown_)
                models.worked = wrkd_->ShowList(std::move(models.worked));
            if (stat_)
                stat_->ShowBins(models.statBins, request_.statBand);
        }
        // What no window shows now is freed by the next read's worker: its
        // freeing grows with the log.
        replaced_ = std::move(models);
        if (host_)
            ReadWantedLogWindows(*host_);
    }

    // Waits for the worker and drops what it made and kept.
    void Forget()
    {
        if (worker_.joinable())
            worker_.join();
        models_ = LogRefreshModels{};
        replaced_ = LogRefreshModels{};
        kept_ = KeptLog{};
        host_ = nullptr;
    }

private:
    std::thread worker_;
    LogWindowHost* host_ = nullptr;  // of the windows read
    LogRefreshRequest request_;  // fixed while the worker runs
    LogRefreshModels models_;    // the worker's
    LogRefreshModels replaced_;  // no longer shown: the next worker frees them
    KeptLog kept_;               // the worker's while it runs
    LogWindowsRead lastRead_;
    std::atomic<bool> done_{false};
    bool failed_ = false;
    wxWeakRef<VLogPanel> vlog_;
    wxWeakRef<WrkdPanel> wrkd_;
    wxWeakRef<StatPanel> stat_;
    int vlogShown_ = 0, wrkdShown_ = 0;
    wxString caller_;
};

LogWindowsReader Reader;

// Starts the read of the windows wanted, unless one is under way (it starts
// this one when it is done).
void ReadWantedLogWindows(LogWindowHost& host)
{
    if (Reader.Busy() || !Wanted.Any())
        return;
    const WantedReads wanted = Wanted;
    Wanted = WantedReads{};
    const OpenLogPanels open = OpenPanelsOf(host);
    LogRefreshRequest request;
    VLogPanel* vlog = wanted.vlog && open.vlog && open.vlog->AddToRefresh(request) ? open.vlog : nullptr;
    WrkdPanel* wrkd = wanted.wrkd && open.wrkd && open.wrkd->AddToRefresh(request) ? open.wrkd : nullptr;
    StatPanel* stat = wanted.stat && open.stat && open.stat->AddToRefresh(request) ? open.stat : nullptr;
    if (vlog || wrkd || stat)
        Reader.Start(host, request, vlog, wrkd, stat, wanted.caller);
}

}  // namespace

void ShowLogWindowsRefreshWhenDone()
{
    if (Reader.Done())
        Reader.Finish();
}

void FinishLogWindowsRefresh()
{
    while (Reader.Busy())
        Reader.Finish();
}

void ForgetLogWindowsRefresh()
{
    Reader.Forget();
    Wanted = WantedReads{};
}

bool LogWindowsReadPending() { return Reader.Busy() || Wanted.Any(); }

LogWindowsRead LastLogWindowsRead() { return Reader.LastRead(); }

void ReadLogWindow(LogChild& window, const wxString& caller)
{
    LogWindowHost* host = window.Host();
    if (!host)
        return;
    switch (window.Which()) {
    case LogWindow::VLog:
        Wanted.vlog = true;
        break;
    case LogWindow::Wrkd:
        Wanted.wrkd = true;
        break;
    case LogWindow::Stat:
        Wanted.stat = true;
        break;
    }
    Wanted.caller = caller;
    ReadWantedLogWindows(*host);
}

void RefreshLogWindows(LogWindowHost& host, const wxString& caller)
{
    if (!LogWindowsCanRead()) {
        RefreshLogWindowsHere(host, caller);  // nothing to read
        return;
    }
    const OpenLogPanels open = OpenPanelsOf(host);
    // A window that reads nothing (no contest configured, the station log's
    // chart) is rebuilt at once, and the chart's controls follow the main
    // window where they must (the chart shows its bins until the new ones
    // come); the others are read together.
    if (open.vlog && !open.vlog->ReadsLog())
        open.vlog->DoVLog(-1, true, caller);
    Wanted.vlog = Wanted.vlog || (open.vlog && open.vlog->ReadsLog());
    Wanted.wrkd = Wanted.wrkd || open.wrkd;
    Wanted.stat = Wanted.stat || (open.stat && open.stat->UpdateControls());
    Wanted.caller = caller;
    ReadWantedLogWindows(host);
}

void CloseLogWindows(LogWindowHost& host)
{
    ForgetLogWindowsRefresh();
    const struct {
        LogWindow which;
        const SettingKey* displayed;
    } windows[] = {{LogWindow::VLog, &Key::VLogDisplayed},
                   {LogWindow::Wrkd, &Key::WrkdDisplayed},
                   {LogWindow::Stat, &Key::StatDisplayed}};
    for (const auto& w : windows) {
        if (!LogWindowOpenFlag(w.which))
            continue;
        if (LogChild* child = OpenLogWindow(host, w.which)) {
            wxCommandEvent quit;
            child->OnQuit(quit);
        }
        LogWindowOpenFlag(w.which) = 0;
        WriteLogWindowSetting(*w.displayed, wxT("No"));
    }
}

void DetachLogWindows(LogWindowHost& host)
{
    for (LogWindow which : {LogWindow::VLog, LogWindow::Wrkd, LogWindow::Stat})
        if (LogChild* child = host.KeptLogWindow(which))
            child->ForgetHost();
}
