/*
 * Holds the decisions behind the frame's helpers as plain functions of their arguments, with no
 * window and no stored state. A typed frequency is looked up in a table of band ranges and the
 * label found is compared with the selected one. Status-line texts are split at a semicolon, and
 * contact status codes are mapped to colour pairs.
 */
#include "core/frame_helpers.h"

#include "core/ctables.h"
#include "core/entry_rules.h"

namespace {

struct BandRange {
    long long from, to;  // kHz, both ends included
    int band;            // index into BandsVHF
};

// The VHF-and-up bands a manual frequency may lie in.
constexpr BandRange VhfRanges[] = {
    {50000, 54000, 0},          {144000, 148000, 1},        {420000, 450000, 2},
    {1240000, 1300000, 3},      {2300000, 2450000, 4},      {3300000, 3600000, 5},
    {5650000, 5850000, 6},      {10000000, 10500000, 7},    {24000000, 24250000, 8},
    {47000000, 47200000, 9},    {76000000, 81000000, 10},   {122250000, 123000000, 11},
    {134000000, 141000000, 12}, {241000000, 250000000, 13},
};

constexpr RgbColour Black{0, 0, 0};
constexpr RgbColour White{255, 255, 255};
constexpr RgbColour Red{255, 0, 0};
constexpr RgbColour Cyan{0, 255, 255};
constexpr RgbColour Yellow{255, 255, 0};

}  // namespace

wxString ManualFreqBand(long long kHz)
{
    // The ranges do not overlap, so the first hit is the only one. 146520 gives BandsVHF[1]; 60000
    // lies between two ranges and gives an empty text.
    for (const BandRange& r : VhfRanges)
        if (kHz >= r.from && kHz <= r.to)
            return wxString::FromUTF8(BandsVHF[r.band]);
    return wxString();
}

ManualFreqVerdict CheckManualFreq(const wxString& text, const wxString& selectedBand)
{
    ManualFreqVerdict v;
    const int kHz = LeadingInteger(text);
    if (kHz < 1) {
        v.ok = true;
        v.look = FreqLook::Plain;
        return v;
    }
    const wxString band = ManualFreqBand(kHz);
    // The test for an empty label matters: a frequency outside every range would otherwise count
    // as good when no band is selected.
    if (!band.empty() && band == selectedBand) {
        v.ok = true;
        v.look = FreqLook::Good;
    } else {
        v.ok = false;
        v.look = FreqLook::Bad;
    }
    return v;
}

StatusLineParts SplitStatusLine(const wxString& text)
{
    StatusLineParts p;
    // Only the first semicolon divides: "A;B;C" gives the label "A" and the colour name "B;C".
    const int semicolon = text.Find(';');
    if (semicolon == wxNOT_FOUND) {
        p.label = text;
        return p;
    }
    p.label = text.Left(static_cast<size_t>(semicolon));
    p.colourName = text.Mid(static_cast<size_t>(semicolon) + 1);
    return p;
}

std::optional<EntryColourPair> EntryStatusColours(int code)
{
    switch (code) {
    case 0:
    case 2:
        return EntryColourPair{Black, White};
    case 1:
        return EntryColourPair{Black, Cyan};
    case 3:
        return EntryColourPair{Black, LightGreenColour};
    case 4:
        return EntryColourPair{Black, PinkColour};
    case 5:
        return EntryColourPair{White, Red};
    case 6:
        return EntryColourPair{Black, Yellow};
    default:
        // No pair is not the same as black on white: codes 0 and 2 actively set the plain colours.
        return std::nullopt;
    }
}
