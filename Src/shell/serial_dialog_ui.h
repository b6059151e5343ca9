// The "Set Serial Number" dialog: the next serial number the station sends,
// for the whole log or (multi-operator) for the band selected in the main
// window.  Build it with DoSetSerial, run it modally: 5100 when the number
// was stored in cf_NextSerial, 5101 otherwise.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/string.h>

class msTextCtrl;
class wxButton;

class SetSerialDialog : public SmallDialog {
public:
    explicit SetSerialDialog(wxWindow* parent);

    // Stores the band label and builds the controls.
    void DoSetSerial(const wxString& bandLabel);
    void OnButtonSave(wxCommandEvent& event);

    wxWindow* panel = nullptr;
    msTextCtrl* serialEntry = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveButton = nullptr;
    wxString band;

private:
    wxDECLARE_EVENT_TABLE();
};

inline constexpr int IdSerialSave = 6415;
inline constexpr int IdSerialCancel = 6416;
