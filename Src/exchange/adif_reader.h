// Reading an ADIF file (the ADI form): tags taken by their lengths, field
// names without regard to case, each record's contact worked out after the
// whole record was read.  Pure: bytes in, contacts and rejected records out.
#pragma once

#include <wx/string.h>
#include <cstddef>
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
    wxString country, continent, countryPicked;  // COUNTRY, CONT and this program's picked mark, as read
};

// One record that could not be taken, and why.
struct AdifReject {
    int record = 0;
    int line = 0;
    wxString callSign;   // as read, possibly empty
    const char* reason;  // a texts:: reason
};

// The longest value, in characters, that any column of the log takes: a
// record with a longer value of a field the log stores is refused, and no
// longer value (of any field) is held in memory.
inline constexpr std::size_t AdifLongestValue = 4096;
// The rejected records kept for the counts message; those beyond are only
// counted.
inline constexpr std::size_t AdifRejectsKept = 20;

struct AdifLog {
    // The value of the file's first tag when that is CONTEST_ID, else
    // "UNKNOWN".
    wxString contestId;
    wxString programId;      // the header's PROGRAMID, else empty
    bool hasHeader = false;  // an <eoh> tag was found
    std::vector<AdifContact> contacts;
    std::vector<AdifReject> rejects;  // the first ones, at most the reader's bound
    int rejected = 0;                 // all the rejected records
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

// The same test over bytes handed over piece by piece (a file read as a
// stream): a character may be split between two pieces.
class Utf8Check {
public:
    void Feed(const char* data, std::size_t size);
    // Whether all the bytes handed over are well-formed UTF-8 (a character
    // left unfinished at the end is not).
    bool Valid() const { return valid_ && pending_ == 0; }

private:
    bool valid_ = true;
    int pending_ = 0;         // continuation bytes still wanted
    int extra_ = 0;           // continuation bytes of the character
    unsigned long value_ = 0;
};

// The reader of ReadAdif over bytes handed over piece by piece: a record is
// worked out as soon as its <eor> has been read, and the bytes before it
// are let go, so that a file of any length is read in little memory: the
// values of a record are copied out as their tags are read, a value longer
// than AdifLongestValue is not kept (its bytes are scanned as text: a length
// that no record holds loses no record after it), and only the
// first `rejectsKept` rejected records are kept (all are counted).
// `utf8` says how the whole file is read (Utf8Check over all of it).  The
// records accepted so far gather in Log().contacts, from which the caller
// may take them after each Feed; the rest of Log() (the header's findings,
// the counts and the rejected records) is complete after Finish.
class AdifStreamReader {
public:
    explicit AdifStreamReader(bool utf8, std::size_t rejectsKept = AdifRejectsKept);
    void Feed(const char* data, std::size_t size);
    // The end of the file: what is left is read as the end of the bytes.
    void Finish();
    // The header was read: its <eoh> was found, or the bytes ended first.
    bool HeaderRead() const { return phase_ != Phase::Header; }
    AdifLog& Log() { return log_; }

private:
    enum class Phase { Header, Records, Done };
    void Scan();
    void Reject(const wxString& callSign, const char* reason);
    // Counts the line ends of buffer_ up to `pos` (forwards only) into line_.
    void CountLinesTo(std::size_t pos);

    AdifLog log_;
    std::size_t rejectsKept_;
    Phase phase_ = Phase::Header;
    bool finished_ = false;
    std::string buffer_;         // the bytes not let go yet
    std::size_t pos_ = 0;        // where the scan goes on in buffer_
    bool firstTag_ = true;
    bool open_ = false;          // a record has begun
    int recordLine_ = 0;
    int unknown_ = 0;
    bool tooLong_ = false;       // the record has an over-long value of a stored field
    struct Value {
        std::string bytes;
        bool seen = false;
    };
    std::vector<Value> values_;  // the record's fields, by Field
    std::size_t linesAt_ = 0;    // lines are counted up to here in buffer_
    int line_ = 1;
};
