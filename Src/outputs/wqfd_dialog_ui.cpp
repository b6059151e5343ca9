/*
 * Builds and runs the modal form for the field day log, then turns what was typed into two files.
 * DoWQPrint must run after the constructor, which only binds the handlers, and before ShowModal,
 * because it makes the controls and sets homeKeyGroup and outputPath for those handlers. Create
 * File gathers the boxes into a WqForm, reads the contacts, stores the entrant's header, writes
 * the log and last the operators file. That operators file is what fills the boxes the next time
 * the form opens.
 */
#include "outputs/wqfd_dialog_ui.h"

#include "core/arcall.h"
#include "core/config_record.h"
#include "core/outside_file.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/wqfd_log.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

namespace {

enum { IdCreate = 6262, IdCancel = 6263, IdView = 6264 };

wxString W(const char* text) { return wxString::FromUTF8(text); }

// One path serves both the reading in DoWQPrint and the writing in OnButtonCreate, so what was
// typed comes back at the next opening.
wxString OperatorsPath() { return OutputFilePath(Shell().ContestFolder, W(texts::ZqOperatorsFile)); }

// The member, senior and non-member boxes are null unless cf_ZlStn is set; a null box reads as
// empty text, so OnButtonCreate needs no branch for them.
wxString BoxValue(const wxTextCtrl* box) { return box ? box->GetValue() : wxString(); }

}  // namespace

int ShowWqOutputDialog(wxWindow* parent)
{
    WQPrintDialog dialog(parent);
    dialog.DoWQPrint();
    return dialog.ShowModal();
}

WQPrintDialog::WQPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::WqTitle), wxDefaultPosition, wxSize(600, 600),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // The buttons do not exist yet: binding by id on the dialog works because button events travel
    // up from the child to its parent. The ids given to the buttons in DoWQPrint must therefore
    // stay the same as these.
    Bind(wxEVT_BUTTON, &WQPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &WQPrintDialog::OnCancel, this, IdCancel);
    Bind(wxEVT_BUTTON, &WQPrintDialog::OnButtonView, this, IdView);
    Bind(wxEVT_CHAR_HOOK, &WQPrintDialog::OnWqCharHook, this);
}

void WQPrintDialog::DoWQPrint()
{
    const ContestConfig& config = Config();
    const bool zl = config.cf_ZlStn != 0;
    FormHeadAt head;
    head.headingY = 15;
    head.left = 30;
    head.callLabelY = 50;
    head.call = wxPoint(120, 50);
    head.nameY = 75;
    head.addressY = 122;
    MakeFormHead(this, W(texts::WqHeading), GetField(config.cf_OwnCall), head);
    if (zl)
        branchLabel = MakeLabel(this, wxT("Branch:") + GetField(config.cf_Branch), wxPoint(300, 50), OutputBold11());
    MakeLabel(this, wxT("eMail:"), wxPoint(30, 242), OutputBold11());

    // Kept in the member because OnButtonCreate stores the typed header under this same group; a
    // different group there would lose the entrant's details at the next opening.
    homeKeyGroup = HeaderGroup(OutputCallPart(arCall(GetField(config.cf_OwnCall)).GetBaseCall()));
    OutputHeader stored;
    // Without settings the header keeps its default values and the boxes start from those.
    if (Settings* s = Shell().AppConfig)
        stored = ReadHeaderSettings(*s, homeKeyGroup);
    FormBoxesAt boxes;
    boxes.left = 30;
    boxes.nameY = 92;
    boxes.addressY = 139;
    boxes.step = 25;
    // The name box and the address boxes are handed back through these pointers. The dialog, as
    // their parent window, owns every control, so none is deleted here.
    MakeFormBoxes(this, stored, boxes, &nameText, adrsText.data());
    eMailText = new wxTextCtrl(this, wxID_ANY, stored.email, wxPoint(30, 259), wxSize(350, -1));

    // The two layouts differ by 200 pixels: the operator boxes take the space from y 292, so
    // equipment and power move from 292 to 492. A control added to one layout needs its place
    // worked out in the other.
    if (zl) {
        MakeLabel(this, W(texts::WqMembersLabel), wxPoint(30, 292), OutputBold11());
        memberOpsText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(30, 309), wxSize(330, 60), wxTE_MULTILINE);
        MakeLabel(this, W(texts::WqSeniorLabel), wxPoint(30, 372), OutputBold11());
        seniorOpText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(30, 389), wxSize(330, -1));
        MakeLabel(this, W(texts::WqNonMembersLabel), wxPoint(30, 422), OutputBold11());
        nonMemberOpsText =
            new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(30, 439), wxSize(330, 50), wxTE_MULTILINE);
        MakeLabel(this, W(texts::WqEquipmentLabel), wxPoint(30, 492), OutputBold11());
        MakeLabel(this, W(texts::WqPowerLabel), wxPoint(450, 492), OutputBold11());
        equipmentText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(30, 509), wxSize(330, 60), wxTE_MULTILINE);
        powerText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(450, 509), wxSize(100, -1));
    } else {
        MakeLabel(this, W(texts::WqEquipmentLabel), wxPoint(30, 292), OutputBold11());
        MakeLabel(this, W(texts::WqPowerLabel), wxPoint(450, 292), OutputBold11());
        equipmentText =
            new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(30, 309), wxSize(330, 100), wxTE_MULTILINE);
        powerText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(450, 309), wxSize(100, -1));
    }

    std::string bytes;
    // When the file cannot be read the boxes simply stay empty. The first three exist only for a
    // New Zealand station, so filling them needs the same test that made them.
    if (ReadOutsideFile(OperatorsPath(), FileBound::SmallSetup, bytes)) {
        const WqOperators ops = WqOperatorsFromFile(bytes);
        if (zl) {
            // ChangeValue sets the text without sending a text event, unlike SetValue.
            memberOpsText->ChangeValue(WqBoxText(ops.members));
            seniorOpText->ChangeValue(ops.senior);
            nonMemberOpsText->ChangeValue(WqBoxText(ops.nonMembers));
        }
        equipmentText->ChangeValue(WqBoxText(ops.equipment));
        powerText->ChangeValue(ops.power);
    }

    createButton = new wxButton(this, IdCreate, wxT("Create File"), wxPoint(450, 100), wxSize(120, 50));
    createButton->SetToolTip(wxT("Press to create new log output file."));
    cancelButton = new wxButton(this, IdCancel, wxT("Cancel"), wxPoint(450, 170), wxSize(120, 50));
    cancelButton->SetToolTip(wxT("Press to exit without creating file."));
    // Makes Cancel, and not Create File, the dialog's default button.
    cancelButton->SetDefault();

    const wxString fileName = WqFileName(GetField(config.cf_OwnCall));
    // An empty path marks a call that gives no file name; OnButtonCreate refuses to go on when it
    // finds it.
    outputPath = fileName.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, fileName);
    // The button is made only when the log is already there as the form is built; otherwise
    // viewButton stays null.
    if (!outputPath.empty() && wxFileExists(outputPath)) {
        viewButton = new wxButton(this, IdView, wxT("View Existing"), wxPoint(450, 240), wxSize(120, 40));
        viewButton->SetToolTip(W(texts::OutViewExistingTip));
    }
    FitOneLineBoxes(this);
}

void WQPrintDialog::OnWqCharHook(wxKeyEvent& event) { OutputCharHook(this, event, texts::OutHelpPage); }

void WQPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (!outputPath.empty())
        ShowOutputFile(this, outputPath, W(texts::WqViewTitle));
    // Viewing also ends the form, and nothing typed in the boxes is stored on this path.
    FinishDialog(this, DialogClosed);
}

void WQPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    // Tested before anything is read or stored, so a bad call changes nothing and the dialog stays
    // open.
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return;
    }
    const ContestConfig& config = Config();
    WqForm form;
    form.header = TypedHeader(nameText, adrsText, eMailText);
    form.ownCall = GetField(config.cf_OwnCall);
    form.zlStation = config.cf_ZlStn != 0;
    form.branch = GetField(config.cf_Branch);
    form.portStn = config.cf_PortStn;
    form.category = GetField(config.cf_Category);
    // For a station without these boxes the empty text gives no lines at all, not one empty line.
    form.ops.members = WqBoxLines(BoxValue(memberOpsText));
    form.ops.senior = BoxValue(seniorOpText);
    form.ops.nonMembers = WqBoxLines(BoxValue(nonMemberOpsText));
    form.ops.equipment = WqBoxLines(BoxValue(equipmentText));
    form.ops.power = BoxValue(powerText);
    form.today = OutputToday();

    std::vector<WqRow> rows;
    // The rows are copied out inside the callback, so the rest of the method works without the
    // database.
    if (!ReadOutputLog([&rows](wxSQLite3Database& db) { rows = ReadWqRows(db); }, "wqfdp"))
        return;
    if (rows.empty()) {
        TellOperator(texts::OutEmptyLogDatabase, texts::OutCreateCaption);
        return;
    }
    // The header is stored only once the log has been read and found to hold contacts, and before
    // any file is written; a failure here leaves an existing log file untouched.
    if (!StoreEntrantHeader(homeKeyGroup, form.header, "wqfdp"))
        return;

    wxString error;
    // On failure the dialog stays open, so Create File can be pressed again with the same boxes.
    if (!WriteOutputFile(outputPath, WqLogBytes(form, rows), &error)) {
        TellOperator(error, texts::OutCreateCaption);
        return;
    }
    // Unwritable, the operators file is simply not kept.
    WriteOutputFile(OperatorsPath(), WqOperatorsFileBytes(form.ops, form.zlStation), nullptr);
    AskViewOutput(this, outputPath, texts::VuOutputCaption, W(texts::WqViewTitle), texts::WqWrittenTail);
    FinishDialog(this, DialogDone);
}
