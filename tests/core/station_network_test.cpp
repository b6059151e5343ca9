// The station network: message bytes, the status list and its aging, the
// sending beat, and the driver over fake and loopback channels.
#include "core/station_network.h"

#include "core/settings.h"
#include "core/text_field.h"
#include "core/shell_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace {

std::string Payload(const std::string& text) { return text + '\0'; }

class StationNetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetShellState();
        SetField(Config().cf_NetId, wxT("STN1"));
        SetField(Config().cf_OwnCall, wxT("VK3ABC"));
        SetField(Config().cf_DbType, wxT("Rmte"));
        Config().cf_NetStn = 1;
    }
    void TearDown() override { ResetShellState(); }

    // A driver over fake channels that the test can reach.
    void UseFakes(StationNet& net)
    {
        net.SetChannelFactory([this](NetChannelKind kind, int* error) -> std::unique_ptr<NetChannel> {
            if (failOpen) {
                *error = 98;
                return nullptr;
            }
            auto channel = std::make_unique<FakeNetChannel>();
            (kind == NetChannelKind::Status ? status : update) = channel.get();
            return channel;
        });
    }

    static StationView View(const char* band = " 20 m ", const char* mode = "SSB", std::int64_t freq = 14195)
    {
        StationView v;
        v.selectorsShown = true;
        v.bandLabel = wxString::FromUTF8(band);
        v.modeLabel = wxString::FromUTF8(mode);
        v.rigFreq = freq;
        return v;
    }

    FakeNetChannel* status = nullptr;
    FakeNetChannel* update = nullptr;
    bool failOpen = false;
    std::int32_t qsoCounter = 0;
};

// A minute-aligned moment: second s of some minute.
constexpr std::int64_t Minute = 1700000040;  // divisible by 60

}  // namespace

TEST(StationNet, StatusMessageBytes)
{
    struct Case {
        const char* netId;
        const char* ownCall;
        const char* mode;
        const char* band;
        std::int64_t freq;
        std::string expected;
    } cases[] = {
        {"STN1", "VK3ABC", "SSB", " 20 m ", 14195, "STN1    SSB  20m    14.195"},
        {"STN1", "VK3ABC", "CW ", " 40 m ", -1, "STN1    CW   40m  "},  // no rig frequency
        {"STN1", "VK3ABC", "CW ", " 40 m ", 0, "STN1    CW   40m  "},
        {"STN1", "VK3ABC", "SSB", " 30 m ", 10120, "STN1    SSB ????    10.120"},  // band outside the list
        {"STN1", "VK3ABC", "FM ", "=>1mm", -1, "STN1    FM  ????  "},
        {"STN1", "VK3ABC", "FM ", "1.25mm", -1, "STN1    FM   1mm  "},
        {"STN1/P", "VK3ABC", "SSB", "160 m ", 1830, "STN1    SSB 160m     1.830"},
        {"", "VK3ABC/P", "DIG", " 70 cm", 432100, "VK3ABC  DIG 70cm   432.100"},  // portable call
        {"  ", "VK3ABC/P  ", "DIG", " 70 cm", 432100, "VK3ABC  DIG 70cm   432.100"},
        {"", "VK100ANZAC", "SSB", "  2 m ", 144100, "VK100ANZACSSB   2m   144.100"},  // longer id kept
        {"STN2", "", "VoIP", " 80 m ", 1, "STN2    VoIP  80m     0.001"},
        {"STN2", "", "SSB", "  3 cm", 10368100, "STN2    SSB  3cm 10368.100"},
        {"STN2", "", "SSB", "1.25mm", 241000000, "STN2    SSB  1mm 241000.000"},
    };
    for (const Case& c : cases) {
        const wxString id = StationIdText(wxString::FromUTF8(c.netId), wxString::FromUTF8(c.ownCall));
        const std::string bytes =
            BuildStatusMessage(id, wxString::FromUTF8(c.mode), wxString::FromUTF8(c.band), c.freq);
        EXPECT_EQ(bytes, Payload(c.expected)) << c.netId << "/" << c.ownCall;
        EXPECT_TRUE(IsWellFormedStatus(c.expected)) << c.expected;
    }
    // The 26-character layout with its 27-byte message.
    EXPECT_EQ(BuildStatusMessage(wxT("STN1"), wxT("SSB"), wxT(" 20 m "), 14195).size(), 27u);
    EXPECT_EQ(StatusIdentity("STN1    SSB  20m    14.195"), "STN1");
}

TEST(StationNet, UpdateMessageIsTheUpperCasedComputerName)
{
    EXPECT_EQ(BuildUpdateMessage(wxT("shack-pc2")), Payload("SHACK-PC2"));
    const std::string own = BuildUpdateMessage(ComputerName());
    EXPECT_TRUE(AcceptDatagram(own.data(), own.size(), nullptr));
}

TEST(StationNet, MalformedStatusTextsAreRefused)
{
    const char* bad[] = {
        "",
        "STN1",
        "STN1 SSB  20m    14.195",        // id shorter than 8
        " STN1   SSB  20m    14.195",      // no identity
        "STN1    USB  20m    14.195",      // unknown mode
        "STN1    SSB  20m   14.195",       // frequency not 9 wide
        "STN1    SSB  20m    14.1950",
        "STN1    SSB  20m     0.000",      // not above 0
        "STN1    SSB  20m    14,195",
        "STN1    SSB 20 m    14.195",      // band not of the table
        "STN1    SSB  20m   ",             // two blanks for no frequency
        "STN1    SSB  20m 1234567.890 ",
        "STN1(3) SSB  20m    14.195",      // parentheses would break the list
        "STN1    SSB  20m  (12)",
    };
    for (const char* text : bad)
        EXPECT_FALSE(IsWellFormedStatus(text)) << "'" << text << "'";
}

TEST(StationNet, ListKeepsOneEntryPerStationInOrderOfLastMessage)
{
    NetworkStatusList list;
    const std::int64_t t = Minute + 7;
    EXPECT_TRUE(list.Receive("STN1    SSB  20m    14.195", t));
    EXPECT_TRUE(list.Receive("STN2    CW   40m  ", t));
    // Two messages from one station within a second: one entry, the second text.
    EXPECT_TRUE(list.Receive("STN1    SSB  20m    14.200", t));
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[1].text, "STN1    SSB  20m    14.200");
    // The same text again moves it to the end without a change.
    EXPECT_FALSE(list.Receive("STN2    CW   40m  ", t + 1));
    const std::vector<wxString> lines = list.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], wxT("STN1    SSB  20m    14.200(7)"));
    EXPECT_EQ(lines[1], wxT("STN2    CW   40m  (8)"));
}

TEST(StationNet, AListedStationIsReplacedNeverCrowdedOut)
{
    NetworkStatusList list;
    const std::int64_t t = Minute + 1;
    ASSERT_TRUE(list.Receive("STN1    SSB  20m    14.195", t));
    // Well-formed strangers fill the list and keep calling.
    for (int i = 0; i < 1000; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "F%07dCW   40m  ", i);
        list.Receive(text, t + i / 100);
    }
    ASSERT_EQ(list.Entries().size(), NetworkStatusList::MaxStations);
    // The listed station's newer message takes the place of its own entry.
    EXPECT_TRUE(list.Receive("STN1    CW   40m     7.025", t + 10));
    EXPECT_FALSE(list.Receive("STN1    CW   40m     7.025", t + 11));
    ASSERT_EQ(list.Entries().size(), NetworkStatusList::MaxStations);
    EXPECT_EQ(list.Entries().back().text, "STN1    CW   40m     7.025");
    EXPECT_EQ(std::count_if(list.Entries().begin(), list.Entries().end(),
                            [](const NetworkStatusList::Entry& e) { return StatusIdentity(e.text) == "STN1"; }),
              1);
    // A new station waits until the silent ones expire.
    EXPECT_FALSE(list.Receive("STN2    SSB  15m  ", t + 11));
    EXPECT_TRUE(list.Expire(Minute + 25));
    EXPECT_TRUE(list.Receive("STN2    SSB  15m  ", Minute + 25));
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(StatusIdentity(list.Entries()[0].text), "STN1");
}

TEST(StationNet, StationDropsFifteenToNineteenSecondsAfterItWasLastHeard)
{
    // Every arrival second of a minute, across the minute's end: the entry
    // goes at the first second divisible by 5 at which it is 15 s old.
    for (int heard = 0; heard < 60; ++heard) {
        NetworkStatusList list;
        const std::int64_t t0 = Minute + 50 + heard;
        list.Receive("STN1    SSB  20m    14.195", t0);
        std::int64_t droppedAt = -1;
        for (std::int64_t now = t0; now < t0 + 40 && droppedAt < 0; ++now) {
            const bool changed = list.Expire(now);
            EXPECT_EQ(changed, list.Empty()) << heard;
            if (list.Empty())
                droppedAt = now;
        }
        ASSERT_GE(droppedAt, 0) << heard;
        EXPECT_EQ(droppedAt % 5, 0);
        EXPECT_GE(droppedAt - t0, 15);
        EXPECT_LE(droppedAt - t0, 19);
    }
    // A station heard again stays.
    NetworkStatusList list;
    list.Receive("STN1    SSB  20m    14.195", Minute + 1);
    list.Receive("STN1    SSB  20m    14.195", Minute + 12);
    EXPECT_FALSE(list.Expire(Minute + 20));
    EXPECT_FALSE(list.Empty());
    // A minute of silence does not wrap round into a young age.
    EXPECT_TRUE(list.Expire(Minute + 15 + 60));
}

TEST(StationNet, StatusGoesOutOnEveryChangeAndEveryFiveSeconds)
{
    StatusSchedule s;
    s.NoteFirstTick(13);
    s.NoteFirstTick(14);  // only the first counts
    EXPECT_EQ(s.Phase(), 3);
    std::vector<int> sent;
    for (int second = 13; second < 40; ++second) {
        const char* band = second >= 30 ? " 40 m " : " 20 m ";
        if (s.Due(wxString::FromUTF8(band), wxT("SSB"), second == 21 ? 14200 : 14195, second))
            sent.push_back(second);
    }
    // First tick, the beat at 18, 23, 28, 33, 38, the frequency change at 21
    // and back at 22, the band change at 30.
    EXPECT_EQ(sent, (std::vector<int>{13, 18, 21, 22, 23, 28, 30, 33, 38}));
}

TEST_F(StationNetTest, ChannelsFollowTheRecord)
{
    StationNet net;
    UseFakes(net);
    SetField(Config().cf_DbType, wxT("Locl"));
    Config().cf_NetStn = 0;
    net.OpenChannels();
    EXPECT_FALSE(net.StatusOpen());
    EXPECT_FALSE(net.UpdateOpen());
    Config().cf_NetStn = 1;
    SetField(Config().cf_DbType, wxT("Mstr"));
    net.ApplyConfig();
    EXPECT_TRUE(net.StatusOpen());
    EXPECT_TRUE(net.UpdateOpen());
    Config().cf_NetStn = 0;
    SetField(Config().cf_DbType, wxT("Locl"));
    net.ApplyConfig();
    EXPECT_FALSE(net.StatusOpen());
    EXPECT_FALSE(net.UpdateOpen());
    // A failed open leaves the channel off.
    failOpen = true;
    Config().cf_NetStn = 1;
    net.OpenChannels();
    EXPECT_FALSE(net.StatusOpen());
}

TEST_F(StationNetTest, TickSendsReceivesAndAsksForRefreshes)
{
    StationNet net;
    UseFakes(net);
    net.OpenChannels();
    ASSERT_TRUE(status && update);

    // First tick: the status goes out; nothing heard.
    NetTick t = net.OnTick(Minute + 1, View(), qsoCounter);
    EXPECT_TRUE(t.ran);
    EXPECT_EQ(t.statusSent, Payload("STN1    SSB  20m    14.195"));
    EXPECT_EQ(status->sent.size(), 1u);
    EXPECT_FALSE(t.refreshPartial);
    EXPECT_FALSE(t.refreshAll);
    EXPECT_TRUE(t.updateSent.empty());

    // A second call in the same second does nothing.
    EXPECT_FALSE(net.OnTick(Minute + 1, View(" 40 m "), qsoCounter).ran);

    // Our own status comes back and is listed; another station and garbage too.
    status->Deliver(status->sent.back(), true);
    status->Deliver(Payload("STN2    CW   40m  "));
    status->Deliver(Payload("GARBAGE"));
    status->Deliver(std::string("\x01\x02", 2));
    t = net.OnTick(Minute + 2, View(), qsoCounter);
    EXPECT_TRUE(t.statusSent.empty());  // nothing changed, not the beat
    EXPECT_TRUE(t.refreshPartial);
    ASSERT_EQ(net.StatusList().Entries().size(), 2u);
    EXPECT_EQ(net.StatusList().Lines()[1], wxT("STN2    CW   40m  (2)"));

    // Without band and mode selectors nothing is sent, but the list lives on.
    t = net.OnTick(Minute + 6, StationView(), qsoCounter);
    EXPECT_TRUE(t.statusSent.empty());

    // A contact saved: the update goes out once and the counter is zeroed;
    // our own update is ignored, another station's asks for a full refresh.
    qsoCounter = 2;
    t = net.OnTick(Minute + 7, View(), qsoCounter);
    EXPECT_EQ(qsoCounter, 0);
    EXPECT_EQ(t.updateSent, BuildUpdateMessage(ComputerName()));
    ASSERT_EQ(update->sent.size(), 1u);
    update->Deliver(update->sent.back(), true);
    t = net.OnTick(Minute + 8, View(), qsoCounter);
    EXPECT_FALSE(t.refreshAll);
    EXPECT_TRUE(t.updateSent.empty());
    // Another station of the same computer name (a second program on this
    // computer) is not ours.
    update->Deliver(update->sent.back(), false);
    t = net.OnTick(Minute + 9, View(), qsoCounter);
    EXPECT_TRUE(t.refreshAll);

    // Silence: both stations drop at second 20 (18 s after second 2).
    for (std::int64_t s = 10; s < 20; ++s)
        net.OnTick(Minute + s, StationView(), qsoCounter);
    EXPECT_EQ(net.StatusList().Entries().size(), 2u);
    t = net.OnTick(Minute + 20, StationView(), qsoCounter);
    EXPECT_TRUE(t.refreshPartial);
    EXPECT_TRUE(net.StatusList().Empty());
}

TEST_F(StationNetTest, FailedChannelIsReopenedOrClosedWithATrace)
{
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    Shell().AppConfig = &settings;
    StationNet net;
    UseFakes(net);
    net.OpenChannels();
    ASSERT_TRUE(status && update);

    // A failure that reopening mends: the channel stays.
    status->failReceives = 1;
    net.OnTick(Minute + 1, View(), qsoCounter);
    EXPECT_EQ(status->reopened, 1);
    EXPECT_TRUE(net.StatusOpen());

    // One that it does not: the channel goes, and the settings keep a trace.
    update->failReceives = 1;
    update->failReopen = true;
    net.OnTick(Minute + 2, View(), qsoCounter);
    EXPECT_FALSE(net.UpdateOpen());
    EXPECT_TRUE(net.StatusOpen());
    const UtcTime t = UtcFromMillis((Minute + 2) * 1000);
    const wxString key = wxString::Format(wxT("/Debug/CreateMailUpdtFail-%.4d%.02d%.02d-%.02d%.02d%.02d-%d-%d-"),
                                          t.year, t.month, t.day, t.hour, t.minute, t.second, EIO, EADDRINUSE);
    const std::string keyBytes(key.utf8_str());
    EXPECT_TRUE(settings.Exists(SettingKey{keyBytes.c_str(), ""})) << keyBytes;

    // A send that fails is dropped; the next change goes out again.
    status->failSends = 1;
    EXPECT_TRUE(net.OnTick(Minute + 3, View(" 40 m "), qsoCounter).statusSent.empty());
    EXPECT_FALSE(net.OnTick(Minute + 4, View(" 80 m "), qsoCounter).statusSent.empty());
    Shell().AppConfig = nullptr;
}

// ---------------------------------------------------------------------------
// Over loopback UDP.

namespace {

struct LoopbackStation {
    StationNet net;
    UdpChannel* status = nullptr;
    UdpChannel* update = nullptr;

    // `acceptFrom`: the senders taken (empty: this computer's networks).
    explicit LoopbackStation(std::vector<Ipv4Network> acceptFrom = {})
    {
        net.SetChannelFactory([this, acceptFrom](NetChannelKind kind, int* error) -> std::unique_ptr<NetChannel> {
            UdpChannelOptions options;
            options.bindAddress = "127.0.0.1";
            options.acceptFrom = acceptFrom;
            std::unique_ptr<UdpChannel> channel = UdpChannel::Open(options, error);
            (kind == NetChannelKind::Status ? status : update) = channel.get();
            return channel;
        });
        net.OpenChannels();
    }
};

// Every station sends to every station, itself included.
void Link(std::vector<LoopbackStation*> stations)
{
    std::vector<NetDestination> statusTo, updateTo;
    for (LoopbackStation* s : stations) {
        statusTo.push_back({"127.0.0.1", s->status->ReceivePort()});
        updateTo.push_back({"127.0.0.1", s->update->ReceivePort()});
    }
    for (LoopbackStation* s : stations) {
        s->status->SetDestinations(statusTo);
        s->update->SetDestinations(updateTo);
    }
}

void SendRaw(int fd, std::uint16_t port, const std::string& bytes)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

}  // namespace

TEST_F(StationNetTest, StationsOnLoopbackListEachOtherAndRefreshOnOthersUpdates)
{
    LoopbackStation a, b, c;
    ASSERT_TRUE(a.status && a.update && b.status && b.update && c.status && c.update);
    Link({&a, &b, &c});
    LoopbackStation* all[] = {&a, &b, &c};
    const char* ids[] = {"STNA", "STNB", "STNC"};

    // Each station ticks as itself; a second is enough for all to hear all.
    for (std::int64_t s = 0; s < 2; ++s) {
        for (int i = 0; i < 3; ++i) {
            SetField(Config().cf_NetId, wxString::FromUTF8(ids[i]));
            std::int32_t none = 0;
            all[i]->net.OnTick(Minute + s, View(), none);
        }
        Settle();
    }
    for (LoopbackStation* s : all) {
        ASSERT_EQ(s->net.StatusList().Entries().size(), 3u);
        for (const NetworkStatusList::Entry& e : s->net.StatusList().Entries())
            EXPECT_TRUE(IsWellFormedStatus(e.text));
    }

    // A contact on A: B and C redraw everything, A does not.
    std::int32_t saved = 1;
    EXPECT_FALSE(a.net.OnTick(Minute + 2, View(), saved).updateSent.empty());
    Settle();
    std::int32_t none = 0;
    EXPECT_TRUE(b.net.OnTick(Minute + 2, View(), none).refreshAll);
    EXPECT_TRUE(c.net.OnTick(Minute + 2, View(), none).refreshAll);
    EXPECT_FALSE(a.net.OnTick(Minute + 3, View(), none).refreshAll);
}

TEST_F(StationNetTest, RandomDatagramsLeaveOnlyWellFormedEntries)
{
    LoopbackStation s;
    ASSERT_TRUE(s.status && s.update);
    Link({&s});
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);

    std::mt19937 random(20240611);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const char* good[] = {"STN1    SSB  20m    14.195", "STN2    CW   40m  ", "VK100ANZACDIG 70cm   432.100",
                          "STN3    VoIP ????     0.001"};

    constexpr int Datagrams = 100000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::int64_t now = Minute;
    std::size_t most = 0;
    int listedGood = 0;
    std::int32_t none = 0;
    for (int n = 0; n < Datagrams && std::chrono::steady_clock::now() < deadline; ++n) {
        std::string bytes;
        switch (pick(4)) {
        case 0:  // random bytes of random length, longer than allowed too
            bytes.resize(static_cast<std::size_t>(pick(200)));
            for (char& ch : bytes)
                ch = static_cast<char>(pick(256));
            break;
        case 1:  // printable text closed by a NUL
            bytes.resize(static_cast<std::size_t>(1 + pick(140)));
            for (char& ch : bytes)
                ch = static_cast<char>(0x20 + pick(95));
            bytes += '\0';
            break;
        case 2: {  // a good message with a few characters changed
            bytes = good[pick(4)];
            for (int k = 1 + pick(3); k > 0; --k) {
                const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(bytes.size())));
                switch (pick(3)) {
                case 0: bytes[at] = static_cast<char>(pick(256)); break;
                case 1: bytes.erase(at, 1); break;
                default: bytes.insert(at, 1, static_cast<char>(0x20 + pick(95))); break;
                }
                if (bytes.empty())
                    break;
            }
            bytes += '\0';
            break;
        }
        default:
            bytes = Payload(good[pick(4)]);
        }
        SendRaw(fd, pick(2) ? s.status->ReceivePort() : s.update->ReceivePort(), bytes);
        if (n % 100 == 99) {
            s.net.OnTick(++now, View(), none);
            for (const NetworkStatusList::Entry& e : s.net.StatusList().Entries()) {
                ASSERT_TRUE(IsWellFormedStatus(e.text)) << e.text;
                listedGood += std::find(std::begin(good), std::end(good), e.text) != std::end(good);
            }
            most = std::max(most, s.net.StatusList().Entries().size());
        }
    }
    ::close(fd);
    EXPECT_GT(listedGood, 0);
    EXPECT_LE(most, NetworkStatusList::MaxStations);
    EXPECT_GT(s.status->Dropped() + s.update->Dropped(), 10000u);
    // The channels still work.
    Settle();
    s.net.OnTick(++now, View(), none);
    none = 1;
    EXPECT_FALSE(s.net.OnTick(++now, View(" 40 m "), none).statusSent.empty());
}

TEST_F(StationNetTest, AFloodFromOutsideTheNetworksIsNotHeard)
{
    // The station takes 127.0.0.1 only; 127.0.0.2 stands for a sender on a
    // network this computer is not on.
    in_addr only{};
    ASSERT_EQ(::inet_pton(AF_INET, "127.0.0.1", &only), 1);
    LoopbackStation s({{only.s_addr, 0xffffffffu}});
    LoopbackStation real;
    ASSERT_TRUE(s.status && s.update && real.status && real.update);
    Link({&s, &real});

    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ASSERT_EQ(::inet_pton(AF_INET, "127.0.0.2", &from.sin_addr), 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from), 0);

    std::int32_t none = 0;
    for (std::int64_t second = 0; second < 3; ++second) {
        for (int i = 0; i < 100; ++i) {
            char text[32];
            std::snprintf(text, sizeof text, "F%07dCW   40m  ", static_cast<int>(second) * 100 + i);
            SendRaw(fd, s.status->ReceivePort(), Payload(text));
            SendRaw(fd, s.update->ReceivePort(), Payload("ANYONE"));
        }
        SetField(Config().cf_NetId, wxT("REAL"));
        real.net.OnTick(Minute + second, View(), none);
        Settle();
        SetField(Config().cf_NetId, wxT("SELF"));
        const NetTick tick = s.net.OnTick(Minute + second, View(), none);
        EXPECT_FALSE(tick.refreshAll) << second;
    }
    ::close(fd);
    std::vector<std::string> ids;
    for (const NetworkStatusList::Entry& e : s.net.StatusList().Entries())
        ids.push_back(StatusIdentity(e.text));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"REAL", "SELF"}));
    EXPECT_GE(s.status->Dropped() + s.update->Dropped(), 600u);

    // The real station's update is still heard.
    std::int32_t saved = 1;
    real.net.OnTick(Minute + 3, View(), saved);
    Settle();
    EXPECT_TRUE(s.net.OnTick(Minute + 3, View(), none).refreshAll);
}
