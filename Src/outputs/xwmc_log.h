// The Memorial VHF-UHF contest's paper log, one file per section (A: every
// mode but digital, B: digital): the summary, the log pages of the
// section's contacts in groups of five, and the scoring tables of the best
// two and the best seven days.  Every total counts only the contacts that
// count (status empty once trimmed).
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <array>
#include <string>
#include <vector>

class Settings;
class wxSQLite3Database;

inline constexpr int XwBandColumns = 14;
inline constexpr int XwTableDays = 31;

// One contact as the log reads it, each column as Latin-1 bytes.
struct XwRow {
    std::string zDTime, band, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, points, status, heading, aLctr,
        name;
};
// Every contact in time order.
std::vector<XwRow> ReadXwRows(wxSQLite3Database& db);

// Section 0 (A) takes every mode but "DIG", section 1 (B) only "DIG".
bool XwInSection(int section, const std::string& mode);
// The contact counts: its status is empty once trimmed.
bool XwCounts(const XwRow& row);
// The scoring-table column of a band label; -1 for a band without one.
int XwBandColumn(const std::string& band);

// Points per day (day 0 is the date of the log's first contact) and band,
// of the section's counted contacts; contacts 31 days or more after the
// first one are left out.
struct XwDayTable {
    std::array<std::array<long, XwBandColumns>, XwTableDays> cells{};
    std::array<long, XwTableDays> totals{};
};
XwDayTable XwDays(int section, const std::vector<XwRow>& rows);
// The days among the `best` highest day totals (equal totals: the earlier
// day first) whose total is not 0, in calendar order.
std::vector<int> XwBestDays(const XwDayTable& table, int best);

struct XwForm {
    OutputHeader header;  // name, address lines 1 to 3, post code (address[3]), e-mail, location
    wxString ownCall;     // cf_OwnCall
    wxString locators;    // the activated locators
    int section = 0;      // 0 A, 1 B
    wxString today;       // "dd/mm/yyyy"
};

// The whole file of the form's section.
std::string XwLogBytes(const XwForm& form, const std::vector<XwRow>& rows);

// "<call before '/'>_A.TXT" or "_B.TXT"; empty when the call is not letters
// and digits.
wxString XwFileName(const wxString& ownCall, int section);

// The name the form shows: the one stored under the station's group, else
// "/Global/Name".
wxString XwStoredName(const Settings& settings, const wxString& group);
// The seven header keys of the station's group ("Name", "Adrs1".."Adrs3",
// "PostCode", "eMail", "Loctn"); the name read as XwStoredName does.  The
// post code is kept apart from "Adrs4", the fourth address line of the
// other contests' logs.
OutputHeader ReadXwHeader(const Settings& settings, const wxString& group);
void WriteXwHeader(Settings& settings, const wxString& group, const OutputHeader& header);
