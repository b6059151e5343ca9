// Writing the ADIF export: the header, one line per contact, the file's
// name, and the export of the log (file written whole, then the station
// log's contacts marked as exported).  Files are single-byte (Latin-1), a
// tag's length counts the bytes of its value, lines end with CR LF.
#pragma once

#include "core/clock.h"

#include <wx/string.h>
#include <cstdint>
#include <string>
#include <vector>

struct ContestDescriptor;

// What the header says.
struct AdifHeaderInfo {
    wxString programVersion;  // the name-and-version text
    int rowCount = 0;         // every row of the log
    wxString logbookSource;   // the database folder
    wxString contestName;     // cf_Contest (trailing blanks are removed)
    UtcTime now;              // when the export started
};

// The program's name as the header's PROGRAMID carries it: the
// name-and-version text before its "(", trailing blanks removed.
wxString AdifProgramId(const wxString& programVersion);

// The header, up to the empty line after <Eoh>.
std::string AdifHeader(const AdifHeaderInfo& info);

// The stored columns one record line is made of.
struct AdifExportRow {
    wxString callSign, zDTime, bDTime, band, freq, mode;
    wxString rptSent, rptRcvd, nmbSent, nmbRcvd, ALctr, name, txPower;
    wxString Country, Contnt, Multpl;  // the worked country, its continent, "Y" when picked
};

// One contact's line, "<Eor>" and the empty line after it, for `contest`.
std::string AdifRecordLine(const AdifExportRow& row, const ContestDescriptor& contest);

// Contests whose export carries the own and the worked locator.
bool AdifHasLocators(const ContestDescriptor& contest);

// The file name for the typed name: cut before its first ".", in capitals,
// only letters, digits, "-" and "_" kept; "ADIEXP" when nothing is left;
// then ".ADI".
wxString AdifExportFileName(const wxString& typed);

// The station log's choice of contacts.
struct AdifExportChoice {
    bool all = false;  // Export ALL Contacts ticked
    wxString fromDate; // "YYYY-MM-DD", or empty
};

struct AdifExportResult {
    bool written = false;
    int records = 0;  // contacts written
};

// Exports the log of `contest` to `path` through the shared connection,
// written whole (temporary file, then renamed into place); in the station
// log (27) the chosen contacts only, marked "Exp" in one transaction after
// the file is in place.  Nothing is marked when the file could not be
// written.  Throws wxSQLite3Exception on a database error.
AdifExportResult ExportAdifLog(const wxString& path, const ContestDescriptor& contest, const AdifExportChoice& choice,
                               const AdifHeaderInfo& header);

// Where the export goes: the configuration folder on a station of type
// "Rmte", else the database folder.
wxString AdifExportPath(const wxString& typedName);
