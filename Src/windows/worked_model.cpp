/*
 * Turns log records into the worked-stations list: a row per station, a column per band, and in
 * the cells a contact count with its marking and bearing. ListRules gathers the filters, band list
 * and clock of a request, StartList sets legend and labels, and StationWriter joins consecutive
 * records of one home call, so records must arrive grouped by home call. BuildKeptWorkedList also
 * remembers blocks of rows, which FollowWorkedList copies after a change of the log; it returns
 * false when the list has to be built anew. Panel layouts, marking styles and the two exports are
 * here as well.
 */
#include "windows/worked_model.h"

#include "contests/contest_descriptor.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/ctables.h"
#include "core/file_replace.h"
#include "core/text_field.h"
#include "windows/log_choices.h"
#include "windows/text_rows.h"
#include "windows/windows_texts.h"

#include <wx/filename.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

// An empty text starts with no letter, so an empty mode or status falls through the letter tests
// below instead of reading past its end.
bool StartsWith(std::string_view text, char c) { return !text.empty() && text[0] == c; }

std::string Bytes(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

wxString Shown(std::string_view bytes) { return wxString::FromUTF8(bytes.data(), bytes.size()); }

// The result is a view into the caller's bytes, so it lives no longer than they do. Leading blanks
// stay, and a text of blanks alone becomes empty.
std::string_view TrimRight(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

std::vector<wxString> Items(std::initializer_list<const char*> items)
{
    std::vector<wxString> out;
    for (const char* item : items)
        out.push_back(Text(item));
    return out;
}

// Copies the labels as they stand, any padding included, because BandIndex compares them whole
// with the record's band. `count` is the sole bound on the bare array.
std::vector<std::string> ByteLabels(const char* const* list, int count)
{
    return std::vector<std::string>(list, list + count);
}

// The band list whose bands a list counts (the one-band list counts every
// contact in its single column instead).
std::vector<std::string> BuilderBands(WorkedBuilder builder, const ContestDescriptor& contest)
{
    // The counts 20, 3 or 6, 14 and 25 are those of WorkedCheckSetFor: the check boxes and the
    // columns must cover the same bands in the same order. The one-band list gets nothing here;
    // ListRules gives it the main window's band as its single entry.
    switch (builder) {
    case WorkedBuilder::AllBand:
        return ByteLabels(BandsAll, 20);
    case WorkedBuilder::Hf:
        return ByteLabels(BandsAll, contest.logWindows.lowBandsOnly ? 3 : 6);
    case WorkedBuilder::Vhf:
        return ByteLabels(BandsVHF, 14);
    case WorkedBuilder::StationLog:
        return ByteLabels(BandsAllWarc, 25);
    default:
        return {};
    }
}

// A mode label as the list counts it: "AM " (and in the all-band list "FM ")
// is phone, "SSB".
std::string_view ListMode(WorkedBuilder builder, std::string_view mode)
{
    // The labels are three characters wide, so the blank is part of the match. The station log
    // folds "FM " just as the all-band list does. The VHF list must keep it apart, or its own "FM"
    // choice would find nothing.
    if (mode == "AM " ||
        ((builder == WorkedBuilder::AllBand || builder == WorkedBuilder::StationLog) && mode == "FM "))
        return "SSB";
    return mode;
}

// The mode choices in bytes, and the main window's mode as "Log" compares it
// (the HF list compares it as selected).
struct ModeFilter {
    WorkedBuilder builder;
    std::string choice;
    std::string current;

    ModeFilter(WorkedBuilder b, const wxString& modeChoice, const wxString& frameMode)
        : builder(b), choice(Bytes(modeChoice)), current(Bytes(frameMode))
    {
        // Records are folded by ListMode before they are compared, so the main window's mode is
        // folded the same way: with the window on "AM ", "Log" then compares "SSB" with "SSB".
        if (builder != WorkedBuilder::Hf)
            current = std::string(ListMode(builder, current));
    }

    // Expects a mode already folded by ListMode, as CarriedBand and StationWriter::Add pass it.
    bool Passes(std::string_view mode) const
    {
        if (choice == "All")
            return true;
        if (choice == "Log")
            return mode == current;
        if (builder == WorkedBuilder::StationLog) {
            // The station log's modes are whole labels.
            if (choice == "CW")
                return mode == "CW ";
            if (choice == "DIG")
                return mode == "DIG";
            // Phone is whatever is neither of the other two labels, so an empty mode counts as
            // phone too.
            if (choice == "Phone")
                return mode != "CW " && mode != "DIG";
            return true;
        }
        // These lists look at the first letter alone. An empty mode sets none of the three flags,
        // so it passes "Phone" in the all-band list and "SSB" in the VHF list, but not "SSB" in
        // the HF list, which asks for an S.
        const bool c = StartsWith(mode, 'C'), d = StartsWith(mode, 'D'), f = StartsWith(mode, 'F');
        if (choice == "CW")
            return c;
        if (choice == "DIG")
            return d;
        // "SSB" means something different in each list. HF wants a label starting with S, VHF
        // takes what is not C, F or D, and the one-band list, which offers no digital choice,
        // turns away C and F only, so "DIG" passes there.
        switch (builder) {
        case WorkedBuilder::AllBand:
            if (choice == "Phone")
                return !c && !d;
            break;
        case WorkedBuilder::Hf:
            if (choice == "SSB")
                return StartsWith(mode, 'S');
            break;
        case WorkedBuilder::Vhf:
            if (choice == "SSB")
                return !c && !f && !d;
            if (choice == "FM")
                return f;
            break;
        case WorkedBuilder::OneBand:
            if (choice == "SSB")
                return !c && !f;
            break;
        default:
            break;
        }
        return true;  // a choice the list does not have filters nothing
    }
};

// The lists whose band choice has "HF" and "VHF+".
bool ByMhzRange(WorkedBuilder builder)
{
    return builder == WorkedBuilder::AllBand || builder == WorkedBuilder::StationLog;
}

// The band choice in bytes.
struct BandFilter {
    // Starts as All and stays so for a choice the constructor does not recognise, including "HF"
    // or "VHF+" asked of a list that does not offer them.
    enum { All, Except, Selected, Hf, Vhf } kind = All;
    std::string frameBand;
    std::vector<std::string> ticked;

    explicit BandFilter(const WorkedRequest& request) : frameBand(Bytes(request.frameBand))
    {
        for (const wxString& band : request.tickedBands)
            ticked.push_back(Bytes(band));
        // The one-band list ignores the band choice: StationWriter counts every contact that
        // passes its other tests in column 0, whatever band the contact was on.
        if (request.builder == WorkedBuilder::OneBand)
            kind = All;
        else if (request.bandChoice == wxT("Except"))
            kind = Except;
        else if (request.bandChoice == wxT("Selected"))
            kind = Selected;
        else if (ByMhzRange(request.builder) && request.bandChoice == wxT("HF"))
            kind = Hf;
        else if (ByMhzRange(request.builder) && request.bandChoice == wxT("VHF+"))
            kind = Vhf;
    }

    bool IsTicked(std::string_view band) const
    {
        return std::find(ticked.begin(), ticked.end(), band) != ticked.end();
    }

    bool Passes(std::string_view band, std::string_view iBand) const
    {
        switch (kind) {
        case Except:
            return band != frameBand;
        case Selected:
            return IsTicked(band);
        case Hf:
            // The two ranges share their border: a leading number of 28 passes only here, 50 only
            // under Vhf, and exactly 30 passes both.
            return LeadingNumberIn(iBand) <= 30;
        case Vhf:
            return LeadingNumberIn(iBand) >= 30;
        case All:
            break;
        }
        return true;
    }
};

// Repeats ("D"), contacts that do not count ("I") and contacts stored with
// an exchange the contest refuses ("i").
bool Uncounted(std::string_view status)
{
    // Only the first character decides and its case matters, hence both "I" and "i". An empty
    // status counts as a valid contact.
    return StartsWith(status, 'D') || StartsWith(status, 'I') || StartsWith(status, 'i');
}

// The bearing shown after a count: the part of "distance/bearing" after the
// first "/".
std::string BearingText(WorkedBuilder builder, const ContestDescriptor& contest, int bandIndex,
                        std::string_view heading)
{
    // The first six bands of BandsAll, those the HF list can show, carry no bearing in the
    // all-band list. `bandIndex` is a position in the band list, not a column number.
    if (builder == WorkedBuilder::AllBand && bandIndex < 6)
        return std::string();
    // A heading without "/" has no bearing. The npos test below is needed because npos + 1 wraps
    // to 0, and the whole text, distance included, would then pass for the bearing.
    const std::size_t slash = heading.find('/');
    const std::string_view bearing =
        slash == std::string_view::npos ? std::string_view() : TrimRight(heading.substr(slash + 1));
    const bool numbered = builder == WorkedBuilder::Vhf || contest.logWindows.workedBearingsNumbered;
    if (!numbered)
        return std::string(bearing);
    // Keeps three characters in the cell where a number would stand; lists that do not number
    // their bearings show nothing instead.
    if (bearing.empty())
        return "---";
    // "%.3lld" pads with zeros to at least three digits: a bearing of "45" is shown as "045" and
    // "7" as "007". The buffer has room for any 64-bit number.
    char text[32];
    std::snprintf(text, sizeof text, "%.3lld", LeadingNumberIn(bearing));
    return text;
}

// The home call of a logged call: the call itself when it carries no "/",
// else as the call-sign parser finds it.
std::string HomeCall(std::string_view callSign)
{
    // A call without "/" is its own home call, so the parser is left out for it.
    if (callSign.find('/') == std::string_view::npos)
        return std::string(TrimRight(callSign));
    return Bytes(arCall(Shown(callSign)).GetBaseCall());
}

wxString CountCell(WorkedBuilder builder, int count, bool marked, const std::string& bearingBytes)
{
    // WorkedCellCount reads the count back from these texts for the export, so the count must stay
    // the first number, or the first after the last "(". Three contacts with bearing 045 give " 3
    // 045" unmarked and " (3) 045" marked.
    switch (builder) {
    case WorkedBuilder::Hf:
        return marked ? wxString::Format(wxT("(%d)"), count) : wxString::Format(wxT(" %d"), count);
    case WorkedBuilder::OneBand:
        return marked ? wxString::Format(wxT(" (%d)"), count) : wxString::Format(wxT(" %d "), count);
    case WorkedBuilder::StationLog:
        return wxString::Format(wxT(" %d"), count);
    default: {
        const wxString bearing = Shown(bearingBytes);
        return marked ? wxString::Format(wxT(" (%d) %s"), count, bearing)
                      : wxString::Format(wxT(" %d  %s"), count, bearing);
    }
    }
}

// Day number of a "yyyy-mm-dd" text: consecutive dates have consecutive
// numbers.
long long DayNumber(std::string_view date)
{
    const long long year = LeadingNumberIn(date.substr(0, 4));
    // The length tests come first because substr throws when it starts beyond the end of the text.
    // A date cut short counts as month 1 or day 1.
    const long long month = date.size() >= 7 ? LeadingNumberIn(date.substr(5, 2)) : 1;
    const long long day = date.size() >= 10 ? LeadingNumberIn(date.substr(8, 2)) : 1;
    // Years are taken to start in March, which puts the leap day at the very end of a year.
    // January and February therefore belong to the year before: 2024-02-29 is worked out in year
    // 2023.
    const long long y = year - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so the 399 taken off a negative year makes it round down to
    // the right block of 400 years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (month + 9) % 12;
    // Days since 1 March: April has mp = 1 and starts at (153 + 2) / 5 = 31. For 2024-02-29 mp is
    // 11 and the result 337 + 28 = 365, the last day of that year.
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A block of 400 years has 146097 days. 2024-02-29 gives 5 * 146097 + 8765 = 739250 and
    // 2024-03-01 gives 739251, so the leap day leaves no gap.
    return era * 146097 + doe;
}

// What a station collects on one band while its records are read.
struct BandTally {
    int count = 0;
    bool marked = false;
    // A view into the record's own bytes: the records must stay alive until StationWriter::Close
    // has made the bearing from it.
    std::string_view heading;  // of the latest counted contact
};

// The records one by one, from either source.
struct RecordView {
    // RecordVector and RecordTable fill this by position, so the order of the members, of the
    // RecordColumns names and of the two initialiser lists must stay the same.
    std::string_view zDTime, callSign, status, band, iBand, mode, aLctr4, heading;
};

// Writes the file whole: a file beside the target, every write and the
// close checked, then renamed over the target.
bool WriteWhole(const wxString& folder, const wxString& name, const std::string& bytes)
{
    // Without a folder the bare name would land in the current directory, so this counts as a
    // failure and the export reports it.
    if (folder.empty())
        return false;
    return ReplaceFileWhole(wxFileName(folder, name).GetFullPath(), bytes);
}

}  // namespace

// --- Which list ------------------------------------------------------------------

WorkedDispatch WorkedDispatchFor(const ContestDescriptor& contest)
{
    return contest.logWindows.worked;
}

wxString MarkingLegend(int style)
{
    // The range is that of MarkingLegends, which has ten entries. Styles 0 and 5 are within it but
    // have an empty legend.
    if (style < 0 || style > 9)
        return wxString();
    return Text(wintexts::MarkingLegends[style]);
}

bool BuilderImplementsStyle(WorkedBuilder builder, int style)
{
    // Style 0, no marking, is accepted for each list. A style added to a list needs its case in
    // IsContactMarked as well, or the legend and the "CanWrk" box would appear while no contact is
    // ever marked. Style 5 belongs to no list.
    switch (builder) {
    case WorkedBuilder::AllBand:
        return style == 0 || style == 4 || style == 7 || style == 8;
    case WorkedBuilder::Hf:
        return style == 0 || style == 2 || style == 3 || style == 6;
    case WorkedBuilder::Vhf:
        return style == 0 || style == 7 || style == 9;
    case WorkedBuilder::OneBand:
        return style == 0 || style == 1 || style == 2;
    default:
        return style == 0;
    }
}

// --- The panel ------------------------------------------------------------------------

WorkedPanelLayout WorkedPanelFor(WorkedBuilder builder, const ContestDescriptor& contest)
{
    namespace t = wintexts;
    // A field that a case does not set keeps the default of WorkedPanelLayout. The identifier
    // chosen for the band box is also what WorkedCheckSetFor uses to pick the check boxes.
    WorkedPanelLayout layout;
    switch (builder) {
    case WorkedBuilder::AllBand:
        layout.bandBoxId = WrkdAllBandBoxId;
        layout.bandItems = Items({t::WrkdAll, t::WrkdHf, t::WrkdVhf, t::WrkdExcept, t::WrkdSelected});
        layout.bandRestored = true;
        layout.modeItems = Items({t::WrkdAll, t::WrkdLog, t::WrkdCw, t::WrkdPhone, t::WrkdDig});
        layout.modeKey = &Key::WrkdModePhone;
        layout.modeBoxX = 210;
        layout.canWorkX = 150;
        layout.exportButton = contest.logWindows.workedExport;
        break;
    case WorkedBuilder::Hf:
        layout.bandBoxId = WrkdHfBandBoxId;
        layout.bandItems = Items({t::WrkdAll, t::WrkdExcept, t::WrkdSelected});
        layout.bandRestored = true;
        layout.modeItems = Items({t::WrkdAll, t::WrkdLog, t::WrkdCw, t::WrkdSsb, t::WrkdDig});
        // StartList reads this again: a ticked box that is disabled here does not put the list
        // into its can-work mode.
        layout.canWorkEnabled = !contest.logWindows.workedCanWorkDisabled;
        break;
    case WorkedBuilder::Vhf:
        layout.bandBoxId = WrkdVhfBandBoxId;
        layout.bandItems = Items({t::WrkdAll, t::WrkdExcept, t::WrkdSelected});
        layout.bandRestored = true;
        layout.modeItems = Items({t::WrkdAll, t::WrkdLog, t::WrkdCw, t::WrkdSsb, t::WrkdFm, t::WrkdDig});
        layout.exportButton = contest.logWindows.workedExport;
        break;
    case WorkedBuilder::OneBand:
        // The only band item is "Log", so there is no band choice to handle.
        layout.bandBoxId = -1;
        layout.bandItems = Items({t::WrkdLog});
        layout.modeItems = Items({t::WrkdAll, t::WrkdLog, t::WrkdCw, t::WrkdSsb});
        layout.modeKey = &Key::WrkdModeSsb;
        break;
    case WorkedBuilder::StationLog:
        layout.bandBoxId = WrkdStationLogBandBoxId;
        layout.bandItems = Items({t::WrkdAll, t::WrkdHf, t::WrkdVhf, t::WrkdExcept, t::WrkdSelected});
        layout.bandRestored = true;
        layout.modeItems = Items({t::WrkdAll, t::WrkdLog, t::WrkdCw, t::WrkdPhone, t::WrkdDig});
        layout.modeKey = &Key::WrkdModePhone;
        layout.modeTitle = t::WrkdModeBox;
        layout.modeBoxX = 170;
        layout.canWorkEnabled = false;
        break;
    }
    return layout;
}

WorkedCheckSet WorkedCheckSetFor(int bandBoxId, const ContestDescriptor& contest)
{
    WorkedCheckSet set;
    switch (bandBoxId) {
    case WrkdStationLogBandBoxId:
        // Labels and counts repeat those of BuilderBands. A box for a band missing there could be
        // ticked but would give no column, since FixedColumns goes through the band list.
        set.labels = BandLabels(BandsAllWarc, 0, 25);
        set.maskKey = &Key::WrkdBandMask;
        break;
    case WrkdHfBandBoxId:
        set.labels = BandLabels(BandsAll, 0, contest.logWindows.lowBandsOnly ? 3 : 6);
        // The set of three boxes has a mask key of its own, so the ticks made in it leave those of
        // the six-box set alone.
        set.maskKey = contest.logWindows.lowBandsOnly ? &Key::WrkdBandMaskLowBands : &Key::WrkdBandMaskHf;
        break;
    case WrkdVhfBandBoxId:
        set.labels = BandLabels(BandsVHF, 0, 14);
        set.firstX = 150;
        set.maskKey = &Key::WrkdBandMask;
        break;
    case WrkdAllBandBoxId:
        set.labels = BandLabels(BandsAll, 0, 20);
        set.maskKey = &Key::WrkdBandMask;
        break;
    default:
        break;
    }
    return set;
}

void WorkedCheckPosition(const WorkedCheckSet& set, int k, int height, int& x, int& y)
{
    // Boxes fill columns of three from top to bottom. Box 4 is the second of the second column, at
    // firstX + 60 and height - 40; the third row stands at height - 20.
    x = set.firstX + 60 * (k / 3);
    y = height - 60 + 20 * (k % 3);
}

void WorkedGridSize(int panelWidth, int panelHeight, int bandColumns, int& width, int& height)
{
    // 150 pixels plus 50 for each band, cut to the panel: six bands ask for 450, but a panel 400
    // wide gives 395. The height leaves 120 pixels of the panel free.
    width = std::min(panelWidth - 5, 150 + 50 * bandColumns);
    height = panelHeight - 120;
}

// --- Marking ----------------------------------------------------------------------------

MarkClock MakeMarkClock(WorkedBuilder builder, const ContestDescriptor& contest, int style, const wxString& manualDate,
                        const wxString& manualTime, const wxString& frameMode, const wxString& activeLocator)
{
    MarkClock clock;
    clock.style = style;
    clock.day = static_cast<int>(DayNumber(Bytes(manualDate)));
    // With a manual time of "14:35" the hour is the number in front, 14, and the minute is read
    // from the "35" after the first colon.
    clock.hour = static_cast<int>(LeadingNumber(manualTime));
    clock.minute = static_cast<int>(LeadingNumber(manualTime.AfterFirst(':')));
    clock.digital = frameMode == wxT("DIG");
    // The locator counts only for style 7 in the VHF list, and only in contests that ask for it.
    // It is cut to four characters and put in capitals, "jo62qm" becoming "JO62", because
    // IsContactMarked compares it with a four-character field in capitals.
    if (builder == WorkedBuilder::Vhf && contest.logWindows.workedMarkChecksLocator && style == 7) {
        clock.checkLocator = true;
        clock.locator4 = Bytes(activeLocator.Left(4).Upper());
    }
    return clock;
}

namespace {

// Three-hour blocks 01-03 .. 22-24 of a date; hour 00 closes the day before.
long long ThreeHourBlock(long long day, long long hour)
{
    // Hour 0 falls into the last block of the previous day. With day 10 at 23 hours the block is
    // 80 + 22 / 3 = 87, day 11 at hour 0 gives 10 * 8 + 7 = 87 as well, and hour 1 of day 11 opens
    // block 88.
    if (hour == 0)
        return (day - 1) * 8 + 7;
    return day * 8 + (hour - 1) / 3;
}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    // Changes ASCII letters only, without regard to the locale; other bytes pass through as they
    // are.
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

bool IsContactMarked(const MarkClock& clock, std::string_view zDTime, std::string_view mode, std::string_view aLctr4)
{
    // Reads the text as a ten-character date, one separator and the time. A text too short for a
    // time gives an empty view and a missing colon gives minute 0, so nothing is read beyond the
    // end.
    const long long day = DayNumber(zDTime.substr(0, 10));
    const std::string_view time = zDTime.size() > 11 ? zDTime.substr(11) : std::string_view();
    const long long hour = LeadingNumberIn(time);
    const std::size_t colon = time.find(':');
    const long long minute = colon == std::string_view::npos ? 0 : LeadingNumberIn(time.substr(colon + 1));
    // Minutes from the contact to the clock, across midnight too: a contact at 23:50 seen at 00:20
    // the next day gives 1440 + 20 - 1430 = 30. A contact later than the clock gives a negative
    // number, which also lies within the limits of styles 6, 7 and 8.
    const long long elapsed = (clock.day - day) * 1440 + (clock.hour * 60 + clock.minute) - (hour * 60 + minute);
    switch (clock.style) {
    case 1:
        // Half hours are fixed, not counted back from the clock: at 14:31 a contact of 14:30 is
        // marked and one of 14:29 is not.
        return day == clock.day && hour == clock.hour && (minute >= 30) == (clock.minute >= 30);
    case 2:
        return day == clock.day && hour == clock.hour;
    case 3:
        // Pairs start at even hours, so 14 and 15 belong together while 15 and 16 do not, although
        // they are neighbours.
        return day == clock.day && hour / 2 == clock.hour / 2;
    case 4:
        return ThreeHourBlock(day, hour) == ThreeHourBlock(clock.day, clock.hour);
    case 6:
        return elapsed <= 59;
    case 7:
        if (elapsed > 119)
            return false;
        // With the locator check on, a recent contact is marked only if it was made with the same
        // four-character locator; a station that has moved stays unmarked.
        return !clock.checkLocator || UpperAscii(TrimRight(aLctr4)) == clock.locator4;
    case 8:
        return elapsed <= 179;
    case 9:
        // Digital and other modes are kept apart: with the main window on "DIG" today's digital
        // contacts are marked, otherwise today's remaining ones.
        return day == clock.day && (mode == "DIG") == clock.digital;
    default:
        return false;
    }
}

// --- The list ------------------------------------------------------------------------------

struct WorkedListAccess {
    static void SetBuilder(WorkedList& list, WorkedBuilder builder) { list.builder_ = builder; }
    // Stores where the station's tallies will begin, so it must be called before they are added.
    // Exactly one AddTally per band column must follow, or Cell reads the counts of a neighbour.
    static void AddStation(WorkedList& list, const std::string& call)
    {
        list.stations_.push_back({call, list.tallies_.size()});
    }
    static void AddTally(WorkedList& list, int count, bool marked, std::string bearing)
    {
        list.tallies_.push_back({count, marked, std::move(bearing)});
    }
    // Stations first .. first + count - 1 of `from`; `columnFrom` gives
    // the column of `from` of each band column (-1: a band they have no
    // contact on).
    static void CopyStations(WorkedList& list, const WorkedList& from, std::size_t first, std::size_t count,
                             const std::vector<int>& columnFrom)
    {
        // `from` must not be `list` itself: adding to the vectors could move the very elements
        // being read. Tallies come out in the new column order, so a band that appeared or
        // vanished needs no recount.
        for (std::size_t s = first; s < first + count; ++s) {
            const WorkedList::Station& station = from.stations_[s];
            list.stations_.push_back({station.call, list.tallies_.size()});
            for (int column : columnFrom)
                list.tallies_.push_back(column < 0 ? WorkedList::Tally{}
                                                   : from.tallies_[station.firstTally + static_cast<std::size_t>(column)]);
        }
    }
};

wxString WorkedList::Cell(std::size_t row, std::size_t column) const
{
    if (row >= stations_.size() || column >= labels.size())
        return wxString();
    const Station& station = stations_[row];
    if (column == 0)
        return wxT("    ") + Shown(station.call);
    // Column 0 is the call, so band columns start at 1. With three bands the third station begins
    // at tally 6, and its column 2 is tally 7.
    const Tally& t = tallies_[station.firstTally + column - 1];
    // In can-work mode a marked band is left blank like one without contacts, so what remains
    // visible are the bands where the station is not marked.
    if (t.count <= 0 || (t.marked && canWorkMode))
        return wxString();
    return CountCell(builder_, t.count, t.marked, t.bearing);
}

std::vector<wxString> WorkedList::RowCells(std::size_t row) const
{
    std::vector<wxString> cells;
    if (row >= stations_.size())
        return cells;
    cells.reserve(labels.size());
    for (std::size_t c = 0; c < labels.size(); ++c)
        cells.push_back(Cell(row, c));
    return cells;
}

std::vector<std::vector<wxString>> WorkedList::Rows() const
{
    std::vector<std::vector<wxString>> rows;
    rows.reserve(stations_.size());
    for (std::size_t r = 0; r < stations_.size(); ++r)
        rows.push_back(RowCells(r));
    return rows;
}

bool WorkedRequest::operator==(const WorkedRequest& other) const
{
    // SameListAsked relies on this comparison to decide whether a kept list may be reused. A field
    // added to WorkedRequest has to be added here, or a change of it would leave the old list on
    // display.
    return contest == other.contest && builder == other.builder && style == other.style &&
           bandChoice == other.bandChoice && modeChoice == other.modeChoice && tickedBands == other.tickedBands &&
           frameBand == other.frameBand && frameMode == other.frameMode && manualDate == other.manualDate &&
           manualTime == other.manualTime && activeLocator == other.activeLocator &&
           canWorkTicked == other.canWorkTicked;
}

namespace {

// What one request lists of the records: which records count, on which band,
// and how they are marked.
struct ListRules {
    WorkedBuilder builder;
    // A reference taken from the request's pointer: it must not be null, and the descriptor must
    // outlive these rules.
    const ContestDescriptor& contest;
    bool byStatus;  // the station log has no verdicts: every contact counts
    // True only when the list knows the style and the style is not 0; it decides on legend,
    // "CanWrk" box and marks alike.
    bool marking;
    ModeFilter modes;
    BandFilter bands;
    // Positions in this list are the band numbers used throughout: by the columns, by
    // StationWriter's tallies and by the carried bands of a kept list.
    std::vector<std::string> bandList;
    MarkClock clock;

    explicit ListRules(const WorkedRequest& request)
        : builder(request.builder),
          contest(*request.contest),
          byStatus(request.builder != WorkedBuilder::StationLog),
          marking(BuilderImplementsStyle(request.builder, request.style) && request.style != 0),
          modes(request.builder, request.modeChoice, request.frameMode),
          bands(request),
          bandList(request.builder == WorkedBuilder::OneBand ? std::vector<std::string>{Bytes(request.frameBand)}
                                                             : BuilderBands(request.builder, *request.contest)),
          clock(MakeMarkClock(request.builder, *request.contest, request.style, request.manualDate,
                              request.manualTime, request.frameMode, request.activeLocator))
    {
    }

    int BandIndex(std::string_view band) const
    {
        const auto at = std::find(bandList.begin(), bandList.end(), band);
        return at == bandList.end() ? -1 : static_cast<int>(at - bandList.begin());
    }

    // Whether the band columns are those the records carry (otherwise the
    // one band, or the bands ticked).
    bool ColumnsFromRecords() const { return builder != WorkedBuilder::OneBand && bands.kind != BandFilter::Selected; }

    // The band columns that do not depend on the records.
    std::vector<int> FixedColumns() const
    {
        std::vector<int> columns;
        if (builder == WorkedBuilder::OneBand) {
            columns.push_back(0);
        } else {
            // Ticked bands come out in the order of the band list, not in that of ticking, and a
            // ticked label the list does not know gives no column.
            for (std::size_t i = 0; i < bandList.size(); ++i)
                if (bands.IsTicked(bandList[i]))
                    columns.push_back(static_cast<int>(i));
        }
        return columns;
    }

    // The band of the band list that a record gives a column (-1: none),
    // where the columns are the bands the records carry.
    int CarriedBand(const RecordView& rec) const
    {
        if (byStatus && Uncounted(rec.status))
            return -1;
        // The HF list gives a column to a band even when none of its contacts passes the mode
        // choice; the other lists leave such a band out.
        if (builder != WorkedBuilder::Hf && !modes.Passes(ListMode(builder, rec.mode)))
            return -1;
        // Only the two ranges are tested. Under "Except" the main window's band keeps its column
        // when a record carries it, although StationWriter counts none of its contacts.
        const bool byRange = bands.kind == BandFilter::Hf || bands.kind == BandFilter::Vhf;
        if (byRange && !bands.Passes(rec.band, rec.iBand))
            return -1;
        return BandIndex(rec.band);
    }
};

// The band columns, as positions in the band list: the bands that some
// record carries.
template <class Records>
std::vector<int> CarriedColumns(const ListRules& rules, const Records& records)
{
    std::vector<bool> carried(rules.bandList.size(), false);
    // Which bands carry a record does not depend on the order: the records
    // are taken as stored, which is quicker to walk.
    std::size_t left = rules.bandList.size();
    // Stops as soon as each band of the list has been seen, which in a long log can be well before
    // the last record.
    for (std::size_t r = 0; r < records.size() && left > 0; ++r) {
        const int at = rules.CarriedBand(records.Stored(r));
        if (at >= 0 && !carried[static_cast<std::size_t>(at)]) {
            carried[static_cast<std::size_t>(at)] = true;
            --left;
        }
    }
    std::vector<int> columns;
    // Going through the band list, not the records, gives ascending columns whatever order the
    // contacts were stored in.
    for (std::size_t i = 0; i < carried.size(); ++i)
        if (carried[i])
            columns.push_back(static_cast<int>(i));
    return columns;
}

// The same from the number of records carrying each band.
std::vector<int> ColumnsOfCounts(const std::vector<std::uint32_t>& bandRecords)
{
    std::vector<int> columns;
    for (std::size_t i = 0; i < bandRecords.size(); ++i)
        if (bandRecords[i] > 0)
            columns.push_back(static_cast<int>(i));
    return columns;
}

// A list with its legend, boxes and column labels, and no station yet.
WorkedList StartList(const WorkedRequest& request, const ListRules& rules, const std::vector<int>& columns)
{
    WorkedList list;
    list.request = request;
    const WorkedPanelLayout panel = WorkedPanelFor(rules.builder, rules.contest);

    // Legend and the "CanWrk" box.
    if (!BuilderImplementsStyle(rules.builder, request.style))
        list.legend = Text(wintexts::MarkingNotImplemented);
    else if (rules.marking)
        list.legend = MarkingLegend(request.style);
    list.canWorkShown = rules.marking;
    list.canWorkEnabled = panel.canWorkEnabled;
    list.canWorkMode = rules.marking && panel.canWorkEnabled && request.canWorkTicked;
    // The legend explains the bracketed counts, and can-work mode shows none of them, so it would
    // have nothing to refer to.
    if (list.canWorkMode)
        list.legend.clear();

    // The call column comes first, so there is one label more than there are bands; Cell depends
    // on that offset. `bands` keeps the label as the band list has it, while the column label is
    // trimmed.
    list.labels.push_back(Text(wintexts::WrkdCallSign));
    for (int i : columns) {
        const wxString band = Shown(rules.bandList[static_cast<std::size_t>(i)]);
        list.bands.push_back(band);
        list.labels.push_back(TrimmedBoth(band));
    }
    // A list without columns gets no stations from the functions below, so no cell will need to
    // know which list it belongs to.
    if (!columns.empty())
        WorkedListAccess::SetBuilder(list, rules.builder);
    return list;
}

// Makes the stations of the records given in the list's order: consecutive
// counted records of one home call make one station.
class StationWriter {
public:
    // Keeps references to rules, columns and list, which must all outlive the writer. The tallies
    // cover the whole band list and not just the columns, since they are indexed by band position.
    StationWriter(const ListRules& rules, const std::vector<int>& columns, WorkedList& list)
        : rules_(rules), columns_(columns), list_(list), tallies_(rules.bandList.size())
    {
    }

    void Add(const RecordView& rec)
    {
        // A record turned away by these tests neither opens a station nor ends the open one, so a
        // repeat between two good contacts does not split a row.
        if (rules_.byStatus && Uncounted(rec.status))
            return;
        const std::string_view mode = ListMode(rules_.builder, rec.mode);
        if (!rules_.modes.Passes(mode))
            return;
        if (!rules_.bands.Passes(rec.band, rec.iBand))
            return;

        // The home call is worked out again only when the logged call changes, which spares the
        // parser for runs of the same call. A call and its portable form differ as text but lead
        // to the same home call, and so stay in one station.
        if (!open_ || rec.callSign != lastCall_) {
            lastCall_.assign(rec.callSign.data(), rec.callSign.size());
            lastBase_ = HomeCall(rec.callSign);
            if (!open_ || lastBase_ != base_) {
                // The finished station must be written before the tallies are cleared for the next
                // one. The new row shows the call as logged in its first counted contact, not the
                // home call.
                Close();
                std::fill(tallies_.begin(), tallies_.end(), BandTally{});
                open_ = true;
                ++opened_;
                base_ = lastBase_;
                shownCall_.assign(TrimRight(rec.callSign));
            }
        }

        // By now the station is open, so one whose contacts are all on bands outside the list
        // still gets a row with blank cells, unless can-work mode drops it.
        const int index = rules_.builder == WorkedBuilder::OneBand ? 0 : rules_.BandIndex(rec.band);
        if (index < 0)
            return;
        BandTally& tally = tallies_[static_cast<std::size_t>(index)];
        ++tally.count;
        // Each later contact replaces the heading, so the bearing shown comes from the last one
        // counted. The mark works the other way: one marked contact marks the band for good.
        tally.heading = rec.heading;
        if (rules_.marking && !tally.marked && IsContactMarked(rules_.clock, rec.zDTime, mode, rec.aLctr4))
            tally.marked = true;
    }

    // Writes the station open (none is open after it).
    void Close()
    {
        // Makes a second call harmless: BuildList closes at the end even when no record was
        // counted.
        if (!open_)
            return;
        open_ = false;
        if (list_.canWorkMode) {
            // In can-work mode a station is listed only if at least one displayed band has
            // contacts and no mark; otherwise its row would be blank.
            bool workable = false;
            for (int i : columns_) {
                const BandTally& t = tallies_[static_cast<std::size_t>(i)];
                if (t.count > 0 && !t.marked)
                    workable = true;
            }
            if (!workable)
                return;
        }
        WorkedListAccess::AddStation(list_, shownCall_);
        // Writes a tally for each column, those with no contact included, because Cell finds a
        // band by its offset from the station's first tally.
        for (int i : columns_) {
            const BandTally& t = tallies_[static_cast<std::size_t>(i)];
            std::string bearing;
            // The other lists show no bearing in CountCell, so none is worked out for them. `i` is
            // a position in the band list, as the test for the first six bands in BearingText
            // requires.
            if (t.count > 0 && (rules_.builder == WorkedBuilder::AllBand || rules_.builder == WorkedBuilder::Vhf))
                bearing = BearingText(rules_.builder, rules_.contest, i, t.heading);
            WorkedListAccess::AddTally(list_, t.count, t.marked, std::move(bearing));
        }
    }

    // The stations opened so far (those left out of the list included), and
    // the home call of the last.
    std::size_t Opened() const { return opened_; }
    // Still holds the last station's home call after Close, which BlockWriter::End depends on.
    const std::string& Base() const { return base_; }

private:
    const ListRules& rules_;
    const std::vector<int>& columns_;
    WorkedList& list_;
    std::vector<BandTally> tallies_;  // per band of the band list
    bool open_ = false;
    std::size_t opened_ = 0;
    std::string shownCall_, base_, lastCall_, lastBase_;
};

template <class Records>
WorkedList BuildList(const WorkedRequest& request, const Records& records)
{
    const ListRules rules(request);
    const std::vector<int> columns =
        rules.ColumnsFromRecords() ? CarriedColumns(rules, records) : rules.FixedColumns();
    WorkedList list = StartList(request, rules, columns);
    if (columns.empty())
        return list;
    StationWriter writer(rules, columns, list);
    for (std::size_t r = 0; r < records.size(); ++r)
        writer.Add(records.View(r));
    // A station is written when the next one begins; the last has no successor and would be
    // missing without this.
    writer.Close();
    return list;
}

// Makes a list one block of the order at a time (the rows of one
// sql_homeSign), a block's stations made from its rows or copied from a list
// made before.  The stations are those made row by row unless a station would
// go on from one block into the next (its home call found otherwise than
// stored): Finish tells.
class BlockWriter {
public:
    using Block = KeptWorkedList::Block;

    BlockWriter(const ListRules& rules, const std::vector<int>& columns, WorkedList& list, std::vector<Block>& blocks)
        : writer_(rules, columns, list), list_(list), blocks_(blocks)
    {
    }

    // The rows of another block follow (Add).
    void Start()
    {
        // The block before must be finished first: its last station is written only now, and
        // RowCount has to include it before it becomes this block's first position.
        End();
        blocks_.emplace_back();
        blocks_.back().firstStation = list_.RowCount();
        openedBefore_ = writer_.Opened();
        building_ = true;
    }

    void Add(const RecordView& rec)
    {
        // Needs a Start before it, as the row is added to the last block begun.
        Block& block = blocks_.back();
        ++block.rows;
        writer_.Add(rec);
        // The first station opened in the block has its home call noted at once, because Base
        // moves on with the next station. The number opened is compared, not the rows of the list,
        // so a station that can-work mode drops is noticed too.
        if (!block.counted && writer_.Opened() != openedBefore_) {
            block.counted = true;
            block.firstBase = writer_.Base();
            FollowsOn(block);
        }
    }

    // A block whose rows are as they were when `from` was made (its column
    // of each band column in `columnFrom`).
    void Copy(const WorkedList& from, const std::vector<int>& columnFrom, const Block& block)
    {
        // A station still open belongs before the copied ones, so it is written first.
        End();
        Block copy = block;
        copy.firstStation = list_.RowCount();
        WorkedListAccess::CopyStations(list_, from, block.firstStation, block.stations, columnFrom);
        // A block can have counted contacts and yet no station, when can-work mode dropped them.
        // `counted`, not `stations`, therefore decides whether it takes part in the join test.
        if (block.counted) {
            FollowsOn(block);
            lastBase_ = block.lastBase;
        }
        blocks_.push_back(std::move(copy));
    }

    // Whether the stations are those made row by row.
    bool Finish()
    {
        End();
        return !joined_;
    }

private:
    void End()
    {
        if (!building_)
            return;
        building_ = false;
        // Closing at the end of each block is what may differ from a row-by-row pass, where a
        // station can run on; FollowsOn detects that case. The stations can be counted only after
        // the last one is written.
        writer_.Close();
        Block& block = blocks_.back();
        block.stations = list_.RowCount() - block.firstStation;
        if (block.counted) {
            block.lastBase = writer_.Base();
            lastBase_ = block.lastBase;
        }
    }

    // Row by row, the block's first station would have gone on with the last
    // station before it.
    void FollowsOn(const Block& block)
    {
        // If two neighbouring stored home calls parse to the same one, row by row gives one
        // station and blocks give two. Blocks without counted contacts leave lastBase_ alone, just
        // as uncounted rows do not end a station in StationWriter.
        if (lastBase_ && *lastBase_ == block.firstBase)
            joined_ = true;
    }

    StationWriter writer_;
    WorkedList& list_;
    std::vector<Block>& blocks_;
    std::size_t openedBefore_ = 0;
    bool building_ = false;
    bool joined_ = false;
    std::optional<std::string> lastBase_;  // of the last station before the block
};

struct RecordVector {
    const std::vector<WorkedRecord>& records;
    std::size_t size() const { return records.size(); }
    RecordView View(std::size_t i) const
    {
        const WorkedRecord& r = records[i];
        return {r.zDTime, r.callSign, r.status, r.band, r.iBand, r.mode, r.aLctr4, r.heading};
    }
    // The vector is in list order already, so both ways of walking it are the same.
    RecordView Stored(std::size_t i) const { return View(i); }
};

const char* const RecordColumns[] = {"sql_zDTime", "sql_callSign", "sql_Status", "sql_Band",
                                     "sql_iBand",  "sql_Mode",     "sql_ALctr4", "sql_Heading"};

struct RecordTable {
    const TextRows& rows;
    std::vector<int> fields;  // snapshot fields of the record's texts, in RecordView order
    // Held by reference, like the rows: the order and the snapshot must outlive the table.
    const std::vector<std::uint32_t>& order;

    static RecordTable Of(const LogSnapshot& log, const std::vector<std::uint32_t>& order)
    {
        RecordTable table{*log.rows, {}, order};
        for (const char* column : RecordColumns)
            table.fields.push_back(log.Field(column));
        return table;
    }
    // CarriedColumns walks the stored rows up to this size, so the order must hold each row of the
    // snapshot exactly once for no band to be missed.
    std::size_t size() const { return order.size(); }
    std::string_view Text(std::size_t at, int member) const
    {
        const int field = fields[static_cast<std::size_t>(member)];
        // A column the snapshot does not have reads as empty text. An absent status, for instance,
        // leaves all contacts counted.
        return field < 0 ? std::string_view() : rows.Get(at, field);
    }
    RecordView View(std::size_t i) const { return At(order[i]); }
    // The i-th record as stored (the order of sql_rowId).
    RecordView Stored(std::size_t i) const { return At(i); }
    // Takes a position in the snapshot, whereas View takes a position in the list order; mixing
    // the two would read another contact.
    RecordView At(std::size_t at) const
    {
        return {Text(at, 0), Text(at, 1), Text(at, 2), Text(at, 3),
                Text(at, 4), Text(at, 5), Text(at, 6), Text(at, 7)};
    }
};

}  // namespace

// Nothing is sorted here. The records must come grouped by home call, in the order of time within
// it; a home call met again after another one gets a second row.
WorkedList BuildWorkedList(const WorkedRequest& request, const std::vector<WorkedRecord>& records)
{
    return BuildList(request, RecordVector{records});
}

std::vector<const char*> WorkedColumnsRead()
{
    std::vector<const char*> columns(std::begin(RecordColumns), std::end(RecordColumns));
    // Not part of a record: the stored home call serves for sorting and for cutting the rows into
    // blocks, while the stations go by HomeCall.
    columns.push_back("sql_homeSign");
    return columns;
}

const char* WorkedTimeColumn(const WorkedRequest& request)
{
    // The station log lists a station's contacts by their start.
    return request.builder == WorkedBuilder::StationLog ? "sql_bDTime" : "sql_zDTime";
}

std::vector<const char*> WorkedColumnsReadFor(const WorkedRequest& request)
{
    std::vector<const char*> columns = WorkedColumnsRead();
    AddColumns(columns, {WorkedTimeColumn(request)});
    return columns;
}

std::vector<int> WorkedOrderKeys(const WorkedRequest& request, const LogSnapshot& log)
{
    // The home call must stay first: BuildKeptWorkedList and FollowWorkedList take element 0 as
    // the field that separates the blocks.
    return {log.Field("sql_homeSign"), log.Field(WorkedTimeColumn(request))};
}

WorkedList BuildWorkedListInOrder(const WorkedRequest& request, const LogSnapshot& log,
                                  const std::vector<std::uint32_t>& order)
{
    return BuildList(request, RecordTable::Of(log, order));
}

WorkedList BuildWorkedListFromLog(const WorkedRequest& request, const LogSnapshot& log)
{
    return BuildWorkedListInOrder(request, log, OrderRows(*log.rows, WorkedOrderKeys(request, log)));
}

namespace {

bool SameClock(const MarkClock& a, const MarkClock& b)
{
    // Covers the fields MakeMarkClock sets. A field added to MarkClock must be compared here, or a
    // kept list would go on showing old marks.
    return a.style == b.style && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.digital == b.digital && a.locator4 == b.locator4 && a.checkLocator == b.checkLocator;
}

// Whether a list made for `made` is that of `asked` from the same rows: the
// same choices and, where the list marks, the same clock.
bool SameListAsked(const WorkedRequest& made, const ListRules& madeRules, const WorkedRequest& asked,
                   const ListRules& askedRules)
{
    // The times and the locator are made equal so that the request comparison covers everything
    // else. They matter only through the clock: without marking, a list made at 14:35 still serves
    // at 14:36, while with marking the changed minute alone asks for a new list.
    WorkedRequest clockAside = asked;
    clockAside.manualDate = made.manualDate;
    clockAside.manualTime = made.manualTime;
    clockAside.activeLocator = made.activeLocator;
    return made == clockAside && (!askedRules.marking || SameClock(madeRules.clock, askedRules.clock));
}

}  // namespace

KeptWorkedList BuildKeptWorkedList(const WorkedRequest& request, const LogSnapshot& log,
                                   const std::vector<std::uint32_t>& order)
{
    const ListRules rules(request);
    const RecordTable table = RecordTable::Of(log, order);
    KeptWorkedList kept;
    // Notes for each stored row which band it carries and how many rows carry each band, so that
    // FollowWorkedList can tell when a column appears or vanishes without reading the unchanged
    // rows again.
    if (rules.ColumnsFromRecords()) {
        kept.carried.resize(log.rows->size());
        kept.bandRows.assign(rules.bandList.size(), 0);
        for (std::size_t row = 0; row < log.rows->size(); ++row) {
            const int band = rules.CarriedBand(table.At(row));
            // Eight bits are enough: the longest band list has 25 entries, so the values run from
            // -1 to 24.
            kept.carried[row] = static_cast<std::int8_t>(band);
            if (band >= 0)
                ++kept.bandRows[static_cast<std::size_t>(band)];
        }
        kept.columns = ColumnsOfCounts(kept.bandRows);
    } else {
        kept.columns = rules.FixedColumns();
    }
    kept.list = StartList(request, rules, kept.columns);
    if (kept.columns.empty())
        return kept;

    const TextRows& rows = *log.rows;
    const int home = WorkedOrderKeys(request, log)[0];
    BlockWriter writer(rules, kept.columns, kept.list, kept.blocks);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // A new block starts where the stored home call differs from that of the row before, which
        // works only if `order` is sorted by it.
        if (i == 0 || rows.Get(order[i], home) != rows.Get(order[i - 1], home))
            writer.Start();
        writer.Add(table.View(i));
    }
    // Blocks would have split a station here. The list is made again row by row, and byBlocks
    // tells FollowWorkedList not to try.
    if (!writer.Finish()) {
        kept.list = BuildList(request, table);
        kept.blocks.clear();
        kept.byBlocks = false;
    }
    return kept;
}

bool FollowWorkedList(KeptWorkedList& kept, const std::vector<std::uint32_t>& keptOrder, const RowChanges& changes,
                      const WorkedRequest& request, const LogSnapshot& log, const std::vector<std::uint32_t>& order)
{
    // `keptOrder` must be the order `kept` was made from, and `order` that of the new snapshot. On
    // false `kept` may already hold the new carried bands beside the old list, so it has to be
    // built anew, not followed again.
    const ListRules rules(request);
    const std::vector<std::uint32_t>& movedTo = changes.movedTo;
    if (!kept.byBlocks || movedTo.size() != keptOrder.size() ||
        !SameListAsked(kept.list.request, ListRules(kept.list.request), request, rules))
        return false;
    const TextRows& rows = *log.rows;
    const RecordTable table = RecordTable::Of(log, order);
    std::vector<bool> fresh(rows.size(), false);
    for (std::uint32_t at : changes.fresh)
        fresh[at] = true;

    // The band columns: those of the rows that stayed and of the fresh ones.
    std::vector<int> columns = kept.columns;
    if (rules.ColumnsFromRecords()) {
        if (kept.carried.size() != movedTo.size())
            return false;
        std::vector<std::int8_t> carried(rows.size(), -1);
        // Starts from the old counts and corrects them. A contact changed from one band to another
        // is gone at its old position and fresh at its new one, so it is taken off the first band
        // here and added to the second below.
        std::vector<std::uint32_t> bandRows = kept.bandRows;
        for (std::size_t old = 0; old < movedTo.size(); ++old) {
            const std::int8_t band = kept.carried[old];
            if (movedTo[old] != RowChanges::Gone)
                carried[movedTo[old]] = band;
            else if (band >= 0)
                --bandRows[static_cast<std::size_t>(band)];
        }
        for (std::uint32_t at : changes.fresh) {
            const int band = rules.CarriedBand(table.At(at));
            carried[at] = static_cast<std::int8_t>(band);
            if (band >= 0)
                ++bandRows[static_cast<std::size_t>(band)];
        }
        columns = ColumnsOfCounts(bandRows);
        kept.carried = std::move(carried);
        kept.bandRows = std::move(bandRows);
    }
    if (columns.empty() != kept.columns.empty())
        return false;  // the stations kept are none, or none are listed now
    WorkedList list = StartList(request, rules, columns);
    if (columns.empty()) {
        kept.list = std::move(list);
        return true;
    }
    // A band that gained its first contact or lost its last is a column
    // that no row that stayed has a contact on.
    std::vector<int> columnFrom;
    // Maps the new columns to the old: with bands 0 and 2 kept and band 1 new, columnFrom is 0,
    // -1, 1.
    for (int band : columns) {
        const auto at = std::find(kept.columns.begin(), kept.columns.end(), band);
        columnFrom.push_back(at == kept.columns.end() ? -1 : static_cast<int>(at - kept.columns.begin()));
    }

    // The blocks kept that lost a row (deleted, or changed and fresh now).
    std::vector<bool> lostRow(kept.blocks.size(), false);
    // `at` runs on from block to block, since the blocks together cover keptOrder without gaps.
    for (std::size_t b = 0, at = 0; b < kept.blocks.size(); ++b)
        for (std::uint32_t k = 0; k < kept.blocks[b].rows; ++k, ++at)
            if (movedTo[keptOrder[at]] == RowChanges::Gone)
                lostRow[b] = true;

    // The rows that stayed are those of keptOrder less those gone, in the
    // same order, among the fresh ones.  A block kept is copied where its
    // rows come together, all of them, and no fresh row of its home call
    // joins them.
    const int home = WorkedOrderKeys(request, log)[0];
    const auto homeAt = [&](std::size_t i) { return rows.Get(order[i], home); };
    // The end of the order is tested before the row is looked up, so a count reaching beyond it
    // gives false and no read out of range.
    const auto unchangedRun = [&](std::size_t i, std::size_t count) {
        for (std::size_t k = i; k < i + count; ++k)
            if (k == order.size() || fresh[order[k]])
                return false;
        return true;
    };
    std::vector<KeptWorkedList::Block> blocks;
    blocks.reserve(kept.blocks.size());
    BlockWriter writer(rules, columns, list, blocks);
    std::size_t old = 0;                  // the next position of keptOrder to meet
    std::size_t block = 0, blockAt = 0;   // the block kept holding it, and its first position
    // Has no test for the end of keptOrder. It is called only for a row that stayed, whose old
    // position still lies ahead and stops the loop.
    const auto passGone = [&] {
        while (movedTo[keptOrder[old]] == RowChanges::Gone)
            ++old;
    };
    for (std::size_t i = 0; i < order.size();) {
        if (!fresh[order[i]]) {
            passGone();
            // Moves on to the kept block that holds `old`; blocks whose rows are all gone are
            // passed over here.
            while (blockAt + kept.blocks[block].rows <= old)
                blockAt += kept.blocks[block++].rows;
            const std::size_t count = kept.blocks[block].rows;
            // Copies only a whole, untouched block. A fresh row of the same home call in front
            // needs no test, because the loop would have started at that row and remade the group.
            // One right behind would add to the station, so it is tested.
            if (old == blockAt && !lostRow[block] && unchangedRun(i, count) &&
                (i + count == order.size() || !fresh[order[i + count]] || homeAt(i + count) != homeAt(i))) {
                writer.Copy(kept.list, columnFrom, kept.blocks[block]);
                i += count;
                old += count;
                continue;
            }
        }
        // The rows of this home call made into stations.
        writer.Start();
        const std::string_view call = homeAt(i);
        // Stayed and fresh rows of the home call are taken together. `old` moves only for those
        // that stayed, so it keeps step with keptOrder for the next block.
        for (; i < order.size() && homeAt(i) == call; ++i) {
            writer.Add(table.View(i));
            if (!fresh[order[i]]) {
                passGone();
                ++old;
            }
        }
    }
    if (!writer.Finish())
        return false;
    // The list, columns and blocks are replaced together and only after Finish has agreed, because
    // the copying above still reads the old ones.
    kept.list = std::move(list);
    kept.columns = std::move(columns);
    kept.blocks = std::move(blocks);
    return true;
}

bool LoadWorkedList(const WorkedRequest& request, WorkedList& list)
{
    LogSnapshot log;
    // Returns before `list` is touched, so the caller keeps what it had when the log could not be
    // read.
    if (!LoadLogSnapshot(WorkedColumnsReadFor(request), wxT("worked"), log))
        return false;
    list = BuildWorkedListFromLog(request, log);
    return true;
}

// --- The export -------------------------------------------------------------------------------

int WorkedCellCount(const wxString& cell)
{
    // Searches from the end for the bracket of a marked count: " (3) 045" leaves "3) 045" and
    // gives 3. Without a bracket the number in front counts, so the bearing behind it is not taken
    // for the count.
    const int open = cell.Find('(', true);
    const wxString rest = open == wxNOT_FOUND ? cell : cell.Mid(static_cast<std::size_t>(open) + 1);
    return static_cast<int>(LeadingNumber(rest));
}

namespace {

int CountAt(const std::vector<wxString>& row, std::size_t column)
{
    // A row shorter than the labels exports 0 for the missing cells, which keeps the columns
    // aligned.
    return column < row.size() ? WorkedCellCount(row[column]) : 0;
}

// The call as the exports write it: on one line (OneLineText).
wxString CallCell(const std::vector<wxString>& row)
{
    return row.empty() ? wxString() : Trimmed(OneLineText(row[0]));
}

// A field of the CSV file: in double quotes (each quote doubled) when it
// holds a comma or a quote, so that it stays one column.
wxString CsvField(const wxString& value)
{
    // Line breaks are not looked for, since both callers pass text that went through OneLineText.
    if (value.find_first_of(wxT(",\"")) == wxString::npos)
        return value;
    wxString quoted = value;
    // Quotes are doubled before the outer ones are added, or those would be doubled too: A,"B"
    // becomes "A,""B""".
    quoted.Replace(wxT("\""), wxT("\"\""));
    return wxT("\"") + quoted + wxT("\"");
}

}  // namespace

std::string WorkedTextExport(const std::vector<wxString>& labels, const std::vector<std::vector<wxString>>& rows)
{
    wxString out;
    for (std::size_t c = 0; c < labels.size(); ++c) {
        const wxString label = Trimmed(OneLineText(labels[c]));
        // Pads but does not cut: a call longer than 12 characters pushes its line to the right.
        // Nine blanks and a one-digit count fill the ten characters of a band label; larger counts
        // run wider.
        out += c == 0 ? wxString::Format(wxT("%-12s"), label) : wxString::Format(wxT("%10s"), label);
    }
    out += wxT("\n");
    for (const std::vector<wxString>& row : rows) {
        out += wxString::Format(wxT("%-12s"), CallCell(row));
        for (std::size_t c = 1; c < labels.size(); ++c)
            out += wxString::Format(wxT("         %d"), CountAt(row, c));
        out += wxT("\n");
    }
    return ToLatin1(out);
}

std::string WorkedCsvExport(const std::vector<wxString>& labels, const std::vector<std::vector<wxString>>& rows)
{
    wxString out;
    for (std::size_t c = 0; c < labels.size(); ++c) {
        if (c > 0)
            out += wxT(",");
        out += CsvField(Trimmed(OneLineText(labels[c])));
    }
    out += wxT("\n");
    for (const std::vector<wxString>& row : rows) {
        out += CsvField(CallCell(row));
        // The number of fields follows the labels, not the row, so each line has as many as the
        // heading.
        for (std::size_t c = 1; c < labels.size(); ++c)
            out += wxString::Format(wxT(",%d"), CountAt(row, c));
        out += wxT("\n");
    }
    return ToLatin1(out);
}

bool ExportWorkedList(const wxString& folder, const std::vector<wxString>& labels,
                      const std::vector<std::vector<wxString>>& rows)
{
    const wxString caption = Text(wintexts::WorkedOutputCaption);
    // The text file comes first. If it fails the CSV file is not tried; if the CSV file fails, the
    // new text file stays in place although the result is false.
    if (!WriteWhole(folder, Text(wintexts::WorkedTextFile), WorkedTextExport(labels, rows))) {
        CurrentAsker().Ask(Text(wintexts::WorkedTextFailed), caption, AskOk);
        return false;
    }
    if (!WriteWhole(folder, Text(wintexts::WorkedCsvFile), WorkedCsvExport(labels, rows))) {
        CurrentAsker().Ask(Text(wintexts::WorkedCsvFailed), caption, AskOk);
        return false;
    }
    return true;
}
