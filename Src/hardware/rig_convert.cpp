/*
 * Turns rig readings into kilohertz, a band, a mode text and decisions for the window, without
 * keeping state. HzToKilohertz works in units of 100 Hz and rounds to kilohertz at the end, the
 * unit RigBandIndex expects. The resulting index feeds BandRangeFor, which relies on the order of
 * RigBands.
 */
#include "hardware/rig_convert.h"

#include "core/ctables.h"

#include <algorithm>
#include <cstdlib>

// Labels are the BandsAllWarc entries of the same position.  Each band is
// one span from its lowest to its highest edge, so a rig tuned between two
// segments of a band (80 m, 13 cm, 9 cm) still selects that band.  The
// contact editor's table (edit/edit.cpp, FrequencyBandLabel) keeps the
// segments apart instead: it refuses a stored frequency in a gap.
const RigBand RigBands[RigBandCount] = {
    {135, 138, "2000 m"},
    {472, 479, "630 m "},
    {1800, 1875, "160 m "},
    {3500, 3800, " 80 m "},
    {7000, 7300, " 40 m "},
    {10100, 10150, " 30 m "},
    {14000, 14350, " 20 m "},
    {18068, 18168, " 17 m "},
    {21000, 21450, " 15 m "},
    {24890, 24990, " 12 m "},
    {28000, 29700, " 10 m "},
    {50000, 54000, "  6 m "},
    {144000, 148000, "  2 m "},
    {420000, 450000, " 70 cm"},
    {1240000, 1300000, " 23 cm"},
    {2300000, 2450000, " 13 cm"},
    {3300000, 3600000, "  9 cm"},
    {5650000, 5850000, "  6 cm"},
    {10000000, 10500000, "  3 cm"},
    {24000000, 24250000, "1.25cm"},
    {47000000, 47200000, "6.5 mm"},
    {76000000, 81000000, "  4 mm"},
    {122250000, 123000000, "2.5 mm"},
    {134000000, 141000000, "2.2 mm"},
    {241000000, 250000000, "1.25mm"},
};

int RigBandIndex(std::int64_t kHz)
{
    // The upper limit is the largest unsigned 32-bit value. Both band edges count, so 7000 and
    // 7300 each give index 4.
    if (kHz <= 0 || kHz > 4294967295LL)
        return -1;
    for (int i = 0; i < RigBandCount; ++i)
        if (kHz >= RigBands[i].low && kHz <= RigBands[i].high)
            return i;
    return -1;
}

RigKilohertz HzToKilohertz(std::int64_t hz, bool xvtrContest, std::int64_t offsetTenths)
{
    // Inputs beyond any rig or transverter are held at the limits, so that
    // no step below can overflow.
    std::int64_t f = std::clamp<std::int64_t>(hz, -MaxRigHz, MaxRigHz);
    offsetTenths = std::clamp<std::int64_t>(offsetTenths, -MaxOffsetTenths, MaxOffsetTenths);
    // In a transverter contest 144 becomes 144000000 Hz, while 250000 is already taken as hertz.
    if (xvtrContest && f < 250000 && f > -250000)
        f *= 1000000;
    // Rounds a positive frequency to the nearest 100 Hz: 14074050 Hz gives 140741.
    const std::int64_t r = (f + 50) / 100;
    // With 28.5 MHz, r is 285000. An offset of 1160000 gives 1445000, and so does -1730000 through
    // the negated sum: 144.5 MHz either way.
    const std::int64_t t = offsetTenths < 0 ? -(r + offsetTenths) : r + offsetTenths;
    RigKilohertz out;
    out.tenths = t;
    out.kHz = (t + 5) / 10;
    // Keeps a result of 0 or less unrounded: t = -3 gives kHz 0 but polled -3.
    out.polled = t > 0 ? out.kHz : t;
    return out;
}

bool FreqReadNeedsVfo(std::uint32_t readable)
{
    // Mirrors the branches of ChooseFreqRead that look at the VFO; change the two together.
    return !(readable & RigBits::Freq) && (readable & (RigBits::FreqA | RigBits::FreqB)) &&
           (readable & RigBits::VfoAny);
}

RigFreqRead ChooseFreqRead(std::uint32_t readable, std::uint32_t vfo)
{
    if (readable & RigBits::Freq)
        return {RigFreqSource::Direct, "Op/F:  %d"};
    if (!(readable & (RigBits::FreqA | RigBits::FreqB)))
        return {RigFreqSource::None, "VFO: -1"};
    if (readable & RigBits::VfoAny) {
        if (vfo == RigBits::VfoAA || vfo == RigBits::VfoAB || vfo == RigBits::VfoA)
            return {RigFreqSource::VfoA, "VFO A: %d"};
        if (vfo == RigBits::VfoBA || vfo == RigBits::VfoBB || vfo == RigBits::VfoB)
            return {RigFreqSource::VfoB, "VFO B: %d"};
        // An unrecognised VFO setting falls back to A, and the small "a" in the format tells this
        // case from a known VFO A.
        return {RigFreqSource::VfoA, "VFO a: %d"};
    }
    return {RigFreqSource::VfoA, "VFO A: %d"};
}

RigModeView RigModeOf(std::uint32_t mode, std::uint32_t readable)
{
    // The upper or lower prefix appears only when the rig can report both sidebands; otherwise the
    // plain name is enough.
    const auto both = [readable](std::uint32_t a, std::uint32_t b) { return (readable & a) && (readable & b); };
    using namespace RigBits;
    switch (mode) {
    case CwUpper:
        return {wxT("CW "), both(CwUpper, CwLower) ? wxT("UCW") : wxT("CW")};
    case CwLower:
        return {wxT("CW "), both(CwUpper, CwLower) ? wxT("LCW") : wxT("CW")};
    case Usb:
        return {wxT("SSB"), wxT("USB")};
    case Lsb:
        return {wxT("SSB"), wxT("LSB")};
    case DigUpper:
        return {wxT("DIG"), both(DigUpper, DigLower) ? wxT("UDIG") : wxT("DIG")};
    case DigLower:
        return {wxT("DIG"), both(DigUpper, DigLower) ? wxT("LDIG") : wxT("DIG")};
    case Am:
        return {wxT("AM "), wxT("AM")};
    case Fm:
        return {wxT("FM "), wxT("FM")};
    // Also reached when `mode` has several bits set, since each case matches a single bit.
    default:
        return {wxString(), wxT("Dig")};
    }
}

BandRangeSwitch BandRangeFor(int bandIndex, int bandBoxItems, bool rangeChoosesScore, bool hasBandRangeBox)
{
    if (rangeChoosesScore || !hasBandRangeBox || bandIndex < 0)
        return BandRangeSwitch::None;
    // Index 10 is the 10 m band and 11 the 6 m band, so inserting a row into RigBands moves this
    // border. Index 10 with 14 items gives ToHf, with 11 items None.
    if (bandIndex < 11)
        return bandBoxItems == 14 || bandBoxItems == 2 ? BandRangeSwitch::ToHf : BandRangeSwitch::None;
    return bandBoxItems <= 11 ? BandRangeSwitch::ToVhf : BandRangeSwitch::None;
}

bool ClearsOnMove(bool clearOption, std::int64_t entryFreq, std::int64_t shownFreq)
{
    if (!clearOption || entryFreq <= 0)
        return false;
    // The unsigned 32-bit values are widened to signed 64 bits, so the difference cannot wrap.
    // 140740 against 140745 stays, against 140746 clears: the move must exceed 500 Hz.
    const std::int64_t a = static_cast<std::uint32_t>(entryFreq);
    const std::int64_t b = static_cast<std::uint32_t>(shownFreq);
    return std::llabs(a - b) > 5;
}
