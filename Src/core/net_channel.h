// Datagram channels of the station network.  A channel sends one payload at
// a time, byte for byte and with no header, to each of its destinations, and
// hands over the datagrams that arrived, without ever waiting.  A received
// datagram is read into a bounded buffer and dropped unseen unless it comes
// from a network of this computer's interfaces (or loopback) and is
// printable ASCII closed by a NUL.
#pragma once

#include <wx/string.h>

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// Largest datagram accepted, its closing NUL included.
inline constexpr std::size_t MaxDatagramBytes = 127;

// True when the `size` bytes are printable ASCII (blank to tilde), at least
// one, closed by a single NUL that is the last byte, and `size` is at most
// MaxDatagramBytes.  `text` (may be null) then receives the characters
// before the NUL.
bool AcceptDatagram(const char* bytes, std::size_t size, std::string* text);

// An IPv4 network: an address and its mask, both in network order.
struct Ipv4Network {
    std::uint32_t address = 0;
    std::uint32_t mask = 0;
};

// The networks of this computer: loopback (127.0.0.0/8) and, for each IPv4
// interface that is up, its address masked by its netmask.
std::vector<Ipv4Network> LocalNetworks();

// True when `address` (network order) lies in one of `networks`.
bool InNetworks(std::uint32_t address, const std::vector<Ipv4Network>& networks);

struct NetMessage {
    std::string text;       // the payload without its closing NUL
    bool fromSelf = false;  // sent by this very channel
};

enum class NetReceive {
    Message,  // one accepted datagram was taken
    Nothing,  // none waiting
    Failed,   // the channel failed (LastError tells why); reopen it
};

class NetChannel {
public:
    virtual ~NetChannel() = default;

    // Sends `payload` as one datagram to each destination.  False when it
    // could not go to one of them (LastError tells why); the others still
    // get it.
    virtual bool Send(const std::string& payload) = 0;

    // Takes the next accepted datagram without waiting.
    virtual NetReceive Receive(NetMessage& message) = 0;

    // The system error code of the last failure.
    virtual int LastError() const = 0;

    // Closes the channel and opens it again as it was; false on failure,
    // which leaves it closed.
    virtual bool Reopen() = 0;
};

// One destination of a channel.  The host is a dotted IPv4 address, a host
// name, or "broadcast": the broadcast address of every IPv4 interface that
// is up and has one (255.255.255.255 when none has).
struct NetDestination {
    std::string host;
    std::uint16_t port = 0;
};

// Splits a destination list: entries separated by blanks, commas or
// semicolons, each "host" (which takes `defaultPort`) or "host:port".
// Entries with a bad port are left out.
std::vector<NetDestination> ParseDestinations(const wxString& text, std::uint16_t defaultPort);

struct UdpChannelOptions {
    std::uint16_t port = 0;     // receiving port; 0 takes a free one
    std::string bindAddress;    // dotted IPv4; empty means every interface
    std::vector<NetDestination> destinations;
    // Senders whose datagrams are taken.  Empty: LocalNetworks(), looked up
    // again every few seconds so that a changed interface is followed.
    std::vector<Ipv4Network> acceptFrom;
};

// The channel over UDP/IPv4.  Receiving is a non-blocking socket bound to
// the port, shared with other programs on the same computer that bind it
// too; sending goes through a second socket of its own (allowed to
// broadcast), whose address tells this channel's own datagrams apart.
class UdpChannel : public NetChannel {
public:
    // Opens the sockets; on failure returns null and sets *error.
    static std::unique_ptr<UdpChannel> Open(const UdpChannelOptions& options, int* error);
    ~UdpChannel() override;
    UdpChannel(const UdpChannel&) = delete;
    UdpChannel& operator=(const UdpChannel&) = delete;

    bool Send(const std::string& payload) override;
    NetReceive Receive(NetMessage& message) override;
    int LastError() const override { return lastError_; }
    bool Reopen() override;

    void SetDestinations(std::vector<NetDestination> destinations);
    std::uint16_t ReceivePort() const { return receivePort_; }
    std::uint16_t SendPort() const { return sendPort_; }

    // Datagrams read and dropped (too long, not printable text, or from a
    // sender outside the accepted networks).
    std::uint64_t Dropped() const { return dropped_; }

private:
    explicit UdpChannel(const UdpChannelOptions& options) : options_(options) {}
    bool OpenSockets();
    void CloseSockets();
    void ResolveDestinations();
    void LookUpInterfaces(bool always);

    struct Target {
        bool broadcast = false;
        std::uint16_t port = 0;
        std::vector<sockaddr_in> addresses;
    };

    UdpChannelOptions options_;
    std::vector<Target> targets_;
    int receiveFd_ = -1;
    int sendFd_ = -1;
    std::uint16_t receivePort_ = 0;
    std::uint16_t sendPort_ = 0;
    std::uint32_t sendAddress_ = 0;  // network order; 0 when bound to every interface
    int lastError_ = 0;
    std::uint64_t dropped_ = 0;
    // The interfaces as last looked up: the accepted networks and this
    // computer's own addresses (network order).
    std::vector<Ipv4Network> accepted_;
    std::vector<std::uint32_t> ownAddresses_;
    std::int64_t interfacesAt_ = 0;  // steady-clock milliseconds of the look-up
};

// A channel in memory for tests: what is sent is kept in `sent`, and what
// a test delivers is received, through the same acceptance as a real one.
class FakeNetChannel : public NetChannel {
public:
    bool Send(const std::string& payload) override;
    NetReceive Receive(NetMessage& message) override;
    int LastError() const override { return lastError; }
    bool Reopen() override;

    // Queues raw datagram bytes as if they had arrived.
    void Deliver(const std::string& bytes, bool fromSelf = false);

    std::vector<std::string> sent;
    std::deque<std::pair<std::string, bool>> inbox;
    int failSends = 0;     // the next this many sends fail
    int failReceives = 0;  // the next this many receives fail
    bool failReopen = false;
    int reopened = 0;
    int lastError = 0;
};
