#include "shell/backup_progress_ui.h"

#include "config/config_more_texts.h"
#include "core/number_text.h"
#include "shell/held_input_ui.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>

namespace {

BackupProgressWindow* CurrentWindow = nullptr;

}  // namespace

BackupProgressWindow::BackupProgressWindow()
    : wxDialog(nullptr, wxID_ANY, T(page_texts::BackupProgressTitle), wxDefaultPosition, wxDefaultSize, wxCAPTION)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    message_ = new wxStaticText(this, wxID_ANY, T(page_texts::BackupProgressMessage));
    sizer->Add(message_, 0, wxALL, 15);
    gauge_ = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(320, -1));
    sizer->Add(gauge_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 15);
    SetSizerAndFit(sizer);
    CentreOnScreen();
    // The backup cannot be stopped half way: the window goes when it ends.
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (event.CanVeto())
            event.Veto();
    });
}

void BackupProgressWindow::Step(int percent)
{
    const int value = std::clamp(percent, 0, 100);
    gauge_->SetValue(value);
    if (value == 100)
        Hide();
}

wxString BackupProgressWindow::Message() const { return message_->GetLabel(); }

int BackupProgressWindow::Percent() const { return gauge_->GetValue(); }

BackupProgressWindow* BackupProgressDialog::Current() { return CurrentWindow; }

BackupProgressDialog::BackupProgressDialog() = default;

BackupProgressDialog::~BackupProgressDialog()
{
    if (window_) {
        CurrentWindow = nullptr;
        window_->Hide();
        window_->Destroy();
    }
    // The keys typed during the backup go on to their windows.
    heldInput_.reset();
}

void BackupProgressDialog::Step(int percent)
{
    if (!window_) {
        window_ = new BackupProgressWindow();
        CurrentWindow = window_;
        // The keyboard stays with the window the operator types in.
        gtk_window_set_accept_focus(GTK_WINDOW(window_->GetHandle()), FALSE);
        window_->ShowWithoutActivating();
        heldInput_ = std::make_unique<HeldInput>(window_);
    }
    window_->Step(percent);
    // Draws the windows, keeps the keys and drops the clicks about ten times
    // a second: serving at every step of the copy would cost more than the copy.
    const auto now = std::chrono::steady_clock::now();
    if (!served_ || now - lastServed_ >= std::chrono::milliseconds(100)) {
        heldInput_->Serve();
        served_ = true;
        lastServed_ = std::chrono::steady_clock::now();
    }
}

bool BackupWithProgress(const wxString& folder)
{
    BackupProgressDialog dialog;
    return BackupDatabases(folder, dialog.Progress()).ok;
}
