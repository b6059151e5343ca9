/*
 * Shows the worked-stations list as a grid above a strip of choices. A changed box leads through
 * DoList to BuildFromLog, which has the window read the log, while AddToRefresh hands the same
 * choices over as a WorkedRequest. ShowList then swaps a finished list into the grid's table and
 * fits the grid around it. Request takes the choices from the controls themselves, so both paths
 * call MakeControls first. Choices outlive a panel through the settings: ShowList writes the band
 * and mode, and the ticked bands are written when their boxes go or the panel is destroyed.
 */
#include "windows/worked_ui.h"

#include "core/destroy_control_ui.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/label_ui.h"
#include "core/shell_state.h"
#include "windows/log_choices.h"
#include "windows/log_refresh.h"
#include "windows/text_rows.h"
#include "windows/windows_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

// The label comes from `items`, not from the box, so it compares equal to the text the box was
// filled from. It is empty without a box, without a selection (index -1) or with an index past the
// items.
wxString Selected(const wxRadioBox* box, const std::vector<wxString>& items)
{
    if (!box || box->GetSelection() < 0 || static_cast<std::size_t>(box->GetSelection()) >= items.size())
        return wxString();
    return items[static_cast<std::size_t>(box->GetSelection())];
}

// The mode box is left out on purpose: a change of mode must not show or remove the band check
// boxes.
bool IsBandBoxId(int id)
{
    return id == WrkdStationLogBandBoxId || id == WrkdHfBandBoxId || id == WrkdVhfBandBoxId || id == WrkdAllBandBoxId;
}

}  // namespace

// ---------------------------------------------------------------------------
// The grid's table

class WorkedTable : public wxGridTableBase {
public:
    // Held by value and exchanged by ShowList. wxGrid keeps row and column counts of its own, so
    // whoever changes this list must also tell the grid about the new counts.
    WorkedList list;

    int GetNumberRows() override { return static_cast<int>(list.RowCount()); }
    int GetNumberCols() override { return static_cast<int>(list.ColumnCount()); }
    wxString GetValue(int row, int col) override
    {
        return list.Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(col));
    }
    // The cells are worked out from the log, so there is nothing to store an edit in.
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int col) override
    {
        return col >= 0 && col < GetNumberCols() ? list.labels[static_cast<std::size_t>(col)] : wxString();
    }
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int, int col, wxGridCellAttr::wxAttrKind) override
    {
        // Calls are left aligned so that they line up under each other; the counts in the band
        // columns are centred.
        return looks_.Get(wxColour(), wxColour(), col == 0 ? wxALIGN_LEFT : wxALIGN_CENTRE);
    }

private:
    CellAttrCache looks_;
};

// ---------------------------------------------------------------------------
// The window

WrkdChild::WrkdChild(LogWindowHost& host, LogWindowReads& reads, const wxString& title, const wxPoint& pos,
                      const wxSize& size)
    : LogChild(host, reads, LogWindow::Wrkd, title, pos, size)
{
}

void WrkdChild::MakePanel(const wxSize& size)
{
    WorkedList shown;
    bool listShown = false;
    if (panel) {
        listShown = panel->grid != nullptr;
        // A copy, because Shown returns a reference into the table of the old panel's grid, which
        // goes with that panel.
        shown = panel->Shown();
        // This has to come before the new panel is made: the destructor writes the mask of ticked
        // bands, and the new panel reads it when it restores "Selected".
        panel->Destroy();  // its destructor keeps the ticked band boxes
    }
    panel = new WrkdPanel(this, wxPoint(0, 0), size);
    // The panel of a new size shows the list shown when it asks for the same
    // list: laid out anew, not read again (unless a read is under way: it
    // was for the panel that went).
    if (listShown && shown.request == panel->Request()) {
        panel->ShowList(std::move(shown));
        if (!ReadPending())
            return;
    }
    // Also reached after ShowList above when a read was pending; the copied list then stays
    // visible until the new rows arrive.
    panel->DoList(0, wxT("WrkdPanel::WrkdPanel"));
}

// ---------------------------------------------------------------------------
// The panel

wxBEGIN_EVENT_TABLE(WrkdPanel, wxPanel)
    EVT_RADIOBOX(WrkdStationLogBandBoxId, WrkdPanel::OnRadioBox)
    EVT_RADIOBOX(WrkdModeBoxId, WrkdPanel::OnRadioBox)
    EVT_RADIOBOX(WrkdHfBandBoxId, WrkdPanel::OnRadioBox)
    EVT_RADIOBOX(WrkdVhfBandBoxId, WrkdPanel::OnRadioBox)
    EVT_RADIOBOX(WrkdAllBandBoxId, WrkdPanel::OnRadioBox)
    EVT_CHECKBOX(WrkdBandCheckId, WrkdPanel::OnCheckBox)
    EVT_CHECKBOX(WrkdCanWorkId, WrkdPanel::OnCheckBox)
    EVT_BUTTON(WrkdExportId, WrkdPanel::OnButtonExport)
wxEND_EVENT_TABLE()

WrkdPanel::WrkdPanel(LogChild* window, const wxPoint& pos, const wxSize& size_)
    : wxPanel(window, wxID_ANY, pos, size_, wxTAB_TRAVERSAL | wxNO_BORDER, wxT("panel")),
      size(size_),
      panel(this),
      window_(window),
      contest_(DescriptorOf(Shell().ContestNumber)),
      dispatch_(WorkedDispatchFor(contest_)),
      layout_(WorkedPanelFor(dispatch_.builder, contest_)),
      checkSet_(WorkedCheckSetFor(layout_.bandBoxId, contest_))
{
    // Set before the controls are made, since children take their parent's font when created and
    // the strip is laid out from their measured sizes.
    SetFont(LogPanelFont());
    stripTop_ = size.y - 110;
    MakeControls();
}

WrkdPanel::~WrkdPanel()
{
    // The boxes are child windows that the base class destroys after this body, so their ticks can
    // still be read. With no boxes on display the stored mask stays as it is instead of being
    // overwritten by an empty one.
    if (!bandChecks.empty() && checkSet_.maskKey)
        WriteLogWindowBandMask(*checkSet_.maskKey, CheckMask());
}

bool WrkdPanel::ReadsLog() const { return true; }

const WorkedList& WrkdPanel::Shown() const
{
    // Gives callers a valid empty list before the first grid exists. Later the reference is to the
    // live table, whose contents change with the next ShowList.
    static const WorkedList none;
    return table_ ? table_->list : none;
}

void WrkdPanel::DoList(int, const wxString& caller)
{
    if (dispatch_.builder == WorkedBuilder::StationLog) {
        ListSLWorked(caller);
        return;
    }
    BuildFromLog(caller);
}

void WrkdPanel::ListSLWorked(const wxString& caller)
{
    // The station log's list: its own bands, choices and columns, built by
    // the worked-list model like the others.
    BuildFromLog(caller);
}

void WrkdPanel::BuildFromLog(const wxString& caller)
{
    MakeControls();
    // When the log can be read and a grid exists, its present rows stay up until the new ones
    // come. When it cannot be read, an empty list replaces them and no read is started.
    const bool reads = LogWindowsCanRead();
    // Without rows: the list of no log, or the headings a new panel shows
    // until its rows are read.
    if (!reads || !grid)
        ShowList(BuildWorkedListFromLog(Request(), LogSnapshot{}));
    if (reads)
        window_->ReadModel(caller);
}

bool WrkdPanel::AddToRefresh(LogRefreshRequest& request)
{
    if (!ReadsLog())
        return false;
    // Request would fall back to "All" for boxes not yet made, so they must exist here.
    MakeControls();
    request.worked = true;
    request.workedRequest = Request();
    return true;
}

void WrkdPanel::MakeControls()
{
    const int h = size.y;
    const bool marking = dispatch_.style != 0 && BuilderImplementsStyle(dispatch_.builder, dispatch_.style);
    // The band box doubles as the sign that the strip has been made.
    if (!bandRadio) {
        // The strip along the bottom, made once per panel: the legend and
        // "Modes on Display" at 110 pixels from the bottom, the band box,
        // "CanWrk" and "Export" 20 pixels lower, the band check boxes in rows
        // of three under the mode box.  Where the toolkit's controls are
        // bigger the strip grows and moves right so that nothing overlaps.
        const int rows = std::min<int>(3, static_cast<int>(layout_.bandItems.size()));
        // An id of -1 matches no entry of the event table, so that box's changes start nothing.
        // Five bands give three rows in two columns; the lower limit of 1 keeps the row count
        // valid for an empty list.
        bandRadio = new wxRadioBox(this, layout_.bandBoxId < 0 ? wxID_ANY : layout_.bandBoxId,
                                   Text(wintexts::WrkdBandsBox), wxPoint(10, h - 90), wxDefaultSize,
                                   RadioChoices(layout_.bandItems), std::max(rows, 1), wxRA_SPECIFY_ROWS,
                                   wxDefaultValidator, wxT("radioBox"));
        const int bandRight = 10 + bandRadio->GetSize().x;
        // Only the width is needed here, to start the mode box clear of the legend; the label
        // itself is made by ShowList.
        const wxString legendText = BuilderImplementsStyle(dispatch_.builder, dispatch_.style)
                                        ? MarkingLegend(dispatch_.style)
                                        : Text(wintexts::MarkingNotImplemented);
        const int legendRight = legendText.empty() ? 0 : 10 + DrawnTextWidth(this, legendText, GetFont());
        canWorkX_ = std::max(layout_.canWorkX, bandRight + 8);
        int canWorkRight = 0, canWorkHeight = 0;
        if (marking) {
            canWorkCheck = new wxCheckBox(this, WrkdCanWorkId, Text(wintexts::WrkdCanWork), wxPoint(canWorkX_, h - 90));
            canWorkCheck->Enable(layout_.canWorkEnabled);
            canWorkRight = canWorkX_ + canWorkCheck->GetSize().x;
            canWorkHeight = canWorkCheck->GetSize().y;
        }
        // The mode choices in one row; in two or three where one row would
        // not fit the window.
        const int modeX = std::max({layout_.modeBoxX, legendRight + 8, canWorkRight + 8});
        auto makeModeBox = [&](int modeRows) {
            return new wxRadioBox(this, WrkdModeBoxId, Text(layout_.modeTitle ? layout_.modeTitle : wintexts::WrkdModesBox), wxPoint(modeX, h - 110),
                                  wxDefaultSize, RadioChoices(layout_.modeItems), modeRows, wxRA_SPECIFY_ROWS,
                                  wxDefaultValidator, wxT("radioBox"));
        };
        modeRadio = makeModeBox(1);
        // The box's real width is known only once it is made, and its row count is given at
        // construction, so each try replaces the box. Rows stay below the number of choices: three
        // choices get at most two rows.
        for (int modeRows = 2; modeRows <= 3 && modeX + modeRadio->GetSize().x > size.x - 5 &&
                               static_cast<std::size_t>(modeRows) < layout_.modeItems.size();
             ++modeRows) {
            modeRadio->Destroy();
            modeRadio = makeModeBox(modeRows);
        }
        // SetSelection raises no event, so restoring the choice does not start a read.
        modeRadio->SetSelection(layout_.modeKey ? ChoiceIndex(layout_.modeItems, LogWindowSetting(*layout_.modeKey)) : 0);

        checkRow_ = std::max(20, CheckBoxHeight(this));
        // Distance from the top of the strip to the first row of check boxes, below both the mode
        // box and "CanWrk", which itself sits 20 pixels down. A mode box 55 pixels high gives at
        // least 57.
        checkOffset_ = std::max({50, modeRadio->GetSize().y + 2, marking ? 20 + canWorkHeight + 2 : 0});
        // With h = 400 the usual top is 290; a band box 100 pixels high needs 400 - 2 - 20 - 100 =
        // 278, so the strip starts at 278.
        int top = std::min(h - 110, h - 2 - 20 - bandRadio->GetSize().y);
        // Room for three rows of check boxes is kept even while they are hidden, so choosing
        // "Selected" later moves neither the strip nor the grid.
        if (checkSet_.maskKey)
            top = std::min(top, h - 2 - checkOffset_ - 3 * checkRow_);
        stripTop_ = top;
        // The heights given at creation were provisional, as the top depends on the sizes of the
        // finished boxes.
        bandRadio->Move(10, top + 20);
        modeRadio->Move(modeX, top);
        if (canWorkCheck)
            canWorkCheck->Move(canWorkX_, top + 20);
        checkX_ = std::max(checkSet_.firstX, bandRight + 8);
        if (layout_.exportButton) {
            // Right of the mode box, or in the panel's corner when the
            // window is too narrow for that.
            exportButton = new wxButton(this, WrkdExportId, Text(wintexts::WrkdExport),
                                        wxPoint(std::max(520, modeX + modeRadio->GetSize().x + 10), top + 20),
                                        wxDefaultSize, 0, wxDefaultValidator, wxT("button"));
            const wxSize button = exportButton->GetSize();
            // On a panel 600 wide, a button 85 wide at 520 would end at 605, past the limit of
            // 595, so it moves to x = 510 at the bottom edge.
            if (exportButton->GetPosition().x + button.x > size.x - 5)
                exportButton->Move(std::max(0, size.x - 5 - button.x), std::max(0, h - 5 - button.y));
        }
        if (layout_.bandRestored) {
            bandRadio->SetSelection(ChoiceIndex(layout_.bandItems, LogWindowSetting(Key::WrkdBand)));
            // The restored selection raises no event, so OnRadioBox does not run and the check
            // boxes have to be shown here.
            if (Selected(bandRadio, layout_.bandItems) == Text(wintexts::WrkdSelected))
                ShowBandChecks();
        }
    }
    // "CanWrk" only where the list marks stations.
    if (marking && !canWorkCheck) {
        // ShowList removes the box when a list comes without it; it is made again here, unticked,
        // at its final place in the strip.
        canWorkCheck = new wxCheckBox(this, WrkdCanWorkId, Text(wintexts::WrkdCanWork), wxPoint(canWorkX_, stripTop_ + 20));
        canWorkCheck->Enable(layout_.canWorkEnabled);
    } else if (!marking) {
        DestroyControl(canWorkCheck);
    }
}

WorkedRequest WrkdPanel::Request() const
{
    WorkedRequest q;
    q.contest = &contest_;
    q.builder = dispatch_.builder;
    q.style = dispatch_.style;
    q.bandChoice = bandRadio ? Selected(bandRadio, layout_.bandItems) : Text(wintexts::WrkdAll);
    q.modeChoice = modeRadio ? Selected(modeRadio, layout_.modeItems) : Text(wintexts::WrkdAll);
    // Box k belongs to label k. The boxes exist only while "Selected" is chosen, so otherwise no
    // bands are listed.
    for (std::size_t k = 0; k < bandChecks.size() && k < checkSet_.labels.size(); ++k)
        if (bandChecks[k]->GetValue())
            q.tickedBands.push_back(checkSet_.labels[k]);
    // Without a host the band, mode, date and time of the entry stay empty.
    if (const LogWindowHost* host = window_->Host()) {
        const LogWindowEntry entry = host->EntryForLogWindows();
        q.frameBand = entry.band;
        q.frameMode = entry.mode;
        q.manualDate = entry.manualDate;
        q.manualTime = entry.manualTime;
    }
    q.activeLocator = GetField(Config().cf_ActvLctr);
    // A greyed box counts as not ticked, so the can-work mode cannot be asked for where it is
    // disabled.
    q.canWorkTicked = canWorkCheck && canWorkCheck->IsEnabled() && canWorkCheck->GetValue();
    return q;
}

// Puts `list` on display and returns the one shown before, which the swap below leaves in the
// parameter.
WorkedList WrkdPanel::ShowList(WorkedList list)
{
    ++listsShown;
    const int h = size.y;
    DestroyControl(legend);
    if (!list.legend.empty() && !list.canWorkMode)
        legend = MakeLabel(this, list.legend, wxPoint(10, stripTop_));
    if (!list.canWorkShown)
        DestroyControl(canWorkCheck);

    if (!grid) {
        grid = new wxGrid(this, wxID_ANY, wxPoint(0, 5), wxSize(std::max(size.x - 5, 1), std::max(h - 120, 1)),
                          wxWANTS_CHARS, wxT("grid"));
        table_ = new WorkedTable;
        // The grid owns the table and deletes it; table_ is only a second pointer to it and is
        // good as long as the grid lives.
        grid->SetTable(table_, true, wxGrid::wxGridSelectRows);
        grid->SetDefaultRowSize(20, false);
        grid->SetLabelBackgroundColour(wxColour(wxT("AQUAMARINE")));
        grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        grid->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        grid->EnableEditing(false);
        grid->DisableDragRowSize();
    }
    // The old counts must be taken before the swap, because ResizeGridTable needs both to bring
    // the grid in step with its table. For a new grid they are 0.
    const int oldRows = table_->GetNumberRows(), oldColumns = table_->GetNumberCols();
    std::swap(table_->list, list);
    const int rows = table_->GetNumberRows(), columns = table_->GetNumberCols();
    ResizeGridTable(*grid, oldRows, oldColumns, rows, columns);

    grid->BeginBatch();
    // 90 and 50 pixels, or as wide as a label needs in the toolkit's face
    // ("2000 m").
    int extra = 0;
    {
        wxClientDC dc(grid);
        dc.SetFont(grid->GetLabelFont());
        for (int c = 0; c < columns; ++c) {
            // WorkedGridSize reckons with the usual widths, so what a wider label takes beyond
            // them is summed in `extra`: a label needing 58 pixels in a band column adds 8.
            const int laidOut = c == 0 ? 90 : 50;
            const int needed = std::max(laidOut, dc.GetTextExtent(table_->GetColLabelValue(c)).x + 8);
            grid->SetColSize(c, needed);
            extra += needed - laidOut;
        }
        grid->SetColLabelSize(std::max(15, dc.GetTextExtent(wxT("Ag")).y + 4));
    }
    // One "8" per digit of the highest row number: 1234 rows are measured as "8888".
    const wxString widest(wxT('8'), wxString::Format(wxT("%d"), std::max(rows, 1)).length());
    grid->SetRowLabelSize(std::max(30, grid->GetTextExtent(widest).x + 12));
    grid->EndBatch();
    int width = 0, height = 0;
    // Column 0 is the call, so it is not counted as a band; the lower limit of 0 covers a list
    // without columns.
    WorkedGridSize(size.x, h, std::max(columns - 1, 0), width, height);
    // The grid starts at y = 5, so this leaves 5 pixels above a strip that has grown upwards.
    height = std::min(height, stripTop_ - 10);
    // The numbers of a long list need wider row labels than the usual 30.
    width = std::min(size.x - 5, width + extra + grid->GetRowLabelSize() - 30);
    grid->SetSize(0, 5, std::max(width, 1), std::max(height, 1));

    // The station log's list is neither scrolled nor given a cursor.
    if (rows > 0 && dispatch_.builder != WorkedBuilder::StationLog) {
        // The test for rows above keeps the index from becoming -1. The one-band list is scrolled
        // to its end, but its cursor is left alone.
        if (dispatch_.builder != WorkedBuilder::OneBand)
            grid->SetGridCursor(rows - 1, 0);
        grid->MakeCellVisible(rows - 1, 0);
    }
    WriteLogWindowSetting(Key::WrkdBand, Selected(bandRadio, layout_.bandItems));
    WriteLogWindowSetting(Key::WrkdModePhone, Selected(modeRadio, layout_.modeItems));  // "/Wrkd/rbmode"
    return list;
}

void WrkdPanel::OnRadioBox(wxCommandEvent& event)
{
    if (IsBandBoxId(event.GetId())) {
        // The check boxes are brought in line before DoList, since the request takes the ticked
        // bands from them. Boxes already on display keep their ticks.
        if (Selected(bandRadio, layout_.bandItems) == Text(wintexts::WrkdSelected)) {
            if (bandChecks.empty())
                ShowBandChecks();
        } else if (!bandChecks.empty()) {
            RemoveBandChecks();
        }
    }
    DoList(1, wxT("WrkdPanel::OnRadioBox"));
}

// Serves the band boxes and "CanWrk" alike. Ticks are not saved here but when the band boxes go.
void WrkdPanel::OnCheckBox(wxCommandEvent&) { DoList(1, wxT("WrkdPanel::OnCheckBox")); }

void WrkdPanel::ShowBandChecks()
{
    if (!checkSet_.maskKey)
        return;
    const unsigned long mask = LogWindowBandMask(*checkSet_.maskKey);
    int widest = 0;
    for (std::size_t k = 0; k < checkSet_.labels.size(); ++k) {
        auto* box = new wxCheckBox(this, WrkdBandCheckId, checkSet_.labels[k], wxPoint(checkX_, stripTop_ + checkOffset_),
                                   wxDefaultSize, 0, wxDefaultValidator, wxT("check"));
        // Bit k of the mask is box k: a mask of 5 ticks boxes 0 and 2. Boxes from 32 on start
        // unticked, which also keeps the shift within the width of the mask.
        box->SetValue(k < 32 && ((mask >> k) & 1ul));
        widest = std::max(widest, box->GetSize().x);
        bandChecks.push_back(box);
    }
    // Columns of three boxes, 60 pixels apart or as wide as the widest box.
    const int step = std::max(60, widest + 6);
    // A second pass, because the step depends on the widest of all the boxes. Box 4 lands in the
    // second column, second row.
    for (std::size_t k = 0; k < bandChecks.size(); ++k)
        bandChecks[k]->Move(checkX_ + step * static_cast<int>(k / 3),
                            stripTop_ + checkOffset_ + checkRow_ * static_cast<int>(k % 3));
}

void WrkdPanel::RemoveBandChecks()
{
    // Read before the boxes are destroyed, as the ticks live only in them.
    const unsigned long mask = CheckMask();
    for (wxCheckBox* box : bandChecks)
        box->Destroy();
    // Emptied so that no pointer to a destroyed box remains, and so that the destructor does not
    // write a mask for boxes no longer there.
    bandChecks.clear();
    if (checkSet_.maskKey)
        WriteLogWindowBandMask(*checkSet_.maskKey, mask);
}

unsigned long WrkdPanel::CheckMask() const
{
    std::vector<bool> ticked;
    for (const wxCheckBox* box : bandChecks)
        ticked.push_back(box->GetValue());
    return MaskOfTicked(ticked);
}

void WrkdPanel::OnButtonExport(wxCommandEvent&)
{
    // Exports what is on display without reading the log again. The result is not needed here, as
    // ExportWorkedList reports a failed file to the operator itself.
    const WorkedList& list = Shown();
    ExportWorkedList(Shell().ContestFolder, list.labels, list.Rows());
}
