/*
 * Runs an everyday station log: it sets up the band and mode choices, checks and stores a contact,
 * and builds the data and text lines of the live grid. LogSL puts its questions to the operator
 * before it writes, and SlContactColumns turns the entry into the stored columns. SlGrid reads
 * inside one transaction and follows one of two paths, the listing of a band with its counts or,
 * once a call is typed, the stations that match it. Long listings are read a window at a time, and
 * the model then carries a function for fetching the rest. The text helpers work on that model and
 * need no database.
 */
#include "contests/stnlog.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/clock.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/raw_statement.h"
#include "core/shell_state.h"
#include "core/text_field.h"

#include <wx/wxsqlite3.h>

#include <algorithm>

// The padding to three characters is part of the value: setup and SlModeTakesRst compare whole
// labels, so "CW" without its blank would not match.
const char* const SlModes[5] = {"CW ", "SSB", "AM ", "FM ", "DIG"};

namespace {

// The integer value of the leading digits of a MHz label ("    28" is 28);
// -1 without digits.
long MhzValue(const wxString& iBand)
{
    std::size_t i = 0;
    while (i < iBand.length() && iBand[i] == ' ')
        ++i;
    long value = -1;
    // The first digit lifts the value from -1 to 0 before it is added, so "0" gives 0 and stays
    // distinct from a label without digits. Reading stops at the first character that is not a
    // digit.
    for (; i < iBand.length() && iBand[i] >= '0' && iBand[i] <= '9'; ++i)
        value = (value < 0 ? 0 : value) * 10 + (iBand[i] - '0');
    return value;
}

int IndexOf(const std::vector<wxString>& list, const wxString& item)
{
    const auto at = std::find(list.begin(), list.end(), item);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// The base call of a logged call: the call itself when it carries no "/",
// else as the call-sign parser finds it.
wxString BaseOf(const wxString& callSign)
{
    // A call without "/" skips the parser, which matters because the grid's filters run this for
    // each row they read.
    if (!callSign.Contains(wxT("/")))
        return Trimmed(callSign);
    return arCall(Trimmed(callSign)).GetBaseCall();
}

// The order must match the list of fields in ReadContact, which assigns by position.
const char* const ContactColumnsRead =
    "sql_Seq, sql_callSign, sql_homeSign, sql_Band, sql_iBand, sql_Mode, sql_bDTime, sql_zDTime, sql_rptSent, "
    "sql_rptRcvd, sql_Name";

// Reads a row into a contact, whose texts keep their room.
void ReadContact(wxSQLite3ResultSet& rows, SlContact& c)
{
    wxString* fields[] = {&c.seq,    &c.callSign, &c.homeSign, &c.band,    &c.iBand, &c.mode,
                          &c.bDTime, &c.zDTime,   &c.rptSent,  &c.rptRcvd, &c.name};
    int column = 0;
    for (wxString* f : fields)
        ReadColumnText(rows, column++, *f);
}

// Reads the whole result into memory and leaves the statement for the caller to reset.
std::vector<SlContact> ReadContacts(wxSQLite3Statement& st)
{
    std::vector<SlContact> out;
    wxSQLite3ResultSet rows = st.ExecuteQuery();
    while (rows.NextRow()) {
        out.emplace_back();
        ReadContact(rows, out.back());
    }
    return out;
}

bool InRange(const wxString& iBand, bool hf) { return hf ? SlMhzIsHf(iBand) : SlMhzIsVhf(iBand); }

// Every question stores a contact that failed a check: a quick Enter
// answers No.
Answer AskSave(const char* text)
{
    return CurrentAsker().Ask(T(text), T(texts::SlSaveCaption), AskSaveAnyway | AskIconQuestion);
}

}  // namespace

// ---------------------------------------------------------------------------
// Band ranges and the entry controls.

bool SlCategoryIsHf(const wxString& category) { return category.StartsWith(wxT("H F")); }

// The labels and their order serve both the band box and the counts, so an index into one is valid
// for the other. On VHF only the first 14 entries of BandsVHF are taken.
std::vector<wxString> SlBandSet(bool hf)
{
    std::vector<wxString> bands;
    if (hf)
        for (const char* b : BandsHFWarc)
            bands.push_back(T(b));
    else
        for (int i = 0; i < 14; ++i)
            bands.push_back(T(BandsVHF[i]));
    return bands;
}

// Must be one of the labels of SlBandSet for the same range, because SlSetupControls uses its
// index there without a further check.
wxString SlDefaultBand(bool hf) { return hf ? wxT(" 40 m ") : wxT("  2 m "); }

// A label without digits reads as -1 and so belongs to neither range, while exactly 30 passes both
// this test and the VHF one.
bool SlMhzIsHf(const wxString& iBand)
{
    const long mhz = MhzValue(iBand);
    return mhz >= 0 && mhz <= 30;
}

bool SlMhzIsVhf(const wxString& iBand) { return MhzValue(iBand) >= 30; }

// Not only a reading: the band and mode settled on are written back to the record, so that it
// agrees with what the boxes show.
SlSetup SlSetupControls(ContestConfig& record)
{
    SlSetup s;
    record.cf_TimeToGo = 0;
    s.hf = SlCategoryIsHf(GetField(record.cf_Category));
    s.bands = SlBandSet(s.hf);
    const int stored = IndexOf(s.bands, GetField(record.cf_Band));
    // A stored band from the other range is not in the list and gives way to the default, as when
    // the category has changed from HF to VHF.
    s.bandSelection = stored >= 0 ? stored : IndexOf(s.bands, SlDefaultBand(s.hf));
    SetField(record.cf_Band, s.bands[static_cast<std::size_t>(s.bandSelection)]);
    for (const char* m : SlModes)
        s.modes.push_back(T(m));
    const int mode = IndexOf(s.modes, GetField(record.cf_CurMode));
    // Index 1 of SlModes is SSB, the choice when the stored mode is unknown.
    s.modeSelection = mode >= 0 ? mode : 1;
    SetField(record.cf_CurMode, s.modes[static_cast<std::size_t>(s.modeSelection)]);
    return s;
}

// ---------------------------------------------------------------------------
// Reports.

bool SlModeTakesRst(const wxString& mode) { return mode == wxT("CW ") || mode == wxT("DIG"); }

// Only the part before a "+" is tested: "59+20" in SSB is judged as "59" and passes. "599" in SSB
// fails on its length, and "699" in CW on its first digit, which may not exceed 5.
bool SlReportValid(const wxString& report, const wxString& mode)
{
    const int plus = report.Find('+');
    const wxString tested = plus == wxNOT_FOUND ? report : report.Left(static_cast<std::size_t>(plus));
    const bool rst = SlModeTakesRst(mode);
    if (tested.length() != (rst ? 3u : 2u))
        return false;
    // Readability 1-5, strength 1-9, tone 1-9.
    static const char highest[3] = {'5', '9', '9'};
    // The length test above keeps i within the three entries of highest.
    for (std::size_t i = 0; i < tested.length(); ++i) {
        const wxUniChar c = tested[i];
        if (c < '1' || c > highest[i])
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Log QSO.

wxString SlStartTime(const wxString& startDate, const wxString& startTime, const wxString& endTime)
{
    const wxString date = Trimmed(startDate).empty() ? endTime.Left(10) : startDate;
    const wxString time = Trimmed(startTime).empty() ? endTime.Mid(11) : startTime;
    return date + wxT(" ") + time;
}

// The base call goes to sql_homeSign, the column by which the grid later finds and sorts stations.
// sql_iBand is derived from the band label and decides whether a contact belongs to HF or VHF.
// sql_SeqNET takes the entry's startSecs.
std::vector<ContactColumn> SlContactColumns(const SlEntry& e, const wxString& seq)
{
    const wxString end = e.manualDate + wxT(" ") + e.manualTime;
    const arCall call(Trimmed(e.callText));
    return {
        {"sql_zDTime", end},
        {"sql_bDTime", SlStartTime(e.startDate, e.startTime, end)},
        {"sql_Mode", e.mode},
        {"sql_Band", e.band},
        {"sql_iBand", BandToMHzAll(e.band)},
        {"sql_Freq", e.freqText},
        {"sql_callSign", Trimmed(call.GetCallSign())},
        {"sql_homeSign", call.GetBaseCall()},
        {"sql_rptSent", e.sent},
        {"sql_rptRcvd", e.rcvd},
        {"sql_Name", e.comment},
        {"sql_Seq", seq},
        {"sql_SeqNET", e.startSecs},
    };
}

// Checks in the order call, sent report, received report, and gives up at the first one the
// operator does not want to save. Nothing is written until all three are settled; the result then
// tells the caller which field gets the focus and whether a contact was stored.
SlLogResult LogSL(const SlEntry& entry)
{
    SlLogResult r;
    ShellState& shell = Shell();
    const arCall call(Trimmed(entry.callText));
    if (call.IsEmpty())
        return r;  // no call typed: nothing stored, nothing said
    // The key goes both into the result and into the shared shell state. The result's stored flag
    // is not set on this path.
    auto refuse = [&](int key) {
        r.pendingKey = key;
        shell.PendingKey = key;
        return r;
    };
    // An everyday log holds any call the operator heard: a call of another
    // shape is a question, and stored when the operator says so.
    if (!call.IsValid() && AskSave(texts::SlAskInvalidCall) != Answer::Yes) {
        r.focusCall = true;
        return refuse(keycode::FocusCall);
    }
    const bool rst = SlModeTakesRst(entry.mode);
    // The question is put only when the report fails its check, and its wording follows the mode:
    // three digits or two.
    if (!SlReportValid(entry.sent, entry.mode) &&
        AskSave(rst ? texts::SlAskSentRst : texts::SlAskSentRs) != Answer::Yes)
        return refuse(keycode::FocusSent);
    if (!SlReportValid(entry.rcvd, entry.mode) &&
        AskSave(rst ? texts::SlAskRcvdRst : texts::SlAskRcvdRs) != Answer::Yes)
        return refuse(keycode::FocusReceived);

    // A copy, since the time may have to be filled in while the caller's entry stays as typed.
    SlEntry e = entry;
    // One blank part replaces both, so that date and time come from the same moment; a typed date
    // is not joined to the clock's time.
    if (Trimmed(e.manualDate).empty() || Trimmed(e.manualTime).empty()) {
        // Before the clock's first tick: the clock itself.
        const wxString now = FormatContactTime(UtcFromMillis(CurrentClock().NowMillis()));
        e.manualDate = now.Left(10);
        e.manualTime = now.Mid(11);
    }
    // Leaves by the break after a successful insert or by the return when the operator cancels. A
    // busy database goes round again when the operator agrees, with a new ContestDbUse each time;
    // other database errors go to ReportException.
    for (;;) {
        try {
            ContestDbUse use;
            r.rowId = InsertContactColumns(use.db(), SlContactColumns(e, wxString()), CurrentClock().NowSeconds(),
                                           &r.seq);
            break;
        } catch (const ContestDbCancelled&) {
            return r;  // the operator stopped waiting: nothing stored, the entry stays
        } catch (const wxSQLite3Exception& ex) {
            if (IsBusyError(ex) && AskRetryBusy())
                continue;
            ReportException(ex, T(SlSourceName), __LINE__);
        }
    }
    r.stored = true;
    // Set when the entry carried no startSecs of its own.
    r.consumeStart = Trimmed(entry.startSecs).empty();
    // Other stations read the log again after every stored contact.
    r.countQso = true;
    r.pendingKey = keycode::FocusCall;
    shell.PendingKey = r.pendingKey;
    return r;
}

// ---------------------------------------------------------------------------
// Live grid.

void SlCounts::Add(int at, const wxString& mode, int n)
{
    // Counted before the band is looked at, so a contact on a band outside the list still shows in
    // the overall number: at = -1 with n = 3 adds 3 to all and to nothing else.
    all += n;
    if (at < 0 || static_cast<std::size_t>(at) >= total.size())
        return;
    const wxString m = Trimmed(mode);
    // SSB is the catch-all: AM and unknown modes are counted there, so the four columns together
    // always make up total.
    std::vector<int>& column = m == wxT("CW") ? cw : m == wxT("FM") ? fm : m == wxT("DIG") ? dig : ssb;
    column[static_cast<std::size_t>(at)] += n;
    total[static_cast<std::size_t>(at)] += n;
}

// A date is shown when it changes, after five lines and at the top of a column. With 8 rows and 14
// contacts of one date it appears at indexes 0, 5, 8 and 13.
std::vector<bool> SlDatesShown(const std::vector<SlContact>& shown, int rowCount)
{
    // At least one row, or the remainder below would divide by zero.
    const std::size_t rows = static_cast<std::size_t>(std::max(1, rowCount));
    std::vector<bool> out(shown.size(), false);
    wxString last;
    int repeat = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const wxString date = shown[i].bDTime.Left(10);
        if (i == 0 || date != last || repeat == 5) {
            out[i] = true;
            last = date;
            repeat = 0;
        }
        ++repeat;
        if ((i + 1) % rows == 0)
            repeat = 5;  // the first line of the next column shows its date
    }
    return out;
}

namespace {

// The grid's window of `listing` (`total` rows): the contacts of the columns
// the grid opens on that `keep` takes go into the model; when that is not
// all of the listing, the model learns how to read the others as they come
// into view.
template <typename Keep>
void ReadSlWindow(wxSQLite3Database& db, SlGridModel& m, const SlGridInput& input, const ContactListing& listing,
                  std::size_t total, Keep keep)
{
    // Captures by value because a copy of it lives on in m.contactsAt after this call has
    // returned. The filter runs after the read, so the result may hold fewer than count contacts;
    // total still counts the rows before filtering.
    const auto read = [listing, total, keep](wxSQLite3Database& d, std::size_t first, std::size_t count) {
        std::vector<SlContact> rows = ReadListed<SlContact>(d, listing, ContactColumnsRead, first, count, total, ReadContact);
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&keep](const SlContact& c) { return !keep(c); }), rows.end());
        return rows;
    };
    const CellSpan span = GridWindowSpan(total, input.rowCount, input.tableOrder, SlWindowColumns);
    m.shown = read(db, span.first, span.end - span.first);
    // When the window covers the whole listing, contactsAt stays empty, and SlGrid takes the
    // number of cells from shown instead of total.
    if (span.first == 0 && span.end == total)
        return;
    m.first = span.first;
    m.total = total;
    // Gets its database through ReadGridModel at each call rather than keeping the db passed in
    // here, which belongs to the present read.
    m.contactsAt = [read](std::size_t first, std::size_t count) {
        return ReadGridModel<std::vector<SlContact>>(
            SlSourceName, __LINE__, [&](wxSQLite3Database& d) { return read(d, first, count); },
            [](std::vector<SlContact>&) {});
    };
}

// The contacts by band and mode, kept with the log.
const KeptGrouping BandCountsGrouping{"sl_bands", {"sql_Band", "sql_iBand", "sql_Mode"}, {"1"}};

}  // namespace

std::vector<KeptGrouping> SlFirstGridGroupings() { return {BandCountsGrouping}; }

SlGridModel SlGrid(wxSQLite3Database& db, const SlGridInput& input)
{
    SlGridModel m;
    m.hf = SlCategoryIsHf(input.category);
    const std::vector<wxString> bands = SlBandSet(m.hf);
    m.counts = SlCounts(bands.size());
    // Becomes -1 when the entry's band is not in the list of this range.
    m.bandIndex = IndexOf(bands, input.band);
    m.modeColours = SlEntryColours(input.mode);

    const arCall typed(Trimmed(input.callText));
    // Decided by what the parser makes of the text, not by the text itself, so blanks alone do not
    // count as a call.
    m.callEntered = !typed.GetCall().empty();
    m.typedBase = typed.GetBaseCall();

    // Row totals and rows are read by separate queries; the transaction has them see the same
    // state of the log, so a total fits the listing it is used for.
    GridReadTransaction reads(db);
    if (LogTableExists(db)) {
        const bool hf = m.hf;
        if (!m.callEntered) {
            // Every contact of the range counts; the band box's band is listed.
            std::size_t onBand = 0;
            ReadKeptGroups(db, BandCountsGrouping, [&m, &bands, &onBand, &input](wxSQLite3ResultSet& rows) {
                const wxString band = rows.GetAsString(0);
                // A NULL band would otherwise read as empty text and match an empty input.band,
                // while the listing's "sql_Band = ?" never matches NULL. onBand must equal the
                // number of rows in that listing, so it is added up before the range test.
                if (!rows.IsNull(0) && band == input.band)
                    onBand += static_cast<std::size_t>(rows.GetInt(3));
                if (InRange(rows.GetAsString(1), m.hf))
                    m.counts.Add(IndexOf(bands, band), rows.GetAsString(2), rows.GetInt(3));
            }, input.lastKnown);
            // The band's contacts of the range.
            ContactListing listing;
            listing.where = wxT("sql_Band = ?");
            listing.values = {input.band};
            // Order 0 sorts by station, any other by start time. The row id settles ties, so that
            // windows read at different times neither repeat nor miss a row.
            listing.order = input.tableOrder == 0
                                ? std::vector<wxString>{wxT("sql_homeSign"), wxT("sql_bDTime"), wxT("sql_rowId")}
                                : std::vector<wxString>{wxT("sql_bDTime"), wxT("sql_rowId")};
            ReadSlWindow(db, m, input, listing, onBand, [hf](const SlContact& c) { return InRange(c.iBand, hf); });
        } else {
            // The band's contacts of the stations whose base call begins with
            // the typed one, in call order, then by start time.  The counts
            // are not shown while a call is typed: none are made.
            const wxString base = m.typedBase;
            // The index of band, base call and start time finds, counts and
            // orders them.
            ContactListing listing;
            listing.where = wxT("sql_Band = ? AND sql_homeSign >= ? AND sql_homeSign < ?");
            listing.values = {input.band, base, PrefixEnd(base)};
            listing.order = {wxT("sql_homeSign"), wxT("sql_bDTime"), wxT("sql_rowId")};
            std::size_t total = 0;
            if (base.length() <= KeptPrefixLength) {
                // A short prefix takes much of the log: counted from the
                // totals kept with the log.
                total = KeptPrefixCount(db, input.band, base, false, input.lastKnown);
            } else {
                // Counting stops one past the window: with a window of 60, a result of 45 is
                // already the exact total, while 61 only says there are more and calls for the
                // full count.
                const std::size_t window = static_cast<std::size_t>(std::max(1, input.rowCount)) * SlWindowColumns;
                total = CountListedUpTo(db, listing, window + 1);
                if (total > window)
                    total = CountListed(db, listing);
            }
            // The query goes by the stored sql_homeSign; this tests again with the base worked out
            // from the logged call, so a row whose two calls disagree is left out.
            ReadSlWindow(db, m, input, listing, total, [hf, base](const SlContact& c) {
                return InRange(c.iBand, hf) && BaseOf(c.callSign).StartsWith(base);
            });
            // The earlier contacts of exactly the typed station, on every
            // band of both ranges.
            wxSQLite3Statement st = ContestDbStatement(
                db, wxString::Format(wxT("SELECT %s FROM contLog WHERE sql_homeSign = ? "
                                         "ORDER BY sql_bDTime, sql_rowId;"),
                                     T(ContactColumnsRead)));
            st.Bind(1, base);
            // Unlike the listing, this takes equal base calls only, and neither the band nor the
            // range limits it.
            for (SlContact& c : ReadContacts(st))
                if (BaseOf(c.callSign) == base)
                    m.others.push_back(std::move(c));
            st.Reset();
        }
    }
    // Reached also when there is no log table, so the transaction is closed on either path;
    // everything after it works on the model alone.
    reads.Finish();
    m.dateShown = SlDatesShown(m.shown, input.rowCount);
    // A windowed model is laid out for the whole listing, so that the columns not read yet have
    // their place.
    const GridLayout layout = LayOutGrid(m.contactsAt ? m.total : m.shown.size(), input.rowCount, input.tableOrder);
    m.columns = layout.columns;
    m.currentCell = layout.current;
    return m;
}

SlGridModel SlGrid(const SlGridInput& input)
{
    return ReadGridModel<SlGridModel>(
        SlSourceName, __LINE__, [&](wxSQLite3Database& db) { return SlGrid(db, input); }, [](SlGridModel&) {});
}

// An empty width function stands for CharacterWidth, so texts can be laid out without a real font.
wxString SlPadToPixels(const wxString& text, int pixels, const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    return PadToWidth(text, pixels, w(wxT(" ")), w);
}

wxString SlGridLine(const SlContact& c, bool showDate, const TextWidth& width)
{
    // The painter measures in a real face: the blank and each field once;
    // the line's width is the sum of its fields' and blanks' widths.
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    const int blank = w(wxT(" "));
    const wxString fields[7] = {wxT("    ") + c.callSign,
                                showDate ? c.bDTime.Left(10) : wxString(wxT(' '), 10),
                                c.bDTime.Mid(11, 5),
                                c.zDTime.Mid(11, 5),
                                c.mode,
                                c.rptSent,
                                c.rptRcvd};
    wxString line;
    int lineWidth = 0;
    for (int i = 0; i < 7; ++i) {
        // Adds up the width actually reached, blanks included, so a stop that is not met exactly
        // shifts the blanks of the next field and the error does not build up along the line.
        lineWidth += w(fields[i]);
        const int blanks = BlanksToReach(lineWidth, SlColumnStops[i], blank);
        line += fields[i];
        line.append(static_cast<std::size_t>(blanks), wxT(' '));
        lineWidth += blanks * blank;
    }
    // The name comes last and has no stop, so its length disturbs no column.
    return line + c.name;
}

// Uses the same SlColumnStops as SlGridLine, which keeps the headings above their fields. Seven
// stops serve eight labels, the last one being left unpadded.
wxString SlColumnHeader(const TextWidth& width)
{
    wxString header;
    for (int i = 0; i < 7; ++i)
        header = SlPadToPixels(header + T(texts::SlColumnLabels[i]), SlColumnStops[i], width);
    return header + T(texts::SlColumnLabels[7]);
}

std::optional<RgbColour> SlModeColour(const wxString& mode)
{
    const wxString m = Trimmed(mode);
    if (m == wxT("CW"))
        return CyanColour;
    if (m == wxT("FM"))
        return RgbColour{208, 237, 164};
    if (m == wxT("DIG"))
        return RgbColour{180, 210, 255};
    // SSB, AM and unknown modes have no colour of their own; SlEntryColours then leaves the
    // default background.
    return std::nullopt;
}

Colours SlEntryColours(const wxString& mode)
{
    Colours c;
    if (const auto colour = SlModeColour(mode))
        c.background = *colour;
    return c;
}

std::vector<SummaryLine> SlSummary(const SlCounts& counts, bool hf, const wxString& currentBand,
                                   const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    std::vector<SummaryLine> lines;
    const std::vector<wxString> bands = SlBandSet(hf);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SummaryLine line;
        // The test for empty is needed because every label contains the empty text, which would
        // mark all the bands as current.
        line.current = !currentBand.empty() && bands[i].Contains(currentBand);
        wxString label = bands[i];
        if (line.current) {
            label = wxT("=>") + label;
            // The blanks go in behind the arrow, so the arrow stays at the left edge and the label
            // moves right. At 5 pixels a character "=> 40 m " measures 40, and one blank brings it
            // to 45. The guard ends the loop if the measured width does not grow.
            for (int guard = 0; w(label) < 45 && guard < 256; ++guard)
                label.insert(2, wxT(" "));
        } else {
            label = PadFrontToPixels(label, 45, w);
        }
        line.text = label;
        for (const std::vector<int>* column : {&counts.cw, &counts.ssb, &counts.fm, &counts.dig}) {
            // Counts shorter than the band list read as 0, so an empty SlCounts gives a full set
            // of lines.
            const int n = i < column->size() ? (*column)[i] : 0;
            AppendSummaryColumn(line, n, 4, 30, w);
        }
        lines.push_back(line);
    }
    return lines;
}

wxString SlCountText(int all, int bandTotal) { return wxString::Format(T(texts::SlCountFormat), all, bandTotal); }

// The band is padded in front to 30 pixels so that its right edges line up; date, time and mode
// then start at 40, 105 and 145.
wxString SlOtherContactLine(const SlContact& c, const TextWidth& width)
{
    wxString line = SlPadToPixels(PadFrontToPixels(c.band, 30, width), 40, width);
    line = SlPadToPixels(line + c.bDTime.Left(10), 105, width);
    line = SlPadToPixels(line + c.bDTime.Mid(11, 5), 145, width);
    return line + c.mode + wxT("\n");
}

wxString SlOtherCommentLine(const SlContact& c)
{
    const wxString comment = Trimmed(c.name);
    // Without a comment there is no line break either, so no blank line appears under the contact.
    return comment.empty() ? wxString() : T(texts::SlCommentPrefix) + comment + wxT("\n");
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

// Starts from what Logging fills in and sets only the fields that differ for this log; whatever is
// not named here keeps that value.
ContestDescriptor BuildStationLog()  // no re-score case
{
    ContestDescriptor d = Logging(SlContestNumber, "SL");
    d.review.layout = &SlReviewLayout;
    d.name = "Station Log";
    d.about = {"Simple Station Log", AboutList::Other, 526};
    d.pageChoosesCategory = true;
    d.calendar.dialogKeepsStoredStart = true;
    d.times = "00:00,  0h";
    // The HF default is the same label as in SlDefaultBand; a change to one calls for a change to
    // the other.
    d.entryBoxes = HfOrVhfBoxes(BandsHFWarc, " 40 m ", ModesFive);
    d.prefixCheckLabel = "VK";
    d.firstGridGroupings = SlFirstGridGroupings;
    // The start time is added to the columns of the log windows, and on the next line to those of
    // the review, since this log keeps a start apart from the end time.
    SetColumns(d.logWindows.columns, {"sql_bDTime"});
    SetColumns(d.review.columns, {"sql_bDTime"});
    d.review.output = ReviewOutput::None;
    d.logWindows.bandChecks = BandsAllWarc;
    d.logWindows.bandCheckCount = 25;
    d.logWindows.worked = {WorkedBuilder::StationLog, 0};
    d.logWindows.statPanel = StatPanelKind::NoDisplay;
    d.edit.saver = &SlSaveEdit;
    d.edit.errorLine = 4198;
    d.edit.reportCheck = EditReportCheck::RsBoth;
    d.configPage = ConfigPage::NoCategory;
    d.entry.received = ReceivedRule::Untouched;
    d.entry.nameLength = 255;
    d.entry.sentReportFree = true;
    d.entry.logQsoResetsReport = false;
    d.entry.enterVisitsSent = true;
    d.entry.rangeKeepsCategory = true;
    d.titleCategory = TitleCategory::None;
    d.marksContactStart = true;
    d.stationLog = true;
    d.logWindows.bandItems = LogBandItems::AllHfVhfOrSelected;
    return d;
}

}  // namespace

const ContestDescriptor& StationLogDescriptor()
{
    // Built at the first call, so it does not depend on the order in which globals of other
    // sources are set up. The reference stays valid until the program ends.
    static const ContestDescriptor described = BuildStationLog();
    return described;
}
