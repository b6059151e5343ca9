#include "core/serial_rules.h"

#include "core/asker.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/command_rule_texts.h"
#include "core/entry_rules.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>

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
    const std::int32_t start = bandIndex * 2000 + 1000;
    return start >= 10000 ? 9000 : start;
}

std::optional<std::int32_t> LastSentSerial(wxSQLite3Database& db, const wxString* band)
{
    if (!db.TableExists(wxT("contLog")))
        return std::nullopt;
    // Newest first through the time index (the band's part of it); among
    // contacts of one time the one stored last counts.
    wxSQLite3Statement st;
    if (band) {
        st = db.PrepareStatement("SELECT sql_nmbSent FROM contLog WHERE sql_Band = ? "
                                 "ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
        st.Bind(1, *band);
    } else {
        st = db.PrepareStatement("SELECT sql_nmbSent FROM contLog ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
    }
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    if (!rs.NextRow())
        return std::nullopt;
    return static_cast<std::int32_t>(LeadingInteger(rs.GetAsString(0)));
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
            return (last ? *last : EmptyBandSerial(rules, record, bandIndex)) + 1;
        } catch (const ContestDbCancelled&) {
            return std::nullopt;
        } catch (const wxSQLite3Exception& e) {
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
    std::int32_t last = 0;
    for (;;) {
        try {
            ContestDbUse use;
            if (const auto found = LastSentSerial(use.db(), record.cf_MultiOp > 0 ? &band : nullptr))
                last = *found;
            break;
        } catch (const ContestDbCancelled&) {
            return SerialSave::KeepOpen;  // nothing read: nothing stored
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("serial"), __LINE__);
        }
    }

    if (n < last &&
        CurrentAsker().Ask(T(command_texts::SerialWarning), T(command_texts::SerialWarningCaption),
                           AskYesNo | AskIconInformation) != Answer::Yes)
        return SerialSave::KeepOpen;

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
