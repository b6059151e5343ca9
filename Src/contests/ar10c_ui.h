// The window part of the ARRL 10-Meter contest: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeA1Panel();

// The contest's form in the contact editor.
void BuildA1EditForm(EditFormControls& form, const ContestDescriptor& described);
