#include "scoring/scans.h"

#include "contests/alarac.h"
#include "contests/cqwpxc.h"
#include "contests/arrlc.h"
#include "contests/ar10c.h"
#include "contests/iaruc.h"
#include "contests/odxc.h"
#include "contests/sacc.h"
#include "contests/spdxc.h"
#include "contests/ybdxc.h"
#include "contests/cqwwc.h"
#include "contests/jidxc.h"
#include "contests/aadxc.h"
#include "contests/dxlayer.h"
#include "contests/memlc.h"
#include "contests/qrphc.h"
#include "contests/qxsc.h"
#include "contests/rdc.h"
#include "contests/ttlbc.h"
#include "contests/waroc.h"
#include "contests/wqfdc.h"
#include "contests/zqfdc.h"
#include "contests/vkshir.h"
#include "contests/vufdc.h"
#include "contests/xwmc.h"
#include "contests/pocc.h"
#include "core/arcall.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

const char* const ScanColumnNames[ScanColumnCount] = {"sql_Status", "sql_Points", "sql_Multpl", "sql_ALctr4",
                                                      "sql_nALctr", "sql_WLctr4", "sql_nWLctr", "sql_nCtry",
                                                      "sql_nPref",  "sql_Heading"};

namespace {

[[noreturn]] void ThrowSqlite(sqlite3* db, int rc)
{
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    throw wxSQLite3Exception(code ? code : rc, wxString::FromUTF8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

// A statement on the connection's own handle: the pass reads and writes
// every row, and the bytes go straight between SQLite and the rows.
class RawStatement {
public:
    RawStatement(sqlite3* db, const std::string& sql) : db_(db)
    {
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st_, nullptr);
        if (rc != SQLITE_OK)
            ThrowSqlite(db, rc);
    }
    ~RawStatement() { sqlite3_finalize(st_); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    // True while a row is there.
    bool Step()
    {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            ThrowSqlite(db_, rc);
        return false;
    }
    void Run()
    {
        Step();
        sqlite3_reset(st_);
    }
    // A column as its stored bytes; NULL reads as the empty text.
    void Read(int column, std::string& to)
    {
        const unsigned char* p = sqlite3_column_text(st_, column);
        to.assign(p ? reinterpret_cast<const char*>(p) : "", static_cast<std::size_t>(sqlite3_column_bytes(st_, column)));
    }
    // The same, appended as its length (four bytes) and its bytes.
    void Append(int column, std::string& to)
    {
        const unsigned char* p = sqlite3_column_text(st_, column);
        const std::uint32_t length = p ? static_cast<std::uint32_t>(sqlite3_column_bytes(st_, column)) : 0;
        to.append(reinterpret_cast<const char*>(&length), sizeof length);
        if (length)
            to.append(reinterpret_cast<const char*>(p), length);
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(st_, column); }
    // Whether a column holds text (before it has been read as a text).
    bool IsText(int column) { return sqlite3_column_type(st_, column) == SQLITE_TEXT; }
    // The text stays the caller's until the statement has run.
    void Bind(int parameter, const std::string& text)
    {
        Check(sqlite3_bind_text(st_, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    void Bind(int parameter, std::int64_t value) { Check(sqlite3_bind_int64(st_, parameter, value)); }

private:
    void Check(int rc)
    {
        if (rc != SQLITE_OK)
            ThrowSqlite(db_, rc);
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// The SQLite handle under a connection (the wrapper keeps it to its heirs).
struct HandleAccess : wxSQLite3Database {
    static sqlite3* Of(wxSQLite3Database& db)
    {
        void* (wxSQLite3Database::*handle)() = &HandleAccess::GetDatabaseHandle;
        return static_cast<sqlite3*>((db.*handle)());
    }
};


// A page cache that holds the pages a whole pass writes, for the life of the
// pass: rows and index entries are changed in memory and written once at
// the commit, instead of being spilled (with a sync of the journal) while
// the pass goes on.  The connection's own size comes back afterwards.
class WideCache {
public:
    explicit WideCache(wxSQLite3Database& db) : db_(db)
    {
        RawStatement size(HandleOf(db), "PRAGMA cache_size;");
        if (size.Step())
            before_ = size.Int(0);
        // Negative: KiB; positive: pages (of 4 KiB by default).
        widen_ = before_ < 0 ? before_ > PassCacheSize : before_ * 4 < -PassCacheSize;
        if (widen_)
            RawStatement(HandleOf(db), "PRAGMA cache_size = " + std::to_string(PassCacheSize) + ";").Run();
    }
    ~WideCache()
    {
        if (widen_)
            sqlite3_exec(HandleOf(db_), ("PRAGMA cache_size = " + std::to_string(before_) + ";").c_str(), nullptr,
                         nullptr, nullptr);
    }
    WideCache(const WideCache&) = delete;
    WideCache& operator=(const WideCache&) = delete;

private:
    static constexpr std::int64_t PassCacheSize = -65536;  // KiB: 64 MiB at most, taken as needed
    wxSQLite3Database& db_;
    std::int64_t before_ = 0;
    bool widen_ = false;
};

// The case of each contest.  Only the numbers listed have one here.
void RunCase(int contest, ScanTable& table, const ScanContext& context)
{
    switch (contest) {
    case 0:
    case 26:
        ScanDxCase(table, context, DxNoRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 12:
        ScanDxCase(table, context, WwRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 13:
        ScanDxCase(table, context, WpRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 14:
        ScanDxCase(table, context, ArRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 16:
        ScanDxCase(table, context, IaRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 15:
        ScanDxCase(table, context, A1Rules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 10:
        ScanDxCase(table, context, OdRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 22:
        ScanDxCase(table, context, SaRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 18:
        ScanDxCase(table, context, SpRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 17:
        ScanDxCase(table, context, JaRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 20:
        ScanDxCase(table, context, AaRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 21:
        ScanDxCase(table, context, YbRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
    case 19:
        ScanDxCase(table, context, DxMixedNoRules());
        RunScanMults(contest, table, context, wxT("Mix"));
        break;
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
    case 6:
        ScanXwCase(table, context);
        break;
    case 7:
        ScanVuCase(table, context);
        break;
    case 8:
        ScanVsCase(table, context);
        break;
    case 9:
        ScanPoCase(table, context);
        break;
    case 11:
        ScanAlCase(table, context);
        break;
    case 23:
        ScanMeCase(table, context);
        break;
    case 25:
        ScanWaCase(table, context);
        break;
    case 5:
        ScanZqCase(table, context);
        break;
    case 24:
        ScanWqCase(table, context);
        RunScanMults(contest, table, context, wxT("Mix"));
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

sqlite3* HandleOf(wxSQLite3Database& db) { return HandleAccess::Of(db); }

ScanDialogText ScanDialogTexts(int contest, const wxString& band)
{
    switch (contest) {
    case 6:
    case 7:
    case 9: {
        const wxString bands = band == wxT("All") ? wxString::FromUTF8(texts::TtScanAllBands)
                                                  : wxString::Format(wxString::FromUTF8(texts::TtScanOneBand), band);
        return {wxString::FromUTF8(texts::TtScanTitle),
                bands + wxString::FromUTF8(contest == 6 ? texts::TtScanWait : texts::LcScanWait)};
    }
    case 3:
    case 5:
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
    case 0:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 19:
    case 20:
    case 18:
    case 21:
    case 22:
    case 26:
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 23:
    case 25:
    case 5:
    case 24:
        return true;
    default:
        return false;
    }
}

ScanTable LoadScanTable(wxSQLite3Database& db, const wxString& band, bool allBands)
{
    std::string sql = "SELECT sql_rowId, sql_callSign, sql_homeSign, sql_Band, sql_Mode, sql_zDTime";
    for (const char* name : ScanColumnNames)
        sql += std::string(", ") + name;
    sql += ", sql_Name, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_ALctr, sql_txPower, sql_Country, sql_Contnt "
           "FROM contLog";
    if (!allBands)
        sql += " WHERE sql_Band = ?";
    sql += " ORDER BY sql_rowId;";
    RawStatement st(HandleOf(db), sql);
    const std::string bandText(band.utf8_str());
    if (!allBands)
        st.Bind(1, bandText);

    ScanTable table;
    {
        RawStatement count(HandleOf(db), "SELECT max(sql_rowId) - min(sql_rowId) + 1 FROM contLog;");
        if (count.Step()) {
            const auto rows = static_cast<std::size_t>(std::clamp<std::int64_t>(count.Int(0), 0, 1 << 22));
            table.rows.reserve(rows);
            table.stored.reserve(rows * ScanColumnCount * 6);
        }
    }
    while (st.Step()) {
        ScanRow& row = table.rows.emplace_back();
        row.rowId = st.Int(0);
        st.Read(1, row.callSign);
        st.Read(2, row.homeSign);
        st.Read(3, row.band);
        st.Read(4, row.mode);
        st.Read(5, row.zDTime);
        row.storedAt = table.stored.size();
        for (int c = 0; c < ScanColumnCount; ++c) {
            if (!st.IsText(6 + c))
                row.storedNotText |= 1u << c;
            st.Append(6 + c, table.stored);
        }
        st.Read(6 + ScanColumnCount, row.name);
        st.Read(7 + ScanColumnCount, row.nmbSent);
        st.Read(8 + ScanColumnCount, row.rptRcvd);
        st.Read(9 + ScanColumnCount, row.nmbRcvd);
        st.Read(10 + ScanColumnCount, row.aLctr);
        st.Read(11 + ScanColumnCount, row.txPower);
        st.Read(12 + ScanColumnCount, row.country);
        st.Read(13 + ScanColumnCount, row.contnt);
    }
    return table;
}

std::array<std::string_view, ScanColumnCount> ScanTable::Stored(const ScanRow& row) const
{
    std::array<std::string_view, ScanColumnCount> columns;
    std::size_t at = row.storedAt;
    for (std::string_view& column : columns) {
        std::uint32_t length = 0;
        if (at + sizeof length > stored.size())
            break;  // a row that was not read: every column empty
        std::memcpy(&length, stored.data() + at, sizeof length);
        at += sizeof length;
        column = std::string_view(stored).substr(at, length);
        at += length;
    }
    return columns;
}

wxString ScanTable::StoredText(const ScanRow& row, int column) const
{
    const std::string_view text = Stored(row)[column];
    return wxString::FromUTF8(text.data(), text.size());
}

void ClearScanValues(ScanTable& table)
{
    for (ScanRow& row : table.rows)
        if (row.selected)
            row.value.fill(" ");
}

std::vector<ScanRow> SetAsideNoCallRows(ScanTable& table)
{
    std::vector<ScanRow> aside;
    auto kept = table.rows.begin();
    for (auto it = table.rows.begin(); it != table.rows.end(); ++it) {
        if (it->selected && !IsPossibleCallSignUtf8(it->callSign)) {
            it->value[ScanStatus] = "I";
            aside.push_back(std::move(*it));
        } else {
            if (kept != it)
                *kept = std::move(*it);
            ++kept;
        }
    }
    table.rows.erase(kept, table.rows.end());
    return aside;
}

void RestoreRows(ScanTable& table, std::vector<ScanRow>&& rows)
{
    if (rows.empty())
        return;
    // Back in rowid order, as the table was read.
    std::vector<ScanRow> merged;
    merged.reserve(table.rows.size() + rows.size());
    std::merge(std::make_move_iterator(table.rows.begin()), std::make_move_iterator(table.rows.end()),
               std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()), std::back_inserter(merged),
               [](const ScanRow& a, const ScanRow& b) { return a.rowId < b.rowId; });
    table.rows = std::move(merged);
    rows.clear();
}

int WriteScanTable(wxSQLite3Database& db, const ScanTable& table)
{
    // The rows that change the same columns to the same values (a pass
    // gives most contacts one of a few scores) are written together: one
    // UPDATE of those columns for the list of their rows.  A statement per
    // row would open the table and every index again for each row.
    //
    // Only the columns that changed are named: SQLite moves the index
    // entries of every indexed column an UPDATE names, even when its value
    // stays.  The indexes stay as they are.
    struct Group {
        unsigned mask = 0;
        const ScanRow* values = nullptr;  // the first row of the group
        std::string rowIds;               // a JSON array, bound as a parameter
    };
    std::unordered_map<std::string, Group> groups;
    std::vector<Group*> order;  // as first met, so that the writes go in row order
    int written = 0;
    std::string key;
    for (const ScanRow& row : table.rows) {
        if (!row.selected)
            continue;
        const auto stored = table.Stored(row);
        unsigned mask = 0;
        for (int c = 0; c < ScanColumnCount; ++c)
            if (row.value[c] != stored[c] || (row.storedNotText & (1u << c)))
                mask |= 1u << c;
        if (mask == 0)
            continue;
        key.assign(reinterpret_cast<const char*>(&mask), sizeof mask);
        for (int c = 0; c < ScanColumnCount; ++c)
            if (mask & (1u << c)) {
                const std::uint32_t length = static_cast<std::uint32_t>(row.value[c].size());
                key.append(reinterpret_cast<const char*>(&length), sizeof length);
                key += row.value[c];
            }
        auto [it, added] = groups.try_emplace(key);
        Group& group = it->second;
        if (added) {
            group.mask = mask;
            group.values = &row;
            group.rowIds = "[";
            order.push_back(&group);
        } else {
            group.rowIds += ',';
        }
        group.rowIds += std::to_string(row.rowId);
        ++written;
    }

    sqlite3* handle = HandleOf(db);
    // Countries filled in by the case.
    {
        std::unique_ptr<RawStatement> fill;
        for (const ScanRow& row : table.rows) {
            if (!row.selected || !row.countryFilled)
                continue;
            if (!fill)
                fill = std::make_unique<RawStatement>(
                    handle, "UPDATE contLog SET sql_Country = ?, sql_Contnt = ? WHERE sql_rowId = ?;");
            fill->Bind(1, row.country);
            fill->Bind(2, row.contnt);
            fill->Bind(3, row.rowId);
            fill->Run();
        }
    }
    std::map<unsigned, std::unique_ptr<RawStatement>> statements;
    for (Group* group : order) {
        std::unique_ptr<RawStatement>& st = statements[group->mask];
        if (!st) {
            std::string sql = "UPDATE contLog SET ";
            const char* separator = "";
            for (int c = 0; c < ScanColumnCount; ++c)
                if (group->mask & (1u << c)) {
                    sql += separator;
                    sql += ScanColumnNames[c];
                    sql += " = ?";
                    separator = ", ";
                }
            sql += " WHERE sql_rowId IN (SELECT value FROM json_each(?));";
            st = std::make_unique<RawStatement>(handle, sql);
        }
        group->rowIds += ']';
        int p = 1;
        for (int c = 0; c < ScanColumnCount; ++c)
            if (group->mask & (1u << c))
                st->Bind(p++, group->values->value[c]);
        st->Bind(p, group->rowIds);
        st->Run();
    }
    return written;
}

void RunScanMults(int contest, ScanTable& table, const ScanContext& context, const wxString& modeSelection)
{
    switch (contest) {
    case 12:
        ScanDxMults(table, context, WwRules());
        break;
    case 13:
        ScanDxMults(table, context, WpRules());
        break;
    case 14:
        ScanDxMults(table, context, ArRules());
        break;
    case 16:
        ScanDxMults(table, context, IaRules());
        break;
    case 15:
        ScanDxMults(table, context, A1Rules());
        break;
    case 10:
        ScanDxMults(table, context, OdRules());
        break;
    case 22:
        ScanDxMults(table, context, SaRules());
        break;
    case 18:
        // Only the Polish DX contest scores one mode at a time.
        ScanDxMults(table, context, SpRules(), modeSelection);
        break;
    case 17:
        ScanDxMults(table, context, JaRules());
        break;
    case 20:
        ScanDxMults(table, context, AaRules());
        break;
    case 21:
        ScanDxMults(table, context, YbRules());
        break;
    case 24:
        ScanWqMults(table, context);
        break;
    default:
        break;
    }
}

bool HasScanMults(int contest)
{
    switch (contest) {
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 20:
    case 18:
    case 21:
    case 22:
    case 24:
        return true;
    default:
        return false;
    }
}

namespace {

ScanContext ContextOf(int contest, const wxString& band)
{
    ScanContext context;
    context.contest = contest;
    context.band = band;
    context.allBands = band == wxT("All");
    context.ownBaseCall = GetField(Config().cf_BaseCall);
    context.ownBaseCall.Trim(true);
    context.zone = LocalZone::FromSettings();
    return context;
}

// Runs `work` on the selection's rows inside one write transaction and
// writes what changed; a busy database offers a retry, any other error goes
// to ReportException ("scans").
template <typename Work>
ScanOutcome RunOnTable(const wxString& band, bool allBands, Work work)
{
    for (;;) {
        try {
            ContestDbUse use;
            wxSQLite3Database& db = use.db();
            if (!db.TableExists(wxT("contLog")))
                return ScanOutcome::NoLog;
            // One write transaction from the first read to the last write: the
            // log is re-scored whole or not at all.
            WideCache cache(db);
            db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
            try {
                // The pass writes the log at once: the totals kept with it
                // are counted again at their next read instead of following
                // every row written.
                DropLogTotals(db);
                ScanTable table = LoadScanTable(db, band, allBands);
                work(db, table);
                WriteScanTable(db, table);
                db.Commit();
                return ScanOutcome::Rescored;
            } catch (...) {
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

}  // namespace

ScanOutcome ScanMults(int contest, const wxString& band, const wxString& modeSelection)
{
    const ScanContext context = ContextOf(contest, band);
    return RunOnTable(band, context.allBands, [&](wxSQLite3Database& db, ScanTable& table) {
        ScanContext withDb = context;
        withDb.db = &db;
        for (ScanRow& row : table.rows)
            if (row.selected)
                for (const int c : {ScanPoints, ScanNPref, ScanNCtry})
                    row.value[c] = " ";
        // The other columns stay as stored.
        for (ScanRow& row : table.rows)
            if (row.selected) {
                const auto stored = table.Stored(row);
                for (int c = 0; c < ScanColumnCount; ++c)
                    if (c != ScanPoints && c != ScanNPref && c != ScanNCtry) {
                        row.value[c] = std::string(stored[c]);
                        row.storedNotText &= ~(1u << c);
                    }
            }
        std::vector<ScanRow> noCalls = SetAsideNoCallRows(table);
        RunScanMults(contest, table, withDb, modeSelection);
        RestoreRows(table, std::move(noCalls));
    });
}

ScanOutcome RunScanDups(int contest, const wxString& band, const ScanProgress& progress, const ScanPeriod& period)
{
    // The station log and the contests whose case is not here: the log is
    // neither read nor changed.
    if (!HasScanCase(contest))
        return ScanOutcome::NoCase;
    if (progress.begin) {
        ScanDialogText shown = ScanDialogTexts(contest, band);
        if (contest == VuContestNumber && period.on && band == wxT("All") && period.start.IsValid())
            shown.message = wxString::Format(wxString::FromUTF8(texts::VuScanPeriod),
                                             period.start.GetHour(wxDateTime::UTC),
                                             period.start.GetMinute(wxDateTime::UTC));
        progress.begin(shown.title, shown.message);
    }

    ScanContext context = ContextOf(contest, band);
    if (period.on && period.start.IsValid()) {
        context.period = true;
        context.periodStart = FloorDiv(period.start.GetTicks(), 60);
    }
    PrepareCase(contest);

    using SteadyClock = std::chrono::steady_clock;
    int done = 0, total = 0;
    const ScanOutcome outcome = RunOnTable(band, context.allBands, [&](wxSQLite3Database& db, ScanTable& table) {
        ClearScanValues(table);
        std::vector<ScanRow> noCalls = SetAsideNoCallRows(table);
        done = total = 0;
        for (const ScanRow& row : table.rows)
            total += row.selected ? 1 : 0;
        SteadyClock::time_point last = SteadyClock::now();
        ScanContext run = context;
        run.db = &db;
        run.pulse = [&]() {
            ++done;
            if (!progress.step)
                return;
            const SteadyClock::time_point now = SteadyClock::now();
            if (now - last >= std::chrono::milliseconds(ScanProgressIntervalMs)) {
                last = now;
                progress.step(done, total);
            }
        };
        RunCase(contest, table, run);
        RestoreRows(table, std::move(noCalls));
    });
    if (outcome == ScanOutcome::Rescored && progress.step)
        progress.step(done, total);
    return outcome;
}
