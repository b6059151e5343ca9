// Timing helpers shared by the benchmarks: each operation timed on its own,
// the median and 99th percentile of the times, and the machine's load.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace bench {

struct Stats {
    double median = 0, p99 = 0;  // microseconds
    double perSecond = 0;        // operations a second over the whole run
};

// The statistics of a list of times in microseconds.
inline Stats Summarise(std::vector<double> us)
{
    if (us.empty())
        return {};
    std::sort(us.begin(), us.end());
    const double total = std::accumulate(us.begin(), us.end(), 0.0);
    return {us[us.size() / 2], us[std::min(us.size() - 1, us.size() * 99 / 100)],
            total > 0 ? us.size() * 1e6 / total : 0};
}

// Runs `op(0)` .. `op(runs - 1)`, timing each call.
inline Stats Measure(int runs, const std::function<void(int)>& op)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> us;
    us.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        op(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    return Summarise(std::move(us));
}

// The first line of /proc/loadavg.
inline std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string line;
    std::getline(in, line);
    return line.empty() ? std::string("unknown") : line;
}

}  // namespace bench
