// The window part of the 80 m sprint: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeQxPanel();

// The contest's form in the contact editor.
void BuildQxEditForm(EditFormControls& form, const ContestDescriptor& described);
