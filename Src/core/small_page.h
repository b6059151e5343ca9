// The size of a small page of the system's memory.
#pragma once

#include <cstddef>
#include <unistd.h>

// As the system says, or the common 4 KiB when it cannot say.
inline std::size_t SmallPage()
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    return static_cast<std::size_t>(pageSize > 0 ? pageSize : 4096);
}
