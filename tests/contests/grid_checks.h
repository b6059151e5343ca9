// Checks the contest tests share on what the rules hand to the window: the
// entry check's messages and focus, a cell colour as text, and one hour of
// the statistics bins.
#pragma once

#include "contests/contest_frame.h"
#include "contests/stat_bins.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The two message lines and the field to focus of an entry check; `what`
// names the case in a failure.
inline void ExpectEntryCheck(const EntryCheck& check, const char* line1, const char* line2, int key,
                             const std::string& what)
{
    EXPECT_EQ(check.msgText1, wxString::FromUTF8(line1)) << what;
    EXPECT_EQ(check.msgText2, wxString::FromUTF8(line2)) << what;
    EXPECT_EQ(check.pendingKey, key) << what;
}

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
