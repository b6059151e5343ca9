// The transverter dialog ("T'verters" of the configuration dialog): the
// table of up to eight transverters, the I/O board and its findings, the
// input polarity, and the start and stop of the mapping.
#pragma once

#include "hardware/xvtr_table.h"

#include <wx/dialog.h>

#include <array>

class wxButton;
class wxCheckBox;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

enum {
    IdTrnvtSaveOnly = 6309,
    IdTrnvtSaveEnable = 6310,
    IdTrnvtDisable = 6311,
    IdTrnvtCancel = 6312,
    IdTrnvtRig = 6313,
    IdTrnvtBoard = 6314,
    IdTrnvtPolarity = 6315,
};

class TrnvtCfDialog : public wxDialog {
public:
    explicit TrnvtCfDialog(wxWindow* parent);
    // Builds the controls, fills them from the settings and shows the
    // board's findings.
    void DoTrnvtCf();

    void OnRig(wxCommandEvent& event);
    void OnPolarity(wxCommandEvent& event);
    void OnBoard(wxCommandEvent& event);
    void OnSaveOnly(wxCommandEvent& event);
    void OnSaveEnable(wxCommandEvent& event);
    void OnDisable(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    struct RowCtrls {
        wxTextCtrl* input = nullptr;
        wxTextCtrl* output = nullptr;
        wxCheckBox* fmOnly = nullptr;
        wxRadioBox* rig = nullptr;
        wxTextCtrl* offset = nullptr;
        wxTextCtrl* notes = nullptr;
    };
    std::array<RowCtrls, MaxTransverters> rows;
    wxRadioBox* boardBox = nullptr;
    wxCheckBox* autoStart = nullptr;
    wxCheckBox* normalBox = nullptr;
    wxCheckBox* invertedBox = nullptr;
    wxButton* saveEnable = nullptr;
    wxStaticText* rig2Note = nullptr;

private:
    wxStaticText* Note(const wxString& text, int x, int y, bool red = false);
    void DisableStart();
    int Save();
    bool serverUp = false;
    bool invertedInForce = false;

    wxDECLARE_EVENT_TABLE();
};

// Makes, builds and shows the dialog; returns its result.
int RunTrnvtCfDialog(wxWindow* parent);
