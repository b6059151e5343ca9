// The window part of the Portable Operations Challenge: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakePoPanel();

// The contest's form in the contact editor.
void BuildPoEditForm(EditFormControls& form, const ContestDescriptor& described);
