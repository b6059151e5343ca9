#include "outputs/waro_log.h"

#include "core/globls.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const ColumnHead = "        Time    Mode    CallSign    Nmbr      Nmbr        Name        Points";
const char* const UnitsLine = "        (UTC)                       Sent      Rcvd";
// Characters of rows gathered before they go into the file's bytes.
constexpr std::size_t ChunkLength = 1 << 16;

// The characters [from, to) of `text` without blanks at either end.
void Strip(const wxString& text, std::size_t& from, std::size_t& to)
{
    while (from < to && text[from] == ' ')
        ++from;
    while (to > from && text[to - 1] == ' ')
        --to;
}

// "%s%.3d" of a report and a number.
void AppendExchange(wxString& line, const wxString& report, const wxString& number)
{
    line += report;
    AppendNumber(line, LeadingInt(number), 3, '0');
}

}  // namespace

std::vector<WaRow> ReadWaRows(wxSQLite3Database& db)
{
    std::vector<WaRow> rows;
    // The list takes its room once: growing would copy every row.
    rows.reserve(static_cast<std::size_t>(std::max(0, db.ExecuteScalar("SELECT count(*) FROM contLog;"))));
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_zDTime, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, "
        "sql_nPref, sql_Points, sql_Status FROM contLog ORDER BY sql_zDTime;");
    while (rs.NextRow()) {
        // Made in place: the toolkit's strings are copied, not moved.
        WaRow& row = rows.emplace_back();
        ReadRowTexts(rs, {&row.zDTime, &row.mode, &row.callSign, &row.rptSent, &row.nmbSent, &row.rptRcvd, &row.nmbRcvd,
                          &row.name, &row.nPref, &row.points, &row.status});
    }
    return rows;
}

WaLogTotals WaCount(const std::vector<WaRow>& rows)
{
    WaLogTotals totals;
    for (const WaRow& row : rows) {
        if (!IsBlank(row.status))
            continue;
        totals.points += LeadingInt(row.points);
        if (!IsBlank(row.nPref))
            ++totals.multipliers;
    }
    return totals;
}

void AppendWaLogLine(wxString& line, const WaRow& row)
{
    const std::size_t start = line.length();
    line.append(8, ' ');
    line.append(row.zDTime, 11, 5);
    PadTo(line, start + 16);
    line += row.mode;
    PadTo(line, start + 23);
    const wxUniChar mark = IsBlank(row.nPref) ? ' ' : '*';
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
    const wxUniChar type = row.name.empty() ? wxUniChar(' ') : row.name[0];
    if (type == 'M')
        line += wxT(" (Mbr)");
    else if (type == 'O')
        line += wxT(" (OM)");
    else if (type == 'N')
        line += wxT(" (Non)");
    PadTo(line, start + 72);
    if (row.status.StartsWith(wxT("D")))
        line += wxT("Duplicate");
    else if (row.status.StartsWith(wxT("I")))
        line += wxT("Invalid");
    else
        AppendNumber(line, LeadingInt(row.points), 2, ' ');
}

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
    out.Raw(wxT("                    ") + rows.front().zDTime.Left(4) + wxT("  NZART Ombridge Contest\n\n"));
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
    wxString date;
    wxString text;  // the rows, handed to `out` a few thousand lines at a time
    text.reserve(ChunkLength + 1024);
    for (const WaRow& row : rows) {
        // The Julian day changes only with the date's text.
        if (day == 0 || row.zDTime.compare(0, 10, date) != 0) {
            const int julian = DateToJulianDay(row.zDTime.Left(10));
            if (julian != day) {
                date = row.zDTime.Left(10);
                text += wxT("\f\n        Log for  ") + date;
                text += wxT("\n\n") + W(ColumnHead) + wxT("\n");
                text += W(UnitsLine) + wxT("\n\n");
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
            text += wxT("\f\n        Log for  ") + date + wxT(" (continued)");
            text += W(ColumnHead) + wxT("\n");
            text += W(UnitsLine) + wxT("\n\n");
            lines = 6;
            afterHead = true;
        } else {
            afterHead = false;
        }
        if (text.length() >= ChunkLength) {
            out.Raw(text);
            text.clear();
        }
    }
    out.Raw(text);
    return out.Bytes();
}
