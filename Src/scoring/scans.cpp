#include "scoring/scans.h"

#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/ttlbc.h"
#include "contests/vkshir.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/text_field.h"
#include "shell/shell_state.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

const char* const ScanColumnNames[ScanColumnCount] = {"sql_Status", "sql_Points", "sql_Multpl", "sql_ALctr4",
                                                      "sql_nALctr", "sql_WLctr4", "sql_nWLctr", "sql_nCtry",
                                                      "sql_nPref",  "sql_Heading"};

namespace {

// A column as its stored bytes; NULL reads as the empty text.
std::string Bytes(wxSQLite3ResultSet& rows, int column)
{
    int length = 0;
    const unsigned char* p = rows.GetBlob(column, length);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length)) : std::string();
}

// The case of each contest.  Only the numbers listed have one here.
void RunCase(int contest, ScanTable& table, const ScanContext& context)
{
    switch (contest) {
    case 1:
        ScanRdCase(table, context);
        break;
    case 2:
        ScanQhCase(table, context);
        break;
    case 3:
        ScanTtCase(table, context);
        break;
    case 4:
        ScanQxCase(table, context);
        break;
    case 8:
        ScanVsCase(table, context);
        break;
    default:
        break;
    }
}

// What a case needs before the pass takes the database (questions and
// notices to the operator).
void PrepareCase(int contest)
{
    switch (contest) {
    case 8:
        PrepareVsScan();
        break;
    default:
        break;
    }
}

}  // namespace

ScanDialogText ScanDialogTexts(int contest, const wxString& band)
{
    switch (contest) {
    case 3:
    case 8: {
        const wxString bands = band == wxT("All") ? wxString::FromUTF8(texts::TtScanAllBands)
                                                  : wxString::Format(wxString::FromUTF8(texts::TtScanOneBand), band);
        return {wxString::FromUTF8(texts::TtScanTitle), bands + wxString::FromUTF8(texts::TtScanWait)};
    }
    default:
        return {wxString::FromUTF8(texts::ScanTitle), wxString::FromUTF8(texts::ScanMessage)};
    }
}

bool HasScanCase(int contest)
{
    switch (contest) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
        return true;
    default:
        return false;
    }
}

ScanTable LoadScanTable(wxSQLite3Database& db, const wxString& band, bool allBands)
{
    wxString sql = wxT("SELECT sql_rowId, sql_callSign, sql_homeSign, sql_Band, sql_Mode, sql_zDTime");
    for (const char* name : ScanColumnNames)
        sql += wxT(", ") + wxString::FromUTF8(name);
    sql += wxT(", sql_nmbSent, sql_nmbRcvd");
    sql += wxT(" FROM contLog");
    if (!allBands)
        sql += wxT(" WHERE sql_Band = ?");
    sql += wxT(" ORDER BY sql_rowId;");
    wxSQLite3Statement st = db.PrepareStatement(sql);
    if (!allBands)
        st.Bind(1, band);

    ScanTable table;
    table.rows.reserve(static_cast<std::size_t>(std::max(0, db.ExecuteScalar("SELECT count(*) FROM contLog;"))));
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    while (rows.NextRow()) {
        ScanRow& row = table.rows.emplace_back();
        row.rowId = rows.GetInt64(0).GetValue();
        row.callSign = Bytes(rows, 1);
        row.homeSign = Bytes(rows, 2);
        row.band = Bytes(rows, 3);
        row.mode = Bytes(rows, 4);
        row.zDTime = Bytes(rows, 5);
        for (int c = 0; c < ScanColumnCount; ++c)
            row.stored[c] = Bytes(rows, 6 + c);
        row.nmbSent = Bytes(rows, 6 + ScanColumnCount);
        row.nmbRcvd = Bytes(rows, 7 + ScanColumnCount);
        row.value = row.stored;
    }
    return table;
}

void ClearScanValues(ScanTable& table)
{
    for (ScanRow& row : table.rows)
        if (row.selected)
            row.value.fill(" ");
}

namespace {

// An index of contLog as the schema holds it.
struct TableIndex {
    wxString name, sql;
    std::vector<wxString> columns;
};

std::vector<TableIndex> LogIndexes(wxSQLite3Database& db)
{
    std::vector<TableIndex> indexes;
    {
        wxSQLite3ResultSet rs = db.ExecuteQuery(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'contLog' AND sql IS NOT NULL;");
        while (rs.NextRow())
            indexes.push_back({rs.GetAsString(0), rs.GetAsString(1), {}});
    }
    for (TableIndex& index : indexes) {
        wxSQLite3Statement st = db.PrepareStatement("SELECT name FROM pragma_index_info(?);");
        st.Bind(1, index.name);
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow())
            index.columns.push_back(rs.GetAsString(0));
    }
    return indexes;
}

wxString QuotedName(const wxString& name)
{
    wxString quoted = name;
    quoted.Replace(wxT("\""), wxT("\"\""));
    return wxT("\"") + quoted + wxT("\"");
}

}  // namespace

int WriteScanTable(wxSQLite3Database& db, const ScanTable& table)
{
    std::vector<std::pair<const ScanRow*, unsigned>> changes;
    int perColumn[ScanColumnCount] = {};
    for (const ScanRow& row : table.rows) {
        if (!row.selected)
            continue;
        unsigned mask = 0;
        for (int c = 0; c < ScanColumnCount; ++c)
            if (row.value[c] != row.stored[c]) {
                mask |= 1u << c;
                ++perColumn[c];
            }
        if (mask != 0)
            changes.emplace_back(&row, mask);
    }
    if (changes.empty())
        return 0;

    // When a column changes in a large part of the log, moving each entry of
    // its indexes costs more than building them again: such indexes are
    // dropped for the writes and made again from their own statement, inside
    // the same transaction.
    std::vector<TableIndex> rebuilt;
    const int logRows = db.ExecuteScalar("SELECT count(*) FROM contLog;");
    std::vector<wxString> heavy;
    for (int c = 0; c < ScanColumnCount; ++c)
        if (perColumn[c] >= 2000 && perColumn[c] * 4 >= logRows)
            heavy.push_back(wxString::FromUTF8(ScanColumnNames[c]));
    if (!heavy.empty()) {
        for (TableIndex& index : LogIndexes(db)) {
            bool touched = false;
            for (const wxString& column : index.columns)
                touched = touched || std::find(heavy.begin(), heavy.end(), column) != heavy.end();
            if (touched) {
                db.ExecuteUpdate(wxT("DROP INDEX ") + QuotedName(index.name) + wxT(";"));
                rebuilt.push_back(std::move(index));
            }
        }
    }

    // One statement per set of changed columns, so that an UPDATE touches
    // only the indexes of the columns it changes.
    std::map<unsigned, wxSQLite3Statement> statements;
    for (const auto& [rowPtr, mask] : changes) {
        const ScanRow& row = *rowPtr;
        auto it = statements.find(mask);
        if (it == statements.end()) {
            wxString sql = wxT("UPDATE contLog SET ");
            bool first = true;
            for (int c = 0; c < ScanColumnCount; ++c)
                if (mask & (1u << c)) {
                    if (!first)
                        sql += wxT(", ");
                    sql += wxString::FromUTF8(ScanColumnNames[c]) + wxT(" = ?");
                    first = false;
                }
            sql += wxT(" WHERE sql_rowId = ?;");
            it = statements.emplace(mask, db.PrepareStatement(sql)).first;
        }
        wxSQLite3Statement& st = it->second;
        int p = 1;
        for (int c = 0; c < ScanColumnCount; ++c)
            if (mask & (1u << c))
                st.Bind(p++, wxString::FromUTF8(row.value[c].data(), row.value[c].size()));
        st.Bind(p, wxLongLong(row.rowId));
        st.ExecuteUpdate();
        st.Reset();
    }
    statements.clear();

    for (const TableIndex& index : rebuilt)
        db.ExecuteUpdate(index.sql);
    return static_cast<int>(changes.size());
}

ScanOutcome RunScanDups(int contest, const wxString& band, const ScanProgress& progress)
{
    // The station log and the contests whose case is not here: the log is
    // neither read nor changed.
    if (!HasScanCase(contest))
        return ScanOutcome::NoCase;
    if (progress.begin) {
        const ScanDialogText shown = ScanDialogTexts(contest, band);
        progress.begin(shown.title, shown.message);
    }

    ScanContext context;
    context.contest = contest;
    context.band = band;
    context.allBands = band == wxT("All");
    context.ownBaseCall = GetField(Config().cf_BaseCall);
    context.ownBaseCall.Trim(true);
    context.zone = LocalZone::FromSettings();
    PrepareCase(contest);

    using SteadyClock = std::chrono::steady_clock;
    for (;;) {
        try {
            ContestDbUse use;
            wxSQLite3Database& db = use.db();
            if (!db.TableExists(wxT("contLog")))
                return ScanOutcome::NoLog;
            // One write transaction from the first read to the last write: the
            // log is re-scored whole or not at all.
            db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
            try {
                ScanTable table = LoadScanTable(db, band, context.allBands);
                ClearScanValues(table);
                int total = 0;
                for (const ScanRow& row : table.rows)
                    total += row.selected ? 1 : 0;
                int done = 0;
                SteadyClock::time_point last = SteadyClock::now();
                context.pulse = [&]() {
                    ++done;
                    if (!progress.step)
                        return;
                    const SteadyClock::time_point now = SteadyClock::now();
                    if (now - last >= std::chrono::milliseconds(ScanProgressIntervalMs)) {
                        last = now;
                        progress.step(done, total);
                    }
                };
                RunCase(contest, table, context);
                WriteScanTable(db, table);
                db.Commit();
                context.pulse = nullptr;
                if (progress.step)
                    progress.step(done, total);
                return ScanOutcome::Rescored;
            } catch (...) {
                context.pulse = nullptr;
                try {
                    if (!db.GetAutoCommit())
                        db.Rollback();
                } catch (...) {
                }
                throw;
            }
        } catch (const ContestDbCancelled&) {
            return ScanOutcome::Cancelled;
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("scans"), __LINE__);
        }
    }
}
