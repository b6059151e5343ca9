/*
 * Keeps log texts in one byte buffer with a list of where each text ends, fills it from the
 * contact table and orders it by position. Add and AddRows keep buffer and ends in step. Both
 * public readers go through ReadLogColumnsOf, which selects the wanted columns the table has and
 * leaves the others empty. OrderRows moves no text but returns row positions; RowBefore makes the
 * same comparison for one pair, so an order can be carried on without sorting again.
 * LoadLogSnapshot reads through the shared contest database and replaces the caller's snapshot
 * once the read is complete.
 */
#include "windows/text_rows.h"

#include "core/dbmngr.h"
#include "core/fatal_report.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

// Sets capacity only; a poor guess costs a reallocation or some spare memory, not correctness.
void TextRows::Reserve(std::size_t rows, std::size_t bytesPerRow)
{
    arena_.reserve(rows * bytesPerRow);
    ends_.reserve(rows * static_cast<std::size_t>(fields_));
}

void TextRows::Add(const std::string_view* values)
{
    // An empty text repeats the end before it: the row "K1A", "", "W2B" gives the ends 3, 3, 6.
    for (int f = 0; f < fields_; ++f) {
        arena_.append(values[f].data(), values[f].size());
        // Ends are kept in 32 bits, so the size is checked before it is narrowed.
        if (arena_.size() > UINT32_MAX)
            throw std::length_error("log texts beyond 4 GB");
        ends_.push_back(static_cast<std::uint32_t>(arena_.size()));
    }
    if (fields_ > 0)
        ++rows_;
}

void TextRows::AddRows(const TextRows& from, std::size_t first, std::size_t count)
{
    // A zero count must leave here: with first 0 the index endText - 1 below would wrap around.
    if (count == 0 || fields_ <= 0 || from.fields_ != fields_ || first + count > from.rows_)
        return;
    const std::size_t fields = static_cast<std::size_t>(fields_);
    const std::size_t firstText = first * fields, endText = (first + count) * fields;
    // A text begins where the one before it ends, so the first text of all needs the 0.
    const std::uint32_t begin = firstText == 0 ? 0 : from.ends_[firstText - 1];
    const std::uint32_t end = from.ends_[endText - 1];
    if (arena_.size() + (end - begin) > UINT32_MAX)
        throw std::length_error("log texts beyond 4 GB");
    // The texts as they are; their ends moved by where they now begin.
    const std::uint32_t shift = static_cast<std::uint32_t>(arena_.size());
    arena_.append(from.arena_, begin, end - begin);
    // With begin 10, shift 4 and an end of 13 in `from`, the new end is 13 - 10 + 4 = 7.
    for (std::size_t t = firstText; t < endText; ++t)
        ends_.push_back(from.ends_[t] - begin + shift);
    rows_ += count;
}

// The first key that differs decides. Falling back on the position leaves no two different rows
// equal, which is the tie rule OrderRows keeps too.
bool RowBefore(const TextRows& rows, const std::vector<int>& keys, std::uint32_t a, std::uint32_t b)
{
    for (int key : keys)
        if (int c = rows.Get(a, key).compare(rows.Get(b, key)))
            return c < 0;
    return a < b;
}

namespace {

TextRows ReadLogColumnsOf(wxSQLite3Database& db, const std::vector<const char*>& columns, const std::string& condition,
                          std::vector<std::int64_t>* rowIds)
{
    const int fields = static_cast<int>(columns.size());
    // A database without the contact table holds no contacts.
    if (!db.TableExists(wxT("contLog")))
        return TextRows(fields);
    // Which of the wanted columns the table has.
    std::vector<bool> present(columns.size(), false);
    {
        // Field 1 of each table_info row is the column's name.
        wxSQLite3ResultSet info = db.ExecuteQuery("PRAGMA table_info(contLog);");
        while (info.NextRow()) {
            const wxString name = info.GetAsString(1);
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (columns[i] && name == columns[i])
                    present[i] = true;
        }
    }
    std::string sql = "SELECT ";
    // Maps each wanted column to its place in the result, -1 when the table lacks it. Of three
    // columns with the second missing, this becomes 0, -1, 1 and `next` ends at 2.
    std::vector<int> resultColumn(columns.size(), -1);
    int next = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!present[i])
            continue;
        sql += next ? "," : "";
        sql += columns[i];
        resultColumn[i] = next++;
    }
    // sql_rowId comes last, at index `next`, so the statement stays valid even when none of the
    // wanted columns exists.
    sql += next ? "," : "";
    sql += "sql_rowId FROM contLog";
    if (!condition.empty())
        sql += " WHERE " + condition;
    sql += " ORDER BY sql_rowId;";

    TextRows rows(fields);
    // Only a read of the whole log is counted beforehand; 8 bytes per text is an estimate.
    if (condition.empty()) {
        const int count = db.ExecuteScalar("SELECT count(*) FROM contLog;");
        rows.Reserve(static_cast<std::size_t>(std::max(count, 0)), 8 * columns.size());
    }
    // The views point at bytes the result set owns, so Add must copy them before the next NextRow.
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
        // Appended right after the row, so the two stay in step; ids already in the vector are not
        // cleared.
        if (rowIds)
            rowIds->push_back(rs.GetInt64(next).GetValue());
    }
    return rows;
}

}  // namespace

TextRows ReadLogColumns(wxSQLite3Database& db, const std::vector<const char*>& columns)
{
    return ReadLogColumnsOf(db, columns, std::string(), nullptr);
}

TextRows ReadLogColumnsWhere(wxSQLite3Database& db, const std::vector<const char*>& columns,
                             const std::string& condition, std::vector<std::int64_t>& rowIds)
{
    return ReadLogColumnsOf(db, columns, condition, &rowIds);
}

std::vector<std::uint32_t> OrderRows(const TextRows& rows, const std::vector<int>& keys)
{
    const std::size_t n = rows.size();
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = static_cast<std::uint32_t>(i);
    if (keys.empty() || n < 2)
        return order;

    // Compares two rows by the keys from `first` on.
    auto compareFrom = [&rows, &keys](std::size_t first, std::uint32_t a, std::uint32_t b) {
        for (std::size_t k = first; k < keys.size(); ++k)
            if (int c = rows.Get(a, keys[k]).compare(rows.Get(b, keys[k])))
                return c;
        return 0;
    };
    // A log stored in the wanted order (as a log is in time order) needs
    // nothing more.
    bool sorted = true;
    // Neighbours with equal keys count as sorted, since their positions already ascend.
    for (std::size_t i = 1; i < n && sorted; ++i)
        sorted = compareFrom(0, static_cast<std::uint32_t>(i - 1), static_cast<std::uint32_t>(i)) <= 0;
    if (sorted)
        return order;

    // Sorted by the first key's leading bytes as one number, the rest of
    // the keys only where those are equal.
    struct Entry {
        std::uint64_t lead;  // the first eight bytes of the first key, big-endian
        std::uint32_t at;
    };
    std::vector<Entry> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view key = rows.Get(i, keys[0]);
        std::uint64_t lead = 0;
        // Shorter keys are filled up with zero bytes: "AB" becomes 0x4142000000000000. The cast to
        // unsigned char makes bytes above 127 sort high, as the text comparison does.
        for (std::size_t b = 0; b < 8; ++b)
            lead = (lead << 8) | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
        entries[i] = {lead, static_cast<std::uint32_t>(i)};
    }
    std::sort(entries.begin(), entries.end(), [&rows, &keys, &compareFrom](const Entry& a, const Entry& b) {
        if (a.lead != b.lead)
            return a.lead < b.lead;
        const std::string_view ka = rows.Get(a.at, keys[0]), kb = rows.Get(b.at, keys[0]);
        // With equal leads, two keys of the same length up to 8 bytes are identical and need no
        // comparison. Differing lengths still do, as a text may end in zero bytes that look like
        // the filling.
        if (ka.size() > 8 || kb.size() > 8 || ka.size() != kb.size())
            if (int c = ka.compare(kb))
                return c < 0;
        if (int c = compareFrom(1, a.at, b.at))
            return c < 0;
        // std::sort is not stable, so the position has to settle ties.
        return a.at < b.at;  // equal keys keep their order
    });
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

// Names are compared by their text, but the pointers are what is stored, so the strings must
// outlive `columns`.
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
        // Read into a separate object first: a cancelled wait leaves the caller's snapshot as it
        // was.
        auto rows = std::make_shared<TextRows>(ReadLogColumns(use.db(), columns));
        snapshot.columns.clear();
        // A null name still takes an entry, so that the index Field returns matches the field in
        // the rows.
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
