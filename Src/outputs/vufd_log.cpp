#include "outputs/vufd_log.h"

#include "contests/contest_frame.h"
#include "contests/vufdc.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "outputs/output_texts.h"
#include "scoring/scans.h"

#include <wx/datetime.h>
#include <wx/wxsqlite3.h>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

const char* const VuBandDesignators[15] = {"   50 ", "  144 ", "  432 ", " 1.2G ", " 2.4G ", " 3.3G ", " 5.6G ", " 10.G ",
                                           " 24.G ", " 47.G ", " 78.G ", "120.G ", "140.G ", "240.G ", "300.G "};

constexpr std::int64_t EightHours = 8 * 60;

std::optional<std::int64_t> Minute(const VuRow& row) { return ContactMinute(row.zDTime); }

long Points(const VuRow& row) { return LeadingInt(row.points); }

wxString Designator(const wxString& band)
{
    for (int i = 0; i < 14; ++i)
        if (band == W(BandsVHF[i]))
            return W(VuBandDesignators[i]);
    return W(VuBandDesignators[14]);
}

// The first six characters upper-cased when they are a locator (the first
// word only: a locator ends at the first blank), padded to 6.
std::optional<wxString> LocatorColumn(const wxString& text)
{
    wxString six = text.Left(6).Upper();
    wxString word = six.BeforeFirst(' ');
    // A 4-character locator followed by a comment counts as well.
    if (IsLocator(six) || IsLocator4(TrimEnd(six)))
        return PadRight(TrimEnd(six), 6);
    if (IsLocator4(word) || IsLocator(word))
        return PadRight(word, 6);
    return std::nullopt;
}

wxString ExchangeColumn(const wxString& report, const wxString& serial)
{
    return wxString::Format(wxT("  %s %.3ld  "), PadRight(TrimEnd(report), 3), LeadingInt(serial));
}

wxString MinuteDate(std::int64_t minute) { return MinuteText(minute, 0).Left(10); }

wxString QsoLine(const VuRow& row, const wxString& own)
{
    wxString when = row.zDTime;
    if (!(when.length() >= 16 && when[10] == ' ' && when[13] == ':')) {
        const std::optional<std::int64_t> minute = Minute(row);
        when = minute ? MinuteText(*minute, 0) : row.zDTime;
    }
    wxString line = wxT("QSO: ") + Designator(row.band) + CabrilloModeColumn(row.mode);
    line += when.Left(10) + wxT(" ") + when.Mid(11, 2) + when.Mid(14, 2) + wxT(" ");
    line += own + ExchangeColumn(row.rptSent, row.nmbSent);
    const std::optional<wxString> mine = LocatorColumn(row.aLctr);
    line += (mine ? *mine : wxString(wxT("------"))) + wxT(" ");
    line += PadRight(row.callSign, 12) + ExchangeColumn(row.rptRcvd, row.nmbRcvd);
    const std::optional<wxString> worked = LocatorColumn(row.name);
    line += worked ? *worked : wxString(' ', 6);
    return line;
}

}  // namespace

std::vector<VuRow> ReadVuRows(wxSQLite3Database& db)
{
    std::vector<VuRow> rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_rowId, sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_rptSent, sql_nmbSent, "
        "sql_rptRcvd, sql_nmbRcvd, sql_Status, sql_Points, sql_pcMode, sql_ALctr, sql_Name FROM contLog "
        "ORDER BY sql_zDTime;");
    while (rs.NextRow()) {
        VuRow row;
        row.rowId = rs.GetInt64(0).GetValue();
        wxString* fields[] = {&row.zDTime,  &row.band,    &row.iBand,   &row.mode,   &row.callSign,
                              &row.rptSent, &row.nmbSent, &row.rptRcvd, &row.nmbRcvd, &row.status,
                              &row.points,  &row.pcMode,  &row.aLctr,   &row.name};
        for (int i = 0; i < 14; ++i)
            *fields[i] = rs.GetAsString(1 + i);
        rows.push_back(row);
    }
    return rows;
}

wxString VuSeason(int month)
{
    if (month <= 2)
        return wxT("Summer");
    if (month <= 9)
        return wxT("Winter");
    return wxT("Spring");
}

wxString VuBandCategory(const std::vector<VuRow>& rows)
{
    std::vector<wxString> seen;
    bool high = false;
    for (const VuRow& row : rows) {
        if (!TrimEnd(row.status).empty())
            continue;
        if (std::find(seen.begin(), seen.end(), row.band) != seen.end())
            continue;
        seen.push_back(row.band);
        if (LeadingInt(row.iBand) >= 2400)
            high = true;
    }
    if (seen.size() == 1)
        return wxT("One Band");
    return high ? wxT("All Band") : wxT("Four Band");
}

wxString VuFileName(const wxString& ownCall, int portStn, int multiOp, bool eightHours)
{
    const wxString call = OutputCallPart(ownCall);
    if (call.empty())
        return wxString();
    const wxChar* section = portStn == 1 ? (multiOp ? wxT("_B") : wxT("_A")) : portStn == 2 ? wxT("_D") : wxT("_C");
    return call + section + (eightHours ? wxT("2") : wxT("1")) + wxT(".LOG");
}

bool VuLogSpansEightHours(const std::vector<VuRow>& rows)
{
    if (rows.empty())
        return false;
    const auto first = Minute(rows.front());
    const auto last = Minute(rows.back());
    return first && last && *last - *first >= EightHours;
}

bool VuValidStartText(const wxString& text)
{
    const wxString t = TrimEnd(text);
    if (t.length() != 5 || t[2] != ':')
        return false;
    for (int i : {0, 1, 3, 4})
        if (t[i] < '0' || t[i] > '9')
            return false;
    const long h = LeadingInt(t.Left(2));
    const long m = LeadingInt(t.Mid(3));
    return h <= 23 && m <= 59;
}

std::optional<std::int64_t> VuTypedStart(const std::vector<VuRow>& rows, const wxString& text, bool vk6)
{
    if (rows.empty() || !VuValidStartText(text))
        return std::nullopt;
    const auto firstMinute = Minute(rows.front());
    if (!firstMinute)
        return std::nullopt;
    const wxDateTime first(static_cast<time_t>(*firstMinute * 60));
    const wxDateTime::Tm tm = first.GetTm(wxDateTime::UTC);
    const int dayOfYear = first.GetDayOfYear(wxDateTime::UTC);
    const int startHour = vk6 ? 4 : (dayOfYear >= 121 && dayOfYear <= 239 ? 2 : 1);
    std::int64_t day = FloorDiv(*firstMinute, 24 * 60);
    if (tm.hour < startHour)
        --day;
    const long h = LeadingInt(TrimEnd(text).Left(2));
    const long m = LeadingInt(TrimEnd(text).Mid(3));
    if (h < startHour)
        ++day;
    return day * 24 * 60 + h * 60 + m;
}

std::optional<std::int64_t> VuBestWindowStart(const std::vector<VuRow>& rows)
{
    if (rows.empty())
        return std::nullopt;
    std::vector<std::int64_t> minutes(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        minutes[i] = Minute(rows[i]).value_or(0);
    const std::int64_t latest = minutes.back() - EightHours;
    std::size_t j = 0, bestRow = 0;
    long sum = 0, previous = 0, best = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (minutes[i] > latest)
            break;
        const std::int64_t end = minutes[i] + EightHours;
        sum -= previous;
        previous = Points(rows[i]);
        while (j < rows.size() && minutes[j] < end)
            sum += Points(rows[j++]);
        if (sum > best) {
            best = sum;
            bestRow = i;
        }
    }
    return minutes[bestRow];
}

std::map<std::int64_t, VuScoredRow> VuScorePeriod(wxSQLite3Database& db, std::int64_t startMinute,
                                                  const wxString& ownBaseCall)
{
    ScanTable table = LoadScanTable(db, wxT("All"), true);
    ClearScanValues(table);
    ScanContext context;
    context.contest = VuContestNumber;
    context.band = wxT("All");
    context.allBands = true;
    context.ownBaseCall = TrimEnd(ownBaseCall);
    context.period = true;
    context.periodStart = startMinute;
    ScanVuCase(table, context);
    std::map<std::int64_t, VuScoredRow> scored;
    for (const ScanRow& row : table.rows)
        scored[row.rowId] = {wxString::FromUTF8(row.value[ScanStatus]), wxString::FromUTF8(row.value[ScanPoints])};
    return scored;
}

std::vector<VuRow> WithPeriodScores(std::vector<VuRow> rows, const std::map<std::int64_t, VuScoredRow>& scored)
{
    for (VuRow& row : rows) {
        const auto found = scored.find(row.rowId);
        row.status = found == scored.end() ? wxString(wxT(" ")) : found->second.status;
        row.points = found == scored.end() ? wxString(wxT(" ")) : found->second.points;
    }
    return rows;
}

std::string VuLogBytes(const VuForm& form, const std::vector<VuRow>& rows)
{
    OutputText out;
    const OutputHeader& h = form.header;
    const auto firstMinute = rows.empty() ? std::nullopt : Minute(rows.front());
    const wxString firstDate = firstMinute ? MinuteDate(*firstMinute) : wxString();
    const int month = firstDate.length() >= 7 ? static_cast<int>(LeadingInt(firstDate.Mid(5, 2))) : 1;
    out.Raw(wxT("\t\t\t") + VuSeason(month) + wxT(" VHF-UHF Field Day Contest on  ") + firstDate + wxT("\n\n"));
    out.Raw(wxT("START-OF-LOG: 3.0\n\n"));
    out.Raw(wxT("CONTEST: WIA-VHF/UHF-FD\n\n"));
    out.Raw(wxString(wxT("CATEGORY-STATION: ")) +
            (form.portStn == 1 ? wxT("PORTABLE") : form.portStn == 2 ? wxT("ROVER") : wxT("FIXED")) + wxT("\n"));
    if (form.multiOp)
        out.Raw(wxT("CATEGORY-OPERATOR: MULTI-OP\nCATEGORY-TRANSMITTER: UNLIMITED\n"));
    else
        out.Raw(wxT("CATEGORY-OPERATOR: SINGLE-OP\n"));
    out.Raw(wxT("CATEGORY-BAND: ") + VuBandCategory(rows).BeforeFirst(' ').Upper() + wxT("\n"));
    if (form.eightHours) {
        const wxString start = MinuteText(form.periodStart, 0);
        out.Raw(wxT("CATEGORY-TIME: 8-HOURS\nCATEGORY-START: ") + start.Mid(11, 5) + wxT("\n\n"));
    } else {
        out.Raw(wxT("CATEGORY-TIME: 24-HOURS\n\n"));
    }
    if (form.portStn == 1)
        out.Raw(wxT("LOCATION: ") + TrimEnd(h.location) + wxT("\n\n"));
    long contacts = 0, score = 0, postContest = 0;
    for (const VuRow& row : rows) {
        const long points = Points(row);
        if (row.status.StartsWith(wxT("I")) || points <= 0)
            continue;
        ++contacts;
        score += points;
        if (!row.pcMode.empty())
            ++postContest;
    }
    out.Raw(wxString::Format(wxT("CLAIMED-CONTACTS: %ld\nCLAIMED-SCORE: %ld\n\n"), contacts, score));
    out.Raw(wxT("CALLSIGN: ") + form.ownCall + wxT("\n\n"));
    out.Raw(wxT("NAME: ") + h.name + wxT("\n\n"));
    for (int i = 0; i < 3; ++i)
        out.Raw(wxT("ADDRESS: ") + h.address[i] + wxT("\n"));
    out.Raw(wxT("ADDRESS: ") + h.address[3] + wxT("\n\n"));
    out.Raw(wxT("EMAIL: ") + h.email + wxT("\n\n"));
    if (form.multiOp)
        out.Raw(wxT("OPERATORS: ") + h.operators + wxT("\n\n"));
    out.Raw(wxT("X-DECLARATION: By submitting this log, I/we declare that\n"
                "X-DECLARATION: the station was operated in accordance with\n"
                "X-DECLARATION: the rules and spirit of the contest. I/We agree\n"
                "X-DECLARATION: to accept Contest Manager's decision as final.\n\n"));
    for (const wxString& line : OutputSoapboxLines(h.soapbox, 70))
        out.Line(line);
    out.Raw(wxT("SOAPBOX:\n\n"));
    // The bracketed form marks a log entered mostly after the contest: at
    // least half of the claimed contacts, and at least one of them.
    if (postContest > 0 && postContest >= contacts / 2)
        out.Raw(wxT("CREATED-BY: VK0QZX Quon [") + W(texts::OutCreatedByBracketed) + wxT("]  ON  ") +
                form.createdDate + wxT(" ") + form.createdTime + wxT("\n\n"));
    else
        out.Raw(wxT("CREATED-BY: VK0QZX ") + W(texts::OutCreatedBy) + wxT("  on  ") + form.createdDate + wxT(" ") +
                form.createdTime + wxT("\n\n"));

    const wxString own = PadRight(TrimEnd(arCall(form.ownCall).GetBaseCall()), 12);
    const std::int64_t periodEnd = form.periodStart + EightHours;
    bool startWritten = false, endWritten = false;
    int inGroup = 0;
    auto counted = [&]() {
        if (++inGroup == 5) {
            out.Line();
            inGroup = 0;
        }
    };
    for (const VuRow& row : rows) {
        if (form.eightHours) {
            const std::int64_t minute = Minute(row).value_or(0);
            if (!startWritten && minute >= form.periodStart) {
                out.Line(wxT("X-COMMENT:      Start of 8 hour period."));
                startWritten = true;
                counted();
            }
            if (!endWritten && minute >= periodEnd) {
                out.Line(wxT("X-COMMENT:      End of 8 hour period."));
                endWritten = true;
                counted();
            }
        }
        out.Line(QsoLine(row, own));
        counted();
    }
    if (form.eightHours && !endWritten)
        out.Line(wxT("X-COMMENT:      End of 8 hour period."));
    out.Raw(wxT("\nEND-OF-LOG:\n\n\n"));
    return out.Bytes();
}
