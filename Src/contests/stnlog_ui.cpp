// The Station Log on the windows: the entry controls, Start QSO, Log QSO,
// the newspaper grid of the logging window with its count box, the contacts
// summary and the other contacts of the call being typed.  The rules are in
// stnlog.cpp.
#include "contests/stnlog_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/edit_form_ui.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/stnlog.h"
#include "core/config_record.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "contests/frame_helpers_ui.h"
#include "core/kept_widths_ui.h"
#include "core/grid_table_ui.h"
#include "core/label_ui.h"
#include "core/logging_rules.h"
#include "contests/ms_text_ctrl_ui.h"
#include "core/shell_state.h"
#include "edit/edit_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

// Puts the Station Log on the windows: its entry controls, the logging grid, the boxes beside it
// and the fields of its editor form. CreateCtrls has to run before PaintGrid, because it builds
// the label font and column header that the grid uses. LogQso gathers the entry fields, hands them
// to LogSL and acts on the flags that come back. PaintGrid asks SlGrid for a model and moves it
// into SlGridTable, which makes lines and reads further columns on demand. Painter and table share
// the frame's list of contact keys, which must stay in step with the grid indexes.
wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

// The logging grid's contents: the lines are made when the grid shows them,
// so a band of many contacts costs no more than the cells on screen.
class SlGridTable : public wxGridTableBase {
public:
    // Builds the four cell looks once, in the order plain, CW, FM, DIG; GetAttr picks them by
    // these positions. The first has no colour and so keeps the grid's default background.
    SlGridTable()
    {
        const std::optional<RgbColour> colours[] = {std::nullopt, SlModeColour(wxT("CW ")), SlModeColour(wxT("FM ")),
                                                    SlModeColour(wxT("DIG"))};
        for (const auto& colour : colours) {
            auto* look = new wxGridCellAttr;
            look->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
            look->SetReadOnly();
            if (colour)
                look->SetBackgroundColour(ColourOf(*colour));
            looks_.push_back(look);
        }
    }
    // Gives back the table's own reference to each look; a cell that still holds one keeps it
    // alive until it lets go as well.
    ~SlGridTable() override
    {
        for (wxGridCellAttr* look : looks_)
            look->DecRef();
    }

    // `header` labels every column; `keys` are the grid's contact keys,
    // filled in as the columns come into view.
    void Show(SlGridModel model, int rows, const TextWidth& width, const wxString& header, GridCellKeys* keys)
    {
        header_ = header;
        keys_ = keys;
        // The caller's model is empty after the move, so PaintGrid reads it through Model() from
        // then on.
        model_ = std::move(model);
        // At least one row, since ContactAt divides by this number.
        rows_ = std::max(1, rows);
        width_ = width;
        // Both caches are keyed by grid index or column number, which mean something else under a
        // new model or row count, so they must be emptied together with the change.
        lines_.clear();
        columns_.clear();
    }
    const SlGridModel& Model() const { return model_; }
    // Every contact listed, whether the model holds it or not.
    std::size_t Listed() const { return model_.contactsAt ? model_.total : model_.shown.size(); }

    int GetNumberRows() override { return rows_; }
    // An empty listing still gets one column, so the header label stays visible.
    int GetNumberCols() override { return std::max(1, model_.columns); }
    wxString GetValue(int row, int col) override
    {
        const std::size_t i = Index(row, col);
        // Covers the blank cells below the last contact, and also a negative row or column, for
        // which Index gives the largest possible number.
        if (i >= Listed())
            return wxString();
        auto made = lines_.find(i);
        if (made == lines_.end()) {
            bool dateShown = false;
            const SlContact* c = ContactAt(i, &dateShown);
            // The line is kept even when no contact could be had: the cell then stays blank until
            // the next Show.
            made = lines_.emplace(i, c ? SlGridLine(*c, dateShown, width_) : wxString()).first;
        }
        return made->second;
    }
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int) override { return header_; }
    bool CanHaveAttributes() override { return true; }
    // Chooses the look by the start of the mode text, because modes are padded with blanks ("CW
    // "). SSB, AM and cells without a contact get the plain look. It may cause a column to be
    // read, just as GetValue does.
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override
    {
        const std::size_t i = Index(row, col);
        wxGridCellAttr* look = looks_[0];
        if (const SlContact* c = i < Listed() ? ContactAt(i, nullptr) : nullptr) {
            const wxString mode = c->mode;
            look = mode.StartsWith(wxT("CW")) ? looks_[1] : mode.StartsWith(wxT("FM")) ? looks_[2]
                 : mode.StartsWith(wxT("DIG"))                          ? looks_[3]
                                                                         : looks_[0];
        }
        // The grid releases the attribute after use, so each call must hand out a reference of its
        // own; without it the shared looks would be deleted while still in looks_.
        look->IncRef();
        return look;
    }

private:
    // The contact at grid index `i` and whether its date is written: from
    // the model, or from the column read when it came into view (its key
    // then goes into logGridRows).
    const SlContact* ContactAt(std::size_t i, bool* dateShown)
    {
        // The model's contacts start at grid index `first` only when more can be read; otherwise
        // they start at 0. With first = 40, index 45 is shown[5].
        const std::size_t first = model_.contactsAt ? model_.first : 0;
        if (i >= first && i - first < model_.shown.size()) {
            if (dateShown)
                *dateShown = model_.dateShown[i - first];
            return &model_.shown[i - first];
        }
        // Without a reader the model holds the whole listing, so an index outside it has no
        // contact.
        if (!model_.contactsAt)
            return nullptr;
        const std::size_t rows = static_cast<std::size_t>(rows_);
        // Works out which column holds the index: with 20 rows, index 47 lies in column 2, which
        // is read as the 20 contacts from index 40 on, and the contact is number 7 of them.
        const std::size_t column = i / rows;
        auto it = columns_.find(column);
        if (it == columns_.end()) {
            Column read;
            // A whole column is read at once, so its other cells need no further query. Its dates
            // are worked out from these contacts alone, which works because each column starts
            // with a written date.
            read.contacts = model_.contactsAt(column * rows, rows);
            read.dateShown = SlDatesShown(read.contacts, rows_);
            // Keys are written only while the key list has exactly one place per listed contact;
            // PaintGrid gives it that size with Reset.
            if (keys_ && keys_->GetCount() == Listed())
                for (std::size_t k = 0; k < read.contacts.size(); ++k)
                    keys_->Set(column * rows + k, read.contacts[k].seq);
            // Elements of an unordered_map keep their address when others are added, so the
            // pointers returned below stay good until Show clears the map.
            it = columns_.emplace(column, std::move(read)).first;
        }
        const std::size_t k = i - column * rows;
        // A read may bring fewer contacts than there are rows, as in a last column that is partly
        // filled.
        if (k >= it->second.contacts.size())
            return nullptr;
        if (dateShown)
            *dateShown = it->second.dateShown[k];
        return &it->second.contacts[k];
    }

    // Contacts run down a column first and then on to the next, as in a newspaper: with 20 rows,
    // row 7 of column 2 is index 47. PaintGrid fills the key list by the same numbering.
    std::size_t Index(int row, int col) const
    {
        if (row < 0 || col < 0)
            return static_cast<std::size_t>(-1);
        return static_cast<std::size_t>(col) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(row);
    }

    wxString header_;
    // Not owned: PaintGrid passes the frame's logGridRows, which has to outlive its use here.
    GridCellKeys* keys_ = nullptr;
    SlGridModel model_;
    int rows_ = 1;
    TextWidth width_;
    std::unordered_map<std::size_t, wxString> lines_;  // the lines made, as they came into view
    struct Column {
        std::vector<SlContact> contacts;
        std::vector<bool> dateShown;
    };
    std::unordered_map<std::size_t, Column> columns_;  // read as they came into view
    // The table holds one reference to each, released in the destructor.
    std::vector<wxGridCellAttr*> looks_;
};

// The station log's grid on the logging panel (made again when the panel
// holds another contest's grid); its labels in `headerFont` when that is set.
SlGridTable* StationLogGrid(GridHost& panel, const PanelRoles& frame, const wxFont& headerFont)
{
    // A reference to the frame's own pointer, so destroying or making the grid below also updates
    // what the rest of the frame sees.
    wxGrid*& grid = frame.strips.logGrid;
    if (grid) {
        // The table's type tells whose grid this is: one with an SlGridTable is used again with
        // its settings, any other is replaced.
        if (auto* table = dynamic_cast<SlGridTable*>(grid->GetTable()))
            return table;
        grid->Destroy();
        grid = nullptr;
    }
    grid = new wxGrid(panel.panel, IdLogGrid, wxPoint(0, 5), panel.size, wxWANTS_CHARS, wxT("grid"));
    auto* table = new SlGridTable;
    // With `true` the grid owns the table and deletes it, so the returned pointer is good only as
    // long as the grid.
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);
    grid->SetDefaultRowSize(20, false);
    // The lines' pixel stops were laid out for an 8-point face.
    grid->SetDefaultCellFont(PixelFont(8, wxFONTFAMILY_SWISS));
    grid->SetLabelBackgroundColour(*wxGREEN);
    grid->SetRowLabelSize(0);
    if (headerFont.IsOk())
        grid->SetLabelFont(headerFont);
    // The label row follows the height of the label font, so the font must be set before this. A
    // text height of 13 gives 17 pixels, while one of 10 gives the minimum of 15.
    int w = 0, h = 0;
    const wxFont labelFont = grid->GetLabelFont();
    grid->GetTextExtent(wxT("Ag"), &w, &h, nullptr, nullptr, &labelFont);
    grid->SetColLabelSize(std::max(15, h + 4));
    grid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    grid->SetDefaultColSize(std::max(1, panel.size.x - 10));
    grid->EnableEditing(false);
    grid->DisableDragRowSize();
    return table;
}

// Takes the pointer by reference, so the frame's member points to the new label and not to the
// destroyed one.
void ReplaceLabel(wxStaticText*& label, wxWindow* parent, const char* text, const wxPoint& pos)
{
    DestroyControl(label);
    label = MakeLabel(parent, T(text), pos);
}

class SlPanel : public ContestPanel {
public:
    // -----------------------------------------------------------------------
    // Entry controls

    void CreateCtrls(const PanelRoles& screen) override
    {
        ContestConfig& record = Config();
        // Comes first because it settles the range, band and mode in the record; the boxes below
        // are filled from its lists, and its selections are positions in those lists.
        const SlSetup setup = SlSetupControls(record);
        DestroyControl(screen.strips.timeToGoCheck);

        screen.strips.leftPanel->SetFont(*FontWindow);
        // Made only when the frame has none; a later set-up goes on using the same label.
        if (!screen.fields.startTimeLabel)
            screen.fields.startTimeLabel =
                MakeLabel(screen.strips.leftPanel, T(texts::SlStartTimeText), wxPoint(30, 390));
        // LogQso passes these two on as the contact's start, so a mark left from before the set-up
        // would end up in the next contact.
        screen.fields.qsoStartDate.clear();
        screen.fields.qsoStartTime.clear();

        ReplaceLabel(screen.fields.exchSentLabel, screen.strips.entryPanel, texts::SlSentLabel, wxPoint(390, 20));
        ReplaceLabel(screen.fields.nmbRcvdLabel, screen.strips.entryPanel, texts::SlRcvdLabel, wxPoint(470, 20));
        ReplaceLabel(screen.fields.nameCmntLabel, screen.strips.entryPanel, texts::SlCommentLabel, wxPoint(555, 20));
        DestroyControl(screen.strips.infoLabel1);

        // Free reports: any character, checked when the contact is stored.
        DestroyControl(screen.fields.exchSent);
        screen.fields.exchSent = MakeEntryField(screen.fields, screen.strips.entryPanel, IdExchSent, wxPoint(390, 40),
                                                wxSize(70, 25), texts::SlSentTip);
        if (screen.fields.nmbRcvd) {
            // This field is the frame's own and is kept, so a limit to digits has to be lifted
            // here: a report such as 57+20 contains a sign.
            screen.fields.nmbRcvd->digitsOnly = 0;
            screen.fields.nmbRcvd->SetToolTip(T(texts::SlRcvdTip));
        }
        // The sent field has just been made anew and would accept input, so the read-only state
        // has to be applied to it again.
        if (record.cf_ReadOnly)
            screen.fields.exchSent->Disable();

        DestroyControl(screen.strips.bandRangeBox);
        wxArrayString ranges;
        ranges.Add(T(texts::RdBandRangeHf));
        ranges.Add(T(texts::RdBandRangeVhf));
        screen.strips.bandRangeBox = new wxRadioBox(screen.strips.leftPanel, IdBandRangeBox, T(texts::RdBandRange),
                                                    wxPoint(10, 230), wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
        screen.strips.bandRangeBox->SetToolTip(T(texts::RdBandRangeTip));
        // The positions follow the order in which the ranges were added above: 0 is HF, 1 is V+.
        screen.strips.bandRangeBox->SetSelection(setup.hf ? 0 : 1);

        MakeBandBox(screen, setup.bands, setup.bandSelection, texts::RdBandTip, IdBandBox, setup.hf ? 300 : 285);
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::RdModeTip, -1);

        // The grid's column label, in the frame's face (8 points, as the pixel
        // stops were laid out for) made bold.
        headerFont_ = PixelFont(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
        // Needs headerFont_ from the line before: blanks are added until each label reaches its
        // pixel stop in that face, so measuring in another would shift the labels away from their
        // fields.
        columnHeader_ = SlColumnHeader(KeptTextWidth(screen.services.Window(), headerFont_));

        DestroyControl(screen.strips.noticeLabel);
        // The frame's layout puts Start QSO in place of Recall Last (and Start
        // NET and Log NET beside it), also when the window keeps its size.
        screen.services.LayoutForSize();
        screen.fields.FocusEntryField(screen.fields.callSign);
    }

    // -----------------------------------------------------------------------
    // Log QSO (Log NET calls it too)

    void LogQso(const PanelRoles& screen, wxCommandEvent&) override
    {
        // Old messages go first, so that a refusal of an earlier contact does not stand beside the
        // result of this one.
        screen.messages.msgText1.clear();
        screen.messages.msgText2.clear();
        if (screen.messages.msgLine1)
            SetLabelText(screen.messages.msgLine1, wxEmptyString);
        if (screen.messages.msgLine2)
            SetLabelText(screen.messages.msgLine2, wxEmptyString);

        const EntryFields fields = ContestEntryFields(screen);
        SlEntry entry;
        entry.callText = fields.callSign;
        entry.sent = fields.exchSent;
        entry.rcvd = fields.nmbRcvd;
        entry.comment = fields.nameCmnt;
        entry.band = fields.band;
        entry.mode = fields.mode;
        entry.freqText = fields.freqText;
        entry.manualDate = screen.fields.manualDate;
        entry.manualTime = screen.fields.manualTime;
        entry.startDate = screen.fields.qsoStartDate;
        entry.startTime = screen.fields.qsoStartTime;
        entry.startSecs = Shell().QsoStartSecs;
        // May put questions to the operator before it returns; whether anything was stored is
        // known only from the result.
        const SlLogResult result = LogSL(entry);
        // Set before the early return below, so it tells of a refused contact as well as of a
        // stored one.
        screen.services.logQsoStored = result.stored;

        if (!result.msgLine1.empty())
            screen.messages.ShowLogMessages(result.msgLine1, wxString(), !result.stored);
        if (result.focusCall)
            screen.fields.FocusEntryField(screen.fields.callSign);
        // A contact that was not stored leaves the fields and the start mark as they are, so the
        // operator can correct the entry and log again.
        if (!result.stored)
            return;
        if (result.countQso)
            ++screen.services.qsoCounter;
        // ChangeValue, unlike SetValue, sends no text event, so emptying the fields does not look
        // like typing.
        for (msTextCtrl* field :
             {screen.fields.callSign, screen.fields.exchSent, screen.fields.nmbRcvd, screen.fields.nameCmnt})
            if (field)
                field->ChangeValue(wxEmptyString);
        // Outside a net a start mark serves one contact. In a net the flag stays false and the
        // mark remains, so the next contacts get the same start time.
        if (result.consumeStart) {
            screen.fields.qsoStartDate.clear();
            screen.fields.qsoStartTime.clear();
            if (screen.fields.startTimeLabel)
                SetLabelText(screen.fields.startTimeLabel, wxEmptyString);
            screen.services.UnmarkQsoStart();
        }
    }

    // -----------------------------------------------------------------------
    // Logging grid

    void PaintGrid(GridHost& panel, const PanelRoles& screen) override
    {
        // Worked out before anything else, because the model, the table and the numbering of the
        // keys must all use the same number of rows.
        screen.strips.gridRowCount = GridRowCount(panel.size.y);
        SlGridTable* table = StationLogGrid(panel, screen, headerFont_);
        // Read only after StationLogGrid, which may have destroyed the old grid and put a new one
        // in its place.
        wxGrid* grid = screen.strips.logGrid;

        SlGridInput input;
        input.lastKnown = panel.lastKnown;
        input.callText = screen.fields.callSign ? screen.fields.callSign->GetValue() : wxString();
        input.category = GetField(Config().cf_Category);
        input.band = SelectedBoxLabel(screen.strips.bandBox);
        input.mode = SelectedBoxLabel(screen.strips.modeBox);
        input.tableOrder = screen.strips.tableOrderBox ? screen.strips.tableOrderBox->GetSelection() : -1;
        input.rowCount = screen.strips.gridRowCount;
        SlGridModel model = SlGrid(input);
        // The order can be chosen only while no call is typed.
        if (screen.strips.tableOrderBox)
            screen.strips.tableOrderBox->Enable(!model.callEntered);

        // Holds back drawing until EndBatch, since table, grid size and key list do not agree with
        // each other in between.
        grid->BeginBatch();
        // The old size has to be taken before Show replaces the model; ResizeGridTable needs both
        // sizes to tell the grid what changed.
        const int oldRows = table->GetNumberRows(), oldCols = table->GetNumberCols();
        const TextWidth width = KeptTextWidth(grid, grid->GetDefaultCellFont());
        table->Show(std::move(model), screen.strips.gridRowCount, width, columnHeader_, &screen.strips.logGridRows);
        const SlGridModel& shown = table->Model();
        ResizeGridTable(*grid, oldRows, oldCols, table->GetNumberRows(), table->GetNumberCols());
        screen.strips.logGridRows.Clear();
        // A listing that is read in parts needs a key list of full length from the start, as the
        // table compares its count with Listed() before it adds keys. A complete listing can
        // simply be appended in order.
        if (shown.contactsAt) {
            // Every listed contact has its place; those not read yet get their
            // keys when they come into view.
            screen.strips.logGridRows.Reset(shown.total);
            // Places the keys of the contacts already held: with first = 40 and 40 contacts held,
            // places 40 to 79 are filled. The second condition keeps the index inside the list if
            // the model holds more than `total` allows.
            for (std::size_t k = 0; k < shown.shown.size() && shown.first + k < shown.total; ++k)
                screen.strips.logGridRows.Set(shown.first + k, shown.shown[k].seq);
        } else {
            for (const SlContact& c : shown.shown)
                screen.strips.logGridRows.Add(c.seq);
        }
        // Every column as wide as the label and the window.
        int labelWidth = 0, labelHeight = 0;
        const wxFont labelFont = grid->GetLabelFont();
        grid->GetTextExtent(columnHeader_, &labelWidth, &labelHeight, nullptr, nullptr, &labelFont);
        // Wide enough for the window or for the whole label, whichever needs more: a panel of 500
        // pixels and a label of 520 give a column of 532.
        const int columnWidth = std::max(panel.size.x - 10, labelWidth + 12);
        grid->SetDefaultColSize(columnWidth, true);  // every column, at once
        grid->ForceRefresh();
        grid->EndBatch();

        // Counts from 1 and is passed with each contact, so the title of the box ends up showing
        // the number of them all.
        int match = 0;
        for (const SlContact& c : shown.others)
            ShowOtherContacts(screen, screen.strips.layoutBottom - 170, c.band, shown.typedBase, ++match, c);
        ShowRigStatusAndClock(screen, 325, false, screen.strips.layoutBottom - 80);
        {
            // The braces end this object's life here, before the grid cursor moves and the focus
            // is set.
            SetEntryColours colours(screen.fields, ColourOf(shown.modeColours.text),
                                    ColourOf(shown.modeColours.background));
        }
        // The model's position is used only if the grid really has that cell, because wxGrid must
        // not be given a cursor outside its size.
        if (shown.currentCell && shown.currentCell->row < grid->GetNumberRows() &&
            shown.currentCell->column < grid->GetNumberCols()) {
            grid->SetGridCursor(shown.currentCell->row, shown.currentCell->column);
            grid->MakeCellVisible(shown.currentCell->row, shown.currentCell->column);
        }
        // The counts are filled only when no call is typed, so the summary is left alone
        // otherwise.
        if (!shown.callEntered)
            ShowSummary(screen, 60, shown.counts);
        // Puts the focus on the entry field the frame remembers, after the work on the grid, so
        // that typing goes on there.
        if (screen.fields.focusField)
            screen.fields.focusField->SetFocus();
        if (!shown.callEntered) {
            // The band box's band may not be in the range's list; the index is then -1 and must
            // not reach the vector, so the band count shows 0.
            const int bandTotal =
                shown.bandIndex >= 0 ? shown.counts.total[static_cast<std::size_t>(shown.bandIndex)] : 0;
            ShowScoreLabel(screen, SlCountText(shown.counts.all, bandTotal), 10, 300);
        } else {
            const wxString call = input.callText.Strip(wxString::both);
            ShowCallCountry(screen, call, 15, 80);
            NameDB names(false);
            // The name is what follows the first semicolon of the entry found; without a semicolon
            // AfterFirst gives an empty text and nothing is added below.
            const wxString name = names.Lookup(call, false).AfterFirst(';');
            // Appends to the text the control shows at this moment, so it has to stay after
            // ShowCallCountry. A control of another kind is left as it is.
            if (!name.Strip(wxString::both).empty() && screen.strips.countryCtrls[1])
                if (auto* text = dynamic_cast<wxStaticText*>(screen.strips.countryCtrls[1]))
                    SetLabelText(text, text->GetLabelText() + T(texts::SlNamePrefix) + name);
        }
        for (msTextCtrl* field :
             {screen.fields.callSign, screen.fields.exchSent, screen.fields.nmbRcvd, screen.fields.nameCmnt})
            if (field)
                field->Refresh();
    }

private:
    // The contacts summary box of the right strip, its title at `top`.
    static void ShowSummary(const PanelRoles& screen, int top, const SlCounts& counts)
    {
        const TextWidth width = SummaryTextWidth(screen);
        static const SummaryBoxPlace place{texts::SlSummaryTitle, texts::SlSummaryHeader, 20, 40, wxSize(200, 200),
                                           false};
        // Has to be read before ShowSummaryBox, after which the title may exist. The header is
        // moved only when the box is new.
        const bool fresh = !screen.strips.summaryTitle;
        // Comes from the same category that PaintGrid gave to SlGrid. The counts are kept by
        // position in the range's band list, so another range here would put them beside the wrong
        // bands.
        const bool hf = SlCategoryIsHf(GetField(Config().cf_Category));
        ShowSummaryBox(screen, top, place, SlSummary(counts, hf, SelectedBoxLabel(screen.strips.bandBox), width), -1);
        if (fresh && screen.strips.summaryHeader)
            screen.strips.summaryHeader->Move(30, top + 20);
    }

    // One earlier contact of the typed call in the other-contacts box, whose
    // title sits at `y`; `count` counts the contacts shown so far.
    static void ShowOtherContacts(const PanelRoles& screen, int y, const wxString& band, const wxString& call,
                                  int count, const SlContact& contact)
    {
        if (!screen.strips.rightPanel)
            return;
        // The header spaces its columns with blanks: the lines are measured in
        // the face they are shown in.
        const wxFont face = PixelFont(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
        // The box is made with the first contact, taking the place of the clock label and the
        // status box; later contacts are appended to it. `y` therefore matters only on that first
        // call. The status box pointer is cleared because it would otherwise point to a deleted
        // window.
        if (!screen.strips.otherText) {
            DestroyControl(ContestClockLabel);
            delete screen.strips.statusBox;
            screen.strips.statusBox = nullptr;
            screen.strips.otherTitle = MakeLabel(screen.strips.rightPanel, wxT(" "), wxPoint(10, y));
            screen.strips.otherHeader =
                MakeLabel(screen.strips.rightPanel, T(texts::SlOtherHeader), wxPoint(15, y + 15), &face);
            screen.strips.otherText =
                new wxTextCtrl(screen.strips.rightPanel, wxID_ANY, wxEmptyString, wxPoint(10, y + 30), wxSize(200, 150),
                               wxTE_MULTILINE, wxDefaultValidator, wxT("text"));
            screen.strips.otherText->SetFont(face);
        }
        // Written anew for each contact: after the third one the title carries the count 3.
        SetLabelText(screen.strips.otherTitle, OtherContactsTitle(call, count));
        // Works on a copy, since the band passed in is put in place of the contact's own.
        SlContact c = contact;
        c.band = band;
        screen.strips.otherText->AppendText(SlOtherContactLine(c, KeptTextWidth(screen.strips.otherText, face)));
        screen.strips.otherText->AppendText(SlOtherCommentLine(c));
    }

    // The label of every column of the logging grid, built at the set-up in
    // the bold face the grid's labels are drawn in.
    wxString columnHeader_;
    // Not valid until CreateCtrls has set it; StationLogGrid then leaves the grid's default label
    // font in place.
    wxFont headerFont_;
};

}  // namespace

std::unique_ptr<ContestPanel> MakeSlPanel() { return std::make_unique<SlPanel>(); }

// Fits the common editor form to the station log. The three destroyed fields leave stale pointers
// in `form`, so each one must be assigned again before this returns. The contents come from
// form.loaded, which has to be filled beforehand.
void BuildSlEditForm(EditFormControls& form, const ContestDescriptor&)
{
    wxWindow* window = form.FormWindow();
    const LoadedQso& loaded = form.loaded;
    form.rptSentField->Destroy();
    form.rptRcvdField->Destroy();
    form.nameCmntField->Destroy();
    // The same list is offered for every contact, whatever band range the category names, so a
    // contact can be moved from one range to the other.
    form.bandChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 110), FormLabels(BandsAllWarc, 25), loaded.band, texts::EditBandTip);
    // The 5 is the length of SlModes and has to change together with that array.
    form.modeChoice =
        form.MakeChoice(wxID_ANY, wxPoint(20, 160), FormLabels(SlModes, 5), loaded.mode, texts::EditModeTip);
    MakeFormLabel(window, T(texts::EditRsT), wxPoint(145, 210));
    MakeFormLabel(window, T(texts::EditRsT), wxPoint(250, 210));
    form.rptSentField =
        form.MakeNumberField(wxID_ANY, Trimmed(loaded.rptSent), wxPoint(145, 230), wxSize(90, 25), false);
    // Uses only the part of the tip before the first bracket and drops the blanks left at its end:
    // "Report (note)" would become "Report". A tip without a bracket is taken whole.
    form.rptSentField->SetToolTip(T(texts::EditRptSentTip).BeforeFirst(wxT('(')).Trim(true));
    form.rptRcvdField =
        form.MakeNumberField(wxID_ANY, Trimmed(loaded.rptRcvd), wxPoint(250, 230), wxSize(90, 25), false);
    form.rptRcvdField->SetToolTip(T(texts::EditRptRcvdTip));
    MakeLabel(window, T(texts::EditComments), wxPoint(400, 240));
    // The comment is kept in the name column: it is loaded from there, and SlSaveEdit writes
    // form.name back to sql_Name.
    form.nameCmntField =
        new wxTextCtrl(window, IdEditName, Trimmed(loaded.name), wxPoint(20, 265), wxSize(520, 25));
}
