// The window part of VK Shires: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeVsPanel();

// The contest's form in the contact editor.
void BuildVsEditForm(EditFormControls& form, const ContestDescriptor& described);
