// Checks the contest tests share on what the rules hand to the window: a
// cell colour as text, and one hour of the statistics bins.
#pragma once

#include "contests/contest_frame.h"
#include "windows/stat_bins.h"

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A cell colour as text ("none" when the grid's default stays).
inline std::string Rgb(const std::optional<RgbColour>& c)
{
    return c ? std::to_string(c->red) + "," + std::to_string(c->green) + "," + std::to_string(c->blue) : "none";
}
inline std::string Rgb(const RgbColour& c) { return Rgb(std::optional<RgbColour>(c)); }

// Hour `i` of the bins: contacts, points, running points, running total.
inline std::vector<int> StatBin(const StatBins& b, int i)
{
    const StatHour& h = b.hours[i];
    return std::vector<int>{h.qsos, h.points, h.runPoints, h.runTotal};
}

}  // namespace testing_support
