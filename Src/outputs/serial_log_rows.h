// The contacts of a report-and-serial contest as its paper log lists them
// (the ALARA log, the 80 m sprint log), read in time order.
#pragma once

#include <wx/string.h>

#include <vector>

class wxSQLite3Database;

struct SerialLogRow {
    wxString zDTime, band, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, status, points, name;
};

// Every contact, ordered by sql_zDTime; none when the log has no table.
std::vector<SerialLogRow> ReadSerialLogRows(wxSQLite3Database& db);

// Whether a contact counts: its status is empty once trailing blanks are
// removed.
bool SerialLogRowCounts(const SerialLogRow& row);
