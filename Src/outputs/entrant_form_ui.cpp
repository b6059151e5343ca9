/*
 * Builds the entrant's form and carries out the steps behind its Create button. MakeEntrantForm
 * fills the boxes from the settings and remembers the group they came from, so that StoreEntrant
 * saves to the same place. PrepareEntrantLog makes the bytes from the database and stores the
 * form; the caller then passes those bytes to WriteEntrantLog. Database reads go through one
 * helper, which tells a cancelled wait from an error.
 */
#include "outputs/entrant_form_ui.h"

#include "core/arcall.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

EntrantForm MakeEntrantForm(wxDialog* dialog, const wxString& heading, const wxString& ownCall, int createId,
                            int cancelId)
{
    // The form only points to controls that belong to the dialog, so it must not be used after the
    // dialog is gone.
    EntrantForm form;
    const wxFont* bold13 = OutputBold13();
    FormHeadAt head;
    head.call = wxPoint(70, 80);
    head.nameY = 100;
    head.addressY = 140;
    MakeFormHead(dialog, heading, ownCall, head);
    MakeLabel(dialog, wxT("eMail:"), wxPoint(70, 240), OutputBold11());

    form.keyGroup = HeaderGroup(TrimEnd(arCall(ownCall).GetBaseCall()));
    OutputHeader stored;
    // Without settings the header stays blank and the boxes start empty.
    if (Settings* s = Shell().AppConfig)
        stored = ReadHeaderSettings(*s, form.keyGroup);
    FormBoxesAt boxes;
    boxes.nameY = 120;
    boxes.addressY = 160;
    MakeFormBoxes(dialog, stored, boxes, &form.nameText, form.adrsText.data());
    form.eMailText = new wxTextCtrl(dialog, wxID_ANY, stored.email, wxPoint(70, 260), wxSize(350, -1));

    form.createButton = new wxButton(dialog, createId, wxT("Create &File"), wxPoint(450, 170), wxSize(120, 50));
    form.createButton->SetToolTip(wxT("Press to create new log output file."));
    form.cancelButton = new wxButton(dialog, cancelId, wxT("&Cancel"), wxPoint(450, 370), wxSize(120, 50));
    form.cancelButton->SetToolTip(wxT("Press to exit without creating file."));
    if (bold13) {
        form.createButton->SetFont(*bold13);
        form.cancelButton->SetFont(*bold13);
    }
    // Enter outside another button therefore cancels rather than creating a file.
    form.cancelButton->SetDefault();
    return form;
}

OutputHeader EntrantHeader(const EntrantForm& form) { return TypedHeader(form.nameText, form.adrsText, form.eMailText); }

namespace {

// Runs `read` on the log; a database error ends the program with
// `sourceName`.  A cancelled wait for the database gives `cancelled` true.
void ReadEntrantLogWith(const char* sourceName, bool* cancelled, const std::function<void(wxSQLite3Database&)>& read)
{
    // Reset first, so the caller's flag speaks only of this read. A caller that passes null cannot
    // tell a cancelled wait from an empty log.
    if (cancelled)
        *cancelled = false;
    try {
        // The database use ends with the try block, so the function passed in must not keep the
        // reference.
        ContestDbUse use;
        read(use.db());
    } catch (const ContestDbCancelled&) {
        if (cancelled)
            *cancelled = true;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(sourceName), __LINE__);
    }
}

}  // namespace

std::vector<SerialLogRow> ReadEntrantLog(const char* sourceName, bool* cancelled)
{
    std::vector<SerialLogRow> rows;
    ReadEntrantLogWith(sourceName, cancelled, [&rows](wxSQLite3Database& db) { rows = ReadSerialLogRows(db); });
    return rows;
}

bool StoreEntrant(const EntrantForm& form, const char* sourceName)
{
    return StoreEntrantHeader(form.keyGroup, EntrantHeader(form), sourceName);
}

std::optional<std::string> PrepareEntrantLog(const EntrantForm& form, const wxString& outputPath,
                                             const char* sourceName,
                                             const std::function<std::string(wxSQLite3Database&)>& write)
{
    // Checked before the database is opened, since without a path the bytes would have nowhere to
    // go.
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return std::nullopt;
    }
    bool cancelled = false;
    std::string bytes;
    ReadEntrantLogWith(sourceName, &cancelled, [&bytes, &write](wxSQLite3Database& db) { bytes = write(db); });
    // This must come before the test for empty bytes: a cancelled wait also leaves them empty and
    // would be reported as an empty log.
    if (cancelled)
        return std::nullopt;
    if (bytes.empty()) {
        TellOperator(texts::OutEmptyLogDatabase, texts::OutCreateCaption);
        return std::nullopt;
    }
    // The form is stored only once there are contacts to write, but before the file is written, so
    // a failed write still leaves the details saved.
    if (!StoreEntrant(form, sourceName))
        return std::nullopt;
    return bytes;
}

bool WriteEntrantLog(wxWindow* parent, const wxString& outputPath, const std::string& bytes,
                     const wxString& viewTitle)
{
    return WriteOutputAndAsk(parent, outputPath, bytes, texts::OutLogOutputCaption, viewTitle,
                             texts::OutWrittenTail);
}
