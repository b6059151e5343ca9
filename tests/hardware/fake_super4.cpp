// Stands in for the relay board's library in tests: FAKE_RELAY_COUNT boards
// (default 1, "S4-77"), every SetRelays call written to FAKE_BOARD_LOG.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fake_board_log.h"

extern "C" {
int ListRelays(char* buffer)
{
    std::strcpy(buffer, "S4-77");
    const char* count = std::getenv("FAKE_RELAY_COUNT");
    return count ? std::atoi(count) : 1;
}
#ifndef FAKE_OMIT_SET
int SetRelays(const char* id, int relay, int state)
{
    Log("SetRelays %s %d %d", id, relay, state);
    return 0;
}
#endif
int dllversion() { return 10; }
}
