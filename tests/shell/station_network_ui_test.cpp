// The station network as the main window runs it: the window's channels
// over loopback UDP, ports and destinations from the settings, against a
// second station in this process; and the notice of a station waiting for
// another station's database lock.
#include "core/clock.h"
#include "core/dbmngr.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "shell/lock_wait_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "core/station_network.h"
#include "shell/station_network_ui.h"
#include "support/db_fixture.h"
#include "support/test_support.h"
#include "support/ui_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobox.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <random>
#include <stdexcept>
#include <thread>

using namespace testing_support;

namespace {

std::int64_t NowSeconds() { return CurrentClock().NowMillis() / 1000; }

class StationNetworkFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_ALL, "C");
        ResetShellState();
        settings = std::make_unique<Settings>(dir.wxPath() + wxT("/Quon4.ini"));
        statusPort = FreeLoopbackUdpPort();
        updatePort = FreeLoopbackUdpPort();
        // Every station of the test shares the two ports and sends to the
        // loopback broadcast address only.
        settings->Write(Key::NetStatusPort, wxString::Format(wxT("%u"), statusPort));
        settings->Write(Key::NetUpdatePort, wxString::Format(wxT("%u"), updatePort));
        settings->Write(Key::NetStatusDestinations, wxT("127.255.255.255"));
        settings->Write(Key::NetUpdateDestinations, wxT("127.255.255.255"));
        Shell().AppConfig = settings.get();
    }
    void TearDown() override
    {
        if (frame) {
            frame->StopTicking();
            frame->Destroy();
            PumpEvents(50);
        }
        StationNetwork().Close();
        ResetContestDb();
        Shell().AppConfig = nullptr;
        ResetShellState();
    }
    QuonFrame* Open()
    {
        ContestConfig& r = Config();
        SetConfigDefaults(r);
        SetField(r.cf_OwnCall, wxT("VK2UI"));
        SetField(r.cf_NetId, wxT("FRAME"));
        SetField(r.cf_Contest, wxT("Remembrance Day          "));
        SetField(r.cf_Category, wxT("Single Op"));
        SetField(r.cf_DbType, wxT("Mstr"));
        r.cf_NetStn = 1;
        Shell().ContestNumber = 1;
        Shell().ConfigLoaded = 1;
        Shell().ContestFolder = dir.wxPath();
        frame = new QuonFrame(nullptr, wxID_ANY, wxT("Quon (Ver 4.13.1)"), wxPoint(0, 0), wxSize(850, 650),
                              wxDEFAULT_FRAME_STYLE);
        frame->StopTicking();  // the test runs the ticks itself
        return frame;
    }

    // The other station: a driver of its own on the same ports, ticking as
    // station "PEER".
    struct Peer {
        StationNet net;
        explicit Peer(const Settings* settings)
        {
            net.SetChannelFactory([settings](NetChannelKind kind, int* error) -> std::unique_ptr<NetChannel> {
                return UdpChannel::Open(StationChannelOptions(kind, settings), error);
            });
            net.OpenChannels();
        }
        NetTick Tick(std::int32_t contacts = 0)
        {
            const wxString own = GetField(Config().cf_NetId);
            SetField(Config().cf_NetId, wxT("PEER"));
            StationView view;
            view.selectorsShown = true;
            view.bandLabel = wxT(" 40 m ");
            view.modeLabel = wxT("CW ");
            view.rigFreq = 7025;
            const NetTick t = net.OnTick(NowSeconds(), view, contacts);
            SetField(Config().cf_NetId, own);
            return t;
        }
    };

    // Runs the frame's network second as its periodic routine does.
    NetTick FrameSecond()
    {
        Shell().UtcNow = UtcFromMillis(CurrentClock().NowMillis());
        return RunStationNetworkSecond(*frame, *frame);
    }

    template <typename Condition>
    bool Within(int ms, Condition condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            if (condition())
                return true;
            PumpEvents(20);
        }
        return condition();
    }

    static bool Lists(const StationNet& net, const std::string& id)
    {
        for (const NetworkStatusList::Entry& e : net.StatusList().Entries())
            if (StatusIdentity(e.text) == id)
                return true;
        return false;
    }

    TempWorkDir dir;
    std::unique_ptr<Settings> settings;
    std::uint16_t statusPort = 0, updatePort = 0;
    QuonFrame* frame = nullptr;
};

}  // namespace

TEST_F(StationNetworkFrameTest, WindowAndPeerListEachOtherAndRedrawOnlyForTheOthersContacts)
{
    Open();
    ASSERT_TRUE(StationNetwork().StatusOpen());
    ASSERT_TRUE(StationNetwork().UpdateOpen());
    ASSERT_NE(frame->bandBox, nullptr);
    ASSERT_NE(frame->modeBox, nullptr);
    Peer peer(settings.get());
    ASSERT_TRUE(peer.net.StatusOpen() && peer.net.UpdateOpen());

    // Both tick once a second through the window's periodic routine; within
    // 5 seconds each lists both stations.
    const bool listed = Within(5000, [&] {
        frame->ReInitDTime();
        peer.Tick();
        return Lists(StationNetwork(), "FRAME") && Lists(StationNetwork(), "PEER") && Lists(peer.net, "FRAME") &&
               Lists(peer.net, "PEER");
    });
    ASSERT_TRUE(listed);
    for (const NetworkStatusList::Entry& e : StationNetwork().StatusList().Entries())
        EXPECT_TRUE(IsWellFormedStatus(e.text)) << e.text;
    // What the window sends is its selected band and mode.
    for (const NetworkStatusList::Entry& e : peer.net.StatusList().Entries()) {
        if (StatusIdentity(e.text) == "FRAME") {
            const std::string expected = BuildStatusMessage(wxT("FRAME"), frame->modeBox->GetStringSelection(),
                                                            frame->bandBox->GetStringSelection(), -1);
            EXPECT_EQ(e.text + '\0', expected);
        }
    }
    const std::vector<wxString> lines = StationNetwork().StatusList().Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().EndsWith(wxT(")")));

    // A contact saved by the window: the update goes out once, the peer
    // redraws everything at its next second, the window does not.  (Bounded
    // at three seconds: on a loaded machine the window's second and the
    // peer's next one can together take more than one and a half.)
    frame->qsoCounter = 1;
    bool sent = false, windowRedrewAll = false;
    const bool peerRefreshed = Within(3000, [&] {
        const NetTick t = FrameSecond();
        sent = sent || !t.updateSent.empty();
        windowRedrewAll = windowRedrewAll || t.refreshAll;
        return peer.Tick().refreshAll;
    });
    EXPECT_TRUE(sent);
    EXPECT_TRUE(peerRefreshed);
    EXPECT_EQ(frame->qsoCounter, 0);
    // Another full second for the window: its own message is ignored.
    Within(1100, [&] {
        windowRedrewAll = windowRedrewAll || FrameSecond().refreshAll;
        return false;
    });
    EXPECT_FALSE(windowRedrewAll);

    // A contact saved by the peer: the window asks for the full refresh.
    frame->ReInitGridDo();  // nothing pending from before
    Shell().RefreshPending = 0;
    Shell().RefreshAll = 0;
    bool peerSent = false;
    const bool windowRefreshed = Within(1500, [&] {
        peerSent = peerSent || !peer.Tick(1).updateSent.empty();
        return FrameSecond().refreshAll;
    });
    EXPECT_TRUE(peerSent);
    EXPECT_TRUE(windowRefreshed);
    EXPECT_TRUE(Shell().RefreshPending);
    EXPECT_TRUE(Shell().RefreshAll);

    // The window's end closes its channels.
    frame->Destroy();
    frame = nullptr;
    PumpEvents(50);
    EXPECT_FALSE(StationNetwork().StatusOpen());
    EXPECT_FALSE(StationNetwork().UpdateOpen());
}

TEST_F(StationNetworkFrameTest, RandomDatagramsAtTheWindowLeaveOnlyWellFormedEntries)
{
    Open();
    ASSERT_TRUE(StationNetwork().StatusOpen());
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(statusPort);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    std::mt19937 random(90125);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::string good = std::string("RAND1   SSB  20m    14.195") + '\0';
    for (int i = 0; i < 50000; ++i) {
        std::string bytes;
        if (i % 1000 == 0) {
            bytes = good;
        } else {
            bytes.resize(static_cast<size_t>(pick(200)));
            for (char& c : bytes)
                c = static_cast<char>(pick(256));
            if (pick(2))
                bytes.push_back('\0');
        }
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        if (i % 500 == 0) {
            Shell().UtcNow = UtcFromMillis(CurrentClock().NowMillis());
            frame->ReInitDTime();
        }
    }
    ::close(fd);
    Within(1100, [&] {
        frame->ReInitDTime();
        return false;
    });
    ASSERT_TRUE(StationNetwork().StatusOpen());
    EXPECT_LE(StationNetwork().StatusList().Entries().size(), 2u);  // the window itself and RAND1
    for (const NetworkStatusList::Entry& e : StationNetwork().StatusList().Entries()) {
        EXPECT_TRUE(IsWellFormedStatus(e.text)) << e.text;
        EXPECT_TRUE(StatusIdentity(e.text) == "FRAME" || StatusIdentity(e.text) == "RAND1") << e.text;
    }
}

// ---------------------------------------------------------------------------
// Waiting for another station's lock.

namespace {

class LockWaitTest : public ContestFolderTest {
protected:
    const char* dbType() const override { return "Rmte"; }
    void TearDown() override
    {
        SetContestDbWaitObserver(nullptr);
        if (holder >= 0)
            ::close(holder);
        PumpEvents(20);
        ContestFolderTest::TearDown();
    }
    void Hold()
    {
        holder = ::open(dir.file("DB3.loc").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    int holder = -1;
};

}  // namespace

TEST_F(LockWaitTest, NoticeShowsWhileWaitingAndGoesWhenTheLockIsFree)
{
    Hold();
    wxString shownText;
    bool shownNonModal = false;
    std::atomic<bool> noticeSeen{false};
    SetContestDbWaitObserver([&](int waited) {
        const bool go = ObserveContestDbWait(waited);
        if (LockWaitNotice* n = CurrentLockWaitNotice()) {
            shownNonModal = n->IsShown() && !n->IsModal();
            shownText = n->GetTitle();
            noticeSeen = noticeSeen || n->IsShown();
        }
        return go;
    });
    // The holder lets go once the notice is up (or after half a minute).
    std::thread release([this, &noticeSeen] {
        for (int waited = 0; waited < 30000 && !noticeSeen; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::flock(holder, LOCK_UN);
    });
    bool taken = false;
    try {
        ContestDbUse use;
        taken = true;
        EXPECT_TRUE(ContestDbLockHeld());
    } catch (const ContestDbCancelled&) {
    }
    release.join();
    EXPECT_TRUE(taken);
    EXPECT_TRUE(shownNonModal);
    EXPECT_EQ(shownText, wxString::FromUTF8(lockwaittexts::Caption));
    EXPECT_EQ(CurrentLockWaitNotice(), nullptr);
    EXPECT_EQ(ContestDbUseCount(), 0);
}

TEST_F(LockWaitTest, CancelGivesUpTheActionWhichWritesNothing)
{
    Hold();
    bool pressed = false;
    SetContestDbWaitObserver([&](int waited) {
        if (waited >= 400 && !pressed && CurrentLockWaitNotice()) {
            // The operator presses Cancel.
            wxButton* cancel = CurrentLockWaitNotice()->CancelButton();
            wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
            click.SetEventObject(cancel);
            cancel->ProcessWindowEvent(click);
            pressed = true;
        }
        return ObserveContestDbWait(waited);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW({ ContestDbUse use; }, ContestDbCancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(pressed);
    EXPECT_EQ(CurrentLockWaitNotice(), nullptr);
    EXPECT_EQ(ContestDbUseCount(), 0);
    EXPECT_FALSE(FileExists(dir.file("QuonLog.db3")));

    // The program's handler of exceptions leaving an event handler ends a
    // cancelled action quietly and leaves the others alone.
    try {
        throw ContestDbCancelled();
    } catch (...) {
        EXPECT_TRUE(IsCancelledDbWait());
    }
    try {
        throw std::runtime_error("other");
    } catch (...) {
        EXPECT_FALSE(IsCancelledDbWait());
    }
}
