/*
 * Runs the modal form that writes a log for one of two sections and lets the operator view or
 * submit the file already there for the chosen section. DoXWPrint builds the controls and ends in
 * ShowFileControls, which works out outputPath from the call and the section. View, submit and
 * create all use that path, so ShowFileControls runs again at each change of section. The submit
 * step is a function handed in through SetXwSubmitDialog, and the submit button stays disabled
 * while there is none.
 */
#include "outputs/xwmc_dialog_ui.h"

#include "core/arcall.h"
#include "core/config_record.h"
#include "core/dbmngr.h"
#include "core/loctrs.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/xwmc_log.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

namespace {

enum { IdCreate = 6233, IdCancel = 6234, IdView = 6235, IdSection = 6236, IdSubmit = 6237 };

wxString W(const char* text) { return wxString::FromUTF8(text); }

XwSubmitDialog& Submit()
{
    // Made at the first call, so SetXwSubmitDialog can be used at any point in the program's
    // start. It is returned by reference because the setter assigns to it.
    static XwSubmitDialog submit;
    return submit;
}

// Everything but the second button counts as section 0, including the -1 that a radio box gives
// when nothing is selected.
int Section(const wxRadioBox* radio) { return radio->GetSelection() == 1 ? 1 : 0; }

}  // namespace

void SetXwSubmitDialog(XwSubmitDialog dialog) { Submit() = std::move(dialog); }

int ShowXwOutputDialog(wxWindow* parent)
{
    XWPrintDialog dialog(parent);
    dialog.DoXWPrint();
    return dialog.ShowModal();
}

XWPrintDialog::XWPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::XwTitle), wxDefaultPosition, wxSize(600, 575),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // Bound by id on the dialog and not on the buttons, so ShowFileControls can destroy the View
    // button and make a new one without binding again.
    Bind(wxEVT_BUTTON, &XWPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &XWPrintDialog::OnCancel, this, IdCancel);
    Bind(wxEVT_BUTTON, &XWPrintDialog::OnButtonView, this, IdView);
    Bind(wxEVT_BUTTON, &XWPrintDialog::OnButtonSubmit, this, IdSubmit);
    Bind(wxEVT_RADIOBOX, &XWPrintDialog::OnRadioSection, this, IdSection);
    Bind(wxEVT_CHAR_HOOK, &XWPrintDialog::OnXwCharHook, this);
}

void XWPrintDialog::DoXWPrint()
{
    const ContestConfig& config = Config();
    MakeFormHead(this, W(texts::XwHeading), GetField(config.cf_OwnCall));
    MakeLabel(this, wxT("PostCode:"), wxPoint(255, 203), OutputBold11());
    MakeLabel(this, wxT("eMail:"), wxPoint(70, 230), OutputBold11());
    MakeLabel(this, wxT("Location (if portable):"), wxPoint(70, 280), OutputBold11());

    // OnButtonCreate writes the header back under this same group, so both must use the one value.
    homeKeyGroup = HeaderGroup(OutputCallPart(TrimEnd(arCall(GetField(config.cf_OwnCall)).GetBaseCall())));
    OutputHeader stored;
    if (const Settings* s = Shell().AppConfig)
        stored = ReadXwHeader(*s, homeKeyGroup);
    FormBoxesAt boxes;
    // The shared form makes three address boxes here; the fourth address entry is the short
    // postcode box made just below, which has to be set by hand so that adrsText is complete for
    // TypedHeader.
    boxes.lines = 3;
    MakeFormBoxes(this, stored, boxes, &nameText, adrsText.data());
    adrsText[3] = new wxTextCtrl(this, wxID_ANY, stored.address[3], wxPoint(340, 200), wxSize(80, -1));
    eMailText = new wxTextCtrl(this, wxID_ANY, stored.email, wxPoint(70, 250), wxSize(350, -1));
    locationText = new wxTextCtrl(this, wxID_ANY, stored.location, wxPoint(70, 300), wxSize(350, -1));
    locationText->SetToolTip(wxT("Enter location of your portable station."));

    const wxString sections[2] = {wxT("A:Non-Digital"), wxT("B:Digital")};
    // The radio box takes the bold face it is sized for at its making.
    const wxFont dialogFont = GetFont();
    if (OutputBold11())
        SetFont(*OutputBold11());
    sectionRadio = new wxRadioBox(this, IdSection, wxT("Section to print"), wxPoint(70, 340), wxDefaultSize, 2,
                                  sections, 1, wxRA_SPECIFY_ROWS);
    // Put back at once, so that the controls made after the radio box do not start from the bold
    // face.
    SetFont(dialogFont);
    // Any stored value other than 1 selects the first section.
    sectionRadio->SetSelection(config.cf_PrintSection == 1 ? 1 : 0);

    createButton = new wxButton(this, IdCreate, wxT("Create File"), wxPoint(450, 170), wxSize(120, 50));
    createButton->SetToolTip(wxT("Press to create new log output file."));
    cancelButton = new wxButton(this, IdCancel, wxT("Cancel"), wxPoint(450, 240), wxSize(120, 50));
    cancelButton->SetToolTip(wxT("Press to exit without creating file."));
    cancelButton->SetDefault();
    submitButton = MakeSubmitButton(this, IdSubmit, wxPoint(30, 480));
    for (wxButton* b : {createButton, cancelButton, submitButton})
        if (OutputBold13())
            b->SetFont(*OutputBold13());

    // Has to come after the radio box has its selection and the submit button exists, as it reads
    // the one and enables or disables the other.
    ShowFileControls();
    FitOneLineBoxes(this);
}

void XWPrintDialog::ShowFileControls()
{
    // The label carries the file name of the section shown before, so it is removed and made anew.
    // The pointers are cleared because a destroyed control must not be touched at the next change
    // of section.
    if (viewLabel) {
        viewLabel->Destroy();
        viewLabel = nullptr;
    }
    if (viewButton) {
        viewButton->Destroy();
        viewButton = nullptr;
    }
    const int section = Section(sectionRadio);
    const wxString fileName = XwFileName(GetField(Config().cf_OwnCall), section);
    outputPath = fileName.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, fileName);
    // Either the view controls or the "no log" label is on show, never both: each branch removes
    // or leaves out what belongs to the other.
    if (!outputPath.empty() && wxFileExists(outputPath)) {
        viewLabel = MakeLabel(this, W(texts::XwViewExisting) + fileName, wxPoint(220, 470), OutputBold11());
        viewButton = new wxButton(this, IdView, wxT("View"), wxPoint(450, 475), wxSize(60, 40));
        viewButton->SetToolTip(wxT("Press to view existing log output file."));
        if (noLogLabel) {
            noLogLabel->Destroy();
            noLogLabel = nullptr;
        }
        // Submit: the e-mail submission is wired in by SetXwSubmitDialog.
        submitButton->Enable(static_cast<bool>(Submit()));
    } else {
        submitButton->Disable();
        // Going from one section without a file to another comes here again; the test keeps a
        // second label from being laid over the first.
        if (!noLogLabel)
            noLogLabel = MakeLabel(this, W(texts::ZqNoLogToSubmit), wxPoint(30, 455), OutputBold11());
    }
    // Remembers the choice in the configuration, from which DoXWPrint sets the radio box. This
    // happens on every change of section, not only when a file is created.
    Config().cf_PrintSection = section;
}

void XWPrintDialog::OnRadioSection(wxCommandEvent&) { ShowFileControls(); }

void XWPrintDialog::OnXwCharHook(wxKeyEvent& event) { OutputCharHook(this, event, texts::OutHelpPage); }

void XWPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (!outputPath.empty())
        ShowOutputFile(this, outputPath, W(texts::XwViewTitle));
    FinishDialog(this, DialogClosed);
}

void XWPrintDialog::OnButtonSubmit(wxCommandEvent&)
{
    // The button is enabled only when outputPath names an existing file and a submit function is
    // set, so both are there when this runs.
    SubmitOutput(this, Submit(), outputPath, W(texts::XwSubmitCode));
}

void XWPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return;
    }
    OutputHeader header = TypedHeader(nameText, adrsText, eMailText);
    // TypedHeader is not given the location box, so its text is added separately.
    header.location = locationText->GetValue();

    XwForm form;
    form.header = header;
    form.ownCall = GetField(Config().cf_OwnCall);
    form.locators = ReadActivatedLocators(Shell().ContestFolder);
    form.section = Section(sectionRadio);
    form.today = wxDateTime::Now().Format(wxT("%d/%m/%Y"));
    std::string bytes;
    // The whole file is put together inside the callback, because XwLogBytes reads the contacts
    // from the database as it goes; only the finished bytes are used afterwards.
    if (!ReadOutputLog([&form, &bytes](wxSQLite3Database& db) { bytes = XwLogBytes(form, db); }, "xwmp"))
        return;
    // No bytes means there was nothing to log. The check comes before the header is stored, so an
    // empty log changes neither the settings nor the file.
    if (bytes.empty()) {
        TellOperator(texts::OutEmptyLog, texts::OutErrorCaption);
        return;
    }
    // Takes a function in place of a group name, as this header is written by WriteXwHeader, the
    // counterpart of the ReadXwHeader call in DoXWPrint. The file is written only if this
    // succeeds.
    if (!StoreEntrantHeader([this, &header](Settings& s) { WriteXwHeader(s, homeKeyGroup, header); }, header, "xwmp"))
        return;
    if (!WriteOutputAndAsk(this, outputPath, bytes, texts::VuOutputCaption, W(texts::XwViewTitle),
                           texts::OutWrittenTail))
        return;
    FinishDialog(this, DialogRebuild);
}
