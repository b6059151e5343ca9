/*
 * Reads a log's contacts from its contLog table as text fields and supplies the byte-string
 * helpers that lay them out on paper. ReadEachSerialLogRow hands the rows to a callback through
 * one reused record; ReadSerialLogRows is built on it and keeps a copy of each. The helpers work
 * on their arguments alone.
 */
#include "outputs/serial_log_rows.h"

#include "core/text_field.h"

#include <wx/wxsqlite3.h>

#include <cstdlib>
#include <functional>

void ReadEachSerialLogRow(wxSQLite3Database& db, const std::function<void(const SerialLogRow&)>& take)
{
    if (!db.TableExists(wxT("contLog")))
        return;
    OutputRowReader rs(db,
                       "SELECT sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                       "sql_nmbRcvd, sql_Status, sql_Points, sql_Name FROM contLog ORDER BY sql_zDTime;");
    SerialLogRow row;
    // The pointers stand in the order of the SELECT list, because the column number alone ties a
    // value to its field; a change to one needs the same change to the other.
    std::string* fields[] = {&row.zDTime,  &row.band,    &row.mode,   &row.callSign, &row.rptSent, &row.nmbSent,
                             &row.rptRcvd, &row.nmbRcvd, &row.status, &row.points,   &row.name};
    while (rs.Next()) {
        int column = 0;
        for (std::string* field : fields)
            rs.Bytes(column++, *field);
        take(row);
    }
}

std::vector<SerialLogRow> ReadSerialLogRows(wxSQLite3Database& db)
{
    std::vector<SerialLogRow> rows;
    ReadEachSerialLogRow(db, [&rows](const SerialLogRow& row) { rows.push_back(row); });
    return rows;
}

bool SerialLogRowCounts(const SerialLogRow& row) { return row.status.find_first_not_of(' ') == std::string::npos; }

std::string TrimEndBytes(std::string text)
{
    const std::size_t end = text.find_last_not_of(' ');
    // "AB  " has its last non-blank at 1, so erasing from 2 leaves "AB"; a text of blanks alone
    // gives npos and is erased from 0.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

void PadBytes(std::string& line, std::size_t width)
{
    if (line.size() < width)
        line.append(width - line.size(), ' ');
}

// "2024-07-20 11:05:30" gives "11:05"; the size test keeps substr from throwing on a short text.
std::string TimeOfDay(const std::string& zDTime) { return zDTime.size() > 11 ? zDTime.substr(11, 5) : std::string(); }

void AppendEntrantLines(std::string& out, const wxString& ownCall, const OutputHeader& header,
                        const wxString& category)
{
    // As wide as the labels with their margin, so the address lines stand under each other.
    const std::string indent(24, ' ');
    out += "        Callsign:       " + ToLatin1(ownCall) + "\n\n";
    out += "        Name:           " + ToLatin1(header.name) + "\n\n";
    out += "        Address:        " + ToLatin1(header.address[0]) + "\n";
    out += indent + ToLatin1(header.address[1]) + "\n";
    out += indent + ToLatin1(header.address[2]) + "\n";
    out += indent + ToLatin1(header.address[3]) + "\n\n";
    out += "        e-Mail:         " + ToLatin1(header.email) + "\n\n";
    out += "        Category:       " + ToLatin1(category) + "\n\n";
}
