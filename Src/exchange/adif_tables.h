// The fixed tables of the ADIF exchange, shared by the export and the
// import: band names and nominal frequencies paired by index with the band
// labels of BandsAllWarc, the modes, and the dialog's choices.
#pragma once

#include <cstddef>

inline constexpr std::size_t AdifBandCount = 26;

// ADIF band name written for BandsAllWarc[i].
extern const char* const AdifBandNames[AdifBandCount];
// The frequency tag written when a contact has no frequency: the band's
// nominal frequency in MHz with its length, and one blank.
extern const char* const AdifFreqTags[AdifBandCount];
// The nominal frequencies of AdifFreqTags, each followed by one blank.
extern const char* const AdifFreqList;

inline constexpr std::size_t AdifModeCount = 6;
extern const char* const AdifModes[AdifModeCount];     // as written in the file
extern const char* const LogModes[AdifModeCount + 1];  // as stored in sql_Mode; the last marks an unknown mode

extern const char* const ImportFromChoices[2];
extern const char* const MatchChoices[3];

// The EchoLink band: its stored label and the text the file carries as band
// and frequency.
inline constexpr const char* EchoLinkBandLabel = " E/Lnk";
inline constexpr const char* EchoLinkAdifText = "E/Lnk";

// Which BandsAllWarc index a band name read from a file stands for, compared
// without regard to case: the names this program writes and the band names
// of ADIF 3.1 that have a label here.  -1 for any other name.
int AdifBandIndex(const char* name, std::size_t length);

// Which BandsAllWarc index a frequency in kilohertz lies in (the ADIF 3.1
// band edges); -1 outside every band that has a label here.
int AdifBandOfKhz(long long khz);

// The index of a frequency text that is one whole token of AdifFreqList
// (a frequency that only names a band); -1 otherwise.
int AdifNominalFreqIndex(const char* value, std::size_t length);

// A worked country the operator picked among candidates: the export's
// field of this program (beside the standard COUNTRY and CONT) and its
// value, which is also the mark the log stores in sql_Multpl.
inline constexpr const char* AdifCountryPickedTag = "APP_QUON_COUNTRY_PICKED";
inline constexpr const char* AdifCountryPickedMark = "Y";
