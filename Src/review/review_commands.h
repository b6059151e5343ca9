// The review dialog's rules without the window: its contacts filter, its
// output button, which row keeps the cursor after a filter or order change,
// what the output command does before and after its dialog, the category the
// contact editor is given, and the contest notes passed through a file.
#pragma once

#include "contests/contest_descriptor.h"
#include "core/config_record.h"

#include <wx/string.h>

#include <vector>

inline constexpr int ReviewContactsBoxId = 6339;
inline constexpr int ReviewOrderBoxId = 6340;
inline constexpr int ReviewOutputId = 6342;
inline constexpr int ReviewEditId = 6343;
inline constexpr int ReviewCloseId = 6344;
inline constexpr int ReviewAdifId = 6345;
inline constexpr int ReviewNotesId = 6346;

// The results the review reads from the dialogs it opens.
inline constexpr int ReviewFileSaved = 5003;
inline constexpr int ReviewContactDeleted = 5031;

// The " Contacts " items of a contest and the x of the box.
std::vector<wxString> ReviewFilterItems(const ContestDescriptor& contest);
int ReviewFilterBoxX(const ContestDescriptor& contest);
std::vector<wxString> ReviewOrderItems();

// The output button of a contest (whether the contest has a grid is asked
// of ReviewLayoutFor).
ReviewOutput ReviewOutputOf(const ContestDescriptor& contest);
wxString ReviewOutputLabel(ReviewOutput output);

// Where the cursor goes after a filter or an order change: keepIndex and
// keepCol for the grid's refill.  `hadRows`: the grid had rows before;
// `cursorCol`: the cursor's column then.
struct ReviewKeep {
    int index = -1;
    int col = -1;
};
ReviewKeep KeepAfterFilterChange(const ContestDescriptor& contest, bool hadRows, int cursorCol);
ReviewKeep KeepAfterOrderChange(const ContestDescriptor& contest, bool hadRows, int cursorCol);
// keepIndex of "no kept row" where the grid had rows: matches no row.
inline constexpr int ReviewNoRow = 1 << 30;

// The output command.
struct ReviewOutputSteps {
    int rescorePasses = 0;       // ScanDups over all bands before the dialog
    bool busyMessage = false;    // the second pass behind "Please wait, recalculating score..."
    bool stampOpenTime = false;  // OutputOpenTime set before the dialog
    bool reopen = false;         // the dialog again while it returns 5008
    bool refill = false;         // the grid refilled afterwards with refillKeep
    ReviewKeep refillKeep;
};
ReviewOutputSteps OutputStepsOf(const ContestDescriptor& contest);

// The category text the contact editor is given: with split categories, in
// a contest whose editor's category follows the filter, the HF category
// while the filter is on its first item, else the VHF category.
wxString EditCategory(const ContestDescriptor& contest, const ContestConfig& record, int filterSelection);

// Whether the station works on another station's database ("Rmte").
bool IsRemoteStation(const ContestConfig& record);

// --- Contest notes ------------------------------------------------------------

// The notes file in the contest folder.
wxString NotesPath(const wxString& contestFolder);
// Writes cont_Notes byte for byte to `path` (an empty file for notes never
// written).  False when the file could not be written or the operator gave
// up waiting for another station's lock.  A database error
// ends the program through the fatal report.
bool WriteNotesFile(const wxString& path);
// Stores the whole file as cont_Notes.  Nothing is stored unless the file was
// read back whole.  False when it was not, when the database has no contest
// row to hold them (the notes stay in the file) or the lock was given up.
bool StoreNotesFile(const wxString& path);
