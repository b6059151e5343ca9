// Stands in for the relay board's library in tests: FAKE_RELAY_COUNT boards
// (default 1, "S4-77"), every SetRelays call written to FAKE_BOARD_LOG.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
void Log(const char* format, const char* id = "", int a = 0, int b = 0)
{
    const char* path = std::getenv("FAKE_BOARD_LOG");
    if (!path)
        return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, format, id, a, b);
        std::fputc('\n', f);
        std::fclose(f);
    }
}
struct Unload {
    ~Unload() { Log("unloaded"); }
} unload;
}  // namespace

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
