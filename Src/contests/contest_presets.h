// What the contests' descriptors share: the presets each contest's own
// builder starts from and the small makers of their lists.
#pragma once

#include "contests/contest_descriptor.h"
#include "contests/stat_bins.h"
#include "scoring/scans.h"

#include <initializer_list>

// The columns the rules of the DX contests read: they see a contact as
// DxContact.
inline constexpr unsigned DxScanFields = FieldCallSign | FieldHomeSign | FieldBand | FieldMode | FieldZDTime |
                                         FieldCountry | FieldContnt | FieldNmbRcvd | FieldRptRcvd;
inline constexpr unsigned CallBandModeTime = FieldCallSign | FieldBand | FieldMode | FieldZDTime;

// The statistics collector of a contest whose collector needs no contest
// number.
template <std::unique_ptr<StatCollector> (*Make)(const wxString& choice)>
std::unique_ptr<StatCollector> StatCollectorOf(const wxString& choice, int)
{
    return Make(choice);
}

// Sets the entries of a column list, leaving the rest null.
void SetColumns(const char* (&list)[4], std::initializer_list<const char*> columns);

inline constexpr const char* ModesFive[] = {"CW ", "SSB", "AM ", "FM ", "DIG"};
inline constexpr const char* ModesCwSsbDig[] = {"CW ", "SSB", "DIG"};
inline constexpr const char* ModesSsbCw[] = {"SSB", "CW "};
inline constexpr const char* ModesCwSsb[] = {"CW ", "SSB"};
inline constexpr const char* ModesSsb[] = {"SSB"};

template <int Bands, int Modes>
EntryBoxes Boxes(const char* const (&bands)[Bands], const char* defaultBand, const char* const (&modes)[Modes])
{
    return {bands, Bands, defaultBand, modes, Modes};
}

// The first 14 VHF-and-up bands: the last entry ("=>1mm") is never offered.
EntryBoxes OnVhfBands(EntryBoxes boxes);

template <int Modes>
EntryBoxes VhfBoxes(const char* const (&modes)[Modes])
{
    return OnVhfBands({nullptr, 0, nullptr, modes, Modes});
}

// HF boxes that turn to the VHF ones while the station works the VHF range.
template <int Bands, int Modes>
EntryBoxes HfOrVhfBoxes(const char* const (&bands)[Bands], const char* defaultBand,
                        const char* const (&modes)[Modes])
{
    EntryBoxes boxes = Boxes(bands, defaultBand, modes);
    boxes.vhfInRange = true;
    return boxes;
}

// The review's output of a text log written after two re-score passes (the
// second behind the recalculating notice), with no stamped open time and no
// second opening of the dialog.
ReviewFacts TwoPassTextLog();

// A contest whose Log<XX>Qso member stores the contacts and whose own
// painter and builder draw the grid and the entry controls.
ContestDescriptor Logging(int number, const char* tag);
