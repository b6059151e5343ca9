// The window part of the SP DX contest: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeSpPanel();

// The contest's form in the contact editor, and its answer to a country
// picked: the province list is open for a Polish contact, its stored
// province selected.
void BuildSpEditForm(EditFormControls& form, const ContestDescriptor& described);
void SelectSpProvince(EditFormControls& form);
