// The Memorial VHF-UHF contest's paper log, one file per section (A: every
// mode but digital, B: digital): the summary, the log pages of the
// section's contacts in groups of five, and the scoring tables of the best
// two and the best seven days.  Every total counts only the contacts that
// count (status empty once trimmed).
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <array>
#include <functional>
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
// Every contact in time order, each read into one record handed to `take`
// (valid only during the call).
void ReadEachXwRow(wxSQLite3Database& db, const std::function<void(const XwRow&)>& take);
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
// The same table made as the contacts come, in time order.
class XwDayTally {
public:
    explicit XwDayTally(int section) : section_(section) {}
    void Add(const XwRow& row);
    const XwDayTable& Table() const { return table_; }

private:
    // The day number of a contact's date, worked out once per date.
    int DayNumber(const std::string& zDTime);

    int section_;
    XwDayTable table_;
    bool started_ = false;
    int firstDay_ = 0;
    std::string date_ = "-";
    int number_ = 0;
};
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

// The file of the form's section written as the contacts come, in time
// order: the log pages as each row is added, the summary that counts them
// put before the pages at the end, the scoring tables after them.
class XwLogWriter {
public:
    explicit XwLogWriter(const XwForm& form);
    void Add(const XwRow& row);
    // The whole file; empty when no row was added.
    std::string Bytes() const;

private:
    XwForm form_;  // each text on one line
    std::string call_, section_, year_, firstDate_;
    std::string pages_;
    bool anyRow_ = false;
    int page_ = 2, lines_ = 6, group_ = 0;
    long pagePoints_ = 0, contacts_ = 0, score_ = 0;
    XwDayTally days_;
};

// The whole file of the form's section; empty when there are no rows.
std::string XwLogBytes(const XwForm& form, const std::vector<XwRow>& rows);
// The same of the log's contacts, read row by row.
std::string XwLogBytes(const XwForm& form, wxSQLite3Database& db);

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
