/*
 * Works out which serial number comes next, for one band or the whole log. The highest number sent
 * comes from two places, contLog and a note in memory, so that deleting a contact does not free
 * its number. NoteSentSerial feeds the note, NextSerialFromLog and SerialsUsedUp weigh it together
 * with the log, and SaveSerialEntry looks at the log alone. A number set in the dialog goes to
 * cf_NextSerial first and reaches the shell's NextSerial through AcceptSetSerial.
 */
#include "core/serial_rules.h"

#include "core/asker.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/command_rule_texts.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

bool TwoTransmitterBands(const EntryRules& rules, const ContestConfig& record)
{
    return rules.transmitterBandSerials && record.cf_NmbrTx > 0;
}

}  // namespace

bool BandChangeReadsSerial(const EntryRules& rules, const ContestConfig& record)
{
    if (TwoTransmitterBands(rules, record))
        return true;
    return rules.bandChangeReadsSerial && record.cf_MultiOp > 0;
}

bool SerialSequencePerBand(const EntryRules& rules, const ContestConfig& record)
{
    return record.cf_MultiOp > 0 || TwoTransmitterBands(rules, record);
}

std::int32_t EmptyBandSerial(const EntryRules& rules, const ContestConfig& record, int bandIndex)
{
    if (!TwoTransmitterBands(rules, record))
        return 0;
    // Index 0 starts at 1000, 3 at 7000 and 4 at 9000; 5 would give 11000 and gets 9000 too.
    const std::int32_t start = bandIndex * 2000 + 1000;
    return start >= 10000 ? 9000 : start;
}

std::optional<std::int32_t> LastSentSerial(wxSQLite3Database& db, const wxString* band)
{
    if (!LogTableExists(db))
        return std::nullopt;
    // The cast reads the leading number as LeadingInteger does ("012P" is 12);
    // written as the log's indexes of sent numbers have it, so that the
    // highest is read from their end.
    wxSQLite3Statement st =
        ContestDbStatement(db, band ? wxT("SELECT max(CAST(sql_nmbSent AS INTEGER)) FROM contLog WHERE sql_Band = ?;")
                                    : wxT("SELECT max(CAST(sql_nmbSent AS INTEGER)) FROM contLog;"));
    if (band)
        st.Bind(1, *band);
    // Held in 64 bits, so that a number past the 32-bit range can be compared with LastSerial
    // before it is narrowed.
    std::optional<wxLongLong> highest;
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        // max() over no rows still returns one row, holding NULL, so the null test is what tells
        // an empty sequence.
        if (rs.NextRow() && !rs.IsNull(0))
            highest = rs.GetInt64(0);
    }
    // The result set must be gone first; the reset then ends the read, so that the kept statement
    // is free for its next use.
    st.Reset();
    if (!highest)
        return std::nullopt;
    if (*highest > LastSerial)
        return LastSerial;
    return static_cast<std::int32_t>(highest->GetValue());
}

// Compared before adding, so the sum cannot overflow.
std::int32_t SerialAfter(std::int32_t sent) { return sent < LastSerial ? sent + 1 : LastSerial; }

namespace {

// The highest numbers sent since the log was opened, per band and in all.
struct SentSerials {
    wxString folder;
    int contest = -1;
    std::map<wxString, std::int32_t> perBand;
    std::int32_t highest = 0;
};

SentSerials& SentSerialsOfOpenLog()
{
    static SentSerials sent;
    const ShellState& shell = Shell();
    // A change of folder or contest starts an empty note, so numbers of one log never count in
    // another.
    if (sent.folder != shell.ContestFolder || sent.contest != shell.ContestNumber) {
        sent = SentSerials();
        sent.folder = shell.ContestFolder;
        sent.contest = shell.ContestNumber;
    }
    return sent;
}

}  // namespace

void NoteSentSerial(const wxString& band, std::int32_t serial)
{
    if (serial <= 0)
        return;
    SentSerials& sent = SentSerialsOfOpenLog();
    // A band not noted yet is created with 0, which any serial that gets here exceeds.
    std::int32_t& onBand = sent.perBand[band];
    onBand = std::max(onBand, serial);
    sent.highest = std::max(sent.highest, serial);
}

bool SerialsUsedUp(wxSQLite3Database& db, const EntryRules& rules, const ContestConfig& record, const wxString& band,
                   std::int32_t serial)
{
    // Only LastSerial can be used up, so ordinary numbers cost no database read.
    if (serial < LastSerial)
        return false;
    const bool perBand = SerialSequencePerBand(rules, record);
    const SentSerials& sent = SentSerialsOfOpenLog();
    const auto noted = sent.perBand.find(band);
    // The note is asked first; the log is read only when the note does not settle it.
    if ((perBand ? noted != sent.perBand.end() && noted->second >= LastSerial : sent.highest >= LastSerial))
        return true;
    const std::optional<std::int32_t> last = LastSentSerial(db, perBand ? &band : nullptr);
    return last && *last >= LastSerial;
}

std::optional<std::int32_t> NextSerialFromLog(const EntryRules& rules, const ContestConfig& record, const wxString& band,
                                              int bandIndex, bool perBand, const wxString& sourceName)
{
    // No contest folder: there is no log to read (and no database use).
    if (Shell().ContestFolder.empty())
        return std::nullopt;
    for (;;) {
        try {
            ContestDbUse use;
            const std::optional<std::int32_t> last = LastSentSerial(use.db(), perBand ? &band : nullptr);
            SentSerials& sent = SentSerialsOfOpenLog();
            std::int32_t highest = sent.highest;
            if (perBand) {
                const auto noted = sent.perBand.find(band);
                highest = noted == sent.perBand.end() ? 0 : noted->second;
            }
            if (last)
                highest = std::max(highest, *last);
            // Noted 12 and stored 9 give 13. With neither, a band start of 3000 gives 3001. A
            // stored highest of 0 still counts as a sequence begun, so the next is 1 and not the
            // band start.
            return SerialAfter(highest > 0 || last ? highest : EmptyBandSerial(rules, record, bandIndex));
        } catch (const ContestDbCancelled&) {
            return std::nullopt;
        } catch (const wxSQLite3Exception& e) {
            // Each retry begins with a new ContestDbUse, as the one that failed has already been
            // given back.
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, sourceName, __LINE__);
        }
    }
}

bool SerialDialogShowsBandHeading(const ContestConfig& record) { return record.cf_MultiOp > 0; }

SerialSave SaveSerialEntry(const wxString& entryText, const wxString& band)
{
    const int n = LeadingInteger(entryText);
    if (n < 1)
        return SerialSave::Cancelled;

    ContestConfig& record = Config();
    // Stays 0 when the sequence has no contact, so no positive entry is then questioned.
    std::int32_t last = 0;
    for (;;) {
        try {
            ContestDbUse use;
            if (const auto found = LastSentSerial(use.db(), record.cf_MultiOp > 0 ? &band : nullptr))
                last = *found;
            // Leaving the block gives the database back before the operator is asked below.
            break;
        } catch (const ContestDbCancelled&) {
            return SerialSave::KeepOpen;  // nothing read: nothing stored
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("serial"), __LINE__);
        }
    }

    // A quick Enter keeps the number: No is the default.
    if (n < last &&
        CurrentAsker().Ask(T(command_texts::SerialWarning), T(command_texts::SerialWarningCaption),
                           AskYesNo | AskNoDefault | AskIconInformation) != Answer::Yes)
        return SerialSave::KeepOpen;

    // A number equal to the last one sent gets here without a question. Only the record changes;
    // the shell's number follows in AcceptSetSerial.
    record.cf_NextSerial = n;
    return SerialSave::Stored;
}

wxString AcceptSetSerial(SerialShown shown)
{
    ShellState& shell = Shell();
    const ContestConfig& record = Config();
    shell.NextSerial = record.cf_NextSerial;
    return SetSerialDisplayText(shown, shell.NextSerial, record.cf_PortStn);
}
