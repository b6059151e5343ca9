#include "scoring/scans.h"

#include "contests/contest_descriptor.h"
#include "core/arcall.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/dxccdb.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/raw_statement.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

const char* const ScanColumnNames[ScanColumnCount] = {"sql_Status", "sql_Points", "sql_Multpl", "sql_ALctr4",
                                                      "sql_nALctr", "sql_WLctr4", "sql_nWLctr", "sql_nCtry",
                                                      "sql_nPref",  "sql_Heading"};

namespace {

// A column value's stored bytes; a NULL has no data.
std::string_view ValueBytes(sqlite3_value* value)
{
    const unsigned char* p = sqlite3_value_text(value);
    if (!p)
        return std::string_view();
    return std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_value_bytes(value)));
}
// Whether a column value holds text (before it has been read as a text).
bool ValueIsText(sqlite3_value* value) { return sqlite3_value_type(value) == SQLITE_TEXT; }

// Holds the connection's lock: a reader of every row takes each column's
// value once under it instead of locking the connection again for each
// question about a column.
class ConnectionLock {
public:
    explicit ConnectionLock(sqlite3* db) : mutex_(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(mutex_); }
    ~ConnectionLock() { sqlite3_mutex_leave(mutex_); }
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

private:
    sqlite3_mutex* mutex_;
};



}  // namespace

// The case of each contest, as its descriptor names it.
void RunScanCase(const ContestDescriptor& described, ScanTable& table, const ScanContext& context)
{
    if (described.scan.dxRules)
        described.scan.dxCase(table, context, described.scan.dxRules());
    else if (described.scan.ownCase)
        described.scan.ownCase(table, context);
    else
        return;
    if (described.scan.dxRules || described.scan.ownMults)
        RunScanMults(described, table, context, wxT("Mix"));
}

namespace {

// What a case needs before the pass takes the database (questions and
// notices to the operator).
void PrepareCase(const ContestDescriptor& described)
{
    if (const auto prepare = described.scan.prepare)
        prepare();
}

}  // namespace


ScanDialogText ScanDialogTexts(const ContestDescriptor& described, const wxString& band)
{
    // The band-by-band contests say which bands are scanned.
    const char* const wait = described.scan.wait;
    if (!wait)
        return {wxString::FromUTF8(texts::ScanTitle), wxString::FromUTF8(texts::ScanMessage)};
    const wxString bands = band == wxT("All") ? wxString::FromUTF8(texts::TtScanAllBands)
                                              : wxString::Format(wxString::FromUTF8(texts::TtScanOneBand), band);
    return {wxString::FromUTF8(texts::TtScanTitle), bands + wxString::FromUTF8(wait)};
}

bool HasScanCase(const ContestDescriptor& described)
{
    return described.scan.dxRules || described.scan.ownCase;
}

// The fixed texts: "" and each byte, each after its length.
const ScanText::FixedText ScanText::Fixed[257] = {
#define QUON_BYTE(b) {1, {static_cast<char>(b), 0, 0, 0}}
#define QUON_16(b) QUON_BYTE(b), QUON_BYTE(b + 1), QUON_BYTE(b + 2), QUON_BYTE(b + 3), QUON_BYTE(b + 4), \
    QUON_BYTE(b + 5), QUON_BYTE(b + 6), QUON_BYTE(b + 7), QUON_BYTE(b + 8), QUON_BYTE(b + 9), QUON_BYTE(b + 10), \
    QUON_BYTE(b + 11), QUON_BYTE(b + 12), QUON_BYTE(b + 13), QUON_BYTE(b + 14), QUON_BYTE(b + 15)
    {0, {0, 0, 0, 0}},
    QUON_16(0), QUON_16(16), QUON_16(32), QUON_16(48), QUON_16(64), QUON_16(80), QUON_16(96), QUON_16(112),
    QUON_16(128), QUON_16(144), QUON_16(160), QUON_16(176), QUON_16(192), QUON_16(208), QUON_16(224), QUON_16(240),
#undef QUON_16
#undef QUON_BYTE
};

wxString TextOf(std::string_view bytes)
{
    // A short text (a call, a band, an exchange) is widened on the stack
    // and made in one step.
    wchar_t shortText[32];
    std::wstring longText;
    wchar_t* wide = shortText;
    if (bytes.size() > std::size(shortText)) {
        longText.resize(bytes.size());
        wide = longText.data();
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return wxString::FromUTF8(bytes.data(), bytes.size());
        wide[i] = static_cast<wchar_t>(bytes[i]);
    }
    return wxString(wide, bytes.size());
}

ScanText ScanTexts::Keep(std::string_view bytes)
{
    if (bytes.empty())
        return ScanText();
    if (bytes.size() == 1)
        return ScanText::OfByte(bytes[0]);
    const std::uint32_t size = static_cast<std::uint32_t>(std::min<std::size_t>(bytes.size(), UINT32_MAX - 8));
    if (!pool_)
        pool_ = std::make_unique<std::pmr::monotonic_buffer_resource>();
    // Its length, then its bytes; packed without alignment.
    char* at = static_cast<char*>(pool_->allocate(sizeof size + size, 1));
    std::memcpy(at, &size, sizeof size);
    std::memcpy(at + sizeof size, bytes.data(), size);
    return ScanText(at + sizeof size);
}

std::uint32_t ScanTable::AppendStored(const std::array<std::string_view, ScanColumnCount>& columns)
{
    if (stored.size() > UINT32_MAX - 1024)
        throw std::length_error("the scoring columns of the log do not fit in memory");
    const auto at = static_cast<std::uint32_t>(stored.size());
    auto kept = [](std::string_view column) {
        return std::min<std::size_t>(column.size(), UINT32_MAX / 2);
    };
    std::size_t need = 0;
    for (const std::string_view column : columns)
        need += !column.data() ? 1 : column.size() < NullMark ? 1 + column.size() : 1 + sizeof(std::uint32_t) + kept(column);
    // Most rows' columns are a few bytes: they are put together on the stack
    // and appended in one copy.
    char near[256];
    const bool small = need <= sizeof near;
    if (!small)
        stored.resize(stored.size() + need);
    char* out = small ? near : stored.data() + at;
    for (const std::string_view column : columns) {
        if (!column.data()) {
            *out++ = static_cast<char>(NullMark);
            continue;
        }
        std::uint32_t size = static_cast<std::uint32_t>(kept(column));
        if (column.size() < NullMark) {
            *out++ = static_cast<char>(size);
        } else {
            *out++ = static_cast<char>(LongMark);
            std::memcpy(out, &size, sizeof size);
            out += sizeof size;
        }
        std::memcpy(out, column.data(), size);
        out += size;
    }
    if (small)
        stored.append(near, need);
    return at;
}

std::array<std::string_view, ScanColumnCount> ScanTable::Stored(const ScanRow& row) const
{
    std::array<std::string_view, ScanColumnCount> columns;
    std::size_t at = row.storedAt;
    for (std::string_view& column : columns) {
        if (at >= stored.size())
            break;  // a row that was not read: every column empty
        const auto mark = static_cast<unsigned char>(stored[at++]);
        std::size_t size = mark;
        if (mark == NullMark) {
            continue;
        } else if (mark == LongMark) {
            std::uint32_t length = 0;
            std::memcpy(&length, stored.data() + at, sizeof length);
            at += sizeof length;
            size = length;
        }
        column = std::string_view(stored.data() + at, size);
        at += size;
    }
    return columns;
}

wxString ScanTable::StoredText(const ScanRow& row, int column) const { return TextOf(Stored(row)[column]); }

namespace {

// The last few distinct texts of a column, so that a column of few values
// (bands, modes, reports, countries) keeps each value once.
class RecentTexts {
public:
    ScanText Keep(ScanTexts& texts, std::string_view bytes)
    {
        if (bytes.size() <= 1)
            return texts.Keep(bytes);
        for (const ScanText& t : recent_)
            if (t.size() == bytes.size() && std::memcmp(t.data(), bytes.data(), bytes.size()) == 0)
                return t;
        const ScanText kept = texts.Keep(bytes);
        recent_[next_] = kept;
        next_ = (next_ + 1) % recent_.size();
        return kept;
    }

private:
    std::array<ScanText, 8> recent_;
    std::size_t next_ = 0;
};

// The text columns of the pass, in ScanField order, and the member each fills.
struct FieldColumn {
    unsigned field;
    const char* column;
    ScanText ScanRow::*member;
    bool fewValues;  // the column holds few distinct values
};
const FieldColumn FieldColumns[] = {
    {FieldCallSign, "sql_callSign", &ScanRow::callSign, false},
    {FieldHomeSign, "sql_homeSign", &ScanRow::homeSign, false},
    {FieldBand, "sql_Band", &ScanRow::band, true},
    {FieldMode, "sql_Mode", &ScanRow::mode, true},
    {FieldZDTime, "sql_zDTime", &ScanRow::zDTime, false},
    {FieldName, "sql_Name", &ScanRow::name, false},
    {FieldNmbSent, "sql_nmbSent", &ScanRow::nmbSent, true},
    {FieldRptRcvd, "sql_rptRcvd", &ScanRow::rptRcvd, true},
    {FieldNmbRcvd, "sql_nmbRcvd", &ScanRow::nmbRcvd, true},
    {FieldALctr, "sql_ALctr", &ScanRow::aLctr, true},
    {FieldTxPower, "sql_txPower", &ScanRow::txPower, true},
    {FieldCountry, "sql_Country", &ScanRow::country, true},
    {FieldContnt, "sql_Contnt", &ScanRow::contnt, true},
};

}  // namespace

unsigned ScanFieldsOf(const ContestDescriptor& described)
{
    // Every pass reads the call: one that can be no call sign is set aside
    // (SetAsideNoCallRows) whatever the contest.
    return FieldCallSign | described.scan.fields;
}

std::string ScanColumnList(unsigned fields)
{
    std::string list = "sql_rowId";
    for (const char* name : ScanColumnNames)
        list += std::string(", ") + name;
    for (const FieldColumn& f : FieldColumns)
        if (fields & f.field)
            list += std::string(", ") + f.column;
    return list;
}

ScanTable LoadScanTable(wxSQLite3Database& db, const wxString& band, bool allBands, unsigned fields)
{
    std::string sql = "SELECT " + ScanColumnList(fields);
    std::vector<const FieldColumn*> read;
    for (const FieldColumn& f : FieldColumns)
        if (fields & f.field)
            read.push_back(&f);
    const std::string where = allBands ? std::string() : std::string(" WHERE sql_Band = ?");
    sql += " FROM contLog" + where + " ORDER BY sql_rowId;";
    const std::string bandText(band.utf8_str());

    ScanTable table;
    {
        // The rows are counted first, so that the table takes its memory once.
        RawStatement count(HandleOf(db), "SELECT count(*) FROM contLog" + where + ";");
        if (!allBands)
            count.Bind(1, bandText);
        if (count.Step()) {
            const auto rows = static_cast<std::size_t>(std::clamp<std::int64_t>(count.Int(0), 0, 1 << 24));
            table.rows.reserve(rows);
            table.stored.reserve(rows * (2 * ScanColumnCount + 4));
        }
    }
    RawStatement st(HandleOf(db), sql);
    if (!allBands)
        st.Bind(1, bandText);
    ScanTexts& texts = *table.texts;
    std::vector<RecentTexts> recent(read.size());
    std::array<std::string_view, ScanColumnCount> stored;
    constexpr int FirstField = 1 + ScanColumnCount;
    const ConnectionLock lock(HandleOf(db));
    while (st.Step()) {
        ScanRow& row = table.rows.emplace_back();
        row.rowId = st.Int(0);
        for (int c = 0; c < ScanColumnCount; ++c) {
            sqlite3_value* value = st.Value(1 + c);
            // The type is asked before the text: reading a number as a
            // text converts it.
            if (!ValueIsText(value))
                row.storedNotText |= static_cast<std::uint16_t>(1u << c);
            stored[c] = ValueBytes(value);
        }
        row.storedAt = table.AppendStored(stored);
        for (std::size_t f = 0; f < read.size(); ++f) {
            const std::string_view bytes = ValueBytes(st.Value(FirstField + static_cast<int>(f)));
            ScanText& text = row.*(read[f]->member);
            if (read[f]->fewValues)
                text = recent[f].Keep(texts, bytes);
            else if (read[f]->field == FieldHomeSign && (fields & FieldCallSign) && row.callSign == bytes)
                text = row.callSign;  // most base calls are the call itself
            else
                text = texts.Keep(bytes);
        }
    }
    return table;
}

void ClearScanValues(ScanTable& table)
{
    for (ScanRow& row : table.rows)
        if (row.selected)
            row.value.fill(ScanText::OfByte(' '));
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

namespace {

// The columns of a row that the pass changes (bit c: ScanColumn c).
unsigned ChangedColumns(const ScanTable& table, const ScanRow& row)
{
    if (!row.selected)
        return 0;
    const auto stored = table.Stored(row);
    unsigned mask = 0;
    for (int c = 0; c < ScanColumnCount; ++c)
        if (row.value[c] != stored[c] || (row.storedNotText & (1u << c)))
            mask |= 1u << c;
    return mask;
}

// What the SQL functions of a write by scan read (their user data): the rows
// in memory (in row id order) and what changes in each.
struct ScanWrite {
    const ScanTable* table = nullptr;
    const std::vector<unsigned>* changed = nullptr;
    std::size_t at = 0;  // the row found last: the scan asks in row id order

    // The row with the row id, or null.
    const ScanRow* Find(std::int64_t rowId)
    {
        const std::vector<ScanRow>& rows = table->rows;
        if (at < rows.size() && rows[at].rowId != rowId && at + 1 < rows.size() && rows[at + 1].rowId == rowId)
            ++at;
        if (at >= rows.size() || rows[at].rowId != rowId) {
            const auto it = std::lower_bound(rows.begin(), rows.end(), rowId,
                                             [](const ScanRow& row, std::int64_t id) { return row.rowId < id; });
            if (it == rows.end() || it->rowId != rowId)
                return nullptr;
            at = static_cast<std::size_t>(it - rows.begin());
        }
        return &rows[at];
    }
};

// The write the functions serve; null outside a write.
ScanWrite* WriteOf(sqlite3_context* context) { return static_cast<ScanWrite*>(sqlite3_user_data(context)); }

// quon_scan_changed(rowid): the columns the pass changes in the row.
void ScanChangedFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    ScanWrite* w = WriteOf(context);
    const ScanRow* row = w ? w->Find(sqlite3_value_int64(args[0])) : nullptr;
    sqlite3_result_int64(context, row ? (*w->changed)[static_cast<std::size_t>(row - w->table->rows.data())] : 0);
}

// quon_scan_value(rowid, column): the value the pass gives the column.
void ScanValueFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    ScanWrite* w = WriteOf(context);
    const ScanRow* row = w ? w->Find(sqlite3_value_int64(args[0])) : nullptr;
    const int column = sqlite3_value_int(args[1]);
    if (!row || column < 0 || column >= ScanColumnCount) {
        sqlite3_result_null(context);
        return;
    }
    const ScanText value = row->value[column];
    sqlite3_result_text(context, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// The two functions on the connection for the time of one write, reading
// `write`; afterwards they find no row.  SQLite changes no function while a
// statement of the connection is being read: the write then goes without them
// (`on` stays false).
class ScanFunctions {
public:
    ScanFunctions(sqlite3* handle, ScanWrite& write) : handle_(handle) { on = Set(&write); }
    ~ScanFunctions()
    {
        if (on)
            Set(nullptr);
    }
    ScanFunctions(const ScanFunctions&) = delete;
    ScanFunctions& operator=(const ScanFunctions&) = delete;

    bool on = false;

private:
    bool Set(ScanWrite* write)
    {
        for (const auto& f : {std::make_pair("quon_scan_changed", 1), std::make_pair("quon_scan_value", 2)}) {
            const int rc = sqlite3_create_function_v2(handle_, f.first, f.second, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                                      write, f.second == 1 ? ScanChangedFunction : ScanValueFunction,
                                                      nullptr, nullptr, nullptr);
            if (rc == SQLITE_BUSY)
                return false;
            if (rc != SQLITE_OK && write)
                ThrowSqlite(handle_, rc);
        }
        return true;
    }

    sqlite3* handle_;
};

// Runs one statement of no rows on the connection; false when SQLite
// refused it (nothing thrown: it serves the undo of a failed write too).
bool RunPlain(sqlite3* handle, const std::string& sql)
{
    return sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Whether a statement of the connection is part way through its rows: while
// one is, no index may be dropped, and undoing a failed drop would end it.
bool StatementReads(sqlite3* handle)
{
    for (sqlite3_stmt* st = sqlite3_next_stmt(handle, nullptr); st; st = sqlite3_next_stmt(handle, st))
        if (sqlite3_stmt_busy(st))
            return true;
    return false;
}

// The indexes of the log on the columns a pass writes, set aside while it
// writes much of the log.  An UPDATE moves each changed row's entry in every
// such index to its new place, one row at a time and all over the index;
// building the index again from the written rows costs a fraction of that.
// They are dropped and made again from their own stored text within one
// savepoint: if anything fails on the way, the savepoint is rolled back and
// the log has its indexes (and rows) as before.  Nothing is set aside while
// a statement of the connection still reads (no index may be dropped then);
// an index that cannot be dropped puts back any dropped before it.  Indexes
// left in place are kept up by the writes as usual.
class IndexesSetAside {
public:
    IndexesSetAside(sqlite3* handle, const std::set<std::string>& columns, std::size_t rowsWritten)
        : handle_(handle)
    {
        if (rowsWritten < RowsForRebuild || columns.empty() || StatementReads(handle))
            return;
        {
            RawStatement count(handle, "SELECT count(*) FROM main.contLog;");
            if (!count.Step() || rowsWritten * 2 < static_cast<std::size_t>(count.Int(0)))
                return;  // a few rows of a long log: moved where they are
        }
        {
            std::string names;
            for (const std::string& column : columns)
                names += (names.empty() ? "'" : ", '") + column + "'";
            RawStatement list(handle,
                              "SELECT m.name, m.sql FROM main.sqlite_master AS m WHERE m.type = 'index' AND "
                              "m.tbl_name = 'contLog' AND m.sql IS NOT NULL AND EXISTS (SELECT 1 FROM "
                              "pragma_index_info(m.name) AS i WHERE i.name IN (" +
                                  names + ")) ORDER BY m.rowid;");
            while (list.Step()) {
                const wxString name = wxString::FromUTF8(std::string(ValueBytes(list.Value(0))));
                indexes_.push_back({std::string(QuotedSqlName(name).utf8_str()), std::string(ValueBytes(list.Value(1)))});
            }
        }
        if (indexes_.empty() || !RunPlain(handle, "SAVEPOINT quon_indexes_set_aside;"))
            return;
        open_ = true;
        for (const Index& index : indexes_)
            if (!RunPlain(handle, "DROP INDEX main." + index.quotedName + ";")) {
                Undo();  // every index back as it was; the writes keep them up
                return;
            }
    }
    ~IndexesSetAside() { Undo(); }
    IndexesSetAside(const IndexesSetAside&) = delete;
    IndexesSetAside& operator=(const IndexesSetAside&) = delete;

    // After the last write: the indexes again, over the rows as written.
    void Finish()
    {
        if (!open_)
            return;
        for (const Index& index : indexes_) {
            const int rc = sqlite3_exec(handle_, index.sql.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK)
                ThrowSqlite(handle_, rc);  // the destructor rolls the savepoint back
        }
        if (!RunPlain(handle_, "RELEASE quon_indexes_set_aside;"))
            ThrowSqlite(handle_, sqlite3_errcode(handle_));
        open_ = false;
    }

    // The rows a pass writes from which its indexes are built again (and at
    // least half of the log's).
    static constexpr std::size_t RowsForRebuild = 2048;

private:
    struct Index {
        std::string quotedName, sql;  // the name as an SQL identifier, the text that makes it
    };

    void Undo()
    {
        if (!open_)
            return;
        open_ = false;
        RunPlain(handle_, "ROLLBACK TO quon_indexes_set_aside;");
        RunPlain(handle_, "RELEASE quon_indexes_set_aside;");
    }

    sqlite3* handle_;
    std::vector<Index> indexes_;
    bool open_ = false;
};

// The columns that `changed` (a mask of ScanColumnNames per row) names in
// any row, and the country columns when they are filled in.
std::set<std::string> WrittenColumns(const std::vector<unsigned>& changed, bool fills)
{
    unsigned all = 0;
    for (unsigned mask : changed)
        all |= mask;
    std::set<std::string> columns;
    for (int c = 0; c < ScanColumnCount; ++c)
        if (all & (1u << c))
            columns.insert(ScanColumnNames[c]);
    if (fills) {
        columns.insert("sql_Country");
        columns.insert("sql_Contnt");
    }
    return columns;
}

}  // namespace

namespace {

// Writes the rows of `table` whose columns `changed` names (and the
// countries filled in); every memory it takes is given back on return.
void WriteChangedRows(sqlite3* handle, const ScanTable& table, const std::vector<unsigned>& changed,
                      const std::map<unsigned, std::size_t>& rowsOfMask, bool fills)
{
    // Countries filled in by the case.
    if (fills) {
        RawStatement fill(handle, "UPDATE contLog SET sql_Country = ?, sql_Contnt = ? WHERE sql_rowId = ?;");
        for (const ScanRow& row : table.rows) {
            if (!row.selected || !row.countryFilled)
                continue;
            fill.Bind(1, row.country);
            fill.Bind(2, row.contnt);
            fill.Bind(3, row.rowId);
            fill.Run();
        }
    }

    // Only the columns that changed are named: SQLite moves the index
    // entries of every indexed column an UPDATE names, even when its value
    // stays.  A pass that rewrites much of the log sets the indexes on the
    // columns it writes aside until the last row is written (IndexesSetAside).
    //
    // Many rows that change the same columns (a first pass changes every
    // row) are written by one UPDATE that walks the log as a bare UPDATE
    // does and takes each row's values from memory; a column that gets one
    // value in all of them is a parameter.
    const bool inRowOrder = std::is_sorted(table.rows.begin(), table.rows.end(),
                                           [](const ScanRow& a, const ScanRow& b) { return a.rowId < b.rowId; });
    const std::size_t manyRows = std::max<std::size_t>(64, table.rows.size() / 16);
    std::set<unsigned> scanned;
    ScanWrite write{&table, &changed, 0};
    std::optional<ScanFunctions> functions;
    for (const auto& [mask, rows] : rowsOfMask) {
        if (!inRowOrder || rows < manyRows)
            continue;
        if (!functions)
            functions.emplace(handle, write);
        if (!functions->on)
            break;  // these rows go with the others below
        std::array<const ScanText*, ScanColumnCount> same{};  // the one value of a column, if one
        std::array<bool, ScanColumnCount> varies{};
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            if (changed[r] != mask)
                continue;
            for (int c = 0; c < ScanColumnCount; ++c)
                if (mask & (1u << c)) {
                    const ScanText& value = table.rows[r].value[c];
                    if (!same[c])
                        same[c] = &value;
                    else if (!varies[c] && *same[c] != value)
                        varies[c] = true;
                }
        }
        std::string sql = "UPDATE contLog SET ";
        const char* separator = "";
        for (int c = 0; c < ScanColumnCount; ++c)
            if (mask & (1u << c)) {
                sql += separator;
                sql += ScanColumnNames[c];
                sql += varies[c] ? " = quon_scan_value(sql_rowId, " + std::to_string(c) + ")" : std::string(" = ?");
                separator = ", ";
            }
        sql += " WHERE quon_scan_changed(sql_rowId) = " + std::to_string(mask) + ";";
        RawStatement st(handle, sql);
        int p = 1;
        for (int c = 0; c < ScanColumnCount; ++c)
            if ((mask & (1u << c)) && !varies[c])
                st.Bind(p++, *same[c]);
        write.at = 0;
        st.Run();
        scanned.insert(mask);
    }

    // The other rows that change the same columns to the same values (a
    // pass gives most contacts one of a few scores) are written together:
    // one UPDATE of those columns for the list of their rows.  A statement
    // per row would open the table and every index again for each row.
    struct Group {
        unsigned mask = 0;
        const ScanRow* values = nullptr;  // the first row of the group
        std::string rowIds;               // a JSON array, bound as a parameter
    };
    std::unordered_map<std::string, Group> groups;
    std::vector<Group*> order;  // as first met, so that the writes go in row order
    std::string key;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const ScanRow& row = table.rows[r];
        const unsigned mask = changed[r];
        if (mask == 0 || scanned.count(mask))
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
}

// WriteScanTable; `release`, when given, is the table itself, emptied once
// its rows are written: the log's indexes are then built again (a sort of
// the whole log) in the memory the table held.
int WriteScanRows(wxSQLite3Database& db, const ScanTable& table, const std::function<void()>& beforeWriting,
                  ScanTable* release)
{
    std::vector<unsigned> changed(table.rows.size());
    std::map<unsigned, std::size_t> rowsOfMask;
    int written = 0;
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        if ((changed[r] = ChangedColumns(table, table.rows[r])) != 0) {
            ++rowsOfMask[changed[r]];
            ++written;
        }
    const bool fills = std::any_of(table.rows.begin(), table.rows.end(),
                                   [](const ScanRow& row) { return row.selected && row.countryFilled; });
    if (written == 0 && !fills)
        return 0;
    if (beforeWriting)
        beforeWriting();
    sqlite3* handle = HandleOf(db);
    IndexesSetAside setAside(handle, WrittenColumns(changed, fills), static_cast<std::size_t>(written));
    // More rows than the table of changes keeps: no reader follows this
    // write row by row, so the rows before it are not kept.
    const bool rowsBeforeSetAside = written >= KeptLogChanges;
    if (rowsBeforeSetAside)
        StopKeepingRowsBefore(db);
    WriteChangedRows(handle, table, changed, rowsOfMask, fills);
    if (rowsBeforeSetAside)
        KeepRowsBeforeFromNow(db);
    if (release) {
        std::vector<unsigned>().swap(changed);
        *release = ScanTable();
    }
    setAside.Finish();
    return written;
}

}  // namespace

int WriteScanTable(wxSQLite3Database& db, const ScanTable& table, const std::function<void()>& beforeWriting)
{
    return WriteScanRows(db, table, beforeWriting, nullptr);
}

int WriteScanTable(wxSQLite3Database& db, ScanTable&& table, const std::function<void()>& beforeWriting)
{
    return WriteScanRows(db, table, beforeWriting, &table);
}

void RunScanMults(const ContestDescriptor& described, ScanTable& table, const ScanContext& context,
                  const wxString& modeSelection)
{
    if (described.scan.dxRules && described.scan.dxMults)
        // Only the Polish DX contest scores one mode at a time.
        described.scan.dxMultsPass(table, context, described.scan.dxRules(),
                              described.scan.dxMultsPerMode ? modeSelection : wxString(wxT("Mix")));
    else if (described.scan.ownMults)
        described.scan.ownMults(table, context);
}

bool HasScanMults(const ContestDescriptor& described)
{
    return (described.scan.dxRules && described.scan.dxMults) || described.scan.ownMults;
}

namespace {

ScanContext ContextOf(const wxString& band)
{
    ScanContext context;
    context.band = band;
    context.allBands = band == wxT("All");
    context.ownBaseCall = GetField(Config().cf_BaseCall);
    context.ownBaseCall.Trim(true);
    context.zone = LocalZone::FromSettings();
    return context;
}

// LoadScanTable with the connection keeping few of the pages it reads, when
// the log is larger than the pages it keeps: the pass reads the whole log
// once, in order, so that a page kept would be pushed out before it is read
// again, and the pages kept are memory the pass would hold beside its own
// table of the log.  The connection keeps as many pages as before from the
// next read on.  A log that fits is read with its pages kept, as they were.
ScanTable LoadWithFewPagesKept(wxSQLite3Database& db, const wxString& band, bool allBands, unsigned fields)
{
    sqlite3* handle = HandleOf(db);
    const auto pragma = [handle](const char* sql) -> std::optional<std::int64_t> {
        RawStatement st(handle, sql);
        if (!st.Step())
            return std::nullopt;
        return st.Int(0);
    };
    const std::optional<std::int64_t> kept = pragma("PRAGMA main.cache_size;");
    const std::optional<std::int64_t> pages = pragma("PRAGMA main.page_count;");
    const std::optional<std::int64_t> pageSize = pragma("PRAGMA main.page_size;");
    if (!kept || !pages || !pageSize)
        return LoadScanTable(db, band, allBands, fields);
    const std::int64_t keptBytes = *kept < 0 ? -*kept * 1024 : *kept * *pageSize;
    if (*pages * *pageSize <= keptBytes || !RunPlain(handle, "PRAGMA main.cache_size = -1024;"))
        return LoadScanTable(db, band, allBands, fields);
    struct Restore {
        sqlite3* handle;
        std::string pragma;
        ~Restore() { RunPlain(handle, pragma); }
    } restore{handle, "PRAGMA main.cache_size = " + std::to_string(*kept) + ";"};
    return LoadScanTable(db, band, allBands, fields);
}

// Runs `work` on the selection's rows inside one write transaction and
// writes what changed; a busy database offers a retry, any other error goes
// to ReportException ("scans").
template <typename Work>
ScanOutcome RunOnTable(const ContestDescriptor& described, const wxString& band, bool allBands, Work work)
{
    for (;;) {
        try {
            ContestDbUse use;
            wxSQLite3Database& db = use.db();
            if (!db.TableExists(wxT("contLog")))
                return ScanOutcome::NoLog;
            // One country file for the whole pass, not asked for again at
            // every contact.
            CountryFileHold countries;
            // One write transaction from the first read to the last write: the
            // log is re-scored whole or not at all.
            db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
            try {
                {
                    ScanTable table = LoadWithFewPagesKept(db, band, allBands, ScanFieldsOf(described));
                    work(db, table);
                    // The pass writes the log at once: the totals kept
                    // with it are counted again once it is written (its
                    // table given back first) instead of following every
                    // row, so that the next redraw reads them as they are.
                    // Only those the contest's grid reads: any other is
                    // counted when it is read next.  A pass that changes
                    // nothing keeps them.
                    WriteScanTable(db, std::move(table), [&]() { DropLogTotals(db); });
                }
                CountLogTotalsAgain(db, FirstGridGroupings(described));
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

ScanOutcome ScanMults(const ContestDescriptor& described, const wxString& band, const wxString& modeSelection)
{
    const ScanContext context = ContextOf(band);
    return RunOnTable(described, band, context.allBands, [&](wxSQLite3Database& db, ScanTable& table) {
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
                        row.value[c] = table.Keep(stored[c]);
                        row.storedNotText &= ~(1u << c);
                    }
            }
        std::vector<ScanRow> noCalls = SetAsideNoCallRows(table);
        RunScanMults(described, table, withDb, modeSelection);
        RestoreRows(table, std::move(noCalls));
    });
}

ScanOutcome RunScanDups(const ContestDescriptor& described, const wxString& band, const ScanProgress& progress,
                        const ScanPeriod& period)
{
    // The station log and the contests whose case is not here: the log is
    // neither read nor changed.
    if (!HasScanCase(described))
        return ScanOutcome::NoCase;
    if (progress.begin) {
        ScanDialogText shown = ScanDialogTexts(described, band);
        if (described.scan.periodMessage && period.on && band == wxT("All") && period.start.IsValid())
            shown.message = wxString::Format(wxString::FromUTF8(described.scan.periodMessage),
                                             period.start.GetHour(wxDateTime::UTC),
                                             period.start.GetMinute(wxDateTime::UTC));
        progress.begin(shown.title, shown.message);
    }

    ScanContext context = ContextOf(band);
    if (period.on && period.start.IsValid()) {
        context.period = true;
        context.periodStart = FloorDiv(period.start.GetTicks(), 60);
    }
    PrepareCase(described);

    using SteadyClock = std::chrono::steady_clock;
    int done = 0, total = 0;
    const ScanOutcome outcome =
        RunOnTable(described, band, context.allBands, [&](wxSQLite3Database& db, ScanTable& table) {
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
        RunScanCase(described, table, run);
        RestoreRows(table, std::move(noCalls));
    });
    if (outcome == ScanOutcome::Rescored && progress.step)
        progress.step(done, total);
    return outcome;
}
