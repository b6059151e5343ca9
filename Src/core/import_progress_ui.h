// The "IMPORTING..." progress dialog of the imports into the log, with
// Cancel.  A caller builds one on the stack around an import and hands its
// Step to the import as the progress; the dialog shows at the first step
// and closes before any question or message of the import (it stands in
// front of the asker in force while it lives) and when it is destroyed.
#pragma once

#include "core/asker.h"
#include "core/import_progress.h"

#include <memory>

class wxProgressDialog;

class ImportProgressDialog : public Asker {
public:
    ImportProgressDialog();
    ~ImportProgressDialog() override;
    ImportProgressDialog(const ImportProgressDialog&) = delete;
    ImportProgressDialog& operator=(const ImportProgressDialog&) = delete;

    // Moves the gauge to done / total (showing the dialog first); false
    // once the operator has pressed Cancel.
    bool Step(int done, int total);
    ImportProgress Progress()
    {
        return [this](int done, int total) { return Step(done, total); };
    }
    // Closes the dialog (before the re-score shows its own).
    void Close();
    bool Cancelled() const { return cancelled_; }

    // Questions and messages of the import: the dialog closes first.
    Answer Ask(const wxString& text, const wxString& caption, int style) override;

    // The dialog on screen (null when none); for tests.
    static wxProgressDialog* Current();

private:
    std::unique_ptr<wxProgressDialog> dialog_;
    Asker& previous_;
    bool cancelled_ = false;
};
