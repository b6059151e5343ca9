// The ALARA contest's paper log: the entrant's header with the claimed
// score and the signature line, then one line per contact in groups of five.
#pragma once

#include "outputs/output_kit.h"
#include "outputs/serial_log_rows.h"

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

struct AlForm {
    OutputHeader header;           // name, address lines, e-mail
    wxString ownCall;              // cf_OwnCall
    wxString category;             // cf_Category
    std::int32_t claimedScore = 0; // the review's score of the log
    wxString today;                // "dd/mm/yyyy"
    wxString timeNow;              // "HH:MM"
};

// One contact line in Latin-1 (no line end).
std::string AlLogLine(const SerialLogRow& row);

// The file written as the contacts come, in time order: the summary before
// the first contact line, groups of five lines.
class AlLogWriter {
public:
    explicit AlLogWriter(const AlForm& form);
    void Add(const SerialLogRow& row);
    // The whole file; empty when no row was added.
    std::string Bytes() const;

private:
    AlForm form_;  // each text on one line
    std::string out_;
    int group_ = 0;
};

// The whole file; an empty log gives no bytes.
std::string AlLogBytes(const AlForm& form, const std::vector<SerialLogRow>& rows);
// The same of the log's contacts, read row by row.
std::string AlLogBytes(const AlForm& form, wxSQLite3Database& db);

// The file's name: the own call's part before "/", lower case, with ".txt";
// empty when that part is not letters and digits.
wxString AlFileName(const wxString& ownCall);
