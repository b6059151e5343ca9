// The entrant form that the ALARA and 80 m sprint output dialogs share: the
// heading, the own call, the name, four address lines and the e-mail
// address kept under the station's base call in the settings, the Create
// File and Cancel buttons, and the steps of Create before the file is
// written (the file made from the log and checked for contacts, the form
// stored in the settings and in the Contest row).
#pragma once

#include "outputs/output_kit.h"
#include "outputs/serial_log_rows.h"

#include <wx/string.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class wxButton;
class wxDialog;
class wxTextCtrl;
class wxWindow;

struct EntrantForm {
    wxTextCtrl* nameText = nullptr;
    std::array<wxTextCtrl*, 4> adrsText{};
    wxTextCtrl* eMailText = nullptr;
    wxButton* createButton = nullptr;
    wxButton* cancelButton = nullptr;  // the default button
    wxString keyGroup;                 // "/<base call>/"; empty when the call cannot name one
};

// Builds the form on `dialog` (600 pixels wide) with the stored settings.
EntrantForm MakeEntrantForm(wxDialog* dialog, const wxString& heading, const wxString& ownCall, int createId,
                            int cancelId);

// The form's texts.
OutputHeader EntrantHeader(const EntrantForm& form);

// The steps of Create File before the file is written: the path (empty
// when the own call cannot name a file), the file's bytes made by `write`
// from the log and checked for contacts (`write` gives none for an empty
// log), the form stored.  Nothing when Create stops there; the operator
// has been told why unless the wait for the database was cancelled.
std::optional<std::string> PrepareEntrantLog(const EntrantForm& form, const wxString& outputPath,
                                             const char* sourceName,
                                             const std::function<std::string(wxSQLite3Database&)>& write);

// Writes the file whole and asks "View Output File?" (showing it under
// `viewTitle` on Yes).  False, with the operator told the file and the
// reason, when it could not be written.
bool WriteEntrantLog(wxWindow* parent, const wxString& outputPath, const std::string& bytes,
                     const wxString& viewTitle);

// The log for the file; a database error ends the program with
// `sourceName`.  A cancelled wait for the database gives `cancelled` true.
std::vector<SerialLogRow> ReadEntrantLog(const char* sourceName, bool* cancelled = nullptr);

// Stores the form: the settings under the form's group and the Contest row
// (name, address, e-mail; the location emptied; the other columns kept).
// False when the wait for the database was cancelled.
bool StoreEntrant(const EntrantForm& form, const char* sourceName);
