// The window part of the Tarquell field day: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeZqPanel();

// The contest's form in the contact editor.
void BuildZqEditForm(EditFormControls& form, const ContestDescriptor& described);
