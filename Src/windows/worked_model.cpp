#include "windows/worked_model.h"

#include "contests/contest_table.h"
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
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString Text(const char* text) { return wxString::FromUTF8(text); }

bool StartsWith(std::string_view text, char c) { return !text.empty() && text[0] == c; }

std::string Bytes(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

wxString Shown(std::string_view bytes) { return wxString::FromUTF8(bytes.data(), bytes.size()); }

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

std::vector<std::string> ByteLabels(const char* const* list, int count)
{
    return std::vector<std::string>(list, list + count);
}

// The band list whose bands a list counts (the one-band list counts every
// contact in its single column instead).
std::vector<std::string> BuilderBands(WorkedBuilder builder, int contest)
{
    switch (builder) {
    case WorkedBuilder::AllBand:
        return ByteLabels(BandsAll, 20);
    case WorkedBuilder::Hf:
        return ByteLabels(BandsAll, DescriptorOf(contest).logWindows.lowBandsOnly ? 3 : 6);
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
        if (builder != WorkedBuilder::Hf)
            current = std::string(ListMode(builder, current));
    }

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
            if (choice == "Phone")
                return mode != "CW " && mode != "DIG";
            return true;
        }
        const bool c = StartsWith(mode, 'C'), d = StartsWith(mode, 'D'), f = StartsWith(mode, 'F');
        if (choice == "CW")
            return c;
        if (choice == "DIG")
            return d;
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
    enum { All, Except, Selected, Hf, Vhf } kind = All;
    std::string frameBand;
    std::vector<std::string> ticked;

    explicit BandFilter(const WorkedRequest& request) : frameBand(Bytes(request.frameBand))
    {
        for (const wxString& band : request.tickedBands)
            ticked.push_back(Bytes(band));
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
    return StartsWith(status, 'D') || StartsWith(status, 'I') || StartsWith(status, 'i');
}

// The bearing shown after a count: the part of "distance/bearing" after the
// first "/".
std::string BearingText(WorkedBuilder builder, int contest, int bandIndex, std::string_view heading)
{
    if (builder == WorkedBuilder::AllBand && bandIndex < 6)
        return std::string();
    const std::size_t slash = heading.find('/');
    const std::string_view bearing =
        slash == std::string_view::npos ? std::string_view() : TrimRight(heading.substr(slash + 1));
    const bool numbered = builder == WorkedBuilder::Vhf || DescriptorOf(contest).logWindows.workedBearingsNumbered;
    if (!numbered)
        return std::string(bearing);
    if (bearing.empty())
        return "---";
    char text[32];
    std::snprintf(text, sizeof text, "%.3lld", LeadingNumberIn(bearing));
    return text;
}

// The home call of a logged call: the call itself when it carries no "/",
// else as the call-sign parser finds it.
std::string HomeCall(std::string_view callSign)
{
    if (callSign.find('/') == std::string_view::npos)
        return std::string(TrimRight(callSign));
    return Bytes(arCall(Shown(callSign)).GetBaseCall());
}

wxString CountCell(WorkedBuilder builder, int count, bool marked, const std::string& bearingBytes)
{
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
    const long long month = date.size() >= 7 ? LeadingNumberIn(date.substr(5, 2)) : 1;
    const long long day = date.size() >= 10 ? LeadingNumberIn(date.substr(8, 2)) : 1;
    const long long y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (month + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// What a station collects on one band while its records are read.
struct BandTally {
    int count = 0;
    bool marked = false;
    std::string_view heading;  // of the latest counted contact
};

// The records one by one, from either source.
struct RecordView {
    std::string_view zDTime, callSign, status, band, iBand, mode, aLctr4, heading;
};

// Writes the file whole: a file beside the target, every write and the
// close checked, then renamed over the target.
bool WriteWhole(const wxString& folder, const wxString& name, const std::string& bytes)
{
    if (folder.empty())
        return false;
    return ReplaceFileWhole(wxFileName(folder, name).GetFullPath(), bytes);
}

}  // namespace

// --- Which list ------------------------------------------------------------------

WorkedDispatch WorkedDispatchFor(int contest)
{
    return DescriptorOf(contest).logWindows.worked;
}

wxString MarkingLegend(int style)
{
    if (style < 0 || style > 9)
        return wxString();
    return Text(wintexts::MarkingLegends[style]);
}

bool BuilderImplementsStyle(WorkedBuilder builder, int style)
{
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

WorkedPanelLayout WorkedPanelFor(WorkedBuilder builder, int contest)
{
    namespace t = wintexts;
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
        layout.exportButton = DescriptorOf(contest).logWindows.workedExport;
        break;
    case WorkedBuilder::Hf:
        layout.bandBoxId = WrkdHfBandBoxId;
        layout.bandItems = Items({t::WrkdAll, t::WrkdExcept, t::WrkdSelected});
        layout.bandRestored = true;
        layout.modeItems = Items({t::WrkdAll, t::WrkdLog, t::WrkdCw, t::WrkdSsb, t::WrkdDig});
        layout.canWorkEnabled = !DescriptorOf(contest).logWindows.workedCanWorkDisabled;
        break;
    case WorkedBuilder::Vhf:
        layout.bandBoxId = WrkdVhfBandBoxId;
        layout.bandItems = Items({t::WrkdAll, t::WrkdExcept, t::WrkdSelected});
        layout.bandRestored = true;
        layout.modeItems = Items({t::WrkdAll, t::WrkdLog, t::WrkdCw, t::WrkdSsb, t::WrkdFm, t::WrkdDig});
        layout.exportButton = DescriptorOf(contest).logWindows.workedExport;
        break;
    case WorkedBuilder::OneBand:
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

WorkedCheckSet WorkedCheckSetFor(int bandBoxId, int contest)
{
    WorkedCheckSet set;
    switch (bandBoxId) {
    case WrkdStationLogBandBoxId:
        set.labels = BandLabels(BandsAllWarc, 0, 25);
        set.maskKey = &Key::WrkdBandMask;
        break;
    case WrkdHfBandBoxId:
        set.labels = BandLabels(BandsAll, 0, DescriptorOf(contest).logWindows.lowBandsOnly ? 3 : 6);
        set.maskKey = DescriptorOf(contest).logWindows.lowBandsOnly ? &Key::WrkdBandMaskLowBands : &Key::WrkdBandMaskHf;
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
    x = set.firstX + 60 * (k / 3);
    y = height - 60 + 20 * (k % 3);
}

void WorkedGridSize(int panelWidth, int panelHeight, int bandColumns, int& width, int& height)
{
    width = std::min(panelWidth - 5, 150 + 50 * bandColumns);
    height = panelHeight - 120;
}

// --- Marking ----------------------------------------------------------------------------

MarkClock MakeMarkClock(WorkedBuilder builder, int contest, int style, const wxString& manualDate,
                        const wxString& manualTime, const wxString& frameMode, const wxString& activeLocator)
{
    MarkClock clock;
    clock.style = style;
    clock.day = static_cast<int>(DayNumber(Bytes(manualDate)));
    clock.hour = static_cast<int>(LeadingNumber(manualTime));
    clock.minute = static_cast<int>(LeadingNumber(manualTime.AfterFirst(':')));
    clock.digital = frameMode == wxT("DIG");
    if (builder == WorkedBuilder::Vhf && DescriptorOf(contest).logWindows.workedMarkChecksLocator && style == 7) {
        clock.checkLocator = true;
        clock.locator4 = Bytes(activeLocator.Left(4).Upper());
    }
    return clock;
}

namespace {

// Three-hour blocks 01-03 .. 22-24 of a date; hour 00 closes the day before.
long long ThreeHourBlock(long long day, long long hour)
{
    if (hour == 0)
        return (day - 1) * 8 + 7;
    return day * 8 + (hour - 1) / 3;
}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

bool IsContactMarked(const MarkClock& clock, std::string_view zDTime, std::string_view mode, std::string_view aLctr4)
{
    const long long day = DayNumber(zDTime.substr(0, 10));
    const std::string_view time = zDTime.size() > 11 ? zDTime.substr(11) : std::string_view();
    const long long hour = LeadingNumberIn(time);
    const std::size_t colon = time.find(':');
    const long long minute = colon == std::string_view::npos ? 0 : LeadingNumberIn(time.substr(colon + 1));
    const long long elapsed = (clock.day - day) * 1440 + (clock.hour * 60 + clock.minute) - (hour * 60 + minute);
    switch (clock.style) {
    case 1:
        return day == clock.day && hour == clock.hour && (minute >= 30) == (clock.minute >= 30);
    case 2:
        return day == clock.day && hour == clock.hour;
    case 3:
        return day == clock.day && hour / 2 == clock.hour / 2;
    case 4:
        return ThreeHourBlock(day, hour) == ThreeHourBlock(clock.day, clock.hour);
    case 6:
        return elapsed <= 59;
    case 7:
        if (elapsed > 119)
            return false;
        return !clock.checkLocator || UpperAscii(TrimRight(aLctr4)) == clock.locator4;
    case 8:
        return elapsed <= 179;
    case 9:
        return day == clock.day && (mode == "DIG") == clock.digital;
    default:
        return false;
    }
}

// --- The list ------------------------------------------------------------------------------

struct WorkedListAccess {
    static void SetBuilder(WorkedList& list, WorkedBuilder builder) { list.builder_ = builder; }
    static void AddStation(WorkedList& list, const std::string& call)
    {
        list.stations_.push_back({call, list.tallies_.size()});
    }
    static void AddTally(WorkedList& list, int count, bool marked, std::string bearing)
    {
        list.tallies_.push_back({count, marked, std::move(bearing)});
    }
};

wxString WorkedList::Cell(std::size_t row, std::size_t column) const
{
    if (row >= stations_.size() || column >= labels.size())
        return wxString();
    const Station& station = stations_[row];
    if (column == 0)
        return wxT("    ") + Shown(station.call);
    const Tally& t = tallies_[station.firstTally + column - 1];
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
    return contest == other.contest && builder == other.builder && style == other.style &&
           bandChoice == other.bandChoice && modeChoice == other.modeChoice && tickedBands == other.tickedBands &&
           frameBand == other.frameBand && frameMode == other.frameMode && manualDate == other.manualDate &&
           manualTime == other.manualTime && activeLocator == other.activeLocator &&
           canWorkTicked == other.canWorkTicked;
}

namespace {

template <class Records>
WorkedList BuildList(const WorkedRequest& request, const Records& records)
{
    WorkedList list;
    list.request = request;
    const WorkedBuilder builder = request.builder;
    // The station log has no verdicts: every contact counts.
    const bool byStatus = builder != WorkedBuilder::StationLog;
    const WorkedPanelLayout panel = WorkedPanelFor(builder, request.contest);

    // Legend and the "CanWrk" box.
    const bool implemented = BuilderImplementsStyle(builder, request.style);
    const bool marking = implemented && request.style != 0;
    if (!implemented)
        list.legend = Text(wintexts::MarkingNotImplemented);
    else if (marking)
        list.legend = MarkingLegend(request.style);
    list.canWorkShown = marking;
    list.canWorkEnabled = panel.canWorkEnabled;
    list.canWorkMode = marking && panel.canWorkEnabled && request.canWorkTicked;
    if (list.canWorkMode)
        list.legend.clear();

    const ModeFilter modes(builder, request.modeChoice, request.frameMode);
    const BandFilter bands(request);
    const std::vector<std::string> bandList =
        builder == WorkedBuilder::OneBand ? std::vector<std::string>{Bytes(request.frameBand)}
                                          : BuilderBands(builder, request.contest);
    auto bandIndex = [&bandList](std::string_view band) {
        const auto at = std::find(bandList.begin(), bandList.end(), band);
        return at == bandList.end() ? -1 : static_cast<int>(at - bandList.begin());
    };

    // Band columns, as positions in the band list.
    std::vector<int> columns;
    if (builder == WorkedBuilder::OneBand) {
        columns.push_back(0);
    } else if (request.bandChoice == wxT("Selected")) {
        for (std::size_t i = 0; i < bandList.size(); ++i)
            if (bands.IsTicked(bandList[i]))
                columns.push_back(static_cast<int>(i));
    } else {
        std::vector<bool> carried(bandList.size(), false);
        const bool byMode = builder != WorkedBuilder::Hf;
        const bool byRange = bands.kind == BandFilter::Hf || bands.kind == BandFilter::Vhf;
        // Which bands carry a record does not depend on the order: the
        // records are taken as stored, which is quicker to walk.
        std::size_t left = bandList.size();
        for (std::size_t r = 0; r < records.size() && left > 0; ++r) {
            const RecordView rec = records.Stored(r);
            if (byStatus && Uncounted(rec.status))
                continue;
            if (byMode && !modes.Passes(ListMode(builder, rec.mode)))
                continue;
            if (byRange && !bands.Passes(rec.band, rec.iBand))
                continue;
            const int at = bandIndex(rec.band);
            if (at >= 0 && !carried[static_cast<std::size_t>(at)]) {
                carried[static_cast<std::size_t>(at)] = true;
                --left;
            }
        }
        for (std::size_t i = 0; i < bandList.size(); ++i)
            if (carried[i])
                columns.push_back(static_cast<int>(i));
    }

    list.labels.push_back(Text(wintexts::WrkdCallSign));
    for (int i : columns) {
        const wxString band = Shown(bandList[static_cast<std::size_t>(i)]);
        list.bands.push_back(band);
        list.labels.push_back(TrimmedBoth(band));
    }
    if (columns.empty())
        return list;

    const MarkClock clock = MakeMarkClock(builder, request.contest, request.style, request.manualDate,
                                          request.manualTime, request.frameMode, request.activeLocator);
    WorkedListAccess::SetBuilder(list, builder);

    std::vector<BandTally> tallies(bandList.size());
    bool open = false;
    std::string shownCall, stationBase, lastCall, lastBase;

    auto writeStation = [&]() {
        if (list.canWorkMode) {
            bool workable = false;
            for (int i : columns) {
                const BandTally& t = tallies[static_cast<std::size_t>(i)];
                if (t.count > 0 && !t.marked)
                    workable = true;
            }
            if (!workable)
                return;
        }
        WorkedListAccess::AddStation(list, shownCall);
        for (int i : columns) {
            const BandTally& t = tallies[static_cast<std::size_t>(i)];
            std::string bearing;
            if (t.count > 0 && (builder == WorkedBuilder::AllBand || builder == WorkedBuilder::Vhf))
                bearing = BearingText(builder, request.contest, i, t.heading);
            WorkedListAccess::AddTally(list, t.count, t.marked, std::move(bearing));
        }
    };

    for (std::size_t r = 0; r < records.size(); ++r) {
        const RecordView rec = records.View(r);
        if (byStatus && Uncounted(rec.status))
            continue;
        const std::string_view mode = ListMode(builder, rec.mode);
        if (!modes.Passes(mode))
            continue;
        if (!bands.Passes(rec.band, rec.iBand))
            continue;

        // Consecutive records of one home call make one station.
        if (!open || rec.callSign != lastCall) {
            lastCall.assign(rec.callSign.data(), rec.callSign.size());
            lastBase = HomeCall(rec.callSign);
            if (!open || lastBase != stationBase) {
                if (open)
                    writeStation();
                std::fill(tallies.begin(), tallies.end(), BandTally{});
                open = true;
                stationBase = lastBase;
                shownCall.assign(TrimRight(rec.callSign));
            }
        }

        const int index = builder == WorkedBuilder::OneBand ? 0 : bandIndex(rec.band);
        if (index < 0)
            continue;
        BandTally& tally = tallies[static_cast<std::size_t>(index)];
        ++tally.count;
        tally.heading = rec.heading;
        if (marking && !tally.marked && IsContactMarked(clock, rec.zDTime, mode, rec.aLctr4))
            tally.marked = true;
    }
    if (open)
        writeStation();
    return list;
}

struct RecordVector {
    const std::vector<WorkedRecord>& records;
    std::size_t size() const { return records.size(); }
    RecordView View(std::size_t i) const
    {
        const WorkedRecord& r = records[i];
        return {r.zDTime, r.callSign, r.status, r.band, r.iBand, r.mode, r.aLctr4, r.heading};
    }
    RecordView Stored(std::size_t i) const { return View(i); }
};

struct RecordTable {
    const TextRows& rows;
    std::vector<int> fields;  // snapshot fields of the record's texts, in RecordView order
    const std::vector<std::uint32_t>& order;
    std::size_t size() const { return order.size(); }
    std::string_view Text(std::size_t at, int member) const
    {
        const int field = fields[static_cast<std::size_t>(member)];
        return field < 0 ? std::string_view() : rows.Get(at, field);
    }
    RecordView View(std::size_t i) const { return At(order[i]); }
    // The i-th record as stored (the order of sql_rowId).
    RecordView Stored(std::size_t i) const { return At(i); }
    RecordView At(std::size_t at) const
    {
        return {Text(at, 0), Text(at, 1), Text(at, 2), Text(at, 3),
                Text(at, 4), Text(at, 5), Text(at, 6), Text(at, 7)};
    }
};

const char* const RecordColumns[] = {"sql_zDTime", "sql_callSign", "sql_Status", "sql_Band",
                                     "sql_iBand",  "sql_Mode",     "sql_ALctr4", "sql_Heading"};

}  // namespace

WorkedList BuildWorkedList(const WorkedRequest& request, const std::vector<WorkedRecord>& records)
{
    return BuildList(request, RecordVector{records});
}

std::vector<const char*> WorkedColumnsRead()
{
    std::vector<const char*> columns(std::begin(RecordColumns), std::end(RecordColumns));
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
    return {log.Field("sql_homeSign"), log.Field(WorkedTimeColumn(request))};
}

WorkedList BuildWorkedListInOrder(const WorkedRequest& request, const LogSnapshot& log,
                                  const std::vector<std::uint32_t>& order)
{
    RecordTable table{*log.rows, {}, order};
    for (const char* column : RecordColumns)
        table.fields.push_back(log.Field(column));
    return BuildList(request, table);
}

WorkedList BuildWorkedListFromLog(const WorkedRequest& request, const LogSnapshot& log)
{
    return BuildWorkedListInOrder(request, log, OrderRows(*log.rows, WorkedOrderKeys(request, log)));
}

bool LoadWorkedList(const WorkedRequest& request, WorkedList& list)
{
    LogSnapshot log;
    if (!LoadLogSnapshot(WorkedColumnsReadFor(request), wxT("worked"), log))
        return false;
    list = BuildWorkedListFromLog(request, log);
    return true;
}

// --- The export -------------------------------------------------------------------------------

int WorkedCellCount(const wxString& cell)
{
    const int open = cell.Find('(', true);
    const wxString rest = open == wxNOT_FOUND ? cell : cell.Mid(static_cast<std::size_t>(open) + 1);
    return static_cast<int>(LeadingNumber(rest));
}

namespace {

int CountAt(const std::vector<wxString>& row, std::size_t column)
{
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
    if (value.find_first_of(wxT(",\"")) == wxString::npos)
        return value;
    wxString quoted = value;
    quoted.Replace(wxT("\""), wxT("\"\""));
    return wxT("\"") + quoted + wxT("\"");
}

}  // namespace

std::string WorkedTextExport(const std::vector<wxString>& labels, const std::vector<std::vector<wxString>>& rows)
{
    wxString out;
    for (std::size_t c = 0; c < labels.size(); ++c) {
        const wxString label = Trimmed(OneLineText(labels[c]));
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
