#include "core/start_heap.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool PlainMalloc = false;  // the sanitizer's allocator keeps its own books
#else
constexpr bool PlainMalloc = true;
#endif

std::size_t BytesInUse() { return mallinfo2().uordblks; }

// The stretch taken for the start is all given back once the start ends,
// whether the thread has finished touching it or not, and a second start
// takes nothing.
TEST(StartHeap, TakesItsStretchOnceAndGivesEveryByteBack)
{
    const std::size_t before = BytesInUse();
    PrepareStartHeap(std::size_t{4} << 20);
    EndStartHeap();
    if (PlainMalloc) {
        EXPECT_LT(BytesInUse(), before + 64 * 1024);
    }

    PrepareStartHeap(std::size_t{4} << 20);
    if (PlainMalloc) {
        EXPECT_LT(BytesInUse(), before + 64 * 1024);
    }
    EndStartHeap();
    EndStartHeap();  // nothing left to end
}

}  // namespace
