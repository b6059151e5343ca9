#include "shell/contest_setup.h"

#include "core/ctables.h"
#include "core/text_field.h"

#include <algorithm>

namespace {

const char* const ModesFive[] = {"CW ", "SSB", "AM ", "FM ", "DIG"};
const char* const ModesCwSsbDig[] = {"CW ", "SSB", "DIG"};
const char* const ModesSsbCw[] = {"SSB", "CW "};
const char* const ModesCwSsb[] = {"CW ", "SSB"};
const char* const ModesSsb[] = {"SSB"};

struct BoxSet {
    const char* const* bands = nullptr;
    int bandCount = 0;
    const char* defaultBand = nullptr;  // null: the first band
    const char* const* modes = nullptr;
    int modeCount = 0;
};

template <int N>
constexpr int Count(const char* const (&)[N]) { return N; }

BoxSet Hf(const char* defaultBand, const char* const* modes, int modeCount)
{
    return {BandsHF, Count(BandsHF), defaultBand, modes, modeCount};
}

// The first 14 VHF-and-up bands: the last entry ("=>1mm") is never offered.
BoxSet Vhf(const char* const* modes, int modeCount) { return {BandsVHF, 14, "  2 m ", modes, modeCount}; }

BoxSet BoxesOf(int contest, const ContestConfig& record)
{
    switch (contest) {
    case 1:
    case 5:
        if (record.cf_BandRange != 0)
            return Vhf(ModesFive, Count(ModesFive));
        return Hf(" 40 m ", ModesFive, Count(ModesFive));
    case 2:
        return {Bands80To40, Count(Bands80To40), nullptr, ModesCwSsbDig, Count(ModesCwSsbDig)};
    case 3:
        return {Bands160To40, Count(Bands160To40), nullptr, ModesCwSsbDig, Count(ModesCwSsbDig)};
    case 4:
    case 23:
    case 24:
    case 25:
        return {Band80, Count(Band80), nullptr, ModesCwSsb, Count(ModesCwSsb)};
    case 6:
    case 7:
        return Vhf(ModesFive, Count(ModesFive));
    case 8:
        return Hf(nullptr, ModesCwSsb, Count(ModesCwSsb));
    case 9:
        return {BandsHF5, Count(BandsHF5), nullptr, ModesCwSsbDig, Count(ModesCwSsbDig)};
    case 11:
        return Hf(nullptr, ModesFive, Count(ModesFive));
    case 10: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 20: case 22:
        return Hf(" 20 m ", ModesSsbCw, Count(ModesSsbCw));
    case 21:
        return Hf(" 20 m ", ModesSsb, Count(ModesSsb));
    case 27:
        if (record.cf_BandRange != 0)
            return Vhf(ModesFive, Count(ModesFive));
        return {BandsHFWarc, Count(BandsHFWarc), " 40 m ", ModesFive, Count(ModesFive)};
    default:  // 0, 19, 26 and unknown numbers
        return {};
    }
}

int IndexOf(const std::vector<wxString>& items, const wxString& wanted)
{
    const auto at = std::find(items.begin(), items.end(), wanted);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

}  // namespace

GenericEntryBoxes GenericEntrySetup(int contest, ContestConfig& record)
{
    GenericEntryBoxes boxes;
    const BoxSet set = BoxesOf(contest, record);
    if (set.bandCount == 0)
        return boxes;
    boxes.shown = true;
    for (int i = 0; i < set.bandCount; ++i)
        boxes.bands.push_back(wxString::FromUTF8(set.bands[i]));
    for (int i = 0; i < set.modeCount; ++i)
        boxes.modes.push_back(wxString::FromUTF8(set.modes[i]));

    int band = IndexOf(boxes.bands, GetField(record.cf_Band));
    if (band < 0 && set.defaultBand)
        band = IndexOf(boxes.bands, wxString::FromUTF8(set.defaultBand));
    boxes.bandSelection = std::max(band, 0);

    // cf_CurMode holds three characters: "VoIP" and the like are compared by
    // their first three.
    const wxString mode = GetField(record.cf_CurMode);
    boxes.modeSelection = 0;
    for (size_t i = 0; i < boxes.modes.size() && !mode.empty(); ++i) {
        if (boxes.modes[i].Left(3) == mode.Left(3)) {
            boxes.modeSelection = static_cast<int>(i);
            break;
        }
    }

    SetField(record.cf_Band, boxes.bands[static_cast<size_t>(boxes.bandSelection)]);
    SetField(record.cf_CurMode, boxes.modes[static_cast<size_t>(boxes.modeSelection)].Left(3));
    return boxes;
}
