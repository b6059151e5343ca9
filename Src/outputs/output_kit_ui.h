// The window side of the output kit (outputs/output_kit.h): the key hook,
// the file viewer seam and the "View Output File?" question that every
// output dialog shares.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <functional>
#include <string>

struct OutputHeader;
class Settings;
class wxButton;
class wxSQLite3Database;
class wxDialog;
class wxFont;
class wxKeyEvent;
class wxTextCtrl;
class wxWindow;

// The bold faces of the output dialogs, null when the program has not made
// them.
const wxFont* OutputBold11();
const wxFont* OutputBold13();

// Esc ends `dialog` with 5101; F1 opens `helpPage` in the help book; other
// keys pass on.
void OutputCharHook(wxDialog* dialog, wxKeyEvent& event, const char* helpPage);

// Shows an output file in the text viewer (editing offered).  The default
// is the program's text viewer; tests put their own.
using OutputFileViewer = std::function<void(wxWindow* parent, const wxString& path, const wxString& title)>;
void SetOutputFileViewer(OutputFileViewer viewer);
void ShowOutputFile(wxWindow* parent, const wxString& path, const wxString& title);

// After a file was written: asks "View Output File?" under `caption` and
// shows the file on Yes.
void AskViewOutput(wxWindow* parent, const wxString& path, const char* caption, const wxString& viewTitle);
// The same with the dialog's own text after the path (ViewOutputMessage).
void AskViewOutput(wxWindow* parent, const wxString& path, const char* caption, const wxString& viewTitle,
                   const char* tail);

// Stores the entrant's header under the settings group `group` and in the
// Contest row (StoreContestEntrant).  A database error goes to
// ReportException under `sourceName`; false when nothing was stored.
bool StoreEntrantHeader(const wxString& group, const OutputHeader& header, const char* sourceName);
// The same with the dialog's own settings keys: `writeSettings` stores the
// header in the settings before the Contest row is stored.
bool StoreEntrantHeader(const std::function<void(Settings&)>& writeSettings, const OutputHeader& header,
                        const char* sourceName);
// Runs `read` on the contest database when it holds the log.  A database
// error goes to ReportException under `sourceName`; false when the operator
// stopped waiting for the database.
bool ReadOutputLog(const std::function<void(wxSQLite3Database&)>& read, const char* sourceName);
// Today's local date as "dd/mm/yyyy".
wxString OutputToday();

// The one-line boxes of a built form 20 pixels high, in a face that fits
// them whole: the theme's own height cuts the descenders of the dialog's
// text, and the forms' rows stand 20 pixels apart.
void FitOneLineBoxes(wxDialog* dialog);

// Where the head of an entrant form stands: the heading's centre and top,
// the left edge of the labels, the "Call Sign:" label's top, the own call, and the
// tops of "Name:" and "Address:".
struct FormHeadAt {
    int centreX = 300;
    int headingY = 20;
    int left = 70;
    int callLabelY = 60;
    wxPoint call{150, 60};
    int nameY = 80;
    int addressY = 120;
};

// The head of an entrant form: `heading` centred near the top (on a
// 600-wide dialog by default), then "Call Sign:" with the own call, "Name:" and "Address:" down
// the left side (the boxes go under them).
void MakeFormHead(wxDialog* dialog, const wxString& heading, const wxString& ownCall, const FormHeadAt& at = {});

// Where the boxes of an entrant form stand: the name box at (left, nameY),
// then `lines` address boxes from addressY, `step` apart, all 350 wide.
struct FormBoxesAt {
    int left = 70;
    int nameY = 100;
    int addressY = 140;
    int step = 20;
    int lines = 4;
};

// Makes the name box and the address boxes filled from `stored`, with their
// tips; `adrs` takes `at.lines` boxes.
void MakeFormBoxes(wxDialog* dialog, const OutputHeader& stored, const FormBoxesAt& at, wxTextCtrl** name,
                   wxTextCtrl** adrs);
// The header as the operator typed it into the form: the name, the four
// address boxes and the e-mail box (the other fields empty).
OutputHeader TypedHeader(const wxTextCtrl* name, const std::array<wxTextCtrl*, 4>& adrs, const wxTextCtrl* email);

// The e-mail submission of a log file with its contest code.
using OutputSubmitDialog = std::function<void(wxWindow* parent, const wxString& path, const wxString& code)>;

// The "Submit Log" button (125 x 50) at `pos`.
wxButton* MakeSubmitButton(wxDialog* dialog, int id, const wxPoint& pos);

// Hands the output file at `path` to `submit` under `code` and closes the
// dialog; nothing happens while either is missing.
void SubmitOutput(wxDialog* dialog, const OutputSubmitDialog& submit, const wxString& path, const wxString& code);

// Writes the output file whole and asks "View Output File?" under `caption`
// (showing it under `viewTitle` on Yes).  False, with the operator told the
// reason, when the file could not be written.
bool WriteOutputAndAsk(wxWindow* parent, const wxString& path, const std::string& bytes, const char* caption,
                       const wxString& viewTitle, const char* tail);

// A message box through the program's asker (OK, information icon).
void TellOperator(const char* text, const char* caption);
void TellOperator(const wxString& text, const char* caption);

// Tells `text` under `caption` and gives `box` the focus: Create stops at a
// box the operator has to mend.
void RefuseBox(wxWindow* box, const char* text, const char* caption);
// The checks of Create on the entrant's name and e-mail boxes
// (HeaderNameMissing, HeaderEmailInvalid): false, with the operator told
// under "Header Error!" and the box given the focus, where one fails.
bool CheckNameBox(wxTextCtrl* name);
bool CheckEmailBox(wxTextCtrl* email);
