// The main loop of the program at a Log QSO with the All Log, Worked List and
// Statistics windows open, on Remembrance Day logs of 1,000 and 100,000
// contacts: the real main window under the toolkit's own event loop, the
// log windows opened by their buttons, then contacts logged through Log QSO
// one at a time, each followed by a second and a half of the loop (the
// window's quarter-second tick, its refresh of the log windows, their
// painting).  A heartbeat timer every 5 ms notes how long the loop went
// without coming back to it: the longest gap is the longest time the window
// took no key.  Prints per log size the median and worst of the longest gap
// of each Log QSO, and the worst at 100,000 against the worst at 1,000 (the
// baseline).  Goals: at most 100 ms, and 100,000 at most 1.5 times 1,000.
//
// Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/main_loop_bench [contacts...]
// contacts: 1,000 and 100,000 when not given.
#include "bench_support.h"
#include "core/clock.h"
#include "core/config_record.h"
#include "core/contact_store.h"
#include "core/contest_schema.h"
#include "contests/contest_table.h"
#include "core/ctables.h"
#include "core/fonts_ui.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "shell/compact_theme_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "windows/log_windows_ui.h"
#include "windows/statist_ui.h"
#include "windows/viewlog_ui.h"
#include "windows/worked_ui.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/radiobox.h>
#include <wx/timer.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

// The contest's clock: Sunday morning of the contest, moved on by hand.
class BenchClock : public Clock {
public:
    BenchClock() { SetClock(this); }
    ~BenchClock() override { SetClock(nullptr); }
    std::int64_t NowMillis() override { return now; }
    std::int64_t now = 1786868400000LL;  // 2026-08-16 07:00:00 UTC
};

const char* const Bands[] = {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m ", "  6 m ", "  2 m "};
const char* const Modes[] = {"CW ", "SSB", "FM "};

wxString CallOf(int i)
{
    return wxString::Format(wxT("VK%d%c%c%c"), 1 + i % 8, 'A' + i % 26, 'A' + (i / 26) % 26, 'A' + (i / 676) % 26);
}

// A Remembrance Day log of `contacts` contacts over the contest's first 23
// hours, every twentieth a repeat.
void Generate(int contacts)
{
    ContestDbUse use;
    wxSQLite3Database& db = use.db();
    db.Begin();
    wxSQLite3Statement st = db.PrepareStatement(InsertContactSql());
    const long long start = 1786780800;  // 2026-08-15 08:00:00 UTC
    for (int i = 0; i < contacts; ++i) {
        ContactRow r;
        const long long at = start + static_cast<long long>(i) * 82800 / contacts;
        r.zDTime = wxDateTime(static_cast<time_t>(at)).ToUTC().Format(wxT("%Y-%m-%d %H:%M:%S"));
        r.Band = wxString::FromUTF8(Bands[i % 7]);
        r.iBand = BandToMHz(r.Band);
        r.Mode = wxString::FromUTF8(Modes[i % 3]);
        r.callSign = r.homeSign = CallOf(i % 17000);
        r.rptSent = r.rptRcvd = wxT("59");
        r.nmbSent = wxString::Format(wxT("%03d"), i % 1000);
        r.nmbRcvd = wxString::Format(wxT("%03d"), (i * 7) % 1000);
        r.Status = i % 20 == 19 ? wxT("D") : wxT(" ");
        r.Points = wxString::Format(wxT("%d"), 1 + i % 5);
        r.Seq = wxString::Format(wxT("%lld"), at);
        BindContactRow(st, r);
        st.ExecuteUpdate();
        st.Reset();
    }
    db.Commit();
}

// Runs the toolkit's event loop for `millis` ms and returns the longest time
// it went without calling the 5 ms heartbeat; `meanwhile` runs as the
// loop's first event.
double LongestGap(int millis, const std::function<void()>& meanwhile)
{
    wxEventLoop loop;
    wxEvtHandler handler;
    wxTimer heartbeat(&handler), end(&handler);
    SteadyClock::time_point last = SteadyClock::now();
    double longest = 0;
    handler.Bind(wxEVT_TIMER, [&](wxTimerEvent& event) {
        const SteadyClock::time_point now = SteadyClock::now();
        if (&event.GetTimer() == &end) {
            heartbeat.Stop();
            loop.Exit();
            return;
        }
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    heartbeat.Start(5);
    end.StartOnce(millis);
    handler.CallAfter([&] {
        meanwhile();
        // The time the event itself took counts as a gap.
        longest = std::max(longest, std::chrono::duration<double, std::milli>(SteadyClock::now() - last).count());
        last = SteadyClock::now();
    });
    loop.Run();
    return longest;
}

void Choose(wxRadioBox* box, const char* label)
{
    if (!box)
        return;
    const int item = box->FindString(wxString::FromUTF8(label), true);
    if (item != wxNOT_FOUND)
        box->SetSelection(item);
}

struct Figures {
    double median = 0, worst = 0;
    std::size_t shownRows = 0;
};

Figures RunLog(int contacts, int logged)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quon-main-loop-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const wxString path = wxString::FromUTF8(folder.string());

    BenchClock clock;
    ResetShellState();
    auto settings = std::make_unique<Settings>(path + wxT("/Quon4.ini"));
    ShellState& shell = Shell();
    shell.AppConfig = settings.get();
    shell.ConfigFolder = path;
    shell.ContestFolder = path;
    ContestConfig& r = Config();
    SetConfigDefaults(r);
    SetField(r.cf_DbType, wxT("Locl"));
    SetField(r.cf_OwnCall, wxT("VK2OWN"));
    SetField(r.cf_BaseCall, wxT("VK2OWN"));
    SetField(r.cf_Contest, wxString::FromUTF8(PaddedContestName(1)));
    SetField(r.cf_Category, wxT("Single Op All Band"));
    SetField(r.cf_Band, wxT(" 40 m "));
    SetField(r.cf_CurMode, wxT("SSB"));
    r.cf_ContestNo = 1;
    shell.ContestNumber = 1;
    shell.ConfigLoaded = 1;
    OpenLogTable();
    FreeContestDb();
    Generate(contacts);

    auto* frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon"), wxPoint(0, 0), wxSize(1200, 900),
                                wxDEFAULT_FRAME_STYLE);
    frame->Show();
    LongestGap(1000, [] {});
    wxCommandEvent press(wxEVT_BUTTON);
    frame->OnButtonStat(press);
    frame->OnButtonWrkd(press);
    frame->OnButtonVLog(press);
    LongestGap(3000, [] {});
    FinishLogWindowsRefresh();

    std::vector<double> gaps;
    for (int i = 0; i < logged; ++i) {
        clock.now += 20000;
        const double gap = LongestGap(1500, [frame, i] {
            Choose(frame->bandBox, " 20 m ");
            Choose(frame->modeBox, "SSB");
            frame->EndRefusalMessages();
            frame->callSign->ChangeValue(wxString::Format(wxT("ZL%dBNC"), 1 + i % 9) + wxString(1, static_cast<wxChar>('A' + i % 26)));
            frame->nmbRcvd->ChangeValue(wxString::Format(wxT("%03d"), 100 + i));
            wxCommandEvent save(wxEVT_BUTTON, IdLogQsoButton);
            frame->OnButtonSave(save);
        });
        gaps.push_back(gap);
    }
    FinishLogWindowsRefresh();
    Figures figures;
    if (frame->vlogChild && frame->vlogChild->panel)
        figures.shownRows = frame->vlogChild->panel->Shown().RowCount();
    std::sort(gaps.begin(), gaps.end());
    figures.median = gaps[gaps.size() / 2];
    figures.worst = gaps.back();

    frame->tickTimer.Stop();
    frame->Close(true);
    LongestGap(300, [] {});
    ResetContestDb();
    shell.AppConfig = nullptr;
    settings.reset();
    ResetShellState();
    std::filesystem::remove_all(folder);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    wxApp::SetInstance(new wxApp);
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv)) {
        std::fprintf(stderr, "the main-loop benchmark runs the main window: set DISPLAY (an Xvfb will do)\n");
        return 2;
    }
    // What the program sets up before its main window.
    InstallCompactTheme();
    MakeSharedFonts();
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {1000, 100000};
    const int logged = 9;
    std::vector<Figures> all;
    for (int contacts : sizes) {
        const Figures f = RunLog(contacts, logged);
        all.push_back(f);
        std::printf("%7d contacts (all-log grid %zu rows): longest gap of the main loop at a Log QSO with the "
                    "three log windows open: median %6.1f ms, worst %6.1f ms (%d contacts; load average %s)\n",
                    contacts, f.shownRows, f.median, f.worst, logged, LoadAverage().c_str());
        std::fflush(stdout);
    }
    if (all.size() >= 2) {
        const double ratio = all.back().worst / all.front().worst;
        std::printf("worst gap at %d contacts %.1f ms, baseline (%d contacts) %.1f ms: ratio %.2f; goals: at most "
                    "100 ms %s, ratio at most 1.5 %s\n",
                    sizes.back(), all.back().worst, sizes.front(), all.front().worst, ratio,
                    all.back().worst <= 100.0 ? "met" : "NOT met", ratio <= 1.5 ? "met" : "NOT met");
    }
    FreeSharedFonts();
    wxEntryCleanup();
    return 0;
}
