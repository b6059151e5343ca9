/*
 * Builds and refreshes the controls of a contest window: the log grid, the band and mode boxes,
 * the score and serial labels, the summary box and the entry fields after logging. For the grid,
 * PrepareLogGrid fixes the row count and empties or makes the grid, then FillLogGrid (often
 * through ShowGridCells) writes the cells and sizes the columns. When the model made only part of
 * a listing, FillLogGrid leaves the page in one shared record, and the grid's idle handler writes
 * further columns as they come into view. Controls are reached through pointers in PanelRoles,
 * which is passed as const although its slots are assigned here.
 */
#include "contests/contest_grid_ui.h"

#include "core/dxccdb.h"
#include "core/dxccdb_ui.h"
#include "core/fonts_ui.h"
#include "contests/frame_helpers_ui.h"
#include "core/kept_widths_ui.h"
#include "core/label_ui.h"
#include "core/logging_rules.h"
#include "contests/grid_host_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "contests/entry_screen_ui.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "contests/contest_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

OtherContact OtherContactOf(const LoggedContact& c)
{
    OtherContact o;
    o.band = c.band;
    o.mode = c.mode;
    o.zDTime = c.zDTime;
    o.nmbSent = c.nmbSent;
    o.nmbRcvd = c.nmbRcvd;
    o.name = c.name;
    return o;
}

// The logging grid's texts.  A long listing makes many columns (every
// contact has its place) of which only those in view are ever written, so a
// column holds its texts from its first written cell on; until then it costs
// nothing.  Otherwise as the toolkit's table of texts for what the grid does
// with it (rows and columns added and deleted, the grid told of each).
class LogGridTable : public wxGridTableBase {
public:
    int GetNumberRows() override { return rows_; }
    int GetNumberCols() override { return static_cast<int>(columns_.size()); }
    wxString GetValue(int row, int col) override
    {
        // A position outside the table and a column not yet written both read as empty, so reading
        // allocates nothing.
        if (!Holds(row, col))
            return wxString();
        const std::vector<wxString>& column = columns_[static_cast<std::size_t>(col)];
        return column.empty() ? wxString() : column[static_cast<std::size_t>(row)];
    }
    void SetValue(int row, int col, const wxString& value) override
    {
        if (!Holds(row, col))
            return;
        std::vector<wxString>& column = columns_[static_cast<std::size_t>(col)];
        if (column.empty()) {
            // An untouched column already reads as empty, so writing an empty text to it need not
            // claim storage for all its rows.
            if (value.empty())
                return;
            column.resize(static_cast<std::size_t>(rows_));
        }
        column[static_cast<std::size_t>(row)] = value;
    }
    bool AppendRows(size_t numRows = 1) override
    {
        // Only written columns grow here; the others take their height from rows_ at their first
        // written cell.
        for (std::vector<wxString>& column : columns_)
            if (!column.empty())
                column.resize(column.size() + numRows);
        rows_ += static_cast<int>(numRows);
        // The grid is told after the table has changed, so whatever it asks while handling the
        // message matches the new shape.
        Tell(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(numRows));
        return true;
    }
    bool DeleteRows(size_t pos = 0, size_t numRows = 1) override
    {
        if (pos >= static_cast<size_t>(rows_))
            return false;
        // Clipped to the rows that are left: with 10 rows, pos 8 and numRows 5, two are deleted.
        // The test above keeps the subtraction from wrapping below zero.
        numRows = std::min(numRows, static_cast<size_t>(rows_) - pos);
        // Deleting all the rows leaves a written column empty, which is the same as never written,
        // so it starts afresh at its next text.
        for (std::vector<wxString>& column : columns_)
            if (!column.empty())
                column.erase(column.begin() + static_cast<std::ptrdiff_t>(pos),
                             column.begin() + static_cast<std::ptrdiff_t>(pos + numRows));
        rows_ -= static_cast<int>(numRows);
        Tell(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(numRows));
        return true;
    }
    bool AppendCols(size_t numCols = 1) override
    {
        columns_.resize(columns_.size() + numCols);
        Tell(wxGRIDTABLE_NOTIFY_COLS_APPENDED, static_cast<int>(numCols));
        return true;
    }
    bool DeleteCols(size_t pos = 0, size_t numCols = 1) override
    {
        if (pos >= columns_.size())
            return false;
        numCols = std::min(numCols, columns_.size() - pos);
        columns_.erase(columns_.begin() + static_cast<std::ptrdiff_t>(pos),
                       columns_.begin() + static_cast<std::ptrdiff_t>(pos + numCols));
        // There may be fewer labels than columns, so the range is clipped to the labels that
        // exist: with 3 labels and 10 columns, deleting columns 2 to 5 removes just label 2.
        // Labels behind the range move down with their columns.
        if (pos < labels_.size())
            labels_.erase(labels_.begin() + static_cast<std::ptrdiff_t>(pos),
                          labels_.begin() + static_cast<std::ptrdiff_t>(std::min(labels_.size(), pos + numCols)));
        Tell(wxGRIDTABLE_NOTIFY_COLS_DELETED, static_cast<int>(pos), static_cast<int>(numCols));
        return true;
    }

    void SetColLabelValue(int col, const wxString& label) override
    {
        if (col < 0)
            return;
        // The label list grows up to the column asked for; labels skipped on the way stay empty
        // and read as the default.
        if (static_cast<std::size_t>(col) >= labels_.size())
            labels_.resize(static_cast<std::size_t>(col) + 1);
        labels_[static_cast<std::size_t>(col)] = label;
    }
    wxString GetColLabelValue(int col) override
    {
        // A column whose label is unset or empty gets the toolkit's own default label.
        if (col >= 0 && static_cast<std::size_t>(col) < labels_.size() &&
            !labels_[static_cast<std::size_t>(col)].empty())
            return labels_[static_cast<std::size_t>(col)];
        return wxGridTableBase::GetColLabelValue(col);
    }

private:
    bool Holds(int row, int col) const
    {
        // The signs are tested first, because a negative column cast to size_t would become a huge
        // index.
        return row >= 0 && row < rows_ && col >= 0 && static_cast<std::size_t>(col) < columns_.size();
    }
    void Tell(int what, int first, int second = -1)
    {
        // Without an attached grid the table just changes. The appending messages carry one
        // number, the count, and leave second at -1; the deleting ones carry a position and a
        // count.
        if (wxGrid* grid = GetView()) {
            wxGridTableMessage message(this, what, first, second);
            grid->ProcessTableMessage(message);
        }
    }

    int rows_ = 0;
    // Each column is either empty or exactly rows_ long. GetValue and SetValue index by row on the
    // strength of this, so whatever changes rows_ must resize or trim the written columns too.
    std::vector<std::vector<wxString>> columns_;  // empty: nothing written
    std::vector<wxString> labels_;                // as far as set
};

// Writes the cells of the log grid that come into view (when its model made
// only some).
void WriteColumnsInView();

}  // namespace

wxString SelectedBoxLabel(const wxRadioBox* box)
{
    // A missing box and a box without a selection both give an empty text, so callers need not
    // test for either.
    if (!box || box->GetSelection() == wxNOT_FOUND)
        return wxString();
    return box->GetStringSelection();
}

wxArrayString BoxLabels(const std::vector<wxString>& labels)
{
    wxArrayString array;
    for (const wxString& label : labels)
        array.Add(label);
    return array;
}

void KeepWorkedTypeGroupInView(const PanelRoles& frame, const std::vector<WorkedTypeItem>& items)
{
    if (!frame.strips.bottomRightPanel || !frame.strips.rightPanel)
        return;
    // Starts at 0 by 0 and grows to the right and lower edge of the furthest controls: one at x 10
    // that is 80 wide needs 90. With no controls it stays 0 by 0, which always fits, and nothing
    // is moved.
    wxSize needed;
    for (const WorkedTypeItem& item : items)
        if (item.control) {
            needed.x = std::max(needed.x, item.place.x + item.control->GetSize().x);
            needed.y = std::max(needed.y, item.place.y + item.control->GetSize().y);
        }
    const wxSize room = frame.strips.bottomRightPanel->GetClientSize();
    const auto put = [](wxWindow* control, wxWindow* parent, const wxPoint& at) {
        // The parent is changed before the position is looked at, because a position counts from
        // the parent's corner. Controls already in place are left alone, which spares needless
        // moves when this runs again.
        if (control->GetParent() != parent)
            control->Reparent(parent);
        if (control->GetPosition() != at)
            control->Move(at);
    };
    // All or nothing: if one control would stick out, the whole group goes to the right panel, so
    // that it stays together.
    if (room.x >= needed.x && room.y >= needed.y) {
        for (const WorkedTypeItem& item : items)
            if (item.control)
                put(item.control, frame.strips.bottomRightPanel, item.place);
        return;
    }
    // Packed: one under another, in the order of their places, ending at
    // the foot of the right panel.
    std::vector<WorkedTypeItem> packed;
    int height = 0;
    for (const WorkedTypeItem& item : items)
        if (item.control) {
            packed.push_back(item);
            height += item.control->GetSize().y;
        }
    std::sort(packed.begin(), packed.end(),
              [](const WorkedTypeItem& a, const WorkedTypeItem& b) { return a.place.y < b.place.y; });
    // The stack ends 2 pixels above the foot: three controls 20 high in a panel 600 high start at
    // 600 - 60 - 2 = 538, then 558 and 578. A stack higher than the panel starts at 0 and runs
    // past the foot.
    int y = std::max(0, frame.strips.rightPanel->GetClientSize().y - height - 2);
    for (const WorkedTypeItem& item : packed) {
        put(item.control, frame.strips.rightPanel, wxPoint(15 + item.place.x, y));
        y += item.control->GetSize().y;
    }
}

EntryFields ContestEntryFields(const PanelRoles& frame)
{
    EntryFields entry;
    // A contest need not have every field; one that is missing gives an empty text.
    entry.callSign = frame.fields.callSign ? frame.fields.callSign->GetValue() : wxString();
    entry.exchSent = frame.fields.exchSent ? frame.fields.exchSent->GetValue() : wxString();
    entry.nmbRcvd = frame.fields.nmbRcvd ? frame.fields.nmbRcvd->GetValue() : wxString();
    entry.nameCmnt = frame.fields.nameCmnt ? frame.fields.nameCmnt->GetValue() : wxString();
    entry.band = SelectedBoxLabel(frame.strips.bandBox);
    entry.mode = SelectedBoxLabel(frame.strips.modeBox);
    // Without a rig box the selection is passed as -1, the toolkit's value for nothing selected.
    PutRigSnapshot(entry, TakeRigSnapshot(Shell(), frame.strips.rigBox ? frame.strips.rigBox->GetSelection() : -1));
    return entry;
}

UtcTime ContestContactClock()
{
    const ShellState& shell = Shell();
    // A valid NowDateTime goes before UtcNow. The first GetValue gives the milliseconds as the
    // toolkit's own long number, the second unwraps it to a plain integer.
    if (shell.NowDateTime.IsValid())
        return UtcFromMillis(shell.NowDateTime.GetValue().GetValue());
    return shell.UtcNow;
}

TextWidth PrepareLogGrid(GridHost& panel, const PanelRoles& frame, bool recreate)
{
    // 20 pixels a row after 40 are set aside: a panel 640 high gives 30 rows. At least one row is
    // kept even in a very low panel. FillLogGrid places its cells by this count, so this must run
    // before it.
    frame.strips.gridRowCount = std::max(1, (panel.size.y - 40) / 20);
    // A reference to the slot itself, so that destroying or making the grid below is seen by
    // everyone who uses the frame.
    wxGrid*& grid = frame.strips.logGrid;
    if (grid && recreate) {
        grid->Destroy();
        grid = nullptr;
    }
    if (!grid) {
        grid = new wxGrid(panel.panel, IdLogGrid, wxPoint(0, 5), panel.size, wxWANTS_CHARS);
        // The grid owns the table and deletes it (the true). A new table has no rows and no
        // columns, the same state the other branch brings an old grid to, so both go on to the
        // appending below.
        grid->SetTable(new LogGridTable, true, wxGrid::wxGridSelectCells);
        grid->SetDefaultRowSize(20);
        grid->SetLabelBackgroundColour(*wxGREEN);
        grid->SetRowLabelSize(0);
        grid->SetColLabelSize(15);
        // The heading spaces its words with blanks, as the cells space their
        // fields: in the cells' face and from the left of the column, its
        // words stand over the fields (centred in a column wider than
        // itself, or in a wider face, they would stand right of them).
        grid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
        grid->SetLabelFont(grid->GetDefaultCellFont());
        grid->SetDefaultColSize(190);
        // The grid only displays contacts; typing in a cell must not change its text.
        grid->EnableEditing(false);
        // Cells not made with the others are written when they come into view.
        grid->Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
            // Skip lets the toolkit's own idle work go on; without it this handler would swallow
            // the event.
            event.Skip();
            WriteColumnsInView();
        });
    } else {
        // Deleting all rows and columns also drops the old texts and headings, so no contact of
        // the last listing shows through where the new one has fewer.
        if (grid->GetNumberRows() > 0)
            grid->DeleteRows(0, grid->GetNumberRows());
        if (grid->GetNumberCols() > 0)
            grid->DeleteCols(0, grid->GetNumberCols());
        // The last fill may have left a wider default, so the width goes back to the starting one.
        grid->SetDefaultColSize(190, true);
    }
    grid->AppendRows(frame.strips.gridRowCount);
    // One column with its heading stands even for an empty log; FillLogGrid adds those a longer
    // listing needs.
    grid->AppendCols(1);
    grid->SetColLabelValue(0, wxString::FromUTF8(texts::GridColumnHeader));
    // The keys are emptied along with the cells, so that no position still leads to a contact of
    // the old listing.
    frame.strips.logGridRows.Clear();
    // The cells are measured in the face the grid draws them in.
    return KeptTextWidth(panel.panel, grid->GetDefaultCellFont());
}

namespace {

// Writes cells [first, first + cells.size()) of the grid (and their keys).
int WriteGridCells(wxGrid& grid, const PanelRoles& frame, const std::vector<GridCell>& cells, std::size_t first,
                   const TextWidth& width)
{
    // Stays 0 when no measuring function is given, as when columns are written during scrolling.
    int widest = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const GridCell& cell = cells[i];
        const std::size_t index = first + i;
        const GridPosition at = GridCellPosition(static_cast<int>(index), frame.strips.gridRowCount);
        // Stops at the first cell that has no place in the grid; it and those after it get no text
        // and no key.
        if (at.row >= grid.GetNumberRows() || at.column >= grid.GetNumberCols())
            break;
        grid.SetCellValue(at.row, at.column, cell.text);
        grid.SetCellAlignment(at.row, at.column, wxALIGN_LEFT, wxALIGN_CENTRE);
        // A cell without a colour of its own keeps the one it has.
        if (cell.background)
            grid.SetCellBackgroundColour(at.row, at.column, ColourOf(*cell.background));
        if (cell.foreground)
            grid.SetCellTextColour(at.row, at.column, ColourOf(*cell.foreground));
        frame.strips.logGridRows.Set(index, cell.seq);
        if (width)
            widest = std::max(widest, width(cell.text));
    }
    return widest;
}

// The cells of a grid whose model made only some: which columns are
// written, and how to make the others.  One grid at a time.
struct LazyGridCells {
    // Null unless the last fill got a partial page; WriteColumnsInView then has nothing to do.
    wxGrid* grid = nullptr;
    // Only the address is kept, and it is used in later idle events, so the frame given to
    // FillLogGrid must outlive this record.
    const PanelRoles* frame = nullptr;
    GridPage page;
    std::vector<bool> written;  // by column
};
// Each fill replaces this record. With two lazily filled grids, the earlier one would get no more
// columns written until it is filled again.
LazyGridCells Lazy;

// Writes the columns in view (and one on each side) that are not written yet.
void WriteColumnsInView()
{
    wxGrid* grid = Lazy.grid;
    // Runs at every idle event, so it leaves early when there is nothing to do. The grid is
    // compared with the frame's present one because PrepareLogGrid may have made another since the
    // fill.
    if (!grid || !Lazy.page.Partial() || !Lazy.frame || Lazy.frame->strips.logGrid != grid)
        return;
    int x = 0, y = 0;
    // XToCol counts from the left edge of the whole grid, not of the visible part, so the scrolled
    // distance is found first.
    grid->CalcUnscrolledPosition(0, 0, &x, &y);
    const int seen = grid->GetGridWindow() ? grid->GetGridWindow()->GetClientSize().x : grid->GetClientSize().x;
    const int last = static_cast<int>(Lazy.written.size()) - 1;
    // With columns 3 to 6 in view, columns 2 to 7 are looked at, so a short scroll finds its cells
    // already written. The true makes XToCol answer with the nearest column for a place beyond the
    // edge.
    const int from = std::max(0, grid->XToCol(x, true) - 1);
    const int to = std::min(last, grid->XToCol(x + std::max(0, seen), true) + 1);
    const std::size_t rows = static_cast<std::size_t>(std::max(1, Lazy.frame->strips.gridRowCount));
    for (int c = from; c <= to; ++c) {
        if (Lazy.written[static_cast<std::size_t>(c)])
            continue;
        int end = c;
        // Neighbouring unwritten columns are joined so that the model is asked once for them: of
        // columns 2 to 7 with 4 already written, it is asked for 2 to 3 and then for 5 to 7.
        while (end + 1 <= to && !Lazy.written[static_cast<std::size_t>(end + 1)])
            ++end;
        // The listing runs down each column before going on to the next: with 30 rows, columns 2
        // to 3 begin at cell 60 and take 60 cells.
        const std::size_t first = static_cast<std::size_t>(c) * rows;
        const std::size_t count = static_cast<std::size_t>(end - c + 1) * rows;
        // The copy also keeps the called function alive should a fill during the reading replace
        // the shared record.
        const GridPage page = Lazy.page;  // the reading may paint again
        // Marked before the reading, so that an idle event arriving within it does not ask for the
        // same columns again.
        for (int k = c; k <= end; ++k)
            Lazy.written[static_cast<std::size_t>(k)] = true;
        const std::vector<GridCell> cells = page.cellsAt(first, count);
        // A fill during the reading may have given the record to another grid or cleared it; these
        // cells are then dropped.
        if (Lazy.grid != grid)
            return;
        grid->BeginBatch();
        // The empty measuring function leaves the widths alone: columns do not change size while
        // the user scrolls.
        WriteGridCells(*grid, *Lazy.frame, cells, first, TextWidth());
        grid->EndBatch();
        c = end;
    }
}

}  // namespace

void FillLogGrid(GridHost& panel, const PanelRoles& frame, const std::vector<GridCell>& cells, int columns,
                 const std::optional<GridPosition>& current, const TextWidth& width, const GridPage& page)
{
    wxGrid* grid = frame.strips.logGrid;
    // Cleared before anything else, even when there is no grid, so that the idle handler cannot
    // write cells of the old listing over the new one.
    Lazy = LazyGridCells();
    if (!grid)
        return;
    const wxString header = wxString::FromUTF8(texts::GridColumnHeader);
    grid->BeginBatch();
    // Columns are only added here. PrepareLogGrid left one, so a listing of 4 columns gets 3 more,
    // each with its heading.
    if (const int had = grid->GetNumberCols(); had < columns) {
        grid->AppendCols(columns - had);
        for (int c = had; c < columns; ++c)
            grid->SetColLabelValue(c, header);
    }
    if (page.Partial()) {
        // Every listed cell has its place in the keys; those not made yet
        // get theirs when they are written.
        frame.strips.logGridRows.Reset(page.total);
        Lazy.grid = grid;
        Lazy.frame = &frame;
        Lazy.page = page;
        // At least one entry, since PrepareLogGrid leaves one column even for an empty listing.
        Lazy.written.assign(static_cast<std::size_t>(std::max(columns, 1)), false);
        // A column is written when the model made all its cells (or it has none).
        const std::size_t rows = static_cast<std::size_t>(std::max(1, frame.strips.gridRowCount));
        for (std::size_t c = 0; c < Lazy.written.size(); ++c) {
            // With 30 rows, 200 cells in all and 45 made from cell 60 on, column 2 (60 to 90)
            // counts as written. Column 3 (90 to 120) does not, as the made cells end at 105, and
            // it is written whole when it comes into view. Column 7 starts at 210, past the end,
            // and has nothing to write.
            const std::size_t low = c * rows, high = std::min((c + 1) * rows, page.total);
            Lazy.written[c] = low >= page.total || (low >= page.first && high <= page.first + cells.size());
        }
    }
    // A complete listing starts at cell 0; a partial one starts where the model began.
    const int widest = WriteGridCells(*grid, frame, cells, page.Partial() ? page.first : 0, width);
    // At least as wide as the column's label and its cells: GTK's faces are
    // wider than the 190 pixels were laid out for.
    wxClientDC labelDc(panel.panel);
    labelDc.SetFont(grid->GetLabelFont());
    wxCoord labelWidth = 0, labelHeight = 0;
    labelDc.GetTextExtent(header, &labelWidth, &labelHeight);
    // The 12 pixels keep a text off the column's edge: a heading of 180 and a widest cell of 210
    // give the largest of 190, 192 and 222.
    const int columnWidth = std::max({190, static_cast<int>(labelWidth) + 12, widest + 12});
    const int shown = grid->GetNumberCols();
    grid->SetDefaultColSize(columnWidth, true);  // every column, at once
    // What is left over goes to the last column, so no bare strip remains: in 1000 pixels, 4
    // columns of 222 leave 112, and the last becomes 334 wide. When the columns are wider than the
    // grid, nothing is added and it scrolls.
    const int room = grid->GetClientSize().x - shown * columnWidth;
    if (shown > 0 && room > 0)
        grid->SetColSize(shown - 1, columnWidth + room);
    grid->EndBatch();

    // A position outside the grid is passed over. Scrolling to the current cell may bring
    // unwritten columns into view; the idle handler then writes them.
    if (current && current->row < grid->GetNumberRows() && current->column < grid->GetNumberCols()) {
        grid->SetGridCursor(current->row, current->column);
        grid->MakeCellVisible(current->row, current->column);
    }
}

wxString ShowOtherContactsOf(GridHost& panel, const PanelRoles& frame, const std::vector<LoggedContact>& contacts,
                             const wxString& base, const wxString& painterName)
{
    wxString name;
    int match = 0;
    // The matches are numbered from 1 in the order given. The name returned is that of the last
    // one, or empty when there are no contacts.
    for (const LoggedContact& contact : contacts)
        name = panel.ShowOtherContacts(frame.strips.layoutBottom - 200, base, ++match, painterName,
                                       OtherContactOf(contact));
    return name;
}

GridEntry GridEntryOf(const PanelRoles& frame)
{
    GridEntry entry;
    entry.callText = frame.fields.CallToLog(); // "3ABC" with "VK" ticked shows VK3ABC's contacts
    entry.band = SelectedBoxLabel(frame.strips.bandBox);
    entry.mode = SelectedBoxLabel(frame.strips.modeBox);
    // Without an order box this is -1, the same as no selection.
    entry.tableOrder = frame.strips.tableOrderBox ? frame.strips.tableOrderBox->GetSelection() : -1;
    entry.rowCount = frame.strips.gridRowCount;
    return entry;
}

wxString ShowGridCells(GridHost& panel, const PanelRoles& frame, bool callEntered, const std::vector<GridCell>& cells,
                       int columns, const std::optional<GridPosition>& current, const TextWidth& width,
                       const std::vector<LoggedContact>& others, const wxString& base, const wxString& painterName,
                       const GridPage& page)
{
    // The order of the table can be chosen only while no call is entered.
    if (frame.strips.tableOrderBox)
        frame.strips.tableOrderBox->Enable(!callEntered);
    FillLogGrid(panel, frame, cells, columns, current, width, page);
    return ShowOtherContactsOf(panel, frame, others, base, painterName);
}

void ShowRigStatusAndClock(const PanelRoles& frame, int statusY, bool digCheck, int clockY)
{
    const ShellState& shell = Shell();
    // Nothing is added while the other text stands in the panel.
    if (frame.strips.otherText || !frame.strips.rightPanel)
        return;
    // The status box is made once, and only with a frequency that is not negative; later calls
    // leave the existing one as it is.
    if (!frame.strips.statusBox && shell.RigFreq >= 0) {
        frame.strips.statusBox = new StatusBox(frame.strips.rightPanel, shell.RigName, 15, statusY,
                                               shell.RigStatusLine1, shell.RigStatusLine2);
        // Looked at only in the call that makes the status box, so a box made without the tick box
        // does not get one later.
        if (digCheck && !frame.strips.digCheck) {
            frame.strips.digCheck =
                new wxCheckBox(frame.strips.rightPanel, IdDigCheck, wxT("Dig"), wxPoint(170, statusY));
            // The mode box and the tick box are set together, so that both show digital mode. A
            // mode list without an exact DIG keeps its selection.
            if (Config().cf_DigMode) {
                if (frame.strips.modeBox) {
                    const int dig = frame.strips.modeBox->FindString(wxT("DIG"), true);
                    if (dig != wxNOT_FOUND)
                        frame.strips.modeBox->SetSelection(dig);
                }
                frame.strips.digCheck->SetValue(true);
            }
        }
    }
    // Made once, as soon as there is a clock text that is more than blanks.
    if (!Trimmed(shell.ContestClockText).empty() && !ContestClockLabel)
        ContestClockLabel =
            MakeLabel(frame.strips.rightPanel, shell.ContestClockText, wxPoint(15, clockY), Font11ArialBold);
}

void ColourEntryFields(const EntryFieldControls& fields, const std::optional<int>& statusColour,
                       const Colours& modeColours, bool beep)
{
    // A status colour goes before the colours of the mode. Being optional, it can also be 0 and
    // still count as given.
    if (statusColour) {
        SetEntryStatusColour colour(fields, *statusColour);
    } else {
        SetEntryColours colours(fields, ColourOf(modeColours.text), ColourOf(modeColours.background));
    }
    if (beep)
        wxBell();
}

void ShowScoreLabel(const PanelRoles& frame, const wxString& text, int x, int y)
{
    if (!frame.strips.leftPanel)
        return;
    // The panel's face is changed only while the label is made, then set to the window face for
    // whatever is made in it next.
    frame.strips.leftPanel->SetFont(*Font11ArialBold);
    DestroyControl(frame.strips.scoreLabel1);
    frame.strips.scoreLabel1 = MakeLabel(frame.strips.leftPanel, text, wxPoint(x, y), Font11ArialBold);
    frame.strips.leftPanel->SetFont(*FontWindow);
}

void ShowScoreLabels(const PanelRoles& frame, const std::vector<wxString>& texts, int x, int top, int step)
{
    if (!frame.strips.leftPanel)
        return;
    frame.strips.leftPanel->SetFont(*Font11ArialBold);
    wxStaticText** labels[] = {&frame.strips.scoreLabel1, &frame.strips.scoreLabel2, &frame.strips.scoreLabel3};
    // Every slot is cleared, so fewer texts than last time leave no old label behind. With top 100
    // and step 20 the labels stand at 100, 120 and 140; texts beyond the third are not shown.
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        DestroyControl(*labels[i]);
        if (i < texts.size())
            *labels[i] = MakeLabel(frame.strips.leftPanel, texts[i], wxPoint(x, top + step * static_cast<int>(i)),
                                   Font11ArialBold);
    }
    frame.strips.leftPanel->SetFont(*FontWindow);
}

void ShowScoreLabels(const PanelRoles& frame, const ScoreBox& score, int x, int top, int step)
{
    std::vector<wxString> texts;
    for (const ScoreLabel& label : score.labels)
        texts.push_back(label.text);
    ShowScoreLabels(frame, texts, x, top, step);
}

void ShowCallCountry(const PanelRoles& frame, const wxString& call, int x, int y)
{
    if (!frame.strips.rightPanel)
        return;
    DXCCDB countries(false, wxT("contest grid"));
    // Without the country data the controls already in the panel stay as they are.
    if (!countries.IsAvailable())
        return;
    // The country shown before is passed in and then replaced by the one that comes back.
    frame.fields.qsoCountry =
        AddCountryControls(countries, frame.strips.rightPanel, &frame.strips.countryCtrls[0],
                           &frame.strips.countryCtrls[1], &frame.strips.countryCtrls[2], &frame.strips.countryCtrls[3],
                           IdCountryBox, wxPoint(x, y), call, frame.fields.qsoCountry, Shell().ContestNumber, 0);
}

void MakeBandAndModeBoxes(const PanelRoles& frame, const std::vector<wxString>& bands, int bandSelection,
                          const char* bandTip, const std::vector<wxString>& modes, int modeSelection,
                          const char* modeTip)
{
    // Set before the boxes are made, since new controls take over the face of their parent. The
    // left panel must exist here; it is not tested.
    frame.strips.leftPanel->SetFont(*FontWindow);
    MakeBandBox(frame, bands, bandSelection, bandTip, IdBandBox, 285);
    MakeModeBox(frame, modes, modeSelection, modeTip);
}

void ShowSerialAndCategory(const PanelRoles& frame, const wxString& serialLine, const wxString& categoryLine)
{
    const wxFont smallFace = PixelFont(10, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
    if (frame.strips.infoLabel1) {
        frame.strips.infoLabel1->SetFont(smallFace);
        SetLabelText(frame.strips.infoLabel1, serialLine);
        // Placed before the category line is made, because that line takes its top from where this
        // label ends.
        frame.strips.infoLabel1->Move(430, 40);
    }
    DestroyControl(frame.strips.infoLabel2);
    if (!frame.strips.entryPanel)
        return;
    // A category wider than 36 pixels in the small face is left out rather than cut off; an empty
    // label then fills the slot.
    const bool fits = DrawnTextWidth(frame.strips.entryPanel, categoryLine, smallFace) <= 36;
    const int categoryTop = frame.strips.infoLabel1 ? frame.strips.infoLabel1->GetRect().GetBottom() + 1 : 55;
    frame.strips.infoLabel2 =
        MakeLabel(frame.strips.entryPanel, fits ? categoryLine : wxString(), wxPoint(432, categoryTop), &smallFace);
}

void MakeBandBox(const PanelRoles& frame, const std::vector<wxString>& bands, int selection, const char* tip, int id,
                 int height)
{
    // Made anew each time, because the toolkit's radio box cannot change the number of its items.
    DestroyControl(frame.strips.bandBox);
    // One column, so the bands stand one under another in the order given.
    frame.strips.bandBox = new wxRadioBox(frame.strips.leftPanel, id, wxEmptyString, wxPoint(110, 20),
                                          wxSize(70, height), BoxLabels(bands), 1, wxRA_SPECIFY_COLS);
    if (tip)
        frame.strips.bandBox->SetToolTip(wxString::FromUTF8(tip));
    // The selection must be the index of one of the bands; the toolkit does not accept another.
    frame.strips.bandBox->SetSelection(selection);
}

void MakeModeBox(const PanelRoles& frame, const std::vector<wxString>& modes, int selection, const char* tip,
                 int height)
{
    DestroyControl(frame.strips.modeBox);
    frame.strips.modeBox = new wxRadioBox(frame.strips.leftPanel, IdModeBox, wxEmptyString, wxPoint(110, 370),
                                          wxSize(70, height), BoxLabels(modes), 1, wxRA_SPECIFY_COLS);
    if (tip)
        frame.strips.modeBox->SetToolTip(wxString::FromUTF8(tip));
    frame.strips.modeBox->SetSelection(selection);
}

// 24 pixels an item and 12 for the frame, but never under 120: 4 items would need 108 and get 120,
// while 6 get 156.
int ListedModeBoxHeight(std::size_t items) { return std::max(120, 12 + 24 * static_cast<int>(items)); }

void EndContestSetup(const PanelRoles& frame, const wxString& sentReport, const wxString& infoLine)
{
    if (frame.fields.exchSent)
        frame.fields.exchSent->Offer(sentReport);
    if (frame.strips.infoLabel1)
        SetLabelText(frame.strips.infoLabel1, infoLine);
    DestroyControl(frame.strips.noticeLabel);
    if (frame.fields.callSign) {
        // The field is also remembered as the one with the focus, in step with the real focus set
        // next.
        frame.fields.focusField = frame.fields.callSign;
        frame.fields.callSign->SetFocus();
    }
}

TextWidth SummaryTextWidth(const PanelRoles& frame)
{
    // Before the right panel is made, the window itself serves for measuring.
    return KeptTextWidth(frame.strips.rightPanel ? frame.strips.rightPanel : frame.services.Window(), *FontWindow);
}

void ShowSummaryBox(const PanelRoles& frame, int top, const SummaryBoxPlace& place,
                    const std::vector<SummaryLine>& given, int scrollAfterLine)
{
    wxWindow* right = frame.strips.rightPanel;
    if (!right)
        return;
    // The columns lined up under the header, in the face the box shows them.
    const TextWidth fixedFace = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    const TextWidth width = place.fixedFace ? fixedFace : SummaryTextWidth(frame);
    // A copy, so that lining up the columns leaves the caller's lines as they were.
    std::vector<SummaryLine> lines = given;
    const wxString header = AlignSummaryColumns(lines, wxString::FromUTF8(place.header), width);
    // The title tells whether the box was made already. It is made once, and later calls renew
    // just the header and the lines, so a changed place does not move it.
    if (!frame.strips.summaryTitle) {
        right->SetFont(*FontWindow);
        frame.strips.summaryTitle = MakeLabel(right, wxString::FromUTF8(place.title), wxPoint(15, top));
        // Columns laid out in pixels of a small face whose characters are 5
        // pixels wide on average: GTK's faces are wider, so such a box shows
        // its lines in a fixed-width face and the rules measure them in
        // those pixels.  A box whose header spaces its columns with blanks
        // keeps the window face, and its lines are measured in it.
        const wxFont face = place.fixedFace ? PixelFont(8, wxFONTFAMILY_TELETYPE, wxFONTWEIGHT_NORMAL) : *FontWindow;
        frame.strips.summaryHeader = MakeLabel(right, header, wxPoint(25, top + place.headerDy), &face);
        // A line never wraps: the counts of a large log make it longer than
        // the box, and the box scrolls sideways to show them.
        frame.strips.summaryText =
            new wxTextCtrl(right, wxID_ANY, wxEmptyString, wxPoint(10, top + place.textDy), place.textSize,
                           wxTE_MULTILINE | wxTE_RICH | wxTE_READONLY | wxHSCROLL);
        frame.strips.summaryText->SetFont(face);
        FitToWholeLines(frame.strips.summaryText);
    }
    // An unchanged header is not set again, which spares a repaint at each refresh.
    if (frame.strips.summaryHeader && frame.strips.summaryHeader->GetLabel() != header)
        SetLabelText(frame.strips.summaryHeader, header);
    wxTextCtrl* text = frame.strips.summaryText;
    if (!text)
        return;
    // The whole text at once, then the colours of its lines: the current
    // line blue on green, the rest black on white.  (Appended a line at a
    // time, the box would move its cursor for every piece.)
    wxString whole;
    // Offsets into the whole text, without the line end: with lines AB and CDE the second runs
    // from 3 to 6, as the line end after AB takes place 2.
    std::vector<std::pair<long, long>> current;  // where current lines start and end
    long scrollTo = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const long start = static_cast<long>(whole.length());
        whole += lines[i].text;
        if (lines[i].current)
            current.emplace_back(start, static_cast<long>(whole.length()));
        whole += wxT("\n");
        if (static_cast<int>(i) == scrollAfterLine)
            scrollTo = static_cast<long>(whole.length());
    }
    // ChangeValue sends no text event, so a refresh is not taken for typing.
    text->ChangeValue(whole);
    // All the text first, then the current lines; in the other order this would paint over them.
    text->SetStyle(0, static_cast<long>(whole.length()), wxTextAttr(*wxBLACK, *wxWHITE));
    for (const auto& [from, to] : current)
        text->SetStyle(from, to, wxTextAttr(wxColour(0, 0, 255), wxColour(0, 255, 0)));
    // Comes last, because replacing the text loses the place the box was scrolled to.
    text->ShowPosition(scrollTo);
}

void ShowNameNotice(const PanelRoles& frame, const wxString& notice)
{
    if (notice.empty()) {
        // An empty notice removes the label, so that a later one is made anew; otherwise an
        // existing label only changes its text.
        DestroyControl(frame.strips.noticeLabel);
    } else if (!frame.strips.noticeLabel) {
        if (!frame.strips.entryPanel)
            return;
        frame.strips.noticeLabel = MakeLabel(frame.strips.entryPanel, notice, wxPoint(275, 2), Font11ArialBold);
        frame.strips.noticeLabel->SetForegroundColour(wxColour(0, 0, 255));
    } else {
        SetLabelText(frame.strips.noticeLabel, notice);
    }
}

void ShowContestLogResult(const PanelRoles& frame, const LogResult& result, const wxString& serialText, bool clearSent)
{
    frame.services.logQsoStored = result.stored;
    // The last argument is true when the contact was not stored.
    frame.messages.ShowLogMessages(result.msgLine1, result.msgLine2, !result.stored);
    if (result.beep)
        wxBell();
    if (result.countQso)
        ++frame.services.qsoCounter;
    // The serial text moves on only with a stored contact; after a refusal the label keeps its
    // text.
    if (result.stored && frame.strips.infoLabel1)
        SetLabelText(frame.strips.infoLabel1, serialText);
    if (result.clearCall && frame.fields.callSign)
        frame.fields.callSign->ChangeValue(wxEmptyString);
    // Clearing comes before the offer below, so that a new text to send is not wiped out again.
    if (result.stored && clearSent && frame.fields.exchSent)
        frame.fields.exchSent->ChangeValue(wxEmptyString);
    if (result.setSent && frame.fields.exchSent)
        frame.fields.exchSent->Offer(result.sentText);
    if (result.clearRcvd && frame.fields.nmbRcvd)
        frame.fields.nmbRcvd->ChangeValue(wxEmptyString);
    if (result.clearName && frame.fields.nameCmnt)
        frame.fields.nameCmnt->ChangeValue(wxEmptyString);
    // The recall ends last, when the fields have been dealt with.
    if (result.recallEnded)
        frame.services.EndRecall();
}

