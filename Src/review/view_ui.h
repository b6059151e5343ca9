// The review dialog "View Contest Log": the whole log of the current
// contest in one grid, filtered by mode and ordered by time, band or call,
// with the commands Edit QSO, the contest's output, ADIF I/O and Notes.  The
// grid is a virtual table over the review engine (review_grid.h); the
// dialogs the commands open come through ReviewHooks (review_hooks.h).
#pragma once

#include "core/dialog_end_ui.h"
#include "review/review_grid.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <functional>

class ReviewTable;
class wxButton;
class wxGrid;
class wxGridEvent;
class wxRadioBox;

class ViewDialog : public SmallDialog {
public:
    explicit ViewDialog(wxWindow* parent);

    // Builds the controls and fills the grid the first time.
    void DoView();

    // The contest's grid filled again from the log (a contest without a
    // review grid fills nothing): keepIndex is the grid row that gets the
    // cursor (negative: none), keepCol its column.
    void FillGrid(int keepIndex, int keepCol);

    void OnRadioContacts(wxCommandEvent& event);
    void OnRadioOrder(wxCommandEvent& event);
    void OnButtonEdit(wxCommandEvent& event);
    void OnButtonOutput(wxCommandEvent& event);
    void OnButtonADIF(wxCommandEvent& event);
    void OnButtonNotes(wxCommandEvent& event);
    void OnGridDClick(wxGridEvent& event);
    // Esc closes (5101), F1 opens the review's help page.  Close, a right
    // click and the close box end the dialog with 5101 as in every small
    // dialog.
    void OnCharHook(wxKeyEvent& event);

    // The grid's model as last filled.
    const ReviewGrid& Shown() const;

    wxGrid* grid = nullptr;
    wxArrayString rowSeqs;  // sql_Seq of each grid row
    wxButton* outputButton = nullptr;
    wxButton* editButton = nullptr;
    wxButton* closeButton = nullptr;
    wxButton* notesButton = nullptr;
    wxButton* adifButton = nullptr;
    wxRadioBox* contactsBox = nullptr;
    wxRadioBox* orderBox = nullptr;
    int claimedScore = 0;

    // The bell (default: the toolkit's).
    static std::function<void()> ringBell;

private:
    bool OutputAllowed() const;
    void RunOutputDialog();

    int contest_ = 0;
    const ReviewLayout* layout_ = nullptr;
    ReviewTable* table_ = nullptr;  // owned by the grid

    wxDECLARE_EVENT_TABLE();
};

// The frame's View Log: the review dialog shown modally over `parent`.
void RunViewDialog(wxWindow* parent);
