// The resident memory of this process as the kernel counts it, for the
// memory tests and benchmarks: a field of /proc/self/status and the reset
// of the peak.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace process_memory {

// A field of /proc/self/status ("VmRSS", "VmHWM"), in kB; -1 when missing.
inline long StatusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atol(line.c_str() + prefix.size());
    return -1;
}

// The peak resident memory (VmHWM) starts again from what is held now.
inline void ResetPeak()
{
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
}

}  // namespace process_memory
