// Serial numbers the station sends: which sequence a station keeps (one for
// the whole log, or one per band), where the sequence stands in the log, and
// the rules of the "Set Serial Number" dialog.  The dialog window and the
// frame read their controls, call these and show what they return.
#pragma once

#include "core/config_record.h"
#include "core/entry_rules.h"

#include <wx/string.h>
#include <climits>
#include <cstdint>
#include <optional>

class wxSQLite3Database;

// The band handler reads the band's sequence with cf_MultiOp above 0 where
// the rules say so, and with transmitterBandSerials and two transmitters
// (cf_NmbrTx above 0).
bool BandChangeReadsSerial(const EntryRules& rules, const ContestConfig& record);

// Recall, clear and the dialog read the sequence of the selected band when
// cf_MultiOp is above 0, or with transmitterBandSerials and two
// transmitters; otherwise the whole log.
bool SerialSequencePerBand(const EntryRules& rules, const ContestConfig& record);

// Where a band's sequence starts when the band has no contact yet: with
// transmitterBandSerials and two transmitters band-box index x 2000 + 1000
// (9000 when that reaches 10000); every other case 0.
std::int32_t EmptyBandSerial(const EntryRules& rules, const ContestConfig& record, int bandIndex);

// The highest leading number of sql_nmbSent (on `band` when it is given,
// else in the whole log), whatever the contact times, LastSerial for a
// number past it; nothing when there is no such contact or no contLog
// table.  Throws wxSQLite3Exception.
std::optional<std::int32_t> LastSentSerial(wxSQLite3Database& db, const wxString* band);

// The highest number a station sends: its sequence holds there (it never
// turns negative).
inline constexpr std::int32_t LastSerial = INT32_MAX;

// The number sent after `sent`: one more, held at LastSerial.
std::int32_t SerialAfter(std::int32_t sent);

// Whether `serial`, about to be sent on `band`, is LastSerial and LastSerial
// was sent already in its sequence (stored in the log, or noted since the
// log was opened): the contact is refused, as a number is never sent twice.
// Throws wxSQLite3Exception.
bool SerialsUsedUp(wxSQLite3Database& db, const EntryRules& rules, const ContestConfig& record, const wxString& band,
                   std::int32_t serial);

// A contact of the open log was stored with `serial` on `band`: a number
// once sent is never sent again, even when its contact is deleted.  The
// numbers noted belong to the contest folder and contest open when noted.
void NoteSentSerial(const wxString& band, std::int32_t serial);

// The next number to send: one more than the highest number already sent
// in the sequence (stored in the log, or noted since the log was opened), or
// EmptyBandSerial + 1 when the sequence has none; read with the shared
// connection.  A database error ends the program through ReportException
// with `sourceName`; waiting for another station that the operator cancels
// gives nothing.
std::optional<std::int32_t> NextSerialFromLog(const EntryRules& rules, const ContestConfig& record, const wxString& band,
                                              int bandIndex, bool perBand, const wxString& sourceName);

// ---------------------------------------------------------------------------
// The "Set Serial Number" dialog.

// The second heading "on the Selected Band" is shown for a station with one
// sequence per band (cf_MultiOp above 0).
bool SerialDialogShowsBandHeading(const ContestConfig& record);

// How Save ends.
enum class SerialSave {
    Cancelled,  // no positive number: the dialog ends with 5101, nothing stored
    Stored,     // cf_NextSerial holds the number: the dialog ends with 5100
    KeepOpen,   // the operator refused the warning: the entry keeps its text
};
inline constexpr int SerialDialogSaved = 5100;
inline constexpr int SerialDialogCancelled = 5101;

// Save: the leading number of the entry; below the last number already sent
// in the sequence (of `band` when cf_MultiOp is above 0) the operator is asked
// first (after the database was given back).  A database error ends the
// program through ReportException with the source name "serial".
SerialSave SaveSerialEntry(const wxString& entryText, const wxString& band);

// After the dialog ended with 5100: NextSerial := cf_NextSerial; returns the
// text the first information line shows, as `shown` says.
wxString AcceptSetSerial(SerialShown shown);
