/*
 * Runs the form for the sprint's output file, in which the entrant types the personal details
 * while category and score come from the logged contacts. DoQXPrint must run between construction
 * and ShowModal, since it creates the controls and sets the path and score that the handlers read.
 * Create then gathers form, category and score, has the log text prepared from the database rows,
 * and closes the dialog only after the file is written.
 */
#include "outputs/qxs_dialog_ui.h"

#include "contests/qxsc.h"
#include "core/clock.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/qxs_log.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

enum { IdCreate = 6220, IdCancel = 6221, IdView = 6222 };

constexpr const char* SourceName = "qxsp";

wxString W(const char* text) { return wxString::FromUTF8(text); }

}  // namespace

int ShowQxOutputDialog(wxWindow* parent)
{
    QXPrintDialog dialog(parent);
    dialog.DoQXPrint();
    return dialog.ShowModal();
}

QXPrintDialog::QXPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::QxTitle), wxDefaultPosition, wxSize(600, 550),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    Bind(wxEVT_BUTTON, &QXPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &QXPrintDialog::OnCancel, this, IdCancel);
    Bind(wxEVT_BUTTON, &QXPrintDialog::OnButtonView, this, IdView);
}

void QXPrintDialog::DoQXPrint()
{
    const wxString ownCall = GetField(Config().cf_OwnCall);
    // The shared form creates the boxes and both buttons with the ids bound in the constructor.
    // `entrant` is kept whole because Create reads the header back through it.
    entrant = MakeEntrantForm(this, W(texts::QxHeading), ownCall, IdCreate, IdCancel);
    nameText = entrant.nameText;
    adrsText = entrant.adrsText;
    eMailText = entrant.eMailText;
    createButton = entrant.createButton;
    cancelButton = entrant.cancelButton;
    MakeLabel(this, wxT("Category:"), wxPoint(300, 60), OutputBold11());
    MakeLabel(this, wxT("Score:"), wxPoint(500, 60), OutputBold11());

    std::vector<wxString> categories;
    for (const char* category : QXCategoryList)
        categories.push_back(W(category));
    categoryChoice = MakeChoice(this, wxID_ANY, wxPoint(300, 80), 120, categories);

    const wxString fileName = QxFileName(ownCall);
    outputPath = fileName.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, fileName);
    if (!outputPath.empty() && wxFileExists(outputPath)) {
        MakeLabel(this, W(texts::QxViewExisting), wxPoint(70, 460), OutputBold11());
        viewButton = new wxButton(this, IdView, wxT("View"), wxPoint(270, 450), wxSize(60, 40));
        viewButton->SetToolTip(W(texts::OutViewExistingTip));
    }

    // Taken once as the form opens. Create puts this score into the file without tallying again,
    // although it reads the rows afresh.
    const QxOutputTally tally = QxTallyRows(ReadEntrantLog(SourceName));
    totalScore = tally.score;
    // Selects by text, so the list must already be filled and contain the computed category. The
    // control is then disabled so it cannot be changed, but Create can still read its selection.
    categoryChoice->SetStringSelection(QxOutputCategory(tally));
    categoryChoice->Disable();
    scoreLabel = MakeLabel(this, wxString::Format(wxT("  %d"), static_cast<int>(totalScore)), wxPoint(500, 80),
                           OutputBold11());
    FitOneLineBoxes(this);
}

void QXPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (outputPath.empty())
        return;
    ShowOutputFile(this, outputPath, W(texts::QxViewTitle));
    FinishDialog(this, DialogClosed);
}

void QXPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    // The organiser needs the entrant's name and an address to answer to.
    if (!CheckNameBox(nameText) || !CheckEmailBox(eMailText))
        return;
    QxForm log;
    log.header = EntrantHeader(entrant);
    log.ownCall = GetField(Config().cf_OwnCall);
    log.category = categoryChoice->GetStringSelection();
    log.totalScore = totalScore;
    // The clock's milliseconds since the epoch are formatted in local time, day first.
    log.today = wxDateTime(wxLongLong(CurrentClock().NowMillis())).Format(wxT("%d/%m/%Y"));
    const std::optional<std::string> bytes = PrepareEntrantLog(
        entrant, outputPath, SourceName, [&log](wxSQLite3Database& db) { return QxLogBytes(log, ReadSerialLogRows(db)); });
    // Without prepared bytes nothing is written. In that case, or when writing returns false, the
    // dialog stays open with its entries.
    if (bytes && WriteEntrantLog(this, outputPath, *bytes, W(texts::QxViewTitle)))
        FinishDialog(this, DialogClosed);
}
