// The window part of the ARRL 10-Meter contest: its entry controls, Log QSO and grid.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

std::unique_ptr<ContestPanel> MakeA1Panel();
