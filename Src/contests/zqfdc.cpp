/*
 * Judges, scores and displays the contacts of a field day in which a station may be worked again
 * in another time block. LogZQ checks the typed fields, builds the row, judges it through ZqJudge
 * and advances the shell's serial once the row is stored. ZqGrid applies the same call and repeat
 * rules to a call while it is typed, and ScanZqCase applies them to a whole log in one sorted
 * pass. ZqModeClass, ZqClassifyCall, ZqDistanceOf and ZqPoints are shared by these paths, so a
 * change there alters logging and re-scoring together. The repeat rule stands twice, in
 * ZqRepeatFound and in ScanZqCase, and both must be changed alike.
 */
#include "contests/zqfdc.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/grid_read.h"
#include "contests/minute_refresh_texts.h"
#include "contests/rdc.h"
#include "contests/stat_bins.h"
#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/cdist.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/entry_keys.h"
#include "core/entry_rules.h"
#include "core/globls.h"
#include "core/log_totals.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "scoring/scan_text_ids.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <unordered_map>

namespace {

// Compares without regard to case. A missing value gives -1, which ZqSetupControls raises to 0,
// the first band.
int IndexOf(const std::vector<wxString>& items, const wxString& value)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].CmpNoCase(value) == 0)
            return static_cast<int>(i);
    return -1;
}

// Bands from 6 m up earn the distance bonus.
bool VhfAndUp(const wxString& band) { return BandIndex(band) > 5; }

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

wxString FieldDaySerialText(std::int32_t serial, bool portable)
{
    // Three digits are a minimum, so 7 gives "007P" and 1234 gives "1234P". The portable form is
    // tested first and so needs no case of its own above 999.
    if (portable)
        return wxString::Format(wxT("%.03dP"), static_cast<int>(serial));
    if (serial > 999)
        return wxString::Format(wxT("%.04d"), static_cast<int>(serial));
    return RdInfoLine(serial);
}

// Besides returning the set-up this writes to the record (mode, mode per band, print section) and
// to the shell's ContestModeSel, so calling it just to look at the values changes state.
ZqSetup ZqSetupControls(ContestConfig& record, bool statusSlotOpen)
{
    ZqSetup s;
    // Any stored value other than 0 is taken as range 1.
    s.bandRange = record.cf_BandRange == 0 ? 0 : 1;
    s.bands = RdBandSet(s.bandRange);
    s.bandSelection = std::max(0, IndexOf(s.bands, GetField(record.cf_Band)));
    // In range 1 the entry order is ticked and locked whatever the record says; cf_EntrySeq itself
    // is left alone and applies again in range 0.
    if (s.bandRange != 0) {
        s.entrySeqTicked = true;
        s.entrySeqEnabled = false;
    } else {
        s.entrySeqTicked = record.cf_EntrySeq != 0;
        s.entrySeqEnabled = true;
    }
    s.netStatBox = record.cf_MultiOp != 0 && statusSlotOpen;
    s.netStatTicked = s.netStatBox && record.cf_NetStatus != 0;

    for (const char* m : RdModes)
        s.modes.push_back(T(m));
    // Both ranges share one array: range 0 uses the slots from 0 and range 1 those from 6. The
    // third band of range 1, selection 2, has slot 8. Range 0 must therefore not grow beyond six
    // bands.
    const int index = s.bandRange == 0 ? s.bandSelection : 6 + s.bandSelection;
    const int stored = record.cf_BandMode[index];
    // A stored number outside the list becomes 0 before it is used as an index; the corrected
    // number is written back below.
    s.modeSelection = stored < 0 || stored >= static_cast<int>(s.modes.size()) ? 0 : stored;
    const wxString& mode = s.modes[static_cast<std::size_t>(s.modeSelection)];
    SetField(record.cf_CurMode, mode);
    record.cf_BandMode[index] = s.modeSelection;
    record.cf_PrintSection = 0;

    s.modeSel = IsThreeDigitMode(mode) ? 1 : 0;
    s.sentReport = DefaultReport(s.modeSel);
    Shell().ContestModeSel = s.modeSel;
    s.serialText = FieldDaySerialText(Shell().NextSerial, record.cf_PortStn != 0);
    return s;
}

void CheckFieldDayCallAndSent(const EntryFields& entry, EntryCheck& check)
{
    if (Trimmed(entry.callSign).empty()) {
        check.Line1(texts::ErrNoCallsign, keycode::FocusCall);
    } else {
        const RptSerial sent(entry.exchSent, wxT("00"), entry.mode, 3);
        if (!sent.ok)
            check.Line1(texts::ZqErrInvalidSent, keycode::FocusSent);
    }
}

// To be called after a contact has been stored, since each call uses up a number. The text is made
// after the step and shows the number of the next contact; serialText may be null.
void AdvanceFieldDaySerial(bool portable, wxString* serialText)
{
    Shell().NextSerial = SerialAfter(Shell().NextSerial);
    if (serialText)
        *serialText = FieldDaySerialText(Shell().NextSerial, portable);
}

// ---------------------------------------------------------------------------
// Rules.

wxString ZqModeClass(const wxString& mode)
{
    // The mode texts are three characters wide with a trailing blank, and the comparison is exact.
    // "AM ", "FM " and "SSB" form one class; each other mode is a class of its own.
    if (mode == wxT("AM ") || mode == wxT("FM "))
        return wxT("SSB");
    return mode;
}

bool ZqInArea(const arCall& call)
{
    // A prefix in the call decides over the base call, since it tells where the station operates.
    // Two characters are compared, so P29 is looked up as "P2".
    const wxString operating = call.GetPrefix().empty() ? call.GetBaseCall() : call.GetPrefix();
    const wxString code = operating.Left(2).Upper();
    // One character cannot match and gives false; ReadZqGrid makes an exception for a call that is
    // still being typed.
    if (code.length() < 2)
        return false;
    wxString list = T(VkZlP2Prefixes);
    // Each pass cuts the first item off the list; the last item has no comma behind it, leaves the
    // list empty and ends the loop. The items must be in capitals, because the code compared with
    // them is.
    while (!list.empty()) {
        wxString item = list.BeforeFirst(',');
        list = list.Contains(wxT(",")) ? list.AfterFirst(',') : wxString();
        item.Trim(true).Trim(false);
        if (item == code)
            return true;
    }
    return false;
}

// A VK station may work everybody, others just the area. The area is tested before the own call,
// so an own call outside the area is reported as OutsideArea. An empty ownBaseCall switches the
// own-call test off.
ZqCallRule ZqClassifyCall(const arCall& call, bool vkStation, const wxString& ownBaseCall)
{
    if (!vkStation && !ZqInArea(call))
        return ZqCallRule::OutsideArea;
    if (!ownBaseCall.empty() && Trimmed(call.GetBaseCall()) == ownBaseCall)
        return ZqCallRule::OwnCall;
    return ZqCallRule::Counts;
}

// The number and a portable mark in one text: "12P" becomes "012P", and so does a plain "12" from
// a call ending in /P or /M or having a prefix. Mobile is stored as P too. ZqPoints looks for this
// P later, so the mark must stay.
wxString ZqStoredExchange(const wxString& parsedExchange, const arCall& call)
{
    const wxString typed = Trimmed(call.GetCallSign()).Upper();
    const bool portable = parsedExchange.Contains(wxT("P")) || parsedExchange.Contains(wxT("M")) ||
                          !call.GetPrefix().empty() || typed.EndsWith(wxT("/P")) || typed.EndsWith(wxT("/M"));
    wxString stored = wxString::Format(wxT("%.03d"), LeadingInteger(parsedExchange));
    if (portable)
        stored += wxT("P");
    return stored;
}

// A locator gives a heading text that begins with the kilometres, and km is read back from that
// text. Without a locator a leading number in the field is taken as the distance: "120 hilltop"
// gives km 120 and an empty heading.
ZqDistance ZqDistanceOf(const wxString& locatorField, const wxString& ownLocator)
{
    ZqDistance d;
    const wxString locator = GetLocator(locatorField, 0).Lower();
    if (IsLocator(locator)) {
        DistBearing db(FieldDayDescriptor().locatorDistance);
        d.heading = db.DistanceBearing(wxString(), ownLocator, locator, nullptr, wxString());
        d.km = LeadingInteger(d.heading);
        // A distance of 0 shows no bearing.
        if (d.km == 0)
            d.heading = wxT("0/?");
        return d;
    }
    d.km = LeadingInteger(locatorField);
    return d;
}

// The lower limit belongs to the higher step: 50 km is step 1 and 300 km is step 4. At 120 km on 2
// m the step is 2, which brings 10 to a portable station and 5 to a home station.
int ZqBonus(bool portableStation, const wxString& band, int km)
{
    if (!VhfAndUp(band))
        return 0;
    // Must come before the table: on 6 m a portable station gets 30 at 499 km, but 2 from 500 km
    // on.
    if (band == wxT("  6 m ") && km >= 500)
        return 2;
    static const int portable[] = {2, 5, 10, 20, 30};
    static const int home[] = {1, 2, 5, 10, 15};
    const int step = km < 50 ? 0 : km < 100 ? 1 : km < 150 ? 2 : km < 300 ? 3 : 4;
    return portableStation ? portable[step] : home[step];
}

int ZqPoints(bool portableStation, const wxString& mode, const wxString& band, const wxString& storedRcvd, int km)
{
    // CW is worth 4 whoever is portable. In the other modes either side being portable gives 2,
    // while the bonus looks at the own station alone. A home station on 2 m SSB that receives
    // "012P" over 120 km scores 2 + 5 = 7.
    int base = 4;
    if (mode != wxT("CW "))
        base = portableStation || storedRcvd.Contains(wxT("P")) ? 2 : 1;
    return base + ZqBonus(portableStation, band, km);
}

ZqStation ZqStationOf(const ContestConfig& record)
{
    ZqStation s;
    s.vk = record.cf_VkStn != 0;
    s.portable = record.cf_PortStn != 0;
    s.ownBaseCall = Trimmed(GetField(record.cf_BaseCall));
    s.ownLocator = Trimmed(GetField(record.cf_ActvLctr));
    return s;
}

// Looks for a contact with the same base call, band and class of mode within the block window of
// the given minute. The range in the query narrows the reading; the test on each contact decides.
// A contact whose time cannot be read is passed over, and without a log table there is no repeat.
bool ZqRepeatFound(wxSQLite3Database& db, const wxString& baseCall, const wxString& band, const wxString& mode,
                   std::int64_t minute)
{
    if (!LogTableExists(db))
        return false;
    const wxString modeClass = ZqModeClass(mode);
    for (const LoggedContact& c :
         CountingStationContacts(db, baseCall, band, BlockWindowRange(ZqBlocks, minute))) {
        if (ZqModeClass(c.mode) != modeClass)
            continue;
        const auto m = ContactMinute(c.zDTime);
        if (!m || !InBlockWindow(ZqBlocks, *m, minute))
            continue;
        if (arCall(c.callSign).GetBaseCall() == baseCall)
            return true;
    }
    return false;
}

QsoStatus ZqJudge(wxSQLite3Database& db, const arCall& call, const wxString& band, const wxString& mode,
                  std::int64_t minute, const ZqStation& station)
{
    // A call that may not count is Invalid without a look in the log, so it is not reported as a
    // duplicate.
    if (call.IsEmpty() || ZqClassifyCall(call, station.vk, station.ownBaseCall) != ZqCallRule::Counts)
        return QsoStatus::Invalid;
    return ZqRepeatFound(db, call.GetBaseCall(), band, mode, minute) ? QsoStatus::Duplicate : QsoStatus::Counts;
}

// ---------------------------------------------------------------------------
// Log QSO.

EntryCheck ZqCheckEntry(const EntryFields& entry)
{
    EntryCheck check;
    const RptSerialCat received(entry.nmbRcvd, entry.mode, 4);
    if (!received.ok)
        check.Line2(texts::ZqErrInvalidRcvd, keycode::FocusReceived);
    CheckFieldDayCallAndSent(entry, check);
    return check;
}

LogResult LogZQ(const EntryFields& entry, wxString* serialText)
{
    const ZqStation station = ZqStationOf(Config());

    // The lambdas hold station by reference, which works because LogContact runs them before this
    // function returns. The judge step reads row.Name and row.nmbRcvd, so the build step has to
    // come before it.
    LogSteps steps;
    steps.sourceName = ZqSourceName;
    steps.check = ZqCheckEntry;
    steps.build = [&station](const EntryFields& e, ContactRow& row) {
        row.rptSent = e.exchSent;
        // Stored without the P that the display adds for a portable station.
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        const RptSerialCat received(e.nmbRcvd, e.mode, 4);
        row.rptRcvd = received.report;
        row.nmbRcvd = ZqStoredExchange(received.exchange, arCall(row.callSign));
        row.ALctr = station.ownLocator;
        row.Name = e.nameCmnt;
    };
    steps.judge = [&station](wxSQLite3Database& db, ContactRow& row) {
        const arCall call(row.callSign);
        const auto minute = ContactMinute(row.zDTime);
        const QsoStatus status =
            minute ? ZqJudge(db, call, row.Band, row.Mode, *minute, station) : QsoStatus::Invalid;
        row.Status = StatusText(status);
        // Both are emptied first, so a duplicate or invalid contact carries neither points nor a
        // heading.
        row.Points = wxString();
        row.Heading = wxString();
        if (status == QsoStatus::Counts) {
            const ZqDistance d = ZqDistanceOf(row.Name, station.ownLocator);
            row.Points = wxString::Format(wxT("%d"), ZqPoints(station.portable, row.Mode, row.Band, row.nmbRcvd, d.km));
            row.Heading = d.heading;
        }
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    LogResult result = LogContact(FieldDayDescriptor(), entry, steps);
    // A refused entry keeps its serial for the next attempt.
    if (result.stored)
        AdvanceFieldDaySerial(station.portable, serialText);
    return result;
}

// ---------------------------------------------------------------------------
// Live grid.

std::vector<wxString> ZqCategoryBands(const wxString& category)
{
    // The part before the slash names the kind of category; a text without a slash is taken whole.
    // Whatever is neither all-band nor HF, an empty text included, ends in the VHF list.
    wxString kind = category.BeforeFirst('/');
    kind.Trim(true).Trim(false);
    std::vector<wxString> bands;
    if (kind == T(texts::ZqCategoryAllBand)) {
        for (int i = 0; i < 20; ++i)
            bands.push_back(T(BandsAll[i]));
    } else if (kind == T(texts::ZqCategoryHf)) {
        for (const char* b : BandsHF)
            bands.push_back(T(b));
    } else {
        for (int i = 0; i < 14; ++i)
            bands.push_back(T(BandsVHF[i]));
    }
    return bands;
}

GridCell ZqGridCell(const LoggedContact& contact, const TextWidth& width)
{
    GridCell cell;
    // Padded by measured width rather than by characters, so that the times start at the same
    // place in a proportional font.
    wxString text = PadToWidthOf(wxT(" ") + Trimmed(contact.homeSign), T(texts::ZqGridCallTemplate), width);
    text += IsSundayTime(contact.zDTime) ? wxT("+") : wxT("  ");
    // In a time written "2009-03-14 01:30:00" these five characters are "01:30".
    text += contact.zDTime.Mid(11, 5);
    text += wxT("     ");
    AppendNumber(text, LeadingInteger(contact.nmbSent), 3, '0');
    text += wxT("     ");
    text += contact.nmbRcvd;
    cell.text = text;
    ColourCellByModeAndStatus(cell, contact.mode, contact.status);
    cell.seq = contact.seq;
    return cell;
}

namespace {

// Adds up groups of contacts, not single ones. The vectors run parallel to input.categoryBands,
// and a band without contacts keeps its 0.
void CountContacts(wxSQLite3Database& db, const ZqGridInput& input, ZqCounts& counts)
{
    const std::size_t n = input.categoryBands.size();
    counts.contacts.assign(n, 0);
    counts.cw.assign(n, 0);
    counts.phone.assign(n, 0);
    counts.dig.assign(n, 0);
    counts.bandPoints.assign(n, 0);
    for (const LogTotalsGroup& g : ReadLogTotals(db, input.lastKnown)) {
        if (!StatusCounts(g.status))
            continue;
        const int c = static_cast<int>(g.contacts);
        // For a multi-operator station the totals cover the current band alone; the figures for
        // each band below are filled either way.
        if (!input.multiOp || g.band == input.band) {
            counts.qsos += c;
            counts.points += g.points;
        }
        const auto at = std::find(input.categoryBands.begin(), input.categoryBands.end(), g.band);
        // A band outside the category has already gone into the totals above but gets no line in
        // the summary.
        if (at == input.categoryBands.end())
            continue;
        const std::size_t i = static_cast<std::size_t>(at - input.categoryBands.begin());
        counts.contacts[i] += c;
        if (g.mode == wxT("CW "))
            counts.cw[i] += c;
        else if (g.mode == wxT("DIG"))
            counts.dig[i] += c;
        else
            counts.phone[i] += c;
        counts.bandPoints[i] += g.points;
    }
}

// Does the reading half of the grid: contacts go into shown, everything else into the model, and
// FinishZqGrid makes the cells afterwards. Without a typed call the model carries the score; with
// one it carries the verdict on that call and the station's other contacts.
ZqGridModel ReadZqGrid(wxSQLite3Database& db, const ZqGridInput& input, std::vector<LoggedContact>& shown)
{
    ZqGridModel m;
    const arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = ModeEntryColours(input.mode);
    const std::int64_t now = MinuteOfUtc(input.now);
    const TimeRange window = BlockWindowRange(ZqBlocks, now);
    const bool haveLog = LogTableExists(db);

    if (haveLog) {
        // The contacts of the block window; a typed call lists in call
        // order, without a cursor.
        const auto keep = [now](const LoggedContact& c) {
            const auto minute = ContactMinute(c.zDTime);
            return minute && InBlockWindow(ZqBlocks, *minute, now);
        };
        // A copy, because the caller's table order must survive while a typed call lists in order
        // 0.
        ZqGridInput listed = input;
        if (m.callEntered)
            listed.tableOrder = 0;
        ReadBandGridWindow(db, m, listed, input.band, window, m.callEntered ? m.enteredBase : wxString(), keep,
                           shown, ZqSourceName,
                           [width = input.width](const LoggedContact& c) { return ZqGridCell(c, width); });
        if (m.callEntered)
            m.otherContacts = ContactsOfStation(db, m.enteredBase);
        else
            CountContacts(db, input, m.counts);
    } else {
        // Called without a log table too, so that the vectors get their size and zeros.
        CountContacts(db, input, m.counts);
    }
    // Offered when the current band and the band of the last listed contact are both 6 m or
    // higher.
    if (!m.otherContacts.empty())
        m.offerLocator = VhfAndUp(input.band) && VhfAndUp(m.otherContacts.back().band);

    if (!m.callEntered) {
        m.showScore = true;
        m.scoreText = ZqScoreText(m.counts.qsos, m.counts.points, input.multiOp, input.band);
        return m;
    }

    // The repeat comes before the test of the call and returns at once, so a duplicate gets
    // neither the name lookup nor a warning text.
    if (haveLog && ZqRepeatFound(db, m.enteredBase, input.band, input.mode, now)) {
        m.entryStatus = EntryStatusValue(QsoStatus::Duplicate);
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
        return m;
    }
    m.lookUpName = true;
    const ZqStation station = ZqStationOf(Config());
    ZqCallRule rule = ZqClassifyCall(call, station.vk, station.ownBaseCall);
    // A call of one character is not judged by its area while it is typed.
    if (rule == ZqCallRule::OutsideArea && Trimmed(m.enteredBase).length() < 2)
        rule = ZqCallRule::Counts;
    // The invalid entry still has lookUpName set, unlike the duplicate above.
    if (rule != ZqCallRule::Counts) {
        m.entryStatus = EntryStatusValue(QsoStatus::Invalid);
        m.entryStatusColour = EntryStatusColour::Warning;
        m.beep = true;
        m.warning = T(rule == ZqCallRule::OutsideArea ? texts::RdWarnOnlyVkZlP2 : texts::ZqWarnOwnCall);
    }
    return m;
}

// Needs no database. The order passed on must be the one ReadZqGrid listed by: 0 with a typed
// call, else the caller's.
void FinishZqGrid(ZqGridModel& m, const ZqGridInput& input, const std::vector<LoggedContact>& shown)
{
    m.cells.reserve(shown.size());
    for (const LoggedContact& c : shown)
        m.cells.push_back(ZqGridCell(c, input.width));
    LayOutGridModel(m, input.rowCount, m.callEntered ? 0 : input.tableOrder);
}

}  // namespace

ZqGridModel ZqGrid(wxSQLite3Database& db, const ZqGridInput& input)
{
    return BuildGridModel(db, input, ReadZqGrid, FinishZqGrid);
}

ZqGridModel ZqGrid(const ZqGridInput& input)
{
    return BuildGridModel(ZqSourceName, __LINE__, input, ReadZqGrid, FinishZqGrid);
}

// The bands must be the list the counts were made with, in the same order, because both are
// matched by position alone.
std::vector<SummaryLine> ZqSummary(const ZqCounts& counts, const std::vector<wxString>& bands,
                                   const wxString& currentBand, const TextWidth& width)
{
    std::vector<SummaryLine> lines;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // A vector that is too short reads as 0. This happens with a typed call, when ReadZqGrid
        // does not fill the counts of an existing log.
        auto at = [](const std::vector<int>& v, std::size_t k) { return k < v.size() ? v[k] : 0; };
        SummaryLine entry{PadFrontToPixels(bands[i], 48, width)};
        for (const std::vector<int>* column : {&counts.contacts, &counts.cw, &counts.phone, &counts.dig})
            AppendSummaryColumn(entry, at(*column, i), 4, 22, width);
        const std::int64_t points = i < counts.bandPoints.size() ? counts.bandPoints[i] : 0;
        AppendSummaryColumn(entry, points, 6, 28, width);
        // The test for an empty band is needed because every text contains the empty string, which
        // would mark all lines as current.
        if (!currentBand.empty() && entry.text.Contains(currentBand)) {
            // ">" in place of the first three characters: the columns move
            // two characters left.
            entry.text = wxT(">") + entry.text.Mid(3);
            for (SummaryCellPlace& cell : entry.cells)
                cell.start -= 2;
            entry.current = true;
        }
        lines.push_back(entry);
    }
    return lines;
}

wxString ZqActivationText(const wxString& ownLocator) { return T(texts::ZqActivationLabel) + ownLocator; }

wxString ZqNameNotice(const wxString& nameAnswer, const wxString& ownLocator)
{
    if (nameAnswer.empty())
        return wxString();
    // The answer is split at semicolons: "QF22;Hilltop;more" gives the locator "QF22" and the name
    // "Hilltop", and the rest is ignored.
    const wxString locator = nameAnswer.BeforeFirst(';');
    const wxString name = nameAnswer.AfterFirst(';').BeforeFirst(';');
    DistBearing db(FieldDayDescriptor().locatorDistance);
    const wxString result = db.DistanceBearing(wxString(), ownLocator, locator, nullptr, wxString());
    return DistBearing::KmDegLine(name, result, locator);
}

wxString ZqDistanceLine(const wxString& call, const wxString& opName, const wxString& locatorField,
                        const wxString& ownLocator)
{
    const wxString locator = GetLocator(locatorField, 0);
    // Here a plain number of kilometres makes no line, although ZqDistanceOf accepts it for the
    // points.
    if (!IsLocator(locator))
        return wxString();
    DistBearing db(FieldDayDescriptor().locatorDistance);
    const wxString result = db.DistanceBearing(wxString(), ownLocator, locator, nullptr, wxString());
    wxString label = Trimmed(call);
    if (!opName.empty())
        label += wxT(", ") + opName;
    return DistBearing::KmDegLine(label, result, locator);
}

wxString ZqScoreText(int qsos, std::int64_t points, bool multiOp, const wxString& band)
{
    // With multiOp the figures must be those of this band alone, as CountContacts makes them.
    if (multiOp)
        return wxString::Format(T(texts::ZqScoreMultiOp), T(texts::ZqScoreBand) + Trimmed(band), qsos,
                                static_cast<int>(points));
    return wxString::Format(T(texts::RdScoreFormat), qsos, static_cast<int>(points));
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatZQCollector(const wxString& choice)
{
    return CountedHoursCollector(
        choice, StatScoring::Points, [](const wxString& band, const wxString& c) { return BandChoicePasses(band, c, 20); },
        ChartPeriod{1, 0, 0, 25});
}

// ---------------------------------------------------------------------------
// Re-score.

void ScanZqCase(ScanTable& table, const ScanContext& context)
{
    // The own call comes from the scan's context and replaces the one in the configuration; the
    // other station settings stay as configured.
    ZqStation station = ZqStationOf(Config());
    station.ownBaseCall = context.ownBaseCall;

    struct Item {
        std::uint64_t station;  // band and base call
        std::size_t row;
        std::uint32_t modeClass;
        std::int64_t minute;
    };
    std::vector<Item> items;
    items.reserve(table.rows.size());
    // The class of each distinct mode is asked once.
    ScanTextIds modes;
    std::unordered_map<std::string, std::uint32_t> classes;
    MemoByIds<std::uint32_t> classOfMode;
    EachCountingContact(
        table,
        [&](const arCall& call) {
            return ZqClassifyCall(call, station.vk, station.ownBaseCall) == ZqCallRule::Counts;
        },
        [&](std::size_t r, std::uint64_t stationOnBand, std::int64_t seconds) {
            const ScanText mode = table.rows[r].mode;
            const std::uint32_t modeClass = classOfMode.Of({modes.Intern(mode)}, [&] {
                return ScanIdOf(classes, std::string(ZqModeClass(TextOf(mode)).utf8_str()));
            });
            // Seconds are rounded down to the minute, the unit the block windows work in.
            items.push_back({stationOnBand, r, modeClass, FloorDiv(seconds, 60)});
        });
    // The contacts of each station on each band together, each station's in
    // time order (one sort instead of a list for each station).
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        // The loop below needs this order: one station on one band in a run, oldest first. In the
        // same minute the lower row number comes first, so the earlier entry counts and the later
        // one is the repeat.
        if (a.station != b.station)
            return a.station < b.station;
        if (a.minute != b.minute)
            return a.minute < b.minute;
        return table.rows[a.row].rowId < table.rows[b.row].rowId;
    });

    // The distance of each locator field is worked out once: a log repeats
    // them many times.
    ScanTextIds names;
    std::vector<std::pair<ZqDistance, ScanText>> distances;  // by the number of the name
    // The points of each distance, mode, band and kind of exchange
    // (portable or not), worked out once.
    ScanTextIds pointsKeys;
    std::vector<ScanText> points;
    std::string key;
    // Pointers into items, which must not grow or be sorted again from here on.
    std::vector<const Item*> counted;  // of one station
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        if (k == 0 || item.station != items[k - 1].station)
            counted.clear();
        ScanRow& row = table.rows[item.row];
        bool repeat = false;
        // Searched from the newest backwards. The times rise, so the first contact outside the
        // window ends the search.
        for (auto it = counted.rbegin(); it != counted.rend(); ++it) {
            if (!InBlockWindow(ZqBlocks, (*it)->minute, item.minute))
                break;
            if ((*it)->modeClass == item.modeClass) {
                repeat = true;
                break;
            }
        }
        if (repeat) {
            row.value[ScanStatus] = "D";
            continue;
        }
        // A repeat never gets here, so it cannot turn a later contact into a repeat.
        counted.push_back(&item);
        bool added = false;
        // The number serves as the index into distances, so the vector must gain one entry exactly
        // when a new name is added.
        const std::uint32_t name = names.Intern(row.name, &added);
        if (added) {
            const ZqDistance d = ZqDistanceOf(TextOf(row.name), station.ownLocator);
            distances.emplace_back(d, table.Keep(d.heading.utf8_str().data()));
        }
        // Taken after emplace_back, which may move the entries and leave an older reference
        // invalid.
        const ZqDistance& d = distances[name].first;
        // The key holds whatever ZqPoints depends on, with the name's number for the distance. The
        // own station's kind is left out because it is the same for the whole scan; a new input to
        // ZqPoints that varies by row must be added here.
        key.assign(reinterpret_cast<const char*>(&name), sizeof name);
        AppendKeyPart(key, row.mode);
        AppendKeyPart(key, row.band);
        key += row.nmbRcvd.view().find('P') != std::string_view::npos ? 'P' : '-';
        const std::uint32_t pointsOf = pointsKeys.Intern(key, &added);
        if (added)
            points.push_back(table.Keep(std::to_string(
                ZqPoints(station.portable, TextOf(row.mode), TextOf(row.band), TextOf(row.nmbRcvd), d.km))));
        row.value[ScanPoints] = points[pointsOf];
        row.value[ScanHeading] = distances[name].second;
        context.Pulse();
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildFieldDay()
{
    // Logging gives the basic descriptor; the assignments below replace or add to its settings.
    ContestDescriptor d = Logging(ZqContestNumber, "ZQ");
    d.review.layout = &ZqReviewLayout;
    d.name = "Tarquell Field Day";
    d.about = {"Tarquell Memorial FD", AboutList::Supported, 213};
    d.times = "01:00, 24h";
    d.entryBoxes = HfOrVhfBoxes(BandsHF, " 40 m ", ModesFive);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatCollectorOf<StatZQCollector>;
    d.referenceDb = ReferenceDbRefresh::NameDb;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    d.scan.ownCase = ScanZqCase;
    d.scan.wait = texts::TtScanWait;
    // ScanZqCase reads the name for the distance and the received number for the P, so both fields
    // must be asked for here.
    d.scan.fields = CallBandModeTime | FieldName | FieldNmbRcvd;
    SetColumns(d.logWindows.columns, {"sql_Heading"});
    SetColumns(d.review.columns, {"sql_Heading"});
    d.logWindows.bandChecks = BandsAll;
    d.logWindows.bandCheckCount = 20;
    d.logWindows.worked = {WorkedBuilder::AllBand, 4};
    d.logWindows.statPanel = StatPanelKind::AllBands;
    d.periodClock = PeriodClock::ThreeHourBlock;
    // True in the first minutes of the hours 1, 4, 7 and so on up to 22: at 04:05, but not at
    // 04:06 or 05:00.
    d.minuteRefresh = {[](int h, int m) { return m <= 5 && h % 3 == 1; }, true, command_texts::RefreshMinute5};
    d.logWindows.tail = LogWindowTail::Distance;
    d.review.output = ReviewOutput::TextLog;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.edit.saver = &ZqSaveEdit;
    d.edit.numbers = EditNumberRule::SerialOrPortable;
    d.edit.nameTip = EditNameTip::LocationName;
    d.edit.lookup = EditLookup::AddName;
    d.edit.distance = EditDistance::OwnLocator;
    d.configPage = ConfigPage::HomeOrPortable;
    d.dbTypeRow = DbTypeRow::Offered;
    d.vhfStationSetup = true;
    // The 2009 running was one week earlier than usual.
    d.calendar.startInYear = [](int year, bool) { return NthSaturday(year, 3, year == 2009 ? 2 : 3); };
    d.entry.received = ReceivedRule::NumberOrPortable;
    d.entry.receivedRefresh = ReceivedRefresh::FirstCharacter;
    d.entry.name = NameRule::Locator;
    d.entry.serialShown = SerialShown::PortableSuffix;
    d.entry.callChangeEmptiesName = true;
    d.entry.vhfRangeLocksEntrySeq = true;
    d.otherContactComment = OtherCommentShown::LocatorAndBearing;
    d.titleCategory = TitleCategory::StationKind;
    d.activation = ActivationDisplay::Label;
    d.recallsLastCallSign = true;
    d.canWorkAgain = CanWorkAgain::Blocks;
    d.readyLogLook = ReadyLogLook::VhfRange;
    d.antennaRelays = true;
    d.xvtrSwitchesRange = true;
    d.logWindows.bandItems = LogBandItems::AllHfVhfOrSelected;
    d.logWindows.workedBearingsNumbered = true;
    d.logWindows.workedExport = true;
    d.logWindows.chartCountsPoints = true;
    d.vkStationByCall = true;
    d.contestRadarSwitch = true;
    d.adifLocators = true;
    return d;
}

}  // namespace

const ContestDescriptor& FieldDayDescriptor()
{
    // Built once at the first call. ZqDistanceOf and LogZQ call this function, so BuildFieldDay
    // may store pointers to such functions but must not run them.
    static const ContestDescriptor described = BuildFieldDay();
    return described;
}
