// The dialogs the log review opens that other parts of the program provide:
// the contact editor, the contests' output dialogs, the ADIF dialog and the
// re-score pass.  Each part installs its dialog here once at start-up; until
// a dialog is installed the review's button for it stays disabled.  Every
// hook creates its dialog over `parent`, builds it, shows it modally, destroys
// it and returns its modal result (5100, 5101, 5008, 5031); the review itself
// shows the dialog again while the result asks for it (5008).
#pragma once

#include <functional>

struct ContestDescriptor;
class wxString;
class wxWindow;

struct ReviewHooks {
    // The contact editor on the contact `seq` (sql_Seq) with the category
    // text the editor checks against.
    using EditContact = std::function<int(wxWindow* parent, const wxString& seq, const wxString& category)>;
    // A contest's output dialog; `claimedScore` for the dialogs that take one.
    using OutputDialog = std::function<int(wxWindow* parent, const ContestDescriptor& contest, int claimedScore)>;
    // The ADIF dialog; 5008 when an import changed the log.
    using AdifDialog = std::function<int(wxWindow* parent)>;
    // Re-scores the whole log of `contest` (with its progress dialog).
    using Rescore = std::function<void(const ContestDescriptor& contest)>;

    static EditContact editContact;
    // The Cabrillo log dialog, for the contests whose output is a Cabrillo log.
    static OutputDialog cabrilloDialog;
    // The output dialog of a contest whose descriptor says it has one of its
    // own (a text log, a summary); each part installs its own.
    static OutputDialog TextLogDialog(const ContestDescriptor& contest);
    static void SetTextLogDialog(const ContestDescriptor& contest, OutputDialog dialog);
    static AdifDialog adifDialog;
    static Rescore rescore;  // default: the ScanDups pass
};

// Shows `path` in the text-file viewer under `title` (empty: "Output File
// Display"), with Edit File offered when `editable`.  Returns 5003 when the
// file was saved, else 5101.
int ShowTextFile(wxWindow* parent, const wxString& path, const wxString& title, bool editable);

// Makes the viewer the one the prefix dialog's "View Your Additions" opens.
void InstallTextFileViewer();
