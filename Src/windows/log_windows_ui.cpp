#include "windows/log_windows_ui.h"

#include "core/fonts_ui.h"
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
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/icon.h>
#include <wx/weakref.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

Settings* AppSettings() { return Shell().AppConfig; }

std::int32_t& OpenFlag(LogWindow which)
{
    ShellState& shell = Shell();
    switch (which) {
    case LogWindow::VLog:
        return shell.VLogOpen;
    case LogWindow::Wrkd:
        return shell.WrkdOpen;
    case LogWindow::Stat:
        break;
    }
    return shell.StatOpen;
}

std::int32_t& ActiveFlag(LogWindow which)
{
    ShellState& shell = Shell();
    switch (which) {
    case LogWindow::VLog:
        return shell.VLogActive;
    case LogWindow::Wrkd:
        return shell.WrkdActive;
    case LogWindow::Stat:
        break;
    }
    return shell.StatActive;
}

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

}  // namespace

// ---------------------------------------------------------------------------
// The window

wxBEGIN_EVENT_TABLE(LogChild, wxFrame)
    EVT_SIZE(LogChild::OnSize)
    EVT_ACTIVATE(LogChild::OnActivate)
    EVT_CLOSE(LogChild::OnClose)
wxEND_EVENT_TABLE()

LogChild::LogChild(LogWindowHost& host, LogWindow which, const wxString& title, const wxPoint& place,
                   const wxSize& size)
    : wxFrame(host.LogWindowsOwner(), wxID_ANY, title,
              FitInLogArea(host.LogWindowsOwner(), place, size).client.GetPosition(), wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER | wxCLOSE_BOX | wxFRAME_FLOAT_ON_PARENT |
                  wxFRAME_NO_TASKBAR,
              wxT("frame")),
      PlacedChild(this, place, size),
      host_(&host),
      which_(which)
{
    // Places and sizes are those of the client area (see PlaceByClientArea).
    PlaceByClientArea(this);
    SetClientSize(FitInLogArea(host.LogWindowsOwner(), place, size).client.GetSize());
    TakeFrameKeys(this);
    RaiseWhenShown(this);
    OpenChildren.push_back(this);
    CallAfter(&LogChild::Settle);
}

void LogChild::Settle()
{
    PutAtPlace();
    if (!IsShown())
        ShowWithoutActivating();
    RaiseWithoutFocus(this);
}

LogChild::~LogChild()
{
    const wxPoint place = Place();
    const wxSize size = GetClientSize();
    WriteLogWindowSetting(*LogWindowParamsFor(which_).geometryKey, FormatGeometry({place.x, place.y, size.x, size.y}));
    OpenChildren.erase(std::remove(OpenChildren.begin(), OpenChildren.end(), this), OpenChildren.end());
    if (host_ && host_->KeptLogWindow(which_) == this)
        host_->KeepLogWindow(which_, nullptr);
}

void LogChild::OnQuit(wxCommandEvent&) { Close(true); }

void LogChild::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // A resize by dragging sends many sizes; the panel is made once for the
    // size the window has when they stop coming.
    if (buildQueued_)
        return;
    buildQueued_ = true;
    CallAfter(&LogChild::BuildPanelNow);
}

void LogChild::BuildPanelNow()
{
    buildQueued_ = false;
    const wxSize size = GetClientSize();
    if (HasPanel() && size == panelSize_)
        return;
    panelSize_ = size;
    MakePanel(size);
}

void LogChild::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    TakeKeyboardWhenActive();
    ShellState& shell = Shell();
    shell.LgngActive = 0;
    shell.VLogActive = which_ == LogWindow::VLog;
    shell.WrkdActive = which_ == LogWindow::Wrkd;
    shell.StatActive = which_ == LogWindow::Stat;
}

void LogChild::OnClose(wxCloseEvent& event)
{
    NotePlace();
    OpenFlag(which_) = 0;
    ActiveFlag(which_) = 0;
    if (host_)
        host_->ShowLogWindowClosed(which_);
    event.Skip();  // the frame is destroyed
}

// ---------------------------------------------------------------------------
// The main window's side

bool LogWindowsCanRead() { return !Shell().ContestFolder.empty(); }

LogChild* OpenLogWindow(LogWindowHost& host, LogWindow which)
{
    // A window being closed keeps its place in OpenChildren until it is
    // gone, but its open flag is already cleared.
    LogChild* child = host.KeptLogWindow(which);
    return OpenFlag(which) && IsOpen(child) ? child : nullptr;
}

void ToggleLogWindow(LogWindowHost& host, LogWindow which)
{
    std::int32_t& open = OpenFlag(which);
    const LogWindowParams& params = LogWindowParamsFor(which);
    if (!open) {
        const WindowRect r = LogWindowGeometry(LogWindowSetting(*params.geometryKey), LogArea(), params.reset);
        const wxPoint pos(r.x, r.y);
        const wxSize size(r.w, r.h);
        LogChild* child = nullptr;
        switch (which) {
        case LogWindow::VLog:
            child = new VLogChild(host, Text(params.title), pos, size);
            break;
        case LogWindow::Wrkd:
            child = new WrkdChild(host, Text(params.title), pos, size);
            break;
        case LogWindow::Stat:
            child = new StatChild(host, Text(params.title), pos, size);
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
    if (ActiveFlag(which)) {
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
        if (settings->Read(*o.key) == wxT("Yes") && !OpenFlag(o.which))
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
        if (!OpenFlag(w.which))
            continue;
        if (LogChild* child = OpenLogWindow(host, w.which)) {
            wxCommandEvent quit;
            child->OnQuit(quit);
        }
        OpenFlag(w.which) = 0;
        WriteLogWindowSetting(*w.displayed, wxT("No"));
    }
}

void DetachLogWindows(LogWindowHost& host)
{
    for (LogWindow which : {LogWindow::VLog, LogWindow::Wrkd, LogWindow::Stat})
        if (LogChild* child = host.KeptLogWindow(which))
            child->ForgetHost();
}

// ---------------------------------------------------------------------------
// The windows' settings

wxString LogWindowSetting(const SettingKey& key)
{
    const Settings* settings = AppSettings();
    return settings ? settings->Read(key) : wxString::FromUTF8(key.defaultValue);
}

void WriteLogWindowSetting(const SettingKey& key, const wxString& value)
{
    if (Settings* settings = AppSettings())
        settings->Write(key, value);
}

unsigned long LogWindowBandMask(const SettingKey& key)
{
    const Settings* settings = AppSettings();
    return settings ? ReadBandMask(*settings, key) : ParseBandMask(wxString::FromUTF8(key.defaultValue));
}

void WriteLogWindowBandMask(const SettingKey& key, unsigned long mask)
{
    if (Settings* settings = AppSettings())
        WriteBandMask(*settings, key, mask);
}

wxArrayString RadioChoices(const std::vector<wxString>& items)
{
    wxArrayString out;
    for (const wxString& item : items)
        out.Add(item);
    return out;
}

// ---------------------------------------------------------------------------
// Grids over a model

wxColour GridColourOf(GridColour colour)
{
    if (colour == GridColour::None)
        return wxColour();
    if (const char* name = GridColourName(colour)) {
        const wxColour named(wxString::FromUTF8(name));
        if (named.IsOk())
            return named;
    }
    const RgbColour rgb = GridColourRgb(colour);
    return wxColour(rgb.red, rgb.green, rgb.blue);
}

CellAttrCache::~CellAttrCache()
{
    for (auto& look : looks_)
        look.second->DecRef();
}

wxGridCellAttr* CellAttrCache::Get(const wxColour& back, const wxColour& text, int horizontalAlignment)
{
    auto key = [](const wxColour& c) { return c.IsOk() ? static_cast<long>(c.GetRGB()) : -1L; };
    const auto id = std::make_tuple(key(back), key(text), horizontalAlignment);
    auto found = looks_.find(id);
    if (found == looks_.end()) {
        auto* attr = new wxGridCellAttr;
        if (back.IsOk())
            attr->SetBackgroundColour(back);
        if (text.IsOk())
            attr->SetTextColour(text);
        attr->SetAlignment(horizontalAlignment, wxALIGN_CENTRE);
        attr->SetReadOnly();
        found = looks_.emplace(id, attr).first;
    }
    found->second->IncRef();
    return found->second;
}

// ---------------------------------------------------------------------------
// Laying out the panels

wxFont LogPanelFont()
{
    return FontWindow ? *FontWindow : *FontGui;
}

int CheckBoxHeight(wxWindow* parent)
{
    auto* probe = new wxCheckBox(parent, wxID_ANY, wxT("Ag"));
    const int height = probe->GetBestSize().y;
    probe->Destroy();
    return height;
}

wxIcon ChartIcon()
{
    wxBitmap picture(32, 32);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(3, 2, 3, 29);
        dc.DrawLine(3, 29, 30, 29);
        const int heights[] = {10, 18, 14, 24, 8, 20};
        for (int i = 0; i < 6; ++i) {
            dc.SetBrush(i % 2 ? *wxGREEN_BRUSH : *wxRED_BRUSH);
            dc.DrawRectangle(6 + 4 * i, 29 - heights[i], 4, heights[i]);
        }
    }
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    return icon;
}
