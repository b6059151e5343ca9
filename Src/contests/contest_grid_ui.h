// What the grid painters of the Australasian contests share on the window
// side: preparing the logging grid, filling it with the cells a contest's
// rules made, the rig status box and the clock label of the right strip,
// and the small control helpers of the set-up and Log QSO members.
#pragma once

#include "contests/contest_frame.h"
#include "core/destroy_control_ui.h"

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <optional>
#include <vector>

class GridHost;
class EntryFieldControls;
struct PanelRoles;
class wxRadioBox;
class wxWindow;

// The selected label of a radio box; empty without box or selection.
wxString SelectedBoxLabel(const wxRadioBox* box);

// The labels of a radio box as the toolkit takes them.
wxArrayString BoxLabels(const std::vector<wxString>& labels);

// The worked-type group of ALARA and WARO (its label, the O/M/N box and the
// key legend): each control with its place in the bottom-right panel.  The
// group stands there when that panel holds it; in a window too narrow for
// that, it stands packed at the foot of the right panel.  The painters call
// this on every redraw, so that the group follows the window's size.
struct WorkedTypeItem {
    wxWindow* control = nullptr;
    wxPoint place;  // in the bottom-right panel
};
void KeepWorkedTypeGroupInView(const PanelRoles& frame, const std::vector<WorkedTypeItem>& items);

// What the operator typed and selected, for a contest's Log QSO.  The
// shell keeps no rig-on-band flag yet: without it the frequency is left
// empty, as for a rig outside the offered bands.
EntryFields ContestEntryFields(const PanelRoles& frame);

// The contact clock: the manual time in Post-Contest Entry Mode, else UTC.
UtcTime ContestContactClock();

// The grid of the logging panel made ready for a paint: created on the first
// paint (or every time when `recreate`), else emptied; rows and the first
// column added; logGridRows cleared.  Returns the text width of the cells'
// face.
TextWidth PrepareLogGrid(GridHost& panel, const PanelRoles& frame, bool recreate = false);

// Writes the cells, column after column, adds their keys to logGridRows,
// widens the columns to fit and moves the cursor to `current`.  When the
// cells are a part of those listed (`page`), they go where the page puts
// them, and the others are made as they are scrolled into view.
void FillLogGrid(GridHost& panel, const PanelRoles& frame, const std::vector<GridCell>& cells, int columns,
                 const std::optional<GridPosition>& current, const TextWidth& width, const GridPage& page = GridPage());

// What every contest's grid input takes from the window: the call field, the
// band and mode boxes, the Table Order box (-1 without it) and the grid's
// rows.
struct GridEntry {
    wxString callText, band, mode;
    int tableOrder = -1;
    int rowCount = 1;
};
GridEntry GridEntryOf(const PanelRoles& frame);
// The fields of a contest's grid input that every contest has, with the
// cells' text width.
template <typename Input>
void SetGridEntry(Input& input, const GridEntry& entry, const TextWidth& width)
{
    input.callText = entry.callText;
    input.mode = entry.mode;
    input.tableOrder = entry.tableOrder;
    input.rowCount = entry.rowCount;
    input.width = width;
}

// A grid model on the panel: the Table Order box disabled while a call is
// typed, the cells (FillLogGrid) and the earlier contacts of the typed call
// (ShowOtherContactsOf, whose name it returns).
wxString ShowGridCells(GridHost& panel, const PanelRoles& frame, bool callEntered, const std::vector<GridCell>& cells,
                       int columns, const std::optional<GridPosition>& current, const TextWidth& width,
                       const std::vector<LoggedContact>& others, const wxString& base, const wxString& painterName,
                       const GridPage& page = GridPage());
template <typename Model>
wxString ShowGridModel(GridHost& panel, const PanelRoles& frame, const Model& model, const TextWidth& width,
                       const wxString& painterName)
{
    return ShowGridCells(panel, frame, model.callEntered, model.cells, model.columns, model.currentCell, width,
                         model.otherContacts, model.enteredBase, painterName, model.page);
}

// The earlier contacts of the typed call in the other-contacts box.
// Returns the last one's name.
wxString ShowOtherContactsOf(GridHost& panel, const PanelRoles& frame, const std::vector<LoggedContact>& contacts,
                             const wxString& base, const wxString& painterName);

// When the other-contacts box is not shown: the rig status box at
// (15, statusY) with the "Dig" check box at (170, statusY) when `digCheck`,
// and the contest clock label at (15, clockY).
void ShowRigStatusAndClock(const PanelRoles& frame, int statusY, bool digCheck, int clockY);

// The entry colours of a verdict: 5 (duplicate) or 6 (warning) with the
// beep, else the mode colours.
void ColourEntryFields(const EntryFieldControls& fields, const std::optional<int>& statusColour,
                       const Colours& modeColours, bool beep);

// The score label of the left panel, made again at `pos`.
void ShowScoreLabel(const PanelRoles& frame, const wxString& text, int x, int y);

// The three score labels of the left panel made again, the first at (x,
// top), each next one `step` pixels lower; a label without a text is gone.
void ShowScoreLabels(const PanelRoles& frame, const std::vector<wxString>& texts, int x, int top, int step);
void ShowScoreLabels(const PanelRoles& frame, const ScoreBox& score, int x, int top, int step);

// The country of the typed call on the right strip at `pos`.
void ShowCallCountry(const PanelRoles& frame, const wxString& call, int x, int y);

// The band box at (110, 20) of the left panel, `height` pixels high, made
// again with its items, selection and tooltip (none when `tip` is null).  A
// contest of one band gives it no identifier of its own (wxID_ANY), so that
// no band handler runs; the others give IdBandBox.
void MakeBandBox(const PanelRoles& frame, const std::vector<wxString>& bands, int selection, const char* tip, int id,
                 int height);
// The mode box at (110, 370) of the left panel, the same way (height -1: as
// high as the toolkit needs for its items).
void MakeModeBox(const PanelRoles& frame, const std::vector<wxString>& modes, int selection, const char* tip,
                 int height = 90);
// The height of a mode box that lists each item in 24 pixels, at least 120.
int ListedModeBoxHeight(std::size_t items);

// The band box at (110, 20) and the mode box at (110, 370) of the left panel,
// made again with their items, selections and tooltips (the panel in the
// window face).
void MakeBandAndModeBoxes(const PanelRoles& frame, const std::vector<wxString>& bands, int bandSelection,
                          const char* bandTip, const std::vector<wxString>& modes, int modeSelection,
                          const char* modeTip);
// The serial (information line 1) and, below it, the own category
// (information line 2), in the narrow room between the sent and the received
// fields, in a face small enough for two lines.  A category text wider than
// that room (one that is none of the contest's) is left out: the title
// names it.
void ShowSerialAndCategory(const PanelRoles& frame, const wxString& serialLine, const wxString& categoryLine);
// The end of a set-up: the sent report and the information line shown, a
// notice of the previous contest gone, the focus in the call field.
void EndContestSetup(const PanelRoles& frame, const wxString& sentReport, const wxString& infoLine);

// Where a contest puts its summary box on the right strip: the title at
// (15, top), the header at (25, top + headerDy), the text at (10, top +
// textDy) with the given size; the header and the lines in a small
// fixed-width face (measured as 5 pixels a character), or in the window face
// (measured by SummaryTextWidth).
struct SummaryBoxPlace {
    const char* title;
    const char* header;
    int headerDy, textDy;
    wxSize textSize;
    bool fixedFace = true;
};
// The width of a text in the window face, for lines of a box in that face.
TextWidth SummaryTextWidth(const PanelRoles& frame);
// Makes the box when it is not there (else empties its text) and writes the
// lines; scrolls to the line after `scrollAfterLine` (-1: to the top).
void ShowSummaryBox(const PanelRoles& frame, int top, const SummaryBoxPlace& place,
                    const std::vector<SummaryLine>& lines, int scrollAfterLine);

// The name notice of the typed call beside the entry fields (an empty
// notice removes it).
void ShowNameNotice(const PanelRoles& frame, const wxString& notice);

// What Log QSO returned, on the frame: both message lines, the beep, the
// logged-contact counter, the serial line (`serialText`) of a stored contact
// and the cleared fields (the sent field too when `clearSent`; the mode's
// report when the result says so), and the
// buttons a pending recall had disabled.
void ShowContestLogResult(const PanelRoles& frame, const LogResult& result, const wxString& serialText, bool clearSent);
