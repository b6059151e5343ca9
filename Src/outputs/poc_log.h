// The Portable Operations Challenge log: Cabrillo 3.0 with the POC's station
// marks, locators and power, written from the contacts in time order.
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <cstdint>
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

std::vector<PocRow> ReadPocRows(wxSQLite3Database& db);

// The QSO lines (groups of five with an empty line after each); true when
// at least half of the contacts were entered after the contest.  An empty
// log writes no QSO line.
bool PocQsoLines(OutputText& out, const wxString& callSign, const std::vector<PocRow>& rows);

// The whole file.
std::string PocLogBytes(const PocForm& form, const std::vector<PocRow>& rows);

// The file's name: the own call's part before "/" with ".CBR"; empty when
// that part is not letters and digits.
wxString PocFileName(const wxString& ownCall);
