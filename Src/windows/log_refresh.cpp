#include "windows/log_refresh.h"

#include "contests/contest_table.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>

std::vector<const char*> LogRefreshColumns(const LogRefreshRequest& request)
{
    std::vector<const char*> columns;
    if (request.vlog)
        AddColumns(columns, VLogColumnsRead(request.contest, request.choices.order));
    if (request.worked)
        AddColumns(columns, WorkedColumnsReadFor(request.workedRequest));
    return columns;
}

LogRefreshModels BuildLogRefreshModels(const LogRefreshRequest& request, const LogSnapshot& log,
                                       const std::function<void()>& meanwhile)
{
    LogRefreshModels models;
    std::future<WorkedList> worked;
    if (request.worked)
        worked = std::async(std::launch::async,
                            [&request, &log] { return BuildWorkedListFromLog(request.workedRequest, log); });
    try {
        if (request.vlog)
            models.vlog = BuildVLogGridFromLog(request.contest, request.context, request.choices, request.panelWidth,
                                               request.panelHeight, log);
        if (meanwhile)
            meanwhile();
    } catch (...) {
        // The worker reads `log` and `request`: let it finish.
        if (worked.valid())
            worked.wait();
        throw;
    }
    if (worked.valid())
        models.worked = worked.get();
    return models;
}

std::vector<const char*> KeptLogColumns(const LogRefreshRequest& request)
{
    std::vector<const char*> columns = LogRefreshColumns(request);
    if (request.stat)
        AddColumns(columns, std::vector<const char*>(std::begin(StatRowColumns), std::end(StatRowColumns)));
    return columns;
}

namespace {

bool Covers(const std::vector<std::string>& kept, const std::vector<const char*>& wanted)
{
    for (const char* name : wanted)
        if (name && std::find(kept.begin(), kept.end(), name) == kept.end())
            return false;
    return true;
}

// The names of `columns`, then those of `more` not among them.
std::vector<std::string> ColumnUnion(const std::vector<std::string>& columns, const std::vector<const char*>& more)
{
    std::vector<std::string> names = columns;
    for (const char* name : more)
        if (name && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    return names;
}

std::vector<const char*> Named(const std::vector<std::string>& names)
{
    std::vector<const char*> out;
    for (const std::string& name : names)
        out.push_back(name.c_str());
    return out;
}

// The rows changed after `since`: those still in the log read into `fresh`
// (their ids into `freshIds`), and the ids of all of them, ascending.
std::vector<std::int64_t> ReadChangedRows(wxSQLite3Database& db, const std::vector<const char*>& columns,
                                          std::int64_t since, TextRows& fresh, std::vector<std::int64_t>& freshIds)
{
    const std::string changed =
        "sql_rowId IN (SELECT rowId FROM contLogChanges WHERE change > " + std::to_string(since) + ")";
    fresh = ReadLogColumnsWhere(db, columns, changed, freshIds);
    std::vector<std::int64_t> ids;
    wxSQLite3Statement st =
        db.PrepareStatement("SELECT DISTINCT rowId FROM contLogChanges WHERE change > ? ORDER BY rowId;");
    st.Bind(1, wxLongLong(since));
    wxSQLite3ResultSet rs = st.ExecuteQuery();
    while (rs.NextRow())
        ids.push_back(rs.GetInt64(0).GetValue());
    return ids;
}

// The kept rows with the changed ones (`changed`, ascending) replaced by
// their fresh texts, or dropped when the log no longer holds them.
void MergeChangedRows(KeptLog& kept, const std::vector<std::int64_t>& changed, const TextRows& fresh,
                      const std::vector<std::int64_t>& freshIds)
{
    const TextRows& old = *kept.log.rows;
    const int fields = old.Fields();
    auto merged = std::make_shared<TextRows>(fields);
    merged->Reserve(old.size() + fresh.size(), 8 * static_cast<std::size_t>(fields));
    std::vector<std::int64_t> ids;
    ids.reserve(kept.rowIds.size() + freshIds.size());
    std::vector<std::string_view> values(static_cast<std::size_t>(fields));
    const auto add = [&](const TextRows& from, std::size_t row, std::int64_t id) {
        for (int f = 0; f < fields; ++f)
            values[static_cast<std::size_t>(f)] = from.Get(row, f);
        merged->Add(values.data());
        ids.push_back(id);
    };
    std::size_t o = 0, n = 0;
    while (o < kept.rowIds.size() || n < freshIds.size()) {
        const bool takeFresh = o == kept.rowIds.size() || (n < freshIds.size() && freshIds[n] <= kept.rowIds[o]);
        if (takeFresh) {
            if (o < kept.rowIds.size() && kept.rowIds[o] == freshIds[n])
                ++o;  // its older texts
            add(fresh, n, freshIds[n]);
            ++n;
        } else {
            if (!std::binary_search(changed.begin(), changed.end(), kept.rowIds[o]))
                add(old, o, kept.rowIds[o]);
            ++o;  // a changed row the log no longer holds is deleted
        }
    }
    kept.log.rows = std::move(merged);
    kept.rowIds = std::move(ids);
}

bool SameFile(const KeptLog& kept, const std::string& path, const struct stat& now)
{
    return kept.path == path && kept.device == static_cast<unsigned long long>(now.st_dev) &&
           kept.inode == static_cast<unsigned long long>(now.st_ino);
}

std::vector<StatRow> StatRowsOf(const LogSnapshot& log)
{
    int fields[std::size(StatRowColumns)];
    for (std::size_t i = 0; i < std::size(StatRowColumns); ++i)
        fields[i] = log.Field(StatRowColumns[i]);
    const TextRows& rows = *log.rows;
    std::vector<StatRow> out;
    out.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        out.push_back(MakeStatRow(rows.Get(r, fields[0]), rows.Get(r, fields[1]), rows.Get(r, fields[2]),
                                  rows.Get(r, fields[3]), rows.Get(r, fields[4]), rows.Get(r, fields[5])));
    // In time order; rows of one time in the order of storing, as the index
    // of times gives them.
    std::stable_sort(out.begin(), out.end(), [](const StatRow& a, const StatRow& b) { return a.zDTime < b.zDTime; });
    return out;
}

}  // namespace

void UpdateKeptLog(wxSQLite3Database& db, const std::vector<const char*>& columns, KeptLog& kept)
{
    // Everything is read before anything kept changes: a read that fails
    // or gives way leaves `kept` as it was.
    const std::optional<std::int64_t> last = LastLogChange(db);
    const bool follows = last && kept.lastChange >= 0 && *last >= kept.lastChange &&
                         Covers(kept.log.columns, columns) && ChangesKeptSince(db, kept.lastChange);
    if (!follows) {
        // The columns kept so far stay kept: the window that asked for them
        // reads only what changed the next time.
        std::vector<std::string> names = ColumnUnion(kept.log.columns, columns);
        std::vector<std::int64_t> ids;
        auto rows = std::make_shared<TextRows>(ReadLogColumnsWhere(db, Named(names), std::string(), ids));
        kept.log.columns = std::move(names);
        kept.log.rows = std::move(rows);
        kept.rowIds = std::move(ids);
        kept.lastReadWhole = true;
        kept.lastRowsRead = kept.rowIds.size();
    } else {
        TextRows fresh;
        std::vector<std::int64_t> freshIds, changed;
        if (*last != kept.lastChange)
            changed = ReadChangedRows(db, Named(kept.log.columns), kept.lastChange, fresh, freshIds);
        if (!changed.empty())
            MergeChangedRows(kept, changed, fresh, freshIds);
        kept.lastReadWhole = false;
        kept.lastRowsRead = freshIds.size();
    }
    kept.lastChange = last ? *last : -1;
}

LogRefreshModels ReadLogRefresh(const wxString& path, const std::optional<LogFileIdentity>& file,
                                const LogRefreshRequest& request)
{
    KeptLog nothingKept;
    return ReadLogRefresh(path, file, request, nothingKept);
}

LogRefreshModels ReadLogRefresh(const wxString& path, const std::optional<LogFileIdentity>& file,
                                const LogRefreshRequest& request, KeptLog& kept)
{
    // Rows kept of another file (a new contest, a log put in its place) are
    // of no use.
    const std::string filePath(path.utf8_str());
    struct stat now {};
    if (::stat(filePath.c_str(), &now) != 0 || !SameFile(kept, filePath, now))
        kept = KeptLog{};
    kept.path = filePath;
    kept.device = static_cast<unsigned long long>(now.st_dev);
    kept.inode = static_cast<unsigned long long>(now.st_ino);

    wxSQLite3Database db;
    OpenLogAside(db, path, file);
    // One read of the log (a throw leaves it to the connection's close).
    {
        const ReadGivingWay givingWay(db);
        try {
            db.Begin(WXSQLITE_TRANSACTION_DEFERRED);
            if (db.TableExists(wxT("contLog")))
                UpdateKeptLog(db, KeptLogColumns(request), kept);
            else
                kept = KeptLog{};
            db.Commit();
        } catch (wxSQLite3Exception&) {
            if (!givingWay.Stopped())
                throw;
            LogRefreshModels again;
            again.readAgain = true;
            return again;
        }
    }
    db.Close();
    StatBins bins;
    LogRefreshModels models = BuildLogRefreshModels(request, kept.log, [&] {
        if (request.stat)
            CollectContestStatsFrom(StatRowsOf(kept.log), DescriptorOf(request.statContest), request.statBand, bins);
    });
    models.statBins = bins;
    return models;
}
