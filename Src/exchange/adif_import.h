// Importing an ADIF file into the log of the current contest: the contacts
// are planned in memory (matched on base call, band and contact time
// through a key set of the log), then written in one transaction, after
// which the log is re-scored and the counts shown.
#pragma once

#include "exchange/adif_reader.h"

#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <vector>

class wxSQLite3Database;

// What the import does with a record that matches a stored contact.
enum class AdifMatch { Skip = 0, Replace = 1, Import = 2 };

struct AdifImportCounts {
    int inFile = 0, rejected = 0, duplicate = 0, imported = 0, replaced = 0, unknownData = 0;
};

struct AdifImportOptions {
    int contest = 0;
    AdifMatch match = AdifMatch::Skip;
    // Memorial VHF-UHF contest importing a VHF-UHF field-day file: a record
    // whose base call already has a contact on its band on its date is
    // dropped.
    bool sameDayRule = false;
    std::int64_t nowSeconds = 0;
    // Told the steps done so far and all steps (each accepted record is
    // planned, then written).
    std::function<void(int done, int total)> progress;
};

// Writes the contacts of `log` into contLog of `db` in one transaction:
// Replace's deletions, the inserts (keys counting down below the smallest
// stored key) and, in the memorial VHF-UHF contest, the activated
// locators.  Any error rolls the whole import back and is thrown
// (wxSQLite3Exception); the log is then as it was.
AdifImportCounts ImportAdifLog(wxSQLite3Database& db, const AdifLog& log, const AdifImportOptions& options);

// The locator rule of the locator contests: a worked locator that is not
// already the comment's first word goes in front of it.
wxString AdifCommentWithLocator(const wxString& comment, const wxString& grid);

// The counts message, with the rejected records listed under it (at most
// `listed` of them, then how many more).
wxString AdifCountsMessage(const AdifImportCounts& counts, const std::vector<AdifReject>& rejects,
                           std::size_t listed = 20);

// The whole import as the dialog's button runs it.
struct AdifImportRequest {
    wxString path;           // as typed
    AdifMatch match = AdifMatch::Skip;
    bool vhfUhfChosen = false;  // "Import from?:" is "VHF-UHF" (memorial VHF-UHF contest only)
    std::function<void(int done, int total)> progress;
    // The re-score after the import; RunScanDups of the contest when empty.
    std::function<void()> rescore;
};

enum class AdifImportOutcome {
    CannotOpen,  // the file could not be read; a message named it
    Refused,     // the operator refused a file of another contest
    NoHeader,    // no <eoh>: the message said so
    Cancelled,   // the operator stopped waiting for another station
    Imported,    // written, re-scored and the counts shown
};

struct AdifImportRun {
    AdifImportOutcome outcome = AdifImportOutcome::CannotOpen;
    AdifImportCounts counts;
    std::vector<AdifReject> rejects;
};

// Asks and tells through the asker in force; uses the shell's contest and
// record and the shared connection.  A database error other than a busy
// database that the operator does not retry is thrown after the rollback.
AdifImportRun RunAdifImport(const AdifImportRequest& request);
