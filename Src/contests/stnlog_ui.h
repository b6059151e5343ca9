// The window part of the Station Log: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeSlPanel();

// The contest's form in the contact editor: start and end, RST reports and
// a long comment.
void BuildSlEditForm(EditFormControls& form, const ContestDescriptor& described);
