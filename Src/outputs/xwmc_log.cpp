#include "outputs/xwmc_log.h"

#include "core/globls.h"
#include "core/settings.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

// A band label of the log, its code on a log row, and the column label and
// unit of the scoring tables.  The column is the place in this table.
struct XwBand {
    const char* label;
    const char* code;
    const char* column;
    const char* unit;
};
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
const char* const PageNumber = "\n\t\t\t\t\t\t\t\t\t\tPage: %d\n";

// "dd/mm/yyyy" of a stored "yyyy-mm-dd ..." text.
wxString DayMonthYear(const wxString& zDTime)
{
    return zDTime.Mid(8, 2) + wxT("/") + zDTime.Mid(5, 2) + wxT("/") + zDTime.Left(4);
}

// The contact's day counted from `firstDay` (a day number).
int DayOf(const XwRow& row, int firstDay) { return DateToDayNumber(row.zDTime.Left(10)) - firstDay; }

wxString SectionText(int section)
{
    return W(section == 1 ? texts::XwSectionDigital : texts::XwSectionAnalog);
}

// The head of a log page.
void LogHead(OutputText& out, int page, const wxString& year, const wxString& call, const wxString& section,
             bool first)
{
    out.Raw(wxString::Format(W(PageNumber), page));
    out.Raw(wxT("\t") + W(texts::XwContestName) + wxT(" ") + year);
    out.Raw(wxT("\t\tCallsign:   ") + call + wxT("\n"));
    out.Raw(wxT("\tSection:   ") + section + wxT("\n\n"));
    if (first)
        out.Raw(wxT("\t\t\t\t\tLog Output\n\n"));
    out.Raw(W(ColumnHead) + wxT("\n"));
    out.Raw(W(ColumnHead2) + wxT("\n\n"));
}

// One row of the log pages, without its line end.
wxString LogRow(const XwRow& row)
{
    const int column = XwBandColumn(row.band);
    wxString line;
    line.reserve(110);
    line << wxT("  ") << DayMonthYear(row.zDTime) << wxT("  ") << row.zDTime.Mid(11, 5)
         << W(column >= 0 ? Bands[column].code : UnknownBandCode) << wxT("  ") << row.mode << wxT("   ")
         << PadRight(row.callSign, 12);
    line << wxString::Format(wxT(" %-3ld %.3ld    %-3ld %.3ld    "), LeadingInt(row.rptSent), LeadingInt(row.nmbSent),
                             LeadingInt(row.rptRcvd), LeadingInt(row.nmbRcvd));
    line << PadRight(wxString::Format(wxT("%4ld"), LeadingInt(row.points)), 8);
    if (row.status.StartsWith(wxT("D"))) {
        line << wxT("*Dup*");
    } else if (row.status.StartsWith(wxT("I"))) {
        line << wxT("*Inv*");
    } else {
        const long km = LeadingInt(row.heading);
        if (km != 0) {
            line << wxString::Format(wxT("%c%4ld"), km < 0 ? '>' : ' ', std::labs(km));
            line << wxT("   ") << TrimEnd(row.aLctr).Upper() << wxT("/")
                 << TrimEnd(row.name.BeforeFirst(' ')).Lower();
        }
    }
    return line;
}

// One scoring table: the best `best` days.
void ScoringTable(OutputText& out, int page, const XwForm& form, const wxString& year, const wxString& firstDate,
                  const XwDayTable& days, int best)
{
    const std::vector<int> chosen = XwBestDays(days, best);
    std::array<long, XwBandColumns> bandTotals{};
    long grand = 0;
    for (const int d : chosen) {
        for (int b = 0; b < XwBandColumns; ++b)
            bandTotals[b] += days.cells[d][b];
        grand += days.totals[d];
    }
    std::vector<int> shown;
    for (int b = 0; b < XwBandColumns; ++b)
        if (bandTotals[b] > 0)
            shown.push_back(b);

    out.Raw(wxT("\n\f\n"));
    out.Raw(wxString::Format(W(PageNumber), page));
    out.Raw(wxT("\t") + W(texts::XwContestName) + wxT(" ") + year);
    out.Raw(wxT("\t\tCallsign:   ") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("\tSection:   ") + SectionText(form.section) + wxT("\n"));
    out.Raw(wxString::Format(wxT("\t\t\t\tScoring Table - Best %d Days\n\n"), best));
    wxString labels = wxT("   Day  Date"), units = wxT("       \t");
    for (const int b : shown) {
        labels += W(Bands[b].column);
        units += W(Bands[b].unit);
    }
    out.Raw(labels + wxT("\t  Daily\n"));
    out.Raw(units + wxT("\t  Total\n\n"));

    int number = 0, at = 0;
    wxString date = firstDate;
    for (const int d : chosen) {
        for (; at < d; ++at)
            date = NextDate(date);
        wxString line = wxString::Format(wxT("  %2d  %.2ld/%s/%s"), ++number, LeadingInt(date.Mid(8, 2)),
                                         date.Mid(5, 2), date.Left(4));
        for (const int b : shown)
            line += wxString::Format(wxT("\t%4ld"), days.cells[d][b]);
        out.Raw(line + wxString::Format(wxT("\t%5ld\n"), days.totals[d]));
    }
    wxString totals = wxT("\n   Band Total: ");
    for (const int b : shown)
        totals += wxString::Format(wxT("\t%4ld"), bandTotals[b]);
    out.Raw(totals + wxString::Format(wxT("\t%5ld\n"), grand) + wxT("\n\n\n\n"));
}

}  // namespace

std::vector<XwRow> ReadXwRows(wxSQLite3Database& db)
{
    std::vector<XwRow> rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, "
        "sql_Points, sql_Status, sql_Heading, sql_ALctr, sql_Name FROM contLog ORDER BY sql_zDTime;");
    while (rs.NextRow()) {
        XwRow row;
        wxString* fields[] = {&row.zDTime,  &row.band,   &row.mode,    &row.callSign, &row.rptSent,
                              &row.nmbSent, &row.rptRcvd, &row.nmbRcvd, &row.points,  &row.status,
                              &row.heading, &row.aLctr,  &row.name};
        for (int i = 0; i < 13; ++i)
            *fields[i] = rs.GetAsString(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool XwInSection(int section, const wxString& mode) { return (mode == wxT("DIG")) == (section == 1); }

bool XwCounts(const XwRow& row)
{
    for (const wxUniChar c : row.status)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

int XwBandColumn(const wxString& band)
{
    for (int i = 0; i < XwBandColumns; ++i)
        if (band == Bands[i].label)
            return i;
    return -1;
}

XwDayTable XwDays(int section, const std::vector<XwRow>& rows)
{
    XwDayTable table;
    if (rows.empty())
        return table;
    const int firstDay = DateToDayNumber(rows.front().zDTime.Left(10));
    for (const XwRow& row : rows) {
        if (!XwInSection(section, row.mode) || !XwCounts(row))
            continue;
        const int day = DayOf(row, firstDay);
        if (day < 0 || day >= XwTableDays)
            continue;
        const long points = LeadingInt(row.points);
        const int column = XwBandColumn(row.band);
        if (column >= 0)
            table.cells[day][column] += points;
        table.totals[day] += points;
    }
    return table;
}

std::vector<int> XwBestDays(const XwDayTable& table, int best)
{
    std::vector<int> order(XwTableDays);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return table.totals[a] > table.totals[b]; });
    std::vector<int> chosen;
    for (int i = 0; i < best && i < XwTableDays; ++i)
        if (table.totals[order[i]] != 0)
            chosen.push_back(order[i]);
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::string XwLogBytes(const XwForm& form, const std::vector<XwRow>& rows)
{
    OutputText out;
    if (rows.empty())
        return out.Bytes();
    const OutputHeader& h = form.header;
    const wxString year = rows.front().zDTime.Left(4);
    const wxString section = SectionText(form.section);
    int contacts = 0;
    long score = 0;
    for (const XwRow& row : rows)
        if (XwInSection(form.section, row.mode) && XwCounts(row)) {
            ++contacts;
            score += LeadingInt(row.points);
        }

    out.Raw(wxT("\t\t\t") + W(texts::XwContestName) + wxT(" ") + year + wxT("\n\n\t\t\t\tSummary\n\n"));
    out.Raw(wxT("\tCallsign:\t") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("\tName:\t\t") + h.name + wxT("\n\n"));
    out.Raw(wxT("\tAddress:\t") + h.address[0] + wxT("\n"));
    for (int i = 1; i < 4; ++i)
        out.Raw(wxT("\t\t\t") + h.address[i] + wxT("\n"));
    if (!TrimEnd(h.email).empty())
        out.Raw(wxT("\n\te-Mail:\t\t") + TrimEnd(h.email) + wxT("\n"));
    if (!TrimEnd(h.location).empty())
        out.Raw(wxT("\n\tPortable Loctn:\t") + TrimEnd(h.location) + wxT("\n"));
    out.Raw(wxT("\n\tActvt Loctrs:\t") + (TrimEnd(form.locators).empty() ? wxString(wxT("Unknown")) : form.locators.Upper()) +
            wxT("\n"));
    out.Raw(wxT("\n\tSection:\t") + section + wxT("\n"));
    out.Raw(wxString::Format(wxT("\n\tNo.of Contacts:\t%d"), contacts));
    out.Raw(wxString::Format(wxT("\n\n\tTotal Score:\t%ld"), score));
    out.Raw(wxT("\n\n\tDeclaration:\tThe station was operated in accordance with the\n"
                "\t\t\trules of the contest and in the spirit of fair\n"
                "\t\t\tand friendly competition.  I agree to accept the\n"
                "\t\t\tContest Manager's decision as final.\n\n"));
    out.Raw(wxT("\n\tSigned:\t\t_____ ") + h.name + wxT(" ____\t") + form.today + wxT("\n"));
    out.Raw(wxT("\n\n\n\tLog Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n\f\n"));

    int page = 2;
    LogHead(out, page, year, form.ownCall, section, true);
    int lines = 6, group = 0;
    long pagePoints = 0;
    for (const XwRow& row : rows) {
        if (!XwInSection(form.section, row.mode))
            continue;
        out.Raw(LogRow(row) + wxT("\n"));
        if (XwCounts(row))
            pagePoints += LeadingInt(row.points);
        if (++group == 5) {
            out.Raw(wxT("\n"));
            group = 0;
            ++lines;
        }
        if (++lines >= 57) {
            out.Raw(wxT("\n\f\n"));
            LogHead(out, ++page, year, form.ownCall, section, false);
            lines = 6;
            group = 0;
            pagePoints = 0;
        }
    }
    if (pagePoints > 0)
        out.Raw(wxT("\n\n\n\n"));

    const XwDayTable days = XwDays(form.section, rows);
    const wxString firstDate = rows.front().zDTime.Left(10);
    ScoringTable(out, ++page, form, year, firstDate, days, 2);
    ScoringTable(out, ++page, form, year, firstDate, days, 7);
    return out.Bytes();
}

wxString XwFileName(const wxString& ownCall, int section)
{
    const wxString call = OutputCallPart(ownCall);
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
    header.name = XwStoredName(settings, group);
    header.location = ReadGroupKey(settings, group, "Loctn");
    return header;
}

void WriteXwHeader(Settings& settings, const wxString& group, const OutputHeader& header)
{
    WriteHeaderSettings(settings, group, header);
    WriteGroupKey(settings, group, "Loctn", header.location);
}
