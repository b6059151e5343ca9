/*
 * Builds and runs the dialog that creates, views, imports and submits a contest's output log. The
 * constructor binds the handlers, DoZQPrint makes the controls from the configuration, the stored
 * settings and a tally of the log, and only then does ShowZqOutputDialog show it modally. Creating
 * reads the controls back into a ZqForm, makes the log text, and stores the settings before the
 * file. Import and submission go through function objects set from outside, which live as long as
 * the program.
 */
#include "outputs/zqfd_dialog_ui.h"

#include "core/config_record.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/outside_file.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/zqfd_log.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

namespace {

enum { IdCreate = 6223, IdImport = 6224, IdCancel = 6225, IdView = 6226, IdSubmit = 6227, IdHours = 6228 };

wxString W(const char* text) { return wxString::FromUTF8(text); }

ZqSubmitDialog& Submit()
{
    // A static inside the function is made on first use, so the setter works whatever the start-up
    // order. It stays an empty function until one is set, and callers test for that.
    static ZqSubmitDialog submit;
    return submit;
}

ZqImportDialog& Import()
{
    static ZqImportDialog import;
    return import;
}

ZqSectionTally ReadSectionTally()
{
    ZqSectionTally tally;
    ContestDbUse use;
    // A contest database without the log table gives an empty tally instead of an SQL error. Other
    // failures pass to the caller as exceptions.
    if (use.db().TableExists(wxT("contLog")))
        ReadEachZqRow(use.db(), [&tally](const ZqRow& row) { tally.Add(row); });
    return tally;
}

wxString OperatorsPath() { return OutputFilePath(Shell().ContestFolder, W(texts::ZqOperatorsFile)); }

}  // namespace

void SetZqSubmitDialog(ZqSubmitDialog dialog) { Submit() = std::move(dialog); }
void SetZqImportDialog(ZqImportDialog dialog) { Import() = std::move(dialog); }

int ShowZqOutputDialog(wxWindow* parent)
{
    ZQPrintDialog dialog(parent);
    dialog.DoZQPrint();
    return dialog.ShowModal();
}

ZQPrintDialog::ZQPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::ZqTitle), wxDefaultPosition, wxSize(600, 600),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // The handlers are bound by id, so this can come before DoZQPrint makes the buttons.
    Bind(wxEVT_BUTTON, &ZQPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &ZQPrintDialog::OnButtonImport, this, IdImport);
    Bind(wxEVT_BUTTON, &ZQPrintDialog::OnCancel, this, IdCancel);
    Bind(wxEVT_BUTTON, &ZQPrintDialog::OnButtonView, this, IdView);
    Bind(wxEVT_BUTTON, &ZQPrintDialog::OnButtonSubmit, this, IdSubmit);
    Bind(wxEVT_RADIOBOX, &ZQPrintDialog::OnRadioSection, this, IdHours);
    Bind(wxEVT_CHAR_HOOK, &ZQPrintDialog::OnZqCharHook, this);
}

void ZQPrintDialog::DoZQPrint()
{
    const ContestConfig& config = Config();
    MakeFormHead(this, W(texts::ZqHeading), GetField(config.cf_OwnCall));
    MakeLabel(this, wxT("eMail:"), wxPoint(70, 220), OutputBold11());
    MakeLabel(this, wxT("Location (if portable):"), wxPoint(70, 260), OutputBold11());

    // The settings group is kept in the member because OnButtonCreate must write the header back
    // to the group it was read from.
    homeKeyGroup = HeaderGroup(OutputCallPart(GetField(config.cf_OwnCall)));
    OutputHeader stored;
    wxString location;
    // Without settings the form simply starts blank.
    if (Settings* s = Shell().AppConfig) {
        stored = ReadHeaderSettings(*s, homeKeyGroup);
        location = ReadGroupKey(*s, homeKeyGroup, "Loctn");
    }
    MakeFormBoxes(this, stored, FormBoxesAt(), &nameText, adrsText.data());
    eMailText = new wxTextCtrl(this, wxID_ANY, stored.email, wxPoint(70, 240), wxSize(350, -1));
    loctnText = new wxTextCtrl(this, wxID_ANY, location, wxPoint(70, 280), wxSize(350, -1));
    loctnText->SetToolTip(wxT("Enter location of your portable station."));

    ZqSectionTally tally;
    // An exception leaves the tally empty and the dialog still opens. Cancelling the database is
    // passed over silently, while a database error is reported.
    try {
        tally = ReadSectionTally();
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("zqfdp"), __LINE__);
    }
    const wxString hours[2] = {wxT("24 Hrs"), wxT("6 Hrs")};
    hoursRadio = new wxRadioBox(this, IdHours, config.cf_PortStn ? wxT("Category - Portable") : wxT("Category - Home"),
                                wxPoint(70, 310), wxDefaultSize, 2, hours, 1, wxRA_SPECIFY_ROWS);
    // The category comes from the log, not from the operator: the radio box is hidden and only
    // carries the value to OnButtonCreate, where selection 1 means 6 hours. The section lines
    // further down are picked by the same flag.
    sixHour = !tally.ExceedsSixHours();
    hoursRadio->SetSelection(sixHour ? 1 : 0);
    hoursRadio->Hide();
    MakeLabel(this, wxT("Section:"), wxPoint(300, 310), OutputBold13());
    // The operators box exists only for a multi-operator entry, so other code must test the
    // pointer. An unreadable operators file leaves the box empty.
    if (config.cf_MultiOp) {
        operatorsLabel = MakeLabel(this, wxT("Enter operators (one per line):"), wxPoint(80, 400), OutputBold13());
        operatorsText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(70, 420), wxSize(280, 80), wxTE_MULTILINE);
        std::string bytes;
        if (ReadOutsideFile(OperatorsPath(), FileBound::SmallSetup, bytes))
            operatorsText->ChangeValue(ZqOperatorsFromFile(bytes));
    }
    createButton = new wxButton(this, IdCreate, wxT("Create Log"), wxPoint(450, 170), wxSize(120, 50));
    createButton->SetToolTip(wxT("Press to create new log output file."));
    if (Shell().ZqfdSwitch) {
        importButton = new wxButton(this, IdImport, wxT("Import Log"), wxPoint(450, 400), wxSize(120, 50));
        importButton->SetToolTip(wxT("Press to import an existing log file."));
    }
    cancelButton = new wxButton(this, IdCancel, wxT("&Cancel"), wxPoint(450, 475), wxSize(120, 50));
    cancelButton->SetToolTip(wxT("Press to exit without creating file."));
    cancelButton->SetDefault();

    const wxString fileName = ZqFileName(GetField(config.cf_OwnCall));
    // An empty path stands for a call that gives no file name; OnButtonCreate refuses it and
    // OnButtonView does nothing.
    outputPath = fileName.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, fileName);
    submitButton = MakeSubmitButton(this, IdSubmit, wxPoint(150, 515));
    // View and Submit need a file from an earlier run. The check is made once, while the dialog is
    // being built.
    if (!outputPath.empty() && wxFileExists(outputPath)) {
        viewButton = new wxButton(this, IdView, wxT("View Log"), wxPoint(450, 250), wxSize(120, 50));
        viewButton->SetToolTip(wxT("Press to view exiting log output file."));
        // Submit: the e-mail submission is wired in by SetZqSubmitDialog.
        submitButton->Enable(static_cast<bool>(Submit()));
    } else {
        submitButton->Hide();
        MakeLabel(this, W(texts::ZqNoLogToSubmit), wxPoint(140, 535), OutputBold11());
    }
    sectionLines = tally.Lines(sixHour);
    sectionChoice = new wxChoice(this, wxID_ANY, wxPoint(300, 330), wxSize(250, -1));
    if (OutputBold13())
        sectionChoice->SetFont(*OutputBold13());
    for (const wxString& line : sectionLines)
        sectionChoice->Append(line);
    sectionChoice->SetSelection(0);
    sectionChoice->SetSize(wxSize(250, sectionChoice->GetBestSize().GetHeight()));
    FitOneLineBoxes(this);
}

void ZQPrintDialog::OnRadioSection(wxCommandEvent&) {}

void ZQPrintDialog::OnZqCharHook(wxKeyEvent& event) { OutputCharHook(this, event, texts::OutHelpPage); }

void ZQPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (!outputPath.empty())
        ShowOutputFile(this, outputPath, W(texts::ZqViewTitle));
}

void ZQPrintDialog::OnButtonSubmit(wxCommandEvent&)
{
    SubmitOutput(this, Submit(), outputPath, wxT("ZQFD"));
}

void ZQPrintDialog::OnButtonImport(wxCommandEvent&)
{
    // With no import installed the dialog still finishes, with DialogClosed as its result.
    const int result = Import() ? Import()(this) : DialogClosed;
    FinishDialog(this, result);
}

void ZQPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return;
    }
    OutputHeader header = TypedHeader(nameText, adrsText, eMailText);
    header.location = loctnText->GetValue();
    header.operators = operatorsText ? operatorsText->GetValue() : wxString();

    const ContestConfig& config = Config();
    ZqForm form;
    form.header = header;
    form.ownCall = GetField(config.cf_OwnCall);
    form.actvLctr = GetField(config.cf_ActvLctr);
    form.portStn = config.cf_PortStn;
    form.multiOp = config.cf_MultiOp;
    form.sixHour = hoursRadio->GetSelection() == 1;
    const wxString line = sectionChoice->GetStringSelection();
    // The first word of the chosen line is dropped and then the blanks after it: "X  Some text"
    // gives "Some text". A line without a blank would give an empty section.
    form.section = line.AfterFirst(' ').Trim(false);
    form.today = wxDateTime::Now().Format(wxT("%d/%m/%Y"));
    std::string bytes;
    // The text is made in memory first, so a failed read or an empty log returns before any
    // setting or file has been touched.
    if (!ReadOutputLog([&form, &bytes](wxSQLite3Database& db) { bytes = ZqLogBytes(form, db); }, "zqfdp"))
        return;
    if (bytes.empty()) {
        TellOperator(texts::OutEmptyLog, texts::OutErrorCaption);
        return;
    }
    // The location has a key of its own and is written separately, just as DoZQPrint reads it.
    const auto writeSettings = [this, &header](Settings& s) {
        WriteHeaderSettings(s, homeKeyGroup, header);
        WriteGroupKey(s, homeKeyGroup, "Loctn", header.location);
    };
    // The entrant's details are stored before the file is written, so they are kept even if that
    // write fails.
    if (!StoreEntrantHeader(writeSettings, header, "zqfdp"))
        return;
    wxString error;
    if (!WriteOutputFile(outputPath, bytes, &error)) {
        TellOperator(error, texts::OutCreateCaption);
        return;
    }
    // This copy only decides whether any operator was typed; the file is made from the untrimmed
    // text. Carriage returns go first, so that a box holding just blanks and line ends shrinks to
    // nothing.
    wxString trimmed = header.operators;
    trimmed.Replace(wxT("\r"), wxEmptyString);
    while (!trimmed.empty() && (trimmed.Last() == ' ' || trimmed.Last() == '\n'))
        trimmed.RemoveLast();
    // An empty box leaves an existing operators file as it was. The log is already written by now,
    // so the result of this write is not looked at.
    if (config.cf_MultiOp && !trimmed.empty())
        WriteOutputFile(OperatorsPath(), ZqOperatorsFileBytes(header.operators), nullptr);
    AskViewOutput(this, outputPath, texts::VuOutputCaption, W(texts::ZqViewTitle));
    FinishDialog(this, DialogRebuild);
}
