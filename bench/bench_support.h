// What every benchmark prints beside its figures.
#pragma once

#include "bench_timing.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The load of the computer while the figures were taken (/proc/loadavg).
using bench::LoadAverage;

// The log sizes to run: the numbers on the command line from argv[first]
// on (at least `smallest` contacts each), else 10,000 and 100,000.
inline std::vector<int> LogSizes(int argc, char** argv, int first, int smallest)
{
    std::vector<int> sizes;
    for (int i = first; i < argc; ++i)
        sizes.push_back(std::max(smallest, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {10000, 100000};
    return sizes;
}
