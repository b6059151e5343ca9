/*
 * Sends and receives short text datagrams over IPv4 UDP without blocking, and offers an in-memory
 * channel with the same calls. UdpChannel uses two sockets: one bound to the shared port for
 * receiving, and one on a port of its own for sending, whose number lets Receive tell its own
 * datagrams apart. Opening resolves the destinations and notes the local addresses; Send then goes
 * through the resolved targets, and Receive hands over a datagram only when its sender's network
 * and its bytes pass. Failures show in the return value, with an errno value kept as the last
 * error. FakeNetChannel takes datagrams from a queue and applies the same test to their bytes.
 */
#include "core/net_channel.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Datagrams read and dropped in one Receive before it gives up for now, so
// that a flood cannot hold the caller.
constexpr int MaxDropsPerReceive = 1024;

bool IsPrintableAscii(char c) { return c >= 0x20 && c <= 0x7e; }

bool ParseIPv4(const std::string& text, in_addr* out) { return ::inet_pton(AF_INET, text.c_str(), out) == 1; }

sockaddr_in MakeAddress(std::uint32_t networkAddress, std::uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = networkAddress;
    a.sin_port = htons(port);
    return a;
}

// Broadcast addresses of the IPv4 interfaces that are up (loopback aside).
std::vector<std::uint32_t> InterfaceBroadcasts()
{
    std::vector<std::uint32_t> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) == 0) {
        for (ifaddrs* i = list; i; i = i->ifa_next) {
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
                continue;
            // ifa_broadaddr holds a broadcast address only with IFF_BROADCAST; on a point-to-point
            // link the same field is the peer's address.
            if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_BROADCAST) ||
                !i->ifa_broadaddr)
                continue;
            const std::uint32_t b = reinterpret_cast<const sockaddr_in*>(i->ifa_broadaddr)->sin_addr.s_addr;
            // Two interfaces on one network share a broadcast address; sending to it twice would
            // deliver each message twice.
            if (std::find(found.begin(), found.end(), b) == found.end())
                found.push_back(b);
        }
        ::freeifaddrs(list);
    }
    // With no usable interface, or when getifaddrs fails, the limited broadcast address is used,
    // so the result is never empty.
    if (found.empty())
        found.push_back(htonl(INADDR_BROADCAST));
    return found;
}

// How long a look-up of the interfaces is used before the next.
constexpr std::int64_t InterfacesLifetimeMs = 5000;

std::int64_t SteadyMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const Ipv4Network Loopback{htonl(0x7f000000u), htonl(0xff000000u)};

// The IPv4 addresses of this computer's interfaces that are up, with their
// netmasks (network order; a host mask when the interface has none).
std::vector<Ipv4Network> InterfaceAddresses()
{
    std::vector<Ipv4Network> found;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return found;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP))
            continue;
        Ipv4Network n;
        n.address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
        n.mask = i->ifa_netmask && i->ifa_netmask->sa_family == AF_INET
                     ? reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr
                     : 0xffffffffu;
        found.push_back(n);
    }
    ::freeifaddrs(list);
    return found;
}

// The addresses of a destination other than "broadcast"; empty when its
// name does not resolve.
std::vector<sockaddr_in> ResolveHost(const NetDestination& d)
{
    std::vector<sockaddr_in> out;
    in_addr a{};
    if (ParseIPv4(d.host, &a)) {
        out.push_back(MakeAddress(a.s_addr, d.port));
        return out;
    }
    addrinfo hints{};
    // AF_INET limits the answer to IPv4, which makes the cast to sockaddr_in below valid. Of
    // several addresses only the first is used.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(d.host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return out;
    out.push_back(MakeAddress(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr, d.port));
    ::freeaddrinfo(found);
    return out;
}

// Returns a non-blocking socket bound to the address and port, or -1 with the cause in *error.
// errno is saved before close, which may change it. Port 0 lets the system choose a free port,
// which BoundPort reads back.
int OpenUdpSocket(std::uint32_t address, std::uint16_t port, bool shared, bool broadcast, int* error)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    const int on = 1;
    if ((shared && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) ||
        (broadcast && ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    const sockaddr_in a = MakeAddress(address, port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

std::uint16_t BoundPort(int fd)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 0;
    return ntohs(a.sin_port);
}

}  // namespace

std::vector<Ipv4Network> LocalNetworks()
{
    std::vector<Ipv4Network> networks{Loopback};
    for (Ipv4Network n : InterfaceAddresses()) {
        n.address &= n.mask;
        const bool known = std::any_of(networks.begin(), networks.end(), [&](const Ipv4Network& k) {
            return k.address == n.address && k.mask == n.mask;
        });
        if (!known)
            networks.push_back(n);
    }
    return networks;
}

bool InNetworks(std::uint32_t address, const std::vector<Ipv4Network>& networks)
{
    // n.address is masked too, because a list given in acceptFrom may carry host bits. A mask of 0
    // matches every address, and an empty list matches none.
    return std::any_of(networks.begin(), networks.end(),
                       [&](const Ipv4Network& n) { return (address & n.mask) == (n.address & n.mask); });
}

bool AcceptDatagram(const char* bytes, std::size_t size, std::string* text)
{
    // The size is tested first: Receive may pass a length greater than its buffer, and bytes[size
    // - 1] would then lie outside it. The last byte must be NUL with at least one character before
    // it, so "HI" plus NUL (size 3) gives "HI", while a NUL alone is refused. A further NUL inside
    // the text fails the printable test below.
    if (size < 2 || size > MaxDatagramBytes || bytes[size - 1] != '\0')
        return false;
    if (!std::all_of(bytes, bytes + size - 1, IsPrintableAscii))
        return false;
    if (text)
        text->assign(bytes, size - 1);
    return true;
}

std::vector<NetDestination> ParseDestinations(const wxString& text, std::uint16_t defaultPort)
{
    std::vector<NetDestination> out;
    // With default port 5000, "alpha:6000;;broadcast,beta:0" gives alpha on 6000 and broadcast on
    // 5000. The tokenizer skips the empty entry, and the port 0 drops beta instead of falling back
    // to the default.
    wxStringTokenizer entries(text, wxT(" \t,;"), wxTOKEN_STRTOK);
    while (entries.HasMoreTokens()) {
        const wxString entry = entries.GetNextToken();
        NetDestination d;
        d.port = defaultPort;
        const int colon = entry.Find(wxT(':'), true);
        if (colon == wxNOT_FOUND) {
            d.host = std::string(entry.utf8_str());
        } else {
            unsigned long port = 0;
            if (!entry.Mid(colon + 1).ToULong(&port) || port == 0 || port > 65535)
                continue;
            d.host = std::string(entry.Left(colon).utf8_str());
            d.port = static_cast<std::uint16_t>(port);
        }
        if (!d.host.empty() && d.port != 0)
            out.push_back(d);
    }
    return out;
}

// ---------------------------------------------------------------------------

std::unique_ptr<UdpChannel> UdpChannel::Open(const UdpChannelOptions& options, int* error)
{
    std::unique_ptr<UdpChannel> channel(new UdpChannel(options));
    if (!channel->OpenSockets()) {
        if (error)
            *error = channel->lastError_;
        return nullptr;
    }
    return channel;
}

UdpChannel::~UdpChannel() { CloseSockets(); }

// Expects both descriptors to be closed, since it overwrites them; Reopen closes them first. On
// failure neither is left open.
bool UdpChannel::OpenSockets()
{
    std::uint32_t address = htonl(INADDR_ANY);
    if (!options_.bindAddress.empty()) {
        in_addr a{};
        if (!ParseIPv4(options_.bindAddress, &a)) {
            lastError_ = EINVAL;
            return false;
        }
        address = a.s_addr;
    }
    receiveFd_ = OpenUdpSocket(address, options_.port, true, false, &lastError_);
    if (receiveFd_ < 0)
        return false;
    // Port 0 gives the sending socket a number of its own, which Receive compares with a
    // datagram's source port.
    sendFd_ = OpenUdpSocket(address, 0, false, true, &lastError_);
    if (sendFd_ < 0) {
        CloseSockets();
        return false;
    }
    receivePort_ = BoundPort(receiveFd_);
    sendPort_ = BoundPort(sendFd_);
    sendAddress_ = address;
    ResolveDestinations();
    // Forced, because a channel that is reopened may hold a look-up less than five seconds old.
    LookUpInterfaces(true);
    return true;
}

void UdpChannel::LookUpInterfaces(bool always)
{
    const std::int64_t now = SteadyMillis();
    if (!always && now - interfacesAt_ < InterfacesLifetimeMs)
        return;
    interfacesAt_ = now;
    ownAddresses_.clear();
    for (const Ipv4Network& n : InterfaceAddresses())
        ownAddresses_.push_back(n.address);
    // Without a list in the options, the accepted networks follow the interfaces at each renewal;
    // a given list is used as it is.
    accepted_ = options_.acceptFrom.empty() ? LocalNetworks() : options_.acceptFrom;
}

void UdpChannel::CloseSockets()
{
    if (receiveFd_ >= 0)
        ::close(receiveFd_);
    if (sendFd_ >= 0)
        ::close(sendFd_);
    // With both set to -1 a second call closes nothing, and Send and Receive report EBADF.
    receiveFd_ = sendFd_ = -1;
}

bool UdpChannel::Reopen()
{
    CloseSockets();
    return OpenSockets();
}

void UdpChannel::SetDestinations(std::vector<NetDestination> destinations)
{
    options_.destinations = std::move(destinations);
    ResolveDestinations();
}

void UdpChannel::ResolveDestinations()
{
    // Names are looked up here, once, never while sending; the broadcast
    // addresses follow the interfaces at each send.
    targets_.clear();
    for (const NetDestination& d : options_.destinations) {
        Target t;
        t.broadcast = d.host == "broadcast";
        t.port = d.port;
        if (!t.broadcast)
            t.addresses = ResolveHost(d);
        // A name that did not resolve stays in the list without addresses, so that Send reports it
        // instead of passing over it.
        targets_.push_back(t);
    }
}

// Tries every target even after a failure, so one unreachable host does not cost the others the
// message; lastError_ then holds the latest error. With no targets it returns true. The payload
// goes out as given, so the closing NUL that AcceptDatagram asks for must already be in it.
bool UdpChannel::Send(const std::string& payload)
{
    if (sendFd_ < 0) {
        lastError_ = EBADF;
        return false;
    }
    bool allSent = true;
    for (const Target& t : targets_) {
        std::vector<sockaddr_in> addresses;
        if (t.broadcast) {
            for (std::uint32_t b : InterfaceBroadcasts())
                addresses.push_back(MakeAddress(b, t.port));
        }
        const std::vector<sockaddr_in>& to = t.broadcast ? addresses : t.addresses;
        if (to.empty()) {
            lastError_ = EHOSTUNREACH;
            allSent = false;
        }
        for (const sockaddr_in& a : to) {
            const ssize_t n = ::sendto(sendFd_, payload.data(), payload.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                                       reinterpret_cast<const sockaddr*>(&a), sizeof a);
            if (n != static_cast<ssize_t>(payload.size())) {
                lastError_ = n < 0 ? errno : EMSGSIZE;
                allSent = false;
            }
        }
    }
    return allSent;
}

NetReceive UdpChannel::Receive(NetMessage& message)
{
    if (receiveFd_ < 0) {
        lastError_ = EBADF;
        return NetReceive::Failed;
    }
    LookUpInterfaces(false);
    char buffer[MaxDatagramBytes];
    for (int drops = 0; drops < MaxDropsPerReceive;) {
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        // MSG_TRUNC: the result is the datagram's whole length, so a longer
        // one is seen as such and dropped.
        const ssize_t n = ::recvfrom(receiveFd_, buffer, sizeof buffer, MSG_DONTWAIT | MSG_TRUNC,
                                     reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return NetReceive::Nothing;
            if (errno == EINTR || errno == ECONNREFUSED)
                continue;
            lastError_ = errno;
            return NetReceive::Failed;
        }
        const bool fromIPv4 = from.sin_family == AF_INET && fromLen >= sizeof from;
        // AcceptDatagram comes last, so message.text stays as it was for a datagram from a network
        // that is not accepted.
        if (!fromIPv4 || !InNetworks(from.sin_addr.s_addr, accepted_) ||
            !AcceptDatagram(buffer, static_cast<std::size_t>(n), &message.text)) {
            ++dropped_;
            ++drops;
            continue;
        }
        const std::uint32_t sender = from.sin_addr.s_addr;
        // The port alone is not enough, as another computer may send from the same number, so the
        // sender must also be one of this computer's addresses.
        message.fromSelf = ntohs(from.sin_port) == sendPort_ &&
                           (sender == sendAddress_ || InNetworks(sender, {Loopback}) ||
                            std::find(ownAddresses_.begin(), ownAddresses_.end(), sender) != ownAddresses_.end());
        return NetReceive::Message;
    }
    // Reached after 1024 drops: more datagrams may still be waiting for the next call.
    return NetReceive::Nothing;
}

// ---------------------------------------------------------------------------

bool FakeNetChannel::Send(const std::string& payload)
{
    // A failSends of 2 makes two calls fail and the third succeed; the payloads of failed calls
    // are not added to sent.
    if (failSends > 0) {
        --failSends;
        lastError = EHOSTUNREACH;
        return false;
    }
    sent.push_back(payload);
    return true;
}

NetReceive FakeNetChannel::Receive(NetMessage& message)
{
    if (failReceives > 0) {
        --failReceives;
        lastError = EIO;
        return NetReceive::Failed;
    }
    while (!inbox.empty()) {
        const std::pair<std::string, bool> next = inbox.front();
        inbox.pop_front();
        if (AcceptDatagram(next.first.data(), next.first.size(), &message.text)) {
            message.fromSelf = next.second;
            return NetReceive::Message;
        }
    }
    return NetReceive::Nothing;
}

bool FakeNetChannel::Reopen()
{
    // Failed attempts count too, and failReopen, unlike the two counters above, is not used up by
    // a call.
    ++reopened;
    if (failReopen) {
        lastError = EADDRINUSE;
        return false;
    }
    return true;
}

// The bytes must include the closing NUL, or Receive discards the datagram and goes on to the
// next.
void FakeNetChannel::Deliver(const std::string& bytes, bool fromSelf) { inbox.emplace_back(bytes, fromSelf); }
