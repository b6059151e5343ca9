// The 80 m sprint's paper log: the summary with the score, the category
// the log's modes imply, the declaration and the signature line, then pages
// of contact lines in groups of five, each page closed by its page total.
#pragma once

#include "outputs/output_kit.h"
#include "outputs/serial_log_rows.h"

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

// The counting contacts (status empty) by mode, and their points.
struct QxOutputTally {
    int cw = 0;     // modes beginning with "C"
    int phone = 0;  // every other mode
    std::int32_t score = 0;
};
QxOutputTally QxTallyRows(const std::vector<SerialLogRow>& rows);
// The entry category the counted modes imply: "CW " (CW only), "Phone"
// (phone only), otherwise "Mixed" (both, or none).
wxString QxOutputCategory(const QxOutputTally& tally);

struct QxForm {
    OutputHeader header;  // name, address lines, e-mail
    wxString ownCall;     // cf_OwnCall
    wxString category;    // the category shown
    std::int32_t totalScore = 0;
    wxString today;       // "dd/mm/yyyy"
};

// One contact line in Latin-1 (no line end).
std::string QxLogLine(const SerialLogRow& row);

// The whole file; an empty log gives no bytes.  A page holds nine groups
// of five contacts; its footer carries the points of the page's counting
// contacts.  The last page gets its footer only when that total is above 0.
std::string QxLogBytes(const QxForm& form, const std::vector<SerialLogRow>& rows);

// The file's name: the own call's part before "/" with ".TXT", in the case
// it is stored in; empty when that part is not letters and digits.
wxString QxFileName(const wxString& ownCall);
