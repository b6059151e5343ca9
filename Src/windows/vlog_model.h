// The all-log window without the window: the choices of its panel, which
// contacts its grid lists in which order, the columns of each contest, the
// text of every cell, the row colours, and the contact key of every row.  The
// window creates its controls and grid from what these functions return.
#pragma once

#include "core/grid_cells.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "windows/text_rows.h"

#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ContestDescriptor;

// --- The panel ---------------------------------------------------------------

inline constexpr int VLogOrderBoxId = 6360;
inline constexpr int VLogModeBoxId = 6361;
inline constexpr int VLogBandBoxId = 6362;
inline constexpr int VLogBandCheckId = 6363;
inline constexpr int VLogGridId = 6411;

// Items of "Bands on Display" and its identifier (-1: the single "Log" item,
// which raises no event).
std::vector<wxString> VLogBandItems(const ContestDescriptor& contest);
int VLogBandBoxIdFor(const ContestDescriptor& contest);
std::vector<wxString> VLogModeItems();   // "CW", "Digital", "Phone", "All"
std::vector<wxString> VLogOrderItems();  // "Call", "Band", "Time"

// The band check boxes shown while "Selected" is chosen, in box order, and the
// settings key of their mask (its default depends on the set).
std::vector<wxString> VLogBandCheckLabels(const ContestDescriptor& contest);
const SettingKey& VLogBandMaskKey(const ContestDescriptor& contest);
// Place of box k on a panel `height` pixels high.
void VLogBandCheckPosition(int k, int height, int& x, int& y);

// --- The grid ----------------------------------------------------------------

// The colours, cells, columns and rows of the grid: core/grid_cells.h.
const char* GridColourName(GridColour colour);  // "YELLOW", "PINK", "TAN", "WHITE"; null otherwise
RgbColour GridColourRgb(GridColour colour);

// The snapshot field of every VLogRow member (-1 where the column was not
// read), and the row at position `at` read through them.
std::vector<int> VLogRowFields(const LogSnapshot& log);
VLogRow VLogRowAt(const TextRows& rows, const std::vector<int>& fields, std::size_t at);
// A snapshot holding `rows` (every member), in the order given.
LogSnapshot VLogRowsSnapshot(const std::vector<VLogRow>& rows);

// What the contest configuration adds to the cells.
struct VLogContext {
    wxString contestName;  // cf_Contest
    wxString continent;    // cf_Contnt
    int arrlSide = 0;      // cf_ArrlSide
    // The short form of a country name ("U.S.A"); by default the name
    // without trailing blanks.  The country database supplies the real one.
    std::function<wxString(const wxString&)> shortCountry;

    // From the configuration record in force.
    static VLogContext FromConfig();
    wxString ShortCountry(const wxString& name) const;
};

// The panel's choices and the main window's state the filters use.
struct VLogChoices {
    wxString order = wxT("Time");  // "Call", "Band", "Time"
    wxString mode = wxT("Phone");  // "CW", "Digital", "Phone", "All"
    wxString band = wxT("All");    // an item of VLogBandItems
    std::vector<wxString> tickedBands;  // labels of the ticked boxes ("Selected")
    wxString frameBand;                 // the main window's band (the "Log" box)
    bool dayOnly = false;               // contest 6: the main window's "Score" box on "Day"
    wxString entryDate;                 // the main window's entry date "yyyy-mm-dd"

    bool operator==(const VLogChoices& other) const;
    bool operator!=(const VLogChoices& other) const { return !(*this == other); }
};

// The columns a list order sorts by: "Call" by home call then time, "Band"
// by MHz label then time, "Time" by time (the Station Log by its start
// time).  Equal keys keep the order of storing.
std::vector<const char*> VLogOrderColumns(const wxString& order, bool stationLog);

// Whether the row is listed under these choices.  Band choices other than
// "All", "HF" and "VHF+" keep a row whose band label equals one of the chosen
// labels (whole labels: an empty band matches nothing).
bool VLogRowPasses(const ContestDescriptor& contest, const VLogChoices& choices, const VLogRow& row);

// Columns of a contest (the station log has columns of its own).
std::vector<GridColumn> VLogColumns(const ContestDescriptor& contest, const VLogContext& context);

// The cells of a row, one per column; the date cell (column 0) holds the date
// and is cleared by VLogDateRule where the grid leaves it empty.
std::vector<wxString> VLogCells(const ContestDescriptor& contest, const VLogContext& context, const VLogRow& row);

// Colours of the first eight cells of a row (no colours in the Station Log).
std::vector<CellLook> VLogLooks(const ContestDescriptor& contest, const VLogRow& row);

// Rows per screen of a panel `height` pixels high: (height - 50) / 21 - 4.
int VLogRowsPerScreen(int panelHeight);

// The date column: a row shows its date when it differs from the date last
// shown, or when `rowsPerScreen` rows went by since; the first row always.
class VLogDateRule {
public:
    explicit VLogDateRule(int rowsPerScreen) : rowsPerScreen_(rowsPerScreen) {}
    bool Show(std::string_view date);

private:
    int rowsPerScreen_;
    std::string last_;
    int sinceShown_ = 0;
    bool first_ = true;
};

// The grid of one rebuild.  Its cells are made when asked for (the window's
// grid table asks for the rows it shows), from the rows kept here.
class VLogGrid {
public:
    bool configured = false;  // false: no contest configured, no grid at all
    int x = 5, y = 5, width = 0, height = 0;
    int columnLabelHeight = 30;
    std::vector<GridColumn> columns;

    std::size_t RowCount() const { return listed_.size(); }
    // The contest and the choices the rows were listed for (no contest
    // while not configured).
    const ContestDescriptor* Contest() const { return contest_; }
    const VLogChoices& Choices() const { return choices_; }
    // Sizes the grid for a panel (width, height) and shows the dates the
    // date rule shows at that height: the same rows on a panel of another
    // size, without reading the log again.
    void LayOut(int panelWidth, int panelHeight);
    // The texts of a row's cells, one per column (the date cell empty where
    // the date rule leaves it so).
    std::vector<wxString> Cells(std::size_t row) const;
    wxString Cell(std::size_t row, int column) const;
    // Colour of a cell (none beyond column 7 and in the Station Log).
    CellLook Look(std::size_t row, int column) const;
    // The contact key (sql_Seq) of a row, and of every row in order.
    wxString Seq(std::size_t row) const;
    std::vector<wxString> Seqs() const;

private:
    friend struct VLogGridAccess;
    VLogRow RowAt(std::size_t row) const;
    void Fill(std::size_t row) const;  // makes the row's cells and colours the cached ones

    const ContestDescriptor* contest_ = nullptr;
    VLogContext context_;
    VLogChoices choices_;
    std::shared_ptr<const TextRows> rows_;
    std::vector<int> fields_;             // snapshot field of each row member, -1 when not read
    std::vector<std::uint32_t> listed_;  // rows_ positions, in list order
    std::vector<bool> showDate_;
    mutable std::size_t cachedRow_ = static_cast<std::size_t>(-1);
    mutable std::vector<wxString> cachedCells_;
    mutable std::vector<CellLook> cachedLooks_;
};

// The contLog columns the grid of a contest reads for a list order.
std::vector<const char*> VLogColumnsRead(const ContestDescriptor& contest, const wxString& order);

// The grid of a panel (width, height) from a snapshot of the log holding at
// least VLogColumnsRead(contest, choices.order).
VLogGrid BuildVLogGridFromLog(const ContestDescriptor& contest, const VLogContext& context, const VLogChoices& choices,
                              int panelWidth, int panelHeight, const LogSnapshot& log);
// The same for the grid `before` (of the same contest and choices) after the
// rows it was made from changed by `changes` into those of `log`: its list
// followed, the rows changed put in their places, nothing sorted again.
VLogGrid FollowVLogGrid(const VLogGrid& before, const RowChanges& changes, const VLogContext& context,
                        int panelWidth, int panelHeight, const LogSnapshot& log);

// Reads the log (its VLogColumnsRead columns) and builds the grid.  False when
// the operator gave up waiting for another station's database lock (nothing
// read; the window keeps what it shows).  A database error ends the program
// through the fatal report.
bool LoadVLogGrid(const ContestDescriptor& contest, const VLogContext& context, const VLogChoices& choices,
                  int panelWidth, int panelHeight, VLogGrid& grid);
