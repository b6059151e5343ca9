/*
 * Shows a modal form with the entrant's details and writes the contest log file from it. DoWAPrint
 * has to run before the dialog is shown, because it creates the controls and sets outputPath and
 * homeKeyGroup, which the button handlers use. Create reads the log, stores the typed header and
 * writes the file, in that order, and View opens a file that already exists.
 */
#include "outputs/waro_dialog_ui.h"

#include "core/arcall.h"
#include "core/config_record.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/waro_log.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

namespace {

enum { IdCreate = 6265, IdCancel = 6266, IdView = 6267 };

wxString W(const char* text) { return wxString::FromUTF8(text); }

}  // namespace

int ShowWaOutputDialog(wxWindow* parent)
{
    WAPrintDialog dialog(parent);
    dialog.DoWAPrint();
    return dialog.ShowModal();
}

WAPrintDialog::WAPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::WaTitle), wxDefaultPosition, wxSize(600, 550),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // Binding by id on the dialog works before the buttons exist, because button events travel up
    // to their parent window.
    Bind(wxEVT_BUTTON, &WAPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &WAPrintDialog::OnCancel, this, IdCancel);
    Bind(wxEVT_BUTTON, &WAPrintDialog::OnButtonView, this, IdView);
    Bind(wxEVT_CHAR_HOOK, &WAPrintDialog::OnWaCharHook, this);
}

void WAPrintDialog::DoWAPrint()
{
    const ContestConfig& config = Config();
    FormHeadAt head;
    head.left = 50;
    head.callLabelY = 65;
    head.call = wxPoint(140, 65);
    head.nameY = 95;
    head.addressY = 150;
    MakeFormHead(this, W(texts::WaHeading), GetField(config.cf_OwnCall), head);
    MakeLabel(this, wxT("eMail:"), wxPoint(50, 280), OutputBold11());

    // The settings group is named after the base call. OnButtonCreate stores the header under this
    // same group, so the details typed for one file fill the boxes next time.
    homeKeyGroup = HeaderGroup(OutputCallPart(arCall(GetField(config.cf_OwnCall)).GetBaseCall()));
    OutputHeader stored;
    // Without settings, `stored` keeps its default values and the form still opens.
    if (Settings* s = Shell().AppConfig)
        stored = ReadHeaderSettings(*s, homeKeyGroup);
    FormBoxesAt boxes;
    boxes.left = 50;
    boxes.nameY = 113;
    boxes.addressY = 168;
    boxes.step = 26;
    MakeFormBoxes(this, stored, boxes, &nameText, adrsText.data());
    // The dialog is the parent and deletes its controls, so the member pointers own nothing.
    eMailText = new wxTextCtrl(this, wxID_ANY, stored.email, wxPoint(50, 298), wxSize(350, -1));

    createButton = new wxButton(this, IdCreate, wxT("Create &File"), wxPoint(450, 110), wxSize(120, 50));
    createButton->SetToolTip(wxT("Press to create new log output file."));
    cancelButton = new wxButton(this, IdCancel, wxT("&Cancel"), wxPoint(450, 180), wxSize(120, 50));
    cancelButton->SetToolTip(wxT("Press to exit without creating file."));
    // Enter on the default button leaves without creating a file.
    cancelButton->SetDefault();

    const wxString fileName = OwnCallFileName(GetField(config.cf_OwnCall), wxT(".TXT"));
    // Stays empty when the own call yields no file name. OnButtonCreate then reports the bad call
    // instead of writing.
    outputPath = fileName.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, fileName);
    // viewButton remains null unless the file is there when the form is built.
    if (!outputPath.empty() && wxFileExists(outputPath)) {
        MakeLabel(this, W(texts::QxViewExisting), wxPoint(50, 360), OutputBold11());
        viewButton = new wxButton(this, IdView, wxT("View"), wxPoint(280, 350), wxSize(60, 40));
        viewButton->SetToolTip(W(texts::OutViewExistingTip));
    }
    for (int i = 0; i < 3; ++i)
        MakeLabel(this, W(texts::WaPrintNote[i]), wxPoint(50, 420 + 20 * i));
    FitOneLineBoxes(this);
}

void WAPrintDialog::OnWaCharHook(wxKeyEvent& event) { OutputCharHook(this, event, texts::OutHelpPage); }

void WAPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (!outputPath.empty())
        ShowOutputFile(this, outputPath, W(texts::WaViewTitle));
    // Viewing also ends the dialog.
    FinishDialog(this, DialogClosed);
}

// Each early return leaves the dialog open with the typed texts intact, so the operator can try
// again. Only a completed write closes it.
void WAPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return;
    }
    const ContestConfig& config = Config();
    WaForm form;
    form.header = TypedHeader(nameText, adrsText, eMailText);
    form.ownCall = GetField(config.cf_OwnCall);
    form.category = GetField(config.cf_Category);
    form.today = OutputToday();

    std::string bytes;
    if (!ReadOutputLog([&form, &bytes](wxSQLite3Database& db) { bytes = WaLogBytes(form, db); }, "warop"))
        return;
    // WaLogBytes returns no bytes for a log without contacts. Testing this before the steps below
    // means an empty log changes neither the stored header nor an existing file.
    if (bytes.empty()) {
        TellOperator(texts::OutEmptyLogDatabase, texts::OutCreateCaption);
        return;
    }
    // The header is stored before the file is written, so the details are kept even if writing
    // then stops; if storing fails, no file is written.
    if (!StoreEntrantHeader(homeKeyGroup, form.header, "warop"))
        return;
    if (!WriteOutputAndAsk(this, outputPath, bytes, texts::VuOutputCaption, W(texts::WaViewTitle),
                           texts::WaWrittenTail))
        return;
    FinishDialog(this, DialogClosed);
}
