// Many rows of short texts kept in one buffer, and the reading of contLog
// rows into it.  The log windows read the whole log on every refresh; kept
// this way, 100,000 contacts cost a few megabytes and no allocation per
// text.  Texts are the bytes the database holds (UTF-8).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class wxSQLite3Database;
class wxString;

class TextRows {
public:
    explicit TextRows(int fields = 0) : fields_(fields) {}

    int Fields() const { return fields_; }
    std::size_t size() const { return rows_; }
    bool empty() const { return ends_.empty(); }
    void Reserve(std::size_t rows, std::size_t bytesPerRow);

    // Appends one row of Fields() texts.  Throws std::length_error beyond
    // 4 GB of text.
    void Add(const std::string_view* values);
    // Appends rows first .. first + count - 1 of `from` (as many fields).
    void AddRows(const TextRows& from, std::size_t first, std::size_t count);
    std::string_view Get(std::size_t row, int field) const
    {
        if (field < 0 || field >= fields_ || row >= rows_)
            return {};
        const std::size_t at = row * static_cast<std::size_t>(fields_) + static_cast<std::size_t>(field);
        const std::uint32_t begin = at == 0 ? 0 : ends_[at - 1];
        return std::string_view(arena_.data() + begin, static_cast<std::size_t>(ends_[at] - begin));
    }

private:
    int fields_;
    std::size_t rows_ = 0;
    std::string arena_;
    std::vector<std::uint32_t> ends_;  // end of each text in arena_, row by row (at most 4 GB of text)
};

// Reads the named columns of every contLog row, in the order of sql_rowId.
// A column the table lacks, or named by a null, reads as empty text; a
// database without contLog gives no rows.  Throws wxSQLite3Exception.
TextRows ReadLogColumns(wxSQLite3Database& db, const std::vector<const char*>& columns);
// The same of the rows `condition` takes (an SQL condition of ours, no
// outside text), with the sql_rowId of each row read into `rowIds`.
TextRows ReadLogColumnsWhere(wxSQLite3Database& db, const std::vector<const char*>& columns,
                             const std::string& condition, std::vector<std::int64_t>& rowIds);

// The log as read once for one refresh: the named columns of every contact.
// A full refresh reads the columns all open log windows need (the union of
// their lists) once and builds every window from the same snapshot.
struct LogSnapshot {
    std::vector<std::string> columns;  // field order of `rows`
    std::shared_ptr<const TextRows> rows = std::make_shared<const TextRows>();

    // The field of a column, -1 when it was not read.
    int Field(std::string_view column) const;
};

// Adds the names of `more` not yet in `columns` (to make a union of lists).
void AddColumns(std::vector<const char*>& columns, const std::vector<const char*>& more);

// Reads the snapshot of `columns` through the shared contest database.
// False when the operator gave up waiting for another station's database
// lock (nothing read).  A database error ends the program through the fatal
// report, naming `source`.
bool LoadLogSnapshot(const std::vector<const char*>& columns, const wxString& source, LogSnapshot& snapshot);

// Positions 0 .. size - 1 of `rows`, ordered by the texts of `keys` (byte
// order, as the database orders text); rows with equal keys keep their order.
std::vector<std::uint32_t> OrderRows(const TextRows& rows, const std::vector<int>& keys);

// How the rows kept of a log changed from one read to the next: where each
// row of the earlier read is now (Gone: deleted, or read anew), and the rows
// read anew (added or changed), ascending.  Rows keep their relative order.
struct RowChanges {
    static constexpr std::uint32_t Gone = UINT32_MAX;
    std::vector<std::uint32_t> movedTo;  // per position of the earlier read
    std::vector<std::uint32_t> fresh;    // positions in the rows now
};

// An order of the earlier rows (positions, as OrderRows gives them by
// `keys`, perhaps only those some rule lists) brought to the rows now: the
// rows gone left out, the others at their new positions, and the fresh rows
// that `listed` takes put in their places.  The same as OrderRows of the
// rows now by `keys` with the rows `listed` takes, in time that grows with
// the order and not with the work of sorting it.
template <class Listed>
std::vector<std::uint32_t> FollowOrder(const std::vector<std::uint32_t>& before, const RowChanges& changes,
                                       const TextRows& rows, const std::vector<int>& keys, const Listed& listed);
// Whether row `a` comes before row `b` in the order of `keys` (equal keys:
// by position).
bool RowBefore(const TextRows& rows, const std::vector<int>& keys, std::uint32_t a, std::uint32_t b);

template <class Listed>
std::vector<std::uint32_t> FollowOrder(const std::vector<std::uint32_t>& before, const RowChanges& changes,
                                       const TextRows& rows, const std::vector<int>& keys, const Listed& listed)
{
    std::vector<std::uint32_t> fresh;
    for (std::uint32_t at : changes.fresh)
        if (listed(at))
            fresh.push_back(at);
    const auto comesBefore = [&rows, &keys](std::uint32_t a, std::uint32_t b) { return RowBefore(rows, keys, a, b); };
    std::sort(fresh.begin(), fresh.end(), comesBefore);
    std::vector<std::uint32_t> order;
    order.reserve(before.size() + fresh.size());
    std::size_t f = 0;
    for (std::uint32_t old : before) {
        const std::uint32_t at = old < changes.movedTo.size() ? changes.movedTo[old] : RowChanges::Gone;
        if (at == RowChanges::Gone)
            continue;
        for (; f < fresh.size() && comesBefore(fresh[f], at); ++f)
            order.push_back(fresh[f]);
        order.push_back(at);
    }
    order.insert(order.end(), fresh.begin() + static_cast<std::ptrdiff_t>(f), fresh.end());
    return order;
}
