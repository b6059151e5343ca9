// The window side of the contest descriptors: the panel of each contest,
// chosen by the contest number.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

// A new panel of `contestNumber`; none for 0, 19 (no module), 26 (no rules)
// and numbers outside the table.
std::unique_ptr<ContestPanel> MakeContestPanel(int contestNumber);
