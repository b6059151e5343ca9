// The Station Log on the windows: the entry controls, Start QSO, Log QSO,
// the newspaper grid of the logging window with its count box, the contacts
// summary and the other contacts of the call being typed.  The rules are in
// stnlog.cpp.
#include "contests/stnlog_ui.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/entry_screen_ui.h"
#include "contests/grid_host_ui.h"
#include "contests/stnlog.h"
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

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

// The logging grid's contents: the lines are made when the grid shows them,
// so a band of many contacts costs no more than the cells on screen.
class SlGridTable : public wxGridTableBase {
public:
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
    ~SlGridTable() override
    {
        for (wxGridCellAttr* look : looks_)
            look->DecRef();
    }

    // `header` labels every column.
    void Show(SlGridModel model, int rows, const TextWidth& width, const wxString& header)
    {
        header_ = header;
        model_ = std::move(model);
        rows_ = std::max(1, rows);
        width_ = width;
        lines_.clear();
        columns_.clear();
    }
    const SlGridModel& Model() const { return model_; }
    // Every contact listed, whether the model holds it or not.
    std::size_t Listed() const { return model_.contactsAt ? model_.total : model_.shown.size(); }

    int GetNumberRows() override { return rows_; }
    int GetNumberCols() override { return std::max(1, model_.columns); }
    wxString GetValue(int row, int col) override
    {
        const std::size_t i = Index(row, col);
        if (i >= Listed())
            return wxString();
        auto made = lines_.find(i);
        if (made == lines_.end()) {
            bool dateShown = false;
            const SlContact* c = ContactAt(i, &dateShown);
            made = lines_.emplace(i, c ? SlGridLine(*c, dateShown, width_) : wxString()).first;
        }
        return made->second;
    }
    void SetValue(int, int, const wxString&) override {}
    wxString GetColLabelValue(int) override { return header_; }
    bool CanHaveAttributes() override { return true; }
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
        look->IncRef();
        return look;
    }

private:
    // The contact at grid index `i` and whether its date is written: from
    // the model, or from the column read when it came into view (its key
    // then goes into logGridRows).
    const SlContact* ContactAt(std::size_t i, bool* dateShown)
    {
        const std::size_t first = model_.contactsAt ? model_.first : 0;
        if (i >= first && i - first < model_.shown.size()) {
            if (dateShown)
                *dateShown = model_.dateShown[i - first];
            return &model_.shown[i - first];
        }
        if (!model_.contactsAt)
            return nullptr;
        const std::size_t rows = static_cast<std::size_t>(rows_);
        const std::size_t column = i / rows;
        auto it = columns_.find(column);
        if (it == columns_.end()) {
            Column read;
            read.contacts = model_.contactsAt(column * rows, rows);
            read.dateShown = SlDatesShown(read.contacts, rows_);
            if (MainScreen && MainScreen->logGridRows.GetCount() == Listed())
                for (std::size_t k = 0; k < read.contacts.size(); ++k)
                    MainScreen->logGridRows.Set(column * rows + k, read.contacts[k].seq);
            it = columns_.emplace(column, std::move(read)).first;
        }
        const std::size_t k = i - column * rows;
        if (k >= it->second.contacts.size())
            return nullptr;
        if (dateShown)
            *dateShown = it->second.dateShown[k];
        return &it->second.contacts[k];
    }

    std::size_t Index(int row, int col) const
    {
        if (row < 0 || col < 0)
            return static_cast<std::size_t>(-1);
        return static_cast<std::size_t>(col) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(row);
    }

    wxString header_;
    SlGridModel model_;
    int rows_ = 1;
    TextWidth width_;
    std::unordered_map<std::size_t, wxString> lines_;  // the lines made, as they came into view
    struct Column {
        std::vector<SlContact> contacts;
        std::vector<bool> dateShown;
    };
    std::unordered_map<std::size_t, Column> columns_;  // read as they came into view
    std::vector<wxGridCellAttr*> looks_;
};

// The station log's grid on the logging panel (made again when the panel
// holds another contest's grid); its labels in `headerFont` when that is set.
SlGridTable* StationLogGrid(GridHost& panel, EntryScreen& frame, const wxFont& headerFont)
{
    wxGrid*& grid = frame.logGrid;
    if (grid) {
        if (auto* table = dynamic_cast<SlGridTable*>(grid->GetTable()))
            return table;
        grid->Destroy();
        grid = nullptr;
    }
    grid = new wxGrid(panel.panel, IdLogGrid, wxPoint(0, 5), panel.size, wxWANTS_CHARS, wxT("grid"));
    auto* table = new SlGridTable;
    grid->SetTable(table, true, wxGrid::wxGridSelectCells);
    grid->SetDefaultRowSize(20, false);
    // The lines' pixel stops were laid out for an 8-point face.
    grid->SetDefaultCellFont(PixelFont(8, wxFONTFAMILY_SWISS));
    grid->SetLabelBackgroundColour(*wxGREEN);
    grid->SetRowLabelSize(0);
    if (headerFont.IsOk())
        grid->SetLabelFont(headerFont);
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

msTextCtrl* MakeEntryField(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, const char* tip)
{
    auto* field = new msTextCtrl(parent, id, wxEmptyString, pos, size, wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB,
                                 wxT("text"));
    field->SetToolTip(T(tip));
    field->SetMargins(2);
    return field;
}

void ReplaceLabel(wxStaticText*& label, wxWindow* parent, const char* text, const wxPoint& pos)
{
    DestroyContestControl(label);
    label = MakeLabel(parent, T(text), pos);
}

class SlPanel : public ContestPanel {
public:
    // -----------------------------------------------------------------------
    // Entry controls

    void CreateCtrls(EntryScreen& screen) override
    {
        ContestConfig& record = Config();
        const SlSetup setup = SlSetupControls(record);
        DestroyContestControl(screen.timeToGoCheck);

        screen.leftPanel->SetFont(*FontWindow);
        if (!screen.startTimeLabel)
            screen.startTimeLabel = MakeLabel(screen.leftPanel, T(texts::SlStartTimeText), wxPoint(30, 390));
        screen.qsoStartDate.clear();
        screen.qsoStartTime.clear();

        ReplaceLabel(screen.exchSentLabel, screen.entryPanel, texts::SlSentLabel, wxPoint(390, 20));
        ReplaceLabel(screen.nmbRcvdLabel, screen.entryPanel, texts::SlRcvdLabel, wxPoint(470, 20));
        ReplaceLabel(screen.nameCmntLabel, screen.entryPanel, texts::SlCommentLabel, wxPoint(555, 20));
        DestroyContestControl(screen.infoLabel1);

        // Free reports: any character, checked when the contact is stored.
        DestroyContestControl(screen.exchSent);
        screen.exchSent =
            MakeEntryField(screen.entryPanel, IdExchSent, wxPoint(390, 40), wxSize(70, 25), texts::SlSentTip);
        if (screen.nmbRcvd) {
            screen.nmbRcvd->digitsOnly = 0;
            screen.nmbRcvd->SetToolTip(T(texts::SlRcvdTip));
        }
        if (record.cf_ReadOnly)
            screen.exchSent->Disable();

        DestroyContestControl(screen.bandRangeBox);
        wxArrayString ranges;
        ranges.Add(T(texts::RdBandRangeHf));
        ranges.Add(T(texts::RdBandRangeVhf));
        screen.bandRangeBox = new wxRadioBox(screen.leftPanel, IdBandRangeBox, T(texts::RdBandRange),
                                             wxPoint(10, 230), wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
        screen.bandRangeBox->SetToolTip(T(texts::RdBandRangeTip));
        screen.bandRangeBox->SetSelection(setup.hf ? 0 : 1);

        MakeBandBox(screen, setup.bands, setup.bandSelection, texts::RdBandTip, IdBandBox, setup.hf ? 300 : 285);
        MakeModeBox(screen, setup.modes, setup.modeSelection, texts::RdModeTip, -1);

        // The grid's column label, in the frame's face (8 points, as the pixel
        // stops were laid out for) made bold.
        headerFont_ = PixelFont(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
        columnHeader_ = SlColumnHeader(KeptTextWidth(screen.Window(), headerFont_));

        DestroyContestControl(screen.noticeLabel);
        // The frame's layout puts Start QSO in place of Recall Last (and Start
        // NET and Log NET beside it), also when the window keeps its size.
        screen.LayoutForSize();
        screen.FocusEntryField(screen.callSign);
    }

    // -----------------------------------------------------------------------
    // Log QSO (Log NET calls it too)

    void LogQso(EntryScreen& screen, wxCommandEvent&) override
    {
        screen.msgText1.clear();
        screen.msgText2.clear();
        if (screen.msgLine1)
            SetLabelText(screen.msgLine1, wxEmptyString);
        if (screen.msgLine2)
            SetLabelText(screen.msgLine2, wxEmptyString);

        const EntryFields fields = ContestEntryFields(screen);
        SlEntry entry;
        entry.callText = fields.callSign;
        entry.sent = fields.exchSent;
        entry.rcvd = fields.nmbRcvd;
        entry.comment = fields.nameCmnt;
        entry.band = fields.band;
        entry.mode = fields.mode;
        entry.freqText = fields.freqText;
        entry.manualDate = screen.manualDate;
        entry.manualTime = screen.manualTime;
        entry.startDate = screen.qsoStartDate;
        entry.startTime = screen.qsoStartTime;
        entry.startSecs = Shell().QsoStartSecs;
        const SlLogResult result = LogSL(entry);
        screen.logQsoStored = result.stored;

        if (!result.msgLine1.empty())
            screen.ShowLogMessages(result.msgLine1, wxString(), !result.stored);
        if (result.focusCall)
            screen.FocusEntryField(screen.callSign);
        if (!result.stored)
            return;
        if (result.countQso)
            ++screen.qsoCounter;
        for (msTextCtrl* field : {screen.callSign, screen.exchSent, screen.nmbRcvd, screen.nameCmnt})
            if (field)
                field->ChangeValue(wxEmptyString);
        if (result.consumeStart) {
            screen.qsoStartDate.clear();
            screen.qsoStartTime.clear();
            if (screen.startTimeLabel)
                SetLabelText(screen.startTimeLabel, wxEmptyString);
            if (screen.recallButton && screen.clearButton)
                screen.recallButton->SetBackgroundColour(screen.clearButton->GetBackgroundColour());
        }
    }

    // -----------------------------------------------------------------------
    // Logging grid

    void PaintGrid(GridHost& panel, EntryScreen& screen) override
    {
        screen.gridRowCount = GridRowCount(panel.size.y);
        SlGridTable* table = StationLogGrid(panel, screen, headerFont_);
        wxGrid* grid = screen.logGrid;

        SlGridInput input;
        input.callText = screen.callSign ? screen.callSign->GetValue() : wxString();
        input.category = GetField(Config().cf_Category);
        input.band = SelectedBoxLabel(screen.bandBox);
        input.mode = SelectedBoxLabel(screen.modeBox);
        input.tableOrder = screen.tableOrderBox ? screen.tableOrderBox->GetSelection() : -1;
        input.rowCount = screen.gridRowCount;
        SlGridModel model = SlGrid(input);
        if (screen.tableOrderBox)
            screen.tableOrderBox->Enable(!model.callEntered);

        grid->BeginBatch();
        const int oldRows = table->GetNumberRows(), oldCols = table->GetNumberCols();
        const TextWidth width = KeptTextWidth(grid, grid->GetDefaultCellFont());
        table->Show(std::move(model), screen.gridRowCount, width, columnHeader_);
        const SlGridModel& shown = table->Model();
        ResizeGridTable(*grid, oldRows, oldCols, table->GetNumberRows(), table->GetNumberCols());
        screen.logGridRows.Clear();
        if (shown.contactsAt) {
            // Every listed contact has its place; those not read yet get their
            // keys when they come into view.
            screen.logGridRows.Reset(shown.total);
            for (std::size_t k = 0; k < shown.shown.size() && shown.first + k < shown.total; ++k)
                screen.logGridRows.Set(shown.first + k, shown.shown[k].seq);
        } else {
            for (const SlContact& c : shown.shown)
                screen.logGridRows.Add(c.seq);
        }
        // Every column as wide as the label and the window.
        int labelWidth = 0, labelHeight = 0;
        const wxFont labelFont = grid->GetLabelFont();
        grid->GetTextExtent(columnHeader_, &labelWidth, &labelHeight, nullptr, nullptr, &labelFont);
        const int columnWidth = std::max(panel.size.x - 10, labelWidth + 12);
        grid->SetDefaultColSize(columnWidth, true);  // every column, at once
        grid->ForceRefresh();
        grid->EndBatch();

        int match = 0;
        for (const SlContact& c : shown.others)
            ShowOtherContacts(screen, screen.layoutBottom - 170, c.band, shown.typedBase, ++match, c);
        ShowRigStatusAndClock(screen, 325, false, screen.layoutBottom - 80);
        {
            SetEntryColours colours(ColourOf(shown.modeColours.text), ColourOf(shown.modeColours.background));
        }
        if (shown.currentCell && shown.currentCell->row < grid->GetNumberRows() &&
            shown.currentCell->column < grid->GetNumberCols()) {
            grid->SetGridCursor(shown.currentCell->row, shown.currentCell->column);
            grid->MakeCellVisible(shown.currentCell->row, shown.currentCell->column);
        }
        if (!shown.callEntered)
            ShowSummary(screen, 60, shown.counts);
        if (screen.focusField)
            screen.focusField->SetFocus();
        if (!shown.callEntered) {
            const int bandTotal =
                shown.bandIndex >= 0 ? shown.counts.total[static_cast<std::size_t>(shown.bandIndex)] : 0;
            ShowScoreLabel(screen, SlCountText(shown.counts.all, bandTotal), 10, 300);
        } else {
            const wxString call = input.callText.Strip(wxString::both);
            ShowCallCountry(screen, call, 15, 80);
            NameDB names(false);
            const wxString name = names.Lookup(call, false).AfterFirst(';');
            if (!name.Strip(wxString::both).empty() && screen.countryCtrls[1])
                if (auto* text = dynamic_cast<wxStaticText*>(screen.countryCtrls[1]))
                    SetLabelText(text, text->GetLabelText() + T(texts::SlNamePrefix) + name);
        }
        for (msTextCtrl* field : {screen.callSign, screen.exchSent, screen.nmbRcvd, screen.nameCmnt})
            if (field)
                field->Refresh();
    }

private:
    // The contacts summary box of the right strip, its title at `top`.
    static void ShowSummary(EntryScreen& screen, int top, const SlCounts& counts)
    {
        const TextWidth width = SummaryTextWidth(screen);
        static const SummaryBoxPlace place{texts::SlSummaryTitle, texts::SlSummaryHeader, 20, 40, wxSize(200, 200),
                                           false};
        const bool fresh = !screen.summaryTitle;
        const bool hf = SlCategoryIsHf(GetField(Config().cf_Category));
        ShowSummaryBox(screen, top, place, SlSummary(counts, hf, SelectedBoxLabel(screen.bandBox), width), -1);
        if (fresh && screen.summaryHeader)
            screen.summaryHeader->Move(30, top + 20);
    }

    // One earlier contact of the typed call in the other-contacts box, whose
    // title sits at `y`; `count` counts the contacts shown so far.
    static void ShowOtherContacts(EntryScreen& screen, int y, const wxString& band, const wxString& call, int count,
                                  const SlContact& contact)
    {
        if (!screen.rightPanel)
            return;
        // The header spaces its columns with blanks: the lines are measured in
        // the face they are shown in.
        const wxFont face = PixelFont(8, wxFONTFAMILY_SWISS, wxFONTWEIGHT_BOLD);
        if (!screen.otherText) {
            DestroyContestControl(ContestClockLabel);
            delete screen.statusBox;
            screen.statusBox = nullptr;
            screen.otherTitle = MakeLabel(screen.rightPanel, wxT(" "), wxPoint(10, y));
            screen.otherHeader = MakeLabel(screen.rightPanel, T(texts::SlOtherHeader), wxPoint(15, y + 15), &face);
            screen.otherText = new wxTextCtrl(screen.rightPanel, wxID_ANY, wxEmptyString, wxPoint(10, y + 30),
                                              wxSize(200, 150), wxTE_MULTILINE, wxDefaultValidator, wxT("text"));
            screen.otherText->SetFont(face);
        }
        SetLabelText(screen.otherTitle, OtherContactsTitle(call, count));
        SlContact c = contact;
        c.band = band;
        screen.otherText->AppendText(SlOtherContactLine(c, KeptTextWidth(screen.otherText, face)));
        screen.otherText->AppendText(SlOtherCommentLine(c));
    }

    // The label of every column of the logging grid, built at the set-up in
    // the bold face the grid's labels are drawn in.
    wxString columnHeader_;
    wxFont headerFont_;
};

}  // namespace

std::unique_ptr<ContestPanel> MakeSlPanel() { return std::make_unique<SlPanel>(); }
