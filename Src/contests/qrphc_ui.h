// The window part of QRP Hours: its entry controls, Log QSO, grid and
// editor form.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeQhPanel();

// The editor form of the report-and-serial contests (QRP Hours and
// Trans-Tasman Low Bands): the bands of the entry strip, a serial received.
void BuildReportSerialEditForm(EditFormControls& form, const ContestDescriptor& described);
