// Importing an ADIF file into the log of the current contest: the file is
// read as a stream, each record matched on base call, band and contact time
// through a key set of the log and written as it is read, all in one
// transaction, after which the log is re-scored and the counts shown.
#pragma once

#include "core/import_progress.h"
#include "exchange/adif_reader.h"

#include <wx/string.h>
#include <wx/wxsqlite3.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ContestDescriptor;

// A set of 64-bit hashes of keys, eight bytes a key: a hash that is not in
// the set says that its key is new; one that is there says that the key may
// be known (the caller looks it up).
class KeyHashSet {
public:
    static std::uint64_t Hash(const std::string& key);
    void Reserve(std::size_t count);
    // False when the hash was there already.
    bool Insert(std::uint64_t hash);
    bool Contains(std::uint64_t hash) const;
    std::size_t Size() const { return size_; }

private:
    std::size_t Slot(std::uint64_t hash) const;
    std::vector<std::uint64_t> slots_;  // 0 is an empty slot
    std::size_t size_ = 0;
};

// What the import does with a record that matches a stored contact.
enum class AdifMatch { Skip = 0, Replace = 1, Import = 2 };

struct AdifImportCounts {
    int inFile = 0, rejected = 0, duplicate = 0, imported = 0, replaced = 0, unknownData = 0;
};

struct AdifImportOptions {
    const ContestDescriptor* contest = nullptr;  // the contest the log is of (always set)
    AdifMatch match = AdifMatch::Skip;
    // Memorial VHF-UHF contest importing a VHF-UHF field-day file: a record
    // whose base call already has a contact on its band on its date is
    // dropped.
    bool sameDayRule = false;
    std::int64_t nowSeconds = 0;
    // The file is this program's export (its PROGRAMID): the worked country
    // a record carries is stored as the export's log had it.  Other
    // programs name countries their own way, so theirs are not taken.
    bool carriedCountries = false;
    // Told the contacts written so far and all of them; false stops the
    // import (ImportCancelled).
    ImportProgress progress;
};

// Writes contacts into contLog of `db` one at a time, inside a write
// transaction the caller holds: a record that matches a stored contact (or
// one this import wrote) is skipped or replaces it, the others are inserted
// with keys counting down below the smallest stored key.
class AdifLogWriter {
public:
    // Reads the log's key set when the matching needs it.
    AdifLogWriter(wxSQLite3Database& db, const AdifImportOptions& options);
    void Add(const AdifContact& contact);
    // The counts (those of the file from `read`) once every contact was
    // added; in the memorial VHF-UHF contest the activated locators are
    // brought up to date.
    AdifImportCounts Finish(const AdifLog& read);

private:
    // The stored contacts (sql_rowId) whose base call, band and contact time
    // are these.
    std::vector<long long> Matching(const wxString& homeSign, const wxString& band, const wxString& when);
    // Whether a stored contact has this base call and band on this date.
    bool SameDay(const wxString& homeSign, const wxString& band, const wxString& date);

    wxSQLite3Database& db_;
    const AdifImportOptions& options_;
    bool locators_;
    std::int64_t key_ = 0;
    wxSQLite3Statement insert_, remove_, matching_, sameDay_;
    // Hashes of the match keys (base call, band, contact time) and of the
    // day keys (base call, band, date) in the log: only a key whose hash is
    // there is looked up in the log.
    KeyHashSet held_, days_;
    AdifImportCounts counts_;
};

// Writes the contacts of `log` into contLog of `db` in one transaction
// (AdifLogWriter).  Any error, or Cancel through the progress, rolls the
// whole import back and is thrown (wxSQLite3Exception, ImportCancelled);
// the log is then as it was.
AdifImportCounts ImportAdifLog(wxSQLite3Database& db, const AdifLog& log, const AdifImportOptions& options);

// The locator rule of the locator contests: a worked locator that is not
// already the comment's first word goes in front of it.
wxString AdifCommentWithLocator(const wxString& comment, const wxString& grid);

// The counts message, with the rejected records listed under it (at most
// `listed` of them, then how many more of all the counts' rejected).
wxString AdifCountsMessage(const AdifImportCounts& counts, const std::vector<AdifReject>& rejects,
                           std::size_t listed = 20);

// The whole import as the dialog's button runs it.
struct AdifImportRequest {
    wxString path;           // as typed
    AdifMatch match = AdifMatch::Skip;
    bool vhfUhfChosen = false;  // "Import from?:" is "VHF-UHF" (memorial VHF-UHF contest only)
    // The file read so far; false is the operator's Cancel (nothing stored).
    ImportProgress progress;
    // The re-score after the import; RunScanDups of the contest when empty.
    std::function<void()> rescore;
};

enum class AdifImportOutcome {
    CannotOpen,  // the file could not be read (no regular file, too large); a message named it
    Refused,     // the operator refused a file of another contest
    NoHeader,    // no <eoh>: the message said so
    Cancelled,   // the operator pressed Cancel, or stopped waiting for another station: nothing stored
    Imported,    // written, re-scored and the counts shown
    Changed,     // the file read otherwise while it was stored (said): nothing stored
};

struct AdifImportRun {
    AdifImportOutcome outcome = AdifImportOutcome::CannotOpen;
    AdifImportCounts counts;
    std::vector<AdifReject> rejects;
};

// Asks and tells through the asker in force; uses the shell's contest and
// record and the shared connection.  The file is read three times as a
// stream (how its text is written, its header, its records), never whole.
// A database error other than a busy database that the operator does not
// retry is thrown after the rollback.
AdifImportRun RunAdifImport(const AdifImportRequest& request);
