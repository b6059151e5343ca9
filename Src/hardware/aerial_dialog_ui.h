// The aerial polarisation dialog ("H/V" of the configuration dialog).
#pragma once

#include "core/dialog_end_ui.h"

// Declares the dialog that edits the aerial polarisation settings and sets the relay board up
// again on saving; RunApscoDialog builds, fills and shows it in one call.
class wxCheckBox;
class wxTextCtrl;

enum {
    IdApscoSave = 6019,
    IdApscoCancel = 6020,
};

class ApscoDialog : public SmallDialog {
public:
    explicit ApscoDialog(wxWindow* parent);
    void DoApsco();
    void OnSave(wxCommandEvent& event);

    wxCheckBox* usbCheck = nullptr;
    wxCheckBox* fmCheck = nullptr;
    wxCheckBox* digCheck = nullptr;
    wxTextCtrl* freqText = nullptr;

private:
    wxDECLARE_EVENT_TABLE();
};

int RunApscoDialog(wxWindow* parent);
