// What the DX contests' descriptors share: the shared DX re-score case on
// each contest's rules, and the presets of the two-weekend and CQ contests.
#pragma once

#include "contests/contest_descriptor.h"

// The shared DX re-score case and multiplier pass on `rules`.
void ScanByDxRules(ContestDescriptor& d, const DxRules& (*rules)());

// A DX contest: the country database, the shared DX re-score case on its
// rules and the DX multiplier pass.
ContestDescriptor DxContest(int number, const char* tag, const DxRules& (*rules)());

// A DX contest run on a CW weekend and a phone weekend: the start date the
// configuration proposes and the CONTEST: line follow the mode, and the
// Cabrillo dialog offers the single-band choice.
ContestDescriptor TwoWeekendDx(int number, const char* tag, const DxRules& (*rules)(), const DxParams& (*params)(),
                               int (*multipliers)(const DxBandTotals&));

// The two CQ contests (World Wide and WPX): their hour bins, the power and
// rookie rules of their Cabrillo header and dialog, and their running kept
// for 30 days.
ContestDescriptor CqContest(int number, const char* tag, const DxRules& (*rules)(), const DxParams& (*params)(),
                            int (*multipliers)(const DxBandTotals&));

// The saver of the DX contests' editor form (contests/dx_edit.cpp), which the
// presets name.
bool DxSaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
