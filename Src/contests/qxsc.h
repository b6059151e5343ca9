// The 80 m sprint (contest 4, tag QX): its rules as plain functions.
//
// A short sprint on 80 m.  The exchange is a signal report and a serial
// number (the shell's NextSerial).  The entry category decides the modes:
// CW only, phone only, or both ("Mixed").  A station may be worked once per
// mode: a repeat needs an earlier counting contact of the same base call in
// exactly the same mode (duplicates and contacts that do not count block
// nothing).  Working the own call is no contact ("I"); stations outside VK
// count, the grid only warns about them.  A counting CW contact is worth 2
// points, any other 1; the score sums the points of the counting contacts.
//
// Log QSO, the grid painter, the statistics collector and the re-score case
// all call these functions.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <memory>
#include <wx/string.h>
#include <cstdint>
#include <optional>
#include <vector>

struct ContestDescriptor;

class wxSQLite3Database;
class StatCollector;
struct ScanTable;
struct ScanContext;

inline constexpr int QxContestNumber = 4;
inline constexpr const char* QxSourceName = "qxsc";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout QxReviewLayout();

// The entry categories the sprint's output dialog offers: "CW ", "Phone",
// "Mixed".
extern const char* const QXCategoryList[3];

// ---------------------------------------------------------------------------
// Entry controls (the core of the panel's CreateCtrls).

// The mode labels of a category: "Mixed" "CW " and "SSB", "Phone" "SSB",
// any other (a CW entry) "CW ".
std::vector<wxString> QxCategoryModes(const wxString& category);

struct QxSetup {
    std::vector<wxString> bands;  // " 80 m "
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 0;
    int modeSel = 0;      // ContestModeSel: 1 for "CW ", else 0
    wxString sentReport;  // "599" or "59"
    wxString infoLine;    // the next serial as the information line shows it
};
// What the set-up builds from the record: the one band, the category's
// modes with the stored mode selected when the list holds it (compared
// without regard to case), else the first; writes back cf_Band, cf_CurMode
// and the band's entry of cf_BandMode, and sets the shell's ContestModeSel
// from the selected mode.
QxSetup QxSetupControls(ContestConfig& record);

// ---------------------------------------------------------------------------
// Rules.

// Points of a counting contact: 2 when the mode begins with "C", else 1.
int QxPoints(const wxString& mode);

// Whether a base call lies outside VK: more than one character and its
// first two are not in VkPrefixList.  Such calls count; the grid warns.
bool QxOutsideVk(const wxString& baseCall);

// The station's own base call (cf_BaseCall, trailing blanks removed).
wxString QxOwnBaseCall();
// Whether a base call is the own one (working oneself is no contact).
bool QxIsOwnCall(const wxString& baseCall, const wxString& ownBaseCall);

// The verdict on a contact with the station `homeSign` in `mode` from the
// log as it is: a duplicate when a counting contact of that station in
// exactly that mode is stored; "does not count" for the own call.
QsoStatus QxJudge(wxSQLite3Database& db, const wxString& homeSign, const wxString& mode,
                  const wxString& ownBaseCall);

struct QxTotals {
    int qsos = 0;
    std::int64_t points = 0;
};
// The counting contacts and their points.
QxTotals QxScore(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown = nullptr);
// The score box: "QSOs    Pnts.\n%4d   %7d".
wxString QxScoreText(const QxTotals& totals);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

// Received report and serial ("ERR: Invalid/NO Rcvd Report/serial no/city
// code!", focus 346), a call of at least four characters ("ERR: Invalid/NO
// Callsign!", 344).  The sent report is not judged.
EntryCheck QxCheckEntry(const EntryFields& entry);

// Checks, judges and stores the contact; on storing, NextSerial advances and
// `serialText` holds the information line.
LogResult LogQX(const EntryFields& entry, wxString* serialText = nullptr);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct QxGridInput {
    wxString callText;
    wxString mode;
    int tableOrder = -1;  // 0 "Call", 1 "Time", -1 no box
    int rowCount = 1;
    TextWidth width;
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

struct QxGridModel {
    int entryStatus = 0;  // QXEntryStatus: 1 duplicate, -1 own call
    bool callEntered = false;
    wxString enteredBase;
    std::vector<GridCell> cells;
    GridPage page;  // the cells when they are not all made
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<LoggedContact> otherContacts;  // of exactly the typed base call
    std::optional<int> entryStatusColour;      // 5 duplicate, 6 outside VK or own call
    Colours modeColours;
    bool beep = false;
    bool showScore = false;
    QxTotals totals;
    wxString scoreText;
};

QxGridModel QxGrid(wxSQLite3Database& db, const QxGridInput& input);
// The same on the shared connection; database errors go to ReportException.
QxGridModel QxGrid(const QxGridInput& input);
GridCell QxGridCell(const LoggedContact& contact, const TextWidth& width);

// ---------------------------------------------------------------------------
// Statistics and re-score.

// The hourly bins (StatCanvas::StatQXHours): points summed, the band choice
// "All" or a label (only the six HF bands count), period 10, 0, 0, 12.
std::unique_ptr<StatCollector> StatQXCollector(const wxString& choice);

// The re-score case: marks "I" and "D" and writes the points of the
// counting contacts.
void ScanQxCase(ScanTable& table, const ScanContext& context);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> QxFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& SprintDescriptor();

// The saver of the contest's editor form.
bool QxSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
