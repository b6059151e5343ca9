// The window part of Remembrance Day: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeRdPanel();

// The contest's form in the contact editor.
void BuildRdEditForm(EditFormControls& form, const ContestDescriptor& described);
