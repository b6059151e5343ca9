/*
 * Carries a log window from its opening to its end and gives the log windows their shared helpers.
 * The constructor sizes and registers the frame and queues Settle, which places and shows it; size
 * events queue one panel build, which the derived class carries out through MakePanel. Activation
 * and closing keep the shell's flags in step, and the destructor stores the geometry and takes the
 * window off the shared lists. The helpers read and write settings, with defaults when there is no
 * store, and supply grid looks, a font and an icon.
 */
#include "windows/log_child_ui.h"

#include "core/fonts_ui.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "windows/log_choices.h"
#include "shell/child_place_ui.h"

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/grid.h>
#include <wx/icon.h>

#include <algorithm>

namespace {

// May be null, so each caller tests it before use.
Settings* AppSettings() { return Shell().AppConfig; }

}  // namespace

// Gives a reference into the shell's state, so callers can assign through it. Stat leaves the
// switch to reach the final return, which also gives any other value a flag to refer to.
std::int32_t& LogWindowOpenFlag(LogWindow which)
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

std::int32_t& LogWindowActiveFlag(LogWindow which)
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

// ---------------------------------------------------------------------------
// The window

wxBEGIN_EVENT_TABLE(LogChild, wxFrame)
    EVT_SIZE(LogChild::OnSize)
    EVT_ACTIVATE(LogChild::OnActivate)
    EVT_CLOSE(LogChild::OnClose)
wxEND_EVENT_TABLE()

LogChild::LogChild(LogWindowHost& host, LogWindowReads& reads, LogWindow which, const wxString& title,
                   const wxPoint& place, const wxSize& size)
    : wxFrame(host.LogWindowsOwner(), wxID_ANY, title,
              FitInLogArea(host.LogWindowsOwner(), place, size).client.GetPosition(), wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER | wxCLOSE_BOX | wxFRAME_FLOAT_ON_PARENT |
                  wxFRAME_NO_TASKBAR,
              wxT("frame")),
      PlacedChild(this, place, size),
      host_(&host),
      reads_(reads),
      which_(which)
{
    // Places and sizes are those of the client area (see PlaceByClientArea).
    PlaceByClientArea(this);
    // The frame was created with a default size because the size wanted is that of the client
    // area, which can be set only once the frame exists.
    SetClientSize(FitInLogArea(host.LogWindowsOwner(), place, size).client.GetSize());
    TakeFrameKeys(this);
    RaiseWhenShown(this);
    OpenChildren.push_back(this);
    // Queued, so it runs from the event loop and not in the middle of construction.
    CallAfter(&LogChild::Settle);
}

void LogChild::Settle()
{
    PutAtPlace();
    // Shown without activation, so opening a log window does not take the keyboard from the window
    // in use.
    if (!IsShown())
        ShowWithoutActivating();
    RaiseWithoutFocus(this);
}

LogChild::~LogChild()
{
    // Place and size are read here, while the frame still exists; the base destructors run after
    // this body.
    const wxPoint place = Place();
    const wxSize size = GetClientSize();
    WriteLogWindowSetting(*LogWindowParamsFor(which_).geometryKey, FormatGeometry({place.x, place.y, size.x, size.y}));
    OpenChildren.erase(std::remove(OpenChildren.begin(), OpenChildren.end(), this), OpenChildren.end());
    // The host's entry is cleared only if it still names this window, so a newer window of the
    // same kind kept there stays. The host is null after ForgetHost.
    if (host_ && host_->KeptLogWindow(which_) == this)
        host_->KeepLogWindow(which_, nullptr);
}

// Forced, but still by way of OnClose, so the flags are cleared and the host is told as for any
// other close.
void LogChild::OnQuit(wxCommandEvent&) { Close(true); }

void LogChild::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // A resize by dragging sends many sizes; the panel is made once for the
    // size the window has when they stop coming.
    if (buildQueued_)
        return;
    buildQueued_ = true;
    // MakePanel belongs to the derived class, so it must not be reached from a size event sent
    // while this constructor is still running; the queue also lets many sizes end in one build.
    CallAfter(&LogChild::BuildPanelNow);
}

void LogChild::BuildPanelNow()
{
    // Cleared before the build, so a resize that comes during it can queue another.
    buildQueued_ = false;
    const wxSize size = GetClientSize();
    // A direct call may have built the panel while this one was still queued; a panel of the right
    // size is then kept.
    if (HasPanel() && size == panelSize_)
        return;
    panelSize_ = size;
    MakePanel(size);
}

void LogChild::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // Losing activation changes no flag here; the window's flag stays up when, say, another
    // program comes to the front.
    if (!event.GetActive())
        return;
    TakeKeyboardWhenActive();
    ShellState& shell = Shell();
    // The logging window's flag goes down and exactly one of the three log flags goes up, so the
    // four exclude each other.
    shell.LgngActive = 0;
    shell.VLogActive = which_ == LogWindow::VLog;
    shell.WrkdActive = which_ == LogWindow::Wrkd;
    shell.StatActive = which_ == LogWindow::Stat;
}

void LogChild::OnClose(wxCloseEvent& event)
{
    NotePlace();
    // Both flags are down before the host is told, so it finds the window already closed in the
    // shell's state.
    LogWindowOpenFlag(which_) = 0;
    LogWindowActiveFlag(which_) = 0;
    if (host_)
        host_->ShowLogWindowClosed(which_);
    event.Skip();  // the frame is destroyed
}


bool LogWindowsCanRead() { return !Shell().ContestFolder.empty(); }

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
    // Both ways end in ParseBandMask, so a default that is no number also gives 0.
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
    // The toolkit's own colour of that name comes first; the RGB values serve when there is no
    // name or the toolkit does not know it.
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
    // Gives up the cache's own reference and no more: an attribute still held elsewhere lives on
    // until its last holder lets go.
    for (auto& look : looks_)
        look.second->DecRef();
}

wxGridCellAttr* CellAttrCache::Get(const wxColour& back, const wxColour& text, int horizontalAlignment)
{
    // A valid colour packs into 24 bits and is never negative, so -1 can stand for the grid's
    // default without meeting a real colour; pure red, for example, is 255.
    auto key = [](const wxColour& c) { return c.IsOk() ? static_cast<long>(c.GetRGB()) : -1L; };
    const auto id = std::make_tuple(key(back), key(text), horizontalAlignment);
    auto found = looks_.find(id);
    if (found == looks_.end()) {
        // A new attribute starts with one reference, which belongs to the cache.
        auto* attr = new wxGridCellAttr;
        if (back.IsOk())
            attr->SetBackgroundColour(back);
        if (text.IsOk())
            attr->SetTextColour(text);
        attr->SetAlignment(horizontalAlignment, wxALIGN_CENTRE);
        attr->SetReadOnly();
        found = looks_.emplace(id, attr).first;
    }
    // This reference is the caller's, to be released with DecRef. After the first Get of a look
    // the count is 2.
    found->second->IncRef();
    return found->second;
}

// ---------------------------------------------------------------------------
// Laying out the panels

wxFont LogPanelFont()
{
    // Falls back to FontGui while FontWindow is null, so FontGui must be set before a panel is
    // laid out.
    return FontWindow ? *FontWindow : *FontGui;
}

int CheckBoxHeight(wxWindow* parent)
{
    // A real check box is made and measured, since its height depends on the platform's theme and
    // the font; it is destroyed again at once.
    auto* probe = new wxCheckBox(parent, wxID_ANY, wxT("Ag"));
    const int height = probe->GetBestSize().y;
    probe->Destroy();
    return height;
}

wxIcon ChartIcon()
{
    wxBitmap picture(32, 32);
    {
        // The inner block ends the drawing context before the bitmap is copied, as a bitmap still
        // selected into one should not be used elsewhere.
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(3, 2, 3, 29);
        dc.DrawLine(3, 29, 30, 29);
        const int heights[] = {10, 18, 14, 24, 8, 20};
        for (int i = 0; i < 6; ++i) {
            dc.SetBrush(i % 2 ? *wxGREEN_BRUSH : *wxRED_BRUSH);
            // Each bar is 4 wide and stands on the axis at y 29: for i = 3 it starts at x 18 and y
            // 5 and is 24 high, so it covers rows 5 to 28.
            dc.DrawRectangle(6 + 4 * i, 29 - heights[i], 4, heights[i]);
        }
    }
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    return icon;
}
