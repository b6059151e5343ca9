#include "shell/logging_ui.h"

#include "contests/contest_table.h"
#include "contests/entry_dispatch.h"
#include "contests/contest_table_ui.h"
#include "core/destroy_control_ui.h"

#include "core/fonts_ui.h"
#include "shell/app_art_ui.h"
#include "shell/child_place_ui.h"
#include "contests/frame_helpers_ui.h"
#include "core/frame_layout.h"
#include "core/kept_widths_ui.h"
#include "core/label_ui.h"
#include "core/log_totals.h"
#include "shell/quon_frame_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

#include <algorithm>

namespace {

GridPainterStandIn& PainterStandIn()
{
    static GridPainterStandIn painter;
    return painter;
}

Settings* AppSettings() { return Shell().AppConfig; }

wxString SettingOr(const SettingKey& key)
{
    Settings* settings = AppSettings();
    return settings ? settings->Read(key) : T(key.defaultValue);
}

// Minutes of the day of the contact clock (the manual time in Post-Contest
// Entry Mode).
int NowMinuteOfDay()
{
    const ShellState& shell = Shell();
    if (shell.NowDateTime.IsValid()) {
        const wxDateTime::Tm tm = shell.NowDateTime.GetTm(wxDateTime::UTC);
        return tm.hour * 60 + tm.min;
    }
    return shell.UtcNow.hour * 60 + shell.UtcNow.minute;
}

}  // namespace

void SetGridPainterStandIn(GridPainterStandIn painter) { PainterStandIn() = std::move(painter); }

// ---------------------------------------------------------------------------
// The window

wxBEGIN_EVENT_TABLE(LgngChild, wxFrame)
    EVT_SIZE(LgngChild::OnSize)
    EVT_SET_FOCUS(LgngChild::OnSetFocus)
    EVT_ACTIVATE(LgngChild::OnActivate)
    EVT_CLOSE(LgngChild::OnClose)
wxEND_EVENT_TABLE()

LgngChild::LgngChild(QuonFrame& frame, const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(&frame, wxID_ANY, title, FitInLogArea(&frame, pos, size).client.GetPosition(), wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT |
                  wxFRAME_NO_TASKBAR,
              wxT("frame")),
      PlacedChild(this, pos, size),
      frame_(&frame)
{
    // Places and sizes are those of the client area (see PlaceByClientArea).
    PlaceByClientArea(this);
    SetClientSize(FitInLogArea(&frame, pos, size).client.GetSize());
    TakeFrameKeys(this);
    RaiseWhenShown(this);
    panel = nullptr;
    OpenChildren.push_back(this);
    CallAfter(&LgngChild::Settle);
}

void LgngChild::Settle()
{
    PutAtPlace();
    // Shown after the main window, so that it stands in front of it also
    // where no window manager keeps it there; the operator goes on typing in
    // the main window.
    if (!IsShown())
        ShowWithoutActivating();
    RaiseWithoutFocus(this);
}

LgngChild::~LgngChild()
{
    StorePlace();
    OpenChildren.erase(std::remove(OpenChildren.begin(), OpenChildren.end(), this), OpenChildren.end());
    if (frame_)
        frame_->ForgetLoggingWindow(*this);
}

void LgngChild::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The panel is made when the toolkit has finished laying the window out:
    // a panel made inside its size allocation is not shown until the next
    // resize.  Many size events in a row give one panel.
    if (!buildQueued_) {
        buildQueued_ = true;
        CallAfter(&LgngChild::BuildPanelNow);
    }
}

void LgngChild::BuildPanelNow()
{
    buildQueued_ = false;
    const wxSize client = GetClientSize();
    // A size that changes nothing (the toolkit repeats them) keeps the
    // panel; every real resize replaces it, and with it the grid.
    if (panel && panel->size == client)
        return;
    if (!frame_)
        return;  // the frame is going
    if (panel)
        panel->Destroy();
    panel = new LgngPanel(*this, *frame_, wxPoint(0, 0), client);
    frame_->RequestRefresh(false, T(texts::RefreshLgngOnSize));
}

void LgngChild::ForgetFrame()
{
    frame_ = nullptr;
    if (panel)
        panel->ForgetFrame();
}

void LgngChild::StorePlace()
{
    NotePlace();
    const wxPoint place = Place();
    const wxSize size = GetClientSize();
    if (Settings* settings = AppSettings())
        settings->Write(ShellKey::LgngWindow, GeometryText({place.x, place.y, size.x, size.y}));
}

void LgngChild::MarkActive()
{
    ShellState& shell = Shell();
    shell.LgngActive = 1;
    shell.VLogActive = 0;
    shell.WrkdActive = 0;
    shell.StatActive = 0;
}

void LgngChild::OnSetFocus(wxFocusEvent& event)
{
    MarkActive();
    event.Skip();
}

void LgngChild::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive()) {
        MarkActive();
        TakeKeyboardWhenActive();
    }
    event.Skip();
}

void LgngChild::OnClose(wxCloseEvent& event)
{
    // The operator cannot close the logging window; only the end of the
    // program (a close that cannot be refused) does.
    if (event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

void QuonFrame::OpenLoggingWindow()
{
    if (lgngChild) {
        // The new window takes the place the operator gave the old one.
        lgngChild->StorePlace();
        lgngChild->Hide();
        lgngChild->Destroy();
        lgngChild = nullptr;
    }
    const WindowGeometry g = LoggingWindowGeometry(SettingOr(ShellKey::LgngWindow), SettingOr(Key::ActiveSize));
    lgngChild = new LgngChild(*this, T(texts::LoggingWindowTitle), wxPoint(g.x, g.y), wxSize(g.w, g.h));
    lgngChild->SetIcon(QuonIcon());
    if (IsShownOnScreen())
        lgngChild->ShowWithoutActivating();  // otherwise once the main window is shown
}

void QuonFrame::ForgetLoggingWindow(const LgngChild& window)
{
    if (lgngChild == &window)
        lgngChild = nullptr;
}

void QuonFrame::ShowNetStatusList(int y, const wxString& lines)
{
    if (!rightPanel)
        return;
    if (!netStatusText) {
        netStatusLabel = MakeLabel(rightPanel, T(texts::NetStatusTitle), wxPoint(25, y));
        netStatusText = new wxTextCtrl(rightPanel, wxID_ANY, wxEmptyString, wxPoint(10, y + 20), wxSize(195, 120),
                                       wxTE_MULTILINE | wxTE_RICH | wxTE_READONLY);
        netStatusText->SetFont(PixelFont(8, wxFONTFAMILY_TELETYPE));
    } else {
        netStatusText->Clear();
    }
    netStatusText->AppendText(lines);
}

void QuonFrame::KeepCanWorkBands(const std::vector<wxString>& bands)
{
    canWorkBands.Clear();
    for (const wxString& band : bands)
        canWorkBands.Add(band);
}

void QuonFrame::ShowCanWorkLabel(const CanWorkLabel& label)
{
    DestroyControl(canWorkLabel);
    if (label.shown)
        canWorkLabel = MakeLabel(rightPanel, label.text, wxPoint(10, label.y), Font11ArialBold);
}

// ---------------------------------------------------------------------------
// The panel

LgngPanel::LgngPanel(LgngChild& window, QuonFrame& frame, const wxPoint& pos, const wxSize& size_)
    : wxPanel(&window, wxID_ANY, pos, size_, wxTAB_TRAVERSAL | wxNO_BORDER, wxT("panel")),
      frame_(&frame),
      canWork_(std::make_unique<CanWorkBands>())
{
    panel = this;
    size = size_;
    frame.logGrid = nullptr;  // the grid of an earlier panel is gone
    // The window is a frame of its own, so the grid's events stop here; the
    // main window opens the contact of a double-clicked cell (grid 6410).
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) {
        if (frame_)
            frame_->GetEventHandler()->ProcessEvent(event);
    });
}

LgngPanel::~LgngPanel()
{
    // The grid is a child of this panel and goes with it; the frame forgets
    // it (a grid of a newer panel stays).
    if (frame_ && frame_->logGrid && frame_->logGrid->GetParent() == this)
        frame_->logGrid = nullptr;
}

namespace {

// Never a count of the whole log while the grid paints: after another
// station's contact the grid shows the groups last known until they are
// counted aside (the count asked at the end of the paint).
class PaintWithLastKnownGroups {
public:
    explicit PaintWithLastKnownGroups(GridHost& host) : host_(host) { host_.lastKnown = &lastKnown_; }
    ~PaintWithLastKnownGroups() { host_.lastKnown = nullptr; }
    PaintWithLastKnownGroups(const PaintWithLastKnownGroups&) = delete;
    PaintWithLastKnownGroups& operator=(const PaintWithLastKnownGroups&) = delete;

private:
    GridHost& host_;
    LastKnownKeptGroups lastKnown_;  // made before the host has it, gone after
};

}  // namespace

void LgngPanel::DisplGrid()
{
    const int contest = Config().cf_ContestNo;
    if (PainterStandIn() && DescriptorOf(contest).hasGrid) {
        const PaintWithLastKnownGroups paint(*this);
        PainterStandIn()(*this);
        return;
    }
    // The contest's panel paints (0, 19 and 26 have none).
    if (frame_)
        if (ContestPanel* contestPanel = frame_->PanelOf(contest)) {
            const PaintWithLastKnownGroups paint(*this);
            contestPanel->PaintGrid(*this, frame_->Roles());
        }
}

int LgngPanel::TextWidthOf(const wxString& text)
{
    return KeptTextWidth(this, frame_ && frame_->otherText ? frame_->otherText->GetFont() : GetFont())(text);
}

void LgngPanel::ShowNetStatus(int y, const std::vector<wxString>& statusLines, const wxString& debugName)
{
    (void)debugName;
    if (frame_)
        frame_->ShowNetStatusList(y, NetStatusText(statusLines));
}

wxString LgngPanel::ShowOtherContacts(int y, const wxString& band, const wxString& call, int matchNumber,
                                      const wxString& debugName, wxSQLite3Table& row)
{
    OtherContact contact = OtherContactFromRow(row);
    contact.band = band;
    return ShowOtherContacts(y, call, matchNumber, debugName, contact);
}

wxString LgngPanel::ShowOtherContacts(int y, const wxString& call, int matchNumber, const wxString& debugName,
                                      const OtherContact& contact)
{
    (void)debugName;
    QuonFrame* frame = frame_;
    if (!frame || !frame->rightPanel)
        return OtherContactComment(contact);
    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);

    if (!frame->otherText) {
        // The box takes the place of the rig status and the contest clock.
        DestroyControl(ContestClockLabel);
        delete frame->statusBox;
        frame->statusBox = nullptr;
        delete frame->freqBox;
        frame->freqBox = nullptr;
        DestroyControl(frame->digCheck);
        if (contest.activation == ActivationDisplay::Label)
            DestroyControl(ActivationLabel);
        // The lines are laid out for the panel's face at 8 points; the line
        // widths are measured in it.
        const wxFont small = PixelFont(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
        frame->otherTitle = MakeLabel(frame->rightPanel, wxT(" "), wxPoint(10, y));
        frame->otherHeader = MakeLabel(frame->rightPanel, T(texts::OtherContactsHeader), wxPoint(15, y + 15), &small);
        frame->otherText = new wxTextCtrl(frame->rightPanel, wxID_ANY, wxEmptyString, wxPoint(10, y + 30),
                                          wxSize(200, 110), wxTE_MULTILINE, wxDefaultValidator, wxT("text"));
        frame->otherText->SetFont(small);
        canWork_->Clear();
        frame->KeepCanWorkBands(canWork_->Entries());
    }
    SetLabelText(frame->otherTitle, OtherContactsTitle(call, matchNumber));

    frame->otherText->AppendText(
        OtherContactLine(contest, contact, [this](const wxString& text) { return TextWidthOf(text); }));
    frame->otherText->AppendText(OtherContactCommentLine(contest, contact));

    if (contest.canWorkAgain != CanWorkAgain::None)
        ShowCanWork(contest.canWorkAgain, contact, y);
    return OtherContactComment(contact);
}

void LgngPanel::ShowCanWork(CanWorkAgain rule, const OtherContact& contact, int y)
{
    QuonFrame* frame = frame_;
    const CanWorkLabel label = rule == CanWorkAgain::Timed
                                    ? canWork_->AddTimed(contact.band, contact.zDTime, NowMinuteOfDay(), y)
                                            : canWork_->AddBlocks(contact.band, contact.zDTime, frame->manualTime, y);
    frame->KeepCanWorkBands(canWork_->Entries());
    canWorkText = label.text;
    canWorkLength = static_cast<int>(canWorkText.length());
    canWorkY = label.y;
    frame->ShowCanWorkLabel(label);
}
