// The window part of ALARA: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeAlPanel();

// The editor form of the member contests (this one and the WARO contest):
// the member's type and name, the country display.
void BuildMemberEditForm(EditFormControls& form, const ContestDescriptor& described);
