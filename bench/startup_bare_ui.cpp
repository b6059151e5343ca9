// The baseline of the start-up benchmark: the toolkit's own frame with one
// panel and one text field, in the place the program's main window takes at
// its first start (the work area of the first display), shown and closed after
// QUON_TEST_AUTOCLOSE_MS milliseconds, as the program does under the
// benchmark.  Like the program, it writes one byte to the descriptor named by
// QUON_TEST_READY_FD when it has been drawn and its field takes keys.
#include <wx/display.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include <cstdlib>
#include <unistd.h>

namespace {

class CloseTimer : public wxTimer {
public:
    explicit CloseTimer(wxFrame* frame) : frame_(frame) {}
    void Notify() override { frame_->Close(); }

private:
    wxFrame* frame_;
};

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        const wxRect work = wxDisplay(0u).GetClientArea();
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("bare"), work.GetPosition(), work.GetSize());
        auto* panel = new wxPanel(frame);
        auto* field = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxPoint(10, 10), wxSize(150, -1));
        if (const char* fd = std::getenv("QUON_TEST_READY_FD")) {
            // Told when the window has been drawn the first time: the panel
            // is drawn with the field in it, and what was queued runs before
            // the byte is written.
            panel->Bind(wxEVT_PAINT, [this, ready = std::atoi(fd)](wxPaintEvent& event) {
                event.Skip();
                if (told_)
                    return;
                told_ = true;
                CallAfter([ready]() {
                    if (::write(ready, "R", 1) < 0) {
                    }
                    ::close(ready);
                });
            });
        }
        frame->Show();
        field->SetFocus();
        const char* ms = std::getenv("QUON_TEST_AUTOCLOSE_MS");
        timer_ = new CloseTimer(frame);
        timer_->StartOnce(ms ? std::max(1, std::atoi(ms)) : 1000);
        return true;
    }
    int OnExit() override
    {
        delete timer_;
        return 0;
    }

private:
    CloseTimer* timer_ = nullptr;
    bool told_ = false;
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
