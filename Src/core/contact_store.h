// Storing contacts in contLog: the one allocator of the unique key sql_Seq
// and the insert of a whole row, used by logging, imports and the editor.
#pragma once

#include "core/import_progress.h"

#include <wx/string.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class wxSQLite3Database;
class wxSQLite3Statement;

// One contLog row as text, column for column (sql_rowId is given by the
// database, sql_A is never written).
struct ContactRow {
    wxString zDTime, bDTime, Mode, Band, iBand, Freq, callSign, homeSign, Status;
    wxString rptSent, nmbSent, rptRcvd, nmbRcvd, Country, Contnt, Multpl, Points, WLctr;
    wxString nPref, nCtry, Name, ALctr, ALctr4, nALctr, WLctr4, nWLctr, Heading, Host;
    wxString Radio, Imp, Seq, SeqNET, Edited, pcMode, txPower;
};

// The contact key for a contact stored now: `nowSeconds` (seconds since
// 1970), stepped up by one while a row already has that key.  Call it inside
// the transaction that inserts the row.
wxString AllocateContactSeq(wxSQLite3Database& db, std::int64_t nowSeconds);

// Where an import's keys start counting down: the smallest stored key as a
// number (keys that are no plain decimal number are left out), or
// `nowSeconds` in a log without such keys.  An import gives its rows this
// value minus one, minus two and so on, all free by construction.  Call it
// inside the transaction that inserts the rows.
std::int64_t LowestContactKey(wxSQLite3Database& db, std::int64_t nowSeconds);

// Judges a contact against the log as it is inside the insert's transaction
// (duplicates, validity, points) and fills the row's verdict columns.
using ContactJudge = std::function<void(wxSQLite3Database&, ContactRow&)>;

// Inserts `row` in a transaction of its own (durable when it returns), with
// its key from AllocateContactSeq (written back into row.Seq).  The write
// lock is taken first, so `judge` (when given) sees the log exactly as the
// row joins it.  Returns the new sql_rowId.  Throws wxSQLite3Exception;
// nothing is stored then.
std::int64_t InsertContact(wxSQLite3Database& db, ContactRow& row, std::int64_t nowSeconds,
                           const ContactJudge& judge = nullptr);

// One column of a contact stored column by column.
struct ContactColumn {
    const char* column;  // a contLog column name, as written in the program
    wxString value;
};
// Inserts a contact of these columns only (every other column stays NULL)
// in a transaction of its own, as InsertContact does; the value of an
// "sql_Seq" column is replaced by the key from AllocateContactSeq and also
// returned in `seq`.  Returns the new sql_rowId.  Throws wxSQLite3Exception;
// nothing is stored then.
std::int64_t InsertContactColumns(wxSQLite3Database& db, std::vector<ContactColumn> columns,
                                  std::int64_t nowSeconds, wxString* seq = nullptr);

// The INSERT text of a whole row (36 bound parameters).
const char* InsertContactSql();

// Binds the row's columns to an InsertContactSql() statement.
void BindContactRow(wxSQLite3Statement& statement, const ContactRow& row);

// One contLog column an import writes, and the field of the row it holds.
struct ImportColumn {
    const char* column;  // a contLog column name, as written in the program
    wxString ContactRow::*field;
};
// Inserts an import's rows in their order, inside the caller's transaction:
// the columns from sql_zDTime to sql_nmbRcvd, then `more`, then sql_Seq with
// keys counting down from `start` (minus one, minus two and so on, written
// back into row.Seq): a key below the log's lowest (LowestContactKey) is
// free as it is, any other goes through AllocateContactSeq.  Tells
// `progress` at the start, every 500 rows and at the end; throws
// ImportCancelled when it asks to stop.
void InsertImportedRows(wxSQLite3Database& db, std::vector<ContactRow>& rows, const std::vector<ImportColumn>& more,
                        std::int64_t start, const ImportProgress& progress);

// The same insert one row at a time, for an import that makes its rows as
// it reads its file: `total` rows are announced, Add stores the next one,
// Finish tells the progress the end.
class ImportedRowWriter {
public:
    ImportedRowWriter(wxSQLite3Database& db, const std::vector<ImportColumn>& more, std::int64_t start,
                      const ImportProgress& progress, int total);
    ImportedRowWriter(const ImportedRowWriter&) = delete;
    ImportedRowWriter& operator=(const ImportedRowWriter&) = delete;
    ~ImportedRowWriter();
    void Add(ContactRow& row);
    void Finish();
    int Done() const { return done_; }

private:
    wxSQLite3Database& db_;
    std::vector<ImportColumn> columns_;
    struct Statement;
    std::unique_ptr<Statement> insert_;
    const ImportProgress& progress_;
    int total_;
    int done_ = 0;
    std::int64_t next_;
    // Every key below it is free (LowestContactKey, then each key stored).
    std::int64_t freeBelow_;
};
