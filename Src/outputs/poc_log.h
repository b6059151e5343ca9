// The Portable Operations Challenge log: Cabrillo 3.0 with the POC's station
// marks, locators and power, written from the contacts in time order.
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class wxSQLite3Database;

// One contact as the POC log reads it (texts in Latin-1).
struct PocRow {
    std::string zDTime, band, mode, freq, nmbSent, nmbRcvd, aLctr, callSign, name, txPower, pcMode;
};

// What the header takes from the dialog and the station.
struct PocForm {
    OutputHeader header;
    wxString callSign;  // cf_CallSign as entered
    wxString actvLctr;  // cf_ActvLctr
    int nmbrTx = 0;     // cf_NmbrTx
    std::int32_t claimedScore = 0;  // hundredths of a point
};

// Every contact in time order, each read into one record handed to `take`
// (valid only during the call).
void ReadEachPocRow(wxSQLite3Database& db, const std::function<void(const PocRow&)>& take);
std::vector<PocRow> ReadPocRows(wxSQLite3Database& db);

// The QSO lines written as the contacts come, in time order (groups of
// five with an empty line after each).
class PocQsoWriter {
public:
    PocQsoWriter(OutputText& out, const wxString& callSign);
    void Add(const PocRow& row);
    int Count() const { return count_; }
    // At least half of the contacts were entered after the contest, and at
    // least one of them.
    bool PostContest() const;

private:
    OutputText& out_;
    std::string own_;  // the own call padded to its column
    TextMemo<std::string> bandColumns_, locators_;
    int count_ = 0, postContest_ = 0, inGroup_ = 0;
};

// The QSO lines (groups of five with an empty line after each); true when
// at least half of the contacts were entered after the contest.  An empty
// log writes no QSO line.
bool PocQsoLines(OutputText& out, const wxString& callSign, const std::vector<PocRow>& rows);

// The whole file.
std::string PocLogBytes(const PocForm& form, const std::vector<PocRow>& rows);
// The same of the log's contacts, read row by row; empty when the log has
// none.
std::string PocLogBytes(const PocForm& form, wxSQLite3Database& db);

// The file's name: the own call's part before "/" with ".CBR"; empty when
// that part is not letters and digits.
wxString PocFileName(const wxString& ownCall);
