// Remembrance Day on the windows: the entry controls, Log QSO, the logging
// grid with its warnings, the score box and the contacts summary.  The rules
// are in rdc.cpp; these members read the controls, call them and show what
// comes back.
#include "contests/contest_frame.h"
#include "contests/contest_grid_ui.h"
#include "contests/contest_texts.h"
#include "contests/rdc.h"
#include "core/fonts_ui.h"
#include "core/text_field.h"
#include "shell/frame_helpers_ui.h"
#include "shell/label_ui.h"
#include "shell/logging_rules.h"
#include "shell/logging_ui.h"
#include "shell/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "shell/station_network.h"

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

namespace {

wxString T(const char* s) { return wxString::FromUTF8(s); }

template <typename W>
void DestroyControl(W*& control)
{
    if (control) {
        control->Destroy();
        control = nullptr;
    }
}

wxArrayString ArrayOf(const std::vector<wxString>& items)
{
    wxArrayString array;
    for (const wxString& item : items)
        array.Add(item);
    return array;
}

wxString SelectedLabel(const wxRadioBox* box)
{
    if (!box || box->GetSelection() == wxNOT_FOUND)
        return wxString();
    return box->GetStringSelection();
}

wxColour ColourOf(const RgbColour& c) { return wxColour(c.red, c.green, c.blue); }

wxString Trimmed(const wxString& text)
{
    wxString t = text;
    t.Trim(true);
    return t;
}

// The band box of a band range, as high as the toolkit needs for its items.
wxRadioBox* MakeRdBandBox(wxWindow* parent, const RdSetup& setup)
{
    const wxArrayString bands = ArrayOf(setup.bands);
    const int listed = setup.bandRange == 0 ? 300 : 285;
    const int height = std::max(listed, std::min(20 + 22 * static_cast<int>(bands.size()), 330));
    auto* box = new wxRadioBox(parent, IdBandBox, wxEmptyString, wxPoint(110, 20), wxSize(70, height), bands, 1,
                               wxRA_SPECIFY_COLS);
    box->SetSelection(setup.bandSelection);
    box->SetToolTip(T(texts::RdBandTip));
    return box;
}

// The contact clock: the manual time in Post-Contest Entry Mode, else UTC.
UtcTime ContactClock()
{
    const ShellState& shell = Shell();
    if (shell.NowDateTime.IsValid())
        return UtcFromMillis(shell.NowDateTime.GetValue().GetValue());
    return shell.UtcNow;
}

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

const char* const RdPainterName = "LgngPanel::DisplRDGrid";

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls

void QuonFrame::CreateRDCtrls()
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();

    DestroyControl(nameCmntLabel);
    DestroyControl(timeToGoCheck);
    nameCmntLabel = MakeLabel(entryPanel, T(texts::RdNameLabel), wxPoint(555, 20));

    const RdSetup setup = RdSetupControls(record, shell.PostContestMode != 0, StationNetwork().StatusOpen());
    // The check box in the window face, so that its label fits beside the
    // band box.
    leftPanel->SetFont(*FontWindow);
    if (setup.timeToGoBox) {
        timeToGoCheck = new wxCheckBox(leftPanel, IdTimeToGoCheck, T(texts::RdTimeToGo), wxPoint(10, 380));
        timeToGoCheck->SetToolTip(T(texts::RdTimeToGoTip));
        timeToGoCheck->SetValue(setup.timeToGoTicked);
    }

    DestroyControl(bandBox);
    DestroyControl(bandRangeBox);
    DestroyControl(modeBox);

    wxArrayString ranges;
    ranges.Add(T(texts::RdBandRangeHf));
    ranges.Add(T(texts::RdBandRangeVhf));
    bandRangeBox = new wxRadioBox(leftPanel, IdBandRangeBox, T(texts::RdBandRange), wxPoint(10, 230),
                                  wxSize(90, -1), ranges, 2, wxRA_SPECIFY_COLS);
    bandRangeBox->SetToolTip(T(texts::RdBandRangeTip));
    bandRangeBox->SetSelection(setup.bandRange);

    bandBox = MakeRdBandBox(leftPanel, setup);

    if (setup.netStatBox) {
        netStatCheck = new wxCheckBox(rightPanel, IdNetStatCheck, T(texts::RdNetStat), wxPoint(25, 45));
        netStatCheck->SetToolTip(T(texts::RdNetStatTip));
        netStatCheck->SetValue(setup.netStatTicked);
    }

    const wxArrayString modes = ArrayOf(setup.modes);
    const int items = static_cast<int>(modes.size());
    modeBox = new wxRadioBox(leftPanel, IdModeBox, wxEmptyString, wxPoint(110, 370),
                             wxSize(70, std::max(120, 12 + 24 * items)), modes, 1, wxRA_SPECIFY_COLS);
    modeBox->SetSelection(setup.modeSelection);
    modeBox->SetToolTip(T(texts::RdModeTip));

    if (exchSent)
        exchSent->ChangeValue(setup.sentReport);
    // A notice of the previous contest goes with it.
    DestroyControl(noticeLabel);
    if (infoLabel1)
        SetLabelText(infoLabel1, setup.infoLine);
    FocusEntryField(callSign);
}

// ---------------------------------------------------------------------------
// Log QSO

void QuonFrame::LogRDQso()
{
    const LogResult result = LogRD(ContestEntryFields(*this));

    msgText1 = result.msgLine1;
    msgText2 = result.msgLine2;
    if (msgLine2)
        SetLabelText(msgLine2, msgText2);
    if (msgLine1)
        SetLabelText(msgLine1, msgText1);
    if (result.beep)
        wxBell();
    if (result.countQso)
        ++qsoCounter;
    if (result.clearCall && callSign)
        callSign->ChangeValue(wxEmptyString);
    if (result.clearRcvd && nmbRcvd)
        nmbRcvd->ChangeValue(wxEmptyString);
    if (result.clearName && nameCmnt)
        nameCmnt->ChangeValue(wxEmptyString);
    if (result.setSent && exchSent)
        exchSent->ChangeValue(result.sentText);
    if (result.recallEnded) {
        for (wxButton* button : {recallButton, viewLogButton, editQsoButton, configButton})
            if (button)
                button->Enable();
    }
}

// ---------------------------------------------------------------------------
// Logging grid

void LgngPanel::DisplRDGrid(int row)
{
    (void)row;  // the dispatcher singles out no row
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const ShellState& shell = Shell();

    frame->gridRowCount = std::max(1, (size.y - 40) / 20);
    const wxString header = T(texts::GridColumnHeader);
    wxGrid*& grid = frame->logGrid;
    if (!grid) {
        grid = new wxGrid(panel, IdLogGrid, wxPoint(0, 5), size, wxWANTS_CHARS);
        grid->CreateGrid(0, 0);
        grid->SetDefaultRowSize(20);
        grid->SetLabelBackgroundColour(*wxGREEN);
        grid->SetRowLabelSize(0);
        grid->SetColLabelSize(15);
        grid->SetDefaultColSize(190);
        grid->EnableEditing(false);
    } else {
        if (grid->GetNumberRows() > 0)
            grid->DeleteRows(0, grid->GetNumberRows());
        if (grid->GetNumberCols() > 0)
            grid->DeleteCols(0, grid->GetNumberCols());
    }
    // The cells are measured in the face the grid draws them in.
    wxClientDC dc(this);
    dc.SetFont(grid->GetDefaultCellFont());
    const TextWidth width = [&dc](const wxString& text) {
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(text, &w, &h);
        return static_cast<int>(w);
    };
    grid->AppendRows(frame->gridRowCount);
    grid->AppendCols(1);
    grid->SetColLabelValue(0, header);
    frame->logGridRows.Clear();

    RdGridInput input;
    input.callText = frame->callSign ? frame->callSign->GetValue() : wxString();
    input.band = SelectedLabel(frame->bandBox);
    input.mode = SelectedLabel(frame->modeBox);
    input.now = ContactClock();
    input.tableOrder = frame->tableOrderBox ? frame->tableOrderBox->GetSelection() : -1;
    input.timeToGo = frame->timeToGoCheck && frame->timeToGoCheck->GetValue();
    input.rowCount = frame->gridRowCount;
    input.width = width;
    const RdGridModel model = RdGrid(input);

    if (frame->tableOrderBox)
        frame->tableOrderBox->Enable(!model.callEntered);

    grid->BeginBatch();
    int widest = 0;
    while (grid->GetNumberCols() < model.columns) {
        grid->AppendCols(1);
        grid->SetColLabelValue(grid->GetNumberCols() - 1, header);
    }
    for (std::size_t i = 0; i < model.cells.size(); ++i) {
        const GridCell& cell = model.cells[i];
        const GridPosition at = GridCellPosition(static_cast<int>(i), frame->gridRowCount);
        grid->SetCellValue(at.row, at.column, cell.text);
        grid->SetCellAlignment(at.row, at.column, wxALIGN_LEFT, wxALIGN_CENTRE);
        if (cell.background)
            grid->SetCellBackgroundColour(at.row, at.column, ColourOf(*cell.background));
        if (cell.foreground)
            grid->SetCellTextColour(at.row, at.column, ColourOf(*cell.foreground));
        frame->logGridRows.Add(cell.seq);
        widest = std::max(widest, width(cell.text));
    }
    // At least as wide as the column's label and its cells: GTK's faces are
    // wider than the 190 pixels were laid out for.
    wxClientDC labelDc(this);
    labelDc.SetFont(grid->GetLabelFont());
    wxCoord labelWidth = 0, labelHeight = 0;
    labelDc.GetTextExtent(header, &labelWidth, &labelHeight);
    const int columnWidth = std::max({190, static_cast<int>(labelWidth) + 12, widest + 12});
    const int columns = grid->GetNumberCols();
    for (int c = 0; c < columns; ++c)
        grid->SetColSize(c, columnWidth);
    // The last column reaches to the grid's right edge, under the header
    // that is drawn across the whole grid.
    const int room = grid->GetClientSize().x - columns * columnWidth;
    if (columns > 0 && room > 0)
        grid->SetColSize(columns - 1, columnWidth + room);
    grid->EndBatch();

    wxString nameFromOthers;
    int match = 0;
    for (const LoggedContact& contact : model.otherContacts)
        nameFromOthers = ShowOtherContacts(frame->layoutBottom - 200, model.enteredBase, ++match, T(RdPainterName),
                                           OtherContactOf(contact));

    if (!frame->otherText && frame->rightPanel) {
        if (!frame->statusBox && shell.RigFreq >= 0) {
            frame->statusBox = new StatusBox(frame->rightPanel, shell.RigName, 15, 325, shell.RigStatusLine1,
                                             shell.RigStatusLine2);
            if (!frame->digCheck) {
                frame->digCheck = new wxCheckBox(frame->rightPanel, IdDigCheck, wxT("Dig"), wxPoint(170, 320));
                if (Config().cf_DigMode) {
                    if (frame->modeBox) {
                        const int dig = frame->modeBox->FindString(wxT("DIG"), true);
                        if (dig != wxNOT_FOUND)
                            frame->modeBox->SetSelection(dig);
                    }
                    frame->digCheck->SetValue(true);
                }
            }
        }
        if (!Trimmed(shell.ContestClockText).empty() && !ContestClockLabel)
            ContestClockLabel = MakeLabel(frame->rightPanel, shell.ContestClockText,
                                          wxPoint(15, frame->layoutBottom - 80), Font11ArialBold);
    }

    // Entry colours and the name notice.
    const bool duplicate = model.entryStatusColour == EntryStatusColour::Duplicate;
    if (duplicate) {
        SetEntryStatusColour colour(EntryStatusColour::Duplicate);
        wxBell();
    } else {
        SetEntryColours colours(ColourOf(model.modeColours.text), ColourOf(model.modeColours.background));
        if (frame->nameCmnt && Trimmed(frame->nameCmnt->GetValue()).empty() && frame->entryPanel) {
            const wxString notice = model.lookUpName ? NameNotice(Trimmed(input.callText)) : wxString();
            if (notice.empty()) {
                DestroyControl(frame->noticeLabel);
            } else if (!frame->noticeLabel) {
                frame->noticeLabel = MakeLabel(frame->entryPanel, notice, wxPoint(275, 2), Font11ArialBold);
                frame->noticeLabel->SetForegroundColour(wxColour(0, 0, 255));
            } else {
                SetLabelText(frame->noticeLabel, notice);
            }
        }
    }

    if (model.currentCell && model.currentCell->row < grid->GetNumberRows() &&
        model.currentCell->column < grid->GetNumberCols()) {
        grid->SetGridCursor(model.currentCell->row, model.currentCell->column);
        grid->MakeCellVisible(model.currentCell->row, model.currentCell->column);
    }

    const StationNet& net = StationNetwork();
    if (net.StatusOpen() && frame->netStatCheck && frame->netStatCheck->GetValue())
        ShowNetStatus(150, net.StatusList().Lines(), T(RdPainterName));
    else if (!model.callEntered)
        DisplRDSummary(60, model.counts);

    if (frame->focusField)
        frame->focusField->SetFocus();

    if (frame->callSign && frame->nameCmnt && !frame->callSign->hasFocus && input.callText.Contains(wxT("/")) &&
        !Trimmed(nameFromOthers).empty()) {
        frame->nameCmnt->ChangeValue(nameFromOthers);
        frame->nameCmnt->SetInsertionPointEnd();
    }

    if (model.showScore && frame->leftPanel) {
        frame->leftPanel->SetFont(*Font11ArialBold);
        DestroyControl(frame->scoreLabel1);
        const wxString text = model.score.labels.empty() ? wxString() : model.score.labels.front().text;
        frame->scoreLabel1 = MakeLabel(frame->leftPanel, text, wxPoint(10, 300), Font11ArialBold);
        frame->leftPanel->SetFont(*FontWindow);
    }

    // Call warnings, when no duplicate was found.
    if (!duplicate) {
        SetEntryColours colours(ColourOf(model.modeColours.text), ColourOf(model.modeColours.background));
        if (model.entryStatusColour == EntryStatusColour::Warning) {
            SetEntryStatusColour colour(EntryStatusColour::Warning);
            wxBell();
        }
        if (!model.warning.empty() && frame->msgLine1) {
            frame->msgText1 = model.warning;
            SetLabelText(frame->msgLine1, model.warning);
        }
    }
}

void LgngPanel::DisplRDSummary(int top, const RdCounts& counts)
{
    QuonFrame* frame = MainFrame;
    if (!frame)
        return;
    const TextWidth width = [](const wxString& s) { return 5 * static_cast<int>(s.length()); };
    const RdSummaryModel summary = RdSummary(counts, SelectedLabel(frame->bandBox), width);
    static const SummaryBoxPlace place{texts::RdSummaryTitle, texts::RdSummaryHeader, 20, 40, wxSize(200, 200)};
    // Scrolled to the line after " 10 m " when a band from 6 m up is current.
    ShowSummaryBox(*frame, top, place, summary.lines, summary.scrollToSixMetres ? 5 : -1);
}
