#include "core/contact_store.h"

#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>

#include <iterator>
#include <mutex>
#include <string>

namespace {

const char* const InsertSql =
    "INSERT INTO contLog (sql_zDTime, sql_bDTime, sql_Mode, sql_Band, sql_iBand, sql_Freq, sql_callSign, "
    "sql_homeSign, sql_Status, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Country, sql_Contnt, "
    "sql_Multpl, sql_Points, sql_WLctr, sql_nPref, sql_nCtry, sql_Name, sql_ALctr, sql_ALctr4, sql_nALctr, "
    "sql_WLctr4, sql_nWLctr, sql_Heading, sql_Host, sql_Radio, sql_Imp, sql_Seq, sql_SeqNET, sql_Edited, "
    "sql_pcMode, sql_txPower) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";

// The taken keys at or after ?1 that have its length (?2) and only digits,
// as numbers, in order.  Keys are decimal texts of one length for
// centuries, so text order is number order among them, and the index of
// sql_Seq gives them in that order.
const char* const TakenKeysSql =
    "SELECT CAST(sql_Seq AS INTEGER) FROM contLog WHERE sql_Seq >= ? AND length(sql_Seq) = ? "
    "AND sql_Seq NOT GLOB '*[^0-9]*' ORDER BY sql_Seq;";

// Row changes made on this connection, and the count of commits made to
// the file by other connections: while both stay the same, the log has not
// changed.
const char* const LogStateSql = "SELECT total_changes(), (SELECT data_version FROM pragma_data_version());";

struct LogState {
    long long changes = -1;
    long long dataVersion = -1;
};

LogState ReadLogState(wxSQLite3Database& db)
{
    LogState state;
    wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(LogStateSql));
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (rs.NextRow()) {
            state.changes = rs.GetInt64(0).GetValue();
            state.dataVersion = rs.GetInt64(1).GetValue();
        }
    }
    st.Reset();
    return state;
}

// What the last contact stored on a connection left known: every key in
// [from, to] is taken, as long as the log is in the state noted (nothing
// changed it since but that contact).  A burst of contacts then needs no
// walk over the keys taken before: the walk starts after `to`.
struct TakenRun {
    const wxSQLite3Database* db = nullptr;
    long long from = 0, to = -1;
    LogState state;
};

std::mutex TakenRunMutex;
TakenRun LastTakenRun;

// The first free key at or after `nowSeconds`; `runFrom` gets the first key
// of the run of taken keys known to end just before it, and `state` the log
// state it was found in.
long long AllocateKey(wxSQLite3Database& db, long long nowSeconds, long long& runFrom, LogState& state)
{
    state = ReadLogState(db);
    long long candidate = nowSeconds;
    runFrom = nowSeconds;
    {
        std::lock_guard<std::mutex> hold(TakenRunMutex);
        const TakenRun& run = LastTakenRun;
        if (run.db == &db && run.state.changes == state.changes && run.state.dataVersion == state.dataVersion &&
            run.from <= nowSeconds && nowSeconds <= run.to) {
            candidate = run.to + 1;
            runFrom = run.from;
        }
    }

    // Walk the keys from there upwards until the first free one.  Normally
    // the first key is free; otherwise the run of taken keys is read in one
    // ordered index scan, as numbers.
    const wxString first = wxString::Format(wxT("%lld"), candidate);
    wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(TakenKeysSql));
    st.Bind(1, first);
    st.Bind(2, static_cast<int>(first.length()));
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        while (rs.NextRow()) {
            const long long taken = rs.GetInt64(0).GetValue();
            if (taken < candidate)
                continue;
            if (taken > candidate)
                break;
            ++candidate;
        }
    }
    st.Reset();
    return candidate;
}

}  // namespace

const char* InsertContactSql() { return InsertSql; }

wxString AllocateContactSeq(wxSQLite3Database& db, std::int64_t nowSeconds)
{
    long long runFrom = 0;
    LogState state;
    return wxString::Format(wxT("%lld"), AllocateKey(db, nowSeconds, runFrom, state));
}

std::int64_t LowestContactKey(wxSQLite3Database& db, std::int64_t nowSeconds)
{
    wxSQLite3Statement st = ContestDbStatement(
        db, wxT("SELECT MIN(CAST(sql_Seq AS INTEGER)) FROM contLog "
                "WHERE CAST(CAST(sql_Seq AS INTEGER) AS TEXT) = sql_Seq;"));
    std::int64_t lowest = nowSeconds;
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (rs.NextRow() && !rs.IsNull(0))
            lowest = rs.GetInt64(0).GetValue();
    }
    st.Reset();
    return lowest;
}

void BindContactRow(wxSQLite3Statement& st, const ContactRow& r)
{
    const wxString* values[] = {&r.zDTime, &r.bDTime, &r.Mode,    &r.Band,    &r.iBand,   &r.Freq,    &r.callSign,
                                &r.homeSign, &r.Status, &r.rptSent, &r.nmbSent, &r.rptRcvd, &r.nmbRcvd, &r.Country,
                                &r.Contnt, &r.Multpl, &r.Points,  &r.WLctr,   &r.nPref,   &r.nCtry,   &r.Name,
                                &r.ALctr,  &r.ALctr4, &r.nALctr,  &r.WLctr4,  &r.nWLctr,  &r.Heading, &r.Host,
                                &r.Radio,  &r.Imp,    &r.Seq,     &r.SeqNET,  &r.Edited,  &r.pcMode,  &r.txPower};
    int i = 1;
    for (const wxString* v : values)
        st.Bind(i++, *v);
}

namespace {

// The transaction of one insert: the write lock first, `prepare` (the judge
// and the row) with the key allocated inside it, `insert` binds and executes.
template <typename Insert>
std::int64_t InsertInTransaction(wxSQLite3Database& db, std::int64_t nowSeconds,
                                 const std::function<void()>& prepare, Insert insert)
{
    long long runFrom = 0;
    LogState state;
    long long key = 0;
    int inserted = 0;
    std::int64_t rowId = 0;
    RunInWriteTransaction(db, [&]() {
        if (prepare)
            prepare();
        key = AllocateKey(db, nowSeconds, runFrom, state);
        inserted = insert(wxString::Format(wxT("%lld"), key));
        rowId = db.GetLastRowId().GetValue();
    });
    // The keys from the run's start to this one are taken now; the row is
    // this connection's only change since the state was read (own commits
    // leave the data version as it is).
    std::lock_guard<std::mutex> hold(TakenRunMutex);
    LastTakenRun = {&db, runFrom, key, {state.changes + inserted, state.dataVersion}};
    return rowId;
}

}  // namespace

std::int64_t InsertContact(wxSQLite3Database& db, ContactRow& row, std::int64_t nowSeconds,
                           const ContactJudge& judge)
{
    return InsertInTransaction(
        db, nowSeconds,
        [&] {
            if (judge)
                judge(db, row);
        },
        [&](const wxString& key) {
            row.Seq = key;
            wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(InsertSql));
            BindContactRow(st, row);
            const int inserted = st.ExecuteUpdate();
            st.Reset();
            return inserted;
        });
}

std::int64_t InsertContactColumns(wxSQLite3Database& db, std::vector<ContactColumn> columns,
                                  std::int64_t nowSeconds, wxString* seq)
{
    wxString names, marks;
    for (const ContactColumn& c : columns) {
        if (!names.empty()) {
            names += wxT(", ");
            marks += wxT(",");
        }
        names += wxString::FromUTF8(c.column);
        marks += wxT("?");
    }
    const wxString sql = wxT("INSERT INTO contLog (") + names + wxT(") VALUES (") + marks + wxT(");");
    return InsertInTransaction(db, nowSeconds, nullptr, [&](const wxString& key) {
        wxSQLite3Statement st = ContestDbStatement(db, sql);
        int i = 1;
        for (ContactColumn& c : columns) {
            if (std::string(c.column) == "sql_Seq") {
                c.value = key;
                if (seq)
                    *seq = key;
            }
            st.Bind(i++, c.value);
        }
        const int inserted = st.ExecuteUpdate();
        st.Reset();
        return inserted;
    });
}

struct ImportedRowWriter::Statement {
    wxSQLite3Statement statement;
};

ImportedRowWriter::ImportedRowWriter(wxSQLite3Database& db, const std::vector<ImportColumn>& more,
                                     std::int64_t start, const ImportProgress& progress, int total)
    : db_(db), insert_(std::make_unique<Statement>()), progress_(progress), total_(total), next_(start),
      freeBelow_(LowestContactKey(db, start))
{
    static const ImportColumn basic[] = {
        {"sql_zDTime", &ContactRow::zDTime},     {"sql_Mode", &ContactRow::Mode},
        {"sql_Band", &ContactRow::Band},         {"sql_iBand", &ContactRow::iBand},
        {"sql_Freq", &ContactRow::Freq},         {"sql_callSign", &ContactRow::callSign},
        {"sql_homeSign", &ContactRow::homeSign}, {"sql_Status", &ContactRow::Status},
        {"sql_rptSent", &ContactRow::rptSent},   {"sql_nmbSent", &ContactRow::nmbSent},
        {"sql_rptRcvd", &ContactRow::rptRcvd},   {"sql_nmbRcvd", &ContactRow::nmbRcvd}};
    columns_.assign(std::begin(basic), std::end(basic));
    columns_.insert(columns_.end(), more.begin(), more.end());
    ReportImportProgress(progress_, 0, total_);
    wxString names, marks;
    for (const ImportColumn& c : columns_) {
        names += wxString::FromUTF8(c.column) + wxT(", ");
        marks += wxT("?,");
    }
    insert_->statement =
        db.PrepareStatement(wxT("INSERT INTO contLog (") + names + wxT("sql_Seq) VALUES (") + marks + wxT("?);"));
}

ImportedRowWriter::~ImportedRowWriter() = default;

void ImportedRowWriter::Add(ContactRow& row)
{
    wxSQLite3Statement& insert = insert_->statement;
    // A key below every plain decimal key of the log is free: no row has
    // it, and the rows this import stored before have keys above it.  Only
    // a key at or above that bound is looked up in the log.
    const std::int64_t key = --next_;
    if (key < freeBelow_) {
        row.Seq = wxString::Format(wxT("%lld"), static_cast<long long>(key));
        freeBelow_ = key;
    } else {
        row.Seq = AllocateContactSeq(db_, key);
    }
    int i = 1;
    for (const ImportColumn& c : columns_)
        insert.Bind(i++, row.*c.field);
    insert.Bind(i, row.Seq);
    insert.ExecuteUpdate();
    insert.Reset();
    if (++done_ % 500 == 0)
        ReportImportProgress(progress_, done_, total_);
}

void ImportedRowWriter::Finish() { ReportImportProgress(progress_, total_, total_); }

void InsertImportedRows(wxSQLite3Database& db, std::vector<ContactRow>& rows, const std::vector<ImportColumn>& more,
                        std::int64_t start, const ImportProgress& progress)
{
    ImportedRowWriter writer(db, more, start, progress, static_cast<int>(rows.size()));
    for (ContactRow& row : rows)
        writer.Add(row);
    writer.Finish();
}
