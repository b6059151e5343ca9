/*
 * Builds a printable contest log: a summary sheet followed by pages of contacts, with a new page
 * for each day. Rows come from the database in time order, and WaLogWriter takes them one at a
 * time through Add, which collects page text and totals together. The summary needs the final
 * totals but stands first, so Bytes joins the two parts only after the last Add.
 */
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
    // The lower bound is the already moved `from`, so a text of blanks ends as an empty range.
    while (to > from && text[to - 1] == ' ')
        --to;
}

// "%s%.3d" of a report and a number.
void AppendExchange(std::string& line, const std::string& report, const std::string& number)
{
    // Report 59 and number 7 give "59007".
    line += report;
    AppendNumber(line, LeadingNumberIn(number), 3, '0');
}

}  // namespace

void ReadEachWaRow(wxSQLite3Database& db, const std::function<void(const WaRow&)>& take)
{
    OutputRowReader rs(db,
                       "SELECT sql_zDTime, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, "
                       "sql_Name, sql_nPref, sql_Points, sql_Status FROM contLog ORDER BY sql_zDTime;");
    // One row object is refilled for every record, so `take` must copy whatever it wants to keep,
    // as ReadWaRows does. The pointers below follow the SELECT order.
    WaRow row;
    std::string* fields[] = {&row.zDTime,  &row.mode, &row.callSign, &row.rptSent, &row.nmbSent, &row.rptRcvd,
                             &row.nmbRcvd, &row.name, &row.nPref,    &row.points,  &row.status};
    while (rs.Next()) {
        for (int i = 0; i < 11; ++i)
            rs.Text(i, *fields[i]);
        take(row);
    }
}

std::vector<WaRow> ReadWaRows(wxSQLite3Database& db)
{
    std::vector<WaRow> rows;
    ReadEachWaRow(db, [&rows](const WaRow& row) { rows.push_back(row); });
    return rows;
}

void WaLogTotals::Count(const WaRow& row)
{
    // Only rows with a blank status count. A multiplier is a counted row whose nPref is filled in.
    if (!IsBlank(row.status))
        return;
    points += LeadingNumberIn(row.points);
    if (!IsBlank(row.nPref))
        ++multipliers;
}

WaLogTotals WaCount(const std::vector<WaRow>& rows)
{
    WaLogTotals totals;
    for (const WaRow& row : rows)
        totals.Count(row);
    return totals;
}

namespace {

void AppendWaLogLine(std::string& line, const WaRow& row)
{
    // `line` may already hold earlier lines, so the column positions are measured from here.
    const std::size_t start = line.length();
    line.append(8, ' ');
    // Takes the hh:mm part of "yyyy-mm-dd hh:mm". The text must have at least 11 characters, since
    // append throws when its start lies past the end.
    line.append(row.zDTime, 11, 5);
    PadTo(line, start + 16);
    line += row.mode;
    PadTo(line, start + 23);
    // A multiplier's call is framed by asterisks; blanks take their place otherwise, which keeps
    // the calls aligned.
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
    // The first three characters of the name field are skipped, and its first letter picks the tag
    // below. "M  Mary" prints as "Mary (Mbr)". Ten characters of name plus a six-character tag
    // fill columns 56 to 71 exactly.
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

WaLogWriter::WaLogWriter(const WaForm& given) : form_(given)
{
    form_.header = OneLineHeader(given.header);
    for (wxString* value : {&form_.ownCall, &form_.category, &form_.today})
        *value = OneLineText(*value);
}

void WaLogWriter::Add(const WaRow& row)
{
    if (!anyRow_) {
        anyRow_ = true;
        year_ = FromLatin1(row.zDTime.substr(0, 4));
    }
    totals_.Count(row);
    // The Julian day changes only with the date's text.
    if (day_ == 0 || row.zDTime.compare(0, 10, date_) != 0) {
        const int julian = DateToJulianDay(FromLatin1(row.zDTime.substr(0, 10)));
        if (julian != day_) {
            date_ = row.zDTime.substr(0, 10);
            text_ += "\f\n        Log for  " + date_;
            text_ += "\n\n" + std::string(ColumnHead) + "\n";
            text_ += std::string(UnitsLine) + "\n\n";
            day_ = julian;
            // The heading just added contains six line ends.
            lines_ = 6;
            afterHead_ = true;
        }
    }
    // Numbers the half hours of the day: 08:29 gives 16 and 08:30 gives 17. A change of slot puts
    // in a blank line, except directly below a heading.
    const int slot =
        2 * static_cast<int>(LeadingIntAt(row.zDTime, 11, 2)) + (LeadingIntAt(row.zDTime, 14, 2) >= 30 ? 1 : 0);
    if (slot != lastSlot_) {
        lastSlot_ = slot;
        if (!afterHead_)
            text_ += '\n';
    }
    AppendWaLogLine(text_, row);
    text_ += '\n';
    // The count starts at 6 and rises by one per contact, so a page closes after its 51st.
    if (++lines_ == 57) {
        text_ += "\f\n        Log for  " + date_ + " (continued)";
        text_ += std::string(ColumnHead) + "\n";
        text_ += std::string(UnitsLine) + "\n\n";
        lines_ = 6;
        afterHead_ = true;
    } else {
        afterHead_ = false;
    }
}

std::string WaLogWriter::Bytes() const
{
    OutputText out;
    // The empty result is how the output dialog recognises a log without contacts.
    if (!anyRow_)
        return out.Bytes();
    const OutputHeader& h = form_.header;
    out.Raw(wxT("                    ") + year_ + wxT("  NZART Ombridge Contest\n\n"));
    out.Raw(wxT("                        S U M M A R Y\n\n"));
    out.Raw(wxT("        Callsign:       ") + form_.ownCall + wxT("\n\n"));
    out.Raw(wxT("        Name:           ") + h.name + wxT("\n\n"));
    out.Raw(wxT("        Address:        ") + h.address[0] + wxT("\n"));
    out.Raw(wxT("                        ") + h.address[1] + wxT("\n"));
    out.Raw(wxT("                        ") + h.address[2] + wxT("\n"));
    out.Raw(wxT("                        ") + h.address[3] + wxT("\n\n"));
    out.Raw(wxT("        e-Mail:         ") + h.email + wxT("\n\n"));
    out.Raw(wxT("        Category:       ") + form_.category + wxT("\n\n"));
    // The score is the product: 120 points and 14 multipliers make 1680.
    out.Raw(wxString::Format(wxT("        Total Points:    %ld    Multipliers:   %ld       Score:    %ld\n\n\n"),
                             totals_.points, totals_.multipliers, totals_.points * totals_.multipliers));
    out.Raw(wxT("\n\n\tDeclaration:\tCERTIFIED THAT ALL CONTEST RULES WERE OBSERVED\n\n\n"));
    out.Raw(wxT("\n\tSigned:\t\t_____ ") + h.name + wxT(" ____\t") + form_.today + wxT("\n"));
    out.Raw(wxT("\n\n\n        Log Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));
    out.Append(text_);
    return out.Bytes();
}

std::string WaLogBytes(const WaForm& form, const std::vector<WaRow>& rows)
{
    return WrittenFromRows<WaLogWriter>(form, rows);
}

// Passes ReadEachWaRow as the row source, so this overload needs no vector of rows from its
// caller.
std::string WaLogBytes(const WaForm& form, wxSQLite3Database& db)
{
    return WrittenFromLog<WaLogWriter>(form, db, ReadEachWaRow);
}
