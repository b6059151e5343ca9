#include "core/start_heap.h"

#include "core/small_page.h"

#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Under malloc's threshold for giving a block a mapping of its own (128 KiB
// unless the environment sets another), so that the blocks come from the
// heap, one after the other.
constexpr std::size_t BlockBytes = 120 * 1024;

struct StartHeap {
    bool prepared = false;
    void* keeper = nullptr;
    std::thread toucher;
    // An end of the program that comes before EndStartHeap (exit) waits
    // for the thread instead of ending the program for it.
    ~StartHeap()
    {
        if (toucher.joinable())
            toucher.join();
    }
};

StartHeap& Held()
{
    static StartHeap held;
    return held;
}

}  // namespace

void PrepareStartHeap(std::size_t bytes)
{
    StartHeap& held = Held();
    if (held.prepared)
        return;
    held.prepared = true;
    const std::size_t count = bytes / BlockBytes;
    if (count == 0)
        return;
    std::vector<void*> blocks;
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (void* block = std::malloc(BlockBytes))
            blocks.push_back(block);
    }
    // The block after them stays taken until the end: freed, they join into
    // one free stretch that the main thread's next requests are cut from,
    // and not the top of the heap, which malloc would give back to the
    // system at once.
    held.keeper = std::malloc(BlockBytes);
    const std::size_t page = SmallPage();
    // The thread touches only blocks it holds, and frees each one once
    // touched (malloc takes a block freed on another thread).  Reading is
    // enough: the page is then in place for the main thread's writes.
    const auto touchAndFree = [page](const std::vector<void*>& taken, bool touch) {
        for (void* block : taken) {
            const auto* bytes = static_cast<const volatile unsigned char*>(block);
            for (std::size_t at = 0; touch && at < BlockBytes; at += page)
                (void)bytes[at];
            std::free(block);
        }
    };
    try {
        held.toucher = std::thread([blocks, touchAndFree] { touchAndFree(blocks, true); });
    } catch (const std::system_error&) {
        touchAndFree(blocks, false);  // no thread to be had: the start goes on as it would have
    }
}

void EndStartHeap()
{
    StartHeap& held = Held();
    if (held.toucher.joinable())
        held.toucher.join();
    std::free(held.keeper);
    held.keeper = nullptr;
}
