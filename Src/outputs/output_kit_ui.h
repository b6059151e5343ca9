// The window side of the output kit (outputs/output_kit.h): the key hook,
// the file viewer seam and the "View Output File?" question that every
// output dialog shares.
#pragma once

#include <wx/string.h>

#include <functional>

struct OutputHeader;
class wxSQLite3Database;
class wxDialog;
class wxKeyEvent;
class wxWindow;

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
// Runs `read` on the contest database when it holds the log.  A database
// error goes to ReportException under `sourceName`; false when the operator
// stopped waiting for the database.
bool ReadOutputLog(const std::function<void(wxSQLite3Database&)>& read, const char* sourceName);
// Today's local date as "dd/mm/yyyy".
wxString OutputToday();

// The head of an entrant form: `heading` centred on a 600-wide dialog at
// the top, then "Call Sign:" with the own call, "Name:" and "Address:" down
// the left side (the boxes go under them).
void MakeFormHead(wxDialog* dialog, const wxString& heading, const wxString& ownCall);

// A message box through the program's asker (OK, information icon).
void TellOperator(const char* text, const char* caption);
void TellOperator(const wxString& text, const char* caption);
