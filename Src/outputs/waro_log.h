// The WARO Ombridge contest's text log (contest 25): a summary with the
// score and the declaration, then the contacts day by day, with a page head
// for each day and each continued page and an empty line between half-hour
// periods.  The summary counts only the contacts that count (status empty
// once trailing blanks are removed).
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class wxSQLite3Database;

// One contact as the log reads it, every text in Latin-1 as the file gets it.
struct WaRow {
    std::string zDTime, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, name, nPref, points, status;
};
// Every contact in time order, each read into one record handed to `take`
// (valid only during the call).
void ReadEachWaRow(wxSQLite3Database& db, const std::function<void(const WaRow&)>& take);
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
    // Adds the contact when it counts.
    void Count(const WaRow& row);
};
WaLogTotals WaCount(const std::vector<WaRow>& rows);

// The file written as the contacts come, in time order: the day pages as
// each row is added, the summary that counts them put before them at the
// end.
class WaLogWriter {
public:
    explicit WaLogWriter(const WaForm& form);
    void Add(const WaRow& row);
    // The whole file; empty when no row was added.
    std::string Bytes() const;

private:
    WaForm form_;  // each text on one line
    WaLogTotals totals_;
    bool anyRow_ = false;
    wxString year_;
    std::string date_;
    std::string text_;  // the day pages
    int lines_ = 6, day_ = 0, lastSlot_ = 0;
    bool afterHead_ = false;
};

// The whole file; empty when there are no rows.
std::string WaLogBytes(const WaForm& form, const std::vector<WaRow>& rows);
// The same of the log's contacts, read row by row.
std::string WaLogBytes(const WaForm& form, wxSQLite3Database& db);
