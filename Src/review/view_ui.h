// The review dialog "View Contest Log": the whole log of the current
// contest in one grid, filtered by mode and ordered by time, band or call,
// with the commands Edit QSO, the contest's output, ADIF I/O and Notes.  The
// grid is a virtual table over the review engine (review_grid.h); the
// dialogs the commands open come through ReviewHooks (review_hooks.h).
#pragma once

#include "core/dialog_end_ui.h"
#include "review/review_grid.h"

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

class ReviewTable;
class wxBusyCursor;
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
    // cursor (negative: none), keepCol its column.  The log is read and the
    // grid made on another thread; the grid shows them when they are made.
    // A fill asked for while one is under way follows it, with the choices
    // the dialog has then.
    void FillGrid(int keepIndex, int keepCol);
    // Waits for the fills under way and shows the last (the commands that
    // work on the rows shown call it first).
    void FinishFill();
    // Whether a fill is under way.
    bool Filling() const { return filling_.joinable(); }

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

    ~ViewDialog() override;

private:
    struct Keep {
        int index = -1, col = 0;
    };
    bool OutputAllowed() const;
    void RunOutputDialog();
    void CreateGrid();
    void StartFill(Keep keep);
    void ShowFill();
    void ShowModel(ReviewGrid model, const std::vector<wxString>& longest, Keep keep);

    const ContestDescriptor* contest_ = nullptr;  // the running contest, from DoView on
    const ReviewLayout* layout_ = nullptr;
    ReviewTable* table_ = nullptr;  // owned by the grid

    // The fill under way: its thread, what it was asked for and what it made.
    std::thread filling_;
    unsigned fillNumber_ = 0;  // of the last one started
    ReviewChoices fillChoices_;
    Keep fillKeep_;
    ReviewFill made_;
    bool fillFailed_ = false;
    std::optional<Keep> nextFill_;  // asked for while one is under way
    std::unique_ptr<wxBusyCursor> busy_;  // while a fill is under way
    ReviewGrid retired_;  // the model shown before the grid's, freed by the next fill's thread

    wxDECLARE_EVENT_TABLE();
};

// The frame's View Log: the review dialog shown modally over `parent`.
void RunViewDialog(wxWindow* parent);
