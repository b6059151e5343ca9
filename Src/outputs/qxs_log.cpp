#include "outputs/qxs_log.h"

#include "outputs/output_texts.h"

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const ColumnHead = "        Time  Band  Mode  CallSign   Nmbr      Nmbr      Pnts       Name";
const char* const ColumnUnits = "        (UTC) (MHz)                  Sent      Rcvd";
// The line count at which a page is full (with the four lines of its head).
constexpr int PageLines = 57;
constexpr int HeadLines = 4;

bool IsCw(const wxString& mode) { return mode.StartsWith(wxT("C")); }

wxString BandColumn(const wxString& band)
{
    static const struct {
        const char* band;
        const char* mhz;
    } bands[] = {{"160 m ", "1.8"}, {" 80 m ", "3.5"}, {" 40 m ", "  7"},
                 {" 20 m ", " 14"}, {" 15 m ", " 21"}, {" 10 m ", " 28"}};
    for (const auto& b : bands)
        if (band == W(b.band))
            return W(b.mhz);
    return wxT("XXX");
}

void PageFooter(OutputText& out, int page, long total)
{
    out.Raw(wxString::Format(wxT("\n          Page: %d\t\t\t\t\tPage Total: %ld"), page, total));
}

void ColumnHeads(OutputText& out)
{
    out.Raw(W(ColumnHead) + wxT("\n"));
    out.Raw(W(ColumnUnits) + wxT("\n\n"));
}

}  // namespace

QxOutputTally QxTallyRows(const std::vector<SerialLogRow>& rows)
{
    QxOutputTally tally;
    for (const SerialLogRow& row : rows) {
        if (!SerialLogRowCounts(row))
            continue;
        ++(IsCw(row.mode) ? tally.cw : tally.phone);
        tally.score += static_cast<std::int32_t>(LeadingInt(row.points));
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

wxString QxLogLine(const SerialLogRow& row)
{
    const bool cw = IsCw(row.mode);
    const wxString gap = cw ? wxT(" ") : wxT("  ");
    wxString line = PadRight(wxT("        ") + row.zDTime.Mid(11, 5), 14);
    line = PadRight(line + BandColumn(row.band), 20);
    line = PadRight(line + (cw ? wxT(" CW") : wxT("SSB")), 26);
    line = PadRight(line + TrimEnd(row.callSign), 34);
    line = PadRight(line + row.rptSent + gap + row.nmbSent, 46);
    line = PadRight(line + row.rptRcvd + gap + row.nmbRcvd, 56);
    if (row.status.StartsWith(wxT("D")))
        line += wxT("Duplicate");
    else if (row.status.StartsWith(wxT("I")))
        line += wxT("Invalid");
    else
        line += wxT("   ") + row.points;
    line = PadRight(line, 68) + row.name;
    return TrimEnd(line);
}

std::string QxLogBytes(const QxForm& form, const std::vector<SerialLogRow>& rows)
{
    OutputText out;
    if (rows.empty())
        return out.Bytes();
    const OutputHeader& h = form.header;
    const wxString indent(' ', 24);
    out.Raw(wxT("                ") + rows.front().zDTime.Left(4) + wxT("  Dorrimond Sprint\n\n"));
    out.Raw(wxT("                        Summary\n\n"));
    out.Raw(wxT("        Callsign:       ") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("        Name:           ") + h.name + wxT("\n\n"));
    out.Raw(wxT("        Address:        ") + h.address[0] + wxT("\n"));
    out.Raw(indent + h.address[1] + wxT("\n"));
    out.Raw(indent + h.address[2] + wxT("\n"));
    out.Raw(indent + h.address[3] + wxT("\n\n"));
    out.Raw(wxT("        e-Mail:         ") + h.email + wxT("\n\n"));
    out.Raw(wxT("        Category:       ") + form.category + wxT("\n\n"));
    out.Raw(wxString::Format(wxT("        Total Score:    %d\n\n"), static_cast<int>(form.totalScore)));
    out.Raw(wxT("        Declaration:    I declare that I have operated in accordance with\n"
                "                        the rules and spirit of the Contest and in compliance\n"
                "                        with my licence conditions.\n\n"));
    out.Raw(wxT("        Signed:         _____  ") + TrimEnd(h.name) + wxT("  ____        ") + form.today + wxT("\n"));
    out.Raw(wxT("\n\n\n        Log Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));
    ColumnHeads(out);

    int lines = HeadLines, page = 0, group = 0;
    long pageTotal = 0;
    for (const SerialLogRow& row : rows) {
        out.Raw(QxLogLine(row) + wxT("\n"));
        // Only the contacts that count add to the page total, as to the score.
        if (SerialLogRowCounts(row))
            pageTotal += LeadingInt(row.points);
        if (++group == 5) {
            out.Raw(wxT("\n"));
            group = 0;
            ++lines;
        }
        if (++lines >= PageLines) {
            PageFooter(out, ++page, pageTotal);
            pageTotal = 0;
            out.Raw(wxT("\n\f\n"));
            ColumnHeads(out);
            lines = HeadLines;
        }
    }
    if (pageTotal > 0) {
        while (++lines < PageLines)
            out.Raw(wxT("\n"));
        PageFooter(out, page + 1, pageTotal);
    }
    return out.Bytes();
}

wxString QxFileName(const wxString& ownCall)
{
    const wxString call = OutputCallPart(ownCall);
    return call.empty() ? wxString() : call + wxT(".TXT");
}
