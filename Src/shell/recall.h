// Recall Last, the recall of the last worked call (F3), Clear and the choice
// of the contact to edit, as operations on the contest database and the
// shell state.  The frame reads its controls, calls these and shows the
// result.
//
// A recalled contact is taken out of the log at once and lives in the entry
// fields until Log QSO stores it again.  It is never lost: the original row,
// value for value, is kept here while the recall is pending, and
// RestorePendingRecall puts it back.  The program's shut-down and its
// fatal-end duties call RestorePendingRecall; only Clear, answered with Yes,
// gives the row up (DiscardPendingRecall).
#pragma once

#include "core/config_record.h"
#include "core/grid_cell_keys.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

struct ContestDescriptor;

// ---------------------------------------------------------------------------
// Recall Last.

struct RecalledContact {
    // The Station Log (27) marks the start of a contact instead
    // (MarkQsoStartTime); nothing else happens then.
    bool markQsoStart = false;
    bool found = false;  // a contact was taken out of the log: disable Recall
                         // Last, View Log, Edit QSO and Config
    // The entry, texts without trailing blanks.  Each field write raises a
    // change event that the fields' handlers ignore; carets go to the end.
    wxString workedType;  // select this item of the worked-type box (when it exists)
    wxString rptSent;     // into the sent report (when it exists), no change event
    bool showSerial = false;  // serial contests: the first information line shows `serialText`
    wxString serialText;
    wxString country;     // QuonFrame::qsoCountry: country " (" continent ")"
    wxString callSign;    // the call field
    wxString received;    // the received field: report followed by number
    wxString name;        // the name field
    wxString band, mode;  // select them in the band and mode boxes; no handler runs
    // In every case: empty both message lines, request a full refresh with
    // `refresh` and give the focus to the call field (it becomes focusField).
    wxString refresh;
};

// Reads the newest contact (of the whole log in contest 1 or for cf_MultiOp 0
// or below, else of `bandLabel`) and deletes exactly that row (by sql_rowId)
// in one transaction.  Sets RecallPending, AutoLogCountdown (2 x cf_AskSave
// when that is above 0), NextSerial (serial contests: the number the contact
// was sent with) and PendingKey (344, in every case).  Nothing to recall, a
// recall already pending, a read-only link to a host database (cf_ReadOnly),
// or waiting for another station cancelled by the operator, changes nothing
// else.  A database error ends the program through ReportException ("quon").
RecalledContact RecallLastContact(const wxString& bandLabel);

// What became of a pending recall at RestorePendingRecall.
enum class RecallRestore {
    Nothing,   // no recall pending (or it was logged again meanwhile)
    Restored,  // the original row is back in contLog
    Failed,    // the database could not take it; it stays pending
};

// Puts a pending recalled contact back into contLog unchanged: every column
// with its stored value and type, sql_Seq and sql_rowId included (a key that
// another row took meanwhile is replaced by a free one), in one transaction.
// RecallPending becomes 0.  Never throws and never reports: it runs at
// shut-down and among the fatal-end duties.
RecallRestore RestorePendingRecall();

// Clear answered with Yes: the recalled contact is given up, RecallPending
// becomes 0.
void DiscardPendingRecall();

// A recall is pending and its row is kept here.  A recall that Log QSO
// stored again (RecallPending 0) is forgotten.
bool HasPendingRecall();

// ---------------------------------------------------------------------------
// F3: the last worked call into an empty entry (contests 5 and 7, single
// operator); the contact stays in the log.

struct LastCallFetch {
    bool found = false;  // write `callSign` into the call field (caret to its end),
                         // request a full refresh with `refresh`, focus the
                         // received field and make it focusField
    wxString callSign;
    wxString refresh;
};
LastCallFetch RecallLastCallSign(const ContestDescriptor& contest);

// ---------------------------------------------------------------------------
// Clear.

struct ClearContext {
    wxString bandLabel;  // the band box's selected label
    int bandIndex = 0;   // its selection
    wxString modeLabel;  // the mode box's selected label (empty: no mode box, counts as "SSB")
    bool hasExchSent = false;
};

struct ClearStep {
    // False: a recalled contact is pending and the operator kept it; give the
    // call field the focus, make it focusField, and do nothing else.
    bool cleared = false;
    // The recall was given up: enable View Log, Edit QSO and Config, and
    // Recall Last when `recallButtonEnabled`.
    bool recallEnded = false;
    bool recallButtonEnabled = true;
    bool countChange = false;  // networked database: QuonFrame::qsoCounter += 1
    // Then: empty the call, received and name fields (no change events),
    // focus the call field (focusField), empty both message lines.
    bool showSerial = false;  // the first information line shows `serialText`
    wxString serialText;
    bool selectWorkedType = false;  // ALARA: select `workedType` in the worked-type box
    wxString workedType;
    bool whiteEntryFields = false;  // VK Shires: call and received fields white again, repainted
    bool emptyInfoLabel = false;    // Oceanic Activity Nights: empty the first information line
    bool writeSent = false;         // the sent report becomes `sentText` (no change event)
    wxString sentText;
    // Then empty QuonFrame::qsoCountry, request a full refresh with `refresh`,
    // focus the call field, reset the Station Log's start marks and remove
    // the notice label.
    wxString refresh;
};

// Clear's decisions.  With a recall pending the operator is asked first
// (a queued Esc is dropped before the question).  Sets PendingKey (344),
// NextSerial (serial contests, from the log), cf_CurMode and ContestModeSel.
// A database error ends the program through ReportException ("quon").
ClearStep ClearEntry(const ContestDescriptor& contest, const ClearContext& context);

// ---------------------------------------------------------------------------
// Edit.

// Edit and the grids' double-click do nothing on a read-only link to a host
// database.
bool EditAllowed(const ContestConfig& record);

enum class EditGrid { None, LogGrid, AllLogGrid };
// Edit QSO (6383) edits from the active window's grid: the logging window's
// (6410) or the all-log window's (6411).  A double-click names its grid.
EditGrid EditGridFor(int id, bool loggingActive, bool allLogActive);

struct EditTarget {
    bool run = false;   // run the editor with `key` (sql_Seq text)
    bool bell = false;  // ring the bell instead
    wxString key;
};
// The logging grid lists `rows` column by column, `rowsPerColumn` to a column.
EditTarget LogGridEditTarget(const GridCellKeys& rows, int row, int column, int rowsPerColumn);
// The all-log grid of `rowCount` rows; `keyOf` gives a row's sql_Seq.
EditTarget AllLogEditTarget(std::size_t rowCount, bool hasSelection, int row,
                            const std::function<wxString(std::size_t)>& keyOf);
