// The rig's readings turned into what the main window shows and stores:
// hertz to kilohertz (with the transverter rule and offset), the band of a
// frequency, the band-range switch, the mode label and line-2 text of a rig
// mode, the frequency read chosen from the readable-parameter mask and the
// VFO and the clear-on-move rule.  Pure functions:
// the transverter offset is an input.
#pragma once

#include <wx/string.h>

#include <cstdint>

// Readable-parameter bits and mode values of a rig.
namespace RigBits {
inline constexpr std::uint32_t Freq = 0x2;
inline constexpr std::uint32_t FreqA = 0x4;
inline constexpr std::uint32_t FreqB = 0x8;
inline constexpr std::uint32_t VfoAny = 0x1F80;
inline constexpr std::uint32_t VfoAA = 0x80, VfoAB = 0x100, VfoBA = 0x200, VfoBB = 0x400, VfoA = 0x800,
                               VfoB = 0x1000;
inline constexpr std::uint32_t CwUpper = 0x800000, CwLower = 0x1000000;
inline constexpr std::uint32_t Usb = 0x2000000, Lsb = 0x4000000;
inline constexpr std::uint32_t DigUpper = 0x8000000, DigLower = 0x10000000;
inline constexpr std::uint32_t Am = 0x20000000, Fm = 0x40000000;
inline constexpr std::uint32_t AllModes = CwUpper | CwLower | Usb | Lsb | DigUpper | DigLower | Am | Fm;
}  // namespace RigBits

// A rig's status value meaning "on line".
inline constexpr int RigOnLine = 4;

// One band of the rig's band table: kilohertz limits, both included, and the
// band label (a BandsAllWarc entry).
struct RigBand {
    std::int64_t low, high;
    const char* label;
};
inline constexpr int RigBandCount = 25;
extern const RigBand RigBands[RigBandCount];

// Index of the band that holds `kHz`; -1 for 0 or less, above 4 294 967 295
// or outside every band.
int RigBandIndex(std::int64_t kHz);

// A rig frequency in hertz converted: `tenths` is t of the conversion (units
// of 100 Hz after the offset), `kHz` is (t + 5) / 10 and `polled` the value
// the poll keeps (kHz when t > 0, else t itself).
struct RigKilohertz {
    std::int64_t tenths = 0;
    std::int64_t kHz = 0;
    std::int64_t polled = 0;
};
// In a transverter contest a value below 250 000 is taken as megahertz.  The
// offset is in units of 100 Hz; a negative offset (a down-converter) inverts
// the dial.  A frequency beyond MaxRigHz or an offset beyond MaxOffsetTenths
// (either way) counts as that limit.
inline constexpr std::int64_t MaxRigHz = 1000000000000000LL;       // what a rig server can report
inline constexpr std::int64_t MaxOffsetTenths = 10000000000LL;     // 1 000 000 MHz
RigKilohertz HzToKilohertz(std::int64_t hz, bool xvtrContest, std::int64_t offsetTenths);

// Which frequency the poll reads, and the line-1 format ("%d" of kHz).
enum class RigFreqSource { None, Direct, VfoA, VfoB };
struct RigFreqRead {
    RigFreqSource source = RigFreqSource::None;
    const char* format = "";  // for None the whole text "VFO: -1"
};
// `vfo` is consulted only when the mask has any VFO bit.
RigFreqRead ChooseFreqRead(std::uint32_t readable, std::uint32_t vfo);
// Whether ChooseFreqRead needs the VFO setting.
bool FreqReadNeedsVfo(std::uint32_t readable);

// The mode box label ("CW ", "SSB", "DIG", "AM ", "FM "; empty for a mode
// outside the table) and the line-2 text of a rig mode.
struct RigModeView {
    wxString label;
    wxString line2;
};
RigModeView RigModeOf(std::uint32_t mode, std::uint32_t readable);

// The band-range change a band index asks for: HF bands (index below 11)
// when the band box holds the VHF set (14 or 2 items), VHF-and-up bands when
// it holds 11 items or fewer.  None in a contest whose band range chooses
// the score (contest 6) or without a band-range box.
enum class BandRangeSwitch { None, ToHf, ToVhf };
BandRangeSwitch BandRangeFor(int bandIndex, int bandBoxItems, bool rangeChoosesScore, bool hasBandRangeBox);

// Clear on move: the option is on, a call was being typed at `entryFreq`
// (above 0) and the low 32 bits of the two frequencies (100 Hz units) differ
// by more than 5.
bool ClearsOnMove(bool clearOption, std::int64_t entryFreq, std::int64_t shownFreq);
