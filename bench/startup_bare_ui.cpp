// The baseline of the start-up benchmark: the toolkit's own frame of the main
// window's size with one panel, shown and closed after QUON_TEST_AUTOCLOSE_MS
// milliseconds, as the program does under the benchmark.
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include <cstdlib>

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
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("bare"), wxPoint(100, 100), wxSize(850, 650));
        new wxPanel(frame);
        frame->Show();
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
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
