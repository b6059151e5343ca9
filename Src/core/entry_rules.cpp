/*
 * Turns the operator's raw text, caret and focus into a result for the window to show: corrected
 * text with its caret and bell, warnings, refresh names, the next focus or a display string. A
 * field edit works on a copy of the text and, where it changes the field, ends in Written, which
 * marks the text for writing and holds the caret inside it. EditReceived branches on the contest's
 * ReceivedRule and hands points and shires to helpers of their own. StoreModeReport alone changes
 * state, in the record and the shell.
 */
#include "core/entry_rules.h"

#include "core/arcall.h"
#include "core/globls.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "core/entry_texts.h"

#include <algorithm>
#include <climits>

namespace {

bool IsAsciiLetter(wxUniChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

long Clamp(long position, const wxString& text)
{
    return std::max(0L, std::min(position, static_cast<long>(text.length())));
}

FieldEdit Written(const wxString& text, long insertion, bool bell = false)
{
    FieldEdit e;
    e.write = true;
    e.text = text;
    // Callers may pass a caret moved one to the left, even -1 from 0; the clamp brings it back
    // into the text.
    e.insertion = Clamp(insertion, text);
    e.bell = bell;
    return e;
}

// A text longer than `limit` loses the characters just typed (those before
// the caret) and rings the bell; nothing typed earlier is dropped.
bool RefuseBeyond(wxString& text, long& insertion, size_t limit)
{
    if (text.length() <= limit)
        return false;
    const size_t excess = text.length() - limit;
    const size_t caret = static_cast<size_t>(Clamp(insertion, text));
    // With limit 5, "59X001" and the caret at 3 is one character too long, so position 2 goes,
    // leaving "59001" and the caret at 2. When fewer characters than the excess stand before the
    // caret, the cut starts at 0.
    const size_t from = caret >= excess ? caret - excess : 0;
    text.Remove(from, excess);
    insertion = static_cast<long>(from);
    return true;
}

// The received points are a number of up to 4 digits with at most
// one "Q", "P" or "M" (a mobile, portable for the score) before or after it.
// Empty optional: nothing to write.
ReceivedEdit PointsReceived(const wxString& upper, long insertion)
{
    ReceivedEdit r;
    wxString v = Trimmed(upper);
    // A blank field returns with write false and keeps what it shows; Last() below needs at least
    // one character.
    if (v.empty())
        return r;

    const wxUniChar last = v.Last();
    const int qs = CountChar(v, 'Q');
    const int ps = CountChar(v, 'P') + CountChar(v, 'M');
    const bool badLast = !IsAsciiDigit(last) && last != 'Q' && last != 'P' && last != 'M';
    // "12QP" holds a Q and a P together, so its last character goes, leaving "12Q" and a bell.
    if (badLast || qs > 1 || ps > 1 || (qs == 1 && ps > 0) || (ps == 1 && qs > 0)) {
        v.RemoveLast();
        r.field = Written(v, insertion - 1, true);
        return r;
    }

    wxString lead = wxT(" ");
    wxString tail = wxT(" ");
    size_t limit = 4;
    if (IsAllDigits(v)) {
        // lead and tail stay blank
    } else if (IsAsciiLetter(v[0])) {
        lead = wxString(v[0]);
        v.Remove(0, 1);
    } else {
        size_t digits = 0;
        while (digits < v.length() && IsAsciiDigit(v[digits]))
            ++digits;
        // The text is not all digits here, so a character stands at this index. "12Q3" gives the
        // tail "Q" and keeps "12"; what follows the letter is dropped without a bell, because the
        // limit becomes the digit count.
        tail = wxString(v[digits]);
        v.Truncate(digits);
        limit = digits;
    }
    bool bell = false;
    if (v.length() > limit) {
        v.RemoveLast();
        bell = true;
    }
    wxString result = lead + v + tail;
    result.Trim(true).Trim(false);
    result.MakeUpper();
    r.field = Written(result, static_cast<long>(result.length()), bell);
    return r;
}

// Shires: a VK station sends its report and shire, any other station its
// report and CQ zone.  Warnings only; the text stays.
void ShiresReceived(const ReceivedContext& c, wxString& v, long& insertion, bool& bell, ReceivedEdit& r)
{
    // Set on every edit, so a warning from the edit before disappears once the text raises none.
    r.setMsgLine1 = true;
    r.msgLine1.clear();
    r.clearMsgLine2 = true;

    const int length = ReportLength(c.modeSel);
    bell = RefuseBeyond(v, insertion, static_cast<size_t>(ReceivedLimit(ReceivedRule::ShireOrZone, c.modeSel, 0)));

    if (c.callIsVk) {
        v.Trim(true);
        wxString report;
        wxString rest;
        // A bare number from a VK station lacks the shire: "59" warns of that in phone, while for
        // "60" the invalid-report warning below replaces it.
        if (IsInteger(v)) {
            r.msgLine1 = texts::WarnShireRequired;
            report = v;
        } else {
            size_t digits = 0;
            while (digits < v.length() && IsAsciiDigit(v[digits]))
                ++digits;
            report = v.Left(digits);
            rest = v.Mid(digits);
        }
        if (!report.empty()) {
            const int highest = length == 3 ? 599 : 59;
            // In phone "5AB" has one report digit where two are needed, so it warns. A short
            // report with nothing after it keeps the shire warning instead.
            if (!rest.empty() && static_cast<int>(report.length()) < length)
                r.msgLine1 = texts::WarnInvalidReport;
            else if (LeadingInteger(v) > highest)
                r.msgLine1 = texts::WarnInvalidReport;
        }
        return;
    }

    if (!IsInteger(v)) {
        r.msgLine1 = texts::WarnZoneRequired;
        return;
    }
    // Two digits may be a zone alone or the start of a report, so 1 to 40 raises nothing, 41 to 59
    // gets the zone warning, and "75" fits neither. In CW "59" therefore warns until the third
    // digit of "599" is typed.
    if (v.length() == 2) {
        const int value = LeadingInteger(v);
        if (value >= 41 && value <= 59)
            r.msgLine1 = texts::WarnInvalidZone;
        else if (value < 1 || value > 59)
            r.msgLine1 = texts::WarnInvalidReportOrZone;
    } else if (static_cast<int>(v.length()) > length) {
        // In phone "5914" splits into report 59 and zone 14; "5941" gets the zone warning, since
        // the zone is checked before the report.
        const int zone = LeadingInteger(v.Mid(length));
        const int report = LeadingInteger(v.Left(length));
        const int highest = length == 3 ? 599 : 59;
        if (zone <= 0 || zone > 40)
            r.msgLine1 = texts::WarnInvalidZone;
        else if (report <= 0 || report > highest)
            r.msgLine1 = texts::WarnInvalidReport;
    }
}

}  // namespace

// ---------------------------------------------------------------------------

int ReportLength(int modeSel) { return modeSel == 1 ? 3 : 2; }

wxString DefaultReport(int modeSel) { return modeSel == 1 ? wxT("599") : wxT("59"); }

bool IsThreeDigitMode(const wxString& modeLabel)
{
    // The blank in "CW " counts: a label of just "CW" would get the two-digit report.
    return modeLabel == wxT("CW ") || modeLabel == wxT("DIG");
}

ModeReport ReportForMode(const wxString& modeLabel)
{
    // "CW " gives curMode "CW ", modeSel 1 and "599"; an empty label goes the way of "SSB", with 0
    // and "59".
    const wxString label = modeLabel.empty() ? wxString(wxT("SSB")) : modeLabel;
    ModeReport m;
    m.curMode = label.Left(3);
    m.modeSel = IsThreeDigitMode(label) ? 1 : 0;
    m.report = DefaultReport(m.modeSel);
    return m;
}

void StoreModeReport(const ModeReport& report)
{
    SetField(Config().cf_CurMode, report.curMode);
    Shell().ContestModeSel = report.modeSel;
}

// ---------------------------------------------------------------------------

FieldEdit FilterCallSign(const wxString& typed, long insertion)
{
    wxString t = Trimmed(typed);
    long p = insertion;
    bool bell = false;
    if (!t.empty()) {
        const wxUniChar last = t.Last();
        // "VK3-" with the caret at 4 becomes "VK3" with the caret at 3.
        if (!IsAsciiLetter(last) && !IsAsciiDigit(last) && last != '/') {
            t.RemoveLast();
            --p;
            bell = true;
        }
    }
    return Written(t.Upper(), p, bell);
}

wxString CallWithPrefix(const wxString& call, const wxString& prefixLabel)
{
    if (prefixLabel.empty() || IsPossibleCallSign(call))
        return call;
    // The test looks at the part before the '/', but the prefix goes before the whole text, so a
    // "/P" is kept. "123" fails at its 2, and a lone digit fails the length test.
    const wxString home = call.BeforeFirst(wxT('/'));
    if (home.length() < 2 || !IsAsciiDigit(home[0]))
        return call;
    for (size_t i = 1; i < home.length(); ++i)
        if (!IsAsciiLetter(home[i]))
            return call;
    return prefixLabel + call;
}

bool CallChangeEmptiesName(const EntryRules& rules, bool hasBandRangeBox, int bandRangeSelection)
{
    if (!rules.callChangeEmptiesName)
        return false;
    return !(hasBandRangeBox && bandRangeSelection == 0);
}

FieldEdit CutSentReport(const EntryRules& rules, const wxString& typed, long insertion, int modeSel)
{
    if (rules.sentReportFree) {
        FieldEdit e;
        e.text = typed;
        e.insertion = insertion;
        return e;
    }
    return Written(typed.Left(ReportLength(modeSel)), insertion);
}

// ---------------------------------------------------------------------------

ReceivedContext MakeReceivedContext(int contest, bool takesShires, int modeSel, const ContestConfig& record,
                                    const wxString& callText)
{
    ReceivedContext c;
    c.contest = contest;
    c.modeSel = modeSel;
    c.arrlSide = record.cf_ArrlSide;
    c.spStn = record.cf_SpStn;
    c.russianStn = record.cf_RussianStn;
    // The call is examined for shires only; otherwise callIsVk stays false, which ShiresReceived
    // takes as the zone exchange.
    if (takesShires)
        c.callIsVk = arCall(callText).IsVk();
    return c;
}

int ReceivedLimit(ReceivedRule rule, int modeSel, std::int32_t arrlSide)
{
    const int report = ReportLength(modeSel);
    switch (rule) {
    case ReceivedRule::Three:
        return 3;
    case ReceivedRule::ReportAndTwo:
        return report + 2;
    case ReceivedRule::ReportAndThree:
        // One key more than the exchange: a text that long is no exchange
        // of the mode and stays for Log QSO to refuse, where a field cut to
        // the exchange's length could read as another one (a three-digit
        // report in phone, "579013", as report 57 and serial 901).
        return report + 4;
    case ReceivedRule::ReportAndFour:
        return report + 4;
    case ReceivedRule::ReportAndEight:
        return report + 8;
    case ReceivedRule::ReportAndThreeOrFour:
        return report + (arrlSide != 0 ? 4 : 3);
    case ReceivedRule::ShireOrZone:
        return report + 3;  // a shire code has three characters, a CQ zone two
    case ReceivedRule::Free:
    case ReceivedRule::Untouched:
    case ReceivedRule::Points:
    case ReceivedRule::NumberOrPortable:
        break;
    }
    // Here 0 means that no length limit applies, not an empty field. EditReceived must keep these
    // rules away from RefuseBeyond, which would then remove the whole text.
    return 0;
}

ReceivedEdit EditReceived(const EntryRules& rules, const ReceivedContext& c, const wxString& typed,
                          long insertion)
{
    ReceivedEdit r;
    if (rules.received == ReceivedRule::Untouched)
        return r;
    wxString v = typed.Upper();
    long p = insertion;
    // Points leaves before the refresh switch, so it neither asks for a refresh nor clears the
    // second message line, whatever receivedRefresh says.
    if (rules.received == ReceivedRule::Points)
        return PointsReceived(v, p);

    bool bell = false;
    if (rules.received == ReceivedRule::ShireOrZone) {
        ShiresReceived(c, v, p, bell, r);
    } else if (rules.received == ReceivedRule::NumberOrPortable) {
        const wxString trimmed = Trimmed(v);
        // "12X" becomes "12" with a bell, while a P or M anywhere lets the text stand. Blank text
        // is let through, as RemoveLast needs a character.
        if (v.Find('P') == wxNOT_FOUND && v.Find('M') == wxNOT_FOUND && !trimmed.empty() &&
            !IsInteger(trimmed)) {
            v = trimmed;
            v.RemoveLast();
            p = static_cast<long>(v.length());
            bell = true;
        }
        r.focusReceived = true;
    } else if (rules.received != ReceivedRule::Free) {
        bell = RefuseBeyond(v, p, static_cast<size_t>(ReceivedLimit(rules.received, c.modeSel, c.arrlSide)));
    }
    r.field = Written(v, p, bell);
    r.clearMsgLine2 = true;

    switch (rules.receivedRefresh) {
    case ReceivedRefresh::FirstCharacter:
        if (v.length() == 1)
            r.refresh = texts::RefreshNmbRcvdRdc;
        break;
    case ReceivedRefresh::ArrlHomeSide:
        if (c.arrlSide == 0)
            r.refresh = texts::RefreshNmbRcvdArrl;
        break;
    case ReceivedRefresh::Arrl10:
        r.refresh = texts::RefreshNmbRcvdArrl10;
        break;
    case ReceivedRefresh::PolishSide:
        if (c.spStn == 0)
            r.refresh = texts::RefreshNmbRcvdSpdx;
        break;
    case ReceivedRefresh::RussianSide:
        if (c.russianStn == 0)
            r.refresh = texts::RefreshNmbRcvdUadx;
        break;
    case ReceivedRefresh::Always:
        r.refresh = texts::RefreshNmbRcvdDflt;
        break;
    }
    return r;
}

// ---------------------------------------------------------------------------

NameEdit EditNameComment(const EntryRules& rules, const wxString& typed, long insertion)
{
    NameEdit n;
    wxString v = typed;
    long p = insertion;

    if (rules.name == NameRule::Locator) {
        n.dropBearing = true;
        n.refresh = texts::RefreshNameLocator;
    }
    if (rules.name == NameRule::CategoryLetter) {
        // The search two branches below tells capitals from small letters. A typed "m" is written
        // back as "M" here, so the blank typed next finds "M ".
        if (v.length() == 1) {
            v.MakeUpper();
        } else if (v.length() <= 4 && v.Find(':') != wxNOT_FOUND) {
            v.MakeUpper();
        } else if (v.length() == 2 && wxString(wxT("O M N ")).Find(v) != wxNOT_FOUND) {
            // "M " with the caret at 2 loses the blank at index 1, selects "M" and becomes "M: "
            // with the caret at 3. A blank typed before the letter, " M" with the caret at 1,
            // loses index 0 instead.
            const size_t at = (p >= 1 && p <= 2) ? static_cast<size_t>(p - 1) : 1;
            v.Remove(at, 1);
            n.selectWorkedType = true;
            n.workedType = v;
            v += wxT(": ");
            p += 1;
        }
        n.refresh = texts::RefreshNameCategory;
        n.refreshAll = true;
        n.focusBack = true;
    }
    n.field = Written(v.Left(static_cast<size_t>(rules.nameLength)), p);
    return n;
}

PowerEdit EditTxPower(const wxString& typed, long insertion)
{
    PowerEdit e;
    wxString t = typed;
    // "12345" is cut to "1234" with a bell. An accepted text is returned with write false, so the
    // field is not written again.
    if (!IsInteger(t) || t.length() > 4) {
        if (!t.empty())
            t.RemoveLast();
        e.field = Written(t, insertion - 1, true);
    } else {
        e.field.text = t;
        e.field.insertion = insertion;
    }
    // Read after the cut, so "12a" yields 12; a value of zero or below gives 0, which is not
    // stored.
    const int value = LeadingInteger(t);
    e.power = value > 0 ? value : 0;
    return e;
}

int BandTxPowerIndex(int bandSelection, int modeSelection)
{
    constexpr int cells = static_cast<int>(sizeof(ContestConfig::cf_BandTxPwr) /
                                           sizeof(ContestConfig::cf_BandTxPwr[0]));
    // A mode above 2 would land in the next band's row: band 2 with mode 3 gives 9, the cell of
    // band 3 and mode 0. A negative selection means that nothing is selected.
    if (bandSelection < 0 || modeSelection < 0 || modeSelection > 2)
        return -1;
    const int index = bandSelection * 3 + modeSelection;
    return index < cells ? index : -1;
}

// ---------------------------------------------------------------------------

EnterStep EnterWalk(const EntryRules& rules, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText)
{
    EnterStep s;
    const bool receivedEmpty = Trimmed(receivedText).empty();
    if (rules.enterVisitsSent) {
        if (focused == EntryField::CallSign) {
            s.action = EnterAction::Focus;
            s.target = hasExchSent ? EntryField::ExchSent : EntryField::NmbRcvd;
            return s;
        }
        if (focused == EntryField::ExchSent && hasExchSent) {
            s.action = EnterAction::Focus;
            s.target = EntryField::NmbRcvd;
            return s;
        }
    } else {
        if (focused == EntryField::CallSign || (hasExchSent && focused == EntryField::ExchSent)) {
            s.action = EnterAction::Focus;
            s.target = EntryField::NmbRcvd;
            // The notice depends on the rule and the received text; the call is not looked at
            // here.
            s.vkShiresNotice = TakesShires(rules) && !receivedEmpty;
            return s;
        }
        // Comes before the step to the name field below, so an empty exchange goes back to the
        // sent report even with the entry-sequence box ticked.
        if (rules.emptyReceivedBacksToSent && focused == EntryField::NmbRcvd && receivedEmpty &&
            hasExchSent) {
            s.action = EnterAction::FocusSentAfterFirst;
            s.target = EntryField::ExchSent;
            return s;
        }
    }
    if (focused == EntryField::NmbRcvd && (entrySeqTicked || rules.receivedEnterGoesToName)) {
        s.action = EnterAction::Focus;
        s.target = EntryField::NameCmnt;
        return s;
    }
    s.action = EnterAction::LogQso;
    return s;
}

// ---------------------------------------------------------------------------

wxString SerialDisplayText(SerialShown shown, std::int32_t serial, std::int32_t portStn)
{
    // The format pads to three digits but cuts nothing: for a portable station 7 gives "007P" and
    // 1234 gives "1234P".
    if (shown == SerialShown::PortableOrHome)
        return wxString::Format(wxT("%.03d%s"), static_cast<int>(serial), portStn ? wxT("P") : wxT("Q"));
    if (shown == SerialShown::PortableSuffix && portStn)
        return wxString::Format(wxT("%.03dP"), static_cast<int>(serial));
    if (serial > 999)
        return wxString::Format(wxT(" %.04d"), static_cast<int>(serial));
    const wxString digits = wxString::Format(wxT("%.03d"), static_cast<int>(serial));
    wxString spaced;
    // 7 becomes "007" and then "0 0 7"; serials from 1000 on have already left with their digits
    // unspaced.
    for (size_t i = 0; i < digits.length(); ++i) {
        if (i > 0)
            spaced += wxT(' ');
        spaced += digits[i];
    }
    return spaced;
}

wxString SetSerialDisplayText(SerialShown shown, std::int32_t serial, std::int32_t portStn)
{
    if (shown == SerialShown::PortableOrHome)
        return wxT(" ") + SerialDisplayText(shown, serial, portStn);
    return SerialDisplayText(shown, serial, portStn);
}
