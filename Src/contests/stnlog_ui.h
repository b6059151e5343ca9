// The window part of the Station Log: its entry controls, Log QSO and grid.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

std::unique_ptr<ContestPanel> MakeSlPanel();
