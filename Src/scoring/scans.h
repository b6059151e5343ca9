// The re-scoring pass ScanDups, without its progress dialog.
//
// The pass scores the stored log again by the rules of a contest: it clears
// the ten scoring columns of the band selection ("All" or one band label,
// compared exactly), lets the contest's case mark repeats ("D") and contacts
// that do not count ("I") and write points and keys, and stores the result.
// The whole pass is one write transaction: the rows are read, scored in
// memory and written back (only the rows whose values change) before one
// commit, so a failure leaves the log as it was, never half re-scored.
//
// Each case calls the same rule functions as the contest's live logging, so a
// log scored contact by contact and then re-scored keeps every status and
// point.  The dispatch is a switch on the contest number in scans.cpp; a
// contest whose case is not there leaves the log untouched.
#pragma once

#include "contests/contest_frame.h"

#include <wx/datetime.h>
#include <wx/string.h>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class wxSQLite3Database;
struct sqlite3;

// The scoring columns the pass clears to a single blank, in this order.
enum ScanColumn {
    ScanStatus,
    ScanPoints,
    ScanMultpl,
    ScanALctr4,
    ScanNALctr,
    ScanWLctr4,
    ScanNWLctr,
    ScanNCtry,
    ScanNPref,
    ScanHeading,
    ScanColumnCount
};
// Column names of ScanColumn.
extern const char* const ScanColumnNames[ScanColumnCount];

// One contact in the pass's memory.  Texts are the stored UTF-8 bytes (a NULL
// reads as the empty text).
struct ScanRow {
    std::int64_t rowId = 0;
    std::string callSign, homeSign, band, mode, zDTime;
    // The worked operator's name and the exchanges, for the cases that
    // check them again.
    std::string name, nmbSent, rptRcvd, nmbRcvd;
    // The activated locator and the transmitter power (the locator contests).
    std::string aLctr, txPower;
    // The worked country and continent; a case that fills them in sets
    // countryFilled, and both are written back.
    std::string country, contnt;
    bool countryFilled = false;
    std::array<std::string, ScanColumnCount> value;  // as the pass leaves them
    bool selected = true;  // in the band selection (cleared and written back)
    std::size_t storedAt = 0;  // where its scoring columns as read lie in ScanTable::stored
    // Bit c: scoring column c was stored as NULL or as another type than
    // text, so that it reads as a text it does not hold.
    unsigned storedNotText = 0;
};

struct ScanTable {
    std::vector<ScanRow> rows;
    // The scoring columns of every row as read, row after row, each as its
    // length (four bytes) and its bytes: one block instead of ten texts a row.
    std::string stored;

    // The scoring columns of a row as read.
    std::array<std::string_view, ScanColumnCount> Stored(const ScanRow& row) const;
    // One of them as a text.
    wxString StoredText(const ScanRow& row, int column) const;
};

// What a case knows besides the rows.
struct ScanContext {
    int contest = 0;
    wxString band;          // the selection as given
    bool allBands = true;   // the selection is exactly "All"
    wxString ownBaseCall;   // cf_BaseCall, trailing blanks removed
    LocalZone zone = LocalZone::Machine();
    // The VHF-UHF field day's best-hours period: only contacts from its start
    // minute (seconds dropped) for eight hours are scored.
    bool period = false;
    std::int64_t periodStart = 0;  // minutes since 1970
    std::function<void()> pulse;  // one step of progress per scored contact
    // The pass's connection, inside its transaction (what a one-band run
    // reads of the other bands).
    wxSQLite3Database* db = nullptr;

    void Pulse() const
    {
        if (pulse)
            pulse();
    }
};

// The dialog's side of the pass.  `begin` comes once before the first row is
// read, with the title and message of the dialog; `step` with the rows
// scored so far and the rows of the selection, at most every
// ScanProgressIntervalMs and once at the end.  Both run on the thread of the
// pass, inside its transaction: they must not touch the contest database.
struct ScanProgress {
    std::function<void(const wxString& title, const wxString& message)> begin;
    std::function<void(int done, int total)> step;
};
inline constexpr int ScanProgressIntervalMs = 50;

namespace texts {
inline constexpr const char* ScanTitle = "Recalculating...";
inline constexpr const char* ScanMessage = "PLEASE WAIT, recalculating score...";
// Trans-Tasman Low Bands names the bands it works on.
inline constexpr const char* TtScanTitle = "SCORE RECALCULATION...";
inline constexpr const char* TtScanAllBands = "Processing  ALL  bands . . .";
inline constexpr const char* TtScanOneBand = "Processing  %s  band . . .";
inline constexpr const char* TtScanWait = " Please wait. . .";
// The locator contests' tail, and the VHF-UHF field day's period.
inline constexpr const char* LcScanWait = "Please wait. . .";
inline constexpr const char* VuScanPeriod = "Processing  ALL  bands . . .Starting  %.02d:%.02d";
}  // namespace texts

// The progress dialog's title and message for a contest and band selection.
struct ScanDialogText {
    wxString title, message;
};
ScanDialogText ScanDialogTexts(int contest, const wxString& band);

enum class ScanOutcome {
    Rescored,   // the case ran and its result is stored
    NoCase,     // the contest has no case (or is the station log): nothing read or written
    NoLog,      // there is no contact table
    Cancelled,  // the operator stopped waiting for another station's lock
};

// The pass.  A busy database offers a retry of the whole pass; any other
// database error rolls the pass back and goes to ReportException ("scans"),
// which reports it and ends the program.
// A period limits the VHF-UHF field day's case to the eight hours from its
// start (UTC, seconds dropped); the other contests ignore it.
struct ScanPeriod {
    bool on = false;
    wxDateTime start;
};
ScanOutcome RunScanDups(int contest, const wxString& band, const ScanProgress& progress = {},
                        const ScanPeriod& period = {});

// The multiplier pass: points and first-contact keys of the counted
// contacts, by the contest's rules.  A dispatch on the contest number; a
// contest without a row leaves the rows as they are.  Only the first
// character of the mode selection is used ("C" or "P" by the contests that
// score one mode at a time; "Mix" all).
void RunScanMults(int contest, ScanTable& table, const ScanContext& context, const wxString& modeSelection);
// Whether the multiplier pass has a row for the contest.
bool HasScanMults(int contest);
// The multiplier pass on its own (the Cabrillo dialog): clears the points
// and keys of the band selection and writes them again, in one transaction.
ScanOutcome ScanMults(int contest, const wxString& band, const wxString& modeSelection);

// Whether the contest number has a case here.
bool HasScanCase(int contest);

// --- Parts of the pass, for the cases and the tests -----------------------

// Reads the contacts of the selection ("All": every row) in rowid order.
// The SQLite handle under a connection, for readers that take the bytes
// straight from SQLite.
sqlite3* HandleOf(wxSQLite3Database& db);

ScanTable LoadScanTable(wxSQLite3Database& db, const wxString& band, bool allBands);
// Sets every scoring column of the selected rows to a single blank.
void ClearScanValues(ScanTable& table);
// Takes the selected rows whose stored call can be no call sign
// (IsPossibleCallSign) out of the table, marked "I" with the rest of their
// values as they are: a case scores the log as if they had never been
// logged, as Log QSO would have refused them.  RestoreRows puts them back
// to be written with the others.
std::vector<ScanRow> SetAsideNoCallRows(ScanTable& table);
void RestoreRows(ScanTable& table, std::vector<ScanRow>&& rows);
// Writes the selected rows whose values differ from what was read; returns
// the number of rows written.  The comparison is exact: a column stored
// empty, as NULL or as anything but text differs from a blank, so that
// after the write every column holds exactly the pass's text.  Runs inside
// the caller's transaction.
int WriteScanTable(wxSQLite3Database& db, const ScanTable& table);
