/*
 * Builds and runs the dialog that shows the name list and passes its buttons on to the functions
 * that work on the database. The constructor makes only the empty window; DoShowNames must follow
 * to create the controls. After a change of order, a delete or an import, FillList replaces the
 * list box by a new one filled from the database. The row to delete is found from the text of the
 * selected line, as the dialog keeps no copy of the rows.
 */
#include "core/names_list_ui.h"

#include "core/dialog_end_ui.h"
#include "core/fonts_ui.h"
#include "core/names_list.h"
#include "core/number_text.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/html/helpctrl.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

wxButton* Button(wxWindow* parent, int id, const char* label, const wxPoint& pos, const wxSize& size,
                 const char* tip)
{
    auto* button = new wxButton(parent, id, T(label), pos, size);
    button->SetFont(*Font13Bold);
    button->SetToolTip(T(tip));
    return button;
}

}  // namespace

// The Cancel entry names a handler that this class inherits.
wxBEGIN_EVENT_TABLE(ShowNamesDialog, SmallDialog)
    EVT_RADIOBOX(IdNamesOrder, ShowNamesDialog::OnRadioOrder)
    EVT_LISTBOX(IdNamesList, ShowNamesDialog::OnListBox)
    EVT_BUTTON(IdNamesImport, ShowNamesDialog::OnButtonImport)
    EVT_BUTTON(IdNamesExport, ShowNamesDialog::OnButtonExport)
    EVT_BUTTON(IdNamesDelete, ShowNamesDialog::OnButtonDelete)
    EVT_BUTTON(IdNamesCancel, ShowNamesDialog::OnCancel)
wxEND_EVENT_TABLE()

ShowNamesDialog::ShowNamesDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, T(texts::NamesListTitle), wxDefaultPosition, wxSize(520, 510),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, wxT("dialog"))
{
    panel = this;
    Centre(wxBOTH);
}

void ShowNamesDialog::DoShowNames()
{
    countText = MakeLabel(panel, T(texts::NamesCountUnset), wxPoint(50, 380), Font13Bold);

    wxArrayString orders;
    for (const char* choice : texts::NamesOrderChoices)
        orders.Add(T(choice));
    orderBox = new wxRadioBox(panel, IdNamesOrder, T(texts::NamesOrderCaption), wxPoint(50, 15), wxDefaultSize,
                              orders, 4, wxRA_SPECIFY_COLS);
    orderBox->SetSelection(NamesByCall);

    // countText and orderBox must exist by now, as FillList writes to the one and reads the other.
    FillList();

    deleteButton = Button(panel, IdNamesDelete, texts::NamesDeleteButton, wxPoint(350, 15), wxSize(100, 50),
                          texts::NamesDeleteTip);
    deleteButton->Disable();
    importButton = Button(panel, IdNamesImport, texts::NamesImportButton, wxPoint(50, 410), wxSize(120, 50),
                          texts::NamesImportTip);
    exportButton = Button(panel, IdNamesExport, texts::NamesExportButton, wxPoint(200, 410), wxSize(120, 50),
                          texts::NamesExportTip);
    cancelButton = Button(panel, IdNamesCancel, texts::NamesCancelButton, wxPoint(350, 410), wxSize(120, 50),
                          texts::NamesCancelTip);
    cancelButton->SetDefault();
}

void ShowNamesDialog::FillList()
{
    wxBusyCursor busy;
    // Destroy deletes the old box at once, so this must not run from an event handler of the list
    // box itself. The new box starts without a selection.
    if (listBox)
        listBox->Destroy();
    listBox = new wxListBox(panel, IdNamesList, wxPoint(50, 80), wxSize(400, 280), 0, nullptr,
                            wxLB_SINGLE | wxLB_NEEDED_SB, wxDefaultValidator, wxT("listBox"));

    // The columns line up by the list's own font.
    wxListBox* list = listBox;
    auto width = [list](const wxString& text) {
        int w = 0, h = 0;
        list->GetTextExtent(text, &w, &h);
        return w;
    };
    // The index of the selected radio button is passed on as a NamesOrder value, so
    // NamesOrderChoices must keep the order of that enum.
    const std::vector<NameListRow> rows = ReadNamesList(orderBox ? orderBox->GetSelection() : NamesByCall);
    wxArrayString lines;
    for (const NameListRow& row : rows)
        lines.Add(NamesListLine(row, width));
    listBox->Append(lines);
    SetLabelText(countText, wxString::Format(T(texts::NamesCount), static_cast<int>(rows.size())));
}

void ShowNamesDialog::OnRadioOrder(wxCommandEvent&)
{
    if (deleteButton)
        deleteButton->Disable();
    FillList();
}

void ShowNamesDialog::OnListBox(wxCommandEvent&)
{
    selections.Clear();
    listBox->GetSelections(selections);
    deleteButton->Enable(!selections.IsEmpty());
}

void ShowNamesDialog::OnButtonDelete(wxCommandEvent&)
{
    // The selection is read afresh, since a refill after the last click may have emptied it.
    // wxLB_SINGLE allows one line at most, so index 0 is the whole selection.
    selections.Clear();
    listBox->GetSelections(selections);
    if (!selections.IsEmpty()) {
        const std::int64_t rowId = NamesListRowId(listBox->GetString(selections[0]));
        // A line without a readable id gives -1 and deletes nothing; the list is refilled either
        // way.
        if (rowId >= 0)
            DeleteNameRow(rowId);
        FillList();
    }
    deleteButton->Disable();
}

void ShowNamesDialog::OnButtonExport(wxCommandEvent&)
{
    wxBusyCursor busy;
    ExportNamesList();
}

void ShowNamesDialog::OnButtonImport(wxCommandEvent&)
{
    ImportNamesAsking(wxT("Name.txt"));
    FillList();
}

