// Statements on a connection's own SQLite handle, for readers and writers
// that move many values and want the bytes straight between SQLite and their
// rows, without the wrapper's strings in between.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

// Throws the connection's last error as the wrapper would (the code `rc`
// when there is no connection or it has no error of its own).
[[noreturn]] inline void ThrowSqlite(sqlite3* db, int rc)
{
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    throw wxSQLite3Exception(code ? code : rc, wxString::FromUTF8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

class RawStatement {
public:
    // A statement of its own, finalized when it goes.
    RawStatement(sqlite3* db, const std::string& sql) : db_(db)
    {
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st_, nullptr);
        if (rc != SQLITE_OK)
            ThrowSqlite(db, rc);
    }
    // A statement kept elsewhere (ContestDbRawStatement): when this goes it
    // is reset and its values unbound, ready for its next use.
    static RawStatement Borrowed(sqlite3* db, sqlite3_stmt* kept) { return RawStatement(db, kept); }
    ~RawStatement()
    {
        if (borrowed_) {
            sqlite3_reset(st_);
            sqlite3_clear_bindings(st_);
        } else {
            sqlite3_finalize(st_);
        }
    }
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
    std::int64_t Int(int column) { return sqlite3_column_int64(st_, column); }
    // A column's value of the current row; only while the caller holds the
    // connection's lock where it asks more than one question of it.
    sqlite3_value* Value(int column) { return sqlite3_column_value(st_, column); }
    // The statement itself, for questions asked of the current row.
    sqlite3_stmt* Handle() { return st_; }
    // The text stays the caller's until the statement has run.
    void Bind(int parameter, std::string_view text)
    {
        Check(sqlite3_bind_text(st_, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    void Bind(int parameter, std::int64_t value) { Check(sqlite3_bind_int64(st_, parameter, value)); }

private:
    RawStatement(sqlite3* db, sqlite3_stmt* kept) : db_(db), st_(kept), borrowed_(true) {}
    void Check(int rc)
    {
        if (rc != SQLITE_OK)
            ThrowSqlite(db_, rc);
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    bool borrowed_ = false;
};

// A raw statement of `db` prepared once and kept with the shared connection,
// found by its SQL text, as ContestDbStatement keeps the wrapper's: one still
// being read, or on another database, is a fresh statement of its own.
RawStatement ContestDbRawStatement(wxSQLite3Database& db, const std::string& sql);

// A column's text as GetAsString gives it (up to its first NUL, NULL
// empty), made without a conversion when it is plain ASCII.
void ReadColumnText(wxSQLite3ResultSet& rs, int column, wxString& to);
