#include "outputs/waro_log.h"

#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const ColumnHead = "        Time    Mode    CallSign    Nmbr      Nmbr        Name        Points";
const char* const UnitsLine = "        (UTC)                       Sent      Rcvd";

// The characters [from, to) of `text` without blanks at either end.
void Strip(const std::string& text, std::size_t& from, std::size_t& to)
{
    while (from < to && text[from] == ' ')
        ++from;
    while (to > from && text[to - 1] == ' ')
        --to;
}

// "%s%.3d" of a report and a number.
void AppendExchange(std::string& line, const std::string& report, const std::string& number)
{
    line += report;
    AppendNumber(line, LeadingNumberIn(number), 3, '0');
}

}  // namespace

std::vector<WaRow> ReadWaRows(wxSQLite3Database& db)
{
    std::vector<WaRow> rows;
    OutputRowReader rs(db,
                       "SELECT sql_zDTime, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, "
                       "sql_Name, sql_nPref, sql_Points, sql_Status FROM contLog ORDER BY sql_zDTime;");
    while (rs.Next()) {
        WaRow& row = rows.emplace_back();
        std::string* fields[] = {&row.zDTime,  &row.mode, &row.callSign, &row.rptSent, &row.nmbSent, &row.rptRcvd,
                                 &row.nmbRcvd, &row.name, &row.nPref,    &row.points,  &row.status};
        for (int i = 0; i < 11; ++i)
            rs.Text(i, *fields[i]);
    }
    return rows;
}

WaLogTotals WaCount(const std::vector<WaRow>& rows)
{
    WaLogTotals totals;
    for (const WaRow& row : rows) {
        if (!IsBlank(row.status))
            continue;
        totals.points += LeadingNumberIn(row.points);
        if (!IsBlank(row.nPref))
            ++totals.multipliers;
    }
    return totals;
}

namespace {

void AppendWaLogLine(std::string& line, const WaRow& row)
{
    const std::size_t start = line.length();
    line.append(8, ' ');
    line.append(row.zDTime, 11, 5);
    PadTo(line, start + 16);
    line += row.mode;
    PadTo(line, start + 23);
    const char mark = IsBlank(row.nPref) ? ' ' : '*';
    std::size_t from = 0, to = row.callSign.length();
    while (to > 0 && row.callSign[to - 1] == ' ')
        --to;
    line += mark;
    line.append(row.callSign, from, to);
    line += mark;
    PadTo(line, start + 36);
    AppendExchange(line, row.rptSent, row.nmbSent);
    PadTo(line, start + 46);
    AppendExchange(line, row.rptRcvd, row.nmbRcvd);
    PadTo(line, start + 56);
    from = std::min<std::size_t>(3, row.name.length());
    to = row.name.length();
    Strip(row.name, from, to);
    line.append(row.name, from, std::min<std::size_t>(to - from, 10));
    if (Begins(row.name, 'M'))
        line += " (Mbr)";
    else if (Begins(row.name, 'O'))
        line += " (OM)";
    else if (Begins(row.name, 'N'))
        line += " (Non)";
    PadTo(line, start + 72);
    if (Begins(row.status, 'D'))
        line += "Duplicate";
    else if (Begins(row.status, 'I'))
        line += "Invalid";
    else
        AppendNumber(line, LeadingNumberIn(row.points), 2, ' ');
}

}  // namespace

std::string WaLogBytes(const WaForm& given, const std::vector<WaRow>& rows)
{
    OutputText out;
    if (rows.empty())
        return out.Bytes();
    WaForm form = given;
    form.header = OneLineHeader(given.header);
    for (wxString* value : {&form.ownCall, &form.category, &form.today})
        *value = OneLineText(*value);
    const OutputHeader& h = form.header;
    const wxString year = FromLatin1(rows.front().zDTime.substr(0, 4));
    out.Raw(wxT("                    ") + year + wxT("  NZART Ombridge Contest\n\n"));
    out.Raw(wxT("                        S U M M A R Y\n\n"));
    out.Raw(wxT("        Callsign:       ") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("        Name:           ") + h.name + wxT("\n\n"));
    out.Raw(wxT("        Address:        ") + h.address[0] + wxT("\n"));
    out.Raw(wxT("                        ") + h.address[1] + wxT("\n"));
    out.Raw(wxT("                        ") + h.address[2] + wxT("\n"));
    out.Raw(wxT("                        ") + h.address[3] + wxT("\n\n"));
    out.Raw(wxT("        e-Mail:         ") + h.email + wxT("\n\n"));
    out.Raw(wxT("        Category:       ") + form.category + wxT("\n\n"));
    const WaLogTotals totals = WaCount(rows);
    out.Raw(wxString::Format(wxT("        Total Points:    %ld    Multipliers:   %ld       Score:    %ld\n\n\n"),
                             totals.points, totals.multipliers, totals.points * totals.multipliers));
    out.Raw(wxT("\n\n\tDeclaration:\tCERTIFIED THAT ALL CONTEST RULES WERE OBSERVED\n\n\n"));
    out.Raw(wxT("\n\tSigned:\t\t_____ ") + h.name + wxT(" ____\t") + form.today + wxT("\n"));
    out.Raw(wxT("\n\n\n        Log Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));

    int lines = 6;
    int day = 0;
    int lastSlot = 0;
    bool afterHead = false;
    std::string date;
    std::string text;  // the rows, handed to `out` in one piece
    for (const WaRow& row : rows) {
        // The Julian day changes only with the date's text.
        if (day == 0 || row.zDTime.compare(0, 10, date) != 0) {
            const int julian = DateToJulianDay(FromLatin1(row.zDTime.substr(0, 10)));
            if (julian != day) {
                date = row.zDTime.substr(0, 10);
                text += "\f\n        Log for  " + date;
                text += "\n\n" + std::string(ColumnHead) + "\n";
                text += std::string(UnitsLine) + "\n\n";
                day = julian;
                lines = 6;
                afterHead = true;
            }
        }
        const int slot = 2 * static_cast<int>(LeadingIntAt(row.zDTime, 11, 2)) +
                         (LeadingIntAt(row.zDTime, 14, 2) >= 30 ? 1 : 0);
        if (slot != lastSlot) {
            lastSlot = slot;
            if (!afterHead)
                text += '\n';
        }
        AppendWaLogLine(text, row);
        text += '\n';
        if (++lines == 57) {
            text += "\f\n        Log for  " + date + " (continued)";
            text += std::string(ColumnHead) + "\n";
            text += std::string(UnitsLine) + "\n\n";
            lines = 6;
            afterHead = true;
        } else {
            afterHead = false;
        }
    }
    out.Append(text);
    return out.Bytes();
}
