#include "outputs/zqfd_log.h"

#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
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

std::int64_t Seconds(const ZqRow& row) { return ContactSeconds(row.zDTime.data(), row.zDTime.size()).value_or(0); }

// Within six hours (inclusive) of `first`.
bool Within(const ZqRow& row, std::int64_t first) { return Seconds(row) - first <= SixHours; }

const char* BandLabel(const std::string& band)
{
    for (int i = 0; i < 20; ++i)
        if (band == BandsAll[i])
            return ZqBandLabels[i];
    return ZqBandLabels[20];
}

const char* ModeLabel(const std::string& mode)
{
    if (mode == "CW ")
        return "   CW";
    if (mode == "SSB")
        return "  SSB";
    if (mode == "FM ")
        return "   FM";
    if (mode == "AM ")
        return "   AM";
    if (mode == "DIG")
        return "  DIG";
    return "  ???";
}

void PageHead(OutputText& out, const std::string& year, const std::string& call, const std::string& title)
{
    out.Append("\n\f\n\tTarquell Field Day Contest ");
    out.Append(year);
    out.Append("\t\tCallsign:   ");
    out.Append(call);
    out.Append("\n\tSection:   ");
    out.Append(title);
    out.Append("\n\n");
    out.Append(ColumnHead);
    out.Append("\n");
    out.Append(ColumnHead2);
    out.Append("\n\n");
}

std::string Printed(const char* format, long value)
{
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// `rptX` with trailing blanks removed, `nmbX` after it, trailing blanks
// removed, padded to `width`.
void ExchangeColumn(OutputText& out, const std::string& rpt, const std::string& nmb, std::size_t width)
{
    std::string text = TrimEndBytes(rpt);
    text += nmb;
    out.AppendPadded(TrimEndBytes(text), width);
}

// One band of the log with its contacts in time order.
struct ZqBand {
    std::string band;
    std::vector<const ZqRow*> rows;
    long lowestMhz = 0;         // the lowest frequency of its contacts
    std::size_t lowestAt = 0;   // the first contact on that frequency
};

// The log's bands, each once, in ascending frequency (where two share one,
// the band first worked on it first), in one pass over the log.
std::vector<ZqBand> BandsOf(const std::vector<ZqRow>& rows)
{
    std::vector<ZqBand> bands;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ZqRow& row = rows[i];
        const long mhz = LeadingNumberIn(row.iBand);
        auto found = std::find_if(bands.begin(), bands.end(), [&](const ZqBand& b) { return b.band == row.band; });
        if (found == bands.end()) {
            found = bands.insert(bands.end(), ZqBand{row.band, {}, mhz, i});
        } else if (mhz < found->lowestMhz) {
            found->lowestMhz = mhz;
            found->lowestAt = i;
        }
        found->rows.push_back(&row);
    }
    std::sort(bands.begin(), bands.end(), [](const ZqBand& a, const ZqBand& b) {
        return a.lowestMhz != b.lowestMhz ? a.lowestMhz < b.lowestMhz : a.lowestAt < b.lowestAt;
    });
    return bands;
}

// One band's pages; returns the number of its last page.
int BandLog(OutputText& out, const ZqForm& form, const std::vector<ZqRow>& rows, const ZqBand& band, int page)
{
    const std::string year = rows.front().zDTime.substr(0, 4);
    const std::string call = ToLatin1(form.ownCall);
    const std::string section = ToLatin1(form.section);
    const std::string title =
        ToLatin1(ZqCategoryText(form.sixHour, form.portStn, form.multiOp) + wxT("  (")) + band.band + ")";
    const std::int64_t first = Seconds(rows.front());
    int lines = -5, group = 0;
    long contacts = 0, points = 0;
    bool within = true;
    for (const ZqRow* contact : band.rows) {
        const ZqRow& row = *contact;
        if (++group == 5) {
            out.Append('\n');
            group = 0;
            ++lines;
        }
        ++lines;
        if (lines >= 60) {
            ++page;
            out.Append(Printed("\n          \t\t\t\t\t\t\tPage: %ld", page));
            PageHead(out, year, call, title);
            lines = 6;
            group = 0;
        } else if (lines < 0) {
            PageHead(out, year, call, title);
            lines = 6;
            group = 0;
        }
        if (form.sixHour && within && !Within(row, first)) {
            within = false;
            lines += 3;
            out.Append("\n        --------- End of SIX Hour Log ---------------\n\n");
        }
        out.Append("        ");
        out.Append(std::string_view(row.zDTime).substr(std::min<std::size_t>(11, row.zDTime.size()), 5));
        out.Append(BandLabel(row.band));
        out.Append(ModeLabel(row.mode));
        out.Append("   ");
        out.AppendPadded(TrimEndBytes(row.callSign), 14);
        ExchangeColumn(out, row.rptSent, row.nmbSent, 10);
        ExchangeColumn(out, row.rptRcvd, row.nmbRcvd, 8);
        const long iBand = LeadingNumberIn(row.iBand);
        if (!within) {
            out.Append("            ");
        } else if (ZqOutOfSection(section, row.iBand, row.mode)) {
            out.Append("------------");
        } else {
            const long p = LeadingNumberIn(row.points);
            out.AppendPadded(Printed("%4ld", p), 6);
            if (!row.status.empty() && row.status[0] == 'D')
                out.Append("*Dup* ");
            else if (!row.status.empty() && row.status[0] == 'I')
                out.Append("*Inv* ");
            else if (iBand > 30) {
                const long h = LeadingNumberIn(row.heading);
                const long n = h != 0 ? std::labs(h) : LeadingNumberIn(row.name);
                out.Append(h < 0 ? '>' : ' ');
                out.Append(Printed("%5ld", n));
            } else {
                out.Append("      ");
            }
            ++contacts;
            points += p;
        }
        if (iBand > 30) {
            const std::string locator = row.name.substr(0, row.name.find(' '));
            if (IsLocator(FromLatin1(locator))) {
                out.Append("   ");
                out.Append(locator);
            }
        }
        out.Append('\n');
    }
    if (lines + 1 < 60)
        out.Append(std::string(static_cast<std::size_t>(60 - (lines + 1)), '\n'));
    out.Raw(wxString::Format(wxT("\n          Band Totals:\tContacts: %ld\t\tPoints: %ld\t\tPage: %d\n"), contacts,
                             points, page + 1));
    return page + 1;
}

}  // namespace

std::vector<ZqRow> ReadZqRows(wxSQLite3Database& db)
{
    std::vector<ZqRow> rows;
    OutputRowReader rs(
        db,
        "SELECT sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, sql_rptRcvd, "
        "sql_nmbRcvd, sql_Points, sql_Status, sql_Heading, sql_Name FROM contLog ORDER BY sql_zDTime;");
    while (rs.Next()) {
        ZqRow& row = rows.emplace_back();
        std::string* fields[] = {&row.zDTime,  &row.band,    &row.iBand,   &row.mode,    &row.callSign,
                                 &row.rptSent, &row.nmbSent, &row.rptRcvd, &row.nmbRcvd, &row.points,
                                 &row.status,  &row.heading, &row.name};
        for (int i = 0; i < 13; ++i)
            rs.Text(i, *fields[i]);
    }
    return rows;
}

bool ZqOutOfSection(std::string_view section, std::string_view iBand, std::string_view mode)
{
    const std::size_t slash = section.find('/');
    const std::string_view bandClass = section.substr(0, slash);
    std::string_view modeClass = slash == std::string_view::npos ? std::string_view() : section.substr(slash + 1);
    while (!modeClass.empty() && modeClass.back() == ' ')
        modeClass.remove_suffix(1);
    const long mhz = LeadingNumberIn(iBand);
    if (bandClass == "H F" && mhz > 30)
        return true;
    if (bandClass == "VHF-UHF" && mhz < 30)
        return true;
    if (modeClass == "C W")
        return mode != "CW ";
    if (modeClass == "Phone")
        return mode != "SSB" && mode != "AM " && mode != "FM ";
    if (modeClass == "Digital")
        return mode != "DIG";
    return false;
}

bool ZqExceedsSixHours(const std::vector<ZqRow>& rows)
{
    return rows.empty() || Seconds(rows.back()) - Seconds(rows.front()) > SixHours;
}

long ZqSectionScore(const wxString& section, bool sixHour, const std::vector<ZqRow>& rows)
{
    const std::string name = ToLatin1(section);
    long score = 0;
    for (const ZqRow& row : rows) {
        if (sixHour && !Within(row, Seconds(rows.front())))
            break;
        if (!ZqOutOfSection(name, row.iBand, row.mode))
            score += LeadingNumberIn(row.points);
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
    std::vector<wxString> bands;
    for (const ZqBand& band : BandsOf(rows))
        bands.push_back(FromLatin1(band.band));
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

std::string ZqLogBytes(const ZqForm& given, const std::vector<ZqRow>& rows)
{
    OutputText out;
    if (rows.empty())
        return out.Bytes();
    ZqForm form = given;
    form.header = OneLineHeader(given.header);
    for (wxString* value : {&form.ownCall, &form.actvLctr, &form.section, &form.today})
        *value = OneLineText(*value);
    const OutputHeader& h = form.header;
    const wxString year = FromLatin1(rows.front().zDTime.substr(0, 4));
    const wxString category = ZqCategoryText(form.sixHour, form.portStn, form.multiOp);
    const std::string section = ToLatin1(form.section);
    long made = 0, available = 0, scoring = 0, claimed = 0;
    for (const ZqRow& row : rows) {
        if (form.sixHour && !Within(row, Seconds(rows.front())))
            break;
        const long p = LeadingNumberIn(row.points);
        ++made;
        available += p;
        if (!ZqOutOfSection(section, row.iBand, row.mode)) {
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
    // The operators box, one operator a line; blank lines at its end dropped.
    std::vector<wxString> operators = TextLines(given.header.operators);
    while (!operators.empty() && TrimEnd(operators.back()).empty())
        operators.pop_back();
    if (form.multiOp && !operators.empty()) {
        // Every non-empty line is listed, however short.
        operators.back() = TrimEnd(operators.back());
        out.Raw(wxT("\n\tOperators:\t") + operators.front() + wxT("\n"));
        for (std::size_t i = 1; i < operators.size(); ++i) {
            const wxString line = TrimEnd(operators[i]);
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
    for (const ZqBand& band : BandsOf(rows))
        page = BandLog(out, form, rows, band, page);
    return out.Bytes();
}

wxString ZqFileName(const wxString& ownCall) { return OwnCallFileName(ownCall, wxT("_LogToSubmit.TXT")); }

std::string ZqOperatorsFileBytes(const wxString& operators)
{
    std::vector<wxString> lines = TextLines(operators);
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += (i ? "\n" : "") + ToLatin1(lines[i]);
    return bytes + "\n";
}

wxString ZqOperatorsFromFile(const std::string& bytes)
{
    wxString text = FromLatin1(bytes);
    text.Replace(wxT("\r"), wxEmptyString);
    return text;
}
