// The shire picker "Get New Shires for Activation": lists the shires of one
// state or of all, in name or code order, and hands back the chosen codes
// (each followed by a comma) through the caller's string.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/dialog.h>
#include <wx/dynarray.h>

class wxButton;
class wxChoice;
class wxListBox;
class wxRadioBox;
class wxStaticText;

class GetShireDialog : public SmallDialog {
public:
    // The folder is not used.
    GetShireDialog(wxWindow* parent, const wxString& folder);
    // Modes: 32 the home shire, 64 further activated shires (several), 128
    // the shire being worked.  The call chooses the state shown first.
    void DoGetShire(int mode, const wxString& current, const wxString& call, const wxString& contestName,
                    wxString* result);
    void FillShireList(int mode, const wxString& state);

    void OnListBox(wxCommandEvent& event);
    void OnRadioOrder(wxCommandEvent& event);
    void OnStateChoice(wxCommandEvent& event);
    void OnButtonSave(wxCommandEvent& event);

    wxWindow* panel = nullptr;  // the dialog itself
    wxChoice* stateChoice = nullptr;
    wxListBox* shireList = nullptr;
    wxArrayInt selections;
    wxRadioBox* orderRadio = nullptr;
    wxStaticText* promptLabel = nullptr;
    wxStaticText* countLabel = nullptr;
    wxStaticText* selectedLabel = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveButton = nullptr;
    wxString currentShires;
    wxString* result = nullptr;
    int mode = 32;

private:
    wxDECLARE_EVENT_TABLE();
};
