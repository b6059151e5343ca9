#include "windows/text_rows.h"

#include "core/dbmngr.h"
#include "core/fatal_report.h"

#include <wx/wxsqlite3.h>

#include <algorithm>

void TextRows::Reserve(std::size_t rows, std::size_t bytesPerRow)
{
    arena_.reserve(rows * bytesPerRow);
    ends_.reserve(rows * static_cast<std::size_t>(fields_));
}

void TextRows::Add(const std::string_view* values)
{
    for (int f = 0; f < fields_; ++f) {
        arena_.append(values[f].data(), values[f].size());
        ends_.push_back(arena_.size());
    }
}

std::string_view TextRows::Get(std::size_t row, int field) const
{
    if (field < 0 || field >= fields_ || row >= size())
        return {};
    const std::size_t at = row * static_cast<std::size_t>(fields_) + static_cast<std::size_t>(field);
    const std::uint64_t begin = at == 0 ? 0 : ends_[at - 1];
    return std::string_view(arena_.data() + begin, static_cast<std::size_t>(ends_[at] - begin));
}

TextRows ReadLogColumns(wxSQLite3Database& db, const std::vector<const char*>& columns)
{
    // Which of the wanted columns the table has.
    std::vector<bool> present(columns.size(), false);
    {
        wxSQLite3ResultSet info = db.ExecuteQuery("PRAGMA table_info(contLog);");
        while (info.NextRow()) {
            const wxString name = info.GetAsString(1);
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (columns[i] && name == columns[i])
                    present[i] = true;
        }
    }
    std::string sql = "SELECT ";
    std::vector<int> resultColumn(columns.size(), -1);
    int next = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!present[i])
            continue;
        sql += next ? "," : "";
        sql += columns[i];
        resultColumn[i] = next++;
    }
    if (next == 0)
        sql += "sql_rowId";
    sql += " FROM contLog ORDER BY sql_rowId;";

    const int fields = static_cast<int>(columns.size());
    TextRows rows(fields);
    const int count = db.ExecuteScalar("SELECT count(*) FROM contLog;");
    rows.Reserve(static_cast<std::size_t>(std::max(count, 0)), 8 * columns.size());
    std::vector<std::string_view> values(columns.size());
    wxSQLite3ResultSet rs = db.ExecuteQuery(sql.c_str());
    while (rs.NextRow()) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            values[i] = {};
            if (resultColumn[i] < 0)
                continue;
            // The stored bytes as they are: no conversion per text.
            int length = 0;
            const unsigned char* bytes = rs.GetBlob(resultColumn[i], length);
            if (bytes && length > 0)
                values[i] = std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
        }
        rows.Add(values.data());
    }
    return rows;
}

std::vector<std::uint32_t> OrderRows(const TextRows& rows, const std::vector<int>& keys)
{
    const std::size_t n = rows.size();
    struct Entry {
        std::string_view first, second;
        std::uint32_t at;
    };
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        entries[i].first = keys.size() > 0 ? rows.Get(i, keys[0]) : std::string_view();
        entries[i].second = keys.size() > 1 ? rows.Get(i, keys[1]) : std::string_view();
        entries[i].at = static_cast<std::uint32_t>(i);
    }
    auto before = [&rows, &keys](const Entry& a, const Entry& b) {
        if (int c = a.first.compare(b.first))
            return c < 0;
        if (int c = a.second.compare(b.second))
            return c < 0;
        for (std::size_t k = 2; k < keys.size(); ++k)
            if (int c = rows.Get(a.at, keys[k]).compare(rows.Get(b.at, keys[k])))
                return c < 0;
        return a.at < b.at;  // equal keys keep their order
    };
    // A log stored in time order needs no sorting by time.
    if (!std::is_sorted(entries.begin(), entries.end(), before))
        std::sort(entries.begin(), entries.end(), before);
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = entries[i].at;
    return order;
}

int LogSnapshot::Field(std::string_view column) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == column)
            return static_cast<int>(i);
    return -1;
}

void AddColumns(std::vector<const char*>& columns, const std::vector<const char*>& more)
{
    for (const char* name : more) {
        if (!name)
            continue;
        const bool known = std::find_if(columns.begin(), columns.end(), [name](const char* c) {
                               return c && std::string_view(c) == name;
                           }) != columns.end();
        if (!known)
            columns.push_back(name);
    }
}

bool LoadLogSnapshot(const std::vector<const char*>& columns, const wxString& source, LogSnapshot& snapshot)
{
    try {
        ContestDbUse use;
        auto rows = std::make_shared<TextRows>(ReadLogColumns(use.db(), columns));
        snapshot.columns.clear();
        for (const char* name : columns)
            snapshot.columns.push_back(name ? name : "");
        snapshot.rows = std::move(rows);
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, source, __LINE__);
    }
    return true;
}
