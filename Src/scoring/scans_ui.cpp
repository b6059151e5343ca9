#include "scoring/scans_ui.h"

#include <wx/progdlg.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

wxProgressDialog* CurrentDialog = nullptr;

}  // namespace

wxProgressDialog* ScanProgressDialog() { return CurrentDialog; }

ScanDups::ScanDups(const ContestDescriptor& described, const wxString& band)
{
    ScanProgress progress;
    // The callbacks only draw: they run inside the pass's transaction and
    // must not touch the contest database.
    progress.begin = [this](const wxString& title, const wxString& message) {
        dialog_ = std::make_unique<wxProgressDialog>(title, message, 100, nullptr,
                                                     wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        CurrentDialog = dialog_.get();
    };
    progress.step = [this](int done, int total) {
        if (!dialog_)
            return;
        const int percent = total > 0 ? static_cast<int>(static_cast<long long>(done) * 100 / total) : 100;
        // Short of 100 until the end, so that the dialog does not hide itself
        // before the pass is over.
        dialog_->Update(std::min(percent, 99));
    };
    wxBusyCursor busy;
    outcome_ = RunScanDups(described, band, progress);
}

ScanDups::~ScanDups()
{
    if (dialog_) {
        CurrentDialog = nullptr;
        dialog_->Hide();
        dialog_.reset();
    }
}
