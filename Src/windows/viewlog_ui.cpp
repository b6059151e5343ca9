/*
 * Shows the whole log in a grid above a strip of choice boxes. A changed choice goes through
 * DoVLog, which asks the window for a new read; AddToRefresh describes what that read needs, and
 * ShowModel puts a finished model into the grid. The grid's table holds the model and answers from
 * it cell by cell, so each swap of models must be followed by telling the grid the old and new
 * counts. On a new size the panel is replaced, and its rows are carried over when contest and
 * choices still agree. The host keeps a pointer to the grid, which is cleared or replaced as
 * panels come and go.
 */
#include "windows/viewlog_ui.h"

#include "contests/contest_table.h"
#include "core/dxccdb.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "windows/log_choices.h"
#include "windows/log_refresh.h"
#include "windows/text_rows.h"
#include "windows/windows_texts.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/radiobox.h>

#include <algorithm>

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

VLogContext CurrentContext()
{
    VLogContext context = VLogContext::FromConfig();
    context.shortCountry = [](const wxString& name) { return ShortCountryName(name); };
    return context;
}

// Room for the row numbers of `rows` rows (at least the usual 30 pixels).
int RowLabelWidth(wxGrid& grid, std::size_t rows)
{
    // Measures as many eights as the highest row number has digits: 1234 rows measure "8888". No
    // rows count as one.
    const wxString widest(wxT('8'), wxString::Format(wxT("%zu"), std::max<std::size_t>(rows, 1)).length());
    return std::max(30, grid.GetTextExtent(widest).x + 12);
}

int LabelLineHeight(wxGrid& grid)
{
    // "Ag" reaches both above and below the middle of the line, so its height covers ordinary
    // label letters.
    wxClientDC dc(&grid);
    dc.SetFont(grid.GetLabelFont());
    return dc.GetTextExtent(wxT("Ag")).y;
}

// A column's width: the given one, or more where its label (or a date, in
// the date column) needs more in the toolkit's faces.
int FittedWidth(wxGrid& grid, const GridColumn& column, bool dateColumn)
{
    // A negative width stands for the grid's default column size.
    int width = column.width >= 0 ? column.width : grid.GetDefaultColSize();
    wxClientDC dc(&grid);
    dc.SetFont(grid.GetLabelFont());
    // A label may have several lines, and the widest one counts. The '\0' turns off wxSplit's
    // escape character, so a backslash in a label stays as it is.
    for (const wxString& line : wxSplit(column.label, '\n', '\0'))
        width = std::max(width, dc.GetTextExtent(line).x + 10);
    if (dateColumn) {
        // Dates are drawn in the cell font, not the label font, so they are measured in it.
        dc.SetFont(grid.GetDefaultCellFont());
        width = std::max(width, dc.GetTextExtent(wxT("0000-00-00")).x + 10);
    }
    return width;
}

}  // namespace

// ---------------------------------------------------------------------------
// The grid's table: the model's cells, made for the rows the grid draws.

class VLogTable : public wxGridTableBase {
public:
    // Row and column counts come straight from here; after changing the model, ResizeGridTable
    // must be called with the counts from before.
    VLogGrid model;

    int GetNumberRows() override { return static_cast<int>(model.RowCount()); }
    int GetNumberCols() override { return static_cast<int>(model.columns.size()); }
    wxString GetValue(int row, int col) override { return model.Cell(static_cast<std::size_t>(row), col); }
    // Cells come from the model alone, so nothing can be written back through the grid.
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int col) override
    {
        return col >= 0 && col < GetNumberCols() ? model.columns[static_cast<std::size_t>(col)].label : wxString();
    }
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override
    {
        // A null attribute leaves the cell with the grid's defaults.
        if (col < 0 || col >= GetNumberCols())
            return nullptr;
        const CellLook look = model.Look(static_cast<std::size_t>(row), col);
        const bool left = model.columns[static_cast<std::size_t>(col)].leftAligned;
        return looks_.Get(GridColourOf(look.back), GridColourOf(look.text), left ? wxALIGN_LEFT : wxALIGN_CENTRE);
    }

private:
    // Asked by colours and alignment, not by cell position, so a new model needs no reset here.
    CellAttrCache looks_;
};

// ---------------------------------------------------------------------------
// The window

VLogChild::VLogChild(LogWindowHost& host, LogWindowReads& reads, const wxString& title, const wxPoint& pos,
                      const wxSize& size)
    : LogChild(host, reads, LogWindow::VLog, title, pos, size)
{
}

VLogChild::~VLogChild()
{
    // The host's all-log grid goes with the panel.
    LogWindowHost* host = Host();
    // Cleared only while the host still holds this panel's grid; one kept since by another window
    // is left alone. The panel still exists here, as child windows are destroyed after this body.
    if (host && panel && host->AllLogGrid() == panel->grid)
        host->KeepAllLogGrid(nullptr);
}

void VLogChild::MakePanel(const wxSize& size)
{
    VLogGrid shown;
    if (panel) {
        // Copied, because the model lives in the old grid's table and goes with it. The old panel
        // must be destroyed before the new one is made, since the new one reads the band mask the
        // destructor writes.
        shown = panel->Shown();
        panel->Destroy();  // its destructor keeps the ticked band boxes
    }
    panel = new VLogPanel(this, wxPoint(0, 0), size);
    // The panel of a new size lists the same rows when its choices are those
    // of the rows shown: they are laid out anew, not read again (unless a
    // read is under way: it was for the panel that went).
    if (shown.configured && shown.Contest() == &panel->Contest() &&
        shown.Choices() == panel->Choices()) {
        shown.LayOut(size.x, size.y);
        panel->ShowModel(std::move(shown));
        if (!ReadPending())
            return;
    }
    // Reached when the old rows don't fit the new choices, or when a read was pending. In the
    // second case the carried rows stay visible until the new ones come.
    panel->DoVLog(-1, true, wxT("VLogPanel::VLogPanel"));
}

// ---------------------------------------------------------------------------
// The panel

wxBEGIN_EVENT_TABLE(VLogPanel, wxPanel)
    EVT_RADIOBOX(VLogOrderBoxId, VLogPanel::OnRadioBox)
    EVT_RADIOBOX(VLogModeBoxId, VLogPanel::OnRadioBox)
    EVT_RADIOBOX(VLogBandBoxId, VLogPanel::OnRadioBox)
    EVT_CHECKBOX(VLogBandCheckId, VLogPanel::OnCheckBox)
    EVT_GRID_CMD_CELL_LEFT_DCLICK(VLogGridId, VLogPanel::OnGridDClick)
wxEND_EVENT_TABLE()

VLogPanel::VLogPanel(LogChild* window, const wxPoint& pos, const wxSize& size_)
    : wxPanel(window, wxID_ANY, pos, size_, wxTAB_TRAVERSAL | wxNO_BORDER, wxT("panel")),
      size(size_),
      window_(window),
      contest_(DescriptorOf(Shell().ContestNumber))
{
    if (LogWindowHost* host = window_->Host())
        host->KeepAllLogGrid(nullptr);  // the grid went with the previous panel
    SetFont(LogPanelFont());
    const int h = size.y;

    bandItems_ = VLogBandItems(contest_);
    const int bandId = VLogBandBoxIdFor(contest_);
    bandBox = new wxRadioBox(this, bandId < 0 ? wxID_ANY : bandId, Text(wintexts::VLogBandsBox), wxPoint(10, h - 110),
                             wxDefaultSize, RadioChoices(bandItems_), 1, wxRA_SPECIFY_COLS);
    bandBox->SetSelection(ChoiceIndex(bandItems_, LogWindowSetting(Key::VLogBand)));

    modeItems_ = VLogModeItems();
    modeBox = new wxRadioBox(this, VLogModeBoxId, Text(wintexts::VLogModeBox), wxPoint(130, h - 110), wxDefaultSize,
                             RadioChoices(modeItems_), 1, wxRA_SPECIFY_ROWS);
    modeBox->SetSelection(ChoiceIndex(modeItems_, LogWindowSetting(Key::VLogMode)));

    orderItems_ = VLogOrderItems();
    listOrderBox = new wxRadioBox(this, VLogOrderBoxId, Text(wintexts::VLogOrderBox), wxPoint(370, h - 110),
                                  wxDefaultSize, RadioChoices(orderItems_), 1, wxRA_SPECIFY_ROWS);
    // The order starts at "Time" in every new panel; unlike band and mode it is not taken from the
    // settings.
    listOrderBox->SetSelection(ChoiceIndex(orderItems_, wxT("Time")));

    // The strip along the bottom: the boxes stand side by side at 110 pixels
    // from the bottom, the band check boxes in rows of three under "Mode on
    // Display".  Where the toolkit's boxes are bigger the strip grows so that
    // nothing overlaps.
    checkRow_ = std::max(20, CheckBoxHeight(this));
    // The boxes had to be made before they could be measured, so their first positions are
    // provisional. A band box ending at x = 140 moves the mode box from 130 to 148.
    const int modeX = std::max(130, bandBox->GetRect().GetRight() + 8);
    const int orderX = std::max(370, modeX + modeBox->GetSize().x + 8);
    const bool checks = bandItems_.size() > 1;
    int strip = std::max(110, bandBox->GetSize().y + 6);
    // Room for the mode box and three rows of check boxes. A mode box 45 high and rows of 20 need
    // 50 + 60 + 4 = 114 pixels, more than the usual 110.
    if (checks)
        strip = std::max(strip, std::max(50, modeBox->GetSize().y + 2) + 3 * checkRow_ + 4);
    stripTop_ = h - strip;
    bandBox->Move(10, stripTop_);
    modeBox->Move(modeX, stripTop_);
    listOrderBox->Move(orderX, stripTop_);
    checkTop_ = stripTop_ + std::max(50, modeBox->GetSize().y + 2);

    // The band box may come up with the ticked-bands choice from the settings, and no event
    // reports that, so the check boxes are made here.
    if (bandItems_[static_cast<std::size_t>(bandBox->GetSelection())] == Text(wintexts::VLogSelected))
        ShowBandChecks();
}

// With no check boxes on display the stored mask is left alone; writing then would clear the
// operator's ticks.
VLogPanel::~VLogPanel()
{
    if (!bandChecks.empty())
        WriteLogWindowBandMask(VLogBandMaskKey(contest_), CheckMask());
}

void VLogPanel::OnRadioBox(wxCommandEvent& event)
{
    const wxString band = bandItems_[static_cast<std::size_t>(bandBox->GetSelection())];
    WriteLogWindowSetting(Key::VLogBand, band);
    // Order and mode don't affect the check boxes, so they are handled before the band part.
    if (event.GetId() == VLogOrderBoxId || event.GetId() == VLogModeBoxId) {
        WriteLogWindowSetting(Key::VLogMode, modeItems_[static_cast<std::size_t>(modeBox->GetSelection())]);
        DoVLog(-1, true, wxT("VLogPanel::OnRadioBox 1"));
        return;
    }
    if (band == Text(wintexts::VLogSelected)) {
        // Choosing the same entry again must not make a second set of boxes.
        if (bandChecks.empty())
            ShowBandChecks();
    } else if (!bandChecks.empty()) {
        // The ticks are stored on removal, so coming back to this choice restores them.
        RemoveBandChecks();
    }
    DoVLog(-1, true, wxT("VLogPanel::OnRadioBox 2"));
}

void VLogPanel::OnCheckBox(wxCommandEvent&) { DoVLog(-1, true, wxT("VLogPanel::OnCheckBox")); }

void VLogPanel::OnGridDClick(wxGridEvent& event)
{
    // The window is a frame of its own, so the grid's events stop here; the
    // main window opens the contact of a double-clicked row (grid 6411).
    if (LogWindowHost* host = window_->Host())
        host->AllLogGridDoubleClicked(event);
}

void VLogPanel::ShowBandChecks()
{
    checkLabels_ = VLogBandCheckLabels(contest_);
    const unsigned long mask = LogWindowBandMask(VLogBandMaskKey(contest_));
    int widest = 0;
    for (std::size_t k = 0; k < checkLabels_.size(); ++k) {
        auto* box = new wxCheckBox(this, VLogBandCheckId, checkLabels_[k], wxPoint(modeBox->GetPosition().x, checkTop_));
        // Box k is bit k of the mask: 5 ticks the first and third box. The limit of 32 keeps the
        // shift defined where unsigned long has 32 bits.
        box->SetValue(k < 32 && ((mask >> k) & 1ul));
        widest = std::max(widest, box->GetSize().x);
        bandChecks.push_back(box);
    }
    // Columns of three boxes, 60 pixels apart or as wide as the widest box.
    const int step = std::max(60, widest + 6);
    // Filled downwards: with a step of 60, box 4 (the fifth) goes to column 4 / 3 = 1 and row 4 %
    // 3 = 1, so 60 pixels right and one row down.
    for (std::size_t k = 0; k < bandChecks.size(); ++k)
        bandChecks[k]->Move(modeBox->GetPosition().x + step * static_cast<int>(k / 3),
                            checkTop_ + checkRow_ * static_cast<int>(k % 3));
    bandCheckCount = static_cast<int>(bandChecks.size());
}

void VLogPanel::RemoveBandChecks()
{
    // Taken before the boxes are destroyed, as it is read from them.
    const unsigned long mask = CheckMask();
    for (wxCheckBox* box : bandChecks)
        box->Destroy();
    bandChecks.clear();
    bandCheckCount = 0;
    WriteLogWindowBandMask(VLogBandMaskKey(contest_), mask);
}

unsigned long VLogPanel::CheckMask() const
{
    std::vector<bool> ticked;
    for (const wxCheckBox* box : bandChecks)
        ticked.push_back(box->GetValue());
    return MaskOfTicked(ticked);
}

// Gathers what decides which rows are listed. MakePanel compares the result with the choices of
// the rows shown, so a choice left out here would let stale rows be carried over. Without a host
// the entry's band and date keep their defaults.
VLogChoices VLogPanel::Choices() const
{
    VLogChoices choices;
    choices.order = orderItems_[static_cast<std::size_t>(listOrderBox->GetSelection())];
    choices.mode = modeItems_[static_cast<std::size_t>(modeBox->GetSelection())];
    choices.band = bandItems_[static_cast<std::size_t>(bandBox->GetSelection())];
    for (std::size_t k = 0; k < bandChecks.size() && k < checkLabels_.size(); ++k)
        if (bandChecks[k]->GetValue())
            choices.tickedBands.push_back(checkLabels_[k]);
    if (const LogWindowHost* host = window_->Host()) {
        const LogWindowEntry entry = host->EntryForLogWindows();
        choices.frameBand = entry.band;
        choices.dayOnly = contest_.logWindows.dayFilter && entry.bandRange == 1;
        choices.entryDate = entry.manualDate;
    }
    return choices;
}

// A station log is read even when no contest is named; otherwise the settings must name one.
bool VLogPanel::ReadsLog() const
{
    return contest_.stationLog || VLogContext::FromConfig().contestName != Text(wintexts::NoContestName);
}

// On false the request is left untouched. The contest is passed by address, and the choices and
// size are copied as they stand now.
bool VLogPanel::AddToRefresh(LogRefreshRequest& request) const
{
    if (!ReadsLog())
        return false;
    request.vlog = true;
    request.contest = &contest_;
    request.context = CurrentContext();
    request.choices = Choices();
    request.panelWidth = size.x;
    request.panelHeight = size.y;
    return true;
}

// Before the first grid is made this gives a shared empty model, so callers need no null check.
// Otherwise the reference is to the live model, whose content changes with the next ShowModel.
const VLogGrid& VLogPanel::Shown() const
{
    static const VLogGrid none;
    return table_ ? table_->model : none;
}

// The number and the flag are not used. When a grid exists and the log can be read, the old rows
// stay visible until the read delivers; an empty snapshot is shown only where there is no grid yet
// or nothing to read.
void VLogPanel::DoVLog(int, bool, const wxString& caller)
{
    const bool reads = ReadsLog() && LogWindowsCanRead();
    // Without rows: the grid of no contest, of no log, or the headings a new
    // panel shows until its rows are read.
    if (!reads || !grid)
        ShowModel(BuildVLogGridFromLog(contest_, CurrentContext(), Choices(), size.x, size.y, LogSnapshot{}));
    if (reads)
        window_->ReadModel(caller);
}

// Puts `model` in the grid and returns the one it replaced, so the caller decides when the old
// rows are freed.
VLogGrid VLogPanel::ShowModel(VLogGrid model)
{
    ++modelsShown;
    if (!model.configured) {
        // No contest configured: no grid.
        if (grid)
            grid->Hide();
        if (table_) {
            // Taken before the swap, because the table counts from its model and would otherwise
            // report the new numbers.
            const int rows = table_->GetNumberRows(), columns = table_->GetNumberCols();
            std::swap(table_->model, model);
            ResizeGridTable(*grid, rows, columns, 0, 0);
        }
        return model;
    }
    if (!grid) {
        grid = new wxGrid(this, VLogGridId, wxPoint(model.x, model.y), wxSize(model.width, model.height),
                          wxWANTS_CHARS, wxT("grid"));
        table_ = new VLogTable;
        // The `true` hands the table to the grid, which deletes it; table_ is valid only as long
        // as the grid.
        grid->SetTable(table_, true, wxGrid::wxGridSelectRows);
        grid->SetDefaultRowSize(20, false);
        grid->SetLabelBackgroundColour(wxColour(wxT("YELLOW GREEN")));
        grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        grid->EnableEditing(false);
        grid->DisableDragRowSize();
    }
    const int oldRows = table_->GetNumberRows(), oldColumns = table_->GetNumberCols();
    std::swap(table_->model, model);
    const VLogGrid& shown = table_->model;
    ResizeGridTable(*grid, oldRows, oldColumns, table_->GetNumberRows(), table_->GetNumberCols());

    // The grid ends at least 5 pixels above the strip: with the strip at 400 and the grid at y =
    // 10, its height is at most 385. The lower bound of 1 keeps the size valid in a very low
    // window.
    grid->SetSize(shown.x, shown.y, shown.width, std::max(1, std::min(shown.height, stripTop_ - 5 - shown.y)));
    grid->BeginBatch();
    // Column 0 is measured as the date column.
    for (std::size_t c = 0; c < shown.columns.size(); ++c)
        grid->SetColSize(static_cast<int>(c), FittedWidth(*grid, shown.columns[c], c == 0));
    // Two-line labels need two lines of the label font.
    grid->SetColLabelSize(std::max(shown.columnLabelHeight, 2 * LabelLineHeight(*grid) + 6));
    grid->SetRowLabelSize(RowLabelWidth(*grid, shown.RowCount()));
    grid->EndBatch();
    grid->Show();

    if (LogWindowHost* host = window_->Host())
        host->KeepAllLogGrid(grid);
    // Scrolls to the last row; an empty grid has no cell to show.
    if (shown.RowCount() > 0)
        grid->MakeCellVisible(static_cast<int>(shown.RowCount()) - 1, 1);
    return model;
}
