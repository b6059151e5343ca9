// The window side of the contest descriptors: the panel and the editor form
// of each contest, chosen by the contest number.
#pragma once

#include "contests/contest_panel_ui.h"
#include "contests/edit_form_ui.h"

#include <memory>

// A new panel of `contestNumber`; none for 0, 19 (no module), 26 (no rules)
// and numbers outside the table.
std::unique_ptr<ContestPanel> MakeContestPanel(int contestNumber);

// The editor form of `contestNumber`; an empty one (no layout) for the
// contests without a form and numbers outside the table.
EditFormLayout EditFormLayoutOf(int contestNumber);
