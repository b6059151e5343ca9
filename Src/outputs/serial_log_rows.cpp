#include "outputs/serial_log_rows.h"

#include "outputs/output_kit.h"

#include <wx/wxsqlite3.h>

std::vector<SerialLogRow> ReadSerialLogRows(wxSQLite3Database& db)
{
    std::vector<SerialLogRow> rows;
    if (!db.TableExists(wxT("contLog")))
        return rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, "
        "sql_Status, sql_Points, sql_Name FROM contLog ORDER BY sql_zDTime;");
    while (rs.NextRow()) {
        SerialLogRow row;
        wxString* fields[] = {&row.zDTime,  &row.band,    &row.mode,   &row.callSign, &row.rptSent, &row.nmbSent,
                              &row.rptRcvd, &row.nmbRcvd, &row.status, &row.points,   &row.name};
        int column = 0;
        for (wxString* field : fields)
            *field = rs.GetAsString(column++);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool SerialLogRowCounts(const SerialLogRow& row) { return TrimEnd(row.status).empty(); }
