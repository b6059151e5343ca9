// The window part of the NZART Memorial contest: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeMePanel();

// The contest's form in the contact editor.
void BuildMeEditForm(EditFormControls& form, const ContestDescriptor& described);
