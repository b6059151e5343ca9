#include "windows/statist_ui.h"

#include "contests/contest_table.h"
#include "core/destroy_control_ui.h"
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "core/label_ui.h"
#include "core/shell_state.h"
#include "windows/log_refresh.h"
#include "windows/windows_texts.h"

#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/dc.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <tuple>

namespace {

Settings* AppSettings() { return Shell().AppConfig; }

// The contest set up now: the window follows a change of contest.
const ContestDescriptor& RunningContest() { return DescriptorOf(Shell().ContestNumber); }

wxString StoredBand()
{
    Settings* settings = AppSettings();
    return settings ? settings->Read(Key::StatBand) : wxString::FromUTF8(Key::StatBand.defaultValue);
}

wxArrayString ArrayOf(const std::vector<wxString>& items)
{
    wxArrayString out;
    for (const wxString& item : items)
        out.Add(item);
    return out;
}

// Whether two layouts make the same controls (the band selected aside).
bool SameControls(const StatPanelLayout& a, const StatPanelLayout& b)
{
    const auto shape = [](const StatPanelLayout& l) {
        return std::tie(l.kind, l.heading, l.headingY, l.bandBoxTitle, l.bandBoxId, l.bandBoxX, l.bandBoxY, l.bandRows,
                        l.bandItems, l.scaleCheck, l.scaleCheckX, l.scaleCheckY, l.canvasX, l.canvasY, l.canvasWidth,
                        l.canvasHeight, l.noDisplayText, l.noDisplayX, l.noDisplayY);
    };
    return shape(a) == shape(b);
}

bool SameBins(const StatBins& a, const StatBins& b)
{
    for (int h = 0; h < StatBinCount; ++h)
        if (std::tie(a.hours[h].qsos, a.hours[h].points, a.hours[h].runPoints, a.hours[h].runTotal) !=
            std::tie(b.hours[h].qsos, b.hours[h].points, b.hours[h].runPoints, b.hours[h].runTotal))
            return false;
    return std::tie(a.period.activeFirst, a.period.pauseFirst, a.period.pauseLast, a.period.activeLast) ==
           std::tie(b.period.activeFirst, b.period.pauseFirst, b.period.pauseLast, b.period.activeLast);
}

const wxPen& PenOf(ChartPen pen)
{
    static const wxPen dashed(*wxBLACK, 1, wxPENSTYLE_SHORT_DASH);
    static const wxPen blue(wxColour(0, 0, 255), 2, wxPENSTYLE_SOLID);
    switch (pen) {
    case ChartPen::BlackDashed:
        return dashed;
    case ChartPen::Blue:
        return blue;
    case ChartPen::Black:
        break;
    }
    return *wxBLACK_PEN;
}

}  // namespace

// ---------------------------------------------------------------------------
// The window

StatChild::StatChild(LogWindowHost& host, LogWindowReads& reads, const wxString& title, const wxPoint& pos,
                      const wxSize& size)
    : LogChild(host, reads, LogWindow::Stat, title, pos, size)
{
}

void StatChild::MakePanel(const wxSize& size)
{
    StatBins shown;
    wxString shownBand;
    const bool binsShown = panel && panel->BinsShown(shownBand);
    if (binsShown)
        shown = panel->canvas->bins;
    // The panel of a new size keeps the scale the operator chose.
    const bool allScale = panel && panel->AllScaleTicked();
    if (panel)
        panel->Destroy();
    panel = new StatPanel(this, wxPoint(0, 0), size);
    if (!panel->RemakeControls())
        return;  // no chart
    panel->TickAllScale(allScale);
    // The chart of a new size shows the bins it showed: they are not read
    // again (unless a read is under way: it was for the panel that went).
    if (binsShown) {
        panel->ShowBins(shown, shownBand);
        if (!ReadPending())
            return;
    }
    panel->ReadBins(wxT("StatChild::OnSize"));
}

// ---------------------------------------------------------------------------
// The panel

wxBEGIN_EVENT_TABLE(StatPanel, wxPanel)
    EVT_RADIOBOX(StatBandBoxId, StatPanel::OnRadioBox)
    EVT_CHECKBOX(StatScaleCheckId, StatPanel::OnCheckBox)
wxEND_EVENT_TABLE()

StatPanel::StatPanel(LogChild* window, const wxPoint& pos, const wxSize& size_)
    : wxPanel(window, wxID_ANY, pos, size_, wxTAB_TRAVERSAL | wxNO_BORDER, wxT("panel")), size(size_), window_(window)
{
    // The child's size handler builds the controls right after.
}

wxString StatPanel::FrameBand() const
{
    const LogWindowHost* host = window_->Host();
    return host ? host->EntryForLogWindows().band : wxString();
}

void StatPanel::DoStat(int, int, const wxString& caller)
{
    if (RemakeControls())
        ReadBins(caller);
}

void StatPanel::ReadBins(const wxString& caller)
{
    if (!canvas)
        return;
    if (LogWindowsCanRead()) {
        window_->ReadModel(caller);
        return;
    }
    // Without a contest folder there is no log to count.
    canvas->bins.ZeroHours();
    binsShown_ = false;
    canvas->Refresh();
}

bool StatPanel::BinsShown(wxString& band) const
{
    band = binsBand_;
    return canvas && binsShown_;
}

bool StatPanel::AddToRefresh(LogRefreshRequest& request) const
{
    const ContestDescriptor& contest = RunningContest();
    if (StatPanelFor(contest, size.x, size.y, StoredBand(), FrameBand()).kind == StatPanelKind::NoDisplay)
        return false;
    request.stat = true;
    request.statContest = &contest;
    request.statBand = StatCollectorBand(contest, StoredBand(), FrameBand());
    return true;
}

void StatPanel::ShowBins(const StatBins& bins, const wxString& band)
{
    if (!canvas)
        return;
    const ContestDescriptor& contest = RunningContest();
    if (band != StatCollectorBand(contest, StoredBand(), FrameBand())) {
        // Counted for a band chosen before: counted again for the band
        // chosen now, once this read is shown.
        CallAfter([this] { ReadBins(wxT("StatPanel::ShowBins")); });
        return;
    }
    // The chart is drawn again only when its bins changed.
    const bool changed = !binsShown_ || !SameBins(canvas->bins, bins);
    canvas->bins = bins;
    binsBand_ = band;
    binsShown_ = true;
    StoreStatBand(band);
    if (changed)
        canvas->Refresh();
}

bool StatPanel::AllScaleTicked() const { return scaleCheck && scaleCheck->GetValue(); }

void StatPanel::TickAllScale(bool ticked)
{
    if (!scaleCheck || !canvas)
        return;
    scaleCheck->SetValue(ticked);
    canvas->chartMode = StatChartMode(ticked);
}

bool StatPanel::UpdateControls()
{
    const ContestDescriptor& contest = RunningContest();
    const StatPanelLayout layout = StatPanelFor(contest, size.x, size.y, StoredBand(), FrameBand());
    if (!canvas || !bandBox || !SameControls(layout, made_))
        return RemakeControls();
    // The controls stand as they are, with what the operator chose in them;
    // only the band the settings hold now is selected.
    const int band = std::clamp(layout.selectedBand, 0, static_cast<int>(bandBox->GetCount()) - 1);
    if (bandBox->GetSelection() != band)
        bandBox->SetSelection(band);
    return true;
}

bool StatPanel::RemakeControls()
{
    const ContestDescriptor& contest = RunningContest();
    const StatPanelLayout layout = StatPanelFor(contest, size.x, size.y, StoredBand(), FrameBand());
    made_ = layout;
    if (layout.kind == StatPanelKind::NoDisplay) {
        if (Font11ArialBold)
            SetFont(*Font11ArialBold);
        if (!noDisplay)
            noDisplay = MakeLabel(this, layout.noDisplayText, wxPoint(layout.noDisplayX, layout.noDisplayY));
        return false;
    }

    // The heading, centred in the large bold face ("&&" shows as "&").
    const wxString title = wxControl::RemoveMnemonics(layout.heading);
    if (Font11ArialBold)
        SetFont(*Font11ArialBold);
    DestroyControl(heading);
    heading = MakeLabel(this, title, wxPoint(size.x / 2 - DrawnTextWidth(this, title, GetFont()) / 2, layout.headingY));

    SetFont(LogPanelFont());
    DestroyControl(bandBox);
    bandItems_ = layout.bandItems;
    // In a window narrower than the band box, the box takes more rows.
    const int itemCount = std::max(static_cast<int>(bandItems_.size()), 1);
    for (int rows = std::clamp(layout.bandRows, 1, itemCount);; ++rows) {
        const int columns = (itemCount + rows - 1) / rows;
        bandBox = new wxRadioBox(this, layout.bandBoxId < 0 ? wxID_ANY : layout.bandBoxId, layout.bandBoxTitle,
                                 wxPoint(layout.bandBoxX, layout.bandBoxY), wxDefaultSize, ArrayOf(bandItems_),
                                 columns, wxRA_SPECIFY_COLS);
        if (rows >= itemCount || bandBox->GetRect().GetRight() < size.x)
            break;
        DestroyControl(bandBox);
    }
    if (!bandItems_.empty())
        bandBox->SetSelection(std::clamp(layout.selectedBand, 0, static_cast<int>(bandItems_.size()) - 1));
    // Where the toolkit's box is taller than the 90 pixels it was given, it
    // moves up, and the chart above it is that much lower.
    const int bandTop = std::min(layout.bandBoxY, size.y - 2 - bandBox->GetSize().y);
    bandBox->Move(layout.bandBoxX, bandTop);

    // The operator's tick of the "All" Score Scale box stays.
    const bool allScale = AllScaleTicked();
    DestroyControl(scaleCheck);
    // The "All" Score Scale box stands right of the band box; in a window
    // too narrow for both side by side, above it, and the chart ends above
    // the box.
    int chartFoot = bandTop;
    if (layout.scaleCheck) {
        scaleCheck = new wxCheckBox(this, StatScaleCheckId, wxString::FromUTF8(wintexts::StatScaleCheck),
                                    wxPoint(layout.scaleCheckX, layout.scaleCheckY));
        const int besideX = std::max(layout.scaleCheckX, bandBox->GetRect().GetRight() + 10);
        if (besideX + scaleCheck->GetSize().x <= size.x) {
            scaleCheck->Move(besideX, std::max(layout.scaleCheckY, bandTop));
        } else {
            chartFoot = bandTop - scaleCheck->GetSize().y - 4;
            scaleCheck->Move(layout.bandBoxX, chartFoot);
        }
    }

    // The new chart shows the bins of the one it replaces until new ones
    // are counted.
    const StatBins shown = canvas ? canvas->bins : StatBins{};
    DestroyControl(canvas);
    const int canvasHeight = std::min(layout.canvasHeight, chartFoot - 10 - layout.canvasY);
    canvas = new StatCanvas(this, wxPoint(layout.canvasX, layout.canvasY),
                            wxSize(std::max(layout.canvasWidth, 1), std::max(canvasHeight, 1)), wxHSCROLL | wxVSCROLL);
    canvas->bins = shown;
    TickAllScale(allScale);
    return true;
}

wxString StatPanel::BandSelection() const
{
    if (!bandBox || bandBox->GetSelection() < 0 || static_cast<std::size_t>(bandBox->GetSelection()) >= bandItems_.size())
        return wxString();
    return bandItems_[static_cast<std::size_t>(bandBox->GetSelection())];
}

void StatPanel::OnRadioBox(wxCommandEvent&)
{
    // The band chosen is kept, and the chart counted for it.
    StoreStatBand(BandSelection());
    ReadBins(wxT("StatPanel::OnRadioBox"));
}

void StatPanel::OnCheckBox(wxCommandEvent&)
{
    if (!canvas || !scaleCheck)
        return;
    canvas->chartMode = StatChartMode(scaleCheck->GetValue());
    if (StatScaleClickRecollects(RunningContest()))
        ReadBins(wxT("StatPanel::OnCheckBox"));
    else
        canvas->Repaint();
}

// ---------------------------------------------------------------------------
// The chart

StatCanvas::StatCanvas(StatPanel* panel, const wxPoint& pos, const wxSize& size, long style)
    : wxScrolledWindow(panel, wxID_ANY, pos, size, style, wxT("panel")), panel_(panel)
{
    SetBackgroundColour(*wxWHITE);
}

void StatCanvas::Collect()
{
    const ContestDescriptor& contest = RunningContest();
    Redraw(StatCollectorBand(contest, StoredBand(), panel_->FrameBand()));
}

void StatCanvas::Redraw(const wxString& band)
{
    // Without a contest folder there is no log to count.
    if (LogWindowsCanRead())
        CollectContestStats(RunningContest(), band, bins);
    else
        bins.ZeroHours();
    Refresh();
}

void StatCanvas::Repaint() { Refresh(); }

ChartFit StatCanvas::Fit() const
{
    const wxSize room = GetClientSize();
    return FitChart(room.x, room.y);
}

ChartPicture StatCanvas::Picture()
{
    // Drawn from a copy: the bins stay as counted (the picture fills the
    // score's gaps).
    StatBins drawn = bins;
    return BuildChartPicture(drawn.hours, drawn.period, chartMode, RunningContest(), Fit().layoutHeight);
}

void StatCanvas::OnDraw(wxDC& dc)
{
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Laid out at its own size, scaled to the canvas.
    const ChartPicture picture = Picture();
    dc.SetUserScale(Fit().scale, Fit().scale);

    for (const ChartLine& line : picture.lines) {
        dc.SetPen(PenOf(line.pen));
        dc.DrawLine(line.x1, line.y1, line.x2, line.y2);
    }

    // The texts at their own size (see PlaceChartText), on the unscaled canvas.
    const double scale = Fit().scale;
    dc.SetUserScale(1.0, 1.0);
    const wxFont large = PixelFont(ChartFontPoints(ChartFont::Large, scale), wxFONTFAMILY_SWISS);
    const wxFont small = PixelFont(ChartFontPoints(ChartFont::Small, scale), wxFONTFAMILY_SWISS);
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    for (const ChartText& text : picture.texts) {
        const bool big = text.font == ChartFont::Large;
        dc.SetFont(big ? large : small);
        dc.SetBackgroundMode(big ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
        const wxSize extent = dc.GetTextExtent(text.text);
        const ChartTextPlace at = PlaceChartText(text, extent.x, extent.y, scale, picture.baseLine);
        dc.DrawText(text.text, at.x, at.y);
    }
    dc.SetUserScale(scale, scale);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    dc.SetPen(*wxBLACK_PEN);
    const wxBrush red(wxColour(255, 0, 0));
    const wxBrush green(wxColour(0, 255, 0));
    for (const ChartBar& bar : picture.bars) {
        if (bar.height <= 0)
            continue;
        dc.SetBrush(bar.brush == ChartBrush::Red ? red : green);
        dc.DrawRectangle(bar.x, bar.y, bar.width, bar.height);
    }

    if (picture.scoreLine.size() >= 2) {
        std::vector<wxPoint> points;
        points.reserve(picture.scoreLine.size());
        for (const ChartPoint& p : picture.scoreLine)
            points.emplace_back(p.x, p.y);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLines(static_cast<int>(points.size()), points.data());
    }
}
