/*
 * Turns contest log rows into the text of one section's paper log. Rows must come in time order,
 * from the database or a vector: XwLogWriter::Add sets each one on the log pages while it sums
 * contacts and points and feeds an XwDayTally. Bytes then puts the summary, whose totals are known
 * only after the last row, before those pages and adds two scoring tables worked out from the
 * tally. The first row added, whatever its section, fixes the year and day 0. The remaining
 * functions name the file and move the entrant's details to and from the settings.
 */
#include "outputs/xwmc_log.h"

#include "core/globls.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>

namespace {

// A band label of the log, its code on a log row, and the column label and
// unit of the scoring tables.  The column is the place in this table.
struct XwBand {
    const char* label;
    const char* code;
    const char* column;
    const char* unit;
};
// XwBandColumn compares whole labels, so the padding blanks are part of the key. The place of an
// entry is also the second index of XwDayTable::cells: "  2 m " is column 1.
const XwBand Bands[XwBandColumns] = {
    {"  6 m ", "   50 ", "\t  50", "\t  MHz"},   {"  2 m ", "  144 ", "\t  144", "\t  MHz"},
    {" 70 cm", "  420 ", "\t  420", "\t  MHz"},  {" 23 cm", "  1.2G", "\t  1.2", "\t  GHz"},
    {" 13 cm", "  2.4G", "\t  2.4", "\t  GHz"},  {"  9 cm", "  3.3G", "\t  3.3", "\t  GHz"},
    {"  6 cm", "  5.6G", "\t  5.6", "\t  GHz"},  {"  3 cm", "   10G", "\t  10", "\t  GHz"},
    {"1.25cm", "   24G", "\t  24", "\t  GHz"},   {"6.5 mm", "   47G", "\t  47", "\t  GHz"},
    {"  4 mm", "   76G", "\t  76", "\t  GHz"},   {"2.5 mm", "  122G", "\t 122", "\t GHz"},
    {"2.2 mm", "  136G", "\t 136", "\t GHz"},    {"1.25mm", "  240G", "\t 240", "\t GHz"},
};
const char* const UnknownBandCode = "  ????";

const char* const ColumnHead =
    "    Date      Time   Band  Mode  Call Sign     Nmbr       Nmbr      Points   Dist     Actv/Wrkd";
const char* const ColumnHead2 =
    "              (UTC)  (MHz)                     Sent       Rcvd                        Locators";
const char* const PageNumber = "\n\t\t\t\t\t\t\t\t\t\tPage: %ld\n";

// Part of a text; empty beyond its end.
std::string Mid(const std::string& text, std::size_t from, std::size_t count)
{
    // substr throws when the start lies past the end, so a short or empty stored text has to be
    // caught here.
    return from < text.size() ? text.substr(from, count) : std::string();
}

// "dd/mm/yyyy" of a stored "yyyy-mm-dd ..." text.
std::string DayMonthYear(const std::string& zDTime)
{
    return Mid(zDTime, 8, 2) + "/" + Mid(zDTime, 5, 2) + "/" + Mid(zDTime, 0, 4);
}

std::string TrimmedEnd(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string Cased(std::string text, bool upper)
{
    // The text is Latin-1, and a byte above 127 may be negative as a plain char; toupper and
    // tolower need the unsigned value.
    for (char& c : text)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The format must hold exactly one conversion, for a long. Text beyond 127 characters is cut by
// snprintf.
void Append(std::string& out, const char* format, long value)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

std::string SectionText(int section) { return section == 1 ? texts::XwSectionDigital : texts::XwSectionAnalog; }

std::string Title(const std::string& year) { return std::string(texts::XwContestName) + " " + year; }

// The head of a log page.
void LogHead(std::string& out, int page, const std::string& year, const std::string& call,
             const std::string& section, bool first)
{
    Append(out, PageNumber, page);
    out += "\t" + Title(year) + "\t\tCallsign:   " + call + "\n";
    out += "\tSection:   " + section + "\n\n";
    if (first)
        out += "\t\t\t\t\tLog Output\n\n";
    out += ColumnHead;
    out += "\n";
    out += ColumnHead2;
    out += "\n\n";
}

// One row of the log pages with its line end.
void LogRow(std::string& out, const XwRow& row)
{
    // A band that is not in the table gives -1, which must not be used as an index; the row is
    // still printed, with the unknown code.
    const int column = XwBandColumn(row.band);
    out += "  ";
    out += DayMonthYear(row.zDTime);
    out += "  ";
    out += Mid(row.zDTime, 11, 5);
    out += column >= 0 ? Bands[column].code : UnknownBandCode;
    out += "  ";
    out += row.mode;
    out += "   ";
    out += row.callSign;
    // A call of 12 or more characters is not cut; it pushes the rest of its row to the right.
    if (row.callSign.size() < 12)
        out.append(12 - row.callSign.size(), ' ');
    char buffer[96];
    // The precision .3 fills the serial numbers with zeros and the -3 sets the reports to the
    // left: report 59 with number 7 prints as "59  007".
    std::snprintf(buffer, sizeof buffer, " %-3lld %.3lld    %-3lld %.3lld    ", LeadingNumberAfterSpace(row.rptSent),
                  LeadingNumberAfterSpace(row.nmbSent), LeadingNumberAfterSpace(row.rptRcvd),
                  LeadingNumberAfterSpace(row.nmbRcvd));
    out += buffer;
    // snprintf returns the width really printed, so the points field is filled up to 8 columns: 12
    // prints as "  12" and four more blanks follow.
    const int width = std::snprintf(buffer, sizeof buffer, "%4lld", LeadingNumberAfterSpace(row.points));
    out += buffer;
    if (width < 8)
        out.append(static_cast<std::size_t>(8 - width), ' ');
    // Only the first character of the status is looked at here. The mark takes the place of the
    // distance and the locators.
    if (!row.status.empty() && row.status[0] == 'D') {
        out += "*Dup*";
    } else if (!row.status.empty() && row.status[0] == 'I') {
        out += "*Inv*";
    } else {
        // The sign is only a flag: -450 prints as "> 450" and 450 as "  450". At 0 the distance
        // and both locators are left out.
        const long km = LeadingNumberAfterSpace(row.heading);
        if (km != 0) {
            std::snprintf(buffer, sizeof buffer, "%c%4ld   ", km < 0 ? '>' : ' ', std::labs(km));
            out += buffer;
            out += Cased(TrimmedEnd(row.aLctr), true);
            out += "/";
            // Only the part before the first blank is used; without a blank, find returns npos and
            // substr takes the whole text.
            out += Cased(TrimmedEnd(row.name.substr(0, row.name.find(' '))), false);
        }
    }
    out += "\n";
}

// One scoring table: the best `best` days.
void ScoringTable(std::string& out, int page, const XwForm& form, const std::string& year,
                  const wxString& firstDate, const XwDayTable& days, int best)
{
    const std::vector<int> chosen = XwBestDays(days, best);
    std::array<long, XwBandColumns> bandTotals{};
    long grand = 0;
    for (const int d : chosen) {
        // The band totals cover the chosen days only. The grand total adds the day totals, which
        // also hold points of bands without a column, so it can exceed the sum of the columns.
        for (int b = 0; b < XwBandColumns; ++b)
            bandTotals[b] += days.cells[d][b];
        grand += days.totals[d];
    }
    // A band without points on the chosen days gets no column, so the two tables of one log can
    // differ in width. Heads, units, rows and totals must all loop over this same list to stay
    // aligned.
    std::vector<int> shown;
    for (int b = 0; b < XwBandColumns; ++b)
        if (bandTotals[b] > 0)
            shown.push_back(b);

    out += "\n\f\n";
    Append(out, PageNumber, page);
    out += "\t" + Title(year) + "\t\tCallsign:   " + ToLatin1(form.ownCall) + "\n\n";
    out += "\tSection:   " + SectionText(form.section) + "\n";
    Append(out, "\t\t\t\tScoring Table - Best %ld Days\n\n", best);
    out += "   Day  Date";
    for (const int b : shown)
        out += Bands[b].column;
    out += "\t  Daily\n       \t";
    for (const int b : shown)
        out += Bands[b].unit;
    out += "\t  Total\n\n";

    int number = 0, at = 0;
    wxString date = firstDate;
    for (const int d : chosen) {
        // The date is stepped on from the first day and never back, which works because XwBestDays
        // returns the days in ascending order. With a first date of 2024-01-30 and days 0 and 3,
        // the second row takes three steps to 2024-02-02.
        for (; at < d; ++at)
            date = NextDate(date);
        const std::string ymd(date.utf8_str());
        Append(out, "  %2ld  ", ++number);
        Append(out, "%.2ld", LeadingNumberAfterSpace(Mid(ymd, 8, 2)));
        out += "/" + Mid(ymd, 5, 2) + "/" + Mid(ymd, 0, 4);
        for (const int b : shown)
            Append(out, "\t%4ld", days.cells[d][b]);
        Append(out, "\t%5ld\n", days.totals[d]);
    }
    out += "\n   Band Total: ";
    for (const int b : shown)
        Append(out, "\t%4ld", bandTotals[b]);
    Append(out, "\t%5ld\n", grand);
    out += "\n\n\n\n";
}

}  // namespace

void ReadEachXwRow(wxSQLite3Database& db, const std::function<void(const XwRow&)>& take)
{
    OutputRowReader rs(db,
                       "SELECT sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
                       "sql_nmbRcvd, sql_Points, sql_Status, sql_Heading, sql_ALctr, sql_Name FROM contLog ORDER BY "
                       "sql_zDTime;");
    XwRow row;
    // The pointers stand in the order of the SELECT's columns. A new column needs the same place
    // in both, and the 13 below raised.
    std::string* fields[] = {&row.zDTime,  &row.band,    &row.mode,    &row.callSign, &row.rptSent,
                             &row.nmbSent, &row.rptRcvd, &row.nmbRcvd, &row.points,   &row.status,
                             &row.heading, &row.aLctr,   &row.name};
    while (rs.Next()) {
        for (int i = 0; i < 13; ++i)
            rs.Bytes(i, *fields[i]);
        take(row);
    }
}

std::vector<XwRow> ReadXwRows(wxSQLite3Database& db)
{
    std::vector<XwRow> rows;
    ReadEachXwRow(db, [&rows](const XwRow& row) { rows.push_back(row); });
    return rows;
}

// Section 1 with "DIG" and section 0 with anything else both compare equal. The match is exact, so
// "dig" counts as non-digital, and any section number but 1 behaves as A.
bool XwInSection(int section, const std::string& mode) { return (mode == "DIG") == (section == 1); }

bool XwCounts(const XwRow& row)
{
    for (const char c : row.status)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

int XwBandColumn(const std::string& band)
{
    for (int i = 0; i < XwBandColumns; ++i)
        if (band == Bands[i].label)
            return i;
    return -1;
}

int XwDayTally::DayNumber(const std::string& zDTime)
{
    const std::string date = Mid(zDTime, 0, 10);
    // Rows in time order keep equal dates together, so remembering one date is enough. The initial
    // "-" differs from any stored date and makes the first call convert.
    if (date != date_) {
        date_ = date;
        number_ = DateToDayNumber(wxString::FromAscii(date.c_str()));
    }
    return number_;
}

void XwDayTally::Add(const XwRow& row)
{
    // Day 0 is set before the section and status tests, so both sections' files count their days
    // from the same date even when the first contact belongs to the other section.
    if (!started_) {
        firstDay_ = DayNumber(row.zDTime);
        started_ = true;
    }
    if (!XwInSection(section_, row.mode) || !XwCounts(row))
        return;
    const int day = DayNumber(row.zDTime) - firstDay_;
    // Keeps the array index in range. After a first contact on 2024-01-01, one on 2024-02-01 is
    // day 31 and is dropped here, though XwLogWriter still adds its points to the total score.
    if (day < 0 || day >= XwTableDays)
        return;
    const long points = LeadingNumberAfterSpace(row.points);
    const int column = XwBandColumn(row.band);
    // Points on a band without a column go into the day total alone.
    if (column >= 0)
        table_.cells[day][column] += points;
    table_.totals[day] += points;
}

XwDayTable XwDays(int section, const std::vector<XwRow>& rows)
{
    XwDayTally tally(section);
    for (const XwRow& row : rows)
        tally.Add(row);
    return tally.Table();
}

std::vector<int> XwBestDays(const XwDayTable& table, int best)
{
    std::vector<int> order(XwTableDays);
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps equal totals in calendar order. Totals of 10, 30 and 10 for days 0 to
    // 2 with best 2 give the order 1, 0, 2, so days 1 and 0 are taken and then sorted to 0, 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table.totals[a] > table.totals[b]; });
    std::vector<int> chosen;
    // Days without points are skipped rather than replaced, so the result may hold fewer than
    // `best` days or none.
    for (int i = 0; i < best && i < XwTableDays; ++i)
        if (table.totals[order[i]] != 0)
            chosen.push_back(order[i]);
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

XwLogWriter::XwLogWriter(const XwForm& given) : form_(given), days_(given.section)
{
    // The texts are put on one line before call_ is taken from them, since a line break inside one
    // would upset the page layout and the line count.
    form_.header = OneLineHeader(given.header);
    for (wxString* value : {&form_.ownCall, &form_.locators, &form_.today})
        *value = OneLineText(*value);
    call_ = ToLatin1(form_.ownCall);
    section_ = SectionText(form_.section);
}

void XwLogWriter::Add(const XwRow& row)
{
    // The head is written for the first row of either section. A log with contacts only in the
    // other section therefore still gives a file, with no contacts in it.
    if (!anyRow_) {
        anyRow_ = true;
        firstDate_ = Mid(row.zDTime, 0, 10);
        year_ = Mid(row.zDTime, 0, 4);
        LogHead(pages_, page_, year_, call_, section_, true);
    }
    // Must run before the section test below, because the tally takes day 0 from the first row it
    // sees and filters the sections itself.
    days_.Add(row);
    if (!XwInSection(form_.section, row.mode))
        return;
    // Rows that do not count are still printed; they only stay out of the sums.
    if (XwCounts(row)) {
        const long points = LeadingNumberAfterSpace(row.points);
        ++contacts_;
        score_ += points;
        pagePoints_ += points;
    }
    LogRow(pages_, row);
    // Each fifth row adds a blank line, which is counted too. From 6 lines for the head, 43 rows
    // and 8 blank lines make 57, so a full page holds 43 contacts.
    if (++group_ == 5) {
        pages_ += "\n";
        group_ = 0;
        ++lines_;
    }
    if (++lines_ >= 57) {
        // The next page's head is written at once, so a log that ends on a full page closes with a
        // page that has only its head.
        pages_ += "\n\f\n";
        LogHead(pages_, ++page_, year_, call_, section_, false);
        lines_ = 6;
        group_ = 0;
        pagePoints_ = 0;
    }
}

std::string XwLogWriter::Bytes() const
{
    std::string out;
    if (!anyRow_)
        return out;
    out.reserve(pages_.size() + 8192);
    const OutputHeader& h = form_.header;
    const std::string name = ToLatin1(h.name);
    out += "\t\t\t" + Title(year_) + "\n\n\t\t\t\tSummary\n\n";
    out += "\tCallsign:\t" + call_ + "\n\n";
    out += "\tName:\t\t" + name + "\n\n";
    out += "\tAddress:\t" + ToLatin1(h.address[0]) + "\n";
    // The four address lines are printed even when empty, while e-mail and location appear only
    // when filled in.
    for (int i = 1; i < 4; ++i)
        out += "\t\t\t" + ToLatin1(h.address[i]) + "\n";
    if (!TrimEnd(h.email).empty())
        out += "\n\te-Mail:\t\t" + ToLatin1(TrimEnd(h.email)) + "\n";
    if (!TrimEnd(h.location).empty())
        out += "\n\tPortable Loctn:\t" + ToLatin1(TrimEnd(h.location)) + "\n";
    const std::string locators =
        TrimEnd(form_.locators).empty() ? std::string("Unknown") : ToLatin1(form_.locators.Upper());
    out += "\n\tActvt Loctrs:\t" + locators + "\n";
    out += "\n\tSection:\t" + section_ + "\n";
    Append(out, "\n\tNo.of Contacts:\t%ld", contacts_);
    Append(out, "\n\n\tTotal Score:\t%ld", score_);
    out += "\n\n\tDeclaration:\tThe station was operated in accordance with the\n"
           "\t\t\trules of the contest and in the spirit of fair\n"
           "\t\t\tand friendly competition.  I agree to accept the\n"
           "\t\t\tContest Manager's decision as final.\n\n";
    out += "\n\tSigned:\t\t_____ " + name + " ____\t" + ToLatin1(form_.today) + "\n";
    out += std::string("\n\n\n\tLog Created By:  VK0QZX ") + texts::OutCreatedBy + "\n\n\f\n";

    out += pages_;
    if (pagePoints_ > 0)
        out += "\n\n\n\n";
    const wxString firstDate = wxString::FromAscii(firstDate_.c_str());
    // A local copy carries the numbering on, so Bytes leaves the writer unchanged: after log page
    // 3 the tables are pages 4 and 5.
    int page = page_;
    ScoringTable(out, ++page, form_, year_, firstDate, days_.Table(), 2);
    ScoringTable(out, ++page, form_, year_, firstDate, days_.Table(), 7);
    return out;
}

std::string XwLogBytes(const XwForm& form, const std::vector<XwRow>& rows)
{
    return WrittenFromRows<XwLogWriter>(form, rows);
}

std::string XwLogBytes(const XwForm& form, wxSQLite3Database& db)
{
    return WrittenFromLog<XwLogWriter>(form, db, ReadEachXwRow);
}

wxString XwFileName(const wxString& ownCall, int section)
{
    const wxString call = OutputCallPart(ownCall);
    // The empty name is the sign that the call cannot name a file; it must not be given a suffix.
    return call.empty() ? wxString() : call + (section == 1 ? wxT("_B.TXT") : wxT("_A.TXT"));
}

wxString XwStoredName(const Settings& settings, const wxString& group)
{
    const wxString name = ReadGroupKey(settings, group, "Name");
    return name.empty() ? settings.Read(Key::GlobalName) : name;
}

OutputHeader ReadXwHeader(const Settings& settings, const wxString& group)
{
    OutputHeader header = ReadHeaderSettings(settings, group);
    // These three replace what ReadHeaderSettings filled in, so they have to follow it.
    header.name = XwStoredName(settings, group);
    header.address[3] = ReadGroupKey(settings, group, "PostCode");
    header.location = ReadGroupKey(settings, group, "Loctn");
    return header;
}

void WriteXwHeader(Settings& settings, const wxString& group, const OutputHeader& header)
{
    // The post code has a key of its own: the fourth address line of the
    // other contests' logs stays as the operator gave it there.
    WriteHeaderSettings(settings, group, header, false);
    WriteGroupKey(settings, group, "PostCode", header.address[3]);
    WriteGroupKey(settings, group, "Loctn", header.location);
}
