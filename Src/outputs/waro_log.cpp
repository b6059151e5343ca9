#include "outputs/waro_log.h"

#include "contests/contest_frame.h"
#include "core/globls.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const ColumnHead = "        Time    Mode    CallSign    Nmbr      Nmbr        Name        Points";
const char* const UnitsLine = "        (UTC)                       Sent      Rcvd";

wxString Exchange(const wxString& report, const wxString& number)
{
    return report + wxString::Format(wxT("%.3ld"), LeadingInt(number));
}

}  // namespace

std::vector<WaRow> ReadWaRows(wxSQLite3Database& db)
{
    std::vector<WaRow> rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_zDTime, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, "
        "sql_nPref, sql_Points, sql_Status FROM contLog ORDER BY sql_zDTime;");
    while (rs.NextRow()) {
        WaRow row;
        wxString* fields[] = {&row.zDTime,  &row.mode, &row.callSign, &row.rptSent, &row.nmbSent, &row.rptRcvd,
                              &row.nmbRcvd, &row.name, &row.nPref,    &row.points,  &row.status};
        for (int i = 0; i < 11; ++i)
            *fields[i] = rs.GetAsString(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

WaTotals WaCount(const std::vector<WaRow>& rows)
{
    WaTotals totals;
    for (const WaRow& row : rows) {
        if (!StatusBlank(row.status))
            continue;
        totals.points += LeadingInt(row.points);
        if (!TrimEnd(row.nPref).empty())
            ++totals.multipliers;
    }
    return totals;
}

wxString WaLogLine(const WaRow& row)
{
    wxString line = PadRight(wxT("        ") + row.zDTime.Mid(11, 5), 16);
    line = PadRight(line + row.mode, 23);
    const wxString mark = TrimEnd(row.nPref).empty() ? wxT(" ") : wxT("*");
    line = PadRight(line + mark + TrimEnd(row.callSign) + mark, 36);
    line = PadRight(line + Exchange(row.rptSent, row.nmbSent), 46);
    line = PadRight(line + Exchange(row.rptRcvd, row.nmbRcvd), 56);
    wxString name = row.name.Mid(3);
    name.Trim(true).Trim(false);
    name = name.Left(10);
    const wxString type = row.name.Left(1);
    if (type == wxT("M"))
        name += wxT(" (Mbr)");
    else if (type == wxT("O"))
        name += wxT(" (OM)");
    else if (type == wxT("N"))
        name += wxT(" (Non)");
    line = PadRight(line + name, 72);
    if (row.status.StartsWith(wxT("D")))
        line += wxT("Duplicate");
    else if (row.status.StartsWith(wxT("I")))
        line += wxT("Invalid");
    else
        line += wxString::Format(wxT("%2ld"), LeadingInt(row.points));
    return line;
}

std::string WaLogBytes(const WaForm& form, const std::vector<WaRow>& rows)
{
    OutputText out;
    if (rows.empty())
        return out.Bytes();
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
    const WaTotals totals = WaCount(rows);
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
    for (const WaRow& row : rows) {
        const int julian = DateToJulianDay(row.zDTime.Left(10));
        if (julian != day) {
            date = row.zDTime.Left(10);
            out.Raw(wxT("\f\n        Log for  ") + date);
            out.Raw(wxT("\n\n") + W(ColumnHead) + wxT("\n"));
            out.Raw(W(UnitsLine) + wxT("\n\n"));
            day = julian;
            lines = 6;
            afterHead = true;
        }
        const int slot = 2 * static_cast<int>(LeadingInt(row.zDTime.Mid(11, 2))) +
                         (LeadingInt(row.zDTime.Mid(14, 2)) >= 30 ? 1 : 0);
        if (slot != lastSlot) {
            lastSlot = slot;
            if (!afterHead)
                out.Raw(wxT("\n"));
        }
        out.Raw(WaLogLine(row) + wxT("\n"));
        if (++lines == 57) {
            out.Raw(wxT("\f\n        Log for  ") + date + wxT(" (continued)"));
            out.Raw(W(ColumnHead) + wxT("\n"));
            out.Raw(W(UnitsLine) + wxT("\n\n"));
            lines = 6;
            afterHead = true;
        } else {
            afterHead = false;
        }
    }
    return out.Bytes();
}
