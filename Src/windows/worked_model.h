// The worked-stations window without the window: which list a contest gets
// and how it marks stations worked within the repeat period, the choices of
// the panel, the rows and cells of the list (one row per station, one column
// per band), the can-work mode, and the text and CSV exports of the list.
#pragma once

#include "contests/contest_kinds.h"
#include "contests/contest_table.h"
#include "core/settings.h"
#include "windows/text_rows.h"

#include <wx/string.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// --- Which list ----------------------------------------------------------------

WorkedDispatch WorkedDispatchFor(const ContestDescriptor& contest);

// The legend of a style (empty for style 0).
wxString MarkingLegend(int style);
// Whether the list marks by this style; other styles show the "not
// implemented" legend and mark nothing.
bool BuilderImplementsStyle(WorkedBuilder builder, int style);

// --- The panel ------------------------------------------------------------------

inline constexpr int WrkdStationLogBandBoxId = 6449;
inline constexpr int WrkdModeBoxId = 6450;
inline constexpr int WrkdBandCheckId = 6451;
inline constexpr int WrkdHfBandBoxId = 6452;
inline constexpr int WrkdVhfBandBoxId = 6453;
inline constexpr int WrkdAllBandBoxId = 6454;
inline constexpr int WrkdCanWorkId = 6455;
inline constexpr int WrkdExportId = 6456;

struct WorkedPanelLayout {
    int bandBoxId = -1;                  // -1: the one-band list's box raises no event
    std::vector<wxString> bandItems;
    bool bandRestored = false;           // select "/Wrkd/rbband" when the box is made
    std::vector<wxString> modeItems;
    const SettingKey* modeKey = nullptr;  // null: the mode box starts at "All"
    const char* modeTitle = nullptr;     // the mode box's title (null: "Modes on Display")
    int modeBoxX = 180;                  // at (x, h - 110)
    int canWorkX = 120;                  // at (x, h - 90)
    bool canWorkEnabled = true;          // greyed in contest 3
    bool exportButton = false;           // "Export" at (520, h - 90)
};
WorkedPanelLayout WorkedPanelFor(WorkedBuilder builder, const ContestDescriptor& contest);

// The band check boxes that "Selected" shows for a band box, and the key of
// their mask (its default depends on the set).
struct WorkedCheckSet {
    std::vector<wxString> labels;
    int firstX = 170;
    const SettingKey* maskKey = nullptr;
};
WorkedCheckSet WorkedCheckSetFor(int bandBoxId, const ContestDescriptor& contest);
// Place of box k of a set on a panel `height` pixels high.
void WorkedCheckPosition(const WorkedCheckSet& set, int k, int height, int& x, int& y);

// Size of the grid: width min(w - 5, 150 + 50 * bandColumns), height h - 120.
void WorkedGridSize(int panelWidth, int panelHeight, int bandColumns, int& width, int& height);

// --- Marking ------------------------------------------------------------------------

// "Now" as the main window gives it (the next contact's date and time) and
// what a style compares contacts with.
struct MarkClock {
    int style = 0;
    int day = 0;      // day number of the date
    int hour = 0;
    int minute = 0;   // minute of the hour
    bool digital = false;   // style 9: the main window's mode is "DIG"
    std::string locator4;   // contest 7's activated square, upper case
    bool checkLocator = false;
};
// `manualDate` "yyyy-mm-dd", `manualTime` "HH:MM", `frameMode` the main
// window's mode label, `activeLocator` cf_ActvLctr.
MarkClock MakeMarkClock(WorkedBuilder builder, const ContestDescriptor& contest, int style, const wxString& manualDate,
                        const wxString& manualTime, const wxString& frameMode, const wxString& activeLocator);

// Whether a contact at `zDTime` ("yyyy-mm-dd HH:MM:SS") is marked.  `mode` is
// the contact's mode label after the list's "AM " rule; `aLctr4` its
// sql_ALctr4.
//   1  same date, hour and half hour;  2  same date and hour;
//   3  same date and two-hour block (blocks start at even hours);
//   4  same three-hour block 01-03 .. 22-24 of the same date (hour 00 is
//      hour 24 of the day before);
//   6, 7, 8  less than 60, 120, 180 minutes before now, or later than now;
//   9  same date and same mode class (digital or not).
bool IsContactMarked(const MarkClock& clock, std::string_view zDTime, std::string_view mode,
                     std::string_view aLctr4);

// --- The list -----------------------------------------------------------------------

// One contLog row as the lists read it: the texts as the database holds them
// (UTF-8 bytes).
struct WorkedRecord {
    std::string zDTime, callSign, status, band, iBand, mode, aLctr4, heading;
};

struct WorkedRequest {
    const ContestDescriptor* contest = &DescriptorOf(0);  // never null
    WorkedBuilder builder = WorkedBuilder::Hf;
    int style = 0;
    wxString bandChoice = wxT("All");   // the band box's label
    wxString modeChoice = wxT("All");   // the mode box's label
    std::vector<wxString> tickedBands;  // labels of the ticked boxes ("Selected")
    wxString frameBand;                 // the main window's band label (" 20 m ")
    wxString frameMode;                 // the main window's mode label ("SSB")
    wxString manualDate, manualTime;    // the main window's entry date and time
    wxString activeLocator;             // cf_ActvLctr
    bool canWorkTicked = false;

    bool operator==(const WorkedRequest& other) const;
    bool operator!=(const WorkedRequest& other) const { return !(*this == other); }
};

// The list of one rebuild.  Its cells are made when asked for (the window's
// grid table asks for the rows it shows).
class WorkedList {
public:
    WorkedRequest request;        // what the list was built for
    wxString legend;              // empty: no legend shown
    bool canWorkShown = false;    // the "CanWrk" box exists
    bool canWorkEnabled = true;
    bool canWorkMode = false;     // the list shows only stations that may be worked
    std::vector<wxString> bands;  // band labels of the columns, as stored
    std::vector<wxString> labels; // "Call Sign" and the trimmed band labels

    std::size_t RowCount() const { return stations_.size(); }
    std::size_t ColumnCount() const { return labels.size(); }
    // Column 0: four blanks and the call; then one cell per band column.
    wxString Cell(std::size_t row, std::size_t column) const;
    std::vector<wxString> RowCells(std::size_t row) const;
    // Every row's cells (the export writes them).
    std::vector<std::vector<wxString>> Rows() const;

private:
    friend struct WorkedListAccess;

    struct Tally {
        int count = 0;
        bool marked = false;
        std::string bearing;  // shown after the count (may be empty)
    };
    struct Station {
        std::string call;  // as logged, without trailing blanks
        std::size_t firstTally = 0;
    };
    WorkedBuilder builder_ = WorkedBuilder::Hf;
    std::vector<Station> stations_;
    std::vector<Tally> tallies_;  // per station, one per band column
};

// The list from the records in query order (by home call, then time).
WorkedList BuildWorkedList(const WorkedRequest& request, const std::vector<WorkedRecord>& records);

// The contLog columns the lists read.
std::vector<const char*> WorkedColumnsRead();
// The columns the list of `request` reads, its time column included (the
// station log orders a station's contacts by their start, sql_bDTime).
std::vector<const char*> WorkedColumnsReadFor(const WorkedRequest& request);
// The time column that orders a station's contacts.
const char* WorkedTimeColumn(const WorkedRequest& request);

// The list from a snapshot of the log holding at least WorkedColumnsRead(),
// taken in the order of home call, then time.
WorkedList BuildWorkedListFromLog(const WorkedRequest& request, const LogSnapshot& log);
// The keys of the list's order (fields of `log`): home call, then time.
std::vector<int> WorkedOrderKeys(const WorkedRequest& request, const LogSnapshot& log);
// The list from the rows of `log` in `order` (as OrderRows gives them by
// WorkedOrderKeys).
WorkedList BuildWorkedListInOrder(const WorkedRequest& request, const LogSnapshot& log,
                                  const std::vector<std::uint32_t>& order);

// A list kept with what the list after a change of the log follows it by.
struct KeptWorkedList {
    // The rows of one sql_homeSign in the list's order, and the stations
    // they made.
    struct Block {
        std::uint32_t rows = 0;
        std::size_t firstStation = 0, stations = 0;  // in the list
        bool counted = false;  // a row of it counts: it opened the stations below
        std::string firstBase, lastBase;  // home calls of its first and last station (listed or not)
    };
    WorkedList list;                      // list.request: what it was made for
    std::vector<int> columns;             // the band columns, as positions in the band list
    std::vector<Block> blocks;            // in the list's order
    std::vector<std::int8_t> carried;     // per row of the log: the band it gives a column (-1: none)
    std::vector<std::uint32_t> bandRows;  // per band of the band list: the rows that give it a column
    bool byBlocks = true;                 // its stations are those of its blocks (false: not followed)
};

// The list of BuildWorkedListInOrder, kept to be followed.
KeptWorkedList BuildKeptWorkedList(const WorkedRequest& request, const LogSnapshot& log,
                                   const std::vector<std::uint32_t>& order);
// Brings `kept`, made from the rows of the read before in `keptOrder`, to
// the list of `request` from the rows of `log` in `order` (keptOrder brought
// through `changes`, FollowOrder): the stations of a home call whose rows all
// stayed as they were are copied, the others made from their rows.  The
// list is then that of BuildWorkedListInOrder.  False, and `kept` is to be
// made anew, where the list cannot follow: another request, another clock
// where the list marks.
bool FollowWorkedList(KeptWorkedList& kept, const std::vector<std::uint32_t>& keptOrder, const RowChanges& changes,
                      const WorkedRequest& request, const LogSnapshot& log, const std::vector<std::uint32_t>& order);

// Reads the log (ordered by home call, then time) and builds the list.
// False when the operator gave up waiting for another station's database
// lock (nothing read; the window keeps what it shows).  A database error
// ends the program through the fatal report.
bool LoadWorkedList(const WorkedRequest& request, WorkedList& list);

// --- The export ----------------------------------------------------------------------

// The contact count a band cell carries: the number after the last "(", or
// at the start of the cell; 0 for an empty or non-numeric cell.
int WorkedCellCount(const wxString& cell);

// The files' contents for a list as shown: column labels, then rows of cells
// (cell 0 the call, the others band cells).  Every value is written on one
// line (control characters as blanks); a CSV field holding a comma or a
// quote is quoted.
std::string WorkedTextExport(const std::vector<wxString>& labels, const std::vector<std::vector<wxString>>& rows);
std::string WorkedCsvExport(const std::vector<wxString>& labels, const std::vector<std::vector<wxString>>& rows);

// Writes "worked.txt" and then "worked.csv" into `folder`, each whole or not
// at all (a file beside it, checked, then renamed over the old one).  A file
// that cannot be written is reported to the operator and ends the export
// (a written worked.txt stays).  True when both were written.
bool ExportWorkedList(const wxString& folder, const std::vector<wxString>& labels,
                      const std::vector<std::vector<wxString>>& rows);
