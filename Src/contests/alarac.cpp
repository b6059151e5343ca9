/*
 * Handles a contest where a station may be worked again on the same band once a repeat window has
 * passed, separately for CW, VoIP and phone. Logging parses the entry, asks about doubtful ones,
 * and stores the contact with a status and with points set by the first letter of the stored name.
 * The live grid shows contacts still inside the window, beside either the typed station's contacts
 * or the band counts. A re-score applies the same rules to the whole log in one sorted pass. Mode
 * groups and name letters serve all three paths, so a change there reaches each of them.
 */
#include "contests/alarac.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_presets.h"
#include "contests/contest_texts.h"
#include "contests/entry_dispatch.h"
#include "contests/grid_read.h"
#include "contests/stat_bins.h"
#include "core/serial_rules.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/ctables.h"
#include "core/entry_keys.h"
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

// The order matters: a position here is the band selection, the slot in the count arrays and the
// row of the summary. AlBandCount, AlDefaultBand and AlEchoLinkIndex must follow any change.
const char* const ALBandList[6] = {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", AlEchoLinkBand};
const char* const ALModeList[5] = {"CW ", "SSB", "AM ", "FM ", AlVoipMode};
const char* const ALWorkedTypeList[3] = {"O", "M", "N"};

namespace {

// The comparison is exact, blanks included, so " 40 m " is found but "40 m" gives -1.
int IndexOf(const std::vector<wxString>& items, const wxString& value)
{
    const auto it = std::find(items.begin(), items.end(), value);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

constexpr int AlBandCount = 6;
constexpr int AlDefaultBand = 1;  // " 40 m "
constexpr int AlSsbMode = 1;
constexpr int AlVoipModeIndex = 4;
constexpr int AlEchoLinkIndex = 5;

int AlBandIndex(const wxString& band)
{
    const int i = BandLabelIndex(ALBandList, AlBandCount, band);
    // An index outside the six bands becomes -1, which callers test before they use it on the
    // count arrays.
    return i < AlBandCount ? i : -1;
}

// sql_iBand: EchoLink has no frequency of its own.
wxString AlBandMHz(const wxString& band)
{
    return band == T(AlEchoLinkBand) ? wxString(wxT("400000")) : BandToMHz(band);
}

}  // namespace

// ---------------------------------------------------------------------------
// Entry controls.

wxString AlCategoryLine(const wxString& category)
{
    if (category == T(texts::AlCategoryMember))
        return T(texts::AlCategoryLineMember);
    if (category == T(texts::AlCategoryNonMember))
        return T(texts::AlCategoryLineNonMember);
    // A category that is neither of the two is shown as it is stored.
    return category;
}

// Fills the boxes from the record and then writes the settled band and mode back, so that record,
// shell and screen agree. The two selections depend on each other and are settled before anything
// is stored from them.
AlSetup AlSetupControls(ContestConfig& record)
{
    AlSetup s;
    for (const char* b : ALBandList)
        s.bands.push_back(T(b));
    for (const char* m : ALModeList)
        s.modes.push_back(T(m));

    s.bandSelection = IndexOf(s.bands, GetField(record.cf_Band));
    // A band from another contest is not in the list. Its mode is dropped as well, and the
    // operator starts on 40 m SSB.
    if (s.bandSelection < 0) {
        s.bandSelection = AlDefaultBand;
        SetField(record.cf_CurMode, wxT("SSB"));
    }
    wxString stored = GetField(record.cf_CurMode);
    // The record keeps three characters of the mode, so the cut VoIP text has to be widened to the
    // full list entry before the search.
    if (stored.Left(3) == wxT("VoI"))
        stored = T(AlVoipMode);
    s.modeSelection = IndexOf(s.modes, stored);
    if (s.modeSelection < 0)
        s.modeSelection = AlSsbMode;
    // VoIP goes with EchoLink, and EchoLink with VoIP.
    if (s.modeSelection == AlVoipModeIndex)
        s.bandSelection = AlEchoLinkIndex;
    // Runs after the VoIP test so that both directions are covered: a stored 20 m with VoIP moves
    // to EchoLink, and a stored EchoLink with SSB moves to VoIP.
    if (s.bandSelection == AlEchoLinkIndex)
        s.modeSelection = AlVoipModeIndex;
    // EchoLink allows a single mode, so there is nothing to choose.
    s.modeBoxEnabled = s.bandSelection != AlEchoLinkIndex;

    SetField(record.cf_Band, s.bands[s.bandSelection]);
    SetField(record.cf_CurMode, s.modes[s.modeSelection].Left(3));
    // Safe to index only because the fallback above has replaced a selection of -1.
    record.cf_BandMode[s.bandSelection] = s.modeSelection;

    s.modeSel = s.modes[s.modeSelection] == wxT("CW ") ? 1 : 0;
    Shell().ContestModeSel = s.modeSel;
    s.sentReport = DefaultReport(s.modeSel);
    s.timeToGoTicked = record.cf_TimeToGo != 0;
    s.infoLine = SerialDisplayText(AlaraDescriptor(), Shell().NextSerial, 0);
    s.categoryLine = AlCategoryLine(GetField(record.cf_Category));
    return s;
}

// ---------------------------------------------------------------------------
// Rules.

// The first letters that put a mode in a group of its own; every other
// mode is phone.
const struct {
    // AlModeGroupOf and ModeGroupCondition both read this table, so a new letter changes the C++
    // test and the SQL test together. A new group also needs a case in AlCount and a slot in
    // ScanAlCase.
    char letter;
    AlModeGroup group;
} AlModeLetters[] = {{'C', AlModeGroup::Cw}, {'V', AlModeGroup::Voip}};

AlModeGroup AlModeGroupOf(const wxString& mode)
{
    for (const auto& m : AlModeLetters)
        if (mode.StartsWith(wxString(m.letter)))
            return m.group;
    return AlModeGroup::Phone;
}

// A member gives 5, a non-member 4 and anyone else 3, doubled on CW: "M" on CW gives 10, "N" on
// SSB 4, and a name without a letter on CW 6.
int AlPoints(wxUniChar category, const wxString& mode)
{
    int points = 3;
    if (category == wxT('M'))
        points = 5;
    else if (category == wxT('N'))
        points = 4;
    return mode == wxT("CW ") ? points * 2 : points;
}

// An empty name gives 0, which matches neither M nor N. Such a contact scores as "anyone else" and
// breaks the OM rule.
wxUniChar AlCategoryLetter(const wxString& storedName) { return storedName.empty() ? wxUniChar(0) : storedName[0]; }

// The stored name begins with the letter that points and the OM rule depend on. A typed prefix
// wins over the worked-type box: "m:Anna" becomes "M:Anna", while "Anna" with the type "O" becomes
// "O: Anna".
wxString AlComposeName(const wxString& nameField, const wxString& workedType)
{
    const wxString name = Trimmed(nameField);
    if (name.length() >= 2 && name[1] == wxT(':'))
        return name.Left(2).Upper() + name.Mid(2);
    return workedType + wxT(": ") + name;
}

bool AlOmStation(const wxString& ownCategory) { return ownCategory.Contains(wxT("OM")); }

// An OM station may work only members and non-members; for every other own category the rule is
// never broken.
bool AlBreaksOmRule(const wxString& ownCategory, const wxString& storedName)
{
    if (!AlOmStation(ownCategory))
        return false;
    const wxUniChar letter = AlCategoryLetter(storedName);
    return letter != wxT('M') && letter != wxT('N');
}

wxString AlDefaultReport(const wxString& mode) { return mode == wxT("CW ") ? wxT("599") : wxT("59"); }

bool AlSentReportValid(const wxString& sent, const wxString& mode)
{
    // The parser expects a report together with a serial, so a fixed "0" is passed along and just
    // the verdict is used.
    return RptSerial(sent, wxT("0"), mode, 3).ok;
}

// Accepts two forms: a number holding report and serial together, or a text with the letter A for
// a station that gives no serial. On failure the error is set and the serial keeps the typed text.
AlReceived AlParseReceived(const wxString& field, const wxString& mode)
{
    AlReceived r;
    r.serial = field;
    // Zero and texts that are not whole numbers skip the serial form. "0" has no A either, so it
    // ends as a refused exchange.
    if (IsInteger(field) && LeadingInteger(field) != 0) {
        const RptSerial parsed(field, mode, 3);
        if (!parsed.ok) {
            r.error = texts::AlErrRcvdNumber;
            return r;
        }
        r.report = parsed.report;
        r.serial = parsed.serial;
    } else if (field.Contains(wxT("A"))) {
        // A report outside the mode's range is replaced, not refused: 75 before the A on SSB
        // becomes "59", and on CW 579 is kept.
        const int n = LeadingInteger(field);
        if (mode == wxT("CW "))
            r.report = n >= 1 && n <= 599 ? wxString::Format(wxT("%3d"), n) : wxString(wxT("599"));
        else
            r.report = n >= 1 && n <= 59 ? wxString::Format(wxT("%2d"), n) : wxString(wxT("59"));
        r.serial = wxT("A");
    } else {
        r.error = texts::AlErrRcvdExchange;
        return r;
    }
    r.ok = true;
    return r;
}

// Judges a stored contact by joining its two columns again and parsing the result. The serial that
// comes back must equal the stored one; otherwise the columns do not describe an exchange that
// could have been typed.
bool AlStoredExchangeValid(const wxString& rptRcvd, const wxString& nmbRcvd, const wxString& mode)
{
    wxString report = rptRcvd;
    report.Trim(true).Trim(false);
    // A refused exchange is stored without a report.
    if (report.empty())
        return false;
    // A report is already known to be there, and the letter form has no serial to compare.
    if (nmbRcvd == wxT("A"))
        return true;
    const AlReceived again = AlParseReceived(report + nmbRcvd, mode);
    return again.ok && again.serial == nmbRcvd;
}

// Takes the last pair of parentheses as the continent: "Australia (Oc)" gives the continent "Oc"
// and the country "Australia " with its blank kept. Without a parenthesis the whole text is the
// country.
AlCountry AlSplitCountry(const wxString& shown)
{
    AlCountry c;
    const size_t open = shown.rfind(wxT('('));
    if (open == wxString::npos) {
        c.country = shown;
        return c;
    }
    const size_t close = shown.rfind(wxT(')'));
    // A closing parenthesis that is missing or stands before the opening one is ignored, and the
    // rest of the text becomes the continent.
    c.continent = close != wxString::npos && close > open ? shown.Mid(open + 1, close - open - 1) : shown.Mid(open + 1);
    c.country = shown.Left(open);
    // A "[/" marks an addition to the country name, which is cut off at the first bracket of the
    // remaining text.
    if (shown.Contains(wxT("[/"))) {
        const size_t bracket = c.country.find(wxT('['));
        if (bracket != wxString::npos)
            c.country = c.country.Left(bracket);
    }
    return c;
}

bool AlWithinRepeat(std::int64_t minuteA, std::int64_t minuteB)
{
    return WithinMinutes(minuteA, minuteB, AlRepeatMinutes);
}

QsoStatus AlJudge(wxSQLite3Database& db, const wxString& homeSign, const wxString& band, const wxString& mode,
                  std::int64_t minute)
{
    // Without a base call or a log there is nothing to repeat, so the contact counts.
    if (homeSign.empty() || !LogTableExists(db))
        return QsoStatus::Counts;
    const AlModeGroup group = AlModeGroupOf(mode);
    for (const LoggedContact& c : StationContacts(db, homeSign, band, MinuteWindowRange(minute, AlRepeatMinutes))) {
        // Only counted contacts can block a new one; a duplicate or invalid contact does not start
        // a window. SSB and FM are one group, so FM soon after SSB is a repeat, but CW is not.
        if (!StatusBlank(c.status) || AlModeGroupOf(c.mode) != group)
            continue;
        const auto at = ContactMinute(c.zDTime);
        // The range handed to the query narrows the read, and this test on whole minutes decides.
        // A contact whose time cannot be read blocks nothing.
        if (at && AlWithinRepeat(*at, minute))
            return QsoStatus::Duplicate;
    }
    return QsoStatus::Counts;
}

namespace {

// The contacts and counted points by band and mode letter, kept with the log.
const KeptGrouping CountsGrouping{
    "al_bands",
    {"sql_Band", "substr(sql_Mode,1,1)"},
    {"1", "CASE WHEN rtrim(ifnull(sql_Status,'')) = '' THEN CAST(sql_Points AS INTEGER) ELSE 0 END"},
};

}  // namespace

std::vector<KeptGrouping> AlFirstGridGroupings() { return {CountsGrouping}; }

// Adds up the kept groups of CountsGrouping. The columns arrive as band, mode letter, number of
// contacts and counted points, so the indexes 0 to 3 below must follow any change to that
// grouping.
AlCounts AlCount(wxSQLite3Database& db, LastKnownKeptGroups* lastKnown)
{
    AlCounts counts;
    ReadKeptGroups(db, CountsGrouping, [&counts](wxSQLite3ResultSet& rows) {
        const int n = rows.GetInt(2);
        const std::int64_t points = rows.GetInt64(3, 0).GetValue();
        // Every contact is added to the number, repeats and invalid ones included, while the
        // grouping has already left their points at 0.
        counts.qsos += n;
        counts.score += points;
        const int band = AlBandIndex(rows.GetAsString(0));
        // A contact on a band outside the list stays in the totals but has no row of its own, so
        // the band rows may add up to less than the totals.
        if (band < 0)
            return;
        switch (AlModeGroupOf(rows.GetAsString(1))) {
        case AlModeGroup::Cw:
            counts.cw[band] += n;
            break;
        case AlModeGroup::Voip:
            counts.voip[band] += n;
            break;
        case AlModeGroup::Phone:
            counts.phone[band] += n;
            break;
        }
        counts.points[band] += points;
    }, lastKnown);
    return counts;
}

wxString AlScoreText(const AlCounts& counts)
{
    return wxString::Format(T(texts::AlScoreFormat), counts.qsos, static_cast<int>(counts.score));
}

// ---------------------------------------------------------------------------
// Log QSO.

AlLogResult LogAL(const EntryFields& entry, const wxString& workedType, const wxString& qsoCountry,
                  const std::function<void(const wxString& line1, const wxString& line2)>& beforeAsk)
{
    AlLogResult r;
    ShellState& shell = Shell();
    // Ends the attempt with nothing stored. The key goes into the result and into the shell, so
    // both name the field that needs the focus.
    auto refuse = [&](int key) {
        r.log.beep = true;
        r.log.pendingKey = key;
        shell.PendingKey = key;
        return r;
    };
    // The first three tests refuse outright, because a contact without a call or a name cannot be
    // stored. Faults found later can be overruled by the operator.
    if (Trimmed(entry.callSign).empty()) {
        r.log.msgLine1 = T(texts::ErrNoCallsign);
        return refuse(keycode::FocusCall);
    }
    EntryCheck callCheck;
    CheckCallSign(entry.callSign, callCheck);
    if (callCheck.Failed()) {
        r.log.msgLine1 = callCheck.msgText1;
        return refuse(callCheck.pendingKey);
    }
    if (Trimmed(entry.nameCmnt).empty()) {
        r.log.msgLine2 = T(texts::AlErrNoName);
        return refuse(keycode::FocusName);
    }

    // Composed before the OM test and reused for the row, so the letter that is judged is the
    // letter that is stored.
    const wxString name = AlComposeName(entry.nameCmnt, workedType);
    const wxString mode = entry.mode.Left(3);
    EntryCheck check;
    wxString sent = entry.exchSent;
    if (!AlSentReportValid(sent, entry.mode)) {
        check.Line1(texts::AlErrSentReport, keycode::FocusSent);
        // The default replaces the bad report only in the row to be stored. The operator learns of
        // it from the yellow field and the question.
        sent = AlDefaultReport(entry.mode);
        r.sentYellow = true;
    }
    // The received exchange is judged whatever the sent report did.
    const AlReceived received = AlParseReceived(entry.nmbRcvd, mode);
    if (!received.ok) {
        check.Line2(received.error, keycode::FocusReceived);
        r.rcvdYellow = true;
    }
    const bool omBroken = AlBreaksOmRule(GetField(Config().cf_Category), name);
    // A bad sent report is left out on purpose: it raises the question but does not cost the
    // contact its points.
    const bool invalid = !received.ok || omBroken;
    if (check.Failed() || omBroken) {
        r.log.msgLine1 = check.msgText1;
        r.log.msgLine2 = omBroken ? T(texts::AlErrOmContact) : check.msgText2;
        r.log.beep = true;
        r.asked = true;
        // Gives the caller the chance to show the two message lines before the question holds up
        // the program.
        if (beforeAsk)
            beforeAsk(r.log.msgLine1, r.log.msgLine2);
        const Answer answer = CurrentAsker().Ask(T(texts::AlSaveQuestion), T(texts::AlSaveCaption),
                                                 AskSaveAnyway | AskIconExclamation);
        if (answer != Answer::Yes) {
            // Nothing stored; the messages say what to mend.
            r.log.pendingKey = check.pendingKey;
            // A break of the OM rule alone sets no key, and a key already waiting in the shell
            // must then not be overwritten with 0.
            if (check.pendingKey != 0)
                shell.PendingKey = check.pendingKey;
            return r;
        }
        // Saved anyway: a bad received exchange or a contact against the OM
        // rule does not count; a defaulted sent report alone keeps it counted.
        r.entryStatus = invalid ? -1 : 0;
    }

    const AlCountry country = AlSplitCountry(qsoCountry);
    const wxString own = Trimmed(GetField(Config().cf_BaseCall));
    LogSteps steps;
    steps.sourceName = AlSourceName;
    // This step and the judging step hold references to local values of this function, so
    // LogContact has to finish with them before it returns.
    steps.build = [&](const EntryFields& e, ContactRow& row) {
        row.Mode = mode;
        row.iBand = AlBandMHz(e.band);
        row.rptSent = sent;
        // The serial is read here and moved on only after the store, so a contact that was not
        // stored does not use up a number. Serial 7 is written as "007".
        row.nmbSent = wxString::Format(wxT("%.03d"), static_cast<int>(Shell().NextSerial));
        row.rptRcvd = received.ok ? received.report : wxString();
        // A refused exchange is kept as typed but with an empty report, and AlStoredExchangeValid
        // relies on that to recognise it later.
        row.nmbRcvd = received.ok ? received.serial : e.nmbRcvd;
        row.Country = country.country;
        row.Contnt = country.continent;
        row.Name = name;
    };
    // Sets status and points together: a counted contact has a blank status and points, every
    // other one has a status and no points. The counts in the grid rely on the blank status.
    steps.judge = [invalid, &own](wxSQLite3Database& db, ContactRow& row) {
        QsoStatus status = QsoStatus::Invalid;
        // Working oneself is no contact.
        if (!invalid && !IsOwnBaseCall(arCall(row.callSign), own)) {
            const auto minute = ContactMinute(row.zDTime);
            // Without a readable time no window can be tested, so the contact counts.
            status = minute ? AlJudge(db, row.homeSign, row.Band, row.Mode, *minute) : QsoStatus::Counts;
        }
        const bool counts = status == QsoStatus::Counts;
        row.Status = counts ? wxString() : StatusText(status);
        row.Points = counts ? wxString::Format(wxT("%d"), AlPoints(AlCategoryLetter(row.Name), row.Mode)) : wxString();
    };
    steps.countsQso = true;
    steps.clearsName = true;
    steps.resetsSent = true;
    r.log = LogContact(AlaraDescriptor(), entry, steps);
    // The screen is told the next serial and loses its yellow marks only when the row is really in
    // the log. Otherwise the serial and the marks stay for another try.
    if (r.log.stored) {
        shell.NextSerial = SerialAfter(shell.NextSerial);
        r.serialText = SerialDisplayText(AlaraDescriptor(), shell.NextSerial, 0);
        r.sentYellow = false;
        r.rcvdYellow = false;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Live grid.

Colours AlModeColours(const wxString& mode)
{
    Colours c;
    if (mode == wxT("FM "))
        c.background = LightGreenColour;
    else if (mode == wxT("CW "))
        c.background = CyanColour;
    else if (mode == T(AlVoipMode))
        c.background = PinkColour;
    return c;
}

GridCell AlGridCell(const LoggedContact& contact, const AlGridInput& input, const CallColumn& callColumn)
{
    GridCell cell;
    wxString text = callColumn(contact.callSign);
    const auto minute = ContactMinute(contact.zDTime);
    if (input.timeToGo && minute) {
        // Minutes until the station may be worked again.
        const std::int64_t left = 60 - (MinuteOfUtc(input.now) - *minute);
        text += wxString::Format(wxT("-%.02d:%.02d"), static_cast<int>(left / 60), static_cast<int>(left % 60));
    } else {
        text += minute && IsSundayMinute(*minute) ? wxT("+") : wxT("  ");
        text += contact.zDTime.Mid(11, 5);
    }
    // The serials right-aligned in three places ("%3s"), longer ones whole.
    for (const wxString* serial : {&contact.nmbSent, &contact.nmbRcvd}) {
        text += wxT("     ");
        // A serial of "7" gets two more blanks after the five, and "1234" gets none, so it is
        // widened past the column and not cut.
        if (serial->length() < 3)
            text.append(3 - serial->length(), wxT(' '));
        text += *serial;
    }
    cell.text = text;
    // VoIP pink; CW and FM, and the status, as every contest colours them.
    if (contact.mode.StartsWith(wxT("V")))
        cell.background = PinkColour;
    ColourCellByModeAndStatus(cell, contact.mode, contact.status);
    cell.seq = contact.seq;
    return cell;
}

namespace {

// The rows of a mode group (AlModeGroupOf), as a condition on the log:
// their first letter is one of the group's, or none of the letters.
RowCondition ModeGroupCondition(AlModeGroup group)
{
    wxString own, all;
    for (const auto& m : AlModeLetters) {
        const wxString letter = wxString::Format(wxT("'%c'"), m.letter);
        all += (all.empty() ? wxT("") : wxT(", ")) + letter;
        if (m.group == group)
            own += (own.empty() ? wxT("") : wxT(", ")) + letter;
    }
    // For CW this gives IN ('C'). The letters come from the constant table above, so they can
    // stand in the text without bound values.
    if (!own.empty())
        return {wxT("substr(sql_Mode, 1, 1) IN (") + own + wxT(")"), {}};
    // Phone has no letter and takes whatever is left, NOT IN ('C', 'V'). The coalesce is needed
    // because in SQL a NULL mode would make the condition NULL and drop the row, while
    // AlModeGroupOf calls an empty mode phone.
    return {wxT("substr(coalesce(sql_Mode, ''), 1, 1) NOT IN (") + all + wxT(")"), {}};
}

// Reads what the grid shows; the cells, which measure text, are made after
// the database is given back.
AlGridModel ReadAlGrid(wxSQLite3Database& db, const AlGridInput& input, std::vector<LoggedContact>& shown)
{
    AlGridModel m;
    const arCall call(Trimmed(input.callText));
    m.callEntered = !call.IsEmpty();
    m.enteredBase = call.GetBaseCall();
    m.modeColours = AlModeColours(input.mode);
    const std::int64_t now = MinuteOfUtc(input.now);
    const TimeRange recent = MinuteWindowRange(now, AlRepeatMinutes);
    const bool haveLog = LogTableExists(db);

    // The contacts of the repeat period (while a call is typed, in the mode
    // group of the typed mode).
    const bool typing = m.callEntered;
    const AlModeGroup group = AlModeGroupOf(input.mode);
    // The final test on each contact that was read. Without a typed call all modes are shown,
    // because no group has been chosen yet.
    const auto keep = [now, typing, group](const LoggedContact& c) {
        const auto minute = ContactMinute(c.zDTime);
        return minute && AlWithinRepeat(*minute, now) && (!typing || AlModeGroupOf(c.mode) == group);
    };
    // With a typed call the base call and the mode condition narrow the read; without one both are
    // empty and the whole band is read for the period.
    if (haveLog)
        ReadBandGridWindow(db, m, input, input.band, recent, m.callEntered ? m.enteredBase : wxString(), keep, shown,
                           AlSourceName,
                           [input, callColumn = CallColumn(input.width, texts::AlGridCallTemplate)](
                               const LoggedContact& c) { return AlGridCell(c, input, callColumn); },
                           typing ? ModeGroupCondition(group) : RowCondition());
    // The contacts of the typed station and the band counts exclude each other, so only the one to
    // be shown is read.
    if (haveLog && m.callEntered)
        m.otherContacts = ContactsOfStation(db, m.enteredBase);
    else if (haveLog)
        m.counts = AlCount(db, input.lastKnown);

    // The same judge as in Log QSO, asked for the current minute, so the operator sees a repeat
    // before trying to log it.
    const QsoStatus status =
        m.callEntered ? AlJudge(db, m.enteredBase, input.band, input.mode, now) : QsoStatus::Counts;
    m.entryStatus = EntryStatusValue(status);
    if (status == QsoStatus::Duplicate) {
        m.entryStatusColour = EntryStatusColour::Duplicate;
        m.beep = true;
    } else if (m.callEntered) {
        // Reached only when the contact is no repeat, so a duplicate keeps its own colour and is
        // not hidden by the OM warning.
        m.lookUpName = true;
        // The OM rule by the letter the contact would be stored with.
        if (AlBreaksOmRule(GetField(Config().cf_Category), AlComposeName(input.nameText, input.workedType))) {
            m.entryError = true;
            m.warning = T(texts::AlErrOmContact);
            m.entryStatusColour = EntryStatusColour::Warning;
            m.beep = true;
        }
    }
    if (!m.callEntered) {
        m.showScore = true;
        m.scoreText = AlScoreText(m.counts);
    }
    return m;
}

// The second half of the build: it needs only the contacts already read and no database, so slow
// text measuring does not hold the log.
void FinishAlGrid(AlGridModel& m, const AlGridInput& input, const std::vector<LoggedContact>& shown)
{
    const CallColumn callColumn(input.width, texts::AlGridCallTemplate);
    for (const LoggedContact& c : shown)
        m.cells.push_back(AlGridCell(c, input, callColumn));
    LayOutGridModel(m, input.rowCount, input.tableOrder);
}

}  // namespace

// Uses the database the caller has open. The overload below has none and passes its source name
// and line instead; both run the same two steps.
AlGridModel AlGrid(wxSQLite3Database& db, const AlGridInput& input)
{
    return BuildGridModel(db, input, ReadAlGrid, FinishAlGrid);
}

AlGridModel AlGrid(const AlGridInput& input)
{
    return BuildGridModel(AlSourceName, __LINE__, input, ReadAlGrid, FinishAlGrid);
}

std::vector<SummaryLine> AlSummary(const AlCounts& counts, const wxString& currentBand, const TextWidth& width)
{
    const TextWidth& w = width ? width : TextWidth(CharacterWidth);
    std::vector<SummaryLine> lines;
    for (int i = 0; i < AlBandCount; ++i) {
        SummaryLine line;
        wxString band = T(ALBandList[i]);
        // The current band may be given without the label's blanks, since it only has to be part
        // of the label. An empty one is excluded because every text contains it.
        line.current = !currentBand.empty() && band.Contains(currentBand);
        if (line.current)
            band.Prepend(wxT("=>"));
        // The marker stays first; the blanks go after it.
        for (int guard = 0; w(band) < 45 && guard < 64; ++guard) {
            if (line.current)
                band.insert(2, wxT(" "));
            else
                band.Prepend(wxT(" "));
        }
        line.text = band;
        // The four values follow the order of the summary's columns: CW, phone, VoIP and points.
        for (const std::int64_t n : {static_cast<std::int64_t>(counts.cw[i]), static_cast<std::int64_t>(counts.phone[i]),
                                     static_cast<std::int64_t>(counts.voip[i]), counts.points[i]})
            AppendSummaryColumn(line, n, 4, 30, width);
        lines.push_back(line);
    }
    return lines;
}

// ---------------------------------------------------------------------------
// Statistics.

std::unique_ptr<StatCollector> StatALCollector(const wxString& choice)
{
    return CountedHoursCollector(
        choice, StatScoring::Points, [](const wxString& band, const wxString& c) { return BandChoicePasses(band, c, 0); },
        ChartPeriod{6, 0, 0, 30});
}

// ---------------------------------------------------------------------------
// Re-score.

void ScanAlCase(ScanTable& table, const ScanContext& context)
{
    const wxString ownCategory = GetField(Config().cf_Category);
    // The rules are asked once for each distinct text: a log repeats its
    // modes, exchanges, letters and calls many times.
    // The station of each call text: the number of its base call, or
    // NoStation for a call without one.
    constexpr std::uint32_t NoStation = UINT32_MAX;
    // Each distinct text gets a number, and `added` tells when it is new. The vectors below are
    // indexed by those numbers, so each new text must push exactly one entry to every vector that
    // belongs to it.
    ScanTextIds calls(table.rows.size() / 2), stations(table.rows.size() / 2), bands, exchanges;
    std::vector<std::uint32_t> stationOfCall;
    stationOfCall.reserve(table.rows.size());
    std::vector<bool> ownCall;  // by call: the own station's
    ownCall.reserve(table.rows.size());
    const std::string ownBase(Trimmed(context.ownBaseCall).utf8_str());
    std::vector<bool> exchangeValid;  // by mode, report and serial
    // The keys are views of the rows' mode texts, so rows must not be added, removed or changed in
    // mode while the scan runs.
    std::unordered_map<std::string_view, AlModeGroup> groups;  // by mode
    std::unordered_map<std::string, ScanText> points;  // by letter and mode
    // One slot for each possible first byte of a name: -1 means not asked yet, 1 that the rule is
    // broken, 0 that it is kept.
    int breaksOm[256];
    std::fill(std::begin(breaksOm), std::end(breaksOm), -1);
    auto letterOf = [](std::string_view name) { return std::string(name.substr(0, 1)); };

    struct Item {
        std::size_t row;
        AlModeGroup group;
        std::optional<std::int64_t> minute;
        std::uint64_t station;  // band and base call
    };
    // The contacts that may count, of each station on each band together
    // (one sort instead of a list for each station).
    std::vector<Item> items;
    items.reserve(table.rows.size());
    std::uint32_t ownRows = 0;  // a call without a base call is a station of its own
    std::string exchange;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        ScanRow& row = table.rows[r];
        if (!row.selected)
            continue;
        // The cast to unsigned keeps a byte above 127 from becoming a negative index.
        const unsigned char first = row.name.empty() ? 0 : static_cast<unsigned char>(row.name[0]);
        int& om = breaksOm[first];
        if (om < 0)
            om = AlBreaksOmRule(ownCategory, wxString::FromUTF8(letterOf(row.name))) ? 1 : 0;
        exchange.clear();
        AppendKeyPart(exchange, row.mode);
        AppendKeyPart(exchange, row.rptRcvd);
        AppendKeyPart(exchange, row.nmbRcvd);
        bool added = false;
        // Mode, report and serial decide the verdict together, so the three form one key and the
        // parser runs once for each combination.
        const std::uint32_t exchangeId = exchanges.Intern(exchange, &added);
        if (added)
            exchangeValid.push_back(
                AlStoredExchangeValid(TextOf(row.rptRcvd), TextOf(row.nmbRcvd), TextOf(row.mode)));
        // A refused row gets its status here and does not enter `items`, so it cannot make a later
        // contact a repeat.
        if (om != 0 || !exchangeValid[exchangeId]) {
            row.value[ScanStatus] = "I";
            context.Pulse();
            continue;
        }
        const std::uint32_t call = calls.Intern(row.callSign, &added);
        if (added) {
            const std::string base(arCall(TextOf(row.callSign)).GetBaseCall().utf8_str());
            // Different call texts can share a base call, such as a portable form and the plain
            // one. They get the same station number and so repeat each other.
            stationOfCall.push_back(base.empty() ? NoStation : stations.Intern(base));
            ownCall.push_back(!ownBase.empty() && base == ownBase);
        }
        // Matches the store, where a contact with the own base call is invalid as well.
        if (ownCall[call]) {
            row.value[ScanStatus] = "I";
            context.Pulse();
            continue;
        }
        auto group = groups.find(row.mode);
        if (group == groups.end())
            group = groups.emplace(row.mode, AlModeGroupOf(TextOf(row.mode))).first;
        const std::uint32_t band = bands.Intern(row.band);
        // A call without a base call is no station: it repeats nothing, as
        // at the store.
        const std::uint32_t station = stationOfCall[call] == NoStation
                                          ? static_cast<std::uint32_t>(0x80000000u | ownRows++)
                                          : stationOfCall[call];
        // The band takes the upper 32 bits and the station the lower: band 2 with station 5 gives
        // 0x0000000200000005. Equal keys therefore mean the same station on the same band.
        items.push_back({r, group->second, ContactMinute(row.zDTime.data(), row.zDTime.size()),
                         (static_cast<std::uint64_t>(band) << 32) | station});
    }

    // Each station's contacts in time order; a contact whose time cannot be
    // read goes last and never lies inside a window.
    std::sort(items.begin(), items.end(), [&](const Item& x, const Item& y) {
        return StationTimeBefore(x.station, x.minute, table.rows[x.row].rowId, y.station, y.minute,
                                 table.rows[y.row].rowId);
    });
    // The last counted contact of each group of modes.
    std::optional<std::int64_t> counted[3];
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        // A new station or band starts with no counted contact in any group; without the reset the
        // last time of the previous station would carry over.
        if (k == 0 || item.station != items[k - 1].station)
            for (auto& last : counted)
                last.reset();
        {
            ScanRow& row = table.rows[item.row];
            std::optional<std::int64_t>& last = counted[static_cast<int>(item.group)];
            // Measured from the last counted contact, not from the last repeat. With a window of
            // 60 minutes, contacts at 0, 40 and 70 minutes are counted, duplicate and counted,
            // because the one at 40 does not move `last`.
            if (item.minute && last && AlWithinRepeat(*last, *item.minute)) {
                row.value[ScanStatus] = "D";
            } else {
                // A contact without a readable time still gets points but leaves the window as it
                // was.
                if (item.minute)
                    last = item.minute;
                const std::string letter = letterOf(row.name);
                // Points depend on nothing but letter and mode, so the text is made once for each
                // pair. The line break keeps the two parts of the key apart.
                const std::string pointsKey = letter + '\n' + row.mode;
                auto p = points.find(pointsKey);
                if (p == points.end()) {
                    const wxString name = wxString::FromUTF8(letter);
                    // The to_string result is a temporary, so table.Keep takes it over before the
                    // rows share it.
                    p = points
                            .emplace(pointsKey,
                                     table.Keep(std::to_string(AlPoints(AlCategoryLetter(name), TextOf(row.mode)))))
                            .first;
                }
                row.value[ScanPoints] = p->second;
            }
            context.Pulse();
        }
    }
}

// ---------------------------------------------------------------------------
// The descriptor.

namespace {

ContestDescriptor BuildAlara()
{
    ContestDescriptor d = Logging(AlContestNumber, "AL");
    d.review.layout = &AlReviewLayout;
    d.name = "ALARA";
    d.about = {"ALARA", AboutList::Supported, 293};
    d.times = "06:00, 24h";
    d.submission = {"ALARA", "ALARA", SubmitDialogKind::Email};
    d.entryBoxes = Boxes(BandsHF, nullptr, ModesFive);
    d.ownOutputDialog = true;
    d.logWindows.statCollector = StatCollectorOf<StatALCollector>;
    d.prefixCheckLabel = "VK";
    d.sendsSerials = true;
    // The grouping that AlCount reads, so the first grid and later ones use the same kept counts.
    d.firstGridGroupings = AlFirstGridGroupings;
    // Goes with the 60 in AlGridCell's countdown; the two have to be changed together.
    d.repeatWindowMinutes = 60;
    d.scan.ownCase = ScanAlCase;
    // Names the columns ScanAlCase reads. A rule that looks at another column needs its field
    // added here.
    d.scan.fields = CallBandModeTime | FieldName | FieldRptRcvd | FieldNmbRcvd;
    d.logWindows.worked = {WorkedBuilder::Hf, 6};
    d.logWindows.tail = LogWindowTail::Name150;
    d.review.output = ReviewOutput::TextLog;
    d.review.orderKeepsCursor = true;
    d.review.outputRefill = OutputRefill::NoCursor;
    d.review.editCategoryFollowsFilter = true;
    d.edit.saver = &AlSaveEdit;
    d.edit.countryRefresh = EditCountryRefresh::RebuildKeeping;
    d.edit.nameTip = EditNameTip::MemberName;
    d.edit.lookup = EditLookup::AddPrefix;
    d.configPage = ConfigPage::CategoryOnly;
    // The event lies on a Saturday near the end of August, found from the year alone; the mode
    // plays no part.
    d.calendar.startInYear = [](int year, bool) { return SaturdayBefore(year, 8, 31); };
    d.calendar.startKeptDays = 30;
    d.entry.received = ReceivedRule::ReportAndThree;
    d.entry.name = NameRule::CategoryLetter;
    d.entry.callChangeEmptiesName = true;
    d.entry.receivedEnterGoesToName = true;
    d.entry.bandStepMode = BandStepMode::EchoLink;
    d.titleCategory = TitleCategory::Membership;
    d.clearPicksWorkedType = true;
    d.logWindows.statHeading = StatHeading::Points;
    d.logWindows.chartCountsPoints = true;
    return d;
}

}  // namespace

const ContestDescriptor& AlaraDescriptor()
{
    static const ContestDescriptor described = BuildAlara();
    return described;
}
