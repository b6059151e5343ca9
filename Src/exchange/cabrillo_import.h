// Reading a Cabrillo log (this program's or another logger's) into the
// contest log.  The whole file is checked first, a line at a time; a file
// with any bad line stores nothing, and a sound one goes in with one
// transaction as it is read again.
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

// The contest named by a CONTEST value: this program's own values and the
// common ones of other loggers; 0 when none is known.
int CabrilloContestNumber(const wxString& value);

// One line that cannot be imported.
struct CabrilloBadLine {
    int number = 0;     // counted from 1
    wxString reason;
};

struct CabrilloReadResult {
    bool contestLine = false;  // a CONTEST: line was there
    wxString contestValue;     // its value, trimmed ("" when none)
    int contestNo = 0;         // CabrilloContestNumber of it
    std::vector<ContactRow> rows;  // zDTime, Mode, Band, iBand, Freq, callSign, homeSign, Status and the exchanges
    std::vector<CabrilloBadLine> bad;  // the first ones, at most the reader's bound
    int badCount = 0;                  // all the bad lines
    int contacts = 0;                  // the contacts of the file
};

// The longest line of a contact, in bytes: a longer one is a bad line.
inline constexpr std::size_t CabrilloLongestLine = 64 * 1024;
// The bad lines kept (and listed); those beyond are only counted.
inline constexpr std::size_t CabrilloBadKept = 30;

// Reads the file's bytes (single-byte Latin-1, LF or CR LF).  `contest` is
// the current contest, which decides how the exchanges are written.  Lines
// "QSO:" and "X-QSO:", also indented, are contacts; reading stops at
// "END-OF-LOG:".  Contacts of one minute get the seconds 00, 05, 10 .. in
// file order while the minute has at most twelve, otherwise 00, 01, 02 ..;
// a sixty-first contact in one minute is a bad line.
// The file is read a line at a time, twice: once to check every line, once
// more (when all are sound) to make the rows.
CabrilloReadResult ReadCabrillo(const std::string& bytes, const ContestDescriptor& contest,
                                std::size_t badKept = CabrilloBadKept);

// The bad lines as one text, one line each: "Line %d: %s", then how many
// more of `all` there are.
wxString BadLinesText(const std::vector<CabrilloBadLine>& bad, std::size_t most = CabrilloBadKept,
                      std::size_t all = 0);

// The contest name shown in the import question for a contest number
// (UNKNOWN for 0).
wxString CabrilloContestName(int contestNo);

enum class CabrilloImportOutcome {
    Imported,     // stored and re-scored
    NotRead,      // no path, or the file could not be read: none, no regular file, too large (said)
    BadLines,     // bad lines were listed; nothing stored
    Declined,     // "No" to the contest question; nothing stored
    NoContacts,   // a sound file without contacts; nothing stored
    Cancelled,    // the database could not be taken, or Cancel was pressed; nothing stored
    Changed,      // the file read otherwise while it was stored (said); nothing stored
};

// The whole import of the file at `path` into the current contest's log:
// read and check, the contest question, one transaction, then the re-score
// of the whole log.  Questions and messages go through the current asker.
// `imported` receives the number of contacts stored.  `rescore` runs the
// re-score (contest, band); without one the pass runs without a window.
// `progress` is told the contacts stored; its Cancel rolls the import back.
using CabrilloRescore = std::function<void(const ContestDescriptor& contest, const wxString& band)>;
CabrilloImportOutcome ImportCabrilloFile(const wxString& path, std::int64_t nowSeconds, int* imported = nullptr,
                                         const CabrilloRescore& rescore = nullptr,
                                         const ImportProgress& progress = nullptr);
