// The station network's reading of a received datagram: the acceptance of
// the bytes, the status-message form, and the status list that keeps what
// passes (one list across inputs, as a running station keeps it).
#include "core/net_channel.h"
#include "fuzz_support.h"
#include "core/station_network.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static NetworkStatusList list;
    static std::int64_t now = 1700000040;

    std::string text;
    if (!AcceptDatagram(reinterpret_cast<const char*>(data), size, &text))
        return 0;
    ++now;
    if (IsWellFormedStatus(text)) {
        StatusIdentity(text);
        list.Receive(text, now);
    }
    list.Expire(now);
    list.Lines();

    // The same bytes through the channel that tests use.
    FakeNetChannel channel;
    channel.Deliver(fuzzing::Bytes(data, size));
    NetMessage message;
    if (channel.Receive(message) != NetReceive::Message || message.text != text)
        std::abort();
    return 0;
}
