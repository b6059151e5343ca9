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

wxString TrimRight(wxString s)
{
    s.Trim(true);
    return s;
}

long Clamp(long position, const wxString& text)
{
    return std::max(0L, std::min(position, static_cast<long>(text.length())));
}

FieldEdit Written(const wxString& text, long insertion, bool bell = false)
{
    FieldEdit e;
    e.write = true;
    e.text = text;
    e.insertion = Clamp(insertion, text);
    e.bell = bell;
    return e;
}

// Contest 9: the received points are a number of up to 4 digits with at most
// one "Q", "P" or "M" (a mobile, portable for the score) before or after it.
// Empty optional: nothing to write.
ReceivedEdit PointsReceived(const wxString& upper, long insertion)
{
    ReceivedEdit r;
    wxString v = TrimRight(upper);
    if (v.empty())
        return r;

    const wxUniChar last = v.Last();
    const int qs = CountChar(v, 'Q');
    const int ps = CountChar(v, 'P') + CountChar(v, 'M');
    const bool badLast = !IsAsciiDigit(last) && last != 'Q' && last != 'P' && last != 'M';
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

// Contest 8: a VK station sends its report and shire, any other station its
// report and CQ zone.  Warnings only; the text stays.
void ShiresReceived(const ReceivedContext& c, wxString& v, long& insertion, ReceivedEdit& r)
{
    r.setMsgLine1 = true;
    r.msgLine1.clear();
    r.clearMsgLine2 = true;

    const int length = ReportLength(c.modeSel);
    const size_t longest = length == 3 ? 6 : 5;
    if (v.length() > longest) {
        v.Remove(0, 1);
        --insertion;
    }

    if (c.callIsVk) {
        v.Trim(true);
        wxString report;
        wxString rest;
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
    if (v.length() == 2) {
        const int value = LeadingInteger(v);
        if (value >= 41 && value <= 59)
            r.msgLine1 = texts::WarnInvalidZone;
        else if (value < 1 || value > 59)
            r.msgLine1 = texts::WarnInvalidReportOrZone;
    } else if (static_cast<int>(v.length()) > length) {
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
    return modeLabel == wxT("CW ") || modeLabel == wxT("DIG");
}

ModeReport ReportForMode(const wxString& modeLabel)
{
    const wxString label = modeLabel.empty() ? wxString(wxT("SSB")) : modeLabel;
    ModeReport m;
    m.curMode = label.Left(3);
    m.modeSel = IsThreeDigitMode(label) ? 1 : 0;
    m.report = DefaultReport(m.modeSel);
    return m;
}

bool LogQsoResetsReport(int contest) { return contest != 9 && contest != 27; }

void StoreModeReport(const ModeReport& report)
{
    SetField(Config().cf_CurMode, report.curMode);
    Shell().ContestModeSel = report.modeSel;
}

// ---------------------------------------------------------------------------

FieldEdit FilterCallSign(const wxString& typed, long insertion)
{
    wxString t = TrimRight(typed);
    long p = insertion;
    bool bell = false;
    if (!t.empty()) {
        const wxUniChar last = t.Last();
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
    const wxString home = call.BeforeFirst(wxT('/'));
    if (home.length() < 2 || !IsAsciiDigit(home[0]))
        return call;
    for (size_t i = 1; i < home.length(); ++i)
        if (!IsAsciiLetter(home[i]))
            return call;
    return prefixLabel + call;
}

bool CallChangeEmptiesName(int contest, bool hasBandRangeBox, int bandRangeSelection)
{
    if (contest != 5 && contest != 6 && contest != 7 && contest != 11)
        return false;
    return !(hasBandRangeBox && bandRangeSelection == 0);
}

FieldEdit CutSentReport(int contest, const wxString& typed, long insertion, int modeSel)
{
    if (contest == 27) {
        FieldEdit e;
        e.text = typed;
        e.insertion = insertion;
        return e;
    }
    return Written(typed.Left(ReportLength(modeSel)), insertion);
}

// ---------------------------------------------------------------------------

ReceivedContext MakeReceivedContext(int contest, int modeSel, const ContestConfig& record,
                                    const wxString& callText)
{
    ReceivedContext c;
    c.contest = contest;
    c.modeSel = modeSel;
    c.arrlSide = record.cf_ArrlSide;
    c.spStn = record.cf_SpStn;
    c.russianStn = record.cf_RussianStn;
    if (contest == 8)
        c.callIsVk = arCall(callText).IsVk();
    return c;
}

int ReceivedLimit(int contest, int modeSel, std::int32_t arrlSide)
{
    const bool three = modeSel == 1;
    switch (contest) {
    case 5: case 8: case 9: case 24: case 27:
        return 0;
    case 4: case 7: case 11: case 25:
        return three ? 6 : 5;
    // SP DX (18) sends a report with a province letter, or a report and a
    // serial of up to four digits: a shorter field would silently drop the
    // first digits of a long serial.
    case 1: case 3: case 6: case 10: case 13: case 16: case 18: case 19: case 22: case 23:
        return three ? 7 : 6;
    case 12: case 17: case 20:
        return three ? 5 : 4;
    case 14: case 15:
        if (arrlSide != 0)
            return three ? 7 : 6;
        return three ? 6 : 5;
    default:
        return 3;
    }
}

ReceivedEdit EditReceived(const ReceivedContext& c, const wxString& typed, long insertion)
{
    ReceivedEdit r;
    if (c.contest == 27)
        return r;
    wxString v = typed.Upper();
    long p = insertion;
    if (c.contest == 9)
        return PointsReceived(v, p);

    bool bell = false;
    if (c.contest == 8) {
        ShiresReceived(c, v, p, r);
    } else if (c.contest == 5) {
        const wxString trimmed = TrimRight(v);
        if (v.Find('P') == wxNOT_FOUND && v.Find('M') == wxNOT_FOUND && !trimmed.empty() &&
            !IsInteger(trimmed)) {
            v = trimmed;
            v.RemoveLast();
            p = static_cast<long>(v.length());
            bell = true;
        }
        r.focusReceived = true;
    } else if (c.contest != 24) {
        const size_t limit = static_cast<size_t>(ReceivedLimit(c.contest, c.modeSel, c.arrlSide));
        if (v.length() > limit) {
            // Keep the last characters typed.
            const size_t drop = v.length() - limit;
            v.Remove(0, drop);
            p -= static_cast<long>(drop);
        }
    }
    r.field = Written(v, p, bell);
    r.clearMsgLine2 = true;

    switch (c.contest) {
    case 1: case 5: case 6: case 7:
        if (v.length() == 1)
            r.refresh = texts::RefreshNmbRcvdRdc;
        break;
    case 14:
        if (c.arrlSide == 0)
            r.refresh = texts::RefreshNmbRcvdArrl;
        break;
    case 15:
        r.refresh = texts::RefreshNmbRcvdArrl10;
        break;
    case 18:
        if (c.spStn == 0)
            r.refresh = texts::RefreshNmbRcvdSpdx;
        break;
    case 19:
        if (c.russianStn == 0)
            r.refresh = texts::RefreshNmbRcvdUadx;
        break;
    default:
        r.refresh = texts::RefreshNmbRcvdDflt;
        break;
    }
    return r;
}

// ---------------------------------------------------------------------------

NameEdit EditNameComment(int contest, const wxString& typed, long insertion)
{
    NameEdit n;
    wxString v = typed;
    long p = insertion;

    if (contest == 5 || contest == 6 || contest == 7 || contest == 9) {
        n.dropBearing = true;
        n.refresh = texts::RefreshNameLocator;
    }
    if (contest == 11 || contest == 25) {
        if (v.length() == 1) {
            v.MakeUpper();
        } else if (v.length() <= 4 && v.Find(':') != wxNOT_FOUND) {
            v.MakeUpper();
        } else if (v.length() == 2 && wxString(wxT("O M N ")).Find(v) != wxNOT_FOUND) {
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
    n.field = Written(v.Left(contest == 27 ? 255 : 25), p);
    return n;
}

PowerEdit EditTxPower(const wxString& typed, long insertion)
{
    PowerEdit e;
    wxString t = typed;
    if (!IsInteger(t) || t.length() > 4) {
        if (!t.empty())
            t.RemoveLast();
        e.field = Written(t, insertion - 1, true);
    } else {
        e.field.text = t;
        e.field.insertion = insertion;
    }
    const int value = LeadingInteger(t);
    e.power = value > 0 ? value : 0;
    return e;
}

int BandTxPowerIndex(int bandSelection, int modeSelection)
{
    constexpr int cells = static_cast<int>(sizeof(ContestConfig::cf_BandTxPwr) /
                                           sizeof(ContestConfig::cf_BandTxPwr[0]));
    if (bandSelection < 0 || modeSelection < 0 || modeSelection > 2)
        return -1;
    const int index = bandSelection * 3 + modeSelection;
    return index < cells ? index : -1;
}

// ---------------------------------------------------------------------------

EnterStep EnterWalk(int contest, EntryField focused, bool hasExchSent, bool entrySeqTicked,
                    const wxString& receivedText)
{
    EnterStep s;
    const bool receivedEmpty = TrimRight(receivedText).empty();
    if (contest == 27) {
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
            s.vkShiresNotice = contest == 8 && !receivedEmpty;
            return s;
        }
        if (contest != 6 && contest != 9 && focused == EntryField::NmbRcvd && receivedEmpty &&
            hasExchSent) {
            s.action = EnterAction::FocusSentAfterFirst;
            s.target = EntryField::ExchSent;
            return s;
        }
    }
    if (focused == EntryField::NmbRcvd && (entrySeqTicked || contest == 11 || contest == 25)) {
        s.action = EnterAction::Focus;
        s.target = EntryField::NameCmnt;
        return s;
    }
    s.action = EnterAction::LogQso;
    return s;
}

// ---------------------------------------------------------------------------

wxString SerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn)
{
    if (contest == 9)
        return wxString::Format(wxT("%.03d%s"), static_cast<int>(serial), portStn ? wxT("P") : wxT("Q"));
    if (contest == 5 && portStn)
        return wxString::Format(wxT("%.03dP"), static_cast<int>(serial));
    if (serial > 999)
        return wxString::Format(wxT(" %.04d"), static_cast<int>(serial));
    const wxString digits = wxString::Format(wxT("%.03d"), static_cast<int>(serial));
    wxString spaced;
    for (size_t i = 0; i < digits.length(); ++i) {
        if (i > 0)
            spaced += wxT(' ');
        spaced += digits[i];
    }
    return spaced;
}

wxString SetSerialDisplayText(int contest, std::int32_t serial, std::int32_t portStn)
{
    if (contest == 9)
        return wxT(" ") + SerialDisplayText(contest, serial, portStn);
    return SerialDisplayText(contest, serial, portStn);
}
