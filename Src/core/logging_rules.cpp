/*
 * Turns logging data into what the window shows. Plain functions check a stored geometry, cut
 * status texts and lay out the lines on earlier contacts, with pixel widths measured by a function
 * the caller passes in. Only the can-work list keeps state: an add call drops the band's old
 * entry, puts in a new one as "prefix:key" where the band qualifies, and builds the whole label
 * again from the sorted entries. The two kinds of add share that list but give the prefix
 * different meanings, so it has to be cleared before changing from one to the other.
 */
#include "core/logging_rules.h"

#include "core/ctables.h"
#include "core/globls.h"
#include "core/entry_rules.h"
#include "core/entry_texts.h"

#include <wx/wxsqlite3.h>
#include <algorithm>

namespace {

// The integer after the first `letter` in `text`, 0 when there is none.
int IntegerAfter(const wxString& text, wxUniChar letter)
{
    // The search minds the case and takes the first match: 'X' finds the stored position, 'x' the
    // separator in "380 x 450".
    const int at = text.Find(letter);
    return at == wxNOT_FOUND ? 0 : LeadingInteger(text.Mid(static_cast<size_t>(at) + 1));
}

// Adds blanks at the front (or the end) until the text is at least `pixels`
// wide.  Stops as well when a blank adds no width, so a font that measures
// blanks as nothing cannot hold the loop.
void PadTo(wxString& line, int pixels, bool atFront, const TextWidth& width)
{
    // Measured again after each blank, as widths come from the font and not from a character
    // count; at most 256 blanks are added.
    int now = width(line);
    for (int guard = 0; now < pixels && guard < 256; ++guard) {
        if (atFront)
            line.Prepend(wxT(' '));
        else
            line.Append(wxT(' '));
        const int next = width(line);
        if (next <= now)
            break;
        now = next;
    }
}

// The cut is made at the first colon, so a prefix must not hold one.
wxString KeyOf(const wxString& entry) { return entry.AfterFirst(':'); }

// Relies on the fixed places in "yyyy-mm-dd HH:MM:SS": 13:45 gives 13 * 60 + 45 = 825.
int ContactMinutes(const wxString& zDTime)
{
    return LeadingInteger(zDTime.Mid(11, 2)) * 60 + LeadingInteger(zDTime.Mid(14, 2));
}

// Midnight counts as hour 24, which puts it in the last block (22 to 24).
int HourFrom1To24(int hour) { return hour == 0 ? 24 : hour; }

// For hours 1 to 24: 1 to 3 give 1, 14 gives 13 and 24 gives 22.
int BlockStart(int hour) { return ((hour - 1) / 3) * 3 + 1; }

}  // namespace

// The division drops a part row: a height of 439 gives 399 / 20 = 19.
int GridRowCount(int panelHeight) { return std::max(1, (panelHeight - 40) / 20); }

WindowGeometry LoggingWindowGeometry(const wxString& stored, const wxString& activeSize)
{
    WindowGeometry g;
    g.x = IntegerAfter(stored, 'X');
    g.y = IntegerAfter(stored, 'Y');
    g.w = IntegerAfter(stored, 'W');
    g.h = IntegerAfter(stored, 'H');
    if (g.x < 0 || g.x > 500)
        g.x = 0;
    if (g.y < 0 || g.y > 500)
        g.y = 0;
    const int activeWidth = LeadingInteger(activeSize);
    const int activeHeight = IntegerAfter(activeSize, 'x');
    // A letter missing from the stored text reads as 0, so an empty text fails the size test. One
    // failed test replaces the whole geometry: with "380 x 450", x = 400 is beyond 350 and the
    // stored size goes too.
    if (g.h < 50 || g.w < 50 || g.x > activeWidth - 30 || g.y > activeHeight - 50)
        g = WindowGeometry{0, 0, 379, 439};
    return g;
}

wxString GeometryText(const WindowGeometry& g)
{
    // LoggingWindowGeometry searches for these letters, so the two have to change together.
    return wxString::Format(wxT("X %d Y %d W %d H %d"), g.x, g.y, g.w, g.h);
}

wxString NetStatusText(const std::vector<wxString>& statusList)
{
    wxString text;
    for (const wxString& entry : statusList)
        text << wxT('\n') << entry.BeforeFirst('(');
    return text;
}

OtherContact OtherContactFromRow(wxSQLite3Table& table)
{
    OtherContact c;
    c.band = table.GetString(wxT("sql_Band"));
    c.mode = table.GetString(wxT("sql_Mode"));
    c.zDTime = table.GetString(wxT("sql_zDTime"));
    c.nmbSent = table.GetString(wxT("sql_nmbSent"));
    c.nmbRcvd = table.GetString(wxT("sql_nmbRcvd"));
    c.name = table.GetString(wxT("sql_Name"));
    c.heading = table.GetString(wxT("sql_Heading"));
    return c;
}

wxString OtherContactsTitle(const wxString& call, int matchNumber)
{
    return wxString(texts::OtherContactsFor) + call +
           wxString::Format(texts::OtherContactsCount, matchNumber);
}

wxString OtherContactLine(OtherSentShown shown, const OtherContact& c, const TextWidth& width)
{
    wxString line = c.band;
    PadTo(line, 30, true, width);
    line << wxT("   ") << c.mode;
    // The 60 pixels count from the start of the line, band included.
    PadTo(line, 60, false, width);

    const wxString date = c.zDTime.Left(10);
    // The date is checked first, so a bad one simply counts as no Sunday.
    const bool sunday = IsValidDate(date) && DayOfWeek(date) == 0;
    line << (sunday ? wxT("+") : wxT("  "));
    line << c.zDTime.AfterFirst(' ');
    // Drops the seconds: "13:45:10" becomes "13:45".
    if (line.Find(':', true) != wxNOT_FOUND)
        line = line.BeforeLast(':');

    wxString sent = c.nmbSent;
    sent.Trim(true).Trim(false);
    switch (shown) {
    case OtherSentShown::Text:
        line << wxT("  ") << sent << wxT("   ") << c.nmbRcvd;
        break;
    case OtherSentShown::TextClose:
        line << wxT(" ") << sent << wxT("  ") << c.nmbRcvd;
        break;
    case OtherSentShown::Serial:
        // At least three digits: 7 becomes "007", 1234 stays whole.
        line << wxT("   ") << wxString::Format(wxT("%.03d"), LeadingInteger(c.nmbSent)) << wxT("   ")
             << c.nmbRcvd;
        break;
    }
    line << wxT('\n');
    return line;
}

wxString OtherContactComment(const OtherContact& c)
{
    wxString comment = c.name;
    comment.Trim(true);
    return comment;
}

wxString OtherContactCommentLine(OtherCommentShown shown, const OtherContact& c)
{
    const wxString comment = OtherContactComment(c);
    if (comment.empty())
        return wxString();
    if (shown == OtherCommentShown::LocatorAndBearing) {
        // A heading without a slash gives an empty bearing.
        wxString bearing = c.heading.AfterFirst('/');
        bearing.Trim(true);
        return wxString::Format(texts::OtherLocatorLine, comment, bearing);
    }
    return wxString(texts::OtherCommentLead) + comment + wxT("\n");
}

wxString CanWorkBandKey(const wxString& band)
{
    wxString key = band;
    key.Trim(true).Trim(false);
    const int blank = key.Find(' ');
    if (blank != wxNOT_FOUND)
        key.Remove(static_cast<size_t>(blank), 1);
    return key;
}

void CanWorkBands::RemoveKey(const wxString& key)
{
    // The first match is enough, because both add methods remove a key before inserting it.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&key](const wxString& e) { return KeyOf(e) == key; });
    if (found != entries_.end())
        entries_.erase(found);
}

void CanWorkBands::Insert(const wxString& entry)
{
    // The search needs the entries already sorted by this same comparison.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry,
                                     [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    entries_.insert(at, entry);
}

CanWorkLabel CanWorkBands::AddTimed(const wxString& band, const wxString& zDTime, int nowMinutes, int y)
{
    const wxString key = CanWorkBandKey(band);
    RemoveKey(key);
    const int contact = ContactMinutes(zDTime);
    // A contact later in the day than now is taken as yesterday's: 23:50 seen at 00:10 gives 10 +
    // 1440 - 1430 = 20.
    const int elapsed = nowMinutes < contact ? nowMinutes + 1440 - contact : nowMinutes - contact;
    // Four digits make text order follow the minutes: "0095" sorts before "0120", while "95" would
    // not.
    Insert(wxString::Format(wxT("%.04d:%s"), elapsed, key));

    CanWorkLabel label;
    label.shown = true;
    label.text = texts::CanWorkInTitle;
    label.y = y - 30;
    int k = 0;
    // Read from the back, so the longest wait comes first. Three bands go on a line, and each line
    // moves the label up by 20.
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e, ++k) {
        if (k % 3 == 0) {
            label.text << wxT('\n');
            label.y -= 20;
        }
        const int minutes = LeadingInteger(*e);
        if (minutes >= 120)
            label.text << wxString::Format(texts::CanWorkNow, KeyOf(*e));
        else
            label.text << wxString::Format(texts::CanWorkIn, KeyOf(*e), 120 - minutes);
    }
    return label;
}

CanWorkLabel CanWorkBands::AddBlocks(const wxString& band, const wxString& zDTime,
                                     const wxString& clockText, int y)
{
    const wxString key = CanWorkBandKey(band);
    RemoveKey(key);

    const wxString clock = clockText.Left(5);
    const int hour = HourFrom1To24(LeadingInteger(clock));
    const int minute = LeadingInteger(clock.AfterLast(':'));
    const int contactHour = HourFrom1To24(LeadingInteger(zDTime.Mid(11, 5)));
    const int block = BlockStart(hour);
    // At 14:30 the block is 13: a contact at 08:00 (block 7) is 6 back and listed, one at 10:00
    // (block 10) only 3 and not. The old entry is gone by now, so a band that no longer qualifies
    // leaves the list.
    if (block - BlockStart(contactHour) > 3 && (hour != block || minute > 4))
        Insert(BandToMHz(band) + wxT(":") + key);

    CanWorkLabel label;
    label.text = texts::CanWorkTitle;
    label.y = y - 30;
    if (entries_.empty())
        return label;
    label.shown = true;
    int k = 0;
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e, ++k) {
        if (k % 5 == 0) {
            label.text << wxT('\n');
            label.y -= 20;
        }
        label.text << KeyOf(*e) << wxT(' ');
    }
    return label;
}
