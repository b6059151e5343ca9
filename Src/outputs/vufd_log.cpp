/*
 * Turns a contact log into a Cabrillo text for a VHF-UHF field day entry and works out the
 * eight-hour period that such an entry claims. ReadVuRows supplies the rows in time order, and the
 * period functions rely on it, taking the first and last rows as the ends of the log. VuTypedStart
 * or VuBestWindowStart gives a start, VuScorePeriod scores the contacts inside it, and
 * WithPeriodScores puts those results into a copy of the rows. VuLogBytes then writes header,
 * totals and contact lines from the rows it is handed.
 */
#include "outputs/vufd_log.h"

#include "contests/contest_frame.h"
#include "contests/contest_descriptor.h"
#include "core/arcall.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "outputs/output_texts.h"
#include "scoring/scans.h"

#include <wx/datetime.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

// Parallel to BandsVHF by index. Each text is six characters wide, which keeps the QSO columns
// aligned.
const char* const VuBandDesignators[15] = {"   50 ", "  144 ", "  432 ", " 1.2G ", " 2.4G ", " 3.3G ", " 5.6G ", " 10.G ",
                                           " 24.G ", " 47.G ", " 78.G ", "120.G ", "140.G ", "240.G ", "300.G "};

// In minutes, the unit that ContactMinute returns, so 480.
constexpr std::int64_t EightHours = 8 * 60;

std::optional<std::int64_t> Minute(const VuRow& row) { return ContactMinute(row.zDTime.data(), row.zDTime.size()); }

long Points(const VuRow& row) { return LeadingNumberIn(row.points); }

// Compares only the first fourteen bands because the fifteenth designator is the fallback; an
// unknown or empty band still fills its column.
const char* Designator(const std::string& band)
{
    for (int i = 0; i < 14; ++i)
        if (band == BandsVHF[i])
            return VuBandDesignators[i];
    return VuBandDesignators[14];
}

// The first six characters upper-cased when they are a locator (the first
// word only: a locator ends at the first blank), padded to 6.
std::optional<std::string> LocatorColumn(const std::string& text)
{
    // Converting before cutting makes one byte one character, so the cut at six cannot split an
    // accented letter.
    std::string six = Utf8ToLatin1(text).substr(0, 6);
    for (char& c : six)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    const std::string word = six.substr(0, six.find(' '));
    const std::string trimmed = TrimEndBytes(six);
    // A 4-character locator followed by a comment counts as well.
    if (IsLocator(FromLatin1(six)) || IsLocator4(FromLatin1(trimmed)))
        return PadRightBytes(trimmed, 6);
    // For example, "qf56 portable" is cut to "QF56 P", which fails the test above; its first word
    // "QF56" passes here and is padded with two blanks.
    if (IsLocator4(FromLatin1(word)) || IsLocator(FromLatin1(word)))
        return PadRightBytes(word, 6);
    return std::nullopt;
}

// The locator column of a text, worked out once per text.
using LocatorColumns = TextMemo<std::optional<std::string>>;

// Takes eleven characters while the report fits in three and the serial in three digits: report 59
// and serial 7 give "  59  007  ". A serial above 999 is not cut, so it widens the line.
void ExchangeColumn(OutputText& out, const std::string& report, const std::string& serial)
{
    char number[32];
    std::snprintf(number, sizeof number, "%.3lld", LeadingNumberIn(serial));
    out.Append("  ");
    out.AppendPadded(TrimEndBytes(Utf8ToLatin1(report)), 3);
    out.Append(' ');
    out.Append(number);
    out.Append("  ");
}

wxString MinuteDate(std::int64_t minute) { return MinuteText(minute, 0).Left(10); }

void QsoLine(OutputText& out, const VuRow& row, const std::string& own, LocatorColumns& locators)
{
    std::string when = Utf8ToLatin1(row.zDTime);
    // A time already laid out as "yyyy-mm-dd hh:mm" is used as stored. Another layout is rewritten
    // through its minute value, and a text that gives no minute stays unchanged.
    if (!(when.size() >= 16 && when[10] == ' ' && when[13] == ':')) {
        const std::optional<std::int64_t> minute = Minute(row);
        if (minute)
            when = ToLatin1(MinuteText(*minute, 0));
    }
    // The view points into `when`, so that string must not change from here on.
    const std::string_view w(when);
    out.Append("QSO: ");
    out.Append(Designator(row.band));
    out.Append(CabrilloModeBytes(Utf8ToLatin1(row.mode)));
    out.Append(w.substr(0, 10));
    out.Append(' ');
    // Hour and minute are joined without the colon, so 01:05 becomes 0105. The std::min calls keep
    // the offsets within a short text, because substr throws when it starts past the end.
    out.Append(w.substr(std::min<std::size_t>(11, w.size()), 2));
    out.Append(w.substr(std::min<std::size_t>(14, w.size()), 2));
    out.Append(' ');
    out.Append(own);
    ExchangeColumn(out, row.rptSent, row.nmbSent);
    // A missing own locator is shown as dashes and a missing worked one as blanks, both six wide.
    // The memo saves repeating the conversion for an own locator that recurs on many rows.
    const std::optional<std::string>& mine = locators.Of(row.aLctr, LocatorColumn);
    out.Append(mine ? std::string_view(*mine) : std::string_view("------"));
    out.Append(' ');
    out.AppendPadded(Utf8ToLatin1(row.callSign), 12);
    ExchangeColumn(out, row.rptRcvd, row.nmbRcvd);
    const std::optional<std::string>& worked = locators.Of(row.name, LocatorColumn);
    out.Append(worked ? std::string_view(*worked) : std::string_view("      "));
    out.LineBytes({});
}

}  // namespace

std::vector<VuRow> ReadVuRows(wxSQLite3Database& db)
{
    std::vector<VuRow> rows;
    // The ORDER BY matters beyond the printed order: the span test, the typed start and the best
    // window all read the first or last row as the earliest or latest contact.
    OutputRowReader rs(db,
                       "SELECT sql_rowId, sql_zDTime, sql_Band, sql_iBand, sql_Mode, sql_callSign, sql_homeSign, "
                       "sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Status, sql_Points, sql_pcMode, "
                       "sql_ALctr, sql_Name FROM contLog ORDER BY sql_zDTime;");
    while (rs.Next()) {
        VuRow& row = rows.emplace_back();
        row.rowId = rs.Int(0);
        // The pointers follow SELECT columns 1 to 15 in order, so a new column has to go in the
        // same place in both lists. They are taken afresh for each row because the vector may move
        // its rows as it grows.
        std::string* fields[] = {&row.zDTime,  &row.band,    &row.iBand,   &row.mode,   &row.callSign,
                                 &row.homeSign, &row.rptSent, &row.nmbSent, &row.rptRcvd, &row.nmbRcvd,
                                 &row.status,  &row.points,  &row.pcMode,  &row.aLctr,  &row.name};
        for (int i = 0; i < 15; ++i)
            rs.Utf8(1 + i, *fields[i]);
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

// Counts distinct bands among the rows whose status is blank. A log with no such row has zero
// bands and therefore comes out as "Four Band".
wxString VuBandCategory(const std::vector<VuRow>& rows)
{
    std::vector<std::string> seen;
    bool high = false;
    for (const VuRow& row : rows) {
        if (!TrimEndBytes(row.status).empty())
            continue;
        if (std::find(seen.begin(), seen.end(), row.band) != seen.end())
            continue;
        seen.push_back(row.band);
        // Looked at only on a band's first counted contact, since the later ones are skipped
        // above. The number is read from iBand, while bands are told apart by the band text.
        if (LeadingNumberIn(row.iBand) >= 2400)
            high = true;
    }
    if (seen.size() == 1)
        return wxT("One Band");
    return high ? wxT("All Band") : wxT("Four Band");
}

// multiOp affects the name only for a portable station. A portable multi-operator eight-hour entry
// by VK0QZX gives "VK0QZX_B2.LOG".
wxString VuFileName(const wxString& ownCall, int portStn, int multiOp, bool eightHours)
{
    const wxString call = OutputCallPart(ownCall);
    if (call.empty())
        return wxString();
    const wxChar* section = portStn == 1 ? (multiOp ? wxT("_B") : wxT("_A")) : portStn == 2 ? wxT("_D") : wxT("_C");
    return call + section + (eightHours ? wxT("2") : wxT("1")) + wxT(".LOG");
}

// Compares only the two end rows. Contacts from 01:00 to 09:00 are exactly 480 minutes apart and
// count as eight hours; an unreadable time at either end gives false.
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
    // Trailing blanks are allowed, but the hour needs two digits: "7:30" has only four characters
    // and is refused. Fixing the length first also makes the index checks below valid.
    if (t.length() != 5 || t[2] != ':')
        return false;
    for (int i : {0, 1, 3, 4})
        if (t[i] < '0' || t[i] > '9')
            return false;
    const long h = LeadingInt(t.Left(2));
    const long m = LeadingInt(t.Mid(3));
    return h <= 23 && m <= 59;
}

// Finds the contest day of the first contact, then places the typed time in the 24 hours that
// begin at that day's start hour. With start hour 1 and a first contact at 00:30 on day D, the
// contest day is D-1: a typed 05:00 means D-1, while a typed 00:15 means D.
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
    // FloorDiv gives the UTC day number. A first contact before the start hour belongs to the
    // contest day that began on the previous date.
    std::int64_t day = FloorDiv(*firstMinute, 24 * 60);
    if (tm.hour < startHour)
        --day;
    const long h = LeadingInt(TrimEnd(text).Left(2));
    const long m = LeadingInt(TrimEnd(text).Mid(3));
    // Hours before the start hour come at the end of the contest's 24 hours, hence on the next
    // date.
    if (h < startHour)
        ++day;
    return day * 24 * 60 + h * 60 + m;
}

// Slides an eight-hour window over the time-ordered rows, trying each contact as its start. `j`
// only moves forward, so each row is added at most once and the search stays linear. For minutes
// 0, 100, 500 and 600 with 1, 2, 3 and 4 points, the starts tried are 0 (sum 3) and 100 (sum 5),
// so 100 is returned.
std::optional<std::int64_t> VuBestWindowStart(const std::vector<VuRow>& rows)
{
    if (rows.empty())
        return std::nullopt;
    std::vector<std::int64_t> minutes(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        minutes[i] = Minute(rows[i]).value_or(0);
    // A window must end no later than the last contact. In a log shorter than eight hours even the
    // first row lies beyond this limit, so the loop ends at once and bestRow stays 0.
    const std::int64_t latest = minutes.back() - EightHours;
    std::size_t j = 0, bestRow = 0;
    long sum = 0, previous = 0, best = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (minutes[i] > latest)
            break;
        const std::int64_t end = minutes[i] + EightHours;
        // Drops the points of the row that started the previous window; the while loop then adds
        // the rows that the new end lets in.
        sum -= previous;
        previous = Points(rows[i]);
        while (j < rows.size() && minutes[j] < end)
            sum += Points(rows[j++]);
        // The strict comparison keeps the earlier window when two sums are equal.
        if (sum > best) {
            best = sum;
            bestRow = i;
        }
    }
    return minutes[bestRow];
}

std::map<std::int64_t, VuScoredRow> VuScorePeriod(const ContestDescriptor& contest, const std::vector<VuRow>& rows,
                                                  std::int64_t startMinute, const wxString& ownBaseCall)
{
    // Only the period's contacts are scored (the pass leaves every other
    // one cleared), in the order the re-score reads them: by row id.
    std::vector<const VuRow*> period;
    // The period is half-open: a contact exactly 480 minutes after the start is outside it, and so
    // is one whose time cannot be read.
    for (const VuRow& row : rows) {
        const std::optional<std::int64_t> minute = Minute(row);
        if (minute && *minute >= startMinute && *minute < startMinute + EightHours)
            period.push_back(&row);
    }
    std::sort(period.begin(), period.end(), [](const VuRow* a, const VuRow* b) { return a->rowId < b->rowId; });
    ScanTable table;
    table.rows.reserve(period.size());
    for (const VuRow* row : period) {
        ScanRow& r = table.rows.emplace_back();
        r.rowId = row->rowId;
        r.callSign = table.Keep(row->callSign);
        r.homeSign = table.Keep(row->homeSign);
        r.band = table.Keep(row->band);
        r.mode = table.Keep(row->mode);
        r.zDTime = table.Keep(row->zDTime);
        r.name = table.Keep(row->name);
        r.nmbSent = table.Keep(row->nmbSent);
        r.rptRcvd = table.Keep(row->rptRcvd);
        r.nmbRcvd = table.Keep(row->nmbRcvd);
        r.aLctr = table.Keep(row->aLctr);
    }
    ClearScanValues(table);
    ScanContext context;
    context.band = wxT("All");
    context.allBands = true;
    context.ownBaseCall = TrimEnd(ownBaseCall);
    context.period = true;
    context.periodStart = startMinute;
    // The contest's own scoring writes its results into the table's value cells, from which status
    // and points are copied out by row id below.
    contest.scan.ownCase(table, context);
    std::map<std::int64_t, VuScoredRow> scored;
    for (const ScanRow& row : table.rows)
        scored[row.rowId] = {row.value[ScanStatus].str(), row.value[ScanPoints].str()};
    return scored;
}

std::vector<VuRow> WithPeriodScores(std::vector<VuRow> rows, const std::map<std::int64_t, VuScoredRow>& scored)
{
    for (VuRow& row : rows) {
        const auto found = scored.find(row.rowId);
        // A row that was not scored gets a single blank rather than its stored values, so scores
        // from the full log cannot reach the eight-hour totals.
        row.status = found == scored.end() ? std::string(" ") : found->second.status;
        row.points = found == scored.end() ? std::string(" ") : found->second.points;
    }
    return rows;
}

std::string VuLogBytes(const VuForm& given, const std::vector<VuRow>& rows)
{
    // Works on a copy, so the caller's form keeps its texts while the header and the own call,
    // date and time are put through the one-line conversions.
    VuForm form = given;
    form.header = OneLineHeader(given.header);
    for (wxString* value : {&form.ownCall, &form.createdDate, &form.createdTime})
        *value = OneLineText(*value);
    OutputText out;
    const OutputHeader& h = form.header;
    const auto firstMinute = rows.empty() ? std::nullopt : Minute(rows.front());
    const wxString firstDate = firstMinute ? MinuteDate(*firstMinute) : wxString();
    // With no usable first contact the date stays blank and the month falls back to 1, which makes
    // the title say Summer.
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
    // Only the first word is written: "Four Band" becomes FOUR.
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
        // Rows marked 'I' and rows without positive points stay out of the claimed totals, yet
        // their QSO lines are still written further down.
        if ((!row.status.empty() && row.status[0] == 'I') || points <= 0)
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

    const std::string own = ToLatin1(PadRight(TrimEnd(arCall(form.ownCall).GetBaseCall()), 12));
    const std::int64_t periodEnd = form.periodStart + EightHours;
    bool startWritten = false, endWritten = false;
    int inGroup = 0;
    // Puts a blank line after every fifth line. The period comments written inside the loop count
    // too, so a group holding one of them has four contacts.
    auto counted = [&]() {
        if (++inGroup == 5) {
            out.Line();
            inGroup = 0;
        }
    };
    LocatorColumns locators;
    for (const VuRow& row : rows) {
        if (form.eightHours) {
            const std::int64_t minute = Minute(row).value_or(0);
            // Both markers go before the row that triggers them, and after a gap in the log one
            // row can trigger both, start first. An unreadable time counts as minute 0.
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
        QsoLine(out, row, own, locators);
        counted();
    }
    // When no contact lies at or after the end of the period, the loop never writes the closing
    // comment, so it is added here.
    if (form.eightHours && !endWritten)
        out.Line(wxT("X-COMMENT:      End of 8 hour period."));
    out.Raw(wxT("\nEND-OF-LOG:\n\n\n"));
    return out.Bytes();
}
