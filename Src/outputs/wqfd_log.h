// The Felsk Memorial Field Day's paper log (contest 24): the summary sheet
// with the score table, the page of calls claimed as branch multipliers and
// the contact pages of 80 m and 40 m, and the operators file kept beside it.
//
// One CW/phone rule holds throughout: a mode that begins with "C" is CW,
// every other mode phone.  The totals count only the contacts that count
// (status empty once trailing blanks are removed).
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <string>
#include <vector>

class wxSQLite3Database;

// One contact as the log reads it, every text in Latin-1 as the file gets it.
struct WqRow {
    std::string zDTime, band, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, status, points, nPref;
};
// Every contact in time order.
std::vector<WqRow> ReadWqRows(wxSQLite3Database& db);

// The operator and equipment boxes of the form, line by line.
struct WqOperators {
    std::vector<wxString> members;     // NZART member operators
    wxString senior;                   // senior operator
    std::vector<wxString> nonMembers;  // non-member operators
    std::vector<wxString> equipment;
    wxString power;
};

// The lines of a multi-line box as they stand (CRs dropped, any other
// control character a blank); none when the text is blank.
std::vector<wxString> WqBoxLines(const wxString& text);
// 1 when the one-line box holds more than blanks, else 0.
int WqFlag(const wxString& text);

// oprtrs.txt: the count line, then (New Zealand station only) the members,
// the senior operator and the non-members, then the equipment and power.
std::string WqOperatorsFileBytes(const WqOperators& ops, bool zlStation);
// The boxes back from the file, read by whole lines: each line with
// trailing blanks removed, empty lines skipped (they still count in their
// group).  A damaged or short file gives what it holds.
WqOperators WqOperatorsFromFile(const std::string& bytes);
// A group's lines joined by line breaks, as a box shows them.
wxString WqBoxText(const std::vector<wxString>& lines);

struct WqForm {
    OutputHeader header;  // name, address lines, e-mail
    wxString ownCall;     // cf_OwnCall
    bool zlStation = false;
    wxString branch;      // cf_Branch
    int portStn = 0;
    wxString category;    // cf_Category
    WqOperators ops;
    wxString today;       // "dd/mm/yyyy"
};

// The score of the summary sheet.
struct WqScore {
    int contacts = 0;
    int phone[2] = {0, 0}, cw[2] = {0, 0}, overseas[2] = {0, 0};  // [0] 80 m, [1] the other bands
    int phoneMults[2] = {0, 0}, cwMults[2] = {0, 0};
    int Points() const;
    int Multipliers() const;
};
WqScore WqCount(const std::vector<WqRow>& rows);

// The whole file: summary sheet, branch page, contact pages of 80 m and 40 m.
std::string WqLogBytes(const WqForm& form, const std::vector<WqRow>& rows);

// "<call before '/'>.TXT"; empty when the call is not letters and digits.
wxString WqFileName(const wxString& ownCall);
