// Datagram channels: what is accepted, destinations, and UDP over loopback.
#include "core/net_channel.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Adds the closing NUL a datagram needs: "GOOD" becomes 5 bytes. Since strlen stops at the first
// NUL, cases with a NUL inside are built with an explicit length instead.
std::string Bytes(const char* text) { return std::string(text, std::strlen(text) + 1); }

// No port is set here, so callers ask ReceivePort for the one in use. On failure the pointer is
// null and the expectation alone does not stop the test, so callers assert it before use.
std::unique_ptr<UdpChannel> OpenLoopback()
{
    UdpChannelOptions options;
    options.bindAddress = "127.0.0.1";
    int error = 0;
    std::unique_ptr<UdpChannel> channel = UdpChannel::Open(options, &error);
    EXPECT_TRUE(channel) << "error " << error;
    return channel;
}

// Sends raw bytes to a loopback port from a socket of its own.
void SendRaw(std::uint16_t port, const std::string& bytes)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    // A fatal assertion leaves only this helper, not the calling test, and requires a function
    // returning void.
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // UDP sends a datagram whole or not at all, so the count must match exactly. An empty string
    // is a valid send that returns 0.
    EXPECT_EQ(::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// Sends raw bytes to a loopback port from a socket bound to `source`, another
// loopback address standing for a sender elsewhere.
void SendRawFrom(const char* source, std::uint16_t port, const std::string& bytes)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ASSERT_EQ(::inet_pton(AF_INET, source, &from.sin_addr), 1);
    // The port in `from` stays 0, so the system picks one and only the source address is fixed.
    // Linux accepts any 127.x.x.x address here without further setup.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from), 0) << source;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// Gives the address in network byte order, as inet_pton stores it. Masks are made the same way, so
// the two can be combined bit by bit.
std::uint32_t Address(const char* dotted)
{
    in_addr a{};
    EXPECT_EQ(::inet_pton(AF_INET, dotted, &a), 1) << dotted;
    return a.s_addr;
}

// Waits (bounded) for the next datagram.
NetReceive ReceiveWithin(NetChannel& channel, NetMessage& m, int ms = 1000)
{
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        // Receive does not wait, so it is polled. The time is checked after the call, which means
        // at least one attempt even with a limit of 0, and any result other than Nothing ends the
        // wait.
        const NetReceive got = channel.Receive(m);
        if (got != NetReceive::Nothing || std::chrono::steady_clock::now() > until)
            return got;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

// The accepted characters run from the blank to the tilde, both present in "~ !". The longest
// accepted datagram is 126 characters and the NUL, 127 bytes; one more character is refused.
TEST(NetChannel, AcceptsOnlyPrintableTextClosedByOneNul)
{
    struct Case {
        std::string bytes;
        bool accepted;
    } cases[] = {
        {Bytes("STN1    SSB  20m    14.195"), true},
        {Bytes("~ !"), true},
        {std::string(126, 'A') + '\0', true},   // 127 bytes: the most
        {std::string(127, 'A') + '\0', false},  // 128 bytes
        {std::string("\0", 1), false},          // nothing before the NUL
        {std::string(), false},
        {"ABC", false},                         // no NUL
        {std::string("AB\0C\0", 5), false},     // NUL inside
        {std::string("AB\0\0", 4), false},
        {Bytes("TAB\tX"), false},
        {Bytes("DEL\x7f"), false},
        {Bytes("LAT\xe9"), false},
        {Bytes("LINE\n"), false},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(AcceptDatagram(c.bytes.data(), c.bytes.size(), &text), c.accepted) << c.bytes;
        if (c.accepted) {
            // The closing NUL is checked but not handed on: 127 bytes give a text of 126
            // characters.
            EXPECT_EQ(text, c.bytes.substr(0, c.bytes.size() - 1));
        }
    }
}

TEST(NetChannel, DestinationListTakesHostsPortsAndSkipsBadPorts)
{
    // Commas, semicolons and blanks all separate, and repeated ones make no empty entry. A host
    // without a port takes 12073. An entry with port 0, 70000 (above 65535) or "abc" is dropped
    // altogether rather than given the default.
    const std::vector<NetDestination> d =
        ParseDestinations(wxT(" broadcast, 127.0.0.1:5000;;192.168.1.255  host.lan:7 x:0 y:70000 z:abc "), 12073);
    // Stops here on a wrong count, as the entries are indexed below.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].host, "broadcast");
    EXPECT_EQ(d[0].port, 12073);
    EXPECT_EQ(d[1].host, "127.0.0.1");
    EXPECT_EQ(d[1].port, 5000);
    EXPECT_EQ(d[2].host, "192.168.1.255");
    EXPECT_EQ(d[2].port, 12073);
    EXPECT_EQ(d[3].host, "host.lan");
    EXPECT_EQ(d[3].port, 7);
    EXPECT_TRUE(ParseDestinations(wxT(""), 1).empty());
}

TEST(NetChannel, UdpDeliversToEveryDestinationAndKnowsItsOwnDatagrams)
{
    std::unique_ptr<UdpChannel> a = OpenLoopback();
    std::unique_ptr<UdpChannel> b = OpenLoopback();
    ASSERT_TRUE(a && b);
    // Set after opening, because the ports are not known until both channels exist. The sender is
    // among its own destinations so that it hears itself.
    a->SetDestinations({{"127.0.0.1", a->ReceivePort()}, {"127.0.0.1", b->ReceivePort()}});

    NetMessage m;
    EXPECT_EQ(b->Receive(m), NetReceive::Nothing);  // nothing yet, and no wait

    const std::string payload = Bytes("STN1    SSB  20m    14.195");
    // A single Send reaches both channels; b sees it as foreign and a as its own.
    ASSERT_TRUE(a->Send(payload));
    ASSERT_EQ(ReceiveWithin(*b, m), NetReceive::Message);
    EXPECT_EQ(m.text, "STN1    SSB  20m    14.195");
    EXPECT_FALSE(m.fromSelf);
    ASSERT_EQ(ReceiveWithin(*a, m), NetReceive::Message);
    EXPECT_EQ(m.text, "STN1    SSB  20m    14.195");
    EXPECT_TRUE(m.fromSelf);

    // The same bytes from another socket are not ours.
    SendRaw(a->ReceivePort(), payload);
    // The payload is identical to the one a sent, so fromSelf cannot rest on the text alone.
    ASSERT_EQ(ReceiveWithin(*a, m), NetReceive::Message);
    EXPECT_FALSE(m.fromSelf);
}

TEST(NetChannel, UdpDropsLongAndMalformedDatagramsUnseen)
{
    std::unique_ptr<UdpChannel> b = OpenLoopback();
    ASSERT_TRUE(b);
    // The good datagram goes last. Loopback keeps the order for one receiving socket, so once
    // "GOOD" arrives the five before it have been dealt with and the count is final.
    SendRaw(b->ReceivePort(), std::string(127, 'A') + '\0');       // one byte too long
    SendRaw(b->ReceivePort(), std::string(2000, 'B') + '\0');      // far too long
    SendRaw(b->ReceivePort(), std::string("NO NUL"));
    SendRaw(b->ReceivePort(), std::string("\x01\x02\x03\0", 4));
    SendRaw(b->ReceivePort(), std::string());                      // empty datagram
    SendRaw(b->ReceivePort(), Bytes("GOOD"));
    NetMessage m;
    // ReceiveWithin returns the first result that is not Nothing, so this also shows that a
    // dropped datagram is not reported to the caller in some other way.
    ASSERT_EQ(ReceiveWithin(*b, m), NetReceive::Message);
    EXPECT_EQ(m.text, "GOOD");
    // The empty datagram counts as dropped too.
    EXPECT_EQ(b->Dropped(), 5u);
    EXPECT_EQ(b->Receive(m), NetReceive::Nothing);
}

TEST(NetChannel, UdpReopensOnItsPort)
{
    std::unique_ptr<UdpChannel> b = OpenLoopback();
    ASSERT_TRUE(b);
    // Read before the reset below, which closes the channel and so frees the port for the next
    // one.
    const std::uint16_t port = b->ReceivePort();
    UdpChannelOptions fixed;
    fixed.bindAddress = "127.0.0.1";
    fixed.port = port;
    fixed.destinations = {{"127.0.0.1", port}};
    b.reset();
    int error = 0;
    std::unique_ptr<UdpChannel> c = UdpChannel::Open(fixed, &error);
    ASSERT_TRUE(c) << error;
    ASSERT_TRUE(c->Reopen());
    EXPECT_EQ(c->ReceivePort(), port);
    // Sending to its own port after Reopen shows that the destinations, the port and the
    // recognition of its own datagrams all outlast the reopening.
    ASSERT_TRUE(c->Send(Bytes("AGAIN")));
    NetMessage m;
    ASSERT_EQ(ReceiveWithin(*c, m), NetReceive::Message);
    EXPECT_EQ(m.text, "AGAIN");
    EXPECT_TRUE(m.fromSelf);

    UdpChannelOptions bad;
    bad.bindAddress = "not an address";
    // An address that cannot be parsed gives a null channel and a non-zero error code.
    EXPECT_FALSE(UdpChannel::Open(bad, &error));
    EXPECT_NE(error, 0);
}

TEST(NetChannel, SendersAreTakenOnlyFromTheNetworksOfThisComputer)
{
    const std::vector<Ipv4Network> networks{{Address("192.168.7.0"), Address("255.255.255.0")},
                                            {Address("127.0.0.0"), Address("255.0.0.0")},
                                            {Address("10.0.0.9"), Address("255.255.255.255")}};
    const struct {
        const char* address;
        bool taken;
    } cases[] = {
        {"192.168.7.1", true},   {"192.168.7.255", true}, {"192.168.8.1", false}, {"192.168.6.254", false},
        {"127.0.0.1", true},     {"127.255.0.3", true},   {"10.0.0.9", true},     {"10.0.0.8", false},
        {"8.8.8.8", false},      {"0.0.0.0", false},      {"255.255.255.255", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InNetworks(Address(c.address), networks), c.taken) << c.address;
    // For this function an empty list takes nobody.
    EXPECT_FALSE(InNetworks(Address("127.0.0.1"), {}));

    // This computer's networks: loopback first, then each interface's
    // network, its host bits cleared.
    const std::vector<Ipv4Network> local = LocalNetworks();
    ASSERT_FALSE(local.empty());
    EXPECT_EQ(local[0].address, Address("127.0.0.0"));
    EXPECT_EQ(local[0].mask, Address("255.0.0.0"));
    // An address with host bits left set could never equal a masked sender, so the network would
    // match nothing.
    for (const Ipv4Network& n : local)
        EXPECT_EQ(n.address & n.mask, n.address);
}

TEST(NetChannel, UdpDropsDatagramsFromOutsideTheAcceptedNetworks)
{
    // A channel that takes only 127.0.0.1: 127.0.0.2 stands for a sender on
    // a network this computer is not on.
    UdpChannelOptions options;
    options.bindAddress = "127.0.0.1";
    options.acceptFrom = {{Address("127.0.0.1"), Address("255.255.255.255")}};
    int error = 0;
    std::unique_ptr<UdpChannel> narrow = UdpChannel::Open(options, &error);
    ASSERT_TRUE(narrow) << error;
    // Opened without acceptFrom, it serves as the counterpart: the same outside sender must get
    // through here.
    std::unique_ptr<UdpChannel> local = OpenLoopback();  // this computer's networks
    ASSERT_TRUE(local);

    // Many refused datagrams stand ahead of the single good one, which still has to be delivered,
    // with the 50 counted and none returned.
    for (int i = 0; i < 50; ++i) {
        SendRawFrom("127.0.0.2", narrow->ReceivePort(), Bytes("FAKE    SSB  20m    14.195"));
        SendRawFrom("127.0.0.2", local->ReceivePort(), Bytes("NEAR    SSB  20m    14.195"));
    }
    SendRawFrom("127.0.0.1", narrow->ReceivePort(), Bytes("STN1    SSB  20m    14.195"));
    NetMessage m;
    ASSERT_EQ(ReceiveWithin(*narrow, m), NetReceive::Message);
    EXPECT_EQ(m.text, "STN1    SSB  20m    14.195");
    EXPECT_EQ(narrow->Dropped(), 50u);
    EXPECT_EQ(narrow->Receive(m), NetReceive::Nothing);

    // Loopback as a whole is one of this computer's networks.
    ASSERT_EQ(ReceiveWithin(*local, m), NetReceive::Message);
    EXPECT_EQ(m.text, "NEAR    SSB  20m    14.195");
    EXPECT_FALSE(m.fromSelf);
    EXPECT_EQ(local->Dropped(), 0u);
}
