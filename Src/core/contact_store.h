// Storing contacts in contLog: the one allocator of the unique key sql_Seq
// and the insert of a whole row, used by logging, imports and the editor.
#pragma once

#include <wx/string.h>
#include <cstdint>

class wxSQLite3Database;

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

// Inserts `row` in a transaction of its own (durable when it returns), with
// its key from AllocateContactSeq (written back into row.Seq).  Returns the
// new sql_rowId.  Throws wxSQLite3Exception; nothing is stored then.
std::int64_t InsertContact(wxSQLite3Database& db, ContactRow& row, std::int64_t nowSeconds);

// The INSERT text of a whole row (36 bound parameters).
const char* InsertContactSql();

// Binds the row's columns to an InsertContactSql() statement.
class wxSQLite3Statement;
void BindContactRow(wxSQLite3Statement& statement, const ContactRow& row);
