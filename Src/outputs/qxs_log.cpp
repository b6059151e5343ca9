/*
 * Turns the contacts of a log and the entrant's form into the Latin-1 text of a printed log.
 * QxTallyRows counts modes and points and QxOutputCategory makes a category of the counts; both
 * results reach QxLogBytes only through the QxForm it is given. QxLogBytes writes the summary,
 * then runs through the rows once, taking each line from QxLogLine while it counts lines for the
 * page breaks. Nothing is kept between calls.
 */
#include "outputs/qxs_log.h"

#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <cstdio>

namespace {

const char* const ColumnHeads =
    "        Time  Band  Mode  CallSign   Nmbr      Nmbr      Pnts       Name\n"
    "        (UTC) (MHz)                  Sent      Rcvd\n\n";
// The line count at which a page is full (with the four lines of its head).
constexpr int PageLines = 57;
constexpr int HeadLines = 4;

bool IsCw(const std::string& mode) { return !mode.empty() && mode[0] == 'C'; }

// The match is exact, blanks included: " 80 m " gives "3.5", while "80 m" without its blanks gives
// "XXX".
const char* BandColumn(const std::string& band)
{
    static const struct {
        const char* band;
        const char* mhz;
    } bands[] = {{"160 m ", "1.8"}, {" 80 m ", "3.5"}, {" 40 m ", "  7"},
                 {" 20 m ", " 14"}, {" 15 m ", " 21"}, {" 10 m ", " 28"}};
    for (const auto& b : bands)
        if (band == b.band)
            return b.mhz;
    return "XXX";
}

void PageFooter(std::string& out, int page, long total)
{
    char footer[96];
    std::snprintf(footer, sizeof footer, "\n          Page: %d\t\t\t\t\tPage Total: %ld", page, total);
    out += footer;
}

}  // namespace

QxOutputTally QxTallyRows(const std::vector<SerialLogRow>& rows)
{
    QxOutputTally tally;
    for (const SerialLogRow& row : rows) {
        if (!SerialLogRowCounts(row))
            continue;
        // An empty mode is not CW, so it is counted as phone.
        ++(IsCw(row.mode) ? tally.cw : tally.phone);
        tally.score += static_cast<std::int32_t>(LeadingNumberIn(row.points));
    }
    return tally;
}

wxString QxOutputCategory(const QxOutputTally& tally)
{
    if (tally.cw > 0 && tally.phone == 0)
        return wxT("CW ");
    if (tally.phone > 0 && tally.cw == 0)
        return wxT("Phone");
    return wxT("Mixed");
}

std::string QxLogLine(const SerialLogRow& row)
{
    const bool cw = IsCw(row.mode);
    // A CW report such as 599 is one digit longer than a phone report such as 59, so one blank or
    // two brings the serial numbers under each other.
    const std::size_t gap = cw ? 1 : 2;
    std::string line(8, ' ');
    line.reserve(96);
    line += TimeOfDay(row.zDTime);
    // PadBytes only lengthens, so a field longer than its column is not cut but pushes the rest of
    // the line to the right.
    PadBytes(line, 14);
    line += BandColumn(row.band);
    PadBytes(line, 20);
    line += cw ? " CW" : "SSB";
    PadBytes(line, 26);
    line += TrimEndBytes(row.callSign);
    PadBytes(line, 34);
    line += row.rptSent;
    line.append(gap, ' ');
    line += row.nmbSent;
    PadBytes(line, 46);
    line += row.rptRcvd;
    line.append(gap, ' ');
    line += row.nmbRcvd;
    PadBytes(line, 56);
    if (!row.status.empty() && row.status[0] == 'D') {
        line += "Duplicate";
    } else if (!row.status.empty() && row.status[0] == 'I') {
        line += "Invalid";
    } else {
        line += "   ";
        line += row.points;
    }
    PadBytes(line, 68);
    line += row.name;
    return TrimEndBytes(std::move(line));
}

std::string QxLogBytes(const QxForm& given, const std::vector<SerialLogRow>& rows)
{
    // The year in the title is taken from the first row, so there must be one.
    if (rows.empty())
        return std::string();
    QxForm form = given;
    form.header = OneLineHeader(given.header);
    for (wxString* value : {&form.ownCall, &form.category, &form.today})
        *value = OneLineText(*value);
    const OutputHeader& h = form.header;
    std::string out;
    out.reserve(2048 + rows.size() * 80);
    out += "                " + rows.front().zDTime.substr(0, 4) + "  Dorrimond Sprint\n\n";
    out += "                        Summary\n\n";
    AppendEntrantLines(out, form.ownCall, h, form.category);
    out += "        Total Score:    " + std::to_string(form.totalScore) + "\n\n";
    out += "        Declaration:    I declare that I have operated in accordance with\n"
           "                        the rules and spirit of the Contest and in compliance\n"
           "                        with my licence conditions.\n\n";
    out += "        Signed:         _____  " + ToLatin1(TrimEnd(h.name)) + "  ____        " + ToLatin1(form.today) +
           "\n";
    out += std::string("\n\n\n        Log Created By:  VK0QZX ") + texts::OutCreatedBy + "\n\n";
    out += ColumnHeads;

    int lines = HeadLines, page = 0, group = 0;
    long pageTotal = 0;
    for (const SerialLogRow& row : rows) {
        out += QxLogLine(row);
        out += '\n';
        // Only the contacts that count add to the page total, as to the score.
        if (SerialLogRowCounts(row))
            pageTotal += LeadingNumberIn(row.points);
        // Each contact takes one line and each fifth a second, empty one. From 4, 44 contacts and
        // 8 empty lines give 56; the 45th adds 2, and 58 closes the page. Pages therefore end with
        // a full group, and group is 0 when the next one starts.
        if (++group == 5) {
            out += '\n';
            group = 0;
            ++lines;
        }
        if (++lines >= PageLines) {
            PageFooter(out, ++page, pageTotal);
            pageTotal = 0;
            out += "\n\f\n";
            out += ColumnHeads;
            lines = HeadLines;
        }
    }
    // Empty lines push the last footer down: 3 contacts leave lines at 7, so 49 line ends follow,
    // for 8 to 56. A log that ends right on a page break has a total of 0 here and gets no second
    // footer.
    if (pageTotal > 0) {
        while (++lines < PageLines)
            out += '\n';
        PageFooter(out, page + 1, pageTotal);
    }
    return out;
}

wxString QxFileName(const wxString& ownCall)
{
    const wxString call = OutputCallPart(ownCall);
    return call.empty() ? wxString() : call + wxT(".TXT");
}
