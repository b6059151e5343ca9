/*
 * Runs the dialog that creates, shows and submits the contest log file. DoALPrint must run before
 * the dialog is shown: it builds the controls and settles the output path, on which all the button
 * handlers work. Creating the file goes through the shared entrant form steps, with AlLogBytes
 * supplying the contents. The submission function is held once for the whole program and is looked
 * up when the dialog is built and again when Submit is pressed.
 */
#include "outputs/alara_dialog_ui.h"

#include "core/clock.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/alara_log.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

namespace {

enum { IdCreate = 6213, IdCancel = 6214, IdView = 6215, IdSubmit = 6216 };

constexpr const char* SourceName = "alarap";

wxString W(const char* text) { return wxString::FromUTF8(text); }

// A local static is built on first use, so installing a submission does not depend on the order in
// which files are initialised.
AlSubmitDialog& Submit()
{
    static AlSubmitDialog submit;
    return submit;
}

}  // namespace

void SetAlSubmitDialog(AlSubmitDialog dialog) { Submit() = std::move(dialog); }

int ShowAlOutputDialog(wxWindow* parent, int claimedScore)
{
    ALPrintDialog dialog(parent);
    dialog.DoALPrint(claimedScore);
    return dialog.ShowModal();
}

ALPrintDialog::ALPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::AlTitle), wxDefaultPosition, wxSize(600, 550),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // Bound by id on the dialog, so this works before the buttons exist; their events travel up to
    // the parent.
    Bind(wxEVT_BUTTON, &ALPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &ALPrintDialog::OnCancel, this, IdCancel);
    Bind(wxEVT_BUTTON, &ALPrintDialog::OnButtonView, this, IdView);
    Bind(wxEVT_BUTTON, &ALPrintDialog::OnButtonSubmit, this, IdSubmit);
}

void ALPrintDialog::DoALPrint(std::int32_t score)
{
    claimedScore = score;
    const wxString ownCall = GetField(Config().cf_OwnCall);
    entrant = MakeEntrantForm(this, W(texts::AlHeading), ownCall, IdCreate, IdCancel);
    // These are the same controls as in the form, not copies; the dialog owns them as their parent
    // window.
    nameText = entrant.nameText;
    adrsText = entrant.adrsText;
    eMailText = entrant.eMailText;
    createButton = entrant.createButton;
    cancelButton = entrant.cancelButton;

    // Only the file's name is lower case: the folder is another folder in
    // another case.
    const wxString fileName = AlFileName(ownCall);
    outputPath = fileName.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, fileName);
    submitButton = MakeSubmitButton(this, IdSubmit, wxPoint(150, 370));
    if (OutputBold13())
        submitButton->SetFont(*OutputBold13());
    // The file is looked for only here, so viewButton stays null for a dialog opened before the
    // file was there.
    if (!outputPath.empty() && wxFileExists(outputPath)) {
        viewButton = new wxButton(this, IdView, wxT("View Log"), wxPoint(450, 250), wxSize(120, 50));
        viewButton->SetToolTip(W(texts::OutViewExistingTip));
        if (OutputBold13())
            viewButton->SetFont(*OutputBold13());
        // Submitting needs both an existing file and an installed submission.
        submitButton->Enable(static_cast<bool>(Submit()));
    } else {
        submitButton->Disable();
        MakeLabel(this, W(texts::AlNoLogToSubmit), wxPoint(140, 430), OutputBold11());
    }
    FitOneLineBoxes(this);
}

void ALPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (outputPath.empty())
        return;
    ShowOutputFile(this, outputPath, W(texts::AlViewTitle));
    FinishDialog(this, DialogClosed);
}

void ALPrintDialog::OnButtonSubmit(wxCommandEvent&)
{
    SubmitOutput(this, Submit(), outputPath, W(texts::AlSubmitCode));
}

void ALPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    // The organiser needs the entrant's name and an address to answer to.
    if (!CheckNameBox(nameText) || !CheckEmailBox(eMailText))
        return;
    const ContestConfig& config = Config();
    // Date and time come from one reading of the clock, so they cannot fall on either side of
    // midnight. Format gives them in local time.
    const wxDateTime now(wxLongLong(CurrentClock().NowMillis()));
    AlForm log;
    log.header = EntrantHeader(entrant);
    log.ownCall = GetField(config.cf_OwnCall);
    log.category = GetField(config.cf_Category);
    log.claimedScore = claimedScore;
    log.today = now.Format(wxT("%d/%m/%Y"));
    log.timeNow = now.Format(wxT("%H:%M"));
    // The log is captured by reference, which holds because PrepareEntrantLog runs the function
    // before it returns.
    const std::optional<std::string> bytes = PrepareEntrantLog(
        entrant, outputPath, SourceName, [&log](wxSQLite3Database& db) { return AlLogBytes(log, db); });
    // The dialog closes only after a successful write; otherwise it stays open with the typed
    // texts in place.
    if (bytes && WriteEntrantLog(this, outputPath, *bytes, W(texts::AlViewTitle)))
        FinishDialog(this, DialogRebuild);
}
