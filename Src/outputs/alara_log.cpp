#include "outputs/alara_log.h"

#include "outputs/output_texts.h"

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const ColumnHead = "        Time   Band  Mode  CallSign    Nmbr    Nmbr      Name          Points";
const char* const ColumnUnits = "        (UTC)  (MHz)                   Sent    Rcvd";

wxString BandColumn(const wxString& band)
{
    static const struct {
        const char* band;
        const char* mhz;
    } bands[] = {{"160 m ", " 1.8 "}, {" 80 m ", " 3.5 "}, {" 40 m ", "   7 "}, {" 20 m ", "  14 "},
                 {" 15 m ", "  21 "}, {" 10 m ", "  28 "}, {"  2 m ", " 144 "}};
    for (const auto& b : bands)
        if (band == W(b.band))
            return W(b.mhz);
    return wxT("E/Lnk");  // EchoLink, and any band not listed
}

// The report as a number, left in three places, then the serial in three
// digits.  A serial that is no number (the "A" a station may give in its
// place) is written as stored, so the log keeps what was received.
wxString ExchangeColumn(const wxString& report, const wxString& serial)
{
    wxString text = wxString::Format(wxT("%-3ld"), LeadingInt(report));
    const wxString trimmed = wxString(serial).Trim(true).Trim(false);
    const bool numeric = trimmed.empty() || (trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-' ||
                         trimmed[0] == '+';
    text += numeric ? wxString::Format(wxT("%.3ld"), LeadingInt(serial)) : trimmed;
    return text;
}

wxString NameColumn(const wxString& stored)
{
    wxString name = stored.Find(':') == wxNOT_FOUND ? wxString() : stored.AfterFirst(':');
    name.Trim(true).Trim(false);
    name = name.Left(10);
    if (!stored.empty()) {
        switch (static_cast<char>(stored[0].GetValue())) {
        case 'M':
            name += wxT(" (Mbr)");
            break;
        case 'O':
            name += wxT(" (OM)");
            break;
        case 'C':
            name += wxT(" (Club)");
            break;
        case 'N':
            name += wxT(" (Non)");
            break;
        default:
            break;
        }
    }
    return name;
}

}  // namespace

wxString AlLogLine(const SerialLogRow& row)
{
    wxString line = PadRight(wxT("        ") + row.zDTime.Mid(11, 5), 14);
    line = PadRight(line + BandColumn(row.band), 21);
    line = PadRight(line + (row.mode == wxT("VoI") ? wxString(wxT("VoIP")) : row.mode), 26);
    line = PadRight(line + TrimEnd(row.callSign), 39);
    line = PadRight(line + ExchangeColumn(row.rptSent, row.nmbSent), 47);
    line = PadRight(line + ExchangeColumn(row.rptRcvd, row.nmbRcvd), 57);
    line = PadRight(line + NameColumn(row.name), 74);
    if (row.status.StartsWith(wxT("D")))
        line += wxT("Duplicate");
    else if (row.status.StartsWith(wxT("I")))
        line += wxT("Invalid");
    else
        line += wxString::Format(wxT("%2ld"), LeadingInt(row.points));
    return line;
}

std::string AlLogBytes(const AlForm& form, const std::vector<SerialLogRow>& rows)
{
    OutputText out;
    if (rows.empty())
        return out.Bytes();
    const OutputHeader& h = form.header;
    const wxString indent(' ', 24);
    out.Raw(wxT("                ") + rows.front().zDTime.Left(4) + wxT("  A L A R A  Contest\n\n"));
    out.Raw(wxT("        Callsign:       ") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("        Name:           ") + h.name + wxT("\n\n"));
    out.Raw(wxT("        Address:        ") + h.address[0] + wxT("\n"));
    out.Raw(indent + h.address[1] + wxT("\n"));
    out.Raw(indent + h.address[2] + wxT("\n"));
    out.Raw(indent + h.address[3] + wxT("\n\n"));
    out.Raw(wxT("        e-Mail:         ") + h.email + wxT("\n\n"));
    out.Raw(wxT("        Category:       ") + form.category + wxT("\n\n"));
    out.Raw(wxString::Format(wxT("        Total Score:    %d\n\n\n"), static_cast<int>(form.claimedScore)));
    out.Raw(wxT("\n\tSigned:\t\t_____ ") + h.name + wxT(" ____\t") + form.today + wxT(" ") + form.timeNow + wxT("\n"));
    out.Raw(wxT("\n\n\n        Log Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n\n\n"));
    out.Line(W(ColumnHead));
    out.Raw(W(ColumnUnits) + wxT("\n\n"));
    int group = 0;
    for (const SerialLogRow& row : rows) {
        out.Line(AlLogLine(row));
        if (++group == 5) {
            out.Line();
            group = 0;
        }
    }
    out.Raw(wxT("\n\n        End of log."));
    return out.Bytes();
}

wxString AlFileName(const wxString& ownCall)
{
    const wxString call = OutputCallPart(ownCall);
    return call.empty() ? wxString() : call.Lower() + wxT(".txt");
}
