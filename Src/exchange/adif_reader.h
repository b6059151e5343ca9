// Reading an ADIF file (the ADI form): tags taken by their lengths, field
// names without regard to case, each record's contact worked out after the
// whole record was read.  Pure: bytes in, contacts and rejected records out.
#pragma once

#include <wx/string.h>
#include <string>
#include <vector>

// One accepted record, in the texts the log stores.
struct AdifContact {
    int record = 0;  // its place among the file's records, from 1
    int line = 0;    // the line its first tag is on, from 1
    wxString callSign;  // trailing blanks removed
    wxString zDTime;    // "YYYY-MM-DD HH:MM:SS"
    wxString bDTime;    // the start when the record has time_on and time_off, else empty
    wxString mode;      // a LogModes entry
    wxString band;      // a BandsAllWarc label, or the EchoLink label
    wxString freq;      // kilohertz, or empty
    wxString rptSent, rptRcvd, nmbSent, nmbRcvd;
    wxString myGrid, grid, txPower, comment;
};

// One record that could not be taken, and why.
struct AdifReject {
    int record = 0;
    int line = 0;
    wxString callSign;   // as read, possibly empty
    const char* reason;  // a texts:: reason
};

struct AdifLog {
    // The value of the file's first tag when that is CONTEST_ID, else
    // "UNKNOWN".
    wxString contestId;
    bool hasHeader = false;  // an <eoh> tag was found
    std::vector<AdifContact> contacts;
    std::vector<AdifReject> rejects;
    int inFile = 0;       // records read, accepted or not
    int unknownData = 0;  // fields of a name the log has no place for
    bool utf8 = false;    // the bytes were read as UTF-8
};

// Reads a whole file.  Bytes that are valid UTF-8 are read as UTF-8, any
// others as Latin-1; a tag's length counts characters.  Records come only
// after the header; one whose bytes end before its <eor> is rejected.
AdifLog ReadAdif(const std::string& bytes);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF).
bool IsValidUtf8(const std::string& bytes);
