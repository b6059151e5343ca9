#include "windows/log_refresh.h"

#include "core/contest_schema.h"
#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <array>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>

std::vector<const char*> LogRefreshColumns(const LogRefreshRequest& request)
{
    std::vector<const char*> columns;
    if (request.vlog)
        AddColumns(columns, VLogColumnsRead(*request.contest, request.choices.order));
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
            models.vlog = BuildVLogGridFromLog(*request.contest, request.context, request.choices, request.panelWidth,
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

// The fields of `log` that hold the StatRowColumns, and the statistics row
// of the row at `row` read through them.
using StatFields = std::array<int, std::size(StatRowColumns)>;

StatFields StatFieldsOf(const LogSnapshot& log)
{
    StatFields fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = log.Field(StatRowColumns[i]);
    return fields;
}

StatRow StatRowAt(const LogSnapshot& log, const StatFields& fields, std::uint32_t row)
{
    const TextRows& rows = *log.rows;
    return MakeStatRow(rows.Get(row, fields[0]), rows.Get(row, fields[1]), rows.Get(row, fields[2]),
                       rows.Get(row, fields[3]), rows.Get(row, fields[4]), rows.Get(row, fields[5]));
}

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
// their fresh texts, or dropped when the log no longer holds them; where
// each row went is noted in kept.lastChanges.  The rows that did not change
// are copied in runs, as they are.
void MergeChangedRows(KeptLog& kept, const std::vector<std::int64_t>& changed, const TextRows& fresh,
                      const std::vector<std::int64_t>& freshIds)
{
    const TextRows& old = *kept.log.rows;
    auto merged = std::make_shared<TextRows>(old.Fields());
    merged->Reserve(old.size() + fresh.size(), 8 * static_cast<std::size_t>(old.Fields()));
    std::vector<std::int64_t> ids;
    ids.reserve(kept.rowIds.size() + freshIds.size());
    RowChanges changes;
    changes.movedTo.assign(kept.rowIds.size(), RowChanges::Gone);
    std::size_t o = 0, n = 0, runStart = 0;
    std::uint32_t next = 0;  // the position of the next row merged
    const auto copyRun = [&] {
        merged->AddRows(old, runStart, o - runStart);
        runStart = o;
    };
    while (o < kept.rowIds.size() || n < freshIds.size()) {
        const bool takeFresh = o == kept.rowIds.size() || (n < freshIds.size() && freshIds[n] <= kept.rowIds[o]);
        if (takeFresh) {
            copyRun();
            if (o < kept.rowIds.size() && kept.rowIds[o] == freshIds[n])
                runStart = ++o;  // its older texts
            merged->AddRows(fresh, n, 1);
            ids.push_back(freshIds[n]);
            changes.fresh.push_back(next++);
            ++n;
        } else if (std::binary_search(changed.begin(), changed.end(), kept.rowIds[o])) {
            copyRun();
            runStart = ++o;  // a changed row the log no longer holds is deleted
        } else {
            ids.push_back(kept.rowIds[o]);
            changes.movedTo[o++] = next++;
        }
    }
    copyRun();
    kept.log.rows = std::move(merged);
    kept.rowIds = std::move(ids);
    kept.lastChanges = std::move(changes);
}

bool SameFile(const KeptLog& kept, const std::string& path, const struct stat& now)
{
    return kept.path == path && kept.device == static_cast<unsigned long long>(now.st_dev) &&
           kept.inode == static_cast<unsigned long long>(now.st_ino);
}

bool EveryRow(std::uint32_t) { return true; }

// The statistics rows of `log` in time order (rows of one time in the order
// of storing, as the index of times gives them), and the position of each.
void StatRowsOf(const LogSnapshot& log, std::vector<StatRow>& out, std::vector<std::uint32_t>& at)
{
    const StatFields fields = StatFieldsOf(log);
    at = OrderRows(*log.rows, {fields[0]});
    out.clear();
    out.reserve(at.size());
    for (std::uint32_t row : at)
        out.push_back(StatRowAt(log, fields, row));
}

// The same from those kept of the rows before `changes`: the rows that did
// not change moved along, the fresh ones put in their places.  Returns how
// many of the first rows are those kept, unchanged and in their places.
std::size_t FollowStatRows(const LogSnapshot& log, const RowChanges& changes, std::vector<StatRow>& rows,
                           std::vector<std::uint32_t>& at)
{
    const StatFields fields = StatFieldsOf(log);
    std::vector<std::uint32_t> order = FollowOrder(at, changes, *log.rows, {fields[0]}, EveryRow);
    // The common case, rows added after all the others: those kept stay
    // where they are and the fresh ones go after them.
    const bool keptInPlace = order.size() >= rows.size() && [&] {
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (order[k] != changes.movedTo[at[k]])
                return false;
        return true;
    }();
    if (keptInPlace) {
        const std::size_t kept = rows.size();
        for (std::size_t k = kept; k < order.size(); ++k)
            rows.push_back(StatRowAt(log, fields, order[k]));
        at = std::move(order);
        return kept;
    }
    std::vector<StatRow> followed;
    followed.reserve(order.size());
    std::size_t old = 0;
    std::optional<std::size_t> unchanged;
    for (std::uint32_t row : order) {
        if (std::binary_search(changes.fresh.begin(), changes.fresh.end(), row)) {
            if (!unchanged)
                unchanged = followed.size();
            followed.push_back(StatRowAt(log, fields, row));
            continue;
        }
        while (changes.movedTo[at[old]] == RowChanges::Gone)
            ++old;
        if (!unchanged && old != followed.size())
            unchanged = followed.size();
        followed.push_back(std::move(rows[old++]));
    }
    rows = std::move(followed);
    at = std::move(order);
    return unchanged.value_or(rows.size());
}

bool SameGridAsked(const LogRefreshRequest& a, const LogRefreshRequest& b)
{
    return a.contest == b.contest && a.choices == b.choices && a.context.contestName == b.context.contestName &&
           a.context.continent == b.context.continent && a.context.arrlSide == b.context.arrlSide;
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
        kept.lastChanges = RowChanges{};
    } else {
        TextRows fresh;
        std::vector<std::int64_t> freshIds, changed;
        if (*last != kept.lastChange)
            changed = ReadChangedRows(db, Named(kept.log.columns), kept.lastChange, fresh, freshIds);
        if (!changed.empty()) {
            MergeChangedRows(kept, changed, fresh, freshIds);
        } else {
            // Every row where it was.
            kept.lastChanges.movedTo.resize(kept.rowIds.size());
            for (std::size_t at = 0; at < kept.rowIds.size(); ++at)
                kept.lastChanges.movedTo[at] = static_cast<std::uint32_t>(at);
            kept.lastChanges.fresh.clear();
        }
        kept.lastReadWhole = false;
        kept.lastRowsRead = freshIds.size();
    }
    kept.lastChange = last ? *last : -1;
    ++kept.reads;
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
    return FollowLogRefreshModels(request, kept);
}

LogRefreshModels FollowLogRefreshModels(const LogRefreshRequest& request, KeptLog& kept)
{
    const LogSnapshot& log = kept.log;
    KeptModels& before = kept.models;
    // The changes lead from the rows the models were made of only when
    // they were made at the read before.  A model the read does not ask
    // for follows along, so that its window's next read need not make it
    // anew.
    const bool follows = !kept.lastReadWhole && before.madeAtRead + 1 == kept.reads;
    const RowChanges* changes = follows ? &kept.lastChanges : nullptr;
    before.madeAtRead = kept.reads;
    kept.modelsFollowed = follows;
    // Whether a model asked for follows the one made before (noted of all
    // of them).
    const auto following = [&kept, follows](bool madeBefore) {
        kept.modelsFollowed = kept.modelsFollowed && madeBefore;
        return follows && madeBefore;
    };
    if (!follows) {
        before.vlog.reset();
        before.workedOrder.reset();
        before.worked.reset();
        before.statRows.reset();
    }
    LogRefreshModels models;

    // The worked list on another thread: the stations whose rows changed
    // made anew, or the whole list where it cannot follow.
    std::future<WorkedList> worked;
    bool workedFollowed = true;
    if (request.worked) {
        const std::vector<int> keys = WorkedOrderKeys(request.workedRequest, log);
        std::vector<std::uint32_t> keptOrder;  // that of the list kept
        if (following(before.workedOrder && before.workedKeys == keys)) {
            keptOrder = std::move(*before.workedOrder);
            before.workedOrder = FollowOrder(keptOrder, *changes, *log.rows, keys, EveryRow);
        } else {
            before.workedOrder = OrderRows(*log.rows, keys);
            before.worked.reset();
        }
        before.workedKeys = keys;
        worked = std::async(std::launch::async, [&request, &log, &before, &workedFollowed, changes,
                                                 keptOrder = std::move(keptOrder)] {
            const std::vector<std::uint32_t>& order = *before.workedOrder;
            workedFollowed = before.worked &&
                             FollowWorkedList(*before.worked, keptOrder, *changes, request.workedRequest, log, order);
            if (!workedFollowed)
                before.worked = BuildKeptWorkedList(request.workedRequest, log, order);
            // A copy of its own: the window's is read on the window's thread.
            return before.worked->list;
        });
    } else if (before.workedOrder) {
        std::vector<std::uint32_t> keptOrder = std::move(*before.workedOrder);
        before.workedOrder = FollowOrder(keptOrder, *changes, *log.rows, before.workedKeys, EveryRow);
        if (before.worked && !FollowWorkedList(*before.worked, keptOrder, *changes, before.worked->list.request, log,
                                               *before.workedOrder))
            before.worked.reset();
    }
    try {
        if (request.vlog) {
            if (following(before.vlog && before.vlog->configured && SameGridAsked(before.vlogFor, request)))
                models.vlog = FollowVLogGrid(*before.vlog, *changes, request.context, request.panelWidth,
                                             request.panelHeight, log);
            else
                models.vlog = BuildVLogGridFromLog(*request.contest, request.context, request.choices,
                                                   request.panelWidth, request.panelHeight, log);
            // A copy of its own: the window's is read on the window's thread.
            before.vlog = models.vlog;
            before.vlogFor = request;
        } else if (before.vlog && before.vlog->configured) {
            const LogRefreshRequest& made = before.vlogFor;
            before.vlog = FollowVLogGrid(*before.vlog, *changes, made.context, made.panelWidth, made.panelHeight, log);
        }
        if (request.stat) {
            std::size_t unchanged = 0;
            if (following(before.statRows.has_value())) {
                unchanged = FollowStatRows(log, *changes, *before.statRows, before.statAt);
            } else {
                before.statRows.emplace();
                StatRowsOf(log, *before.statRows, before.statAt);
            }
            before.statBins.Follow(*before.statRows, unchanged, *request.statContest, request.statBand,
                                   models.statBins);
        } else if (before.statRows) {
            before.statBins.KeepFirst(FollowStatRows(log, *changes, *before.statRows, before.statAt));
        }
        if (worked.valid()) {
            models.worked = worked.get();
            kept.modelsFollowed = kept.modelsFollowed && workedFollowed;
        }
    } catch (...) {
        // The worker reads `log` and `request`: let it finish.
        if (worked.valid())
            worked.wait();
        kept.models = KeptModels{};
        throw;
    }
    return models;
}
