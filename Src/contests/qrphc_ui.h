// The window part of QRP Hours: its entry controls, Log QSO and grid.
#pragma once

#include "contests/contest_panel_ui.h"

#include <memory>

class EditFormControls;
struct ContestDescriptor;

std::unique_ptr<ContestPanel> MakeQhPanel();

// The editor form of the report-and-serial contests (this one and the
// Ten-Ten contest): the bands of the entry strip, a serial received.
void BuildReportSerialEditForm(EditFormControls& form, const ContestDescriptor& described);
