// The names list "Names Database List": every entry of the name database,
// in the order the operator picks, with delete, export and import.  Opened
// by the name entry dialog.
#pragma once

#include "core/dialog_end_ui.h"

#include <wx/dialog.h>
#include <wx/dynarray.h>

class wxButton;
class wxListBox;
class wxRadioBox;
class wxStaticText;

class ShowNamesDialog : public SmallDialog {
public:
    explicit ShowNamesDialog(wxWindow* parent);
    // Builds the controls and fills the list.
    void DoShowNames();
    // (Re)creates and fills the list and the count line.
    void FillList();

    void OnRadioOrder(wxCommandEvent& event);
    void OnListBox(wxCommandEvent& event);
    void OnButtonImport(wxCommandEvent& event);
    void OnButtonExport(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);

    wxWindow* panel = nullptr;  // the dialog itself
    wxListBox* listBox = nullptr;
    wxArrayInt selections;
    wxRadioBox* orderBox = nullptr;
    wxStaticText* countText = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* exportButton = nullptr;
    wxButton* importButton = nullptr;
    wxButton* deleteButton = nullptr;

private:
    wxDECLARE_EVENT_TABLE();
};
