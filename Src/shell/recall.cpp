/*
 * Takes the newest contact out of contLog for correction and keeps its whole row in memory until
 * the recall ends. RecallLastContact deletes the row and hands its texts to the caller. After that
 * the contact is logged again, put back by RestorePendingRecall, or given up through
 * DiscardPendingRecall, which ClearEntry calls once the operator agrees. Two things must stay in
 * step: the kept row here and RecallPending in the shell state, where a zero means the kept row is
 * stale and gets dropped. The rest fetches the last call without touching the log, works out what
 * Clear resets, and finds which contact an edit is meant for.
 */
#include "shell/recall.h"

#include "core/asker.h"
#include "core/contact_store.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "shell/command_texts.h"
#include "shell/contest_dispatch.h"
#include "contests/contest_table.h"
#include "contests/entry_dispatch.h"
#include "core/serial_rules.h"
#include "core/shell_state.h"
#include "core/entry_keys.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One stored value, kept with its storage class and its exact bytes, so that
// the row goes back as it was read.
struct StoredValue {
    int type = WXSQLITE_NULL;
    wxLongLong integer = 0;
    double real = 0;
    std::string bytes;  // text (in the database's encoding) or blob
};

// The two vectors run in parallel: index i in both belongs to the same column, and ReadRow appends
// to both on each pass.
struct KeptRow {
    std::vector<wxString> columns;
    std::vector<StoredValue> values;
};

// The recalled row while the recall is pending.  Only the GUI thread and the
// fatal-end duties (on the same thread) touch it.
bool rowKept = false;
KeptRow keptRow;

// Leaves RecallPending alone; callers that end a recall set it to 0 themselves.
void ForgetRow()
{
    rowKept = false;
    keptRow = KeptRow();
}

// A recall that Log QSO stored again cleared RecallPending: its row is
// forgotten, it must never come back a second time.
void ForgetLoggedRecall()
{
    if (Shell().RecallPending == 0)
        ForgetRow();
}

KeptRow ReadRow(wxSQLite3ResultSet& rs)
{
    KeptRow row;
    const int n = rs.GetColumnCount();
    for (int i = 0; i < n; ++i) {
        row.columns.push_back(rs.GetColumnName(i));
        StoredValue v;
        v.type = rs.GetColumnType(i);
        switch (v.type) {
        case WXSQLITE_INTEGER:
            v.integer = rs.GetInt64(i);
            break;
        case WXSQLITE_FLOAT:
            v.real = rs.GetDouble(i);
            break;
        case WXSQLITE_TEXT:
        case WXSQLITE_BLOB: {
            int len = 0;
            const unsigned char* data = rs.GetBlob(i, len);
            // An empty text leaves `bytes` empty but keeps its type, so it goes back as an empty
            // text and not as NULL.
            if (data && len > 0)
                v.bytes.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(len));
            break;
        }
        default:
            break;
        }
        row.values.push_back(v);
    }
    return row;
}

// Ignores case, and gives -1 for a column the row lacks, so callers test the result before
// indexing.
int ColumnIndex(const KeptRow& row, const wxString& name)
{
    for (std::size_t i = 0; i < row.columns.size(); ++i)
        if (row.columns[i].CmpNoCase(name) == 0)
            return static_cast<int>(i);
    return -1;
}

// Only integers and texts have a text form here; a real, a blob or NULL gives an empty string.
wxString ValueText(const StoredValue& v)
{
    switch (v.type) {
    case WXSQLITE_INTEGER:
        return v.integer.ToString();
    case WXSQLITE_TEXT:
        return wxString::FromUTF8(v.bytes.data(), v.bytes.size());
    default:
        return wxString();
    }
}

// `sql` must have exactly one placeholder and return a row when the key is in use. An integer key
// is bound as a number, other types through their text.
bool KeyTaken(wxSQLite3Database& db, const char* sql, const StoredValue& v)
{
    wxSQLite3Statement st = db.PrepareStatement(sql);
    if (v.type == WXSQLITE_INTEGER)
        st.Bind(1, v.integer);
    else
        st.Bind(1, ValueText(v));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    return rs.NextRow();
}

// Inserts the kept row in one transaction.
void InsertKeptRow(wxSQLite3Database& db, KeptRow row)
{
    RunInWriteTransaction(db, [&]() {
        // Another station may have taken a key meanwhile: the row id is then
        // left to the database and the contact key stepped up to a free one.
        std::vector<bool> skip(row.columns.size(), false);
        const int rowIdColumn = ColumnIndex(row, wxT("sql_rowId"));
        if (rowIdColumn >= 0 && row.values[rowIdColumn].type != WXSQLITE_NULL &&
            KeyTaken(db, "SELECT 1 FROM contLog WHERE sql_rowId = ? LIMIT 1;", row.values[rowIdColumn]))
            skip[rowIdColumn] = true;
        const int seqColumn = ColumnIndex(row, wxT("sql_Seq"));
        if (seqColumn >= 0 && row.values[seqColumn].type != WXSQLITE_NULL &&
            KeyTaken(db, "SELECT 1 FROM contLog WHERE sql_Seq = ? LIMIT 1;", row.values[seqColumn])) {
            long long seq = 0;
            ValueText(row.values[seqColumn]).ToLongLong(&seq);
            StoredValue fresh;
            fresh.type = WXSQLITE_TEXT;
            const wxCharBuffer utf8 = AllocateContactSeq(db, seq).utf8_str();
            fresh.bytes.assign(utf8.data(), utf8.length());
            // Only this function's copy of the row changes. If the insert fails, the caller's kept
            // row still has its first key for the next attempt.
            row.values[seqColumn] = fresh;
        }

        wxString names, marks;
        // The column list comes from the row itself, so whatever columns the log table had are
        // written back. Names and placeholders must be built in the same order, with the same
        // skips, as the binding loop below.
        for (std::size_t i = 0; i < row.columns.size(); ++i) {
            if (skip[i])
                continue;
            if (!names.empty()) {
                names += wxT(", ");
                marks += wxT(", ");
            }
            names += QuotedSqlName(row.columns[i]);
            // A text goes in as its bytes, read back as text unchanged.
            marks += row.values[i].type == WXSQLITE_TEXT ? wxT("CAST(? AS TEXT)") : wxT("?");
        }
        wxSQLite3Statement st =
            db.PrepareStatement(wxT("INSERT INTO contLog (") + names + wxT(") VALUES (") + marks + wxT(");"));
        // Parameters count from 1 and advance only for columns that are written. With three
        // columns and the first one skipped, indexes 1 and 2 bind to parameters 1 and 2.
        int param = 1;
        for (std::size_t i = 0; i < row.columns.size(); ++i) {
            if (skip[i])
                continue;
            const StoredValue& v = row.values[i];
            switch (v.type) {
            case WXSQLITE_INTEGER:
                st.Bind(param, v.integer);
                break;
            case WXSQLITE_FLOAT:
                st.Bind(param, v.real);
                break;
            case WXSQLITE_TEXT:
            case WXSQLITE_BLOB:
                st.Bind(param, reinterpret_cast<const unsigned char*>(v.bytes.data()),
                        static_cast<int>(v.bytes.size()));
                break;
            default:
                // NULL is bound explicitly; leaving the column out would let a default of the
                // table fill it.
                st.BindNull(param);
                break;
            }
            ++param;
        }
        st.ExecuteUpdate();
        st.Finalize();
    });
}

// Reads the newest contact and deletes exactly that row, in one
// transaction.  False when there is none.
bool TakeNewestRow(wxSQLite3Database& db, const wxString* band, KeptRow& row, wxString (&texts)[10])
{
    if (!db.TableExists(wxT("contLog")))
        return false;
    bool found = false;
    RunInWriteTransaction(db, [&]() {
        wxSQLite3Statement st;
        // Contacts with the same time are ordered by row id, so of rows 41 and 42 logged at one
        // time, 42 is taken. Without a band the newest contact of the whole log is taken.
        if (band) {
            st = db.PrepareStatement("SELECT * FROM contLog WHERE sql_Band = ? "
                                     "ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
            st.Bind(1, *band);
        } else {
            st = db.PrepareStatement("SELECT * FROM contLog ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
        }
        wxLongLong rowId = 0;
        {
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow()) {
                found = true;
                row = ReadRow(rs);
                // The order must match the enum in RecallLastContact, which indexes `texts` by it:
                // entry 8 is the band and entry 9 the mode. A column missing from the table gives
                // an empty text.
                static const char* const names[10] = {"sql_Name",    "sql_rptSent", "sql_nmbSent", "sql_Country",
                                                      "sql_Contnt",  "sql_callSign", "sql_rptRcvd", "sql_nmbRcvd",
                                                      "sql_Band",    "sql_Mode"};
                for (int i = 0; i < 10; ++i) {
                    const int column = ColumnIndex(row, T(names[i]));
                    texts[i] = column >= 0 ? rs.GetAsString(column) : wxString();
                }
                rowId = rs.GetInt64(wxT("sql_rowId"));
            }
            // The query is closed before the delete, so no cursor is open on contLog when its row
            // goes.
            rs.Finalize();
        }
        st.Finalize();
        if (found) {
            wxSQLite3Statement del = db.PrepareStatement("DELETE FROM contLog WHERE sql_rowId = ?;");
            del.Bind(1, rowId);
            del.ExecuteUpdate();
        }
    });
    return found;
}

}  // namespace

// ---------------------------------------------------------------------------

RecalledContact RecallLastContact(const wxString& bandLabel)
{
    RecalledContact r;
    ShellState& shell = Shell();
    const ContestConfig& record = Config();
    const ContestDescriptor& described = DescriptorOf(shell.ContestNumber);
    // For these contests the command only marks the start of a contact: the log, the pending key
    // and any kept row stay untouched.
    if (described.marksContactStart) {
        r.markQsoStart = true;
        return r;
    }
    ForgetLoggedRecall();
    // Set before the checks below, so a recall that is refused or finds nothing still returns its
    // refresh text and queues the focus on the call field.
    r.refresh = T(command_texts::RefreshRecall);
    shell.PendingKey = keycode::FocusCall;

    // A second recall while one is pending would lose the first: the frame
    // disables Recall Last and F2 rings the bell, and this holds it too.  A
    // read-only link to a host database takes nothing out of the host's log
    // (its Recall Last is disabled; F2 reaches here as well).
    if (HasPendingRecall() || record.cf_ReadOnly != 0)
        return r;

    // With cf_MultiOp at 1 and recallAnyBand unset, only contacts on `bandLabel` qualify; with
    // cf_MultiOp at 0 the newest one on any band does.
    const bool perBand = !(described.recallAnyBand || record.cf_MultiOp <= 0);
    KeptRow row;
    enum { Name, RptSent, NmbSent, Country, Contnt, CallSign, RptRcvd, NmbRcvd, Band, Mode };
    wxString texts[10];
    // A busy database is tried again for as long as AskRetryBusy agrees; a cancelled one ends the
    // recall with nothing found.
    for (;;) {
        try {
            ContestDbUse use;
            r.found = TakeNewestRow(use.db(), perBand ? &bandLabel : nullptr, row, texts);
            break;
        } catch (const ContestDbCancelled&) {
            return r;
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("quon"), __LINE__);
        }
    }
    if (!r.found)
        return r;

    // The row has already left the log, so this copy is now the only complete record of the
    // contact.
    keptRow = row;
    rowKept = true;

    // Texts lose their trailing blanks; the band and mode labels are kept
    // whole, since the boxes select them by their exact label (" 20 m ").
    for (int i : {Name, RptSent, NmbSent, Country, Contnt, CallSign, RptRcvd, NmbRcvd})
        texts[i] = Trimmed(texts[i]);
    r.workedType = texts[Name].Left(1);
    r.rptSent = texts[RptSent];
    if (IsSerialContest(described, record)) {
        // The serial goes back to the number this contact was sent, so that logging it again can
        // reuse that number.
        shell.NextSerial = LeadingInteger(texts[NmbSent]);
        r.showSerial = true;
        r.serialText = SerialDisplayText(described, shell.NextSerial, record.cf_PortStn);
    }
    r.country = texts[Country] + wxT(" (") + texts[Contnt] + wxT(")");
    r.callSign = texts[CallSign];
    // Report and number are joined without a space: "59" and "012" give "59012".
    r.received = texts[RptRcvd] + texts[NmbRcvd];
    r.name = texts[Name];
    r.band = texts[Band];
    r.mode = texts[Mode];

    // A cf_AskSave of 5 sets the countdown to 10; at zero or below, the countdown keeps its
    // present value.
    if (record.cf_AskSave > 0)
        shell.AutoLogCountdown = 2 * record.cf_AskSave;
    // ForgetLoggedRecall drops the kept row while this is 0, so nothing that calls it may run
    // between setting rowKept and this line.
    shell.RecallPending = 1;
    return r;
}

// Puts the recalled row back into the log. The result tells apart no pending recall, a failed
// insert and a restored row.
RecallRestore RestorePendingRecall()
{
    ForgetLoggedRecall();
    if (!rowKept)
        return RecallRestore::Nothing;
    try {
        ContestDbUse use;
        InsertKeptRow(use.db(), keptRow);
    } catch (...) {
        // Whatever was thrown, the row stays kept and RecallPending stays set, so a later call can
        // try again.
        return RecallRestore::Failed;
    }
    // Forgotten only after the insert succeeded; a row still kept here would be inserted a second
    // time by the next call.
    ForgetRow();
    Shell().RecallPending = 0;
    return RecallRestore::Restored;
}

// Gives the contact up for good: RecallLastContact already deleted its row, and this drops the
// only copy.
void DiscardPendingRecall()
{
    ForgetRow();
    Shell().RecallPending = 0;
}

// Not a pure query: it first drops a row whose recall has been logged again, so the answer is true
// only for a recall still open.
bool HasPendingRecall()
{
    ForgetLoggedRecall();
    return rowKept;
}

// ---------------------------------------------------------------------------

LastCallFetch RecallLastCallSign(const ContestDescriptor& contest)
{
    // Only reads: the contact stays in the log and no recall becomes pending. `refresh` is filled
    // only when a call was found.
    LastCallFetch r;
    if (!contest.recallsLastCallSign || Config().cf_MultiOp != 0)
        return r;
    for (;;) {
        try {
            ContestDbUse use;
            wxSQLite3Database& db = use.db();
            if (!db.TableExists(wxT("contLog")))
                return r;
            wxSQLite3ResultSet rs =
                db.ExecuteQuery("SELECT sql_callSign FROM contLog ORDER BY sql_zDTime DESC, sql_rowId DESC LIMIT 1;");
            if (!rs.NextRow())
                return r;
            r.found = true;
            r.callSign = Trimmed(rs.GetAsString(0));
            break;
        } catch (const ContestDbCancelled&) {
            return r;
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("quon"), __LINE__);
        }
    }
    r.refresh = T(command_texts::RefreshRecallF3);
    return r;
}

// ---------------------------------------------------------------------------

ClearStep ClearEntry(const ContestDescriptor& described, const ClearContext& c)
{
    ClearStep step;
    ShellState& shell = Shell();
    ContestConfig& record = Config();

    ForgetLoggedRecall();
    if (shell.RecallPending) {
        // Esc is taken off the queue before the question. After a No this function returns without
        // replacing the key, and an Esc left there would start Clear again at the next tick.
        if (shell.PendingKey == keycode::Esc)
            shell.PendingKey = 0;
        const Answer answer = CurrentAsker().Ask(T(command_texts::ClearRecallQuestion),
                                                 T(command_texts::ClearRecallCaption), AskYesNo | AskIconQuestion);
        // Any answer but Yes leaves the recall pending and `cleared` unset, so the caller can tell
        // that nothing was emptied.
        if (answer != Answer::Yes)
            return step;
        DiscardPendingRecall();
        step.recallEnded = true;
        step.recallButtonEnabled = record.cf_ReadOnly == 0;
        step.countChange = GetField(record.cf_DbType) != wxT("Locl");
    }
    step.cleared = true;
    shell.PendingKey = keycode::FocusCall;

    if (IsSerialContest(described, record)) {
        const bool perBand = SerialSequencePerBand(described, record);
        // The next number is worked out from the log again, replacing the one a recall may have
        // set. When the log gives no answer, NextSerial keeps its value.
        if (const auto next = NextSerialFromLog(described, record, c.bandLabel, c.bandIndex, perBand, wxT("quon")))
            shell.NextSerial = *next;
        if (described.clearPicksWorkedType) {
            step.selectWorkedType = true;
            step.workedType = GetField(record.cf_Category) == wxT("OM") ? wxT("M") : wxT("O");
        }
        step.showSerial = true;
        step.serialText = SerialDisplayText(described, shell.NextSerial, record.cf_PortStn);
    } else if (described.clearWhitensEntry) {
        // This and the next branch are reached only by contests without serial numbers, and the
        // first match wins.
        step.whiteEntryFields = true;
    } else if (described.clearEmptiesInfoLine) {
        step.emptyInfoLabel = true;
    }

    const ModeReport report = ReportForMode(c.modeLabel);
    StoreModeReport(report);
    if (c.hasExchSent) {
        step.writeSent = true;
        // Contests with a free sent report start with an empty field; the others get the report
        // that belongs to the current mode.
        step.sentText = described.entry.sentReportFree ? wxString() : report.report;
    }
    step.refresh = T(command_texts::RefreshClear);
    return step;
}

// ---------------------------------------------------------------------------

bool EditAllowed(const ContestConfig& record) { return record.cf_ReadOnly == 0; }

// A double-click names its grid by its own id (6410 or 6411). The Edit QSO button, 6383, goes by
// the active window, and the logging grid wins if both flags are set.
EditGrid EditGridFor(int id, bool loggingActive, bool allLogActive)
{
    switch (id) {
    case 6410:
        return EditGrid::LogGrid;
    case 6411:
        return EditGrid::AllLogGrid;
    case 6383:
        if (loggingActive)
            return EditGrid::LogGrid;
        if (allLogActive)
            return EditGrid::AllLogGrid;
        return EditGrid::None;
    default:
        return EditGrid::None;
    }
}

EditTarget LogGridEditTarget(const GridCellKeys& rows, int row, int column, int rowsPerColumn)
{
    EditTarget t;
    // Contacts fill the grid column by column: with 20 rows per column, row 3 of column 2 is entry
    // 3 + 20 * 2 = 43. The sum is made in 64 bits before the range check.
    const long long index = static_cast<long long>(row) + static_cast<long long>(rowsPerColumn) * column;
    if (rows.IsEmpty() || row < 0 || column < 0 || index >= static_cast<long long>(rows.GetCount())) {
        t.bell = true;
        return t;
    }
    t.run = true;
    // The key is the part before the first colon, so "1234:5" gives "1234"; a text without a colon
    // is taken whole.
    t.key = rows[static_cast<size_t>(index)].BeforeFirst(':');
    return t;
}

// Without a valid selection the target comes back as constructed, with neither `run` nor `bell`
// set here. `keyOf` is called only for a row below `rowCount`.
EditTarget AllLogEditTarget(std::size_t rowCount, bool hasSelection, int row,
                            const std::function<wxString(std::size_t)>& keyOf)
{
    EditTarget t;
    if (!hasSelection || row < 0 || static_cast<std::size_t>(row) >= rowCount)
        return t;
    t.run = true;
    t.key = keyOf(static_cast<std::size_t>(row));
    return t;
}
