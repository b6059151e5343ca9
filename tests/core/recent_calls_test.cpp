// The parsed calls of a file of many contacts: the same parts as a call
// parsed afresh, for more distinct calls than are kept and for calls met
// again after the kept ones were let go.
#include "core/arcall.h"
#include "core/recent_calls.h"

#include <gtest/gtest.h>

#include <string>

TEST(RecentCalls, PartsAreThoseOfTheCallParsedAfresh)
{
    RecentCalls recent;
    const auto callOf = [](int i) {
        std::string call = "VK" + std::to_string(i % 8 + 1);
        for (int n = i; call.size() < 6; n /= 26)
            call += static_cast<char>('A' + n % 26);
        return i % 3 == 0 ? call + "/P" : call + "  ";
    };
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 10000; i += round == 0 ? 1 : 7) {
            const std::string call = callOf(i);
            const arCall parsed(wxString::FromUTF8(call));
            const RecentCalls::Parts& parts = recent.Of(call);
            EXPECT_EQ(parts.call, wxString(parsed.GetCallSign()).Trim(true)) << call;
            EXPECT_EQ(parts.base, wxString(parsed.GetBaseCall()).Trim(true)) << call;
            EXPECT_FALSE(parts.base.EndsWith(wxT(" "))) << call;
        }
}
