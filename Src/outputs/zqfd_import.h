// Reading a field-day listing (the band pages of the LogToSubmit file, or
// any text with rows of that layout) back into the contest log.
//
// A contact row is found by its fixed columns: eight blanks, the time
// "HH:MM" (":" at column 10), a band label of the listing in columns 13 to
// 18 (">300.G" touches the time), the mode in columns 19 to 23, then the
// call from column 27 padded to 14 characters (a call of 14 or more runs
// into the sent exchange: such a row is skipped), the sent exchange padded
// to 10 and the received one padded to 8 (a longer exchange pushes the rest
// to the right), the score columns and, on VHF-UHF, the worked locator.
// Phone rows (SSB, FM, AM) have two-character reports, the others three.
// A row of hour 00 lies on the day after the contest's start date.
//
// Every other line (summary sheet, page heads and feet, totals, the
// six-hour cut) is passed over.  A line that has ":" at column 10 but is no
// sound row is skipped with its reason.  The whole file is checked, a line
// at a time, before anything is stored, and the rows go in with one
// transaction as the file is read again.
#pragma once

#include "core/contact_store.h"
#include "core/import_progress.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class wxSQLite3Database;
struct ContestDescriptor;

// A line that looked like a contact row but cannot be imported.
struct ZqSkippedLine {
    int number = 0;  // counted from 1
    wxString reason;
};

struct ZqImportPlan {
    // zDTime, Mode, Band, iBand, callSign, homeSign, Status, the exchanges,
    // ALctr and Name (the worked locator); the other columns empty.
    std::vector<ContactRow> rows;
    std::vector<ZqSkippedLine> skipped;  // the first ones, at most the reader's bound
    int rowCount = 0;      // the contact rows of the file
    int skippedCount = 0;  // all the skipped lines
};

// The longest line of a contact row, in bytes: a longer one is skipped.
inline constexpr std::size_t ZqLongestLine = 64 * 1024;
// The skipped lines kept (and listed); those beyond are only counted.
inline constexpr std::size_t ZqSkippedKept = 100;

// Reads the listing's bytes (single-byte Latin-1, LF or CR LF).  `startDate`
// is the contest's start date "yyyy-mm-dd" (it must be a valid date); a row
// of hour 00 lies on the next day.  `actvLctr` is the station's activated
// locator, stored with every row.
ZqImportPlan PlanZqImport(const std::string& bytes, const wxString& startDate, const wxString& actvLctr,
                          std::size_t skippedKept = ZqSkippedKept);

// The skipped lines, one a line: "Line %d: %s", then how many more of
// `all` there are.
wxString ZqSkippedText(const std::vector<ZqSkippedLine>& skipped, std::size_t all = 0);

// Stores the rows in one transaction, their keys counting down below the
// smallest key in the log through the one key allocator (written back into
// each row's Seq).  `nowSeconds` is the start in a log without keys.
// Throws wxSQLite3Exception, or ImportCancelled when `progress` asks to
// stop; then nothing is stored.
void StoreZqImport(wxSQLite3Database& db, std::vector<ContactRow>& rows, std::int64_t nowSeconds,
                   const ImportProgress& progress = nullptr);

enum class ZqImportOutcome {
    Imported,    // stored, re-scored and reported
    NotRead,     // no path, or the file could not be read: none, no regular file, too large (said)
    NoDate,      // the contest's start date is no date (said); nothing stored
    NoContacts,  // no contact row in the file (said); nothing stored
    Declined,    // "No" to the warning about contacts already logged
    Cancelled,   // the database could not be taken, or Cancel was pressed; nothing stored
    Changed,     // the file read otherwise while it was stored (said); nothing stored
};

// The whole import of the file at `path` into the current contest's log:
// the file read and checked, the warning when the log already holds
// contacts, one transaction, the re-score of the whole log, and the report
// of the count imported and every skipped line.  Questions and messages go
// through the current asker.  `rescore` runs the re-score (contest, band);
// without one the pass runs without a window.  `progress` is told the
// contacts stored; its Cancel rolls the import back.
using ZqRescore = std::function<void(const ContestDescriptor& contest, const wxString& band)>;
ZqImportOutcome ImportZqTextLog(const wxString& path, std::int64_t nowSeconds, int* imported = nullptr,
                                const ZqRescore& rescore = nullptr, const ImportProgress& progress = nullptr);
