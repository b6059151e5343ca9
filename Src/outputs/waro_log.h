// The WARO Ombridge contest's text log (contest 25): a summary with the
// score and the declaration, then the contacts day by day, with a page head
// for each day and each continued page and an empty line between half-hour
// periods.  The summary counts only the contacts that count (status empty
// once trailing blanks are removed).
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <string>
#include <vector>

class wxSQLite3Database;

// One contact as the log reads it, every text in Latin-1 as the file gets it.
struct WaRow {
    std::string zDTime, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, name, nPref, points, status;
};
// Every contact in time order.
std::vector<WaRow> ReadWaRows(wxSQLite3Database& db);

struct WaForm {
    OutputHeader header;  // name, address lines, e-mail
    wxString ownCall;     // cf_OwnCall
    wxString category;    // cf_Category
    wxString today;       // "dd/mm/yyyy"
};

struct WaLogTotals {
    long points = 0;
    long multipliers = 0;
};
WaLogTotals WaCount(const std::vector<WaRow>& rows);

// The whole file.
std::string WaLogBytes(const WaForm& form, const std::vector<WaRow>& rows);
