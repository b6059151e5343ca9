// The Tarquell Field Day's paper log: the entry sections and their scores,
// the summary sheet and the paged listing of every band, and the operators
// file kept beside it.
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <string>
#include <string_view>
#include <vector>

class wxSQLite3Database;

// The twelve sections, "band class/mode class" padded to 17 characters.
extern const char* const ZqSections[12];

// The listing's band column, parallel to BandsAll (6 characters each).
extern const char* const ZqBandLabels[21];

// One contact as the listing reads it (texts in Latin-1).
struct ZqRow {
    std::string zDTime, band, iBand, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, points, status, heading, name;
};
// Every contact in time order.
std::vector<ZqRow> ReadZqRows(wxSQLite3Database& db);

// Whether a contact (its sql_iBand and sql_Mode) lies outside `section`.
bool ZqOutOfSection(std::string_view section, std::string_view iBand, std::string_view mode);
// More than six hours between the first and the last contact, or no contact.
bool ZqExceedsSixHours(const std::vector<ZqRow>& rows);
// The section's points; a six-hour entry counts up to the first contact
// more than six hours after the first one.
long ZqSectionScore(const wxString& section, bool sixHour, const std::vector<ZqRow>& rows);
// The section choice: "%.5d  <section>" lines, highest first.
std::vector<wxString> ZqSectionLines(bool sixHour, const std::vector<ZqRow>& rows);
// The log's band labels, each once, in ascending frequency.
std::vector<wxString> ZqBandList(const std::vector<ZqRow>& rows);
// "24 Hour Portable Operation - Single Operator", "Six Hour - Home Station", ...
wxString ZqCategoryText(bool sixHour, int portStn, int multiOp);

struct ZqForm {
    OutputHeader header;   // name, address lines, e-mail, location, operators
    wxString ownCall;      // cf_OwnCall
    wxString actvLctr;     // cf_ActvLctr
    int portStn = 0, multiOp = 0;
    bool sixHour = false;
    wxString section;      // 17 characters
    wxString today;        // "dd/mm/yyyy"
};

// The whole file: summary sheet, then each band's pages.
std::string ZqLogBytes(const ZqForm& form, const std::vector<ZqRow>& rows);

// "<call before '/'>_LogToSubmit.TXT"; empty when the call is not letters and digits.
wxString ZqFileName(const wxString& ownCall);

// oprtrs.txt: the operators box with exactly one final line feed; read
// back whole.
std::string ZqOperatorsFileBytes(const wxString& operators);
wxString ZqOperatorsFromFile(const std::string& bytes);
