#include "contests/contest_frame.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_texts.h"
#include "contests/typed_groupings.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/command_rule_texts.h"
#include "core/ctables.h"
#include "core/dates.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/namedb.h"
#include "core/qso_time_check.h"
#include "core/raw_statement.h"
#include "core/serial_rules.h"
#include "core/settings.h"
#include "core/entry_rules.h"
#include "core/entry_keys.h"

#include <wx/tokenzr.h>
#include <wx/wxsqlite3.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <tuple>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <ctime>

// ---------------------------------------------------------------------------
// Verdicts.

wxString StatusText(QsoStatus status)
{
    switch (status) {
    case QsoStatus::Duplicate:
        return wxT("D");
    case QsoStatus::Invalid:
        return wxT("I");
    case QsoStatus::Counts:
        break;
    }
    return wxT(" ");
}

int EntryStatusValue(QsoStatus status)
{
    switch (status) {
    case QsoStatus::Duplicate:
        return 1;
    case QsoStatus::Invalid:
        return -1;
    case QsoStatus::Counts:
        break;
    }
    return 0;
}

QsoStatus StatusFromEntryValue(int value)
{
    if (value > 0)
        return QsoStatus::Duplicate;
    if (value < 0)
        return QsoStatus::Invalid;
    return QsoStatus::Counts;
}

wxString PointsText(QsoStatus status, int points)
{
    return status == QsoStatus::Counts ? wxString::Format(wxT("%d"), points) : wxString(wxT(" "));
}

bool StatusCounts(const wxString& status) { return !status.empty() && status[0] == ' '; }

bool StatusBlank(const wxString& status)
{
    wxString s = status;
    s.Trim(true);
    return s.empty();
}

bool IsOwnBaseCall(const arCall& call, const wxString& ownBaseCall)
{
    return !ownBaseCall.empty() && call.GetBaseCall() == ownBaseCall;
}

// ---------------------------------------------------------------------------
// Entry check.

void EntryCheck::Line1(const char* text, int key)
{
    msgText1 = wxString::FromUTF8(text);
    pendingKey = key;
}

void EntryCheck::Line2(const char* text, int key)
{
    msgText2 = wxString::FromUTF8(text);
    pendingKey = key;
}

void CheckCallSign(const wxString& callText, EntryCheck& check)
{
    if (IsPossibleCallSign(callText))
        return;
    wxString typed = callText;
    if (typed.Trim(true).Trim(false).empty() && check.Failed())
        return;
    check.Line1(texts::ErrInvalidNoCallsign, keycode::FocusCall);
}

wxString ContactFreqText(std::int64_t rigFreq, bool rigOnBand)
{
    if (rigFreq > 0 && rigOnBand)
        return wxString::Format(wxT("%lld"), static_cast<long long>(rigFreq));
    return wxString();
}

wxString ContactRadioText(const wxString& rigName, int rigBoxSelection)
{
    if (rigBoxSelection < 0)
        return rigName;
    return rigBoxSelection == 0 ? rigName.Upper() : rigName.Lower();
}

RigSnapshot TakeRigSnapshot(const ShellState& shell, int rigBoxSelection)
{
    return {ContactFreqText(shell.RigFreq, shell.RigInBand), ContactRadioText(shell.RigName, rigBoxSelection)};
}

void PutRigSnapshot(EntryFields& entry, const RigSnapshot& rig)
{
    entry.freqText = rig.freqText;
    entry.radioText = rig.radioText;
}

namespace {

// "YYYY-MM-DD hh:mm:ss", the stored form of a contact's time (a year of at
// least four digits, the other fields of at least two), without the
// toolkit's wide printf: grids make several for each typed key.
wxString StoredTimeText(int year, int month, int day, int hour, int minute, int second)
{
    wxString text;
    text.reserve(19);
    AppendNumber(text, year, 4, '0');
    const int two[] = {month, day, hour, minute, second};
    const wxChar separators[] = {wxT('-'), wxT('-'), wxT(' '), wxT(':'), wxT(':')};
    for (int i = 0; i < 5; ++i) {
        text += separators[i];
        AppendNumber(text, two[i], 2, '0');
    }
    return text;
}

}  // namespace

wxString FormatContactTime(const UtcTime& t)
{
    return StoredTimeText(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

bool ContactTimeText(const wxString& band, wxString* timeText)
{
    if (Shell().PostContestMode != 0)
        return CheckQsoTime(timeText, band) == QsoTimeStore;
    UtcTime now = Shell().UtcNow;
    if (now.year == 0)  // before the first tick of the clock
        now = UtcFromMillis(CurrentClock().NowMillis());
    *timeText = FormatContactTime(now);
    return true;
}

// ---------------------------------------------------------------------------
// Storing.

LogResult LogContact(const ContestDescriptor& described, const EntryFields& entry, const LogSteps& steps)
{
    LogResult r;
    EntryCheck check = steps.check ? steps.check(entry) : EntryCheck{};
    CheckCallSign(entry.callSign, check);
    r.msgLine1 = check.msgText1;
    r.msgLine2 = check.msgText2;
    if (check.Failed()) {
        r.beep = steps.beepOnError;
        r.pendingKey = check.pendingKey;
        if (r.pendingKey != 0)
            Shell().PendingKey = r.pendingKey;
        return r;
    }

    wxString timeText;
    if (!ContactTimeText(entry.band, &timeText))
        return r;  // the time order was refused: nothing stored, the entry stays

    ContactRow row;
    row.zDTime = timeText;
    row.Mode = entry.mode;
    row.Band = entry.band;
    row.iBand = BandToMHz(entry.band);
    row.Freq = entry.freqText;
    const arCall call(entry.callSign);
    row.callSign = call.GetCallSign();
    row.homeSign = call.GetBaseCall();
    if (steps.build)
        steps.build(entry, row);

    const bool sendsSerial = described.sendsSerials && SideHolds(described.serialSide, Config());
    bool serialsUsedUp = false;
    for (;;) {
        ContactRow attempt = row;
        try {
            ContestDbUse use;
            serialsUsedUp = sendsSerial && SerialsUsedUp(use.db(), described.entry, Config(), row.Band,
                                                         LeadingInteger(row.nmbSent));
            if (!serialsUsedUp) {
                r.rowId = InsertContact(use.db(), attempt, CurrentClock().NowSeconds(), steps.judge);
                row = attempt;
            }
            break;
        } catch (const ContestDbCancelled&) {
            return r;  // the operator stopped waiting: nothing stored, the entry stays
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxString::FromUTF8(steps.sourceName), __LINE__);
        }
    }
    if (serialsUsedUp) {
        // Told after the log was given back: nothing stored, the entry stays.
        CurrentAsker().Ask(wxString::FromUTF8(command_texts::SerialsUsedUp),
                           wxString::FromUTF8(command_texts::SerialsUsedUpCaption), AskOk | AskIconExclamation);
        return r;
    }

    r.stored = true;
    r.row = row;
    if (sendsSerial)
        NoteSentSerial(row.Band, LeadingInteger(row.nmbSent));
    r.countQso = steps.countsQso;
    r.clearCall = true;
    r.clearRcvd = true;
    r.clearName = steps.clearsName;
    if (steps.resetsSent) {
        r.setSent = true;
        r.sentText = DefaultReport(Shell().ContestModeSel);
    }
    r.pendingKey = keycode::FocusCall;
    Shell().PendingKey = r.pendingKey;
    if (Shell().RecallPending) {
        Shell().RecallPending = 0;
        r.recallEnded = true;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Time.

namespace {

int Digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// Parses "yyyy-mm-dd HH:MM" (and an optional ":SS") at its fixed positions.
bool ParseTime(const char* p, std::size_t n, std::int64_t& minute, int& second)
{
    if (n < 16 || p[4] != '-' || p[7] != '-' || p[10] != ' ' || p[13] != ':')
        return false;
    const int y = Digits(p, 4), mo = Digits(p + 5, 2), d = Digits(p + 8, 2);
    const int h = Digits(p + 11, 2), mi = Digits(p + 14, 2);
    if (y < 0 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59)
        return false;
    second = 0;
    if (n >= 19 && p[16] == ':') {
        const int s = Digits(p + 17, 2);
        if (s >= 0 && s <= 60)
            second = s;
    }
    minute = (DaysFromCivil(y, mo, d) * 24 + h) * 60 + mi;
    return true;
}

}  // namespace

std::optional<std::int64_t> ContactMinute(const char* text, std::size_t length)
{
    std::int64_t minute = 0;
    int second = 0;
    if (!text || !ParseTime(text, length, minute, second))
        return std::nullopt;
    return minute;
}

namespace {

// `parse(bytes, length)` of a time's text: its first characters copied as
// they are when plain ASCII (ParseTime reads no further than these), else
// the whole text converted.  A grid reads one time per cell.
template <typename Parse>
auto ParseTimeText(const wxString& zDTime, Parse parse)
{
    char bytes[20];
    const std::size_t length = std::min(zDTime.length(), sizeof bytes);
    const wchar_t* text = zDTime.wc_str();
    std::size_t n = 0;
    while (n < length && text[n] > 0 && text[n] < 0x80) {
        bytes[n] = static_cast<char>(text[n]);
        ++n;
    }
    if (n == length)
        return parse(bytes, length);
    const wxScopedCharBuffer converted = zDTime.utf8_str();
    return parse(converted.data(), converted.length());
}

}  // namespace

std::optional<std::int64_t> ContactMinute(const wxString& zDTime)
{
    return ParseTimeText(zDTime, [](const char* text, std::size_t length) { return ContactMinute(text, length); });
}

std::optional<std::int64_t> ContactSeconds(const char* text, std::size_t length)
{
    std::int64_t minute = 0;
    int second = 0;
    if (!text || !ParseTime(text, length, minute, second))
        return std::nullopt;
    return minute * 60 + second;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::optional<std::int64_t> ContactSeconds(const wxString& zDTime)
{
    return ParseTimeText(zDTime, [](const char* text, std::size_t length) { return ContactSeconds(text, length); });
}

wxString MinuteText(std::int64_t minute, int second)
{
    const std::int64_t days = FloorDiv(minute, 1440);
    const int ofDay = static_cast<int>(minute - days * 1440);
    const CalendarDate date = CivilFromDays(static_cast<long>(days));
    return StoredTimeText(date.year, date.month, date.day, ofDay / 60, ofDay % 60, second);
}

std::int64_t MinuteOfUtc(const UtcTime& t)
{
    return (DaysFromCivil(t.year, t.month, t.day) * 24 + t.hour) * 60 + t.minute;
}

bool WithinMinutes(std::int64_t a, std::int64_t b, int window)
{
    const std::int64_t d = a > b ? a - b : b - a;
    return d <= window;
}

TimeRange MinuteWindowRange(std::int64_t minute, int window)
{
    return {MinuteText(minute - window, 0), MinuteText(minute + window, 59)};
}

int MinuteOfDayText(const wxString& hhmm)
{
    if (hhmm.length() < 5 || hhmm[2] != ':')
        return -1;
    const wxString head = hhmm.Left(5);
    const wxScopedCharBuffer b = head.utf8_str();  // refers to `head`
    const int h = Digits(b.data(), 2), m = Digits(b.data() + 3, 2);
    if (h < 0 || m < 0)
        return -1;
    return h * 60 + m;
}

bool IsSundayTime(const wxString& zDTime)
{
    const auto minute = ContactMinute(zDTime);
    return minute && IsSundayMinute(*minute);
}

bool IsSundayMinute(std::int64_t minute)
{
    // 1970-01-01 was a Thursday (weekday 4).
    const std::int64_t days = FloorDiv(minute, 1440);
    return ((days + 4) % 7 + 7) % 7 == 0;
}

LocalZone LocalZone::FromSettings()
{
    if (Settings* settings = Shell().AppConfig) {
        wxString text = settings->Read(Key::UtcOffset);
        text.Trim(true).Trim(false);
        long offset = 0;
        if (!text.empty() && text.ToLong(&offset))
            return LocalZone(static_cast<int>(offset));
    }
    return LocalZone(std::nullopt);
}

int LocalZone::OffsetAt(std::int64_t utcSeconds) const
{
    if (fixed_)
        return *fixed_;
    const std::int64_t quarter = FloorDiv(utcSeconds, 900);
    const auto known = offsets_.find(quarter);
    if (known != offsets_.end())
        return known->second;
    const std::time_t t = static_cast<std::time_t>(quarter * 900);
    std::tm local{};
    const int offset = localtime_r(&t, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
    if (offsets_.size() > 4096)
        offsets_.clear();
    offsets_.emplace(quarter, offset);
    return offset;
}

int LocalZone::LocalMinuteOfDay(std::int64_t utcSeconds) const
{
    const std::int64_t utcMinute = FloorDiv(utcSeconds, 60);
    const std::int64_t local = utcMinute + OffsetAt(utcSeconds);
    return static_cast<int>(local - FloorDiv(local, 1440) * 1440);
}

// ---------------------------------------------------------------------------
// Reading the log.

const char* LoggedContactColumns()
{
    return "sql_rowId, sql_zDTime, sql_Band, sql_Mode, sql_callSign, sql_homeSign, sql_Status, sql_Points, "
           "sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Name, sql_Seq, sql_nPref, sql_nCtry, sql_Multpl, "
           "sql_Country";
}

wxString ColumnText(wxSQLite3ResultSet& rows, int column)
{
    wxString text;
    ReadColumnText(rows, column, text);
    return text;
}

void ReadLoggedContact(wxSQLite3ResultSet& rows, LoggedContact& c)
{
    c.rowId = rows.GetInt64(0).GetValue();
    wxString* fields[] = {&c.zDTime,  &c.band,    &c.mode,    &c.callSign, &c.homeSign, &c.status, &c.points,
                          &c.rptSent, &c.nmbSent, &c.rptRcvd, &c.nmbRcvd,  &c.name,     &c.seq,    &c.nPref,
                          &c.nCtry,   &c.multpl,  &c.country};
    int column = 1;
    for (wxString* f : fields)
        ReadColumnText(rows, column++, *f);
}

void swap(LoggedContact& a, LoggedContact& b) noexcept
{
    // Every text of the contact, and its row id.
    static_assert(sizeof(LoggedContact) == sizeof(std::int64_t) + 17 * sizeof(wxString));
    std::swap(a.rowId, b.rowId);
    wxString LoggedContact::*const texts[] = {
        &LoggedContact::zDTime,  &LoggedContact::band,    &LoggedContact::mode,    &LoggedContact::callSign,
        &LoggedContact::homeSign, &LoggedContact::status, &LoggedContact::points,  &LoggedContact::rptSent,
        &LoggedContact::nmbSent, &LoggedContact::rptRcvd, &LoggedContact::nmbRcvd, &LoggedContact::name,
        &LoggedContact::seq,     &LoggedContact::nPref,   &LoggedContact::nCtry,   &LoggedContact::multpl,
        &LoggedContact::country};
    for (wxString LoggedContact::*text : texts)
        (a.*text).swap(b.*text);
}

std::vector<LoggedContact> QueryContacts(wxSQLite3Statement& st)
{
    std::vector<LoggedContact> contacts;
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    while (rows.NextRow()) {
        contacts.emplace_back();
        ReadLoggedContact(rows, contacts.back());
    }
    return contacts;
}

namespace {

std::vector<LoggedContact> ReadStationContacts(wxSQLite3Database& db, const wxString& homeSign, const wxString& band,
                                               const TimeRange& range, bool countingOnly)
{
    // The four texts (by band or not, counting only or not), made once.
    static const auto texts = [] {
        std::array<wxString, 4> made;
        for (int i = 0; i < 4; ++i) {
            wxString& sql = made[i];
            sql = wxString::Format(wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? "),
                                   wxString::FromUTF8(LoggedContactColumns()));
            if (i & 1)
                sql += wxT("AND sql_Band = ? ");
            if (i & 2)
                sql += wxT("AND substr(sql_Status,1,1) = ' ' ");
            sql += wxT("AND sql_zDTime >= ? AND sql_zDTime <= ? ORDER BY sql_zDTime, sql_rowId;");
        }
        return made;
    }();
    wxSQLite3Statement st = ContestDbStatement(db, texts[(band.empty() ? 0 : 1) + (countingOnly ? 2 : 0)]);
    int p = 1;
    st.Bind(p++, homeSign);
    if (!band.empty())
        st.Bind(p++, band);
    st.Bind(p++, range.from);
    st.Bind(p++, range.to);
    return QueryContacts(st);
}

}  // namespace

std::vector<LoggedContact> StationContacts(wxSQLite3Database& db, const wxString& homeSign, const wxString& band,
                                           const TimeRange& range)
{
    return ReadStationContacts(db, homeSign, band, range, false);
}

std::vector<LoggedContact> CountingStationContacts(wxSQLite3Database& db, const wxString& homeSign,
                                                   const wxString& band, const TimeRange& range)
{
    return ReadStationContacts(db, homeSign, band, range, true);
}

// Texts that read as no number, since the time column may have numeric
// affinity.
const TimeRange WholeLogRange{wxT("0000-00-00 00:00:00"), wxT("9999-99-99 99:99:99")};

namespace {

// The rows WholeLogRange takes, as a condition of a kept grouping.
const char* const WholeLogCondition =
    "sql_zDTime >= '0000-00-00 00:00:00' AND sql_zDTime <= '9999-99-99 99:99:99'";

}  // namespace

bool IsWholeLog(const TimeRange& range) { return range.from == WholeLogRange.from && range.to == WholeLogRange.to; }

wxString PrefixEnd(const wxString& prefix) { return prefix + wxUniChar(0x10FFFF); }

std::vector<LoggedContact> ContactsWithHomeSign(wxSQLite3Database& db, const wxString& homeSign)
{
    static const wxString sql = wxString::Format(
        wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? ORDER BY sql_zDTime, sql_rowId;"),
        wxString::FromUTF8(LoggedContactColumns()));
    wxSQLite3Statement st = ContestDbStatement(db, sql);
    st.Bind(1, homeSign);
    return QueryContacts(st);
}

std::vector<LoggedContact> ContactsOfStation(wxSQLite3Database& db, const wxString& base)
{
    std::vector<LoggedContact> contacts;
    for (LoggedContact& c : ContactsWithHomeSign(db, base))
        if (arCall(c.callSign).GetBaseCall() == base)
            contacts.push_back(std::move(c));
    return contacts;
}

// ---------------------------------------------------------------------------
// Colours and cells.

Colours ModeEntryColours(const wxString& mode)
{
    Colours c;
    if (mode == wxT("FM "))
        c.background = LightGreenColour;
    else if (mode == wxT("CW "))
        c.background = CyanColour;
    else if (mode == wxT("DIG"))
        c.background = PinkColour;
    return c;
}

void ColourCellByModeAndStatus(GridCell& cell, const wxString& mode, const wxString& status)
{
    if (mode.StartsWith(wxT("C")))
        cell.background = CyanColour;
    if (mode.StartsWith(wxT("F")))
        cell.background = LightGreenColour;
    if (mode.StartsWith(wxT("D")))
        cell.background = PinkColour;
    if (status.StartsWith(wxT("D"))) {
        cell.background = RedColour;
        cell.foreground = WhiteColour;
    }
    if (status.StartsWith(wxT("I")))
        cell.background = YellowColour;
}

void AppendExchangeNumbers(wxString& text, const LoggedContact& contact, int digits, int gapBeforeSent,
                           int gapBeforeReceived)
{
    text.append(static_cast<std::size_t>(gapBeforeSent), wxT(' '));
    AppendNumber(text, LeadingInteger(contact.nmbSent), digits, '0');
    text.append(static_cast<std::size_t>(gapBeforeReceived), wxT(' '));
    AppendNumber(text, LeadingInteger(contact.nmbRcvd), digits, '0');
}

wxString MarkedSerialCellText(const LoggedContact& contact, const wxString& callTemplate, const TextWidth& width)
{
    wxString text = wxString(contact.nPref).Trim(true).empty() ? wxT("  ") : wxT("*");
    text = PadToWidthOf(text + contact.callSign, callTemplate, width);
    text += IsSundayTime(contact.zDTime) ? wxT("+") : wxT("  ");
    text += contact.zDTime.Mid(11, 5);
    AppendExchangeNumbers(text, contact, 3, 6, 6);
    text += contact.name.Left(1);
    return text;
}

GridPosition GridCellPosition(int index, int rowCount)
{
    if (rowCount < 1)
        rowCount = 1;
    return {index % rowCount, index / rowCount};
}

GridLayout LayOutGrid(std::size_t cellCount, int rowCount, int tableOrder)
{
    GridLayout layout;
    const int rows = std::max(1, rowCount);
    const int cells = static_cast<int>(cellCount);
    layout.columns = 1 + cells / rows;
    if (tableOrder != 0)
        layout.current = GridCellPosition(cells, rows);
    return layout;
}

std::vector<wxString> CallOrTimeOrder(int tableOrder)
{
    if (tableOrder == 0)
        return {wxT("sql_homeSign"), wxT("sql_zDTime"), wxT("sql_rowId")};
    return {wxT("sql_zDTime"), wxT("sql_rowId")};
}

CellSpan GridWindowSpan(std::size_t total, int rowCount, int tableOrder, int columns)
{
    const std::size_t rows = static_cast<std::size_t>(std::max(1, rowCount));
    const std::size_t windowColumns = static_cast<std::size_t>(std::max(1, columns));
    const std::size_t window = rows * windowColumns;
    if (total <= window)
        return {0, total};
    if (tableOrder == 0)
        return {0, window};
    // The cursor's column (that of the next free cell) and those before it.
    const std::size_t cursorColumn = total / rows;
    const std::size_t first = (cursorColumn + 1 - windowColumns) * rows;
    return {first, total};
}

ContactListing BandListing(const wxString& band, const TimeRange& range, int tableOrder)
{
    ContactListing l;
    l.where = wxT("sql_Band = ? AND sql_zDTime >= ? AND sql_zDTime <= ?");
    l.values = {band, range.from, range.to};
    l.order = CallOrTimeOrder(tableOrder);
    return l;
}

std::size_t KeptLogCount(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    std::int64_t n = 0;
    for (const LogTotalsGroup& g : ReadLogTotals(db, lastKnown))
        n += g.contacts;
    return static_cast<std::size_t>(n);
}

const KeptGrouping& GridBandsGrouping()
{
    // The rows of each band that WholeLogRange takes.
    static const KeptGrouping listed{"grid_bands", {"sql_Band"}, {"1"}, WholeLogCondition};
    return listed;
}

const KeptGrouping& TypedPrefixGrouping(bool timed)
{
    // The contacts by band and the first two characters of the base call;
    // the same of those that WholeLogRange takes.
    static const KeptGrouping prefixes{"grid_prefixes", {"sql_Band", "substr(sql_homeSign, 1, 2)"}, {"1"}};
    static const KeptGrouping timedPrefixes{
        "grid_prefixes_timed", {"sql_Band", "substr(sql_homeSign, 1, 2)"}, {"1"}, WholeLogCondition};
    return timed ? timedPrefixes : prefixes;
}

const KeptGrouping& TypedDayPrefixGrouping()
{
    // The contacts by band, date, the first KeptDayPrefixLength characters
    // of the base call and mode, of those whose time lies within the day of
    // its own date: a time between "<date> 00:00:00" and "<date> 23:59:59"
    // begins with the date.
    static const KeptGrouping dayPrefixes{
        "grid_day_prefix_modes",
        {"sql_Band", "substr(sql_zDTime, 1, 10)", "substr(sql_homeSign, 1, 3)", "sql_Mode"},
        {"1"},
        "typeof(sql_zDTime) = 'text' AND sql_zDTime >= substr(sql_zDTime, 1, 10) || ' 00:00:00' "
        "AND sql_zDTime <= substr(sql_zDTime, 1, 10) || ' 23:59:59'"};
    return dayPrefixes;
}

std::vector<KeptGrouping> FirstGridGroupings(const ContestDescriptor& described)
{
    // Remembrance Day and the field day read the log totals for the grid,
    // and every contest the counts of a short typed call.
    std::vector<KeptGrouping> groupings =
        described.firstGridGroupings ? described.firstGridGroupings() : std::vector<KeptGrouping>();
    groupings.push_back(TypedPrefixGrouping(false));
    return groupings;
}

std::size_t KeptBandCount(wxSQLite3Database& db, const wxString& band, LastKnownKeptGroups* lastKnown)
{
    std::size_t n = 0;
    ReadKeptGroups(
        db, GridBandsGrouping(),
        [&n, &band](wxSQLite3ResultSet& rows) {
            if (!rows.IsNull(0) && ColumnText(rows, 0) == band)
                n += static_cast<std::size_t>(rows.GetInt64(1).GetValue());
        },
        lastKnown);
    return n;
}

ContactListing WholeLogListing(int tableOrder)
{
    ContactListing l;
    l.order = CallOrTimeOrder(tableOrder);
    return l;
}

namespace {

// The contacts on `band` (every band when empty) within `range`, unordered.
ContactListing TimeWindowListing(const wxString& band, const TimeRange& range)
{
    ContactListing l;
    if (!band.empty()) {
        l.where = wxT("sql_Band = ? AND ");
        l.values.push_back(band);
    }
    l.where += wxT("sql_zDTime >= ? AND sql_zDTime <= ?");
    l.values.push_back(range.from);
    l.values.push_back(range.to);
    return l;
}

}  // namespace

ContactListing StationsBeginningWith(const wxString& base, const wxString& band, const TimeRange& range,
                                     TypedIndex index)
{
    const bool wholeLog = IsWholeLog(range);
    if (!wholeLog && index == TypedIndex::Times) {
        // The index of (band and) time finds the rows of the window; the
        // base calls are no index term ("+").
        ContactListing l = TimeWindowListing(band, range);
        l.where += wxT(" AND +sql_homeSign >= ? AND +sql_homeSign < ?");
        l.values.push_back(base);
        l.values.push_back(PrefixEnd(base));
        l.order = CallOrTimeOrder(0);
        // On one band the index holds the base call: the window's rows are
        // sorted by their keys alone.
        l.keysFirst = !band.empty();
        return l;
    }
    ContactListing l;
    // The band and the time are no index terms ("+"): the index of base
    // calls holds both, so the rows of the typed range are found, counted and
    // read in call order without a look at the others.  Of one band, that
    // index holds them by base call and time already: ordered by the band
    // too (one value), they need no sorting.
    if (!band.empty()) {
        l.where = wxT("+sql_Band = ? AND ");
        l.values.push_back(band);
    }
    if (!wholeLog) {
        l.where += wxT("+sql_zDTime >= ? AND +sql_zDTime <= ? AND ");
        l.values.push_back(range.from);
        l.values.push_back(range.to);
    }
    l.where += wxT("sql_homeSign >= ? AND sql_homeSign < ?");
    l.values.push_back(base);
    l.values.push_back(PrefixEnd(base));
    l.order = CallOrTimeOrder(0);
    if (!band.empty())
        l.order.insert(l.order.begin() + 1, wxT("sql_Band"));
    // Over the whole log a count finds the band's rows in the index of bands
    // and base calls, without the other bands' ones.
    if (!band.empty() && wholeLog)
        l.countWhere = wxT("sql_Band = ? AND sql_homeSign >= ? AND sql_homeSign < ?");
    return l;
}

namespace {

// What the listings of a typed call ask of the log on every keystroke and
// what stays the same while only the call changes: the first and last time
// on a band, the rows of a time window, the rows of a typed beginning.  Kept
// while the log's stamp (ReadLogStamp) stays the same; only on the shared
// connection.
struct TypedReadCache {
    std::optional<LogReadStamp> stamp;
    struct Edges {
        bool text = false;  // both edges are texts
        wxString first, last;
    };
    std::map<wxString, Edges> bandEdges;  // "" for the whole log
    std::map<std::tuple<wxString, wxString, wxString>, std::size_t> windowRows;  // up to TypedWindowRowsAtMost
    struct Counted {
        std::size_t rows = 0, limit = 0;  // rows < limit: all of them
    };
    std::map<wxString, Counted> prefixRows;
    // KeptPrefixCount and KeptDayPrefixCount.
    std::map<std::tuple<wxString, wxString, bool>, std::size_t> keptPrefixRows;
    // By band, date, prefix and mode ("=" or "<>" and the mode; "" for all).
    std::map<std::tuple<wxString, wxString, wxString, wxString>, std::size_t> keptDayPrefixRows;
    // TextsReadOnceWhileLogStays.
    std::map<std::vector<wxString>, std::vector<wxString>> texts;
};

// The cache, emptied when the log may have changed since it was filled;
// nullptr when nothing may be kept (another connection, a write under way).
TypedReadCache* FreshTypedReadCache(wxSQLite3Database& db)
{
    static TypedReadCache cache;
    const std::optional<LogReadStamp> stamp = ReadLogStamp(db);
    if (!stamp)
        return nullptr;
    if (!cache.stamp || *cache.stamp != *stamp) {
        cache = TypedReadCache{};
        cache.stamp = stamp;
    }
    return &cache;
}

// The kept counts behind KeptPrefixCount and KeptDayPrefixCount.
std::size_t CountKeptPrefix(wxSQLite3Database& db, const wxString& band, const wxString& prefix, bool timed,
                            LastKnownKeptGroups* lastKnown);
std::size_t CountKeptDayPrefix(wxSQLite3Database& db, const wxString& band, const wxString& date,
                               const wxString& prefix, const std::optional<ModeMatch>& mode,
                               LastKnownKeptGroups* lastKnown);

// What `read()` answers for `key`, read once while the log stays the same
// (kept in the cache's `answers`).  The answer goes with the stamp read
// before it: a change that comes meanwhile changes the next stamp.  One
// that read groups left behind (`lastKnown` tells) is not kept: the count
// made aside replaces them while the stamp stays.
template <typename Key, typename Value, typename Read>
Value ReadOnceWhileLogStays(wxSQLite3Database& db, std::map<Key, Value> TypedReadCache::*answers, const Key& key,
                            Read read, const LastKnownKeptGroups* lastKnown = nullptr)
{
    TypedReadCache* cache = FreshTypedReadCache(db);
    if (!cache)
        return read();
    const auto known = (cache->*answers).find(key);
    if (known != (cache->*answers).end())
        return known->second;
    const std::optional<LogReadStamp> stamp = cache->stamp;
    const std::size_t lastKnownReads = lastKnown ? lastKnown->LastKnownReads() : 0;
    Value value = read();
    if (cache->stamp == stamp && (!lastKnown || lastKnown->LastKnownReads() == lastKnownReads))
        (cache->*answers)[key] = value;
    return value;
}

// The rows of the time window on `band`, TypedWindowRowsAtMost at the most.
std::size_t WindowRowsUpToLimit(wxSQLite3Database& db, const wxString& band, const TimeRange& range)
{
    return ReadOnceWhileLogStays(db, &TypedReadCache::windowRows, std::make_tuple(band, range.from, range.to), [&] {
        return CountListedUpTo(db, TimeWindowListing(band, range), TypedWindowRowsAtMost);
    });
}

// Whether fewer than `limit` rows have a base call that begins with `base`:
// a value below `limit` tells so (and at most that many rows), `limit` that
// there are as many or more.  A beginning typed one character further takes
// no more rows than the shorter one: a count below the limit answers for it.
std::size_t PrefixRowsUpTo(wxSQLite3Database& db, const wxString& base, std::size_t limit)
{
    TypedReadCache* cache = FreshTypedReadCache(db);
    if (cache) {
        const auto exact = cache->prefixRows.find(base);
        if (exact != cache->prefixRows.end() &&
            (exact->second.rows < exact->second.limit || exact->second.limit >= limit))
            return std::min(exact->second.rows, limit);
        for (std::size_t n = base.length(); n-- > 1;) {
            const auto shorter = cache->prefixRows.find(base.Left(n));
            if (shorter != cache->prefixRows.end() && shorter->second.rows < shorter->second.limit &&
                shorter->second.rows < limit)
                return shorter->second.rows;
        }
    }
    ContactListing prefix;
    prefix.where = wxT("sql_homeSign >= ? AND sql_homeSign < ?");
    prefix.values = {base, PrefixEnd(base)};
    const std::size_t rows = CountListedUpTo(db, prefix, limit);
    if (cache)
        cache->prefixRows[base] = {rows, limit};
    return rows;
}

// The index a typed call's listing within a time window takes.
TypedIndex ChooseTypedWindowIndex(wxSQLite3Database& db, const wxString& base, const wxString& band,
                                  const TimeRange& range, LastKnownKeptGroups* lastKnown)
{
    if (IsWholeLog(range))
        return TypedIndex::BaseCalls;
    // The rows of the window, found in the index of (band and) time without
    // a look at the table: past TypedWindowRowsAtMost, the base calls'.
    const std::size_t inWindow = WindowRowsUpToLimit(db, band, range);
    if (inWindow >= TypedWindowRowsAtMost)
        return TypedIndex::BaseCalls;
    // The contacts of every band whose base call begins with the typed one:
    // the index of base calls walks them all.  A row of the window costs
    // TypedBandWindowRowCost (or, over every band, TypedWindowRowCost) of
    // its entries.
    const std::size_t enough = inWindow * (band.empty() ? TypedWindowRowCost : TypedBandWindowRowCost) + 1;
    const std::size_t ofPrefix =
        base.length() <= KeptPrefixLength ? KeptPrefixCount(db, wxString(), base, false, lastKnown)
                                           : PrefixRowsUpTo(db, base, enough);
    return ofPrefix >= enough ? TypedIndex::Times : TypedIndex::BaseCalls;
}

}  // namespace

bool EveryTimeWithin(wxSQLite3Database& db, const wxString& band, const TimeRange& range)
{
    // The first and the last time in the index of (band and) time, each one
    // step.  A contact without a time comes first and a number before any
    // text, a blob last: a band or log with any of them is not held whole.
    const auto edge = [&db, &band](const char* sql, wxString& time) {
        wxSQLite3Statement st = ContestDbStatement(db, wxString::FromUTF8(sql));
        if (!band.empty())
            st.Bind(1, band);
        bool text = false;
        {
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow() && rs.GetColumnType(0) == WXSQLITE_TEXT) {
                text = true;
                time = rs.GetAsString(0);
            }
        }
        st.Reset();
        return text;
    };
    const TypedReadCache::Edges edges = ReadOnceWhileLogStays(db, &TypedReadCache::bandEdges, band, [&] {
        TypedReadCache::Edges e;
        e.text = band.empty()
                     ? edge("SELECT sql_zDTime FROM contLog ORDER BY sql_zDTime LIMIT 1;", e.first) &&
                           edge("SELECT sql_zDTime FROM contLog ORDER BY sql_zDTime DESC LIMIT 1;", e.last)
                     : edge("SELECT sql_zDTime FROM contLog WHERE sql_Band = ? ORDER BY sql_zDTime LIMIT 1;", e.first) &&
                           edge("SELECT sql_zDTime FROM contLog WHERE sql_Band = ? ORDER BY sql_zDTime DESC LIMIT 1;",
                                e.last);
        return e;
    });
    return edges.text && range.from <= edges.first && edges.last <= range.to;
}

bool RangeHoldsWholeBand(wxSQLite3Database& db, const wxString& band, const TimeRange& range)
{
    if (band.empty() || IsWholeLog(range) || range.from < WholeLogRange.from || range.to > WholeLogRange.to)
        return IsWholeLog(range);
    return EveryTimeWithin(db, band, range);
}

ContactListing StationsBeginningWith(wxSQLite3Database& db, const wxString& base, const wxString& band,
                                     const TimeRange& range, LastKnownKeptGroups* lastKnown)
{
    return StationsBeginningWith(base, band, range, ChooseTypedWindowIndex(db, base, band, range, lastKnown));
}

std::vector<wxString> TextsReadOnceWhileLogStays(wxSQLite3Database& db, const std::vector<wxString>& key,
                                                 const std::function<std::vector<wxString>()>& read,
                                                 const LastKnownKeptGroups* lastKnown)
{
    return ReadOnceWhileLogStays(db, &TypedReadCache::texts, key, read, lastKnown);
}

std::size_t KeptPrefixCount(wxSQLite3Database& db, const wxString& band, const wxString& prefix, bool timed,
                            LastKnownKeptGroups* lastKnown)
{
    return ReadOnceWhileLogStays(db, &TypedReadCache::keptPrefixRows, std::make_tuple(band, prefix, timed),
                                 [&] { return CountKeptPrefix(db, band, prefix, timed, lastKnown); }, lastKnown);
}

namespace {

std::size_t CountKeptPrefix(wxSQLite3Database& db, const wxString& band, const wxString& prefix, bool timed,
                            LastKnownKeptGroups* lastKnown)
{
    // Only the groups of the band whose two characters begin with the prefix
    // are read.
    std::string condition = "substr(k1, 1, " + std::to_string(prefix.length()) + ") = ?";
    std::vector<wxString> values{prefix};
    if (!band.empty()) {
        condition = "k0 = ? AND " + condition;
        values.insert(values.begin(), band);
    }
    std::size_t n = 0;
    ReadKeptGroupsWhere(
        db, TypedPrefixGrouping(timed), condition, values,
        [&n](wxSQLite3ResultSet& rows) { n += static_cast<std::size_t>(rows.GetInt64(2).GetValue()); }, lastKnown);
    return n;
}

std::size_t CountKeptDayPrefix(wxSQLite3Database& db, const wxString& band, const wxString& date,
                               const wxString& prefix, const std::optional<ModeMatch>& mode,
                               LastKnownKeptGroups* lastKnown)
{
    std::string condition = "k0 = ? AND k1 = ? AND substr(k2, 1, " + std::to_string(prefix.length()) + ") = ?";
    std::vector<wxString> values{band, date, prefix};
    if (mode) {
        condition += mode->equal ? " AND coalesce(k3, '') = ?" : " AND coalesce(k3, '') <> ?";
        values.push_back(mode->mode);
    }
    std::size_t n = 0;
    ReadKeptGroupsWhere(
        db, TypedDayPrefixGrouping(), condition, values,
        [&n](wxSQLite3ResultSet& rows) { n += static_cast<std::size_t>(rows.GetInt64(4).GetValue()); }, lastKnown);
    return n;
}

}  // namespace

std::size_t KeptDayPrefixCount(wxSQLite3Database& db, const wxString& band, const wxString& date,
                               const wxString& prefix, const std::optional<ModeMatch>& mode,
                               LastKnownKeptGroups* lastKnown)
{
    const wxString modeKey = mode ? (mode->equal ? wxT("=") : wxT("<>")) + mode->mode : wxString();
    return ReadOnceWhileLogStays(db, &TypedReadCache::keptDayPrefixRows, std::make_tuple(band, date, prefix, modeKey),
                                 [&] { return CountKeptDayPrefix(db, band, date, prefix, mode, lastKnown); },
                                 lastKnown);
}

std::optional<wxString> WholeDayOf(const TimeRange& range)
{
    const wxString date = range.from.Left(10);
    if (date.length() != 10 || range.from != date + wxT(" 00:00:00") || range.to != date + wxT(" 23:59:59"))
        return std::nullopt;
    return date;
}

namespace {

wxString WhereOf(const ContactListing& listing)
{
    return listing.where.empty() ? wxString() : wxT(" WHERE ") + listing.where;
}

wxString CountWhereOf(const ContactListing& listing)
{
    return listing.countWhere.empty() ? WhereOf(listing) : wxT(" WHERE ") + listing.countWhere;
}

void BindListing(wxSQLite3Statement& st, const ContactListing& listing)
{
    int p = 1;
    for (const wxString& v : listing.values)
        st.Bind(p++, v);
}

}  // namespace

namespace {

// The single count a bound statement answers; the statement is reset for
// its next use.
std::size_t CountAnswered(wxSQLite3Statement& st)
{
    std::size_t n = 0;
    {
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        if (rs.NextRow())
            n = static_cast<std::size_t>(rs.GetInt64(0).GetValue());
    }
    st.Reset();
    return n;
}

}  // namespace

std::size_t CountListed(wxSQLite3Database& db, const ContactListing& listing)
{
    wxSQLite3Statement st = ContestDbStatement(db, wxT("SELECT count(*) FROM contLog") + CountWhereOf(listing) + wxT(";"));
    BindListing(st, listing);
    return CountAnswered(st);
}

std::size_t CountListedUpTo(wxSQLite3Database& db, const ContactListing& listing, std::size_t limit)
{
    wxSQLite3Statement st = ContestDbStatement(
        db, wxT("SELECT count(*) FROM (SELECT 1 FROM contLog") + CountWhereOf(listing) + wxT(" LIMIT ?);"));
    BindListing(st, listing);
    st.Bind(static_cast<int>(listing.values.size()) + 1, wxLongLong(static_cast<wxLongLong_t>(limit)));
    return CountAnswered(st);
}

namespace {

// The rows both conditions take; an empty one takes every row.
wxString BothWheres(const wxString& where, const wxString& other)
{
    return where.empty() ? other : wxT("(") + where + wxT(") AND (") + other + wxT(")");
}

}  // namespace

void RowCondition::And(const RowCondition& other)
{
    where = BothWheres(where, other.where);
    values.insert(values.end(), other.values.begin(), other.values.end());
}

RowCondition ConditionOf(const ModeMatch& match)
{
    return {match.equal ? wxT("coalesce(sql_Mode, '') = ?") : wxT("coalesce(sql_Mode, '') <> ?"), {match.mode}};
}

void NarrowListing(ContactListing& listing, const RowCondition& condition)
{
    if (condition.where.empty())
        return;
    // The values follow the listing's own: the condition comes last in both
    // the listing and its count.
    listing.where = BothWheres(listing.where, condition.where);
    if (!listing.countWhere.empty())
        listing.countWhere = BothWheres(listing.countWhere, condition.where);
    listing.values.insert(listing.values.end(), condition.values.begin(), condition.values.end());
}

namespace {

// Appends a value's sort key: the keys of two values compare by their bytes
// as SQLite orders the values (a NULL first, then numbers by value, then
// texts by their bytes, the shorter first where one begins the other, then
// blobs), so that the keys of several terms laid end to end compare as an
// ORDER BY of those terms does.
void AppendSortKey(std::string& key, sqlite3_stmt* st, int column)
{
    const int type = sqlite3_column_type(st, column);
    if (type == SQLITE_NULL) {
        key += '\0';
        return;
    }
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        // The bits of the double, made to compare as unsigned bytes.
        double value = sqlite3_column_double(st, column);
        if (value == 0)
            value = 0;  // -0 and 0 are one value
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        bits = (bits & 0x8000000000000000ull) ? ~bits : bits | 0x8000000000000000ull;
        key += '\1';
        for (int shift = 56; shift >= 0; shift -= 8)
            key += static_cast<char>((bits >> shift) & 0xff);
        return;
    }
    // A zero byte is written as zero and 0xff, and the text ends with two
    // zeros: a text that begins another comes first.
    key += type == SQLITE_TEXT ? '\2' : '\3';
    const char* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
    const std::size_t length = static_cast<std::size_t>(sqlite3_column_bytes(st, column));
    if (length > 0 && !std::memchr(bytes, 0, length)) {
        key.append(bytes, length);
    } else {
        for (std::size_t i = 0; i < length; ++i) {
            key += bytes[i];
            if (bytes[i] == 0)
                key += '\xff';
        }
    }
    key += '\0';
    key += '\0';
}

}  // namespace

std::vector<std::int64_t> ListedRowIds(wxSQLite3Database& db, const ContactListing& listing,
                                       const std::function<CellSpan(std::size_t total)>& sortedSpan)
{
    // The row id breaks every tie below: as the last term it adds nothing
    // to a key.
    std::size_t terms = listing.order.size();
    if (terms > 0 && listing.order[terms - 1] == wxT("sql_rowId"))
        --terms;
    std::string sql = "SELECT sql_rowId";
    for (std::size_t t = 0; t < terms; ++t)
        sql += ", " + std::string(listing.order[t].utf8_str());
    sql += " FROM contLog" + std::string(WhereOf(listing).utf8_str()) + ";";
    // Read straight from SQLite: every key of the listing is read, a few
    // thousand at most.
    RawStatement st = ContestDbRawStatement(db, sql);
    std::vector<std::string> texts;  // bound until the statement has run
    texts.reserve(listing.values.size());
    for (const wxString& value : listing.values)
        texts.emplace_back(value.utf8_str());
    for (std::size_t i = 0; i < texts.size(); ++i)
        st.Bind(static_cast<int>(i) + 1, std::string_view(texts[i]));
    // Every row's key laid end to end in one buffer: no allocation per row,
    // and the sort moves only the small entries.
    struct KeyedRow {
        std::size_t offset;
        std::size_t length;
        std::int64_t rowId;
    };
    std::string keys;
    keys.reserve(16384);
    std::vector<KeyedRow> keyed;
    while (st.Step()) {
        const std::size_t offset = keys.size();
        for (std::size_t t = 1; t <= terms; ++t)
            AppendSortKey(keys, st.Handle(), static_cast<int>(t));
        keyed.push_back({offset, keys.size() - offset, st.Int(0)});
    }
    // The row id last: the order is total even where the terms tie.
    const auto keyOf = [&keys](const KeyedRow& row) { return std::string_view(keys).substr(row.offset, row.length); };
    const auto before = [&keyOf](const KeyedRow& a, const KeyedRow& b) {
        const int order = keyOf(a).compare(keyOf(b));
        return order != 0 ? order < 0 : a.rowId < b.rowId;
    };
    if (!sortedSpan) {
        std::sort(keyed.begin(), keyed.end(), before);
    } else {
        // The span's ids put apart from the others (in linear time), then
        // sorted: a window's few out of many.
        const CellSpan span = sortedSpan(keyed.size());
        const std::size_t end = std::min(span.end, keyed.size());
        const auto first = keyed.begin() + static_cast<std::ptrdiff_t>(std::min(span.first, end));
        const auto last = keyed.begin() + static_cast<std::ptrdiff_t>(end);
        if (first != keyed.begin())
            std::nth_element(keyed.begin(), first, keyed.end(), before);
        if (last != keyed.end())
            std::nth_element(first, last, keyed.end(), before);
        std::sort(first, last, before);
    }
    std::vector<std::int64_t> ids;
    ids.reserve(keyed.size());
    for (const KeyedRow& row : keyed)
        ids.push_back(row.rowId);
    return ids;
}

wxSQLite3Statement RowsByIdStatement(wxSQLite3Database& db, const char* columns, const std::int64_t* ids,
                                     std::size_t count)
{
    std::string list = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            list += ',';
        list += std::to_string(ids[i]);
    }
    list += ']';
    // Each row found by its id, with the id's place in the list last (the
    // rows need no sorting: each goes to its place).
    wxSQLite3Statement st = ContestDbStatement(
        db, wxT("SELECT ") + wxString::FromUTF8(columns) +
                wxT(", shown.key FROM json_each(?) AS shown CROSS JOIN contLog ON contLog.sql_rowId = shown.value;"));
    st.Bind(1, wxString::FromUTF8(list));
    return st;
}

wxSQLite3Statement ListedStatement(wxSQLite3Database& db, const ContactListing& listing, const char* columns,
                                   bool backwards, std::size_t offset, std::size_t count)
{
    wxString order;
    for (const wxString& term : listing.order) {
        if (!order.empty())
            order += wxT(", ");
        order += term;
        if (backwards)
            order += wxT(" DESC");
    }
    const wxString orderBy = order.empty() ? wxString() : wxT(" ORDER BY ") + order;
    const wxString select = wxT("SELECT ") + wxString::FromUTF8(columns) + wxT(" FROM contLog");
    wxSQLite3Statement st = ContestDbStatement(
        db, listing.keysFirst ? select + wxT(" WHERE sql_rowId IN (SELECT sql_rowId FROM contLog") + WhereOf(listing) +
                                    orderBy + wxT(" LIMIT ? OFFSET ?)") + orderBy + wxT(";")
                              : select + WhereOf(listing) + orderBy + wxT(" LIMIT ? OFFSET ?;"));
    BindListing(st, listing);
    const int p = static_cast<int>(listing.values.size());
    st.Bind(p + 1, wxLongLong(static_cast<wxLongLong_t>(count)));
    st.Bind(p + 2, wxLongLong(static_cast<wxLongLong_t>(offset)));
    return st;
}

int CharacterWidth(const wxString& text) { return static_cast<int>(text.length()); }

wxString PadToWidthOf(const wxString& text, const wxString& widthTemplate, const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    return PadToWidth(text, w(widthTemplate), w(wxT(" ")), w);
}

CallColumn::CallColumn(const TextWidth& width, const char* callTemplate)
    : width_(width ? width : TextWidth(CharacterWidth))
{
    templateWidth_ = width_(wxString::FromUTF8(callTemplate));
    blankWidth_ = width_(wxT(" "));
}

wxString CallColumn::operator()(const wxString& callSign) const
{
    return PadToWidth(callSign, templateWidth_, blankWidth_, width_);
}

int BlanksToReach(int textWidth, int templateWidth, int blankWidth)
{
    // Each blank adds its own width to the text's: the text is measured once,
    // not each padded copy.  A font that draws blanks without width gets none.
    if (textWidth >= templateWidth || blankWidth <= 0)
        return 0;
    constexpr int MaxBlanks = 256;
    return std::min(MaxBlanks, (templateWidth - textWidth + blankWidth - 1) / blankWidth);
}

wxString PadToWidth(const wxString& text, int templateWidth, int blankWidth, const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    wxString out = text;
    out.append(static_cast<std::size_t>(BlanksToReach(w(text), templateWidth, blankWidth)), wxT(' '));
    return out;
}

wxString PadFrontToPixels(const wxString& text, int pixels, const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    wxString out = text;
    for (int guard = 0; w(out) < pixels && guard < 256; ++guard)
        out.Prepend(wxT(" "));
    return out;
}

wxString SummaryColumn(std::int64_t count, int digits, int pixels, const TextWidth& width)
{
    wxString text = wxString::Format(wxT("%*lld"), digits, static_cast<long long>(count));
    if (!text.StartsWith(wxT(" ")))
        text.Prepend(wxT(" "));
    return PadFrontToPixels(text, pixels, width);
}

wxString MarkCurrentLine(const wxString& line, const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    // The mark takes the room of the line's leading blanks (three at most),
    // never a character of the band: a label padded with fewer blanks (" 70
    // cm" in a wide face) keeps its text and moves right by the mark.
    std::size_t blanks = 0;
    while (blanks < 3 && blanks < line.length() && line[blanks] == ' ')
        ++blanks;
    const int room = w(line.Left(blanks));
    wxString mark = wxT(">");
    while (w(mark + wxT(" ")) <= room && mark.length() < 3)
        mark += wxT(" ");
    if (mark.length() == 1 && blanks < line.length())
        mark += wxT(" ");
    return mark + line.Mid(blanks);
}

SummaryLine SummaryLineOf(const wxString& line, const wxString& currentBand, const TextWidth& width)
{
    SummaryLine entry;
    entry.current = !currentBand.empty() && line.Contains(currentBand);
    entry.text = entry.current ? MarkCurrentLine(line, width) : line;
    return entry;
}

SummaryLine SummaryLineOf(SummaryLine line, const wxString& currentBand, const TextWidth& width)
{
    if (!currentBand.empty() && line.text.Contains(currentBand))
        MarkSummaryLine(line, width);
    return line;
}

void MarkSummaryLine(SummaryLine& line, const TextWidth& width)
{
    const wxString marked = MarkCurrentLine(line.text, width);
    // The mark changes only the line's leading blanks: the columns after
    // them move by the change of length.
    const std::ptrdiff_t moved =
        static_cast<std::ptrdiff_t>(marked.length()) - static_cast<std::ptrdiff_t>(line.text.length());
    for (SummaryCellPlace& cell : line.cells)
        cell.start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(cell.start) + moved);
    line.text = marked;
    line.current = true;
}

void AppendSummaryColumn(SummaryLine& line, std::int64_t count, int digits, int pixels, const TextWidth& width)
{
    line.cells.push_back({line.text.length(), digits, pixels});
    line.text += SummaryColumn(count, digits, pixels, width);
}

wxString AlignSummaryColumns(std::vector<SummaryLine>& lines, const wxString& header, const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    auto cellEnd = [](const SummaryLine& line, std::size_t c) {
        return c + 1 < line.cells.size() ? line.cells[c + 1].start : line.text.length();
    };
    std::size_t columns = 0;
    for (const SummaryLine& line : lines)
        columns = std::max(columns, line.cells.size());

    // Column by column from the left: the column's right edge is where its
    // widest cell ends; every cell is padded in front to end there, so that
    // the counts are right-aligned whatever the face; the edge's growth is
    // how far right of a small count's edge it now lies.
    std::vector<int> growth(columns, 0);
    std::vector<int> smallEdge(lines.size(), 0);  // a line's edge with small counts
    for (std::size_t c = 0; c < columns; ++c) {
        int edge = 0, small = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SummaryLine& line = lines[i];
            if (c >= line.cells.size())
                continue;
            const SummaryCellPlace& cell = line.cells[c];
            if (c == 0)
                smallEdge[i] = w(line.text.Left(cell.start));
            smallEdge[i] += w(SummaryColumn(0, cell.digits, cell.pixels, w));
            small = std::max(small, smallEdge[i]);
            edge = std::max(edge, w(line.text.Left(cellEnd(line, c))));
        }
        growth[c] = edge - small;
        for (SummaryLine& line : lines) {
            if (c >= line.cells.size())
                continue;
            const std::size_t start = line.cells[c].start, end = cellEnd(line, c);
            const int before = w(line.text.Left(start));
            const wxString cell = line.text.Mid(start, end - start);
            const wxString padded = PadFrontToPixels(cell, edge - before, w);
            if (padded.length() == cell.length())
                continue;
            line.text = line.text.Left(start) + padded + line.text.Mid(end);
            for (std::size_t after = c + 1; after < line.cells.size(); ++after)
                line.cells[after].start += padded.length() - cell.length();
        }
    }
    if (std::none_of(growth.begin(), growth.end(), [](int g) { return g > 0; }))
        return header;

    // The header's words after the first move right as their columns did.
    wxString shown;
    int word = 0, shift = 0;
    for (std::size_t i = 0; i < header.length();) {
        if (header[i] == ' ') {
            shown += header[i++];
            continue;
        }
        const std::size_t end = std::min(header.length(), header.find(' ', i));
        if (word > 0) {
            if (static_cast<std::size_t>(word - 1) < growth.size())
                shift = std::max(shift, growth[word - 1]);
            const int target = w(header.Left(i)) + shift;
            while (w(shown) < target && shown.length() < header.length() + 256)
                shown += wxT(' ');
        }
        shown += header.Mid(i, end - i);
        i = end;
        ++word;
    }
    return shown;
}

wxString NameNotice(const wxString& callSign)
{
    NameDB names(false);
    const wxString answer = names.Lookup(callSign, true);
    if (answer.empty())
        return wxString();
    wxArrayString parts = wxSplit(answer, wxT(';'), wxT('\0'));
    if (parts.size() < 2)
        return wxString();
    wxString notice = parts[1];
    if (parts.size() > 2) {
        wxString qth = parts[2];
        qth.Trim(true).Trim(false);
        if (!qth.empty())
            notice += wxT(",   ") + parts[2];
    }
    wxString trimmed = notice;
    trimmed.Trim(true).Trim(false);
    return trimmed.empty() ? wxString() : notice;
}
