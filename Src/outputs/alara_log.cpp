/*
 * Lays out the contest log as plain text in fixed columns. Both AlLogBytes functions feed their
 * rows to an AlLogWriter, whose first Add writes the summary and the column heads before the
 * contact line that AlLogLine makes. Bytes adds the closing line to a copy, so it leaves the
 * writer unchanged. The rows' order is kept as given, and the year in the title is taken from the
 * first one.
 */
#include "outputs/alara_log.h"

#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <string>

namespace {

// The heads must match the columns that AlLogLine pads to: Mode starts at 21, the two numbers at
// 39 and 47, the name at 57.
const char* const ColumnHead = "        Time   Band  Mode  CallSign    Nmbr    Nmbr      Name          Points";
const char* const ColumnUnits = "        (UTC)  (MHz)                   Sent    Rcvd";

const char* BandColumn(const std::string& band)
{
    static const struct {
        const char* band;
        const char* mhz;
    } bands[] = {{"160 m ", " 1.8 "}, {" 80 m ", " 3.5 "}, {" 40 m ", "   7 "}, {" 20 m ", "  14 "},
                 {" 15 m ", "  21 "}, {" 10 m ", "  28 "}, {"  2 m ", " 144 "}};
    // The blanks are part of the match: " 80 m " gives 3.5, while "80 m" would fall through to the
    // last line.
    for (const auto& b : bands)
        if (band == b.band)
            return b.mhz;
    return "E/Lnk";  // EchoLink, and any band not listed
}

// The report as a number, left in three places, then the serial in three
// digits.  A serial that is no number (the "A" a station may give in its
// place) is written as stored, so the log keeps what was received.
void AppendExchange(std::string& line, const std::string& report, const std::string& serial)
{
    // Padding counts from where this exchange starts, as the function serves both the sent and the
    // received column. Report 59 with serial 7 gives "59 007".
    const std::size_t start = line.size();
    line += std::to_string(LeadingNumberIn(report));
    PadBytes(line, start + 3);
    const std::size_t first = serial.find_first_not_of(" \t");
    if (first != std::string::npos && !(serial[first] >= '0' && serial[first] <= '9') && serial[first] != '-' &&
        serial[first] != '+') {
        line += TrimEndBytes(serial.substr(first));
        return;
    }
    const long number = LeadingNumberIn(serial);
    // The sign is written apart, so the zeros come after it: -5 becomes "-005", not "0-5".
    const std::string digits = std::to_string(number < 0 ? -number : number);
    if (number < 0)
        line += '-';
    if (digits.size() < 3)
        line.append(3 - digits.size(), '0');
    line += digits;
}

// The name after the first ":", blanks removed at both ends, cut to ten
// characters, and the mark of the category letter.
void AppendName(std::string& line, const std::string& stored)
{
    // "M: Margaret Rose" gives "Margaret R (Mbr)". Without a colon no name is written, but the
    // first letter still sets the mark.
    const std::size_t colon = stored.find(':');
    if (colon != std::string::npos) {
        const std::size_t first = stored.find_first_not_of(' ', colon + 1);
        if (first != std::string::npos)
            line += TrimEndBytes(stored.substr(first)).substr(0, 10);
    }
    switch (stored.empty() ? '\0' : stored[0]) {
    case 'M':
        line += " (Mbr)";
        break;
    case 'O':
        line += " (OM)";
        break;
    case 'C':
        line += " (Club)";
        break;
    case 'N':
        line += " (Non)";
        break;
    default:
        break;
    }
}

}  // namespace

std::string AlLogLine(const SerialLogRow& row)
{
    std::string line(8, ' ');
    line.reserve(96);
    line += TimeOfDay(row.zDTime);
    PadBytes(line, 14);
    line += BandColumn(row.band);
    PadBytes(line, 21);
    line += row.mode == "VoI" ? std::string("VoIP") : row.mode;
    PadBytes(line, 26);
    line += TrimEndBytes(row.callSign);
    PadBytes(line, 39);
    AppendExchange(line, row.rptSent, row.nmbSent);
    PadBytes(line, 47);
    AppendExchange(line, row.rptRcvd, row.nmbRcvd);
    PadBytes(line, 57);
    // Ten characters of name and the longest mark, seven with its blank, reach exactly from 57 to
    // 74, where the points begin.
    AppendName(line, row.name);
    PadBytes(line, 74);
    if (!row.status.empty() && row.status[0] == 'D') {
        line += "Duplicate";
    } else if (!row.status.empty() && row.status[0] == 'I') {
        line += "Invalid";
    } else {
        // One-digit points get a blank in front, so that they line up with two-digit ones.
        const std::string points = std::to_string(LeadingNumberIn(row.points));
        if (points.size() < 2)
            line += ' ';
        line += points;
    }
    return line;
}

AlLogWriter::AlLogWriter(const AlForm& given) : form_(given)
{
    // A line break inside any of these texts would split a line of the summary.
    form_.header = OneLineHeader(given.header);
    for (wxString* value : {&form_.ownCall, &form_.category, &form_.today, &form_.timeNow})
        *value = OneLineText(*value);
}

void AlLogWriter::Add(const SerialLogRow& row)
{
    // The text itself tells whether the summary is still due; it is never empty after the first
    // row.
    if (out_.empty()) {
        const OutputHeader& h = form_.header;
        out_ += "                " + row.zDTime.substr(0, 4) + "  A L A R A  Contest\n\n";
        AppendEntrantLines(out_, form_.ownCall, h, form_.category);
        out_ += "        Total Score:    " + std::to_string(form_.claimedScore) + "\n\n\n";
        out_ += "\n\tSigned:\t\t_____ " + ToLatin1(h.name) + " ____\t" + ToLatin1(form_.today) + " " +
                ToLatin1(form_.timeNow) + "\n";
        out_ += std::string("\n\n\n        Log Created By:  VK0QZX ") + texts::OutCreatedBy + "\n\n\n\n";
        out_ += std::string(ColumnHead) + "\n";
        out_ += std::string(ColumnUnits) + "\n\n";
    }
    out_ += AlLogLine(row);
    out_ += '\n';
    // The count starts again after each fifth row: twelve rows get a blank line after the fifth
    // and the tenth.
    if (++group_ == 5) {
        out_ += '\n';
        group_ = 0;
    }
}

// No rows give no bytes, which PrepareEntrantLog takes as an empty log and reports.
std::string AlLogWriter::Bytes() const { return out_.empty() ? std::string() : out_ + "\n\n        End of log."; }

std::string AlLogBytes(const AlForm& form, const std::vector<SerialLogRow>& rows)
{
    return WrittenFromRows<AlLogWriter>(form, rows);
}

std::string AlLogBytes(const AlForm& form, wxSQLite3Database& db)
{
    return WrittenFromLog<AlLogWriter>(form, db, ReadEachSerialLogRow);
}

wxString AlFileName(const wxString& ownCall)
{
    // An unusable call gives an empty name, which the dialog turns into an empty path. "N0CALL/P"
    // gives "n0call.txt".
    const wxString call = OutputCallPart(ownCall);
    return call.empty() ? wxString() : call.Lower() + wxT(".txt");
}
