#include "core/contact_store.h"

#include "core/dbmngr.h"

#include <wx/wxsqlite3.h>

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

}  // namespace

const char* InsertContactSql() { return InsertSql; }

wxString AllocateContactSeq(wxSQLite3Database& db, std::int64_t nowSeconds)
{
    // Walk the keys from now upwards until the first free one.  Normally the
    // first key is free; after a burst of contacts (an import, or many in
    // one second) the run of taken keys is read in one ordered index scan,
    // as numbers: a long run costs little for each key.
    long long candidate = nowSeconds;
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
    return wxString::Format(wxT("%lld"), candidate);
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

std::int64_t InsertContact(wxSQLite3Database& db, ContactRow& row, std::int64_t nowSeconds,
                           const ContactJudge& judge)
{
    db.Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
    try {
        if (judge)
            judge(db, row);
        row.Seq = AllocateContactSeq(db, nowSeconds);
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(InsertSql));
        BindContactRow(st, row);
        st.ExecuteUpdate();
        st.Reset();
        const std::int64_t rowId = db.GetLastRowId().GetValue();
        db.Commit();
        return rowId;
    } catch (...) {
        try {
            if (!db.GetAutoCommit())
                db.Rollback();
        } catch (...) {
        }
        throw;
    }
}
