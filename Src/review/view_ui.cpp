/*
 * Runs the log review dialog: its controls, its grid and the fills that read the log behind it.
 * DoView builds the controls and asks for the first fill; a new filter or order, or a dialog that
 * changed the log, asks for another through FillGrid. StartFill reads the score on the window's
 * thread and starts a thread that leaves its result in made_; ShowFill joins that thread and
 * ShowModel puts the result into the grid's table. One fill runs at a time, and the latest request
 * made meanwhile waits in nextFill_. The edit and output commands call FinishFill first, so that
 * they work on the rows of the current choices.
 */
#include "review/view_ui.h"

#include "contests/contest_table.h"
#include "core/clock.h"
#include "core/dialog_end_ui.h"
#include "core/dxccdb.h"
#include "core/shell_state.h"
#include "review/fileview_ui.h"
#include "review/review_commands.h"
#include "review/review_hooks.h"
#include "review/review_texts.h"
#include "scoring/scans_ui.h"
#include "core/help_controller_ui.h"
#include "windows/log_windows_ui.h"

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/html/helpctrl.h>
#include <wx/radiobox.h>
#include <wx/utils.h>

#include <map>

namespace {

namespace t = reviewtexts;

// The text constants are bytes; reading them as UTF-8 keeps the result the same in every locale.
wxString Text(const char* text) { return wxString::FromUTF8(text); }

wxArrayString ArrayOf(const std::vector<wxString>& items)
{
    wxArrayString out;
    for (const wxString& item : items)
        out.Add(item);
    return out;
}

int AlignmentOf(CellAlign align)
{
    switch (align) {
    case CellAlign::Left:
        return wxALIGN_LEFT;
    case CellAlign::Right:
        return wxALIGN_RIGHT;
    case CellAlign::Centre:
        // Centre shares the return below, which also gives a value outside the enumeration an
        // alignment.
        break;
    }
    return wxALIGN_CENTRE;
}

// Made at first use, so a dialog can be installed before this file's other globals exist. The key
// is the descriptor's address: a copy of a descriptor would not be found.
std::map<const ContestDescriptor*, ReviewHooks::OutputDialog>& TextLogDialogs()
{
    static std::map<const ContestDescriptor*, ReviewHooks::OutputDialog> dialogs;
    return dialogs;
}

// The contest's output dialog: its own, or the Cabrillo log dialog.
ReviewHooks::OutputDialog OutputDialogOf(const ContestDescriptor& contest)
{
    // Empty while nothing is installed; OutputAllowed tests for that before the dialog can be run.
    return contest.ownOutputDialog ? ReviewHooks::TextLogDialog(contest) : ReviewHooks::cabrilloDialog;
}

// Each column as wide as its layout says, or wider where its label or its
// longest text (a long call, a name) needs more in the grid's faces: no
// text is cut, and where the columns grow wider than the grid, it scrolls
// sideways.
void FitColumns(wxGrid& grid, const std::vector<GridColumn>& columns, const std::vector<wxString>& longest)
{
    constexpr int LabelMargin = 6;  // the grid draws a label inside a 2-pixel border
    constexpr int CellMargin = 4;   // and a cell's text 1 pixel in, beside the lines
    wxClientDC dc(&grid);
    grid.BeginBatch();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // The layout's width is the least. With 40 there, a label 50 pixels wide asks for 56 and a
        // text of 60 for 64, so the column gets 64.
        int width = columns[c].width;
        dc.SetFont(grid.GetLabelFont());
        int labelWidth = 0, labelHeight = 0;
        dc.GetMultiLineTextExtent(columns[c].label, &labelWidth, &labelHeight);
        width = std::max(width, labelWidth + LabelMargin);
        dc.SetFont(grid.GetDefaultCellFont());
        // Without texts the label alone counts, as when the grid is created. Blanks at the end
        // need no room, but those in front of a call sign do and are measured.
        const wxString text = c < longest.size() ? wxString(longest[c]).Trim() : wxString();
        if (!text.empty())
            width = std::max(width, dc.GetTextExtent(text).x + CellMargin);
        // Columns that already fit are left alone, which spares the grid needless layout work.
        if (grid.GetColSize(static_cast<int>(c)) != width)
            grid.SetColSize(static_cast<int>(c), width);
    }
    grid.EndBatch();
}

}  // namespace

// ---------------------------------------------------------------------------
// Hooks

ReviewHooks::EditContact ReviewHooks::editContact;
ReviewHooks::OutputDialog ReviewHooks::cabrilloDialog;
ReviewHooks::AdifDialog ReviewHooks::adifDialog;
// Nothing is called on the object: making and dropping it is the whole pass, finished when the
// hook returns.
ReviewHooks::Rescore ReviewHooks::rescore = [](const ContestDescriptor& contest) {
    ScanDups pass(contest, wxT("All"));
};

ReviewHooks::OutputDialog ReviewHooks::TextLogDialog(const ContestDescriptor& contest)
{
    // Searched with find because indexing would add an empty entry for each contest asked about.
    // The caller has to test the result before calling it.
    const auto found = TextLogDialogs().find(&contest);
    return found == TextLogDialogs().end() ? OutputDialog() : found->second;
}

void ReviewHooks::SetTextLogDialog(const ContestDescriptor& contest, OutputDialog dialog)
{
    // Installing again for the same contest replaces the earlier dialog.
    TextLogDialogs()[&contest] = std::move(dialog);
}

// ---------------------------------------------------------------------------
// The grid's table: the engine's cells, made for the rows the grid draws.

class ReviewTable : public wxGridTableBase {
public:
    // ShowModel replaces this whole and then has to tell the grid the old and new sizes, since
    // wxGrid keeps its own counts.
    ReviewGrid model;

    int GetNumberRows() override { return static_cast<int>(model.RowCount()); }
    int GetNumberCols() override { return static_cast<int>(model.ColumnCount()); }
    wxString GetValue(int row, int col) override { return model.Cell(static_cast<std::size_t>(row), col).text; }
    // Cells come from the log and are changed through the contact editor, so a value set on the
    // grid is dropped.
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int col) override
    {
        // The range test also protects a table without a layout, which reports no columns.
        return col >= 0 && col < GetNumberCols() ? model.layout->columns[static_cast<std::size_t>(col)].label
                                                 : wxString();
    }
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override
    {
        // No attribute makes the grid fall back on its default look.
        if (col < 0 || col >= GetNumberCols() || row < 0 || row >= GetNumberRows())
            return nullptr;
        const ReviewCell cell = model.Cell(static_cast<std::size_t>(row), col);
        return looks_.Get(GridColourOf(cell.look.back), GridColourOf(cell.look.text), AlignmentOf(cell.align));
    }

private:
    // Looks are found by their two colours and alignment instead of being kept for each cell.
    CellAttrCache looks_;
};

// ---------------------------------------------------------------------------
// The dialog

std::function<void()> ViewDialog::ringBell = [] { wxBell(); };

wxBEGIN_EVENT_TABLE(ViewDialog, SmallDialog)
    EVT_RADIOBOX(ReviewContactsBoxId, ViewDialog::OnRadioContacts)
    EVT_RADIOBOX(ReviewOrderBoxId, ViewDialog::OnRadioOrder)
    EVT_BUTTON(ReviewEditId, ViewDialog::OnButtonEdit)
    EVT_BUTTON(ReviewOutputId, ViewDialog::OnButtonOutput)
    EVT_BUTTON(ReviewCloseId, ViewDialog::OnCancel)
    EVT_BUTTON(ReviewAdifId, ViewDialog::OnButtonADIF)
    EVT_BUTTON(ReviewNotesId, ViewDialog::OnButtonNotes)
    EVT_GRID_CELL_LEFT_DCLICK(ViewDialog::OnGridDClick)
    EVT_CHAR_HOOK(ViewDialog::OnCharHook)
wxEND_EVENT_TABLE()

ViewDialog::ViewDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, Text(t::ViewTitle), wxDefaultPosition, wxSize(800, 600),
                  wxDEFAULT_DIALOG_STYLE)
{
    CentreOnParent(wxBOTH);
}

// Call once, after construction and before the dialog is shown: the constructor makes none of the
// controls.
void ViewDialog::DoView()
{
    contest_ = &DescriptorOf(Shell().ContestNumber);
    // Null for a contest without a review grid. There is then no grid, no table and no output
    // button, and the handlers test for that.
    layout_ = ReviewLayoutFor(*contest_);
    const ContestConfig& record = Config();
    // The controls and the grid take the small face they were laid out for.
    SetFont(LogPanelFont());

    const std::vector<wxString> filters = ReviewFilterItems(*contest_);
    contactsBox = new wxRadioBox(this, ReviewContactsBoxId, Text(t::ContactsBox),
                                 wxPoint(ReviewFilterBoxX(*contest_), 470), wxDefaultSize, ArrayOf(filters), 1,
                                 wxRA_SPECIFY_ROWS);
    contactsBox->SetSelection(static_cast<int>(filters.size()) - 1);  // "All"
    orderBox = new wxRadioBox(this, ReviewOrderBoxId, Text(t::OrderBox), wxPoint(190, 470), wxDefaultSize,
                              ArrayOf(ReviewOrderItems()), 1, wxRA_SPECIFY_ROWS);
    orderBox->SetSelection(0);

    editButton = new wxButton(this, ReviewEditId, Text(t::EditButton), wxPoint(370, 475), wxSize(70, 40));
    // Needs both a log that may be changed and an installed editor.
    editButton->Enable(record.cf_ReadOnly == 0 && static_cast<bool>(ReviewHooks::editContact));
    adifButton = new wxButton(this, ReviewAdifId, Text(t::AdifButton), wxPoint(445, 475), wxSize(70, 40));
    adifButton->Enable(static_cast<bool>(ReviewHooks::adifDialog));
    notesButton = new wxButton(this, ReviewNotesId, Text(t::NotesButton), wxPoint(620, 475), wxSize(70, 40));
    closeButton = new wxButton(this, ReviewCloseId, Text(t::CloseButton), wxPoint(695, 475), wxSize(75, 40));

    const ReviewOutput output = ReviewOutputOf(*contest_);
    if (layout_ && output != ReviewOutput::None)
        outputButton = new wxButton(this, ReviewOutputId, ReviewOutputLabel(output), wxPoint(520, 475),
                                    wxSize(95, 40));
    if (layout_)
        CreateGrid();
    // Comes after the boxes and the grid exist, because the fill reads the selected filter and
    // order. The index -1 keeps no row.
    FillGrid(-1, 0);
    if (outputButton)
        outputButton->Enable(OutputAllowed());
    if (IsRemoteStation(record))
        notesButton->Disable();
}

// Asked when the button is enabled and again when it is pressed. The filter has to be on "All", so
// an output starts from the list of the whole log.
bool ViewDialog::OutputAllowed() const
{
    if (!outputButton || IsRemoteStation(Config()) || !OutputDialogOf(*contest_))
        return false;
    return contactsBox->GetStringSelection() == Text(t::AllItem);
}

// Without a table this is an empty grid, so callers need no null test. The reference names the
// table's own model, whose contents the next shown fill replaces: do not rely on it across a fill.
const ReviewGrid& ViewDialog::Shown() const
{
    static const ReviewGrid none;
    return table_ ? table_->model : none;
}

ViewDialog::~ViewDialog()
{
    // The thread writes into this dialog, and destroying a std::thread that was not joined ends
    // the program. Closing therefore waits for a running read; a call the thread has queued is
    // dropped with the window.
    if (filling_.joinable())
        filling_.join();  // what it made goes with the dialog
}

void ViewDialog::CreateGrid()
{
    const ReviewPlace place = ReviewGridPlace(*layout_, Config().cf_SplitCtgry != 0);
    grid = new wxGrid(this, wxID_ANY, wxPoint(place.x, place.y), wxSize(place.width, place.height), wxWANTS_CHARS,
                      wxT("grid"));
    table_ = new ReviewTable;
    // Set before SetTable, because the grid asks the table for its column count there.
    table_->model.layout = layout_;
    // With true the grid owns the table and deletes it; table_ is just a way to reach it.
    grid->SetTable(table_, true, wxGrid::wxGridSelectCells);
    grid->SetDefaultRowSize(21, false);
    grid->SetRowLabelSize(layout_->rowLabelWidth);
    grid->SetColLabelSize(40);
    grid->SetLabelFont(LogPanelFont().Bold());
    grid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->EnableEditing(false);
    // Rows keep one height because ShowModel works out the scroll position from the height of row
    // 0.
    grid->DisableDragRowSize();
    for (std::size_t c = 0; c < layout_->columns.size(); ++c)
        grid->SetColSize(static_cast<int>(c), layout_->columns[c].width);
    // No log has been read yet, so this makes room for the labels alone.
    FitColumns(*grid, layout_->columns, {});
}

void ViewDialog::FillGrid(int keepIndex, int keepCol)
{
    if (!layout_)
        return;
    // Joinable from the start of a fill until ShowFill has joined it, even when its thread has
    // already ended. Only the window's thread tests and changes this, so no lock is needed.
    if (filling_.joinable()) {
        // A later request overwrites a waiting one. The filter and order are not stored: StartFill
        // reads them from the boxes when its turn comes.
        nextFill_ = Keep{keepIndex, keepCol};
        return;
    }
    StartFill(Keep{keepIndex, keepCol});
}

void ViewDialog::StartFill(Keep keep)
{
    ReviewChoices choices;
    // Controls may be read on the window's thread only, so the fill's thread gets copies of the
    // choices.
    choices.filter = contactsBox->GetStringSelection();
    choices.order = orderBox->GetSelection();
    std::int64_t score = 0;
    if (!ReadReviewScore(*layout_, choices, score)) {
        // A fill started again from ShowFill arrives here with the busy cursor still set, so it
        // has to be cleared.
        busy_.reset();
        return;  // the operator gave up waiting for the database: the grid stays
    }
    // The fill's cells name countries: the names are looked up here first.
    ShortCountryName(wxString());
    // Kept for ShowFill, which needs the same choices if it has to load the grid itself.
    fillChoices_ = choices;
    fillKeep_ = keep;
    fillFailed_ = false;
    if (!busy_)
        busy_ = std::make_unique<wxBusyCursor>();
    const wxString path(ContestDbPath().wc_str());  // a copy of its own for the thread
    const std::optional<LogFileIdentity> file = LogFileToReadAside();
    const ReviewLayout* layout = layout_;
    // Tells fills apart: when FinishFill has shown fill 3 and fill 4 is running, the call queued
    // by fill 3 finds 4 here and does nothing.
    const unsigned number = ++fillNumber_;
    // The captures are copies, apart from the layout, which lasts as long as the program. The
    // previously shown grid moves into the thread and is freed when the thread ends, so a large
    // log does not hold up the window.
    filling_ = std::thread([this, path, file, layout, choices, score, number, retired = std::move(retired_)] {
        try {
            // Written without a lock: the window's thread reads made_ and fillFailed_ after the
            // join, which puts the writes first.
            made_ = ReadReviewFill(path, file, *layout, choices, score);
        } catch (...) {
            fillFailed_ = true;  // filled again here, which reports what went wrong
        }
        // Runs the function later on the window's thread, the one that may touch the grid.
        CallAfter([this, number] {
            if (number == fillNumber_)  // not shown already by FinishFill
                ShowFill();
        });
    });
}

void ViewDialog::ShowFill()
{
    if (!filling_.joinable())
        return;
    filling_.join();
    ReviewFill made = std::move(made_);
    // Moving does not clear readAgain. Left true, it would make a later fill that failed look like
    // one that gave way, and it would be started again instead of reported.
    made_ = ReviewFill{};
    const Keep keep = fillKeep_;
    if (nextFill_) {
        // Asked for again meanwhile: the later fill is the one shown.
        const Keep next = *nextFill_;
        nextFill_.reset();
        StartFill(next);
        return;
    }
    if (made.readAgain) {
        StartFill(keep);  // it gave way to a write of this program's
        return;
    }
    busy_.reset();
    if (fillFailed_) {
        // Loads once more through the shared database, on this thread, where a database error can
        // be reported.
        ReviewGrid model;
        if (!LoadReviewGrid(*layout_, fillChoices_, model))
            return;  // the operator gave up waiting for the database: the grid stays
        const std::vector<wxString> longest = LongestColumnTexts(model);
        ShowModel(std::move(model), longest, keep);
        return;
    }
    ShowModel(std::move(made.grid), made.longest, keep);
}

void ViewDialog::FinishFill()
{
    // ShowFill may start another fill for a waiting request or a read that gave way, so one call
    // is not enough. The window waits here until no fill is running.
    while (filling_.joinable())
        ShowFill();
}

void ViewDialog::ShowModel(ReviewGrid model, const std::vector<wxString>& longest, Keep keep)
{
    // Taken before the model is replaced; afterwards the table would report the new sizes twice.
    const int oldRows = table_->GetNumberRows(), oldColumns = table_->GetNumberCols();
    retired_ = std::move(table_->model);  // its rows are freed on another thread
    table_->model = std::move(model);
    const ReviewGrid& shown = table_->model;
    ResizeGridTable(*grid, oldRows, oldColumns, table_->GetNumberRows(), table_->GetNumberCols());
    FitColumns(*grid, layout_->columns, longest);
    // A contest that keeps no claimed score leaves the earlier value alone.
    if (shown.hasClaimedScore)
        claimedScore = ClaimedScoreValue(shown.claimedScore);

    const int rows = static_cast<int>(shown.RowCount());
    // Both -1 and ReviewNoRow fail this test, as does a row beyond a list that has become shorter.
    // The layout then decides whether to show the last row.
    if (keep.index >= 0 && keep.index < rows) {
        const int h = grid->GetRowSize(0);
        int xu = 1, yu = 1;
        grid->GetScrollPixelsPerUnit(&xu, &yu);
        // A column of -1, for no cursor, becomes 0, and one too far right becomes the last.
        grid->SetGridCursor(keep.index, std::max(0, std::min(keep.col, grid->GetNumberCols() - 1)));
        int x = 0, y = 0;
        grid->GetViewStart(&x, &y);
        // Puts the kept row second from the top. Row 50 with rows of 21 pixels and scroll units of
        // 15 gives 49 * 21 / 15 = 68 units; row 0 would give a negative position and is held at 0.
        grid->Scroll(x, yu > 0 ? std::max(0, (keep.index - 1) * h / yu) : 0);
    } else if (layout_->lastRowWithoutKeep && rows > 0) {
        grid->MakeCellVisible(rows - 1, 1);
    }
}

void ViewDialog::OnRadioContacts(wxCommandEvent&)
{
    // Follows the new filter at once, without waiting for the fill.
    if (outputButton)
        outputButton->Enable(OutputAllowed());
    // Rows and cursor are read before the fill, which replaces the list they belong to.
    const bool hadRows = grid && grid->GetNumberRows() > 0;
    const ReviewKeep keep = KeepAfterFilterChange(*contest_, hadRows, grid ? grid->GetGridCursorCol() : -1);
    FillGrid(keep.index, keep.col);
}

void ViewDialog::OnRadioOrder(wxCommandEvent&)
{
    const bool hadRows = grid && grid->GetNumberRows() > 0;
    const ReviewKeep keep = KeepAfterOrderChange(*contest_, hadRows, grid ? grid->GetGridCursorCol() : -1);
    FillGrid(keep.index, keep.col);
}

void ViewDialog::OnButtonEdit(wxCommandEvent&)
{
    // A double click on the grid comes here without passing the button, so its being disabled does
    // not protect this path.
    if (Config().cf_ReadOnly != 0 || !ReviewHooks::editContact)
        return;
    // The rows on screen may still be those of the previous choice; the key must come from the
    // current ones.
    FinishFill();
    const ReviewGrid& shown = Shown();
    if (shown.RowCount() == 0 || !grid) {
        ringBell();
        return;
    }
    // Without a cursor the grid reports -1, and the first contact is edited.
    const int row = std::max(0, grid->GetGridCursorRow());
    const int col = grid->GetGridCursorCol();
    if (row >= static_cast<int>(shown.RowCount())) {
        ringBell();
        return;
    }
    // Taken as a string before the dialog opens, so it stays the same contact whatever happens to
    // the grid meanwhile.
    const wxString key = shown.Seq(static_cast<std::size_t>(row));
    const wxString category = EditCategory(*contest_, Config(), contactsBox->GetSelection());
    int result = DialogClosed;
    do {
        result = ReviewHooks::editContact(this, key, category);
    } while (result == DialogRebuild);
    // The row number is kept, not the contact: after row 5 is deleted the cursor stands on the
    // contact that was row 6.
    if (result != DialogClosed)
        FillGrid(row, col);
}

void ViewDialog::OnButtonOutput(wxCommandEvent&)
{
    if (!OutputAllowed())
        return;
    RunOutputDialog();
}

void ViewDialog::RunOutputDialog()
{
    FinishFill();  // the claimed score of the rows shown
    const ReviewOutputSteps steps = OutputStepsOf(*contest_);
    const ReviewHooks::OutputDialog dialog = OutputDialogOf(*contest_);
    // Any count above zero gives one pass here; the second is the one under busyMessage below.
    if (steps.rescorePasses > 0 && ReviewHooks::rescore)
        ReviewHooks::rescore(*contest_);
    if (steps.stampOpenTime)
        Shell().OutputOpenTime = wxDateTime(wxLongLong(CurrentClock().NowMillis()));
    if (steps.busyMessage && ReviewHooks::rescore) {
        // The cursor and the notice live until the end of this block, so both are gone before the
        // output dialog opens.
        wxBusyCursor busy;
        wxBusyInfo notice(Text(t::RecalculatingScore), this);
        ReviewHooks::rescore(*contest_);
    }
    const int score = claimedScore;
    int result = DialogClosed;
    // A contest without reopen ends after one showing, even when the result asks for another.
    // Repeated showings are given the same score.
    do {
        result = dialog(this, *contest_, score);
    } while (steps.reopen && result == DialogRebuild);
    if (steps.refill)
        FillGrid(steps.refillKeep.index, steps.refillKeep.col);
}

void ViewDialog::OnButtonADIF(wxCommandEvent&)
{
    if (!ReviewHooks::adifDialog)
        return;
    // An import can move the rows, so no row number is kept.
    if (ReviewHooks::adifDialog(this) == DialogRebuild)
        FillGrid(-1, -1);
}

void ViewDialog::OnButtonNotes(wxCommandEvent&)
{
    if (IsRemoteStation(Config()))
        return;
    const wxString path = NotesPath(Shell().ContestFolder);
    if (!WriteNotesFile(path)) {
        // An older Notes.txt must not be offered for editing: saved, it
        // would replace the notes in the database.
        ringBell();
        return;
    }
    // Notes go back to the database only after a save in the viewer; leaving it without saving
    // changes nothing there.
    if (ShowTextFile(this, path, Text(t::NotesTitle), true) == ReviewFileSaved)
        StoreNotesFile(path);
}

void ViewDialog::OnGridDClick(wxGridEvent& event)
{
    // The edit command works on the cursor's row, so the cursor goes to the clicked cell first.
    if (grid && event.GetRow() >= 0)
        grid->SetGridCursor(event.GetRow(), std::max(0, event.GetCol()));
    // The handler ignores the event's contents; it is made just to call it directly.
    wxCommandEvent edit(wxEVT_BUTTON, ReviewEditId);
    OnButtonEdit(edit);
}

void ViewDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F1) {
        if (HelpController)
            HelpController->Display(Text(t::ReviewHelpPage));
        // F1 ends here even without a help controller; the other keys go to the base dialog.
        return;
    }
    SmallDialog::OnCharHook(event);
}

void RunViewDialog(wxWindow* parent)
{
    ViewDialog dialog(parent);
    // The controls must exist before the dialog is shown. When it leaves scope, its destructor
    // waits for a fill still running.
    dialog.DoView();
    dialog.ShowModal();
}
