// The contacts of a report-and-serial contest as its paper log lists them
// (the ALARA log, the 80 m sprint log), read in time order.  The fields are
// the Latin-1 bytes that the file gets, so a long log is listed without
// converting each field back and forth.
#pragma once

#include "outputs/output_kit.h"

#include <functional>
#include <string>
#include <vector>

class wxSQLite3Database;

struct SerialLogRow {
    std::string zDTime, band, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, status, points, name;
};

// Every contact, ordered by sql_zDTime, each read into one record handed
// to `take` (valid only during the call); none when the log has no table.
void ReadEachSerialLogRow(wxSQLite3Database& db, const std::function<void(const SerialLogRow&)>& take);
// Every contact, ordered by sql_zDTime; none when the log has no table.
std::vector<SerialLogRow> ReadSerialLogRows(wxSQLite3Database& db);

// Whether a contact counts: its status is empty once trailing blanks are
// removed.
bool SerialLogRowCounts(const SerialLogRow& row);

// Helpers of the two writers, on Latin-1 bytes.
// The entrant's lines of the summary: call, name, the four address lines,
// e-mail and category, each followed by its empty line but the address.
void AppendEntrantLines(std::string& out, const wxString& ownCall, const OutputHeader& header,
                        const wxString& category);
// `text` without trailing blanks.
std::string TrimEndBytes(std::string text);
// Blanks appended to `line` up to `width` characters (a longer line stays).
void PadBytes(std::string& line, std::size_t width);
// Characters 12 to 16 of a contact time ("HH:MM"); empty when it is shorter.
std::string TimeOfDay(const std::string& zDTime);
