// The Station Log (contest 27, tag SL): an everyday log outside any contest,
// as plain functions.
//
// A contact has a call, a sent and a received signal report, a free comment,
// a band, a mode, a start time ("Time On") and an end time ("Time Off").
// There is no exchange number, no duplicate, no points and no multiplier;
// a re-score leaves the log as it is.  The bands fall into two ranges, HF
// (with the WARC bands, 2000 m to 10 m) and V+ (6 m and up), each with its
// own category text, band and mode.  Several contacts may share one start
// time as a net.
//
// Reports are only checked, never refused: a report that does not read as
// one is a question to the operator, who may store it anyway.
#pragma once

#include "contests/contest_edit.h"
#include "contests/contest_frame.h"
#include "core/config_record.h"

#include <wx/string.h>
#include <cstdint>
#include <optional>
#include <vector>

struct ContestDescriptor;

class wxSQLite3Database;

inline constexpr int SlContestNumber = 27;
inline constexpr const char* SlSourceName = "stnlog";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout SlReviewLayout();

// Pixel stops of the logging grid's first seven fields (call, date, time
// on, time off, mode, sent, received); the comment follows.
inline constexpr int SlColumnStops[7] = {75, 145, 195, 245, 285, 335, 385};

// ---------------------------------------------------------------------------
// Band ranges and the entry controls (the core of the panel's CreateCtrls).

extern const char* const SlModes[5];  // "CW ", "SSB", "AM ", "FM ", "DIG"

// The band range a category names: HF when it begins with "H F".
bool SlCategoryIsHf(const wxString& category);
// The bands of a range: the 11 HF labels with the WARC bands, or the first
// 14 labels from 6 m up ("=>1mm" is not offered).
std::vector<wxString> SlBandSet(bool hf);
wxString SlDefaultBand(bool hf);  // " 40 m " or "  2 m "
// A row's range by its MHz label (sql_iBand): HF up to 30, V+ from 30.
bool SlMhzIsHf(const wxString& iBand);
bool SlMhzIsVhf(const wxString& iBand);

struct SlSetup {
    bool hf = true;  // the "Band Range" box: "HF" (else "V+")
    std::vector<wxString> bands;
    int bandSelection = 0;
    std::vector<wxString> modes;
    int modeSelection = 1;
};
// What the set-up builds, from the record: the range of cf_Category, the
// stored band when the range lists it (else the range's default) and the
// stored mode (else "SSB"); writes back cf_Band and cf_CurMode and clears
// cf_TimeToGo.
SlSetup SlSetupControls(ContestConfig& record);

// ---------------------------------------------------------------------------
// Reports.

// RST (three digits) in "CW " and "DIG", RS (two digits) otherwise.
bool SlModeTakesRst(const wxString& mode);
// Whether a report reads as one for the mode: the text before the first
// "+" (57+20 is tested as 57) has exactly two or three digits, readability
// 1-5, strength 1-9 and tone 1-9.  A sign or a letter fails.
bool SlReportValid(const wxString& report, const wxString& mode);

// ---------------------------------------------------------------------------
// Log QSO (the core of the panel's LogQso).

struct SlEntry {
    wxString callText, sent, rcvd, comment;
    wxString band, mode;
    wxString freqText;                 // ContactFreqText of the rig
    wxString manualDate, manualTime;   // the contact's end: the entry screen's manualDate / manualTime
    wxString startDate, startTime;     // QuonFrame::qsoStartDate / qsoStartTime (may be empty)
    wxString startSecs;                // QsoStartSecs: the running net's key ("" outside a net)
};

struct SlLogResult {
    bool stored = false;
    int pendingKey = 0;         // 344 call, 345 sent, 346 received (also in Shell().PendingKey)
    bool focusCall = false;     // the call was refused, or the operator said No to the call question
    wxString msgLine1;          // the first message line ("ERR: Invalid/NO Callsign!")
    bool consumeStart = false;  // outside a net: the start mark is used up
    bool countQso = false;      // add one to the frame's logged-contact counter
    std::int64_t rowId = 0;
    wxString seq;
};

// The contact's columns, in the order they are stored; every other column
// of contLog stays NULL.  `seq` goes into sql_Seq.
std::vector<ContactColumn> SlContactColumns(const SlEntry& entry, const wxString& seq);
// The start time: the start date and time, each part that is blank taken
// from the end time.
wxString SlStartTime(const wxString& startDate, const wxString& startTime, const wxString& endTime);

// Checks (questions through the Asker), then stores the contact in one
// transaction.  An empty call stores nothing and asks nothing; a call that
// can be no call sign is refused (CheckCallSign) without a question; a
// call of another shape than arCall::IsValid's is stored only when the
// operator answers Yes to "Save anyway?", whose default is No.
SlLogResult LogSL(const SlEntry& entry);

// ---------------------------------------------------------------------------
// Live grid (the core of the panel's PaintGrid).

struct SlGridInput {
    wxString callText;    // the call field
    wxString category;    // cf_Category: the band range
    wxString band;        // the band box's label
    wxString mode;        // the mode box's label
    int tableOrder = -1;  // 0 "Call", 1 "Time", -1 no box
    int rowCount = 1;     // QuonFrame::gridRowCount
    // While the logging window paints: what the log left behind is read
    // as last known (LastKnownKeptGroups); none elsewhere.
    LastKnownKeptGroups* lastKnown = nullptr;
};

// One contact as the grid and the boxes read it.
struct SlContact {
    wxString seq, callSign, homeSign, band, iBand, mode, bDTime, zDTime, rptSent, rptRcvd, name;
};

// Counters per position in the range's band list.
struct SlCounts {
    int all = 0;  // contacts of the range taken into the listing
    std::vector<int> total, cw, ssb, fm, dig;
    SlCounts() = default;
    explicit SlCounts(std::size_t bands) : total(bands), cw(bands), ssb(bands), fm(bands), dig(bands) {}
    // Counts one contact of band position `at` (no band position: only "All").
    void Add(int at, const wxString& mode, int n = 1);
};

// The grid's columns are as wide as the window, so one shows at a time: a
// model holds the contacts of the column the grid opens on and the one
// beside it; the others are read as they are scrolled into view.
inline constexpr int SlWindowColumns = 2;

struct SlGridModel {
    bool callEntered = false;
    wxString typedBase;
    bool hf = true;
    std::vector<SlContact> shown;     // the grid's contacts, in grid order
    std::vector<bool> dateShown;      // per shown contact: its date is written
    // A listing longer than the grid's window: `shown` holds the contacts
    // from grid index `first` on, `total` are listed, and `contactsAt(first,
    // count)` reads others anew (shared connection) when they come into
    // view.  Else `total` is 0 and `shown` holds them all.
    std::size_t first = 0, total = 0;
    std::function<std::vector<SlContact>(std::size_t first, std::size_t count)> contactsAt;
    int columns = 1;
    std::optional<GridPosition> currentCell;
    std::vector<SlContact> others;    // earlier contacts of exactly the typed base call
    SlCounts counts;                  // no call typed only (the summary and the count box)
    int bandIndex = -1;               // the band box's band in the range list
    Colours modeColours;              // the entry fields
};

// Reads the log and builds what the painter shows.
SlGridModel SlGrid(wxSQLite3Database& db, const SlGridInput& input);
// The same on the shared connection; database errors go to ReportException.
SlGridModel SlGrid(const SlGridInput& input);

// Which of the listed contacts show their date (first 10 characters of the
// start time): the first of every column, one that differs from the last
// date written, and every fifth line after a written one.
std::vector<bool> SlDatesShown(const std::vector<SlContact>& shown, int rowCount);

// The text of one grid cell: each field padded with blanks until the line
// reaches the field's stop, then the comment.
wxString SlGridLine(const SlContact& contact, bool showDate, const TextWidth& width);
// The label of every grid column, built the same way from the labels.
wxString SlColumnHeader(const TextWidth& width);
// Appends blanks until the text is at least `pixels` wide.
wxString SlPadToPixels(const wxString& text, int pixels, const TextWidth& width);

// The mode colour of a grid cell and of the entry fields: CW cyan, FM light
// green, DIG light blue; SSB and AM keep white.
std::optional<RgbColour> SlModeColour(const wxString& mode);
Colours SlEntryColours(const wxString& mode);

// The "Contacts Summary:" box: one line per band of the range, the band box's
// band marked "=>".
std::vector<SummaryLine> SlSummary(const SlCounts& counts, bool hf, const wxString& currentBand,
                                   const TextWidth& width);
// The count box: "QSOs\n All        Band.\n%4d       %4d".
wxString SlCountText(int all, int bandTotal);

// The other-contacts box: the line of one contact (with its line feed) and
// its comment line ("Cmnt: ..." and a line feed; empty without comment).
wxString SlOtherContactLine(const SlContact& contact, const TextWidth& width);
wxString SlOtherCommentLine(const SlContact& contact);

// The kept groupings the first logging grid reads (counted ahead at the start).
std::vector<KeptGrouping> SlFirstGridGroupings();

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& StationLogDescriptor();

// The saver of the contest's editor form.
bool SlSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
