/*
 * Collects the entrant's details and combines them with the contacts of the contest database into
 * a log file on disk. The constructor only binds handlers; DoPOPrint must run next, before
 * ShowModal, because it creates the controls and sets the output path, settings group and score
 * that the handlers use. The header boxes are prefilled from the settings merged with the
 * contest's stored header, and Create saves the typed header back to both before it writes the
 * file. An empty output path means that the own call gives no file name, and then neither Create
 * nor View does its work.
 */
#include "outputs/poc_dialog_ui.h"

#include "core/config_record.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/poc_log.h"
#include "core/label_ui.h"
#include "core/help_controller_ui.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/html/helpctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

namespace {

// An id ties a control made in DoPOPrint to the handler bound in the constructor, so both places
// must use the same one or the handler is not called.
enum { IdCreate = 6246, IdClose = 6247, IdView = 6248, IdHelp = 6250, IdOperators = 6251 };

wxString W(const char* text) { return wxString::FromUTF8(text); }

}  // namespace

int ShowPocOutputDialog(wxWindow* parent, int claimedScore)
{
    // The dialog can live on the stack because ShowModal returns only once it has ended. The
    // controls made with new are its children and are deleted with it.
    POPrintDialog dialog(parent);
    dialog.DoPOPrint(claimedScore);
    return dialog.ShowModal();
}

POPrintDialog::POPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::PocTitle), wxDefaultPosition, wxSize(630, 650),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // Command events travel from a control up to its parent, so binding by id on the dialog works
    // although the controls do not exist yet.
    Bind(wxEVT_BUTTON, &POPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &POPrintDialog::OnCancel, this, IdClose);
    Bind(wxEVT_BUTTON, &POPrintDialog::OnButtonView, this, IdView);
    Bind(wxEVT_BUTTON, &POPrintDialog::OnButtonHelp, this, IdHelp);
    Bind(wxEVT_TEXT, &POPrintDialog::OnOperators, this, IdOperators);
    Bind(wxEVT_CHAR_HOOK, &POPrintDialog::OnPocCharHook, this);
}

// Call it once per dialog, as a second call would add another set of controls on top of the first.
// The score is in hundredths of a point and is rounded only when the log head is written.
void POPrintDialog::DoPOPrint(std::int32_t score)
{
    claimedScore = score;
    const wxFont* heading = OutputBold13();
    const ContestConfig& config = Config();
    FormHeadAt head;
    head.centreX = 315;
    MakeFormHead(this, W(texts::PocHeading), GetField(config.cf_CallSign), head);
    MakeLabel(this, wxT("eMail:"), wxPoint(70, 240), OutputBold11());
    MakeLabel(this, wxT("Category:"), wxPoint(370, 45), OutputBold11());
    MakeLabel(this, config.cf_PortStn == 1 ? wxT("Portable") : wxT("Home (QTH)"), wxPoint(450, 45), OutputBold11());
    MakeLabel(this, config.cf_NmbrTx != 0 ? wxT("2-Tx") : wxT("1-Tx"), wxPoint(450, 65), OutputBold11());
    if (config.cf_NmbrTx != 0)
        MakeLabel(this, wxT("(See POC Help for\n  how to create\n a combined log.)"), wxPoint(460, 200),
                  OutputBold11());
    MakeLabel(this, wxT("(of Call Sign holder)"), wxPoint(120, 82));
    MakeLabel(this, wxT("(if other operators participated)"), wxPoint(100, 450));

    const wxString call = OutputCallPart(GetField(config.cf_OwnCall));
    // Derived from the part of the call before the slash, so AB1CD and AB1CD/P share one settings
    // group. It is kept in a member so that Create writes to the group read here.
    homeKeyGroup = HeaderGroup(call);
    OutputHeader stored;
    if (Settings* s = Shell().AppConfig)
        stored = ReadHeaderSettings(*s, homeKeyGroup);
    // A failure here does not stop the form: `stored` is assigned only after both the read and the
    // merge succeed, so otherwise the boxes keep the values from the settings.
    try {
        ContestDbUse use;
        stored = MergeStoredHeader(stored, ReadContestHeader(use.db()));
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("pocp"), __LINE__);
    }

    MakeFormBoxes(this, stored, FormBoxesAt(), &nameText, adrsText.data());
    eMailText = new wxTextCtrl(this, wxID_ANY, stored.email, wxPoint(70, 260), wxSize(350, -1));

    operatorsLabel = MakeLabel(this, wxT("Operators (callsigns only):"), wxPoint(70, 400), heading);
    operatorsText = new wxTextCtrl(this, IdOperators, wxString(), wxPoint(70, 420), wxSize(350, -1));
    // ChangeValue sends no text event, so OnOperators does not run and the stored operators appear
    // exactly as saved until the box is edited.
    operatorsText->ChangeValue(stored.operators);
    MakeLabel(this, wxT("SOAPBOX Comments:"), wxPoint(70, 475), heading);
    commentsText = new wxTextCtrl(this, wxID_ANY, stored.soapbox, wxPoint(70, 500), wxSize(350, 100), wxTE_MULTILINE);

    createButton = new wxButton(this, IdCreate, wxT("Create New Log"), wxPoint(450, 120), wxSize(140, 50));
    createButton->SetToolTip(wxT("Press to create new log output file."));
    helpButton = new wxButton(this, IdHelp, wxT("POC Help"), wxPoint(460, 490), wxSize(120, 40));
    helpButton->SetToolTip(wxT("Press to view POC specific halp."));
    closeButton = new wxButton(this, IdClose, wxT("Close"), wxPoint(460, 550), wxSize(120, 40));
    closeButton->SetToolTip(wxT("Press to exit."));
    closeButton->SetDefault();

    const wxString fileName = PocFileName(GetField(config.cf_OwnCall));
    outputPath = fileName.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, fileName);
    MakeLabel(this, wxT("Full path to log file:"), wxPoint(40, 330), OutputBold11());
    viewButton = new wxButton(this, IdView, wxT("View Existing"), wxPoint(450, 280), wxSize(140, 50));
    viewButton->SetToolTip(wxT("Press to view existing log output file."));
    // The path label and an enabled View button depend on the file existing at this moment; the
    // path itself is kept either way, since Create needs it.
    if (!outputPath.empty() && wxFileExists(outputPath)) {
        fileNameLabel = MakeLabel(this, outputPath, wxPoint(50, 360), OutputBold11());
        fileNameLabel->SetForegroundColour(*wxBLUE);
    } else {
        viewButton->Disable();
    }
    nameText->SetFocus();
    FitOneLineBoxes(this);
}

void POPrintDialog::OnOperators(wxCommandEvent&)
{
    // A text event can arrive while the box is still being constructed, before the pointer is
    // assigned.
    if (!operatorsText)
        return;
    const wxString text = operatorsText->GetValue();
    const wxString upper = text.Upper();
    if (upper != text) {
        // Replacing the text moves the cursor, so its position is saved first: typing "ab1" gives
        // "AB1" with the cursor put back at 3. ChangeValue is used because SetValue would send
        // another text event and re-enter this handler.
        const long at = operatorsText->GetInsertionPoint();
        operatorsText->ChangeValue(upper);
        operatorsText->SetInsertionPoint(at);
    }
}

void POPrintDialog::OnButtonHelp(wxCommandEvent&)
{
    if (HelpController)
        HelpController->Display(W(texts::PocHelpPage));
}

void POPrintDialog::OnPocCharHook(wxKeyEvent& event) { OutputCharHook(this, event, texts::OutHelpPage); }

void POPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (!outputPath.empty())
        ShowOutputFile(this, outputPath, W(texts::PocTitle));
}

void POPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    // The e-mail box is checked only after the name has passed, and nothing is read or saved until
    // both are accepted.
    if (!CheckNameBox(nameText) || !CheckEmailBox(eMailText))
        return;
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return;
    }
    OutputHeader header = TypedHeader(nameText, adrsText, eMailText);
    header.operators = operatorsText ? operatorsText->GetValue() : wxString();
    header.soapbox = commentsText->GetValue();

    PocForm form;
    form.header = header;
    form.callSign = GetField(Config().cf_CallSign);
    form.actvLctr = GetField(Config().cf_ActvLctr);
    form.nmbrTx = Config().cf_NmbrTx;
    form.claimedScore = claimedScore;
    std::string bytes;
    try {
        ContestDbUse use;
        // A database without the contact table leaves `bytes` empty and so gets the same message
        // as a log without contacts, instead of an SQL error.
        if (use.db().TableExists(wxT("contLog")))
            bytes = PocLogBytes(form, use.db());
        if (bytes.empty()) {
            TellOperator(texts::OutEmptyLog, texts::OutErrorCaption);
            return;
        }
        // Reached only when there is a log to write. Saving the header before the file means the
        // typed details are kept even if writing the file then fails.
        if (Settings* s = Shell().AppConfig) {
            WriteHeaderSettings(*s, homeKeyGroup, header);
            s->FlushIfSound();
        }
        StoreContestHeader(use.db(), header);
    } catch (const ContestDbCancelled&) {
        return;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("pocp"), __LINE__);
        return;
    }
    // Runs after `use` has gone out of scope, so the database is not in use while the operator
    // answers the question. On false the dialog stays open with its entries, and Create can be
    // pressed again.
    if (!WriteOutputAndAsk(this, outputPath, bytes, texts::PocOutputCaption, W(texts::PocTitle),
                           texts::OutWrittenTail))
        return;
    FinishDialog(this, DialogRebuild);
}
