#include "outputs/zqfd_log.h"

#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>

const char* const ZqSections[12] = {
    "All Band/C W     ", "All Band/Phone   ", "All Band/Digital ", "All Band/All Mode",
    "H F/C W          ", "H F/Phone        ", "H F/Digital      ", "H F/All Mode     ",
    "VHF-UHF/C W      ", "VHF-UHF/Phone    ", "VHF-UHF/Digital  ", "VHF-UHF/All Mode ",
};

const char* const ZqBandLabels[21] = {"  1.8 ", "  3.5 ", "    7 ", "   14 ", "   21 ", "   28 ", "   50 ",
                                      "  144 ", "  420 ", "  1.2G", "  2.4G", "  3.3G", "  5.6G", "  10.G",
                                      "  24.G", "  47.G", "  78.G", " 120.G", " 140.G", " 240.G", ">300.G"};

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const ColumnHead = "        Time   Band  Mode  Call Sign      Nmbr     Nmbr    Points  Dist   WLctr";
const char* const ColumnHead2 = "        (UTC)  (MHz)                      Sent     Rcvd";

constexpr std::int64_t SixHours = 6 * 3600;

std::int64_t Seconds(const ZqRow& row) { return ContactSeconds(row.zDTime).value_or(0); }

// Within six hours (inclusive) of `first`.
bool Within(const ZqRow& row, std::int64_t first) { return Seconds(row) - first <= SixHours; }

wxString BandLabel(const wxString& band)
{
    for (int i = 0; i < 20; ++i)
        if (band == W(BandsAll[i]))
            return W(ZqBandLabels[i]);
    return W(ZqBandLabels[20]);
}

wxString ModeLabel(const wxString& mode)
{
    if (mode == wxT("CW "))
        return wxT("   CW");
    if (mode == wxT("SSB"))
        return wxT("  SSB");
    if (mode == wxT("FM "))
        return wxT("   FM");
    if (mode == wxT("AM "))
        return wxT("   AM");
    if (mode == wxT("DIG"))
        return wxT("  DIG");
    return wxT("  ???");
}

void PageHead(OutputText& out, const wxString& year, const wxString& call, const wxString& title)
{
    out.Raw(wxT("\n\f\n\tTarquell Field Day Contest ") + year + wxT("\t\tCallsign:   ") + call + wxT("\n"));
    out.Raw(wxT("\tSection:   ") + title + wxT("\n\n"));
    out.Raw(W(ColumnHead) + wxT("\n"));
    out.Raw(W(ColumnHead2) + wxT("\n\n"));
}

// One band's pages; returns the number of its last page.
int BandLog(OutputText& out, const ZqForm& form, const std::vector<ZqRow>& rows, const wxString& band, int page)
{
    const wxString year = rows.front().zDTime.Left(4);
    const wxString title = ZqCategoryText(form.sixHour, form.portStn, form.multiOp) + wxT("  (") + band + wxT(")");
    const std::int64_t first = Seconds(rows.front());
    int lines = -5, group = 0;
    long contacts = 0, points = 0;
    bool within = true;
    for (const ZqRow& row : rows) {
        if (row.band != band)
            continue;
        if (++group == 5) {
            out.Raw(wxT("\n"));
            group = 0;
            ++lines;
        }
        ++lines;
        if (lines >= 60) {
            ++page;
            out.Raw(wxString::Format(wxT("\n          \t\t\t\t\t\t\tPage: %d"), page));
            PageHead(out, year, form.ownCall, title);
            lines = 6;
            group = 0;
        } else if (lines < 0) {
            PageHead(out, year, form.ownCall, title);
            lines = 6;
            group = 0;
        }
        if (form.sixHour && within && !Within(row, first)) {
            within = false;
            lines += 3;
            out.Raw(wxT("\n        --------- End of SIX Hour Log ---------------\n\n"));
        }
        wxString line = wxT("        ") + row.zDTime.Mid(11, 5) + BandLabel(row.band) + ModeLabel(row.mode);
        line += wxT("   ") + PadRight(TrimEnd(row.callSign), 14);
        line += PadRight(TrimEnd(TrimEnd(row.rptSent) + row.nmbSent), 10);
        line += PadRight(TrimEnd(TrimEnd(row.rptRcvd) + row.nmbRcvd), 8);
        const long iBand = LeadingInt(row.iBand);
        if (!within) {
            line += wxString(' ', 12);
        } else if (ZqOutOfSection(form.section, row.iBand, row.mode)) {
            line += wxString('-', 12);
        } else {
            const long p = LeadingInt(row.points);
            line += PadRight(wxString::Format(wxT("%4ld"), p), 6);
            if (row.status.StartsWith(wxT("D")))
                line += wxT("*Dup* ");
            else if (row.status.StartsWith(wxT("I")))
                line += wxT("*Inv* ");
            else if (iBand > 30) {
                const long h = LeadingInt(row.heading);
                const long n = h != 0 ? std::labs(h) : LeadingInt(row.name);
                line += wxString::Format(wxT("%c%5ld"), h < 0 ? '>' : ' ', n);
            } else {
                line += wxString(' ', 6);
            }
            ++contacts;
            points += p;
        }
        if (iBand > 30) {
            const wxString locator = row.name.BeforeFirst(' ');
            if (IsLocator(locator))
                line += wxT("   ") + locator;
        }
        out.Raw(line + wxT("\n"));
    }
    if (lines + 1 < 60)
        out.Raw(wxString('\n', static_cast<std::size_t>(60 - (lines + 1))));
    out.Raw(wxString::Format(wxT("\n          Band Totals:\tContacts: %ld\t\tPoints: %ld\t\tPage: %d\n"), contacts,
                             points, page + 1));
    return page + 1;
}

}  // namespace

std::vector<ZqRow> ReadZqRows(wxSQLite3Database& db)
{
    std::vector<ZqRow> rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
        "sql_nmbRcvd, sql_Points, sql_Status, sql_Heading, sql_Name FROM contLog ORDER BY sql_zDTime;");
    while (rs.NextRow()) {
        ZqRow row;
        wxString* fields[] = {&row.zDTime,  &row.band,    &row.iBand,  &row.mode,   &row.callSign,
                              &row.rptSent, &row.nmbSent, &row.rptRcvd, &row.nmbRcvd, &row.points,
                              &row.status,  &row.heading, &row.name};
        for (int i = 0; i < 13; ++i)
            *fields[i] = rs.GetAsString(i);
        rows.push_back(row);
    }
    return rows;
}

bool ZqOutOfSection(const wxString& section, const wxString& iBand, const wxString& mode)
{
    const wxString bandClass = section.BeforeFirst('/');
    const wxString modeClass = TrimEnd(section.AfterFirst('/'));
    const long mhz = LeadingInt(iBand);
    if (bandClass == wxT("H F") && mhz > 30)
        return true;
    if (bandClass == wxT("VHF-UHF") && mhz < 30)
        return true;
    if (modeClass == wxT("C W"))
        return mode != wxT("CW ");
    if (modeClass == wxT("Phone"))
        return mode != wxT("SSB") && mode != wxT("AM ") && mode != wxT("FM ");
    if (modeClass == wxT("Digital"))
        return mode != wxT("DIG");
    return false;
}

bool ZqExceedsSixHours(const std::vector<ZqRow>& rows)
{
    return rows.empty() || Seconds(rows.back()) - Seconds(rows.front()) > SixHours;
}

long ZqSectionScore(const wxString& section, bool sixHour, const std::vector<ZqRow>& rows)
{
    long score = 0;
    for (const ZqRow& row : rows) {
        if (sixHour && !Within(row, Seconds(rows.front())))
            break;
        if (!ZqOutOfSection(section, row.iBand, row.mode))
            score += LeadingInt(row.points);
    }
    return score;
}

std::vector<wxString> ZqSectionLines(bool sixHour, const std::vector<ZqRow>& rows)
{
    std::vector<wxString> lines;
    for (const char* section : ZqSections)
        lines.push_back(wxString::Format(wxT("%.5ld  "), ZqSectionScore(W(section), sixHour, rows)) + W(section));
    std::sort(lines.begin(), lines.end(), [](const wxString& a, const wxString& b) { return a > b; });
    return lines;
}

std::vector<wxString> ZqBandList(const std::vector<ZqRow>& rows)
{
    std::vector<const ZqRow*> order;
    for (const ZqRow& row : rows)
        order.push_back(&row);
    std::stable_sort(order.begin(), order.end(),
                     [](const ZqRow* a, const ZqRow* b) { return LeadingInt(a->iBand) < LeadingInt(b->iBand); });
    std::vector<wxString> bands;
    for (const ZqRow* row : order)
        if (std::find(bands.begin(), bands.end(), row->band) == bands.end())
            bands.push_back(row->band);
    return bands;
}

wxString ZqCategoryText(bool sixHour, int portStn, int multiOp)
{
    wxString text = sixHour ? wxT("Six Hour") : wxT("24 Hour");
    if (portStn != 0)
        text += wxString(wxT(" Portable Operation - ")) + (multiOp ? wxT("Multiple Operator") : wxT("Single Operator"));
    else
        text += wxT(" - Home Station");
    return text;
}

std::string ZqLogBytes(const ZqForm& form, const std::vector<ZqRow>& rows)
{
    OutputText out;
    if (rows.empty())
        return out.Bytes();
    const OutputHeader& h = form.header;
    const wxString year = rows.front().zDTime.Left(4);
    const wxString category = ZqCategoryText(form.sixHour, form.portStn, form.multiOp);
    long made = 0, available = 0, scoring = 0, claimed = 0;
    for (const ZqRow& row : rows) {
        if (form.sixHour && !Within(row, Seconds(rows.front())))
            break;
        const long p = LeadingInt(row.points);
        ++made;
        available += p;
        if (!ZqOutOfSection(form.section, row.iBand, row.mode)) {
            ++scoring;
            claimed += p;
        }
    }
    out.Raw(wxT("\t\t\tTarquell Field Day Contest ") + year + wxT("\n\n"));
    out.Raw(wxT("\t\t\t\tContest   Log\n\n"));
    out.Raw(wxT("\tCallsign:\t") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("\tName:\t\t") + h.name + wxT("\n\n"));
    out.Raw(wxT("\tAddress:\t") + h.address[0] + wxT("\n"));
    for (int i = 1; i < 4; ++i)
        out.Raw(wxT("\t\t\t") + h.address[i] + wxT("\n"));
    if (!TrimEnd(h.email).empty())
        out.Raw(wxT("\n\te-Mail:\t\t") + TrimEnd(h.email) + wxT("\n"));
    out.Raw(wxT("\n\tPortable Loctn:\t") + TrimEnd(h.location) + wxT("\n"));
    out.Raw(wxT("\n\tActivtd Locatr:\t") + form.actvLctr + wxT("\n"));
    out.Raw(wxT("\n\tCategory:\t") + category + wxT("\n"));
    wxString operators = h.operators;
    operators.Replace(wxT("\r"), wxEmptyString);
    while (!operators.empty() && (operators.Last() == ' ' || operators.Last() == '\n'))
        operators.RemoveLast();
    if (form.multiOp && !operators.empty()) {
        // Every non-empty line is listed, however short.
        out.Raw(wxT("\n\tOperators:\t") + operators.BeforeFirst('\n') + wxT("\n"));
        wxString rest = operators.Find('\n') == wxNOT_FOUND ? wxString() : operators.AfterFirst('\n');
        while (!rest.empty()) {
            const wxString line = TrimEnd(rest.BeforeFirst('\n'));
            rest = rest.Find('\n') == wxNOT_FOUND ? wxString() : rest.AfterFirst('\n');
            if (!line.empty())
                out.Raw(wxT("\t\t\t") + line + wxT("\n"));
        }
    }
    out.Raw(wxT("\n\tSection:\t") + form.section + wxT("\n"));
    out.Raw(wxString::Format(wxT("\n\tNo.of Contacts:\tScoring: %ld\t(Made: %ld)"), scoring, made));
    out.Raw(wxString::Format(wxT("\n\n\tScore:\t\tClaimed: %ld\t(Avlb: %ld)"), claimed, available));
    out.Raw(wxT("\n\n\tDeclaration:\tI Hereby certify that this station was\n"
                "\t\t\toperated in accordance with the rules and\n"
                "\t\t\tspirit of the contest and that the contest\n"
                "\t\t\tmanager's decision will be accepted as final.\n\n"));
    out.Raw(wxT("\n\tSigned:\t\t_____ ") + h.name + wxT(" ____\t") + form.today + wxT("\n"));
    out.Raw(wxT("\n\n\n\tLog Created By:  VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));
    int page = 1;
    for (const wxString& band : ZqBandList(rows))
        page = BandLog(out, form, rows, band, page);
    return out.Bytes();
}

wxString ZqFileName(const wxString& ownCall) { return OwnCallFileName(ownCall, wxT("_LogToSubmit.TXT")); }

std::string ZqOperatorsFileBytes(const wxString& operators)
{
    wxString text = operators;
    text.Replace(wxT("\r"), wxEmptyString);
    while (!text.empty() && text.Last() == '\n')
        text.RemoveLast();
    return ToLatin1(text) + "\n";
}

wxString ZqOperatorsFromFile(const std::string& bytes)
{
    wxString text = FromLatin1(bytes);
    text.Replace(wxT("\r"), wxEmptyString);
    return text;
}
