// The window part of the Felsk field day: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeWqPanel();

// The contest's form in the contact editor, and its answers to a call
// typed (a New Zealand call gets the branch list, any other loses it and
// its branch) and to a branch picked (added to the received exchange).
void BuildWqEditForm(EditFormControls& form, const ContestDescriptor& described);
void WqEditCallTyped(EditFormControls& form);
void WqEditBranchPicked(EditFormControls& form, const wxString& code);
