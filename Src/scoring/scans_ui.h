// The re-score with its "Recalculating..." progress dialog.  A caller builds
// a ScanDups on the stack: the constructor runs the whole pass
// (RunScanDups, scoring/scans.h) under the busy cursor with the dialog on
// screen, and the destructor closes the dialog.
#pragma once

#include "scoring/scans.h"

#include <wx/string.h>
#include <memory>

class wxProgressDialog;

class ScanDups {
public:
    // Re-scores the log of the contest described for the band selection
    // ("All" or one band label).  A contest without a case shows nothing.
    ScanDups(const ContestDescriptor& described, const wxString& band);
    ~ScanDups();
    ScanDups(const ScanDups&) = delete;
    ScanDups& operator=(const ScanDups&) = delete;

    ScanOutcome Outcome() const { return outcome_; }

private:
    std::unique_ptr<wxProgressDialog> dialog_;
    ScanOutcome outcome_ = ScanOutcome::NoCase;
};

// The dialog the pass shows while it runs (null between passes).
wxProgressDialog* ScanProgressDialog();
